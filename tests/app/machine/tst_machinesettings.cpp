// The settings the display keeps for the boards and confirms by echo, over
// the real link and the simulator: tank set point and calibration offset,
// bean hopper alarms and thresholds, the grounds bin, and the counters kept
// from the board's totals. Stored files are read back with Python's parser.

#include "DravelEventIds.h"
#include "MachineFixture.h"
#include "Settings.h"

#include <QSignalSpy>

#include <sys/stat.h>

using namespace machine_fixture;

// Drives the global ControlBoard object against a simulated board: a slot changes a setting or
// sends a report, lets the polling run on machine time, then checks the frames the board received,
// the getters, the active events or the stored file. The accessor class hands out the settings
// stores, so that slots can read values in stored units or write past the setters. One board, one
// ControlBoard and one set of files serve the whole run, and slots build on what earlier ones
// saved, so their order matters. Slots that switch the simulator's echo off or the units to US
// switch them back at their end.
class ControlBoardTestAccess
{
public:
    static Settings_c *groundsBin() { return ControlBoard.m_groundsBinFullMonitoring; }
    static Settings_c *hopperCal() { return ControlBoard.m_hopperCal; }
    static Settings_c *tankTemp() { return ControlBoard.m_machSettingsTankTemp; }
    static Settings_c *tankCal() { return ControlBoard.m_tankTempCal; }
};

namespace {
// Frame type that carries settings. It is matched against received frames in pollStep4() and used
// for the echoes the slots send by hand.
constexpr int DATA = 0;

// Gives upper-case bytes with a space between them, so 0x00 0x03 0xA7 becomes "00 03 A7". The
// expected frames in the slots are written in exactly this form.
QString hex(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' ')).toUpper();
}
} // namespace

// Qt Test runs the slots in the order they are declared, and several need that. For example,
// outOfLimitValuesRefused() expects the 93.5 C saved before it, groundsBinPresence() needs a bin
// that is not empty, and groundsBinReadinessAndMonitoringOff() uses the 1000 g threshold stored by
// groundsBinLevels().
class TestMachineSettings : public QObject
{
    Q_OBJECT
    Board board;

    // Ticks the polling up to and including its fourth step (the one that
    // re-sends what the board has not confirmed) and returns the DATA frames
    // of that step as "id bytes".
    QStringList pollStep4()
    {
        // At most four ticks of 250 ms are made, and the loop ends early at the tick that turns
        // out to be the wanted step. A caller therefore need not know where in its cycle the
        // polling stands.
        for (int i = 0; i < 4; ++i) {
            // Cleared before each tick, so the result holds the frames of one step only. Frames
            // that arrived before the call or in an earlier step are dropped.
            board.sim.clearReceived();
            MachineTimer_c::advanceForTesting(250);
            // The marker command is sent after the tick's own frames. Once it shows up in the
            // simulator, the frames sent ahead of it have arrived too, and the list can be read
            // without a fixed delay.
            ControlBoard.waterPumpCommandStop(); // marker
            const auto arrived = [this] {
                for (const BoardFrame &f : board.sim.received())
                    if (f.type == 5 && f.id == 7538)
                        return true;
                return false;
            };
            // This wait is in real time and keeps the event loop running, unlike the machine time
            // advanced above, which moves only when told to.
            if (!QTest::qWaitFor(arrived, 5000))
                return {"no marker"};
            bool step4 = false;
            QStringList data;
            for (const BoardFrame &f : board.sim.received()) {
                // The fourth step is known by a frame it sends itself: type 2, id 340, with a
                // single data byte of 6. If the polling sequence changes, this condition has to
                // follow.
                if (f.type == 2 && f.id == 340 && f.data == QByteArray(1, 6))
                    step4 = true;
                if (f.type == DATA)
                    data << QStringLiteral("%1 %2").arg(f.id).arg(hex(f.data));
            }
            if (step4) {
                // Without this wait a caller could read a "verified" flag before the echo of the
                // frame just sent had been handled.
                board.settle(); // the board's echoes are in
                return data;
            }
        }
        return {"no step 4"};
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the slots, which could do nothing without the
        // link.
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        // Takes the polling through its first re-send before any slot looks at one.
        pollStep4();
    }
    void cleanupTestCase() { board.stop(); }

