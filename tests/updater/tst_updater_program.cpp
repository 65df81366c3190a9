// The built updater, run on a development root: start-up and search cases,
// the tag check and a good installation (every bad package, and runs
// without OpenGL or window: tst_updater_faults). Expected
// values come from the package builder (its own tag code), the system's tar
// and the root's command log.

#include "UpdaterRig.h"

#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace UpdaterRig;

namespace {

// The program's own lines for the commands of the search, in order.
QStringList searchSteps(const Run &r)
{
    QStringList steps;
    for (const QString &line : r.log.split(QLatin1Char('\n'))) {
        for (const char *label : {"strCommandUmount", "strCommandMkDir", "strCommandMount", "strCommandRMDir"}) {
            if (line.contains(QLatin1String(label)))
                steps << QString::fromLatin1(label);
        }
    }
    return steps;
}

const QString Nvm = QStringLiteral("/opt/Quelm/nvm/software");

} // namespace

class TestUpdaterProgram : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshRoot(); }

    void nothingToInstall_data()
    {
        QTest::addColumn<QByteArray>("resultBefore"); // "-" for no file
        QTest::addColumn<QByteArray>("resultAfter");
        QTest::newRow("no result file") << QByteArray("-") << QByteArray("-");
        QTest::newRow("pending") << QByteArray("pending") << QByteArray("error");
        QTest::newRow("error") << QByteArray("error") << QByteArray("error");
        QTest::newRow("pending with line end") << QByteArray("pending\n") << QByteArray("error");
    }
    void nothingToInstall()
    {
        QFETCH(QByteArray, resultBefore);
        QFETCH(QByteArray, resultAfter);
        if (resultBefore != "-")
            writeResult(resultBefore);
        const Run r = runUpdater();
        QCOMPARE(r.status, 0);
        QVERIFY(!r.windowShown());
        QCOMPARE(resultExists(), resultAfter != "-");
        if (resultAfter != "-")
            QCOMPARE(result(), resultAfter);
        QCOMPARE(commands(), QStringList());
    }

    void nvmFolderWithoutPackage()
    {
        QDir().mkpath(PlatformRoot::path(Nvm + "/application5_12_3/release"));
        writeResult("pending");
        const Run r = runUpdater();
        QCOMPARE(r.status, 0);
        QVERIFY(!r.windowShown());
        QCOMPARE(result(), QByteArray("error"));
        // The first unmount (of a stick that may be there) is not logged.
        QCOMPARE(searchSteps(r), (QStringList{"strCommandMkDir", "strCommandMount", "strCommandUmount", "strCommandRMDir"}));
        QCOMPARE(commands(), (QStringList{"umount /media/usb", "mount -R /opt/Quelm/nvm/software/ /media/usb",
                                          "umount /media/usb"}));
        // Unmounted and empty: the mount folder goes; the NVM folder stays.
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb")));
        QVERIFY(QFileInfo(PlatformRoot::path(Nvm + "/application5_12_3/release")).isDir());
    }

    void orientation_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("width");
        QTest::newRow("none") << QStringList() << 1280;
        QTest::newRow("1") << QStringList{"1"} << 1024;
        QTest::newRow("1 x") << QStringList{"1", "x"} << 1024;
        QTest::newRow("1 x y") << QStringList{"1", "x", "y"} << 1280;
        QTest::newRow("0") << QStringList{"0"} << 1280;
    }
    void orientation()
    {
        QFETCH(QStringList, args);
        QFETCH(int, width);
        mountStick();
        QVERIFY(!makePackage("good").isEmpty());
        const Run r = runUpdater(args, [](const Run &run) { return logHas(run, "wait for start"); });
        QVERIFY2(r.windowShown(), qPrintable(r.log));
        QVERIFY(logHas(r, qPrintable(QStringLiteral("UI_SCREEN_WIDTH: %1").arg(width))));
        QVERIFY(logHas(r, qPrintable(QStringLiteral("UI_SCREEN_HEIGHT: %1").arg(width == 1024 ? 1280 : 800))));
        QVERIFY(!resultExists()); // a manual update waits for the user
    }

    // The stick wins over the NVM folder; nothing is bound.
    void stickBeforeNvmFolder()
    {
        mountStick();
        const QString stick = makePackage("good", "application5_12_3", {"--seed", "7"});
        QVERIFY(!makePackage("good", "application5_12_3", {"--seed", "8"}, Nvm).isEmpty());
        installOldTree();
        writeResult("pending");
        const Run r = runUpdater();
        QCOMPARE(r.status, 0);
        QCOMPARE(result(), QByteArray("success"));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), packageTree(stick));
        for (const QString &c : commands())
            QVERIFY2(!c.startsWith("mount -R"), qPrintable(c));
        // A real stick stays mounted when the updater leaves.
        QVERIFY(QFileInfo(PlatformRoot::path("/media/usb/application5_12_3/.boringfile")).exists());
    }

    // A stick without a package is unmounted before the NVM folder is bound.
    void nvmFolderAfterEmptyStick()
    {
        mountStick();
        const QString nvm = makePackage("good", "application5_12_3", {}, Nvm);
        installOldTree();
        writeResult("pending");
        const Run r = runUpdater();
        QCOMPARE(r.status, 0);
        QCOMPARE(result(), QByteArray("success"));
        const QStringList c = commands();
        QVERIFY(c.size() >= 3);
        QCOMPARE(c.at(0), QString("umount /media/usb"));
        QCOMPARE(c.at(1), QString("mount -R /opt/Quelm/nvm/software/ /media/usb"));
        QCOMPARE(c.last(), QString("umount /media/usb")); // leaving unbinds
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), packageTree(nvm));
        // The staged package is still there; the empty mount folder is gone.
        QVERIFY(QFileInfo::exists(nvm));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/media/usb")));
    }

    void bothFoldersUseTheSecond()
    {
        mountStick();
        QVERIFY(!makePackage("good", "application", {"--seed", "3"}).isEmpty());
        const QString second = makePackage("good", "application5_12_3", {"--seed", "4"});
        writeResult("pending");
        const Run r = runUpdater();
        QCOMPARE(result(), QByteArray("success"));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), packageTree(second));
    }

    void firstFolderWithItsOwnKey()
    {
        mountStick();
        const QString first = makePackage("good", "application");
        writeResult("pending");
        runUpdater();
        QCOMPARE(result(), QByteArray("success"));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), packageTree(first));
    }

    // "pending" with a line end is no order to install: the window waits.
    void pendingWithLineEndWaits()
    {
        mountStick();
        QVERIFY(!makePackage("good").isEmpty());
        writeResult("pending\n");
        const Run r = runUpdater({}, [](const Run &run) { return logHas(run, "wait for start"); });
        QVERIFY(r.stopped);
        QVERIFY(!logHas(r, "Auto System Update Begin!"));
        QCOMPARE(result(), QByteArray("pending\n"));
    }

    void versionMarkTwoIsNoPackage()
    {
        mountStick();
        QVERIFY(!makePackage("v2").isEmpty());
        const Run r = runUpdater();
        QCOMPARE(r.status, 0);
        QVERIFY(!r.windowShown());
        QVERIFY(!resultExists());
    }

    void goodPackage()
    {
        mountStick();
        const QString package = makePackage("good", "application5_12_3", {"--files", "20"});
        installOldTree();
        writeResult("pending");
        const Run r = runUpdater();
        QCOMPARE(r.status, 0); // leaves by itself after success
        QVERIFY(logHas(r, "Application Written"));
        // Under Xvfb (Mesa) the window keeps OpenGL.
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            QVERIFY(!logHas(r, "the software renderer is chosen"));
        QCOMPARE(result(), QByteArray("success"));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), packageTree(package));
        const QStringList c = commands();
        const QStringList expected = {"fuser -m /dev/mmcblk3p4", "fuser -m /dev/mmcblk3p4", "fuser -m /dev/mmcblk3p4",
                                      "umount -f /dev/mmcblk3p4", "mkfs.ext4 -j -F /dev/mmcblk3p4",
                                      "mount -t ext4 /dev/mmcblk3p4 /mnt", "umount /mnt"};
        QCOMPARE(c, expected);
        // Every member as the system's tar lists it is on the partition.
        QProcess list;
        list.start("tar", {"-tzf", package});
        QVERIFY(list.waitForFinished(60000));
        for (QString member : QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', QString::SkipEmptyParts)) {
            if (member.startsWith("./"))
                member = member.mid(2);
            if (member.endsWith('/'))
                member.chop(1);
            QVERIFY2(QFileInfo(PlatformRoot::path("/mnt/" + member)).exists() || QFileInfo(PlatformRoot::path("/mnt/" + member)).isSymLink(),
                     qPrintable(member));
        }
    }
};

DU_TEST_MAIN(TestUpdaterProgram)
#include "tst_updater_program.moc"
