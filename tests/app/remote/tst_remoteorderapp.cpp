// Phone orders on the real program, beside the gateway simulator playing the
// cloud and the board simulator: the wiring leaves no remote seam empty, the
// cloud's machine identifier is acknowledged, the remote status goes out as
// element 368 of subsystem 253; an order with wrong codes (two leave the
// order dialog's code, the third draws a new one), then a whole order with
// the code the dialog shows, counted down 5 to 1 on the options screen, to
// the board's start, the cup and the order's report; control level 0 ends
// the order 2 s later, level 2 at once.

#include "RemoteAppFixture.h"

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
constexpr int SYSTEM_API_EVENT = 8008, MACHINE_EVENT = 8002;
} // namespace

class TestRemoteOrderApp : public QObject
{
    Q_OBJECT

    AppProcess *app = nullptr;
    GatewaySimulator *gateway = nullptr;

    bool waitForFrame(int type, int id, const QByteArray &data, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return gateway->received().contains(GatewayFrame{type, id, data}); }, ms);
    }
    bool waitForStatus(int status, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return gateway->remoteStatuses().contains(status); }, ms);
    }
    bool waitForAck(int element, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return !gateway->acksFor(element).isEmpty(); }, ms);
    }
    bool inOrder(const QList<QByteArray> &lines, int from)
    {
        const QByteArray log = app->messages();
        for (const QByteArray &line : lines) {
            from = log.indexOf(line, from);
            if (from < 0) {
                qWarning() << "missing in order:" << line;
                return false;
            }
        }
        return true;
    }

