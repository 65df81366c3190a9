// The card reader in the real display program: started on a fresh root
// beside the board simulator with a reader fitted and the card reader
// switched on in the shipped settings, it configures the reader once the
// machine model reports the board, mirrors the reader's mode and asks for
// the reader's values; a customer pays by card and brews by touch through
// the debug console ("view tap"), twice in a row, and after a declined sale
// the next order is asked for payment again.
#include "AppBesideBoard.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
const QByteArray readerOn = "[General]\nVersion=1\nEnabled=true\nManufacturerCode=ABCD\nModelNumber=M-7\nMinPrice=0\nMaxPrice=5\n";
const char *const vendingDefaults = "opt/Quelm/application/settings/quelm/q47/MachineSettings_Vending_default.ini";
} // namespace

class TestVendingApp : public QObject
{
    Q_OBJECT

    static int logSize(const AppProcess &du) { return du.messages().size(); }

    // From the main screen: the grid's first tile (House Blend, on the first
    // page: after a drink the grid shows the page of the first beverage
    // ready at that moment), the Medium size, then the payment cover, still
    // shown a moment later; then a card is presented.
    static bool orderToPayment(AppProcess &du, BoardSimulator &sim)
    {
        const int from = logSize(du);
        QElapsedTimer t;
        t.start();
        do {
            du.console("view tap bPreviousPage");
            QTest::qWait(400); // the page slides in
            du.console("view tap recipeItem_0");
        } while (!du.waitFor("setNextScreen UI_MAIN_OPTIONS_SCREEN", 1000, from) && t.elapsed() < 20000);
        if (!du.waitFor("uiMainOptions - opened: HouseBlend", 5000, from) || !du.tapShown("sizeColumn_1", from)
            || !du.tapShown("paymentCover", from))
            return false;
        QTest::qWait(1500);
        if (du.messages().indexOf("setNextScreen UI_MAIN_SCREEN", from) >= 0 || !du.tapShown("paymentCover", logSize(du), 1000))
            return false;
        return sim.runScript(QStringLiteral("card-present\n"));
    }

private slots:
    void readerRunsInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put(vendingDefaults, readerOn));

        BoardSimulator sim;
        sim.setCardReader(true);
        sim.setCardReaderMode(BoardSimulator::CARD_MODE_DISABLED);
        QVERIFY(startBesideBoard(du, sim));

        // Configured once the machine model has the board, mode mirrored,
        // reader values asked for and received.
        QVERIFY(du.waitFor("Vending_c::configureSend"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.cardReaderGroupsTaken() >= 1, 10000);
        QVERIFY(sim.cardReaderGroup().contains(BoardFrame{0, 441, QByteArray("ABC\0", 4)}));
        QVERIFY(sim.cardReaderGroup().contains(BoardFrame{0, 444, QByteArray("1100\0", 5)}));
        QVERIFY(du.waitFor("VEND_MODE_DISABLED"));
        QVERIFY(du.waitFor("m_serialNumberFromReader:  CR20240001"));
        QCOMPARE(du.stop(), 0);
    }

    // Two Medium House Blends paid by card and brewed by touch; then a
    // declined card sends the customer back to the main screen, and the
    // next order is asked for payment again (the reader ended the session).
    void paidByCardAndBrewed()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.put(vendingDefaults, readerOn));
        // The grounds bin is not watched here: two drinks must not fill it.
        QVERIFY(du.put("opt/Quelm/application/settings/quelm/q47/MachineSettings_GroundsBinMonitoring_default.ini",
                       "[General]\nVersion=1\nGroundsBinMonitoringEnabled=false\n"));
        BoardSimulator sim;
        sim.setCardReader(true);
        sim.setCardOutcome(BoardSimulator::CARD_APPROVED, 300);
        sim.setBrewStepMs(100);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));

        for (int sale = 1; sale <= 2; ++sale) {
            QVERIFY2(orderToPayment(du, sim), du.screenLines().constData());
            const int from = logSize(du);
            QVERIFY2(du.tapShown("checkoutButton", from), du.screenLines().constData());
            QTRY_COMPARE(sim.cardCharges().size(), sale);
            QCOMPARE(sim.cardCharges().last(), 200);
            QVERIFY2(du.tapShown("startButton", from), du.screenLines().constData());
            QVERIFY2(du.waitFor("vendingCheck - Pending Start OK!", 5000, from), du.screenLines().constData());
            QTRY_COMPARE_WITH_TIMEOUT(sim.dispenseStarts().size(), sale, 10000);
            QVERIFY2(du.waitFor(">UI_MAIN_OPTIONS_SCREEN>UI_MAIN_BREWING_SCREEN", 10000, from), du.screenLines().constData());
            QVERIFY2(du.waitFor("animateFadeout. stopped", 15000, from), du.screenLines().constData());
            QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN", 15000, from), du.screenLines().constData());
        }
        const QString db = du.root() + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(db, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog WHERE SizeIndex = 1;"),
                                  QString("2"), 10000);

        // Declined: back to the main screen; the next order pays again.
        sim.setCardOutcome(BoardSimulator::CARD_DECLINED, 300);
        QVERIFY2(orderToPayment(du, sim), du.screenLines().constData());
        const int from = logSize(du);
        QVERIFY2(du.tapShown("checkoutButton", from), du.screenLines().constData());
        QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN", 5000, from), du.screenLines().constData());
        QVERIFY2(orderToPayment(du, sim), du.screenLines().constData());
        QCOMPARE(sim.dispenseStarts().size(), 2);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestVendingApp)
#include "tst_vendingapp.moc"
