// Digital inputs, doors and the piston's position status.

#include "ControlBoard.h"

#include "DateTime.h"
#include "DebugPrint.h"
#include "DravelEventIds.h"
#include "EventManager.h"

#include <QDebug>
#include <QMetaEnum>
#include <QSettings>

namespace {
// A value without a name in the enumeration gives an empty string, because valueToKey() then
// returns null and fromLatin1() accepts that.
QString pistonName(int status)
{
    return QString::fromLatin1(QMetaEnum::fromType<ControlBoard_c::enum_PistonStatus>().valueToKey(status));
}
} // namespace

// A status byte the enumeration does not name: logged and dropped, the last
// known state stays.
bool ControlBoard_c::unknownStatusByte(const char *what, int value, int last)
{
    // The limit is inclusive: a value equal to last is accepted. True tells the caller to return
    // before the byte is cast to its enumeration or stored.
    if (value <= last)
        return false;
    qWarning().noquote() << "ControlBoard_c:" << what << "status" << value << "is none the board defines (0 to" << last
                         << ") - ignored";
    return true;
}

void ControlBoard_c::slot_BrewPistonStatusReceived(quint8, quint8 status)
{
    if (unknownStatusByte("piston", status, PISTON_STATUS_MAX - 1))
        return;
    DebugPrint_c::print(DebugPrint_c::PRINT_PISTON, QStringLiteral("slot_BrewPistonStatusReceived: status: ") + pistonName(m_pistonStatus));
    m_pistonStatus = enum_PistonStatus(status);
    // Repeated reports of the same status stay silent. The new status is already stored when the
    // signal goes out, so a slot reading it back gets the current one.
    if (m_pistonStatus != m_prevPistonStatus) {
        qDebug().noquote() << "slot_BrewPistonStatusReceived: VALUE CHANGED! status: " << pistonName(status);
        emit signalPistonStatusChanged();
        m_prevPistonStatus = m_pistonStatus;
    }
}


namespace {
// Name of an enumeration value for the log, with "?" where the enumeration has a gap below its
// last value. The text belongs to the static meta-object, so the pointer stays valid.
template <typename T>
const char *levelName(int value)
{
    const char *key = QMetaEnum::fromType<T>().valueToKey(value);
    return key ? key : "?";
}
} // namespace

// One input's change test: the first report always counts, later ones when the level moved.
bool ControlBoard_c::inputChanged(int input, quint8 value)
{
    // The test also records the value, so it may be called only once per report; a second call
    // would answer false. Reports 0, 0, 1 give true, false, true, whatever the array held at the
    // start. The input indexes the arrays unchecked, so callers pass only known inputs.
    const bool changed = m_inputFirst[input] || m_inputPrev[input] != value;
    m_inputFirst[input] = false;
    m_inputPrev[input] = value;
    return changed;
}

