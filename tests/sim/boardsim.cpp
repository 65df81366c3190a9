// The I/O board simulator as a program: tools/run starts it beside app so
// that a development machine shows a connected machine.
//   boardsim --root ROOT [--script FILE] [--once] [--trace FILE] [--verbose]
//            [--card-reader approved|declined|timeout [--card-after MS]]
//            [--clean-in-place [--cleaner-ml ML]] [--assets-after MS]
// It links ROOT/dev/ttymxc4 to a pseudo-terminal, answers connection
// management, requests for the asset group and dispense starts (each
// accepted start brews one cycle of 368 statuses, about 30 s; hot water runs
// the pump for its volume), grinder calibrations (the timed grinder run, then
// the piston's push-out and return home, 1 s a step), sends connection
// management every second and replays the script (the built-in demo when
// none is given) 2 s after start and then 10 s after each run, once the
// board neither brews, runs the pump or a grinder, nor has moved the piston
// away from home (of the built-in demo only the ready machine is repeated).
// Every frame in both directions and every script step goes to the trace
// file (default ROOT/var/log/boardsim.log). The terminal gets only what
// changes: the display connected or lost, and the script's steps on its
// first run; --verbose prints the whole trace there as well.
// With --card-reader the board has a card reader: once the display enables
// it, and again each time a sale has ended, a customer presents a card
// --card-after ms later (5000); a charge ends after 2 s as OUTCOME says (a declined or timed-out
// sale is reported once, then the reader waits for the next card). The
// terminal shows the reader's modes as they change.
// With --clean-in-place the board has the clean-in-place unit: detected,
// its onboard tank holding ML of cleaner (300: below the low sensor, so the
// unit starts with the tank low), its inputs following the tank, each
// operation in progress for 3 s (a dose taking its volume, a refill filling
// the tank, the pickup tube pulled in finding no cleaner, as it should).
// The unit reports the pump's speed while it runs (363).
// While it runs the doors, the drip tray and the grounds bin move by lines
// written into the state file ROOT/var/run/boardsim.state ("door upper
// open", "door lower closed", "drip-tray out", "grounds-bin in", ...,
// BoardStateFile.h); the script's repeats keep what the file set.
// With --assets-after the boards are ready late: the board leaves the
// display's request for its asset group unanswered and sends the group by
// itself MS after start.
// A script's "on ..." lines (incidents: a line played when the display
// sends a chosen command) are armed again by each repeat of the script.

