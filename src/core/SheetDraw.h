#pragma once

#include "core/ClassList.h"
#include "core/DesignedDraw.h"
#include "core/Draws.h"
#include "core/RowControls.h"
#include "core/RowCycle.h"
#include "core/Series.h"
#include "core/SheetSettings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace cuentas {

// The problems of a request's sheets, drawn without any page: the row cycle asked for every row
// as a sheet's layout asks for them, with the cycle's own page budget, so that a layout given
// these problems shows what it would have drawn itself. It owns the sheets' random stream, as a
// sheet does: a new series is taken from where the last run left it.
class SheetDraw {
public:
    // Throws std::invalid_argument for a designed choice that gives no division.
    explicit SheetDraw(const SheetSettings &settings);

    const SheetSettings &settings() const { return m_settings; }
    // A designed sheet's draw; none for the fixed kinds.
    const DesignedDraw *designed() const { return m_designed ? &*m_designed : nullptr; }
    // One run's sheets, blank rows included: from the series when there is one, else on from
    // where the stream stands.
    std::vector<SheetProblems> draw(std::optional<std::uint32_t> semilla);
    // A series for a new draw, taken from the stream where its last run left it.
    std::uint32_t nueva_serie() { return m_draws.nueva_serie(); }

private:
    SheetSettings m_settings;
    std::optional<DesignedDraw> m_designed;
    Draws m_draws;
    RowCycle m_cycle;
    RowControls m_row;
};

// Every sheet a request makes from its series: one run, or each pupil of the class in the list's
// order from the pupil's own series (pupilSeries), each sheet with its pupil. Throws as
// sheetSettings() does.
Series drawSheets(const WorksheetRequest &request, const std::vector<Pupil> &pupils = {});

} // namespace cuentas
