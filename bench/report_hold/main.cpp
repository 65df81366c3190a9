// The GUI thread's share of the drink statistics reports on a year of
// drinks (105,120 rows) against the same reports on a root with one drink,
// in the same run: two stores, each in a process of its own with the
// store's writer thread running as in the program, asked in turn (one pass
// on the year, one on the single drink, and so on). A pass asks for each
// report as the screens do (Daily Totals, Hourly Beverage, the grinder
// and drink log reports of the year's last day, and the database copy) and waits until its file
// is complete. Measured on the asking thread: the time it was not waiting
// in its event loop ("held"), and its longest stretch without waiting
// ("longest"). Prints min / median / max of each report on both roots and
// "ratio N" (the year's median held time of the Daily Totals report over
// the single drink's).
#include "DateTime.h"
#include "DrinkMetrics.h"
#include "PlatformRoot.h"
#include "Threads.h"

#include "BenchQuick.h"
#include "BenchRoot.h"
#include "YearOfDrinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

// Times every event this thread handles (timers, queued calls, posted
// events: all the work of the thread that runs the event loop).
class MeasuringApp : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;
    qint64 heldNs = 0;
    qint64 longestNs = 0;
    void reset() { heldNs = longestNs = 0; }
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (QThread::currentThread() != thread())
            return QCoreApplication::notify(receiver, event);
        if (m_depth++ > 0) {
            const bool handled = QCoreApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer t;
        t.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        --m_depth;
        const qint64 ns = t.nsecsElapsed();
        heldNs += ns;
        longestNs = std::max(longestNs, ns);
        return handled;
    }

private:
    int m_depth = 0;
};

// Takes reportFinished of a store that has it (found at run time, so the
// bench also measures a store without it).
class FinishedReceiver : public QObject
{
    Q_OBJECT
public:
    std::function<void(const QString &, bool)> onFinished;
public slots:
    void finished(const QString &file, bool written)
    {
        if (onFinished)
            onFinished(file, written);
    }
};

