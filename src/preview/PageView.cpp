/*
 * Shows one page at a time in a scroll area and decides how large it is drawn. A new document,
 * zoom mode or factor, and a resize while the page is fitted, all end in applyZoom(), where the
 * canvas gets its scale. m_factor counts only in Zoom::Fixed; the other modes work from the room
 * there is.
 */
#include "PageView.h"

#include "Length.h"
#include "PageCanvas.h"

#include <QScrollBar>

#include <cmath>

namespace cuentas {

namespace {

constexpr double kMinFactor = 0.1;
constexpr double kMaxFactor = 4.0;
constexpr double kStep = 1.25;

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

// Only the pointer is kept, so the document must outlive its time on show.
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
    // The margins are counted from the centre: an area 60 wide asks for 100 on each side, 30 for
    // its own half and 70 to spare.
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

// Starts from the scale on show, not from m_factor, so a page fitted at 0.8 goes to 0.8 × 1.25 =
// 1.0 and stays fixed there.
void PageView::zoomIn() {
    setZoomFactor(zoomFactor() * kStep);
}
void PageView::zoomOut() {
    setZoomFactor(zoomFactor() / kStep);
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
    // The smaller ratio is the one at which both sides fit: room of 800 by 900 for a paper of 2100
    // by 2970 gives 0.381 and 0.303, so 0.303.
    if (m_zoom == Zoom::WholePage)
        scale = std::min(room.width() / paper.width(), room.height() / paper.height());
    else if (m_zoom == Zoom::PageWidth)
        // The page is taller than the window then, and takes a vertical scroll bar.
        scale = (room.width() - verticalScrollBar()->sizeHint().width()) / paper.width();
    // Fitted pages keep to the same limits; a window narrower than the margins makes the room
    // negative, and the scale ends at the minimum.
    scale = std::clamp(scale, kMinFactor * realSizeScale(), kMaxFactor * realSizeScale());
    const double before = m_canvas->scale();
    m_canvas->setScale(scale);
    if (!qFuzzyCompare(before, scale))
        emit zoomChanged(zoomFactor());
}

void PageView::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    // A fixed zoom does not depend on the window's size.
    if (m_zoom != Zoom::Fixed)
        applyZoom();
}

} // namespace cuentas
