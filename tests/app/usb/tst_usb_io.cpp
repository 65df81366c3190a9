// USB file operations on a stick of the development root's stand-in
// (StickFixture): folder making, copies, moves, appends, removals and header
// lines; a copy that fails (a full disk, the stick pulled mid-copy) leaves
// nothing half-written; nothing at all happens without a stick; and the
// programming check a few seconds after a stick comes.
#include "AppPaths.h"
#include "MachineTimer.h"
#include "PlatformRoot.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "USB_Manager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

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

    // A copy that cannot finish: false, no partial file, an earlier target
    // kept as it was.
    void copyThatCannotFinish_data()
    {
        QTest::addColumn<bool>("pull");
        QTest::addColumn<bool>("earlierTarget");
        QTest::addColumn<bool>("shortWrite");
        QTest::newRow("disk full") << false << false << false;
        QTest::newRow("disk full, earlier copy kept") << false << true << false;
        QTest::newRow("disk full part-way through a block") << false << false << true;
        QTest::newRow("stick pulled mid-copy") << true << false << false;
    }
    void copyThatCannotFinish()
    {
        QFETCH(bool, pull);
        QFETCH(bool, earlierTarget);
        QFETCH(bool, shortWrite);
        write(from + "big.bin", QByteArray(3 * 1024 * 1024 + 17, 'x'));
        if (earlierTarget)
            write(to + "big.bin", "earlier");
        else
            QVERIFY(QDir().mkpath(to));
        qint64 written = 0;
        StickFixture *fixture = sticks;
        USB_IO_c::setBlockWriterForTesting([&, fixture](QIODevice &out, const char *data, qint64 size) -> qint64 {
            if (written >= 1024 * 1024) {
                if (shortWrite)
                    return out.write(data, size / 2); // only part of it fitted
                if (!pull)
                    return -1; // no space left
                fixture->pull();
            }
            written += size;
            return out.write(data, size);
        });
        QVERIFY(!USBStick.copyFile("big.bin", from, to));
        QVERIFY(!USBStick.getLastResult());
        // Nor the hidden part it was written under.
        QVERIFY(!QFileInfo::exists(to + ".big.bin.part"));
        if (pull) {
            QVERIFY(!USBStick.isUSBStickPresent());
            QVERIFY(!QFileInfo::exists(to + "big.bin"));
        } else {
            QCOMPARE(entries(to), earlierTarget ? QStringList{"big.bin"} : QStringList());
            if (earlierTarget)
                QCOMPARE(read(to + "big.bin"), QByteArray("earlier"));
        }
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
