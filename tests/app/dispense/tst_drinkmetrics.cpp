// The drink statistics store on real database files: the schema and its
// migrations, logging drinks, clears and deletes, the link's hourly
// queries, the last-drink keys and closing the database. Expected rows are
// read back with the sqlite3 tool and the INI file with Python's parser.
#include "DrinkMetricsFixture.h"

#include "AppPaths.h"
#include "Installation.h"
#include "EventLog.h"
#include "ErrorLog.h"
#include "DamagedFile.h"
#include "ErrorLogLines.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "Model.h"
#include "Password.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <sqlite3.h>

namespace {

// An older table that has every column except Volume. Its single row must survive the migration,
// with no volume.
const char *const kOldStatementNoVolume =
    "create table DrinkLog (id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Day TEXT, CategoryName TEXT, "
    "RecipeName TEXT, RecipeID TEXT, ProductType TEXT, ProductName TEXT, ProductID TEXT, SizeIndex INT, Hour INT, "
    "Count INT, CountLife INT, Usage REAL, UsageLife REAL, AltProductName TEXT, AltProductID TEXT, AltUsage REAL, "
    "AltUsageLife REAL, LeftGrindTime REAL, CenterGrindTime REAL, RightGrindTime REAL, LeftGrindCycles INT, "
    "CenterGrindCycles INT, RightGrindCycles INT); "
    "insert into DrinkLog (Date, RecipeName, RecipeID, ProductID, SizeIndex, Hour, Count, CountLife) "
    "values ('2024-03-01', 'Old', 'Old', 'Medium', 1, 9, 4, 4);";
// A much shorter table without ProductID. Its row is expected only in the file set aside, not in
// the new table.
const char *const kOldStatementNoProductId =
    "create table DrinkLog (id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, RecipeID TEXT, SizeIndex INT, Hour INT, "
    "Count INT, CountLife INT); insert into DrinkLog (Date, RecipeID, SizeIndex, Hour, Count, CountLife) "
    "values ('2024-03-01', 'Old', 1, 9, 4, 4);";

// Every top-level key of a QSettings INI file, read by Python's parser.
QMap<QString, QString> iniValues(const QString &file)
{
    // Reading the file with another parser shows what is really on disk, not what QSettings has
    // cached. Interpolation is off so that a '%' in a value is left alone, and optionxform keeps
    // the case of the keys, which configparser would otherwise turn to lower case.
    QProcess p;
    p.start("python3", {"-c",
                        "import configparser,sys\n"
                        "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\nc.read(sys.argv[1])\n"
                        "for k,v in c.items('General'): print(k + '=' + v)",
                        file});
    p.waitForFinished(30000);
    QMap<QString, QString> values;
    // Only the first '=' separates key and value, so a value containing '=' stays whole. If
    // python3 gives no output the map is empty, and the callers' checks fail.
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        values.insert(line.section('=', 0, 0), line.section('=', 1));
    return values;
}

} // namespace

// Each test opens its own store, while the fixture with its library is shared. What the fixture
// records, and its clock, are set back in init().
class TestDrinkMetrics : public QObject
{
    Q_OBJECT
    DrinkMetricsFixture fx;

    // Declared outside the slots section, so QtTest doesn't run it as a test. "abc" and "abcd" are
    // there for deletes(), where one id is the beginning of the other.
    void library()
    {
        fx.addProduct("Medium", "Medium Roast");
        fx.addProduct("Dark", "Dark Roast");
        fx.addProduct("HotWater", "Hot Water", true);
        fx.addRecipe("Espresso", "Espresso", "Medium");
        fx.addRecipe("Blend", "Half and Half", "Medium", "Dark");
        fx.addRecipe("abc", "ABC", "Medium");
        fx.addRecipe("abcd", "ABCD", "Dark");
        fx.addRecipe("Water", "Hot Water", "HotWater", QString(), "Hot Water");
    }

private slots:
    void initTestCase()
    {
        fx.startEvents();
        library();
    }

