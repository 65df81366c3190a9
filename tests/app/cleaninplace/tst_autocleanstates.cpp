// What the clean-in-place sequencer's states do, over the real link against
// the board simulator, on the machine timers' manual clock: the frames each
// family of states sends and where it goes on success, retry and give-up,
// the retry rule, the board errors over the dose with the lockout, the
// event-log rows, the demonstration run, the swiper rinse and whole orders.
// A small responder plays the piston and the pump from the commands the
// display sends, so every step is in the test's hands.

#include "CleanInPlaceFixture.h"
#include "DemoMode.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"

#include <QSignalSpy>

#include <functional>

using namespace cip_fixture;
using SM = AutoCleanStateMachine_c;
using CB = ControlBoard_c;
using StateOrder = QList<SM::enum_State>;
// Lets a state list travel in a QVariant and through the meta-object system; initTestCase()
// registers the same type at run time. The macro specialises a global Qt template, so it has to
// stay outside the unnamed namespace below.
Q_DECLARE_METATYPE(StateOrder)

namespace {
// The frame type respond() lets through; frames of another type never reach the frames list.
constexpr int CONTROL = 5;

// Turns an enum value into the short name used in the orders and paths below, by way of the
// meta-object key: STATE_IDLE becomes "IDLE". The cut is a fixed six characters, so it relies on
// the key starting with "STATE_".
QString name(SM::enum_State s)
{
    // valueToKey() gives null for a value without a key; the result is then an empty name and not
    // a crash.
    QString n = QString::fromLatin1(QMetaEnum::fromType<SM::enum_State>().valueToKey(int(s)));
    return n.mid(6); // without "STATE_"
}

// The inverse of name(). A misspelt name in a table ends the whole run through qFatal() instead of
// failing one row, because no sensible order could be built from it.
SM::enum_State state(const QString &n)
{
    bool ok = false;
    const int v = QMetaEnum::fromType<SM::enum_State>().keyToValue(("STATE_" + n).toLatin1().constData(), &ok);
    if (!ok)
        qFatal("no state %s", qPrintable(n));
    return SM::enum_State(v);
}

// Builds the order the sequencer walks through from a space-separated list. STATE_IDLE is put in
// front here, so the tables leave it out: "START COMPLETE" gives the three entries IDLE, START,
// COMPLETE. Doubled spaces are skipped.
StateOrder order(const QString &names)
{
    StateOrder out{SM::STATE_IDLE};
    for (const QString &n : names.split(' ', QString::SkipEmptyParts))
        out << state(n);
    return out;
}

} // namespace

// One sequencer and one simulated board serve all the tests; init() brings both back to a known
// start before each. A test usually sets the board's behaviour, calls startOrder(), moves the
// clock with tick() or runToIdle() and then compares the recorded states and frames. Time passes
// for the machine timers only through tick().
class TestAutoCleanStates : public QObject
{
    Q_OBJECT
    CipBoard board;
    // Made in initTestCase() and kept until cleanupTestCase(), so whatever a test changes on it
    // has to be put back in init().
    TestSequencer *seq = nullptr;
    // The states entered since the last startOrder(): the first is added there by hand, the rest
    // by the state-change signal connected in initTestCase().
    QStringList states;
    // The commands seen since the last startOrder(), each as its id and its data in hex, such as
    // "7536 00 04". respond() fills it.
    QStringList frames;

    // The responder (CleanInPlaceFixture.h) plays the piston and the pump;
    // off: nothing answers.
    PistonPumpResponder player;
    // These three are references into player, so a test sets the responder by a short name. They
    // bind during construction, so player has to stay declared above them.
    bool &pistonArrives = player.pistonArrives;
    bool &pistonGoesIdle = player.pistonGoesIdle;
    // How long the played pump runs: 0 is used for a pump that never starts, 3 is the usual value
    // and -1 keeps it running until the test itself reports speed 0.
    int &pumpTicks = player.pumpTicks;
    bool responder = true;
    // Scripts of one operation, one for each start in turn (the last stays).
    int scriptedOp = 0;
    // The entry for the first start is installed by scriptStarts(), each later one by respond()
    // once the start before it was seen.
    QStringList scripts;
    // Counts only the starts of scriptedOp; starts of other operations leave it as it is.
    int startsSeen = 0;
    // Called once the n-th start of an operation was seen.
    std::function<void(int op, int n)> onStart;
    // A state entered again overwrites its earlier time, so only states passed once are good marks
    // for measuring a duration.
    QMap<QString, qint64> entered; // a state's last entry time on the clock

    // Records the commands of one round trip, moves the script of the watched operation on and
    // then hands the frames to the player. tick() makes a second round trip afterwards so that the
    // answers reach the display within the same tick.
    void respond(const QVector<BoardFrame> &sent)
    {
        for (const BoardFrame &f : sent) {
            // Only the piston command 7536, the pump commands 7537 and 7538 and the unit commands
            // 7564 and 7565 are recorded. A new command has to be added here before a table can
            // expect it.
            if (f.type != CONTROL || (f.id != 7536 && f.id != 7537 && f.id != 7538 && f.id != 7564 && f.id != 7565))
                continue;
            frames << QStringLiteral("%1 %2").arg(f.id).arg(hex(f.data));
            // The first data byte of 7564 is the operation; the size test keeps at(0) from reading
            // an empty frame.
            if (f.id == 7564 && f.data.size() >= 1) {
                const int op = quint8(f.data.at(0));
                // The script installed here is for the next start, since the present one has
                // already gone to the simulator. With the scripts "run 1 end 54" and "run 1 end
                // 0", the first start raises the count to 1 and installs the second entry; the
                // second start raises it to 2, which is past the list, so that entry stays. The
                // short-circuit matters: the count must not rise for another operation.
                if (op == scriptedOp && ++startsSeen < scripts.size())
                    script(QStringLiteral("clean-in-place %1 %2").arg(op).arg(scripts.at(startsSeen)));
                // Called for a start of any operation, so the callee has to look at op itself; the
                // count it gets is that of scriptedOp alone.
                if (onStart)
                    onStart(op, startsSeen);
            }
        }
        // With the responder off the player is still called, but with no frames: commands are
        // recorded and get no answer from the piston or the pump.
        player.answer(responder ? sent : QVector<BoardFrame>(), board.sim);
    }

