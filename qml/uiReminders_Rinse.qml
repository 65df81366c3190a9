import QtQuick 2.12
import Password_c 1.0
import "Components"

// The "Rinse" tab of the reminders: whether a rinse is recommended after a
// number of drinks (technicians and up switch it), and after how many.
Item {
    id: remindersRinse
    objectName: "uiReminders_Rinse"

    readonly property bool technician: Password.accessLevel >= Password_c.TECHNICIAN

    function edited() { loaderReminders.saveButtonEnabled = true }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30 }
        spacing: 30

        Row {
            objectName: "rinseEnabledRow"
            spacing: 14
            enabled: remindersRinse.technician
            opacity: enabled ? 1 : 0.5
            CheckboxCustom {
                id: cbRinseEnabled
                objectName: "rinseEnabledBox"
                width: 50; height: 50
                selected: Reminders.rinseEnabled
                onSelectionClicked: {
                    Reminders.rinseEnabled = selected
                    cbRinseEnabled.selected = Qt.binding(function() { return Reminders.rinseEnabled })
                    remindersRinse.edited()
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Rinse Reminder Enabled")
                font.pixelSize: 24
                color: "#1A1A1A"
            }
        }

        Row {
            visible: Reminders.rinseEnabled
            spacing: 20
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Drink Counts")
                font.pixelSize: 24
                font.bold: true
                color: "#1A1A1A"
            }
            TextInputWNumberPad {
                objectName: "rinseCountField"
                valueObjectName: "rinseCountValue"
                numberPadObject: myNumberPad
                dataName: qsTr("Drink Counts")
                dataValue: Reminders.rinseReminderCount
                dataMin: Reminders.rinseReminderCountMin
                dataMax: Reminders.rinseReminderCountMax
                dataDigitsMax: 3
                onDataValueEditComplete: {
                    if (value >= Reminders.rinseReminderCountMin && value <= Reminders.rinseReminderCountMax
                            && value === Math.floor(value)) {
                        Reminders.rinseReminderCount = value
                        remindersRinse.edited()
                    }
                    dataValue = Qt.binding(function() { return Reminders.rinseReminderCount })
                }
            }
        }
    }
}
