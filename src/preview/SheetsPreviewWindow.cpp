#include "SheetsPreviewWindow.h"

#include "AnswerKeyWindow.h"
#include "ClassListDialog.h"
#include "ClassSheets.h"
#include "DocumentFiles.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

#include <exception>

namespace cuentas {

namespace {

QString openFilters() {
    QStringList list;
    for (const DocumentFiles::Format &format : DocumentFiles::formats()) {
        if (format.readable)
            list << DocumentFiles::filter(format.format);
    }
    list << QStringLiteral("Todos los archivos (*)");
    return list.join(QStringLiteral(";;"));
}

} // namespace

QList<PreviewWindow::Command> SheetsPreviewWindow::sheetCommands(SheetsPreviewWindow *window) {
    auto standard = [](QKeySequence::StandardKey key) {
        return QKeySequence::keyBindings(key);
    };
    return {
        {QStringLiteral("load"), QStringLiteral("Abrir"),
         QStringLiteral("Abrir un archivo de páginas de cuentas"), QStringLiteral("document-open"),
         standard(QKeySequence::Open), ToolGroup::Files, Qt::ToolButtonTextUnderIcon,
         [window] {
             window->load();
         }},
        {QStringLiteral("newDraw"), QStringLiteral("Nuevas cuentas"),
         QStringLiteral("Sacar otras cuentas con los mismos datos"), QStringLiteral("view-refresh"),
         standard(QKeySequence::New), ToolGroup::Sheets, Qt::ToolButtonTextUnderIcon,
         [window] {
             window->newDraw();
         }},
        {QStringLiteral("answerKey"),
         QStringLiteral("Solucionario"),
         QStringLiteral("Ver cada cuenta resuelta paso a paso, en su sitio"),
         QStringLiteral("cuentas-answer-key"),
         {Qt::CTRL | Qt::Key_R},
         ToolGroup::Sheets,
         Qt::ToolButtonTextUnderIcon,
         [window] {
             window->showAnswerKey();
         }},
        {QStringLiteral("forClass"),
         QStringLiteral("Para la clase…"),
         QStringLiteral("Hojas propias, con su nombre, para cada alumno de una clase"),
         QStringLiteral("cuentas-class"),
         {Qt::CTRL | Qt::Key_L},
         ToolGroup::Sheets,
         Qt::ToolButtonTextUnderIcon,
         [window] {
             window->forClass();
         }},
    };
}

SheetsPreviewWindow::SheetsPreviewWindow(std::unique_ptr<SheetForm> sheet, Document document,
                                         QWidget *parent)
    : PreviewWindow(std::move(document), sheetCommands(this), parent)
    , m_sheet(std::move(sheet)) {
    showSeries(this->document());
    // The two longest captions on two lines under their icons, so that every command stays in
    // sight on a screen 1024 pixels wide, as classrooms' projectors are.
    command(QStringLiteral("newDraw"))->setIconText(QStringLiteral("Nuevas\ncuentas"));
    command(QStringLiteral("forClass"))->setIconText(QStringLiteral("Para la\nclase…"));
    enableDrawing();
}

SheetsPreviewWindow::~SheetsPreviewWindow() = default;

void SheetsPreviewWindow::enableDrawing() {
    command(QStringLiteral("newDraw"))->setEnabled(m_sheet != nullptr);
    command(QStringLiteral("forClass"))->setEnabled(m_sheet != nullptr);
}

void SheetsPreviewWindow::showSheets(Document document) {
    replaceDocument(std::move(document), 0);
    showSeries(this->document());
    enableDrawing();
    renewAnswerKey();
}

bool SheetsPreviewWindow::loadFrom(const QString &path, QString *error) {
    std::optional<Document> loaded = DocumentFiles::read(path, error);
    if (!loaded)
        return false;
    // Pages from a file were drawn elsewhere: there is no sheet to draw them again.
    m_sheet.reset();
    // A class's file keeps its pupils on its pages.
    m_pupils.clear();
    showSheets(std::move(*loaded));
    return true;
}

void SheetsPreviewWindow::load() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir páginas"),
                                                      folder(), openFilters());
    if (path.isEmpty())
        return;
    setFolder(QFileInfo(path).absolutePath());
    QString error;
    if (!loadFrom(path, &error))
        warn(error);
}

void SheetsPreviewWindow::drawAgain() {
    if (!m_sheet)
        return;
    const std::uint32_t serie = m_sheet->nueva_serie();
    showSheets(m_pupils.empty() ? m_sheet->generate(serie)
                                : ClassSheets::generate(*m_sheet, m_pupils, serie));
}

void SheetsPreviewWindow::showClass(std::vector<Pupil> pupils) {
    if (!m_sheet || pupils.empty())
        return;
    // The class takes the series of the sheets shown, so that it is made again from it.
    const std::optional<std::uint32_t> shown =
        document().series ? document().series->semilla : std::nullopt;
    const std::uint32_t serie = shown ? *shown : m_sheet->nueva_serie();
    Document fresh = ClassSheets::generate(*m_sheet, pupils, serie);
    m_pupils = std::move(pupils);
    showSheets(std::move(fresh));
}

void SheetsPreviewWindow::forClass() {
    ClassListDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        showClass(dialog.pupils());
    } catch (const std::exception &e) {
        fail(QStringLiteral("No se pudieron sacar las cuentas de la clase: %1")
                 .arg(QString::fromUtf8(e.what())));
    }
}

AnswerKeyWindow *SheetsPreviewWindow::answerKeyWindow() const {
    return m_keyWindow.data();
}

void SheetsPreviewWindow::showAnswerKey() {
    if (m_keyWindow) {
        m_keyWindow->raise();
        m_keyWindow->activateWindow();
        return;
    }
    QString error;
    AnswerKeyWindow *key = AnswerKeyWindow::open(document(), this, &error);
    if (!key) {
        inform(error);
        return;
    }
    m_keyWindow = key;
    key->resize(size());
    key->show();
}

void SheetsPreviewWindow::renewAnswerKey() {
    if (!m_keyWindow)
        return;
    QString error;
    if (!m_keyWindow->showKeyOf(document(), &error)) {
        // The key of other sheets would be wrong: it goes, and says why.
        m_keyWindow->close();
        inform(error);
    }
}

void SheetsPreviewWindow::newDraw() {
    try {
        drawAgain();
    } catch (const std::exception &e) {
        fail(QStringLiteral("No se pudieron sacar nuevas cuentas: %1")
                 .arg(QString::fromUtf8(e.what())));
    }
}

} // namespace cuentas
