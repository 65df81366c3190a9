// The link data layer in the real program, beside the gateway and board
// simulators: the dispatch (an unknown id counted, an unknown control
// refused once), the cloud's group markers reaching the owners of settings
// through main's connections (their holds read on the console), and the
// board's pressure group relayed (the drink reports: tst_drinkreportsapp).

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QtTest>

class TestGatewayDataApp : public QObject
{
    Q_OBJECT

    static QByteArray holds(const AppProcess &du)
    {
        const int from = du.messages().size();
        if (!du.consoleBytes("link holds") || !du.waitFor("link holds:", 5000, from))
            return QByteArray();
        const QByteArray rest = du.messages().mid(du.messages().indexOf("link holds:", from));
        return rest.left(rest.indexOf('\n'));
    }
    static QByteArray errors(const AppProcess &du)
    {
        const int from = du.messages().size();
        if (!du.consoleBytes("link errors") || !du.waitFor("link errors:", 5000, from)) {
            qDebug().noquote() << du.messages().mid(from).right(3000);
            return QByteArray();
        }
        const QByteArray rest = du.messages().mid(du.messages().indexOf("link errors:", from));
        return rest.left(rest.indexOf('\n'));
    }

private slots:
    void theDataLayerOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        GatewaySimulator gateway;
        QVERIFY2(gateway.start(du.root()), qPrintable(gateway.errorString()));
        gateway.setAliveInterval(2000);
        BoardSimulator board;
        board.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, board));
        // The port at once, not 20 s after the start.
        QVERIFY(du.openGatewayPortNow());
        QVERIFY(du.waitFor("Quelm Link Open", 40000));
        // Connected: the data layer asks for the gateway's assets and sends its own group.
        QTRY_VERIFY_WITH_TIMEOUT(gateway.sentGroups().size() == 1, 20000);
        QCOMPARE(gateway.sentGroups().at(0).id, 99);
        QVERIFY(gateway.sentGroups().at(0).frames.contains(GatewayFrame{3, 8106, QByteArray("\x0B\x00", 2)}));
        QVERIFY(!gateway.receivedWithId(8100).isEmpty());
        QCOMPARE(gateway.groupErrors(), 0);

        // Dispatch: a request for a data-only element is counted, nothing comes back;
        // an unknown control is refused once.
        gateway.clearReceived();
        gateway.send(GatewaySimulator::TYPE_REQUEST, 8189);
        gateway.send(GatewaySimulator::TYPE_CONTROL, 7999, QByteArray("\x01", 1));
        QTRY_COMPARE(gateway.receivedWithId(7501).size(), 1);
        QCOMPARE(gateway.receivedWithId(7501).at(0), (GatewayFrame{5, 7501, QByteArray("\x00\x1F\x3F\x03", 4)}));
        QCOMPARE(errors(du), QByteArray("link errors: InvalidElementId 2 MsgTimeoutCnt 0 InvalidMsgCnt 0 InvalidChkSumCnt 0"));
        QTest::qWait(300);
        QVERIFY(gateway.receivedWithId(8189).isEmpty());

        // The cloud's settings group holds the owners' saves; a recipe group
        // started over it aborts it (echo) and holds the recipe library's.
        QCOMPARE(holds(du), QByteArray("link holds: machine 0 vending 0 hoppers 0 clock 0 reminders 0 recipes 0 statistics 0"));
        gateway.sendGroupMarker(GatewaySimulator::GROUP_START, 100);
        QTRY_COMPARE(holds(du), QByteArray("link holds: machine 1 vending 1 hoppers 1 clock 1 reminders 1 recipes 0 statistics 1"));
        gateway.sendGroupMarker(GatewaySimulator::GROUP_START, 101);
        QTRY_COMPARE(gateway.abortEchoes(), QVector<int>{100});
        QTRY_COMPARE(holds(du), QByteArray("link holds: machine 0 vending 0 hoppers 0 clock 0 reminders 0 recipes 1 statistics 0"));
        gateway.sendGroupMarker(GatewaySimulator::GROUP_END, 101);
        QTRY_COMPARE(holds(du), QByteArray("link holds: machine 0 vending 0 hoppers 0 clock 0 reminders 0 recipes 0 statistics 0"));

        // The board's pressure group: the points relayed (612).
        board.sendGroupMarker(1, 9);
        board.send(BoardSimulator::brewPressure(1, 260));
        board.sendGroupMarker(2, 9);
        QTRY_VERIFY_WITH_TIMEOUT(gateway.received().contains(GatewayFrame{0, 612, QByteArray("\x01\x01\x04", 3)}), 10000);
        QCOMPARE(du.stop(), 0);
        QCOMPARE(gateway.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestGatewayDataApp)
#include "tst_gatewaydataapp.moc"
