// The care records (careData.ini): last and next clean and rinse, counts,
// the lockout and interruption flags with their events and care-log rows,
// and the drip-tray and swiper dates. Until the records are opened
// (m_careData, step 1 of init) they read as nothing recorded.

#include "CareCleaning.h"

#include "AppPaths.h"
#include "CareLog.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Locale.h"
#include "Reminders.h"
#include "Settings.h"
#include "SettingsFileWriter.h"
#include "SwiperStyle.h"

#include <QSettings>

// The part before the slash becomes the section in the INI file, so these strings are the file
// format. After a rename the stored value would read as absent, and for many of the keys
// openCareRecords would then fill in a fresh one.
const QString CareCleaning_c::keyCleanLastCompletedDate = QStringLiteral("Clean/LastCompletedDate");
const QString CareCleaning_c::keyRinseLastCompletedDate = QStringLiteral("Rinse/LastCompletedDate");
const QString CareCleaning_c::keyCleanNextDate = QStringLiteral("Clean/NextDate");
const QString CareCleaning_c::keyRinseNextDate = QStringLiteral("Rinse/NextDate");
const QString CareCleaning_c::keyCleanCurrentCount = QStringLiteral("Clean/CurrentCount");
const QString CareCleaning_c::keyRinseCurrentCount = QStringLiteral("Rinse/CurrentCount");
const QString CareCleaning_c::keyCleanLifeTimeCount = QStringLiteral("Clean/LifeTimeCount");
const QString CareCleaning_c::keyRinseLifeTimeCount = QStringLiteral("Rinse/LifeTimeCount");
// The legacy counts are copied from the lifetime counts when the key is absent at opening; later
// completions raise the lifetime counts alone.
const QString CareCleaning_c::keyCleanLegacyLifeTimeCount = QStringLiteral("Clean/LegacyLifeTimeCount");
const QString CareCleaning_c::keyRinseLegacyLifeTimeCount = QStringLiteral("Rinse/LegacyLifeTimeCount");
const QString CareCleaning_c::keyCleanCurrentErrorCount = QStringLiteral("Clean/CurrentErrorCount");
const QString CareCleaning_c::keyRinseCurrentErrorCount = QStringLiteral("Rinse/CurrentErrorCount");
const QString CareCleaning_c::keyCleanLifeTimeErrorCount = QStringLiteral("Clean/LifeTimeErrorCount");
const QString CareCleaning_c::keyRinseLifeTimeErrorCount = QStringLiteral("Rinse/LifeTimeErrorCount");
const QString CareCleaning_c::keyCleanBeverageCountSinceLast = QStringLiteral("Clean/BeverageCountSinceLast");
const QString CareCleaning_c::keyRinseBeverageCountSinceLast = QStringLiteral("Rinse/BeverageCountSinceLast");
const QString CareCleaning_c::keyCleanLockoutActive = QStringLiteral("Clean/LockoutActive");
const QString CareCleaning_c::keyRinseLockoutActive = QStringLiteral("Rinse/LockoutActive");
const QString CareCleaning_c::keyCleanInterruptedActive = QStringLiteral("Clean/InterruptedActive");
const QString CareCleaning_c::keyRinseInterruptedActive = QStringLiteral("Rinse/InterruptedActive");
const QString CareCleaning_c::keyCleanTotalTime = QStringLiteral("Clean/TotalTime");
const QString CareCleaning_c::keyRinseTotalTime = QStringLiteral("Rinse/TotalTime");
// This mark is on disk while a procedure runs. Finding it set at a start means that the procedure
// neither completed nor was reset, which is what recoverCutProcedure looks for.
const QString CareCleaning_c::keyCleanInProgress = QStringLiteral("Clean/InProgress");
const QString CareCleaning_c::keyRinseInProgress = QStringLiteral("Rinse/InProgress");
const QString CareCleaning_c::keyCleanLastSwiperRemovalCompletedDate = QStringLiteral("Clean/LastSwiperRemovalCompletedDate");
const QString CareCleaning_c::keyCleanLastDripTrayCompletedDate = QStringLiteral("Clean/LastDripTrayCompletedDate");
// The obsolete keys are touched only while the records are opened: this date is carried over to
// the drip tray, the three below are deleted unread.
const QString CareCleaning_c::keyCleanLastFullCompletedDate_OBSOLETE = QStringLiteral("Clean/LastCleanFullCompletedDate");
const QString CareCleaning_c::keyCleanFullNextDate_OBSOLETE = QStringLiteral("Clean/NextCleanFullDate");
const QString CareCleaning_c::keyFullCleanLifeTimeCount_OBSOLETE = QStringLiteral("Clean/FullLifeTimeCount");
const QString CareCleaning_c::keySwiperCleanLifeTimeCount_OBSOLETE = QStringLiteral("Clean/SwiperLifeTimeCount");

