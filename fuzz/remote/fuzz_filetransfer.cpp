// The remote file-transfer session under arbitrary sequences of what the
// cloud and the gateway send, and of what happens around it. Each frame goes
// through the link data layer's dispatch as the data thread hands it over
// (so the command, the result acknowledgement, the result request, the
// gateway status and the gateway reset reach the session through the data
// layer's handlers, the remote-query seam and the link application's
// checks, wired as the display program wires them); the session's timer is
// still and each tick is given by the input on the machine timers' manual
// clock, so the half-minute and hour waits take no real time. The gateway's
// drive and a customer's stick are the development root's stand-ins; the
// worker's job is the input's completion and progress. Every command the
// session runs is recorded below the root, never run; no port is open, so
// what the session sends stays in the transport's transmit queue (which has
// no limit of its own) and is dropped after each input.
//
// The input: a first byte of flags (bit 0: the cloud is connected, bit 1:
// "cmdMSDOn"), then operations, each an operation byte and its argument
// bytes (missing bytes read as 0), at most kMaxOperations of them:
//   0  file-transfer command 7552 [session, type]
//   1  file-transfer command 7552 [session, type, modifier]
//   2  file-transfer result 730 [session, result] (the cloud's acknowledgement when 0)
//   3  result request 730 [session]
//   4  gateway status 273 [signal, flags, type, error, error]
//   5  gateway reset 7507 with the gateway-reboot kind
//   6  [n] 1 + n % 8 ticks of the timer's period
//   7  [n] (n + 1) x 15 s pass, then one tick
//   8  [code] the worker's completion
//   9  [written, size] the worker's progress (x 4096 bytes)
//   10 [what] the drives: the gateway's drive comes, goes, is pulled; a
//      customer's stick comes, goes; the gateway's port opens again
//   11 [on] "cmdMSDOn"
// After every operation the session must hold together: a state of its
// list, busy() as the state says, a result the wire knows, retry counters
// and the reboot countdown within their bounds, the copy's slow tick only
// while copying, the session byte the record holds; a command that arrives
// while a session runs must not restart or change it; an acknowledgement
// completes a session waiting for it (the result's for its own session
// only) and moves nothing else; an abort in WAIT starts nothing.

#include "AppPaths.h"
#include "CommandRunner.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "MachineTimer.h"
#include "Model.h"
#include "FuzzRoot.h"
#include "ScratchDisk.h"
#include "PlatformRoot.h"
#include "QuelmLink.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "StickStandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTimer>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

// The session flushes the file systems before it releases the mount point,
// and the session record, the stand-ins and the event log flush each file
// they write: here those flushes do nothing (ScratchDisk.h).

namespace {

using FT = FileTransfer_c;

constexpr int kMaxOperations = 64;

QString g_root;
QString g_storage; // what the cloud stored on the gateway's drive
bool g_trace = false; // DU_FUZZ_TRACE=1: the state after each operation

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_filetransfer: %s (state %d, result %d)\n", what, int(FileTransfer.stateGet()),
                 int(FileTransfer.getLastResult()));
    std::abort();
}

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    quint8 next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// One frame from the gateway, as the data thread hands it to the data layer.
void frame(QuelmLinkComm_c::enum_QL_MSG_TYPE type, quint16 id, std::initializer_list<quint8> bytes)
{
    QuelmLinkComm_c::struct_QUELMLinkMsg msg;
    msg.MsgType = type;
    msg.ElementID = id;
    msg.DataLength = quint8(bytes.size());
    std::memcpy(msg.Data, bytes.begin(), bytes.size());
    QuelmLinkData.dispatch(msg);
    // What the handlers handed to the GUI thread (acknowledgements, aborts).
    QCoreApplication::processEvents();
}

// One tick as the timer gives it: the clock moves by the timer's period.
void tick()
{
    MachineTimer_c::advanceForTesting(FileTransfer.timer()->interval());
    FileTransfer.slot_TimeEventUpdate();
    QCoreApplication::processEvents();
}

