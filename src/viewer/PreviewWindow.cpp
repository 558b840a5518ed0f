/*
 * Runs the preview of a document: paging, zoom, search, printing and saving. The window owns
 * m_document and lends its address to the page view, the thumbnails and the search panel, so
 * setDocument hands it to them again whenever the content is replaced. Requests for a page from
 * the commands, the number field, the wheel, the thumbnails and the search hits meet in showPage,
 * which limits the index; updateNavigation then brings the buttons, labels and current thumbnail
 * into line. The commands come from one table that buildTools turns into actions and tool buttons.
 * Printing works on the printer kept in m_choices.
 */
#include "viewer/PreviewWindow.h"

#include "printing/PrinterCheck.h"
#include "report/io/DocumentFiles.h"
#include "report/io/SaveNotices.h"
#include "texts/Message.h"
#include "texts/OutsideText.h"
#include "viewer/PageCanvas.h"
#include "viewer/PageView.h"
#include "viewer/PrintProgress.h"
#include "viewer/PrinterSetupDialog.h"
#include "viewer/SearchPanel.h"
#include "viewer/ThumbnailModel.h"
#include "viewer/ToolIcon.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace cuentas {

namespace {

// The file dialogs' filters, one per format in the door's order.
QStringList saveFilters() {
    // Runs parallel to formats(): saveDocument uses the position of the chosen filter as the
    // position of its format.
    QStringList list;
    for (const DocumentFiles::Format &format : DocumentFiles::formats())
        list << DocumentFiles::filter(format.format);
    return list;
}

QString titleFor(const Document &document) {
    const QString prefix = QStringLiteral("Vista previa");
    return document.title.isEmpty() ? prefix
                                    : prefix + QStringLiteral(" - ") + isolated(document.title);
}

} // namespace

PreviewWindow::PreviewWindow(Document document, QWidget *parent)
    : PreviewWindow(std::move(document), {}, parent) {}

