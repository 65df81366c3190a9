/*
 * Passes over the mount parent folder decide whether a stick is there and drive the signals, the
 * notices and the hub repair. init() must run once first: it splits the mount path and creates the
 * watcher and the monitor. A folder change, the start-up delay or the recheck after a reset leads
 * to doDeviceChanged(), which updates m_devices and usually starts the notice check. The periodic
 * monitor covers what no folder change reports, and checkResetUsbHub() resets the hub under a
 * growing pause. m_devices holds the mount folder while the stick is believed present.
 */
#include "USB_Manager.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "MachineTimer.h"
#include "PlatformRoot.h"
#include "QuelmLogging.h"
#include "StickMount.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

// A static object, built before the application object exists. The constructor therefore creates
// no watcher and no timer; init() does, and the timer pointers are tested for null until then.
USB_Manager_c USBManager;

namespace {

// The size test keeps the root: "/media/usb//" becomes "/media/usb", while "/" stays "/".
QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool nodeExists(const char *device)
{
    return QFileInfo::exists(PlatformRoot::path(QString::fromLatin1(device)));
}

void setNotice(const QString &eventName, bool active)
{
    if (active)
        EventManager.activate(eventName);
    else
        EventManager.deActivate(eventName);
}

} // namespace

USB_Manager_c::USB_Manager_c(QObject *parent)
    : QObject(parent)
{
    // Built before main: the line waits for the system log.
    quelm::debugBeforeMain(QStringLiteral("USB_Manager_c::USB_Manager_c Constructor"));
}

USB_Manager_c::~USB_Manager_c()
{
    // The global instance goes after the application object: a watcher
    // then has no event dispatcher left to leave, and is let go as it is.
    if (m_fileWatcher && !QCoreApplication::instance())
        m_fileWatcher->setParent(nullptr);
}

USB_Manager_c::FileTransferState USB_Manager_c::fileTransferState() const
{
    return m_services.fileTransfer ? m_services.fileTransfer() : FileTransferState();
}

// The release text need only contain the number, so a suffix after it still gives "2-1". Without a
// kernelRelease service the text is empty and the port is "1-1".
QString USB_Manager_c::hubPort() const
{
    const QString release = m_services.kernelRelease ? m_services.kernelRelease() : QString();
    return release.contains(QLatin1String("3.14.28")) ? QStringLiteral("2-1") : QStringLiteral("1-1");
}

QString USB_Manager_c::mountPoint() const
{
    return m_mountParentFolder + m_mountFolder;
}

QUrl USB_Manager_c::deviceUrl() const
{
    return QUrl::fromLocalFile(PlatformRoot::path(mountPoint()));
}

// Each call makes its own timer, so calls are not merged: three folder changes in a row give three
// passes. The timer removes itself with deleteLater because it is still emitting timeout at that
// moment; as a child of this object it also goes if the manager is destroyed first.
void USB_Manager_c::runOnce(int ms, void (USB_Manager_c::*slot)())
{
    auto *timer = new MachineTimer_c(this);
    timer->setSingleShot(true);
    connect(timer, &MachineTimer_c::timeout, this, slot);
    connect(timer, &MachineTimer_c::timeout, timer, &QObject::deleteLater);
    timer->start(ms);
}

