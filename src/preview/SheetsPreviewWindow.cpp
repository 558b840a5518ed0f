/*
 * Ties a worksheet document to the job that can draw it again, and keeps the series field, the
 * commands and the solucionario in step with it. New draws, typed series, classes and opened files
 * all end in showSheets, which swaps the document and refreshes what depends on it. m_job has to
 * match the new document before that call, because describeSheets reads it to decide what can be
 * drawn again; it is null for pages from a file. The functions that draw let exceptions out, and
 * the user's commands around them catch these and show a message.
 */
#include "preview/SheetsPreviewWindow.h"

#include "core/WorksheetKinds.h"
#include "practice/PracticeWindow.h"
#include "practice/RoundDraw.h"
#include "preview/AnswerKeyWindow.h"
#include "preview/ClassListDialog.h"
#include "preview/PupilStatus.h"
#include "preview/SeriesField.h"
#include "report/io/DocumentFiles.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolButton>

#include <exception>

namespace cuentas {

namespace {

// Offers just the formats that can be read back, with the catch-all last. The double semicolon is
// the separator by which QFileDialog tells filters apart.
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

// Static, and given the window as a pointer, because it runs while the base class's arguments are
// being made and the window does not exist yet. The lambdas may keep the pointer, but nothing here
// may use it before a command runs.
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
        markingCommand(ToolGroup::Keys, [window] { window->showMarkingSheet(window->document()); }),
        {QStringLiteral("practice"),
         QStringLiteral("Practicar estas cuentas"),
         QStringLiteral("Hacer en pantalla, cifra a cifra, las cuentas de la hoja que se ve"),
         QStringLiteral("cuentas-practice"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_D},
         ToolGroup::Keys,
         Qt::ToolButtonTextBesideIcon,
         [window] {
             window->practise();
         }},
    };
}

SheetsPreviewWindow::SheetsPreviewWindow(std::unique_ptr<SheetJob> job, Document document,
                                         QWidget *parent)
    : WorksheetWindow(std::move(document), sheetCommands(this), parent)
    , m_job(std::move(job))
    , m_seriesField(new SeriesField) {
    // Positions 0 and 1 put the series field and then the practice button ahead of the permanent
    // widgets already in the bar.
    statusBar()->insertPermanentWidget(0, m_seriesField);
    // In the status bar, beside the series: the tool bar has no room left at 1024 pixels.
    auto *practice = new QToolButton;
    practice->setObjectName(QStringLiteral("practiceButton"));
    // With the command as its default action the button follows the action's text, tool tip and
    // enabled state, so describeSheets greys both at once.
    practice->setDefaultAction(command(QStringLiteral("practice")));
    practice->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    practice->setAutoRaise(true);
    statusBar()->insertPermanentWidget(1, practice);
    connect(m_seriesField, &SeriesField::chosen, this, &SheetsPreviewWindow::redraw);
    connect(m_seriesField, &SeriesField::refused, this, &SheetsPreviewWindow::warn);
    // The two longest captions on two lines under their icons, so that every command stays in
    // sight on a screen 1024 pixels wide, as classrooms' projectors are.
    command(QStringLiteral("newDraw"))->setIconText(QStringLiteral("Nuevas\ncuentas"));
    command(QStringLiteral("forClass"))->setIconText(QStringLiteral("Para la\nclase…"));
    // Comes last, as it needs the series field and the commands in place to describe the first
    // document.
    describeSheets();
}

SheetsPreviewWindow::~SheetsPreviewWindow() = default;

// The one way to put other sheets on view. The document is replaced first because every later step
// reads it; the key is renewed at the end, from the new sheets.
void SheetsPreviewWindow::showSheets(Document document) {
    replaceDocument(std::move(document), 0);
    namePages(this->document());
    describeSheets();
    renewAnswerKey();
}

