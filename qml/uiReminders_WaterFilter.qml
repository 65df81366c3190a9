import QtQuick 2.12
import "Components"

// The "Water Filter" tab of the reminders: the cup and day targets of the
// water-filter reminder, what is left, the Reset (at any level once
// something was counted) and the history.
ReminderDuePage {
    id: remindersWaterFilter
    objectName: "uiReminders_WaterFilter"

    function edited() { loaderReminders.saveButtonEnabled = true }

    countBoxText: qsTr("Enable Reminder for Water Filter Alert based on Cups")
    countEnabled: Reminders.filterCupsEnabled
    countLabel: qsTr("Cups")
    countHint: qsTr("(Manufacturer recommendation - 32000)")
    countValue: Reminders.filterCups
    countMin: Reminders.filterCupsMin
    countMax: Reminders.filterCupsMax
    countDigits: 6
    daysBoxText: qsTr("Enable Reminder for Water Filter Alert based on Days")
    daysEnabled: Reminders.filterDaysEnabled
    daysHint: qsTr("(Manufacturer recommendation - 365)")
    daysValue: Reminders.filterDays
    daysMin: Reminders.filterDaysMin
    daysMax: Reminders.filterDaysMax
    pastDueTitle: qsTr("Water Filter Past Due")
    dueTitle: qsTr("Water Filter Due Status")
    countPastDue: Reminders.filterCupsPastDue
    daysPastDue: Reminders.filterDaysPastDue
    countLeftText: Reminders.filterCupsLeft + " " + qsTr("cups left")
    daysLeftText: Reminders.filterDaysLeft + " " + qsTr("days left")
    resetEnabled: Reminders.filterCupsLeft !== Reminders.filterCups || Reminders.filterDaysLeft !== Reminders.filterDays
    resetTitle: qsTr("Water filter reset")
    resetText: qsTr("Do you really want to reset the water filter reminder?")
    resetEventId: "filterReset"
    resetsTitle: qsTr("Filter Alert Resets")
    resetDates: Reminders.filterEventsDates
    techAccessDates: { Reminders.filterEventsDates; return Reminders.getTechAccessEventsDates() }

    onCountEnabledEdited: { Reminders.filterCupsEnabled = enabled; edited() }
    onCountEdited: { Reminders.filterCups = value; edited() }
    onDaysEnabledEdited: { Reminders.filterDaysEnabled = enabled; edited() }
    onDaysEdited: { Reminders.filterDays = value; edited() }
    onResetConfirmed: Reminders.filterReset()
}
