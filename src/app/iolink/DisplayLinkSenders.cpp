// Requests and commands to the I/O board. Each sender fills a few bytes and
// queues them (multi-byte values big-endian); none waits for the answer, which
// comes back as a received element. Callable from any thread.

#include "DisplayLink.h"

#include "DebugPrint.h"

#include <QDebug>

namespace {
// Used in pairs, high byte first: 0x1234 becomes 12 34.
inline quint8 hi(quint16 v) { return quint8(v >> 8); }
inline quint8 lo(quint16 v) { return quint8(v & 0xFF); }
} // namespace

// The single-instance requests follow one pattern: the number selects the element, the data byte
// the instance of it.
void DisplayLink_c::requestTankTemperature(quint8 tankNum) { send(DL_MSG_REQUEST, 200, {tankNum}); }
void DisplayLink_c::requestBrewTankControlStatus(quint8 tankNumber) { send(DL_MSG_REQUEST, 207, {tankNumber}); }
// Instance 255: every door.
void DisplayLink_c::requestDoorStatus() { send(DL_MSG_REQUEST, 216, {255}); }
// Instance 0 is fixed here, as in the other requests that take no argument.
void DisplayLink_c::requestPistonCycleCount() { send(DL_MSG_REQUEST, 219, {0}); }
void DisplayLink_c::requestWaterUsage() { send(DL_MSG_REQUEST, 221, {0}); }
void DisplayLink_c::requestAC_Current(quint8 subsystem) { send(DL_MSG_REQUEST, 240, {subsystem}); }
void DisplayLink_c::requestDC_Current(quint8 subsystem) { send(DL_MSG_REQUEST, 241, {subsystem}); }
void DisplayLink_c::requestPistonPositionCounts(quint8 subsystem) { send(DL_MSG_REQUEST, 242, {subsystem}); }
void DisplayLink_c::requestFreqInCounts(quint8 subsystem) { send(DL_MSG_REQUEST, 333, {subsystem}); }
// Only the low byte travels, so the id must lie in 0 to 255.
void DisplayLink_c::requestValveMotorStatus(quint16 subsystemID) { send(DL_MSG_REQUEST, 336, {lo(subsystemID)}); }
void DisplayLink_c::requestDigitalInputStatus(quint8 input) { send(DL_MSG_REQUEST, 340, {input}); }
void DisplayLink_c::requestAllVoltages(quint8 subsystem) { send(DL_MSG_REQUEST, 343, {subsystem}); }
void DisplayLink_c::requestMotorSpeed(quint8 subsystem) { send(DL_MSG_REQUEST, 363, {subsystem}); }
void DisplayLink_c::requestMachineStatus(quint8 subsystem) { send(DL_MSG_REQUEST, 368, {subsystem}); }
void DisplayLink_c::requestPulseCounts(quint8 subsystem) { send(DL_MSG_REQUEST, 376, {subsystem}); }
void DisplayLink_c::requestHopperLevelStatus(quint8 hopperNumber) { send(DL_MSG_REQUEST, 379, {hopperNumber}); }
void DisplayLink_c::requestTankFillControlStatus(quint8 tankNumber) { send(DL_MSG_REQUEST, 385, {tankNumber}); }
void DisplayLink_c::requestVendingCardReaderMode() { send(DL_MSG_REQUEST, 438, {0}); }
void DisplayLink_c::requestVendingManufacturerCode() { send(DL_MSG_REQUEST, 441, {0}); }
void DisplayLink_c::requestVendingSerialNumber() { send(DL_MSG_REQUEST, 442, {0}); }
void DisplayLink_c::requestVendingModelNumber() { send(DL_MSG_REQUEST, 443, {0}); }
void DisplayLink_c::requestVendingSoftwareVersion() { send(DL_MSG_REQUEST, 444, {0}); }

// Element 501 is shared by several features; the first data byte says which one is meant. A
// request carries only that byte, a setting adds the state.
void DisplayLink_c::slot_SendReqForAutoCleanDetection() { send(DL_MSG_REQUEST, 501, {DSPLNK_FEATURE_ID_AUTO_CLEAN_IN_PLACE}); }
void DisplayLink_c::slot_SendReqForColorMatchFeatureEnabled()
{
    send(DL_MSG_REQUEST, 501, {DSPLNK_FEATURE_ID_COLOR_SENSOR_MATCHING_ENABLE});
}

void DisplayLink_c::sendColorMatchFeatureEnabled(bool enable)
{
    // Off is sent as 1, not 0, so the board must not be given the bool itself.
    const quint8 state = enable ? 2 : 1;
    qDebug() << "ControlBoard_c::setColorMatchFeatureEnabled: " << int(DSPLNK_FEATURE_ID_COLOR_SENSOR_MATCHING_ENABLE) << ", "
             << int(state);
    send(DL_MSG_DATA, 501, {DSPLNK_FEATURE_ID_COLOR_SENSOR_MATCHING_ENABLE, state});
}

void DisplayLink_c::requestWaterPumpPressure(quint8 subsystem) { send(DL_MSG_REQUEST, 611, {subsystem}); }
void DisplayLink_c::requestBrewPressure(quint8 subsystem) { send(DL_MSG_REQUEST, 612, {subsystem}); }

