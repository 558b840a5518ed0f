/*
 * Lays out one worked division in ems, with x = 0 at the bracket, and later scales it into a cell.
 * The constructor places the fixed pieces (figures, rules, bracket) and lists the feet, which are
 * alternative ways of writing the prueba. fit() gives the largest point size at which the pieces
 * and one foot stay in a cell, largestFit() the best over the feet, and addItems() turns the
 * pieces and the first foot that fits into page items. Positions are built up in order: a shift
 * moves only what has been added so far, and the extent is taken last.
 */
#include "key/WorkedDivisionLayout.h"

#include "core/DecimalDivision.h"
#include "key/TextMetrics.h"
#include "key/WorkingGrid.h"
#include "report/Length.h"

#include <algorithm>
#include <initializer_list>

namespace cuentas {

namespace {

// The grid is the working's own (WorkingGrid); the prueba goes beside the working, under the
// quotient, where the cell is too short for it under the working.
constexpr double kDigit = WorkingGrid::kDigit;
constexpr double kLine = WorkingGrid::kLine;
constexpr double kDescent = TextMetrics::kDescent; // for words, which may have descenders
constexpr double kRuleTop = WorkingGrid::kRuleTop;
constexpr double kRule = WorkingGrid::kRule;
constexpr double kPitch = WorkingGrid::kPitch;
constexpr double kFootPitch = WorkingGrid::kFootPitch;
constexpr double kBeforeBracket = WorkingGrid::kBeforeBracket;
constexpr double kAfterBracket = WorkingGrid::kAfterBracket;
constexpr double kBracket = WorkingGrid::kBracket;
constexpr double kBracketTop = WorkingGrid::kBracketTop;
constexpr double kBracketLine = WorkingGrid::kBracketLine;
constexpr double kBracketTail = WorkingGrid::kBracketTail;
constexpr double kQuotientTop = WorkingGrid::kQuotientTop;
constexpr double kBesideTop = kQuotientTop + kFootPitch; // the prueba beside, under the quotient
constexpr double kNumbersLeft = WorkingGrid::kNumbersLeft;
constexpr double kRewritingPitch = WorkingGrid::kRewritingPitch;
// The casita's roof, just above the dividend's figures, whose ink starts 0.21 em down.
constexpr double kRoofTop = 0.08;
// The quotient's comma hangs lower than the dividend's: a bold comma is taller, and the quotient
// has room down to the roof.
constexpr double kQuotientCommaDrop = 0.18;

// Unlike the lengths above, these two are not ems: they are taken off the cell in its own units,
// so the margin stays the same whatever size the figures get.
constexpr double kTopRoom = WorkingRoom::kTopRoom;
constexpr double kEdgeRoom = WorkingRoom::kEdgeRoom;

// Ems to the page's tenths of a millimetre: at 10 pt an em is 35.3.
double emOf(double pointSize) {
    return Length::pt(pointSize).toTenths();
}

// Size 1 is passed where only a width is wanted, since advance() answers in ems whatever the size.
FontSpec figures(double pointSize, bool bold) {
    return FontSpec{TextMetrics::figuresFamily(), pointSize, bold};
}

const QString kMinus = QStringLiteral("\u2212");

// The sizes are added up first, so that one reserve() holds all the parts.
QString joined(std::initializer_list<QString> parts) {
    qsizetype size = 0;
    for (const QString &part : parts)
        size += part.size();
    QString text;
    text.reserve(size);
    for (const QString &part : parts)
        text.append(part);
    return text;
}

} // namespace

WorkedDivisionLayout::WorkedDivisionLayout(const Problem &problem, DivisionStyle style, bool beside,
                                           DivisionForm form)
    : m_topRoom(form == DivisionForm::Casita ? WorkingRoom::kCasitaTopRoom : kTopRoom) {
    // work() gives nothing for a problem that cannot be worked, which then gets its two numbers
    // and a message. Both ways leave at least one foot, which addItems() counts on.
    if (const std::optional<DecimalDivision> division = DecimalDivision::work(problem))
        layOutWorking(*division, style, beside, form);
    else
        layOutUnsolved(problem, form);
    // Taken after all the shifts, and from the pieces alone: just one of the feet will be drawn,
    // so fit() adds each in turn. United with a null rectangle, the first piece gives its own
    // bounds, so the origin is not drawn in.
    m_extent = QRectF();
    for (const Piece &piece : m_pieces)
        m_extent = m_extent.united(piece.em);
}

// height is that of one line; the foot's own height adds a pitch for each further line, so three
// lines take height + 2 × kPitch. under marks a foot below the working, which addItems() may slide
// sideways.
void WorkedDivisionLayout::addFoot(const QStringList &lines, double left, double top, double height,
                                   bool under) {
    Foot foot{lines, left, top, 0, 0, height + (lines.size() - 1) * kPitch, under};
    // The widest line sets the width for all the lines, so they share one left edge.
    for (const QString &line : lines)
        foot.advance = std::max(foot.advance, TextMetrics::advance(figures(1, false), line));
    foot.width = foot.advance + TextMetrics::kRounding;
    m_feet.append(foot);
}

// A box holds its text with room for a screen's rounding; the room for a wider face is added
// where the cell has it, on the side away from the text's alignment.
void WorkedDivisionLayout::addBefore(const QString &text, double right, double top, bool bold) {
    // right is where the last figure ends, and the box grows leftwards from it. The advance is
    // kept apart because the room for a wider face is a share of the text alone, without the
    // rounding.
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

// Places the lines of the working, then the feet, then what stands around them. The order matters:
// the casita's shift has to come before the feet, which start from m_workingLeft, and its move
// down after them.
void WorkedDivisionLayout::layOutWorking(const DecimalDivision &division, DivisionStyle style,
                                         bool beside, DivisionForm form) {
    const int last = static_cast<int>(division.working().dividendoText().size()) - 1;
    const double dividendRight = -kBeforeBracket;
    const int commaAfter = division.commaAfterColumn();
    auto columnRight = [&](int column) {
        return WorkingGrid::columnRight(last, column);
    };
    const double minus = TextMetrics::advance(figures(1, false), kMinus);
    const std::vector<DivisionLine> lines = division.lines(style);
    const std::vector<double> tops = WorkingGrid::tops(lines);
    m_pieces.reserve(static_cast<qsizetype>(lines.size()) + 6);

    double top = 0;
    // The top of the last number placed. The rule and the foot hang from it; it stays 0 when only
    // the dividend is written, which puts the foot right below that.
    double lastTop = 0;
    double productLeft = 0; // where the ink of the last product, minus sign included, starts
    // Lowered by each line of the working below, to end at the leftmost ink.
    m_workingLeft = dividendRight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine &line = lines[i];
        // Decimal digits, ASCII.
        const QLatin1StringView digits(line.text.data(), qsizetype(line.text.size()));
        const double right = columnRight(line.column);
        double left = right - digits.size() * kDigit;
        switch (line.role) {
        case LineRole::Dividend: {
            // The dividend comes in parts: plain ones end at a column, while a centred one sits
            // across its position and may hang lower by part.down.
            const std::vector<WorkingGrid::Text> parts = WorkingGrid::dividend(division, line);
            for (const WorkingGrid::Text &part : parts) {
                if (!part.centred) {
                    addBefore(part.text, part.at, 0, false);
                    continue;
                }
                const double advance = TextMetrics::advance(figures(1, false), part.text);
                const double width = advance + TextMetrics::kRounding;
                m_pieces.append({ItemKind::Text,
                                 QRectF(part.at - width / 2, part.down, width, kLine), part.text,
                                 false, HAlign::Center, 0});
            }
            // Counted from the comma's column: with the comma after column 1, as in "12,5", the
            // dividend starts two digits left of that column's right edge.
            if (commaAfter >= 0)
                left = columnRight(commaAfter) - (commaAfter + 1) * kDigit;
            else if (division.problem().hasDecimals()) // "0,5", one text
                left = right - TextMetrics::advance(figures(1, false), parts.front().text);
            break;
        }
        // Hangs from lastTop and productLeft, so the product has to come before its rule. A
        // two-digit product under a two-digit number gets a rule that starts at the minus sign;
        // under a four-digit number it starts at that number's first digit.
        case LineRole::Rule: {
            // Under the product and its minus sign, and as wide as the number taken from.
            left = std::min(productLeft, right - line.width * kDigit);
            m_pieces.append({ItemKind::Rect,
                             QRectF(left, lastTop + kRuleTop, right - left, kRule),
                             {},
                             false,
                             HAlign::Left});
            break;
        }
        case LineRole::Product:
        case LineRole::PartialDividend:
        case LineRole::Remainder: {
            top = tops[i];
            lastTop = top;
            if (line.role == LineRole::Product) {
                // The sign goes with its number, so a reader keeps them together.
                left -= minus;
                productLeft = left;
                addBefore(kMinus + digits, right, top, false);
            } else {
                // Only remainders are bold; partial dividends share this branch in regular
                // figures.
                addBefore(QString(digits), right, top, line.role == LineRole::Remainder);
            }
            break;
        }
        }
        m_workingLeft = std::min(m_workingLeft, left);
    }
    // Put together in one go rather than by arg() and +: a key has a prueba for every problem.
    const Problem &problem = division.problem();
    // The prueba uses the problem's own divisor and dividend, not the rewritten ones. For 17 : 5
    // with quotient 3 and remainder 2 the parts are "Prueba:", "5 × 3 + 2" and "= 17", joined
    // below into one, two or three lines.
    const QString label = QStringLiteral("Prueba:");
    const QString sum =
        joined({QString::fromStdString(problem.divisorNumber().text()), QStringLiteral(" \u00D7 "),
                QString::fromStdString(division.cociente().text()), QStringLiteral(" + "),
                QString::fromStdString(division.resto().text())});
    const QString result =
        joined({QStringLiteral("= "), QString::fromStdString(problem.dividendNumber().text())});
    const QString tail = joined({sum, QStringLiteral(" "), result});
    const QString oneLine = joined({label, QStringLiteral(" "), tail});
    const bool casita = form == DivisionForm::Casita;
    // Has to run before the first foot is added: it moves the pieces and m_workingLeft to the
    // right but leaves feet alone.
    const double above = casita ? layOutCasita(division) : 0;
    m_feet.reserve(4);
    // The foot under the working goes in first, and those beside follow with the fewest lines
    // first, because addItems() takes the first that fits.
    addFoot({oneLine}, m_workingLeft, lastTop + kFootPitch, kLine, true);
    // The right edge is taken from the bracket or from the working's left edge, whichever lies
    // further left, so the prueba stays clear of both.
    if (beside && casita) {
        // Left of the working, under the divisor, ending where the divisor ends.
        const double right = std::min(m_workingLeft, 0.0) - kBeforeBracket;
        for (const QStringList &foot :
             {QStringList{oneLine}, QStringList{label, tail}, QStringList{label, sum, result}}) {
            // A foot's width is known only once it has been measured, so it is added at 0 and then
            // set to end at the right edge.
            addFoot(foot, 0, kFootPitch, kLine, false);
            m_feet.back().left = right - m_feet.back().width;
        }
    } else if (beside) {
        addFoot({oneLine}, kNumbersLeft, kBesideTop, kLine, false);
        addFoot({label, tail}, kNumbersLeft, kBesideTop, kLine, false);
        addFoot({label, sum, result}, kNumbersLeft, kBesideTop, kLine, false);
    }

    if (casita) {
        // The quotient was placed above 0; this brings its top to 0 and takes the feet along with
        // the pieces.
        moveDown(above);
    } else {
        const QString divisor = QString::fromStdString(division.rewrittenDivisor().text());
        const QString cociente = QString::fromStdString(division.cociente().text());
        addAfter(divisor, kNumbersLeft, 0, false);
        addAfter(cociente, kNumbersLeft, kQuotientTop, true);
        // A comma is not as wide as a digit, so a quotient with decimals is measured, while a
        // whole one is counted digit by digit.
        const double cocienteWidth = problem.hasDecimals()
                                         ? TextMetrics::advance(figures(1, true), cociente)
                                         : cociente.size() * kDigit;
        layOutBracket(std::max(divisor.size() * kDigit, cocienteWidth));
    }
    // Comes last, since it moves down everything placed before it and then writes its line at 0.
    if (division.rewritten())
        addRewriting(QString::fromStdString(division.rewritingText()));
}

// The division as the sheet has it and as it is worked, on a line of its own above the working,
// which moves down to make room.
void WorkedDivisionLayout::addRewriting(const QString &text) {
    moveDown(kRewritingPitch);
    // Centred on the bracket, it takes as much of the cell's room on either side.
    const double advance = TextMetrics::advance(figures(1, false), text);
    const double width = advance + TextMetrics::kRounding;
    m_pieces.append({ItemKind::Text, QRectF(-width / 2, 0, width, kLine), text, false,
                     HAlign::Center, advance * TextMetrics::kWiderFace});
}

// The numbers are written as the problem has them, with one foot for the message. That foot is
// taller than a figure's line because its words have descenders.
void WorkedDivisionLayout::layOutUnsolved(const Problem &problem, DivisionForm form) {
    const QString dividend = QString::fromStdString(problem.dividendNumber().text());
    const QString divisor = QString::fromStdString(problem.divisorNumber().text());
    if (form == DivisionForm::Casita) {
        addBefore(divisor, -kBeforeBracket, 0, false);
        addAfter(dividend, kNumbersLeft, 0, false);
        // back() is still the dividend here and front() the divisor, which holds only while the
        // two are added in this order and before the roof.
        layOutRoof(m_pieces.back().em.right() + kBracketTail);
        m_workingLeft = m_pieces.front().em.left();
        addFoot({QStringLiteral("No se puede resolver")}, m_workingLeft, kFootPitch,
                kLine + kDescent, true);
        // Leaves above the roof the room that a whole quotient would take.
        moveDown(WorkingRoom::kWholeQuotientAbove);
        return;
    }
    addBefore(dividend, -kBeforeBracket, 0, false);
    addAfter(divisor, kBracket + kAfterBracket, 0, false);
    layOutBracket(TextMetrics::advance(figures(1, false), divisor));
    m_workingLeft = -kBeforeBracket - TextMetrics::advance(figures(1, false), dividend);
    addFoot({QStringLiteral("No se puede resolver")}, m_workingLeft, kFootPitch, kLine + kDescent,
            true);
}

// numbersWidth is the wider of the numbers right of the bracket; the line runs a tail beyond it.
// The upright goes down through the line's thickness, so the corner closes without a notch.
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

// Returns how far the quotient rises above the dividend's line, for the caller to move everything
// down by. Until then the quotient's top is negative.
double WorkedDivisionLayout::layOutCasita(const DecimalDivision &division) {
    // The quotient's last figure over the working's last column, the others leftwards, so each
    // stands over the figure whose partial dividend gave it ("0,875" of 7 : 8 puts its 0 over 7).
    const int last = static_cast<int>(division.working().dividendoText().size()) - 1;
    const QString cociente = QString::fromStdString(division.cociente().text());
    const qsizetype comma = cociente.indexOf(QLatin1Char(','));
    const double above = comma < 0 ? WorkingRoom::kWholeQuotientAbove : WorkingRoom::kQuotientAbove;
    const double top = -above;
    const double right = WorkingGrid::columnRight(last, last);
    if (comma < 0) {
        addBefore(cociente, right, top, true);
    } else {
        // In "0,875" the comma is at 1 and there are 3 decimals: "875" ends at the last column,
        // "0" ends three digits before it, and the comma is centred on the edge between them, so
        // it takes no column of its own.
        const qsizetype decimals = cociente.size() - comma - 1;
        const double wholeRight = right - decimals * kDigit;
        addBefore(cociente.first(comma), wholeRight, top, true);
        addBefore(cociente.sliced(comma + 1), right, top, true);
        const QString sign = cociente.sliced(comma, 1);
        const double width = TextMetrics::advance(figures(1, true), sign) + TextMetrics::kRounding;
        m_pieces.append({ItemKind::Text,
                         QRectF(wholeRight - width / 2, top + kQuotientCommaDrop, width, kLine),
                         sign, true, HAlign::Center, 0});
    }
    // The dividend and the quotient start right of the bracket.
    double left = 0;
    double numbersRight = 0;
    // The first text sets both edges; starting from 0 would bring in an edge that no figure has.
    bool first = true;
    for (const Piece &piece : m_pieces) {
        // Keeps to the dividend's line and the quotient above it: the lines further down do not
        // decide where the bracket stands or how far the roof reaches.
        if (piece.kind != ItemKind::Text || piece.em.top() > kLine / 2)
            continue;
        left = first ? piece.em.left() : std::min(left, piece.em.left());
        numbersRight = first ? piece.em.right() : std::max(numbersRight, piece.em.right());
        first = false;
    }
    // Brings the leftmost of those figures to kNumbersLeft; the rest of the working moves by the
    // same amount, so its columns stay aligned.
    const double shift = kNumbersLeft - left;
    for (Piece &piece : m_pieces)
        piece.em.translate(shift, 0);
    m_workingLeft += shift;
    // Added after the shift, because the divisor belongs left of the bracket and must not move
    // with the working.
    addBefore(QString::fromStdString(division.rewrittenDivisor().text()), -kBeforeBracket, 0,
              false);
    // numbersRight was measured before the shift, so the shift is added here.
    layOutRoof(numbersRight + shift + kBracketTail);
    return above;
}

// The casita's bracket: a short line left of the dividend, and the roof over it.
void WorkedDivisionLayout::layOutRoof(double right) {
    // Starts at the roof's own top, so the two join at the corner.
    m_pieces.append({ItemKind::Rect,
                     QRectF(0, kRoofTop, kBracket, kLine + 0.05 - kRoofTop),
                     {},
                     false,
                     HAlign::Left});
    m_pieces.append(
        {ItemKind::Rect, QRectF(0, kRoofTop, right, kBracket), {}, false, HAlign::Left});
}

// Moves pieces and feet together to keep the prueba at its distance from the working. m_extent is
// not adjusted, so this belongs in the constructor's layout steps, before the extent is taken.
void WorkedDivisionLayout::moveDown(double ems) {
    for (Piece &piece : m_pieces)
        piece.em.translate(0, ems);
    for (Foot &foot : m_feet)
        foot.top += ems;
}

// The bracket's place on the page is fixed, so each side limits the size separately. With 200
// tenths to its left for 5 ems, 150 to its right for 3 and a height of 300 for 10, the limits are
// 40, 50 and 30 tenths an em; the least, 30, is 8.5 pt.
double WorkedDivisionLayout::fit(const CellPlace &place, const Foot &foot) const {
    const QRectF room = place.cell.adjusted(kEdgeRoom, m_topRoom, -kEdgeRoom, -kEdgeRoom);
    // Divided by below, so it has to be negative: the number left of the bracket sees to that.
    const double left = std::min(m_extent.left(), foot.left);
    const double right =
        foot.under ? m_extent.right() : std::max(m_extent.right(), foot.left + foot.width);
    const double bottom = std::max(m_extent.bottom(), foot.top + foot.height);
    double em = (place.bracketX - room.left()) / -left;
    em = std::min(em, (room.right() - place.bracketX) / right);
    em = std::min(em, room.height() / bottom);
    // A foot under the working can slide, so it is held to the room's whole width and not to its
    // right side.
    if (foot.under)
        em = std::min(em, room.width() / foot.width);
    return em / emOf(1);
}

// At a size up to this one at least one foot fits, so a size no larger than the least of several
// cells' values suits all of them.
double WorkedDivisionLayout::largestFit(const CellPlace &place) const {
    double best = 0;
    for (const Foot &foot : m_feet)
        best = std::max(best, fit(place, foot));
    return best;
}

QList<PageItem> WorkedDivisionLayout::items(const CellPlace &place, double pointSize) const {
    QList<PageItem> items;
    items.reserve(maxItems());
    addItems(place, pointSize, items);
    return items;
}

// Appends to out without clearing it, so one list can gather many cells. pointSize should not
// exceed largestFit() for the same place.
void WorkedDivisionLayout::addItems(const CellPlace &place, double pointSize,
                                    QList<PageItem> &out) const {
    const double em = emOf(pointSize);
    const QRectF room = place.cell.adjusted(kEdgeRoom, m_topRoom, -kEdgeRoom, -kEdgeRoom);
    const QPointF origin(place.bracketX, place.cell.top() + m_topRoom);
    auto onPage = [&](const QRectF &r) {
        return QRectF(origin.x() + r.x() * em, origin.y() + r.y() * em, r.width() * em,
                      r.height() * em);
    };
    // Every item is a copy of one of these with its own box and text: a key has thousands.
    PageItem rule;
    rule.kind = ItemKind::Rect;
    rule.pen = Qt::transparent; // filled, with no outline to stroke
    PageItem regular;
    regular.font = figures(pointSize, false);
    regular.wordWrap = false;
    PageItem bold = regular;
    bold.font.bold = true;

    for (const Piece &piece : m_pieces) {
        if (piece.kind == ItemKind::Rect) {
            PageItem &item = out.emplace_back(rule);
            item.rect = onPage(piece.em);
            continue;
        }
        PageItem &item = out.emplace_back(piece.bold ? bold : regular);
        item.rect = onPage(piece.em);
        if (piece.alignment == HAlign::Right) {
            // The room for a wider face is added only as far as the cell's margin, on the left, so
            // the figures keep their right edge and their column.
            item.rect.setLeft(std::max(room.left(), item.rect.left() - piece.widerFace * em));
        } else if (piece.alignment == HAlign::Center) {
            // Both sides grow by the same amount, or the text would leave its centre: wanting 6
            // with 4 free on the left and 10 on the right gives 4 each. A comma asks for 0 and
            // keeps its box.
            const double half = std::min({piece.widerFace * em / 2, item.rect.left() - room.left(),
                                          room.right() - item.rect.right()});
            item.rect.adjust(-std::max(0.0, half), 0, std::max(0.0, half), 0);
        } else
            item.rect.setRight(std::min(room.right(), item.rect.right() + piece.widerFace * em));
        item.lines = QStringList{piece.text};
        item.alignment = piece.alignment;
    }

    // The first way of writing the prueba that fits, under the working if it can.
    const Foot *foot = &m_feet.front();
    // The same sum as largestFit(), so a size equal to its result is accepted by the foot that
    // gave it. If none fits, the first foot is used.
    for (const Foot &candidate : m_feet) {
        if (fit(place, candidate) >= pointSize) {
            foot = &candidate;
            break;
        }
    }
    const double width = foot->width * em;
    double left = origin.x() + foot->left * em;
    // Slides left just enough to end inside the room: a foot 180 wide at 40, in a room from 10 to
    // 200, moves to 20. A foot beside the working stays put, as fit() has already counted its
    // right edge.
    if (foot->under)
        left = std::max(room.left(), std::min(left, room.right() - width));
    const double right =
        std::min(room.right(), left + width + foot->advance * TextMetrics::kWiderFace * em);
    // Undoes addFoot()'s sum to get the height of one line back.
    const double lineHeight = foot->height - (foot->lines.size() - 1) * kPitch;
    for (qsizetype i = 0; i < foot->lines.size(); ++i) {
        PageItem &line = out.emplace_back(regular);
        line.rect =
            QRectF(left, origin.y() + (foot->top + i * kPitch) * em, right - left, lineHeight * em);
        line.lines = QStringList{foot->lines[i]};
    }
}

} // namespace cuentas