    // ---- tank temperature settings
    void setPointInUsUnits()
    {
        Locale.setMeasurementUnits(Locale_c::US);
        ControlBoard.tankTempSetPointSet(200);
        // (200 - 32) * 5 / 9 = 93.3333: the store holds Celsius whatever the display units are,
        // and the getter converts back to 200.
        QVERIFY(qAbs(ControlBoardTestAccess::tankTemp()->getValue(ControlBoard.keyTankTemperatureSetpointC).toFloat() - 93.3333f) < 1e-3f);
        QVERIFY(qAbs(ControlBoard.tankTempSetPointGet() - 200.0f) < 1e-3f);
        QCOMPARE(ControlBoard.tankTempOpenCircuitLimitGet(), 33.0f);
        QCOMPARE(ControlBoard.tankTempShortCircuitLimitGet(), 211.0f);
        // A delta is a difference, so it is scaled without the 32 degree shift: 9 * 5 / 9 = 5.
        ControlBoard.tankTempReadyDeltaSet(9);
        QVERIFY(qAbs(ControlBoardTestAccess::tankTemp()->getValue(ControlBoard.keyReadyTemperatureDeltaC).toFloat() - 5.0f) < 1e-4f);
        // Drops both edits, so the next slot starts with nothing modified.
        ControlBoard.machSettingsTankTempDiscardModified();
        QVERIFY(!ControlBoard.machSettingsTankTempModified());
        Locale.setMeasurementUnits(Locale_c::Metric);
        // 33 °F is 0.5556 °C and 211 °F is 99.444 °C. The metric limits are the rounded figures
        // 0.56 and 99.4, so a plain conversion of the US values would not match here.
        QCOMPARE(ControlBoard.tankTempOpenCircuitLimitGet(), 0.56f);
        QCOMPARE(ControlBoard.tankTempShortCircuitLimitGet(), 99.4f);
    }

    void setPointSentUntilEchoed()
    {
        ControlBoard.tankTempSetPointSet(93.5);
        ControlBoard.tankTempReadyDeltaSet(3.5);
        ControlBoard.machSettingsTankTempSave();
        // The ready temperature is the set point less the delta: 93.5 - 3.5 = 90.0.
        QCOMPARE(ControlBoard.tankTempReadyCGet(), 90.0f);
        // With the echo off nothing confirms the set point, so it has to go out again in each
        // round.
        board.sim.setEchoSettings(false);
        // One frame per tank: the tank index, then the set point in tenths of a degree Celsius,
        // high byte first. 93.5 becomes 935, which is 0x03A7.
        const QStringList targets{"245 00 03 A7", "245 01 03 A7", "245 02 03 A7"};
        // Two rounds tell a repeated send from a single one.
        for (int i = 0; i < 2; ++i) {
            const QStringList sent = pollStep4();
            QCOMPARE(sent.filter("245 "), targets);
        }
        QVERIFY(!ControlBoard.tankTempSetPointVerifiedGet());
        // One tank's echo is enough.
        board.send({{DATA, 245, QByteArray::fromHex("0203A7")}});
        QVERIFY(ControlBoard.tankTempSetPointVerifiedGet());
        // Once confirmed, the set point is no longer sent, not even for the two tanks that did not
        // echo.
        QCOMPARE(pollStep4().filter("245 "), QStringList());
        // Saving asks again; the simulator's echo confirms at once.
        board.sim.setEchoSettings(true);
        ControlBoard.machSettingsTankTempSave();
        QCOMPARE(pollStep4().filter("245 "), targets);
        QVERIFY(ControlBoard.tankTempSetPointVerifiedGet());
        QCOMPARE(pollStep4().filter("245 "), QStringList());
    }

