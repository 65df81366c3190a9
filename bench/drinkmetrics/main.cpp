// Drink statistics over a year of drinks (bench/common/YearOfDrinks.h:
// 105,120 rows, 3 recipes in 4 sizes every hour of a year) beside an event
// log of 10,000 events. A drink as the display program logs it: the store
// opened and refreshed at start-up, the thread table running (the
// statistics writer and the settings writer), the care engine's records
// open and every drink counted for the rinse and the clean, and the
// machine's settings files a drink changes (the grounds bin's fill, the
// grinder weights, the cycle count, the service log's filter count), timed
// on their own too.
//
// The reference is a bare C loop on a copy of the same file in the same
// run doing the store's work: of a drink (the last-drink keys written to a
// file atomically, the key count, the insert or update) and of a refresh of
// the lists (the same statements). Measured work and reference
// alternate in blocks. Printed:
// - the cup-count screen's opening (one refresh of the lists on the GUI
//   thread) on the year and on the empty store made before it, each beside
//   the bare loop reading the same figures;
// - a drink's GUI-thread time (the time its event loop was not waiting)
//   from addDispense until the lists show it: the first after start-up,
//   the later ones, and the worst of this pass;
// - the store's own cost of a drink (the CPU time of the statistics
//   writer's thread) beside the bare loop's CPU time, and the latency until
//   the lists show a drink;
// - a drink written by the caller (after the thread table has ended), the
//   four hourly cup-count queries of the link, and the drinks that raise an
//   event (the one that makes the grounds bin almost full and the one that
//   makes it full: their event rows, the machine events, the event
//   counters; the bin is emptied between rounds, untimed).
// - Cup Count's "clear all" and a recipe's statistics deleted, each until
//   the lists show it (GUI-thread time), on the year beside the same on the
//   empty store (the year's rows kept aside and put back between blocks).
#include "AppPaths.h"
#include "CareCleaning.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "EventLog.h"
#include "EventManager.h"
#include "PlatformRoot.h"
#include "Reminders.h"
#include "Settings.h"
#include "SettingsFileWriter.h"
#include "Threads.h"

#include <QAbstractEventDispatcher>
#include "BenchQuick.h"
#include "BenchRoot.h"
#include "YearOfDrinks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVector>

#include <sqlite3.h>

#include <functional>

#include "SqliteExec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

// The grounds bin's thresholds (the machine settings screen's store).
class ControlBoardTestAccess
{
public:
    static Settings_c *groundsBin() { return ControlBoard.m_groundsBinFullMonitoring; }
};

namespace {

constexpr int kRecipes = YearOfDrinks::kRecipes;
constexpr int kSizes = YearOfDrinks::kSizes;
const int kDays = benchSize(YearOfDrinks::kDays, 20);
const int kEvents = benchSize(10000, 500);
const int kBlocks = benchSize(10, 2);       // blocks of measured and reference work, alternating
const int kPerBlock = benchSize(10, 5);     // drinks (or list openings) a block
const int kDrinks = kBlocks * kPerBlock;    // later drinks timed with the thread table (and by the bare loop)
const int kCallerDrinks = benchSize(30, 5); // drinks timed written by the caller
const int kBinRounds = benchSize(20, 3);
const int kChangeBlocks = benchSize(5, 2); // blocks of a clear and a delete on the year, then on the empty store     // rounds of an almost-full drink and a full drink
constexpr float kGrams = 10.0f;              // grounds of a drink
constexpr float kBinFull = 2000.0f;          // grams (the shipped threshold)
constexpr float kBinWarningPercent = 80.0f;  // almost full above 1600 g
constexpr int kQueryDays = 20;   // days asked for by each hourly query

QString recipeName(int i) { return YearOfDrinks::recipeId(i); }
QString productName(int i) { return YearOfDrinks::productId(i % kRecipes); }

using BenchSqlite::exec;

qint64 cpuNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 ownCpuNs() { return cpuNs(CLOCK_THREAD_CPUTIME_ID); }

double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double worst(const QVector<double> &v) { return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end()); }

// What the store's refresh runs to fill the lists and counters: the running
// totals (recipes by id and size with the machine total, products by id,
// first and second).
const char *const kRefreshStatements[] = {
    "SELECT RecipeID, SizeIndex, Count, CountLife, FirstId FROM DrinkTotals WHERE Rows > 0",
    "SELECT ProductID, Second, Usage, UsageLife FROM DrinkProductTotals WHERE Rows > 0 ORDER BY Second, FirstId",
};

