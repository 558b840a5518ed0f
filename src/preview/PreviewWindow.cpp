/*
 * Shows a document page by page in a window of its own and runs the commands that print, save,
 * load and redraw it. The constructor builds panels, tools and status bar in that order and then
 * hands the document to setDocument, through which later documents from a file, a new draw or a
 * class list also pass. The page shown is kept by the view alone: buttons, spin box, thumbnails
 * and search hits all go through showPage, which clamps the index and has updateNavigation bring
 * the other controls into line. The thumbnails, search panel and view hold pointers to m_document,
 * so they are told again whenever it changes.
 */
#include "PreviewWindow.h"

#include "AnswerKeyWindow.h"
#include "ClassListDialog.h"
#include "ClassSheets.h"
#include "DocumentFiles.h"
#include "Message.h"
#include "PageCanvas.h"
#include "PageView.h"
#include "PrintProgress.h"
#include "PrinterCheck.h"
#include "PrinterSetupDialog.h"
#include "PupilStatus.h"
#include "SearchPanel.h"
#include "ThumbnailModel.h"
#include "ToolIcon.h"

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

#include <exception>

namespace cuentas {

namespace {

// The file dialogs' filters, one per format in the door's order.
QStringList saveFilters() {
    // Entry n belongs to formats()[n]; save() relies on that to turn the filter chosen in the
    // dialog back into a suffix.
    QStringList list;
    for (const DocumentFiles::Format &format : DocumentFiles::formats())
        list << DocumentFiles::filter(format.format);
    return list;
}

// Only formats that can be read back are offered, joined with ";;", the separator Qt's file
// dialogs expect between filters.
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

// A null sheet is allowed and leaves "Nuevas cuentas" and "Para la clase…" disabled. While this
// constructor runs, the virtual pupilPages() still resolves to this class, so the first page's
// pupil is looked up in m_document even when a derived window is being built.
PreviewWindow::PreviewWindow(std::unique_ptr<SheetForm> sheet, Document document, QWidget *parent,
                             Role role)
    : QMainWindow(parent, Qt::Window)
    , m_sheet(std::move(sheet))
    , m_document(std::move(document))
    , m_role(role)
    , m_folder(QDir::homePath())
    , m_view(new PageView)
    , m_thumbnails(new ThumbnailModel(this)) {
    setObjectName(QStringLiteral("previewWindow"));
    // Closing the window deletes it, so it must be created with new and whoever keeps a pointer to
    // it needs a guarded one, as m_keyWindow is.
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_view);
    // The order matters: buildTools takes the docks' toggle actions and connects to m_search,
    // which buildPanels creates, and setDocument writes to the widgets of all three builders.
    buildPanels();
    buildTools();
    buildStatus();
    connect(m_view, &PageView::zoomChanged, this, &PreviewWindow::updateZoom);
    // The parameter is taken by value, so the document is moved out of m_document and then back
    // into it, which is well defined.
    setDocument(std::move(m_document));
    resize(1000, 800);
}

// The body runs while m_document is still alive. Child objects are deleted later, by the base
// class, after this class's members have gone.
PreviewWindow::~PreviewWindow() {
    // The views point into m_document; let them go first.
    m_thumbnails->setDocument(nullptr);
}

void PreviewWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Only now is the screen known, and with it the ratio the thumbnails are painted at.
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
}

// A document titled "Sumas" gives "Vista previa - Sumas"; one without a title gives the prefix
// alone, with no dangling dash.
QString PreviewWindow::titleFor(const Document &document) {
    const QString prefix = QStringLiteral("Vista previa");
    return document.title.isEmpty() ? prefix : prefix + QStringLiteral(" - ") + document.title;
}

// The action belongs to the window but sits nowhere yet: its keys work only once the caller adds
// it to the bar or to the window.
QAction *PreviewWindow::addTool(const QString &name, const QString &text, const QString &tip,
                                const QString &icon, const QList<QKeySequence> &keys) {
    return describe(new QAction(text, this), name, tip, icon, keys);
}

