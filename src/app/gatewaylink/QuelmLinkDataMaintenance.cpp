// QuelmLinkData_c: the maintenance, schedule, remote and watchdog-setting
// elements (491 to 857): reminders, preventive maintenance and the water
// filter, push-and-hold, the weekly schedule, remote switches, installed
// hardware, the gateway's file-transfer status and result, the connection
// watchdogs' settings; and the machine readings and cup-count reports
// (611 to 826).
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "ErrorLog.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
using QuelmLinkWire::be16;
using QuelmLinkWire::be32;
using QuelmLinkWire::boolCode;
using QuelmLinkWire::boolFrom;
using QuelmLinkWire::u16;
using QuelmLinkWire::u32;
using WD = QuelmLinkComm_c::enum_WD_SUBSYS;
// In a request this byte asks for every item instead of naming one index. The watchdog and remote
// handlers also treat an empty request as if it had been sent.
constexpr quint8 ALL = 255;
constexpr quint8 SCHEDULE_SWITCHES = 11;   // 0 the schedule .. 10 automatic configuration update
constexpr quint8 SCHEDULE_ASKED = 9;       // 9 and 10 answer only within 255
constexpr quint8 TIMES_OF_DAY = 4;         // on, off, configuration update, software update
// The one hardware id that a write to 845 may change; requests for 845 take any id.
constexpr quint8 HARDWARE_WRITABLE = 1;    // the non-removable swiper
constexpr quint8 REPORT_SIZES = 5;
// Builds the frames whose handlers insist on data[0] == 0. An encoder that uses this has to stay
// paired with such a handler, since both sides count the extra byte in the frame length.
QByteArray zeroAnd(const QByteArray &rest)
{
    // The count and fill constructor is needed because a string literal "\0" would convert to an
    // empty array and the lead byte would be lost.
    return QByteArray(1, '\0') + rest;
}
} // namespace

