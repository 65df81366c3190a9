// The event log's costs, each against a reference doing the same work in the
// same run, the two alternating in blocks:
//  1. adding rows: EventLog.add one row per call against a bare SQLite C loop
//     (prepared statement, same table, the log's own trigger, same journal
//     settings);
//  2. an insert into a full log (10,000 rows): the log's own trigger against
//     the same insert into a table without a trigger;
//  3. opening the event-log screen with 10,000 rows (the cap) and with
//     100,000 (a store written before the cap applied): the longest time the
//     GUI thread is held from the screen's first query until its first page
//     of rows is read, against a bare SQLite read of that page.
// Prints each figure with its reference and their ratio.
#include "AppPaths.h"
#include "EventLog.h"
#include "EventManager.h"
#include "PlatformRoot.h"

#include "BenchQuick.h"
#include "BenchRoot.h"
#include "EventLogReaderThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <sqlite3.h>

#include "SqliteExec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const int kRows = benchSize(10000, 500);
const int kBlock = benchSize(100, 50);
const int kFullRows = benchSize(10000, 400);
const int kFullInserts = benchSize(4000, 200);
const int kCapRows = benchSize(10000, 300);
const int kLegacyRows = benchSize(100000, 1200);
const int kOpens = benchSize(5, 2);
const int kPageRows = 30; // more than the screen's rows in sight

using BenchSqlite::exec;

const char *kCreate = "create table if not exists tblEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , "
                      "Unit_ID TEXT, Event TEXT, Severity TEXT, EventTrigger TEXT, Count INTEGER, RunTime REAL, "
                      "Data1 TEXT, Data2 TEXT, Data3 TEXT, Data4 TEXT)";
const char *kInsert = "insert into tblEvents (Time, Date, Unit_ID, Event, Severity, EventTrigger, Count, RunTime, "
                      "Data1, Data2, Data3, Data4) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The trigger the event log made in its own database (the running code's).
QByteArray logTriggerSql()
{
    sqlite3 *db = nullptr;
    QByteArray sql;
    if (sqlite3_open_v2(QFile::encodeName(EventLog.databaseFilePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "select sql from sqlite_master where type = 'trigger' and name = 'tblEventsOverflow'", -1,
                           &s, nullptr);
        if (s && sqlite3_step(s) == SQLITE_ROW)
            sql = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return sql;
}

// A bare table of our own: the log's columns, optionally its trigger.
struct BareTable
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr;
    int next = 0;

    BareTable(const QString &path, const QByteArray &trigger)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        exec(db, "PRAGMA journal_mode=WAL");
        exec(db, "PRAGMA synchronous=NORMAL");
        exec(db, kCreate);
        if (!trigger.isEmpty())
            exec(db, trigger.constData());
        sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr);
    }
    ~BareTable()
    {
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    void add()
    {
        const char *texts[] = {"1:05:09 pm", "2024-03-07", "DV00012345", "L-126 Dispense", "LOG", "CHANGE"};
        for (int c = 0; c < 6; ++c)
            sqlite3_bind_text(insert, c + 1, texts[c], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 7, next++);
        sqlite3_bind_double(insert, 8, 0);
        for (int c = 9; c <= 12; ++c)
            sqlite3_bind_text(insert, c, "N/A", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::fprintf(stderr, "sqlite insert failed: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    void fill(int rows)
    {
        exec(db, "BEGIN");
        for (int i = 0; i < rows; ++i)
            add();
        exec(db, "COMMIT");
    }
};

// Rows written straight into the log's file (as an older program left them),
// in one transaction: alarms, warnings, dispenses and log rows mixed.
bool fillLog(int rows, bool withoutTrigger)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(EventLog.databaseFilePath()).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 5000);
    if (withoutTrigger)
        exec(db, "DROP TRIGGER IF EXISTS tblEventsOverflow");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr);
    exec(db, "BEGIN");
    static const char *const kinds[][3] = {{"E-101 Brew Tank Fault", "ALARM", "Active"},
                                           {"W-012 Hopper Low", "WARNING", "Inactive"},
                                           {"DISPENSE 1 On", "LOG", "House Roast"},
                                           {"L-126 Dispense", "LOG", "N/A"},
                                           {"I-007 Door Open", "INFORMATION", "Active"}};
    for (int i = 0; i < rows; ++i) {
        const char *const *k = kinds[i % 5];
        const char *texts[] = {"1:05:09 pm", "2024-03-07", "DV00012345", k[0], k[1], "CHANGE"};
        for (int c = 0; c < 6; ++c)
            sqlite3_bind_text(insert, c + 1, texts[c], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 7, i);
        sqlite3_bind_double(insert, 8, 0);
        sqlite3_bind_text(insert, 9, k[2], -1, SQLITE_STATIC);
        for (int c = 10; c <= 12; ++c)
            sqlite3_bind_text(insert, c, "N/A", -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    const bool ok = exec(db, "COMMIT");
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

// The reference of a screen's opening: one page of the newest rows, every
// column read, through a connection of its own.
double barePageMs()
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(EventLog.databaseFilePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM tblEvents ORDER BY id DESC LIMIT 30", -1, &s, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            bytes += size_t(sqlite3_column_bytes(s, c)) + (sqlite3_column_text(s, c) ? 1 : 0);
    sqlite3_finalize(s);
    const double ms = msSince(t);
    sqlite3_close(db);
    return bytes > 0 ? ms : -1;
}

// One opening of the event-log screen as it runs on the GUI thread: the
// table's first query (every row), the open timer's refresh, then the rows
// in sight read through the model's roles. Returns the longest single hold
// of this thread's event loop (ms) until that page was read, or -1 when the
// page did not show the newest row.
double openScreenHoldMs(int expectedRows, int newestId)
{
    QElapsedTimer clock;
    clock.start();
    double last = 0, longest = 0;
    int step = 0;
    bool shown = false;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // From one turn's start to the next: this thread's work between.
        const double now = msSince(clock);
        longest = std::max(longest, now - last);
        last = now;
        switch (step) {
        case 0:
            EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING, nullptr, false);
            ++step;
            break;
        case 1:
            EventLog.refreshModel();
            EventLog.navigateToEnd();
            ++step;
            break;
        default: {
            auto *model = EventLog.getModel();
            if (EventLog.viewLoading() || model->rowCount() != expectedRows)
                break;
            const QHash<int, QByteArray> roles = model->roleNames();
            int firstId = -1;
            for (int r = 0; r < kPageRows; ++r)
                for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
                    if (role.key() <= Qt::UserRole)
                        continue;
                    const QVariant v = model->data(model->index(r, 0), role.key());
                    if (r == 0 && role.value() == "id")
                        firstId = v.toInt();
                }
            shown = firstId == newestId;
            loop.quit();
        }
        }
        if (now > 60000)
            loop.quit();
    });
    ticker.start();
    loop.exec();
    longest = std::max(longest, msSince(clock) - last);
    return shown ? longest : -1;
}

