#pragma once

// The programmer's real objects (port, hex reader, boot-loader client) on
// a pseudo-terminal against the boot-loader simulator, both on one test
// clock: every transmit tick moves it 25 ms, every tenth runs the task, and
// between ticks the line is let settle (nothing in flight either way), so
// no test sits out retry delays or the boot loaders' start-up pause.

#include "BootLoader.h"
#include "BootLoaderSimulator.h"
#include "Comm.h"
#include "HexManager.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace FlasherRig {

// The log of qDebug/qWarning lines (of every thread) since the last clearLog().
QStringList log();
void clearLog();
void installLogHandler();

// The hex folder below the test root (with a trailing "/").
QString folder();
// Writes "versions.ini" with the given Update flags and upgrade versions.
void writeVersions(bool ioUpdate, bool hvioUpdate, const QString &ioUpgrade = QStringLiteral("IO 4.2"),
                   const QString &hvioUpgrade = QStringLiteral("HVIO 3.1"));
// A generated board image (tests/sim/make_boardhex.py) in the folder;
// its program-flash bytes in *flash when given.
bool generateImage(const QString &name, int size, int seed, QByteArray *flash = nullptr);
void writeFile(const QString &path, const QByteArray &bytes);

struct Rig
{
    qint64 clock = 0;
    Comm_c comm{QByteArrayLiteral("/dev/ttymxc4")};
    HexManager_c hex;
    BootLoader_c bl{&comm, &hex};
    BootLoaderSimulator sim;

    // Starts the simulator, opens the port and initialises the client with
    // the folder and the two names (as the command line would).
    bool start(const QString &file1 = QStringLiteral("DravelIO.hex"), const QString &file2 = QStringLiteral("DravelHVIO.hex"));
    // One transmit tick (and the task on every tenth).
    void tick();
    // Lets the bytes in flight arrive and be answered.
    void settle();
    // Ticks until pred holds or maxMs of test time passed; true when it held.
    bool runUntil(const std::function<bool()> &pred, qint64 maxMs);
    // startAuto() and the run to its end (state 1 or 23).
    bool runProgramming(qint64 maxMs = 3600 * 1000);
};

} // namespace FlasherRig