PreviewWindow::PreviewWindow(Document document, QList<Command> commands, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_document(std::move(document))
    , m_choices(std::make_shared<OutputChoices>())
    , m_view(new PageView)
    , m_thumbnails(new ThumbnailModel(this)) {
    setObjectName(QStringLiteral("previewWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_view);
    // The order matters. The panels come first because commands() reads the docks' toggle actions;
    // the tools and the status labels must exist before setDocument, which updates them all
    // through showPage and updateZoom.
    buildPanels();
    buildTools(std::move(commands));
    buildStatus();
    connect(m_view, &PageView::zoomChanged, this, &PreviewWindow::updateZoom);
    // The member is moved out into the parameter and back in again, so that the first document
    // takes the same path as any later one.
    setDocument(std::move(m_document));
    resize(1000, 800);
}

PreviewWindow::~PreviewWindow() {
    // The views point into m_document; let them go first.
    m_thumbnails->setDocument(nullptr);
}

void PreviewWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Only now is the screen known, and with it the ratio the thumbnails are painted at.
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
}

// Gives an action its name, icon, keys and tips. The name is what command() finds it by, so it
// must be unique among the window's actions. With Ctrl+P as its first key, "Imprimir las páginas"
// gets the tip "Imprimir las páginas (Ctrl+P)". Both parts go into one arg call, so a percent sign
// in a tip is not taken for a place to fill.
QAction *PreviewWindow::describe(QAction *action, const QString &name, const QString &tip,
                                 const QString &icon, const QList<QKeySequence> &keys) {
    action->setObjectName(name);
    action->setIcon(ToolIcon::get(icon));
    action->setShortcuts(keys);
    // The first key is the one to learn; the others are there for the fingers that know them.
    const QString full =
        keys.isEmpty()
            ? tip
            : QStringLiteral("%1 (%2)").arg(tip, keys.first().toString(QKeySequence::NativeText));
    action->setToolTip(full);
    action->setStatusTip(full);
    return action;
}

QMenu *PreviewWindow::createPopupMenu() {
    // Only the panels: the tool bar stays, there would be no way to bring it back.
    auto *menu = new QMenu(this);
    menu->addAction(m_showThumbnails);
    menu->addAction(m_showSearch);
    return menu;
}

// Finds only actions whose parent is the window itself, and gives null for the rest. The docks'
// toggle actions belong to their docks, so they are not found here.
QAction *PreviewWindow::command(const QString &name) const {
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Hangs a menu of further actions on a command's tool button, or takes it away when the list is
// empty. Each call builds the menu anew. A name without a tool button is ignored.
void PreviewWindow::setCommandMenu(const QString &name, const QString &allText,
                                   const QList<QAction *> &actions) {
    QAction *action = command(name);
    auto *button = action ? qobject_cast<QToolButton *>(m_tools->widgetForAction(action)) : nullptr;
    if (!button)
        return;
    // The old menu carries the plain tip in its "tip" property. It is put back before the new menu
    // reads the tip below; otherwise the hint about holding the button would be added once more at
    // each call.
    if (QMenu *old = button->menu()) {
        action->setToolTip(old->property("tip").toString());
        button->setMenu(nullptr);
        button->setContextMenuPolicy(Qt::DefaultContextMenu);
        // This also ends the connection for the right button, whose context is the menu, and
        // deletes the menu's own first entry. The caller's actions are not owned by the menu and
        // live on.
        delete old;
    }
    if (actions.isEmpty())
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(name + QStringLiteral("Menu"));
    menu->setProperty("tip", action->toolTip());
    QAction *all = menu->addAction(action->icon(), allText);
    all->setObjectName(name + QStringLiteral("All"));
    // Goes through the command's own action, so the entry does just what the button does, and
    // nothing while the command is disabled.
    connect(all, &QAction::triggered, action, &QAction::trigger);
    menu->addActions(actions);
    // A click runs the command as ever; held down, or with the right button, the button opens
    // its menu, which a small arrow in its corner shows. The split button's arrow would widen
    // the tool bar past 1024 pixels.
    button->setPopupMode(QToolButton::DelayedPopup);
    button->setMenu(menu);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, menu,
            [button](const QPoint &) { button->showMenu(); });
    action->setToolTip(menu->property("tip").toString() +
                       QStringLiteral(" · mantén pulsado para ver más"));
}

// The table of the window's own commands. Within a group the rows stand in the order of the tool
// bar. The docks must exist by now, as two rows take over their toggle actions. The lambdas read
// members such as m_showSearch only when they run, so buildTools can set those after this call.
QList<PreviewWindow::Command> PreviewWindow::commands() {
    using Keys = QList<QKeySequence>;
    auto standard = [](QKeySequence::StandardKey key) {
        return QKeySequence::keyBindings(key);
    };
    // Page and zoom commands are icons alone, as in every viewer: with their words the commands
    // would not fit a window 1024 pixels wide.
    const auto iconOnly = Qt::ToolButtonIconOnly;
    const auto words = Qt::ToolButtonTextUnderIcon;
    Keys zoomInKeys = standard(QKeySequence::ZoomIn);
    zoomInKeys << QKeySequence(Qt::CTRL | Qt::Key_Equal); // "+" is Shift+"=" on many keyboards
    // Escape comes first because describe() shows the first key in the tip.
    Keys closeKeys{Qt::Key_Escape};
    closeKeys << standard(QKeySequence::Close);
    const auto pages = ToolGroup::Pages, zoom = ToolGroup::Zoom, files = ToolGroup::Files,
               panels = ToolGroup::Panels;
    // The search key is only named in this tip; it belongs to the "find" row. Two actions with the
    // same key would make it ambiguous, and Qt would then trigger neither.
    const QString searchTip =
        QStringLiteral("Mostrar u ocultar el panel de búsqueda; %1 lo abre")
            .arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText));
    // clang-format off
    return {
        {QStringLiteral("firstPage"), QStringLiteral("Primera"), QStringLiteral("Primera página"),
         QStringLiteral("go-first"), {Qt::Key_Home, Qt::CTRL | Qt::Key_Home}, pages, iconOnly,
         [this] { showPage(0); }},
        {QStringLiteral("previousPage"), QStringLiteral("Anterior"),
         QStringLiteral("Página anterior"), QStringLiteral("go-previous"),
         standard(QKeySequence::MoveToPreviousPage), pages, iconOnly,
         [this] { showPage(currentPage() - 1); }},
        {QStringLiteral("nextPage"), QStringLiteral("Siguiente"),
         QStringLiteral("Página siguiente"), QStringLiteral("go-next"),
         standard(QKeySequence::MoveToNextPage), pages, iconOnly,
         [this] { showPage(currentPage() + 1); }},
        {QStringLiteral("lastPage"), QStringLiteral("Última"), QStringLiteral("Última página"),
         QStringLiteral("go-last"), {Qt::Key_End, Qt::CTRL | Qt::Key_End}, pages, iconOnly,
         [this] { showPage(int(m_document.pages.size()) - 1); }},

        {QStringLiteral("zoomWholePage"), QStringLiteral("Página entera"),
         QStringLiteral("Ver la página entera"), QStringLiteral("zoom-fit-best"), {}, zoom,
         iconOnly, [this] { m_view->setZoom(PageView::Zoom::WholePage); }},
        {QStringLiteral("zoomPageWidth"), QStringLiteral("Ancho"),
         QStringLiteral("Ajustar al ancho de la página"), QStringLiteral("zoom-fit-width"), {},
         zoom, iconOnly, [this] { m_view->setZoom(PageView::Zoom::PageWidth); }},
        {QStringLiteral("zoomRealSize"), QStringLiteral("100 %"),
         QStringLiteral("Tamaño real, 100 %"), QStringLiteral("zoom-original"),
         {Qt::CTRL | Qt::Key_0}, zoom, iconOnly, [this] { m_view->setZoomFactor(1.0); }},
        {QStringLiteral("zoomIn"), QStringLiteral("Acercar"), QStringLiteral("Acercar"),
         QStringLiteral("zoom-in"), zoomInKeys, zoom, iconOnly, [this] { m_view->zoomIn(); }},
        {QStringLiteral("zoomOut"), QStringLiteral("Alejar"), QStringLiteral("Alejar"),
         QStringLiteral("zoom-out"), standard(QKeySequence::ZoomOut), zoom, iconOnly,
         [this] { m_view->zoomOut(); }},

        {QStringLiteral("print"), QStringLiteral("Imprimir"),
         QStringLiteral("Imprimir las páginas"), QStringLiteral("document-print"),
         standard(QKeySequence::Print), files, words, [this] { print(); }},
        {QStringLiteral("printSetup"), QStringLiteral("Impresora"),
         QStringLiteral("Elegir la impresora y sus ajustes"), QStringLiteral("printer"), {},
         files, words, [this] { printSetup(); }},
        {QStringLiteral("save"), QStringLiteral("Guardar"),
         QStringLiteral("Guardar como PDF, RTF o páginas de cuentas"),
         QStringLiteral("document-save"), standard(QKeySequence::Save), files, words,
         [this] { save(); }},

        // The docks' own actions: they follow the docks' close buttons.
        {QStringLiteral("showThumbnails"), {}, QStringLiteral("Mostrar u ocultar las miniaturas"),
         QStringLiteral("sidebar-show"), {Qt::Key_F9}, panels, iconOnly, nullptr,
         m_thumbnailsDock->toggleViewAction()},
        {QStringLiteral("showSearch"), {}, searchTip, QStringLiteral("edit-find"), {}, panels,
         iconOnly, [this] { if (m_showSearch->isChecked()) m_search->focusField(); },
         m_searchDock->toggleViewAction()},

        {QStringLiteral("close"), QStringLiteral("Cerrar"),
         QStringLiteral("Cerrar la vista previa"), QStringLiteral("window-close"), closeKeys,
         ToolGroup::End, words, [this] { close(); }},
        {QStringLiteral("find"), QStringLiteral("Buscar un texto"),
         QStringLiteral("Buscar un texto"), QStringLiteral("edit-find"),
         standard(QKeySequence::Find), ToolGroup::Keys, words, [this] { openSearch(); }},
    };
    // clang-format on
}

