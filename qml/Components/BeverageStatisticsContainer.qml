import QtQuick 2.12

// One recipe row of the cup-count tab: image, name, the current counts with
// their reset button and the lifetime counts, by size.
Rectangle {
    id: container
    property string beverageImage: "../../images/420-500_iced_coffee2.png"
    property string beverageName: qsTr("Coffee xyz")
    property string beverageUniqueID: ""
    property int countCurrentSize1: 0
    property int countCurrentSize2: 0
    property int countCurrentSize3: 0
    property int countCurrentSize4: 0
    property int countCurrentSize5: 0
    property int countLifeTimeSize1: 0
    property int countLifeTimeSize2: 0
    property int countLifeTimeSize3: 0
    property int countLifeTimeSize4: 0
    property int countLifeTimeSize5: 0
    signal signalResetButtonClicked()

    height: 150
    color: "#F7F5F2"
    border.color: "#C8C2B8"
    border.width: 2
    radius: 6

    Image {
        id: image
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
        width: 96
        source: container.beverageImage
        fillMode: Image.PreserveAspectCrop
        clip: true
    }
    Text {
        id: name
        objectName: "beverageName"
        anchors { left: image.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 222
        // Room for two lines at the most: three lines in the smallest font
        // need more (the fit would pick them).
        height: 47
        text: container.beverageName
        wrapMode: Text.WordWrap
        // Two name lines of 24 wide letters, or a name and its second
        // product, are drawn smaller to stay whole on two lines (an elided
        // or line-capped text would count as fitting and be cut).
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        verticalAlignment: Text.AlignVCenter
        color: "#2B2B2B"
        font.pixelSize: 21
        font.bold: true
    }
    Column {
        anchors { left: name.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 18
        Row {
            spacing: 10
            StatisticsCounts {
                objectName: "currentCounts"
                caption: qsTr("Current")
                values: [container.countCurrentSize1, container.countCurrentSize2, container.countCurrentSize3,
                         container.countCurrentSize4, container.countCurrentSize5]
            }
            StatisticsResetButton {
                objectName: "resetButton"
                onClicked: container.signalResetButtonClicked()
            }
        }
        StatisticsCounts {
            objectName: "lifetimeCounts"
            caption: qsTr("Lifetime")
            values: [container.countLifeTimeSize1, container.countLifeTimeSize2, container.countLifeTimeSize3,
                     container.countLifeTimeSize4, container.countLifeTimeSize5]
        }
    }
}
