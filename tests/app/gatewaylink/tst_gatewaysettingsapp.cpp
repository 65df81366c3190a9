// Settings the cloud writes, on the real program beside the gateway
// simulator: a connection watchdog's setting (the answer reports the value
// in force, the value is in "QuelmLinkCommWDSettings", read with the INI
// parser, and after a restart the program reports it again), and a slogan
// with markup, shown on the customer screen as plain characters.

#include "AppProcess.h"
#include "GatewaySimulator.h"

#include <QDirIterator>
#include <QSettings>
#include <QtTest>

class TestGatewaySettingsApp : public QObject
{
    Q_OBJECT

    static QString settingsFile(const QString &root)
    {
        QDirIterator it(root, {"QuelmLinkCommWDSettings.ini"}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
    static bool connected(AppProcess &du, GatewaySimulator &sim)
    {
        // The port at once, not 20 s after the start.
        const int from = du.messages().size();
        if (!du.start() || !du.openGatewayPortNow(from) || !du.waitFor("Quelm Link Open", 40000, from)) {
            qDebug().noquote() << du.messages().right(3000);
            return false;
        }
        return QTest::qWaitFor([&] { return !sim.sentGroups().isEmpty() && sim.sentGroups().last().id == 99; }, 40000);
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

    void aCloudSloganShowsAsPlainText()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        GatewaySimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setAliveInterval(2000);
        QVERIFY(connected(du, sim));
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN", 10000), du.screenLines().constData());
        // The home screen's slogan: the markup's brackets do not reach the screen.
        sim.send(GatewaySimulator::TYPE_DATA, 497, QByteArray("\x00<b>Fresh</b> &amp; hot", 24));
        const QByteArray shown = "bFresh/b amp; hot";
        QTRY_VERIFY_WITH_TIMEOUT(texts(du).contains(shown), 10000);
        QVERIFY(!texts(du).contains("<b>"));
        QCOMPARE(du.stop(), 0);
    }

private:
    static QByteArray texts(AppProcess &du)
    {
        const int from = du.messages().size();
        if (!du.consoleBytes("view texts") || !du.waitFor("view texts:", 5000, from))
            return QByteArray();
        const QByteArray rest = du.messages().mid(du.messages().indexOf("view texts:", from));
        return rest.left(rest.indexOf('\n'));
    }
};

DU_TEST_MAIN(TestGatewaySettingsApp)
#include "tst_gatewaysettingsapp.moc"