// Builds the tool bar from the window's own commands and the extra ones, then adds the page number
// field. Rows of the Keys group get no button.
void PreviewWindow::buildTools(QList<Command> extra) {
    QToolBar *bar = addToolBar(QStringLiteral("Vista previa"));
    m_tools = bar;
    bar->setObjectName(QStringLiteral("previewTools"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // The own commands go in first and the sort is stable, so within a group the extra ones follow
    // them and both keep their order. An unstable sort could shuffle the buttons.
    QList<Command> table = commands() + std::move(extra);
    std::stable_sort(table.begin(), table.end(),
                     [](const Command &a, const Command &b) { return a.group < b.group; });
    // Empty until the first button is on the bar, so that no separator stands at its start.
    std::optional<ToolGroup> group;
    for (const Command &entry : table) {
        // A docks' toggle action is used as it is, which keeps it checked or unchecked with its
        // dock. Others are made as children of the window, where command() looks.
        QAction *action = entry.existing ? entry.existing : new QAction(entry.text, this);
        describe(action, entry.name, entry.tip, entry.icon, entry.keys);
        if (entry.run)
            connect(action, &QAction::triggered, this, entry.run);
        if (entry.group == ToolGroup::Keys) {
            // An action's keys work only once it is on some widget; here the window stands in for
            // the tool bar. Skipping the rest leaves the current group as it was, so these rows do
            // not affect the separators.
            addAction(action);
            continue;
        }
        if (entry.group == ToolGroup::End && group != ToolGroup::End) {
            // Cerrar at the far end, away from the others.
            auto *gap = new QWidget;
            gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            bar->addWidget(gap)->setObjectName(QStringLiteral("toolGap"));
        } else if (group) {
            // A separator closes every group up to this one's, an empty one too: the
            // solucionario's bar, which has no sheets' commands, keeps the room Qt leaves for
            // the second of two lines in a row, as it always had.
            for (int g = int(*group); g < int(entry.group); ++g)
                bar->addSeparator();
        }
        group = entry.group;
        bar->addAction(action);
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
            button->setToolButtonStyle(entry.style);
        }
    }
    // Looked up only now that the loop has made them. The page field below is placed by m_next,
    // and updateNavigation and updateZoom use the others without a check.
    m_first = command(QStringLiteral("firstPage"));
    m_previous = command(QStringLiteral("previousPage"));
    m_next = command(QStringLiteral("nextPage"));
    m_last = command(QStringLiteral("lastPage"));
    m_zoomIn = command(QStringLiteral("zoomIn"));
    m_zoomOut = command(QStringLiteral("zoomOut"));
    m_showThumbnails = m_thumbnailsDock->toggleViewAction();
    m_showSearch = m_searchDock->toggleViewAction();

    // The page shown, between the steps back and forth.
    m_pageNumber = new QSpinBox;
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setAccessibleName(QStringLiteral("Página"));
    m_pageNumber->setToolTip(QStringLiteral("Página que se ve: escriba otra y pulse Intro"));
    // Without this, typing 12 would go to page 1 on the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageNumber->setMinimumWidth(44);
    // Both widgets are inserted just before the next-page button, so the number comes first and
    // the count after it.
    bar->insertWidget(m_next, m_pageNumber);
    m_pageCount = new QLabel;
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    m_pageCount->setContentsMargins(4, 0, 4, 0);
    bar->insertWidget(m_next, m_pageCount);
    // The field counts from 1 and showPage from 0.
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int n) { showPage(n - 1); });
    connect(m_view, &PageView::pageTurnWanted, this,
            [this](int by) { showPage(currentPage() + by); });
}

