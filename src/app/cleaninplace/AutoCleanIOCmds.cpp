/*
 * Sends one operation at a time to the board through DisplayLink and turns the board's later
 * status and error reports into a single command status. commandIO arms the follow-up state, sends
 * the start or stop and runs the first check; after that, status reports and the 500 ms poll drive
 * slot_ConfirmCheckTimeout until it publishes a result or a timeout. The pending command, its
 * started and completed flags and the elapsed timer are shared by all of these steps, so a new
 * command replaces one still being followed. A separate single-shot timer asks for a finish rinse
 * when it runs out, and commands other than reset and stop set it anew.
 */
#include "AutoCleanIOCmds.h"

#include "ControlBoard.h"
#include "DisplayLink.h"
#include "TestMessage.h"

#include <QMetaEnum>

Q_LOGGING_CATEGORY(log_AutoCleanIOCmds, "AutoCleanIOCmds_c")

QPointer<AutoCleanIOCmds_c> AutoCleanIOCmds_c::s_consoleTarget;

namespace {

// Works for enums registered with Q_ENUM. The slots cast raw ints to enums, so a value without an
// enumerator can get here; valueToKey then returns null and "?" is logged instead.
template <typename E> const char *name(E value)
{
    const char *key = QMetaEnum::fromType<E>().valueToKey(int(value));
    return key ? key : "?";
}

// Below this a refill, drain or reclaim volume means "to the sensor" / "to empty".
constexpr double NO_VOLUME_ML = 0.001;

} // namespace

// The board's numbering differs from the enum's: CMD_TYPE_CLEAR_PICKUP_TUBE_IN is 1 in the enum
// but 6 on the board, so a plain cast would start another operation. The result 0 stands for no
// operation, and commandIO sends nothing for CMD_TYPE_NONE.
quint8 AutoCleanIOCmds_c::boardOperationId(enum_CmdType cmd)
{
    switch (cmd) {
    case CMD_TYPE_PRIME: return 1;
    case CMD_TYPE_CLEAR_PICKUP_TUBE_IN: return 6;
    case CMD_TYPE_REFILL: return 2;
    case CMD_TYPE_DOSE: return 3;
    case CMD_TYPE_SENSOR_RINSE: return 4;
    case CMD_TYPE_FINISH_RINSE: return 10;
    case CMD_TYPE_FINISH_RINSE_HOME: return 11;
    case CMD_TYPE_RESET: return 5;
    case CMD_TYPE_STOP: return 255;
    case CMD_TYPE_DRAIN_CLEANER: return 7;
    case CMD_TYPE_RECLAIM_CLEANER: return 8;
    case CMD_TYPE_CLEAR_PICKUP_TUBE_OUT: return 9;
    case CMD_TYPE_PRIME_FROM_EMPTY: return 13;
    case CMD_TYPE_NONE: break;
    }
    return 0;
}

// The finish-rinse timer runs from construction, while the confirmation poll first starts with the
// first command.
AutoCleanIOCmds_c::AutoCleanIOCmds_c(QObject *parent)
    : AutoCleanContract_c(parent)
    , m_TmrConfirmCmd(this)
    , m_FinishRinseTmr(this)
{
    connect(&ControlBoard, &ControlBoard_c::sig_RAVOIOStatusSet, this, &AutoCleanIOCmds_c::slot_IOStatusSet);
    connect(&ControlBoard, &ControlBoard_c::sig_RAVOIOErrorSet, this, &AutoCleanIOCmds_c::slot_IOErrorSet);
    connect(&m_TmrConfirmCmd, &MachineTimer_c::timeout, this, &AutoCleanIOCmds_c::slot_ConfirmCheckTimeout);
    connect(&m_FinishRinseTmr, &MachineTimer_c::timeout, this, &AutoCleanIOCmds_c::slot_FinishRinseTimerExpired);
    finishRinseTmrRestart(FINISH_RINSE_DELAY_TIME_POWERUP);
    s_consoleTarget = this;
    registerConsoleCommand();
}

