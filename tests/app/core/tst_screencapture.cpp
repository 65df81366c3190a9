// Screen capture: JPEG pictures of the main window named after the screen,
// the size limit of the picture folder, the start-up clean-up.
#include "AppPaths.h"
#include "ScreenCapture.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

namespace {

const qint64 MiB = 1024 * 1024;

// The path ends in a slash, since file names are appended to it directly.
QString folder() { return AppPaths.screenShotsWorkingGet(false); }

// A file of the given size whose modification time is `age` seconds ago.
void makeFile(const QString &name, qint64 size, int age)
{
    QDir().mkpath(folder());
    QFile f(folder() + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without writing the data, so even the 30 MiB case is
    // quick.
    QVERIFY(f.resize(size));
    f.close();
    // Setting a time needs an open file. ReadWrite keeps the content, whereas WriteOnly alone
    // would cut the file back to zero bytes.
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Aged from the time the file system gave it just now (the pictures the
    // program writes get theirs from there too, whatever the program's
    // clock says).
    const QDateTime written = QFileInfo(f).lastModified();
    QVERIFY(f.setFileTime(written.addSecs(-age), QFileDevice::FileModificationTime));
}

QStringList pictures() { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

// Adds up the files directly in the folder only, so the contents of sub-folders do not show in the
// total.
qint64 folderSize()
{
    qint64 total = 0;
    for (const QFileInfo &fi : QDir(folder()).entryInfoList(QDir::Files))
        total += fi.size();
    return total;
}

} // namespace

class TestScreenCapture : public QObject
{
    Q_OBJECT
    QQuickView *view = nullptr;

private slots:
    void initTestCase()
    {
        AppPaths.init();
        view = new QQuickView;
        // The scene is a dark blue area of 320 x 200 with a white box from (20, 20) to (120, 80),
        // so one pixel inside the box and one outside show whether the window was really drawn.
        QFile f(TestRoot::root() + "/screen.qml");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.12\nRectangle { width: 320; height: 200; color: \"#204080\"\n"
                "  Rectangle { x: 20; y: 20; width: 100; height: 60; color: \"white\" } }\n");
        f.close();
        view->setSource(QUrl::fromLocalFile(f.fileName()));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        ScreenCapture.setWindow(view);
    }
    void cleanupTestCase() { delete view; }
    // The folder goes before each test, but the picture number inside ScreenCapture runs on from
    // test to test.
    void init() { QDir(folder()).removeRecursively(); }

    void picturesAreJpegsNamedAfterTheScreen()
    {
        QVERIFY(!ScreenCapture.getFileExisting());
        QSignalSpy changed(&ScreenCapture, &ScreenCapture_c::sig_FilesExistChanged);
        const int first = ScreenCapture.fileCount();
        // Holds only while no picture has been taken, so this test has to stay the first one that
        // captures.
        QCOMPARE(first, 1);
        ScreenCapture.takePic("uiSetupMain.qml");
        ScreenCapture.takePic("uiSetupMain.qml");
        ScreenCapture.takePic("uiMain.qml");
        QCOMPARE(changed.count(), 3);
        QVERIFY(ScreenCapture.getFileExisting());
        QCOMPARE(ScreenCapture.property("filesExist").toBool(), true);
        // The number is shared by all screens and does not start again for each: 1 and 2 went to
        // the setup screen, 3 to the main screen. Sorting by name puts uiMain first.
        QCOMPARE(pictures(), QStringList({"uiMain_3.jpg", "uiSetupMain_1.jpg", "uiSetupMain_2.jpg"}));

        QImageReader reader(folder() + "uiMain_3.jpg");
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), view->size() * view->devicePixelRatio());
        // The window's content, within JPEG's tolerance.
        const QColor background = picture.pixelColor(300, 180), box = picture.pixelColor(60, 40);
        QVERIFY(qAbs(background.blue() - 0x80) < 12 && qAbs(background.red() - 0x20) < 12);
        QVERIFY(box.lightness() > 240);

        // A failed grab still numbers the next picture and tells QML.
        ScreenCapture.setWindow(nullptr);
        ScreenCapture.takePic("uiMain.qml");
        ScreenCapture.setWindow(view);
        // The failed grab used up number 4, so 5 is next although no file with a 4 exists.
        QCOMPARE(ScreenCapture.fileCount(), 5);
        QCOMPARE(changed.count(), 4);
        QVERIFY(!QFile::exists(folder() + "uiMain_4.jpg"));
    }

    void anExistingPictureIsReplaced()
    {
        // Reading fileCount() does not advance it, so this file gets the very name the next
        // capture will use. A result below 1 MiB then proves that the 3 MiB file was replaced.
        makeFile("uiMain_" + QString::number(ScreenCapture.fileCount()) + ".jpg", 3 * MiB, 100);
        const QString name = "uiMain_" + QString::number(ScreenCapture.fileCount()) + ".jpg";
        ScreenCapture.takePic("uiMain.qml");
        QVERIFY(QFileInfo(folder() + name).size() < MiB);
        QCOMPARE(QImageReader(folder() + name).format(), QByteArray("jpeg"));
    }

    void pruningKeepsTheFolderUnderItsLimit()
    {
        // The ages run from 500 down to 460 seconds, which makes old_0 the oldest. The five files
        // hold 30 MiB; without old_0 there are 24 MiB plus the new picture.
        for (int i = 0; i < 5; ++i)
            makeFile(QString("old_%1.jpg").arg(i), 6 * MiB, 500 - i * 10);
        ScreenCapture.takePic("uiMain.qml");
        // Only the oldest goes: four of 6 MiB and the new picture remain.
        QStringList left = pictures();
        QCOMPARE(left.size(), 5);
        QVERIFY(!left.contains("old_0.jpg"));
        QVERIFY(folderSize() <= ScreenCapture_c::FOLDER_LIMIT_BYTES);

        // Sub-folders and links are not pictures: neither counted nor removed.
        QDir().mkpath(folder() + "keep");
        makeFile("keep/big.bin", 30 * MiB, 1000);
        ScreenCapture.takePic("uiMain.qml");
        QVERIFY(QFile::exists(folder() + "keep/big.bin"));
        QVERIFY(folderSize() <= ScreenCapture_c::FOLDER_LIMIT_BYTES);
    }

    void theNewestPictureAlwaysStays()
    {
        makeFile("huge.jpg", 26 * MiB, 0);
        ScreenCapture.checkAndCleanUpScreenShotFolder(folder());
        QCOMPARE(pictures(), QStringList({"huge.jpg"}));
        // Together the files hold 27 MiB. The older one goes although it is by far the smaller, so
        // age decides and not size.
        makeFile("older.jpg", MiB, 100);
        ScreenCapture.checkAndCleanUpScreenShotFolder(folder());
        QCOMPARE(pictures(), QStringList({"huge.jpg"}));
    }

    void startUpRemovesAFolderPastTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("kept");
        QTest::newRow("exactly the limit") << ScreenCapture_c::FOLDER_LIMIT_BYTES << true;
        QTest::newRow("one byte more") << ScreenCapture_c::FOLDER_LIMIT_BYTES + 1 << false;
    }
    void startUpRemovesAFolderPastTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, kept);
        // The size is split between the folder and a sub-folder, so the start-up check must count
        // both to see the limit passed by one byte. Pruning, in contrast, leaves sub-folders out.
        makeFile("a.jpg", size - MiB, 10);
        QDir().mkpath(folder() + "sub");
        makeFile("sub/b.jpg", MiB, 10);
        int stops = 0, starts = 0;
        ScreenCapture_c::Services services;
        // The stop has to come before the start, so no start may have been counted yet. The
        // lambdas refer to local counters, which is why the services are replaced by empty ones
        // before the test returns.
        services.stopWatchDawg = [&]() { ++stops; QCOMPARE(starts, 0); };
        services.startWatchDawg = [&]() { ++starts; };
        ScreenCapture.setServices(services);
        ScreenCapture.initialCheckAndCleanUpScreenShotFolder();
        ScreenCapture.setServices({});
        QCOMPARE(QDir(folder()).exists(), kept);
        QCOMPARE(stops, 1);
        QCOMPARE(starts, 1);
        // Nothing ran through the shell.
        QVERIFY(TestRoot::recordedCommands().isEmpty());
    }

    void startUpWithoutAFolder()
    {
        // Runs with no services set and no folder, and must neither fail nor create the folder.
        ScreenCapture.initialCheckAndCleanUpScreenShotFolder();
        QVERIFY(!QDir(folder()).exists());
        QVERIFY(!ScreenCapture.getFileExisting());
        // The next capture makes it again.
        ScreenCapture.takePic("uiMain.qml");
        QVERIFY(ScreenCapture.getFileExisting());
    }
};

DU_TEST_GUI_MAIN(TestScreenCapture)
#include "tst_screencapture.moc"
