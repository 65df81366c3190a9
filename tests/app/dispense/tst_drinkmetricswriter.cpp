// The drink statistics store with its writer in a thread of the thread
// table: drinks reach the table in the order they were logged and the lists
// follow when the write is done; the GUI thread never waits for a write
// (nor for the log mutex a write holds); operations on the table see every
// drink logged before them, and a refresh read before such an operation
// never overwrites its figures; a process killed during its writes leaves
// the database and its settings file whole. The reports are read on the
// writer's thread, after the drinks logged before them, and handed over
// whole, or as a failure that leaves no part of a file; so is the copy of
// the database.
#include "DrinkMetricsFixture.h"

#include "DrinkMetricModel.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "Model.h"
#include "TestRoot.h"
#include "Threads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include <thread>

class TestDrinkMetricsWriter : public QObject
{
    Q_OBJECT
    DrinkMetricsFixture fx;
    QThread m_writerThread;
    Threads_c::struct_ThreadDef m_table[2] = {
        {&m_writerThread, nullptr, QStringLiteral("Drink Statistics Task"), QThread::NormalPriority,
         &DrinkMetrics_c::writerObject},
        {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
    };
    Threads_c m_threads{m_table};

    void freshDatabase()
    {
        DrinkMetrics.closeDatabase();
        QDir(fx.databaseFolder()).removeRecursively();
        QDir().mkpath(fx.databaseFolder());
        DrinkMetrics.init();
        DrinkMetrics.initRecipeAndProductMetric();
    }

    void at(const QString &time) { fx.now = QDateTime::fromString("2024-03-05 " + time, "yyyy-MM-dd hh:mm"); }

    // Holds the writer's thread until released (a long write in its place).
    struct WriterGate {
        QSemaphore entered, release;
        explicit WriterGate()
        {
            QMetaObject::invokeMethod(
                DrinkMetrics_c::writerObject(),
                [this] {
                    entered.release();
                    release.acquire();
                },
                Qt::QueuedConnection);
            entered.acquire();
        }
        ~WriterGate() { open(); }
        void open()
        {
            if (!opened)
                release.release();
            opened = true;
        }
        bool opened = false;
    };

    using Change = std::function<void(const DrinkMetrics_c::TableDone &)>;
    // Runs a clear or delete; whether it changed the table, once it is done.
    static bool changed(const Change &change)
    {
        int result = -1;
        change([&result](bool done) { result = done ? 1 : 0; });
        if (!QTest::qWaitFor([&result] { return result >= 0; }, 10000))
            qWarning("the change never finished");
        return result == 1;
    }
    static Change change(const QString &name)
    {
        if (name == "clear all cups")
            return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.clearAllCurrentCupCountData(d); };
        if (name == "clear a recipe's cups")
            return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.clearCurrentCupCountData("Espresso", d); };
        if (name == "clear all products")
            return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.clearAllCurrentProductData(d); };
        if (name == "clear a product")
            return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.clearCurrentProductData("Medium", d); };
        if (name == "delete a recipe")
            return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.deleteRecipeStatistics("Espresso", d); };
        if (name == "delete the blend")
            return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.deleteRecipeStatistics("Blend", d); };
        return [](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.deleteAllStatistics(d); };
    }

    // The report's files in the database folder (a temporary one included).
    QStringList reportFiles(const QString &name)
    {
        return QDir(fx.databaseFolder()).entryList({name + "*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        fx.startEvents();
        fx.addBlendLibrary();
        fx.connect(DrinkMetrics);
        m_threads.init();
        QVERIFY(m_writerThread.isRunning());
    }

    void cleanupTestCase() { m_threads.close(); }

    void writesInOrderAndListsFollow()
    {
        freshDatabase();
        const QStringList drinks = {"10:00 Espresso 1", "10:01 Blend 2", "10:02 Espresso 1",
                                    "11:00 Espresso 1", "11:01 abc 0"};
        for (const QString &d : drinks) {
            const QStringList f = d.split(' ');
            at(f[0]);
            fx.drink(DrinkMetrics, f[1], f[2].toUInt());
        }
        // The figures come when the writer is done, then stay exact.
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 5u);
        QCOMPARE(fx.sqlite("SELECT Date, Hour, RecipeID, SizeIndex, Count, CountLife FROM DrinkLog ORDER BY id"),
                 QString("2024-03-05|10|Espresso|1|2|2\n2024-03-05|10|Blend|2|1|1\n"
                         "2024-03-05|11|Espresso|1|1|1\n2024-03-05|11|abc|0|1|1"));
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 5u);
        QCOMPARE(DrinkMetrics.countLifeTimeCupCountPerSize(), (QList<int>{1, 3, 1, 0, 0}));
        // 10 g a drink: Medium Roast first in every recipe, Dark Roast second in the blend.
        QCOMPARE(DrinkMetrics.productLifeTimeTotal(), 60.0f);
        QCOMPARE(DrinkMetrics.getProductMetricModel()->rowCount(), 2);
        QCOMPARE(DrinkMetrics.getRecipeMetricModel()->rowCount(), 3);
        QCOMPARE(DrinkMetrics.lastDrinkIdGet(), QString("abc"));
        QTRY_COMPARE(QSettings(fx.databaseFolder() + "DrinkMetricData.ini", QSettings::IniFormat)
                         .value("LastDrinkId")
                         .toString(),
                     QString("abc"));
        QCOMPARE(fx.linkEvents.size(), drinks.size());
        // Written through the writer thread's own connection.
        bool writerConnection = false;
        for (const QString &name : QSqlDatabase::connectionNames())
            writerConnection = writerConnection || name.startsWith("DrinkMetricsDatabase@");
        QVERIFY(writerConnection);
    }

    // A write that cannot get on (here: the log mutex held by another
    // thread, as a long write holds it) does not hold a drink's logging.
    void loggingDoesNotWaitForTheWrite()
    {
        freshDatabase();
        at("10:15");
        QSemaphore started;
        std::thread holder([&] {
            QMutexLocker lock(logMutexGet());
            started.release();
            QThread::msleep(1500);
        });
        started.acquire();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 3; ++i)
            fx.drink(DrinkMetrics, "Espresso", 0);
        const qint64 loggingMs = t.elapsed();
        holder.join();
        QVERIFY2(loggingMs < 500, qPrintable(QString::number(loggingMs) + " ms"));
        QCOMPARE(DrinkMetrics.getDailyCupCountReportTotal(24, 3, 5).value(10), quint8(3));
    }

    // What runs on the table after a drink sees it, and the refresh the
    // writer read before a clear does not bring the cleared counts back.
    void operationsSeeEveryDrinkLoggedBefore()
    {
        freshDatabase();
        at("09:00");
        for (int i = 0; i < 3; ++i)
            fx.drink(DrinkMetrics, "Espresso", 0);
        QVERIFY(changed(change("clear all cups")));
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 0u);
        QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 3u);
        QTest::qWait(300); // any refresh still on its way arrives
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 0u);
        QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 3u);

        fx.drink(DrinkMetrics, "abc", 1);
        QCOMPARE(DrinkMetrics.getProductWeightLifetime("Medium Roast"), 40.0f);
        QCOMPARE(DrinkMetrics.getDailyCupCountReportTotal(24, 3, 5).value(9), quint8(4));
        fx.drink(DrinkMetrics, "abc", 1);
        QVERIFY(changed([](const DrinkMetrics_c::TableDone &d) { DrinkMetrics.deleteRecipeStatistics("abc", d); }));
        QCOMPARE(fx.sqlite("SELECT RecipeID, SizeIndex, Count, CountLife FROM DrinkLog ORDER BY id"),
                 QString("Espresso|0|0|3"));
        QTest::qWait(300);
        QCOMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 3u);

        // Closing the file waits for the drinks on their way; a drink after
        // it reaches only the link, and the reopened file takes new ones.
        fx.drink(DrinkMetrics, "Espresso", 0);
        DrinkMetrics.closeDatabase();
        QVERIFY(!QFile::exists(fx.databaseFile()));
        fx.drink(DrinkMetrics, "Espresso", 0);
        DrinkMetrics.waitForWrites();
        QVERIFY(!QFile::exists(fx.databaseFile()));
        DrinkMetrics.init();
        fx.drink(DrinkMetrics, "Blend", 3);
        DrinkMetrics.waitForWrites();
        QCOMPARE(fx.sqlite("SELECT RecipeID, SizeIndex, CountLife FROM DrinkLog"), QString("Blend|3|1"));
    }

    // A clear or delete waits for the writer, which may be busy: the store's
    // thread keeps its event loop meanwhile, the lists change only once it is
    // done, a drink logged before it is cleared with it and one logged after
    // it counts (the writer writes it only after the change).
    void changeRunsInItsPlaceAmongDrinks_data()
    {
        QTest::addColumn<QString>("change");
        // Cups shown when the change is done (current, lifetime), then once
        // the drink after it is in, and the rows then (size|Count|CountLife).
        QTest::addColumn<QList<uint>>("atDone");
        QTest::addColumn<QList<uint>>("after");
        QTest::addColumn<QString>("rows");
        QTest::newRow("clear all cups") << "clear all cups" << QList<uint>{0, 2} << QList<uint>{1, 3}
                                        << "0|0|2\n1|1|1";
        QTest::newRow("clear a recipe's cups")
            << "clear a recipe's cups" << QList<uint>{0, 2} << QList<uint>{1, 3} << "0|0|2\n1|1|1";
        QTest::newRow("delete a recipe") << "delete a recipe" << QList<uint>{0, 0} << QList<uint>{1, 1} << "1|1|1";
        QTest::newRow("delete all") << "delete all" << QList<uint>{0, 0} << QList<uint>{1, 1} << "1|1|1";
    }
    void changeRunsInItsPlaceAmongDrinks()
    {
        QFETCH(QString, change);
        QFETCH(QList<uint>, atDone);
        QFETCH(QList<uint>, after);
        QFETCH(QString, rows);
        freshDatabase();
        at("09:00");
        fx.drink(DrinkMetrics, "Espresso", 0);
        QTRY_COMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 1u);
        QList<bool> results;
        QList<uint> shownAtDone;
        QObject guard;
        {
            WriterGate gate;
            fx.drink(DrinkMetrics, "Espresso", 0);
            this->change(change)([&](bool done) {
                QCOMPARE(QThread::currentThread(), qApp->thread());
                results << done;
                shownAtDone = {DrinkMetrics.totalCupCountsCurrentGet(), DrinkMetrics.totalCupCountsLifetimeGet()};
            });
            fx.drink(DrinkMetrics, "Espresso", 1);
            bool ticked = false;
            QTimer::singleShot(0, &guard, [&] { ticked = true; });
            QTRY_VERIFY(ticked);
            QVERIFY(results.isEmpty());
            QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 1u);
            QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 1u);
        }
        QTRY_COMPARE(results, QList<bool>{true});
        QCOMPARE(shownAtDone, atDone);
        QTRY_COMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), after[1]);
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), after[0]);
        DrinkMetrics.waitForWrites();
        QCOMPARE(fx.sqlite("SELECT SizeIndex, Count, CountLife FROM DrinkLog ORDER BY id"), rows);
    }

    // A clear or delete the database refuses (here a trigger aborts it) or
    // that finds no file is a failure, and the lists keep what they showed;
    // a product's two columns are cleared together or not at all.
    void failedChangeLeavesTheListsShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("fault");
        const QString update = "CREATE TRIGGER Refuse BEFORE UPDATE OF %1 ON DrinkLog BEGIN SELECT RAISE(ABORT, 'refused'); END";
        const QString remove = "CREATE TRIGGER Refuse BEFORE DELETE ON DrinkLog BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("cups refused") << "clear all cups" << update.arg("Count");
        QTest::newRow("a recipe's cups, file closed") << "clear a recipe's cups" << "closed";
        QTest::newRow("second product refused") << "clear all products" << update.arg("AltUsage");
        QTest::newRow("a product refused") << "clear a product" << update.arg("Usage");
        QTest::newRow("recipe delete refused") << "delete the blend" << remove;
        QTest::newRow("delete all, file closed") << "delete all" << "closed";
    }
    void failedChangeLeavesTheListsShown()
    {
        QFETCH(QString, change);
        QFETCH(QString, fault);
        freshDatabase();
        at("09:00");
        fx.drink(DrinkMetrics, "Blend", 0);
        fx.drink(DrinkMetrics, "Blend", 0);
        QTRY_COMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 2u);
        DrinkMetrics.waitForWrites();
        if (fault == "closed") {
            DrinkMetrics.closeDatabase();
        } else {
            fx.sqlite(fault);
            QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Refuse'"), QString("1"));
        }
        QVERIFY(!changed(this->change(change)));
        QTest::qWait(100); // nothing else is on its way to the lists
        // Two drinks of 10 g, booked to the first and the second product each.
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 2u);
        QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 2u);
        QCOMPARE(DrinkMetrics.productCurrentTotal(), 40.0f);
        QCOMPARE(DrinkMetrics.getRecipeMetricModel()->rowCount(), 1);
        if (fault != "closed")
            QCOMPARE(fx.sqlite("SELECT Count, CountLife, Usage, AltUsage FROM DrinkLog"), QString("2|2|20.0|20.0"));
    }

    // A clear waiting on the database (another process holds its write
    // lock) holds no lock of the store's: the link's hourly counts are read
    // on the store's thread meanwhile. When the wait gives up the clear has
    // failed and the lists keep what they showed.
    void clearWaitingOnTheDatabaseHoldsNoLockOfTheStore()
    {
        freshDatabase();
        at("09:00");
        fx.drink(DrinkMetrics, "Espresso", 0);
        fx.drink(DrinkMetrics, "Espresso", 0);
        QTRY_COMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 2u);
        DrinkMetrics.waitForWrites();
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
            holder.setDatabaseName(fx.databaseFile());
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            QVERIFY(lock.exec("BEGIN IMMEDIATE"));
            QList<bool> results;
            DrinkMetrics.clearAllCurrentCupCountData([&](bool done) { results << done; });
            int reads = 0;
            while (results.isEmpty()) {
                QVERIFY(logMutexGet()->tryLock(200));
                logMutexGet()->unlock();
                QCOMPARE(DrinkMetrics.getDailyCupCountReportTotal(24, 3, 5).value(9), quint8(2));
                ++reads;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            QCOMPARE(results, QList<bool>{false});
            QVERIFY(reads > 0);
            QVERIFY(lock.exec("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase("holder");
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 2u);
        QCOMPARE(fx.sqlite("SELECT Count, CountLife FROM DrinkLog"), QString("2|2"));
    }

    // The drink log report of a day: read on the writer's thread (the
    // store's thread keeps its event loop meanwhile), with the drink logged
    // while the writer was held, and handed over on the store's thread.
    void reportIsHandedOverFromTheWriter()
    {
        freshDatabase();
        at("09:00");
        fx.drink(DrinkMetrics, "Espresso", 1);
        fx.drink(DrinkMetrics, "Blend", 2);
        const QString path = fx.databaseFolder() + "DrinkLogReport.csv";
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 2u);
        QList<bool> results;
        QStringList finished;
        QObject guard;
        connect(&DrinkMetrics, &DrinkMetrics_c::reportFinished, &guard, [&](const QString &file, bool written) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            finished << file + (written ? " written" : " failed");
        });
        {
            WriterGate gate;
            at("09:30");
            fx.drink(DrinkMetrics, "Espresso", 1);
            DrinkMetrics.buildDrinkLogReport("2024-03-05", "2024-03-05", [&](bool written) { results << written; });
            // Asked for, not yet read: the store's thread goes on.
            bool ticked = false;
            QTimer::singleShot(0, &guard, [&] { ticked = true; });
            QTRY_VERIFY(ticked);
            QVERIFY(results.isEmpty());
            QVERIFY(!QFile::exists(path));
            gate.open();
            QTRY_COMPARE(results, QList<bool>{true});
        }
        QCOMPARE(finished, QStringList{"DrinkLogReport.csv written"});
        const QString serial = Model.serialNumberStringGet();
        QFile report(path);
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(report.readAll()),
                 serial + ",2024-03-05,M,Espresso,2,2,03/05/2024\n" + serial
                     + ",2024-03-05,L,Half and Half,1,1,03/05/2024\n");
        QCOMPARE(reportFiles("DrinkLogReport.csv"), QStringList{"DrinkLogReport.csv"});

        // The database copy the same way: into a folder, none into a missing one.
        const QString folder = TestRoot::root() + "/media/usb/statistics/";
        QVERIFY(QDir().mkpath(folder));
        finished.clear();
        // Each answer names its request (a caller takes only its own).
        QSignalSpy answers(&DrinkMetrics, &DrinkMetrics_c::reportFinished);
        const int into = DrinkMetrics.startDataBaseExport("file://" + folder);
        const int missing = DrinkMetrics.startDataBaseExport(folder + "missing/");
        QVERIFY(into > 0 && missing > 0 && into != missing);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished, (QStringList{"DrinkMetricsDatabase.sqlite written", "DrinkMetricsDatabase.sqlite failed"}));
        QCOMPARE(answers.at(0).at(2).toInt(), into);
        QCOMPARE(answers.at(1).at(2).toInt(), missing);
        QCOMPARE(fx.sqlite("SELECT SUM(CountLife) FROM DrinkLog", folder + "DrinkMetricsDatabase.sqlite"), QString("3"));
    }

    // The statistics deleted (the database closed, then the summary file
    // removed, as the delete command does) while a summary asked for before
    // waits for the writer: the summary is dropped as not written and the
    // file stays gone; the next one starts a fresh file without the deleted
    // drinks.
    void summaryAskedBeforeADeleteStaysDeleted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("noDrinks");
        QTest::newRow("weekdays") << "DrinkSummaryDay.csv" << "\nTotal # Drinks,0,0,0,0,0,0,0,0\n";
        QTest::newRow("day parts") << "DrinkSummaryDayPart.csv" << "\nTotal # Drinks,0,0,0,0,0,0,0,0,0\n";
    }
    void summaryAskedBeforeADeleteStaysDeleted()
    {
        QFETCH(QString, name);
        QFETCH(QString, noDrinks);
        freshDatabase();
        at("09:00");
        fx.drink(DrinkMetrics, "Espresso", 1);
        const QString path = fx.databaseFolder() + name;
        const auto ask = [&] {
            if (name == "DrinkSummaryDay.csv")
                DrinkMetrics.exportDayMetrics();
            else
                DrinkMetrics.exportDayPartMetrics();
        };
        QStringList finished;
        QObject guard;
        connect(&DrinkMetrics, &DrinkMetrics_c::reportFinished, &guard,
                [&](const QString &file, bool written) { finished << file + (written ? " written" : " failed"); });
        ask();
        QTRY_COMPARE(finished, QStringList{name + " written"});
        {
            WriterGate gate;
            ask();
            DrinkMetrics.closeDatabase();
            QVERIFY(QFile::remove(path));
            gate.open();
            QTRY_COMPARE(finished.size(), 2);
        }
        QCOMPARE(finished.at(1), name + " failed");
        QCOMPARE(reportFiles(name), QStringList());

        DrinkMetrics.init();
        ask();
        QTRY_COMPARE(finished.size(), 3);
        QCOMPARE(finished.at(2), name + " written");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(text.count("Drink Summary Report for"), 1);
        QVERIFY2(text.contains(noDrinks), qPrintable(text));
    }

    // A report that cannot be written is a failure and leaves the earlier
    // file as it was and no part of the new one: a folder holding the
    // report's name, a disk full while the weekday summary grows.
    void failedReportLeavesNoPartialFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("full disk") << "full";
    }
    void failedReportLeavesNoPartialFile()
    {
        QFETCH(QString, fault);
        freshDatabase();
        at("09:00");
        fx.drink(DrinkMetrics, "Espresso", 1);
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 1u);
        const QString name = fault == "folder" ? "GrinderReport.csv" : "DrinkSummaryDay.csv";
        const QString path = fx.databaseFolder() + name;
        QByteArray before;
        QList<bool> results;
        const DrinkMetrics_c::ReportDone done = [&](bool written) { results << written; };
        struct rlimit unlimited {};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (fault == "folder") {
            QVERIFY(QDir().mkpath(path));
            DrinkMetrics.buildGrinderReport("2024-03-05", "2024-03-05", done);
        } else {
            QSignalSpy finished(&DrinkMetrics, &DrinkMetrics_c::reportFinished);
            DrinkMetrics.exportDayMetrics();
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(1).toBool(), true);
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            before = earlier.readAll();
            QVERIFY(before.contains("Drink Summary Report for"));
            // Room for a few bytes more than the earlier report: the file
            // written beside it cannot take the second report.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = unlimited;
            small.rlim_cur = rlim_t(before.size() + 16);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            connect(&DrinkMetrics, &DrinkMetrics_c::reportFinished, this, [&](const QString &, bool written) { results << written; });
            DrinkMetrics.exportDayMetrics();
        }
        QTRY_COMPARE(results.size(), 1);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        disconnect(&DrinkMetrics, &DrinkMetrics_c::reportFinished, this, nullptr);
        QCOMPARE(results, QList<bool>{false});
        QCOMPARE(reportFiles(name), QStringList{name});
        if (fault == "folder") {
            QVERIFY(QFileInfo(path).isDir());
            QVERIFY(QDir(path).removeRecursively());
        } else {
            QFile after(path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), before);
        }
    }

    // A store made before the running totals, and one whose totals were
    // changed behind its back: the writer's thread makes them from the
    // history, and the lists show the history's counts.
    void totalsMadeFromTheHistory_data()
    {
        QTest::addColumn<bool>("preTotals");
        QTest::addRow("made before the totals") << true;
        QTest::addRow("totals changed behind its back") << false;
    }
    void totalsMadeFromTheHistory()
    {
        QFETCH(bool, preTotals);
        DrinkMetrics.closeDatabase();
        QDir(fx.databaseFolder()).removeRecursively();
        QDir().mkpath(fx.databaseFolder());
        // Espresso size 1 in two rows, the blend size 2, and a row without
        // a recipe or size (counted by the machine alone).
        const QString rows =
            "INSERT INTO DrinkLog (Date, RecipeName, RecipeID, ProductName, ProductID, SizeIndex, Hour, Count, "
            "CountLife, Usage, UsageLife, AltProductName, AltProductID, AltUsage, AltUsageLife) VALUES "
            "('2024-03-01', 'Espresso', 'Espresso', 'Medium Roast', 'Medium', 1, 9, 4, 6, 40, 60, '', '', 0, 0), "
            "('2024-03-01', 'Half and Half', 'Blend', 'Medium Roast', 'Medium', 2, 9, 1, 2, 9, 18, 'Dark Roast', "
            "'Dark', 9, 18), "
            "('2024-03-02', 'Espresso', 'Espresso', 'Medium Roast', 'Medium', 1, 9, 0, 3, 0, 30, '', '', 0, 0), "
            "('2024-03-02', NULL, NULL, NULL, NULL, NULL, 9, 1, 1, 0, 0, NULL, NULL, 0, 0);";
        if (preTotals) {
            fx.sqlite("create table DrinkLog (id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Day TEXT, "
                      "CategoryName TEXT, RecipeName TEXT, RecipeID TEXT, ProductType TEXT, ProductName TEXT, "
                      "ProductID TEXT, SizeIndex INT, Hour INT, Count INT, CountLife INT, Usage REAL, UsageLife REAL, "
                      "AltProductName TEXT, AltProductID TEXT,  AltUsage REAL, AltUsageLife REAL, LeftGrindTime REAL, "
                      "CenterGrindTime REAL, RightGrindTime REAL, LeftGrindCycles INT, CenterGrindCycles INT, "
                      "RightGrindCycles INT, Volume REAL); "
                      + rows);
        } else {
            DrinkMetrics.init();
            fx.sqlite(rows + "UPDATE DrinkTotals SET CountLife = 99; DELETE FROM DrinkProductTotals;");
        }
        DrinkMetrics.init();
        DrinkMetrics.initRecipeAndProductMetric();
        if (preTotals) // before its totals are made, the lists come from the history
            QCOMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 12u);
        QTRY_COMPARE(fx.recipeTotals(), QString("|-1|1|1|1 Blend|2|1|1|2 Espresso|1|2|4|9"));
        QCOMPARE(fx.productTotals(), QString("Dark|1|1|9.0|18.0 Medium|0|3|49.0|108.0"));
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 12u);
        QTRY_COMPARE(DrinkMetrics.productLifeTimeTotal(), 126.0f);
        QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 11u);
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 5u);
        QCOMPARE(DrinkMetrics.productCurrentTotal(), 58.0f);
        // Later drinks count on top of them.
        at("10:00");
        fx.drink(DrinkMetrics, "Espresso", 1);
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 13u);
        QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 12u);
    }

    // The whole file's check on the writer's thread, as the program runs
    // it: until it has run the lists show nothing; a file damaged past its
    // first rows is kept as ".corrupt" byte for byte, and a drink logged
    // while the writer was held is counted in the fresh file.
    // A fresh store with 300 rows whose file is then damaged past its first
    // rows (closed, so it is opened anew); the damaged bytes.
    QByteArray damagedStoreFile()
    {
        freshDatabase();
        const QString db = fx.databaseFile();
        QByteArray damaged;
        [&] {
            QCOMPARE(fx.sqlite("BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                               "INSERT INTO DrinkLog (Date, RecipeName, RecipeID, SizeIndex, Hour, Count, CountLife) "
                               "SELECT '2024-03-01', replace(hex(zeroblob(75)), '0', 'x'), 'Espresso', 1, i % 24, 1, 1 "
                               "FROM n; COMMIT; PRAGMA wal_checkpoint(TRUNCATE);"),
                     QString("0|0|0"));
            QFile file(db);
            QVERIFY(file.open(QIODevice::ReadOnly));
            damaged = file.readAll();
            file.close();
            QVERIFY(damaged.size() > 8 * 4096);
            damaged.replace(damaged.size() - 4096, 2048, QByteArray(2048, '\xa5'));
            DrinkMetrics.closeDatabase(); // (removes the file)
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }();
        return damaged;
    }

    void writerChecksTheFileFirst()
    {
        const QByteArray damaged = damagedStoreFile();
        if (QTest::currentTestFailed())
            return;
        const QString db = fx.databaseFile();

        DrinkMetrics.checkFileOnWriter();
        {
            WriterGate gate;
            DrinkMetrics.init();
            DrinkMetrics.initRecipeAndProductMetric();
            QCOMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 0u);
            at("09:00");
            fx.drink(DrinkMetrics, "Blend", 2);
            QVERIFY(!QFile::exists(db + ".corrupt"));
        }
        QTRY_VERIFY(QFile::exists(db + ".corrupt"));
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 1u);
        DrinkMetrics.checkFileOnWriter(false);
        QFile kept(db + ".corrupt");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QCOMPARE(fx.sqlite("SELECT RecipeID, SizeIndex, CountLife FROM DrinkLog"), QString("Blend|2|1"));
    }

    // Start-up holds the writer's check of the file until its first frame:
    // the store opened meanwhile is not checked; the release runs the
    // check, and so does a drink that comes before it (the check first, the
    // drink then counted in the fresh file).
    void heldCheckRunsAtReleaseOrFirstDrink_data()
    {
        QTest::addColumn<bool>("drinkFirst");
        QTest::newRow("released") << false;
        QTest::newRow("a drink first") << true;
    }

    void heldCheckRunsAtReleaseOrFirstDrink()
    {
        QFETCH(bool, drinkFirst);
        damagedStoreFile();
        if (QTest::currentTestFailed())
            return;
        const QString db = fx.databaseFile();

        DrinkMetrics.checkFileOnWriter();
        DrinkMetrics.holdFileCheck();
        DrinkMetrics.init();
        { WriterGate passed; } // the writer's queue up to here has run
        QCoreApplication::processEvents(); // (a damaged file is set aside here)
        QVERIFY(!QFile::exists(db + ".corrupt"));
        DrinkMetrics.initRecipeAndProductMetric();
        QCOMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 0u);

        if (drinkFirst) {
            at("09:00");
            fx.drink(DrinkMetrics, "Blend", 2);
        } else {
            DrinkMetrics.releaseFileCheck();
        }
        QTRY_VERIFY(QFile::exists(db + ".corrupt"));
        QTRY_COMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), drinkFirst ? 1u : 0u);
        DrinkMetrics.releaseFileCheck();
        DrinkMetrics.checkFileOnWriter(false);
        QCOMPARE(fx.sqlite("SELECT count(*) FROM DrinkLog"), QString(drinkFirst ? "1" : "0"));
    }

    // 20 runs of a process logging a drink every millisecond, each killed
    // (SIGKILL, only that child) while its writer is at work: every time the
    // database passes SQLite's integrity check, every row holds whole drinks,
    // nothing the process had read back as written is missing, and the
    // settings file is readable with its last-drink keys.
    void killedWhileWriting()
    {
        const QString root = TestRoot::root() + "/killed";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        const QString program = QCoreApplication::applicationDirPath() + "/drinkmetrics_writer_child";
        QVERIFY(QFile::exists(program));
        const QString database = root + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
        qint64 confirmed = 0;
        for (int trial = 0; trial < 20; ++trial) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(program, {QString::number(confirmed + 60 * trial)});
            QVERIFY(child.waitForStarted(10000));
            qint64 written = -1;
            qint64 logged = 0;
            QElapsedTimer t;
            t.start();
            // Kill a random moment after the second refresh.
            int refreshes = 0;
            while (refreshes < 2 && t.elapsed() < 30000) {
                if (!child.canReadLine() && !child.waitForReadyRead(10000))
                    break;
                while (child.canReadLine()) {
                    const QByteArray line = child.readLine().trimmed();
                    if (line.startsWith("written ")) {
                        written = line.mid(8).toLongLong();
                        ++refreshes;
                    } else if (line.startsWith("logged ")) {
                        logged = line.mid(7).toLongLong();
                    }
                }
            }
            QVERIFY2(refreshes >= 2, qPrintable(QString("trial %1: %2 refreshes, %3 logged after %4 ms")
                                                    .arg(trial)
                                                    .arg(refreshes)
                                                    .arg(logged)
                                                    .arg(t.elapsed())));
            QThread::usleep(QRandomGenerator::global()->bounded(1000, 30000));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                if (line.startsWith("written "))
                    written = line.mid(8).toLongLong();
                else if (line.startsWith("logged "))
                    logged = line.mid(7).toLongLong();
            }

            QCOMPARE(fx.sqlite("PRAGMA integrity_check", database), QString("ok"));
            // Whole drinks only: each counted drink added 1 cup, 10 g, 100 ml and one left-grinder cycle.
            QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM DrinkLog WHERE Count != CountLife OR abs(Usage - 10 * Count) > 1e-6 "
                               "OR abs(UsageLife - 10 * CountLife) > 1e-6 OR abs(Volume - 100 * CountLife) > 1e-3 "
                               "OR LeftGrindCycles != CountLife OR abs(LeftGrindTime - 1.5 * CountLife) > 1e-6",
                               database),
                     QString("0"));
            QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM (SELECT 1 FROM DrinkLog GROUP BY Date, Hour, RecipeID, SizeIndex "
                               "HAVING COUNT(*) > 1)",
                               database),
                     QString("0"));
            const qint64 cups = fx.sqlite("SELECT SUM(CountLife) FROM DrinkLog", database).toLongLong();
            QVERIFY2(cups >= written && cups <= confirmed + logged,
                     qPrintable(QString("trial %1: %2 cups, %3 read back as written, %4 logged")
                                    .arg(trial)
                                    .arg(cups)
                                    .arg(written)
                                    .arg(confirmed + logged)));
            confirmed = cups;
            QSettings ini(root + "/opt/Quelm/nvm/data/DrinkMetricData.ini", QSettings::IniFormat);
            QCOMPARE(ini.status(), QSettings::NoError);
            QVERIFY(!ini.value("LastDrinkId").toString().isEmpty());
        }
    }
};

DU_TEST_MAIN(TestDrinkMetricsWriter)
#include "tst_drinkmetricswriter.moc"
