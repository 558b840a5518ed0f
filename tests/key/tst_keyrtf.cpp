/*
 * Makes the answer key of a sample series, writes it as PDF and as RTF, has LibreOffice turn the
 * RTF into a second PDF, and compares where the two PDFs put the key's figures. The key's own page
 * items say which figures to look for, and nearest() finds each of them first in the direct PDF,
 * then in the converted one. Page counts are compared before positions, because the figures are
 * looked up by page index.
 */
#include "core/PupilSeries.h"
#include "key/AnswerKey.h"
#include "report/Fonts.h"
#include "report/io/DocumentFiles.h"
#include "sheets/SheetJob.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/PdfText.h"
#include "tests/support/SampleSettings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

class tst_KeyRtf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }
    void figuresWhereThePdfHasThem_data();
    void figuresWhereThePdfHasThem();
};

namespace {

constexpr double kTolerance = 1; // 0.1 mm

// The nearest word of that text on the page to a box, or nullptr.
const PdfText::Word *nearest(const QList<PdfText::Word> &words, int page, const QString &text,
                             const QRectF &box) {
    const PdfText::Word *best = nullptr;
    double distance = 0;
    for (const PdfText::Word &word : words) {
        // The whole word has to match, so the 3 of a 35 is not taken for a 3 on its own. Pages
        // count from 0 here, as the caller's index does.
        if (word.page != page || word.text != text)
            continue;
        const double d = (word.box.center() - box.center()).manhattanLength();
        // Being strictly nearer is required to replace the best so far, so of two words at the
        // same distance the first in the list stays.
        if (!best || d < distance) {
            best = &word;
            distance = d;
        }
    }
    return best;
}

} // namespace

void tst_KeyRtf::figuresWhereThePdfHasThem_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<bool>("conResta");
    QTest::newRow("class, con resta") << QStringLiteral("2-cifras-dificil") << 2 << true;
    QTest::newRow("largest figures, sin resta") << QStringLiteral("mas-3-cifras") << 0 << false;
    QTest::newRow("first kind") << QStringLiteral("inicio-1") << 0 << true;
}

// Every number of a key's RTF, as LibreOffice lays it out, stands where the PDF has it, to a
// tenth of a millimetre: the numbers are set as lines of a few frames, not a frame each.
void tst_KeyRtf::figuresWhereThePdfHasThem() {
    QFETCH(QString, kind);
    QFETCH(int, pupils);
    QFETCH(bool, conResta);
    if (!haveLibreOffice())
        QSKIP("soffice is not installed");
    std::vector<Pupil> list;
    // With 0 pupils the loop does not run and the job gets an empty list.
    for (int i = 1; i <= pupils; ++i)
        list.push_back({"Alumno " + std::to_string(i), i});
    const Document sheets =
        SheetJob(SampleSettings::of(kind.toStdString(), 2), list).generate(48213);
    QString error;
    const auto key =
        AnswerKey::of(sheets, conResta ? DivisionStyle::ConResta : DivisionStyle::SinResta, &error);
    QVERIFY2(key, qPrintable(error));

    QTemporaryDir dir;
    // The converted file is also called clave.pdf, so it needs a folder of its own or it would
    // land on the PDF it is compared with.
    QTemporaryDir converted;
    const QString pdf = dir.filePath(QStringLiteral("clave.pdf"));
    const QString rtf = dir.filePath(QStringLiteral("clave.rtf"));
    QVERIFY(DocumentFiles::write(*key, pdf, &error));
    QVERIFY(DocumentFiles::write(*key, rtf, &error));
    QVERIFY(convertToPdf({rtf}, converted.path()));
    bool ok = false;
    const QList<PdfText::Word> drawn = PdfText::words(pdf, &ok);
    QVERIFY(ok);
    const QList<PdfText::Word> read =
        PdfText::words(converted.filePath(QStringLiteral("clave.pdf")), &ok);
    QVERIFY(ok);
    QCOMPARE(PdfText::pageCount(converted.filePath(QStringLiteral("clave.pdf"))),
             int(key->pages.size()));

    int checked = 0;
    for (int p = 0; p < int(key->pages.size()); ++p) {
        for (const PageItem &item : key->pages[p].items) {
            const QString text = item.text();
            // PdfText yields single words, so a text with a space in it would find no match and is
            // passed over.
            if (item.kind != ItemKind::Text || !Fonts::isTabular(item.font.family.name()) ||
                text.isEmpty() || text.contains(QLatin1Char(' ')))
                continue;
            const PdfText::Word *want = nearest(drawn, p, text, item.rect);
            QVERIFY2(want, qPrintable(text));
            // The search starts from the word as drawn in the first PDF, not from the item's box,
            // so both sides of the comparison are measured the same way.
            const PdfText::Word *got = nearest(read, p, text, want->box);
            QVERIFY2(got, qPrintable(QStringLiteral("%1 on page %2").arg(text).arg(p + 1)));
            // The edge the text is aligned to is the one compared; a small difference in the width
            // of the glyphs then does not count as a shift.
            const double edge = item.alignment == HAlign::Right
                                    ? got->box.right() - want->box.right()
                                    : got->box.left() - want->box.left();
            QVERIFY2(std::abs(edge) <= kTolerance &&
                         std::abs(got->box.top() - want->box.top()) <= kTolerance,
                     qPrintable(QStringLiteral("%1 on page %2: %3 across, %4 down")
                                    .arg(text)
                                    .arg(p + 1)
                                    .arg(edge)
                                    .arg(got->box.top() - want->box.top())));
            ++checked;
        }
    }
    // Guards against passing with next to nothing compared: a key of 2 pages needs at least 41
    // figures checked.
    QVERIFY(checked > 20 * int(key->pages.size()));
}

QTEST_MAIN(tst_KeyRtf)
#include "tst_keyrtf.moc"
