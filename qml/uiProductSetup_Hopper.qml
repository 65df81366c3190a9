// The bean hoppers: which coffee product each hopper holds and whether it
// is in use. Every operator action goes to HopperManager's pending copy at
// once; the product set-up frame saves or discards it when the operator
// leaves. Opening the page writes nothing.
import QtQuick 2.12
import ControlBoard_c 1.0
import "Components"

Screen {
    id: page
    objectName: "uiProductSetup_Hopper"
    width: 1280
    height: 640
    color: "white"

    readonly property bool hasStores: typeof HopperManager !== "undefined" && typeof ProductController !== "undefined"
    readonly property var coffeeModel: hasStores ? ProductController.productCoffeeModel : []
    readonly property bool hasCoffee: coffeeModel.length > 0
    readonly property bool centerHopper: typeof Model !== "undefined" && Model.hasCenterBeanHopper()
    readonly property bool threeHoppers: typeof Model !== "undefined" && Model.hasThreeBeanHoppers()
    readonly property var dialog: typeof genericDialogBox !== "undefined" ? genericDialogBox : null

    function storedProductIndex(position) {
        if (!hasStores)
            return 0
        return ProductController.productIndexFromIdInCoffeeModel(HopperManager.productCoffeeIds[position])
    }
    function storedEnabled(position) {
        return hasStores && HopperManager.productCoffeeEnabled[position] === true && hasCoffee
    }

    // The operator moved a list: the hopper takes the product shown.
    function productMoved(list, position) {
        if (!list.initialised || list.currentHopperIndex === list.startingIndex || !hasStores)
            return
        HopperManager.productIdSet(true, position, ProductController.productIdFromIndexInCoffeeModel(list.currentHopperIndex))
    }

    // The operator ticked or cleared a hopper.
    function enableChanged(list, position) {
        if (!hasStores)
            return
        var box = list.enableCheckBox
        if (box.checked && !hasCoffee) {
            if (dialog) {
                dialog.titleBarColor = "red"
                dialog.buttonMode = dialog.modeOkCancel
                dialog.eventDialogBox(qsTr("No Coffee Products Available"),
                                      qsTr("Please add some Coffee Products to the Product Library."), "noCoffeeProducts", true)
            }
            box.checked = false
        }
        HopperManager.enabledSet(true, position, box.checked)
        if (box.checked)
            HopperManager.productIdSet(true, position, ProductController.productIdFromIndexInCoffeeModel(list.currentHopperIndex))
    }

    Image {
        objectName: "beanHoppersPicture"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 160
        source: "../images/BeanHoppers.png"
        fillMode: Image.PreserveAspectFit
    }

    Text {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: qsTr("Select Coffee For Each Hopper")
        color: "#1A1A1A"
        font.pixelSize: 28
        font.bold: true
    }

    Item {
        id: hoppers
        anchors { top: title.bottom; topMargin: 40; horizontalCenter: parent.horizontalCenter }
        width: (page.centerHopper ? 3 : 2) * 130 + (page.centerHopper ? 2 : 1) * 60
        height: 172

        Repeater {
            id: containers
            model: [
                { position: ControlBoard_c.HOPPER_LEFT, name: qsTr("LEFT") },
                { position: ControlBoard_c.HOPPER_CENTER, name: qsTr("CENTER") },
                { position: ControlBoard_c.HOPPER_RIGHT, name: qsTr("RIGHT") }
            ]
            delegate: Rectangle {
                id: container
                objectName: "hopperContainer_" + modelData.position
                readonly property int position: modelData.position
                // The centre sits between left and right; the right one moves
                // next to the left one on the model without a centre hopper.
                x: position === ControlBoard_c.HOPPER_LEFT ? 0
                   : position === ControlBoard_c.HOPPER_CENTER ? 190
                   : (page.threeHoppers ? 380 : 190)
                visible: position !== ControlBoard_c.HOPPER_CENTER || page.centerHopper
                width: 130
                height: 172
                radius: 5
                color: "#C2B59B"

                FlickableHopperList {
                    id: list
                    anchors.fill: parent
                    index: container.position
                    hopperName: modelData.name
                    showProductName: true
                    columSpacing: 7
                    enableButtonTopMargin: 50
                    model: page.coffeeModel
                    startingIndex: page.storedProductIndex(container.position)
                    startinghopperEnabled: page.storedEnabled(container.position)
                    property bool initialised: false
                    Component.onCompleted: {
                        currentHopperIndex = startingIndex
                        initialised = true
                    }
                    onCurrentHopperIndexChanged: page.productMoved(list, container.position)
                    onEnableCheckBoxCheckChanged: page.enableChanged(list, container.position)
                }
            }
        }
    }
}
