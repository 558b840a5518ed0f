/*
 * Puts the page file format through its paces: documents come back equal, files of earlier
 * versions load, and damaged, oversized or inconsistent ones are refused with the expected
 * message. The helpers at the top make the input, either by writing a document with
 * PageFile::toBytes or by altering a payload and framing it again, so that the checksum is right
 * and the reader itself must find what is wrong. Tests read through PageFile::fromBytes in memory,
 * through DocumentFiles on disk, or with PageFileReader and a small budget. The rows of
 * refused_data() serve both for memory and for disk.
 */
#include "core/DesignedDraw.h"
#include "core/Draws.h"
#include "core/WorksheetKinds.h"
#include "report/PageRenderer.h"
#include "report/io/Crc32.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "report/io/PageFileReader.h"
#include "report/io/PayloadStream.h"
#include "report/io/PdfWriter.h"
#include "sheets/SheetForm.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/SampleSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace cuentas;

// Lets a PageRequest be a column of a test table, as requestRoundTrip_data() needs. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(cuentas::PageRequest)

namespace {

// Every field away from its default, and text that UTF-8 and the checks must carry unchanged.
Document richDocument() {
    // Three sample pages and the empty one added below make four, so the series needs four sheets
    // and, at one sheet each, four pupils. Adding a page here means adding to both, or the reader
    // refuses the document.
    Document doc = SampleDocument::make(3, QStringLiteral("Añadir ¯ {x} \\ €"));
    PageItem odd;
    odd.kind = ItemKind::Memo;
    // A position may be negative and a size may be zero. 1e-3 has no exact binary form, so it
    // comes back equal only if the whole double is kept.
    odd.rect = QRectF(-5.25, 0.125, 0, 1e-3);
    // One line is empty and must not be dropped. The last begins with U+FEFF, which Qt's ordinary
    // UTF-8 decoding would strip as a byte order mark.
    odd.lines = {QStringLiteral("línea 1"), QString(), QStringLiteral("→ 😀 \t fin"),
                 QStringLiteral("\uFEFFempieza con BOM")};
    odd.font = {QStringLiteral("Trazolin"), 13.5, true};
    odd.alignment = HAlign::Center;
    odd.wordWrap = false;
    odd.opaque = true;
    odd.background = QColor(10, 20, 30, 40);
    // An invalid colour is a value of its own and must not come back as black or as transparent.
    odd.textColour = QColor();
    // Channels of 1 to 4 out of 65535 would all become 0 if colours were kept with 8 bits a
    // channel.
    odd.pen = QColor::fromRgba64(1, 2, 3, 4);
    odd.brush = QColor(Qt::transparent);
    doc.pages[1].items.append(odd);
    doc.pages.append(Page{}); // a page without items
    doc.paper = QSizeF(2970, 2100);
    // One sheet per page; a blank row has no problems, and the numbers reach their limits.
    doc.series = Series{{"mas-3-cifras", {}, 4294967295u}, {}};
    // The 100 + sheet makes the sheets differ, so sheets stored in the wrong order would not
    // compare equal. 2147483647 is the largest 32-bit signed number.
    for (int sheet = 0; sheet < 4; ++sheet)
        doc.series->sheets.push_back(
            {{{{2147483647, 9999}, {0, 1}}, {}, {{100 + sheet, 7}, {5, 5}}, {}}});
    // A class's pupils, one a sheet, names as a list may have them.
    doc.series->pupils = {{"María José Núñez", 0, 0},
                          {"María José Núñez", 4294967295u, 99},
                          {"Íñigo O'Donnell", 7, 2},
                          {std::string(60, 'x'), 8, 3}};
    // Each pupil's sheet alone, at every request field's limit.
    doc.series->request.page = {1, -990, false, "4º B", "31/12/2026"};
    return doc;
}

// A class of one pupil a page, the given names.
QByteArray withPupils(const std::vector<std::string> &names, int pages) {
    Document doc = SampleDocument::make(pages);
    // The sheets are blank but as many as the pages, so a refusal can only come from the names or
    // from how many there are.
    doc.series = Series{{"1-cifra", {}, 5u}, std::vector<SheetProblems>(std::size_t(pages))};
    for (const std::string &name : names)
        doc.series->pupils.push_back({name, 1});
    // With pupils, the request asks for one page each, so the names must be as many as the pages:
    // one name over two pages is refused, and so are two names over one.
    doc.series->request.page.n_paginas = names.empty() ? pages : 1;
    return PageFile::toBytes(doc);
}

// A document whose series does not fit the rules a long division is worked from.
QByteArray withSeries(std::vector<SheetProblems> sheets, int pages = 1) {
    // The sheets are taken as given and may disagree with the number of pages, which is what some
    // rows of refused_data() want.
    Document doc = SampleDocument::make(pages);
    doc.series = Series{{"1-cifra", {pages}, std::nullopt}, std::move(sheets)};
    return PageFile::toBytes(doc);
}

// A designed sheet's choice, every field away from its default.
const DivisionChoices kChoices{
    0, {{3, 3}, {10, 19}, {99999, 99999}}, {2, 9}, Restos::ConResto, true};

// A one-page document of the kind with that choice, right or wrong.
QByteArray withChoices(const char *kind, std::optional<DivisionChoices> choices) {
    // The sheet and its one problem, 1203 : 12, stay the same; only the kind and the choice vary
    // between rows.
    Document doc = SampleDocument::make(1);
    doc.series = Series{{kind, {1}, 7u, std::move(choices)}, {{{{{1203, 12}}}}}};
    return PageFile::toBytes(doc);
}

// The payload of a one-page, one-item document with title "T", and where its fields lie.
struct Layout {
    // Four bytes of title size, one for "T" and 16 more before the page count, which gives 21.
    // Each offset builds on the one before: the item count is at 25, the kind at 29 and the
    // rectangle at 30. A field added to the format moves those after it.
    static constexpr qsizetype pageCount = 4 + 1 + 16;
    static constexpr qsizetype itemCount = pageCount + 4;
    static constexpr qsizetype kind = itemCount + 4;
    static constexpr qsizetype rectX = kind + 1;
    // Steps over x and y, eight bytes each, to reach the width at 46.
    static constexpr qsizetype rectW = rectX + 16;
    static constexpr qsizetype lineCount = rectX + 32;
    static constexpr qsizetype lineSize = lineCount + 4;
    static constexpr qsizetype lineText = lineSize + 4; // "7", one byte
    // This and the offsets after it hold only while the item has one line of one byte and the
    // family is the five bytes of "Arial".
    static constexpr qsizetype familySize = lineText + 1;
    static constexpr qsizetype pointSize = familySize + 4 + 5; // "Arial"
    static constexpr qsizetype bold = pointSize + 8;
    static constexpr qsizetype alignment = bold + 1;
    // Skips the alignment and two more one-byte fields, and lands on the flag in front of the
    // background colour, at 92.
    static constexpr qsizetype background = alignment + 3;
};

// Returned without its header, because a changed payload needs a new size and checksum, which
// PageFile::frame() works out.
QByteArray smallPayload() {
    Document doc;
    doc.title = QStringLiteral("T");
    PageItem item;
    item.lines = {QStringLiteral("7")};
    item.font = {QStringLiteral("Arial"), 10, false};
    doc.pages.append(Page{{item}});
    return PageFile::toBytes(doc).sliced(PageFile::kHeaderSize);
}

// The type of the value sets how many bytes are overwritten: 2u replaces a four-byte count,
// quint8(2) a single byte, and a ull constant a whole double. A plain int meant for a flag would
// spoil the three bytes after it. The payload is passed by value, so the caller's stays as it was.
template <typename T> QByteArray patched(QByteArray payload, qsizetype at, T value) {
    qToLittleEndian(value, payload.data() + at);
    return PageFile::frame(payload);
}

QByteArray withVersion(quint16 version) {
    QByteArray bytes = PageFile::toBytes(SampleDocument::make(1));
    // The version is the two bytes at offset 8, little-endian, right after the magic. Nothing else
    // is adjusted.
    qToLittleEndian(version, bytes.data() + 8);
    return bytes;
}

QByteArray flipped(qsizetype at) {
    QByteArray bytes = PageFile::toBytes(SampleDocument::make(2));
    // A negative position counts from the end, so -1 is the last byte. One bit changes and the
    // checksum is not made anew.
    bytes[at < 0 ? bytes.size() + at : at] ^= 0x10;
    return bytes;
}

QByteArray truncated(qsizetype keep) {
    const QByteArray bytes = PageFile::toBytes(SampleDocument::make(2));
    // Zero or more is the number of bytes kept; a negative number is how many to drop from the
    // end.
    return bytes.first(keep < 0 ? bytes.size() + keep : keep);
}

using Limits = PageFileReader;

// n characters of digits and spaces, like a memo of solutions.
QString digits(qsizetype n) {
    QString text;
    // Every eighth character is a space, so digits(9) is "0123456 8". That gives word wrapping
    // places to break, and being ASCII the text has as many bytes as characters.
    for (qsizetype i = 0; i < n; ++i)
        text += i % 8 == 7 ? QLatin1Char(' ') : QLatin1Char('0' + i % 10);
    return text;
}

PageItem memo(const QStringList &lines, double pointSize = 10) {
    PageItem item;
    item.kind = ItemKind::Memo;
    item.rect = QRectF(126, 2428, 1839, 127);
    item.lines = lines;
    item.font = {QStringLiteral("Arial"), pointSize, false};
    return item;
}

PageItem box(const QRectF &rect) {
    PageItem item;
    item.kind = ItemKind::Rect;
    item.rect = rect;
    return item;
}

Document onePage(const QList<PageItem> &items) {
    Document doc;
    doc.pages.append(Page{items});
    return doc;
}

// Text split into lines of the given length, the last one shorter.
QStringList lines(qsizetype chars, qsizetype perLine) {
    QStringList result;
    // For 1000 characters at 150 a line this makes six full lines and one of 100, seven in all.
    for (qsizetype done = 0; done < chars; done += perLine)
        result.append(digits(std::min(perLine, chars - done)));
    return result;
}

// chars characters on one page: items of kMaxTextChars and one of what is left.
Document pageOfChars(qsizetype chars) {
    QList<PageItem> items;
    // Filling one item up to the limit before starting the next keeps each text acceptable, so
    // only the page's total can be refused: 10,000 characters make ten items, and 10,001 an
    // eleventh with a single character.
    for (qsizetype done = 0; done < chars; done += Limits::kMaxTextChars)
        items.append(memo({digits(std::min(Limits::kMaxTextChars, chars - done))}));
    return onePage(items);
}

// Two pages whose items name `count` font families, each page all of them, one after another.
Document families(int count) {
    Document doc;
    for (int p = 0; p < 2; ++p) {
        QList<PageItem> items;
        for (int f = 0; f < count; ++f) {
            PageItem item = memo({QString::number(f)});
            // Replaces the family memo() set, so the document names exactly count families.
            item.font.family = QStringLiteral("Familia %1").arg(f);
            items.append(item);
        }
        doc.pages.append(Page{items});
    }
    return doc;
}

Document pages(qsizetype count) {
    Document doc;
    for (qsizetype i = 0; i < count; ++i)
        doc.pages.append(Page{{memo({QString::number(i)})}});
    return doc;
}

Document title(qsizetype chars) {
    Document doc = onePage({memo({QStringLiteral("7")})});
    doc.title = digits(chars);
    return doc;
}

Document items(qsizetype count) {
    QList<PageItem> list;
    for (qsizetype i = 0; i < count; ++i) {
        // Half the items are boxes without text. The 501 memos among 1001 items hold 4509
        // characters, well below the page's limit, so the number of items is the only thing to
        // refuse.
        PageItem item = i % 2 ? box(QRectF(0, 0, 50, 5)) : memo({digits(9)}, 9);
        // Twenty to a row, 95 apart, with rows 55 apart: item 999 lands at 1905, 2845. moveTo()
        // keeps the size.
        item.rect.moveTo(100 + (i % 20) * 95, 150 + (i / 20) * 55);
        list.append(item);
    }
    return onePage(list);
}

Document boxes(int pageCount, int perPage) {
    Document doc;
    // Boxes carry no text, so these documents use up the budget for items and leave the one for
    // characters alone.
    for (int p = 0; p < pageCount; ++p)
        doc.pages.append(Page{QList<PageItem>(perPage, box(QRectF(100, 100, 50, 5)))});
    return doc;
}

// A title and, on each page, a memo of the given lengths.
Document texts(qsizetype titleChars, const QList<qsizetype> &memoChars) {
    Document doc;
    doc.title = digits(titleChars);
    for (const qsizetype chars : memoChars)
        doc.pages.append(Page{{memo({digits(chars)})}});
    return doc;
}

// Pages of memos of empty lines.
Document emptyLines(int pageCount, int perPage, int perItem) {
    Document doc;
    // Empty lines have no characters, so they can only count as lines. emptyLines(3, 2, 5) is 3 x
    // 2 x 5 = 30 of them in six items.
    for (int p = 0; p < pageCount; ++p)
        doc.pages.append(Page{QList<PageItem>(perPage, memo(QStringList(perItem, QString())))});
    return doc;
}

// A page file of a few megabytes: read from disk, it takes many of the reader's pieces.
Document severalMegabytes() {
    return boxes(100, 300);
}

// The small payload with its title of these bytes, whatever they are.
QByteArray titled(const QByteArray &utf8) {
    QByteArray payload(4, Qt::Uninitialized);
    // The size written is in bytes, not characters, and always matches what follows; only the
    // content of the title can be wrong.
    qToLittleEndian(quint32(utf8.size()), payload.data());
    // Drops the old title, four bytes of size and the one of "T", and keeps the rest of the
    // payload.
    return PageFile::frame(payload + utf8 + smallPayload().sliced(4 + 1));
}

// A title of characters longer than a piece of the reader, with bytes placed across the border
// of its first two pieces.
QByteArray titleAcrossPieces(const QByteArray &across, qsizetype before) {
    // "before" says how many of the placed bytes lie ahead of the border. With 1, the three bytes
    // of "€" are split into one and two; with 3, the four of "😀" into three and one.
    const qsizetype border = PayloadStream::kPiece - 1;
    return titled(QByteArray(border - before, 'a') + across + QByteArray(1000, 'a'));
}

Document placed(const QRectF &rect) {
    PageItem item = memo({digits(20)});
    item.rect = rect;
    // The same rectangle is used for a memo and for a box, so a row covers an item with text and
    // one without.
    return onePage({item, box(rect)});
}

// A label of long lines of one-letter words at 1000 pt; laying it out took Qt minutes.
Document wrappedWords(int lineCount, int words) {
    PageItem label = memo({}, 1000);
    label.kind = ItemKind::Text;
    label.rect = QRectF(100, 100, 1900, 2700);
    for (int i = 0; i < lineCount; ++i)
        label.lines.append(QStringLiteral("a ").repeated(words));
    return onePage({label});
}

} // namespace