// The same figures aggregated from the whole history (what a refresh read
// before the running totals, and still reads until a store made before
// them has them).
const char *const kHistoryStatements[] = {
    "SELECT RecipeID FROM DrinkLog WHERE RecipeID IS NOT NULL AND RecipeID <> '' GROUP BY RecipeID ORDER BY MIN(id)",
    "SELECT RecipeID, SizeIndex, COUNT(*), SUM(Count), SUM(CountLife) FROM DrinkLog WHERE RecipeID IS NOT NULL "
    "GROUP BY RecipeID, SizeIndex",
    "SELECT COUNT(*), SUM(CountLife) FROM DrinkLog",
    "SELECT ProductID FROM DrinkLog WHERE ProductID IS NOT NULL AND ProductID <> '' GROUP BY ProductID ORDER BY MIN(id)",
    "SELECT AltProductID FROM DrinkLog WHERE AltProductID IS NOT NULL AND AltProductID <> '' GROUP BY AltProductID "
    "ORDER BY MIN(id)",
    "SELECT ProductID, SUM(Usage), SUM(UsageLife) FROM DrinkLog WHERE ProductID IS NOT NULL GROUP BY ProductID",
    "SELECT AltProductID, SUM(AltUsage), SUM(AltUsageLife) FROM DrinkLog WHERE AltProductID IS NOT NULL "
    "GROUP BY AltProductID",
};

// The reference: a bare C loop on a copy of the store's file doing a drink's
// work as the store does it: the last-drink keys written to a file of their
// own, then the store's statements of a drink (key count, insert or update)
// and of a refresh, its statements prepared once.
struct Bare {
    sqlite3 *db = nullptr;
    QByteArray date;
    int hour = 0;
    sqlite3_stmt *count = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *update = nullptr;
    QVector<sqlite3_stmt *> refresh;
    QVector<sqlite3_stmt *> history;

    QByteArray keysFile;   // the last-drink keys, written as the store's settings file is
    QByteArray lastDrinkTime;