// Also used on actions made elsewhere, such as the docks' toggle actions, whose text it leaves
// alone. With Ctrl+F as first key, the tip "Buscar un texto" becomes "Buscar un texto (Ctrl+F)";
// without keys the tip stands as given.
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

// Called by QMainWindow for its context menu; each call makes a new menu, which the caller takes
// over.
QMenu *PreviewWindow::createPopupMenu() {
    // Only the panels: the tool bar stays, there would be no way to bring it back.
    auto *menu = new QMenu(this);
    menu->addAction(m_showThumbnails);
    menu->addAction(m_showSearch);
    return menu;
}

// Needs the docks and the search panel from buildPanels. Actions that other methods enable or
// disable later are kept in members; the rest live only as local variables for the connections at
// the end.
void PreviewWindow::buildTools() {
    QToolBar *bar = addToolBar(QStringLiteral("Vista previa"));
    m_tools = bar;
    bar->setObjectName(QStringLiteral("previewTools"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Page and zoom commands are icons alone, as in every viewer: with their words the commands
    // would not fit a window 1024 pixels wide.
    auto add = [&](QAction *action, Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon) {
        bar->addAction(action);
        // The bar creates the button when the action is added, so it can be looked up only after
        // that. The button is named after its action, "print" giving "printButton", and takes its
        // own style over the bar's.
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
            button->setToolButtonStyle(style);
        }
        return action;
    };
    const auto iconOnly = Qt::ToolButtonIconOnly;

    m_first = add(addTool(QStringLiteral("firstPage"), QStringLiteral("Primera"),
                          QStringLiteral("Primera página"), QStringLiteral("go-first"),
                          {Qt::Key_Home, Qt::CTRL | Qt::Key_Home}),
                  iconOnly);
    m_previous = add(addTool(QStringLiteral("previousPage"), QStringLiteral("Anterior"),
                             QStringLiteral("Página anterior"), QStringLiteral("go-previous"),
                             QKeySequence::keyBindings(QKeySequence::MoveToPreviousPage)),
                     iconOnly);
    m_pageNumber = new QSpinBox;
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setAccessibleName(QStringLiteral("Página"));
    m_pageNumber->setToolTip(QStringLiteral("Página que se ve: escriba otra y pulse Intro"));
    // Without this, typing 12 would turn to page 1 on the first digit; now the value counts only
    // on Intro, or when the field loses the focus.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageNumber->setMinimumWidth(44);
    bar->addWidget(m_pageNumber);
    m_pageCount = new QLabel;
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    m_pageCount->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(m_pageCount);
    m_next = add(addTool(QStringLiteral("nextPage"), QStringLiteral("Siguiente"),
                         QStringLiteral("Página siguiente"), QStringLiteral("go-next"),
                         QKeySequence::keyBindings(QKeySequence::MoveToNextPage)),
                 iconOnly);
    m_last = add(addTool(QStringLiteral("lastPage"), QStringLiteral("Última"),
                         QStringLiteral("Última página"), QStringLiteral("go-last"),
                         {Qt::Key_End, Qt::CTRL | Qt::Key_End}),
                 iconOnly);
    bar->addSeparator();

    QAction *whole =
        add(addTool(QStringLiteral("zoomWholePage"), QStringLiteral("Página entera"),
                    QStringLiteral("Ver la página entera"), QStringLiteral("zoom-fit-best")),
            iconOnly);
    QAction *width = add(addTool(QStringLiteral("zoomPageWidth"), QStringLiteral("Ancho"),
                                 QStringLiteral("Ajustar al ancho de la página"),
                                 QStringLiteral("zoom-fit-width")),
                         iconOnly);
    QAction *real = add(addTool(QStringLiteral("zoomRealSize"), QStringLiteral("100 %"),
                                QStringLiteral("Tamaño real, 100 %"),
                                QStringLiteral("zoom-original"), {Qt::CTRL | Qt::Key_0}),
                        iconOnly);
    QList<QKeySequence> zoomInKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    zoomInKeys << QKeySequence(Qt::CTRL | Qt::Key_Equal); // "+" is Shift+"=" on many keyboards
    m_zoomIn = add(addTool(QStringLiteral("zoomIn"), QStringLiteral("Acercar"),
                           QStringLiteral("Acercar"), QStringLiteral("zoom-in"), zoomInKeys),
                   iconOnly);
    m_zoomOut =
        add(addTool(QStringLiteral("zoomOut"), QStringLiteral("Alejar"), QStringLiteral("Alejar"),
                    QStringLiteral("zoom-out"), QKeySequence::keyBindings(QKeySequence::ZoomOut)),
            iconOnly);
    bar->addSeparator();

    QAction *print = add(addTool(
        QStringLiteral("print"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir las páginas"),
        QStringLiteral("document-print"), QKeySequence::keyBindings(QKeySequence::Print)));
    QAction *setup = add(addTool(QStringLiteral("printSetup"), QStringLiteral("Impresora"),
                                 QStringLiteral("Elegir la impresora y sus ajustes"),
                                 QStringLiteral("printer")));
    QAction *save = add(addTool(QStringLiteral("save"), QStringLiteral("Guardar"),
                                QStringLiteral("Guardar como PDF, RTF o páginas de cuentas"),
                                QStringLiteral("document-save"),
                                QKeySequence::keyBindings(QKeySequence::Save)));
    QAction *load = add(addTool(QStringLiteral("load"), QStringLiteral("Abrir"),
                                QStringLiteral("Abrir un archivo de páginas de cuentas"),
                                QStringLiteral("document-open"),
                                QKeySequence::keyBindings(QKeySequence::Open)));
    bar->addSeparator();
    m_newDraw =
        add(addTool(QStringLiteral("newDraw"), QStringLiteral("Nuevas cuentas"),
                    QStringLiteral("Sacar otras cuentas con los mismos datos"),
                    QStringLiteral("view-refresh"), QKeySequence::keyBindings(QKeySequence::New)));
    m_answerKey = add(addTool(QStringLiteral("answerKey"), QStringLiteral("Solucionario"),
                              QStringLiteral("Ver cada cuenta resuelta paso a paso, en su sitio"),
                              QStringLiteral("cuentas-answer-key"), {Qt::CTRL | Qt::Key_R}));
    m_forClass =
        add(addTool(QStringLiteral("forClass"), QStringLiteral("Para la clase…"),
                    QStringLiteral("Hojas propias, con su nombre, para cada alumno de una clase"),
                    QStringLiteral("cuentas-class"), {Qt::CTRL | Qt::Key_L}));
    // The two longest captions on two lines under their icons, so that every command stays in
    // sight on a screen 1024 pixels wide, as classrooms' projectors are.
    m_newDraw->setIconText(QStringLiteral("Nuevas\ncuentas"));
    m_forClass->setIconText(QStringLiteral("Para la\nclase…"));
    bar->addSeparator();
    // A key is made from sheets: it has none of its own to load, draw again or work out.
    if (m_role == Role::AnswerKey) {
        for (QAction *sheetsOnly : {load, m_newDraw, m_answerKey, m_forClass})
            sheetsOnly->setVisible(false);
    }

    // The docks' own actions: they follow the docks' close buttons.
    m_showThumbnails =
        describe(m_thumbnailsDock->toggleViewAction(), QStringLiteral("showThumbnails"),
                 QStringLiteral("Mostrar u ocultar las miniaturas"), QStringLiteral("sidebar-show"),
                 {Qt::Key_F9});
    // No key of its own is given here: the tip names the search key, which belongs to the separate
    // "find" action.
    m_showSearch =
        describe(m_searchDock->toggleViewAction(), QStringLiteral("showSearch"),
                 QStringLiteral("Mostrar u ocultar el panel de búsqueda; %1 lo abre")
                     .arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)),
                 QStringLiteral("edit-find"));
    add(m_showThumbnails, iconOnly);
    add(m_showSearch, iconOnly);

    // Cerrar at the far end, away from the others.
    auto *gap = new QWidget;
    // The empty widget takes up the spare width and so pushes what is added after it to the right
    // edge.
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The name goes to the action that addWidget returns, not to the widget itself.
    bar->addWidget(gap)->setObjectName(QStringLiteral("toolGap"));
    QList<QKeySequence> closeKeys{Qt::Key_Escape};
    closeKeys << QKeySequence::keyBindings(QKeySequence::Close);
    QAction *close = add(addTool(QStringLiteral("close"), QStringLiteral("Cerrar"),
                                 QStringLiteral("Cerrar la vista previa"),
                                 QStringLiteral("window-close"), closeKeys));

    // Opening the search is not the panel's toggle: pressing the key while the panel is open must
    // bring the focus to the field, not hide the panel.
    QAction *find = addTool(QStringLiteral("find"), QStringLiteral("Buscar un texto"),
                            QStringLiteral("Buscar un texto"), QStringLiteral("edit-find"),
                            QKeySequence::keyBindings(QKeySequence::Find));
    // It has no button, so it is added to the window itself; otherwise its shortcut would not
    // work.
    addAction(find);

    // The handlers do no range checks of their own: showPage clamps, so asking for page -1 or one
    // past the end is harmless.
    connect(m_first, &QAction::triggered, this, [this] { showPage(0); });
    connect(m_previous, &QAction::triggered, this, [this] { showPage(currentPage() - 1); });
    connect(m_next, &QAction::triggered, this, [this] { showPage(currentPage() + 1); });
    connect(m_last, &QAction::triggered, this,
            [this] { showPage(int(m_document.pages.size()) - 1); });
    // The spin box counts from 1 and pages from 0, so 3 in the box shows index 2. Changes made by
    // the program are blocked where they are made and do not arrive here.
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int n) { showPage(n - 1); });
    connect(m_view, &PageView::pageTurnWanted, this,
            [this](int by) { showPage(currentPage() + by); });
    connect(whole, &QAction::triggered, this,
            [this] { m_view->setZoom(PageView::Zoom::WholePage); });
    connect(width, &QAction::triggered, this,
            [this] { m_view->setZoom(PageView::Zoom::PageWidth); });
    connect(real, &QAction::triggered, this, [this] { m_view->setZoomFactor(1.0); });
    connect(m_zoomIn, &QAction::triggered, m_view, &PageView::zoomIn);
    connect(m_zoomOut, &QAction::triggered, m_view, &PageView::zoomOut);
    connect(print, &QAction::triggered, this, &PreviewWindow::print);
    connect(setup, &QAction::triggered, this, &PreviewWindow::printSetup);
    connect(save, &QAction::triggered, this, &PreviewWindow::save);
    connect(load, &QAction::triggered, this, &PreviewWindow::load);
    connect(m_newDraw, &QAction::triggered, this, &PreviewWindow::newDraw);
    connect(m_answerKey, &QAction::triggered, this, &PreviewWindow::showAnswerKey);
    connect(m_forClass, &QAction::triggered, this, &PreviewWindow::forClass);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(find, &QAction::triggered, this, &PreviewWindow::openSearch);
    // Connected to triggered, not toggled, so that only the user's own click moves the focus, not
    // a dock shown or hidden in some other way.
    connect(m_showSearch, &QAction::triggered, this, [this](bool on) {
        if (on)
            m_search->focusField();
    });
}

