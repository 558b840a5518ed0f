#include "sheets/PupilLine.h"

#include "report/Fonts.h"
#include "report/PerThread.h"
#include "sheets/SheetLayout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace cuentas {

namespace {

// At 2048 pixels an em is the font's own design grid, so nothing is rounded away.
constexpr int kPixels = 2048;
constexpr int kNameDots = 74, kNivelDots = 21, kFechaDots = 38;
// The least each blank may shrink to, so that there is still room to write by hand.
constexpr int kFewDots = 3, kFewNivelDots = 8, kFewFechaDots = 10;

QString dots(int count) {
    return QString(count, QLatin1Char('.'));
}

// " Nivel:" and its dots, or " Nivel: 4º B" filled in.
QString field(const QString &label, const QString &text, int dotCount) {
    return text.isEmpty() ? label + dots(dotCount) : label + u' ' + text;
}

} // namespace

namespace {

// The line's face, measured on each thread that makes sheets.
struct LineMetrics {
    QFontMetricsF metrics{[] {
        QFont font = Fonts::font(FontSpec{QStringLiteral("Arial"), PupilLine::kPointSize, false});
        font.setPixelSize(kPixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }()};
};

} // namespace

double PupilLine::ems(const QString &caption) {
    return perThread<LineMetrics>().metrics.horizontalAdvance(caption) / kPixels;
}

PupilLine PupilLine::of(const QString &name, const QString &nivel, const QString &fecha) {
    const bool dotted = nivel.isEmpty() && fecha.isEmpty();
    if (name.isEmpty() && dotted)
        return PupilLine{pupilLine(), kPointSize};
    const double full = ems(pupilLine());
    const QString start =
        name.isEmpty() ? QStringLiteral("Nombre:") : QStringLiteral("Nombre: ") + name + u' ';
    // With Nivel and Fecha dotted a name takes the place of dots; with either filled in the
    // name's dots fill the line to its end.
    const int nameDots = dotted ? kNameDots : std::numeric_limits<int>::max();
    const auto end = [&](int nivelDots, int fechaDots) {
        return field(QStringLiteral(" Nivel:"), nivel, nivelDots) +
               field(QStringLiteral(" Fecha:"), fecha, fechaDots);
    };
    const double named = ems(start);
    const double dot = ems(dots(1));
    for (double size = kPointSize; size >= kMinPointSize; size -= 0.5) {
        // The line may be as many ems of this size as the empty one is of 10 pt.
        const double room = full * kPointSize / size - named;
        for (const auto &[nivelDots, fechaDots] :
             {std::pair{kNivelDots, kFechaDots}, std::pair{kFewNivelDots, kFewFechaDots}}) {
            const QString rest = end(nivelDots, fechaDots);
            const int fit = static_cast<int>(std::floor((room - ems(rest)) / dot));
            if (fit >= kFewDots)
                return PupilLine{start + dots(std::min(fit, nameDots)) + rest, size};
        }
    }
    return PupilLine{start + dots(kFewDots) + end(kFewNivelDots, kFewFechaDots), kMinPointSize};
}

} // namespace cuentas
