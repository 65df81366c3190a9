// The event log database: schema, rows, the 10000-row limit, threads,
// deletion and export. Independent checks read the file with the sqlite3 tool.
#include "AppPaths.h"
#include "DamagedFile.h"
#include "ErrorLog.h"
#include "ErrorLogLines.h"
#include "EventLog.h"
#include "EventLogReaderThread.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

bool g_twentyFour = false;
QString clockText(const QTime &t) { return t.toString(g_twentyFour ? "H:mm:ss" : "h:mm:ss ap"); }
QString serialNumber() { return QStringLiteral("DV00012345"); }

QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {"-batch", file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QList<QStringList> rows(const QString &sql)
{
    QMutexLocker lock(EventLog_c::logMutexGet());
    QSqlQuery q(EventLog.database());
    q.exec(sql);
    QList<QStringList> out;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i).toString();
        out << r;
    }
    return out;
}

int rowCount() { return rows("select count(*) from tblEvents").value(0).value(0).toInt(); }

const QString na = QStringLiteral("N/A");

} // namespace

class TestEventLog : public QObject
{
    Q_OBJECT
    QString dbFile;

private slots:
    void initTestCase()
    {
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        EventManager.loadJSONSetupFile("://eventsAutoClean.json", QString(), false);
        EventLog_c::setUnitIdSource(serialNumber);
        EventLog_c::setTimeTextSource(clockText);

        // A row before init() has nowhere to go: dropped without harm.
        EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 1, 0, "early", na, na, na);

