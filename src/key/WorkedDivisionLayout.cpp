#include "WorkedDivisionLayout.h"

#include "Length.h"
#include "TextMetrics.h"

#include <algorithm>

namespace cuentas {

namespace {

// The grid, in ems. A text box runs from its top to just under the baseline: digits have no
// descenders, and their ink spans 0.21 to 0.92 em of the box. Lines left of the bracket end on
// the dividend's digit columns; the divisor and the quotient start after the bracket.
constexpr double kDigit = TextMetrics::kDigit;
constexpr double kLine = 0.93;
constexpr double kDescent = TextMetrics::kDescent; // for words, which may have descenders
constexpr double kPitch = 1.10;         // a line under a line: 0.39 em between the digits
constexpr double kPitchOverRule = 1.36; // a line under a product's rule: the rule in the gap
constexpr double kRuleTop = 1.21;       // below the product's top
constexpr double kRule = 0.055;         // thickness of a working rule
constexpr double kFootPitch = 1.5;      // from the last line of the working to the prueba
constexpr double kBeforeBracket = 0.35; // dividend to the bracket, as on the sheet
constexpr double kAfterBracket = 0.15;  // bracket to the divisor and the quotient
constexpr double kBracket = 0.07;       // thickness of the bracket, as on the sheet
constexpr double kBracketTop = 0.1;     // where the vertical line starts below the top
constexpr double kBracketLine = 1.05;   // the horizontal line's top, under the divisor
constexpr double kBracketTail = 0.35;   // the horizontal line beyond the longer number
constexpr double kUnderBracketLine = 0.08;
constexpr double kQuotientTop = kBracketLine + kBracket + kUnderBracketLine;
constexpr double kBesideTop = kQuotientTop + kFootPitch; // the prueba beside, under the quotient
constexpr double kNumbersLeft = kBracket + kAfterBracket;

// Page room kept free, tenths of a millimetre: above the dividend, as the sheet keeps some, and
// inside every edge of the cell.
constexpr double kTopRoom = 25;
constexpr double kEdgeRoom = 8;

double emOf(double pointSize) {
    return Length::pt(pointSize).toTenths();
}

FontSpec figures(double pointSize, bool bold) {
    return FontSpec{TextMetrics::figuresFamily(), pointSize, bold};
}

const QString kMinus = QStringLiteral("\u2212");

} // namespace

WorkedDivisionLayout::WorkedDivisionLayout(const Problem &problem, DivisionStyle style)
    : m_division(LongDivision::work(problem.dividendo, problem.divisor)) {
    if (m_division)
        layOutWorking(style);
    else
        layOutUnsolved(problem);
    m_extent = QRectF();
    for (const Piece &piece : m_pieces)
        m_extent = m_extent.united(piece.em);
}

void WorkedDivisionLayout::addFoot(const QStringList &lines, double left, double top, double height,
                                   bool under) {
    Foot foot{lines, left, top, 0, 0, height + (lines.size() - 1) * kPitch, under};
    for (const QString &line : lines)
        foot.advance = std::max(foot.advance, TextMetrics::advance(figures(1, false), line));
    foot.width = foot.advance + TextMetrics::kRounding;
    m_feet.append(foot);
}

// A box holds its text with room for a screen's rounding; the room for a wider face is added
// where the cell has it, on the side away from the text's alignment.
void WorkedDivisionLayout::addBefore(const QString &text, double right, double top, bool bold) {
    const double advance = TextMetrics::advance(figures(1, bold), text);
    const double width = advance + TextMetrics::kRounding;
    m_pieces.append({ItemKind::Text, QRectF(right - width, top, width, kLine), text, bold,
                     HAlign::Right, advance * TextMetrics::kWiderFace});
}

void WorkedDivisionLayout::addAfter(const QString &text, double left, double top, bool bold) {
    const double advance = TextMetrics::advance(figures(1, bold), text);
    const double width = advance + TextMetrics::kRounding;
    m_pieces.append({ItemKind::Text, QRectF(left, top, width, kLine), text, bold, HAlign::Left,
                     advance * TextMetrics::kWiderFace});
}

void WorkedDivisionLayout::layOutWorking(DivisionStyle style) {
    const LongDivision &division = *m_division;
    const int last = static_cast<int>(division.dividendoText().size()) - 1;
    const double dividendRight = -kBeforeBracket;
    auto columnRight = [&](int column) {
        return dividendRight - (last - column) * kDigit;
    };
    const double minus = TextMetrics::advance(figures(1, false), kMinus);
    const std::vector<DivisionLine> lines = division.lines(style);
    m_pieces.reserve(static_cast<qsizetype>(lines.size()) + 4);

    double top = 0;
    double lastTop = 0;
    double productLeft = 0; // where the ink of the last product, minus sign included, starts
    bool underRule = false;
    m_workingLeft = dividendRight;
    for (const DivisionLine &line : lines) {
        const QString digits = QString::fromStdString(line.text);
        const double right = columnRight(line.column);
        double left = right - digits.size() * kDigit;
        switch (line.role) {
        case LineRole::Dividend:
            addBefore(digits, right, 0, false);
            break;
        case LineRole::Rule: {
            // Under the product and its minus sign, and as wide as the number taken from.
            left = std::min(productLeft, right - line.width * kDigit);
            m_pieces.append({ItemKind::Rect,
                             QRectF(left, lastTop + kRuleTop, right - left, kRule),
                             {},
                             false,
                             HAlign::Left});
            underRule = true;
            break;
        }
        case LineRole::Product:
        case LineRole::PartialDividend:
        case LineRole::Remainder: {
            top += underRule ? kPitchOverRule : kPitch;
            underRule = false;
            lastTop = top;
            if (line.role == LineRole::Product) {
                // The sign goes with its number, so a reader keeps them together.
                left -= minus;
                productLeft = left;
                addBefore(kMinus + digits, right, top, false);
            } else {
                addBefore(digits, right, top, line.role == LineRole::Remainder);
            }
            break;
        }
        }
        m_workingLeft = std::min(m_workingLeft, left);
    }
    const Prueba prueba = division.prueba();
    const QString label = QStringLiteral("Prueba:");
    const QString sum = QStringLiteral("%1 \u00D7 %2 + %3")
                            .arg(prueba.divisor)
                            .arg(prueba.cociente)
                            .arg(prueba.resto);
    const QString result = QStringLiteral("= %1").arg(prueba.dividendo);
    addFoot({label + QLatin1Char(' ') + sum + QLatin1Char(' ') + result}, m_workingLeft,
            lastTop + kFootPitch, kLine, true);
    addFoot({label + QLatin1Char(' ') + sum + QLatin1Char(' ') + result}, kNumbersLeft, kBesideTop,
            kLine, false);
    addFoot({label, sum + QLatin1Char(' ') + result}, kNumbersLeft, kBesideTop, kLine, false);
    addFoot({label, sum, result}, kNumbersLeft, kBesideTop, kLine, false);

    const QString divisor = QString::number(division.divisor());
    const QString cociente = QString::fromStdString(division.cocienteText());
    addAfter(divisor, kNumbersLeft, 0, false);
    addAfter(cociente, kNumbersLeft, kQuotientTop, true);
    layOutBracket(std::max(divisor.size(), cociente.size()) * kDigit);
}

void WorkedDivisionLayout::layOutUnsolved(const Problem &problem) {
    const QString dividend = QString::number(problem.dividendo);
    const QString divisor = QString::number(problem.divisor);
    addBefore(dividend, -kBeforeBracket, 0, false);
    addAfter(divisor, kBracket + kAfterBracket, 0, false);
    layOutBracket(TextMetrics::advance(figures(1, false), divisor));
    m_workingLeft = -kBeforeBracket - TextMetrics::advance(figures(1, false), dividend);
    addFoot({QStringLiteral("No se puede resolver")}, m_workingLeft, kFootPitch, kLine + kDescent,
            true);
}

void WorkedDivisionLayout::layOutBracket(double numbersWidth) {
    const double reach = kBracket + kAfterBracket + numbersWidth + kBracketTail;
    m_pieces.append({ItemKind::Rect,
                     QRectF(0, kBracketTop, kBracket, kBracketLine + kBracket - kBracketTop),
                     {},
                     false,
                     HAlign::Left});
    m_pieces.append(
        {ItemKind::Rect, QRectF(0, kBracketLine, reach, kBracket), {}, false, HAlign::Left});
}

double WorkedDivisionLayout::fit(const CellPlace &place, const Foot &foot) const {
    const QRectF room = place.cell.adjusted(kEdgeRoom, kTopRoom, -kEdgeRoom, -kEdgeRoom);
    const double left = foot.under ? std::min(m_extent.left(), foot.left) : m_extent.left();
    const double right =
        foot.under ? m_extent.right() : std::max(m_extent.right(), foot.left + foot.width);
    const double bottom = std::max(m_extent.bottom(), foot.top + foot.height);
    double em = (place.bracketX - room.left()) / -left;
    em = std::min(em, (room.right() - place.bracketX) / right);
    em = std::min(em, room.height() / bottom);
    if (foot.under)
        em = std::min(em, room.width() / foot.width);
    return em / emOf(1);
}

double WorkedDivisionLayout::largestFit(const CellPlace &place) const {
    double best = 0;
    for (const Foot &foot : m_feet)
        best = std::max(best, fit(place, foot));
    return best;
}

QList<PageItem> WorkedDivisionLayout::items(const CellPlace &place, double pointSize) const {
    const double em = emOf(pointSize);
    const QRectF room = place.cell.adjusted(kEdgeRoom, kTopRoom, -kEdgeRoom, -kEdgeRoom);
    const QPointF origin(place.bracketX, place.cell.top() + kTopRoom);
    auto onPage = [&](const QRectF &r) {
        return QRectF(origin.x() + r.x() * em, origin.y() + r.y() * em, r.width() * em,
                      r.height() * em);
    };

    QList<PageItem> items;
    items.reserve(m_pieces.size() + 3);
    for (const Piece &piece : m_pieces) {
        PageItem item;
        item.kind = piece.kind;
        item.rect = onPage(piece.em);
        if (piece.kind == ItemKind::Rect)
            item.pen = Qt::transparent; // filled, with no outline to stroke
        if (piece.kind == ItemKind::Text) {
            if (piece.alignment == HAlign::Right)
                item.rect.setLeft(std::max(room.left(), item.rect.left() - piece.widerFace * em));
            else
                item.rect.setRight(
                    std::min(room.right(), item.rect.right() + piece.widerFace * em));
            item.lines = QStringList{piece.text};
            item.font = figures(pointSize, piece.bold);
            item.alignment = piece.alignment;
            item.wordWrap = false;
        }
        items.append(item);
    }

    // The first way of writing the prueba that fits, under the working if it can.
    const Foot *foot = &m_feet.front();
    for (const Foot &candidate : m_feet) {
        if (fit(place, candidate) >= pointSize) {
            foot = &candidate;
            break;
        }
    }
    const double width = foot->width * em;
    double left = origin.x() + foot->left * em;
    if (foot->under)
        left = std::max(room.left(), std::min(left, room.right() - width));
    const double right =
        std::min(room.right(), left + width + foot->advance * TextMetrics::kWiderFace * em);
    const double lineHeight = foot->height - (foot->lines.size() - 1) * kPitch;
    for (qsizetype i = 0; i < foot->lines.size(); ++i) {
        PageItem line;
        line.rect =
            QRectF(left, origin.y() + (foot->top + i * kPitch) * em, right - left, lineHeight * em);
        line.lines = QStringList{foot->lines[i]};
        line.font = figures(pointSize, false);
        line.wordWrap = false;
        items.append(line);
    }
    return items;
}

} // namespace cuentas
