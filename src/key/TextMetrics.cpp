#include "key/TextMetrics.h"

#include "report/Fonts.h"
#include "report/PerThread.h"

#include <QFontMetricsF>
#include <QHash>

#include <array>

namespace cuentas {

namespace {

// At 2048 pixels an em is the font's own design grid, so nothing is rounded away.
constexpr int kPixels = 2048;

// Metrics are kept per face: making them costs more than measuring a line of a key. The widths of
// single characters are kept too, Latin-1 in a table, the rest hashed.
struct Measures {
    QHash<std::pair<FontFamily, bool>, QFontMetricsF> faces;
    std::array<double, 2 * 256> latin{};
    QHash<char32_t, double> widths;
};

const QFontMetricsF &metrics(const FontSpec &font) {
    QHash<std::pair<FontFamily, bool>, QFontMetricsF> &faces = perThread<Measures>().faces;
    const std::pair key(font.family, font.bold);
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

FontFamily TextMetrics::figuresFamily() {
    // Asked for by every line of a key, on several threads: looked up once.
    static const FontFamily family(Fonts::tabularFamily());
    return family;
}

double TextMetrics::advance(const FontSpec &font, const QString &text) {
    if (font.family != figuresFamily())
        return metrics(font).horizontalAdvance(text) / kPixels;
    // Unkerned, a line is as wide as its characters, and shaping every line of a key afresh
    // would take most of the time of making it.
    Measures &measures = perThread<Measures>();
    std::array<double, 2 * 256> &latin = measures.latin;
    QHash<char32_t, double> &widths = measures.widths;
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
