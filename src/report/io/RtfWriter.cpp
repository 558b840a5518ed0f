#include "report/io/RtfWriter.h"

#include "report/Fonts.h"
#include "report/Length.h"
#include "report/io/RtfLines.h"
#include "report/io/WmfRects.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace cuentas {

namespace {

// Code page 1252 at 0x80 to 0x9F; the rest of its upper half is Latin-1. Zero: unassigned.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int cp1252(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == u && u != 0)
            return 0x80 + i;
    }
    return -1;
}

int twips(double tenths) {
    return int(std::lround(Length::tenths(tenths).toTwips()));
}

bool isWhite(const QColor &c) {
    return c.isValid() && c.rgb() == QColor(Qt::white).rgb();
}
bool isVisible(const QColor &c) {
    return c.isValid() && c.alpha() > 0 && !isWhite(c);
}

// The tables of the header, filled while the body is written.
class Tables {
public:
    int font(const QString &family) {
        // Readers know Arial; its tabular variant only turns off the kerning, which RTF text
        // never has unless asked for.
        const QString name =
            family.isEmpty() || Fonts::isTabular(family) ? QStringLiteral("Arial") : family;
        qsizetype i = m_fonts.indexOf(name);
        if (i < 0) {
            m_fonts.append(name);
            i = m_fonts.size() - 1;
        }
        return int(i);
    }
    // Index into the colour table; 0 is the reader's automatic colour.
    int colour(const QColor &c) {
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        qsizetype i = m_colours.indexOf(rgb);
        if (i < 0) {
            m_colours.append(rgb);
            i = m_colours.size() - 1;
        }
        return int(i) + 1;
    }
    QByteArray header() const {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            const QString &name = m_fonts[i];
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + RtfWriter::escape(name);
            // Trazolin is seldom installed; the reader falls back to a plain sans face.
            if (name.compare(QLatin1String("Trazolin"), Qt::CaseInsensitive) == 0)
                out += "{\\*\\falt Andika}";
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (const QRgb rgb : m_colours)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                   QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                   ";";
        // Without a style sheet LibreOffice gives every frame a white background, which hides
        // whatever a frame overlaps, such as the line under a divisor.
        out += "}\n{\\stylesheet{\\ql\\f0\\fs24 Normal;}}\n";
        return out;
    }

private:
    QStringList m_fonts{QStringLiteral("Arial")};
    QList<QRgb> m_colours;
};

// "\pard\plain\pvpg\phpg\posx…\posy…\absw…\absh-…": a frame at the item's box, page-relative.
QByteArray frame(const QRectF &rect) {
    return "\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(twips(rect.x())) + "\\posy" +
           QByteArray::number(twips(rect.y())) + "\\absw" +
           QByteArray::number(std::max(1, twips(rect.width()))) + "\\absh-" +
           QByteArray::number(std::max(1, twips(rect.height()))) +
           "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0";
}

// The box a label's frame needs. The program lets a caption run past its box rather than break a
// word, where a reader breaks a word wider than its frame: a nine-figure dividend would lose its
// last figures to a second line. So the frame widens, away from the side the text keeps to, to
// hold the longest word in a face as wide as the readers put in for the ones they lack (0.75 em a
// character; DejaVu Sans Bold's figures take 0.70), and stays on the paper.
QRectF labelFrame(const PageItem &item, const QString &text, const QSizeF &paper) {
    qsizetype longest = 0;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
        longest = std::max(longest, word.size());
    const double needed = longest * 0.75 * Length::pt(item.font.pointSize).toTenths();
    QRectF box = item.rect;
    const double grow = needed - box.width();
    if (grow <= 0)
        return box;
    switch (item.alignment) {
    case HAlign::Left:
        box.setRight(box.right() + grow);
        break;
    case HAlign::Center:
        box.adjust(-grow / 2, 0, grow / 2, 0);
        break;
    case HAlign::Right:
        box.setLeft(box.left() - grow);
        break;
    }
    return box.intersected(QRectF(QPointF(0, box.top()), QSizeF(paper.width(), box.height())));
}

QByteArray textItem(const PageItem &item, const QSizeF &paper, Tables &tables) {
    const QString text =
        item.kind == ItemKind::Memo ? item.lines.join(QLatin1Char('\n')) : item.text();
    const bool background = item.opaque && isVisible(item.background);
    if (text.isEmpty() && !background)
        return {};
    static const char *const align[] = {"\\ql", "\\qc", "\\qr"};
    const QRectF box = item.kind == ItemKind::Text ? labelFrame(item, text, paper) : item.rect;
    QByteArray out = frame(box) + align[int(item.alignment)];
    if (background)
        out += "\\cbpat" + QByteArray::number(tables.colour(item.background)) + "\\shading10000";
    out += "\\sb0\\sa0\\f" + QByteArray::number(tables.font(item.font.family.name())) + "\\fs" +
           QByteArray::number(std::max(1L, std::lround(item.font.pointSize * 2)));
    if (item.font.bold)
        out += "\\b";
    if (item.textColour.isValid())
        out += "\\cf" + QByteArray::number(tables.colour(item.textColour));
    out += ' ' + RtfWriter::escape(text) + "\\par\n";
    return out;
}

// A colour as a shape property wants it: 0xBBGGRR.
QByteArray shapeColour(const QColor &c) {
    return QByteArray::number(c.red() | c.green() << 8 | c.blue() << 16);
}

