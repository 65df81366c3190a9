// A beverage in the real display program: started on a fresh root beside
// the board simulator, a start from the debug console goes through the
// recipe library to the sequencer, the board receives the recipe elements
// and the start 7503, accepts it, and the drink is recorded once in the
// statistics database and the event log (both read with the sqlite3 tool)
// and counted for the rinse and the clean in the care records' file.
#include "AppBesideBoard.h"
#include "ErrorLogLines.h"
#include "IniText.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSettings>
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
        QVERIFY(startReady(du, sim));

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
        // The care records count it (written by their own thread), read
        // from the file as it stands.
        const QString care = data + "careData.ini";
        QTRY_COMPARE_WITH_TIMEOUT(IniText::value(care, "Rinse/BeverageCountSinceLast"), QString("1"), 20000);
        QCOMPARE(IniText::value(care, "Clean/BeverageCountSinceLast"), QString("1"));
        // So do the machine's files a drink changes (written by the
        // settings writer's thread): the grounds in the bin, the grams of a
        // grinder, the cycle count and the service log's filter count.
        const QString machine = du.root() + "/opt/Quelm/nvm/MachineData/";
        QTRY_COMPARE_WITH_TIMEOUT(IniText::value(machine + "machineCycleData.ini", "CycleCountLifetime"), QString("1"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(IniText::value(machine + "Service.ini", "accumulator/FilterDrinks"), QString("1"), 20000);
        const double grounds = IniText::value(data + "groundsBinFullData.ini", "GroundsBinFullLifetime").toDouble();
        QVERIFY2(grounds > 0, qPrintable(IniText::value(data + "groundsBinFullData.ini", "GroundsBinFullLifetime")));
        QCOMPARE(IniText::value(data + "groundsBinFullData.ini", "GroundsBinFullCurrent").toDouble(), grounds);
        double grinders = 0;
        for (const char *key : {"LeftGrinderWeightLifetime", "CenterGrinderWeightLifetime", "RightGrinderWeightLifetime"})
            grinders += IniText::value(machine + "machineCycleData.ini", key).toDouble();
        QCOMPARE(grinders, grounds);
        // The board brewed the cycle and is idle again; no second start followed.
        QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
        QTest::qWait(1500);
        QCOMPARE(sim.dispenseStarts().size(), 1);
        QCOMPARE(du.stop(), 0);
    }

    // A statistics database damaged while the program was stopped: at the
    // start it is kept as ".corrupt" byte for byte with one error-log line,
    // and the next drink is counted in a fresh database. The same for an
    // old format's table cut in half and for the program's own store whose
    // first rows still read (half of its last page overwritten: only the
    // whole file's check finds it).
    void truncatedStatisticsDatabase_data()
    {
        QTest::addColumn<bool>("ownStore");
        QTest::addRow("old format, cut in half") << false;
        QTest::addRow("own store, last page overwritten") << true;
    }
    void truncatedStatisticsDatabase()
    {
        QFETCH(bool, ownStore);
        freshRoot();
        AppProcess du;
        QVERIFY(du.prepare());
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        QVERIFY(QDir().mkpath(data));
        const QString db = data + "DrinkMetricsDatabase.sqlite";
        QString rows;
        for (int i = 0; i < 300; ++i)
            rows += "INSERT INTO DrinkLog (RecipeID, RecipeName) VALUES ('HouseBlend', '" + QString(150, QChar('x')) + "');";
        if (ownStore) {
            // Made by the program (on a fresh root it asks for a restart once).
            for (int run = 0; run < 2 && !QFile::exists(db); ++run) {
                du.start();
                du.stop();
            }
            QVERIFY(QFile::exists(db));
            AppProcess::sqlite(db, "BEGIN;" + rows + "COMMIT;");
        } else {
            AppProcess::sqlite(db, "CREATE TABLE DrinkLog (id INTEGER PRIMARY KEY, RecipeID TEXT, RecipeName TEXT); BEGIN;"
                                       + rows + "COMMIT;");
        }
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray cut = file.readAll();
        if (ownStore)
            cut.replace(cut.size() - 4096, 2048, QByteArray(2048, '\xa5'));
        else
            cut = cut.left(cut.size() / 2);
        file.close();
        QVERIFY(cut.size() > 16384);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cut);
        file.close();

        BoardSimulator sim;
        sim.setBrewStepMs(20);
        const int from = du.messages().size(); // the start beside the board's own lines
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected", 30000, from));
        // The whole file's check may come after the first frame.
        QTRY_COMPARE_WITH_TIMEOUT(errorLogLines(du, "Drink statistics database " + db + " is damaged"), 1, 10000);
        QFile kept(db + ".corrupt");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), cut);

        QVERIFY(readyToBrew(du, sim, from));
        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 20000);
        QElapsedTimer t;
        t.start();
        while (AppProcess::sqlite(db, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;") != "1" && t.elapsed() < 20000)
            QTest::qWait(200);
        QCOMPARE(AppProcess::sqlite(db, "SELECT RecipeID, SizeIndex, Count FROM DrinkLog;"), QString("HouseBlend|0|1"));
        QCOMPARE(AppProcess::sqlite(db, "PRAGMA quick_check;"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
        QCOMPARE(du.stop(), 0);
    }

    // A recipe store holding a grind weight of -21.3 g, a volume of -14, a
    // brew rate of -37, a pre-infusion of 900 and a finish rinse of 99999 ml:
    // the load holds the pre-infusion and the rinse at their highest and
    // says so for each value; the start of
    // that size is refused: no brew, nothing sent to the board, an error-log
    // line and the event.
    void outOfRangeRecipeRefused()
    {
        freshRoot();
        AppProcess du;
        QVERIFY(du.prepare());
        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));
        QCOMPARE(du.stop(), 0);
        sim.stop();
        const QString store = du.root() + "/opt/Quelm/nvm/recipes/recipes.ini";
        QVERIFY(QFile::exists(store));
        {
            QSettings recipes(store, QSettings::IniFormat);
            recipes.setValue("HouseBlend/Coffee/Size_1/GrindWeight", "-21.3");
            recipes.setValue("HouseBlend/Coffee/Size_1/Volume", "-14");
            recipes.setValue("HouseBlend/Coffee/Size_1/BrewRate", "-37");
            recipes.setValue("HouseBlend/Coffee/Size_1/PreInfusionVolume", "900");
            recipes.setValue("HouseBlend/Coffee/FinishRinseAvailable", "true");
            recipes.setValue("HouseBlend/Coffee/FinishRinseVolume", "99999");
        }

        const int from = du.messages().size();
        BoardSimulator board;
        board.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, board));
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected", 30000, from));
        const QString k = "Recipe store: HouseBlend/Coffee/Size_1/";
        const QString left = " - left as it is, that size will not be brewed";
        for (const QString &line : {k + "GrindWeight -21.3 is below the lowest 5.0" + left, k + "Volume -14 is below the lowest 4.0" + left,
                                    k + "BrewRate -37 is below the lowest 10" + left,
                                    k + "PreInfusionVolume 900 is above the highest 8.0 - held at 8.0",
                                    QString("Recipe store: HouseBlend/Coffee/FinishRinseVolume 99999 is above the highest 300 - held at 300")})
            QVERIFY2(du.messages().indexOf(line.toUtf8(), from) >= 0, qPrintable(line));
        QCOMPARE(QSettings(store, QSettings::IniFormat).value("HouseBlend/Coffee/Size_1/PreInfusionVolume").toString(), QString("8.0"));
        QCOMPARE(QSettings(store, QSettings::IniFormat).value("HouseBlend/Coffee/FinishRinseVolume").toString(), QString("300"));

        QVERIFY(readyToBrew(du, board));
        board.clearReceived();
        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QVERIFY(du.waitFor("Start of recipe HouseBlend size 0 refused, nothing sent to the board: HouseBlend/Coffee/Size_1/Volume -14 "
                           "is below the lowest 4.0; HouseBlend/Coffee/Size_1/GrindWeight -21.3 is below the lowest 5.0; "
                           "HouseBlend/Coffee/Size_1/BrewRate -37 is below the lowest 10",
                           20000, from));
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        QElapsedTimer t;
        t.start();
        while (AppProcess::sqlite(data + "app_db.sqlite", "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Recipe Value Out Of Range';")
                   != "1"
               && t.elapsed() < 20000)
            QTest::qWait(200);
        QCOMPARE(AppProcess::sqlite(data + "app_db.sqlite", "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Recipe Value Out Of Range';"),
                 QString("1"));
        QCOMPARE(errorLogLines(du, "Start of recipe HouseBlend size 0 refused"), 1);
        QTest::qWait(1500);
        QCOMPARE(board.dispenseStarts().size(), 0);
        // No recipe element written (type 2 is a request for a reading), no start.
        for (const BoardFrame &f : board.received())
            QVERIFY2(f.type == 2 || (f.id != 362 && f.id != 287 && f.id != 289 && f.id != 618 && f.id != 7503),
                     qPrintable(QString("%1 of type %2").arg(f.id).arg(f.type)));
        QCOMPARE(AppProcess::sqlite(data + "DrinkMetricsDatabase.sqlite", "SELECT COUNT(*) FROM DrinkLog;"), QString("0"));
        QCOMPARE(du.stop(), 0);
    }

    // A clean cut short: the console's start reaches the sequencer, which
    // refuses it (nothing goes to the board, the log says why, a
    // "DispenseStartFail" row); once the clean is no longer cut short the
    // same command brews.
    void cleanCutShortBlocksConsoleStart()
    {
        freshRoot();
        AppProcess du;
        QVERIFY(du.prepare());
        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY(startReady(du, sim));
        const int from = du.messages().size();
        QVERIFY(du.console("event activate CleaningInterrupted\n"));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_CLEAN_RINSE_BLOCKING", 20000, from));
        sim.clearReceived();
        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QVERIFY(du.waitFor("Start of recipe HouseBlend size 0 refused, the machine is not ready: DISPENSE_STATUS_CLEAN_RINSE_BLOCKING",
                           20000, from));
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        const QString failRows = "SELECT Data1, Data2, Data3, Data4 FROM tblEvents WHERE Event LIKE '% Dispense Start Fail';";
        QElapsedTimer t;
        t.start();
        while (AppProcess::sqlite(data + "app_db.sqlite", failRows).isEmpty() && t.elapsed() < 20000)
            QTest::qWait(200);
        QCOMPARE(AppProcess::sqlite(data + "app_db.sqlite", failRows).section('|', 1),
                 QString("0|Machine Not Ready|DISPENSE_STATUS_CLEAN_RINSE_BLOCKING"));
        QTest::qWait(1500);
        QCOMPARE(sim.dispenseStarts().size(), 0);
        for (const BoardFrame &f : sim.received())
            QVERIFY2(f.type == 2 || (f.id != 362 && f.id != 287 && f.id != 812 && f.id != 7503),
                     qPrintable(QString("%1 of type %2").arg(f.id).arg(f.type)));

        QVERIFY(du.console("event deactivate CleaningInterrupted\n"));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_READY", 20000, from));
        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
        QCOMPARE(du.stop(), 0);
    }

private:
    // The program beside the board, connected and ready to brew (a start is
    // taken only then).
    static bool startReady(AppProcess &du, BoardSimulator &sim)
    {
        return startBesideBoard(du, sim) && du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected") && readyToBrew(du, sim);
    }

    // The program's root as a newcomer's (the earlier cases ran on it).
    static void freshRoot() { QDir(TestRoot::root() + "/app-root").removeRecursively(); }

    // Lines of the program's error log that hold the text.
    static int errorLogLines(const AppProcess &du, const QString &text)
    {
        int n = 0;
        QDirIterator logs(du.root(), {"errorLogs"}, QDir::Dirs, QDirIterator::Subdirectories);
        while (logs.hasNext())
            n += ErrorLogLines::count(logs.next(), text);
        return n;
    }
};

DU_TEST_MAIN(TestDispenseApp)
#include "tst_dispenseapp.moc"