// Creates the thumbnail list and the search panel, each in its dock. It must run before
// buildTools, which needs both docks.
void PreviewWindow::buildPanels() {
    m_thumbnailList = new QListView;
    m_thumbnailList->setObjectName(QStringLiteral("thumbnails"));
    m_thumbnailList->setModel(m_thumbnails);
    // Icon mode, top-to-bottom flow and no wrapping together give a single column of pictures;
    // static movement keeps them from being dragged about.
    m_thumbnailList->setViewMode(QListView::IconMode);
    m_thumbnailList->setFlow(QListView::TopToBottom);
    m_thumbnailList->setWrapping(false);
    m_thumbnailList->setMovement(QListView::Static);
    m_thumbnailList->setResizeMode(QListView::Adjust);
    m_thumbnailList->setUniformItemSizes(true);
    m_thumbnailList->setSpacing(4);
    m_thumbnailList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A first value, so that the sizes below can be asked for; showEvent sets it again once the
    // window is on a screen.
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
    m_thumbnailList->setIconSize(m_thumbnails->thumbnailSize());
    m_thumbnailList->setMinimumWidth(m_thumbnails->thumbnailSize().width() + 40);
    // The selection model exists only after setModel, and another setModel call would replace it
    // and leave this connection without effect.
    connect(m_thumbnailList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                // The current index becomes invalid when the model is emptied or reset; that must
                // not turn the page.
                if (index.isValid())
                    showPage(index.row());
            });

    // Floating is left out: the panels can be moved between the sides and closed, but not
    // detached.
    const auto features = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable;
    m_thumbnailsDock = new QDockWidget(QStringLiteral("Miniaturas"), this);
    m_thumbnailsDock->setObjectName(QStringLiteral("thumbnailsDock"));
    m_thumbnailsDock->setFeatures(features);
    m_thumbnailsDock->setWidget(m_thumbnailList);
    addDockWidget(Qt::LeftDockWidgetArea, m_thumbnailsDock);

    m_search = new SearchPanel;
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

