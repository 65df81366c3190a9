// The development stand-ins: the mount table kept by recorded mount, bind
// and unmount commands, "mountpoint" and "lsblk" answered from the root, and
// the partition folder emptied by a recorded format, and USB sticks plugged
// in and out (the stand-in behind tools/stick and StickFixture), "df" of the
// root's own folders, and the media framework's discoverer reading a
// video's streams from its headers.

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
#include <QStorageInfo>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace {

// RIFF keeps its sizes with the low byte first: 5 becomes 05 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
// The boxes of an MP4 file keep theirs with the high byte first: 12 becomes 00 00 00 0C.
QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}
// The size counts the data alone, without the 8 header bytes and without the zero that pads odd
// data to an even length. "00dc" with "frame" has size 5 and takes 4 + 4 + 5 + 1 = 14 bytes.
QByteArray riffChunk(const QByteArray &id, const QByteArray &data)
{
    return id + le32(quint32(data.size())) + data + (data.size() % 2 ? QByteArray(1, 0) : QByteArray());
}
QByteArray riffList(const QByteArray &type, const QByteArray &content)
{
    return riffChunk("LIST", type + content);
}
// An AVI whose stream headers name the stream kinds given ("vids", "auds").
QByteArray avi(const QList<QByteArray> &kinds)
{
    // The four letters of the kind are the one thing filled in for a stream; the other 52 bytes of
    // its header and the 40 of its format are zeros.
    QByteArray streams;
    for (const QByteArray &k : kinds)
        streams += riffList("strl", riffChunk("strh", k + QByteArray(52, 0)) + riffChunk("strf", QByteArray(40, 0)));
    const QByteArray body = "AVI " + riffList("hdrl", riffChunk("avih", QByteArray(56, 0)) + streams)
        + riffList("movi", riffChunk("00dc", "frame"));
    return "RIFF" + le32(quint32(body.size())) + body;
}
// Unlike in RIFF, the size includes the 8 bytes of size and type: box("mdat", "data") has 12.
QByteArray box(const QByteArray &type, const QByteArray &data)
{
    return be32(quint32(8 + data.size())) + type + data;
}
// A QuickTime / MP4 file with one track per handler given ("vide", "soun").
QByteArray quickTime(const QList<QByteArray> &handlers)
{
    QByteArray tracks;
    // The handler's kind sits 8 bytes into the "hdlr" data, behind version, flags and a reserved
    // field, hence the zeros in front of it.
    for (const QByteArray &h : handlers)
        tracks += box("trak", box("tkhd", QByteArray(84, 0)) + box("mdia", box("hdlr", QByteArray(8, 0) + h + QByteArray(13, 0))));
    return box("ftyp", "isom" + QByteArray(4, 0)) + box("moov", box("mvhd", QByteArray(100, 0)) + tracks) + box("mdat", "data");
}

