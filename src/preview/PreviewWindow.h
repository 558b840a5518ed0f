#pragma once

#include "ClassList.h"
#include "Document.h"
#include "DocumentPrinter.h"
#include "SheetForm.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QDockWidget;
class QLabel;
class QListView;
class QMenu;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace cuentas {

class AnswerKeyWindow;
class PageView;
class SearchPanel;
class ThumbnailModel;
struct SearchHit;

// The preview of a document: its pages with navigation, zoom, thumbnails and search, and the
// commands to print, set up the printer, save (PDF, RTF, page file), load a page file and draw
// new problems ("Nuevas cuentas"), and to open the solucionario of the sheets shown in a preview of
// its own, which "Nuevas cuentas" and "Abrir" renew; and "Para la clase…", which asks for a
// class's list and shows each pupil's own sheets, with the name, one pupil after another: print,
// save, the solucionario and "Nuevas cuentas" then act on the whole class. What is printed and
// saved is always the document shown; only "Nuevas cuentas" draws again, with the sheet's own
// settings. The window owns the sheet that made its document and deletes itself when closed. It
// keeps nothing on disk: every preview opens the same way, with both panels and the whole page.
class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    // What the window shows: sheets, or the answer key of sheets (which has neither "Abrir",
    // "Nuevas cuentas" nor "Solucionario").
    enum class Role { Sheets, AnswerKey };

    // sheet may be null (a document that was not generated here); "Nuevas cuentas" is then off.
    PreviewWindow(std::unique_ptr<SheetForm> sheet, Document document, QWidget *parent = nullptr,
                  Role role = Role::Sheets);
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
    // Replaces the document with a new draw of the same sheet, of the whole class when one is
    // shown; throws what the sheet throws.
    void drawAgain();
    // Shows the sheets made for each pupil of the class, from the series shown; nothing
    // changes without a sheet to draw them. Throws what the sheet throws.
    void showClass(std::vector<Pupil> pupils);

    // The user's commands, as the tool bar runs them; errors end in a message box.
    void print();
    void printSetup();
    void save();
    void load();
    void newDraw();
    void showAnswerKey();
    // "Para la clase…": asks for the class's list, then shows the class.
    void forClass();
    // The solucionario's window while it is open; null otherwise.
    AnswerKeyWindow *answerKeyWindow() const;

    PageView *pageView() const { return m_view; }
    ThumbnailModel *thumbnailModel() const { return m_thumbnails; }
    SearchPanel *searchPanel() const { return m_search; }

    QMenu *createPopupMenu() override;

protected:
    void showEvent(QShowEvent *event) override;
    QToolBar *toolBar() const { return m_tools; }
    // Another document in place of this one, shown at the page given where it has it.
    void replaceDocument(Document document, int page);
    // "Serie N" in the status bar, for the sheets' series; nothing for pages without one.
    void showSeries(const Document &sheets);
    // The sheets whose pupils the status bar names, page for page: the document's own; a key's
    // are the sheets it works out.
    virtual const Document &pupilPages() const { return m_document; }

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
    void renewAnswerKey();
    void showPupil();

    std::unique_ptr<SheetForm> m_sheet;
    std::vector<Pupil> m_pupils; // the class shown; none for sheets of no class
    Document m_document;
    Role m_role;
    QPointer<PreviewWindow> m_keyWindow; // an AnswerKeyWindow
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
    QLabel *m_series = nullptr;
    QLabel *m_pupil = nullptr; // whose sheet is shown, for a class
    QToolBar *m_tools = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_newDraw = nullptr;
    QAction *m_answerKey = nullptr;
    QAction *m_forClass = nullptr;
    QAction *m_showThumbnails = nullptr;
    QAction *m_showSearch = nullptr;
};

} // namespace cuentas
