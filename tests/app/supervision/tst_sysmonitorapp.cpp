#include "AppBesideBoard.h"

#include <QtTest>

// The system monitor in the real program on a development root: the kick
// file counts up every second, the process watchdog is started (recorded)
// with the customer's 10 s period, the saved backlight reaches the panel
// file, and a lost I/O board shows in the message centre strip.
class tst_SysMonitorApp : public QObject
{
    Q_OBJECT

private slots:
    void supervisedProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        QVERIFY(du.put("sys/class/backlight/backlight/brightness", "0\n"));
        BoardSimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);
        // A first start on a fresh root installs the system files and asks
        // for a reboot; the program is started again, as tools/run does.
        bool started = du.start();
        if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            started = du.start();
        QVERIFY(started);

        const QString kick = du.root() + "/var/run/quelm-watchdawg";
        auto kickValue = [&] {
            QFile f(kick);
            return f.open(QIODevice::ReadOnly) ? f.readAll().toInt() : -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(kickValue() >= 1, 5000);
        // It keeps counting: two kicks more (the tick's 1 s period is
        // tst_sysmonitor's; a program still busy starting up, as under the
        // sanitizers, may miss a tick here, far within the script's three
        // 10 s reads).
        const int first = kickValue();
        QTRY_VERIFY2_WITH_TIMEOUT(kickValue() >= first + 2, qPrintable(QString("%1 then %2").arg(first).arg(kickValue())), 10000);

        QFile log(du.root() + "/var/log/display-unit-commands.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray commands = log.readAll();
        QVERIFY2(commands.contains("/opt/Quelm/application/WatchDawg.sh app 10 # detached"), commands.constData());
        QVERIFY(!commands.contains("WatchDawg.sh app 10 &"));

        QFile brightness(du.root() + "/sys/class/backlight/backlight/brightness");
        QVERIFY(brightness.open(QIODevice::ReadOnly));
        QCOMPARE(brightness.readAll(), QByteArray("255")); // setting 10 of 10, max_brightness 255

        // The board goes silent: its loss is an alarm, shown in the strip.
        sim.stop();
        QTRY_VERIFY_WITH_TIMEOUT(du.messages().contains("LossOfCommError") || du.messages().contains("NoCommError"), 30000);
        auto consoleUntil = [&](const QByteArray &command, const QByteArray &answer) {
            for (int i = 0; i < 20; ++i) {
                const int from = du.messages().size();
                if (du.console(command) && du.waitFor(answer, 1000, from))
                    return true;
            }
            return false;
        };
        // The button slides in (20 px from the left edge, 60 wide); a tap
        // opens the strip, whose first line is then shown. (A tap that came
        // while the button was still sliding in may have opened it already:
        // then the next one folds it and the one after opens it again.)
        QVERIFY(consoleUntil("view tap bInfo", "view tap: bInfo at 50 "));
        bool opened = false;
        for (int i = 0; i < 3 && !opened; ++i) {
            QTest::qWait(1500);
            const int from = du.messages().size();
            opened = du.console("view tap txtMessageCenterTextLine1")
                && du.waitFor("view tap: txtMessageCenterTextLine1 at", 1000, from);
            if (!opened)
                du.console("view tap bInfo");
        }
        QVERIFY(opened);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(tst_SysMonitorApp)
#include "tst_sysmonitorapp.moc"
