// The drink-log report of a year of statistics (one drink a minute, ten
// recipes, five sizes: about 438,000 hourly rows) built and exported by the
// import and export engine into the NVM's report folder, against the
// sqlite3 tool writing the same rows (day, size, recipe, daily count,
// cumulative count) as CSV from a copy of the same file in the same run.
// Prints both times, the row counts and "ratio N" (engine / sqlite3 tool).
#include "AppPaths.h"
#include "DateTime.h"
#include "DrinkMetrics.h"
#include "ImportExport.h"
#include "BenchRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>

#include <sqlite3.h>

#include "SqliteExec.h"
#include "BenchQuick.h"

#include <cstdio>

namespace {

constexpr int kRecipes = 10;
constexpr int kSizes = 5;
const QDate kFirst(2023, 1, 1);
const QDate kLast = benchQuick() ? QDate(2023, 1, 7) : QDate(2023, 12, 31);

QString recipeName(int i) { return QStringLiteral("Recipe %1").arg(i); }

using BenchSqlite::exec;

// A drink a minute, all year: minute m of an hour makes recipe m % 10 in size
// (m / 10) % 5; the store keeps one row per day, hour, recipe and size.
int fill(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    exec(db, "BEGIN");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO DrinkLog (Date, Day, CategoryName, RecipeName, RecipeID, ProductType, ProductName, "
                       "ProductID, SizeIndex, Hour, Count, CountLife, Usage, UsageLife, AltProductName, AltProductID, "
                       "AltUsage, AltUsageLife, LeftGrindTime, CenterGrindTime, RightGrindTime, LeftGrindCycles, "
                       "CenterGrindCycles, RightGrindCycles, Volume) VALUES (?, 'Monday', 'Coffee', ?, ?, 'Regular', 'Beans', "
                       "'Beans', ?, ?, ?, ?, 9.0, 9.0, '', '', 0, 0, 1.5, 0, 0, 1, 0, 0, 300.0)",
                       -1, &insert, nullptr);
    int rows = 0;
    for (QDate d = kFirst; d <= kLast; d = d.addDays(1)) {
        const QByteArray date = d.toString("yyyy-MM-dd").toLatin1();
        for (int h = 0; h < 24; ++h) {
            int counts[kRecipes][kSizes] = {};
            for (int m = 0; m < 60; ++m)
                ++counts[m % kRecipes][(m / kRecipes) % kSizes];
            for (int r = 0; r < kRecipes; ++r) {
                for (int s = 0; s < kSizes; ++s) {
                    if (!counts[r][s])
                        continue;
                    const QByteArray name = recipeName(r).toUtf8();
                    sqlite3_bind_text(insert, 1, date.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(insert, 3, name.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_int(insert, 4, s);
                    sqlite3_bind_int(insert, 5, h);
                    sqlite3_bind_int(insert, 6, counts[r][s]);
                    sqlite3_bind_int(insert, 7, counts[r][s]);
                    sqlite3_step(insert);
                    sqlite3_reset(insert);
                    ++rows;
                }
            }
        }
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    // The store keeps its write-ahead log: move the rows into the file, so
    // a copy of the file alone holds them.
    exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    sqlite3_close(db);
    return rows;
}

int lineCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().count('\n');
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-report-export-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const BenchRoot::Removal removal;
    const QString rootPath = removal.path;
    DateTime.setClock([] { return QDateTime(QDate(2024, 1, 5), QTime(9, 30)); });
    QDir().mkpath(AppPaths.databaseWorkingGet(false));

    auto &s = DrinkMetrics.services();
    s.recipeById = [](const QString &name, DrinkMetrics_c::struct_RecipeFacts &facts) {
        facts.recipeId = facts.name = name;
        return name.startsWith("Recipe ");
    };
    DrinkMetrics.init();
    DrinkMetrics.closeDatabase();
    DrinkMetrics.init();
    const QString storeFile = DrinkMetrics.databasePath();
    const int rows = fill(storeFile);
    std::printf("table: %d rows (a drink a minute from %s to %s)\n", rows, qPrintable(kFirst.toString(Qt::ISODate)),
                qPrintable(kLast.toString(Qt::ISODate)));
    const QString bareFile = rootPath + "/bare.sqlite";
    QFile::copy(storeFile, bareFile);

    // The engine: the drink-log report registered as start-up does.
    ImportExport.addReport({DrinkMetrics.drinkLogReportFileWExt(), [] { return DrinkMetrics.drinkLogReportFileHeader(); },
                            [](const QString &b, const QString &e) { DrinkMetrics.buildDrinkLogReport(b, e); }});
    const QString destination = AppPaths.nvmRootFolder() + "Reports/";
    QElapsedTimer t;
    t.start();
    ImportExport.generateReports(kFirst.toString(Qt::ISODate), kLast.toString(Qt::ISODate));
    const bool ok = ImportExport.exportReports(AppPaths.databaseWorkingGet(false), destination);
    const double engineMs = t.nsecsElapsed() / 1e6;
    const int engineLines = lineCount(destination + DrinkMetrics.drinkLogReportFileWExt()) - 1; // less the header

    // The sqlite3 tool: the same rows as CSV into a file.
    const QString csv = rootPath + "/bare.csv";
    const QString sql = QStringLiteral(
        "SELECT Date, SizeIndex, RecipeID, SUM(Count), (SELECT SUM(CountLife) FROM DrinkLog b WHERE b.Date <= a.Date "
        "AND b.RecipeID = a.RecipeID AND b.SizeIndex = a.SizeIndex) FROM DrinkLog a WHERE Date BETWEEN '%1' AND '%2' "
        "GROUP BY Date, RecipeID, SizeIndex HAVING SUM(Count) > 0 ORDER BY Date;")
                            .arg(kFirst.toString(Qt::ISODate), kLast.toString(Qt::ISODate));
    t.restart();
    QProcess tool;
    tool.setStandardOutputFile(csv);
    tool.start("sqlite3", {"-csv", bareFile, sql});
    tool.waitForFinished(-1);
    const double toolMs = t.nsecsElapsed() / 1e6;
    const int toolLines = lineCount(csv);

    std::printf("engine: %.0f ms, %d rows, export %s\n", engineMs, engineLines, ok ? "ok" : "FAILED");
    std::printf("sqlite3 -csv: %.0f ms, %d rows\n", toolMs, toolLines);
    std::printf("ratio %.2f\n", toolMs > 0 ? engineMs / toolMs : 0.0);
    return ok && engineLines == toolLines ? 0 : 1;
}
