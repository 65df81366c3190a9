// Demo mode in the real display program on a desk without a board: the
// console switches it on (the missing board's event cleared, the machine
// model ready), a coffee brews in 30 s, the keypad command toggles it, the
// clean-in-place console commands answer with demo mode off.
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestDemoModeApp : public QObject
{
    Q_OBJECT
    QString root;
    quint16 port = 0;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    void console(const QByteArray &command) const
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        if (!client.waitForConnected(3000))
            return;
        client.write(command);
        client.waitForDisconnected(3000);
    }

    QByteArray messages() const
    {
        QFile f(root + "/var/log/messages");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Waits for text to appear in the system log after byte offset from.
    bool waitFor(const QByteArray &text, int from, int ms = 20000) const
    {
        QElapsedTimer t;
        t.start();
        while (messages().indexOf(text, from) < 0 && t.elapsed() < ms)
            QTest::qWait(50);
        return messages().indexOf(text, from) >= 0;
    }

    QByteArray sqlite(const QString &sql) const
    {
        QProcess p;
        p.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite", sql});
        p.waitForFinished(10000);
        return p.readAllStandardOutput().trimmed();
    }

private slots:
    void demoModeOnADeskWithoutBoard()
    {
        root = TestRoot::root() + "/app-root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir().mkpath(root + "/etc/quelm"));
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.write("[System]\nRootPassword=Secret-Pw-42\n[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_DEMOMODE=4111\n");
        inst.close();

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("HOME", root + "/root");
        env.insert("XDG_RUNTIME_DIR", root + "/run/user");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"));
        QVERIFY(app.waitForStarted(10000));
        QVERIFY(waitFor("Starting app.exec()", 0, 30000));
        // No board: the link cannot open, the machine is not ready.
        QVERIFY(waitFor("\"NoCommError\" Activated!", 0));
        QVERIFY(messages().contains("m_dispenseReadyStatus DISPENSE_STATUS_CONTROL_BOARD_LOST"));

        // Console: on. The missing board's event goes, the feed makes the
        // model ready within a second or two.
        int mark = messages().size();
        console("demo mode enable");
        QVERIFY(waitFor("Demo Mode set to: 1", mark));
        QVERIFY(waitFor("\"NoCommError\"  DeActivated From Active List!", mark));
        QVERIFY(waitFor("readyCoffeeSystemStatusUpdate: m_readyStatus true", mark));
        QVERIFY(waitFor("readyHotWaterSystemStatusUpdate:  true", mark));

        // A coffee with no board: the sequencer's start is accepted by demo
        // mode with its own number, the brew statuses play for 30 s, then idle.
        mark = messages().size();
        QElapsedTimer brew;
        brew.start();
        console("dispense start HouseBlend 0");
        QVERIFY(waitFor("DemoMode_c::startBeverage", mark));
        QVERIFY(waitFor("slotCommandStartDispenseResponse - ACK of Recipe Start!", mark));
        QVERIFY(messages().indexOf("answer for start", mark) < 0);
        QVERIFY(waitFor("status:  BREW_STATE_START", mark));
        QVERIFY(waitFor("status:  BREW_STATE_PISTON_RESET", mark, 40000));
        QVERIFY(waitFor("status:  BREW_STATE_IDLE", mark, 10000));
        QVERIFY2(brew.elapsed() >= 28000 && brew.elapsed() <= 36000, qPrintable(QString::number(brew.elapsed())));
        // The drink is recorded once.
        QTRY_COMPARE_WITH_TIMEOUT(sqlite("SELECT RecipeID, SizeIndex, Count FROM DrinkLog;"), QByteArray("HouseBlend|0|1"), 5000);

        // Keypad command: off, the board is missed again; on again.
        mark = messages().size();
        console("password 4100 4111");
        QVERIFY(waitFor("Demo Mode set to: 0", mark));
        QVERIFY(waitFor("readyCoffeeSystemStatusUpdate: m_readyStatus false", mark));
        mark = messages().size();
        console("password 4100 4111");
        QVERIFY(waitFor("Demo Mode set to: 1", mark));
        QVERIFY(waitFor("readyCoffeeSystemStatusUpdate: m_readyStatus true", mark));

        // Console: off; the clean-in-place commands still answer.
        mark = messages().size();
        console("demo mode disable");
        QVERIFY(waitFor("Demo Mode set to: 0", mark));
        for (const QByteArray &c : {QByteArray("machine ravo sensor error comm"), QByteArray("machine ravo sensor error range"),
                                    QByteArray("machine ravo sensor error ok"), QByteArray("machine ravo drain block")}) {
            mark = messages().size();
            console(c);
            QVERIFY2(waitFor("parse command match [^" + c + "$]", mark), c.constData());
        }

        app.terminate();
        if (!app.waitForFinished(15000))
            app.kill();
        QCOMPARE(app.exitCode(), 0);
    }
};

DU_TEST_MAIN(TestDemoModeApp)
#include "tst_demomodeapp.moc"
