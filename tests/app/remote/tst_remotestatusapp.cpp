// The remote machine status on the real program over simulator states,
// read by the gateway simulator as the cloud reads it (368, subsystem 253):
// the brew lockout before the control level; nothing sent while the cloud is
// away, the status held back sent once it is back; in an order the unchanged
// status every 12th evaluation (3 s); a setup screen (254, both ready flags
// clear: level 4 and a start refused); a paying card reader: waiting for a
// card (4), a card read (5), a declined card (16, kept after the reader is
// ready again) until the cloud reports the order paid (7).

#include "RemoteAppFixture.h"

namespace {
const QByteArray readerOn = "[General]\nVersion=1\nEnabled=true\nManufacturerCode=ABCD\nModelNumber=M-7\nMinPrice=0\nMaxPrice=5\n";
const char *const vendingDefaults = "opt/Quelm/application/settings/quelm/q47/MachineSettings_Vending_default.ini";
} // namespace

class TestRemoteStatusApp : public QObject
{
    Q_OBJECT

    GatewaySimulator *gateway = nullptr;

    bool lastStatusBecomes(int status, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return gateway->lastRemoteStatus() == status; }, ms);
    }
    // The gateway's status answered twice more: the link application has
    // taken the cloud state of the moment.
    bool cloudStateTaken()
    {
        const int before = gateway->statusAnswers(GatewaySimulator::ID_LOGGER_STATUS);
        return QTest::qWaitFor([&] { return gateway->statusAnswers(GatewaySimulator::ID_LOGGER_STATUS) >= before + 2; }, 10000);
    }
private slots:
    void statusOverMachineStates()
    {
        AppProcess du;
        QVERIFY(RemoteApp::prepare(du));
        QVERIFY(du.put(vendingDefaults, readerOn));
        GatewaySimulator sim;
        gateway = &sim;
        BoardSimulator board;
        board.setCardReader(true);
        QVERIFY2(RemoteApp::start(du, sim, board), du.screenLines().constData());
        QVERIFY(du.waitFor("VEND_MODE_ENABLED", 20000));
        QVERIFY(lastStatusBecomes(253, 15000));

        // The brew lockout with no drink chosen: 1, ahead of 253.
        QVERIFY(du.console("force brew lockout true"));
        QVERIFY(lastStatusBecomes(1));
        QVERIFY(du.console("force brew lockout false"));
        QVERIFY(lastStatusBecomes(253));

        // The cloud away: the change is neither sent nor taken as reported;
        // back, the status of the moment goes out.
        // (The cloud's change reaches remote ordering: with no machine
        // identifier known it announces itself again, event 20001.)
        sim.clearReceived();
        sim.setCloud(false);
        QVERIFY(cloudStateTaken());
        QTRY_VERIFY(sim.received().contains(GatewayFrame{GatewaySimulator::TYPE_EVENT, 8008, QByteArray::fromHex("4E21")}));
        sim.clearReceived();
        QVERIFY(du.console("force brew lockout true"));
        QVERIFY(du.waitFor("ControlBoard m_forceBrewLockout true", 5000));
        QVERIFY(cloudStateTaken());
        QVERIFY(sim.remoteStatuses().isEmpty());
        sim.setCloud(true);
        QVERIFY(lastStatusBecomes(1, 10000));
        QVERIFY(du.console("force brew lockout false"));
        QVERIFY(lastStatusBecomes(253));

        // In an order: status 2 unchanged, sent again every 3 s (12
        // evaluations of 250 ms), not every evaluation.
        sim.clearReceived();
        int from = du.messages().size();
        sim.sendControlLevel(4);
        QVERIFY(lastStatusBecomes(2));
        // With the paying reader an idle order lasts 90 s.
        QVERIFY(du.waitFor("RemoteCntl_c::resetRemoteModeTimer 90000", 5000, from));
        QElapsedTimer window;
        window.start();
        const int first = sim.remoteStatuses().size();
        QTRY_VERIFY_WITH_TIMEOUT(sim.remoteStatuses().size() >= first + 2, 15000);
        // (Two repeats take 6 s; evaluations the machine model asks for
        // besides the timer's may bring them a little sooner.)
        QVERIFY2(window.elapsed() >= 4000, QByteArray::number(window.elapsed()).constData());
        QCOMPARE(sim.remoteStatuses().mid(first), (QVector<int>{2, 2}));
        const int code = RemoteApp::shownCode(du);
        QVERIFY(code >= 1000);

        // A setup screen: 254; neither level 4 nor a start is taken.
        QVERIFY(du.console("view set UI_SETUP_MAIN_SCREEN"));
        QVERIFY(lastStatusBecomes(254));
        sim.clearReceived();
        sim.sendControlLevel(4);
        QTRY_VERIFY2_WITH_TIMEOUT(!sim.acksFor(7500).isEmpty(), du.screenLines().constData(), 15000);
        QVERIFY(!sim.acksFor(7500).first().accepted);
        QCOMPARE(sim.acksFor(7500).first().reason, 2);
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        QVERIFY(lastStatusBecomes(2));

        // A paying reader: drink and size, the valid code: waiting for a
        // card (4), so the start is refused; a card read (5); declined (16),
        // kept once the reader is ready again; the order paid: ready (7).
        sim.clearReceived();
        sim.sendDrink(0);
        sim.sendSize(1);
        sim.sendStart(code, 3);
        QVERIFY(lastStatusBecomes(4));
        QTRY_VERIFY_WITH_TIMEOUT(!sim.acksFor(7527).isEmpty(), 8000);
        QVERIFY(!sim.acksFor(7527).first().accepted);
        board.presentCard();
        QVERIFY(lastStatusBecomes(5));
        board.setCardReaderMode(BoardSimulator::CARD_MODE_DENIED);
        QVERIFY(lastStatusBecomes(16));
        QTRY_COMPARE_WITH_TIMEOUT(board.cardReaderMode(), int(BoardSimulator::CARD_MODE_ENABLED), 10000);
        // The reader ready again, two reports later: still 16.
        const int declinedAt = sim.remoteStatuses().size();
        QTRY_VERIFY_WITH_TIMEOUT(sim.remoteStatuses().size() >= declinedAt + 2, 15000);
        QCOMPARE(sim.remoteStatuses().mid(declinedAt), (QVector<int>{16, 16}));
        sim.sendSize(1, GatewaySimulator::OPTION_PAID);
        QVERIFY(lastStatusBecomes(7));
        sim.sendControlLevel(0);
        QVERIFY(lastStatusBecomes(253));
        QCOMPARE(board.dispenseStarts().size(), 0);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemoteStatusApp)
#include "tst_remotestatusapp.moc"
