// The weekly-schedule page of the machine settings: the schedule on or off,
// the exit code on or off, the weekdays it acts on and the one on and one
// off time (into the schedule's pending copy; the frame saves or discards
// it). Save stays off while the times are invalid (on not before off) or
// no weekday is ticked. The schedule stands still while the page is open.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_Scheduler"
    width: 1280
    height: 640
    color: "white"

    readonly property bool hasScheduler: typeof Scheduler !== "undefined"
    readonly property color textColor: "#333333"
    readonly property bool twelveHour: typeof LocaleClass !== "undefined" && LocaleClass.timeFormat === 0
    property int enabledCnt: 0
    readonly property bool usable: enabledBox.checked && enabledCnt > 0
    readonly property bool valid: hasScheduler && Scheduler.validTimes === true

    function frameChanged() {
        if (typeof machineSettings !== "undefined" && machineSettings.currentEntry !== null)
            lmTabs.setProperty(machineSettings.currentTab, "saveEnabled", true)
    }
    // Save and the frame's navigation only with valid times and a weekday.
    function saveCheck() {
        if (typeof machineSettings !== "undefined")
            machineSettings.saveBlocked = !(valid && enabledCnt > 0)
    }
    function twoDigits(n) { return (n < 10 ? "0" : "") + n }

    function dayClicked(key, checked) {
        enabledCnt = checked ? enabledCnt + 1 : Math.max(0, enabledCnt - 1)
        saveCheck()
        Scheduler.dayOfWeekEnableSet(key, checked)
        frameChanged()
    }
    function step(operation) {
        Scheduler[operation]()
        frameChanged()
    }

    onValidChanged: saveCheck()

    Component.onCompleted: {
        if (!hasScheduler)
            return
        Scheduler.paused = true
        Scheduler.validateTimes()
        var rows = Scheduler.dayOfWeekModel
        var n = 0
        for (var i = 0; i < rows.length; ++i)
            n += rows[i].dayEnabled ? 1 : 0
        enabledCnt = n
        saveCheck()
    }
    Component.onDestruction: {
        if (hasScheduler)
            Scheduler.paused = false
        if (typeof machineSettings !== "undefined")
            machineSettings.saveBlocked = false
    }

    QuelmCheckBox {
        id: enabledBox
        objectName: "schedulerEnabled"
        x: 40; y: 24
        text: qsTr("Scheduler Enabled")
        labelPixelSize: 24
        labelColor: page.textColor
        Component.onCompleted: checked = page.hasScheduler && Scheduler.enableGet()
        onCheckBoxClicked: { Scheduler.enable(checked); page.frameChanged() }
    }

    QuelmCheckBox {
        id: passwordBox
        objectName: "schedulerPasswordToExit"
        x: 640; y: 24
        enabled: page.usable
        opacity: enabled ? 1.0 : 0.4
        text: qsTr("Password Required To Exit")
        labelPixelSize: 24
        labelColor: page.textColor
        Component.onCompleted: checked = page.hasScheduler && Scheduler.passwordToExitEnableGet()
        onCheckBoxClicked: { Scheduler.passwordToExitEnable(checked); page.frameChanged() }
    }
    Text {
        objectName: "schedulerPasswordNote"
        anchors { left: passwordBox.left; top: passwordBox.bottom; topMargin: 6; right: parent.right; rightMargin: 20 }
        text: qsTr("Note: If this is enabled and the scheduler is active,") + "\n" + qsTr("a password prompt will be shown when the screen is touched.")
        wrapMode: Text.WordWrap
        font.italic: true
        font.pixelSize: 16
        color: page.textColor
    }

    Row {
        id: days
        objectName: "schedulerDays"
        x: 40; y: 120
        spacing: 14
        Repeater {
            model: page.hasScheduler ? Scheduler.dayOfWeekModel : []
            delegate: Components_SchedulerDayItem {
                dayName: modelData.dayOfWeekTranslated
                dayKey: modelData.dayOfWeek
                noDayEnabled: page.enabledCnt === 0
                Component.onCompleted: checked = modelData.dayEnabled
                onDayClicked: page.dayClicked(key, checked)
            }
        }
    }

    Repeater {
        model: [
            { on: true, title: qsTr("On Time"), x: 40 },
            { on: false, title: qsTr("Off Time"), x: 660 }
        ]
        delegate: Rectangle {
            readonly property bool on: modelData.on
            readonly property string prefix: on ? "on" : "off"
            objectName: prefix + "TimeBox"
            x: modelData.x; y: 238
            width: 580; height: 224
            radius: 12
            color: "#F4F1EC"
            border.color: "#C2B59B"
            border.width: 2
            enabled: page.usable
            opacity: enabled ? 1.0 : 0.4
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                text: modelData.title
                color: page.textColor
                font.pixelSize: 24
                font.bold: true
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 38 }
                spacing: 24
                Repeater {
                    model: ["Hour", "Minute"]
                    delegate: Column {
                        spacing: 4
                        Image {
                            objectName: prefix + modelData + "Plus"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 64; height: 56
                            fillMode: Image.PreserveAspectFit
                            source: "../images/Plus.png"
                            MouseArea { anchors.fill: parent; onClicked: page.step(prefix + "Time" + modelData + "Inc") }
                        }
                        Text {
                            objectName: prefix + modelData + "Text"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 100
                            horizontalAlignment: Text.AlignHCenter
                            text: page.hasScheduler ? page.twoDigits(modelData === "Hour" ? (on ? Scheduler.onTimeHour : Scheduler.offTimeHour)
                                                                                       : (on ? Scheduler.onTimeMinute : Scheduler.offTimeMinute)) : ""
                            color: page.valid ? page.textColor : "red"
                            font.pixelSize: 52
                            font.bold: true
                        }
                        Image {
                            objectName: prefix + modelData + "Minus"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 64; height: 56
                            fillMode: Image.PreserveAspectFit
                            source: "../images/Minus.png"
                            MouseArea { anchors.fill: parent; onClicked: page.step(prefix + "Time" + modelData + "Dec") }
                        }
                    }
                }
                Text {
                    objectName: prefix + "AmPm"
                    visible: page.twelveHour
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.hasScheduler && (on ? Scheduler.onHourPM : Scheduler.offHourPM) ? qsTr("PM") : qsTr("AM")
                    color: page.textColor
                    font.pixelSize: 36
                    font.bold: true
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (on)
                                Scheduler.onHourPM = !Scheduler.onHourPM
                            else
                                Scheduler.offHourPM = !Scheduler.offHourPM
                            page.frameChanged()
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "schedulerOverlayNote"
        anchors { left: parent.left; leftMargin: 40; right: parent.right; rightMargin: 40; top: parent.top; topMargin: 476 }
        text: qsTr("Note: Ending sequence overlay branding image is used on the machine scheduled off screen")
        wrapMode: Text.WordWrap
        font.italic: true
        font.pixelSize: 18
        color: page.textColor
    }
}