#include "BoardSimulator.h"
#include "BoardStateFile.h"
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
    cli.setApplicationDescription(QStringLiteral("I/O board simulator on a pseudo-terminal"));
    cli.addHelpOption();
    cli.addOption({QStringLiteral("root"), QStringLiteral("Development root."), QStringLiteral("ROOT")});
    cli.addOption({QStringLiteral("script"), QStringLiteral("Script file to replay."), QStringLiteral("FILE")});
    cli.addOption({QStringLiteral("once"), QStringLiteral("Play the script once.")});
    cli.addOption({QStringLiteral("trace"), QStringLiteral("Trace file (default ROOT/var/log/boardsim.log)."), QStringLiteral("FILE")});
    cli.addOption({QStringLiteral("verbose"), QStringLiteral("Print the whole trace on the terminal too.")});
    cli.addOption({QStringLiteral("quiet"), QStringLiteral("Print nothing but errors on the terminal.")});
    cli.addOption({QStringLiteral("lost-after"), QStringLiteral("Report the display lost after MS without a frame (3000)."),
                   QStringLiteral("MS"), QStringLiteral("3000")});
    cli.addOption({QStringLiteral("card-reader"),
                   QStringLiteral("Fit a card reader whose sales end as OUTCOME: approved, declined or timeout."),
                   QStringLiteral("OUTCOME")});
    cli.addOption({QStringLiteral("clean-in-place"), QStringLiteral("Fit the clean-in-place unit.")});
    cli.addOption({QStringLiteral("cleaner-ml"), QStringLiteral("Cleaner in the unit's tank (300, the tank low)."), QStringLiteral("ML"),
                   QStringLiteral("300")});
    cli.addOption({QStringLiteral("assets-after"), QStringLiteral("Send the board's asset group by itself MS after start, not on request."),
                   QStringLiteral("MS")});
    cli.addOption({QStringLiteral("card-after"),
                   QStringLiteral("A card is presented MS after the reader is ready (5000; 0: never by itself)."),
                   QStringLiteral("MS"), QStringLiteral("5000")});
    cli.process(app);
    const QString root = cli.value(QStringLiteral("root"));
    if (root.isEmpty()) {
        std::fprintf(stderr, "boardsim: --root is required\n");
        return 2;
    }

    QString script = BoardSimulator::demoScript();
    if (cli.isSet(QStringLiteral("script"))) {
        QFile f(cli.value(QStringLiteral("script")));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "boardsim: cannot read %s\n", qPrintable(f.fileName()));
            return 2;
        }
        script = QString::fromUtf8(f.readAll());
    }

    BoardSimulator sim;
    if (!sim.start(root)) {
        std::fprintf(stderr, "boardsim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    // SIGTERM and SIGINT end the event loop, so the link is removed.
    SimProgram::quitOnSignals(app);
    SimProgram::Console console("boardsim", cli.isSet(QStringLiteral("verbose")), cli.isSet(QStringLiteral("quiet")));
    const QString tracePath = cli.isSet(QStringLiteral("trace")) ? cli.value(QStringLiteral("trace"))
                                                                 : root + QStringLiteral("/var/log/boardsim.log");
    if (!console.openTrace(tracePath))
        return 2;
    const auto say = [&console](const QString &line) { console.say(line); };
    const auto trace = [&console](const QString &line) { console.trace(line); };
    // A change: in the trace, and on the terminal (once, also with --verbose).
    const auto note = [&console](const QString &line) { console.note(line); };
    const auto frameText = [](const char *direction, const BoardFrame &f) {
        return QStringLiteral("%1 type %2 id %3 data %4").arg(QLatin1String(direction)).arg(f.type).arg(f.id).arg(BoardCodec::toHex(f.data));
    };

    say(QStringLiteral("board on %1 (trace: %2)").arg(sim.linkPath(), tracePath));
    trace(QStringLiteral("board on ") + sim.linkPath());

    // The display counts as connected from its first frame and as lost after
    // lost-after ms without one.
    const int lostAfterMs = qMax(100, cli.value(QStringLiteral("lost-after")).toInt());
    QElapsedTimer sinceLastFrame;
    bool displayConnected = false;
    QObject::connect(&sim, &BoardSimulator::frameReceived, &sim, [&](const BoardFrame &f) {
        trace(frameText("received", f));
        sinceLastFrame.start();
        if (!displayConnected) {
            displayConnected = true;
            note(QStringLiteral("display connected"));
        }
    });
    QObject::connect(&sim, &BoardSimulator::frameSent, &sim, [&](const BoardFrame &f) { trace(frameText("sent", f)); });
    QTimer lostCheck;
    QObject::connect(&lostCheck, &QTimer::timeout, &sim, [&]() {
        if (displayConnected && sinceLastFrame.elapsed() > lostAfterMs) {
            displayConnected = false;
            note(QStringLiteral("display lost (no frame for %1 ms)").arg(lostAfterMs));
        }
    });
    lostCheck.start(qMin(500, lostAfterMs / 2));

    // Script steps: on the terminal the first run only, every run in the trace.
    int scriptRun = 1;
    QObject::connect(&sim, &BoardSimulator::scriptStep, &sim, [&](const QString &line) {
        if (scriptRun == 1)
            note(QStringLiteral("script: ") + line);
        else
            trace(QStringLiteral("script: ") + line);
    });
    QObject::connect(&sim, &BoardSimulator::scriptFinished, &sim, [&]() {
        trace(QStringLiteral("script run %1 finished").arg(scriptRun));
        if (scriptRun == 1)
            say(QStringLiteral("script finished; repeats are in the trace only"));
        ++scriptRun;
    });

    sim.setRequestAnswer(620, {{0, 620, QByteArray::fromHex("0100")}});
    sim.setPeriodicInterval(1000);
    // The board's identity names the root's model: the one its display announces.
    sim.setModelFromDisplay(true);
    // Also answers the display's status requests (368) with the state it plays.
    sim.setAnswerGrinderCal(true);
    // The piston-cycle and water totals, for the statistics' machine tab.
    sim.setAnswerTotals(true);
    if (cli.isSet(QStringLiteral("clean-in-place"))) {
        sim.setCleanInPlace(true);
        // The pickup tube pulled in out of the container (6) finds no cleaner, as it should.
        for (int operation = 0; operation <= 13; ++operation)
            sim.setCleanInPlaceScript(operation, BoardSimulator::CleanInPlaceScript{0, 3, operation == 6 ? 54 : 0, 0, 0});
        sim.setCleanInPlaceTank(cli.value(QStringLiteral("cleaner-ml")).toInt());
        // The unit's water confirmations follow the pump's speed, its piston
        // confirmations the position count (5 counts each 100 ms: home to
        // the bottom in 2 s, a swiper-rinse stroke in one step).
        sim.setPumpSpeedReports(true);
        sim.setPistonModel(true);
        sim.setPistonStepMs(100);
        sim.setPistonCountRate(5);
        note(QStringLiteral("clean-in-place unit fitted, %1 ml of cleaner").arg(sim.cleanInPlaceTank()));
    }
    if (cli.isSet(QStringLiteral("assets-after"))) {
        sim.setAssetsHeld(true);
        QTimer::singleShot(qMax(0, cli.value(QStringLiteral("assets-after")).toInt()), &sim, [&sim, &note]() {
            note(QStringLiteral("asset group sent"));
            sim.sendAssets();
        });
    }
    if (cli.isSet(QStringLiteral("card-reader"))) {
        const QString outcome = cli.value(QStringLiteral("card-reader"));
        sim.setCardReader(true);
        sim.setCardOutcome(outcome == QLatin1String("declined") ? BoardSimulator::CARD_DECLINED
                           : outcome == QLatin1String("timeout") ? BoardSimulator::CARD_TIMEOUT
                                                                  : BoardSimulator::CARD_APPROVED,
                           2000);
        sim.setCardPresentDelay(cli.value(QStringLiteral("card-after")).toInt());
        QObject::connect(&sim, &BoardSimulator::cardReaderModeChanged, &sim, [&note](int mode) {
            const char *name = mode == BoardSimulator::CARD_MODE_DISABLED     ? "disabled"
                               : mode == BoardSimulator::CARD_MODE_ENABLED    ? "enabled, waiting for a card"
                               : mode == BoardSimulator::CARD_MODE_CARDREAD   ? "card presented"
                               : mode == BoardSimulator::CARD_MODE_W4APPROVAL ? "charging"
                               : mode == BoardSimulator::CARD_MODE_APPROVED   ? "approved"
                               : mode == BoardSimulator::CARD_MODE_DENIED     ? "declined"
                               : mode == BoardSimulator::CARD_MODE_CANCELLED  ? "timed out"
                                                                              : "mode";
            note(QStringLiteral("card reader: %1 (%2)").arg(QLatin1String(name)).arg(mode));
        });
    }
    QString error;
    if (!BoardSimulator::parseScript(script, nullptr, &error)) {
        std::fprintf(stderr, "boardsim: %s\n", qPrintable(error));
        return 2;
    }
    BoardStateFile stateFile(sim, root + QStringLiteral("/var/run/boardsim.state"));
    QObject::connect(&stateFile, &BoardStateFile::noted, &sim, [&note](const QString &line) { note(line); });
    stateFile.start();
    say(QStringLiteral("state file: %1 (door upper|lower open|closed, drip-tray in|out, grounds-bin in|out)").arg(stateFile.path()));
    // The display flushes its input when it opens the port: give it a moment.
    QTimer::singleShot(2000, &sim, [&stateFile, script]() { stateFile.runScript(script); });
    if (!cli.isSet(QStringLiteral("once"))) {
        // The repeats tell a display that started again what the machine is
        // like. A brew, a pump or grinder run or a piston move is never cut
        // by them (a board reports those itself): a repeat waits until the
        // board is idle with its piston home (the demo reports it home).
        // Of the built-in demo only the ready machine is repeated; its door
        // and pump events play on the first run.
        const QString repeat = cli.isSet(QStringLiteral("script")) ? script : script.section(QStringLiteral("delay 4000"), 0, 0);
        auto replayTimer = new QTimer(&sim);
        replayTimer->setSingleShot(true);
        QObject::connect(replayTimer, &QTimer::timeout, &sim, [&sim, &stateFile, repeat, replayTimer]() {
            if (sim.brewStatus() > 0 || sim.pumpRunning() || sim.grinderRunning() || sim.pistonAway()) {
                replayTimer->start(1000);
                return;
            }
            stateFile.runScript(repeat);
        });
        QObject::connect(&sim, &BoardSimulator::scriptFinished, &sim, [replayTimer]() { replayTimer->start(10000); });
    }
    const int status = app.exec();
    sim.stop();
    return status;
}