namespace {

// The reports of a pass, as the screens ask for them.
struct Report {
    const char *name;
    QString file;
    std::function<void()> ask;
};

QList<Report> reports()
{
    const QString day = YearOfDrinks::firstDay().addDays(YearOfDrinks::kDays - 1).toString(Qt::ISODate);
    return {
        {"Daily Totals", DrinkMetrics.summaryDayFileWExt(), [] { DrinkMetrics.exportDayMetrics(); }},
        {"Hourly Beverage", DrinkMetrics.summaryDayPartFileWExt(), [] { DrinkMetrics.exportDayPartMetrics(); }},
        {"Grinder (a day)", DrinkMetrics.grinderReportFileWExt(), [day] { DrinkMetrics.buildGrinderReport(day, day); }},
        {"Drink log (a day)", DrinkMetrics.drinkLogReportFileWExt(), [day] { DrinkMetrics.buildDrinkLogReport(day, day); }},
        // The database copy into a folder (a stick's stand-in), by the
        // call the store has: handed over, or made in the call.
        {"Beverage Database", DrinkMetrics.dataBaseNameWExt(),
         [] {
             const QString folder = PlatformRoot::root() + QStringLiteral("/copy/");
             QDir().mkpath(folder);
             if (!QMetaObject::invokeMethod(&DrinkMetrics, "startDataBaseExport", Q_ARG(QString, folder)))
                 QMetaObject::invokeMethod(&DrinkMetrics, "exportDataBase", Q_ARG(QString, folder));
         }},
    };
}

// The store of one root, served over standard input: "pass" runs every
// report once and answers one line "held longest ..." (ms, per report).
int serve(bool year)
{
    DateTime.setClock([] { return QDateTime(YearOfDrinks::firstDay().addDays(YearOfDrinks::kDays), QTime(9, 30)); });
    auto &s = DrinkMetrics.services();
    s.recipeNameFromId = [](const QString &id) { return id; };
    // A store file of its own, then the rows.
    DrinkMetrics.init();
    DrinkMetrics.closeDatabase();
    DrinkMetrics.init();
    if (year) {
        const int rows = YearOfDrinks::fillDrinks(DrinkMetrics.databasePath(), benchSize(YearOfDrinks::kDays, 20));
        if (rows <= 0)
            return 1;
    } else {
        DrinkMetrics_c::struct_RecipeFacts r;
        r.recipeId = r.name = YearOfDrinks::recipeId(0);
        r.categoryName = "Coffee";
        r.productType = "Regular";
        r.productId = r.productName = YearOfDrinks::productId(0);
        DrinkMetrics.addDispense(r, 1, 300.0f, 9.0f, 1500.0f, 0, 0,
                                 QDateTime(YearOfDrinks::firstDay().addDays(YearOfDrinks::kDays - 1), QTime(8, 0)));
    }

    Threads_c::struct_ThreadDef table[] = {
        {new QThread, nullptr, QStringLiteral("Drink Statistics Task"), QThread::NormalPriority,
         &DrinkMetrics_c::writerObject},
        {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
    };
    Threads_c threads(table);
    threads.init();

    bool allWritten = true;
    auto *app = static_cast<MeasuringApp *>(QCoreApplication::instance());

    // A store that hands its reports over says so with reportFinished;
    // one that writes them in the call has its file when the call returns.
    FinishedReceiver receiver;
    const int signalIndex = DrinkMetrics.metaObject()->indexOfSignal("reportFinished(QString,bool)");
    const bool handsOver = signalIndex >= 0;
    if (handsOver)
        QObject::connect(&DrinkMetrics, DrinkMetrics.metaObject()->method(signalIndex), &receiver,
                         receiver.metaObject()->method(receiver.metaObject()->indexOfSlot("finished(QString,bool)")));

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line != "pass")
            break;
        QString answer;
        for (const Report &r : reports()) {
            QEventLoop loop;
            QElapsedTimer wall;
            const bool handedOver = handsOver && (r.file != DrinkMetrics.dataBaseNameWExt()
                                                  || DrinkMetrics.metaObject()->indexOfMethod("startDataBaseExport(QString)") >= 0);
            bool asked = false;
            bool done = false;
            receiver.onFinished = [&](const QString &file, bool written) {
                if (file != r.file)
                    return;
                done = true;
                allWritten = allWritten && written;
                if (asked)
                    loop.quit();
            };
            QTimer::singleShot(0, &loop, [&] {
                app->reset();
                wall.start();
                r.ask();
                asked = true;
                if (done || !handedOver)
                    loop.quit();
            });
            loop.exec();
            const double wallMs = wall.nsecsElapsed() / 1e6;
            answer += QString::asprintf("%.3f %.3f %.3f ", app->heldNs / 1e6, app->longestNs / 1e6, wallMs);
        }
        if (!allWritten)
            return 1;
        // The store's own lines go to the same output: this one is marked.
        std::printf("figures %s\n", qPrintable(answer.trimmed()));
        std::fflush(stdout);
    }
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const bool child = argc > 2 && std::string(argv[1]) == "--serve";
    if (!child && !BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-report-hold-XXXXXX", argv);
    MeasuringApp app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (child) {
        const BenchRoot::Removal removal;
        return serve(std::string(argv[2]) == "year");
    }
    const BenchRoot::Removal removal;
    const int passes = benchSize(5, 1);

    QProcess stores[2];
    const char *const kinds[2] = {"year", "one"};
    for (int i = 0; i < 2; ++i) {
        const QString root = removal.path + QLatin1Char('/') + QLatin1String(kinds[i]);
        QDir().mkpath(root);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("DU_BENCH_ROOT", root);
        stores[i].setProcessEnvironment(env);
        stores[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        stores[i].start(QCoreApplication::applicationFilePath(), {"--serve", kinds[i]});
        if (!stores[i].waitForStarted(10000))
            return 1;
    }
    const int count = reports().size();
    // figures[root][report][0 held, 1 longest, 2 wall] over the passes
    std::vector<std::vector<std::vector<std::vector<double>>>> figures(
        2, std::vector<std::vector<std::vector<double>>>(count, std::vector<std::vector<double>>(3)));
    bool ok = true;
    for (int pass = 0; pass < passes && ok; ++pass) {
        for (int i = 0; i < 2 && ok; ++i) {
            stores[i].write("pass\n");
            QString figuresLine;
            while (ok && figuresLine.isEmpty()) {
                while (ok && !stores[i].canReadLine())
                    ok = stores[i].waitForReadyRead(600000);
                const QString line = QString::fromLatin1(stores[i].readLine()).simplified();
                if (line.startsWith("figures "))
                    figuresLine = line.mid(8);
            }
            const QStringList values = figuresLine.split(' ');
            ok = ok && values.size() == 3 * count;
            for (int r = 0; ok && r < count; ++r)
                for (int f = 0; f < 3; ++f)
                    figures[i][r][f].push_back(values.at(3 * r + f).toDouble());
        }
    }
    for (QProcess &p : stores) {
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            ok = false;
    }
    if (!ok) {
        std::printf("a store did not answer\n");
        return 1;
    }
    std::printf("%d passes, each report on a year of drinks (%d rows) and on one drink, in turn\n", passes,
                YearOfDrinks::rowsFor(benchSize(YearOfDrinks::kDays, 20)));
    const auto mmm = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return QString::asprintf("%.2f / %.2f / %.2f", v.front(), v[v.size() / 2], v.back());
    };
    for (int r = 0; r < count; ++r) {
        const char *name = reports().at(r).name;
        for (int i = 0; i < 2; ++i)
            std::printf("%-18s %-4s GUI thread held %s ms, longest %s ms, report done after %s ms (min / median / max)\n",
                        name, kinds[i], qPrintable(mmm(figures[i][r][0])), qPrintable(mmm(figures[i][r][1])),
                        qPrintable(mmm(figures[i][r][2])));
    }
    double worst = 0;
    for (int r = 0; r < count; ++r)
        worst = std::max(worst, *std::max_element(figures[0][r][0].begin(), figures[0][r][0].end()));
    std::printf("year: the most a report held the GUI thread in a pass: %.2f ms (goal under 100 ms)\n", worst);
    const double one = median(figures[1][0][0]);
    std::printf("ratio %.2f (Daily Totals, GUI thread held: year / one drink, medians)\n",
                one > 0 ? median(figures[0][0][0]) / one : 0.0);
    return 0;
}

#include "main.moc"
