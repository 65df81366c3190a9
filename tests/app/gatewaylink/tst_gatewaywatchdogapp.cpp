// The connection watchdogs' settings written by the cloud on the real
// program beside the gateway simulator: the answer reports the value in
// force, the value is in "QuelmLinkCommWDSettings" (read with the INI
// parser), and after a restart the program reports it again.

#include "AppProcess.h"
#include "GatewaySimulator.h"

#include <QDirIterator>
#include <QSettings>
#include <QtTest>

class TestGatewayWatchdogApp : public QObject
{
    Q_OBJECT

    static QString settingsFile(const QString &root)
    {
        QDirIterator it(root, {"QuelmLinkCommWDSettings.ini"}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
    static bool connected(AppProcess &du, GatewaySimulator &sim)
    {
        if (!du.start() || !du.waitFor("Quelm Link Open", 20000)) {
            qDebug().noquote() << du.messages().right(3000);
            return false;
        }
        return QTest::qWaitFor([&] { return !sim.sentGroups().isEmpty() && sim.sentGroups().last().id == 99; }, 20000);
    }

private slots:
    void aWrittenSettingSurvivesARestart()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        GatewaySimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setAliveInterval(2000);
        QVERIFY(connected(du, sim));
        // Cloud watchdog: 3600 s; serial watchdog: a 60 s power-off.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_DATA, 847, QByteArray::fromHex("0100000E10"));
        sim.send(GatewaySimulator::TYPE_DATA, 848, QByteArray::fromHex("02003C"));
        QTRY_COMPARE_WITH_TIMEOUT(sim.receivedWithId(848).size(), 1, 10000);
        QCOMPARE(sim.receivedWithId(847).size(), 1);
        QCOMPARE(sim.receivedWithId(847).at(0).data, QByteArray::fromHex("0100000E10"));
        QCOMPARE(sim.receivedWithId(848).at(0).data, QByteArray::fromHex("02003C"));
        QCOMPARE(du.stop(), 0);

        const QString file = settingsFile(du.root());
        QVERIFY(!file.isEmpty());
        QSettings ini(file, QSettings::IniFormat);
        QCOMPARE(ini.value("DataCloudConnWD/TimeoutMs").toUInt(), 3600000u);
        QCOMPARE(ini.value("SerialConnWD/DurationMs").toUInt(), 60000u);

        // Restarted: the settings in force are the written ones.
        sim.clearReceived();
        QVERIFY(connected(du, sim));
        sim.send(GatewaySimulator::TYPE_REQUEST, 847, QByteArray::fromHex("01"));
        sim.send(GatewaySimulator::TYPE_REQUEST, 848);
        QTRY_COMPARE_WITH_TIMEOUT(sim.receivedWithId(848).size(), 2, 10000);
        QCOMPARE(sim.receivedWithId(847).at(0).data, QByteArray::fromHex("0100000E10"));
        QCOMPARE(sim.receivedWithId(848).at(1).data, QByteArray::fromHex("02003C"));
        QCOMPARE(du.stop(), 0);
        QCOMPARE(sim.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestGatewayWatchdogApp)
#include "tst_gatewaywatchdogapp.moc"
