// The event log's rows written by the settings writer's thread ("Settings
// Writer Task"), as the program runs it: the rows of the drink that makes the
// grounds bin full (its raising, its machine event, almost full cleared) and
// the event counters reach the database and the counters file from that
// thread while the registry tells at once what happened; a row added by
// another thread afterwards comes after them; a reading of the log sees a row
// still waiting for the writer; rows waiting when the writer's thread ends
// are written before it ends, and later rows are written at once by the
// caller. The database is read with the sqlite3 tool, the counters file as
// text.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "IniText.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Settings.h"
#include "SettingsFileWriter.h"
#include "TestRoot.h"
#include "SettingsWriterThread.h"
#include "Threads.h"

#include <QDir>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

// The grounds bin's thresholds (the machine settings screen's store).
class ControlBoardTestAccess
{
public:
    static Settings_c *groundsBin() { return ControlBoard.m_groundsBinFullMonitoring; }
};

namespace {

QString sqlite(const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {"-batch", EventLog.databaseFilePath(), sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Every row after the one with id `after`, oldest first, as the columns a
// reader of the log sees.
QString rowsAfter(int after)
{
    return sqlite(QStringLiteral("select Unit_ID, Time, Event, Severity, EventTrigger, Count, Data1, Data2, Data3, Data4 "
                                 "from tblEvents where id > %1 order by id")
                      .arg(after));
}

int lastId() { return sqlite("select coalesce(max(id), 0) from tblEvents").toInt(); }

QString counter(const QString &key) { return IniText::value(EventManager.countersFilePath(), key); }

// A row added by a thread of its own (as the link threads add theirs).
void addFromOtherThread(const QString &data1)
{
    QThread *other = QThread::create([data1] {
        EventLog.add(DRAVEL_EVENT_ID_POWER, EventLog_c::TRIGGER_CHANGE, 0, 0, data1, "N/A", "N/A", "N/A");
    });
    other->start();
    other->wait();
    delete other;
}

const QString kUnit = QStringLiteral("DV00012345");
QString clockText(const QTime &) { return QStringLiteral("10:15:00 am"); }
QString serialNumber() { return kUnit; }

} // namespace

class TestEventLogWriter : public QObject
{
    Q_OBJECT

    using Worker = SettingsWriterThread;
    // Started once, as in the program (the writer moves to one thread only).
    Worker *worker = nullptr;

    // The bin filled to `grams` from empty (untimed, not a drink).
    static void binAt(float grams)
    {
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(grams);
    }
    // A drink's 12.5 g of grounds.
    static void drink() { ControlBoard.machSettingsGroundsBinCurrentLevelAdd(12.5f); }

private slots:
    // A check that failed while the writer was held lets it go, so the
    // next case does not wait for it.
    void cleanup()
    {
        while (worker && worker->held > 0)
            worker->release();
    }

    void initTestCase()
    {
        Locale.init();
        MachineTimer_c::useManualClockForTesting();
        EventLog_c::setUnitIdSource(serialNumber);
        EventLog_c::setTimeTextSource(clockText);
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        QDir().mkpath(AppPaths.machineDataWorkingGet(false));
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ControlBoard.init();
        // Full above 1000 g, almost full above 800 g.
        ControlBoardTestAccess::groundsBin()->setValue(ControlBoard.keyGroundsBinFullThresholdShutdown, 1000);
        ControlBoardTestAccess::groundsBin()->setValue(ControlBoard.keyGroundsBinFullThresholdWarningPercent, 80);
        ControlBoard.machSettingsGroundsBinMonitoringSave();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL));
        QCOMPARE(counter("GroundsBinFullActCnt"), QString("0"));
        worker = new Worker;
    }

