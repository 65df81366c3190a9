// The dispense sequencer over the real link against the board simulator:
// the recipe elements and the start 7503 a beverage puts on the wire, hot
// water through the pump, the answer, resend and restart timelines, stop and
// abort, and what an accepted drink records (statistics database read with
// the sqlite3 tool, counters with Python's INI parser). Expected values are
// worked out by hand from the recipe figures of each row.

#include "AppPaths.h"
#include "BeverageManager.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "HopperManager.h"
#include "MachineFixture.h"
#include "ProductController.h"
#include "Recipe.h"
#include "RecipeController.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace machine_fixture;

namespace {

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

void writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QSettings ini(path, QSettings::IniFormat);
    for (const auto &kv : values)
        ini.setValue(kv.first, kv.second);
    ini.sync();
}

// Volumes are stored in US fluid ounces; a metric row stores the ounces
// that show as its whole millilitres.
QString stored(double value, bool metric)
{
    return QString::number(metric ? value * 0.033814 : value, 'g', 12);
}

// "362=2100 289=400 288=1:200 253.0=15000 ..." in the order of the wire.
QString render(const BoardSimulator::DispenseStart &start)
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

int countIds(const QVector<BoardFrame> &frames, int id)
{
    return int(std::count_if(frames.begin(), frames.end(), [id](const BoardFrame &f) { return f.id == id; }));
}

} // namespace

Q_DECLARE_METATYPE(Drink)

class TestBeverageManager : public QObject
{
    Q_OBJECT
    Board board;
    std::unique_ptr<BeverageManager_c> bm;
    QString eventDb;
    QString drinkDb;

    void writeLibrary(const Drink &d, double boldPercent = 0, double leaveRoomPercent = 0)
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
                 {{"Version", 1}, {"MinMaxValues/Max/Coffee/BrewRate", 8}, {"MinMaxValues/Max/Coffee/GrindWeight", 125}});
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
                                             {"R/HotWater/Size_1/Volume", stored(d.finished, d.metric)}};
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

