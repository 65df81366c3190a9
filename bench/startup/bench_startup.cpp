// Start-up time of the display program: from starting `app` on a fresh
// development root to the first frame of its first screen, and again on the
// same root (a later start: settings, database and the compiled-QML cache in
// place), against a bare Qt Quick window started the same way (same
// platform, same environment) in the same run. Prints the medians, both
// ratios and app's resident memory once its first frame is shown.
//
//   bench_startup [runs]      (default 5; QT_QPA_PLATFORM is passed on,
//                              "offscreen" with the software renderer when unset)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// The reference: a bare window with one full-screen rectangle.
int runBare(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const QString qml = QDir::temp().filePath(QStringLiteral("bench_startup_bare_%1.qml").arg(QCoreApplication::applicationPid()));
    QFile f(qml);
    f.open(QIODevice::WriteOnly);
    f.write("import QtQuick 2.12\nRectangle { width: 1280; height: 800; color: \"#1a1a1a\" }\n");
    f.close();
    view.setSource(QUrl::fromLocalFile(qml));
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&]() {
        std::printf("First frame shown\n");
        std::fflush(stdout);
        QFile::remove(qml);
        app.quit();
    });
    view.show();
    return app.exec();
}

QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 residentKiB(qint64 pid)
{
    for (const QByteArray &line : fileText(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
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
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("qtvirtualkeyboard"));
    return env;
}

struct Sample {
    double ms = -1;
    qint64 rssKiB = -1;
};

// Starts a program on root and waits for its first-frame line, which `app`
// writes to the root's system log and the reference to its output.
Sample measure(const QString &program, const QStringList &args, bool lineInSystemLog, const QString &root)
{
    for (const char *sub : {"/var/tmp", "/var/log", "/etc/quelm", "/run/user", "/root"})
        QDir().mkpath(root + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/run/user"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A later start on the same root looks only at its own lines.
    QFile::remove(root + QStringLiteral("/var/log/messages"));

    QProcess process;
    process.setProcessEnvironment(environmentFor(root));
    process.setWorkingDirectory(root);
    process.setProcessChannelMode(lineInSystemLog ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
    if (lineInSystemLog)
        process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    if (!process.waitForStarted(10000))
        return {};
    const QString log = root + QStringLiteral("/var/log/messages");
    Sample sample;
    while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
        const bool shown = lineInSystemLog ? fileText(log).contains("First frame shown")
                                           : (process.waitForReadyRead(2) || true) && process.peek(4096).contains("First frame shown");
        if (shown) {
            sample.ms = timer.nsecsElapsed() / 1e6;
            sample.rssKiB = residentKiB(process.processId());
            break;
        }
        if (lineInSystemLog)
            QThread::usleep(500);
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return sample;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QVector<double> appMs, appLaterMs, bareMs;
    QVector<double> rss;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so drifts of the machine hit both alike. The app
        // starts twice on its root: the first start of a new unit (no
        // settings, database or compiled-QML cache yet), then a later one,
        // as every start after the first finds the root.
        QTemporaryDir bareRoot, appRoot;
        const Sample bare = measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, false, bareRoot.path());
        const Sample app = measure(QStringLiteral(APP_PROGRAM), {}, true, appRoot.path());
        const Sample later = measure(QStringLiteral(APP_PROGRAM), {}, true, appRoot.path());
        if (bare.ms < 0 || app.ms < 0 || later.ms < 0) {
            std::fprintf(stderr, "bench_startup: run %d did not reach its first frame\n", i + 1);
            return 1;
        }
        bareMs << bare.ms;
        appMs << app.ms;
        appLaterMs << later.ms;
        rss << later.rssKiB;
    }
    const double a = median(appMs), l = median(appLaterMs), b = median(bareMs);
    std::printf("app first start to first frame: %.1f ms (median of %d)\n", a, runs);
    std::printf("app later start to first frame: %.1f ms (median of %d)\n", l, runs);
    std::printf("bare Qt Quick window:           %.1f ms (median of %d)\n", b, runs);
    std::printf("app resident memory after start: %.1f MiB\n", median(rss) / 1024.0);
    std::printf("ratio first start / bare window: %.2f\n", a / b);
    std::printf("ratio later start / bare window: %.2f\n", l / b);
    return 0;
}
