import QtQuick 2.12
import Locale_c 1.0
import "Components"

// Machine counters: lifetime, recent (with their resets) and since power-up.
Item {
    id: machineTab
    objectName: "uiStatistics_Machine"

    property int intActiveResetButtonIndex: 1000
    readonly property bool portrait: typeof ViewManagerUtility !== "undefined" && ViewManagerUtility.portraitMode()
    readonly property bool board: typeof ControlBoard !== "undefined"
    readonly property bool power: typeof PowerMonitor !== "undefined"
    // Recent grinder weights: the resets emit no change signal, so the tab
    // rewrites them itself.
    property var recentWeights: [grinderWeight("left", "Current"), grinderWeight("center", "Current"), grinderWeight("right", "Current")]

    function grinderWeight(side, kind) {
        if (!board)
            return 0
        var getter = ControlBoard[side + "GrinderWeight" + kind + "Get"] || ControlBoard[side + "GrinderWeight" + kind]
        return typeof getter === "function" ? Number(getter()) : 0
    }
    function grams(value) { return LocaleClass.formatNumber(value, 1) + qsTr(" grams") }
    function water(ml) {
        var v = Number(ml) || 0
        if (LocaleClass.measurementUnits === Locale_c.US)
            return LocaleClass.formatNumber(LocaleClass.ouncesFromMilliliters(v) / 128, 1) + qsTr(" gal")
        return LocaleClass.formatNumber(v / 1000, 1) + qsTr(" L")
    }
    // The power-on times belong to the power monitor, which this program
    // does not have yet: the fields say so instead of staying blank.
    readonly property string notAvailable: qsTr("Not available yet")
    function boardValue(name) { return board && ControlBoard[name] !== undefined ? ControlBoard[name] : 0 }

    readonly property var resetButtons: [QT_TR_NOOP("Left Grinder Weight"), QT_TR_NOOP("Center Grinder Weight"),
        QT_TR_NOOP("Right Grinder Weight"), QT_TR_NOOP("Piston Cycles"), QT_TR_NOOP("Water Usage")]

    function onDialogAccepted(eventId) {
        if (eventId !== "resetAll" || intActiveResetButtonIndex === 1000)
            return
        var i = intActiveResetButtonIndex
        intActiveResetButtonIndex = 1000
        if (!board)
            return
        var sides = ["left", "center", "right"]
        if (i <= 2) {
            ControlBoard[sides[i] + "GrinderWeightCurrentReset"]()
            var w = recentWeights.slice()
            w[i] = grinderWeight(sides[i], "Current")
            recentWeights = w
        } else if (i === 3) {
            ControlBoard.pistonCyclesReset()
        } else if (i === 4) {
            ControlBoard.waterUsageReset()
        }
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId === "resetAll")
            intActiveResetButtonIndex = 1000
    }
    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
    }

    Text {
        objectName: "serialNumber"
        anchors { top: parent.top; right: parent.right; margins: 12 }
        text: qsTr("Serial Number") + " : " + Model.serialNumberStringGet()
        color: "#2B2B2B"
        font.pixelSize: 20
    }

    Column {
        id: values
        anchors { left: parent.left; top: parent.top; margins: 16 }
        spacing: 4
        Text { text: qsTr("LIFETIME"); color: "#8A6D3B"; font.pixelSize: 22; font.bold: true }
        StatisticsValueLine { objectName: "lifetimeDrinks"; label: qsTr("Drink Count:"); value: String(DrinkMetrics.totalMachineCupCountsLifetime) }
        StatisticsValueLine { visible: !machineTab.portrait; label: qsTr("Left Total Grind Weight:"); value: machineTab.grams(machineTab.grinderWeight("left", "Lifetime")) }
        StatisticsValueLine { visible: !machineTab.portrait; label: qsTr("Center Total Grind Weight:"); value: machineTab.grams(machineTab.grinderWeight("center", "Lifetime")) }
        StatisticsValueLine { visible: !machineTab.portrait; label: qsTr("Right Total Grind Weight:"); value: machineTab.grams(machineTab.grinderWeight("right", "Lifetime")) }
        StatisticsValueLine { objectName: "lifetimePistonCycles"; label: qsTr("Piston Cycles:"); value: String(machineTab.boardValue("pistonCyclesLifetime")) }
        StatisticsValueLine { objectName: "lifetimeWater"; label: qsTr("Water Usage:"); value: machineTab.water(machineTab.boardValue("waterUsageLifetime")) }
        StatisticsValueLine { objectName: "poweredOnLifetime"; label: qsTr("Powered On Lifetime:"); value: machineTab.power ? String(PowerMonitor.totalOnTime) : machineTab.notAvailable }
        Text { text: qsTr("RECENT"); color: "#8A6D3B"; font.pixelSize: 22; font.bold: true }
        StatisticsValueLine { objectName: "recentDrinks"; label: qsTr("Active Recipe Drink Count:"); value: String(DrinkMetrics.totalCupCountsCurrent) }
        StatisticsValueLine { objectName: "recentLeftWeight"; visible: !machineTab.portrait; label: qsTr("Left Total Grind Weight:"); value: machineTab.grams(machineTab.recentWeights[0]) }
        StatisticsValueLine { visible: !machineTab.portrait; label: qsTr("Center Total Grind Weight:"); value: machineTab.grams(machineTab.recentWeights[1]) }
        StatisticsValueLine { visible: !machineTab.portrait; label: qsTr("Right Total Grind Weight:"); value: machineTab.grams(machineTab.recentWeights[2]) }
        StatisticsValueLine { objectName: "recentPistonCycles"; label: qsTr("Piston Cycles:"); value: String(machineTab.boardValue("pistonCyclesUser")) }
        StatisticsValueLine { objectName: "recentWater"; label: qsTr("Water Usage:"); value: machineTab.water(machineTab.boardValue("waterUsageUser")) }
        StatisticsValueLine { objectName: "lastDrinkName"; twoLines: true; label: qsTr("Beverage Name:"); value: DrinkMetrics.lastDrinkNameGet() }
        StatisticsValueLine { objectName: "lastDrinkTime"; label: qsTr("Beverage Time:"); value: DrinkMetrics.lastDrinkTime() }
        Text { text: qsTr("SINCE POWER CYCLE"); color: "#8A6D3B"; font.pixelSize: 22; font.bold: true }
        StatisticsValueLine { objectName: "uptime"; label: qsTr("Uptime:"); value: machineTab.power ? String(PowerMonitor.currentRunTime) : machineTab.notAvailable }
    }

    Column {
        anchors { right: parent.right; top: parent.top; topMargin: 70; rightMargin: 20 }
        spacing: 12
        Text { text: qsTr("RESET RECENT STATISTICS"); color: "#8A6D3B"; font.pixelSize: 22; font.bold: true }
        Repeater {
            model: machineTab.resetButtons.length
            NavigationButton {
                objectName: "machineReset_" + index
                width: 300
                height: 64
                textOnButton: qsTr(machineTab.resetButtons[index])
                onClicked: {
                    machineTab.intActiveResetButtonIndex = index
                    genericDialogBox.titleBarColor = "yellow"
                    genericDialogBox.buttonMode = genericDialogBox.modeResetCancel
                    genericDialogBox.okVisible = true
                    genericDialogBox.eventDialogBox(qsTr("Reset Statistics"),
                                                    qsTr("Reset the current ") + textOnButton + qsTr(" statistics?"), "resetAll", true)
                }
            }
        }
    }
}
