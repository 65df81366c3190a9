// The worker's export by transfer type: the type's files gathered into the
// staging root, then unloaded onto the gateway's drive (configurations,
// content, the menu, the system logs, a core dump, the NVM backup).
#include "FileTransferWorker.h"

#include "Accessibility.h"
#include "AppPaths.h"
#include "CommandRunner.h"
#include "CustomizeUI.h"
#include "FileTransfer.h"
#include "ImportExport.h"
#include "Model.h"
#include "SysMonitor.h"
#include "USB_Manager.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace {

using FT = FileTransfer_c;

// Atomic, so the limit can be set from one thread while runArchiveTar reads it on another.
std::atomic<int> g_archiveTimeLimitMs{FileTransferWorker_c::ARCHIVE_TIME_LIMIT_MS};

// The process watchdog stopped for as long as the guard lives: restarted on
// every way out.
class WatchDawgPause
{
public:
    // The destructor does the restart, so a method that holds the guard may return early without
    // leaving the watchdog stopped.
    WatchDawgPause() { SysMonitor.stopWatchDawg(); }
    ~WatchDawgPause() { SysMonitor.startWatchDawg(); }
    // A copy would bring a second destructor, which would restart the watchdog while the first
    // guard still wants it stopped.
    WatchDawgPause(const WatchDawgPause &) = delete;
    WatchDawgPause &operator=(const WatchDawgPause &) = delete;
};

// What the export reads of the GUI thread's services, taken there at once.
struct GuiSnapshot
{
    QString screenSaver, brewVideo, background, bevCompleteBackground, logo, bevCompleteOverlay;
    // Index 0 holds size 1 and index 4 holds size 5; exportSource relies on this order when it
    // turns a type into an index.
    QStringList sizesHot, sizesIced;
    bool headphones = false;
    QString serial;
};

// Fills a local through a reference held by the lambda, so the call into the GUI thread must have
// run to its end before s is returned. Taking everything in one call keeps the values consistent
// with each other and saves a thread change per value.
GuiSnapshot takeSnapshot()
{
    GuiSnapshot s;
    FileTransferWorker_c::runInGuiThread(
        [&s] {
            s.screenSaver = CustomizeUI.getScreenSaverName();
            s.brewVideo = CustomizeUI.getBrewVideoName();
            s.background = CustomizeUI.getBackgroundName();
            s.bevCompleteBackground = CustomizeUI.getBevCompleteBackground();
            s.logo = CustomizeUI.getLogoName();
            s.bevCompleteOverlay = CustomizeUI.getBevCompleteOverlay();
            s.sizesHot = QStringList{CustomizeUI.size1ImageNameHot(), CustomizeUI.size2ImageNameHot(),
                                     CustomizeUI.size3ImageNameHot(), CustomizeUI.size4ImageNameHot(),
                                     CustomizeUI.size5ImageNameHot()};
            s.sizesIced = QStringList{CustomizeUI.size1ImageNameIced(), CustomizeUI.size2ImageNameIced(),
                                      CustomizeUI.size3ImageNameIced(), CustomizeUI.size4ImageNameIced(),
                                      CustomizeUI.size5ImageNameIced()};
            s.headphones = Accessibility.headphoneExtPresent();
            s.serial = Model.serialNumberStringGet();
        },
        true);
    return s;
}

struct ExportSource
{
    // Joined directly with a file name in exportContent, so it has to end in a slash.
    QString folder;
    QStringList filters;
    // File name without a path, as the customisation holds it; exportContent treats an empty one
    // as a missing file.
    QString currentName;
    // Decides which result exportContent gives when there is nothing to export.
    bool cupImages = false;
    // True for the CURRENT_ types: the current file alone goes out, whatever the modifier says.
    bool alwaysCurrent = false;
};

