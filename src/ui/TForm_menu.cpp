/*
 * Builds a menu bar whose actions are the program's commands, and takes each from click to result.
 * The worksheet and designed sheets' commands ask their dialog, draw a series from one shared
 * stream and pass a request to preview(), which turns a failure into a message. Practice goes
 * straight to its runner, and the help actions show messages. commands() lends the same actions to
 * another window, so a press there runs the same handlers. The dialogs and runners must be set
 * before a command that needs them is triggered.
 */
#include "ui/TForm_menu.h"

#include "texts/Message.h"
#include "texts/ProgramTexts.h"
#include "texts/Utf8.h"
#include "texts/Version.h"
#include "ui/Browser.h"
#include "ui/ChoiceSettings.h"
#include "ui/Files.h"
#include "ui/KindWindows.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

namespace cuentas {

namespace {

// What the exception being handled says of itself.
QString failureReason() {
    // Throwing again with no operand recovers the exception's type. This works only while a
    // handler is active; called elsewhere, it would end the program.
    try {
        throw;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("fallo desconocido");
    }
}

} // namespace

// The page opener has a default, Browser::open; the preview and practice runners start empty until
// they are set.
TForm_menu::TForm_menu(QWidget *parent)
    : QWidget(parent)
    , m_pageOpener(&Browser::open) {
    setObjectName(QStringLiteral("Form_menu"));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    Impresin1 = MainMenu1->addMenu(QStringLiteral("&Impresión"));
    Impresin1->setObjectName(QStringLiteral("Impresin1"));
    const WorksheetKind *previous = nullptr;
    // A separator goes in wherever the group differs from the previous kind's, so kinds of one
    // group must be neighbours in the table: groups 0, 0, 1 give one separator, before the third
    // item.
    for (const WorksheetKind &kind : worksheetKinds()) {
        if (previous && previous->group != kind.group)
            Impresin1->addSeparator();
        previous = &kind;
        QAction *action = Impresin1->addAction(fromUtf8(kind.caption));
        action->setObjectName(fromUtf8(kindWindow(kind.id).item));
        // The handler keeps a reference to the table's entry, not a copy, so the table must live
        // as long as the action.
        connect(action, &QAction::triggered, this, [this, &kind] { runWorksheet(kind); });
        // The position in this list is the kind's index, which the print menu window uses to find
        // the action for a button.
        m_worksheets.push_back(action);
    }
    Impresin1->addSeparator();
    m_dividir_a_medida = Impresin1->addAction(QStringLiteral("Divisiones a &medida\u2026"));
    m_dividir_a_medida->setObjectName(QStringLiteral("m_dividir_a_medida"));
    connect(m_dividir_a_medida, &QAction::triggered, this, &TForm_menu::runDesigned);
    m_practicar = Impresin1->addAction(QStringLiteral("&Practicar en pantalla\u2026"));
    m_practicar->setObjectName(QStringLiteral("m_practicar"));
    // This holder is never shown, so the shortcut takes effect through the print menu window,
    // which adds the action to itself.
    m_practicar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_practicar, &QAction::triggered, this, &TForm_menu::runPractice);

    Ayuda1 = MainMenu1->addMenu(QStringLiteral("&Ayuda"));
    Ayuda1->setObjectName(QStringLiteral("Ayuda1"));
    Autor1 = Ayuda1->addAction(QStringLiteral("&Autor..."));
    Autor1->setObjectName(QStringLiteral("Autor1"));
    connect(Autor1, &QAction::triggered, this, &TForm_menu::Autor1Click);
    Versin1 = Ayuda1->addAction(QStringLiteral("&Versión y contacto..."));
    Versin1->setObjectName(QStringLiteral("Versin1"));
    connect(Versin1, &QAction::triggered, this, &TForm_menu::Versin1Click);
}

PrintMenuCommands TForm_menu::commands() {
    // The values follow the order of the struct's fields. The last one captures this object, which
    // must therefore outlive whoever holds the commands.
    return {m_worksheets, m_dividir_a_medida, m_practicar, Autor1, Versin1, [this] {
                m_series.sembrar_aleatorio();
            }};
}

