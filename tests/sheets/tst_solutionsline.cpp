/*
 * Writes generated sheets to a PDF, reads its words back with their boxes and looks at each pair
 * of neighbouring words that falls on two lines. Every row of numbersStayWhole_data() is one run
 * of numbersStayWhole(), which goes through twelve series with that row's choices. The words come
 * from the whole page, not from the solutions alone, so the rule is checked on the other text too.
 */
#include "core/DivisionChoices.h"
#include "core/SheetSettings.h"
#include "report/Fonts.h"
#include "report/io/PdfWriter.h"
#include "sheets/SheetJob.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::DivisionChoices)

// The solutions at a sheet's foot wrap between answers only: a line never ends inside a number
// ("8," and "250(0)" on the next) nor inside a "q(r)" answer.
class tst_SolutionsLine : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any row: where a line wraps depends on the widths of the fonts in use.
    void initTestCase() { Fonts::load(); }

    void numbersStayWhole_data() {
        QTest::addColumn<DivisionChoices>("choices");
        // Quotients to the thousandths: long answers, a comma in both the quotient and the
        // remainder.
        QTest::newRow("thousandths")
            << DivisionChoices{1, {}, {2, 2}, Restos::Mezcladas, false, 0, 0, 3};
        QTest::newRow("hundredths, 3 figures")
            << DivisionChoices{1, {}, {3, 3}, Restos::Mezcladas, false, 0, 0, 2};
        QTest::newRow("decimal dividend")
            << DivisionChoices{2, {}, {4, 4}, Restos::Mezcladas, false, 2, 0, 3};
    }

    void numbersStayWhole() {
        QFETCH(DivisionChoices, choices);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hojas.pdf"));
        // The numbers drawn decide where a line breaks, so a single series could pass by luck.
        for (std::uint32_t serie = 1; serie <= 12; ++serie) {
            SheetJob job(WorksheetRequest{std::string(kDesignedKind), {2}, serie, choices});
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(PdfWriter::toPdf(job.generate(serie)));
            // Closed here so that the buffered bytes are on disk before pdftotext, another
            // process, opens the file.
            file.close();
            bool ok = false;
            const QList<PdfText::Word> words = PdfText::words(pdf, &ok);
            QVERIFY(ok);
            for (qsizetype i = 0; i + 1 < words.size(); ++i) {
                const PdfText::Word &word = words[i];
                const PdfText::Word &next = words[i + 1];
                // y grows downwards: a word whose box ends at 2725 and a next one starting at 2730
                // are on two lines, while two words side by side overlap in height. A change of
                // page is not taken for a line end.
                const bool lineEnds = next.page == word.page && next.box.top() > word.box.bottom();
                if (!lineEnds)
                    continue;
                const QString where =
                    QStringLiteral("serie %1: «%2» / «%3»").arg(serie).arg(word.text, next.text);
                // The three checks cover "8," parted from its decimals, "250(" from its remainder,
                // and "250" from "(0)".
                QVERIFY2(!word.text.endsWith(QLatin1Char(',')), qPrintable(where));
                QVERIFY2(!word.text.endsWith(QLatin1Char('(')), qPrintable(where));
                QVERIFY2(!next.text.startsWith(QLatin1Char('(')), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(tst_SolutionsLine)

#include "tst_solutionsline.moc"
