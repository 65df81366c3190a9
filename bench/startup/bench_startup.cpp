// Start-up time of the display program to the first frame of its first
// screen, against a bare Qt Quick window started the same way (same
// platform, same environment) in the same run, interleaved:
//  - the first start of a new unit: on a fresh development root made by
//    tools/makeroot (before the clock starts), `app` started, its recorded
//    reboot (exit 76, or a restart, 75) answered by starting it again as
//    tools/run and the target's init do, until the first frame of the start
//    that stays up;
//  - a later start on that root (settings, stores and the compiled-QML cache
//    in place): the root with empty statistics;
//  - a later start on a root that has served a year of drinks (105,120
//    DrinkLog rows and 10,000 events, written before the runs), against the
//    empty root's later start of the same pass: three of each, alternated,
//    and the ratio of their medians (one start is a single sample that the
//    machine moves by a tenth either way);
//  - in that empty root's later start, once its first frame is shown and
//    what it prepares after it is done: the GUI thread's hold when the
//    brewing screen is shown for the first time in the process (what a
//    customer's first START does; shown through the debug console's
//    "view set", whose connection closes once the command has run on the
//    GUI thread), against the same screen shown again after the main
//    screen (its later STARTs) in the same process.
// Measured twice: on the "offscreen" platform with Qt Quick's software
// renderer (as the tests and a development root run), and on an X server of
// its own (Xvfb) with the renderer each program chooses there (the software
// renderer too: Xvfb's OpenGL is Mesa's, drawn by the processor). Prints,
// for each, the min / median / max of every time and ratio over the passes,
// and the resident memory and CPU time (all threads) of app and of the bare
// window once their first frame is shown (both stay up until the bench ends
// them, so both are read from a running process).
//
//   bench_startup [runs]      (default 5)
#include "BareWindow.h"
#include "BenchQuick.h"
#include "YearOfDrinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <algorithm>
#include <cstdio>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

qint64 residentKiB(qint64 pid)
{
    for (const QByteArray &line : fileText(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// CPU time the process has used so far, all its threads, in ms (the
// scheduler's own account, in ns): the work done up to a point, whatever
// the load of the machine made of the wall-clock time.
double cpuMs(qint64 pid)
{
    double ns = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ns += fileText(tasks + QLatin1Char('/') + tid + QStringLiteral("/schedstat")).split(' ').value(0).toDouble();
    return ns / 1e6;
}

// Where the programs draw.
struct Setup {
    const char *name;
    QString platform; // QT_QPA_PLATFORM
    QString display;  // DISPLAY, for xcb
    bool software;    // Qt Quick's software renderer instead of OpenGL
};

QProcessEnvironment environmentFor(const QString &root, const Setup &setup)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_UNIT_ROOT"), root);
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/root"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/root/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/root/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run/user"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), setup.platform);
    if (setup.software)
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    else
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    if (!setup.display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), setup.display);
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("qtvirtualkeyboard"));
    return env;
}

// An X server of the bench's own on a free display, with GLX (Mesa).
class XServer
{
public:
    bool start()
    {
        m_process.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and writes its number.
        m_process.setArguments({"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "+extension", "GLX"});
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        QByteArray number;
        QElapsedTimer timer;
        timer.start();
        while (!number.contains('\n') && timer.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            number += m_process.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return true;
    }
    QString display() const { return m_display; }
    ~XServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished();
            }
        }
    }

private:
    QProcess m_process;
    QString m_display;
};

struct Sample {
    int restarts = 0;
    double ms = -1;
    qint64 rssKiB = -1;
    double cpuMs = -1;
};