namespace {

// The keys and events of one care mode.
struct ModeKeys {
    // The members are references, not copies, so whatever they are bound to must live as long as
    // the table itself. The keys are static members of the class.
    const QString &lastCompleted;
    const QString &next;
    const QString &currentCount;
    const QString &lifetimeCount;
    const QString &legacyLifetimeCount;
    const QString &currentErrorCount;
    const QString &lifetimeErrorCount;
    const QString &beverages;
    const QString &lockout;
    const QString &interrupted;
    const QString &inProgress;
    // The reminder that the procedure is due. Raising a lockout or an interruption clears it, so
    // the stronger message replaces it.
    const QString &dueEvent;
    const QString &interruptedEvent;
    const QString &lockoutEvent;
};

// Both tables are built on the first call that reaches them and are then shared. A mode other than
// CARE_RINSE gets the clean's table.
const ModeKeys &keys(CareCleaning_c::enum_CareMode mode)
{
    using C = CareCleaning_c;
    static const ModeKeys clean{C::keyCleanLastCompletedDate, C::keyCleanNextDate, C::keyCleanCurrentCount,
                                C::keyCleanLifeTimeCount, C::keyCleanLegacyLifeTimeCount,
                                C::keyCleanCurrentErrorCount, C::keyCleanLifeTimeErrorCount,
                                C::keyCleanBeverageCountSinceLast, C::keyCleanLockoutActive,
                                C::keyCleanInterruptedActive, C::keyCleanInProgress, DRAVEL_EVENT_ID_CLEANING_REQUIRED,
                                DRAVEL_EVENT_ID_CLEANING_INTERRUPTED, DRAVEL_EVENT_ID_CLEANING_LOCKOUT};
    static const ModeKeys rinse{C::keyRinseLastCompletedDate, C::keyRinseNextDate, C::keyRinseCurrentCount,
                                C::keyRinseLifeTimeCount, C::keyRinseLegacyLifeTimeCount,
                                C::keyRinseCurrentErrorCount, C::keyRinseLifeTimeErrorCount,
                                C::keyRinseBeverageCountSinceLast, C::keyRinseLockoutActive,
                                C::keyRinseInterruptedActive, C::keyRinseInProgress, DRAVEL_EVENT_ID_RINSE_RECOMMENDED,
                                DRAVEL_EVENT_ID_RINSE_INTERRUPTED, DRAVEL_EVENT_ID_RINSE_LOCKOUT};
    return mode == CareCleaning_c::CARE_RINSE ? rinse : clean;
}

QString flagText(bool flag)
{
    // Flags are stored as words; careFlag reads them back through QVariant, for which the text
    // "false" is false.
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QDateTime now()
{
    // Local time, because the next dates are set to an hour of the day as the user's clock shows
    // it.
    return DateTime.getCurrentTime().toLocalTime();
}

void clearEvent(const QString &eventName)
{
    if (EventManager.isActive(eventName))
        EventManager.deActivate(eventName);
}

} // namespace

// One operation on the records: the file is synced once, when the
// outermost operation ends (elsewhere: by the records' worker thread).
class CareCleaning_c::CareRecordsWrite
{
public:
    // Writers that call other writers each hold one of these, and the depth counter tells which is
    // the outermost. In cleanComplete the nested saves bring the depth up and down again, but it
    // reaches 0 just once, at the end.
    explicit CareRecordsWrite(CareCleaning_c *engine, bool elsewhere = false)
        : m_engine(engine)
        , m_elsewhere(elsewhere)
    {
        ++m_engine->m_careWriteDepth;
    }
    ~CareRecordsWrite()
    {
        // Without a changed value nothing is pending and the file is not touched. Only the
        // outermost object gets here with depth 0, so its own elsewhere setting decides and those
        // of the inner ones have no effect.
        if (--m_engine->m_careWriteDepth == 0 && m_engine->m_careWritePending) {
            m_engine->m_careWritePending = false;
            if (m_engine->m_careData)
                m_engine->syncCareRecords(m_elsewhere);
        }
    }
    // A copy would lower the depth a second time without having raised it, and the sync would come
    // too early.
    CareRecordsWrite(const CareRecordsWrite &) = delete;
    CareRecordsWrite &operator=(const CareRecordsWrite &) = delete;

private:
    CareCleaning_c *m_engine;
    bool m_elsewhere;
};

void CareCleaning_c::waitForRecordsWritten() { SettingsFileWriter_c::instance().waitUntilWritten(); }

void CareCleaning_c::syncCareRecords(bool elsewhere)
{
    SettingsFileWriter_c::instance().sync(m_careData, &m_careFileLock, elsewhere);
}

QDateTime CareCleaning_c::neverCleanedDateTime()
{
    // This date stands for "never done". The validity checks below ask for a year after 2000, so
    // it is a readable date that still counts as no completion.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
}

// ---- reading

QVariant CareCleaning_c::careValue(const QString &key, const QVariant &absent) const
{
    return m_careData ? m_careData->value(key, absent) : absent;
}

QDateTime CareCleaning_c::careDateTime(const QString &key) const
{
    const QString text = careValue(key).toString();
    // An absent key and a text that cannot be parsed both end as an invalid date, so callers test
    // isValid or the year.
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::TextDate);
}

