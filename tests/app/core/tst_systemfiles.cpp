// Start-up file maintenance: the USB mount script's version rule, what gets
// installed with which mode, when a reboot is due, the temporary-file
// clean-up, and the shipped scripts' syntax.
#include "AppPaths.h"
#include "ErrorLog.h"
#include "SystemFiles.h"
#include "TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// DU_SOURCE_DIR must name the source tree: the shipped scripts are read from there.
QString sourceDir() { return QString::fromLocal8Bit(qgetenv("DU_SOURCE_DIR")); }

// The mode as the system's own stat prints it ("755").
QString mode(const QString &path)
{
    // A missing file makes stat print to standard error only, so the result is an empty string and
    // fails any comparison with a mode.
    QProcess stat;
    stat.start(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), path});
    stat.waitForFinished();
    return QString::fromLatin1(stat.readAllStandardOutput()).trimmed();
}

// 0 when the file is missing.
ino_t inode(const QString &path)
{
    // The keyword struct is required, as the function stat hides the type of the same name.
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Takes the full path on disk, unlike the TestRoot helpers, which are given paths such as
// "/opt/Quelm/..." and place them below the test root. An unreadable file reads as empty.
QByteArray readReal(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Joins all the matching logs, so a test need not know which file received its message.
QByteArray errorLogText()
{
    QByteArray all;
    const QDir dir(ErrorLog_c::folderPath());
    for (const QString &n : dir.entryList({QStringLiteral("errorLog_*.log")}))
        all += readReal(dir.filePath(n));
    return all;
}

} // namespace

// Each test builds a small system tree below the test root, runs one maintenance step on it and
// inspects files, modes and return values. A and R are path prefixes that must end in a slash,
// because file names are appended to them directly.
class TestSystemFiles : public QObject
{
    Q_OBJECT
    QString A, R;

    // Puts the named files into the package folder that installSystemFiles draws from. The real
    // file is used where the source tree has one, otherwise a stub script. A failed QVERIFY leaves
    // only this helper; the calling test runs on, though it is marked as failed.
    void writePackage(const QStringList &names)
    {
        for (const QString &n : names) {
            const QString src = sourceDir() + "/resources/linuxSystemFiles/" + n;
            const QByteArray content = QFile::exists(src) ? readReal(src) : QByteArray("#!/bin/sh\n");
            QVERIFY(TestRoot::writeFile("/opt/Quelm/application/linuxSystemFiles/" + n, content));
        }
    }

private slots:
    void initTestCase()
    {
        A = AppPaths_c::APP_PATHS_BASE_APP_PATH;
        R = AppPaths_c::APP_PATHS_OPT_QUELM_PATH;
    }

    // Runs before every data row too, so no row sees files installed by the one before.
    void init() { TestRoot::clear(); }

    // Versions from 2.4 on are current. The parts compare as numbers, not as text: "2.03" is 2 and
    // 3, hence older, while "11.00" is newer although it sorts before "2.4" as text. Fewer than
    // two parts, or a part that is no number, counts as outdated; a third part does not disturb
    // the result.
    void usbMountVersionRule_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("replace");
        QTest::newRow("none recorded") << "00.00" << true;
        QTest::newRow("1.9") << "1.9" << true;
        QTest::newRow("2.3") << "2.3" << true;
        QTest::newRow("2.03") << "2.03" << true;
        QTest::newRow("2.4") << "2.4" << false;
        QTest::newRow("3.0") << "3.0" << false;
        QTest::newRow("11.00") << "11.00" << false;
        QTest::newRow("one part") << "11" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("not a number") << "x.5" << true;
        QTest::newRow("2.x") << "2.x" << true;
        QTest::newRow("three parts") << "2.4.1" << false;
    }

    void usbMountVersionRule()
    {
        QFETCH(QString, previous);
        QFETCH(bool, replace);
        QCOMPARE(SystemFiles_c::usbMountScriptOutdated(previous), replace);

        // The rule at work: an outdated script is replaced by the package's.
        writePackage({"usb-mount.sh", "99-usb-auto-mount.rules"});
        QVERIFY(TestRoot::writeFile("/opt/Quelm/usb-mount.sh", "old"));
        QVERIFY(TestRoot::writeFile("/lib/udev/rules.d/99-usb-auto-mount.rules", "rule"));
        // The udev rule is already in place and the package holds no other file, so the return
        // value, true when a reboot is due, depends on the mount script alone.
        QCOMPARE(SystemFiles_c::installSystemFiles(previous, {}), replace);
        QCOMPARE(TestRoot::readFile("/opt/Quelm/usb-mount.sh") == "old", !replace);

        // Without a replacement in the package the old script stays, and
        // with nothing installed no reboot is needed.
        TestRoot::clear();
        // The package now lacks usb-mount.sh, so even a version judged outdated must give false.
        writePackage({"99-usb-auto-mount.rules"});
        QVERIFY(TestRoot::writeFile("/opt/Quelm/usb-mount.sh", "old"));
        QVERIFY(TestRoot::writeFile("/lib/udev/rules.d/99-usb-auto-mount.rules", "rule"));
        QVERIFY(!SystemFiles_c::installSystemFiles(previous, {}));
        QCOMPARE(TestRoot::readFile("/opt/Quelm/usb-mount.sh"), QByteArray("old"));
    }

    void installsWithModesAndRebootsOnlyForNewFiles()
    {
        writePackage({"usb-mount.sh", "99-usb-auto-mount.rules", "udev-cache", "AppRenew_5_12"});
        QStringList order;
        SystemFiles_c::Hooks hooks;
        // The hook records what the script holds at the moment it is called, so "stop:running"
        // proves the old content was still there.
        hooks.stopWatchdog = [&] { order << "stop:" + QString(readReal(A + "WatchDawg.sh")); };
        QVERIFY(TestRoot::writeFile("/opt/Quelm/application/WatchDawg.sh", "running"));

        // 11.00 is not outdated: the mount script is installed here because it is missing, not
        // because of its version.
        QVERIFY(SystemFiles_c::installSystemFiles("11.00", hooks));
        // The watchdog was stopped before its script was replaced.
        QCOMPARE(order, QStringList{"stop:running"});

        const QStringList executables = {R + "usb-mount.sh", TestRoot::root() + "/usr/bin/AppRenew",
                                         A + "WatchDawg.sh", A + "utilities/StartApp.sh",
                                         A + "utilities/StartIoFlasherApp_5_12.sh", A + "USBCheck.sh",
                                         A + "dropCache.sh", A + "utilities/StartFactoryApp.sh",
                                         A + "utilities/ExitFactoryApp.sh"};
        for (const QString &f : executables)
            QVERIFY2(mode(f) == "755", qPrintable(f + " has mode " + mode(f)));
        QCOMPARE(mode(TestRoot::root() + "/lib/udev/rules.d/99-usb-auto-mount.rules"), QString("644"));
        QCOMPARE(mode(TestRoot::root() + "/etc/default/udev-cache"), QString("644"));
        // The expected content is the copy compiled into the program, not the one in the source
        // tree.
        QFile resource(":/utilities/WatchDawg.sh");
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(TestRoot::readFile("/opt/Quelm/application/WatchDawg.sh"), resource.readAll());

        // Helper programs are installed when this build has them, else skipped.
        const QMap<QString, QString> programs = {{":/utilities/QrImager_5_12", A + "utilities/QrImager"},
                                                 {":/utilities/QrImagerGui", A + "utilities/libQrImagerGui.so"},
                                                 {":/utilities/IoFlasher_5_12", A + "bin/IoFlasher_5_12"},
                                                 {":/utilities/PassMint_5_12", A + "utilities/PassMint_5_12"}};
        for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
            // Holds for either kind of build: the target exists exactly when the resource does.
            QCOMPARE(QFile::exists(it.value()), QFile::exists(it.key()));
            if (QFile::exists(it.key()))
                QCOMPARE(mode(it.value()), QString("755"));
        }

        // Everything in place: a second start installs the scripts again but
        // needs no reboot; the commands of the maintenance went nowhere.
        QVERIFY(TestRoot::writeFile("/opt/Quelm/application/utilities/StartApp.sh", "edited"));
        // Empty hooks must be accepted, as no watchdog callback is set here. The edited
        // StartApp.sh is put back, yet the result is false, since rewriting such scripts calls for
        // no reboot.
        QVERIFY(!SystemFiles_c::installSystemFiles("11.00", {}));
        QVERIFY(TestRoot::readFile("/opt/Quelm/application/utilities/StartApp.sh") != "edited");
        QVERIFY(TestRoot::recordedCommands().isEmpty());
    }

    // A file already in place byte for byte is not written again (no new
    // file, no flush at every start); its mode is still put right.
    void unchangedFilesAreLeftInPlace()
    {
        writePackage({"usb-mount.sh", "99-usb-auto-mount.rules", "udev-cache", "AppRenew_5_12"});
        SystemFiles_c::installSystemFiles("11.00", {});
        const QString script = A + "utilities/StartApp.sh";
        const QString renew = TestRoot::root() + "/usr/bin/AppRenew";
        // A file replaced through a new one gets another inode, while a change of mode keeps it.
        // Equal inodes after the second run therefore show that the file itself stayed.
        const ino_t scriptInode = inode(script);
        const ino_t renewInode = inode(renew);
        // inode() gives 0 for a missing file, so without this check two missing files would
        // compare as equal.
        QVERIFY(scriptInode != 0 && renewInode != 0);
        // The mode drops to 600 with the content untouched, which leaves the second run only the
        // mode to repair.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner));

        QVERIFY(!SystemFiles_c::installSystemFiles("11.00", {}));
        QCOMPARE(inode(script), scriptInode);
        QCOMPARE(inode(renew), renewInode);
        QCOMPARE(mode(script), QString("755"));
    }

    void failedInstallNeedsNoReboot()
    {
        // A package without the udev rule and a rule folder that cannot be
        // written: nothing was installed, so no reboot, now or next time.
        writePackage({"usb-mount.sh"});
        // With this script present and current, the missing udev rule is the only file that could
        // still ask for a reboot.
        QVERIFY(TestRoot::writeFile("/opt/Quelm/usb-mount.sh", "present"));
        QVERIFY(!SystemFiles_c::installSystemFiles("11.00", {}));
        QVERIFY(!QFile::exists(TestRoot::root() + "/lib/udev/rules.d/99-usb-auto-mount.rules"));

        writePackage({"99-usb-auto-mount.rules"});
        // With a plain file named udev, the folder rules.d cannot be created below it, so copying
        // the rule fails although the package now has it.
        QVERIFY(TestRoot::writeFile("/lib/udev", "a file where the folder should be"));
        QVERIFY(!SystemFiles_c::installSystemFiles("11.00", {}));
    }

    // The plugin loses its "_5_12" suffix on the way and becomes executable, while the module's
    // qmldir gets plain 644. The dictionary moves to a folder outside bin.
    void virtualKeyboardFiles()
    {
        QVERIFY(TestRoot::writeFile("/opt/Quelm/application/plugins/libqtvirtualkeyboardplugin_5_12.so", "so"));
        QVERIFY(TestRoot::writeFile("/opt/Quelm/application/plugins/qmldir", "module"));
        QVERIFY(TestRoot::writeFile("/opt/Quelm/application/plugins/pinyin/dict_pinyin.dat", "dict"));
        SystemFiles_c::updateVirtualKeyboardFiles();
        QCOMPARE(mode(A + "bin/platforminputcontexts/libqtvirtualkeyboardplugin.so"), QString("755"));
        QCOMPARE(mode(A + "bin/QtQuick/Enterprise/VirtualKeyboard/Styles/qmldir"), QString("644"));
        QCOMPARE(TestRoot::readFile("/opt/Quelm/application/qtvirtualkeyboard/pinyin/dict_pinyin.dat"), QByteArray("dict"));
    }

    // Removed are leftovers whose name goes on after a settings extension, whatever its case:
    // recipes.ini.Xq71Pz, counts.DAT.a1 and top.ini.tmp. Names that end in the extension stay, as
    // do hidden files, files in hidden folders and copies marked .corrupt.
    void cleanUpTempFiles()
    {
        const QString N = AppPaths_c::APP_PATHS_NVM_DATA_PATH;
        const QString deep = "/opt/Quelm/nvm/settings/machine/";
        for (const QString &f : QStringList{deep + "recipes.ini.Xq71Pz", deep + "counts.DAT.a1", "/opt/Quelm/nvm/top.ini.tmp",
                                 deep + "recipes.ini", deep + "counts.dat", deep + "notes.txt.ini",
                                 deep + ".hidden.ini.x", "/opt/Quelm/nvm/.cache/x.ini.1", deep + "recipes.ini.corrupt"})
            QVERIFY(TestRoot::writeFile(f, "x"));
        // A link back up the tree must not make the walk endless.
        QCOMPARE(::symlink("../..", QFile::encodeName(N + "settings/machine/up").constData()), 0);

        SystemFiles_c::cleanUpTempFiles(N);

        QStringList left;
        // Hidden is needed to list .cache and .hidden.ini.x. Links are not followed without
        // FollowSymlinks, so this walk ends as well.
        QDirIterator it(N, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next().mid(N.size());
            // The clean-up logs its removals below the same folder, so those logs are left out of
            // the comparison.
            if (!f.startsWith("MachineData/errorLogs/"))
                left << f;
        }
        // QDirIterator promises no order, so the list is sorted to match the expected one.
        left.sort();
        QCOMPARE(left, (QStringList{".cache/x.ini.1", "settings/machine/.hidden.ini.x", "settings/machine/counts.dat",
                                    "settings/machine/notes.txt.ini", "settings/machine/recipes.ini",
                                    "settings/machine/recipes.ini.corrupt"}));
        const QByteArray errors = errorLogText();
        // One entry for each of the three removed files: nothing was logged twice or for a file
        // that stayed.
        QCOMPARE(errors.count("cleanUpTempFiles - Removing:  "), 3);
        QVERIFY(errors.contains(" - ERROR - cleanUpTempFiles - Removing:  " + QFile::encodeName(N) + "settings/machine/recipes.ini.Xq71Pz\n"));
    }

    // Makes one row per shipped script, named after its file, so a new script is covered without a
    // change here.
    void scriptsPassSyntaxChecks_data()
    {
        QTest::addColumn<QString>("script");
        for (const QString &dir : {QStringLiteral("/resources/utilities/"), QStringLiteral("/resources/linuxSystemFiles/")}) {
            for (const QString &n : QDir(sourceDir() + dir).entryList({"*.sh"}))
                QTest::newRow(qPrintable(n)) << sourceDir() + dir + n;
        }
    }

    void scriptsPassSyntaxChecks()
    {
        QFETCH(QString, script);
        QProcess sh;
        // With -n the shell only parses the script and runs none of it.
        sh.start("sh", {"-n", script});
        QVERIFY(sh.waitForFinished());
        QVERIFY2(sh.exitCode() == 0, sh.readAllStandardError().constData());
        // The skip comes after the parse, so a syntax error still fails on a machine without
        // shellcheck.
        if (QStandardPaths::findExecutable("shellcheck").isEmpty())
            QSKIP("shellcheck is not installed (tools/setup installs it)");
        QProcess check;
        // The option -s sh checks against plain sh whatever the script's first line names, so
        // constructs known only to bash are reported.
        check.start("shellcheck", {"-s", "sh", script});
        QVERIFY(check.waitForFinished(60000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }
};

DU_TEST_MAIN(TestSystemFiles)
#include "tst_systemfiles.moc"
