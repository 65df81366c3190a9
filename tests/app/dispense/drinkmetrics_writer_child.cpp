// Helper of tst_drinkmetricswriter: the drink statistics store with its
// writer in the thread table's thread, on the development root the test
// gives (DISPLAY_UNIT_ROOT), logging a drink every millisecond until it is
// killed. The clock starts at the minute given as the first argument and
// moves on a minute a drink, so rows of new hours keep being inserted. Each
// refresh prints "written N" (the lifetime cups of the table as the writer
// read them), after the drink's own line "logged N".
#include "AppPaths.h"
#include "DateTime.h"
#include "DrinkMetrics.h"
#include "SystemFiles.h"
#include "Threads.h"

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
    qint64 logged = 0;
    const QDateTime base(QDate(2024, 3, 5), QTime(0, 0));
    DateTime.setClock([&] { return base.addSecs(60 * (firstMinute + logged)); });
    QDir().mkpath(AppPaths.databaseWorkingGet(false));
    // As the program's start does: a kill can leave the settings file's
    // lock file empty, which Qt takes as held for 30 s.
    SystemFiles_c::cleanUpTempFiles(AppPaths.nvmRootFolder());

    auto &s = DrinkMetrics.services();
    s.recipeById = [](const QString &id, DrinkMetrics_c::struct_RecipeFacts &facts) {
        facts.recipeId = facts.name = id;
        return true;
    };
    DrinkMetrics.init();
    DrinkMetrics.initRecipeAndProductMetric();
    QObject::connect(&DrinkMetrics, &DrinkMetrics_c::sig_TotalMachineCupCountsLifetimeChanged, [] {
        std::printf("written %u\n", DrinkMetrics.totalMachineCupCountsLifetimeGet());
        std::fflush(stdout);
    });

    Threads_c::struct_ThreadDef table[] = {
        {new QThread, nullptr, QStringLiteral("Drink Statistics Task"), QThread::NormalPriority,
         &DrinkMetrics_c::writerObject},
        {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
    };
    Threads_c threads(table);
    threads.init();

    const QStringList recipes = {QStringLiteral("Espresso"), QStringLiteral("Latte"), QStringLiteral("Mocha")};
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        DrinkMetrics_c::struct_RecipeFacts recipe;
        recipe.recipeId = recipe.name = recipes.at(int(logged % recipes.size()));
        recipe.productId = recipe.productName = QStringLiteral("Medium Roast");
        DrinkMetrics.addDispense(recipe, quint32(logged % 5), 100.0f, 10.0f, 1500.0f, 0.0f, 0.0f,
                                 DateTime.getCurrentTime());
        ++logged;
        std::printf("logged %lld\n", logged);
        std::fflush(stdout);
    });
    tick.start(1);
    return app.exec();
}