// Builds the two docks: the thumbnails on the left and the search on the right.
void PreviewWindow::buildPanels() {
    m_thumbnailList = new QListView;
    m_thumbnailList->setObjectName(QStringLiteral("thumbnails"));
    m_thumbnailList->setModel(m_thumbnails);
    m_thumbnailList->setViewMode(QListView::IconMode);
    m_thumbnailList->setFlow(QListView::TopToBottom);
    m_thumbnailList->setWrapping(false);
    m_thumbnailList->setMovement(QListView::Static);
    m_thumbnailList->setResizeMode(QListView::Adjust);
    m_thumbnailList->setUniformItemSizes(true);
    m_thumbnailList->setSpacing(4);
    m_thumbnailList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A first value, so that the sizes below can be worked out; showEvent sets it again.
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
    m_thumbnailList->setIconSize(m_thumbnails->thumbnailSize());
    m_thumbnailList->setMinimumWidth(m_thumbnails->thumbnailSize().width() + 40);
    // The selection model comes with setModel, so this connection has to follow it; another model
    // would need a new one. The index is invalid when nothing is current, as after a model reset,
    // and is then ignored.
    connect(m_thumbnailList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                if (index.isValid())
                    showPage(index.row());
            });

    // Without the floatable feature the docks can change sides but cannot become windows of their
    // own.
    const auto features = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable;
    m_thumbnailsDock = new QDockWidget(QStringLiteral("Miniaturas"), this);
    m_thumbnailsDock->setObjectName(QStringLiteral("thumbnailsDock"));
    m_thumbnailsDock->setFeatures(features);
    m_thumbnailsDock->setWidget(m_thumbnailList);
    addDockWidget(Qt::LeftDockWidgetArea, m_thumbnailsDock);

    m_search = new SearchPanel;
    // Runs completePages() ahead of a search, as print() and saveTo() do ahead of their work.
    m_search->setBeforeSearch([this] { completePages(); });
    connect(m_search, &SearchPanel::hitChosen, this, &PreviewWindow::showHit);
    connect(m_search, &SearchPanel::hitsCleared, this, [this] { m_view->setHighlight({}); });
    connect(m_search, &SearchPanel::dismissed, this, [this] { m_view->setFocus(); });
    m_searchDock = new QDockWidget(QStringLiteral("Buscar"), this);
    m_searchDock->setObjectName(QStringLiteral("searchDock"));
    m_searchDock->setFeatures(features);
    m_searchDock->setWidget(m_search);
    addDockWidget(Qt::RightDockWidgetArea, m_searchDock);
    resizeDocks({m_thumbnailsDock, m_searchDock}, {m_thumbnails->thumbnailSize().width() + 50, 240},
                Qt::Horizontal);
}

