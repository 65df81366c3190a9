import QtQuick 2.12
import "ContentFiles.js" as Files

// The ending sequence as the customer sees it: the ending background with
// the ending slogan; on opening the slogan fades away (3 s), then the banner
// rises to 0.8 (3 s).
Rectangle {
    id: enjoyPreview
    objectName: "mainEnjoyPreview"
    color: "black"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: enjoyPreview.store && typeof AppPaths !== "undefined"
                ? Files.url(AppPaths.contentImagesBackgroundsWorkingUrl, enjoyPreview.store.bevCompleteBackground, AppPaths.getBevCompleteBackgroundFileNames()) : ""
    }
    Text {
        id: slogan
        objectName: "previewEndingSlogan"
        anchors { fill: parent; margins: 20 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.pointSize: 36
        color: paletteUser.textColor
        text: enjoyPreview.store ? enjoyPreview.store.bevCompleteSlogan : ""
    }
    Image {
        id: banner
        objectName: "previewEndingBanner"
        anchors.centerIn: parent
        width: parent.width - 40
        height: parent.height / 2
        fillMode: Image.PreserveAspectFit
        opacity: 0
        source: enjoyPreview.store && typeof AppPaths !== "undefined"
                ? Files.url(AppPaths.contentImagesOverlaysWorkingUrl, enjoyPreview.store.bevCompleteOverlay, AppPaths.getBevCompleteOverlayFileNames()) : ""
    }
    SequentialAnimation {
        running: true
        NumberAnimation { target: slogan; property: "opacity"; to: 0.01; duration: 3000 }
        NumberAnimation { target: banner; property: "opacity"; to: 0.8; duration: 3000 }
    }
    Palette_User { id: paletteUser }
}
