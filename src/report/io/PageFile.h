#pragma once

#include "report/Document.h"
#include "report/PageSource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace cuentas {

class PayloadStream;

// The program's own page file (".cuentas"): a document exactly as shown, to be loaded back into
// the preview and printed or saved again without a new draw.
//
// Layout, little-endian:
//   header (20 bytes): magic "CUENTAS\x1a", version (u16), reserved (u16, 0),
//                      payload size (u32), CRC-32 of the payload (u32)
//   payload:           title, paper width and height (f64), page count (u32), and per page
//                      an item count (u32) and the items with every field of PageItem;
//                      from version 2 on, then the series: a presence byte and, when present,
//                      the kind's id, a presence byte and the seed (u32), a sheet count (u32)
//                      and per sheet a row count (u32), per row a problem count (u32) and per
//                      problem its dividend and divisor (i32); from version 3 on, then a
//                      presence byte and, when present, the choice of a designed sheet:
//                      divisor figures (u8, 0 for a list), a list count (u32) and per item its
//                      first and last divisor (i32), the dividend's fewest and most figures
//                      (u8 each), the remainders (u8) and the zeros-in-the-quotient byte;
//                      from version 4 on, then a count of pupils (u32, none or one a sheet)
//                      and per pupil, for the sheet of its place, the name and the pupil's
//                      seed (u32); from version 5 on, the choice ends with the decimals of the
//                      dividend, of the divisor and of the quotient (u8 each), and a designed
//                      sheet's problems are kept in the choice's units: the dividend in units
//                      of its decimals, the divisor in those of the choice's divisor decimals
//                      (0,5 is 50 with two), each problem's decimals following from the choice.
//                      A file is written in the oldest version that holds it: version 5 only
//                      for a choice with decimals, so that every other file stays as it was
//                      (but a 0 placed in the middle or at the end, below); from version 6 on,
//                      where the 0 goes (u8: anywhere, in the middle, at the end) after the
//                      decimals, written only for a choice that places it; from version 7 on,
//                      each pupil's place in the class's list (u32) after the pupil's seed,
//                      then the rest of the request the sheets were made from: the sheets a
//                      run (i32), the print zone's length in tenths of a millimetre (i32),
//                      whether the solutions are printed (u8), and the level and the date of
//                      the pupil's line; every series is written so, but one read from an
//                      earlier version, which is written as then; from version 8 on, then
//                      the form the division is written in (u8: caja, casita), written only
//                      for a form other than the caja
//   strings are a byte count (u32) and UTF-8; a colour is a validity byte and, when valid,
//   its 16-bit red, green, blue and alpha.
//
// Reading trusts nothing: every count is checked against the bytes that remain before anything
// is allocated, and a file that is foreign, newer, truncated, altered or followed by extra bytes
// is refused with a message; a document is returned only when all of it was read. A file of
// version 1 has no series: its pages load without the problems they show; one of version 2 has
// no designed sheets, one of version 3 no pupils, one of version 4 no decimals, one of version 5
// a 0 anywhere, one of version 6 none of the request but its kind, series and choice, and one
// of version 7 the caja.
class PageFile {
public:
    static constexpr quint16 kVersion = 8;
    // The first version that keeps decimals, and the one written for documents without them.
    static constexpr quint16 kDecimalsVersion = 5;
    static constexpr quint16 kPlainVersion = 4;
    // The first version that keeps where a quotient's 0 goes.
    static constexpr quint16 kZeroPlaceVersion = 6;
    // The first that keeps the whole request and each pupil's place: every series since.
    static constexpr quint16 kRequestVersion = 7;
    // The first that keeps the division's form, written for a form other than the caja.
    static constexpr quint16 kFormVersion = kVersion;
    // The first version whose pages are laid out as today's; earlier ones are drawn again.
    static constexpr quint16 kLayoutVersion = 4;
    static quint16 versionFor(const Document &document);
    static quint16 versionFor(const PageSource &pages);
    static constexpr qsizetype kHeaderSize = 20;
    // Twice the largest the program writes: 100 × 99 sheets of the heaviest kind take 65 MB.
    static constexpr qsizetype kMaxFileSize = 128 * 1024 * 1024;

    static QByteArray toBytes(const Document &document);
    static QByteArray toBytes(const PageSource &pages);
    static std::optional<Document> fromBytes(QByteArrayView bytes, QString *error,
                                             const QString &name = {});
    // The payload of an open file, read in pieces after its header, which checkHeader has
    // taken: the same refusals and document as fromBytes. When reading fails, readError is its
    // errno, and error is left alone.
    static std::optional<Document> fromFile(int fd, QByteArrayView header, QString *error,
                                            const QString &name, int *readError);
    // What can be told from the first kHeaderSize bytes (all of a shorter file) and the file's
    // size, -1 when unknown, before the rest is read: the same refusals fromBytes makes.
    static bool checkHeader(QByteArrayView head, qint64 fileSize, QString *error,
                            const QString &name = {});
    // The size of the whole file the header announces.
    static qint64 declaredSize(QByteArrayView header);

    // A header for the payload, as toBytes writes it; lets the fuzzer get past the checksum.
    static QByteArray frame(QByteArrayView payload, quint16 version = kVersion);
    static QByteArrayView magic();

private:
    static std::optional<Document> load(const std::function<PayloadStream()> &open,
                                        QByteArrayView header, QString *error, const QString &name,
                                        int *readError);
};

} // namespace cuentas