AutoCleanIOCmds_c::~AutoCleanIOCmds_c() = default;

QString AutoCleanIOCmds_c::ioLogPrefix(const char *function) const
{
    return QLatin1Char('(') + objectName() + QStringLiteral(") ::") + QLatin1String(function);
}

// Once per process: the console speaks to the last instance made.
void AutoCleanIOCmds_c::registerConsoleCommand()
{
    static bool registered = false;
    if (registered)
        return;
    // The handler captures no instance and reads s_consoleTarget at each call, so one registration
    // serves later instances too. Once the target is destroyed the QPointer is null and the
    // command does nothing.
    registered = true;
    quelm::test_message()->registerCommand(QStringLiteral("^auto clean finish rinse request$"), [](const QString &) {
        if (s_consoleTarget) {
            qCDebug(log_AutoCleanIOCmds).noquote() << s_consoleTarget->ioLogPrefix("finishRinseRequest") << "finish rinse requested";
            // Emits the request directly and leaves the finish-rinse timer as it is, unlike the
            // timer's own expiry.
            emit s_consoleTarget->sig_FinishRinseTimeout();
        }
    });
}

void AutoCleanIOCmds_c::finishRinseTmrRestart(std::chrono::minutes time)
{
    qCDebug(log_AutoCleanIOCmds).noquote() << ioLogPrefix("finishRinseTmrRestart") << time.count() << "minutes";
    m_FinishRinseTmr.setSingleShot(true);
    // The timer takes int milliseconds: the longest delay used here, 420 minutes, is 25,200,000 ms
    // and fits well.
    m_FinishRinseTmr.start(int(std::chrono::duration_cast<std::chrono::milliseconds>(time).count()));
}

// Restarted before the request goes out, so an operation sent by a receiver
// of the request sets the timer it needs.
void AutoCleanIOCmds_c::slot_FinishRinseTimerExpired()
{
    // If no operation follows the request, it is repeated every 5 minutes. A finish rinse then
    // puts 420 minutes in place of the retry, and other operations except reset and stop put 60.
    finishRinseTmrRestart(FINISH_RINSE_CONFIRM_RETRY);
    emit sig_FinishRinseTimeout();
}

void AutoCleanIOCmds_c::setCommandStatus(enum_CmdStatus status)
{
    if (status == m_CmdStatus)
        return;
    // Stored before the signal, so a receiver that reads commandStatus() gets the new value.
    m_CmdStatus = status;
    emit sig_CmdStatusChanged();
}

void AutoCleanIOCmds_c::resetCommandVariables(enum_CmdType cmd)
{
    m_CmdPending = cmd;
    m_OperationStarted = false;
    m_OperationCompleted = false;
    // Passing through pending makes a repeated result visible: two successful commands in a row
    // still signal success twice, although setCommandStatus drops equal values.
    setCommandStatus(CMD_STATUS_PENDING);
    qCDebug(log_AutoCleanIOCmds).noquote() << ioLogPrefix("resetCommandVariables") << "CMD state flags ready";
    m_TmrConfirmCmd.start(CONFIRM_POLL_MS);
    m_CommandTimeout = START_TIMEOUT_MS;
    m_ElpTimer.restart();
}

void AutoCleanIOCmds_c::setVolumeReports(bool on)
{
    if (on == m_ReqVolume)
        return;
    m_ReqVolume = on;
    // Starting from 0 puts the first polled request on the second check: the check at the end of
    // commandIO counts 1 and asks nothing, the next counts 2 and asks.
    m_ReqVolumeCntr = 0;
    DisplayLink.requestVolumeChange(VOLUME_SUBSYSTEM);
}

