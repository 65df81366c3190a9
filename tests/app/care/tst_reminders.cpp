// The care reminders over the real care records, care log and event
// registry on a fresh root, the clock service's test clock (DateTime.setClock)
// and the machine timers' manual clock for the minute tick:
// - start-up: the weekday and maintenance keys migrated, the missing keys
//   written, a damaged service log set aside and read as empty, an empty
//   maintenance log due at once;
// - the clean reminder and lockout around a 6:00 due time, the early clean,
//   the clock guard and its three debug lines;
// - the drip-tray and swiper due dates; the rinse count;
// - each step of save() by its key (a first edit of a key the working file
//   lacks among them), discard, the grouped save, the 12-hour hour setters;
// - maintenance and filter: counting, the events, resets, the logs' lengths,
//   future dates, the hourly chime, demo mode, the technician log.
// Files are read back with Python's INI parser, the care log with sqlite3.
#include "AppPaths.h"
#include "AutoCleanDouble.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "DateTime.h"
#include "DemoMode.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "LogCapture.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "PythonIni.h"
#include "Reminders.h"
#include "Settings.h"
#include "SwiperStyle.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace {

QDateTime g_now;


using C = CareCleaning_c;

QDateTime day(int d, int h, int m, int s = 0) { return QDateTime(QDate(2026, 3, 1).addDays(d - 1), QTime(h, m, s)); }
QString text(const QDateTime &t) { return t.toString(Qt::TextDate); }
bool active(const QString &event) { return EventManager.isActive(event); }
int linesWith(const QString &part)
{
    int n = 0;
    for (const QString &m : LogCapture::lines())
        n += m.contains(part) ? 1 : 0;
    return n;
}

} // namespace

class TestReminders : public QObject
{
    Q_OBJECT

    // A detected clean-in-place unit, idle, that refuses every start.
    AutoCleanDouble_c unit;
    // What the start of a second reminders object (older keys, a damaged
    // service log) left, checked by startUp().
    QMap<QString, QString> oldKeysStore;
    QStringList oldKeysPMEvents;
    quint32 oldKeysPMCycles = 1;
    ushort oldKeysPMCyclesTarget = 0;
    bool oldKeysDamagedKept = false;
    QString oldKeysErrorLog;

    static QString storeDir() { return AppPaths.customizeSettingsIniWorkingGet(false); }
    static QString storeFile() { return storeDir() + "Reminders.ini"; }
    static QString scratchFile() { return storeDir() + "Reminders_Scratch.ini"; }
    static QString serviceFile() { return Reminders.serviceLogFilePath(); }
    static QMap<QString, QString> stored() { return PythonIni::read(storeFile()); }
    static QMap<QString, QString> service() { return PythonIni::read(serviceFile()); }
    static void at(const QDateTime &t) { g_now = t; }
    // One reminder tick at t.
    static void tick(const QDateTime &t)
    {
        at(t);
        MachineTimer_c::advanceForTesting(Reminders_c::REMINDER_TICK_MS);
    }
    static void write(const QString &path, const QByteArray &contents)
    {
        QVERIFY(TestRoot::writeFile(path.mid(TestRoot::root().size()), contents));
    }
    static QString sqlite(const QString &sql)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), CareLog.databaseFilePath(), sql});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    static int careLogRows(const QString &event)
    {
        return sqlite("SELECT COUNT(*) FROM tblCareEvents WHERE Event = '" + EventManager.eventDisplayName(event, false) + "';")
            .toInt();
    }
    // No care flags or events: the clean and the rinse as after a reset.
    static void clearCare()
    {
        for (C::enum_CareMode mode : {C::CARE_CLEAN, C::CARE_RINSE}) {
            Cleaning.interruptedActiveSet(mode, false, false);
            Cleaning.eventsClear(mode);
        }
    }
    // A clean due at 6:00 on day d with the given beverages since the last
    // clean, which was on day d - 5 at 10:00.
    static void cleanDueAt6(int d, int beverages)
    {
        clearCare();
        at(day(d - 5, 10, 0));
        Cleaning.cleanComplete(false);
        at(day(d, 1, 0));
        Cleaning.beveragesSinceLastReset(C::CARE_CLEAN);
        for (int i = 0; i < beverages; ++i)
            Cleaning.beveragesSinceLastInc(C::CARE_CLEAN);
        Cleaning.nextDateTimeAndCountReset(C::CARE_CLEAN, QTime(6, 0), QTime(1, 0), false);
        QCOMPARE(Cleaning.nextRawDateTimeGet(C::CARE_CLEAN), day(d, 6, 0));
    }
    // The settings every test starts from, saved.
    static void baseSettings()
    {
        Reminders.rinseEnabledSet(true);
        Reminders.rinseLockoutEnabledSet(true);
        Reminders.rinseReminderCountSet(200);
        Reminders.rinse24HourSet(14);
        Reminders.cleanEnabledSet(true);
        Reminders.clean24HourSet(6);
        Reminders.cleanDayOfWeekIndexSet(2);
        Reminders.cleanLockoutEnabledSet(true);
        Reminders.save();
        QVERIFY(!Reminders.modified());
    }

