// The updater's pieces on their own: the package digest (checked against
// md5sum over the bytes the block rule hashes), the tag (against the package
// builder's own computation), the archive-member rules, "fuser" output, and
// the USB manager's cases on a test clock.

#include "UpdaterRig.h"

#include "ArchiveMember.h"
#include "BlockDigest.h"
#include "Checksum.h"
#include "MemberRules.h"
#include "MountTable.h"
#include "PackageCheck.h"
#include "PackageKeys.h"
#include "StickMount.h"
#include "USB_Manager.h"
#include "Update_Thread.h"

#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Feeds the bytes to the md5sum tool on standard input and keeps the first 32 characters of its
// output, the digest in hex; the rest of that line is the file name. If the tool cannot run, the
// result is empty and the caller's comparison fails.
QByteArray md5sumOf(const QByteArray &bytes)
{
    QProcess p;
    p.start(QStringLiteral("md5sum"));
    p.waitForStarted();
    p.write(bytes);
    // md5sum reads until end of input, so without closing this side it would keep waiting and
    // print nothing.
    p.closeWriteChannel();
    p.waitForFinished();
    return p.readAllStandardOutput().left(32);
}

// Takes the place of the USB manager's timers: scheduled calls are queued in pending and run only
// when a test calls advance(). The installed function holds a pointer to this object, so tests
// declare the clock before the manager, which is then destroyed first.
struct FakeClock
{
    struct Call { int ms; std::function<void()> fn; };
    QList<Call> pending;
    // Gone with the clock, even when a check fails before the test's end:
    // a scheduler left installed would append to a destroyed clock.
    ~FakeClock() { USB_Manager_c::setScheduler({}); }
    void install()
    {
        // The QObject argument is ignored, so destroying that object does not cancel its queued
        // calls. Do not advance the clock once the manager is gone.
        USB_Manager_c::setScheduler([this](int ms, QObject *, std::function<void()> fn) { pending.append({ms, fn}); });
    }
    // Runs the calls due within ms (in order), as the timers would.
    void advance(int ms)
    {
        // The limit is inclusive: a call scheduled with 2000 is due on advance(2000).
        QList<Call> due;
        QList<Call> later;
        for (const Call &c : pending)
            (c.ms <= ms ? due : later).append(c);
        pending = later;
        for (Call &c : later)
            c.ms -= ms;
        // The due calls run from a local list after pending has been replaced. A callback that
        // schedules again therefore appends to pending without disturbing this loop, and its new
        // call waits for a later advance().
        for (const Call &c : due)
            c.fn();
    }
    // Lists the delays in the order of scheduling, so comparing with a one-element list also
    // proves that nothing else was scheduled.
    QList<int> delays() const
    {
        QList<int> d;
        for (const Call &c : pending)
            d << c.ms;
        return d;
    }
};

} // namespace

