// The engine's two archive jobs with the system's tar on a development root:
// the NVM restore point (save, change, restore; a damaged archive; a backup
// that cannot be written) and the software package on a stick, checked by
// the updater's own package check and by a separate passcode computation.
#include "AppPaths.h"
#include "ImportExport.h"
#include "PackageCheck.h"
#include "PythonPasscode.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray SOFTWARE_KEY = "0123456789abcdef";

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below a folder with its content: "relative path=content".
QStringList tree(const QString &folder)
{
    QStringList files;
    const QString base = QDir(folder).absolutePath();
    QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files << path.mid(base.size()) + "=" + QString::fromUtf8(read(path));
    }
    files.sort();
    return files;
}


QStringList tarListing(const QString &archive)
{
    QProcess p;
    p.start("tar", {"-tzf", archive});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
}

} // namespace

class TestRestorePackage : public QObject
{
    Q_OBJECT
    ImportExport_c *engine = nullptr;
    QString nvm;
    QString app;
    int watchdogStops = 0;
    int watchdogStarts = 0;

    void writeInstallation(bool withKey)
    {
        QByteArray text = "[System]\nRootPassword=x\n";
        if (withKey)
            text += "[SoftwarePackage]\nKeyString5_12_3=" + SOFTWARE_KEY + "\n";
        TestRoot::writeFile("/etc/quelm/installation.ini", text);
    }

    // A machine's NVM: content, kept folders, root files, a hidden file.
    void fillNvm()
    {
        write(nvm + "data/log.sqlite", "log 1");
        write(nvm + "settings/app.ini", "settings 1");
        write(nvm + "root.txt", "root 1");
        write(nvm + ".hidden", "hidden 1");
        write(nvm + "Configurations/mine/description.txt", "config 1");
        write(nvm + "trash/old.png", "trash 1");
        write(nvm + "Menu/menu.json", "menu 1");
        write(nvm + "images/Menu/deep.png", "deep 1"); // not a kept folder: only the top-level ones are
    }

    // Changes after the backup.
    void changeNvm()
    {
        write(nvm + "data/log.sqlite", "log 2");
        QVERIFY(QFile::remove(nvm + "settings/app.ini"));
        write(nvm + "added/new.png", "added");
        write(nvm + "root.txt", "root 2");
        write(nvm + "root2.txt", "root file 2");
        write(nvm + ".hidden", "hidden 2");
        write(nvm + "Configurations/mine/description.txt", "config 2");
        write(nvm + "Configurations/new/description.txt", "config new");
        write(nvm + "Menu/menu.json", "menu 2");
        write(nvm + "images/Menu/deep.png", "deep 2");
    }

    // Ticks until the packaging job has ended; the number of ticks taken.
    int runPackaging()
    {
        int ticks = 0;
        while (engine->getState() == ImportExport_c::STATE_PACKAGE_SOFTWARE && ticks < 200) {
            engine->slotTimeEventUpdate();
            ++ticks;
        }
        return ticks;
    }

private slots:
    void init()
    {
        TestRoot::clear();
        writeInstallation(true);
        nvm = AppPaths_c::APP_PATHS_NVM_DATA_PATH;
        app = AppPaths_c::APP_PATHS_BASE_APP_PATH;
        QVERIFY(QDir().mkpath(nvm));
        QVERIFY(QDir().mkpath(app));
        engine = new ImportExport_c;
        engine->init(AppPaths.usbRoot());
        watchdogStops = watchdogStarts = 0;
        engine->services.stopWatchDawg = [this] { ++watchdogStops; };
        engine->services.startWatchDawg = [this] { ++watchdogStarts; };
        engine->services.softwareVersion = [] { return QStringLiteral("1.2.3"); };
    }
    void cleanup()
    {
        delete engine;
        engine = nullptr;
    }

    // The saved tree comes back; the three kept folders stay as they are
    // now; hidden root files are neither deleted nor left out of the
    // unpacking; the archive is consumed.
    void backupChangeRestore()
    {
        fillNvm();
        write(ImportExport_c::restorePointPath(), "an older restore point");
        QVERIFY(engine->nvmImportBackup());
        QCOMPARE(watchdogStops, 1);
        QCOMPARE(watchdogStarts, 1);
        // The earlier archive was replaced; its list ships with the application folder.
        QVERIFY(tarListing(ImportExport_c::restorePointPath()).contains("./data/log.sqlite"));
        QVERIFY(!tarListing(ImportExport_c::restorePointPath()).contains("./Configurations/mine/description.txt"));
        QCOMPARE(read(app + "utilities/tarExcludeDirectories"), QByteArray("./Configurations\n./trash\n./Menu\n\n"));

        changeNvm();
        QVERIFY(engine->nvmImportRestore());
        QCOMPARE(watchdogStops, 2);
        QCOMPARE(watchdogStarts, 2);
        QCOMPARE(tree(nvm), QStringList({"/.hidden=hidden 1", "/Configurations/mine/description.txt=config 2",
                                         "/Configurations/new/description.txt=config new", "/Menu/menu.json=menu 2",
                                         "/data/log.sqlite=log 1", "/images/Menu/deep.png=deep 1", "/root.txt=root 1",
                                         "/settings/app.ini=settings 1", "/trash/old.png=trash 1"}));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        // One-shot: a second restore finds nothing and changes nothing.
        QVERIFY(!engine->nvmImportRestore());
        QCOMPARE(tree(nvm).size(), 9);
    }

