// The content update and export steps of ImportExport_c, and file passcodes.
#include "ImportExport.h"

#include "AppPaths.h"
#include "FileCopy.h"
#include "FilePasscode.h"
#include "PackageKeys.h"
#include "StickWrites.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

#include <unistd.h>

namespace {

const QString FILES_INI = QStringLiteral("files.ini");
const QString IMPORT_INI = QStringLiteral("import.ini");
const QString SERVICE_INFO_INI = QStringLiteral("MachineSettings_ServiceInfo.ini");

// By file name, in any subfolder: the machine's own bookkeeping and service data.
bool neverCopied(const QString &path)
{
    // The folder part is dropped before the comparison, so "sub/files.ini" is held back just as
    // "files.ini" is. The comparison respects case.
    const QString name = QFileInfo(path).fileName();
    return name == FILES_INI || name == SERVICE_INFO_INI;
}

// Replaces to with a copy of from, or leaves it as it was: the copy is
// written beside it and renamed over it once whole (a stick pulled mid-copy
// costs the machine no file). The update flushes once, checked, at its end.
bool copyReplacing(const QString &from, const QString &to, QString *error)
{
    return FileCopy_c::replace(from, to, {}, error);
}

// Plain files of a folder (no hidden files), in name order with case ignored.
QStringList plainFiles(const QString &folder, QDir::Filters extra = QDir::Filters())
{
    // extra can only add flags to the filter; callers pass QDir::NoSymLinks to leave links out of
    // the list.
    return QDir(folder).entryList(QDir::Files | extra, QDir::Name | QDir::IgnoreCase);
}

// Subfolders (no "." and "..", no hidden folders), in name order with case ignored.
QStringList subfolders(const QString &folder, QDir::Filters extra = QDir::Filters())
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | extra, QDir::Name | QDir::IgnoreCase);
}

// A folder's "files.ini" records a file as brought onto the machine.
void recordModified(const QString &filesIni, const QString &name)
{
    // The file name is the group: for "a.png" the keys are "a.png/Modified" and "a.png/Version".
    // The content reset reads these groups to learn which files it may delete.
    QSettings ini(filesIni, QSettings::IniFormat);
    ini.setValue(name + QStringLiteral("/Modified"), true);
    // A version already on record is kept; 1 is written just for an entry that has none. The
    // folder's own "Version" below follows the same rule.
    if (!ini.contains(name + QStringLiteral("/Version")))
        ini.setValue(name + QStringLiteral("/Version"), 1);
    if (!ini.contains(QStringLiteral("Version")))
        ini.setValue(QStringLiteral("Version"), 1);
    // This key stands outside the groups and speaks for the folder as a whole;
    // contentResetRecursive sets it back to false.
    ini.setValue(QStringLiteral("Modified"), true);
    ini.sync();
}

} // namespace

// ---- passcodes

QByteArray ImportExport_c::filePasscode(const QString &filename, bool softwarevalidation)
{
    // The flag chooses the key. Whatever is written to or compared with an "import.ini" passes
    // false, on both the export and the import side; the two must stay the same or no entry would
    // match.
    const QByteArray passcode
        = FilePasscode::ofFile(filename, softwarevalidation ? PackageKeys::key5_12_3() : PackageKeys::keyImportExport());
    // Callers get exactly 32 bytes or nothing, so isEmpty() is their whole test for failure.
    return passcode.size() == 32 ? passcode : QByteArray();
}

// output must have room for 32 bytes. No terminating zero is added, and on failure the buffer is
// left untouched, so a caller sees no other sign of the failure than its old contents.
void ImportExport_c::GenerateFilePasscode(char *output, QString filename, bool softwarevalidation)
{
    const QByteArray passcode = filePasscode(filename, softwarevalidation);
    if (passcode.isEmpty()) {
        qWarning() << "FAILED Password generated";
        return;
    }
    qDebug() << "Password generated";
    std::copy(passcode.constBegin(), passcode.constEnd(), output);
}

