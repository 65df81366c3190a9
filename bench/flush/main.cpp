// The GUI thread's worst hold while another process writes to the disk:
// the lower door opening (the file systems are flushed before the door's
// signal) and the watchdog's kicks (one a second, as the system monitor's
// tick gives them), each against the same event loop of a bare Qt Quick
// window beside the same disk load with nothing else to do. Reference and
// measured blocks alternate; each pass is one of each, for the door and for
// the kicks. The hold is the longest gap between the beats of a 5 ms timer
// of the GUI thread, less the 5 ms.
//
//   bench_flush [passes]   (default 5; QT_QPA_PLATFORM "offscreen" when unset)
//
// The load is a child process (this program with "--load FILE") rewriting a
// file of 1 GB (16 MB under DU_BENCH_QUICK) below the bench's own root, in
// 1 MB writes at up to 800 MB/s, with no flush of its own.
#include "ControlBoard.h"
#include "PlatformRoot.h"
#include "SysMonitor.h"
#include "WindowStart.h"

#include "BenchQuick.h"
#include "BenchRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

const qint64 kLoadBytes = qint64(benchSize(1024, 16)) << 20;
const int kDoorBlockMs = benchSize(3000, 400);
const int kKickBlockMs = benchSize(5000, 1200);
constexpr int kBeatMs = 5;

int runLoad(const char *file)
{
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return 1;
    // At most 800 MB/s: a writer as fast as a disk, not a spinning core.
    std::vector<char> block(1 << 20, 'x');
    QElapsedTimer clock;
    clock.start();
    qint64 written = 0;
    for (qint64 at = 0;; at = (at + qint64(block.size())) % kLoadBytes) {
        block[0] = char(at >> 20);
        if (::pwrite(fd, block.data(), block.size(), at) < 0)
            return 1;
        written += qint64(block.size());
        const qint64 due = written / (800 << 10); // ms at 800 MB/s
        if (due > clock.elapsed())
            QThread::msleep(ulong(due - clock.elapsed()));
    }
}

// Runs the event loop for at least `ms`, and on until `done` holds (up to
// 30 s more); returns the worst gap between the 5 ms beats, less 5 ms.
double worstHoldMs(int ms, const std::function<bool()> &done = [] { return true; })
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 worst = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    beat.start(kBeatMs);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        const bool finished = done(); // every check: it may act on what came
        if ((clock.elapsed() >= ms && finished) || clock.elapsed() >= ms + 30000)
            loop.quit();
    });
    check.start(20);
    loop.exec();
    return std::max(0.0, worst / 1e6 - kBeatMs);
}

