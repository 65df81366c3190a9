// Helper of tst_careprocedurekill: the care engine over the real link and the
// board simulator on the development root the test gives (DISPLAY_UNIT_ROOT),
// on the machine timers' manual clock. Runs a rinse ("rinse"), a tablet
// clean and its rinse ("clean"), a tablet clean cancelled once its chamber
// is filled ("cancel") or the start-up of an engine whose clean-in-place
// unit asks for the chamber rinse while the piston stands away from home
// ("startup") until the engine enters the state given as the second
// argument, prints "in N" and then waits, the clock standing still, to be
// killed. Every state entered is printed as "state N". "prepare" runs the
// clean from its preparation (the clean page's Next in idle). "restart"
// starts the engine on the stored records, prints "interrupted true" or
// "interrupted false" (the clean's event) and ends. "recover" starts it on
// the stored records with the boards ready to control and the piston away
// from home, prints "interrupted C R" (the clean's and the rinse's events)
// and "blocked B" (the records lock drinks out), runs it back to idle
// printing every state, prints "marks C R" (the stored in-progress marks)
// and ends.
#include "CareEngineFixture.h"
#include "CareLog.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Version.h"

#include <QLoggingCategory>
#include <QThread>

#include <cstdio>

using namespace care_fixture;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("rinse");
    const bool clean = mode == "clean" || mode == "cancel";
    const int target = argc > 2 ? QByteArray(argv[2]).toInt() : int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);

    CareEngineFixture f;
    if (!f.startBoard()) {
        std::fprintf(stderr, "no board: %s\n", qPrintable(f.board.sim.errorString()));
        return 2;
    }
    CareLog.init();
    f.board.sim.setPistonStepMs(50);
    f.board.sim.setPumpRunMs(80);
    f.board.send({BoardSimulator::tankTemperature(0, 0.5)});
    // An engine on the records as the killed process left them.
    const auto engineOnStoredRecords = [&f] {
        f.double_.reset(new AutoCleanDouble_c);
        f.engine.reset(new Care);
        f.engine->autoClean = [&f] { return static_cast<Unit *>(f.double_.data()); };
        f.engine->init();
    };
    if (mode == "restart") {
        engineOnStoredRecords();
        std::printf("interrupted %s\n", EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED) ? "true" : "false");
        std::fflush(stdout);
        f.dropEngine();
        f.board.stop();
        return 0;
    }
    // The boards ready, the piston away from home.
    const auto readyWithPistonAway = [&f] {
        AppVersion.setIOBoardVersion(QStringLiteral("2.10"));
        AppVersion.setHVIOBoardVersion(QStringLiteral("1.50"));
        ControlBoard.slot_UpdateIOBoardsReadyToControl();
        f.machine(2, 2, 2);
        f.board.sim.setPistonStuck(false);
        ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_PUSH_OUT_SLOW, 0, 0);
        for (int i = 0; i < 2000 && (f.board.sim.pistonMoving() || !f.board.sim.pistonAway()); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        f.board.settle();
    };
    if (mode == "recover") {
        readyWithPistonAway();
        engineOnStoredRecords();
        const auto yes = [](bool b) { return b ? "true" : "false"; };
        std::printf("interrupted %s %s\n", yes(EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED)),
                    yes(EventManager.isActive(DRAVEL_EVENT_ID_RINSE_INTERRUPTED)));
        std::printf("blocked %s\n", yes(f.engine->lockoutActiveGet(Care::CARE_CLEAN) || f.engine->lockoutActiveGet(Care::CARE_RINSE)));
        int last = -1;
        for (int step = 0; step < 20000; ++step) {
            const int state = int(f.engine->careStateGet());
            if (state != last)
                std::printf("state %d\n", state);
            last = state;
            if (state == int(Care::CARE_STATE_IDLE) && step > 0)
                break;
            f.advanceQuickly(CareEngineFixture::timerState(state) ? 1000 : 100);
        }
        std::printf("marks %s %s\n", yes(f.engine->inProgressGet(Care::CARE_CLEAN)), yes(f.engine->inProgressGet(Care::CARE_RINSE)));
        std::fflush(stdout);
        f.dropEngine();
        f.board.stop();
        return 0;
    }
    if (mode == "startup") {
        // An engine whose unit asks for the chamber rinse: 158 waits for the piston.
        readyWithPistonAway();
        f.double_.reset(new AutoCleanDouble_c);
        f.double_->rinseNeeded = true;
        f.engine.reset(new Care);
        f.engine->autoClean = [&f] { return static_cast<Unit *>(f.double_.data()); };
        f.board.sim.setPistonStuck(true);
        f.engine->init();
    } else {
        f.newEngine();
    }
    bool cancelled = false;
    if (mode == "startup") {
    } else if (mode == "prepare") {
        f.double_->detected = false; // a tablet clean, from its preparation
        f.engine->nextStep();
    } else if (clean) {
        f.double_->detected = false; // a tablet clean
        f.engine->careStateSet(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        f.advance(500);
        f.engine->startClean();
    } else {
        f.engine->startRinse();
    }
    int last = -1;
    for (int step = 0; step < 200000; ++step) {
        const int state = int(f.engine->careStateGet());
        if (state != last) {
            std::printf("state %d\n", state);
            std::fflush(stdout);
            last = state;
        }
        if (state == target) {
            std::printf("in %d\n", state);
            std::fflush(stdout);
            for (;;) {
                QCoreApplication::processEvents();
                QThread::msleep(1);
            }
        }
        // The cancel once the chamber holds the tablet's water.
        if (mode == "cancel" && !cancelled && state == int(Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY_INITIAL)) {
            cancelled = true;
            f.engine->cleanAbort();
        }
        if (state == int(Care::CARE_STATE_IDLE) && step > 10)
            break;
        f.advanceQuickly(CareEngineFixture::timerState(state) ? 1000 : 100);
    }
    std::printf("never reached %d\n", target);
    return 1;
}