namespace {

// The files of a tree (relative paths) and the symbolic links in it.
void listTree(const QString &base, const QString &rel, QStringList *files, QStringList *links)
{
    // Hidden and system entries are asked for too, so that the walk also reports what a plain
    // listing would leave out.
    const QFileInfoList entries = QDir(base + rel).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString path = rel + entry.fileName();
        // The link test has to come before isDir(), which looks through a link: a link to a folder
        // would otherwise be walked, and could lead out of the tree or round in a circle.
        if (entry.isSymLink())
            *links << path;
        else if (entry.isDir())
            listTree(base, path + QLatin1Char('/'), files, links);
        else
            *files << path;
    }
}

// A component of path, below folder, is a symbolic link.
bool linkOnTheWay(const QString &folder, const QString &path)
{
    // folder must end in a slash. For "/m/" and "a/b.png" the loop tests "/m/a" and then
    // "/m/a/b.png"; folder itself is not tested.
    QString walked = folder;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        walked += part;
        if (QFileInfo(walked).isSymLink())
            return true;
        walked += QLatin1Char('/');
    }
    return false;
}

} // namespace

// Sorts the entries of one folder's "import.ini" into vouched (passcode matches), refused (it does
// not, or cannot be computed) and missing (no such file). Without an "import.ini" all three lists
// are empty. Paths in the result are relative to folder and use forward slashes.
ImportExport_c::struct_Vouching ImportExport_c::vouchedByImportIni(const QString &folder)
{
    struct_Vouching v;
    if (!QFileInfo::exists(folder + IMPORT_INI))
        return v;
    qDebug().noquote() << "reading " + folder + IMPORT_INI;
    QSettings ini(folder + IMPORT_INI, QSettings::IniFormat);
    QStringList groups = ini.childGroups();
    std::sort(groups.begin(), groups.end());
    for (const QString &group : qAsConst(groups)) {
        QString path = group;
        // Groups hold backslashes because QSettings takes "/" as its own separator: the group
        // "sub\a.png" becomes the path "sub/a.png". The unchanged group is still needed below to
        // look up the passcode.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        qDebug().noquote() << "Authenticating  " + path;
        // Such an entry goes into none of the three lists; the warning is its one trace. The test
        // comes before the file is looked at, so a path leading elsewhere is not even probed.
        if (!isPlainRelativePath(path) || linkOnTheWay(folder, path)) {
            qWarning().noquote() << "ImportExport_c: import.ini entry outside its folder or through a link refused: " + path;
            continue;
        }
        const QFileInfo file(folder + path);
        if (!file.exists()) {
            v.missing << path;
            continue;
        }
        // Bookkeeping files and "import.ini" itself are passed over silently, neither vouched nor
        // refused, even when they have an entry.
        if (neverCopied(path) || file.fileName() == IMPORT_INI)
            continue;
        // An entry that names a folder gets an empty passcode and so ends up refused.
        const QByteArray computed = file.isFile() ? filePasscode(folder + path, false) : QByteArray();
        // The test for empty matters: an entry without a passcode key reads as an empty array,
        // which would equal a passcode that could not be computed.
        if (!computed.isEmpty() && ini.value(group + QStringLiteral("/passcode")).toByteArray() == computed)
            v.vouched << path;
        else
            v.refused << path;
    }
    return v;
}

// Does for a whole tree what vouchedByImportIni does for one folder. Files that no "import.ini"
// mentions appear in neither list, and results are appended to whatever the caller's lists already
// hold.
void ImportExport_c::vouchedFiles(const QString &folder, QStringList *vouched, QStringList *refused)
{
    QStringList files;
    QStringList links; // never taken: a link could name a file outside the tree
    listTree(folder, QString(), &files, &links);
    const QSet<QString> present(files.cbegin(), files.cend());
    // Every "import.ini" vouches for the files below its own folder whose
    // passcode it holds, as the stick import reads them.
    QSet<QString> good;
    // A file can be named by several "import.ini" files, one in its own folder and one further up,
    // so the same path may land in both sets.
    QSet<QString> bad;
    for (const QString &path : qAsConst(files)) {
        if (QFileInfo(path).fileName() != IMPORT_INI)
            continue;
        // Cuts the file name off and keeps the slash: "sub/import.ini" gives "sub/", and
        // "import.ini" at the top gives an empty string. Entries are then prefixed with it to
        // become relative to the tree.
        const QString dir = path.left(path.size() - IMPORT_INI.size());
        const struct_Vouching v = vouchedByImportIni(folder + dir);
        for (const QString &entry : v.vouched)
            good.insert(dir + entry);
        for (const QString &entry : v.refused)
            bad.insert(dir + entry);
    }
    for (const QString &path : qAsConst(files)) {
        // Refused is tested first, so one failing entry outweighs a matching one elsewhere. Going
        // through files again keeps the output in listing order, which the sets do not have.
        if (bad.contains(path))
            *refused << path;
        else if (good.contains(path) && present.contains(path))
            *vouched << path;
    }
    // Refused entries that are no file of the tree (a folder) come last.
    QStringList others;
    for (const QString &path : qAsConst(bad)) {
        if (!present.contains(path))
            others << path;
    }
    // A QSet has no fixed order, so these are sorted to give the same list each time.
    others.sort();
    *refused << others;
}

