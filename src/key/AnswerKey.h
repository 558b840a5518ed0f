#pragma once

#include "core/Problems.h"
#include "core/WorkingRoom.h"
#include "key/KeyPages.h"
#include "key/KeySettings.h"
#include "report/Document.h"

#include <QString>

#include <optional>
#include <vector>

namespace cuentas {

// The solucionario: for each sheet a page that shows every problem of the sheet worked out, in
// the place the problem has on the sheet, under a heading "Solucionario · hoja k de N" with the
// series, the kind's caption and the style. A class's key holds each pupil's pages in the list's
// order, headed with the pupil's name, "hoja k de N" of the pupil's sheets and the pupil's
// series, and the class's series beside the caption. The pages are a Document like the sheets', so
// they preview, print and save through the same doors.
//
// All problems of a key share one size, the largest that lets every one of them fit its cell,
// between kMinPoints and kMaxPoints; the largest problems of every kind fit at kMinPoints, some
// with the prueba beside the working instead of under it. A designed choice of decimals has its
// prueba whole under the working, and a sheet of long workings takes more than one key page,
// its rows shared among them (designedKeyPages), the heading of the others "(continuación)". A
// problem beyond the sheet's rows or columns has no place and is left out.
class AnswerKey {
public:
    static constexpr double kMinPoints = WorkingRoom::kMinPoints;
    static constexpr double kMaxPoints = 14;

    // pupils: a class's, one a sheet, or none.
    static Document build(const std::vector<SheetProblems> &sheets, const KeySettings &settings,
                          const std::vector<SheetPupil> &pupils = {});
    // The key of worksheet pages, from the series they keep. Nothing, with a Spanish message,
    // for pages that keep none (a file of an earlier version, or a key itself) or whose kind
    // this program does not know; nothing either, and the message says why, unless every stored
    // problem is the one its page shows in that place and within its kind's bounds (KeyCheck).
    // They must also be, item by item, the pages this program draws again from what they keep
    // of their draw (RedrawnSheets), with the problems, pupils and series they keep.
    static std::optional<Document> of(const Document &sheets, DivisionStyle style, QString *error);
    // The same key, with the same refusals, its pages made as they are asked for.
    static std::optional<KeyPages> pagesOf(const Document &sheets, DivisionStyle style,
                                           QString *error, KeyLayouts layouts = KeyLayouts::Remade);
    // Every page of the key, made now.
    static Document collect(const KeyPages &pages);
    // What of() checks, and the settings it builds the key with when the check holds.
    static std::optional<KeySettings> settingsOf(const Document &sheets, DivisionStyle style,
                                                 QString *error);
    // Whether of() would make the key, without making it.
    static bool possible(const Document &sheets, QString *error);
    // The key of one pupil's sheets taken from a class's that possible() accepted
    // (ClassSheets::byPupil): their place in the class, which they do not keep, is not drawn
    // again.
    static std::optional<Document> ofPupil(const Document &pupilSheets, DivisionStyle style,
                                           QString *error);
    // The same, its pages made as they are asked for.
    static std::optional<KeyPages> pagesOfPupil(const Document &pupilSheets, DivisionStyle style,
                                                QString *error);
    // The size the figures of the key of these sheets are set in.
    static double pointSize(const std::vector<SheetProblems> &sheets, const KeySettings &settings);
    // "con resta", "sin resta".
    static QString styleName(DivisionStyle style);

private:
    static std::optional<KeySettings> checked(const Document &sheets, DivisionStyle style,
                                              bool redraw, QString *error);
};

} // namespace cuentas
