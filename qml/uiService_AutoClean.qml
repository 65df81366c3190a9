import QtQuick 2.12
import ControlBoard_c 1.0
import Password_c 1.0
import "Components"

// The "Auto Clean" tab of the service screen: each operation of the
// clean-in-place unit on its own button, the unit's and the piston's
// read-outs, the hold-to-run cleaner valves, the tank sensors and the tank
// drawing. The root's idle timer is off while the page is shown and on again
// on every way out (hidden, left, destroyed).
Rectangle {
    id: serviceAutoClean
    objectName: "uiService_AutoClean"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 640
    color: "white"

    readonly property bool hasManager: typeof AutoClean !== "undefined" && AutoClean !== null
    readonly property bool hasBoard: typeof ControlBoard !== "undefined" && ControlBoard !== null
    readonly property int level: typeof Password !== "undefined" ? Password.accessLevel : 0
    readonly property bool running: hasManager && AutoClean.running === true
    readonly property bool metric: typeof LocaleClass !== "undefined" && LocaleClass.measurementUnits === 1
    readonly property bool boardConnected: hasBoard && ControlBoard.connectedStatus === true
    readonly property bool pistonCommFailure: hasBoard && ControlBoard.pistonError === ControlBoard_c.PISTON_ERROR_COMM_FAIL
    readonly property bool doorOpen: hasBoard && ControlBoard.doorStatus === ControlBoard_c.DOOR_STATUS_OPEN
    readonly property string coverText: !boardConnected ? qsTr("IO CONTROL BOARD COMMUNICATION ERROR")
                                        : pistonCommFailure ? qsTr("Piston Motor Communication Failure")
                                        : doorOpen && !running ? qsTr("Door Open - Close to continue") : ""
    readonly property bool nonremovableSwiper: typeof SwiperStyle !== "undefined" && SwiperStyle !== null
                                               && SwiperStyle.nonremovableSwiper === true
    property bool swiperRinsing: false

    // ---- idle timer ----

    function idleTimer(on) {
        if (typeof qmlRoot === "undefined" || qmlRoot === null)
            return
        if (on)
            qmlRoot.enableIdleTimer()
        else
            qmlRoot.disableIdleTimer()
    }
    onVisibleChanged: idleTimer(!visible)

    // ---- texts ----

    function operationText() {
        if (!hasManager || !running)
            return qsTr("None")
        var name = String(AutoClean.stateMachineTranslated)
        var prefixes = [qsTr("Service Exit "), "Service Exit ", qsTr("Service "), "Service "]
        for (var i = 0; i < prefixes.length; ++i) {
            if (prefixes[i] !== "" && name.indexOf(prefixes[i]) === 0)
                return name.substring(prefixes[i].length)
        }
        return name !== "" ? name : qsTr("In Progress")
    }
    function pistonStatusText(status) {
        switch (status) {
        case ControlBoard_c.PISTON_STATUS_UNKNOWN: return qsTr("Unknown")
        case ControlBoard_c.PISTON_STATUS_HOME: return qsTr("Home")
        case ControlBoard_c.PISTON_STATUS_OUT_OF_CHAMBER: return qsTr("Out of Chamber")
        case ControlBoard_c.PISTON_STATUS_IN_CHAMBER: return qsTr("In Chamber")
        case ControlBoard_c.PISTON_STATUS_LATCHED: return qsTr("Latched")
        case ControlBoard_c.PISTON_STATUS_BOTTOM: return qsTr("Bottom")
        case ControlBoard_c.PISTON_STATUS_SWIPER_REMOVE: return qsTr("Swiper Remove")
        }
        return qsTr("Unsupported: ") + status
    }
    function volumeText(ml) {
        if (metric)
            return Math.round(ml) + " " + qsTr("ml")
        var oz = typeof LocaleClass !== "undefined" ? LocaleClass.ouncesFromMilliliters(ml) : ml * 0.033814
        return oz.toFixed(1) + " " + qsTr("oz")
    }
    function tankStatusText() {
        if (!hasManager)
            return ""
        if (AutoClean.sensorLevelError)
            return qsTr("Error")
        if (AutoClean.onboardTankEmpty)
            return qsTr("Empty")
        if (AutoClean.onboardTankLow)
            return qsTr("Low")
        return qsTr("OK")
    }
    // The value shown by a read-out (a binding follows what it reads).
    function readout(name) {
        switch (name) {
        case "roOperation": return operationText()
        case "roStatus": return hasManager ? AutoClean.serviceStatusStr : ""
        // The board's error; else how the last procedure ended, until the next start.
        case "roError": return !hasManager ? "" : String(AutoClean.serviceErrorStr) !== "" ? AutoClean.serviceErrorStr
                                                   : running ? "" : AutoClean.exitErrorStr
        case "roPistonPosition": return hasBoard ? String(Math.round(ControlBoard.pistonPositionCounts)) : ""
        case "roPistonStatus": return hasBoard ? pistonStatusText(ControlBoard.pistonStatus) : ""
        case "roPistonError": return hasBoard ? qsTr("PISTON ERROR: ") + String(ControlBoard.pistonErrorName).replace("PISTON_ERROR_", "") : ""
        case "roBrewPressure": return hasBoard ? Number(ControlBoard.brewPressure).toFixed(1) : ""
        case "roTankVolume": return hasManager ? volumeText(AutoClean.tankVolCurrent) : ""
        case "roVolumeMessage": return hasManager ? String(AutoClean.volumeRx) : ""
        case "roCycles": return hasManager ? String(AutoClean.cycles) : ""
        case "sensorFull": return hasManager && AutoClean.onboardTankFullSensor ? qsTr("Covered") : qsTr("Uncovered")
        case "sensorLow": return hasManager && AutoClean.onboardTankLowSensor ? qsTr("Covered") : qsTr("Uncovered")
        case "tankStatus": return tankStatusText()
        }
        return ""
    }
    function cleanerSituation() {
        if (typeof qmlRoot === "undefined" || qmlRoot === null || typeof qmlRoot.updateAutoCleanCleanerRemainingStatusString !== "function")
            return ""
        return qmlRoot.updateAutoCleanCleanerRemainingStatusString(false)
    }

    // ---- operations ----

    function refill() {
        if (level >= Password_c.ENGINEERING)
            AutoClean.serviceEngRefillToFullSensorCmd()
        else
            AutoClean.serviceRefillToFullSensorCmd()
    }
    function askDrain() {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(qsTr("LIQUID CLEANER DRAIN"),
                                        qsTr("Draining the liquid cleaner container will discard all cleaner down the drain.") + "\n\n"
                                        + qsTr("Make sure you have additional cleaner on hand to refill the tank when finished.") + "\n\n"
                                        + qsTr("Do you want to drain the liquid cleaner container?"),
                                        "serviceAutoCleanDrain", true)
    }
    function onDialogAccepted(eventId) {
        if (eventId === "serviceAutoCleanDrain" && hasManager)
            AutoClean.serviceDrainCmd()
    }
    Component.onCompleted: {
        idleTimer(!visible)
        if (typeof genericDialogBox !== "undefined")
            genericDialogBox.dialogAccepted.connect(onDialogAccepted)
    }
    Component.onDestruction: {
        idleTimer(true)
        if (typeof genericDialogBox !== "undefined")
            genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        if (swiperRinsing && hasManager)
            AutoClean.swiperRinse(false)
    }

    // ---- layout ----

    Grid {
        id: operations
        objectName: "serviceOperations"
        x: 20; y: 16
        columns: 2
        spacing: 12
        Repeater {
            model: [
                { name: "bChamberRinse", lines: [qsTr("CHAMBER RINSE")], op: "chamberRinse", shown: true },
                { name: "bSensorRinse", lines: [qsTr("SENSOR RINSE")], op: "sensorRinse", shown: true },
                { name: "bPrime", lines: [qsTr("PRIME")], op: "prime", shown: true },
                { name: "bRefill", lines: [qsTr("REFILL")], op: "refill", shown: true },
                { name: "bDose", lines: [qsTr("DOSE")], op: "dose", shown: true },
                { name: "bReclaim", lines: [qsTr("RECLAIM")], op: "reclaim", shown: true },
                { name: "bClearPickup", lines: [qsTr("CLEAR PICKUP"), qsTr("TUBE (IN)")], op: "pullIn", shown: true },
                { name: "bPurgePickup", lines: [qsTr("PURGE PICKUP"), qsTr("TUBE (OUT)")], op: "pushOut", shown: true },
                { name: "bDrain", lines: [qsTr("DRAIN")], op: "drain", shown: true },
                { name: "bReset", lines: [qsTr("RESET")], op: "reset", shown: serviceAutoClean.level >= Password_c.FACTORY },
                { name: "bFinishRinse", lines: [qsTr("FINISH RINSE")], op: "finishRinse", shown: true },
                { name: "bStop", lines: [qsTr("Stop")], op: "stop", shown: true }
            ]
            delegate: Rectangle {
                objectName: modelData.name
                visible: modelData.shown
                width: 200; height: 70
                radius: 10
                border.width: 1
                border.color: "black"
                readonly property bool isStop: modelData.op === "stop"
                // The chamber rinse is asked for while coffee is left in the chamber.
                readonly property bool highlighted: modelData.op === "chamberRinse" && serviceAutoClean.hasManager
                                                    && AutoClean.chamberCoffeeRinseNeeded === true
                enabled: serviceAutoClean.hasManager && (isStop ? serviceAutoClean.running : !serviceAutoClean.running)
                color: isStop ? "#ff4d4d" : highlighted ? "orange" : "#cccccc"
                opacity: !enabled ? 0.35 : opArea.pressed ? 0.6 : 1
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 10
                    Repeater {
                        model: modelData.lines
                        Text {
                            width: parent.width
                            text: modelData
                            color: "black"
                            font.bold: true
                            font.pixelSize: 22
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                MouseArea {
                    id: opArea
                    anchors.fill: parent
                    onClicked: serviceAutoClean.operate(modelData.op)
                }
            }
        }
    }

    function operate(op) {
        if (!hasManager)
            return
        switch (op) {
        case "chamberRinse": AutoClean.serviceChamberRinseCmd(); break
        case "sensorRinse": AutoClean.serviceSensorRinseCmd(); break
        case "prime": AutoClean.servicePrimeCmd(); break
        case "refill": refill(); break
        case "dose": AutoClean.serviceDoseCmd(AutoClean.brewerDoseVol); break
        case "reclaim": AutoClean.serviceReclaimCmd(); break
        case "pullIn": AutoClean.servicePullInPickupCmd(); break
        case "pushOut": AutoClean.servicePushOutPickupCmd(); break
        case "drain": askDrain(); break
        case "reset": AutoClean.serviceResetCmd(); break
        case "finishRinse": AutoClean.serviceFinishRinseCmd(); break
        case "stop": AutoClean.serviceStopCmd(); break
        }
    }

    Column {
        id: readouts
        objectName: "serviceReadouts"
        x: 450; y: 16
        width: 400
        spacing: 4
        Repeater {
            model: [
                { name: "roOperation", label: qsTr("Operation:") },
                { name: "roStatus", label: qsTr("Status:") },
                { name: "roError", label: qsTr("Error:") },
                { name: "roPistonPosition", label: qsTr("Piston Position:") },
                { name: "roPistonStatus", label: qsTr("Piston Status:") },
                { name: "roPistonError", label: qsTr("Piston Error:") },
                { name: "roBrewPressure", label: qsTr("Brew Pressure:") },
                { name: "roTankVolume", label: qsTr("Est. Tank Vol:") },
                { name: "roVolumeMessage", label: qsTr("Volume message:") },
                { name: "roCycles", label: qsTr("Cycles:") }
            ]
            delegate: Row {
                spacing: 10
                Text {
                    width: 190
                    text: modelData.label
                    color: "#333333"
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    horizontalAlignment: Text.AlignRight
                }
                Text {
                    // The error (a procedure's outcome is a sentence) wraps
                    // onto three lines and shrinks to fit them.
                    readonly property bool sentence: modelData.name === "roError"
                    objectName: modelData.name
                    width: 200
                    height: sentence ? 72 : implicitHeight
                    text: serviceAutoClean.readout(modelData.name)
                    color: "black"
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: sentence ? Text.Fit : Text.HorizontalFit
                    wrapMode: sentence ? Text.WordWrap : Text.NoWrap
                    minimumPixelSize: 10
                }
            }
        }
        Text {
            objectName: "roCleanerSituation"
            width: parent.width
            height: 56
            text: { serviceAutoClean.hasManager ? AutoClean.tankVolCurrent + AutoClean.cleanerRemainingStatusGet() : 0; return serviceAutoClean.cleanerSituation() }
            color: "#333333"
            font.pixelSize: 18
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            wrapMode: Text.WordWrap
        }
        Row {
            spacing: 20
            Column {
                spacing: 4
                AutoCleanFillLevel {
                    objectName: "serviceFillLevel"
                    width: 100; height: 130
                    boolGraphicMode: true
                }
                Text {
                    // "Niveau de nettoyant" on two lines rather than too small.
                    width: 100
                    height: 40
                    text: qsTr("Cleaner Level")
                    color: "#333333"
                    font.pixelSize: 16
                    fontSizeMode: Text.Fit
                    wrapMode: Text.WordWrap
                    minimumPixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            NavigationButton {
                objectName: "bResetTankLevel"
                anchors.verticalCenter: parent.verticalCenter
                width: 200; height: 64
                color: "#cccccc"
                textColor: "black"
                borderColor: "black"
                borderWidth: 1
                buttonMaxFontPointSize: 20
                textOnButton: qsTr("Reset Tank Level")
                enabled: serviceAutoClean.hasManager && !serviceAutoClean.running
                onClicked: AutoClean.resetTankLevel()
            }
        }
    }

    Column {
        id: diagnostics
        objectName: "serviceDiagnostics"
        x: 880; y: 16
        width: 380
        spacing: 12
        Grid {
            columns: 2
            spacing: 12
            AutoCleanValveButton {
                objectName: "valveInject"
                label: qsTr("Cleaner Inject")
                output: ControlBoard_c.OUTPUT_VALVE_CLEAN_INJECT
            }
            AutoCleanValveButton {
                objectName: "valveReservoir"
                label: qsTr("Cleaning Res Tank")
                output: ControlBoard_c.OUTPUT_VALVE_CLEAN_RESERVOIR
            }
            AutoCleanValveButton {
                objectName: "valvePickup"
                label: qsTr("Cleaner Pickup")
                output: ControlBoard_c.OUTPUT_VALVE_CLEAN_PICKUP
            }
            AutoCleanValveButton {
                objectName: "swiperRinseButton"
                visible: serviceAutoClean.nonremovableSwiper
                label: qsTr("Swiper Rinse")
                onText: qsTr("STOP")
                offText: qsTr("START")
                onSwitchOn: { serviceAutoClean.swiperRinsing = true; if (serviceAutoClean.hasManager) AutoClean.swiperRinse(true) }
                onSwitchOff: { serviceAutoClean.swiperRinsing = false; if (serviceAutoClean.hasManager) AutoClean.swiperRinse(false) }
            }
        }
        Repeater {
            model: [
                { name: "sensorFull", label: qsTr("Tank Level Full") },
                { name: "sensorLow", label: qsTr("Tank Level Low") },
                { name: "tankStatus", label: qsTr("Tank Status") }
            ]
            delegate: Row {
                spacing: 10
                Text {
                    width: 190
                    text: modelData.label
                    color: "#333333"
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
                Text {
                    objectName: modelData.name
                    width: 170
                    text: serviceAutoClean.readout(modelData.name)
                    color: "black"
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
        NavigationButton {
            objectName: "bColorSensor"
            width: 250; height: 64
            color: "#cccccc"
            textColor: "black"
            borderColor: "black"
            borderWidth: 1
            buttonMaxFontPointSize: 20
            textOnButton: qsTr("Color Sensor")
            enabled: serviceAutoClean.hasManager
            onClicked: AutoClean.resetColorSensorNormalization()
        }
    }

    Rectangle {
        objectName: "serviceAutoCleanCover"
        anchors.fill: parent
        color: "#E0000000"
        visible: serviceAutoClean.coverText !== ""
        MouseArea { anchors.fill: parent }
        Text {
            anchors.centerIn: parent
            width: parent.width - 80
            text: serviceAutoClean.coverText
            color: "white"
            font.bold: true
            font.pixelSize: 48
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
