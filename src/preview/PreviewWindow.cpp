#include "PreviewWindow.h"

#include "DocumentFiles.h"
#include "Draws.h"
#include "PageCanvas.h"
#include "PageView.h"
#include "PrinterCheck.h"
#include "SearchPanel.h"
#include "ThumbnailModel.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace cuentas {

namespace {

// The file dialogs' filters, one per format in the door's order.
QStringList saveFilters() {
    QStringList list;
    for (const DocumentFiles::Format &format : DocumentFiles::formats())
        list << DocumentFiles::filter(format.format);
    return list;
}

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

PreviewWindow::PreviewWindow(std::unique_ptr<SheetForm> sheet, Document document, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_sheet(std::move(sheet))
    , m_document(std::move(document))
    , m_folder(QDir::homePath())
    , m_view(new PageView)
    , m_thumbnails(new ThumbnailModel(this)) {
    setObjectName(QStringLiteral("previewWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_view);
    buildTools();
    buildPanels();
    connect(m_view, &PageView::zoomChanged, this, &PreviewWindow::updateZoomLabel);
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

QString PreviewWindow::titleFor(const Document &document) {
    const QString prefix = QStringLiteral("Vista previa");
    return document.title.isEmpty() ? prefix : prefix + QStringLiteral(" - ") + document.title;
}

QAction *PreviewWindow::addTool(const QString &name, const QString &text, const QString &tip,
                                const QKeySequence &key) {
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setToolTip(
        key.isEmpty() ? tip
                      : QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText)));
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

void PreviewWindow::buildTools() {
    auto *bar = addToolBar(QStringLiteral("Vista previa"));
    bar->setObjectName(QStringLiteral("previewTools"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto add = [&](QAction *action, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
        if (icon != QStyle::SP_CustomBase)
            action->setIcon(style()->standardIcon(icon));
        bar->addAction(action);
        if (QWidget *button = bar->widgetForAction(action))
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
        return action;
    };

    m_first = add(addTool(QStringLiteral("firstPage"), QStringLiteral("Primera"),
                          QStringLiteral("Primera página"), Qt::CTRL | Qt::Key_Home),
                  QStyle::SP_MediaSkipBackward);
    m_previous = add(addTool(QStringLiteral("previousPage"), QStringLiteral("Anterior"),
                             QStringLiteral("Página anterior"), Qt::Key_PageUp),
                     QStyle::SP_MediaSeekBackward);
    m_pageNumber = new QSpinBox;
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setAccessibleName(QStringLiteral("Página"));
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageNumber->setMinimumWidth(50);
    bar->addWidget(m_pageNumber);
    m_pageCount = new QLabel;
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    m_pageCount->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(m_pageCount);
    m_next = add(addTool(QStringLiteral("nextPage"), QStringLiteral("Siguiente"),
                         QStringLiteral("Página siguiente"), Qt::Key_PageDown),
                 QStyle::SP_MediaSeekForward);
    m_last = add(addTool(QStringLiteral("lastPage"), QStringLiteral("Última"),
                         QStringLiteral("Última página"), Qt::CTRL | Qt::Key_End),
                 QStyle::SP_MediaSkipForward);
    // The navigation icons speak for themselves; their words would push the commands off a
    // 1280-pixel screen.
    for (QAction *action : {m_first, m_previous, m_next, m_last})
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addSeparator();

    QAction *whole = add(addTool(QStringLiteral("zoomWholePage"), QStringLiteral("Página entera"),
                                 QStringLiteral("Ver la página entera")));
    QAction *width = add(addTool(QStringLiteral("zoomPageWidth"), QStringLiteral("Ancho"),
                                 QStringLiteral("Ajustar al ancho de la página")));
    QAction *real = add(addTool(QStringLiteral("zoomRealSize"), QStringLiteral("100 %"),
                                QStringLiteral("Tamaño real"), Qt::CTRL | Qt::Key_0));
    QAction *in = add(addTool(QStringLiteral("zoomIn"), QStringLiteral("+"),
                              QStringLiteral("Acercar"), QKeySequence::ZoomIn));
    QAction *out = add(addTool(QStringLiteral("zoomOut"), QStringLiteral("−"),
                               QStringLiteral("Alejar"), QKeySequence::ZoomOut));
    m_zoomLevel = new QLabel;
    m_zoomLevel->setObjectName(QStringLiteral("zoomLevel"));
    m_zoomLevel->setMinimumWidth(50);
    m_zoomLevel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoomLevel);
    bar->addSeparator();

    QAction *print = add(addTool(QStringLiteral("print"), QStringLiteral("Imprimir"),
                                 QStringLiteral("Imprimir las páginas"), QKeySequence::Print));
    QAction *setup = add(addTool(QStringLiteral("printSetup"), QStringLiteral("Impresora"),
                                 QStringLiteral("Configurar la impresora")));
    QAction *save = add(addTool(QStringLiteral("save"), QStringLiteral("Guardar"),
                                QStringLiteral("Guardar como PDF, RTF o páginas de cuentas"),
                                QKeySequence::Save),
                        QStyle::SP_DialogSaveButton);
    QAction *load =
        add(addTool(QStringLiteral("load"), QStringLiteral("Abrir"),
                    QStringLiteral("Abrir un archivo de páginas de cuentas"), QKeySequence::Open),
            QStyle::SP_DialogOpenButton);
    bar->addSeparator();
    m_newDraw = add(addTool(QStringLiteral("newDraw"), QStringLiteral("Nuevas cuentas"),
                            QStringLiteral("Sacar otras cuentas con los mismos datos"),
                            Qt::CTRL | Qt::Key_N),
                    QStyle::SP_BrowserReload);
    bar->addSeparator();
    QAction *close = add(addTool(QStringLiteral("close"), QStringLiteral("Cerrar"),
                                 QStringLiteral("Cerrar la vista previa"), Qt::Key_Escape),
                         QStyle::SP_DialogCloseButton);
    QAction *find = addTool(QStringLiteral("find"), QStringLiteral("Buscar"),
                            QStringLiteral("Buscar un texto"), QKeySequence::Find);
    addAction(find);

    connect(m_first, &QAction::triggered, this, [this] { showPage(0); });
    connect(m_previous, &QAction::triggered, this, [this] { showPage(currentPage() - 1); });
    connect(m_next, &QAction::triggered, this, [this] { showPage(currentPage() + 1); });
    connect(m_last, &QAction::triggered, this,
            [this] { showPage(int(m_document.pages.size()) - 1); });
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int n) { showPage(n - 1); });
    connect(whole, &QAction::triggered, this,
            [this] { m_view->setZoom(PageView::Zoom::WholePage); });
    connect(width, &QAction::triggered, this,
            [this] { m_view->setZoom(PageView::Zoom::PageWidth); });
    connect(real, &QAction::triggered, this, [this] { m_view->setZoomFactor(1.0); });
    connect(in, &QAction::triggered, m_view, &PageView::zoomIn);
    connect(out, &QAction::triggered, m_view, &PageView::zoomOut);
    connect(print, &QAction::triggered, this, &PreviewWindow::print);
    connect(setup, &QAction::triggered, this, &PreviewWindow::printSetup);
    connect(save, &QAction::triggered, this, &PreviewWindow::save);
    connect(load, &QAction::triggered, this, &PreviewWindow::load);
    connect(m_newDraw, &QAction::triggered, this, &PreviewWindow::newDraw);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(find, &QAction::triggered, this, [this] { m_search->focusField(); });
}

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
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
    m_thumbnailList->setIconSize(m_thumbnails->thumbnailSize());
    m_thumbnailList->setMinimumWidth(m_thumbnails->thumbnailSize().width() + 40);
    connect(m_thumbnailList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                if (index.isValid())
                    showPage(index.row());
            });

    auto *thumbnailsDock = new QDockWidget(QStringLiteral("Miniaturas"), this);
    thumbnailsDock->setObjectName(QStringLiteral("thumbnailsDock"));
    thumbnailsDock->setFeatures(QDockWidget::DockWidgetMovable);
    thumbnailsDock->setWidget(m_thumbnailList);
    addDockWidget(Qt::LeftDockWidgetArea, thumbnailsDock);

    m_search = new SearchPanel;
    connect(m_search, &SearchPanel::hitChosen, this, &PreviewWindow::showHit);
    connect(m_search, &SearchPanel::hitsCleared, this, [this] { m_view->setHighlight({}); });
    auto *searchDock = new QDockWidget(QStringLiteral("Buscar"), this);
    searchDock->setObjectName(QStringLiteral("searchDock"));
    searchDock->setFeatures(QDockWidget::DockWidgetMovable);
    searchDock->setWidget(m_search);
    addDockWidget(Qt::RightDockWidgetArea, searchDock);
    resizeDocks({thumbnailsDock, searchDock}, {m_thumbnails->thumbnailSize().width() + 50, 240},
                Qt::Horizontal);
}

void PreviewWindow::setDocument(Document document) {
    m_document = std::move(document);
    setWindowTitle(titleFor(m_document));
    m_thumbnails->setDocument(&m_document);
    m_thumbnailList->setIconSize(m_thumbnails->thumbnailSize());
    m_search->setDocument(&m_document);
    m_view->setDocument(&m_document);
    const int count = int(m_document.pages.size());
    {
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setRange(count > 0 ? 1 : 0, std::max(count, 0));
    }
    m_pageCount->setText(QStringLiteral("de %1").arg(count));
    m_newDraw->setEnabled(m_sheet != nullptr);
    showPage(0);
    updateZoomLabel();
}

int PreviewWindow::currentPage() const {
    return m_view->page();
}

void PreviewWindow::showPage(int index) {
    const int count = int(m_document.pages.size());
    index = std::clamp(index, 0, std::max(0, count - 1));
    if (index != m_view->page())
        m_view->setPage(index);
    updateNavigation();
}

void PreviewWindow::updateNavigation() {
    const int index = currentPage();
    const int count = int(m_document.pages.size());
    m_first->setEnabled(index > 0);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < count);
    m_last->setEnabled(index + 1 < count);
    {
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setValue(count > 0 ? index + 1 : 0);
    }
    const QModelIndex thumbnail = m_thumbnails->index(index);
    if (thumbnail.isValid() && m_thumbnailList->currentIndex() != thumbnail) {
        const QSignalBlocker blocker(m_thumbnailList->selectionModel());
        m_thumbnailList->setCurrentIndex(thumbnail);
        m_thumbnailList->scrollTo(thumbnail);
    }
}

