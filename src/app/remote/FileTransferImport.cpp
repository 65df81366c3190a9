// The worker's import by transfer type: the staged drive checked and copied
// into its place (software package, configurations, content files).
#include "FileTransferWorker.h"

#include "AppPaths.h"
#include "CustomizeUI.h"
#include "FileTransfer.h"
#include "ImportExport.h"
#include "Password.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <functional>

namespace {

using FT = FileTransfer_c;

// Where a content type's files go and which current setting they may change.
struct ContentTarget
{
    enum Filter { IMAGES, VIDEOS, EVERY_FILE };
    QString folder;
    Filter filter = IMAGES;
    // The current setting the last file becomes (empty: none).
    std::function<void(const QString &)> makeCurrent;
    bool alwaysCurrent = false; // a CURRENT_ type
};

bool isContentType(quint8 type)
{
    return (type >= FT::FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO && type <= FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_HOT)
        || (type >= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED && type <= FT::FILE_TRANSFER_TYPE_AUDIO_PCKG);
}

bool isConfigurationType(quint8 type)
{
    return (type >= FT::FILE_TRANSFER_TYPE_ANY_CONFIGURATION && type <= FT::FILE_TRANSFER_TYPE_CONFIG_MACHINE_COUNTER_DATA)
        || type == FT::FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE_SETTINGS_ONLY;
}

// The cup-size setter of size 1 to 5.
std::function<void(const QString &)> cupSetter(int size, bool iced)
{
    return [size, iced](const QString &name) {
        switch (size) {
        case 1: CustomizeUI.setSize1ImageName(name, iced); break;
        case 2: CustomizeUI.setSize2ImageName(name, iced); break;
        case 3: CustomizeUI.setSize3ImageName(name, iced); break;
        case 4: CustomizeUI.setSize4ImageName(name, iced); break;
        default: CustomizeUI.setSize5ImageName(name, iced); break;
        }
    };
}

ContentTarget contentTarget(quint8 type)
{
    ContentTarget t;
    const auto current = [&t](bool always, std::function<void(const QString &)> setter) {
        t.alwaysCurrent = always;
        t.makeCurrent = std::move(setter);
    };
    switch (type) {
    case FT::FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO:
    case FT::FILE_TRANSFER_TYPE_CURRENT_SCREENSAVER_VIDEO:
        t.folder = AppPaths.contentVideosScreenSaversWorking();
        t.filter = ContentTarget::VIDEOS;
        current(type == FT::FILE_TRANSFER_TYPE_CURRENT_SCREENSAVER_VIDEO,
                [](const QString &n) { CustomizeUI.setScreenSaverName(n); });
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_BREW_VIDEO:
    case FT::FILE_TRANSFER_TYPE_CURRENT_BREW_VIDEO:
        t.folder = AppPaths.contentVideosBrewVideosWorking();
        t.filter = ContentTarget::VIDEOS;
        current(type == FT::FILE_TRANSFER_TYPE_CURRENT_BREW_VIDEO, [](const QString &n) { CustomizeUI.setBrewVideoName(n); });
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_MAIN_BACKGROUND_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE:
        t.folder = AppPaths.contentImagesBackgroundsWorking();
        current(type == FT::FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE,
                [](const QString &n) { CustomizeUI.setBackgroundName(n); });
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_BREW_END_BACKGROUND_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_BACKGROUND_IMAGE:
        t.folder = AppPaths.contentImagesBackgroundsWorking();
        current(type == FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_BACKGROUND_IMAGE,
                [](const QString &n) { CustomizeUI.setBevCompleteBackground(n); });
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_LOGO_ICON_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_LOGO_ICON_IMAGE:
        t.folder = AppPaths.contentImagesIconsWorking();
        current(type == FT::FILE_TRANSFER_TYPE_CURRENT_LOGO_ICON_IMAGE, [](const QString &n) { CustomizeUI.setLogoName(n); });
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_BREW_END_LOGO_ICON_IMAGE:
    case FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_LOGO_ICON_IMAGE:
        t.folder = AppPaths.contentImagesOverlaysWorking();
        current(type == FT::FILE_TRANSFER_TYPE_CURRENT_BREW_END_LOGO_ICON_IMAGE,
                [](const QString &n) { CustomizeUI.setBevCompleteOverlay(n); });
        break;
    case FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE:
        t.folder = AppPaths.contentImagesCupSizesWorking();
        break;
    case FT::FILE_TRANSFER_TYPE_AUDIO_PCKG:
        // An audio package changes no current setting.
        t.folder = AppPaths.audioWorking();
        t.filter = ContentTarget::EVERY_FILE;
        break;
    default:
        t.folder = AppPaths.contentImagesCupSizesWorking();
        if (type >= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_HOT && type <= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_5_HOT)
            current(true, cupSetter(type - FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_HOT + 1, false));
        else if (type >= FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_HOT && type <= FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_HOT)
            current(false, cupSetter(type - FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_HOT + 1, false));
        else if (type >= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED && type <= FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_5_ICED)
            current(true, cupSetter(type - FT::FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED + 1, true));
        else
            current(false, cupSetter(type - FT::FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_ICED + 1, true));
        break;
    }
    return t;
}

// The parts of a configuration type: folders (trees) and the one settings file.
struct ConfigurationParts
{
    QStringList folders;
    bool hopperManager = false;
};

ConfigurationParts configurationParts(quint8 type)
{
    switch (type) {
    case FT::FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE:
        return {{QStringLiteral("products/"), QStringLiteral("recipes/"), QStringLiteral("images/products/"),
                 QStringLiteral("images/recipes/")},
                true};
    case FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA:
        return {{QStringLiteral("data/")}, false};
    case FT::FILE_TRANSFER_TYPE_CONFIG_MACHINE_COUNTER_DATA:
        return {{QStringLiteral("MachineData/")}, false};
    case FT::FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE_SETTINGS_ONLY:
        return {{QStringLiteral("products/"), QStringLiteral("recipes/")}, true};
    default: // the whole folder tree
        return {{QString()}, false};
    }
}

const QString HOPPER_MANAGER = QStringLiteral("HopperManager.ini");
const QString SETTINGS = QStringLiteral("settings/");

// A secured configuration's files that its "import.ini" files vouch for,
// part by part (paths relative to the configuration's folder); the listed
// files whose passcode does not match go to refused.
QStringList partsVouchedFor(const QString &staged, const ConfigurationParts &parts, QStringList *refused)
{
    QStringList taken;
    for (const QString &folder : parts.folders) {
        QStringList vouched, bad;
        ImportExport_c::vouchedFiles(staged + folder, &vouched, &bad);
        for (const QString &path : qAsConst(vouched))
            taken << folder + path;
        for (const QString &path : qAsConst(bad))
            *refused << folder + path;
    }
    if (parts.hopperManager && QFileInfo::exists(staged + SETTINGS + HOPPER_MANAGER)) {
        QStringList vouched, bad;
        ImportExport_c::vouchedFiles(staged + SETTINGS, &vouched, &bad);
        if (vouched.contains(HOPPER_MANAGER))
            taken << SETTINGS + HOPPER_MANAGER;
        if (bad.contains(HOPPER_MANAGER))
            *refused << SETTINGS + HOPPER_MANAGER;
    }
    return taken;
}

} // namespace

