// What the boards report, over the real link and the board simulator: machine
// errors per board subsystem and their events, digital inputs, doors and the
// piston, measured values with their units and heater events, and the whole
// precedence of the dispense readiness for coffee and hot water.

#include "DataGroupRxResults.h"
#include "DravelEventIds.h"
#include "MachineFixture.h"
#include "Settings.h"

#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

// Sends frames as the boards would and checks what ControlBoard makes of them: properties,
// signals, events, log rows and the two readiness codes. Most tests put a QSignalSpy on a signal,
// send a batch with board.send(), then compare the spy's count with the state reached, which shows
// whether a repeated report is treated as a change. ControlBoard, EventManager and Locale are
// shared by the whole run, so state passes from row to row and test to test. The first-report test
// therefore has to run first, and tests that change a mode, unit or lockout set it back.
Q_DECLARE_METATYPE(QVector<BoardFrame>)

using namespace machine_fixture;

// Sets internal state that the tests can't bring about with a frame: the brew lockout, the data
// group mode, and the recipe and size that a failed dispense is logged with.
class ControlBoardTestAccess
{
public:
    static ControlBoard_c &m() { return ControlBoard; }
    // The ready temperature is in degrees Celsius, whatever unit the display uses. Tests leave
    // with (false, 0) so that later readiness checks are not locked out.
    static void setLockout(bool enabled, float readyC)
    {
        m().m_brewLockoutEnabled = enabled;
        m().m_tankTempReadyC = readyC;
    }
    // Takes a plain int and casts it, so the caller must pass one of the enum_GroupRxModes values.
    static void setGroupMode(int mode) { m().m_GroupDataRxMode = ControlBoard_c::enum_GroupRxModes(mode); }
    static void setCapture(const QString &recipe, int size)
    {
        m().m_LastRecipeName = recipe;
        m().m_LastDrinkSize = size;
    }
};

namespace {

// "sub:code sub:code ..." as error frames.
QVector<BoardFrame> errorFrames(const QString &text)
{
    QVector<BoardFrame> frames;
    // Empty parts are skipped, so extra blanks or an empty text add no frame. Each remaining word
    // needs its colon, since both halves are indexed without a check.
    for (const QString &pair : text.split(QLatin1Char(' '), QString::SkipEmptyParts)) {
        const QStringList p = pair.split(QLatin1Char(':'));
        // "0:2 0:4" becomes machineError(0, 2) and machineError(0, 4), in that order; the order
        // matters because later codes act on what earlier ones left.
        frames << BoardSimulator::machineError(p[0].toInt(), p[1].toInt());
    }
    return frames;
}

// Switches the HVIO connection state through its communication event and not by cutting the link,
// so frames still arrive while the board counts as lost. That lets a test send a report in exactly
// this state.
void setHvio(bool up)
{
    if (up)
        EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO);
    else
        EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO);
    QCOMPARE(ControlBoard.hvioConnectedStatusGet(), up);
}

// What the remoteCmdMode hook answers. It lives outside the class so the hook, installed once in
// initTestCase(), sees each later change.
bool remoteMode = false;

} // namespace

class TestMachineReports : public QObject
{
    Q_OBJECT
    Board board;

    QString eventLogFile() const { return EventLog.databaseFilePath(); }
    // Counts the failed dispenses in the event log by querying the database file itself, so it
    // sees rows only once they have been written. Tests compare with an earlier count or wait for
    // it to grow.
    int failRows() const
    {
        return sqlite(eventLogFile(), QStringLiteral("SELECT count(*) FROM tblEvents WHERE Data4='Brew Error';")).toInt();
    }

private slots:
    void initTestCase()
    {
        ControlBoard.services().remoteCmdMode = [] { return remoteMode; };
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
    }
    void cleanupTestCase() { board.stop(); }

    // ---- machine errors
    // The first report of each subsystem is taken even when it repeats 0:
    // it clears what was left active; a second 0 does nothing.
    void firstReportsClear()
    {
        // The events are raised by hand, with no error report behind them, like events left over
        // from before a restart. Only a first report of 0 that is really processed can clear them.
        for (const QString &e : {DRAVEL_EVENT_ID_BREW_ERROR_NO_LATCH, DRAVEL_EVENT_ID_BREW_ERROR_PUMP_FLOW_LIMIT,
                                 DRAVEL_EVENT_ID_LEFT_GRINDER_OVERCURRENT, DRAVEL_EVENT_ID_PISTON_INIT_PENDING,
                                 DRAVEL_EVENT_ID_SWIPER_NOT_FOUND, DRAVEL_EVENT_ID_WATER_PUMP_STALLED})
            EventManager.activate(e);
        // Subsystem 0 is the brew unit, 1 the left grinder, 4 the water pump, 5 the piston and 6
        // the swiper. A first report happens once per run, so this test can't move behind the
        // error tables.
        QSignalSpy brew(&ControlBoard, &ControlBoard_c::signalBrewErrorStatusChanged);
        QSignalSpy grinder(&ControlBoard, &ControlBoard_c::signalGrinderErrorStatusChanged);
        board.send(errorFrames("0:0 1:0 4:0 5:0 6:0"));
        QCOMPARE(brew.count(), 1);
        QCOMPARE(grinder.count(), 1);
        for (const QString &e : {DRAVEL_EVENT_ID_BREW_ERROR_NO_LATCH, DRAVEL_EVENT_ID_BREW_ERROR_PUMP_FLOW_LIMIT,
                                 DRAVEL_EVENT_ID_LEFT_GRINDER_OVERCURRENT, DRAVEL_EVENT_ID_PISTON_INIT_PENDING,
                                 DRAVEL_EVENT_ID_SWIPER_NOT_FOUND, DRAVEL_EVENT_ID_WATER_PUMP_STALLED})
            QVERIFY2(!EventManager.isActive(e), qPrintable(e));
        board.send(errorFrames("0:0 1:0"));
        QCOMPARE(brew.count(), 1);
        QCOMPARE(grinder.count(), 1);
        // Clearing reports are not failed dispenses, so the event log has no row yet.
        QCOMPARE(failRows(), 0);
    }

