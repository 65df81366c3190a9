import QtQuick 2.12

// One size of the beverage options screen: the cup image tile (or a radio
// button), the size's label, its details and its price. Checked when it is
// the current size; a touch selects it.
Item {
    id: column
    objectName: "sizeColumn_" + sizeIndex
    property var screen: null
    property int sizeIndex: 0
    property bool single: false
    readonly property var recipe: screen ? screen.recipe : null
    readonly property bool checked: typeof RecipeController !== "undefined" && RecipeController.currentSize === sizeIndex
    readonly property bool focused: screen !== null && screen.adaMode && screen.intADASelectionMode === screen.intSELECT_SIZE_SELECTION
                                    && screen.intSUB_SELECT_SIZE === sizeIndex
    readonly property color accent: "#C2B59B"
    readonly property bool useImages: CustomizeUI.useSizeImages

    width: single ? 300 : 150
    height: 290

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: column.checked ? "#33C2B59B" : "transparent"
        border.width: column.focused ? (screen.palette ? screen.palette.highlightBorderWidth : 5)
                                     : (column.checked ? 3 : 1)
        border.color: column.focused ? screen.focusColor : (column.checked ? accent : "#5A554F")
    }
    Column {
        anchors { fill: parent; margins: 10 }
        spacing: 6
        Item {
            width: parent.width
            height: 150
            Image {
                objectName: "sizeImage_" + column.sizeIndex
                anchors.centerIn: parent
                visible: column.useImages
                width: parent.width; height: parent.height
                fillMode: Image.PreserveAspectFit
                source: column.useImages && screen ? AppPaths.contentImagesCupSizesWorkingUrl + screen.sizeImageName(column.sizeIndex) : ""
            }
            QuelmRadioButton {
                anchors.centerIn: parent
                visible: !column.useImages
                checked: column.checked
                onClicked: if (screen) screen.sizeTouched(column.sizeIndex)
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: CustomizeUI.showCupName
            text: column.recipe && column.recipe.sizeLabel ? column.recipe.sizeLabel[column.sizeIndex] : ""
            color: "white"
            font.pixelSize: 26
            font.bold: column.checked
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: screen !== null && (screen.showVolume || screen.showCalories)
            text: screen ? screen.sizeDetails(column.sizeIndex) : ""
            color: "#D8D2C8"
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: screen !== null && screen.showPriceLabels
            text: column.recipe && column.recipe.priceLabel ? LocaleClass.currencyString(column.recipe.priceLabel[column.sizeIndex]) : ""
            color: accent
            font.pixelSize: 26
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (screen) screen.sizeTouched(column.sizeIndex)
    }
}
