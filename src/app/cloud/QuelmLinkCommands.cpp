// QuelmLink_c: the cloud's remote commands: a file-transfer start (7552,
// through the data layer), the file-transfer result (730) and the remote
// ordering switches (771). The file-transfer session is reached through
// fileTransferServices(); remote ordering in its own thread, each call
// blocking until it ran so that the answer reads the value in force.

#include "QuelmLink.h"

#include "FileTransfer.h"
#include "PlatformRoot.h"
#include "RemoteCntl.h"
#include "TestMessage.h"

#include <QDebug>

namespace {

constexpr quint8 ALL = 255;

} // namespace

QuelmLink_c::struct_FileTransferServices &QuelmLink_c::fileTransferServices()
{
    static struct_FileTransferServices services;
    return services;
}
// Listed in the wiring inventory from the start.
static QuelmLink_c::struct_FileTransferServices &g_fileTransferAtLoad = QuelmLink_c::fileTransferServices();

// Below a development root only: the gateway port opened now rather than
// at the end of the start-up delay (tests and the simulators).
void QuelmLink_c::registerCommandConsole()
{
    if (!PlatformRoot::isDevelopment())
        return;
    quelm::test_message()->registerCommand(QStringLiteral("^quelmlink open$"), [this](const QString &) {
        m_TmrOpenPortDelay.stop();
        qDebug().noquote() << "QuelmLink_c: port opened from the console";
        emit sig_OpenPort();
    });
}

QuelmLink_c::enum_FileTransferResult QuelmLink_c::startFileTransfer(quint8 session, quint8 type, quint8 modifier)
{
    enum_FileTransferResult result = QL_FILE_TRANSFER_INVALID;
    serve([this, session, type, modifier, &result] {
        const struct_FileTransferServices &ft = fileTransferServices();
        const bool import = session == FileTransfer_c::FILE_TRANSFER_SESSION_IMPORT || session == FileTransfer_c::FILE_TRANSFER_SESSION_IMPORT_TAR;
        const bool exportSession = session == FileTransfer_c::FILE_TRANSFER_SESSION_EXPORT || session == FileTransfer_c::FILE_TRANSFER_SESSION_EXPORT_TAR;
        if (!import && !exportSession)
            return;
        // No file-transfer subsystem wired (its seams empty): a start is
        // answered busy, as before the link application checked it.
        if (!ft.importSupported && !ft.exportSupported && !ft.busy) {
            result = QL_FILE_TRANSFER_BUSY;
            return;
        }
        const auto &supported = import ? ft.importSupported : ft.exportSupported;
        if (!supported || !supported(type))
            return;
        if (ft.busy && ft.busy()) {
            result = QL_FILE_TRANSFER_BUSY;
            return;
        }
        qDebug().noquote() << QStringLiteral("QuelmLink_c::startFileTransfer session %1 type %2 modifier %3").arg(session).arg(type).arg(modifier);
        if (import && type == FileTransfer_c::FILE_TRANSFER_TYPE_SOFTWARE)
            emit sig_StartSoftwareUpdate(session);
        else if (import)
            emit sig_StartImport(session, type, modifier);
        else
            emit sig_StartExport(session, type, modifier);
        result = QL_FILE_TRANSFER_SUCCESS;
    });
    return result;
}

void QuelmLink_c::slot_ReqForFileTransResult(quint8 session)
{
    serve([session] {
        const struct_FileTransferServices &ft = fileTransferServices();
        if (ft.sessionId && ft.sessionId() == session)
            QuelmLinkData.sendFileTransResult(session, ft.sessionResult ? ft.sessionResult() : int(FileTransfer_c::FILE_TRANSFER_RESULT_INVALID_SESSION));
        else
            QuelmLinkData.sendFileTransResult(session, FileTransfer_c::FILE_TRANSFER_RESULT_INVALID_SESSION);
    });
}

// ---- remote ordering switches (771)

void QuelmLink_c::sendRemoteEnable(quint8 item)
{
    bool enabled = false;
    bool lockout = false;
    RemoteCntl.runInServiceThread([&enabled, &lockout] {
        enabled = RemoteCntl.remoteEnabledGet();
        lockout = RemoteCntl.screenLockoutEnabledGet();
    });
    if (item == 0 || item == ALL)
        QuelmLinkData.SendRemoteEnable(0, enabled);
    if (item == 1 || item == ALL)
        QuelmLinkData.SendRemoteEnable(1, lockout);
}

void QuelmLink_c::slot_ReqRemoteEnable(quint8 item)
{
    if (item > 1 && item != ALL)
        return;
    serve([this, item] { sendRemoteEnable(item); });
}

void QuelmLink_c::slot_SetRemoteEnable(quint8 item, bool enable)
{
    if (item > 1)
        return;
    serve([this, item, enable] {
        RemoteCntl.runInServiceThread([item, enable] {
            if (item == 0)
                RemoteCntl.remoteEnabledSet(enable);
            else
                RemoteCntl.screenLockoutEnabledSet(enable);
        });
        emit sig_RemoteControl_Save();
        sendRemoteEnable(item);
    });
}

void QuelmLink_c::slot_SendRemoteEnableAll()
{
    slot_ReqRemoteEnable(ALL);
}
