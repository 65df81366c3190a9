// The connectivity gateway simulator as a program: tools/run starts it
// beside app and boardsim.
//   gatewaysim --root ROOT [--script FILE] [--once] [--alive MS] [--trace FILE] [--fixtures DIR] [--lines FILE] [--verbose] [--quiet]
// It links ROOT/dev/ttymxc1 to a pseudo-terminal, answers the display's
// connection-management INIT at once, sends its own every --alive ms
// (5000), and plays the script (the built-in demo when none is given: the
// gateway's own side answering the identity and status requests, gateway
// status without and then with the cloud, one short pause) 2 s
// after start and again 10 s after each run (of the built-in demo only the
// gateway on and with the cloud is repeated: a display never sees it drop
// the cloud again, so it logs one cloud connection, not one a minute). Every frame in both
// directions, every bad frame and every script step goes to the trace file
// (default ROOT/var/log/gatewaysim.log); the terminal shows only what
// changes (display connected or lost, a gateway power reset, the script's
// steps on its first run); --verbose prints the whole trace there too.
// Script lines written into the lines file while it runs (default
// ROOT/var/run/gatewaysim.lines, read twice a second and emptied once read)
// are played at once, beside the script: a phone order, whose code only the
// display's screen shows, is sent that way:
//   echo "level 4" > ROOT/var/run/gatewaysim.lines
//   echo "order 0 2 CODE 7 Zoe" > ROOT/var/run/gatewaysim.lines

