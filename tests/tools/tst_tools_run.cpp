// tools/run as a developer starts it, on a root of the test's own (with
// --no-build: the tree is built already): app comes up beside the board
// simulator and shows its first frame, and stopping the script by its
// process id stops every process it started. Only processes this test
// started are ever signalled.

#include "TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/types.h>

namespace {

struct ProcessId
{
    qint64 pid;
    QByteArray startTime; // field 22 of /proc/PID/stat: tells a reused id apart
    QByteArray name;
};

QByteArray statOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fields after the name, which may hold blanks and brackets itself.
QList<QByteArray> statFields(const QByteArray &stat)
{
    const int close = stat.lastIndexOf(')');
    return close < 0 ? QList<QByteArray>() : stat.mid(close + 2).split(' ');
}

QByteArray nameOf(const QByteArray &stat)
{
    const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
    return open < 0 || close < open ? QByteArray() : stat.mid(open + 1, close - open - 1);
}

// Every process below pid, from /proc.
QList<ProcessId> descendantsOf(qint64 pid)
{
    QMultiMap<qint64, ProcessId> byParent;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 id = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QByteArray stat = statOf(id);
        const QList<QByteArray> fields = statFields(stat);
        if (fields.size() > 19)
            byParent.insert(fields.at(1).toLongLong(), {id, fields.at(19), nameOf(stat)});
    }
    QList<ProcessId> found;
    QList<qint64> open{pid};
    while (!open.isEmpty()) {
        for (const ProcessId &child : byParent.values(open.takeFirst())) {
            found << child;
            open << child.pid;
        }
    }
    return found;
}

bool alive(const ProcessId &p)
{
    const QList<QByteArray> fields = statFields(statOf(p.pid));
    // A zombie has ended; only its parent's wait is missing.
    return fields.size() > 19 && fields.at(19) == p.startTime && fields.at(0) != "Z";
}

QStringList names(const QList<ProcessId> &processes)
{
    QStringList out;
    for (const ProcessId &p : processes)
        out << QString::fromLocal8Bit(p.name);
    return out;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A folder of the test root with a link to every program of the search
// path but one, to stand for a machine without that program.
QString pathWithout(const QString &program, const QString &path)
{
    const QString folder = TestRoot::root() + QStringLiteral("/bin-without-") + program;
    QDir().mkpath(folder);
    for (const QString &dir : path.split(QLatin1Char(':'), QString::SkipEmptyParts)) {
        for (const QFileInfo &fi : QDir(dir).entryInfoList(QDir::Files | QDir::Executable | QDir::NoDotAndDotDot)) {
            if (fi.fileName() != program)
                QFile::link(fi.absoluteFilePath(), folder + QLatin1Char('/') + fi.fileName()); // the first of a name wins
        }
    }
    return folder;
}

// Whatever the outcome, nothing a test started outlives it.
struct RunCleanup
{
    QProcess &run;
    ~RunCleanup()
    {
        if (run.state() == QProcess::NotRunning)
            return;
        const QList<ProcessId> below = descendantsOf(run.processId());
        run.kill();
        run.waitForFinished(5000);
        for (const ProcessId &p : below)
            if (alive(p))
                ::kill(pid_t(p.pid), SIGKILL);
    }
};

} // namespace

class TestToolsRun : public QObject
{
    Q_OBJECT

    QString m_root;

    // The run's root is a folder of the test's own root.
    QByteArray messages() const { return TestRoot::readFile(QStringLiteral("/run-root/var/log/messages")); }

