// Starts the real display program on a fresh development root and checks
// what start-up leaves behind.
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestStartUp : public QObject
{
    Q_OBJECT
    QString outer; // the folder that holds the root and nothing else
    QString root;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static void consoleCommand(quint16 port, const QByteArray &command)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        if (!client.waitForConnected(3000))
            return;
        client.write(command);
        client.waitForDisconnected(3000);
    }

    QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QByteArray errorLogText()
    {
        QByteArray all;
        const QString dir = root + "/opt/Quelm/nvm/MachineData/errorLogs";
        for (const QString &n : QDir(dir).entryList({"errorLog_*.log"}))
            all += fileText(dir + "/" + n);
        return all;
    }

    // Runs app until its event loop is up, then asks it to quit.
    int runApp(const QStringList &args, QByteArray *systemLog)
    {
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("HOME", root + "/root");
        env.insert("XDG_CONFIG_HOME", root + "/root/.config");
        env.insert("XDG_CACHE_HOME", root + "/root/.cache");
        env.insert("XDG_DATA_HOME", root + "/root/.local/share");
        env.insert("XDG_RUNTIME_DIR", root + "/run/user");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        const quint16 port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"), args);
        if (!app.waitForStarted(10000))
            return -100;
        const QString messages = root + "/var/log/messages";
        QElapsedTimer t;
        t.start();
        while (!fileText(messages).contains("Starting app.exec()") && t.elapsed() < 30000)
            QTest::qWait(50);
        QTest::qWait(100);
        // The console commands of start-up answer on the injected port.
        consoleCommand(port, "echo from the test");
        consoleCommand(port, "log filter mobile.data=true");
        while (!fileText(messages).contains("logging category mobile.data enabled") && t.elapsed() < 30000)
            QTest::qWait(50);
        app.terminate();
        if (!app.waitForFinished(15000)) {
            app.kill();
            return -101;
        }
        *systemLog = fileText(messages);
        return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -102;
    }

private slots:
    void init()
    {
        outer = TestRoot::root() + "/outer";
        QDir(outer).removeRecursively();
        root = outer + "/root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/etc/quelm"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.write("[System]\nRootPassword=Secret-Pw-42\n");
    }

    void startsAndQuits()
    {
        // A splash waiting on its FIFO.
        const QByteArray fifo = QFile::encodeName(root + "/var/tmp/psplash_fifo");
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        // A watchdog-reset marker left by the watchdog script.
        QVERIFY(QDir().mkpath(root + "/opt/Quelm/application"));
        QFile marker(root + "/opt/Quelm/application/WatchDawgResetOccur");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 0);

        char buf[16] = {};
        const ssize_t n = ::read(reader, buf, sizeof buf);
        ::close(reader);
        QCOMPARE(QByteArray(buf, int(n)), QByteArray("QUIT\0", 5));

        const QByteArray errors = errorLogText();
        QVERIFY(errors.contains(" - Info - Entering main...Starting the Dravel application...\n"));
        QVERIFY(errors.contains(" - Info - In main.cpp...Starting the Dravel application...\n"));
        QVERIFY(errors.contains(" - Info - libraryPath: "));
        QVERIFY(errors.indexOf("Entering main") < errors.indexOf("In main.cpp"));

        const QByteArray commands = fileText(root + "/var/log/display-unit-commands.log");
        QCOMPARE(commands.count('\n'), 1);
        QVERIFY(commands.contains(" chpasswd <stdin withheld"));
        QVERIFY(!marker.exists());
        QVERIFY(syslog.contains("WatchDawg Reset Detected"));
        QVERIFY(syslog.contains("(default) Starting app.exec()"));
        QVERIFY(syslog.contains("(default) test_message echo from the test"));
        QVERIFY(syslog.contains("(test_message) parse command match [^log filter ]"));
        QVERIFY(syslog.contains("(default) logging category mobile.data enabled"));
        // The screen template was read and the first screen shown.
        QVERIFY(syslog.contains("templateName  \":/templates/default.json\""));
        QVERIFY(syslog.contains("ViewManager history >UI_MAIN_SCREEN"));

        // The password appears nowhere but in the installation settings.
        for (const QString &f : {root + "/var/log/messages", root + "/var/log/display-unit-commands.log"})
            QVERIFY(!fileText(f).contains("Secret-Pw-42"));
        QVERIFY(!errors.contains("Secret-Pw-42"));

        // The event tables are loaded and the event database exists with its
        // table and overflow trigger (read with the sqlite3 tool).
        QVERIFY(syslog.contains("(default) Events defined: 258"));
        QProcess sqlite;
        sqlite.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/app_db.sqlite", ".schema tblEvents"});
        QVERIFY(sqlite.waitForFinished(10000));
        const QByteArray schema = sqlite.readAllStandardOutput();
        QVERIFY2(schema.contains("CREATE TABLE tblEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , "
                                 "Unit_ID TEXT, Event TEXT, Severity TEXT, EventTrigger TEXT, Count INTEGER, RunTime REAL, "
                                 "Data1 TEXT, Data2 TEXT, Data3 TEXT, Data4 TEXT);"), schema.constData());
        QVERIFY2(schema.contains("CREATE TRIGGER tblEventsOverflow AFTER INSERT ON tblEvents BEGIN DELETE FROM tblEvents "
                                 "WHERE id IN (SELECT id FROM tblEvents ORDER BY id DESC LIMIT 10000, -1); END;"), schema.constData());

        // The watchdog reset reached the event log once the tables were up.
        sqlite.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/app_db.sqlite",
                                 "select Event || '|' || Data1 from tblEvents"});
        QVERIFY(sqlite.waitForFinished(10000));
        QCOMPARE(sqlite.readAllStandardOutput().trimmed(), QByteArray("L-115 Watchdog Reset|MachineEventOn\nL-115 Watchdog Reset|Active"));

        // Nothing was written next to the root.
        QCOMPARE(QDir(outer).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"root"});
    }

    void factoryArgument_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("factory");
        QTest::newRow("FACTORY") << QStringList{"FACTORY"} << true;
        QTest::newRow("lower case") << QStringList{"factory"} << false;
        QTest::newRow("trailing blank") << QStringList{"FACTORY "} << false;
        QTest::newRow("second argument") << QStringList{"x", "FACTORY"} << false;
    }

    void factoryArgument()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, factory);
        QByteArray syslog;
        QCOMPARE(runApp(args, &syslog), 0);
        QVERIFY(syslog.contains("Starting app.exec()"));
        QCOMPARE(syslog.contains("Entering Factory Mode"), factory);
        // No splash is running: start-up completes all the same.
        QVERIFY(!QFile::exists(root + "/var/tmp/psplash_fifo"));
    }
};

DU_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