#include "GatewaySimulator.h"
#include "PlatformRoot.h"
#include "SimProgram.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Connectivity gateway simulator on a pseudo-terminal"));
    cli.addHelpOption();
    cli.addOption({QStringLiteral("root"), QStringLiteral("Development root."), QStringLiteral("ROOT")});
    cli.addOption({QStringLiteral("script"), QStringLiteral("Script file to play."), QStringLiteral("FILE")});
    cli.addOption({QStringLiteral("once"), QStringLiteral("Play the script once.")});
    cli.addOption({QStringLiteral("alive"), QStringLiteral("Connection management every MS (5000; 0: never)."),
                   QStringLiteral("MS"), QStringLiteral("5000")});
    cli.addOption({QStringLiteral("trace"), QStringLiteral("Trace file (default ROOT/var/log/gatewaysim.log)."), QStringLiteral("FILE")});
    cli.addOption({QStringLiteral("verbose"), QStringLiteral("Print the whole trace on the terminal too.")});
    cli.addOption({QStringLiteral("quiet"), QStringLiteral("Print nothing but errors on the terminal.")});
    cli.addOption({QStringLiteral("fixtures"), QStringLiteral("Drive fixtures: one folder per script step (\"fixture NAME\")."),
                   QStringLiteral("DIR")});
    cli.addOption({QStringLiteral("lines"), QStringLiteral("Lines file played while running (default ROOT/var/run/gatewaysim.lines)."),
                   QStringLiteral("FILE")});
    cli.process(app);
    const QString root = cli.value(QStringLiteral("root"));
    if (root.isEmpty()) {
        std::fprintf(stderr, "gatewaysim: --root is required\n");
        return 2;
    }
    QString script = GatewaySimulator::demoScript();
    if (cli.isSet(QStringLiteral("script"))) {
        QFile f(cli.value(QStringLiteral("script")));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "gatewaysim: cannot read %s\n", qPrintable(f.fileName()));
            return 2;
        }
        script = QString::fromUtf8(f.readAll());
    }
    QString error;
    if (!GatewaySimulator::parseScript(script, nullptr, &error)) {
        std::fprintf(stderr, "gatewaysim: %s\n", qPrintable(error));
        return 2;
    }

    // The gateway's drive goes in and out through the stick stand-in of the root.
    PlatformRoot::setRootForTesting(QFileInfo(root).absoluteFilePath());
    GatewaySimulator sim;
    if (!sim.start(root)) {
        std::fprintf(stderr, "gatewaysim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    // SIGTERM and SIGINT end the event loop, so the link is removed.
    SimProgram::quitOnSignals(app);
    SimProgram::Console console("gatewaysim", cli.isSet(QStringLiteral("verbose")), cli.isSet(QStringLiteral("quiet")));
    const QString tracePath = cli.isSet(QStringLiteral("trace")) ? cli.value(QStringLiteral("trace"))
                                                                 : root + QStringLiteral("/var/log/gatewaysim.log");
    if (!console.openTrace(tracePath))
        return 2;
    const auto say = [&console](const QString &line) { console.say(line); };
    const auto trace = [&console](const QString &line) { console.trace(line); };
    // A change: in the trace, and on the terminal (once, also with --verbose).
    const auto note = [&console](const QString &line) { console.note(line); };
    const auto frameText = [](const char *direction, const GatewayFrame &f) {
        return QStringLiteral("%1 type %2 id %3 data %4").arg(QLatin1String(direction)).arg(f.type).arg(f.id).arg(GatewayCodec::toHex(f.data));
    };
    say(QStringLiteral("gateway on %1 (trace: %2)").arg(sim.linkPath(), tracePath));
    trace(QStringLiteral("gateway on ") + sim.linkPath());

    // The display is connected from its first frame, lost after 30 s without one.
    QElapsedTimer sinceLastFrame;
    bool displayConnected = false;
    QStringList pollsSeen;
    QObject::connect(&sim, &GatewaySimulator::frameReceived, &sim, [&](const GatewayFrame &f) {
        trace(frameText("received", f));
        sinceLastFrame.start();
        if (!displayConnected) {
            displayConnected = true;
            note(QStringLiteral("display connected"));
        }
        // The display's periodic polls change nothing: the first of each
        // kind on the terminal, the rest in the trace only.
        const QString said = GatewaySimulator::describe(f);
        static const QStringList polls{QStringLiteral("status request"), QStringLiteral("transfer status request")};
        if (polls.contains(said)) {
            if (!pollsSeen.contains(said)) {
                pollsSeen << said;
                note(said + QStringLiteral(" (repeats: in the trace only)"));
            } else {
                trace(said);
            }
        } else if (!said.isEmpty()) {
            note(said);
        }
        if (f.type == GatewaySimulator::TYPE_CONTROL && f.id == GatewaySimulator::ID_POWER_RESET && f.data.size() == 4)
            note(QStringLiteral("power reset asked for %1 s").arg(((quint8(f.data[2]) << 8) | quint8(f.data[3])) / 10.0));
    });
    QObject::connect(&sim, &GatewaySimulator::badFrameReceived, &sim, [&]() { note(QStringLiteral("bad frame received (checksum)")); });
    QObject::connect(&sim, &GatewaySimulator::frameSent, &sim, [&](const GatewayFrame &f) { trace(frameText("sent", f)); });
    QTimer lostCheck;
    QObject::connect(&lostCheck, &QTimer::timeout, &sim, [&]() {
        if (displayConnected && sinceLastFrame.elapsed() > 30000) {
            displayConnected = false;
            note(QStringLiteral("display lost (no frame for 30 s)"));
        }
    });
    lostCheck.start(1000);

    int scriptRun = 1;
    QObject::connect(&sim, &GatewaySimulator::scriptStep, &sim, [&](const QString &line) {
        if (scriptRun == 1)
            note(QStringLiteral("script: ") + line);
        else
            trace(QStringLiteral("script: ") + line);
    });
    QObject::connect(&sim, &GatewaySimulator::scriptFinished, &sim, [&]() {
        trace(QStringLiteral("script run %1 finished").arg(scriptRun));
        if (scriptRun == 1)
            say(QStringLiteral("script finished; repeats are in the trace only"));
        ++scriptRun;
    });
    // The drive's fixtures, and what the display left on the drive, file by
    // file, into the trace once the drive is withdrawn.
    sim.setFixtureBase(QFileInfo(cli.value(QStringLiteral("fixtures"))).absoluteFilePath());
    QObject::connect(&sim, &GatewaySimulator::driveChanged, &sim, [&](bool presented) {
        if (presented) {
            note(QStringLiteral("drive presented"));
            return;
        }
        const QStringList left = GatewaySimulator::driveListing(sim.driveFolder());
        note(QStringLiteral("drive withdrawn: %1 files left by the display").arg(left.size()));
        for (const QString &line : left)
            trace(QStringLiteral("drive: ") + line);
    });
    sim.setAliveInterval(cli.value(QStringLiteral("alive")).toInt());
    QTimer::singleShot(2000, &sim, [&sim, script]() { sim.runScript(script); });
    if (!cli.isSet(QStringLiteral("once"))) {
        const QString repeat = cli.isSet(QStringLiteral("script")) ? script : GatewaySimulator::demoRepeatScript();
        QObject::connect(&sim, &GatewaySimulator::scriptFinished, &sim, [&sim, repeat]() {
            QTimer::singleShot(10000, &sim, [&sim, repeat]() { sim.runScript(repeat); });
        });
    }

    // The lines file: what a person writes there, played line by line once
    // a line end closes it (or once it stood unchanged for half a second).
    const QString linesPath = cli.isSet(QStringLiteral("lines")) ? cli.value(QStringLiteral("lines"))
                                                                 : root + QStringLiteral("/var/run/gatewaysim.lines");
    QDir().mkpath(QFileInfo(linesPath).absolutePath());
    {
        QFile f(linesPath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.close();
    }
    say(QStringLiteral("lines file: %1").arg(linesPath));
    QByteArray pendingLines;
    QTimer linesTimer;
    QObject::connect(&linesTimer, &QTimer::timeout, &sim, [&]() {
        QFile f(linesPath);
        if (!f.open(QIODevice::ReadWrite))
            return;
        const QByteArray text = f.readAll();
        if (text.trimmed().isEmpty()) {
            pendingLines.clear();
            return;
        }
        if (!text.endsWith('\n') && text != pendingLines) {
            pendingLines = text;
            return;
        }
        pendingLines.clear();
        f.resize(0);
        f.close();
        for (const QString &raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QString error;
            if (sim.playLine(line, &error))
                note(QStringLiteral("lines file: ") + line);
            else
                note(QStringLiteral("lines file: not played, ") + error);
        }
    });
    linesTimer.start(500);
    const int status = app.exec();
    sim.stop();
    return status;
}
