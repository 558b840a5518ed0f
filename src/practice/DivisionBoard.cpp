#include "practice/DivisionBoard.h"

#include "key/TextMetrics.h"
#include "key/WorkingGrid.h"
#include "practice/BoardAccessible.h"
#include "practice/DivisionAttempt.h"
#include "practice/PlaceWords.h"
#include "report/Fonts.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace cuentas {

namespace {

using G = WorkingGrid;

constexpr double kMargin = 0.6;      // ems of paper around the division
constexpr double kCursorRoom = 0.07; // the cursor's frame beyond the figure's box
const QColor kCursorFill(255, 240, 160);
const QColor kCursorFrame(21, 101, 192);
const QColor kArrow(120, 120, 120);
const QString kMinus = QStringLiteral("\u2212");

} // namespace

DivisionBoard::DivisionBoard(QWidget *parent)
    : QWidget(parent) {
    BoardAccessible::install();
    setObjectName(QStringLiteral("board"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_minus = TextMetrics::advance(FontSpec{TextMetrics::figuresFamily(), 1, false}, kMinus);
}

void DivisionBoard::setAttempt(const DivisionAttempt *attempt) {
    m_attempt = attempt;
    ++m_attemptNumber;
    layOut();
    updateGeometry();
    refresh();
}

void DivisionBoard::refresh() {
    updateAccessibleName();
    update();
}

void DivisionBoard::layOut() {
    m_cells.clear();
    m_dividend.clear();
    m_extent = QRectF();
    if (!m_attempt)
        return;
    const DivisionPlaces &places = m_attempt->places();
    const LongDivision &division = places.division();
    const std::vector<DivisionLine> &lines = places.lines();
    const std::vector<double> tops = G::tops(lines);
    const int last = int(division.dividendoText().size()) - 1;
    for (int c = 0; c <= last; ++c)
        m_dividend.emplace_back(G::columnRight(last, c) - G::kDigit, 0, G::kDigit, G::kLine);

    QRectF extent(m_dividend.front().topLeft(), m_dividend.back().bottomRight());
    for (const Place &place : places.places()) {
        Cell cell;
        if (place.line < 0) {
            cell.em = QRectF(G::kNumbersLeft + place.column * G::kDigit, G::kQuotientTop, G::kDigit,
                             G::kLine);
            cell.bold = true;
        } else {
            const DivisionLine &line = lines[std::size_t(place.line)];
            cell.em = QRectF(G::columnRight(last, place.column) - G::kDigit,
                             tops[std::size_t(place.line)], G::kDigit, G::kLine);
            cell.bold = line.role == LineRole::Remainder;
            if (line.role == LineRole::Product)
                extent.setLeft(std::min(extent.left(), cell.em.left() - m_minus));
        }
        extent = extent.united(cell.em);
        m_cells.push_back(cell);
    }
    const std::size_t widest =
        std::max(std::to_string(division.divisor()).size(), division.cocienteText().size());
    const double reach = G::kNumbersLeft + double(widest) * G::kDigit + G::kBracketTail;
    extent.setRight(std::max(extent.right(), reach));
    m_extent = extent.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    resizeEvent(nullptr);
}

void DivisionBoard::resizeEvent(QResizeEvent *event) {
    if (event)
        QWidget::resizeEvent(event);
    const double smallest = kSmallestPoints * logicalDpiY() / 72.0;
    if (m_extent.isEmpty()) {
        m_em = smallest;
        return;
    }
    m_em = std::max(smallest, std::min(width() / m_extent.width(), height() / m_extent.height()));
    m_origin = QPointF((width() - m_extent.width() * m_em) / 2 - m_extent.left() * m_em,
                       (height() - m_extent.height() * m_em) / 2 - m_extent.top() * m_em);
}

double DivisionBoard::emPixels() const {
    return m_em;
}

QSize DivisionBoard::minimumSizeHint() const {
    const double smallest = kSmallestPoints * logicalDpiY() / 72.0;
    if (m_extent.isEmpty())
        return QSize(int(8 * smallest), int(6 * smallest));
    return QSize(int(m_extent.width() * smallest) + 1, int(m_extent.height() * smallest) + 1);
}

QSize DivisionBoard::sizeHint() const {
    return minimumSizeHint() * 1.5;
}

QRectF DivisionBoard::onBoard(const QRectF &em) const {
    return QRectF(m_origin.x() + em.x() * m_em, m_origin.y() + em.y() * m_em, em.width() * m_em,
                  em.height() * m_em);
}

QRectF DivisionBoard::placeRect(int place) const {
    return onBoard(m_cells[std::size_t(place)].em);
}

QFont DivisionBoard::figures(bool bold) const {
    QFont font = Fonts::font(FontSpec{TextMetrics::figuresFamily(), 10, bold});
    font.setPixelSize(std::max(1, int(m_em)));
    return font;
}

void DivisionBoard::paintFigure(QPainter &painter, const QRectF &em, QChar figure,
                                bool bold) const {
    painter.setFont(figures(bold));
    painter.drawText(onBoard(em), Qt::AlignHCenter | Qt::AlignBottom, QString(figure));
}

void DivisionBoard::paintBroughtDown(QPainter &painter, const Cell &cell) const {
    // Down the figure's own column, which nothing above the line has reached yet.
    const double x = cell.em.center().x();
    const QPointF from = onBoard(QRectF(x, G::kLine + 0.02, 0, 0)).topLeft();
    const QPointF to = onBoard(QRectF(x, cell.em.top() + 0.12, 0, 0)).topLeft();
    const double head = 0.14 * m_em;
    painter.setPen(QPen(kArrow, std::max(1.0, 0.035 * m_em)));
    painter.drawLine(from, to - QPointF(0, head / 2));
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to + QPointF(-head / 2, -head));
    tip.lineTo(to + QPointF(head / 2, -head));
    tip.closeSubpath();
    painter.fillPath(tip, kArrow);
}

void DivisionBoard::paintEvent(QPaintEvent *) {
    ++m_paints;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_attempt)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const DivisionPlaces &places = m_attempt->places();
    const LongDivision &division = places.division();
    const std::vector<DivisionLine> &lines = places.lines();

    // The problem as the sheet gives it.
    const std::size_t widest =
        std::max(std::to_string(division.divisor()).size(), division.cocienteText().size());
    const double reach = G::kNumbersLeft + double(widest) * G::kDigit + G::kBracketTail;
    painter.fillRect(onBoard(QRectF(0, G::kBracketTop, G::kBracket,
                                    G::kBracketLine + G::kBracket - G::kBracketTop)),
                     Qt::black);
    painter.fillRect(onBoard(QRectF(0, G::kBracketLine, reach, G::kBracket)), Qt::black);
    painter.setPen(Qt::black);
    const std::string &dividendo = division.dividendoText();
    for (std::size_t c = 0; c < dividendo.size(); ++c)
        paintFigure(painter, m_dividend[c], QLatin1Char(dividendo[c]), false);
    const std::string divisor = std::to_string(division.divisor());
    for (std::size_t c = 0; c < divisor.size(); ++c)
        paintFigure(painter,
                    QRectF(G::kNumbersLeft + double(c) * G::kDigit, 0, G::kDigit, G::kLine),
                    QLatin1Char(divisor[c]), false);

    const int cursor = m_attempt->cursor();
    for (const PlaceGroup &group : places.groups()) {
        const int end = group.first + group.count;
        bool started = cursor >= group.first && cursor < end;
        bool whole = true;
        for (int p = group.first; p < end; ++p) {
            const bool written = m_attempt->state(p) != PlaceState::Empty &&
                                 m_attempt->state(p) != PlaceState::Wrong;
            started = started || written;
            whole = whole && written;
        }
        if (!started || group.role != PlaceRole::Product)
            continue;
        const QRectF first = m_cells[std::size_t(group.first)].em;
        painter.setPen(Qt::black);
        painter.setFont(figures(false));
        painter.drawText(onBoard(QRectF(first.left() - m_minus, first.top(), m_minus, G::kLine)),
                         Qt::AlignRight | Qt::AlignBottom, kMinus);
        if (whole) {
            const Place &place = places.places()[std::size_t(group.first)];
            const DivisionLine &rule = lines[std::size_t(place.line) + 1];
            const int last = int(dividendo.size()) - 1;
            const double right = G::columnRight(last, rule.column);
            const double left = std::min(first.left() - m_minus, right - rule.width * G::kDigit);
            painter.fillRect(
                onBoard(QRectF(left, first.top() + G::kRuleTop, right - left, G::kRule)),
                Qt::black);
        }
    }

    if (cursor >= 0) {
        const QRectF box = m_cells[std::size_t(cursor)].em.adjusted(-kCursorRoom, -kCursorRoom,
                                                                    kCursorRoom, kCursorRoom);
        painter.setPen(QPen(kCursorFrame, std::max(2.0, 0.06 * m_em)));
        painter.setBrush(kCursorFill);
        painter.drawRoundedRect(onBoard(box), 0.08 * m_em, 0.08 * m_em);
        painter.setBrush(Qt::NoBrush);
    }
    for (std::size_t p = 0; p < m_cells.size(); ++p) {
        const char shown = m_attempt->shown(int(p));
        if (!shown)
            continue;
        switch (m_attempt->state(int(p))) {
        case PlaceState::Given:
            paintBroughtDown(painter, m_cells[p]);
            painter.setPen(Qt::black);
            break;
        case PlaceState::Right:
            painter.setPen(kInk);
            break;
        case PlaceState::Wrong:
            painter.setPen(kWrong);
            break;
        case PlaceState::Helped:
            painter.setPen(kHelped);
            break;
        case PlaceState::Empty:
            break;
        }
        paintFigure(painter, m_cells[p].em, QLatin1Char(shown), m_cells[p].bold);
    }
}

void DivisionBoard::updateAccessibleName() {
    QString name;
    if (m_attempt)
        name = m_attempt->done() ? QStringLiteral("División terminada")
                                 : QString::fromStdString(
                                       PlaceWords::name(m_attempt->places(), m_attempt->cursor()));
    if (name != accessibleName()) {
        setAccessibleName(name);
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // The place the next figure goes to has the focus, so that a reader says its step.
    if (m_attempt && !m_attempt->done() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_attempt->cursor());
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace cuentas