// Permanent widgets stay at the right end and are not covered by the temporary messages that the
// actions' status tips put in the same bar.
void PreviewWindow::buildStatus() {
    m_pageStatus = new QLabel;
    m_pageStatus->setObjectName(QStringLiteral("pageStatus"));
    m_zoomLevel = new QLabel;
    m_zoomLevel->setObjectName(QStringLiteral("zoomLevel"));
    m_zoomLevel->setMinimumWidth(50);
    m_zoomLevel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_series = new QLabel;
    m_series->setObjectName(QStringLiteral("series"));
    m_series->setToolTip(
        QStringLiteral("Con esta serie, el mismo tipo y los mismos datos salen las mismas hojas"));
    m_pupil = new QLabel;
    m_pupil->setObjectName(QStringLiteral("pupil"));
    m_pupil->setToolTip(QStringLiteral("De quién es la hoja que se ve"));
    m_pupil->hide(); // until a class's sheet is shown
    statusBar()->setObjectName(QStringLiteral("previewStatus"));
    statusBar()->addPermanentWidget(m_pupil);
    statusBar()->addPermanentWidget(m_series);
    statusBar()->addPermanentWidget(m_pageStatus);
    statusBar()->addPermanentWidget(m_zoomLevel);
}

void PreviewWindow::openSearch() {
    m_searchDock->show();
    m_searchDock->raise();
    m_search->focusField();
}