// name is the entry to write and path the file the passcode is computed from; they differ in an
// export, where the source is read for an entry on the target. Nothing is written when there is no
// passcode, and syncing is left to the caller.
bool ImportExport_c::vouchFile(QSettings &importIni, const QString &name, const QString &path)
{
    const QByteArray passcode = filePasscode(path, false);
    if (passcode.isEmpty())
        return false;
    // The reverse of the replacement in vouchedByImportIni: "sub/a.png" is stored as the group
    // "sub\a.png".
    QString group = name;
    group.replace(QLatin1Char('/'), QLatin1Char('\\'));
    importIni.setValue(group + QStringLiteral("/passcode"), passcode);
    return true;
}

// Writes a fresh "import.ini" for the files directly in folder, which must end in a slash;
// subfolders are left to vouchTree.
bool ImportExport_c::vouchFolder(const QString &folder)
{
    // The old list goes first, so that entries for files since deleted or changed do not live on.
    // A folder without files therefore ends up with no "import.ini" at all.
    QFile::remove(folder + IMPORT_INI);
    const QStringList files = plainFiles(folder, QDir::NoSymLinks);
    if (files.isEmpty())
        return true;
    QSettings ini(folder + IMPORT_INI, QSettings::IniFormat);
    bool all = true;
    for (const QString &name : files) {
        // One file without a passcode makes the result false, but the others still get their
        // entries.
        if (name != IMPORT_INI && !vouchFile(ini, name, folder + name)) {
            qWarning().noquote() << "ImportExport_c::vouchFolder: no passcode for " + folder + name;
            all = false;
        }
    }
    ini.sync();
    // status() reports whether the sync could write the file; without it a full or write-protected
    // medium would pass as success.
    return all && ini.status() == QSettings::NoError;
}

bool ImportExport_c::vouchTree(const QString &folder)
{
    bool all = true;
    // The recursive call stands left of && on purpose: with the operands swapped, the first
    // failure would keep the remaining subfolders from being processed. The return below is
    // ordered the same way.
    for (const QString &name : subfolders(folder, QDir::NoSymLinks))
        all = vouchTree(folder + name + QLatin1Char('/')) && all;
    return vouchFolder(folder) && all;
}

bool ImportExport_c::sealUsbConfiguration(const QString &configName)
{
    // The name becomes part of a path, so it has to be a single plain component before it is
    // joined on.
    if (!AppPaths_c::isPlainFileName(configName)) {
        qWarning() << "ImportExport_c::sealUsbConfiguration: not a configuration name";
        return false;
    }
    const QString folder = AppPaths.usbConfigurationsFolder(false) + configName + QLatin1Char('/');
    if (!QDir(folder).exists()) {
        qWarning().noquote() << "ImportExport_c::sealUsbConfiguration: no configuration " + configName;
        return false;
    }
    // Covers the files directly in the configuration's folder; its subfolders keep the
    // "import.ini" files they have.
    const bool sealed = vouchFolder(folder);
    ::sync();
    return sealed;
}

// ---- paths from a stick

bool ImportExport_c::isPlainRelativePath(const QString &path)
{
    // split() on an empty string yields one empty part rather than none, so the empty path is
    // settled before the loop.
    if (path.isEmpty())
        return false;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (!AppPaths_c::isPlainFileName(part))
            return false;
    }
    return true;
}

