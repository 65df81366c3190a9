// The flush-first step queue at its end (the program's): a running flush is
// waited for, never left running on a thread of its own, and the steps
// still waiting for it are dropped. (Its order rules are tested through the
// lower door, tst_machinereports.)
#include "FlushQueue.h"
#include "TestRoot.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <thread>

class TestFlushQueue : public QObject
{
    Q_OBJECT
private slots:
    void endWaitsForTheRunningFlush()
    {
        QSemaphore entered, release;
        std::atomic<bool> returned{false}, ending{false};
        bool stepRan = false;
        auto *queue = new FlushQueue_c;
        queue->setFlush([&] {
            entered.release();
            release.acquire();
            returned = true;
        });
        queue->post([&] { stepRan = true; }, true);
        QVERIFY(entered.tryAcquire(1, 10000));
        std::thread releaser([&] {
            while (!ending)
                std::this_thread::yield();
            release.release();
        });
        ending = true;
        delete queue; // returns only once the flush has
        QVERIFY(returned);
        releaser.join();
        QCoreApplication::processEvents();
        QVERIFY(!stepRan);
    }
};

DU_TEST_MAIN(TestFlushQueue)
#include "tst_flushqueue.moc"