quint32 CareCleaning_c::careCount(const QString &key) const
{
    // An absent key and a text that is not a number both read as 0.
    return careValue(key, 0u).toUInt();
}

bool CareCleaning_c::careFlag(const QString &key) const
{
    return careValue(key, false).toBool();
}

// This only changes the value and marks it as pending. The caller has to hold a CareRecordsWrite;
// otherwise the sync waits until some later one ends.
void CareCleaning_c::careWrite(const QString &key, const QVariant &value)
{
    if (!m_careData)
        return;
    // A value that is there already is not written again: a start that
    // finds the records complete leaves the file as it was.
    if (m_careData->contains(key) && m_careData->value(key).toString() == value.toString())
        return;
    m_careData->setValue(key, value);
    m_careWritePending = true;
}

void CareCleaning_c::careWriteDateTime(const QString &key, const QDateTime &dateTime)
{
    // Has to stay the same format that careDateTime parses. It holds whole seconds, so
    // milliseconds are lost on the way to the file.
    careWrite(key, dateTime.toLocalTime().toString(Qt::TextDate));
}

quint32 CareCleaning_c::currentCountGet(enum_CareMode mode) const { return careCount(keys(mode).currentCount); }
quint32 CareCleaning_c::lifetimeCountGet(enum_CareMode mode) const { return careCount(keys(mode).lifetimeCount); }
quint32 CareCleaning_c::legacyLifetimeCountGet(enum_CareMode mode) const { return careCount(keys(mode).legacyLifetimeCount); }
quint32 CareCleaning_c::currentErrorCountGet(enum_CareMode mode) const { return careCount(keys(mode).currentErrorCount); }
quint32 CareCleaning_c::lifetimeErrorCountGet(enum_CareMode mode) const { return careCount(keys(mode).lifetimeErrorCount); }
quint32 CareCleaning_c::beveragesSinceLastGet(enum_CareMode mode) const { return careCount(keys(mode).beverages); }

QDateTime CareCleaning_c::lastCompletedRawDateTimeGet(enum_CareMode mode) const
{
    return careDateTime(keys(mode).lastCompleted);
}

QDateTime CareCleaning_c::lastCompletedCleanDripTrayRawDateTimeGet() const
{
    return careDateTime(keyCleanLastDripTrayCompletedDate);
}

QDateTime CareCleaning_c::lastCompletedRemoveSwiperRawDateTimeGet() const
{
    return careDateTime(keyCleanLastSwiperRemovalCompletedDate);
}

bool CareCleaning_c::lastCompletedRawDateTimeValid(enum_CareMode mode) const
{
    // The year of an invalid date is 0, so an absent or unreadable record fails this test just as
    // the placeholder of 1 January 2000 does.
    return lastCompletedRawDateTimeGet(mode).date().year() > 2000;
}

bool CareCleaning_c::lastCompletedCleanDripTrayRawDateTimeValid() const
{
    return lastCompletedCleanDripTrayRawDateTimeGet().date().year() > 2000;
}

bool CareCleaning_c::lastCompletedRemoveSwiperRawDateTimeValid() const
{
    return lastCompletedRemoveSwiperRawDateTimeGet().date().year() > 2000;
}

QDateTime CareCleaning_c::nextRawDateTimeGet(enum_CareMode mode) const
{
    return careDateTime(keys(mode).next);
}

QString CareCleaning_c::lastCompletedTimeGet(enum_CareMode mode) const
{
    const QDateTime last = lastCompletedRawDateTimeGet(mode);
    return Locale.formatShortDate(last.date(), false) + QLatin1Char(' ') + Locale.formatTime(last.time(), true, false);
}

bool CareCleaning_c::lockoutActiveGet(enum_CareMode mode) const
{
    if (!m_careData)
        return false;
    // An interruption counts as a lockout as well. Code that needs the stored lockout flag by
    // itself cannot use this method, which matters in restoreCareFlags.
    return careFlag(keys(mode).lockout) || careFlag(keys(mode).interrupted);
}

bool CareCleaning_c::interruptedActiveGet(enum_CareMode mode) const
{
    return m_careData && careFlag(keys(mode).interrupted);
}

