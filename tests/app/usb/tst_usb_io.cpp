// USB file operations on a stick of the development root's stand-in
// (StickFixture): folder making, copies, moves, appends, removals and header
// lines; a copy that fails (a full disk, the stick pulled mid-copy) leaves
// nothing half-written; nothing at all happens without a stick; and the
// programming check a few seconds after a stick comes.
#include "AppPaths.h"
#include "FileCopy.h"
#include "MachineTimer.h"
#include "PlatformRoot.h"
#include "StickFixture.h"
#include "StickWrites.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "USB_Manager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The kernel's copy, at most a megabyte a call (so that a fault can strike
// part-way through a file).
qint64 megabyteAtATime(int in, qint64 *inOff, int out, qint64 *outOff, qint64 length)
{
    loff_t i = *inOff;
    loff_t o = *outOff;
    const ssize_t n = ::copy_file_range(in, &i, out, &o, size_t(qMin<qint64>(length, 1024 * 1024)), 0);
    *inOff = i;
    *outOff = o;
    return n;
}
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

class TestUsbIo : public QObject
{
    Q_OBJECT
    QString from, to;
    StickFixture *sticks = nullptr;

private slots:
    void initTestCase()
    {
        MachineTimer_c::useManualClockForTesting();
        USBStick.init();
    }

    void init()
    {
        TestRoot::clear();
        USB_IO_c::setPresenceSource(nullptr); // the mount table of the root
        USB_IO_c::setBlockWriterForTesting({});
        sticks = new StickFixture;
        QCOMPARE(sticks->insert(), QString("sda1"));
        from = TestRoot::root() + "/local/";
        to = AppPaths.usbRoot() + "EventLog/";
        write(from + "a.csv", "one\ntwo\n");
    }
    void cleanup()
    {
        delete sticks;
        sticks = nullptr;
        USB_IO_c::setBlockWriterForTesting({});
        FileCopy_c::setRangeCopyForTesting({});
        StickWrites_c::setSyncerForTesting({});
        USBManager.services().fileTransfer = nullptr;
        USBStick.services().softwareUpdateOffered = nullptr;
    }

    // Presence is the mount table's: a mount folder alone is no stick.
    void presenceIsTheMountTable()
    {
        QVERIFY(USBStick.isUSBStickPresent());
        QVERIFY(sticks->remove());
        QVERIFY(!USBStick.isUSBStickPresent());
        QVERIFY(QDir().mkpath(AppPaths.usbMount()));
        QVERIFY(!USBStick.isUSBStickPresent());
    }

    void makePathExist()
    {
        QVERIFY(USBStick.makePathExist(from, to));
        QVERIFY(QDir(to).exists());
        QVERIFY(USBStick.makePathExist(from, to)); // both there already
        QVERIFY(USBStick.makePathExist("file://" + from, "file://" + to + "deeper/"));
        QVERIFY(QDir(to + "deeper").exists());
        QVERIFY(!QDir(TestRoot::root() + "/file:").exists());
    }

    // Folders on the stick are made only on a mounted stick, even when the
    // caller skips the presence check: never the mount folder itself, and
    // nothing below a plain folder in the stick's place. Local folders are
    // made as before.
    void makePathExistNeedsAMountedStick()
    {
        QVERIFY(sticks->remove());
        const QString local = TestRoot::root() + "/local/new/";
        QVERIFY(!USBStick.makePathExist(local, to, false));
        QVERIFY(!QDir(AppPaths.usbMount()).exists());
        QVERIFY(QDir(local).exists());
        QVERIFY(QDir().mkpath(AppPaths.usbMount()));
        QVERIFY(!USBStick.makePathExist(from, to));
        QVERIFY(!USBStick.makePathExist(from, to, false));
        QVERIFY(!QDir(to).exists());
        QVERIFY(USBStick.makePathExist(from, local, false));
    }

