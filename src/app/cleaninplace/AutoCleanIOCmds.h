#pragma once

// The clean-in-place unit's board commands: sends each operation to the I/O
// board (control 7564, the stop as 7565), follows it through the unit's
// status and error as the machine model reports them (subsystem 8) to one
// command status that the sequencer polls, asks for cleaner-volume reports
// (705) while cleaner moves, and owns the periodic finish-rinse timer.
//
// The lowest class of the manager chain: it derives from the care engine's
// contract (the chain's root QObject) and is the base of the sequencer
// AutoCleanStateMachine_c. GUI thread only. Debug output goes to the logging
// category "AutoCleanIOCmds_c", each line beginning "(<object name>) ::<function>".

#include "AutoCleanContract.h"
#include "MachineElapsedTimer.h"
#include "MachineTimer.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariant>

#include <chrono>

Q_DECLARE_LOGGING_CATEGORY(log_AutoCleanIOCmds)

class AutoCleanIOCmds_c : public AutoCleanContract_c
{
    Q_OBJECT

public:
    // The operations (board operation id and 7564 data in commandIO).
    enum enum_CmdType {
        CMD_TYPE_PRIME = 0,
        CMD_TYPE_CLEAR_PICKUP_TUBE_IN = 1,
        CMD_TYPE_REFILL = 2,
        CMD_TYPE_DOSE = 3,
        CMD_TYPE_SENSOR_RINSE = 4,
        CMD_TYPE_FINISH_RINSE = 5,
        CMD_TYPE_FINISH_RINSE_HOME = 6,
        CMD_TYPE_RESET = 7,
        CMD_TYPE_STOP = 8,
        CMD_TYPE_DRAIN_CLEANER = 9,
        CMD_TYPE_RECLAIM_CLEANER = 10,
        CMD_TYPE_CLEAR_PICKUP_TUBE_OUT = 11,
        CMD_TYPE_PRIME_FROM_EMPTY = 12,
        CMD_TYPE_NONE = 13
    };
    Q_ENUM(enum_CmdType)

    // The status of the last command; every value above CMD_STATUS_RUNNING
    // is a finished command with a problem.
    enum enum_CmdStatus {
        CMD_STATUS_SUCCESS = 0,
        CMD_STATUS_PENDING = 1,
        CMD_STATUS_RUNNING = 2,
        CMD_STATUS_PAUSE_DOOR = 3,
        CMD_STATUS_PAUSE_DRIP_TRAY = 4,
        CMD_STATUS_TIMEOUT = 5,
        CMD_STATUS_NO_CLEANER = 6,
        CMD_STATUS_INVALID_CLEANER = 7,
        CMD_STATUS_CLEANER_DETECTED = 8,
        CMD_STATUS_ERROR_SENSOR_COMM = 9,
        CMD_STATUS_ERROR_SENSOR_RANGE = 10,
        CMD_STATUS_ERROR_NOT_DETECTED = 11,
        CMD_STATUS_ERROR_DRAIN = 12,
        CMD_STATUS_ERROR_SYSTEM = 13
    };
    Q_ENUM(enum_CmdStatus)

    // The unit's status and error as the machine model translates them
    // (ControlBoard_c::sig_RAVOIOStatusSet, sig_RAVOIOErrorSet).
    enum enum_RAVOIOStatus {
        RAVO_IO_STATUS_IDLE = 0,
        RAVO_IO_STATUS_IN_PROGRESS = 1,
        RAVO_IO_STATUS_WAIT_DOOR = 2,
        RAVO_IO_STATUS_WAIT_DRIP_TRAY = 3,
        RAVO_IO_STATUS_MAX = 4
    };
    Q_ENUM(enum_RAVOIOStatus)

    enum enum_RAVOIOError {
        RAVO_IO_ERROR_NONE = 0,
        RAVO_IO_ERROR_NO_CLEANER = 1,
        RAVO_IO_ERROR_INVALID_CLEANER = 2,
        RAVO_IO_ERROR_RAVO_NOT_DETECTED = 3,
        RAVO_IO_ERROR_SENSOR_ERROR_COMM = 4,
        RAVO_IO_ERROR_PUMP_TIMEOUT = 5,
        RAVO_IO_ERROR_PISTON_TIMEOUT = 6,
        RAVO_IO_ERROR_SENSOR_ERROR_RANGE = 7,
        RAVO_IO_ERROR_PUMP_ERROR = 8,
        RAVO_IO_ERROR_PISTON_ERROR = 9,
        RAVO_IO_ERROR_DRAIN_BLOCKED = 10,
        RAVO_IO_ERROR_MAX = 11
    };
    Q_ENUM(enum_RAVOIOError)