void DisplayLink_c::requestPistonStatus(quint8 subsystem)
{
    DebugPrint_c::print(DebugPrint_c::PRINT_PISTON, QStringLiteral("requestPistonStatus: subsystem: ") + QString::number(subsystem));
    send(DL_MSG_REQUEST, 613, {subsystem});
}

void DisplayLink_c::requestWaterFlowRate() { send(DL_MSG_REQUEST, 618, {0}); }
void DisplayLink_c::requestMachineErrorStatus(quint8 subsystem) { send(DL_MSG_REQUEST, 620, {subsystem}); }
// The request repeats the first two bytes of setVolumeChange, subsystem and 0, and leaves out the
// volume.
void DisplayLink_c::requestVolumeChange(quint8 subsys) { send(DL_MSG_REQUEST, 705, {subsys, 0}); }

void DisplayLink_c::setVolumeChange(quint8 subsys, qint16 volume)
{
    // The cast to unsigned keeps the bit pattern, so negative volumes travel in two's complement:
    // -2 becomes FF FE.
    send(DL_MSG_DATA, 705, {subsys, 0, hi(quint16(volume)), lo(quint16(volume))});
}

void DisplayLink_c::startTestDebug() { send(DL_MSG_CONTROL, 7503, {0, 0, 0}); }

void DisplayLink_c::requestGenericMotorControl(quint8 subsystem, quint8 enumeration)
{
    send(DL_MSG_REQUEST, 7545, {subsystem, enumeration});
}

void DisplayLink_c::audioBeeperControlSend(quint16 onTimeMs, quint16 offTimeMs, quint8 numRepeats)
{
    // Six bytes in fixed order: 0, on time, off time, repeats. An on time of 500 ms is 0x01F4 and
    // travels as 01 F4.
    send(DL_MSG_CONTROL, 7557, {0, hi(onTimeMs), lo(onTimeMs), hi(offTimeMs), lo(offTimeMs), numRepeats});
}

void DisplayLink_c::beeperOnOff(bool on)
{
    if (on) {
        qDebug() << "**********************  BEEPER ON  **********************";
        const auto &source = peers().audioAlert;
        // Without a source the default values of struct_AudioAlert are used, so the beeper can be
        // switched on before any settings are connected.
        const struct_AudioAlert alert = source ? source() : struct_AudioAlert();
        audioBeeperControlSend(alert.onTimeMs, alert.offTimeMs, alert.pulses);
    } else {
        qDebug() << "**********************  BEEPER OFF or not enabled **********************";
        // There is no separate off command: the same element with zero times and zero repeats is
        // sent.
        audioBeeperControlSend(0, 0, 0);
    }
}

// The volume travels in tenths, rounded half up; 0 or less sends 0. The
// counts from 0xFFF0 up are the reserved operation modes (to empty, to the
// low or full sensor): a larger volume is sent as the largest count, 0xFFEF
// (6553.5 ml), and logged, so it neither names a mode nor wraps.
void DisplayLink_c::DispLink_AutoCleanOperationStart(quint8 operationtId, float volume)
{
    constexpr quint16 LARGEST_VOLUME_COUNT = 0xFFEF;
    // The added 0.5 turns the later truncation into rounding: 12.36 ml gives 124.1 and is sent as
    // 124, 12.34 ml gives 123.9 and is sent as 123. A NaN fails the comparison with 0 and
    // therefore sends 0.
    const double tenths = volume > 0 ? double(volume) * 10.0 + 0.5 : 0.0;
    quint16 code = LARGEST_VOLUME_COUNT;
    // Compared as double before the cast, because converting a value outside the 16-bit range is
    // undefined. 0xFFEF is 65519, so anything below 65520 truncates to an allowed count; 7000 ml
    // gives 70000.5 and keeps the preset largest count.
    if (tenths < double(LARGEST_VOLUME_COUNT) + 1.0) {
        code = quint16(tenths);
    } else {
        qWarning().noquote() << "DisplayLink_c::DispLink_AutoCleanOperationStart - operation" << operationtId << "volume" << volume
                             << "ml is beyond the largest count: sent as 0xFFEF (6553.5 ml)";
    }
    // Operation first, then the count: 12.4 ml is 124, or 0x007C, and travels as 00 7C.
    send(DL_MSG_CONTROL, 7564, {operationtId, hi(code), lo(code)});
}

// Uses the same element and layout as the volume overload, with a reserved code in place of the
// count. A plain integer argument does not convert to the enum and selects the volume overload, so
// a mode must be passed as its enumerator.
void DisplayLink_c::DispLink_AutoCleanOperationStart(quint8 operationtId, enum_AutoCleanOperationMode mode)
{
    // A mode outside the three cases is still sent, with count 0, the same bytes as a volume of 0.
    quint16 code = 0;
    switch (mode) {
    case OPERATION_TO_EMPTY:
        code = OPERATION_EMPTY;
        break;
    case OPERATION_TO_LOW_SENSOR:
        code = OPERATION_LOW_SENSOR;
        break;
    case OPERATION_TO_FULL_SENSOR:
        code = OPERATION_FULL_SENSOR;
        break;
    default:
        break;
    }
    send(DL_MSG_CONTROL, 7564, {operationtId, hi(code), lo(code)});
}

// Stopping needs only the operation; neither volume nor mode is repeated.
void DisplayLink_c::DispLink_AutoCleanOperationStop(quint8 operationtId) { send(DL_MSG_CONTROL, 7565, {operationtId}); }
