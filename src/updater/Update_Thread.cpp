/*
 * Checks a package and installs it by running system commands one after another. validate_upgrade
 * remembers the tag file and key of an accepted package, and updateApplication needs them to check
 * again before it frees, formats, mounts and fills the partition. The slots block while commands
 * run and while processes are given time to end, so they belong in a worker thread. Results leave
 * as signals: 1 or 2 for the check, and true for a failed installation.
 */
#include "Update_Thread.h"

#include "Checksum.h"
#include "PackageCheck.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <unistd.h>

const QString Update_Thread::ApplicationPartition = QStringLiteral("/dev/mmcblk3p4");
const QString Update_Thread::UnpackFolder = QStringLiteral("/mnt");

namespace {

// The status of a command: for a recorded one what the stand-ins judged,
// otherwise its exit status (non-zero when it could not run or was cut).
int statusOf(const CommandResult &r)
{
    if (r.recorded)
        return r.exitCode;
    if (!r.started)
        return 127;
    // A command that could not start counts as 127 and one that was cut as 124, the numbers a
    // shell and the timeout tool use. An exit code of -1 becomes 1, so callers need to test only
    // for zero.
    if (r.timedOut)
        return 124;
    return r.exitCode == -1 ? 1 : r.exitCode;
}

} // namespace

Update_Thread::Update_Thread(const QString &mountPoint, QObject *parent)
    : QObject(parent)
    , m_checksum(new checksum(this))
    , m_mountPoint(QStringLiteral("/media/usb"))
{
    m_mountPoint = mountPoint;
}

Update_Thread::~Update_Thread() = default;

void Update_Thread::report(const QString &status)
{
    qDebug() << "Update_Thread status:" << status;
    emit application_update_status(status);
}

bool Update_Thread::fitsNameLimit(const QString &text)
{
    // The limit counts bytes in the local encoding, not characters: in UTF-8, 64 two-byte letters
    // make 128 bytes and are refused.
    return text.toLocal8Bit().size() <= 127;
}

bool Update_Thread::mountPointMounted() const
{
    const CommandResult r = CommandRunner::run(QStringLiteral("mountpoint"), {PlatformRoot::path(m_mountPoint)});
    return statusOf(r) == 0;
}

QList<qint64> Update_Thread::parseProcessIds(const QByteArray &output, qint64 self, qint64 parent)
{
    QList<qint64> ids;
    for (const QByteArray &line : output.split('\n')) {
        for (const QByteArray &rawField : line.split(' ')) {
            const QByteArray field = rawField.trimmed();
            if (field.isEmpty())
                continue;
            bool digits = true;
            // toLongLong also accepts a sign, so "+812" would pass without this test. A number too
            // large for 64 bits passes here but leaves ok false.
            for (const char c : field)
                digits = digits && c >= '0' && c <= '9';
            bool ok = false;
            const qint64 id = field.toLongLong(&ok);
            if (!digits || !ok)
                continue;
            // Signalling id 0 would reach the updater's own process group and id 1 is init. With
            // self 700 and parent 650, the output "1 650 700 812" yields only 812.
            if (id <= 1 || id == self || id == parent)
                continue;
            ids.append(id);
        }
    }
    return ids;
}

int Update_Thread::killOffProcesses(const QString &device, bool force)
{
    const CommandResult r = CommandRunner::run(QStringLiteral("fuser"), {QStringLiteral("-m"), PlatformRoot::path(device)});
    const QList<qint64> ids = parseProcessIds(r.standardOutput, QCoreApplication::applicationPid(), qint64(getppid()));
    qDebug() << "Update_Thread::killOffProcesses" << device << "processes:" << ids;
    for (const qint64 id : ids)
        CommandRunner::run(QStringLiteral("kill"), {force ? QStringLiteral("-9") : QStringLiteral("-15"), QString::number(id)});
    // The count is of processes found, whether or not kill succeeded; updateApplication uses it to
    // decide if waiting is worthwhile.
    return ids.size();
}

bool Update_Thread::packageAcceptable(const QString &filePath, const QString &passwordPath, const QByteArray &key)
{
    if (!fitsNameLimit(filePath) || !fitsNameLimit(passwordPath)) {
        qWarning() << "Update_Thread: package path longer than 127 bytes refused";
        return false;
    }
    const PackageCheck::Result r = PackageCheck::run(filePath, passwordPath, key, PackageCheck::partitionRoom());
    if (!r.ok()) {
        qWarning() << "Update_Thread: package refused:" << r.problem;
        return false;
    }
    qDebug() << "Update_Thread: package checked," << r.members << "members," << r.roomNeeded << "bytes of"
             << r.roomAvailable;
    return true;
}