// Fills two tables keyed by element id: m_DataHash handles writes to an element and m_RequestHash
// requests for its value. Each handler checks the length before it touches data, then passes the
// decoded values on as a signal. Registration is plain assignment, so a second entry for the same
// id in the same table replaces the first. Almost all the lambdas hold this as a raw pointer, so
// the tables must not be used after the object is gone.
void QuelmLinkData_c::buildMaintenanceTables()
{
    using Plain = void (QuelmLinkData_c::*)();
    using Flag = void (QuelmLinkData_c::*)(bool);
    using Byte = void (QuelmLinkData_c::*)(quint8);
    using Word = void (QuelmLinkData_c::*)(quint16);
    using Watchdog = void (QuelmLinkData_c::*)(WD);
    // The payload of such a request is ignored, so any length is accepted.
    auto plain = [this](quint16 id, Plain signal) {
        m_RequestHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    // [0, bool code]; exactly 2 bytes (at least 2 where `atLeast`), code 2 or 1.
    auto zeroFlag = [this](quint16 id, Flag set, Plain req, bool atLeast) {
        // The length is tested first, so data[1] is read only when it exists. A negative result
        // from boolFrom means an unknown code and drops the frame, which leaves the setting as it
        // was: [0, 2] emits true, [0, 1] emits false and [0, 3] emits nothing.
        m_DataHash[id] = [this, set, atLeast](quint8 length, const quint8 *data) {
            if ((length == 2 || (atLeast && length > 2)) && data[0] == 0 && boolFrom(data[1]) >= 0)
                (this->*set)(boolFrom(data[1]) == 1);
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // [0, hour 0..23] or [0, wire weekday 0..6].
    auto zeroByte = [this](quint16 id, Byte set, quint8 max) {
        // Registers the write side only. An element that can also be asked for needs its own
        // plain() entry, as 494 has.
        m_DataHash[id] = [this, set, max](quint8 length, const quint8 *data) {
            if (length == 2 && data[0] == 0 && data[1] <= max)
                (this->*set)(data[1]);
        };
    };
    // [bool code]: any code but 2 is false.
    auto codeFlag = [this](quint16 id, Flag set, Plain req) {
        // There is no lead zero here, so a two-byte frame in the zeroFlag layout is dropped by its
        // length.
        m_DataHash[id] = [this, set](quint8 length, const quint8 *data) {
            if (length == 1)
                (this->*set)(data[0] == QL_BOOL_TRUE);
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // [u16].
    auto word = [this](quint16 id, Word set, Plain req) {
        // The full range 0 to 65535 goes through; any limit on the value has to be kept by whoever
        // receives the signal.
        m_DataHash[id] = [this, set](quint8 length, const quint8 *data) {
            if (length == 2)
                (this->*set)(u16(data));
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // A watchdog request: none or 255 both watchdogs, 0 to 2 that one, more dropped.
    auto watchdogRequest = [this](quint16 id, Watchdog req) {
        // The empty frame is tested before data[0] is read. A request for 255 gives two signals,
        // one for 1 gives one, and one for 7 gives none. The value 0 to 2 is not narrowed to the
        // cloud and serial watchdogs here; the slot_ReqConnectionWatchDog methods test for those
        // two themselves.
        m_RequestHash[id] = [this, req](quint8 length, const quint8 *data) {
            if (length == 0 || data[0] == ALL) {
                (this->*req)(QuelmLinkComm_c::SUBSYS_WD_CLOUD);
                (this->*req)(QuelmLinkComm_c::SUBSYS_WD_SERIAL);
            } else if (data[0] <= 2) {
                (this->*req)(WD(data[0]));
            }
        };
    };

    // The last argument chooses the length rule: false takes exactly two bytes, so [0, 2, 0] is
    // dropped for this element, while 855 and 856 below accept it and ignore the third byte.
    zeroFlag(491, &QuelmLinkData_c::sig_SetRinseReminderEnable, &QuelmLinkData_c::sig_ReqRinseReminderEnable, false);
    zeroByte(492, &QuelmLinkData_c::sig_SetRinseReminderHour, 23);
    zeroFlag(493, &QuelmLinkData_c::sig_SetCleaningReminderEnable, &QuelmLinkData_c::sig_ReqCleaningReminderEnable, false);
    zeroByte(494, &QuelmLinkData_c::sig_SetCleaningReminderHour, 23);
    plain(494, &QuelmLinkData_c::sig_ReqCleaningReminderHour);
    // The weekday on the wire is numbered differently from the one used inside the program, so
    // zeroByte cannot serve here. The range is checked on the wire value, before weekdayFromWire
    // converts it; SendCleaningReminderDay does the reverse.
    m_DataHash[498] = [this](quint8 length, const quint8 *data) {
        if (length == 2 && data[0] == 0 && data[1] <= 6)
            emit sig_SetCleaningReminderDay(weekdayFromWire(data[1]));
    };
    plain(498, &QuelmLinkData_c::sig_ReqCleaningReminderDay);
    // An empty request names no feature and is dropped rather than widened to all of them. The
    // feature number itself is passed on unchecked.
    m_RequestHash[501] = [this](quint8 length, const quint8 *data) {
        if (length >= 1)
            emit sig_ReqForDebugFeatureStatus(data[0]);
    };
    // The preventive maintenance elements 716 to 719 have no lead zero, unlike the water filter's
    // 720 to 723. The encoders further down follow the same split, so a layout must be changed on
    // both sides together.
    codeFlag(716, &QuelmLinkData_c::sig_SetPreventativeMaintenanceDaysEnable,
             &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceDaysEnable);
    codeFlag(717, &QuelmLinkData_c::sig_SetPreventativeMaintenanceCyclesEnable,
             &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceCyclesEnable);
    word(718, &QuelmLinkData_c::sig_SetPreventativeMaintenanceDaysDuration,
         &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceDaysDuration);
    word(719, &QuelmLinkData_c::sig_SetPreventativeMaintenanceCyclesDuration,
         &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceCyclesDuration);
    // The water filter's frames lead with 0, checked.
    m_DataHash[720] = [this](quint8 length, const quint8 *data) {
        // The code is compared with QL_BOOL_TRUE alone, so once length and lead byte are right,
        // every other code switches the setting off instead of being dropped.
        if (length == 2 && data[0] == 0)
            emit sig_SetWaterFilterDaysEnable(data[1] == QL_BOOL_TRUE);
    };
    plain(720, &QuelmLinkData_c::sig_ReqForWaterFilterDaysEnable);
    m_DataHash[721] = [this](quint8 length, const quint8 *data) {
        if (length == 2 && data[0] == 0)
            emit sig_SetWaterFilterCupsEnable(data[1] == QL_BOOL_TRUE);
    };
    plain(721, &QuelmLinkData_c::sig_ReqForWaterFilterCupsEnable);
    // Three bytes are the lead zero and a 16-bit number, which is why the value is read from data
    // + 1.
    m_DataHash[722] = [this](quint8 length, const quint8 *data) {
        if (length == 3 && data[0] == 0)
            emit sig_SetWaterFilterDaysDuration(u16(data + 1));
    };
    plain(722, &QuelmLinkData_c::sig_ReqForWaterFilterDaysDuration);
    // Cups are counted in 32 bits where days need only 16, so the frame is 1 + 4 = 5 bytes and the
    // count may pass 65535.
    m_DataHash[723] = [this](quint8 length, const quint8 *data) {
        if (length == 5 && data[0] == 0)
            emit sig_SetWaterFilterCupsDuration(u32(data + 1));
    };
    plain(723, &QuelmLinkData_c::sig_ReqForWaterFilterCupsDuration);
    // The three dates get only a request handler in this table; their values leave through the
    // matching encoders and are not written through it.
    plain(724, &QuelmLinkData_c::sig_ReqPMLastPerformedDate);
    plain(725, &QuelmLinkData_c::sig_ReqWaterFilterLastPerformedDate);
    plain(726, &QuelmLinkData_c::sig_ReqTechAccessLastDate);
    // decodeLoggerStatus receives the pointer without a length, so this exact check is what keeps
    // it within the frame.
    m_DataHash[729] = [this](quint8 length, const quint8 *data) {
        if (length == 5)
            emit sig_RxFTLoggerStatus(decodeLoggerStatus(data));
    };
    m_DataHash[730] = [this](quint8 length, const quint8 *data) { ProcessFileTransferResult(length, data); };
    // The byte is the transfer session, as in the answer built by sendFileTransResult. An empty
    // request names no session and is dropped.
    m_RequestHash[730] = [this](quint8 length, const quint8 *data) {
        if (length >= 1)
            emit sig_ReqForFileTransResult(data[0]);
    };
    plain(731, &QuelmLinkData_c::sig_ReqForPMDaysRemain);
    plain(732, &QuelmLinkData_c::sig_ReqForPMCyclesRemain);
    plain(733, &QuelmLinkData_c::sig_ReqForWaterFilterDayRemain);
    plain(734, &QuelmLinkData_c::sig_ReqForWaterFilterCupsRemain);
    word(735, &QuelmLinkData_c::sig_SetRinseReminderCounts, &QuelmLinkData_c::sig_ReqForRinseReminderCounts);
    // The first byte is a selector, not a lead zero: 0 becomes true and any other value false.
    // sendPushAndHoldWaterEnable uses the same inverted coding, with hot water as 0.
    m_DataHash[736] = [this](quint8 length, const quint8 *data) {
        if (length == 2)
            emit sig_SetPushAndHoldWaterEnable(data[0] == 0, data[1] == QL_BOOL_TRUE);
    };
    // Two separate tests instead of an else, because 255 must satisfy both and emit both signals.
    // Selectors 2 to 254 match neither and get no answer.
    m_RequestHash[736] = [this](quint8 length, const quint8 *data) {
        if (length == 0)
            return;
        if (data[0] == 0 || data[0] == ALL)
            emit sig_ReqForPushAndHoldWaterEnable(false);
        if (data[0] == 1 || data[0] == ALL)
            emit sig_ReqForPushAndHoldWaterEnable(true);
    };
    // Switches 0 to 10 can be written. The bound also keeps 255 out, so no single write can change
    // all the switches.
    m_DataHash[737] = [this](quint8 length, const quint8 *data) {
        if (length == 2 && data[0] < SCHEDULE_SWITCHES)
            emit sig_SetSchedulerEnable(data[0], data[1] == QL_BOOL_TRUE);
    };
    // The range is narrower than for writes: 8 is answered alone, 9 and 10 are not. A request for
    // 255 goes on as one signal with 255 in it, whereas 738 splits it up here.
    m_RequestHash[737] = [this](quint8 length, const quint8 *data) {
        if (length >= 1 && (data[0] < SCHEDULE_ASKED || data[0] == ALL))
            emit sig_ReqForSchedulerEnable(data[0]);
    };
    // A time of day out of range never reaches the schedule.
    m_DataHash[738] = [this](quint8 length, const quint8 *data) {
        // The length has to be settled first because the range test reads all three bytes. A wrong
        // length is dropped silently; only a value out of range is logged.
        if (length != 3)
            return;
        // The frame is [which time, hour, minute]. [1, 23, 59] passes; [1, 24, 0] and [4, 6, 0]
        // are logged and dropped whole, so no part of a bad time is applied.
        if (data[0] >= TIMES_OF_DAY || data[1] > 23 || data[2] > 59) {
            ErrorLog_c::write(QStringLiteral("QuelmLinkData_c: scheduler time of day %1 %2:%3 out of range, dropped")
                                  .arg(data[0])
                                  .arg(data[1])
                                  .arg(data[2]),
                              ErrorLog_c::EVENT_SEVERITY_WARNING);
            return;
        }
        emit sig_SetSchedulerTimeOfDay(data[0], data[1], data[2]);
    };
    m_RequestHash[738] = [this](quint8 length, const quint8 *data) {
        if (length == 0)
            return;
        // A single index is passed on as it came, without a test against TIMES_OF_DAY.
        if (data[0] != ALL) {
            emit sig_ReqForSchedulerTimeOfDay(data[0]);
            return;
        }
        // One signal for each time of day, 0 to 3, so a receiver only ever has to deal with single
        // indexes from this branch.
        for (quint8 t = 0; t < TIMES_OF_DAY; ++t)
            emit sig_ReqForSchedulerTimeOfDay(t);
    };
    // The remote id is not checked here, but an unknown bool code drops the frame. Bytes after the
    // second are ignored.
    m_DataHash[771] = [this](quint8 length, const quint8 *data) {
        if (length >= 2 && boolFrom(data[1]) >= 0)
            emit sig_SetRemoteEnable(data[0], boolFrom(data[1]) == 1);
    };
    // An empty request asks for every remote, the same signal that slot_SendRemoteEnableAll emits.
    m_RequestHash[771] = [this](quint8 length, const quint8 *data) { emit sig_ReqRemoteEnable(length ? data[0] : ALL); };
    zeroFlag(778, &QuelmLinkData_c::sig_SetCleaningLockoutEnable, &QuelmLinkData_c::sig_ReqCleaningLockoutEnable, false);
    // The id is matched before the flag is decoded, so a write to any other hardware id has no
    // effect, whatever its code.
    m_DataHash[845] = [this](quint8 length, const quint8 *data) {
        if (length >= 2 && data[0] == HARDWARE_WRITABLE && boolFrom(data[1]) >= 0)
            emit sig_SetHardwareInstall(HARDWARE_WRITABLE, boolFrom(data[1]) == 1);
    };
    m_RequestHash[845] = [this](quint8 length, const quint8 *data) {
        if (length >= 1)
            emit sig_ReqForHardwareInstalled(data[0]);
    };
    // Only the subsystem is converted here. The mode travels as a raw byte because
    // slot_SetConnectionWatchDogMode decides whether it is a known one.
    m_DataHash[846] = [this](quint8 length, const quint8 *data) {
        // The bytes are checked before they become enumerations.
        if (length >= 2 && data[0] <= QuelmLinkComm_c::SUBSYS_WD_SERIAL)
            emit sig_SetConnectionWatchDogMode(WD(data[0]), data[1]);
    };
    watchdogRequest(846, &QuelmLinkData_c::sig_ReqForConnectionWatchDogMode);
    // Seconds checked in 64 bits before they become milliseconds: a large
    // value must not wrap into the accepted range.
    m_DataHash[847] = [this](quint8 length, const quint8 *data) {
        // One subsystem byte and four bytes of seconds are needed. The subsystem is bounded before
        // the cast to WD.
        if (length < 5 || data[0] > QuelmLinkComm_c::SUBSYS_WD_SERIAL)
            return;
        const quint64 seconds = u32(data + 1);
        // Zero or any other value outside the limits is dropped, not clamped, and no answer is
        // sent from here.
        if (seconds < WD_TIMEOUT_MIN_S || seconds > WD_TIMEOUT_MAX_S)
            return;
        // The narrowing holds as long as WD_TIMEOUT_MAX_S is at most 4294967. One second more,
        // 4294968, would make 4294968000 ms and wrap to 704 ms in 32 bits.
        emit sig_SetConnectionWatchDogTimeout(WD(data[0]), quint32(seconds * 1000));
    };
    watchdogRequest(847, &QuelmLinkData_c::sig_ReqForConnectionWatchDogTimeout);
    // No overflow check is needed as it is for 847: the largest 16-bit value gives 65535 * 1000 =
    // 65535000 ms, well within 32 bits. Zero passes too.
    m_DataHash[848] = [this](quint8 length, const quint8 *data) {
        if (length >= 3 && data[0] <= QuelmLinkComm_c::SUBSYS_WD_SERIAL)
            emit sig_SetConnectionWatchDogDuration(WD(data[0]), quint32(u16(data + 1)) * 1000u);
    };
    watchdogRequest(848, &QuelmLinkData_c::sig_ReqForConnectionWatchDogDuration);
    // This one calls QuelmLinkComm directly instead of emitting a signal, so the lambda captures
    // nothing and the call runs in whichever thread handles the frame. The selector follows the
    // same rule as watchdogRequest.
    m_RequestHash[849] = [](quint8 length, const quint8 *data) {
        if (length == 0 || data[0] == ALL) {
            QuelmLinkComm.sendConnectionWDTrigger(QuelmLinkComm_c::SUBSYS_WD_CLOUD);
            QuelmLinkComm.sendConnectionWDTrigger(QuelmLinkComm_c::SUBSYS_WD_SERIAL);
        } else if (data[0] <= 2) {
            QuelmLinkComm.sendConnectionWDTrigger(WD(data[0]));
        }
    };
    zeroFlag(855, &QuelmLinkData_c::sig_SetAutoStartEnable, &QuelmLinkData_c::sig_ReqAutoStartEnable, true);
    zeroFlag(856, &QuelmLinkData_c::sig_SetAudioAlertEnable, &QuelmLinkData_c::sig_ReqAudioAlertEnable, true);
    // The offsets follow the layout lead zero, on time, off time, pulses: 1 + 2 + 2 + 1 = 6 bytes.
    // SendAudioAlertSetting writes the same order.
    m_DataHash[857] = [this](quint8 length, const quint8 *data) {
        if (length >= 6 && data[0] == 0)
            emit sig_SetAudioAlertSetting(u16(data + 1), u16(data + 3), data[5]);
    };
    plain(857, &QuelmLinkData_c::sig_ReqAudioAlertSetting);
}

// Registers requests only: readings and reports can be asked for through this table, never set. It
// fills the same m_RequestHash as buildMaintenanceTables, so the ids of the two must stay
// distinct.
void QuelmLinkData_c::buildReadingTables()
{
    m_RequestHash[611] = [this](quint8, const quint8 *) { emit sig_ReqForWaterPumpPressure(); };
    // An empty request means subsystem 0 here, not all of them as it does for the remotes. 826
    // does the same.
    m_RequestHash[612] = [this](quint8 length, const quint8 *data) { emit sig_ReqForBrewChamberPressure(length ? data[0] : 0); };
    m_RequestHash[613] = [this](quint8, const quint8 *) { emit sig_ReqForBrewPistonPositionStatus(); };
    m_RequestHash[715] = [this](quint8, const quint8 *) { emit sig_ReqDripTrayStatus(); };
    m_RequestHash[790] = [this](quint8 length, const quint8 *data) { ProcessRequestForCupCountReport(length, data); };
    m_RequestHash[826] = [this](quint8 length, const quint8 *data) { emit sig_ReqForAvgBrewChamberTorque(length ? data[0] : 0); };
}

// ---- the file-transfer result (730, written by the cloud)

void QuelmLinkData_c::ProcessFileTransferResult(quint8 length, const quint8 *data)
{
    // Only the cloud's acknowledgement (result 0) is taken.
    if (length < 2 || data[1] != FILE_TRANSFER_RESULT_ACK)
        return;
    // Copied out of the frame because the lambda runs later, when the buffer behind data may
    // already hold something else.
    const quint8 session = data[0];
    // The file transfer lives in the GUI thread: asked there, in one queued call.
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no thread to queue the call to, so the
    // acknowledgement is dropped.
    if (!app)
        return;
    // With app as the context object the lambda runs in the thread app lives in. The session is
    // compared there, at the time of the call, so the test and the acknowledgement see the same
    // state. A match is recorded through remote(); a mismatch is answered with an invalid-session
    // result. The captured this must still be alive when the event loop reaches the call.
    QMetaObject::invokeMethod(app, [this, session] {
        if (remote(REMOTE_FILE_TRANSFER_SESSION) == session)
            remote(REMOTE_ACKNOWLEDGE_TRANSFER, session);
        else
            sendFileTransResult(session, FILE_TRANSFER_RESULT_INVALID_SESSION);
    }, Qt::QueuedConnection);
}

// ---- the watchdog settings (data thread)

void QuelmLinkData_c::slot_SetConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint8 mode)
{
    // A mode the watchdog does not know is checked before it becomes one:
    // the answer then gives the mode in force.
    if (mode <= WatchDog_c::Mode_SingleShot)
        QuelmLinkComm.setConnectionWatchDogMode(subSys, WatchDog_c::enum_WDMode(mode));
    // Answered whether or not the mode was taken, so the sender can tell a refused mode by getting
    // a different one back.
    slot_ReqConnectionWatchDogMode(subSys);
}

void QuelmLinkData_c::slot_SetConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 timeoutMs)
{
    // No range check here: the limits in seconds were applied by the handler of 847, and another
    // caller has to keep them itself.
    QuelmLinkComm.setConnectionWatchDogTimeout(subSys, timeoutMs);
    // Reads the value back from QuelmLinkComm instead of echoing the argument, so the answer shows
    // what is really in force.
    slot_ReqConnectionWatchDogTimeout(subSys);
}

void QuelmLinkData_c::slot_SetConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 durationMs)
{
    QuelmLinkComm.setConnectionWatchDogDuration(subSys, durationMs);
    slot_ReqConnectionWatchDogDuration(subSys);
}

// Only the two watchdogs have settings to report.
void QuelmLinkData_c::slot_ReqConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys)
{
    // Any other subsystem gets no answer, which also holds after a set, since the set slots reply
    // through these methods.
    if (subSys == QuelmLinkComm_c::SUBSYS_WD_CLOUD || subSys == QuelmLinkComm_c::SUBSYS_WD_SERIAL)
        sendConnectionWatchDogMode(subSys, quint8(QuelmLinkComm.connectionWatchDogMode(subSys)));
}

void QuelmLinkData_c::slot_ReqConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys)
{
    if (subSys == QuelmLinkComm_c::SUBSYS_WD_CLOUD || subSys == QuelmLinkComm_c::SUBSYS_WD_SERIAL)
        sendConnectionWatchDogTimeout(subSys, QuelmLinkComm.connectionWatchDogTimeout(subSys));
}

void QuelmLinkData_c::slot_ReqConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys)
{
    if (subSys == QuelmLinkComm_c::SUBSYS_WD_CLOUD || subSys == QuelmLinkComm_c::SUBSYS_WD_SERIAL)
        sendConnectionWatchDogDuration(subSys, QuelmLinkComm.connectionWatchDogDuration(subSys));
}

void QuelmLinkData_c::slot_SendRemoteEnableAll()
{
    emit sig_ReqRemoteEnable(ALL);
}

// ---- cup-count reports (790 and the report group)

void QuelmLinkData_c::cupCount(quint8 recipe, quint8 size, const quint8 *data)
{
    // Takes the date from bytes 2 to 4 and ignores bytes 0 and 1, because recipe and size come
    // from the caller. It has no length to test, so each caller must make sure of five bytes
    // first. Recipe 0 or size 0 stands for the total.
    emit sig_ReqCupCountReport(recipe, size, data[2], data[3], data[4]);
}

void QuelmLinkData_c::ProcessCupCountReportTotals(quint8 length, const quint8 *data)
{
    // Five bytes are required although only the last three are used, because the report group
    // shares the frame layout of 790.
    if (length >= 5)
        cupCount(0, 0, data);
}

void QuelmLinkData_c::ProcessCupCountReportTotalsBySizes(quint8 length, const quint8 *data)
{
    if (length < 5)
        return;
    // Gives five signals, sizes 1 to 5, each over all recipes; the grand total under size 0 is not
    // among them.
    for (quint8 s = 1; s <= REPORT_SIZES; ++s)
        cupCount(0, s, data);
}

// Recipes are numbered from 1 here, 0 being the total. The r != 0 test ends the loop when the
// count is 255: r then wraps from 255 to 0, and 0 <= 255 would keep it running for ever.
void QuelmLinkData_c::ProcessCupCountReportTotalsByRecipes(quint8 length, const quint8 *data)
{
    if (length < 5)
        return;
    // The count is read again before each step.
    for (quint8 r = 1; r <= linkState().recipeCount && r != 0; ++r)
        cupCount(r, 0, data);
}

void QuelmLinkData_c::ProcessRequestForCupCountReport(quint8 length, const quint8 *data)
{
    if (length < 5)
        return;
    const quint8 recipe = data[0];
    const quint8 size = data[1];
    // Emits six reports for one recipe: size 0, the total, then sizes 1 to 5. It keeps only the
    // pointer to the frame, which is enough because it is used within this call.
    auto allSizes = [this, data](quint8 r) {
        cupCount(r, 0, data);
        for (quint8 s = 1; s <= REPORT_SIZES; ++s)
            cupCount(r, s, data);
    };
    // With three recipes, [255, 255] gives (1 + 3) * 6 = 24 reports, and [255, 2] gives 1 + 3 = 4,
    // all for size 2. The totals under recipe 0 go out before the single recipes.
    if (recipe == ALL) {
        if (size == ALL)
            allSizes(0);
        else if (size <= REPORT_SIZES)
            cupCount(0, size, data);
        for (quint8 r = 1; r <= linkState().recipeCount && r != 0; ++r) {
            if (size == ALL)
                allSizes(r);
            else
                cupCount(r, size, data);
        }
    } else if (recipe == 0 && size == ALL) {
        // Recipe 0 with every size: the totals over all recipes, split by size, six reports in
        // all.
        allSizes(0);
    } else {
        // The pair is passed on as received, without a range test.
        cupCount(recipe, size, data);
    }
}

bool QuelmLinkData_c::cupCountSelectionValid(quint8 recipe, quint8 size)
{
    // Zero is valid for both because it selects a total. The recipe count itself is valid too,
    // since recipes are numbered from 1.
    return recipe <= linkState().recipeCount && size <= REPORT_SIZES;
}

// ---- encoders

void QuelmLinkData_c::SendRinseReminderEnable(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 491, zeroAnd(QByteArray(1, boolCode(enabled))));
}