int newestLogId()
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(EventLog.databaseFilePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "select max(id) from tblEvents", -1, &s, nullptr);
    const int id = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return id;
}

// Openings alternating with the reference; false when one failed.
bool benchOpen(const char *label, int rows)
{
    const int newest = newestLogId();
    std::vector<double> holds, refs;
    for (int i = 0; i < kOpens; ++i) {
        const double hold = openScreenHoldMs(rows, newest);
        const double ref = barePageMs();
        if (hold < 0 || ref < 0) {
            std::fprintf(stderr, "screen open at %d rows: the newest rows were not shown\n", rows);
            return false;
        }
        holds.push_back(hold);
        refs.push_back(ref);
    }
    const double h = median(holds), r = median(refs);
    std::printf("screen open, %s (%d rows): GUI hold %.2f ms (longest %.2f), bare page read %.3f ms, ratio %.1f\n",
                label, rows, h, *std::max_element(holds.begin(), holds.end()), r, h / std::max(r, 1e-3));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-eventlog-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    const BenchRoot::Removal removal;
    const QString rootPath = removal.path;
    QDir().mkpath(rootPath + "/bare");

    EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
    EventManager.loadJSONSetupFile("://eventsAutoClean.json", QString(), false);
    EventLog.init();
    // The screens' reads in their thread, as the program's thread table runs it.
    EventLogReaderThread reader;
    const QByteArray trigger = logTriggerSql();
    if (trigger.isEmpty()) {
        std::fprintf(stderr, "the event log has no overflow trigger\n");
        return 1;
    }

    // 1. Adds, in alternating blocks.
    {
        BareTable bare(rootPath + "/bare/adds.sqlite", trigger);
        const QString na = QStringLiteral("N/A");
        double log = 0, ref = 0;
        QElapsedTimer t;
        for (int done = 0; done < kRows; done += kBlock) {
            t.start();
            for (int i = done; i < done + kBlock; ++i)
                EventLog.add(QStringLiteral("Dispense"), EventLog_c::TRIGGER_CHANGE, i, 0, na, na, na, na);
            log += msSince(t);
            t.start();
            for (int i = 0; i < kBlock; ++i)
                bare.add();
            ref += msSince(t);
        }
        std::printf("event log add : %d rows in %.1f ms (%.0f rows/s)\n", kRows, log, kRows * 1000.0 / log);
        std::printf("bare loop     : %d rows in %.1f ms (%.0f rows/s)\n", kRows, ref, kRows * 1000.0 / ref);
        std::printf("ratio (event log add / bare SQLite insert): %.2f\n", log / ref);
    }

    // 2. One insert into a full table: the log's trigger against none.
    {
        BareTable withTrigger(rootPath + "/bare/full.sqlite", trigger);
        BareTable plain(rootPath + "/bare/plain.sqlite", QByteArray());
        withTrigger.fill(kFullRows);
        plain.fill(kFullRows);
        double trig = 0, bare = 0;
        QElapsedTimer t;
        for (int done = 0; done < kFullInserts; done += kBlock) {
            t.start();
            for (int i = 0; i < kBlock; ++i)
                withTrigger.add();
            trig += msSince(t);
            t.start();
            for (int i = 0; i < kBlock; ++i)
                plain.add();
            bare += msSince(t);
        }
        std::printf("insert when full (%d rows): %.4f ms with the overflow trigger, %.4f ms bare, ratio %.2f\n",
                    kFullRows, trig / kFullInserts, bare / kFullInserts, trig / bare);
    }

    // 3. The screen's opening at the cap and on a larger store.
    EventLog.eventsClear();
    if (!fillLog(kCapRows, false) || !benchOpen("at the cap", kCapRows))
        return 1;
    if (!fillLog(kLegacyRows - kCapRows, true) || !benchOpen("older store", kLegacyRows))
        return 1;
    reader.close();
    return 0;
}
