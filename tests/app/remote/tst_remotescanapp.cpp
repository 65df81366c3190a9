// Scanned orders on the real program: the codes are typed on its window as
// a keyboard-like scanner types them ("view keys"), gathered by the QR code
// service's key capture and ordered through remote ordering, beside the
// gateway and board simulators. House Blend's third size carries the
// receipt barcode id 735021; its fifth size is not offered.

#include "RemoteAppFixture.h"

#include <QFile>

class TestRemoteScanApp : public QObject
{
    Q_OBJECT

    AppProcess *app = nullptr;
    BoardSimulator *board = nullptr;
    GatewaySimulator *gateway = nullptr;
    int marks = 0;

    // Types the text, waits for the capture to end (1 s after the last key)
    // and for the program to have handled it; the log offset before it.
    int scan(const QByteArray &text)
    {
        const int from = app->messages().size();
        if (!app->consoleBytes("view keys " + text) || !app->waitFor("QRCode_c::slot_CharCaptureTimeout - ", 8000, from))
            return -1;
        const QByteArray mark = "scan handled " + QByteArray::number(++marks);
        if (!app->consoleBytes("echo " + mark) || !app->waitFor(mark, 5000, from))
            return -1;
        return from;
    }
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
        QVERIFY(RemoteApp::prepare(du));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/shipped/recipes/recipes_default.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray recipes = shipped.readAll();
        QVERIFY(recipes.contains("[HouseBlend]\n"));
        recipes.replace("[HouseBlend]\n", "[HouseBlend]\nGeneral/Size_3/BarcodeId=735021\n");
        QVERIFY(du.put(RemoteApp::nvm("recipes/recipes.ini"), recipes));
        GatewaySimulator sim;
        gateway = &sim;
        BoardSimulator boardSim;
        board = &boardSim;
        boardSim.setBrewStepMs(50);
        QVERIFY2(RemoteApp::start(du, sim, boardSim), du.screenLines().constData());
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 15000));
        QVERIFY(du.consoleBytes("log filter mobile.code=true"));
        QVERIFY(du.waitFor("logging category mobile.code enabled", 5000));

        // The barcode of the third size with bold and leave room: size 2,
        // both options, started with the machine's own code.
        int starts = boardSim.dispenseStarts().size();
        int from = scan("[id:735021][B][L]");
        QVERIFY(from >= 0);
        QVERIFY(after(from, "QRCode_c::validateQRCode() Found the barcode Id"));
        QVERIFY2(orderRunsToItsEnd(from, 2), du.screenLines().constData());
        QVERIFY(after(from, "uiMainOptions - remote bold changed"));
        QVERIFY(after(from, "uiMainOptions - remote leave room changed"));
        QVERIFY(after(from, "control) valid start dispense code"));
        QCOMPARE(boardSim.dispenseStarts().size(), ++starts);

        // During a phone order a scan is ignored.
        sim.clearReceived();
        sim.sendControlLevel(4);
        QVERIFY(QTest::qWaitFor([&] { return sim.remoteStatuses().contains(2); }, 8000));
        from = scan("[n:House Blend][s3]");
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
            from = scan(text);
            QVERIFY2(from >= 0, text.constData());
            QVERIFY2(!after(from, "Found the recipe size") && !after(from, "Found the barcode Id"), text.constData());
            QVERIFY2(!after(from, "slot_ProcessControlEnable"), text.constData());
            QVERIFY2(after(from, "Found the barcode Name") == text.startsWith("[n:"), text.constData());
        }
        QCOMPARE(boardSim.dispenseStarts().size(), starts);

        // A size the recipe does not offer: the invalid-selection notice on
        // the order dialog, no start.
        from = scan("[HouseBlend][s4]");
        QVERIFY(from >= 0);
        QVERIFY(after(from, "QRCode_c::validateQRCode() Found the recipe Id"));
        QVERIFY(RemoteApp::textShown(du, "DRINK SELECTION UNAVAILABLE"));
        QVERIFY(!after(from, "control) valid start dispense code"));
        QVERIFY(du.consoleBytes("remote control disable"));
        QVERIFY(du.waitFor("RemoteCntl_c::slot_RemoteModeExit", 8000, from));
        QCOMPARE(boardSim.dispenseStarts().size(), starts);
        QVERIFY(QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 8000));
        // The name and the fourth size: size 3, started.
        from = scan("[n:House Blend][s3]");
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
