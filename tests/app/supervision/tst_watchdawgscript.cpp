#include "TestRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// The process watchdog script, run with stand-ins for pgrep, killall,
// reboot, sleep and sync in PATH (each records its arguments) and with
// DISPLAY_UNIT_ROOT pointing its files at the test root.
class tst_WatchDawgScript : public QObject
{
    Q_OBJECT

    QString m_bin;
    QString m_calls;

    void fake(const QString &name, const QString &body = QString())
    {
        QFile f(m_bin + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\necho \"" + name + " $*\" >> \"" + m_calls + "\"\n" + body + "\n").toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QStringList calls() { return QString::fromUtf8(TestRoot::readFile("/calls.txt")).split('\n', QString::SkipEmptyParts); }
    static QString app(const QString &name) { return "/opt/Quelm/application/" + name; }

    // Runs the script for "app" with period 10; running: whether pgrep finds it.
    int run(bool running, const QStringList &arguments = {"app", "10"})
    {
        fake("pgrep", running ? "case \"$*\" in *gdbserver*) exit 1;; esac; exit 0" : "exit 1");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", m_bin + ":/usr/bin:/bin");
        env.insert("DISPLAY_UNIT_ROOT", TestRoot::root());
        p.setProcessEnvironment(env);
        p.start("/bin/sh", QStringList{QString::fromUtf8(qgetenv("DU_SOURCE_DIR")) + "/resources/utilities/WatchDawg.sh"} + arguments);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitCode();
    }

private slots:
    void init()
    {
        TestRoot::clear();
        m_bin = TestRoot::root() + "/fakebin";
        m_calls = TestRoot::root() + "/calls.txt";
        QDir().mkpath(m_bin);
        QDir().mkpath(TestRoot::root() + "/opt/Quelm/application");
        QDir().mkpath(TestRoot::root() + "/var/run");
        for (const char *name : {"killall", "reboot", "sleep", "sync"})
            fake(name);
        fake("QuelmApp");
        QDir().mkpath(TestRoot::root() + "/usr/bin");
        QFile::copy(m_bin + "/QuelmApp", TestRoot::root() + "/usr/bin/QuelmApp");
        QFile::setPermissions(TestRoot::root() + "/usr/bin/QuelmApp", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::remove(m_bin + "/QuelmApp");
        TestRoot::writeFile("/var/run/quelm-watchdawg", "17");
    }

    // The third earlier failure decides: within 600 s a reboot, else a restart.
    void restartOrReboot_data()
    {
        QTest::addColumn<int>("historyLines");
        QTest::addColumn<int>("thirdAgeSeconds");
        QTest::addColumn<QString>("action");
        QTest::newRow("no history") << 0 << 0 << "restart";
        QTest::newRow("two earlier failures") << 2 << 0 << "restart";
        QTest::newRow("third failure 100 s ago") << 3 << 100 << "reboot";
        // Near the limit: the script reads the real clock a moment after the
        // history is written (a second or two on a loaded machine).
        QTest::newRow("third failure 597 s ago") << 3 << 597 << "reboot";
        QTest::newRow("third failure 700 s ago") << 3 << 700 << "restart";
    }
    void restartOrReboot()
    {
        QFETCH(int, historyLines);
        QFETCH(int, thirdAgeSeconds);
        QFETCH(QString, action);
        QByteArray history;
        // The script's own clock: the "date" it runs (under a fake clock a
        // program started from here starts its clock again).
        QProcess date;
        date.start("date", {"+%s"});
        QVERIFY(date.waitForFinished(10000));
        const qint64 now = date.readAllStandardOutput().trimmed().toLongLong();
        QVERIFY(now > 0);
        for (int i = 1; i <= historyLines; ++i) {
            const qint64 at = i == 3 ? now - thirdAgeSeconds : now - 5 * i;
            history += QByteArray::number(at) + " 2026/01/01 00:00:00 - app - Hung - restart\n";
        }
        TestRoot::writeFile(app("WatchDawgError"), history);

        QCOMPARE(run(false), 0);
        QCOMPARE(TestRoot::readFile(app("WatchDawgResetOccur")).trimmed(), action.toUtf8());
        const QList<QByteArray> lines = TestRoot::readFile(app("WatchDawgError")).split('\n');
        QVERIFY(lines.first().endsWith(" - app - not running - " + action.toUtf8()));
        QCOMPARE(lines.size() - 1, historyLines + 1); // newest first, the rest kept
        // The restart starts the program in the background.
        if (action == "restart")
            QTRY_VERIFY(calls().contains("QuelmApp "));
        const QStringList c = calls();
        QCOMPARE(c.contains("reboot "), action == "reboot");
        QCOMPARE(c.contains("QuelmApp "), action == "restart");
        // Every kill by its exact name.
        QVERIFY(c.contains("killall -9 -e app"));
        QVERIFY(c.contains("killall -9 -e QuelmApp"));
        for (const QString &line : c)
            if (line.startsWith("killall"))
                QVERIFY2(line.startsWith("killall -9 -e "), qPrintable(line));
        QVERIFY(c.contains("pgrep -x app"));
    }

    // A hung program (the kick file unchanged three checks running) is restarted.
    void hungProgram()
    {
        QCOMPARE(run(true), 0);
        QCOMPARE(TestRoot::readFile(app("WatchDawgResetOccur")).trimmed(), QByteArray("restart"));
        QVERIFY(TestRoot::readFile(app("WatchDawgError")).contains(" - app - Hung - restart"));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList();
        QTest::newRow("name only") << QStringList{"app"};
        QTest::newRow("period not a number") << QStringList{"app", "&"};
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(run(false, arguments), 1);
        QVERIFY(!QFile::exists(TestRoot::root() + app("WatchDawgResetOccur")));
    }
};

DU_TEST_MAIN(tst_WatchDawgScript)
#include "tst_watchdawgscript.moc"
