#pragma once

#include "report/Document.h"
#include "report/PageSource.h"

#include <QByteArray>
#include <QString>

namespace cuentas {

// Writes a document as RTF that a word processor opens with the layout kept, and quickly: every
// page becomes a page; its one-line labels in the sans face are lines of a few absolutely placed
// frames, placed by tab stops (RtfLines), every other text and memo a frame at its box; its
// filled rectangles one metafile picture (WmfRects), an outlined one a drawing shape (\shp) in
// its colours. Positions are exact; line breaks inside a memo's frame are the word processor's,
// as the text is wrapped by its own metrics.
//
// Units: 1 tenth of a millimetre = 1440 / 254 ≈ 5.6693 twips, so A4 (2100 × 2970) is
// \paperw11906\paperh16838.
// Text: code page 1252, "ñ" is \'f1 and "¯" \'af; other characters are \uN? ("→" is \u8594?,
// code points above 32767 are written negative, as RTF wants a signed 16-bit number).
class RtfWriter {
public:
    static QByteArray toRtf(const Document &document);
    static QByteArray toRtf(const PageSource &pages);

    // The text with RTF's special characters and everything outside ASCII escaped.
    static QByteArray escape(const QString &text);
};

} // namespace cuentas