    // One 100 ms tick of the clock: the unit steps, the link goes both ways
    // and the responder answers what was sent.
    void tick(int n = 1)
    {
        // The order within a tick matters: time first, so that timers fire; then the unit's step
        // and a round trip that carries the new commands out; then the responder; then a round
        // trip that brings its answers in. Ten ticks are one second on the manual clock.
        for (int i = 0; i < n; ++i) {
            MachineTimer_c::advanceForTesting(100);
            board.sim.cleanInPlaceStep();
            // A failed check here leaves only tick() and not the test that called it; runToIdle()
            // therefore asks for the failure itself.
            QVERIFY(board.roundTrip());
            respond(board.takeSent());
            QVERIFY(board.roundTrip());
            // Set DBG in the environment to print the state and the piston's position and status
            // at each tick.
            if (qEnvironmentVariableIsSet("DBG"))
                qInfo() << name(seq->stateGet()) << ControlBoard.pistonPositionCountsGet() << ControlBoard.pistonStatusGet();
        }
    }

    // Ticks until idle (or the limit); true when idle.
    bool runToIdle(int maxTicks)
    {
        // The limit is in ticks, so 1500 means 150 s of machine time. It keeps a sequencer that
        // hangs in a state from hanging the test. If the state is idle already, no tick is made.
        for (int i = 0; i < maxTicks && seq->stateGet() != SM::STATE_IDLE; ++i) {
            tick();
            // Without this a broken link would be reported again for each of the remaining ticks.
            if (QTest::currentTestFailed())
                return false;
        }
        return seq->stateGet() == SM::STATE_IDLE;
    }

    // Installs one script line in the simulator. It replaces the earlier script of the same
    // operation and stays for later starts until it is replaced or init() clears it.
    void script(const QString &line)
    {
        int op = 0;
        BoardSimulator::CleanInPlaceScript s;
        // On a line that does not parse the function returns here, and the simulator keeps the
        // script it had.
        QVERIFY2(BoardSimulator::cleanInPlaceScriptLine(line.split(' '), &op, &s), qPrintable(line));
        board.sim.setCleanInPlaceScript(op, s);
    }

    // Operation op follows scriptList, one entry a start ("run 1 end 54").
    void scriptStarts(int op, const QStringList &scriptList)
    {
        // Installs the first entry at once, so the list must not be empty, and leaves the others
        // to respond(). The count starts again at zero, which makes the entries line up with the
        // starts of the coming run.
        scriptedOp = op;
        scripts = scriptList;
        startsSeen = 0;
        script(QStringLiteral("clean-in-place %1 %2").arg(op).arg(scripts.first()));
    }

    int count(const QString &frame) const { return frames.count(frame); }

    // Starts a run with fresh records. The volume is in ml and goes out in tenths: the default 30
    // shows up in the 7564 frames as 01 2C, which is 300.
    void startOrder(const QString &names, quint16 volume = 30, float rate = 0, bool demo = false)
    {
        // The order has to be set and the records cleared before start(), so that nothing of the
        // new run is lost and nothing of the old one is left in.
        seq->setStateOrder(order(names));
        states.clear();
        frames.clear();
        seq->start(volume, 0, rate, demo);
        // The opening state is added by hand; the expected paths hold it once.
        states << name(seq->stateGet());
    }

    // Matches the id as a prefix of the recorded text, which is enough because the ids kept by
    // respond() all have four digits.
    QStringList framesOf(int id) const
    {
        QStringList out;
        for (const QString &f : frames) {
            if (f.startsWith(QString::number(id)))
                out << f;
        }
        return out;
    }

    // The states passed, in order.
    QString passed() const { return states.join(' '); }

