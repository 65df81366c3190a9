// The machine model in the real display program: started on a fresh root
// beside the board simulator, it opens its counter files at start-up, hears
// the board through the link, follows its machine status and answers its
// console commands, and writes the service reports of its test log; a
// board whose port comes up after the program is opened and heard.
#include "AppProcess.h"
#include "BoardSimulator.h"
#include "StickFixture.h"

#include <QElapsedTimer>
#include <QtTest>

class TestMachineApp : public QObject
{
    Q_OBJECT

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // The board's port is not there when the program starts (its simulator
    // comes 8 s later): the link keeps trying, opens it and hears the board.
    void boardStartedLate()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.start());
        QVERIFY(du.waitFor("Display Link failed to Open"));
        QTest::qWait(8000);
        BoardSimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);
        QVERIFY(du.waitFor("DisplayLink_c: serial device reopened after", 20000));
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));
        QCOMPARE(du.stop(), 0);
    }

    void modelRunsInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        const QString root = du.root();
        BoardSimulator sim;
        QVERIFY2(sim.start(root), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);
        QVERIFY(du.start());

        // Step 22 opened the counter files.
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/MachineData/doorCycleData.ini"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/data/groundsBinFullData.ini"));

        // The board is heard: the HVIO side counts as connected 2 s later,
        // and readiness moves from the lost board to the heaters.
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_HEATER_CONTROL_DISABLED"));

        // The machine status reaches the model.
        sim.send(BoardSimulator::machineStatus(0, 3));
        QVERIFY(du.waitFor("slot_MachineStatus - DSPLNK_SUBSYS_BREW - status:  BREW_STATE_START"));

        // Console commands of the model.
        QVERIFY(du.console("piston location 40"));
        QVERIFY(du.waitFor("DEBUG - Piston to position  40"));

        // The simulator's demo brings the machine to ready, then opens and
        // closes the door: readiness follows on the running program.
        QVERIFY(sim.runScript(BoardSimulator::demoScript()));
        const QByteArray ready("m_dispenseReadyStatus DISPENSE_STATUS_READY\n");
        QVERIFY(du.waitFor(ready));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_DOOR_NOT_CLOSED"));
        QElapsedTimer again;
        again.start();
        while (du.messages().count(ready) < 2 && again.elapsed() < 20000)
            QTest::qWait(100);
        QCOMPARE(du.messages().count(ready), 2);
        QVERIFY(du.waitFor("Water Pump Error Status Changed to:  WATER_PUMP_ERROR_PUMP_STALL"));

        // A pressure test of the board lands in the test log; the report
        // export of the console writes the service reports beside it and
        // copies them under their header lines to the stick (the cleaner
        // cycles only with the clean-in-place unit, not fitted here).
        StickFixture sticks(root);
        QCOMPARE(sticks.insert(), QString("sda1"));
        QVERIFY(QDir().mkpath(root + "/media/usb/app"));
        QVERIFY(du.waitFor("AppPaths_c: stick changed"));
        sim.send(BoardSimulator::testData(2, "40,250"));
        const QString data = root + "/opt/Quelm/nvm/data/";
        const QString testLog = data + "TestLog_db.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(testLog, "SELECT Data FROM tblTestLog WHERE Type = 'PressureTestData';"),
                                  QString("40,250"), 20000);
        const QDate today = QDate::currentDate();
        const QString day = today.toString("yyyy-MM-dd");
        QVERIFY(du.console("reports export " + day.toLatin1() + " " + day.toLatin1()));
        QVERIFY(du.waitFor("ImportExport_c::exportReports done"));
        const QString sn = AppProcess::sqlite(testLog, "SELECT Unit_ID FROM tblTestLog WHERE Type = 'PressureTestData';");
        QVERIFY(!sn.isEmpty());
        const QString time = AppProcess::sqlite(testLog, "SELECT Time FROM tblTestLog WHERE Type = 'PressureTestData';");
        const QByteArray line = QString("%1,%2,%3,40,250,%4\n").arg(sn, day, time, today.toString("MM/dd/yyyy")).toUtf8();
        QCOMPARE(fileText(data + "PressureTestReport.csv"), line);
        QCOMPARE(fileText(root + "/media/usb/app/Reports/PressureTestReport.csv"),
                 "Unit S/N, Date, Time, Max Position, Max Pressure, Date2\n" + line);
        for (const char *file : {"BrewDataReport.csv", "WaterUsageReport.csv", "VacuumTestReport.csv", "TorqueTestReport.csv"})
            QVERIFY2(QFile::exists(root + "/media/usb/app/Reports/" + file), file);
        QVERIFY(!QFile::exists(data + "CleanerCycleTestReport.csv"));
        QVERIFY(!QFile::exists(root + "/media/usb/app/Reports/CleanerCycleTestReport.csv"));

        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestMachineApp)
#include "tst_machineapp.moc"
