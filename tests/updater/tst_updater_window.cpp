// The updater's window with the real interface object, worker thread and
// USB manager, on packages from the package builder: every screen reached
// and left by touch, rendered in both orientations (PNGs in
// build/test-artifacts), texts and buttons asserted on what is shown.

#include "UpdaterRig.h"

#include "MountTable.h"
#include "PackageKeys.h"
#include "USB_Manager.h"
#include "update_GUI_interface.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QTouchDevice>
#include <QtQml>
#include <QtTest>

#include <memory>

using namespace UpdaterRig;

namespace {

// One touch device serves the whole run. It is created on first use, when the application object
// already exists, and not during static initialisation.
QTouchDevice *touchScreen()
{
    static QTouchDevice *device = QTest::createTouchDevice();
    return device;
}

// Holds one complete updater. Members are destroyed in reverse order: the view first, then the
// interface object its QML refers to, and last the USB manager that both use. Keep this order when
// adding members.
struct Window
{
    USB_Manager_c usb;
    std::unique_ptr<update_GUI_interface> gui;
    QQuickView view;

    // Brings the updater up to an exposed window, or returns false if no application package is
    // found, the QML does not load or the window is not exposed. With fromNvm the interface is
    // told that no real stick is present.
    bool open(bool portrait, bool fromNvm = false)
    {
        gui.reset(new update_GUI_interface);
        gui->set_rotation(portrait);
        gui->setUsbManager(&usb);
        view.rootContext()->setContextProperty("USBManager", &usb);
        usb.init();
        // A result of 0 means that no package was found; there is nothing to show then.
        if (gui->checkForApplication() == 0)
            return false;
        gui->setRealUSBPresent(!fromNvm);
        gui->init();
        // Has to be set before setSource(): the QML is evaluated while loading and would find the
        // name undefined.
        view.rootContext()->setContextProperty("myApplication_Updater", gui.get());
        view.setSource(QUrl("qrc:/main.qml"));
        if (view.status() != QQuickView::Ready)
            return false;
        // The window as wide and high as what the root item covers once turned.
        view.resize(portrait ? QSize(1280, 1024) : QSize(1280, 800));
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
    // Searches by objectName through the whole tree below the root and gives a null pointer when
    // nothing matches.
    QQuickItem *item(const char *name) const { return view.rootObject()->findChild<QQuickItem *>(name); }
    // isVisible() also takes hidden parents into account, whereas opacity() is the item's own
    // value only. A name that does not exist counts as not shown, so a misspelt name would satisfy
    // a negative check.
    bool shown(const char *name) const
    {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->opacity() > 0;
    }
    QString text(const char *name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    // Touches the centre of the item, mapped to scene coordinates so that it also lands when the
    // root item is turned. Press and release are separate sequences, each sent when its temporary
    // object ends. A missing item fails the test but returns only from this helper.
    void touch(const char *name)
    {
        QQuickItem *i = item(name);
        QVERIFY2(i, name);
        const QPoint p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        QTest::touchEvent(&view, touchScreen()).press(0, p, &view);
        QTest::touchEvent(&view, touchScreen()).release(0, p, &view);
    }
    // Keeps the picture for viewing and returns the same image, so the colours are checked on
    // exactly what was saved.
    QImage grab(const QString &name)
    {
        const QImage image = view.grabWindow();
        image.save(TestRoot::artifactDir() + "/updater-" + name + ".png");
        return image;
    }
    // Whether some rendered pixel inside the item has the colour.
    bool hasColour(const QImage &image, const char *name, std::function<bool(const QColor &)> wanted)
    {
        // The item must exist here. Its area is mapped through the rotation and clipped to the
        // image, so that no pixel outside is read.
        QQuickItem *i = item(name);
        const QRect area = i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).toAlignedRect() & image.rect();
        // Looking at every second pixel in both directions is enough for filled areas and large
        // text; a line one pixel wide could be missed.
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                if (wanted(image.pixelColor(x, y)))
                    return true;
            }
        }
        return false;
    }
};

