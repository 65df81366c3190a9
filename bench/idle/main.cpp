// Idle cost of the display program: `app` on a fresh development root beside
// the I/O board simulator (link up), left on its main screen, against a bare
// Qt Quick window (one full-screen rectangle) started the same way, both
// measured over the same window of time once the program has settled.
// Prints the CPU time of each as a percentage of one core, their ratio, and
// the wake-ups a second of each thread of `app` (voluntary context switches).
//
//   bench_idle [seconds]      (default 30; QT_QPA_PLATFORM is passed on,
//                              "offscreen" with the software renderer when unset)
#include "BareWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <unistd.h>

namespace {

// utime + stime of /proc/.../stat, in clock ticks (fields 14 and 15).
qint64 cpuTicks(const QString &statPath)
{
    const QByteArray stat = fileText(statPath);
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> f = stat.mid(close + 2).split(' ');
    return f.size() > 12 ? f[11].toLongLong() + f[12].toLongLong() : -1;
}

struct ThreadSample {
    QByteArray name;
    qint64 wakeups = 0;
    qint64 ticks = 0;
};

QMap<QString, ThreadSample> threads(qint64 pid)
{
    QMap<QString, ThreadSample> out;
    const QString dir = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadSample s;
        s.name = fileText(dir + '/' + tid + "/comm").trimmed();
        for (const QByteArray &line : fileText(dir + '/' + tid + "/status").split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                s.wakeups = line.mid(24).trimmed().toLongLong();
        }
        s.ticks = cpuTicks(dir + '/' + tid + "/stat");
        out.insert(tid, s);
    }
    return out;
}

QProcessEnvironment environmentFor(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_UNIT_ROOT"), root);
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/root"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/root/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/root/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run/user"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    return env;
}

bool waitForText(const std::function<QByteArray()> &text, const QByteArray &what, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (text().contains(what))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void stop(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBareWindow(argc, argv);

    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    QTemporaryDir appRoot, bareRoot;
    const QString root = appRoot.path();
    QProcess makeroot;
    makeroot.start(QStringLiteral(SOURCE_DIR "/tools/makeroot"), QStringList{root});
    if (!makeroot.waitForFinished(60000) || makeroot.exitCode() != 0) {
        std::fprintf(stderr, "bench_idle: makeroot failed\n");
        return 1;
    }
    for (const QString &r : {root, bareRoot.path()}) {
        QDir().mkpath(r + QStringLiteral("/run/user"));
        QFile::setPermissions(r + QStringLiteral("/run/user"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.setStandardOutputFile(QProcess::nullDevice());
    sim.start(QStringLiteral(BOARDSIM_PROGRAM), {QStringLiteral("--root"), root, QStringLiteral("--quiet")});
    if (!sim.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_idle: the simulator did not start\n");
        return 1;
    }
    QThread::msleep(500);

    QProcess du;
    du.setProcessEnvironment(environmentFor(root));
    du.setWorkingDirectory(root);
    du.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    du.setStandardOutputFile(QProcess::nullDevice());
    // The first start on a new root installs the system files and asks for
    // a reboot (exit status 76) or a restart (75): started again, as the
    // target's start script does.
    for (int start = 0; start < 3; ++start) {
        du.start(QStringLiteral(APP_PROGRAM), QStringList());
        if (!du.waitForStarted(10000) || !du.waitForFinished(5000))
            break;
        if (du.exitCode() != 75 && du.exitCode() != 76)
            break;
    }
    QProcess bare;
    bare.setProcessEnvironment(environmentFor(bareRoot.path()));
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")});
    const auto messages = [&root] { return fileText(root + QStringLiteral("/var/log/messages")); };
    const bool up = du.state() == QProcess::Running && waitForText(messages, "First frame shown", 60000)
                    && waitForText(messages, "ControlBoard_c::slot_HVIOStatusDelay - Connected", 60000);
    const bool bareUp = bare.waitForStarted(10000) && bare.waitForReadyRead(30000);
    if (!up || !bareUp) {
        std::fprintf(stderr, "bench_idle: %s did not come up\n", up ? "the bare window" : "app with its link");
        stop(du);
        stop(bare);
        stop(sim);
        return 1;
    }
    // Past the start-up work that runs once (the board software check
    // comes 15 s after the link).
    QThread::sleep(20);

    const qint64 ticksPerSecond = sysconf(_SC_CLK_TCK);
    const QString appStat = QStringLiteral("/proc/%1/stat").arg(du.processId());
    const QString bareStat = QStringLiteral("/proc/%1/stat").arg(bare.processId());
    const auto before = threads(du.processId());
    const qint64 app0 = cpuTicks(appStat), bare0 = cpuTicks(bareStat);
    QElapsedTimer window;
    window.start();
    QThread::sleep(ulong(seconds));
    const qint64 app1 = cpuTicks(appStat), bare1 = cpuTicks(bareStat);
    const auto after = threads(du.processId());
    const double wall = window.nsecsElapsed() / 1e9;
    const bool stillUp = du.state() == QProcess::Running && bare.state() == QProcess::Running;
    stop(du);
    stop(bare);
    stop(sim);
    if (!stillUp || app0 < 0 || app1 < 0) {
        std::fprintf(stderr, "bench_idle: a program ended during the measurement\n");
        return 1;
    }

    const double appPct = 100.0 * double(app1 - app0) / double(ticksPerSecond) / wall;
    const double barePct = 100.0 * double(bare1 - bare0) / double(ticksPerSecond) / wall;
    std::printf("idle over %.1f s, main screen, link up (board simulator)\n", wall);
    std::printf("wake-ups a second by thread of app:\n");
    struct Row {
        QByteArray name;
        double wakeups;
        double pct;
    };
    QVector<Row> rows;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const ThreadSample b = before.value(it.key());
        rows.push_back({it->name, double(it->wakeups - b.wakeups) / wall,
                        100.0 * double(it->ticks - b.ticks) / double(ticksPerSecond) / wall});
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.wakeups > b.wakeups; });
    for (const Row &r : rows)
        std::printf("  %-28s %7.1f /s  %5.2f %%\n", r.name.constData(), r.wakeups, r.pct);
    std::printf("app idle CPU:              %.2f %% of a core\n", appPct);
    std::printf("bare Qt Quick window idle: %.2f %% of a core\n", barePct);
    // One clock tick over the window is the smallest CPU time /proc shows.
    const double tickPct = 100.0 / double(ticksPerSecond) / wall;
    if (bare1 > bare0)
        std::printf("ratio app / bare window:   %.2f\n", appPct / barePct);
    else
        std::printf("ratio app / bare window:   the bare window used less than one clock tick (%.3f %%); "
                    "app is at least %.0f times that\n",
                    tickPct, appPct / tickPct);
    return 0;
}
