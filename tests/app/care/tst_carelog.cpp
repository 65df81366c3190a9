// The care log database: the two tables as created (read back with the
// sqlite3 program), care-event rows with the untranslated display name and
// the database's own clock, cleaner rows with the display's clock in the
// user's time format, texts with quotes kept, the five counters and the
// chamber-dose usage over a fixture log written with sqlite3, a row of the
// same run landing in the new file after the database was deleted, and the
// model and connection let go when the application object goes (a helper
// program, carelog_teardown_child).
#include "AppPaths.h"
#include "CareLog.h"
#include "DateTime.h"
#include "ErrorLog.h"
#include "DamagedFile.h"
#include "ErrorLogLines.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "TestRoot.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QtTest>

class TestCareLog : public QObject
{
    Q_OBJECT

    static QString sqlite(const QString &sql, const QString &file = CareLog.databaseFilePath())
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    static QVariantList counts(int a, int b, int c, int d, int e) { return {a, b, c, d, e}; }

    // Empties both tables (through sqlite3) and reloads the model and counts.
    static void emptyLog()
    {
        sqlite("DELETE FROM tblCareEvents; DELETE FROM tblCleanData;");
        CareLog.selectQuery();
    }

private slots:
    void initTestCase()
    {
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        Model.serialNumberSet(4242);
        Locale.init();
        // A row before init() has nowhere to go: dropped without harm.
        CareLog.add("CleanComplete");
        CareLog.init();
        QCOMPARE(CareLog.databaseFilePath(), AppPaths.database() + "CareLog_db.sqlite");
        QVERIFY(QFile::exists(CareLog.databaseFilePath()));
        QCOMPARE(CareLog.dataBaseNameWExt(), QString("CareLog_db.sqlite"));
    }

