// A drink's beverage counts in the care records, written by the records'
// worker thread ("Care Records Task"), as the program runs it: the counts
// reach careData.ini (read from the file, not through QSettings), a care
// operation synced on the GUI thread after a drink is never overwritten by
// the drink's older state, and a state still waiting when the thread ends
// is written. Without the thread the drink's counts are synced at once.
#include "AppPaths.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "DateTime.h"
#include "EventManager.h"
#include "IniText.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Reminders.h"
#include "TestRoot.h"
#include "Threads.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
QDateTime g_now;
}

class TestCareRecordsSync : public QObject
{
    Q_OBJECT

    static QString careFile() { return AppPaths.databaseWorkingGet(false) + "careData.ini"; }
    static QString stored(const QString &key) { return IniText::value(careFile(), key); }

    // The records' worker in a thread of its own, as the thread table runs it.
    struct Worker {
        QThread thread;
        Threads_c::struct_ThreadDef table[2] = {
            {&thread, nullptr, QStringLiteral("Care Records Task"), QThread::NormalPriority,
             &CareCleaning_c::recordsSyncObject},
            {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
        };
        Threads_c threads{table};
        QSemaphore gate;
        Worker() { threads.init(); }
        // The worker's thread waits until release(): what is handed over waits.
        void hold()
        {
            QMetaObject::invokeMethod(CareCleaning_c::recordsSyncObject(), [this] { gate.acquire(); },
                                      Qt::QueuedConnection);
        }
        void release() { gate.release(); }
        void close() { threads.close(); }
    };
    // Started once, as in the program (a worker moves to one thread only);
    // it lives until the process ends.
    Worker *worker = nullptr;

private slots:
    void initTestCase()
    {
        Locale.init();
        MachineTimer_c::useManualClockForTesting();
        g_now = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
        DateTime.setClock([] { return g_now; });
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        CareLog.init();
        Cleaning.openCareRecords();
        // A fresh file: no beverage counted yet.
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString());
    }

    // Before the thread runs (and in programs without it) the drink's two
    // counts are in the file when countBeverage returns.
    void withoutTheThreadSyncedAtOnce()
    {
        Cleaning.countBeverage();
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("1"));
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("1"));
        // The records' file as the care engine keeps it: every key there.
        QVERIFY(!stored("Clean/NextDate").isEmpty());
        QVERIFY(!stored("Rinse/LastCompletedDate").isEmpty());
    }

    // With the thread: the counts reach the file from the worker, the other
    // records stay as they were, and no half-written file is left beside it.
    void drinksReachTheFileFromTheThread()
    {
        const QString nextBefore = stored("Clean/NextDate");
        worker = new Worker;
        Worker &worker = *this->worker;
        worker.hold();
        Cleaning.countBeverage();
        Cleaning.countBeverage();
        // Held: the GUI thread did not write them, not even once its event
        // loop ran (the settings object's own deferred flush).
        QTest::qWait(50);
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("1"));
        QCOMPARE(Cleaning.beveragesSinceLastGet(CareCleaning_c::CARE_RINSE), 3u);
        worker.release();
        Cleaning.waitForRecordsWritten();
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("3"));
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("3"));
        QCOMPARE(stored("Clean/NextDate"), nextBefore);
        QVERIFY(!QFile::exists(careFile() + ".next"));
        // The event loop runs: the settings object does not flush by itself
        // on the GUI thread, and nothing changes the file again.
        const QByteArray before = IniText::read(careFile()).value("Rinse/BeverageCountSinceLast").toLatin1();
        QTest::qWait(50);
        QCOMPARE(IniText::read(careFile()).value("Rinse/BeverageCountSinceLast").toLatin1(), before);
    }

    // A reset synced on the GUI thread while a drink's state still waits:
    // the older state is dropped, the file keeps the reset.
    void laterSyncOnTheGuiThreadWins()
    {
        QVERIFY(worker);
        Worker &worker = *this->worker;
        worker.hold();
        Cleaning.countBeverage();
        Cleaning.beveragesSinceLastReset(CareCleaning_c::CARE_CLEAN);
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("0"));
        worker.release();
        Cleaning.waitForRecordsWritten();
        // A state through the worker after this one waits for the worker's
        // queue: by then the dropped state would have been written.
        QTest::qWait(20);
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(Cleaning.beveragesSinceLastGet(CareCleaning_c::CARE_CLEAN), 0u);
        Cleaning.countBeverage();
        Cleaning.waitForRecordsWritten();
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("1"));
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("1"));
    }

    // The thread asked to end with a drink's state waiting: it is written
    // before the thread ends.
    void stateWaitingAtTheEndIsWritten()
    {
        QVERIFY(worker);
        Worker &worker = *this->worker;
        // The thread's loop ends before the write it was handed could run.
        QMetaObject::invokeMethod(CareCleaning_c::recordsSyncObject(), [&worker] {
            worker.gate.acquire();
            QCoreApplication::removePostedEvents(CareCleaning_c::recordsSyncObject(), QEvent::MetaCall);
            QThread::currentThread()->quit();
        }, Qt::QueuedConnection);
        Cleaning.countBeverage();
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("1"));
        worker.release();
        worker.close();
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("2"));
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("2"));
    }
};

DU_TEST_MAIN(TestCareRecordsSync)
#include "tst_carerecordssync.moc"
