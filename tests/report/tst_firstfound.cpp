/*
 * Feeds firstFound() a count and a set of indexes that match, and checks that it returns the
 * smallest of them, or the count itself when there is none.
 */
#include "report/FirstFound.h"

#include <QSet>
#include <QTest>

using namespace cuentas;

// Looked for on threads, the answer is still the first index found, however the runs are cut
// and whichever run finds one first.
class TestFirstFound : public QObject {
    Q_OBJECT

private slots:
    void first_data() {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QList<qsizetype>>("hits");
        QTest::addColumn<qsizetype>("first");
        QTest::newRow("none") << qsizetype(5000) << QList<qsizetype>{} << qsizetype(5000);
        QTest::newRow("nothing to look at") << qsizetype(0) << QList<qsizetype>{} << qsizetype(0);
        QTest::newRow("the first") << qsizetype(5000) << QList<qsizetype>{0, 4999} << qsizetype(0);
        QTest::newRow("the last") << qsizetype(5000) << QList<qsizetype>{4999} << qsizetype(4999);
        // The hits are listed out of order on purpose: a thread may come upon 4700 before another
        // reaches 300, and the answer must still be 300.
        QTest::newRow("in the last run before one in the first")
            << qsizetype(5000) << QList<qsizetype>{4700, 300, 301} << qsizetype(300);
        QTest::newRow("few, on one thread")
            << qsizetype(10) << QList<qsizetype>{7, 3} << qsizetype(3);
    }

    void first() {
        QFETCH(qsizetype, count);
        QFETCH(QList<qsizetype>, hits);
        QFETCH(qsizetype, first);
        // The threads only look things up in this constant set, so they can share it without a
        // lock.
        const QSet<qsizetype> found(hits.begin(), hits.end());
        QCOMPARE(firstFound(count, 256, [&](qsizetype i) { return found.contains(i); }), first);
    }
};

QTEST_APPLESS_MAIN(TestFirstFound)
#include "tst_firstfound.moc"
