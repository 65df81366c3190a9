/*
 * Prepares the files a flashing run reads and then drives that run step by step on a test clock.
 * The helpers put versions.ini and generated images into one folder, and start() looks there for
 * the hex files, so they have to exist before it is called. start() gives simulator and client the
 * same clock. After that tick() moves the clock, runs the client and lets the line settle,
 * runUntil() repeats ticks, and runProgramming() uses it to follow a whole run.
 */
#include "FlasherRig.h"

#include "LogCapture.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>

namespace FlasherRig {

QStringList log()
{
    return LogCapture::lines();
}

void clearLog()
{
    LogCapture::clear();
}

void installLogHandler()
{
    LogCapture::install(LogCapture::PassOn::Nothing);
}

QString folder()
{
    return TestRoot::root() + QStringLiteral("/opt/Quelm/nvm/IOProgramming/");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

void writeVersions(bool ioUpdate, bool hvioUpdate, const QString &ioUpgrade, const QString &hvioUpgrade)
{
    QDir().mkpath(folder());
    // QSettings merges into a file that exists, so keys from an earlier test would survive without
    // this removal.
    QFile::remove(folder() + "versions.ini");
    QSettings v(folder() + "versions.ini", QSettings::IniFormat);
    v.setValue("IOBoard/Current", "Unknown");
    v.setValue("IOBoard/Upgrade", ioUpgrade);
    v.setValue("IOBoard/Update", ioUpdate);
    v.setValue("HVIOBoard/Current", "HVIO 3.0");
    v.setValue("HVIOBoard/Upgrade", hvioUpgrade);
    v.setValue("HVIOBoard/Update", hvioUpdate);
    v.sync();
}

bool generateImage(const QString &name, int size, int seed, QByteArray *flash)
{
    QDir().mkpath(folder());
    const QString script = QString::fromLocal8Bit(qgetenv("DU_SOURCE_DIR")) + "/tests/sim/make_boardhex.py";
    const QString bin = folder() + name + ".bin";
    QProcess p;
    // The system's interpreter when there is one: a version manager's shim
    // costs a fraction of a second every call.
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    p.start(python, {script, folder() + name, "--size", QString::number(size), "--seed", QString::number(seed),
                        "--bin", bin});
    // waitForFinished() is also false when the interpreter cannot be started; *flash is then left
    // untouched.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    if (flash) {
        QFile f(bin);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        *flash = f.readAll();
    }
    QFile::remove(bin);
    return true;
}

bool Rig::start(const QString &file1, const QString &file2)
{
    sim.setClock([this] { return clock; });
    if (!sim.start(TestRoot::root()))
        return false;
    comm.slot_open();
    comm.taskInit();
    if (!comm.isOpen())
        return false;
    bl.setClock([this] { return clock; });
    bl.setManualTicks(true);
    bl.setBasePath(folder());
    // A name without a file is passed on as an empty string.
    bl.setFileName1(QFileInfo::exists(folder() + file1) ? file1 : QString());
    bl.setFileName2(QFileInfo::exists(folder() + file2) ? file2 : QString());
    bl.init();
    bl.Task(); // state 0: both boards evaluated
    return true;
}

void Rig::settle()
{
    QElapsedTimer real;
    real.start();
    int quiet = 0;
    while (real.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        sim.poll();
        // Quiet means no answer due, nothing unread in either direction and no bytes buffered in
        // the port.
        const bool still = !sim.hasDue() && sim.unreadIn() == 0 && sim.unreadOut() == 0 && comm.bufferedBytes() == 0;
        quiet = still ? quiet + 1 : 0;
        // Twice quiet in a row: the last bytes read were handed on too.
        if (quiet >= 2)
            return;
    }
}

void Rig::tick()
{
    // The clock moves first, so both calls below already see the new time.
    clock += BootLoader_c::TRANSMIT_TICK_MS;
    bl.slot_TransmitTask();
    if (clock % BootLoader_c::TASK_TICK_MS == 0)
        bl.Task();
    settle();
}

// The limit is rounded up to whole ticks: with maxMs 60 and 25 ms ticks it stops at 75. The
// condition is tested once more after the last tick.
bool Rig::runUntil(const std::function<bool()> &pred, qint64 maxMs)
{
    const qint64 end = clock + maxMs;
    while (clock < end) {
        if (pred())
            return true;
        tick();
    }
    return pred();
}

bool Rig::runProgramming(qint64 maxMs)
{
    bl.startAuto();
    if (bl.programState() != 2)
        return false;
    // State 23 counts as the end only when no follow-ups are running.
    return runUntil([this] { return bl.programState() == 1 || (bl.programState() == 23 && !bl.followUpsRunning()); }, maxMs);
}

} // namespace FlasherRig
