/*
 * Plays the I/O board towards the machine model by calling the same ControlBoard receive slots
 * that board reports would use. Two timers drive it: a periodic feed that restates a healthy
 * machine while demo mode is on, and a dispense timer that advances one simulated coffee or
 * hot-water run. Both work on the shared brew status and pump-idle flag: starts, stops, aborts and
 * dispense ticks change them, and both timers report them. init() must run before the first start,
 * because it connects the timers to their slots. A start is played only while demo mode is active.
 */
#include "DemoMode.h"

#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "LinkFrame.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RecipeHotWater.h"
#include "TestMessage.h"

#include <QDebug>
#include <QMetaType>

#include <cmath>
#include <cstdio>

namespace {

using CB = ControlBoard_c;

constexpr quint16 ELEMENT_WATER_PUMP_PRESSURE = 611;
constexpr quint16 ELEMENT_BREW_PRESSURE = 612;

// The piston turns upward at or below this count, downward above the other.
constexpr int PISTON_TURN_UP_AT = 1;
// Upper turning point. With steps of 10 the count climbs 120, 130, 140 and turns there, since 140
// is the first value above 134; going down it turns at 0, the first value at or below 1.
constexpr int PISTON_TURN_DOWN_ABOVE = 134;
constexpr int PISTON_STEP = 10;

constexpr CB::enum_TankIndex FEED_TANK_ORDER[] = {CB::TANK_FINISH, CB::TANK_INLET, CB::TANK_PRE_HEAT};
constexpr float TANK_ABOVE_READY_C = 5.0f;
// Indexed by the hopper number, so HOPPER_LEFT to HOPPER_RIGHT must stay within 0 to 2.
constexpr quint16 HOPPER_LEVEL_DATA[] = {100, 200, 300};

} // namespace

DemoMode_c DemoMode;

// The brew table's times add up to 30 s: seven steps of 2 s and sixteen of 1 s. The row counts are
// fixed in the header and slotDispenseUpdate() finds the last row through them, so adding or
// removing a row means changing the matching constant too.
DemoMode_c::DemoMode_c(QObject *parent)
    : QObject(parent)
    , demoTblAbort{{CB::DSPLNK_MACHINE_STATUS_BREW_CLEANUP_INIT, 10}}
    , demoTblBrew1{{CB::DSPLNK_MACHINE_STATUS_BREW_GRIND_INIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_GRIND_WAIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_INFUSE_INIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_INFUSE_WAIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_DWELL_INIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_DWELL_WAIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PUMP_INIT, 2},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PUMP_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PUSH_OUT_INIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PUSH_OUT_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PULLUP_INIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PULLUP_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_DRAIN_INIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_DRAIN_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_EJECT_INIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_EJECT_INSIDE_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_EJECT_OUTSIDE_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_EJECT_WAIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_EJECT_SWIPE, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_EJECT_FLUSH, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_CLEANUP_INIT, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_CLEANUP_DRAIN, 1},
                   {CB::DSPLNK_MACHINE_STATUS_BREW_PISTON_RESET, 1}}
{
    // Qt needs the enum registered by name to carry it as an argument of a queued signal.
    qRegisterMetaType<enum_DspLnk_MachineStatus>("ControlBoard_c::enum_DspLnk_MachineStatus");
}

DemoMode_c::~DemoMode_c() = default;

// Unique connections keep a repeated init() from doubling the ticks, which would play runs at
// twice the speed. The door states and the grounds-bin status are put in once here, with demo mode
// on or off; the periodic feed does not send them again.
void DemoMode_c::init()
{
    connect(&mptr_demoModePeriodicTimer, &MachineTimer_c::timeout, this, &DemoMode_c::slot_PeriodicUpdate,
            Qt::UniqueConnection);
    mptr_demoModePeriodicTimer.setInterval(FEED_INTERVAL_MS);
    connect(&mptr_demoModeDispenseTimer, &MachineTimer_c::timeout, this, &DemoMode_c::slotDispenseUpdate,
            Qt::UniqueConnection);
    mptr_demoModeDispenseTimer.setInterval(STEP_INTERVAL_MS);

    // The machine as a desk without a board finds it: doors closed, grounds
    // bin in, drip tray and grounds-bin switches closed.
    for (quint8 door = 0; door <= 2; ++door)
        ControlBoard.slot_DoorStatusReceived(door, CB::DOOR_STATUS_CLOSED);
    ControlBoard.slot_GroundsBinStatusReceived(CB::GROUNDS_BIN_INSTALLED);
    ControlBoard.slot_DigitalInputStatusSet(CB::INPUT_DIGITAL_DRIP_TRAY_SWITCH, CB::INPUT_DIGITAL_CLOSED);
    ControlBoard.slot_DigitalInputStatusSet(CB::INPUT_DIGITAL_GROUNDS_BIN, CB::INPUT_DIGITAL_CLOSED);

    registerConsoleCommands();
}

