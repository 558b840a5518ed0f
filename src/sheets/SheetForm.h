#pragma once

#include "core/DesignedDraw.h"
#include "core/Draws.h"
#include "core/RowControls.h"
#include "core/RowCycle.h"
#include "core/SheetSettings.h"
#include "report/Document.h"
#include "report/Report.h"
#include "report/ReportLabel.h"
#include "report/ReportMemo.h"
#include "report/ReportShape.h"
#include "sheets/SheetDescription.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace cuentas {

// One sheet report, any of the six: the report with its A4 page setup, the page header band
// with the pupil's line and the author label, the detail band's controls and solutions memo, and
// the two handlers that drive the row cycle from the report's events and copy each row onto the
// band. What differs between the sheets comes from their row of the table (SheetDescription);
// the detail band's controls keep their designer names (QRLabel_c1_dividendo, QRShape4). The
// sheet owns its random stream: no other sheet or window draws from it. A designed sheet draws
// its problems from the teacher's choice on the sheet its settings name, and shows the choice
// in words as its title.
//
// The flow of one generation:
//   generate(semilla) -> the stream seeded -> RowCycle::startRun() -> QuickReport1.generate()
//     -> QuickReport1NeedData: RowCycle::needData fills a RowControls -> captions, pens, memo
//     -> QuickReport1StartPage: RowCycle::startPage, then "velarmo"
class SheetForm {
public:
    // A fresh form for settings.sheet, working from its own copy of the settings.
    explicit SheetForm(const SheetSettings &settings);
    ~SheetForm();
    SheetForm(const SheetForm &) = delete;
    SheetForm &operator=(const SheetForm &) = delete;

    const SheetSettings &settings() const { return m_settings; }
    // One run: a clean row cycle, then the engine's loop; returns the pages and the problems
    // drawn. With a seed the sheet's stream starts from it, so the same seed gives the same
    // sheets; without one the draw goes on from where the stream stands.
    Document generate(std::optional<std::uint32_t> semilla = std::nullopt);
    // A series for a new draw, taken from the sheet's stream where its last run left it: after
    // the same series it is always the same one.
    std::uint32_t nueva_serie() { return m_draws.nueva_serie(); }
    const RowCycle &rowCycle() const { return m_cycle; }
    // The name on the pupil's line of the sheets generate() makes from now on; an empty name
    // gives the line to write one on.
    void setPupil(const QString &name);
    // The key page of the first sheet generate() makes from now on, when the key holds more
    // than these sheets (a class's); none: each sheet's own number.
    void setFirstKeyPage(std::optional<int> page) { m_firstKeyPage = page; }
    // The pages of the key each sheet takes (designedKeyPages): where more than one, even a
    // sheet of no class names the first of its own.
    int keyPages() const { return m_keyPages; }
    // From now on generate() shows these problems again, one entry a sheet, instead of drawing;
    // they must outlive the form. nullptr draws again.
    void setStored(const std::vector<SheetProblems> *stored) { m_cycle.setStored(stored); }

    // The report's events.
    void QuickReport1NeedData(bool &MoreData);
    void QuickReport1StartPage();

    Report QuickReport1;
    ReportBand &QRBand1;
    ReportBand &QRBand2;
    ReportLabel *QRLabel1 = nullptr;
    ReportLabel *QRLabel_autor = nullptr;
    ReportMemo *QRMemo_soluciones = nullptr;
    // A designed sheet's title, the choice in words, left of the author; none on the others.
    ReportLabel *QRLabel_titulo = nullptr;

private:
    struct Column {
        ReportLabel *dividendo = nullptr;
        ReportShape *vertical = nullptr;
        ReportShape *horizontal = nullptr;
        ReportLabel *divisor = nullptr;
    };

    void addHeaderControls(const SheetDescription &description);
    void addDetailControls(const DetailLayout &layout);
    void addTitle(const QString &title);
    void showRow();
    void showPupilLine();

    SheetSettings m_settings;
    std::optional<DesignedDraw> m_designed;
    Draws m_draws;
    RowCycle m_cycle;
    RowControls m_row;
    std::vector<Column> m_columns;
    std::optional<int> m_firstKeyPage;
    int m_keyPages = 1;
    QString m_pupil, m_nivel, m_fecha;
};

// A fresh form on the heap, for whoever keeps one (SheetJob makes the program's sheets).
std::unique_ptr<SheetForm> createSheetForm(const SheetSettings &settings);

} // namespace cuentas
