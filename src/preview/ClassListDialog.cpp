/*
 * Gathers a list of pupils, a level and a date, and closes as accepted only when all three are
 * good. The constructor fills the fields from the page request or else from the settings. Opening
 * a file just puts its names into the box, so they pass through the same parsing in accept() as
 * typed ones. accept() checks everything first and only then stores the results and writes the
 * settings; pupils() and sheets() are to be read after that.
 */
#include "preview/ClassListDialog.h"

#include "core/NivelFecha.h"
#include "report/io/ClassListFile.h"
#include "texts/OutsideText.h"
#include "texts/ProgramSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cuentas {

namespace {

// Read when the dialog is built and written by accept(); under a changed key, what users have kept
// would no longer be found.
const QString kListKey = QStringLiteral("clase/lista");
const QString kNivelKey = QStringLiteral("clase/nivel");
const QString kFechaKey = QStringLiteral("clase/fecha");

// One name a line, the form shared by the box, the settings and the parsing in accept().
QString joined(const std::vector<Pupil> &pupils) {
    QStringList names;
    for (const Pupil &pupil : pupils)
        names << QString::fromStdString(pupil.name);
    return names.join(QLatin1Char('\n'));
}

} // namespace

// With no such key the value is an invalid QVariant, whose toString() is empty.
QString ClassListDialog::rememberedList() {
    return programSettings().value(kListKey).toString();
}

ClassListDialog::ClassListDialog(QWidget *parent, PageRequest sheets)
    : QDialog(parent)
    , m_names(new QPlainTextEdit)
    , m_remember(new QCheckBox(QStringLiteral("&Recordar la lista")))
    , m_error(new QLabel)
    , m_nivel(new QLineEdit)
    , m_fecha(new QLineEdit)
    , m_sheets(std::move(sheets)) {
    setObjectName(QStringLiteral("classList"));
    setWindowTitle(QStringLiteral("Para la clase"));
    auto *intro = new QLabel(QStringLiteral("Los &nombres de la clase, uno en cada línea (hasta "
                                            "%1). Cada alumno tendrá sus propias hojas, con su "
                                            "nombre, y su solucionario.")
                                 .arg(ClassList::kMaxPupils));
    intro->setWordWrap(true);
    // The "&" in the label works only through a buddy: Alt+N takes the focus to the box.
    intro->setBuddy(m_names);
    m_names->setObjectName(QStringLiteral("names"));
    m_names->setAccessibleName(QStringLiteral("Nombres de la clase"));
    // Tab goes on to the next field instead of writing a tab among the names.
    m_names->setTabChangesFocus(true);
    m_names->setPlaceholderText(QStringLiteral("María José Núñez\nÍñigo O'Donnell\n…"));
    const QString kept = rememberedList();
    m_names->setPlainText(kept);
    m_remember->setObjectName(QStringLiteral("remember"));
    // Ticked when a list is kept, so that accepting without touching it does not forget the list;
    // otherwise nothing is kept unless the user asks.
    m_remember->setChecked(!kept.isEmpty());
    m_remember->setToolTip(QStringLiteral("Guarda los nombres en este ordenador, en la "
                                          "configuración del programa, para la próxima vez"));
    m_error->setObjectName(QStringLiteral("error"));
    // Plain text, so that anything in a message that looks like markup is shown as written.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00020"));
    m_error->hide();

    auto *open = new QPushButton(QStringLiteral("&Abrir lista…"));
    open->setObjectName(QStringLiteral("openList"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit could
    // then open a file instead of accepting.
    open->setAutoDefault(false);
    // qOverload<>() picks the openFile() without arguments, the one that asks for the path.
    connect(open, &QPushButton::clicked, this, qOverload<>(&ClassListDialog::openFile));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    // This is the override below, which can return without closing the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &ClassListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ClassListDialog::reject);

    // What every pupil's line says after "Nivel:" and "Fecha:", instead of its dots.
    m_nivel->setObjectName(QStringLiteral("nivel"));
    m_nivel->setMaxLength(kMaxNivelCharacters);
    m_nivel->setPlaceholderText(QStringLiteral("4º B"));
    m_fecha->setObjectName(QStringLiteral("fecha"));
    m_fecha->setPlaceholderText(QStringLiteral("hoy, o un día como 31/12/2026"));
    // What the sheets already say shows, as it would print, rather than what was kept.
    m_nivel->setText(m_sheets.nivel.empty() ? programSettings().value(kNivelKey).toString()
                                            : QString::fromStdString(m_sheets.nivel));
    m_fecha->setText(m_sheets.fecha.empty() ? programSettings().value(kFechaKey).toString()
                                            : QString::fromStdString(m_sheets.fecha));
    auto *line = new QHBoxLayout;
    for (const auto &[text, field] : {std::pair{QStringLiteral("Ni&vel:"), m_nivel},
                                      std::pair{QStringLiteral("&Fecha:"), m_fecha}}) {
        auto *caption = new QLabel(text);
        caption->setBuddy(field);
        line->addWidget(caption);
        line->addWidget(field, 1);
    }

    auto *row = new QHBoxLayout;
    row->addWidget(open);
    row->addStretch();
    row->addWidget(m_remember);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_names, 1);
    layout->addLayout(line);
    layout->addLayout(row);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    resize(440, 420);
}

void ClassListDialog::showError(const QString &error) {
    m_error->setText(isolatedQuotes(error));
    m_error->show();
}

void ClassListDialog::openFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Abrir la lista de la clase"), QString(),
        QStringLiteral("Listas (*.txt *.csv);;Todos los archivos (*)"));
    // Cancelling the file dialog gives an empty path, and everything stays as it was.
    if (!path.isEmpty())
        openFile(path);
}