void PreviewWindow::buildStatus() {
    m_pageStatus = new QLabel;
    m_pageStatus->setObjectName(QStringLiteral("pageStatus"));
    m_zoomLevel = new QLabel;
    m_zoomLevel->setObjectName(QStringLiteral("zoomLevel"));
    m_zoomLevel->setMinimumWidth(50);
    m_zoomLevel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->setObjectName(QStringLiteral("previewStatus"));
    // Permanent widgets stay in sight while showMessage puts up a passing text, such as the one
    // after a print or a save.
    statusBar()->addPermanentWidget(m_pageStatus);
    statusBar()->addPermanentWidget(m_zoomLevel);
}

void PreviewWindow::openSearch() {
    m_searchDock->show();
    // The docks can be moved onto each other as tabs; this brings the search to the front.
    m_searchDock->raise();
    m_search->focusField();
}

// Takes a new document and starts at its first page. The address given to the views is the same as
// before, but each must be told again, so that it lets go of what it made from the old content.
void PreviewWindow::setDocument(Document document) {
    m_document = std::move(document);
    setWindowTitle(titleFor(m_document));
    m_thumbnails->setDocument(&m_document);
    m_thumbnailList->setIconSize(m_thumbnails->thumbnailSize());
    m_search->setDocument(&m_document);
    m_view->setDocument(&m_document);
    const int count = int(m_document.pages.size());
    {
        // A new range can change the field's value, and the signal would call showPage halfway
        // through the switch. Three pages give the range 1 to 3, none gives 0 to 0.
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setRange(count > 0 ? 1 : 0, std::max(count, 0));
    }
    m_pageNumber->setEnabled(count > 0);
    m_pageCount->setText(QStringLiteral("de %1").arg(count));
    // The view is already at page 0, so this is mostly for updateNavigation, which showPage calls
    // even when the page stays the same.
    showPage(0);
    // Called outright, as the view signals a zoom only when its scale changes, and a document on
    // the same paper may leave it as it was.
    updateZoom();
}

// Swaps the content of one page in place; index must be a page the document already has. The
// number of pages stays the same, so the range and the buttons need no update, only the pictures
// made from that page.
void PreviewWindow::fillPage(int index, Page page) {
    m_document.pages[index] = std::move(page);
    m_view->canvas()->pageChanged(index);
    m_thumbnails->pageChanged(index);
}

// Goes to the given page after the switch, or to the nearest there is: index 7 in a document of
// three pages shows the last, index 2.
void PreviewWindow::replaceDocument(Document document, int page) {
    setDocument(std::move(document));
    showPage(page);
}

// Adds a hidden label to the status bar for the caller to fill and show. m_notes moves on by one
// each time, so the notes stand in the order they were added. The status bar owns the label.
QLabel *PreviewWindow::addStatusNote(const QString &name, const QString &tip) {
    auto *note = new QLabel;
    note->setObjectName(name);
    note->setToolTip(tip);
    note->hide();
    statusBar()->insertPermanentWidget(m_notes++, note);
    return note;
}

