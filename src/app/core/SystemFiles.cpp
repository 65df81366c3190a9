#include "SystemFiles.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "ErrorLog.h"
#include "PlatformRoot.h"
#include "Settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

const QFile::Permissions MODE_0755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
    | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions MODE_0644 = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
    | QFile::ReadGroup | QFile::ReadOther;

QString A() { return AppPaths_c::APP_PATHS_BASE_APP_PATH; }
QString R() { return AppPaths_c::APP_PATHS_OPT_QUELM_PATH; }
QString package() { return A() + QStringLiteral("linuxSystemFiles/"); }

// Scripts and helper programs embedded in the program, installed at every
// start in this order. The "utilities" folder is made before the first
// file that goes there.
struct ResourceFile
{
    const char *resource;
    const char *destination; // below the application folder
};
const ResourceFile resourceFiles[] = {
    {":/utilities/WatchDawg.sh", "WatchDawg.sh"},
    {":/utilities/StartApp.sh", "utilities/StartApp.sh"},
    {":/utilities/StartIoFlasherApp_5_12.sh", "utilities/StartIoFlasherApp_5_12.sh"},
    {":/utilities/IoFlasher_5_12", "bin/IoFlasher_5_12"},
    {":/utilities/USBCheck.sh", "USBCheck.sh"},
    {":/utilities/dropCache.sh", "dropCache.sh"},
    {":/utilities/StartFactoryApp.sh", "utilities/StartFactoryApp.sh"},
    {":/utilities/ExitFactoryApp.sh", "utilities/ExitFactoryApp.sh"},
    {":/utilities/QrImager_5_12", "utilities/QrImager"},
    {":/utilities/QrImagerGui", "utilities/libQrImagerGui.so"}, // the QR tool's drawing module, beside it
    {":/utilities/PassMint_5_12", "utilities/PassMint_5_12"}, // the passcode tool of the packaging script
};

void makeFolder(const QString &path, const QString &logLine)
{
    if (QDir(path).exists())
        return;
    qDebug().noquote() << logLine;
    QDir().mkpath(path);
}

// Installs one file that udev must see; true when it was installed now.
bool installForUdev(const QString &source, const QString &destination, bool executable, const QString &logLine)
{
    if (QFile::exists(destination))
        return false;
    qDebug().noquote() << logLine;
    return SystemFiles_c::installFile(source, destination, executable);
}