void Update_Thread::validate_upgrade(const QString &filePath, const QString &passwordPath, const QByteArray &key)
{
    // An unmounted stick folder fails the check before any path on it is read.
    if (!mountPointMounted()) {
        emit update_is_valid(2);
        report(QStringLiteral("Validation Failed!"));
        return;
    }
    report(QStringLiteral("Validating Upgrade"));
    qDebug() << "GetFileMd5Sum().....";
    qDebug() << "Update_Thread::validate_upgrade: Name + Path: " << filePath;
    if (!packageAcceptable(filePath, passwordPath, key)) {
        emit update_is_valid(2);
        report(QStringLiteral("Validation Failed!"));
        return;
    }
    // Both values are stored before the signal goes out, so an installation requested in answer to
    // it finds them.
    m_checkedTagFile = passwordPath;
    m_checkedKey = key;
    emit update_is_valid(1);
    report(QStringLiteral("Upgrade Verified"));
}

void Update_Thread::update_firmware(const QString &fileName, const QString &folder)
{
    if (!mountPointMounted()) {
        emit update_complete(true);
        return;
    }
    const int status = updateApplication(fileName, folder);
    qDebug() << "Update_Thread::update_firmware status = " << status;
    // The flag means failure: status 0 sends false, any other status sends true.
    emit update_complete(status != 0);
    emit finished();
}

int Update_Thread::updateApplication(const QString &fileName, const QString &folder)
{
    qDebug() << "Update_Thread::updateApplication filename: " << fileName;
    const QString packagePath = folder + QStringLiteral("/") + fileName;
    if (!fitsNameLimit(fileName) || !fitsNameLimit(packagePath)) {
        qWarning() << "Update_Thread::updateApplication: package name or path longer than 127 bytes refused";
        return 1;
    }
    // The package may have changed since the tag check (a stick swapped or
    // pulled): everything is checked again, right before the partition is
    // touched.
    if (m_checkedTagFile.isEmpty()) {
        qWarning() << "Update_Thread::updateApplication: no verified package";
        return 1;
    }
    // The path is rebuilt from folder and name, but the tag file and key are those the earlier
    // check accepted.
    if (!packageAcceptable(packagePath, m_checkedTagFile, m_checkedKey))
        return 2;

    const QString device = PlatformRoot::path(ApplicationPartition);
    const QString target = PlatformRoot::path(UnpackFolder);
    // Processes get signal 15 first and up to five seconds to end, then signal 9 and five more,
    // then a last signal 9 for stragglers. With nobody on the partition there is no wait. The
    // unmapped name is passed because killOffProcesses applies PlatformRoot itself.
    if (killOffProcesses(ApplicationPartition, false) > 0)
        QThread::sleep(5);
    if (killOffProcesses(ApplicationPartition, true) > 0)
        QThread::sleep(5);
    killOffProcesses(ApplicationPartition, true);

    report(QStringLiteral("Formatting Application Partition"));
    qDebug() << "Update_Thread::updateApplication unmounting Application Partition";
    // The status is not used, since umount also fails when the partition was not mounted; the
    // format below decides.
    CommandRunner::run(QStringLiteral("umount"), {QStringLiteral("-f"), device});

    qDebug() << "Update_Thread::updateApplication Formatting Application Partition";
    const QStringList mkfsArgs = {QStringLiteral("-j"), QStringLiteral("-F"), device};
    qDebug() << "command: " << (QStringLiteral("mkfs.ext4 ") + mkfsArgs.join(QLatin1Char(' ')));
    // From this step on the old application is gone, so a later failure leaves no complete
    // application on the partition. -F keeps mkfs from asking questions that nobody could answer.
    int status = statusOf(CommandRunner::run(QStringLiteral("mkfs.ext4"), mkfsArgs, -1));
    if (status != 0)
        return status;

    qDebug() << "Update_Thread::updateApplication mounting formatted Application Partition";
    status = statusOf(CommandRunner::run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("ext4"), device, target}));
    if (status != 0)
        return status;

    report(QStringLiteral("Writing Application"));
    const CommandResult unpack = CommandRunner::run(
        QStringLiteral("tar"), {QStringLiteral("-xzvf"), PlatformRoot::path(packagePath), QStringLiteral("-C"), target}, -1);
    status = statusOf(unpack);
    if (status != 0) {
        qWarning() << "Update_Thread::updateApplication: tar failed:" << unpack.standardError.left(2000);
        return status;
    }
    // The new tree is on the disk before anyone may read "success".
    ::sync();

    report(QStringLiteral("Application Written"));
    // The last unmount counts too: if it fails, the installation is reported as failed although
    // the files were written.
    return statusOf(CommandRunner::run(QStringLiteral("umount"), {target}));
}