    bool waitForLog(const QByteArray &text, const QProcess &run, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!messages().contains(text) && run.state() == QProcess::Running && t.elapsed() < ms)
            QTest::qWait(100);
        return messages().contains(text);
    }

    // The screenshot input pressed and released (digital line 14, sysfs
    // GPIO 502 on a development root): the screen is grabbed to a file.
    QImage screenshot()
    {
        const QString line = m_root + QStringLiteral("/sys/class/gpio/gpio502/value");
        QFile press(line);
        if (!press.open(QIODevice::WriteOnly) || press.write("1\n") != 2)
            return QImage();
        press.close();
        QTest::qWait(600);
        QFile release(line);
        if (!release.open(QIODevice::WriteOnly) || release.write("0\n") != 2)
            return QImage();
        release.close();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000) {
            QDirIterator it(m_root + QStringLiteral("/opt"), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (it.filePath().contains(QLatin1String("screenshots"))) {
                    QTest::qWait(200); // written whole
                    return QImage(path);
                }
            }
            QTest::qWait(100);
        }
        return QImage();
    }

    // The environment of a developer's shell without a display: the run
    // chooses Xvfb (platform empty), the offscreen platform ("offscreen"), or
    // finds no Xvfb ("no Xvfb").
    QProcessEnvironment runEnvironment(const QString &platform)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY_UNIT_ROOT"), m_root);
        env.insert(QStringLiteral("BUILD_DIR"), qEnvironmentVariable("DU_BINARY_DIR"));
        env.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/root"));
        env.insert(QStringLiteral("DU_CONSOLE_PORT"), QString::number(freePort()));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("CI"));
        // No renderer chosen: app finds out for itself what the platform can do.
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.remove(QStringLiteral("QMLSCENE_DEVICE"));
        env.remove(QStringLiteral("DU_TEST_ROOT_OWNED"));
        if (platform == QLatin1String("offscreen")) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        } else {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            if (!platform.isEmpty())
                env.insert(QStringLiteral("PATH"), pathWithout(QStringLiteral("Xvfb"), env.value(QStringLiteral("PATH"))));
        }

        return env;
    }

    // The script's output and the program's log hold no sign of a crash.
    static QString crashIn(const QByteArray &text)
    {
        for (const char *sign : {"Segmentation fault", "core dumped", "Aborted", "SIGSEGV", "The X11 connection broke"})
            if (text.contains(sign))
                return QString::fromLatin1(sign);
        return QString();
    }

    // tools/run --no-build started in that environment, its output and the
    // program's merged; false when it did not start.
    static bool startRun(QProcess &run, const QProcessEnvironment &env)
    {
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(qEnvironmentVariable("DU_SOURCE_DIR") + QStringLiteral("/tools/run"), {QStringLiteral("--no-build")});
        return run.waitForStarted(10000);
    }

    // Stops the run by its process id; false when it did not end with the status.
    bool stopRun(QProcess &run, int signal, int exitCode)
    {
        ::kill(pid_t(run.processId()), signal);
        return run.waitForFinished(25000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == exitCode;
    }

    // Stops number from to to - 1 of the ten (even: early, odd: once app runs).
    void stopsWithoutCrash(int from, int to)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("no Xvfb here");
        const QProcessEnvironment env = runEnvironment(QString());
        for (int stop = from; stop < to; ++stop) {
            QProcess run;
            RunCleanup cleanup{run};
            const int logged = messages().count("Starting app.exec()");
            QVERIFY(startRun(run, env));
            // Even stops: as soon as app is there (it has its X connection
            // from its first steps); odd ones: once its event loop runs.
            QElapsedTimer t;
            t.start();
            // Seen once is enough: on a new root app ends with its recorded
            // reboot soon after and is started again, so a second look may
            // fall between the two.
            auto appThere = [&] { return names(descendantsOf(run.processId())).contains(QStringLiteral("app")); };
            bool seen = false;
            while (!(seen = appThere()) && run.state() == QProcess::Running && t.elapsed() < 30000)
                QTest::qWait(50);
            QVERIFY2(seen, qPrintable(QString::fromLocal8Bit(run.readAll().right(2000))));
            if (stop % 2 == 1)
                QVERIFY2(QTest::qWaitFor([&] { return messages().count("Starting app.exec()") > logged || run.state() != QProcess::Running; }, 100000),
                         qPrintable(QString::number(stop) + ": " + QString::fromLocal8Bit(messages().right(800))));
            const QList<ProcessId> started = descendantsOf(run.processId());
            QVERIFY2(stopRun(run, SIGTERM, 143), qPrintable(QString::number(stop) + ": " + QString::fromLocal8Bit(run.readAll().right(2000))));
            const QByteArray output = run.readAll();
            QVERIFY2(crashIn(output).isEmpty(), qPrintable(QString::number(stop) + ": " + QString::fromLocal8Bit(output.right(2000))));
            QVERIFY(QTest::qWaitFor([&] {
                for (const ProcessId &p : started)
                    if (alive(p))
                        return false;
                return true;
            }, 5000));
        }
        QCOMPARE(crashIn(messages()), QString());
    }