    Bare(const QString &path, const QDateTime &when)
        : date(when.date().toString("yyyy-MM-dd").toLatin1())
        , hour(when.time().hour())
        , keysFile(QFile::encodeName(path + ".ini"))
        , lastDrinkTime(when.toString(Qt::TextDate).toLatin1())
    {
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        exec(db, "PRAGMA journal_mode=WAL");
        exec(db, "PRAGMA synchronous=NORMAL");
        count = prepare("SELECT COUNT(*) FROM DrinkLog WHERE Date = ? AND RecipeID = ? AND SizeIndex = ? AND Hour = ?");
        insert = prepare(
            "INSERT INTO DrinkLog (Date, Day, CategoryName, RecipeName, RecipeID, ProductType, ProductName, ProductID, "
            "SizeIndex, Hour, AltProductName, AltProductID, Count, CountLife, Usage, UsageLife, AltUsage, AltUsageLife, "
            "LeftGrindTime, CenterGrindTime, RightGrindTime, LeftGrindCycles, CenterGrindCycles, RightGrindCycles, "
            "Volume) VALUES (?, 'Friday', 'Coffee', ?, ?, '', ?, ?, ?, ?, '', '', 1, 1, 9.0, 9.0, 0, 0, 1.5, 0, 0, 1, "
            "0, 0, 300.0)");
        update = prepare(
            "UPDATE DrinkLog SET Count = COALESCE(Count, 0) + 1, CountLife = COALESCE(CountLife, 0) + 1, "
            "Usage = COALESCE(Usage, 0) + 9.0, UsageLife = COALESCE(UsageLife, 0) + 9.0, "
            "AltUsage = COALESCE(AltUsage, 0) + 0, AltUsageLife = COALESCE(AltUsageLife, 0) + 0, "
            "LeftGrindTime = COALESCE(LeftGrindTime, 0) + 1.5, CenterGrindTime = COALESCE(CenterGrindTime, 0) + 0, "
            "RightGrindTime = COALESCE(RightGrindTime, 0) + 0, LeftGrindCycles = COALESCE(LeftGrindCycles, 0) + 1, "
            "CenterGrindCycles = COALESCE(CenterGrindCycles, 0) + 0, "
            "RightGrindCycles = COALESCE(RightGrindCycles, 0) + 0, Volume = COALESCE(Volume, 0) + 300 "
            "WHERE Date = ? AND RecipeID = ? AND SizeIndex = ? AND Hour = ?");
        for (const char *sql : kRefreshStatements)
            refresh << prepare(sql);
        for (const char *sql : kHistoryStatements)
            history << prepare(sql);
    }
    ~Bare()
    {
        for (sqlite3_stmt *st : qAsConst(refresh) + history)
            sqlite3_finalize(st);
        sqlite3_finalize(count);
        sqlite3_finalize(insert);
        sqlite3_finalize(update);
        sqlite3_close(db);
    }
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(db));
        return st;
    }
    static void run(sqlite3_stmt *st)
    {
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_reset(st);
    }
    void readLists()
    {
        for (sqlite3_stmt *st : qAsConst(refresh))
            run(st);
    }
    void readHistory()
    {
        for (sqlite3_stmt *st : qAsConst(history))
            run(st);
    }
    // The settings file's five keys, written whole and atomically (a
    // temporary file flushed to the disk, then renamed over it).
    void writeKeys(const QByteArray &id) const
    {
        const QByteArray text = "[General]\nEndDate=2021-07-01\nLastDrinkDateTime=" + lastDrinkTime
                                + "\nLastDrinkId=" + id + "\nRangeEnable=false\nStartDate=2019-01-01\n";
        const QByteArray temporary = keysFile + ".new";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return;
        if (::write(fd, text.constData(), size_t(text.size())) != text.size())
            std::fprintf(stderr, "bare: keys not written\n");
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.constData(), keysFile.constData());
    }
    void drink(int i)
    {
        const QByteArray id = recipeName(i % kRecipes).toUtf8();
        writeKeys(id);
        const QByteArray product = productName(i).toUtf8();
        const int size = i % kSizes;
        sqlite3_bind_text(count, 1, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(count, 2, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(count, 3, size);
        sqlite3_bind_int(count, 4, hour);
        int n = 0;
        if (sqlite3_step(count) == SQLITE_ROW)
            n = sqlite3_column_int(count, 0);
        sqlite3_reset(count);
        if (n < 1) {
            sqlite3_bind_text(insert, 1, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, product.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, product.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 6, size);
            sqlite3_bind_int(insert, 7, hour);
            run(insert);
        } else {
            sqlite3_bind_text(update, 1, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(update, 2, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(update, 3, size);
            sqlite3_bind_int(update, 4, hour);
            run(update);
        }
        readLists();
    }
};

void copyDatabase(const QString &from, const QString &to)
{
    sqlite3 *src = nullptr, *dst = nullptr;
    sqlite3_open(QFile::encodeName(from).constData(), &src);
    sqlite3_open(QFile::encodeName(to).constData(), &dst);
    sqlite3_backup *bk = sqlite3_backup_init(dst, "main", src, "main");
    sqlite3_backup_step(bk, -1);
    sqlite3_backup_finish(bk);
    sqlite3_close(src);
    sqlite3_close(dst);
}

// Opening the cup-count screen refreshes the lists on the GUI thread:
// blocks of openings alternate with blocks of the bare loop reading the same
// figures (and with blocks aggregating them from the whole history). Each
// opening's time in `store`, each bare reading's in `reference` and
// `history`.
void timeListOpening(Bare &bare, QVector<double> &store, QVector<double> &reference, QVector<double> &history)
{
    QElapsedTimer t;
    for (int b = 0; b < kBlocks; ++b) {
        for (int i = 0; i < kPerBlock; ++i) {
            t.start();
            bare.readLists();
            reference << t.nsecsElapsed() / 1e6;
        }
        for (int i = 0; i < kPerBlock; ++i) {
            t.start();
            DrinkMetrics.updateRecipeMetrics();
            store << t.nsecsElapsed() / 1e6;
        }
        for (int i = 0; i < (b < 2 ? 1 : 0); ++i) { // two readings suffice: it is the slow one
            t.start();
            bare.readHistory();
            history << t.nsecsElapsed() / 1e6;
        }
    }
}

// The four hourly queries (24 statements each) for kQueryDays days.
double bareHourlyMs(const QString &path, const QDateTime &when)
{
    Bare b(path, when);
    const char *statements[] = {
        "SELECT SUM(CountLife) FROM DrinkLog WHERE Date = ? AND Hour = ?",
        "SELECT SUM(CountLife) FROM DrinkLog WHERE Date = ? AND Hour = ? AND SizeIndex = ?",
        "SELECT SUM(CountLife) FROM DrinkLog WHERE Date = ? AND Hour = ? AND RecipeID = ?",
        "SELECT SUM(CountLife) FROM DrinkLog WHERE Date = ? AND Hour = ? AND SizeIndex = ? AND RecipeID = ?",
    };
    QElapsedTimer t;
    t.start();
    long sum = 0;
    for (int d = 0; d < kQueryDays; ++d) {
        const QByteArray date = QDate(2023, 6, 1).addDays(d).toString("yyyy-MM-dd").toLatin1();
        const QByteArray id = recipeName(d % kRecipes).toUtf8();
        for (int k = 0; k < 4; ++k) {
            sqlite3_stmt *s = b.prepare(statements[k]);
            for (int h = 0; h < 24; ++h) {
                sqlite3_bind_text(s, 1, date.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(s, 2, h);
                int next = 3;
                if (k == 1 || k == 3)
                    sqlite3_bind_int(s, next++, 2);
                if (k >= 2)
                    sqlite3_bind_text(s, next, id.constData(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(s) == SQLITE_ROW)
                    sum += sqlite3_column_int(s, 0) & 0xFF;
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
        }
    }
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_close(b.db);
    if (sum < 0)
        std::printf("?");
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-drinkmetrics-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    // The store's debug lines would time the terminal, not the database.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const BenchRoot::Removal removal;
    const QString rootPath = removal.path;

    const QDateTime when(QDate(2024, 1, 5), QTime(9, 30));
    DateTime.setClock([when] { return when; });
    QDir().mkpath(AppPaths.databaseWorkingGet(false));
    QDir().mkpath(rootPath + "/bare");

    // The store makes its table and indexes; the year of drinks goes in,
    // and the bare loop gets a copy of the same file.
    auto &s = DrinkMetrics.services();
    s.recipeById = [](const QString &name, DrinkMetrics_c::struct_RecipeFacts &facts) {
        if (!name.startsWith("Recipe "))
            return false;
        facts.recipeId = name;
        facts.name = name;
        facts.productId = facts.productName = productName(name.mid(7).toInt());
        return true;
    };
    s.productById = [](const QString &name, DrinkMetrics_c::struct_ProductFacts &facts) {
        facts.productId = facts.name = name;
        return true;
    };
    s.linkRecipeIds = [] {
        QStringList ids;
        for (int i = 0; i < kRecipes; ++i)
            ids << recipeName(i);
        return ids;
    };
    DrinkMetrics.init();
    DrinkMetrics.closeDatabase();
    DrinkMetrics.init();
    const QString storeFile = DrinkMetrics.databasePath();
    // The empty store first: its lists opened beside the bare loop on a copy.
    QVector<double> emptyOpen, emptyBare, emptyHistory;
    {
        const QString emptyFile = rootPath + "/bare/empty.sqlite";
        copyDatabase(storeFile, emptyFile);
        Bare bare(emptyFile, when);
        timeListOpening(bare, emptyOpen, emptyBare, emptyHistory);
    }
    // The year goes in through a second handle while the store's connection
    // is idle; the bare loop gets a copy of the same file.
    const int rows = YearOfDrinks::fillDrinks(storeFile, kDays);
    if (rows != YearOfDrinks::rowsFor(kDays)) {
        std::printf("error: %d rows written of the year's %d\n", rows, YearOfDrinks::rowsFor(kDays));
        return 1;
    }
    std::printf("table: %d rows (%d days x 24 h x %d recipes x %d sizes)\n", rows, kDays, kRecipes, kSizes);
    const QString bareFile = rootPath + "/bare/DrinkMetricsDatabase.sqlite";
    copyDatabase(storeFile, bareFile);
    // Start-up as the program's: the store is open (step 17), the event log
    // and the event tables (step 21), the lists are made (step 22), the care
    // records open, then the thread table starts.
    EventLog_c::setUnitIdSource([] { return QStringLiteral("BENCH"); });
    EventLog.init();
    EventManager.init();
    EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
    EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
    if (YearOfDrinks::fillEvents(EventLog.databaseFilePath(), kEvents) != kEvents) {
        std::printf("error: the event log did not take its %d events\n", kEvents);
        return 1;
    }
    DrinkMetrics.initRecipeAndProductMetric();
    Cleaning.openCareRecords();
    QDir().mkpath(AppPaths.machineDataWorkingGet(false));
    ControlBoard.init();
    ControlBoardTestAccess::groundsBin()->setValue(ControlBoard.keyGroundsBinFullThresholdShutdown, double(kBinFull));
    ControlBoardTestAccess::groundsBin()->setValue(ControlBoard.keyGroundsBinFullThresholdWarningPercent,
                                                   double(kBinWarningPercent));
    ControlBoard.machSettingsGroundsBinMonitoringSave();
    if (EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL) || EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL)) {
        std::printf("error: the empty grounds bin is full\n");
        return 1;
    }
    Reminders.init();
    s.countCareBeverage = [] {
        QMetaObject::invokeMethod(&Cleaning, [] { Cleaning.countBeverage(); }, Qt::AutoConnection);
    };

    // The machine's files of a drink, as the board's acceptance writes them.
    qint64 machineNs = 0;
    const auto machineFiles = [&machineNs] {
        QElapsedTimer m;
        m.start();
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(kGrams);
        ControlBoard.grinderWeightAdd(ControlBoard_c::GRINDER_LEFT, 10.0f);
        Reminders.logDispenseEvent();
        ControlBoard.cycleCountInc();
        machineNs += m.nsecsElapsed();
    };
    const auto drink = [&when, &machineFiles](int i) {
        machineFiles();
        DrinkMetrics_c::struct_RecipeFacts r;
        r.recipeId = r.name = recipeName(i % kRecipes);
        r.categoryName = "Coffee";
        r.productId = r.productName = productName(i);
        DrinkMetrics.addDispense(r, quint32(i % kSizes), 300.0f, 9.0f, 1500.0f, 0, 0, when);
    };

    Threads_c::struct_ThreadDef table[] = {
        {new QThread, nullptr, QStringLiteral("Drink Statistics Task"), QThread::NormalPriority,
         &DrinkMetrics_c::writerObject},
        {new QThread, nullptr, QStringLiteral("Settings Writer Task"), QThread::NormalPriority,
         &SettingsFileWriter_c::workerObject},
        {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
    };
    Threads_c threads(table);
    threads.init();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer waiting;
    qint64 waitedNs = 0;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { waiting.start(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] {
        if (waiting.isValid())
            waitedNs += waiting.nsecsElapsed();
        waiting.invalidate();
    });
    // The threads run their start before the first drink, as in the
    // program (whose first drink comes seconds after the start).
    {
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
    }
    // The statistics writer's thread, for the store's own time.
    clockid_t writerClock{};
    QMetaObject::invokeMethod(
        DrinkMetrics_c::writerObject(), [&writerClock] { pthread_getcpuclockid(pthread_self(), &writerClock); },
        Qt::BlockingQueuedConnection);
    // The cup-count screen opened on the year.
    Bare bare(bareFile, when);
    QVector<double> yearOpen, yearBare, yearHistory;
    timeListOpening(bare, yearOpen, yearBare, yearHistory);
    // One drink at a time, each until the lists show it; then (untimed)
    // until the care records hold its count.
    QElapsedTimer t;
    double worstGuiCpuNs = 0; // the GUI thread's CPU time (not its waits for a lock or a processor)
    const auto timedDrink = [&](int i, double &shownNs) {
        QEventLoop loop;
        const auto shown = QObject::connect(&DrinkMetrics, &DrinkMetrics_c::sig_TotalMachineCupCountsLifetimeChanged,
                                            &loop, &QEventLoop::quit);
        const qint64 waitedBefore = waitedNs;
        const qint64 cpuBefore = ownCpuNs();
        t.restart();
        drink(i);
        loop.exec();
        shownNs = t.nsecsElapsed();
        worstGuiCpuNs = std::max(worstGuiCpuNs, double(ownCpuNs() - cpuBefore));
        QObject::disconnect(shown);
        const double gui = shownNs - double(waitedNs - waitedBefore);
        Cleaning.waitForRecordsWritten();
        // The drink's event rows, written by the settings writer's thread
        // (a mark handed over after them runs once they are in).
        QSemaphore rowsWritten;
        if (SettingsFileWriter_c::instance().post([&rowsWritten] { rowsWritten.release(); }))
            rowsWritten.acquire();
        return gui;
    };
    const quint32 rinseBefore = Cleaning.beveragesSinceLastGet(CareCleaning_c::CARE_RINSE);
    const quint32 cyclesBefore = ControlBoard.cycleCountLifetimeGet();
    double firstShownNs = 0;
    const double firstGuiNs = timedDrink(0, firstShownNs);
    const double firstMachineMs = machineNs / 1e6;
    machineNs = 0;
    double guiNs = 0;
    double shownNs = 0;
    double worstGuiNs = 0;
    // Blocks of the bare loop's drinks and of the store's alternate.
    double bareNs = 0, bareCpuNs = 0, writerCpuNs = 0;
    QVector<double> shownMsEach;
    QElapsedTimer block;
    for (int b = 0, i = 1; b < kBlocks; ++b) {
        block.start();
        const qint64 cpu0 = ownCpuNs();
        for (int k = 0; k < kPerBlock; ++k)
            bare.drink(i + k);
        bareCpuNs += ownCpuNs() - cpu0;
        bareNs += block.nsecsElapsed();
        for (int k = 0; k < kPerBlock; ++k, ++i) {
            double shown = 0;
            const qint64 writer0 = cpuNs(writerClock);
            const double gui = timedDrink(i, shown);
            writerCpuNs += cpuNs(writerClock) - writer0;
            guiNs += gui;
            worstGuiNs = std::max(worstGuiNs, gui);
            shownNs += shown;
            shownMsEach << shown / 1e6;
        }
    }
    const double machineMs = machineNs / 1e6 / kDrinks;
    if (EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL)) {
        std::printf("error: the grounds bin is almost full after the later drinks\n");
        return 1;
    }

    // The drinks that raise the grounds bin's events: the bin emptied and
    // filled to one drink short of almost full (untimed), the drink that
    // makes it almost full, filled to one drink short of full (untimed),
    // the drink that makes it full (and clears almost full).
    const int eventRowsBefore = [] {
        QMutexLocker lock(EventLog_c::logMutexGet());
        QSqlQuery q(EventLog.database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM tblEvents"));
        return q.next() ? q.value(0).toInt() : -1;
    }();
    double almostGuiNs = 0, almostWorstNs = 0, fullGuiNs = 0, fullWorstNs = 0;
    float binGrams = 0; // added to the bin outside the timed drinks
    const float almostAt = kBinFull * kBinWarningPercent / 100.0f;
    for (int round = 0; round < kBinRounds; ++round) {
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        const float toAlmost = almostAt - ControlBoard.machSettingsGroundsBinCurrentLevelGet() - kGrams / 2;
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(toAlmost);
        binGrams += toAlmost;
        double shown = 0;
        const double almost = timedDrink(kDrinks + 1 + 2 * round, shown);
        const float toFull = kBinFull - ControlBoard.machSettingsGroundsBinCurrentLevelGet() - kGrams / 2;
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(toFull);
        binGrams += toFull;
        const bool almostRaised = EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL);
        const double full = timedDrink(kDrinks + 2 + 2 * round, shown);
        if (!almostRaised || !EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL)
            || EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL)) {
            std::printf("error: round %d: the drinks did not raise almost full, then full\n", round);
            return 1;
        }
        almostGuiNs += almost;
        almostWorstNs = std::max(almostWorstNs, almost);
        fullGuiNs += full;
        fullWorstNs = std::max(fullWorstNs, full);
    }
    const int binDrinks = 2 * kBinRounds;

    // Cup Count's "clear all" and a recipe's statistics deleted, each until
    // the lists show it: GUI-thread time on the year beside the same on the
    // empty store, blocks alternating (the year's rows kept aside and put
    // back through a second handle, untimed, the store idle). One drink of
    // the recipe before each, so both have something to change.
    QVector<double> yearClear, yearDelete, emptyClear, emptyDelete;
    {
        const auto care = s.countCareBeverage;
        s.countCareBeverage = nullptr; // these drinks are not the care records' to count
        sqlite3 *side = nullptr;
        sqlite3_open(QFile::encodeName(storeFile).constData(), &side);
        sqlite3_busy_timeout(side, 10000);
        const auto untilShown = [&](const std::function<void()> &change, const std::function<bool()> &shown) {
            QEventLoop loop;
            const auto check = [&] {
                if (shown())
                    loop.quit();
            };
            const auto c1 = QObject::connect(&DrinkMetrics, &DrinkMetrics_c::sig_TotalCupCountsCurrentChanged, &loop, check);
            const auto c2 = QObject::connect(&DrinkMetrics, &DrinkMetrics_c::sig_TotalCupCountsLifetimeChanged, &loop, check);
            const qint64 waitedBefore = waitedNs;
            t.restart();
            change();
            if (!shown())
                loop.exec();
            const double ms = (double(t.nsecsElapsed()) - double(waitedNs - waitedBefore)) / 1e6;
            QObject::disconnect(c1);
            QObject::disconnect(c2);
            DrinkMetrics.waitForWrites();
            return ms;
        };
        const auto oneDrink = [&] {
            const quint32 before = DrinkMetrics.totalCupCountsLifetimeGet();
            DrinkMetrics_c::struct_RecipeFacts r;
            r.recipeId = r.name = recipeName(0);
            r.categoryName = "Coffee";
            r.productId = r.productName = productName(0);
            DrinkMetrics.addDispense(r, 0, 300.0f, 9.0f, 1500.0f, 0, 0, when);
            while (DrinkMetrics.totalCupCountsLifetimeGet() <= before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        const auto timeBoth = [&](QVector<double> &clear, QVector<double> &remove) {
            oneDrink();
            clear << untilShown([] { DrinkMetrics.clearAllCurrentCupCountData(); },
                                [] { return DrinkMetrics.totalCupCountsCurrentGet() == 0; });
            oneDrink();
            const quint32 before = DrinkMetrics.totalCupCountsLifetimeGet();
            remove << untilShown([] { DrinkMetrics.deleteRecipeStatistics(recipeName(0)); },
                                 [before] { return DrinkMetrics.totalCupCountsLifetimeGet() < before; });
        };
        const QByteArray recipe0 = recipeName(0).toUtf8();
        bool kept = BenchSqlite::exec(side, ("CREATE TABLE KeepRecipe AS SELECT * FROM DrinkLog WHERE RecipeID = '"
                                             + recipe0 + "'").constData());
        for (int b = 0; kept && b < kChangeBlocks; ++b) {
            timeBoth(yearClear, yearDelete);
            kept = BenchSqlite::exec(side, "INSERT INTO DrinkLog SELECT * FROM KeepRecipe")
                   && BenchSqlite::exec(side, "DROP TABLE IF EXISTS KeepYear")
                   && BenchSqlite::exec(side, "CREATE TABLE KeepYear AS SELECT * FROM DrinkLog");
            DrinkMetrics.deleteAllStatistics();
            while (DrinkMetrics.totalMachineCupCountsLifetimeGet() != 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            DrinkMetrics.waitForWrites();
            timeBoth(emptyClear, emptyDelete);
            kept = kept && BenchSqlite::exec(side, "INSERT INTO DrinkLog SELECT * FROM KeepYear");
            DrinkMetrics.updateRecipeMetrics();
        }
        kept = kept && BenchSqlite::exec(side, "DROP TABLE KeepRecipe") && BenchSqlite::exec(side, "DROP TABLE KeepYear");
        sqlite3_close(side);
        s.countCareBeverage = care;
        if (!kept) {
            std::printf("error: the year's rows could not be kept aside and put back\n");
            return 1;
        }
    }
    threads.close();
    // Every round's rows reached the event log: almost full raised, then
    // full raised with almost full cleared, each with its machine event.
    const QString fullRows = [] {
        QMutexLocker lock(EventLog_c::logMutexGet());
        QSqlQuery q(EventLog.database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM tblEvents WHERE Event = 'I-013 Grounds Bin Full' AND Data1 = 'Active'"));
        return q.next() ? q.value(0).toString() : QStringLiteral("?");
    }();
    if (fullRows.toInt() != kBinRounds || eventRowsBefore < 0) {
        std::printf("error: the event log holds %s rows of the grounds bin full, %d drinks raised it\n",
                    qPrintable(fullRows), kBinRounds);
        return 1;
    }
    // Every drink reached the machine's files (read from copies).
    const auto storedValue = [](const QString &path, const QString &key) {
        const QString copy = path + QStringLiteral(".check");
        QFile::remove(copy);
        QFile::copy(path, copy);
        const QString value = QSettings(copy, QSettings::IniFormat).value(key).toString();
        QFile::remove(copy);
        return value;
    };
    const QString cycles = storedValue(AppPaths.machineDataWorkingGet(false) + "machineCycleData.ini", "CycleCountLifetime");
    const QString filter = storedValue(AppPaths.machineDataWorkingGet(false) + "Service.ini", "accumulator/FilterDrinks");
    const QString grounds = storedValue(AppPaths.databaseWorkingGet(false) + "groundsBinFullData.ini", "GroundsBinFullLifetime");
    const int allDrinks = kDrinks + 1 + binDrinks;
    const double groundsExpected = double(kGrams) * allDrinks + double(binGrams);
    if (cycles.toUInt() - cyclesBefore != quint32(allDrinks) || filter.toUInt() != quint32(allDrinks)
        || qAbs(grounds.toDouble() - groundsExpected) > 0.5) {
        std::printf("error: the machine's files hold %s cycles, %s filter drinks, %s g of grounds after %d drinks\n",
                    qPrintable(cycles), qPrintable(filter), qPrintable(grounds), allDrinks);
        return 1;
    }
    // Every drink reached the care records' file.
    QSettings stored(Cleaning.careDataFilePath() + QStringLiteral(".check"), QSettings::IniFormat);
    QFile::remove(stored.fileName());
    QFile::copy(Cleaning.careDataFilePath(), stored.fileName());
    stored.sync();
    const quint32 counted = stored.value(QStringLiteral("Rinse/BeverageCountSinceLast")).toUInt() - rinseBefore;
    if (counted != quint32(allDrinks)) {
        std::printf("error: careData.ini counts %u drinks, %d were logged\n", counted, allDrinks);
        return 1;
    }

    // Written by the caller, as before the thread table runs (it has ended:
    // the caller writes the drink when it waits for it).
    t.restart();
    for (int i = 0; i < kCallerDrinks; ++i) {
        drink(allDrinks + i);
        DrinkMetrics.waitForWrites();
    }
    const double callerMs = t.nsecsElapsed() / 1e6 / kCallerDrinks;
    const double guiMs = guiNs / 1e6 / kDrinks;
    const double firstGuiMs = firstGuiNs / 1e6;
    const double shownMs = shownNs / 1e6 / kDrinks;
    const double bareMs = bareNs / 1e6 / kDrinks;
    const double bareCpuMs = bareCpuNs / 1e6 / kDrinks;
    const double writerCpuMs = writerCpuNs / 1e6 / kDrinks;

    const double bareHourly = bareHourlyMs(bareFile, when);
    t.restart();
    long sum = 0;
    for (int d = 0; d < kQueryDays; ++d) {
        const QDate date = QDate(2023, 6, 1).addDays(d);
        const quint8 y = quint8(date.year() - 2000), m = quint8(date.month()), dd = quint8(date.day());
        sum += DrinkMetrics.getDailyCupCountReportTotal(y, m, dd).size();
        sum += DrinkMetrics.getDailyCupCountReportSize(2, y, m, dd).size();
        sum += DrinkMetrics.getDailyCupCountReportRecipe(quint8(d % kRecipes), y, m, dd).size();
        sum += DrinkMetrics.getDailyCupCountReportRecipeSize(quint8(d % kRecipes), 2, y, m, dd).size();
    }
    const double storeHourly = t.nsecsElapsed() / 1e6;
    if (sum != kQueryDays * 4 * 24)
        std::printf("warning: %ld hourly entries, expected %d\n", sum, kQueryDays * 4 * 24);

    std::printf("a drink (addDispense + refresh + care count + machine files), reference: bare SQLite loop %.3f ms a drink\n", bareMs);
    std::printf("  first drink after start-up     %.3f ms on the GUI thread (ratio %.3f), %.2f ms until the lists show it\n",
                firstGuiMs, firstGuiMs / bareMs, firstShownNs / 1e6);
    std::printf("  later drinks                   %.3f ms on the GUI thread (ratio %.3f, worst %.3f ms), "
                "%.2f ms until the lists show it\n",
                guiMs, guiMs / bareMs, worstGuiNs / 1e6, shownMs);
    std::printf("  of which the machine's files   %.3f ms the first drink, %.3f ms a later drink\n", firstMachineMs, machineMs);
    const double almostMs = almostGuiNs / 1e6 / kBinRounds;
    const double fullMs = fullGuiNs / 1e6 / kBinRounds;
    std::printf("  grounds bin almost full drink  %.3f ms on the GUI thread (ratio %.3f, worst %.3f ms), %d drinks\n",
                almostMs, almostMs / bareMs, almostWorstNs / 1e6, kBinRounds);
    std::printf("  grounds bin full drink         %.3f ms on the GUI thread (ratio %.3f, worst %.3f ms), %d drinks\n",
                fullMs, fullMs / bareMs, fullWorstNs / 1e6, kBinRounds);
    std::printf("  written by the caller          %.2f ms on the GUI thread (ratio %.2f)\n", callerMs, callerMs / bareMs);
    std::printf("hourly queries     : store %.1f ms, bare loop %.1f ms for %d days x 4 queries\n", storeHourly,
                bareHourly, kQueryDays);
    std::printf("cup-count screen opened (the lists refreshed on the GUI thread), reference: bare SQLite loop, "
                "the same statements on a copy\n");
    std::printf("  year (%d rows)   store median %.2f ms, worst %.2f ms; bare loop median %.2f ms "
                "(the history aggregated: %.2f ms)\n",
                rows, median(yearOpen), worst(yearOpen), median(yearBare), median(yearHistory));
    std::printf("  empty store      store median %.2f ms, worst %.2f ms; bare loop median %.2f ms\n",
                median(emptyOpen), worst(emptyOpen), median(emptyBare));
    std::printf("Cup Count clear all, until the lists show it (GUI-thread time), reference: the same on the empty store\n");
    std::printf("  year   median %.2f ms, worst %.2f ms; empty store median %.2f ms, worst %.2f ms\n",
                median(yearClear), worst(yearClear), median(emptyClear), worst(emptyClear));
    std::printf("a recipe's statistics deleted, until the lists show it (GUI-thread time), reference: the same on the "
                "empty store\n");
    std::printf("  year   median %.2f ms, worst %.2f ms; empty store median %.2f ms, worst %.2f ms\n",
                median(yearDelete), worst(yearDelete), median(emptyDelete), worst(emptyDelete));
    std::printf("store's own cost a drink: %.3f ms CPU of the statistics writer's thread, bare loop %.3f ms CPU "
                "(%.3f ms wall)\n",
                writerCpuMs, bareCpuMs, bareMs);
    std::printf("latency until the lists show a drink: median %.2f ms, worst %.2f ms\n", median(shownMsEach),
                worst(shownMsEach));
    const double worstDrinkMs = std::max(firstGuiNs, worstGuiNs) / 1e6;
    std::printf("worst GUI-thread time of a drink in this pass: %.3f ms (goal under 2 ms; the first after start-up "
                "%.3f ms, the worst later one %.3f ms); of a drink that raises an event %.3f ms; the worst CPU time "
                "of the GUI thread a drink %.3f ms (the rest of a drink's GUI-thread time is waiting: for a "
                "processor on a loaded machine, or for a lock)\n",
                worstDrinkMs, firstGuiNs / 1e6, worstGuiNs / 1e6, std::max(almostWorstNs, fullWorstNs) / 1e6,
                worstGuiCpuNs / 1e6);
    std::printf("ratio cup-count open, year  (store GUI time / bare SQLite time): %.2f\n",
                median(yearOpen) / std::max(median(yearBare), 1e-3));
    std::printf("ratio cup-count open        (year store / empty store, GUI time): %.2f\n",
                median(yearOpen) / std::max(median(emptyOpen), 1e-3));
    std::printf("ratio store's own cost      (writer CPU / bare SQLite CPU): %.2f\n", writerCpuMs / bareCpuMs);
    std::printf("ratio latency               (until the lists show it / bare SQLite time): %.2f\n",
                median(shownMsEach) / bareMs);
    std::printf("ratio clear all GUI hold     (year / empty store, GUI time): %.2f\n",
                median(yearClear) / std::max(median(emptyClear), 1e-3));
    std::printf("ratio recipe delete GUI hold (year / empty store, GUI time): %.2f\n",
                median(yearDelete) / std::max(median(emptyDelete), 1e-3));
    std::printf("ratio GUI thread first drink (GUI time / bare SQLite time): %.3f\n", firstGuiMs / bareMs);
    std::printf("ratio GUI thread a drink     (GUI time / bare SQLite time): %.3f\n", guiMs / bareMs);
    std::printf("ratio GUI thread bin full drink (GUI time / bare SQLite time): %.3f\n", fullMs / bareMs);
    std::printf("ratio hourly      (store time / bare SQLite time): %.2f\n", storeHourly / bareHourly);
    DrinkMetrics.closeDatabase();
    return 0;
}