void PreviewWindow::showHit(const SearchHit &hit) {
    showPage(hit.page);
    m_view->setHighlight(hit.rect);
}

void PreviewWindow::updateZoomLabel() {
    m_zoomLevel->setText(QStringLiteral("%1 %").arg(qRound(m_view->zoomFactor() * 100)));
}

void PreviewWindow::warn(const QString &message) {
    QMessageBox::warning(this, PrinterCheck::messageTitle(), message);
}

bool PreviewWindow::printerReady() {
    if (!PrinterCheck::anyPrinter()) {
        QMessageBox box(QMessageBox::NoIcon, PrinterCheck::messageTitle(),
                        PrinterCheck::noPrinterMessage(), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("noPrinterMessage"));
        box.exec();
        return false;
    }
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    DocumentPrinter::prepare(*m_printer, m_document);
    return true;
}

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
    dialog.setMinMax(1, int(m_document.pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog may have changed the paper; the sheets are laid out for theirs.
    DocumentPrinter::prepare(*m_printer, m_document);
    QString message;
    if (!DocumentPrinter::print(m_document, *m_printer, &message))
        warn(message);
    else if (!message.isEmpty())
        QMessageBox::information(this, PrinterCheck::messageTitle(), message);
}

void PreviewWindow::printSetup() {
    if (!printerReady())
        return;
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(QStringLiteral("Configurar impresora"));
    dialog.exec();
}

bool PreviewWindow::saveTo(const QString &path, QString *error) {
    return DocumentFiles::write(m_document, path, error);
}

void PreviewWindow::save() {
    const QList<DocumentFiles::Format> &formats = DocumentFiles::formats();
    const QStringList offered = saveFilters();
    QString filter = offered.first();
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Guardar"),
        QDir(m_folder).filePath(QStringLiteral("cuentas.") + formats.first().suffix),
        offered.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    if (!DocumentFiles::formatFor(path))
        path += QLatin1Char('.') + formats[std::max(qsizetype(0), offered.indexOf(filter))].suffix;
    m_folder = QFileInfo(path).absolutePath();
    QString error;
    if (!saveTo(path, &error))
        warn(error);
}

bool PreviewWindow::loadFrom(const QString &path, QString *error) {
    std::optional<Document> loaded = DocumentFiles::read(path, error);
    if (!loaded)
        return false;
    // Pages from a file were drawn elsewhere: there is no sheet to draw them again.
    m_sheet.reset();
    setDocument(std::move(*loaded));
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

void PreviewWindow::drawAgain() {
    if (!m_sheet)
        return;
    Document fresh = m_sheet->generate(nueva_serie());
    setDocument(std::move(fresh));
}

void PreviewWindow::newDraw() {
    try {
        drawAgain();
    } catch (const std::exception &e) {
        QMessageBox::critical(this, PrinterCheck::messageTitle(),
                              QStringLiteral("No se pudieron sacar nuevas cuentas: %1")
                                  .arg(QString::fromUtf8(e.what())));
    }
}

} // namespace cuentas
