// Stick supervision on the development root's stand-in sticks
// (StickFixture), on the machine timers' manual clock: a stick's coming and
// going 500 ms after the watcher's report and the notices 3000 ms later,
// several sticks and the gateway's drive, the mount check and the hub reset
// (recorded commands only), the start-up passes and the health check.
#include "AppPaths.h"
#include "CommandRunner.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "MachineTimer.h"
#include "MountTable.h"
#include "PlatformRoot.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_Manager.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

bool active(const QString &eventName)
{
    return EventManager.isActive(eventName);
}

QStringList notices()
{
    return {DRAVEL_EVENT_ID_USBSTICK_PRESENT, DRAVEL_EVENT_ID_MULTIPLE_USB_STICK_DETECT,
            DRAVEL_EVENT_ID_USBSTICK_DETECT_DURING_FT, DRAVEL_EVENT_ID_INVALID_USB_INSERTION};
}

QStringList activeNotices()
{
    QStringList out;
    for (const QString &n : notices())
        if (active(n))
            out << n;
    return out;
}

} // namespace

class TestUsbManager : public QObject
{
    Q_OBJECT
    std::unique_ptr<StickFixture> sticks;
    std::unique_ptr<USB_Manager_c> usb;

    // The watcher reported a change below "/media/" (inotify delivers it
    // through the event loop, not by the manual clock).
    bool watcherReported(const std::function<void()> &change)
    {
        QFileSystemWatcher *watcher = usb->findChild<QFileSystemWatcher *>();
        if (!watcher)
            return false;
        QSignalSpy reported(watcher, &QFileSystemWatcher::directoryChanged);
        change();
        if (!reported.wait(3000))
            return false;
        QTest::qWait(50); // the further reports of the same change
        return true;
    }
    void startManager()
    {
        usb->init();
        MachineTimer_c::advanceForTesting(USB_Manager_c::INIT_DELAY_MS);
    }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        MachineTimer_c::useManualClockForTesting();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
    }

    void init()
    {
        for (const char *folder : {"/media", "/dev", "/sys/block", "/sys/bus", "/.standins/usb"})
            QDir(PlatformRoot::path(folder)).removeRecursively();
        QFile::remove(PlatformRoot::path("/proc/mounts"));
        QFile::remove(PlatformRoot::path("/.standins/lsblk"));
        QFile::remove(CommandRunner::logPath());
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media")));
        QVERIFY(QDir().mkpath(PlatformRoot::path("/sys/bus/usb/drivers/usb")));
        for (const QString &n : notices() + QStringList{DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS})
            EventManager.deActivate(n);
        sticks = std::make_unique<StickFixture>();
        usb = std::make_unique<USB_Manager_c>();
    }
    void cleanup()
    {
        usb.reset();
        sticks.reset();
    }

    // Inserted: deviceCreated 500 ms after the watcher's report,
    // "USBStickPresent" 3000 ms after that; pulled: deviceRemoved, cleared.
    void insertAndRemove()
    {
        startManager();
        QSignalSpy created(usb.get(), &USB_Manager_c::deviceCreated);
        QSignalSpy removed(usb.get(), &USB_Manager_c::deviceRemoved);
        QVERIFY(watcherReported([&] { QCOMPARE(sticks->insert(), QString("sda1")); }));
        MachineTimer_c::advanceForTesting(499);
        QCOMPARE(created.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QVERIFY(created.count() >= 1);
        QCOMPARE(created.first().first().toUrl(), QUrl::fromLocalFile(PlatformRoot::path("/media/usb")));
        QCOMPARE(removed.count(), 0);
        QVERIFY(usb->isUSBStickPresent());
        QCOMPARE(usb->devices(), QStringList{"usb"});
        MachineTimer_c::advanceForTesting(2999);
        QVERIFY(!active(DRAVEL_EVENT_ID_USBSTICK_PRESENT));
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_USBSTICK_PRESENT});

        QVERIFY(watcherReported([&] { QVERIFY(sticks->pull()); }));
        MachineTimer_c::advanceForTesting(500);
        QVERIFY(removed.count() >= 1);
        QVERIFY(!usb->isUSBStickPresent());
        QVERIFY(usb->devices().isEmpty());
        MachineTimer_c::advanceForTesting(3000);
        QCOMPARE(activeNotices(), QStringList());
        QCOMPARE(TestRoot::recordedTargetCommands(), QStringList()); // nothing to repair
    }

    // Two folders below "/media/": two sticks, or a stick beside the
    // gateway's drive.
    void severalSticks_data()
    {
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<QString>("raised");
        QTest::newRow("two sticks") << false << DRAVEL_EVENT_ID_MULTIPLE_USB_STICK_DETECT;
        QTest::newRow("a stick during a transfer") << true << DRAVEL_EVENT_ID_USBSTICK_DETECT_DURING_FT;
    }
    void severalSticks()
    {
        QFETCH(bool, gateway);
        QFETCH(QString, raised);
        QCOMPARE(sticks->insert(), QString("sda1"));
        startManager();
        MachineTimer_c::advanceForTesting(3000);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_USBSTICK_PRESENT});
        QVERIFY(watcherReported([&] { QCOMPARE(sticks->insert(QString(), gateway), QString("sdb1")); }));
        MachineTimer_c::advanceForTesting(3500);
        QCOMPARE(activeNotices(), QStringList{raised});
        QCOMPARE(usb->isQUELMlinkDrivePresent(), gateway);
    }

    // A disk whose file system did not mount: the notice, the mount point
    // broken, and the next health check resets the hub and mounts it.
    void failedMount()
    {
        startManager();
        TestRoot::writeFile("/dev/sda", QByteArray());
        TestRoot::writeFile("/sys/block/sda/removable", "1\n");
        usb->slot_DoDirectoryMountCheck();
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_INVALID_USB_INSERTION});
        QVERIFY(usb->mountpointIsBroken());
        QCOMPARE(TestRoot::recordedTargetCommands(), QStringList());
        QVERIFY(watcherReported([&] { usb->slot_PeriodicMonitor(); }));
        QCOMPARE(TestRoot::readFile("/sys/bus/usb/drivers/usb/unbind"), QByteArray("1-1"));
        QCOMPARE(TestRoot::readFile("/sys/bus/usb/drivers/usb/bind"), QByteArray("1-1"));
        QCOMPARE(TestRoot::recordedTargetCommands(), (QStringList{"udevadm control --reload-rules", "udevadm trigger", "udevadm settle",
                                          "mount /dev/sda /media/usb"}));
        QVERIFY(usb->isUSBStickPresent());
        // The folder made for the mount is a change: a pass, then the notices.
        QSignalSpy created(usb.get(), &USB_Manager_c::deviceCreated);
        MachineTimer_c::advanceForTesting(500);
        QVERIFY(created.count() >= 1);
        MachineTimer_c::advanceForTesting(3000);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_USBSTICK_PRESENT});
    }

    void hubPort_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QByteArray>("port");
        QTest::newRow("3.14.28") << "3.14.28" << QByteArray("2-1");
        QTest::newRow("3.14.28 with a suffix") << "3.14.28-1.1.0_ga+yocto" << QByteArray("2-1");
        QTest::newRow("another kernel") << "4.9.88" << QByteArray("1-1");
        QTest::newRow("unknown") << QString() << QByteArray("1-1");
    }
    void hubPort()
    {
        QFETCH(QString, release);
        QFETCH(QByteArray, port);
        usb->services().kernelRelease = [release] { return release; };
        startManager();
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb"))); // left over, nothing mounted
        usb->checkResetUsbHub();
        QCOMPARE(TestRoot::readFile("/sys/bus/usb/drivers/usb/unbind"), port);
        QCOMPARE(TestRoot::readFile("/sys/bus/usb/drivers/usb/bind"), port);
    }

    // A mount folder left over without a mount: removed after the reset only
    // when empty (never erased with what is in it), and never by a shell.
    void leftOverFolder_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("empty") << false;
        QTest::newRow("holding a file") << true;
    }
    void leftOverFolder()
    {
        QFETCH(bool, withFile);
        startManager();
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        if (withFile)
            TestRoot::writeFile("/media/usb/report.csv", "keep");
        QVERIFY(usb->mountpointIsBroken());
        usb->checkResetUsbHub();
        QCOMPARE(TestRoot::recordedTargetCommands(), (QStringList{"udevadm control --reload-rules", "udevadm trigger", "udevadm settle",
                                          "umount /media/usb"}));
        QCOMPARE(QFileInfo::exists(PlatformRoot::path("/media/usb")), withFile);
        if (withFile)
            QCOMPARE(TestRoot::readFile("/media/usb/report.csv"), QByteArray("keep"));
        // A folder that stayed is reported, and the first pass 10 s later
        // does not reset again.
        QCOMPARE(usb->resetBackingOff(), withFile);
        QCOMPARE(active(DRAVEL_EVENT_ID_INVALID_USB_INSERTION), withFile);
        QFile::remove(CommandRunner::logPath());
        MachineTimer_c::advanceForTesting(10000);
        QCOMPARE(TestRoot::recordedTargetCommands(), QStringList());
    }

    // A plain folder on the mount point (nothing mounted) is no stick: no
    // deviceCreated, no "USBStickPresent" (the mount point is reported
    // broken instead); a stick mounted on it afterwards is announced.
    void plainFolderIsNoStick()
    {
        startManager();
        QSignalSpy created(usb.get(), &USB_Manager_c::deviceCreated);
        QVERIFY(watcherReported([] { QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb"))); }));
        MachineTimer_c::advanceForTesting(500);
        QCOMPARE(created.count(), 0);
        MachineTimer_c::advanceForTesting(3000);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_INVALID_USB_INSERTION});
        QVERIFY(watcherReported([&] { QCOMPARE(sticks->insert(), QString("sda1")); }));
        MachineTimer_c::advanceForTesting(500);
        QVERIFY(created.count() >= 1);
        MachineTimer_c::advanceForTesting(3000);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_USBSTICK_PRESENT});
    }

    // A plain folder with files on the mount point: however many callers
    // ask (the health check, the screens every 5 s, failed jobs), the hub is
    // reset at 0 s, then after the back-off of 60 s, then of 120 s: three
    // resets in five minutes; the notice stays "InvalidUSBInsertion".
    void plainFolderBacksOff()
    {
        startManager();
        TestRoot::writeFile("/media/usb/report.csv", "keep");
        QFile::remove(CommandRunner::logPath());
        for (int i = 0; i < 3; ++i)
            usb->checkResetUsbHub();
        for (int t = 5000; t <= 300000; t += 5000) {
            MachineTimer_c::advanceForTesting(5000);
            usb->fixUSBStickDetectionHack();
        }
        QCOMPARE(TestRoot::recordedTargetCommands().count("umount /media/usb"), 3);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_INVALID_USB_INSERTION});
        QCOMPARE(TestRoot::readFile("/media/usb/report.csv"), QByteArray("keep"));
        // The folder gone, a stick in: sound again, resets allowed, the stick's notice.
        QVERIFY(QDir(PlatformRoot::path("/media/usb")).removeRecursively());
        usb->fixUSBStickDetectionHack();
        QVERIFY(!usb->resetBackingOff());
        QVERIFY(watcherReported([&] { QCOMPARE(sticks->insert(), QString("sda1")); }));
        MachineTimer_c::advanceForTesting(3500);
        QCOMPARE(activeNotices(), QStringList{DRAVEL_EVENT_ID_USBSTICK_PRESENT});
    }

    // A fixed disk is no stick: never mounted on the stick's folder.
    void fixedDiskNotMounted()
    {
        startManager();
        TestRoot::writeFile("/dev/sda", QByteArray());
        TestRoot::writeFile("/dev/sda1", QByteArray());
        TestRoot::writeFile("/sys/block/sda/removable", "0\n");
        usb->checkResetUsbHub();
        QCOMPARE(TestRoot::recordedTargetCommands().last(), QString("umount /media/usb"));
        QVERIFY(!MountTable::isMountPoint("/media/usb"));
    }

    // Start-up with a stick: two deviceCreated in the first pass, no reset;
    // without one and a sound mount point: nothing further.
    void startUp_data()
    {
        QTest::addColumn<bool>("withStick");
        QTest::newRow("stick in") << true;
        QTest::newRow("nothing attached") << false;
    }
    void startUp()
    {
        QFETCH(bool, withStick);
        if (withStick)
            QCOMPARE(sticks->insert(), QString("sda1"));
        QSignalSpy created(usb.get(), &USB_Manager_c::deviceCreated);
        QSignalSpy removed(usb.get(), &USB_Manager_c::deviceRemoved);
        usb->init();
        QVERIFY(usb->monitorRunning());
        MachineTimer_c::advanceForTesting(1999);
        QCOMPARE(created.count() + removed.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(created.count(), withStick ? 2 : 0);
        QCOMPARE(removed.count(), withStick ? 0 : 1);
        QCOMPARE(usb->mountCheckPending(), withStick);
        QCOMPARE(TestRoot::recordedTargetCommands(), QStringList());
    }

    // The health check: a broken mount point is reset, a missing stick makes
    // the bus be scanned; neither while a remote upgrade runs or the
    // gateway's mass storage is on, nor on the first run after.
    void healthCheck_data()
    {
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<bool>("massStorage");
        QTest::newRow("free") << false << false;
        QTest::newRow("remote upgrade") << true << false;
        QTest::newRow("gateway mass storage") << false << true;
    }
    void healthCheck()
    {
        QFETCH(bool, upgrade);
        QFETCH(bool, massStorage);
        bool msd = massStorage;
        usb->services().fileTransfer = [&msd] {
            USB_Manager_c::FileTransferState s;
            s.cmdMSDOn = msd;
            return s;
        };
        startManager();
        const QString scan = "/opt/Quelm/application/USBCheck.sh # detached";
        if (upgrade)
            EventManager.activate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        const bool held = upgrade || massStorage;
        MachineTimer_c::advanceForTesting(USB_Manager_c::MONITOR_MS - USB_Manager_c::INIT_DELAY_MS);
        QCOMPARE(TestRoot::recordedTargetCommands(), held ? QStringList() : QStringList{scan});
        EventManager.deActivate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        msd = false;
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        QFile::remove(CommandRunner::logPath());
        usb->slot_PeriodicMonitor();
        QCOMPARE(TestRoot::recordedTargetCommands().size(), held ? 0 : 4); // the one run after it is skipped
        usb->slot_PeriodicMonitor();
        // Held: now the reset; free: the folder went with the reset, the bus is scanned.
        QCOMPARE(TestRoot::recordedTargetCommands().size(), held ? 4 : 5);
        QCOMPARE(TestRoot::recordedTargetCommands().last(), held ? QString("umount /media/usb") : scan);
    }

    // The gateway-drive tests on the "lsblk" listing.
    void gatewayDrive_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("mountIncorrect");
        QTest::newRow("none") << QByteArray("NAME VENDOR MOUNTPOINT\nsda1 Generic /media/usb\n") << false << false;
        QTest::newRow("empty listing") << QByteArray() << false << false;
        QTest::newRow("gateway on the mount point") << QByteArray("NAME VENDOR MOUNTPOINT\nsda1 QUELM /media/usb\n") << true << false;
        QTest::newRow("gateway elsewhere") << QByteArray("sda1 QUELM /media/sda1\n") << true << true;
        QTest::newRow("gateway not mounted") << QByteArray("sda1 QUELM \n") << true << true;
        QTest::newRow("other vendor form") << QByteArray("sdb Flash USB Special Disk\n") << true << false;
        // The disk line alone; its partitions looked up by name.
        QTest::newRow("disk line, partition mounted")
            << QByteArray("sdb QUELM\nsdb1 x /media/usb\n") << true << false;
        QTest::newRow("disk line, partition elsewhere")
            << QByteArray("sdbx QUELM\nsdb1 x /media/other\n") << true << true;
        QTest::newRow("disk line naming a partition") << QByteArray("sdb11 QUELM\n") << true << false;
    }
    void gatewayDrive()
    {
        QFETCH(QByteArray, listing);
        QFETCH(bool, present);
        QFETCH(bool, mountIncorrect);
        startManager();
        QVERIFY(TestRoot::writeFile("/.standins/lsblk", listing));
        QCOMPARE(usb->isQUELMlinkDrivePresent(), present);
        QCOMPARE(usb->isQUELMlinkDriveMountInCorrect(), mountIncorrect);
    }

    // The mount point is free for the gateway with no stick, or with the
    // gateway's own drive mounted there; not with a customer's stick.
    void gatewayMountAvailable()
    {
        startManager();
        QVERIFY(usb->isQUELMlinkDriveMountAvailable());
        QCOMPARE(sticks->insert(), QString("sda1"));
        QVERIFY(!usb->isQUELMlinkDriveMountAvailable());
        QVERIFY(sticks->remove());
        QCOMPARE(sticks->insert(QString(), true), QString("sda1"));
        QVERIFY(usb->isQUELMlinkDriveMountAvailable());
    }
};

DU_TEST_MAIN(TestUsbManager)
#include "tst_usb_manager.moc"
