/*
 * Finds the package, hands it to a worker thread and keeps the state that the window or the
 * unattended run reads. checkForApplication must succeed before init, which builds the worker and
 * requests the check; update_system requests the installation later. Requests and answers cross
 * the threads as queued signals, so the state fields change only in this object's thread. The
 * slots that take the answers also write the result file, and exitUpdaterApplication undoes a
 * mount made in place of a stick.
 */
#include "update_GUI_interface.h"

#include "PackageKeys.h"
#include "ResultFile.h"
#include "StickMount.h"
#include "USB_Manager.h"
#include "Update_Thread.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <cstdio>

#include <dirent.h>

// The three lists belong together by index: entry i of each gives the folder, the tag file and the
// key of one package layout. A new layout needs an entry in all three, in the same position.
QStringList ApplicationDirs;
QStringList PasswordFilePaths;
QList<QByteArray> KeyStrings;
const QString APP_VERSION = QStringLiteral("V4.00");

update_GUI_interface::update_GUI_interface(QObject *parent)
    : QObject(parent)
{
    // The lists are global, and QML can create further objects of this registered type. Clearing
    // first keeps a second construction from doubling the entries.
    ApplicationDirs.clear();
    PasswordFilePaths.clear();
    KeyStrings.clear();
    ApplicationDirs << QStringLiteral("/media/usb/application/release/")
                    << QStringLiteral("/media/usb/application5_12_3/release/");
    PasswordFilePaths << QStringLiteral("/media/usb/application/.boringfile")
                      << QStringLiteral("/media/usb/application5_12_3/.boringfile");
    KeyStrings << PackageKeys::keyOrig() << PackageKeys::key5_12_3();
}

// The program's two global objects, defined after the tables above (same
// file: constructed in this order before main runs).
USB_Manager_c USBManager;
// Destruction runs in reverse, so the updater goes before the USB manager it points to.
update_GUI_interface myApplication_Updater;

update_GUI_interface::~update_GUI_interface()
{
    // The thread must have stopped before the worker is deleted, or a slot could still be running
    // on it.
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
    delete m_worker.data(); // only one that has not deleted itself
}

void update_GUI_interface::set_rotation(bool rotate)
{
    m_rotateView = rotate;
    m_screenWidth = rotate ? 1024 : 1280;
    m_screenHeight = rotate ? 1280 : 800;
}

bool update_GUI_interface::verifyUpgradePasswordVersion(const QString &tagFilePath)
{
    QFile f(PlatformRoot::path(tagFilePath));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = f.readLine(128);
    // Bytes 32 and 33 must be "V1", so the line needs at least 34 bytes before they may be read.
    return line.size() >= 34 && line.at(32) == 'V' && line.at(33) == '1';
}

bool update_GUI_interface::findUpgradeFileInFolder(const QString &folder, const QString &pattern, QString &name)
{
    DIR *dir = opendir(QFile::encodeName(PlatformRoot::path(folder)).constData());
    if (!dir)
        return false;
    const QByteArray wanted = pattern.toLocal8Bit();
    bool result = false;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        std::printf("%s\n", entry->d_name);
        // The pattern may stand anywhere in the name, so "a.tar.gz.old" matches too. The first
        // match in directory order decides, and later entries are not looked at.
        if (!entryName.contains(wanted))
            continue;
        if (entryName.size() > 127) {
            // The target's name buffer holds 127 bytes: such a package is
            // refused, never cut to a shorter name.
            qWarning() << "package name longer than 127 bytes refused in" << folder;
            break;
        }
        name = QFile::decodeName(entryName);
        // The longer name is tested first because "application5_12_3" also contains "application"
        // and would otherwise be judged by the wrong tag file.
        if (folder.contains(QLatin1String("application5_12_3")))
            result = verifyUpgradePasswordVersion(QStringLiteral("/media/usb/application5_12_3/.boringfile"));
        else if (folder.contains(QLatin1String("application")))
            result = verifyUpgradePasswordVersion(QStringLiteral("/media/usb/application/.boringfile"));
        break;
    }
    std::fflush(stdout);
    closedir(dir);
    return result;
}

