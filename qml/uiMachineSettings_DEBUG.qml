// The link's debug page of the machine settings (engineering level): the
// seven group buttons make the link data layer send a whole group as the
// cloud's request for it without data would, and the event lists and the
// event number switch events on and off by hand so that the alarms they
// cause can be watched on the line.
import QtQuick 2.12
import "Components"

Rectangle {
    id: rectMachineSettingsDebug
    objectName: "uiMachineSettings_DEBUG"
    width: 1280
    height: 640
    color: "white"

    property int intStatusHeight: 56
    property int intDividerMargin: 20
    property int intEventId: 0

    readonly property bool hasLink: typeof QuelmLinkData !== "undefined" && QuelmLinkData !== null
    readonly property bool hasEvents: typeof EventManager !== "undefined" && EventManager !== null
    readonly property color textColor: "#333333"

    function eventName(name) {
        return hasEvents ? EventManager.eventLogName(name) : name
    }

    // A row's tap: an active row goes off, any other comes on (the rows
    // never switch every event off at once).
    function rowTapped(row, name) {
        if (!hasEvents)
            return
        if (row.activated) {
            row.activated = false
            EventManager.deActivate(name)
        } else {
            row.activated = true
            EventManager.activate(name)
        }
    }

    Component {
        id: eventRow
        Rectangle {
            id: row
            objectName: "eventRow_" + modelData
            width: ListView.view ? ListView.view.width : 400
            height: rectMachineSettingsDebug.intStatusHeight
            property bool activated: rectMachineSettingsDebug.hasEvents && EventManager.isActive(modelData)
            color: activated ? "#F4C7C3" : (index % 2 ? "#F2F2F2" : "white")
            Text {
                anchors { fill: parent; leftMargin: 12 }
                verticalAlignment: Text.AlignVCenter
                text: rectMachineSettingsDebug.eventName(modelData)
                color: rectMachineSettingsDebug.textColor
                font.pixelSize: 18
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                onClicked: rectMachineSettingsDebug.rowTapped(row, modelData)
            }
        }
    }

    // ---- group requests
    Text {
        id: txtQUELMlinkGroupsReqTitle
        objectName: "txtQUELMlinkGroupsReqTitle"
        x: rectMachineSettingsDebug.intDividerMargin
        y: 10
        width: 300
        text: "QUELMlink " + qsTr("Group Requests")
        color: rectMachineSettingsDebug.textColor
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Column {
        id: colQUELMlinkGroupsReq
        objectName: "colQUELMlinkGroupsReq"
        anchors { left: txtQUELMlinkGroupsReqTitle.left; top: txtQUELMlinkGroupsReqTitle.bottom; topMargin: 10 }
        spacing: 6
        Repeater {
            model: [
                { name: "bAssetData", text: QT_TR_NOOP("Send Asset Data"), call: "SendAllAssets" },
                { name: "bSettingsData", text: QT_TR_NOOP("Send Settings Data"), call: "SendAllSettings" },
                { name: "bStatusData", text: QT_TR_NOOP("Send Status Data"), call: "SendAllStatus" },
                { name: "bStatisticsData", text: QT_TR_NOOP("Send Statistics Data"), call: "SendAllStatistics" },
                { name: "bReqAlarms", text: QT_TR_NOOP("Send Alarms"), call: "SendAllAlarms" },
                { name: "bEventSnapData", text: QT_TR_NOOP("Send Event Snapshot Data"), call: "SendAllSnapShotData" },
                { name: "bRecipeData", text: QT_TR_NOOP("Send Recipe Data"), call: "SendAllRecipes" }
            ]
            NavigationButton {
                objectName: modelData.name
                width: 300
                height: 56
                color: "#2E7D32"
                buttonMaxFontPointSize: 22
                textOnButton: qsTr(modelData.text)
                onClicked: {
                    if (rectMachineSettingsDebug.hasLink)
                        QuelmLinkData[modelData.call]()
                }
            }
        }
    }

    Rectangle {
        id: divider
        x: colQUELMlinkGroupsReq.x + 300 + rectMachineSettingsDebug.intDividerMargin
        y: 10
        width: 2
        height: parent.height - 20
        color: "#C2B59B"
    }

    // ---- events
    Text {
        id: txtEventActivationTitle
        objectName: "txtEventActivationTitle"
        anchors { left: divider.right; leftMargin: rectMachineSettingsDebug.intDividerMargin; top: parent.top; topMargin: 10 }
        text: qsTr("Event Activations")
        color: rectMachineSettingsDebug.textColor
        font.pixelSize: 22
        font.bold: true
    }
    ListView {
        id: lvEvents
        objectName: "lvEvents"
        anchors { left: txtEventActivationTitle.left; top: txtEventActivationTitle.bottom; topMargin: 8; bottom: parent.bottom; bottomMargin: 10 }
        width: 420
        clip: true
        snapMode: ListView.SnapToItem
        model: rectMachineSettingsDebug.hasEvents ? EventManager.allEventsSortedByNum() : []
        delegate: eventRow
    }

    Column {
        id: colEventEntry
        anchors { left: lvEvents.right; leftMargin: rectMachineSettingsDebug.intDividerMargin; top: txtEventActivationTitle.bottom; topMargin: 8 }
        spacing: 10
        Row {
            spacing: 12
            Text {
                id: txtEventIdLabel
                objectName: "txtEventIdLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Event Id")
                color: rectMachineSettingsDebug.textColor
                font.pixelSize: 20
            }
            TextInputWNumberPad {
                id: txtEventId
                objectName: "txtEventId"
                width: 160
                height: 56
                numberPadObject: typeof myNumberPad !== "undefined" ? myNumberPad : null
                textColor: "#2B2B2B"
                color: "white"
                dataName: qsTr("Event Id")
                dataValue: rectMachineSettingsDebug.intEventId
                dataMin: 0
                dataMax: 65535
                onDataValueEditComplete: {
                    rectMachineSettingsDebug.intEventId = value
                    console.log("onDataValueChanged: " + value)
                }
            }
        }
        Row {
            id: rowEventButtons
            objectName: "rowEventButtons"
            spacing: 12
            NavigationButton {
                objectName: "bActivate"
                width: 180
                height: 64
                color: "#2E7D32"
                buttonMaxFontPointSize: 22
                textOnButton: qsTr("Activate")
                onClicked: {
                    if (rectMachineSettingsDebug.hasEvents)
                        EventManager.activate(EventManager.getEventNameFromEventId(rectMachineSettingsDebug.intEventId))
                }
            }
            NavigationButton {
                objectName: "bDeActivate"
                width: 180
                height: 64
                color: "#C62828"
                buttonMaxFontPointSize: 22
                textOnButton: qsTr("DeActivate")
                onClicked: {
                    if (rectMachineSettingsDebug.hasEvents)
                        EventManager.deActivate(EventManager.getEventNameFromEventId(rectMachineSettingsDebug.intEventId))
                }
            }
        }
        Text {
            id: txtActiveListTitle
            objectName: "txtActiveListTitle"
            text: qsTr("Active Events:")
            color: rectMachineSettingsDebug.textColor
            font.pixelSize: 20
            font.bold: true
        }
        ListView {
            id: lvActiveEvents
            objectName: "lvActiveEvents"
            width: 380
            height: rectMachineSettingsDebug.height - 260
            clip: true
            snapMode: ListView.SnapToItem
            model: rectMachineSettingsDebug.hasEvents ? EventManager.allActiveEvents : []
            delegate: eventRow
        }
    }
}