quint8 FileTransferWorker_c::importSoftware()
{
    const QString staged = AppPaths.AppProgramFolderFTLocal();
    quint8 result = FT::FILE_TRANSFER_RESULT_SUCCESS;
    const QDir stagedDir(staged);
    if (!stagedDir.exists() || stagedDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) {
        result = FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
    } else {
        AppPaths.setNvmConfigRoot(QString());
        qDebug().noquote() << "FT Software Import Start " + staged;
        const QString nvmPackage = AppPaths.AppProgramFolderNVM();
        if (QFileInfo::exists(nvmPackage))
            removeInsideNvm(nvmPackage);
        if (!checksumvalidate(staged))
            result = FT::FILE_TRANSFER_RESULT_CHECKSUM_ERROR;
        else if (transferFiles(nvmPackage, staged, FT::getFileTransferSecuritySupport(FT::FILE_TRANSFER_TYPE_SOFTWARE)))
            result = FT::FILE_TRANSFER_RESULT_FAIL_READ;
    }
    // A package cut short by an abort is no package either.
    if (result != FT::FILE_TRANSFER_RESULT_SUCCESS || aborted())
        setSoftwareUpdateNA();
    return result;
}

quint8 FileTransferWorker_c::importConfigurations(quint8 type, QString *configToSchedule)
{
    if ((type == FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA || type == FT::FILE_TRANSFER_TYPE_CONFIG_MACHINE_COUNTER_DATA)
        && Password.accessLevel() < Password_c::TECHNICIAN)
        return FT::FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE;

    const QString stagedBase = AppPaths.configurationsFolderFTLocal(false);
    const QString nvmBase = AppPaths.nvmRootFolder() + QStringLiteral("Configurations/");
    // Names taken from the drive's folder entries: each must be one plain
    // folder name, and no entry may be a link, before anything is applied.
    const QFileInfoList entries = QDir(stagedBase).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QStringList names;
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !isPlainConfigName(entry.fileName())) {
            qWarning().noquote() << "FT Import: configuration name refused: " + entry.fileName().toUtf8().toPercentEncoding(" ");
            return FT::FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE;
        }
        names << entry.fileName();
    }
    if (names.isEmpty())
        return FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;

    const ConfigurationParts parts = configurationParts(type);
    const bool secured = FT::getFileTransferSecuritySupport(type);
    // Secured types take what the configurations' "import.ini" files vouch
    // for, the rule of the stick import; a file whose passcode does not
    // match, or a configuration with nothing vouched for, refuses them all.
    QHash<QString, QStringList> taken;
    if (secured) {
        QStringList refused;
        for (const QString &name : qAsConst(names)) {
            const QStringList files = partsVouchedFor(stagedBase + name + QLatin1Char('/'), parts, &refused);
            if (files.isEmpty()) {
                qWarning().noquote() << "FT Import: nothing vouched for in configuration " + name;
                return FT::FILE_TRANSFER_RESULT_CHECKSUM_ERROR;
            }
            taken.insert(name, files);
        }
        if (!refused.isEmpty()) {
            qWarning().noquote() << "FT Import: files whose passcode does not match: " + refused.join(QStringLiteral(", "));
            return FT::FILE_TRANSFER_RESULT_CHECKSUM_ERROR;
        }
    }

    quint8 result = FT::FILE_TRANSFER_RESULT_SUCCESS;
    for (const QString &name : qAsConst(names)) {
        if (aborted())
            break;
        AppPaths.setFTLocalConfigRoot(name);
        AppPaths.setNvmConfigRoot(name);
        const QString staged = stagedBase + name + QLatin1Char('/');
        const QString nvm = nvmBase + name + QLatin1Char('/');
        qDebug().noquote() << "FT Import Start " + name;
        if (QFileInfo::exists(nvm))
            removeInsideNvm(nvm);
        bool failed = false;
        if (secured) {
            for (const QString &path : taken.value(name)) {
                if (aborted())
                    break;
                // A video is checked as the folder copies check theirs.
                const QFileInfo file(staged + path);
                failed = videoCheckFails(file.path() + QLatin1Char('/'), {file.fileName()}) || copyFile(nvm, staged, path);
                if (failed)
                    break;
            }
        } else {
            for (const QString &folder : parts.folders) {
                if (aborted() || (failed = transferFiles(nvm + folder, staged + folder, false)))
                    break;
            }
            if (!failed && !aborted() && parts.hopperManager)
                failed = copyFile(nvm + SETTINGS, staged + SETTINGS, HOPPER_MANAGER);
        }
        if (aborted()) {
            // Half a configuration is none: it would be offered for import.
            removeInsideNvm(nvm);
            break;
        }
        if (failed)
            result = FT::FILE_TRANSFER_RESULT_FAIL_READ;
        else
            *configToSchedule = name;
    }
    return result;
}

