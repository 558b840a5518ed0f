/*
 * Checks the binary page file from both sides: documents must come back equal after a write and a
 * read, and bytes that are cut, altered or describe something impossible must be refused with a
 * Spanish message naming the file. In memory the path runs through PageFile's toBytes and
 * fromBytes, on disk through DocumentFiles. To get past the checksum to the checks behind it,
 * helpers take a small payload without its header, overwrite one field at an offset from Layout
 * and frame it again. Those offsets are confirmed by a test of their own, since the patched rows
 * mean nothing without them.
 */
#include "Crc32.h"
#include "DocumentFiles.h"
#include "PageFile.h"
#include "SampleDocument.h"
#include "SampleSettings.h"
#include "SheetForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace cuentas;

namespace {

// Every field away from its default, and text that UTF-8 and the checks must carry unchanged.
Document richDocument() {
    Document doc = SampleDocument::make(3, QStringLiteral("Añadir ¯ {x} \\ €"));
    PageItem odd;
    odd.kind = ItemKind::Memo;
    // A negative position and a width of zero are both allowed; it is a negative width that the
    // refused rows reject.
    odd.rect = QRectF(-5.25, 0.125, 0, 1e-3);
    // The empty line must come back as a line, the emoji needs four bytes in UTF-8, and a decoder
    // that drops a leading byte order mark would shorten the last text.
    odd.lines = {QStringLiteral("línea 1"), QString(), QStringLiteral("→ 😀 \t fin"),
                 QStringLiteral("\uFEFFempieza con BOM")};
    odd.font = {QStringLiteral("Trazolin"), 13.5, true};
    odd.alignment = HAlign::Center;
    odd.wordWrap = false;
    odd.opaque = true;
    odd.background = QColor(10, 20, 30, 40);
    // An invalid colour is not the same as a transparent one, so both are here and must stay
    // distinct.
    odd.textColour = QColor();
    // Components this small exist only at 16 bits each; stored as 8 bits they would all come back
    // as 0.
    odd.pen = QColor::fromRgba64(1, 2, 3, 4);
    odd.brush = QColor(Qt::transparent);
    doc.pages[1].items.append(odd);
    doc.pages.append(Page{}); // a page without items
    doc.paper = QSizeF(2970, 2100);
    // One sheet per page; a blank row has no problems, and the numbers reach their limits.
    doc.series = Series{"mas-3-cifras", 4294967295u, {}};
    // Four sheets for four pages: the three sample pages and the empty one appended above. A
    // different number would be refused on reading.
    for (int sheet = 0; sheet < 4; ++sheet)
        doc.series->sheets.push_back(
            {{{{2147483647, 9999}, {0, 1}}, {}, {{100 + sheet, 7}, {5, 5}}, {}}});
    return doc;
}

// A document whose series does not fit the rules a long division is worked from.
QByteArray withSeries(std::vector<SheetProblems> sheets, int pages = 1) {
    // toBytes writes the series as it is given, so a document that breaks the rules still gets a
    // correct header and checksum, and the refusal has to come from the reader's own checks.
    Document doc = SampleDocument::make(pages);
    doc.series = Series{"1-cifra", std::nullopt, std::move(sheets)};
    return PageFile::toBytes(doc);
}

// The payload of a one-page, one-item document with title "T", and where its fields lie.
struct Layout {
    // The title's length (4 bytes), its one letter and the 16 bytes of the paper size come first,
    // which puts the page count at 21. The later offsets build on this one: item count 25, kind
    // 29, rectX 30. A change to the title, the line or the font name in smallPayload moves the
    // fields after it.
    static constexpr qsizetype pageCount = 4 + 1 + 16;
    static constexpr qsizetype itemCount = pageCount + 4;
    static constexpr qsizetype kind = itemCount + 4;
    static constexpr qsizetype rectX = kind + 1;
    // The rectangle is four doubles of 8 bytes, so the width, the third, starts 16 bytes in and
    // the whole takes 32.
    static constexpr qsizetype rectW = rectX + 16;
    static constexpr qsizetype lineCount = rectX + 32;
    static constexpr qsizetype lineSize = lineCount + 4;
    static constexpr qsizetype lineText = lineSize + 4; // "7", one byte
    static constexpr qsizetype familySize = lineText + 1;
    static constexpr qsizetype pointSize = familySize + 4 + 5; // "Arial"
    static constexpr qsizetype bold = pointSize + 8;
    static constexpr qsizetype alignment = bold + 1;
    // Two more one-byte fields lie between the alignment and the background colour.
    static constexpr qsizetype background = alignment + 3;
};

QByteArray smallPayload() {
    Document doc;
    doc.title = QStringLiteral("T");
    PageItem item;
    item.lines = {QStringLiteral("7")};
    item.font = {QStringLiteral("Arial"), 10, false};
    doc.pages.append(Page{{item}});
    // The header is cut off so that a field can be changed and a matching size and checksum made
    // for the result.
    return PageFile::toBytes(doc).sliced(PageFile::kHeaderSize);
}

template <typename T> QByteArray patched(QByteArray payload, qsizetype at, T value) {
    // The type of the value decides how many bytes are overwritten: a quint8 changes one, an
    // unsigned literal four and an unsigned long long eight. Passing the wrong width would spoil
    // the neighbouring field. The payload is a copy, so the caller's bytes stay as they were for
    // the next row.
    qToLittleEndian(value, payload.data() + at);
    return PageFile::frame(payload);
}

QByteArray withVersion(quint16 version) {
    QByteArray bytes = PageFile::toBytes(SampleDocument::make(1));
    // The version is two bytes at offset 8 of the header; the payload and its checksum are left
    // untouched.
    qToLittleEndian(version, bytes.data() + 8);
    return bytes;
}

QByteArray flipped(qsizetype at) {
    QByteArray bytes = PageFile::toBytes(SampleDocument::make(2));
    // Changes a single bit. A negative position counts from the end, so -1 is the last byte.
    bytes[at < 0 ? bytes.size() + at : at] ^= 0x10;
    return bytes;
}

QByteArray truncated(qsizetype keep) {
    const QByteArray bytes = PageFile::toBytes(SampleDocument::make(2));
    // A negative number says how many bytes to drop from the end, a positive one how many to keep
    // from the start.
    return bytes.first(keep < 0 ? bytes.size() + keep : keep);
}

} // namespace

