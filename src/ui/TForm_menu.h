#pragma once

#include "PageOptions.h"
#include "SheetSettings.h"
#include "WorksheetKinds.h"

#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;

namespace cuentas {

// Runs a sheet from its settings through its preview: generates the pages, shows the preview
// (modal, or modeless with a nested loop) and returns once the preview window is closed. Throws
// on any failure. The program sets the real preview; tests set a fake.
using PreviewRunner = std::function<void(const SheetSettings &settings, PreviewMode mode)>;
// Hands the information page to the desktop to open; false when nothing could open it.
using PageOpener = std::function<bool(const QString &fileName)>;

inline constexpr QStringView nombre_autor = u"Velarmo";
inline constexpr QStringView kInformationPage = u"cuentas.htm";

// The command holder, never shown. Its menu items carry the eight worksheet commands (submenu
// "&Impresión") and the author and version messages (submenu "&Ayuda"); the print menu window
// presses them with QAction::trigger(). A worksheet command, from click to preview:
//   n_paginas = 0 -> PageOptions::ask(the kind's example), modal -> no answer: stop
//   -> the kind's bounds into the parameter block -> the preview with the answer's solutions
//      choice, guarded: any error is the one printer message.
// The commands keep no state; the parameter block and the dialog hold it all.
class TForm_menu : public QWidget {
    Q_OBJECT
public:
    explicit TForm_menu(QWidget *parent = nullptr);

    void setPreviewRunner(PreviewRunner runner) { m_previewRunner = std::move(runner); }
    void setPageOpener(PageOpener opener) { m_pageOpener = std::move(opener); }
    // The dialog the commands ask; not owned.
    void setPageOptions(PageOptions *options) { m_pageOptions = options; }

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Impresin1 = nullptr;
    QAction *m_dividir_inicio = nullptr;
    QAction *m_dividir1cifra = nullptr;
    QAction *m_dividir1cifra_dif = nullptr;
    QAction *N7 = nullptr;
    QAction *m_dividir_2cifras = nullptr;
    QAction *Divisionespor2cifrasdifcil1 = nullptr;
    QAction *m_dividir_3cifras = nullptr;
    QAction *m_dividir_mas3cifras = nullptr;
    QMenu *Ayuda1 = nullptr;
    QAction *Autor1 = nullptr;
    QAction *Versin1 = nullptr;

    void m_dividir_inicioClick();
    void m_dividir1cifraClick();
    void m_dividir1cifra_difClick();
    void N7Click();
    void m_dividir_2cifrasClick();
    void Divisionespor2cifrasdifcil1Click();
    void m_dividir_3cifrasClick();
    void m_dividir_mas3cifrasClick();
    void Autor1Click();
    void Versin1Click();

    // The kind of worksheet a menu item runs ("m_dividir1cifra"); throws for any other name.
    static const WorksheetKind &kindOf(std::string_view item);

    // The texts of the two messages.
    static QString authorText();
    static QString versionText();
    static QString missingPageText();
    // The page is there but the desktop has no program to open it with.
    static QString unopenedPageText(const QString &path);

private:
    void runWorksheet(std::string_view item);

    PreviewRunner m_previewRunner;
    PageOpener m_pageOpener;
    PageOptions *m_pageOptions = nullptr;
};

} // namespace cuentas