    void copyFile()
    {
        QVERIFY(USBStick.copyFile("a.csv", "file://" + from, "file://" + to));
        QCOMPARE(read(to + "a.csv"), QByteArray("one\ntwo\n"));
        write(from + "a.csv", "new\n");
        QVERIFY(USBStick.copyFile("a.csv", from, to)); // replaces
        QCOMPARE(read(to + "a.csv"), QByteArray("new\n"));
        // A missing source fails, also when a folder had to be made for it.
        QVERIFY(!USBStick.copyFile("missing.csv", from, to + "sub/"));
        QVERIFY(!USBStick.getLastResult());
        QVERIFY(QDir(to + "sub").exists());
    }

    void copyWithRenameAndMove()
    {
        QVERIFY(USBStick.copyFileWRename("a.csv", "b.csv", from, to));
        QCOMPARE(read(to + "b.csv"), QByteArray("one\ntwo\n"));
        QVERIFY(USBStick.moveFile("a.csv", from, to));
        QCOMPARE(read(to + "a.csv"), QByteArray("one\ntwo\n"));
        QVERIFY(!QFileInfo::exists(from + "a.csv"));
        QVERIFY(!USBStick.moveFile("a.csv", from, to)); // moved already
        // Without a stick the renaming copy runs only between existing folders.
        write(from + "c.csv", "c\n");
        const QString local = TestRoot::root() + "/other/";
        QVERIFY(QDir().mkpath(local));
        QVERIFY(sticks->remove());
        QVERIFY(!USBStick.copyFileWRename("c.csv", "d.csv", from, local));
        QVERIFY(USBStick.copyFileWRename("c.csv", "d.csv", from, local, false));
        QCOMPARE(read(local + "d.csv"), QByteArray("c\n"));
        QVERIFY(!USBStick.copyFileWRename("c.csv", "d.csv", from, local + "new/", false));
        QVERIFY(!QDir(local + "new").exists());
    }

    void appendAndHeader()
    {
        QVERIFY(USBStick.makePathExist(from, to));
        USBStick.addHeader("a.csv", to, "H1, H2");
        USBStick.addHeader("a.csv", to, "other"); // an existing file stays
        QVERIFY(USBStick.appendFile("a.csv", from, to));
        QVERIFY(USBStick.appendFile("a.csv", from, to));
        QCOMPARE(read(to + "a.csv"), QByteArray("H1, H2\none\ntwo\none\ntwo\n"));
        // A missing target gets a copy.
        QVERIFY(USBStick.appendFile("a.csv", from, to + "new/"));
        QCOMPARE(read(to + "new/a.csv"), QByteArray("one\ntwo\n"));
        // A target that cannot be opened fails.
        QVERIFY(QDir().mkpath(to + "dir/a.csv"));
        QVERIFY(!USBStick.appendFile("a.csv", from, to + "dir/"));
        // The disk full after the first line: the target as it was.
        int lines = 0;
        USB_IO_c::setBlockWriterForTesting([&lines](QIODevice &out, const char *data, qint64 size) -> qint64 {
            return ++lines > 1 ? -1 : out.write(data, size);
        });
        QVERIFY(!USBStick.appendFile("a.csv", from, to));
        QCOMPARE(read(to + "a.csv"), QByteArray("H1, H2\none\ntwo\none\ntwo\n"));
    }