bool ClassListDialog::openFile(const QString &path) {
    QString error;
    const auto pupils = ClassListFile::read(path, &error, &m_note);
    if (!pupils) {
        showError(error);
        return false;
    }
    // Replaces whatever was in the box. Nothing is accepted yet: the names can still be edited.
    m_names->setPlainText(joined(*pupils));
    m_error->hide();
    return true;
}

void ClassListDialog::accept() {
    QString error;
    // Parsed from the box even after opening a file, as the text may have been edited since.
    auto pupils = ClassListFile::parse(m_names->toPlainText().toUtf8(), &error);
    if (!pupils) {
        showError(error);
        m_names->setFocus();
        return;
    }
    // Both are parsed before either is stored, so a bad date does not leave a new level behind in
    // m_sheets.
    const Parsed<std::string> nivel = parseNivel(m_nivel->text().toStdString());
    const Parsed<std::string> fecha = parseFecha(m_fecha->text().toStdString(), today());
    if (!nivel.ok() || !fecha.ok()) {
        // With both wrong, the level's error is shown and its field gets the focus; the date's
        // turn comes at the next try.
        showError(QString::fromStdString(nivel.ok() ? fecha.error : nivel.error));
        (nivel.ok() ? m_fecha : m_nivel)->setFocus();
        return;
    }
    if (!nivel.value->empty())
        m_sheets.nivel = *nivel.value;
    if (!fecha.value->empty())
        m_sheets.fecha = *fecha.value;
    // The list is moved, so m_pupils is the one to read from here on. What is kept below is thus
    // the parsed names, not the raw text of the box.
    m_pupils = std::move(*pupils);
    // QSettings cannot be copied; this compiles because the returned object is built directly in
    // kept.
    QSettings kept = programSettings();
    if (m_remember->isChecked())
        kept.setValue(kListKey, joined(m_pupils));
    else if (kept.contains(kListKey))
        kept.remove(kListKey);
    // Blank ones leave nothing behind.
    for (const auto &[key, field] :
         {std::pair{kNivelKey, m_nivel}, std::pair{kFechaKey, m_fecha}}) {
        // The text is kept as typed, not as parsed: "hoy" stays "hoy" and is read against the day
        // on which it is next accepted.
        if (field->text().trimmed().isEmpty())
            kept.remove(key);
        else
            kept.setValue(key, field->text().trimmed());
    }
    // Last, because it closes the dialog as accepted, and by then the results must be in place.
    QDialog::accept();
}

} // namespace cuentas