class TestPageFile : public QObject {
    Q_OBJECT

private slots:
    void crcOfTheCheckString() {
        QCOMPARE(Crc32::of(""), 0u);
        QCOMPARE(Crc32::of("123456789"), 0xCBF43926u);
        QCOMPARE(Crc32::of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
        QCOMPARE(Crc32::of(QByteArray(1000, '\xA5')), 0x2156B7DCu);
        // Carrying on from the checksum of the first part must equal that of the whole, which is
        // what lets a file be checked piece by piece.
        QCOMPARE(Crc32::update(Crc32::of("1234"), "56789"), 0xCBF43926u);
    }

    void roundTrip() {
        const Document doc = richDocument();
        QString error;
        const QByteArray bytes = PageFile::toBytes(doc);
        const std::optional<Document> back = PageFile::fromBytes(bytes, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, doc);

        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.cuentas"));
        const QString second = dir.filePath(QStringLiteral("b.cuentas"));
        QVERIFY(DocumentFiles::write(doc, first, &error));
        const std::optional<Document> read = DocumentFiles::read(first, &error);
        QVERIFY2(read, qPrintable(error));
        // The second file is written from what was read, not from the original, so equal bytes
        // show that opening and saving a file leaves it unchanged.
        QVERIFY(DocumentFiles::write(*read, second, &error));
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }

    // Files saved by earlier versions still open, with the same pages that the same seed draws
    // today (before the line at their foot, but for it): before the pages kept their problems
    // without a series to make an answer key from, before classes with the series and no pupils.
    void earlierVersionLoads_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hasSeries");
        QTest::addColumn<bool>("footed");
        QTest::newRow("1") << QStringLiteral("data/version1.cuentas") << false << false;
        QTest::newRow("2") << QStringLiteral("data/version2.cuentas") << true << false;
        QTest::newRow("3") << QStringLiteral("data/version3.cuentas") << true << true;
    }

