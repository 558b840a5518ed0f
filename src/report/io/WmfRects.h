#pragma once

#include <QByteArray>
#include <QRgb>

#include <vector>

namespace cuentas {

// Filled rectangles as a Windows metafile, the picture format every word processor reads and
// draws as lines, not pixels: a page's rules as one picture, where a shape for each would cost a
// reader more to lay out than all the page's text. Units are the picture's own: twips of the
// page, so A4 is 11906 × 16838 and fits the format's 16-bit coordinates.
class WmfRects {
public:
    WmfRects(int width, int height);

    // From left to right and top to bottom, in twips.
    void add(int left, int top, int right, int bottom, QRgb colour);
    bool isEmpty() const { return m_rects.empty(); }
    // The metafile: a header, the window, no outline, a brush for each colour in turn, the
    // rectangles and the end.
    QByteArray bytes() const;

private:
    struct Filled {
        int left, top, right, bottom;
        QRgb colour;
    };
    int m_width;
    int m_height;
    std::vector<Filled> m_rects;
};

} // namespace cuentas
