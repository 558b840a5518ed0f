/*
 * Checks the number pupilSeries makes from the series of a class and the place of a pupil in it.
 * Fixed values pin the formula, and two searches look for repeats inside one class and between a
 * class and the next.
 */
#include "core/PupilSeries.h"

#include <QTest>

#include <set>

using namespace cuentas;

class tst_PupilSeries : public QObject {
    Q_OBJECT

private slots:
    void pinned_data();
    void pinned();
    void placesOfOneClassDiffer();
    void neighbouringClassesShareNoPupil();
};

// Saved classes are made again from these numbers: the formula may not change.
void tst_PupilSeries::pinned_data() {
    QTest::addColumn<uint>("serie");
    QTest::addColumn<int>("place");
    QTest::addColumn<uint>("pupil");
    // Zero is a valid result, not a sign of failure.
    QTest::newRow("class 0, first") << 0u << 0 << 0u;
    QTest::newRow("first") << 48213u << 0 << 1584836339u;
    QTest::newRow("second") << 48213u << 1 << 678957180u;
    QTest::newRow("hundredth") << 48213u << 99 << 1532380059u;
    QTest::newRow("largest series") << 4294967295u << 99 << 3703224811u;
}

void tst_PupilSeries::pinned() {
    QFETCH(uint, serie);
    QFETCH(int, place);
    QFETCH(uint, pupil);
    QCOMPARE(pupilSeries(serie, place), pupil);
}

void tst_PupilSeries::placesOfOneClassDiffer() {
    for (std::uint32_t serie : {0u, 1u, 99999u, 2147483648u, 4294967295u}) {
        std::set<std::uint32_t> seen;
        // insert gives false in second when the number is already in the set, so a repeat fails
        // here.
        for (int place = 0; place < 100; ++place)
            QVERIFY(seen.insert(pupilSeries(serie, place)).second);
    }
}

// A teacher who takes the next series for the next class gets other sheets for every pupil.
void tst_PupilSeries::neighbouringClassesShareNoPupil() {
    std::set<std::uint32_t> previous;
    for (std::uint32_t serie = 0; serie < 3000; ++serie) {
        std::set<std::uint32_t> current;
        for (int place = 0; place < 100; ++place) {
            const std::uint32_t pupil = pupilSeries(serie, place);
            QVERIFY(!previous.contains(pupil));
            current.insert(pupil);
        }
        // Only the class just before is kept, so repeats between classes further apart are not
        // looked for.
        previous = std::move(current);
    }
}

QTEST_APPLESS_MAIN(tst_PupilSeries)
#include "tst_pupilseries.moc"