    // One table per family; each row's frames follow the previous rows'.
    void errorTables_data()
    {
        QTest::addColumn<QString>("frames");
        QTest::addColumn<bool>("hvioDown");
        QTest::addColumn<QString>("property");
        // The value the property shows, which need not be the code on the wire: brew code 33 reads
        // as 9, and piston code 64 as 25.
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("inactive");
        QTest::addColumn<int>("changes"); // emissions of the family's signal
        const QStringList brewAll{"BrewErrorNoLatch", "BrewErrorGrindTimeout", "BrewErrorPistonMoveTimeout", "BrewErrorPumpTimeout",
                                  "BrewErrorPushoutTimeout", "BrewErrorNoSwipe", "BrewErrorNoSwipeReturn", "BrewErrorPistonNotReady",
                                  "BrewErrorPistonNotClosed", "BrewErrorPumpFlowLimit"};
        // A code that doesn't belong to the brew unit changes neither the value nor the events and
        // gives no signal.
        QTest::newRow("brew: grinder code 9 ignored") << "0:9" << false << "brewError" << 0 << QStringList() << brewAll << 0;
        QTest::newRow("brew: 33 is piston not closed") << "0:33" << false << "brewError" << 9 << QStringList{"BrewErrorPistonNotClosed"}
                                                       << QStringList{"BrewErrorNoLatch"} << 1;
        // Non-zero codes add events and don't replace them: the one raised by 33 in the row before
        // is still active here, while the value follows the latest code. Only a 0 takes them back,
        // as the next row shows.
        QTest::newRow("brew: 2 then 4 leave both") << "0:2 0:4" << false << "brewError" << 4
                                                   << QStringList{"BrewErrorGrindTimeout", "BrewErrorPumpTimeout", "BrewErrorPistonNotClosed"}
                                                   << QStringList() << 2;
        QTest::newRow("brew: 0 clears the ten") << "0:0" << false << "brewError" << 0 << QStringList() << brewAll << 1;
        QTest::newRow("brew: repeated code") << "0:5 0:5" << false << "brewError" << 5 << QStringList{"BrewErrorPushoutTimeout"}
                                             << QStringList() << 1;
        QTest::newRow("grinder: 42 then 9 raise both")
            << "1:42 1:9" << false << "grinderStatus" << 1
            << QStringList{"LeftHopperRemovedDuringGrinding", "LeftGrinderOvercurrent"} << QStringList{"LeftGrinderNocurrent"} << 2;
        QTest::newRow("grinder: 0 clears all three") << "1:0" << false << "grinderStatus" << 0 << QStringList()
                                                      << QStringList{"LeftHopperRemovedDuringGrinding", "LeftGrinderOvercurrent",
                                                                     "LeftGrinderNocurrent"}
                                                      << 1;
        // The value column looks at the left grinder, the first in the list, so it stays 0 while
        // the centre grinder's event is raised. Code 33 means something to the brew unit but not
        // to a grinder, so just one change is counted.
        QTest::newRow("grinder: centre 10, right brew code ignored")
            << "2:10 3:33" << false << "grinderStatus" << 0 << QStringList{"CenterGrinderNocurrent"} << QStringList{"RightGrinderOvercurrent"} << 1;
        QTest::newRow("grinder: centre 0") << "2:0" << false << "grinderStatus" << 0 << QStringList() << QStringList{"CenterGrinderNocurrent"} << 1;
        QTest::newRow("pump: 12 stalls, 41 adds") << "4:12 4:41" << false << "waterPumpError" << 4
                                                  << QStringList{"WaterPumpStalled", "WaterPumpFlowMeterFail"} << QStringList{"WaterPumpLowFlowSupply"} << 2;
        QTest::newRow("pump: 0 clears four") << "4:0" << false << "waterPumpError" << 0 << QStringList()
                                             << QStringList{"WaterPumpStalled", "WaterPumpFlowMeterFail", "WaterPumpLowFlowBlockage", "WaterPumpLowFlowSupply"} << 1;
        QTest::newRow("piston: 16 raises") << "5:16" << false << "pistonError" << 3 << QStringList{"PistonErrorStallUpNotHome"} << QStringList() << 1;
        // The value is stored even with the board lost, but the init-pending event stays off. The
        // stall event of the row before remains, because 44 is not a 0.
        QTest::newRow("piston: 44 with HVIO down is cleared") << "5:44" << true << "pistonError" << 24 << QStringList{"PistonErrorStallUpNotHome"}
                                                              << QStringList{"PistonErrorInitPending"} << 1;
        QTest::newRow("piston: 64 last of the list") << "5:64" << false << "pistonError" << 25 << QStringList{"PistonErrorStallUpAtSwiper"}
                                                     << QStringList() << 1;
        QTest::newRow("piston: 0 clears") << "5:0" << false << "pistonError" << 0 << QStringList()
                                          << QStringList{"PistonErrorStallUpNotHome", "PistonErrorStallUpAtSwiper"} << 1;
        QTest::newRow("swiper: 31 then 32") << "6:31 6:32" << false << "swiperError" << 3
                                            << QStringList{"SwiperDidNotExtend", "SwiperDidNotReturn"} << QStringList{"SwiperNotFound"} << 2;
        // 12 is a pump code and unknown to the swiper, so only the 0 counts as a change.
        QTest::newRow("swiper: 0 clears") << "6:0 6:12" << false << "swiperError" << 0 << QStringList()
                                          << QStringList{"SwiperDidNotExtend", "SwiperDidNotReturn"} << 1;
    }
    void errorTables()
    {
        QFETCH(QString, frames);
        QFETCH(bool, hvioDown);
        QFETCH(QString, property);
        QFETCH(QStringList, active);
        QFETCH(QStringList, inactive);
        // The family is known only at run time from the row's property name, so the spy is built
        // from a SIGNAL() string and not from a member pointer.
        const QMap<QString, const char *> signalOf{{"brewError", SIGNAL(signalBrewErrorStatusChanged())},
                                                    {"grinderStatus", SIGNAL(signalGrinderErrorStatusChanged())},
                                                    {"waterPumpError", SIGNAL(signalWaterPumpErrorStatusChanged())},
                                                    {"pistonError", SIGNAL(signalPistonErrorStatusChanged())},
                                                    {"swiperError", SIGNAL(signalSwiperErrorStatusChanged())}};
        QSignalSpy changes(&ControlBoard, signalOf.value(property));
        if (hvioDown)
            setHvio(false);
        board.send(errorFrames(frames));
        // Restored before the first check, because a failing check leaves the function and would
        // hand the lost board to the next row.
        if (hvioDown)
            setHvio(true);
        const QVariant v = ControlBoard.property(property.toLatin1());
        // grinderStatus is a list with one entry per grinder, the other properties are single
        // numbers; for the list the first entry is compared.
        QTEST(v.type() == QVariant::List ? v.toList().at(0).toInt() : v.toInt(), "value");
        for (const QString &e : active)
            QVERIFY2(EventManager.isActive(e), qPrintable(e));
        for (const QString &e : inactive)
            QVERIFY2(!EventManager.isActive(e), qPrintable(e));
        QTEST(changes.count(), "changes");
    }