private slots:
    void initTestCase()
    {
        // The sequencer's trace is long; the checks read the wire, the databases and the files.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        board.send(Board::readyMachine());
        DrinkMetrics.init();
        eventDb = AppPaths.databaseWorkingGet(false) + QCoreApplication::applicationName() + "_db.sqlite";
        drinkDb = AppPaths.databaseWorkingGet(false) + DrinkMetrics.dataBaseNameWExt();
        board.sim.setBrewStepMs(0);
    }

    void cleanupTestCase() { board.stop(); }

    void init()
    {
        // A fresh sequencer (its counters run across beverages) on the real link.
        bm.reset(new BeverageManager_c);
        bm->init();
        board.sim.setStartAnswers({});
        board.sim.setBrewStepMs(0);
        board.sim.clearReceived();
    }

    void cleanup()
    {
        // The board's cycle ends before the next case starts.
        QTRY_VERIFY(board.sim.brewStatus() <= 0);
        board.settle();
        bm.reset();
    }

    // ---- elements and bytes before 7503
    void elements_data()
    {
        QTest::addColumn<Drink>("drink");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("leaveRoom");
        QTest::addColumn<int>("suppress");
        QTest::addColumn<QStringList>("starts");
        const QString single30 = "362=2100 289=400 288=1:200 253.0=15000 253.1=0 253.2=0 287=300 256=50 618=20 812=50";
        Drink d;
        QTest::newRow("30 g metric 240/40/20") << d << false << false << 0 << QStringList{single30};
        Drink g100 = d;
        g100.grind = 100;
        // a third of every volume, of the compensation (33.3 ml) and of weight
        // and dwell; the full brew rate; the rinse on the last cycle only
        const QString cycle100 = "362=933 289=133 288=1:66 253.0=16666 253.1=0 253.2=0 287=333 256=16 618=20 812=%1";
        QTest::newRow("100 g: 3 cycles") << g100 << false << false << 0
                                         << QStringList{cycle100.arg(0), cycle100.arg(0), cycle100.arg(50)};
        Drink g45 = d;
        g45.grind = 45;
        QTest::newRow("45 g: 1 cycle") << g45 << false << false << 0
                                       << QStringList{"362=2250 289=400 288=1:200 253.0=22500 253.1=0 253.2=0 287=450 256=50 618=20 812=50"};
        Drink g4501 = d;
        g4501.grind = 45.01;
        const QString cycle4501 = "362=1125 289=200 288=1:100 253.0=11252 253.1=0 253.2=0 287=225 256=25 618=20 812=%1";
        QTest::newRow("45.01 g: 2 cycles") << g4501 << false << false << 0 << QStringList{cycle4501.arg(0), cycle4501.arg(50)};
        // 10.8, 1.8 and 0.9 oz; brew 10.8 - 2.7 + 20 x 0.0338 = 8.776 oz x 295.7353 = 2595.3
        Drink us;
        us.metric = false;
        us.grind = 20;
        us.finished = 12;
        us.pre = 2;
        us.bypass = 1;
        us.leaveRoomEnabled = true;
        QTest::newRow("US leave-room 10 %") << us << false << true << 0
                                            << QStringList{"362=2595 289=532 288=1:266 253.0=10000 253.1=0 253.2=0 287=200 256=50 618=20 812=50"};
        Drink negative = d;
        negative.finished = 50;
        negative.pre = 40;
        negative.bypass = 30;
        negative.grind = 10; // 50 - 70 + 10 < 0
        QTest::newRow("negative brew volume") << negative << false << false << 0
                                              << QStringList{"362=0 289=400 288=1:300 253.0=5000 253.1=0 253.2=0 287=100 256=50 618=20 812=50"};
        Drink noPre = d;
        noPre.pre = 0;
        QTest::newRow("no pre-infusion: dwell 0") << noPre << false << false << 0
                                                  << QStringList{"362=2500 289=0 288=1:200 253.0=15000 253.1=0 253.2=0 287=300 256=0 618=20 812=50"};
        Drink bold = d;
        bold.grind = 20;
        bold.boldEnabled = true; // 20 g + 20 % = 24 g; the compensation stays 20 ml
        QTest::newRow("bold 20 % on 20 g") << bold << true << false << 0
                                           << QStringList{"362=2000 289=400 288=1:200 253.0=12000 253.1=0 253.2=0 287=240 256=50 618=20 812=50"};
        Drink fifty = d;
        fifty.grind = 24;
        fifty.fiftyFifty = true; // 12 g each at 2 g/s, left and right
        QTest::newRow("50/50 at 2 g/s") << fifty << false << false << 0
                                        << QStringList{"362=2040 289=400 288=1:200 253.0=6000 253.1=0 253.2=6000 287=240 256=50 618=20 812=50"};
        Drink notReady = d;
        notReady.leftHopperEnabled = false;
        QTest::newRow("hopper not ready: zeros") << notReady << false << false << 0
                                                 << QStringList{"362=2100 289=400 288=1:200 253.0=0 253.1=0 253.2=0 287=300 256=50 618=20 812=50"};
        Drink rate0 = d;
        rate0.leftRate = 0;
        QTest::newRow("grind rate 0") << rate0 << false << false << 0
                                      << QStringList{"362=2100 289=400 288=1:200 253.0=0 253.1=0 253.2=0 287=300 256=50 618=20 812=50"};
        Drink huge = d;
        huge.finished = 7000; // (7000 - 60 + 30) x 10 = 69700
        huge.leftRate = 0.4;  // 30 g / 0.4 g/s = 75000 ms
        QTest::newRow("over-range clamped") << huge << false << false << 0
                                            << QStringList{"362=65535 289=400 288=1:200 253.0=65535 253.1=0 253.2=0 287=300 256=50 618=20 812=50"};
        QTest::newRow("suppression 1") << d << false << false << 1
                                       << QStringList{"253.0=15000 253.1=0 253.2=0 287=300 256=50 618=20 812=50"};
        QTest::newRow("suppression 17") << d << false << false << 17
                                        << QStringList{"253.0=15000 253.1=0 253.2=0 287=300 256=50 618=20 812=50"};
        QTest::newRow("suppression 7") << d << false << false << 7
                                       << QStringList{"362=2100 289=400 288=1:200 253.0=15000 253.1=0 253.2=0 287=300 812=50"};
    }

    void elements()
    {
        QFETCH(Drink, drink);
        QFETCH(bool, bold);
        QFETCH(bool, leaveRoom);
        QFETCH(int, suppress);
        QFETCH(QStringList, starts);
        writeLibrary(drink, bold ? 20 : 0, leaveRoom ? 10 : 0);
        bm->testRetryShutOffMessage(quint16(suppress));
        board.sim.setBrewStepMs(5); // a cycle in 150 ms: later cycles follow the idle brew system
        const int drinksBefore = drinks();
        RecipeController.startBeverage(bold, leaveRoom);
        waitStarts(starts.size());
        QTRY_VERIFY(!RecipeController.getMultiBrewEnabled());
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        QStringList seen;
        for (const auto &s : board.sim.dispenseStarts())
            seen << render(s);
        QCOMPARE(seen, starts);
        // One drink recorded, however many cycles.
        QCOMPARE(drinks() - drinksBefore, 1);
    }

    // ---- hot water
    void hotWater_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("pump");
        // 0, rate x10, valve bits (low byte first; 0x40000000 drain after),
        // volume (355 + 0.5) x 10 = 3555, time 0
        QTest::newRow("direct valve: [1, 25], 30 ml/s") << true << "00 01 2C 01 80 00 40 0D E3 00 00";
        QTest::newRow("bypass: [1, 3], half of 8 ml/s") << false << "00 00 28 05 00 00 40 0D E3 00 00";
    }

    void hotWater()
    {
        QFETCH(bool, direct);
        QFETCH(QString, pump);
        Drink water;
        water.product = "Water";
        water.finished = 355;
        writeLibrary(water);
        ControlBoard.slot_DirectHotWaterValveDetect(direct);
        const int drinksBefore = drinks();
        const double volumeBefore = drinkSum("Volume");
        const int dispenseRows = rows(DRAVEL_EVENT_ID_DISPENSE);
        QSignalSpy sent(bm.get(), &BeverageManager_c::signalRecipeSentSuccess);
        RecipeController.startBeverage(false, false);
        // Recorded at once, before the board says anything.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(drinks() - drinksBefore, 1);
        QCOMPARE(rows(DRAVEL_EVENT_ID_DISPENSE) - dispenseRows, 1);
        QCOMPARE(drinkSum("Volume") - volumeBefore, 355.0);
        QCOMPARE(bm->currentDispenseType(), BeverageManager_c::DISPENSE_WATER);
        QVERIFY(bm->isWaterStartPending());
        QTRY_COMPARE(countIds(board.sim.received(), 7537), 1);
        board.settle();
        QCOMPARE(countIds(board.sim.received(), 7503), 0);
        for (const BoardFrame &f : board.sim.received()) {
            if (f.id == 7537)
                QCOMPARE(BoardCodec::toHex(f.data), pump);
        }
        // The pump running clears the start-pending flag (machine model).
        QTRY_VERIFY(board.sim.pumpRunning());
        QTRY_VERIFY(!bm->isWaterStartPending());
        ControlBoard.waterPumpCommandStop();
        QTRY_VERIFY(!board.sim.pumpRunning());
        ControlBoard.slot_DirectHotWaterValveDetect(false);
    }

    // ---- answer, resend, restart, stop and abort
    void timelines_data()
    {
        QTest::addColumn<QVector<int>>("answers"); // per start: -1 silence, 0 accept, n refusal reason n
        QTest::addColumn<QString>("action");       // at 0 ms, after the first start: stop, abort, force, busy
        QTest::addColumn<int>("ticks");            // 500 ms ticks that follow
        QTest::addColumn<QVector<int>>("sentAt");  // tick of each start on the wire
        QTest::addColumn<QStringList>("failRows"); // "DispenseStartFail" rows: Data3|Data4
        QTest::addColumn<int>("noAnswer");         // signalStartAttemptFailed
        QTest::addColumn<int>("refused");          // signalResendRecipeAttemptFailed
        QTest::addColumn<int>("booked");           // drinks recorded
        QTest::addColumn<QString>("control");      // 7504 7507 7538 frames, "a b c"
        QTest::addColumn<int>("cancelRows");       // "Dispense Cancel" rows

        // Five sends 500 ms apart, then the failure at 2500 ms; nothing after.
        QTest::newRow("silence") << QVector<int>{-1, -1, -1, -1, -1} << "" << 6 << QVector<int>{0, 1, 2, 3, 4} << QStringList()
                                 << 1 << 0 << 0 << "0 0 0" << 0;
        QVector<int> thirteen(13, 5);
        QStringList retries;
        for (int n = 1; n <= 12; ++n)
            retries << QStringLiteral("Timeout - Retry|%1").arg(n);
        retries << "Timeout - Retry FAIL|N/A";
        // Twelve restarts at once; the thirteenth refusal gives up restarting,
        // and the resend 500 ms later (accepted) still goes out.
        QTest::newRow("13 refusals") << thirteen << "" << 1 << (QVector<int>(13, 0) << 1) << retries << 0 << 1 << 1 << "0 0 0" << 0;
        QTest::newRow("refusal 5, then accepted") << QVector<int>{5, 0} << "" << 3 << QVector<int>{0, 0}
                                                  << QStringList{"Timeout - Retry|1"} << 0 << 0 << 1 << "0 0 0" << 0;
        QTest::newRow("reason 2: no later send") << QVector<int>{2} << "" << 6 << QVector<int>{0} << QStringList{"Machine Not Idle|N/A"}
                                                 << 0 << 0 << 0 << "0 0 0" << 0;
        QTest::newRow("brew system busy: waiting ends") << QVector<int>{-1} << "busy" << 2 << QVector<int>{0} << QStringList() << 0
                                                        << 0 << 0 << "0 0 0" << 0;
        QTest::newRow("stop before the answer") << QVector<int>{-1} << "stop" << 6 << QVector<int>{0} << QStringList() << 0 << 0 << 0
                                                << "1 0 0" << 1;
        QTest::newRow("abort before the answer") << QVector<int>{-1} << "abort" << 6 << QVector<int>{0} << QStringList() << 0 << 0
                                                 << 0 << "0 1 0" << 1;
        QTest::newRow("abort(true)") << QVector<int>{-1} << "force" << 6 << QVector<int>{0} << QStringList() << 0 << 0 << 0 << "0 1 1"
                                     << 0;
    }

    void timelines()
    {
        QFETCH(QVector<int>, answers);
        QFETCH(QString, action);
        QFETCH(int, ticks);
        writeLibrary(Drink());
        EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST);
        board.sim.setStartAnswers(answersOf(answers));
        QSignalSpy noAnswer(bm.get(), &BeverageManager_c::signalStartAttemptFailed);
        QSignalSpy refused(bm.get(), &BeverageManager_c::signalResendRecipeAttemptFailed);
        const int after = lastRowId();
        const int drinksBefore = drinks();
        QVector<int> sentAt;
        const auto collect = [&](int tick) {
            drain();
            while (sentAt.size() < board.sim.dispenseStarts().size())
                sentAt << tick;
        };
        RecipeController.startBeverage(false, false);
        collect(0);
        if (action == "stop")
            RecipeController.stopBrew();
        else if (action == "abort")
            RecipeController.abortBrew(false);
        else if (action == "force")
            RecipeController.abortBrew(true);
        else if (action == "busy")
            board.send({BoardSimulator::machineStatus(0, 3)});
        for (int t = 1; t <= ticks; ++t) {
            tick();
            collect(t);
            if (t == 4)
                QCOMPARE(noAnswer.count(), 0); // 2000 ms: the fifth send, no failure yet
        }
        QTEST(sentAt, "sentAt");
        // Each start carries a number of its own.
        for (int i = 1; i < board.sim.dispenseStarts().size(); ++i)
            QCOMPARE(board.sim.dispenseStarts().at(i).sequence, board.sim.dispenseStarts().at(i - 1).sequence + 1);
        QFETCH(QStringList, failRows);
        QStringList expectedRows;
        for (const QString &r : failRows)
            expectedRows << "0|Drink|0|" + r;
        QCOMPARE(rowsText(DRAVEL_EVENT_ID_DISPENSE_START_FAIL, after), expectedRows.join('\n'));
        QTEST(int(noAnswer.count()), "noAnswer");
        QTEST(int(refused.count()), "refused");
        QTEST(drinks() - drinksBefore, "booked");
        const auto &rx = board.sim.received();
        QTEST(QStringLiteral("%1 %2 %3").arg(countIds(rx, 7504)).arg(countIds(rx, 7507)).arg(countIds(rx, 7538)), "control");
        QFETCH(int, cancelRows);
        QCOMPARE(rowsText(DRAVEL_EVENT_ID_DISPENSE_CANCEL, after).split('\n', QString::SkipEmptyParts).size(), cancelRows);
        if (action == "busy")
            board.send({BoardSimulator::machineStatus(0, 0)});
    }

    void failureEvents()
    {
        writeLibrary(Drink());
        EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST);
        EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_MULTIPLE);
        const auto unanswered = [this]() {
            board.sim.setStartAnswers(answersOf({-1, -1, -1, -1, -1}));
            RecipeController.startBeverage(false, false);
            for (int t = 1; t <= 5; ++t)
                tick();
            drain();
        };
        const auto answered = [this]() {
            board.sim.setStartAnswers({});
            RecipeController.startBeverage(false, false);
            drain();
        };
        unanswered();
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        answered();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        unanswered(); // the first in a row again
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_MULTIPLE));
        unanswered();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_MULTIPLE));
        answered(); // clears only the first
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_MULTIPLE));
        EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_MULTIPLE);
    }

    // A late answer, or one for another start, books nothing.
    void strayAnswers()
    {
        writeLibrary(Drink());
        board.sim.setStartAnswers(answersOf({-1}));
        const int drinksBefore = drinks();
        const int dispenseRows = rows(DRAVEL_EVENT_ID_DISPENSE);
        RecipeController.startBeverage(false, false);
        drain();
        const int seq = board.sim.dispenseStarts().at(0).sequence;
        const auto answer = [this](int ack, int sequence) {
            board.sim.send(5, 7501, QByteArray(1, char(ack)) + QByteArray::fromHex("1D4F0000") + char(sequence >> 8) + char(sequence & 0xFF));
            board.settle();
        };
        answer(1, seq + 7);
        QCOMPARE(drinks(), drinksBefore);
        QVERIFY(bm->startPendingGet());
        answer(1, seq);
        QCOMPARE(drinks() - drinksBefore, 1);
        QVERIFY(!bm->startPendingGet());
        answer(1, seq); // late duplicate
        answer(0, seq); // and a late refusal: no restart
        drain();
        QCOMPARE(drinks() - drinksBefore, 1);
        QCOMPARE(rows(DRAVEL_EVENT_ID_DISPENSE) - dispenseRows, 1);
        QCOMPARE(board.sim.dispenseStarts().size(), 1);
    }

    // A carafe in three cycles: one statistics row carrying the whole
    // beverage, three cycles counted, the grounds of every cycle.
    void carafeRecordsOnce()
    {
        Drink carafe;
        carafe.grind = 100;
        writeLibrary(carafe);
        board.sim.setBrewStepMs(5);
        const QString cycles = AppPaths.machineDataWorkingGet(false) + "machineCycleData.ini";
        const QString grounds = AppPaths.databaseWorkingGet(false) + "groundsBinFullData.ini";
        const QMap<QString, QString> cyclesBefore = iniRead(cycles);
        const QMap<QString, QString> groundsBefore = iniRead(grounds);
        const QStringList sumsBefore = drinkSums().split('|');
        const int after = lastRowId();
        // A remote order is selected: its progress event once per beverage.
        QList<quint16> apiEvents;
        int filterCounts = 0;
        bm->services().remoteSelectedSeq = [] { return quint16(100); };
        bm->services().sendSystemApiEvent = [&](quint16 e) { apiEvents << e; };
        bm->services().remoteCmdMode = [] { return true; };
        bm->services().logDispenseEvent = [&] { ++filterCounts; };
        RecipeController.startBeverage(false, false);
        waitStarts(3);
        QTRY_VERIFY(!RecipeController.getMultiBrewEnabled());
        const QStringList sums = drinkSums().split('|');
        const QMap<QString, QString> cyclesAfter = iniRead(cycles);
        const QMap<QString, QString> groundsAfter = iniRead(grounds);
        const auto delta = [](const QString &after, const QString &before) { return qRound(after.toDouble() - before.toDouble()); };
        QCOMPARE(delta(sums.at(0), sumsBefore.at(0)), 1);   // one drink
        QCOMPARE(delta(sums.at(1), sumsBefore.at(1)), 100); // usage 3 x 33.3 g
        QCOMPARE(delta(sums.at(2), sumsBefore.at(2)), 50);  // left grinder 3 x 16.67 s
        QCOMPARE(delta(sums.at(3), sumsBefore.at(3)), 240); // the carafe's volume once
        QCOMPARE(rowsText(DRAVEL_EVENT_ID_DISPENSE, after).split('\n').size(), 3);
        QCOMPARE(delta(cyclesAfter.value("General/CycleCountLifetime"), cyclesBefore.value("General/CycleCountLifetime")), 3);
        QCOMPARE(delta(cyclesAfter.value("General/LeftGrinderWeightCurrent"), cyclesBefore.value("General/LeftGrinderWeightCurrent")), 100);
        QCOMPARE(delta(groundsAfter.value("General/GroundsBinFullCurrent"), groundsBefore.value("General/GroundsBinFullCurrent")), 100);
        // The rows: lifetime count, recipe, size, time of day, recipe id.
        const QStringList dispense = rowsText(DRAVEL_EVENT_ID_DISPENSE, after).split('\n');
        QCOMPARE(dispense.last().section('|', 0, 0), cyclesAfter.value("General/CycleCountLifetime"));
        QCOMPARE(dispense.last().section('|', 1, 2), QString("Drink|0"));
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - Remote\\(VT\\)$").match(dispense.last().section('|', 3, 3)).hasMatch());
        QCOMPARE(dispense.last().section('|', 4, 4), QString("R"));
        QCOMPARE(apiEvents, QList<quint16>{41100}); // 100 - 24536, modulo 65536
        QCOMPARE(filterCounts, 3);
    }

    void hotWaterStopReportsFullVolume()
    {
        Drink water;
        water.product = "Water";
        water.finished = 355;
        writeLibrary(water);
        QList<quint16> reported;
        QList<quint16> events;
        bm->services().sendRecipeDispensedInfo = [&](const QString &, quint16 volume, quint8, const QDateTime &, quint8 reason) {
            QCOMPARE(int(reason), 1);
            reported << volume;
        };
        bm->services().sendMachineEvent = [&](quint16 e) { events << e; };
        RecipeController.startBeverage(false, false);
        RecipeController.stopBrew();
        drain();
        QCOMPARE(reported, QList<quint16>{355});
        QCOMPARE(events, QList<quint16>{192});
        // The pump stopped by a pump command of rate 0, no valves, drain after.
        QTRY_COMPARE(countIds(board.sim.received(), 7537), 2);
        QByteArray lastPump;
        for (const BoardFrame &f : board.sim.received())
            if (f.id == 7537)
                lastPump = f.data;
        QCOMPARE(BoardCodec::toHex(lastPump), QString("00 00 00 00 00 00 40 00 05 00 00"));
        QCOMPARE(countIds(board.sim.received(), 7504), 0);
        QTRY_VERIFY(!board.sim.pumpRunning());
    }

    void sequenceNumberWraps()
    {
        writeLibrary(Drink());
        bm->sequenceNumberSet(65534);
        RecipeController.startBeverage(false, false);
        waitStarts(1);
        RecipeController.startBeverage(false, false);
        waitStarts(2);
        QCOMPARE(board.sim.dispenseStarts().at(0).sequence, 65535);
        QCOMPARE(board.sim.dispenseStarts().at(1).sequence, 0);
    }
};

DU_TEST_MAIN(TestBeverageManager)
#include "tst_beveragemanager.moc"