    void init()
    {
        // A fixed Tuesday at 10:15. The expected dates, hours, "Tuesday" and the last-drink text
        // all rest on it, and some tests move the clock.
        fx.now = QDateTime(QDate(2024, 3, 5), QTime(10, 15));
        // The tests compare the whole length of these records, so entries left by an earlier test
        // would make them fail.
        fx.sent.clear();
        fx.linkEvents.clear();
        fx.careCounts = 0;
        fx.remote = false;
    }

    void schemaIsTheTableStatement()
    {
        auto store = fx.freshStore();
        QVERIFY(QFile::exists(fx.databaseFile()));
        const QString expected =
            "id|INTEGER\nDate|DATE\nDay|TEXT\nCategoryName|TEXT\nRecipeName|TEXT\nRecipeID|TEXT\nProductType|TEXT\n"
            "ProductName|TEXT\nProductID|TEXT\nSizeIndex|INT\nHour|INT\nCount|INT\nCountLife|INT\nUsage|REAL\n"
            "UsageLife|REAL\nAltProductName|TEXT\nAltProductID|TEXT\nAltUsage|REAL\nAltUsageLife|REAL\n"
            "LeftGrindTime|REAL\nCenterGrindTime|REAL\nRightGrindTime|REAL\nLeftGrindCycles|INT\n"
            "CenterGrindCycles|INT\nRightGrindCycles|INT\nVolume|REAL";
        QCOMPARE(fx.sqlite("SELECT name || '|' || type FROM pragma_table_info('DrinkLog')"), expected);
        // WAL mode is kept in the database file, which is why a separate sqlite3 process sees it
        // too.
        QCOMPARE(fx.sqlite("PRAGMA journal_mode"), QString("wal"));
        // The INI file holds every key with its default.
        const auto ini = iniValues(fx.databaseFolder() + "DrinkMetricData.ini");
        QCOMPARE(ini.value("StartDate"), QString("2019-01-01"));
        QCOMPARE(ini.value("EndDate"), QString("2021-07-01"));
        QCOMPARE(ini.value("RangeEnable"), QString("false"));
        // value() gives an empty string for a missing key as well, so contains() is needed to show
        // that the key was written.
        QVERIFY(ini.contains("LastDrinkId") && ini.value("LastDrinkId").isEmpty());
        QVERIFY(ini.contains("LastDrinkDateTime") && ini.value("LastDrinkDateTime").isEmpty());
        QCOMPARE(store->lastDrinkIdGet(), QString());
        QCOMPARE(store->lastDrinkNameGet(), QString());
        QVERIFY(!store->lastDrinkDateTimeGet().isValid());
    }

