// The I/O and HVIO boards' boot loaders on a pseudo-terminal, linked as
// "<root>/dev/ttymxc4" for the I/O board programmer. tools/try-ioflasher
// starts it beside the programmer.
//
//   bootloadersim [--root DIR] [--baud N] [--no-hvio] [--refuse-erase io|hvio]
//                 [--wrong-crc io|hvio] [--drop N] [--corrupt N] [--delay MS]
//                 [--power-loss N] [--unknown CMD] [--flash-out DIR]
//
// The root defaults to DISPLAY_UNIT_ROOT. --flash-out writes each board's
// program flash (512 KiB) as io.bin / hvio.bin whenever it starts its
// application.

#include "BootLoaderSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <csignal>

namespace {

// The command number is the index into the table: 3 gives PROGRAM, while 0 and 8 fall outside the
// range check and give "unknown". The first entry only keeps the numbering aligned, and a longer
// table needs the upper bound raised with it.
const char *commandName(int c)
{
    static const char *names[] = {"?", "READ_BOOT_INFO", "ERASE", "PROGRAM", "READ_CRC", "JMP_TO_APP", "JMP_TO_BOOT", "SET_DEVICE"};
    return c >= 1 && c <= 7 ? names[c] : "unknown";
}

// Any device number other than the two boot loaders' is shown as the I/O application.
const char *deviceName(int d)
{
    return d == BootLoaderSimulator::HVIO ? "HVIO" : d == BootLoaderSimulator::IO ? "I/O" : "I/O application";
}

// Case does not matter, and any text other than "hvio" selects the I/O board.
int deviceOf(const QString &s)
{
    return s.toLower() == QLatin1String("hvio") ? BootLoaderSimulator::HVIO : BootLoaderSimulator::IO;
}

} // namespace

// Sets up the simulated boards from the command line, then only reports what their signals tell
// while the event loop runs. Exit status 2 means no root was given, 1 that the line could not be
// started.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Boot-loader simulator of the I/O and HVIO boards"));
    p.addHelpOption();
    // An unset variable gives an empty default, which the check after parsing turns into the "no
    // root" message.
    const QCommandLineOption root(QStringLiteral("root"), "development root", "dir", QString::fromLocal8Bit(qgetenv("DISPLAY_UNIT_ROOT")));
    const QCommandLineOption baud(QStringLiteral("baud"), "pace the line at this rate", "n", "0");
    const QCommandLineOption noHvio(QStringLiteral("no-hvio"), "leave the HVIO board out");
    const QCommandLineOption refuseErase(QStringLiteral("refuse-erase"), "refuse erase (io or hvio)", "board");
    const QCommandLineOption wrongCrc(QStringLiteral("wrong-crc"), "answer a wrong CRC (io or hvio)", "board");
    const QCommandLineOption drop(QStringLiteral("drop"), "drop the next n answers", "n", "0");
    const QCommandLineOption corrupt(QStringLiteral("corrupt"), "corrupt the next n answers", "n", "0");
    const QCommandLineOption delay(QStringLiteral("delay"), "delay every answer", "ms", "0");
    const QCommandLineOption powerLoss(QStringLiteral("power-loss"), "lose power on the n-th program frame", "n", "0");
    const QCommandLineOption unknown(QStringLiteral("unknown"), "answer this command with an unknown command byte", "cmd", "0");
    const QCommandLineOption flashOut(QStringLiteral("flash-out"), "write the boards' program flash here", "dir");
    p.addOptions({root, baud, noHvio, refuseErase, wrongCrc, drop, corrupt, delay, powerLoss, unknown, flashOut});
    p.process(app);

    QTextStream out(stdout);
    if (p.value(root).isEmpty()) {
        out << "bootloadersim: no root (--root or DISPLAY_UNIT_ROOT)\n";
        return 2;
    }
    // The settings and faults are all applied before start(), so they are in place when the
    // programmer's first frame arrives.
    BootLoaderSimulator sim;
    sim.setBaudRate(p.value(baud).toInt());
    sim.setHvioPresent(!p.isSet(noHvio));
    if (p.isSet(refuseErase))
        sim.setRefuseErase(deviceOf(p.value(refuseErase)), true);
    if (p.isSet(wrongCrc))
        sim.setWrongCrc(deviceOf(p.value(wrongCrc)), true);
    // toInt() gives 0 for text that is not a number, the same value as these options' defaults.
    sim.dropAnswers(p.value(drop).toInt());
    sim.corruptAnswers(p.value(corrupt).toInt());
    sim.setAnswerDelay(p.value(delay).toInt());
    sim.powerLossAfterProgramFrames(p.value(powerLoss).toInt());
    // The default 0 is no command to single out, so the call is made only for a positive number.
    if (p.value(unknown).toInt() > 0)
        sim.answerUnknown(p.value(unknown).toInt(), 0x2A);
    if (!sim.start(p.value(root))) {
        out << "bootloadersim: " << sim.errorString() << "\n";
        return 1;
    }
    out << "bootloadersim: boards on " << sim.linkPath() << "\n";
    // Output to a pipe or file is buffered, so each message is flushed for a script to see it at
    // once.
    out.flush();

    // One count serves both boards; the handlers hold it by reference, which is valid because
    // exec() runs inside main().
    int programFrames = 0;
    QObject::connect(&sim, &BootLoaderSimulator::frameReceived, [&](int device, int command) {
        if (command == BootLoaderSimulator::PROGRAM) {
            // Program frames come in large numbers, so only frames 1, 501, 1001 and so on are
            // printed. The increment is part of the test and happens for every frame.
            if (++programFrames % 500 == 1)
                out << deviceName(device) << ": program frame " << programFrames << "\n";
        } else {
            out << deviceName(device) << ": " << commandName(command) << "\n";
            // A CRC request restarts the count, so the frames programmed after it are numbered
            // from 1 again.
            if (command == BootLoaderSimulator::READ_CRC)
                programFrames = 0;
        }
        out.flush();
    });
    QObject::connect(&sim, &BootLoaderSimulator::powerLost, [&] {
        out << "power lost: both boards back in their applications\n";
        out.flush();
    });
    const QString flashDir = p.value(flashOut);
    QObject::connect(&sim, &BootLoaderSimulator::jumped, [&](int device, bool toLoader) {
        out << deviceName(device) << (toLoader ? " board: in its boot loader\n" : " board: application started\n");
        out.flush();
        // Only a jump to the application writes the flash, and only when a directory was given;
        // entering the boot loader leaves the files alone.
        if (!toLoader && !flashDir.isEmpty()) {
            QDir().mkpath(flashDir);
            QFile f(flashDir + (device == BootLoaderSimulator::HVIO ? "/hvio.bin" : "/io.bin"));
            // Opening with WriteOnly truncates, so each application start replaces the board's
            // earlier image. left() keeps at most the first 524288 bytes and returns a shorter
            // array whole.
            if (f.open(QIODevice::WriteOnly))
                f.write(sim.flash(device).left(512 * 1024));
        }
    });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    return app.exec();
}
