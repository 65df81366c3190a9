// The two archive jobs of the engine, both with the system's tar through the
// command runner: the NVM restore point kept in the application folder
// around a configuration import, and the display software packed with its
// tag onto a stick for another machine. Both block their caller for the
// whole archive run, with the process watchdog stopped.
#include "ImportExport.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "PlatformRoot.h"
#include "StickWrites.h"
#include "USB_IO.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>

#include <unistd.h>

namespace {

// The restore point is shared by the screens (GUI thread) and the file
// transfer worker: one lock for saving, restoring and deleting it.
QMutex &archiveMutex()
{
    // A recursive mutex lets a thread that already holds the lock enter another of the locking
    // methods without blocking on itself. Another thread waits for the whole tar run.
    static QMutex m(QMutex::Recursive);
    return m;
}

// An archive run may take minutes on the board; an hour ends a hung one.
constexpr int kArchiveTimeoutMs = 60 * 60 * 1000;
// 1000000 ms is 1000 s, so the packaging script gets about 16 minutes 40 seconds.
constexpr int kScriptTimeoutMs = 1000000;

const QString kExclusionResource = QStringLiteral(":/utilities/tarExcludeDirectories");
// This one name links several steps: the cleaning tick removes this folder from the stick, and
// packageSoftwareStep() renames the script's output to it, copies it and flushes it. These uses
// must keep agreeing.
const QString kPackageFolder = QStringLiteral("application5_12_3");
const QString kPackagingScript = QStringLiteral("mkupgrade_5_12.sh");

// An unreadable resource gives an empty array, which writeExclusionList() refuses to write out.
QByteArray exclusionList()
{
    QFile f(kExclusionResource);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString elapsedText(const QElapsedTimer &timer) { return QString::number(timer.elapsed()); }

// Silent on success. The exit status and error text are quoted only when tar both started and
// ended in time; otherwise the log names that cause instead.
void logTarOutcome(const char *what, const CommandResult &r)
{
    if (r.ok())
        return;
    qWarning().noquote() << QStringLiteral("%1 failed: %2")
                                .arg(QLatin1String(what),
                                     !r.started ? QStringLiteral("tar did not start")
                                     : r.timedOut ? QStringLiteral("tar did not end in time")
                                                  : QStringLiteral("status %1, %2")
                                                        .arg(r.exitCode)
                                                        .arg(QString::fromLocal8Bit(r.standardError.trimmed())));
}

} // namespace

// The path is built by plain concatenation, so the base path constant has to end with a slash. The
// same holds for the other paths joined in this way.
QString ImportExport_c::restorePointPath() { return AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("nvmRestorePoint.tar.gz"); }

// The work folder lies directly below the NVM data folder, which is why removableFolder() accepts
// it while refusing the NVM folder itself.
QString ImportExport_c::softwarePackageTempDir() { return AppPaths_c::APP_PATHS_NVM_DATA_PATH + QStringLiteral("application_temp/"); }

// Dots are replaced in the version only: the name "App" with version "1.2.3" gives
// "App_1_2_3.tar.gz".
QString ImportExport_c::softwarePackageName(const QString &applicationName, const QString &version)
{
    QString v = version;
    v.replace(QLatin1Char('.'), QLatin1Char('_'));
    return applicationName + QLatin1Char('_') + v + QStringLiteral(".tar.gz");
}

// Turns the tar exclusion patterns into bare folder names that can be compared with a directory
// listing: the line "./logs/" becomes "logs". Blank lines are dropped. The backup leaves these
// folders out of its archive, so the restore must not delete them: nothing would bring them back.
QStringList ImportExport_c::restoreExcludedFolders()
{
    QStringList names;
    const QList<QByteArray> lines = exclusionList().split('\n');
    for (const QByteArray &line : lines) {
        QString name = QString::fromUtf8(line);
        name.remove(QRegularExpression(QStringLiteral("[/\\n.]")));
        name = name.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Guard to call before a recursive delete. It refuses the file system root, the platform root, the
// NVM folder and the application folder, but accepts folders below them. It does not check that
// the path exists.
bool ImportExport_c::removableFolder(const QString &path)
{
    // An empty path has to be caught here, because a QDir made from an empty string stands for the
    // current directory.
    if (path.trimmed().isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    // Cleaning removes trailing slashes and resolves "..", so "/a/b/../" is compared as "/a" and
    // another spelling of a protected folder is still recognised.
    const QString clean = QDir::cleanPath(path);
    return clean != QLatin1String("/") && clean != QDir::cleanPath(PlatformRoot::path(QStringLiteral("/")))
        && clean != QDir::cleanPath(AppPaths_c::APP_PATHS_NVM_DATA_PATH)
        && clean != QDir::cleanPath(AppPaths_c::APP_PATHS_BASE_APP_PATH);
}

// The backup's exclusion file belongs to the application folder; it holds
// the program's own list (written when missing or different).
bool ImportExport_c::writeExclusionList() const
{
    const QByteArray list = exclusionList();
    const QString path = AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("utilities/tarExcludeDirectories");
    QFile current(path);
    // A byte-for-byte match ends here without a write, so repeated backups leave the file alone.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == list)
        return true;
    current.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target at commit(). If an earlier step
    // in the chain fails, commit() is skipped and the existing list stays as it was.
    QSaveFile out(path);
    return !list.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(list) == list.size() && out.commit();
}

// ---- restore point

bool ImportExport_c::nvmImportBackup()
{
    // The lock is taken before the watchdog is stopped and released after it is started again, so
    // two archive jobs cannot interleave their stop and start calls. Failures are carried in ok
    // rather than returned early, so that startWatchDog() is reached on each path.
    QMutexLocker lock(&archiveMutex());
    stopWatchDog();
    qDebug() << "Creating nvm backup";
    QElapsedTimer timer;
    timer.start();
    qDebug() << "tar starting";
    const QString archive = restorePointPath();
    // The partial archive sits beside the final one, so the later rename stays within one folder
    // and needs no second copy of the data.
    const QString partial = archive + QStringLiteral(".part");
    bool ok = writeExclusionList();
    if (!ok)
        qWarning() << "nvm backup: the exclusion list could not be written";
    CommandResult r;
    if (ok) {
        // Clears what an interrupted earlier run may have left under this name.
        QFile::remove(partial);
        // With -C before "./", tar packs the contents of the NVM folder under relative names. The
        // restore relies on this when it unpacks with -C into the same folder.
        const QStringList args{QStringLiteral("-cpvz"), QStringLiteral("-X"),
                               AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("utilities/tarExcludeDirectories"),
                               QStringLiteral("-f"), partial, QStringLiteral("-C"), AppPaths_c::APP_PATHS_NVM_DATA_PATH,
                               QStringLiteral("./")};
        qDebug().noquote() << "tar command: tar " + args.join(QLatin1Char(' '));
        r = CommandRunner::run(QStringLiteral("tar"), args, kArchiveTimeoutMs);
        logTarOutcome("nvm backup", r);
        ok = r.ok() && QFileInfo(partial).isFile();
    }
    // The earlier restore point is replaced only by a complete archive.
    if (ok) {
        // QFile::rename() does not overwrite an existing file, so the old archive has to go first.
        QFile::remove(archive);
        ok = QFile::rename(partial, archive);
    }
    if (!ok) {
        if (!QFileInfo(partial).isDir())
            QFile::remove(partial);
        qWarning() << "nvm backup failed: no restore point saved";
    }
    ::sync();
    qDebug() << "tar finished";
    qDebug().noquote() << "The tar took " + elapsedText(timer) + " milliseconds";
    startWatchDog();
    return ok;
}

// A missing restore point is a normal case here and is just logged.
void ImportExport_c::nvmImportBackupDelete()
{
    QMutexLocker lock(&archiveMutex());
    stopWatchDog();
    if (QFileInfo::exists(restorePointPath()))
        QFile::remove(restorePointPath());
    else
        qDebug() << "No Restore Point found";
    startWatchDog();
}

// The lock and the watchdog are handled in this wrapper, so restoreLocked() can return early at
// several points and the watchdog is still started again.
bool ImportExport_c::nvmImportRestore()
{
    QMutexLocker lock(&archiveMutex());
    stopWatchDog();
    const bool ok = restoreLocked();
    startWatchDog();
    return ok;
}

// The caller must hold the archive lock and have stopped the watchdog. The order is check, delete,
// unpack, and then remove the archive. A false result before the deletion means that the NVM is
// untouched; after it, the NVM may be partly filled.
bool ImportExport_c::restoreLocked()
{
    QElapsedTimer timer;
    timer.start();
    qDebug() << "untar starting";
    const QString archive = restorePointPath();
    if (!QFileInfo(archive).isFile()) {
        qDebug() << "No Restore Point found";
        return false;
    }
    // The whole archive is read before anything is deleted: a damaged one
    // leaves the NVM as it is.
    const CommandResult listing = CommandRunner::run(QStringLiteral("tar"), {QStringLiteral("-tzf"), archive}, kArchiveTimeoutMs);
    // Listing with -z makes tar decompress the archive to its end, so a truncated or corrupt file
    // shows up here as a failed run.
    if (!listing.ok()) {
        logTarOutcome("nvm restore point check", listing);
        qWarning().noquote() << "nvm restore refused: the restore point " + archive + " is unreadable; the NVM and the archive are kept";
        return false;
    }
    const QString nvm = AppPaths_c::APP_PATHS_NVM_DATA_PATH;
    QDir root(nvm);
    // Without QDir::Hidden the listing leaves out hidden entries, so those stay in place and the
    // archive's copies are unpacked over them.
    QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &kept : restoreExcludedFolders())
        folders.removeAll(kept);
    for (const QString &folder : qAsConst(folders))
        QDir(nvm + folder).removeRecursively();
    // The exclusions apply to folders; the plain files directly in the NVM folder are removed
    // without consulting the list.
    for (const QString &file : root.entryList(QDir::Files))
        QFile::remove(nvm + file);
    const QStringList args{QStringLiteral("xvzf"), archive, QStringLiteral("-C"), nvm};
    qDebug().noquote() << "untar command: tar " + args.join(QLatin1Char(' '));
    const CommandResult r = CommandRunner::run(QStringLiteral("tar"), args, kArchiveTimeoutMs);
    ::sync();
    qDebug() << "untar finished";
    qDebug().noquote() << "The untar took " + elapsedText(timer) + " milliseconds";
    // The old tree has been deleted by now, so the archive is what a second attempt depends on. It
    // must not be removed on this path.
    if (!r.ok()) {
        logTarOutcome("nvm restore", r);
        qWarning().noquote() << "nvm restore incomplete: the restore point " + archive + " is kept for another try";
        return false;
    }
    // Consumed: the NVM holds the saved tree again.
    QFile::remove(archive);
    return true;
}

// ---- software packaging

void ImportExport_c::packageSoftware()
{
    // The refusal comes before the counter is reset, so a rejected call does not disturb the delay
    // count of a job in progress.
    if (refuseWhileRunning("packageSoftware"))
        return;
    qDebug() << "ImportExport_c::packageSoftware";
    m_count = 0;
    runJob(STATE_PACKAGE_SOFTWARE);
}

// Each call does one step: wait, clean, then count down and pack. The watchdog is stopped in the
// cleaning step and stays stopped through the delay ticks, so each way out of the job has to start
// it again.
void ImportExport_c::packageSoftwareTick()
{
    startTick();
    switch (m_SubState) {
    case SUB_STATE_WAIT:
        qDebug() << "Package Software - SUB_STATE_WAIT";
        m_SubState = SUB_STATE_USB_DIR_CLEAN;
        return;
    case SUB_STATE_USB_DIR_CLEAN: {
        qDebug() << "Package Software - SUB_STATE_USB_DIR_CLEAN - USB Cleaning";
        stopWatchDog();
        // Copying into an existing folder would merge with it, leaving files of an earlier package
        // beside the new ones.
        QDir(AppPaths.usbMount() + kPackageFolder).removeRecursively();
        const QString work = softwarePackageTempDir();
        if (removableFolder(work))
            QDir(work).removeRecursively();
        // tar does not create missing parent folders for its archive, so the target path must
        // exist before packing.
        QDir().mkpath(work + QStringLiteral("Target/application"));
        m_count = 0;
        m_SubState = SUB_STATE_SOFTWARE_PACKAGE;
        return;
    }
    case SUB_STATE_SOFTWARE_PACKAGE: {
        // The increment comes first: with a delay of 3, two ticks return here and the third one
        // packs.
        if (++m_count < PACKAGE_DELAY_TICKS)
            return;
        m_count = 0;
        const bool ok = packageSoftwareStep();
        // The sub-state goes back to the start before the result is set, so the next job begins
        // with the waiting step. The signal comes last, when the state is final and the watchdog
        // has been started.
        m_SubState = SUB_STATE_WAIT;
        setState(ok ? STATE_EXPORTING_SUCCESS : STATE_EXPORTING_FAIL);
        startWatchDog();
        emit sig_SoftwarePackageComplete();
        return;
    }
    // An unexpected sub-state ends the job as failed, with the same closing steps as a normal end,
    // so listeners still get their signal.
    default:
        m_SubState = SUB_STATE_WAIT;
        setState(STATE_EXPORTING_FAIL);
        startWatchDog();
        emit sig_SoftwarePackageComplete();
        return;
    }
}

// Each stage runs only while ok is still true, but removing the work folder and the final sync
// happen on failure too. Blocks until all of it is done; the watchdog must already be stopped.
bool ImportExport_c::packageSoftwareStep()
{
    qDebug() << "Package Software - SUB_STATE_SOFTWARE_PACKAGE - Software Packaging";
    const QString app = AppPaths_c::APP_PATHS_BASE_APP_PATH;
    const QString work = softwarePackageTempDir();
    qDebug() << "checking for core file and get rid of it if exists";
    // A core dump left in the bin folder would otherwise be packed along with the application.
    if (QFileInfo::exists(app + QStringLiteral("bin/core")))
        QFile::remove(app + QStringLiteral("bin/core"));

    // Without a version source the string stays empty, and the job fails before tar is started.
    const QString version = services.softwareVersion ? services.softwareVersion() : QString();
    const QString package = work + QStringLiteral("Target/application/")
        + softwarePackageName(QCoreApplication::applicationName(), version);
    bool ok = !version.isEmpty();
    if (!ok)
        qWarning() << "Package Software: no software version known";

    QElapsedTimer timer;
    timer.start();
    if (ok) {
        qDebug() << "tar starting";
        const CommandResult tar = CommandRunner::run(
            QStringLiteral("tar"), {QStringLiteral("-cpvzf"), package, QStringLiteral("-C"), app, QStringLiteral("./")},
            kArchiveTimeoutMs);
        qDebug() << "tar finished";
        qDebug().noquote() << "The tar took " + elapsedText(timer) + " milliseconds";
        logTarOutcome("Package Software: packing the application folder", tar);
        ok = tar.ok();
    }

    if (ok) {
        // The packaging script and the passcode tool, with the other utilities.
        const QDir resources(QStringLiteral(":/utilities/"));
        // The tools are compiled in as resources, which a shell cannot run, so they are copied to
        // the work folder and made executable. A failed copy is logged without ending the loop.
        for (const QString &name : resources.entryList(QDir::Files)) {
            const QString target = work + name;
            // QFile::copy() refuses to overwrite, so an existing target is removed first.
            QFile::remove(target);
            if (QFile::copy(resources.filePath(name), target)) {
                qDebug() << "SUB_STATE_SOFTWARE_PACKAGE Copy success";
                CommandRunner::run(QStringLiteral("chmod"), {QStringLiteral("+x"), target});
            } else {
                qDebug() << "SUB_STATE_SOFTWARE_PACKAGE Copy failed";
            }
        }
        qDebug() << "SUB_STATE_SOFTWARE_PACKAGE Generating Authentication File...";
        timer.restart();
        const QStringList args{work + kPackagingScript, QStringLiteral("KEY_5_12_3"), package};
        qDebug().noquote() << "shellCommand " + args.join(QLatin1Char(' '));
        CommandRunner::declareFileOnlyScript(kPackagingScript);
        const CommandResult script = CommandRunner::runIn(work, QStringLiteral("/bin/sh"), args, kScriptTimeoutMs);
        if (!script.ok())
            qWarning().noquote() << "Package Software: the packaging script ended with status " + QString::number(script.exitCode)
                    + ": " + QString::fromLocal8Bit(script.standardError.trimmed());
        // This output file decides success; the script's exit status is just logged. The cleaning
        // tick cleared the work folder beforehand, so that a file from an earlier run does not
        // count.
        if (QFileInfo::exists(work + QStringLiteral("Output/application/.boringfile"))) {
            qDebug() << "ALL IS VERY Boring...boringfile was created!!";
            qDebug() << "Authentication File Generated...";
        } else {
            qDebug() << "NO BORING FILE :-( Operation failed";
            ok = false;
        }
        qDebug().noquote() << "The Authentication file took " + elapsedText(timer) + " milliseconds";
    }

    timer.restart();
    if (ok) {
        qDebug() << "rename the directory to the 5.12.03 directory";
        // Both names are relative to the Output folder. A failed rename skips the copy.
        ok = QDir(work + QStringLiteral("Output/")).rename(QStringLiteral("application"), kPackageFolder);
    }
    if (ok) {
        // Without a stick the copy would land in the empty mount folder.
        if (!USBStick.isUSBStickPresent()) {
            qWarning() << "Package Software: no stick present";
            ok = false;
        } else {
            // Copying the folder itself, not its contents, creates the package folder on the
            // stick, which is the path flushed below.
            const QStringList args{QStringLiteral("-r"), work + QStringLiteral("Output/") + kPackageFolder, AppPaths.usbMount()};
            qDebug().noquote() << "attempting copy to USB cp " + args.join(QLatin1Char(' '));
            ok = CommandRunner::run(QStringLiteral("cp"), args, kArchiveTimeoutMs).ok();
            qDebug() << (ok ? "copyToUSBCommand SUCCESS" : "copyToUSBCommand FAIL");
        }
    }
    // The work folder is removed whether or not packing succeeded. A failure here is logged and
    // leaves the job's result unchanged.
    if (removableFolder(work)) {
        const bool removed = CommandRunner::run(QStringLiteral("rm"), {QStringLiteral("-rf"), work}, kArchiveTimeoutMs).ok();
        qDebug() << (removed ? "removeTempFilesCommand SUCCESS" : "removeTempFilesCommand FAILURE");
    } else {
        qWarning().noquote() << "removeTempFilesCommand refused for the folder [" + work + "]";
    }
    qDebug().noquote() << "The Copy and Remove file took " + elapsedText(timer) + " milliseconds";
    qDebug() << "Sync to FLASHdrive...";
    timer.restart();
    // The package counts as written only once the stick took it.
    if (ok && (!StickWrites_c::flush(AppPaths.usbMount() + kPackageFolder) || !USBStick.isUSBStickPresent())) {
        // The stick is asked for again after the flush, so one pulled out during the copy turns
        // the result into a failure.
        qWarning() << "Package Software: the package could not be flushed to the stick";
        ok = false;
    }
    ::sync();
    qDebug().noquote() << "The sync took " + elapsedText(timer) + " milliseconds";
    qDebug() << "Software Package complete";
    qDebug() << "Package Software - End";
    return ok;
}