// Sets the series field and the enabled commands from two sources: the document says what is
// shown, the job says whether it can be drawn again. Must run after either of them changes.
void SheetsPreviewWindow::describeSheets() {
    const Document &shown = document();
    m_seriesField->setSeries(shown.series ? shown.series->request.semilla : std::nullopt);
    QString settings;
    if (m_job) {
        const SheetSettings &s = m_job->settings();
        // A kind that is not found leaves kind null, and the choices then give the caption. With
        // neither, the caption is empty but the settings text is not, so the field still accepts a
        // series.
        const WorksheetKind *kind = findWorksheetKind(s.request.kind);
        // Designed sheets are named by their choice, as their title names them.
        const std::string caption = kind                ? plainCaption(kind->caption)
                                    : s.request.choices ? choicesTitle(*s.request.choices)
                                                        : std::string();
        settings = SeriesField::settingsText(QString::fromStdString(caption), s.request.page);
    }
    // A typed series makes the whole class again.
    const int pupils = PupilStatus::pupilCount(shown);
    // The class size is added only to settings that exist. Added to an empty text it would unlock
    // the series field for pages that have no job.
    if (!settings.isEmpty() && pupils > 0)
        settings += QStringLiteral(" \u00B7 ") + PupilStatus::classSize(pupils);
    m_seriesField->setSettings(settings);
    command(QStringLiteral("newDraw"))->setEnabled(m_job != nullptr);
    command(QStringLiteral("forClass"))->setEnabled(m_job != nullptr);
    command(QStringLiteral("markingSheet"))->setEnabled(pupils > 0);
    // Practice needs the problems of the sheets, not a job, so it is also on for an opened file
    // that carries them.
    command(QStringLiteral("practice"))->setEnabled(shown.series && !shown.series->sheets.empty());
}

QString SheetsPreviewWindow::suggestedName() const {
    return choices()->savedName().isEmpty() ? PreviewWindow::suggestedName()
                                            : choices()->savedName();
}

void SheetsPreviewWindow::savedAs(const QString &path) {
    // completeBaseName drops only the last suffix: "tema.2.pdf" is kept as "tema.2".
    choices()->setSavedName(QFileInfo(path).completeBaseName());
}

bool SheetsPreviewWindow::loadFrom(const QString &path, QString *error) {
    // Reading comes before any change, so a file that cannot be read leaves the job, the name and
    // the sheets as they were.
    std::optional<Document> loaded = DocumentFiles::read(path, error);
    if (!loaded)
        return false;
    // Pages from a file were drawn elsewhere: there is no job to draw them again, and a class's
    // file keeps its pupils on its pages.
    m_job.reset();
    choices()->setSavedName(QFileInfo(path).completeBaseName());
    showSheets(std::move(*loaded));
    return true;
}

void SheetsPreviewWindow::load() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir páginas"),
                                                      folder(), openFilters());
    if (path.isEmpty())
        return;
    // Remembered before the file is read, so the next dialog opens in the same folder even if this
    // file is refused.
    setFolder(QFileInfo(path).absolutePath());
    QString error;
    if (!loadFrom(path, &error))
        warn(error);
}

// Takes a new series from the job and then goes the same way as a typed one; without a job it does
// nothing.
void SheetsPreviewWindow::drawAgain() {
    if (m_job)
        drawSeries(m_job->nueva_serie());
}

void SheetsPreviewWindow::drawSeries(std::uint32_t serie) {
    if (!m_job)
        return;
    // Sheets not saved yet: their name is not the last ones'.
    choices()->setSavedName(QString());
    // The sheets are generated before showSheets is entered, so an exception leaves the document
    // on view in place.
    showSheets(m_job->generate(serie));
}

// Without a series number in the document, generateClass is given none. An empty list returns
// early, so the sheets shown are not replaced by a class of nobody.
void SheetsPreviewWindow::showClass(std::vector<Pupil> pupils) {
    if (!m_job || pupils.empty())
        return;
    // The class takes the series of the sheets shown, so that it is made again from it.
    showSheets(m_job->generateClass(
        std::move(pupils), document().series ? document().series->request.semilla : std::nullopt));
}

