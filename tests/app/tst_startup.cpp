// Starts the real display program on a fresh development root and checks
// what start-up leaves behind.
#include "StickFixture.h"
#include "TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestStartUp : public QObject
{
    Q_OBJECT
    QString outer; // the folder that holds the root and nothing else
    QString root;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static void consoleCommand(quint16 port, const QByteArray &command)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        if (!client.waitForConnected(3000))
            return;
        client.write(command);
        client.waitForDisconnected(3000);
    }

    QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QByteArray errorLogText()
    {
        QByteArray all;
        const QString dir = root + "/opt/Quelm/nvm/MachineData/errorLogs";
        for (const QString &n : QDir(dir).entryList({"errorLog_*.log"}))
            all += fileText(dir + "/" + n);
        return all;
    }

    QByteArray sql(const QString &statement) { return sql(root + "/opt/Quelm/nvm/data/app_db.sqlite", statement); }
    QByteArray sql(const QString &file, const QString &statement)
    {
        QProcess sqlite;
        sqlite.start("sqlite3", {"-batch", file, statement});
        sqlite.waitForFinished(10000);
        return sqlite.readAllStandardOutput().trimmed();
    }

    // Waits until the system log holds text (after the console command).
    bool logShows(const QByteArray &text, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!fileText(root + "/var/log/messages").contains(text) && t.elapsed() < ms)
            QTest::qWait(50);
        return fileText(root + "/var/log/messages").contains(text);
    }

    // Runs app until its event loop is up, drives it (drive gets the
    // console port), then asks it to quit.
    using Driver = std::function<void(quint16 consolePort)>;
    // console, when given, receives what the program wrote to its standard
    // output and error (otherwise they pass through to the test's own).
    int runApp(const QStringList &args, QByteArray *systemLog, const Driver &drive = {}, const QString &program = {},
               QByteArray *console = nullptr)
    {
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("HOME", root + "/root");
        env.insert("XDG_CONFIG_HOME", root + "/root/.config");
        env.insert("XDG_CACHE_HOME", root + "/root/.cache");
        env.insert("XDG_DATA_HOME", root + "/root/.local/share");
        env.insert("XDG_RUNTIME_DIR", root + "/run/user");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        const quint16 port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(console ? QProcess::MergedChannels : QProcess::ForwardedChannels);
        const auto keepConsole = qScopeGuard([&] {
            if (console)
                *console = app.readAll();
        });
        app.start(program.isEmpty() ? TestRoot::builtProgram("src/app/app") : program, args);
        if (!app.waitForStarted(10000))
            return -100;
        const QString messages = root + "/var/log/messages";
        // A later start on the same root looks only at its own lines.
        const int logStart = fileText(messages).size();
        const auto ownLines = [&] { return fileText(messages).mid(logStart); };
        QElapsedTimer t;
        t.start();
        while (!ownLines().contains("Starting app.exec()") && app.state() == QProcess::Running
               && t.elapsed() < 30000)
            QTest::qWait(50);
        if (app.state() != QProcess::Running) { // ended during start-up (a recorded reboot)
            *systemLog = fileText(messages);
            return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -102;
        }
        QTest::qWait(100);
        // The console commands of start-up answer on the injected port.
        consoleCommand(port, "echo from the test");
        consoleCommand(port, "log filter mobile.data=true");
        while (!ownLines().contains("logging category mobile.data enabled") && t.elapsed() < 30000)
            QTest::qWait(50);
        if (drive)
            drive(port);
        if (app.state() != QProcess::NotRunning)
            app.terminate();
        if (app.state() != QProcess::NotRunning && !app.waitForFinished(15000)) {
            app.kill();
            return -101;
        }
        *systemLog = fileText(messages);
        return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -102;
    }

