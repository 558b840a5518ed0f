#pragma once

#include "core/ClassList.h"
#include "core/SheetSettings.h"
#include "core/WorksheetRequest.h"
#include "report/Document.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cuentas {

class SheetForm;

// The one job that makes sheets: a request's sheet (a SheetForm of its settings), for one run
// or, with a class's list, for each pupil of the class, from a typed series or a new one. The
// command line and the sheets' preview make every sheet they write or show here; the job
// shows, saves and prints nothing.
//
//   request -> sheetSettings() -> SheetJob -> generate(serie)
//     no class: SheetForm::generate(serie)
//     a class:  for each pupil in the list's order, the name on the pupil's line, then
//               SheetForm::generate(pupilSeries(serie, place)); the document keeps the class's
//               series and each sheet's pupil
//
// The job owns the sheet and its random stream: a new series (nueva_serie) is drawn from where
// the last run left the stream, so after the same series it is always the same one; a pupil's
// sheets are those that the pupil's series alone gives, with the name added and a foot that names
// the sheet's page of the class's key.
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
    // then on (none: sheets of no class). If the sheet throws, the job keeps the class it had, and
    // its sheet no name.
    Document generateClass(std::vector<Pupil> pupils, std::optional<std::uint32_t> serie);
    // One pupil's own sheets of the class of this series, as the pupil's own files keep them:
    // the series of that place in the class, and a foot naming the pages of the pupil's own key.
    Document generatePupil(const Pupil &pupil, std::uint32_t serie, int place);
    // A series for a new draw, taken from the sheet's stream where its last run left it.
    std::uint32_t nueva_serie();
    // From now on the runs show these problems again, one entry a sheet of the whole run,
    // instead of drawing (SheetForm::setStored).
    void setStored(const std::vector<SheetProblems> *stored);

private:
    Document run(const std::vector<Pupil> &pupils, std::optional<std::uint32_t> serie);
    // firstPlace: the place in the class of the first of these pupils.
    Document classSheets(const std::vector<Pupil> &pupils, std::uint32_t serie, int firstPlace = 0);
    // Each pupil's own sheets, made on several threads; nothing when the class is made one pupil
    // after another instead.
    std::optional<std::vector<Document>> sideBySide(const std::vector<Pupil> &pupils,
                                                    std::uint32_t serie);

    std::unique_ptr<SheetForm> m_form;
    std::vector<Pupil> m_pupils;
    const std::vector<SheetProblems> *m_stored = nullptr;
};

} // namespace cuentas