    void earlierVersionLoads() {
        QFETCH(QString, file);
        QFETCH(bool, hasSeries);
        QFETCH(bool, footed);
        QString error;
        const std::optional<Document> old = DocumentFiles::read(QFINDTESTDATA(file), &error);
        QVERIFY2(old, qPrintable(error));
        // Must use the settings and the seed the stored files were made with. If the drawing of
        // problems ever changes, this comparison with old files is what notices.
        Document now = createSheetForm(SampleSettings::of("1-cifra", 2))->generate(48213);
        for (Page &page : now.pages) {
            // Takes the foot off today's page and checks at the same time that it was the foot, so
            // the foot has to stay the last item on the page.
            if (!footed)
                QVERIFY(page.items.takeLast().text().startsWith(QStringLiteral("Hoja ")));
        }
        QCOMPARE(old->pages, now.pages);
        QCOMPARE(old->series.has_value(), hasSeries);
        // They keep no page part of their request.
        if (hasSeries) {
            // Cleared on the new document, because the old file cannot supply these and the series
            // are compared as a whole.
            now.series->request.page = {};
            now.series->pageKept = false;
            QCOMPARE(*old->series, *now.series);
        }
        // Runs for version 1 too, which has no series of its own to compare.
        QCOMPARE(now.series->request.semilla, std::optional<std::uint32_t>(48213));
    }

    // A designed sheet's choice comes back whole, from the newest version on.
    void choicesRoundTrip() {
        Document doc = SampleDocument::make(1);
        doc.series = Series{{"a-medida", {1}, 48213u, kChoices}, {{{{{1203, 12}, {306, 3}}}}}};
        QString error;
        const std::optional<Document> back = PageFile::fromBytes(PageFile::toBytes(doc), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->series->request.choices, std::optional<DivisionChoices>(kChoices));
        QCOMPARE(*back, doc);
        // The other way to choose divisors: a number of figures and an empty list. A file holding
        // both is refused, as refused_data() shows.
        doc.series->request.choices = DivisionChoices{5, {}, {9, 9}, Restos::Exactas, false};
        QCOMPARE(*PageFile::fromBytes(PageFile::toBytes(doc), &error), doc);
        // A 0 in the middle and one at the end must each come back as such; a 0 anywhere is what
        // designedClassOfVersion4Loads() expects.
        for (LugarCero lugar : {LugarCero::EnMedio, LugarCero::AlFinal}) {
            DivisionChoices placed{0, {{7, 7}}, {4, 4}, Restos::Exactas, true};
            placed.lugar_cero = lugar;
            doc.series->request.choices = placed;
            QCOMPARE(*PageFile::fromBytes(PageFile::toBytes(doc), &error), doc);
        }
    }

    // A class of designed sheets with zeros, saved before the 0 had a place: a 0 anywhere, the
    // pupils and their problems as they were.
    void designedClassOfVersion4Loads() {
        QString error;
        const std::optional<Document> old =
            DocumentFiles::read(QFINDTESTDATA("data/version4.cuentas"), &error);
        QVERIFY2(old, qPrintable(error));
        const DivisionChoices choices = *old->series->request.choices;
        QVERIFY(choices.ceros_en_cociente);
        QCOMPARE(choices.lugar_cero, LugarCero::Cualquiera);
        QCOMPARE(old->series->pupils.size(), std::size_t(2));
        QCOMPARE(old->series->pupils[1].name, std::string("Lucía Pérez"));
        // Checking the problems against the loaded choice ties the two parts together: a choice
        // read from the wrong bytes would hardly fit the problems stored with it.
        for (const SheetProblems &sheet : old->series->sheets) {
            for (const auto &row : sheet.rows) {
                for (const Problem &problem : row)
                    QVERIFY(obeys(choices, problem));
            }
        }
    }

