// The development stand-ins: the mount table kept by recorded mount, bind
// and unmount commands, "mountpoint" and "lsblk" answered from the root, and
// the partition folder emptied by a recorded format, and USB sticks plugged
// in and out (the stand-in behind tools/stick and StickFixture).

#include "CommandRunner.h"
#include "DevelopmentStandIns.h"
#include "MountTable.h"
#include "PlatformRoot.h"
#include "StickFixture.h"
#include "StickStandIn.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {

int mountpointStatus(const QString &target)
{
    return CommandRunner::run("mountpoint", {"-q", PlatformRoot::path(target)}).exitCode;
}

} // namespace

class TestStandIns : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestRoot::clear(); }

    void deviceMountAndUnmount()
    {
        TestRoot::writeFile("/dev/sda1", QByteArray());
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        QCOMPARE(mountpointStatus("/media/usb"), 32);
        const CommandResult m = CommandRunner::run("mount", {PlatformRoot::path("/dev/sda1"), PlatformRoot::path("/media/usb")});
        QVERIFY(m.recorded);
        QCOMPARE(m.exitCode, 0);
        QCOMPARE(mountpointStatus("/media/usb"), 0);
        QCOMPARE(mountpointStatus("/media/usb/"), 0);
        QVERIFY(MountTable::isMountPoint("/media/usb"));
        // The table reads like the kernel's.
        QVERIFY(TestRoot::readFile("/proc/mounts").startsWith("/dev/sda1 /media/usb auto rw 0 0\n"));
        QCOMPARE(CommandRunner::run("umount", {PlatformRoot::path("/media/usb")}).exitCode, 0);
        QCOMPARE(mountpointStatus("/media/usb"), 32);
        QCOMPARE(CommandRunner::run("umount", {PlatformRoot::path("/media/usb")}).exitCode, 32); // not mounted
        QCOMPARE(mountpointStatus("/media/none"), 1);
    }

    void mountNeedsFolderAndDevice()
    {
        QCOMPARE(CommandRunner::run("mount", {"/dev/sda1", PlatformRoot::path("/media/usb")}).exitCode, 32);
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        QCOMPARE(CommandRunner::run("mount", {"/dev/sda1", PlatformRoot::path("/media/usb")}).exitCode, 32);
        QVERIFY(MountTable::entries().isEmpty());
    }

    void bindShowsTheSourcesFiles()
    {
        TestRoot::writeFile("/opt/Quelm/nvm/software/application5_12_3/.boringfile", "tag");
        TestRoot::writeFile("/media/usb/own-file", "covered");
        const CommandResult m = CommandRunner::run(
            "mount", {"-R", PlatformRoot::path("/opt/Quelm/nvm/software/"), PlatformRoot::path("/media/usb")});
        QCOMPARE(m.exitCode, 0);
        QCOMPARE(TestRoot::readFile("/media/usb/application5_12_3/.boringfile"), QByteArray("tag"));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb/own-file")));
        QCOMPARE(mountpointStatus("/media/usb"), 0);
        QVERIFY(MountTable::entries().value(0).isBind());
        QCOMPARE(MountTable::entries().value(0).source, QString("/opt/Quelm/nvm/software"));
        QCOMPARE(CommandRunner::run("umount", {PlatformRoot::path("/media/usb")}).exitCode, 0);
        QCOMPARE(TestRoot::readFile("/media/usb/own-file"), QByteArray("covered"));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb/application5_12_3")));
        // The source is untouched.
        QCOMPARE(TestRoot::readFile("/opt/Quelm/nvm/software/application5_12_3/.boringfile"), QByteArray("tag"));
    }

    void lsblkListing()
    {
        QCOMPARE(CommandRunner::run("lsblk", {"-o", "name,vendor,mountpoint"}).standardOutput, QByteArray());
        TestRoot::writeFile("/.standins/lsblk", "NAME VENDOR MOUNTPOINT\nsdb  QUELM  /media/gateway\n");
        const CommandResult r = CommandRunner::run("lsblk", {"-o", "name,vendor,mountpoint"});
        QVERIFY(r.ok());
        QVERIFY(r.standardOutput.contains("QUELM"));
    }

    void formatEmptiesThePartitionFolder()
    {
        TestRoot::writeFile("/mnt/bin/app", "old");
        TestRoot::writeFile("/mnt/.hidden", "old");
        const CommandResult r = CommandRunner::run("mkfs.ext4", {"-j", "-F", PlatformRoot::path("/dev/mmcblk3p4")});
        QVERIFY(r.recorded);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(QFileInfo(PlatformRoot::path("/mnt")).isDir());
        QVERIFY(QDir(PlatformRoot::path("/mnt")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(DevelopmentStandIns::partitionFolder("/dev/mmcblk3p4"), PlatformRoot::path("/mnt"));
        // Another device has no stand-in: nothing is emptied.
        TestRoot::writeFile("/mnt/keep", "x");
        QCOMPARE(CommandRunner::run("mkfs.ext4", {PlatformRoot::path("/dev/sda1")}).exitCode, 1);
        QVERIFY(QFileInfo::exists(PlatformRoot::path("/mnt/keep")));
    }

    void stickInsertAndRemove()
    {
        TestRoot::writeFile("/stick-content/QUELM_USB/Dravel/Software/DravelIO.hex", ":00000001FF\n");
        StickFixture sticks;
        QCOMPARE(sticks.insert(PlatformRoot::path("/stick-content")), QString("sda1"));
        // Mounted as the board's mount script does it.
        QCOMPARE(mountpointStatus("/media/usb"), 0);
        QCOMPARE(TestRoot::readFile("/proc/mounts"), QByteArray("/dev/sda1 /media/usb vfat rw,noatime 0 0\n"));
        QCOMPARE(TestRoot::readFile("/media/usb/QUELM_USB/Dravel/Software/DravelIO.hex"), QByteArray(":00000001FF\n"));
        QVERIFY(QFileInfo::exists(PlatformRoot::path("/dev/sda")));
        QVERIFY(QFileInfo::exists(PlatformRoot::path("/dev/sda1")));
        QCOMPARE(TestRoot::readFile("/sys/block/sda/removable"), QByteArray("1\n"));
        // What is written shows on the stick, not in the source folder.
        TestRoot::writeFile("/media/usb/new.txt", "x");
        QVERIFY(QFileInfo::exists(PlatformRoot::path("/.standins/usb/sda1/new.txt")));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/stick-content/new.txt")));
        QVERIFY(CommandRunner::run("lsblk", {"-o", "name,vendor,mountpoint"}).standardOutput.contains("\nsda1 Generic /media/usb\n"));

        // A second stick and the gateway's drive.
        QCOMPARE(sticks.insert(QString(), true), QString("sdb1"));
        QCOMPARE(StickStandIn::mountPointOf("sdb1"), QString("/media/sdb1"));
        QVERIFY(CommandRunner::run("lsblk", {"-o", "name,vendor,mountpoint"}).standardOutput.contains("\nsdb1 QUELM /media/sdb1\n"));
        QCOMPARE(sticks.inserted(), (QStringList{"sda1", "sdb1"}));

        QVERIFY(sticks.remove("sda1"));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb")));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/dev/sda")));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/dev/sda1")));
        QCOMPARE(TestRoot::readFile("/proc/mounts"), QByteArray("/dev/sdb1 /media/sdb1 vfat rw,noatime 0 0\n"));
        QVERIFY(!CommandRunner::run("lsblk", {"-o", "name,vendor,mountpoint"}).standardOutput.contains("sda1"));
        QVERIFY(!sticks.remove("sda1")); // not inserted any more
        QVERIFY(sticks.remove());        // the last one
        QVERIFY(MountTable::entries().isEmpty());
        QVERIFY(TestRoot::recordedCommands().isEmpty()); // udev's work, not the program's
    }

    void stickPulledWhileWriting()
    {
        StickFixture sticks;
        QCOMPARE(sticks.insert(), QString("sda1"));
        QFile open(sticks.onStick("report.csv"));
        QVERIFY(open.open(QIODevice::WriteOnly));
        QVERIFY(sticks.pull());
        open.write("late");
        open.close();
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb/report.csv")));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb")));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/.standins/usb/sda1")));
        QVERIFY(MountTable::entries().isEmpty());
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/dev/sda1")));
        // The next stick takes the free name again.
        QCOMPARE(sticks.insert(), QString("sda1"));
    }

    void stickTool()
    {
        TestRoot::writeFile("/content/a.txt", "a");
        const QString tool = TestRoot::builtProgram("tests/sim/stick");
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "insert", "--gateway", PlatformRoot::path("/content")}), 0);
        QCOMPARE(TestRoot::readFile("/media/usb/a.txt"), QByteArray("a"));
        QVERIFY(TestRoot::readFile("/.standins/lsblk").contains("sda1 QUELM /media/usb"));
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "pull"}), 0);
        QVERIFY(!MountTable::isMountPoint("/media/usb"));
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "remove"}), 1); // none left
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "bogus"}), 2);
    }

    void fieldEscapes()
    {
        QCOMPARE(MountTable::escape("/media/my stick"), QString("/media/my\\040stick"));
        QCOMPARE(MountTable::unescape("/media/my\\040stick"), QString("/media/my stick"));
        QCOMPARE(MountTable::unescape("back\\134slash"), QString("back\\slash"));
    }
};

DU_TEST_MAIN(TestStandIns)
#include "tst_standins.moc"
