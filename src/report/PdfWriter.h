#pragma once

#include "Document.h"

#include <QByteArray>
#include <QString>

namespace cuentas {

// Writes a Document as a PDF: one page per page of the paper's size (A4 portrait for every
// sheet), no margins, the text as real text in the embedded fonts, the title from the report
// title, creator "cuentas". The file is written to a temporary file and renamed into place, so a
// failed save leaves no partial file and the old file, if any, untouched.
class PdfWriter {
public:
    // On failure returns false and, when error is given, a one-line Spanish message saying why.
    static bool write(const Document &document, const QString &path, QString *error = nullptr);
    // The PDF's bytes, drawn in memory; empty if Qt could not start the PDF.
    static QByteArray toBytes(const Document &document);
};

} // namespace cuentas
