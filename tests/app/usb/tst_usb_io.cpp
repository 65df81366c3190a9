// USB file operations on a stick folder below the development root: folder
// making, copies, appends and header lines, and nothing at all without a stick.
#include "AppPaths.h"
#include "TestRoot.h"
#include "USB_IO.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
bool g_present = true;
bool present() { return g_present; }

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
} // namespace

class TestUsbIo : public QObject
{
    Q_OBJECT
    QString from, to;

private slots:
    void init()
    {
        TestRoot::clear();
        g_present = true;
        USB_IO_c::setPresenceSource(present);
        from = TestRoot::root() + "/local/";
        to = AppPaths.usbRoot() + "EventLog/";
        write(from + "a.csv", "one\ntwo\n");
    }

    void defaultPresenceIsTheMountFolder()
    {
        USB_IO_c::setPresenceSource(nullptr);
        QDir(AppPaths.usbMount()).removeRecursively();
        QVERIFY(!USBStick.isUSBStickPresent());
        QVERIFY(QDir().mkpath(AppPaths.usbMount()));
        QVERIFY(USBStick.isUSBStickPresent());
    }

    void makePathExist()
    {
        QVERIFY(USBStick.makePathExist(from, to));
        QVERIFY(QDir(to).exists());
        QVERIFY(!USBStick.makePathExist(from, to)); // nothing to make
        QVERIFY(USBStick.makePathExist("file://" + from, "file://" + to)); // a URL is always made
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

        // The third file's target is a folder: a, b copied, the result false.
        QDir(to).removeRecursively();
        QVERIFY(QDir().mkpath(to + "c.csv"));
        QVERIFY(!USBStick.copyDir(from, to));
        QCOMPARE(read(to + "a.csv"), QByteArray("one\ntwo\n"));
        QCOMPARE(read(to + "b.csv"), QByteArray("b\n"));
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

        const QString bare = TestRoot::root() + "/bare/";
        write(bare + "only/f.csv", "f\n");
        QVERIFY(!USBStick.copyDirRecursive(bare, to + "bare/"));
        QCOMPARE(read(to + "bare/only/f.csv"), QByteArray("f\n"));
        QVERIFY(!USBStick.copyDirRecursive(TestRoot::root() + "/missing/", to));
    }

    void nothingWithoutStick()
    {
        g_present = false;
        QVERIFY(!USBStick.makePathExist(from, to));
        QVERIFY(!USBStick.copyFile("a.csv", from, to));
        QVERIFY(!USBStick.appendFile("a.csv", from, to));
        QVERIFY(!USBStick.copyDir(from, to));
        QVERIFY(!USBStick.copyDirRecursive(from, to));
        QVERIFY(!QDir(to).exists());
        QVERIFY(!QDir(AppPaths.usbMount()).exists());
    }
};

DU_TEST_MAIN(TestUsbIo)
#include "tst_usb_io.moc"
