// QuelmLink_c: the care reminders, the weekly scheduler and the service
// contact data the cloud reads and writes. Every write goes through the
// owner's setter, asks it to save and is answered with the value read back
// (the rinse hour alone gets no answer). All of it runs in the GUI thread
// through serve(); the reminders' own saves too.

#include "QuelmLink.h"

#include "Reminders.h"
#include "Scheduler.h"
#include "Service.h"

namespace {

// Only the two request slots for the scheduler switches and the service fields give this number
// its meaning of every item. In a set slot 255 is just a number that matches no branch.
constexpr quint8 ALL = 255;
// Switches are numbered 0 to 10, and this is the loop bound when all are requested. A new switch
// needs this count raised together with a branch in both sendSchedulerEnable() and
// slot_SetSchedulerEnable().
constexpr quint8 SCHEDULER_ITEMS = 11;
// Fields are numbered 0 to 4. The count has to agree with the cases in sendServiceInfo() and
// slot_SetServiceInfo(), or a request for all would leave the last fields out.
constexpr quint8 SERVICE_FIELDS = 5;
// Items 2 to 8 of the scheduler's switches: Sunday first.
const char *const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Takes the sender as a member pointer, so the three last-performed dates share one unpacking. The
// list's order is passed on as it stands. QList::value() gives 0 for a missing entry, so an empty
// list goes out as 0, 0, 0 instead of reading out of bounds.
void sendDate(void (QuelmLinkData_c::*send)(quint8, quint8, quint8), const QList<quint8> &date)
{
    (QuelmLinkData.*send)(date.value(0), date.value(1), date.value(2));
}

} // namespace

// Expects 0 to 23 and does not check it, so the caller must: 24 would come out as 12 pm. Examples:
// 0 gives 12 am, 9 gives 9 am, 12 gives 12 pm, 13 gives 1 pm and 23 gives 11 pm.
void QuelmLink_c::hour12From24(quint8 hour24, quint8 &hour12, bool &pm)
{
    // Noon itself counts as pm, hence >= and not >.
    pm = hour24 >= 12;
    // Midnight is the one hour that has to be raised to 12; noon falls through to the last case
    // and stays 12. The cast is there because the subtraction is done in int.
    hour12 = hour24 == 0 ? 12 : hour24 > 12 ? quint8(hour24 - 12) : hour24;
}

// ---- reminders

#define QL_REMINDER_PAIR(req, set, type, send, get, setter)                                                                       \
    void QuelmLink_c::req() { serve([] { QuelmLinkData.send(Reminders.get()); }); }                                                  \
    void QuelmLink_c::set(type value)                                                                                               \
    {                                                                                                                                \
        serve([this, value] {                                                                                                        \
            Reminders.setter(value);                                                                                                 \
            emit sig_Reminders_Save();                                                                                               \
            req();                                                                                                                   \
        });                                                                                                                          \
    }

// Each use defines two slots. The request slot sends what the getter returns; the set slot calls
// the setter, emits the save signal and then calls the request slot, so the answer shows what
// Reminders holds and not merely what was asked for. The type must suit both the slot's
// declaration and the setter: the filter cups target is quint32, while the other numbers are
// quint16. No range is checked here.
QL_REMINDER_PAIR(slot_ReqRinseReminderEnable, slot_SetRinseReminderEnable, bool, SendRinseReminderEnable, rinseEnabledGet,
                 rinseEnabledSet)
QL_REMINDER_PAIR(slot_ReqForRinseReminderCounts, slot_SetRinseReminderCounts, quint16, sendRinseReminderCounts,
                 rinseReminderCountGet, rinseReminderCountSet)
QL_REMINDER_PAIR(slot_ReqCleaningReminderEnable, slot_SetCleaningReminderEnable, bool, SendCleaningReminderEnable,
                 cleanEnabledGet, cleanEnabledSet)
QL_REMINDER_PAIR(slot_ReqCleaningLockoutEnable, slot_SetCleaningLockoutEnable, bool, SendCleaningLockoutEnable,
                 cleanLockoutEnabledGet, cleanLockoutEnabledSet)
QL_REMINDER_PAIR(slot_ReqForPreventativeMaintenanceCyclesEnable, slot_SetPreventativeMaintenanceCyclesEnable, bool,
                 sendPreventativeMaintenanceCyclesEnable, pmCyclesEnabledGet, pmCyclesEnabledSet)
QL_REMINDER_PAIR(slot_ReqForPreventativeMaintenanceDaysEnable, slot_SetPreventativeMaintenanceDaysEnable, bool,
                 sendPreventativeMaintenanceDaysEnable, pmDaysEnabledGet, pmDaysEnabledSet)
