import QtQuick 2.12

// One product row of the product tab: image, name, the current amount with
// its reset button and the lifetime amount (one decimal).
Rectangle {
    id: container
    property string beverageImage: "../../images/420-500_iced_coffee2.png"
    property string beverageName: qsTr("Coffee xyz")
    property string beverageUniqueID: ""
    property real timeCurrentGrind: 99999.9
    property real timeLifeTimeGrind: 999999.9
    signal signalResetButtonClicked()

    height: 150
    color: "#F7F5F2"
    border.color: "#C8C2B8"
    border.width: 2
    radius: 6

    Image {
        id: image
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
        width: 130
        source: container.beverageImage
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: name
        objectName: "productName"
        anchors { left: image.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 300
        text: container.beverageName
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: "#2B2B2B"
        font.pixelSize: 22
        font.bold: true
    }
    Grid {
        anchors { left: name.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
        columns: 3
        rowSpacing: 18
        columnSpacing: 20
        verticalItemAlignment: Grid.AlignVCenter
        Text { text: qsTr("Current"); color: "#2B2B2B"; font.pixelSize: 20; width: 140 }
        Text { objectName: "currentAmount"; text: container.timeCurrentGrind.toFixed(1); color: "#2B2B2B"; font.pixelSize: 22; width: 150 }
        StatisticsResetButton { objectName: "resetButton"; onClicked: container.signalResetButtonClicked() }
        Text { text: qsTr("Lifetime"); color: "#2B2B2B"; font.pixelSize: 20; width: 140 }
        Text { objectName: "lifetimeAmount"; text: container.timeLifeTimeGrind.toFixed(1); color: "#2B2B2B"; font.pixelSize: 22; width: 150 }
        Item { width: 1; height: 1 }
    }
}