void SheetsPreviewWindow::forClass() {
    if (!m_job)
        return;
    ClassListDialog dialog(this, m_job->settings().request.page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        // The level and the date travel in the request, as every other answer does.
        SheetSettings settings = m_job->settings();
        settings.request.page = dialog.sheets();
        // The page settings belong to the job, so new ones need a new job. It is built in full
        // before the assignment drops the old one, whose pupils can therefore still be read here,
        // and which stays if the building throws.
        m_job = std::make_unique<SheetJob>(settings, m_job->pupils());
        showClass(dialog.pupils());
        if (!dialog.note().isEmpty())
            statusBar()->showMessage(dialog.note());
    } catch (const std::exception &e) {
        fail(QStringLiteral("No se pudieron sacar las cuentas de la clase: %1")
                 .arg(QString::fromUtf8(e.what())));
    }
}

// Runs as the slot of the series field's chosen signal. Qt does not support exceptions leaving a
// slot, so they have to end here, as a message naming the series asked for.
void SheetsPreviewWindow::redraw(std::uint32_t serie) {
    try {
        drawSeries(serie);
    } catch (const std::exception &e) {
        fail(QStringLiteral("No se pudieron sacar las hojas de la serie %1: %2")
                 .arg(serie)
                 .arg(QString::fromUtf8(e.what())));
    }
}

AnswerKeyWindow *SheetsPreviewWindow::answerKeyWindow() const {
    return m_keyWindow.data();
}

void SheetsPreviewWindow::showAnswerKey() {
    // At most one key window is open from here. It needs no refresh when raised again, since
    // showSheets has already renewed it for the sheets on view.
    if (m_keyWindow) {
        m_keyWindow->raise();
        m_keyWindow->activateWindow();
        return;
    }
    QString error;
    AnswerKeyWindow *key = AnswerKeyWindow::open(document(), choices(), this, &error);
    if (!key) {
        inform(error);
        return;
    }
    m_keyWindow = key;
    key->resize(size());
    key->show();
    // Without a window manager nothing gives it the keyboard, and Ctrl+S would save the sheets.
    key->activateWindow();
}

// Updates the open key in its own window, and does nothing when there is none, so new sheets never
// open a key by themselves.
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

PracticeWindow *SheetsPreviewWindow::practiceWindow() const {
    return m_practiceWindow.data();
}

void SheetsPreviewWindow::practise() {
    const Document &shown = document();
    const int page = currentPage();
    // The page number is used directly as the index of the sheet, so it is checked against the
    // number of sheets: with 25 sheets, pages 0 to 24 pass.
    if (!shown.series || page < 0 || page >= int(shown.series->sheets.size()))
        return;
    const std::vector<Problem> problems =
        RoundDraw::inOrder(shown.series->sheets[std::size_t(page)]);
    // An open practice window is reused for the new problems. Closing it deletes it, which sets
    // the QPointer to null, and the next call then makes a fresh one.
    if (!m_practiceWindow) {
        m_practiceWindow = new PracticeWindow(this);
        m_practiceWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_practiceWindow->resize(size());
    }
    // "Otra vez" draws more of the same kind; a designed sheet's, of its own choice.
    if (shown.series->request.choices)
        m_practiceWindow->setDesignedChoice(shown.series->request.choices);
    // Written as the solucionario shown writes it; the sheet practised is here, to print with
    // its solucionario.
    const DivisionStyle style = m_keyWindow ? m_keyWindow->style() : DivisionStyle::ConResta;
    // The callback holds the page by value, so it returns to the sheet's page even when the user
    // has since moved to another.
    m_practiceWindow->startProblems(
        problems, style,
        [this, page] {
            showPage(page);
            raise();
            activateWindow();
        },
        shown.series->request.kind);
    m_practiceWindow->show();
    m_practiceWindow->raise();
    m_practiceWindow->activateWindow();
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
