#pragma once

#include "report/Document.h"
#include "report/PageSource.h"

#include <QList>
#include <QString>

#include <optional>

namespace cuentas {

enum class DocumentFormat { Pdf, Rtf, PageFile };

// The one door through which a document goes to a file and comes back: the formats the program
// writes, which one a file name asks for (its extension, in any case), which documents may be
// written, and what every refusal says. The writers behind it (PdfWriter, RtfWriter, PageFile)
// only make bytes; SaveFile puts them on disk whole or not at all. Names are file names as the
// program's arguments are decoded (FileName), so any name on disk can be read and written. It
// shows no windows: the command line and the preview both call it and show its messages their
// own way.
//
// A new format: its row in the table in DocumentFiles.cpp and its writer in bytesOf().
class DocumentFiles {
public:
    struct Format {
        DocumentFormat format;
        QString suffix;      // lower case, without the dot
        QString description; // what a file dialog calls it: "Documento PDF"
        // A document without pages is written, not refused: the file keeps exactly what is
        // shown. A PDF or RTF of no pages would open as a blank page, with nothing said.
        bool keepsEmpty;
        bool readable; // read() opens it
    };

    // Makes a file's bytes depend on its document alone, so that the same series writes the
    // same file but for the PDF's creation date: first thing in a program's main(), before any
    // hash table is made, as it holds for the whole program.
    static void makeRepeatable();

    static const QList<Format> &formats();
    static const Format &format(DocumentFormat format);
    // Nothing for an extension no writer handles.
    static std::optional<DocumentFormat> formatFor(const QString &path);
    // ".pdf, .rtf o .cuentas", for a message that says what a name must end in.
    static QString suffixList();
    // A file dialog's filter for the format: "Documento PDF (*.pdf)".
    static QString filter(DocumentFormat format);

    // On failure returns false and, when error is given, one line in Spanish saying why; the
    // file, if any, is left as it was.
    static bool write(const Document &document, const QString &path, QString *error);
    static bool write(const Document &document, DocumentFormat format, const QString &path,
                      QString *error);
    // The bytes write() would put in the file, with the same refusals, and nothing written: for
    // a job of several files that are all made before any is written (SaveSet).
    static std::optional<QByteArray> bytes(const Document &document, DocumentFormat format,
                                           const QString &path, QString *error);
    // The same from pages made as they are written, such as a key's.
    static std::optional<QByteArray> bytes(const PageSource &pages, DocumentFormat format,
                                           const QString &path, QString *error);
    // Any file the program can read, known by its contents whatever its name. Only a file is
    // opened: a folder, a FIFO, a device or a socket is refused at once.
    static std::optional<Document> read(const QString &path, QString *error);
};

} // namespace cuentas
