// Programming the 512 KiB image into the I/O board over the boot-loader
// simulator, its line paced at 115200 baud, with the programmer's real
// timers (25 ms transmit tick, 250 ms task). Measured from the first
// PROGRAM_FLASH frame to the READ_CRC answer, against the wire time of
// every byte that crossed the line in that window at 11,520 bytes a second
// (8 data bits, start and stop bit). Prints where the time goes, and the
// ratio last as "ratio N".
//
//   bench_ioflasher [--baud N]

#include "BootLoader.h"
#include "BootLoaderSimulator.h"
#include "Comm.h"
#include "HexManager.h"

#include "../common/BenchQuick.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int baud = 115200;
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == "--baud")
        baud = args.at(2).toInt();

    QTemporaryDir root;
    qputenv("DISPLAY_UNIT_ROOT", root.path().toLocal8Bit());
    const QString hex = root.path() + "/hex/";
    QDir().mkpath(hex);
    QProcess gen;
    gen.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"), QStringList{QStringLiteral(DU_SOURCE_DIR) + "/tests/sim/make_boardhex.py", hex + "DravelIO.hex"}
                + (benchQuick() ? QStringList{QStringLiteral("--size"), QStringLiteral("65536")} : QStringList()));
    if (!gen.waitForFinished(60000) || gen.exitCode() != 0) {
        std::fprintf(stderr, "image generator failed\n");
        return 1;
    }
    {
        QSettings v(hex + "versions.ini", QSettings::IniFormat);
        v.setValue("IOBoard/Upgrade", "bench");
        v.setValue("IOBoard/Update", true);
        v.setValue("HVIOBoard/Update", false);
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    BootLoaderSimulator sim;
    sim.setBaudRate(baud);
    if (!sim.start(root.path())) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    Comm_c comm(QByteArrayLiteral("/dev/ttymxc4"));
    HexManager_c hexManager;
    BootLoader_c bl(&comm, &hexManager);
    comm.setBaudRate(baud);
    comm.slot_open();
    comm.taskInit();
    bl.setBasePath(hex);
    bl.setFileName1("DravelIO.hex");
    // The programmer's own work on each received byte (parsing, the answer's
    // handling, staging the next frame: reading records, CRC, escaping),
    // timed around its receive slot: connected before and after it.
    QElapsedTimer handling;
    qint64 handlingNs = 0;
    QObject::connect(&comm, &Comm_c::sig_RxByteAvailable, [&](char *) { handling.start(); });
    bl.init();
    QObject::connect(&comm, &Comm_c::sig_RxByteAvailable, [&](char *) { handlingNs += handling.nsecsElapsed(); });

    QElapsedTimer clock;
    clock.start();
    qint64 startNs = -1, endNs = -1;
    qint64 bytesAtStart = 0, bytesAtEnd = 0;
    double cpuAtStart = 0, cpuAtEnd = 0;
    int frames = 0;
    qint64 handlingAtStart = 0, handlingAtEnd = 0;
    QObject::connect(&bl, &BootLoader_c::frameWritten, [&](int cmd) {
        if (cmd == BootLoader_c::PROGRAM_FLASH) {
            if (startNs < 0) {
                startNs = clock.nsecsElapsed();
                // The frame just written crosses the line in the window too.
                bytesAtStart = comm.bytesWritten() + comm.bytesReceived() - bl.txFrame().size();
                cpuAtStart = cpuSeconds();
                handlingAtStart = handlingNs;
            }
            ++frames;
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (endNs < 0 && startNs >= 0 && bl.lastSentCommand() == BootLoader_c::READ_CRC && bl.outcome() == 2) {
            endNs = clock.nsecsElapsed();
            bytesAtEnd = comm.bytesWritten() + comm.bytesReceived();
            cpuAtEnd = cpuSeconds();
            handlingAtEnd = handlingNs;
        }
        if (bl.programState() == 1 && bl.getErrorStatus(BootLoader_c::BOARD_1) != BootLoader_c::ERROR_WAITING)
            app.quit();
    });
    poll.start(1);
    QTimer::singleShot(300, [&] { bl.startAuto(); });
    app.exec();

    if (startNs < 0 || endNs < 0 || bl.getErrorStatus(BootLoader_c::BOARD_1) != BootLoader_c::ERROR_NONE) {
        std::fprintf(stderr, "programming did not complete (error %d)\n", bl.getErrorStatus(BootLoader_c::BOARD_1));
        return 1;
    }
    const qint64 bytes = bytesAtEnd - bytesAtStart;
    const double elapsed = double(endNs - startNs) / 1e9;
    const double bytesPerSecond = baud / 10.0;
    const double wire = double(bytes) / bytesPerSecond;
    const double cpu = cpuAtEnd - cpuAtStart;
    const double perFrameWire = wire / frames;
    std::printf("image: %d KiB program flash, %d lines, %d PROGRAM_FLASH frames\n", benchQuick() ? 64 : 512, hexManager.lineCount(), frames);
    std::printf("line: %d baud (%.0f bytes/s), %lld bytes crossed in the window\n", baud, bytesPerSecond, (long long)bytes);
    std::printf("wire time %.2f s (%.1f ms a frame and its answer)\n", wire, perFrameWire * 1000);
    std::printf("elapsed   %.2f s (%.1f ms a frame)\n", elapsed, elapsed / frames * 1000);
    const double own = double(handlingAtEnd - handlingAtStart) / 1e9;
    std::printf("programmer's own handling of the answers and staging of the frames %.2f s (%.1f%% of the time)\n", own,
                100.0 * own / elapsed);
    std::printf("process CPU in the window %.2f s (programmer, simulator, the line's system calls: %.1f%% of the time)\n", cpu,
                100.0 * cpu / elapsed);
    std::printf("the rest (%.2f s, %.1f ms a frame) is the wait for the next 25 ms transmit tick after each answer\n",
                qMax(0.0, elapsed - wire - own), qMax(0.0, elapsed - wire - own) / frames * 1000);
    std::printf("ratio %.2f\n", elapsed / wire);
    return 0;
}
