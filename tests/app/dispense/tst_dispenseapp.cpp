// A beverage in the real display program: started on a fresh root beside
// the board simulator, a start from the debug console goes through the
// recipe library to the sequencer, the board receives the recipe elements
// and the start 7503, accepts it, and the drink is recorded once in the
// statistics database and the event log (both read with the sqlite3 tool).
#include "BoardSimulator.h"
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestDispenseApp : public QObject
{
    Q_OBJECT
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

    QByteArray messages() const
    {
        QFile f(root + "/var/log/messages");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool waitFor(const QByteArray &text, int ms = 30000) const
    {
        QElapsedTimer t;
        t.start();
        while (!messages().contains(text) && t.elapsed() < ms)
            QTest::qWait(50);
        return messages().contains(text);
    }

    static QString sqlite(const QString &file, const QString &sql)
    {
        QProcess p;
        p.start("sqlite3", {"-batch", file, sql});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private slots:
    void consoleStartReachesTheBoard()
    {
        root = TestRoot::root() + "/app-root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/etc/quelm"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.write("[System]\nRootPassword=Secret-Pw-42\n");
        inst.close();

        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY2(sim.start(root), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("HOME", root + "/root");
        env.insert("XDG_RUNTIME_DIR", root + "/run/user");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        const quint16 port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"));
        QVERIFY(app.waitForStarted(10000));
        QVERIFY(waitFor("Starting app.exec()"));
        QVERIFY(waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));

        // The shipped house blend, smallest size.
        consoleCommand(port, "dispense start HouseBlend 0\n");
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 20000);
        const BoardSimulator::DispenseStart start = sim.dispenseStarts().first();
        QCOMPARE(start.sequence, 1);
        QCOMPARE(start.ids(), QVector<int>({362, 289, 288, 253, 253, 253, 287, 256, 618, 812}));
        QVERIFY(start.value(362) > 0);
        QVERIFY(start.value(287) > 0);

        // Accepted: one drink in the statistics and one "Dispense" row.
        const QString data = root + "/opt/Quelm/nvm/data/";
        QElapsedTimer t;
        t.start();
        while (sqlite(data + "DrinkMetricsDatabase.sqlite", "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;") != "1" && t.elapsed() < 20000)
            QTest::qWait(200);
        QCOMPARE(sqlite(data + "DrinkMetricsDatabase.sqlite", "SELECT RecipeID, SizeIndex, Count FROM DrinkLog;"), QString("HouseBlend|0|1"));
        while (sqlite(data + "app_db.sqlite", "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '% Dispense';") != "1" && t.elapsed() < 30000)
            QTest::qWait(200);
        QCOMPARE(sqlite(data + "app_db.sqlite", "SELECT Data1, Data2, Data4 FROM tblEvents WHERE Event LIKE '% Dispense';").section('|', 1),
                 QString("0|HouseBlend"));
        // The board brewed the cycle and is idle again; no second start followed.
        QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
        QTest::qWait(1500);
        QCOMPARE(sim.dispenseStarts().size(), 1);

        app.terminate();
        if (!app.waitForFinished(15000))
            app.kill();
        QCOMPARE(app.exitCode(), 0);
    }
};

DU_TEST_MAIN(TestDispenseApp)
#include "tst_dispenseapp.moc"
