#pragma once

// A year of drinks for the benchmarks: every hour of 2023 (365 days x 24 h)
// served each of three recipes in each of four sizes, one DrinkLog row each
// (105,120 rows), written into a store file whose table the drink statistics
// store has made (DrinkMetrics.init()), through a handle of its own, in one
// transaction. Also a full event log: events added to the event log's table
// (made by EventLog.init()) in one transaction.
//
//   DrinkMetrics.init();
//   const int rows = YearOfDrinks::fillDrinks(DrinkMetrics.databasePath());
//   EventLog.init();
//   YearOfDrinks::fillEvents(EventLog.databaseFilePath(), 10000);
//
// Every row counts kCupsPerRow cups (current and lifetime alike) of the
// recipe's product: recipe r is "Recipe r" of "Product r". The files are
// checkpointed, so a copy of the file alone holds the rows. Both return the
// rows written, or -1 when the file or its table cannot be written.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTime>

#include <sqlite3.h>

#include <cstdio>

#include "SqliteExec.h"

namespace YearOfDrinks {

constexpr int kRecipes = 3;
constexpr int kSizes = 4;
constexpr int kHours = 24;
constexpr int kDays = 365;
constexpr int kCupsPerRow = 2;
constexpr double kGramsPerCup = 9.0;

inline QDate firstDay() { return QDate(2023, 1, 1); }
inline QString recipeId(int r) { return QStringLiteral("Recipe %1").arg(r); }
inline QString productId(int r) { return QStringLiteral("Product %1").arg(r); }

// Rows a year of `days` days holds (fewer days for a quick run).
constexpr int rowsFor(int days) { return days * kHours * kRecipes * kSizes; }

namespace detail {
// Runs `body(insert)` for a statement prepared on `path` inside one
// transaction, checkpointed afterwards; the rows written or -1.
template <typename Body>
int inTransaction(const QString &path, const char *sql, Body body)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *insert = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) == SQLITE_OK && BenchSqlite::exec(db, "BEGIN")) {
        rows = body(insert);
        sqlite3_finalize(insert);
        if (rows < 0 || !BenchSqlite::exec(db, "COMMIT")) {
            BenchSqlite::exec(db, "ROLLBACK");
            rows = -1;
        }
        BenchSqlite::exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    } else {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    return rows;
}

inline bool step(sqlite3_stmt *s)
{
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return done;
}
} // namespace detail

// The year's rows, from firstDay() on, `days` days of them.
inline int fillDrinks(const QString &storeFile, int days = kDays)
{
    const char *sql =
        "INSERT INTO DrinkLog (Date, Day, CategoryName, RecipeName, RecipeID, ProductType, ProductName, ProductID, "
        "SizeIndex, Hour, Count, CountLife, Usage, UsageLife, AltProductName, AltProductID, AltUsage, AltUsageLife, "
        "LeftGrindTime, CenterGrindTime, RightGrindTime, LeftGrindCycles, CenterGrindCycles, RightGrindCycles, Volume) "
        "VALUES (?, ?, 'Coffee', ?, ?, 'Regular', ?, ?, ?, ?, ?, ?, ?, ?, '', '', 0, 0, ?, 0, 0, ?, 0, 0, ?)";
    return detail::inTransaction(storeFile, sql, [days](sqlite3_stmt *insert) {
        int rows = 0;
        for (int d = 0; d < days; ++d) {
            const QDate day = firstDay().addDays(d);
            const QByteArray date = day.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
            const QByteArray dayName = QLocale::c().toString(day, QStringLiteral("dddd")).toUtf8();
            for (int h = 0; h < kHours; ++h) {
                for (int r = 0; r < kRecipes; ++r) {
                    const QByteArray recipe = recipeId(r).toUtf8();
                    const QByteArray product = productId(r).toUtf8();
                    for (int size = 0; size < kSizes; ++size) {
                        sqlite3_bind_text(insert, 1, date.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(insert, 2, dayName.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(insert, 3, recipe.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(insert, 4, recipe.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(insert, 5, product.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(insert, 6, product.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_int(insert, 7, size);
                        sqlite3_bind_int(insert, 8, h);
                        sqlite3_bind_int(insert, 9, kCupsPerRow);
                        sqlite3_bind_int(insert, 10, kCupsPerRow);
                        sqlite3_bind_double(insert, 11, kCupsPerRow * kGramsPerCup);
                        sqlite3_bind_double(insert, 12, kCupsPerRow * kGramsPerCup);
                        sqlite3_bind_double(insert, 13, kCupsPerRow * 1.5);
                        sqlite3_bind_int(insert, 14, kCupsPerRow);
                        sqlite3_bind_double(insert, 15, kCupsPerRow * 300.0);
                        if (!detail::step(insert))
                            return -1;
                        ++rows;
                    }
                }
            }
        }
        return rows;
    });
}

// `count` dispense events, dated through the year's last days.
inline int fillEvents(const QString &eventFile, int count = 10000)
{
    const char *sql = "INSERT INTO tblEvents (Time, Date, Unit_ID, Event, Severity, EventTrigger, Count, RunTime, "
                      "Data1, Data2, Data3, Data4) VALUES (?, ?, 'BENCH', 'L-126 Dispense', 'LOG', 'CHANGE', ?, 0, "
                      "'N/A', 'N/A', 'N/A', 'N/A')";
    return detail::inTransaction(eventFile, sql, [count](sqlite3_stmt *insert) {
        const QDate last = firstDay().addDays(kDays - 1);
        for (int i = 0; i < count; ++i) {
            // A minute apart, the last one on the year's last day at 23:59.
            const int minutesBefore = count - 1 - i;
            const QDate day = last.addDays(-(minutesBefore / (24 * 60)));
            const int minuteOfDay = 24 * 60 - 1 - minutesBefore % (24 * 60);
            const QByteArray date = day.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
            const QByteArray time = QTime(minuteOfDay / 60, minuteOfDay % 60).toString(QStringLiteral("h:mm:ss ap")).toLatin1();
            sqlite3_bind_text(insert, 1, time.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, i);
            if (!detail::step(insert))
                return -1;
        }
        return count;
    });
}

} // namespace YearOfDrinks