bool CareCleaning_c::inProgressGet(enum_CareMode mode) const
{
    return m_careData && careFlag(keys(mode).inProgress);
}

bool CareCleaning_c::isDripTrayCleaningRecommended() const
{
    return EventManager.isActive(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
}

bool CareCleaning_c::useDripTrayModeDayOfWeek() const
{
    return !unitDetected();
}

bool CareCleaning_c::removeDripTrayRequired() const
{
    // Without a detected unit the flag set by cleanDripTrayRequiredSet decides. With one, the
    // recommendation event does, or the debug override.
    if (useDripTrayModeDayOfWeek())
        return m_DripTrayCleanRequired;
    return isDripTrayCleaningRecommended() || m_DripTrayCleanRequiredOverride;
}

// ---- writing

void CareCleaning_c::currentCountReset(enum_CareMode mode)
{
    CareRecordsWrite write(this);
    careWrite(keys(mode).currentCount, 0u);
    emit signalCurrentCountGetChanged();
}

void CareCleaning_c::errorDataSave(enum_CareMode mode)
{
    CareRecordsWrite write(this);
    // Both getters read the stored value, so each count goes up from what the file holds, not from
    // a copy kept in memory.
    careWrite(keys(mode).currentErrorCount, currentErrorCountGet(mode) + 1);
    careWrite(keys(mode).lifetimeErrorCount, lifetimeErrorCountGet(mode) + 1);
}

void CareCleaning_c::beveragesSinceLastInc(enum_CareMode mode)
{
    CareRecordsWrite write(this);
    const quint32 n = beveragesSinceLastGet(mode);
    // The first beverage after a reset moves the next date on, so the reminder is timed from the
    // first use and not from the reset. Going from 0 to 1 sets the date; going from 1 to 2 leaves
    // it.
    if (n == 0)
        nextDateTimeAdvance(mode);
    careWrite(keys(mode).beverages, n + 1);
}

void CareCleaning_c::countBeverage()
{
    // As the outermost object this one hands the sync to the worker thread, and both counts go to
    // disk together.
    CareRecordsWrite write(this, true);
    beveragesSinceLastInc(CARE_RINSE);
    beveragesSinceLastInc(CARE_CLEAN);
}

void CareCleaning_c::beveragesSinceLastReset(enum_CareMode mode)
{
    CareRecordsWrite write(this);
    careWrite(keys(mode).beverages, 0u);
    // A clean also starts the rinse's beverage count afresh, but a rinse leaves the clean's count
    // running.
    if (mode == CARE_CLEAN)
        careWrite(keys(CARE_RINSE).beverages, 0u);
}

void CareCleaning_c::nextRawDateTimeSet(enum_CareMode mode, const QDateTime &dateTime)
{
    CareRecordsWrite write(this);
    careWriteDateTime(keys(mode).next, dateTime);
}

// Sets the next date to the coming reminder hour. With a reminder at 08:00 and a current time of
// 09:30, today's 08:00 has passed and the date becomes tomorrow 08:00; at 07:00 this first step
// keeps today.
void CareCleaning_c::nextDateTimeAndCountReset(enum_CareMode mode, QTime reminderTime, QTime currentTime, bool resetCounts)
{
    CareRecordsWrite write(this);
    const QDate today = now().date();
    const QDateTime current(today, currentTime);
    QDateTime next(today, reminderTime);
    if (next < current)
        next = next.addDays(1);
    // The second test can add one more day when the hour found is too close by the measure of the
    // Reminders constant, so the result lies at most two days ahead.
    if (current >= next.addSecs(Reminders.REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS))
        next = next.addDays(1);
    nextRawDateTimeSet(mode, next);
    if (resetCounts)
        beveragesSinceLastReset(mode);
}

void CareCleaning_c::nextDateTimeAndCountReset(enum_CareMode mode, bool resetCounts)
{
    const quint8 hour = mode == CARE_RINSE ? Reminders.rinse24HourGet() : Reminders.clean24HourGet();
    // The reminder is set as a full hour for each mode, so the minutes are zero.
    nextDateTimeAndCountReset(mode, QTime(hour, 0), now().time(), resetCounts);
}

void CareCleaning_c::nextDateTimeAdvance(enum_CareMode mode)
{
    // Moves the date only; the beverage counts stay as they are. beveragesSinceLastInc depends on
    // this, since it calls here in the middle of counting.
    nextDateTimeAndCountReset(mode, false);
}

void CareCleaning_c::nextRinseRawDateTimeAdvance(bool determineNextBasedOnCurrentHour, QTime newTime, bool forceTwoDays)
{
    const QDateTime current = now();
    QDateTime next(current.date(), newTime);
    if (determineNextBasedOnCurrentHour) {
        // Only the hours are compared. For a new time of 08:00, at 07:59 the date stays today and
        // at 08:00 or 08:30 it becomes tomorrow. forceTwoDays has no effect on this path.
        if (current.time().hour() >= newTime.hour())
            next = next.addDays(1);
    } else {
        next = next.addDays(forceTwoDays ? 2 : 1);
    }
    nextRawDateTimeSet(CARE_RINSE, next);
}

void CareCleaning_c::completedDataSave(enum_CareMode mode, bool resetCounts)
{
    CareRecordsWrite write(this);
    careWriteDateTime(keys(mode).lastCompleted, now());
    careWrite(keys(mode).currentCount, currentCountGet(mode) + 1);
    careWrite(keys(mode).lifetimeCount, lifetimeCountGet(mode) + 1);
    // With resetCounts the beverages go back to 0, so the first beverage after this completion
    // will work out the next date once more.
    nextDateTimeAndCountReset(mode, resetCounts);
    emit signalCurrentCountGetChanged();
}

// One object spans the whole completion, so the date, the counts and the cleared flags reach the
// file in a single sync.
void CareCleaning_c::cleanComplete(bool resetCounts)
{
    CareRecordsWrite write(this);
    completedDataSave(CARE_CLEAN, resetCounts);
    inProgressSet(CARE_CLEAN, false);
    interruptedActiveSet(CARE_CLEAN, false, false);
    eventsClear(CARE_CLEAN);
    EventManager.issueMachineEventOff(DRAVEL_EVENT_ID_CLEAN_START);
    m_SwiperCleanOnly = false;
    cleanActiveSet(false);
    // A finished clean settles the rinse too: its interruption, lockout and reminder are dropped,
    // while its completion date and counts stay untouched.
    interruptedActiveSet(CARE_RINSE, false, false);
    eventsClear(CARE_RINSE);
    CareLog.add(DRAVEL_EVENT_ID_CLEAN_COMPLETED);
    emit signalCleanCompleted();
}

void CareCleaning_c::totalTimesSave()
{
    CareRecordsWrite write(this);
    // The measured time is compared with the stored one before it is capped.
    auto store = [this](const QString &key, qint64 &elapsed, qint64 cap, qint64 &total, void (CareCleaning_c::*changed)(),
                        const char *text) {
        // An unchanged time is neither written nor announced.
        const QVariant stored = careValue(key);
        if (stored.isValid() && stored.toLongLong() == elapsed)
            return;
        // elapsed is a reference, so the cap also shortens the member that holds the measured
        // time, and the stored total and the member agree afterwards.
        elapsed = qMin(elapsed, cap);
        total = elapsed;
        careWrite(key, total);
        emit(this->*changed)();
        qCDebug(log_CareCleaning) << text << total;
    };
    // A rinse on its own has not measured a clean, so the stored clean time stays. The rinse time
    // is saved in both cases.
    if (!m_RinseOnly)
        store(keyCleanTotalTime, m_elapsedCleanTime, MAX_CLEAN_TIME, m_totalCleanTime, &CareCleaning_c::sig_totalCleanTimeChanged,
              "New total cleaning time ");
    store(keyRinseTotalTime, m_elapsedRinseTime, MAX_RINSE_TIME, m_totalRinseTime, &CareCleaning_c::sig_totalRinseTimeChanged,
          "New total rinse time ");
}

void CareCleaning_c::rinseComplete(bool resetCounts)
{
    CareRecordsWrite write(this);
    // The rinse that follows a clean gets no date, count or log row of its own. The marks and
    // events below are cleared either way.
    if (m_RinseOnly) {
        completedDataSave(CARE_RINSE, resetCounts);
        CareLog.add(DRAVEL_EVENT_ID_RINSE_COMPLETED);
    }
    cleanStartedSet(false);
    rinseStartedSet(false);
    inProgressSet(CARE_RINSE, false);
    interruptedActiveSet(CARE_RINSE, false, false);
    eventsClear(CARE_RINSE);
    EventManager.issueMachineEventOff(DRAVEL_EVENT_ID_RINSE_START);
}

// Keeps three things in step: the event, the care log and the stored flag. With init set, an event
// is raised again from a stored flag and the log gets no second row for it.
void CareCleaning_c::lockoutActiveSet(enum_CareMode mode, bool active, bool init)
{
    CareRecordsWrite write(this);
    const ModeKeys &k = keys(mode);
    if (active) {
        clearEvent(k.dueEvent);
        // An active interruption keeps the lockout event from being raised beside it. The stored
        // flag below is written all the same.
        if (!EventManager.isActive(k.interruptedEvent) && !EventManager.isActive(k.lockoutEvent)) {
            EventManager.activate(k.lockoutEvent);
            if (!init)
                CareLog.add(k.lockoutEvent);
        }
    } else {
        clearEvent(k.lockoutEvent);
    }
    careWrite(k.lockout, flagText(active));
    emit signalLockoutChanged();
}

void CareCleaning_c::interruptedActiveSet(enum_CareMode mode, bool active, bool init)
{
    CareRecordsWrite write(this);
    const ModeKeys &k = keys(mode);
    if (active) {
        clearEvent(k.dueEvent);
        if (!EventManager.isActive(k.interruptedEvent)) {
            EventManager.activate(k.interruptedEvent);
            if (!init)
                CareLog.add(k.interruptedEvent);
        }
        // The interruption of a clean takes the place of its lockout event. Only the event goes;
        // the stored lockout flag is not changed here.
        if (mode == CARE_CLEAN)
            clearEvent(DRAVEL_EVENT_ID_CLEANING_LOCKOUT);
    } else {
        clearEvent(k.interruptedEvent);
    }
    careWrite(k.interrupted, flagText(active));
    emit signalInterruptedChanged();
    // With both interruptions active the clean's is the one shown, whichever was raised first. The
    // rinse's stored flag remains, so just its event is dropped.
    if (EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED) && EventManager.isActive(DRAVEL_EVENT_ID_RINSE_INTERRUPTED))
        EventManager.deActivate(DRAVEL_EVENT_ID_RINSE_INTERRUPTED);
}