void QuelmLinkData_c::SendCleaningReminderEnable(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 493, zeroAnd(QByteArray(1, boolCode(enabled))));
}

void QuelmLinkData_c::SendCleaningReminderHour(quint8 hour24)
{
    // An hour past 23 is not sent at all; the handler of 494 uses the same limit for incoming
    // hours.
    if (hour24 <= 23)
        send(QuelmLinkComm_c::QL_MSG_DATA, 494, zeroAnd(QByteArray(1, char(hour24))));
}

void QuelmLinkData_c::SendCleaningReminderDay(quint8 Qtday)
{
    // Checked before the conversion, so weekdayToWire only ever sees 0 to 6.
    if (Qtday <= 6)
        send(QuelmLinkComm_c::QL_MSG_DATA, 498, zeroAnd(QByteArray(1, char(weekdayToWire(Qtday)))));
}

void QuelmLinkData_c::SendDebugFeatureStatus(quint8 feature, bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 501, QByteArray(1, char(feature)) + boolCode(enabled));
}

void QuelmLinkData_c::sendPreventativeMaintenanceDaysEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 716, QByteArray(1, boolCode(enable)));
}

void QuelmLinkData_c::sendPreventativeMaintenanceCyclesEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 717, QByteArray(1, boolCode(enable)));
}

