import QtQuick 2.12
import "../Components"

// A setup-style page built from the shared components, to look at the root
// window's overlays over a real screen.
Screen {
    color: "#141312"
    ScreenNavigationHeader {
        id: header
        currentScreenNameText: "Machine Settings"
        returnScreenNameText: "Advanced"
    }
    Column {
        anchors { left: parent.left; top: header.bottom; margins: 60 }
        spacing: 28
        Text { text: "Dispense"; color: "#C2B59B"; font.pixelSize: 28; font.bold: true }
        Row {
            spacing: 24
            Text { width: 360; text: "Brew temperature (°F)"; color: "white"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
            TextInputWNumberPad { dataValue: 200; dataMin: 180; dataMax: 205; dataName: "Brew temperature" }
        }
        Row {
            spacing: 24
            Text { width: 360; text: "Cup size"; color: "white"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
            QuelmComboBox { model: ["Small", "Medium", "Large"]; selectedIndex: 1 }
        }
        Row {
            spacing: 24
            Text { width: 360; text: "Leave room for cream"; color: "white"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
            CheckboxCustom { selected: true }
        }
        MySlider { width: 600; from: 0; to: 100; value: 60; sliderUnits: "%" }
    }
    SpinBoxCustom { anchors { right: parent.right; rightMargin: 100; top: header.bottom; topMargin: 60 } valueShown: 12 }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        spacing: 40
        NavigationButton { textOnButton: "Discard" }
        NavigationButton { textOnButton: "Save"; color: "#C2B59B"; textColor: "#1A1A1A"; boldText: true }
    }
    ScreenFooter {}
}