void USB_Manager_c::init()
{
    // The path is split into a parent that ends in a slash and a last name: "/media/usb" gives
    // "/media/" and "usb", and "/usb" gives "/" and "usb". mountPoint() joins the two without
    // adding a separator, so the slash must stay on the parent.
    const QString mount = withoutSlash(PlatformRoot::targetPath(AppPaths.usbMount()));
    m_mountFolder = QFileInfo(mount).fileName();
    const QString parent = QFileInfo(mount).path();
    m_mountParentFolder = mount.contains(QLatin1Char('/')) && !m_mountFolder.isEmpty()
        ? (parent.endsWith(QLatin1Char('/')) ? parent : parent + QLatin1Char('/'))
        : QString();

    m_fileWatcher = new QFileSystemWatcher(this);
    if (!m_fileWatcher->addPath(PlatformRoot::path(m_mountParentFolder)))
        qWarning() << "USB_Manager_c::init cannot watch" << m_mountParentFolder;
    connect(m_fileWatcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        m_changedPath = PlatformRoot::targetPath(path);
        runOnce(CHANGE_DELAY_MS, &USB_Manager_c::deviceChanged);
    });
    runOnce(INIT_DELAY_MS, &USB_Manager_c::deviceChangedInit);

    m_USBMonitor = new MachineTimer_c(this);
    m_USBMonitor->setInterval(MONITOR_MS);
    connect(m_USBMonitor, &MachineTimer_c::timeout, this, &USB_Manager_c::slot_PeriodicMonitor);
    m_USBMonitor->start();

    mptr_MountCheckDelay = new MachineTimer_c(this);
    mptr_MountCheckDelay->setSingleShot(true);
    connect(mptr_MountCheckDelay, &MachineTimer_c::timeout, this, &USB_Manager_c::slot_DoDirectoryMountCheck);
    makeResetTimers();
}

// Called from init() and again from checkResetUsbHub(), which can be invoked before init(). The
// guard keeps the first pair of timers; a second pair would leave an old recheck running beside
// the new one.
void USB_Manager_c::makeResetTimers()
{
    if (mptr_ResetRecheck)
        return;
    mptr_ResetRecheck = new MachineTimer_c(this);
    mptr_ResetRecheck->setSingleShot(true);
    connect(mptr_ResetRecheck, &MachineTimer_c::timeout, this, &USB_Manager_c::deviceChangedInit);
    // No slot is connected to this timer. Only whether it is running matters: its expiry resets
    // nothing by itself, it just lets the next caller through.
    mptr_ResetBackoff = new MachineTimer_c(this);
    mptr_ResetBackoff->setSingleShot(true);
}

// Besides stopping the pause this forgets its length, so the next blocked mount point starts again
// at RESET_BACKOFF_MS.
void USB_Manager_c::endBackoff()
{
    if (m_mountFolderBlocked)
        qDebug() << "USB_Manager_c: the mount point is sound again, hub resets allowed";
    m_mountFolderBlocked = false;
    m_backoffMs = 0;
    if (mptr_ResetBackoff)
        mptr_ResetBackoff->stop();
}

bool USB_Manager_c::resetBackingOff() const
{
    return mptr_ResetBackoff && mptr_ResetBackoff->isActive();
}

bool USB_Manager_c::mountCheckPending() const
{
    return mptr_MountCheckDelay && mptr_MountCheckDelay->isActive();
}

bool USB_Manager_c::monitorRunning() const
{
    return m_USBMonitor && m_USBMonitor->isActive();
}

// Asks for a mount, not for a folder. Before init() has filled in the folder name, the fixed path
// stands in for it.
bool USB_Manager_c::isUSBStickPresent() const
{
    return StickMount::isMounted(m_mountFolder.isEmpty() ? QStringLiteral("/media/usb") : mountPoint());
}