        // A database left by older software, with its legacy table.
        dbFile = AppPaths.databaseWorkingGet(false) + QCoreApplication::applicationName() + "_db.sqlite";
        QVERIFY(QDir().mkpath(AppPaths.databaseWorkingGet(false)));
        sqlite(dbFile, "create table tblCorvaneEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , "
                       "Unit_ID TEXT, Event TEXT, Severity TEXT, EventTrigger TEXT, Count INTEGER, RunTime REAL, "
                       "Data1 TEXT, Data2 TEXT, Data3 TEXT, Data4 TEXT);"
                       "insert into tblCorvaneEvents(Date, Event) values('2020-01-01','old 1'),('2020-01-02','old 2');");
        EventLog.init();
        QCOMPARE(EventLog.databaseFilePath(), dbFile);
        QCOMPARE(EventLog.dataBaseNameWExt(), QCoreApplication::applicationName() + "_db.sqlite");
    }

    void legacyTableIsRenamed()
    {
        QCOMPARE(sqlite(dbFile, "select name from sqlite_master where type='table' and name like 'tbl%' order by name"), "tblEvents");
        QCOMPARE(sqlite(dbFile, "select Event from tblEvents order by id"), "old 1\nold 2");
        QCOMPARE(sqlite(dbFile, "select count(*) from tblEvents where Event = 'early'"), "0");
    }

    void schemaAndTrigger()
    {
        // Starting again over the same file: the table stays, the trigger is made anew.
        EventLog.init();
        EventLog.init();
        QCOMPARE(sqlite(dbFile, "select group_concat(name || ' ' || type, ', ') from pragma_table_info('tblEvents')"),
                 "id INTEGER, Date DATE, Time TIME, Unit_ID TEXT, Event TEXT, Severity TEXT, EventTrigger TEXT, "
                 "Count INTEGER, RunTime REAL, Data1 TEXT, Data2 TEXT, Data3 TEXT, Data4 TEXT");
        QCOMPARE(sqlite(dbFile, "select sql from sqlite_master where type='trigger'"),
                 "CREATE TRIGGER tblEventsOverflow AFTER INSERT ON tblEvents BEGIN DELETE FROM tblEvents WHERE id <= "
                 "(SELECT max(id) FROM tblEvents) - 10000; END");
        QCOMPARE(sqlite(dbFile, "pragma journal_mode"), "wal");
        QSettings view(EventLog.settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(view.value("StartDate").toString(), "2019-01-01");
        QCOMPARE(view.value("EndDate").toString(), "2021-07-01");
        QCOMPARE(view.value("RangeEnable").toString(), "false");
    }

    void rowTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("data1");
        QTest::newRow("add") << 0 << "I-007 Door Open" << "INFORMATION" << "CHANGE" << "Joe's Blend";
        QTest::newRow("add unknown name") << 1 << "?-UNKNOWN ID " << "NONE" << "BEGIN" << "x";
        QTest::newRow("parsed alarm") << 2 << "E-123_BoardThing" << "ALARM" << "END" << "''; DROP TABLE tblEvents; --";
        QTest::newRow("from QML") << 3 << "E-008 No Communication With I/O" << "ALARM" << "PERIODIC" << "Café ☕\nline two";
        QTest::newRow("dialog") << 4 << "L-017 UI Dialog" << "LOG" << "CHANGE" << "Save changes?";
        QTest::newRow("tab") << 5 << "L-016 UI Tab Change" << "LOG" << "CHANGE" << "Recipes";
    }

    void rowTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, event);
        QFETCH(QString, severity);
        QFETCH(QString, trigger);
        QFETCH(QString, data1);
        switch (kind) {
        case 0: EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 7, 12, data1, "b", "c", "d"); break;
        case 1: EventLog.add("NoSuchEvent", EventLog_c::TRIGGER_BEGIN, 7, 12, data1, "b", "c", "d"); break;
        case 2: EventLog.addParsedAlarm("E", "123", "BoardThing", 5, EventLog_c::TRIGGER_END, 7, 12, data1, "b", "c", "d"); break;
        case 3: EventLog.addFromQML("NoCommError", QVariant(1), 7, 12, data1, "b", "c", "d"); break;
        case 4: EventLog.addDialogChange(7, data1); break;
        case 5: EventLog.addUITabChange(7, data1); break;
        }
        const QStringList last = rows("select Unit_ID, Event, Severity, EventTrigger, Count, RunTime, Data1, Data2, "
                                      "typeof(RunTime), typeof(Count) from tblEvents order by id desc limit 1").value(0);
        const bool ui = kind >= 4;
        QCOMPARE(last, (QStringList{"DV00012345", event, severity, trigger, "7", ui ? "0" : "12", data1,
                                    ui ? na : "b", "real", "integer"}));
        // The tool reads the same text back, quotes and all.
        QCOMPARE(sqlite(dbFile, "select Data1 from tblEvents order by id desc limit 1"), data1);
    }

    void outOfRangeNumbersAreRefused_data()
    {
        QTest::addColumn<QVariant>("trigger");
        QTest::addColumn<int>("severity");
        QTest::newRow("trigger 4") << QVariant(4) << -1;
        QTest::newRow("trigger -1") << QVariant(-1) << -1;
        QTest::newRow("trigger text") << QVariant("abc") << -1;
        QTest::newRow("severity 6") << QVariant() << 6;
        QTest::newRow("severity 65535") << QVariant() << 65535;
    }

    void outOfRangeNumbersAreRefused()
    {
        QFETCH(QVariant, trigger);
        QFETCH(int, severity);
        const int before = rowCount();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EventLog_c::eventAdd refused: trigger .* out of range"));
        if (severity < 0)
            EventLog.addFromQML("DoorOpen", trigger, 1, 0, "a", "b", "c", "d");
        else
            EventLog.addParsedAlarm("E", "1", "X", quint16(severity), EventLog_c::TRIGGER_CHANGE, 1, 0, "a", "b", "c", "d");
        QCOMPARE(rowCount(), before);
    }

    // The real sources: the time text follows the clock setting of the
    // regional settings, Unit_ID is the machine's serial number.
    void timeFollowsClockSetting()
    {
        EventLog_c::setTimeTextSource(nullptr);
        EventLog_c::setUnitIdSource(nullptr);
        Locale.init();
        Model.productHeaderSet(Model_c::PRODUCT_HEADER_KM00);
        Model.serialNumberSet(4711);
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        EventLog.add("Power", EventLog_c::TRIGGER_CHANGE, 0, 0, "24", na, na, na);
        const QTime at24 = QTime::currentTime();
        Locale.setTimeFormat(Locale_c::TwelveHour);
        EventLog.add("Power", EventLog_c::TRIGGER_CHANGE, 0, 0, "12", na, na, na);
        const QTime at12 = QTime::currentTime();
        EventLog_c::setUnitIdSource(serialNumber);
        EventLog_c::setTimeTextSource(clockText);
        const auto r = rows("select Date, Time, Unit_ID, Data1 from tblEvents order by id desc limit 2");
        QCOMPARE(r.at(1).at(3), QString("24"));
        QCOMPARE(r.at(0).at(3), QString("12"));
        QCOMPARE(r.at(0).at(2), QString("KM00004711"));
        QCOMPARE(r.at(1).at(2), QString("KM00004711"));
        QCOMPARE(r.at(0).at(0), QDate::currentDate().toString("yyyy-MM-dd"));
        // 24-hour text "H:mm:ss"; 12-hour text "h:mm:ss" and "am"/"pm".
        const QRegularExpressionMatch m24 = QRegularExpression("^(\\d{1,2}):(\\d\\d):(\\d\\d)$").match(r.at(1).at(1));
        QVERIFY2(m24.hasMatch(), qPrintable(r.at(1).at(1)));
        const QTime t24(m24.captured(1).toInt(), m24.captured(2).toInt(), m24.captured(3).toInt());
        QVERIFY(qAbs(t24.secsTo(at24)) <= 2);
        const QRegularExpressionMatch m12 = QRegularExpression("^(\\d{1,2}):(\\d\\d):(\\d\\d) ([ap])m$").match(r.at(0).at(1));
        QVERIFY2(m12.hasMatch(), qPrintable(r.at(0).at(1)));
        const int hour12 = m12.captured(1).toInt();
        QVERIFY(hour12 >= 1 && hour12 <= 12);
        const int hour24 = hour12 % 12 + (m12.captured(4) == "p" ? 12 : 0);
        const QTime t12(hour24, m12.captured(2).toInt(), m12.captured(3).toInt());
        QVERIFY(qAbs(t12.secsTo(at12)) <= 2);
    }

    void keepsNewestTenThousand()
    {
        {
            // One transaction around the lot keeps the test quick; the trigger
            // runs for every insert all the same.
            QMutexLocker lock(EventLog_c::logMutexGet());
            QSqlDatabase db = EventLog.database();
            QVERIFY(db.transaction());
            for (int i = 1; i <= 10001; ++i)
                EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, i, 0, "bulk", na, na, na);
            QVERIFY(db.commit());
        }
        QCOMPARE(rowCount(), 10000);
        const auto r = rows("select min(Count), max(Count), max(id) - min(id) from tblEvents");
        QCOMPARE(r.value(0), (QStringList{"2", "10001", "9999"}));
        const int maxId = rows("select max(id) from tblEvents").value(0).value(0).toInt();
        EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, 10002, 0, "one more", na, na, na);
        QCOMPARE(rowCount(), 10000);
        QCOMPARE(rows("select max(id) from tblEvents").value(0).value(0).toInt(), maxId + 1);
        QCOMPARE(rows("select min(Count) from tblEvents where Data1='bulk'").value(0).value(0), "3");
    }

    // The cap counts ids off the newest: each insert deletes every row
    // 10000 ids or more below it. Unbroken ids keep the newest 10000 rows;
    // ids with a gap keep fewer, and never an older row for a newer one.
    void capTrimsTheOldestIds_data()
    {
        QTest::addColumn<QString>("before"); // run on the emptied log, ids from 1
        QTest::addColumn<QString>("after");  // rows, lowest and highest id after one more add
        const QString tenThousand = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                                    "INSERT INTO tblEvents (Event, Count) SELECT 'bulk', i FROM n;";
        QTest::newRow("full, ids unbroken") << tenThousand << "10000|2|10001";
        QTest::newRow("one short of full") << tenThousand + "DELETE FROM tblEvents WHERE id = 1;" << "10000|2|10001";
        QTest::newRow("a thousand deleted in the middle")
            << tenThousand + "DELETE FROM tblEvents WHERE id BETWEEN 4001 AND 5000;" << "9000|2|10001";
        QTest::newRow("cleared, then three rows")
            << tenThousand + "DELETE FROM tblEvents; DELETE FROM sqlite_sequence;"
                             "INSERT INTO tblEvents (Event) VALUES ('a'), ('b'), ('c');"
            << "4|1|4";
        QTest::newRow("a jump in the ids")
            << "INSERT INTO tblEvents (Event) VALUES ('old'), ('old');"
               "INSERT INTO tblEvents (id, Event) VALUES (20000, 'restored');"
            << "2|20000|20001";
    }
    void capTrimsTheOldestIds()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        EventLog.eventsClear();
        sqlite(dbFile, before);
        EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, 0, 0, "one more", na, na, na);
        QCOMPARE(sqlite(dbFile, "select count(*) || '|' || min(id) || '|' || max(id) from tblEvents"), after);
        QCOMPARE(sqlite(dbFile, "select Data1 from tblEvents order by id desc limit 1"), QString("one more"));
    }

    void threadsLoseNoRow()
    {
        EventLog.eventsClear();
        QCOMPARE(rowCount(), 0);
        const int perThread = 150;
        std::vector<std::thread> threads;
        std::atomic<int> go{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t, &go] {
                go++;
                while (go < 4)
                    std::this_thread::yield();
                for (int i = 0; i < perThread; ++i)
                    EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, i, 0, QString::number(t), na, na, na);
            });
        }
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(rowCount(), 4 * perThread);
        for (int t = 0; t < 4; ++t) {
            const auto r = rows(QString("select Count from tblEvents where Data1='%1' order by id").arg(t));
            QCOMPARE(r.size(), perThread);
            for (int i = 0; i < perThread; ++i)
                QCOMPARE(r.at(i).at(0).toInt(), i);
        }
        // Each worker's connection went away with its thread.
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList{"EventLog"});
        QCOMPARE(sqlite(dbFile, "pragma integrity_check"), "ok");
    }

    // A log of a few hundred rows with the screens' list open: a row from
    // another thread and then one from the GUI thread both reach the table
    // (the list once kept a read open past its first rows, and the GUI
    // thread's insert then failed as "database is locked").
    void rowsReachTheLogWhileTheListIsOpen()
    {
        EventLog.eventsClear();
        {
            QMutexLocker lock(EventLog_c::logMutexGet());
            QSqlDatabase db = EventLog.database();
            QVERIFY(db.transaction());
            for (int i = 0; i < 400; ++i)
                EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, i, 0, "fill", na, na, na);
            QVERIFY(db.commit());
        }
        // As after a restart: init() opens the main list over every row.
        EventLog.init();
        QCOMPARE(EventLog.rowCount(), 400);
        std::thread link([] { EventLog.add("Power", EventLog_c::TRIGGER_CHANGE, 0, 0, "link thread", na, na, na); });
        link.join();
        EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 0, 0, "gui thread", na, na, na);
        EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 0, 0, "gui again", na, na, na);
        QCOMPARE(sqlite(dbFile, "select Data1 from tblEvents where Data1 != 'fill' order by id"),
                 "link thread\ngui thread\ngui again");
        QCOMPARE(sqlite(dbFile, "select count(*) from tblEvents"), "403");
    }

    // The program's start: init(true) leaves the main list as it was (no
    // lookup of the whole log before the first frame); showStoredView()
    // then looks up every row.
    void firstViewWaitsForItsAsking()
    {
        EventLog.eventsClear();
        EventLog.refreshModel();
        QCOMPARE(EventLog.rowCount(), 0);
        for (int i = 0; i < 3; ++i)
            EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, i, 0, "fill", na, na, na);
        EventLog.init(true);
        QCOMPARE(EventLog.rowCount(), 0);
        EventLog.showStoredView();
        QCOMPARE(EventLog.rowCount(), 3);
    }

    void exportCopyIsComplete()
    {
        for (int i = 0; i < 25; ++i)
            EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, i, 0, "export", na, na, na);
        // A screen's model holding a read open does not make the copy miss rows.
        QSqlQuery reader(EventLog.database());
        QVERIFY(reader.exec("select * from tblEvents"));
        QVERIFY(reader.next());
        const QString target = TestRoot::root() + "/export/events.sqlite";
        QDir().mkpath(TestRoot::root() + "/export");
        QVERIFY(EventLog.exportCopy(target));
        reader.finish();
        QVERIFY(!QFile::exists(target + "-wal"));
        QVERIFY(!QFile::exists(target + ".part"));
        QCOMPARE(sqlite(target, "pragma integrity_check"), "ok");
        QCOMPARE(sqlite(target, "select count(*) from tblEvents"), QString::number(rowCount()));
        QCOMPARE(sqlite(target, "select count(*) from tblEvents where Data1='export'"), "25");
        QCOMPARE(sqlite(target, "select count(*) from sqlite_master where type='trigger'"), "1");
        QCOMPARE(sqlite(target, "pragma journal_mode"), "delete");
    }

    // From another thread the deletion is handed to the GUI thread without
    // waiting for it (a GUI thread that is itself waiting never deadlocks),
    // and the main list shows the empty log afterwards.
    void deleteFromOtherThreadDoesNotWait()
    {
        for (int i = 0; i < 3; ++i)
            EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, i, 0, "listed", na, na, na);
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        QVERIFY(EventLog.rowCount() >= 3);
        QThread *other = QThread::create([] { EventLog.deleteDataBase(); });
        other->start();
        // This thread runs no event loop while it waits.
        const bool returned = other->wait(3000);
        QCoreApplication::processEvents();
        other->wait();
        delete other;
        QVERIFY(returned);
        QTRY_COMPARE(rowCount(), 0);
        QCOMPARE(EventLog.rowCount(), 0);
        EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 9, 0, "after", na, na, na);
        EventLog.refreshModel();
        QCOMPARE(EventLog.rowCount(), 1);
    }

    void deleteDataBaseStartsFresh()
    {
        QSettings(EventLog.settingsFilePath(), QSettings::IniFormat).sync();
        EventLog.settings()->setValue("Event-Door Open", true);
        EventLog.settings()->setValue("StartDate", "2024-05-05");
        EventLog.settings()->sync();

        // A worker thread with an open connection adds one row before and one
        // after the deletion.
        std::mutex m;
        std::condition_variable cv;
        int step = 0;
        std::thread worker([&] {
            EventLog.add("Power", EventLog_c::TRIGGER_CHANGE, 0, 0, "worker before", na, na, na);
            std::unique_lock<std::mutex> l(m);
            step = 1;
            cv.notify_all();
            cv.wait(l, [&] { return step == 2; });
            l.unlock();
            EventLog.add("Power", EventLog_c::TRIGGER_CHANGE, 0, 0, "worker after", na, na, na);
        });
        {
            std::unique_lock<std::mutex> l(m);
            cv.wait(l, [&] { return step == 1; });
        }
        QVERIFY(rowCount() > 0);
        EventLog.deleteDataBase();
        QCOMPARE(rowCount(), 0);
        EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 1, 0, "gui after", na, na, na);
        {
            std::lock_guard<std::mutex> l(m);
            step = 2;
        }
        cv.notify_all();
        worker.join();

        QCOMPARE(sqlite(dbFile, "select Data1 from tblEvents order by id"), "gui after\nworker after");
        QCOMPARE(sqlite(dbFile, "select count(*) from sqlite_master where type='trigger'"), "1");
        QSettings view(EventLog.settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(view.allKeys(), (QStringList{"EndDate", "RangeEnable", "StartDate"}));
        QCOMPARE(view.value("StartDate").toString(), "2019-01-01");
    }

    // A database found at start as an empty file (its rows only in the
    // write-ahead log beside it, which SQLite would drop) or as a file that
    // is not a database: kept as ".corrupt" byte for byte (the log as
    // ".corrupt-wal"), one line in the error log, the notice raised, and a
    // fresh log takes the rows.
    void unusableFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("wal");
        QTest::addColumn<QString>("line");
        QTest::addRow("empty, rows only in the write-ahead log")
            << QByteArray() << QByteArray("rows of 25 events\n").repeated(400) << " is empty; kept as ";
        QTest::addRow("not a database") << QByteArray(4096, 'x') << QByteArray() << " is damaged (";
    }
    void unusableFileIsKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, wal);
        QFETCH(QString, line);
        EventLog.closeDatabase();
        for (const char *suffix : {"", "-wal", "-shm", ".corrupt", ".corrupt-wal"})
            QFile::remove(dbFile + suffix);
        const auto put = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(put(dbFile, file));
        if (!wal.isEmpty())
            QVERIFY(put(dbFile + "-wal", wal));
        const QString text = "Event log database " + dbFile + line;
        const int before = ErrorLogLines::count(ErrorLog_c::folderPath(), text);
        EventManager.deActivate("EventLogDatabaseDamaged");

        EventLog.init();

        QVERIFY(DamagedFile::keptAs(dbFile, file, wal));
        QCOMPARE(QFile::exists(dbFile + ".corrupt-wal"), !wal.isEmpty());
        QCOMPARE(ErrorLogLines::count(ErrorLog_c::folderPath(), text), before + 1);
        QVERIFY(EventManager.isActive("EventLogDatabaseDamaged"));
        EventLog.add("DoorOpen", EventLog_c::TRIGGER_CHANGE, 1, 0, "fresh", na, na, na);
        QCOMPARE(sqlite(dbFile, "select Event || '|' || Severity || '|' || Data1 from tblEvents order by id"),
                 "W-255 Event Log Database Damaged|WARNING|Active\nI-007 Door Open|INFORMATION|fresh");
        QCOMPARE(sqlite(dbFile, "PRAGMA quick_check"), "ok");
    }

    // Last: from here on the screens' lookups go to the reader's thread, as
    // in the program. The list shows the last selection asked for (one
    // asked for before it and answered later is dropped), and a refresh
    // while other threads add rows shows every row added before it.
    void viewsLookedUpInTheReaderThread()
    {
        EventLog.eventsClear();
        for (int i = 0; i < 300; ++i)
            EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, i, 0, "before", na, na, na);
        EventLogReaderThread reader; // ends with the test, also when a check fails
        QSignalSpy loaded(&EventLog, &EventLog_c::viewLoaded);

        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        EventLog.selectQuery(EventLog_c::QUERY_ALARM);
        QVERIFY(EventLog.viewLoading());
        QTRY_VERIFY(!EventLog.viewLoading());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(EventLog.rowCount(), 0); // no alarm among them

        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        std::vector<std::thread> adding;
        for (int t = 0; t < 3; ++t)
            adding.emplace_back([t] {
                for (int i = 0; i < 100; ++i)
                    EventLog.add("Dispense", EventLog_c::TRIGGER_CHANGE, i, 0, QString::number(t), na, na, na);
            });
        for (std::thread &t : adding)
            t.join();
        EventLog.refreshModel();
        QTRY_VERIFY(!EventLog.viewLoading());
        QCOMPARE(EventLog.rowCount(), 600);
        QCOMPARE(EventLog.getModel()->record(599).value("Data1").toString(), QString("before"));
        QCOMPARE(EventLog.getModel()->record(599).value("Count").toInt(), 0);
        reader.close();
        // Its thread ended: the caller looks up again.
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        QVERIFY(!EventLog.viewLoading());
    }
};

DU_TEST_MAIN(TestEventLog)
#include "tst_eventlog.moc"
