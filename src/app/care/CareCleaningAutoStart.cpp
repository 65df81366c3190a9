// Clean auto-start (a due clean brings up the care screen after its safety
// checks; the operator may refuse it a limited number of times) and the
// dispense alert (the screens are told, and the beeper pulses, while the
// clean or the rinse dispenses at the outlet).

#include "CareCleaning.h"

#include "ControlBoard.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Reminders.h"
#include "TestMessage.h"
#include "ViewManager.h"

#include <QDebug>

namespace {

const QString SCREEN_CARE_MAIN = QStringLiteral("UI_CARE_AND_CLEANING_MAIN");

// The states that dispense cleaning or rinse water at the outlet.
const CareCleaning_c::enum_CareState DISPENSING_STATES[] = {
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_0,
    CareCleaning_c::CARE_STATE_CLEANING_PISTON_TO_LATCH_WITH_DILUTION,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_1,
    CareCleaning_c::CARE_STATE_CLEANING_REFILL_CHAMBER_AFTER_LATCH,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_2,
    CareCleaning_c::CARE_STATE_CLEANING_REFILL_CHAMBER1,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_3,
    CareCleaning_c::CARE_STATE_CLEANING_REFILL_CHAMBER2,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_4,
    CareCleaning_c::CARE_STATE_CLEANING_FILL_CHILLER,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_5,
    CareCleaning_c::CARE_STATE_CLEANING_REFILL_CHAMBER3,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_6,
    CareCleaning_c::CARE_STATE_CLEANING_REFILL_CHAMBER4,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_7,
    CareCleaning_c::CARE_STATE_CLEANING_REFILL_CHAMBER5,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_8,
    CareCleaning_c::CARE_STATE_CLEANING_CHILLER_TUBE_FILL,
    CareCleaning_c::CARE_STATE_CLEANING_DISPENSE_TUBE_FILL,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_9,
    CareCleaning_c::CARE_STATE_CLEANING_FLUSH_DISPENSE,
    CareCleaning_c::CARE_STATE_CLEANING_FLUSH_CHILLER,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_RINSE_1,
    CareCleaning_c::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE,
    CareCleaning_c::CARE_STATE_RINSE_FILL_CHAMBER_CHILLER_DISPENSE,
    CareCleaning_c::CARE_STATE_DISPERSE_ALERT_DELAY_RINSE_2,
    CareCleaning_c::CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT,
    CareCleaning_c::CARE_STATE_RINSE_FLUSH_DIRECT_HOT_WATER,
    CareCleaning_c::CARE_STATE_RINSE_FILL_CHAMBER_ALL,
    CareCleaning_c::CARE_STATE_RINSE_PUSH_OUT_DISPENSE,
};

bool refuse(const char *reason)
{
    qCDebug(log_CareCleaning) << "canAutoStart" << QString::fromLatin1(reason);
    return false;
}

} // namespace

void CareCleaning_c::buildDisperseLookup()
{
    for (int state = 0; state <= CARE_STATE_MAX; ++state)
        m_StateInfoMapDisperseLookup.insert(state, false);
    for (enum_CareState state : DISPENSING_STATES)
        m_StateInfoMapDisperseLookup.insert(state, true);
}

namespace {
// The engine the console command reaches: the last one initialised (the
// program has one; a test may make several, one after the other). The
// command is registered once per process.
CareCleaning_c *consoleEngine = nullptr;
bool consoleRegistered = false;
} // namespace

void CareCleaning_c::registerConsoleCommand()
{
    consoleEngine = this;
    if (consoleRegistered)
        return;
    consoleRegistered = true;
    quelm::test_message()->registerCommand(QStringLiteral("^Trigger Clean AutoStart$"), [](const QString &) {
        if (consoleEngine)
            consoleEngine->autoStartTriggeredSet(true, false);
    });
}

void CareCleaning_c::unregisterConsoleEngine()
{
    if (consoleEngine == this)
        consoleEngine = nullptr;
}

bool CareCleaning_c::onSupportedScreen() const
{
    const QString screen = ViewManager.currentScreenId();
    return screen == QLatin1String("UI_MAIN_SCREEN") || screen == QLatin1String("UI_SCREENSAVER_SCREEN")
        || screen == QLatin1String("UI_ENERGYSAVER_SCREEN") || screen == QLatin1String("UI_SCHEDULER_SCREEN");
}

bool CareCleaning_c::ioCommunicating() const
{
    if (m_services.isIOCommunicating)
        return m_services.isIOCommunicating();
    return !EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR) && !EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR);
}

