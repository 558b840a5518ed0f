/*
 * Shows the check of a division while it is typed, the product's line first and the sum's below it
 * once the cursor has passed the product. The widget only reads the PruebaWork it is given, so
 * refresh has to follow each change to that work's entry before the text and the picture agree
 * with it. Both lines share one numbering of places, the sum's going on where the product's ends,
 * which is why written and paintEvent hand each line its first place. The work must stay alive
 * until setWork is given another or null.
 */
#include "practice/PruebaLine.h"

#include "key/TextMetrics.h"
#include "practice/DivisionBoard.h"
#include "practice/PlaceWords.h"
#include "practice/PruebaWork.h"
#include "report/Fonts.h"

#include <QAccessible>
#include <QPainter>

namespace cuentas {

namespace {

const QColor kCursorFill(255, 240, 160);
const QColor kCursorFrame(21, 101, 192);

QString fromUtf8(const std::string &text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Starts hidden, as there is nothing to show until setWork brings a work. The pixel size set here
// replaces the size the font was made with, so the text matches the heights computed from kPixels.
PruebaLine::PruebaLine(QWidget *parent)
    : QWidget(parent)
    , m_font(Fonts::font(FontSpec{TextMetrics::figuresFamily(), 1, false})) {
    setObjectName(QStringLiteral("pruebaLine"));
    setAccessibleName(QStringLiteral("Prueba"));
    m_font.setPixelSize(kPixels);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hide();
}

void PruebaLine::setWork(const PruebaWork *work) {
    m_work = work;
    setVisible(work != nullptr);
    refresh();
}

// Puts the cursor's place in the accessible description and the figures so far in the name, then
// asks for a repaint. Each text is set only when it differs, because setting it announces a change
// to a screen reader even if the words are the same. Without a work the description is empty and
// the name is plain "Prueba".
void PruebaLine::refresh() {
    QString description;
    if (m_work && !m_work->entry().done())
        description = fromUtf8(PlaceWords::name(*m_work, m_work->entry().cursor()));
    else if (m_work)
        description = QStringLiteral("Prueba terminada: sale el dividendo");
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    const QString value = written();
    const QString name =
        value.isEmpty() ? QStringLiteral("Prueba") : QStringLiteral("Prueba: ") + value;
    if (name != accessibleName())
        setAccessibleName(name);
    update();
}

// Stray keys are caught here because QWidget::event turns Tab into a change of focus before
// keyPressEvent is reached. Accepting the event also keeps it from going on to the parent.
bool PruebaLine::event(QEvent *event) {
    if (m_work && DivisionBoard::isStrayKey(event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Needs a work set. Only digits use up a place: in "277,2" the figures take places 0 to 3 from a
// first of 0, and the comma is copied without moving the count.
QString PruebaLine::lineText(const QString &start, const QString &number, int first) const {
    QString out = start + QStringLiteral(" = ");
    int place = first;
    for (QChar c : number) {
        if (!c.isDigit()) {
            out += c;
            continue;
        }
        const char shown = m_work->entry().shown(place++);
        out += shown ? QChar(QLatin1Char(shown)) : QChar(u'_');
    }
    return out;
}

QString PruebaLine::written() const {
    if (!m_work)
        return {};
    QString out = lineText(fromUtf8(m_work->productOf()), fromUtf8(m_work->product()), 0);
    const FigureEntry &entry = m_work->entry();
    // For 7 × 6 = 42 and a remainder of 3, the product holds places 0 and 1, so the sum's line
    // joins when the cursor reaches 2. paintEvent uses the same condition, and the two must stay
    // alike for the text read out to match the boxes drawn.
    if (!m_work->sumOf().empty() && (entry.done() || entry.cursor() >= m_work->productPlaces()))
        out += QStringLiteral("; ") + lineText(fromUtf8(m_work->sumOf()), fromUtf8(m_work->sum()),
                                               m_work->productPlaces());
    return out;
}

// Two lines of 45 pixels and 8 to spare, 98 in all. With the fixed vertical policy the height is
// the same before and after the sum's line appears, so the layout around it does not jump.
QSize PruebaLine::minimumSizeHint() const {
    return QSize(kPixels * 8, int(kPixels * 1.5 * 2) + 8);
}

QSize PruebaLine::sizeHint() const {
    return minimumSizeHint();
}

// Walks the number from left to right with x as the pen's position, giving each figure a box and a
// comma just its own width. Places are counted as in lineText.
void PruebaLine::paintLine(QPainter &painter, double top, const QString &start,
                           const QString &number, int first) const {
    const QFontMetricsF metrics(m_font);
    const double line = kPixels * 1.5;
    const double box = metrics.horizontalAdvance(QStringLiteral("0")) + 14;
    double x = 4;
    painter.setPen(Qt::black);
    const QString lead = start + QStringLiteral(" = ");
    painter.drawText(QRectF(x, top, metrics.horizontalAdvance(lead) + 2, line),
                     Qt::AlignLeft | Qt::AlignVCenter, lead);
    x += metrics.horizontalAdvance(lead) + 4;
    const FigureEntry &entry = m_work->entry();
    int place = first;
    for (QChar c : number) {
        if (!c.isDigit()) {
            const double width = metrics.horizontalAdvance(c);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x, top, width, line), Qt::AlignCenter, QString(c));
            x += width;
            continue;
        }
        const QRectF cell(x, top + 4, box, line - 8);
        if (entry.cursor() == place) {
            painter.setPen(QPen(kCursorFrame, 2));
            painter.setBrush(kCursorFill);
            painter.drawRoundedRect(cell, 4, 4);
            // The brush stays set on the painter, so without this the plain boxes after the
            // cursor's would be filled with its colour too.
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(QColor(190, 190, 190), 1));
            painter.drawRect(cell);
        }
        if (const char shown = entry.shown(place)) {
            switch (entry.state(place)) {
            case PlaceState::Wrong:
                painter.setPen(DivisionBoard::kWrong);
                break;
            case PlaceState::Helped:
                painter.setPen(DivisionBoard::kHelped);
                break;
            default:
                painter.setPen(DivisionBoard::kInk);
                break;
            }
            painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(shown)));
        }
        x += box + 4;
        ++place;
    }
}

void PruebaLine::paintEvent(QPaintEvent *) {
    ++m_paints;
    if (!m_work)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_font);
    const double line = kPixels * 1.5;
    paintLine(painter, 0, QStringLiteral("Prueba: ") + fromUtf8(m_work->productOf()),
              fromUtf8(m_work->product()), 0);
    const FigureEntry &entry = m_work->entry();
    if (!m_work->sumOf().empty() && (entry.done() || entry.cursor() >= m_work->productPlaces()))
        paintLine(painter, line, fromUtf8(m_work->sumOf()), fromUtf8(m_work->sum()),
                  m_work->productPlaces());
}

} // namespace cuentas
