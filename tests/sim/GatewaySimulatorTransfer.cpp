// The gateway's side of a remote file transfer: its storage presented as a
// USB mass-storage drive through the stick stand-in, the display's result
// reports read and acknowledged, the cloud's abort.

#include "GatewaySimulator.h"

#include "DevelopmentStandIns.h"
#include "PlatformRoot.h"
#include "StickStandIn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

enum { ID_TRANSFER_RESULT = 730, ID_TRANSFER_COMMAND = 7552, ID_MASS_STORAGE = 7553, ID_RESET = 7507, RESET_GATEWAY = 8 };
enum { RESULT_INVALID_SESSION = 6, RESULT_IN_PROGRESS = 255, TYPE_ABORT = 255 };

// The folder made to hold exactly what the drive's folder holds.
bool mirror(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    return StickStandIn::copyTree(from, to);
}

} // namespace

QString GatewaySimulator::describeTransfer(const GatewayFrame &f)
{
    const QByteArray &d = f.data;
    if (f.type == TYPE_DATA && f.id == ID_TRANSFER_RESULT && d.size() == 2)
        return QStringLiteral("transfer result session %1 result %2").arg(quint8(d.at(0))).arg(quint8(d.at(1)));
    return QString();
}

void GatewaySimulator::transferFrame(const GatewayFrame &f)
{
    const QByteArray &d = f.data;
    if (f.type == TYPE_CONTROL && f.id == ID_MASS_STORAGE && d.size() == 2) {
        const bool on = quint8(d.at(1)) == 2;
        m_msdCommands.append(on);
        if (on)
            presentDrive();
        else
            withdrawDrive();
        return;
    }
    if (f.type == TYPE_CONTROL && f.id == ID_RESET && d.size() == 1 && quint8(d.at(0)) == RESET_GATEWAY) {
        ++m_gatewayReboots;
        withdrawDrive();
        return;
    }
    if (f.type == TYPE_DATA && f.id == ID_TRANSFER_RESULT && d.size() == 2) {
        const int session = quint8(d.at(0));
        const int result = quint8(d.at(1));
        m_transferReports.append({session, result});
        emit transferReported(session, result);
        // A report in progress is not final; "invalid session" answers a
        // question about a session the display does not run (acknowledging
        // it would be answered "invalid session" again, without end).
        if (result == RESULT_IN_PROGRESS || result == RESULT_INVALID_SESSION || m_ackMode == ACK_NONE)
            return;
        if (m_ackMode == ACK_DATA)
            send(TYPE_DATA, ID_TRANSFER_RESULT, QByteArray() + char(session) + char(0));
        else
            send(TYPE_CONTROL, ID_TRANSFER_COMMAND, QByteArray() + char(session) + char(0));
    }
}

// The presented drive mounted again on "/media/usb" when the display has
// unmounted it (the gateway still presents it).
void GatewaySimulator::remountDrive()
{
    if (m_driveDevice.isEmpty() || !StickStandIn::mountPointOf(m_driveDevice).isEmpty())
        return;
    QDir().mkpath(PlatformRoot::path(QStringLiteral("/media/usb")));
    DevelopmentStandIns::applyRecorded(QStringLiteral("mount"), {QStringLiteral("/dev/") + m_driveDevice, QStringLiteral("/media/usb")});
}

void GatewaySimulator::presentDrive()
{
    if (m_driveMode == DRIVE_REFUSE)
        return;
    if (!m_driveDevice.isEmpty()) {
        remountDrive();
        return;
    }
    if (!m_driveFolder.isEmpty())
        QDir().mkpath(m_driveFolder);
    m_driveDevice = StickStandIn::insert(m_driveFolder, true);
    if (!m_driveDevice.isEmpty())
        emit driveChanged(true);
}

void GatewaySimulator::withdrawDrive()
{
    if (m_driveMode == DRIVE_KEEP) {
        remountDrive();
        return;
    }
    if (m_driveDevice.isEmpty())
        return;
    // What the display wrote stays on the gateway's storage.
    const QString onDrive = DevelopmentStandIns::stickFolder(QStringLiteral("/dev/") + m_driveDevice);
    if (!m_driveFolder.isEmpty() && !onDrive.isEmpty())
        mirror(onDrive, m_driveFolder);
    StickStandIn::remove(m_driveDevice);
    m_driveDevice.clear();
    emit driveChanged(false);
}

bool GatewaySimulator::pullDrive()
{
    if (m_driveDevice.isEmpty())
        return false;
    const bool ok = StickStandIn::pull(m_driveDevice);
    m_driveDevice.clear();
    emit driveChanged(false);
    return ok;
}

void GatewaySimulator::sendTransferAbort()
{
    const int session = m_transferReports.isEmpty() ? 0 : m_transferReports.last().session;
    send(TYPE_CONTROL, ID_TRANSFER_COMMAND, QByteArray() + char(session) + char(TYPE_ABORT));
}

bool GatewaySimulator::isTransferLine(const QStringList &w)
{
    const QString op = w.value(0);
    if (op == QLatin1String("drive"))
        return w.size() == 2;
    if (op == QLatin1String("ack"))
        return w.size() == 2 && QStringList({"data", "control", "none"}).contains(w[1]);
    return op == QLatin1String("abort") && w.size() == 1;
}

void GatewaySimulator::runTransferLine(const QStringList &w)
{
    const QString op = w.value(0);
    const QString arg = w.value(1);
    if (op == QLatin1String("abort")) {
        sendTransferAbort();
    } else if (op == QLatin1String("ack")) {
        m_ackMode = arg == QLatin1String("data") ? ACK_DATA : arg == QLatin1String("control") ? ACK_CONTROL : ACK_NONE;
    } else if (arg == QLatin1String("normal")) {
        m_driveMode = DRIVE_NORMAL;
    } else if (arg == QLatin1String("refuse")) {
        m_driveMode = DRIVE_REFUSE;
    } else if (arg == QLatin1String("keep")) {
        m_driveMode = DRIVE_KEEP;
    } else if (arg == QLatin1String("pull")) {
        pullDrive();
    } else {
        m_driveFolder = QFileInfo(arg).absoluteFilePath();
    }
}