QString FileTransferWorker_c::contentUndoFolder()
{
    return AppPaths.nvmRootFolder() + QStringLiteral("FileTransferUndo/");
}

quint8 FileTransferWorker_c::importContent(quint8 type, quint8 modifier)
{
    const ContentTarget target = contentTarget(type);
    const QString stagingRoot = AppPaths.fileTransferFolderLocalMount();
    QStringList filters;
    if (target.filter == ContentTarget::IMAGES)
        filters = IMAGE_FILTERS;
    else if (target.filter == ContentTarget::VIDEOS)
        filters = VIDEO_FILTERS;
    QStringList files;
    for (const QFileInfo &entry : QDir(stagingRoot).entryInfoList(filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        // Regular files only; the archive a load leaves beside its content is
        // no content.
        if (entry.isSymLink() || (target.filter == ContentTarget::EVERY_FILE && entry.fileName().endsWith(QLatin1String(".tar"), Qt::CaseInsensitive)))
            continue;
        files << entry.fileName();
    }
    if (files.isEmpty())
        return FT::FILE_TRANSFER_RESULT_FAIL_NO_FILES;

    // What the job changes, so that an abort can take it back: the folder's
    // "files.ini" as it was, the files it added, and the earlier files of
    // the same names (moved aside, same file system, until the job ends).
    const QString undo = contentUndoFolder();
    removeInsideNvm(undo);
    QDir().mkpath(undo);
    const QString filesIni = target.folder + QStringLiteral("files.ini");
    QFile iniBefore(filesIni);
    const bool iniExisted = iniBefore.open(QIODevice::ReadOnly);
    const QByteArray iniBytes = iniExisted ? iniBefore.readAll() : QByteArray();
    iniBefore.close();
    struct Added
    {
        QString name;
        bool replaced;
    };
    QList<Added> added;
    const auto keptName = [&undo](const QString &name) { return undo + name; };
    const auto takeBack = [&]() {
        bool whole = true;
        for (int i = added.size() - 1; i >= 0; --i) {
            const QString to = target.folder + added.at(i).name;
            if (QFileInfo::exists(to) && !QFile::remove(to))
                whole = false;
            if (added.at(i).replaced && !QFile::rename(keptName(added.at(i).name), to))
                whole = false;
        }
        if (!added.isEmpty()) {
            if (iniExisted) {
                QSaveFile ini(filesIni);
                if (!ini.open(QIODevice::WriteOnly) || ini.write(iniBytes) != iniBytes.size() || !ini.commit())
                    whole = false;
            } else if (QFileInfo::exists(filesIni) && !QFile::remove(filesIni)) {
                whole = false;
            }
        }
        removeInsideNvm(undo);
        qDebug().noquote() << QStringLiteral("FT Import aborted: %1 file(s) taken back%2")
                                  .arg(added.size())
                                  .arg(whole ? QString() : QStringLiteral(", NOT all of them"));
        return whole ? quint8(FT::FILE_TRANSFER_RESULT_ABORT) : quint8(FT::FILE_TRANSFER_RESULT_FAIL_READ);
    };

    QString lastCopied;
    for (const QString &name : qAsConst(files)) {
        if (aborted())
            return takeBack(); // nothing more lands, nothing is made current
        if (target.filter == ContentTarget::VIDEOS && ImportExport.checkForInvalidVideoFile(stagingRoot + name)) {
            qDebug() << "Invalid Video File";
            removeInsideNvm(undo);
            return FT::FILE_TRANSFER_RESULT_INVALID_VIDEO_FILE;
        }
        const QString to = target.folder + name;
        const QFileInfo earlier(to);
        const bool replaced = earlier.isFile() && !earlier.isSymLink();
        if (replaced && !QFile::rename(to, keptName(name))) {
            qWarning().noquote() << "FT Import: cannot keep the earlier " + to;
            removeInsideNvm(undo);
            return FT::FILE_TRANSFER_RESULT_FAIL_READ;
        }
        if (copyFile(target.folder, stagingRoot, name)) {
            // The earlier file stays where it was.
            if (replaced)
                QFile::rename(keptName(name), to);
            if (aborted())
                return takeBack();
            removeInsideNvm(undo);
            return FT::FILE_TRANSFER_RESULT_FAIL_READ;
        }
        added.append({name, replaced});
        addToFilesIni(target.folder, name);
        lastCopied = name;
    }
    if (aborted())
        return takeBack();
    if (target.makeCurrent && (target.alwaysCurrent || modifier == 1)) {
        // The customisation lives in the GUI thread: set there, before the
        // completion leaves.
        const auto setter = target.makeCurrent;
        runInGuiThread([setter, lastCopied] { setter(lastCopied); }, true);
    }
    // From here the import stands: an abort now is too late to take it back.
    removeInsideNvm(undo);
    return FT::FILE_TRANSFER_RESULT_SUCCESS;
}

void FileTransferWorker_c::slot_StartFileTransferImport(quint8 type, quint8 modifier)
{
    qDebug().noquote() << QStringLiteral("slot_StartFileTransferImport type: %1 modifier: %2").arg(type).arg(modifier);
    clearAbort();
    QString configToSchedule;
    quint8 result = FT::FILE_TRANSFER_RESULT_GENERAL_FILE_ERROR;
    if (resetFileTransferFolderLocal())
        result = loadFileTransferFolderLocal();
    // An abort that came while the drive was staged installs nothing.
    const quint8 loaded = aborted() ? quint8(FT::FILE_TRANSFER_RESULT_ABORT) : result;
    if (loaded == FT::FILE_TRANSFER_RESULT_SUCCESS) {
        if (type == FT::FILE_TRANSFER_TYPE_SOFTWARE) {
            result = importSoftware();
            if (result == FT::FILE_TRANSFER_RESULT_SUCCESS && !aborted())
                emit sig_FT_ScheduleSoftware();
        } else if (isConfigurationType(type)) {
            result = importConfigurations(type, &configToSchedule);
        } else if (isContentType(type)) {
            result = importContent(type, modifier);
        } else {
            result = FT::FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE;
        }
    }
    qDebug() << "FT Sync Import - Start";
    syncAll();
    qDebug() << "FT Sync Import - End";
    // Exactly one completion a job: an aborted job reports the abort, and
    // schedules nothing. Content reports what it did: the abort only when it
    // took back what it had added, else its own result (all of it stood
    // before the abort came, or not all could be taken back).
    const bool contentJob = isContentType(type) && result != FT::FILE_TRANSFER_RESULT_ABORT
        && loaded == FT::FILE_TRANSFER_RESULT_SUCCESS;
    if (aborted() && !contentJob) {
        // The staged copy of an aborted job goes at once, not at the next job.
        resetFileTransferFolderLocal();
        emit sig_FT_Complete(FT::FILE_TRANSFER_RESULT_ABORT);
        return;
    }
    if (aborted())
        resetFileTransferFolderLocal();
    emit sig_FT_Complete(result);
    if (result == FT::FILE_TRANSFER_RESULT_SUCCESS && !configToSchedule.isEmpty() && !aborted())
        emit sig_FT_ScheduleConfig(configToSchedule);
}