    // Set points and ready deltas outside the limits never reach the
    // heaters: the setters refuse them, and a stored one (a hand-edited or
    // damaged file) is refused when loaded, the last good value written back.
    void outOfLimitValuesRefused()
    {
        Settings_c *tank = ControlBoardTestAccess::tankTemp();
        QCOMPARE(ControlBoard.tankTempSetPointCGet(), 93.5f); // saved by the test before
        // The board's range alone (this store has no limits yet).
        for (float v : {500.0f, 105.5f, 0.5f, -20.0f}) {
            // A refused value is not clamped to the nearest limit: after 105.5 the set point is
            // still 93.5.
            ControlBoard.tankTempSetPointSet(v);
            QCOMPARE(ControlBoard.tankTempSetPointGet(), 93.5f);
        }
        for (float v : {-5.0f, 200.0f}) {
            ControlBoard.tankTempReadyDeltaSet(v);
            QCOMPARE(ControlBoard.tankTempReadyDeltaGet(), 3.5f);
        }
        // A refused value does not count as an edit either, so there is nothing to save or
        // discard.
        QVERIFY(!ControlBoard.machSettingsTankTempModified());
        // The store's limits where it has them.
        tank->setValue(ControlBoard.keyTankTemperatureSetpointMinC, 85.0);
        tank->setValue(ControlBoard.keyTankTemperatureSetpointMaxC, 96.0);
        tank->setValue(ControlBoard.keyReadyTemperatureDeltaMinC, 1.0);
        tank->setValue(ControlBoard.keyReadyTemperatureDeltaMaxC, 10.0);
        ControlBoard.machSettingsTankTempSave();
        // 97 and 84 lie inside the board's range but outside the stored 85 to 96, so these calls
        // show that the store's limits are applied as well.
        ControlBoard.tankTempSetPointSet(97);
        ControlBoard.tankTempSetPointSet(84);
        ControlBoard.tankTempReadyDeltaSet(0.5);
        ControlBoard.tankTempReadyDeltaSet(11);
        QVERIFY(!ControlBoard.machSettingsTankTempModified());
        // The limits themselves are allowed: 96 is taken where 97 was refused.
        ControlBoard.tankTempSetPointSet(96);
        QCOMPARE(ControlBoard.tankTempSetPointGet(), 96.0f);
        // Drops the 96, so that 93.5 stays the last good value for the load below.
        ControlBoard.machSettingsTankTempDiscardModified();

        // Stored 500 C and a negative delta, as a file edited by hand: the
        // load refuses both, the file gets the last good values back, and
        // the board is sent 93.5 C, not 500 C.
        tank->setValue(ControlBoard.keyTankTemperatureSetpointC, 500.0);
        tank->setValue(ControlBoard.keyReadyTemperatureDeltaC, -5.0);
        // Written through the store itself, because the setters would refuse both values and the
        // bad file could not be made.
        tank->saveModified(false);
        ControlBoard.machSettingsTankTempDiscardModified(); // loads the store as at start
        QCOMPARE(ControlBoard.tankTempSetPointCGet(), 93.5f);
        QCOMPARE(ControlBoard.tankTempReadyCGet(), 90.0f);
        // Reading the file with a separate parser shows that the good values were written back to
        // disk and not just put right in memory.
        const QMap<QString, QString> ini = iniRead(tank->workingFilePath());
        QCOMPARE(ini.value("General/TankTemperatureSetpointC").toDouble(), 93.5);
        QCOMPARE(ini.value("General/ReadyTemperatureDeltaC").toDouble(), 3.5);
        // Lowers the verified flag so that the next fourth step has to send the set point, which
        // shows the value the board would get.
        ControlBoard.machSettingsTankTempSetPointVerifiedReset();
        QCOMPARE(pollStep4().filter("245 "), (QStringList{"245 00 03 A7", "245 01 03 A7", "245 02 03 A7"}));
    }

    // A set point typed on the Temperature tab but not saved stays off the
    // board: the re-send of an unconfirmed set point sends the saved one.
    void unsavedSetPointNotSent()
    {
        ControlBoard.tankTempSetPointSet(90.0);
        QVERIFY(ControlBoard.machSettingsTankTempModified());
        ControlBoard.machSettingsTankTempSetPointVerifiedReset();
        // 03 A7 is still the saved 93.5, although the getter's edited value is 90.0 by now.
        QCOMPARE(pollStep4().filter("245 "), (QStringList{"245 00 03 A7", "245 01 03 A7", "245 02 03 A7"}));
        ControlBoard.machSettingsTankTempSave();
        // After the save the same frames carry the new value: 90.0 becomes 900, which is 0x0384.
        QCOMPARE(pollStep4().filter("245 "), (QStringList{"245 00 03 84", "245 01 03 84", "245 02 03 84"}));
        // Back to 93.5 for the tests after this one.
        ControlBoard.tankTempSetPointSet(93.5);
        ControlBoard.machSettingsTankTempSave();
        // Lets the restored set point go out and be echoed, so the next slot does not begin with
        // it still waiting.
        pollStep4();
    }

