// The reminders in the real program beside the board simulator: the board's
// piston-cycle reports count towards maintenance and a drink towards the
// water filter in "Service.ini"; the technician code (through the console's
// password command) logs today's visit; a root whose clean is overdue with
// the lockout on is locked out from the start, before the first minute tick,
// and offers no coffee. The reminder screen from the console: each tab
// tapped, Back to the setup menu, whose Reminders button leads there again.
#include "AppBesideBoard.h"
#include "NoCoffeeOffered.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QDate>
#include <QtTest>

class TestRemindersApp : public QObject
{
    Q_OBJECT

    static QString serviceLog(AppProcess &du) { return du.root() + "/opt/Quelm/nvm/MachineData/Service.ini"; }

private slots:
    void countsAndTechnicianVisit()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini", AppProcess::installation() + "[AccessCodes]\nPASSWORD_TECHNICIAN=4355\n"));
        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: filled ControlBoard.logPistonEvent <- care and cleaning"));
        QVERIFY(du.waitFor("wiring: filled BeverageManager.logDispenseEvent <- care and cleaning"));
        QVERIFY(du.waitFor("wiring: filled Password.technicianAccessAction <- care and cleaning"));
        QVERIFY(du.waitFor("wiring: filled DisplayLink.audioAlert <- care and cleaning"));

        // The first report only sets the base; the next one's rise counts.
        QVERIFY(sim.runScript("piston-cycles 100\npiston-cycles 130\n"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(serviceLog(du)).value("accumulator/PMCycles"), QString("30"), 10000);

        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(serviceLog(du)).value("accumulator/FilterDrinks"), QString("1"), 20000);

        QVERIFY(du.consoleBytes("password 4355"));
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(serviceLog(du)).value("log/TechAccessEvent"), today, 10000);
        QCOMPARE(du.stop(), 0);
    }

    void overdueCleanLockedOutAtStart()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.put("opt/Quelm/nvm/settings/Reminders.ini", "[General]\nVersion=1\n[Clean]\nLockoutEnabled=true\nHour=6\n"));
        QVERIFY(du.put("opt/Quelm/nvm/data/careData.ini",
                       "[Clean]\nCurrentCount=3\nLifeTimeCount=3\nLockoutActive=false\nInterruptedActive=false\n"
                       "NextDate=Mon Mar 2 06:00:00 2026\nBeverageCountSinceLast=4\n"));
        BoardSimulator sim;
        QVERIFY(startBesideBoard(du, sim));
        // Long before the first minute tick.
        QVERIFY(du.waitFor("Cleaning Lockout Active", 20000));
        QVERIFY(sim.runScript(BoardSimulator::demoScript().section(QStringLiteral("delay 4000"), 0, 0)));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_CLEAN_RINSE_BLOCKING"));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));
        QCOMPARE(PythonIni::read(du.root() + "/opt/Quelm/nvm/data/careData.ini").value("Clean/LockoutActive"), QString("true"));
        verifyNoCoffeeOffered(du);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(du.stop(), 0);
    }

    void screenFromTheConsole()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.start());
        QVERIFY(du.console("view set UI_REMINDERS_MAIN_SCREEN"));
        QVERIFY2(du.waitFor(">UI_REMINDERS_MAIN_SCREEN", 20000), du.screenLines().constData());
        for (const char *tab : {"tab_1", "tab_2", "tab_3", "tab_0"})
            QVERIFY2(du.tapShown(tab, du.messages().size()), du.screenLines().constData());
        QVERIFY(du.console("view tap screenBackArrow"));
        QVERIFY2(du.waitFor(">UI_REMINDERS_MAIN_SCREEN>UI_SETUP_MAIN_SCREEN", 10000), du.screenLines().constData());
        const int onSetup = du.messages().size();
        QVERIFY2(du.tapShown("bReminders", onSetup), du.screenLines().constData());
        if (!du.waitFor("setNextScreen UI_REMINDERS_MAIN_SCREEN", 10000, onSetup)) {
            QFile dump(TestRoot::artifactDir() + "/remindersapp-messages.log");
            if (dump.open(QIODevice::WriteOnly))
                dump.write(du.messages());
            QFAIL("the setup menu's Reminders button did not lead to the reminder screen");
        }
        QVERIFY(!du.messages().contains("view tap: no visible item"));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRemindersApp)
#include "tst_remindersapp.moc"