    // The event log's rows of an event (by its display name, as the log
    // names it), read with sqlite3: their Data1, one a line.
    static QString eventData1(const QString &event)
    {
        // QString::arg() replaces only %1, so both percent signs reach SQL, where LIKE takes two
        // as it takes one: any text, then a space and the event's name. Sorting by rowid puts the
        // newest row last, which eventLogRows() relies on.
        return machine_fixture::sqlite(EventLog.databaseFilePath(),
                                       QStringLiteral("SELECT Data1 FROM tblEvents WHERE Event LIKE '%% %1' ORDER BY rowid;").arg(event));
    }
    static int eventCount(const QString &event)
    {
        // Output that is not a number counts as 0. Rows of earlier tests are counted too, so
        // compare with a count taken before the run.
        return machine_fixture::sqlite(EventLog.databaseFilePath(), QStringLiteral("SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%% %1';").arg(event))
            .toInt();
    }

private slots:
    // Brings up the board, then the events, then the sequencer, so that the sequencer is created
    // with a connected and ready machine. If a step fails here, Qt Test runs none of the tests.
    void initTestCase()
    {
        CleanLog::install();
        qRegisterMetaType<StateOrder>();
        // Set before startFitted(), which brings the board up with it.
        board.torqueSentinel = true;
        QVERIFY2(board.startFitted(), qPrintable(board.sim.errorString()));
        EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
        board.connect();
        board.send(Board::readyMachine());
        board.send({BoardSimulator::machineStatus(5, 0), BoardSimulator::pistonStatus(CB::PISTON_STATUS_HOME)});
        seq = new TestSequencer;
        seq->setObjName(QStringLiteral("StatesTest"));
        // The lambda asks the sequencer for its state instead of using the signal's arguments and
        // notes name and clock time together, so states and entered always tell of the same
        // changes.
        connect(seq, &SM::sig_StateChange, this, [this] {
            states << name(seq->stateGet());
            entered[name(seq->stateGet())] = MachineTimer_c::nowMs();
        });
        QVERIFY(board.roundTrip());
        // Drops what was sent during the set-up, so that the first tick does not take it for
        // commands of a test.
        board.takeSent();
    }
    void cleanupTestCase()
    {
        // The sequencer goes first, while the link it works over is still up.
        delete seq;
        board.stop();
    }
    // Undoes what the test before may have left, also when that test stopped halfway. If a check
    // fails in here, Qt Test skips the test function that would have followed.
    void init()
    {
        seq->abort();
        // 1.2 s of machine time for the abort to take the sequencer to idle; the next line makes
        // sure that it did.
        tick(12);
        QCOMPARE(seq->stateGet(), SM::STATE_IDLE);
        // Door and drip tray closed, the machine not busy and the pump at speed 0: the tests below
        // assume this and only send what differs.
        board.send({BoardSimulator::doorStatus(0, CB::DOOR_STATUS_CLOSED),
                    BoardSimulator::digitalInput(CB::INPUT_DIGITAL_DRIP_TRAY_SWITCH, CB::INPUT_DIGITAL_CLOSED),
                    BoardSimulator::machineStatus(5, 0), BoardSimulator::pumpSpeed(0, 0)});
        // An empty script gives each of the operations 1 to 13 its default behaviour again, so
        // that a script from one test cannot steer the next.
        for (int op = 1; op <= 13; ++op)
            board.sim.setCleanInPlaceScript(op, {});
        pistonArrives = true;
        pistonGoesIdle = true;
        pumpTicks = 3;
        player.pumpLeft = 0;
        seq->tankVolume = 0;
        seq->lockoutReached = false;
        // 200 ml and 20 ml/s are the stored swiper values the swiper tests count on;
        // swiperRateNotPositive() overwrites the rate.
        seq->swiperVolume = 200;
        seq->swiperRate = 20;
        seq->doseErrorCalls.clear();
        responder = true;
        scriptedOp = 0;
        scripts.clear();
        // Has to be cleared: the callback set in retries() would otherwise go on changing the tank
        // volume in later tests.
        onStart = nullptr;
        entered.clear();
        // doseErrors() and doseLockout() switch this event on, and a failed check there would
        // leave it active.
        EventManager.deActivate(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
        DemoMode.activeSet(false);
        // Delivers the states sent above, then throws away the frames and log lines of the reset,
        // so that a test finds only its own.
        QVERIFY(board.roundTrip());
        board.takeSent();
        LogCapture::take();
    }

    // Each family of states as a transition table: the order, the board's
    // behaviour, the states passed and the frames sent.
    void families_data()
    {
        // The column board is a keyword that families() turns into responder settings or a script;
        // an empty one means that everything answers normally. A new keyword needs its branch
        // there, otherwise it silently acts like the empty one.
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("error");

        // Rate, valves and time are zero. The volume field still reads 00 05, the same 5 that is
        // added in the other 7537 frames: 300 ml is 0B BD, that is 3005, and 150 ml is 05 E1, that
        // is 1505.
        const QString valvesOff = "7537 00 00 00 00 00 00 00 00 05 00 00";
        // Serves as the order and as the expected path, since a run without a retry passes the
        // states just as they are listed.
        const QString preRinse = "START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
                                 "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
                                 "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
                                 "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM COMPLETE";
        // Latched; valves 5, 9, 8 held; out to 100; off; flush bottom
        // (40.0 ml/s, valves 1, 2, 8, 9.5 s, 300 ml, drain held); flush top
        // (40.0, 1, 6, 9, 5.75 s, 150 ml); push out; off; closed with valve
        // 8; stop and valve 9; push out with valve 9; off; home with 8; off.
        const QStringList preRinseFrames{"7536 00 04",
                                         "7537 00 00 00 90 01 00 20 00 05 00 00",
                                         "7536 00 FE 64",
                                         valvesOff,
                                         "7537 00 01 90 83 00 00 20 0B BD 00 5F",
                                         "7537 00 01 90 21 01 00 00 05 E1 00 39",
                                         "7536 00 0B",
                                         valvesOff,
                                         "7536 00 05",
                                         "7537 00 00 00 80 00 00 00 00 05 00 00",
                                         "7536 00 00",
                                         "7537 00 00 00 00 01 00 00 00 05 00 00",
                                         "7536 00 0B",
                                         "7537 00 00 00 00 01 00 00 00 05 00 00",
                                         valvesOff,
                                         "7536 00 02",
                                         "7537 00 00 00 80 00 00 00 00 05 00 00",
                                         valvesOff};
        // Valve bits can be read off the frames: valves 1, 2 and 8 are bits 0, 1 and 7, which give
        // 83, and valve 9 is bit 0 of the next byte. Times go out in tenths of a second, rounded
        // down: 9.5 s is 5F (95) and 5.75 s is 39 (57).
        QTest::newRow("chamber pre-rinse") << preRinse << "" << preRinse + " IDLE" << preRinseFrames << int(SM::ERROR_CODE_NONE);

        // The exit's version of the rinse ends after the drain delay; it has no closing, second
        // push-out or homing of its own.
        QString exitRinse = "START CHECK_ONBOARD_INVALID EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
                            "EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM "
                            "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR "
                            "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR "
                            "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM "
                            "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR EXIT_DONE";
        // The first eight frames of the pre-rinse, up to the valves going off after the push-out,
        // are expected here unchanged. A change to the shared rinse has to keep both rows right.
        QTest::newRow("exit chamber rinse") << exitRinse << "" << exitRinse + " IDLE" << QStringList(preRinseFrames.mid(0, 8)) << int(SM::ERROR_CODE_NONE);

        // The piston stays busy: each retry waits 3 s for idle and stops it.
        QTest::newRow("latch never arrives: three tries, then quit")
            << "START CHECK_ONBOARD_INVALID CMD_TO_LATCH CMD_TO_LATCH_CONFIRM COMPLETE QUIT" << "piston-never-arrives"
            << "START CHECK_ONBOARD_INVALID CMD_TO_LATCH CMD_TO_LATCH_CONFIRM CMD_TO_LATCH CMD_TO_LATCH_CONFIRM CMD_TO_LATCH "
               "CMD_TO_LATCH_CONFIRM QUIT IDLE"
            << QStringList{"7536 00 04", "7536 00 00", "7536 00 04", "7536 00 00", "7536 00 04"} << int(SM::ERROR_CODE_NO_RESPONSE);
        // An order begun with START_SERVICE gives up at the first time-out: one close command and
        // then QUIT, where the row above makes three tries.
        QTest::newRow("service: close confirm never arrives records no response")
            << "START_SERVICE CHECK_ONBOARD_INVALID CMD_TO_CLOSE CMD_TO_CLOSE_CONFIRM COMPLETE QUIT" << "piston-never-arrives"
            << "START_SERVICE CHECK_ONBOARD_INVALID CMD_TO_CLOSE CMD_TO_CLOSE_CONFIRM QUIT IDLE" << QStringList{"7536 00 0D"}
            << int(SM::ERROR_CODE_NO_RESPONSE);
        // Each try goes back to the command state and sends the whole flush again, so three
        // identical frames are expected. No piston stop comes between them, because nothing
        // reports the piston busy.
        QTest::newRow("flush bottom: the pump never starts")
            << "START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR COMPLETE QUIT"
            << "pump-never-starts"
            << "START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR QUIT IDLE"
            << QStringList{"7537 00 01 90 83 00 00 20 0B BD 00 5F", "7537 00 01 90 83 00 00 20 0B BD 00 5F", "7537 00 01 90 83 00 00 20 0B BD 00 5F"} << int(SM::ERROR_CODE_NO_RESPONSE);
        // In the exit rinse a give-up goes on with the exit's reset, water
        // off and home, never round through the quit and the same rinse.
        const QString exitFlush = "START CHECK_ONBOARD_INVALID QUIT EXIT_START EXIT_START_DELAY EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM "
                                  "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP "
                                  "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF "
                                  "EXIT_WATER_CONFIRM EXIT_CMD_HOME EXIT_CMD_HOME_CONFIRM EXIT_DONE";
        // After the third try the run leaves the rest of the rinse out, so FLUSH_TOP is in the
        // order but not in the path. The reset, the water off and the homing still go out, as the
        // last three frames show.
        QTest::newRow("exit rinse: the pump never starts, on to the reset")
            << exitFlush << "pump-never-starts"
            << "START CHECK_ONBOARD_INVALID QUIT EXIT_START EXIT_START_DELAY EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF "
               "EXIT_WATER_CONFIRM EXIT_CMD_HOME EXIT_CMD_HOME_CONFIRM EXIT_DONE IDLE"
            << QStringList{"7537 00 01 90 83 00 00 20 0B BD 00 5F", "7537 00 01 90 83 00 00 20 0B BD 00 5F",
                           "7537 00 01 90 83 00 00 20 0B BD 00 5F", "7564 05 00 00", "7538 00", "7536 00 02"}
            << int(SM::ERROR_CODE_NO_RESPONSE);

        // The unit's operations: 7564 operation and volume field.
        const QString rinses = "START CHECK_ONBOARD_INVALID CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM CMD_TO_FINISH_RINSE "
                               "CMD_TO_FINISH_RINSE_CONFIRM COMPLETE";
        // These two operations carry no volume. The operation is one hex byte, so number 10 reads
        // 0A.
        QTest::newRow("sensor and finish rinse") << rinses << "" << rinses + " IDLE" << QStringList{"7564 04 00 00", "7564 0A 00 00"}
                                                 << int(SM::ERROR_CODE_NONE);
        // The prime goes out with volume 0, the other four with the 30 ml of startOrder() as 01
        // 2C.
        const QString cleaner = "START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_DRAIN CMD_TO_DRAIN_CONFIRM "
                                "CMD_TO_RECLAIM CMD_TO_RECLAIM_CONFIRM CMD_TO_DOSE CMD_TO_DOSE_CONFIRM CMD_TO_REFILL "
                                "CMD_TO_REFILL_CONFIRM COMPLETE";
        QTest::newRow("prime, drain, reclaim, dose, refill")
            << cleaner << "" << cleaner + " IDLE"
            << QStringList{"7564 01 00 00", "7564 07 01 2C", "7564 08 01 2C", "7564 03 01 2C", "7564 02 01 2C"} << int(SM::ERROR_CODE_NONE);
        const QString tube = "START CHECK_ONBOARD_INVALID CMD_TO_CLEAR_TUBE_IN CMD_TO_CLEAR_TUBE_IN_CONFIRM CMD_TO_CLEAR_TUBE_OUT "
                             "CMD_TO_CLEAR_TUBE_OUT_CONFIRM COMPLETE";
        // Code 54, no cleaner, is the good result for the tube-in step: the run ends without an
        // error, whereas the same code fails a prime or a dose.
        QTest::newRow("pickup tube in (no cleaner found) and out") << tube << "tube-clear" << tube + " IDLE"
                                                                   << QStringList{"7564 06 00 00", "7564 09 00 00"} << int(SM::ERROR_CODE_NONE);
        // With the default script the step finds cleaner. That sets the error code but stops
        // nothing: the tube-out step still follows and the path is the same as in the row above.
        QTest::newRow("pickup tube in finds cleaner") << tube << "" << tube + " IDLE" << QStringList{"7564 06 00 00", "7564 09 00 00"}
                                                      << int(SM::ERROR_CODE_CLEANER_DETECTED);
        const QString quitExit = "START CHECK_ONBOARD_INVALID QUIT EXIT_START EXIT_START_DELAY EXIT_CMD_TO_RESET "
                                 "EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_WATER_CONFIRM EXIT_CMD_HOME EXIT_CMD_HOME_CONFIRM EXIT_DONE";
        // QUIT stands in the order right after the check, so the run goes through the exit states
        // without a call of quit().
        QTest::newRow("quit runs the exit states") << quitExit << "" << quitExit + " IDLE"
                                                   << QStringList{"7564 05 00 00", "7538 00", "7536 00 02"} << int(SM::ERROR_CODE_NONE);
        // The reset is tried three times and the exit then goes on, so the water is still shut off
        // and the piston still sent home; only the error code tells of it. The order is copied
        // first because replace() changes the string it is called on.
        QTest::newRow("reset that times out goes on")
            << quitExit << "reset-never"
            << QString(quitExit).replace("EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM",
                                         "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM "
                                         "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM")
                   + " IDLE"
            << QStringList{"7564 05 00 00", "7564 05 00 00", "7564 05 00 00", "7538 00", "7536 00 02"} << int(SM::ERROR_CODE_NO_RESPONSE);
    }
    // Runs one row of the table: sets the board's behaviour, runs the order to idle and compares
    // path, frames, error code and exit signal.
    void families()
    {
        QFETCH(QString, order);
        // Here order and board hide the function and the fixture member of the same names. The
        // fixture is therefore reached through script() and startOrder() and not directly.
        QFETCH(QString, board);
        QFETCH(QString, path);
        QFETCH(QStringList, sent);
        QFETCH(int, error);
        // Both flags are set from the keyword in each row, so a row without one gets the normal
        // values.
        pistonArrives = board != "piston-never-arrives";
        pumpTicks = board == "pump-never-starts" ? 0 : 3;
        if (board == "tube-clear")
            script("clean-in-place 6 run 1 end 54");
        if (board == "reset-never")
            script("clean-in-place 5 start never");
        // Created before the start, so that the exit signal cannot be missed.
        QSignalSpy exits(seq, &SM::sig_StateExitSuccess);
        startOrder(order);
        QVERIFY(runToIdle(1500));
        QStringList got;
        for (const QString &f : frames) {
            // The unit's stop command 7565 is left out of the comparison; the tables do not list
            // it.
            if (!f.startsWith("7565"))
                got << f;
        }
        // Prints the whole path and frame list on a mismatch, ready to compare with the row; the
        // failed check itself reports only where the lists first differ.
        if (passed() != path || got != sent)
            qInfo().noquote() << "PATH" << passed() << "\nFRAMES" << got.join(", ");
        QCOMPARE(passed(), path);
        QCOMPARE(got, sent);
        QCOMPARE(int(seq->errorCodeGet()), error);
        // The retry count has to be back at 0 when idle, also after a give-up, or the next run
        // would start with fewer tries.
        QCOMPARE(seq->retries(), 0);
        // One exit signal a run, and its flag is true only if no error code was set.
        QCOMPARE(exits.count(), 1);
        QCOMPARE(exits.first().first().toBool(), error == SM::ERROR_CODE_NONE);
    }

    // The retry rule: board operations by their scripts, one a start.
    void retries_data()
    {
        // starts is how often operation op has to be started in all, the first try included; quits
        // tells whether the run leaves by QUIT or reaches COMPLETE.
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("op");
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<bool>("tankRises");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("quits");
        const QString prime = "START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM COMPLETE QUIT";
        // The third start succeeds and the error code ends at NONE, so a code from an earlier try
        // must not outlive the success.
        QTest::newRow("no cleaner twice, then cleaner") << prime << 1 << QStringList{"run 1 end 54", "run 1 end 54", "run 1 end 0"} << false
                                                        << 3 << int(SM::ERROR_CODE_NONE) << false;
        // The single script stays for all three starts. Running out of cleaner sets the code but
        // still ends in COMPLETE, unlike the time-out in the next row, which quits.
        QTest::newRow("no cleaner three times") << prime << 1 << QStringList{"run 1 end 54"} << false << 3 << int(SM::ERROR_CODE_NO_CLEANER)
                                                << false;
        QTest::newRow("time-out three times quits") << prime << 1 << QStringList{"start never"} << false << 3
                                                    << int(SM::ERROR_CODE_NO_RESPONSE) << true;
        // Swapping the first word is the only difference to the rows above: one start instead of
        // three. The blank after START is part of the search text, so the new name is followed by
        // a blank again.
        QTest::newRow("no-retries order quits at the first time-out")
            << QString(prime).replace("START ", "START_NO_RETRIES ") << 1 << QStringList{"start never"} << false << 1
            << int(SM::ERROR_CODE_NO_RESPONSE) << true;
        QTest::newRow("no-retries order: no cleaner once") << QString(prime).replace("START ", "START_NO_RETRIES ") << 1
                                                           << QStringList{"run 1 end 54"} << false << 1 << int(SM::ERROR_CODE_NO_CLEANER) << false;
        // The prime has to stand before the refill, because a refill is retried by going back
        // through the prime.
        const QString refill = "START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_REFILL CMD_TO_REFILL_CONFIRM COMPLETE QUIT";
        // The volume goes from 500 to 900 during the refill, so cleaner did arrive. The code is
        // kept, but a second refill is not started.
        QTest::newRow("refill whose tank rose: no retry on no cleaner") << refill << 2 << QStringList{"run 1 end 54"} << true << 1
                                                                        << int(SM::ERROR_CODE_NO_CLEANER) << false;
        QTest::newRow("refill whose tank stayed: retried through the prime")
            << refill << 2 << QStringList{"run 1 end 54"} << false << 3 << int(SM::ERROR_CODE_NO_CLEANER) << false;
        QTest::newRow("refill retried once, then done") << refill << 2 << QStringList{"run 1 end 54", "run 1 end 0"} << false << 2
                                                        << int(SM::ERROR_CODE_NONE) << false;
    }
    // Counts the starts of one operation in the recorded frames and checks by which way the run
    // ended.
    void retries()
    {
        QFETCH(QString, order);
        QFETCH(int, op);
        QFETCH(QStringList, scripts);
        QFETCH(bool, tankRises);
        QFETCH(int, starts);
        QFETCH(int, error);
        QFETCH(bool, quits);
        scriptStarts(op, scripts);
        seq->tankVolume = 500;
        // The rise is tied to the start of operation 2, the refill, and not to that of the prime
        // before it, so 500 is what the tank shows until the refill goes out.
        if (tankRises)
            onStart = [this](int started, int) {
                if (started == 2)
                    seq->tankVolume = 900;
            };
        startOrder(order);
        QVERIFY(runToIdle(1500));
        int seen = 0;
        for (const QString &f : frames) {
            // The operation is written as two upper-case hex digits to match the recorded text, so
            // 2 gives "7564 02 ". The volume is left out of the match, as the prime and the refill
            // carry different ones.
            if (f.startsWith(QStringLiteral("7564 %1 ").arg(op, 2, 16, QLatin1Char('0')).toUpper()))
                ++seen;
        }
        QCOMPARE(seen, starts);
        QCOMPARE(int(seq->errorCodeGet()), error);
        QCOMPARE(states.contains("COMPLETE"), !quits);
        QCOMPARE(states.contains("QUIT"), quits);
    }

    // A piston that never becomes idle gets a stop every 3000 ms; once idle
    // the command goes out.
    void pistonNeverIdle()
    {
        // One tick takes the run out of START into the check. The piston is made busy there, so
        // that the latch state finds it busy from its first tick.
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_LATCH CMD_TO_LATCH_CONFIRM COMPLETE QUIT");
        tick();
        QCOMPARE(seq->stateGet(), SM::STATE_CHECK_ONBOARD_INVALID);
        pistonGoesIdle = false;
        board.sim.send(BoardSimulator::machineStatus(5, 1));
        // 9.6 s hold the stops at 3, 6 and 9 s; a fourth would be due at 12 s. The latch command
        // 7536 00 04 must not be among them.
        tick(96); // 9.6 s in the latch state
        QCOMPARE(seq->stateGet(), SM::STATE_CMD_TO_LATCH);
        QCOMPARE(frames, (QStringList{"7536 00 00", "7536 00 00", "7536 00 00"}));
        pistonGoesIdle = true;
        board.sim.send(BoardSimulator::machineStatus(5, 0));
        QVERIFY(runToIdle(100));
        // Skips the three stops. Once the piston is idle, exactly one latch command follows.
        QCOMPARE(frames.mid(3), (QStringList{"7536 00 04"}));
        QVERIFY(states.contains("COMPLETE"));
    }

    // Once the pump was seen running the water confirmation waits without
    // limit (the care engine gives up, the sequencer waits on).
    void pumpSeenRunningWaitsOn()
    {
        // The pump starts and then never stops by itself, unlike the row in families() where it
        // never starts and the flush is retried.
        pumpTicks = -1;
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR COMPLETE QUIT");
        // 60 s, far beyond the 9.5 s of the flush. A single frame shows that the sequencer neither
        // repeated the flush nor gave up.
        tick(600);
        QCOMPARE(seq->stateGet(), SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR);
        QCOMPARE(frames.size(), 1);
        board.sim.send(BoardSimulator::pumpSpeed(0, 0)); // stopped
        QVERIFY(runToIdle(20));
        QVERIFY(states.contains("COMPLETE"));
    }

    // Board errors over the dose: each sets its code and the step goes on;
    // the hot-water-clean error is recorded (twice, as the manager counts it).
    void doseErrors_data()
    {
        // calls lists, in order, the flags the sequencer passed on for the hot-water-clean record:
        // true for a board error, false to clear it.
        QTest::addColumn<int>("boardCode");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QString>("calls");
        QTest::newRow("success") << 0 << int(SM::ERROR_CODE_NONE) << 1 << "false";
        // Three starts but two records, so the record is not written once for each try.
        QTest::newRow("sensor comm") << 53 << int(SM::ERROR_CODE_SENSOR_COMM) << 3 << "true true";
        QTest::newRow("sensor range") << 59 << int(SM::ERROR_CODE_SENSOR_RANGE) << 3 << "true true";
        QTest::newRow("not detected") << 52 << int(SM::ERROR_CODE_NOT_DETECTED) << 3 << "true true";
        QTest::newRow("drain blocked") << 63 << int(SM::ERROR_CODE_DRAIN) << 3 << "true true";
        QTest::newRow("system") << 60 << int(SM::ERROR_CODE_SYSTEM) << 3 << "true true";
        // Code 54 is retried like the others, yet it leaves a single false: the sensor itself
        // answered, so the error record is cleared.
        QTest::newRow("no cleaner: not a board error") << 54 << int(SM::ERROR_CODE_NO_CLEANER) << 3 << "false";
    }
    void doseErrors()
    {
        QFETCH(int, boardCode);
        QFETCH(int, error);
        QFETCH(int, starts);
        QFETCH(QString, calls);
        // The one script stays for all the tries, so an error code comes back three times.
        script(QStringLiteral("clean-in-place 3 run 1 end %1").arg(boardCode));
        // Switched on beforehand, so that the last check means something: below the lockout limit
        // the event has to be off after the run in each row, also in those that end with an error.
        EventManager.activate(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_DOSE CMD_TO_DOSE_CONFIRM COMPLETE QUIT");
        QVERIFY(runToIdle(500));
        QCOMPARE(frames.count("7564 03 01 2C"), starts);
        QCOMPARE(int(seq->errorCodeGet()), error);
        QVERIFY(states.contains("COMPLETE"));
        QStringList got;
        for (bool b : seq->doseErrorCalls)
            got << (b ? "true" : "false");
        QCOMPARE(got.join(' '), calls);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT));
    }

