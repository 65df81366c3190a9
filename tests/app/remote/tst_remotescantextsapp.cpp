// Scanned texts that order nothing on the real program, typed on its window
// as a scanner types them ("view keys") beside the gateway and board
// simulators: a scan during a phone order is ignored, and a size text in
// capitals, the barcode prefix in capitals, a plain text and the barcode id 0
// of the sizes without one neither enable an order nor start a drink.

#include "RemoteAppFixture.h"

class TestRemoteScanTextsApp : public QObject
{
    Q_OBJECT

    AppProcess *app = nullptr;
    bool after(int from, const QByteArray &text) const { return app->messages().indexOf(text, from) >= 0; }
private slots:
    void textsThatOrderNothing()
    {
        AppProcess du;
        app = &du;
        GatewaySimulator sim;
        BoardSimulator boardSim;
        QVERIFY2(RemoteApp::startForScans(du, sim, boardSim), du.screenLines().constData());
        const int starts = boardSim.dispenseStarts().size();
        int from = 0;

        // During a phone order a scan is ignored.
        sim.clearReceived();
        sim.sendControlLevel(4);
        QVERIFY(QTest::qWaitFor([&] { return sim.remoteStatuses().contains(2); }, 8000));
        from = RemoteApp::scan(du, "[n:House Blend][s3]");
        QVERIFY(from >= 0);
        QVERIFY(!after(from, "Found the barcode Name"));
        QVERIFY(!after(from, "slot_ProcessControlDrinkIndexCmd"));
        sim.sendControlLevel(2);
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 8000));

        // Texts that order nothing: a size text in capitals (the name is
        // found), the barcode prefix in capitals, a plain text, the barcode
        // id 0 of the sizes without one.
        for (const QByteArray &text : {QByteArray("[n:House Blend][S3]"), QByteArray("[ID:735021]"), QByteArray("HouseBlend"),
                                       QByteArray("[id:0]")}) {
            from = RemoteApp::scan(du, text);
            QVERIFY2(from >= 0, text.constData());
            QVERIFY2(!after(from, "Found the recipe size") && !after(from, "Found the barcode Id"), text.constData());
            QVERIFY2(!after(from, "slot_ProcessControlEnable"), text.constData());
            QVERIFY2(after(from, "Found the barcode Name") == text.startsWith("[n:"), text.constData());
        }
        QCOMPARE(boardSim.dispenseStarts().size(), starts);

        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemoteScanTextsApp)
#include "tst_remotescantextsapp.moc"
