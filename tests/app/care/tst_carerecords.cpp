// The care records (careData.ini, read back with Python's INI parser), the
// swiper style and the reminder settings' getters:
// - a new file's keys; the next-due rule around the reminder hour; counts,
//   the clean reset clearing the rinse count; lockout and interruption with
//   their events and care-log rows; the drip-tray interval; the obsolete
//   keys migrated; dates written under one language read under the others;
// - the swiper style chosen from the serial number, forced non-removable by
//   a detected clean-in-place unit, kept as a pending change until saved;
// - the reminder getters on an empty store.
// The clock is the clock service's (DateTime.setClock).
#include "AppPaths.h"
#include "AutoCleanContract.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Reminders.h"
#include "Settings.h"
#include "SwiperStyle.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A detected clean-in-place unit, idle, that refuses every start.
class DetectedUnit : public AutoCleanContract_c
{
public:
    // Reporting a unit as detected is what swiperChangesAndTheUnit and reminderGetters need. They
    // install this object through Cleaning.autoClean.
    bool isDetectedGet() const override { return true; }
    bool onboardTankLowGet() const override { return false; }
    bool liquidCleanerRinseNeededGet() const override { return false; }
    enum_State stateGet() const override { return STATE_IDLE; }
    enum_ErrorCode errorCodeGet() const override { return ERROR_CODE_NONE; }
    enum_Status stateStatusGet(enum_State) const override { return STATUS_IDLE; }
    enum_LiqCleanerStatus liqCleanerStatusGet() const override { return enum_LiqCleanerStatus(0); }
    quint16 brewerDoseVol() const override { return 0; }
    int cleanerRemainingStatusGet() const override { return OK; }
    bool sensorLevelErrorGet() const override { return false; }
    bool swiperRinse(bool) override { return false; }
    bool sensorRinse(bool) override { return false; }
    bool chamberDose(quint16, bool, const QString &) override { return false; }
    bool refillTank(bool, bool) override { return false; }
    bool finishRinseHome(bool) override { return false; }
    bool serviceExitChamberRinseCmd() override { return false; }
    bool periodicFinishRinseCmd() override { return false; }
    void stop() override {}
    void resume() override {}
    void quit() override {}
    void abort() override {}
    bool isPausedWaitingState() const override { return false; }
    bool tankLockOut() override { return false; }
    bool isMachineReady() override { return true; }
    void slot_CleanerInChamber(bool) override {}
    void slot_TankEventsUpdate() override {}
};

// The one time source of these tests: the lambda given to DateTime.setClock reads it at each call.
// Tests that move it set it back to 4 March 10:00 at their end, since later ones, such as
// newFile's expected dates, count from there.
QDateTime g_now;

} // namespace

// Qt Test runs the slots in the order they are declared, and they share more than the engine:
// g_now, the records file, and the global Locale, Model, EventManager, CareLog and Cleaning. A new
// test has to set up what it needs of these and put back what it changes.
class TestCareRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<CareCleaning_c> engine;

    // The folder must come with its trailing slash, as the name is appended directly. It must also
    // lie below TestRoot::root(), because openEngine cuts off that many characters to get a
    // relative path.
    static QString careFile() { return AppPaths.databaseWorkingGet(false) + "careData.ini"; }
    static void at(const QDateTime &t) { g_now = t; }
    // A time in March 2026. The 4th is a Wednesday, which the expected date texts rely on.
    static QDateTime day(int d, int h, int m, int s = 0) { return QDateTime(QDate(2026, 3, d), QTime(h, m, s)); }
    // Counts the care-log rows whose event text equals event exactly. The text is read at column 0
    // through a role, the fifth after Qt::UserRole, so a change in the order of the model's roles
    // would break the count.
    int careLogRows(const QString &event)
    {
        // The query is run again before each count, because tests count, write more and count
        // again on the same model.
        CareLog.selectQuery();
        int rows = 0;
        SqlQueryModel_c *model = CareLog.getModel();
        for (int r = 0; r < model->rowCount(); ++r)
            rows += model->data(model->index(r, 0), Qt::UserRole + 1 + 4).toString() == event ? 1 : 0;
        return rows;
    }
    // A fresh engine on the records file as it is now (none: a new file).
    void openEngine(const QByteArray &fileContents = QByteArray())
    {
        // The old engine goes before its file: whatever its destruction may still write is then
        // removed too, rather than landing in the new contents.
        engine.reset();
        // The result is ignored on purpose, since on the first call there may be no file to
        // remove.
        QFile::remove(careFile());
        if (!fileContents.isEmpty())
            QVERIFY(TestRoot::writeFile(careFile().mid(TestRoot::root().size()), fileContents));
        // Made only once the contents are in place. Construction does not open the records, as
        // newFile shows with its closed engine, so the second call is needed before any test uses
        // them.
        engine = std::make_unique<CareCleaning_c>();
        engine->openCareRecords();
    }