    // At the lockout limit a sensor-comm error pauses with the lockout event
    // active; resuming quits; the next good dose clears the event.
    void doseLockout()
    {
        // Two runs: the first ends in the lockout pause and is resumed, the second doses without
        // an error and has to clear what the first left behind.
        script("clean-in-place 3 run 1 end 53");
        seq->lockoutReached = true;
        // The pause state stands behind QUIT, so the run gets there only by a jump and not by
        // walking through the order.
        const QString dose = "START CHECK_ONBOARD_INVALID CMD_TO_DOSE CMD_TO_DOSE_CONFIRM COMPLETE QUIT PAUSE_SYSTEM_LOCKOUT_ERROR";
        startOrder(dose);
        tick(60);
        QCOMPARE(seq->stateGet(), SM::STATE_PAUSE_SYSTEM_LOCKOUT_ERROR);
        QCOMPARE(seq->errorCodeGet(), SM::ERROR_CODE_SENSOR_COMM);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT));
        // At the limit the error is recorded once, not twice as in doseErrors().
        QCOMPARE(seq->doseErrorCalls, (QList<bool>{true}));
        // Another 2 s without a change: the pause does not end by itself, only resume() ends it.
        tick(20);
        QCOMPARE(seq->stateGet(), SM::STATE_PAUSE_SYSTEM_LOCKOUT_ERROR);
        seq->resume(); // on at the quit (left within the next tick)
        QVERIFY(runToIdle(20));
        QVERIFY(!states.contains("COMPLETE"));

        // The event is still active from the first run at this point; the records are cleared so
        // that only the calls of the second run are compared.
        script("clean-in-place 3 run 1 end 0");
        seq->lockoutReached = false;
        seq->doseErrorCalls.clear();
        startOrder(dose);
        QVERIFY(runToIdle(100));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT));
        QCOMPARE(seq->doseErrorCalls, (QList<bool>{false}));
        QCOMPARE(seq->errorCodeGet(), SM::ERROR_CODE_NONE);
    }

    // A board waiting for the door in an order without a door pause: every
    // order records the interruption and goes on; the hot-water-clean
    // record is left as it is.
    void doorWaitWithoutPause_data()
    {
        // Both orders end with the same error code and differ in the log line they write, so the
        // line is part of the table.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("line");
        QTest::newRow("service") << "START_SERVICE" << int(SM::ERROR_CODE_INTERRUPTED)
                                 << "Service exit interrupted by door, we will go on and log the error";
        QTest::newRow("plain") << "START" << int(SM::ERROR_CODE_INTERRUPTED) << "interrupted by the board's pause in";
    }
    void doorWaitWithoutPause()
    {
        QFETCH(QString, start);
        QFETCH(int, error);
        QFETCH(QString, line);
        // The script makes the unit report that it waits in the middle of the dose; the order has
        // no pause state to go to, so the sequencer has to go on by itself.
        script("clean-in-place 3 run 1 wait 50");
        startOrder(start + " CHECK_ONBOARD_INVALID CMD_TO_DOSE CMD_TO_DOSE_CONFIRM COMPLETE QUIT");
        QVERIFY(runToIdle(100));
        QVERIFY(states.contains("COMPLETE"));
        QCOMPARE(int(seq->errorCodeGet()), error);
        // take() empties the log capture, so a second search of the same run would find nothing.
        QVERIFY(!CleanLog::with(LogCapture::take(), line).isEmpty());
        // Not even a false: an interruption says nothing about the sensor, so it neither sets nor
        // clears the record.
        QCOMPARE(seq->doseErrorCalls, QList<bool>());
    }

    // A failed finish rinse: SFRN set, the periodic finish rinse again in
    // 1 min, the procedure aborted.
    void finishRinseFails()
    {
        // Operation 10 is the finish rinse, and 60 is the code that doseErrors() maps to the
        // system error.
        script("clean-in-place 10 run 1 end 60");
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_FINISH_RINSE CMD_TO_FINISH_RINSE_CONFIRM COMPLETE QUIT EXIT_DONE");
        QVERIFY(runToIdle(200));
        // The abort goes straight to idle. COMPLETE and QUIT are both in the order and must not be
        // passed.
        QCOMPARE(states.last(), QString("IDLE"));
        QVERIFY(!states.contains("COMPLETE"));
        QVERIFY(!states.contains("QUIT"));
        QCOMPARE(seq->errorCodeGet(), SM::ERROR_CODE_SYSTEM);
        QVERIFY(seq->sensorFinishRinseNeeded());
        QVERIFY(seq->finishRinseTimerActive());
        QCOMPARE(seq->finishRinseTimerInterval(), 60000);
        QVERIFY(frames.contains("7565 FF")); // the abort stops the unit
    }

    // Event-log rows: one per confirmed step, none while a step is retried.
    void eventLogRows()
    {
        // Counts taken before the run, since the log database also holds the rows of earlier
        // tests.
        const int dose0 = eventCount("Auto Clean Dose"), refill0 = eventCount("Auto Clean Refill");
        const int drain0 = eventCount("Auto Clean Drain"), reclaim0 = eventCount("Auto Clean Reclaim");
        // The first refill finds no cleaner and the second succeeds, so two starts have to give a
        // single row.
        scriptStarts(2, {"run 1 end 54", "run 1 end 0"}); // the refill retried once
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_REFILL CMD_TO_REFILL_CONFIRM CMD_TO_DRAIN "
                   "CMD_TO_DRAIN_CONFIRM CMD_TO_RECLAIM CMD_TO_RECLAIM_CONFIRM CMD_TO_DOSE CMD_TO_DOSE_CONFIRM COMPLETE QUIT");
        QVERIFY(runToIdle(500));
        QCOMPARE(frames.count("7564 02 01 2C"), 2);
        QCOMPARE(eventCount("Auto Clean Dose"), dose0 + 1);
        QCOMPARE(eventCount("Auto Clean Refill"), refill0 + 1);
        QCOMPARE(eventCount("Auto Clean Drain"), drain0 + 1);
        QCOMPARE(eventCount("Auto Clean Reclaim"), reclaim0 + 1);
        // The last line belongs to the newest row. It holds the volume given to start(), in ml and
        // not in the tenths of the frame.
        QCOMPARE(eventData1("Auto Clean Dose").split('\n').last(), QString("30 mL"));
    }

    // Demonstration without a board: the time-outs of the table confirm,
    // and the demonstration volume falls 0.01 a tick over a dose.
    void demoRun()
    {
        // Nothing plays the piston or the pump, so their confirmations can only come from the
        // demonstration's time-outs.
        responder = false;
        QSignalSpy steps(seq, &SM::sig_DemoVolumeStepChange);
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_DOSE CMD_TO_DOSE_CONFIRM CMD_TO_REFILL CMD_TO_REFILL_CONFIRM CMD_TO_LATCH "
                   "CMD_TO_LATCH_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR COMPLETE QUIT",
                   30, 0, true);
        QVERIFY(runToIdle(600));
        QVERIFY(states.contains("COMPLETE"));
        // Each wait counts from the confirmation's first tick, one after its entry.
        QCOMPARE(entered["CMD_TO_REFILL"] - entered["CMD_TO_DOSE_CONFIRM"], 10100);
        // The waits are 10 s for the dose, 30 s for the refill, 4 s for the latch and 2 s for the
        // flush; each measured value is one tick of 100 ms longer. A change to a demonstration
        // time-out has to be followed here.
        QCOMPARE(entered["CMD_TO_LATCH"] - entered["CMD_TO_REFILL_CONFIRM"], 30100);
        QCOMPARE(entered["CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM"] - entered["CMD_TO_LATCH_CONFIRM"], 4100);
        QCOMPARE(entered["COMPLETE"] - entered["CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR"], 2100);
        // The dose alone gives about 100 steps in its 10 s; the rest come from the refill.
        QVERIFY(steps.count() > 100);
        QCOMPARE(steps.first().first().toFloat(), -0.01f);
        // The refill raises the volume again in steps of 1/300, one for each of the 300 ticks in
        // its 30 s, so they add up to the whole that the dose took away.
        QCOMPARE(steps.last().first().toFloat(), 1.0f / 300);
    }

    // The swiper rinse at 200 ml and 20 ml/s: the water for 12 s and 10 s
    // of strokes between 9 and 6.
    void swiperRinse()
    {
        // The pump has to stay on during the strokes, so it runs on without an end of its own.
        pumpTicks = -1;
        startOrder("START CHECK_ONBOARD_INVALID START_RINSE START_RINSE_MONITOR CMD_TO_SWIPER_REMOVE CMD_TO_SWIPER_REMOVE_CONFIRM "
                   "CMD_TO_SWIPER_CLEAN_BEGIN CMD_TO_SWIPER_CLEAN_NEXT CMD_TO_MOVE_PISTON_DOWN CMD_TO_MOVE_PISTON_DOWN_CONFIRM "
                   "CMD_TO_MOVE_PISTON_UP CMD_TO_MOVE_PISTON_UP_CONFIRM SWIPER_CLEAN_DONE COMPLETE QUIT",
                   200, 20);
        QVERIFY(runToIdle(400));
        QVERIFY(states.contains("COMPLETE"));
        QCOMPARE(seq->errorCodeGet(), SM::ERROR_CODE_NONE);
        // 20.0 ml/s, valves 1, 6, 9, 12 s, 200 ml.
        QCOMPARE(frames.first(), QString("7537 00 00 C8 21 01 00 00 07 D5 00 78"));
        // The first piston command, the removal of the swiper, has to come after the water was
        // started.
        QCOMPARE(frames.at(1), QString("7536 00 0C"));
        // Measured from the begin state because the stroke states are entered again and again, and
        // entered keeps only their last time.
        const qint64 strokesMs = entered["SWIPER_CLEAN_DONE"] - entered["CMD_TO_SWIPER_CLEAN_BEGIN"];
        // 200 ml at 20 ml/s are 10 s of strokes. The extra 600 ms leave room for the pair of
        // strokes under way when the time runs out.
        QVERIFY2(strokesMs >= 10000 && strokesMs <= 10600, qPrintable(QString::number(strokesMs)));
        // FE is a move to a position: here 9 for down and 6 for up, as 64 is the 100 in the
        // pre-rinse.
        const int down = frames.count("7536 00 FE 09 06"), up = frames.count("7536 00 FE 06 06");
        QVERIFY(down >= 10);
        // Equal counts mean that the strokes end after a full pair, never after a lone move down.
        QCOMPARE(up, down);
    }

    // A swiper-rinse rate at or below 0 quits with a system error, a log
    // line and nothing to the pump.
    void swiperRateNotPositive_data()
    {
        // stored chooses where the bad rate comes from: the sequencer's own swiperRate or the
        // argument of start(). The value 0 stands for the boundary.
        QTest::addColumn<float>("rate");
        QTest::addColumn<bool>("stored");
        QTest::newRow("start rate 0") << 0.0f << false;
        QTest::newRow("start rate -1") << -1.0f << false;
        QTest::newRow("stored rate 0") << 0.0f << true;
        QTest::newRow("stored rate -1") << -1.0f << true;
    }
    void swiperRateNotPositive()
    {
        QFETCH(float, rate);
        QFETCH(bool, stored);
        // In the stored case start() gets a good rate of 20 and the order has no rinse start, so
        // only the stored rate can make the run quit. In the other case the stored rate is still
        // the 20 from init().
        if (stored) {
            seq->swiperRate = rate;
            startOrder("START CHECK_ONBOARD_INVALID CMD_TO_SWIPER_CLEAN_BEGIN CMD_TO_SWIPER_CLEAN_NEXT CMD_TO_MOVE_PISTON_DOWN "
                       "CMD_TO_MOVE_PISTON_DOWN_CONFIRM CMD_TO_MOVE_PISTON_UP CMD_TO_MOVE_PISTON_UP_CONFIRM SWIPER_CLEAN_DONE COMPLETE QUIT",
                       200, 20);
        } else {
            startOrder("START CHECK_ONBOARD_INVALID START_RINSE START_RINSE_MONITOR COMPLETE QUIT", 200, rate);
        }
        QVERIFY(runToIdle(100));
        QVERIFY(states.contains("QUIT"));
        QVERIFY(!states.contains("COMPLETE"));
        QCOMPARE(seq->errorCodeGet(), SM::ERROR_CODE_SYSTEM);
        QVERIFY(framesOf(7537).isEmpty());
        // The piston must not move either: the rate is checked before the first stroke is sent.
        QVERIFY(framesOf(7536).isEmpty());
        QVERIFY(!CleanLog::with(LogCapture::take(), "swiper rinse rate").isEmpty());
    }

    // A whole test order runs to idle with success; a quit during the prime
    // runs the exit states.
    void wholeOrder_data()
    {
        QTest::addColumn<bool>("quitDuringPrime");
        QTest::newRow("to the end") << false;
        QTest::newRow("quit during the prime") << true;
    }
    void wholeOrder()
    {
        QFETCH(bool, quitDuringPrime);
        const QString exitStates = "EXIT_START EXIT_START_DELAY EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF "
                                   "EXIT_WATER_CONFIRM EXIT_CMD_HOME EXIT_CMD_HOME_CONFIRM EXIT_DONE";
        // A long prime keeps the run in its confirmation, so that the quit after 1 s surely falls
        // into it.
        if (quitDuringPrime)
            script("clean-in-place 1 run 100");
        QSignalSpy exits(seq, &SM::sig_StateExitSuccess);
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_DOSE CMD_TO_DOSE_CONFIRM COMPLETE QUIT " + exitStates);
        if (quitDuringPrime) {
            tick(10);
            QCOMPARE(seq->stateGet(), SM::STATE_CMD_TO_PRIME_CONFIRM);
            seq->quit();
        }
        QVERIFY(runToIdle(400));
        const QString tail = exitStates + " IDLE";
        // Only the end of the path is compared, because the two rows differ in what comes before
        // the exit states.
        QVERIFY2(passed().endsWith(tail), qPrintable(passed()));
        // (a quit between ticks leaves QUIT within one tick: not seen as a change)
        QCOMPARE(states.contains("COMPLETE"), !quitDuringPrime);
        QCOMPARE(states.contains("CMD_TO_DOSE"), !quitDuringPrime);
        QCOMPARE(exits.count(), 1);
        // A quit on request is no failure: the flag is true in both rows, since no error code was
        // set.
        QCOMPARE(exits.first().first().toBool(), true);
        QVERIFY(!CleanLog::with(LogCapture::take(), "Completed in ").isEmpty());
    }

    // Stop: the unit, the piston and the pump stop; the stop waits.
    void stopStops()
    {
        // STOP and STOP_WAIT stand behind QUIT and are reached only through stop(). The long prime
        // makes sure there is a running operation to stop.
        script("clean-in-place 1 run 100");
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM COMPLETE QUIT STOP STOP_WAIT");
        tick(5);
        seq->stop();
        tick(5);
        QCOMPARE(seq->stateGet(), SM::STATE_STOP_WAIT);
        // The first frame is the start of the prime and is skipped. Then the unit, the piston and
        // the pump are stopped, in this order and once each.
        QCOMPARE(frames.mid(1), (QStringList{"7565 FF", "7536 00 00", "7538 00"}));
    }

    // A quit with the door open waits for it to close.
    void quitWaitsForDoor()
    {
        // Uses a step that waits for the user, so the run stands still and the door can be opened
        // at a known point.
        startOrder("START CHECK_ONBOARD_INVALID CMD_TO_INSERT_PICKUP CMD_TO_INSERT_PICKUP_WAIT COMPLETE QUIT QUIT_DOOR_WAIT");
        tick(5);
        QCOMPARE(seq->stateGet(), SM::STATE_CMD_TO_INSERT_PICKUP_WAIT);
        board.sim.send(BoardSimulator::doorStatus(0, CB::DOOR_STATUS_OPEN));
        // This tick carries the door status to the display; without it the quit would still see a
        // closed door.
        tick();
        seq->quit();
        // 2 s with the door open: the run has to stay in the wait and must not go on to the exit.
        tick(20);
        QCOMPARE(seq->stateGet(), SM::STATE_QUIT_DOOR_WAIT);
        board.sim.send(BoardSimulator::doorStatus(0, CB::DOOR_STATUS_CLOSED));
        QVERIFY(runToIdle(10));
        // After the door closes the run goes through QUIT again and only then to idle, so the quit
        // is carried out and not just skipped.
        QVERIFY2(passed().endsWith("QUIT_DOOR_WAIT QUIT IDLE"), qPrintable(passed()));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; it has to come after the class.
DU_TEST_MAIN(TestAutoCleanStates)
#include "tst_autocleanstates.moc"
