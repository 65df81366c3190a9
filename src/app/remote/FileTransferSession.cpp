// FileTransfer_c: the session state machine. One tick a second (every 5 s
// while the worker copies) in the GUI thread: the gateway's drive switched
// to mass storage and mounted, a customer's stick made to go, the space of
// an import checked, the worker's job started and waited for, the drive
// released, the result reported (730) until the cloud acknowledges it, with
// one retry of the mount and of the copy through a gateway reboot. The
// link's data thread reaches abort() and acknowledgeTransfer(), which hand
// their work to the GUI thread; busy() and the session id are atomics.

#include "FileTransfer.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "DateTime.h"
#include "EventManager.h"
#include "FileTransferWorker.h"
#include "QuelmLink.h"
#include "QuelmLinkData.h"
#include "SysMonitor.h"
#include "USB_Manager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

// Just the two export kinds are listed, so any other session id, an unknown one too, is handled as
// an import by the callers.
bool exportSession(quint8 session)
{
    return session == FileTransfer_c::FILE_TRANSFER_SESSION_EXPORT || session == FileTransfer_c::FILE_TRANSFER_SESSION_EXPORT_TAR;
}

} // namespace

// ---------------------------------------------------------------- calls from any thread

bool FileTransfer_c::inGuiThread() const
{
    // Compares with the thread this object lives in, so the answer means the GUI thread as long as
    // the object stays there.
    return QThread::currentThread() == thread();
}

void FileTransfer_c::abort()
{
    if (!busy())
        return;
    // The worker's flag is set at once, from whatever thread asks; the
    // session's own state changes in the GUI thread.
    FileTransferWorker.abort();
    // Queued, so a caller in another thread returns before the session's state has changed. A
    // caller in the GUI thread finds the abort taken when abort() returns.
    if (!inGuiThread()) {
        QMetaObject::invokeMethod(this, [this] { takeAbort(); }, Qt::QueuedConnection);
        return;
    }
    takeAbort();
}

void FileTransfer_c::takeAbort()
{
    // Tested a second time because a queued call can arrive after the session has ended. m_Abort
    // raised then would stay up, since the WAIT tick does not clear it.
    if (!busy())
        return;
    qCDebug(quelm::log_file_transfer).noquote() << "FileTransfer_c::abort() in state" << int(m_State.load());
    // Just a request: the tick consumes it in the states that test it. MSD_ENABLE and
    // RESTART_DELAY do not, so there it is taken up by the state that follows.
    m_Abort = true;
    // A cancelled session does not start again at the next port opening.
    setSessionInProgress(false);
    // A copy in progress ends on this tick, not at the hour's time-out.
    if (m_State == FILE_TRANSFER_STATE_MSD_COPY_WAIT)
        slot_TimeEventUpdate();
}

// From another thread the call queues itself with the session captured by value, and the second
// entry, now in the GUI thread, does the work.
void FileTransfer_c::acknowledgeTransfer(quint8 session)
{
    if (!inGuiThread()) {
        QMetaObject::invokeMethod(this, [this, session] { acknowledgeTransfer(session); }, Qt::QueuedConnection);
        return;
    }
    // An acknowledgement in any other state is dropped, so an early or repeated one cannot cut a
    // copy short. The state changes between two ticks here, and the next tick runs COMPLETE.
    if (m_State == FILE_TRANSFER_STATE_SEND_RESULT || m_State == FILE_TRANSFER_STATE_INT_ABORT)
        stateSet(FILE_TRANSFER_STATE_COMPLETE);
}

// The session query alone returns a value with a meaning. The 0 after an abort or acknowledgement
// does not tell whether it took effect, as the work may still be queued.
quint8 FileTransfer_c::answerLink(int query, quint16 session)
{
    switch (query) {
    case QuelmLinkData_c::REMOTE_ACKNOWLEDGE_TRANSFER:
        acknowledgeTransfer(quint8(session));
        return 0;
    case QuelmLinkData_c::REMOTE_ABORT_TRANSFER:
        abort();
        return 0;
    case QuelmLinkData_c::REMOTE_FILE_TRANSFER_SESSION:
        return getSessionId();
    default:
        return 0;
    }
}