private slots:
    void initTestCase()
    {
        unit.accept = false;
        LogCapture::install();
        MyApplication::placeNativeSettingsBelowRoot();
        Locale.init();
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        MachineTimer_c::useManualClockForTesting();
        DateTime.setClock([] { return g_now; });
        at(day(1, 0, 30));
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        QDir().mkpath(AppPaths.machineDataWorkingGet(false));
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        CareLog.init();
        // The last drink: 20 March 2026, 10:00.
        write(AppPaths.databaseWorkingGet(false) + "DrinkMetricData.ini",
              "[General]\nLastDrinkDateTime=Fri Mar 20 10:00:00 2026\n");
        DrinkMetrics.init();
        QCOMPARE(DrinkMetrics.lastDrinkDateTimeGet(), day(20, 10, 0));
        Cleaning.openCareRecords();

        // A store of an older version and a damaged service log, opened by
        // a reminders object of its own.
        write(storeFile(), "[General]\nVersion=1\n[Clean]\nCleanFullDayOfWeekIndex=4\n"
                           "[PM]\nCyclesEnabled=false\nBrewCycles=30000\nNumDays=180\nDaysEnabled=false\n");
        QByteArray damaged("[log]\nPMEvent=2026-02-01\n[accumulator]\nPMCycles=12\n\x01\x02garbage");
        damaged.append('\0');
        damaged.append("\xff\n");
        write(serviceFile(), damaged);
        {
            Reminders_c older;
            older.init();
            oldKeysStore = stored();
            oldKeysPMEvents = older.getPMEventsDates();
            oldKeysPMCycles = older.pmCycleCountGet();
            oldKeysPMCyclesTarget = older.pmCyclesTargetGet();
        }
        oldKeysDamagedKept = QFile::exists(serviceFile() + ".corrupt") && !QFile::exists(serviceFile());
        for (const QString &name : QDir(ErrorLog_c::folderPath()).entryList({"errorLog_*.log"})) {
            QFile f(ErrorLog_c::folderPath() + "/" + name);
            if (f.open(QIODevice::ReadOnly))
                oldKeysErrorLog += QString::fromUtf8(f.readAll());
        }
        EventManager.deActivateAll();
        QFile::remove(storeFile());
        QFile::remove(scratchFile());

        // The store of the tests: clean at 6:00 with the lockout, rinse at
        // 14:00, drip tray on Wednesday; the maintenance day count changed
        // under the older keys; no service log.
        write(storeFile(), "[General]\nVersion=1\n[Clean]\nHour=6\nLockoutEnabled=true\nDayOfWeekIndex=2\n[Rinse]\nHour=14\n"
                           "[PM]\nBrewCycles=35000\nNumDays=90\nDaysEnabled=true\n");
        Reminders.init();
    }

    void cleanupTestCase() { LogCapture::uninstall(); }

    void init()
    {
        Cleaning.autoClean = nullptr;
        SwiperStyle = nullptr;
    }

    // What start-up made of both stores.
    void startUp()
    {
        // The older store: the weekday moved, the missing keys written, the
        // maintenance keys kept only where they differed from the former
        // defaults (the day switch only with a changed day count).
        const QMap<QString, QString> older{
            {"General/Version", "1"},
            {"Clean/DayOfWeekIndex", "4"},
            {"Rinse/ReminderCount", "200"},
            {"Clean/AutoStartEnabled", "false"},
            {"Clean/AudioAlertEnabled", "true"},
            {"Clean/AudioAlertOnTime", "1000"},
            {"Clean/AudioAlertOffTime", "1000"},
            {"Clean/AudioAlertPulses", "255"},
            {"PM/CyclesEnabledRev2", "false"},
            {"PM/BrewCyclesRev2", "30000"},
        };
        QCOMPARE(oldKeysStore, older);
        QCOMPARE(oldKeysPMCyclesTarget, ushort(30000));
        // The damaged service log: set aside, read as empty, logged.
        QVERIFY(oldKeysDamagedKept);
        QCOMPARE(oldKeysPMEvents, QStringList());
        QCOMPARE(oldKeysPMCycles, 0u);
        QVERIFY2(oldKeysErrorLog.contains("Service log " + serviceFile() + " is damaged"), qPrintable(oldKeysErrorLog));

        // The tests' store: the changed day count and its switch kept, the
        // former default cycle count dropped.
        const QMap<QString, QString> s = stored();
        QCOMPARE(s.value("PM/NumDaysRev2"), QString("90"));
        QCOMPARE(s.value("PM/DaysEnabledRev2"), QString("true"));
        QVERIFY(!s.contains("PM/BrewCyclesRev2"));
        QVERIFY(!s.contains("PM/BrewCycles") && !s.contains("PM/NumDays") && !s.contains("PM/DaysEnabled"));
        QCOMPARE(s.value("Clean/DayOfWeekIndex"), QString("2"));
        QCOMPARE(Reminders.pmDaysTargetGet(), ushort(90));
        QCOMPARE(Reminders.pmCyclesTargetGet(), ushort(35000));
        // An empty maintenance log: nothing left, due at once.
        QCOMPARE(Reminders.pmDaysLeftGet(), ushort(0));
        QCOMPARE(Reminders.filterDaysLeftGet(), ushort(0));
        QVERIFY(Reminders.pmDaysPastDueGet() && Reminders.filterDaysPastDueGet());
        QVERIFY(active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS));
        QVERIFY(active(DRAVEL_EVENT_ID_WATER_FILTER_WARNING_DAYS));
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES));
        QVERIFY(!Reminders.pmCyclesPastDueGet());
        QCOMPARE(Reminders.cleanAudioAlertSettingPulsesGet(), quint8(255));
    }

    // Due at 6:00 with the lockout on: "CleaningRequired" from 6:00:00 to
    // 8:00:00, "CleaningLockout" alone from the next tick, one care-log row
    // however many ticks; a completed clean ends it; with no beverage since
    // the last clean nothing is due at all.
    void cleanDueAndLockout_data()
    {
        QTest::addColumn<int>("beverages");
        QTest::newRow("one beverage") << 1;
        QTest::newRow("no beverage") << 0;
    }
    void cleanDueAndLockout()
    {
        QFETCH(int, beverages);
        baseSettings();
        sqlite("DELETE FROM tblCareEvents;");
        cleanDueAt6(10, beverages);
        const bool due = beverages > 0;

        tick(day(10, 5, 59));
        QVERIFY(!active(DRAVEL_EVENT_ID_CLEANING_REQUIRED));
        for (const QDateTime &t : {day(10, 6, 0), day(10, 8, 0)}) {
            tick(t);
            QCOMPARE(active(DRAVEL_EVENT_ID_CLEANING_REQUIRED), due);
            QVERIFY(!active(DRAVEL_EVENT_ID_CLEANING_LOCKOUT));
            QVERIFY(!Cleaning.lockoutActiveGet(C::CARE_CLEAN));
        }
        LogCapture::clear();
        for (int i = 0; i <= 10; ++i) {
            tick(day(10, 8, 1 + i));
            QCOMPARE(active(DRAVEL_EVENT_ID_CLEANING_LOCKOUT), due);
            QVERIFY(!active(DRAVEL_EVENT_ID_CLEANING_REQUIRED));
            QCOMPARE(Cleaning.lockoutActiveGet(C::CARE_CLEAN), due);
        }
        QCOMPARE(careLogRows(DRAVEL_EVENT_ID_CLEANING_LOCKOUT), due ? 1 : 0);
        if (due)
            QCOMPARE(linesWith("cleanUpdate - Cleaning Lockout Active: currentDateTime: Tue Mar 10 08:01:00 2026"), 1);

        // A clean: the next tick finds nothing due.
        at(day(10, 8, 30));
        Cleaning.cleanComplete(false);
        tick(day(10, 8, 31));
        QVERIFY(!active(DRAVEL_EVENT_ID_CLEANING_LOCKOUT));
        QVERIFY(!active(DRAVEL_EVENT_ID_CLEANING_REQUIRED));
        QVERIFY(!Cleaning.lockoutActiveGet(C::CARE_CLEAN));
        QCOMPARE(careLogRows(DRAVEL_EVENT_ID_CLEANING_LOCKOUT), due ? 1 : 0);
    }

    // A due clean starts by itself only with the clean-in-place unit
    // detected and the setting on: each tick while it is due asks the engine
    // (which checks the machine and the screen itself).
    void autoStart_data()
    {
        QTest::addColumn<bool>("detected");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("asked");
        QTest::newRow("unit and setting") << true << true << 2;
        QTest::newRow("setting off") << true << false << 0;
        QTest::newRow("no unit") << false << true << 0;
    }
    void autoStart()
    {
        QFETCH(bool, detected);
        QFETCH(bool, setting);
        QFETCH(int, asked);
        baseSettings();
        if (detected)
            Cleaning.autoClean = [this]() -> AutoCleanContract_c * { return &unit; };
        Reminders.cleanAutoStartEnabledSet(setting);
        Reminders.save();
        QCOMPARE(Reminders.cleanAutoStartEnabledGet(), detected && setting);
        cleanDueAt6(11, 1);
        LogCapture::clear();
        tick(day(11, 5, 0));
        QCOMPARE(linesWith("Auto Start Triggered"), 0);
        tick(day(11, 6, 0));
        tick(day(11, 9, 0));
        QCOMPARE(linesWith("Auto Start Triggered"), asked);
        // The engine was asked: it started or said why not.
        QCOMPARE(Cleaning.autoStartTriggeredGet() || linesWith("canAutoStart") > 0, asked > 0);
        Reminders.cleanAutoStartEnabledSet(false);
        Reminders.save();
    }

    // A clean within the two hours before the due time counts for it.
    void earlyClean_data()
    {
        QTest::addColumn<QTime>("cleaned");
        QTest::addColumn<bool>("required");
        QTest::newRow("4:30") << QTime(4, 30) << false;
        QTest::newRow("3:59") << QTime(3, 59) << true;
    }
    void earlyClean()
    {
        QFETCH(QTime, cleaned);
        QFETCH(bool, required);
        baseSettings();
        cleanDueAt6(12, 2);
        at(QDateTime(day(12, 0, 0).date(), cleaned));
        Cleaning.cleanComplete(false);
        Cleaning.nextDateTimeAndCountReset(C::CARE_CLEAN, QTime(6, 0), QTime(1, 0), false);
        tick(day(12, 6, 0));
        QCOMPARE(active(DRAVEL_EVENT_ID_CLEANING_REQUIRED), required);
    }

    // The clock set back: the next clean more than 30 hours ahead is
    // recomputed from now, once, the debug line naming the record in the
    // future (the last drink is 20 March, 10:00).
    void clockGuard_data()
    {
        QTest::addColumn<QDateTime>("lastClean");
        QTest::addColumn<int>("nextDay");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDateTime>("next");
        QTest::newRow("last clean") << day(27, 12, 0) << 28 << day(25, 10, 0)
                                    << "The machine was last cleaned too far in the future" << day(26, 6, 0);
        QTest::newRow("last drink") << day(1, 10, 0) << 14 << day(10, 10, 0)
                                    << "The machine last dispensed too far in the future" << day(11, 6, 0);
        QTest::newRow("next date") << day(21, 10, 0) << 28 << day(25, 10, 0)
                                   << "The machine is next due for cleaning too far in the future" << day(26, 6, 0);
    }
    void clockGuard()
    {
        QFETCH(QDateTime, lastClean);
        QFETCH(int, nextDay);
        QFETCH(QDateTime, now);
        QFETCH(QString, line);
        QFETCH(QDateTime, next);
        baseSettings();
        clearCare();
        at(lastClean);
        Cleaning.cleanComplete(false);
        at(day(nextDay, 1, 0));
        Cleaning.nextDateTimeAndCountReset(C::CARE_CLEAN, QTime(6, 0), QTime(1, 0), false);
        LogCapture::clear();
        tick(now);
        QCOMPARE(linesWith("Have you been time travelling?  It appears that you've come back for something... "), 1);
        QCOMPARE(linesWith(line), 1);
        QCOMPARE(Cleaning.nextRawDateTimeGet(C::CARE_CLEAN), next);
        tick(now.addSecs(60));
        QCOMPARE(linesWith("time travelling"), 1);
        QCOMPARE(Cleaning.nextRawDateTimeGet(C::CARE_CLEAN), next);
    }

    // Weekly on the chosen weekday without the clean-in-place option (the
    // same weekday: a week later), 14 days with it; required from two hours
    // before 6:00 of that day.
    void dripTray_data()
    {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<bool>("unitDetected");
        QTest::addColumn<QDateTime>("due");
        // 4 March 2026 is a Wednesday.
        QTest::newRow("Wednesday after a Wednesday") << 2 << day(4, 10, 0) << false << day(11, 6, 0);
        QTest::newRow("Wednesday after a Thursday") << 2 << day(5, 10, 0) << false << day(11, 6, 0);
        QTest::newRow("clean-in-place: 14 days") << 2 << day(4, 10, 0) << true << day(18, 6, 0);
    }
    void dripTray()
    {
        QFETCH(int, weekday);
        QFETCH(QDateTime, last);
        QFETCH(bool, unitDetected);
        QFETCH(QDateTime, due);
        baseSettings();
        Reminders.cleanDayOfWeekIndexSet(weekday);
        Reminders.save();
        if (unitDetected)
            Cleaning.autoClean = [this]() -> AutoCleanContract_c * { return &unit; };
        Cleaning.saveDripTrayCleanComplete(last);
        tick(due.addSecs(-7200));
        QVERIFY(!Cleaning.removeDripTrayRequired());
        tick(due.addSecs(-7140));
        QVERIFY(Cleaning.removeDripTrayRequired());
        // Off with the clean reminder.
        Reminders.cleanEnabledSet(false);
        tick(due.addSecs(-7080));
        QVERIFY(!Cleaning.removeDripTrayRequired());
        Reminders.discardModified();
    }

    // Two weeks after the first chosen weekday after the last removal; never
    // for the non-removable swiper.
    void swiperRemoval_data()
    {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<bool>("nonRemovable");
        QTest::addColumn<QDateTime>("due");
        // 2 March 2026 is a Monday.
        QTest::newRow("Monday after a Monday") << 0 << day(2, 10, 0) << false << day(23, 6, 0);
        QTest::newRow("Monday after a Sunday") << 0 << day(1, 10, 0) << false << day(16, 6, 0);
        QTest::newRow("non-removable") << 0 << day(1, 10, 0) << true << day(16, 6, 0);
    }
    void swiperRemoval()
    {
        QFETCH(int, weekday);
        QFETCH(QDateTime, last);
        QFETCH(bool, nonRemovable);
        QFETCH(QDateTime, due);
        baseSettings();
        Reminders.cleanDayOfWeekIndexSet(weekday);
        Reminders.save();
        Model.serialNumberSet(1234);
        SwiperStyle_c style;
        style.nonremovableSwiperSet(nonRemovable);
        SwiperStyle = &style;
        at(last);
        Cleaning.saveSwiperRemovalComplete();
        tick(due.addSecs(-7200));
        QVERIFY(!Cleaning.removeSwiperRequiredGet());
        tick(due.addSecs(-7140));
        QCOMPARE(Cleaning.removeSwiperRequiredGet(), !nonRemovable);
        tick(due.addDays(30));
        QCOMPARE(Cleaning.removeSwiperRequiredGet(), !nonRemovable);
        SwiperStyle = nullptr;
    }

    // Count 200: the 200th beverage since the last rinse; a lowered count,
    // saved, clears the rinse events and starts the count again.
    void rinseCount()
    {
        baseSettings();
        clearCare();
        at(day(15, 9, 0));
        Cleaning.beveragesSinceLastReset(C::CARE_RINSE);
        for (int i = 0; i < 199; ++i)
            Cleaning.beveragesSinceLastInc(C::CARE_RINSE);
        tick(day(15, 9, 1));
        QVERIFY(!active(DRAVEL_EVENT_ID_RINSE_RECOMMENDED));
        Cleaning.beveragesSinceLastInc(C::CARE_RINSE);
        tick(day(15, 9, 2));
        QVERIFY(active(DRAVEL_EVENT_ID_RINSE_RECOMMENDED));

        Reminders.rinseReminderCountSet(150);
        QCOMPARE(Reminders.rinseReminderCountGet(), ushort(150));
        Reminders.save();
        QVERIFY(!active(DRAVEL_EVENT_ID_RINSE_RECOMMENDED));
        QCOMPARE(Cleaning.beveragesSinceLastGet(C::CARE_RINSE), 0u);
        QCOMPARE(stored().value("Rinse/ReminderCount"), QString("150"));
        tick(day(15, 9, 3));
        QVERIFY(!active(DRAVEL_EVENT_ID_RINSE_RECOMMENDED));
        // A stored count of 0 (a store of older versions; the setter keeps
        // to 50 to 200): no rinse reminder.
        Reminders.store()->setValue("Rinse/ReminderCount", 0);
        Reminders.save();
        QCOMPARE(Reminders.rinseReminderCountGet(), ushort(0));
        for (int i = 0; i < 3; ++i)
            Cleaning.beveragesSinceLastInc(C::CARE_RINSE);
        tick(day(15, 9, 4));
        QVERIFY(!active(DRAVEL_EVENT_ID_RINSE_RECOMMENDED));
    }

    // Each step of save() by its key. Before the edit (10 March, 10:00):
    // rinse due 11 March 14:00 with 5 beverages, locked out and recommended;
    // clean due 11 March 6:00 with 3 beverages, locked out. "before" is the
    // key's value in force ("" for a key the working file lacks).
    void saveSteps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("rinseNext");
        QTest::addColumn<int>("rinseBeverages");
        QTest::addColumn<bool>("rinseLockout");
        QTest::addColumn<bool>("rinseRecommended");
        QTest::addColumn<QString>("cleanNext");
        QTest::addColumn<bool>("cleanLockout");
        const QString rinse = "Wed Mar 11 14:00:00 2026";
        const QString clean = "Wed Mar 11 06:00:00 2026";
        QTest::newRow("rinse hour") << "Rinse/Hour" << "14" << "15" << "Tue Mar 10 15:00:00 2026" << 0 << true << false << clean << true;
        QTest::newRow("rinse hour, absent key re-ticked") << "Rinse/Hour" << "" << "0" << rinse << 5 << true << true << clean << true;
        QTest::newRow("rinse count") << "Rinse/ReminderCount" << "200" << "150" << rinse << 0 << false << false << clean << true;
        QTest::newRow("rinse off") << "Rinse/Enabled" << "true" << "false" << rinse << 5 << false << false << clean << true;
        QTest::newRow("rinse on") << "Rinse/Enabled" << "false" << "true" << "Tue Mar 10 14:00:00 2026" << 0 << false << false << clean
                                  << true;
        QTest::newRow("rinse lockout off") << "Rinse/LockoutEnabled" << "true" << "false" << rinse << 5 << false << true << clean << true;
        QTest::newRow("clean hour, absent key") << "Clean/Hour" << "" << "8" << rinse << 5 << true << true << "Wed Mar 11 08:00:00 2026"
                                                << false;
        QTest::newRow("clean hour, absent key re-ticked") << "Clean/Hour" << "" << "0" << rinse << 5 << true << true << clean << true;
        QTest::newRow("clean weekday") << "Clean/DayOfWeekIndex" << "2" << "3" << rinse << 5 << true << true << clean << false;
        QTest::newRow("clean off") << "Clean/Enabled" << "true" << "false" << rinse << 5 << true << true << clean << false;
        QTest::newRow("clean on") << "Clean/Enabled" << "false" << "true" << rinse << 5 << true << true << clean << false;
        QTest::newRow("clean on, absent key re-ticked") << "Clean/Enabled" << "" << "true" << rinse << 5 << true << true << clean << true;
        QTest::newRow("clean lockout off") << "Clean/LockoutEnabled" << "true" << "false" << rinse << 5 << true << true << clean << false;
    }
    void saveSteps()
    {
        QFETCH(QString, key);
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(QString, rinseNext);
        QFETCH(int, rinseBeverages);
        QFETCH(bool, rinseLockout);
        QFETCH(bool, rinseRecommended);
        QFETCH(QString, cleanNext);
        QFETCH(bool, cleanLockout);
        baseSettings();
        Settings_c *store = Reminders.store();
        if (before.isEmpty())
            store->removeKeyRecursive(key);
        else
            store->setValue(key, before);
        store->saveModified(false);
        QCOMPARE(stored().contains(key), !before.isEmpty());

        clearCare();
        at(day(10, 10, 0));
        Cleaning.beveragesSinceLastReset(C::CARE_CLEAN);
        for (int i = 0; i < 5; ++i)
            Cleaning.beveragesSinceLastInc(C::CARE_RINSE);
        for (int i = 0; i < 3; ++i)
            Cleaning.beveragesSinceLastInc(C::CARE_CLEAN);
        Cleaning.nextRinseRawDateTimeAdvance(false, QTime(14, 0), false);
        Cleaning.nextDateTimeAndCountReset(C::CARE_CLEAN, QTime(6, 0), QTime(10, 0), false);
        Cleaning.lockoutActiveSet(C::CARE_RINSE, true, false);
        Cleaning.lockoutActiveSet(C::CARE_CLEAN, true, false);
        EventManager.activate(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);

        const bool on = value == "true";
        if (key == "Rinse/Hour")
            Reminders.rinse24HourSet(quint8(value.toUInt()));
        else if (key == "Rinse/ReminderCount")
            Reminders.rinseReminderCountSet(quint16(value.toUInt()));
        else if (key == "Rinse/Enabled")
            Reminders.rinseEnabledSet(on);
        else if (key == "Rinse/LockoutEnabled")
            Reminders.rinseLockoutEnabledSet(on);
        else if (key == "Clean/Hour")
            Reminders.clean24HourSet(quint8(value.toUInt()));
        else if (key == "Clean/DayOfWeekIndex")
            Reminders.cleanDayOfWeekIndexSet(value.toInt());
        else if (key == "Clean/Enabled")
            Reminders.cleanEnabledSet(on);
        else if (key == "Clean/LockoutEnabled")
            Reminders.cleanLockoutEnabledSet(on);
        QVERIFY(Reminders.modified());
        QCOMPARE(PythonIni::read(scratchFile()).value(key), value);
        QCOMPARE(stored().value(key), before);
        Reminders.save();
        QVERIFY(!Reminders.modified());
        QCOMPARE(stored().value(key), value);

        QCOMPARE(text(Cleaning.nextRawDateTimeGet(C::CARE_RINSE)), rinseNext);
        QCOMPARE(Cleaning.beveragesSinceLastGet(C::CARE_RINSE), quint32(rinseBeverages));
        QCOMPARE(Cleaning.lockoutActiveGet(C::CARE_RINSE), rinseLockout);
        QCOMPARE(active(DRAVEL_EVENT_ID_RINSE_RECOMMENDED), rinseRecommended);
        QCOMPARE(text(Cleaning.nextRawDateTimeGet(C::CARE_CLEAN)), cleanNext);
        QCOMPARE(Cleaning.beveragesSinceLastGet(C::CARE_CLEAN), 3u);
        QCOMPARE(Cleaning.lockoutActiveGet(C::CARE_CLEAN), cleanLockout);
        QCOMPARE(active(DRAVEL_EVENT_ID_CLEANING_LOCKOUT), cleanLockout);
    }

    // A discard drops the scratch copy (the maintenance settings with it,
    // also those of keys the store lacks) and re-evaluates; the grouped save
    // of the link saves once at its end, and an aborted group keeps the edits
    // pending for a later save or discard.
    void discardAndGroupSave()
    {
        baseSettings();
        Reminders.clean24HourSet(9);
        Reminders.pmCyclesTargetSet(100);
        Reminders.cleanAutoStartEnabledSet(true);
        QVERIFY(Reminders.modified());
        QCOMPARE(PythonIni::read(scratchFile()).value("Clean/Hour"), QString("9"));
        QCOMPARE(PythonIni::read(scratchFile()).value("PM/BrewCyclesRev2"), QString("100"));
        QSignalSpy autoStart(&Reminders, &Reminders_c::sig_CleanAutoStartEnabledChanged);
        Reminders.discardModified();
        QVERIFY(!Reminders.modified());
        QCOMPARE(Reminders.clean24HourGet(), quint8(6));
        QCOMPARE(Reminders.pmCyclesTargetGet(), ushort(35000));
        QCOMPARE(autoStart.count(), 1);
        QCOMPARE(PythonIni::read(scratchFile()).value("Clean/Hour"), QString("6"));
        QVERIFY(!PythonIni::read(scratchFile()).contains("PM/BrewCyclesRev2"));

        QSignalSpy committed(Reminders.store(), &Settings_c::sig_SettingsChanged);
        Reminders.slot_GroupSettingSaveSet(1);
        QVERIFY(Reminders.groupSaveActiveGet());
        Reminders.clean24HourSet(7);
        Reminders.slot_Save();
        Reminders.rinse24HourSet(15);
        Reminders.slot_Save();
        QCOMPARE(committed.count(), 0);
        QCOMPARE(stored().value("Clean/Hour"), QString("6"));
        Reminders.slot_GroupSettingSaveSet(2);
        QVERIFY(!Reminders.groupSaveActiveGet());
        QCOMPARE(committed.count(), 1);
        QCOMPARE(stored().value("Clean/Hour"), QString("7"));
        QCOMPARE(stored().value("Rinse/Hour"), QString("15"));

        Reminders.slot_GroupSettingSaveSet(1);
        Reminders.clean24HourSet(8);
        Reminders.slot_Save();
        Reminders.slot_GroupSettingSaveSet(255);
        QVERIFY(!Reminders.groupSaveActiveGet());
        QCOMPARE(committed.count(), 1);
        QVERIFY(Reminders.modified());
        QCOMPARE(stored().value("Clean/Hour"), QString("7"));
        // Other commands do nothing.
        Reminders.slot_GroupSettingSaveSet(3);
        QVERIFY(Reminders.modified());
        Reminders.slot_Save();
        QCOMPARE(committed.count(), 2);
        QCOMPARE(stored().value("Clean/Hour"), QString("8"));
    }

    // The 12-hour setters; an hour that is none is ignored.
    void twelveHourSetters_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("am");
        QTest::addColumn<QString>("storedHour");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("shownAM");
        QTest::newRow("12 AM") << 12 << true << "0" << 12 << true;
        QTest::newRow("12 PM") << 12 << false << "12" << 12 << false;
        QTest::newRow("1 PM") << 1 << false << "13" << 1 << false;
        QTest::newRow("11 AM") << 11 << true << "11" << 11 << true;
        QTest::newRow("no such hour") << 25 << true << "6" << 6 << true;
    }
    void twelveHourSetters()
    {
        QFETCH(int, hour);
        QFETCH(bool, am);
        QFETCH(QString, storedHour);
        QFETCH(int, shown);
        QFETCH(bool, shownAM);
        baseSettings();
        Locale.setTimeFormat(Locale_c::TwelveHour);
        Reminders.cleanHourSet(ushort(hour), am);
        Reminders.rinseHourSet(ushort(hour), am);
        Reminders.save();
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        QCOMPARE(stored().value("Clean/Hour"), storedHour);
        QCOMPARE(stored().value("Rinse/Hour"), storedHour == "6" ? QString("14") : storedHour);
        Locale.setTimeFormat(Locale_c::TwelveHour);
        QCOMPARE(int(Reminders.cleanHourGet()), shown);
        QCOMPARE(Reminders.cleanAMGet(), shownAM);
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
    }

    // The beeper settings: committed at once, read as one.
    void audioAlertSetting()
    {
        baseSettings();
        Reminders.cleanAudioAlertSettingSet(500, 250, 3);
        QVERIFY(!Reminders.modified());
        const QMap<QString, QString> s = stored();
        QCOMPARE(s.value("Clean/AudioAlertOnTime"), QString("500"));
        QCOMPARE(s.value("Clean/AudioAlertOffTime"), QString("250"));
        QCOMPARE(s.value("Clean/AudioAlertPulses"), QString("3"));
        const DisplayLink_c::struct_AudioAlert a = Reminders.audioAlertForLink();
        QCOMPARE(a.onTimeMs, quint16(500));
        QCOMPARE(a.offTimeMs, quint16(250));
        QCOMPARE(a.pulses, quint8(3));
        Reminders.cleanAudioAlertSettingSet(1000, 1000, 255);
    }

    // 34999 cycles counted, one more raises "PMWarningCycles" at once; the
    // reset clears it, zeroes the count and logs today.
    void maintenanceCycles()
    {
        at(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
        Reminders.pmReset();
        QCOMPARE(Reminders.pmCycleCountGet(), 0u);
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS));
        QCOMPARE(Reminders.pmDaysLeftGet(), ushort(90));
        Reminders.logPistonEvent(34999);
        QCOMPARE(Reminders.pmCyclesLeftGet(), ushort(1));
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES));
        QSignalSpy status(&Reminders, &Reminders_c::sig_PMStatusChanged);
        Reminders.logPistonEvent(1);
        QVERIFY(active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES));
        QVERIFY(Reminders.pmCyclesPastDueGet());
        QCOMPARE(Reminders.property("pmCyclesPastDue").toBool(), true);
        QCOMPARE(status.count(), 1);
        QCOMPARE(service().value("accumulator/PMCycles"), QString("35000"));

        // Switched off while past due: the event goes, the state stays.
        Reminders.pmCyclesEnabledSet(false);
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES));
        QVERIFY(Reminders.pmCyclesPastDueGet());
        Reminders.pmCyclesEnabledSet(true);
        QVERIFY(active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES));
        Reminders.discardModified();

        at(QDateTime(QDate(2026, 4, 2), QTime(9, 0)));
        Reminders.pmReset();
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES));
        QVERIFY(!Reminders.pmCyclesPastDueGet());
        QCOMPARE(service().value("accumulator/PMCycles"), QString("0"));
        QCOMPARE(Reminders.getPMEventsDates().value(0), QString("2026-04-02"));
    }

    // The board's piston report comes once a second, mostly adding nothing:
    // such a report still runs the checks but leaves the service log as it
    // is (no rewrite, same file); a report that adds cycles rewrites it.
    void unchangedCountLeavesTheServiceLog()
    {
        at(QDateTime(QDate(2026, 4, 3), QTime(9, 0)));
        Reminders.pmReset();
        Reminders.logPistonEvent(7);
        const auto inode = [] {
            struct stat st {};
            return ::stat(QFile::encodeName(serviceFile()).constData(), &st) == 0 ? qint64(st.st_ino) : qint64(-1);
        };
        const qint64 file = inode();
        QVERIFY(file >= 0);
        QSignalSpy data(&Reminders, &Reminders_c::sig_PMDataChanged);
        for (int second = 0; second < 3; ++second)
            Reminders.logPistonEvent(0);
        QCOMPARE(data.count(), 3);
        QCOMPARE(inode(), file);
        QCOMPARE(service().value("accumulator/PMCycles"), QString("7"));
        Reminders.logPistonEvent(2);
        QVERIFY(inode() != file);
        QCOMPARE(service().value("accumulator/PMCycles"), QString("9"));
        Reminders.pmReset();
    }

    // Eleven resets on eleven days keep the ten newest; the newest date for
    // the cloud; a newest date in the future leaves the whole day target;
    // the hourly chime runs the day check.
    void maintenanceLogAndDays()
    {
        for (int d = 1; d <= 11; ++d) {
            at(QDateTime(QDate(2026, 5, d), QTime(9, 0)));
            Reminders.logPistonEvent(1);
            Reminders.pmReset();
        }
        const QStringList ten{"2026-05-11", "2026-05-10", "2026-05-09", "2026-05-08", "2026-05-07",
                              "2026-05-06", "2026-05-05", "2026-05-04", "2026-05-03", "2026-05-02"};
        QCOMPARE(Reminders.getPMEventsDates(), ten);
        QCOMPARE(service().value("log/PMEvent"), ten.join(", "));
        QCOMPARE(Reminders.getLastPMDate(), (QList<quint8>{26, 5, 11}));

        at(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
        QCOMPARE(Reminders.pmDaysLeftGet(), ushort(90));
        at(QDateTime(QDate(2026, 5, 21), QTime(9, 0)));
        QCOMPARE(Reminders.pmDaysLeftGet(), ushort(80));

        // 89 days on: one left; 90: due, at the next hourly chime.
        at(QDateTime(QDate(2026, 8, 8), QTime(9, 0)));
        emit DateTime.sig_HourlyChime();
        QCOMPARE(Reminders.pmDaysLeftGet(), ushort(1));
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS));
        at(QDateTime(QDate(2026, 8, 9), QTime(9, 0)));
        QVERIFY(!active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS));
        emit DateTime.sig_HourlyChime();
        QVERIFY(active(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS));
        QVERIFY(Reminders.pmDaysPastDueGet());

        at(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        Reminders.pmReset();
        QCOMPARE(Reminders.getLastPMDate(), (QList<quint8>{24, 5, 7}));
        QCOMPARE(Reminders.getPMEventsDates().size(), 10);
    }

    // Two filter resets on one day: one log entry; the second clears the
    // events and changes nothing else.
    void filterResets()
    {
        at(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
        Reminders.filterReset();
        for (int i = 0; i < 3; ++i)
            Reminders.logDispenseEvent();
        QCOMPARE(Reminders.filterCupsLeftGet(), 31997u);
        QCOMPARE(service().value("accumulator/FilterDrinks"), QString("3"));
        at(QDateTime(QDate(2026, 6, 2), QTime(9, 0)));
        Reminders.filterReset();
        QCOMPARE(Reminders.filterDrinksCountGet(), 0u);
        QCOMPARE(Reminders.getFilterEventsDates().value(0), QString("2026-06-02"));
        const int entries = Reminders.getFilterEventsDates().size();
        QCOMPARE(service().value("accumulator/FilterDrinks"), QString("0"));

        EventManager.activate(DRAVEL_EVENT_ID_WATER_FILTER_WARNING_CYCLES);
        QSignalSpy data(&Reminders, &Reminders_c::sig_FilterDataChanged);
        QSignalSpy log(&Reminders, &Reminders_c::sig_ServiceLogUpdate);
        Reminders.filterReset();
        QVERIFY(!active(DRAVEL_EVENT_ID_WATER_FILTER_WARNING_CYCLES));
        QCOMPARE(Reminders.getFilterEventsDates().size(), entries);
        QCOMPARE(data.count(), 0);
        QCOMPARE(log.count(), 0);
        QCOMPARE(Reminders.filterDaysLeftGet(), ushort(365));
        QCOMPARE(service().value("log/FilterEvent").left(10), QString("2026-06-02"));
    }

    // A logged dispense counts one drink, in demo mode one brew cycle too.
    void dispenseCounting_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("normal") << false;
        QTest::newRow("demo mode") << true;
    }
    void dispenseCounting()
    {
        QFETCH(bool, demo);
        DemoMode.activeSet(demo);
        const quint32 drinks = Reminders.filterDrinksCountGet();
        const quint32 cycles = Reminders.pmCycleCountGet();
        Reminders.logDispenseEvent();
        DemoMode.activeSet(false);
        QCOMPARE(Reminders.filterDrinksCountGet(), drinks + 1);
        QCOMPARE(Reminders.pmCycleCountGet(), cycles + (demo ? 1 : 0));
        QCOMPARE(service().value("accumulator/PMCycles", "0"), QString::number(cycles + (demo ? 1 : 0)));
    }

    // One technician entry a day, newest first, 25 kept.
    void technicianLog()
    {
        for (int d = 1; d <= 26; ++d) {
            at(QDateTime(QDate(2026, 7, d), QTime(9, 0)));
            Reminders.logTechAccess();
            Reminders.logTechAccess();
        }
        const QStringList log = Reminders.getTechAccessEventsDates();
        QCOMPARE(log.size(), 25);
        QCOMPARE(log.first(), QString("2026-07-26"));
        QCOMPARE(log.last(), QString("2026-07-02"));
        QCOMPARE(service().value("log/TechAccessEvent").split(", ").size(), 25);
        QCOMPARE(Reminders.getLastTechAccessDate(), (QList<quint8>{26, 7, 26}));
    }
};

DU_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
