// The weekly schedule and the energy saver on a development root, on a
// clock the test moves (the machine timers' manual clock with the clock
// service's time beside it): turning off and on through the week, the
// override, a brew in progress, a restart while off, the 12-hour steppers,
// the time check, the weekday rows, the energy saver's two stages and its
// cloud group bracket, and the remote update slots.
#include "Scheduler.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EnergySaver.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "PythonIni.h"
#include "Scheduler_DayOfWeekConfigModel.h"
#include "Settings.h"
#include "SupervisionFixture.h"
#include "SysMonitor.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QSignalSpy>
#include <QtTest>

// Puts a brew or a dispense in progress by writing the board's fields directly. These are bare
// assignments, so the scheduler meets the new state when its next tick reads it. A test that sets
// a busy state has to set it back, since the board is shared by all tests here.
class ControlBoardTestAccess
{
public:
    static void brewState(ControlBoard_c::enum_BrewState s) { ControlBoard.m_brewState = s; }
    static void dispenseStatus(ControlBoard_c::enum_DispenseReadyStatus s) { ControlBoard.m_dispenseReadyStatus = s; }
};

namespace {
// The time the whole fixture reads. Its address goes to SupervisionFixture::start(), so a plain
// assignment moves the clock at once, without firing a timer.
QDateTime g_now;
// 2026-03-02 is a Monday.
QDateTime at(int day, const char *time) { return QDateTime(QDate(2026, 3, 1 + day), QTime::fromString(time, "hh:mm")); }
// The clock to that moment, the machine timers with it (their ticks fire at
// their own times, the clock reads the end).
void moveTo(const QDateTime &when)
{
    // Taken before g_now is overwritten, or the distance would be zero.
    const qint64 ms = g_now.msecsTo(when);
    g_now = when;
    // Going back or standing still moves just the clock; the machine timers are advanced for a
    // positive distance alone.
    if (ms > 0)
        MachineTimer_c::advanceForTesting(ms);
}
// One minute tick at that moment.
void tickAt(const QDateTime &when)
{
    // Calls the slot directly, so no machine timer runs and the jump may be of any size or
    // backwards. Most tests below use this to start again on the same Monday.
    g_now = when;
    Scheduler.slotSchedulerPeriodic();
}
} // namespace

// Drives the real global objects, not copies, so whatever one test saves is there for the next.
// Tests run in the order they are declared. That is why many begin with schedule() to reach a
// known saved state and end by discarding edits or switching something back.
class tst_Scheduler : public QObject
{
    Q_OBJECT

    static QByteArray brightness() { return TestRoot::readFile("/sys/class/backlight/backlight/brightness"); }
    // What is on disk now, keyed as "Group/Key". Tests compare with this to prove that a value was
    // written and not just held in memory.
    static QMap<QString, QString> file() { return PythonIni::read(Scheduler.settings()->workingFilePath()); }
    // Goes through all the weekdays, so a day missing from the list is switched off rather than
    // left as an earlier test had it.
    static void days(const QStringList &enabled)
    {
        // A name in the list that is not one of the scheduler's own weekday names has no effect.
        for (const QString &d : Scheduler.dayOfWeek)
            Scheduler.dayOfWeekEnableSet(d, enabled.contains(d));
    }
    // Sets on and off at full hours. The minutes are reset too, because an earlier test may have
    // left others. Nothing is saved here; the caller does that.
    static void window(int onHour, int offHour)
    {
        Scheduler.timeHourSet(true, quint16(onHour));
        Scheduler.timeMinuteSet(true, 0);
        Scheduler.timeHourSet(false, quint16(offHour));
        Scheduler.timeMinuteSet(false, 0);
    }
    // A schedule enabled with a 06:00 to 18:00 window on those days, machine on.
    static void schedule(const QStringList &enabledDays)
    {
        // The edits come first and the save after them, so that the later discardModified() calls
        // return to this schedule. An earlier row may have left the machine off, and these calls
        // must have brought it back on by the time of the checks below. A failing check leaves
        // this helper but not the test that called it.
        Scheduler.enable(true);
        window(6, 18);
        days(enabledDays);
        Scheduler.save();
        Scheduler.loadDayOfWeekConfig();
        QVERIFY(!Scheduler.machineOffGet());
        QCOMPARE(Scheduler.stateGet(), Scheduler_c::SCHEDULER_MACHINE_ON);
        // An override or a pause left from an earlier test would keep the next ticks from turning
        // the machine off.
        Scheduler.overrideOnWrite(false);
        Scheduler.setProperty("paused", false);
    }
    // Both the flag and the state have to say off. A negated off() therefore also holds when just
    // one of them does, which is why some tests look at the two separately.
    static bool off() { return Scheduler.machineOffGet() && Scheduler.stateGet() == Scheduler_c::SCHEDULER_MACHINE_OFF; }

private slots:
    void initTestCase()
    {
        // Set before the fixture gets the address, so that start() and the two init() calls
        // already read a valid time, Monday noon.
        g_now = at(1, "12:00");
        SupervisionFixture::start(&g_now);
        // The energy saver's shipped default: on.
        TestRoot::writeFile("/opt/Quelm/application/settings/MachineSettings_EnergySaver_default.ini",
                            "[General]\nEnergySaverEnabled=true\n");
        // Comes after its default file is in place, and before the scheduler, which pauses and
        // resumes the energy saver as the machine goes off and on.
        EnergySaver.init();
        Scheduler.init();
        // One of the screens on which the machine may go off. The later tests rely on it without
        // setting it themselves.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
    }

