// The built updater, run on a development root: start-up and search cases,
// the tag check, every bad package, and a good installation. Expected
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

bool logHas(const Run &r, const char *text)
{
    return r.log.contains(QLatin1String(text));
}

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

// The offscreen platform with no X server and no renderer chosen: no OpenGL
// context can be made there.
Environment offscreenWithoutOpenGL()
{
    return {{"QT_QPA_PLATFORM", "offscreen"}, {"QT_QUICK_BACKEND", QString()}, {"QMLSCENE_DEVICE", QString()},
            {"DISPLAY", QString()}, {"WAYLAND_DISPLAY", QString()}};
}

// An import path whose Qt Quick Controls 1.4 names a plug-in that does not
// exist (a broken installation): the window's QML cannot be built.
QString brokenControlsImportPath()
{
    const QString path = TestRoot::root() + QStringLiteral("/broken-qml");
    TestRoot::writeFile(QStringLiteral("/broken-qml/QtQuick/Controls.1.4/qmldir"), "module QtQuick.Controls\nplugin nosuchcontrolsplugin\n");
    return path;
}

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

    void badPackage_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("window"); // false: refused by the search already
        for (const char *v : {"corrupt-gzip", "truncated", "wrong-tag", "upper-tag", "other-key", "abs-member",
                              "dotdot-member", "link-out", "abs-link", "below-link", "device", "hardlink-out",
                              "no-end", "trailing-garbage"})
            QTest::newRow(v) << QString::fromLatin1(v) << true;
        QTest::newRow("too big") << QStringLiteral("too-big") << true;
        QTest::newRow("name over 127 bytes") << QStringLiteral("long-name") << false;
    }
    void badPackage()
    {
        QFETCH(QString, variant);
        QFETCH(bool, window);
        mountStick();
        if (variant == "too-big") {
            setPartitionSize(4 * 1024 * 1024);
            QVERIFY(!makePackage("good", "application5_12_3", {"--size", QString::number(8 * 1024 * 1024)}).isEmpty());
        } else {
            QVERIFY(!makePackage(variant).isEmpty());
        }
        installOldTree();
        const auto before = snapshot(PlatformRoot::path("/mnt"));
        writeResult("pending");
        const Run r = runUpdater({}, [](const Run &) { return UpdaterRig::result() == "error"; });
        QCOMPARE(result(), QByteArray("error"));
        QCOMPARE(r.windowShown(), window);
        if (window)
            QVERIFY2(logHas(r, "Validation Failed!"), qPrintable(r.log));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), before);
        QCOMPARE(commands().filter("mkfs"), QStringList());
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/etc/updater-escape")));
        QVERIFY(!QFileInfo::exists(PlatformRoot::path("/updater-escape")));
    }

    // The update never depends on its window. Without OpenGL the software
    // renderer draws it; when it cannot be built at all the run goes on
    // without it: an automatic update is installed and its result written,
    // a refused package leaves "error", and a manual update (which waits for
    // Program) installs nothing and leaves.
    void withoutOpenGLOrWindow_data()
    {
        QTest::addColumn<bool>("windowBroken");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QByteArray>("resultBefore"); // "-" for no file
        QTest::addColumn<QByteArray>("resultAfter");
        QTest::addColumn<bool>("installed");
        QTest::newRow("drawn by the software renderer") << false << "good" << QByteArray("pending") << QByteArray("success") << true;
        QTest::newRow("no window, automatic") << true << "good" << QByteArray("pending") << QByteArray("success") << true;
        QTest::newRow("no window, refused package") << true << "wrong-tag" << QByteArray("pending") << QByteArray("error") << false;
        QTest::newRow("no window, manual") << true << "good" << QByteArray("-") << QByteArray("-") << false;
    }
    void withoutOpenGLOrWindow()
    {
        QFETCH(bool, windowBroken);
        QFETCH(QString, variant);
        QFETCH(QByteArray, resultBefore);
        QFETCH(QByteArray, resultAfter);
        QFETCH(bool, installed);
        mountStick();
        const QString package = makePackage(variant);
        QVERIFY(!package.isEmpty());
        installOldTree();
        const auto before = snapshot(PlatformRoot::path("/mnt"));
        if (resultBefore != "-")
            writeResult(resultBefore);
        Environment env = offscreenWithoutOpenGL();
        if (windowBroken)
            env.insert("QML2_IMPORT_PATH", brokenControlsImportPath());
        const Run r = runUpdater({}, {}, 60000, env);
        QVERIFY2(!r.stopped, qPrintable(r.log.right(3000))); // ended by itself
        QCOMPARE(r.status, 0);
        QVERIFY2(logHas(r, "Qt Quick: no OpenGL context on platform \"offscreen\": the software renderer is chosen"),
                 qPrintable(r.log.left(3000)));
        QCOMPARE(r.windowShown(), !windowBroken);
        QCOMPARE(logHas(r, "The window could not be built from qrc:/main.qml"), windowBroken);
        QCOMPARE(resultExists(), resultAfter != "-");
        if (resultAfter != "-")
            QCOMPARE(result(), resultAfter);
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), installed ? packageTree(package) : before);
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