void AutoCleanIOCmds_c::commandIO(enum_CmdType cmd, QVariant optData)
{
    // Must come before the send, so that a status change arriving from then on is counted for this
    // command. A command still pending is dropped here without a result of its own.
    resetCommandVariables(cmd);
    const QString prefix = ioLogPrefix("commandIO");
    const quint8 id = boardOperationId(cmd);
    const float volume = optData.toFloat();
    // The operation's start, by its data: none, a volume, or a volume that
    // is none meaning the given mode.
    const auto startPlain = [id] { DisplayLink.DispLink_AutoCleanOperationStart(id, DisplayLink_c::OPERATION_NONE); };
    // Missing data reads as 0, so a refill without a volume runs to the full sensor, and a drain
    // or reclaim runs to empty. A dose passes OPERATION_NONE and has no such mode: its volume is
    // sent as given, even 0.
    const auto startVolume = [id, volume](DisplayLink_c::enum_AutoCleanOperationMode noVolume) {
        if (double(volume) < NO_VOLUME_ML && noVolume != DisplayLink_c::OPERATION_NONE)
            DisplayLink.DispLink_AutoCleanOperationStart(id, noVolume);
        else
            DisplayLink.DispLink_AutoCleanOperationStart(id, volume);
    };

    bool reports = false;
    switch (cmd) {
    case CMD_TYPE_PRIME:
    case CMD_TYPE_PRIME_FROM_EMPTY:
        qCDebug(log_AutoCleanIOCmds).noquote() << prefix << (cmd == CMD_TYPE_PRIME ? "PRIME CMD" : "PRIME FROM EMPTY CMD");
        startPlain();
        emit sig_CleanerInChamber(true);
        break;
    case CMD_TYPE_CLEAR_PICKUP_TUBE_IN:
        qCDebug(log_AutoCleanIOCmds).noquote() << prefix << "RAVO CLEAR PICKUP TUBE CMD";
        startPlain();
        break;
    case CMD_TYPE_REFILL:
    case CMD_TYPE_DOSE:
    case CMD_TYPE_DRAIN_CLEANER:
    case CMD_TYPE_RECLAIM_CLEANER:
        if (cmd == CMD_TYPE_REFILL)
            qCDebug(log_AutoCleanIOCmds).noquote() << prefix << "RAVO REFILL CMD: (" << volume << ")";
        else if (cmd == CMD_TYPE_DOSE)
            qCDebug(log_AutoCleanIOCmds).noquote() << prefix << "RAVO DOSE CMD: (" << volume << ")";
        else
            qCDebug(log_AutoCleanIOCmds).noquote() << prefix << (cmd == CMD_TYPE_DRAIN_CLEANER ? "RAVO DRAIN CMD" : "RAVO RECLAIM CLEANER CMD");
        // The running count is reset before the start goes out, so the new operation's volume is
        // not added to the previous one's.
        emit sig_AutoCleanVolumeChangeReset();
        startVolume(cmd == CMD_TYPE_REFILL  ? DisplayLink_c::OPERATION_TO_FULL_SENSOR
                    : cmd == CMD_TYPE_DOSE ? DisplayLink_c::OPERATION_NONE
                                           : DisplayLink_c::OPERATION_TO_EMPTY);
        emit sig_CleanerInChamber(true);
        reports = true;
        break;
    case CMD_TYPE_SENSOR_RINSE:
        qCDebug(log_AutoCleanIOCmds).noquote() << prefix << "RAVO SENSOR RINSE CMD";
        startPlain();
        break;
    case CMD_TYPE_CLEAR_PICKUP_TUBE_OUT:
        qCDebug(log_AutoCleanIOCmds).noquote() << prefix << "RAVO PURGE PICKUP TUBE CMD";
        startPlain();
        break;
    case CMD_TYPE_FINISH_RINSE:
    case CMD_TYPE_FINISH_RINSE_HOME:
    case CMD_TYPE_RESET:
    case CMD_TYPE_STOP:
        if (cmd == CMD_TYPE_STOP) {
            qCDebug(log_AutoCleanIOCmds).noquote() << prefix << "RAVO STOP CMD";
            DisplayLink.DispLink_AutoCleanOperationStop(id);
        } else {
            qCDebug(log_AutoCleanIOCmds).noquote() << prefix
                                                   << (cmd == CMD_TYPE_RESET         ? "RAVO RESET CMD"
                                                       : cmd == CMD_TYPE_FINISH_RINSE ? "RAVO FINISH RINSE CMD"
                                                                                      : "RAVO FINISH RINSE HOME CMD");
            startPlain();
        }
        // Reset and stop leave the finish-rinse timer alone.
        if (cmd == CMD_TYPE_FINISH_RINSE || cmd == CMD_TYPE_FINISH_RINSE_HOME)
            finishRinseTmrRestart(FINISH_RINSE_DELAY_TIME_AFTER_FINISH_RINSE_CMD);
        setVolumeReports(false);
        // This immediate check lets a stop sent to an idle unit be marked finished at once; the
        // next check publishes its result.
        slot_ConfirmCheckTimeout();
        return;
    case CMD_TYPE_NONE:
        finishRinseTmrRestart(FINISH_RINSE_DELAY_TIME_AFTER_CMD);
        setVolumeReports(false);
        // Nothing was sent, so the pending command is cleared and the error status is set here;
        // later checks then find nothing to follow.
        m_CmdPending = CMD_TYPE_NONE;
        setCommandStatus(CMD_STATUS_ERROR_SYSTEM);
        return;
    }
    finishRinseTmrRestart(FINISH_RINSE_DELAY_TIME_AFTER_CMD);
    setVolumeReports(reports);
    slot_ConfirmCheckTimeout();
}