// To be called after the destination folder has been made and before the copy. Both ends are
// tested: the source for links along the path, the destination for links that lead out of toPath.
bool ImportExport_c::safeSourceAndDestination(const QString &fromPath, const QString &toPath, const QString &path)
{
    if (!isPlainRelativePath(path) || linkOnTheWay(fromPath, path))
        return false;
    // The destination's folder, once made, lies inside the destination.
    const QString base = QFileInfo(toPath).canonicalFilePath();
    // canonicalFilePath() resolves links and ".." and is empty for a path that does not exist, so
    // a folder that could not be made is refused as well.
    const QString folder = QFileInfo(QFileInfo(toPath + path).path()).canonicalFilePath();
    // The slash is added before comparing so that a neighbour with a longer name does not pass:
    // "/data/img2" starts with "/data/img" but not with "/data/img/".
    return !base.isEmpty() && !folder.isEmpty() && (folder == base || folder.startsWith(base + QLatin1Char('/')));
}

// ---- content update

ImportExport_c::enum_ImportExportState ImportExport_c::contentUpdateRecursive(const QString &fromBasePath,
                                                                             const QString &toBasePath,
                                                                             bool usbContentUpdate)
{
    // A folder missing from a stick that is there is a category the
    // configuration does not have; without the stick nothing can be read.
    if (StickWrites_c::stickGone(fromBasePath)) {
        qWarning().noquote() << "ImportExport_c::contentUpdateRecursive: no stick for " + fromBasePath;
        return STATE_CONTENT_FAIL_USB;
    }
    if (!QDir(fromBasePath).exists())
        return STATE_IMPORTING_SUCCESS;
    enum_ImportExportState d = STATE_IMPORTING_SUCCESS;
    // Symbolic links to folders on the stick are not followed.
    for (const QString &name : subfolders(fromBasePath, QDir::NoSymLinks)) {
        if (!QDir(fromBasePath + name).exists() || StickWrites_c::stickGone(fromBasePath)) {
            // Listed a moment ago: the stick or the folder is gone, and
            // nothing after it can come.
            qWarning().noquote() << "ImportExport_c::contentUpdateRecursive: source gone, update stopped at " + fromBasePath + name;
            return STATE_CONTENT_FAIL_USB;
        }
        const enum_ImportExportState r = contentUpdateRecursive(fromBasePath + name + QLatin1Char('/'),
                                                                toBasePath + name + QLatin1Char('/'), usbContentUpdate);
        // A lost stick ends the whole walk at once, through every level of the recursion. Another
        // result is remembered while the remaining subfolders still get their turn.
        if (r == STATE_CONTENT_FAIL_USB)
            return r;
        if (r != STATE_IMPORTING_SUCCESS)
            d = r;
    }
    // The folder's own files come after those of its subfolders.
    const enum_ImportExportState r = contentUpdate(fromBasePath, toBasePath, usbContentUpdate);
    return r != STATE_IMPORTING_SUCCESS ? r : d;
}

