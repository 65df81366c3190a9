#pragma once

// The real program beside the board simulator: the two steps every
// end-to-end test of a drink starts with.

#include "AppProcess.h"
#include "BoardSimulator.h"

#include <QDebug>

// The simulator on the program's root (its status answered every second),
// then the program.
inline bool startBesideBoard(AppProcess &du, BoardSimulator &sim)
{
    if (!sim.start(du.root())) {
        qWarning().noquote() << "board simulator:" << sim.errorString();
        return false;
    }
    sim.setPeriodicInterval(1000);
    return du.start();
}

// The board plays a machine's start-up (the demo script up to its first
// pause) until the program sees it ready to brew. from: where this start's
// lines begin in the log (after a restart an earlier run's "ready" does not
// count: the program refuses a start until it is ready again).
inline bool readyToBrew(AppProcess &du, BoardSimulator &sim, int from = 0)
{
    return sim.runScript(BoardSimulator::demoScript().section(QStringLiteral("delay 4000"), 0, 0))
        && du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_READY", 30000, from);
}