void recordCurrentVersion(const QString &version)
{
    // The path must be redirected before the QSettings object is created, or the version would go
    // to the real user's settings instead of the test root.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PlatformRoot::path("/.config/"));
    QSettings s("QUELM", "app_Versions");
    s.setValue("LastVersion", version);
    // Writes the value out now, so that the interface object reading the settings later finds it.
    s.sync();
}

// Sets up a stick with a package of the given variant and an installed older tree. freshRoot()
// comes first because the other steps fill the root it prepares. The recorded 5.12.2 is what the
// window shows as the current version.
void prepareStick(const QString &variant = QStringLiteral("good"))
{
    freshRoot();
    mountStick();
    QVERIFY(!makePackage(variant).isEmpty());
    installOldTree();
    recordCurrentVersion("5.12.2");
}

} // namespace

class TestUpdaterWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests: the type has to be registered before the first window loads the
    // QML that may import it.
    void initTestCase()
    {
        qmlRegisterType<update_GUI_interface>("Update_GUI_interface", 1, 0, "Update_GUI_interface");
        USB_Manager_c::setScheduler([](int, QObject *, std::function<void()>) {}); // no stick rescans here
    }

    void manualUpdate_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::newRow("landscape") << false;
        QTest::newRow("portrait") << true;
    }
    // Waiting, valid, release notes shown and hidden, installing, success
    // with the stick still in, the stick removed, Exit, leaving.
    void manualUpdate()
    {
        QFETCH(bool, portrait);
        const QString o = portrait ? "portrait" : "landscape";
        prepareStick();
        Window w;
        QVERIFY(w.open(portrait));
        // In portrait the root item is 1024 x 1280 and turned by 90 degrees, which fills the 1280
        // x 1024 window exactly.
        QCOMPARE(w.view.rootObject()->width(), portrait ? 1024.0 : 1280.0);
        QCOMPARE(w.view.rootObject()->height(), portrait ? 1280.0 : 800.0);
        QCOMPARE(w.view.rootObject()->property("angle").toInt(), portrait ? 90 : 0);
        // The package is checked in the worker thread, so the button appears some time after
        // open() and has to be waited for. The checks after it can then be made at once.
        QTRY_VERIFY(w.shown("program_button"));
        QVERIFY(w.shown("exit_button"));
        QCOMPARE(w.text("txtTitle"), QString("System Updater(V4.00)"));
        QCOMPARE(w.text("txtCurrentVersion"), QString("Current Version: 5.12.2"));
        // The path is shown as seen from the top of the stick, without the mount folder.
        QCOMPARE(w.text("application_fname"), QString("Upgrade File: /application5_12_3/release/application5_12_3.tar.gz"));
        QVERIFY(!w.shown("upgrade_invalid"));
        QVERIFY(w.shown("rectReleaseNotesButton"));
        QCOMPARE(w.text("txtReleaseNotesButton"), QString("Show\nRelease Notes"));
        QImage image = w.grab("valid-" + o);
        QVERIFY(w.hasColour(image, "program_button", [](const QColor &c) { return c == QColor("silver"); }));

        w.touch("rectReleaseNotesButton");
        QTRY_VERIFY(w.shown("rectReleaseNotes"));
        QVERIFY(w.text("txtReleaseNotes").startsWith("Release 5.12.3"));
        QCOMPARE(w.text("txtReleaseNotesButton"), QString("Hide\nRelease Notes"));
        image = w.grab("release-notes-" + o);
        // Finding both the background and the text colour shows that the notes were really
        // painted, which the visible flag alone does not prove.
        QVERIFY(w.hasColour(image, "rectReleaseNotes", [](const QColor &c) { return c == QColor("white"); }));
        QVERIFY(w.hasColour(image, "rectReleaseNotes", [](const QColor &c) { return c == QColor("blue"); }));
        w.touch("rectReleaseNotesButton");
        QTRY_VERIFY(!w.shown("rectReleaseNotes"));

        w.touch("program_button");
        // The installation really runs in the worker, so it gets far more time than the default of
        // the QTRY macros.
        QTRY_VERIFY_WITH_TIMEOUT(w.shown("upgrade_success"), 20000);
        QCOMPARE(w.text("upgrade_success_text"), QString("System Update Success!"));
        QCOMPARE(w.text("upgrade_success_text_Instructions"), QString("Please Remove USB Stick"));
        // While the stick is still mounted there is no way out: Exit appears only after its
        // removal.
        QVERIFY(!w.shown("exit_button"));
        QVERIFY(!w.shown("program_button"));
        QCOMPARE(result(), QByteArray("success"));
        w.grab("success-remove-stick-" + o);

        // Only the mount table changes. The window has to notice this by itself, hence the waiting
        // checks that follow.
        MountTable::write({}); // the stick is pulled
        QTRY_COMPARE(w.text("upgrade_success_text_Instructions"), QString("Press Exit"));
        QTRY_VERIFY(w.shown("exit_button"));
        w.grab("success-press-exit-" + o);

        // Exit does not close the window at once: it shows the starting text first, and the root
        // item is hidden later.
        w.touch("exit_button");
        QTRY_VERIFY(w.shown("txtAppStarting"));
        QVERIFY(!w.shown("exit_button"));
        QVERIFY(!w.shown("application_fname"));
        w.grab("leaving-" + o);
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.rootObject()->isVisible(), 5000); // gone after 3 s
    }

    void invalidPackage_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::newRow("landscape") << false;
        QTest::newRow("portrait") << true;
    }
    // The red screen: only Exit, no release notes, "error" already written.
    void invalidPackage()
    {
        QFETCH(bool, portrait);
        prepareStick("wrong-tag");
        // Written after prepareStick(), whose fresh root would not keep it, and before open(), so
        // that the interface starts with an update already pending.
        writeResult("pending"); // an automatic update does not leave by itself either
        Window w;
        QVERIFY(w.open(portrait));
        QTRY_VERIFY(w.shown("upgrade_invalid"));
        QCOMPARE(w.text("txtUpgradeFailed"), QString("Validation failed - Upgrade file mismatch"));
        QCOMPARE(w.text("txtUpgradeFailed_Instructions"), QString("Check for Correct Files on USB Stick"));
        QVERIFY(!w.shown("program_button"));
        QVERIFY(w.shown("exit_button"));
        QVERIFY(!w.shown("rectReleaseNotesButton"));
        // The stored result must have moved from "pending" to "error" while the window is still
        // open, without waiting for Exit.
        QCOMPARE(result(), QByteArray("error"));
        const QImage image = w.grab(QString("invalid-") + (portrait ? "portrait" : "landscape"));
        QVERIFY(w.hasColour(image, "upgrade_invalid", [](const QColor &c) { return c == QColor("red"); }));
        QVERIFY(w.hasColour(image, "txtUpgradeFailed", [](const QColor &c) { return c == QColor("black"); }));
        // An automatic update that succeeds leaves after 1 s. Waiting 1.5 s therefore shows that a
        // failed one stays.
        QTest::qWait(1500);
        QVERIFY(w.view.rootObject()->isVisible());
        w.touch("exit_button");
        QTRY_VERIFY(w.shown("txtAppStarting"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.rootObject()->isVisible(), 5000);
    }

    // A remote update from the NVM folder starts by itself and leaves by
    // itself after success; the stick warning never shows.
    void automaticUpdate()
    {
        freshRoot();
        const QString nvm = "/opt/Quelm/nvm/software/";
        QVERIFY(!makePackage("good", "application5_12_3", {}, nvm).isEmpty());
        installOldTree();
        writeResult("pending");
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb"))); // the remote update's mount folder
        // Binds the NVM folder recursively onto the stick's mount folder, so the updater finds the
        // package under the same path as on a real stick.
        QVERIFY(CommandRunner::run("mount", {"-R", PlatformRoot::path(nvm), PlatformRoot::path("/media/usb")}).exitCode == 0);
        Window w;
        QVERIFY(w.open(false, true));
        QVERIFY(w.gui->autoUpdate());
        // The update starts without a touch, so it may already be over when open() returns; either
        // screen is right here.
        QVERIFY(w.shown("txtAutoUpdate") || w.shown("upgrade_success"));
        QVERIFY(!w.shown("program_button"));
        w.grab("automatic-start");
        bool warned = false;
        QElapsedTimer t;
        t.start();
        // Polls by hand where a QTRY macro would do for the success screen alone, because the
        // warning has to be watched for during the whole installation. qWait() also keeps the
        // events running that move the window on.
        while (!w.shown("upgrade_success") && t.elapsed() < 20000) {
            warned = warned || w.shown("do_not_remove_usb");
            QTest::qWait(20);
        }
        QVERIFY(w.shown("upgrade_success"));
        QVERIFY(!warned);
        QCOMPARE(w.text("upgrade_success_text_Instructions"), QString("Application Restarting..."));
        w.grab("automatic-success");
        QCOMPARE(result(), QByteArray("success"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.rootObject()->isVisible(), 5000); // 1 s later
        // Leaving unbinds the NVM folder and removes the emptied mount folder.
        QVERIFY(!MountTable::isMountPoint("/media/usb"));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb")));
        // The package in the NVM folder must survive. Clearing the mount folder while it was still
        // bound would have deleted these files.
        QVERIFY(QFileInfo::exists(PlatformRoot::path(nvm + "application5_12_3/.boringfile")));
    }

    // An installation that fails (the package changed after its check):
    // the error screen with Exit; it does not leave by itself.
    void installationError()
    {
        prepareStick();
        Window w;
        QVERIFY(w.open(false));
        // Taken before Program is pressed, to show at the end that the failed installation left
        // the old tree as it was.
        const auto before = snapshot(PlatformRoot::path("/mnt"));
        // The package is cut after its check has passed, then Program pressed.
        QFile package(PlatformRoot::path("/media/usb/application5_12_3/release/application5_12_3.tar.gz"));
        // The button is the sign that the check has passed. Cutting the file earlier would lead to
        // the invalid-package screen and not to the installation error.
        QTRY_VERIFY(w.shown("program_button"));
        QVERIFY(package.resize(package.size() / 3));
        w.touch("program_button");
        QTRY_VERIFY_WITH_TIMEOUT(w.shown("upgrade_error"), 20000);
        QCOMPARE(w.text("upgrade_error_text"), QString("System Update Error!"));
        QCOMPARE(w.text("upgrade_error_text_Instructions"), QString("Please Power Cycle and Try Again"));
        QTRY_VERIFY(w.shown("exit_button"));
        QCOMPARE(result(), QByteArray("error"));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), before);
        const QImage image = w.grab("error");
        QVERIFY(w.hasColour(image, "upgrade_error_text", [](const QColor &c) { return c == QColor("red"); }));
        // Longer than the 1 s after which a successful automatic update leaves, so a window that
        // closed by itself would be noticed.
        QTest::qWait(1500);
        QVERIFY(w.view.rootObject()->isVisible());
        w.touch("exit_button");
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.rootObject()->isVisible(), 5000);
    }

    // With a gateway drive attached the user is not asked to pull the stick.
    void gatewayDrive()
    {
        prepareStick();
        // Gives the drive listing a disk with the gateway's vendor name on the stick's mount
        // folder. It has to be there before open(), since the detection is checked right after.
        TestRoot::writeFile("/.standins/lsblk", "NAME VENDOR MOUNTPOINT\nsda  QUELM  /media/usb\n");
        Window w;
        QVERIFY(w.open(false));
        QVERIFY(w.gui->quelmLinkGateway());
        QTRY_VERIFY(w.shown("program_button"));
        w.touch("program_button");
        QTRY_VERIFY_WITH_TIMEOUT(w.shown("upgrade_success"), 20000);
        // The mount table is not emptied in this test: unlike in manualUpdate(), Exit has to
        // appear while the drive is still mounted.
        QTRY_VERIFY(w.shown("exit_button"));
        QCOMPARE(w.text("upgrade_success_text_Instructions"), QString("Press Exit"));
        w.touch("exit_button");
        QTRY_VERIFY_WITH_TIMEOUT(!w.view.rootObject()->isVisible(), 5000);
    }
};

DU_TEST_GUI_MAIN(TestUpdaterWindow)
#include "tst_updater_window.moc"
