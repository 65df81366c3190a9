// A customer's beverage cancelled in the real display program beside the
// board simulator, by touch through the debug console ("view tap"): the
// recipe's tile, its smallest size, START, and the brewing screen's Cancel
// while the board brews the coffee or pumps the hot water. The cancel is
// the beverage's record: the "Dispense Cancel" row of the event log, and no
// drink in the statistics (both read with the sqlite3 tool).
#include "AppBesideBoard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestCancelApp : public QObject
{
    Q_OBJECT

private slots:
    // A customer's beverage cancelled on the brewing screen by touch (the
    // header's Cancel) while the board brews or pumps: the board gets the
    // abort, the event log the "Dispense Cancel" row, and the statistics
    // count no drink and no volume for it. The board's water total grows by
    // what was pumped, and the display's water counter with it.
    void cancelledBeverageIsNoDrink_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("taps"); // to the recipe's options screen
        QTest::addColumn<int>("stepMs");       // the board's pace
        QTest::addColumn<QByteArray>("running"); // the brewing screen's line once the board is busy
        QTest::newRow("coffee") << "HouseBlend" << QStringList{"recipeItem_0"} << 300 << QByteArray("onBrewStateChanged: currentDispenseType: 1 ");
        QTest::newRow("hot water") << "HotWater" << QStringList{"bMorePage", "recipeItem_3"} << 1000
                                   << QByteArray("onWaterPumpIdleChanged: Water pump has gone ACTIVE!");
    }
    void cancelledBeverageIsNoDrink()
    {
        QFETCH(QString, recipe);
        QFETCH(QStringList, taps);
        QFETCH(int, stepMs);
        QFETCH(QByteArray, running);
        // Each case on a fresh root.
        QVERIFY(QDir(TestRoot::root() + "/app-root").removeRecursively());
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        BoardSimulator sim;
        sim.setBrewStepMs(stepMs);
        sim.setAnswerTotals(true);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));

        // The recipe's tile, its smallest size, START.
        const QByteArray opened = "uiMainOptions - opened: " + recipe.toLatin1();
        // Until the main screen takes the taps (its start-up pop-up may cover it first).
        const auto reach = [&] {
            for (const QString &tap : taps) {
                du.console("view tap " + tap.toLatin1());
                QTest::qWait(600);
            }
            return du.waitFor(opened, 1500);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(reach(), du.screenLines().constData(), 30000);
        QVERIFY2(du.waitFor("uiMainOptions - START usable: true", 10000), du.screenLines().constData());
        QVERIFY(du.console("view tap sizeColumn_0") && du.waitFor("view tap: sizeColumn_0"));
        QVERIFY(du.console("view tap startButton"));
        QVERIFY2(du.waitFor(">UI_MAIN_OPTIONS_SCREEN>UI_MAIN_BREWING_SCREEN", 15000), du.screenLines().constData());
        const int brewing = du.messages().indexOf(">UI_MAIN_OPTIONS_SCREEN>UI_MAIN_BREWING_SCREEN");
        QVERIFY2(du.waitFor(running, 15000, brewing), du.screenLines().constData());

        // Cancelled a moment later, by the header's Cancel.
        QTest::qWait(1500);
        QVERIFY(du.console("view tap brewHeaderButton"));
        QVERIFY2(du.waitFor("CANCEL BUTTON PRESSED", 5000, brewing), du.screenLines().constData());
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        const QString events = data + "app_db.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(events, "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Dispense Cancel';"),
                                  QString("1"), 20000);
        QCOMPARE(AppProcess::sqlite(events, "SELECT Data1, Data2, Data4 FROM tblEvents WHERE Event LIKE '%Dispense Cancel';").section('|', 1),
                 QString("0|") + recipe);
        // The board is told: the coffee's abort 7507, the pump's stop 7538.
        const int told = recipe == "HotWater" ? 7538 : 7507;
        const auto received = [&sim](int id) {
            for (const BoardFrame &f : sim.received())
                if (f.type == 5 && f.id == id)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(received(told), 5000);

        // No drink and no volume in the statistics; the logged row stays.
        const QString drinks = data + "DrinkMetricsDatabase.sqlite";
        QCOMPARE(AppProcess::sqlite(drinks, "SELECT RecipeID, SizeIndex, Count, CountLife, Volume FROM DrinkLog;"),
                 recipe + "|0|0|0|0.0");
        if (recipe == "HotWater") {
            // Less than the cup's 237 ml went through the pump; the display counted it.
            QVERIFY2(sim.waterUsageTotal() > 0 && sim.waterUsageTotal() < 237, qPrintable(QString::number(sim.waterUsageTotal())));
            const auto counters = [&du] {
                QFile f(du.root() + "/opt/Quelm/nvm/MachineData/machineCycleData.ini");
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            };
            const QByteArray counted = "WaterUsageLifetime=" + QByteArray::number(sim.waterUsageTotal());
            QTRY_VERIFY2_WITH_TIMEOUT(counters().contains(counted), counters().constData(), 5000);
        }
        QCOMPARE(sim.dispenseStarts().size(), recipe == "HotWater" ? 0 : 1);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCancelApp)
#include "tst_cancelapp.moc"
