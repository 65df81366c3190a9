/*
 * Judges the state of a USB stick's mount point and repairs a broken one. check() combines the
 * exit code of "mountpoint" with existence tests into a State, which isBroken() and describe()
 * interpret. resetHub() binds the port anew, mounts by hand, then runs check() itself and hands a
 * leftover folder to removeMountFolder(). Nothing is remembered between calls: each answer is read
 * afresh. Paths stay target paths until they are used, when PlatformRoot::path() maps them.
 */
#include "StickMount.h"

#include "CommandRunner.h"
#include "MountTable.h"
#include "PlatformRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool exists(const QString &targetPath)
{
    return QFileInfo::exists(PlatformRoot::path(targetPath));
}

// Maps only arguments that start with a slash, so "--reload-rules" or "trigger" pass unchanged.
// The result is dropped: a failed step does not stop the later ones.
void run(const QString &program, const QStringList &arguments)
{
    QStringList args;
    for (const QString &a : arguments)
        args << (a.startsWith(QLatin1Char('/')) ? PlatformRoot::path(a) : a);
    CommandRunner::run(program, args);
}

// A USB driver file takes the port's name written into it.
void writeDriverFile(const QString &targetPath, const QByteArray &port)
{
    QFile f(PlatformRoot::path(targetPath));
    // QFile buffers, so a value the driver refuses shows up only at flush(), not in the count
    // write() returns.
    if (!f.open(QIODevice::WriteOnly) || f.write(port) != port.size() || !f.flush())
        qWarning() << "StickMount: could not write" << targetPath;
}

// "/media/usb//" becomes "/media/usb", which isMounted() needs for its exact comparison; a lone
// "/" is kept.
QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

StickMount::State StickMount::check(const QString &mountPointIn)
{
    const QString mountPoint = withoutSlash(mountPointIn);
    const CommandResult r = CommandRunner::run(QStringLiteral("mountpoint"), {QStringLiteral("-q"), PlatformRoot::path(mountPoint)});
    // A command that did not start or timed out counts as not mounted.
    const bool mounted = r.started && !r.timedOut && r.exitCode == 0;
    const bool folder = exists(mountPoint);
    if (mounted)
        return folder ? State::Mounted : State::MountWithoutFolder;
    if (folder)
        return State::FolderWithoutMount;
    return exists(QStringLiteral("/dev/sda")) ? State::DiskWithoutFolder : State::Absent;
}

QString StickMount::describe(State state, const QString &mountPoint)
{
    switch (state) {
    case State::MountWithoutFolder:
        return QStringLiteral("mount and folder does NOT exist, should never get here");
    case State::FolderWithoutMount:
        return withoutSlash(mountPoint) + QStringLiteral(" exists, but not mounted");
    case State::DiskWithoutFolder:
        return QStringLiteral("sda entry in /dev, but no mount folder.. we are broken");
    case State::Mounted:
    case State::Absent:
        break;
    }
    return QString();
}

bool StickMount::isMounted(const QString &mountPointIn)
{
    const QString mountPoint = withoutSlash(mountPointIn);
    const QString folder = PlatformRoot::path(mountPoint);
    if (PlatformRoot::isDevelopment())
        return MountTable::isMountPoint(mountPoint) && QFileInfo(folder).isDir();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && volume.rootPath() == mountPoint)
            return QFileInfo(folder).isDir();
    }
    return false;
}

bool StickMount::isRemovable(const QString &device)
{
    // "/dev/sda1" gives "sda1", then "sda"; "/dev/sda" has no digit to lose.
    QString disk = QFileInfo(device).fileName();
    while (!disk.isEmpty() && disk.back().isDigit())
        disk.chop(1);
    if (disk.isEmpty())
        return false;
    QFile f(PlatformRoot::path(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable")));
    // An unreadable file means not removable. The value ends in a newline, hence trimmed().
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

void StickMount::resetHub(const QString &port, const QString &mountPointIn)
{
    const QString mountPoint = withoutSlash(mountPointIn);
    writeDriverFile(QStringLiteral("/sys/bus/usb/drivers/usb/unbind"), port.toLatin1());
    writeDriverFile(QStringLiteral("/sys/bus/usb/drivers/usb/bind"), port.toLatin1());
    run(QStringLiteral("udevadm"), {QStringLiteral("control"), QStringLiteral("--reload-rules")});
    run(QStringLiteral("udevadm"), {QStringLiteral("trigger")});
    // Waits for udev's queued events, so that the nodes tested below have had time to appear.
    run(QStringLiteral("udevadm"), {QStringLiteral("settle")});
    bool mounted = false;
    // Partitions come before the whole disk, which is the choice for a stick without a partition
    // table.
    for (const QString &device : {QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sdb1"), QStringLiteral("/dev/sda")}) {
        if (!exists(device))
            continue;
        // Only a removable disk is a stick: never mount a fixed disk there.
        if (!isRemovable(device)) {
            qDebug() << "StickMount: not mounting" << device << "- not a removable disk";
            continue;
        }
        if (!exists(mountPoint))
            QDir().mkpath(PlatformRoot::path(mountPoint));
        run(QStringLiteral("mount"), {device, mountPoint});
        // Says that a mount was tried, not that it held; check() below finds that out.
        mounted = true;
        break;
    }
    if (!mounted)
        run(QStringLiteral("umount"), {mountPoint});
    if (isBroken(check(mountPoint)) && exists(mountPoint)) {
        qDebug() << "Need to remove the" << mountPoint << "directory";
        removeMountFolder(mountPoint, "StickMount::resetHub()");
    }
}

bool StickMount::removeMountFolder(const QString &folder, const char *logLabel)
{
    if (MountTable::isMountPoint(folder)) {
        qDebug() << logLabel << "left in place, still a mount point:" << folder;
        return false;
    }
    const QString real = PlatformRoot::path(folder);
    // isDir() alone would accept a link to a folder.
    if (!QFileInfo(real).isDir() || QFileInfo(real).isSymLink())
        return false;
    if (!QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()) {
        qDebug() << logLabel << "left in place, not empty:" << folder;
        return false;
    }
    qDebug() << logLabel << "rmdir" << folder;
    // rmdir() takes only an empty folder, so a file that arrived after the listing is not lost.
    return QDir().rmdir(real);
}
