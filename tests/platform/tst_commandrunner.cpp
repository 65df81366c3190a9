/*
 * Checks how the command runner treats system commands during development: one that would change
 * the machine or reach outside the test root is written to a log instead of being started, while
 * harmless ones are run for real. The tests ask wouldRecord() for the decision, then run commands
 * of both kinds and look at the result, the log file and the exit handler. The log is shared by
 * the tests, so init() removes it before each of them. File-only scripts must be declared before
 * the shell may run them, and absolute paths are placed below the root by PlatformRoot.
 */
#include "CommandRunner.h"
#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestCommandRunner : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(CommandRunner::logPath()); }

    void pathsResolveBelowRoot()
    {
        QVERIFY(PlatformRoot::isDevelopment());
        QVERIFY(PlatformRoot::root().startsWith("/tmp/du-test-root-"));
        QCOMPARE(PlatformRoot::path("/opt/Quelm/"), PlatformRoot::root() + "/opt/Quelm/");
        QCOMPARE(PlatformRoot::path("relative/x"), QString("relative/x"));
        // Resolving twice does not prefix twice.
        QCOMPARE(PlatformRoot::path(PlatformRoot::path("/dev/ttymxc4")), PlatformRoot::root() + "/dev/ttymxc4");
        QCOMPARE(PlatformRoot::targetPath(PlatformRoot::path("/var/tmp/x")), QString("/var/tmp/x"));
    }

    void classification_data()
    {
        // recorded is the expected decision: true for a command that is merely logged, false for
        // one that is run.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("recorded");
        const QString inRoot = PlatformRoot::path("/opt/Quelm/nvm/x");
        QTest::newRow("chpasswd") << "chpasswd" << QStringList() << true;
        QTest::newRow("reboot") << "reboot" << QStringList() << true;
        // The same program falls on both sides: a time as argument sets the clock, a format such
        // as +%s just reads it.
        QTest::newRow("date set") << "date" << QStringList{"010203042024.05"} << true;
        QTest::newRow("date read") << "date" << QStringList{"+%s"} << false;
        QTest::newRow("hwclock -w") << "hwclock" << QStringList{"-w"} << true;
        QTest::newRow("mkfs") << "/sbin/mkfs.ext4" << QStringList{"/dev/mmcblk3p4"} << true;
        QTest::newRow("mount") << "mount" << QStringList{"/dev/sda1", "/media/usb"} << true;
        QTest::newRow("kill") << "kill" << QStringList{"-9", "1"} << true;
        QTest::newRow("fuser") << "fuser" << QStringList{"-k", "/dev/x"} << true;
        QTest::newRow("i2cdetect") << "i2cdetect" << QStringList{"-y", "2"} << true;
        QTest::newRow("init script") << "/etc/init.d/quelm" << QStringList{"restart"} << true;
        QTest::newRow("script") << PlatformRoot::path("/opt/Quelm/application/WatchDawg.sh") << QStringList() << true;
        QTest::newRow("shell bind") << "sh" << QStringList{"-c", "echo 1-1 > /sys/bus/usb/drivers/usb/unbind"} << true;
        QTest::newRow("shell reboot") << "sh" << QStringList{"-c", "sync; reboot"} << true;
        // For sh -c the command text itself decides: du on a folder of the root runs, a reboot
        // after a semicolon or a write to /sys is recorded.
        QTest::newRow("shell du") << "sh" << QStringList{"-c", "du -s " + inRoot} << false;
        QTest::newRow("rm in root") << "rm" << QStringList{"-rf", inRoot} << false;
        QTest::newRow("rm outside root") << "rm" << QStringList{"-rf", "/opt/Quelm/nvm"} << true;
        // This path begins with the root and still leads out of it through "..", so comparing the
        // beginning alone would not be enough.
        QTest::newRow("cp escaping root") << "cp" << QStringList{inRoot, PlatformRoot::root() + "/../x"} << true;
        QTest::newRow("sync") << "sync" << QStringList() << false;
        // chmod changes files of the root only when every path lies in it.
        QTest::newRow("chmod in root") << "chmod" << QStringList{"+x", inRoot} << false;
        QTest::newRow("chmod outside root") << "chmod" << QStringList{"+x", inRoot, "/usr/bin/x"} << true;
        QTest::newRow("chmod relative") << "chmod" << QStringList{"+x", "x"} << true;
        QTest::newRow("chmod no path") << "chmod" << QStringList{"+x"} << true;
        // A script run by the shell: only a declared file-only one of the root.
        const QString declared = PlatformRoot::path("/opt/Quelm/nvm/tmp/fileonly.sh");
        QTest::newRow("file-only script") << "/bin/sh" << QStringList{declared, "KEY", inRoot} << false;
        QTest::newRow("file-only script, path outside") << "/bin/sh" << QStringList{declared, "/etc/passwd"} << true;
        QTest::newRow("file-only script outside root") << "/bin/sh" << QStringList{"/tmp/fileonly.sh"} << true;
        QTest::newRow("undeclared script") << "/bin/sh" << QStringList{PlatformRoot::path("/opt/Quelm/application/WatchDawg.sh")} << true;
    }

    void classification()
    {
        // Has to come before the question is asked: the row "file-only script" expects a real run,
        // which the undeclared WatchDawg.sh does not get although it lies below the root too.
        CommandRunner::declareFileOnlyScript("fileonly.sh");
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(bool, recorded);
        QCOMPARE(CommandRunner::wouldRecord(program, args), recorded);
    }

    void recordsWithoutSecrets()
    {
        // A recorded command counts as ok() although started stays false. What went to its
        // standard input is replaced in the log by a fixed note, so neither the password nor its
        // length shows.
        const CommandResult r = CommandRunner::run("chpasswd", {}, 1000, "root:s3cret\n");
        QVERIFY(r.recorded);
        QVERIFY(r.ok());
        QVERIFY(!r.started);
        const QByteArray log = TestRoot::readFile("/var/log/display-unit-commands.log");
        QVERIFY(log.contains("chpasswd <stdin withheld>\n"));
        QVERIFY(!log.contains("bytes"));
        QVERIFY(!log.contains("s3cret"));
    }

    void runsReadOnlyCommands()
    {
        const CommandResult r = CommandRunner::run("/bin/echo", {"hello"});
        QVERIFY(r.started);
        QVERIFY(!r.recorded);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.standardOutput, QByteArray("hello\n"));
        QVERIFY(!QFile::exists(CommandRunner::logPath()));

        // An exit code other than 0 counts as not ok() although the program ran; a program that
        // does not exist is not even started.
        const CommandResult fail = CommandRunner::run("/bin/sh", {"-c", "exit 3"});
        QCOMPARE(fail.exitCode, 3);
        QVERIFY(!fail.ok());

        const CommandResult missing = CommandRunner::run("/nonexistent/program");
        QVERIFY(!missing.started);
        QVERIFY(!missing.ok());
    }

    void runsInAWorkingFolder()
    {
        const QString folder = PlatformRoot::path("/var/tmp/work");
        QVERIFY(QDir().mkpath(folder));
        const CommandResult r = CommandRunner::runIn(folder, "/bin/pwd");
        QVERIFY(r.started);
        QCOMPARE(r.standardOutput, folder.toUtf8() + "\n");
        // A folder outside the root is not entered: the command is recorded.
        const CommandResult outside = CommandRunner::runIn("/tmp", "/bin/pwd");
        QVERIFY(outside.recorded);
        QVERIFY(!outside.started);
    }

    void timesOut()
    {
        const CommandResult r = CommandRunner::run("/bin/sleep", {"5"}, 200);
        QVERIFY(r.timedOut);
        QVERIFY(!r.ok());
    }

    void rebootAndRestartCallExitHandler_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("reboot") << "reboot" << QStringList() << int(CommandRunner::ExitReboot);
        QTest::newRow("shell reboot") << "/bin/sh" << QStringList{"-c", "reboot"} << int(CommandRunner::ExitReboot);
        QTest::newRow("restart") << "/etc/init.d/quelm" << QStringList{"restart"} << int(CommandRunner::ExitRestart);
        QTest::newRow("date") << "date" << QStringList{"010203042024.05"} << 0;
    }

    void rebootAndRestartCallExitHandler()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        // 0 stands for a handler that was not called, which is what the date row expects.
        int seen = 0;
        CommandRunner::setExitHandler([&seen](int s) { seen = s; });
        CommandRunner::run(program, args);
        // The handler holds a reference to seen and must be taken out before this function
        // returns; a later reboot would otherwise write to a variable that is gone.
        CommandRunner::setExitHandler(nullptr);
        QCOMPARE(seen, status);
        QCOMPARE(TestRoot::recordedCommands().size(), 1);
        QVERIFY(TestRoot::recordedCommands().first().startsWith(program));
    }
};

DU_TEST_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