    // A choice with decimals, and its problems, come back whole in the newest version, the one
    // every series is written in; pages without a series in the plain one.
    void decimalsRoundTrip() {
        // With two decimals the listed divisors count hundredths, so 5 stands for 0,05 and 150 for
        // 1,5. The same 1,5 is written as 15 with one decimal in the problem below.
        const DivisionChoices decimals{
            0, {{5, 5}, {150, 150}}, {2, 3}, Restos::Mezcladas, true, 2, 2, 3};
        Document doc = SampleDocument::make(1);
        // 47,25 : 0,05 and 10,05 : 1,5, both to the thousandths; 1,5 is kept as 150.
        doc.series = Series{{"a-medida", {1}, 48213u, decimals},
                            {{{{{4725, 5, 2, 2, 3}, {1005, 15, 2, 1, 3}}}}}};
        const QByteArray bytes = PageFile::toBytes(doc);
        QCOMPARE(qFromLittleEndian<quint16>(bytes.data() + 8), PageFile::kRequestVersion);
        QString error;
        const std::optional<Document> back = PageFile::fromBytes(bytes, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, doc);

        // A choice without decimals must work in the same version, so the same document is tried
        // again with whole numbers.
        doc.series->request.choices = kChoices;
        doc.series->sheets = {{{{{1203, 12}}}}};
        QCOMPARE(*PageFile::fromBytes(PageFile::toBytes(doc), &error), doc);
        doc.series.reset();
        QCOMPARE(qFromLittleEndian<quint16>(PageFile::toBytes(doc).data() + 8),
                 PageFile::kPlainVersion);
    }

    // The casita comes back from the version that keeps the form; the caja stays in the one
    // before, byte for byte as it was, and a file of that version reads as the caja.
    void formRoundTrip() {
        Document doc = SampleDocument::make(1);
        doc.series = Series{{"1-cifra", {1}, 48213u}, {{{{{1203, 12}}}}}};
        const QByteArray caja = PageFile::toBytes(doc);
        QCOMPARE(qFromLittleEndian<quint16>(caja.data() + 8), PageFile::kRequestVersion);
        QString error;
        QCOMPARE(PageFile::fromBytes(caja, &error)->series->request.form, DivisionForm::Caja);
        doc.series->request.form = DivisionForm::Casita;
        const QByteArray casita = PageFile::toBytes(doc);
        QCOMPARE(qFromLittleEndian<quint16>(casita.data() + 8), PageFile::kFormVersion);
        // The form costs exactly one byte more. Any other difference in size would mean that the
        // two versions differ in something else as well.
        QCOMPARE(casita.size(), caja.size() + 1);
        const std::optional<Document> back = PageFile::fromBytes(casita, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, doc);
    }

    // A file of the version before, with its series but no choice, loads with the problems the
    // same seed draws today.
    void previousVersionLoads() {
        QString error;
        const std::optional<Document> old =
            DocumentFiles::read(QFINDTESTDATA("data/version2.cuentas"), &error);
        QVERIFY2(old, qPrintable(error));
        QVERIFY(old->series);
        QVERIFY(!old->series->request.choices);
        const Document now = createSheetForm(SampleSettings::of("1-cifra", 2))->generate(48213);
        // The series are compared field by field here, because the page part of the request is not
        // in the old file and would make them unequal.
        QCOMPARE(old->series->sheets, now.series->sheets);
        QCOMPARE(old->series->request.kind, now.series->request.kind);
        QCOMPARE(old->series->request.semilla, now.series->request.semilla);
        QVERIFY(!old->series->pageKept);
    }

    // A series keeps its whole request from this version on: the page part and each pupil's
    // place come back as they were, and a page part the program could not have made is refused.
    void requestRoundTrip_data() {
        QTest::addColumn<PageRequest>("page");
        QTest::addColumn<bool>("read");
        // The rows that load must keep n_paginas at 1, since the document has two pages and two
        // pupils.
        QTest::newRow("as made") << PageRequest{1, 2500, false, "5º A", "12/01/2027"} << true;
        QTest::newRow("dots") << PageRequest{1, 2970, true, "", ""} << true;
        // Two sheets for each of two pupils would make four, but the document has only two.
        QTest::newRow("other sheets a run") << PageRequest{2, 2970, true, "", ""} << false;
        QTest::newRow("zone too long") << PageRequest{1, 9991, true, "", ""} << false;
        QTest::newRow("no date") << PageRequest{1, 2970, true, "", "ayer"} << false;
        // The level contains U+200B, a space of no width that nobody would see on the page.
        QTest::newRow("hidden level") << PageRequest{1, 2970, true, "5\u200Bº", ""} << false;
    }

    void requestRoundTrip() {
        QFETCH(PageRequest, page);
        QFETCH(bool, read);
        Document doc = SampleDocument::make(2);
        doc.series = Series{{"1-cifra", page, 48213u}, std::vector<SheetProblems>(2)};
        doc.series->pupils = {{"Ana", 7, 0}, {"Luis", 8, 12}};
        QString error;
        const std::optional<Document> back = PageFile::fromBytes(PageFile::toBytes(doc), &error);
        // toBytes() writes the request as it is given, right or wrong; the refusal comes from
        // reading it.
        QCOMPARE(back.has_value(), read);
        if (read)
            QCOMPARE(*back, doc);
    }

    void emptyDocument() {
        // No pages and no title is still a document. The null pointer stands for a caller that
        // does not want the error text.
        const Document doc;
        const std::optional<Document> back = PageFile::fromBytes(PageFile::toBytes(doc), nullptr);
        QVERIFY(back);
        QCOMPARE(*back, doc);
    }