// Maps a content type to its folder, name filters and current file. ADD_ and CURRENT_ types of the
// same content share a case and differ in alwaysCurrent alone. The whole-folder types
// ADD_CUP_IMAGE and AUDIO_PCKG must be handled before the call, as they have no case here and
// would end up in a cup branch.
ExportSource exportSource(quint8 type, const GuiSnapshot &s)
{
    ExportSource e;
    // The default for images. The cases below assign the whole struct, so the image cases pass
    // e.filters back in to keep it, while the video cases replace it.
    e.filters = FileTransferWorker_c::IMAGE_FILTERS;
    // The distance from the first type of a range is the index into the names:
    // CURRENT_CUP_IMAGE_3_HOT less CURRENT_CUP_IMAGE_1_HOT is 2, which is the name of size 3. An
    // index outside the list gives an empty string, not a crash, and exportContent then reports
    // the file as missing.
    const auto cup = [&](int first, bool current, const QStringList &names) {
        e.folder = AppPaths.contentImagesCupSizesWorking();
        e.cupImages = true;
        e.alwaysCurrent = current;
        e.currentName = names.value(type - first);
    };
    switch (type) {
    case FT::FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO:
    case FT::FILE_TRANSFER_TYPE_CURRENT_SCREENSAVER_VIDEO:
        e = {AppPaths.contentVideosScreenSaversWorking(), FileTransferWorker_c::VIDEO_FILTERS, s.screenSaver, false,
             type == FT::FILE_TRANSFER_TYPE_CURRENT_SCREENSAVER_VIDEO};
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_BREW_VIDEO:
    case FT::FILE_TRANSFER_TYPE_CURRENT_BREW_VIDEO:
        e = {AppPaths.contentVideosBrewVideosWorking(), FileTransferWorker_c::VIDEO_FILTERS, s.brewVideo, false,
             type == FT::FILE_TRANSFER_TYPE_CURRENT_BREW_VIDEO};
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_MAIN_BACKGROUND_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE:
        e = {AppPaths.contentImagesBackgroundsWorking(), e.filters, s.background, false,
             type == FT::FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE};
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_BREW_END_BACKGROUND_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_BACKGROUND_IMAGE:
        e = {AppPaths.contentImagesBackgroundsWorking(), e.filters, s.bevCompleteBackground, false,
             type == FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_BACKGROUND_IMAGE};
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_LOGO_ICON_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_LOGO_ICON_IMAGE:
        e = {AppPaths.contentImagesIconsWorking(), e.filters, s.logo, false, type == FT::FILE_TRANSFER_TYPE_CURRENT_LOGO_ICON_IMAGE};
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_BREW_END_LOGO_ICON_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_LOGO_ICON_IMAGE:
        e = {AppPaths.contentImagesOverlaysWorking(), e.filters, s.bevCompleteOverlay, false,
             type == FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_LOGO_ICON_IMAGE};
        break;
    default:
        // The tests have upper bounds only, so they work in this order alone and rest on the
        // numbering of the types: current hot, add hot, current iced, add iced. A new type with a
        // number between them would be taken for a cup image unless it gets a case of its own
        // above.
        if (type <= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_5_HOT)
            cup(FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_HOT, true, s.sizesHot);
        else if (type <= FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_HOT)
            cup(FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_HOT, false, s.sizesHot);
        else if (type <= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_5_ICED)
            cup(FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED, true, s.sizesIced);
        else
            cup(FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_ICED, false, s.sizesIced);
        break;
    }
    return e;
}

