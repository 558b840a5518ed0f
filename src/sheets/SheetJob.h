#pragma once

#include "core/ClassList.h"
#include "core/SheetDraw.h"
#include "core/SheetSettings.h"
#include "core/WorksheetRequest.h"
#include "report/Document.h"
#include "sheets/SheetForm.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cuentas {

// The one job that makes sheets: a request's problems drawn (SheetDraw), then laid out (a
// SheetForm of its settings), for one run or, with a class's list, for each pupil of the class,
// from a typed series or a new one. The command line and the sheets' preview make every sheet
// they write or show here; the job shows, saves and prints nothing.
//
//   request -> sheetSettings() -> SheetJob -> generate(serie)
//     no class: SheetDraw::draw(serie) -> SheetForm::layOut
//     a class:  every pupil's problems drawn from pupilSeries(serie, place), in the list's
//               order; then each pupil's laid out with the name on the pupil's line and the
//               first page of the pupil's in the class's key; the document keeps the class's
//               series and each sheet's pupil
//
// The job owns the random stream: a new series (nueva_serie) is drawn from where the last run
// left the stream, so after the same series it is always the same one.
class SheetJob {
public:
    // Throws std::invalid_argument as sheetSettings() does.
    explicit SheetJob(const WorksheetRequest &request, std::vector<Pupil> pupils = {});
    explicit SheetJob(const SheetSettings &settings, std::vector<Pupil> pupils = {});
    ~SheetJob();
    SheetJob(const SheetJob &) = delete;
    SheetJob &operator=(const SheetJob &) = delete;

    const SheetSettings &settings() const;
    // The class the job makes; none for sheets of no class.
    const std::vector<Pupil> &pupils() const { return m_pupils; }

    // The sheets of the series, the whole class's when there is one. Without a series one run
    // goes on from where the stream stands, and a class takes a new series.
    Document generate(std::optional<std::uint32_t> serie);
    // The class of these pupils from the series, or a new one; the job makes this class from
    // then on (none: sheets of no class). If the sheets cannot be made, the job keeps the class
    // it had.
    Document generateClass(std::vector<Pupil> pupils, std::optional<std::uint32_t> serie);
    // One pupil's own sheets of the class of this series, as the pupil's own files keep them:
    // the series of that place in the class, and a foot naming the pages of the pupil's own key.
    Document generatePupil(const Pupil &pupil, std::uint32_t serie, int place);
    // A series for a new draw, taken from the sheet's stream where its last run left it.
    std::uint32_t nueva_serie();
    // The pages of a series drawn before, its problems laid out again as it keeps them: a
    // class's pupils each with their name and the first of their pages in the class's key.
    Document layOut(const Series &series);

private:
    // One pupil's sheets as drawn, before they are laid out.
    struct PupilSheets {
        SheetPupil pupil;
        std::vector<SheetProblems> problems;
        SheetRun run;
    };

    Document run(const std::vector<Pupil> &pupils, std::optional<std::uint32_t> serie);
    // firstPlace: the place in the class of the first of these pupils.
    Document classSheets(const std::vector<Pupil> &pupils, std::uint32_t serie, int firstPlace = 0);
    // The class's document of each pupil's sheets, in the list's order.
    Document classOf(std::vector<PupilSheets> pupils, std::optional<std::uint32_t> serie);
    // Each pupil's own pages, on several threads for a large class.
    std::vector<Document> layOut(const std::vector<PupilSheets> &pupils);

    SheetDraw m_draw;
    std::unique_ptr<SheetForm> m_form;
    std::vector<Pupil> m_pupils;
};

} // namespace cuentas