void QuelmLinkData_c::sendPreventativeMaintenanceDaysDuration(quint16 counts)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 718, be16(counts));
}

void QuelmLinkData_c::sendPreventativeMaintenanceCyclesDuration(quint16 counts)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 719, be16(counts));
}

void QuelmLinkData_c::sendWaterFilterDaysEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 720, zeroAnd(QByteArray(1, boolCode(enable))));
}

void QuelmLinkData_c::sendWaterFilterCupsEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 721, zeroAnd(QByteArray(1, boolCode(enable))));
}

void QuelmLinkData_c::sendWaterFilterDaysDuration(quint16 counts)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 722, zeroAnd(be16(counts)));
}

void QuelmLinkData_c::sendWaterFilterCupsDuration(quint32 counts)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 723, zeroAnd(be32(counts)));
}

void QuelmLinkData_c::sendPMLastPerformedDate(quint8 twoDigitYear, quint8 month, quint8 day)
{
    // Starting from an empty QByteArray makes each + append one byte; adding the chars to each
    // other first would sum them as integers.
    send(QuelmLinkComm_c::QL_MSG_DATA, 724, QByteArray() + char(twoDigitYear) + char(month) + char(day));
}

void QuelmLinkData_c::sendWaterFilterLastPerformedDate(quint8 twoDigitYear, quint8 month, quint8 day)
{
    // This date has a lead zero and takes four bytes, while the dates of 724 and 726 take three.
    send(QuelmLinkComm_c::QL_MSG_DATA, 725, zeroAnd(QByteArray() + char(twoDigitYear) + char(month) + char(day)));
}