// Each report is checked for a known level and then handled by its input. Most inputs store the
// level, log and signal only when inputChanged() says so; the grounds bin, hopper and power mode
// cases also do work on unchanged reports.
void ControlBoard_c::slot_DigitalInputStatusSet(quint8 subSystem, quint8 value)
{
    if (unknownStatusByte("digital input", value, INPUT_DIGITAL_RESERVED))
        return;
    const auto level = enum_DigitalInputStatus(value);
    const char *levelText = levelName<enum_DigitalInputStatus>(value);
    switch (subSystem) {
    case INPUT_DIGITAL_GROUNDS_BIN:
        if (inputChanged(subSystem, value)) {
            m_groundsBinPinLevel = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - GROUNDS_BIN Status: " << levelText;
            emit signalGroundsBinPinLevelChanged(value != 0);
        }
        // Outside the change test, so the grounds bin logic sees every report, not just the edges.
        slot_GroundsBinStatusReceived(value);
        return;
    case INPUT_DIGITAL_HOME_SWITCH:
        if (inputChanged(subSystem, value)) {
            m_homeSwitchStatus = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - HOME_SWITCH Status: " << levelText;
            emit signalHomeSwitchStatusChanged();
        }
        return;
    case INPUT_DIGITAL_SWIPER_SWITCH:
        if (inputChanged(subSystem, value)) {
            m_swiperStatus = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - SWIPER_SWITCH Status: " << levelText;
            emit signalSwiperStatusChanged();
        }
        return;
    case INPUT_DIGITAL_HOPPER_DETECT_LEFT_SWITCH:
    case INPUT_DIGITAL_HOPPER_DETECT_CENTER_SWITCH:
    case INPUT_DIGITAL_HOPPER_DETECT_RIGHT_SWITCH: {
        static const char *const texts[] = {"slot_DigitalInputStatusSet - HOPPER_DETECT_LEFT_SWITCH Detected: ",
                                            "slot_DigitalInputStatusSet - HOPPER_DETECT_CENTER_SWITCH Detected: ",
                                            "slot_DigitalInputStatusSet - INPUT_DIGITAL_HOPPER_DETECT_RIGHT_SWITCH Detected: "};
        const QString *events[] = {&DRAVEL_EVENT_ID_LEFT_HOPPER_NOT_DETECTED, &DRAVEL_EVENT_ID_CENTER_HOPPER_NOT_DETECTED,
                                   &DRAVEL_EVENT_ID_RIGHT_HOPPER_NOT_DETECTED};
        // Turns the input number into a hopper index, center giving 1. This relies on the three
        // detect inputs being numbered consecutively as left, center, right, the order of both
        // tables above.
        const int h = subSystem - INPUT_DIGITAL_HOPPER_DETECT_LEFT_SWITCH;
        const bool changed = inputChanged(subSystem, value);
        if (changed) {
            m_hopperData[h].status = value;
            qDebug().noquote() << texts[h] << value;
        }
        bool eventChanged = false;
        const QString &event = *events[h];
        // Looked at on every report because the result also depends on the HVIO connection. A
        // hopper missing since before the connection came up raises its event with the first
        // report after it, though the level itself has not changed. Without the connection the
        // event is withdrawn.
        if (m_HVIOConnectedStatus && m_hopperData[h].status == INPUT_DIGITAL_NOT_DETECTED) {
            if (!EventManager.isActive(event)) {
                EventManager.activate(event);
                eventChanged = true;
            }
        } else if (EventManager.isActive(event)) {
            EventManager.deActivate(event);
            eventChanged = true;
        }
        // The event can flip while the level stays the same, so either change is signalled.
        if (changed || eventChanged) {
            emit signalHopperDetectStatusChanged();
            // Last step of a hopper's absence: an empty level report during it had set
            // suppressLevelAlarm, and now that the hopper is back its release is requested. With
            // the flag clear there is nothing to release and no signal is sent.
            if (m_hopperData[h].status == INPUT_DIGITAL_DETECTED && m_hopperData[h].suppressLevelAlarm)
                emit sig_HopperSuppressionRelease(quint8(h));
        }
        return;
    }
    case INPUT_DIGITAL_DRIP_TRAY_SWITCH:
        if (inputChanged(subSystem, value)) {
            m_DripTrayPinLevel = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - Drip Tray Status: " << levelText;
            emit signalDripTrayPinLevelChanged(value != 0);
            // Closed means installed and open means removed. Any other accepted level makes the
            // status unknown and also withdraws the removed event, since the tray is then not
            // known to be missing.
            if (value == INPUT_DIGITAL_CLOSED) {
                m_DripTrayStatus = DRIP_TRAY_STATUS_INSTALLED;
                EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
            } else if (value == INPUT_DIGITAL_OPEN) {
                m_DripTrayStatus = DRIP_TRAY_STATUS_REMOVED;
                EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
            } else {
                m_DripTrayStatus = DRIP_TRAY_STATUS_UNKNOWN;
                EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
            }
            emit signalDripTrayStatusChanged();
        }
        return;
    case INPUT_DIGITAL_AUTO_CLEAN_LIQUID_TANK_FULL:
        if (inputChanged(subSystem, value)) {
            m_RAVOTankFullPinLevel = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - RAVO Tank Full Status: " << levelText;
            emit sig_RAVOTankFullPinLevelChanged(value == INPUT_DIGITAL_ACTIVE);
        }
        return;
    case INPUT_DIGITAL_AUTO_CLEAN_LIQUID_TANK_LOW:
        if (inputChanged(subSystem, value)) {
            m_RAVOTankLowPinLevel = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - RAVO Tank Low Status: " << levelText;
            emit sig_RAVOTankLowPinLevelChanged(value == INPUT_DIGITAL_ACTIVE);
        }
        return;
    case INPUT_DIGITAL_AUTO_CLEAN_DETECT:
        if (inputChanged(subSystem, value)) {
            m_RAVODetectPinLevel = level;
            qDebug().noquote() << "slot_DigitalInputStatusSet - RAVO Detect Status: " << levelText;
            emit sig_RAVODetectPinLevelChanged(value == INPUT_DIGITAL_DETECTED);
        }
        return;
    // Passed on with every report, without a change test; levels other than 1 and 2 go out as 0.
    case INPUT_DIGITAL_LOW_POWER_MODE_DETECT:
        // The power monitor's modes: undefined 0, 30 A 1, 20 A 2.
        emit sig_LowPowerModeDetectPinLevelRx(value == 2 ? 2 : value == 1 ? 1 : 0);
        return;
    default:
        return;
    }
}