// Waits for a line in a file that a program appends to, without taking a
// core from the program meanwhile: the file's folder is watched (inotify)
// and only what was appended since the last look is read, as the bare
// window's line is waited for on its output channel.
class LogWatch
{
public:
    explicit LogWatch(const QString &file)
        : m_file(file)
    {
        m_fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFileInfo(file).absolutePath().toLocal8Bit().constData(), IN_CREATE | IN_MODIFY);
    }
    ~LogWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Waits up to timeoutMs for a change, then looks for line.
    bool contains(const QByteArray &line, int timeoutMs)
    {
        if (m_fd >= 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) > 0) {
                char events[4096];
                while (::read(m_fd, events, sizeof events) > 0) {
                }
            }
        } else {
            QThread::msleep(uint(timeoutMs));
        }
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(m_offset))
            return false;
        // Keep the tail of the last look: the line may be cut in two.
        m_tail = m_tail.right(line.size()) + f.readAll();
        m_offset = f.pos();
        return m_tail.contains(line);
    }

private:
    QString m_file;
    int m_fd = -1;
    qint64 m_offset = 0;
    QByteArray m_tail;
};

// Starts a program on root and waits for its first-frame line, which `app`
// writes to the root's system log and the reference to its output.
// The debug console's port of a started app.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Sends one console command and waits until the program has run it (the
// console closes the connection after the command, on the GUI thread): ms,
// or -1 without an answer.
double consoleCommandMs(quint16 port, const QByteArray &command)
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    if (!client.waitForConnected(5000))
        return -1;
    QElapsedTimer timer;
    timer.start();
    client.write(command);
    client.flush();
    if (client.state() != QAbstractSocket::UnconnectedState && !client.waitForDisconnected(10000))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// Run on app while it is up, once its first frame is shown.
using WhileUp = std::function<void(const QString &root, quint16 consolePort)>;