class TestUpdaterUnits : public QObject
{
    Q_OBJECT
private slots:
    // The sizes sit around the 1024-byte block: nothing, less than one block, one block and a
    // part, exactly two blocks, and two blocks and a part.
    void digest_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("1500 bytes") << 1500;
        QTest::newRow("2048 bytes") << 2048;
        QTest::newRow("3000 bytes") << 3000;
    }
    void digest()
    {
        QFETCH(int, size);
        // Random content makes a filler taken from the wrong position show up as a different
        // digest, which constant bytes would hide.
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char(QRandomGenerator::global()->bounded(256));
        // What the block rule hashes, spelled out.
        QByteArray hashed;
        // A short last block is filled up to 1024 bytes with what the block before it held at the
        // same positions, or with zeros when there was none. 100 bytes need 924 zeros. 1500 is
        // 1024 + 476, so 548 bytes are repeated from offset 476. 3000 is 2048 + 952, so 72 bytes
        // are repeated from offset 1976, giving 3072 hashed bytes.
        if (size == 100)
            hashed = data + QByteArray(924, '\0');
        else if (size == 1500)
            hashed = data + data.mid(476, 548); // bytes 477 to 1024, counted from 1
        else if (size == 3000)
            hashed = data + data.mid(1024 + 952, 72); // the second block's tail
        else
            hashed = data; // 0 and 2048: plain MD5
        TestRoot::writeFile("/var/tmp/package.bin", data);
        unsigned char digest[16];
        checksum sum;
        QVERIFY(sum.GetFileMd5Sum(digest, "/var/tmp/package.bin"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(digest), 16).toHex(), md5sumOf(hashed));
        // With whole blocks nothing is filled in, so md5sum run directly on the stored file must
        // agree too. This checks the file as written, not just the bytes in memory.
        if (size == 2048) {
            QProcess p;
            p.start("md5sum", {PlatformRoot::path("/var/tmp/package.bin")});
            p.waitForFinished();
            QCOMPARE(QByteArray(reinterpret_cast<char *>(digest), 16).toHex(), p.readAllStandardOutput().left(32));
        }
        // In pieces of any size the digest is the same.
        BlockDigest pieces;
        // 333 does not divide 1024, so pieces straddle block borders: the fourth covers offsets
        // 999 to 1331. For size 0 the loop adds nothing, and finish() must still give the digest
        // of the empty file.
        for (int i = 0; i < size; i += 333)
            pieces.add(data.constData() + i, qMin(333, size - i));
        QCOMPARE(pieces.finish(), QByteArray(reinterpret_cast<char *>(digest), 16));
    }

    // A file that cannot be opened is reported through the return value; the caller must not use
    // the digest array then.
    void digestOfMissingFile()
    {
        unsigned char digest[16] = {0};
        checksum sum;
        QVERIFY(!sum.GetFileMd5Sum(digest, "/var/tmp/no-such-package"));
    }

    // The builder's tag (its own code) is what the updater computes.
    void tagAgreesWithBuilder_data()
    {
        // The folder name decides which key signs the package, so each row covers one of the two
        // keys.
        QTest::addColumn<QString>("folder");
        QTest::newRow("application") << "application";
        QTest::newRow("application5_12_3") << "application5_12_3";
    }
    void tagAgreesWithBuilder()
    {
        QFETCH(QString, folder);
        UpdaterRig::freshRoot();
        const QString package = UpdaterRig::makePackage("good", folder, {"--size", "5000", "--files", "3"});
        QVERIFY(!package.isEmpty());
        unsigned char digest[16];
        checksum sum;
        QVERIFY(sum.GetFileMd5Sum(digest, package));
        // This choice has to match the builder's for the same folder name; with the other key the
        // tags would differ even though the digest is right.
        const QByteArray key = folder == "application" ? PackageKeys::keyOrig() : PackageKeys::key5_12_3();
        QCOMPARE(key.size(), 16);
        const QByteArray tagFile = TestRoot::readFile("/media/usb/" + folder + "/.boringfile");
        // The tag file starts with the 32 characters of the tag, directly followed by the marker
        // "V1" at offsets 32 and 33.
        QCOMPARE(BlockDigest::tag(QByteArray(reinterpret_cast<char *>(digest), 16), key), tagFile.left(32));
        QCOMPARE(tagFile.mid(32, 2), QByteArray("V1"));
    }

    // Tags match only with equal length and equal case. Two empty tags do not match either, so a
    // tag that came back empty on both sides cannot count as agreement.
    void tagComparison()
    {
        QVERIFY(PackageCheck::sameTag("0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef"));
        QVERIFY(!PackageCheck::sameTag("0123456789abcdef0123456789abcdef", "0123456789ABCDEF0123456789abcdef"));
        QVERIFY(!PackageCheck::sameTag("0123456789abcdef", "0123456789abcdef0123456789abcdef"));
        QVERIFY(!PackageCheck::sameTag("", ""));
    }

    // The type column holds the tar type flag: '0' file, '1' hard link, '2' symbolic link, '3' and
    // '4' character and block device, '5' folder, '6' fifo, 'S' GNU sparse file.
    void memberRules_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<char>("type");
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("file") << QByteArray("bin/app") << '0' << QByteArray() << true;
        QTest::newRow("dot prefix") << QByteArray("./bin/app") << '0' << QByteArray() << true;
        QTest::newRow("top folder") << QByteArray("./") << '5' << QByteArray() << true;
        QTest::newRow("absolute") << QByteArray("/etc/passwd") << '0' << QByteArray() << false;
        QTest::newRow("dot-dot") << QByteArray("a/../../x") << '0' << QByteArray() << false;
        // This name would resolve to "b", inside the tree, yet it is refused: a ".." part in a
        // member's name is enough, wherever it leads.
        QTest::newRow("dot-dot inside") << QByteArray("a/../b") << '0' << QByteArray() << false;
        QTest::newRow("dot-dot alone") << QByteArray("..") << '5' << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << '0' << QByteArray() << false;
        QTest::newRow("char device") << QByteArray("dev/null") << '3' << QByteArray() << false;
        QTest::newRow("block device") << QByteArray("dev/sda") << '4' << QByteArray() << false;
        QTest::newRow("fifo") << QByteArray("run/pipe") << '6' << QByteArray() << true;
        QTest::newRow("sparse") << QByteArray("big") << 'S' << QByteArray() << false;
        QTest::newRow("link inside") << QByteArray("bin/current") << '2' << QByteArray("app") << true;
        // A symbolic link's target is followed from the folder holding the link. From "a/b" two
        // steps up reach the top, so "c" is still inside; in the next row the link lies in "a",
        // and the second step up leaves the tree.
        QTest::newRow("link up inside") << QByteArray("a/b/l") << '2' << QByteArray("../../c") << true;
        QTest::newRow("link out") << QByteArray("a/l") << '2' << QByteArray("../../etc") << false;
        QTest::newRow("link absolute") << QByteArray("a/l") << '2' << QByteArray("/etc/passwd") << false;
        QTest::newRow("link empty") << QByteArray("a/l") << '2' << QByteArray() << false;
        QTest::newRow("hard link") << QByteArray("a/h") << '1' << QByteArray("bin/app") << true;
        // A hard link's target counts from the top of the archive, not from the link's folder.
        // Seen from "a" this target would still be inside, so the row tells the two readings
        // apart.
        QTest::newRow("hard link out") << QByteArray("a/h") << '1' << QByteArray("../etc/shadow") << false;
        QTest::newRow("hard link absolute") << QByteArray("a/h") << '1' << QByteArray("/etc/shadow") << false;
    }
    void memberRules()
    {
        QFETCH(QByteArray, name);
        QFETCH(char, type);
        QFETCH(QByteArray, link);
        QFETCH(bool, accepted);
        // A new rules object for each row, because check() remembers accepted links and an earlier
        // row could otherwise influence a later one.
        MemberRules rules;
        ArchiveMember m;
        m.name = name;
        m.type = type;
        m.linkName = link;
        // check() returns the reason for refusal; an empty string means the member is accepted.
        const QString why = rules.check(m);
        QCOMPARE(why.isEmpty(), accepted);
    }

    // All three members go through one rules object, since the refusal depends on the link seen
    // before. Extracting "data/inside/app" after the link would write through it into "bin".
    void nothingBelowALink()
    {
        MemberRules rules;
        ArchiveMember link;
        link.name = "data/inside";
        link.type = '2';
        link.linkName = "../bin";
        QVERIFY(rules.check(link).isEmpty());
        ArchiveMember below;
        // The leading "./" must not hide that this path lies below the link "data/inside".
        below.name = "./data/inside/app";
        QVERIFY(!rules.check(below).isEmpty());
        ArchiveMember beside;
        // Shares the link's name only as text: "data/inside2" is a sibling, so a plain prefix
        // comparison would wrongly refuse it.
        beside.name = "data/inside2";
        QVERIFY(rules.check(beside).isEmpty());
    }

    // The ids 4242 and 4343 stand for the updater itself and its parent, as passed in
    // fuserOutput(). The expected lists keep the order of the output.
    void fuserOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("nothing") << QByteArray() << QList<qint64>();
        QTest::newRow("one") << QByteArray(" 1234\n") << QList<qint64>{1234};
        QTest::newRow("leading spaces, several")
            << QByteArray("   812  913 1024\n") << QList<qint64>{812, 913, 1024};
        QTest::newRow("two lines") << QByteArray(" 20 21\n 22\n") << QList<qint64>{20, 21, 22};
        // A field counts only when it is digits throughout: "300c" is dropped whole and not read
        // as 300.
        QTest::newRow("other fields skipped") << QByteArray("/dev/x: 300c 301 abc 302\n") << QList<qint64>{301, 302};
        QTest::newRow("never 0, 1, self, parent") << QByteArray(" 0 1 4242 4343 77\n") << QList<qint64>{77};
        QTest::newRow("tab and carriage return") << QByteArray("\t55\r\n") << QList<qint64>{55};
    }
    void fuserOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(QList<qint64>, ids);
        QCOMPARE(Update_Thread::parseProcessIds(output, 4242, 4343), ids);
    }

    // The longest name that fits has 127 bytes. The limit counts encoded bytes and not characters,
    // which is why 64 two-byte characters are already too long.
    void nameLimit()
    {
        QVERIFY(Update_Thread::fitsNameLimit(QString(127, 'a')));
        QVERIFY(!Update_Thread::fitsNameLimit(QString(128, 'a')));
        QVERIFY(!Update_Thread::fitsNameLimit(QString(64, QChar(0xe9)))); // 128 bytes of UTF-8
    }

    // The installation refuses, before touching anything, a package it has
    // not verified or whose name cannot be held.
    void installRefusesUncheckedPackage()
    {
        UpdaterRig::freshRoot();
        UpdaterRig::mountStick();
        UpdaterRig::installOldTree();
        const auto before = UpdaterRig::snapshot(PlatformRoot::path("/mnt"));
        // No validate_upgrade() call is made on this worker, so it has no verified package to
        // install.
        Update_Thread worker("/media/usb");
        QVERIFY(worker.updateApplication("application5_12_3.tar.gz", "/media/usb/application5_12_3/release/") != 0);
        // 130 letters and ".tar.gz" make 137 bytes, over the 127 that fitsNameLimit() accepts.
        QVERIFY(worker.updateApplication(QString(130, 'a') + ".tar.gz", "/media/usb/application5_12_3/release/") != 0);
        // An unchanged tree together with an empty command list shows that the refusal came before
        // any tool was started.
        QCOMPARE(UpdaterRig::snapshot(PlatformRoot::path("/mnt")), before);
        QCOMPARE(UpdaterRig::commands(), QStringList());
    }

    // A package that changes after its check (a stick pulled and put back
    // with another file) is checked again before the partition is touched.
    void packageChangedAfterCheck()
    {
        UpdaterRig::freshRoot();
        UpdaterRig::mountStick();
        const QString package = UpdaterRig::makePackage("good");
        UpdaterRig::installOldTree();
        const auto before = UpdaterRig::snapshot(PlatformRoot::path("/mnt"));
        Update_Thread worker("/media/usb");
        // The worker's methods are called directly in the test's thread, so their signals are
        // already recorded when a call returns and no event loop is needed.
        QSignalSpy valid(&worker, &Update_Thread::update_is_valid);
        QSignalSpy complete(&worker, &Update_Thread::update_complete);
        worker.validate_upgrade("/media/usb/application5_12_3/release/application5_12_3.tar.gz",
                                "/media/usb/application5_12_3/.boringfile", PackageKeys::key5_12_3());
        // 1 reports a valid package, 2 a failed one, as nothingMounted() shows. Had no signal
        // arrived, value(0) would give an empty default that converts to 0, so the check fails
        // without crashing.
        QCOMPARE(valid.value(0).value(0).toInt(), 1);
        QFile f(package);
        QVERIFY(f.resize(f.size() / 2)); // pulled halfway through a copy
        worker.update_firmware("application5_12_3.tar.gz", "/media/usb/application5_12_3/release/");
        // The flag carried by update_complete is true when the installation failed.
        QCOMPARE(complete.value(0).value(0).toBool(), true);
        QCOMPARE(UpdaterRig::snapshot(PlatformRoot::path("/mnt")), before);
        // Other commands may have run by this point; what matters is that the partition was not
        // formatted.
        QCOMPARE(UpdaterRig::commands().filter("mkfs"), QStringList());
    }

    // Nothing mounted on the mount point: the check and the installation fail at once.
    void nothingMounted()
    {
        UpdaterRig::freshRoot();
        Update_Thread worker("/media/usb");
        QSignalSpy valid(&worker, &Update_Thread::update_is_valid);
        QSignalSpy status(&worker, &Update_Thread::application_update_status);
        QSignalSpy complete(&worker, &Update_Thread::update_complete);
        QSignalSpy finished(&worker, &Update_Thread::finished);
        worker.validate_upgrade("/media/usb/application5_12_3/release/x.tar.gz", "/media/usb/application5_12_3/.boringfile",
                                PackageKeys::key5_12_3());
        QCOMPARE(valid.value(0).value(0).toInt(), 2);
        QCOMPARE(status.value(0).value(0).toString(), QString("Validation Failed!"));
        worker.update_firmware("x.tar.gz", "/media/usb/application5_12_3/release/");
        QCOMPARE(complete.value(0).value(0).toBool(), true);
        // Neither a failed check nor a failed installation emits finished, so code that waits for
        // it must not rely on it after a failure.
        QCOMPARE(finished.count(), 0);
    }

    void usbManagerStickAtStart()
    {
        UpdaterRig::freshRoot();
        UpdaterRig::mountStick();
        // The clock has to be installed before init(), which schedules the rescan; otherwise that
        // call would not reach pending.
        FakeClock clock;
        clock.install();
        USB_Manager_c usb;
        usb.init();
        // The spies are attached after init() has returned, so both reports counted below come
        // later than that.
        QSignalSpy created(&usb, &USB_Manager_c::deviceCreated);
        QSignalSpy changed(&usb, &USB_Manager_c::sig_USBStickStateChanged);
        QCOMPARE(clock.delays(), QList<int>{2000});
        QVERIFY(usb.isUSBStickPresent());
        clock.advance(2000);
        QCOMPARE(created.count(), 2); // the first check and the rescan
        QCOMPARE(changed.count(), 2);
        QCOMPARE(usb.devices(), QStringList{"usb"});
        // A stick that is properly mounted needs no repair, so no command may have been run.
        QCOMPARE(UpdaterRig::commands(), QStringList());
        usb.deviceChanged();
        QCOMPARE(created.count(), 3); // every report while the folder is there
    }

    // In the devices column "fixed" is a marker and not a path: it makes the listed disks report
    // themselves as not removable. When nothing can be mounted, the folder is unmounted and
    // removed, so folderAfter is false in those rows.
    void usbManagerRepairs_data()
    {
        QTest::addColumn<bool>("folder");     // "/media/usb" present
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("expected"); // commands after the udevadm three
        QTest::addColumn<bool>("folderAfter");
        // With both the disk and its first partition there, the partition is mounted; the next row
        // falls back to the whole disk because it has none.
        QTest::newRow("folder without mount, sda1")
            << true << QStringList{"/dev/sda", "/dev/sda1"} << QStringList{"mount /dev/sda1 /media/usb"} << true;
        QTest::newRow("no folder, sda without partitions")
            << false << QStringList{"/dev/sda"} << QStringList{"mount /dev/sda /media/usb"} << true;
        QTest::newRow("sdb1 only") << true << QStringList{"/dev/sdb1"} << QStringList{"mount /dev/sdb1 /media/usb"} << true;
        QTest::newRow("left-over empty folder, nothing attached")
            << true << QStringList() << QStringList{"umount /media/usb"} << false;
        // A disk that is not removable is never mounted on the stick's folder.
        QTest::newRow("fixed disk only")
            << true << QStringList{"/dev/sdb1", "fixed"} << QStringList{"umount /media/usb"} << false;
    }
    // Builds a broken state out of plain files under the test root, lets the manager repair it,
    // and compares the commands, the folder and the next scheduled check.
    void usbManagerRepairs()
    {
        QFETCH(bool, folder);
        QFETCH(QStringList, devices);
        QFETCH(QStringList, expected);
        QFETCH(bool, folderAfter);
        UpdaterRig::freshRoot();
        if (folder)
            QVERIFY(QDir().mkpath(PlatformRoot::path("/media/usb")));
        // Takes the marker out before the loop, which would otherwise create a device file named
        // after it, and remembers whether it was there.
        const bool fixed = devices.removeAll("fixed") > 0;
        for (const QString &d : devices) {
            TestRoot::writeFile(d, QByteArray());
            // Cuts the disk's name out of the path: "/dev/sdb1" gives "sdb". The removable flag
            // belongs to the disk, not to the partition.
            const QString disk = d.mid(5, 3);
            TestRoot::writeFile("/sys/block/" + disk + "/removable", fixed ? "0\n" : "1\n");
        }
        FakeClock clock;
        clock.install();
        USB_Manager_c usb;
        usb.init();
        QVERIFY(usb.mountpointIsBroken());
        // Drops what init() scheduled, so that the delays compared at the end come from the repair
        // alone.
        clock.pending.clear();
        usb.checkResetUsbHub();
        // The same port name has to reach both files: unbind detaches the device from the usb
        // driver, bind attaches it again.
        QCOMPARE(TestRoot::readFile("/sys/bus/usb/drivers/usb/unbind"), QByteArray("2-1"));
        QCOMPARE(TestRoot::readFile("/sys/bus/usb/drivers/usb/bind"), QByteArray("2-1"));
        QCOMPARE(UpdaterRig::commands(), QStringList({"udevadm control --reload-rules", "udevadm trigger", "udevadm settle"}) + expected);
        QCOMPARE(QFileInfo::exists(PlatformRoot::path("/media/usb")), folderAfter);
        QCOMPARE(clock.delays(), QList<int>{10000}); // another first check 10 s later
        // Rows whose expected command is a mount must end with a usable stick. first() relies on
        // each row listing at least one command.
        if (!expected.first().startsWith("umount"))
            QVERIFY(usb.isUSBStickPresent());
    }

    void usbManagerNothingAttached()
    {
        UpdaterRig::freshRoot();
        // With neither a folder nor a device there is nothing to repair: the state does not count
        // as broken, and checkResetUsbHub() must leave the system alone.
        QDir(PlatformRoot::path("/media/usb")).removeRecursively();
        USB_Manager_c usb;
        usb.init();
        QVERIFY(!usb.mountpointIsBroken());
        usb.checkResetUsbHub();
        QCOMPARE(UpdaterRig::commands(), QStringList());
    }

    // The mount folder is removed only when unmounted and empty.
    void mountFolderRemoval()
    {
        UpdaterRig::freshRoot();
        UpdaterRig::mountStick();
        TestRoot::writeFile("/media/usb/application5_12_3/.boringfile", "x");
        QVERIFY(!StickMount::removeMountFolder("/media/usb", "test"));
        // Emptying the mount table unmounts the stick as far as the updater can see, while the
        // files in the folder stay. That leaves the content as the only reason for the next
        // refusal.
        MountTable::write({});
        QVERIFY(!StickMount::removeMountFolder("/media/usb", "test")); // not empty
        QVERIFY(QFileInfo::exists(PlatformRoot::path("/media/usb/application5_12_3/.boringfile")));
        // The test clears the folder itself, since removeMountFolder() must not delete content to
        // get its way.
        QDir(PlatformRoot::path("/media/usb/application5_12_3")).removeRecursively();
        QVERIFY(StickMount::removeMountFolder("/media/usb", "test"));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb")));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included in that same file, after the class
// definition.
DU_TEST_MAIN(TestUpdaterUnits)
#include "tst_updater_units.moc"