    void cleaningModeEcho()
    {
        // The echoes are sent by hand below, so the simulator must not confirm anything by itself.
        board.sim.setEchoSettings(false);
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_CLEANING, false);
        // In cleaning mode the expected echo is the cleaning set point. 0x03A7 is 935, or 93.5,
        // which is the brew value and so confirms nothing.
        board.send({{DATA, 245, QByteArray::fromHex("0003A7")}}); // the brew set point
        QVERIFY(!ControlBoard.tankTempSetPointVerifiedGet());
        // 0x03C0 is 960, the 96.0 expected in cleaning mode.
        board.send({{DATA, 245, QByteArray::fromHex("0103C0")}}); // 96.0
        QVERIFY(ControlBoard.tankTempSetPointVerifiedGet());
        // Back in brew mode the frame that was turned down above is the one that confirms.
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_BREW, false);
        board.send({{DATA, 245, QByteArray::fromHex("0003A7")}});
        QVERIFY(ControlBoard.tankTempSetPointVerifiedGet());
        board.sim.setEchoSettings(true);
    }

    // 9 °F is 5 °C; the offset goes out (hundredths of °F) until echoed.
    void calibrationOffset()
    {
        Locale.setMeasurementUnits(Locale_c::US);
        // Like the ready delta, an offset is a difference: 9 * 5 / 9 = 5 °C, with no 32 degree
        // shift.
        ControlBoard.tankTempCalOffsetSet(9);
        QCOMPARE(ControlBoardTestAccess::tankCal()->getValue(ControlBoard.keyTemperatureCalOffsetC).toFloat(), 5.0f);
        QCOMPARE(ControlBoard.tankTempCalOffsetGet(), 9.0f);
        QVERIFY(ControlBoard.tankTempCalOffsetModified());
        ControlBoard.tankTempCalOffsetSave();
        // Saving leaves the offset unconfirmed until the board echoes it.
        QVERIFY(!ControlBoard.tankTempCalOffsetVerifiedGet());
        Locale.setMeasurementUnits(Locale_c::Metric);
        QCOMPARE(ControlBoard.property("tankTempCalOffset").toFloat(), 5.0f);
        // The last two bytes are again 900, but in another unit than the set point's: 9.00 °F in
        // hundredths is 900, or 0x0384.
        board.sim.setEchoSettings(false);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(pollStep4().filter("358 "), QStringList{"358 00 03 84"});
        board.sim.setEchoSettings(true);
        // The frame still goes out in this round, because its echo arrives only after the send.
        // The round after it is silent.
        QCOMPARE(pollStep4().filter("358 "), QStringList{"358 00 03 84"});
        QVERIFY(ControlBoard.tankTempCalOffsetVerifiedGet());
        QCOMPARE(pollStep4().filter("358 "), QStringList());
        const QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::tankCal()->workingFilePath());
        QCOMPARE(ini.value("General/TemperatureCalOffsetC").toFloat(), 5.0f);
        // Outside 5 C either way: refused, nothing kept, nothing for the board.
        for (double refused : {5.01, -5.01, 222.22})
            QVERIFY(!ControlBoard.tankTempCalOffsetSet(refused));
        QVERIFY(!ControlBoard.tankTempCalOffsetModified());
        QCOMPARE(ControlBoard.tankTempCalOffsetGet(), 5.0f);
        QCOMPARE(pollStep4().filter("358 "), QStringList());
        Locale.setMeasurementUnits(Locale_c::US);
        // 400 °F is an offset of 222.22 °C, so the limit is checked after the conversion to
        // Celsius.
        QVERIFY(!ControlBoard.tankTempCalOffsetSet(400.0));
        // -9 °F is exactly -5 °C. The limit itself is allowed, and the conversion must not push it
        // over.
        QVERIFY(ControlBoard.tankTempCalOffsetSet(-9.0));
        QCOMPARE(ControlBoardTestAccess::tankCal()->getValue(ControlBoard.keyTemperatureCalOffsetC).toFloat(), -5.0f);
        // Drops the -5 and leaves the saved offset of 5 °C in force.
        ControlBoard.tankTempCalOffsetDiscardModified();
        Locale.setMeasurementUnits(Locale_c::Metric);
    }

    // ---- bean hoppers
    void hopperThresholds()
    {
        board.sim.setEchoSettings(false);
        QVERIFY(ControlBoard.hopperCalThresholdSet(1, 600));
        // The frame holds the hopper position and then the threshold in 16 bits, high byte first:
        // 600 is 0x0258.
        ControlBoard.hopperCalThreshold_Save();
        for (int i = 0; i < 2; ++i)
            QVERIFY(pollStep4().contains("383 01 02 58"));
        QVERIFY(!ControlBoard.hopperCalVerifiedGet(1));
        // The echo must match exactly: one count less leaves the threshold unconfirmed and still
        // being sent.
        board.send({{DATA, 383, QByteArray::fromHex("010257")}}); // 599
        QVERIFY(!ControlBoard.hopperCalVerifiedGet(1));
        board.sim.setEchoSettings(true);
        QVERIFY(pollStep4().contains("383 01 02 58"));
        QVERIFY(ControlBoard.hopperCalVerifiedGet(1));
        // Looks at position 1 alone, so frames for the other hoppers would not fail this check.
        QVERIFY(!pollStep4().filter("383 ").join(",").contains("383 01"));
        // Above 16 bits (or the store's limits) the value is refused, nothing changes.
        QVERIFY(!ControlBoard.hopperCalThresholdSet(1, 70000));
        QVERIFY(!ControlBoard.hopperCalThresholdSet(1, -1));
        // Text that is not a number is refused like a number out of range, and not taken as 0.
        QVERIFY(!ControlBoard.hopperCalThresholdSet(1, "many"));
        QCOMPARE(ControlBoard.hopperCalThresholdGet(1), 600u);
        ControlBoardTestAccess::hopperCal()->setValue(ControlBoard.keyHopperADCThresholdMax, 1000);
        // The stored maximum is inclusive: 1001 is refused and 1000 is taken.
        QVERIFY(!ControlBoard.hopperCalThresholdSet(0, 1001));
        QVERIFY(ControlBoard.hopperCalThresholdSet(0, 1000));
        // A changed but unsaved threshold goes out only when a flag is down.
        QVERIFY(pollStep4().filter("383 ").isEmpty());
        ControlBoard.hopperCalThreshold_DiscardModified();
        // Position 0 goes back to 0, because its 1000 was set but never saved.
        QCOMPARE(ControlBoard.hopperCalThresholdGet(0), 0u);
        QVERIFY(pollStep4().filter("383 ").isEmpty()); // a discard keeps the flags
        const QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::hopperCal()->workingFilePath());
        QCOMPARE(ini.value("General/CenterHopperADCThreshold"), QString("600"));
    }

    void hopperSuppressionCycle()
    {
        // Empty alarms depend on monitoring for the position, and a change to it counts once it is
        // saved.
        ControlBoard.machSettingsHopperLevelMonitoringSet(0, true);
        ControlBoard.machSettingsHopperLevelMonitoringSave();
        // Taken off: empty reports raise nothing.
        board.send({BoardSimulator::digitalInput(3, 1), BoardSimulator::hopperLevel(0, 1, 120)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_HOPPER_NOT_DETECTED));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        // Only the alarm is held back while the hopper is off. The measured value is still taken
        // over.
        QCOMPARE(ControlBoard.hopperADCValueLeftGet(), quint16(120));
        // Back on: still nothing for 8 s.
        board.send({BoardSimulator::digitalInput(3, 2)});
        // One millisecond short of the 8 s: a report at 7999 ms raises nothing, and the one at
        // 8000 ms raises the alarm.
        MachineTimer_c::advanceForTesting(7999);
        board.send({BoardSimulator::hopperLevel(0, 1, 120)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        MachineTimer_c::advanceForTesting(1);
        board.send({BoardSimulator::hopperLevel(0, 1, 120)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        // A report with status 2 takes the alarm down again.
        board.send({BoardSimulator::hopperLevel(0, 2, 900)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
    }

    void acknowledgedEmptyStaysQuiet()
    {
        ControlBoard.machSettingsHopperLevelMonitoringSet(1, true);
        ControlBoard.machSettingsHopperLevelMonitoringSave();
        board.send({BoardSimulator::digitalInput(4, 2), BoardSimulator::hopperLevel(1, 1, 80)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY));
        EventManager.acknowlege(DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY);
        QVERIFY(EventManager.isAcknowledged(DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY));
        // Both spies are made after the acknowledgement, so they count only what the two repeated
        // reports cause.
        QSignalSpy levels(&ControlBoard, &ControlBoard_c::sig_HopperLevelReceived);
        QSignalSpy raised(&EventManager, &EventManager_c::sigEventActivation);
        board.send({BoardSimulator::hopperLevel(1, 1, 80), BoardSimulator::hopperLevel(1, 1, 80)});
        // Each report is still passed on as a level signal, although the event is not raised
        // again.
        QCOMPARE(levels.count(), 2);
        QCOMPARE(raised.count(), 0); // not raised again
        QVERIFY(EventManager.isAcknowledged(DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY));
        // A hopper that is no longer empty clears the acknowledgement together with the event.
        board.send({BoardSimulator::hopperLevel(1, 2, 700)});
        QVERIFY(!EventManager.isAcknowledged(DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY));
        // Asking for all hoppers at once gives no combined level, even with single levels known.
        QCOMPARE(ControlBoard.hopperLevelStatusGet(ControlBoard_c::HOPPER_ALL), ControlBoard_c::HOPPER_LEVEL_UNSUPPORTED);
    }

    void disabledPositionsAndSaving()
    {
        ControlBoard.machSettingsHopperLevelMonitoringSet(2, true);
        ControlBoard.machSettingsHopperLevelMonitoringSave();
        // A position the hopper assignment has disabled raises nothing.
        ControlBoard.services().hopperEnabled = [](int position) { return position != 2; };
        board.send({BoardSimulator::digitalInput(5, 2), BoardSimulator::hopperLevel(2, 1, 50)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY));
        // With no callback set, no position counts as disabled, and the same report now raises the
        // alarm.
        ControlBoard.services().hopperEnabled = nullptr;
        board.send({BoardSimulator::hopperLevel(2, 1, 50)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY));
        ControlBoard.machSettingsHopperLevelMonitoringSet(2, false);
        QVERIFY(ControlBoard.machSettingsHopperLevelMonitoringModified());
        ControlBoard.machSettingsHopperLevelMonitoringSave();
        // Saving with monitoring off also takes down an alarm that is already active. No new
        // report is needed.
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY));
        // Holds because this slot and the two before it reported inputs 3, 4 and 5, one per
        // hopper, with state 2.
        QVERIFY(ControlBoard.hopperAllDetected());
        QVERIFY(ControlBoard.grindersAllOk() == (ControlBoard.grinderIsOk(0) && ControlBoard.grinderIsOk(1) && ControlBoard.grinderIsOk(2)));
    }

    // ---- grounds bin
    void groundsBinLevels()
    {
        Settings_c *store = ControlBoardTestAccess::groundsBin();
        store->setValue(ControlBoard.keyGroundsBinFullThresholdShutdown, 1000);
        store->setValue(ControlBoard.keyGroundsBinFullThresholdWarningPercent, 80);
        ControlBoard.machSettingsGroundsBinMonitoringSave();
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        // Clearing empties the current level but not the lifetime total, so later checks are made
        // relative to this value.
        const float lifetime = ControlBoard.machSettingsGroundsBinLifetimeLevelGet();
        struct Step { float add; bool almost; bool full; };
        // The warning level is 80 % of 1000 g, or 800 g. The running totals are 800, 801, 1000 and
        // 1000.5: both limits must be exceeded, not just reached, and the full event replaces the
        // almost full one.
        const Step steps[] = {{800, false, false}, {1, true, false}, {199, true, false}, {0.5f, false, true}};
        for (const Step &s : steps) {
            ControlBoard.machSettingsGroundsBinCurrentLevelAdd(s.add);
            QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL), s.almost);
            QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL), s.full);
        }
        QVERIFY(ControlBoard.doesGroundsBinNeedEmptied());
        const QMap<QString, QString> ini = iniRead(ControlBoard.groundsBinFullDataFileName());
        QCOMPARE(ini.value("General/GroundsBinFullCurrent").toFloat(), 1000.5f);
        QCOMPARE(ini.value("General/GroundsBinFullLifetime").toFloat(), lifetime + 1000.5f);
        QVERIFY(QDateTime::fromString(ini.value("General/GroundsBinFullLastTimestamp"), Qt::TextDate).isValid());

        // Warning 0 %: never almost full.
        store->setValue(ControlBoard.keyGroundsBinFullThresholdWarningPercent, 0);
        ControlBoard.machSettingsGroundsBinMonitoringSave();
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        for (int i = 0; i < 3; ++i)
            ControlBoard.machSettingsGroundsBinCurrentLevelAdd(10);
        QCOMPARE(ControlBoard.machSettingsGroundsBinCurrentLevelGet(), 30.0f);
        // 1000.5 from the first part plus 3 * 10 from this one. The clear in between took nothing
        // off the lifetime total.
        QCOMPARE(ControlBoard.machSettingsGroundsBinLifetimeLevelGet(), lifetime + 1030.5f);
        // The total is now 990 g, just under the shutdown threshold. The next slot also needs this
        // level to be above zero.
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(960);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL));
    }

    void groundsBinPresence()
    {
        board.send({BoardSimulator::doorStatus(0, 1)});
        const float before = ControlBoard.machSettingsGroundsBinCurrentLevelGet();
        QVERIFY(before > 0);
        // Report 1 means the bin is out and 2 that it is in. The level is cleared on the fifth
        // "out" in a row: here runs of four are split by one "in", so the count starts again and
        // the level stays.
        QVector<BoardFrame> out(4, BoardSimulator::groundsBin(1));
        board.send(out + QVector<BoardFrame>{BoardSimulator::groundsBin(2)} + out);
        QCOMPARE(ControlBoard.machSettingsGroundsBinCurrentLevelGet(), before);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_REMOVED));
        // The fifth "out" in a row: the bin counts as emptied and the level drops to 0.
        board.send({BoardSimulator::groundsBin(1)});
        QCOMPARE(ControlBoard.machSettingsGroundsBinCurrentLevelGet(), 0.0f);
        // With the door closed the bin cannot be out: the sensor is wrong.
        board.send({BoardSimulator::groundsBin(2), BoardSimulator::doorStatus(0, 2), BoardSimulator::groundsBin(1)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_SENSOR_ERROR));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_REMOVED));
        // The sensor error replaces the removed event, but the bin itself still counts as removed
        // until an "in" report comes.
        QVERIFY(ControlBoard.isGroundsBinRemoved());
        board.send({BoardSimulator::groundsBin(2)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_SENSOR_ERROR));
        QVERIFY(ControlBoard.isGroundsBinInstalled());
    }

    void groundsBinReadinessAndMonitoringOff()
    {
        board.send(Board::readyMachine());
        // The ready status is read after a second of machine time, here and after each change
        // below.
        MachineTimer_c::advanceForTesting(1000);
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_READY);
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(5000); // above the 1000 g threshold
        // A single "out" report is too short a run to clear the level, so the bin is now both full
        // and missing. Full is the reason given first.
        board.send({BoardSimulator::groundsBin(1)});
        MachineTimer_c::advanceForTesting(1000);
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_GROUNDS_BIN_FULL);
        // Hot water makes no grounds, and the bin does not hold it back.
        QCOMPARE(ControlBoard.dispenseHotWaterReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_READY);
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        MachineTimer_c::advanceForTesting(1000);
        // With the level cleared, the missing bin is the reason that remains.
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_GROUNDS_BIN_NOT_PRESENT);

        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(5000);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL));
        QSignalSpy full(&ControlBoard, &ControlBoard_c::signalGroundsBinFullStatusChanged);
        ControlBoard.machSettingsGroundsBinMonitoringSet(false);
        QVERIFY(ControlBoard.machSettingsGroundsBinMonitoringModified());
        ControlBoard.machSettingsGroundsBinMonitoringSave();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL));
        QCOMPARE(ControlBoard.property("groundsBinFullStatus").toInt(), int(ControlBoard_c::GROUNDS_BIN_FULL_STATUS_NOT_FULL));
        // The status falls back to not full without the change signal, so a listener cannot count
        // on the signal when monitoring is switched off.
        QCOMPARE(full.count(), 0);
        MachineTimer_c::advanceForTesting(1000);
        // The bin is still reported out, but with monitoring off neither its level nor its absence
        // blocks dispensing.
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_READY);
        QVERIFY(!ControlBoard.isGroundsBinRemoved());
        // Reports the bin as in again for the slots that follow.
        board.send({BoardSimulator::groundsBin(2)});
    }

    // ---- counters
    void pistonAndWaterCounters()
    {
        QList<quint32> reminder;
        // The callback holds a reference to a local list, so it has to be taken off again before
        // the slot returns.
        ControlBoard.services().logPistonEvent = [&reminder](quint32 n) { reminder << n; };
        const uint user = ControlBoard.property("pistonCyclesUser").toUInt();
        const uint life = ControlBoard.property("pistonCyclesLifetime").toUInt();
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signal_PistonCyclesChanged);
        QList<uint> added;
        // The board sends running totals and the display adds the differences. 500 is only a
        // starting point, 503 adds 3, the repeat adds 0, 10 is lower than before and so becomes a
        // new starting point, and 12 adds 2.
        for (quint32 total : {500u, 503u, 503u, 10u, 12u}) {
            const uint was = ControlBoard.property("pistonCyclesLifetime").toUInt();
            board.send({BoardSimulator::pistonCycles(total)});
            added << ControlBoard.property("pistonCyclesLifetime").toUInt() - was;
        }
        QCOMPARE(added, (QList<uint>{0, 3, 0, 0, 2}));
        // The callback gets the number added and is called for reports that add nothing as well,
        // as is the change signal.
        QCOMPARE(reminder, (QList<quint32>{0, 3, 0, 0, 2}));
        QCOMPARE(changed.count(), 5);
        QCOMPARE(ControlBoard.property("pistonCyclesUser").toUInt(), user + 5);
        // A reset clears the user counter only. The lifetime counter keeps its 5 new cycles.
        ControlBoard.pistonCyclesReset();
        QCOMPARE(ControlBoard.property("pistonCyclesUser").toUInt(), 0u);
        QCOMPARE(ControlBoard.property("pistonCyclesLifetime").toUInt(), life + 5);
        ControlBoard.services().logPistonEvent = nullptr;

        for (quint32 total : {7000u, 7250u, 100u})
            board.send({BoardSimulator::waterUsage(total)});
        // Water is counted in the same way: 7000 is the starting point, 7250 adds 250, and the
        // lower 100 adds nothing.
        QCOMPARE(ControlBoard.waterUsageLifetimeGet(), 250.0f);
        ControlBoard.waterUsageReset();
        QCOMPARE(ControlBoard.waterUsageUserGet(), 0.0f);

        ControlBoard.grinderWeightAdd(ControlBoard_c::GRINDER_LEFT, 18.5f);
        ControlBoard.grinderWeightAdd(ControlBoard_c::GRINDER_RIGHT, 9);
        ControlBoard.grinderWeightAdd(3, 100); // no such grinder
        // Clears the current weight of the left grinder, while its lifetime weight keeps the 18.5.
        ControlBoard.leftGrinderWeightCurrentReset();
        ControlBoard.cycleCountInc();
        const QMap<QString, QString> ini = iniRead(ControlBoard.machineCyclesPathFileName());
        QCOMPARE(ini.value("General/LeftGrinderWeightCurrent").toFloat(), 0.0f);
        QCOMPARE(ini.value("General/LeftGrinderWeightLifetime").toFloat(), 18.5f);
        QCOMPARE(ini.value("General/RightGrinderWeightCurrent").toFloat(), 9.0f);
        // The 100 given for grinder 3 has not ended up with another grinder.
        QCOMPARE(ini.value("General/CenterGrinderWeightLifetime").toFloat(), 0.0f);
        QCOMPARE(ini.value("General/CycleCountLifetime"), QString("1"));
        QCOMPARE(ini.value("General/PistonCyclesUser"), QString("0"));
        QCOMPARE(ini.value("General/PistonCyclesLifetime"), QString::number(life + 5));
        QCOMPARE(ini.value("General/WaterUsageUser"), QString("0"));
        QCOMPARE(ini.value("General/WaterUsageLifetime"), QString("250"));
    }

    // The board reports its piston and water totals once a second: a report
    // that adds nothing leaves the counter file as it is (no rewrite, same
    // file), one that adds something rewrites it, and a value set from QML
    // (kept in memory only) reaches the file with the next report.
    void unchangedCountersLeaveTheFile()
    {
        const QString path = ControlBoard.machineCyclesPathFileName();
        // A rewrite puts a new file in place of the old one, which shows as another inode number.
        // Comparing contents alone would miss a rewrite with the same values. -1 means the file
        // could not be read.
        const auto inode = [&path] {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_ino) : qint64(-1);
        };
        // Sets the starting point: whatever these totals add, repeating 40 and 9000 afterwards
        // adds nothing.
        board.send({BoardSimulator::pistonCycles(40), BoardSimulator::waterUsage(9000)});
        const QMap<QString, QString> before = iniRead(path);
        const qint64 file = inode();
        QVERIFY(file >= 0);
        QSignalSpy pistons(&ControlBoard, &ControlBoard_c::signal_PistonCyclesChanged);
        QSignalSpy water(&ControlBoard, &ControlBoard_c::signal_WaterUsageChanged);
        for (int second = 0; second < 3; ++second)
            board.send({BoardSimulator::pistonCycles(40), BoardSimulator::waterUsage(9000)});
        // The change signals still come once per report, although the file is left alone.
        QCOMPARE(pistons.count(), 3);
        QCOMPARE(water.count(), 3);
        QCOMPARE(inode(), file);
        QCOMPARE(iniRead(path), before);

        // 42 - 40 = 2 new cycles, enough for a rewrite.
        board.send({BoardSimulator::pistonCycles(42)});
        QVERIFY(inode() != file);
        QCOMPARE(iniRead(path).value("General/PistonCyclesLifetime"),
                 QString::number(before.value("General/PistonCyclesLifetime").toUInt() + 2));

        ControlBoard.setProperty("waterUsageUser", 1234);
        QCOMPARE(iniRead(path).value("General/WaterUsageUser"), before.value("General/WaterUsageUser"));
        // The total itself adds nothing here. The file is written because the value in memory
        // differs from the stored one.
        board.send({BoardSimulator::waterUsage(9000)});
        QCOMPARE(iniRead(path).value("General/WaterUsageUser"), QString("1234"));
    }
};

// The moc output is included last, because the Q_OBJECT class stands in this source file and the
// generated code needs its full definition.
DU_TEST_MAIN(TestMachineSettings)
#include "tst_machinesettings.moc"
