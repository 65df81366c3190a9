import QtQuick 2.12

// The total row of the cup-count tab: like a recipe row without an image;
// the counts of sizes 3 to 5 can be hidden.
Rectangle {
    id: container
    property string beverageName: qsTr("Coffee 1")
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
    property bool countCurrentSize3Visable: true
    property bool countCurrentSize4Visable: true
    property bool countCurrentSize5Visable: true
    property bool countLifeTimeSize3Visable: true
    property bool countLifeTimeSize4Visable: true
    property bool countLifeTimeSize5Visable: true
    signal signalResetButtonClicked()

    height: 120
    color: "#E9E4DC"
    border.color: "#C2B59B"
    border.width: 2
    radius: 6

    Text {
        id: name
        objectName: "totalName"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 318
        text: container.beverageName
        color: "#2B2B2B"
        font.pixelSize: 24
        font.bold: true
    }
    Column {
        anchors { left: name.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 12
        Row {
            spacing: 10
            StatisticsCounts {
                objectName: "totalCurrentCounts"
                caption: qsTr("Current")
                values: [container.countCurrentSize1, container.countCurrentSize2, container.countCurrentSize3,
                         container.countCurrentSize4, container.countCurrentSize5]
                shown: [true, true, container.countCurrentSize3Visable, container.countCurrentSize4Visable,
                        container.countCurrentSize5Visable]
            }
            StatisticsResetButton {
                objectName: "totalResetButton"
                onClicked: container.signalResetButtonClicked()
            }
        }
        StatisticsCounts {
            objectName: "totalLifetimeCounts"
            caption: qsTr("Lifetime")
            values: [container.countLifeTimeSize1, container.countLifeTimeSize2, container.countLifeTimeSize3,
                     container.countLifeTimeSize4, container.countLifeTimeSize5]
            shown: [true, true, container.countLifeTimeSize3Visable, container.countLifeTimeSize4Visable,
                    container.countLifeTimeSize5Visable]
        }
    }
}
