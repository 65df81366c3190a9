import QtQuick 2.12
import QtQuick.VirtualKeyboard 2.1
import QtQuick.VirtualKeyboard.Settings 2.1

// The on-screen keyboard, made on first use of the text entry; its language
// follows the locale.
InputPanel {
    property string locale: ""
    onLocaleChanged: if (locale !== "") VirtualKeyboardSettings.locale = locale
}
