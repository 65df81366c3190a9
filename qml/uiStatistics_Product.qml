import QtQuick 2.12
import QtQuick.Controls 2.12
import Locale_c 1.0
import "Components"

// Grams of coffee per product, current and lifetime, in pounds or kilograms.
Item {
    id: productTab
    objectName: "uiStatistics_Product"

    property string beverageToReset: ""
    property bool resetTotalActive: false
    property bool anyAmount: false
    readonly property bool usUnits: LocaleClass.measurementUnits === Locale_c.US
    readonly property real factor: usUnits ? DrinkMetrics.GRAMS_TO_POUNDS : DrinkMetrics.GRAMS_TO_KILOGRAMS
    readonly property string unitText: usUnits ? qsTr("(lbs)") : qsTr("(kg)")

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
        if (eventId === "resetAllProduct" && resetTotalActive)
            DrinkMetrics.clearAllCurrentProductData()
        else if (eventId === "reset" && !resetTotalActive)
            DrinkMetrics.clearCurrentProductData(beverageToReset)
        else
            return
        resetTotalActive = false
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId === "resetAllProduct" || genericDialogBox.eventId === "reset")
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

    Text {
        id: heading
        objectName: "amountHeading"
        anchors { top: parent.top; topMargin: 10; left: parent.left; leftMargin: 620 }
        text: qsTr("Amount ") + productTab.unitText
        color: "#2B2B2B"
        font.pixelSize: 20
        font.bold: true
    }

    ListView {
        id: list
        objectName: "productList"
        anchors { top: heading.bottom; topMargin: 8; left: parent.left; right: parent.right; margins: 10 }
        height: 3 * 156
        spacing: 6
        clip: true
        model: DrinkMetrics.getProductMetricModel()
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: ProductStatisticsContainer {
            width: list.width - 20
            beverageUniqueID: productID
            beverageImage: AppPaths.contentImagesProductsWorkingUrl + imgPathProduct
            beverageName: productName
            timeCurrentGrind: currentUsageTotal * productTab.factor
            timeLifeTimeGrind: lifeTimeUsageTotal * productTab.factor
            Component.onCompleted: if (currentUsageTotal > 0 || lifeTimeUsageTotal > 0) productTab.anyAmount = true
            onSignalResetButtonClicked: {
                productTab.beverageToReset = beverageUniqueID
                productTab.resetTotalActive = false
                productTab.askReset(qsTr("Reset the current ") + productTab.trademark(beverageName) + qsTr(" statistics?"), "reset")
            }
        }
    }

    Text {
        objectName: "noStatistics"
        anchors.centerIn: list
        visible: list.count === 0 || !productTab.anyAmount
        text: qsTr("No Statistics To Display")
        color: "#2B2B2B"
        font.pixelSize: 28
    }

    TotalProductStatisticsContainer {
        objectName: "totalRow"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        currentAllProductTotal: DrinkMetrics.productCurrentTotal * productTab.factor
        lifetimeAllProductTotal: DrinkMetrics.productLifeTimeTotal * productTab.factor
        onSignalResetButtonClicked: {
            productTab.resetTotalActive = true
            productTab.askReset(qsTr("Reset all the current product statistics?  This will also reset each beverage's individual current product total."), "resetAllProduct")
        }
    }
}