struct Figures {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double at(double q) const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[size_t(q * double(v.size() - 1) + 0.5)];
    }
    void print(const char *name) const
    {
        std::printf("  %-26s %8.1f / %8.1f / %8.1f ms\n", name, at(0), at(0.5), at(1));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--load") == 0)
        return runLoad(argv[2]);
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-flush-XXXXXX", argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const BenchRoot::Removal removal;
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QDir().mkpath(PlatformRoot::path(QStringLiteral("/var/run")));
    QDir().mkpath(PlatformRoot::path(QStringLiteral("/opt/Quelm/nvm")));
    QDir().mkpath(PlatformRoot::path(QStringLiteral("/opt/Quelm/application")));

    WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Avoid);
    QQuickView view;
    const QString qml = removal.path + QStringLiteral("/bare.qml");
    QFile f(qml);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write("import QtQuick 2.12\nRectangle { width: 1280; height: 800; color: \"#1a1a1a\" }\n");
    f.close();
    view.setSource(QUrl::fromLocalFile(qml));
    view.show();

    QProcess load;
    load.setProcessChannelMode(QProcess::ForwardedChannels);
    load.start(QStringLiteral("/proc/self/exe"),
               {QStringLiteral("--load"), PlatformRoot::path(QStringLiteral("/opt/Quelm/nvm/load.bin"))});
    if (!load.waitForStarted(5000)) {
        std::fprintf(stderr, "bench_flush: the load process did not start\n");
        return 1;
    }
    worstHoldMs(benchSize(2000, 200)); // the load gets going

    int doorSignals = 0;
    QObject::connect(&ControlBoard, &ControlBoard_c::signalDoorStatusChanged, [&] { ++doorSignals; });
    Figures doorBare, doorOpen, doorLatency, kickBare, kickRun;
    bool failed = false;
    for (int pass = 0; pass < passes; ++pass) {
        doorBare.add(worstHoldMs(kDoorBlockMs));
        // The lower door opens (the flush, then the signal), and closes once
        // the signal has come.
        const int before = doorSignals;
        QElapsedTimer latency;
        bool closed = false;
        QTimer::singleShot(100, [&] {
            latency.start();
            ControlBoard.slot_DoorStatusReceived(ControlBoard_c::DSPLNK_SUBSYS_DOOR_LOWER, ControlBoard_c::DOOR_STATUS_OPEN);
        });
        doorOpen.add(worstHoldMs(kDoorBlockMs, [&] {
            if (doorSignals > before && !closed) {
                doorLatency.add(latency.nsecsElapsed() / 1e6);
                closed = true;
                ControlBoard.slot_DoorStatusReceived(ControlBoard_c::DSPLNK_SUBSYS_DOOR_LOWER, ControlBoard_c::DOOR_STATUS_CLOSED);
            }
            return doorSignals >= before + 2;
        }));
        if (doorSignals != before + 2) {
            std::fprintf(stderr, "bench_flush: pass %d: %d door signals, 2 expected\n", pass + 1, doorSignals - before);
            failed = true;
        }

        kickBare.add(worstHoldMs(kKickBlockMs));
        // The system monitor's tick: one kick a second.
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [] { SysMonitor.serviceWatchDawg(); });
        tick.start(1000);
        QTimer::singleShot(0, [] { SysMonitor.serviceWatchDawg(); });
        kickRun.add(worstHoldMs(kKickBlockMs));
        tick.stop();
        std::printf("pass %d: door: bare %.1f ms, door %.1f ms (signal after %.0f ms); kicks: bare %.1f ms, kicks %.1f ms\n",
                    pass + 1, doorBare.values.back(), doorOpen.values.back(),
                    doorLatency.values.empty() ? -1.0 : doorLatency.values.back(), kickBare.values.back(),
                    kickRun.values.back());
        std::fflush(stdout);
    }
    load.kill();
    load.waitForFinished(5000);

    QFile kick(PlatformRoot::path(QStringLiteral("/var/run/quelm-watchdawg")));
    QByteArray kicked;
    for (int i = 0; i < 100 && kicked.isEmpty(); ++i) {
        if (kick.open(QIODevice::ReadOnly)) {
            kicked = kick.readAll();
            kick.close();
        }
        if (kicked.isEmpty())
            QThread::msleep(20);
    }
    if (kicked.toInt() <= 0) {
        std::fprintf(stderr, "bench_flush: the kick file holds \"%s\"\n", kicked.constData());
        failed = true;
    }

    std::printf("\n%d passes beside a process rewriting %lld MB; GUI thread's worst hold, min / median / max:\n", passes,
                kLoadBytes >> 20);
    std::printf("lower door opening (block of %d ms):\n", kDoorBlockMs);
    doorBare.print("bare window (reference)");
    doorOpen.print("lower door opens");
    doorLatency.print("door signal after report");
    std::printf("watchdog kicks (block of %d ms, one a second):\n", kKickBlockMs);
    kickBare.print("bare window (reference)");
    kickRun.print("kicks");
    const double refDoor = std::max(1.0, doorBare.at(0.5));
    const double refKick = std::max(1.0, kickBare.at(0.5));
    std::printf("ratio (worst hold / bare window's, medians, bare taken as at least 1 ms): door %.2f, kicks %.2f\n",
                doorOpen.at(0.5) / refDoor, kickRun.at(0.5) / refKick);
    return failed ? 1 : 0;
}
