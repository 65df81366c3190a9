/*
 * Keeps track of one mount folder, "usb" under "/media/", and turns changes there into Qt signals.
 * A file system watcher and delayed calls both end in doDeviceChanged, which lists the parent
 * folder, updates m_devices and emits deviceCreated or deviceRemoved. The initial check also asks
 * StickMount whether the folder is really mounted and may reset the hub, while watcher events go
 * by the folder alone. Delays go through schedule, so a replaced scheduler governs them all.
 */
#include "USB_Manager.h"

#include "PlatformRoot.h"
#include "StickMount.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

USB_Manager_c::Scheduler &scheduler()
{
    // A function-local static is built at the first call, so setScheduler works even before other
    // static objects exist.
    static USB_Manager_c::Scheduler s;
    return s;
}

} // namespace

USB_Manager_c::USB_Manager_c(QObject *parent)
    : QObject(parent)
{
    qDebug() << "USB_Manager_c::USB_Manager_c Constructor";
}

void USB_Manager_c::setScheduler(Scheduler s)
{
    scheduler() = std::move(s);
}

void USB_Manager_c::schedule(int ms, QObject *context, std::function<void()> fn)
{
    if (scheduler())
        scheduler()(ms, context, std::move(fn));
    else
        QTimer::singleShot(ms, context, std::move(fn));
}

QString USB_Manager_c::mountPath() const
{
    return m_mountParentFolder + m_mountFolder;
}

QUrl USB_Manager_c::deviceUrl() const
{
    return QUrl::fromLocalFile(m_changedPath + m_mountFolder);
}

void USB_Manager_c::init()
{
    m_mountParentFolder = QStringLiteral("/media/");
    m_mountFolder = QStringLiteral("usb");
    m_watcher = new QFileSystemWatcher(this);
    // The parent is watched, not the mount folder, because that folder itself comes and goes.
    m_watcher->addPath(PlatformRoot::path(m_mountParentFolder));
    connect(this, &USB_Manager_c::deviceCreated, this, &USB_Manager_c::slot_USBStickStateChanged);
    connect(this, &USB_Manager_c::deviceRemoved, this, &USB_Manager_c::slot_USBStickStateChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        m_changedPath = PlatformRoot::targetPath(path);
        // The folders are read two seconds after the event, not at once. Each event queues its own
        // call, so a burst leads to several checks.
        schedule(2000, this, [this] { deviceChanged(); });
    });
    schedule(2000, this, [this] { deviceChangedInit(); });
}

bool USB_Manager_c::isUSBStickPresent() const
{
    // Before init the folder names are still empty, so the fixed path stands in for mountPath().
    return StickMount::isMounted(m_mountParentFolder.isEmpty() ? QStringLiteral("/media/usb") : mountPath());
}

bool USB_Manager_c::mountpointIsBroken()
{
    const StickMount::State state = StickMount::check(mountPath());
    if (state == StickMount::State::Mounted) {
        qDebug() << "USB_Manager_c::mountpointIsBroken() FALSE /media/usb exists and is mounted ";
        return false;
    }
    // In these two states the folder is gone, so it must leave m_devices. An absent stick is then
    // answered with false below: nothing is plugged in, so there is nothing to repair.
    if (state == StickMount::State::Absent || state == StickMount::State::DiskWithoutFolder)
        m_devices.removeAll(m_mountFolder);
    if (state == StickMount::State::Absent) {
        qDebug() << "USB_Manager_c::mountpointIsBroken()  /media/usb does not exist and is not mounted. No Stick plugged in?";
        return false;
    }
    qDebug().noquote() << "USB_Manager_c::mountpointIsBroken() TRUE" << StickMount::describe(state, mountPath());
    return true;
}

void USB_Manager_c::checkResetUsbHub()
{
    qDebug() << "ENTERING -> USB_Manager_c::checkResetUsbHub()";
    if (m_mountParentFolder.isEmpty()) {
        m_mountParentFolder = QStringLiteral("/media/");
        m_mountFolder = QStringLiteral("usb");
    }
    if (!mountpointIsBroken())
        return;
    qDebug() << "USB_Manager_c::checkResetUsbHub()";
    StickMount::resetHub(QStringLiteral("2-1"), mountPath());
    // The later check comes back here through doStartupCheck while the mount is still broken, so
    // the reset repeats at about ten-second intervals until the stick is mounted or absent.
    schedule(10000, this, [this] { deviceChangedInit(); });
}

// The result reads backwards: false means a mounted stick was found and reported, true means there
// was none and doDeviceChanged must stop.
bool USB_Manager_c::doStartupCheck()
{
    if (isUSBStickPresent()) {
        qDebug() << "bool USB_Manager_c::doStartupCheck()";
        qDebug() << "found new mountpoint:" << m_mountFolder;
        if (!m_devices.contains(m_mountFolder))
            m_devices.append(m_mountFolder);
        emit deviceCreated(deviceUrl());
        return false;
    }
    checkResetUsbHub();
    return true;
}

void USB_Manager_c::doDeviceChanged(bool initializing)
{
    qDebug() << "doDeviceChanged: m_mountParentFolder: " << m_mountParentFolder;
    if (!m_mountParentFolder.endsWith(QLatin1Char('/')))
        m_mountParentFolder += QLatin1Char('/');
    qDebug() << "path" << m_mountParentFolder << "changed";
    QDir parent(PlatformRoot::path(m_mountParentFolder));
    if (!parent.exists())
        return;
    const QStringList folders = parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    qDebug() << "USB_Manager_c::doDeviceChanged initializing == " << (initializing ? "true" : "false")
             << ", m_devices: " << m_devices;
    if (!folders.contains(m_mountFolder)) {
        emit deviceRemoved(deviceUrl());
        qDebug() << "mountpoint removed:" << m_mountFolder;
        m_devices.removeAll(m_mountFolder);
    }
    // A folder without a mount must not be announced at startup, so the check ends here unless the
    // stick is mounted.
    if (initializing && doStartupCheck())
        return;
    if (folders.contains(m_mountFolder)) {
        qDebug() << "found new mountpoint:" << m_mountFolder;
        if (!m_devices.contains(m_mountFolder))
            m_devices.append(m_mountFolder);
        emit deviceCreated(deviceUrl());
    }
}

void USB_Manager_c::deviceChanged()
{
    qDebug() << "UsbManager::deviceChanged event from FileSystemWatcher....";
    doDeviceChanged(false);
}

void USB_Manager_c::deviceChangedInit()
{
    qDebug() << "UsbManager::deviceChangedInit";
    doDeviceChanged(true);
}

// The URL is dropped: whoever listens reads isUSBStickPresent again.
void USB_Manager_c::slot_USBStickStateChanged(const QUrl &)
{
    emit sig_USBStickStateChanged();
}
