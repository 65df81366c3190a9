// The power monitor on a development root, on a clock the test moves: the
// first start and a restart 10 minutes after the last save (the event rows
// and the file read back with Python's INI parser), a clock set back, the
// elapsed-time texts in the three languages and the supply-mode switch.
#include "PowerMonitor.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "MachineTimer.h"
#include "Model.h"
#include "PythonIni.h"
#include "TestRoot.h"
#include "Version.h"

#include <QMutexLocker>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {
QDateTime g_now;
// Moves the clock and the machine timers on by whole minutes, one at a time.
void minutes(int n)
{
    for (int i = 0; i < n; ++i) {
        g_now = g_now.addSecs(60);
        MachineTimer_c::advanceForTesting(60000);
    }
}
} // namespace

class tst_PowerMonitor : public QObject
{
    Q_OBJECT
    QTranslator english;

    static QMap<QString, QString> file() { return PythonIni::read(PowerMonitor.filePath()); }
    // The "Power" rows: trigger, count, run time, Data1, Data2, Data4.
    static QStringList rows()
    {
        QMutexLocker lock(EventLog_c::logMutexGet());
        QSqlQuery q(EventLog.database());
        q.exec("select EventTrigger, Count, RunTime, Data1, Data2, Data4 from tblEvents where Data1 in ('On', 'Off') order by rowid");
        QStringList out;
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), QString::number(q.value(2).toInt()),
                               q.value(3).toString(), q.value(4).toString(), q.value(5).toString()}.join('|');
        return out;
    }
    static void clearRows()
    {
        QMutexLocker lock(EventLog_c::logMutexGet());
        QSqlQuery(EventLog.database()).exec("delete from tblEvents");
    }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        QVERIFY(english.load(":/translations/en_US.qm"));
        QCoreApplication::installTranslator(&english);
        MachineTimer_c::useManualClockForTesting();
        g_now = QDateTime(QDate(2026, 3, 2), QTime(8, 0, 0));
        DateTime.setClock([] { return g_now; });
    }

    void firstStartThenRestartTenMinutesAfterTheLastSave()
    {
        PowerMonitor.init();
        QMap<QString, QString> ini = file();
        QCOMPARE(ini.value("General/PowerFirst"), QString("false"));
        QCOMPARE(ini.value("General/PowerOnDate"), QString("2026-03-02"));
        QCOMPARE(ini.value("General/PowerOnCycles"), QString("1"));
        QCOMPARE(ini.value("General/PowerOffCycles"), QString("0"));
        QCOMPARE(ini.value("General/PowerMode"), QString("0"));
        QCOMPARE(rows(), QStringList{"BEGIN|1|0|On|0|Disp: " + AppVersion.getVersion()});
        QCOMPARE(PowerMonitor.getPowerOnDate(), QString("2026-03-02"));

        // 15 minute ticks change nothing in the file; the 16th saves.
        minutes(15);
        QCOMPARE(file().value("General/PowerOnTime"), QString("0"));
        QCOMPARE(PowerMonitor.getFormattedRunTime(), QString("15 minutes"));
        minutes(1);
        ini = file();
        QCOMPARE(ini.value("General/PowerOnTime"), QString("960"));
        QCOMPARE(ini.value("General/PowerOnCurTime"), QString("960"));

        // Power lost 5 minutes later (the on time since the save is lost);
        // the next start comes 10 minutes after the save.
        minutes(5);
        g_now = g_now.addSecs(300);
        clearRows();
        PowerMonitor.init();
        QCOMPARE(rows(), (QStringList{"END|1|960|On|960|", "BEGIN|1|0|Off|0|", "END|1|600|Off|600|",
                                      "BEGIN|2|0|On|960|Disp: " + AppVersion.getVersion()}));
        ini = file();
        QCOMPARE(ini.value("General/PowerOnCycles"), QString("2"));
        QCOMPARE(ini.value("General/PowerOffCycles"), QString("1"));
        QCOMPARE(ini.value("General/PowerOffTime"), QString("600"));
        QCOMPARE(ini.value("General/PowerOnTime"), QString("960"));
        QCOMPARE(ini.value("General/PowerOnCurTime"), QString("0"));
        QCOMPARE(ini.value("General/PowerOnDate"), QString("2026-03-02"));
    }

    // A clock set back: no negative off time at start, no time taken off
    // the total at the tick.
    void clockSetBackCountsNothing()
    {
        const quint32 offBefore = file().value("General/PowerOffTime").toUInt();
        g_now = g_now.addSecs(-7200);
        clearRows();
        PowerMonitor.init();
        QCOMPARE(file().value("General/PowerOffTime").toUInt(), offBefore);
        QCOMPARE(rows().value(2), QString("END|2|0|Off|%1|").arg(offBefore));
        minutes(2);
        const quint32 total = PowerMonitor.totalOnTimeSeconds();
        QCOMPARE(PowerMonitor.currentRunTimeSeconds(), 120);
        g_now = g_now.addSecs(-3600);
        PowerMonitor.slotUpdate();
        QCOMPARE(PowerMonitor.currentRunTimeSeconds(), 0);
        QCOMPARE(PowerMonitor.totalOnTimeSeconds(), total);
    }

    void elapsedTimeTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << "en_US" << 59u << "Less than one minute";
        QTest::newRow("60 s") << "en_US" << 60u << "1 minute";
        QTest::newRow("3600 s") << "en_US" << 3600u << "1 hour";
        QTest::newRow("7200 s") << "en_US" << 7200u << "2 hours";
        QTest::newRow("86400 s") << "en_US" << 86400u << "1 day";
        QTest::newRow("86460 s") << "en_US" << 86460u << "1 day, 1 minute";
        QTest::newRow("93600 s") << "en_US" << 93600u << "1 day, 2 hours";
        QTest::newRow("180125 s") << "en_US" << 180125u << "2 days, 2 hours, 2 minutes";
        QTest::newRow("es 59 s") << "es_US" << 59u << "Menos de un minuto";
        QTest::newRow("es 93660 s") << "es_US" << 93660u << "1 día, 2 horas, 1 minuto";
        QTest::newRow("fr 59 s") << "fr_CA" << 59u << "Moins d'une minute";
        QTest::newRow("fr 180060 s") << "fr_CA" << 180060u << "2 jours, 2 heures, 1 minute";
    }
    void elapsedTimeTexts()
    {
        QFETCH(QString, locale);
        QFETCH(uint, seconds);
        QFETCH(QString, text);
        QTranslator translator;
        QVERIFY(translator.load(":/translations/" + locale + ".qm"));
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(PowerMonitor_c::formatElapsedTimeFromSeconds(seconds), text);
        QCoreApplication::removeTranslator(&translator);
    }

    // The supply-mode switch with the feature reported, then without it.
    void supplySwitch()
    {
        using P = PowerMonitor_c;
        const QString n20 = DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_20A, n30 = DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_30A;
        ControlBoard.slot_LowPowerModeCapableSet(ControlBoard_c::POWER_FEATURE_DETECTED);
        QVERIFY(ControlBoard.lowPowerModeCapableGet());
        QSignalSpy changed(&PowerMonitor, &P::mode20AmpChanged);
        // The first reading is taken as confirmed, silently.
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(2);
        QCOMPARE(PowerMonitor.modeAckdGet(), P::POWER_MODE_20AMP);
        QCOMPARE(file().value("General/PowerMode"), QString("2"));
        QVERIFY(!EventManager.isActive(n20) && !EventManager.isActive(n30));
        QVERIFY(PowerMonitor.mode20Amp());
        // 30 A: its notice, until the switch goes back.
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(1);
        QVERIFY(EventManager.isActive(n30));
        QVERIFY(!PowerMonitor.mode20Amp());
        QVERIFY(PowerMonitor.getPowerModeNeedsAck());
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(2);
        QVERIFY(!EventManager.isActive(n20) && !EventManager.isActive(n30));
        QVERIFY(PowerMonitor.mode20Amp());
        // The service screens are told of the return too: 20 A shown, nothing to confirm.
        QCOMPARE(changed.count(), 3);
        QVERIFY(!PowerMonitor.getPowerModeNeedsAck());
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(2);
        QCOMPARE(changed.count(), 3); // the same reading again: nothing new
        // An undefined reading changes nothing.
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(1);
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(0);
        QVERIFY(EventManager.isActive(n30));
        QCOMPARE(PowerMonitor.modePendingGet(), P::POWER_MODE_30AMP);
        // Confirmed: stored, both notices cleared.
        PowerMonitor.acknowledgeLowPowerMode();
        QCOMPARE(file().value("General/PowerMode"), QString("1"));
        QVERIFY(!PowerMonitor.getPowerModeNeedsAck());
        QCOMPARE(PowerMonitor.modeAckdGet(), P::POWER_MODE_30AMP);
        const int signals_ = changed.count();
        PowerMonitor.acknowledgeLowPowerMode();
        QCOMPARE(changed.count(), signals_);
        // 20 A raises the other notice.
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(2);
        QVERIFY(EventManager.isActive(n20) && !EventManager.isActive(n30));

        // Feature absent: notices cleared, "PowerMode" 3; read back as undefined.
        ControlBoard.slot_LowPowerModeCapableSet(ControlBoard_c::POWER_FEATURE_NOT_DETECTED);
        QVERIFY(!ControlBoard.lowPowerModeCapableGet());
        const int beforeAbsent = changed.count();
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(2);
        QVERIFY(!EventManager.isActive(n20) && !EventManager.isActive(n30));
        QCOMPARE(changed.count(), beforeAbsent + 1); // the notice gone from the screens
        QCOMPARE(file().value("General/PowerMode"), QString("3"));
        QCOMPARE(PowerMonitor.modePendingGet(), P::POWER_MODE_NA);
        PowerMonitor.init();
        QCOMPARE(PowerMonitor.modeAckdGet(), P::POWER_MODE_UNDEFINED);
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(0);
        QCOMPARE(PowerMonitor.modeAckdGet(), P::POWER_MODE_NA);
        QCOMPARE(file().value("General/PowerMode"), QString("3"));
    }
};

DU_TEST_MAIN(tst_PowerMonitor)
#include "tst_powermonitor.moc"
