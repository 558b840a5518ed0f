#pragma once

#include "report/Document.h"

#include <QScrollArea>

namespace cuentas {

class PageCanvas;

// The scrolled page of the preview and its zoom: a whole page, the page's width, or a fixed
// scale (100 % is the paper's real size on the screen). The two fitting modes follow the window
// as it is resized. Ctrl+wheel zooms around the mouse; at a whole page, where there is nothing
// to scroll, the wheel asks for the next or previous page, which the window turns.
class PageView : public QScrollArea {
    Q_OBJECT

public:
    enum class Zoom { WholePage, PageWidth, Fixed };

    explicit PageView(QWidget *parent = nullptr);

    void setDocument(const Document *document);
    void setPage(int index);
    int page() const;
    void setHighlight(const QRectF &box);

    void setZoom(Zoom zoom);
    Zoom zoom() const { return m_zoom; }
    // Relative to the paper's real size: 1.0 is 100 %.
    double zoomFactor() const;
    void setZoomFactor(double factor);
    // Both keep the middle of what is seen in place.
    void zoomIn();
    void zoomOut();
    bool canZoomIn() const;
    bool canZoomOut() const;

    PageCanvas *canvas() const { return m_canvas; }

signals:
    void zoomChanged(double factor);
    // +1 the next page, -1 the previous one.
    void pageTurnWanted(int by);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    double realSizeScale() const; // screen pixels per tenth at 100 %
    void applyZoom();
    // Scales by `by`, keeping the point of the paper at `at` (viewport pixels) where it is.
    void zoomAround(QPointF at, double by);
    // Whole wheel notches in `delta` (eighths of a degree), the rest kept in `pending`.
    static int notches(int delta, int &pending);

    PageCanvas *m_canvas = nullptr;
    const Document *m_document = nullptr;
    Zoom m_zoom = Zoom::WholePage;
    double m_factor = 1.0;
    int m_pendingZoom = 0;
    int m_pendingTurn = 0;
};

} // namespace cuentas
