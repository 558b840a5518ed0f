#include "report/io/RtfLines.h"

#include "report/Fonts.h"
#include "report/Length.h"
#include "report/io/RtfWriter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace cuentas {

namespace {

// Liberation Sans, as LibreOffice lays out a line: ascent and descent in ems.
constexpr double kAscent = 1854.0 / 2048.0;
constexpr double kDescent = 434.0 / 2048.0;
// How much lower a frame of one label sets its line than a line of exact height, in twips for a
// size in twips: half a point at 10 pt, 13 twips at 14 pt, as measured in LibreOffice 7.4.
double lower(double size) {
    return 2.5 + 0.0375 * size;
}
// The thinnest room kept as an empty paragraph, in twips: two points, its own face's one and more.
constexpr int kThinnest = 40;

int twips(double tenths) {
    return int(std::lround(Length::tenths(tenths).toTwips()));
}

bool isSans(const QString &family) {
    return family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
           Fonts::isTabular(family);
}

} // namespace

bool RtfLines::takes(const PageItem &item) {
    if (item.kind != ItemKind::Text || item.lines.size() != 1 || item.lines.front().isEmpty() ||
        item.lines.front().contains(QLatin1Char('\n')) || !isSans(item.font.family.name()))
        return false;
    // A white background on white paper paints nothing; any other is the label's own frame's.
    return !item.opaque || !item.background.isValid() || item.background.alpha() == 0 ||
           item.background.rgb() == QColor(Qt::white).rgb();
}

void RtfLines::add(const PageItem &item) {
    m_items.push_back(&item);
}

QByteArray RtfLines::frames(double paperWidth,
                            const std::function<int(const QColor &)> &colour) const {
    // The labels by their boxes' top and size, from the left.
    std::map<std::pair<int, int>, std::vector<Label>> byTop;
    for (const PageItem *item : m_items) {
        const int halfPoints = std::max(1, int(std::lround(item->font.pointSize * 2)));
        Label label;
        label.left = twips(item->rect.left());
        label.right = twips(item->rect.right());
        label.alignment = item->alignment;
        label.anchor = item->alignment == HAlign::Left    ? label.left
                       : item->alignment == HAlign::Right ? label.right
                                                          : twips(item->rect.center().x());
        label.bold = item->font.bold;
        label.colour = item->textColour;
        label.text = item->lines.front();
        byTop[{twips(item->rect.top()), halfPoints}].push_back(std::move(label));
    }
    // One line for labels that keep clear of each other, left to right; one that would run into
    // the one before goes to another line of the same top.
    std::vector<Line> lines;
    for (auto &[key, labels] : byTop) {
        std::stable_sort(labels.begin(), labels.end(),
                         [](const Label &a, const Label &b) { return a.left < b.left; });
        const std::size_t first = lines.size();
        for (Label &label : labels) {
            auto line = std::find_if(lines.begin() + std::ptrdiff_t(first), lines.end(),
                                     [&](const Line &l) {
                                         return l.labels.back().right <= label.left &&
                                                l.labels.back().anchor < label.anchor;
                                     });
            if (line == lines.end()) {
                lines.push_back(Line{key.first, key.second, {}, 0, 0});
                line = lines.end() - 1;
            }
            line->labels.push_back(std::move(label));
        }
    }
    // Lines into frames, top down. A line is as high as its face and its baseline where a frame
    // at its box puts it; the room above it, down from the last line of a frame, is an empty
    // paragraph as high, or, when it is thin, the line's own, which the baseline's share of a
    // line then keeps in place. A line that would reach into the last of every frame starts
    // one of its own.
    std::vector<std::vector<Line>> columns;
    const double share = kAscent / (kAscent + kDescent);
    for (Line &line : lines) {
        const double size = line.halfPoints * 10.0; // twips
        const double baseline = line.top + kAscent * size + lower(size);
        const int natural = int(std::lround((kAscent + kDescent) * size));
        const int top = int(std::lround(baseline - share * natural));
        auto column = std::find_if(columns.begin(), columns.end(), [&](const auto &c) {
            return c.back().lineTop + c.back().height <= top;
        });
        if (column == columns.end()) {
            line.lineTop = top;
            line.height = natural;
            columns.push_back({std::move(line)});
            continue;
        }
        const int end = column->back().lineTop + column->back().height;
        if (top - end >= kThinnest) {
            line.spaceBefore = top - end;
            line.lineTop = top;
            line.height = natural;
        } else {
            line.lineTop = end;
            line.height = int(std::lround((baseline - end) / share));
        }
        column->push_back(std::move(line));
    }

    QByteArray out;
    for (const std::vector<Line> &column : columns) {
        const int top = column.front().lineTop;
        const int height = column.back().lineTop + column.back().height - top;
        // The same frame for every line: the reader joins them into one.
        const QByteArray frame = "\\pard\\plain\\pvpg\\phpg\\posx0\\posy" +
                                 QByteArray::number(top) + "\\absw" +
                                 QByteArray::number(std::max(1, twips(paperWidth))) + "\\absh-" +
                                 QByteArray::number(height) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0";
        for (const Line &line : column) {
            if (line.spaceBefore > 0)
                out += frame + "\\sb0\\sa0\\sl-" + QByteArray::number(line.spaceBefore) +
                       "\\slmult0\\fs2\\par\n";
            out += frame + "\\ql\\sb0\\sa0\\sl-" + QByteArray::number(line.height) + "\\slmult0";
            for (const Label &label : line.labels) {
                if (label.alignment == HAlign::Right)
                    out += "\\tqr";
                else if (label.alignment == HAlign::Center)
                    out += "\\tqc";
                out += "\\tx" + QByteArray::number(label.anchor);
            }
            out += "\\f0\\fs" + QByteArray::number(line.halfPoints);
            for (const Label &label : line.labels) {
                out += "\\tab{";
                if (label.bold)
                    out += "\\b";
                if (label.colour.isValid())
                    out += "\\cf" + QByteArray::number(colour(label.colour));
                out += ' ' + RtfWriter::escape(label.text) + '}';
            }
            out += "\\par\n";
        }
    }
    return out;
}

} // namespace cuentas
