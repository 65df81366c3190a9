/*
 * Carries the effects and reports of a few system commands over to folders, links and a table file
 * below the development root. answer() produces the output of commands that report, while
 * applyRecorded() hands a recorded command to mount(), umount() or mkfs() and returns an exit
 * status. These share their state through the mount table and the links on disk, so a later
 * "mountpoint" sees what an earlier "mount" wrote. Paths come in two forms: target paths for the
 * table and for output, real paths for work on the disk.
 */
#include "DevelopmentStandIns.h"

#include "CommandRunner.h"
#include "MountTable.h"
#include "PlatformRoot.h"
#include "VideoProbe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>

namespace {

QString nameOf(const QString &program)
{
    return QFileInfo(program).fileName();
}

// Real path of a target path, or of an already resolved one.
QString real(const QString &path)
{
    // normalise() strips the root and path() puts it back, so both forms end alike: with the root
    // "/r", "/mnt/" and "/r/mnt" both give "/r/mnt".
    return PlatformRoot::path(MountTable::normalise(path));
}

// The mount-point folder while something is bound over it keeps its own
// content aside under this name.
QString coveredName(const QString &realMountPoint)
{
    // Example: "/r/media/usb" is kept as "/r/media/.usb.covered", in the same parent folder.
    const QFileInfo fi(realMountPoint);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".covered");
}

// Removes the content but keeps the folder itself. A missing folder counts as empty, and a failed
// removal makes the result false without stopping the rest.
bool emptyFolder(const QString &realFolder)
{
    QDir dir(realFolder);
    if (!dir.exists())
        return true;
    bool ok = true;
    const QFileInfoList items = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : items) {
        // A link to a folder is removed as a link; going into it would delete files outside this
        // folder. The removal stands before "&& ok" so that it still runs after an earlier
        // failure.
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
    // The link needs the name free. An empty folder is simply removed, so no covered folder exists
    // later, and umount() takes that as the sign to create an empty one.
    const bool empty = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    if (empty ? !QDir().rmdir(target) : !QDir().rename(target, coveredName(target)))
        return false;
    return QFile::link(shown, target);
}

// Checks the operands, shows the source at the mount point where a link is needed, then adds the
// table entry. Returns 0 when done, 1 for a wrong number of operands and 32 when the mount itself
// cannot be made.
int mount(const QStringList &arguments)
{
    bool bind = false;
    QString type, options;
    QStringList operands;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // The value after "-t" or "-o" has to be consumed here, or it would count as an operand:
        // "-t vfat /dev/sda1 /media/usb" must leave exactly two.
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
    // A bind or a stick has a folder of its own to show, so the mount point becomes a link to it.
    // Any other source gets just a table entry and the mount point keeps its content. An explicit
    // bind wins over a stick of the same name.
    if (bind || !stick.isEmpty()) {
        const QString shown = bind ? source : stick;
        if (!QFileInfo(shown).isDir())
            return 32;
        // Comes before the table is touched, so a failure here leaves no entry for a mount that
        // did not happen.
        if (!coverWithLink(target, shown))
            return 32;
        e.type = bind ? QStringLiteral("none") : QStringLiteral("vfat");
        // The word "bind" in the options is what Entry::isBind() looks for.
        e.options = bind ? QStringLiteral("rw,bind") : QStringLiteral("rw,noatime");
    } else {
        e.type = type.isEmpty() ? QStringLiteral("auto") : type;
        e.options = options.isEmpty() ? QStringLiteral("rw") : QStringLiteral("rw,") + options;
    }
    QList<MountTable::Entry> table = MountTable::entries();
    // New entries go to the end; umount() searches from there to find the latest mount first.
    table.append(e);
    MountTable::write(table);
    return 0;
}

// Accepts mount points and sources, several in one call. An operand that is not mounted sets the
// status to 32, but the others are still unmounted.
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
        // The search runs backwards because a mount point without a link can be mounted on twice:
        // with entries 0 and 3 on the same folder, entry 3 goes first.
        for (int i = table.size() - 1; i >= 0 && found < 0; --i) {
            if (table.at(i).mountPoint == operand)
                found = i;
        }
        // Reached without a match by mount point, as for "umount /dev/sda1", which names the
        // source.
        for (int i = table.size() - 1; i >= 0 && found < 0; --i) {
            if (table.at(i).source == operand)
                found = i;
        }
        if (found < 0) {
            status = 32; // not mounted
            continue;
        }
        const MountTable::Entry e = table.takeAt(found);
        // Taken from the entry, since the operand may have been the device.
        const QString target = real(e.mountPoint);
        if (QFileInfo(target).isSymLink()) { // a bind, or a stick's folder
            QFile::remove(target); // the link only
            // Undoes coverWithLink(): content that was set aside moves back, and a folder that was
            // empty and therefore removed is created again.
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
        // The last argument that is no option wins, so the value of an option before the device
        // does no harm: "-n DATA /dev/mmcblk3p4" ends with the device.
        if (!a.startsWith(QLatin1Char('-')))
            device = MountTable::normalise(a);
    }
    const QString folder = DevelopmentStandIns::partitionFolder(device);
    if (folder.isEmpty())
        return 1;
    // The table holds target paths, so the real folder is turned back into its target form for the
    // lookup.
    if (MountTable::isMountPoint(PlatformRoot::targetPath(folder)))
        return 1; // mounted: mkfs refuses
    QDir().mkpath(folder);
    return emptyFolder(folder) ? 0 : 1;
}