void DemoMode_c::registerConsoleCommands()
{
    if (m_consoleRegistered)
        return;
    // Set before registering, so a second init() does not add the same console commands again.
    m_consoleRegistered = true;
    TestMessage *console = quelm::test_message();
    console->registerCommand(QStringLiteral("^demo mode enable$"), [this](const QString &) { enableFromOperator(true); });
    console->registerCommand(QStringLiteral("^demo mode disable$"), [this](const QString &) { activeSet(false); });
    // Clean-in-place faults as the board would report them, demo mode on or off.
    auto ravo = [console](const char *pattern, quint8 error) {
        // The handler holds its own copy of the error code, because it runs long after this helper
        // has returned.
        console->registerCommand(QLatin1String(pattern), [error](const QString &) {
            ControlBoard.slot_MachineErrorStatus(CB::DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN, error);
        });
    };
    ravo("^machine ravo sensor error comm$", CB::DSPLNK_MACHINE_ERROR_RAVO_OPTICAL_SENSOR_ERROR_COMM);
    ravo("^machine ravo sensor error range$", CB::DSPLNK_MACHINE_ERROR_RAVO_OPTICAL_SENSOR_ERROR_RANGE);
    ravo("^machine ravo sensor error ok$", CB::DSPLNK_MACHINE_ERROR_NO_ERROR);
    ravo("^machine ravo drain block$", CB::DSPLNK_MACHINE_ERROR_RAVO_CHAMBER_DRAIN_BLOCKED);
}

// Only this path clears the missing-link event. Writing the QML property calls activeSet()
// directly and leaves the event as it is.
void DemoMode_c::enableFromOperator(bool refreshRemote)
{
    activeSet(true);
    // No board is expected any more: its missing link is no fault.
    EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
    if (refreshRemote && m_services.remoteUpdateAllReadyForUse)
        m_services.remoteUpdateAllReadyForUse();
}

void DemoMode_c::toggle()
{
    if (activeGet())
        activeSet(false);
    else
        enableFromOperator(false);
}

// Resets both simulated subsystems and emits activeChanged even when the status does not change.
// The dispense timer is not touched here: a coffee run's next tick finds the idle status and stops
// it.
void DemoMode_c::activeSet(bool status)
{
    m_demoModeActive = status;
    m_demoModeCoffeeSubSysStatus = CB::DSPLNK_MACHINE_STATUS_IDLE;
    m_demoModeWaterPumpIdle = true;
    if (status) {
        mptr_demoModePeriodicTimer.start(FEED_INTERVAL_MS);
        std::printf("Demo Mode set to: %d\n", 1);
        std::fflush(stdout);
        qDebug() << "Demo Mode set to:" << 1;
        // Each hopper's calibration is reported as exactly its own threshold, once per switch-on;
        // the periodic feed does not repeat it.
        for (quint8 hopper = CB::HOPPER_LEFT; hopper <= CB::HOPPER_RIGHT; ++hopper)
            ControlBoard.slot_HopperCalReceived(hopper, ControlBoard.hopperCalThresholdGet(hopper));
    } else {
        mptr_demoModePeriodicTimer.stop();
        std::printf("Demo Mode set to: %d\n", 0);
        std::fflush(stdout);
        qDebug() << "Demo Mode set to:" << 0;
    }
    emit activeChanged();
}

// Restates the whole picture every second, so a differing value in one of these fields is
// overwritten at the next tick. The first feed comes one interval after switching on. It reports
// the brew and pump states but does not advance them.
void DemoMode_c::slot_PeriodicUpdate()
{
    ControlBoard.slot_IOConnectedStatusSet(true);
    ControlBoard.slot_HVIOConnectedStatusSet(true);
    ControlBoard.slot_BrewPistonStatusReceived(0, CB::PISTON_STATUS_HOME);
    for (quint8 input = CB::INPUT_DIGITAL_HOME_SWITCH; input <= CB::INPUT_DIGITAL_HOPPER_DETECT_RIGHT_SWITCH; ++input)
        ControlBoard.slot_DigitalInputStatusSet(input, CB::INPUT_DIGITAL_CLOSED);
    for (quint8 hopper = CB::HOPPER_LEFT; hopper <= CB::HOPPER_RIGHT; ++hopper)
        ControlBoard.slot_HopperLevelReceived(hopper, CB::HOPPER_LEVEL_FULL, HOPPER_LEVEL_DATA[hopper]);
    reportBrewStatus();
    reportWaterPumpStatus();
    // The board reports degrees Celsius; the ready temperature is taken in
    // Celsius too, whatever units the screens show.
    for (CB::enum_TankIndex tank : FEED_TANK_ORDER)
        ControlBoard.slot_TankTempSet(tank, ControlBoard.tankTempReadyCGet() + TANK_ABOVE_READY_C);

    // The count starts at 0 moving down, so the very first feed reports -10 and turns; from then
    // on it swings between 0 and 140. Position and direction survive switching demo mode off and
    // on.
    if (m_pistonMovingDown) {
        m_pistonCount -= PISTON_STEP;
        if (m_pistonCount <= PISTON_TURN_UP_AT)
            m_pistonMovingDown = false;
    } else {
        m_pistonCount += PISTON_STEP;
        if (m_pistonCount > PISTON_TURN_DOWN_ABOVE)
            m_pistonMovingDown = true;
    }
    ControlBoard.slot_BrewPistonCountReceived(0, float(m_pistonCount));

    // Incremented before sending, so the first reports are 86 and 118. The 16-bit counters keep
    // rising across feeds and wrap to 0 after 65535.
    feedPressure(ELEMENT_WATER_PUMP_PRESSURE, ++m_waterPumpPressure);
    feedPressure(ELEMENT_BREW_PRESSURE, ++m_brewPressure);
}

