#include "DevelopmentStandIns.h"

#include "CommandRunner.h"
#include "MountTable.h"
#include "PlatformRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString nameOf(const QString &program)
{
    return QFileInfo(program).fileName();
}

// Real path of a target path, or of an already resolved one.
QString real(const QString &path)
{
    return PlatformRoot::path(MountTable::normalise(path));
}

// The mount-point folder while something is bound over it keeps its own
// content aside under this name.
QString coveredName(const QString &realMountPoint)
{
    const QFileInfo fi(realMountPoint);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".covered");
}

bool emptyFolder(const QString &realFolder)
{
    QDir dir(realFolder);
    if (!dir.exists())
        return true;
    bool ok = true;
    const QFileInfoList items = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : items) {
        if (fi.isDir() && !fi.isSymLink())
            ok = QDir(fi.absoluteFilePath()).removeRecursively() && ok;
        else
            ok = QFile::remove(fi.absoluteFilePath()) && ok;
    }
    return ok;
}

// Turns the mount-point folder into a link to the folder that shows there,
// keeping the folder's own content aside.
bool coverWithLink(const QString &target, const QString &shown)
{
    const bool empty = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    if (empty ? !QDir().rmdir(target) : !QDir().rename(target, coveredName(target)))
        return false;
    return QFile::link(shown, target);
}

int mount(const QStringList &arguments)
{
    bool bind = false;
    QString type, options;
    QStringList operands;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("-t") && i + 1 < arguments.size())
            type = arguments.at(++i);
        else if (a == QLatin1String("-o") && i + 1 < arguments.size())
            options = arguments.at(++i);
        else if (a == QLatin1String("-R") || a == QLatin1String("--rbind") || a == QLatin1String("-B")
                 || a == QLatin1String("--bind"))
            bind = true;
        else if (a.startsWith(QLatin1Char('-')))
            continue;
        else
            operands.append(a);
    }
    if (operands.size() != 2)
        return 1; // no fstab here
    MountTable::Entry e;
    e.source = MountTable::normalise(operands.at(0));
    e.mountPoint = MountTable::normalise(operands.at(1));
    const QString target = real(e.mountPoint);
    const QString source = real(e.source);
    if (!QFileInfo(target).isDir() || QFileInfo(target).isSymLink())
        return 32; // mount point does not exist (or is already covered by a bind)
    if (!QFileInfo::exists(source))
        return 32; // special device or folder does not exist
    const QString stick = DevelopmentStandIns::stickFolder(e.source);
    if (bind || !stick.isEmpty()) {
        const QString shown = bind ? source : stick;
        if (!QFileInfo(shown).isDir())
            return 32;
        if (!coverWithLink(target, shown))
            return 32;
        e.type = bind ? QStringLiteral("none") : QStringLiteral("vfat");
        e.options = bind ? QStringLiteral("rw,bind") : QStringLiteral("rw,noatime");
    } else {
        e.type = type.isEmpty() ? QStringLiteral("auto") : type;
        e.options = options.isEmpty() ? QStringLiteral("rw") : QStringLiteral("rw,") + options;
    }
    QList<MountTable::Entry> table = MountTable::entries();
    table.append(e);
    MountTable::write(table);
    return 0;
}

int umount(const QStringList &arguments)
{
    QStringList operands;
    for (const QString &a : arguments) {
        if (!a.startsWith(QLatin1Char('-')))
            operands.append(MountTable::normalise(a));
    }
    if (operands.isEmpty())
        return 1;
    QList<MountTable::Entry> table = MountTable::entries();
    int status = 0;
    for (const QString &operand : operands) {
        int found = -1;
        for (int i = table.size() - 1; i >= 0 && found < 0; --i) {
            if (table.at(i).mountPoint == operand)
                found = i;
        }
        for (int i = table.size() - 1; i >= 0 && found < 0; --i) {
            if (table.at(i).source == operand)
                found = i;
        }
        if (found < 0) {
            status = 32; // not mounted
            continue;
        }
        const MountTable::Entry e = table.takeAt(found);
        const QString target = real(e.mountPoint);
        if (QFileInfo(target).isSymLink()) { // a bind, or a stick's folder
            QFile::remove(target); // the link only
            if (QFileInfo::exists(coveredName(target)))
                QDir().rename(coveredName(target), target);
            else
                QDir().mkpath(target);
        }
    }
    MountTable::write(table);
    return status;
}

int mkfs(const QStringList &arguments)
{
    QString device;
    for (const QString &a : arguments) {
        if (!a.startsWith(QLatin1Char('-')))
            device = MountTable::normalise(a);
    }
    const QString folder = DevelopmentStandIns::partitionFolder(device);
    if (folder.isEmpty())
        return 1;
    if (MountTable::isMountPoint(PlatformRoot::targetPath(folder)))
        return 1; // mounted: mkfs refuses
    QDir().mkpath(folder);
    return emptyFolder(folder) ? 0 : 1;
}

} // namespace

QString DevelopmentStandIns::partitionFolder(const QString &device)
{
    if (MountTable::normalise(device) == QLatin1String("/dev/mmcblk3p4"))
        return PlatformRoot::path(QStringLiteral("/mnt"));
    return QString();
}

QString DevelopmentStandIns::stickFolder(const QString &device)
{
    const QString name = QFileInfo(MountTable::normalise(device)).fileName();
    if (!MountTable::normalise(device).startsWith(QLatin1String("/dev/")) || name.isEmpty())
        return QString();
    const QString folder = PlatformRoot::path(QStringLiteral("/.standins/usb/") + name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString DevelopmentStandIns::lsblkListingPath()
{
    return PlatformRoot::path(QStringLiteral("/.standins/lsblk"));
}

bool DevelopmentStandIns::answer(const QString &program, const QStringList &arguments, CommandResult &result)
{
    if (!PlatformRoot::isDevelopment())
        return false;
    const QString name = nameOf(program);
    if (name == QLatin1String("mountpoint")) {
        QString path;
        bool quiet = false;
        for (const QString &a : arguments) {
            if (a == QLatin1String("-q") || a == QLatin1String("--quiet"))
                quiet = true;
            else if (!a.startsWith(QLatin1Char('-')))
                path = a;
        }
        result = CommandResult();
        result.started = true;
        const QString shown = MountTable::normalise(path);
        if (path.isEmpty() || !QFileInfo::exists(real(path))) {
            result.exitCode = 1;
            if (!quiet)
                result.standardError = "mountpoint: " + shown.toLocal8Bit() + ": No such file or directory\n";
        } else if (MountTable::isMountPoint(path)) {
            result.exitCode = 0;
            if (!quiet)
                result.standardOutput = shown.toLocal8Bit() + " is a mountpoint\n";
        } else {
            result.exitCode = 32;
            if (!quiet)
                result.standardOutput = shown.toLocal8Bit() + " is not a mountpoint\n";
        }
        return true;
    }
    if (name == QLatin1String("lsblk")) {
        result = CommandResult();
        result.started = true;
        result.exitCode = 0;
        QFile f(lsblkListingPath());
        if (f.open(QIODevice::ReadOnly))
            result.standardOutput = f.readAll();
        return true;
    }
    return false;
}

int DevelopmentStandIns::applyRecorded(const QString &program, const QStringList &arguments)
{
    if (!PlatformRoot::isDevelopment())
        return 0;
    const QString name = nameOf(program);
    if (name == QLatin1String("mount"))
        return mount(arguments);
    if (name == QLatin1String("umount"))
        return umount(arguments);
    if (name.startsWith(QLatin1String("mkfs")))
        return mkfs(arguments);
    return 0;
}
