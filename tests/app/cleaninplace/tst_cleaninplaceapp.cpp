// The clean-in-place manager in the real program beside the board
// simulator's unit: the detection answer is logged and recorded, the machine
// model's audio-alert feature and the cleaner-cycle report follow it (the
// machine model's seam), the care engine reaches the manager (its seam: the
// unit's finish-rinse request gets to the manager's refused start), the
// system monitor's seam is filled, a tank input reaches the manager (care-log
// rows), and a board error given on the console raises its event.
#include "AppBesideBoard.h"
#include "PythonIni.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

class TestCleanInPlaceApp : public QObject
{
    Q_OBJECT

private slots:
    void installedUnitInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        BoardSimulator sim;
        sim.setCleanInPlace(true);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        const QString root = du.root();
        const QString data = root + "/opt/Quelm/nvm/data/";

        // Detected: logged, recorded; the audio alert follows.
        QVERIFY(du.waitFor("AutoClean Installed"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(data + "ravoData.ini").value("General/AutoCleanDetected"), QString("true"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(root + "/opt/Quelm/nvm/settings/MachineSettings_FeaturesInstalled.ini")
                                      .value("General/AudioAlertInstalled"),
                                  QString("true"), 10000);

        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: filled Cleaning.autoClean <- clean-in-place"));
        QVERIFY(du.waitFor("wiring: filled ControlBoard.cleanInPlaceDetected <- clean-in-place"));
        QVERIFY(du.waitFor("wiring: filled SysMonitor.cleanInPlaceIdle <- clean-in-place"));

        // The unit's finish-rinse request reaches the care engine, which
        // starts the periodic finish rinse on the manager (refused: the
        // procedures are not built yet).
        QVERIFY(du.consoleBytes("auto clean finish rinse request"));
        QVERIFY(du.waitFor("(IOBoard)::periodicFinishRinseCmd not created - procedure not available"));

        // The low sensor covered, then the full one: the estimate pulled up
        // to each level, a care-log row each.
        sim.setCleanInPlaceInput(10, 2);
        sim.setCleanInPlaceInput(9, 2);
        const QString careLog = data + "CareLog_db.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(careLog, "SELECT Event, Volume, Data FROM tblCleanData WHERE Event LIKE 'Sensor Adj%' "
                                                              "ORDER BY rowid;"),
                                  QString("Sensor Adj Low|420|0,420\nSensor Adj Full|1000|420,1420"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(data + "ravoData.ini").value("General/Volume"), QString("1420"), 10000);

        // A board error given on the console raises its event.
        QVERIFY(du.consoleBytes("machine ravo sensor error comm"));
        QVERIFY(du.waitFor("\"AutoCleanSensorErrorComm\""));

        // The cleaner-cycle report goes to the stick with the unit installed.
        QVERIFY(QDir().mkpath(root + "/media/usb/app"));
        QVERIFY(du.waitFor("AppPaths_c: stick changed"));
        const QByteArray day = QDate::currentDate().toString("yyyy-MM-dd").toLatin1();
        QVERIFY(du.console("reports export " + day + " " + day));
        QVERIFY(du.waitFor("ImportExport_c::exportReports done"));
        QVERIFY(QFile::exists(root + "/media/usb/app/Reports/CleanerCycleTestReport.csv"));
        QCOMPARE(du.stop(), 0);
    }

    // A due clean started by itself (the console's trigger) from the
    // scheduled-off screen turns the machine on (the care engine's
    // scheduler seams), and from energy saving leaves it restoring the
    // temperature and backlight (its energy-saver seams); both need the
    // system monitor's word that the I/O board communicates.
    void autoStartLeavesScheduleAndEnergySaving()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        const QString settings = "opt/Quelm/nvm/settings/";
        QVERIFY(du.put(settings + "Reminders.ini", "[General]\nVersion=1\n[Clean]\nAutoStartEnabled=true\n"));
        QVERIFY(du.put(settings + "MachineSettings_Scheduler.ini",
                       "[General]\nVersion=0\nSchedulerEnabled=true\nMachineTurnedOff=true\nPasswordPromptToExit=false\n"
                       "OnTimeHR=0\nOnTimeMIN=0\nOffTimeHR=0\nOffTimeMIN=0\n"));
        QVERIFY(du.put(settings + "MachineSettings_EnergySaver.ini", "[General]\nVersion=0\nEnergySaverEnabled=true\n"));
        BoardSimulator sim;
        sim.setCleanInPlace(true);
        const int started = du.messages().size();
        QVERIFY(startBesideBoard(du, sim) || (du.app.state() == QProcess::NotRunning && du.start()));
        QVERIFY2(du.waitFor("ViewManager history >UI_SCHEDULER_SCREEN", 20000, started), du.screenLines().constData());
        QVERIFY(du.waitFor("AutoClean Installed", 15000, started));
        QVERIFY(du.consoleBytes("wiring"));
        for (const char *seam : {"Cleaning.energySaverActive", "Cleaning.energySaverDeActivate", "Cleaning.schedulerMachineTurnedOff",
                                 "Cleaning.schedulerTurnMachineOn", "Cleaning.isIOCommunicating"})
            QVERIFY(du.waitFor(QByteArray("wiring: filled ") + seam + " <- system supervision"));

        int from = du.messages().size();
        QVERIFY(du.console("Trigger Clean AutoStart"));
        QVERIFY2(du.waitFor("Cleaning Auto Start - Moving to cleaning screen", 10000, from), du.messages().mid(from).right(3000).constData());
        QVERIFY(du.waitFor("Scheduler_c::turnMachineOn restoring temp to:", 5000, from));

        // Energy saving (stage one shows its screen, where an auto-start may begin).
        from = du.messages().size();
        QVERIFY(du.console("energy saver stage two"));
        QVERIFY(du.waitFor("Entering EnergySaver Stage 2", 10000, from));
        QVERIFY(du.console("Trigger Clean AutoStart"));
        QVERIFY2(du.waitFor("EnergySaver_c::deActivate restoring temp and backlight to :", 10000, from),
                 du.messages().mid(from).right(3000).constData());
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCleanInPlaceApp)
#include "tst_cleaninplaceapp.moc"
