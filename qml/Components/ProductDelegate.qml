import QtQuick 2.12

// One product in a list or grid: its picture (or "[No Product Image]") and,
// when asked, its name. The entry is the model's product record, or a model
// row with the roles "name", "imagePath" and "enabled".
Item {
    id: productDelegate
    objectName: "productDelegate"

    property int productImageWidth: 120
    property int productImageHeight: 124
    property bool setupScreen: true
    property bool adaOn: false
    property bool showHighlight: true
    property bool showEnable: false
    property bool showProductName: false
    property int columnSpacing: 10
    property bool hideIfDisabled: false
    property bool scaleItems: true
    property int borderWidth: palette.item ? palette.item.borderWidth : 2
    property int highlightBorderWidth: palette.item ? palette.item.highlightBorderWidth : 4
    property color borderColor: palette.item ? palette.item.borderColor : "grey"
    property color highlightColor: palette.item ? palette.item.highlightBorderColor : "blue"
    property color disabledColor: palette.item ? palette.item.disabledBorderColor : "grey"
    property color textColor: palette.item ? palette.item.textColor : "black"
    property alias productName: nameText.text

    // The record or row this item shows.
    readonly property var entry: typeof modelData !== "undefined" && modelData !== null && typeof modelData === "object"
                                 ? modelData : (typeof model !== "undefined" ? model : null)
    readonly property bool entryEnabled: entry && entry.enabled !== undefined ? entry.enabled === true : true
    readonly property string entryImage: entry && entry.imagePath !== undefined && entry.imagePath !== null ? String(entry.imagePath) : ""
    readonly property bool isCurrent: ListView.isCurrentItem || GridView.isCurrentItem
    readonly property string imageFolder: typeof AppPaths !== "undefined" ? String(AppPaths.contentImagesProductsWorkingUrl) : ""

    signal productClicked()
    signal productEnableChanged(bool newEnable)

    visible: !(hideIfDisabled && !entryEnabled)
    width: frame.width
    height: content.height + 2 * columnSpacing
    scale: scaleItems && isCurrent && showHighlight ? 1.05 : 1.0

    Loader {
        id: palette
        source: productDelegate.setupScreen ? "Palette_Setup.qml"
                                            : (productDelegate.adaOn ? "Palette_ADA.qml" : "Palette_User.qml")
    }

    // Below the frame, so the enable box takes its own touches.
    MouseArea {
        anchors.fill: parent
        onClicked: productDelegate.productClicked()
    }

    Rectangle {
        id: frame
        width: productDelegate.productImageWidth + 2 * productDelegate.columnSpacing
        height: parent.height
        color: "transparent"
        radius: 8
        border.color: !productDelegate.entryEnabled ? productDelegate.disabledColor
                      : (productDelegate.showHighlight && productDelegate.isCurrent ? productDelegate.highlightColor : productDelegate.borderColor)
        border.width: productDelegate.showHighlight && productDelegate.isCurrent ? productDelegate.highlightBorderWidth : productDelegate.borderWidth

        Column {
            id: content
            anchors.centerIn: parent
            spacing: productDelegate.columnSpacing
            Text {
                id: nameText
                objectName: "productDelegateName"
                visible: productDelegate.showProductName
                width: productDelegate.productImageWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: productDelegate.entry && productDelegate.entry.name !== undefined ? qsTr(String(productDelegate.entry.name)) : ""
                color: productDelegate.textColor
                font.pixelSize: 14
            }
            Item {
                width: productDelegate.productImageWidth
                height: productDelegate.productImageHeight
                Image {
                    anchors.fill: parent
                    visible: productDelegate.entryImage !== ""
                    fillMode: Image.PreserveAspectFit
                    source: productDelegate.entryImage !== "" ? productDelegate.imageFolder + productDelegate.entryImage : ""
                }
                Text {
                    anchors.centerIn: parent
                    width: parent.width
                    visible: productDelegate.entryImage === ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("[No Product Image]")
                    color: productDelegate.textColor
                    font.pixelSize: 14
                }
            }
            CheckboxCustom {
                objectName: "productDelegateEnable"
                visible: productDelegate.showEnable
                anchors.horizontalCenter: parent.horizontalCenter
                selected: productDelegate.entryEnabled
                onSelectionClicked: productDelegate.productEnableChanged(selected)
            }
        }
    }

}