// The exit codes the tests below expect: 0 for a mount point, 32 for a folder that is none, 1 for
// a missing folder.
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
        // An empty file serves as the device. It and the folder have to exist, otherwise mount
        // fails with 32 as in mountNeedsFolderAndDevice().
        TestRoot::writeFile("/dev/sda1", QByteArray());
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        QCOMPARE(mountpointStatus("/media/usb"), 32);
        const CommandResult m = CommandRunner::run("mount", {PlatformRoot::path("/dev/sda1"), PlatformRoot::path("/media/usb")});
        // The command is logged and not run for real, yet the mount table follows it, as the
        // mountpoint calls after it show.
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
        // First neither folder nor device exists, then the folder does; both attempts fail with 32
        // and leave no line in the table.
        QCOMPARE(CommandRunner::run("mount", {"/dev/sda1", PlatformRoot::path("/media/usb")}).exitCode, 32);
        QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        QCOMPARE(CommandRunner::run("mount", {"/dev/sda1", PlatformRoot::path("/media/usb")}).exitCode, 32);
        QVERIFY(MountTable::entries().isEmpty());
    }

    void bindShowsTheSourcesFiles()
    {
        TestRoot::writeFile("/opt/Quelm/nvm/software/application5_12_3/.boringfile", "tag");
        // This file lies in the mount folder beforehand. It must disappear while the bind covers
        // it and come back with its content after the unmount.
        TestRoot::writeFile("/media/usb/own-file", "covered");
        const CommandResult m = CommandRunner::run(
            "mount", {"-R", PlatformRoot::path("/opt/Quelm/nvm/software/"), PlatformRoot::path("/media/usb")});
        QCOMPARE(m.exitCode, 0);
        QCOMPARE(TestRoot::readFile("/media/usb/application5_12_3/.boringfile"), QByteArray("tag"));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb/own-file")));
        QCOMPARE(mountpointStatus("/media/usb"), 0);
        // value(0) gives a default entry for an empty table, so a missing mount fails the
        // comparison instead of ending the program. The source is kept as the board sees it,
        // without the root and without the slash at the end.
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
        // Without a prepared file the answer is empty; with one, its text is what lsblk prints.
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
        // QDir::Hidden is needed, or a .hidden left behind would go unnoticed. The folder itself
        // has to stay.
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
        // insert() returns the name of the new partition. The stick gets its own copy of the
        // folder's content below /.standins/usb, which is why a later write shows there and not in
        // /stick-content.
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
        // The first stick holds /media/usb, so the second is mounted under its own name. The
        // second argument of insert() makes it the gateway's drive, which lsblk shows with the
        // vendor QUELM instead of Generic.
        QCOMPARE(StickStandIn::mountPointOf("sdb1"), QString("/media/sdb1"));
        QVERIFY(CommandRunner::run("lsblk", {"-o", "name,vendor,mountpoint"}).standardOutput.contains("\nsdb1 QUELM /media/sdb1\n"));
        QCOMPARE(sticks.inserted(), (QStringList{"sda1", "sdb1"}));

        QVERIFY(sticks.remove("sda1"));
        // Removing takes the mount folder and both device files away and leaves the second stick's
        // line in the table.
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
        // The file is still open when the stick goes. On Linux the open handle can still be
        // written and closed, but this must not bring the file or its folder back.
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
        // The tool is a process of its own and gets the root as its first argument; this test sees
        // its work through the files below the root. It exits with 0 when done, 1 when there is no
        // stick to take out and 2 for an unknown command.
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "insert", "--gateway", PlatformRoot::path("/content")}), 0);
        QCOMPARE(TestRoot::readFile("/media/usb/a.txt"), QByteArray("a"));
        QVERIFY(TestRoot::readFile("/.standins/lsblk").contains("sda1 QUELM /media/usb"));
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "pull"}), 0);
        QVERIFY(!MountTable::isMountPoint("/media/usb"));
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "remove"}), 1); // none left
        QCOMPARE(QProcess::execute(tool, {TestRoot::root(), "bogus"}), 2);
    }

    // "df" of a folder below the root: a partition holding what the folder
    // holds (in 1 KiB blocks, rounded up), the host's free space beside it.
    void dfOfTheRootsFolders()
    {
        // 3000 + 1000 bytes are 3.9 blocks and round up to 4. Without the hidden file it would be
        // 3, so the test also shows that hidden files count; the nvm folder beside it must not.
        TestRoot::writeFile("/opt/Quelm/application/bin/app", QByteArray(3000, 'a'));
        TestRoot::writeFile("/opt/Quelm/application/.hidden", QByteArray(1000, 'h'));
        TestRoot::writeFile("/opt/Quelm/nvm/settings/a.ini", QByteArray(100, 'n'));
        const CommandResult r = CommandRunner::run("df", {PlatformRoot::path("/opt/Quelm/application/")});
        QVERIFY(r.ok());
        QVERIFY(!r.recorded);
        const QList<QByteArray> lines = r.standardOutput.split('\n');
        QVERIFY2(lines.size() >= 2 && lines.at(0).startsWith("Filesystem"), r.standardOutput.constData());
        const QList<QByteArray> f = lines.at(1).simplified().split(' ');
        QCOMPARE(f.size(), 6);
        QCOMPARE(f.at(2), QByteArray("4")); // 4000 bytes: 4 blocks
        const quint64 hostFree = quint64(QStorageInfo(PlatformRoot::path("/opt/Quelm/application")).bytesAvailable()) / 1024;
        // The host's free space may change between the two readings, so a difference of just under
        // 100 MiB is allowed: 100 * 1024 blocks of 1 KiB.
        QVERIFY(qAbs(qint64(f.at(3).toULongLong()) - qint64(hostFree)) < 100 * 1024);
        QCOMPARE(f.at(1).toULongLong(), f.at(2).toULongLong() + f.at(3).toULongLong());
        QCOMPARE(f.at(5), QByteArray("/opt/Quelm/application"));
        QCOMPARE(CommandRunner::run("df", {PlatformRoot::path("/opt/Quelm/nvm")}).standardOutput.split('\n').value(1).simplified().split(' ').value(2),
                 QByteArray("1"));
        // A missing folder fails as df does.
        QCOMPARE(CommandRunner::run("df", {PlatformRoot::path("/opt/none")}).exitCode, 1);
    }

    void discovererReadsTheStreams_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("topology"); // the lines after "Topology:"; empty: not understood
        QTest::newRow("AVI, video only") << avi({"vids"}) << QByteArray("  container: AVI\n    video: video stream\n");
        QTest::newRow("AVI, video and sound") << avi({"vids", "auds"})
                                              << QByteArray("  container: AVI\n    video: video stream\n    audio: stream\n");
        QTest::newRow("MP4, video only") << quickTime({"vide"}) << QByteArray("  container: Quicktime\n    video: video stream\n");
        QTest::newRow("MP4, sound and video") << quickTime({"soun", "vide"})
                                              << QByteArray("  container: Quicktime\n    audio: stream\n    video: video stream\n");
        QTest::newRow("not a video") << QByteArray("plain text, no container") << QByteArray();
        // 30 bytes end inside the first header chunk: 12 for RIFF, size and "AVI ", 12 for the
        // head of the list, 4 for "avih" and 2 of its 4 size bytes.
        QTest::newRow("AVI cut in its headers") << avi({"vids"}).left(30) << QByteArray();
    }
    void discovererReadsTheStreams()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, topology);
        // The MP4 rows use this name too, so the container has to be told from the content and not
        // from .avi. The space and the # must be encoded in the URI, as %20 and %23; a plain #
        // would begin a fragment and cut the name.
        TestRoot::writeFile("/media/usb/my clip#1.avi", file);
        const QString uri = QUrl::fromLocalFile(PlatformRoot::path("/media/usb/my clip#1.avi")).toString(QUrl::FullyEncoded);
        const CommandResult r = CommandRunner::run("/usr/bin/gst-discoverer-1.0", {uri}, 5000);
        QVERIFY(r.started);
        // The exit code is 0 even for a file that is not understood; the text of the answer makes
        // the difference. The 10 below is the length of "Topology:" with its line break.
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.standardOutput.startsWith("Analyzing " + uri.toUtf8() + "\n"));
        if (topology.isEmpty())
            QVERIFY(r.standardOutput.contains("An Error was encountered"));
        else
            QCOMPARE(r.standardOutput.mid(r.standardOutput.indexOf("Topology:\n") + 10), topology);
    }

    // The videos the build makes with the media framework: one silent, one
    // with a sound track.
    void discovererOnTheBuildsVideos()
    {
        const QString videos = QString::fromLocal8Bit(qgetenv("DU_BINARY_DIR")) + "/resources/videos/test/";
        for (const char *name : {"Test_Silent.avi", "Test_Sound.avi"}) {
            const QString uri = QUrl::fromLocalFile(videos + name).toString(QUrl::FullyEncoded);
            const CommandResult r = CommandRunner::run("/usr/bin/gst-discoverer-1.0", {uri}, 5000);
            QVERIFY2(r.standardOutput.contains("container: AVI\n    video: "), r.standardOutput.constData());
            // Both directions are checked: sound has to be reported for Test_Sound.avi and must
            // not be for the silent one.
            QCOMPARE(r.standardOutput.contains("audio:"), QByteArray(name) == "Test_Sound.avi");
        }
        QCOMPARE(CommandRunner::run("/usr/bin/gst-discoverer-1.0", {"file:///none.avi"}, 5000).exitCode, 1);
    }

    void fieldEscapes()
    {
        // A space would split the field in the table, so it is written as a backslash and its
        // octal code: 32 is 040, and the backslash itself, 92, is 134.
        QCOMPARE(MountTable::escape("/media/my stick"), QString("/media/my\\040stick"));
        QCOMPARE(MountTable::unescape("/media/my\\040stick"), QString("/media/my stick"));
        QCOMPARE(MountTable::unescape("back\\134slash"), QString("back\\slash"));
    }
};

DU_TEST_MAIN(TestStandIns)
#include "tst_standins.moc"