// tar, started as a program, within the time limit; a run that did not end
// well leaves no archive behind (a cut-off archive is no archive).
void runArchiveTar(const char *what, const QStringList &args, const QString &archive)
{
    // Measures the whole run, so the log shows how close an archive comes to the time limit.
    QElapsedTimer timer;
    timer.start();
    qDebug().noquote() << QStringLiteral("%1 tar command: tar %2").arg(QLatin1String(what), args.join(QLatin1Char(' ')));
    const CommandResult r = CommandRunner::run(QStringLiteral("tar"), args, g_archiveTimeLimitMs.load());
    if (!r.started || r.timedOut) {
        qWarning().noquote() << QStringLiteral("%1 tar %2: no archive").arg(QLatin1String(what),
                                                                          r.timedOut ? QStringLiteral("stopped at the time limit")
                                                                                     : QStringLiteral("did not start"));
        // With the partial file gone, exportServiceFile finds no archive and sends its text note
        // instead of a broken one.
        QFile::remove(archive);
    }
    qDebug().noquote() << QStringLiteral("%1 tar finished").arg(QLatin1String(what));
    qDebug().noquote() << QStringLiteral("The %1 tar took %2 milliseconds").arg(QLatin1String(what)).arg(timer.elapsed());
}

// Two ranges, because the hot and the iced types do not follow on from each other; a value between
// them is not content. The import tests the same bounds, so a new content type has to be added in
// both places.
bool isExportContentType(quint8 type)
{
    return (type >= FT::FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO && type <= FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_HOT)
        || (type >= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED && type <= FT::FILE_TRANSFER_TYPE_AUDIO_PCKG);
}

const QString LOG_ARCHIVE = QStringLiteral("logFiles.tar.gz");
const QString CORE_ARCHIVE = QStringLiteral("core.tar.gz");
// Has to match the name under which ImportExport.nvmImportBackup leaves its archive in the
// application folder, as the NVM export looks for exactly this file.
const QString RESTORE_POINT = QStringLiteral("nvmRestorePoint.tar.gz");
const QString HOPPER_MANAGER = QStringLiteral("HopperManager.ini");
const QString SETTINGS = QStringLiteral("settings/");

} // namespace

// Zero or a negative value brings back the default: 50 sets 50 milliseconds, 0 sets
// ARCHIVE_TIME_LIMIT_MS again.
void FileTransferWorker_c::setArchiveTimeLimitForTesting(int ms)
{
    g_archiveTimeLimitMs = ms > 0 ? ms : ARCHIVE_TIME_LIMIT_MS;
}

// Copies the live logs into the "logs/" folder of the NVM and packs that folder. It returns no
// result: the caller learns the outcome from whether the archive exists afterwards.
void FileTransferWorker_c::archiveCompressLogFiles()
{
    // Held to the end of the method, as both the copying and tar can take long.
    const WatchDawgPause pause;
    qDebug() << "Creating Log compressed archive";
    const QString nvm = AppPaths.nvmRootFolder();
    const QString copies = nvm + QStringLiteral("logs/");
    for (const QString &name : AppPaths_c::systemLogNames()) {
        // The earlier copy goes first, so a log that has since disappeared or cannot be copied
        // does not go out with old contents.
        QFile::remove(copies + name);
        copyFile(copies, AppPaths.liveLogsPathGet(), name); // a log that cannot be copied is left out
    }
    qDebug() << "logs tar starting";
    // Removed before the test below, so an archive found later is sure to come from this run.
    QFile::remove(nvm + LOG_ARCHIVE);
    // A missing folder lists as empty too, so in both cases tar is not started and no archive
    // appears. The -C option makes tar change into the NVM root first, so the paths in the archive
    // begin with "logs/" and not with the machine's full path.
    if (!QDir(copies).entryList(QDir::Files | QDir::Hidden).isEmpty())
        runArchiveTar("logs", {QStringLiteral("-cpvzf"), nvm + LOG_ARCHIVE, QStringLiteral("-C"), nvm, QStringLiteral("logs/")},
                      nvm + LOG_ARCHIVE);
}

