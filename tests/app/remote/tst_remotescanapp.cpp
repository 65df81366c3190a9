// Scanned orders on the real program: the codes are typed on its window as
// a keyboard-like scanner types them ("view keys"), gathered by the QR code
// service's key capture and ordered through remote ordering, beside the
// gateway and board simulators: a receipt barcode (House Blend's third size
// carries the id 735021) with bold and leave room to the cup, a size the
// recipe does not offer, a name and a size to the start. The texts that
// order nothing are tst_remotescantextsapp's.

#include "RemoteAppFixture.h"

class TestRemoteScanApp : public QObject
{
    Q_OBJECT

    AppProcess *app = nullptr;
    GatewaySimulator *gateway = nullptr;
    bool after(int from, const QByteArray &text) const { return app->messages().indexOf(text, from) >= 0; }
    // The order to its end: the start to the board, the cup, back to 253.
    bool orderRunsToItsEnd(int from, int size)
    {
        return app->waitFor("Starting Beverage with SizeSelected: " + QByteArray::number(size), 15000, from)
               && app->waitFor("RemoteCntl_c::slot_RemoteModeExit", 20000, from)
               && QTest::qWaitFor([&] { return gateway->lastRemoteStatus() == 253; }, 10000);
    }
private slots:
    void scansThroughTheKeyCapture()
    {
        AppProcess du;
        app = &du;
        GatewaySimulator sim;
        gateway = &sim;
        BoardSimulator boardSim;
        QVERIFY2(RemoteApp::startForScans(du, sim, boardSim), du.screenLines().constData());

        // The barcode of the third size with bold and leave room: size 2,
        // both options, started with the machine's own code.
        int starts = boardSim.dispenseStarts().size();
        int from = RemoteApp::scan(du, "[id:735021][B][L]");
        QVERIFY(from >= 0);
        QVERIFY(after(from, "QRCode_c::validateQRCode() Found the barcode Id"));
        QVERIFY2(orderRunsToItsEnd(from, 2), du.screenLines().constData());
        QVERIFY(after(from, "uiMainOptions - remote bold changed"));
        QVERIFY(after(from, "uiMainOptions - remote leave room changed"));
        QVERIFY(after(from, "control) valid start dispense code"));
        QCOMPARE(boardSim.dispenseStarts().size(), ++starts);

        // A size the recipe does not offer: the invalid-selection notice on
        // the order dialog, no start.
        from = RemoteApp::scan(du, "[HouseBlend][s4]");
        QVERIFY(from >= 0);
        QVERIFY(after(from, "QRCode_c::validateQRCode() Found the recipe Id"));
        QVERIFY(RemoteApp::textShown(du, "DRINK SELECTION UNAVAILABLE"));
        QVERIFY(!after(from, "control) valid start dispense code"));
        QVERIFY(du.consoleBytes("remote control disable"));
        QVERIFY(du.waitFor("RemoteCntl_c::slot_RemoteModeExit", 8000, from));
        QCOMPARE(boardSim.dispenseStarts().size(), starts);
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 8000));
        // The name and the fourth size: size 3, started.
        from = RemoteApp::scan(du, "[n:House Blend][s3]");
        QVERIFY(from >= 0);
        QVERIFY(after(from, "QRCode_c::validateQRCode() Found the barcode Name"));
        QVERIFY(after(from, "QRCode_c::validateQRCode() Found the recipe size"));
        QVERIFY2(du.waitFor("Starting Beverage with SizeSelected: 3", 15000, from), du.screenLines().constData());
        QTRY_COMPARE_WITH_TIMEOUT(boardSim.dispenseStarts().size(), starts + 1, 10000);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemoteScanApp)
#include "tst_remotescanapp.moc"