// Does nothing here. updateNavigation calls it with the index, also when the page shown is the
// same as before.
void PreviewWindow::pageShown(int) {}

int PreviewWindow::currentPage() const {
    return m_view->page();
}

// Accepts any index and limits it: with five pages, 5 becomes 4 and -1 becomes 0. The commands,
// the wheel and the number field can thus ask for one page more or less without checking. Without
// pages the index is 0.
void PreviewWindow::showPage(int index) {
    const int count = int(m_document.pages.size());
    index = std::clamp(index, 0, std::max(0, count - 1));
    if (index != m_view->page())
        m_view->setPage(index);
    updateNavigation();
}

// Brings all that tells the page into line with the view: the four buttons, the number field, the
// status text and the thumbnail.
void PreviewWindow::updateNavigation() {
    const int index = currentPage();
    const int count = int(m_document.pages.size());
    m_first->setEnabled(index > 0);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < count);
    m_last->setEnabled(index + 1 < count);
    {
        // Otherwise setValue would come back here through the field's signal and showPage.
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setValue(count > 0 ? index + 1 : 0);
    }
    m_pageStatus->setText(count > 0 ? QStringLiteral("Página %1 de %2").arg(index + 1).arg(count)
                                    : QStringLiteral("Sin páginas"));
    pageShown(index);
    // Not behind a signal blocker: the view repaints the old and new marks only on the signals.
    // The page is already shown, so the thumbnail's answer to becoming current changes nothing.
    const QModelIndex thumbnail = m_thumbnails->index(index);
    if (thumbnail.isValid()) {
        // This check ends a round trip: setCurrentIndex leads through currentChanged and showPage
        // back to this method, where the thumbnail is by then the current one.
        if (m_thumbnailList->currentIndex() != thumbnail)
            m_thumbnailList->setCurrentIndex(thumbnail);
        m_thumbnailList->scrollTo(thumbnail);
    }
}

// The page has to come first, since changing it clears the highlight.
void PreviewWindow::showHit(const SearchHit &hit) {
    showPage(hit.page);
    m_view->setHighlight(hit.rect);
}

void PreviewWindow::updateZoom() {
    // After one zoom out from real size the factor is 1 / 1.25 = 0.8, shown as "80 %". A fitted
    // page can have any factor, so it is rounded.
    m_zoomLevel->setText(QStringLiteral("%1 %").arg(qRound(m_view->zoomFactor() * 100)));
    m_zoomIn->setEnabled(m_view->canZoomIn());
    m_zoomOut->setEnabled(m_view->canZoomOut());
}

void PreviewWindow::warn(const QString &message) {
    showMessage(message, QMessageBox::Warning, this);
}

// Says whether printing can go ahead, and has already told the user when it cannot. The check
// comes before m_choices->printer(), which would otherwise make a printer object with no printer
// there.
bool PreviewWindow::printerReady() {
    if (!PrinterCheck::anyPrinter()) {
        // This window can offer what to do instead.
        showMessage(PrinterCheck::noPrinterMessage() +
                        QStringLiteral("\nLas hojas se pueden guardar como PDF con Guardar."),
                    QMessageBox::NoIcon, this);
        return false;
    }
    DocumentPrinter::prepare(m_choices->printer(), m_document);
    return true;
}

void PreviewWindow::print() {
    completePages();
    printDocument(m_document);
}

