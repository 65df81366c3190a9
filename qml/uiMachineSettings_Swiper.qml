// The "Swiper" tab of the machine-settings menu: which swiper is installed,
// the removable one or the non-removable one. A choice goes into the swiper
// style's pending value; the menu's save and cancel controls call its save
// and discardModified.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_Swiper"
    width: 1280
    height: 640
    color: "#ffffff"

    readonly property bool hasStyle: typeof SwiperStyle !== "undefined" && SwiperStyle !== null
    readonly property bool nonremovable: hasStyle && SwiperStyle.nonremovableSwiper === true

    function choose(nonremovableChoice) {
        if (hasStyle)
            SwiperStyle.nonremovableSwiper = nonremovableChoice
    }

    Text {
        id: title
        objectName: "swiperStyleTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        text: qsTr("Select the style of swiper that is installed")
        font.pixelSize: 28
        font.bold: true
        color: "#333333"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 50
        spacing: 160
        Repeater {
            model: [
                { name: "removable", image: "../images/SwiperStyle1.png", label: qsTr("Removable"), nonremovable: false },
                { name: "nonremovable", image: "../images/SwiperStyle2.png", label: qsTr("Nonremovable"), nonremovable: true }
            ]
            delegate: Column {
                spacing: 30
                Image {
                    objectName: modelData.name + "Image"
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: modelData.image
                    width: 300; height: 240
                    MouseArea { anchors.fill: parent; onClicked: page.choose(modelData.nonremovable) }
                }
                QuelmRadioButton {
                    objectName: modelData.name + "Choice"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.label
                    labelColor: "#333333"
                    checked: page.nonremovable === modelData.nonremovable
                    showHighlight: true
                    onClicked: {
                        page.choose(modelData.nonremovable)
                        // The radio button set itself; the property decides.
                        checked = Qt.binding(function () { return page.nonremovable === modelData.nonremovable })
                    }
                }
            }
        }
    }
}