// Copies one folder without descending. With usbContentUpdate set, the files are those its
// "import.ini" vouches for, which may lie in subfolders; otherwise they are the plain files found
// there, less the bookkeeping. Missing and refused entries are listed for the user but do not
// change the result.
ImportExport_c::enum_ImportExportState ImportExport_c::contentUpdate(const QString &fromPath, const QString &toPath,
                                                                    bool usbContentUpdate)
{
    // The watchdog is off until the end of the function. The loop leaves with break instead of
    // return so that startWatchDog() is reached on each way out.
    stopWatchDog();
    qDebug().noquote() << "Content Update Running From " + fromPath + " to: " + toPath;

    // These flags start afresh for each folder and go to addEntry along with the heading text.
    // m_EmptyPaths has two, as missing entries and failed copies are listed under separate
    // headings.
    bool missingHeader = false;
    bool invalidHeader = false;
    bool copyingHeader = false;
    bool copyMissingHeader = false;
    QStringList chosen;
    enum_ImportExportState result = STATE_IMPORTING_SUCCESS;
    if (!usbContentUpdate) {
        for (const QString &name : plainFiles(fromPath, QDir::NoSymLinks)) {
            if (!neverCopied(name))
                chosen << name;
        }
    } else {
        const struct_Vouching v = vouchedByImportIni(fromPath);
        chosen = v.vouched;
        for (const QString &path : v.missing)
            addEntry(m_EmptyPaths, missingHeader, QStringLiteral("Missing ") + fromPath, QStringLiteral(" - ") + path);
        for (const QString &path : v.refused)
            addEntry(m_FailedPaths, invalidHeader, tr("Invalid ") + fromPath, QStringLiteral(" - ") + path);
    }

    for (const QString &path : qAsConst(chosen)) {
        // Asked again before each file, since the stick can be pulled between two copies.
        if (StickWrites_c::stickGone(fromPath)) {
            qWarning().noquote() << "ImportExport_c::contentUpdate: no stick, update stopped at " + fromPath;
            result = STATE_CONTENT_FAIL_USB;
            break;
        }
        qDebug().noquote() << "Copy  " + path;
        // A vouched path may have folders in it: for "sub/a.png" the slash is at 3 and toPath +
        // "sub" is made. For "a.png" it is -1 and toPath itself is made.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash > 0)
            QDir().mkpath(toPath + path.left(slash));
        else
            QDir().mkpath(toPath);
        if (!safeSourceAndDestination(fromPath, toPath, path)) {
            qWarning().noquote() << "ImportExport_c::contentUpdate: not copied (link or outside the folder): " + path;
            continue;
        }
        QString error;
        if (!copyReplacing(fromPath + path, toPath + path, &error)) {
            qWarning().noquote() << "File Copy Error " + error;
            addEntry(m_EmptyPaths, copyMissingHeader, tr("Missing ") + fromPath, QStringLiteral(" - ") + path);
            // Tells a single file that would not copy from a source that has vanished: the first
            // is counted and passed over, the second ends the update.
            if (!QDir(fromPath).exists()) {
                // The stick is gone: the rest of the folder cannot come.
                qWarning().noquote() << "ImportExport_c::contentUpdate: source gone, update stopped at " + fromPath;
                result = STATE_CONTENT_FAIL_USB;
                break;
            }
            // The result stays a success despite this failure; the counter is what carries it to
            // the rest of the class.
            ++m_CopyFailures;
            continue;
        }
        // Done on the machine's copy, after the copy is whole. From here on an .ini file differs
        // from its source, so its passcode no longer fits the one in "import.ini".
        clearSettingsVersion(toPath + path);
        // Recorded after the copy succeeded, so that a file that never arrived gets no entry
        // marking it as modified.
        recordModified(toPath + FILES_INI, path);
        addEntry(m_SuccessPaths, copyingHeader, tr("Copying ") + fromPath, QStringLiteral(" - ") + path);
    }

    if (!QDir(fromPath).exists() || StickWrites_c::stickGone(fromPath))
        result = STATE_CONTENT_FAIL_USB; // the stick went during the step
    // m_SuccessPaths is not cleared here, so files copied by earlier calls count too, and the
    // signal can go out for a folder that copied nothing itself.
    if (result == STATE_IMPORTING_SUCCESS && !m_SuccessPaths.isEmpty()) {
        m_ContentModifiedGeneral = true;
        emit sig_ContentModifiedChanged();
    }
    startWatchDog();
    return result;
}

void ImportExport_c::clearSettingsVersion(const QString &settingsFilePath)
{
    if (!settingsFilePath.endsWith(QLatin1String(".ini")))
        return;
    QSettings ini(settingsFilePath, QSettings::IniFormat);
    // QSettings needs the codec before its first read or write; set later, non-ASCII values could
    // be read wrongly and written back that way.
    ini.setIniCodec("UTF-8");
    // Written even when the file had no such key, unlike the ProductVersion keys below, which are
    // changed just where they exist.
    ini.setValue(QStringLiteral("Version"), -1);
    for (const QString &group : ini.childGroups()) {
        const QString key = group + QStringLiteral("/General/ProductVersion");
        if (ini.contains(key))
            ini.setValue(key, -1);
    }
    ini.sync();
}

// ---- content export