// Works as archiveCompressLogFiles does, but packs the core file where it lies, without a copy.
// Without a core file there is no archive, and exportServiceFile sends its note.
void FileTransferWorker_c::archiveCompressCoreFile()
{
    const WatchDawgPause pause;
    qDebug() << "Creating core compressed archive";
    qDebug() << "core tar starting";
    const QString nvm = AppPaths.nvmRootFolder();
    QFile::remove(nvm + CORE_ARCHIVE);
    if (QFileInfo(AppPaths.coreFile()).isFile()) {
        QString bin = AppPaths.appBin();
        // Takes off the trailing slash of the folder path before it goes to tar. The path must end
        // in one, or the last letter of the folder name would be lost.
        bin.chop(1);
        runArchiveTar("core", {QStringLiteral("-cpvzf"), nvm + CORE_ARCHIVE, QStringLiteral("-C"), bin, QStringLiteral("core")},
                      nvm + CORE_ARCHIVE);
    }
}

// Gathers in two steps: the parts go from the NVM root into "Configurations/FileTransferUpload"
// plus a suffix, and that tree then goes as a whole into the staging root under the name
// "FileTransfer". For CONFIG_LOGGED_DATA, "data/" becomes
// "Configurations/FileTransferUpload_DataBase/data/" and then "FileTransfer/data/" in the staged
// configurations folder.
quint8 FileTransferWorker_c::exportConfiguration(quint8 type, bool headphones)
{
    QString suffix;
    QStringList folders;
    bool hopperManager = false;
    switch (type) {
    case FT::FILE_TRANSFER_TYPE_CONFIG_ALL:
        suffix = QStringLiteral("_all");
        // The audio folder belongs to a full export only on a machine with the headphone
        // extension.
        if (headphones)
            folders << QStringLiteral("audio/");
        folders << QStringLiteral("images/") << QStringLiteral("Menu/") << QStringLiteral("products/")
                << QStringLiteral("recipes/") << SETTINGS << QStringLiteral("training/") << QStringLiteral("videos/");
        break;
    case FT::FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE:
        suffix = QStringLiteral("_Recipes");
        folders << QStringLiteral("products/") << QStringLiteral("recipes/") << QStringLiteral("images/products/")
                << QStringLiteral("images/recipes/");
        // The recipe types take this one file out of "settings/" and leave the other settings
        // behind.
        hopperManager = true;
        break;
    case FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA:
        suffix = QStringLiteral("_DataBase");
        folders << QStringLiteral("data/");
        break;
    case FT::FILE_TRANSFER_TYPE_CONFIG_MACHINE_COUNTER_DATA:
        suffix = QStringLiteral("_MachineData");
        folders << QStringLiteral("MachineData/");
        break;
    default: // settings only
        // The same suffix as CONFIG_ALL_RECIPE, so both types gather into the same upload folder.
        suffix = QStringLiteral("_Recipes");
        folders << QStringLiteral("products/") << QStringLiteral("recipes/");
        hopperManager = true;
        break;
    }
    const bool secured = FT::getFileTransferSecuritySupport(type);
    const QString nvm = AppPaths.nvmRootFolder();
    const QString uploadName = QStringLiteral("FileTransferUpload") + suffix;
    AppPaths.setNvmConfigRoot(uploadName);
    qDebug() << "FT Export Start";
    const QString upload = nvm + QStringLiteral("Configurations/") + uploadName + QLatin1Char('/');
    // Whatever an earlier export left here would be staged along with the new parts. After a
    // CONFIG_ALL_RECIPE export, for example, its "images/" folders would go out with a
    // settings-only export.
    if (QFileInfo::exists(upload))
        removeInsideNvm(upload);
    // A part that could not be gathered (a video the check refuses, a
    // file that could not be copied) fails the export: the cloud would
    // otherwise take a configuration with a part missing for a whole one.
    QStringList failedParts;
    // Goes on after a failure, so that the warning below names all the parts that failed and not
    // just the first.
    for (const QString &folder : qAsConst(folders)) {
        // transferFiles and copyFile return true when they fail, so a true result here means the
        // part is missing.
        if (transferFiles(upload + folder, nvm + folder, secured))
            failedParts << folder;
    }
    if (hopperManager && copyFile(upload + SETTINGS, nvm + SETTINGS, HOPPER_MANAGER))
        failedParts << SETTINGS + HOPPER_MANAGER;
    if (!failedParts.isEmpty()) {
        qWarning().noquote() << "FT Export: parts not gathered: " + failedParts.join(QStringLiteral(", "));
        return FT::FILE_TRANSFER_RESULT_FAIL_WRITE;
    }
    AppPaths.setFTLocalConfigRoot(QStringLiteral("FileTransfer"));
    const QString staged = AppPaths.configurationsFolderFTLocal(false) + QStringLiteral("FileTransfer/");
    // Cleared for the same reason as the upload folder: the passcodes written below cover the
    // staged tree, which should hold this export alone.
    if (QFileInfo::exists(staged))
        removeInsideNvm(staged);
    if (transferFiles(staged, upload, secured))
        return FT::FILE_TRANSFER_RESULT_FAIL_WRITE;
    // The passcodes the import of a secured type asks for, as a stick
    // export writes them: the machine imports what it exports.
    if (secured && !aborted() && !ImportExport_c::vouchTree(staged)) {
        qWarning() << "FT Export: passcodes not written";
        return FT::FILE_TRANSFER_RESULT_FAIL_WRITE;
    }
    return FT::FILE_TRANSFER_RESULT_SUCCESS;
}

