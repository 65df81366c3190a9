// The clean-in-place sequencer's frame over the real link, against the
// board simulator, on the machine timers' manual clock: the per-state table,
// the start state and the tick, stepping through the order, the door and
// drip-tray pauses, stop, resume, quit and abort, the exit result and the
// demonstration start.

#include "CleanInPlaceFixture.h"
#include "DemoMode.h"

#include <QSignalSpy>

using namespace cip_fixture;
using SM = AutoCleanStateMachine_c;
using StateOrder = QList<SM::enum_State>;
// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so the order type is
// declared to it here. The macro specialises a Qt template and therefore has to stand outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(StateOrder)

namespace {
// Frame type that stopFrames() asks for together with the id, so a frame numbered 7565 of another
// type is not counted.
constexpr int CONTROL = 5;

// Turns a key such as "STATE_CMD_TO_DOSE" into its enum value through the meta-object. An unknown
// key ends the whole program with qFatal, so a typing error in STATE_TABLE or in a step string
// cannot pass as some other state.
SM::enum_State state(const QString &name)
{
    bool ok = false;
    const int v = QMetaEnum::fromType<SM::enum_State>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        qFatal("no state %s", qPrintable(name));
    return SM::enum_State(v);
}

// The reverse of state(): the full key with its STATE_ prefix, as the table and the step strings
// write it. A value without a key gives an empty string, which then fails the comparison it is
// used in.
QString name(SM::enum_State s)
{
    return QString::fromLatin1(QMetaEnum::fromType<SM::enum_State>().valueToKey(int(s)));
}

// Value, state, resume state, door pause, drip-tray pause, pause or wait.
const char *const STATE_TABLE =
        "0 STATE_IDLE STATE_IDLE no no no\n"
        "1 STATE_START STATE_START yes yes no\n"
        "2 STATE_START_NO_RETRIES STATE_START_NO_RETRIES yes yes no\n"
        "3 STATE_START_SERVICE STATE_START_SERVICE yes yes no\n"
        "4 STATE_CHECK_ONBOARD_INVALID STATE_CHECK_ONBOARD_INVALID yes yes no\n"
        "5 STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH yes yes no\n"
        "6 STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH yes yes no\n"
        "7 STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE yes yes no\n"
        "8 STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE yes yes no\n"
        "9 STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM yes yes no\n"
        "10 STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM yes yes no\n"
        "11 STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP yes yes no\n"
        "12 STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP yes yes no\n"
        "13 STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT yes yes no\n"
        "14 STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT yes yes no\n"
        "15 STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY yes yes no\n"
        "16 STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY yes yes no\n"
        "17 STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE yes yes no\n"
        "18 STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE yes yes no\n"
        "19 STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 yes yes no\n"
        "20 STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 yes yes no\n"
        "21 STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME yes yes no\n"
        "22 STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME yes yes no\n"
        "23 STATE_CMD_TO_SENSOR_PRE_RINSE STATE_CMD_TO_SENSOR_PRE_RINSE yes yes no\n"
        "24 STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM STATE_CMD_TO_SENSOR_PRE_RINSE yes yes no\n"
        "25 STATE_CMD_TO_INSERT_PICKUP STATE_CMD_TO_INSERT_PICKUP no no no\n"
        "26 STATE_CMD_TO_INSERT_PICKUP_WAIT STATE_MAX no no yes\n"
        "27 STATE_CMD_TO_PRIME STATE_CMD_TO_PRIME yes yes no\n"
        "28 STATE_CMD_TO_PRIME_CONFIRM STATE_CMD_TO_PRIME yes yes no\n"
        "29 STATE_CMD_TO_DRAIN STATE_CMD_TO_DRAIN yes yes no\n"
        "30 STATE_CMD_TO_DRAIN_CONFIRM STATE_CMD_TO_DRAIN yes yes no\n"
        "31 STATE_CMD_TO_RECLAIM STATE_CMD_TO_RECLAIM yes yes no\n"
        "32 STATE_CMD_TO_RECLAIM_CONFIRM STATE_CMD_TO_RECLAIM yes yes no\n"
        "33 STATE_CMD_TO_DOSE STATE_CMD_TO_DOSE yes yes no\n"
        "34 STATE_CMD_TO_DOSE_CONFIRM STATE_CMD_TO_DOSE yes yes no\n"
        "35 STATE_CMD_TO_REFILL STATE_CMD_TO_PRIME yes yes no\n"
        "36 STATE_CMD_TO_REFILL_CONFIRM STATE_CMD_TO_PRIME yes yes no\n"
        "37 STATE_CMD_TO_REMOVE_PICKUP STATE_CMD_TO_REMOVE_PICKUP no no no\n"
        "38 STATE_CMD_TO_REMOVE_PICKUP_WAIT STATE_MAX no no yes\n"
        "39 STATE_CMD_TO_CLEAR_TUBE_IN STATE_CMD_TO_CLEAR_TUBE_IN yes yes no\n"
        "40 STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM STATE_CMD_TO_CLEAR_TUBE_IN yes yes no\n"
        "41 STATE_CMD_TO_CLEAR_TUBE_OUT STATE_CMD_TO_CLEAR_TUBE_OUT yes yes no\n"
        "42 STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM STATE_CMD_TO_CLEAR_TUBE_OUT yes yes no\n"
        "43 STATE_CMD_TO_SENSOR_RINSE STATE_CMD_TO_SENSOR_RINSE yes yes no\n"
        "44 STATE_CMD_TO_SENSOR_RINSE_CONFIRM STATE_CMD_TO_SENSOR_RINSE yes yes no\n"
        "45 STATE_CMD_TO_LATCH STATE_CMD_TO_LATCH yes yes no\n"
        "46 STATE_CMD_TO_LATCH_CONFIRM STATE_CMD_TO_LATCH yes yes no\n"
        "47 STATE_CMD_TO_CLOSE STATE_CMD_TO_CLOSE yes yes no\n"
        "48 STATE_CMD_TO_CLOSE_CONFIRM STATE_CMD_TO_CLOSE yes yes no\n"
        "49 STATE_START_RINSE STATE_START_RINSE yes yes no\n"
        "50 STATE_START_RINSE_MONITOR STATE_START_RINSE yes yes no\n"
        "51 STATE_CMD_TO_SWIPER_REMOVE STATE_START_RINSE yes yes no\n"
        "52 STATE_CMD_TO_SWIPER_REMOVE_CONFIRM STATE_START_RINSE yes yes no\n"
        "53 STATE_CMD_TO_SWIPER_CLEAN_BEGIN STATE_START_RINSE yes yes no\n"
        "54 STATE_CMD_TO_SWIPER_CLEAN_NEXT STATE_START_RINSE yes yes no\n"
        "55 STATE_CMD_TO_MOVE_PISTON_DOWN STATE_START_RINSE yes yes no\n"
        "56 STATE_CMD_TO_MOVE_PISTON_DOWN_CONFIRM STATE_START_RINSE yes yes no\n"
        "57 STATE_CMD_TO_MOVE_PISTON_UP STATE_START_RINSE yes yes no\n"
        "58 STATE_CMD_TO_MOVE_PISTON_UP_CONFIRM STATE_START_RINSE yes yes no\n"
        "59 STATE_SWIPER_CLEAN_DONE STATE_START_RINSE yes yes no\n"
        "60 STATE_DRAIN_START STATE_START_RINSE yes yes no\n"
        "61 STATE_DRAIN_WAIT STATE_START_RINSE yes yes no\n"
        "62 STATE_CMD_TO_FINISH_RINSE STATE_CMD_TO_FINISH_RINSE yes yes no\n"
        "63 STATE_CMD_TO_FINISH_RINSE_CONFIRM STATE_CMD_TO_FINISH_RINSE yes yes no\n"
        "64 STATE_CMD_TO_FINISH_RINSE_HOME STATE_CMD_TO_FINISH_RINSE_HOME yes yes no\n"
        "65 STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM STATE_CMD_TO_FINISH_RINSE_HOME yes yes no\n"
        "66 STATE_CMD_TO_PUSH_OUT_SLOW STATE_CMD_TO_PUSH_OUT_SLOW yes yes no\n"
        "67 STATE_CMD_TO_STOP_RINSE_AT_CLOSE STATE_CMD_TO_PUSH_OUT_SLOW yes yes no\n"
        "68 STATE_CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM STATE_CMD_TO_PUSH_OUT_SLOW yes yes no\n"
        "69 STATE_CMD_TO_PUSH_OUT_SLOW_CONFIRM STATE_CMD_TO_PUSH_OUT_SLOW yes yes no\n"
        "70 STATE_CMD_TO_HOME STATE_CMD_TO_HOME yes yes no\n"
        "71 STATE_CMD_TO_HOME_CONFIRM STATE_CMD_TO_HOME yes yes no\n"
        "72 STATE_COMPLETE STATE_COMPLETE yes yes no\n"
        "73 STATE_QUIT STATE_QUIT yes yes no\n"
        "74 STATE_QUIT_DOOR_WAIT STATE_QUIT no no no\n"
        "75 STATE_QUIT_DRIP_TRAY_WAIT STATE_QUIT no no no\n"
        "76 STATE_PAUSE_DOOR STATE_PAUSE_DOOR yes yes yes\n"
        "77 STATE_PAUSE_DOOR_WAIT STATE_MAX yes yes yes\n"
        "78 STATE_PAUSE_DRIP_TRAY STATE_PAUSE_DRIP_TRAY yes yes yes\n"
        "79 STATE_PAUSE_DRIP_TRAY_WAIT STATE_MAX yes yes yes\n"
        "80 STATE_PAUSE_NO_CLEANER_DETECTED STATE_PAUSE_NO_CLEANER_DETECTED yes yes no\n"
        "81 STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT yes yes no\n"
        "82 STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT yes yes no\n"
        "83 STATE_PAUSE_NO_CLEANER_PROMPT_WAIT STATE_CMD_TO_PRIME no no yes\n"
        "84 STATE_PAUSE_INVALID_CLEANER_DETECTED STATE_PAUSE_INVALID_CLEANER_DETECTED yes yes no\n"
        "85 STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT yes yes no\n"
        "86 STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT yes yes no\n"
        "87 STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE yes yes no\n"
        "88 STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE yes yes no\n"
        "89 STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT STATE_CMD_TO_PRIME no no yes\n"
        "90 STATE_PAUSE_SYSTEM_LOCKOUT_ERROR STATE_QUIT yes yes yes\n"
        "91 STATE_STOP_ONBOARD_INVALID STATE_STOP_ONBOARD_INVALID yes yes no\n"
        "92 STATE_STOP_ONBOARD_INVALID_WAIT STATE_STOP_ONBOARD_INVALID_WAIT yes yes yes\n"
        "93 STATE_ERROR_PISTON STATE_ERROR_PISTON yes yes yes\n"
        "94 STATE_ERROR_PISTON_WAIT STATE_ERROR_PISTON_WAIT yes yes yes\n"
        "95 STATE_STOP STATE_STOP yes yes no\n"
        "96 STATE_STOP_WAIT STATE_STOP_WAIT yes yes no\n"
        "97 STATE_EXIT_START STATE_EXIT_START yes yes no\n"
        "98 STATE_EXIT_START_DELAY STATE_EXIT_START yes yes no\n"
        "99 STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH yes yes no\n"
        "100 STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH yes yes no\n"
        "101 STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE yes yes no\n"
        "102 STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE yes yes no\n"
        "103 STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM yes yes no\n"
        "104 STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM yes yes no\n"
        "105 STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP yes yes no\n"
        "106 STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP yes yes no\n"
        "107 STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT yes yes no\n"
        "108 STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT yes yes no\n"
        "109 STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY yes yes no\n"
        "110 STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY yes yes no\n"
        "111 STATE_EXIT_CMD_TO_RESET STATE_EXIT_CMD_TO_RESET yes yes no\n"
        "112 STATE_EXIT_CMD_TO_RESET_CONFIRM STATE_EXIT_CMD_TO_RESET yes yes no\n"
        "113 STATE_EXIT_WATER_OFF STATE_EXIT_WATER_OFF yes yes no\n"
        "114 STATE_EXIT_CMD_HOME STATE_EXIT_CMD_HOME yes yes no\n"
        "115 STATE_EXIT_WATER_CONFIRM STATE_EXIT_WATER_OFF yes yes no\n"
        "116 STATE_EXIT_CMD_HOME_CONFIRM STATE_EXIT_WATER_OFF yes yes no\n"
        "117 STATE_EXIT_DONE STATE_EXIT_DONE yes yes no\n"
    ;

// Puts the states in the order of their values, STATE_MAX left out. "Next" in this order is
// therefore the value plus one: from 33 STATE_CMD_TO_DOSE to 34 STATE_CMD_TO_DOSE_CONFIRM.
// STATE_MAX must stay out, because advanceState takes it as the request for the next entry.
StateOrder allStates()
{
    StateOrder order;
    for (int s = SM::STATE_IDLE; s < SM::STATE_MAX; ++s)
        order << SM::enum_State(s);
    return order;
}

// The order comes in by value, so the caller's list keeps its entries and one base order can serve
// several rows. A listed state is removed at each place it occurs; one that is not in the order
// changes nothing.
StateOrder without(StateOrder order, const QList<SM::enum_State> &states)
{
    for (SM::enum_State s : states)
        order.removeAll(s);
    return order;
}
} // namespace

