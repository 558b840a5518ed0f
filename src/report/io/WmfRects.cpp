#include "report/io/WmfRects.h"

#include <QtEndian>

#include <algorithm>
#include <initializer_list>

namespace cuentas {

namespace {

// The records used, by their function numbers.
enum : quint16 {
    kEof = 0x0000,
    kSetMapMode = 0x0103,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePen = 0x02FA,
    kCreateBrush = 0x02FC,
    kRectangle = 0x041B,
};
constexpr quint16 kAnisotropic = 8; // the picture is stretched to its frame
constexpr quint16 kNullPen = 5;
constexpr quint16 kSolidBrush = 0;

class Records {
public:
    // Each word as 16 bits: a coordinate is signed, a colour's half is not.
    void add(quint16 function, std::initializer_list<int> words) {
        const quint32 size = 3 + quint32(words.size());
        m_largest = std::max(m_largest, size);
        put32(size);
        put16(function);
        for (const int w : words)
            put16(quint16(w));
    }
    // The header before the records: a metafile in memory, of version 3, with two objects.
    QByteArray withHeader() const {
        Records header;
        header.put16(1);
        header.put16(9);
        header.put16(0x0300);
        header.put32(quint32(9 + m_bytes.size() / 2));
        header.put16(2);
        header.put32(m_largest);
        header.put16(0);
        return header.m_bytes + m_bytes;
    }

private:
    void put16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        m_bytes.append(b, 2);
    }
    void put32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        m_bytes.append(b, 4);
    }

    QByteArray m_bytes;
    quint32 m_largest = 3;
};

} // namespace

WmfRects::WmfRects(int width, int height)
    : m_width(width)
    , m_height(height) {}

void WmfRects::add(int left, int top, int right, int bottom, QRgb colour) {
    m_rects.push_back({left, top, right, bottom, colour});
}

QByteArray WmfRects::bytes() const {
    Records r;
    r.add(kSetMapMode, {kAnisotropic});
    r.add(kSetWindowOrg, {0, 0});
    r.add(kSetWindowExt, {m_height, m_width});
    r.add(kCreatePen, {kNullPen, quint16(0), quint16(0), quint16(0), quint16(0)});
    r.add(kSelectObject, {quint16(0)});
    // The brushes take the second place of the object table in turn.
    std::vector<Filled> rects = m_rects;
    std::stable_sort(rects.begin(), rects.end(),
                     [](const Filled &a, const Filled &b) { return a.colour < b.colour; });
    bool brush = false;
    QRgb current = 0;
    for (const Filled &f : rects) {
        if (!brush || f.colour != current) {
            if (brush)
                r.add(kDeleteObject, {quint16(1)});
            // A COLORREF: red in the low byte, then green and blue.
            const quint32 ref = quint32(qRed(f.colour)) | quint32(qGreen(f.colour)) << 8 |
                                quint32(qBlue(f.colour)) << 16;
            r.add(kCreateBrush,
                  {kSolidBrush, quint16(ref & 0xFFFF), quint16(ref >> 16), quint16(0)});
            r.add(kSelectObject, {quint16(1)});
            brush = true;
            current = f.colour;
        }
        // Without an outline a rectangle is filled a unit short of its right and bottom edges.
        r.add(kRectangle, {f.bottom + 1, f.right + 1, f.top, f.left});
    }
    r.add(kEof, {});
    return r.withHeader();
}

} // namespace cuentas
