import QtQuick 2.12
import Password_c 1.0
import "Components"

// The "Preventative Maintenance" tab of the reminders: the brew-cycle and
// day targets of the maintenance reminder, what is left, the technician's
// Reset and the history.
ReminderDuePage {
    id: remindersMaintenance
    objectName: "uiReminders_Maintenance"

    function edited() { loaderReminders.saveButtonEnabled = true }

    countBoxText: qsTr("Enable Reminder for PM Alert based on Cycles")
    countEnabled: Reminders.pmCyclesEnabled
    countLabel: qsTr("Cycles")
    countHint: qsTr("(Manufacturer recommendation - 15000)")
    countValue: Reminders.pmCycles
    countMin: Reminders.pmCyclesMin
    countMax: Reminders.pmCyclesMax
    daysBoxText: qsTr("Enable Reminder for PM Alert based on Days")
    daysEnabled: Reminders.pmDaysEnabled
    daysHint: qsTr("(Manufacturer recommendation - 365)")
    daysValue: Reminders.pmDays
    daysMin: Reminders.pmDaysMin
    daysMax: Reminders.pmDaysMax
    pastDueTitle: qsTr("Maintenance Past Due")
    dueTitle: qsTr("Maintenance Due Status")
    countPastDue: Reminders.pmCyclesPastDue
    daysPastDue: Reminders.pmDaysPastDue
    countLeftText: Reminders.pmCyclesLeft + " " + qsTr("cycles left")
    daysLeftText: Reminders.pmDaysLeft + " " + qsTr("days left")
    resetEnabled: Password.accessLevel >= Password_c.TECHNICIAN
                  && (Reminders.pmCyclesLeft !== Reminders.pmCycles || Reminders.pmDaysLeft !== Reminders.pmDays)
    resetTitle: qsTr("Preventative maintenance reset")
    resetText: qsTr("Do you really want to reset the preventative maintenance reminder?")
    resetEventId: "pmReset"
    resetsTitle: qsTr("PM Alert Resets")
    resetDates: Reminders.pmEventsDates
    techAccessDates: { Reminders.pmEventsDates; return Reminders.getTechAccessEventsDates() }

    onCountEnabledEdited: { Reminders.pmCyclesEnabled = enabled; edited() }
    onCountEdited: { Reminders.pmCycles = value; edited() }
    onDaysEnabledEdited: { Reminders.pmDaysEnabled = enabled; edited() }
    onDaysEdited: { Reminders.pmDays = value; edited() }
    onResetConfirmed: Reminders.pmReset()
}