// One board and one sequencer serve all the tests and are not rebuilt between them; init() brings
// both back to a known rest instead. The state order survives that reset, so a test that starts
// the sequencer sets its own order first.
class TestAutoCleanStateMachine : public QObject
{
    Q_OBJECT
    CipBoard board;
    // Owned by this class: created in initTestCase() once the board is connected, and deleted in
    // cleanupTestCase() before the board stops.
    TestSequencer *seq = nullptr;

    // Takes the frames sent since the last take and keeps the 7565 ones as text, such as "7565
    // FF". Taking empties the list, so a second call sees only newer frames. Make a
    // board.roundTrip() first, as the callers do, so that a command just issued has crossed the
    // link.
    QStringList stopFrames()
    {
        QStringList out;
        for (const BoardFrame &f : board.takeSent()) {
            if (f.type == CONTROL && f.id == 7565)
                out << QStringLiteral("7565 %1").arg(hex(f.data));
        }
        return out;
    }

    // Reports a status for door 0 as the board would, so the sequencer learns of it over the link
    // and not by a direct call.
    void door(int status) { board.send({BoardSimulator::doorStatus(0, status)}); }
    // The level is that of the switch: open means the tray is out, closed means it is in.
    void tray(int level) { board.send({BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, level)}); }

    // Back to idle with the door closed and the drip tray in.
    void toIdle()
    {
        // Rows of transitions() can end with the door open or the tray out. Both are put back
        // before the abort, so the next start does not meet an interrupt left from an earlier row.
        door(ControlBoard_c::DOOR_STATUS_CLOSED);
        tray(ControlBoard_c::INPUT_DIGITAL_CLOSED);
        // When the sequencer is idle already, this only writes a log line, which the last step
        // below discards.
        seq->abort();
        // The abort sets the idle state at once, but the ticking stops only when the next tick
        // sees it. Ticks are at most 100 ms apart, so 1000 ms leaves ample room for that one.
        MachineTimer_c::advanceForTesting(1000);
        QCOMPARE(seq->stateGet(), SM::STATE_IDLE);
        QVERIFY(!seq->ticking());
        // The abort may have sent a stop frame. The round trip brings it in before takeSent()
        // empties the list; otherwise it could turn up in the next test's stopFrames().
        QVERIFY(board.roundTrip());
        board.takeSent();
        // Drops the log lines of the reset, since several tests compare the captured lines
        // exactly.
        LogCapture::take();
    }

