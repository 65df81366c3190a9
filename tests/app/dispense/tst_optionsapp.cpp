// A customer's order in the real display program: started on a fresh root
// beside the board simulator reporting a ready machine, the first beverage
// of the main screen's grid, a size and START are touched through the
// debug console ("view tap"), and the board receives the recipe elements
// and the start 7503.
#include "AppBesideBoard.h"

#include <QElapsedTimer>
#include <QtTest>

class TestOptionsApp : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndStartReachTheBoard()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        BoardSimulator sim;
        QVERIFY(startBesideBoard(du, sim));

        // A machine ready to brew; the first beverage of the shipped library
        // (House Blend, sizes Small to Extra Large) offered.
        QVERIFY(readyToBrew(du, sim));
        // The customer's touch on the first tile of the grid; the grid takes
        // touches once the main screen has seen the ready machine.
        QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN"), du.screenLines().constData());
        QElapsedTimer tapping;
        tapping.start();
        while (!du.messages().contains("uiMain: beverage 0 chosen") && tapping.elapsed() < 20000) {
            QVERIFY(du.console("view tap recipeItem_0"));
            du.waitFor("uiMain: beverage 0 chosen", 1000);
        }
        QVERIFY2(du.messages().contains("uiMain: beverage 0 chosen"), du.screenLines().constData());
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_OPTIONS_SCREEN"));
        QVERIFY2(du.startSize(2), du.screenLines().constData());
        // Large House Blend without Bold and Leave Room (18.0 oz finished, 2.8 oz
        // pre-infusion, 26.7 g): brew volume (18.0 - 2.8 + 26.7 x 0.0338) x
        // 295.7353 + 0.05 = 4762, pre-infusion 828, weight 267; then 7503.
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() >= 1, 10000);
        const BoardSimulator::DispenseStart start = sim.dispenseStarts().first();
        QCOMPARE(start.value(362), 4762);
        QCOMPARE(start.value(289), 828);
        QCOMPARE(start.value(287), 267);
        const QByteArray number = QByteArray(1, '\0') + char(start.sequence >> 8) + char(start.sequence & 0xFF);
        QTRY_VERIFY(sim.received().contains(BoardFrame{5, 7503, number}));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestOptionsApp)
#include "tst_optionsapp.moc"