    // The drink that makes the bin full, with the writer's thread held: the
    // registry has raised full and cleared almost full when the drink
    // returns, but neither the rows nor the counts are in their files; a row
    // from another thread follows. Released, the writer writes them all, in
    // that order.
    void binFullDrinkRowsFromTheWriter()
    {
        binAt(995.0f);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL));
        QVERIFY(worker->drained());
        const int before = lastId();
        QVERIFY(before > 0);

        QSignalSpy raised(&EventManager, &EventManager_c::sigEventActivation);
        QSignalSpy cleared(&EventManager, &EventManager_c::sigEventDeActivation);
        QSignalSpy machineEvents(&EventManager, &EventManager_c::sigQLMachineEvent);
        worker->hold();
        drink();
        // What the screens and the link see, at once.
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL));
        QCOMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).toString(), QString("GroundsBinFull"));
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(cleared.at(0).at(0).toString(), QString("GroundsBinAlmostFull"));
        QCOMPARE(machineEvents.count(), 2);
        QCOMPARE(machineEvents.at(0).at(0).toInt(), 15);
        QCOMPARE(machineEvents.at(1).at(0).toInt(), 61);
        // Not written on this thread.
        addFromOtherThread("link thread");
        QCOMPARE(lastId(), before);
        QCOMPARE(counter("GroundsBinFullActCnt"), QString("0"));
        QCOMPARE(counter("GroundsBinAlmostFullInActCnt"), QString("0"));

        worker->release();
        QVERIFY(worker->drained());
        QCOMPARE(rowsAfter(before),
                 QString("DV00012345|10:15:00 am|I-013 Grounds Bin Full|INFORMATION|CHANGE|0|MachineEventOn|Grounds Bin Full|QL Id: 15|N/A\n"
                         "DV00012345|10:15:00 am|I-013 Grounds Bin Full|INFORMATION|CHANGE|1|Active|N/A|N/A|N/A\n"
                         "DV00012345|10:15:00 am|I-015 Grounds Bin Almost Full|INFORMATION|CHANGE|0|MachineEventOff|Grounds Bin Almost Full|QL Id: 61|N/A\n"
                         "DV00012345|10:15:00 am|I-015 Grounds Bin Almost Full|INFORMATION|CHANGE|1|Inactive|N/A|N/A|N/A\n"
                         "DV00012345|10:15:00 am|L-001 Power|LOG|CHANGE|0|link thread|N/A|N/A|N/A"));
        // The counts, from the writer's thread.
        SettingsFileWriter_c::instance().waitUntilWritten();
        QCOMPARE(counter("GroundsBinFullActCnt"), QString("1"));
        QCOMPARE(counter("GroundsBinAlmostFullActCnt"), QString("1"));
        QCOMPARE(counter("GroundsBinAlmostFullInActCnt"), QString("1"));
        QVERIFY(!QFile::exists(EventManager.countersFilePath() + ".next"));
    }

    // The screens' list read while the writer's thread is held: the reading
    // writes the rows still waiting, so the list shows the new row (newest
    // first), and the writer finds nothing left to write twice.
    void theListShowsARowStillWaiting()
    {
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        const int shown = EventLog.rowCount();
        const int before = lastId();
        worker->hold();
        addFromOtherThread("waiting");
        QCOMPARE(lastId(), before);
        EventLog.refreshModel();
        QCOMPARE(EventLog.rowCount(), shown + 1);
        QCOMPARE(EventLog.getModel()->record(0).value("Data1").toString(), QString("waiting"));
        worker->release();
        QVERIFY(worker->drained());
        QCOMPARE(sqlite(QStringLiteral("select Data1 from tblEvents where id > %1").arg(before)), QString("waiting"));
    }

    // The log closed (the program's shutdown) while the writer's thread has
    // its connection open: every row is in the database file itself, read
    // without the write-ahead log, and no log holds any; so is a row the
    // writer writes afterwards.
    void closingLeavesEveryRowInTheFile()
    {
        const QString file = EventLog.databaseFilePath();
        const auto walEmpty = [&file] { return !QFile::exists(file + "-wal") || QFileInfo(file + "-wal").size() == 0; };
        // The database file alone, as the next start would find it without its log.
        const auto fileAlone = [&file](const QString &data1) {
            const QString copy = TestRoot::root() + "/alone.sqlite";
            QFile::remove(copy);
            QFile::copy(file, copy);
            QProcess p;
            p.start("sqlite3", {"-batch", copy, "select Data1 from tblEvents where Data1 = '" + data1 + "'"});
            p.waitForFinished(30000);
            return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        };
        addFromOtherThread("before the close");
        QVERIFY(worker->drained());
        QVERIFY(!walEmpty());

        EventLog.closeDatabase();
        QVERIFY(walEmpty());
        QCOMPARE(fileAlone("before the close"), QString("before the close"));

        addFromOtherThread("after the close");
        QVERIFY(worker->drained());
        QVERIFY(walEmpty());
        QCOMPARE(fileAlone("after the close"), QString("after the close"));
        EventLog.init();
    }

    // The writer's thread asked to end before it could write the rows of a
    // drink: they are written before it ends. Rows added afterwards are
    // written at once by the thread adding them.
    void rowsWaitingAtTheEndAreWritten()
    {
        binAt(0.0f);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL));
        QVERIFY(worker->drained());
        const int before = lastId();
        // The thread's loop ends before the writes it was handed could run.
        ++worker->held;
        QMetaObject::invokeMethod(SettingsFileWriter_c::workerObject(), [this] {
            worker->gate.acquire();
            QCoreApplication::removePostedEvents(SettingsFileWriter_c::workerObject(), QEvent::MetaCall);
            QThread::currentThread()->quit();
        }, Qt::QueuedConnection);
        binAt(1005.0f);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL));
        addFromOtherThread("before the end");
        QCOMPARE(lastId(), before);
        worker->release();
        worker->close();
        QCOMPARE(rowsAfter(before),
                 QString("DV00012345|10:15:00 am|I-013 Grounds Bin Full|INFORMATION|CHANGE|0|MachineEventOn|Grounds Bin Full|QL Id: 15|N/A\n"
                         "DV00012345|10:15:00 am|I-013 Grounds Bin Full|INFORMATION|CHANGE|2|Active|N/A|N/A|N/A\n"
                         "DV00012345|10:15:00 am|L-001 Power|LOG|CHANGE|0|before the end|N/A|N/A|N/A"));
        QCOMPARE(counter("GroundsBinFullActCnt"), QString("2"));

        // The thread has ended: each row is in the file when add returns.
        addFromOtherThread("after the end");
        EventLog.add(DRAVEL_EVENT_ID_DOOR_OPEN, EventLog_c::TRIGGER_CHANGE, 0, 0, "gui after the end", "N/A", "N/A", "N/A");
        QCOMPARE(sqlite(QStringLiteral("select Data1 from tblEvents where id > %1 and Data1 like '%after the end' order by id")
                            .arg(before)),
                 QString("after the end\ngui after the end"));
    }
};

DU_TEST_MAIN(TestEventLogWriter)
#include "tst_eventlogwriter.moc"
