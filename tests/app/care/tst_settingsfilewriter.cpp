// A drink's writes to the settings files, made by the settings writer's
// thread ("Settings Writer Task") as the program runs it: the care records'
// beverage counts (careData.ini), the grounds bin's fill
// (groundsBinFullData.ini), the grinder weights and the cycle count
// (machineCycleData.ini) and the filter's drink count (Service.ini) reach
// their files (read from the files, not through QSettings); a sync on the
// GUI thread after a drink is never overwritten by the drink's older state
// of that file, while the drink's other files are still written; a state
// still waiting when the thread ends is written. Without the thread the
// drink's writes are synced at once.
#include "AppPaths.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventManager.h"
#include "IniText.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Reminders.h"
#include "SettingsFileWriter.h"
#include "TestRoot.h"
#include "SettingsWriterThread.h"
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

class TestSettingsFileWriter : public QObject
{
    Q_OBJECT

    static QString careFile() { return AppPaths.databaseWorkingGet(false) + "careData.ini"; }
    static QString stored(const QString &key) { return IniText::value(careFile(), key); }
    static QString binFile() { return AppPaths.databaseWorkingGet(false) + "groundsBinFullData.ini"; }
    static QString countersFile() { return AppPaths.machineDataWorkingGet(false) + "machineCycleData.ini"; }
    static QString serviceFile() { return AppPaths.machineDataWorkingGet(false) + "Service.ini"; }

    // What an accepted drink of 12.5 g of the left grinder writes besides
    // the drink statistics, in the order the program writes it.
    static void drink()
    {
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(12.5f);
        ControlBoard.grinderWeightAdd(ControlBoard_c::GRINDER_LEFT, 12.5f);
        Cleaning.countBeverage();
        Reminders.logDispenseEvent();
        ControlBoard.cycleCountInc();
    }
    // The machine's files after `drinks` drinks since the start (the bin's
    // fill since `binDrinks`), read from the files.
    static void checkMachineFiles(int drinks, int binDrinks, const char *where)
    {
        const QString grams = QString::number(12.5 * drinks);
        QVERIFY2(IniText::value(binFile(), "GroundsBinFullCurrent") == QString::number(12.5 * binDrinks), where);
        QVERIFY2(IniText::value(binFile(), "GroundsBinFullLifetime") == grams, where);
        QVERIFY2(!IniText::value(binFile(), "GroundsBinFullLastTimestamp").isEmpty(), where);
        QVERIFY2(IniText::value(countersFile(), "LeftGrinderWeightCurrent") == grams, where);
        QVERIFY2(IniText::value(countersFile(), "LeftGrinderWeightLifetime") == grams, where);
        QVERIFY2(IniText::value(countersFile(), "CycleCountLifetime") == QString::number(drinks), where);
        QVERIFY2(IniText::value(serviceFile(), "accumulator/FilterDrinks") == QString::number(drinks), where);
        for (const QString &f : {binFile(), countersFile(), serviceFile()})
            QVERIFY2(!QFile::exists(f + ".next"), qPrintable(f));
    }

    using Worker = SettingsWriterThread;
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
        QDir().mkpath(AppPaths.machineDataWorkingGet(false));
        ControlBoard.init();
        Reminders.init();
        // Fresh files: no beverage counted yet.
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString());
        QCOMPARE(IniText::value(binFile(), "GroundsBinFullCurrent"), QString("0"));
        QCOMPARE(IniText::value(serviceFile(), "accumulator/FilterDrinks"), QString());
    }

    // Before the thread runs (and in programs without it) the drink's two
    // counts are in the file when countBeverage returns.
    void withoutTheThreadSyncedAtOnce()
    {
        drink();
        checkMachineFiles(1, 1, "without the thread");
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
        drink();
        drink();
        // Held: the GUI thread did not write them, not even once its event
        // loop ran (the settings objects' own deferred flush).
        QTest::qWait(50);
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("1"));
        checkMachineFiles(1, 1, "held");
        QCOMPARE(Cleaning.beveragesSinceLastGet(CareCleaning_c::CARE_RINSE), 3u);
        QCOMPARE(ControlBoard.cycleCountLifetimeGet(), 3u);
        QCOMPARE(Reminders.filterDrinksCountGet(), 3u);
        worker.release();
        Cleaning.waitForRecordsWritten();
        checkMachineFiles(3, 3, "from the thread");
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

    // Resets synced on the GUI thread while a drink's states still wait
    // (the clean count, the bin emptied): the older states of those files
    // are dropped, the files keep the resets; the drink's other files are
    // written.
    void laterSyncOnTheGuiThreadWins()
    {
        QVERIFY(worker);
        Worker &worker = *this->worker;
        worker.hold();
        drink();
        Cleaning.beveragesSinceLastReset(CareCleaning_c::CARE_CLEAN);
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        QCOMPARE(IniText::value(binFile(), "GroundsBinFullCurrent"), QString("0"));
        QCOMPARE(IniText::value(binFile(), "GroundsBinFullLifetime"), QString("50"));
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("0"));
        worker.release();
        Cleaning.waitForRecordsWritten();
        // A state through the worker after this one waits for the worker's
        // queue: by then the dropped state would have been written.
        QTest::qWait(20);
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(Cleaning.beveragesSinceLastGet(CareCleaning_c::CARE_CLEAN), 0u);
        checkMachineFiles(4, 0, "bin emptied while held");
        drink();
        Cleaning.waitForRecordsWritten();
        checkMachineFiles(5, 1, "after the bin was emptied");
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
        QMetaObject::invokeMethod(SettingsFileWriter_c::workerObject(), [&worker] {
            worker.gate.acquire();
            QCoreApplication::removePostedEvents(SettingsFileWriter_c::workerObject(), QEvent::MetaCall);
            QThread::currentThread()->quit();
        }, Qt::QueuedConnection);
        drink();
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("1"));
        checkMachineFiles(5, 1, "held at the end");
        worker.release();
        worker.close();
        checkMachineFiles(6, 2, "at the end");
        QCOMPARE(stored("Rinse/BeverageCountSinceLast"), QString("2"));
        QCOMPARE(stored("Clean/BeverageCountSinceLast"), QString("2"));
    }
};

DU_TEST_MAIN(TestSettingsFileWriter)
#include "tst_settingsfilewriter.moc"
