// A beverage in the real display program: started on a fresh root beside
// the board simulator, a start from the debug console goes through the
// recipe library to the sequencer, the board receives the recipe elements
// and the start 7503, accepts it, and the drink is recorded once in the
// statistics database and the event log (both read with the sqlite3 tool).
#include "AppBesideBoard.h"

#include <QElapsedTimer>
#include <QtTest>

class TestDispenseApp : public QObject
{
    Q_OBJECT

private slots:
    void consoleStartReachesTheBoard()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));

        // The shipped house blend, smallest size.
        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 20000);
        const BoardSimulator::DispenseStart start = sim.dispenseStarts().first();
        QCOMPARE(start.sequence, 1);
        QCOMPARE(start.ids(), QVector<int>({362, 289, 288, 253, 253, 253, 287, 256, 618, 812}));
        QVERIFY(start.value(362) > 0);
        QVERIFY(start.value(287) > 0);

        // Accepted: one drink in the statistics and one "Dispense" row.
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        QElapsedTimer t;
        t.start();
        while (AppProcess::sqlite(data + "DrinkMetricsDatabase.sqlite", "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;") != "1"
               && t.elapsed() < 20000)
            QTest::qWait(200);
        QCOMPARE(AppProcess::sqlite(data + "DrinkMetricsDatabase.sqlite", "SELECT RecipeID, SizeIndex, Count FROM DrinkLog;"),
                 QString("HouseBlend|0|1"));
        while (AppProcess::sqlite(data + "app_db.sqlite", "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '% Dispense';") != "1"
               && t.elapsed() < 30000)
            QTest::qWait(200);
        QCOMPARE(AppProcess::sqlite(data + "app_db.sqlite", "SELECT Data1, Data2, Data4 FROM tblEvents WHERE Event LIKE '% Dispense';")
                     .section('|', 1),
                 QString("0|HouseBlend"));
        // The board brewed the cycle and is idle again; no second start followed.
        QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
        QTest::qWait(1500);
        QCOMPARE(sim.dispenseStarts().size(), 1);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestDispenseApp)
#include "tst_dispenseapp.moc"