QL_REMINDER_PAIR(slot_ReqForPreventativeMaintenanceCyclesDuration, slot_SetPreventativeMaintenanceCyclesDuration, quint16,
                 sendPreventativeMaintenanceCyclesDuration, pmCyclesTargetGet, pmCyclesTargetSet)
QL_REMINDER_PAIR(slot_ReqForPreventativeMaintenanceDaysDuration, slot_SetPreventativeMaintenanceDaysDuration, quint16,
                 sendPreventativeMaintenanceDaysDuration, pmDaysTargetGet, pmDaysTargetSet)
QL_REMINDER_PAIR(slot_ReqForWaterFilterCupsEnable, slot_SetWaterFilterCupsEnable, bool, sendWaterFilterCupsEnable,
                 filterCupsEnabledGet, filterCupsEnabledSet)
QL_REMINDER_PAIR(slot_ReqForWaterFilterDaysEnable, slot_SetWaterFilterDaysEnable, bool, sendWaterFilterDaysEnable,
                 filterDaysEnabledGet, filterDaysEnabledSet)
QL_REMINDER_PAIR(slot_ReqForWaterFilterCupsDuration, slot_SetWaterFilterCupsDuration, quint32, sendWaterFilterCupsDuration,
                 filterCupsTargetGet, filterCupsTargetSet)
QL_REMINDER_PAIR(slot_ReqForWaterFilterDaysDuration, slot_SetWaterFilterDaysDuration, quint16, sendWaterFilterDaysDuration,
                 filterDaysTargetGet, filterDaysTargetSet)
#undef QL_REMINDER_PAIR

void QuelmLink_c::slot_SetRinseReminderHour(quint8 hour)
{
    // An hour above 23 is dropped before serve() is reached, so nothing is set or saved.
    if (hour > 23)
        return;
    serve([this, hour] {
        Reminders.rinse24HourSet(hour);
        emit sig_Reminders_Save();
    });
}

void QuelmLink_c::slot_ReqCleaningReminderDay()
{
    serve([] { QuelmLinkData.SendCleaningReminderDay(quint8(Reminders.cleanDayOfWeekIndexGet())); });
}

void QuelmLink_c::slot_SetCleaningReminderDay(quint8 index)
{
    serve([this, index] {
        // Days run from 0 to 6. For 7 and up the stored day stays and no save is asked for.
        if (index <= 6) {
            Reminders.cleanDayOfWeekIndexSet(index);
            emit sig_Reminders_Save();
        }
        // Stands outside the check on purpose of the reply: a refused index is answered too, with
        // the day that is still in force.
        slot_ReqCleaningReminderDay();
    });
}

void QuelmLink_c::slot_ReqCleaningReminderHour()
{
    serve([] { QuelmLinkData.SendCleaningReminderHour(Reminders.clean24HourGet()); });
}

void QuelmLink_c::slot_SetCleaningReminderHour(quint8 hour)
{
    serve([this, hour] {
        // Same pattern as the day: 23 is the last hour accepted, and 24 changes nothing but still
        // gets the stored hour as its answer.
        if (hour <= 23) {
            Reminders.clean24HourSet(hour);
            emit sig_Reminders_Save();
        }
        slot_ReqCleaningReminderHour();
    });
}

void QuelmLink_c::slot_ReqAutoStartEnable()
{
    serve([] { QuelmLinkData.SendAutoStartEnable(Reminders.cleanAutoStartEnabledGet()); });
}

void QuelmLink_c::slot_SetAutoStartEnable(bool enable)
{
    serve([this, enable] {
        Reminders.cleanAutoStartEnabledSet(enable);
        // Saved by a direct call here and in the two audio alert setters, where the other reminder
        // setters emit sig_Reminders_Save. It comes after the setter so that the new value is part
        // of what is saved.
        Reminders.save();
        slot_ReqAutoStartEnable();
    });
}

void QuelmLink_c::slot_ReqAudioAlertEnable()
{
    serve([] { QuelmLinkData.SendAudioAlertEnable(Reminders.cleanAudioAlertRawEnabledGet()); });
}

void QuelmLink_c::slot_SetAudioAlertEnable(bool enable)
{
    serve([this, enable] {
        Reminders.cleanAudioAlertEnabledSet(enable);
        Reminders.save();
        slot_ReqAudioAlertEnable();
    });
}

