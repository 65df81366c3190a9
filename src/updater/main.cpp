// AppRenew_5_12: the software updater. Run by the start script while the
// display program is stopped; finds a package on the stick or in the NVM
// software folder, checks it whole, rewrites the application partition and
// reports "success" or "error" in the result file.

#include "ResultFile.h"
#include "UnattendedUpdate.h"
#include "StickMount.h"
#include "USB_Manager.h"
#include "update_GUI_interface.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"
#include "WindowStart.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QThread>
#include <QtQml>

namespace {

// This tree takes the stick's place when no package is found there, so it must have the same
// folders below it as a stick.
const QString NvmSoftwareFolder = QStringLiteral("/opt/Quelm/nvm/software/");

bool exists(const QString &targetPath)
{
    return QFileInfo::exists(PlatformRoot::path(targetPath));
}

// Only arguments that start with "/" are mapped; options such as "-R" pass unchanged. The result
// is dropped, so an umount with nothing mounted or a mkdir of an existing folder does not stop the
// run.
void run(const QString &program, const QStringList &targetArguments)
{
    QStringList args;
    for (const QString &a : targetArguments)
        args << (a.startsWith(QLatin1Char('/')) ? PlatformRoot::path(a) : a);
    CommandRunner::run(program, args);
}

} // namespace

int main(int argc, char *argv[])
{
    const int arguments = argc - 1;
    // Portrait needs one or two arguments with the first exactly "1"; anything else gives
    // landscape.
    const bool portrait = (arguments == 1 || arguments == 2) && QByteArray(argv[1]) == "1";
    myApplication_Updater.set_rotation(portrait);
    myApplication_Updater.set_usbMountpoint(QStringLiteral("/media/usb"));
    myApplication_Updater.setUsbManager(&USBManager);
    const QString mount = myApplication_Updater.get_usbMountpoint();

    QGuiApplication app(argc, argv);
    WindowStart::chooseSceneGraph();
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("USBManager"), &USBManager);
    // The watcher and timers need the application object above. Their events arrive only once
    // app.exec() runs, so the search below relies on direct checks.
    USBManager.init();

    // A disk device without a mount suggests a stick that failed to mount. The hub is reset and
    // five seconds are given for the mount to appear before the search.
    if (!myApplication_Updater.isUsbMounted() && exists(QStringLiteral("/dev/sda"))) {
        USBManager.checkResetUsbHub();
        QThread::sleep(5);
    }

    bool found = false;
    // A result file that exists while no package is found means somebody waits for an answer,
    // which must then be "error". Without such a file the program ends silently.
    bool errorOwed = false;
    if (myApplication_Updater.isUsbMounted()) {
        qDebug() << "checkForApplication";
        found = myApplication_Updater.checkForApplication() != 0;
        if (!found)
            errorOwed = ResultFile::exists();
    }
    if (!found) {
        if (exists(NvmSoftwareFolder)) {
            qDebug() << "local Mount: " << NvmSoftwareFolder;
            // The search paths are fixed below "/media/usb", so the NVM folder is mounted there
            // and the same search serves both sources. Whatever was mounted is taken off first.
            run(QStringLiteral("umount"), {mount});
            qDebug() << "strCommandMkDir: " << (QStringLiteral("mkdir ") + mount);
            run(QStringLiteral("mkdir"), {mount});
            qDebug() << "strCommandMount: " << (QStringLiteral("mount -R ") + NvmSoftwareFolder + QLatin1Char(' ') + mount);
            run(QStringLiteral("mount"), {QStringLiteral("-R"), NvmSoftwareFolder, mount});
            if (myApplication_Updater.checkForApplication() != 0) {
                // This makes exitUpdaterApplication undo the mount at the end; when the search
                // fails, the branch below undoes it at once.
                myApplication_Updater.setRealUSBPresent(false);
                found = true;
            } else {
                if (ResultFile::exists())
                    errorOwed = true;
                qDebug() << "strCommandUmount: " << (QStringLiteral("umount ") + mount);
                run(QStringLiteral("umount"), {mount});
                StickMount::removeMountFolder(mount, "strCommandRMDir: ");
            }
        } else if (ResultFile::exists()) {
            errorOwed = true;
        }
    }
    if (!found) {
        if (errorOwed)
            ResultFile::write("error");
        return 0;
    }

    // init sends the package for checking straight away, so it may run only after
    // checkForApplication has filled in the paths and key.
    myApplication_Updater.init();
    qmlRegisterType<update_GUI_interface>("Update_GUI_interface", 1, 0, "Update_GUI_interface");
    // The property must be set before main.qml is loaded, as the window's bindings look it up by
    // name.
    view.rootContext()->setContextProperty(QStringLiteral("myApplication_Updater"), &myApplication_Updater);
    QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QGuiApplication::quit);
    // The update never depends on the window: without it, the run goes on.
    UnattendedUpdate unattended(myApplication_Updater);
    if (!WindowStart::show(view, QUrl(QStringLiteral("qrc:/main.qml"))))
        unattended.start();
    return app.exec();
}
