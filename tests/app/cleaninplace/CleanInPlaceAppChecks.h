// Checks of the real program beside the board simulator's clean-in-place
// unit: what the screen shows, and what the unit received.
#pragma once

#include "AppProcess.h"
#include "BoardSimulator.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QtTest>

namespace CleanInPlaceAppChecks {

// The shown texts ("view texts") until one holds the text.
inline bool textShown(const AppProcess &du, const QByteArray &text, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    QByteArray last;
    while (t.elapsed() < ms) {
        const int mark = du.messages().size();
        if (!du.consoleBytes("view texts") || !du.waitFor("view texts:", 5000, mark))
            return false;
        QByteArray line = du.messages().mid(du.messages().indexOf("view texts:", mark));
        line = line.left(line.indexOf('\n'));
        if (line.contains(" | " + text + " |") || line.endsWith(" | " + text))
            return true;
        last = line;
        QTest::qWait(200);
    }
    qWarning().noquote() << "not shown:" << text << "in" << last.right(1500);
    return false;
}

// The service screen opened by the console, one of its tabs tapped once its
// label is shown, and a text of that tab shown.
inline bool serviceTabShown(const AppProcess &du, const QByteArray &label, const QByteArray &tab, const QByteArray &text)
{
    const int from = du.messages().size();
    return du.console("view set UI_SETUP_SERVICE_SCREEN") && du.waitFor("setNextScreen UI_SETUP_SERVICE_SCREEN", 10000, from)
        && textShown(du, label) && du.tapShown(tab, from) && textShown(du, text);
}

// The control frames of that id the unit received, their data in hex.
inline QStringList framesOf(const BoardSimulator &sim, int id)
{
    QStringList out;
    for (const BoardFrame &f : sim.received())
        if (f.type == 5 && f.id == id)
            out << QString::fromLatin1(f.data.toHex(' ').toUpper());
    return out;
}

// The simulator's unit with half a tank (the low sensor covered, the full
// one not), its steps, pump and piston fast, so that a whole procedure takes
// seconds in the real program (whose own delays are kept).
inline void fastHalfTankUnit(BoardSimulator &sim)
{
    sim.setCleanInPlace(true);
    sim.setCleanInPlaceTank(700);
    sim.setCleanInPlaceStepMs(100);
    sim.setPumpSpeedReports(true);
    sim.setPumpRunMs(300);
    sim.setPistonModel(true);
    sim.setPistonStepMs(20);
    sim.setPistonCountRate(50);
}

} // namespace CleanInPlaceAppChecks