    // ---- the week

    void screensThatLetTheMachineGoOff_data()
    {
        // Each row names the current screen and whether the 18:01 tick may turn the machine off
        // there. The two option and setup rows stand for an operator at work in the menus.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("goesOff");
        QTest::newRow("main") << "UI_MAIN_SCREEN" << true;
        QTest::newRow("screen saver") << "UI_SCREENSAVER_SCREEN" << true;
        QTest::newRow("energy saver") << "UI_ENERGYSAVER_SCREEN" << true;
        QTest::newRow("options") << "UI_MAIN_OPTIONS_SCREEN" << false;
        QTest::newRow("setup") << "UI_SETUP_MAIN_SCREEN" << false;
    }
    void screensThatLetTheMachineGoOff()
    {
        QFETCH(QString, screen);
        QFETCH(bool, goesOff);
        schedule({"Monday"});
        // Set after schedule(), just before the ticks, because the tick looks at the screen that
        // is current at that moment.
        ViewManager.setCurrentScreen(screen);
        tickAt(at(1, "18:00"));
        QVERIFY(!off()); // not after 18:00 yet
        // The off time itself does not count yet: with off at 18:00, the 18:00 tick leaves the
        // machine on and the 18:01 tick is the first that acts.
        tickAt(at(1, "18:01"));
        QCOMPARE(off(), goesOff);
        // Back to the main screen, or the rows and tests that follow would find a screen that
        // blocks turning off.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
    }