// What a means depends on the query: the first argument of the start call, or the session for the
// queries about a running one, where b and c are not used.
quint8 FileTransfer_c::answerRemoteQuery(int query, quint16 a, quint8 b, quint8 c)
{
    switch (query) {
    case QuelmLinkData_c::REMOTE_START_FILE_TRANSFER:
        // The link application checks and starts it (the session answers
        // through the seams of serveLinkApplication).
        return quint8(QuelmLink.startFileTransfer(quint8(a), b, c));
    case QuelmLinkData_c::REMOTE_ACKNOWLEDGE_TRANSFER:
    case QuelmLinkData_c::REMOTE_ABORT_TRANSFER:
    case QuelmLinkData_c::REMOTE_FILE_TRANSFER_SESSION:
        // The running session: abort and acknowledgement go to the GUI thread.
        return answerLink(query, a);
    default:
        return 0;
    }
}

void FileTransfer_c::serveLinkApplication()
{
    // Which types a session supports, busy, the current session and its
    // result (730 on request), the gateway reboot (a reset of kind 8).
    auto &ft = QuelmLink_c::fileTransferServices();
    // The table is filled through a reference, so the entries land in the link's own services. The
    // lambdas capture nothing and, where they need a session, go to the global FileTransfer.
    ft.importSupported = [](quint8 type) { return getFileTransferImportSessionSupport(type); };
    ft.exportSupported = [](quint8 type) { return getFileTransferExportSessionSupport(type); };
    ft.busy = [] { return FileTransfer.busy(); };
    ft.sessionId = [] { return FileTransfer.getSessionId(); };
    ft.sessionResult = [] { return FileTransfer.getLastResult(); };
    ft.rebootGateway = [] { FileTransfer.rebootGateway(); };
}

// ---------------------------------------------------------------- the gateway's drive

void FileTransfer_c::slot_GatewayMSDMode(bool On)
{
    // The drive is flushed and unmounted before the gateway is told to take it away. The waiting
    // states call this every tick, and the presence test keeps them from unmounting again once the
    // drive is gone.
    if (!On && USBManager.isQUELMlinkDrivePresent())
        releaseMountPoint();
    // Sent on every call, whether or not a drive was present, so a waiting state repeats the
    // command simply by calling again.
    QuelmLinkData.sendGatewayMSDEnable(On);
}

// Pending writes are flushed first, which can block for a while on a slow stick. The order is
// fixed: rmdir takes only an empty directory, so if umount fails the files on the drive stay
// untouched.
void FileTransfer_c::releaseMountPoint()
{
    ::sync();
    const QString mountPoint = QDir::cleanPath(AppPaths.usbMount());
    // The outcome is not looked at here; the states that wait for the drive to go test the mount
    // again on their next tick.
    CommandRunner::run(QStringLiteral("umount"), {mountPoint});
    CommandRunner::run(QStringLiteral("rmdir"), {mountPoint});
}

// Stopped and started so that the period is chosen anew from the session's state at this moment:
// START calls it for the running session, COMPLETE for the idle one.
void FileTransfer_c::restartWatchDawg()
{
    SysMonitor.stopWatchDawg();
    SysMonitor.startWatchDawg();
}

// Callers test m_TransferInProgress first, so the event goes out on a change and not on every tick
// or on the second pass through START.
void FileTransfer_c::raiseInProgress(bool on)
{
    m_TransferInProgress = on;
    EventManager.transferInProgressChange(on);
}

// ---------------------------------------------------------------- worker results

