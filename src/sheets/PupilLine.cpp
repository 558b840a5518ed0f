#include "sheets/PupilLine.h"

#include "report/Fonts.h"
#include "report/PerThread.h"
#include "sheets/SheetLayout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace cuentas {

namespace {

// At 2048 pixels an em is the font's own design grid, so nothing is rounded away.
constexpr int kPixels = 2048;
constexpr int kNameDots = 74, kNivelDots = 21, kFechaDots = 38;
constexpr int kFewDots = 3, kFewNivelDots = 8, kFewFechaDots = 10;

QString dots(int count) {
    return QString(count, QLatin1Char('.'));
}

QString rest(int nivel, int fecha) {
    return QStringLiteral(" Nivel:") + dots(nivel) + QStringLiteral(" Fecha:") + dots(fecha);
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

PupilLine PupilLine::of(const QString &name) {
    if (name.isEmpty())
        return PupilLine{pupilLine(), kPointSize};
    const double full = ems(pupilLine());
    const QString start = QStringLiteral("Nombre: ") + name + QLatin1Char(' ');
    const double named = ems(start);
    const double dot = ems(dots(1));
    for (double size = kPointSize; size >= kMinPointSize; size -= 0.5) {
        // The line may be as many ems of this size as the empty one is of 10 pt.
        const double room = full * kPointSize / size - named;
        for (const auto &[nivel, fecha] :
             {std::pair{kNivelDots, kFechaDots}, std::pair{kFewNivelDots, kFewFechaDots}}) {
            const int fit = static_cast<int>(std::floor((room - ems(rest(nivel, fecha))) / dot));
            if (fit >= kFewDots)
                return PupilLine{start + dots(std::min(fit, kNameDots)) + rest(nivel, fecha), size};
        }
    }
    return PupilLine{start + dots(kFewDots) + rest(kFewNivelDots, kFewFechaDots), kMinPointSize};
}

} // namespace cuentas
