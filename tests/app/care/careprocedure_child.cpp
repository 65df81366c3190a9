// Helper of tst_careprocedurekill: the care engine over the real link and the
// board simulator on the development root the test gives (DISPLAY_UNIT_ROOT),
// on the machine timers' manual clock. Runs a rinse ("rinse") or a tablet
// clean and its rinse ("clean") until the engine enters the state given as
// the second argument, prints "in N" and then waits, the clock standing
// still, to be killed. Every state entered is printed as "state N".
#include "CareEngineFixture.h"
#include "CareLog.h"

#include <QLoggingCategory>
#include <QThread>

#include <cstdio>

using namespace care_fixture;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const bool clean = argc > 1 && QByteArray(argv[1]) == "clean";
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
    f.newEngine();
    if (clean) {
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
        if (state == int(Care::CARE_STATE_IDLE) && step > 10)
            break;
        f.advanceQuickly(CareEngineFixture::timerState(state) ? 1000 : 100);
    }
    std::printf("never reached %d\n", target);
    return 1;
}
