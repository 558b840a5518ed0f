#pragma once

#include "report/Document.h"
#include "report/PageSource.h"

#include <QByteArray>

namespace cuentas {

// Writes a Document as a PDF: one page per page of the paper's size (A4 portrait for every
// sheet), no margins, the text as real text in the embedded fonts, the title from the report
// title, creator "cuentas". It makes the bytes only: DocumentFiles decides what may be written and
// puts them on disk.
class PdfWriter {
public:
    // Empty when Qt cannot draw a PDF at all. A document without pages still gives one blank
    // page, as every PDF has one.
    static QByteArray toPdf(const Document &document);
    static QByteArray toPdf(const PageSource &pages);
};

} // namespace cuentas
