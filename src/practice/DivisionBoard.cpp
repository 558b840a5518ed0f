/*
 * Paints a division in progress and tells accessibility clients about it. setAttempt takes a new
 * attempt, and layOut then works out once, in ems, a cell for each place, the fixed texts and the
 * extent of the whole; resizeEvent turns that extent into a pixel scale and an origin, which
 * onBoard applies when painting. Typing changes only the attempt, so refresh has to be called
 * afterwards to repaint and to send the accessibility events. The attempt is read through a plain
 * pointer on each paint and must stay alive until another, or null, is set.
 */
#include "practice/DivisionBoard.h"

#include "key/TextMetrics.h"
#include "key/WorkingGrid.h"
#include "practice/BoardAccessible.h"
#include "practice/DivisionAttempt.h"
#include "practice/PlaceWords.h"
#include "report/Fonts.h"

#include <QAccessible>
#include <QKeyEvent>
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
    // Qt then leaves the background unpainted, so paintEvent has to cover the whole widget, which
    // its white fill does before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Measured with a font of size 1, so the advance is in ems and holds at whatever size the
    // board takes.
    m_minus = TextMetrics::advance(figures(false), kMinus);
}

void DivisionBoard::setAttempt(const DivisionAttempt *attempt) {
    m_attempt = attempt;
    ++m_attemptNumber;
    m_announced.clear();
    // The new attempt's places are noted as already told, so that announcePlaces, called through
    // refresh, finds no difference and a reader does not get a change for each place.
    if (attempt)
        for (std::size_t p = 0; p < attempt->places().places().size(); ++p)
            m_announced.emplace_back(attempt->shown(int(p)), attempt->state(int(p)));
    layOut();
    updateGeometry();
    refresh();
}

void DivisionBoard::refresh() {
    updateAccessibleName();
    announcePlaces();
    update();
}