// The single way in for a new document. It leaves m_pupils, m_sheet and the solucionario alone, so
// callers must set the first two beforehand and call renewAnswerKey afterwards.
void PreviewWindow::setDocument(Document document) {
    m_document = std::move(document);
    // A key's title is its own: "Solucionario · …".
    setWindowTitle(m_role == Role::Sheets ? titleFor(m_document) : m_document.title);
    if (m_role == Role::Sheets)
        showSeries(m_document);
    // The address is the same as before but the contents are new, so each of the three must be
    // told again to drop what it took from the old document.
    m_thumbnails->setDocument(&m_document);
    m_thumbnailList->setIconSize(m_thumbnails->thumbnailSize());
    m_search->setDocument(&m_document);
    m_view->setDocument(&m_document);
    const int count = int(m_document.pages.size());
    {
        // A new range can move the value: going from 10 pages, with the last one shown, to 3 would
        // set it to 3 and call showPage(2) halfway through the change.
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setRange(count > 0 ? 1 : 0, std::max(count, 0));
    }
    m_pageNumber->setEnabled(count > 0);
    m_pageCount->setText(QStringLiteral("de %1").arg(count));
    // Read here on every change, so loadFrom must drop the sheet before it calls setDocument.
    m_newDraw->setEnabled(m_sheet != nullptr);
    m_forClass->setEnabled(m_sheet != nullptr);
    // Even when the view is already on page 0 this refreshes the page number, the labels and the
    // thumbnail for the new document.
    showPage(0);
    updateZoom();
}

