// The "Service" tab of the machine-settings menu: the service contact
// record (ServiceInfo), the serial number and the training link, and the
// memory and storage figures of the system monitor (gathered anew, with the
// page cache dropped, each time the tab opens; Refresh gathers them again).
// The menu's save and cancel controls call ServiceInfo.saveModified /
// discardModified.
import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import Password_c 1.0

Rectangle {
    id: page
    objectName: "uiMachineSettings_ServiceInfo"
    width: 1280
    height: 640
    color: "#ffffff"

    // Editing from the technician level up; below it the values are plain
    // text (no entry boxes, no calendar) with a note saying so.
    readonly property bool editable: Password.accessLevel >= Password_c.TECHNICIAN
    readonly property string serialNumber: typeof Model !== "undefined" ? Model.serialNumberString : ""
    readonly property string trainingLink: typeof TrainingMaterial !== "undefined" ? TrainingMaterial.trainingLink : ""
    readonly property color textColor: "#333333"
    readonly property int fontSize: 22
    readonly property bool monitorThere: typeof SysMonitor !== "undefined" && SysMonitor !== null

    // Whole mebibytes, as the figures are bytes.
    function megabytes(bytes) { return Math.round(Number(bytes) / 1048576) }
    function figure(free, total) {
        if (!monitorThere || Number(total) <= 0)
            return qsTr("not measured yet")
        var used = Math.round((Number(total) - Number(free)) / Number(total) * 100)
        return qsTr("%1 MB free of %2 MB (%3% used)").arg(megabytes(free)).arg(megabytes(total)).arg(used)
    }

    Component.onCompleted: if (monitorThere) SysMonitor.freeCache()

    function openKeyboard(name, label, value, maxLength, number) {
        if (!editable || typeof myKeyboardEntry === "undefined" || !myKeyboardEntry)
            return
        myKeyboardEntry.txtObjName = name
        myKeyboardEntry.labelText = label
        myKeyboardEntry.txtInitValue = value
        myKeyboardEntry.maximumCharLength = maxLength
        myKeyboardEntry.typeInput = number ? myKeyboardEntry.type_NUMBER : myKeyboardEntry.type_TEXT
        myKeyboardEntry.show()
    }

    Text {
        id: note
        objectName: "serviceNote"
        x: 40; y: 24
        text: qsTr("Please use the provided contact information should the machine require service")
        font.italic: true
        font.pixelSize: page.fontSize
        color: page.textColor
    }

    Column {
        id: fields
        x: 40
        anchors.top: note.bottom
        anchors.topMargin: 30
        spacing: 16

        Repeater {
            // Touching a box opens the root's keyboard entry; the menu stores
            // the accepted text (contact fields through ServiceInfo, the serial
            // number through the machine identity, the training link).
            model: [
                { name: "contactName", label: qsTr("Contact Name:"), maxLength: 40, number: false },
                { name: "company", label: qsTr("Company:"), maxLength: 40, number: false },
                { name: "phoneNumber", label: qsTr("Phone Number:"), maxLength: 20, number: false },
                { name: "assetTag", label: qsTr("Asset Tag Number:"), maxLength: 20, number: false },
                { name: "serialNumber", label: qsTr("Serial Number:"), maxLength: 10, number: true },
                { name: "trainingLink", label: qsTr("Training Link:"), maxLength: 256, number: false }
            ]
            delegate: Row {
                spacing: 20
                readonly property string value: {
                    switch (modelData.name) {
                    case "serialNumber": return page.serialNumber
                    case "trainingLink": return page.trainingLink
                    }
                    return ServiceInfo[modelData.name]
                }
                Text {
                    width: 240
                    height: 48
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    text: modelData.label
                    font.pixelSize: page.fontSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    color: page.textColor
                }
                Rectangle {
                    objectName: modelData.name + "Box"
                    width: 420
                    height: 48
                    radius: 6
                    border.color: page.editable ? "#9a9a9a" : "transparent"
                    color: !page.editable ? "transparent" : boxArea.pressed ? "#e4e0da" : "#f4f4f4"
                    enabled: page.editable
                    Text {
                        objectName: modelData.name + "Value"
                        anchors { fill: parent; leftMargin: page.editable ? 12 : 0; rightMargin: 12 }
                        verticalAlignment: Text.AlignVCenter
                        // A value at the longest its keyboard takes (40
                        // characters) is drawn smaller to stay whole.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        font.pixelSize: page.fontSize
                        color: page.textColor
                        text: value
                    }
                    MouseArea {
                        id: boxArea
                        anchors.fill: parent
                        onClicked: page.openKeyboard(modelData.name, modelData.label, value, modelData.maxLength, modelData.number)
                    }
                }
            }
        }
        Text {
            objectName: "readOnlyNote"
            visible: !page.editable
            width: 680
            wrapMode: Text.WordWrap
            text: qsTr("Read only: these values can be changed from the technician access level.")
            font.pixelSize: 20
            font.italic: true
            color: "#6b4f3a"
        }
    }

    Column {
        x: 780
        anchors.top: fields.top
        spacing: 16

        Row {
            spacing: 16
            Text {
                height: 48
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Install Date:")
                font.pixelSize: page.fontSize
                color: page.textColor
            }
            Text {
                objectName: "installDateText"
                height: 48
                verticalAlignment: Text.AlignVCenter
                text: ServiceInfo.installDate !== "" ? ServiceInfo.installDate : qsTr("[Select Date]")
                color: ServiceInfo.installDate !== "" ? page.textColor : "red"
                font.pixelSize: page.fontSize
            }
        }

        Calendar {
            id: calendar
            objectName: "installDateCalendar"
            width: 420
            // With the date above and Clear below, the column ends inside
            // the page.
            height: 290
            visible: page.editable
            enabled: page.editable
            // Without a date, today by the machine's clock.
            selectedDate: ServiceInfo.installDate !== "" ? Date.fromLocaleString(Qt.locale("C"), ServiceInfo.installDate, "yyyy-MM-dd")
                                                         : typeof DateTime !== "undefined" ? DateTime.getCurrentTime() : new Date()
            onClicked: ServiceInfo.installDate = Qt.formatDate(date, "yyyy-MM-dd")
            style: CalendarStyle {
                gridVisible: false
                background: Rectangle { color: "#f4f4f4"; radius: 6 }
                // Month title and day names sized for the page, so the
                // longest month and day names of each language fit.
                navigationBar: Rectangle {
                    height: 44
                    color: "#e8e4de"
                    radius: 6
                    Text {
                        objectName: "calendarPrevMonth"
                        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                        text: "\u25C0"
                        color: page.textColor
                        font.pixelSize: 20
                        MouseArea { anchors { fill: parent; margins: -10 } onClicked: control.showPreviousMonth() }
                    }
                    Text {
                        objectName: "calendarTitle"
                        anchors { left: parent.left; right: parent.right; leftMargin: 48; rightMargin: 48; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignHCenter
                        text: styleData.title
                        color: page.textColor
                        font.pixelSize: 20
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                    }
                    Text {
                        objectName: "calendarNextMonth"
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        text: "\u25B6"
                        color: page.textColor
                        font.pixelSize: 20
                        MouseArea { anchors { fill: parent; margins: -10 } onClicked: control.showNextMonth() }
                    }
                }
                dayOfWeekDelegate: Item {
                    implicitHeight: 30
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: control.__locale.dayName(styleData.dayOfWeek, control.dayOfWeekFormat)
                        color: "#727272"
                        font.pixelSize: 15
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                    }
                }
                dayDelegate: Rectangle {
                    color: styleData.selected ? "#6b4f3a" : "transparent"
                    radius: 4
                    Text {
                        anchors.centerIn: parent
                        text: styleData.date.getDate()
                        font.pixelSize: 18
                        color: styleData.selected ? "white" : (styleData.visibleMonth ? page.textColor : "#b0b0b0")
                    }
                }
            }
        }

        Rectangle {
            objectName: "clearInstallDateButton"
            width: 420
            height: 56
            radius: 8
            color: clearArea.pressed ? "#4f3a2b" : "#6b4f3a"
            visible: page.editable
            enabled: page.editable
            Text {
                anchors.centerIn: parent
                text: qsTr("Clear Install Date")
                color: "white"
                font.pixelSize: page.fontSize
            }
            MouseArea {
                id: clearArea
                anchors.fill: parent
                onClicked: ServiceInfo.installDate = ""
            }
        }
    }

    Column {
        id: memory
        objectName: "memoryFigures"
        x: 40
        anchors { bottom: parent.bottom; bottomMargin: 16 }
        spacing: 4
        Repeater {
            model: [
                { name: "ramFigure", label: qsTr("RAM:"), free: page.monitorThere ? SysMonitor.freeRAMMemory : 0,
                  total: page.monitorThere ? SysMonitor.totalRAMMemory : 0 },
                { name: "appStorageFigure", label: qsTr("Application storage:"), free: page.monitorThere ? SysMonitor.freeDiskMemoryApp : 0,
                  total: page.monitorThere ? SysMonitor.totalDiskMemoryApp : 0 },
                { name: "dataStorageFigure", label: qsTr("Data storage:"), free: page.monitorThere ? SysMonitor.freeDiskMemoryNVM : 0,
                  total: page.monitorThere ? SysMonitor.totalDiskMemoryNVM : 0 }
            ]
            delegate: Row {
                spacing: 12
                Text {
                    width: 240
                    horizontalAlignment: Text.AlignRight
                    text: modelData.label
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    color: page.textColor
                }
                Text {
                    objectName: modelData.name
                    // Room for Refresh beside the figures, left of the
                    // install date's column (x 780).
                    // Room for Refresh beside the figures, left of the
                    // install date's column (x 780).
                    width: 300
                    text: page.figure(modelData.free, modelData.total)
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    color: page.textColor
                }
            }
        }
    }
    Rectangle {
        objectName: "refreshMemoryButton"
        anchors { left: memory.right; leftMargin: 16; verticalCenter: memory.verticalCenter }
        width: Math.max(140, refreshText.implicitWidth + 32)
        height: 48
        radius: 8
        visible: page.monitorThere
        color: refreshArea.pressed ? "#4f3a2b" : "#6b4f3a"
        Text {
            id: refreshText
            anchors.centerIn: parent
            text: qsTr("Refresh")
            color: "white"
            font.pixelSize: 20
        }
        MouseArea {
            id: refreshArea
            anchors.fill: parent
            onClicked: SysMonitor.updateMemoryUsage(false)
        }
    }
}