bool update_GUI_interface::findUpgradeFile(const QString &folder, const QString &pattern, QString &name)
{
    // The inner search sets the name even when the tag version is wrong, so a local string keeps
    // the caller's name untouched on failure.
    QString found;
    if (!findUpgradeFileInFolder(folder, pattern, found))
        return false;
    name = found;
    return true;
}

int update_GUI_interface::checkForApplication()
{
    int count = 0;
    for (int i = 0; i < ApplicationDirs.size(); ++i) {
        QString name;
        if (!findUpgradeFile(ApplicationDirs.at(i), QStringLiteral(".tar.gz"), name))
            continue;
        const QString path = ApplicationDirs.at(i) + name;
        if (!Update_Thread::fitsNameLimit(path)) {
            qWarning() << "package path longer than 127 bytes refused:" << ApplicationDirs.at(i);
            continue;
        }
        // Opening the file proves that it can be read before it counts as found. The entries
        // already end in "/", and POSIX treats the repeated slashes as one.
        QFile package(PlatformRoot::path(ApplicationDirs.at(i) + QStringLiteral("//") + name));
        if (!package.open(QIODevice::ReadOnly))
            continue;
        ++count;
        // The fields are overwritten together, so with packages in both folders the count is 2 and
        // the second folder's package is used with its own tag file and key.
        m_applicationName = name;
        m_applicationDir = ApplicationDirs.at(i);
        m_applicationPath = path;
        m_applicationShortPath = path;
        // With the mount point "/media/usb", "/media/usb/application/release/a.tar.gz" becomes
        // "/application/release/a.tar.gz".
        m_applicationShortPath.remove(m_usbMountpoint);
        m_passwordFilePath = PasswordFilePaths.at(i);
        m_key = KeyStrings.value(i);
        package.close();
    }
    if (count > 0) {
        emit application_report_present(true);
        emit application_report_fname(m_applicationName);
        return count;
    }
    emit application_report_present(false);
    return 0;
}

bool update_GUI_interface::resultIsPending()
{
    return ResultFile::exists() && ResultFile::read() == "pending";
}

void update_GUI_interface::init()
{
    // The worker gets no parent, because Qt refuses to move an object with a parent to another
    // thread.
    m_worker = new Update_Thread(m_usbMountpoint);
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("Updater Worker"));
    m_worker->moveToThread(m_thread);

    m_applicationPercent = 0;
    m_applicationErrorStatus = false;
    m_updateComplete = false;
    m_updateError = false;
    m_applicationUpdateStatus.clear();

    connect(m_worker, &Update_Thread::update_is_valid, this, &update_GUI_interface::set_update_valid, Qt::QueuedConnection);
    connect(m_worker, &Update_Thread::application_update_status, this,
            &update_GUI_interface::set_application_update_status, Qt::QueuedConnection);
    connect(m_worker, &Update_Thread::application_error_status, this,
            &update_GUI_interface::set_application_error_status, Qt::QueuedConnection);
    connect(m_worker, &Update_Thread::update_complete, this, &update_GUI_interface::set_update_complete, Qt::QueuedConnection);
    connect(this, &update_GUI_interface::request_validate_upgrade, m_worker, &Update_Thread::validate_upgrade,
            Qt::QueuedConnection);
    connect(this, &update_GUI_interface::request_firmware_upgrade, m_worker, &Update_Thread::update_firmware,
            Qt::QueuedConnection);
    // The worker deletes itself once an installation reports its end, and the thread object
    // follows when its loop has ended. The destructor handles whatever is left.
    connect(m_worker, &Update_Thread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);

    // "pending" must be read now, because the answers to the check and the installation overwrite
    // the result file.
    m_autoUpdate = resultIsPending();
    m_quelmLinkGateway = isQUELMGatewayPresent();
    m_thread->start(QThread::InheritPriority);
    emit sig_VersionSet();
    // The signal is sent last, when the connections exist; being queued, it waits until the
    // worker's event loop takes it.
    emit request_validate_upgrade(m_applicationPath, m_passwordFilePath, m_key);
}

