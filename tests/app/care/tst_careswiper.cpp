// The weekly care's operator steps over the real link, the board simulator,
// the clean-in-place double and the manual clock: the swiper clean on its
// own (with and without the unit, the swiper found or missing), the piston
// check of its first state, the drip-tray states and the liquid-cleaner
// refill's ways through states 18 to 34.
#include "CareEngineFixture.h"

#include "PythonIni.h"

using namespace care_fixture;

using IntList = QVector<int>;
Q_DECLARE_METATYPE(IntList)

namespace {
QByteArray text(const IntList &l)
{
    QStringList out;
    for (int v : l)
        out << QString::number(v);
    return out.join(',').toLatin1();
}
} // namespace
#define COMPARE_STATES(actual, expected) QCOMPARE(text(actual), text(expected))

class TestCareSwiper : public QObject, public CareEngineFixture
{
    Q_OBJECT

    void swiper(bool detected) { board.send({BoardSimulator::digitalInput(2, detected ? 2 : 1)}); }

    // The operator of a swiper clean: opens the door in 4, presses Next in
    // 8, closes the door and presses Next in 9, presses Next in 40 (once),
    // puts the swiper in when found is true.
    void operate(bool found)
    {
        switch (int(engine->careStateGet())) {
        case Care::CARE_STATE_BRUSH_WAIT_DOOR_OPEN:
            machine(1, 2, 2);
            break;
        case Care::CARE_STATE_SWIPER_CLEAN_REMOVE:
            engine->nextStep();
            break;
        case Care::CARE_STATE_SWIPER_INSTALL:
            machine(2, 2, 2);
            if (found)
                swiper(true);
            engine->nextStep();
            break;
        case Care::CARE_STATE_SWIPER_INSTALL_NOT_FOUND:
            engine->nextStep();
            break;
        default:
            break;
        }
    }

