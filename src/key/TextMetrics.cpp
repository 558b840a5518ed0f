#include "key/TextMetrics.h"

#include "report/Fonts.h"

#include <QFontMetricsF>
#include <QHash>

#include <array>

namespace cuentas {

namespace {

// At 2048 pixels an em is the font's own design grid, so nothing is rounded away.
constexpr int kPixels = 2048;

// Metrics are kept per face: making them costs more than measuring a line of a key. They are
// never freed, so that none outlives the application's fonts at exit.
const QFontMetricsF &metrics(const FontSpec &font) {
    static auto &faces = *new QHash<QString, QFontMetricsF>;
    const QString key = font.family + (font.bold ? QStringLiteral("/b") : QString());
    auto face = faces.find(key);
    if (face == faces.end()) {
        QFont measured = Fonts::font(font);
        measured.setPixelSize(kPixels);
        measured.setHintingPreference(QFont::PreferNoHinting);
        face = faces.insert(key, QFontMetricsF(measured));
    }
    return *face;
}

} // namespace

QString TextMetrics::figuresFamily() {
    return Fonts::tabularFamily();
}

double TextMetrics::advance(const FontSpec &font, const QString &text) {
    if (font.family != figuresFamily())
        return metrics(font).horizontalAdvance(text) / kPixels;
    // Unkerned, a line is as wide as its characters, and shaping every line of a key afresh
    // would take most of the time of making it. Latin-1 is kept in a table, the rest hashed.
    static auto &latin = *new std::array<double, 2 * 256>{};
    static auto &widths = *new QHash<char32_t, double>;
    double width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 256) {
            double &known = latin[(font.bold ? 256 : 0) + u];
            if (known == 0)
                known = metrics(font).horizontalAdvance(c) / kPixels;
            width += known;
            continue;
        }
        const char32_t key = u | (font.bold ? 0x10000u : 0u);
        auto known = widths.constFind(key);
        if (known == widths.cend())
            known = widths.insert(key, metrics(font).horizontalAdvance(c) / kPixels);
        width += *known;
    }
    return width;
}

} // namespace cuentas