private slots:
    void init()
    {
        TestRoot::clear();
        m_root = TestRoot::root() + QStringLiteral("/run-root");
    }

    // Stopped by its process id, the script stops app (and, under Xvfb,
    // the X server) and the simulator: nothing it started is left running.
    void stopsEverythingItStarted_data()
    {
        // empty: no display, so Xvfb; "no Xvfb": no display and no Xvfb,
        // so the offscreen platform the script chooses itself
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("offscreen, TERM") << QStringLiteral("offscreen") << int(SIGTERM) << 143;
        QTest::newRow("offscreen, INT") << QStringLiteral("offscreen") << int(SIGINT) << 130;
        QTest::newRow("Xvfb, TERM") << QString() << int(SIGTERM) << 143;
        QTest::newRow("no Xvfb, TERM") << QStringLiteral("no Xvfb") << int(SIGTERM) << 143;
    }
    void stopsEverythingItStarted()
    {
        QFETCH(QString, platform);
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        if (platform.isEmpty() && QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("no Xvfb here");

        const QProcessEnvironment env = runEnvironment(platform);

        QProcess run;
        RunCleanup cleanup{run};
        QVERIFY(startRun(run, env));
        const bool shown = waitForLog("First frame shown", run, 45000);
        if (!shown)
            QFAIL(qPrintable("no first frame:\n" + QString::fromLocal8Bit(run.readAll().right(3000))
                             + QString::fromLocal8Bit(messages().right(3000))));

        const QList<ProcessId> started = descendantsOf(run.processId());
        const QStringList startedNames = names(started);
        QVERIFY2(startedNames.contains(QStringLiteral("app")), qPrintable(startedNames.join(' ')));
        QVERIFY2(startedNames.contains(QStringLiteral("boardsim")), qPrintable(startedNames.join(' ')));
        QVERIFY2(startedNames.contains(QStringLiteral("gatewaysim")), qPrintable(startedNames.join(' ')));
        QVERIFY2(startedNames.contains(QStringLiteral("printersim")), qPrintable(startedNames.join(' ')));
        if (platform.isEmpty()) {
            QVERIFY2(startedNames.contains(QStringLiteral("Xvfb")), qPrintable(startedNames.join(' ')));
            // Xvfb's OpenGL is Mesa's, drawn by the processor: app draws
            // with Qt Quick's software renderer, which redraws only what
            // changed.
            QVERIFY2(messages().contains("Qt Quick: OpenGL on platform \"xcb\" is drawn by the processor ("),
                     messages().right(3000).constData());
            QVERIFY(messages().contains("): the software renderer is chosen"));
        } else {
            QVERIFY(!startedNames.contains(QStringLiteral("Xvfb")));
            QVERIFY2(messages().contains("no OpenGL context on platform \"offscreen\": the software renderer is chosen"),
                     messages().right(3000).constData());
            // The first screen is drawn: the grab has the size of the
            // offscreen platform's screen (800 x 600, which app takes for
            // the panel's) and more than one colour. The button is read
            // once the inputs have settled, after the ordering menu that
            // follows the first frame.
            QVERIFY2(waitForLog("createRecipeMenu: ", run, 45000), messages().right(3000).constData());
            const QImage shot = screenshot();
            QCOMPARE(shot.size(), QSize(800, 600));
            const QRgb corner = shot.pixel(0, 0);
            bool drawn = false;
            for (int y = 0; y < shot.height() && !drawn; y += 7)
                for (int x = 0; x < shot.width() && !drawn; x += 7)
                    drawn = qAbs(qGray(shot.pixel(x, y)) - qGray(corner)) > 40;
            QVERIFY(drawn);
        }

        ::kill(pid_t(run.processId()), signal);
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), exitCode);
        // The terminal names the started app by its process id and its
        // display, and shows only what changes: the display's periodic
        // gateway polls once, nothing app writes to its standard output
        // (that is in the root's log) nor its constructors' lines.
        const QString terminal = QString::fromLocal8Bit(run.readAll());
        qint64 appPid = 0;
        for (const ProcessId &p : started)
            if (p.name == "app")
                appPid = p.pid;
        const QString named = QStringLiteral("tools/run: app (process id %1) on ").arg(appPid);
        QVERIFY2(terminal.contains(named + (platform.isEmpty() ? QStringLiteral("display :") : QStringLiteral("the offscreen platform"))),
                 qPrintable(terminal.right(3000)));
        QVERIFY2(terminal.count(QStringLiteral("gatewaysim: status request")) <= 1, qPrintable(terminal.right(3000)));
        for (const char *line : {"USB_Manager_c::USB_Manager_c Constructor", "Closing Threads", "Quelm Link Closed"})
            QVERIFY2(!terminal.contains(QLatin1String(line)), qPrintable(terminal.right(3000)));
        QFile appOut(m_root + QStringLiteral("/var/log/app.stdout.log"));
        QVERIFY(appOut.open(QIODevice::ReadOnly));
        QVERIFY(appOut.readAll().contains("Closing Threads"));
        QList<ProcessId> left;
        QElapsedTimer t;
        t.start();
        do {
            left.clear();
            for (const ProcessId &p : started)
                if (alive(p))
                    left << p;
            if (!left.isEmpty())
                QTest::qWait(100);
        } while (!left.isEmpty() && t.elapsed() < 3000);
        for (const ProcessId &p : left)
            ::kill(pid_t(p.pid), SIGKILL); // ours: started by the script this test started
        QVERIFY2(left.isEmpty(), qPrintable("still running: " + names(left).join(' ')));
        QVERIFY(messages().contains("Starting app.exec()"));
    }
    // The README's console line, run as it stands against app started by
    // tools/run (offscreen): the console takes the command without a line
    // end, and the tool prints the program's answer from its log, the
    // inventory of its seams.
    void consoleLineOfTheReadme()
    {
        QFile readme(qEnvironmentVariable("DU_SOURCE_DIR") + QStringLiteral("/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        QVERIFY2(readme.readAll().contains("`tools/console wiring`"), "the README names another console line");

        const QProcessEnvironment env = runEnvironment(QStringLiteral("offscreen"));
        QProcess run;
        RunCleanup cleanup{run};
        QVERIFY(startRun(run, env));
        QVERIFY2(waitForLog("Starting app.exec()", run, 45000), qPrintable(QString::fromLocal8Bit(run.readAll().right(2000))));

        QProcess console;
        console.setProcessEnvironment(env);
        console.start(qEnvironmentVariable("DU_SOURCE_DIR") + QStringLiteral("/tools/console"), {QStringLiteral("wiring")});
        QVERIFY(console.waitForFinished(30000));
        const QByteArray answer = console.readAllStandardOutput();
        QVERIFY2(console.exitStatus() == QProcess::NormalExit && console.exitCode() == 0,
                 console.readAllStandardError().constData());
        QVERIFY2(answer.contains("(test_message) parse command match [^wiring$]"), answer.right(2000).constData());
        QVERIFY2(answer.contains("wiring: filled "), answer.right(2000).constData());
        QVERIFY2(answer.contains("wiring: end, "), answer.right(2000).constData());
        QVERIFY(!answer.contains("command not found"));
    }

    // Ten stops in a row under Xvfb, early in start-up and once the
    // program runs: app is stopped and waited for before its X server goes,
    // and no stop ends in a crash. Five and five (each half a program of its
    // own under CTest, each under a minute).
    void firstFiveStopsWithoutCrash() { stopsWithoutCrash(0, 5); }
    void lastFiveStopsWithoutCrash() { stopsWithoutCrash(5, 10); }

    // X servers started side by side, as the parts of this program start
    // tools/run and as CTest starts screen tests: each of eight started at
    // once gets a display of its own that takes a client, and each server
    // goes with its program.
    void serversSideBySide()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("no Xvfb or xdotool here");
        constexpr int COUNT = 8;
        std::vector<std::unique_ptr<QProcess>> runs;
        // A check that fails leaves none running: asked to end (SIGTERM),
        // the script stops its program and then its server.
        const auto leaveNone = qScopeGuard([&runs] {
            for (auto &run : runs) {
                if (run->state() != QProcess::NotRunning) {
                    run->terminate();
                    run->waitForFinished(20000);
                }
            }
        });
        for (int i = 0; i < COUNT; ++i) {
            runs.emplace_back(new QProcess);
            runs.back()->setProcessChannelMode(QProcess::MergedChannels);
            // The display's number, then its size (a client connected).
            runs.back()->start(qEnvironmentVariable("DU_SOURCE_DIR") + QStringLiteral("/tools/run-under-xvfb"),
                               {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo \"$DISPLAY\"; xdotool getdisplaygeometry")});
        }
        QSet<QString> displays;
        for (auto &run : runs) {
            QVERIFY(run->waitForFinished(45000));
            const QString output = QString::fromLocal8Bit(run->readAll());
            QVERIFY2(run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0, qPrintable(output));
            const QStringList lines = output.split(QLatin1Char('\n'), QString::SkipEmptyParts);
            QVERIFY2(lines.size() == 2 && lines.at(1) == QLatin1String("1280 800"), qPrintable(output));
            displays << lines.at(0);
            // The server has left (it removes its lock file as it ends).
            QVERIFY2(!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(lines.at(0).mid(1))), qPrintable(lines.at(0)));
        }
        QCOMPARE(displays.size(), COUNT);
    }

    // The X server gone under a running app (killed here: it is the
    // script's, which this test started): app stops its threads and leaves
    // with status 1, and the script ends with it, without a crash.
    void lostDisplayLeftCleanly()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("no Xvfb here");
        QProcess run;
        RunCleanup cleanup{run};
        QVERIFY(startRun(run, runEnvironment(QString())));
        QVERIFY2(waitForLog("First frame shown", run, 45000), qPrintable(QString::fromLocal8Bit(run.readAll().right(2000))));
        ProcessId server{0, {}, {}};
        for (const ProcessId &p : descendantsOf(run.processId()))
            if (p.name == "Xvfb")
                server = p;
        QVERIFY(server.pid > 0);
        ::kill(pid_t(server.pid), SIGKILL);
        QVERIFY(run.waitForFinished(25000));
        const QByteArray output = run.readAll();
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(messages().contains("The display connection was lost: the worker threads are stopped and the program ends"),
                 messages().right(2000).constData());
        QVERIFY2(!output.contains("Segmentation fault") && !output.contains("core dumped") && !output.contains("Aborted"),
                 output.right(2000).constData());
    }
};

DU_TEST_MAIN(TestToolsRun)
#include "tst_tools_run.moc"