// Lists directories whether or not anything is mounted on them, so the size of the result counts
// folders and not sticks.
QStringList USB_Manager_c::mountFolders() const
{
    return QDir(PlatformRoot::path(m_mountParentFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs for each change and again after a reset. Without a stick deviceRemoved goes out on every
// such pass, even if no stick was announced before, so receivers must accept repeats.
void USB_Manager_c::doDeviceChanged(bool initializing)
{
    if (!m_mountParentFolder.endsWith(QLatin1Char('/')))
        m_mountParentFolder += QLatin1Char('/');
    if (!QFileInfo(PlatformRoot::path(m_mountParentFolder)).isDir())
        return;
    const QStringList folders = mountFolders();
    if (initializing)
        qDebug() << "USB_Manager_c::doDeviceChanged initializing - m_devices: " << m_devices;
    // A stick is a volume mounted on the mount folder: the folder alone (left
    // over, or made by something that wrote to it without a stick) is none.
    const bool folder = folders.contains(m_mountFolder);
    const bool present = folder && isUSBStickPresent();
    if (!present) {
        emit deviceRemoved(deviceUrl());
        if (folder)
            qDebug() << "USB_Manager_c::doDeviceChanged mount folder without a mounted stick:" << m_mountFolder;
        else
            qDebug() << "USB_Manager_c::doDeviceChanged mount folder does not exist:" << m_mountFolder;
        m_devices.removeAll(m_mountFolder);
    }
    // An initializing pass without a stick ends here, after doStartupCheck() has handed over to
    // the hub check; it starts no notice check of its own.
    if (initializing && doStartupCheck())
        return;
    if (!present) {
        // Starting the single timer again moves its end, so passes in quick succession lead to one
        // notice check, 3000 ms after the last of them.
        if (mptr_MountCheckDelay)
            mptr_MountCheckDelay->start(MOUNT_CHECK_DELAY_MS);
        return;
    }
    qDebug() << "USB_Manager_c::doDeviceChanged found new mountpoint:" << m_mountFolder;
    if (m_mountFolderBlocked)
        endBackoff();
    announceStick();
    if (mptr_MountCheckDelay)
        mptr_MountCheckDelay->start(MOUNT_CHECK_DELAY_MS);
}

void USB_Manager_c::deviceChanged()
{
    doDeviceChanged(false);
}

void USB_Manager_c::deviceChangedInit()
{
    doDeviceChanged(true);
}

// The list takes the folder at most once, but the signal is emitted on each call.
void USB_Manager_c::announceStick()
{
    if (!m_devices.contains(m_mountFolder))
        m_devices.append(m_mountFolder);
    emit deviceCreated(deviceUrl());
}

// True means that no stick was found and the hub check has run, so the caller has nothing left to
// do in this pass.
bool USB_Manager_c::doStartupCheck()
{
    if (isUSBStickPresent()) {
        qDebug() << "bool USB_Manager_c::doStartupCheck() found new mountpoint:" << m_mountFolder;
        announceStick();
        return false;
    }
    checkResetUsbHub();
    return true;
}

// The number of folders picks the case, and each case sets the notices that contradict it to
// inactive. With two folders either the multiple or the during-transfer notice is on. With one
// folder it is the gateway's drive, a mounted stick or an invalid insertion. In the first two
// cases a raised invalid notice is cleared only if /dev/sda exists without /dev/sdb; otherwise it
// keeps its state.
void USB_Manager_c::slot_DoDirectoryMountCheck()
{
    if (!QFileInfo(PlatformRoot::path(m_mountParentFolder)).isDir())
        return;
    const QStringList folders = mountFolders();
    const bool sda = nodeExists("/dev/sda");
    const bool sdb = nodeExists("/dev/sdb");
    const QString &present = DRAVEL_EVENT_ID_USBSTICK_PRESENT;
    const QString &multiple = DRAVEL_EVENT_ID_MULTIPLE_USB_STICK_DETECT;
    const QString &duringFt = DRAVEL_EVENT_ID_USBSTICK_DETECT_DURING_FT;
    const QString &invalid = DRAVEL_EVENT_ID_INVALID_USB_INSERTION;
    if (folders.size() >= 2) {
        // Runs lsblk and waits for it, so the listing is requested only in the branches that have
        // a folder to judge.
        const bool gateway = isQUELMlinkDrivePresent();
        setNotice(gateway ? duringFt : multiple, true);
        setNotice(gateway ? multiple : duringFt, false);
        setNotice(invalid, false);
        setNotice(present, false);
    } else if (folders.size() == 1) {
        // One disk without a second: a second node would be the stick's.
        const bool clearInvalid = sda && !sdb;
        if (isQUELMlinkDrivePresent()) {
            setNotice(multiple, false);
            setNotice(duringFt, false);
            setNotice(present, false);
            if (clearInvalid)
                setNotice(invalid, false);
        } else if (folders.first() == m_mountFolder && isUSBStickPresent()) {
            // Mounted after the folder appeared (the change pass saw the
            // folder alone): announced now.
            if (!m_devices.contains(m_mountFolder))
                announceStick();
            setNotice(present, true);
            setNotice(multiple, false);
            setNotice(duringFt, false);
            if (clearInvalid)
                setNotice(invalid, false);
        } else {
            setNotice(invalid, true);
            setNotice(multiple, false);
            setNotice(duringFt, false);
            setNotice(present, false);
        }
    } else {
        // A disk node without any mount folder is a disk that did not get mounted: /dev/sda alone
        // is enough to raise the notice, and no node at all clears it.
        setNotice(invalid, sda || sdb);
        setNotice(multiple, false);
        setNotice(duringFt, false);
        setNotice(present, false);
    }
}

// More than a query: when the state is Absent or DiskWithoutFolder the stick is also dropped from
// m_devices, so that a later mount counts as new and is announced.
bool USB_Manager_c::mountpointIsBroken()
{
    const QString mount = m_mountFolder.isEmpty() ? QStringLiteral("/media/usb") : mountPoint();
    const StickMount::State state = StickMount::check(mount);
    if (state == StickMount::State::Absent || state == StickMount::State::DiskWithoutFolder)
        m_devices.removeAll(m_mountFolder.isEmpty() ? QStringLiteral("usb") : m_mountFolder);
    if (!StickMount::isBroken(state))
        return false;
    qDebug().noquote() << StickMount::describe(state, mount);
    return true;
}

// The mount point is tested before the pause, so one that has become sound ends the pause at once
// instead of waiting it out. After a reset the recheck timer brings an initializing pass, which
// leads back here and resets again if the mount point is still broken.
void USB_Manager_c::checkResetUsbHub()
{
    makeResetTimers();
    if (!mountpointIsBroken()) {
        endBackoff();
        return;
    }
    // This exit does not start the recheck, so the ten-second chain stops here and the periodic
    // monitor makes the later attempts.
    if (resetBackingOff()) {
        qDebug() << "USB_Manager_c::checkResetUsbHub: backing off, the mount folder is a plain folder";
        return;
    }
    qDebug() << "USB_Manager_c::checkResetUsbHub()";
    const QString mount = m_mountFolder.isEmpty() ? QStringLiteral("/media/usb") : mountPoint();
    StickMount::resetHub(hubPort(), mount);
    // The folder stayed without a mount: it holds files, which a reset
    // never erases, so resetting again soon cannot help.
    if (StickMount::check(mount) == StickMount::State::FolderWithoutMount) {
        // Consecutive blocked resets wait 60, 120, 240, 480 and then 960 s, where the limit holds
        // the value.
        m_backoffMs = m_backoffMs == 0 ? RESET_BACKOFF_MS : qMin(2 * m_backoffMs, RESET_BACKOFF_MAX_MS);
        qWarning().noquote() << QStringLiteral("USB_Manager_c: %1 is a folder with files but no stick; no hub reset for %2 s")
                                    .arg(mount)
                                    .arg(m_backoffMs / 1000);
        m_mountFolderBlocked = true;
        setNotice(DRAVEL_EVENT_ID_USBSTICK_PRESENT, false);
        setNotice(DRAVEL_EVENT_ID_INVALID_USB_INSERTION, true);
        mptr_ResetBackoff->start(m_backoffMs);
    }
    mptr_ResetRecheck->start(RESET_RECHECK_MS);
}

void USB_Manager_c::slot_PeriodicMonitor()
{
    fixUSBStickDetectionHack();
}

// The skip flag is static and outlives the call. If the run at minute 5 sees an upgrade and the
// one at minute 6 does not, minute 6 only clears the flag and minute 7 is the first to check
// again.
void USB_Manager_c::fixUSBStickDetectionHack()
{
    // The gateway's own mount and unmount during a remote upgrade or in
    // mass-storage mode are not a broken stick; one more run is skipped
    // after such a period.
    static bool skipARun = false;
    if (EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS) || fileTransferState().cmdMSDOn) {
        skipARun = true;
        return;
    }
    if (skipARun) {
        skipARun = false;
        return;
    }
    if (mountpointIsBroken()) {
        qDebug() << "Checking USB Health... Resetting";
        checkResetUsbHub();
        return;
    }
    endBackoff();
    if (!isUSBStickPresent()) {
        qDebug() << "Checking USB Health... USBCheck.sh";
        CommandRunner::startDetached(AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("USBCheck.sh"));
    } else if (!m_devices.contains(m_mountFolder)) {
        // A stick mounted on a folder that was there before: the folder
        // did not change, so no change pass announced it.
        qDebug() << "Checking USB Health... a mounted stick not announced yet";
        doDeviceChanged(false);
    }
}

// Blocks until lsblk ends or the time limit passes. Empty output still gives a list with one empty
// line, which matches none of the searches below.
QStringList USB_Manager_c::driveListing() const
{
    const CommandResult r = CommandRunner::run(QStringLiteral("lsblk"), {QStringLiteral("-o"), QStringLiteral("name,vendor,mountpoint")},
                                               LISTING_TIMEOUT_MS);
    return QString::fromLocal8Bit(r.standardOutput).split(QLatin1Char('\n'));
}

bool USB_Manager_c::isQUELMlinkDrivePresent()
{
    QString found;
    for (const QString &line : driveListing()) {
        if (line.contains(QLatin1String("QUELM"))
            || (line.contains(QLatin1String("Flash")) && line.contains(QLatin1String("USB Special Disk")))) {
            found = line;
            break;
        }
    }
    qDebug().noquote() << "isQUELMlinkDrivePresent - " + QString(found.isEmpty() ? "No - " : "Yes - ") + found;
    return !found.isEmpty();
}

// Stays false when no line names QUELM: without such a drive there is no wrong mount to report.
bool USB_Manager_c::isQUELMlinkDriveMountInCorrect()
{
    const QStringList lines = driveListing();
    QString gatewayLine;
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("QUELM"))) {
            gatewayLine = line;
            break;
        }
    }
    bool incorrect = false;
    QString lastRead;
    if (!gatewayLine.isEmpty()) {
        const QStringList fields = gatewayLine.split(QLatin1Char(' '));
        if (fields.size() >= 3) {
            lastRead = fields.at(2);
            incorrect = lastRead != mountPoint();
        } else {
            QString name;
            for (const QString &field : fields) {
                const int at = field.indexOf(QLatin1String("sd"));
                if (at >= 0) {
                    name = field.mid(at);
                    name.chop(1);
                    break;
                }
            }
            lastRead = name;
            qDebug().noquote() << "TESTING ONLY - " + name;
            if (!name.isEmpty() && !name.endsWith(QLatin1Char('1')) && !name.endsWith(QLatin1Char('2'))) {
                // One partition on the expected mount point settles the answer as correct and ends
                // the search. A line with another value only marks it incorrect for now, as a
                // later partition may still match.
                for (const QString &line : lines) {
                    if (!line.contains(name + QLatin1Char('1')) && !line.contains(name + QLatin1Char('2')))
                        continue;
                    const QStringList partition = line.split(QLatin1Char(' '));
                    if (partition.size() < 3)
                        continue;
                    lastRead = partition.at(2);
                    if (lastRead == mountPoint()) {
                        incorrect = false;
                        break;
                    }
                    incorrect = true;
                }
            }
        }
    }
    qDebug().noquote() << "isQUELMlinkDriveMountInCorrect - " + QString(incorrect ? "Yes - " : "No - ") + lastRead;
    return incorrect;
}

// With nothing mounted the mount point is free, which counts as available. Once something is
// mounted it must be the gateway's own drive in the right place, and finding that out can run
// lsblk twice.
bool USB_Manager_c::isQUELMlinkDriveMountAvailable()
{
    bool available = true;
    if (isUSBStickPresent())
        available = isQUELMlinkDrivePresent() && !isQUELMlinkDriveMountInCorrect();
    qDebug().noquote() << "isQUELMlinkDriveMountAvailable - " + QString(available ? "Yes - " : "No - ");
    return available;
}
