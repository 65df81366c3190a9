// The built updater, run on a development root, where things go wrong:
// every bad package, and no OpenGL or no window at all. Expected values
// come from the package builder (its own tag code) and the system's tar.

#include "UpdaterRig.h"

#include "PlatformRoot.h"
#include "TestRoot.h"
#include "WindowFaults.h"

#include <QFileInfo>
#include <QtTest>

using namespace UpdaterRig;

class TestUpdaterFaults : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshRoot(); }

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        WindowFaults::offscreenWithoutOpenGL(env);
        if (windowBroken)
            env.insert("QML2_IMPORT_PATH", WindowFaults::brokenControlsImportPath());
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
};

DU_TEST_MAIN(TestUpdaterFaults)
#include "tst_updater_faults.moc"
