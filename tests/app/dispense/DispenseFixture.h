#pragma once

// What the dispense sequencer's tests share: the sequencer on the real link
// against the board simulator, a recipe library of one recipe written per
// case, readers of the wire, the databases (sqlite3 tool) and the files.

#include "AppPaths.h"
#include "BeverageManager.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "ErrorLog.h"
#include "ErrorLogLines.h"
#include "HopperManager.h"
#include "MachineFixture.h"
#include "ProductController.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace dispense_fixture {

using namespace machine_fixture;
using RecipeFixtures::writeIni;

// One recipe size 1 (index 0), in the display unit of the row.
struct Drink
{
    bool metric = true;
    double grind = 30, finished = 240, pre = 40, bypass = 20, dwell = 5, rate = 2;
    double rinseMl = 50;
    bool boldEnabled = false, leaveRoomEnabled = false, fiftyFifty = false;
    QString product = QStringLiteral("Bean");
    double leftRate = 2, rightRate = 2;
    bool leftHopperEnabled = true;
};

// Volumes are stored in US fluid ounces; a metric row stores the ounces
// that show as its whole millilitres.
inline QString stored(double value, bool metric)
{
    return QString::number(metric ? value * 0.033814 : value, 'g', 12);
}

// "362=2100 289=400 288=1:200 253.0=15000 ..." in the order of the wire.
inline QString render(const BoardSimulator::DispenseStart &start)
{
    QStringList parts;
    for (const BoardFrame &f : start.elements) {
        const int v = (quint8(f.data.at(f.data.size() - 2)) << 8) | quint8(f.data.back());
        if (f.id == 253)
            parts << QStringLiteral("253.%1=%2").arg(quint8(f.data.at(0))).arg(v);
        else if (f.id == 288)
            parts << QStringLiteral("288=%1:%2").arg(quint8(f.data.at(1))).arg(v);
        else
            parts << QStringLiteral("%1=%2").arg(f.id).arg(v);
    }
    return parts.join(QLatin1Char(' '));
}

inline int countIds(const QVector<BoardFrame> &frames, int id)
{
    return int(std::count_if(frames.begin(), frames.end(), [id](const BoardFrame &f) { return f.id == id; }));
}


} // namespace dispense_fixture

Q_DECLARE_METATYPE(dispense_fixture::Drink)

namespace dispense_fixture {

class DispenseFixture : public QObject
{
protected:
    Board board;
    std::unique_ptr<BeverageManager_c> bm;
    QString eventDb;
    QString drinkDb;