// Asks for the print options, sends the document and reports the outcome. The document need not be
// the one on show.
void PreviewWindow::printDocument(const Document &document) {
    if (document.pages.isEmpty()) {
        warn(QStringLiteral("No hay páginas que imprimir."));
        return;
    }
    if (!printerReady())
        return;
    // A reference to the shared printer, so what is chosen in the dialog stays for the next print.
    QPrinter &printer = m_choices->printer();
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, int(document.pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog may have changed the paper; the sheets are laid out for theirs.
    DocumentPrinter::prepare(printer, document);
    QString message;
    PrintProgress progress(this);
    int sent = 0;
    int total = 0;
    const DocumentPrinter::Progress shown = progress.callback();
    // Passes each progress report on to the window that shows it, hands back its answer, and keeps
    // the last numbers, from which the message below is made.
    const auto counted = [&](int done, int all) {
        sent = done;
        total = all;
        return shown(done, all);
    };
    // False means failure, with the reason in message. A cancelled job comes back as true and is
    // recognised by sent being less than total.
    if (!DocumentPrinter::print(document, printer, &message, counted)) {
        warn(message);
        return;
    }
    // Said briefly where it stays in sight, as a job that went needs no answer.
    const QString sheets =
        sent == 1 ? QStringLiteral("1 hoja") : QStringLiteral("%1 hojas").arg(sent);
    // Three sheets sent out of ten give "Impresión cancelada: enviadas 3 hojas de 10 a «…»."; one
    // out of one gives "Enviada 1 hoja a «…»." The printer's name is filled in last, so that a
    // "%1" within it stays as it is.
    statusBar()->showMessage(
        sent < total ? QStringLiteral("Impresión cancelada: enviadas %1 de %2 a «%3».")
                           .arg(sheets)
                           .arg(total)
                           .arg(isolated(printer.printerName()))
                     : QStringLiteral("%1 %2 a «%3».")
                           .arg(sent == 1 ? QStringLiteral("Enviada") : QStringLiteral("Enviadas"),
                                sheets, isolated(printer.printerName())));
    // A job that went through can still leave something to tell.
    if (!message.isEmpty())
        showMessage(message, QMessageBox::Information, this);
}

void PreviewWindow::printSetup() {
    if (!printerReady())
        return;
    // The dialog works on the shared printer itself, so its result needs no handling here.
    PrinterSetupDialog dialog(&m_choices->printer(), this);
    dialog.exec();
}

// Writes to a path the caller has settled, without a dialog or a message: the outcome is the
// return value and error. Neither the folder nor savedAs() is touched.
bool PreviewWindow::saveTo(const QString &path, QString *error) {
    completePages();
    return DocumentFiles::write(m_document, path, error);
}

void PreviewWindow::save() {
    // No path means cancelled or failed, and a failure has already been shown, so nothing is left
    // to do then.
    if (const std::optional<QString> path = saveDocument(m_document, suggestedName()))
        savedAs(*path);
}

// Asks where to save, writes the document and returns the final path, or nothing if the user
// cancelled or the write failed.
std::optional<QString> PreviewWindow::saveDocument(const Document &document,
                                                   const QString &suggested) {
    const QList<DocumentFiles::Format> &formats = DocumentFiles::formats();
    const QStringList offered = saveFilters();
    // Goes in as the filter selected at first and comes back as the one the user chose.
    QString filter = offered.first();
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Guardar"),
        QDir(folder()).filePath(suggested + QLatin1Char('.') + formats.first().suffix),
        offered.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return std::nullopt;
    // A suffix that names a known format wins over the filter. Otherwise the chosen filter's
    // suffix is added to the name, not put in place of its ending. If the dialog returns a filter
    // that is not in the list, indexOf gives -1 and the first format is taken.
    if (!DocumentFiles::formatFor(path))
        path += QLatin1Char('.') + formats[std::max(qsizetype(0), offered.indexOf(filter))].suffix;
    // Remembered before writing, so the next dialog opens there even if this save fails.
    setFolder(QFileInfo(path).absolutePath());
    QString error;
    // What the save left alone in the folder is said with the save, in the status bar.
    QStringList notices;
    // Collects the notices of this one write. The sink refers to the local list, so the previous
    // one must be back in place before any return; it is restored ahead of the check for failure.
    const SaveNotices::Sink before =
        SaveNotices::setSink([&notices](const QString &notice) { notices << notice; });
    const bool written = DocumentFiles::write(document, path, &error);
    SaveNotices::setSink(before);
    if (!written) {
        warn(error);
        return std::nullopt;
    }
    // Said where a print's sending is said: a file written needs no answer either.
    notices.prepend(QStringLiteral("Guardado «%1».").arg(QFileInfo(path).fileName()));
    statusBar()->showMessage(notices.join(QLatin1Char(' ')));
    return path;
}

// A bare name: saveDocument adds the folder and the first format's suffix.
QString PreviewWindow::suggestedName() const {
    return QStringLiteral("cuentas");
}

// Does nothing here. save() calls it only after the file is written, with the path as it ended up,
// an added suffix included.
void PreviewWindow::savedAs(const QString &) {}

void PreviewWindow::inform(const QString &message) {
    showMessage(message, QMessageBox::Information, this);
}

void PreviewWindow::fail(const QString &message) {
    showMessage(message, QMessageBox::Critical, this);
}

} // namespace cuentas
