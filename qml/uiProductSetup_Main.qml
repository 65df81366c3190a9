import QtQuick 2.12
import Password_c 1.0
import "Components"

// The product setup screen: the product library page and, once its page is
// part of the program, the bean-hopper page. Below the library the edit
// strip offers new products and the reset to the shipped defaults, as the
// access level allows. Changes of the hopper assignment and of the products
// are saved or dropped together; leaving a tab or the screen with changes
// asks first.
Screen {
    id: productSetup
    objectName: "uiProductSetup_Main"

    property int currentTab: 0
    property int pendingTarget: -1
    property bool leaving: false
    // Items the operator switched off are left out of the lists.
    property bool hideDisabledItems: false
    readonly property int level: Password.accessLevel
    readonly property bool canAddNewOrDelete: level >= Password_c.SERVICE && !hideDisabledItems
    readonly property bool canReset: level >= Password_c.SERVICE && !hideDisabledItems

    readonly property var hoppers: typeof HopperManager !== "undefined" ? HopperManager : null
    readonly property var products: typeof ProductController !== "undefined" ? ProductController : null
    readonly property bool modified: (hoppers !== null && hoppers.userModifiedData === true)
                                     || (products !== null && products.modified === true)
    readonly property var currentEntry: currentTab >= 0 && currentTab < lmTabs.count ? lmTabs.get(currentTab) : null
    readonly property var currentPage: tabLoader.item

    function hoppersModified() { return hoppers !== null && hoppers.modified() === true }
    function productsModified() { return products !== null && products.modified === true }

    function saveAll() {
        if (hoppersModified())
            hoppers.save()
        if (productsModified())
            products.saveModified()
    }
    function discardAll() {
        if (hoppersModified())
            hoppers.discardModified()
        if (productsModified())
            products.discardModified()
    }

    // ---- Tabs ----

    ListModel { id: lmTabs }

    function pageExists(sourceQML) {
        var component = Qt.createComponent(Qt.resolvedUrl(sourceQML), Component.PreferSynchronous)
        return component.status === Component.Ready
    }
    function addTab(name, sourceQML, library) {
        if (!pageExists(sourceQML))
            return
        lmTabs.append({ name: name, sourceQML: sourceQML, library: library })
    }
    function buildTabs() {
        lmTabs.clear()
        addTab(qsTr("Product Library"), "uiProductSetup_ProductLib.qml", true)
        addTab(qsTr("Bean Hoppers") + "\n" + qsTr("(Where is the Coffee?)"), "uiProductSetup_Hopper.qml", false)
    }
    function loadTab(index) {
        currentTab = index
        var entry = lmTabs.get(index)
        tabLoader.sourceComponent = entry ? Qt.createComponent(Qt.resolvedUrl(entry.sourceQML), Component.PreferSynchronous) : null
    }

    // ---- Unsaved changes ----

    function askToSave(target) {
        pendingTarget = target
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
        genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), "productSetupModified", true)
    }
    function goTo(target) {
        if (target < 0) {
            leaving = true
            ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN")
        } else {
            loadTab(target)
        }
    }
    function requestTab(index) {
        if (index === currentTab)
            return
        if (modified)
            askToSave(index)
        else
            goTo(index)
    }
    function requestLeave() {
        if (modified)
            askToSave(-1)
        else
            goTo(-1)
    }
    function onDialogAccepted(eventId) {
        if (eventId !== "productSetupModified")
            return
        saveAll()
        goTo(pendingTarget)
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId !== "productSetupModified")
            return
        discardAll()
        goTo(pendingTarget)
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        buildTabs()
        loadTab(0)
    }
    // Changes still open when the screen goes another way are dropped.
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        if (!leaving && modified)
            discardAll()
    }

    // ---- Layout ----

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Product Setup")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: productSetup.requestLeave()
    }

    Row {
        id: tabRow
        anchors { left: parent.left; top: screenNavHeader.bottom; leftMargin: 10; topMargin: 8 }
        spacing: 6
        Repeater {
            model: lmTabs
            delegate: Rectangle {
                objectName: "productSetupTab_" + index
                width: 360; height: 76; radius: 10
                color: index === productSetup.currentTab ? "#F7F5F2" : "#2A2622"
                border.color: index === productSetup.currentTab ? "#C2B59B" : "#4A4642"
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: name
                    horizontalAlignment: Text.AlignHCenter
                    color: index === productSetup.currentTab ? "#2B2B2B" : "white"
                    font.pixelSize: 20
                    font.bold: index === productSetup.currentTab
                }
                MouseArea { anchors.fill: parent; onClicked: productSetup.requestTab(index) }
            }
        }
    }

    Rectangle {
        id: tabArea
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: editStrip.visible ? editStrip.top : footer.top; topMargin: 6 }
        color: "white"
        clip: true
        Loader {
            id: tabLoader
            objectName: "productSetupLoader"
            anchors.fill: parent
            onLoaded: {
                if (item && item.productSetup !== undefined)
                    item.productSetup = productSetup
            }
        }
    }

    EditStrip {
        id: editStrip
        anchors { left: parent.left; right: parent.right; bottom: footer.top }
        visible: productSetup.currentEntry !== null && productSetup.currentEntry.library === true
        itemType: qsTr("Product")
        selectedItemName: productSetup.products !== null && productSetup.products.currentProduct ? productSetup.products.currentProduct.name : ""
        canAddNewItems: productSetup.canAddNewOrDelete
        canReset: productSetup.canReset
        onNewItem: if (productSetup.currentPage && productSetup.currentPage.addNewProduct) productSetup.currentPage.addNewProduct()
        onResetList: if (productSetup.currentPage && productSetup.currentPage.askResetProducts) productSetup.currentPage.askResetProducts()
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 90
        color: "#1A1A1A"
        NavigationButton {
            objectName: "bSave"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 220; height: 70
            enabled: productSetup.modified
            color: "#C2B59B"
            borderColor: "#C2B59B"
            textColor: "#1A1A1A"
            boldText: true
            textOnButton: qsTr("Save")
            onClicked: productSetup.saveAll()
        }
    }
}
