#include "USB_IO.h"

#include "AppPaths.h"
#include "PlatformRoot.h"
#include "WiringInventory.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

#include <atomic>

#include <unistd.h>

USB_IO_c USBStick;

namespace {

const QString kFileUrlPrefix = QStringLiteral("file://");

bool defaultPresence()
{
    QString mount = AppPaths.usbMount();
    if (mount.endsWith(QLatin1Char('/')))
        mount.chop(1);
    if (PlatformRoot::isDevelopment())
        return QFileInfo(mount).isDir();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && volume.rootPath() == mount)
            return QFileInfo(mount).isDir();
    }
    return false;
}

std::atomic<USB_IO_c::PresenceSource> g_presence{&defaultPresence};

} // namespace

USB_IO_c::USB_IO_c(QObject *parent)
    : QObject(parent)
{
    WiringInventory_c::add(QStringLiteral("USB_IO.presenceSource <- USB import/export"), this,
                           [] { return g_presence.load() != &defaultPresence; });
}

USB_IO_c::~USB_IO_c() { WiringInventory_c::remove(this); }

void USB_IO_c::setPresenceSource(PresenceSource source)
{
    g_presence = source ? source : &defaultPresence;
}

bool USB_IO_c::isUSBStickPresent() const
{
    return g_presence.load()();
}

QString USB_IO_c::withoutPrefix(const QString &path)
{
    QString p = path;
    return p.remove(kFileUrlPrefix);
}

QString USB_IO_c::join(const QString &folder, const QString &filename)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + filename : folder + QLatin1Char('/') + filename;
}

void USB_IO_c::flushFileSystems()
{
    ::sync();
}

bool USB_IO_c::fileExists(const QString &filepath) const
{
    return QFileInfo::exists(filepath);
}

bool USB_IO_c::makePathExist(const QString &pathFrom, const QString &pathTo, bool checkUSBPresent)
{
    m_LastResult = false;
    if (checkUSBPresent && !isUSBStickPresent())
        return m_LastResult;
    const QString from = withoutPrefix(pathFrom);
    if (!QDir(from).exists())
        m_LastResult = QDir().mkpath(from);
    // Tested as given: a URL never exists as a path, so it is always made.
    if (!QDir(pathTo).exists())
        m_LastResult = QDir().mkpath(withoutPrefix(pathTo));
    return m_LastResult;
}

bool USB_IO_c::copyFile(const QString &filename, const QString &pathFrom, const QString &pathTo)
{
    m_LastResult = false;
    if (!isUSBStickPresent()) {
        qDebug() << "USB_IO_c::copyFile fail - no stick present";
        return false;
    }
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    bool ok = false;
    if (QDir(from).exists() && QDir(to).exists() && QFile::exists(join(from, filename))) {
        const QString target = join(to, filename);
        if (QFileInfo(target).isFile())
            QFile::remove(target);
        ok = QFile::copy(join(from, filename), target);
        if (ok)
            qDebug().noquote() << "copy: " + target;
        else
            qDebug() << "USB_IO_c::copyFile fail - copy";
        flushFileSystems();
    }
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::appendFile(const QString &filename, const QString &pathFrom, const QString &pathTo, bool checkUSBPresent)
{
    m_LastResult = false;
    if (checkUSBPresent && !isUSBStickPresent()) {
        qDebug() << "USB_IO_c::appendFile fail - no stick present";
        return false;
    }
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    const QString source = join(from, filename);
    const QString target = join(to, filename);
    bool ok = false;
    if (!QDir(from).exists() || !QDir(to).exists() || !QFile::exists(source)) {
        ok = false;
    } else if (QFileInfo::exists(target)) {
        QFile out(target);
        QFile in(source);
        if (!out.open(QIODevice::Append | QIODevice::Text)) {
            qDebug() << "USB_IO_c::appendFile fail - open-to";
        } else if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qDebug() << "USB_IO_c::appendFile fail - open-from";
        } else {
            ok = true;
            while (ok && !in.atEnd()) {
                const QByteArray line = in.readLine();
                ok = out.write(line) == line.size();
            }
            ok = out.flush() && ok;
            if (!ok)
                qDebug() << "USB_IO_c::appendFile fail - append";
        }
        flushFileSystems();
    } else {
        ok = QFile::copy(source, target);
        if (ok)
            qDebug().noquote() << "copy: " + target;
        else
            qDebug() << "USB_IO_c::appendFile fail - append";
        flushFileSystems();
    }
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::copyDir(const QString &pathFrom, const QString &pathTo)
{
    m_LastResult = false;
    if (!isUSBStickPresent()) {
        qDebug() << "USB_IO_c::copyDir No stick present";
        return false;
    }
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    bool ok = false;
    if (QDir(from).exists() && QDir(to).exists()) {
        const QStringList files = QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        if (files.isEmpty())
            qDebug() << "USB_IO_c::copyDir Fail No Files";
        for (const QString &name : files) {
            const QString target = to + QLatin1Char('/') + name;
            if (QFileInfo(target).isFile())
                QFile::remove(target);
            if (!QFile::copy(from + QLatin1Char('/') + name, target)) {
                qDebug() << "USB_IO_c::copyDir fail - copy";
                ok = false;
                break;
            }
            qDebug().noquote() << "copy: " + target;
            ok = true;
            flushFileSystems();
        }
    } else {
        qDebug() << "USB_IO_c::copyDir Fail Directories do not exist";
    }
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::copyDirRecursive(const QString &fromBasePath, const QString &toBasePath)
{
    m_LastResult = false;
    const QString from = withoutPrefix(fromBasePath);
    if (!QDir(from).exists())
        return false;
    for (const QString &name : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!copyDirRecursive(fromBasePath + QLatin1Char('/') + name + QLatin1Char('/'),
                              toBasePath + QLatin1Char('/') + name + QLatin1Char('/'))) {
            m_LastResult = false;
            return false;
        }
    }
    return copyDir(fromBasePath, toBasePath);
}

void USB_IO_c::addHeader(const QString &filename, const QString &path, const QString &header)
{
    m_LastResult = false;
    const QString target = join(withoutPrefix(path), filename);
    if (QFileInfo::exists(target))
        return;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "USB_IO_c::addHeader fail - open";
        return;
    }
    const QByteArray line = header.toLocal8Bit() + '\n';
    m_LastResult = file.write(line) == line.size() && file.flush();
    file.close();
    if (!m_LastResult) {
        // A partial header would stand in front of every later report.
        qDebug() << "USB_IO_c::addHeader fail - write";
        QFile::remove(target);
    }
    flushFileSystems();
}

void USB_IO_c::watchPresence(int intervalMs)
{
    if (!m_presenceTimer) {
        m_presenceTimer = new QTimer(this);
        connect(m_presenceTimer, &QTimer::timeout, this, [this]() {
            const bool present = isUSBStickPresent();
            if (present == m_presentSeen)
                return;
            m_presentSeen = present;
            const QUrl mount = QUrl::fromLocalFile(AppPaths.usbMount());
            if (present)
                onDeviceCreated(mount);
            else
                onDeviceRemoved(mount);
        });
    }
    // A stick already in at start is reported at the first look, as the
    // manager's first device check does.
    m_presenceTimer->start(intervalMs);
}

void USB_IO_c::onDeviceCreated(const QUrl &devicePath)
{
    emit deviceCreated(devicePath);
    emit isUSBStickPresentChanged();
}

void USB_IO_c::onDeviceRemoved(const QUrl &devicePath)
{
    emit deviceRemoved(devicePath);
    emit isUSBStickPresentChanged();
}
