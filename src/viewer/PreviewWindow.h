#pragma once

#include "printing/DocumentPrinter.h"
#include "report/Document.h"

#include "viewer/OutputChoices.h"
#include <optional>

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

#include <functional>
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

class PageView;
class SearchPanel;
class ThumbnailModel;
struct SearchHit;

// The preview of a document: its pages with navigation, zoom, thumbnails and search, and the
// commands to print, set up the printer and save it (PDF, RTF, page file). What is printed and
// saved is always the document shown. It knows no window built on it: one that shows more (the
// sheets' preview, the solucionario's) hands its own commands to the constructor, each in its
// group of the tool bar, adds its notes to the status bar (addStatusNote) and shows its own
// documents through replaceDocument(). The window deletes itself when closed. It keeps nothing
// on disk: every preview opens the same way, with both panels and the whole page.
class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit PreviewWindow(Document document, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    const Document &document() const { return m_document; }
    int currentPage() const;
    void showPage(int index);

    // The format follows the extension, as DocumentFiles tells them apart.
    bool saveTo(const QString &path, QString *error);

    // The user's commands, as the tool bar runs them; errors end in a message box.
    void print();
    void printSetup();
    void save();

    PageView *pageView() const { return m_view; }
    ThumbnailModel *thumbnailModel() const { return m_thumbnails; }
    SearchPanel *searchPanel() const { return m_search; }

    QMenu *createPopupMenu() override;

protected:
    // The tool bar's groups, in their order, a separator after each; Cerrar stands apart at the
    // far end. Keys are commands that have only their keys, not a button.
    enum class ToolGroup { Pages, Zoom, Files, Sheets, Panels, End, Keys };
    // One command: its action is named after it (which is also how tests find it), shows the
    // text under its icon or the icon alone, and runs run when triggered.
    struct Command {
        QString name;
        QString text;
        QString tip; // the first key is added to it
        QString icon;
        QList<QKeySequence> keys;
        ToolGroup group = ToolGroup::Files;
        Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon;
        std::function<void()> run;
        QAction *existing = nullptr; // an action that is there already, a dock's own
    };

    // For a window built on this one: its commands join the table, each at the end of its group.
    PreviewWindow(Document document, QList<Command> commands, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    QToolBar *toolBar() const { return m_tools; }
    // The command of that name; null when the window has none.
    QAction *command(const QString &name) const;
    // A menu on the button of that command, for a window built on this one to offer kinds of
    // it: its first entry, named "<name>All", runs the command under allText; the actions
    // follow. Without actions the button has no menu.
    void setCommandMenu(const QString &name, const QString &allText,
                        const QList<QAction *> &actions);
    // Another document in place of this one, shown at the page given where it has it.
    void replaceDocument(Document document, int page);
    // A page made after the document was shown, in its place: a window that shows its first
    // pages first makes the others later. Painted again where it is in sight.
    void fillPage(int index, Page page);
    // Makes every page still to come: printing, saving and searching wait for them. The
    // document's own pages are all there.
    virtual void completePages() {}
    // A note of a window built on this one, in the status bar before the page's number, in the
    // order the notes are added; hidden until it has something to say.
    QLabel *addStatusNote(const QString &name, const QString &tip);
    // Told each time the page shown or its number changes, once the status bar says so.
    virtual void pageShown(int page);
    // Print and Guardar for a document other than the one shown (a part of it); the file's path
    // once it is written, nothing when it was not.
    void printDocument(const Document &document);
    std::optional<QString> saveDocument(const Document &document, const QString &suggested);
    // The folder the file dialogs open in: the last one a file was saved to or opened from.
    QString folder() const { return m_choices->folder(); }
    void setFolder(const QString &folder) { m_choices->setFolder(folder); }
    // The printer, its setup and the folder last chosen; a window that belongs with another (the
    // key with its sheets) shares the other's, so each starts where the other left off.
    const std::shared_ptr<OutputChoices> &choices() const { return m_choices; }
    void shareChoices(std::shared_ptr<OutputChoices> choices) { m_choices = std::move(choices); }
    // The name Guardar suggests, without folder or extension, and what it is told once saved.
    virtual QString suggestedName() const;
    virtual void savedAs(const QString &path);
    // Where a message box goes: warnings, notes and failures, under the program's title.
    void warn(const QString &message);
    void inform(const QString &message);
    void fail(const QString &message);

private:
    QList<Command> commands();
    QAction *describe(QAction *action, const QString &name, const QString &tip, const QString &icon,
                      const QList<QKeySequence> &keys = {});
    void buildTools(QList<Command> extra);
    void buildPanels();
    void buildStatus();
    void setDocument(Document document);
    void updateNavigation();
    void showHit(const SearchHit &hit);
    void updateZoom();
    void openSearch();
    bool printerReady();

    Document m_document;
    std::shared_ptr<OutputChoices> m_choices;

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
    int m_notes = 0; // the status notes added
    QToolBar *m_tools = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_showThumbnails = nullptr;
    QAction *m_showSearch = nullptr;
};

} // namespace cuentas