void FileTransfer_c::slot_FT_Complete(quint8 errorCode)
{
    // A code outside the result list would reach the cloud as the session's
    // result, which the wire does not know: it counts as an undefined failure.
    if (resultName(errorCode).isEmpty()) {
        qCWarning(quelm::log_file_transfer).noquote()
            << QStringLiteral("FileTransfer_c::slot_FT_Complete: code %1 is no result, taken as %2").arg(errorCode).arg(FILE_TRANSFER_RESULT_UNDEFINED);
        errorCode = FILE_TRANSFER_RESULT_UNDEFINED;
    }
    m_CopyComplete = true;
    // Holds a result code, not a yes or no. It has to be stored together with m_CopyComplete
    // before the tick below reads both.
    m_CopySuccess = errorCode;
    // From here the code alone decides the outcome. For an abort taken in MSD_COPY that code is
    // ABORT, so the request is not lost.
    m_Abort = false;
    qCDebug(quelm::log_file_transfer).noquote() << QStringLiteral("FileTransfer_c::slot_FT_Complete (code: %1 : %2)").arg(errorCode).arg(resultName(errorCode));
    // Saves waiting out the slow copy tick. Called from MSD_COPY the state is not yet
    // MSD_COPY_WAIT, so no tick runs inside a tick; a completion that comes after the session has
    // moved on changes no state.
    if (m_State == FILE_TRANSFER_STATE_MSD_COPY_WAIT)
        slot_TimeEventUpdate();
}

// The figures feed the progress lines of copyWaitTick; they do not decide when a copy is complete.
void FileTransfer_c::slot_BlockCopyProgress(qint64 bytesWritten, qint64 fileSize)
{
    m_BytesWritten = bytesWritten;
    m_FileSize = fileSize;
}

// Sizes are read from the mounted drive, so this belongs after the mount, in MSD_COPY. Types
// outside the groups below pass without a check.
bool FileTransfer_c::determineIfSpaceAvailable()
{
    const quint8 type = getTransferType();
    if (type == FILE_TRANSFER_TYPE_SOFTWARE)
        return SysMonitor.isSoftwareSpaceAvailable(SysMonitor.getUSBConfigSizeBytes(AppPaths.AppProgramFolderUSB()));
    // This range and the ones below rest on the order of the enumeration: a new type placed
    // between two limits is checked with that group.
    if (type >= FILE_TRANSFER_TYPE_ANY_CONFIGURATION && type <= FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE)
        return SysMonitor.isConfigSpaceAvailable(SysMonitor.getUSBConfigSizeBytes(AppPaths.usbConfigurationsFolder(false)));
    if ((type >= FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO && type <= FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_HOT)
        || (type >= FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED && type <= FILE_TRANSFER_TYPE_AUDIO_PCKG))
        return SysMonitor.isWorkingSpaceAvailable(SysMonitor.getUSBConfigSizeBytes(AppPaths.usbMount()));
    return true;
}

// ---------------------------------------------------------------- the tick