void QuelmLinkData_c::sendTechAccessLastDate(quint8 twoDigitYear, quint8 month, quint8 day)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 726, QByteArray() + char(twoDigitYear) + char(month) + char(day));
}

void QuelmLinkData_c::sendFileTransResult(quint8 session, quint8 result)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 730, QByteArray() + char(session) + char(result));
}

void QuelmLinkData_c::sendPMDaysRemain(quint16 days)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 731, be16(days));
}

void QuelmLinkData_c::sendPMCyclesRemain(quint16 cycles)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 732, be16(cycles));
}

void QuelmLinkData_c::sendWaterFilterDayRemain(quint16 days)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 733, zeroAnd(be16(days)));
}

void QuelmLinkData_c::sendWaterFilterCupsRemain(quint32 cups)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 734, zeroAnd(be32(cups)));
}

void QuelmLinkData_c::sendRinseReminderCounts(quint16 counts)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 735, be16(counts));
}

void QuelmLinkData_c::sendPushAndHoldWaterEnable(bool hotWater, bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 736, QByteArray(1, char(hotWater ? 0 : 1)) + boolCode(enable));
}

void QuelmLinkData_c::sendSchedulerEnable(quint8 subsys, bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 737, QByteArray(1, char(subsys)) + boolCode(enable));
}

