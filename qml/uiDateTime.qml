import QtQuick 2.12
import Locale_c 1.0
import "Components"

// Regional settings: language, language selectors, units, clock type, and
// the machine's date and time. Edits stay on the screen (the clock on the
// captured date-time of DateTime) until Save; leaving with changes asks.
Screen {
    id: rectangle1
    objectName: "uiDateTime"

    property int hours: 0
    property int minutes: 0
    property int month: 1
    property int day: 1
    property int year: 0
    property int isPM: 0
    property bool isTwelveHourTime: true
    property bool localeSettingChanged: false

    readonly property bool portraitMode: portrait()
    readonly property bool saveEnabled: DateTime.modified || localeSettingChanged

    function twoDigits(n) { return n < 10 ? "0" + n : String(n) }

    function refreshFields() {
        hours = isTwelveHourTime ? DateTime.getCaptured12Hour() : DateTime.getCaptured24Hour()
        minutes = DateTime.getCapturedMinute()
        month = DateTime.getCapturedMonth()
        day = DateTime.getCapturedDay()
        year = DateTime.getCapturedYear()
        isPM = DateTime.getCapturedPM()
    }

    // Writes what changed, one value at a time, then leaves.
    function saveAndLeave() {
        if (DateTime.modified) {
            DateTime.setCapturedSecond(0)
            DateTime.saveCapturedTime()
        }
        if (LocaleClass.measurementUnits !== unitsCombo.selectedIndex)
            LocaleClass.measurementUnits = unitsCombo.selectedIndex
        if (LocaleClass.timeFormat !== timeFormatCombo.selectedIndex)
            LocaleClass.timeFormat = timeFormatCombo.selectedIndex
        if (LocaleClass.showLanguageSelectorMain !== showLanguageSelectorCheckbox.checked)
            LocaleClass.showLanguageSelectorMain = showLanguageSelectorCheckbox.checked
        if (LocaleClass.showLanguageSelectorCleaning !== showLanguageSelectorCleaningCheckbox.checked)
            LocaleClass.showLanguageSelectorCleaning = showLanguageSelectorCleaningCheckbox.checked
        if (LocaleClass.languageIndex !== languageCombo.selectedIndex)
            LocaleClass.languageIndex = languageCombo.selectedIndex
        if (LocaleClass.defaultLanguageIndex !== languageCombo.selectedIndex)
            LocaleClass.defaultLanguageIndex = languageCombo.selectedIndex
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN")
    }

    function backPressed() {
        if (saveEnabled) {
            genericDialogBox.titleBarColor = "yellow"
            genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
            genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), "backButton", true)
        } else {
            console.log("onSignalBackArrowPressed: discard changes")
            screenNavHeader.returnScreenEnable = true
        }
    }

    // The calendar's pick, as the clock service's "yyyy-MM-dd" text. The
    // local date is used: an ISO (UTC) text of local midnight names the day
    // before east of Greenwich.
    function pickDate(date) {
        var text = Qt.formatDate(date, "yyyy-MM-dd")
        console.log("Selected date before = " + Qt.formatDate(calDate.selectedDate, "yyyy-MM-dd"))
        calDate.selectedDate = date
        console.log("Selected date after = " + Qt.formatDate(calDate.selectedDate, "yyyy-MM-dd"))
        console.log("Selected date formatted = " + text)
        DateTime.setCapturedDate(text)
    }

    function toggleAmPm() {
        isPM = isPM === 0 ? 1 : 0
        DateTime.setCapturedAMPM(isPM)
    }

    ListModel {
        id: lmUnits
        ListElement { name: qsTr("US") }
        ListElement { name: qsTr("Metric") }
    }
    ListModel {
        id: lmTimeFormat
        ListElement { name: qsTr("12 Hour") }
        ListElement { name: qsTr("24 Hour") }
    }
    ListModel { id: lmLanguages }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        DateTime.captureCurrentTime()
        isTwelveHourTime = LocaleClass.timeFormat === Locale_c.TwelveHour
        refreshFields()
        var names = LocaleClass.translatedLanguageList
        var english = LocaleClass.languageList
        for (var i = 0; i < names.length; ++i)
            lmLanguages.append({ name: names[i], image: "../../images/" + LocaleClass.localeImage(english[i]) })
        languageCombo.initialise()
        calDate.selectedDate = DateTime.getCapturedTime()
        calDate.showSelectedMonth()
    }

    function onDialogAccepted(eventId) {
        if (eventId !== "backButton")
            return
        console.log("uiDateTime, save changes and navigate to Setup Main...")
        saveDelay.start()
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId === "backButton")
            ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN")
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
    }

    Timer { id: saveDelay; interval: 50; onTriggered: rectangle1.saveAndLeave() }
    Timer { interval: 250; repeat: true; running: true; onTriggered: rectangle1.refreshFields() }

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Regional Settings")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        dividerLineVisible: false
        onSignalBackArrowPressed: rectangle1.backPressed()
    }

    // ---- Locale controls ----

    Grid {
        id: localeRows
        anchors { left: parent.left; top: screenNavHeader.bottom; leftMargin: 64; topMargin: rectangle1.portraitMode ? 40 : 24 }
        columns: rectangle1.portraitMode ? 2 : 4
        columnSpacing: 16
        rowSpacing: 28
        z: 2
        verticalItemAlignment: Grid.AlignVCenter

        Text { text: qsTr("Language"); color: "white"; font.pixelSize: 24; width: 160 }
        QuelmComboBox {
            id: languageCombo
            objectName: "languageCombo"
            width: 280; height: 38
            listItemHeight: 38
            fontSize: 20
            showImage: true
            model: lmLanguages
            backgroundColor: "white"
            property bool initialised: false
            function initialise() {
                textColor = "black"
                selectedIndex = LocaleClass.languageIndex
                initialised = true
            }
            onSelectionChanged: if (initialised) rectangle1.localeSettingChanged = true
        }
        // Long in some languages: the label wraps and the two boxes stack.
        Text { text: qsTr("Show Language Selector"); color: "white"; font.pixelSize: 24; width: 300; leftPadding: 30; wrapMode: Text.WordWrap }
        Column {
            spacing: 10
            QuelmCheckBox {
                id: showLanguageSelectorCheckbox
                objectName: "showLanguageSelectorCheckbox"
                text: qsTr("Main Screen")
                checkBoxColor: "steelBlue"
                labelPixelSize: 18
                intBoxSize: 38
                Component.onCompleted: checked = LocaleClass.showLanguageSelectorMain
                onCheckBoxClicked: rectangle1.localeSettingChanged = true
            }
            QuelmCheckBox {
                id: showLanguageSelectorCleaningCheckbox
                objectName: "showLanguageSelectorCleaningCheckbox"
                text: qsTr("Cleaning Screen")
                checkBoxColor: "steelBlue"
                labelPixelSize: 18
                intBoxSize: 38
                Component.onCompleted: checked = LocaleClass.showLanguageSelectorCleaning
                onCheckBoxClicked: rectangle1.localeSettingChanged = true
            }
        }

        Text { text: qsTr("Units"); color: "white"; font.pixelSize: 24; width: 160 }
        QuelmComboBox {
            id: unitsCombo
            objectName: "unitsCombo"
            width: 200; height: 38
            listItemHeight: 38
            fontSize: 20
            model: lmUnits
            backgroundColor: "white"
            property bool initialised: false
            Component.onCompleted: {
                textColor = "black"
                selectedIndex = LocaleClass.measurementUnits
                initialised = true
            }
            onSelectionChanged: if (initialised) rectangle1.localeSettingChanged = true
        }
        Text { text: qsTr("Clock Type"); color: "white"; font.pixelSize: 24; width: 320; leftPadding: 30 }
        QuelmComboBox {
            id: timeFormatCombo
            objectName: "timeFormatCombo"
            width: 200; height: 38
            listItemHeight: 38
            fontSize: 20
            model: lmTimeFormat
            backgroundColor: "white"
            property bool initialised: false
            Component.onCompleted: {
                textColor = "black"
                selectedIndex = LocaleClass.timeFormat
                initialised = true
            }
            onSelectionChanged: {
                if (!initialised)
                    return
                rectangle1.localeSettingChanged = true
                rectangle1.isTwelveHourTime = index === 0
                rectangle1.refreshFields()
            }
        }
    }

    // ---- Date and time ----

    Rectangle {
        id: rowDateTimePopUp
        objectName: "rowDateTimePopUp"
        anchors { horizontalCenter: parent.horizontalCenter; top: localeRows.bottom; topMargin: rectangle1.portraitMode ? 60 : 36 }
        width: parent.width * 0.9
        height: 350
        radius: 12
        color: "white"

        // Date
        Column {
            anchors { left: parent.left; leftMargin: 30; top: parent.top; topMargin: 12 }
            spacing: 6
            Text { text: qsTr("Date"); color: "#2B2B2B"; font.pixelSize: 24; font.bold: true }

            Item {
                id: calDate
                objectName: "calDate"
                width: 500; height: 290
                property date selectedDate: new Date()
                property int visibleMonth: selectedDate.getMonth()
                property int visibleYear: selectedDate.getFullYear()
                readonly property int firstDay: Qt.locale().firstDayOfWeek   // 0 Sunday .. 6 Saturday

                function showSelectedMonth() {
                    visibleMonth = selectedDate.getMonth()
                    visibleYear = selectedDate.getFullYear()
                }
                function step(months) {
                    var m = visibleMonth + months
                    visibleYear += Math.floor(m / 12)
                    visibleMonth = ((m % 12) + 12) % 12
                }
                // Day cell i (0..41) of the shown month; at noon, so no
                // daylight-saving step moves it to another day.
                function cellDate(i) {
                    var first = new Date(visibleYear, visibleMonth, 1, 12, 0, 0)
                    var lead = (first.getDay() - firstDay + 7) % 7
                    return new Date(visibleYear, visibleMonth, 1 - lead + i, 12, 0, 0)
                }
                function sameDay(a, b) {
                    return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
                }

                Rectangle {
                    id: calBar
                    width: parent.width; height: 75
                    color: "steelblue"
                    Text {
                        objectName: "calPrevious"
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: 75; horizontalAlignment: Text.AlignHCenter
                        text: "<"; color: "white"; font.pixelSize: 75 * 0.6; font.bold: true
                        MouseArea { anchors.fill: parent; onClicked: calDate.step(-1) }
                    }
                    Text {
                        objectName: "calTitle"
                        anchors.centerIn: parent
                        text: Qt.locale().standaloneMonthName(calDate.visibleMonth) + " " + calDate.visibleYear
                        color: "white"; font.pixelSize: 32
                    }
                    Text {
                        objectName: "calNext"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 75; horizontalAlignment: Text.AlignHCenter
                        text: ">"; color: "white"; font.pixelSize: 75 * 0.6; font.bold: true
                        MouseArea { anchors.fill: parent; onClicked: calDate.step(1) }
                    }
                }
                Row {
                    id: weekDays
                    anchors.top: calBar.bottom
                    Repeater {
                        model: 7
                        Text {
                            width: calDate.width / 7; height: 26
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            text: Qt.locale().dayName((calDate.firstDay + index) % 7, Locale.ShortFormat)
                            color: "#727272"; font.pixelSize: 15
                        }
                    }
                }
                Grid {
                    anchors.top: weekDays.bottom
                    columns: 7
                    Repeater {
                        model: 42
                        Rectangle {
                            readonly property date cell: calDate.cellDate(index)
                            readonly property bool inMonth: cell.getMonth() === calDate.visibleMonth
                            readonly property bool selected: calDate.sameDay(cell, calDate.selectedDate)
                            objectName: "calDay_" + Qt.formatDate(cell, "yyyy-MM-dd")
                            width: calDate.width / 7; height: (calDate.height - 101) / 6
                            color: selected ? "steelblue" : "white"
                            opacity: inMonth ? 1.0 : 0.15
                            border.color: "#E4E1DC"; border.width: 1
                            Text {
                                anchors.centerIn: parent
                                text: cell.getDate()
                                color: selected ? "white" : "#2B2B2B"
                                font.pixelSize: 18
                            }
                            MouseArea { anchors.fill: parent; onClicked: rectangle1.pickDate(cell) }
                        }
                    }
                }
            }
        }

        // Time
        Column {
            anchors { right: parent.right; rightMargin: 50; top: parent.top; topMargin: 12 }
            spacing: 6
            Text { text: qsTr("Time"); color: "#2B2B2B"; font.pixelSize: 24; font.bold: true }
            Row {
                id: timeSetter
                spacing: 12
                Repeater {
                    model: rectangle1.isTwelveHourTime ? ["hour", "colon", "minute", "ampm"] : ["hour", "colon", "minute"]
                    Column {
                        objectName: "timeColumn_" + modelData
                        spacing: 4
                        readonly property bool stepper: modelData !== "colon"
                        Image {
                            objectName: "plus_" + modelData
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 80; height: 80
                            sourceSize: Qt.size(96, 96)
                            source: "../images/Plus.png"
                            opacity: parent.stepper ? (plusArea.pressed ? 0.5 : 1.0) : 0
                            MouseArea {
                                id: plusArea
                                anchors.fill: parent
                                enabled: parent.parent.stepper
                                onClicked: {
                                    if (modelData === "hour") DateTime.addCapturedHour()
                                    else if (modelData === "minute") DateTime.addCapturedMinute()
                                    else rectangle1.toggleAmPm()
                                }
                            }
                        }
                        Text {
                            objectName: "value_" + modelData
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: modelData === "colon" ? 40 : 150
                            height: 108
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "#2B2B2B"
                            font.pixelSize: 96
                            text: modelData === "hour" ? rectangle1.twoDigits(rectangle1.hours)
                                  : modelData === "minute" ? rectangle1.twoDigits(rectangle1.minutes)
                                  : modelData === "ampm" ? (rectangle1.isPM === 0 ? "AM" : "PM") : ":"
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 40
                        }
                        Image {
                            objectName: "minus_" + modelData
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 80; height: 80
                            sourceSize: Qt.size(96, 96)
                            source: "../images/Minus.png"
                            opacity: parent.stepper ? (minusArea.pressed ? 0.5 : 1.0) : 0
                            MouseArea {
                                id: minusArea
                                anchors.fill: parent
                                enabled: parent.parent.stepper
                                onClicked: {
                                    if (modelData === "hour") DateTime.subtractCapturedHour()
                                    else if (modelData === "minute") DateTime.subtractCapturedMinute()
                                    else rectangle1.toggleAmPm()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    NavigationButton {
        id: bSave
        objectName: "bSave"
        anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
        width: 220; height: 70
        enabled: rectangle1.saveEnabled
        color: "#C2B59B"
        borderColor: "#C2B59B"
        textColor: "#1A1A1A"
        boldText: true
        textOnButton: qsTr("Save")
        onClicked: rectangle1.saveAndLeave()
    }
}