void FileTransfer_c::slot_TimeEventUpdate()
{
    const quint64 now = DateTime.runTimeGet();
    // endOfTick() stores the state that has just run, so a difference means the state was entered
    // since. After START has run, m_LastState is START and m_State is USB_READY_FOR_MSD: the clock
    // restarts and elapsed is 0. One tick later both are equal and elapsed is about 1000 ms.
    const bool firstTick = m_LastState != m_State;
    if (firstTick)
        m_StateStartTime = now;
    const quint64 elapsed = now - m_StateStartTime;
    quint8 next = m_State;
    // Unless a step clears this, endOfTick() sends the current m_LastResult, so the cloud hears
    // from a running session on nearly every tick.
    bool report = true;
    const auto msdOff = [this] { slot_GatewayMSDMode(false); };
    // Only arms the countdown; endOfTick() counts it down, beginning in this same tick. Armed with
    // 3, say, it would stand at 2 after this tick and reach 0, the reboot, two ticks later.
    const auto startReboot = [this] { m_RebootGateway = REBOOT_COUNTDOWN_TICKS; };
    const auto mountedNow = [] { return USBManager.isUSBStickPresent(); };
    // Every abort ends through the drive's release and a reported result.
    const auto endAborted = [&] {
        // Kept through the release of the drive: MSD_WAIT_UNMOUNT turns only IN_PROGRESS into
        // SUCCESS, and its time-out leaves ABORT alone.
        m_LastResult = FILE_TRANSFER_RESULT_ABORT;
        m_Abort = false;
        setSessionInProgress(false);
        qCDebug(quelm::log_file_transfer) << "File Transfer Aborted";
        next = FILE_TRANSFER_STATE_MSD_DISABLE;
    };

    if (m_State == FILE_TRANSFER_STATE_WAIT) {
        if (m_TransferInProgress)
            raiseInProgress(false);
        // The count is raised before the comparison, so with a limit of 10 the check would run on
        // every 11th idle tick.
        if (++m_QuelmLinkCheckCounter > CHECK_FOR_QUELMLINK_MSD_COUNT) {
            m_QuelmLinkCheckCounter = 0;
            if (mountedNow() && USBManager.isQUELMlinkDrivePresent() && !m_CmdMSDOn) {
                qCDebug(quelm::log_file_transfer) << "Gateway drive left mounted: mass storage off";
                msdOff();
            }
        }
        // Idle ticks need endOfTick() too: a gateway reboot armed late in a session may still be
        // counting down when the state is already WAIT.
        endOfTick(next, false);
        return;
    }

    emit sig_FileTransferBusy();
    switch (m_State) {
    // Entered again after RESTART_DELAY for the second try. The retry counters are not cleared
    // here; if they were, each failure would count as the first and the session could go round
    // without end.
    case FILE_TRANSFER_STATE_START:
        if (m_Abort) {
            endAborted();
            break;
        }
        restartWatchDawg();
        m_LastResult = FILE_TRANSFER_RESULT_IN_PROGRESS;
        m_CopySuccess = 255;
        qCDebug(quelm::log_file_transfer).noquote()
            << (exportSession(getSessionId()) ? "File Transfer Upload/Export starting" : "File Transfer Download/Import starting");
        if (!m_TransferInProgress) {
            SysMonitor.updateMemoryUsage(false);
            raiseInProgress(true);
        }
        next = FILE_TRANSFER_STATE_USB_READY_FOR_MSD;
        break;

    case FILE_TRANSFER_STATE_USB_READY_FOR_MSD:
        if (m_Abort) {
            endAborted();
            break;
        }
        m_LastResult = FILE_TRANSFER_RESULT_IN_PROGRESS;
        // Once the mount point can be had, the gateway's drive is asked for. Until then this state
        // repeats, and after the wait it leaves for INT_ABORT with FAIL_UNMOUNT.
        if (USBManager.isQUELMlinkDriveMountAvailable()) {
            next = FILE_TRANSFER_STATE_MSD_ENABLE;
            break;
        }
        // A customer's stick holds the mount point: made to go, every tick.
        releaseMountPoint();
        EventManager.invalidUSBInsertion();
        msdOff();
        qCDebug(quelm::log_file_transfer) << "wait for USB Removal";
        if (elapsed >= USB_REMOVAL_WAIT_MS) {
            m_LastResult = FILE_TRANSFER_RESULT_FAIL_UNMOUNT;
            m_CopySuccess = FILE_TRANSFER_RESULT_FAIL_UNMOUNT;
            msdOff();
            next = FILE_TRANSFER_STATE_INT_ABORT;
        }
        break;

    case FILE_TRANSFER_STATE_MSD_ENABLE:
        slot_GatewayMSDMode(true);
        next = FILE_TRANSFER_STATE_MSD_WAIT_MOUNT;
        break;

    case FILE_TRANSFER_STATE_MSD_WAIT_MOUNT:
        // An abort goes forward as well. MSD_COPY meets the flag before it starts the worker and
        // enters an ABORT result, and MSD_COPY_WAIT then leads to MSD_DISABLE, so the drive is
        // released the usual way.
        if (mountedNow() || m_Abort) {
            next = FILE_TRANSFER_STATE_MSD_COPY;
            break;
        }
        qCDebug(quelm::log_file_transfer) << "Waiting on SDCard Mount";
        slot_GatewayMSDMode(true);
        if (elapsed >= MOUNT_WAIT_MS) {
            // The first time-out makes the count 1 and goes through the reboot back to START; the
            // second makes it 2 and ends the session. The wait itself starts from 0 again, as the
            // state is entered anew.
            ++m_MountRetries;
            if (m_MountRetries == 1) {
                qCDebug(quelm::log_file_transfer) << "Mount Retry - re-enable";
                msdOff();
                // The first time-out stays hidden from the cloud: the reports go on saying in
                // progress while the retry runs.
                m_LastResult = FILE_TRANSFER_RESULT_IN_PROGRESS;
                startReboot();
                next = FILE_TRANSFER_STATE_RESTART_DELAY;
            } else {
                m_LastResult = FILE_TRANSFER_RESULT_FAIL_MOUNT;
                m_CopySuccess = FILE_TRANSFER_RESULT_FAIL_MOUNT;
                msdOff();
                startReboot();
                qCDebug(quelm::log_file_transfer) << "FAIL to SDCard Mount";
                next = FILE_TRANSFER_STATE_SEND_RESULT;
                // No report from this tick; the failure is first sent at the end of the
                // SEND_RESULT tick.
                report = false;
            }
        }
        break;

    case FILE_TRANSFER_STATE_MSD_COPY:
        if (m_Abort) {
            // No worker was started, so the result is entered in its place, and the next state
            // finds a finished copy.
            slot_FT_Complete(FILE_TRANSFER_RESULT_ABORT);
            next = FILE_TRANSFER_STATE_MSD_COPY_WAIT;
            break;
        }
        // Cleared before the start signal. On a retry the flag may still be up from the first
        // copy, and MSD_COPY_WAIT would take that old result at once.
        m_CopyComplete = false;
        m_CopySuccess = 0;
        m_BytesWritten = m_FileSize = 0;
        if (exportSession(getSessionId())) {
            qCDebug(quelm::log_file_transfer) << "Starting Export";
            emit sig_StartFileTransferExport(getTransferType(), getModifier());
            next = FILE_TRANSFER_STATE_MSD_COPY_WAIT;
            break;
        }
        qCDebug(quelm::log_file_transfer) << "Starting Import";
        if (determineIfSpaceAvailable()) {
            emit sig_StartFileTransferImport(getTransferType(), getModifier());
            next = FILE_TRANSFER_STATE_MSD_COPY_WAIT;
        } else if (getTransferType() == FILE_TRANSFER_TYPE_SOFTWARE) {
            qCDebug(quelm::log_file_transfer)
                << "There is not enough room to store the software for later install, reboot now to immediately update";
            // Leaves for WAIT without passing COMPLETE: the session's in-progress mark is not
            // cleared here, the drive is not switched off, and the last report sent says in
            // progress.
            SysMonitor.restart(SysMonitor_c::PREPARING_TO_UPDATE, false);
            next = FILE_TRANSFER_STATE_WAIT;
        } else {
            m_LastResult = FILE_TRANSFER_RESULT_FAIL_INSUFFICIENT_SPACE;
            m_CopySuccess = FILE_TRANSFER_RESULT_FAIL_INSUFFICIENT_SPACE;
            msdOff();
            qCDebug(quelm::log_file_transfer) << "FAIL to import - Not enough space available";
            next = FILE_TRANSFER_STATE_SEND_RESULT;
            report = false;
        }
        break;

    case FILE_TRANSFER_STATE_MSD_COPY_WAIT:
        copyWaitTick(firstTick, elapsed, &next, &report);
        // The abort applies only if copyWaitTick() found nothing to leave for; a result it has
        // just taken stands.
        if (m_Abort && next == FILE_TRANSFER_STATE_MSD_COPY_WAIT) {
            // Asked to stop: the worker's flag is set, the drive goes now.
            FileTransferWorker.abort();
            endAborted();
        }
        // Placed after copyWaitTick(), which sets the slow interval on the first tick. If that
        // same tick leaves the state, the normal interval wins.
        if (next != FILE_TRANSFER_STATE_MSD_COPY_WAIT && mptr_Timer)
            mptr_Timer->setInterval(TICK_MS);
        break;

    case FILE_TRANSFER_STATE_MSD_DISABLE:
        msdOff();
        next = FILE_TRANSFER_STATE_MSD_WAIT_UNMOUNT;
        break;

    case FILE_TRANSFER_STATE_MSD_WAIT_UNMOUNT:
        if (!mountedNow()) {
            // Success is declared only when the drive is gone. A good copy has left the result at
            // IN_PROGRESS until now, while a failure or an abort passes through unchanged.
            if (m_LastResult == FILE_TRANSFER_RESULT_IN_PROGRESS) {
                m_LastResult = FILE_TRANSFER_RESULT_SUCCESS;
                qCDebug(quelm::log_file_transfer) << "FileTransfer success";
            }
            next = FILE_TRANSFER_STATE_SEND_RESULT;
            break;
        }
        qCDebug(quelm::log_file_transfer) << "Waiting on SDCard UnMount";
        msdOff();
        if (elapsed >= UNMOUNT_WAIT_MS) {
            // A drive that will not go turns even a good copy into FAIL_UNMOUNT; ABORT alone keeps
            // its place.
            if (m_LastResult != FILE_TRANSFER_RESULT_ABORT)
                m_LastResult = FILE_TRANSFER_RESULT_FAIL_UNMOUNT;
            qCDebug(quelm::log_file_transfer) << "FAIL SDCard UnMount";
            next = FILE_TRANSFER_STATE_SEND_RESULT;
            report = false;
        }
        break;

    case FILE_TRANSFER_STATE_SEND_RESULT:
        // Some failures come here directly, without MSD_DISABLE, so a drive still mounted is
        // switched off once on entry.
        if (firstTick && mountedNow())
            msdOff();
        qCDebug(quelm::log_file_transfer) << "Waiting on Result Acknowledge";
        // The result itself is sent by endOfTick() on each of these ticks. acknowledgeTransfer()
        // ends the wait; without it the session goes on to the abort notice.
        if (elapsed >= ACK_WAIT_MS) {
            qCDebug(quelm::log_file_transfer) << "FAIL on Complete, ABORT try";
            next = FILE_TRANSFER_STATE_INT_ABORT;
        }
        break;

    case FILE_TRANSFER_STATE_INT_ABORT:
        QuelmLinkData.sendFileTransCmdResult(getSessionId(), FILE_TRANSFER_TYPE_ABORT);
        qCDebug(quelm::log_file_transfer) << "Trying to abort";
        msdOff();
        // The way out when the cloud stays silent. An acknowledgement can still end this state
        // sooner.
        if (elapsed >= ABORT_NOTICE_MS) {
            qCDebug(quelm::log_file_transfer) << "FAIL - Giving up on File Transfer";
            next = FILE_TRANSFER_STATE_COMPLETE;
        }
        break;

    case FILE_TRANSFER_STATE_COMPLETE:
        setSessionInProgress(false);
        if (m_TransferInProgress)
            raiseInProgress(false);
        SysMonitor.freeCache();
        // The state is WAIT before the watchdog starts again: its normal period.
        stateSet(FILE_TRANSFER_STATE_WAIT);
        restartWatchDawg();
        // Set back so that endOfTick() records COMPLETE as the state that ran and makes the step
        // to WAIT itself.
        stateSet(FILE_TRANSFER_STATE_COMPLETE);
        next = FILE_TRANSFER_STATE_WAIT;
        report = false;
        break;

    case FILE_TRANSFER_STATE_RESTART_DELAY:
        qCDebug(quelm::log_file_transfer) << "Restart Delay";
        m_LastResult = FILE_TRANSFER_RESULT_IN_PROGRESS;
        // A connection still up from before the reboot counts for nothing until the minimum has
        // passed. After the maximum the session goes on to START even without the cloud.
        if (elapsed >= RESTART_MIN_WAIT_MS) {
            if (QuelmLink.loggerCloudConnectGet()) {
                qCDebug(quelm::log_file_transfer).noquote() << QStringLiteral("Cloud Connection Restored in %1 seconds").arg(elapsed / 1000);
                next = FILE_TRANSFER_STATE_START;
            } else if (elapsed > RESTART_MAX_WAIT_MS) {
                qCDebug(quelm::log_file_transfer).noquote() << QStringLiteral("Cloud Connection Time Out %1 seconds").arg(elapsed / 1000);
                next = FILE_TRANSFER_STATE_START;
            }
        }
        break;

    default:
        break;
    }
    endOfTick(next, report);
}