void QuelmLinkData_c::sendSchedulerTimeOfDay(quint8 subsys, quint8 hour, quint8 min)
{
    // Holds outgoing times to the limits used for incoming ones. The subsys byte is not tested
    // here.
    if (hour > 23 || min > 59) {
        qDebug() << "Hour too large " << hour;
        return;
    }
    qDebug() << "sendSchedulerTimeOfDay send";
    send(QuelmLinkComm_c::QL_MSG_DATA, 738, QByteArray() + char(subsys) + char(hour) + char(min));
}

void QuelmLinkData_c::SendRemoteEnable(quint8 id, bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 771, QByteArray(1, char(id)) + boolCode(enable));
}

void QuelmLinkData_c::SendCleaningLockoutEnable(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 778, zeroAnd(QByteArray(1, boolCode(enabled))));
}

void QuelmLinkData_c::sendHardwareInstalled(quint8 id, bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 845, QByteArray(1, char(id)) + boolCode(enable));
}

void QuelmLinkData_c::sendConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint8 mode)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 846, QByteArray() + char(subSys) + char(mode));
}

// Milliseconds as whole seconds, rounded half up.
void QuelmLinkData_c::sendConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 timeoutMs)
{
    // 1499 ms gives 1 s and 1500 ms gives 2 s. The sum is made in 64 bits because adding 500 to a
    // value near the 32-bit maximum would wrap and report almost zero.
    send(QuelmLinkComm_c::QL_MSG_DATA, 847, QByteArray(1, char(subSys)) + be32(quint32((quint64(timeoutMs) + 500) / 1000)));
}

