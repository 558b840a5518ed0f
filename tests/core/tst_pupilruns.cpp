/*
 * Checks how a list with one pupil per sheet is grouped into runs of consecutive sheets, and how
 * the headings number the sheets within each run. The test builds PupilRuns from the list and the
 * sheet count, compares the headings as one line of text, then walks the runs to see that they
 * cover the sheets without gap or overlap.
 */
#include "core/PupilRuns.h"

#include <QTest>

using namespace cuentas;

class tst_PupilRuns : public QObject {
    Q_OBJECT

private slots:
    void runsAndHeadings_data();
    void runsAndHeadings();
};

namespace {

const SheetPupil kAna{"Ana", 11};
const SheetPupil kLuis{"Luis", 22};
// Another pupil of the same name: his own series.
const SheetPupil kOtherAna{"Ana", 33};

// The headings as "k/N nameSeries" between bars, "k/N" for sheets of no class.
QString written(const std::vector<SheetHeading> &headings) {
    QStringList out;
    for (const SheetHeading &h : headings) {
        QString text = QStringLiteral("%1/%2").arg(h.sheet).arg(h.sheets);
        // The pupil is unset on sheets of no class, and then only the numbers are written.
        if (h.pupil)
            text += QLatin1Char(' ') + QString::fromStdString(h.pupil->name) +
                    QString::number(h.pupil->semilla);
        out << text;
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

void tst_PupilRuns::runsAndHeadings_data() {
    QTest::addColumn<std::vector<SheetPupil>>("pupils");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("headings");
    // Without a class the numbering runs over all the sheets.
    QTest::newRow("no class") << std::vector<SheetPupil>{} << 3 << 0
                              << QStringLiteral("1/3|2/3|3/3");
    QTest::newRow("no sheets") << std::vector<SheetPupil>{} << 0 << 0 << QStringLiteral("");
    // A page file's pupils that do not match its sheets make no class.
    QTest::newRow("fewer pupils than sheets")
        << std::vector<SheetPupil>{kAna, kAna} << 3 << 0 << QStringLiteral("1/3|2/3|3/3");
    QTest::newRow("one pupil") << std::vector<SheetPupil>{kAna, kAna} << 2 << 1
                               << QStringLiteral("1/2 Ana11|2/2 Ana11");
    QTest::newRow("one sheet each")
        << std::vector<SheetPupil>{kAna, kLuis} << 2 << 2 << QStringLiteral("1/1 Ana11|1/1 Luis22");
    // The two pupils called Ana differ in semilla, so each has sheets 1/2 and 2/2; grouping by
    // name alone would number them 1/4 to 4/4.
    QTest::newRow("two of one name")
        << std::vector<SheetPupil>{kAna, kAna, kOtherAna, kOtherAna, kLuis, kLuis} << 6 << 3
        << QStringLiteral("1/2 Ana11|2/2 Ana11|1/2 Ana33|2/2 Ana33|1/2 Luis22|2/2 Luis22");
}

void tst_PupilRuns::runsAndHeadings() {
    QFETCH(std::vector<SheetPupil>, pupils);
    QFETCH(int, sheets);
    QFETCH(int, count);
    QFETCH(QString, headings);
    const PupilRuns runs(pupils, std::size_t(sheets));
    QCOMPARE(runs.pupilCount(), count);
    QCOMPARE(runs.isClass(), count > 0);
    QCOMPARE(written(runs.headings()), headings);
    // The runs cover the sheets, in order, each of one pupil.
    std::size_t next = 0;
    // next is the first sheet not yet covered. In the last row of the table the runs start at 0, 2
    // and 4, and next ends at 6.
    for (const PupilRun &run : runs.runs()) {
        QCOMPARE(run.first, next);
        QVERIFY(run.count > 0);
        for (std::size_t k = run.first; k < run.first + run.count; ++k)
            QCOMPARE(pupils[k], run.pupil);
        next += run.count;
    }
    // With no class there are no runs, so next stays 0 even when there are sheets.
    QCOMPARE(next, runs.isClass() ? std::size_t(sheets) : 0u);
}

QTEST_MAIN(tst_PupilRuns)
#include "tst_pupilruns.moc"