// Upper and lower door reports only keep and signal their own status. The combined report alone
// drives readiness, the cycle counters and the door open event, which is why it leaves the switch
// and the others return.
void ControlBoard_c::slot_DoorStatusReceived(quint8 subsys, quint8 status)
{
    if (unknownStatusByte("door", status, DOOR_STATUS_RESERVED))
        return;
    switch (subsys) {
    case DSPLNK_SUBSYS_DOOR_UPPER:
        m_doorStatusUpper = status;
        if (status != m_prevDoorStatusUpper) {
            m_prevDoorStatusUpper = status;
            emit signalDoorStatusChanged();
        }
        return;
    case DSPLNK_SUBSYS_DOOR_LOWER:
        if (status != m_prevDoorStatusLower) {
            // Recorded on arrival, while m_doorStatusLower may follow later. A repeated report
            // during a waiting opening is thus no change and does not queue a second step.
            m_prevDoorStatusLower = status;
            // Opening flushes the file systems first, off the GUI thread; the
            // status is shown and signalled once that has returned, each
            // change in the order it came (a closing behind a waiting
            // opening waits with it).
            m_lowerDoorSteps.post(
                [this, status] {
                    m_doorStatusLower = status;
                    emit signalDoorStatusChanged();
                },
                status == DOOR_STATUS_OPEN);
        } else if (m_lowerDoorSteps.idle()) {
            // Written directly only when no step is waiting. Otherwise this would show the new
            // status before the queued flush has finished.
            m_doorStatusLower = status;
        }
        return;
    case DSPLNK_SUBSYS_DOOR_COMBINED:
        break;
    default:
        return;
    }

    m_doorStatus = status;
    readyStatusUpdate();
    // The first report counts as a change even if it equals the initial value, so listeners learn
    // the starting state.
    if (!m_doorFirstStatusReceived || status != m_prevDoorStatus) {
        qDebug().noquote() << "door status changed-> was: " << m_prevDoorStatus << " now: " << status;
        emit signalDoorStatusChanged();
        // Needs the previous status, which is why m_prevDoorStatus is updated only at the end of
        // the method.
        if (m_prevDoorStatus == DOOR_STATUS_OPEN && status == DOOR_STATUS_CLOSED) {
            emit signalDoorStatusOpenToClosed();
            qDebug() << "signalDoorStatusOpenToClosed: -> Door was Open and now Closed";
        }
        if (m_doorCyleData) {
            // Compared with the status on disk, not the one in memory, so a restart with the door
            // as it was saved adds no count. Each saved change adds one to both counters: an
            // opening and the closing after it add two.
            const uint saved = m_doorCyleData->value(keyDoorCycleLastDoorStatus, 0).toUInt();
            if (saved != status) {
                qDebug().noquote() << "door status changed since last save-> was: " << saved << " now: " << status;
                ++m_doorCyclesCurrent;
                ++m_doorCyclesLifetime;
                m_doorCyleData->setValue(keyDoorCycleCurrent, m_doorCyclesCurrent);
                m_doorCyleData->setValue(keyDoorCycleLifeTime, m_doorCyclesLifetime);
                m_doorCyleData->setValue(keyDoorCycleLastTimeStamp, DateTime.getCurrentTime().toString(Qt::TextDate));
                // Stored together with the counters, as it is the reference for the next
                // comparison; if it were left out, the same status would be counted again after a
                // restart.
                m_doorCyleData->setValue(keyDoorCycleLastDoorStatus, status);
                m_doorCyleData->sync();
            }
        }
    }
    // Outside the change test on purpose of the HVIO condition: a door already open when the
    // connection comes up raises the event with the next report, and a report without the
    // connection withdraws it.
    if (status == DOOR_STATUS_OPEN && m_HVIOConnectedStatus) {
        if (!EventManager.isActive(DRAVEL_EVENT_ID_DOOR_OPEN)) {
            EventManager.activate(DRAVEL_EVENT_ID_DOOR_OPEN);
            qDebug().noquote() << "slot_DoorStatusReceived-> Door Status: " << status << " Door Open Event Activated!";
        }
    } else if (EventManager.isActive(DRAVEL_EVENT_ID_DOOR_OPEN)) {
        EventManager.deActivate(DRAVEL_EVENT_ID_DOOR_OPEN);
        qDebug().noquote() << "slot_DoorStatusReceived-> Door Status: " << status << " Door Open Event DeActivated!";
    }
    m_prevDoorStatus = status;
    m_doorFirstStatusReceived = true;
}
