import QtQuick 2.12

// The check box in white.
CheckboxCustom {
    whiteImages: true
}
