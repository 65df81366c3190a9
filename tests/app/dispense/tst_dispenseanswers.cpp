// The dispense sequencer's answer handling over the real link against the
// board simulator: the resend and restart timelines, the start-failure
// events, stray answers, stop and abort before the answer, and what an
// accepted drink records (statistics database read with the sqlite3 tool,
// counters with Python's INI parser).
#include "DispenseFixture.h"

using namespace dispense_fixture;

class TestDispenseAnswers : public DispenseFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { startUp(); }
    void cleanupTestCase() { shutDown(); }
    void init() { freshSequencer(); }
    void cleanup() { finishCase(); }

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

    // The board stalled past the resends (the display gave up and raised
    // "StartBeverageFailFirst"), then accepts: an acceptance of the last
    // start is taken, once (the drink recorded, the notice cleared); one of
    // an earlier start, or a second one, books nothing.
    void lateAcceptanceTakenOnce()
    {
        writeLibrary(Drink());
        EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST);
        board.sim.setStartAnswers(answersOf({-1, -1, -1, -1, -1}));
        const int drinksBefore = drinks();
        const int dispenseRows = rows(DRAVEL_EVENT_ID_DISPENSE);
        RecipeController.startBeverage(false, false);
        for (int t = 1; t <= 5; ++t)
            tick();
        drain();
        QCOMPARE(board.sim.dispenseStarts().size(), 5);
        QVERIFY(!bm->startPendingGet());
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        const int last = board.sim.dispenseStarts().last().sequence;
        const auto answer = [this](int ack, int sequence) {
            board.sim.send(5, 7501, QByteArray(1, char(ack)) + QByteArray::fromHex("1D4F0000") + char(sequence >> 8) + char(sequence & 0xFF));
            board.settle();
        };
        answer(1, last - 1); // an earlier resend's
        QCOMPARE(drinks(), drinksBefore);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        QSignalSpy sent(bm.get(), &BeverageManager_c::signalRecipeSentSuccess);
        answer(1, last);
        QCOMPARE(drinks() - drinksBefore, 1);
        QCOMPARE(rows(DRAVEL_EVENT_ID_DISPENSE) - dispenseRows, 1);
        QCOMPARE(sent.count(), 1);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST));
        answer(1, last); // once only
        drain();
        QCOMPARE(drinks() - drinksBefore, 1);
        QCOMPARE(rows(DRAVEL_EVENT_ID_DISPENSE) - dispenseRows, 1);
        QCOMPARE(board.sim.dispenseStarts().size(), 5);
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

    // A cancel takes back the drink of its own beverage only: a finished
    // drink stays, an aborted one is gone again (cups, lifetime cups and
    // volume; the ground coffee stays counted), and a start stopped before
    // its answer had logged nothing.
    void cancelTakesBackItsOwnDrink()
    {
        writeLibrary(Drink());
        board.sim.setBrewStepMs(5);
        const auto lifetime = [this] { return sqlite(drinkDb, "SELECT COALESCE(SUM(CountLife), 0) FROM DrinkLog;").toInt(); };
        const int drinksBefore = drinks(), lifeBefore = lifetime();
        const double volumeBefore = drinkSum("Volume");
        const int after = lastRowId();
        const int startsBefore = board.sim.dispenseStarts().size();

        RecipeController.startBeverage(false, false);
        waitStarts(startsBefore + 1);
        QTRY_COMPARE(board.sim.brewStatus(), 0);
        // The display has seen the brew system idle (no start over a brew).
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        QCOMPARE(drinks() - drinksBefore, 1);
        const double usageFinished = drinkSum("Usage");

        board.sim.setBrewStepMs(1000);
        RecipeController.startBeverage(false, false);
        waitStarts(startsBefore + 2);
        QTRY_COMPARE(drinks() - drinksBefore, 2);
        RecipeController.abortBrew(false);
        QCOMPARE(drinks() - drinksBefore, 1);
        QCOMPARE(lifetime() - lifeBefore, 1);
        QCOMPARE(qRound(drinkSum("Volume") - volumeBefore), 240);
        QVERIFY(drinkSum("Usage") > usageFinished); // the aborted drink's grounds
        QCOMPARE(rowsText(DRAVEL_EVENT_ID_DISPENSE_CANCEL, after).split('\n', QString::SkipEmptyParts).size(), 1);

        // The next beverage once the board has ended the aborted one (a
        // start over a running brew is refused).
        QTRY_COMPARE_WITH_TIMEOUT(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE, 30000);
        board.sim.setStartAnswers(answersOf({-1}));
        RecipeController.startBeverage(false, false);
        waitStarts(startsBefore + 3);
        RecipeController.stopBrew();
        QCOMPARE(drinks() - drinksBefore, 1);
        QCOMPARE(lifetime() - lifeBefore, 1);
        QCOMPARE(rowsText(DRAVEL_EVENT_ID_DISPENSE_CANCEL, after).split('\n', QString::SkipEmptyParts).size(), 2);
        board.sim.setStartAnswers({});
        board.sim.setBrewStepMs(5);
    }

};

DU_TEST_MAIN(TestDispenseAnswers)
#include "tst_dispenseanswers.moc"