private slots:
    // The log capture is installed before anything that may log, and the machine is reported ready
    // before the sequencer exists. The closing round trip and take discard the start-up traffic,
    // so later checks see commands of the tests alone.
    void initTestCase()
    {
        CleanLog::install();
        QVERIFY2(board.startFitted(), qPrintable(board.sim.errorString()));
        board.connect();
        board.send(Board::readyMachine());
        seq = new TestSequencer;
        // This name appears in the log lines as "(SeqTest)::", which is what the tests filter on;
        // change both together.
        seq->setObjName(QStringLiteral("SeqTest"));
        QVERIFY(board.roundTrip());
        board.takeSent();
    }
    // The sequencer goes first, while the board it works with is still running.
    void cleanupTestCase()
    {
        delete seq;
        board.stop();
    }
    // Qt Test calls this before each test function and again before each data row, so every row of
    // transitions() begins idle with empty frame and log records.
    void init() { toIdle(); }

    // The per-state table: one row for each of the 118 states, none for STATE_MAX.
    void stateTable()
    {
        // The text ends with a newline; without SkipEmptyParts the split would give an empty 119th
        // row.
        const QStringList rows = QString::fromLatin1(STATE_TABLE).split('\n', QString::SkipEmptyParts);
        QCOMPARE(rows.size(), 118);
        const auto &table = seq->stateInfoTable();
        // The equal sizes, together with the contains() check on each row below, show that the
        // sequencer's table has these states and no others. An added state needs a new row and
        // both counts raised.
        QCOMPARE(table.size(), 118);
        QVERIFY(!table.contains(SM::STATE_MAX));
        for (const QString &row : rows) {
            // Fields by position: c[0] is the number and c[1] the state. The remaining four are
            // compared as text with the whole row further down.
            const QStringList c = row.split(' ');
            const SM::enum_State s = state(c[1]);
            // Pins the numeric value too, so inserting a state in the middle of the enum fails
            // here even if its behaviour is right.
            QCOMPARE(int(s), c[0].toInt());
            // Has to come before value(), which would return a default-made entry for a missing
            // state and hide the real cause.
            QVERIFY2(table.contains(s), qPrintable(row));
            const SM::struct_StateInfo info = table.value(s);
            // Rebuilds the row from the live table so that one comparison covers all the fields
            // and a failure shows both lines. The number fills %1, then the five strings fill %2
            // to %6. State 35 gives "35 STATE_CMD_TO_REFILL STATE_CMD_TO_PRIME yes yes no".
            const QString got = QStringLiteral("%1 %2 %3 %4 %5 %6")
                                    .arg(int(s))
                                    .arg(name(s), name(info.resumeState), info.doorOpenInterrupt ? "yes" : "no",
                                         info.dripTrayRemoveInterrupt ? "yes" : "no", info.isPausedState ? "yes" : "no");
            QCOMPARE(got, row);
        }
    }

    // The first start state of the order; no retries with the special ones.
    void startState_data()
    {
        QTest::addColumn<StateOrder>("order");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("noRetries");
        // The plain start stands first and the service start before the no-retries one, yet the
        // first row expects the no-retries start. The kind of start state decides, not its place:
        // no-retries, then service, then plain. The later rows remove them one by one to show the
        // next choice.
        const StateOrder plain{SM::STATE_IDLE, SM::STATE_START, SM::STATE_START_SERVICE, SM::STATE_START_NO_RETRIES, SM::STATE_EXIT_DONE};
        QTest::newRow("no-retries before service") << plain << "STATE_START_NO_RETRIES" << true;
        QTest::newRow("service") << without(plain, {SM::STATE_START_NO_RETRIES}) << "STATE_START_SERVICE" << true;
        QTest::newRow("plain") << without(plain, {SM::STATE_START_NO_RETRIES, SM::STATE_START_SERVICE}) << "STATE_START" << false;
        // With all three start states gone the sequencer does not stay idle: it goes straight to
        // STATE_EXIT_DONE, and retries remain allowed.
        QTest::newRow("no start state: through the exit")
            << without(plain, {SM::STATE_START_NO_RETRIES, SM::STATE_START_SERVICE, SM::STATE_START}) << "STATE_EXIT_DONE" << false;
    }
    void startState()
    {
        QFETCH(StateOrder, order);
        QFETCH(QString, first);
        QFETCH(bool, noRetries);
        seq->setStateOrder(order);
        // An error and two used retries are planted before the start, so the checks for no error
        // and 0 retries prove that start() clears them and not that they were clear anyway.
        seq->errorCodeSet(SM::ERROR_CODE_DRAIN);
        seq->setRetries(2);
        seq->start(120, 25, 7.5f, true);
        // No tick has run yet: the start state is in place as soon as start() returns.
        QCOMPARE(name(seq->stateGet()), first);
        QCOMPARE(seq->noRetriesMode(), noRetries);
        QCOMPARE(seq->retries(), 0);
        QCOMPARE(seq->errorCodeGet(), SM::ERROR_CODE_NONE);
        QCOMPARE(seq->volume(), quint16(120));
        QCOMPARE(seq->rate(), 7.5f);
        QVERIFY(seq->demoMode());
        // These are the values straight after a start; ticksAndAbort() finds 20000 for the piston
        // after two ticks.
        QCOMPARE(seq->pistonConfirmTimeout(), quint64(4000));
        QCOMPARE(seq->waterConfirmTimeout(), quint64(2000));
    }

    // The first tick 10 ms after the start, then every 100 ms; an abort is
    // seen by the next tick, which reports the end and stops the ticking.
    void ticksAndAbort()
    {
        seq->setStateOrder({SM::STATE_IDLE, SM::STATE_START, SM::STATE_CMD_TO_DOSE});
        // Both spies are connected before the start, so signals given by the start itself would be
        // counted as well.
        QSignalSpy changes(seq, &SM::sig_StateChange);
        QSignalSpy exits(seq, &SM::sig_StateExitSuccess);
        seq->start(30, false);
        // The short first interval applies to one tick only; after it the timer runs at 100 ms, as
        // checked below.
        QCOMPARE(seq->tickInterval(), 10);
        MachineTimer_c::advanceForTesting(9);
        // The state has already left idle, but the change is announced by the tick: no signal at 9
        // ms, one at 10 ms.
        QCOMPARE(changes.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(seq->tickInterval(), 100);
        // The same holds for a move made by hand. The state changes at once, while the signal
        // waits for the next tick: still one at 99 ms, two at 100 ms.
        seq->advanceState(SM::STATE_CMD_TO_DOSE, true);
        MachineTimer_c::advanceForTesting(99);
        QCOMPARE(changes.count(), 1);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(seq->pistonConfirmTimeout(), quint64(20000));

        seq->abort();
        QCOMPARE(seq->stateGet(), SM::STATE_IDLE);
        QVERIFY(board.roundTrip());
        // The stop command goes out with the abort itself; the clock has not moved since the call.
        QCOMPARE(stopFrames(), QStringList{"7565 FF"});
        // The end is reported by the tick, so a listener hears of it up to 100 ms after the state
        // reads idle: nothing at 99 ms, one signal at 100 ms.
        MachineTimer_c::advanceForTesting(99);
        QCOMPARE(exits.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(exits.count(), 1);
        // An abort alone counts as a success: the result follows the error code, which nobody set
        // in this run. errorCodeEndsInFailure() shows the other case.
        QCOMPARE(exits.at(0).at(0).toBool(), true);
        // The three changes are the start state, the dose and the return to idle.
        QCOMPARE(changes.count(), 3);
        QVERIFY(!seq->ticking());
        // Fifty tick intervals more bring no second exit signal, so the end is reported once per
        // run.
        MachineTimer_c::advanceForTesting(5000);
        QCOMPARE(exits.count(), 1);
        QVERIFY(!CleanLog::with(LogCapture::take(), QStringLiteral("(SeqTest)::abort abort issued")).isEmpty());
    }

    // An error code set during the run makes the end a failure.
    void errorCodeEndsInFailure()
    {
        seq->setStateOrder({SM::STATE_IDLE, SM::STATE_START});
        QSignalSpy exits(seq, &SM::sig_StateExitSuccess);
        QSignalSpy errors(seq, &SM::sig_ErrorStatusChanged);
        seq->start(0, false);
        MachineTimer_c::advanceForTesting(10);
        seq->errorCodeSet(SM::ERROR_CODE_NO_RESPONSE);
        // Setting the code it already has gives no signal: two calls, one count. The spy also
        // covers the start, which adds none here.
        seq->errorCodeSet(SM::ERROR_CODE_NO_RESPONSE);
        QCOMPARE(errors.count(), 1);
        seq->abort();
        MachineTimer_c::advanceForTesting(100);
        QCOMPARE(exits.count(), 1);
        // The run ends by the same abort that ticksAndAbort() reports as true; the error code
        // alone turns the result to false.
        QCOMPARE(exits.at(0).at(0).toBool(), false);
    }

    // Stop, quit and abort while idle only log; quit sends the board stop.
    void controlsWhileIdleAndQuit()
    {
        // The full order contains the stop and quit states, so what keeps the calls below from
        // acting is the idle state and not a missing entry.
        seq->setStateOrder(allStates());
        LogCapture::take();
        seq->stop();
        seq->quit();
        seq->abort();
        QCOMPARE(seq->stateGet(), SM::STATE_IDLE);
        QVERIFY(board.roundTrip());
        QCOMPARE(stopFrames(), QStringList());
        const QStringList lines = LogCapture::take();
        // The whole list is compared, so a further line from the sequencer, or another sequence of
        // the three, fails as well.
        QCOMPARE(CleanLog::with(lines, QStringLiteral("(SeqTest)::")),
                 (QStringList{"(SeqTest)::stop Pause/stop ignored - state machine already Idle", "(SeqTest)::quit quit ignored - state machine already Idle",
                              "(SeqTest)::abort abort ignored - state machine already Idle"}));

        seq->start(0, false);
        seq->advanceState(SM::STATE_CMD_TO_DOSE_CONFIRM, true);
        seq->quit();
        // Unlike an abort, a quit does not go straight to idle: it enters STATE_QUIT, and does so
        // without waiting for a tick.
        QCOMPARE(seq->stateGet(), SM::STATE_QUIT);
        QVERIFY(board.roundTrip());
        QCOMPARE(stopFrames(), QStringList{"7565 FF"});
    }

    // Moves through the order, pauses and resumes. Steps: a state name moves
    // there (advanceState), "next" to the state after it, "door-open",
    // "door-closed", "tray-out", "tray-in" come from the board, "stop",
    // "resume"; "=STATE" and "paused=STATE" are what must hold then.
    void transitions_data()
    {
        QTest::addColumn<StateOrder>("order");
        QTest::addColumn<QString>("steps");
        const StateOrder all = allStates();
        // Has no exit state on purpose: the two rows that use it expect STATE_EXIT_DONE all the
        // same, so a sequencer with nowhere to go reaches it even when the order does not list it.
        const StateOrder shortOrder{SM::STATE_IDLE, SM::STATE_START, SM::STATE_CMD_TO_DOSE, SM::STATE_CMD_TO_DOSE_CONFIRM};
        QTest::newRow("next in the order") << all << "STATE_CMD_TO_DOSE next =STATE_CMD_TO_DOSE_CONFIRM";
        QTest::newRow("next from the last entry: exit") << shortOrder << "STATE_CMD_TO_DOSE_CONFIRM next =STATE_EXIT_DONE";
        QTest::newRow("a state the order lacks: exit") << shortOrder << "STATE_CMD_TO_PRIME =STATE_EXIT_DONE";
        // The place is looked up by state, not remembered. The dose sits at positions 2 and 4;
        // from position 3 "next" gives the dose at 4, but the following "next" finds it at 2 and
        // gives position 3 again. STATE_CMD_TO_PRIME at the end is thus never reached, so an order
        // must not rely on a repeated state.
        QTest::newRow("a state twice: always after its first place")
            << StateOrder{SM::STATE_IDLE, SM::STATE_START, SM::STATE_CMD_TO_DOSE, SM::STATE_CMD_TO_DOSE_CONFIRM, SM::STATE_CMD_TO_DOSE, SM::STATE_CMD_TO_PRIME}
            << "STATE_CMD_TO_DOSE next =STATE_CMD_TO_DOSE_CONFIRM next =STATE_CMD_TO_DOSE next =STATE_CMD_TO_DOSE_CONFIRM";
        // Follows from the state's own entry: row 26 of STATE_TABLE has "no" for the door.
        QTest::newRow("door open in the insert-pickup wait: no pause")
            << all << "STATE_CMD_TO_INSERT_PICKUP_WAIT door-open =STATE_CMD_TO_INSERT_PICKUP_WAIT";
        // The table says "yes" for this state, so the table alone does not decide: the stop wait
        // is left as it is even with the door open.
        QTest::newRow("door open in the stop wait: no pause") << all << "STATE_STOP_WAIT door-open =STATE_STOP_WAIT";
        // The state remembered is the confirmation itself. Its change to the resume state, here
        // STATE_CMD_TO_PRIME, happens at the resume, as the stop row further down shows.
        QTest::newRow("door open in the prime confirmation: door pause")
            << all << "STATE_CMD_TO_PRIME_CONFIRM door-open =STATE_PAUSE_DOOR paused=STATE_CMD_TO_PRIME_CONFIRM";
        // An interrupt needs the pause state in the order as well; without it the step goes on
        // with the door open.
        QTest::newRow("door open, no door pause in the order")
            << without(all, {SM::STATE_PAUSE_DOOR}) << "STATE_CMD_TO_PRIME_CONFIRM door-open =STATE_CMD_TO_PRIME_CONFIRM";
        QTest::newRow("drip tray out in the prime confirmation: tray pause")
            << all << "STATE_CMD_TO_PRIME_CONFIRM tray-out =STATE_PAUSE_DRIP_TRAY paused=STATE_CMD_TO_PRIME_CONFIRM";
        QTest::newRow("drip tray out in the remove-pickup step: no pause")
            << all << "STATE_CMD_TO_REMOVE_PICKUP tray-out =STATE_CMD_TO_REMOVE_PICKUP";
        // The second interrupt arrives while already paused. Were the door pause remembered in its
        // turn, the resume would return to a pause instead of to the dose.
        QTest::newRow("door then drip tray: resumes at the state before the door")
            << all
            << "STATE_CMD_TO_DOSE door-open =STATE_PAUSE_DOOR tray-out =STATE_PAUSE_DRIP_TRAY paused=STATE_CMD_TO_DOSE door-closed tray-in "
               "resume =STATE_CMD_TO_DOSE";
        // A resume does not get past an open door, and the failed attempt must not overwrite the
        // remembered dose, which the second resume still needs.
        QTest::newRow("resume with the door open pauses again")
            << all
            << "STATE_CMD_TO_DOSE door-open =STATE_PAUSE_DOOR resume =STATE_PAUSE_DOOR paused=STATE_CMD_TO_DOSE door-closed resume "
               "=STATE_CMD_TO_DOSE";
        QTest::newRow("stop during the prime confirmation resumes at the prime")
            << all << "STATE_CMD_TO_PRIME_CONFIRM stop =STATE_STOP paused=STATE_CMD_TO_PRIME_CONFIRM resume =STATE_CMD_TO_PRIME";
        // The second stop finds the sequencer in STATE_STOP. It must not record that as the paused
        // state, or the resume would lead back into the stop.
        QTest::newRow("stop twice, resume: continues")
            << all
            << "STATE_CMD_TO_PRIME_CONFIRM stop stop =STATE_STOP paused=STATE_CMD_TO_PRIME_CONFIRM resume =STATE_CMD_TO_PRIME";
        QTest::newRow("stop in the stop wait, resume: continues")
            << all
            << "STATE_CMD_TO_PRIME_CONFIRM stop STATE_STOP_WAIT stop =STATE_STOP paused=STATE_CMD_TO_PRIME_CONFIRM resume "
               "=STATE_CMD_TO_PRIME";
        // STATE_STOP gives way to the door pause, while STATE_STOP_WAIT above does not. The dose
        // stays the remembered state through both.
        QTest::newRow("door open in the stop, resume: continues")
            << all
            << "STATE_CMD_TO_DOSE stop door-open =STATE_PAUSE_DOOR paused=STATE_CMD_TO_DOSE door-closed resume =STATE_CMD_TO_DOSE";
        // With no place to wait, a stop cannot be resumed and the run ends instead.
        QTest::newRow("stop without a stop state: ends through the exit") << without(all, {SM::STATE_STOP}) << "STATE_CMD_TO_DOSE stop =STATE_EXIT_DONE";
        // Nothing was stopped here, so there is no remembered state to use: the target comes from
        // the prompt's own entry in the table, row 83.
        QTest::newRow("no-cleaner prompt resumes at the prime") << all << "STATE_PAUSE_NO_CLEANER_PROMPT_WAIT resume =STATE_CMD_TO_PRIME";
        QTest::newRow("system lockout resumes at the quit") << all << "STATE_PAUSE_SYSTEM_LOCKOUT_ERROR resume =STATE_QUIT";
        // Row 36 names the prime as the resume state, so an interrupted refill primes again first
        // rather than continuing with the refill command.
        QTest::newRow("refill confirmation stop resumes at the prime")
            << all << "STATE_CMD_TO_REFILL_CONFIRM stop resume =STATE_CMD_TO_PRIME";
        // In the table this wait has itself as resume state. The resume goes to the state
        // remembered by the earlier stop instead, otherwise it would never leave the wait.
        QTest::newRow("onboard-invalid wait resumes at the remembered state")
            << all << "STATE_CMD_TO_SENSOR_RINSE stop STATE_STOP_ONBOARD_INVALID_WAIT resume =STATE_CMD_TO_SENSOR_RINSE";
    }
    void transitions()
    {
        QFETCH(StateOrder, order);
        QFETCH(QString, steps);
        seq->setStateOrder(order);
        // The test does not move the manual clock from here on: the moves come from the direct
        // calls and from the door and tray reports.
        seq->start(0, false);
        // Words are split at single spaces. A step string written over two literals needs its
        // space at the break, and a doubled space would give an empty word, which ends in
        // state()'s qFatal.
        for (const QString &step : steps.split(' ')) {
            // STATE_MAX stands for "the entry after the present one". A word that matches no
            // branch is taken as a state name, so a misspelt step stops the program and is not
            // skipped.
            if (step == "next")
                seq->advanceState(SM::STATE_MAX, true);
            else if (step == "door-open")
                door(ControlBoard_c::DOOR_STATUS_OPEN);
            else if (step == "door-closed")
                door(ControlBoard_c::DOOR_STATUS_CLOSED);
            else if (step == "tray-out")
                tray(ControlBoard_c::INPUT_DIGITAL_OPEN);
            else if (step == "tray-in")
                tray(ControlBoard_c::INPUT_DIGITAL_CLOSED);
            else if (step == "stop")
                seq->stop();
            else if (step == "resume")
                seq->resume();
            else if (step.startsWith("paused="))
                QCOMPARE(name(seq->pausedState()), step.mid(7));
            else if (step.startsWith('='))
                QCOMPARE(name(seq->stateGet()), step.mid(1));
            else
                seq->advanceState(state(step), true);
        }
    }

    // advanceState's log lines, the retries kept or reset.
    void advanceLogsAndRetries()
    {
        seq->setStateOrder({SM::STATE_IDLE, SM::STATE_START, SM::STATE_CMD_TO_DOSE});
        seq->start(0, false);
        seq->setRetries(2);
        // The false keeps the two used retries, as a repeated attempt at a step needs; true in the
        // next call clears them, even though its target is not in the order.
        seq->advanceState(SM::STATE_CMD_TO_DOSE, false);
        QCOMPARE(seq->retries(), 2);
        seq->advanceState(SM::STATE_CMD_TO_PRIME, true);
        QCOMPARE(seq->retries(), 0);
        // The previous move ended in STATE_EXIT_DONE, which this order does not list either, so
        // there is no place to count on from: the second log line.
        seq->advanceState(SM::STATE_MAX, true);
        seq->advanceState(SM::STATE_CMD_TO_DOSE, true);
        // The dose is in the order but is its last entry, hence the third line, which names the
        // state without "does not exist". The moves to the dose itself log nothing, so five calls
        // leave three lines.
        seq->advanceState(SM::STATE_MAX, true);
        const QStringList lines = CleanLog::with(LogCapture::take(), QStringLiteral("(SeqTest)::advanceState"));
        QCOMPARE(lines, (QStringList{"(SeqTest)::advanceState STATE_ERROR( STATE_CMD_TO_PRIME ) - does not exist",
                                     "(SeqTest)::advanceState STATE_ERROR - does not exist",
                                     "(SeqTest)::advanceState STATE_ERROR( STATE_CMD_TO_DOSE )"}));
    }

    // The states that pause or wait, and those before the operator's
    // pickup-tube handling.
    void pausedAndDoorOpenStates()
    {
        seq->setStateOrder(allStates());
        seq->start(0, false);
        QStringList paused;
        QStringList doorOpen;
        for (int s = SM::STATE_START; s < SM::STATE_MAX; ++s) {
            // Each state is entered by a direct move and asked at once, with no tick between, so
            // the answers depend on the state and the order alone.
            seq->advanceState(SM::enum_State(s), true);
            if (seq->isPausedWaitingState())
                paused << QString::number(s);
            if (seq->nextStateNeedsDoorOpen())
                doorOpen << QString::number(s);
        }
        // These are exactly the rows of STATE_TABLE with "yes" in the last column. The stop states
        // 95 and 96 are not among them, although the sequencer waits for a resume there.
        QCOMPARE(paused.join(' '), QStringLiteral("26 38 76 77 78 79 83 89 90 92 93 94"));
        // The question is about the following entry. In the full order, 24 and 25 are followed by
        // the insert-pickup states 25 and 26, and 36 and 37 by the remove-pickup states 37 and 38.
        QCOMPARE(doorOpen.join(' '), QStringLiteral("24 25 36 37"));
    }

    // Cleaner sent into the chamber is recorded once; a start in demo mode
    // clears the board's clean-in-place error, outside it the error stays.
    void cleanerInChamberAndDemoStart()
    {
        QSignalSpy rinse(seq, &SM::sig_LiquidCleanerChamberRinseNeededChanged);
        // Clears the flag whatever earlier tests left. This may itself give a signal, so the count
        // is taken after it and only the increase is checked.
        seq->slot_CleanerInChamber(false);
        const int before = rinse.count();
        seq->commandIO(SM::CMD_TYPE_PRIME);
        QVERIFY(seq->liquidCleanerRinseNeededGet());
        // The flag is already set, so a second prime leaves the count at one more than before.
        seq->commandIO(SM::CMD_TYPE_PRIME);
        QCOMPARE(rinse.count(), before + 1);

        seq->setStateOrder({SM::STATE_IDLE, SM::STATE_START});
        for (const bool demo : {false, true}) {
            // The first round leaves the sequencer running, so each round begins from idle again.
            toIdle();
            board.send({BoardSimulator::machineError(8, 54)});
            // Makes sure the error has arrived before the start; otherwise finding none afterwards
            // would prove nothing.
            QCOMPARE(seq->ioError(), SM::RAVO_IO_ERROR_NO_CLEANER);
            // The global mode is set along with the start's own flag, and put back before the
            // comparison below: a failing QCOMPARE returns at once and would leave the mode on for
            // whatever runs next.
            DemoMode.activeSet(demo);
            seq->start(0, demo);
            DemoMode.activeSet(false);
            QCOMPARE(seq->ioError(), demo ? SM::RAVO_IO_ERROR_NONE : SM::RAVO_IO_ERROR_NO_CLEANER);
        }
    }
};

// The include after it brings in the moc output. It is needed because the Q_OBJECT class is
// declared in a .cpp file; without it the class has no meta-object and the program does not link.
DU_TEST_MAIN(TestAutoCleanStateMachine)
#include "tst_autocleanstatemachine.moc"