    void serviceTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::newRow("62") << 62 << "Direct hot water valve blocked" << 1;
        QTest::newRow("45") << 45 << "Inlet connected and supply on" << 1;
        QTest::newRow("99 unknown") << 99 << "Unknown error" << 1;
        // Depends on the row before: the same code again gives no second signal. Running this row
        // alone would give a different count.
        QTest::newRow("99 again: nothing") << 99 << "Unknown error" << 0;
        QTest::newRow("0 empties") << 0 << "" << 1;
    }
    void serviceTexts()
    {
        QFETCH(int, code);
        QSignalSpy changes(&ControlBoard, &ControlBoard_c::systemServiceErrorStringChanged);
        // Subsystem 7 carries service codes; they end up as a text for the display and not as a
        // number.
        board.send({BoardSimulator::machineError(7, code)});
        QTEST(ControlBoard.property("systemServiceErrorString").toString(), "text");
        QTEST(changes.count(), "changes");
    }

    void cleanInPlaceErrors()
    {
        QSignalSpy ravo(&ControlBoard, &ControlBoard_c::sig_RAVOIOErrorSet);
        board.send(errorFrames("8:54 8:58 8:54 8:63 9:1 12:1"));
        // Of the six frames three are passed on: both 54s as 1, and 63 as 10. Code 58 and the
        // reports of subsystems 9 and 12 give no signal.
        QCOMPARE(ravo.count(), 3);
        QCOMPARE(ravo.at(0).at(0).toInt(), 1);
        QCOMPARE(ravo.at(1).at(0).toInt(), 1); // no change test
        QCOMPARE(ravo.at(2).at(0).toInt(), 10);
    }

    void valveErrorsFixedFalse()
    {
        // (The clean-in-place valves' events are registered by that unit's event setup, not here.)
        const QStringList valves{"Inlet", "BrewChamberFill", "Hotwater", "BrewTankDrain", "BrewChamberDispense", "TopPiston", "Ambient",
                                 "BrewChamberDrain", "BrewChamberVent", "ChillerIn", "ChillerOut", "ChillerWater", "HotwaterDirect"};
        // Each valve gets just one of its two events, chosen by the length of its name: "Inlet"
        // has 5 letters and is raised as shorted, "Hotwater" has 8 and is raised as not detected.
        // So both kinds are shown to be enough to mark a valve.
        for (const QString &v : valves)
            EventManager.activate("Valve" + v + (v.size() % 2 ? "Shorted" : "NoDetect"));
        const QVariantList list = ControlBoard.valveErrStatusGet();
        QCOMPARE(list.size(), 31);
        // These 18 positions stay false. The other 13 (1 to 9, 19, 20, 21 and 25) must be true, as
        // many as there are valves in the list above.
        const QList<int> never{0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23, 24, 29, 30, 26, 27, 28};
        for (int i = 0; i < 31; ++i)
            QVERIFY2(list.at(i).toBool() == !never.contains(i), qPrintable(QString::number(i)));
        for (const QString &v : valves)
            EventManager.deActivate("Valve" + v + (v.size() % 2 ? "Shorted" : "NoDetect"));
        // With the events gone no entry may stay true, so the list follows the active events and
        // latches nothing.
        QVERIFY(!ControlBoard.valveErrStatusGet().contains(true));
    }

    // One "DispenseFail" row for a cycle that ended in an error; none for a
    // second error of the same cycle, none for a cycle that ended without one.
    void dispenseFailOnlyForRealErrors()
    {
        // The apostrophe in the recipe name is deliberate test data: it would break an SQL
        // statement that pasted the name in unquoted form. The size 2 is logged as a number in the
        // event log and as L in the test log.
        ControlBoardTestAccess::setCapture("Joe's Blend", 2);
        const int before = failRows();
        // Status 3 starts a dispense, 0 ends it, and the error report that follows decides whether
        // the cycle failed.
        board.send({BoardSimulator::machineStatus(0, 3), BoardSimulator::machineStatus(0, 0), BoardSimulator::machineError(0, 2)});
        QTRY_COMPARE(failRows(), before + 1);
        board.send(errorFrames("0:4"));
        // This cycle ends with error 0, which uses up the pending check. The 8 sent afterwards
        // therefore belongs to no cycle and must not be logged as a failed dispense.
        board.send({BoardSimulator::machineStatus(0, 3), BoardSimulator::machineStatus(0, 0), BoardSimulator::machineError(0, 0)});
        // the cycle ended without an error: no row; the flag is cleared all the same
        board.send(errorFrames("0:8"));
        // A row that should not appear can't be waited for, so the test gives a late write 300 ms
        // to show up before it counts.
        QTest::qWait(300);
        QCOMPARE(failRows(), before + 1);
        QCOMPARE(sqlite(eventLogFile(), "SELECT Data1||'|'||Data2||'|'||Data3 FROM tblEvents WHERE Data4='Brew Error';"),
                 QString("Joe's Blend|2|BREW_ERROR_GRIND_TIMEOUT"));
        // Each new brew error is a "BrewError" row of the test log.
        QCOMPARE(sqlite(ControlBoard.testLogFilePath(),
                        "SELECT group_concat(RecipeName||'/'||DrinkSize||'/'||Data, ',') FROM tblTestLog WHERE Type='BrewError' AND RecipeName='Joe''s Blend';"),
                 QString("Joe's Blend/L/BREW_ERROR_GRIND_TIMEOUT,Joe's Blend/L/BREW_ERROR_PUMP_TIMEOUT,Joe's Blend/L/BREW_ERROR_PISTON_NOT_READY"));
        // Clears the brew events that 2, 4 and 8 raised, so they don't reach the tests that
        // follow.
        board.send(errorFrames("0:0"));
    }

    // ---- inputs, doors, piston
    void dripTray()
    {
        QSignalSpy pin(&ControlBoard, &ControlBoard_c::signalDripTrayPinLevelChanged);
        QSignalSpy status(&ControlBoard, &ControlBoard_c::signalDripTrayStatusChanged);
        // Raised by hand so that the first report of an installed tray has an event to clear.
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
        board.send({BoardSimulator::digitalInput(6, 2)});
        QCOMPARE(pin.count(), 1);
        QCOMPARE(status.count(), 1);
        QVERIFY(ControlBoard.isDripTrayInstalled());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED));
        // Level 2 repeats the installed state and signals nothing; level 1 means removed and
        // brings the count to two.
        board.send({BoardSimulator::digitalInput(6, 2), BoardSimulator::digitalInput(6, 1)});
        QCOMPARE(status.count(), 2);
        QVERIFY(ControlBoard.property("dripTrayRemoved").toBool());
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED));
        // Level 0 is neither installed nor removed. The status becomes unknown, the removed event
        // is withdrawn, and readiness must not report a missing tray.
        board.send({BoardSimulator::digitalInput(6, 0)});
        QCOMPARE(ControlBoard.property("dripTrayStatus").toInt(), int(ControlBoard_c::DRIP_TRAY_STATUS_UNKNOWN));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED));
        QCOMPARE(pin.last().at(0).toBool(), false);
        // Recomputes the readiness at once, so the check doesn't depend on the periodic update.
        ControlBoard.readyStatusUpdate();
        QVERIFY(ControlBoard.dispenseReadyStatusGet() != ControlBoard_c::DISPENSE_STATUS_DRIP_TRAY_REMOVED);
    }

    void hopperDetectFollowsHvio()
    {
        QSignalSpy detect(&ControlBoard, &ControlBoard_c::signalHopperDetectStatusChanged);
        // Input 3 at level 1 means the left hopper is not detected. With HVIO lost that reading
        // raises no event.
        setHvio(false);
        board.send({BoardSimulator::digitalInput(3, 1)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_HOPPER_NOT_DETECTED));
        QCOMPARE(detect.count(), 1); // the first report
        setHvio(true);
        board.send({BoardSimulator::digitalInput(3, 1)});
        // The level is the same as before, yet the event appears now: each report is weighed
        // against the HVIO state of the moment, and not just compared with the last level.
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_HOPPER_NOT_DETECTED));
        QCOMPARE(detect.count(), 2); // the event moved
        board.send({BoardSimulator::digitalInput(3, 1)});
        QCOMPARE(detect.count(), 2); // nothing moved
        setHvio(false);
        // With the board lost again the same report takes the event back.
        board.send({BoardSimulator::digitalInput(3, 1)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_HOPPER_NOT_DETECTED));
        setHvio(true);
        board.send({BoardSimulator::digitalInput(3, 2)});
        QCOMPARE(ControlBoard.hopperDetectedGet().at(0).toInt(), 2);
    }

    void doorCycles()
    {
        // The door was open when the display was last on.
        {
            // The inner block matters: QSettings writes the file when it is destroyed, so the
            // stored status is in place before the first door report.
            QSettings saved(ControlBoard.doorCyclesPathFileName(), QSettings::IniFormat);
            saved.setValue("DoorCycleLastDoorStatus", 1);
        }
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signalDoorStatusChanged);
        QSignalSpy openToClosed(&ControlBoard, &ControlBoard_c::signalDoorStatusOpenToClosed);
        board.send({BoardSimulator::doorStatus(0, 1)});
        QCOMPARE(changed.count(), 1);
        // The first report is open, as stored, so the door has not moved while the display was off
        // and no cycle is counted. The status signal still comes, because this is the first status
        // of the run.
        QCOMPARE(ControlBoard.doorCyclesCurrentGet(), 0u);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_DOOR_OPEN));
        board.send({BoardSimulator::doorStatus(0, 2)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_DOOR_OPEN));
        board.send({BoardSimulator::doorStatus(0, 1), BoardSimulator::doorStatus(0, 1)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_DOOR_OPEN));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(openToClosed.count(), 1);
        // Each movement counts as one: closing gives 1, opening again gives 2, and the repeated
        // open adds nothing.
        QCOMPARE(ControlBoard.doorCyclesCurrentGet(), 2u);
        QCOMPARE(ControlBoard.doorCyclesLifetimeGet(), 2u);
        const QMap<QString, QString> ini = iniRead(ControlBoard.doorCyclesPathFileName());
        QCOMPARE(ini.value("General/DoorCycleCurrent"), QString("2"));
        QCOMPARE(ini.value("General/DoorCycleLifeTime"), QString("2"));
        QCOMPARE(ini.value("General/DoorCycleLastDoorStatus"), QString("1"));
        // The time stamp can't be compared with a fixed text, so the test only asks that it parses
        // in Qt's text format.
        QVERIFY(QDateTime::fromString(ini.value("General/DoorCycleLastTimeStamp"), Qt::TextDate).isValid());
        // Upper and lower doors signal their own changes only; door 3 is ignored.
        board.send({BoardSimulator::doorStatus(1, 2), BoardSimulator::doorStatus(1, 2), BoardSimulator::doorStatus(2, 1),
                    BoardSimulator::doorStatus(2, 1), BoardSimulator::doorStatus(3, 1)});
        QTRY_COMPARE(changed.count(), 5); // the opening's once the file systems are flushed
        QCOMPARE(ControlBoard.property("doorStatusLower").toInt(), 1);
        // Closes the front door again; left open, it would keep the machine from being ready in
        // later tests.
        board.send({BoardSimulator::doorStatus(0, 2)});
    }

    // The lower door's opening is shown and signalled only once the file
    // systems' flush has returned; the flush runs off the GUI thread, whose
    // event loop goes on meanwhile. Changes reported during a flush come in
    // the order reported, each signal with its own status; an opening
    // behind the running flush waits for one of its own, and a repeated
    // report flushes nothing more.
    void lowerDoorFlushesBeforeItsSignal()
    {
        // Two semaphores hold the flush at a known point: the worker releases "entered" when it is
        // inside, then waits for "release", which the test gives when it wants the flush to
        // return.
        QSemaphore entered, release;
        int flushes = 0;
        ControlBoard.lowerDoorSteps().setFlush([&] {
            ++flushes; // the worker's, read by the test only once the flush has returned
            entered.release();
            release.acquire();
        });
        QStringList seen; // doorStatusLower at each signal
        // Records the property at the moment of the signal, so the list shows both the order of
        // the changes and that each signal already comes with its own status.
        const QMetaObject::Connection c = connect(&ControlBoard, &ControlBoard_c::signalDoorStatusChanged, this, [&] {
            seen << ControlBoard.property("doorStatusLower").toString();
        });
        using CB = ControlBoard_c;
        // The slot is called directly, so the reports arrive one after the other on this thread
        // without any link delay. The lower door was left open by the door cycle test, so closing
        // it is a change.
        ControlBoard.slot_DoorStatusReceived(CB::DSPLNK_SUBSYS_DOOR_LOWER, CB::DOOR_STATUS_CLOSED);
        QCOMPARE(seen, QStringList{"2"}); // no flush: at once

        ControlBoard.slot_DoorStatusReceived(CB::DSPLNK_SUBSYS_DOOR_LOWER, CB::DOOR_STATUS_OPEN);
        // This blocks the GUI thread until the flush has begun. It can succeed only because the
        // flush runs on another thread.
        QVERIFY(entered.tryAcquire(1, 10000));
        bool loopRan = false;
        QTimer::singleShot(0, this, [&] { loopRan = true; });
        QTRY_VERIFY(loopRan); // the held flush does not hold the event loop
        // Three reports arrive behind the held flush: a closing, an opening and the same opening
        // again.
        ControlBoard.slot_DoorStatusReceived(CB::DSPLNK_SUBSYS_DOOR_LOWER, CB::DOOR_STATUS_CLOSED);
        ControlBoard.slot_DoorStatusReceived(CB::DSPLNK_SUBSYS_DOOR_LOWER, CB::DOOR_STATUS_OPEN);
        ControlBoard.slot_DoorStatusReceived(CB::DSPLNK_SUBSYS_DOOR_LOWER, CB::DOOR_STATUS_OPEN);
        QCoreApplication::processEvents();
        // Nothing may overtake the held opening, not even the closing, which needs no flush
        // itself. So the property still shows the old 2.
        QCOMPARE(seen, QStringList{"2"});
        QCOMPARE(ControlBoard.property("doorStatusLower").toInt(), 2);

        release.release(); // the first flush returns: its opening, then the closing
        QTRY_COMPARE(seen, (QStringList{"2", "1", "2"}));
        // Proves that the second opening has started its own flush; until that returns, its signal
        // must stay out of the list.
        QVERIFY(entered.tryAcquire(1, 10000)); // the second opening's own flush
        QCoreApplication::processEvents();
        QCOMPARE(seen, (QStringList{"2", "1", "2"}));
        release.release();
        QTRY_COMPARE(seen, (QStringList{"2", "1", "2", "1"}));
        QTRY_VERIFY(ControlBoard.lowerDoorSteps().idle());
        // Three openings were reported and two flushed, since the repeated one was no change.
        QCOMPARE(flushes, 2);
        // With nothing queued a closing is signalled within the call, so no waiting check is
        // needed. It also leaves the door closed for later tests.
        ControlBoard.slot_DoorStatusReceived(CB::DSPLNK_SUBSYS_DOOR_LOWER, CB::DOOR_STATUS_CLOSED);
        QCOMPARE(seen, (QStringList{"2", "1", "2", "1", "2"}));
        // Both lambdas use local variables of this function, so neither may stay in place for the
        // tests that follow.
        disconnect(c);
        ControlBoard.lowerDoorSteps().setFlush(nullptr);
    }

    void lowPowerJumperAndCleanInPlacePins()
    {
        QSignalSpy jumper(&ControlBoard, &ControlBoard_c::sig_LowPowerModeDetectPinLevelRx);
        QSignalSpy tankFull(&ControlBoard, &ControlBoard_c::sig_RAVOTankFullPinLevelChanged);
        // Two inputs with different rules share one batch: 14 is passed on at every report, 9 only
        // when its level changes, and 7 must not be mistaken for 9.
        board.send({BoardSimulator::digitalInput(14, 2), BoardSimulator::digitalInput(14, 2), BoardSimulator::digitalInput(14, 1),
                    BoardSimulator::digitalInput(14, 3), BoardSimulator::digitalInput(9, 2), BoardSimulator::digitalInput(9, 2),
                    BoardSimulator::digitalInput(9, 1), BoardSimulator::digitalInput(7, 2)});
        QCOMPARE(jumper.count(), 4);
        QCOMPARE(jumper.at(0).at(0).toInt(), 2);
        QCOMPARE(jumper.at(1).at(0).toInt(), 2);
        QCOMPARE(jumper.at(2).at(0).toInt(), 1);
        // Level 3 is outside the known levels and is passed on as 0.
        QCOMPARE(jumper.at(3).at(0).toInt(), 0);
        QCOMPARE(tankFull.count(), 2);
        QCOMPARE(tankFull.at(0).at(0).toBool(), true);
        QCOMPARE(tankFull.at(1).at(0).toBool(), false);
    }

    void pistonStatus()
    {
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signalPistonStatusChanged);
        board.send({BoardSimulator::pistonStatus(3), BoardSimulator::pistonStatus(3), BoardSimulator::pistonStatus(1)});
        // Three reports, two changes: 3 is new, the second 3 repeats it, and 1 is the home
        // position.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(ControlBoard.property("pistonStatusName").toString(), QString("PISTON_STATUS_HOME"));
    }

    // ---- measured values
    void measuredValues()
    {
        QSignalSpy temps(&ControlBoard, &ControlBoard_c::signalTankTempChanged);
        QSignalSpy deltas(&ControlBoard, &ControlBoard_c::sig_FreqInCountDeltaChanged);
        Locale.setMeasurementUnits(Locale_c::Metric);
        board.send({BoardSimulator::tankTemperature(0, 105.0), BoardSimulator::tankTemperature(1, 90.0),
                    BoardSimulator::tankTemperature(2, 20.0), BoardSimulator::tankTemperature(3, 50.0),
                    BoardSimulator::heaterStatus(0, 2, 0), BoardSimulator::heaterStatus(1, 2, 0), BoardSimulator::heaterStatus(2, 1, 0)});
        // The four temperatures of the batch give one signal between them, and the valid list has
        // three entries, so the fourth tank doesn't show there.
        QCOMPARE(temps.count(), 1);
        // 105 is a valid reading but no lockout; the inlet heater is off, still available
        QCOMPARE(ControlBoard.tankTempsValid_ListGet(), (QVariantList{true, true, true}));
        // 105 is below a ready temperature of 106 and still must not lock out brewing, unlike the
        // 80 against 85 in the readiness table.
        ControlBoardTestAccess::setLockout(true, 106);
        QVERIFY(!ControlBoard.brewLockoutStatusGet());
        ControlBoardTestAccess::setLockout(false, 0);

        QVariantList accumulated;
        // The board's counter is turned into a running total. 1000 is only the starting point (0),
        // 1500 adds 500, 1200 is lower than before and becomes the new starting point without
        // subtracting, and 1300 adds 100, which makes 600.
        for (quint32 c : {1000u, 1500u, 1200u, 1300u}) {
            board.send({BoardSimulator::flowCount(0, c)});
            accumulated << ControlBoard.freqInCountGet().at(0);
        }
        QCOMPARE(accumulated, (QVariantList{0u, 500u, 500u, 600u}));
        // Only real increases are signalled, so the starting point and the step back give nothing.
        QCOMPARE(deltas.count(), 2);
        QCOMPARE(deltas.at(0).at(1).toUInt(), 500u);
        QCOMPARE(deltas.at(1).at(1).toUInt(), 100u);

        board.send({BoardSimulator::pumpPressure(0, 100), BoardSimulator::brewPressure(0, 250), BoardSimulator::brewPressure(2, 999),
                    BoardSimulator::pumpSpeed(0, 0.1), BoardSimulator::voltage(2, 24.1), BoardSimulator::voltage(12, 5),
                    BoardSimulator::acCurrent(0, 3.5), BoardSimulator::dcCurrent(1, 1.2), BoardSimulator::brewFlow(0, 4.5)});
        QCOMPARE(ControlBoard.waterPumpPressureGet(), 100.0f);
        // The 999 came from brew pressure subsystem 2 in the same batch and must not replace the
        // 250 of subsystem 0.
        QCOMPARE(ControlBoard.brewPressureGet(), 250.0f);
        QVERIFY(!ControlBoard.isWaterPumpIdle(true)); // 0.1 rpm is turning
        // The link carries tenths of an rpm; 0.05 comes from the demo mode's direct call.
        ControlBoard.slot_WaterPumpSpeedReceived(0, 0.05f);
        // Idle means close to zero and not exactly zero: 0.05 counts as idle, 0.1 does not.
        QVERIFY(ControlBoard.isWaterPumpIdle(true));
        QCOMPARE(ControlBoard.voltagesGet().at(2).toFloat(), 24.1f);
        QCOMPARE(ControlBoard.property("acCurrent").toFloat(), 3.5f);
        QCOMPARE(ControlBoard.property("dcCurrent").toFloat(), 1.2f);
        QCOMPARE(ControlBoard.waterPumpRateGet(), 4.5f);

        Locale.setMeasurementUnits(Locale_c::US);
        // The readings are kept in metric units and converted when read, so no new frame is needed
        // after the switch: 100 kPa is 14.50377 psi. The small tolerance allows for float
        // rounding.
        QVERIFY(qAbs(ControlBoard.waterPumpPressureGet() - 14.50377f) < 1e-4f);
        // 90 °C times 9/5 plus 32 is 194 °F. With true as argument the getter ignores the display
        // unit and returns the 90 °C.
        QCOMPARE(ControlBoard.preheatTankTempGet(false), 194.0f);
        QCOMPARE(ControlBoard.preheatTankTempGet(true), 90.0f);
        QCOMPARE(ControlBoard.tankTemps_ListGet().at(1).toFloat(), 194.0f);
        Locale.setMeasurementUnits(Locale_c::Metric);
    }

    void heaterEvents_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("hvioDown");
        QTest::addColumn<QStringList>("active");
        // State 1 is off and 2 is on; the reason says why the board switched the heater off. The
        // rows build on each other: the second expects the event of the first as well, so they
        // must keep their order.
        QTest::newRow("pre-heat OFF reason 3") << 1 << 3 << false << QStringList{"PreheatTankHeatTooLong"};
        QTest::newRow("pre-heat OFF reason 5 adds") << 1 << 5 << false << QStringList{"PreheatTankHeatTooLong", "PreheatTankOverTemp"};
        QTest::newRow("ON clears the tank's events") << 2 << 0 << false << QStringList();
        // The heater was on before, so the list is empty, and with HVIO lost the off report must
        // keep it empty.
        QTest::newRow("OFF reason 3, HVIO down: nothing") << 1 << 3 << true << QStringList();
        QTest::newRow("OFF reason 8") << 1 << 8 << false << QStringList{"PreheatTankUnexpectedPower"};
        QTest::newRow("OFF reason 0 clears") << 1 << 0 << false << QStringList();
        // An off report with a reason that has no event leaves the list as the row before left it,
        // which is empty.
        QTest::newRow("OFF reason 9 has no row") << 1 << 9 << false << QStringList();
    }
    void heaterEvents()
    {
        QFETCH(int, state);
        QFETCH(int, reason);
        QFETCH(bool, hvioDown);
        QFETCH(QStringList, active);
        if (hvioDown)
            setHvio(false);
        board.send({BoardSimulator::heaterStatus(1, state, reason)});
        if (hvioDown)
            setHvio(true);
        const QStringList preheat{"PreheatTankSensorOpen", "PreheatTankSensorShort", "PreheatTankHeatTooLong", "PreheatTankHeatOff",
                                  "PreheatTankOverTemp", "PreheatTankHeatTestFail", "PreheatTankLowVoltage", "PreheatTankUnexpectedPower"};
        // All eight pre-heat events are compared with the row's list, so one raised by mistake
        // fails just like a missing one.
        for (const QString &e : preheat)
            QVERIFY2(EventManager.isActive(e) == active.contains(e), qPrintable(e));
        // The reports are for heater 1, the pre-heat tank, and must not raise the finish tank's
        // event.
        QVERIFY(!EventManager.isActive("FinishTankHeatTooLong"));
    }

    // While a data group is received, values of the other subsystems become its points.
    void dataGroupCells()
    {
        // Turns the collected points into short texts such as "612/2=250.00": element, subsystem
        // and the value as displayed. The settle marker is left out because it comes from the
        // sending helper and not from the test's data.
        const auto points = [] {
            QStringList out;
            for (QObject *o : ControlBoard.dataGroupRxResultsValuesGet()) {
                auto *r = qobject_cast<DataGroupRxResults_c *>(o);
                if (r->elementIdGet() != 242 || r->subSysGet() != 0) // not the settle marker
                    out << QStringLiteral("%1/%2=%3").arg(r->elementIdGet()).arg(r->subSysGet()).arg(r->engrValueStrGet());
            }
            return out;
        };
        board.send({BoardSimulator::brewPressure(2, 250)});
        // Outside a data group the same report leaves no point; it is sent again below with a
        // group active, where it does.
        QCOMPARE(points(), QStringList());
        ControlBoardTestAccess::setGroupMode(ControlBoard_c::GROUP_RX_MODE_PRESSURE);
        // Values of several kinds are taken although the mode is the pressure one. The last frame,
        // brew flow of subsystem 2, has no cell, so six frames give five points.
        board.send({BoardSimulator::brewPressure(2, 250), BoardSimulator::brewFlow(1, 5.3), BoardSimulator::pistonTorque(3, 9.0),
                    BoardSimulator::dcCurrent(1, 1.5), BoardSimulator::pumpSpeed(1, 1200), BoardSimulator::brewFlow(2, 1)});
        // Ends the group before the comparison, so frames of later tests are not collected as
        // points.
        ControlBoardTestAccess::setGroupMode(ControlBoard_c::GROUP_RX_MODE_NONE);
        QCOMPARE(points(), (QStringList{"612/2=250.00", "618/1=5.30", "826/3=9.00", "241/1=1.50", "363/1=1200.00"}));
        ControlBoard.dataGroupRxResultsDataClear();
    }

    // ---- readiness, every row of the precedence over the link
    void readiness_data()
    {
        // A column of this type works only because QVector<BoardFrame> is declared as a metatype
        // at the top of the file.
        QTest::addColumn<QVector<BoardFrame>>("frames");
        QTest::addColumn<QString>("setup");
        // The expected status codes, 0 for ready. Rows that combine two causes pin down which one
        // is reported; rows with a single cause show the code of each.
        QTest::addColumn<int>("coffee");
        QTest::addColumn<int>("hotWater");
        using B = BoardSimulator;
        QTest::newRow("ready") << QVector<BoardFrame>{} << "" << 0 << 0;
        // HVIO lost and an open door together give 8, so the lost board comes first; the open door
        // alone would be 6.
        QTest::newRow("board lost before the door") << QVector<BoardFrame>{B::doorStatus(0, 1)} << "hvio down" << 8 << 8;
        QTest::newRow("door before drip tray") << QVector<BoardFrame>{B::digitalInput(6, 1), B::doorStatus(0, 1)} << "" << 6 << 6;
        QTest::newRow("drip tray") << QVector<BoardFrame>{B::digitalInput(6, 1)} << "" << 20 << 20;
        QTest::newRow("rinse lockout: coffee only") << QVector<BoardFrame>{} << "rinse lockout" << 21 << 0;
        QTest::newRow("tank not full") << QVector<BoardFrame>{B::tankFill(2, 0)} << "" << 7 << 7;
        QTest::newRow("heater control off") << QVector<BoardFrame>{B::heaterStatus(2, 1, 0)} << "" << 3 << 3;
        // Bean grinder and hopper faults stop coffee only: 9 for the grinder hides the hopper
        // fault, while hot water stays ready at 0.
        QTest::newRow("left grinder before left hopper")
            << QVector<BoardFrame>{B::digitalInput(3, 1), B::machineError(1, 9)} << "" << 9 << 0;
        QTest::newRow("centre grinder no current") << QVector<BoardFrame>{B::machineError(2, 10)} << "" << 12 << 0;
        // This product runs on the three-hopper hardware only (the model
        // store turns any other into it): the right grinder and hopper count.
        QTest::newRow("right grinder before right hopper")
            << QVector<BoardFrame>{B::digitalInput(5, 1), B::machineError(3, 10)} << "" << 14 << 0;
        QTest::newRow("right hopper") << QVector<BoardFrame>{B::digitalInput(5, 1)} << "" << 19 << 0;
        QTest::newRow("centre hopper") << QVector<BoardFrame>{B::digitalInput(4, 1)} << "" << 18 << 0;
        // A piston away from home is normal while dispensing, so the result is 1 and not the 15
        // that the next row gets without a running dispense.
        QTest::newRow("dispensing") << QVector<BoardFrame>{B::machineStatus(0, 3), B::pistonStatus(3)} << "" << 1 << 1;
        QTest::newRow("piston not home") << QVector<BoardFrame>{B::pistonStatus(3), B::digitalInput(2, 1)} << "" << 15 << 15;
        // Hot water doesn't need the swiper, so only coffee is held back. In the row above the
        // piston stops both and hides the swiper.
        QTest::newRow("swiper not home") << QVector<BoardFrame>{B::digitalInput(2, 1)} << "" << 16 << 0;
        QTest::newRow("finish 80, ready 85, lockout") << QVector<BoardFrame>{B::tankTemperature(0, 80)} << "lockout" << 2 << 2;
        QTest::newRow("lockout in remote mode: ready") << QVector<BoardFrame>{B::tankTemperature(0, 80)} << "lockout remote" << 0 << 0;
        // A reading of 0 is far below 85 but doesn't count as a cold tank, so both drinks stay
        // ready.
        QTest::newRow("0 degrees reading: no lockout") << QVector<BoardFrame>{B::tankTemperature(0, 0)} << "lockout" << 0 << 0;
    }
    void readiness()
    {
        QFETCH(QVector<BoardFrame>, frames);
        QFETCH(QString, setup);
        // The right grinder and hopper rows mean something only on a machine with three hoppers,
        // so this is checked before anything is sent.
        QVERIFY(Model.hasThreeBeanHoppers());
        // Each row starts by reporting a machine that is ready, which undoes the faults the
        // previous row sent.
        board.send(Board::readyMachine());
        // The word also matches "rinse lockout", so that row runs with the temperature lockout
        // enabled too; its hot water result of 0 shows that the temperature doesn't hold it back.
        if (setup.contains("lockout"))
            ControlBoardTestAccess::setLockout(true, 85);
        remoteMode = setup.contains("remote");
        if (setup.contains("rinse"))
            EventManager.activate(DRAVEL_EVENT_ID_RINSE_LOCKOUT);
        if (setup.contains("hvio down"))
            setHvio(false);
        board.send(frames);
        // Readiness is recomputed on the 1 s update; moving the test clock triggers it without
        // waiting.
        MachineTimer_c::advanceForTesting(1000); // the periodic update
        // The results are copied first and compared after the clean-up, because a failing
        // comparison leaves the function and would pass this row's lockout or lost board on to the
        // next.
        const int coffee = ControlBoard.dispenseReadyStatusGet();
        const int hotWater = ControlBoard.dispenseHotWaterReadyStatusGet();
        const bool ready = ControlBoard.readyStatusGet();
        const bool hotReady = ControlBoard.readyHotWaterStatusGet();
        // back to the ready machine
        ControlBoardTestAccess::setLockout(false, 0);
        remoteMode = false;
        EventManager.deActivate(DRAVEL_EVENT_ID_RINSE_LOCKOUT);
        if (setup.contains("hvio down"))
            setHvio(true);
        QTEST(coffee, "coffee");
        QTEST(hotWater, "hotWater");
        // The yes/no getters must agree with the codes: ready exactly when the code is 0, for
        // coffee and hot water separately.
        QCOMPARE(ready, coffee == 0);
        QCOMPARE(hotReady, hotWater == 0);
    }
};

DU_TEST_MAIN(TestMachineReports)
#include "tst_machinereports.moc"
