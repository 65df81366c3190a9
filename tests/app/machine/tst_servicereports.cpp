// The six service reports of the test log, read back with Python's csv
// module from a fixture database written with the sqlite3 tool: day ranges
// (none, begin after end, one day), two tests on one day, the water usage
// sums without the counter jump and their carry over a day without water,
// texts with commas, and day texts that are not days.

#include "MachineFixture.h"
#include "PythonCsv.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace machine_fixture;

namespace {

QList<QStringList> csvRead(const QString &path) { return PythonCsv::read(path); }
QString rowsText(const QList<QStringList> &rows) { return PythonCsv::text(rows); }

} // namespace

class TestServiceReports : public QObject
{
    Q_OBJECT

    QString folder() const { return AppPaths.databaseWorkingGet(false); }
    QList<QStringList> report(const QString &file) const { return csvRead(folder() + file); }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        // The fixture: (day, time, type, recipe, size, count, pulses, volume, data).
        const QString sql = QStringLiteral(
            "INSERT INTO tblTestLog(Date, Time, Unit_ID, Type, RecipeName, DrinkSize, Count, DeltaWaterPulses, DeltaWaterVolume, Data) VALUES"
            "('2026-02-04','07:00:00','DU1','DrainData','Unknown','S',0,1000,60,'x'),"
            "('2026-02-05','08:00:00','DU1','DispenseData','Mocha, Large','L',1200,500,30,'35.2,40.1'),"
            "('2026-02-05','09:00:00','DU1','PressureTestData','Unknown','S',0,0,0,'40,250'),"
            "('2026-02-05','10:30:00','DU1','PressureTestData','Unknown','S',0,100,5,'41,260'),"
            "('2026-02-05','11:00:00','DU1','DrainData','Unknown','S',0,80000,900,'jump'),"
            "('2026-02-06','09:15:00','DU1','PressureTestData','Unknown','S',0,0,0,'39,245'),"
            "('2026-02-06','09:20:00','DU1','VacuumTestData','Unknown','S',0,0,0,'12,-60'),"
            "('2026-02-07','12:00:00','DU1','DispenseData','Latte','Carafe',1201,200,12,'30.0,41.5'),"
            "('2026-02-07','12:05:00','DU1','TorqueTestData','Unknown','S',0,0,0,'1,2,3,4,5,6,700,M42'),"
            "('2026-02-07','12:10:00','DU1','CleanerPumpCycles','Unknown','S',0,0,0,'1,25,0,0');");
        sqlite(ControlBoard.testLogFilePath(), sql);
        QCOMPARE(sqlite(ControlBoard.testLogFilePath(), "SELECT count(*) FROM tblTestLog;"), QString("10"));
    }

    // Begin = end reports that day; a wider range adds the next; a range
    // without rows, begin after end and texts that are not days give an
    // empty file (what was there before is gone).
    void pressureRanges_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        const QString day5 = "DU1|2026-02-05|09:00:00|40|250|02/05/2026 / DU1|2026-02-05|10:30:00|41|260|02/05/2026";
        QTest::newRow("begin = end: two tests, two lines") << "2026-02-05" << "2026-02-05" << day5;
        QTest::newRow("two days") << "2026-02-04" << "2026-02-06" << day5 + " / DU1|2026-02-06|09:15:00|39|245|02/06/2026";
        QTest::newRow("no rows in range") << "2026-01-01" << "2026-01-31" << "";
        QTest::newRow("begin after end") << "2026-02-06" << "2026-02-05" << "";
        QTest::newRow("not a day") << "2026-02-05' OR '1'='1" << "2026-02-06" << "";
        QTest::newRow("not a day at the end") << "2026-02-05" << "06/02/2026" << "";
    }
    void pressureRanges()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        ControlBoard.buildPressureTestReport("2026-02-05", "2026-02-06"); // something to replace
        QVERIFY(QFileInfo(folder() + ControlBoard.pressureTestReportFileWExt()).size() > 0);
        ControlBoard.buildPressureTestReport(begin, end);
        QVERIFY(QFile::exists(folder() + "PressureTestReport.csv"));
        QCOMPARE(rowsText(report("PressureTestReport.csv")), expected);
    }

    // Each row report selects its own kind of test; the recipe name with a
    // comma stays one field, the data figures spread over their columns.
    void rowReports()
    {
        ControlBoard.buildBrewDataReport("2026-02-01", "2026-02-28");
        QCOMPARE(rowsText(report("BrewDataReport.csv")),
                 QString("DU1|2026-02-05|08:00:00|Mocha, Large|L|1200|35.2|40.1|02/05/2026 / "
                         "DU1|2026-02-07|12:00:00|Latte|Carafe|1201|30.0|41.5|02/07/2026"));
        ControlBoard.buildVacuumTestReport("2026-02-01", "2026-02-28");
        QCOMPARE(rowsText(report("VacuumTestReport.csv")), QString("DU1|2026-02-06|09:20:00|12|-60|02/06/2026"));
        // Through the meta-object, as QML calls it.
        QVERIFY(QMetaObject::invokeMethod(&ControlBoard, "buildTorqueTestReport", Q_ARG(QString, "2026-02-07"), Q_ARG(QString, "2026-02-07")));
        QCOMPARE(rowsText(report("TorqueTestReport.csv")), QString("DU1|2026-02-07|12:05:00|1|2|3|4|5|6|700|M42|02/07/2026"));
        ControlBoard.buildCleanerCycleTestReport("2026-02-07", "2026-02-08");
        QCOMPARE(rowsText(report("CleanerCycleTestReport.csv")), QString("DU1|2026-02-07|12:10:00|1|25|0|0|02/07/2026"));
        // Lines end with a line feed, fields have no blanks.
        QFile f(folder() + "CleanerCycleTestReport.csv");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("DU1,2026-02-07,12:10:00,1,25,0,0,02/07/2026\n"));
    }

    // 02-05: 500 + 0 + 100 pulses, 30 + 0 + 5 volume; the 80000-pulse row is
    // out; up to 02-05 the 02-04 row adds 1000 / 60. 02-06 drew nothing: no
    // line. 02-07: 200 / 12, carried on from 1600 / 95.
    void waterUsage()
    {
        const QString sn = Model.serialNumberStringGet();
        ControlBoard.buildWaterUsageReport("2026-02-05", "2026-02-07");
        QCOMPARE(rowsText(report("WaterUsageReport.csv")),
                 QString("%1|2026-02-05|600|35|1600|95|02/05/2026 / %1|2026-02-07|200|12|1800|107|02/07/2026").arg(sn));
        ControlBoard.buildWaterUsageReport("2026-02-06", "2026-02-06");
        QCOMPARE(rowsText(report("WaterUsageReport.csv")), QString());
        ControlBoard.buildWaterUsageReport("2026-02-08", "2026-02-03");
        QCOMPARE(rowsText(report("WaterUsageReport.csv")), QString());
    }
};

DU_TEST_MAIN(TestServiceReports)
#include "tst_servicereports.moc"
