import QtQuick 2.12
import QtQuick.Controls 2.12
import Password_c 1.0

// One tab of the reminder screen for a counter with a target in cycles (or
// cups) and one in days: the two reminder switches, the two targets (number
// pad, technicians and up), what is left (red when past due), the Reset
// with its confirmation, and the history lists. The maintenance and the
// water-filter tabs fill it with their texts and values and act on its
// signals.
Item {
    id: duePage

    property string countBoxText: ""
    property bool countEnabled: false
    property string countLabel: ""
    property string countHint: ""
    property real countValue: 0
    // The targets' bands come from the reminders service.
    property real countMin: 1
    property real countMax: 1
    property int countDigits: 5
    property string daysBoxText: ""
    property bool daysEnabled: false
    property string daysHint: ""
    property real daysValue: 0
    property real daysMin: 1
    property real daysMax: 1
    property string pastDueTitle: ""
    property string dueTitle: ""
    property bool countPastDue: false
    property bool daysPastDue: false
    property string countLeftText: ""
    property string daysLeftText: ""
    property bool resetEnabled: false
    property string resetTitle: ""
    property string resetText: ""
    property string resetEventId: ""
    property string resetsTitle: ""
    property var resetDates: []
    property var techAccessDates: []

    readonly property bool technician: Password.accessLevel >= Password_c.TECHNICIAN

    signal countEnabledEdited(bool enabled)
    signal countEdited(real value)
    signal daysEnabledEdited(bool enabled)
    signal daysEdited(real value)
    signal resetConfirmed()

    function inRange(value, min, max) { return value >= min && value <= max && value === Math.floor(value) }

    function askReset() {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(resetTitle, resetText, resetEventId, true)
    }
    function onDialogAccepted(eventId) {
        if (eventId === resetEventId)
            resetConfirmed()
    }
    Component.onCompleted: genericDialogBox.dialogAccepted.connect(onDialogAccepted)
    Component.onDestruction: genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)

    // A date of the service log ("yyyy-MM-dd") in the locale's long form.
    function longDate(text) {
        var p = String(text).split("-")
        if (p.length !== 3)
            return String(text)
        return LocaleClass.formatLongDate(new Date(parseInt(p[0], 10), parseInt(p[1], 10) - 1, parseInt(p[2], 10)))
    }

    Column {
        id: settingsColumn
        anchors { left: parent.left; top: parent.top; leftMargin: 24; topMargin: 16 }
        width: 620
        spacing: 10

        Row {
            spacing: 14
            CheckboxCustom {
                id: cbCount
                objectName: "countEnabledBox"
                width: 46; height: 46
                selected: duePage.countEnabled
                onSelectionClicked: {
                    duePage.countEnabledEdited(selected)
                    cbCount.selected = Qt.binding(function() { return duePage.countEnabled })
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: settingsColumn.width - 60
                wrapMode: Text.WordWrap
                text: duePage.countBoxText
                font.pixelSize: 20
                color: "#1A1A1A"
            }
        }
        Row {
            spacing: 14
            leftPadding: 60
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                text: duePage.countLabel
                font.pixelSize: 20
                color: "#1A1A1A"
            }
            TextInputWNumberPad {
                objectName: "countField"
                valueObjectName: "countValue"
                width: 160; height: 52
                fontSize: 26
                numberPadObject: myNumberPad
                padOpens: duePage.technician
                opacity: duePage.technician ? 1 : 0.5
                dataName: duePage.countLabel
                dataValue: duePage.countValue
                dataMin: duePage.countMin
                dataMax: duePage.countMax
                dataDigitsMax: duePage.countDigits
                onDataValueEditComplete: {
                    if (duePage.inRange(value, duePage.countMin, duePage.countMax))
                        duePage.countEdited(value)
                    dataValue = Qt.binding(function() { return duePage.countValue })
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                wrapMode: Text.WordWrap
                text: duePage.countHint
                font.pixelSize: 16
                color: "#4A4642"
            }
        }
        Row {
            spacing: 14
            CheckboxCustom {
                id: cbDays
                objectName: "daysEnabledBox"
                width: 46; height: 46
                selected: duePage.daysEnabled
                onSelectionClicked: {
                    duePage.daysEnabledEdited(selected)
                    cbDays.selected = Qt.binding(function() { return duePage.daysEnabled })
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: settingsColumn.width - 60
                wrapMode: Text.WordWrap
                text: duePage.daysBoxText
                font.pixelSize: 20
                color: "#1A1A1A"
            }
        }
        Row {
            spacing: 14
            leftPadding: 60
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                text: qsTr("Days")
                font.pixelSize: 20
                color: "#1A1A1A"
            }
            TextInputWNumberPad {
                objectName: "daysField"
                valueObjectName: "daysValue"
                width: 160; height: 52
                fontSize: 26
                numberPadObject: myNumberPad
                padOpens: duePage.technician
                opacity: duePage.technician ? 1 : 0.5
                dataName: qsTr("Days")
                dataValue: duePage.daysValue
                dataMin: duePage.daysMin
                dataMax: duePage.daysMax
                dataDigitsMax: 3
                onDataValueEditComplete: {
                    if (duePage.inRange(value, duePage.daysMin, duePage.daysMax))
                        duePage.daysEdited(value)
                    dataValue = Qt.binding(function() { return duePage.daysValue })
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                wrapMode: Text.WordWrap
                text: duePage.daysHint
                font.pixelSize: 16
                color: "#4A4642"
            }
        }
    }

    Column {
        id: statusColumn
        anchors { left: settingsColumn.right; right: parent.right; top: parent.top; leftMargin: 10; rightMargin: 20; topMargin: 16 }
        spacing: 10
        Text {
            objectName: "statusTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            text: duePage.countPastDue || duePage.daysPastDue ? duePage.pastDueTitle : duePage.dueTitle
            color: duePage.countPastDue || duePage.daysPastDue ? "red" : "black"
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            objectName: "countLeft"
            text: duePage.countLeftText
            color: duePage.countPastDue ? "red" : "black"
            font.pixelSize: 22
        }
        Text {
            objectName: "daysLeft"
            text: duePage.daysLeftText
            color: duePage.daysPastDue ? "red" : "black"
            font.pixelSize: 22
        }
        NavigationButton {
            id: bReset
            objectName: "bReset"
            width: 200; height: 64
            color: "#9CCBEA"
            borderColor: "#6FA8CF"
            textColor: "#1A1A1A"
            boldText: true
            enabled: duePage.resetEnabled
            opacity: enabled ? 1 : 0.4
            textOnButton: qsTr("Reset")
            onClicked: duePage.askReset()
        }
    }

    // ---- History ----
    Text {
        id: historyTitle
        anchors { left: parent.left; top: settingsColumn.bottom; leftMargin: 24; topMargin: 14 }
        text: qsTr("Maintenance Event History")
        font.pixelSize: 22
        font.bold: true
        color: "#1A1A1A"
    }
    Row {
        anchors { left: parent.left; right: parent.right; top: historyTitle.bottom; bottom: parent.bottom; leftMargin: 24; rightMargin: 24; topMargin: 6; bottomMargin: 12 }
        spacing: 24
        Repeater {
            model: [
                { title: duePage.resetsTitle, dates: duePage.resetDates, name: "resetHistory" },
                { title: qsTr("Technician Access"), dates: duePage.techAccessDates, name: "techAccessHistory" }
            ]
            Column {
                width: (parent.width - 24) / 2
                height: parent.height
                spacing: 4
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: modelData.title
                    font.pixelSize: 20
                    color: "#1A1A1A"
                }
                Rectangle {
                    width: parent.width
                    height: parent.height - 30
                    border.color: "#C8C2B8"
                    border.width: 1
                    ListView {
                        id: historyList
                        objectName: modelData.name
                        anchors { fill: parent; margins: 1 }
                        clip: true
                        model: modelData.dates
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: historyList.contentHeight > historyList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
                        delegate: Rectangle {
                            width: historyList.width
                            height: 36
                            color: index % 2 === 0 ? "#E6E4E0" : "white"
                            Text {
                                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                                width: parent.width - 24
                                elide: Text.ElideRight
                                text: duePage.longDate(modelData)
                                font.pixelSize: 18
                                color: "#1A1A1A"
                            }
                        }
                    }
                }
            }
        }
    }
}