// Bytes of the files below a folder (or of one file), links not followed.
quint64 bytesBelow(const QString &realPath)
{
    // isDir() follows a link, so a mount point covered by a link is measured by the folder it
    // shows. Links met further down are neither entered nor counted.
    const QFileInfo fi(realPath);
    if (!fi.isDir())
        return fi.isSymLink() ? 0 : quint64(fi.size());
    quint64 bytes = 0;
    QDirIterator it(realPath, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            bytes += quint64(it.fileInfo().size());
    }
    return bytes;
}

// "df" of folders below the root: each one reported as a partition of its
// own that holds what the folder holds, with the host's free space beside
// it (on the board the application and the NVM have partitions of their
// own; here they share the host's disk with everything else on it).
// Answered for folders named by path (every absolute path lies below the
// root here); without one, df is the host's.
bool df(const QStringList &arguments, CommandResult &result)
{
    QStringList operands;
    for (const QString &a : arguments) {
        if (!a.startsWith(QLatin1Char('-')))
            operands << a;
    }
    // Returning false leaves the result untouched and the command unanswered.
    if (operands.isEmpty())
        return false;
    result = CommandResult();
    result.started = true;
    result.exitCode = 0;
    result.standardOutput = "Filesystem     1K-blocks      Used Available Use% Mounted on\n";
    for (const QString &o : qAsConst(operands)) {
        const QString p = real(o);
        if (!QFileInfo::exists(p)) {
            // A missing folder gives an error line and status 1, while the remaining operands are
            // still reported.
            result.standardError += "df: " + o.toLocal8Bit() + ": No such file or directory\n";
            result.exitCode = 1;
            continue;
        }
        // Rounds up to whole blocks of 1024 bytes: 1 byte gives 1, 1024 give 1, 1025 give 2.
        const quint64 used = (bytesBelow(p) + 1023) / 1024;
        const QStorageInfo host(p);
        const quint64 available = host.isValid() ? quint64(host.bytesAvailable()) / 1024 : 0;
        const quint64 total = used + available;
        // Rounds up as well: 1 used of 1000 gives (100 + 999) / 1000 = 1, and 0 used stays 0. The
        // test avoids a division by zero when nothing is used or available.
        const int percent = total ? int((used * 100 + total - 1) / total) : 0;
        result.standardOutput += QStringLiteral("development-root %1 %2 %3 %4% %5\n")
                                     .arg(total)
                                     .arg(used)
                                     .arg(available)
                                     .arg(percent)
                                     .arg(PlatformRoot::targetPath(QFileInfo(p).absoluteFilePath()))
                                     .toLocal8Bit();
    }
    return true;
}

// The media framework's discoverer: the streams of the file the URI names.
void discover(const QStringList &arguments, CommandResult &result)
{
    result = CommandResult();
    result.started = true;
    // With no arguments the index is -1, for which value() returns an empty string; the check
    // below turns that into the error answer.
    const QString uri = arguments.value(arguments.size() - 1);
    const QUrl url = QUrl::fromEncoded(uri.toUtf8());
    const QString path = url.isLocalFile() ? url.toLocalFile() : uri;
    if (uri.isEmpty() || !QFileInfo(path).isFile()) {
        result.exitCode = 1;
        result.standardOutput = "Analyzing " + uri.toUtf8() + "\nAn Error was encountered while discovering the file\n";
        return;
    }
    // Status 0 says that the file exists; what the probe made of it shows in the report alone.
    result.exitCode = 0;
    result.standardOutput = VideoProbe::report(uri, VideoProbe::probe(path));
}

} // namespace

QString DevelopmentStandIns::discovererProgram()
{
    return QStringLiteral("/usr/bin/gst-discoverer-1.0");
}

// Gives the folder without checking that it exists; mkfs() creates it when needed.
QString DevelopmentStandIns::partitionFolder(const QString &device)
{
    if (MountTable::normalise(device) == QLatin1String("/dev/mmcblk3p4"))
        return PlatformRoot::path(QStringLiteral("/mnt"));
    return QString();
}

QString DevelopmentStandIns::stickFolder(const QString &device)
{
    const QString name = QFileInfo(MountTable::normalise(device)).fileName();
    // The "/dev/" test is made on the cleaned path, so a folder such as "/media/sda1" is not taken
    // for a stick named "sda1".
    if (!MountTable::normalise(device).startsWith(QLatin1String("/dev/")) || name.isEmpty())
        return QString();
    const QString folder = PlatformRoot::path(QStringLiteral("/.standins/usb/") + name);
    // The presence of the folder is what makes a stick count as inserted.
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString DevelopmentStandIns::lsblkListingPath()
{
    return PlatformRoot::path(QStringLiteral("/.standins/lsblk"));
}

// Whenever this returns false, the result has not been changed.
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
            // Quiet suppresses the text but not the status: 1 for a missing path, 32 for an
            // existing one that is not mounted, 0 for a mount point.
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
    // Compared by the full path, unlike the commands matched by name.
    if (program == discovererProgram()) {
        discover(arguments, result);
        return true;
    }
    if (name == QLatin1String("df"))
        return df(arguments, result);
    if (name == QLatin1String("lsblk")) {
        // The arguments are not looked at: the listing is returned whole, and a missing file still
        // gives status 0.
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
    // The prefix covers the variants, such as "mkfs.vfat" and "mkfs.ext4".
    if (name.startsWith(QLatin1String("mkfs")))
        return mkfs(arguments);
    return 0;
}
