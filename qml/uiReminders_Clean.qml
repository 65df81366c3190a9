import QtQuick 2.12
import Locale_c 1.0
import "Components"

// The "Cleaning" tab of the reminders: the hour of the daily clean (the
// auto-start time with the clean-in-place option), the weekday of the weekly
// clean (without the option), clean auto-start and the audio alert. Every
// change goes into the reminder store's scratch copy and lights Save.
Item {
    id: remindersClean
    objectName: "uiReminders_Clean"

    property int hours: Reminders.cleanHour
    property int minutes: 0
    property bool cleanAM: Reminders.cleanAM
    property int dayOfWeekIndex: { Reminders.cleanHour; return Reminders.cleanDayOfWeekIndexGet() }
    readonly property bool twelveHour: LocaleClass.timeFormat === Locale_c.TwelveHour
    // The 12-hour clock's designators as the language writes them ("AM",
    // "a. m.", "a.m."), the same on every text of the page.
    function amPm(am) {
        var l = Qt.locale(LocaleClass.localeName)
        return am ? l.amText : l.pmText
    }
    function clockText(d) {
        if (!twelveHour)
            return LocaleClass.formatTime(d, false)
        var h = d.getHours() % 12
        return (h === 0 ? 12 : h) + ":" + (d.getMinutes() < 10 ? "0" : "") + d.getMinutes() + " " + amPm(d.getHours() < 12)
    }
    readonly property string strCleanTime: hours + ":00" + (twelveHour ? " " + amPm(cleanAM) : "")
    readonly property color clrSafetyOrange: "#e57200"
    readonly property color clrSafetyBlack: "#211e16"

    readonly property bool boolShowAutoStart: typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.detected === true
    readonly property bool boolShowDayOfWeek: !boolShowAutoStart
    readonly property bool boolShowAudioAlert: typeof ControlBoard !== "undefined" && ControlBoard.audioAlertInstalled === true
    readonly property bool showWarning: boolShowAutoStart
    readonly property bool autoStartOn: Reminders.cleanAutoStartEnabled
    property bool comboReady: false

    function edited() { loaderReminders.saveButtonEnabled = true }

    // The hour steps, as the clock shows the hour: 0-23, or 1-12 with AM/PM.
    function hourUp() {
        var h = hours + 1
        var am = cleanAM
        if (twelveHour) {
            if (h % 12 === 0)
                am = !am
            if (h === 13)
                h = 1
        } else if (h === 24) {
            h = 0
        }
        setHour(h, am)
    }
    function hourDown() {
        var h = hours - 1
        var am = cleanAM
        if (twelveHour) {
            if (h === 11)
                am = !am
            if (h === 0)
                h = 12
        } else if (h === -1) {
            h = 23
        }
        setHour(h, am)
    }
    function amPmFlip() { setHour(hours, !cleanAM) }
    function setHour(h, am) {
        Reminders.cleanHourSet(h, am)
        hours = Qt.binding(function() { return Reminders.cleanHour })
        cleanAM = Qt.binding(function() { return Reminders.cleanAM })
        edited()
    }

    function autoStartFromSetting() { cbAutoStart.selected = Reminders.cleanAutoStartEnabled }

    Connections {
        target: remindersMain
        function onSigAutoStartConfirm() { remindersClean.autoStartFromSetting() }
        function onSigAutoStartDecline() { remindersClean.autoStartFromSetting() }
    }
    Connections {
        target: Reminders
        function onSig_CleanAutoStartEnabledChanged() { remindersClean.autoStartFromSetting() }
    }

    Component.onCompleted: comboReady = true

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        // ---- Warning (clean-in-place option only) ----
        Rectangle {
            id: warningHeader
            objectName: "cleanWarning"
            visible: remindersClean.showWarning
            width: parent.width
            height: 130
            color: remindersClean.clrSafetyOrange
            border.color: remindersClean.clrSafetyBlack
            border.width: 4
            radius: 6
            Row {
                anchors { fill: parent; margins: 10 }
                spacing: 14
                Rectangle {
                    width: 170; height: parent.height
                    color: remindersClean.clrSafetyBlack
                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56; height: 56
                            sourceSize: Qt.size(100, 100)
                            source: "qrc:/images/warning.png"
                        }
                        Text {
                            objectName: "warningWord"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 160
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            text: remindersClean.autoStartOn ? qsTr("WARNING") : qsTr("ATTENTION")
                            color: remindersClean.clrSafetyOrange
                            font.pixelSize: 24
                            font.bold: true
                        }
                    }
                }
                Text {
                    objectName: "warningText"
                    width: parent.width - 184
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    color: remindersClean.clrSafetyBlack
                    font.pixelSize: 22
                    font.bold: true
                    text: qsTr("Auto start feature will automatically begin cleaning at") + " " + remindersClean.strCleanTime + ".\n"
                          + (remindersClean.autoStartOn ? qsTr("Hot water will dispense during cleaning.   For safety, audio alert is required.")
                                                        : qsTr("To automatically clean the machine each day, enable auto start."))
                }
            }
        }

        // ---- Auto Start and Audio Alert ----
        Row {
            visible: remindersClean.boolShowAudioAlert || remindersClean.boolShowAutoStart
            spacing: 60
            Row {
                visible: remindersClean.boolShowAutoStart
                spacing: 14
                CheckboxCustom {
                    id: cbAutoStart
                    objectName: "autoStartBox"
                    width: 50; height: 50
                    selected: Reminders.cleanAutoStartEnabled
                    onSelectionClicked: {
                        if (selected) {
                            // Switched on only through the confirmation.
                            loaderReminders.showPopUp()
                        } else {
                            Reminders.cleanAutoStartEnabled = false
                            remindersClean.edited()
                        }
                    }
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Auto Start"); font.pixelSize: 24; color: "#1A1A1A" }
            }
            Row {
                objectName: "audioAlertRow"
                visible: remindersClean.boolShowAudioAlert
                spacing: 14
                enabled: !remindersClean.autoStartOn
                opacity: enabled ? 1 : 0.5
                CheckboxCustom {
                    id: cbAudioAlert
                    objectName: "audioAlertBox"
                    width: 50; height: 50
                    selected: Reminders.cleanAudioAlertEnabled
                    onSelectionClicked: {
                        Reminders.cleanAudioAlertEnabled = selected
                        cbAudioAlert.selected = Qt.binding(function() { return Reminders.cleanAudioAlertEnabled })
                        remindersClean.edited()
                    }
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Audio Alert"); font.pixelSize: 24; color: "#1A1A1A" }
            }
        }

        // ---- Hour of the day ----
        Row {
            spacing: 40
            Text {
                objectName: "hourLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                wrapMode: Text.WordWrap
                text: remindersClean.autoStartOn ? qsTr("Cleaning Auto Start Time") : qsTr("Cleaning Hour of the Day")
                font.pixelSize: 24
                font.bold: true
                color: "#1A1A1A"
            }
            Row {
                spacing: 10
                Column {
                    spacing: 4
                    Image {
                        objectName: "hourPlus"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56; height: 56
                        sourceSize: Qt.size(100, 100)
                        source: "../images/Plus.png"
                        MouseArea { anchors.fill: parent; onClicked: remindersClean.hourUp() }
                    }
                    Text {
                        objectName: "hourText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: (remindersClean.hours < 10 ? "0" : "") + remindersClean.hours
                        font.pixelSize: 40
                        font.bold: true
                        color: "#1A1A1A"
                    }
                    Image {
                        objectName: "hourMinus"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56; height: 56
                        sourceSize: Qt.size(100, 100)
                        source: "../images/Minus.png"
                        MouseArea { anchors.fill: parent; onClicked: remindersClean.hourDown() }
                    }
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: ":"; font.pixelSize: 40; font.bold: true; color: "#1A1A1A" }
                Text { anchors.verticalCenter: parent.verticalCenter; text: "00"; font.pixelSize: 40; font.bold: true; color: "#1A1A1A" }
                Column {
                    visible: remindersClean.twelveHour
                    spacing: 4
                    Image {
                        objectName: "amPmPlus"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56; height: 56
                        sourceSize: Qt.size(100, 100)
                        source: "../images/Plus.png"
                        MouseArea { anchors.fill: parent; onClicked: remindersClean.amPmFlip() }
                    }
                    Text {
                        objectName: "amPmText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: remindersClean.amPm(remindersClean.cleanAM)
                        font.pixelSize: 40
                        font.bold: true
                        color: "#1A1A1A"
                    }
                    Image {
                        objectName: "amPmMinus"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56; height: 56
                        sourceSize: Qt.size(100, 100)
                        source: "../images/Minus.png"
                        MouseArea { anchors.fill: parent; onClicked: remindersClean.amPmFlip() }
                    }
                }
            }
        }

        // ---- Weekday (without the option) ----
        Row {
            visible: remindersClean.boolShowDayOfWeek
            spacing: 40
            z: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                wrapMode: Text.WordWrap
                text: qsTr("Weekly Cleaning Day of the Week")
                font.pixelSize: 24
                font.bold: true
                color: "#1A1A1A"
            }
            QuelmComboBox {
                id: cbDayOfWeek
                objectName: "dayOfWeekCombo"
                width: 320
                listItemHeight: 56
                fontSize: 24
                dropdownListMaxEntries: 7
                model: DateTime.getDaysOfTheWeek()
                selectedIndex: remindersClean.dayOfWeekIndex
                property string shownText: DateTime.getDayOfTheWeekFromIndex(remindersClean.dayOfWeekIndex)
                onSelectionChanged: {
                    if (!remindersClean.comboReady)
                        return
                    Reminders.cleanDayOfWeekIndexSet(index)
                    cbDayOfWeek.selectedIndex = Qt.binding(function() { return remindersClean.dayOfWeekIndex })
                    remindersClean.edited()
                }
            }
        }

        Text {
            id: txtCurrentTime
            objectName: "currentTimeText"
            font.pixelSize: 24
            color: "#1A1A1A"
            Timer {
                interval: 1000
                repeat: true
                running: true
                triggeredOnStart: true
                onTriggered: txtCurrentTime.text = qsTr("Current Time: ") + remindersClean.clockText(DateTime.getCurrentTime())
            }
        }

        Text {
            objectName: "lockoutNote"
            visible: !remindersClean.autoStartOn
            width: parent.width
            wrapMode: Text.WordWrap
            color: "red"
            font.italic: true
            font.pixelSize: 20
            text: qsTr("Note: The machine will be prevented from brewing if a cleaning is not completed within 2 hours after the 'Hour of the Day' selected above.")
        }
    }
}