void update_GUI_interface::update_system()
{
    emit request_firmware_upgrade(m_applicationName, m_applicationDir);
}

void update_GUI_interface::set_update_valid(int valid)
{
    m_updateValid = valid;
    // A refused package settles the result at once. After an accepted one the file stays as it is
    // until the installation ends.
    if (valid != 1)
        ResultFile::write("error");
}

void update_GUI_interface::set_update_complete(bool failed)
{
    m_updateError = failed;
    m_updateComplete = true;
    ResultFile::write(failed ? QByteArray("error") : QByteArray("success"));
    if (m_thread)
        m_thread->quit();
}

void update_GUI_interface::clear_update_status()
{
    // Only the completion flags are reset; the verdict on the package stays.
    m_updateComplete = false;
    m_updateError = false;
}

bool update_GUI_interface::isUsbMounted() const
{
    return m_usbManager && m_usbManager->isUSBStickPresent();
}

QString update_GUI_interface::get_current_version() const
{
    // The path must be set before the QSettings objects below are made, as existing ones do not
    // follow it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PlatformRoot::path(QStringLiteral("/.config/")));
    QString folder;
    {
        // The probe stores nothing; its file name only reveals the folder in which QSettings keeps
        // this organisation's files.
        QSettings probe(QStringLiteral("QUELM"), QStringLiteral("temp"));
        folder = probe.fileName();
        folder.truncate(folder.lastIndexOf(QLatin1Char('/')));
    }
    const QStringList matches = QDir(folder).entryList({QStringLiteral("*Versions.conf")}, QDir::Files, QDir::Unsorted);
    QString name = matches.isEmpty() ? QStringLiteral("Versions") : matches.first();
    // QSettings adds the ending itself, so "AVersions.conf" must be passed as "AVersions".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    name = dot >= 0 ? name.left(dot) : QString();
    QSettings *versions = new QSettings(QStringLiteral("QUELM"), name);
    const QString value = versions->value(QStringLiteral("LastVersion"), QString()).toString();
    delete versions;
    return value;
}

QString update_GUI_interface::softwareReleaseNotesGet() const
{
    // File names on the target are case-sensitive, so both spellings are tried and the first that
    // opens wins. Without either, the result is a null string.
    for (const QString &name : {QStringLiteral("releaseNotes.txt"), QStringLiteral("ReleaseNotes.txt")}) {
        QFile f(PlatformRoot::path(m_applicationDir + QStringLiteral("/") + name));
        if (f.open(QIODevice::ReadOnly))
            return QString::fromLatin1(f.readAll());
    }
    return QString();
}

bool update_GUI_interface::isQUELMGatewayPresent() const
{
    // The vendor column is what can show the name, though a match anywhere in a line counts. A
    // command that gives no output yields false.
    const CommandResult r = CommandRunner::run(QStringLiteral("lsblk"), {QStringLiteral("-o"), QStringLiteral("name,vendor,mountpoint")}, 30000);
    for (const QByteArray &line : r.standardOutput.split('\n')) {
        if (line.contains("QUELM"))
            return true;
    }
    return false;
}

void update_GUI_interface::exitUpdaterApplication()
{
    // Here the mount point holds the NVM folder, mounted by main, so it is unmounted and its
    // folder removed. A real stick is left mounted.
    if (!m_realUSBPresent) {
        qDebug() << "strCommandUmount: " << (QStringLiteral("umount ") + m_usbMountpoint);
        CommandRunner::run(QStringLiteral("umount"), {PlatformRoot::path(m_usbMountpoint)});
        StickMount::removeMountFolder(m_usbMountpoint, "strCommandRMDir: ");
    }
    // The worker's thread ends with the program's event loop, not after it:
    // what the thread keeps of its own (the crypto library's per-thread
    // state) is freed while the program still runs.
    if (m_thread)
        m_thread->quit();
    QCoreApplication::quit();
}
