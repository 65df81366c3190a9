import QtQuick 2.12
import "Components"

// The operator's list of the notices active now: each event's log name and
// what to do about it, the service contact, and the way to the history.
Screen {
    id: activeNotices
    objectName: "uiActiveNotices"

    readonly property real leftCellWidth: titleRow.width * 5 / 12
    readonly property real rightCellWidth: titleRow.width * 7 / 12

    function refresh() {
        var names = typeof EventManager !== "undefined" ? EventManager.activeNoticeEventNamesSortedPriority : []
        noticeList.model = names
        emptyPanel.visible = names.length === 0
    }

    ScreenNavigationHeader {
        id: header
        currentScreenNameText: qsTr("Active Notices")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_MAIN_SCREEN"
        returnScreenEnable: true
        boolShowUSB: false
    }

    Row {
        id: titleRow
        anchors { left: parent.left; leftMargin: 40; top: header.bottom; topMargin: 10 }
        width: parent.width - 80
        height: 50
        Repeater {
            model: [qsTr("Cause of Alert"), qsTr("Suggested Action")]
            Rectangle {
                width: index === 0 ? activeNotices.leftCellWidth : activeNotices.rightCellWidth
                height: titleRow.height
                color: "lightblue"
                Text {
                    anchors { fill: parent; leftMargin: 25 }
                    text: modelData
                    color: "black"
                    font.pointSize: 24
                    minimumPointSize: 12
                    fontSizeMode: Text.Fit
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Rectangle {
        id: listContainer
        objectName: "noticeListContainer"
        anchors { left: parent.left; leftMargin: 40; top: titleRow.bottom; topMargin: 5 }
        width: titleRow.width
        height: activeNotices.height - titleRow.height - titleRow.anchors.topMargin - 260
        color: "black"
        border { color: "white"; width: 1 }
        clip: true

        ListView {
            id: noticeList
            objectName: "noticeList"
            anchors.fill: parent
            delegate: NoticeRow {
                width: noticeList.width
                leftWidth: activeNotices.leftCellWidth
                rightWidth: activeNotices.rightCellWidth
                remedy: typeof EventManager !== "undefined" ? EventManager.eventProbableCauseAndOrSolutionOperator(modelData) : ""
            }
        }
    }

    Rectangle {
        id: emptyPanel
        objectName: "noActiveNotices"
        anchors.fill: listContainer
        color: "white"
        border { color: "black"; width: 1 }
        visible: false
        Text {
            anchors.centerIn: parent
            text: qsTr("No Active Notices")
            font.pointSize: 24
            minimumPointSize: 48
        }
    }

    NavigationButton {
        id: historyButton
        objectName: "noticeHistoryButton"
        height: 70
        anchors { right: listContainer.right; bottom: parent.bottom; bottomMargin: 88 }
        textOnButton: qsTr("Notice History")
        onClicked: ViewManager.setCurrentScreen("UI_NOTICE_HISTORY")
    }

    Grid {
        id: contact
        // Right of the message centre's information button (20 to 80 at the bottom left).
        anchors { left: parent.left; leftMargin: 100; bottom: parent.bottom; bottomMargin: 94 - height }
        columns: 2
        rowSpacing: 10
        readonly property int labelWidth: typeof LocaleClass !== "undefined" && LocaleClass.localeName === "en_US" ? 175 : 250
        readonly property string contactName: typeof ServiceInfo !== "undefined" ? ServiceInfo.contactName : ""
        readonly property string phoneNumber: typeof ServiceInfo !== "undefined" ? ServiceInfo.phoneNumber : ""
        // The values take the row up to the history button, so that a long
        // name keeps the labels' size.
        readonly property real valueWidth: Math.max(250, historyButton.x - 20 - anchors.leftMargin - labelWidth)
        // Texts longer than their column (in some languages) are drawn
        // smaller rather than cut.
        Text { objectName: "contactNameLabel"; width: contact.labelWidth; height: 28; color: "white"; font.pixelSize: 24
               fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; verticalAlignment: Text.AlignVCenter; text: qsTr("Contact Name:") }
        Text { objectName: "contactNameValue"; width: contact.valueWidth; height: 28; color: "white"; font.pixelSize: 24
               fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; verticalAlignment: Text.AlignVCenter
               text: contact.contactName !== "" ? contact.contactName : qsTr("No Contact Name Provided") }
        Text { width: contact.labelWidth; height: 28; color: "white"; font.pixelSize: 24
               fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; verticalAlignment: Text.AlignVCenter; text: qsTr("Phone Number:") }
        Text { objectName: "phoneNumberValue"; width: contact.valueWidth; height: 28; color: "white"; font.pixelSize: 24
               fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; verticalAlignment: Text.AlignVCenter
               text: contact.phoneNumber !== "" ? contact.phoneNumber : qsTr("(000)000-0000") }
    }

    Timer {
        interval: 1000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: activeNotices.refresh()
    }
}