    // The rows below patch fields at these offsets; a wrong offset would test something else.
    void sampleLayout() {
        const QByteArray p = smallPayload();
        // Reads through an offset the same way patched() writes through it, little-endian and
        // unaligned.
        auto u32 = [&](qsizetype at) {
            return qFromLittleEndian<quint32>(p.data() + at);
        };
        QCOMPARE(u32(Layout::pageCount), 1u);
        QCOMPARE(u32(Layout::itemCount), 1u);
        QCOMPARE(p[Layout::kind], char(ItemKind::Text));
        QCOMPARE(u32(Layout::lineCount), 1u);
        QCOMPARE(u32(Layout::lineSize), 1u);
        QCOMPARE(p[Layout::lineText], '7');
        QCOMPARE(u32(Layout::familySize), 5u);
        // The bits of 10.0 as a double, the point size smallPayload() sets.
        QCOMPARE(qFromLittleEndian<quint64>(p.data() + Layout::pointSize), 0x4024000000000000ull);
        QCOMPARE(p[Layout::bold], '\0');
        QCOMPARE(p[Layout::alignment], char(HAlign::Left));
        QCOMPARE(p[Layout::background], '\1');
        // Framed again without a change the payload must load; otherwise the patched rows would be
        // refused for some other reason.
        QVERIFY(PageFile::fromBytes(PageFile::frame(p), nullptr));
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString foreign = QStringLiteral("no es un archivo de páginas de cuentas");
        const QString damaged = QStringLiteral("está dañado");
        const QString newer = QStringLiteral("fue creado por una versión más nueva del programa");
        const QByteArray payload = smallPayload();
        const QByteArray framed = PageFile::frame(payload);

        // An empty file, or one with only the magic, has nothing that contradicts the format, so
        // it counts as cut short. Only first bytes that differ make a file foreign.
        QTest::newRow("empty") << QByteArray() << damaged;
        QTest::newRow("magic only") << PageFile::magic().toByteArray() << damaged;
        QTest::newRow("cut in the header") << truncated(15) << damaged;
        QTest::newRow("header only") << truncated(PageFile::kHeaderSize) << damaged;
        QTest::newRow("cut in the first page") << truncated(200) << damaged;
        QTest::newRow("cut in the middle") << truncated(3000) << damaged;
        QTest::newRow("last byte missing") << truncated(-1) << damaged;
        QTest::newRow("wrong magic")
            << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj") << foreign;
        QTest::newRow("a text file") << QByteArray("Nombre: velarmo") << foreign;
        QTest::newRow("newer version") << withVersion(PageFile::kVersion + 1) << newer;
        QTest::newRow("version 0") << withVersion(0) << damaged;
        // The extra byte lies outside the frame, so the size in the header no longer fits the
        // data.
        QTest::newRow("bytes appended") << framed + QByteArray("x") << damaged;
        // Here the size and the checksum both cover the extra byte and are right. The reader has
        // to notice that something is left over after the last field.
        QTest::newRow("garbage inside the checksum") << PageFile::frame(payload + '\0') << damaged;
        QTest::newRow("flipped in the title") << flipped(PageFile::kHeaderSize + 6) << damaged;
        QTest::newRow("flipped in the middle") << flipped(2500) << damaged;
        QTest::newRow("flipped last byte") << flipped(-1) << damaged;
        // The header as these rows use it: version at 8, reserved bytes from 10, payload size from
        // 12, and the checksum, of which 17 is a part.
        QTest::newRow("flipped checksum") << flipped(17) << damaged;
        QTest::newRow("flipped size") << flipped(12) << damaged;
        QTest::newRow("reserved set") << [&] {
            QByteArray b = framed;
            b[10] = 1;
            return b;
        }() << damaged;
        // Valid checksums over payloads that lie.
        QTest::newRow("absurd page count")
            << patched(payload, Layout::pageCount, 0xFFFFFFFFu) << damaged;
        // A modest lie: there are bytes for one page only, so the data runs out at the second.
        QTest::newRow("page count too big") << patched(payload, Layout::pageCount, 2u) << damaged;
        // 50,000 is also over the limit of items on a page, but the row expects damage, since the
        // few bytes left could never hold that many.
        QTest::newRow("absurd item count")
            << patched(payload, Layout::itemCount, 50000u) << damaged;
        QTest::newRow("absurd line count")
            << patched(payload, Layout::lineCount, 0x7FFFFFFFu) << damaged;
        // So close to the top of 32 bits that adding it to an offset of that width would wrap
        // round to a small number and look as if it fitted.
        QTest::newRow("absurd string size")
            << patched(payload, Layout::lineSize, 0xFFFFFFF0u) << damaged;
        QTest::newRow("string past the end")
            << patched(payload, Layout::familySize, 4000u) << damaged;
        QTest::newRow("unknown item kind") << patched(payload, Layout::kind, quint8(3)) << damaged;
        QTest::newRow("unknown alignment")
            << patched(payload, Layout::alignment, quint8(9)) << damaged;
        QTest::newRow("bool out of range") << patched(payload, Layout::bold, quint8(2)) << damaged;
        QTest::newRow("colour flag out of range")
            << patched(payload, Layout::background, quint8(7)) << damaged;
        // The bits of a NaN. Comparisons such as less than or greater than are false for it, so a
        // check that only asks whether a number is too big would let it through.
        QTest::newRow("NaN position")
            << patched(payload, Layout::rectX, 0x7FF8000000000000ull) << damaged;
        QTest::newRow("infinite width")
            << patched(payload, Layout::rectW, 0x7FF0000000000000ull) << damaged;
        // The bits of -1.0. A negative position is fine, as richDocument() shows, but not a
        // negative width.
        QTest::newRow("negative width")
            << patched(payload, Layout::rectW, 0xBFF0000000000000ull) << damaged;
        // The bits of 1e20. It is a finite number, so the file is not damaged but over a limit,
        // and gets the message for that.
        QTest::newRow("huge position")
            << patched(payload, Layout::rectX, 0x4415AF1D78B58C40ull)
            << QStringLiteral("tiene un elemento de más de 1 m o a más de 1 m de la esquina");
        QTest::newRow("zero point size")
            << patched(payload, Layout::pointSize, quint64(0)) << damaged;
        // FF occurs nowhere in UTF-8, whatever stands around it.
        QTest::newRow("invalid UTF-8")
            << patched(payload, Layout::lineText, quint8(0xFF)) << damaged;
        QTest::newRow("problem divided by zero") << withSeries({{{{{12, 0}}}}}) << damaged;
        QTest::newRow("negative dividend") << withSeries({{{{{-12, 3}}}}}) << damaged;
        QTest::newRow("fewer sheets than pages") << withSeries({{{{{12, 3}}}}}, 2) << damaged;
        // No layout has more rows, nor more problems in a row.
        const std::vector<Problem> three{{12, 3}, {14, 2}, {9, 9}};
        // The one kind of row here with no message: it sits right at both limits and must load.
        QTest::newRow("five rows of three")
            << withSeries({{{three, three, three, three, three}}}) << QString();
        // The sixth row is empty and still counts.
        QTest::newRow("six rows") << withSeries({{{three, three, three, three, three, {}}}})
                                  << damaged;
        QTest::newRow("four in a row")
            << withSeries({{{{{12, 3}, {14, 2}, {9, 9}, {8, 1}}}}}) << damaged;
        QTest::newRow("more sheets than pages") << withSeries({{}, {}}, 1) << damaged;
        QTest::newRow("fewer pupils than sheets") << withPupils({"Ana"}, 2) << damaged;
        QTest::newRow("more pupils than sheets") << withPupils({"Ana", "Eva"}, 1) << damaged;
        QTest::newRow("a pupil without a name") << withPupils({""}, 1) << damaged;
        QTest::newRow("a name with spaces around") << withPupils({" Ana"}, 1) << damaged;
        QTest::newRow("a name with a control character") << withPupils({"A\x1Bna"}, 1) << damaged;
        QTest::newRow("a name on two lines") << withPupils({"Ana\nEva"}, 1) << damaged;
        // One more than the 60 characters richDocument() gives its last pupil, which must load.
        QTest::newRow("a name of 61 characters")
            << withPupils({std::string(61, 'x')}, 1) << damaged;
        // The kind and the choice go together: "a-medida" must have one, and a fixed kind must
        // not.
        QTest::newRow("designed sheet without its choice")
            << withChoices("a-medida", std::nullopt) << damaged;
        QTest::newRow("fixed kind with a choice") << withChoices("1-cifra", kChoices) << damaged;
        // Starts from a copy of the good choice and makes one change, so a refusal can only come
        // from that change. A new rule for choices gets its row this way.
        auto broken = [&](const char *name, auto change) {
            DivisionChoices choices = kChoices;
            change(choices);
            QTest::newRow(name) << withChoices("a-medida", choices) << damaged;
        };
        broken("no divisors", [](DivisionChoices &c) { c.divisores.clear(); });
        broken("divisor 0", [](DivisionChoices &c) { c.divisores.front().from = 0; });
        // The last range becomes 99999 to 100000; five figures are the most a divisor may have.
        broken("divisor of 6 figures", [](DivisionChoices &c) { c.divisores.back().to = 100000; });
        // Puts 10 to 19 ahead of 3. The list has to rise.
        broken("list out of order",
               [](DivisionChoices &c) { std::swap(c.divisores[0], c.divisores[1]); });
        // The list stays in place, so the choice now gives both a list and a number of figures,
        // and only one of them may be used.
        broken("list and figures", [](DivisionChoices &c) { c.cifras_divisor = 2; });
        broken("divisor figures 6", [](DivisionChoices &c) {
            c.cifras_divisor = 6;
            // Without this the row would be refused for having a list and figures together, and
            // would say nothing about the 6.
            c.divisores.clear();
        });
        broken("dividend of 10 figures", [](DivisionChoices &c) { c.cifras_dividendo.to = 10; });
        broken("dividend range backwards", [](DivisionChoices &c) { c.cifras_dividendo = {5, 3}; });
        broken("unknown remainders", [](DivisionChoices &c) { c.restos = Restos(3); });
        broken("4 decimals in the dividend", [](DivisionChoices &c) { c.decimales_dividendo = 4; });
        broken("3 decimals in the divisor", [](DivisionChoices &c) { c.decimales_divisor = 3; });
        broken("tenths of hundredths", [](DivisionChoices &c) {
            // A dividend in hundredths with a quotient that stops at the tenths.
            c.decimales_dividendo = 2;
            c.decimales_cociente = 1;
        });
        broken("51 list items", [](DivisionChoices &c) {
            c.divisores.clear();
            // Takes 2, 4 and so on up to 102: in order, with gaps between them and within five
            // figures, so only their number is wrong.
            for (int i = 1; i <= 51; ++i)
                c.divisores.push_back({2 * i, 2 * i});
        });
    }

    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString error;
        const bool loaded =
            bool(PageFile::fromBytes(bytes, &error, QStringLiteral("hoja.cuentas")));
        // An empty message marks a row that must load.
        if (message.isEmpty()) {
            QVERIFY2(loaded, qPrintable(error));
            return;
        }
        QVERIFY(!loaded);
        // The name given to fromBytes() is used only for the message, since these bytes come from
        // no file.
        QVERIFY2(error.startsWith(QStringLiteral("El archivo «hoja.cuentas» ")), qPrintable(error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // Files the writer makes from documents as big as the reader takes, and a little bigger: rows
    // without a message load and draw, the others are refused with what is too big.
    void limits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // empty when the file loads
        const QString tooManyPages = QStringLiteral("tiene más de 10.000 páginas");
        const QString tooManyItems = QStringLiteral("tiene una página con más de 1000 elementos");
        const QString longText = QStringLiteral("tiene un texto de más de 1000 caracteres");
        const QString fullPage = QStringLiteral("tiene una página con más de 10.000 caracteres");
        const QString tooManyLines = QStringLiteral("tiene un texto de más de 100 líneas");
        const QString pointSize =
            QStringLiteral("tiene letra de menos de 1 punto o de más de 100 puntos");
        const QString far = QStringLiteral(
            "tiene un elemento de más de 1 m o a más de 1 m de la esquina del papel");
        const qsizetype maxText = Limits::kMaxTextChars;
        const double maxLength = Limits::kMaxLength;
        // The writer applies no limits of its own in toBytes(), which is what makes it possible to
        // build files just over them.
        auto row = [](const char *name, const Document &doc, const QString &message) {
            QTest::newRow(name) << PageFile::toBytes(doc) << message;
        };

        row("10000 pages", pages(Limits::kMaxPages), {});
        row("10001 pages", pages(Limits::kMaxPages + 1), tooManyPages);
        row("1000 items on a page", items(Limits::kMaxItems), {});
        row("1001 items on a page", items(Limits::kMaxItems + 1), tooManyItems);
        row("1000 characters in one line", onePage({memo({digits(maxText)})}), {});
        row("1001 characters in one line", onePage({memo({digits(maxText + 1)})}), longText);
        // The limit is for the whole text of an item, however it is split: six lines of 150 and
        // one of 100 make exactly 1000.
        row("1000 characters in 7 lines", onePage({memo(lines(maxText, 150))}), {});
        row("1001 characters in 7 lines", onePage({memo(lines(maxText + 1, 150))}), longText);
        row("title of 1000 characters", title(maxText), {});
        row("title of 1001 characters", title(maxText + 1), longText);
        row("10000 characters on a page", pageOfChars(Limits::kMaxPageChars), {});
        row("10001 characters on a page", pageOfChars(Limits::kMaxPageChars + 1), fullPage);
        // 100 lines of five characters are 500, so the limit on characters stays out of the way.
        row("100 lines", onePage({memo(QStringList(Limits::kMaxLines, QStringLiteral("12(3)")))}),
            {});
        row("101 lines",
            onePage({memo(QStringList(Limits::kMaxLines + 1, QStringLiteral("12(3)")))}),
            tooManyLines);
        // Empty lines count like others; otherwise a file could ask for any number of them without
        // using up characters.
        row("101 empty lines", onePage({memo(QStringList(Limits::kMaxLines + 1, QString()))}),
            tooManyLines);
        row("1 pt", onePage({memo({digits(100)}, Limits::kMinPointSize)}), {});
        row("100 pt", onePage({memo({digits(100)}, Limits::kMaxPointSize)}), {});
        row("0.99 pt", onePage({memo({digits(100)}, 0.99)}), pointSize);
        row("100.01 pt", onePage({memo({digits(100)}, 100.01)}), pointSize);
        // Families met again on another page count once.
        row("16 families", families(int(Limits::kMaxFamilies)), {});
        row("17 families", families(int(Limits::kMaxFamilies) + 1),
            QStringLiteral("nombra más de 16 familias de letra"));
        // Position and size may each reach the largest length. In the rows that are refused, a
        // single value goes over it by 0.1.
        row("rect from the far corner",
            placed(QRectF(-maxLength, -maxLength, maxLength, maxLength)), {});
        row("rect to the far corner", placed(QRectF(0, 0, maxLength, maxLength)), {});
        row("at the far corner", placed(QRectF(maxLength, maxLength, 0, 0)), {});
        row("left of the far corner", placed(QRectF(-maxLength - 0.1, 0, 10, 10)), far);
        row("below the far corner", placed(QRectF(0, maxLength + 0.1, 10, 10)), far);
        row("wider than 1 m", placed(QRectF(0, 0, maxLength + 0.1, 10)), far);
        row("taller than 1 m", placed(QRectF(0, 0, 10, maxLength + 0.1)), far);
        // What the limits are for: a memo that crashed Qt's text engine, cut down to a size a
        // test can hold, and a label of long lines at 1000 pt that took minutes to lay out.
        row("memo of 2081 lines", onePage({memo(QStringList(2081, digits(64)))}), tooManyLines);
        // The 1000 pt would be refused as well, but an item's lines stand before its font in the
        // payload, so the text is named first.
        row("label of 3 lines of 32768 words", wrappedWords(3, 32768), longText);
    }

    void limits() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString error;
        const std::optional<Document> doc =
            PageFile::fromBytes(bytes, &error, QStringLiteral("hoja.cuentas"));
        if (!message.isEmpty()) {
            QVERIFY(!doc);
            QCOMPARE(
                error,
                QStringLiteral("El archivo «hoja.cuentas» %1 y no se puede cargar.").arg(message));
            return;
        }
        QVERIFY2(doc, qPrintable(error));
        // A file at its limits must also survive being saved again, byte for byte.
        QCOMPARE(PageFile::toBytes(*doc), bytes);

        // A small image is enough: what matters is that the largest accepted pages can be drawn at
        // all, not how they look.
        QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
        for (const Page &page : doc->pages) {
            image.fill(Qt::white);
            QPainter painter(&image);
            PageRenderer::drawPage(painter, page, doc->paper, QRectF(image.rect()));
        }
        const QByteArray pdf = PdfWriter::toPdf(*doc);
        QVERIFY(pdf.startsWith("%PDF-"));
        // The line end in the pattern keeps "/Type /Pages", the node above the pages, out of the
        // count.
        QCOMPARE(pdf.count("/Type /Page\n"), doc->pages.size());
    }

