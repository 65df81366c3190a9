import QtQuick 2.12

// The standard "save your changes?" question. Closes as Cancel when left
// open for the dialog time-out.
FullScreenDialogBox {
    id: question
    buttonMode: modeYesNo
    titleBarColor: "#C08A2B"
    cancelButtonText: qsTr("Cancel")

    signal buttonYesClicked()
    signal buttonNoClicked()
    signal buttonCancelClicked()

    function open() {
        genericDialogBox(qsTr("Question"), qsTr("Values Modified!") + "\n" + qsTr("Would you like to Save your changes?"), true)
    }
    function close() {
        if (visible)
            closeDialog()
    }

    onDialogAccepted: buttonYesClicked()
    onDialogCancelled: buttonCancelClicked()
}
