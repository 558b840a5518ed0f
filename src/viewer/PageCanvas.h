#pragma once

#include "report/Document.h"

#include <QImage>
#include <QList>
#include <QWidget>

namespace cuentas {

// Shows one page of a document at a scale, with an optional highlighted box, on a grey margin.
// The page is painted through PageRenderer into an image at the screen's device-pixel ratio;
// the last few images are kept, so that paging back and forth does not paint again. A page too
// big for that (a high zoom) is painted straight onto the widget, only where it is exposed.
// A document without pages shows a line saying so.
class PageCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 12;

    explicit PageCanvas(QWidget *parent = nullptr);

    // The document must outlive the canvas or be replaced before it goes.
    void setDocument(const Document *document);
    void setPage(int index);
    // The document's page at index was made anew: its picture goes, and it is painted again if
    // shown.
    void pageChanged(int index);
    int page() const { return m_page; }
    // Screen pixels per tenth of a millimetre.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // A box in tenths to mark on the page; an empty rect marks nothing.
    void setHighlight(const QRectF &box);
    // The highlighted box in widget coordinates.
    QRect highlightArea() const;

    QSize sizeHint() const override;
    // How many page images were painted, and what the kept ones weigh: tests check the cache.
    int renderCount() const { return m_renderCount; }
    qsizetype cachedBytes() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Cached {
        int page;
        QSize size;
        qreal ratio;
        QImage image;
    };

    QSize pagePixels() const;
    bool hasPage() const;
    bool fitsTheCache() const;
    const QImage &pageImage();

    const Document *m_document = nullptr;
    int m_page = 0;
    double m_scale = 0.3;
    QRectF m_highlight;
    QList<Cached> m_cache;
    int m_renderCount = 0;
};

} // namespace cuentas