    QString careFile() const { return engine->careDataFilePath(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(startBoard(), qPrintable(board.sim.errorString()));
        board.sim.setPistonStepMs(50);
    }

    void init()
    {
        board.send({BoardSimulator::machineStatus(5, 0), BoardSimulator::pistonStatus(1)});
        swiper(false);
        newEngine();
        recordStates(this);
    }

    void cleanup()
    {
        dropEngine();
    }

    void cleanupTestCase() { board.stop(); }

    // The swiper clean alone, from Start to Done.
    void swiperCleanAlone_data()
    {
        QTest::addColumn<bool>("unit");
        QTest::addColumn<bool>("found");
        QTest::addColumn<IntList>("path");
        QTest::newRow("found") << false << true << IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 35, 36, 37, 44, 45};
        QTest::newRow("missing") << false << false
                                 << IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
        QTest::newRow("unit, found") << true << true << IntList{1, 2, 6, 7, 8, 9, 10, 35, 36, 37, 44, 45};
        QTest::newRow("unit, missing") << true << false << IntList{1, 2, 6, 7, 8, 9, 10, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45};
    }
    void swiperCleanAlone()
    {
        QFETCH(bool, unit);
        QFETCH(bool, found);
        QFETCH(IntList, path);
        double_->detected = unit;
        engine->startSwiperClean();
        QVERIFY2(runProcedureTo(Care::CARE_STATE_SWIPER_CLEAN_COMPLETE, 180000, [&] { operate(found); }), text(states));
        advance(500);
        COMPARE_STATES(states, path);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_SWIPER_CLEAN_COMPLETE));
        // The removal is recorded (careData.ini as the INI parser reads it).
        const QDateTime removed = engine->lastCompletedRemoveSwiperRawDateTimeGet();
        QVERIFY(engine->lastCompletedRemoveSwiperRawDateTimeValid());
        QVERIFY(!PythonIni::read(careFile()).value(Care::keyCleanLastSwiperRemovalCompletedDate).isEmpty());
        QVERIFY(removed.isValid());
        // Without the unit the piston went to the swiper-release position (12).
        bool released = false;
        for (const QByteArray &d : sentControl(7536))
            released = released || (d.size() > 1 && quint8(d.at(1)) == 12);
        QCOMPARE(released, !unit);
    }

    // State 1: a piston at home leaves at once; one elsewhere needs 30 idle
    // readings (3 s at the 100 ms tick).
    void pistonStopCheck_data()
    {
        QTest::addColumn<int>("pistonStatus");
        QTest::addColumn<bool>("waits");
        QTest::newRow("home") << 1 << false;
        QTest::newRow("swiper release") << 6 << false;
        QTest::newRow("in chamber") << 3 << true;
    }
    void pistonStopCheck()
    {
        QFETCH(int, pistonStatus);
        QFETCH(bool, waits);
        board.send({BoardSimulator::pistonStatus(pistonStatus)});
        QTRY_COMPARE(int(ControlBoard.pistonStatusGet()), pistonStatus);
        double_->detected = true;  // 2 then goes on to 6 and waits there for nothing: 7, 8 waits Next
        engine->startSwiperClean();
        advance(600);
        QCOMPARE(int(engine->careStateGet()) == Care::CARE_STATE_CHECK_PISTON_STOP, waits);
        advance(2000);
        QCOMPARE(int(engine->careStateGet()) == Care::CARE_STATE_CHECK_PISTON_STOP, waits);
        advance(1000);
        QVERIFY(int(engine->careStateGet()) != Care::CARE_STATE_CHECK_PISTON_STOP);
    }

    // The weekly care's branch at 6: the drip tray when due, else the tray
    // and bin check; the swiper date untouched without a removal.
    void weeklyCareBranch_data()
    {
        QTest::addColumn<bool>("dripTray");
        QTest::addColumn<int>("after");
        QTest::newRow("drip tray due") << true << int(Care::CARE_STATE_DRIP_TRAY_CLEAN_WAIT_DOOR_OPEN);
        QTest::newRow("not due") << false << int(Care::CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_OPEN_NEEDED);
    }
    void weeklyCareBranch()
    {
        QFETCH(bool, dripTray);
        QFETCH(int, after);
        engine->openCareRecords();
        const QDateTime before = engine->lastCompletedRemoveSwiperRawDateTimeGet();
        if (dripTray)
            engine->cleanDripTrayRequiredSet(true, true);
        else
            engine->saveDripTrayCleanComplete();
        QCOMPARE(engine->removeDripTrayRequired(), dripTray);
        engine->removeSwiperRequiredSet(false, true);
        enter(Care::CARE_STATE_BRUSH_WAIT_DECISION);
        QCOMPARE(states.value(1), after);
        QCOMPARE(engine->lastCompletedRemoveSwiperRawDateTimeGet(), before);
    }

    // 11 to 17 with the drip-tray clean due: door open, tray out, tray in
    // (recorded), tray and bin confirmed, door closed; an unknown tray
    // status counts as neither removed nor installed.
    void dripTrayClean()
    {
        double_->detected = false;
        engine->cleanDripTrayRequiredSet(true, true);
        enter(Care::CARE_STATE_DRIP_TRAY_CLEAN_WAIT_DOOR_OPEN);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_DRIP_TRAY_CLEAN_WAIT_DOOR_OPEN));
        machine(1, 2, 2);
        advance(500);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_REMOVED));
        machine(1, 3, 2);  // unknown
        advance(500);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_REMOVED));
        machine(1, 1, 2);  // removed
        advance(500);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_INSTALLED));
        machine(1, 2, 2);  // installed: saved, 14 passes (requirement cleared), 15, 16 pass
        advance(1000);
        QVERIFY(!engine->removeDripTrayRequired());
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_CLOSE));
        machine(2, 2, 2);
        advance(500);
        COMPARE_STATES(states.mid(0, 8), (IntList{11, 12, 13, 14, 15, 16, 17, 18}));
        QVERIFY(engine->lastCompletedCleanDripTrayRawDateTimeValid());
    }

    // The refill's short ways: without the unit, with a sensor error, tank
    // not low, a start refused for 2000 ms.
    void refillShortWays_data()
    {
        QTest::addColumn<bool>("detected");
        QTest::addColumn<bool>("sensorError");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<IntList>("path");
        QTest::newRow("no unit") << false << false << true << true << IntList{18, 34, 35};
        QTest::newRow("sensor error") << true << true << true << true << IntList{18, 19, 34, 35};
        QTest::newRow("not low") << true << false << false << true << IntList{18, 19, 34, 35};
        QTest::newRow("refused") << true << false << true << false << IntList{18, 19, 20, 34, 35};
    }
    void refillShortWays()
    {
        QFETCH(bool, detected);
        QFETCH(bool, sensorError);
        QFETCH(bool, low);
        QFETCH(bool, accept);
        QFETCH(IntList, path);
        double_->detected = detected;
        double_->sensorLevelError = sensorError;
        double_->tankLow = low;
        double_->accept = accept;
        enter(Care::CARE_STATE_LIQUID_CLEANER_REFILL_START);
        advance(1000);
        if (!accept) {
            QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_LIQUID_CLEANER_REFILL_CMD));
            advance(1500);
        }
        advance(1000);
        COMPARE_STATES(states.mid(0, path.size()), path);
        QCOMPARE(double_->calls.contains(QStringLiteral("quit")), !accept);
    }

    // State 23: the unit's paused status decides the operator step.
    void refillPauseDispatch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("lockoutEvent");
        QTest::addColumn<int>("next");
        QTest::newRow("tube insert") << int(Unit::STATUS_PICKUP_TUBE_WAIT_INSERT) << false << 24;
        QTest::newRow("tube remove") << int(Unit::STATUS_PICKUP_TUBE_WAIT_REMOVE) << false << 29;
        QTest::newRow("door") << int(Unit::STATUS_PAUSE_DOOR) << false << 31;
        QTest::newRow("drip tray") << int(Unit::STATUS_PAUSE_DRIP_TRAY) << false << 32;
        QTest::newRow("no cleaner") << int(Unit::STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT) << false << 26;
        QTest::newRow("invalid cleaner") << int(Unit::STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT) << false << 26;
        QTest::newRow("onboard invalid, lockout") << int(Unit::STATUS_ONBOARD_INVALID) << true << 33;
        QTest::newRow("onboard invalid") << int(Unit::STATUS_ONBOARD_INVALID) << false << 34;
        QTest::newRow("other") << int(Unit::STATUS_SWIPER_RINSING) << false << 22;
    }
    void refillPauseDispatch()
    {
        QFETCH(int, status);
        QFETCH(bool, lockoutEvent);
        QFETCH(int, next);
        if (lockoutEvent)
            double_->lockout = true;
        double_->state = Unit::STATE_CMD_TO_INSERT_PICKUP_WAIT;
        double_->runningStatus = Unit::enum_Status(status);
        machine(1, 2, 2);
        enter(Care::CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED);
        QCOMPARE(states.value(0), int(Care::CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED));
        QCOMPARE(states.value(1), next);
    }

    // A refill with cleaner: tube in, door closed, tube back, door closed:
    // refillPortionDone only after 30; out through 34 to 35.
    void refillWithCleaner()
    {
        double_->tankLow = true;
        engine->cleanDripTrayRequiredSet(false, true);
        enter(Care::CARE_STATE_LIQUID_CLEANER_REFILL_START);
        advance(2000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR));
        QVERIFY(double_->calls.join(' ').contains(QStringLiteral("refillTank")));
        double_->state = Unit::STATE_CMD_TO_INSERT_PICKUP_WAIT;
        double_->runningStatus = Unit::STATUS_PICKUP_TUBE_WAIT_INSERT;
        advance(1100);
        QCOMPARE(int(engine->careStateGet()), 24);
        machine(1, 2, 2);
        advance(1100);
        QCOMPARE(int(engine->careStateGet()), 25);
        QVERIFY(!engine->property("refillPortionDone").toBool());
        double_->runningStatus = Unit::STATUS_PICKUP_TUBE_WAIT_REMOVE;
        double_->state = Unit::STATE_CMD_TO_REMOVE_PICKUP_WAIT;
        machine(2, 2, 2);  // resumes: the double runs; make it pause for the tube return at once
        advance(1100);
        double_->state = Unit::STATE_CMD_TO_REMOVE_PICKUP_WAIT;
        advance(1100);
        QCOMPARE(int(engine->careStateGet()), 29);
        QVERIFY(!engine->property("refillPortionDone").toBool());
        machine(1, 2, 2);
        advance(1100);
        QCOMPARE(int(engine->careStateGet()), 30);
        machine(2, 2, 2);
        advance(600);
        QVERIFY(engine->property("refillPortionDone").toBool());
        double_->finish();
        advance(1100);
        QVERIFY2(text(states).endsWith("29,30,21,34,35") || text(states).contains("29,30,21,34,35,"), text(states));
        QCOMPARE(double_->calls.count(QStringLiteral("resume")), 2);
    }

    // Skip in 26: with the door closed through 27 and 28, with it open straight to 28.
    void refillSkip_data()
    {
        QTest::addColumn<int>("door");
        QTest::addColumn<IntList>("path");
        QTest::newRow("door closed") << 2 << IntList{26, 27, 28, 21, 34, 35};
        QTest::newRow("door open") << 1 << IntList{26, 28, 21, 34, 35};
    }
    void refillSkip()
    {
        QFETCH(int, door);
        QFETCH(IntList, path);
        double_->state = Unit::STATE_PAUSE_NO_CLEANER_PROMPT_WAIT;
        machine(door, 2, 2);
        enter(Care::CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_WAIT);
        QCOMPARE(int(engine->careStateGet()), 26);
        engine->setProperty("ravoPromptSkip", true);
        double_->state = Unit::STATE_PAUSE_NO_CLEANER_PROMPT_WAIT;
        advance(1100);
        QVERIFY(double_->calls.contains(QStringLiteral("quit")));
        double_->state = Unit::STATE_IDLE;
        QVERIFY(!engine->property("refillPortionDone").toBool());
        if (door == 2) {
            machine(1, 2, 2);
            advance(1100);
        }
        machine(2, 2, 2);
        advance(1000);
        COMPARE_STATES(states.mid(0, path.size()), path);
        QVERIFY(engine->property("refillPortionDone").toBool());
    }

    // 34 with the out-of-cleaner lockout: the cleaner-lockout error.
    void refillExitLockout()
    {
        double_->lockout = true;
        enter(Care::CARE_STATE_LIQUID_CLEANER_REFILL_EXIT);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_CLEANER_LOCKOUT_ERROR));
    }
};

DU_TEST_MAIN(TestCareSwiper)
#include "tst_careswiper.moc"
