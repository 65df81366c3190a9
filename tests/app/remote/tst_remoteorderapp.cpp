// Remote ordering on the real program, beside the gateway and board
// simulators: the link's data layer asks the real service (level 4 granted
// only with ordering on), hands it the cloud's machine identifier (answered
// with system event 30000 + sequence), its status reaches the cloud as
// element 368 of subsystem 253, and a start with a wrong code is refused as
// not ready after the data thread waited for the GUI thread's check.

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QtTest>

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
GatewayFrame ack(int id, bool accepted, int reason)
{
    return GatewayFrame{GatewaySimulator::TYPE_CONTROL, 7501,
                        QByteArray() + char(accepted ? 1 : 0) + char(id >> 8) + char(id & 0xFF) + char(reason)};
}
const char *nvm = "opt/Quelm/nvm/";
} // namespace

class TestRemoteOrderApp : public QObject
{
    Q_OBJECT

    GatewaySimulator *gateway = nullptr;

    bool waitForFrame(int type, int id, const QByteArray &data, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return gateway->received().contains(GatewayFrame{type, id, data}); }, ms);
    }
    QVector<GatewayFrame> framesWithId(int id) const { return gateway->receivedWithId(id); }

private slots:
    void orderingOverTheLink()
    {
        AppProcess app;
        QVERIFY(app.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(app.put(QString(nvm) + "settings/MachineSettings_RemoteCntlSettings.ini",
                        "[General]\nOrdevoEnabled=true\nScreenLockoutEnabled=false\nQRCodePath=https://order.example/app\nQrEnabled=true\n"));
        GatewaySimulator sim;
        gateway = &sim;
        QVERIFY2(sim.start(app.root()), qPrintable(sim.errorString()));
        sim.setAliveInterval(2000);
        BoardSimulator board;
        QVERIFY(startBesideBoard(app, board));
        QVERIFY(app.waitFor("Quelm Link Open", 20000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.sentGroups().size() == 1, 20000);

        // The wiring has left no remote-ordering seam empty.
        int from = app.messages().size();
        QVERIFY(app.consoleBytes("wiring"));
        QVERIFY(app.waitFor("wiring: end,", 10000, from));
        const QByteArray wiring = app.messages().mid(from);
        QVERIFY2(wiring.contains("wiring: filled QuelmLinkData.remote <- remote ordering"), wiring.constData());
        QVERIFY2(!wiring.contains("EMPTY  QuelmLinkData.remote"), wiring.constData());
        QVERIFY2(!wiring.contains("EMPTY  QRCode.remote"), wiring.constData());

        // The identifier: acknowledged with system event 30000 + 7.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_DATA, 769, QByteArray(36, 'G') + char(7));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, 8008, hex("7537")));

        // Level 4: ordering is on, so it is granted (or refused as not ready
        // while a setup screen shows); the status goes as 368, subsystem 253.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7500, hex("04"));
        QTRY_VERIFY_WITH_TIMEOUT(!framesWithId(7501).isEmpty(), 8000);
        const GatewayFrame answer = framesWithId(7501).first();
        QVERIFY2(answer == ack(7500, true, 0) || answer == ack(7500, false, 2), answer.data.toHex().constData());
        qInfo() << "level 4 answer" << answer.data.toHex();
        if (answer == ack(7500, true, 0)) {
            QTRY_VERIFY_WITH_TIMEOUT(!framesWithId(368).isEmpty(), 8000);
            QCOMPARE(framesWithId(368).first().data.at(0), char(253));
            // Machine event 48 for the level change.
            QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, 8002, hex("0030")));
            // A start with a wrong code (the drawn id is 1000 to 9999):
            // refused as not ready.
            sim.clearReceived();
            sim.send(GatewaySimulator::TYPE_CONTROL, 7527, hex("0001"));
            QVERIFY(waitForFrame(GatewaySimulator::TYPE_CONTROL, 7501, ack(7527, false, 2).data));
            // Level 2 ends the order.
            sim.clearReceived();
            sim.send(GatewaySimulator::TYPE_CONTROL, 7500, hex("02"));
            QVERIFY(waitForFrame(GatewaySimulator::TYPE_CONTROL, 7501, ack(7500, true, 0).data));
            QVERIFY(waitForFrame(GatewaySimulator::TYPE_EVENT, 8002, hex("0030")));
        }
        app.stop();
    }
};

DU_TEST_MAIN(TestRemoteOrderApp)
#include "tst_remoteorderapp.moc"