void QuelmLink_c::slot_ReqAudioAlertSetting()
{
    serve([] {
        QuelmLinkData.SendAudioAlertSetting(Reminders.cleanAudioAlertSettingOnTimeGet(), Reminders.cleanAudioAlertSettingOffTimeGet(),
                                            Reminders.cleanAudioAlertSettingPulsesGet());
    });
}

void QuelmLink_c::slot_SetAudioAlertSetting(quint16 onTime, quint16 offTime, quint8 pulses)
{
    serve([this, onTime, offTime, pulses] {
        // The three values are handed over in one call and unchecked. The answer reads each one
        // back through its own getter, so any adjustment made by Reminders becomes visible to the
        // cloud.
        Reminders.cleanAudioAlertSettingSet(onTime, offTime, pulses);
        Reminders.save();
        slot_ReqAudioAlertSetting();
    });
}

void QuelmLink_c::slot_ReqForPMDaysRemain()
{
    // The four remaining counts, for days, cycles and filter, are read-only here: they have
    // request slots but no set slots.
    serve([] { QuelmLinkData.sendPMDaysRemain(Reminders.pmDaysLeftGet()); });
}

void QuelmLink_c::slot_ReqForPMCyclesRemain()
{
    serve([] { QuelmLinkData.sendPMCyclesRemain(Reminders.pmCyclesLeftGet()); });
}

void QuelmLink_c::slot_ReqForWaterFilterDayRemain()
{
    serve([] { QuelmLinkData.sendWaterFilterDayRemain(Reminders.filterDaysLeftGet()); });
}

void QuelmLink_c::slot_ReqForWaterFilterCupsRemain()
{
    serve([] { QuelmLinkData.sendWaterFilterCupsRemain(Reminders.filterCupsLeftGet()); });
}

void QuelmLink_c::slot_ReqPMLastPerformedDate()
{
    serve([] { sendDate(&QuelmLinkData_c::sendPMLastPerformedDate, Reminders.getLastPMDate()); });
}

void QuelmLink_c::slot_ReqWaterFilterLastPerformedDate()
{
    serve([] { sendDate(&QuelmLinkData_c::sendWaterFilterLastPerformedDate, Reminders.getLastWaterFilterDate()); });
}

void QuelmLink_c::slot_ReqTechAccessLastDate()
{
    serve([] { sendDate(&QuelmLinkData_c::sendTechAccessLastDate, Reminders.getLastTechAccessDate()); });
}

// ---- scheduler

void QuelmLink_c::sendSchedulerEnable(quint8 item)
{
    bool on = false;
    // The order of the tests matters: 0 and 1 are taken first, so the day branch sees only 2 to 8
    // and item - 2 stays within kDays. Item 2 reads index 0, Sunday, and item 8 reads index 6,
    // Saturday. Above 10 the function returns and sends nothing.
    if (item == 0)
        on = Scheduler.enableGet();
    else if (item == 1)
        on = Scheduler.passwordToExitEnableGet();
    else if (item <= 8)
        on = Scheduler.dayOfWeekEnableGet(QString::fromLatin1(kDays[item - 2]));
    else if (item == 9)
        on = Scheduler.softwareAutoUpdateEnableGet();
    else if (item == 10)
        on = Scheduler.configAutoUpdateEnableGet();
    else
        return;
    QuelmLinkData.sendSchedulerEnable(item, on);
}

void QuelmLink_c::slot_ReqForSchedulerEnable(quint8 item)
{
    serve([this, item] {
        if (item == ALL) {
            // One message per switch, in the order 0 to 10, not one combined message.
            for (quint8 i = 0; i < SCHEDULER_ITEMS; ++i)
                sendSchedulerEnable(i);
        } else {
            sendSchedulerEnable(item);
        }
    });
}

void QuelmLink_c::slot_SetSchedulerEnable(quint8 item, bool enable)
{
    serve([this, item, enable] {
        // The numbering must stay the same as in sendSchedulerEnable(), which produces the answer;
        // otherwise the reply would describe a different switch from the one set.
        if (item == 0)
            Scheduler.enable(enable);
        else if (item == 1)
            Scheduler.passwordToExitEnable(enable);
        else if (item >= 2 && item <= 8)
            Scheduler.dayOfWeekEnableSet(QString::fromLatin1(kDays[item - 2]), enable);
        else if (item == 9)
            Scheduler.softwareAutoUpdateEnableSet(enable);
        else if (item == 10)
            Scheduler.configAutoUpdateEnableSet(enable);
        // Emitted whichever branch ran, and also when the item matched none. In that last case
        // sendSchedulerEnable() sends no answer.
        emit sig_SchedulerSaveModified();
        sendSchedulerEnable(item);
    });
}

