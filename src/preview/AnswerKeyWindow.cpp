/*
 * Shows a key whose pages are made little by little. begin() finds title, paper and page count and
 * makes the first pages; the others start empty, and follow() takes over the Pending state and
 * starts the timer that has makeMore() fill them. open(), showKeyOf() and rebuild() all go through
 * begin(), and the new Pending is put in place before the new document, so that indexes and made
 * flags belong to the key on show. Past the first pages, makePage() does the filling, be it for
 * the timer, a page shown or completePages().
 */
#include "preview/AnswerKeyWindow.h"

#include "key/AnswerKey.h"
#include "preview/PupilStatus.h"

#include "texts/OutsideText.h"
#include <QAction>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

namespace cuentas {

namespace {

// Made before the window shows: the first page and the thumbnails in sight beside it.
constexpr qsizetype kFirstPages = 8;
// How long the background makes pages before the window answers events again.
constexpr qint64 kTurnMs = 8;

} // namespace

// Index k means the same page in the document, in pending->pages and in pending->made. On failure
// it returns before touching pending.
std::optional<Document> AnswerKeyWindow::begin(const Document &sheets, DivisionStyle style,
                                               std::unique_ptr<Pending> &pending, QString *error) {
    std::optional<KeyPages> pages = AnswerKey::pagesOf(sheets, style, error);
    if (!pages)
        return std::nullopt;
    Document key;
    key.title = pages->title();
    key.paper = pages->paper();
    const qsizetype count = pages->pageCount();
    // The document has its full number of pages from the start, empty ones included, so that a
    // page made later only has to be put in its place.
    key.pages.resize(count);
    // pages is moved from here, so title, paper and count have to be read above. next starts at 0
    // although the first pages are made below: makePage() passes over those already flagged.
    pending.reset(new Pending{std::move(*pages), std::vector<bool>(std::size_t(count)), 0});
    for (qsizetype k = 0; k < std::min(count, kFirstPages); ++k) {
        key.pages[k] = pending->pages.page(k);
        key.pages[k].items.squeeze();
        pending->made[std::size_t(k)] = true;
    }
    return key;
}

AnswerKeyWindow *AnswerKeyWindow::open(const Document &sheets,
                                       std::shared_ptr<OutputChoices> choices, QWidget *parent,
                                       QString *error) {
    std::unique_ptr<Pending> pending;
    // The style is given outright because the combo box that style() reads does not exist yet. It
    // must match the first entry added to that box, which is the one selected at the start.
    std::optional<Document> key = begin(sheets, DivisionStyle::ConResta, pending, error);
    if (!key)
        return nullptr;
    return new AnswerKeyWindow(std::move(*key), std::move(pending), sheets, std::move(choices),
                               parent);
}

// The command's lambda is handed to the base class before m_sheets is constructed, so it must not
// run until later. It reads the member when it runs, and so finds the sheets that showKeyOf() last
// stored.
AnswerKeyWindow::AnswerKeyWindow(Document key, std::unique_ptr<Pending> pending, Document sheets,
                                 std::shared_ptr<OutputChoices> choices, QWidget *parent)
    : WorksheetWindow(std::move(key),
                      {markingCommand(ToolGroup::Sheets, [this] { showMarkingSheet(m_sheets); })},
                      parent)
    , m_sheets(std::move(sheets))
    , m_style(new QComboBox)
    , m_filling(new QTimer(this)) {
    connect(m_filling, &QTimer::timeout, this, &AnswerKeyWindow::makeMore);
    follow(std::move(pending));
    shareChoices(std::move(choices));
    setObjectName(QStringLiteral("answerKeyWindow"));
    m_style->setObjectName(QStringLiteral("keyStyle"));
    m_style->setAccessibleName(QStringLiteral("Estilo"));
    m_style->setToolTip(QStringLiteral("Cómo se escribe cada cuenta resuelta"));
    m_style->addItem(QStringLiteral("Con resta"), int(DivisionStyle::ConResta));
    m_style->addItem(QStringLiteral("Sin resta"), int(DivisionStyle::SinResta));
    auto *label = new QLabel(QStringLiteral("Estilo:"));
    label->setContentsMargins(8, 0, 4, 0);
    label->setBuddy(m_style);
    QToolBar *bar = toolBar();
    // After the commands, before the gap that keeps Cerrar apart.
    QAction *before = bar->findChild<QAction *>(QStringLiteral("toolGap"));
    // Both go in before the same action, so the label ends up ahead of the box. If the gap were
    // not found, a null action makes Qt append them at the end.
    bar->insertWidget(before, label);
    bar->insertWidget(before, m_style);
    // Connected only once the entries are in: adding the first one changes the current index,
    // which would call rebuild() and make the same key twice.
    connect(m_style, &QComboBox::currentIndexChanged, this, &AnswerKeyWindow::rebuild);
    showSeries(m_sheets);
    command(QStringLiteral("markingSheet"))->setEnabled(PupilStatus::pupilCount(m_sheets) > 0);
    // A key's title is its own: "Solucionario · …".
    setWindowTitle(isolated(document().title));
}

QString AnswerKeyWindow::suggestedName() const {
    const QString sheets = choices()->savedName();
    return sheets.isEmpty() ? QStringLiteral("solucionario")
                            : sheets + QStringLiteral(" - solucionario");
}

DivisionStyle AnswerKeyWindow::style() const {
    return DivisionStyle(m_style->currentData().toInt());
}

// The change of index calls rebuild() through the signal; the style already chosen changes nothing
// and makes nothing.
void AnswerKeyWindow::setStyle(DivisionStyle style) {
    m_style->setCurrentIndex(m_style->findData(int(style)));
}

// Until begin() has succeeded nothing is changed, so a failure leaves the old key, its pending
// pages and its sheets as they were.
bool AnswerKeyWindow::showKeyOf(const Document &sheets, QString *error) {
    std::unique_ptr<Pending> pending;
    std::optional<Document> key = begin(sheets, style(), pending, error);
    if (!key)
        return false;
    m_sheets = sheets;
    follow(std::move(pending));
    showSeries(m_sheets);
    command(QStringLiteral("markingSheet"))->setEnabled(PupilStatus::pupilCount(m_sheets) > 0);
    replaceDocument(std::move(*key), 0);
    setWindowTitle(isolated(document().title));
    return true;
}

void AnswerKeyWindow::rebuild() {
    // The same sheets: the one who corrects stays on the page being read.
    std::unique_ptr<Pending> pending;
    std::optional<Document> key = begin(m_sheets, style(), pending, nullptr);
    if (key) {
        // Read before replaceDocument() puts another document in place of the one being read.
        const int page = currentPage();
        follow(std::move(pending));
        replaceDocument(std::move(*key), page);
        setWindowTitle(isolated(document().title));
    }
}

// The timer, at interval 0, fires whenever the event loop is free. A key of 8 pages is already
// complete and needs no timer; one of 9 does.
void AnswerKeyWindow::follow(std::unique_ptr<Pending> pending) {
    m_pending = std::move(pending);
    if (m_pending)
        m_pagesASheet = m_pending->pages.pagesASheet();
    if (m_pending && m_pending->pages.pageCount() > kFirstPages)
        m_filling->start(0);
    else
        m_filling->stop();
}

// The page is made before the base class deals with it, so that it does not find it empty.
void AnswerKeyWindow::pageShown(int page) {
    makePage(page);
    WorksheetWindow::pageShown(page);
}

void AnswerKeyWindow::makePage(int index) {
    if (!m_pending || index < 0 || index >= int(m_pending->made.size()) ||
        m_pending->made[std::size_t(index)])
        return;
    Page page = m_pending->pages.page(index);
    // A page is made with room for every item it might have; the window keeps only its own.
    page.items.squeeze();
    // Flagged before fillPage(), so that a call coming back for the same page would return at
    // once.
    m_pending->made[std::size_t(index)] = true;
    fillPage(index, std::move(page));
}

// The time is looked at between pages, so a page once begun is finished even if the turn runs past
// its limit. Pages already made on demand cost only the check in makePage().
void AnswerKeyWindow::makeMore() {
    QElapsedTimer turn;
    turn.start();
    while (m_pending && m_pending->next < qsizetype(m_pending->made.size()) &&
           turn.elapsed() < kTurnMs)
        makePage(int(m_pending->next++));
    if (m_pending && m_pending->next >= qsizetype(m_pending->made.size())) {
        // Every page is made: the layouts kept for them go.
        m_pending.reset();
        m_filling->stop();
    }
}

// Runs the turns back to back without returning to the event loop. It ends because next keeps
// moving on and the turn that reaches the end drops m_pending.
void AnswerKeyWindow::completePages() {
    while (m_pending)
        makeMore();
}

} // namespace cuentas
