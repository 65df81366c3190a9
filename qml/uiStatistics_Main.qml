import QtQuick 2.12
import "Components"

// The statistics screen: a column of tab buttons and the tab shown beside
// it. A tab whose page is not part of this build shows a note instead.
Screen {
    id: statisticsMain
    objectName: "uiStatistics_Main"
    color: "#1a1a1a"

    property int currentTab: 0
    property int tabChangeCount: 0

    readonly property var tabs: [
        { name: QT_TR_NOOP("Cup Count"), file: "uiStatistics_BeverageCupCount.qml" },
        { name: QT_TR_NOOP("Product"), file: "uiStatistics_Product.qml" },
        { name: QT_TR_NOOP("Machine"), file: "uiStatistics_Machine.qml" },
        { name: QT_TR_NOOP("Care and Cleaning"), file: "uiStatistics_Cleaning.qml" },
        { name: QT_TR_NOOP("Reports"), file: "uiStatistics_Export.qml" }
    ]

    function loadTab(index) {
        currentTab = index
        var component = Qt.createComponent(Qt.resolvedUrl(tabs[index].file), Component.PreferSynchronous)
        tabLoader.sourceComponent = component.status === Component.Ready ? component : tabMissing
        tabChangeCount += 1
        if (typeof EventManager !== "undefined" && EventManager.uiLoggingEnabledGet() === true && typeof EventLog !== "undefined")
            EventLog.addUITabChange(tabChangeCount, "Statistics - " + tabs[index].name)
    }

    Component.onCompleted: loadTab(0)

    ScreenNavigationHeader {
        id: header
        currentScreenNameText: qsTr("Statistics")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: true
    }

    Column {
        id: tabColumn
        anchors { left: parent.left; top: header.bottom; leftMargin: 10; topMargin: 10 }
        spacing: 10
        Repeater {
            model: statisticsMain.tabs.length
            Rectangle {
                objectName: "tab_" + index
                width: 200
                height: 100
                radius: 10
                color: index === statisticsMain.currentTab ? "white" : "#8C8984"
                border.color: "#C2B59B"
                border.width: 2
                Text {
                    anchors.fill: parent
                    anchors.margins: 6
                    text: qsTr(statisticsMain.tabs[index].name)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "#2B2B2B"
                    font.pixelSize: 22
                    font.bold: index === statisticsMain.currentTab
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (index !== statisticsMain.currentTab) statisticsMain.loadTab(index)
                }
            }
        }
    }

    Rectangle {
        id: tabArea
        anchors { left: tabColumn.right; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 10 }
        color: "white"
        radius: 6
        clip: true
        Loader {
            id: tabLoader
            objectName: "tabLoader"
            anchors.fill: parent
        }
    }

    Component {
        id: tabMissing
        Rectangle {
            objectName: "tabMissing"
            color: "#F7F5F2"
            Text {
                anchors.centerIn: parent
                text: qsTr("These statistics are not available on this machine.")
                color: "#2B2B2B"
                font.pixelSize: 24
            }
        }
    }
}
