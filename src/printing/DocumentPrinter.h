#pragma once

#include "report/Document.h"
#include "report/PageSource.h"

#include <QString>

#include <functional>

class QPrinter;

namespace cuentas {

// Prints a document's pages as they are, on the whole sheet of paper (no margins), each page
// through PageRenderer: the preview's Print and the command line's --imprimir share it. It
// honours the page range and the copies chosen on the printer; it never generates anything.
class DocumentPrinter {
public:
    // Job name (the document's title, as jobName() gives it), A4, portrait, full page and zero
    // margins. The printer, range and copies stay as the user chose them.
    static void prepare(QPrinter &printer, const Document &document);
    static void prepare(QPrinter &printer, const PageSource &pages);
    // The title as one line: a title read from a file may hold line breaks, and the job name
    // goes into the print system's logs a line a job. Each control character, line or
    // paragraph separator becomes a space.
    static QString jobName(const QString &title);
    // Whether CUPS will take a job for the printer: false, with a Spanish message, when it refuses
    // jobs or cannot be reached; true when it will, with a notice in *message if the job is to
    // wait in a paused printer's queue (else *message is emptied).
    static bool check(const QString &printerName, QString *message);
    // Told before the first sheet and after each one, with the sheets sent and the sheets in all;
    // false ends the job there. What was sent by then still prints: Qt cannot take a job back.
    using Progress = std::function<bool(int done, int total)>;

    // Prints the pages in the printer's range; false with a Spanish message in *message when
    // nothing could be printed (no pages, a range past the last page, a printer that refuses
    // jobs or did not get the job). True when the job went out; *message then holds the notice
    // of check(), if any, for the user.
    static bool print(const Document &document, QPrinter &printer, QString *message,
                      const Progress &progress = {});
    // The same, each page asked of the source as it goes to the printer and let go after it:
    // a key made page by page prints holding one page. Copies of a page in a row share it; a
    // collated copy asks for every page again.
    static bool print(const PageSource &pages, QPrinter &printer, QString *message,
                      const Progress &progress = {});
};

} // namespace cuentas