    // The recipe limits every case has, and those a case adds.
    using Limits = QList<QPair<QString, QVariant>>;
    void writeLibrary(const Drink &d, double boldPercent = 0, double leaveRoomPercent = 0, const Limits &limits = {})
    {
        Locale.setMeasurementUnits(d.metric ? Locale_c::Metric : Locale_c::US);
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
                 {{"Version", 1}, {"Bean/General/Name", "Bean"}, {"Bean/General/Name2", ""}, {"Bean/General/Category", "CATEGORY_COFFEE"},
                  {"Bean/General/SortIndex", 1}, {"Bean/General/GrindRate/Left", d.leftRate}, {"Bean/General/GrindRate/Center", d.leftRate},
                  {"Bean/General/GrindRate/Right", d.leftRate}, {"Bean2/General/Name", "Bean2"}, {"Bean2/General/Name2", ""},
                  {"Bean2/General/Category", "CATEGORY_COFFEE"}, {"Bean2/General/SortIndex", 2},
                  {"Bean2/General/GrindRate/Left", d.rightRate}, {"Bean2/General/GrindRate/Center", d.rightRate},
                  {"Bean2/General/GrindRate/Right", d.rightRate}, {"Water/General/Name", "Water"}, {"Water/General/Name2", ""},
                  {"Water/General/Category", "CATEGORY_HOT_WATER"}, {"Water/General/SortIndex", 3}});
        ProductController.init(nullptr);
        QFile::remove(AppPaths.settingsIniWorkingGet(false) + "HopperManager_Scratch.ini");
        writeIni(AppPaths.settingsIniWorkingGet(false) + "HopperManager.ini",
                 {{"CoffeeLeft/ProductId", "Bean"}, {"CoffeeLeft/Enabled", d.leftHopperEnabled ? "true" : "false"},
                  {"CoffeeCenter/ProductId", ""}, {"CoffeeCenter/Enabled", "false"},
                  {"CoffeeRight/ProductId", "Bean2"}, {"CoffeeRight/Enabled", "true"}});
        HopperManager.init();
        const QString w = AppPaths.recipesIniWorkingGet(false);
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniWorkingGet(false) + "RecipeLibraryLimits.ini",
                 Limits{{"Version", 1}, {"MinMaxValues/Max/Coffee/BrewRate", 8}, {"MinMaxValues/Max/Coffee/GrindWeight", 125}} + limits);
        writeIni(w + "globalRecipeFeaturesConfig.ini",
                 {{"Version", 1}, {"BoldAvailableToRecipes", "true"}, {"BoldValue", boldPercent}, {"LeaveRoomAvailableToRecipes", "true"},
                  {"LeaveRoomValue", leaveRoomPercent}});
        QList<QPair<QString, QVariant>> v = {{"Version", 1},
                                             {"R/General/Name", "Drink"},
                                             {"R/General/Name2", ""},
                                             {"R/General/SortIndex", 1},
                                             {"R/General/Enabled", "true"},
                                             {"R/General/EnabledUser", "true"},
                                             {"R/General/Product", d.product},
                                             {"R/General/Product2", d.fiftyFifty ? "Bean2" : ""},
                                             {"R/Coffee/BoldAvailable", d.boldEnabled ? "true" : "false"},
                                             {"R/Coffee/LeaveRoomAvailable", d.leaveRoomEnabled ? "true" : "false"},
                                             {"R/Coffee/FinishRinseAvailable", "true"},
                                             {"R/Coffee/FinishRinseVolume", d.rinseMl},
                                             {"R/General/Size_1/Available", "true"},
                                             {"R/General/Size_1/AvailableUser", "true"},
                                             {"R/Coffee/Size_1/GrindWeight", d.grind},
                                             {"R/Coffee/Size_1/Volume", stored(d.finished, d.metric)},
                                             {"R/Coffee/Size_1/PreInfusionVolume", stored(d.pre, d.metric)},
                                             {"R/Coffee/Size_1/DilutionValveVolume", stored(d.bypass, d.metric)},
                                             {"R/Coffee/Size_1/Dwell", d.dwell},
                                             {"R/Coffee/Size_1/BrewRate", d.rate},
                                             {"R/HotWater/Size_1/Volume", stored(d.finished, d.metric)},
                                             {"S/General/Name", "Other"},
                                             {"S/General/Name2", ""},
                                             {"S/General/SortIndex", 2},
                                             {"S/General/Enabled", "true"},
                                             {"S/General/EnabledUser", "true"},
                                             {"S/General/Product", "Bean"},
                                             {"S/General/Size_1/Available", "true"},
                                             {"S/General/Size_2/Available", "true"},
                                             {"S/Coffee/Size_1/GrindWeight", 60},
                                             {"S/Coffee/Size_2/GrindWeight", 90},
                                             {"S/Coffee/Size_1/Volume", stored(300, d.metric)},
                                             {"S/Coffee/Size_2/Volume", stored(400, d.metric)}};
        writeIni(w + "recipes.ini", v);
        RecipeController.init(nullptr);
        RecipeController.setCurrentRecipeIndex(0);
        RecipeController.setCurrentSize(0);
        QVERIFY(RecipeController.currentRecipe());
        QCOMPARE(RecipeController.currentRecipe()->recipeId(), QString("R"));
    }

    // The event log's text of an event ("<prefix>-<number> <name>").
    static QString logged(const QString &eventName)
    {
        return EventManager.eventTypePrefix(eventName) + '-' + EventManager.eventIdNumber(eventName, true) + ' '
               + EventManager.eventDisplayName(eventName, false);
    }
    int rows(const QString &eventName) const
    {
        return sqlite(eventDb, "SELECT COUNT(*) FROM tblEvents WHERE Event = '" + logged(eventName) + "';").toInt();
    }
    // Data1 to Data4 and Count of the event's rows after row id `after`, one line each.
    QString rowsText(const QString &eventName, int after) const
    {
        return sqlite(eventDb, "SELECT Count, Data1, Data2, Data3, Data4 FROM tblEvents WHERE Event = '" + logged(eventName)
                                   + "' AND rowid > " + QString::number(after) + " ORDER BY rowid;");
    }
    int lastRowId() const { return sqlite(eventDb, "SELECT COALESCE(MAX(rowid), 0) FROM tblEvents;").toInt(); }
    // Drinks in the statistics (a row per date, recipe, size and hour counts them).
    int drinks() const { return sqlite(drinkDb, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;").toInt(); }
    // Drinks, usage, left grind time and volume summed, "a|b|c|d".
    QString drinkSums() const
    {
        return sqlite(drinkDb, "SELECT COALESCE(SUM(Count), 0), COALESCE(SUM(Usage), 0), COALESCE(SUM(LeftGrindTime), 0), "
                               "COALESCE(SUM(Volume), 0) FROM DrinkLog;");
    }
    double drinkSum(const QString &column) const
    {
        return sqlite(drinkDb, "SELECT COALESCE(SUM(" + column + "), 0) FROM DrinkLog;").toDouble();
    }

    // Starts reaching the board (each with its elements) and answers reaching the sequencer.
    void waitStarts(int n)
    {
        QTRY_COMPARE(board.sim.dispenseStarts().size(), n);
        board.settle();
    }
    void tick(int ms = 500)
    {
        MachineTimer_c::advanceForTesting(ms);
        board.settle();
    }
    QStringList debugLines(const QString &containing) const
    {
        QFile f(AppPaths_c::APP_PATHS_NVM_DATA_PATH + DisplayLink_c::debugMsgFileName);
        QStringList out;
        if (f.open(QIODevice::ReadOnly)) {
            for (const QString &line : QString::fromLocal8Bit(f.readAll()).split("\r\n"))
                if (line.contains(containing))
                    out << line.mid(line.indexOf(' ') + 1);
        }
        return out;
    }

    // Everything the display sent has reached the board, and every answer
    // the board gave (and every restart it caused) has come back.
    void drain()
    {
        int before = -1;
        while (before != board.sim.dispenseStarts().size()) {
            before = board.sim.dispenseStarts().size();
            ++marker;
            const quint8 zero = 0;
            DisplayLink.txFormattedMsg(DL_MSG_REQUEST, quint16(marker), 1, &zero);
            QTRY_VERIFY(std::any_of(board.sim.received().begin(), board.sim.received().end(),
                                    [this](const BoardFrame &f) { return f.type == DL_MSG_REQUEST && f.id == marker; }));
            board.settle();
        }
    }
    int marker = 4000;

    static QVector<BoardSimulator::StartAnswer> answersOf(const QVector<int> &codes)
    {
        // -1 silence, 0 accept, n refusal with reason n
        QVector<BoardSimulator::StartAnswer> out;
        for (int c : codes)
            out << BoardSimulator::StartAnswer{c < 0 ? BoardSimulator::START_SILENT : c == 0 ? BoardSimulator::START_ACCEPT
                                                                                         : BoardSimulator::START_REFUSE,
                                               qMax(c, 0)};
        return out;
    }

    // initTestCase, init, cleanup and cleanupTestCase of the test classes.
    void startUp()
    {
        // The sequencer's trace is long; the checks read the wire, the databases and the files.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        board.send(Board::readyMachine());
        // A machine ready for drink after drink: an unmonitored grounds bin
        // never fills (the sequencer refuses a start on a full one).
        ControlBoard.machSettingsGroundsBinMonitoringSet(false);
        ControlBoard.groundsBinLevelStatusUpdate();
        DrinkMetrics.init();
        eventDb = AppPaths.databaseWorkingGet(false) + QCoreApplication::applicationName() + "_db.sqlite";
        drinkDb = AppPaths.databaseWorkingGet(false) + DrinkMetrics.dataBaseNameWExt();
        board.sim.setBrewStepMs(0);
    }

    void shutDown() { board.stop(); }

    void freshSequencer()
    {
        // A fresh sequencer (its counters run across beverages) on the real link.
        bm.reset(new BeverageManager_c);
        bm->init();
        board.sim.setStartAnswers({});
        board.sim.setBrewStepMs(0);
        board.sim.clearReceived();
    }

    void finishCase()
    {
        // The board's cycle ends before the next case starts.
        QTRY_VERIFY(board.sim.brewStatus() <= 0);
        board.settle();
        bm.reset();
    }
};

} // namespace dispense_fixture
