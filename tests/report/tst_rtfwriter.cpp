#include "core/Draws.h"
#include "report/io/DocumentFiles.h"
#include "report/io/RtfWriter.h"
#include "sheets/SheetForm.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/PdfText.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/SampleSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace cuentas;

namespace {

constexpr double kTolerance = 10; // 1 mm

// One page of a PDF in grey levels, addressed in tenths of a millimetre.
class Raster {
public:
    // Renders the page with pdftoppm and loads it into memory. The page counts from 0, while the
    // tool counts from 1. With -singlefile the name carries no page number, so a later Raster in
    // the same dir overwrites the file, but not an image already loaded. At 100 dpi a pixel is
    // 2.54 tenths wide, at 200 dpi 1.27.
    Raster(const QString &pdf, int page, const QString &dir, int dpi = 100)
        : m_scale(dpi / 254.0) {
        const QString prefix = dir + QStringLiteral("/page");
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                           QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                           QString::number(page + 1), QStringLiteral("-singlefile"), pdf, prefix});
        m_image = QImage(prefix + QStringLiteral(".pgm"));
    }

    bool isNull() const { return m_image.isNull(); }
    double pixel() const { return 1 / m_scale; }

    bool dark(const QPointF &tenths) const {
        const QPoint p = (tenths * m_scale).toPoint();
        return m_image.valid(p) && qGray(m_image.pixel(p)) < 128;
    }

    // Dark pixels inside a box.
    int ink(const QRectF &tenths) const {
        const QRect r =
            QRectF(tenths.topLeft() * m_scale, tenths.bottomRight() * m_scale).toAlignedRect();
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += m_image.valid(x, y) && qGray(m_image.pixel(x, y)) < 128;
        return count;
    }

    // How far the ink through `from` reaches along `step` (one pixel long), up to `limit` tenths.
    double reach(QPointF from, const QPointF &step, double limit) const {
        double distance = 0;
        // Looks one pixel ahead and stops at the first light one; the limit ends the walk where
        // ink runs on, as where another line joins.
        while (distance < limit && dark(from + step)) {
            from += step;
            distance += pixel();
        }
        return distance;
    }

private:
    QImage m_image;
    double m_scale; // pixels per tenth of a millimetre
};

// Where a drawn line falls short of its box or runs past it, in tenths of a millimetre; empty
// when it is where it belongs.
QString misplaced(const Raster &raster, const QRectF &line, const QList<QRectF> &others) {
    constexpr double tolerance = 5; // 0.5 mm
    // The longer side gives the direction, so the same checks serve lines across and down: unit
    // runs along the line, side is one pixel at right angles to it, and start is the middle of its
    // left or top edge.
    const bool across = line.width() > line.height();
    const QPointF unit = across ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF side = QPointF(unit.y(), unit.x()) * raster.pixel();
    const double length = across ? line.width() : line.height();
    const QPointF start =
        across ? QPointF(line.left(), line.center().y()) : QPointF(line.center().x(), line.top());

    // Ink all the way along its middle.
    for (double d = tolerance; d <= length - tolerance; d += raster.pixel()) {
        if (!raster.dark(start + unit * d))
            return QStringLiteral("no ink %1 from its start").arg(d);
    }
    // As thick as its box, where its box is.
    const QPointF middle = line.center();
    if (!raster.dark(middle))
        return QStringLiteral("no ink at its middle");
    const double before = raster.reach(middle, -side, 50);
    const double after = raster.reach(middle, side, 50);
    const double thickness = across ? line.height() : line.width();
    if (std::abs(thickness / 2 - before) > tolerance || std::abs(thickness / 2 - after) > tolerance)
        return QStringLiteral("ink %1 before and %2 after its middle, box %3")
            .arg(before)
            .arg(after)
            .arg(thickness / 2);
    // No further than its ends, unless another line goes on from there.
    for (const QPointF &end : {start - unit * tolerance, start + unit * (length + tolerance)}) {
        // The caller passes the line itself among the others. That excuses nothing, because both
        // probes lie half a millimetre outside its own box.
        const bool covered = std::any_of(others.begin(), others.end(),
                                         [&](const QRectF &o) { return o.contains(end); });
        if (!covered && raster.dark(end))
            return QStringLiteral("ink past its end at %1,%2").arg(end.x()).arg(end.y());
    }
    return {};
}

