#include "Reminders.h"

#include "CareCleaning.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "EventManager.h"
#include "SwiperStyle.h"

// The minute tick: every rule recomputed from the care records, the
// settings and the clock.

void Reminders_c::slotReminderUpdate()
{
    rinseUpdate();
    cleanUpdate();
    cleanDripTrayUpdate();
    removeSwiperUpdate();
}

// By beverages since the last rinse; the rinse hour only sets the next-rinse
// date. The rinse lockout is never set here.
void Reminders_c::rinseUpdate()
{
    const quint32 n = Cleaning.beveragesSinceLastGet(CareCleaning_c::CARE_RINSE);
    if (!rinseEnabledGet() || m_RinseReminderCount == 0)
        return;
    if (n < m_RinseReminderCount) {
        if (EventManager.isActive(DRAVEL_EVENT_ID_RINSE_RECOMMENDED))
            Cleaning.eventsClear(CareCleaning_c::CARE_RINSE);
    } else if (!EventManager.isActive(DRAVEL_EVENT_ID_RINSE_RECOMMENDED)) {
        EventManager.activate(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);
    }
}

// By the clean hour: due from the next-clean time, locked out (with the
// lockout on) once more than two hours overdue.
void Reminders_c::cleanUpdate()
{
    using C = CareCleaning_c;
    const QDateTime now = DateTime.getCurrentTime();
    QDateTime next = Cleaning.nextRawDateTimeGet(C::CARE_CLEAN);
    const QDateTime last = Cleaning.lastCompletedRawDateTimeGet(C::CARE_CLEAN);
    const QDateTime lastDrink = DrinkMetrics.lastDrinkDateTimeGet();

    // The clock went back: the next clean is recomputed from now.
    if (now.addSecs(CLOCK_GUARD_SECONDS) < next) {
        const char *const travel = "***** Have you been time travelling?  It appears that you've come back for something... ";
        const QDateTime guard = now.addSecs(CLOCK_GUARD_RECORD_SECONDS);
        const char *record = guard < last        ? "The machine was last cleaned too far in the future"
                             : guard < lastDrink ? "The machine last dispensed too far in the future"
                                                 : "The machine is next due for cleaning too far in the future";
        qCDebug(log_Reminders).noquote() << "cleanUpdate" << QString::fromLatin1(travel) + QString::fromLatin1(record);
        Cleaning.nextDateTimeAdvance(C::CARE_CLEAN);
        next = Cleaning.nextRawDateTimeGet(C::CARE_CLEAN);
    }

    if (!cleanEnabledGet())
        return;
    if (Cleaning.beveragesSinceLastGet(C::CARE_CLEAN) == 0) {
        Cleaning.eventsClear(C::CARE_CLEAN);
        return;
    }
    // Cleaned within the two hours before the due time.
    if (next.addSecs(REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS) < last && last < next
        && Cleaning.lastCompletedRawDateTimeValid(C::CARE_CLEAN)) {
        Cleaning.eventsClear(C::CARE_CLEAN);
        return;
    }
    if (next.addSecs(REMINDERS_TWO_HOURS_AFTER_IN_SECONDS) < now) {
        if (cleanLockoutEnabledGet()) {
            qCDebug(log_Reminders).noquote() << "cleanUpdate"
                                             << "cleanUpdate - Cleaning Lockout Active: currentDateTime:" << now.toString(Qt::TextDate);
            Cleaning.lockoutActiveSet(C::CARE_CLEAN, true, false);
        } else if (!Cleaning.lockoutActiveGet(C::CARE_CLEAN) && !EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_REQUIRED)) {
            EventManager.activate(DRAVEL_EVENT_ID_CLEANING_REQUIRED);
        }
    } else if (now < next) {
        Cleaning.eventsClear(C::CARE_CLEAN);
        return;
    } else if (!Cleaning.lockoutActiveGet(C::CARE_CLEAN) && !EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_REQUIRED)) {
        EventManager.activate(DRAVEL_EVENT_ID_CLEANING_REQUIRED);
    }
    if (Cleaning.autoCleanDetectedGet() && m_CleanAutoStartEnabled)
        triggerAutoStartCleaning();
}

// Called on every tick while the clean is due; the engine starts only from
// idle and after its own checks.
void Reminders_c::triggerAutoStartCleaning()
{
    if (!m_CleanAutoStartEnabled)
        return;
    qCDebug(log_Reminders) << "triggerAutoStartCleaning"
                           << "Auto Start Triggered";
    Cleaning.autoStartTriggeredSet(true, false);
}

QDateTime Reminders_c::weeklyDue(const QDateTime &last, int extraDays) const
{
    const int d = last.date().dayOfWeek();
    const int t = cleanDayOfWeekIndexGet() + 1;
    const int days = d < t ? t - d : t - d + 7;
    return QDateTime(last.date().addDays(days + extraDays), QTime(clean24HourGet(), 0));
}

// Weekly on the chosen weekday without the clean-in-place option, every 14
// days with it; required from two hours before the due time.
void Reminders_c::cleanDripTrayUpdate()
{
    if (!cleanEnabledGet()) {
        Cleaning.cleanDripTrayRequiredSet(false, false);
        return;
    }
    const QDateTime last = Cleaning.lastCompletedCleanDripTrayRawDateTimeGet();
    const QDateTime next = Cleaning.useDripTrayModeDayOfWeek()
                               ? weeklyDue(last, 0)
                               : QDateTime(last.date().addDays(14), QTime(clean24HourGet(), 0));
    if (next != prevNextDripTrayCleaningDateTime) {
        qCDebug(log_Reminders).noquote() << "cleanDripTrayUpdate"
                                         << " - DripTray Cleaning Due: " + next.toString(Qt::TextDate)
                                         << "last completed: " + last.toString(Qt::TextDate);
        prevNextDripTrayCleaningDateTime = next;
    }
    Cleaning.cleanDripTrayRequiredSet(next.addSecs(REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS) < DateTime.getCurrentTime(), false);
}

// Two weeks after the first chosen weekday after the last removal; never
// for the non-removable swiper.
void Reminders_c::removeSwiperUpdate()
{
    if (!cleanEnabledGet() || (SwiperStyle && SwiperStyle->nonremovableSwiperGet())) {
        Cleaning.removeSwiperRequiredSet(false, false);
        return;
    }
    const QDateTime last = Cleaning.lastCompletedRemoveSwiperRawDateTimeGet();
    const QDateTime next = weeklyDue(last, 14);
    if (next != prevNextSwiperCleaningDateTime) {
        qCDebug(log_Reminders).noquote() << "removeSwiperUpdate"
                                         << " - Swiper Cleaning Due: " + next.toString(Qt::TextDate)
                                         << "last completed: " + last.toString(Qt::TextDate);
        prevNextSwiperCleaningDateTime = next;
    }
    Cleaning.removeSwiperRequiredSet(next.addSecs(REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS) < DateTime.getCurrentTime(), false);
}
