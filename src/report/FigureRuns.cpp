#include "report/FigureRuns.h"

#include "report/Fonts.h"
#include "report/Length.h"
#include "report/PerThread.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>

namespace cuentas {

namespace {

// At 2048 pixels an em is the face's own design grid, so nothing is rounded away.
constexpr double kPixels = 2048;

struct Glyph {
    quint32 index = 0;
    double advance = 0; // in ems
};

QRawFont rawFont(bool bold, double pixelSize) {
    QFont font = Fonts::font(FontSpec{Fonts::tabularFamily(), 10, bold});
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(pixelSize);
    return raw;
}

// The faces, kept per weight and size: a document uses a few. Latin-1 and the minus sign's
// glyphs, per weight; an index of 0 with no advance is not looked up yet.
struct Faces {
    QHash<QPair<bool, double>, QRawFont> faces;
    std::array<Glyph, 2 * 257> glyphs{};
};

const QRawFont &face(bool bold, double pixelSize) {
    QHash<QPair<bool, double>, QRawFont> &faces = perThread<Faces>().faces;
    auto known = faces.constFind({bold, pixelSize});
    if (known != faces.cend())
        return *known;
    if (faces.size() > 64)
        faces.clear();
    return *faces.insert({bold, pixelSize}, rawFont(bold, pixelSize));
}

// A plain character: no ligature, mark or other shaping changes how it is drawn. "f" begins the
// face's ligatures.
bool plain(QChar c) {
    const char16_t u = c.unicode();
    return ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF) || u == 0x2212) && u != 'f';
}

// The glyph of a plain character; index 0 where the face has none.
const Glyph &glyphOf(bool bold, QChar c) {
    std::array<Glyph, 2 * 257> &glyphs = perThread<Faces>().glyphs;
    const char16_t u = c.unicode();
    Glyph &glyph = glyphs[(bold ? 257 : 0) + (u == 0x2212 ? 256 : u)];
    if (glyph.index != 0 || glyph.advance < 0)
        return glyph;
    const QRawFont &raw = face(bold, kPixels);
    const QList<quint32> indexes = raw.glyphIndexesForString(QString(c));
    if (indexes.size() == 1 && indexes.front() != 0) {
        glyph.index = indexes.front();
        glyph.advance =
            raw.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics).front().x() / kPixels;
    } else {
        glyph.advance = -1; // none
    }
    return glyph;
}

double ascentOf(bool bold) {
    static const double ascent[] = {face(false, kPixels).ascent() / kPixels,
                                    face(true, kPixels).ascent() / kPixels};
    return ascent[bold ? 1 : 0];
}

} // namespace

bool FigureRuns::add(const PageItem &item) {
    if (item.kind != ItemKind::Text || item.opaque || item.wordWrap || item.lines.size() != 1 ||
        !Fonts::isTabular(item.font.family.name()))
        return false;
    const QString &text = item.lines.front();
    const bool bold = item.font.bold;
    double width = 0;
    for (const QChar c : text) {
        if (!plain(c))
            return false;
        const Glyph &glyph = glyphOf(bold, c);
        if (glyph.index == 0)
            return false;
        width += glyph.advance;
    }

    const double em = Length::pt(item.font.pointSize).toTenths();
    const QRgb colour = item.textColour.rgba();
    auto run = std::ranges::find_if(m_runs, [&](const Run &r) {
        return r.pixelSize == em && r.bold == bold && r.colour == colour;
    });
    if (run == m_runs.end()) {
        run = m_runs.insert(m_runs.end(), Run{em, bold, colour, {}, {}});
        run->glyphs.reserve(2048);
        run->positions.reserve(2048);
    }

    double x = item.rect.left();
    if (item.alignment == HAlign::Right)
        x = item.rect.right() - width * em;
    else if (item.alignment == HAlign::Center)
        x = item.rect.center().x() - width * em / 2;
    const double baseline = item.rect.top() + ascentOf(bold) * em;
    for (const QChar c : text) {
        const Glyph &glyph = glyphOf(bold, c);
        run->glyphs.append(glyph.index);
        run->positions.append(QPointF(x, baseline));
        x += glyph.advance * em;
    }
    return true;
}

void FigureRuns::draw(QPainter &painter) {
    for (const Run &run : m_runs) {
        QGlyphRun glyphs;
        glyphs.setRawFont(face(run.bold, run.pixelSize));
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        painter.setPen(QColor::fromRgba(run.colour));
        painter.drawGlyphRun(QPointF(), glyphs);
    }
    m_runs.clear();
}

} // namespace cuentas