    static constexpr std::chrono::minutes FINISH_RINSE_CONFIRM_RETRY{5};
    static constexpr std::chrono::minutes FINISH_RINSE_FAIL_RETRY{1};
    static constexpr std::chrono::minutes FINISH_RINSE_DELAY_TIME_AFTER_CMD{60};
    static constexpr std::chrono::minutes FINISH_RINSE_DELAY_TIME_POWERUP{60};
    static constexpr std::chrono::minutes FINISH_RINSE_DELAY_TIME_AFTER_FINISH_RINSE_CMD{420};
    // The confirmation poll; the time the board has to start an operation,
    // and to end it once started (refill, drain and reclaim, every other).
    static constexpr int CONFIRM_POLL_MS = 500;
    static constexpr qint64 START_TIMEOUT_MS = 5000;
    static constexpr qint64 LONG_RUN_TIMEOUT_MS = 600000;
    static constexpr qint64 RUN_TIMEOUT_MS = 120000;
    // The board's subsystems: the clean-in-place machine status and error,
    // and its volume report.
    static constexpr quint8 BOARD_SUBSYSTEM = 8;
    static constexpr quint8 VOLUME_SUBSYSTEM = 5;
    // The board's operation ids (7564) and the stop's (7565).
    static quint8 boardOperationId(enum_CmdType cmd);

    explicit AutoCleanIOCmds_c(QObject *parent = nullptr);
    ~AutoCleanIOCmds_c() override;

    // Sends one operation and starts following it; optData holds the volume
    // in ml for refill, dose, drain and reclaim.
    void commandIO(enum_CmdType cmd, QVariant optData = QVariant());
    // Prepares the following of cmd: pending, not started, status pending,
    // the poll running, 5 s for the board to start it.
    void resetCommandVariables(enum_CmdType cmd);
    // Stores the status; sig_CmdStatusChanged when it changes.
    void setCommandStatus(enum_CmdStatus status);
    enum_CmdStatus commandStatus() const { return m_CmdStatus; }
    enum_RAVOIOStatus ioStatus() const { return m_IOStatusVal; }
    enum_RAVOIOError ioError() const { return m_IOErrorVal; }
    // Starts the single-shot finish-rinse timer with time.
    void finishRinseTmrRestart(std::chrono::minutes time);

public slots:
    void slot_IOStatusSet(int status);
    void slot_IOErrorSet(int error);
    // The confirmation check: every 500 ms, after every command and after
    // every status change.
    void slot_ConfirmCheckTimeout();

signals:
    // A cleaner-moving operation starts: the running volume count starts again.
    void sig_AutoCleanVolumeChangeReset();
    void sig_CmdStatusChanged();
    void sig_IOErrorChanged();
    void sig_IOStatusChanged();
    void sig_CleanerInChamber(bool dirty);
    // A periodic finish rinse is due.
    void sig_FinishRinseTimeout();

protected:
    // "(<object name>) ::<function>": the start of every debug line.
    QString ioLogPrefix(const char *function) const;

    enum_CmdStatus m_CmdStatus = CMD_STATUS_SUCCESS;
    enum_CmdType m_CmdPending = CMD_TYPE_NONE;
    enum_RAVOIOStatus m_IOStatusVal = RAVO_IO_STATUS_IDLE;
    enum_RAVOIOError m_IOErrorVal = RAVO_IO_ERROR_NONE;
    MachineTimer_c m_TmrConfirmCmd;
    MachineTimer_c m_FinishRinseTmr;
    bool m_OperationStarted = true;
    bool m_OperationCompleted = true;
    MachineElapsedTimer_c m_ElpTimer;
    qint64 m_CommandTimeout = START_TIMEOUT_MS;
    bool m_ReqVolume = false;
    int m_ReqVolumeCntr = 0;

private:
    // The board's error (and status) as the finished command's status.
    enum_CmdStatus finishedStatus() const;
    // Volume reports on or off; one request 705 when that changes.
    void setVolumeReports(bool on);
    void volumePoll();
    void slot_FinishRinseTimerExpired();
    void registerConsoleCommand();

    // The instance the console command speaks for (the last one made).
    static QPointer<AutoCleanIOCmds_c> s_consoleTarget;
};
