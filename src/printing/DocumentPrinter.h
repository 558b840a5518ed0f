#pragma once

#include "Document.h"

#include <QString>

#include <functional>

class QPrinter;

namespace cuentas {

// Prints a document's pages as they are, on the whole sheet of paper (no margins), each page
// through PageRenderer: the preview's Print and the command line's --imprimir share it. It
// honours the page range and the copies chosen on the printer; it never generates anything.
class DocumentPrinter {
public:
    // Job name (the document's title), A4, portrait, full page and zero margins. The printer,
    // range and copies stay as the user chose them.
    static void prepare(QPrinter &printer, const Document &document);
    // Told before the first sheet and after each one, with the sheets sent and the sheets in all;
    // false ends the job there. What was sent by then still prints: Qt cannot take a job back.
    using Progress = std::function<bool(int done, int total)>;

    // Prints the pages in the printer's range; false with a Spanish message when nothing could
    // be printed (no pages, a range past the last page, or the printer refused to start).
    static bool print(const Document &document, QPrinter &printer, QString *error,
                      const Progress &progress = {});
};

} // namespace cuentas