void QuelmLinkData_c::sendConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 durationMs)
{
    // The field has only 16 bits, so the duration must not exceed 65535499 ms. The longest one
    // that 848 can write, 65535000 ms, comes back as 65535.
    send(QuelmLinkComm_c::QL_MSG_DATA, 848, QByteArray(1, char(subSys)) + be16(quint16((quint64(durationMs) + 500) / 1000)));
}

void QuelmLinkData_c::SendAutoStartEnable(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 855, zeroAnd(QByteArray(1, boolCode(enabled))));
}

void QuelmLinkData_c::SendAudioAlertEnable(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 856, zeroAnd(QByteArray(1, boolCode(enabled))));
}

void QuelmLinkData_c::SendAudioAlertSetting(quint16 onTime, quint16 offTime, quint8 pulses)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 857, zeroAnd(be16(onTime) + be16(offTime) + char(pulses)));
}

void QuelmLinkData_c::SendWaterPumpPressure(qint16 pressure)
{
    // A negative pressure keeps its two's complement bits: -5 is sent as 65531, and the receiver
    // has to read the field as signed.
    send(QuelmLinkComm_c::QL_MSG_DATA, 611, zeroAnd(be16(quint16(pressure))));
}

void QuelmLinkData_c::SendBrewChamberPressure(quint8 subSys, qint16 pressure)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 612, QByteArray(1, char(subSys)) + be16(quint16(pressure)));
}

