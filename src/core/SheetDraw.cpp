/*
 * Draws a request's problems by running the row cycle to its end and taking what it gathered. One
 * object holds the settings, the random stream and the cycle from run to run, so a run without a
 * series goes on where the last one stopped, while a class's runs are each seeded anew.
 */
#include "core/SheetDraw.h"

#include "core/PupilSeries.h"

#include <stdexcept>

namespace cuentas {

SheetDraw::SheetDraw(const SheetSettings &settings)
    : m_settings(settings)
    , m_designed(settings.request.choices ? std::optional<DesignedDraw>(*settings.request.choices)
                                          : std::nullopt)
    , m_cycle(settings.sheet)
    , m_row(sheetConstants(settings.sheet).columns) {
    if (m_designed) {
        if (!m_designed->possible())
            throw std::invalid_argument(m_designed->reason());
        m_cycle.setDesigned(&*m_designed);
    }
}

std::vector<SheetProblems> SheetDraw::draw(std::optional<std::uint32_t> semilla) {
    if (semilla)
        m_draws.sembrar_aleatorio(*semilla);
    m_cycle.startRun();
    const PageRequest &page = m_settings.request.page;
    // The calls do the work, so the body is empty; m_row is not read here, since the problems come
    // from the cycle.
    while (m_cycle.needData(m_row, m_settings.parametros, page, m_draws)) {
    }
    return m_cycle.problemas();
}

Series drawSheets(const WorksheetRequest &request, const std::vector<Pupil> &pupils) {
    SheetDraw sheets(sheetSettings(request));
    Series series{request, {}};
    if (pupils.empty()) {
        series.sheets = sheets.draw(request.semilla);
        return series;
    }
    const std::uint32_t serie = request.semilla ? *request.semilla : sheets.nueva_serie();
    // Kept even when just taken from the stream, so that the class can be drawn again alike.
    series.request.semilla = serie;
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const std::uint32_t semilla = pupilSeries(serie, static_cast<int>(place));
        for (SheetProblems &sheet : sheets.draw(semilla)) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back({pupils[place].name, semilla, static_cast<int>(place)});
        }
    }
    return series;
}

} // namespace cuentas
