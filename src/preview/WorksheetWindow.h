#pragma once

#include "viewer/PreviewWindow.h"

#include <functional>
#include <optional>

namespace cuentas {

// A document's preview that knows worksheets, the ground of the sheets' preview and the key's:
// the status bar and the thumbnails name whose sheet a page is, for a class, the status bar can
// show the sheets' series, and the shown pupil's pages alone can be printed or saved.
class WorksheetWindow : public PreviewWindow {
    Q_OBJECT

public:
    explicit WorksheetWindow(Document document, QWidget *parent = nullptr);

    // The shown pupil's pages of the document, with their part of its series; nothing for pages
    // of no class.
    std::optional<Document> shownPupil() const;

protected:
    WorksheetWindow(Document document, QList<Command> commands, QWidget *parent);

    // "Serie N" in the status bar, for the sheets' series; nothing for pages without one. For
    // a class, its series and its size.
    void showSeries(const Document &sheets);
    // The thumbnails name whose sheet each page is, for a class; a key's pages are named after
    // the sheets it works out. Called for each document shown.
    void namePages(const Document &sheets);
    // The sheets whose pupils the status bar names, page for page: the document's own; a key's
    // are the sheets it works out.
    virtual const Document &pupilPages() const { return document(); }
    // How many of the shown pages each of those sheets has: a key may take more than one a sheet.
    virtual int pagesASheet() const { return 1; }
    void pageShown(int page) override;
    // "Corrección", the class's marking sheet: a button in the key's window, only its key in the
    // sheets', whose tool bar has no room left at 1024 pixels.
    static Command markingCommand(ToolGroup group, std::function<void()> run);
    // The marking sheet of these sheets in a preview of its own, or a message why there is none.
    void showMarkingSheet(const Document &sheets);

private:
    static QList<Command> pupilCommands(WorksheetWindow *window);
    // The sheet of pupilPages() a shown page is of; a page before the first stays before it.
    int sheetOfPage(int page) const { return page < 0 ? page : page / pagesASheet(); }
    void addNotes();
    void printPupil();
    void savePupil();
    // Print's and Guardar's menus offer the shown pupil's pages alone, for a class only.
    void showPupilMenus(const SheetPupil *pupil);

    QLabel *m_pupil = nullptr; // whose sheet is shown, for a class
    QLabel *m_series = nullptr;
    bool m_pupilMenus = false;
};

} // namespace cuentas