private slots:
    void initTestCase()
    {
        // Comes before any settings object is made, so that the native stores land below the test
        // root, where the swiper tests look for .config/QUELM/SwiperStyle.conf.
        MyApplication::placeNativeSettingsBelowRoot();
        Locale.init();
        MachineTimer_c::useManualClockForTesting();
        // The lambda reads g_now when called and keeps no copy, so at() takes effect at once
        // without setting the clock again.
        DateTime.setClock([] { return g_now; });
        // A default QDateTime is invalid, so the clock gets a real time before the services below
        // are started.
        at(day(4, 10, 0));
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        CareLog.init();
        // The reminder hours of the next-due rules: clean 6:00, rinse 14:00.
        QVERIFY(TestRoot::writeFile(AppPaths.customizeSettingsIniWorkingGet(false).mid(TestRoot::root().size())
                                        + "Reminders.ini",
                                    "[General]\nVersion=1\n[Clean]\nHour=6\n[Rinse]\nHour=14\n"));
        Reminders.init();
        // Shows that the file just written was really read. The expected Clean/NextDate texts all
        // rest on this 6.
        QCOMPARE(Reminders.clean24HourGet(), quint8(6));
    }

    // QML writes the care state through its property: a number outside the
    // states (4294967295, -1 as a QML int) is refused, the state kept.
    void qmlCareStateOutOfRange()
    {
        openEngine();
        QQmlEngine qml;
        qml.rootContext()->setContextProperty("BrewerCleaning", engine.get());
        QQmlExpression write(qml.rootContext(), nullptr, "BrewerCleaning.careState = 4294967295");
        // Has to be set before the write. Qt Test also fails the test when the announced message
        // does not come, so this proves the refusal as well as hiding the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("careState write ignored: no state"));
        write.evaluate();
        // The refusal is silent towards QML: it raises no script error, so a calling handler would
        // run on.
        QVERIFY(!write.hasError());
        QCOMPARE(int(engine->careStateGet()), 0);
        // A valid state written the same way goes through, which shows that the kept 0 above came
        // from the range check and not from a property that cannot be written.
        QQmlExpression(qml.rootContext(), nullptr, "BrewerCleaning.careState = 5").evaluate();
        QCOMPARE(int(engine->careStateGet()), 5);
    }

    void newFile()
    {
        openEngine();
        const QMap<QString, QString> ini = PythonIni::read(careFile());
        // At 10:00 on 4 March the clean's 6:00 has passed, so its next date is 5 March. The
        // rinse's 14:00 is four hours ahead, so it is due the same day.
        const QMap<QString, QString> expected{
            {"Clean/CurrentCount", "0"}, {"Clean/LifeTimeCount", "0"}, {"Clean/CurrentErrorCount", "0"},
            {"Clean/LifeTimeErrorCount", "0"}, {"Clean/LegacyLifeTimeCount", "0"},
            {"Clean/LastCompletedDate", "Sat Jan 1 00:00:00 2000"},
            {"Clean/LastDripTrayCompletedDate", "Wed Mar 4 10:00:00 2026"},
            {"Clean/LastSwiperRemovalCompletedDate", "Wed Mar 4 10:00:00 2026"},
            {"Clean/NextDate", "Thu Mar 5 06:00:00 2026"},
            {"Clean/LockoutActive", "false"}, {"Clean/InterruptedActive", "false"}, {"Clean/TotalTime", "600000"},
            {"Rinse/CurrentCount", "0"}, {"Rinse/LifeTimeCount", "0"}, {"Rinse/CurrentErrorCount", "0"},
            {"Rinse/LifeTimeErrorCount", "0"}, {"Rinse/LegacyLifeTimeCount", "0"},
            {"Rinse/LastCompletedDate", "Sat Jan 1 00:00:00 2000"},
            {"Rinse/NextDate", "Wed Mar 4 14:00:00 2026"},
            {"Rinse/LockoutActive", "false"}, {"Rinse/InterruptedActive", "false"}, {"Rinse/TotalTime", "180000"},
        };
        // The whole map is compared, so an extra key fails as well as a missing one. A new file
        // therefore has no BeverageCountSinceLast: that key is absent until something writes it.
        QCOMPARE(ini, expected);
        // The stored date in 2000 stands for "never completed" and is reported as not valid, while
        // the drip-tray date starts at the current time and counts as valid.
        QVERIFY(!engine->lastCompletedRawDateTimeValid(CareCleaning_c::CARE_CLEAN));
        QVERIFY(!engine->lastCompletedRawDateTimeValid(CareCleaning_c::CARE_RINSE));
        QVERIFY(engine->lastCompletedCleanDripTrayRawDateTimeValid());
        QCOMPARE(engine->totalCleanTimeGet(), qint64(600000));
        QVERIFY(!engine->lockoutActiveGet(CareCleaning_c::CARE_CLEAN));
        // Before the records are open the flags read false.
        CareCleaning_c closed;
        QVERIFY(!closed.lockoutActiveGet(CareCleaning_c::CARE_CLEAN));
        QVERIFY(!closed.interruptedActiveGet(CareCleaning_c::CARE_RINSE));
    }

    // Reminder hour 6:00: the first 6:00 more than two hours ahead.
    void nextDueAroundTheHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("next");
        // At 03:59 the hour is 2 h 1 min ahead and is taken. At 04:00 it is exactly two hours
        // ahead, which is not more than two, so the date goes to the next day.
        QTest::newRow("03:59") << day(4, 3, 59) << "Wed Mar 4 06:00:00 2026";
        QTest::newRow("04:00") << day(4, 4, 0) << "Thu Mar 5 06:00:00 2026";
        QTest::newRow("06:00") << day(4, 6, 0) << "Thu Mar 5 06:00:00 2026";
        QTest::newRow("23:30") << day(4, 23, 30) << "Thu Mar 5 06:00:00 2026";
    }
    void nextDueAroundTheHour()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, next);
        openEngine();
        // The engine was opened at 10:00 and stored 5 March 06:00. In the 03:59 row the advance
        // must bring that back to 4 March, so it computes from the clock and not from the stored
        // date.
        at(now);
        engine->nextDateTimeAdvance(CareCleaning_c::CARE_CLEAN);
        QCOMPARE(PythonIni::read(careFile()).value("Clean/NextDate"), next);
        at(day(4, 10, 0));
    }

    // The first beverage after a reset recomputes the next date; a clean
    // reset (and a completed clean with reset) clears the rinse count too.
    void beverageCounts()
    {
        openEngine();
        // From 03:00 the clean's 6:00 is three hours ahead, so the recomputed next date is still
        // this same day.
        at(day(5, 3, 0));
        for (int i = 0; i < 3; ++i) {
            engine->beveragesSinceLastInc(CareCleaning_c::CARE_RINSE);
            engine->beveragesSinceLastInc(CareCleaning_c::CARE_CLEAN);
        }
        QMap<QString, QString> ini = PythonIni::read(careFile());
        QCOMPARE(ini.value("Clean/BeverageCountSinceLast"), QString("3"));
        QCOMPARE(ini.value("Rinse/BeverageCountSinceLast"), QString("3"));
        QCOMPARE(ini.value("Clean/NextDate"), QString("Thu Mar 5 06:00:00 2026"));
        // The clearing works one way: a rinse reset leaves the clean count at 3, while the clean
        // reset below takes both to 0.
        engine->beveragesSinceLastReset(CareCleaning_c::CARE_RINSE);
        QCOMPARE(engine->beveragesSinceLastGet(CareCleaning_c::CARE_CLEAN), 3u);
        engine->beveragesSinceLastReset(CareCleaning_c::CARE_CLEAN);
        ini = PythonIni::read(careFile());
        QCOMPARE(ini.value("Clean/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(ini.value("Rinse/BeverageCountSinceLast"), QString("0"));

        // Both counts are raised to 1 again, so that the zeros after cleanComplete come from its
        // own reset and not from the one above.
        engine->beveragesSinceLastInc(CareCleaning_c::CARE_RINSE);
        engine->beveragesSinceLastInc(CareCleaning_c::CARE_CLEAN);
        at(day(5, 11, 30));
        // The spies are attached after the increments and resets, so they count what cleanComplete
        // alone emits.
        QSignalSpy counts(engine.get(), &CareCleaning_c::signalCurrentCountGetChanged);
        QSignalSpy completed(engine.get(), &CareCleaning_c::signalCleanCompleted);
        engine->cleanComplete(true);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(completed.count(), 1);
        ini = PythonIni::read(careFile());
        QCOMPARE(ini.value("Clean/LastCompletedDate"), QString("Thu Mar 5 11:30:00 2026"));
        QCOMPARE(ini.value("Clean/CurrentCount"), QString("1"));
        QCOMPARE(ini.value("Clean/LifeTimeCount"), QString("1"));
        // Completed at 11:30 on 5 March, after that day's 6:00, so the next date is the 6th.
        QCOMPARE(ini.value("Clean/NextDate"), QString("Fri Mar 6 06:00:00 2026"));
        QCOMPARE(ini.value("Clean/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(ini.value("Rinse/BeverageCountSinceLast"), QString("0"));
        // The rinse that ends a clean does not count; the error counts never rise.
        engine->rinseComplete(true);
        ini = PythonIni::read(careFile());
        QCOMPARE(ini.value("Rinse/CurrentCount"), QString("0"));
        QCOMPARE(ini.value("Clean/CurrentErrorCount"), QString("0"));
        // openEngine removes careData.ini but does not itself empty the care log, so this count of
        // 1 also rests on no earlier test having completed a clean.
        QCOMPARE(careLogRows("Clean Complete"), 1);
        QCOMPARE(careLogRows("Rinse Complete"), 0);
        QVERIFY(engine->lastCompletedRawDateTimeValid(CareCleaning_c::CARE_CLEAN));
        // Resets the current count alone; the lifetime count keeps its 1.
        engine->currentCountReset(CareCleaning_c::CARE_CLEAN);
        QCOMPARE(PythonIni::read(careFile()).value("Clean/CurrentCount"), QString("0"));
        QCOMPARE(PythonIni::read(careFile()).value("Clean/LifeTimeCount"), QString("1"));
        at(day(4, 10, 0));
    }

    // An interrupted clean: its event and one care-log row; a lockout on top
    // stores "true" but raises nothing and logs nothing; a completed clean
    // clears the flags and events of both.
    void lockoutWhileInterrupted()
    {
        // Active events belong to the global EventManager and outlive an engine, so those left by
        // earlier tests are cleared first.
        EventManager.deActivateAll();
        openEngine();
        // Emptied after the engine is open, so that the total of one row checked below holds just
        // what this test causes.
        CareLog.deleteDataBase();
        QSignalSpy lockout(engine.get(), &CareCleaning_c::signalLockoutChanged);
        engine->interruptedActiveSet(CareCleaning_c::CARE_CLEAN, true);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED));
        QCOMPARE(careLogRows("Cleaning Interrupted"), 1);
        engine->lockoutActiveSet(CareCleaning_c::CARE_CLEAN, true, false);
        // The signal is emitted even though the event is held back. The spy was in place before
        // the interruption, so the 1 also shows that interrupting did not emit it.
        QCOMPARE(lockout.count(), 1);
        QCOMPARE(PythonIni::read(careFile()).value("Clean/LockoutActive"), QString("true"));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_LOCKOUT));
        QCOMPARE(CareLog.rowCount(), 1);
        QVERIFY(engine->lockoutActiveGet(CareCleaning_c::CARE_CLEAN));
        // A rinse interruption while the clean is interrupted leaves only the clean's event.
        engine->interruptedActiveSet(CareCleaning_c::CARE_RINSE, true);
        // The flag is stored although its event is not raised: the file keeps both interruptions,
        // while the event manager shows the clean's.
        QCOMPARE(PythonIni::read(careFile()).value("Rinse/InterruptedActive"), QString("true"));
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_RINSE_INTERRUPTED));

        engine->cleanComplete(false);
        const QMap<QString, QString> ini = PythonIni::read(careFile());
        for (const char *key : {"Clean/LockoutActive", "Clean/InterruptedActive", "Rinse/LockoutActive", "Rinse/InterruptedActive"})
            QCOMPARE(ini.value(key), QString("false"));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED));
        QVERIFY(!engine->lockoutActiveGet(CareCleaning_c::CARE_CLEAN));
        // The rinse's flags are cleared by the clean without a rinse being counted as completed.
        QCOMPARE(ini.value("Rinse/CurrentCount"), QString("0"));

        // Without an interruption a lockout raises its event and logs it once.
        engine->lockoutActiveSet(CareCleaning_c::CARE_CLEAN, true, false);
        // The repeated call must add no second row, which the count of 1 below checks.
        engine->lockoutActiveSet(CareCleaning_c::CARE_CLEAN, true, false);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_LOCKOUT));
        // The text is asked of the EventManager because the log row carries the event's display
        // name. The interruption row from earlier is still in the log but has another text.
        QCOMPARE(careLogRows(EventManager.eventDisplayName(DRAVEL_EVENT_ID_CLEANING_LOCKOUT, false)), 1);
        // Clears the stored flag along with the event. Clearing the event alone would leave the
        // lockout in the file.
        engine->eventsClear(CareCleaning_c::CARE_CLEAN);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_LOCKOUT));
        QCOMPARE(PythonIni::read(careFile()).value("Clean/LockoutActive"), QString("false"));
    }

    void dripTrayInterval_data()
    {
        QTest::addColumn<QString>("last"); // empty: no record
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("stored");
        // The test's clock stands at 5 March 10:00, so the 20-hour limit falls on 4 March
        // 14:00:00. One second later is still clean; exactly on the limit is not.
        QTest::newRow("19:59:59 ago") << "Wed Mar 4 14:00:01 2026" << true << "Wed Mar 4 14:00:01 2026";
        QTest::newRow("20:00:00 ago") << "Wed Mar 4 14:00:00 2026" << false << "Wed Mar 4 14:00:00 2026";
        // A missing, future or unreadable date is replaced by one 24 hours before the test's
        // clock. Being over the limit, it reads as not clean on later calls too.
        QTest::newRow("none") << "" << false << "Wed Mar 4 10:00:00 2026";
        QTest::newRow("in the future") << "Fri Mar 6 10:00:00 2026" << false << "Wed Mar 4 10:00:00 2026";
        QTest::newRow("unreadable") << "not a date" << false << "Wed Mar 4 10:00:00 2026";
    }
    void dripTrayInterval()
    {
        QFETCH(QString, last);
        QFETCH(bool, clean);
        QFETCH(QString, stored);
        openEngine();
        at(day(5, 10, 0));
        {
            // The same file through a second settings object (they share
            // the file's contents within the process).
            QSettings direct(careFile(), QSettings::IniFormat);
            // No record means that the key is absent, not that it is there with an empty value.
            if (last.isEmpty())
                direct.remove("Clean/LastDripTrayCompletedDate");
            else
                direct.setValue("Clean/LastDripTrayCompletedDate", last);
            direct.sync();
        }
        // Must run before the file is read: this query itself writes the replacement date when the
        // record cannot be used.
        QCOMPARE(engine->isDripTrayClean(), clean);
        QCOMPARE(PythonIni::read(careFile()).value("Clean/LastDripTrayCompletedDate"), stored);
        at(day(4, 10, 0));
    }

    // A file of older software: its obsolete keys migrated or removed, the
    // counts kept, the legacy lifetime counts copied once.
    void obsoleteKeysMigrated()
    {
        openEngine("[Clean]\n"
                   "CurrentCount=5\nLifeTimeCount=9\nCurrentErrorCount=0\nLifeTimeErrorCount=0\n"
                   "LastCompletedDate=Mon Mar 2 07:00:00 2026\nNextDate=Tue Mar 3 06:00:00 2026\n"
                   "BeverageCountSinceLast=12\nLastCleanFullCompletedDate=Mon Mar 2 08:00:00 2026\n"
                   "NextCleanFullDate=Mon Mar 9 06:00:00 2026\nFullLifeTimeCount=3\nSwiperLifeTimeCount=4\n"
                   "[Rinse]\nCurrentCount=2\nLifeTimeCount=7\nNextDate=Tue Mar 3 00:00:00 2026\n"
                   "BeverageCountSinceLast=1\nLastCompletedDate=Mon Mar 2 12:00:00 2026\n");
        const QMap<QString, QString> ini = PythonIni::read(careFile());
        // The one old full-clean date, 08:00 on 2 March, becomes both the drip-tray and the
        // swiper-removal date.
        QCOMPARE(ini.value("Clean/LastDripTrayCompletedDate"), QString("Mon Mar 2 08:00:00 2026"));
        QCOMPARE(ini.value("Clean/LastSwiperRemovalCompletedDate"), QString("Mon Mar 2 08:00:00 2026"));
        for (const char *gone : {"Clean/LastCleanFullCompletedDate", "Clean/NextCleanFullDate", "Clean/FullLifeTimeCount",
                                 "Clean/SwiperLifeTimeCount"})
            QVERIFY2(!ini.contains(gone), gone);
        QCOMPARE(ini.value("Clean/CurrentCount"), QString("5"));
        QCOMPARE(ini.value("Clean/LegacyLifeTimeCount"), QString("9"));
        QCOMPARE(ini.value("Rinse/LegacyLifeTimeCount"), QString("7"));
        QCOMPARE(ini.value("Clean/LastCompletedDate"), QString("Mon Mar 2 07:00:00 2026"));
        // Opening does not advance a date already past: the clock stands at 4 March and this one
        // stays on the 3rd.
        QCOMPARE(ini.value("Clean/NextDate"), QString("Tue Mar 3 06:00:00 2026"));
        QCOMPARE(ini.value("Rinse/LastCompletedDate"), QString("Mon Mar 2 12:00:00 2026"));
        // This key and the TotalTime below were not in the old file; opening adds them with the
        // values a new file gets.
        QCOMPARE(ini.value("Clean/LockoutActive"), QString("false"));
        QCOMPARE(ini.value("Rinse/TotalTime"), QString("180000"));
    }

    // Qt's text date is English whatever the language: a date written
    // under any of the three reads back under every other.
    void datesAcrossLanguages()
    {
        const QStringList languages{"en_US", "es_US", "fr_CA"};
        Locale.setLocaleList(languages);
        openEngine();
        const QDateTime written = day(3, 17, 45, 12);
        for (int w = 0; w < languages.size(); ++w) {
            Locale.setLanguageIndex(w);
            QLocale::setDefault(QLocale(languages.at(w)));
            // Each writing language stores a different day, the 3rd, 4th or 5th, so a reader
            // cannot pass on a date left by the language before. The last two lie after the test's
            // clock and must still come back unchanged; this getter does not replace future dates
            // as isDripTrayClean does.
            engine->saveDripTrayCleanComplete(written.addDays(w));
            for (int r = 0; r < languages.size(); ++r) {
                Locale.setLanguageIndex(r);
                QLocale::setDefault(QLocale(languages.at(r)));
                // A new engine for each read, so the date is parsed under the language just set
                // and not taken from what the writing engine holds.
                CareCleaning_c reader;
                reader.openCareRecords();
                QCOMPARE(reader.lastCompletedCleanDripTrayRawDateTimeGet(), written.addDays(w));
            }
        }
        // The language and Qt's default locale are process-wide, so both are put back for the
        // tests that follow.
        Locale.setLanguageIndex(0);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    // The style from the serial number at the first start: only a set
    // serial number stores one.
    void swiperFromSerial_data()
    {
        QTest::addColumn<uint>("serial");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<bool>("nonremovable");
        // Serial number 0 counts as not set: the swiper reads as removable, but no style is
        // written, so a number set later can still decide it. From 9000 on the style is
        // non-removable.
        QTest::newRow("0") << 0u << "" << false;
        QTest::newRow("8999") << 8999u << "Removable" << false;
        QTest::newRow("9000") << 9000u << "NonRemovable" << true;
        QTest::newRow("12345") << 12345u << "NonRemovable" << true;
    }
    void swiperFromSerial()
    {
        QFETCH(uint, serial);
        QFETCH(QString, stored);
        QFETCH(bool, nonremovable);
        const QString file = TestRoot::root() + "/.config/QUELM/SwiperStyle.conf";
        QFile::remove(file);
        // Set before the style object exists, because the first choice is made from the number the
        // Model holds by then.
        Model.serialNumberSet(serial);
        SwiperStyle_c style;
        // Checked first, since the removal above and the read below mean something only if the
        // object uses this very file.
        QCOMPARE(style.storeFilePath(), file);
        QCOMPARE(style.nonremovableSwiperGet(), nonremovable);
        QCOMPARE(PythonIni::read(file).value("General/SwiperStyle"), stored);
        // The style chosen from the serial number is stored directly and does not count as a
        // pending change.
        QVERIFY(!style.modified());
    }

    // A pending change until saved or discarded; a detected clean-in-place
    // unit turns a stored "Removable" into "NonRemovable" at the first read.
    void swiperChangesAndTheUnit()
    {
        const QString file = TestRoot::root() + "/.config/QUELM/SwiperStyle.conf";
        QFile::remove(file);
        // Below 9000, so the test starts from a stored "Removable".
        Model.serialNumberSet(1234);
        SwiperStyle_c style;
        int linkHeard = 0;
        style.linkGenSettingsChanged = [&] { ++linkHeard; };
        QSignalSpy changed(&style, &SwiperStyle_c::sig_NonremovableSwiperChanged);
        QSignalSpy saved(&style, &SwiperStyle_c::sig_GenSettingsChanged);
        style.nonremovableSwiperSet(false); // its current value
        QVERIFY(!style.modified());
        style.discardModified();
        QCOMPARE(changed.count(), 0);
        style.nonremovableSwiperSet(true);
        QVERIFY(style.modified());
        // While the change is pending the file keeps the old style.
        QCOMPARE(PythonIni::read(file).value("General/SwiperStyle"), QString("Removable"));
        style.discardModified();
        QVERIFY(!style.nonremovableSwiperGet());
        // One signal for the change and one for its discard, as both alter the value the getter
        // returns.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(saved.count(), 0);

        DetectedUnit unit;
        // The hook hands out the address of a local object, so it is cleared again before unit
        // goes out of scope.
        Cleaning.autoClean = [&unit]() -> AutoCleanContract_c * { return &unit; };
        changed.clear();
        // This read has side effects: with a unit detected it rewrites the file and emits the
        // saved signal, with no pending change left behind.
        QVERIFY(style.nonremovableSwiperGet());
        Cleaning.autoClean = nullptr;
        QCOMPARE(PythonIni::read(file).value("General/SwiperStyle"), QString("NonRemovable"));
        QVERIFY(!style.modified());
        QCOMPARE(saved.count(), 1);
        QVERIFY(changed.count() >= 1);
        // The link hears of it queued, not within the read.
        QCOMPARE(linkHeard, 0);
        // Waits with the event loop running, which a queued call needs to be delivered.
        QTRY_COMPARE(linkHeard, 1);

        // The care records never ask for the removal of a non-removable swiper.
        SwiperStyle = &style;
        openEngine();
        engine->removeSwiperRequiredSet(true, false);
        QVERIFY(!engine->removeSwiperRequiredGet());
        // Not saved, yet the engine accepts the request that follows: it goes by the pending
        // style. No unit is installed any more, so the getter does not force the style back.
        style.nonremovableSwiperSet(false);
        engine->removeSwiperRequiredSet(true, false);
        QVERIFY(engine->removeSwiperRequiredGet());
        // The global points at the local style and must be cleared before that is destroyed.
        SwiperStyle = nullptr;
    }

    // An empty store: reminders on, lockouts off, hour 0 shown as 12 AM,
    // Monday; auto-start only with a detected unit.
    void reminderGetters_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("shown12");
        QTest::addColumn<bool>("am");
        // Midnight and noon are both shown as 12 and differ only in the AM flag; 13 becomes 1 PM
        // and 23 becomes 11 PM.
        QTest::newRow("0") << 0 << 12 << true;
        QTest::newRow("11") << 11 << 11 << true;
        QTest::newRow("12") << 12 << 12 << false;
        QTest::newRow("13") << 13 << 1 << false;
        QTest::newRow("23") << 23 << 11 << false;
    }
    void reminderGetters()
    {
        QFETCH(int, hour);
        QFETCH(int, shown12);
        QFETCH(bool, am);
        const QString folder = AppPaths.customizeSettingsIniWorkingGet(false);
        QFile::remove(folder + "Reminders.ini");
        // The scratch file goes too, so that neither file can supply values to the empty store.
        QFile::remove(folder + "Reminders_Scratch.ini");
        Reminders_c empty;
        empty.init();
        QVERIFY(empty.rinseEnabledGet());
        QVERIFY(empty.cleanEnabledGet());
        QVERIFY(!empty.rinseLockoutEnabledGet());
        QVERIFY(!empty.cleanLockoutEnabledGet());
        QCOMPARE(empty.cleanDayOfWeekIndexGet(), quint8(0));
        Locale.setTimeFormat(Locale_c::TwelveHour);
        QCOMPARE(empty.cleanHourGet(), ushort(12));
        QVERIFY(empty.cleanAMGet());
        QCOMPARE(empty.rinseReminderCountGet(), ushort(200));
        QCOMPARE(empty.cleanAudioAlertSettingPulsesGet(), quint8(255));

        // The single arg call fills both %1 places, so clean and rinse get the same hour.
        QVERIFY(TestRoot::writeFile(folder.mid(TestRoot::root().size()) + "Reminders.ini",
                                    QStringLiteral("[General]\nVersion=1\n[Clean]\nHour=%1\nAutoStartEnabled=true\n[Rinse]\nHour=%1\n")
                                        .arg(hour)
                                        .toUtf8()));
        Reminders_c set;
        set.init();
        QCOMPARE(set.cleanHourGet(), ushort(shown12));
        QCOMPARE(set.rinseHourGet(), ushort(shown12));
        QCOMPARE(set.cleanAMGet(), am);
        // The same object answers differently after the format changes, so the conversion is made
        // at each read. The stored 13, shown as 1 before, now reads 13.
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        QCOMPARE(set.cleanHourGet(), ushort(hour));
        QCOMPARE(set.clean24HourGet(), quint8(hour));
        // The file says AutoStartEnabled=true, but without a unit the getter answers false. With
        // the hook set below, the same object answers true without being initialised again.
        QVERIFY(!set.cleanAutoStartEnabledGet());
        DetectedUnit unit;
        Cleaning.autoClean = [&unit]() -> AutoCleanContract_c * { return &unit; };
        QVERIFY(set.cleanAutoStartEnabledGet());
        QVERIFY(set.cleanAudioAlertEnabledGet());
        Cleaning.autoClean = nullptr;
        Locale.setTimeFormat(Locale_c::TwelveHour);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after the class,
// as done below.
DU_TEST_MAIN(TestCareRecords)
#include "tst_carerecords.moc"
