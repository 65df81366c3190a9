// Helper of tst_carelog: the care log on the development root the test gives
// (DISPLAY_UNIT_ROOT) with a row and its model loaded, as the program runs
// it; then the application object goes, as at the end of main. It prints
// the SQL connections left after that ("connections: " and their names) and
// whether the care log still holds its model ("model: kept" / "model: none").
#include "AppPaths.h"
#include "CareLog.h"
#include "EventManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QSqlDatabase>

#include <cstdio>

int main(int argc, char **argv)
{
    {
        QCoreApplication app(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        QDir().mkpath(AppPaths.database());
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        CareLog.init();
        CareLog.add(QStringLiteral("CleanComplete"));
        if (CareLog.rowCount() != 1) {
            std::printf("rows: %d\n", CareLog.rowCount());
            return 2;
        }
    }
    std::printf("connections: %s\n", qPrintable(QSqlDatabase::connectionNames().join(QLatin1Char(' '))));
    std::printf("model: %s\n", CareLog.getModel() ? "kept" : "none");
    return 0;
}
