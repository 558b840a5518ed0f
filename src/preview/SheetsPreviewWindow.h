#pragma once

#include "core/ClassList.h"
#include "preview/WorksheetWindow.h"
#include "sheets/SheetJob.h"

#include <QPointer>

#include <memory>

namespace cuentas {

class AnswerKeyWindow;
class PracticeWindow;
class SeriesField;

// The preview of worksheets: a document's preview with the sheets' own commands, to load a page
// file ("Abrir"), to draw new problems ("Nuevas cuentas", with the sheet's own settings) and to
// open the solucionario of the sheets shown in a preview of its own, which "Nuevas cuentas" and
// "Abrir" renew; and "Para la clase…", which asks for a class's list and shows each pupil's own
// sheets, with the name, one pupil after another: print, save, the solucionario and "Nuevas
// cuentas" then act on the whole class. It shows the sheets' series, where a series can be typed
// to make that series' sheets again with the sheet's settings. "Practicar estas cuentas" opens the
// practice window on the problems of the sheet shown. The key's window shares its printer, setup
// and folder. The window owns the job that made its document, and asks it for every new draw; it
// makes no sheets itself.
class SheetsPreviewWindow : public WorksheetWindow {
    Q_OBJECT

public:
    // job may be null (a document that was not generated here); "Nuevas cuentas" is then off.
    SheetsPreviewWindow(std::unique_ptr<SheetJob> job, Document document,
                        QWidget *parent = nullptr);
    ~SheetsPreviewWindow() override;

    const SheetJob *job() const { return m_job.get(); }

    // Shows the page file in place of the document; on failure nothing changes.
    bool loadFrom(const QString &path, QString *error);
    // Replaces the document with a new draw of the same sheet, of the whole class when one is
    // shown; throws what the sheet throws.
    void drawAgain();
    // Shows the sheets made for each pupil of the class, from the series shown; nothing
    // changes without a job to draw them. Throws what the sheet throws.
    void showClass(std::vector<Pupil> pupils);
    // The same with the series given: the sheets that series gave with these settings.
    void drawSeries(std::uint32_t serie);

    // The user's commands, as the tool bar runs them; errors end in a message box.
    void load();
    void newDraw();
    void showAnswerKey();
    // "Para la clase…": asks for the class's list, then shows the class.
    void forClass();
    // The solucionario's window while it is open; null otherwise.
    AnswerKeyWindow *answerKeyWindow() const;
    // "Practicar estas cuentas": the practice window on the problems of the sheet shown, in
    // their order.
    void practise();
    PracticeWindow *practiceWindow() const;

protected:
    // The sheets' name once saved or opened, "cuentas" before.
    QString suggestedName() const override;
    void savedAs(const QString &path) override;

private:
    static QList<Command> sheetCommands(SheetsPreviewWindow *window);
    void showSheets(Document document);
    // The series of the sheets shown, and the settings a typed one is drawn with.
    void describeSheets();
    void redraw(std::uint32_t serie);
    void renewAnswerKey();

    std::unique_ptr<SheetJob> m_job; // with the class shown, if any
    QPointer<AnswerKeyWindow> m_keyWindow;
    QPointer<PracticeWindow> m_practiceWindow;
    SeriesField *m_seriesField = nullptr;
};

} // namespace cuentas