ImportExport_c::enum_ImportExportState ImportExport_c::contentExportRecursive(const QString &fromBasePath,
                                                                             const QString &toBasePath)
{
    // Without the stick an export to it fails, whatever it would copy.
    if (StickWrites_c::stickGone(toBasePath) && stickGoneFor(fromBasePath, toBasePath))
        return STATE_CONTENT_EXPORT_FAIL;
    // A source folder that does not exist is nothing to export, which counts as success.
    if (!QDir(fromBasePath).exists())
        return STATE_CONTENT_EXPORT_SUCCESS;
    if (stickGoneFor(fromBasePath, toBasePath))
        return STATE_CONTENT_EXPORT_FAIL;
    enum_ImportExportState d = STATE_CONTENT_EXPORT_SUCCESS;
    for (const QString &name : subfolders(fromBasePath)) {
        // A failed subfolder is remembered and its siblings are still exported; a lost stick is
        // the one reason to stop early.
        if (contentExportRecursive(fromBasePath + name + QLatin1Char('/'), toBasePath + name + QLatin1Char('/'))
            == STATE_CONTENT_EXPORT_FAIL)
            d = STATE_CONTENT_EXPORT_FAIL;
        if (stickGoneFor(fromBasePath, toBasePath))
            return STATE_CONTENT_EXPORT_FAIL; // nothing further can be written
    }
    // Has to happen before contentExport, which adds to an existing "import.ini": entries of an
    // earlier export would otherwise stay beside the new ones.
    if (QFileInfo::exists(toBasePath + IMPORT_INI))
        QFile::remove(toBasePath + IMPORT_INI);
    // The empty file name selects the whole folder. STATE_CONTENT_NO_FILES is not treated as a
    // failure here.
    const enum_ImportExportState r = contentExport(QString(), fromBasePath, toBasePath);
    return r == STATE_CONTENT_EXPORT_FAIL ? r : d;
}

// Exports one named file, or all plain files of fromPath when fromPathFile is empty.
ImportExport_c::enum_ImportExportState ImportExport_c::contentExport(const QString &fromPathFile, const QString &fromPath,
                                                                    const QString &toPath)
{
    stopWatchDog();
    // Stays the result when the source folder or the named file does not exist.
    enum_ImportExportState r = STATE_CONTENT_NO_FILES;
    if (QDir(fromPath).exists()) {
        // The stick is checked first, so that no target folder is made while none is mounted.
        if (stickGoneFor(fromPath, toPath) || !m_stickWrites.makeFolder(toPath)) {
            r = STATE_CONTENT_EXPORT_FAIL;
        } else if (fromPathFile.isEmpty()) {
            QDir fromDir(fromPath);
            QDir toDir(toPath);
            r = copyExportDir(fromDir, toDir);
        } else if (QFileInfo::exists(fromPath + fromPathFile)) {
            r = copyExportFile(fromPathFile, toPath, fromPath);
        }
    }
    startWatchDog();
    return r;
}