Sample measure(const QString &program, const QStringList &args, bool lineInSystemLog, const QString &root, const Setup &setup,
               const WhileUp &whileUp = {})
{
    for (const char *sub : {"/var/tmp", "/var/log", "/etc/quelm", "/run/user", "/root"})
        QDir().mkpath(root + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/run/user"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A later start on the same root looks only at its own lines.
    const QString log = root + QStringLiteral("/var/log/messages");
    QFile::remove(log);
    LogWatch watch(log);

    QProcess process;
    QProcessEnvironment env = environmentFor(root, setup);
    const quint16 port = freePort();
    env.insert(QStringLiteral("DU_CONSOLE_PORT"), QString::number(port));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root);
    process.setProcessChannelMode(lineInSystemLog ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
    if (lineInSystemLog)
        process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    if (!process.waitForStarted(10000))
        return {};
    Sample sample;
    const QByteArray line("First frame shown");
    while (timer.elapsed() < 60000) {
        // (Without a wait, QProcess does not look at its child.)
        if (process.state() != QProcess::Running || process.waitForFinished(0)) {
            // A recorded reboot or restart: started again at once, as
            // tools/run and the target's init do.
            const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
            if (status != 75 && status != 76)
                break;
            process.start(program, args);
            if (!process.waitForStarted(10000))
                break;
            ++sample.restarts;
            continue;
        }
        const bool shown = lineInSystemLog ? watch.contains(line, 2)
                                           : (process.waitForReadyRead(2) || true) && process.peek(4096).contains(line);
        if (shown) {
            sample.ms = timer.nsecsElapsed() / 1e6;
            sample.rssKiB = residentKiB(process.processId());
            sample.cpuMs = cpuMs(process.processId());
            if (whileUp)
                whileUp(root, port);
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return sample;
}

struct Spread {
    double min = -1, median = -1, max = -1;
};

Spread spread(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.isEmpty())
        return {};
    return {v.first(), v[v.size() / 2], v.last()};
}

QVector<double> ratios(const QVector<double> &a, const QVector<double> &b)
{
    QVector<double> r;
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        r << a[i] / b[i];
    return r;
}

// A fresh development root as tools/makeroot makes it (the shipped content of
// the build beside it).
bool makeRoot(const QString &root)
{
    QProcess makeroot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(BUILD_DIR));
    makeroot.setProcessEnvironment(env);
    makeroot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    makeroot.setStandardOutputFile(QProcess::nullDevice());
    makeroot.start(QStringLiteral(SOURCE_DIR "/tools/makeroot"), {root});
    return makeroot.waitForFinished(120000) && makeroot.exitStatus() == QProcess::NormalExit && makeroot.exitCode() == 0;
}

// The program measured: the build's, or DU_BENCH_APP (an older build, for a
// figure before a change).
QString appProgram()
{
    const QString other = qEnvironmentVariable("DU_BENCH_APP");
    return other.isEmpty() ? QStringLiteral(APP_PROGRAM) : other;
}

// A unit that has served a year of drinks: a made root, started once to its
// first frame (its stores made), then the year written into them.
bool makeYearRoot(const QString &root, const Setup &setup)
{
    if (!makeRoot(root)) {
        std::fprintf(stderr, "bench_startup: tools/makeroot failed\n");
        return false;
    }
    if (measure(appProgram(), {}, true, root, setup).ms < 0) {
        std::fprintf(stderr, "bench_startup: the year root's first start did not reach its first frame\n");
        return false;
    }
    const QString data = root + QStringLiteral("/opt/Quelm/nvm/data/");
    const int days = benchSize(YearOfDrinks::kDays, 5);
    if (YearOfDrinks::fillDrinks(data + QStringLiteral("DrinkMetricsDatabase.sqlite"), days) != YearOfDrinks::rowsFor(days)
        || YearOfDrinks::fillEvents(data + QStringLiteral("app_db.sqlite"), benchSize(10000, 100)) <= 0) {
        std::fprintf(stderr, "bench_startup: the year of drinks could not be written\n");
        return false;
    }
    return true;
}

// The brewing screen's first show in the process, and its later one.
struct BrewingHolds {
    double first = -1, later = -1;
};

WhileUp brewingHolds(BrewingHolds &holds)
{
    return [&holds](const QString &root, quint16 port) {
        // What the program prepares after its first frame, done (or, in a
        // program that prepares nothing, given the same time).
        LogWatch watch(root + QStringLiteral("/var/log/messages"));
        QElapsedTimer waited;
        waited.start();
        while (!watch.contains("QML preload: uiMainBrewing.qml compiled", 50) && waited.elapsed() < 10000) {
        }
        QThread::msleep(500);
        holds.first = consoleCommandMs(port, "view set UI_MAIN_BREWING_SCREEN");
        QThread::msleep(300);
        consoleCommandMs(port, "view set UI_MAIN_SCREEN");
        QThread::msleep(300);
        holds.later = consoleCommandMs(port, "view set UI_MAIN_BREWING_SCREEN");
    };
}

struct Result {
    QVector<double> brewingFirst, brewingLater;
    QVector<double> first, later, year, bare;
    QVector<double> laterMedian; // of the pass's empty later starts, beside the year's
    QVector<double> appRss, bareRss, laterCpu, bareCpu;
};

// Later starts of each root in a pass for their ratio (one in the quick
// load of the CTest run).
const int kYearPairs = benchSize(3, 1);

// The interleaved runs of one setup; false when a run did not reach its
// first frame.
bool runSetup(const Setup &setup, int runs, Result &result)
{
    QTemporaryDir yearRoot;
    if (!makeYearRoot(yearRoot.path(), setup)) {
        std::fprintf(stderr, "bench_startup: %s: the year root could not be made\n", setup.name);
        return false;
    }
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so drifts of the machine hit all alike.
        QTemporaryDir bareRoot, appRoot;
        const Sample bare = measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, false, bareRoot.path(), setup);
        if (!makeRoot(appRoot.path())) {
            std::fprintf(stderr, "bench_startup: tools/makeroot failed\n");
            return false;
        }
        const Sample app = measure(appProgram(), {}, true, appRoot.path(), setup);
        BrewingHolds holds;
        const Sample later = measure(appProgram(), {}, true, appRoot.path(), setup, brewingHolds(holds));
        // The year root against the empty one: one later start is a single
        // sample of some 150 ms that the machine moves by a tenth either
        // way, so a pass takes the median of three starts of each,
        // alternated (the first empty one above among them).
        QVector<double> empties{later.ms}, years;
        for (int k = 0; k < kYearPairs; ++k) {
            years << measure(appProgram(), {}, true, yearRoot.path(), setup).ms;
            if (k + 1 < kYearPairs)
                empties << measure(appProgram(), {}, true, appRoot.path(), setup).ms;
        }
        const bool allShown = spread(years).min >= 0 && spread(empties).min >= 0;
        Sample year;
        year.ms = allShown ? spread(years).median : -1;
        const double laterMedian = spread(empties).median;
        if (bare.ms < 0 || app.ms < 0 || later.ms < 0 || year.ms < 0) {
            std::fprintf(stderr, "bench_startup: %s run %d did not reach its first frame\n", setup.name, i + 1);
            return false;
        }
        if (app.restarts < 1) {
            std::fprintf(stderr, "bench_startup: %s run %d: the first start on a made root did not restart\n", setup.name, i + 1);
            return false;
        }
        if (holds.first < 0 || holds.later < 0) {
            std::fprintf(stderr, "bench_startup: %s run %d: the console did not answer\n", setup.name, i + 1);
            return false;
        }
        result.brewingFirst << holds.first;
        result.brewingLater << holds.later;
        result.bare << bare.ms;
        result.first << app.ms;
        result.later << later.ms;
        result.laterMedian << laterMedian;
        result.year << year.ms;
        result.appRss << later.rssKiB / 1024.0;
        result.bareRss << bare.rssKiB / 1024.0;
        result.laterCpu << later.cpuMs;
        result.bareCpu << bare.cpuMs;
    }
    return true;
}