// Stages content in one of three ways: a whole folder for the general cup image and audio types,
// the single current file for CURRENT_ types or modifier 1, or else every regular file of the
// folder that matches the filters.
quint8 FileTransferWorker_c::exportContent(quint8 type, quint8 modifier)
{
    const QString staging = AppPaths.fileTransferFolderLocalMount();
    if (type == FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE || type == FT::FILE_TRANSFER_TYPE_AUDIO_PCKG) {
        const QString folder = type == FT::FILE_TRANSFER_TYPE_AUDIO_PCKG ? AppPaths.audioWorking() : AppPaths.contentImagesCupSizesWorking();
        return transferFiles(staging, folder, false) ? FT::FILE_TRANSFER_RESULT_FAIL_WRITE : FT::FILE_TRANSFER_RESULT_SUCCESS;
    }
    const ExportSource source = exportSource(type, takeSnapshot());
    // A missing cup image is reported as no files, other missing content as invalid data for the
    // type.
    const quint8 missing = source.cupImages ? FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES : FT::FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE;
    if (source.alwaysCurrent || modifier == 1) {
        // The name is joined to the folder path, so it must be a plain file name that cannot lead
        // out of the folder. The test for a regular file comes last, once the name is known to be
        // usable.
        if (source.currentName.isEmpty() || !AppPaths_c::isPlainFileName(source.currentName)
            || !QFileInfo(source.folder + source.currentName).isFile())
            return missing;
        return copyFile(staging, source.folder, source.currentName) ? FT::FILE_TRANSFER_RESULT_FAIL_WRITE
                                                                    : FT::FILE_TRANSFER_RESULT_SUCCESS;
    }
    QStringList files;
    for (const QFileInfo &entry :
         QDir(source.folder).entryInfoList(source.filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        // QDir::Files also lists links that point to files; they are left out, so that no file
        // from outside the folder is exported through one.
        if (!entry.isSymLink())
            files << entry.fileName();
    }
    if (files.isEmpty() && source.cupImages)
        return FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
    // Stops at the first failure. Files staged until then stay in the staging root, but the slot
    // unloads nothing unless the result is a success.
    for (const QString &name : qAsConst(files)) {
        if (copyFile(staging, source.folder, name))
            return FT::FILE_TRANSFER_RESULT_FAIL_WRITE;
    }
    return FT::FILE_TRANSFER_RESULT_SUCCESS;
}

// Stages the archive if there is one, or else a small text note in its place, so that the receiver
// gets a file either way. Call it after the archive method, which leaves the archive or its
// absence as the only sign of how it went.
quint8 FileTransferWorker_c::exportServiceFile(const QString &archiveFolder, const QString &archive, const QString &noteFolder,
                                               const QString &noteName, const QByteArray &noteText)
{
    const QString staging = AppPaths.fileTransferFolderLocalMount();
    quint8 result;
    if (QFileInfo(archiveFolder + archive).isFile()) {
        result = copyFile(staging, archiveFolder, archive) ? FT::FILE_TRANSFER_RESULT_FAIL_WRITE : FT::FILE_TRANSFER_RESULT_SUCCESS;
    } else {
        QFile note(noteFolder + noteName);
        if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result = FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
        } else {
            // A short write counts as a failure, and the note is then not copied.
            const bool written = note.write(noteText) == noteText.size();
            // Closed before the copy, because written bytes may still sit in the file's buffer
            // until then.
            note.close();
            result = written && !copyFile(staging, noteFolder, noteName) ? FT::FILE_TRANSFER_RESULT_SUCCESS
                                                                         : FT::FILE_TRANSFER_RESULT_FAIL_WRITE;
            // The note is needed for the copy alone; it would otherwise stay behind in the NVM
            // root or the application's folder.
            QFile::remove(noteFolder + noteName);
        }
    }
    // Removed after success and failure alike: the staged copy is the one that goes out, and the
    // archive would only take up space.
    QFile::remove(archiveFolder + archive);
    return result;
}

