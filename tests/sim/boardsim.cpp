// The I/O board simulator as a program: tools/run starts it beside app so
// that a development machine shows a connected machine.
//   boardsim --root ROOT [--script FILE] [--once] [--quiet]
// It links ROOT/dev/ttymxc4 to a pseudo-terminal, answers connection
// management, requests for the asset group and dispense starts, sends
// connection management every second
// and replays the script (the built-in demo when none is given) 2 s after
// start and then 10 s after each run.

#include "BoardSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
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
    cli.addOption({QStringLiteral("quiet"), QStringLiteral("Do not print received frames.")});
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
    // SIGTERM and SIGINT end the event loop through a pipe, so the link is removed.
    static int quitPipe[2] = {-1, -1};
    if (::pipe(quitPipe) == 0) {
        auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGTERM, [](int) { [[maybe_unused]] ssize_t n = ::write(quitPipe[1], "q", 1); });
        std::signal(SIGINT, [](int) { [[maybe_unused]] ssize_t n = ::write(quitPipe[1], "q", 1); });
    }
    std::printf("boardsim: board on %s\n", qPrintable(sim.linkPath()));
    std::fflush(stdout);

    sim.setRequestAnswer(368, {{0, 368, QByteArray::fromHex("0100")}});
    sim.setRequestAnswer(200, {{0, 200, QByteArray::fromHex("000352")}});
    sim.setRequestAnswer(620, {{0, 620, QByteArray::fromHex("0100")}});
    sim.setPeriodicInterval(1000);
    if (!cli.isSet(QStringLiteral("quiet"))) {
        QObject::connect(&sim, &BoardSimulator::frameReceived, [](const BoardFrame &f) {
            std::printf("boardsim: received type %d id %d data %s\n", f.type, f.id, qPrintable(BoardCodec::toHex(f.data)));
            std::fflush(stdout);
        });
    }
    QString error;
    if (!BoardSimulator::parseScript(script, nullptr, &error)) {
        std::fprintf(stderr, "boardsim: %s\n", qPrintable(error));
        return 2;
    }
    // The display flushes its input when it opens the port: give it a moment.
    QTimer::singleShot(2000, &sim, [&sim, script]() { sim.runScript(script); });
    if (!cli.isSet(QStringLiteral("once"))) {
        QObject::connect(&sim, &BoardSimulator::scriptFinished, &sim, [&sim, script]() {
            QTimer::singleShot(10000, &sim, [&sim, script]() { sim.runScript(script); });
        });
    }
    const int status = app.exec();
    sim.stop();
    return status;
}