bool CareCleaning_c::canAutoStart() const
{
    if (!onSupportedScreen())
        return refuse("false - unsupported screen");
    AutoCleanContract_c *u = unit();
    if (u && u->stateGet() != AutoCleanContract_c::STATE_IDLE)
        return refuse("false - AutoClean Running");
    if (ControlBoard.isDripTrayRemoved())
        return refuse("false - Drip Tray Removed");
    if (ControlBoard.isGroundsBinRemoved())
        return refuse("false - Grounds Bin Removed");
    if (ControlBoard.isDoorOpen())
        return refuse("false - Doors Opened");
    if (ViewManager.serviceAccessGet())
        return refuse("false - On Service Access");
    if (!ioCommunicating())
        return refuse("false - IO Board not communicating");
    if (!ControlBoard.connectedStatusGet() || !ControlBoard.hvioConnectedStatusGet())
        return refuse("false - HV IO Board not communicating");
    if (ControlBoard.tanksFillTimeTooLong())
        return refuse("false - Tank Fill Error");
    if (m_AutoStartCancelledAttempts >= MAX_NUMBER_AUTO_START_CANCELS)
        return refuse("false - Cancel attempts exceeded");
    qCDebug(log_CareCleaning) << "canAutoStart" << QStringLiteral("true");
    return true;
}

void CareCleaning_c::autoStartTriggeredSet(bool autoStartTriggered, bool force)
{
    // Clearing never waits for the unit: one that reads as undetected for a
    // moment (its detection renewed) would leave the flag set for good.
    if (!autoStartTriggered) {
        if (m_AutoStartTriggered) {
            m_AutoStartTriggered = false;
            emit sig_AutoStartTriggeredChanged();
        }
        return;
    }
    if (!unitDetected())
        return;
    if (!Reminders.cleanAutoStartEnabledGet())
        return;
    if (!force && !canAutoStart())
        return;
    if (m_careState != CARE_STATE_IDLE) {
        qCDebug(log_CareCleaning) << "autoStartTriggeredSet" << QStringLiteral("false - cleaning not idle");
        return;
    }
    m_AutoStartTriggered = true;
    emit sig_AutoStartTriggeredChanged();
    qDebug() << "Cleaning Auto Start - Moving to cleaning screen";
    if (m_services.energySaverActive && m_services.energySaverActive() && m_services.energySaverDeActivate)
        m_services.energySaverDeActivate(true);
    if (m_services.schedulerMachineTurnedOff && m_services.schedulerMachineTurnedOff() && m_services.schedulerTurnMachineOn)
        m_services.schedulerTurnMachineOn();
    ViewManager.setCurrentScreen(SCREEN_CARE_MAIN);
}

void CareCleaning_c::jumpToAutoStartNextStep()
{
    EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_CLEANING_AUTO_STARTED);
    startClean();
}

void CareCleaning_c::clearAutoStartCleaning()
{
    autoStartTriggeredSet(false, false);
}

// The care screen's clean page clears the flag as it goes, but a page left
// while it still loads (its loader is asynchronous) never runs its
// destruction handler: the flag would stay set and the next manual visit
// would show the count-down again.
void CareCleaning_c::slot_ScreenChanged()
{
    if (m_AutoStartTriggered && ViewManager.currentScreenId() != SCREEN_CARE_MAIN)
        autoStartTriggeredSet(false, false);
}

void CareCleaning_c::cancelAutoStart()
{
    ++m_AutoStartCancelledAttempts;
    emit sig_lastAutoStartAttemptChanged();
}

void CareCleaning_c::slot_CheckDisperseAlert()
{
    const bool alert = m_StateInfoMapDisperseLookup.value(int(m_careState), false);
    if (alert == m_cleaningDispenseAlert)
        return;
    m_cleaningDispenseAlert = alert;
    emit sig_CleaningDispenseAlert();
}

void CareCleaning_c::slot_CleaningDispenseAlert()
{
    if (m_cleaningDispenseAlert && Reminders.cleanAudioAlertEnabledGet()) {
        DisplayLink.audioBeeperControlSend(Reminders.cleanAudioAlertSettingOnTimeGet(), Reminders.cleanAudioAlertSettingOffTimeGet(),
                                           Reminders.cleanAudioAlertSettingPulsesGet());
        qDebug() << "**********************  BEEPER ON  **********************";
    } else {
        DisplayLink.audioBeeperControlSend(0, 0, 0);
        qDebug() << "**********************  BEEPER OFF or not enabled **********************";
    }
}