ImportExport_c::enum_ImportExportState ImportExport_c::copyExportDir(QDir &fromDir, QDir &toDir)
{
    qDebug().noquote() << "copyExportDir toDir.path() - " + toDir.path();
    qDebug().noquote() << "copyExportDir fromDir.path() - " + fromDir.path();
    QSettings ini(toDir.path() + QLatin1Char('/') + IMPORT_INI, QSettings::IniFormat);
    const QStringList files = plainFiles(fromDir.path());
    // The header is written for every folder, even an empty one.
    m_ExportSuccessPaths << tr("Copying ") + toDir.path();
    // The folder's "import.ini" is this job's (the tree step removed any
    // earlier one).
    if (m_UseSecurity)
        m_stickWrites.recordFile(toDir.path() + QLatin1Char('/') + IMPORT_INI);

    enum_ImportExportState result = STATE_CONTENT_EXPORT_SUCCESS;
    for (const QString &name : files) {
        // The source's own "import.ini" is not carried over; the target gets one built from the
        // files of this export.
        if (name == IMPORT_INI)
            continue;
        // A folder addition records its files in the machine folder's own
        // "files.ini"; the source's bookkeeping stays where it is.
        if (m_AddInProcess && name == FILES_INI)
            continue;
        if (stickGoneFor(fromDir.path(), toDir.path())) {
            result = STATE_CONTENT_EXPORT_FAIL;
            break;
        }
        const QString from = fromDir.path() + QLatin1Char('/') + name;
        const QString to = toDir.path() + QLatin1Char('/') + name;
        // Replaced once the copy is whole; the export flushes once at its end.
        QString error;
        if (FileCopy_c::replace(from, to, {}, &error)) {
            m_stickWrites.recordFile(to);
            m_ExportSuccessPaths << QStringLiteral(" - ") + name;
            if (m_AddInProcess)
                recordModified(toDir.path() + QLatin1Char('/') + FILES_INI, name);
        } else {
            qWarning().noquote() << "copyExportDir Error copy file " + from + " " + to + " " + error;
            // The loop goes on after a failed copy, so as many files as possible reach the target
            // even though the export reports failure.
            result = STATE_CONTENT_EXPORT_FAIL;
        }
        if (m_UseSecurity) {
            qDebug().noquote() << "copyExportDir Generating Passcode  " + name;
            // The passcode comes from the source, not from the copy just written, so a copy that
            // turned out different does not match when it is imported.
            if (!vouchFile(ini, name, from)) {
                // No entry: an update would not take the file, so the export failed.
                qWarning().noquote() << "copyExportDir no passcode for " + name;
                result = STATE_CONTENT_EXPORT_FAIL;
            } else {
                // Written out after each file rather than once at the end, so an export cut short
                // leaves entries for the files done so far.
                ini.sync();
            }
        }
    }
    return result;
}

ImportExport_c::enum_ImportExportState ImportExport_c::copyExportFile(const QString &filename, const QString &toPath,
                                                                     const QString &fromPath)
{
    // Asking for "import.ini" itself counts as done without copying: that file is generated, not
    // exported.
    if (filename == IMPORT_INI)
        return STATE_CONTENT_EXPORT_SUCCESS;
    if (stickGoneFor(fromPath, toPath))
        return STATE_CONTENT_EXPORT_FAIL;
    enum_ImportExportState result = STATE_CONTENT_EXPORT_SUCCESS;
    QString error;
    if (FileCopy_c::replace(fromPath + filename, toPath + filename, {}, &error)) {
        // Recorded once the copy is in place, so a failed copy is not listed as written by this
        // job.
        m_stickWrites.recordFile(toPath + filename);
        m_ExportSuccessPaths << toPath + filename;
    } else {
        qWarning().noquote() << "Error copy file " + fromPath + filename + " " + toPath + filename + " " + error;
        result = STATE_CONTENT_EXPORT_FAIL;
    }
    // An "import.ini" of earlier exports keeps their entries.
    if (m_UseSecurity && !QFileInfo::exists(toPath + IMPORT_INI))
        m_stickWrites.recordFile(toPath + IMPORT_INI);
    if (m_UseSecurity) {
        qDebug().noquote() << "copyExportFile Generating Passcode  " + filename;
        // Opened after the existence test above, since syncing creates the file and it would then
        // look like one from an earlier export.
        QSettings ini(toPath + IMPORT_INI, QSettings::IniFormat);
        if (!vouchFile(ini, filename, fromPath + filename)) {
            qWarning().noquote() << "copyExportFile no passcode for " + filename;
            result = STATE_CONTENT_EXPORT_FAIL;
        } else {
            ini.sync();
        }
    }
    // An addition is recorded in the folder's "files.ini", made when the
    // folder has none yet, so that a content reset can take it away again.
    if (m_AddInProcess && result == STATE_CONTENT_EXPORT_SUCCESS)
        recordModified(toPath + FILES_INI, filename);
    return result;
}

// True when either end lies on a stick that is gone, since an export can neither read nor write
// then. The warning is logged here, so callers just return their failure.
bool ImportExport_c::stickGoneFor(const QString &fromPath, const QString &toPath)
{
    if (!StickWrites_c::stickGone(fromPath) && !StickWrites_c::stickGone(toPath))
        return false;
    qWarning().noquote() << "ImportExport_c: no stick mounted, nothing is written: " + fromPath + " -> " + toPath;
    return true;
}