// Decides in a fixed order: an abort, then a copy still running with its time-out, then success,
// then the failures by code. The caller's next and report are left alone when there is nothing to
// do but wait.
void FileTransfer_c::copyWaitTick(bool firstTick, quint64 elapsed, quint8 *next, bool *report)
{
    if (firstTick && mptr_Timer)
        mptr_Timer->setInterval(COPY_TICK_MS);
    // True for an export; it picks the write or the read failure at the time-out.
    const bool session = exportSession(getSessionId());
    if (m_CopySuccess == FILE_TRANSFER_RESULT_ABORT && m_CopyComplete) {
        m_LastResult = FILE_TRANSFER_RESULT_ABORT;
        setSessionInProgress(false);
        qCDebug(quelm::log_file_transfer) << "File Transfer Aborted";
        *next = FILE_TRANSFER_STATE_MSD_DISABLE;
        return;
    }
    // The size is tested first, which keeps the division below away from zero. With 50 of 200
    // bytes written the line reads 25.0%; with all of them written it changes to the sync message.
    if (m_FileSize <= 0)
        qCDebug(quelm::log_file_transfer) << "Copying";
    else if (m_BytesWritten < m_FileSize)
        qCDebug(quelm::log_file_transfer).noquote() << QStringLiteral("Copying: %1%").arg(double(m_BytesWritten) / double(m_FileSize) * 100.0, 0, 'f', 1);
    else
        qCDebug(quelm::log_file_transfer) << "Copy Sync";
    if (!m_CopyComplete) {
        if (elapsed < COPY_WAIT_MS)
            return;
        // Time-outs and failed copies share this counter, so a time-out followed by a failed copy
        // uses up the single retry.
        ++m_CopyRetries;
        if (m_CopyRetries == 1) {
            qCDebug(quelm::log_file_transfer) << "Copy Retry";
            FileTransferWorker.abort();
            slot_GatewayMSDMode(false);
            m_RebootGateway = REBOOT_COUNTDOWN_TICKS;
            m_LastResult = FILE_TRANSFER_RESULT_IN_PROGRESS;
            *next = FILE_TRANSFER_STATE_RESTART_DELAY;
        } else {
            slot_GatewayMSDMode(false);
            m_RebootGateway = REBOOT_COUNTDOWN_TICKS;
            m_LastResult = session ? FILE_TRANSFER_RESULT_FAIL_WRITE : FILE_TRANSFER_RESULT_FAIL_READ;
            qCDebug(quelm::log_file_transfer) << (session ? "FAIL to Write - Timeout" : "FAIL to Read - Timeout");
            FileTransferWorker.abort();
            *next = FILE_TRANSFER_STATE_SEND_RESULT;
            *report = false;
        }
        return;
    }
    // m_LastResult stays at IN_PROGRESS on purpose: MSD_WAIT_UNMOUNT makes it SUCCESS once the
    // drive has gone.
    if (m_CopySuccess == FILE_TRANSFER_RESULT_SUCCESS) {
        qCDebug(quelm::log_file_transfer).noquote() << QStringLiteral("Copy success: %1 secs").arg(elapsed / 1000);
        *next = FILE_TRANSFER_STATE_MSD_DISABLE;
        return;
    }
    // Taken over for the codes that end the session below. If the copy is to be retried, it is put
    // back to IN_PROGRESS before the tick reports.
    m_LastResult = enum_FileTransferResult(m_CopySuccess);
    switch (m_CopySuccess) {
    case FILE_TRANSFER_RESULT_ABORT:
        qCDebug(quelm::log_file_transfer) << "File Transfer Aborted";
        *next = FILE_TRANSFER_STATE_MSD_DISABLE;
        return;
    case FILE_TRANSFER_RESULT_INVALID_SESSION:
    case FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE:
        qCDebug(quelm::log_file_transfer) << "File Transfer Invalid";
        *next = FILE_TRANSFER_STATE_MSD_DISABLE;
        return;
    case FILE_TRANSFER_RESULT_FAIL_NO_FILES:
        qCDebug(quelm::log_file_transfer) << "File Transfer No Files";
        *next = FILE_TRANSFER_STATE_MSD_DISABLE;
        return;
    case FILE_TRANSFER_RESULT_CHECKSUM_ERROR:
        // The same files fail the same check again: no gateway reboot and
        // second run for them.
        qCDebug(quelm::log_file_transfer) << "File Transfer Checksum Error";
        *next = FILE_TRANSFER_STATE_MSD_DISABLE;
        return;
    default:
        break;
    }
    ++m_CopyRetries;
    // On a second failure no reboot is armed and the worker's code stands as the result;
    // SEND_RESULT switches the drive off on its first tick.
    if (m_CopyRetries == 1) {
        qCDebug(quelm::log_file_transfer) << "Copy Fail - Retry";
        slot_GatewayMSDMode(false);
        m_RebootGateway = REBOOT_COUNTDOWN_TICKS;
        m_LastResult = FILE_TRANSFER_RESULT_IN_PROGRESS;
        *next = FILE_TRANSFER_STATE_RESTART_DELAY;
    } else {
        qCDebug(quelm::log_file_transfer).noquote() << QStringLiteral("File Transfer Error: %1 wait copy error").arg(m_CopySuccess);
        *next = FILE_TRANSFER_STATE_SEND_RESULT;
        *report = false;
    }
}

