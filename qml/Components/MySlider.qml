import QtQuick 2.12
import QtQuick.Controls 2.12

// A slider with an optional value text and units.
Item {
    id: root
    width: 500
    height: 90

    property alias from: slider.from
    property alias to: slider.to
    property alias value: slider.value
    property alias stepSize: slider.stepSize
    property int precision: 0
    property string sliderUnits: ""
    property bool showValue: true
    property color textColor: "white"
    property color trackColor: "#4A4642"
    property color fillColor: "#C2B59B"

    signal valueUpdate(real value)
    signal sliderPressed()
    signal sliderReleased()

    Slider {
        id: slider
        anchors { left: parent.left; right: valueText.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        onMoved: root.valueUpdate(value)
        onPressedChanged: pressed ? root.sliderPressed() : root.sliderReleased()
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 10
            radius: 5
            color: root.trackColor
            Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 5; color: root.fillColor }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 44; height: 44; radius: 22
            color: slider.pressed ? "#E8DFCC" : "white"
            border.color: root.fillColor
            border.width: 3
        }
    }
    Text {
        id: valueText
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: root.showValue ? 130 : 0
        visible: root.showValue
        text: slider.value.toFixed(root.precision) + (root.sliderUnits !== "" ? " " + root.sliderUnits : "")
        color: root.textColor
        font.pixelSize: 28
        horizontalAlignment: Text.AlignRight
    }
}
