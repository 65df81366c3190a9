// The dispense sequencer's start over the real link against the board
// simulator: the recipe elements and the start 7503 a beverage puts on the
// wire, hot water through the pump, the start's own recipe in restarts, the
// sequence number. Expected values are worked out by hand from the recipe
// figures of each row.
#include "DispenseFixture.h"
#include "Settings.h"
#include "TestMessage.h"

using namespace dispense_fixture;

class TestBeverageManager : public DispenseFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { startUp(); }
    void cleanupTestCase() { shutDown(); }
    void init() { freshSequencer(); }
    void cleanup() { finishCase(); }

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
        Drink grams213 = d;
        grams213.grind = 21.3; // 213 tenths on 287, not the float's 212.99...
        QTest::newRow("grind weight 21.3 g") << grams213 << false << false << 0
                                             << QStringList{"362=2013 289=400 288=1:200 253.0=10650 253.1=0 253.2=0 287=213 256=50 618=20 812=50"};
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

    // ---- tenths of the board's fields (grind weight, dwell, brew rate)
    void tenths_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("tenths");
        QTest::newRow("21.3 g") << 21.3f << 213;
        QTest::newRow("0.1") << 0.1f << 1;
        QTest::newRow("8.7") << 8.7f << 87;
        QTest::newRow("30") << 30.0f << 300;
        QTest::newRow("21.35: the extra digit cut") << 21.35f << 213;
        QTest::newRow("21.39: the extra digit cut") << 21.39f << 213;
        QTest::newRow("0.05") << 0.05f << 0;
        QTest::newRow("6553.5: the largest") << 6553.5f << 65535;
        QTest::newRow("7000: held") << 7000.0f << 65535;
        QTest::newRow("-0.1: held") << -0.1f << 0;
    }

    void tenths()
    {
        QFETCH(float, value);
        QTEST(int(BeverageManager_c::tenths16(value, "test")), "tenths");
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

    // A resend and a restart brew the start's own recipe and size, whatever
    // the screens select meanwhile: 30 g in one cycle, 287 = 300.
    void restartsKeepTheirRecipe()
    {
        writeLibrary(Drink());
        board.sim.setStartAnswers(answersOf({-1, 5, 0}));
        RecipeController.startBeverage(false, false);
        drain();
        RecipeController.setCurrentRecipeIndex(1); // "Other", 60 g at size 1, 90 g at size 2
        RecipeController.setCurrentSize(1);
        tick(); // resend, refused, restarted, accepted
        drain();
        QCOMPARE(board.sim.dispenseStarts().size(), 3);
        for (const auto &start : board.sim.dispenseStarts()) {
            QCOMPARE(start.value(287), 300);
            QCOMPARE(start.value(362), 2100);
            QCOMPARE(start.value(253, 0), 15000);
        }
        QCOMPARE(sqlite(drinkDb, "SELECT COUNT(*) FROM DrinkLog WHERE RecipeID = 'S';"), QString("0"));
    }

    // ---- values outside the recipe limits never reach the board
    // A store changed behind the library's back after its load (the load
    // holds values within the limits): the start is refused, nothing goes
    // to the board, one error-log line names the value, the event is raised
    // and the store keeps what it holds.
    void outOfRangeRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fault");
        const QString k = "R/Coffee/Size_1/";
        QTest::newRow("grind weight -21.3") << k + "GrindWeight" << "-21.3" << k + "GrindWeight -21.3 is below the lowest 5.0";
        QTest::newRow("volume -14") << k + "Volume" << "-14" << k + "Volume -14 is below the lowest 4.0";
        QTest::newRow("brew rate -37") << k + "BrewRate" << "-37" << k + "BrewRate -37 is below the lowest 1";
        QTest::newRow("pre-infusion 900") << k + "PreInfusionVolume" << "900" << k + "PreInfusionVolume 900 is above the highest 8.0";
        QTest::newRow("volume 1e9") << k + "Volume" << "1e9" << k + "Volume 1e9 is above the highest 64.0";
        QTest::newRow("bypass 33") << k + "DilutionValveVolume" << "33" << k + "DilutionValveVolume 33 is above the highest 32.0";
        QTest::newRow("dwell 121") << k + "Dwell" << "121" << k + "Dwell 121 is above the highest 120";
        QTest::newRow("grind 125.1") << k + "GrindWeight" << "125.1" << k + "GrindWeight 125.1 is above the highest 125";
        QTest::newRow("dwell no number") << k + "Dwell" << "abc" << k + "Dwell \"abc\" is not a number";
        QTest::newRow("volume nan") << k + "Volume" << "nan" << k + "Volume \"nan\" is not a number";
        QTest::newRow("hot water 0.5") << "R/HotWater/Size_1/Volume" << "0.5" << "R/HotWater/Size_1/Volume 0.5 is below the lowest 2.0";
        // The recipe-wide finish rinse (812, whole millilitres; 0 is none).
        const QString f = "R/Coffee/FinishRinseVolume";
        QTest::newRow("finish rinse 99999") << f << "99999" << f + " 99999 is above the highest 300";
        QTest::newRow("finish rinse 50") << f << "50" << f + " 50 is below the lowest 75.0";
        QTest::newRow("finish rinse no number") << f << "lots" << f + " \"lots\" is not a number";
    }

    void outOfRangeRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, fault);
        EventManager.deActivate(DRAVEL_EVENT_ID_RECIPE_VALUE_OUT_OF_RANGE);
        Drink d;
        d.rinseMl = 100;
        if (key.contains("HotWater"))
            d.product = "Water";
        writeLibrary(d, 0, 0,
                     {{"MinMaxValues/Min/Coffee/Volume", "4.0"}, {"MinMaxValues/Max/Coffee/Volume", "64.0"},
                      {"MinMaxValues/Min/Coffee/PreInfusionVolume", "0.0"}, {"MinMaxValues/Max/Coffee/PreInfusionVolume", "8.0"},
                      {"MinMaxValues/Min/Coffee/DilutionValveVolume", "0.0"}, {"MinMaxValues/Max/Coffee/DilutionValveVolume", "32.0"},
                      {"MinMaxValues/Min/Coffee/GrindWeight", "5.0"}, {"MinMaxValues/Min/Coffee/Dwell", "0"},
                      {"MinMaxValues/Max/Coffee/Dwell", "120"}, {"MinMaxValues/Min/Coffee/BrewRate", "1"},
                      {"MinMaxValues/Min/HotWater/Volume", "2.0"}, {"MinMaxValues/Max/HotWater/Volume", "64.0"},
                      {"MinMaxValues/Min/Coffee/FinishRinseVolume", "75.0"}, {"MinMaxValues/Max/Coffee/FinishRinseVolume", "300"}});
        {
            QSettings store(RecipeController.recipeSettings()->scratchFilePath(), QSettings::IniFormat);
            store.setValue(key, value);
        }
        const QString refusal = "Start of recipe R size 0 refused, nothing sent to the board: ";
        const QStringList linesBefore = ErrorLogLines::holding(ErrorLog_c::folderPath(), refusal);
        QSignalSpy failed(bm.get(), &BeverageManager_c::signalStartAttemptFailed);
        RecipeController.startBeverage(false, false);
        drain();
        QCOMPARE(board.sim.dispenseStarts().size(), 0);
        for (const int id : {362, 289, 288, 253, 287, 256, 618, 812, 7503, 7537})
            QCOMPARE(countIds(board.sim.received(), id), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_RECIPE_VALUE_OUT_OF_RANGE));
        const QStringList lines = ErrorLogLines::holding(ErrorLog_c::folderPath(), refusal);
        QCOMPARE(lines.size(), linesBefore.size() + 1);
        QVERIFY2(lines.last().endsWith(refusal + fault), qPrintable(lines.last()));
        QCOMPARE(RecipeController.recipeSettings()->getValue(key).toString(), value);
        QVERIFY(!RecipeController.getMultiBrewEnabled());
    }

    // ---- no start while the machine may not brew, whoever asks
    // A clean or rinse cut short (or a care procedure under way) blocks the
    // ordering grid; every other way in reaches the sequencer, which refuses
    // the start itself: nothing goes to the board, a log line says why and a
    // "DispenseStartFail" row "Machine Not Ready" is written. Once the block
    // is gone the same way in starts the drink (so each row reaches the
    // sequencer). Remote and scanned orders are taken while the machine is
    // ready and started after the block came (their countdown).
    void notReadyRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("why");
        const QString blocking = "DISPENSE_STATUS_CLEAN_RINSE_BLOCKING";
        QTest::newRow("console, clean cut short") << "console" << "CleaningInterrupted" << blocking;
        QTest::newRow("remote order, rinse cut short") << "remote" << "RinseInterrupted" << blocking;
        QTest::newRow("scanned order, cleaning lockout") << "scanned" << "CleaningLockout" << blocking;
        QTest::newRow("auto-brew, rinse lockout") << "auto-brew" << "RinseLockout" << blocking;
        QTest::newRow("demo mode, clean cut short") << "demo" << "CleaningInterrupted" << blocking;
        QTest::newRow("console, care procedure running") << "console" << "care" << "a care procedure is running";
    }

    void notReadyRefused()
    {
        QFETCH(QString, entry);
        QFETCH(QString, block);
        QFETCH(QString, why);
        const QStringList events{DRAVEL_EVENT_ID_CLEANING_INTERRUPTED, DRAVEL_EVENT_ID_CLEANING_LOCKOUT, DRAVEL_EVENT_ID_RINSE_INTERRUPTED,
                                 DRAVEL_EVENT_ID_RINSE_LOCKOUT};
        for (const QString &e : events)
            EventManager.deActivate(e);
        writeLibrary(Drink());
        bool careRunning = false;
        bm->services().careProcedureRunning = [&careRunning] { return careRunning; };
        if (entry == "demo")
            bm->services().demoModeActive = [] { return true; };
        const auto order = [&] {
            if (entry == "remote" || entry == "scanned")
                RecipeController.slot_ExternalRecipeFound("R", 0, false, false, entry == "remote" ? "QUELM" : "QR");
        };
        const auto enter = [&] {
            if (entry == "console") {
                quelm::test_message()->parse("dispense start R 0");
            } else if (entry == "auto-brew") {
                // Auto-brew's next drink: the recipe library's start with the size it set.
                RecipeController.setCurrentSize(0);
                RecipeController.startBeverage(false, false);
            } else if (entry == "remote" || entry == "scanned") {
                // The options screen's start of the order it holds.
                QCOMPARE(RecipeController.property("scanDispenseRecipeId").toString(), QString("R"));
                RecipeController.startBeverage(RecipeController.property("scanDispenseRecipeBoldEn").toBool(),
                                               RecipeController.property("scanDispenseRecipeLeaveRoomEn").toBool());
            } else {
                RecipeController.startBeverage(false, false);
            }
        };
        order();
        if (block == "care")
            careRunning = true;
        else
            EventManager.activate(block);
        const int after = lastRowId();
        const QString refusal = "Start of recipe R size 0 refused, the machine is not ready: ";
        const QStringList linesBefore = ErrorLogLines::holding(ErrorLog_c::folderPath(), refusal);
        enter();
        drain();
        QCOMPARE(board.sim.dispenseStarts().size(), 0);
        for (const int id : {362, 289, 288, 253, 287, 256, 618, 812, 7503})
            QCOMPARE(countIds(board.sim.received(), id), 0);
        const QStringList lines = ErrorLogLines::holding(ErrorLog_c::folderPath(), refusal);
        QCOMPARE(lines.size(), linesBefore.size() + 1);
        QVERIFY2(lines.last().endsWith(refusal + why), qPrintable(lines.last()));
        QCOMPARE(rowsText(DRAVEL_EVENT_ID_DISPENSE_START_FAIL, after), "0|Drink|0|Machine Not Ready|" + why);
        QVERIFY(!bm->startPendingGet());

        careRunning = false;
        EventManager.deActivate(block);
        order();
        enter();
        waitStarts(1);
        QCOMPARE(board.sim.dispenseStarts().at(0).value(287), 300);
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
