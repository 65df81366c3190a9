#pragma once

// The real display program for end-to-end tests: a fresh development root
// below the test's own ("<test root>/app-root") with the installation file
// and the shipped settings the software package puts in place, the program
// started on it offscreen (or on the test's X display) with its debug console on a free port, and the
// readers a test needs: the program's log, the console, and queries
// through the sqlite3 tool. The board simulator is the test's own (start
// it on root() before the program).

#include "ProcessWait.h"
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class AppProcess
{
public:
    QProcess app;
    // The Qt platform the program starts on: offscreen, or "xcb" for a test
    // that runs under Xvfb and sends the window real X input (xdotool).
    QString platform = QStringLiteral("offscreen");

    const QString &root() const { return m_root; }

    // The root with the installation file and the given shipped settings
    // (paths below resources/settings/). False when a file is missing.
    bool prepare(const QStringList &shippedSettings = {})
    {
        m_root = TestRoot::root() + QStringLiteral("/app-root");
        // The root, and so its log, is shared by the program's test
        // functions: this object reads only what was logged from here on,
        // so a wait never matches an earlier function's line.
        if (m_logBase < 0)
            m_logBase = int(QFileInfo(m_root + "/var/log/messages").size());
        // "/media" as on the board: the USB manager watches it for sticks.
        if (!QDir().mkpath(m_root + "/var/tmp") || !QDir().mkpath(m_root + "/run/user") || !QDir().mkpath(m_root + "/media"))
            return false;
        QFile::setPermissions(m_root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!put("etc/quelm/installation.ini", installation()))
            return false;
        for (const QString &name : shippedSettings) {
            QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/" + name);
            if (!shipped.open(QIODevice::ReadOnly)
                || !writeFile(m_root + "/opt/Quelm/application/settings/" + name, shipped.readAll()))
                return false;
        }
        return true;
    }

    // The root completed as a newcomer's is: tools/makeroot run on it after
    // prepare() (the installation file of prepare() is kept, the shipped
    // groups added; every shipped settings default installed).
    bool makeroot() const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BUILD_DIR", qEnvironmentVariable("DU_BINARY_DIR"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral("bash"), {qEnvironmentVariable("DU_SOURCE_DIR") + "/tools/makeroot", m_root});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The installation file prepare() writes; a test that needs more of it
    // (access codes) puts this with its own lines after it.
    static QByteArray installation() { return QByteArrayLiteral("[System]\nRootPassword=Secret-Pw-42\n"); }

    // A file below the root (path from the root, e.g. a settings file of the
    // test's own), written before the program starts.
    bool put(const QString &path, const QByteArray &text) const { return writeFile(m_root + '/' + path, text); }

    // Started offscreen on the root; true once its event loop runs.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", m_root);
        env.insert("HOME", m_root + "/root");
        env.insert("XDG_RUNTIME_DIR", m_root + "/run/user");
        env.insert("QT_QPA_PLATFORM", platform);
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        m_port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(m_port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(m_root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"));
        if (!app.waitForStarted(10000))
            return false;
        // A program that ends before its event loop runs (a reboot asked for
        // on a fresh root) is not waited for.
        const int from = messages().size();
        QElapsedTimer t;
        t.start();
        while (messages().indexOf("Starting app.exec()", from) < 0 && app.state() != QProcess::NotRunning && t.elapsed() < 30000)
            QTest::qWait(50);
        return messages().indexOf("Starting app.exec()", from) >= 0;
    }

    // Ended as the init script ends it; its exit code (-1 when it had to be killed).
    int stop()
    {
        app.terminate();
        if (!app.waitForFinished(15000)) {
            app.kill();
            app.waitForFinished(5000);
            return -1;
        }
        return app.exitCode();
    }

    // One debug-console line.
    bool console(const QByteArray &command) const { return consoleBytes(command.endsWith('\n') ? command : command + '\n'); }

    // The bytes as they stand, without a line end: the console's commands
    // anchored at their end ("demo mode enable") take none.
    bool consoleBytes(const QByteArray &bytes) const
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, m_port);
        if (!client.waitForConnected(3000))
            return false;
        client.write(bytes);
        client.waitForDisconnected(3000);
        return true;
    }

    // The gateway port asked for now, through the console's development
    // hook, rather than at the end of the link application's 20 s start-up
    // delay; true once the program says so (the hook's command takes no line
    // end: sent with one, it would match nothing and the port would open only
    // after the delay). from: where this start's lines begin in the log.
    bool openGatewayPortNow(int from = 0) const
    {
        return consoleBytes("quelmlink open") && waitFor("QuelmLink_c: port opened from the console", 30000, from);
    }

    // The system log from this object's prepare() on (the whole log when
    // it was emptied since).
    QByteArray messages() const
    {
        QFile f(m_root + "/var/log/messages");
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        if (m_logBase > 0 && f.size() >= m_logBase)
            f.seek(m_logBase);
        return f.readAll();
    }

    // The log holds text (after the byte offset from, when given).
    bool waitFor(const QByteArray &text, int ms = 30000, int from = 0) const
    {
        QElapsedTimer t;
        t.start();
        while (messages().indexOf(text, from) < 0 && t.elapsed() < ms)
            QTest::qWait(50);
        return messages().indexOf(text, from) >= 0;
    }

    // The line "view texts" logs now (the texts the shown window displays);
    // empty when none came.
    QString shownTexts() const
    {
        const int from = messages().size();
        if (!consoleBytes("view texts") || !waitFor("view texts:", 5000, from))
            return QString();
        const QByteArray log = messages().mid(from);
        const int at = log.indexOf("view texts:");
        return QString::fromUtf8(log.mid(at, log.indexOf('\n', at) - at));
    }

    // The second of the day at which the log's first line holding text was
    // written (the system log stamps "MMM d HH:mm:ss"), or -1. Intervals the
    // program times are checked on these stamps, not on when a test saw the
    // line: a loaded machine can show a line seconds after it was written.
    int secondOfDay(const QByteArray &text) const
    {
        const QByteArray log = messages();
        const int at = log.indexOf(text);
        if (at < 0)
            return -1;
        const int start = log.lastIndexOf('\n', at) + 1;
        const QList<QByteArray> clock = log.mid(start, 32).split(' ').value(2).split(':');
        if (clock.size() != 3)
            return -1;
        return clock.at(0).toInt() * 3600 + clock.at(1).toInt() * 60 + clock.at(2).toInt();
    }

    // Whole seconds from the log's first line holding first to its first
    // line holding second (across midnight too), or -1.
    int secondsBetween(const QByteArray &first, const QByteArray &second) const
    {
        const int a = secondOfDay(first);
        const int b = secondOfDay(second);
        return a < 0 || b < 0 ? -1 : (b - a + 86400) % 86400;
    }

    // Taps the item until the console finds it shown (log after the byte
    // offset from).
    bool tapShown(const QByteArray &name, int from, int ms = 10000) const
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (!console("view tap " + name))
                return false;
            if (waitFor("view tap: " + name + " at", 500, from))
                return true;
        }
        return false;
    }

    // On the House Blend's options screen, just opened: once START is
    // usable, a finger on the size column of that index and on START; true
    // when the options screen logs the start with that size.
    bool startSize(int size) const
    {
        if (!messages().contains("uiMainOptions - opened: HouseBlend ready: true START usable: true")
            && !waitFor("uiMainOptions - START usable: true", 10000))
            return false;
        const QByteArray column = "sizeColumn_" + QByteArray::number(size);
        return console("view tap " + column) && waitFor("view tap: " + column) && console("view tap startButton")
            && waitFor("Starting Beverage with SizeSelected: " + QByteArray::number(size));
    }

    // The screens' lines of the log, for a failure's message.
    QByteArray screenLines() const
    {
        QByteArray out;
        for (const QByteArray &line : messages().split('\n'))
            if ((line.contains("(qml)") || line.contains("view tap") || line.contains("ViewManager history")) && !line.contains("Cannot open"))
                out += line.right(140) + '\n';
        return out.right(6000);
    }

    static QString sqlite(const QString &file, const QString &sql, bool eventLoop = false)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
        if (eventLoop)
            waitForHelper(p, 60000);
        else
            p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // As sqlite, with the test thread's event loop running meanwhile: for a
    // wait beside a board simulator in the test's thread (ProcessWait.h).
    static QString sqliteBeside(const QString &file, const QString &sql) { return sqlite(file, sql, true); }

private:
    QString m_root;
    quint16 m_port = 0;
    int m_logBase = -1;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    static bool writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }
};
