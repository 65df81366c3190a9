// Helper of tst_carerecordskill: the care records and the care log on the
// development root the test gives (DISPLAY_UNIT_ROOT), completing a clean
// every millisecond until it is killed. The clock starts at the minute given
// as the first argument and moves on a minute a completion, so each
// completion's date tells which completion it was. After each one it prints
// "completed N" (the clean count as the records hold it).
#include "AppPaths.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "DateTime.h"
#include "EventManager.h"
#include "SystemFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const qint64 firstMinute = argc > 1 ? QByteArray(argv[1]).toLongLong() : 0;
    qint64 done = 0;
    const QDateTime base(QDate(2026, 3, 2), QTime(0, 0));
    DateTime.setClock([&] { return base.addSecs(60 * (firstMinute + done)); });
    QDir().mkpath(AppPaths.databaseWorkingGet(false));
    // As the program's start does: a kill can leave the records' lock file
    // empty, which Qt takes as held for 30 s.
    SystemFiles_c::cleanUpTempFiles(AppPaths.nvmRootFolder());
    EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
    CareLog.init();
    CareCleaning_c engine;
    engine.openCareRecords();

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++done;
        engine.cleanComplete(true);
        std::printf("completed %u\n", engine.currentCountGet(CareCleaning_c::CARE_CLEAN));
        std::fflush(stdout);
    });
    tick.start(1);
    return app.exec();
}