    // The plain files of one folder, not its subfolders; a folder without
    // files fails; the first failing copy ends it and the earlier copies stay.
    void copyDir()
    {
        write(from + "b.csv", "b\n");
        write(from + "c.csv", "c\n");
        write(from + "sub/d.csv", "d\n");
        write(to + "b.csv", "old\n");
        QVERIFY(USBStick.copyDir("file://" + from, to));
        QCOMPARE(read(to + "b.csv"), QByteArray("b\n"));
        QCOMPARE(read(to + "c.csv"), QByteArray("c\n"));
        QVERIFY(!QFileInfo::exists(to + "sub"));
        QVERIFY(USBStick.getLastResult());

        QVERIFY(QDir().mkpath(from + "empty"));
        QVERIFY(!USBStick.copyDir(from + "empty", to + "empty"));
        QVERIFY(!USBStick.getLastResult());

        // The third file's target cannot be replaced (a folder of its name):
        // a and b copied, the result false.
        QDir(to).removeRecursively();
        QVERIFY(QDir().mkpath(to + "c.csv"));
        QVERIFY(!USBStick.copyDir(from, to));
        QCOMPARE(read(to + "a.csv"), QByteArray("one\ntwo\n"));
        QCOMPARE(read(to + "b.csv"), QByteArray("b\n"));
        QCOMPARE(entries(to), (QStringList{"a.csv", "b.csv", "c.csv"}));
    }

    // A tree: subfolders first, then the level's own files; a level without
    // files of its own fails after its subfolders were copied.
    void copyDirRecursive()
    {
        write(from + "sub/d.csv", "d\n");
        write(from + "sub/deeper/e.csv", "e\n");
        QVERIFY(USBStick.copyDirRecursive(from, to));
        QCOMPARE(read(to + "a.csv"), QByteArray("one\ntwo\n"));
        QCOMPARE(read(to + "sub/d.csv"), QByteArray("d\n"));
        QCOMPARE(read(to + "sub/deeper/e.csv"), QByteArray("e\n"));
        // Each file under its own name only: no part left behind.
        QCOMPARE(QDir(to + "sub/").entryList(QDir::Files | QDir::Hidden), QStringList{"d.csv"});

        const QString bare = TestRoot::root() + "/bare/";
        write(bare + "only/f.csv", "f\n");
        QVERIFY(!USBStick.copyDirRecursive(bare, to + "bare/"));
        QCOMPARE(read(to + "bare/only/f.csv"), QByteArray("f\n"));
        QVERIFY(!USBStick.copyDirRecursive(TestRoot::root() + "/missing/", to));
    }

