#include "viewer/PageView.h"

#include "report/Length.h"
#include "viewer/PageCanvas.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace cuentas {

namespace {

constexpr double kMinFactor = 0.1;
constexpr double kMaxFactor = 4.0;
constexpr double kStep = 1.25;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;

} // namespace

PageView::PageView(QWidget *parent)
    : QScrollArea(parent)
    , m_canvas(new PageCanvas) {
    setObjectName(QStringLiteral("pageView"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_canvas);
    setWidgetResizable(false);
}

void PageView::setDocument(const Document *document) {
    m_document = document;
    m_canvas->setDocument(document);
    applyZoom();
}

void PageView::setPage(int index) {
    m_canvas->setPage(index);
    verticalScrollBar()->setValue(0);
}

int PageView::page() const {
    return m_canvas->page();
}

void PageView::setHighlight(const QRectF &box) {
    m_canvas->setHighlight(box);
    const QRect area = m_canvas->highlightArea();
    if (!area.isEmpty())
        ensureVisible(area.center().x(), area.center().y(), area.width() + 40, area.height() + 40);
}

void PageView::setZoom(Zoom zoom) {
    m_zoom = zoom;
    applyZoom();
}

double PageView::zoomFactor() const {
    return m_canvas->scale() / realSizeScale();
}

void PageView::setZoomFactor(double factor) {
    m_zoom = Zoom::Fixed;
    m_factor = std::clamp(factor, kMinFactor, kMaxFactor);
    applyZoom();
}

void PageView::zoomIn() {
    zoomAround(QRectF(viewport()->rect()).center(), kStep);
}
void PageView::zoomOut() {
    zoomAround(QRectF(viewport()->rect()).center(), 1 / kStep);
}

// A hair's room: 4.0 / 1.25 * 1.25 need not come back to exactly 4.0.
bool PageView::canZoomIn() const {
    return zoomFactor() < kMaxFactor * (1 - 1e-6);
}
bool PageView::canZoomOut() const {
    return zoomFactor() > kMinFactor * (1 + 1e-6);
}

void PageView::zoomAround(QPointF at, double by) {
    const QPointF margin(PageCanvas::kMargin, PageCanvas::kMargin);
    const QPointF onPaper = (at - QPointF(m_canvas->pos()) - margin) / m_canvas->scale();
    setZoomFactor(zoomFactor() * by);
    // The scroll area has already taken the canvas's new size into its scroll bars.
    const QPointF now = onPaper * m_canvas->scale() + margin;
    horizontalScrollBar()->setValue(qRound(now.x() - at.x()));
    verticalScrollBar()->setValue(qRound(now.y() - at.y()));
}

int PageView::notches(int delta, int &pending) {
    // A fine-grained wheel or touchpad sends many small deltas; they add up to notches.
    if ((pending > 0 && delta < 0) || (pending < 0 && delta > 0))
        pending = 0;
    pending += delta;
    const int whole = pending / kNotch;
    pending -= whole * kNotch;
    return whole;
}

void PageView::wheelEvent(QWheelEvent *event) {
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        if (const int n = notches(delta, m_pendingZoom))
            zoomAround(event->position(), std::pow(kStep, n));
        event->accept();
        return;
    }
    if (m_zoom == Zoom::WholePage) {
        // Wheel down, the next page.
        if (const int n = notches(delta, m_pendingTurn))
            emit pageTurnWanted(-n);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

double PageView::realSizeScale() const {
    return logicalDpiX() / kTenthsPerInch;
}

void PageView::applyZoom() {
    const QSizeF paper = m_document ? m_document->paper : kA4Size;
    // As if there were no scroll bars: a fitted page needs none, except the page width's
    // vertical one, which is allowed for below.
    const QSize room =
        maximumViewportSize() - QSize(2 * PageCanvas::kMargin, 2 * PageCanvas::kMargin);
    double scale = m_factor * realSizeScale();
    if (m_zoom == Zoom::WholePage)
        scale = std::min(room.width() / paper.width(), room.height() / paper.height());
    else if (m_zoom == Zoom::PageWidth)
        // The page is taller than the window then, and takes a vertical scroll bar.
        scale = (room.width() - verticalScrollBar()->sizeHint().width()) / paper.width();
    scale = std::clamp(scale, kMinFactor * realSizeScale(), kMaxFactor * realSizeScale());
    const double before = m_canvas->scale();
    m_canvas->setScale(scale);
    if (!qFuzzyCompare(before, scale))
        emit zoomChanged(zoomFactor());
}

void PageView::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    if (m_zoom != Zoom::Fixed)
        applyZoom();
}

} // namespace cuentas