void QuelmLinkData_c::SendBrewPistonPositionStatus(quint8 status)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 613, zeroAnd(QByteArray(1, char(status))));
}

// The machine model's 1 (present) is sent as 2, 0 as 1, anything else as 0.
void QuelmLinkData_c::SendDripTrayStatus(quint8 id, quint8 status)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 715, QByteArray(1, char(id)) + char(status == 1 ? 2 : status == 0 ? 1 : 0));
}

void QuelmLinkData_c::SendBrewChamberTorque(quint8 subSys, float torque)
{
    // Torque goes out in hundredths, so 1.25 becomes 125. Sixteen bits hold at most 655.35.
    send(QuelmLinkComm_c::QL_MSG_DATA, 826, QByteArray(1, char(subSys)) + be16(quint16(scaleU(torque, 100.0f))));
}

void QuelmLinkData_c::SendHourlyCupCountReport(quint8 recipeId, quint8 size, quint8 year, quint8 month, quint8 day,
                                               const QList<uchar> &hourlyData)
{
    // The frame carries no count of its hours, so a list of any other length is not sent.
    if (hourlyData.size() != HOURS_PER_REPORT)
        return;
    qDebug().nospace() << "QuelmLinkData_c::SendHourlyCupCountReport = " << recipeId << "," << size;
    // The header repeats the five bytes of a request in the same order, so the receiver can match
    // the report to what it asked for.
    QByteArray data = QByteArray() + char(recipeId) + char(size) + char(year) + char(month) + char(day);
    // Each hour takes one byte, which limits an hourly count to 255.
    for (uchar count : hourlyData)
        data += char(count);
    send(QuelmLinkComm_c::QL_MSG_DATA, 790, data);
}