quint8 FileTransferWorker_c::unloadToDrive(quint8 type)
{
    // The drive is emptied only when it is the gateway's own, mounted where
    // the session mounted it: a customer's stick in its place keeps its files.
    if (!USBManager.isQUELMlinkDrivePresent() || USBManager.isQUELMlinkDriveMountInCorrect()) {
        qWarning() << "FT Export: the drive on the mount point is not the gateway's: nothing written";
        return FT::FILE_TRANSFER_RESULT_FAIL_MOUNT;
    }
    // The drive's contents go; the mount folder stays.
    const QString drive = AppPaths.usbMount();
    // Hidden and System are needed to empty the drive fully: without System, Qt leaves out broken
    // links and special files.
    const QFileInfoList entries = QDir(drive).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link to a folder is removed as a link; removeRecursively is kept for real folders, so
        // nothing outside the drive is deleted through a link.
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                                 : QFile::remove(entry.absoluteFilePath());
        // Gives up at the first entry that cannot be removed. The entries before it are already
        // gone by then, so the drive may be left partly emptied.
        if (!removed) {
            qWarning().noquote() << "FT Export: could not empty the drive: " + entry.fileName();
            return FT::FILE_TRANSFER_RESULT_FAIL_WRITE;
        }
    }
    return unLoadFileTransferFolderLocal(type);
}

