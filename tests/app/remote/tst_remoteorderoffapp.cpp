// Remote ordering switched off (QR ordering on) on the real program: the
// cloud's control level 4 is refused; the display's own level 4 (the
// console, as a scanned order asks for it) enters no command mode but still
// tells the cloud (machine event 48); a scan is still served, outside
// command mode, with the machine's own code.

#include "RemoteAppFixture.h"

class TestRemoteOrderOffApp : public QObject
{
    Q_OBJECT

private slots:
    void orderingOff()
    {
        AppProcess du;
        QVERIFY(RemoteApp::prepare(du));
        QVERIFY(du.put(RemoteApp::nvm("settings/MachineSettings_RemoteCntlSettings.ini"),
                       "[General]\nOrdevoEnabled=false\nScreenLockoutEnabled=false\nQRCodePath=https://order.example/app\nQrEnabled=true\n"));
        GatewaySimulator sim;
        BoardSimulator board;
        board.setBrewStepMs(50);
        QVERIFY2(RemoteApp::start(du, sim, board), du.screenLines().constData());
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 15000));

        // The cloud's level 4: refused as not ready, nothing else.
        sim.clearReceived();
        sim.sendControlLevel(4);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.acksFor(7500).isEmpty(), 8000);
        QVERIFY(!sim.acksFor(7500).first().accepted);
        QCOMPARE(sim.acksFor(7500).first().reason, 2);

        // The display's own level 4: no command mode, event 48.
        int from = du.messages().size();
        QVERIFY(du.consoleBytes("remote control enable"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.machineEvents().contains(48), 8000);
        QVERIFY(du.waitFor("RemoteCntl_c::slot_ProcessControlEnable 4", 5000, from));
        QVERIFY(!sim.remoteStatuses().contains(2));
        QVERIFY(RemoteApp::shownCode(du) < 0);
        sim.clearReceived();
        QVERIFY(du.consoleBytes("remote control disable"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.machineEvents().contains(48), 8000);

        // A scan: no command mode, but started with the machine's own code.
        from = du.messages().size();
        QVERIFY(du.consoleBytes("view keys [n:House Blend][s1]"));
        QVERIFY2(du.waitFor("Starting Beverage with SizeSelected: 1", 15000, from), du.screenLines().constData());
        QTRY_COMPARE_WITH_TIMEOUT(board.dispenseStarts().size(), 1, 10000);
        const QByteArray log = du.messages().mid(from);
        QVERIFY(log.contains("control) valid start dispense code"));
        QVERIFY(!log.contains("setRemoteMachineStatus 2"));
        QVERIFY(!sim.remoteStatuses().contains(2) && !sim.remoteStatuses().contains(7));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemoteOrderOffApp)
#include "tst_remoteorderoffapp.moc"