// A received DATA record (subsystem 0, the value high byte first) through
// the link's own receive dispatch, as if the board had sent it.
void DemoMode_c::feedPressure(quint16 elementId, quint16 value)
{
    // The length of 3 covers the subsystem byte and the two value bytes. A value of 300 (0x012C)
    // goes out as 0, 0x01, 0x2C.
    struct_DSPLKRecord record;
    record.MsgType = DL_MSG_DATA;
    record.ElementID = elementId;
    record.DataLength = 3;
    record.Data[0] = 0;
    record.Data[1] = quint8(value >> 8);
    record.Data[2] = quint8(value & 0xFF);
    DisplayLink.processMessage(&record);
}

void DemoMode_c::reportBrewStatus()
{
    ControlBoard.slot_MachineStatus(CB::DSPLNK_SUBSYS_BREW, quint8(m_demoModeCoffeeSubSysStatus));
}

void DemoMode_c::reportWaterPumpStatus()
{
    ControlBoard.slot_MachineStatus(CB::DSPLNK_SUBSYS_WATER_PUMP, m_demoModeWaterPumpIdle ? 0 : 1);
}

// The limit is checked before the conversion, because casting a double that does not fit into
// quint8 is undefined. 8.9 gives 8, 0.6 gives 0 and 300 gives 255.
quint8 DemoMode_c::hotWaterRunSeconds(double volume)
{
    if (!(volume > 0.0)) // also not a number
        return 0;
    if (volume >= HOT_WATER_MAX_SECONDS)
        return HOT_WATER_MAX_SECONDS;
    return quint8(std::trunc(volume));
}

// Coffee and hot water share one timer, one step counter and one stored kind, so a new start takes
// over from a run still in progress.
void DemoMode_c::startBeverage(enum_BeverageManagerDispenseType dispenseType, quint8 sizeIndex)
{
    qDebug() << "DemoMode_c::startBeverage";
    m_demoModeDispenseType = dispenseType;
    if (!activeGet()) {
        qDebug() << "Demo Mode is NOT active, can't start without it being active";
        return;
    }
    switch (dispenseType) {
    case BeverageManager_c::DISPENSE_COFFEE:
        // The first row lends only its time: BREW_START is reported during its 2 s, and the second
        // tick moves on to the status of row two.
        demoTblCurrent = &demoTblBrew1[0];
        m_demoModeStateCount = 0;
        m_demoModeCoffeeSubSysStatus = CB::DSPLNK_MACHINE_STATUS_BREW_START;
        mptr_demoModeDispenseTimer.start(STEP_INTERVAL_MS);
        break;
    case BeverageManager_c::DISPENSE_WATER: {
        m_demoModeStateCount = 0;
        // The volume figure in the display unit (ounces or millilitres) is
        // the run's seconds. The run is counted in 8 bits: a figure above
        // 255 runs 255 s rather than its remainder of 256.
        double volume = 0.0;
        // Without a current recipe the list is empty and the volume stays 0; the run then ends at
        // its first tick.
        Recipe_c *recipe = RecipeController.currentRecipe();
        const QVariantList volumes = recipe ? recipe->recipeHotWater()->dispenseVolHotWater() : QVariantList();
        if (sizeIndex < volumes.size())
            volume = volumes.at(sizeIndex).toDouble();
        else
            qWarning() << "DemoMode_c::startBeverage: no hot-water volume for size" << sizeIndex;
        m_demoModeWaterPumpActiveTime = hotWaterRunSeconds(volume);
        // Tests the raw figure, since a limited result of 255 could also come from a volume of
        // exactly 255.
        if (volume > HOT_WATER_MAX_SECONDS)
            qWarning() << "DemoMode_c::startBeverage: hot-water figure" << volume << "limited to" << HOT_WATER_MAX_SECONDS << "s";
        qDebug().noquote() << "Demo Mode Hot Water Dispense Time: " << m_demoModeWaterPumpActiveTime;
        m_demoModeWaterPumpIdle = false;
        mptr_demoModeDispenseTimer.start(STEP_INTERVAL_MS);
        break;
    }
    default:
        break;
    }
}

