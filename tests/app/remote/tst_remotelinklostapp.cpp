// The link dropped in the middle of a phone order on the real program: the
// gateway simulator stops its connection management right after the order,
// the drink dispenses (a slow brew cycle), and when the display declares the
// link lost (three of its 10 s alive periods without one) the order is
// stopped first, then remote command mode ends at once.

#include "RemoteAppFixture.h"

class TestRemoteLinkLostApp : public QObject
{
    Q_OBJECT

private slots:
    void linkLostWhileDispensing()
    {
        AppProcess du;
        QVERIFY(RemoteApp::prepare(du));
        GatewaySimulator sim;
        BoardSimulator board;
        // 31 steps of 1.5 s: the drink still dispenses when the link is lost.
        board.setBrewStepMs(1500);
        QVERIFY2(RemoteApp::start(du, sim, board), du.screenLines().constData());
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 15000));

        sim.sendControlLevel(4);
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 2; }, 8000));
        const int code = RemoteApp::shownCode(du);
        QVERIFY(code >= 1000);

        // The order, then the gateway falls quiet.
        const int from = du.messages().size();
        sim.sendOrder(0, 1, 0, code, 9);
        sim.dropLink();
        QVERIFY(QTest::qWaitFor([&] { return sim.remoteStatuses().contains(8); }, 15000));
        QVERIFY2(du.waitFor("connection lost, exiting remote command mode", 40000, from), du.screenLines().constData());
        const QByteArray log = du.messages();
        const int dispensing = log.indexOf("setRemoteMachineStatus 8", from);
        const int stop = log.indexOf("RemoteCntl_c::slot_ProcessControlStopCmd", dispensing);
        const int lost = log.indexOf("connection lost, exiting remote command mode", from);
        const int exit = log.indexOf("RemoteCntl_c::slot_RemoteModeExit", lost);
        QVERIFY(dispensing > 0);
        QVERIFY2(stop > dispensing && stop < lost, log.mid(from).right(3000).constData());
        QVERIFY(exit > lost);
        // Still brewing: the loss came during the dispense.
        QVERIFY(board.brewStatus() != 0);
        QCOMPARE(board.dispenseStarts().size(), 1);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemoteLinkLostApp)
#include "tst_remotelinklostapp.moc"
