// The threads that share the work: work that waits for work of its own always ends, every part
// runs once, and what a part throws comes back to the caller.
#include "report/WorkerPool.h"

#include <QTest>

#include <atomic>
#include <stdexcept>

using namespace cuentas;

class TestWorkerPool : public QObject {
    Q_OBJECT

private slots:
    // Parts that share out parts of their own, and a task that does, while the pool's threads
    // are all busy: nothing may wait for a thread that waits itself.
    void nestedWorkEnds() {
        for (int round = 0; round < 200; ++round) {
            std::atomic<int> done = 0;
            std::future<void> aside =
                WorkerPool::start([&] { WorkerPool::run(3, [&](std::size_t) { ++done; }); });
            WorkerPool::run(4,
                            [&](std::size_t) { WorkerPool::run(3, [&](std::size_t) { ++done; }); });
            aside.get();
            QCOMPARE(done.load(), 4 * 3 + 3);
        }
    }

    void failureReachesTheCaller() {
        std::atomic<int> ran = 0;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WorkerPool::run(4, [&](std::size_t t) {
                                     ++ran;
                                     if (t == 2)
                                         throw std::runtime_error("parte 2");
                                 }));
        QCOMPARE(ran.load(), 4);
    }
};

QTEST_GUILESS_MAIN(TestWorkerPool)
#include "tst_workerpool.moc"