class TestPageFile : public QObject {
    Q_OBJECT

private slots:
    // The well-known check value of CRC-32: it pins the polynomial, the bit order and the final
    // inversion, which a round trip could not notice because writer and reader would share the
    // mistake.
    void crcOfTheCheckString() { QCOMPARE(Crc32::of("123456789"), 0xCBF43926u); }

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
        QVERIFY(DocumentFiles::write(*read, second, &error));
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Writing what was read must give the same file byte for byte, so nothing is lost or
        // reordered on the way through the disk.
        QCOMPARE(b.readAll(), a.readAll());
    }

    // Files saved before the pages kept their problems still open, with the same pages that the
    // same seed draws today, and without a series to make an answer key from.
    void earlierVersionLoads() {
        QString error;
        const std::optional<Document> old =
            DocumentFiles::read(QFINDTESTDATA("data/version1.cuentas"), &error);
        QVERIFY2(old, qPrintable(error));
        QVERIFY(!old->series);
        // The stored file holds two sheets of this exercise drawn with this seed. A change in the
        // drawing or the page layout therefore fails here too, even when the old file still reads
        // well.
        const Document now = createSheetForm(SampleSettings::of("1-cifra", 2))->generate(48213);
        QCOMPARE(old->pages, now.pages);
        QCOMPARE(now.series->semilla, std::optional<std::uint32_t>(48213));
    }

    void emptyDocument() {
        const Document doc;
        // No pages, no title and no series is still a valid file. The null error pointer shows
        // that a caller may do without the message.
        const std::optional<Document> back = PageFile::fromBytes(PageFile::toBytes(doc), nullptr);
        QVERIFY(back);
        QCOMPARE(*back, doc);
    }

    // The rows below patch fields at these offsets; a wrong offset would test something else.
    void sampleLayout() {
        const QByteArray p = smallPayload();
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
        // 0x4024000000000000 is the double 10.0, the point size given in smallPayload.
        QCOMPARE(qFromLittleEndian<quint64>(p.data() + Layout::pointSize), 0x4024000000000000ull);
        QCOMPARE(p[Layout::bold], '\0');
        QCOMPARE(p[Layout::alignment], char(HAlign::Left));
        QCOMPARE(p[Layout::background], '\1');
        // The unpatched payload must load; otherwise the rows below could be refused for some
        // reason other than their patch.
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

        // A file that is empty or stops early counts as damaged, not as foreign: what there is of
        // it does not contradict the magic.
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
        QTest::newRow("bytes appended") << framed + QByteArray("x") << damaged;
        // Unlike the row above, the extra byte is inside the frame, so size and checksum agree
        // with it. The reader has to notice that bytes remain once the document is complete.
        QTest::newRow("garbage inside the checksum") << PageFile::frame(payload + '\0') << damaged;
        QTest::newRow("flipped in the title") << flipped(PageFile::kHeaderSize + 6) << damaged;
        QTest::newRow("flipped in the middle") << flipped(2500) << damaged;
        QTest::newRow("flipped last byte") << flipped(-1) << damaged;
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
        // A believable count, but one page more than the payload holds.
        QTest::newRow("page count too big") << patched(payload, Layout::pageCount, 2u) << damaged;
        QTest::newRow("absurd item count")
            << patched(payload, Layout::itemCount, 50000u) << damaged;
        QTest::newRow("absurd line count")
            << patched(payload, Layout::lineCount, 0x7FFFFFFFu) << damaged;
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
        QTest::newRow("NaN position")
            << patched(payload, Layout::rectX, 0x7FF8000000000000ull) << damaged;
        QTest::newRow("infinite width")
            << patched(payload, Layout::rectW, 0x7FF0000000000000ull) << damaged;
        // The bits of -1.0; the two rows above use the patterns of a quiet NaN and of positive
        // infinity.
        QTest::newRow("negative width")
            << patched(payload, Layout::rectW, 0xBFF0000000000000ull) << damaged;
        // The bits of 1e20: finite, so a test for NaN and infinity lets it through and a limit on
        // the range has to catch it.
        QTest::newRow("huge position")
            << patched(payload, Layout::rectX, 0x4415AF1D78B58C40ull) << damaged;
        QTest::newRow("zero point size")
            << patched(payload, Layout::pointSize, quint64(0)) << damaged;
        // The byte 0xFF occurs nowhere in UTF-8, so the text cannot be decoded and must not be
        // replaced quietly.
        QTest::newRow("invalid UTF-8")
            << patched(payload, Layout::lineText, quint8(0xFF)) << damaged;
        QTest::newRow("problem divided by zero") << withSeries({{{{{12, 0}}}}}) << damaged;
        QTest::newRow("negative dividend") << withSeries({{{{{-12, 3}}}}}) << damaged;
        QTest::newRow("fewer sheets than pages") << withSeries({{{{{12, 3}}}}}, 2) << damaged;
        // Blank sheets, so their number against the single page is all that is at fault.
        QTest::newRow("more sheets than pages") << withSeries({{}, {}}, 1) << damaged;
    }

    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!PageFile::fromBytes(bytes, &error, QStringLiteral("hoja.cuentas")));
        // The name passed as the third argument opens the message, though the bytes come from
        // memory.
        QVERIFY2(error.startsWith(QStringLiteral("El archivo «hoja.cuentas» ")), qPrintable(error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void refusedFromDisk() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roto.cuentas"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A cut file has to be refused through the disk path as well, this time with the full path
        // in the message.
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

    void failedWriteLeavesNothing_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("falta/hoja.cuentas") << QStringLiteral("no existe");
        // A plain file stands where the path needs a folder.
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
        QVERIFY(
            !DocumentFiles::write(SampleDocument::make(1), DocumentFormat::PageFile, path, &error));
        QVERIFY2(
            error.startsWith(
                QStringLiteral("No se puede escribir «%1»: ").arg(QDir::toNativeSeparators(path))),
            qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Hidden entries are listed too, so a temporary file left beside the target would show up
        // here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("carpeta"), QStringLiteral("texto")}));
        QVERIFY(QDir(dir.filePath(QStringLiteral("carpeta"))).isEmpty());
    }

    void replacesAnExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hoja.cuentas"));
        QString error;
        QVERIFY(DocumentFiles::write(SampleDocument::make(3), path, &error));
        // A shorter document over a longer one: if the old tail stayed, the file would have bytes
        // after its end and be refused as damaged.
        QVERIFY(DocumentFiles::write(SampleDocument::make(1), path, &error));
        QCOMPARE(DocumentFiles::read(path, &error)->pages.size(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

// Runs with a QCoreApplication, so these tests need no display, and code used here must not come
// to depend on widgets.
QTEST_GUILESS_MAIN(TestPageFile)
#include "tst_pagefile.moc"
