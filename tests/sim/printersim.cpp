// The receipt printer simulator as a program: tools/run starts it beside
// app, boardsim and gatewaysim.
//   printersim --root ROOT [--state STATE] [--control FILE] [--trace FILE] [--verbose] [--quiet]
// It links ROOT/dev/ttymxc3 to a pseudo-terminal and answers the display's
// status and identity queries as its state says (default online). The
// state changes while it runs: write one of online, low-paper, cover-open,
// paper-feed, out-of-paper, unknown-cause, "cause HEX", silent or unplugged
// into the control file (default ROOT/var/run/printersim.state), e.g.
//   echo cover-open > run-root/var/run/printersim.state
// Everything the display sends is decoded into the trace file (default
// ROOT/var/log/printersim.log), one readable line a command (initialise,
// text lines, alignment, barcode height and text position, CODE39 barcodes
// with their data, cuts, unknown bytes in hex); the terminal shows only the
// state changes and the printed lines; --verbose prints the whole trace.

#include "PrinterSimulator.h"
#include "SimProgram.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Receipt printer simulator on a pseudo-terminal"));
    cli.addHelpOption();
    cli.addOption({QStringLiteral("root"), QStringLiteral("Development root."), QStringLiteral("ROOT")});
    cli.addOption({QStringLiteral("state"), QStringLiteral("State at start (online)."), QStringLiteral("STATE"), QStringLiteral("online")});
    cli.addOption({QStringLiteral("control"), QStringLiteral("State file (default ROOT/var/run/printersim.state)."), QStringLiteral("FILE")});
    cli.addOption({QStringLiteral("trace"), QStringLiteral("Trace file (default ROOT/var/log/printersim.log)."), QStringLiteral("FILE")});
    cli.addOption({QStringLiteral("verbose"), QStringLiteral("Print the whole trace on the terminal too.")});
    cli.addOption({QStringLiteral("quiet"), QStringLiteral("Print nothing but errors on the terminal.")});
    cli.process(app);
    const QString root = cli.value(QStringLiteral("root"));
    if (root.isEmpty()) {
        std::fprintf(stderr, "printersim: --root is required\n");
        return 2;
    }
    PrinterSimulator::State state = PrinterSimulator::Online;
    quint8 cause = 0;
    if (!PrinterSimulator::parseState(cli.value(QStringLiteral("state")), &state, &cause)) {
        std::fprintf(stderr, "printersim: unknown state %s\n", qPrintable(cli.value(QStringLiteral("state"))));
        return 2;
    }

    SimProgram::quitOnSignals(app);
    SimProgram::Console console("printersim", cli.isSet(QStringLiteral("verbose")), cli.isSet(QStringLiteral("quiet")));
    const QString tracePath = cli.isSet(QStringLiteral("trace")) ? cli.value(QStringLiteral("trace"))
                                                                 : root + QStringLiteral("/var/log/printersim.log");
    if (!console.openTrace(tracePath))
        return 2;
    const QString controlPath = cli.isSet(QStringLiteral("control")) ? cli.value(QStringLiteral("control"))
                                                                     : root + QStringLiteral("/var/run/printersim.state");

    PrinterSimulator sim;
    QObject::connect(&sim, &PrinterSimulator::traced, &sim, [&console](const QString &line) {
        // State changes and printed lines are news; polls are not.
        if (line.startsWith(QLatin1String("state ")) || line.startsWith(QLatin1String("received text"))
            || line.startsWith(QLatin1String("received CODE39")) || line.contains(QLatin1String(" cut")))
            console.note(line);
        else
            console.trace(line);
    });
    sim.setState(state, cause);
    if (!sim.start(root)) {
        std::fprintf(stderr, "printersim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    console.say(QStringLiteral("printer on %1 (trace: %2, state file: %3)").arg(root + QStringLiteral("/dev/ttymxc3"), tracePath, controlPath));

    // The state file starts with the state in force and is read twice a
    // second; a new text naming a state takes effect.
    QString lastControl = PrinterSimulator::stateName(state, cause);
    {
        QDir().mkpath(QFileInfo(controlPath).absolutePath());
        QFile f(controlPath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(lastControl.toUtf8() + '\n');
    }
    QTimer control;
    QObject::connect(&control, &QTimer::timeout, &sim, [&]() {
        QFile f(controlPath);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QString text = QString::fromUtf8(f.readAll()).trimmed();
        if (text == lastControl)
            return;
        lastControl = text;
        PrinterSimulator::State next;
        quint8 nextCause = 0;
        if (PrinterSimulator::parseState(text, &next, &nextCause))
            sim.setState(next, nextCause);
        else
            console.note(QStringLiteral("state file: unknown state \"%1\"").arg(text));
    });
    control.start(500);
    const int status = app.exec();
    sim.stop();
    return status;
}