// The counter rises before it is compared, so a step of n seconds ends on its n-th tick after the
// counter was reset.
void DemoMode_c::slotDispenseUpdate()
{
    ++m_demoModeStateCount;
    switch (m_demoModeDispenseType) {
    case BeverageManager_c::DISPENSE_COFFEE: {
        qDebug() << "Current Coffee DemoMode state: " << m_demoModeCoffeeSubSysStatus << " count: " << m_demoModeStateCount;
        // Loops so that a row with a time of 0 would be passed within the same tick; with the
        // present tables it runs at most once per tick.
        while (demoTblCurrent && m_demoModeCoffeeSubSysStatus != CB::DSPLNK_MACHINE_STATUS_IDLE
               && m_demoModeStateCount >= demoTblCurrent->timeInState) {
            m_demoModeStateCount = 0;
            // Checked against the ends of both tables, because the pointer may be in either and
            // must not be advanced past the last row. The abort table has a single row, so an
            // abort goes straight to idle when its 10 s are up.
            const bool lastStep = demoTblCurrent == &demoTblBrew1[DEMO_TBL_BREW1_STEPS - 1]
                                  || demoTblCurrent == &demoTblAbort[DEMO_TBL_ABORT_STEPS - 1];
            if (demoTblCurrent->status > CB::DSPLNK_MACHINE_STATUS_BREW_CLEANUP_DRAIN || lastStep) {
                m_demoModeCoffeeSubSysStatus = CB::DSPLNK_MACHINE_STATUS_IDLE;
                mptr_demoModeDispenseTimer.stop();
            } else {
                ++demoTblCurrent;
                m_demoModeCoffeeSubSysStatus = demoTblCurrent->status;
                qDebug() << "Next DemoMode state: " << m_demoModeCoffeeSubSysStatus;
            }
        }
        // Switching demo mode on or off puts the brew system back to idle:
        // nothing is left to play.
        if (m_demoModeCoffeeSubSysStatus == CB::DSPLNK_MACHINE_STATUS_IDLE)
            mptr_demoModeDispenseTimer.stop();
        // Reported at once rather than left to the next feed, so each step, including the final
        // idle, reaches the machine model on the tick that made it.
        reportBrewStatus();
        break;
    }
    case BeverageManager_c::DISPENSE_WATER:
        qDebug().noquote() << "Current Hot Water DemoMode Dispense Count: " << m_demoModeStateCount;
        // A run of 8 s reports a busy pump on ticks 1 to 7 and an idle one on tick 8.
        if (m_demoModeStateCount >= m_demoModeWaterPumpActiveTime) {
            m_demoModeStateCount = 0;
            m_demoModeWaterPumpIdle = true;
            mptr_demoModeDispenseTimer.stop();
        }
        reportWaterPumpStatus();
        break;
    default:
        // Nothing runs for another kind.
        mptr_demoModeDispenseTimer.stop();
        break;
    }
}

// Changes only the simulated state; the machine model learns of it from the next periodic feed.
// Table position and counter are left alone, since every start sets them anew.
void DemoMode_c::stopBeverage()
{
    switch (m_demoModeDispenseType) {
    case BeverageManager_c::DISPENSE_COFFEE:
        m_demoModeCoffeeSubSysStatus = CB::DSPLNK_MACHINE_STATUS_IDLE;
        mptr_demoModeDispenseTimer.stop();
        qDebug() << "Demo Mode Brew Stop/Pause";
        break;
    case BeverageManager_c::DISPENSE_WATER:
        m_demoModeWaterPumpIdle = true;
        mptr_demoModeDispenseTimer.stop();
        qDebug() << "Demo Mode Hot Water Stop";
        break;
    default:
        break;
    }
}

// Replaces the brew sequence with the one-row abort table, which the same dispense tick plays: 10
// s of cleanup, then idle. A hot-water run is not affected and ends through stopBeverage() or its
// own time.
void DemoMode_c::abortBeverage()
{
    if (m_demoModeDispenseType != BeverageManager_c::DISPENSE_COFFEE)
        return;
    m_demoModeStateCount = 0;
    demoTblCurrent = &demoTblAbort[0];
    m_demoModeCoffeeSubSysStatus = CB::DSPLNK_MACHINE_STATUS_BREW_CLEANUP_INIT;
    mptr_demoModeDispenseTimer.start(STEP_INTERVAL_MS);
    qDebug() << "Demo Mode Brew Abort Start";
}
