/*
 * Swaps a library folder's INI files for the shipped defaults by way of two sibling folders,
 * ".reset" for the staged copies and ".previous" for the old files. replaceWithDefaults touches no
 * working file until the staged set has passed its checks, and moves files back if a rename fails.
 * The store file's place tells how far a swap came, and restoreInterrupted reads it, so the order
 * of the renames matters.
 */
#include "LibraryReset.h"

#include "Settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
// cleanPath drops a closing slash if there is one, so the result ends in exactly one and file
// names can be appended directly.
QString folderOf(const QString &path)
{
    return QDir::cleanPath(path) + QLatin1Char('/');
}

// The store moved to the end of the list (placed last).
QStringList storeLast(QStringList names, const QString &storeName)
{
    // A store that is not in the list is not added, so the result never names a file that was not
    // staged.
    if (names.removeAll(storeName) > 0)
        names.append(storeName);
    return names;
}
} // namespace

QStringList LibraryReset::iniFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

bool LibraryReset::holdsGroups(const QString &iniPath)
{
    // QSettings reports no error for a file that does not exist, so its presence is tested
    // separately.
    if (!QFileInfo(iniPath).isFile())
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    QStringList groups = ini.childGroups();
    groups.removeAll(QStringLiteral("General"));
    return !groups.isEmpty();
}

LibraryReset::Outcome LibraryReset::replaceWithDefaults(const QString &defaultFolder, const QString &workingFolder,
                                                        const QString &storeName, const QString &logTag,
                                                        const std::function<void()> &beforeSwap)
{
    Outcome outcome;
    const QString working = folderOf(workingFolder);
    const QString shipped = folderOf(defaultFolder);
    QDir().mkpath(working);
    // The suffix goes on before the slash: "/nvm/recipes/" gives "/nvm/recipes.reset/", a folder
    // beside the working one. The staged files therefore stay out of iniFiles(working), and a
    // plain rename can put them in place.
    const QString staging = QDir::cleanPath(working) + QStringLiteral(".reset/");
    const QString backup = QDir::cleanPath(working) + QStringLiteral(".previous/");
    // Leftovers of an earlier run must not mix with the files staged now.
    QDir(staging).removeRecursively();

    QStringList staged;
    const QStringList defaults = iniFiles(shipped);
    if (defaults.isEmpty() || !QDir().mkpath(staging)) {
        outcome.why = QStringLiteral("the shipped defaults folder %1 holds no defaults").arg(shipped);
    } else {
        for (const QString &name : defaults) {
            QString target = name;
            // "recipes_default.ini" is staged as "recipes.ini"; storeName has to be given in this
            // shortened form.
            target.remove(QStringLiteral("_default"));
            // Each copy is opened once as INI, so a damaged default stops the reset while the
            // working files are still untouched.
            if (!Settings_c::replaceFile(shipped + name, staging + target)
                || QSettings(staging + target, QSettings::IniFormat).status() != QSettings::NoError) {
                qDebug().noquote() << logTag + QStringLiteral(" copy failed: ") + target;
                outcome.why = QStringLiteral("the shipped default %1 could not be copied or read").arg(name);
                break;
            }
            staged << target;
        }
        // The staged copy is checked, not the shipped file, because it is the one that will be put
        // in place.
        if (outcome.why.isEmpty() && !holdsGroups(staging + storeName))
            outcome.why = staged.contains(storeName)
                              ? QStringLiteral("the shipped %1 holds no entry").arg(storeName)
                              : QStringLiteral("the shipped defaults lack %1").arg(storeName);
    }
    if (!outcome.why.isEmpty()) {
        QDir(staging).removeRecursively();
        return outcome;
    }

    // The last point before working files move: when any check above fails, the callback does not
    // run.
    if (beforeSwap)
        beforeSwap();
    // A ".previous" of an earlier reset that finished is stale by now (one
    // that did not finish was restored at start-up).
    QDir(backup).removeRecursively();
    QDir().mkpath(backup);
    QStringList moved;
    QStringList placed;
    bool ok = true;
    QStringList current = iniFiles(working);
    // The store leaves first, so from the first rename on, its absence marks the swap as
    // unfinished.
    if (current.removeAll(storeName) > 0)
        current.prepend(storeName);
    for (const QString &name : qAsConst(current)) {
        if (!QFile::rename(working + name, backup + name)) {
            qWarning().noquote() << logTag + QStringLiteral(" - Error deleting: ") + working + name;
            outcome.why = QStringLiteral("%1 could not be moved aside").arg(working + name);
            ok = false;
            break;
        }
        moved << name;
    }
    if (ok && !iniFiles(working).isEmpty())
        qWarning().noquote() << logTag + QStringLiteral(" - the working folder was not cleared");
    if (ok) {
        // The store arrives last, so its presence means that the other staged files are already in
        // place.
        for (const QString &name : storeLast(staged, storeName)) {
            if (!QFile::rename(staging + name, working + name)) {
                qDebug().noquote() << logTag + QStringLiteral(" copy failed: ") + name;
                outcome.why = QStringLiteral("%1 could not be put in place").arg(name);
                ok = false;
                break;
            }
            placed << name;
        }
    }
    if (!ok) {
        // New files are removed before the old ones return, because QFile::rename fails when the
        // target name exists.
        for (const QString &name : qAsConst(placed))
            QFile::remove(working + name);
        for (const QString &name : qAsConst(moved))
            QFile::rename(backup + name, working + name);
    }
    QDir(staging).removeRecursively();
    QDir(backup).removeRecursively();
    outcome.done = ok;
    return outcome;
}

bool LibraryReset::restoreInterrupted(const QString &workingFolder, const QString &storeName)
{
    const QString working = folderOf(workingFolder);
    const QString backup = QDir::cleanPath(working) + QStringLiteral(".previous/");
    // With the store in the working folder there is nothing to undo, and without one in
    // ".previous" there is nothing to go back to. Both cases return false and change nothing.
    if (QFileInfo::exists(working + storeName) || !QFileInfo::exists(backup + storeName))
        return false;
    QDir().mkpath(working);
    // Files of the new library placed before the cut give way to the old ones.
    for (const QString &name : iniFiles(working))
        QFile::remove(working + name);
    for (const QString &name : iniFiles(backup)) {
        if (!QFile::rename(backup + name, working + name))
            qWarning().noquote() << "LibraryReset: could not restore" << working + name;
    }
    QDir(backup).removeRecursively();
    return true;
}