private slots:
    void init()
    {
        outer = TestRoot::root() + "/outer";
        QDir(outer).removeRecursively();
        root = outer + "/root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/etc/quelm"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        // The mount folder's parent, there on every machine: the USB service
        // watches it from its start (a few seconds after the first frame).
        QVERIFY(QDir().mkpath(root + "/media"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.write("[System]\nRootPassword=Secret-Pw-42\n");
    }

    void startsAndQuits()
    {
        // A splash waiting on its FIFO.
        const QByteArray fifo = QFile::encodeName(root + "/var/tmp/psplash_fifo");
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        // A watchdog-reset marker left by the watchdog script.
        QVERIFY(QDir().mkpath(root + "/opt/Quelm/application"));
        QFile marker(root + "/opt/Quelm/application/WatchDawgResetOccur");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        QByteArray syslog;
        // The service-access page is built once the first screen is on the
        // glass, without being asked for.
        // The root window and the first screen were loaded ahead (start-up
        // hands the preload its files) and found ready by the first frame.
        const auto pageBuilt = [this](quint16) {
            QTRY_VERIFY_WITH_TIMEOUT(fileText(root + "/var/log/messages").contains("Service access page built"), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(fileText(root + "/var/log/messages").contains("QML preload:"), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(fileText(root + "/var/log/messages").contains("createRecipeMenu: "), 20000);
        };
        QByteArray console;
        QCOMPARE(runApp({}, &syslog, pageBuilt, {}, &console), 0);
        // A service constructed before main logs its debug line to the system
        // log with the others, not to the console; start-up writes no QML
        // warning.
        QVERIFY2(!console.contains("RecipeController_c::RecipeController_c()"), console.constData());
        QVERIFY(syslog.contains("(default) RecipeController_c::RecipeController_c()"));
        for (const QByteArray &line : syslog.split('\n')) {
            const bool warning = line.contains(" <4> ") || line.contains(" <3> ") || line.contains(" <2> ");
            QVERIFY2(!warning || !line.contains(".qml:"), line.constData());
        }
        QVERIFY(syslog.indexOf("(default) First frame shown") >= 0);
        QVERIFY(syslog.indexOf("(default) First frame shown") < syslog.indexOf("Service access page built"));
        // The ordering menu (a QR tool run per recipe and size) waits for the
        // first frame.
        QVERIFY(syslog.indexOf("(default) First frame shown") < syslog.indexOf("createRecipeMenu: "));
        QVERIFY(syslog.contains("QML preload: 2 of 2 files loaded ahead"));
        QVERIFY(!syslog.contains("start-up imports did not load"));

        // The I/O board programmer is installed from the program's own
        // resources (as built, less its debug information), ready for its
        // start script.
        QFile installed(root + "/opt/Quelm/application/bin/IoFlasher_5_12");
        QFile built(TestRoot::builtProgram("resources/utilities/stripped/IoFlasher_5_12"));
        QVERIFY(installed.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
        QVERIFY(installed.readAll() == built.readAll());
        QVERIFY(installed.permissions() & QFileDevice::ExeOwner);
        // The installed QR tool works where it is, with its drawing module
        // beside it (both embedded without debug information).
        QProcess qr;
        qr.setProcessEnvironment([] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            return env;
        }());
        const QString qrImage = root + "/var/tmp/installed-qr.png";
        qr.start(root + "/opt/Quelm/application/utilities/QrImager", {"1", "true", "200", "installed", qrImage});
        QVERIFY(qr.waitForFinished(20000));
        QCOMPARE(qr.exitStatus(), QProcess::NormalExit);
        QCOMPARE(qr.exitCode(), 0);
        QVERIFY(fileText(qrImage).startsWith("\x89PNG\r\n"));

        char buf[16] = {};
        const ssize_t n = ::read(reader, buf, sizeof buf);
        ::close(reader);
        QCOMPARE(QByteArray(buf, int(n)), QByteArray("QUIT\0", 5));

        const QByteArray errors = errorLogText();
        QVERIFY(errors.contains(" - Info - Entering main...Starting the Dravel application...\n"));
        QVERIFY(errors.contains(" - Info - In main.cpp...Starting the Dravel application...\n"));
        QVERIFY(errors.contains(" - Info - libraryPath: "));
        QVERIFY(errors.indexOf("Entering main") < errors.indexOf("In main.cpp"));

        const QByteArray commands = fileText(root + "/var/log/display-unit-commands.log");
        QCOMPARE(commands.count(" chpasswd <stdin withheld"), 1);
        // No package beside the program: nothing installed, so no reboot.
        QVERIFY(!commands.contains("reboot"));
        // The EEPROM probe is recorded, never run; without a stand-in EEPROM
        // file the identity goes to its settings file below the root.
        QVERIFY(commands.contains(" i2cdetect -y 2 0x57 0x57\n"));
        QVERIFY(fileText(root + "/.config/QUELM/Norv_Pellor Machine ID.conf").contains("SerialNumberProductHeader=DV00"));
        QVERIFY(syslog.contains("EEPROM NOT FOUND!"));
        QVERIFY(!marker.exists());
        QVERIFY(syslog.contains("WatchDawg Reset Detected"));
        QVERIFY(syslog.contains("(default) Starting app.exec()"));
        QVERIFY(syslog.contains("(default) test_message echo from the test"));
        QVERIFY(syslog.contains("(test_message) parse command match [^log filter ]"));
        QVERIFY(syslog.contains("(default) logging category mobile.data enabled"));
        // The screen template was read and the first screen shown.
        QVERIFY(syslog.contains("templateName  \":/templates/default.json\""));
        QVERIFY(syslog.contains("ViewManager history >UI_MAIN_SCREEN"));

        // The installation settings had only the root password: start-up
        // added the shipped keys (62 of them), root's alone, and named no value.
        QVERIFY(syslog.contains("Installation settings " + QFile::encodeName(root)
                                + "/etc/quelm/installation.ini: 62 missing key(s) installed from the shipped settings"));
        QVERIFY(fileText(root + "/etc/quelm/installation.ini").startsWith("[System]\nRootPassword=Secret-Pw-42\n"));
        QCOMPARE(QFileInfo(root + "/etc/quelm/installation.ini").permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::Permissions());
        // The password appears nowhere but in the installation settings.
        for (const QString &f : {root + "/var/log/messages", root + "/var/log/display-unit-commands.log"})
            QVERIFY(!fileText(f).contains("Secret-Pw-42"));
        QVERIFY(!errors.contains("Secret-Pw-42"));

        // The event tables are loaded and the event database exists with its
        // table and overflow trigger (read with the sqlite3 tool).
        QVERIFY(syslog.contains("(default) Events defined: 272"));
        // The stopped program left every row in the event database file
        // itself: no write-ahead log holds any, and the file read alone (as
        // the next start would find it without its log) has the rows. Looked
        // at before any reader opens it (the last reader to close would
        // write the log into the file).
        const QString eventDb = root + "/opt/Quelm/nvm/data/app_db.sqlite";
        QVERIFY(!QFile::exists(eventDb + "-wal") || QFileInfo(eventDb + "-wal").size() == 0);
        QVERIFY(QFile::copy(eventDb, root + "/var/tmp/event-db-alone.sqlite"));
        QCOMPARE(sql(root + "/var/tmp/event-db-alone.sqlite", "select count(*) from tblEvents where Event like '%Watchdog%'"),
                 QByteArray("2"));
        QProcess sqlite;
        sqlite.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/app_db.sqlite", ".schema tblEvents"});
        QVERIFY(sqlite.waitForFinished(10000));
        const QByteArray schema = sqlite.readAllStandardOutput();
        QVERIFY2(schema.contains("CREATE TABLE tblEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , "
                                 "Unit_ID TEXT, Event TEXT, Severity TEXT, EventTrigger TEXT, Count INTEGER, RunTime REAL, "
                                 "Data1 TEXT, Data2 TEXT, Data3 TEXT, Data4 TEXT);"), schema.constData());
        QVERIFY2(schema.contains("CREATE TRIGGER tblEventsOverflow AFTER INSERT ON tblEvents BEGIN DELETE FROM tblEvents "
                                 "WHERE id <= (SELECT max(id) FROM tblEvents) - 10000; END;"), schema.constData());

        // The watchdog reset reached the event log once the tables were up
        // (beside it: no I/O board on this root, so no link).
        sqlite.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/app_db.sqlite",
                                 "select Event || '|' || Data1 from tblEvents where Event like '%Watchdog%'"});
        QVERIFY(sqlite.waitForFinished(10000));
        QCOMPARE(sqlite.readAllStandardOutput().trimmed(), QByteArray("L-115 Watchdog Reset|MachineEventOn\nL-115 Watchdog Reset|Active"));
        // First start of this display version: one "Version" row.
        sqlite.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/app_db.sqlite",
                                 "select Data1 || '|' || Data2 from tblEvents where Event like '%Version'"});
        QVERIFY(sqlite.waitForFinished(10000));
        QCOMPARE(sqlite.readAllStandardOutput().trimmed(), QByteArray("Disp - Current: 11.00|Disp - Previous: 00.00"));

        // Nothing was written next to the root.
        QCOMPARE(QDir(outer).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"root"});
    }

    // One UI-navigation row per screen change (the first screen at start),
    // none while UI-navigation logging is off.
    // The shipped product library reaches a fresh root at step 22, with the
    // template's categories.
    void productLibraryOnAFreshRoot()
    {
        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 0);
        QVERIFY(syslog.contains("ProductController_c::init 4 products, categories Coffee, Hot Water"));
        const QString products = root + "/opt/Quelm/nvm/products/";
        QVERIFY(fileText(products + "products.ini").contains("[Medium]"));
        QVERIFY(QFile::exists(products + "products_en_US.ini"));
        QVERIFY(QFile::exists(products + "products_es_US.ini"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/images/products/en_US/Coffee_Medium.png"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/application/templates/product/product_template.ini"));
        // The shipped recipes and the recipe template wait in the application folder.
        QVERIFY(fileText(root + "/opt/Quelm/application/recipes/quelm/q47/recipes_default.ini").contains("[HouseBlend]"));
        QVERIFY(fileText(root + "/opt/Quelm/application/templates/recipe/recipe_template_quelm_q47.ini").startsWith("[New_Recipe]"));
        // The recipe library opens them at step 22, after the products.
        QVERIFY(syslog.contains("RecipeController_c::init 4 recipes, 4 offered"));
        QVERIFY(syslog.indexOf("ProductController_c::init") < syslog.indexOf("RecipeController_c::init"));
        QVERIFY(fileText(root + "/opt/Quelm/nvm/recipes/recipes.ini").contains("[HouseBlend]"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/recipes/recipes_fr_CA.ini"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/calibrations/RecipeLibraryLimits.ini"));
        // The bean hoppers got coffee products of that library at start-up.
        QDirIterator hoppers(root + "/opt/Quelm/nvm", {"HopperManager.ini"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(hoppers.hasNext());
        const QString hopperText = fileText(hoppers.next());
        QVERIFY2(hopperText.contains("[CoffeeLeft]") && !hopperText.contains("ProductId=Not Initialized"),
                 qPrintable(hopperText));
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite"));
    }

    // A later start finds the settings, content, installed programs and the
    // test log as the first start left them and writes none of them again
    // (every rewrite is a flush to the card and time before the first
    // screen). Only the logs, the event store's counters, the event log's
    // filter list (an event logged for the first time), the event
    // database (the power-up row), the power accounting (every start
    // closes an on and an off period) and the ordering menu (rebuilt from
    // scratch at every start) may change.
    void laterStartRewritesNothing()
    {
        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 0);
        const auto snapshot = [this] {
            QMap<QString, QPair<quint64, qint64>> files;
            QDirIterator it(root + "/opt", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                struct stat st;
                if (::stat(QFile::encodeName(path).constData(), &st) == 0)
                    files.insert(path.mid(root.size()), {quint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
            }
            return files;
        };
        const auto before = snapshot();
        QVERIFY(before.contains("/opt/Quelm/nvm/settings/MachineSettings_TankTemp_Scratch.ini"));
        QVERIFY(before.contains("/opt/Quelm/application/utilities/QrImager"));
        QVERIFY(before.contains("/opt/Quelm/nvm/data/TestLog_db.sqlite"));
        const int status = runApp({}, &syslog);
        QVERIFY2(status == 0, syslog.right(3000).constData());
        const auto after = snapshot();
        const QRegularExpression mayChange(QStringLiteral(
            "^/opt/Quelm/nvm/(MachineData/errorLogs/.*|MachineData/PowerMonitorData\\.ini|data/Event(Manager|Log)Data\\.ini|data/app_db\\.sqlite.*|Menu/.*)$"));
        QStringList rewritten;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value() && !mayChange.match(it.key()).hasMatch())
                rewritten << it.key();
        QVERIFY2(rewritten.isEmpty(), qPrintable(rewritten.join(QLatin1Char('\n'))));
    }

    void uiNavigationRows_data()
    {
        QTest::addColumn<bool>("logging");
        QTest::newRow("logging on") << true;
        QTest::newRow("logging off") << false;
    }

    void uiNavigationRows()
    {
        QFETCH(bool, logging);
        if (!logging) {
            QVERIFY(QDir().mkpath(root + "/opt/Quelm/nvm/data"));
            QFile counters(root + "/opt/Quelm/nvm/data/EventManagerData.ini");
            QVERIFY(counters.open(QIODevice::WriteOnly));
            counters.write("[General]\nUINavigationLogEnable=false\n");
        }
        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 0);
        QVERIFY(syslog.contains("ViewManager history >UI_MAIN_SCREEN"));
        QProcess sqlite;
        sqlite.start("sqlite3", {"-batch", root + "/opt/Quelm/nvm/data/app_db.sqlite",
                                 "select Event || '|' || EventTrigger || '|' || Count || '|' || RunTime || '|' || Data1 || '|' || "
                                 "Data2 || '|' || Data3 || '|' || Data4 from tblEvents where Event like '%-002 %'"});
        QVERIFY(sqlite.waitForFinished(10000));
        const QByteArray rows = sqlite.readAllStandardOutput().trimmed();
        if (logging)
            QVERIFY2(rows.endsWith("|1|0.0|UI_MAIN_SCREEN|N/A|N/A|N/A") && !rows.contains('\n'), rows.constData());
        else
            QCOMPARE(rows, QByteArray());
    }

    // The package brings the USB mount script and its udev rule: the first
    // start installs them and reboots once; the next start goes through.
    void maintenanceRebootsOnceForNewUdevFiles()
    {
        const QString A = root + "/opt/Quelm/application/";
        QVERIFY(QDir().mkpath(A + "linuxSystemFiles"));
        for (const char *name : {"usb-mount.sh", "99-usb-auto-mount.rules", "udev-cache"})
            QVERIFY(QFile::copy(QString(qgetenv("DU_SOURCE_DIR")) + "/resources/linuxSystemFiles/" + QString(name),
                                A + "linuxSystemFiles/" + QString(name)));
        // The built software updater, as tools/makeroot places it.
        const QString updater = TestRoot::builtProgram("src/updater/AppRenew_5_12");
        QVERIFY(QFile::copy(updater, A + "linuxSystemFiles/AppRenew_5_12"));
        const QString commandLog = root + "/var/log/display-unit-commands.log";

        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 76);
        QVERIFY(syslog.contains("linux system files update....REBOOTING...."));
        QVERIFY(!syslog.contains("Starting app.exec()"));
        QCOMPARE(fileText(commandLog).count("reboot"), 1);
        QVERIFY(QFile::exists(root + "/lib/udev/rules.d/99-usb-auto-mount.rules"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/usb-mount.sh"));
        // The start script finds the updater as "/usr/bin/AppRenew".
        QCOMPARE(fileText(root + "/usr/bin/AppRenew"), fileText(updater));
        QVERIFY(QFileInfo(root + "/usr/bin/AppRenew").isExecutable());
        QVERIFY(fileText(root + "/.config/QUELM/app_Versions.conf").contains("LastVersion=11.00"));

        QCOMPARE(runApp({}, &syslog), 0);
        QVERIFY(syslog.contains("Starting app.exec()"));
        QCOMPARE(fileText(commandLog).count("reboot"), 1);
    }

    // Started through a link of another name the program keeps its own
    // name: the same versions file, so no reinstall and no second reboot.
    void startedThroughALinkKeepsItsName()
    {
        const QString A = root + "/opt/Quelm/application/";
        QVERIFY(QDir().mkpath(A + "linuxSystemFiles"));
        for (const char *name : {"usb-mount.sh", "99-usb-auto-mount.rules", "udev-cache"})
            QVERIFY(QFile::copy(QString(qgetenv("DU_SOURCE_DIR")) + "/resources/linuxSystemFiles/" + QString(name),
                                A + "linuxSystemFiles/" + QString(name)));
        const QString commandLog = root + "/var/log/display-unit-commands.log";
        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 76); // first start: installs and reboots
        QCOMPARE(fileText(commandLog).count("reboot"), 1);

        const QString link = outer + "/bin/coffee-ui";
        QVERIFY(QDir().mkpath(outer + "/bin"));
        QVERIFY(QFile::link(TestRoot::builtProgram("src/app/app"), link));
        QCOMPARE(runApp({}, &syslog, {}, link), 0);
        QVERIFY(syslog.contains("Starting app.exec()"));
        QCOMPARE(fileText(commandLog).count("reboot"), 1);
        QVERIFY(!QFile::exists(root + "/.config/QUELM/coffee-ui_Versions.conf"));
        QVERIFY(syslog.contains("application name ->  \"app\""));
        // Step 3 logs the program's real folder, not the link's.
        QVERIFY(syslog.contains(QFileInfo(TestRoot::builtProgram("src/app/app")).canonicalPath().toUtf8()));
        QVERIFY(!syslog.contains("After:  \"" + (outer + "/bin").toUtf8()));
    }

    // Every connection main makes between built services, driven through
    // the console on the running program: the keypad commands (console
    // "password"), the clock's machine event, the USB recipe watch, the
    // console's "view set" check.
    // The shipped grinder calibration limits are in place before the
    // machine model opens its calibration store: on a fresh root the store
    // the running program reads (its scratch copy, and the working file
    // behind it) holds them.
    void grinderCalibrationLimitsOnAFreshRoot()
    {
        QByteArray syslog;
        QCOMPARE(runApp({}, &syslog), 0);
        const QString calibrations = root + "/opt/Quelm/nvm/calibrations/";
        for (const char *file : {"GrinderCalibration_Scratch.ini", "GrinderCalibration.ini"}) {
            const QByteArray text = fileText(calibrations + file);
            QVERIFY2(text.contains("\nMin\\GrindWeight=0.1\n") && text.contains("\nMax\\GrindWeight=99.9\n"), text.constData());
        }
    }

    void mainWiresTheServices()
    {
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::Append));
        inst.write("[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_DELETE_STEP1=4101\n"
                   "PASSWORD_COMMAND_DELETE_EVENT_DB=4102\nPASSWORD_COMMAND_ENABLE=4103\n"
                   "PASSWORD_COMMAND_ENABLE_UINAV_DISABLE_LOG=4104\nPASSWORD_COMMAND_ENABLE_UINAV_ENABLE_LOG=4105\n"
                   "PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_ENABLE=4106\nPASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_DISABLE=4107\n"
                   "PASSWORD_HACK=4108\nPASSWORD_COMMAND_DELETE_STATISTICS_DB=4109\nPASSWORD_AUTOBREW=4110\n"
                   "[DebugPrint]\nAllOn=5100\nAllOff=5101\nDispense=5102\nPiston=5103\nBrewTank=5104\nSysMon=5105\n"
                   "USB=5106\nIO=5107\nErrorDebug=5108\n");
        inst.close();
        const QString counters = root + "/opt/Quelm/nvm/data/EventManagerData.ini";

        QByteArray syslog;
        const int status = runApp({}, &syslog, [&](quint16 port) {
            // Event-log delete: the rows written at start are gone.
            QTRY_COMPARE_WITH_TIMEOUT(sql("select count(*) from tblEvents where Event like '%Version'"), QByteArray("1"), 20000);
            consoleCommand(port, "password 4100 4101 4102");
            QVERIFY(logShows("(default) PASSWORD_COMMAND_DELETE_EVENT_DB"));
            QTRY_COMPARE_WITH_TIMEOUT(sql("select count(*) from tblEvents"), QByteArray("0"), 10000);

            // UI-navigation log off: a screen change writes no row; on again: one.
            consoleCommand(port, "password 4100 4103 4104");
            QTRY_VERIFY(fileText(counters).contains("UINavigationLogEnable=false"));
            consoleCommand(port, "view set UI_SETUP_MAIN_SCREEN");
            QVERIFY(logShows("ViewManager history >UI_MAIN_SCREEN>UI_SETUP_MAIN_SCREEN"));
            consoleCommand(port, "password 4100 4103 4105");
            QTRY_VERIFY(fileText(counters).contains("UINavigationLogEnable=true"));
            consoleCommand(port, "view set UI_MAIN_SCREEN");
            QTRY_COMPARE(sql("select Data1 from tblEvents where Event like '%-002 %'"), QByteArray("UI_MAIN_SCREEN"));
            // A registered screen whose file is not in the program is refused:
            // the user stays where they are.
            consoleCommand(port, "view set UI_SETUP_DIAGNOSTICS_SCREEN");
            QVERIFY(logShows("ViewManager: screen UI_SETUP_DIAGNOSTICS_SCREEN has no file uiDiagnostics.qml - staying on UI_MAIN_SCREEN"));
            QCOMPARE(sql("select count(*) from tblEvents where Event like '%-002 %'"), QByteArray("1"));
            // An id the registry does not know is refused.
            consoleCommand(port, "view set ../../etc/passwd");
            QVERIFY(logShows("view set: no registered screen [../../etc/passwd]"));

            // Statistics delete: the drink statistics close their database
            // before the keypad command removes the file.
            const QString drinks = root + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
            QVERIFY(QFile::exists(drinks));
            consoleCommand(port, "password 4100 4101 4109");
            QVERIFY(logShows("DrinkMetrics: database closed and removed"));
            QTRY_VERIFY(!QFile::exists(drinks));

            // Event buttons, debug-print switch.
            consoleCommand(port, "password 4100 4103 4106");
            QVERIFY(logShows("(default) EventManager_c: event buttons enabled"));
            consoleCommand(port, "password 4100 4108 5106");
            QVERIFY(logShows("(default) DebugPrint_c::enable: ENABLE"));

            // Auto-brew on and off again.
            consoleCommand(port, "password 4100 4110");
            QVERIFY(logShows("AutoBrew_c: enabled true"));
            consoleCommand(port, "password 4100 4110");
            QVERIFY(logShows("AutoBrew_c: enabled false"));

            // A saved clock is recorded and raises the machine event.
            consoleCommand(port, "datetime set 2030-01-02 03:04:05");
            QTRY_VERIFY(fileText(root + "/var/log/display-unit-commands.log").contains(" date 010203042030.05\n"));
            QTRY_COMPARE(sql("select Event || '|' || Data1 from tblEvents where Event like '%Date Time%'"),
                         QByteArray("L-116 Date Time Change User|MachineEventOn"));

            // A stick with recipes to import (below the stick's folder of the
            // program, "app"): the path table hears of it.
            const QString content = TestRoot::root() + "/stick-recipes";
            QVERIFY(QDir().mkpath(content + "/app/ImportExport/indvRecipe"));
            StickFixture sticks(root);
            QCOMPARE(sticks.insert(content), QString("sda1"));
            QVERIFY(logShows("(default) AppPaths_c: stick changed, recipes to import: true"));
            QVERIFY(sticks.remove());
            QVERIFY(logShows("(default) AppPaths_c: stick changed, recipes to import: false"));
        });
        QCOMPARE(status, 0);
        QVERIFY2(!syslog.contains("no service connected"), syslog.constData());
        // Not a simulated machine: the window went to the screen origin.
        QVERIFY(!syslog.contains("Simulated machine"));
        // No code reached the log (the messages after the "app[pid]: " prefix).
        for (const QByteArray &line : syslog.split('\n')) {
            const QByteArray message = line.mid(line.indexOf("]: ") + 3);
            // A code as a number of its own; a longer figure (a free-space
            // count) may hold the same digits.
            static const QRegularExpression codes(QStringLiteral("(?<![0-9])(4100|4101|4102|4108|4109|5106)(?![0-9])"));
            QVERIFY2(!codes.match(QString::fromUtf8(message)).hasMatch(), message.constData());
        }
    }

    // Step 19 loads the customisation store from the shipped file; the root
    // window's idle timer follows its screen-saver switch and customer
    // time-out: the main screen asks for the screen saver.
    void customisationStoreDrivesTheRootWindow()
    {
        const QString shippedDir = root + "/opt/Quelm/application/settings/quelm/q47/";
        QVERIFY(QDir().mkpath(shippedDir));
        QFile shipped(shippedDir + "CustomizeUI_default.ini");
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        shipped.write("[General]\nVersion=7\n[ScreenSaver]\nScreenSaverEnable=true\nScreenSaverCustomerTimeout=2\n"
                      "ScreenSaverSetupTimeout=600\nScreenSaverName=gone.mp4\n");
        shipped.close();
        QByteArray syslog;
        const int status = runApp({}, &syslog, [&](quint16) {
            // (The navigator stays where it is while the screen saver's own
            // screen is not built; the request is what the binding makes.)
            QVERIFY(logShows("UI_SCREENSAVER_SCREEN", 15000));
        });
        QCOMPARE(status, 0);
        const QByteArray working = fileText(root + "/opt/Quelm/nvm/settings/CustomizeUI.ini");
        QVERIFY(working.contains("Version=7"));
        // The video check found no screen-saver video and cleared the name.
        QVERIFY(working.contains("ScreenSaverName=\n"));
        QVERIFY(working.contains("[SizeStartScreen_en_US]"));
    }

    // The drink statistics' seams main fills, on the running program: the
    // statistics screen's export (console "reports export") writes every
    // registered report under its header and a copy of the statistics
    // database to the stick; a keypad model change closes the statistics
    // database before the data folder goes, then restarts.
    void statisticsSeamsOfMain()
    {
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::Append));
        inst.write("[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_MODEL_CHANGE_208V_STEP1=4110\n"
                   "[Identity]\nModelCodeQ47=4710\nModelCodeZ26=2620\n");
        inst.close();
        const QString drinks = root + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
        const QString reports = root + "/media/usb/app/Reports/";

        QByteArray syslog;
        const int status = runApp({}, &syslog, [&](quint16 port) {
            StickFixture sticks(root);
            QCOMPARE(sticks.insert(), QString("sda1"));
            QVERIFY(QDir().mkpath(root + "/media/usb/app"));
            QVERIFY(logShows("AppPaths_c: stick changed"));
            consoleCommand(port, "reports export 2026-01-01 2026-01-31");
            QVERIFY(logShows("ImportExport_c::exportReports done"));
            const QList<QPair<QString, QByteArray>> files = {
                {"GrinderReport.csv", "Unit S/N, Date, Grinder, Total Daily Cycles, Cumulative Cycles, "
                                      "Total Daily Run Time(s), Cummulative Run Time (s), Date2"},
                {"DrinkLogReport.csv", "Unit S/N, Date, Size, Recipe, Total Daily Cycles, Cummulative Cycles, Date2"},
                {"ActiveNoticeReport.csv", "Unit_ID, Date, Time, Event, Count, State, Date2"}};
            for (const auto &f : files)
                QVERIFY2(fileText(reports + f.first).startsWith(f.second + "\n"), qPrintable(f.first));
            QProcess sqlite;
            // The copy is named with the serial number (a fresh root's identity).
            sqlite.start("sqlite3", {"-batch", reports + "DrinkMetricsDatabase_DV00000000.sqlite", "select count(*) from DrinkLog"});
            QVERIFY(sqlite.waitForFinished(10000));
            QCOMPARE(sqlite.readAllStandardOutput().trimmed(), QByteArray("0"));

            // Model change (Q47 at first start, Z26 asked).
            QVERIFY(QFile::exists(drinks));
            consoleCommand(port, "password 4100 4110 2620");
            QVERIFY(logShows("DrinkMetrics: database closed and removed"));
            QVERIFY(logShows("Model_c:: modelIDSet() - New Model: "));
            // The system monitor shows the restart screen and runs the init
            // script 3 s later; the recorded restart ends the program.
            QVERIFY(logShows("Recorded restart - exiting with 75"));
            QTest::qWait(1000);
        });
        QCOMPARE(status, 75); // a recorded restart on a development root
        QVERIFY(!QFile::exists(drinks));
        // The closer ran within the change, before the new model was stored.
        QVERIFY(syslog.indexOf("DrinkMetrics: database closed and removed") < syslog.indexOf("New Model: "));
        QVERIFY(fileText(root + "/var/log/display-unit-commands.log").contains("/etc/init.d/quelm restart"));
    }

    void factoryArgument_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("factory");
        QTest::newRow("FACTORY") << QStringList{"FACTORY"} << true;
        QTest::newRow("lower case") << QStringList{"factory"} << false;
        QTest::newRow("trailing blank") << QStringList{"FACTORY "} << false;
        QTest::newRow("second argument") << QStringList{"x", "FACTORY"} << false;
    }

    void factoryArgument()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, factory);
        QByteArray syslog;
        QCOMPARE(runApp(args, &syslog), 0);
        QVERIFY(syslog.contains("Starting app.exec()"));
        QCOMPARE(syslog.contains("Entering Factory Mode"), factory);
        // No splash is running: start-up completes all the same.
        QVERIFY(!QFile::exists(root + "/var/tmp/psplash_fifo"));
    }
};

DU_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
