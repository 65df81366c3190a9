#include "USB_Manager.h"

#include "CommandRunner.h"
#include "MountTable.h"
#include "PlatformRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

USB_Manager_c::Scheduler &scheduler()
{
    static USB_Manager_c::Scheduler s;
    return s;
}

bool exists(const QString &targetPath)
{
    return QFileInfo::exists(PlatformRoot::path(targetPath));
}

void run(const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
    QStringList args;
    for (int i = 1; i < words.size(); ++i)
        args << (words.at(i).startsWith(QLatin1Char('/')) ? PlatformRoot::path(words.at(i)) : words.at(i));
    CommandRunner::run(words.first(), args);
}

// A USB driver file takes the hub's name written into it.
void writeDriverFile(const QString &targetPath, const QByteArray &hub)
{
    QFile f(PlatformRoot::path(targetPath));
    if (!f.open(QIODevice::WriteOnly) || f.write(hub) != hub.size())
        qWarning() << "USB_Manager_c: could not write" << targetPath;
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
    m_watcher->addPath(PlatformRoot::path(m_mountParentFolder));
    connect(this, &USB_Manager_c::deviceCreated, this, &USB_Manager_c::slot_USBStickStateChanged);
    connect(this, &USB_Manager_c::deviceRemoved, this, &USB_Manager_c::slot_USBStickStateChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        m_changedPath = PlatformRoot::targetPath(path);
        schedule(2000, this, [this] { deviceChanged(); });
    });
    schedule(2000, this, [this] { deviceChangedInit(); });
}

bool USB_Manager_c::isUSBStickPresent() const
{
    const QString mount = m_mountParentFolder.isEmpty() ? QStringLiteral("/media/usb") : mountPath();
    if (!MountTable::isMountPoint(mount))
        return false;
    return QFileInfo(PlatformRoot::path(mount)).isDir();
}

bool USB_Manager_c::mountpointIsBroken()
{
    const QString probe = m_mountParentFolder + QStringLiteral("/") + m_mountFolder;
    const CommandResult r = CommandRunner::run(QStringLiteral("mountpoint"), {QStringLiteral("-q"), PlatformRoot::path(probe)});
    const bool isMountPoint = r.started && !r.timedOut && r.exitCode == 0;
    const bool folder = exists(mountPath());
    if (!isMountPoint && folder) {
        qDebug() << "USB_Manager_c::mountpointIsBroken() == TRUE  /media/usb exists, but not mounted";
        return true;
    }
    if (!isMountPoint) {
        qDebug() << "USB_Manager_c::mountpointIsBroken()  /media/usb does not exist and is not mounted. No Stick plugged in?";
        m_devices.removeAll(m_mountFolder);
        return exists(QStringLiteral("/dev/sda"));
    }
    if (folder) {
        qDebug() << "USB_Manager_c::mountpointIsBroken() FALSE /media/usb exists and is mounted ";
        return false;
    }
    qDebug() << "USB_Manager_c::mountpointIsBroken() mounted and folder does NOT exist, should never get here";
    return true;
}

bool USB_Manager_c::removeMountFolder(const QString &folder, const char *logLabel)
{
    if (MountTable::isMountPoint(folder)) {
        qDebug() << logLabel << "left in place, still a mount point:" << folder;
        return false;
    }
    const QString real = PlatformRoot::path(folder);
    if (!QFileInfo(real).isDir() || QFileInfo(real).isSymLink())
        return false;
    if (!QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()) {
        qDebug() << logLabel << "left in place, not empty:" << folder;
        return false;
    }
    qDebug() << logLabel << "rmdir" << folder;
    return QDir().rmdir(real);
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
    writeDriverFile(QStringLiteral("/sys/bus/usb/drivers/usb/unbind"), "2-1");
    writeDriverFile(QStringLiteral("/sys/bus/usb/drivers/usb/bind"), "2-1");
    run(QStringLiteral("udevadm control --reload-rules"));
    run(QStringLiteral("udevadm trigger"));
    run(QStringLiteral("udevadm settle"));
    const QString mount = mountPath();
    bool mounted = false;
    for (const QString &device : {QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sdb1"), QStringLiteral("/dev/sda")}) {
        if (exists(device)) {
            run(QStringLiteral("mkdir ") + mount);
            run(QStringLiteral("mount ") + device + QLatin1Char(' ') + mount);
            mounted = true;
            break;
        }
    }
    if (!mounted) {
        run(QStringLiteral("umount ") + mount);
        removeMountFolder(mount, "USB_Manager_c::checkResetUsbHub()");
    }
    schedule(10000, this, [this] { deviceChangedInit(); });
}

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

void USB_Manager_c::slot_USBStickStateChanged(const QUrl &)
{
    emit sig_USBStickStateChanged();
}
