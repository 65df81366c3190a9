// What the printer lets through on the real program: a board without the
// printer port (digital line 15 high) switches printing off and saves it,
// printing off is status Disabled with not a byte on the port; printing on
// and out of paper keeps the grid's drinks unavailable (and its notice on
// the active-notices screen) until the printer is back on line, and a printer that prints prices shows them on the options
// screen.
#include "AppBesideBoard.h"
#include "PrinterApp.h"
#include "PythonIni.h"

#include <QRegularExpression>
#include <QtTest>

class TestPrinterGatesApp : public QObject
{
    Q_OBJECT

private slots:
    void printingOffSendsNothing_data()
    {
        QTest::addColumn<bool>("fileSaysOn");
        QTest::addColumn<char>("line15");
        QTest::addColumn<QByteArray>("capability");
        QTest::newRow("board without printer port") << true << '1' << QByteArray("Barcode Printer NOT supported");
        QTest::newRow("printing switched off") << false << '0' << QByteArray("Barcode Printer IS supported");
    }
    void printingOffSendsNothing()
    {
        QFETCH(bool, fileSaysOn);
        QFETCH(char, line15);
        QFETCH(QByteArray, capability);
        AppProcess du;
        QVERIFY(PrinterApp::prepare(du, fileSaysOn, line15));
        PrinterSimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.waitFor(capability, 10000));
        // The switch's file is written after the capability line (later
        // still in an instrumented build): waited for.
        QTRY_COMPARE_WITH_TIMEOUT(
            PythonIni::read(du.root() + "/opt/Quelm/nvm/settings/MachineSettings_BarcodePrinter.ini").value("General/Enabled"),
            QString("false"), 15000);
        // Longer than a poll period, and a poll asked for at the console.
        QVERIFY(du.console("printer poll"));
        QVERIFY(du.waitFor("printer poll: printing is off", 5000));
        QTest::qWait(5500);
        QVERIFY(PrinterApp::statusLine(du).startsWith("printer status: Disabled (0) enabled: false online: false"));
        QCOMPARE(sim.receivedBytes(), QByteArray());
        QCOMPARE(du.stop(), 0);
    }

    void theGridFollowsThePrinter()
    {
        AppProcess du;
        QVERIFY(PrinterApp::prepare(du, true, '0', {"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        PrinterSimulator printer;
        QVERIFY2(printer.start(du.root()), qPrintable(printer.errorString()));
        BoardSimulator board;
        QVERIFY(startBesideBoard(du, board));
        QVERIFY(readyToBrew(du, board));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));
        // (The first poll after start-up: 30 s at most, for the sanitizer builds.)
        QVERIFY(du.waitFor("BarcodePrinter_c printer status Disabled -> Online", 30000));
        QTest::qWait(1000);
        const int unavailableOnLine = PrinterApp::visibleTexts(du).count("Unavailable");

        printer.setState(PrinterSimulator::OutOfPaper);
        QVERIFY(PrinterApp::pollUntil(du, "Out Of Paper"));
        QTRY_VERIFY_WITH_TIMEOUT(PrinterApp::visibleTexts(du).count("Unavailable") > unavailableOnLine, 5000);
        // "House Blend" is the first item: not offered, a touch opens nothing.
        const int mark = du.messages().size();
        QVERIFY(du.console("view tap recipeItem_0"));
        QVERIFY(du.waitFor("view tap: recipeItem_0", 5000, mark));
        QTest::qWait(1000);
        QVERIFY2(du.messages().indexOf("setNextScreen UI_MAIN_OPTIONS_SCREEN", mark) < 0, du.screenLines().constData());
        // The notice is on the active-notices screen.
        QVERIFY(du.console("view set UI_ACTIVE_NOTICES"));
        QTRY_VERIFY2_WITH_TIMEOUT(PrinterApp::visibleTexts(du).contains("W-248 Receipt Printer Out Of Paper"),
                                  PrinterApp::visibleTexts(du).constData(), 5000);
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN", 5000, mark));

        printer.setState(PrinterSimulator::Online);
        QVERIFY(PrinterApp::pollUntil(du, "Online"));
        QTRY_COMPARE_WITH_TIMEOUT(PrinterApp::visibleTexts(du).count("Unavailable"), unavailableOnLine, 5000);
        // Offered again; the printer prints prices, so the options screen shows them.
        const int again = du.messages().size();
        QVERIFY(du.tapShown("recipeItem_0", again));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_OPTIONS_SCREEN", 5000, again));
        QTRY_VERIFY_WITH_TIMEOUT(PrinterApp::visibleTexts(du).contains("$1.00"), 5000);
        QCOMPARE(du.stop(), 0);
    }

    // A drink started at the console and accepted by the board: one receipt.
    void aReceiptForEachAcceptedDrink()
    {
        AppProcess du;
        QVERIFY(PrinterApp::prepare(du, true, '0', {"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        PrinterSimulator printer;
        QVERIFY2(printer.start(du.root()), qPrintable(printer.errorString()));
        BoardSimulator board;
        board.setBrewStepMs(20);
        const int mark = du.messages().size();
        QVERIFY(startBesideBoard(du, board));
        QVERIFY(readyToBrew(du, board));
        QVERIFY(du.waitFor("BarcodePrinter_c printer status Disabled -> Online", 30000, mark));
        QVERIFY(printer.pages().isEmpty());
        QVERIFY(du.console("dispense start HouseBlend 1"));
        QTRY_VERIFY_WITH_TIMEOUT(board.dispenseStarts().size() == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(printer.pages().size(), 1, 10000);
        QStringList page = printer.pages().first();
        QVERIFY2(page.size() == 13, qPrintable(page.join(" / ")));
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d( [AP]M)?$").match(page.at(3)).hasMatch(), qPrintable(page.at(3)));
        page[3] = "DATE";
        QCOMPARE(page, (QStringList{"House Blend", "Medium", "$2.00", "DATE", "", "", "Please scan this barcode at",
                                    "checkout to pay for your beverage.", "", "", "", "|||| *0* ||||", "--- partial cut ---"}));
        // Nothing more for the same drink.
        QTest::qWait(2000);
        QCOMPARE(printer.pages().size(), 1);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestPrinterGatesApp)
#include "tst_printergatesapp.moc"
