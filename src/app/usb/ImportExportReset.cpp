// The content reset of ImportExport_c, the check for added content, and the
// operations on named configurations.
#include "ImportExport.h"

#include "AppPaths.h"
#include "USB_IO.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>

#include <unistd.h>

namespace {

const QString FILES_INI = QStringLiteral("files.ini");

QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList sortedGroups(const QSettings &ini)
{
    // The list is a copy, so the content reset can remove groups from the file while it goes
    // through them.
    QStringList groups = ini.childGroups();
    std::sort(groups.begin(), groups.end());
    return groups;
}

QString withSlash(QString folder)
{
    // With the URL prefix off and a slash on the end, folders can be compared as plain strings, as
    // deleteConfiguration does.
    folder.remove(AppPaths.fileUrlPrefix);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// File names a reset must leave alone. Training and screenshot resets, types outside the range and
// a missing namesInUse callback all give just "files.ini".
QStringList ImportExport_c::namesKeptBy(quint8 type) const
{
    QStringList names;
    if (type > RESET_TYPE_NA && type < RESET_TYPE_MAX && type != RESET_TYPE_TRAINING && type != RESET_TYPE_SCREENSHOTS
        && services.namesInUse)
        names = services.namesInUse(type);
    names << FILES_INI;
    return names;
}

void ImportExport_c::contentResetStart(const QString &path, quint8 type)
{
    if (refuseWhileRunning("contentResetStart"))
        return;
    qDebug().noquote() << "Content Reset " + path;
    m_ToPath = path;
    m_FromPath = path;
    // Fetched once at the start; the reset works from this list even if the names in use change
    // before it runs.
    m_UntouchableFilePaths = namesKeptBy(type);
    if (type == RESET_TYPE_SCREENSHOTS) {
        // Every screenshot is the operator's: all of them go.
        const QString folder = AppPaths.screenShotsWorkingGet(false);
        if (QDir(folder).exists()) {
            QSettings ini(folder + FILES_INI, QSettings::IniFormat);
            // The reset deletes just what "files.ini" marks as modified, so each screenshot is
            // given that mark first. An existing "files.ini" marks itself too; the reset drops
            // that entry without deleting the file by it.
            for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
                ini.setValue(name + QStringLiteral("/Modified"), true);
            ini.sync();
        }
    }
    // The sub-state stays as it is: the reset runs on the first tick.
    setState(STATE_CONTENT_RESET, false);
    startTick();
    emit sig_StateChange();
}

// Deletes the files recorded as modified, subfolders first, so that a folder whose subfolders have
// all been emptied and removed can go as well. path must end in a slash. The first failure ends
// the walk, and so does a path that does not exist.
bool ImportExport_c::contentResetRecursive(const QString &path)
{
    if (!QDir(path).exists())
        return false;
    for (const QString &name : subfolders(path)) {
        if (!contentResetRecursive(path + name + QLatin1Char('/')))
            return false;
    }
    qDebug().noquote() << "ImportExport_c::contentResetRecursive() - Checking files at " + path + "for modifications";
    const QString filesIni = path + FILES_INI;
    // Nothing is on record for this folder, so nothing in it is deleted, and that is a success.
    if (!QFileInfo::exists(filesIni))
        return true;

    bool result = true;
    bool keptHeader = false;
    bool removedHeader = false;
    bool failedHeader = false;
    QStringList groupsLeft;
    {
        // The inner block ends the life of ini before "files.ini" is deleted below; an open
        // QSettings could write the file back when it is destroyed.
        QSettings ini(filesIni, QSettings::IniFormat);
        if (ini.value(QStringLiteral("Modified")).toBool()) {
            ini.setValue(QStringLiteral("Modified"), false);
            ini.sync();
        }
        for (const QString &name : sortedGroups(ini)) {
            // An entry without the key reads as false, so a file is kept unless it is plainly
            // marked.
            const bool modified = ini.value(name + QStringLiteral("/Modified")).toBool();
            if (!modified) {
                addEntry(m_EmptyPaths, keptHeader, tr("Not Deleted(Unmodified(D) or Current(C/M) Files) ") + path,
                         QStringLiteral(" - ") + name + QStringLiteral("(U)"));
                continue;
            }
            // Names are compared without their folder, so a name in use protects files of that
            // name throughout the tree.
            if (m_UntouchableFilePaths.contains(name)) {
                // An entry for a bookkeeping file would keep the list from ever becoming empty, so
                // the entry goes while the file stays.
                if (name == FILES_INI || name == QLatin1String("import.ini")) {
                    ini.remove(name);
                    ini.sync();
                } else {
                    addEntry(m_EmptyPaths, keptHeader,
                             tr("Not Deleted(Unmodified(U) or Current/Modified(C/M) Files) ") + path,
                             QStringLiteral(" - ") + name + QStringLiteral("(C/M)"));
                }
                continue;
            }
            if (!AppPaths_c::isPlainFileName(name)) {
                // A name that leads out of the folder names nothing to delete.
                qWarning().noquote() << "ImportExport_c::contentResetRecursive: entry refused in " + filesIni;
                continue;
            }
            const QString file = path + name;
            const QFileInfo info(file);
            // exists() looks through a link and is false when its target is gone; isSymLink()
            // makes sure such a link is deleted too.
            if (info.exists() || info.isSymLink()) {
                // On failure the entry stays, as do those after it, so a later reset can try them
                // again.
                if (!QFile::remove(file)) {
                    addEntry(m_FailedPaths, failedHeader, tr("Error Removing ") + path, QStringLiteral(" - ") + name);
                    result = false;
                    break;
                }
                addEntry(m_SuccessPaths, removedHeader, tr("Removing ") + path, QStringLiteral(" - ") + name);
            }
            // Also reached when the file was already gone, which clears the stale entry. Syncing
            // each time keeps the list in step with the disk if the reset is interrupted.
            ini.remove(name);
            ini.sync();
        }
        groupsLeft = ini.childGroups();
    }
    // What is left are the entries kept above. "Version" and "Modified" of the folder are plain
    // keys, not groups, and do not hold the file back.
    if (groupsLeft.isEmpty()) {
        QFile::remove(filesIni);
        // Only an emptied folder goes: files the list never named (the
        // event log's live database in the event data folder, shipped files
        // beside added ones) are not the reset's to delete.
        if (subfolders(path).isEmpty()) {
            if (QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty())
                QDir().rmdir(path);
            else
                qDebug().noquote() << "ImportExport_c::contentResetRecursive() - kept " + path + ", it holds files not listed";
        }
    }
    return result;
}

// Goes by the "files.ini" records alone, not by the files on disk, and stops at the first marked
// entry whose name is not in ignoreList.
bool ImportExport_c::checkForContentModifiedRecursive(const QString &path, const QStringList &ignoreList)
{
    if (!QDir(path).exists())
        return false;
    for (const QString &name : subfolders(path)) {
        if (checkForContentModifiedRecursive(path + name + QLatin1Char('/'), ignoreList)) {
            qDebug().noquote() << "Files have been modified at " + path + name + "/";
            return true;
        }
    }
    if (!QFileInfo::exists(path + FILES_INI))
        return false;
    QSettings ini(path + FILES_INI, QSettings::IniFormat);
    for (const QString &name : sortedGroups(ini)) {
        if (!ignoreList.contains(name) && ini.value(name + QStringLiteral("/Modified")).toBool())
            return true;
    }
    return false;
}

bool ImportExport_c::contentModified(const QString &path, quint8 type)
{
    if (!QDir(path).exists())
        return false;
    // For screenshots nothing is ignored: a single marked entry counts as modified content.
    return checkForContentModifiedRecursive(path, type == RESET_TYPE_SCREENSHOTS ? QStringList() : namesKeptBy(type));
}

// ---- configurations

void ImportExport_c::setDescriptionText(const QString &configName, const QString &descriptionText, bool local)
{
    if (!AppPaths_c::isPlainFileName(configName)) {
        qWarning() << "ImportExport_c::setDescriptionText: not a configuration name";
        return;
    }
    const QString file = (local ? AppPaths.localConfigurationsFolder() : AppPaths.usbConfigurationsFolder(false))
        + configName + QStringLiteral("/description.txt");
    // QSaveFile does not create folders, so a configuration that does not exist is reported here.
    if (!QDir(QFileInfo(file).path()).exists()) {
        qWarning().noquote() << "ImportExport_c::setDescriptionText: no configuration " + configName;
        return;
    }
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the previous description as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(descriptionText.toUtf8()) < 0 || !out.commit()) {
        qWarning().noquote() << "ImportExport_c::setDescriptionText: cannot write " + file;
        return;
    }
    ::sync();
}

void ImportExport_c::deleteConfiguration(const QString &configPath, const QString &configName)
{
    qDebug().noquote() << "Deleting Configuration: " + configPath + configName;
    const QString root = withSlash(configPath);
    const QString local = AppPaths.localConfigurationsFolder();
    // This deletes recursively, so the root must be exactly one of the two configuration folders
    // and the name a single component. Both sides of the comparison need their trailing slash.
    if ((root != local && root != AppPaths.usbConfigurationsFolder(false)) || !AppPaths_c::isPlainFileName(configName)) {
        qWarning() << "ImportExport_c::deleteConfiguration: refused, not a configuration";
        return;
    }
    QDir dirConfigRoot(root);
    // Counted before the deletion and with "." and ".." included: one configuration gives 3, two
    // give 4. Adding NoDotAndDotDot here would break the comparison with 3 below.
    const int count = dirConfigRoot.entryList(QDir::Dirs).count();
    qDebug() << "dirConfigRoot.entryList(QDir::Dirs).count() " << count;
    QDir(root + configName).removeRecursively();
    // A configuration of the same name on the stick does not touch the machine's default. Both
    // callbacks must be set for the default to be cleared.
    if (root == local && services.customerDefaultConfig && services.setCustomerDefaultConfig
        && configName == services.customerDefaultConfig()) {
        qDebug() << "clearing CustomizeUI.customerDefaultConfig()";
        services.setCustomerDefaultConfig(QString());
    }
    if (count == 3) {
        qDebug().noquote() << "last Config deleted, removing Configurations folder: " + dirConfigRoot.absolutePath();
        dirConfigRoot.removeRecursively();
    }
}

bool ImportExport_c::hasUsbConfigurationsFolder() const
{
    // The stick is asked about first, so a folder left at that path without a stick does not
    // count.
    return USBStick.isUSBStickPresent() && QDir(AppPaths.usbConfigurationsFolder(false)).exists();
}

bool ImportExport_c::hasLocalConfigurationsFolder() const
{
    return QDir(AppPaths.localConfigurationsFolder()).exists();
}

QStringList ImportExport_c::configurationNames(bool usb) const
{
    if (usb && !hasUsbConfigurationsFolder())
        return {};
    QStringList names = AppPaths_c::subFolderNames(usb ? AppPaths.usbConfigurationsFolder(false) : AppPaths.localConfigurationsFolder());
    names.sort();
    return names;
}
