#pragma once

#include <QString>

namespace cuentas {

// The pupil's line of a class's sheet: the pupil's name after "Nombre:", on the line where the
// pupil would write it.
//
// The line must not get longer than the empty one (pupilLine()), which already fills most of
// its box and must keep to one line wherever the sheet is drawn or read, so the name takes the
// place of dots. Worked example, Arial 10 pt, in ems: the empty line is 46.9, of which
// "Nombre:" 3.83 and its 74 dots 20.56; "Nombre: María José Núñez " is 12.50, so 3.83 + 20.56
// - 12.50 = 11.89 ems hold 42 dots of 0.278, and " Nivel:" starts where it did, within one
// dot (0.98 mm). A name
// longer than the dots takes those of Nivel and Fecha too, down to a few each; one longer still
// sets the whole line smaller, half a point at a time.
//
// A level ("4º B") or a date filled in takes the place of its dots; the name's dots (or the
// empty name's) then fill the line to the end of the empty one, so that it keeps its length, and
// what does not fit sets the line smaller as a long name does. Both blank: the line as above.
class PupilLine {
public:
    static constexpr double kPointSize = 10;
    static constexpr double kMinPointSize = 6;

    QString caption;
    double pointSize = kPointSize;

    // An empty name, level and date give the empty line. Needs a QGuiApplication, as the fonts
    // do.
    static PupilLine of(const QString &name, const QString &nivel = {}, const QString &fecha = {});
    // The width of a caption of the line, in ems of its font.
    static double ems(const QString &caption);
};

} // namespace cuentas
