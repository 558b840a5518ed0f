#include "sheets/SheetTitle.h"

#include "report/Fonts.h"
#include "report/Length.h"
#include "sheets/SheetLayout.h"

#include <QFontMetricsF>

namespace cuentas {

namespace {

// At 2048 pixels an em is the font's own design grid, so nothing is rounded away.
constexpr int kPixels = 2048;
// What a screen may round a line wider, in ems, as the key allows for it.
constexpr double kRounding = 0.2;

double ems(const QString &text) {
    static const QFontMetricsF metrics = [] {
        QFont font = Fonts::font(FontSpec{QStringLiteral("Arial"), SheetTitle::kPointSize, true});
        font.setPixelSize(kPixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        return QFontMetricsF(font);
    }();
    return metrics.horizontalAdvance(text) / kPixels;
}

} // namespace

double SheetTitle::width(const QString &title, double pointSize) {
    return (ems(title) + kRounding) * Length::pt(pointSize).toTenths();
}

double SheetTitle::pointSize(const QString &title) {
    const double room = titleBox().width();
    double size = kPointSize;
    while (size > kMinPointSize && width(title, size) > room)
        size -= 0.5;
    return size;
}

} // namespace cuentas
