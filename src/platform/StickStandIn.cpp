/*
 * Plays the plugging and unplugging of USB sticks below a development root by making and removing
 * the files that stand for them. insert() takes a free disk letter, fills the stick's folder,
 * records the stick in the order file, creates its nodes, then mounts and lists it. takeOut(),
 * shared by remove() and pull(), undoes all this. The state is kept in files alone (stick folders,
 * order file, mount table, listing), so a stick inserted by one process can be taken out by
 * another.
 */
#include "StickStandIn.h"

#include "DevelopmentStandIns.h"
#include "MountTable.h"
#include "PlatformRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kSticks = QStringLiteral("/.standins/usb/");
const QString kOrder = QStringLiteral("/.standins/usb/.order");
const QString kMountPoint = QStringLiteral("/media/usb");

QString real(const QString &targetPath)
{
    return PlatformRoot::path(targetPath);
}

QString diskOf(const QString &device)
{
    QString disk = device;
    while (!disk.isEmpty() && disk.back().isDigit())
        disk.chop(1);
    return disk;
}

// QSaveFile writes to a temporary file and renames it in commit(): a reader sees the old content
// or the new, and a failed write leaves the old in place.
bool writeAtomically(const QString &realPath, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(realPath).absolutePath());
    QSaveFile f(realPath);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// A missing file reads as empty, which inserted() takes as no sticks and updateListing() as a
// listing to begin.
QByteArray readAll(const QString &realPath)
{
    QFile f(realPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeOrder(const QStringList &order)
{
    writeAtomically(real(kOrder), order.isEmpty() ? QByteArray() : order.join(QLatin1Char('\n')).toUtf8() + '\n');
}


// The "lsblk" listing without the stick's own line, or with it added.
void updateListing(const QString &device, const QString &line)
{
    const QString path = DevelopmentStandIns::lsblkListingPath();
    QStringList lines = QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'), QString::SkipEmptyParts);
    if (lines.isEmpty())
        lines << QStringLiteral("NAME VENDOR MOUNTPOINT");
    // Runs backwards so that a removal does not shift lines still to be looked at. Dropping the
    // old line first keeps a device from being listed twice.
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).section(QLatin1Char(' '), 0, 0) == device)
            lines.removeAt(i);
    }
    if (!line.isEmpty())
        lines << line;
    writeAtomically(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace

bool StickStandIn::copyTree(const QString &from, const QString &to)
{
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // With from "/a" and to "/b", the source "/a/x/y.mp4" goes to "/b/x/y.mp4".
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // The call stands before "&& ok", so one failure does not stop the rest from being copied.
        // QFile::copy() does not overwrite: a file already there counts as a failure.
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(target) && ok;
        else
            ok = QFile::copy(source, target) && ok;
    }
    return ok;
}

QStringList StickStandIn::inserted()
{
    QStringList order = QString::fromUtf8(readAll(real(kOrder))).split(QLatin1Char('\n'), QString::SkipEmptyParts);
    // Entries without a stick folder are left out of the answer; the order file itself loses them
    // at the next insert or removal.
    for (int i = order.size() - 1; i >= 0; --i) {
        if (DevelopmentStandIns::stickFolder(QStringLiteral("/dev/") + order.at(i)).isEmpty())
            order.removeAt(i);
    }
    return order;
}

QString StickStandIn::mountPointOf(const QString &device)
{
    for (const MountTable::Entry &e : MountTable::entries()) {
        if (e.source == QStringLiteral("/dev/") + device)
            return e.mountPoint;
    }
    return QString();
}

QString StickStandIn::insert(const QString &contentFolder, bool gateway)
{
    if (!PlatformRoot::isDevelopment())
        return QString();
    QString device;
    for (char letter = 'a'; letter <= 'z' && device.isEmpty(); ++letter) {
        const QString disk = QStringLiteral("sd") + QLatin1Char(letter);
        // A letter is free only when both its disk node and its stick folder are absent. With
        // "sda" in use the result is "sdb1".
        if (!QFileInfo::exists(real(QStringLiteral("/dev/") + disk)) && !QFileInfo::exists(real(kSticks + disk + QLatin1Char('1'))))
            device = disk + QLatin1Char('1');
    }
    if (device.isEmpty())
        return QString();
    const QString disk = diskOf(device);
    const QString folder = real(kSticks + device);
    // A half-made copy is deleted, or its folder would keep the letter occupied.
    if (!(contentFolder.isEmpty() ? QDir().mkpath(folder) : copyTree(contentFolder, folder))) {
        QDir(folder).removeRecursively();
        return QString();
    }
    QStringList order = inserted();
    order << device;
    writeOrder(order);
    // The kernel's view of the new disk.
    writeAtomically(real(QStringLiteral("/dev/") + disk), QByteArray());
    writeAtomically(real(QStringLiteral("/dev/") + device), QByteArray());
    writeAtomically(real(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable")), "1\n");
    // What usb-mount.sh does: the mount folder, then the mount.
    const QString mountPoint = MountTable::isMountPoint(kMountPoint) ? QStringLiteral("/media/") + device : kMountPoint;
    QDir().mkpath(real(mountPoint));
    // A failed mount does not undo the insertion: the stick is listed with an empty mount point
    // and its name is still returned.
    const bool mounted = DevelopmentStandIns::applyRecorded(QStringLiteral("mount"), {QStringLiteral("/dev/") + device, mountPoint}) == 0;
    updateListing(device, device + QLatin1Char(' ') + (gateway ? gatewayVendor() : QStringLiteral("Generic")) + QLatin1Char(' ')
                              + (mounted ? mountPoint : QString()));
    return device;
}

bool StickStandIn::takeOut(const QString &wanted, bool pulled)
{
    if (!PlatformRoot::isDevelopment())
        return false;
    QStringList order = inserted();
    // Without a name the last entry is chosen, the stick inserted most recently.
    const QString device = wanted.isEmpty() ? (order.isEmpty() ? QString() : order.last()) : wanted;
    if (device.isEmpty() || !order.contains(device))
        return false;
    const QString disk = diskOf(device);
    const QString folder = real(kSticks + device);
    auto removeNodes = [&] {
        QFile::remove(real(QStringLiteral("/dev/") + device));
        QFile::remove(real(QStringLiteral("/dev/") + disk));
        QDir(real(QStringLiteral("/sys/block/") + disk)).removeRecursively();
    };
    // Files and nodes go while the mount is still entered, as when a stick is torn out. The same
    // removals further down then find nothing left.
    if (pulled) {
        QDir(folder).removeRecursively();
        removeNodes();
    }
    // udev's removal: the script unmounts and removes the mount folder.
    const QString mountPoint = mountPointOf(device);
    if (!mountPoint.isEmpty()) {
        DevelopmentStandIns::applyRecorded(QStringLiteral("umount"), {mountPoint});
        // Comes after the unmount, since rmdir() removes only a real, empty folder.
        QDir().rmdir(real(mountPoint));
    }
    removeNodes();
    QDir(folder).removeRecursively();
    updateListing(device, QString());
    order.removeAll(device);
    writeOrder(order);
    return true;
}

bool StickStandIn::remove(const QString &device)
{
    return takeOut(device, false);
}

bool StickStandIn::pull(const QString &device)
{
    return takeOut(device, true);
}
