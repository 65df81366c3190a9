import QtQuick 2.12

// Text entry over the on-screen keyboard: a label, one entry box, Accept and
// Cancel. Text that would not fit the box is cut at its last character.
Rectangle {
    id: entry
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_HEIGHT : 800
    color: "#E6000000"
    visible: false

    readonly property int type_TEXT: 0
    readonly property int type_NUMBER: 1

    property string labelText: ""
    property string txtInitValue: ""
    property string txtObjName: ""
    property int typeInput: type_TEXT
    property bool largeTextBox: false
    property int maximumCharLength: 64
    property int textEntryWidth: 900
    readonly property bool boolValidTextLength: textInput.text.length > 0 && textInput.text.length <= maximumCharLength
    readonly property alias text: textInput.text

    signal sigAccepted(string txtObjName, string newText)
    signal sigCancelled(string txtObjName, string newText)
    signal sigShow()
    signal sigHide()

    function show() {
        keyboardWanted = true
        setInputLocale()
        textInput.text = txtInitValue
        visible = true
        textInput.forceActiveFocus()
        textInput.selectAll()
        sigShow()
    }

    function hide() {
        if (!visible)
            return
        textInput.focus = false
        Qt.inputMethod.hide()
        visible = false
        sigHide()
    }

    // The keyboard's language follows the locale.
    function setInputLocale() {
        if (typeof LocaleClass !== "undefined" && LocaleClass.localeName && inputPanel.item)
            inputPanel.item.locale = LocaleClass.localeName
    }

    function accept() {
        var t = textInput.text
        hide()
        sigAccepted(txtObjName, t)
    }

    function cancel() {
        var t = textInput.text
        hide()
        sigCancelled(txtObjName, t)
    }

    MouseArea { anchors.fill: parent }

    Column {
        id: form
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        spacing: 18
        width: entry.textEntryWidth

        Text {
            text: entry.labelText
            color: "white"
            font.pixelSize: 28
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: entry.largeTextBox ? 150 : 76
            radius: 10
            color: "white"
            border.color: "#C2B59B"
            border.width: 3
            TextInput {
                id: textInput
                objectName: "keyboardEntryText"
                anchors { fill: parent; margins: 16 }
                font.pixelSize: 34
                color: "#1A1A1A"
                selectionColor: "#C2B59B"
                selectedTextColor: "#1A1A1A"
                clip: true
                wrapMode: entry.largeTextBox ? TextInput.Wrap : TextInput.NoWrap
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: entry.maximumCharLength
                inputMethodHints: entry.typeInput === entry.type_NUMBER ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
                onTextChanged: {
                    // Keep what was typed inside the box.
                    if (contentWidth > width && !entry.largeTextBox || contentHeight > height && entry.largeTextBox)
                        text = text.slice(0, -1)
                }
                onAccepted: entry.accept()
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 24
            NavigationButton {
                objectName: "keyboardCancel"
                width: 220; height: 70
                color: "transparent"
                borderColor: "#8A847C"
                textOnButton: qsTr("Cancel")
                onClicked: entry.cancel()
            }
            NavigationButton {
                objectName: "keyboardAccept"
                width: 220; height: 70
                color: "#C2B59B"
                borderColor: "#C2B59B"
                textColor: "#1A1A1A"
                boldText: true
                textOnButton: qsTr("Accept")
                enabled: entry.boolValidTextLength
                onClicked: entry.accept()
            }
        }
    }

    // Made on first use: the keyboard is large and not needed at start.
    property bool keyboardWanted: false
    Loader {
        id: inputPanel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        active: entry.keyboardWanted
        visible: entry.visible
        source: "KeyboardPanel.qml"
    }
}