void QuelmLink_c::sendSchedulerTimeOfDay(quint8 item)
{
    // Items 0 and 1 are the on and off times, 2 the config update and 3 the software update.
    // Anything higher sends nothing, 255 included, since times have no request for all.
    if (item <= 1) {
        // The hour from the stored time itself, in whichever format the
        // display shows it.
        const QTime time = item == 0 ? Scheduler.realOnTimeGet() : Scheduler.realOffTimeGet();
        // An invalid QTime returns -1 for hour and minute, which the casts turn into 255.
        QuelmLinkData.sendSchedulerTimeOfDay(item, quint8(time.hour()), quint8(time.minute()));
    } else if (item == 2) {
        QuelmLinkData.sendSchedulerTimeOfDay(item, quint8(Scheduler.configUpdateHourGet()),
                                             quint8(Scheduler.configUpdateMinGet()));
    } else if (item == 3) {
        QuelmLinkData.sendSchedulerTimeOfDay(item, quint8(Scheduler.softwareUpdateHourGet()),
                                             quint8(Scheduler.softwareUpdateMinGet()));
    }
}

void QuelmLink_c::slot_ReqForSchedulerTimeOfDay(quint8 item)
{
    serve([this, item] { sendSchedulerTimeOfDay(item); });
}

void QuelmLink_c::slot_SetSchedulerTimeOfDay(quint8 item, quint8 hour, quint8 minute)
{
    serve([this, item, hour, minute] {
        if (item <= 1) {
            const bool on = item == 0;
            // Hour and minute are checked apart, so one can change without the other: hour 255
            // with minute 30 sets only the minute and leaves hour and am/pm alone.
            if (hour <= 23) {
                quint8 hour12 = 0;
                bool pm = false;
                hour12From24(hour, hour12, pm);
                // The on and off times are set as a 12-hour value plus a pm flag, so both calls
                // are needed. For 13 they are 1 and true; without the second call a time that was
                // in the morning would become 1 am.
                Scheduler.timeHourSet(on, hour12);
                Scheduler.timePMSet(on, pm);
            }
            if (minute < 60)
                Scheduler.timeMinuteSet(on, minute);
        } else if (item == 2) {
            // The update times take the 24-hour value directly, with no conversion.
            if (hour < 24)
                Scheduler.setConfigUpdateHour(hour);
            if (minute < 60)
                Scheduler.setConfigUpdateMin(minute);
        } else if (item == 3) {
            if (hour < 24)
                Scheduler.setSoftwareUpdateHour(hour);
            if (minute < 60)
                Scheduler.setSoftwareUpdateMin(minute);
        }
        emit sig_SchedulerSaveModified();
        // Sent even if both parts were out of range, so the cloud then gets the unchanged time
        // back. Items above 3 get no answer.
        sendSchedulerTimeOfDay(item);
    });
}

// ---- service contact data

void QuelmLink_c::sendServiceInfo(quint8 field)
{
    QString text;
    switch (field) {
    case 0:
        text = ServiceInfo.contactName();
        break;
    case 1:
        text = ServiceInfo.company();
        break;
    case 2:
        text = ServiceInfo.phoneNumber();
        break;
    case 3:
        text = ServiceInfo.assetTag();
        break;
    case 4:
        text = ServiceInfo.installDate();
        break;
    default:
        // Leaves before the send, so an unknown field is not answered with an empty text.
        return;
    }
    QuelmLinkData.sendServiceInfo(field, text);
}

void QuelmLink_c::slot_ReqForServiceInfo(quint8 field)
{
    serve([this, field] {
        if (field == ALL) {
            for (quint8 f = 0; f < SERVICE_FIELDS; ++f)
                sendServiceInfo(f);
        } else {
            sendServiceInfo(field);
        }
    });
}

void QuelmLink_c::slot_SetServiceInfo(quint8 field, const QString &text)
{
    // The text is captured by copy, so the lambda does not depend on the caller's string still
    // existing when it runs.
    serve([this, field, text] {
        switch (field) {
        case 0:
            ServiceInfo.setContactName(text);
            break;
        case 1:
            ServiceInfo.setCompany(text);
            break;
        case 2:
            ServiceInfo.setPhoneNumber(text);
            break;
        case 3:
            ServiceInfo.setAssetTag(text);
            break;
        case 4:
            ServiceInfo.setInstallDate(text);
            break;
        default:
            break;
        }
        // Emitted after the switch for each call, an unknown field included; the reply below is
        // then left out by sendServiceInfo().
        emit sig_ServiceSaveModified();
        sendServiceInfo(field);
    });
}