void AutoCleanIOCmds_c::slot_IOStatusSet(int status)
{
    if (status == m_IOStatusVal)
        return;
    m_IOStatusVal = enum_RAVOIOStatus(status);
    emit sig_IOStatusChanged();
    qCDebug(log_AutoCleanIOCmds).noquote() << ioLogPrefix("slot_IOStatusSet") << "RAVO Status: " << name(m_IOStatusVal);
    // The first change to a status other than idle counts as the start, including a wait for the
    // door or drip tray. The clock restarts there, so the 5 s allowed for starting are not taken
    // from the running time of 600 s or 120 s.
    if (m_IOStatusVal != RAVO_IO_STATUS_IDLE && m_CmdPending != CMD_TYPE_NONE && !m_OperationStarted) {
        m_OperationStarted = true;
        setCommandStatus(CMD_STATUS_RUNNING);
        m_ElpTimer.restart();
        const bool longRun = m_CmdPending == CMD_TYPE_REFILL || m_CmdPending == CMD_TYPE_DRAIN_CLEANER || m_CmdPending == CMD_TYPE_RECLAIM_CLEANER;
        m_CommandTimeout = longRun ? LONG_RUN_TIMEOUT_MS : RUN_TIMEOUT_MS;
    }
    slot_ConfirmCheckTimeout();
}

void AutoCleanIOCmds_c::slot_IOErrorSet(int error)
{
    if (error == m_IOErrorVal)
        return;
    // An error alone does not end a command: it is stored and read by finishedStatus once the
    // status shows the end. It stays in force, across commands too, until the board reports
    // another value.
    m_IOErrorVal = enum_RAVOIOError(error);
    emit sig_IOErrorChanged();
    qCDebug(log_AutoCleanIOCmds).noquote() << ioLogPrefix("slot_IOErrorSet") << "RAVO Err Status: " << name(m_IOErrorVal);
}