    void migrations_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("volumeColumn");   // after init: "Volume" present or not
        QTest::addColumn<QString>("oldRowVolume");   // the fixture row's Volume in the working file
        QTest::addColumn<bool>("keptAside");
        // An empty oldRowVolume means that the row isn't looked up: it is gone from the working
        // file or, in the locked case, the table has no Volume column to ask for.
        QTest::addRow("lacks Volume: added, old rows NULL") << kOldStatementNoVolume << false << "1" << "NULL" << false;
        QTest::addRow("lacks ProductID: reset, old file aside") << kOldStatementNoProductId << false << "1" << "" << true;
        // With the lock held the table can't be altered, so the column count stays "0" and the
        // file has to match its earlier bytes.
        QTest::addRow("locked file: untouched") << kOldStatementNoVolume << true << "0" << "" << false;
        // Not a database at all: kept as ".corrupt", a fresh one in its place.
        QTest::addRow("not a database: kept aside") << "garbage" << false << "1" << "" << false;
    }
    void migrations()
    {
        QFETCH(QString, setup);
        QFETCH(bool, lock);
        QFETCH(QString, volumeColumn);
        QFETCH(QString, oldRowVolume);
        QFETCH(bool, keptAside);
        // Removing the whole folder also takes away any ".old" or ".corrupt" copy from the
        // previous data row, which would upset the checks on the files below.
        QDir(fx.databaseFolder()).removeRecursively();
        QDir().mkpath(fx.databaseFolder());
        const QString file = fx.databaseFile();
        QByteArray before;
        // "garbage" is a marker, not SQL. 4096 times 'x' lacks the header with which every SQLite
        // file starts.
        if (setup == "garbage") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
            f.close();
        } else {
            // Here the text is run as SQL by the sqlite3 tool, which creates the file without any
            // help from the store.
            fx.sqlite(setup);
        }
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The bytes are taken before the store opens the file, to compare with what it leaves
            // behind.
            before = f.readAll();
        }
        sqlite3 *holder = nullptr;
        if (lock) {
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &holder), SQLITE_OK);
            // A second connection takes the lock and keeps it while the store opens the file.
            QCOMPARE(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        }
        // Opening only: the first refresh would wait for the lock too.
        auto store = fx.freshStore(false, false);
        // The rollback alone wouldn't free the file: in exclusive locking mode SQLite keeps its
        // lock until the connection closes. Both steps come before the queries below, which need
        // to read the file.
        if (holder) {
            sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
        // The store is destroyed before its files are examined.
        store.reset();

        QCOMPARE(QFile::exists(file + ".old"), keptAside);
        if (keptAside)
            QCOMPARE(fx.sqlite("SELECT RecipeID, Count FROM DrinkLog", file + ".old"), QString("Old|4"));
        // Damaged contents must turn up unchanged under ".corrupt"; a locked database must be
        // unchanged in its own place.
        if (setup == "garbage" || lock) {
            QFile f(setup == "garbage" ? file + ".corrupt" : file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
        if (!volumeColumn.isEmpty())
            QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM pragma_table_info('DrinkLog') WHERE name = 'Volume'"), volumeColumn);
        // The sqlite3 tool prints nothing for NULL, so IFNULL turns it into a word that can be
        // told from an empty result.
        if (!oldRowVolume.isEmpty())
            QCOMPARE(fx.sqlite("SELECT IFNULL(Volume, 'NULL') FROM DrinkLog WHERE RecipeID = 'Old'"), oldRowVolume);
        if (keptAside)
            QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM DrinkLog"), QString("0"));
    }

    // A database cut in half (pages of rows), or an empty file whose rows
    // are only in the write-ahead log beside it: kept as ".corrupt" byte for
    // byte (the log as ".corrupt-wal"), one error-log line and the event,
    // and the next drink is counted in a fresh database.
    void damagedDatabaseKept_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("line");
        // Each text is the part of the error line that comes right after the file name, which
        // tells the two kinds of damage apart.
        QTest::addRow("cut in half") << false << " is damaged (";
        QTest::addRow("empty, rows only in the write-ahead log") << true << " is empty; kept as ";
    }
    void damagedDatabaseKept()
    {
        QFETCH(bool, empty);
        QFETCH(QString, line);
        const QString file = fx.databaseFile();
        {
            auto store = fx.freshStore();
            // Each drink falls in another hour and so gets its own row: h = 299 is 12 days on, 13
            // January at 11:00. 300 rows make the table span several pages, so that half the file
            // really loses data.
            for (int h = 0; h < 300; ++h) {
                fx.now = QDateTime(QDate(2024, 1, 1).addDays(h / 24), QTime(h % 24, 0));
                fx.drink(*store, "Espresso", 1);
            }
            // The rows have to be written before the file is damaged below.
            store->waitForWrites();
        }
        // Moves everything from the write-ahead log into the main file and empties the log.
        // Otherwise rows could remain in the log and the cut would not reach them.
        fx.sqlite("PRAGMA wal_checkpoint(TRUNCATE);");
        QByteArray damaged;
        // Not a real log, just recognisable bytes to find again in the copy.
        const QByteArray wal("drinks only in the log\n");
        if (empty) {
            // In this case `damaged` stays empty, which is just what the kept main file should
            // contain.
            QVERIFY(DamagedFile::emptiedBesideLog(file, wal));
        } else {
            damaged = DamagedFile::cutInHalf(file);
            QVERIFY(!damaged.isEmpty());
        }
        const QString text = "Drink statistics database " + file + line;
        const auto errorLines = [&text] { return ErrorLogLines::count(ErrorLog_c::folderPath(), text); };
        // The log may already hold such lines, so the test looks for exactly one more instead of a
        // fixed number.
        const int before = errorLines();
        // The previous data row leaves the event active; without this the check below could pass
        // although this opening raised nothing.
        EventManager.deActivate("StatisticsDatabaseDamaged");

        // false keeps the damaged files where they are; the default would start from an empty
        // folder.
        auto store = fx.freshStore(false);

        QVERIFY(DamagedFile::keptAs(file, damaged, empty ? wal : QByteArray()));
        QCOMPARE(errorLines(), before + 1);
        QVERIFY(EventManager.isActive("StatisticsDatabaseDamaged"));
        // The loop left the clock in January, so it is set to the day the expected row names.
        fx.now = QDateTime(QDate(2024, 3, 5), QTime(10, 15));
        fx.drink(*store, "Espresso", 1);
        store->waitForWrites();
        // A single row with a count of 1: none of the 300 earlier drinks is carried over into the
        // new database.
        QCOMPARE(fx.sqlite("SELECT Date, RecipeID, SizeIndex, Count FROM DrinkLog"), QString("2024-03-05|Espresso|1|1"));
        QCOMPARE(fx.sqlite("PRAGMA quick_check"), QString("ok"));
    }

    void addDispenseRows_data()
    {
        QTest::addColumn<QStringList>("drinks"); // "yyyy-MM-dd hh:mm recipe size"
        QTest::addColumn<QString>("rows");       // Date|Hour|RecipeID|SizeIndex|Count|CountLife by id
        // Date, hour, recipe and size together decide the row. 10:00 and 10:59 share hour 10, so
        // the second drink raises both counts to 2; the other cases change one part of the key and
        // get a new row.
        QTest::addRow("same hour adds") << QStringList{"2024-03-05 10:00 Espresso 1", "2024-03-05 10:59 Espresso 1"}
                                        << "2024-03-05|10|Espresso|1|2|2";
        QTest::addRow("10:59 and 11:00") << QStringList{"2024-03-05 10:59 Espresso 1", "2024-03-05 11:00 Espresso 1"}
                                         << "2024-03-05|10|Espresso|1|1|1\n2024-03-05|11|Espresso|1|1|1";
        QTest::addRow("two days") << QStringList{"2024-03-05 10:00 Espresso 1", "2024-03-06 10:00 Espresso 1"}
                                  << "2024-03-05|10|Espresso|1|1|1\n2024-03-06|10|Espresso|1|1|1";
        QTest::addRow("other size, other recipe")
            << QStringList{"2024-03-05 10:00 Espresso 1", "2024-03-05 10:01 Espresso 2", "2024-03-05 10:02 abc 1"}
            << "2024-03-05|10|Espresso|1|1|1\n2024-03-05|10|Espresso|2|1|1\n2024-03-05|10|abc|1|1|1";
    }
    void addDispenseRows()
    {
        QFETCH(QStringList, drinks);
        QFETCH(QString, rows);
        auto store = fx.freshStore();
        for (const QString &d : drinks) {
            // The fields are date, time, recipe id and size index. The first two set the fixture's
            // clock, from which the store's Date and Hour follow.
            const QStringList f = d.split(' ');
            fx.now = QDateTime::fromString(f[0] + " " + f[1], "yyyy-MM-dd hh:mm");
            fx.drink(*store, f[2], f[3].toUInt());
        }
        QCOMPARE(fx.sqlite("SELECT Date, Hour, RecipeID, SizeIndex, Count, CountLife FROM DrinkLog ORDER BY id"), rows);
        // Care counts and link events go by drinks, not rows: two drinks in one hour give one row
        // but two of each.
        QCOMPARE(fx.careCounts, drinks.size());
        QCOMPARE(fx.linkEvents.size(), drinks.size());
    }

    void addDispenseValues()
    {
        auto store = fx.freshStore();
        // Two products: the same grams to each.
        fx.drink(*store, "Blend", 2, 300.9f, 9.0f, 1499.5f, 0.4f, 0.0005f);
        fx.drink(*store, "Espresso", 0, 50.0f, 7.0f, 0.0f, 0.0f, 0.0f);
        // Espresso has no second product, so its two Alt texts are empty and its AltUsage is 0.0,
        // not NULL.
        QCOMPARE(fx.sqlite("SELECT Day, CategoryName, RecipeName, ProductType, ProductName, ProductID, AltProductName, "
                           "AltProductID, Usage, UsageLife, AltUsage, AltUsageLife FROM DrinkLog ORDER BY id"),
                 QString("Tuesday|Coffee|Half and Half|Regular|Medium Roast|Medium|Dark Roast|Dark|9.0|9.0|9.0|9.0\n"
                         "Tuesday|Coffee|Espresso|Regular|Medium Roast|Medium|||7.0|7.0|0.0|0.0"));
        // Grind times 1499.5, 0.4, 0.0005 ms -> 1.5 s cycle 1, 0 s cycle 1, 0 s cycle 0; 0 -> 0 s cycle 0.
        QCOMPARE(fx.sqlite("SELECT LeftGrindTime, CenterGrindTime, RightGrindTime, LeftGrindCycles, "
                           "CenterGrindCycles, RightGrindCycles FROM DrinkLog ORDER BY id"),
                 QString("1.5|0.0|0.0|1|1|0\n0.0|0.0|0.0|0|0|0"));
        // 300.9 is stored as the float it is; the link gets the whole millilitres.
        QCOMPARE(fx.sqlite("SELECT Volume FROM DrinkLog WHERE RecipeID = 'Blend'").toDouble(), double(300.9f));
        QCOMPARE(fx.sent.size(), 2);
        QCOMPARE(fx.sent[0].name, QString("Half and Half"));
        // The fraction is cut off, not rounded: 300.9 becomes 300.
        QCOMPARE(fx.sent[0].volume, quint16(300));
        QCOMPARE(fx.sent[0].size, quint8(2));
        QCOMPARE(fx.sent[0].start, fx.now);
        // Both drinks so far were made with `remote` off and sent event 193; with it on, the next
        // one sends 194.
        QCOMPARE(fx.linkEvents, (QList<quint16>{193, 193}));
        fx.remote = true;
        fx.drink(*store, "Espresso", 0);
        QCOMPARE(fx.linkEvents.last(), quint16(194));

        // Last drink keys and getters.
        const auto ini = iniValues(fx.databaseFolder() + "DrinkMetricData.ini");
        // The third drink has replaced the earlier ones as the last drink. Its time has Qt's
        // default text format, not ISO.
        QCOMPARE(ini.value("LastDrinkId"), QString("Espresso"));
        QCOMPARE(ini.value("LastDrinkDateTime"), QString("Tue Mar 5 10:15:00 2024"));
        QCOMPARE(store->lastDrinkIdGet(), QString("Espresso"));
        QCOMPARE(store->lastDrinkNameGet(), QString("Espresso"));
        QCOMPARE(store->lastDrinkDateTimeGet(), fx.now);
        QCOMPARE(store->getProductWeightLifetime("Dark Roast"), 9.0f);      // only as second product
        // Blend gave 9 g and the first Espresso 7 g. The last 10 g come from the Espresso made
        // with `remote` on, for which no grams were passed, so the fixture's default counts.
        QCOMPARE(store->getProductWeightLifetime("Medium Roast"), 9.0f + 7.0f + 10.0f);
    }

    void noDatabaseOnlyTheLink()
    {
        auto store = fx.freshStore();
        // Closing also removes the file, and the next drink must not bring it back.
        store->closeDatabase();
        QVERIFY(!QFile::exists(fx.databaseFile()));
        fx.drink(*store, "Espresso", 1, 120.0f);
        QVERIFY(!QFile::exists(fx.databaseFile()));
        // Without a database a drink adds no care count and leaves no last-drink id, but the link
        // still gets its message and event.
        QCOMPARE(fx.careCounts, 0);
        QCOMPARE(fx.sent.size(), 1);
        QCOMPARE(fx.linkEvents.size(), 1);
        QCOMPARE(store->lastDrinkIdGet(), QString());
    }

    void clearsKeepLifetime()
    {
        auto store = fx.freshStore();
        fx.drink(*store, "Espresso", 1, 100, 10);
        fx.drink(*store, "Blend", 1, 100, 9);
        fx.drink(*store, "abc", 1, 100, 8);
        // The spy starts after the first three drinks, so what it holds comes from the clears and
        // the one drink between them.
        QSignalSpy events(&EventManager, &EventManager_c::sigQLMachineEvent);

        store->clearCurrentCupCountData(QVariant("Espresso"));
        QCOMPARE(fx.sqlite("SELECT RecipeID, Count, CountLife FROM DrinkLog ORDER BY id"),
                 QString("Espresso|0|1\nBlend|1|1\nabc|1|1"));
        store->clearAllCurrentCupCountData();
        QCOMPARE(fx.sqlite("SELECT SUM(Count), SUM(CountLife) FROM DrinkLog"), QString("0|3"));
        // The machine total is taken from CountLife, so clearing the current counts leaves it at
        // 3.
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), 3u);

        // Medium is first product of Espresso, Blend and abc; Dark second of Blend.
        store->clearCurrentProductData(QVariant("Dark"));
        QCOMPARE(fx.sqlite("SELECT RecipeID, Usage, AltUsage, UsageLife, AltUsageLife FROM DrinkLog ORDER BY id"),
                 QString("Espresso|10.0|0.0|10.0|0.0\nBlend|9.0|0.0|9.0|9.0\nabc|8.0|0.0|8.0|0.0"));
        // Usage drops to 0 in all three rows, while the lifetime column keeps 10 + 9 + 8 = 27.
        store->clearCurrentProductData(QVariant("Medium"));
        QCOMPARE(fx.sqlite("SELECT SUM(Usage), SUM(UsageLife) FROM DrinkLog"), QString("0.0|27.0"));
        // One more Blend gives the last clear something to reset in both columns. Lifetime becomes
        // 27 + 9 = 36 for the first product and 9 + 9 = 18 for the second.
        fx.drink(*store, "Blend", 1, 100, 9);
        store->clearAllCurrentProductData();
        QCOMPARE(fx.sqlite("SELECT SUM(Usage), SUM(AltUsage), SUM(UsageLife), SUM(AltUsageLife) FROM DrinkLog"),
                 QString("0.0|0.0|36.0|18.0"));

        // Machine events, by the link ids of the event table: 211, 214, then the two product clears.
        QList<quint16> ids;
        for (const auto &e : events)
            ids << e.at(0).value<quint16>();
        // Five clears give five events, and the Blend drink in between adds none to this signal.
        QCOMPARE(ids.size(), 5);
        QCOMPARE(ids.mid(0, 2), (QList<quint16>{211, 214}));
        // Clearing one product sends the same id whichever product it is; clearing all products
        // has an id of its own.
        QCOMPARE(ids.at(2), ids.at(3));
        QVERIFY(ids.at(4) != ids.at(2));
    }

    void deletes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("remaining");
        QTest::addRow("exact id, not its prefix sibling") << "abc" << "Espresso,abcd";
        QTest::addRow("the longer id") << "abcd" << "Espresso,abc";
        // Refused means that nothing is deleted, not that everything matches.
        QTest::addRow("empty id refused") << "" << "Espresso,abc,abcd";
        QTest::addRow("injection text is a value") << "x' OR 1=1 --" << "Espresso,abc,abcd";
        // As a LIKE pattern this would match both abc and abcd; compared as a plain id it matches
        // neither.
        QTest::addRow("a pattern is a value") << "ab%" << "Espresso,abc,abcd";
    }
    void deletes()
    {
        QFETCH(QString, id);
        QFETCH(QString, remaining);
        auto store = fx.freshStore();
        for (const char *r : {"Espresso", "abc", "abcd"})
            fx.drink(*store, r, 1);
        store->deleteRecipeStatistics(id);
        // The inner query sorts by id so that the joined names come in the order in which the
        // drinks were made.
        QCOMPARE(fx.sqlite("SELECT group_concat(RecipeID) FROM (SELECT RecipeID FROM DrinkLog ORDER BY id)"), remaining);
        // Each recipe was made once, so the number of names left is also the number of cups.
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), quint32(remaining.split(',').size()));
        store->deleteAllStatistics();
        QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM DrinkLog"), QString("0"));
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), 0u);
    }

    void hourlyQueries_data()
    {
        // The query is a word and two numbers. For "total" the second number is a day offset, for
        // "recipesize" it is the size, and otherwise it isn't used.
        QTest::addColumn<QString>("query"); // total | size S | recipe R | recipesize R S
        QTest::addColumn<QString>("expected");
        // Fixture day 2024-03-05 (see hourlyQueries); link list: Espresso, Blend.
        const QString zeros23 = QString("0,").repeated(23);
        // Hour 8 adds Espresso's 5 and Blend's 2. The 300 cups at hour 10 come back as 44, because
        // the report's values are quint8 and 300 - 256 = 44.
        QTest::addRow("total") << "total 0 0" << "0,0,0,0,0,0,0,0,7,0,44,0,0,0,0,0,0,0,0,0,0,0,0,3";
        // Only size index 1 counts: Espresso's 5 at hour 8 and Blend's 3 at hour 23. Blend's 2 at
        // hour 8 have size 2.
        QTest::addRow("size 1") << "size 1 0" << "0,0,0,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3";
        // A size out of range gives an empty list here, while the recipe-size query below answers
        // the same size with 24 zeros.
        QTest::addRow("size 5 empty") << "size 5 0" << "";
        QTest::addRow("recipe 0 (Espresso)") << "recipe 0 0" << "0,0,0,0,0,0,0,0,5,0,44,0,0,0,0,0,0,0,0,0,0,0,0,0";
        QTest::addRow("recipe 1 (Blend)") << "recipe 1 0" << "0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3";
        // The link list has two entries, so index 2 is the first one past its end and gives an
        // empty list.
        QTest::addRow("recipe index = list length") << "recipe 2 0" << "";
        QTest::addRow("recipe-size with size 5") << "recipesize 0 5" << zeros23 + "0";
        QTest::addRow("recipe-size 0/1") << "recipesize 0 1" << "0,0,0,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        // The offset of 1 asks for 6 March, where the only row is Blend's 9 at hour 23.
        QTest::addRow("other day") << "total 0 1" << zeros23 + "9";
    }
    void hourlyQueries()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        auto store = fx.freshStore();
        // Lifetime counts are reported; current counts (cleared) are not.
        fx.sqlite("insert into DrinkLog (Date, RecipeID, SizeIndex, Hour, Count, CountLife) values "
                  "('2024-03-05', 'Espresso', 1, 8, 0, 5), ('2024-03-05', 'Blend', 2, 8, 1, 2), "
                  "('2024-03-05', 'Espresso', 0, 10, 300, 300), ('2024-03-05', 'Blend', 1, 23, 3, 3), "
                  "('2024-03-04', 'Espresso', 1, 8, 9, 9), ('2024-03-06', 'Blend', 1, 23, 9, 9)");
        // Recipe numbers in the queries are positions in this list: 0 is Espresso and 1 is Blend.
        fx.linkRecipeIds = QStringList{"Espresso", "Blend"};
        const QStringList q = query.split(' ');
        const quint8 a = quint8(q[1].toUInt()), b = quint8(q[2].toUInt());
        // Only the total query moves the day; the other three calls below ask for 5 March
        // directly.
        const quint8 day = quint8(5 + (q[0] == "total" ? b : 0));
        QList<quint8> got;
        if (q[0] == "total")
            got = store->getDailyCupCountReportTotal(24, 3, day);
        else if (q[0] == "size")
            got = store->getDailyCupCountReportSize(a, 24, 3, 5);
        else if (q[0] == "recipe")
            got = store->getDailyCupCountReportRecipe(a, 24, 3, 5);
        else
            got = store->getDailyCupCountReportRecipeSize(a, b, 24, 3, 5);
        QStringList text;
        for (quint8 v : got)
            text << QString::number(v);
        // An empty report joins to "", so it can be told from a day without drinks, which gives 24
        // zeros.
        QCOMPARE(text.join(','), expected);
    }

    void closeBeforeFilesGo()
    {
        // The keypad's statistics delete asks the store to close while the
        // files are still there; the store removes its file and the
        // write-ahead log with it.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        // The codes come from the installation file in the source tree, placed under the test root
        // before Password.init() runs.
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[System]\nRootPassword=x\n" + shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Password.init();
        // Looks up each code by its settings key, so the test needs no codes of its own and keeps
        // working when they change in the file.
        auto code = [](Password_c::enum_Passwords p) {
            return ushort(Installation_c::value(Password_c::settingKey(p)).toInt());
        };
        auto store = fx.freshStore();
        fx.drink(*store, "Espresso", 1);
        // The log has to exist at this point; otherwise finding it gone at the end would show
        // nothing.
        QVERIFY(QFile::exists(fx.databaseFile() + "-wal"));
        bool thereAtClose = false;
        // The action notes whether the file is still there before it closes the store. It refers
        // to local variables, so it is taken out again at the end of the test: Password outlives
        // them.
        Password.setDatabaseCloseAction(Password_c::PASSWORD_COMMAND_DELETE_STATISTICS_DB, [&] {
            thereAtClose = QFile::exists(fx.databaseFile());
            store->closeDatabase();
        });
        // The delete takes three entries in this order: command mode, the first delete step, then
        // the code for the statistics database.
        Password.passwordEntered(code(Password_c::PASSWORD_COMMAND));
        Password.passwordEntered(code(Password_c::PASSWORD_COMMAND_DELETE_STEP1));
        Password.passwordEntered(code(Password_c::PASSWORD_COMMAND_DELETE_STATISTICS_DB));
        QVERIFY(thereAtClose);
        // The empty suffix is the database file itself; "-wal" and "-shm" are the files SQLite
        // keeps beside it in WAL mode.
        for (const char *suffix : {"", "-wal", "-shm"})
            QVERIFY(!QFile::exists(fx.databaseFile() + suffix));
        // A drink now reaches only the link; nothing recreates the file.
        fx.drink(*store, "Espresso", 1);
        QVERIFY(!QFile::exists(fx.databaseFile()));
        // One message from the drink before the close and one from the drink after it.
        QCOMPARE(fx.sent.size(), 2);
        Password.setDatabaseCloseAction(Password_c::PASSWORD_COMMAND_DELETE_STATISTICS_DB, nullptr);
    }

    void stringIdFieldIsValid()
    {
        // An empty id and exactly "N/A" don't count as ids. The comparison is case-sensitive, so
        // "n/a" does.
        QVERIFY(!DrinkMetrics_c::stringIdFieldIsValid(""));
        QVERIFY(!DrinkMetrics_c::stringIdFieldIsValid("N/A"));
        QVERIFY(DrinkMetrics_c::stringIdFieldIsValid("n/a"));
    }
};

DU_TEST_MAIN(TestDrinkMetrics)
#include "tst_drinkmetrics.moc"