private slots:
    void phoneOrders()
    {
        AppProcess du;
        app = &du;
        QVERIFY(RemoteApp::prepare(du));
        GatewaySimulator sim;
        gateway = &sim;
        sim.setAcknowledgeStatuses(true);
        // The recipes' readiness for link orders, as remote ordering reports
        // it through the link application (538 [position, 2 ready]).
        QVector<QByteArray> readiness;
        connect(&sim, &GatewaySimulator::frameReceived, this, [&readiness](const GatewayFrame &f) {
            if (f.type == GatewaySimulator::TYPE_DATA && f.id == 538)
                readiness.append(f.data);
        });
        BoardSimulator board;
        // A short brew cycle: the cup is full in a few seconds.
        board.setBrewStepMs(150);
        QVERIFY2(RemoteApp::start(du, sim, board), du.screenLines().constData());
        QTRY_VERIFY_WITH_TIMEOUT(sim.sentGroups().size() == 1, 20000);

        // The wiring has left no remote-ordering seam empty.
        int from = du.messages().size();
        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: end,", 10000, from));
        const QByteArray wiring = du.messages().mid(from);
        QVERIFY2(wiring.contains("wiring: filled QuelmLinkData.remote <- remote ordering"), wiring.constData());
        QVERIFY2(!wiring.contains("EMPTY  QuelmLinkData.remote"), wiring.constData());
        QVERIFY2(!wiring.contains("EMPTY  QRCode.remote"), wiring.constData());

        QTRY_VERIFY_WITH_TIMEOUT(readiness.contains(hex("0002")), 10000);
        // Outside an order, with the cloud up: 253 (no control level).
        QVERIFY(waitForStatus(253, 15000));

        // The identifier: acknowledged with system event 30000 + 7.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_DATA, 769, QByteArray(36, 'G') + char(7));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, SYSTEM_API_EVENT, hex("7537")));

        // Level 4: command mode, machine event 48, the order dialog with its
        // code, and status 2 (waiting for a drink).
        sim.clearReceived();
        from = du.messages().size();
        sim.sendControlLevel(4);
        QVERIFY(waitForAck(7500));
        QVERIFY(sim.acksFor(7500).first().accepted);
        // Free vend: an idle order lasts 30 s.
        QVERIFY(du.waitFor("RemoteCntl_c::resetRemoteModeTimer 30000", 5000, from));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, MACHINE_EVENT, hex("0030")));
        QVERIFY(waitForStatus(2));
        int code = -1;
        QTRY_VERIFY_WITH_TIMEOUT((code = RemoteApp::shownCode(du)) >= 1000, 10000);
        QVERIFY2(code <= 9999, QByteArray::number(code).constData());

        // A start with a wrong code is refused (not ready for a start).
        sim.clearReceived();
        sim.sendStart(1);
        QVERIFY(waitForAck(7527));
        QCOMPARE(sim.acksFor(7527).first().reason, 2);
        QVERIFY(!sim.acksFor(7527).first().accepted);
        // That was the first wrong code. An order with a wrong code: accepted
        // as an order, the code refused (status 14, which the cloud
        // acknowledges; then 13), the notice on the dialog; the second wrong
        // code leaves the dialog's code: the order's start with the wrong
        // code is not counted as a third.
        sim.clearReceived();
        sim.sendOrder(0, 2, 0, 1, 1);
        QVERIFY(waitForAck(7551));
        QVERIFY(sim.acksFor(7551).first().accepted);
        QVERIFY(waitForStatus(14));
        QVERIFY(waitForStatus(13));
        QVERIFY(RemoteApp::textShown(du, "INVALID CODE ENTERED"));
        QCOMPARE(RemoteApp::shownCode(du), code);
        sim.clearReceived();
        sim.sendOrder(0, 2, 0, 1, 2);
        QVERIFY(waitForAck(7551));
        QVERIFY(waitForStatus(14));
        // The third wrong code: the dialog shows a new code.
        int newCode = -1;
        QTRY_VERIFY_WITH_TIMEOUT((newCode = RemoteApp::shownCode(du)) >= 1000 && newCode != code, 10000);
        code = newCode;

        // The whole order with that code: Medium House Blend, bold and leave
        // room, order number 7, for Zoe. Status 7, the count 5 to 1, the
        // start to the board in size 2, status 8, the cup (status 12,
        // machine event 46, system event 41000 + 7), then the order ends.
        sim.clearReceived();
        from = du.messages().size();
        const int startsBefore = board.dispenseStarts().size();
        sim.sendOrder(0, 2, GatewaySimulator::OPTION_BOLD | GatewaySimulator::OPTION_LEAVE_ROOM, code, 7, "Zoe");
        QVERIFY(waitForAck(7551));
        QVERIFY(sim.acksFor(7551).first().accepted);
        QVERIFY(waitForStatus(7));
        QVERIFY2(du.waitFor("Starting Beverage with SizeSelected: 2", 15000, from), du.screenLines().constData());
        QVERIFY2(inOrder({"uiMainOptions - order countdown 5", "uiMainOptions - order countdown 4", "uiMainOptions - order countdown 3",
                          "uiMainOptions - order countdown 2", "uiMainOptions - order countdown 1",
                          "Starting Beverage with SizeSelected: 2"},
                         from),
                 du.screenLines().constData());
        QVERIFY(du.messages().indexOf("uiMainOptions - remote bold changed", from) > 0);
        QVERIFY(du.messages().indexOf("uiMainOptions - remote leave room changed", from) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(board.dispenseStarts().size() == startsBefore + 1, 10000);
        QVERIFY(waitForStatus(8, 10000));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, MACHINE_EVENT, hex("002E"), 20000));
        QVERIFY(waitForStatus(12));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, SYSTEM_API_EVENT, hex("A02F"), 10000));
        const QVector<int> statuses = sim.remoteStatuses();
        QVERIFY(statuses.indexOf(7) < statuses.indexOf(8));
        QVERIFY(statuses.indexOf(8) < statuses.indexOf(12));
        // The order is over: back to 253 (its level change, event 48).
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 15000));
        QVERIFY(sim.machineEvents().contains(48));

        // Level 0 in an order: the order ends 2 s later; level 2 at once.
        for (int level : {0, 2}) {
            sim.clearReceived();
            sim.sendControlLevel(4);
            QVERIFY(waitForStatus(2));
            sim.clearReceived();
            from = du.messages().size();
            QElapsedTimer since;
            since.start();
            sim.sendControlLevel(level);
            QVERIFY(waitForAck(7500));
            QVERIFY(sim.acksFor(7500).first().accepted);
            QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, MACHINE_EVENT, hex("0030")));
            QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 8000));
            QVERIFY(du.waitFor("RemoteCntl_c::slot_RemoteModeExit", 8000, from));
            const qint64 exitAfter = since.elapsed();
            const bool timedOut = du.messages().indexOf("RemoteCntl_c::mptr_TmrExitRemoteModeDelay timeout", from) > 0;
            QVERIFY2(level == 0 ? timedOut && exitAfter >= 1900 : !timedOut, QByteArray::number(exitAfter).constData());
        }
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemoteOrderApp)
#include "tst_remoteorderapp.moc"
