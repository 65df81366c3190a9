// The "Auto Clean" tab of the machine-settings menu: the clean-in-place
// unit's settings, each a number field with its limits (a value outside them
// is refused by the pad and the stored one kept), and the colour match.
// Every change is pending in the manager's settings group until the menu's
// Save (save) or its discard (discard).
import QtQuick 2.12
import Password_c 1.0
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_AutoClean"
    width: 1280
    height: 640
    color: "#ffffff"

    readonly property bool hasManager: typeof AutoClean !== "undefined" && AutoClean !== null
    readonly property int level: typeof Password !== "undefined" ? Password.accessLevel : 0
    readonly property bool engineering: level >= Password_c.ENGINEERING
    readonly property int maxDose: hasManager ? AutoClean.maxDose : 100
    // The tank's levels keep low <= full <= max: each field's limits follow the others.
    function fieldMin(field) {
        if (hasManager && field.name === "tankFull")
            return Math.max(field.min, Number(AutoClean.tankVolLowLevel))
        if (hasManager && field.name === "tankMax")
            return Math.max(field.min, Number(AutoClean.tankVolFullLevel))
        return field.min
    }
    function fieldMax(field) {
        if (hasManager && field.name === "tankLow")
            return Math.min(field.max, Number(AutoClean.tankVolFullLevel))
        if (hasManager && field.name === "tankFull")
            return Math.min(field.max, Number(AutoClean.tankVolMaxLevel))
        return field.max
    }

    Text {
        id: title
        x: 40; y: 20
        text: qsTr("Auto Clean")
        font.pixelSize: 26
        font.bold: true
        color: "#333333"
    }

    Column {
        id: fields
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 16
        spacing: 10

        Repeater {
            model: [
                { name: "hotWaterCleans", label: qsTr("Hot Water Cleans"), units: "", property: "numAllowedHotWaterCleans",
                  min: 0, max: 20, float: false, shown: true },
                { name: "brewerDose", label: qsTr("Brewer Dosage"), units: qsTr("ml"), property: "brewerDoseVol",
                  min: 1, max: page.maxDose, float: false, shown: true },
                { name: "swiperRinseVolume", label: qsTr("Swiper Rinse"), units: qsTr("ml"), property: "swiperRinseVolume",
                  min: 1, max: 1000, float: false, shown: true },
                { name: "swiperRinseRate", label: qsTr("Swiper Rinse Rate"), units: qsTr("ml/sec"), property: "swiperRinseRate",
                  min: 0.1, max: 50, float: true, shown: true },
                { name: "tankLow", label: qsTr("Low Level"), units: qsTr("ml"), property: "tankVolLowLevel",
                  min: 1, max: 3000, float: false, shown: page.engineering },
                { name: "tankFull", label: qsTr("Full Level"), units: qsTr("ml"), property: "tankVolFullLevel",
                  min: 1, max: 3000, float: false, shown: page.engineering },
                { name: "tankMax", label: qsTr("Max Level"), units: qsTr("ml"), property: "tankVolMaxLevel",
                  min: 1, max: 3000, float: false, shown: page.engineering }
            ]
            delegate: Row {
                visible: modelData.shown
                spacing: 20
                height: 56
                Text {
                    width: 340
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    color: "#333333"
                    font.pixelSize: 24
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    horizontalAlignment: Text.AlignRight
                }
                TextInputWNumberPad {
                    objectName: modelData.name
                    valueObjectName: modelData.name + "Value"
                    height: 56
                    width: 220
                    numberPadObject: typeof myNumberPad !== "undefined" ? myNumberPad : null
                    dataName: modelData.label
                    dataValue: page.hasManager ? Number(AutoClean[modelData.property]) : 0
                    dataFloat: modelData.float
                    dataPrecision: 1
                    dataMin: page.fieldMin(modelData)
                    dataMax: page.fieldMax(modelData)
                    dataDigitsMax: 4
                    dataUnits: modelData.units
                    fontSize: 26
                    onDataValueEditComplete: {
                        if (page.hasManager)
                            AutoClean[modelData.property] = value
                        // The field shows what the manager kept.
                        dataValue = Qt.binding(function () { return page.hasManager ? Number(AutoClean[modelData.property]) : 0 })
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.float ? qsTr("%1 to %2").arg(Number(modelData.min).toFixed(1)).arg(Number(modelData.max).toFixed(1))
                                          : qsTr("%1 to %2").arg(page.fieldMin(modelData)).arg(page.fieldMax(modelData))
                    color: "#666666"
                    font.pixelSize: 18
                    font.italic: true
                }
            }
        }

        Row {
            spacing: 20
            height: 56
            Text {
                width: 340
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Color Match")
                color: "#333333"
                font.pixelSize: 24
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignRight
            }
            CheckboxCustom {
                id: cbColorMatch
                objectName: "cbColorMatch"
                anchors.verticalCenter: parent.verticalCenter
                selected: page.hasManager && AutoClean.colorMatch === true
                onSelectionClicked: {
                    console.log("Auto Cleaning cbColorMatch: onSelectionClicked: " + selected)
                    if (page.hasManager)
                        AutoClean.colorMatch = selected
                    cbColorMatch.selected = Qt.binding(function () { return page.hasManager && AutoClean.colorMatch === true })
                }
            }
        }
    }
}
