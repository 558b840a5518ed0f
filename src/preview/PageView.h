#pragma once

#include "Document.h"

#include <QScrollArea>

namespace cuentas {

class PageCanvas;

// The scrolled page of the preview and its zoom: a whole page, the page's width, or a fixed
// scale (100 % is the paper's real size on the screen). The two fitting modes follow the window
// as it is resized.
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
    void zoomIn();
    void zoomOut();

    PageCanvas *canvas() const { return m_canvas; }

signals:
    void zoomChanged(double factor);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double realSizeScale() const; // screen pixels per tenth at 100 %
    void applyZoom();

    PageCanvas *m_canvas = nullptr;
    const Document *m_document = nullptr;
    Zoom m_zoom = Zoom::WholePage;
    double m_factor = 1.0;
};

} // namespace cuentas