void TForm_menu::runWorksheet(const WorksheetKind &kind) {
    // A missing dialog is a programming error: it is thrown from here, outside the guard in
    // preview(), and not shown as a printer message.
    if (!m_pageOptions)
        throw std::logic_error("no page options dialog");
    const std::optional<PageAnswer> answer =
        m_pageOptions->ask({fromUtf8(kind.example), kind.exampleFontReduction});
    if (!answer)
        return;
    // The series is drawn only once there is an answer, so a cancelled dialog leaves the stream
    // where it was.
    const WorksheetRequest request{std::string(kind.id), *answer, m_series.nueva_serie()};
    preview(request, kindWindow(kind.id).preview);
}

void TForm_menu::runDesigned() {
    if (!m_designedOptions)
        throw std::logic_error("no designed sheets dialog");
    const std::optional<DesignedAnswer> answer = m_designedOptions->ask();
    if (!answer)
        return;
    const WorksheetRequest request{std::string(kDesignedKind), answer->page, m_series.nueva_serie(),
                                   answer->choices};
    // Designed sheets have no entry of their own to look up a preview mode in, so it is fixed as
    // modal.
    preview(request, PreviewMode::Modal);
}

void TForm_menu::runPractice() {
    if (!m_practiceRunner)
        throw std::logic_error("no practice window");
    // Passes a function instead of a value, so each call loads the settings again and sees a
    // choice saved in the meantime.
    m_practiceRunner([] { return parseChoices(ChoiceSettings::load()).value; });
}

void TForm_menu::preview(const WorksheetRequest &request, PreviewMode mode) {
    try {
        // Thrown inside the try, so a runner that was not set ends in the same message as one that
        // fails.
        if (!m_previewRunner)
            throw std::runtime_error("no preview");
        m_previewRunner(request, mode);
    } catch (...) {
        // The user is told what the program has always told; the reason goes to the log.
        qWarning("No se abrió la vista previa: %s", qUtf8Printable(failureReason()));
        // Nothing is thrown further: the commands run as Qt slots, and an exception must not
        // escape into the event loop.
        showMessage(kNoPrinterMessage.toString());
    }
}

QString TForm_menu::authorText() {
    return QStringLiteral(
               "\nProgramador y autor de este programa:\n\n%1.\n\n_22............20_\n\nSpain\n")
        .arg(nombre_autor);
}

QString TForm_menu::versionText() {
    return QStringLiteral("\ncuentas ") + QLatin1String(version::kShown) +
           QStringLiteral(": hojas de divisiones para imprimir.\n\n\nPulsa el botón para ver más "
                          "información.\n");
}

QString TForm_menu::missingPageText() {
    return QStringLiteral("\nAutor: \n") + nombre_autor.toString() +
           QStringLiteral("\n\n_22............20_\n") +
           QStringLiteral("\n\nFalta el archivo 'htm' de información.\n");
}

QString TForm_menu::unopenedPageText(const QString &path) {
    return QStringLiteral("\nNo hay ningún programa para abrir la página de información.\n\n"
                          "Puedes abrirla con tu navegador:\n%1\n")
        .arg(QDir::toNativeSeparators(path));
}

void TForm_menu::Autor1Click() {
    showMessage(authorText());
}

void TForm_menu::Versin1Click() {
    showMessage(versionText());
    // The page has a relative name, so the text for a failed opening gives its absolute path. An
    // empty opener shows no further message.
    if (existe_archivo(kInformationPage.toString())) {
        // Where the desktop cannot open it, the user can, knowing where it is.
        if (m_pageOpener && !m_pageOpener(kInformationPage.toString()))
            showMessage(
                unopenedPageText(QFileInfo(kInformationPage.toString()).absoluteFilePath()));
        // Leaves the missing page text for the case where the file does not exist.
        return;
    }
    showMessage(missingPageText());
}

} // namespace cuentas
