import QtQuick 2.12

// The total row of the product tab.
Rectangle {
    id: container
    property string title: qsTr("Total")
    property real currentAllProductTotal: 0
    property real lifetimeAllProductTotal: 0
    signal signalResetButtonClicked()

    height: 120
    color: "#E9E4DC"
    border.color: "#C2B59B"
    border.width: 2
    radius: 6

    Text {
        id: name
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 450
        text: container.title
        color: "#2B2B2B"
        font.pixelSize: 24
        font.bold: true
    }
    Grid {
        anchors { left: name.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
        columns: 3
        rowSpacing: 12
        columnSpacing: 20
        verticalItemAlignment: Grid.AlignVCenter
        Text { text: qsTr("Current"); color: "#2B2B2B"; font.pixelSize: 20; width: 140 }
        Text { objectName: "totalCurrentAmount"; text: container.currentAllProductTotal.toFixed(1); color: "#2B2B2B"; font.pixelSize: 22; width: 150 }
        StatisticsResetButton { objectName: "totalResetButton"; onClicked: container.signalResetButtonClicked() }
        Text { text: qsTr("Lifetime"); color: "#2B2B2B"; font.pixelSize: 20; width: 140 }
        Text { objectName: "totalLifetimeAmount"; text: container.lifetimeAllProductTotal.toFixed(1); color: "#2B2B2B"; font.pixelSize: 22; width: 150 }
        Item { width: 1; height: 1 }
    }
}
