import QtQuick 2.12
import "Components"
import "Components/CustomerFlow.js" as Flow

// The enjoy screen: the operator's closing picture with the slogan. The
// slogan fades out (2500 ms), the overlay rises to 0.8 (2000 ms), the whole
// screen fades out (2000 ms); at 6500 ms the next screen follows. Its time
// runs on one clock (advance); tests drive it by hand.
Screen {
    id: enjoy
    objectName: "uiMainEnjoy"
    color: "black"

    readonly property int sloganFadeMs: 2500
    readonly property int overlayRiseMs: 2000
    readonly property int screenFadeMs: 2000
    readonly property int nextScreenMs: 6500
    property int elapsedMs: 0
    property bool navigated: false
    property bool manualClock: typeof qmlRoot !== "undefined" && qmlRoot.manualScreenClock === true

    function progress(from, duration) {
        return Math.max(0, Math.min(1, (elapsedMs - from) / duration))
    }
    // Opacities along the sequence.
    property real sloganOpacity: 1 - 0.99 * progress(0, sloganFadeMs)
    property real overlayOpacity: 0.8 * progress(sloganFadeMs, overlayRiseMs)
    property real screenOpacity: 1 - progress(sloganFadeMs + overlayRiseMs, screenFadeMs)

    opacity: screenOpacity

    function advance(ms) {
        if (navigated)
            return
        elapsedMs += ms
        if (elapsedMs >= nextScreenMs)
            finished()
    }

    function finished() {
        navigated = true
        if (Flow.autoBrewEnabled()) {
            Flow.autoBrewNext()
            return
        }
        Flow.clearAdaMode()
        var mobile = typeof qmlRoot !== "undefined" && qmlRoot.mobileOrderFeatureEnabled === true
        Flow.go(Flow.screenSaverOrMain(mobile))
    }

    Timer {
        interval: 50
        repeat: true
        running: !enjoy.manualClock && !enjoy.navigated
        onTriggered: enjoy.advance(interval)
    }

    Image {
        objectName: "enjoyBackground"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: typeof AppPaths !== "undefined" && typeof CustomizeUI !== "undefined" && CustomizeUI.bevCompleteBackground !== ""
                ? AppPaths.contentImagesBackgroundsWorkingUrl + CustomizeUI.bevCompleteBackground : ""
    }

    Text {
        id: slogan
        objectName: "enjoySlogan"
        anchors { fill: parent; margins: 20 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPointSize: 12
        font.pointSize: 48
        style: Text.Raised
        styleColor: "black"
        color: paletteUser.textColor
        opacity: enjoy.sloganOpacity
        text: typeof CustomizeUI !== "undefined" ? CustomizeUI.bevCompleteSlogan : ""
        textFormat: Text.PlainText
    }

    Image {
        objectName: "enjoyOverlay"
        anchors.centerIn: parent
        width: parent.width - 40
        height: 400
        fillMode: Image.PreserveAspectFit
        opacity: enjoy.overlayOpacity
        visible: opacity > 0
        source: typeof AppPaths !== "undefined" && typeof CustomizeUI !== "undefined" && CustomizeUI.bevCompleteOverlay !== ""
                ? AppPaths.contentImagesOverlaysWorkingUrl + CustomizeUI.bevCompleteOverlay : ""
    }

    Palette_User { id: paletteUser }
}
