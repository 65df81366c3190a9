import QtQuick 2.12

// A white square panel with one QR code and an optional label: the root's
// "Scan to Order" code, the gateway's Wi-Fi code, the training code. While
// the code cannot be used (qrAvailable false) it shows the "unavailable"
// picture instead, without label. Becoming visible fades it in.
//
// Users force a reload after QRCode.sig_QRImageChanged by setting
// sourceName to "" and back (the image is not cached).
Rectangle {
    id: qrDisplay

    property int dimension: 128
    property string sourceName: ""
    property string labelText: ""
    property int fontHeight: 16
    // Lines the label may take (a long caption wraps rather than shrinks).
    property int labelLines: 1
    property bool boolBottomLabel: true
    property string borderColor: "white"
    property int borderWidth: 0
    property int borderRadius: 0
    property bool showUnavailable: true
    property bool qrAvailable: typeof QRCode !== "undefined" && QRCode.qrAvailable === true
    property int fadeInDuration: 1000

    // What is inside the rounded border: the corner takes c - c/sqrt(2).
    readonly property real innerRadius: borderRadius - borderRadius / Math.SQRT2
    readonly property int baseDimension: Math.floor(dimension - 2 * (innerRadius + borderWidth))
    readonly property bool labelled: labelText !== ""
    readonly property bool showingUnavailable: showUnavailable && !qrAvailable
    readonly property int codeDimension: qrAvailable && labelled
                                         ? baseDimension - (labelLines > 1 ? Math.ceil(1.25 * fontHeight * labelLines) : fontHeight)
                                         : baseDimension
    readonly property real inset: innerRadius + borderWidth

    width: dimension
    height: dimension
    color: "white"
    radius: borderRadius
    border.color: borderColor
    border.width: borderWidth
    opacity: 0

    function fade() {
        if (visible) {
            fadeIn.restart()
        } else {
            fadeIn.stop()
            opacity = 0
        }
    }
    onVisibleChanged: fade()
    Component.onCompleted: fade()

    NumberAnimation {
        id: fadeIn
        target: qrDisplay
        property: "opacity"
        from: 0
        to: 1
        duration: qrDisplay.fadeInDuration
        easing.type: Easing.InExpo
    }

    Image {
        id: codeImage
        objectName: "qrCodeImage"
        width: qrDisplay.codeDimension
        height: qrDisplay.codeDimension
        x: (qrDisplay.width - width) / 2
        // Centred without a label; at the top with the label below, at the bottom with it above.
        y: !qrDisplay.labelled || qrDisplay.showingUnavailable ? (qrDisplay.height - height) / 2
           : qrDisplay.boolBottomLabel ? qrDisplay.inset : qrDisplay.height - qrDisplay.inset - height
        cache: false
        smooth: false
        source: qrDisplay.showingUnavailable ? "qrc:/images/NoOrderApp.bmp" : qrDisplay.sourceName
        visible: qrDisplay.opacity === 1
    }

    Text {
        id: label
        objectName: "qrCodeLabel"
        x: (qrDisplay.width - width) / 2
        width: qrDisplay.baseDimension
        height: qrDisplay.baseDimension - qrDisplay.codeDimension
        y: qrDisplay.boolBottomLabel ? codeImage.y + codeImage.height : codeImage.y - height
        text: qrDisplay.labelText
        font.pixelSize: qrDisplay.fontHeight
        // A longer label (in Spanish) wraps onto its lines, then is drawn
        // smaller rather than cut.
        fontSizeMode: qrDisplay.labelLines > 1 ? Text.Fit : Text.HorizontalFit
        wrapMode: qrDisplay.labelLines > 1 ? Text.WordWrap : Text.NoWrap
        maximumLineCount: qrDisplay.labelLines
        minimumPixelSize: 8
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: qrDisplay.opacity === 1 && qrDisplay.qrAvailable && qrDisplay.labelled
    }
}