    // At the end of main the application object goes before the globals,
    // and Qt SQL's own globals go with them: a model still holding its
    // query then would keep the query's result for good. The model and the
    // "CareLog" connection are let go with the application object.
    void releasedWithTheApplication()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString root = TestRoot::root() + "/teardown";
        QVERIFY(QDir().mkpath(root));
        env.insert("DISPLAY_UNIT_ROOT", root);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationDirPath() + "/carelog_teardown_child", QStringList());
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(out + QString::fromUtf8(child.readAllStandardError())));
        QVERIFY2(out.contains("connections: \n"), qPrintable(out));
        QVERIFY2(out.contains("model: none\n"), qPrintable(out));
    }

    void tablesAsSpecified()
    {
        QCOMPARE(sqlite("PRAGMA table_info(tblCareEvents)"),
                 QString("0|id|INTEGER|0||1\n1|Date|DATE|0||0\n2|Time|TIME|0||0\n3|Unit_ID|TEXT|0||0\n4|Event|TEXT|0||0"));
        QCOMPARE(sqlite("PRAGMA table_info(tblCleanData)"),
                 QString("0|id|INTEGER|0||1\n1|Date|DATE|0||0\n2|Time|TIME|0||0\n3|Unit_ID|TEXT|0||0\n4|Event|TEXT|0||0\n"
                         "5|Volume|INTEGER|0||0\n6|Data|TEXT|0||0"));
        QCOMPARE(sqlite("PRAGMA journal_mode"), QString("wal"));
        // An empty log: no rows, ten zeros, no usage.
        QCOMPARE(CareLog.rowCount(), 0);
        QCOMPARE(CareLog.accumLifetimeListGet(), counts(0, 0, 0, 0, 0));
        QCOMPARE(CareLog.accumRangeListGet(), counts(0, 0, 0, 0, 0));
        QCOMPARE(CareLog.cleanerUsageGet(), 0);
    }

    // The event's display name as the event table holds it, in English
    // whatever the language; date and time from the database's clock.
    void careEventRows()
    {
        emptyLog();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setLanguageIndex(1);
        QSignalSpy recounts(&CareLog, &CareLog_c::sig_AccumUpdated);
        const QDateTime before = QDateTime::currentDateTime();
        CareLog.add("CleanComplete");
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(recounts.count(), 1);
        Locale.setLanguageIndex(0);
        const QStringList row = sqlite("SELECT Unit_ID, Event, Date, Time FROM tblCareEvents").split('|');
        QCOMPARE(row.mid(0, 2), QStringList({Model.serialNumberStringGet(), "Clean Complete"}));
        QVERIFY(row.at(2) == before.date().toString("yyyy-MM-dd") || row.at(2) == after.date().toString("yyyy-MM-dd"));
        const QTime at = QTime::fromString(row.at(3), "HH:mm:ss");
        QVERIFY2(at.isValid() && at.addSecs(2) >= before.time() && at <= after.time().addSecs(1), qPrintable(row.at(3)));
        // The model and the counts already hold it.
        QCOMPARE(CareLog.rowCount(), 1);
        QCOMPARE(CareLog.accumLifetimeListGet(), counts(1, 0, 0, 0, 0));
        // A name the table does not hold: a row with empty Event; a quote is kept.
        CareLog.add("NoSuchEvent");
        CareLog.eventAdd({"O'Brien", "Cleaning Interrupted'); DROP TABLE tblCareEvents; --"});
        QCOMPARE(sqlite("SELECT Unit_ID || '/' || Event FROM tblCareEvents ORDER BY id"),
                 Model.serialNumberStringGet() + "/Clean Complete\n" + Model.serialNumberStringGet()
                     + "/\nO'Brien/Cleaning Interrupted'); DROP TABLE tblCareEvents; --");
        QCOMPARE(CareLog.rowCount(), 3);
        // Newest first.
        SqlQueryModel_c *model = CareLog.getModel();
        QCOMPARE(model->data(model->index(0, 0), Qt::UserRole + 1 + 3).toString(), QString("O'Brien"));
    }

    void cleanerRows_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("time");
        QTest::newRow("12-hour") << int(Locale_c::TwelveHour) << "3:04:05 pm";
        QTest::newRow("24-hour") << int(Locale_c::TwentyFourHour) << "15:04:05";
    }
    void cleanerRows()
    {
        QFETCH(int, format);
        QFETCH(QString, time);
        emptyLog();
        Locale.setTimeFormat(Locale_c::TimeFormat(format));
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 7), QTime(15, 4, 5)); });
        CareLog.cleanerContainerDataLog("Liquid Cleaner Usage", 35, "O'Brien's \"Chamber Dose\"");
        DateTime.setClock({});
        QCOMPARE(sqlite("SELECT Date, Time, Unit_ID, Event, Volume, Data FROM tblCleanData"),
                 "2026-03-07|" + time + "|" + Model.serialNumberStringGet()
                     + "|Liquid Cleaner Usage|35|O'Brien's \"Chamber Dose\"");
        QCOMPARE(sqlite("SELECT typeof(Volume) FROM tblCleanData"), QString("integer"));
        // Cleaner rows are not care events.
        QCOMPARE(CareLog.rowCount(), 0);
    }

    // One fixture log, written with sqlite3; each row a selection and what
    // it counts.
    void countsAndUsage_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QVariantList>("range");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("usage");
        QTest::newRow("lifetime (empty bounds)") << "" << "" << counts(2, 1, 1, 1, 2) << 8 << 60;
        QTest::newRow("one day") << "2026-03-02" << "2026-03-02" << counts(1, 0, 1, 0, 1) << 4 << 25;
        QTest::newRow("from a day on") << "2026-03-02" << "" << counts(1, 1, 1, 1, 1) << 6 << 25;
        QTest::newRow("up to a day") << "" << "2026-03-01" << counts(1, 0, 0, 0, 1) << 2 << 35;
        QTest::newRow("no day of the log") << "2025-01-01" << "2025-12-31" << counts(0, 0, 0, 0, 0) << 0 << 0;
    }
    void countsAndUsage()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QVariantList, range);
        QFETCH(int, rows);
        QFETCH(int, usage);
        emptyLog();
        sqlite("INSERT INTO tblCareEvents (Date, Time, Unit_ID, Event) VALUES "
               "('2026-03-01', '08:00:00', 'u', 'Clean Complete'),"
               "('2026-03-01', '08:10:00', 'u', 'Cleaning Rinse Interrupted'),"
               "('2026-03-02', '09:00:00', 'u', 'CLEAN COMPLETE'),"
               "('2026-03-02', '09:10:00', 'u', 'Cleaning Required Lockout'),"
               "('2026-03-02', '09:20:00', 'u', 'cleaning rinse interrupted'),"
               "('2026-03-02', '09:30:00', 'u', 'Rinse Required Lockout'),"
               "('2026-03-03', '10:00:00', 'u', 'Cleaning Interrupted'),"
               "('2026-03-03', '10:10:00', 'u', 'Rinse Complete');"
               "INSERT INTO tblCleanData (Date, Time, Unit_ID, Event, Volume, Data) VALUES "
               "('2026-03-01', '8:00:00 am', 'u', 'Liquid Cleaner Usage', 35, 'Chamber Dose'),"
               "('2026-03-02', '9:00:00 am', 'u', 'Liquid Cleaner Usage', 25, 'chamber dose'),"
               "('2026-03-02', '9:01:00 am', 'u', 'Liquid Cleaner Usage', 40, 'Swiper Rinse'),"
               "('2026-03-02', '9:02:00 am', 'u', 'Liquid Cleaner Added', 500, 'Chamber Dose'),"
               "('2026-03-02', '9:03:00 am', 'u', 'Sensor Adj Low', -20, '120,100');");
        QSignalSpy recounts(&CareLog, &CareLog_c::sig_AccumUpdated);
        CareLog.selectQueryWithDates(begin, end);
        QCOMPARE(recounts.count(), 1);
        QCOMPARE(CareLog.accumLifetimeListGet(), counts(2, 1, 1, 1, 2));
        QCOMPARE(CareLog.accumRangeListGet(), range);
        QCOMPARE(CareLog.rowCount(), rows);
        QCOMPARE(CareLog.cleanerUsageGetWithDates(begin, end), usage);
        QCOMPARE(CareLog.cleanerUsageGet(), 60);
        // Back to every row: the range is the lifetime again.
        CareLog.selectQuery();
        QCOMPARE(CareLog.accumRangeListGet(), counts(2, 1, 1, 1, 2));
        QCOMPARE(CareLog.rowCount(), 8);
    }

    // A date bound is a bound value, never statement text.
    void boundsAreValues()
    {
        CareLog.selectQueryWithDates("2026-04-01') OR ('1'='1", "");
        QCOMPARE(CareLog.accumRangeListGet(), counts(0, 0, 0, 0, 0));
        QCOMPARE(CareLog.cleanerUsageGetWithDates("", "0' OR '1'='1"), 0);
        QCOMPARE(sqlite("SELECT COUNT(*) FROM tblCareEvents"), QString("8"));
    }

    // After the delete the same run's rows go to the new file, which starts
    // empty with both tables; no write-ahead log of the old one is left.
    void deleteThenWrite()
    {
        CareLog.add("RinseComplete");
        const QString file = CareLog.databaseFilePath();
        CareLog.deleteDataBase();
        QVERIFY(!QFile::exists(file + "-journal"));
        QCOMPARE(CareLog.rowCount(), 0);
        QCOMPARE(CareLog.accumLifetimeListGet(), counts(0, 0, 0, 0, 0));
        CareLog.add("RinseComplete");
        CareLog.cleanerContainerDataLog("Liquid Cleaner Added", 500, "Refill");
        QCOMPARE(sqlite("SELECT Event FROM tblCareEvents"), QString("Rinse Complete"));
        QCOMPARE(sqlite("SELECT Event || ',' || Volume FROM tblCleanData"), QString("Liquid Cleaner Added,500"));
        QCOMPARE(CareLog.accumLifetimeListGet(), counts(0, 0, 0, 1, 0));
        QCOMPARE(CareLog.rowCount(), 1);
    }

    // A log cut in half (several pages of rows), or an empty file whose
    // rows are only in the write-ahead log beside it: kept as ".corrupt"
    // byte for byte (the log as ".corrupt-wal"), one error-log line and the
    // event, and the next care event lands in a fresh log.
    void damagedDatabaseKept_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("line");
        QTest::addRow("cut in half") << false << " is damaged (";
        QTest::addRow("empty, rows only in the write-ahead log") << true << " is empty; kept as ";
    }
    void damagedDatabaseKept()
    {
        QFETCH(bool, empty);
        QFETCH(QString, line);
        const QString file = CareLog.databaseFilePath();
        QString rows;
        for (int i = 0; i < 400; ++i)
            rows += "INSERT INTO tblCareEvents (Date, Time, Unit_ID, Event) VALUES ('2026-03-04', '10:00:00', '4242', '"
                    + QString(200, QChar('x')) + "');";
        sqlite("BEGIN;" + rows + "COMMIT;");
        QSqlDatabase::database("CareLog", false).close();
        sqlite("PRAGMA wal_checkpoint(TRUNCATE);");
        QByteArray damaged;
        const QByteArray wal("care events only in the log\n");
        if (empty) {
            QVERIFY(DamagedFile::emptiedBesideLog(file, wal));
        } else {
            damaged = DamagedFile::cutInHalf(file);
            QVERIFY(!damaged.isEmpty());
        }
        const QString text = "Care log database " + file + line;
        const auto errorLines = [&text] { return ErrorLogLines::count(ErrorLog_c::folderPath(), text); };
        const int before = errorLines();
        EventManager.deActivate("CareLogDatabaseDamaged");

        CareLog.init();

        QVERIFY(DamagedFile::keptAs(file, damaged, empty ? wal : QByteArray()));
        QCOMPARE(errorLines(), before + 1);
        QVERIFY(EventManager.isActive("CareLogDatabaseDamaged"));
        CareLog.add("RinseComplete");
        QCOMPARE(sqlite("SELECT Event FROM tblCareEvents"), QString("Rinse Complete"));
        QCOMPARE(sqlite("PRAGMA quick_check"), QString("ok"));
    }
};

DU_TEST_MAIN(TestCareLog)
#include "tst_carelog.moc"
