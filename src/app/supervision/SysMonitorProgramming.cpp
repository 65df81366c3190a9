// The system monitor's programming hand-off, content update check and the
// programming prompt's notes.
#include "SysMonitor.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "ErrorLog.h"
#include "USB_IO.h"
#include "Version.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kIoImage = QStringLiteral("DravelIO.hex");
const QString kHvioImage = QStringLiteral("DravelHVIO.hex");

// A missing file and an empty one both return no bytes; the opened flag tells them apart.
QByteArray readWhole(const QString &path, bool *opened)
{
    QFile f(path);
    *opened = f.open(QIODevice::ReadOnly);
    return *opened ? f.readAll() : QByteArray();
}

// Stores the value before emitting, so a slot reads the new state, and stays silent when nothing
// changes. The slots below emit in either case.
void setFlag(bool &flag, bool value, SysMonitor_c *monitor, void (SysMonitor_c::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    emit(monitor->*changed)();
}

} // namespace

QString SysMonitor_c::ioFlasherScript()
{
    return AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("utilities/StartIoFlasherApp_5_12.sh");
}

// Only marks the files as waiting; the copy and the version check happen when programmingUpdate is
// called.
void SysMonitor_c::slot_IOProgrammingFilesDetected()
{
    m_IOProgrammingPendingUSB = true;
    emit sig_IOProgrammingPendingUSBChanged();
}

void SysMonitor_c::slot_AppProgrammingFilesDetected()
{
    m_AppProgrammingPending = true;
    emit sig_AppProgrammingPendingChanged();
}

// Clears the two requests that depend on the stick. m_IOProgrammingPendingInternal stays, as its
// files don't come from there.
void SysMonitor_c::slot_DeviceRemoved(const QUrl &)
{
    m_IOProgrammingPendingUSB = false;
    emit sig_IOProgrammingPendingUSBChanged();
    m_AppProgrammingPending = false;
    emit sig_AppProgrammingPendingChanged();
}

void SysMonitor_c::slot_IOProgrammingPendingInternalSet(bool pending)
{
    m_IOProgrammingPendingInternal = pending;
    emit sig_IOProgrammingPendingInternalChanged();
}

// Handles one pending request per call: the application first, then board files from the stick,
// then internal ones. True means that a restart or the flasher was started; false means nothing
// was pending or the boards already match.
bool SysMonitor_c::programmingUpdate()
{
    if (m_AppProgrammingPending) {
        // The start script runs the software updater before the program.
        restart(APPLYING_CHANGES, false);
        return true;
    }
    if (m_IOProgrammingPendingUSB) {
        // Cleared before the copy, so a failed copy or a missing stick isn't tried again by the
        // next call.
        setFlag(m_IOProgrammingPendingUSB, false, this, &SysMonitor_c::sig_IOProgrammingPendingUSBChanged);
        if (USBStick.isUSBStickPresent()) {
            // The copy runs in this thread, so the watchdog is stopped for its duration and
            // started again whatever the result.
            stopWatchDawg();
            const bool copied = USBStick.copyDir(AppPaths.IOProgramUSB(), AppPaths.IOProgramWorking());
            startWatchDawg();
            if (copied)
                qDebug() << "IO programming files copied";
            else
                qWarning() << "SysMonitor_c::programmingUpdate - Error copying the binary files";
        } else {
            qWarning() << "SysMonitor_c::programmingUpdate - Error USBStick removed";
        }
    } else if (m_IOProgrammingPendingInternal) {
        setFlag(m_IOProgrammingPendingInternal, false, this, &SysMonitor_c::sig_IOProgrammingPendingInternalChanged);
    } else {
        return false;
    }
    // Both versions are checked before deciding, so the log names each board that differs. One
    // mismatch is enough to start the flasher, which is given both images.
    const bool ioMatches = AppVersion.verifyIOVersion(true, false);
    const bool hvioMatches = AppVersion.verifyHVIOVersion(true, false);
    if (ioMatches && hvioMatches) {
        qDebug() << "IO programming files match";
        return false;
    }
    if (!ioMatches)
        qDebug() << "IO programming file doesn't match";
    if (!hvioMatches)
        qDebug() << "HVIO programming file doesn't match";
    // The script takes the folder and the two image names (and, as it was
    // always called through a shell line, a trailing "&").
    CommandRunner::startDetached(ioFlasherScript(), {AppPaths.IOProgramWorking(), kIoImage, kHvioImage, QStringLiteral("&")});
    return true;
}

void SysMonitor_c::contentUpdateCheck()
{
    ErrorLog_c::write(QStringLiteral("SysMonitor_c::contentUpdateCheck..."), ErrorLog_c::EVENT_SEVERITY_INFO);
    AppPaths_c::checkAndUpdateFiles(AppPaths.contentVideosDefault(), AppPaths.contentVideosWorkingGet(false), false);
    AppPaths_c::checkAndUpdateFiles(AppPaths.contentImagesDefault(), AppPaths.contentImagesWorkingGet(false), false);
    AppPaths_c::checkAndUpdateFiles(AppPaths.audioDefault(true), AppPaths.audioWorkingBaseGet(false), false);
}

// Videos and images are deleted first, so the check finds empty places to fill from the defaults.
// Audio is not deleted, only checked.
void SysMonitor_c::slotCustomerModelChange()
{
    qDebug() << "SysMonitor_c::slotCustomerModelChange";
    QDir(AppPaths.contentVideosWorkingGet(false)).removeRecursively();
    QDir(AppPaths.contentImagesWorkingGet(false)).removeRecursively();
    contentUpdateCheck();
}

QString SysMonitor_c::softwareReleaseNotesGet() const
{
    bool opened = false;
    QByteArray text = readWhole(AppPaths.AppProgramUSB() + QStringLiteral("releaseNotes.txt"), &opened);
    // The second spelling matters on a case-sensitive file system. It is tried only if the first
    // file can't be opened; an empty first file counts as found.
    if (!opened)
        text = readWhole(AppPaths.AppProgramUSB() + QStringLiteral("ReleaseNotes.txt"), &opened);
    return QString::fromUtf8(text);
}

QString SysMonitor_c::configNotesGet(const QString &path) const
{
    // The path ends in a configuration's name, which may come from a remote
    // transfer: a ".." anywhere would lead out of the configurations folder.
    const QStringList parts = path.split(QLatin1Char('/'), QString::SkipEmptyParts);
    // Whole path parts are compared, so "configs/../x" is refused while "configs/a..b" passes. An
    // empty path, a bare "/" and a path ending in "." are refused too.
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.last() == QLatin1String(".")) {
        qWarning().noquote() << "SysMonitor_c::configNotesGet: not a configuration folder: " + path;
        return QString();
    }
    bool opened = false;
    QByteArray text = readWhole(path + QStringLiteral("/description.txt"), &opened);
    // The text ends at the first zero byte, so any padding behind it isn't shown. A missing file
    // gives an empty string, like an empty one.
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return QString::fromUtf8(text);
}