// Goes to page 0 first and then to the one asked for; showPage brings a number beyond the new
// document back to its last page.
void PreviewWindow::replaceDocument(Document document, int page) {
    setDocument(std::move(document));
    showPage(page);
}

// A class's text takes precedence over the series: "Serie 1234" appears only when PupilStatus
// finds no class. The series may be absent, or present without a semilla, and both are tested
// before it is read.
void PreviewWindow::showSeries(const Document &sheets) {
    const bool known = sheets.series && sheets.series->semilla;
    const QString ofClass = PupilStatus::ofClass(sheets);
    m_series->setText(!ofClass.isEmpty() ? ofClass
                      : known            ? QStringLiteral("Serie %1").arg(*sheets.series->semilla)
                                         : QString());
    m_series->setVisible(known || !ofClass.isEmpty());
    showPupil();
}

// Called on every page change as well as for a new document. The index shown is used directly on
// pupilPages(), so an override must return sheets that match this window's pages one for one.
void PreviewWindow::showPupil() {
    const QString pupil = PupilStatus::ofPage(pupilPages(), currentPage());
    m_pupil->setText(pupil);
    m_pupil->setVisible(!pupil.isEmpty());
}

int PreviewWindow::currentPage() const {
    return m_view->page();
}

// With 5 pages, 7 becomes 4 and -1 becomes 0. The inner max keeps the upper bound at 0 for an
// empty document, as std::clamp needs it not to lie below the lower one.
void PreviewWindow::showPage(int index) {
    const int count = int(m_document.pages.size());
    index = std::clamp(index, 0, std::max(0, count - 1));
    // The view is left alone when the page is the same, but the controls are always updated:
    // setDocument counts on it, and it ends the round trip through the thumbnails.
    if (index != m_view->page())
        m_view->setPage(index);
    updateNavigation();
}

// Brings all page controls into line with the view. On the first of 5 pages, "Primera" and
// "Anterior" are off, the box shows 1 and the status reads "Página 1 de 5"; without pages all four
// buttons are off.
void PreviewWindow::updateNavigation() {
    const int index = currentPage();
    const int count = int(m_document.pages.size());
    m_first->setEnabled(index > 0);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < count);
    m_last->setEnabled(index + 1 < count);
    {
        // Otherwise valueChanged would call showPage, and through it this method, again.
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setValue(count > 0 ? index + 1 : 0);
    }
    m_pageStatus->setText(count > 0 ? QStringLiteral("Página %1 de %2").arg(index + 1).arg(count)
                                    : QStringLiteral("Sin páginas"));
    showPupil();
    // Not behind a signal blocker: the view repaints the old and new marks only on the signals.
    // The page is already shown, so the thumbnail's answer to becoming current changes nothing.
    const QModelIndex thumbnail = m_thumbnails->index(index);
    // An empty document has no such row, and the index is then invalid.
    if (thumbnail.isValid()) {
        // Setting the current index calls showPage again, which finds the same page in the view
        // and comes back here; by then the index is already current, so it stops.
        if (m_thumbnailList->currentIndex() != thumbnail)
            m_thumbnailList->setCurrentIndex(thumbnail);
        m_thumbnailList->scrollTo(thumbnail);
    }
}

// The page is turned first, since the box is a place on the page of the hit.
void PreviewWindow::showHit(const SearchHit &hit) {
    showPage(hit.page);
    m_view->setHighlight(hit.rect);
}