void line(const char *what, const QVector<double> &v, const char *unit)
{
    const Spread s = spread(v);
    std::printf("  %-58s min %8.2f  median %8.2f  max %8.2f%s\n", what, s.min, s.median, s.max, unit);
}

void print(const Setup &setup, const Result &r, int runs)
{
    std::printf("%s (%d passes):\n", setup.name, runs);
    line("bare Qt Quick window (reference):", r.bare, " ms");
    line("app first start on a made root, through its restart:", r.first, " ms");
    line("app later start, empty statistics:", r.later, " ms");
    line("app later start, a year of drinks (median of a pass):", r.year, " ms");
    line("app later start, empty, beside it (median of a pass):", r.laterMedian, " ms");
    line("ratio first start / bare window:", ratios(r.first, r.bare), "");
    line("ratio later start / bare window:", ratios(r.later, r.bare), "");
    line("ratio year-of-drinks start / empty start:", ratios(r.year, r.laterMedian), "");
    line("brewing screen's first show, GUI thread held:", r.brewingFirst, " ms");
    line("brewing screen's later show (reference), GUI thread held:", r.brewingLater, " ms");
    line("ratio brewing first show / later show:", ratios(r.brewingFirst, r.brewingLater), "");
    line("resident memory at the first frame, app later start:", r.appRss, " MiB");
    line("resident memory at the first frame, bare window:", r.bareRss, " MiB");
    line("CPU time to the first frame, ratio app later / bare:", ratios(r.laterCpu, r.bareCpu), "");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBareWindow(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    const Setup offscreen{"offscreen, software renderer", QStringLiteral("offscreen"), QString(), true};
    Result offscreenResult;
    if (!runSetup(offscreen, runs, offscreenResult))
        return 1;
    print(offscreen, offscreenResult, runs);

    XServer x;
    if (!x.start()) {
        std::printf("Xvfb (Debian package xvfb) could not be started: no X figures\n");
        return 0;
    }
    const Setup xvfb{"Xvfb, the renderer chosen", QStringLiteral("xcb"), x.display(), false};
    Result xvfbResult;
    if (!runSetup(xvfb, runs, xvfbResult))
        return 1;
    print(xvfb, xvfbResult, runs);
    return 0;
}
