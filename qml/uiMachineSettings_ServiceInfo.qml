// The "Service" tab of the machine-settings menu: the service contact
// record (ServiceInfo), the serial number and the training link. The menu's
// save and cancel controls call ServiceInfo.saveModified / discardModified.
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

    // Editing from the technician level up; below it the values are dimmed.
    readonly property bool editable: Password.accessLevel >= Password_c.TECHNICIAN
    readonly property string serialNumber: typeof Model !== "undefined" ? Model.serialNumberString : ""
    readonly property string trainingLink: typeof TrainingMaterial !== "undefined" ? TrainingMaterial.trainingLink : ""
    readonly property color textColor: "#333333"
    readonly property int fontSize: 22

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
            model: [
                { name: "contactName", label: qsTr("Contact Name:"), maxLength: 40, own: true },
                { name: "company", label: qsTr("Company:"), maxLength: 40, own: true },
                { name: "phoneNumber", label: qsTr("Phone Number:"), maxLength: 20, own: true },
                { name: "assetTag", label: qsTr("Asset Tag Number:"), maxLength: 20, own: true },
                { name: "serialNumber", label: qsTr("Serial Number:"), maxLength: 10, own: false },
                { name: "trainingLink", label: qsTr("Training Link:"), maxLength: 0, own: false }
            ]
            delegate: Row {
                spacing: 20
                Text {
                    width: 240
                    height: 48
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    text: modelData.label
                    font.pixelSize: page.fontSize
                    color: page.textColor
                }
                Rectangle {
                    objectName: modelData.name + "Box"
                    width: 420
                    height: 48
                    radius: 6
                    border.color: "#9a9a9a"
                    color: "#f4f4f4"
                    enabled: page.editable && modelData.own
                    opacity: page.editable ? 1.0 : 0.5
                    TextInput {
                        objectName: modelData.name + "Input"
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font.pixelSize: page.fontSize
                        color: page.textColor
                        maximumLength: modelData.maxLength > 0 ? modelData.maxLength : 32767
                        readOnly: !parent.enabled
                        text: modelData.own ? ServiceInfo[modelData.name] : page[modelData.name]
                        onEditingFinished: if (modelData.own) ServiceInfo[modelData.name] = text
                    }
                }
            }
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
            height: 330
            enabled: page.editable
            opacity: page.editable ? 1.0 : 0.5
            selectedDate: ServiceInfo.installDate !== "" ? Date.fromLocaleString(Qt.locale("C"), ServiceInfo.installDate, "yyyy-MM-dd") : new Date()
            onClicked: ServiceInfo.installDate = Qt.formatDate(date, "yyyy-MM-dd")
            style: CalendarStyle {
                gridVisible: false
                background: Rectangle { color: "#f4f4f4"; radius: 6 }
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
            enabled: page.editable
            opacity: page.editable ? 1.0 : 0.5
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
}