// Rounded to whole percents, so a factor of 0.756 reads "76 %". The zoom buttons go off when the
// view can go no further in their direction.
void PreviewWindow::updateZoom() {
    m_zoomLevel->setText(QStringLiteral("%1 %").arg(qRound(m_view->zoomFactor() * 100)));
    m_zoomIn->setEnabled(m_view->canZoomIn());
    m_zoomOut->setEnabled(m_view->canZoomOut());
}

void PreviewWindow::warn(const QString &message) {
    showMessage(message, QMessageBox::Warning, this);
}

// Returns false after telling the user that there is no printer. Otherwise m_printer exists and is
// prepared for the document now shown, so it must be called before each use.
bool PreviewWindow::printerReady() {
    if (!PrinterCheck::anyPrinter()) {
        // This window can offer what to do instead.
        QMessageBox box(QMessageBox::NoIcon, PrinterCheck::messageTitle(),
                        PrinterCheck::noPrinterMessage() +
                            QStringLiteral("\nLas hojas se pueden guardar como PDF con Guardar."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("noPrinterMessage"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    // Created on first need and then kept, so print and printer setup work on the same QPrinter
    // for the life of the window.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    DocumentPrinter::prepare(*m_printer, m_document);
    return true;
}

// Nothing is printed without pages, without a printer or when the dialog is cancelled.
void PreviewWindow::print() {
    if (m_document.pages.isEmpty()) {
        warn(QStringLiteral("No hay páginas que imprimir."));
        return;
    }
    if (!printerReady())
        return;
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    // The dialog counts pages from 1, not from 0.
    dialog.setMinMax(1, int(m_document.pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog may have changed the paper; the sheets are laid out for theirs.
    DocumentPrinter::prepare(*m_printer, m_document);
    QString message;
    PrintProgress progress(this);
    // A message can come with success too: on failure it is shown as a warning, on success as
    // information, and an empty one then shows nothing.
    if (!DocumentPrinter::print(m_document, *m_printer, &message, progress.callback()))
        warn(message);
    else if (!message.isEmpty())
        showMessage(message, QMessageBox::Information, this);
}

// The dialog works directly on m_printer, the same object that print() later opens its own dialog
// with.
void PreviewWindow::printSetup() {
    if (!printerReady())
        return;
    PrinterSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
}

bool PreviewWindow::saveTo(const QString &path, QString *error) {
    return DocumentFiles::write(m_document, path, error);
}

// The dialog suggests "cuentas." with the first format's suffix, in the folder last used.
void PreviewWindow::save() {
    const QList<DocumentFiles::Format> &formats = DocumentFiles::formats();
    const QStringList offered = saveFilters();
    // Passed to the dialog as the filter selected at first, and on return it holds the one the
    // user chose.
    QString filter = offered.first();
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Guardar"),
        QDir(m_folder).filePath(QStringLiteral("cuentas.") + formats.first().suffix),
        offered.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    // Only a name whose ending names no known format gets a suffix: "hojas" with the second filter
    // chosen takes the second format's. A filter not found in the list gives -1, which max turns
    // into 0, the first format.
    if (!DocumentFiles::formatFor(path))
        path += QLatin1Char('.') + formats[std::max(qsizetype(0), offered.indexOf(filter))].suffix;
    // Shared with load(), so both dialogs start in the folder used last, even if the writing then
    // fails.
    m_folder = QFileInfo(path).absolutePath();
    QString error;
    if (!saveTo(path, &error))
        warn(error);
}

// The file is read completely before anything is touched, so a failure leaves document, sheet and
// class as they were, with the reason in error.
bool PreviewWindow::loadFrom(const QString &path, QString *error) {
    std::optional<Document> loaded = DocumentFiles::read(path, error);
    if (!loaded)
        return false;
    // Pages from a file were drawn elsewhere: there is no sheet to draw them again. A class's
    // file keeps its pupils on its pages.
    m_sheet.reset();
    m_pupils.clear();
    setDocument(std::move(*loaded));
    renewAnswerKey();
    return true;
}

void PreviewWindow::load() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir páginas"),
                                                      m_folder, openFilters());
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();
    QString error;
    if (!loadFrom(path, &error))
        warn(error);
}

// Does nothing without a sheet. The new pages are made before anything is replaced, so if the
// sheet throws, the old document stays on show. A class in m_pupils is drawn again for the same
// pupils.
void PreviewWindow::drawAgain() {
    if (!m_sheet)
        return;
    const std::uint32_t serie = m_sheet->nueva_serie();
    Document fresh = m_pupils.empty() ? m_sheet->generate(serie)
                                      : ClassSheets::generate(*m_sheet, m_pupils, serie);
    setDocument(std::move(fresh));
    renewAnswerKey();
}

// An empty list changes nothing, just like a missing sheet.
void PreviewWindow::showClass(std::vector<Pupil> pupils) {
    if (!m_sheet || pupils.empty())
        return;
    // The class takes the series of the sheets shown, so that it is made again from it.
    const std::optional<std::uint32_t> shown =
        m_document.series ? m_document.series->semilla : std::nullopt;
    // If the sheets shown have series 1234 the class is made from 1234 too; a new series is asked
    // for only when they carry none.
    const std::uint32_t serie = shown ? *shown : m_sheet->nueva_serie();
    Document fresh = ClassSheets::generate(*m_sheet, pupils, serie);
    // Stored only after generate has succeeded: if it throws, m_pupils still matches the document
    // shown, and the next drawAgain does not switch to a class that never appeared.
    m_pupils = std::move(pupils);
    setDocument(std::move(fresh));
    renewAnswerKey();
}

// Cancelling changes nothing. Errors are caught here because showClass lets them through and they
// must not escape into Qt's event loop.
void PreviewWindow::forClass() {
    ClassListDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        showClass(dialog.pupils());
    } catch (const std::exception &e) {
        showMessage(QStringLiteral("No se pudieron sacar las cuentas de la clase: %1")
                        .arg(QString::fromUtf8(e.what())),
                    QMessageBox::Critical, this);
    }
}

// The cast holds because showAnswerKey is the only place that sets m_keyWindow, and always to an
// AnswerKeyWindow. The QPointer turns null by itself when that window is deleted.
AnswerKeyWindow *PreviewWindow::answerKeyWindow() const {
    return static_cast<AnswerKeyWindow *>(m_keyWindow.data());
}

// At most one solucionario per preview: if it is open, it is brought to the front instead of made
// again. If none can be made, the reason is shown and m_keyWindow stays null.
void PreviewWindow::showAnswerKey() {
    if (m_keyWindow) {
        m_keyWindow->raise();
        m_keyWindow->activateWindow();
        return;
    }
    QString error;
    AnswerKeyWindow *key = AnswerKeyWindow::open(m_document, this, &error);
    if (!key) {
        showMessage(error, QMessageBox::Information, this);
        return;
    }
    m_keyWindow = key;
    key->resize(size());
    key->show();
}

// Must run after setDocument, as it works from m_document. loadFrom, drawAgain and showClass call
// it last, so that an open solucionario never stays on the previous sheets.
void PreviewWindow::renewAnswerKey() {
    if (!m_keyWindow)
        return;
    QString error;
    if (!answerKeyWindow()->showKeyOf(m_document, &error)) {
        // The key of other sheets would be wrong: it goes, and says why.
        m_keyWindow->close();
        showMessage(error, QMessageBox::Information, this);
    }
}

// The tool bar's form of drawAgain: what the sheet throws ends in a message here, as it must not
// pass through Qt's event loop.
void PreviewWindow::newDraw() {
    try {
        drawAgain();
    } catch (const std::exception &e) {
        showMessage(QStringLiteral("No se pudieron sacar nuevas cuentas: %1")
                        .arg(QString::fromUtf8(e.what())),
                    QMessageBox::Critical, this);
    }
}

} // namespace cuentas