    // The whole file's budget, shown with a small one: the real one is a million items.
    void fileBudget_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // empty when the file loads
        const QString items = QStringLiteral("tiene más de 20 elementos");
        const QString chars = QStringLiteral("tiene más de 100 caracteres");
        auto row = [](const char *name, const Document &doc, const QString &message) {
            QTest::newRow(name) << PageFile::toBytes(doc) << message;
        };
        row("20 items on one page", boxes(1, 20), {});
        row("21 items on one page", boxes(1, 21), items);
        row("20 items on five pages", boxes(5, 4), {});
        row("21 items on seven pages", boxes(7, 3), items);
        row("100 characters in the title", texts(100, {}), {});
        row("101 characters in the title", texts(101, {}), chars);
        // 40 in the title and 30, 20 and 10 on the pages make 100: the budget runs across the
        // whole file, title included.
        row("100 characters over title and pages", texts(40, {30, 20, 10}), {});
        row("101 characters over title and pages", texts(40, {30, 20, 11}), chars);
        const QString tooManyLines = QStringLiteral("tiene más de 30 líneas");
        row("30 empty lines over pages", emptyLines(3, 2, 5), {});
        row("31 empty lines in one memo", emptyLines(1, 1, 31), tooManyLines);
        // Four pages of two memos of four lines are 32, and the reader must carry its count from
        // page to page to see it.
        row("32 empty lines over pages", emptyLines(4, 2, 4), tooManyLines);
    }

    void fileBudget() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // The reader works on the payload alone, so the header is cut off first; size and checksum
        // play no part in this test.
        PayloadStream payload(QByteArrayView(bytes).sliced(PageFile::kHeaderSize));
        // The last argument takes the place of the real limits for a whole file: 20 items, 100
        // characters and 30 lines.
        PageFileReader reader(payload, PageFile::kVersion, {20, 100, 30});
        const std::optional<Document> doc = reader.document();
        QCOMPARE(bool(doc), message.isEmpty());
        // problem() gives only the reason, without the name of the file or the closing words that
        // fromBytes() puts around it.
        if (!doc)
            QCOMPARE(reader.problem(), message);
    }

    // The largest job of every kind, solutions on, loads back; and a class of 100 pupils with as
    // many sheets each would, within the whole file's limits.
    void ownSheetsFit_data() {
        QTest::addColumn<QString>("kind");
        for (const WorksheetKind &kind : worksheetKinds()) {
            // Built from a pointer and a length, so the id does not have to end in a zero.
            const QString id = QString::fromUtf8(kind.id.data(), qsizetype(kind.id.size()));
            QTest::newRow(qPrintable(id)) << id;
        }
    }

    void ownSheetsFit() {
        QFETCH(QString, kind);
        const Document doc =
            createSheetForm(SampleSettings::of(kind.toStdString(), 99))->generate(7);
        QCOMPARE(doc.pages.size(), 99);
        QString error;
        const QByteArray bytes = PageFile::toBytes(doc);
        QVERIFY2(PageFile::fromBytes(bytes, &error), qPrintable(error));

        constexpr int kClass = 100;
        // The title is counted in and later multiplied by 100 along with the rest, although a
        // class would have one title. The check is a little stricter than needed.
        qsizetype items = 0, chars = doc.title.size(), lineCount = 0;
        for (const Page &page : doc.pages) {
            items += page.items.size();
            for (const PageItem &item : page.items) {
                lineCount += item.lines.size();
                for (const QString &line : item.lines)
                    chars += line.size();
            }
        }
        // 100 times 99 is 9900 pages, just within the 10,000 a file may have. The class is worked
        // out and not generated, which would take far longer.
        QCOMPARE_LE(kClass * doc.pages.size(), qsizetype(Limits::kMaxPages));
        QCOMPARE_LE(kClass * items, Limits::kMaxFileItems);
        QCOMPARE_LE(kClass * chars, Limits::kMaxFileChars);
        QCOMPARE_LE(kClass * lineCount, Limits::kMaxFileLines);
        QCOMPARE_LE(kClass * bytes.size(), PageFile::kMaxFileSize);
    }

    // Read from disk, a piece at a time, a file gives what its bytes give in memory: the same
    // document or the same refusal; among them files of many pieces, and long texts whose
    // characters fall across the border of two pieces.
    void fromDiskAsFromBytes_data() {
        // Calls the other table's function to take over its rows; the columns are the same, and
        // more rows are added below.
        refused_data();
        const QString damaged = QStringLiteral("está dañado");
        const QString longText = QStringLiteral("tiene un texto de más de 1000 caracteres");
        const QByteArray large = PageFile::toBytes(severalMegabytes());
        QTest::newRow("several megabytes") << large << QString();
        QTest::newRow("several megabytes and a byte more") << large + QByteArray("x") << damaged;
        QTest::newRow("several megabytes, the last byte missing") << large.chopped(1) << damaged;
        QByteArray flippedLate = large;
        // So near the end that nearly the whole file has gone through the reader before the change
        // can be noticed.
        flippedLate[flippedLate.size() - 100] ^= 0x10;
        QTest::newRow("several megabytes, flipped near the end") << flippedLate << damaged;
        Document tooLarge = severalMegabytes();
        // One point over the limit, on the last page, so the refusal must come out the same after
        // many pieces have been read.
        tooLarge.pages.append(Page{{memo({digits(10)}, Limits::kMaxPointSize + 1)}});
        QTest::newRow("several megabytes, a limit on the last page")
            << PageFile::toBytes(tooLarge)
            << QStringLiteral("tiene letra de menos de 1 punto o de más de 100 puntos");
        QTest::newRow("a title of 200 000 characters")
            << titled(QByteArray(200000, 'a')) << longText;
        // The characters are whole but split by the border, so the text is only too long. A
        // decoder that forgot the first part would call it damaged.
        QTest::newRow("a long title, € across pieces") << titleAcrossPieces("€", 1) << longText;
        QTest::newRow("a long title, 😀 across pieces") << titleAcrossPieces("😀", 3) << longText;
        // Two of the three bytes of "€" and then an "a". The title is also too long, but invalid
        // UTF-8 is what must be reported.
        QTest::newRow("a long title, € cut short across pieces")
            << titleAcrossPieces("\xE2\x82", 1) << damaged;
        QTest::newRow("a long title, four continuation bytes across pieces")
            << titleAcrossPieces("\x80\x80\x80\x80", 2) << damaged;
        // Long before this byte the title is over its limit, yet the file must be called damaged,
        // so the check of the bytes has to go on to the end of the text.
        QTest::newRow("a long title, a bad last byte")
            << titled(QByteArray(200000, 'a') + '\xFF') << damaged;
    }

    void fromDiskAsFromBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hoja.cuentas"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QString inMemory, onDisk;
        // Given the same path as the file on disk, so that the two messages can be compared whole.
        const std::optional<Document> fromBytes = PageFile::fromBytes(bytes, &inMemory, path);
        const std::optional<Document> fromDisk = DocumentFiles::read(path, &onDisk);
        QCOMPARE(onDisk, inMemory);
        QVERIFY(fromDisk == fromBytes);
        // Ties the result to the table as well; without this, two readings that were wrong in the
        // same way would pass.
        QVERIFY2(message.isEmpty() == bool(fromDisk), qPrintable(onDisk));
        QVERIFY2(onDisk.contains(message), qPrintable(onDisk));
    }

    void refusedFromDisk() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roto.cuentas"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first 100 bytes of a good file, so its beginning is right and the rest is not there.
        file.write(truncated(100));
        file.close();
        QString error;
        QVERIFY(!DocumentFiles::read(path, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) &&
                     error.contains(QStringLiteral("dañado")),
                 qPrintable(error));

        QVERIFY(!DocumentFiles::read(dir.filePath(QStringLiteral("no-existe.cuentas")), &error));
        QVERIFY2(error.contains(QStringLiteral("no existe")), qPrintable(error));
        QVERIFY(!DocumentFiles::read(dir.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("es una carpeta")), qPrintable(error));
        // A device is no page file, and is not read at all: it may have no end.
        if (QFile::exists(QStringLiteral("/dev/zero"))) {
            QVERIFY(!DocumentFiles::read(QStringLiteral("/dev/zero"), &error));
            QVERIFY2(error.contains(QStringLiteral("no es un archivo de páginas")),
                     qPrintable(error));
        }
    }

    // A file that its first bytes and its size refuse is not read any further: a sparse file of
    // the given size behind the given first bytes.
    void refusedByItsHeader_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        // Above the 128 MB a page file may have.
        const qint64 large = 200 * 1024 * 1024;
        QByteArray header = PageFile::toBytes(SampleDocument::make(1)).first(PageFile::kHeaderSize);
        // Makes the header agree with the real size of the file, so that only the limit on size
        // can refuse it. The size field does not count the header itself.
        qToLittleEndian(quint32(large - PageFile::kHeaderSize), header.data() + 12);
        QByteArray smaller = header;
        // Says 1000 bytes where nearly 200 MB follow, a mismatch that shows without reading them.
        qToLittleEndian(quint32(1000), smaller.data() + 12);
        QTest::newRow("zeros") << QByteArray() << large
                               << QStringLiteral("no es un archivo de páginas de cuentas");
        QTest::newRow("larger than it says") << smaller << large << QStringLiteral("está dañado");
        QTest::newRow("over the largest")
            << header << large << QStringLiteral("tiene más de 128 MB y no se puede cargar");
    }

    void refusedByItsHeader() {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grande.cuentas"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        // Makes the file longer without writing the content; what was never written reads as zeros
        // and, on file systems with sparse files, takes up no space.
        QVERIFY(file.resize(size));
        file.close();
        // What this process has read, from /proc/self/io.
        auto bytesRead = [] {
            QFile io(QStringLiteral("/proc/self/io"));
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            const QByteArray text = io.readAll();
            // The label is seven characters long, hence the 7 in the next line, and the number
            // runs to the end of its line. Where the file cannot be opened the result is -1 and
            // the comparison at the end is left out.
            const qsizetype at = text.indexOf("rchar: ");
            return text.mid(at + 7, text.indexOf('\n', at) - at - 7).toLongLong();
        };
        const qint64 before = bytesRead();
        QString error;
        QVERIFY(!DocumentFiles::read(path, &error));
        const qint64 after = bytesRead();
        QVERIFY2(error.contains(message), qPrintable(error));
        // Reading the counter adds a little to it, so the difference is not zero. One megabyte
        // leaves room for that and is still far from the 200 MB of the file.
        if (before >= 0)
            QCOMPARE_LT(after - before, 1024 * 1024);
    }

    void failedWriteLeavesNothing_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("falta/hoja.cuentas") << QStringLiteral("no existe");
        // "texto" is made below as an ordinary file, so it exists but cannot hold anything.
        QTest::newRow("under a file")
            << QStringLiteral("texto/hoja.cuentas") << QStringLiteral("no es una carpeta");
        QTest::newRow("path is a folder") << QStringLiteral("carpeta") << QStringLiteral("carpeta");
    }

    void failedWriteLeavesNothing() {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
        QFile text(dir.filePath(QStringLiteral("texto")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();
        const QString path = dir.filePath(relative);
        QString error;
        // The format is passed explicitly because "carpeta" has no ending to tell it from.
        QVERIFY(
            !DocumentFiles::write(SampleDocument::make(1), DocumentFormat::PageFile, path, &error));
        QVERIFY2(
            error.startsWith(
                QStringLiteral("No se puede escribir «%1»: ").arg(QDir::toNativeSeparators(path))),
            qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Exactly the two entries the test made: no folder "falta" created on the way, and no
        // temporary file, hidden or not.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("carpeta"), QStringLiteral("texto")}));
        QVERIFY(QDir(dir.filePath(QStringLiteral("carpeta"))).isEmpty());
    }

    // A page file the program could not open again is refused, and nothing written.
    void writesOnlyWhatLoads() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hoja.cuentas"));
        QString error;
        // toBytes() would write these 10,001 pages without complaint, as limits_data() does, so
        // the refusal has to come from the save.
        QVERIFY(!DocumentFiles::write(pages(Limits::kMaxPages + 1), path, &error));
        QCOMPARE(error, QStringLiteral("No se puede escribir «%1»: el documento tiene más de "
                                       "10.000 páginas.")
                            .arg(QDir::toNativeSeparators(path)));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void replacesAnExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hoja.cuentas"));
        QString error;
        // The longer document goes first, so that anything left of it after the second save would
        // spoil the shorter file.
        QVERIFY(DocumentFiles::write(SampleDocument::make(3), path, &error));
        QVERIFY2(DocumentFiles::write(SampleDocument::make(1), path, &error), qPrintable(error));
        QCOMPARE(DocumentFiles::read(path, &error)->pages.size(), 1);
        // Just the one file, hidden ones counted: the replaced content is not kept under another
        // name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

// limits() draws text and writes PDFs, and Qt's fonts need the application object that this macro
// creates.
QTEST_MAIN(TestPageFile)
#include "tst_pagefile.moc"