void CareCleaning_c::inProgressSet(enum_CareMode mode, bool active)
{
    // inProgressFollow calls this for each new state, and mostly nothing changes; those calls end
    // here.
    if (!m_careData || inProgressGet(mode) == active)
        return;
    CareRecordsWrite write(this);
    careWrite(keys(mode).inProgress, flagText(active));
}

// Called at the start of each new state and once more when a procedure finishes. Outside idle it
// only sets marks; clearing them is left to the completion methods and to idle.
void CareCleaning_c::inProgressFollow()
{
    const int s = int(m_careState);
    if (s == CARE_STATE_IDLE) {
        // Completed, reset or left: nothing is cut short any more.
        CareRecordsWrite write(this);
        inProgressSet(CARE_CLEAN, false);
        inProgressSet(CARE_RINSE, false);
        return;
    }
    // Idle has returned above, so a reset still pending from the start survives idle and the
    // reset's first state. Entering another state means that something else has begun, and the
    // pending reset is dropped.
    if (s != CARE_STATE_RESET_INIT)
        m_StartUpResetPending = false;
    // The clean's preparation (swiper, drip tray, the wait for the start),
    // not a swiper clean of its own; the clean itself; the rinse, alone or
    // after a clean. Pause, error and reset states keep the marks as they are.
    const bool preparation = (s >= CARE_STATE_CHECK_PISTON_STOP && s <= CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_CLOSE)
                             || (s >= CARE_STATE_CLOSE_DOOR && s <= CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
    if ((preparation && !m_SwiperCleanOnly) || (s >= CARE_STATE_CLEANING_START && s <= CARE_STATE_CLEANING_DONE))
        inProgressSet(CARE_CLEAN, true);
    else if (s >= CARE_STATE_RINSE_START && s <= CARE_STATE_RINSE_DONE)
        inProgressSet(CARE_RINSE, true);
}

void CareCleaning_c::eventsClear(enum_CareMode mode)
{
    CareRecordsWrite write(this);
    // This also stores the lockout flag as false. The interruption has its own flag and event and
    // is not touched, so callers end it separately.
    lockoutActiveSet(mode, false, false);
    clearEvent(keys(mode).dueEvent);
}

void CareCleaning_c::saveSwiperRemovalComplete()
{
    CareRecordsWrite write(this);
    careWriteDateTime(keyCleanLastSwiperRemovalCompletedDate, now());
}

void CareCleaning_c::saveDripTrayCleanComplete(const QDateTime &dateTime)
{
    CareRecordsWrite write(this);
    careWriteDateTime(keyCleanLastDripTrayCompletedDate, dateTime);
    // Recording a cleaned tray also ends the request for it: the event and the flag go together
    // with the new date.
    clearEvent(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
    m_DripTrayCleanRequired = false;
}

void CareCleaning_c::saveDripTrayCleanComplete()
{
    saveDripTrayCleanComplete(now());
}

bool CareCleaning_c::isDripTrayClean()
{
    QDateTime last = lastCompletedCleanDripTrayRawDateTimeGet();
    const QDateTime current = now();
    // A missing date, or one in the future after the clock was set back, is replaced by yesterday.
    // A day is more than the limit below, so the tray then reads as not clean.
    if (!last.isValid() || last > current) {
        last = current.addDays(-1);
        saveDripTrayCleanComplete(last);
    }
    // 72000 seconds are 20 hours. A tray cleaned at 14:00 is still clean at 09:00 the next day,
    // after 19 hours, and no longer at 10:00, when exactly 20 have passed.
    return last.secsTo(current) < 72000;
}

void CareCleaning_c::cleanDripTrayRequiredSet(bool required, bool keyboardDebug)
{
    if (keyboardDebug) {
        m_DripTrayCleanRequired = required;
        // Once a debug call has set the override, ordinary calls no longer change the flag; the
        // branch below replaces their argument with the value held.
        m_DripTrayCleanRequiredOverride = true;
    } else if (m_DripTrayCleanRequiredOverride) {
        required = m_DripTrayCleanRequired;
    } else {
        m_DripTrayCleanRequired = required;
    }
    // The event is used only with a detected unit. In day-of-week mode it is cleared even when
    // cleaning is required, and the flag alone carries the request.
    if (!required || useDripTrayModeDayOfWeek())
        clearEvent(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
    else if (!EventManager.isActive(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED))
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
}

void CareCleaning_c::removeSwiperRequiredSet(bool required, bool keyboardDebug)
{
    // A swiper that cannot be removed wins over everything else, the debug call included.
    if (SwiperStyle && SwiperStyle->nonremovableSwiperGet()) {
        m_SwiperRemovalRequired = false;
    } else if (keyboardDebug) {
        m_SwiperRemovalRequired = required;
        m_SwiperRemovalRequiredOverride = true;
    } else if (!m_SwiperRemovalRequiredOverride) {
        m_SwiperRemovalRequired = required;
    }
}

// ---- opening

void CareCleaning_c::openCareRecords()
{
    m_careDataFileName = AppPaths.databaseWorkingGet(false) + QStringLiteral("careData.ini");
    // A second call keeps the open QSettings and just fills gaps. The check has to come before
    // QSettings opens the file, so that it reads what the check left there.
    if (!m_careData) {
        // A damaged file is kept as ".corrupt" and rewritten from what could
        // be read: the readable records stay, the missing ones are filled below.
        Settings_c::checkStoreFile(m_careDataFileName, QStringLiteral("the missing care records start afresh"));
        m_careData = new QSettings(m_careDataFileName, QSettings::IniFormat, this);
        SettingsFileWriter_c::holdDeferredFlush(m_careData);
    }
    CareRecordsWrite write(this);
    const auto absent = [this](const QString &key) { return !m_careData->contains(key); };
    const QDateTime start = now();

    // The current count stands for the whole basic set: without it the records are treated as new.
    // The clean then counts as never done, while tray and swiper count as done today.
    if (absent(keyCleanCurrentCount)) {
        for (const QString *key : {&keyCleanCurrentCount, &keyCleanLifeTimeCount, &keyCleanCurrentErrorCount,
                                   &keyCleanLifeTimeErrorCount})
            careWrite(*key, 0u);
        careWriteDateTime(keyCleanLastCompletedDate, neverCleanedDateTime());
        careWriteDateTime(keyCleanLastDripTrayCompletedDate, start);
        careWriteDateTime(keyCleanLastSwiperRemovalCompletedDate, start);
        nextDateTimeAdvance(CARE_CLEAN);
        careWrite(keyCleanLockoutActive, flagText(false));
        emit signalCurrentCountGetChanged();
    }
    if (absent(keyCleanNextDate) || absent(keyCleanBeverageCountSinceLast)) {
        nextDateTimeAdvance(CARE_CLEAN);
        careWriteDateTime(keyCleanLastCompletedDate, neverCleanedDateTime());
    }
    if (absent(keyCleanLastCompletedDate))
        careWriteDateTime(keyCleanLastCompletedDate, neverCleanedDateTime());
    // The old date of the full clean lives on as the drip-tray date, replaced by the current time
    // if unreadable. Removing the old key afterwards makes this happen once.
    if (!absent(keyCleanLastFullCompletedDate_OBSOLETE)) {
        const QDateTime old = careDateTime(keyCleanLastFullCompletedDate_OBSOLETE);
        careWriteDateTime(keyCleanLastDripTrayCompletedDate, old.isValid() ? old : start);
        m_careData->remove(keyCleanLastFullCompletedDate_OBSOLETE);
        // remove goes past careWrite, so the change has to be marked as pending by hand or it
        // would not be synced here.
        m_careWritePending = true;
    }
    if (absent(keyCleanLastDripTrayCompletedDate))
        careWriteDateTime(keyCleanLastDripTrayCompletedDate, start);
    for (const QString *key : {&keyCleanFullNextDate_OBSOLETE, &keyFullCleanLifeTimeCount_OBSOLETE,
                               &keySwiperCleanLifeTimeCount_OBSOLETE}) {
        if (!absent(*key)) {
            m_careData->remove(*key);
            m_careWritePending = true;
        }
    }
    // Has to follow the drip-tray steps, because the swiper takes over that date when it has none
    // of its own. If the tray date cannot be read, the swiper counts as never removed.
    if (absent(keyCleanLastSwiperRemovalCompletedDate)) {
        const QDateTime tray = careDateTime(keyCleanLastDripTrayCompletedDate);
        careWriteDateTime(keyCleanLastSwiperRemovalCompletedDate, tray.isValid() ? tray : neverCleanedDateTime());
    }
    for (const QString *key : {&keyCleanLockoutActive, &keyCleanInterruptedActive})
        if (absent(*key))
            careWrite(*key, flagText(false));
    if (absent(keyCleanTotalTime))
        careWrite(keyCleanTotalTime, DEFAULT_CLEAN_TIME);
    // Read back from the records, so the total in memory is the stored one whether it was just
    // filled in or came from an earlier run.
    totalCleanTimeSet(careValue(keyCleanTotalTime, 0).toLongLong());

    if (absent(keyRinseCurrentCount)) {
        for (const QString *key : {&keyRinseCurrentCount, &keyRinseLifeTimeCount, &keyRinseCurrentErrorCount,
                                   &keyRinseLifeTimeErrorCount})
            careWrite(*key, 0u);
        careWriteDateTime(keyRinseLastCompletedDate, neverCleanedDateTime());
        nextDateTimeAdvance(CARE_RINSE);
        careWrite(keyRinseLockoutActive, flagText(false));
        emit signalCurrentCountGetChanged();
    }
    if (absent(keyRinseNextDate) || absent(keyRinseBeverageCountSinceLast)) {
        nextDateTimeAdvance(CARE_RINSE);
        careWriteDateTime(keyRinseLastCompletedDate, neverCleanedDateTime());
    }
    for (const QString *key : {&keyRinseLockoutActive, &keyRinseInterruptedActive})
        if (absent(*key))
            careWrite(*key, flagText(false));
    if (absent(keyRinseTotalTime))
        careWrite(keyRinseTotalTime, DEFAULT_RINSE_TIME);
    totalRinseTimeSet(careValue(keyRinseTotalTime, 0).toLongLong());

    // Comes after both lifetime counts have been created, as it copies them. With new records the
    // copy is 0.
    if (absent(keyCleanLegacyLifeTimeCount))
        careWrite(keyCleanLegacyLifeTimeCount, careCount(keyCleanLifeTimeCount));
    if (absent(keyRinseLegacyLifeTimeCount))
        careWrite(keyRinseLegacyLifeTimeCount, careCount(keyRinseLifeTimeCount));
}

// Needs the records to be open, since the marks read as false until then and nothing would be
// recovered.
void CareCleaning_c::recoverCutProcedure()
{
    const bool clean = inProgressGet(CARE_CLEAN);
    const bool rinse = inProgressGet(CARE_RINSE);
    if (!clean && !rinse)
        return;
    qCWarning(log_CareCleaning).noquote() << QStringLiteral("A %1 was cut short (no completion or reset recorded): interrupted; "
                                                           "the reset runs once the boards are ready to control")
                                                 .arg(QLatin1String(clean ? "clean" : "rinse"));
    CareRecordsWrite write(this);
    // The clean is handled first. If both were cut short, the rinse's event is dropped again at
    // the end of its own interruptedActiveSet, and the clean's stays.
    for (const enum_CareMode mode : {CARE_CLEAN, CARE_RINSE}) {
        // A flag already stored (the same interrupted clean) is raised again
        // by the restore, without a second care-log row.
        if ((mode == CARE_CLEAN ? clean : rinse) && !interruptedActiveGet(mode))
            interruptedActiveSet(mode, true, false);
    }
    // This only notes that a reset is due. inProgressFollow takes the note back when a state other
    // than idle or the first reset state is entered.
    m_StartUpResetPending = true;
    // With both marks set, the reset is treated as one after a clean.
    m_StartUpResetAfterClean = clean;
}

// Brings the events in line with the stored flags: a set flag raises its event, a cleared one
// removes it. Passing init keeps these out of the care log.
void CareCleaning_c::restoreCareFlags()
{
    CareRecordsWrite write(this);
    interruptedActiveSet(CARE_RINSE, interruptedActiveGet(CARE_RINSE), true);
    interruptedActiveSet(CARE_CLEAN, interruptedActiveGet(CARE_CLEAN), true);
    // lockoutActiveGet is also true for an interruption. Without this test an interrupted clean
    // would be stored as locked out too, and that flag would remain after the interruption had
    // ended.
    if (!interruptedActiveGet(CARE_CLEAN))
        lockoutActiveSet(CARE_CLEAN, lockoutActiveGet(CARE_CLEAN), true);
}