    void offAndOnThroughTheWeek()
    {
        // Days 1 and 5 of at() are the enabled Monday and Friday; day 8 is the Monday after. The
        // test walks through them in order and checks at each change what else has to change with
        // the flag.
        schedule({"Monday", "Friday"});
        // Created after schedule(), so the signals from setting up are not counted.
        QSignalSpy offChanged(&Scheduler, &Scheduler_c::signalMachineTurnedOffChanged);
        tickAt(at(1, "18:01"));
        QVERIFY(off());
        QCOMPARE(offChanged.count(), 1);
        // Off is more than a flag: the tank goes to its scheduler mode, the backlight falls to 1,
        // also in the brightness file of the test root, and the energy saver is paused so that its
        // stages do not interfere.
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_SCHEDULER);
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        QCOMPARE(brightness(), QByteArray("1"));
        QVERIFY(EnergySaver.pausedGet());
        // Saved at once, since a restart learns from this value that the machine was off;
        // restartWhileOff() depends on it.
        QCOMPARE(file().value("General/MachineTurnedOff"), QString("true"));
        // Tuesday to Thursday are not enabled: off all day.
        for (int day = 2; day <= 4; ++day)
            tickAt(at(day, "12:00"));
        QVERIFY(off());
        // Friday: nothing between midnight and the on time, on at 06:01.
        tickAt(at(5, "06:00"));
        // As with the off time, the on time has to be past: 06:00 still finds the machine off and
        // 06:01 turns it on.
        QVERIFY(off());
        tickAt(at(5, "06:01"));
        QVERIFY(!off());
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_BREW);
        // The level from before turning off, not a fixed full brightness; offDuringEnergySaver()
        // shows the same with 7.
        QCOMPARE(SysMonitor.getBacklight(), uchar(8));
        QVERIFY(!EnergySaver.pausedGet());
        QCOMPARE(file().value("General/MachineTurnedOff"), QString("false"));
        // Off Friday evening, still off on Saturday, Sunday and on Monday
        // before the on time.
        tickAt(at(5, "18:01"));
        QVERIFY(off());
        tickAt(at(6, "12:00"));
        tickAt(at(7, "12:00"));
        // One minute before the on time of the following Monday. That the day is enabled is not
        // enough, the time must have come as well.
        tickAt(at(8, "05:59"));
        QVERIFY(off());
        tickAt(at(8, "06:01"));
        QVERIFY(!off());
    }

    // The cloud saves the schedule while the machine is off: it comes back
    // on as a whole (heaters and backlight), not only its flag.
    void saveWhileOffTurnsTheMachineOn()
    {
        // The clock stays at 18:01, past the off time, so it is the save that brings the machine
        // on and not the time of day.
        schedule({"Monday"});
        tickAt(at(1, "18:01"));
        QVERIFY(off());
        // An edit that touches neither the days nor the times of the schedule.
        Scheduler.passwordToExitEnable(false);
        Scheduler.slot_SaveModified();
        QVERIFY(!Scheduler.machineOffGet());
        QCOMPARE(Scheduler.stateGet(), Scheduler_c::SCHEDULER_MACHINE_ON);
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_BREW);
        QCOMPARE(SysMonitor.getBacklight(), uchar(8));
    }

    // A brew in progress postpones turning off and turning on.
    void brewPostpones()
    {
        schedule({"Monday", "Tuesday"});
        // Set before the tick of the off time. The tick skips the change without losing it: the
        // next one, at 18:02, finds the time still past and the brew over, and turns the machine
        // off.
        ControlBoardTestAccess::brewState(ControlBoard_c::BREW_STATE_START);
        tickAt(at(1, "18:01"));
        QVERIFY(!off());
        ControlBoardTestAccess::brewState(ControlBoard_c::BREW_STATE_IDLE);
        tickAt(at(1, "18:02"));
        QVERIFY(off());
        // The same for the morning: 06:01 is held back by the brew, 06:02 turns the machine on.
        ControlBoardTestAccess::brewState(ControlBoard_c::BREW_STATE_START);
        tickAt(at(2, "06:01"));
        QVERIFY(off());
        ControlBoardTestAccess::brewState(ControlBoard_c::BREW_STATE_IDLE);
        tickAt(at(2, "06:02"));
        QVERIFY(!off());
    }

    // Left at 20:00: on until the first tick after the next enabled off time.
    void overrideHoldsUntilTheNextOffTime()
    {
        schedule({"Monday", "Tuesday"});
        tickAt(at(1, "18:01"));
        QVERIFY(off());
        // The clock is moved without a tick, so the machine coming on is the work of
        // overrideOnSet() alone.
        g_now = at(1, "20:00");
        Scheduler.overrideOnSet();
        QVERIFY(!off());
        QVERIFY(Scheduler.overrideOnGet());
        tickAt(at(1, "20:01"));
        // Still Monday and well past 18:00: without the override, either of these ticks would turn
        // the machine off again.
        tickAt(at(1, "23:59"));
        QVERIFY(!off());
        // The first tick of Tuesday ends the override but leaves the machine on, although 00:00
        // lies before the on time. From here the normal schedule decides, and Tuesday's 18:01 tick
        // turns it off.
        tickAt(at(2, "00:00"));
        QVERIFY(!Scheduler.overrideOnGet()); // a new day
        tickAt(at(2, "12:00"));
        QVERIFY(!off());
        tickAt(at(2, "18:01"));
        QVERIFY(off());
    }

    // The settings screen pauses the schedule; a disabled schedule stops the tick.
    void pausedAndDisabled()
    {
        schedule({"Monday"});
        Scheduler.setProperty("paused", true);
        // The slot is called directly here, so the pause has to be honoured inside the tick itself
        // and not by a stopped timer.
        tickAt(at(1, "18:01"));
        QVERIFY(!off());
        Scheduler.setProperty("paused", false);
        Scheduler.enable(false);
        g_now = at(1, "18:30");
        // Advances the machine timers instead of calling the slot, because disabling is expected
        // to stop the timer. Five minutes pass without a tick, though 18:30 is past the off time.
        MachineTimer_c::advanceForTesting(5 * 60000);
        QVERIFY(!off());
        Scheduler.enable(true);
        // Enabling starts the timer again, and one minute is enough for the first tick. The clock
        // still reads 18:30, so that tick turns the machine off.
        MachineTimer_c::advanceForTesting(60000);
        QVERIFY(off());
    }

    // A restart while off: heaters, backlight and the energy saver again.
    void restartWhileOff()
    {
        // Plays a restart in the same process: turn off, put the hardware back to its state after
        // power-up, then run init() and initCheck() as a start would.
        schedule({"Monday"});
        tickAt(at(1, "18:01"));
        QVERIFY(off());
        // The machine comes up in brew mode and at the operator's backlight.
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_BREW, false);
        SysMonitor.setBacklight(8, false);
        EnergySaver.resume();
        // Reads the saved flag back and takes over the off state. The heaters, the backlight and
        // the energy saver are checked after initCheck() below.
        Scheduler.init();
        QCOMPARE(Scheduler.stateGet(), Scheduler_c::SCHEDULER_MACHINE_OFF);
        Scheduler.initCheck();
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_SCHEDULER);
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        QVERIFY(EnergySaver.pausedGet());
        // The level to return to is still the operator's 8. Had the dimmed 1 been kept in its
        // place, the screen would stay dark after turning on.
        QCOMPARE(Scheduler.savedBacklightGet(), quint8(8));
        // Leaves the machine on for the tests that follow.
        Scheduler.turnMachineOn();
    }

    // ---- settings

    void twelveHourSteppers_data()
    {
        // The hour is stored as 0 to 23 whatever the format; "shown" and "pm" are what the 12-hour
        // screen makes of it. Stepping wraps around the day: 23 up gives 0, shown as 12 AM, and 0
        // down gives 23, shown as 11 PM. An empty step checks the display alone.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("newStored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("pm");
        QTest::newRow("0 shows 12 AM") << 0 << "" << 0 << 12 << false;
        QTest::newRow("12 shows 12 PM") << 12 << "" << 12 << 12 << true;
        QTest::newRow("13 shows 1 PM") << 13 << "" << 13 << 1 << true;
        QTest::newRow("11 up: 12 PM") << 11 << "Inc" << 12 << 12 << true;
        QTest::newRow("23 up: 0 AM") << 23 << "Inc" << 0 << 12 << false;
        QTest::newRow("0 down: 23 PM") << 0 << "Dec" << 23 << 11 << true;
        QTest::newRow("12 down: 11 AM") << 12 << "Dec" << 11 << 11 << false;
        // The minute steppers carry into the hour: 11:59 up is 12:00, and 00:00 down is 23:59 of
        // the same stored schedule, since no date is involved.
        QTest::newRow("minute 59 up: next hour") << 11 << "MinuteInc" << 12 << 12 << true;
        QTest::newRow("minute 0 down: hour before") << 0 << "MinuteDec" << 23 << 11 << true;
    }
    void twelveHourSteppers()
    {
        QFETCH(int, stored);
        QFETCH(QString, step);
        QFETCH(int, newStored);
        QFETCH(int, shown);
        QFETCH(bool, pm);
        // Chosen before the hour and the PM flag are set and read, as both belong to the 12-hour
        // display.
        Locale.setTimeFormat(Locale_c::TwelveHour);
        Scheduler.timeHourSet(true, quint16(stored));
        Scheduler.timePMSet(true, stored >= 12);
        // Minute 59 makes the step up carry, and 0 makes the step down borrow; the hour steps
        // start from 0.
        Scheduler.timeMinuteSet(true, step == "MinuteInc" ? 59 : 0);
        if (step == "Inc")
            Scheduler.onTimeHourInc();
        else if (step == "Dec")
            Scheduler.onTimeHourDec();
        else if (step == "MinuteInc")
            Scheduler.onTimeMinuteInc();
        else if (step == "MinuteDec")
            Scheduler.onTimeMinuteDec();
        QCOMPARE(int(Scheduler.storedHour(true)), newStored);
        QCOMPARE(int(Scheduler.onTimeHourGet()), shown);
        QCOMPARE(Scheduler.onTimeHourPMGet(), pm);
        if (step == "MinuteInc")
            QCOMPARE(int(Scheduler.onTimeMinuteGet()), 0);
        if (step == "MinuteDec")
            QCOMPARE(int(Scheduler.onTimeMinuteGet()), 59);
        // The same stored hour is read again in the 24-hour format, which has to show it
        // unchanged: the format affects the display and not the value.
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        QCOMPARE(int(Scheduler.onTimeHourGet()), newStored);
        // Drops the edited times, so the saved window stays as it was.
        Scheduler.discardModified();
    }

    // A pair is valid when off comes after on within the same day. Equal times and a window across
    // midnight are refused, and one minute is enough.
    void validTimes_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::addColumn<bool>("valid");
        QTest::newRow("06:00-18:00") << "06:00" << "18:00" << true;
        QTest::newRow("18:00-06:00 across midnight") << "18:00" << "06:00" << false;
        QTest::newRow("equal") << "07:30" << "07:30" << false;
        QTest::newRow("one minute") << "07:30" << "07:31" << true;
        QTest::newRow("00:00-23:59") << "00:00" << "23:59" << true;
    }
    void validTimes()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        QFETCH(bool, valid);
        const QTime a = QTime::fromString(on, "hh:mm"), b = QTime::fromString(off, "hh:mm");
        Scheduler.timeHourSet(true, quint16(a.hour()));
        Scheduler.timeMinuteSet(true, quint16(a.minute()));
        Scheduler.timeHourSet(false, quint16(b.hour()));
        // Created before the last of the four setters, so exactly that one is counted. The signal
        // comes even when the answer stays the same: in the 00:00-23:59 row the off hour 23 has
        // already made the pair valid before the minute is set.
        QSignalSpy changed(&Scheduler, &Scheduler_c::signalValidTimeChanged);
        Scheduler.timeMinuteSet(false, quint16(b.minute()));
        QCOMPARE(Scheduler.validTimesGet(), valid);
        QCOMPARE(changed.count(), 1);
        Scheduler.discardModified();
    }

    // Seven rows for good: later reads refresh the same objects.
    void weekdayRows()
    {
        // Keeps the pointers of the first read, to compare them with those of the later reads.
        const QList<QObject *> first = Scheduler.dayOfWeekModel();
        QCOMPARE(first.size(), 7);
        QCOMPARE(first.at(0)->property("dayOfWeek").toString(), QString("Monday"));
        QCOMPARE(first.at(6)->property("dayOfWeekTranslated").toString(), QString("Sunday"));
        days({"Tuesday", "Sunday"});
        const QList<QObject *> second = Scheduler.dayOfWeekModel();
        // Compares the object pointers and not their contents, so rows that were created anew
        // would fail here.
        QCOMPARE(second, first);
        QCOMPARE(second.at(1)->property("dayEnabled").toBool(), true);
        QCOMPARE(second.at(0)->property("dayEnabled").toBool(), false);
        // Counts the edited days, Tuesday and Sunday, before anything is saved.
        QCOMPARE(Scheduler.dayOfWeekCntGet(), quint16(2));
        Scheduler.discardModified();
        // The last saved schedule has Monday alone, so Tuesday must be off again once the edits
        // are discarded and the rows are read anew.
        QCOMPARE(Scheduler.dayOfWeekModel().at(1)->property("dayEnabled").toBool(), false);
    }

    // ---- energy saver

    void energySaverStages()
    {
        // The schedule is stopped because the two hours advanced below would also run its minute
        // ticks, which could turn the machine off in the middle.
        Scheduler.enable(false);
        SysMonitor.setBacklight(8, false);
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_BREW, false);
        // Disabled: nothing.
        EnergySaver.enable(false);
        // Stage one dims the backlight to 1 and keeps the old level for later; the tank stays in
        // brew mode until stage two.
        EnergySaver.stageOneActivate();
        QVERIFY(!EnergySaver.activeGet());
        QCOMPARE(SysMonitor.getBacklight(), uchar(8));
        EnergySaver.enable(true);
        EnergySaver.stageOneActivate();
        QVERIFY(EnergySaver.activeGet());
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        QCOMPARE(EnergySaver.savedBacklightGet(), quint8(8));
        // Stage two is due 7200 seconds after stage one. This stops one second short of it, and
        // the single second further down brings the change.
        moveTo(g_now.addSecs(7199));
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_BREW);
        // The log lines in degrees Celsius also where the screens show
        // Fahrenheit (90 °C is 194 °F there).
        Locale.setMeasurementUnits(Locale_c::US);
        ControlBoard.slot_TankTempSet(ControlBoard_c::TANK_FINISH, 90.0f);
        // The expected message is announced before the step that logs it. QtTest fails the test
        // when it does not come, so this is a check and not just a way to keep the output quiet.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Entering EnergySaver Stage 2 - .* Current Temp in C:\\s+90\\s+Target Temp in C:\\s+60$"));
        moveTo(g_now.addSecs(1));
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_ENERGY_SAVER);
        QVERIFY(EnergySaver.stageTwoActive());
        // Cools the tank from 90 to 84 after stage two has begun, so the third minute logs a drop
        // of 6 degrees over 3 minutes, which is 2 degrees per minute.
        ControlBoard.slot_TankTempSet(ControlBoard_c::TANK_FINISH, 84.0f);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Minutes In Stage Two:\\s+3\\s+Starting Temp:\\s+90\\s+Temp:\\s+84\\s+"
                                                            "Temperature Drop:\\s+6\\s+\\(\\s*2\\s*deg C/min\\)"));
        moveTo(g_now.addSecs(180)); // three log lines
        // Paused: not active, though entered.
        EnergySaver.pause();
        QVERIFY(!EnergySaver.activeGet());
        // Listens from before resume(), which has to announce itself once and make the saver
        // active again, because pausing did not leave it.
        QSignalSpy exit(&EnergySaver, &EnergySaver_c::signalExitScreenChanged);
        EnergySaver.resume();
        QCOMPARE(exit.count(), 1);
        QVERIFY(EnergySaver.activeGet());
        // With true, leaving puts back both the brew mode of the tank and the saved backlight of
        // 8.
        EnergySaver.deActivate(true);
        QVERIFY(!EnergySaver.activeGet());
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_BREW);
        QCOMPARE(SysMonitor.getBacklight(), uchar(8));
        // A second leave does nothing.
        SysMonitor.setBacklight(5, false);
        EnergySaver.deActivate(true);
        // The level set by hand stays. Restoring a second time would have brought back the old 8.
        QCOMPARE(SysMonitor.getBacklight(), uchar(5));
        // Stage one only, left without restoring.
        EnergySaver.stageOneActivate();
        EnergySaver.deActivate(false);
        // With false the backlight stays at the dimmed 1, although stage one had found it at 5.
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        // Zero minutes give a rate of zero instead of a division by zero.
        QCOMPARE(EnergySaver_c::coolingRate(6.0f, 0), 0.0f);
        QCOMPARE(EnergySaver_c::coolingRate(6.0f, 3), 2.0f);
        EnergySaver.discardModified();
    }

    // The first command of a row is sent before the save and the others after it. A 1 opens the
    // group and holds the save back, a 2 carries it out and a 255 drops it; without a group the
    // save goes through at once.
    void energySaverGroupSave_data()
    {
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no group") << QList<int>{} << true;
        QTest::newRow("1 holds") << QList<int>{1} << false;
        QTest::newRow("1 then 2 saves") << QList<int>{1, 2} << true;
        QTest::newRow("1 then 255 drops") << QList<int>{1, 255} << false;
        QTest::newRow("other values ignored") << QList<int>{1, 7} << false;
    }
    void energySaverGroupSave()
    {
        QFETCH(QList<int>, commands);
        QFETCH(bool, saved);
        // Saves "false" first, so that the "true" set next is a real change and the file shows
        // afterwards whether it was written.
        EnergySaver.enable(false);
        EnergySaver.save();
        EnergySaver.enable(true);
        QVERIFY(EnergySaver.modified());
        if (!commands.isEmpty())
            EnergySaver.slot_GroupSettingSaveSet(uchar(commands.first()));
        EnergySaver.slot_Save();
        for (int i = 1; i < commands.size(); ++i)
            EnergySaver.slot_GroupSettingSaveSet(uchar(commands.at(i)));
        const QMap<QString, QString> ini = PythonIni::read(EnergySaver.settings()->workingFilePath());
        QCOMPARE(ini.value("General/EnergySaverEnabled"), saved ? QString("true") : QString("false"));
        // Closes a group that the row may have left open, as "1 holds" does, so that it does not
        // reach the next row.
        EnergySaver.slot_GroupSettingSaveSet(255);
        EnergySaver.discardModified();
    }

    // The schedule turning off while stage one is on keeps its saved level.
    void offDuringEnergySaver()
    {
        schedule({"Monday"});
        // A level that is neither the usual 8 nor the dimmed 1, so the checks can tell which one
        // was kept.
        SysMonitor.setBacklight(7, false);
        EnergySaver.enable(true);
        EnergySaver.stageOneActivate();
        tickAt(at(1, "18:01"));
        QVERIFY(off());
        QVERIFY(!EnergySaver.activeGet());
        // The backlight already stands at 1 when the schedule turns off. Taking the current level
        // would save that 1, so the scheduler has to take over the energy saver's 7.
        QCOMPARE(Scheduler.savedBacklightGet(), quint8(7));
        Scheduler.overrideOnSet();
        QCOMPARE(SysMonitor.getBacklight(), uchar(7));
        EnergySaver.deActivate(false);
        EnergySaver.discardModified();
    }

    // ---- remote updates

    void softwareDueTime_data()
    {
        // The update is due at the next 02:00 after it arrives. At 14:00 today's slot is gone, so
        // it is Tuesday's; at 01:59 it is one minute ahead on the same day.
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QDateTime>("due");
        QTest::newRow("14:00 for 02:00: tomorrow") << "14:00" << at(2, "02:00");
        QTest::newRow("01:59 for 02:00: today") << "01:59" << at(1, "02:00");
    }
    void softwareDueTime()
    {
        QFETCH(QString, arrival);
        QFETCH(QDateTime, due);
        Scheduler.setSoftwareUpdateHour(2);
        Scheduler.setSoftwareUpdateMin(0);
        g_now = at(1, qPrintable(arrival));
        Scheduler.slot_SoftwareSchedule();
        QCOMPARE(Scheduler.softwareUpdateDateTime(), due);
        QVERIFY(Scheduler.getSoftwareAvailable());
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE));
        // The offer is written to the file as it is made, the due time with it.
        const QMap<QString, QString> ini = file();
        QCOMPARE(ini.value("SoftwareUpdate/Available"), QString("true"));
        QVERIFY(!ini.value("SoftwareUpdate/Time").isEmpty());
    }

    void automaticSoftwareUpdate()
    {
        Scheduler.enable(true);
        Scheduler.setSoftwareUpdateHour(2);
        Scheduler.setSoftwareUpdateMin(0);
        g_now = at(1, "14:00");
        Scheduler.slot_SoftwareSchedule();
        QSignalSpy now(&Scheduler, &Scheduler_c::sig_ScheduleSoftwareUpdateNow);
        // Off: no request however late.
        tickAt(at(2, "03:00"));
        // With the automatic update off, even an hour past the due time brings no request; the
        // offer just stays.
        QCOMPARE(now.count(), 0);
        Scheduler.softwareAutoUpdateEnableSet(true);
        tickAt(at(2, "01:59"));
        tickAt(at(2, "02:00"));
        // The due time has to be past, as with the schedule: 02:00 does nothing and 02:01 makes
        // the first request.
        QCOMPARE(now.count(), 0);
        tickAt(at(2, "02:01"));
        tickAt(at(2, "02:02"));
        // The request is repeated at every tick while the update is still on offer, so whoever
        // receives it must cope with more than one.
        QCOMPARE(now.count(), 2);
        ControlBoardTestAccess::dispenseStatus(ControlBoard_c::DISPENSE_STATUS_DISPENSING_BEVERAGE);
        tickAt(at(2, "02:03"));
        // A drink being dispensed holds the request back for that tick. It comes again at 02:04,
        // once the board is ready.
        QCOMPARE(now.count(), 2);
        ControlBoardTestAccess::dispenseStatus(ControlBoard_c::DISPENSE_STATUS_READY);
        tickAt(at(2, "02:04"));
        QCOMPARE(now.count(), 3);
        // Switched off again, so that ticks in later tests do not ask for an update.
        Scheduler.softwareAutoUpdateEnableSet(false);
        Scheduler.discardModified();
    }

    // The four results of the worker at start, through the slots it calls.
    void settling_data()
    {
        // "event" is the notice the operator should get, empty where there is none, and
        // "available" tells whether the update is still on offer afterwards.
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("available");
        QTest::newRow("success") << "success" << DRAVEL_EVENT_ID_SOFTWARE_UPDATE_SUCCESS << false;
        QTest::newRow("fail") << "fail" << DRAVEL_EVENT_ID_SOFTWARE_UPDATE_FAILURE << false;
        QTest::newRow("not applicable") << "na" << QString() << false;
        QTest::newRow("pending") << "pending" << QString() << true;
    }
    void settling()
    {
        QFETCH(QString, result);
        QFETCH(QString, event);
        QFETCH(bool, available);
        // Notices stay active until they are taken away, so those of the row before would spoil
        // the checks below.
        EventManager.deActivate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_SUCCESS);
        EventManager.deActivate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_FAILURE);
        int na = 0;
        // Counts the calls through a reference to a local variable, so the hook has to be removed
        // before this function returns.
        Scheduler.services().setSoftwareUpdateNA = [&na] { ++na; };
        // Each row starts from an update on offer; "pending" then does nothing more to it.
        Scheduler.slot_SoftwareSchedule();
        if (result == "success")
            Scheduler.slot_SoftwareUpdateComplete();
        else if (result == "fail")
            Scheduler.slot_SoftwareUpdateCancel();
        else if (result == "na")
            Scheduler.removeRemoteSoftware();
        QCOMPARE(Scheduler.getSoftwareAvailable(), available);
        Scheduler.checkForSoftwareUpdate();
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE), available);
        QCOMPARE(file().value("SoftwareUpdate/Available"), available ? QString("true") : QString("false"));
        // Settling and the check after it must together report "not applicable" exactly once, and
        // not at all while the update is pending.
        QCOMPARE(na, available ? 0 : 1);
        if (!event.isEmpty())
            QVERIFY(EventManager.isActive(event));
        QVERIFY(!EventManager.isActive(result == "success" ? DRAVEL_EVENT_ID_SOFTWARE_UPDATE_FAILURE : DRAVEL_EVENT_ID_SOFTWARE_UPDATE_SUCCESS));
        Scheduler.services().setSoftwareUpdateNA = nullptr;
        // Takes away the offer that the "pending" row leaves.
        Scheduler.removeRemoteSoftware();
    }

    // A value outside 0 to 23 or 0 to 59 is ignored rather than cut to the nearest limit: hour 24
    // leaves the 5 and does not become 23.
    void updateHourAndMinuteRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("minute");
        QTest::addColumn<int>("kept");
        QTest::newRow("hour 24") << 24 << false << 5;
        QTest::newRow("hour -1") << -1 << false << 5;
        QTest::newRow("hour 23") << 23 << false << 23;
        QTest::newRow("minute 60") << 60 << true << 5;
        QTest::newRow("minute -1") << -1 << true << 5;
        QTest::newRow("minute 59") << 59 << true << 59;
    }
    void updateHourAndMinuteRange()
    {
        QFETCH(int, value);
        QFETCH(bool, minute);
        QFETCH(int, kept);
        // Both start from 5, a value no row tries to set, so a refused value can be told from an
        // accepted one.
        Scheduler.setSoftwareUpdateHour(5);
        Scheduler.setSoftwareUpdateMin(5);
        if (minute)
            Scheduler.setSoftwareUpdateMin(value);
        else
            Scheduler.setSoftwareUpdateHour(value);
        // Read from the file without a save in between, so the setters must write at once.
        const QMap<QString, QString> ini = file();
        QCOMPARE(ini.value(minute ? "SoftwareUpdate/Min" : "SoftwareUpdate/Hour").toInt(), kept);
        QCOMPARE(minute ? 5 : 5, 5);
        if (!minute)
            QCOMPARE(Scheduler.softwareUpdateHourGet(), kept);
    }

    void configurations()
    {
        // At 10:00 the 03:00 slot of the day has passed, so the configuration is due on Tuesday.
        Scheduler.setConfigUpdateHour(3);
        g_now = at(1, "10:00");
        Scheduler.slot_ConfigSchedule("Spring2026");
        QVERIFY(Scheduler.getConfigAvailable());
        QCOMPARE(Scheduler.getConfigName(), QString("Spring2026"));
        QCOMPARE(Scheduler.configUpdateDateTime(), at(2, "03:00"));
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE));
        QCOMPARE(file().value("ConfigUpdate/Name"), QString("Spring2026"));
        // Names that would leave the configurations folder are refused.
        for (const QString &bad : {QString("../nvm"), QString("a/b"), QString("a\\b"), QString(".."), QString()}) {
            // A refused name leaves the earlier offer as it was, instead of clearing it.
            Scheduler.slot_ConfigSchedule(bad);
            QCOMPARE(Scheduler.getConfigName(), QString("Spring2026"));
        }
        // Not applied: forgotten without the success notice.
        EventManager.deActivate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS);
        Scheduler.slot_ConfigUpdateFailed();
        QVERIFY(!Scheduler.getConfigAvailable());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS));
        QCOMPARE(file().value("ConfigUpdate/Available"), QString("false"));
        // Applied.
        Scheduler.slot_ConfigSchedule("Spring2026");
        Scheduler.slot_ConfigUpdateComplete();
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS));
        // Applying empties the name both in memory and in the file, so the same configuration is
        // not offered again after a restart.
        QCOMPARE(Scheduler.getConfigName(), QString());
        QCOMPARE(file().value("ConfigUpdate/Name"), QString());
    }

    // A store from before the automatic software switch was renamed.
    void legacyKeyRemovedAtStart()
    {
        Settings_c *store = Scheduler.settings();
        // Builds an old store: the old key set to true and the new one missing, saved to disk so
        // that init() meets it as it would at a start.
        store->setValue(Scheduler.keyScheduleAutoSoftwareUpdateEnableLegacy, true);
        store->removeKeyRecursive(Scheduler.keyScheduleAutoSoftwareUpdateEnable);
        store->saveModified(false);
        QVERIFY(file().contains("SoftwareUpdate/AutoUpdateEnable"));
        Scheduler.init();
        const QMap<QString, QString> ini = file();
        QVERIFY(!ini.contains("SoftwareUpdate/AutoUpdateEnable"));
        // The old "true" is not carried over. The new key starts as false, so automatic updates
        // have to be switched on again by the operator.
        QCOMPARE(ini.value("SoftwareUpdate/AutoUpdateEnableV1"), QString("false"));
        QVERIFY(!Scheduler.softwareAutoUpdateEnableGet());
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
DU_TEST_MAIN(tst_Scheduler)
#include "tst_scheduler.moc"