bool DivisionBoard::isStrayKey(const QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

// QWidget::event moves the focus on Tab and Backtab before keyPressEvent is reached, so these keys
// have to be stopped here. With no attempt set they take the usual way.
bool DivisionBoard::event(QEvent *event) {
    if (m_attempt && isStrayKey(event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Everything is worked out in ems, with x = 0 at the bracket's left edge, so a resize needs no new
// layout. With no attempt the extent stays empty, which resizeEvent and minimumSizeHint take as
// the sign of an empty board.
void DivisionBoard::layOut() {
    m_cells.clear();
    m_extent = QRectF();
    if (!m_attempt)
        return;
    const DivisionPlaces &places = m_attempt->places();
    const DecimalDivision &division = places.division();
    const std::vector<DivisionLine> &lines = places.lines();
    const std::vector<double> tops = G::tops(lines);
    const int last = int(places.working().dividendoText().size()) - 1;
    // A rewritten division has its line above the working, which moves down.
    m_top = division.rewritten() ? G::kRewritingPitch : 0;
    auto columnRight = [&](int column) {
        return G::columnRight(last, column);
    };

    // The dividend's figures and its comma stand where the key writes them.
    m_dividendTexts = G::dividend(division, lines.front());
    m_dividendBoxes.clear();
    QRectF extent;
    for (const G::Text &part : m_dividendTexts) {
        const double width = TextMetrics::advance(figures(false), part.text);
        // part.at is the middle of a centred text and the right edge of another: at 2 with a width
        // of 0.5, the box starts at 1.75 or at 1.5.
        const double left = part.centred ? part.at - width / 2 : part.at - width;
        m_dividendBoxes.emplace_back(left, m_top + part.down, width, G::kLine);
        extent = extent.united(m_dividendBoxes.back());
    }
    m_quotientText = QString::fromStdString(places.quotient());
    m_divisorText = QString::fromStdString(division.rewrittenDivisor().text());

    for (const Place &place : places.places()) {
        Cell cell;
        // A negative line marks a quotient place, whose column is an index into the quotient's
        // text. In "4,5" the 5 has column 2 and starts after the advance of "4,", so the comma
        // takes its own width and not a figure's.
        if (place.line < 0) {
            const double before =
                TextMetrics::advance(figures(true), m_quotientText.left(place.column));
            cell.em =
                QRectF(G::kNumbersLeft + before, m_top + G::kQuotientTop, G::kDigit, G::kLine);
            cell.bold = true;
        } else {
            const DivisionLine &line = lines[std::size_t(place.line)];
            cell.em = QRectF(columnRight(place.column) - G::kDigit,
                             m_top + tops[std::size_t(place.line)], G::kDigit, G::kLine);
            cell.bold = line.role == LineRole::Remainder;
            cell.fromDividend = place.column < division.writtenColumns();
            // The minus sign stands outside the cells, so the extent has to be widened for it.
            if (line.role == LineRole::Product)
                extent.setLeft(std::min(extent.left(), cell.em.left() - m_minus));
            if (line.role == LineRole::Product && place.line + 1 < int(lines.size())) {
                // The rule under the product, as wide as the number taken from.
                const DivisionLine &rule = lines[std::size_t(place.line) + 1];
                const double ruleRight = columnRight(rule.column);
                cell.ruleLeft = ruleRight - rule.width * G::kDigit;
                cell.ruleRight = ruleRight;
            }
        }
        extent = extent.united(cell.em);
        m_cells.push_back(cell);
    }
    const double quotientWidth = TextMetrics::advance(figures(true), m_quotientText);
    m_reach = G::kNumbersLeft + std::max(m_divisorText.size() * G::kDigit, quotientWidth) +
              G::kBracketTail;
    extent.setRight(std::max(extent.right(), m_reach));
    if (division.rewritten()) {
        m_rewriting = QString::fromStdString(division.rewritingText());
        const double half = TextMetrics::advance(figures(false), m_rewriting) / 2;
        extent = extent.united(QRectF(-half, 0, 2 * half, G::kLine));
    } else {
        m_rewriting.clear();
    }
    m_extent = extent.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // A new attempt need not change the widget's size, and then Qt sends no resize event, so the
    // scale and origin are worked out again from here. The null keeps the call from the base
    // class.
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
    // The tighter side decides: a board of 800 by 600 pixels with an extent of 10 by 6 ems offers
    // 80 and 100, and takes 80. On a board too small for the smallest size the figures stop
    // shrinking and the drawing runs over the edges.
    m_em = std::max(smallest, std::min(width() / m_extent.width(), height() / m_extent.height()));
    // Made once a size, not for every figure painted.
    for (bool bold : {false, true}) {
        QFont &font = m_fonts[bold ? 1 : 0];
        font = Fonts::font(figures(bold));
        font.setPixelSize(std::max(1, int(m_em)));
    }
    // Centres the extent, then shifts by its left and top, since em coordinates start at the
    // bracket and not at the extent's corner. With 800 pixels, 80 to an em and an extent 8 ems
    // wide from -3, x is (800 - 640) / 2 + 240 = 320.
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
    // The added pixel makes up for the fraction that int() cuts off, so the whole extent fits at
    // the smallest figures.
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

FontSpec DivisionBoard::figures(bool bold) {
    return FontSpec{TextMetrics::figuresFamily(), 1, bold};
}

const QFont &DivisionBoard::font(bool bold) const {
    return m_fonts[bold ? 1 : 0];
}

void DivisionBoard::paintFigure(QPainter &painter, const QRectF &em, QChar figure,
                                bool bold) const {
    painter.setFont(font(bold));
    painter.drawText(onBoard(em), Qt::AlignHCenter | Qt::AlignBottom, QString(figure));
}

void DivisionBoard::paintBroughtDown(QPainter &painter, const Cell &cell) const {
    // Down the figure's own column, which nothing above the line has reached yet.
    const double x = cell.em.center().x();
    const QPointF from = onBoard(QRectF(x, m_top + G::kLine + 0.02, 0, 0)).topLeft();
    const QPointF to = onBoard(QRectF(x, cell.em.top() + 0.12, 0, 0)).topLeft();
    const double head = 0.14 * m_em;
    painter.setPen(QPen(kArrow, std::max(1.0, 0.035 * m_em)));
    // The shaft stops half a head short of the point, so that its width does not blunt the tip. As
    // y grows downwards, the head's base lies at -head.
    painter.drawLine(from, to - QPointF(0, head / 2));
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to + QPointF(-head / 2, -head));
    tip.lineTo(to + QPointF(head / 2, -head));
    tip.closeSubpath();
    painter.fillPath(tip, kArrow);
}

void DivisionBoard::paintText(QPainter &painter, const QRectF &em, const QString &text,
                              Qt::Alignment alignment, bool bold) const {
    painter.setFont(font(bold));
    // Room for a screen's rounding on the side away from the alignment, as the key keeps it, so
    // that the text ends (or starts) where its box does.
    const double room = TextMetrics::kRounding;
    QRectF box = em;
    if (alignment & Qt::AlignRight)
        box.setLeft(box.left() - room);
    else if (alignment & Qt::AlignLeft)
        box.setRight(box.right() + room);
    else
        box.adjust(-room / 2, 0, room / 2, 0);
    painter.drawText(onBoard(box), alignment | Qt::AlignBottom, text);
}

void DivisionBoard::paintEvent(QPaintEvent *) {
    ++m_paints;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_attempt)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const DivisionPlaces &places = m_attempt->places();

    // The problem as the sheet gives it, and the division it is worked as.
    painter.fillRect(onBoard(QRectF(0, m_top + G::kBracketTop, G::kBracket,
                                    G::kBracketLine + G::kBracket - G::kBracketTop)),
                     Qt::black);
    painter.fillRect(onBoard(QRectF(0, m_top + G::kBracketLine, m_reach, G::kBracket)), Qt::black);
    painter.setPen(Qt::black);
    if (!m_rewriting.isEmpty()) {
        const double half = TextMetrics::advance(figures(false), m_rewriting) / 2;
        paintText(painter, QRectF(-half, 0, 2 * half, G::kLine), m_rewriting, Qt::AlignHCenter,
                  false);
    }
    for (std::size_t i = 0; i < m_dividendTexts.size(); ++i)
        paintText(painter, m_dividendBoxes[i], m_dividendTexts[i].text,
                  m_dividendTexts[i].centred ? Qt::AlignHCenter : Qt::AlignRight, false);
    paintText(painter, QRectF(G::kNumbersLeft, m_top, m_divisorText.size() * G::kDigit, G::kLine),
              m_divisorText, Qt::AlignLeft, false);

    const int cursor = m_attempt->cursor();
    // A wrong figure does not count as written: it is shown, but can still be taken back or
    // replaced.
    auto written = [&](int p) {
        const PlaceState state = m_attempt->state(p);
        return state != PlaceState::Empty && state != PlaceState::Wrong;
    };
    // What the quotient writes besides its figures (its comma, a "0,") comes with the figure
    // after it.
    int quotientPlace = 0;
    for (qsizetype i = 0; i < m_quotientText.size(); ++i) {
        const std::vector<Place> &all = places.places();
        // Stops at the first quotient place whose column is i or later, passing over the places of
        // the working. In "4,5", with i at the comma, it rests on the 5, so the comma appears when
        // the cursor gets there. Like i it only moves forwards, which needs the quotient's places
        // in the order of their columns.
        while (quotientPlace < int(all.size()) && (all[std::size_t(quotientPlace)].line >= 0 ||
                                                   all[std::size_t(quotientPlace)].column < i))
            ++quotientPlace;
        // A figure with a place of its own is painted from its cell further down, in the colour of
        // its state.
        if (quotientPlace < int(all.size()) && all[std::size_t(quotientPlace)].column == int(i))
            continue;
        const bool reached = quotientPlace >= int(all.size()) || cursor < 0 ||
                             cursor >= quotientPlace || written(quotientPlace);
        if (!reached)
            continue;
        const double before = TextMetrics::advance(figures(true), m_quotientText.left(i));
        const QString given = m_quotientText.mid(i, 1);
        paintText(painter,
                  QRectF(G::kNumbersLeft + before, m_top + G::kQuotientTop,
                         TextMetrics::advance(figures(true), given), G::kLine),
                  given, Qt::AlignLeft, true);
    }

    for (const PlaceGroup &group : places.groups()) {
        const int end = group.first + group.count;
        // The cursor counts as a start because the group's places may all be empty when its turn
        // comes: the minus sign shows before the product's first figure, the rule only once its
        // last is written.
        bool started = cursor >= group.first && cursor < end;
        bool whole = true;
        for (int p = group.first; p < end; ++p) {
            started = started || written(p);
            whole = whole && written(p);
        }
        if (!started || group.role != PlaceRole::Product)
            continue;
        const Cell &first = m_cells[std::size_t(group.first)];
        painter.setPen(Qt::black);
        paintText(painter, QRectF(first.em.left() - m_minus, first.em.top(), m_minus, G::kLine),
                  kMinus, Qt::AlignRight, false);
        if (whole) {
            // The rule covers both the minus sign and the width laid out for it, from whichever
            // begins further left: with the sign at 0.6 and ruleLeft at 0.5 it starts at 0.5.
            const double left = std::min(first.em.left() - m_minus, first.ruleLeft);
            painter.fillRect(onBoard(QRectF(left, first.em.top() + G::kRuleTop,
                                            first.ruleRight - left, G::kRule)),
                             Qt::black);
        }
    }

    // Painted before the figures, since its fill would hide a wrong figure shown at the cursor.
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
            // A 0 taken past the dividend's end has no figure above it and gets no arrow. The
            // arrow leaves its grey pen set, so black is chosen after it.
            if (m_cells[p].fromDividend)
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
    QString description;
    if (m_attempt) {
        name = QString::fromStdString(PlaceWords::division(m_attempt->places()));
        // done() is asked first because the cursor is then -1, which names no place.
        description = m_attempt->done() ? QStringLiteral("División terminada")
                                        : QString::fromStdString(PlaceWords::name(
                                              m_attempt->places(), m_attempt->cursor()));
    }
    if (name != accessibleName()) {
        setAccessibleName(name);
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // The place the next figure goes to has the focus, so that a reader says its step.
    if (m_attempt && !m_attempt->done() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        // Children are numbered as the places are, so the cursor serves as the child's index.
        // Nothing is sent while the focus is elsewhere, as it would report a focus the board does
        // not have.
        focus.setChild(m_attempt->cursor());
        QAccessible::updateAccessibility(&focus);
    }
}

void DivisionBoard::announcePlaces() {
    if (!m_attempt)
        return;
    // One typed figure can change several places: a turn moves the written ones to the other end,
    // and given figures follow the last one of a number. Comparing figure and state together
    // catches a wrong 5 replaced by a wrong 7, where the state stays the same; the same wrong
    // figure typed again is not told twice.
    for (std::size_t p = 0; p < m_announced.size(); ++p) {
        const std::pair<char, PlaceState> now{m_attempt->shown(int(p)), m_attempt->state(int(p))};
        if (now == m_announced[p])
            continue;
        m_announced[p] = now;
        for (QAccessible::Event change :
             {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent event(this, change);
            event.setChild(int(p));
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace cuentas
