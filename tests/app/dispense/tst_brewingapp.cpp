// A customer's coffee in the real display program beside the board
// simulator, from the main screen to the cup, by touch through the debug
// console ("view tap"): the first tile of the grid (House Blend), the
// Medium size, START; the board accepts and brews its own cycle at a fast
// pace; the brewing screen follows it to "Beverage Complete...", the enjoy
// screen (on by default) closes 6.5 s later on the main screen; the drink
// is in the statistics database once (read with the sqlite3 tool).
#include "AppBesideBoard.h"

#include <QtTest>

class TestBrewingApp : public QObject
{
    Q_OBJECT

private slots:
    void coffeeFromTheGridToTheCup()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        BoardSimulator sim;
        sim.setBrewStepMs(100); // the cycle's 30 steps in 3 s
        QVERIFY(startBesideBoard(du, sim));

        // A machine ready to brew.
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));
        // The brewing screen compiled and its media back-end started after
        // the first frame, before the first START, which shows it as before.
        QVERIFY(du.waitFor("QML preload: uiMainBrewing.qml compiled, its set-ups made"));
        QVERIFY(du.messages().indexOf("First frame shown") < du.messages().indexOf("QML preload: uiMainBrewing.qml"));

        // The grid's first tile, the Medium size, START.
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap recipeItem_0") && du.waitFor("setNextScreen UI_MAIN_OPTIONS_SCREEN", 1000),
                                  du.screenLines().constData(), 20000);
        QVERIFY2(du.waitFor("uiMainOptions - opened: HouseBlend"), du.screenLines().constData());
        QVERIFY2(du.startSize(1), du.screenLines().constData());

        // Accepted: the brewing screen follows the board's cycle to its end.
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 10000);
        QVERIFY2(du.waitFor(">UI_MAIN_OPTIONS_SCREEN>UI_MAIN_BREWING_SCREEN"), du.screenLines().constData());
        const int brewing = du.messages().indexOf(">UI_MAIN_OPTIONS_SCREEN>UI_MAIN_BREWING_SCREEN");
        QVERIFY2(du.waitFor("onBrewStateChanged: currentDispenseType: 1 6", 10000, brewing), du.screenLines().constData());
        QVERIFY2(du.waitFor("onBrewStateChanged: >= BREW_STATE_PULLUP_INIT", 10000, brewing), du.screenLines().constData());
        QVERIFY2(du.waitFor("animateFadeout. stopped", 10000, brewing), du.screenLines().constData());
        QCOMPARE(sim.brewStatus(), 0);
        QVERIFY2(du.waitFor(">UI_MAIN_BREWING_SCREEN>UI_MAIN_ENJOY_SCREEN", 5000, brewing), du.screenLines().constData());
        const int enjoy = du.messages().indexOf(">UI_MAIN_BREWING_SCREEN>UI_MAIN_ENJOY_SCREEN", brewing);
        QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN", 12000, enjoy), du.screenLines().constData());

        // One Medium House Blend, no abort, no second start.
        const QString db = du.root() + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(db, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;"), QString("1"), 10000);
        QCOMPARE(AppProcess::sqlite(db, "SELECT RecipeID, SizeIndex, Count FROM DrinkLog;"), QString("HouseBlend|1|1"));
        QCOMPARE(sim.dispenseStarts().size(), 1);
        for (const BoardFrame &f : sim.received())
            QVERIFY(!(f.type == 5 && f.id == 7507));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestBrewingApp)
#include "tst_brewingapp.moc"
