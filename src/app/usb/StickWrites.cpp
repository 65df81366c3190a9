/*
 * Keeps the list of folders and files that one job creates, so that a failed job can be rolled
 * back, and pushes the file system behind a folder to its medium. A job starts with begin(), goes
 * through makeFolder() and recordFile(), and on failure calls undo(), which empties both lists
 * again. Paths are cleaned of URL prefix and closing slash first, so that the mount folder test
 * and the duplicate checks compare one form.
 */
#include "StickWrites.h"

#include "AppPaths.h"
#include "USB_IO.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString mountFolder()
{
    return QDir::cleanPath(AppPaths.usbMount());
}

QString cleaned(const QString &path)
{
    QString p = path;
    p.remove(AppPaths.fileUrlPrefix);
    return QDir::cleanPath(p);
}

StickWrites_c::Syncer &syncer()
{
    static StickWrites_c::Syncer s = ::syncfs;
    return s;
}

} // namespace

void StickWrites_c::setSyncerForTesting(Syncer s)
{
    syncer() = s ? std::move(s) : Syncer(::syncfs);
}

bool StickWrites_c::onStick(const QString &path)
{
    const QString p = cleaned(path);
    const QString mount = mountFolder();
    // The added slash keeps out neighbours with the same beginning: with a mount folder "/m/usb",
    // "/m/usb/a" matches and "/m/usb2/a" does not.
    return p == mount || p.startsWith(mount + QLatin1Char('/'));
}

bool StickWrites_c::stickGone(const QString &path)
{
    return onStick(path) && !USBStick.isUSBStickPresent();
}

bool StickWrites_c::flush(const QString &folder)
{
    // The folder itself, or the nearest one above it that is there (a job
    // with nothing to copy made none).
    QString existing = cleaned(folder);
    // The root is its own parent, which ends the climb there.
    while (!QFileInfo(existing).isDir() && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    // When the climb has left the mount folder, a sync would succeed on some other file system and
    // say nothing about the stick.
    if (onStick(folder) && !onStick(existing))
        return false;
    const int fd = ::open(QFile::encodeName(existing).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = syncer()(fd) == 0;
    ::close(fd);
    return ok;
}

void StickWrites_c::begin()
{
    m_files.clear();
    m_folders.clear();
}

bool StickWrites_c::makeFolder(const QString &folder)
{
    const QString target = cleaned(folder);
    // A folder that was already there is not recorded, so undo() leaves it alone.
    if (QFileInfo(target).isDir())
        return true;
    if (onStick(target)) {
        if (!USBStick.isUSBStickPresent() || !QFileInfo(mountFolder()).isDir() || target == mountFolder()) {
            qWarning().noquote() << "StickWrites_c: no stick mounted, the folder is not made: " + target;
            return false;
        }
    }
    // The folders missing on the way, outermost first.
    QStringList missing;
    // Collected before mkpath(), since afterwards none of them would be missing. For "/m/a/b" with
    // only "/m" present this gives "/m/a", "/m/a/b".
    for (QString f = target; !f.isEmpty() && !QFileInfo::exists(f); f = QFileInfo(f).path()) {
        if (f == QFileInfo(f).path())
            break;
        missing.prepend(f);
    }
    if (!QDir().mkpath(target))
        return false;
    for (const QString &f : qAsConst(missing)) {
        if (!m_folders.contains(f))
            m_folders << f;
    }
    return true;
}

void StickWrites_c::recordFile(const QString &path)
{
    const QString p = cleaned(path);
    if (!m_files.contains(p))
        m_files << p;
}

void StickWrites_c::undo()
{
    if (!USBStick.isUSBStickPresent()) {
        begin();
        return;
    }
    for (const QString &file : qAsConst(m_files)) {
        if (onStick(file) && QFileInfo(file).isFile() && !QFile::remove(file))
            qWarning().noquote() << "StickWrites_c: could not remove " + file;
    }
    // Parents were recorded before their children, so going backwards empties a parent before its
    // own turn comes.
    for (int i = m_folders.size() - 1; i >= 0; --i) {
        if (onStick(m_folders.at(i)))
            QDir().rmdir(m_folders.at(i)); // only when empty
    }
    begin();
}