    // The bytes and the mode arrive, by the kernel's copy or, where the
    // kernel cannot copy between the two files (or copies nothing before
    // the end), by read and write from where the kernel stopped.
    void copiesTheBytesAndTheMode_data()
    {
        QTest::addColumn<int>("kernelError"); // errno given instead of a copy; 0: none
        QTest::addColumn<bool>("afterFirstMegabyte");
        QTest::addColumn<qint64>("byReadAndWrite");
        const qint64 all = 3 * 1024 * 1024 + 17;
        QTest::newRow("kernel copy") << 0 << false << qint64(0);
        QTest::newRow("other file system (EXDEV)") << EXDEV << false << all;
        QTest::newRow("no such call (ENOSYS)") << ENOSYS << false << all;
        QTest::newRow("not between these files (EINVAL)") << EINVAL << false << all;
        QTest::newRow("EXDEV after the first megabyte") << EXDEV << true << all - 1024 * 1024;
        QTest::newRow("nothing copied before the end") << -1 << true << all - 1024 * 1024;
    }
    void copiesTheBytesAndTheMode()
    {
        QFETCH(int, kernelError);
        QFETCH(bool, afterFirstMegabyte);
        QFETCH(qint64, byReadAndWrite);
        QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + i / 4096) & 0xff);
        write(from + "sub/big.bin", bytes);
        write(from + "sub/empty.bin", QByteArray());
        const QFileDevice::Permissions mode
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(from + "sub/big.bin", mode));
        qint64 kernelCalls = 0;
        FileCopy_c::setRangeCopyForTesting([&](int in, qint64 *inOff, int out, qint64 *outOff, qint64 length) -> qint64 {
            ++kernelCalls;
            if (kernelError != 0 && (!afterFirstMegabyte || *inOff >= 1024 * 1024)) {
                if (kernelError < 0)
                    return 0;
                errno = kernelError;
                return -1;
            }
            return megabyteAtATime(in, inOff, out, outOff, length);
        });
        qint64 written = 0;
        USB_IO_c::setBlockWriterForTesting([&written](QIODevice &out, const char *data, qint64 size) -> qint64 {
            written += size;
            return out.write(data, size);
        });
        QVERIFY(USBStick.copyDirRecursive(from, to));
        FileCopy_c::setRangeCopyForTesting({});
        QCOMPARE(read(to + "sub/big.bin"), bytes);
        QCOMPARE(QFileInfo(to + "sub/big.bin").permissions(), QFileInfo(from + "sub/big.bin").permissions());
        QVERIFY(QFileInfo(to + "sub/empty.bin").isFile());
        QCOMPARE(QFileInfo(to + "sub/empty.bin").size(), qint64(0));
        QCOMPARE(read(to + "a.csv"), QByteArray("one\ntwo\n"));
        QCOMPARE(written, byReadAndWrite + (kernelError != 0 && !afterFirstMegabyte ? 8 : 0)); // a.csv's 8 bytes
        QVERIFY(kernelCalls > 0);
        QCOMPARE(QDir(to + "sub/").entryList(QDir::Files | QDir::Hidden), (QStringList{"big.bin", "empty.bin"}));
    }

    // A copy that cannot finish, by either path: false, no partial file, an
    // earlier target kept as it was.
    void copyThatCannotFinish_data()
    {
        QTest::addColumn<bool>("kernel");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("earlierTarget");
        for (const bool kernel : {true, false}) {
            const char *path = kernel ? "kernel copy: " : "read and write: ";
            QTest::addRow("%sdisk full", path) << kernel << "full" << false;
            QTest::addRow("%sdisk full, earlier copy kept", path) << kernel << "full" << true;
            QTest::addRow("%sstick pulled mid-copy", path) << kernel << "pull" << false;
            QTest::addRow("%ssource ends early, earlier copy kept", path) << kernel << "shrink" << true;
        }
        QTest::newRow("read and write: disk full part-way through a block") << false << "short" << false;
    }
    void copyThatCannotFinish()
    {
        QFETCH(bool, kernel);
        QFETCH(QString, fault);
        QFETCH(bool, earlierTarget);
        const QString source = from + "big.bin";
        write(source, QByteArray(3 * 1024 * 1024 + 17, 'x'));
        if (earlierTarget)
            write(to + "big.bin", "earlier");
        else
            QVERIFY(QDir().mkpath(to));
        StickFixture *fixture = sticks;
        // The fault strikes once the first megabyte is across.
        const auto strike = [&, fixture]() -> qint64 {
            if (fault == "pull") {
                fixture->pull();
                errno = EIO;
            } else if (fault == "shrink") {
                QFile::resize(source, 1024 * 1024);
                return 0;
            } else {
                errno = ENOSPC;
            }
            return -1;
        };
        FileCopy_c::setRangeCopyForTesting([&](int in, qint64 *inOff, int out, qint64 *outOff, qint64 length) -> qint64 {
            if (!kernel) {
                errno = EXDEV;
                return -1;
            }
            if (*inOff >= 1024 * 1024)
                return strike();
            return megabyteAtATime(in, inOff, out, outOff, length);
        });
        qint64 written = 0;
        USB_IO_c::setBlockWriterForTesting([&](QIODevice &out, const char *data, qint64 size) -> qint64 {
            if (written >= 1024 * 1024) {
                if (fault == "short")
                    return out.write(data, size / 2); // only part of it fitted
                if (fault == "shrink")
                    strike(); // the next read finds the end
                else
                    return strike();
            }
            written += size;
            return out.write(data, size);
        });
        QVERIFY(!USBStick.copyFile("big.bin", from, to));
        FileCopy_c::setRangeCopyForTesting({});
        QVERIFY(!USBStick.getLastResult());
        // Nor the hidden part it was written under.
        QVERIFY(!QFileInfo::exists(to + ".big.bin.part"));
        if (fault == "pull") {
            QVERIFY(!USBStick.isUSBStickPresent());
            QVERIFY(!QFileInfo::exists(to + "big.bin"));
        } else {
            QCOMPARE(entries(to), earlierTarget ? QStringList{"big.bin"} : QStringList());
            if (earlierTarget)
                QCOMPARE(read(to + "big.bin"), QByteArray("earlier"));
        }
    }

    // A flush of the medium that fails fails the copy (its result too): of
    // a file, a folder, a tree, and a move, which then keeps its source.
    void failedFlushFailsTheCopy()
    {
        write(from + "sub/b.csv", "b\n");
        int flushes = 0;
        StickWrites_c::setSyncerForTesting([&flushes](int) {
            ++flushes;
            errno = EIO;
            return -1;
        });
        const bool file = USBStick.copyFile("a.csv", from, to);
        const bool fileResult = USBStick.getLastResult();
        const bool dir = USBStick.copyDir(from, to + "dir/");
        const bool dirResult = USBStick.getLastResult();
        const bool tree = USBStick.copyDirRecursive(from, to + "tree/");
        const bool treeResult = USBStick.getLastResult();
        const bool moved = USBStick.moveFile("a.csv", from, to + "moved/");
        StickWrites_c::setSyncerForTesting({});
        QVERIFY(!file);
        QVERIFY(!fileResult);
        QVERIFY(!dir);
        QVERIFY(!dirResult);
        QVERIFY(!tree);
        QVERIFY(!treeResult);
        QVERIFY(!moved);
        QCOMPARE(read(from + "a.csv"), QByteArray("one\ntwo\n"));
        QCOMPARE(flushes, 4); // once each, the tree's at its end
        // With a flush that works, the same copies succeed.
        QVERIFY(USBStick.copyFile("a.csv", from, to));
        QVERIFY(USBStick.copyDirRecursive(from, to + "tree/"));
        QVERIFY(USBStick.moveFile("a.csv", from, to + "moved/"));
        QVERIFY(!QFileInfo::exists(from + "a.csv"));
    }

    void removals()
    {
        write(to + "x/a.csv", "a");
        write(to + "b.csv", "b");
        QVERIFY(USBStick.removeFile("b.csv", "file://" + to));
        QVERIFY(!QFileInfo::exists(to + "b.csv"));
        QVERIFY(!USBStick.removeFile("b.csv", to)); // gone already
        QVERIFY(USBStick.removeAll("file://" + to));
        QVERIFY(QDir(to).exists());
        QVERIFY(entries(to).isEmpty());
        QVERIFY(!USBStick.removeAll(to + "missing"));
        // The NVM folder may be emptied too.
        write(AppPaths_c::APP_PATHS_NVM_DATA_PATH + "FileTransferLocal/t.txt", "t");
        QVERIFY(USBStick.removeAll(AppPaths_c::APP_PATHS_NVM_DATA_PATH + "FileTransferLocal"));
        QVERIFY(entries(AppPaths_c::APP_PATHS_NVM_DATA_PATH + "FileTransferLocal").isEmpty());
    }

    void removeAllRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("root") << QString("/");
        QTest::newRow("outside") << TestRoot::root() + "/local";
        QTest::newRow("out of the stick by ..") << AppPaths.usbMount() + "../../local";
        QTest::newRow("the stick's mount itself") << AppPaths.usbMount();
        QTest::newRow("the NVM folder itself") << AppPaths_c::APP_PATHS_NVM_DATA_PATH;
    }
    void removeAllRefuses()
    {
        QFETCH(QString, path);
        write(AppPaths_c::APP_PATHS_NVM_DATA_PATH + "settings/keep.ini", "k");
        write(AppPaths.usbMount() + "keep.txt", "k");
        QVERIFY(!USBStick.removeAll(path));
        QVERIFY(QFileInfo::exists(from + "a.csv"));
        QVERIFY(QFileInfo::exists(AppPaths_c::APP_PATHS_NVM_DATA_PATH + "settings/keep.ini"));
        QVERIFY(QFileInfo::exists(AppPaths.usbMount() + "keep.txt"));
    }

    void nothingWithoutStick()
    {
        QVERIFY(sticks->remove());
        write(TestRoot::root() + "/other/x.txt", "x");
        QVERIFY(!USBStick.makePathExist(from, to));
        QVERIFY(!USBStick.copyFile("a.csv", from, to));
        QVERIFY(!USBStick.copyFileWRename("a.csv", "b.csv", from, to));
        QVERIFY(!USBStick.moveFile("a.csv", from, TestRoot::root() + "/other"));
        QVERIFY(!USBStick.appendFile("a.csv", from, to));
        QVERIFY(!USBStick.copyDir(from, to));
        QVERIFY(!USBStick.copyDirRecursive(from, to));
        QVERIFY(!USBStick.removeFile("x.txt", TestRoot::root() + "/other"));
        QVERIFY(!USBStick.removeAll(AppPaths_c::APP_PATHS_NVM_DATA_PATH + "other"));
        QVERIFY(QFileInfo::exists(from + "a.csv"));
        QVERIFY(QFileInfo::exists(TestRoot::root() + "/other/x.txt"));
        QCOMPARE(entries(TestRoot::root() + "/other"), QStringList{"x.txt"});
        QVERIFY(!QDir(AppPaths.usbMount()).exists());
    }

    // 3000 ms after a stick report, once the transfer engine is ready:
    // board images and a software package each announced once.
    void programmingCheck_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("appSignals");
        QTest::newRow("idle") << false << false << 1;
        QTest::newRow("transfer running") << true << false << 0;
        QTest::newRow("remote update pending") << false << true << 0;
    }
    void programmingCheck()
    {
        QFETCH(bool, busy);
        QFETCH(bool, offered);
        QFETCH(int, appSignals);
        write(AppPaths.IOProgramUSB() + "DravelIO.hex", ":00000001FF\n");
        write(AppPaths.AppProgramUSB() + "application5_12_3.tar.gz", "p");
        bool ready = false;
        USBManager.services().fileTransfer = [&] {
            USB_Manager_c::FileTransferState s;
            s.busy = busy;
            s.ready = ready;
            return s;
        };
        USBStick.services().softwareUpdateOffered = [&] { return offered; };
        QSignalSpy io(&USBStick, &USB_IO_c::sig_IOProgrammingFilesDetected);
        QSignalSpy app(&USBStick, &USB_IO_c::sig_AppProgrammingFilesDetected);
        USBStick.onDeviceCreated(QUrl::fromLocalFile(AppPaths.usbMount()));
        MachineTimer_c::advanceForTesting(2999);
        QCOMPARE(io.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(io.count(), 0); // not ready: the timer runs on
        ready = true;
        MachineTimer_c::advanceForTesting(3000);
        QCOMPARE(io.count(), 1);
        QCOMPARE(app.count(), appSignals);
        MachineTimer_c::advanceForTesting(9000); // once only
        QCOMPARE(io.count(), 1);
        QCOMPARE(app.count(), appSignals);
    }

    // Folders without files (a subfolder only) announce nothing; nor does a
    // check without a stick.
    void programmingCheckNeedsFiles()
    {
        QVERIFY(QDir().mkpath(AppPaths.IOProgramUSB() + "old"));
        QSignalSpy io(&USBStick, &USB_IO_c::sig_IOProgrammingFilesDetected);
        QSignalSpy app(&USBStick, &USB_IO_c::sig_AppProgrammingFilesDetected);
        USBStick.doProgrammingCheck();
        write(AppPaths.IOProgramUSB() + "DravelIO.hex", "x");
        QVERIFY(sticks->remove());
        USBStick.doProgrammingCheck();
        QCOMPARE(io.count() + app.count(), 0);
    }
};

DU_TEST_MAIN(TestUsbIo)
#include "tst_usb_io.moc"
