// The import and export engine in the real display program, driven through
// the debug console's "content" commands: a stick configuration signed by the
// passcode tool with the installation's key comes in with the process
// watchdog stopped and started around each folder; a background reset keeps
// the image in use, removes the added one and lets customisation restore a
// name whose file is gone;
// deleting the customer-default configuration clears its name; a failed
// export checks the stick's mount point and has the hub reset.
#include "AppProcess.h"

#include <QSettings>
#include <QtTest>

class TestImportExportApp : public QObject
{
    Q_OBJECT

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The passcode tool on the program's root, as the packaging script runs it.
    static QByteArray toolPasscode(const QString &root, const QString &file)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        p.setProcessEnvironment(env);
        p.start(TestRoot::builtProgram("src/passcode/PassMint_5_12"), {"KEY_IMPORT_EXPORT", file, root + "/var/tmp/"});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return QByteArray();
        const QByteArray passcode = fileText(root + "/var/tmp/password.file");
        QFile::remove(root + "/var/tmp/password.file");
        return passcode;
    }

    // The stick stand-in on the program's root (as tools/stick).
    static bool stick(const QString &root, const QStringList &args)
    {
        QProcess p;
        p.start(TestRoot::builtProgram("tests/sim/stick"), QStringList{root} + args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void contentJobsInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        const QString root = du.root();
        const QString nvm = root + "/opt/Quelm/nvm/";
        const QString backgrounds = nvm + "images/backgrounds/";
        // A stick with a configuration: one background, signed.
        const QString config = root + "/staging/app/Configurations/demo/images/backgrounds/";
        QVERIFY(du.put("staging/app/Configurations/demo/images/backgrounds/added.png", "added"));
        const QByteArray passcode = toolPasscode(root, config + "added.png");
        QCOMPARE(passcode.size(), 32);
        {
            QSettings ini(config + "import.ini", QSettings::IniFormat);
            ini.setValue("added.png/passcode", passcode);
        }
        QVERIFY(stick(root, {"insert", root + "/staging"}));
        QVERIFY(QFile::exists(root + "/media/usb/app/Configurations/demo/images/backgrounds/import.ini"));
        // In the machine already: an added background in use, and the
        // completed-beverage background naming a file that is gone
        // (version -1: an imported store, kept and given the shipped version).
        QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/current.png", "current"));
        QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/files.ini", "[current.png]\nModified=true\n"));
        QVERIFY(du.put("opt/Quelm/nvm/settings/CustomizeUI.ini",
                       "[General]\nVersion=-1\n[BeverageSelect]\nBackgroundName=current.png\n[BeverageComplete]\nBackgroundName=gone.png\n"));
        // Two local configurations, "mine" the customer default.
        QVERIFY(du.put("opt/Quelm/nvm/Configurations/mine/description.txt", "mine"));
        QVERIFY(du.put("opt/Quelm/nvm/Configurations/other/description.txt", "other"));
        QVERIFY(du.put("opt/Quelm/nvm/Configurations/configurationSettings.ini", "[General]\nCustomerDefaultConfigName=mine\n"));

        // A first start on a fresh root installs the system files and asks
        // for a reboot; the program is started again, as tools/run does.
        bool started = du.start();
        if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            started = du.start();
        QVERIFY(started);
        const QString commandLog = root + "/var/log/display-unit-commands.log";
        const int stopsBefore = fileText(commandLog).count("killall -9 -e WatchDawg.sh");
        const int startsBefore = fileText(commandLog).count("WatchDawg.sh app 10 # detached");

        int from = du.messages().size();
        QVERIFY(du.console("content update demo"));
        QTRY_COMPARE_WITH_TIMEOUT(fileText(backgrounds + "added.png"), QByteArray("added"), 10000);
        QVERIFY(du.waitFor("Copy  added.png", 5000, from));
        // Its mark follows the copy.
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(backgrounds + "files.ini", QSettings::IniFormat).value("added.png/Modified").toBool(),
                                  true, 5000);
        // Three folders ("backgrounds", "images" and the configuration's
        // top), each bracketed by a stop and a start of the watchdog.
        QTRY_COMPARE_WITH_TIMEOUT(fileText(commandLog).count("killall -9 -e WatchDawg.sh") - stopsBefore, 3, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(fileText(commandLog).count("WatchDawg.sh app 10 # detached") - startsBefore, 3, 5000);

        from = du.messages().size();
        QVERIFY(du.console("content reset 1"));
        QVERIFY(du.waitFor("BeverageComplete/BackgroundName gone.png is missing, default restored", 10000, from));
        QVERIFY(!QFile::exists(backgrounds + "added.png"));
        QCOMPARE(fileText(backgrounds + "current.png"), QByteArray("current"));
        // The restored default reaches the file after the log line.
        const auto customize = [&nvm](const char *key) {
            return QSettings(nvm + "settings/CustomizeUI.ini", QSettings::IniFormat).value(key).toString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(customize("BeverageComplete/BackgroundName") != "gone.png", 5000);
        QCOMPARE(customize("BeverageSelect/BackgroundName"), QString("current.png"));

        from = du.messages().size();
        QVERIFY(du.console("content delete mine"));
        QVERIFY(du.waitFor("clearing CustomizeUI.customerDefaultConfig()", 10000, from));
        QVERIFY(!QDir(nvm + "Configurations/mine").exists());
        QVERIFY(QDir(nvm + "Configurations/other").exists());
        QCOMPARE(QSettings(nvm + "Configurations/configurationSettings.ini", QSettings::IniFormat)
                     .value("CustomerDefaultConfigName")
                     .toString(),
                 QString());
        // A name that leaves the folder deletes nothing.
        from = du.messages().size();
        QVERIFY(du.console("content delete .."));
        QVERIFY(du.waitFor("deleteConfiguration: refused", 10000, from));
        QVERIFY(QDir(nvm + "Configurations/other").exists());

        // The stick pulled, the mount folder left behind with a file where
        // the export's folder should be: the export fails before writing
        // (no stick mounted), and the failure's next tick finds the mount
        // point broken and has the USB manager reset the hub.
        // (The presence poll has looked once more before the export: a stick
        // reported while a failure shows clears it before its next tick.)
        QVERIFY(stick(root, {"pull"}));
        QVERIFY(du.put("media/usb/app/Configurations/blocked", "a file"));
        QTest::qWait(1500);
        from = du.messages().size();
        QVERIFY(du.console("content export blocked"));
        QVERIFY(du.waitFor("ImportExport_c: no stick mounted, nothing is written", 10000, from));
        QVERIFY(du.waitFor("the job failed on a broken mount point, the USB hub is checked", 10000, from));
        // The manager resets the hub ("checkResetUsbHub()"), or says it backs
        // off when its own mount check got there first on a loaded machine
        // and found the plain folder ("checkResetUsbHub: backing off").
        QVERIFY(du.waitFor("USB_Manager_c::checkResetUsbHub", 10000, from));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestImportExportApp)
#include "tst_importexportapp.moc"
