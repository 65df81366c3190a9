// The worker's remote software and configuration updates: the package's tag
// check, the result file, the scheduled updates, files.ini marking.
#include "FileTransferWorker.h"

#include "AppPaths.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "PlatformRoot.h"
#include "QuelmLogging.h"
#include "Scheduler.h"
#include "SysMonitor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace {

// Also read before main, when the path table may not be built yet.
QString resultFilePath()
{
    return PlatformRoot::path(QStringLiteral("/opt/Quelm/nvm/")) + FileTransferWorker_c::RESULT_FILE;
}

} // namespace

// ---- the package check

bool FileTransferWorker_c::checksumvalidate(const QString &folderpath)
{
    // The sub-folder is appended as it stands, so folderpath must end in a slash.
    const QString packageFolder = folderpath + QStringLiteral("release/");
    const QStringList packages = QFileInfo(packageFolder).isDir()
        ? QDir(packageFolder).entryList({QStringLiteral("*.tar.gz")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name)
        : QStringList();
    if (packages.isEmpty()) {
        qWarning().noquote() << "CheckSum No Software Package Found " + packageFolder;
        return false;
    }
    QByteArray expected;
    for (const QString &name : packages) {
        const QString path = packageFolder + name;
        qDebug().noquote() << "CheckSum FileName " + name;
        qDebug().noquote() << "CheckSum FilePath " + path;
        // The passcode service with the software key: the updater's own code.
        char passcode[32];
        std::fill(std::begin(passcode), std::end(passcode), '\0');
        ImportExport.GenerateFilePasscode(passcode, path, true);
        // All 32 bytes are taken and then cut at the first null, since a passcode that fills the
        // buffer has no terminator.
        expected = QByteArray(passcode, 32);
        const int nul = expected.indexOf('\0');
        if (nul >= 0)
            expected.truncate(nul);
        // The comparison needs 34 bytes: 32 of passcode, then "V1". A 20-character passcode gets
        // 14 spaces here, after which bytes 32 and 33 become 'V' and '1'. Spaces left in the first
        // 32 bytes also mark the passcode as not computed, which the test further down relies on.
        if (expected.size() < 34)
            expected.append(QByteArray(34 - expected.size(), ' '));
        expected[32] = 'V';
        expected[33] = '1';
        expected.truncate(34);
        qDebug().noquote() << "CheckSum passcode softpk " + QString::fromLatin1(expected);
    }

    const QStringList tagFiles = QFileInfo(folderpath).isDir()
        ? QDir(folderpath).entryList({QStringLiteral("*.boringfile")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
        : QStringList();
    if (tagFiles.isEmpty()) {
        qWarning().noquote() << "CheckSum No Boring File Found " + folderpath;
        return false;
    }
    QByteArray tag;
    for (const QString &name : tagFiles) {
        qDebug().noquote() << "Boring FileName " + name;
        qDebug().noquote() << "Boring FilePath " + folderpath + name;
        QFile f(folderpath + name);
        // The first 34 bytes count, so a line end after the tag does no harm. A file that cannot
        // be opened gives an empty tag, which cannot equal the 34 bytes expected.
        tag = f.open(QIODevice::ReadOnly) ? f.read(34) : QByteArray();
        qDebug().noquote() << "CheckSum passcode boring " + QString::fromLatin1(tag);
    }
    // A passcode that could not be computed never matches.
    const bool computed = !expected.startsWith(' ') && expected.left(32).indexOf(' ') < 0;
    if (computed && expected == tag) {
        qDebug() << "CheckSum Matches";
        return true;
    }
    qWarning() << "CheckSum Doesn't Match!!!";
    qWarning().noquote() << "softpk " + QString::fromLatin1(expected);
    qWarning().noquote() << "boring " + QString::fromLatin1(tag);
    return false;
}

// ---- the result file

FileTransferWorker_c::enum_RemoteSoftwareUpdateResult FileTransferWorker_c::resultOfText(const QByteArray &content)
{
    // The order of the tests decides when several words occur: "success, then error" gives FAIL.
    // The words are matched anywhere in the content and in lower case; an empty file falls through
    // to NA.
    if (content.contains("error"))
        return REMOTE_SOFTWARE_RESULT_FAIL;
    if (content.contains("success"))
        return REMOTE_SOFTWARE_RESULT_SUCCESS;
    if (content.contains("pending"))
        return REMOTE_SOFTWARE_RESULT_PENDING;
    return REMOTE_SOFTWARE_RESULT_NA;
}

void FileTransferWorker_c::readRemoteSoftwareUpdateResult()
{
    // Reset first, so a file that is missing or cannot be opened leaves NA and not the result of
    // an earlier read.
    m_RemoteSoftwareUpdateResult.store(REMOTE_SOFTWARE_RESULT_NA);
    QFile f(resultFilePath());
    if (f.exists() && f.open(QIODevice::ReadOnly))
        m_RemoteSoftwareUpdateResult.store(resultOfText(f.readAll()));
    // The global worker's constructor calls this method, so the message can come before main has
    // started.
    quelm::debugBeforeMain(QStringLiteral("Software Update: readRemoteSoftwareUpdateResult - %1").arg(m_RemoteSoftwareUpdateResult.load()));
}

void FileTransferWorker_c::setSoftwareUpdatePending()
{
    qDebug() << "Software Update: setSoftwareUpdatePending:  Adding pending to result file";
    // Replaced in one rename: the updater reads the old word or the new one.
    QSaveFile f(resultFilePath());
    // Without the commit, QSaveFile leaves the earlier result file as it was.
    if (f.open(QIODevice::WriteOnly)) {
        f.write("pending");
        f.commit();
    }
    m_RemoteSoftwareUpdateResult.store(REMOTE_SOFTWARE_RESULT_PENDING);
}

bool FileTransferWorker_c::remoteSoftwareUpdateFileIsPresent()
{
    qDebug() << "Software Update: remoteSoftwareUpdateFileIsPresent";
    const bool present = QFileInfo::exists(resultFilePath());
    if (present)
        qDebug() << "Software Update: remoteSoftwareUpdateFileIsPresent: Update file present";
    return present;
}

void FileTransferWorker_c::remoteSoftwareUpdateFileRemove()
{
    qDebug() << "Software Update: remoteSoftwareUpdateFileRemove: Entry";
    // Removed by the program itself (no shell), each with one retry.
    auto removeWithRetry = [](const QString &path, const char *success) {
        // An attempt counts as done only when the removal reports success and the path is really
        // gone. After the second failure the helper just logs and returns, so the caller goes on
        // to the next item.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (removeInsideNvm(path) && !QFileInfo::exists(path)) {
                qDebug() << success;
                return;
            }
            qWarning().noquote() << (attempt == 0 ? QString() : QStringLiteral("Retry failed ")) + "remove " + path
                                        + " Error: " + qt_error_string(errno);
        }
    };
    if (QFileInfo::exists(resultFilePath())) {
        qDebug() << "Software Update: remoteSoftwareUpdateFileRemove: Removing the result File";
        removeWithRetry(resultFilePath(), "Software Update: remoteSoftwareUpdateFileRemove: Remove result File - Success");
    }
    // The program folder is handled whether or not a result file existed, so a leftover folder is
    // cleared by itself.
    const QString folder = AppPaths.AppProgramFolderNVM();
    if (QFileInfo(folder).isDir()) {
        qDebug() << "Software Update: remoteSoftwareUpdateFileRemove: Remove Software directory";
        removeWithRetry(folder, "Software Update: remoteSoftwareUpdateFileRemove: Remove Software Directory - Success");
    }
}

void FileTransferWorker_c::setSoftwareUpdateNA()
{
    qDebug() << "Software Update: setSoftwareUpdateNA:  Software file removal";
    // The file goes before the state changes, so a later readRemoteSoftwareUpdateResult() does not
    // bring back the old word once the removal has worked.
    remoteSoftwareUpdateFileRemove();
    m_RemoteSoftwareUpdateResult.store(REMOTE_SOFTWARE_RESULT_NA);
}

// ---- files.ini

void FileTransferWorker_c::addToFilesIni(const QString &toPath, const QString &filename)
{
    const QString path = toPath + QStringLiteral("files.ini");
    // QSettings would create a missing file on writing, and a folder without the index is to stay
    // without one.
    if (!QFileInfo::exists(path))
        return;
    QSettings ini(path, QSettings::IniFormat);
    // The file name becomes a group of its own. For "a.png" this sets Modified in the group
    // "a.png"; Version is set to 1 there if it is missing, while an existing Version of 5 stays 5.
    ini.setValue(filename + QStringLiteral("/Modified"), true);
    if (!ini.contains(filename + QStringLiteral("/Version")))
        ini.setValue(filename + QStringLiteral("/Version"), 1);
    // The same two keys are kept once more outside the file groups, for the index as a whole.
    if (!ini.contains(QStringLiteral("Version")))
        ini.setValue(QStringLiteral("Version"), 1);
    ini.setValue(QStringLiteral("Modified"), true);
    ini.sync();
}

// ---- the scheduled updates (worker thread; the services they reach live
// in the GUI thread and are called there, in this order)

bool FileTransferWorker_c::isPlainConfigName(const QString &name)
{
    // The rule is the scheduler's own, so a name is judged alike in both places.
    return Scheduler_c::plainConfigName(name);
}

void FileTransferWorker_c::slot_ScheduleSoftwareUpdateNow()
{
    qDebug() << "Software Update: slot_ScheduleSoftwareUpdateNow:";
    // The pending word is set before the GUI thread is asked to begin, so the state is in place
    // when the update is triggered.
    setSoftwareUpdatePending();
    // Both calls share one queued function, which keeps their order; the worker does not wait for
    // them.
    runInGuiThread([] {
        SysMonitor.slot_AppProgrammingFilesDetected();
        SysMonitor.programmingUpdate();
    });
}

void FileTransferWorker_c::slot_ScheduleConfigurationUpdateNow()
{
    QString name;
    // The wait is needed: the function writes into the local name through a reference. Without it,
    // the code below would read an empty name and the late call would write to a variable that may
    // be gone.
    runInGuiThread([&name] { name = Scheduler.getConfigName(); }, true);
    // The name becomes a path copied over the NVM root: one plain component.
    const bool plain = isPlainConfigName(name);
    // The root is set before the folder is asked for just below. A name that is not plain reaches
    // neither call.
    if (plain)
        AppPaths.setNvmConfigRoot(name);
    const QString folder = plain ? AppPaths.nvmConfigurationsFolder(true) : QString();
    if (plain && QFileInfo(folder).isDir()) {
        // The destination comes first: the configuration folder is copied over the NVM root. The
        // copy runs here in the worker and has ended before the restart is queued.
        transferFiles(AppPaths.nvmRootFolder(), folder, false);
        // Completion is told to the scheduler before the restart is requested, and one queued
        // function keeps that order.
        runInGuiThread([] {
            Scheduler.slot_ConfigUpdateComplete();
            SysMonitor.restart(SysMonitor_c::APPLYING_CHANGES, false);
        });
        return;
    }
    // Reached both for a name that is not plain and for a plain one without a folder; in either
    // case nothing has been copied.
    qWarning().noquote() << "Configuration update: no configuration folder for the name \"" + name + "\"";
    runInGuiThread([] {
        EventManager.configUpdateFailure();
        Scheduler.slot_ConfigUpdateFailed();
    });
}
