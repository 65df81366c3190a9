// Adds 10,000 events to the event log one row per call, and does the same
// single-row inserts with a bare SQLite C loop (prepared statement, same
// table, trigger and journal settings) in the same run. Prints both rates
// and their ratio (event log / bare loop; 1.0 would be no overhead).
#include "AppPaths.h"
#include "EventLog.h"
#include "EventManager.h"
#include "PlatformRoot.h"

#include "BenchQuick.h"
#include "BenchRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <sqlite3.h>

#include "SqliteExec.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const int kRows = benchSize(10000, 500);

using BenchSqlite::exec;

// The reference: what the event log does per row, with nothing around it.
double bareLoopMs(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return -1;
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=NORMAL");
    exec(db, "create table tblEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , Unit_ID TEXT, "
             "Event TEXT, Severity TEXT, EventTrigger TEXT, Count INTEGER, RunTime REAL, Data1 TEXT, Data2 TEXT, "
             "Data3 TEXT, Data4 TEXT)");
    exec(db, "CREATE TRIGGER tblEventsOverflow AFTER INSERT ON tblEvents BEGIN DELETE FROM tblEvents WHERE id IN "
             "(SELECT id FROM tblEvents ORDER BY id DESC LIMIT 10000, -1); END;");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into tblEvents (Time, Date, Unit_ID, Event, Severity, EventTrigger, Count, RunTime, "
                       "Data1, Data2, Data3, Data4) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRows; ++i) {
        const char *texts[] = {"1:05:09 pm", "2024-03-07", "DV00012345", "L-126 Dispense", "LOG", "CHANGE"};
        for (int c = 0; c < 6; ++c)
            sqlite3_bind_text(insert, c + 1, texts[c], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 7, i);
        sqlite3_bind_double(insert, 8, 0);
        for (int c = 9; c <= 12; ++c)
            sqlite3_bind_text(insert, c, "N/A", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::fprintf(stderr, "sqlite insert failed: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ms;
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

    const double bare = bareLoopMs(rootPath + "/bare/bare.sqlite");
    const QString na = QStringLiteral("N/A");
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRows; ++i)
        EventLog.add(QStringLiteral("Dispense"), EventLog_c::TRIGGER_CHANGE, i, 0, na, na, na, na);
    const double log = t.nsecsElapsed() / 1e6;

    std::printf("event log : %d rows in %.1f ms (%.0f rows/s)\n", kRows, log, kRows * 1000.0 / log);
    std::printf("bare loop : %d rows in %.1f ms (%.0f rows/s)\n", kRows, bare, kRows * 1000.0 / bare);
    std::printf("ratio (event log time / bare SQLite time): %.2f\n", log / bare);
    return 0;
}
