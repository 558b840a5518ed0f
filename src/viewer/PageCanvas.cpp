/*
 * Draws the current page of a borrowed document, with its margin, shadow, frame and highlight. The
 * setters change the state and ask for a repaint; paintEvent then takes the page from a small
 * image cache or, when it is too large for that, draws it directly. Whatever changes the size in
 * pixels must also resize the widget, since the scroll area around it goes by that size.
 */
#include "viewer/PageCanvas.h"

#include "report/PageRenderer.h"

#include <QPaintEvent>
#include <QPainter>

namespace cuentas {

namespace {

// With the pixel limit below, the cache stays within 4 × 16 MB = 64 MB.
constexpr qsizetype kCachedPages = 4;
// At most 4 M device pixels (16 MB) an image: 400 % of A4 would be 57 MB, 230 MB on a 2× screen,
// and a page a metre square from a page file 900 MB.
constexpr qint64 kMaxCachedPixels = 4 * 1024 * 1024;

} // namespace

PageCanvas::PageCanvas(QWidget *parent)
    : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageCanvas::setDocument(const Document *document) {
    m_document = document;
    // Images are keyed by page number, not by document, so they must go even when the same pointer
    // comes in with new content.
    m_cache.clear();
    m_highlight = {};
    m_page = 0;
    resize(sizeHint());
    update();
}

void PageCanvas::pageChanged(int index) {
    // One page may be kept at several scales; all of its images go.
    m_cache.removeIf([index](const Cached &c) { return c.page == index; });
    if (index == m_page)
        update();
}

// The highlight belongs to the page being left, so it goes with it. Asking for the page already
// shown keeps it.
void PageCanvas::setPage(int index) {
    if (index == m_page)
        return;
    m_page = index;
    m_highlight = {};
    update();
}

void PageCanvas::setScale(double scale) {
    if (qFuzzyCompare(scale, m_scale))
        return;
    // The cache is left alone: images of the old scale no longer match on size and drop out as new
    // ones come.
    m_scale = scale;
    resize(sizeHint());
    update();
}

void PageCanvas::setHighlight(const QRectF &box) {
    m_highlight = box;
    update();
}

// From tenths to widget pixels, with 3 pixels of room for the pen. At scale 0.5 a box at (100,
// 200) of 400 × 50 becomes (50, 100) of 200 × 25, moves to (62, 112) with the margin, and ends at
// (59, 109) as 206 × 31.
QRect PageCanvas::highlightArea() const {
    if (m_highlight.isEmpty())
        return {};
    const QRectF r(m_highlight.topLeft() * m_scale, m_highlight.size() * m_scale);
    return r.translated(kMargin, kMargin).toAlignedRect().adjusted(-3, -3, 3, 3);
}

QSize PageCanvas::pagePixels() const {
    const QSizeF paper = m_document ? m_document->paper : kA4Size;
    // At least one pixel each way, so that a tiny scale never gives an empty image.
    return (paper * m_scale).toSize().expandedTo(QSize(1, 1));
}

bool PageCanvas::hasPage() const {
    return m_document && m_page >= 0 && m_page < m_document->pages.size();
}

// Counts device pixels. Paper of 2100 × 2970 tenths at scale 0.3 on a 2× screen is 1260 × 1782,
// about 2.2 M, and is cached; at scale 1.0 on a 1× screen it is 6.2 M and is drawn directly.
bool PageCanvas::fitsTheCache() const {
    const QSizeF device = QSizeF(pagePixels()) * devicePixelRatioF();
    return device.width() * device.height() <= double(kMaxCachedPixels);
}

qsizetype PageCanvas::cachedBytes() const {
    qsizetype bytes = 0;
    for (const Cached &c : m_cache)
        bytes += c.image.sizeInBytes();
    return bytes;
}

QSize PageCanvas::sizeHint() const {
    return pagePixels() + QSize(2 * kMargin, 2 * kMargin);
}

// The cache is ordered by last use: a hit moves to the front, a new image goes in there, and the
// one at the back is dropped. The reference returned holds only until the cache next changes.
const QImage &PageCanvas::pageImage() {
    const QSize size = pagePixels();
    const qreal ratio = devicePixelRatioF();
    for (qsizetype i = 0; i < m_cache.size(); ++i) {
        const Cached &c = m_cache[i];
        if (c.page == m_page && c.size == size && qFuzzyCompare(c.ratio, ratio)) {
            m_cache.move(i, 0);
            return m_cache.first().image;
        }
    }
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in widget pixels while the image keeps the screen's
    // full resolution.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (hasPage()) {
        QPainter painter(&image);
        PageRenderer::drawPage(painter, m_document->pages[m_page], m_document->paper,
                               QRectF(QPointF(0, 0), QSizeF(size)));
    }
    ++m_renderCount;
    m_cache.prepend({m_page, size, ratio, image});
    if (m_cache.size() > kCachedPages)
        m_cache.removeLast();
    return m_cache.first().image;
}

void PageCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    if (!hasPage()) {
        painter.setPen(palette().color(QPalette::BrightText));
        // In the middle of what the scroll area shows, which may be a small part of the canvas.
        const QRect seen = visibleRegion().boundingRect();
        painter.drawText(seen.isEmpty() ? rect() : seen, Qt::AlignCenter,
                         QStringLiteral("El documento no tiene páginas."));
        return;
    }
    const QRect pageRect(QPoint(kMargin, kMargin), pagePixels());
    painter.fillRect(pageRect.translated(3, 3), QColor(0, 0, 0, 60)); // a shadow
    if (fitsTheCache()) {
        painter.drawImage(pageRect.topLeft(), pageImage());
    } else {
        // The widget's painter is clipped to the exposed part: only that much is rasterised.
        painter.fillRect(pageRect & event->rect(), Qt::white);
        PageRenderer::drawPage(painter, m_document->pages[m_page], m_document->paper, pageRect);
    }
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(pageRect.adjusted(-1, -1, 0, 0));
    if (!m_highlight.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(230, 120, 0), 2));
        painter.setBrush(QColor(255, 220, 0, 90));
        painter.drawRect(highlightArea());
    }
}

} // namespace cuentas
