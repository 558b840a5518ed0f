#pragma once

#include "core/Draws.h"
#include "core/WorksheetKinds.h"
#include "core/WorksheetRequest.h"
#include "preview/PreviewMode.h"
#include "ui/DesignedOptions.h"
#include "ui/PageOptions.h"
#include "ui/PrintMenuCommands.h"

#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace cuentas {

// Runs a request through its preview: generates the pages, shows the preview (modal, or
// modeless with a nested loop) and returns once the preview window is closed. Throws on any
// failure. The program sets the real preview; tests set a fake.
using PreviewRunner = std::function<void(const WorksheetRequest &request, PreviewMode mode)>;
// Where the designed sheets' last choice is read, when it gives divisions.
using DesignedChoiceSource = std::function<std::optional<DivisionChoices>()>;
// Opens the practice window, offering the designed sheets' last choice beside the kinds, read
// from the source each time a round starts. The program sets the real window; tests set a fake.
using PracticeRunner = std::function<void(const DesignedChoiceSource &designed)>;
// Hands the information page to the desktop to open; false when nothing could open it.
using PageOpener = std::function<bool(const QString &fileName)>;

inline constexpr QStringView nombre_autor = u"Velarmo";
inline constexpr QStringView kInformationPage = u"cuentas.htm";

// The command holder, never shown. Its menu items carry the eight worksheet commands (submenu
// "&Impresión"), one for each kind of the table and named as the kind says, then the designed
// sheets' command, and the author and version messages (submenu "&Ayuda"); the print menu
// window presses them with QAction::trigger(). A worksheet command, from click to preview:
//   PageOptions::ask(the kind's example), modal -> no answer: stop
//   -> a WorksheetRequest of the kind, the answer and a new series from the commands' own stream
//   -> the preview runner, guarded: any error is the one printer message.
// The designed sheets' command asks DesignedOptions instead, and its request carries the
// teacher's choice. "Practicar en pantalla…" (Ctrl+P) opens the practice window.
// Its only state is that stream; the dialog remembers its own.
class TForm_menu : public QWidget {
    Q_OBJECT
public:
    explicit TForm_menu(QWidget *parent = nullptr);

    void setPreviewRunner(PreviewRunner runner) { m_previewRunner = std::move(runner); }
    void setPageOpener(PageOpener opener) { m_pageOpener = std::move(opener); }
    void setPracticeRunner(PracticeRunner runner) { m_practiceRunner = std::move(runner); }
    // The dialog the commands ask; not owned.
    void setPageOptions(PageOptions *options) { m_pageOptions = options; }
    // The dialog the designed sheets' command asks; not owned.
    void setDesignedOptions(DesignedOptions *options) { m_designedOptions = options; }

    // What the print menu window presses.
    PrintMenuCommands commands();
    // The stream the commands draw their series from; showing the print menu seeds it from the
    // calendar time.
    Draws &series() { return m_series; }

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Impresin1 = nullptr;
    QMenu *Ayuda1 = nullptr;
    QAction *m_dividir_a_medida = nullptr;
    QAction *m_practicar = nullptr;
    QAction *Autor1 = nullptr;
    QAction *Versin1 = nullptr;

    // A worksheet command, the handler of each of the kinds' items (m_dividir1cifraClick, ...).
    void runWorksheet(const WorksheetKind &kind);
    // The designed sheets' command, m_dividir_a_medidaClick.
    void runDesigned();
    // Practising on screen, m_practicarClick.
    void runPractice();
    void Autor1Click();
    void Versin1Click();

    // The texts of the two messages.
    static QString authorText();
    static QString versionText();
    static QString missingPageText();
    // The page is there but the desktop has no program to open it with.
    static QString unopenedPageText(const QString &path);

private:
    void preview(const WorksheetRequest &request, PreviewMode mode);

    std::vector<QAction *> m_worksheets; // in the order of the kinds
    Draws m_series;
    PreviewRunner m_previewRunner;
    PageOpener m_pageOpener;
    PracticeRunner m_practiceRunner;
    PageOptions *m_pageOptions = nullptr;
    DesignedOptions *m_designedOptions = nullptr;
};

} // namespace cuentas
