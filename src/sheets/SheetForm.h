#pragma once

#include "core/RowControls.h"
#include "core/RowCycle.h"
#include "core/SheetDraw.h"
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

// Whose sheets a run lays out, and where the key works them: inputs of the layout alone.
struct SheetRun {
    QString pupil; // on the pupil's line; empty: the line to write one on
    // The key page of the first sheet, when the key holds more than these sheets (a class's);
    // none: each sheet's own.
    std::optional<int> firstKeyPage;
};

// One sheet report, any of the six: the report with its A4 page setup, the page header band
// with the pupil's line and the author label, the detail band's controls and solutions memo, and
// the two handlers that drive the row cycle from the report's events and copy each row onto the
// band. What differs between the sheets comes from their row of the table (SheetDescription);
// the detail band's controls keep their designer names (QRLabel_c1_dividendo, QRShape4). It lays
// out problems drawn before (SheetDraw), row by row as the row cycle gives them; the level and
// the date of the pupil's line come from the request. A designed sheet shows the teacher's
// choice in words as its title.
//
// The flow of one run:
//   layOut(problems) -> RowCycle::startRun() -> QuickReport1.generate()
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
    // One run's pages of these problems, one entry a sheet, and the series they keep: semilla is
    // the one they were drawn from, named at each sheet's foot.
    Document layOut(const std::vector<SheetProblems> &problems,
                    std::optional<std::uint32_t> semilla, const SheetRun &run = {});
    // The sheets the form's own stream draws (SheetDraw::draw), laid out.
    Document generate(std::optional<std::uint32_t> semilla = std::nullopt);
    // A series for a new draw, taken from the form's stream where its last run left it.
    std::uint32_t nueva_serie() { return m_draw.nueva_serie(); }
    const RowCycle &rowCycle() const { return m_cycle; }
    // The pages of the key each sheet takes (designedKeyPages): where more than one, even a
    // sheet of no class names the first of its own.
    int keyPages() const { return m_keyPages; }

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
    void showPupilLine(const QString &pupil);

    SheetSettings m_settings;
    SheetDraw m_draw;
    Draws m_unused; // the cycle draws nothing: its rows are the ones laid out
    RowCycle m_cycle;
    RowControls m_row;
    std::vector<Column> m_columns;
    int m_keyPages = 1;
};

// A fresh form on the heap, for whoever keeps one (SheetJob makes the program's sheets).
std::unique_ptr<SheetForm> createSheetForm(const SheetSettings &settings);

} // namespace cuentas
