#include "WorkedDivisionLayout.h"

#include "Length.h"
#include "TextMetrics.h"

#include <algorithm>

namespace cuentas {

namespace {

// The grid, in ems. A text box runs from its top to just under the baseline: digits have no
// descenders, and their ink spans 0.21 to 0.92 em of the box.
constexpr double kDigit = TextMetrics::kDigit;
constexpr double kLine = 0.93;
constexpr double kDescent = TextMetrics::kDescent; // for words, which may have descenders
constexpr double kPitch = 1.10;         // a line under a line: 0.39 em between the digits
constexpr double kPitchOverRule = 1.36; // a line under a product's rule: the rule in the gap
constexpr double kRuleTop = 1.21;       // below the product's top
constexpr double kRule = 0.055;         // thickness of a working rule
constexpr double kFootPitch = 1.5;      // from the last line of the working to the prueba
constexpr double kFootSlack = 0.2;
constexpr double kBeforeBracket = 0.35; // dividend to the bracket, as on the sheet
constexpr double kAfterBracket = 0.15;  // bracket to the divisor and the quotient
constexpr double kBracket = 0.07;       // thickness of the bracket, as on the sheet
constexpr double kBracketTop = 0.1;     // where the vertical line starts below the top
constexpr double kBracketLine = 1.05;   // the horizontal line's top, under the divisor
constexpr double kBracketTail = 0.35;   // the horizontal line beyond the longer number
constexpr double kUnderBracketLine = 0.08;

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
    // Screens round each advance a little; the slack keeps a long line inside its box there.
    m_footWidth = TextMetrics::advance(figures(1, false), m_foot) + kFootSlack;
    m_extent = QRectF();
    for (const Piece &piece : m_pieces)
        m_extent = m_extent.united(piece.em);
}

void WorkedDivisionLayout::addNumber(const QString &text, double right, double top, bool bold) {
    const double width = text.size() * kDigit;
    m_pieces.append({ItemKind::Text, QRectF(right - width, top, width, kLine), text, bold});
}

void WorkedDivisionLayout::layOutWorking(DivisionStyle style) {
    const LongDivision &division = *m_division;
    const int last = static_cast<int>(division.dividendoText().size()) - 1;
    const double dividendRight = -kBeforeBracket;
    auto columnRight = [&](int column) {
        return dividendRight - (last - column) * kDigit;
    };
    const double minus = TextMetrics::advance(figures(1, false), kMinus);

    double top = 0;
    double lastTop = 0;
    bool underRule = false;
    m_workingLeft = dividendRight;
    for (const DivisionLine &line : division.lines(style)) {
        const QString text = QString::fromStdString(line.text);
        const double right = columnRight(line.column);
        switch (line.role) {
        case LineRole::Dividend:
            addNumber(text, right, 0, false);
            break;
        case LineRole::Rule: {
            // Under the product and its minus sign, and as wide as the number taken from.
            const double minusLeft = m_pieces.last().em.left();
            const double left = std::min(minusLeft, right - line.width * kDigit);
            m_pieces.append(
                {ItemKind::Rect, QRectF(left, lastTop + kRuleTop, right - left, kRule), {}, false});
            underRule = true;
            break;
        }
        case LineRole::Product:
        case LineRole::PartialDividend:
        case LineRole::Remainder: {
            top += underRule ? kPitchOverRule : kPitch;
            underRule = false;
            lastTop = top;
            addNumber(text, right, top, line.role == LineRole::Remainder);
            if (line.role == LineRole::Product) {
                const double left = m_pieces.last().em.left();
                m_pieces.append(
                    {ItemKind::Text, QRectF(left - minus, top, minus, kLine), kMinus, false});
            }
            break;
        }
        }
        m_workingLeft = std::min(m_workingLeft, m_pieces.last().em.left());
    }
    m_footTop = lastTop + kFootPitch;
    m_foot = QStringLiteral("Prueba: ") + QString::fromStdString(division.prueba().text());
    m_footHeight = kLine;

    const QString divisor = QString::number(division.divisor());
    const QString cociente = QString::fromStdString(division.cocienteText());
    const double numbersLeft = kBracket + kAfterBracket;
    addNumber(divisor, numbersLeft + divisor.size() * kDigit, 0, false);
    const double quotientTop = kBracketLine + kBracket + kUnderBracketLine;
    addNumber(cociente, numbersLeft + cociente.size() * kDigit, quotientTop, true);
    layOutBracket(divisor.size() * kDigit, cociente.size() * kDigit);
}

void WorkedDivisionLayout::layOutUnsolved(const Problem &problem) {
    const QString dividend = QString::number(problem.dividendo);
    const QString divisor = QString::number(problem.divisor);
    const double dividendWidth = TextMetrics::advance(figures(1, false), dividend);
    const double divisorWidth = TextMetrics::advance(figures(1, false), divisor);
    m_pieces.append({ItemKind::Text,
                     QRectF(-kBeforeBracket - dividendWidth, 0, dividendWidth, kLine), dividend,
                     false});
    m_pieces.append(
        {ItemKind::Text, QRectF(kBracket + kAfterBracket, 0, divisorWidth, kLine), divisor, false});
    layOutBracket(divisorWidth, 0);
    m_workingLeft = -kBeforeBracket - dividendWidth;
    m_footTop = kFootPitch;
    m_foot = QStringLiteral("No se puede resolver");
    m_footHeight = kLine + kDescent;
}

void WorkedDivisionLayout::layOutBracket(double divisorWidth, double quotientWidth) {
    const double reach =
        kBracket + kAfterBracket + std::max(divisorWidth, quotientWidth) + kBracketTail;
    m_pieces.append({ItemKind::Rect,
                     QRectF(0, kBracketTop, kBracket, kBracketLine + kBracket - kBracketTop),
                     {},
                     false});
    m_pieces.append({ItemKind::Rect, QRectF(0, kBracketLine, reach, kBracket), {}, false});
}

double WorkedDivisionLayout::largestFit(const CellPlace &place) const {
    const QRectF room = place.cell.adjusted(kEdgeRoom, kTopRoom, -kEdgeRoom, -kEdgeRoom);
    const double left = std::min(m_extent.left(), m_workingLeft);
    double em = (place.bracketX - room.left()) / -left;
    em = std::min(em, (room.right() - place.bracketX) / m_extent.right());
    em = std::min(em, room.height() / (m_footTop + m_footHeight));
    em = std::min(em, room.width() / m_footWidth);
    return em / emOf(1);
}

QList<PageItem> WorkedDivisionLayout::items(const CellPlace &place, double pointSize) const {
    const double em = emOf(pointSize);
    const QPointF origin(place.bracketX, place.cell.top() + kTopRoom);
    auto onPage = [&](const QRectF &r) {
        return QRectF(origin.x() + r.x() * em, origin.y() + r.y() * em, r.width() * em,
                      r.height() * em);
    };

    QList<PageItem> items;
    items.reserve(m_pieces.size() + 1);
    for (const Piece &piece : m_pieces) {
        PageItem item;
        item.kind = piece.kind;
        item.rect = onPage(piece.em);
        if (piece.kind == ItemKind::Text) {
            item.lines = QStringList{piece.text};
            item.font = figures(pointSize, piece.bold);
            item.alignment = HAlign::Right;
            item.wordWrap = false;
        }
        items.append(item);
    }

    // The prueba starts under the working, moved left where the cell would cut it.
    const double width = m_footWidth * em;
    const double right = place.cell.right() - kEdgeRoom;
    const double left = std::max(place.cell.left() + kEdgeRoom,
                                 std::min(origin.x() + m_workingLeft * em, right - width));
    PageItem foot;
    foot.rect = QRectF(left, origin.y() + m_footTop * em, width, m_footHeight * em);
    foot.lines = QStringList{m_foot};
    foot.font = figures(pointSize, false);
    foot.wordWrap = false;
    items.append(foot);
    return items;
}

} // namespace cuentas
