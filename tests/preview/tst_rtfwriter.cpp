/*
 * Checks the RTF export in three ways: exact bytes for escaped text, control words and frame
 * positions in the generated RTF, and the layout after LibreOffice has turned the file into a PDF.
 * The layout test writes a sample document, converts it, reads the words back and compares them
 * with the document's own rectangles, then renders one page and counts its dark pixels. Positions
 * are compared in tenths of a millimetre and pages count from 0. The helpers return plain results,
 * and the test slots do the asserting.
 */
#include "DocumentFiles.h"
#include "PdfText.h"
#include "RtfWriter.h"
#include "SampleDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

constexpr double kTolerance = 10; // 1 mm

// LibreOffice with a profile of its own, so that it never meets a running instance.
bool convertToPdf(const QString &rtf, const QString &outDir) {
    // The folder is deleted on return, so soffice has to be done with it by then. Declared first,
    // it also outlives the QProcess.
    QTemporaryDir profile;
    QProcess soffice;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), profile.path());
    soffice.setProcessEnvironment(env);
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                   QStringLiteral("-env:UserInstallation=file://") + profile.path() +
                       QStringLiteral("/profile"),
                   QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), outDir, rtf});
    // Waits up to two minutes. False covers a soffice that did not start, one that ran out of time
    // and one that ended with a non-zero code.
    return soffice.waitForFinished(120000) && soffice.exitCode() == 0;
}

// Grey levels of one page at 100 dpi; a pixel is 0.254 mm.
QImage renderPage(const QString &pdf, int page, const QString &dir) {
    const QString prefix = dir + QStringLiteral("/page");
    // pdftoppm counts pages from 1, so index 2 asks for page 3. With -singlefile the output name
    // carries no page number, which makes page.pgm predictable. If no file is written, the image
    // comes back null and the caller has to check it.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("100"),
                       QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                       QString::number(page + 1), QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

// Dark pixels inside a box given in tenths of a millimetre.
int ink(const QImage &image, const QRectF &tenths) {
    // An inch is 254 tenths and 100 pixels. The box (120, 316) 250 × 80 runs from x 47.2 to 145.7
    // and y 124.4 to 155.9; toAlignedRect widens it to pixels 47–145 and 124–155, so a line on the
    // border still counts.
    const double scale = 100.0 / 254.0;
    const QRect r = QRectF(tenths.topLeft() * scale, tenths.bottomRight() * scale).toAlignedRect();
    int count = 0;
    // right() and bottom() are inclusive in QRect, hence <=. Pixels off the image add nothing, so
    // a null image gives 0, just like blank paper.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
    return count;
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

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
        // Windows-1252 has these at 0x80 and 0x96, where Latin-1 has control codes; a Latin-1
        // conversion would pass the Spanish row and fail here.
        QTest::newRow("euro and dash") << QStringLiteral("€–") << QByteArray("\\'80\\'96");
        QTest::newRow("outside 1252") << QStringLiteral("→") << QByteArray("\\u8594?");
        QTest::newRow("above 32767") << QStringLiteral("\uFB01") << QByteArray("\\u-1279?");
        QTest::newRow("surrogates") << QStringLiteral("😀") << QByteArray("\\u-10179?\\u-8704?");
        // The space ends the control word and is not printed; without it the b would be read as
        // part of \line.
        QTest::newRow("breaks") << QStringLiteral("a\nb\tc") << QByteArray("a\\line b\\tab c");
        // The literal is split because \x01b would be read as a single hex escape.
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
        // A4 in twips, 1440 to the inch: 210 mm gives 11905.5 and 297 mm gives 16837.8, both
        // rounded.
        QVERIFY(rtf.contains("\\paperw11906\\paperh16838"));
        QVERIFY(rtf.contains("{\\f0\\fnil\\fcharset0 Arial;}"));
        QVERIFY(rtf.contains("Trazolin{\\*\\falt"));
        QVERIFY(rtf.trimmed().endsWith('}'));
        QCOMPARE(rtf.count('{'), rtf.count('}'));
    }

    void pagesAndFrames() {
        const Document doc = SampleDocument::make(3);
        const QByteArray rtf = RtfWriter::toRtf(doc);
        // Breaks stand between pages, so three pages have two; one more would add an empty sheet.
        QCOMPARE(rtf.count("\\page\\par\n"), 2);
        // 15 problems with two brackets each, but the last page's blank row has none.
        QCOMPARE(rtf.count("\\shading10000"), 3 * 30 - 6);
        // The first dividend at its box, (120, 316) 250 × 80 tenths.
        QVERIFY(rtf.contains("\\posx680\\posy1791\\absw1417\\absh-454"));
    }

    void layoutInLibreOffice() {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("soffice is not installed");
        const Document doc = SampleDocument::make(3);
        QTemporaryDir dir;
        const QString rtf = dir.filePath(QStringLiteral("hojas.rtf"));
        QString error;
        QVERIFY2(DocumentFiles::write(doc, rtf, &error), qPrintable(error));
        QVERIFY(convertToPdf(rtf, dir.path()));
        // LibreOffice keeps the base name of its input, so this must follow the RTF's name.
        const QString pdf = dir.filePath(QStringLiteral("hojas.pdf"));
        QCOMPARE(PdfText::pageCount(pdf), 3);
        bool ok = false;
        const QList<PdfText::Word> words = PdfText::words(pdf, &ok);
        QVERIFY(ok);

        int checked = 0;
        for (int p = 0; p < doc.pages.size(); ++p) {
            for (const PageItem &item : doc.pages[p].items) {
                if (item.kind != ItemKind::Text || item.font.family != QLatin1String("Trazolin") ||
                    item.text().isEmpty())
                    continue;
                // The search allows 3 mm vertically, more than the checks below. A word 2 mm too
                // low is thus found and reported with both tops, not as missing, while the same
                // number elsewhere on the page is not taken for it.
                const auto it = std::find_if(words.begin(), words.end(), [&](const auto &w) {
                    return w.page == p && w.text == item.text() &&
                           std::abs(w.box.top() - item.rect.top()) < 3 * kTolerance &&
                           w.box.left() > item.rect.left() - kTolerance &&
                           w.box.right() < item.rect.right() + kTolerance;
                });
                QVERIFY2(it != words.end(),
                         qPrintable(QStringLiteral("%1 on page %2").arg(item.text()).arg(p + 1)));
                // Right-aligned text is held to its right edge, everything else to its left, so a
                // different glyph width does not count as a shift.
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
        // Guards against a filter that matches nothing, which would let the loop pass unchecked.
        // Two numbers for each problem, less the three blank problems, make 84.
        QCOMPARE(checked, 3 * 30 - 6);

        // The brackets are ink where they stand; the blank row of the last page has none.
        const QImage last = renderPage(pdf, 2, dir.path());
        QVERIFY(!last.isNull());
        const Page &page = doc.pages[2];
        int brackets = 0;
        for (const PageItem &item : page.items) {
            if (item.kind != ItemKind::Rect)
                continue;
            const int dark = ink(last, item.rect);
            // Blank problems keep their rectangles but with a white pen, so they must leave no
            // dark pixel and still count towards the 30.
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

    void failedWriteLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << QStringLiteral("falta/hojas.rtf") << 1 << QStringLiteral("no existe");
        QTest::newRow("no pages") << QStringLiteral("hojas.rtf") << 0
                                  << QStringLiteral("no hay páginas");
    }

    void failedWriteLeavesNothing() {
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!DocumentFiles::write(SampleDocument::make(pages), dir.filePath(name), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Neither a partial file nor the missing folder may have been created.
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

// Runs without a GUI application, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