    // A damaged archive is refused before anything is deleted, and kept.
    void truncatedArchiveRefused()
    {
        fillNvm();
        QVERIFY(engine->nvmImportBackup());
        // Bytes that compress badly, so the archive is long enough to cut.
        QByteArray noise(200000, '\0');
        for (int i = 0; i < noise.size(); ++i) // unsigned: the products pass INT_MAX
            noise[i] = char((quint32(i) * 7919u + quint32(i >> 3) * 104729u) & 0xffu);
        write(nvm + "data/noise.bin", noise);
        QVERIFY(engine->nvmImportBackup());
        QFile archive(ImportExport_c::restorePointPath());
        QVERIFY(archive.open(QIODevice::ReadWrite));
        QVERIFY(archive.resize(archive.size() / 2));
        archive.close();
        const QByteArray damaged = read(ImportExport_c::restorePointPath());
        changeNvm();
        const QStringList before = tree(nvm);
        QVERIFY(!engine->nvmImportRestore());
        QCOMPARE(tree(nvm), before);
        QCOMPARE(read(ImportExport_c::restorePointPath()), damaged);
        QCOMPARE(watchdogStarts, watchdogStops);
    }

    // A backup that cannot be written is reported; the earlier restore
    // point and the NVM stay as they were.
    void failingBackupReported()
    {
        fillNvm();
        QVERIFY(engine->nvmImportBackup());
        const QByteArray earlier = read(ImportExport_c::restorePointPath());
        const QStringList before = tree(nvm);
        // The archive's place cannot take a file.
        QVERIFY(QDir().mkpath(ImportExport_c::restorePointPath() + ".part/blocked"));
        QVERIFY(!engine->nvmImportBackup());
        QCOMPARE(read(ImportExport_c::restorePointPath()), earlier);
        QCOMPARE(tree(nvm), before);
        QCOMPARE(watchdogStarts, watchdogStops);
    }

    void noRestorePoint()
    {
        fillNvm();
        const QStringList before = tree(nvm);
        QVERIFY(!engine->nvmImportRestore());
        engine->nvmImportBackupDelete();
        QCOMPARE(tree(nvm), before);
        QCOMPARE(watchdogStops, 2);
        QCOMPARE(watchdogStarts, 2);
    }

    // The package on the stick: the application folder without its core
    // dump (a restore point in it goes along), named with the version, its
    // tag the passcode with the software key and "V1"; the old package
    // folder removed first; the updater accepts it.
    void packageOnAStick()
    {
        write(app + "bin/" + QCoreApplication::applicationName(), "the program");
        write(app + "bin/core", "a core dump");
        write(app + "nvmRestorePoint.tar.gz", "a restore point");
        StickFixture sticks;
        QCOMPARE(sticks.insert(), QString("sda1"));
        write(sticks.onStick("application5_12_3/release/old_0_9.tar.gz"), "old package");
        QSignalSpy done(engine, &ImportExport_c::sig_SoftwarePackageComplete);

        engine->packageSoftware();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_PACKAGE_SOFTWARE));
        // The first tick, the preparation, then the delay of 41 ticks.
        QCOMPARE(runPackaging(), 43);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_EXPORTING_SUCCESS));
        QCOMPARE(done.count(), 1);
        QCOMPARE(watchdogStops, 1);
        QCOMPARE(watchdogStarts, 1);

        const QString name = QCoreApplication::applicationName() + "_1_2_3.tar.gz";
        const QString package = sticks.onStick("application5_12_3/release/" + name);
        QCOMPARE(QDir(sticks.onStick("application5_12_3/release")).entryList(QDir::Files), QStringList{name});
        const QByteArray tag = read(sticks.onStick("application5_12_3/.boringfile"));
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}V1\n$").match(QString::fromLatin1(tag)).hasMatch(), tag.constData());
        QCOMPARE(tag, pythonPasscode(package, SOFTWARE_KEY) + "V1\n");
        const QStringList members = tarListing(package);
        QVERIFY(members.contains("./bin/" + QCoreApplication::applicationName()));
        QVERIFY(members.contains("./nvmRestorePoint.tar.gz"));
        QVERIFY(!members.contains("./bin/core"));
        QVERIFY(!QFile::exists(app + "bin/core"));

        const PackageCheck::Result check = PackageCheck::run("/media/usb/application5_12_3/release/" + name,
                                                             "/media/usb/application5_12_3/.boringfile", SOFTWARE_KEY,
                                                             qint64(1) << 30);
        QVERIFY2(check.ok(), qPrintable(check.problem));
        QVERIFY(!QFile::exists(ImportExport_c::softwarePackageTempDir()));
    }

    // No tag (the key is missing) or no stick: the job fails, the work
    // folder is removed, the old package folder is gone.
    void packagingFails_data()
    {
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<bool>("withStick");
        QTest::newRow("no tag file") << false << true;
        QTest::newRow("no stick") << true << false;
    }
    void packagingFails()
    {
        QFETCH(bool, withKey);
        QFETCH(bool, withStick);
        writeInstallation(withKey);
        write(app + "bin/program", "the program");
        StickFixture sticks;
        if (withStick) {
            QCOMPARE(sticks.insert(), QString("sda1"));
            write(sticks.onStick("application5_12_3/.boringfile"), "old tag");
        } else {
            // The board's mount folder, nothing mounted on it.
            QVERIFY(QDir().mkpath(AppPaths.usbMount()));
        }
        engine->packageSoftware();
        runPackaging();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_EXPORTING_FAIL));
        QVERIFY(!QFile::exists(ImportExport_c::softwarePackageTempDir()));
        QVERIFY(!QFile::exists(AppPaths.usbMount() + "application5_12_3"));
        QCOMPARE(watchdogStarts, watchdogStops);
    }
};

DU_TEST_MAIN(TestRestorePackage)
#include "tst_restorepackage.moc"
