import QtQuick 2.12

// The hot-water warning: "WARNING" with its sign above, the hot-water
// picture, "HOT WATER" / "can cause severe burns" and a statement below.
// Shown only on machines with the clean-in-place option.
Rectangle {
    id: cleaningWarningLabel
    objectName: "cleaningWarningLabel"
    property string strWarningStatement: qsTr("CAUTION")
    property bool boolWarningStatementBold: false
    property bool boolWarningBackground: false
    property int intBorderWidth: 4
    readonly property color clrSafetyOrange: "#e57200"
    readonly property color clrSafetyBlack: "#211e16"

    width: 1000
    height: 220
    visible: typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.detected === true
    color: boolWarningBackground ? clrSafetyOrange : "white"
    border.color: clrSafetyBlack
    border.width: intBorderWidth

    Column {
        anchors.fill: parent
        anchors.margins: cleaningWarningLabel.intBorderWidth
        Rectangle {
            width: parent.width
            height: parent.height * 0.35
            color: cleaningWarningLabel.clrSafetyOrange
            Row {
                anchors.centerIn: parent
                spacing: 16
                Image {
                    source: "qrc:/images/warning.png"
                    height: cleaningWarningLabel.height * 0.28; width: height
                    sourceSize: Qt.size(96, 96)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("WARNING")
                    color: cleaningWarningLabel.clrSafetyBlack
                    font.pixelSize: Math.max(18, cleaningWarningLabel.height * 0.2)
                    font.bold: true
                }
            }
        }
        Row {
            width: parent.width
            height: parent.height * 0.65
            spacing: 12
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/hotWaterDispenseWarning.png"
                height: parent.height * 0.9; width: height * 1.5
                sourceSize: Qt.size(360, 240)
                fillMode: Image.PreserveAspectFit
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.3
                Text { text: qsTr("HOT WATER"); color: cleaningWarningLabel.clrSafetyBlack; font.pixelSize: 24; font.bold: true }
                Text { width: parent.width; text: qsTr("can cause severe burns"); color: cleaningWarningLabel.clrSafetyBlack; font.pixelSize: 20; wrapMode: Text.WordWrap }
            }
            Text {
                objectName: "txtWarningStatement"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.7 - parent.height * 1.35 - 24
                text: cleaningWarningLabel.strWarningStatement
                color: cleaningWarningLabel.clrSafetyBlack
                font.pixelSize: 22
                font.bold: cleaningWarningLabel.boolWarningStatementBold
                wrapMode: Text.WordWrap
            }
        }
    }
}