// Closes every tick, idle ones too: first the reboot countdown, then the change of state, then the
// report.
void FileTransfer_c::endOfTick(quint8 next, bool report)
{
    if (m_RebootGateway != 0) {
        --m_RebootGateway;
        // Repeated on each tick of the countdown, so the drive is unmounted and off before the
        // gateway restarts.
        slot_GatewayMSDMode(false);
        if (m_RebootGateway == 0) {
            qCDebug(quelm::log_file_transfer) << "reboot Gateway";
            rebootGateway();
            qCDebug(quelm::log_file_transfer) << "checkResetUsbHub";
            USBManager.checkResetUsbHub();
            qCDebug(quelm::log_file_transfer) << "USBCheck.sh";
            // Started detached: the tick does not wait for the script to finish.
            CommandRunner::startDetached(AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("USBCheck.sh"));
        }
    }
    // Has to come before stateSet(); stored after it, the two would be equal and the next tick
    // would not notice a new state.
    m_LastState = m_State;
    stateSet(next);
    // Looks at the state that ran, not the one just entered, so the step from MSD_COPY to WAIT
    // still reports.
    if (report && m_LastState != FILE_TRANSFER_STATE_WAIT && m_LastState != FILE_TRANSFER_STATE_COMPLETE) {
        QuelmLinkData.sendFileTransResult(getSessionId(), quint8(m_LastResult.load()));
        ++m_ReportsSent;
    }
}
