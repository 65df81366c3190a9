// The clean-in-place manager in the real program beside the board
// simulator's unit: the detection answer is logged and recorded, the machine
// model's audio-alert feature and the cleaner-cycle report follow it (the
// machine model's seam), the care engine reaches the manager (its seam: the
// unit's finish-rinse request starts the periodic finish rinse, which runs
// to its end; a service exit given on the console runs whole), the
// system monitor's seam is filled, a tank input reaches the manager (care-log
// rows), and a board error given on the console raises its event. The
// service screen's valve and the care screen's refill by touch reach the
// unit.
#include "AppBesideBoard.h"
#include "CleanInPlaceAppChecks.h"
#include "PythonIni.h"
#include "StickFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace CleanInPlaceAppChecks;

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
        sim.setCleanInPlaceStepMs(100);
        // The piston moves by position counts, as the procedures follow it.
        sim.setPistonModel(true);
        sim.setPistonStepMs(50);
        sim.setPistonCountRate(10);
        sim.setPumpSpeedReports(true);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        const QString root = du.root();
        // Both boards' versions known, the boards are ready to control: a
        // fresh unit may hold cleaner in the chamber, so the care engine
        // runs the power-up chamber rinse, to its end.
        QVERIFY(du.waitFor("(Service Exit Chamber Rinse)::serviceExitChamberRinseCmd", 60000));
        QVERIFY(du.waitFor("(Service Exit Chamber Rinse)::slot_StateExitSuccess Success -  true", 60000));
        const QString data = root + "/opt/Quelm/nvm/data/";

        // Detected: logged, recorded; the audio alert follows.
        QVERIFY(du.waitFor("AutoClean Installed"));
        // (The waits read the files with the test's event loop running: a
        // read that held up the simulator's connection management for 3 s
        // on a loaded machine had the program count its board lost.)
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(data + "ravoData.ini").value("General/AutoCleanDetected"), QString("true"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(root + "/opt/Quelm/nvm/settings/MachineSettings_FeaturesInstalled.ini")
                                      .value("General/AudioAlertInstalled"),
                                  QString("true"), 30000);

        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: filled Cleaning.autoClean <- clean-in-place"));
        QVERIFY(du.waitFor("wiring: filled ControlBoard.cleanInPlaceDetected <- clean-in-place"));
        QVERIFY(du.waitFor("wiring: filled SysMonitor.cleanInPlaceIdle <- clean-in-place"));

        // The unit's finish-rinse request reaches the care engine, which
        // starts the periodic finish rinse on the manager; it runs to its end.
        QVERIFY(du.consoleBytes("auto clean finish rinse request"));
        QVERIFY(du.waitFor("(Periodic Finish Rinse)::periodicFinishRinseCmd Periodic Finish Rinse start"));
        QVERIFY(du.waitFor("(Periodic Finish Rinse)::slot_StateExitSuccess Success -  true"));

        // A bench's service exit over the console runs the whole procedure:
        // the unit's finish rinse (7564 0A) and back to the idle name.
        sim.clearReceived();
        int from = du.messages().size();
        QVERIFY(du.consoleBytes("service exit finish rinse"));
        QVERIFY(du.waitFor("(Service Exit Finish Rinse)::serviceExitFinishRinseCmd start", 30000, from));
        QVERIFY(du.waitFor("(Service Exit Finish Rinse)::slot_StateExitSuccess Success -  true", 30000, from));
        bool finishRinseSent = false;
        for (const BoardFrame &f : sim.received())
            finishRinseSent |= f.type == 5 && f.id == 7564 && f.data.startsWith(char(0x0A));
        QVERIFY(finishRinseSent);
        // Idle again under its own name: the next start is taken and runs.
        from = du.messages().size();
        QVERIFY(du.consoleBytes("service exit finish rinse"));
        QVERIFY(du.waitFor("(Service Exit Finish Rinse)::serviceExitFinishRinseCmd start", 30000, from));
        QVERIFY(du.waitFor("(Service Exit Finish Rinse)::slot_StateExitSuccess Success -  true", 30000, from));

        // The low sensor covered, then the full one: the estimate pulled up
        // to each level, a care-log row each.
        sim.setCleanInPlaceInput(10, 2);
        sim.setCleanInPlaceInput(9, 2);
        const QString careLog = data + "CareLog_db.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqliteBeside(careLog, "SELECT Event, Volume, Data FROM tblCleanData WHERE Event LIKE 'Sensor Adj%' "
                                                              "ORDER BY rowid;"),
                                  QString("Sensor Adj Low|420|0,420\nSensor Adj Full|1000|420,1420"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(data + "ravoData.ini").value("General/Volume"), QString("1420"), 30000);

        // A board error given on the console raises its event.
        QVERIFY(du.consoleBytes("machine ravo sensor error comm"));
        QVERIFY(du.waitFor("\"AutoCleanSensorErrorComm\""));

        // The cleaner-cycle report goes to the stick with the unit installed.
        from = du.messages().size();
        StickFixture sticks(root);
        QCOMPARE(sticks.insert(), QString("sda1"));
        QVERIFY(QDir().mkpath(root + "/media/usb/app"));
        QVERIFY(du.waitFor("AppPaths_c: stick changed", 30000, from));
        const QByteArray day = QDate::currentDate().toString("yyyy-MM-dd").toLatin1();
        QVERIFY(du.console("reports export " + day + " " + day));
        QVERIFY(du.waitFor("ImportExport_c::exportReports done"));
        QVERIFY(QFile::exists(root + "/media/usb/app/Reports/CleanerCycleTestReport.csv"));
        // The tank-sensor corrections under their header, and the care
        // report with the cleaner usage, both beside the other reports.
        const QString reports = root + "/media/usb/app/Reports/";
        QFile adjust(reports + "CleanerVolAdjTestReport.csv");
        QVERIFY(adjust.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = adjust.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("Unit S/N, Date, Time, Reason, Estimated Level, Sensor Level, Delta"));
        QVERIFY2(lines.value(1).contains("," + day + ",") && lines.value(1).contains(",Sensor Adj Low,420,0,420,"),
                 lines.value(1).constData());
        QVERIFY2(lines.value(2).contains(",Sensor Adj Full,1000,420,1420,"), lines.value(2).constData());
        QFile care(reports + "CareCleaningReport.csv");
        QVERIFY(care.open(QIODevice::ReadOnly));
        const QByteArray careText = care.readAll();
        QVERIFY2(careText.contains("\n,Liquid Cleaner Usage,") && careText.endsWith("End of Report\n\n"), careText.constData());
        QCOMPARE(du.stop(), 0);
    }

    // The service screen's cleaner-inject valve by touch: on at the press,
    // off at the release. The care screen's refill by touch: its start with
    // the tank's room less 5 % (the estimate stored at the full level,
    // 1420 ml: (1680 - 1420) x 0.95 = 247 ml, in tenths 09 A6), a pause and
    // a cancel, to the refill's result. Then the service screen's refill,
    // started and cancelled at its first step.
    // (On the test's X display, 1280 x 800 as the machine's: the offscreen
    // window is smaller than the service screen's tab row.)
    void serviceAndRefillByTouch()
    {
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        // Its own estimate, whatever an earlier function left in the shared
        // root (the chamber rinse still pending, as on a fresh unit: the
        // power-up chamber rinse runs first).
        QVERIFY(du.put("opt/Quelm/nvm/data/ravoData.ini", "[General]\nVolume=1420\n"));
        BoardSimulator sim;
        sim.setCleanInPlace(true);
        sim.setCleanInPlaceStepMs(100);
        // The rinses follow the pump by its speed reports; the refill runs
        // 30 s, time for its pause.
        sim.setPumpSpeedReports(true);
        BoardSimulator::CleanInPlaceScript refill;
        refill.runSteps = 300;
        sim.setCleanInPlaceScript(2, refill);
        sim.setPistonModel(true);
        sim.setPistonStepMs(50);
        sim.setPistonCountRate(10);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("AutoClean Installed"));
        QVERIFY(du.waitFor("First frame shown"));
        // The power-up chamber rinse first.
        QVERIFY(du.waitFor("(Service Exit Chamber Rinse)::slot_StateExitSuccess", 60000));

        int from = du.messages().size();
        QVERIFY(serviceTabShown(du, "Auto Clean", "serviceTab_4", "PRIME"));
        sim.clearReceived();
        QVERIFY(du.tapShown("valveInject", from));
        QTRY_COMPARE_WITH_TIMEOUT(framesOf(sim, 7506), (QStringList{"1A 02", "1A 01"}), 10000);

        from = du.messages().size();
        QVERIFY(du.console("view set UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(du.waitFor("setNextScreen UI_CARE_AND_CLEANING_MAIN", 10000, from));
        QVERIFY(du.tapShown("tab_Refill", from));
        QVERIFY(textShown(du, "Refill Cleaner Container"));
        sim.clearReceived();
        QVERIFY(du.tapShown("leftButton", from)); // Start
        QVERIFY(textShown(du, "Open lower door and remove the pickup tube from the inside of the door."));
        // The panel's buttons take no touch for a second after one.
        QTest::qWait(1200);
        from = du.messages().size();
        QVERIFY(du.tapShown("leftButton", from)); // Next
        (void)QTest::qWaitFor([&] { return framesOf(sim, 7564).contains("02 09 A6"); }, 30000);
        QVERIFY2(framesOf(sim, 7564).contains("02 09 A6"), qPrintable(framesOf(sim, 7564).join(" | ") + "\n" + du.messages().mid(from).right(4000)));
        QVERIFY(textShown(du, "Cleaner Level"));
        QTest::qWait(1200);
        from = du.messages().size();
        QVERIFY(du.tapShown("leftButton", from)); // Pause
        QVERIFY(du.waitFor("Pause/stop pressed", 10000, from));
        QTRY_VERIFY_WITH_TIMEOUT(framesOf(sim, 7565).contains("FF"), 10000);
        QVERIFY(textShown(du, "Process has been stopped."));
        QTest::qWait(1200);
        from = du.messages().size();
        QVERIFY(du.tapShown("rightButton", from)); // Cancel
        QVERIFY(du.waitFor("abort issued", 10000, from));
        QVERIFY(textShown(du, "Cancelled: the procedure did not finish.", 60000));

        // On the service screen's "Liquid Cleaner" tab, Refill then Start
        // and Cancel at the pickup tube.
        from = du.messages().size();
        QVERIFY(serviceTabShown(du, "Liquid Cleaner", "serviceTab_3", "Fill internal cleaner container."));
        QVERIFY(du.tapShown("topButton", from)); // Refill
        QVERIFY(textShown(du, "Refill Cleaner Container"));
        QTest::qWait(1200);
        sim.clearReceived();
        from = du.messages().size();
        QVERIFY(du.tapShown("leftButton", from)); // Start
        QVERIFY(du.waitFor("(Above Counter Refill(w/ Rinse))", 10000, from));
        QVERIFY(textShown(du, "Open lower door and remove the pickup tube from the inside of the door."));
        QTest::qWait(1200);
        QVERIFY(du.tapShown("rightButton", from)); // Cancel
        QVERIFY(du.waitFor("abort issued", 10000, from));
        QVERIFY(textShown(du, "Cancelled: the procedure did not finish.", 60000));
        QCOMPARE(du.stop(), 0);
    }

    // A due clean started by itself (the console's trigger) from energy
    // saving leaves it, restoring the temperature and backlight (the care
    // engine's energy-saver seams, with the system monitor's word that the
    // I/O board communicates); the five seams are filled.
    void autoStartLeavesEnergySaving()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        const QString settings = "opt/Quelm/nvm/settings/";
        QVERIFY(du.put(settings + "Reminders.ini", "[General]\nVersion=1\n[Clean]\nAutoStartEnabled=true\n"));
        QVERIFY(du.put(settings + "MachineSettings_EnergySaver.ini", "[General]\nVersion=0\nEnergySaverEnabled=true\n"));
        // No cleaner left in the chamber: no power-up chamber rinse holds the
        // care engine busy.
        QVERIFY(du.put("opt/Quelm/nvm/data/ravoData.ini", "[General]\nLiquidCleanerChamberRinseNeeded=false\n"));
        BoardSimulator sim;
        sim.setCleanInPlace(true);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("AutoClean Installed"));
        QVERIFY(du.consoleBytes("wiring"));
        for (const char *seam : {"Cleaning.energySaverActive", "Cleaning.energySaverDeActivate", "Cleaning.schedulerMachineTurnedOff",
                                 "Cleaning.schedulerTurnMachineOn", "Cleaning.isIOCommunicating"})
            QVERIFY(du.waitFor(QByteArray("wiring: filled ") + seam + " <- system supervision"));

        // Energy saving (its first stage shows its screen, where an
        // auto-start may begin).
        QVERIFY(du.consoleBytes("log filter CareCleaning_c=true"));
        const int from = du.messages().size();
        QVERIFY(du.consoleBytes("energy saver stage two"));
        QVERIFY(du.waitFor("Entering EnergySaver Stage 2", 30000, from));
        QVERIFY(du.consoleBytes("Trigger Clean AutoStart"));
        QVERIFY2(du.waitFor("Cleaning Auto Start - Moving to cleaning screen", 30000, from), du.messages().mid(from).right(3000).constData());
        QVERIFY(du.waitFor("EnergySaver_c::deActivate restoring temp and backlight to :", 30000, from));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCleanInPlaceApp)
#include "tst_cleaninplaceapp.moc"