// An error outranks a wait: the door and drip tray pauses are reported only while the error is
// none. For CMD_TYPE_CLEAR_PICKUP_TUBE_IN the meaning is reversed, so "no cleaner" is its success
// and a clean idle end means cleaner was detected.
AutoCleanIOCmds_c::enum_CmdStatus AutoCleanIOCmds_c::finishedStatus() const
{
    switch (m_IOErrorVal) {
    case RAVO_IO_ERROR_NONE:
        if (m_IOStatusVal == RAVO_IO_STATUS_WAIT_DOOR)
            return CMD_STATUS_PAUSE_DOOR;
        if (m_IOStatusVal == RAVO_IO_STATUS_WAIT_DRIP_TRAY)
            return CMD_STATUS_PAUSE_DRIP_TRAY;
        // Pulling the pickup tube in should find no cleaner.
        if (m_IOStatusVal == RAVO_IO_STATUS_IDLE && m_CmdPending == CMD_TYPE_CLEAR_PICKUP_TUBE_IN)
            return CMD_STATUS_CLEANER_DETECTED;
        return CMD_STATUS_SUCCESS;
    case RAVO_IO_ERROR_NO_CLEANER:
        return m_CmdPending == CMD_TYPE_CLEAR_PICKUP_TUBE_IN ? CMD_STATUS_SUCCESS : CMD_STATUS_NO_CLEANER;
    case RAVO_IO_ERROR_INVALID_CLEANER: return CMD_STATUS_INVALID_CLEANER;
    case RAVO_IO_ERROR_RAVO_NOT_DETECTED: return CMD_STATUS_ERROR_NOT_DETECTED;
    case RAVO_IO_ERROR_SENSOR_ERROR_COMM: return CMD_STATUS_ERROR_SENSOR_COMM;
    case RAVO_IO_ERROR_SENSOR_ERROR_RANGE: return CMD_STATUS_ERROR_SENSOR_RANGE;
    case RAVO_IO_ERROR_DRAIN_BLOCKED: return CMD_STATUS_ERROR_DRAIN;
    case RAVO_IO_ERROR_PUMP_TIMEOUT:
    case RAVO_IO_ERROR_PISTON_TIMEOUT: return CMD_STATUS_TIMEOUT;
    default: return CMD_STATUS_ERROR_SYSTEM;
    }
}

void AutoCleanIOCmds_c::slot_ConfirmCheckTimeout()
{
    if (m_CmdPending != CMD_TYPE_NONE) {
        // Tested first, so a command past its limit ends as a timeout even if its completion was
        // already noted.
        if (m_ElpTimer.hasExpired(m_CommandTimeout)) {
            qCDebug(log_AutoCleanIOCmds).noquote() << ioLogPrefix("slot_ConfirmCheckTimeout") << "we had a cmd timeout";
            setCommandStatus(CMD_STATUS_TIMEOUT);
            m_OperationCompleted = false;
            m_CmdPending = CMD_TYPE_NONE;
        } else if (m_OperationStarted && m_OperationCompleted) {
            // The status is signalled while the command is still pending. Send a new command only
            // after this function has returned, because the lines below clear the pending state.
            setCommandStatus(finishedStatus());
            m_CmdPending = CMD_TYPE_NONE;
            m_OperationStarted = false;
            m_OperationCompleted = false;
            m_ElpTimer.invalidate();
            DisplayLink.requestVolumeChange(VOLUME_SUBSYSTEM);
            DisplayLink.requestMachineErrorStatus(BOARD_SUBSYSTEM);
            DisplayLink.requestMachineStatus(BOARD_SUBSYSTEM);
            // Cleared directly instead of through setVolumeReports, which would send a second
            // volume request right after the one above.
            m_ReqVolume = false;
            return;
        } else if (m_OperationStarted) {
            // Completion is only noted here and published by the next check, so an error report
            // arriving shortly after the status change still shapes the result. Waiting for the
            // door or drip tray also counts as completed.
            m_OperationCompleted = m_IOStatusVal != RAVO_IO_STATUS_IN_PROGRESS;
            if (m_OperationCompleted)
                qCDebug(log_AutoCleanIOCmds).noquote() << ioLogPrefix("slot_ConfirmCheckTimeout") << "RAVO CMD Finished";
        } else if (m_CmdPending == CMD_TYPE_STOP && m_IOStatusVal == RAVO_IO_STATUS_IDLE) {
            // A stop needs no start report.
            m_OperationStarted = true;
            m_OperationCompleted = true;
        }
    }
    volumePoll();
}

// While reports are on, every second call asks for the volume (about once a second).
void AutoCleanIOCmds_c::volumePoll()
{
    if (m_ReqVolume && ++m_ReqVolumeCntr % 2 == 0)
        DisplayLink.requestVolumeChange(VOLUME_SUBSYSTEM);
}
