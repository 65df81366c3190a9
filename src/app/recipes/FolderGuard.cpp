/*
 * Decides whether a path may be removed or copied by comparing canonical paths, in which links and
 * ".." are already resolved. A path that cannot be resolved comes back empty, and isInside then
 * refuses.
 */
#include "FolderGuard.h"

#include "AppPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString canonicalFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The closing slash makes prefix comparison respect whole names: "/nvm/recipes2/" does not
    // start with "/nvm/recipes/".
    return canonical.isEmpty() ? QString() : canonical + QLatin1Char('/');
}

} // namespace

bool FolderGuard::isInside(const QString &path, const QString &owner)
{
    const QString nvm = canonicalFolder(AppPaths.nvmRootFolder());
    const QString own = canonicalFolder(owner);
    const QString target = canonicalFolder(path);
    if (nvm.isEmpty() || own.isEmpty() || target.isEmpty())
        return false;
    // The NVM root itself is no valid owner, as everything below it would then be removable.
    return own.startsWith(nvm) && own != nvm && target.startsWith(own);
}

bool FolderGuard::removeRecursively(const QString &path, const QString &owner)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so the link test keeps that from
    // counting as already removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink()) {
        qWarning() << "FolderGuard: a link is not removed recursively:" << path;
        return false;
    }
    if (!isInside(path, owner)) {
        qWarning() << "FolderGuard: refused to remove" << path << "- it is not inside" << owner;
        return false;
    }
    return QDir(path).removeRecursively();
}

bool FolderGuard::isPlainEntry(const QString &folder, const QString &name)
{
    if (!AppPaths_c::isPlainFileName(name))
        return false;
    const QFileInfo entry(folder + name);
    if (entry.isSymLink())
        return false;
    if (!entry.exists())
        return true;
    const QString base = canonicalFolder(folder);
    return !base.isEmpty() && entry.canonicalFilePath().startsWith(base);
}

bool FolderGuard::copyEntry(const QString &name, const QString &from, const QString &to)
{
    if (name.isEmpty())
        return false;
    if (!isPlainEntry(from, name)) {
        qWarning().noquote() << "FolderGuard: file name refused: " + name;
        return false;
    }
    // QFile::copy does not overwrite, so the old entry has to go first.
    QFile::remove(to + name);
    return QFile::copy(from + name, to + name);
}