// A shape property as RTF writes it.
QByteArray sp(const char *name, const char *value) {
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

// One record of a metafile: its function and its words after it.
struct WmfRecord {
    quint16 function = 0;
    QList<quint16> words;
};

// The records of each metafile picture in the text, in order; a picture whose records do not
// chain from its header to its end, or whose header's size is not its own, gives none.
QList<QList<WmfRecord>> pictures(const QByteArray &rtf) {
    QList<QList<WmfRecord>> out;
    const QByteArray start("{\\pict\\wmetafile8");
    for (qsizetype at = rtf.indexOf(start); at >= 0; at = rtf.indexOf(start, at + 1)) {
        const qsizetype hex = rtf.indexOf('\n', at) + 1;
        const QByteArray wmf = QByteArray::fromHex(rtf.mid(hex, rtf.indexOf('}', hex) - hex));
        const auto word = [&](qsizetype i) {
            return quint16(quint8(wmf[2 * i]) | quint8(wmf[2 * i + 1]) << 8);
        };
        QList<WmfRecord> records;
        const qsizetype words = wmf.size() / 2;
        if (words < 9 || word(3) + (word(4) << 16) != words) {
            out.append(records);
            continue;
        }
        for (qsizetype i = 9; i + 3 <= words;) {
            const qsizetype size = word(i) + (word(i + 1) << 16);
            if (size < 3 || i + size > words)
                break;
            WmfRecord record{word(i + 2), {}};
            for (qsizetype k = 3; k < size; ++k)
                record.words.append(word(i + k));
            records.append(record);
            i += size;
            if (record.function == 0) {
                if (i != words)
                    records.clear();
                break;
            }
        }
        if (records.isEmpty() || records.last().function != 0)
            records.clear();
        out.append(records);
    }
    return out;
}

constexpr quint16 kWmfRectangle = 0x041B;
constexpr quint16 kWmfBrush = 0x02FC;

// A sheet with a print zone short enough to leave its last rows blank, as its command makes it.
struct SheetCase {
    const char *sheet;
    const char *kind;
    int largo;      // print-zone length, tenths of a millimetre
    int filledRows; // of each page
    int rows;
    int columns;
};

// convertSheets() stores its documents in this order, and the bracket test finds them by the same
// index. Each case fills at least two rows, which that test needs to measure the distance between
// rows, and leaves at least one blank. With rows of 508, four take 2032 of the 2500 in Informe0,
// and a fifth would need 2540.
constexpr SheetCase kSheets[] = {
    {"Informe0", "inicio-1", 2500, 4, 5, 3},
    {"Informe1", "1-cifra", 2000, 3, 5, 3},
    {"Informe2", "2-cifras", 1500, 2, 5, 3},
    {"Informe3", "3-cifras", 2000, 3, 4, 2},
};
constexpr int kSheetPages = 2;

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

    // The four sheets saved as RTF and converted by LibreOffice in one run, the first time a test
    // asks for them.
    bool convertSheets() {
        if (!m_sheets.isEmpty())
            return m_converted;
        QStringList rtfs;
        for (const SheetCase &c : kSheets) {
            SheetSettings settings = SampleSettings::of(c.kind, kSheetPages);
            settings.request.page.largo_zona = c.largo;
            m_sheets.append(createSheetForm(settings)->generate(7));
            rtfs.append(m_sheetDir.filePath(QStringLiteral("%1.rtf").arg(QLatin1String(c.sheet))));
            if (!DocumentFiles::write(m_sheets.last(), rtfs.last(), nullptr))
                return false;
        }
        m_converted = convertToPdf(rtfs, m_sheetDir.path());
        return m_converted;
    }

    // Lives as long as the test object, because each data row reads its PDF from here; the
    // destructor deletes them.
    QTemporaryDir m_sheetDir;
    QList<Document> m_sheets;
    bool m_converted = false;

private slots:
    void escape_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("plain") << QStringLiteral("Nombre: 12") << QByteArray("Nombre: 12");
        QTest::newRow("specials") << QStringLiteral("{a}\\b") << QByteArray("\\{a\\}\\\\b");
        QTest::newRow("spanish") << QStringLiteral("ñÑáéíóúü¿¡")
                                 << QByteArray(
                                        "\\'f1\\'d1\\'e1\\'e9\\'ed\\'f3\\'fa\\'fc\\'bf\\'a1");
        QTest::newRow("macron") << QStringLiteral("¯¯") << QByteArray("\\'af\\'af");
        QTest::newRow("euro and dash") << QStringLiteral("€–") << QByteArray("\\'80\\'96");
        QTest::newRow("outside 1252") << QStringLiteral("→") << QByteArray("\\u8594?");
        QTest::newRow("above 32767") << QStringLiteral("\uFB01") << QByteArray("\\u-1279?");
        QTest::newRow("surrogates") << QStringLiteral("😀") << QByteArray("\\u-10179?\\u-8704?");
        QTest::newRow("breaks") << QStringLiteral("a\nb\tc") << QByteArray("a\\line b\\tab c");
        // A reader that widens a run of spaces would push the solutions at the foot apart.
        QTest::newRow("runs of spaces")
            << QStringLiteral(" ~ 13(3)  5(0)   6") << QByteArray(" ~ 13(3) \\~5(0) \\~\\~6");
        QTest::newRow("control dropped") << QStringLiteral("a\x01"
                                                           "b")
                                         << QByteArray("ab");
    }

    void escape() {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(RtfWriter::escape(text), rtf);
    }

    void header() {
        const QByteArray rtf = RtfWriter::toRtf(SampleDocument::make(1));
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
        // A4 in twips: 2100 × 1440 / 254 = 11905.5 and 2970 gives 16837.8, both rounded to the
        // nearest.
        QVERIFY(rtf.contains("\\paperw11906\\paperh16838"));
        QVERIFY(rtf.contains("{\\f0\\fnil\\fcharset0 Arial;}"));
        QVERIFY(rtf.contains("Trazolin{\\*\\falt"));
        QVERIFY(rtf.trimmed().endsWith('}'));
        QCOMPARE(rtf.count('{'), rtf.count('}'));
    }

    void pagesAndFrames() {
        const Document doc = SampleDocument::make(3);
        const QByteArray rtf = RtfWriter::toRtf(doc);
        QCOMPARE(rtf.count("\\page\\par\n"), 2);
        // 15 problems with two brackets each on every page, but the last page's blank row has
        // none: each page's brackets are one picture, before its page break.
        const QList<QList<WmfRecord>> drawn = pictures(rtf);
        QCOMPARE(drawn.size(), 3);
        QList<qsizetype> rects;
        qsizetype from = 0;
        for (int p = 0; p < 3; ++p) {
            const qsizetype to = p < 2 ? rtf.indexOf("\\page\\par\n", from) : rtf.size();
            QCOMPARE(rtf.mid(from, to - from).count("{\\pict"), 1);
            rects.append(std::count_if(drawn[p].begin(), drawn[p].end(), [](const WmfRecord &r) {
                return r.function == kWmfRectangle;
            }));
            from = to + 1;
        }
        QCOMPARE(rects, (QList<qsizetype>{30, 30, 24}));
        QVERIFY(!rtf.contains("\\shading"));
        // The first bracket at its box, (385, 306) to (389, 406) tenths, in twips: bottom,
        // right, top and left, filled to the right and bottom edges.
        const auto first = std::find_if(drawn[0].begin(), drawn[0].end(), [](const WmfRecord &r) {
            return r.function == kWmfRectangle;
        });
        QVERIFY(first != drawn[0].end());
        QCOMPARE(first->words, (QList<quint16>{2303, 2206, 1735, 2183}));
        // The first dividend at its box, (120, 316) 250 × 80 tenths.
        QVERIFY(rtf.contains("\\posx680\\posy1791\\absw1417\\absh-454"));
    }

    // A filled rectangle without an outline goes into the page's picture in its brush's colour,
    // 0x00BBGGRR; one with an outline is a shape, its colours as 0xBBGGRR.
    void rectColours_data() {
        QTest::addColumn<QColor>("pen");
        QTest::addColumn<QColor>("brush");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<int>("picture"); // the brush's colour in the picture; -1: no picture
        QTest::newRow("black line") << QColor(Qt::black) << QColor(Qt::black) << QByteArray() << 0;
        QTest::newRow("no outline")
            << QColor(Qt::transparent) << QColor(0, 128, 255) << QByteArray() << 0xFF8000;
        QTest::newRow("outline only") << QColor(Qt::red) << QColor(Qt::white)
                                      << sp("fFilled", "0") + sp("fLine", "1") +
                                             sp("lineColor", "255") + sp("lineWidth", "3175")
                                      << -1;
        QTest::newRow("fill and outline")
            << QColor(0, 0, 255) << QColor(0, 128, 0)
            << sp("fillColor", "32768") + sp("fLine", "1") + sp("lineColor", "16711680") << -1;
        QTest::newRow("white, as a blank row's")
            << QColor(Qt::white) << QColor(Qt::white) << QByteArray() << -1;
    }

    void rectColours() {
        QFETCH(QColor, pen);
        QFETCH(QColor, brush);
        QFETCH(QByteArray, properties);
        QFETCH(int, picture);
        PageItem rect;
        rect.kind = ItemKind::Rect;
        rect.rect = QRectF(100, 200, 50, 5);
        rect.pen = pen;
        rect.brush = brush;
        Document doc;
        doc.pages.append(Page{{rect}});
        const QByteArray rtf = RtfWriter::toRtf(doc);
        const QList<QList<WmfRecord>> drawn = pictures(rtf);
        QCOMPARE(drawn.size(), picture < 0 ? 0 : 1);
        if (picture >= 0) {
            const auto brushAt =
                std::find_if(drawn[0].begin(), drawn[0].end(),
                             [](const WmfRecord &r) { return r.function == kWmfBrush; });
            QVERIFY(brushAt != drawn[0].end());
            QCOMPARE(brushAt->words.mid(1, 2),
                     (QList<quint16>{quint16(picture & 0xFFFF), quint16(picture >> 16)}));
        }
        QCOMPARE(rtf.count("{\\shp{"), qsizetype(picture >= 0) + !properties.isEmpty());
        if (!properties.isEmpty())
            QVERIFY2(rtf.contains(properties), rtf.constData());
    }

    void layoutInLibreOffice() {
        if (!haveLibreOffice())
            QSKIP("soffice is not installed");
        const Document doc = SampleDocument::make(3);
        QTemporaryDir dir;
        const QString rtf = dir.filePath(QStringLiteral("hojas.rtf"));
        QString error;
        QVERIFY2(DocumentFiles::write(doc, rtf, &error), qPrintable(error));
        QVERIFY(convertToPdf({rtf}, dir.path()));
        const QString pdf = dir.filePath(QStringLiteral("hojas.pdf"));
        QCOMPARE(PdfText::pageCount(pdf), 3);
        bool ok = false;
        const QList<PdfText::Word> words = PdfText::words(pdf, &ok);
        QVERIFY(ok);

        int checked = 0;
        for (int p = 0; p < doc.pages.size(); ++p) {
            for (const PageItem &item : doc.pages[p].items) {
                if (item.kind != ItemKind::Text ||
                    item.font.family.name() != QLatin1String("Trazolin") || item.text().isEmpty())
                    continue;
                const auto it = std::find_if(words.begin(), words.end(), [&](const auto &w) {
                    return w.page == p && w.text == item.text() &&
                           std::abs(w.box.top() - item.rect.top()) < 3 * kTolerance &&
                           w.box.left() > item.rect.left() - kTolerance &&
                           w.box.right() < item.rect.right() + kTolerance;
                });
                QVERIFY2(it != words.end(),
                         qPrintable(QStringLiteral("%1 on page %2").arg(item.text()).arg(p + 1)));
                const double edge = item.alignment == HAlign::Right
                                        ? it->box.right() - item.rect.right()
                                        : it->box.left() - item.rect.left();
                QVERIFY2(std::abs(edge) < kTolerance,
                         qPrintable(QStringLiteral("%1: %2").arg(item.text()).arg(edge)));
                QVERIFY2(std::abs(it->box.top() - item.rect.top()) < kTolerance,
                         qPrintable(QStringLiteral("%1: top %2 vs %3")
                                        .arg(item.text())
                                        .arg(it->box.top())
                                        .arg(item.rect.top())));
                ++checked;
            }
        }
        QCOMPARE(checked, 3 * 30 - 6);

        // The brackets are ink where they stand; the blank row of the last page has none.
        const Raster last(pdf, 2, dir.path());
        QVERIFY(!last.isNull());
        const Page &page = doc.pages[2];
        int brackets = 0;
        for (const PageItem &item : page.items) {
            if (item.kind != ItemKind::Rect)
                continue;
            const int dark = last.ink(item.rect);
            if (item.pen == QColor(Qt::white))
                QCOMPARE(dark, 0);
            else
                QVERIFY2(
                    dark > 0,
                    qPrintable(
                        QStringLiteral("bracket at %1,%2").arg(item.rect.x()).arg(item.rect.y())));
            ++brackets;
        }
        QCOMPARE(brackets, 30);
    }

    // Every bracket line of every filled row is ink where the sheet puts it, on every page; the
    // blank rows have none.
    void bracketsInLibreOffice_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kSheets)); ++i)
            QTest::newRow(kSheets[i].sheet) << i;
    }

    void bracketsInLibreOffice() {
        QFETCH(int, index);
        if (!haveLibreOffice())
            QSKIP("soffice is not installed");
        QVERIFY(convertSheets());
        const SheetCase &c = kSheets[index];
        const Document &doc = m_sheets[index];
        const QString pdf =
            m_sheetDir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.sheet)));
        QCOMPARE(PdfText::pageCount(pdf), kSheetPages);

        for (int p = 0; p < kSheetPages; ++p) {
            QList<QRectF> lines;
            for (const PageItem &item : doc.pages[p].items) {
                if (item.kind == ItemKind::Rect)
                    lines.append(item.rect);
            }
            QCOMPARE(lines.size(), c.filledRows * c.columns * 2);
            // A blank row prints nothing, so its place is the first row's brackets moved down by
            // whole rows.
            QList<double> tops;
            for (const QRectF &line : std::as_const(lines)) {
                if (line.height() > line.width() && !tops.contains(line.top()))
                    tops.append(line.top());
            }
            std::sort(tops.begin(), tops.end());
            QCOMPARE(tops.size(), c.filledRows);
            const double pitch = tops[1] - tops[0];
            QRectF firstRow;
            for (const QRectF &line : std::as_const(lines)) {
                if (line.top() < tops[0] + pitch / 2)
                    firstRow |= line;
            }

            const Raster raster(pdf, p, m_sheetDir.path(), 200);
            QVERIFY(!raster.isNull());
            for (const QRectF &line : std::as_const(lines)) {
                const QString fault = misplaced(raster, line, lines);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("page %1, line at %2,%3: %4")
                                                         .arg(p + 1)
                                                         .arg(line.x())
                                                         .arg(line.y())
                                                         .arg(fault)));
            }
            // The blank rows' brackets and the numbers between them: not a speck.
            for (int row = c.filledRows; row < c.rows; ++row) {
                const QRectF place = firstRow.translated(0, row * pitch).adjusted(-10, -10, 10, 10);
                QVERIFY2(
                    raster.ink(place) == 0,
                    qPrintable(QStringLiteral("page %1, blank row %2").arg(p + 1).arg(row + 1)));
            }
        }
    }

    // The widest figures the sheets print, a nine-figure dividend and a five-figure divisor on
    // the two-column sheet, stay whole and where the sheet has them, though the reader sets them
    // in a wider face than the program's.
    void longNumbersWholeInLibreOffice() {
        if (!haveLibreOffice())
            QSKIP("soffice is not installed");
        SheetSettings settings = SampleSettings::of("mas-3-cifras", 1);
        Document doc = createSheetForm(settings)->generate(7);
        int numbers = 0;
        for (PageItem &item : doc.pages[0].items) {
            if (item.kind != ItemKind::Text || item.font.pointSize != 22 || item.text().isEmpty())
                continue;
            item.lines = {item.alignment == HAlign::Right ? QStringLiteral("999999999")
                                                          : QStringLiteral("99999")};
            ++numbers;
        }
        QCOMPARE(numbers, 16);
        QTemporaryDir dir;
        const QString rtf = dir.filePath(QStringLiteral("largas.rtf"));
        QVERIFY(DocumentFiles::write(doc, rtf, nullptr));
        QVERIFY(convertToPdf({rtf}, dir.path()));
        bool ok = false;
        const QList<PdfText::Word> words =
            PdfText::words(dir.filePath(QStringLiteral("largas.pdf")), &ok);
        QVERIFY(ok);
        for (const PageItem &item : doc.pages[0].items) {
            if (item.kind != ItemKind::Text || item.font.pointSize != 22 || item.text().isEmpty())
                continue;
            const bool right = item.alignment == HAlign::Right;
            const auto it = std::find_if(words.begin(), words.end(), [&](const auto &w) {
                return w.text == item.text() &&
                       std::abs(w.box.top() - item.rect.top()) < kTolerance &&
                       std::abs(right ? w.box.right() - item.rect.right()
                                      : w.box.left() - item.rect.left()) < kTolerance;
            });
            QVERIFY2(it != words.end(), qPrintable(QStringLiteral("%1 at %2,%3")
                                                       .arg(item.text())
                                                       .arg(item.rect.x())
                                                       .arg(item.rect.y())));
        }
    }

    void failedWriteLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("falta/hojas.rtf") << 1 << QStringLiteral("no existe");
        QTest::newRow("no pages") << QStringLiteral("hojas.rtf") << 0
                                  << QStringLiteral("no hay páginas");
    }

    // Neither failure may leave a trace: the missing folder is not created, and no empty or
    // partial file stays behind, which the return value alone would not show.
    void failedWriteLeavesNothing() {
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!DocumentFiles::write(SampleDocument::make(pages), dir.filePath(name), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
