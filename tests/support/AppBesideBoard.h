#pragma once

// The real program beside the board simulator: the two steps every
// end-to-end test of a drink starts with.

#include "AppProcess.h"
#include "BoardSimulator.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QtTest>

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

// No communication error over the main screen (after the log's byte offset
// from, the last one shown hidden again), waited for up to ms. On a starved
// machine the board link's 3 s supervision can count the board lost between
// two of the simulator's reports: the program shows the error over the
// screen, and touches go to it, until the next report brings the link back.
inline bool noLinkError(const AppProcess &du, int from = 0, int ms = 60000)
{
    const auto gone = [&du, from] {
        const QByteArray log = du.messages();
        const int shown = log.lastIndexOf("uiMain: pop-up Error shown");
        return shown < from || log.indexOf("uiMain: pop-up Error hidden", shown) > shown;
    };
    QElapsedTimer t;
    t.start();
    while (!gone() && t.elapsed() < ms)
        QTest::qWait(50);
    return gone();
}

// The board plays a machine's start-up (the demo script up to its first
// pause) until the program sees it ready to brew, with no communication
// error left over its screen (a starved machine's margin: a minute each).
// from: where this start's lines begin in the log (after a restart an
// earlier run's "ready" does not count: the program refuses a start until it
// is ready again).
inline bool readyToBrew(AppProcess &du, BoardSimulator &sim, int from = 0)
{
    return sim.runScript(BoardSimulator::demoScript().section(QStringLiteral("delay 4000"), 0, 0))
        && du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_READY", 60000, from) && noLinkError(du, from);
}
