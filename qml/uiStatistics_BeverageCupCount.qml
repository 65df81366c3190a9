import QtQuick 2.12
import QtQuick.Controls 2.12
import "Components"

// Cups per recipe and size, current and lifetime, with the resets.
Item {
    id: cupCount
    objectName: "uiStatistics_BeverageCupCount"

    property string beverageToReset: ""
    property bool resetTotalActive: false
    property bool anyLifetime: false

    function sizeLabel(i) {
        if (typeof CustomizeUI !== "undefined" && CustomizeUI.sizeLabelsLine1Hot && CustomizeUI.sizeLabelsLine1Hot.length > i)
            return CustomizeUI.sizeLabelsLine1Hot[i]
        return [qsTr("Small"), qsTr("Medium"), qsTr("Large"), qsTr("Extra Large"), qsTr("Carafe")][i]
    }
    function perSize(list, i) { return list && list.length > i ? list[i] : 0 }
    function trademark(text) {
        return typeof qmlRoot !== "undefined" && typeof qmlRoot.formatRegisteredTrademark === "function"
                ? qmlRoot.formatRegisteredTrademark(text) : text
    }

    function askReset(question, eventId) {
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeResetCancel
        genericDialogBox.okVisible = true
        genericDialogBox.eventDialogBox(qsTr("Reset Statistics"), question, eventId, true)
    }
    function onDialogAccepted(eventId) {
        if (eventId === "resetAll" && resetTotalActive)
            DrinkMetrics.clearAllCurrentCupCountData()
        else if (eventId === "resetCurrent" && !resetTotalActive)
            DrinkMetrics.clearCurrentCupCountData(beverageToReset)
        else
            return
        resetTotalActive = false
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId === "resetAll" || genericDialogBox.eventId === "resetCurrent")
            resetTotalActive = false
    }

    Component.onCompleted: {
        DrinkMetrics.updateRecipeMetrics()
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
    }

    Row {
        id: heading
        anchors { top: parent.top; topMargin: 10; left: parent.left; leftMargin: 456 }
        Repeater {
            model: 5
            Text {
                objectName: "sizeHeading_" + index
                width: 90
                horizontalAlignment: Text.AlignHCenter
                text: cupCount.sizeLabel(index)
                // A long size name ("Extra Large", "Très grand") is drawn
                // smaller to stay whole over its column.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: "#2B2B2B"
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    ListView {
        id: list
        objectName: "recipeList"
        anchors { top: heading.bottom; topMargin: 8; left: parent.left; right: parent.right; margins: 10 }
        height: 3 * 156
        spacing: 6
        clip: true
        model: DrinkMetrics.getRecipeMetricModel()
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: BeverageStatisticsContainer {
            width: list.width - 20
            beverageUniqueID: recipeID
            beverageImage: AppPaths.contentImagesRecipesWorkingUrl + imgPath
            beverageName: altProductName !== undefined && String(altProductName) !== "" ? name + "/" + altProductName : name
            countCurrentSize1: currentCupCountSize1
            countCurrentSize2: currentCupCountSize2
            countCurrentSize3: currentCupCountSize3
            countCurrentSize4: currentCupCountSize4
            countCurrentSize5: currentCupCountVol5
            countLifeTimeSize1: lifeTimeVo11
            countLifeTimeSize2: lifeTimeVo12
            countLifeTimeSize3: lifeTimeVo13
            countLifeTimeSize4: lifeTimeVo14
            countLifeTimeSize5: lifeTimeVo15
            Component.onCompleted: if (lifeTimeCupCountTotal > 0) cupCount.anyLifetime = true
            onSignalResetButtonClicked: {
                cupCount.beverageToReset = beverageUniqueID
                cupCount.resetTotalActive = false
                cupCount.askReset(qsTr("Reset the current ") + cupCount.trademark(beverageName) + qsTr(" statistics?"), "resetCurrent")
            }
        }
    }

    Text {
        objectName: "noStatistics"
        anchors.centerIn: list
        visible: list.count === 0 || !cupCount.anyLifetime
        text: qsTr("No Statistics To Display")
        color: "#2B2B2B"
        font.pixelSize: 28
    }

    TotalStatisticsContainer {
        id: total
        objectName: "totalRow"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        beverageName: qsTr("Total")
        countCurrentSize1: cupCount.perSize(DrinkMetrics.countCurrentCupCountPerSize, 0)
        countCurrentSize2: cupCount.perSize(DrinkMetrics.countCurrentCupCountPerSize, 1)
        countCurrentSize3: cupCount.perSize(DrinkMetrics.countCurrentCupCountPerSize, 2)
        countCurrentSize4: cupCount.perSize(DrinkMetrics.countCurrentCupCountPerSize, 3)
        countCurrentSize5: cupCount.perSize(DrinkMetrics.countCurrentCupCountPerSize, 4)
        countLifeTimeSize1: cupCount.perSize(DrinkMetrics.countLifeTimeCupCountPerSize, 0)
        countLifeTimeSize2: cupCount.perSize(DrinkMetrics.countLifeTimeCupCountPerSize, 1)
        countLifeTimeSize3: cupCount.perSize(DrinkMetrics.countLifeTimeCupCountPerSize, 2)
        countLifeTimeSize4: cupCount.perSize(DrinkMetrics.countLifeTimeCupCountPerSize, 3)
        countLifeTimeSize5: cupCount.perSize(DrinkMetrics.countLifeTimeCupCountPerSize, 4)
        onSignalResetButtonClicked: {
            cupCount.resetTotalActive = true
            cupCount.askReset(qsTr("Reset all the current statistics?"), "resetAll")
        }
    }
}
