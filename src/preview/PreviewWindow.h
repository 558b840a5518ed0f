#pragma once

#include "Document.h"
#include "DocumentPrinter.h"
#include "SheetForm.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QDockWidget;
class QLabel;
class QListView;
class QMenu;
class QPrinter;
class QSpinBox;

namespace cuentas {

class PageView;
class SearchPanel;
class ThumbnailModel;
struct SearchHit;

// The preview of a document: its pages with navigation, zoom, thumbnails and search, and the
// commands to print, set up the printer, save (PDF, RTF, page file), load a page file and draw
// new problems ("Nuevas cuentas"). What is printed and saved is always the document shown; only
// "Nuevas cuentas" draws again, with the sheet's own settings. The window owns the sheet that
// made its document and deletes itself when closed. It keeps nothing on disk: every preview
// opens the same way, with both panels and the whole page.
class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    // sheet may be null (a document that was not generated here); "Nuevas cuentas" is then off.
    PreviewWindow(std::unique_ptr<SheetForm> sheet, Document document, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    static QString titleFor(const Document &document);

    const Document &document() const { return m_document; }
    const SheetForm *sheet() const { return m_sheet.get(); }
    int currentPage() const;
    void showPage(int index);

    // The format follows the extension, as DocumentFiles tells them apart.
    bool saveTo(const QString &path, QString *error);
    // Shows the page file in place of the document; on failure nothing changes.
    bool loadFrom(const QString &path, QString *error);
    // Replaces the document with a new draw of the same sheet; throws what the sheet throws.
    void drawAgain();

    // The user's commands, as the tool bar runs them; errors end in a message box.
    void print();
    void printSetup();
    void save();
    void load();
    void newDraw();

    PageView *pageView() const { return m_view; }
    ThumbnailModel *thumbnailModel() const { return m_thumbnails; }
    SearchPanel *searchPanel() const { return m_search; }

    QMenu *createPopupMenu() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QAction *addTool(const QString &name, const QString &text, const QString &tip,
                     const QString &icon, const QList<QKeySequence> &keys = {});
    QAction *describe(QAction *action, const QString &name, const QString &tip, const QString &icon,
                      const QList<QKeySequence> &keys = {});
    void buildTools();
    void buildPanels();
    void buildStatus();
    void setDocument(Document document);
    void updateNavigation();
    void showHit(const SearchHit &hit);
    void updateZoom();
    void openSearch();
    bool printerReady();
    void warn(const QString &message);

    std::unique_ptr<SheetForm> m_sheet;
    Document m_document;
    std::unique_ptr<QPrinter> m_printer;
    QString m_folder;

    PageView *m_view = nullptr;
    ThumbnailModel *m_thumbnails = nullptr;
    QListView *m_thumbnailList = nullptr;
    SearchPanel *m_search = nullptr;
    QDockWidget *m_thumbnailsDock = nullptr;
    QDockWidget *m_searchDock = nullptr;
    QSpinBox *m_pageNumber = nullptr;
    QLabel *m_pageCount = nullptr;
    QLabel *m_pageStatus = nullptr;
    QLabel *m_zoomLevel = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_newDraw = nullptr;
    QAction *m_showThumbnails = nullptr;
    QAction *m_showSearch = nullptr;
};

} // namespace cuentas
