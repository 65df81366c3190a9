import QtQuick 2.12

// Stands in for the grinder calibration page in the editor's tests.
Item {
    objectName: "calibrationStandIn"
    signal popupShown()
    signal popupHidden()
    signal killParent()
    Text { anchors.centerIn: parent; text: "Calibration"; font.pixelSize: 30 }
}