QString gatewayDrive()
{
    for (const QString &device : StickStandIn::inserted()) {
        const QByteArray listing = [] {
            QFile f(PlatformRoot::path(QStringLiteral("/.standins/lsblk")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        for (const QByteArray &line : listing.split('\n'))
            if (line.contains(device.toLatin1()) && line.contains(StickStandIn::gatewayVendor().toLatin1()))
                return device;
    }
    return QString();
}

QString customerStick()
{
    const QString gateway = gatewayDrive();
    for (const QString &device : StickStandIn::inserted())
        if (device != gateway)
            return device;
    return QString();
}

void drives(quint8 what)
{
    switch (what % 6) {
    case 0:
        if (gatewayDrive().isEmpty())
            StickStandIn::insert(g_storage, true);
        break;
    case 1:
        StickStandIn::remove(gatewayDrive());
        break;
    case 2:
        StickStandIn::pull(gatewayDrive());
        break;
    case 3:
        if (customerStick().isEmpty())
            StickStandIn::insert();
        break;
    case 4:
        StickStandIn::remove(customerStick());
        break;
    default:
        FileTransfer.slot_ReadyToStart();
        // The timer stays still: the input ticks.
        FileTransfer.timer()->stop();
        break;
    }
}

struct Record
{
    int session;
    int type;
    int modifier;
    bool operator==(const Record &o) const { return session == o.session && type == o.type && modifier == o.modifier; }
};

Record record()
{
    QSettings file(FileTransfer.sessionRecordPath(), QSettings::IniFormat);
    return {file.value(FT::KEY_EXPORT, 0).toInt(), file.value(FT::KEY_TYPE, 255).toInt(), file.value(FT::KEY_MODIFIED, 255).toInt()};
}

void check()
{
    const quint8 state = FileTransfer.stateGet();
    if (state > FT::FILE_TRANSFER_STATE_RESTART_DELAY)
        fail("a state outside the list");
    if (FileTransfer.busy() != (state != FT::FILE_TRANSFER_STATE_WAIT))
        fail("busy() disagrees with the state");
    if (FT::resultName(FileTransfer.getLastResult()).isEmpty())
        fail("a result the wire does not know");
    if (FileTransfer.mountRetriesGet() > 2 || FileTransfer.copyRetriesGet() > 2)
        fail("a retry counter past its second time");
    if (FileTransfer.rebootCountdownGet() > FT::REBOOT_COUNTDOWN_TICKS)
        fail("the reboot countdown past its start");
    if (FileTransfer.timer()->interval() != FT::TICK_MS && state != FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT)
        fail("the copy's slow tick outside the copy");
    if (FileTransfer.getSessionId() != quint8(record().session)) {
        QFile f(FileTransfer.sessionRecordPath());
        f.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "session byte %d, record file:\n%s\nfree bytes %lld\n", int(FileTransfer.getSessionId()),
                     f.readAll().constData(), qint64(QStorageInfo(g_root).bytesAvailable()));
        fail("the session byte differs from the record's");
    }
}

// After the cloud's acknowledgement (for this session or not): it moves
// SEND_RESULT and INT_ABORT to COMPLETE and leaves every other state.
void acknowledged(quint8 stateBefore, bool forThisSession)
{
    const quint8 state = FileTransfer.stateGet();
    const bool waitingForIt = stateBefore == FT::FILE_TRANSFER_STATE_SEND_RESULT || stateBefore == FT::FILE_TRANSFER_STATE_INT_ABORT;
    if (waitingForIt && forThisSession && state != FT::FILE_TRANSFER_STATE_COMPLETE)
        fail("an acknowledgement of the result did not complete the session");
    if ((!waitingForIt || !forThisSession) && state != stateBefore)
        fail("an acknowledgement moved a session that was not waiting for it");
}

// Back to an idle session with no drive and no countdown, whatever the
// input before left.
void settle(quint8 flags)
{
    for (const QString &device : StickStandIn::inserted())
        StickStandIn::remove(device);
    FileTransferWorker.clearAbort();
    FileTransfer.timer()->setInterval(FT::TICK_MS);
    for (int i = 0; i < 3 * FT::REBOOT_COUNTDOWN_TICKS; ++i) {
        if (FileTransfer.stateGet() == FT::FILE_TRANSFER_STATE_WAIT && FileTransfer.rebootCountdownGet() == 0)
            break;
        if (FileTransfer.stateGet() != FT::FILE_TRANSFER_STATE_WAIT)
            FileTransfer.stateSet(FT::FILE_TRANSFER_STATE_COMPLETE);
        tick();
    }
    // One idle tick: the state of the tick before is WAIT too.
    tick();
    QFile::remove(CommandRunner::logPath());
    frame(QuelmLinkComm_c::QL_MSG_DATA, QuelmLinkData_c::ID_LOGGER_STATUS, {20, quint8((flags & 1) ? 0x2A : 0x15), 0, 0, 0});
    FileTransfer.setCmdMSDOn(flags & 2);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Every path of the session, the record and the stand-ins stay in a
    // root of this run's own.
    g_root = FuzzRoot::own(*argv, "filetransfer");
    g_trace = qEnvironmentVariableIntValue("DU_FUZZ_TRACE") == 1;
    static QCoreApplication app(*argc, *argv);
    Model.init();
    AppPaths.init();
    if (!AppPaths.nvmRootFolder().startsWith(g_root + QLatin1Char('/')))
        fail("the session record would lie outside the root");
    // The folders the start-up makes on the machine: the session record's
    // and the application's.
    QDir().mkpath(AppPaths.nvmRootFolder());
    QDir().mkpath(AppPaths_c::APP_PATHS_BASE_APP_PATH);
    EventLog.init();
    EventManager.init();
    MachineTimer_c::useManualClockForTesting();
    DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
    g_storage = g_root + QStringLiteral("/gateway-storage");
    QDir().mkpath(g_storage);
    QFile job(g_storage + QStringLiteral("/job.txt"));
    if (job.open(QIODevice::WriteOnly))
        job.write("from the cloud");
    QDir().mkpath(g_root + QStringLiteral("/media"));

    QuelmLink.signalConnects();
    // The data layer's questions and the link application's seams, as the
    // display program answers them.
    QuelmLinkData_c::remoteServices().call = [](QuelmLinkData_c::enum_RemoteQuery q, quint16 a, quint8 b, quint8 c) -> quint8 {
        return FileTransfer.answerRemoteQuery(q, a, b, c);
    };
    FileTransfer_c::serveLinkApplication();

    FileTransfer.init();
    FileTransfer.slot_ReadyToStart();
    FileTransfer.timer()->stop();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    settle(in.next());
    check();
    for (int op = 0; op < kMaxOperations && !in.atEnd(); ++op) {
        const quint8 stateBefore = FileTransfer.stateGet();
        const Record recordBefore = record();
        const quint8 kind = in.next() % 12;
        switch (kind) {
        case 0:
        case 1: {
            const quint8 session = in.next();
            const quint8 type = in.next();
            if (kind == 0) {
                frame(QuelmLinkComm_c::QL_MSG_CONTROL, QuelmLinkData_c::ID_CONTROL_FILE_TRANSFER, {session, type});
            } else {
                const quint8 modifier = in.next();
                frame(QuelmLinkComm_c::QL_MSG_CONTROL, QuelmLinkData_c::ID_CONTROL_FILE_TRANSFER, {session, type, modifier});
            }
            if (type == FT::FILE_TRANSFER_TYPE_ACK)
                acknowledged(stateBefore, true);
            else if (type == FT::FILE_TRANSFER_TYPE_ABORT && stateBefore == FT::FILE_TRANSFER_STATE_WAIT
                     && FileTransfer.stateGet() != FT::FILE_TRANSFER_STATE_WAIT)
                fail("an abort started something in WAIT");
            // A running session is answered busy: not restarted, not changed.
            if (stateBefore != FT::FILE_TRANSFER_STATE_WAIT && type != FT::FILE_TRANSFER_TYPE_ABORT
                && type != FT::FILE_TRANSFER_TYPE_ACK) {
                if (FileTransfer.stateGet() == FT::FILE_TRANSFER_STATE_START && stateBefore != FT::FILE_TRANSFER_STATE_START)
                    fail("a command restarted a running session");
                if (!(record() == recordBefore))
                    fail("a command changed a running session's record");
            }
            break;
        }
        case 2: {
            const quint8 session = in.next();
            const quint8 result = in.next();
            frame(QuelmLinkComm_c::QL_MSG_DATA, 730, {session, result});
            if (result == FT::FILE_TRANSFER_RESULT_ACK)
                acknowledged(stateBefore, session == quint8(recordBefore.session));
            else if (FileTransfer.stateGet() != stateBefore)
                fail("a result other than the acknowledgement moved the session");
            break;
        }
        case 3:
            frame(QuelmLinkComm_c::QL_MSG_REQUEST, 730, {in.next()});
            break;
        case 4: {
            const quint8 a = in.next(), b = in.next(), c = in.next(), d = in.next(), e = in.next();
            frame(QuelmLinkComm_c::QL_MSG_DATA, QuelmLinkData_c::ID_LOGGER_STATUS, {a, b, c, d, e});
            break;
        }
        case 5:
            frame(QuelmLinkComm_c::QL_MSG_CONTROL, QuelmLinkData_c::ID_CONTROL_RESET, {QuelmLink_c::CONTROL_SUB_SYS_RESET_REBOOT_GATEWAY});
            break;
        case 6:
            for (int n = 1 + in.next() % 8; n > 0; --n) {
                tick();
                check();
            }
            break;
        case 7:
            MachineTimer_c::advanceForTesting(qint64(in.next() + 1) * 15000);
            tick();
            break;
        case 8: {
            const quint8 code = in.next();
            // Queued from the worker's thread in the program.
            QMetaObject::invokeMethod(&FileTransferWorker, [code] { emit FileTransferWorker.sig_FT_Complete(code); }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
            break;
        }
        case 9: {
            const qint64 written = qint64(in.next()) * 4096;
            const qint64 total = qint64(in.next()) * 4096;
            emit FileTransferWorker.sig_BlockCopyProgress(written, total);
            QCoreApplication::processEvents();
            break;
        }
        case 10:
            drives(in.next());
            break;
        default:
            FileTransfer.setCmdMSDOn(in.next() & 1);
            break;
        }
        check();
        if (g_trace)
            std::fprintf(stderr, "op %d kind %d: state %d result %d\n", op, int(kind), int(FileTransfer.stateGet()),
                         int(FileTransfer.getLastResult()));
    }
    QuelmLinkComm.clearTxQueueForTesting();
    return 0;
}