QByteArray property(const char *name, const QByteArray &value) {
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

// A shape's frame on the page, in twips, behind the text, as the renderer draws shapes before it.
QByteArray shapeInstance(const QRectF &twipsBox, int id) {
    return "\\shpleft" + QByteArray::number(std::lround(twipsBox.left())) + "\\shptop" +
           QByteArray::number(std::lround(twipsBox.top())) + "\\shpright" +
           QByteArray::number(std::lround(twipsBox.right())) + "\\shpbottom" +
           QByteArray::number(std::lround(twipsBox.bottom())) +
           "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz" +
           QByteArray::number(id) + "\\shplid" + QByteArray::number(1025 + id) +
           property("posrelh", "1") + property("posrelv", "1") + property("fBehindDocument", "1");
}

// A rectangle with an outline, as a shape: outline in its pen, inside in its brush, as the
// renderer draws it. A shape is the word processors' own form of a drawn box and keeps its exact
// size; a shaded frame would be a paragraph, laid out as the reader lays out lines.
QByteArray outlinedShape(const PageItem &item, bool filled, int id) {
    const QRectF &r = item.rect;
    const QRectF box(QPointF(twips(r.left()), twips(r.top())),
                     QPointF(twips(r.right()), twips(r.bottom())));
    QByteArray out = "{\\shp{\\*\\shpinst" + shapeInstance(box, id);
    out += property("shapeType", "1") + property("fFilled", filled ? "1" : "0");
    if (filled)
        out += property("fillColor", shapeColour(item.brush));
    // The renderer's outline is one device pixel; 0.25 pt is the thinnest line a word processor
    // offers.
    out += property("fLine", "1") + property("lineColor", shapeColour(item.pen)) +
           property("lineWidth", "3175") + "}}";
    return out;
}

// The page's rectangles: the filled ones, the rules of every sheet and key, as one picture the
// size of the page, and those with an outline as shapes of their own. A reader lays out one
// picture where it would take seconds over a hundred shapes. The brackets of a blank row are
// white in both and leave nothing. They are anchored in a paragraph of their own at the top of
// the page so that they land on it; the paragraph itself is one point high and empty.
QByteArray shapes(const Page &page, const QSizeF &paper, int &id) {
    const int width = twips(paper.width());
    const int height = twips(paper.height());
    WmfRects rules(width, height);
    QByteArray drawn;
    for (const PageItem &item : page.items) {
        if (item.kind != ItemKind::Rect)
            continue;
        const bool filled = isVisible(item.brush);
        const bool outlined = isVisible(item.pen) && item.pen != item.brush;
        if (outlined) {
            drawn += outlinedShape(item, filled, id++) + '\n';
        } else if (filled) {
            const QRectF &r = item.rect;
            rules.add(twips(r.left()), twips(r.top()), twips(r.right()), twips(r.bottom()),
                      item.brush.rgb());
        }
    }
    if (!rules.isEmpty()) {
        const QByteArray size = "\\picw" + QByteArray::number(std::lround(paper.width() * 10)) +
                                "\\pich" + QByteArray::number(std::lround(paper.height() * 10)) +
                                "\\picwgoal" + QByteArray::number(width) + "\\pichgoal" +
                                QByteArray::number(height);
        const QByteArray picture =
            "{\\pict\\wmetafile8" + size + '\n' + rules.bytes().toHex() + '}';
        drawn = "{\\shp{\\*\\shpinst" + shapeInstance(QRectF(0, 0, width, height), id++) +
                property("shapeType", "75") + property("pib", picture) + "}}\n" + drawn;
    }
    if (drawn.isEmpty())
        return {};
    return "\\pard\\plain\\fs2\\sl-20\\slmult0\\sb0\\sa0\n" + drawn + "\\par\n";
}

} // namespace

QByteArray RtfWriter::escape(const QString &text) {
    QByteArray out;
    out.reserve(text.size());
    char16_t previous = 0;
    for (const QChar qc : text) {
        const char16_t u = qc.unicode();
        const bool afterSpace = std::exchange(previous, u) == u' ';
        if (u == u' ' && afterSpace) {
            // LibreOffice sets a run of spaces wider than its spaces; a hard space is one space.
            out += "\\~";
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x20 || u == 0x7F) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else if (const int code = cp1252(u); code >= 0) {
            static const char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[code >> 4];
            out += hex[code & 0xF];
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

QByteArray RtfWriter::toRtf(const Document &document) {
    return toRtf(DocumentPages(document));
}

QByteArray RtfWriter::toRtf(const PageSource &pages) {
    const QSizeF paper = pages.paper();
    Tables tables;
    tables.colour(Qt::black);
    QByteArray body;
    int shapeId = 0;
    const qsizetype count = pages.pageCount();
    for (qsizetype p = 0; p < count; ++p) {
        if (p > 0)
            body += "\\pard\\plain\\page\\par\n";
        const Page page = pages.page(p);
        body += shapes(page, paper, shapeId);
        RtfLines lines;
        for (const PageItem &item : page.items) {
            if (RtfLines::takes(item))
                lines.add(item);
            else if (item.kind != ItemKind::Rect)
                body += textItem(item, paper, tables);
        }
        body += lines.frames(paper.width(), [&](const QColor &c) { return tables.colour(c); });
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    out += tables.header();
    out += "{\\info{\\title " + escape(pages.title()) + "}}\n";
    out += "\\paperw" + QByteArray::number(twips(paper.width())) + "\\paperh" +
           QByteArray::number(twips(paper.height())) +
           "\\margl0\\margr0\\margt0\\margb0\\sectd\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n";
    out += body;
    out += "}\n";
    return out;
}

} // namespace cuentas