// Runs one export job from start to end: clear the staging root, gather by type, unload onto the
// drive, sync, and report once through sig_FT_Complete. The branches only fill the staging root
// and set the result; the drive is not written before unloadToDrive.
void FileTransferWorker_c::slot_StartFileTransferExport(quint8 type, quint8 modifier)
{
    qDebug().noquote() << QStringLiteral("slot_StartFileTransferExport type: %1 modifier: %2").arg(type).arg(modifier);
    // Stays as the result when the staging root could not be reset, since no branch below runs
    // then.
    quint8 result = FT::FILE_TRANSFER_RESULT_GENERAL_FILE_ERROR;
    const bool staged = resetFileTransferFolderLocal();
    clearAbort();
    if (staged) {
        const QString nvm = AppPaths.nvmRootFolder();
        // The settings-only type lies outside the range of the other configuration types and needs
        // its own test.
        if ((type >= FT::FILE_TRANSFER_TYPE_CONFIG_ALL && type <= FT::FILE_TRANSFER_TYPE_CONFIG_MACHINE_COUNTER_DATA)
            || type == FT::FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE_SETTINGS_ONLY) {
            bool headphones = false;
            runInGuiThread([&headphones] { headphones = Accessibility.headphoneExtPresent(); }, true);
            result = exportConfiguration(type, headphones);
        } else if (isExportContentType(type)) {
            result = exportContent(type, modifier);
        } else if (type == FT::FILE_TRANSFER_TYPE_MENU_PCKG) {
            QString serial;
            runInGuiThread([&serial] { serial = Model.serialNumberStringGet(); }, true);
            // The serial number becomes a folder name in the staging root, so it is checked first;
            // if it is refused, nothing is copied and the job fails as a write error.
            result = !AppPaths_c::isPlainFileName(serial)
                             || transferFiles(AppPaths.menuFTLocalBaseGet() + serial + QLatin1Char('/'), AppPaths.nvmMenuBaseGet(false), false)
                         ? FT::FILE_TRANSFER_RESULT_FAIL_WRITE
                         : FT::FILE_TRANSFER_RESULT_SUCCESS;
        } else if (type == FT::FILE_TRANSFER_TYPE_MENU_JSON) {
            const QString menu = AppPaths.nvmMenuBaseGet(false);
            const QString json = QStringLiteral("menu.json");
            // Tested apart from the copy, so that a machine without a menu reports no files and
            // not a write error.
            if (!QFileInfo(menu + json).isFile())
                result = FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
            else
                result = copyFile(AppPaths.fileTransferFolderLocalMount(), menu, json) ? FT::FILE_TRANSFER_RESULT_FAIL_WRITE
                                                                                       : FT::FILE_TRANSFER_RESULT_SUCCESS;
        } else if (type == FT::FILE_TRANSFER_TYPE_SYS_LOGS) {
            archiveCompressLogFiles();
            result = exportServiceFile(nvm, LOG_ARCHIVE, nvm, QStringLiteral("noLogs.txt"), "No log files present");
        } else if (type == FT::FILE_TRANSFER_TYPE_CORE_FILE) {
            archiveCompressCoreFile();
            result = exportServiceFile(nvm, CORE_ARCHIVE, AppPaths.appBin(), QStringLiteral("noCore.txt"), "No Core File present");
        } else if (type == FT::FILE_TRANSFER_TYPE_NVM) {
            const QString app = AppPaths_c::APP_PATHS_BASE_APP_PATH;
            // Makes the restore point anew for this job; the test that follows is how a failed
            // backup is noticed.
            ImportExport.nvmImportBackup();
            if (!QFileInfo(app + RESTORE_POINT).isFile())
                result = FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
            else
                result = copyFile(AppPaths.fileTransferFolderLocalMount(), app, RESTORE_POINT) ? FT::FILE_TRANSFER_RESULT_FAIL_WRITE
                                                                                               : FT::FILE_TRANSFER_RESULT_SUCCESS;
            // Has to follow the copy, and runs whatever the copy's result was, so that no restore
            // point is left behind.
            ImportExport.nvmImportBackupDelete();
        } else {
            result = FT::FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE;
        }
    }
    // A gathering that failed leaves the drive as it was.
    if (result == FT::FILE_TRANSFER_RESULT_SUCCESS)
        result = unloadToDrive(type);
    qDebug() << "FT Sync Export - Start";
    // Comes before the completion signal, so that a receiver does not act on the drive while data
    // is still waiting to be written.
    syncAll();
    qDebug() << "FT Sync Export - End";
    // An abort overrides any other result, even a success, and clears the staging root at once. It
    // is tested after the sync, so one that arrives during the unloading or the sync still counts.
    if (aborted()) {
        result = FT::FILE_TRANSFER_RESULT_ABORT;
        resetFileTransferFolderLocal();
    }
    emit sig_FT_Complete(result);
}
