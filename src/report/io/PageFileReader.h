#pragma once

#include "report/Document.h"

#include "report/io/PayloadStream.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace cuentas {

// Parses the payload of a page file (see PageFile.h). It reads through a bounded cursor and gives
// up at the first value that is out of range or runs past the end; it never allocates more than
// the remaining bytes could fill. Checking only, it keeps nothing of the pages it has read: a
// file refused at its last byte then costs no more memory than one refused at its first.
//
// It also refuses documents bigger than any the program makes: Qt lays out wrapped text in time
// that grows with the square of its length, and overflows its own buffers near 2^27 characters.
// The limits on a page are several times the largest pages the sheets make (on a page 63 items
// and 415 characters; 154 characters in one item, one line a memo; 9 to 22 pt; everything inside
// A4) and what an answer key of 15 worked divisions needs (at most 271 items and 993 characters
// a page at 9 to 14 pt). Inside them, one page draws in a fraction of a second.
//
// The whole file has limits of its own, so that the largest file taken loads and gives its key
// in about a second (bench_largestfile): pages for a class of 100 pupils with 99 sheets each,
// and items and characters for their sheets with room to spare (100 × 99 sheets of the heaviest
// kind hold 623 700 items and 4.1 million characters). The key of such a class, four times the
// items, is refused: it is made again from the sheets' file at any time.
// "Characters" are UTF-16 code units, line breaks not counted.
class PageFileReader {
public:
    static constexpr quint32 kMaxPages = 10000;
    static constexpr qsizetype kMaxFileItems = 1'000'000;
    static constexpr qsizetype kMaxFileChars = 8'000'000; // of all the items, and the title
    // Of all the items: an empty line costs no character, but its memory all the same.
    static constexpr qsizetype kMaxFileLines = 1'000'000;
    static constexpr quint32 kMaxItems = 1000;        // on one page
    static constexpr qsizetype kMaxTextChars = 1000;  // of one item, and of the title
    static constexpr qsizetype kMaxPageChars = 10000; // of all the items on one page
    static constexpr quint32 kMaxLines = 100;         // of one item
    // Font families named in one file: the program's pages name three; the names are kept for as
    // long as the program runs (FontFamily).
    static constexpr qsizetype kMaxFamilies = 16;
    static constexpr double kMinPointSize = 1;
    static constexpr double kMaxPointSize = 100;
    static constexpr double kMaxLength = 10000; // 1 m in tenths of a millimetre: the largest paper

    // Why a payload was refused: it is not a page file the program could have written, or it is
    // whole but goes past one of the limits above.
    enum class Fault {
        None,
        Damaged,
        Pages,
        Items,
        TextChars,
        PageChars,
        Lines,
        PointSize,
        Families,
        Length,
        FileItems,
        FileChars,
        FileLines
    };

    // The limits of the whole file: the reader's own, or smaller ones for a test.
    struct Budget {
        qsizetype items;
        qsizetype chars;
        qsizetype lines = kMaxFileLines;
    };

    enum class Pages { Kept, Checked };

    PageFileReader(PayloadStream &payload, quint16 version,
                   Budget budget = {kMaxFileItems, kMaxFileChars, kMaxFileLines},
                   Pages pages = Pages::Kept)
        : m_in(payload)
        , m_version(version)
        , m_budget(budget)
        , m_keepPages(pages == Pages::Kept) {}

    std::optional<Document> document();
    // What is wrong with the file, to follow its name: "está dañado", "tiene más de 999 páginas".
    QString problem() const;

private:
    bool readPage(Page &page);
    bool readSeries(std::optional<Series> &series);
    bool readPupils(Series &series);
    bool readPage(Series &series);
    bool readChoices(std::optional<DivisionChoices> &choices);
    static void giveDecimals(const DivisionChoices &choices, std::vector<SheetProblems> &sheets);
    bool readItem(PageItem &item, qsizetype &pageChars);
    bool spend(qsizetype items, qsizetype chars, qsizetype lines);
    bool readString(QString &s, qsizetype maxChars, Fault tooLong);
    bool readText(QStringView &text, qsizetype maxChars, Fault tooLong);
    const QChar *decode(QStringDecoder &decoder, QByteArrayView bytes);
    bool skipUtf8(qsizetype size);
    bool readColour(Colour &c);
    bool readBool(bool &b);
    bool readCount(quint32 &count, quint32 max, qsizetype minBytesEach, Fault tooMany);
    bool readNumber(double &v);
    bool readLength(double &v, double min, double max, Fault outside);
    template <typename T> bool readRaw(T &v);
    bool fail(Fault fault);

    PayloadStream &m_in;
    quint16 m_version;
    Budget m_budget;
    bool m_keepPages;
    qsizetype m_items = 0; // read so far, against the budget
    qsizetype m_chars = 0;
    qsizetype m_lines = 0;
    QString m_text;            // the last text read
    QString m_familyName;      // the last font family read
    FontFamily m_family;       // and kept
    QStringList m_familyNames; // every one read, against kMaxFamilies
    Fault m_fault = Fault::None;
};

} // namespace cuentas
