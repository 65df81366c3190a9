// A newcomer's machine: the real display program on a fresh root made by
// tools/makeroot, beside the board simulator. Twenty drinks in a row from
// the debug console all reach the board and are recorded, and the machine
// stays ready to offer the next one, because the shipped grounds-bin
// threshold counts a real bin's worth of grounds (a missing one would count
// the bin full after the first drink). The root comes commissioned: the
// maintenance and the water filter were reset today, so neither is due,
// and its install date is today.
#include "AppBesideBoard.h"
#include "PythonIni.h"

#include <QElapsedTimer>
#include <QtTest>

class TestFreshRootApp : public QObject
{
    Q_OBJECT

private slots:
    void twentyDrinksInARow()
    {
        // The day the program is commissioned: between this one and the day
        // of the check (a run across midnight has two).
        const QString dayBefore = QDate::currentDate().toString("yyyy-MM-dd");
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);
        // A first start may install the system files and ask for a reboot,
        // as tools/run does, the program is started again.
        bool started = du.start();
        if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            started = du.start();
        QVERIFY(started);
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));
        // A machine ready to brew, as the screens need it to offer a drink.
        QVERIFY(readyToBrew(du, sim));
        // Commissioned today: no maintenance or filter reminder is due.
        // The reminders screen's maintenance and filter tabs (after Cleaning
        // and Rinse) show the due status, not "Past Due".
        const struct { const char *tab, *due, *pastDue; } reminders[] = {
            {"tab_2", "Maintenance Due Status", "Maintenance Past Due"},
            {"tab_3", "Water Filter Due Status", "Water Filter Past Due"},
        };
        for (const auto &r : reminders) {
            const int from = du.messages().size();
            QVERIFY(du.console("view set UI_REMINDERS_MAIN_SCREEN"));
            QVERIFY(du.tapShown(r.tab, from));
            QString shown;
            QElapsedTimer t;
            t.start();
            while (!(shown = du.shownTexts()).contains(r.due) && !shown.contains(r.pastDue) && t.elapsed() < 10000)
                QTest::qWait(100);
            QVERIFY2(shown.contains(r.due) && !shown.contains(r.pastDue), qPrintable(shown));
        }
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        const QStringList days{dayBefore, QDate::currentDate().toString("yyyy-MM-dd")};
        const QMap<QString, QString> serviceLog = PythonIni::read(du.root() + "/opt/Quelm/nvm/MachineData/Service.ini");
        QVERIFY2(days.contains(serviceLog.value("log/PMEvent")), qPrintable(serviceLog.value("log/PMEvent")));
        QCOMPARE(serviceLog.value("log/FilterEvent"), serviceLog.value("log/PMEvent"));
        // Installed the same day, as Service Information shows (not "[Select Date]").
        const QMap<QString, QString> serviceInfo = PythonIni::read(du.root() + "/opt/Quelm/nvm/settings/MachineSettings_ServiceInfo.ini");
        QCOMPARE(serviceInfo.value("General/InstallDate"), serviceLog.value("log/PMEvent"));

        const QString drinks = du.root() + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
        for (int n = 1; n <= 20; ++n) {
            QVERIFY(du.console("dispense start HouseBlend 0\n"));
            QTRY_VERIFY2_WITH_TIMEOUT(sim.dispenseStarts().size() == n, qPrintable(QString("drink %1 did not reach the board").arg(n)), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
            QElapsedTimer t;
            t.start();
            while (AppProcess::sqlite(drinks, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;") != QString::number(n) && t.elapsed() < 10000)
                QTest::qWait(50);
            QCOMPARE(AppProcess::sqlite(drinks, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;"), QString::number(n));
        }
        // Still ready after the twentieth: the screens offer the next drink
        // (a bin counted full would make every tile "Unavailable").
        QTest::qWait(1500); // a readiness tick
        const QByteArray log = du.messages();
        const int last = log.lastIndexOf("m_dispenseReadyStatus ");
        QCOMPARE(log.mid(last, log.indexOf('\n', last) - last), QByteArray("m_dispenseReadyStatus DISPENSE_STATUS_READY"));
        QVERIFY(!log.contains("DISPENSE_STATUS_GROUNDS_BIN_FULL"));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestFreshRootApp)
#include "tst_freshrootapp.moc"
