#pragma once

#include "viewer/PreviewWindow.h"

namespace cuentas {

// A document's preview that knows worksheets, the ground of the sheets' preview and the key's:
// the status bar names whose sheet a page is, for a class, and can show the sheets' series.
class WorksheetWindow : public PreviewWindow {
    Q_OBJECT

public:
    explicit WorksheetWindow(Document document, QWidget *parent = nullptr);

protected:
    WorksheetWindow(Document document, QList<Command> commands, QWidget *parent);

    // "Serie N" in the status bar, for the sheets' series; nothing for pages without one. For
    // a class, its series and its size.
    void showSeries(const Document &sheets);
    // The sheets whose pupils the status bar names, page for page: the document's own; a key's
    // are the sheets it works out.
    virtual const Document &pupilPages() const { return document(); }
    void pageShown(int page) override;

private:
    void addNotes();

    QLabel *m_pupil = nullptr; // whose sheet is shown, for a class
    QLabel *m_series = nullptr;
};

} // namespace cuentas
