import QtQuick 2.12

// One bean hopper: its name, a list of the products it can hold (one
// product a page, stepped with the arrows or flicked), and its enable check
// box. While the box is clear the list gives way to "Hopper Disabled".
// Every text stays inside the box (a name too long for it is drawn smaller,
// down to 12 px, the disabled text wraps), and the products keep clear
// of the arrows' column on the right.
Item {
    id: hopper
    width: 130
    height: 172

    readonly property int textMargin: 6
    readonly property int arrowColumn: 32

    property string hopperName: "Left"
    property int startingIndex: 0
    property bool startinghopperEnabled: false
    property int enableButtonTopMargin: 60
    property bool showProductName: false
    property int columSpacing: 1
    property int index: 0
    property alias model: list.model
    property alias currentHopperIndex: list.currentIndex
    property alias enableCheckBox: enableBox
    property alias disabledText: disabledLabel

    signal enableCheckBoxCheckChanged()

    Text {
        id: nameLabel
        objectName: "hopperName_" + hopper.index
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4
                  leftMargin: hopper.textMargin; rightMargin: hopper.textMargin }
        horizontalAlignment: Text.AlignHCenter
        // "IZQUIERDA" is drawn smaller rather than cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        text: hopper.hopperName
        color: "white"
        font.pixelSize: 22
        font.bold: true
    }

    ListView {
        id: list
        objectName: "hopperList_" + hopper.index
        anchors { left: parent.left; right: parent.right; top: nameLabel.bottom; topMargin: 4; bottom: parent.bottom; bottomMargin: 4 }
        visible: enableBox.checked
        clip: true
        spacing: 10
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: height
        highlightMoveDuration: 0
        currentIndex: hopper.startingIndex
        onMovementEnded: {
            var i = indexAt(contentX + width / 2, contentY + height / 2)
            if (i >= 0)
                currentIndex = i
        }
        // One product a page: the product delegate, its name on, without
        // enable mark, highlight or scaling, left of the arrows' column.
        delegate: Item {
            width: list.width
            height: list.height
            ProductDelegate {
                anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.horizontalCenter
                          horizontalCenterOffset: -hopper.arrowColumn / 2 }
                productImageWidth: list.width - hopper.arrowColumn - 2 * hopper.columSpacing
                productImageHeight: hopper.showProductName ? 70 : 100
                showProductName: hopper.showProductName
                showEnable: false
                showHighlight: false
                scaleItems: false
                columnSpacing: hopper.columSpacing
                borderWidth: 0
            }
        }
    }

    Text {
        id: disabledLabel
        objectName: "hopperDisabled_" + hopper.index
        anchors.centerIn: list
        width: list.width - 2 * hopper.textMargin
        visible: !enableBox.checked
        wrapMode: Text.Wrap
        text: qsTr("Hopper") + "\n" + qsTr(" Disabled").trim()
        color: "#1A1A1A"
        font.pixelSize: 24
        horizontalAlignment: Text.AlignHCenter
    }

    // Up steps to the next product, down to the previous one.
    Image {
        id: upArrow
        objectName: "hopperUp_" + hopper.index
        anchors { right: parent.right; rightMargin: 2; top: list.top }
        width: 28; height: 28
        source: "../../images/arrow_left_sm.png"
        sourceSize: Qt.size(40, 40)
        rotation: 90
        opacity: 0.5
        visible: list.visible && list.currentIndex < list.count - 1
        MouseArea {
            anchors { fill: parent; margins: -5 }
            onClicked: list.currentIndex = Math.min(list.currentIndex + 1, list.count - 1)
        }
    }
    Image {
        id: downArrow
        objectName: "hopperDown_" + hopper.index
        anchors { right: parent.right; rightMargin: 2; bottom: list.bottom }
        width: 28; height: 28
        source: "../../images/arrow_left_sm.png"
        sourceSize: Qt.size(40, 40)
        rotation: -90
        opacity: 0.5
        visible: list.visible && list.currentIndex > 0
        MouseArea {
            anchors { fill: parent; margins: -5 }
            onClicked: list.currentIndex = Math.max(list.currentIndex - 1, 0)
        }
    }

    QuelmCheckBox {
        id: enableBox
        objectName: "hopperEnable_" + hopper.index
        anchors { horizontalCenter: parent.horizontalCenter; top: list.bottom; topMargin: hopper.enableButtonTopMargin }
        text: qsTr("Enabled")
        labelPixelSize: 24
        labelColor: "#1A1A1A"
        property bool completed: false
        Component.onCompleted: { checked = hopper.startinghopperEnabled; completed = true }
        onCheckBoxClicked: if (completed) hopper.enableCheckBoxCheckChanged()
    }
}