// Compared in place (the embedded programs are stored uncompressed, so a
// resource maps as the file does): copying megabytes of programs into
// memory twice on every start was most of this step's time.
bool sameContent(const QString &source, const QString &destination)
{
    QFile a(source);
    QFile b(destination);
    if (!b.exists() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    const qint64 size = a.size();
    if (size == 0)
        return true;
    const uchar *pa = a.map(0, size);
    const uchar *pb = b.map(0, size);
    if (pa && pb)
        return std::memcmp(pa, pb, size_t(size)) == 0;
    return a.readAll() == b.readAll();
}

int versionPart(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace

bool SystemFiles_c::installFile(const QString &source, const QString &destination, bool executable)
{
    if (!QFile::exists(source)) {
        qDebug().noquote() << "SystemFiles_c: not in this build or package, skipped:" << source;
        return false;
    }
    QDir().mkpath(QFileInfo(destination).absolutePath());
    // Every start installs the files again: one that is already in place,
    // byte for byte, is left as it is (no rewrite, no flush to the card).
    if (sameContent(source, destination))
        return QFile::setPermissions(destination, executable ? MODE_0755 : MODE_0644);
    // (Compared with the package at every start: a copy a power cut left
    // empty is installed again.)
    if (!Settings_c::replaceFile(source, destination, Settings_c::Flush::Later)) {
        qWarning().noquote() << "SystemFiles_c: cannot install" << source << "as" << destination;
        return false;
    }
    return QFile::setPermissions(destination, executable ? MODE_0755 : MODE_0644);
}

bool SystemFiles_c::usbMountScriptOutdated(const QString &previousVersion)
{
    const QStringList parts = previousVersion.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return true;
    const int major = versionPart(parts.at(0));
    return major <= 1 || (major == 2 && versionPart(parts.at(1)) <= 3);
}

bool SystemFiles_c::installSystemFiles(const QString &previousVersion, const Hooks &hooks)
{
    const QString mountScript = R() + QStringLiteral("usb-mount.sh");
    const QString mountScriptSource = package() + QStringLiteral("usb-mount.sh");
    bool rebootNeeded = false;
    // An outdated script is replaced in one step (installFile is atomic), and
    // only by one the package holds: without a replacement the old script
    // keeps USB sticks mounting.
    if (usbMountScriptOutdated(previousVersion) && QFile::exists(mountScript)) {
        if (QFile::exists(mountScriptSource)) {
            qDebug().noquote() << A() + QStringLiteral("usb-mount.sh outdated...replacing...");
            rebootNeeded = installFile(mountScriptSource, mountScript, true);
        } else {
            qWarning() << "SystemFiles_c: usb-mount.sh is outdated but the package holds no replacement; kept";
        }
    } else {
        rebootNeeded = installForUdev(mountScriptSource, mountScript, true,
                                      A() + QStringLiteral("usb-mount.sh not present...adding..."));
    }
    const QString rule = PlatformRoot::path(QStringLiteral("/lib/udev/rules.d/99-usb-auto-mount.rules"));
    rebootNeeded |= installForUdev(package() + QStringLiteral("99-usb-auto-mount.rules"), rule, false,
                                   QStringLiteral("/lib/udev/rules.d/99-usb-auto-mount.rules not present....adding......."));

    qDebug() << "copying the latest.... /usr/bin/AppRenew_5_12";
    installFile(package() + QStringLiteral("AppRenew_5_12"), PlatformRoot::path(QStringLiteral("/usr/bin/AppRenew")), true);
    installFile(package() + QStringLiteral("udev-cache"), PlatformRoot::path(QStringLiteral("/etc/default/udev-cache")), false);

    if (hooks.stopWatchdog)
        hooks.stopWatchdog();

    for (const ResourceFile &f : resourceFiles) {
        const QString destination = A() + QLatin1String(f.destination);
        if (destination.contains(QLatin1String("/utilities/")))
            QDir().mkpath(A() + QStringLiteral("utilities"));
        installFile(QLatin1String(f.resource), destination, true);
    }

    updateVirtualKeyboardFiles();
    return rebootNeeded;
}

void SystemFiles_c::checkUpdateSystemFiles(const QString &previousVersion, const Hooks &hooks)
{
    if (!installSystemFiles(previousVersion, hooks))
        return;
    if (hooks.recordCurrentVersion)
        hooks.recordCurrentVersion();
    qDebug() << "linux system files update....REBOOTING....";
    CommandRunner::runShell(QStringLiteral("reboot"), 30000);
    // The system is going down; start-up goes no further.
    for (;;)
        QThread::sleep(1);
}

void SystemFiles_c::updateVirtualKeyboardFiles()
{
    const QString bin = A() + QStringLiteral("bin/");
    const QString plugins = A() + QStringLiteral("plugins/");
    const QString styles = bin + QStringLiteral("QtQuick/Enterprise/VirtualKeyboard/Styles/");

    makeFolder(bin + QStringLiteral("platforminputcontexts"),
               QStringLiteral("Creating path to ") + bin + QStringLiteral("platforminputcontexts"));
    installFile(plugins + QStringLiteral("libqtvirtualkeyboardplugin_5_12.so"),
                bin + QStringLiteral("platforminputcontexts/libqtvirtualkeyboardplugin.so"), true);

    makeFolder(styles, QStringLiteral("Creating path to ") + bin + QStringLiteral("/QtQuick/Enterprise/VirtualKeyboard/Styles"));
    qDebug() << "copying the latest virtual keyboard Styles  -- 5.12 ";
    installFile(plugins + QStringLiteral("libqtvirtualkeyboardstylesplugin_5_12.so"),
                styles + QStringLiteral("libqtvirtualkeyboardstylesplugin.so"), true);
    installFile(plugins + QStringLiteral("plugins.qmltypes"), styles + QStringLiteral("plugins.qmltypes"), false);
    installFile(plugins + QStringLiteral("qmldir"), styles + QStringLiteral("qmldir"), false);

    const QString keyboard = A() + QStringLiteral("qtvirtualkeyboard");
    makeFolder(keyboard, QStringLiteral("Creating path to ") + keyboard);
    if (QDir(plugins + QStringLiteral("pinyin")).exists())
        CommandRunner::run(QStringLiteral("cp"), {QStringLiteral("-f"), QStringLiteral("-R"), plugins + QStringLiteral("pinyin"), keyboard}, -1);
}

void SystemFiles_c::cleanUpTempFiles(const QString &folder)
{
    for (const QString &name : AppPaths_c::subFolderNames(folder))
        cleanUpTempFiles(folder + name + QLatin1Char('/'));

    const QDir dir(folder);
    if (!dir.exists())
        return;
    QStringList temporary = AppPaths_c::fileNames(folder, {QStringLiteral("*.ini.*"), QStringLiteral("*.dat.*")});
    // A damaged store's copy ("<file>.corrupt") is kept for the operator,
    // not a temporary file.
    temporary.erase(std::remove_if(temporary.begin(), temporary.end(),
                                   [](const QString &name) { return name.endsWith(QLatin1String(".corrupt")); }),
                    temporary.end());
    if (!temporary.isEmpty())
        qDebug().noquote() << "cleanUpTempFiles - " << dir.absolutePath();
    for (const QString &name : temporary) {
        qDebug().noquote() << "cleanUpTempFiles - Removing: " << name;
        const QString path = dir.path() + QLatin1Char('/') + name;
        ErrorLog_c::write(QStringLiteral("cleanUpTempFiles - Removing:  ") + path, ErrorLog_c::EVENT_SEVERITY_ERROR);
        QFile::remove(path);
    }
}
