#pragma once

// The real program with remote and QR ordering on, beside the gateway
// simulator playing the cloud (its own side answering, the cloud up) and the
// board simulator; and what the order dialog shows, read through the
// console ("view texts").

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace RemoteApp {

inline QString nvm(const QString &path) { return QStringLiteral("opt/Quelm/nvm/") + path; }

// Ordering on; no grounds-bin count, so the machine stays ready after a cup.
inline bool prepare(AppProcess &du)
{
    return du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"})
           && du.put(nvm("settings/MachineSettings_RemoteCntlSettings.ini"),
                     "[General]\nOrdevoEnabled=true\nScreenLockoutEnabled=false\nQRCodePath=https://order.example/app\nQrEnabled=true\n")
           && du.put(nvm("settings/MachineSettings_GroundsBinMonitoring.ini"), "[General]\nGroundsBinMonitoringEnabled=false\n");
}

// The gateway (alive every 2 s), then the board and the program: ready to
// brew, the gateway port open, the main screen shown.
inline bool start(AppProcess &du, GatewaySimulator &sim, BoardSimulator &board)
{
    if (!sim.start(du.root())) {
        qWarning().noquote() << "gateway simulator:" << sim.errorString();
        return false;
    }
    sim.setAliveInterval(2000);
    sim.setGatewaySide(true);
    sim.setCloud(true);
    // The port asked for once the machine is ready, not 20 s after the start.
    const int from = du.messages().size();
    return startBesideBoard(du, board) && readyToBrew(du, board) && du.openGatewayPortNow(from)
           && du.waitFor("Quelm Link Open", 40000, from) && du.waitFor("setNextScreen UI_MAIN_SCREEN");
}

// The line "view texts" logs now; empty when none came.
inline QString shownTexts(const AppProcess &du)
{
    return du.shownTexts();
}

// The code the order dialog shows; -1 when none is shown.
inline int shownCode(const AppProcess &du)
{
    static const QRegularExpression code(QStringLiteral("Mobile Device Order Mode \\| (\\d{4}) \\|"));
    const QRegularExpressionMatch m = code.match(shownTexts(du));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline bool textShown(const AppProcess &du, const QString &text, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (shownTexts(du).contains(text))
            return true;
        QTest::qWait(200);
    }
    return false;
}

// The shipped recipe library with a receipt barcode id (735021) on House
// Blend's third size, as the working library.
inline bool withBarcode(AppProcess &du)
{
    QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/shipped/recipes/recipes_default.ini");
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    QByteArray recipes = shipped.readAll();
    if (!recipes.contains("[HouseBlend]\n"))
        return false;
    recipes.replace("[HouseBlend]\n", "[HouseBlend]\nGeneral/Size_3/BarcodeId=735021\n");
    return du.put(nvm("recipes/recipes.ini"), recipes);
}

// The QR service's key capture logged ("mobile.code"), so a scan's end shows.
inline bool logScans(AppProcess &du)
{
    return du.consoleBytes("log filter mobile.code=true") && du.waitFor("logging category mobile.code enabled", 5000);
}

// A program ready for scans: the barcode library, started beside the
// simulators (brew step 50 ms), idle (253), its scans logged.
inline bool startForScans(AppProcess &du, GatewaySimulator &sim, BoardSimulator &board)
{
    board.setBrewStepMs(50);
    return prepare(du) && withBarcode(du) && start(du, sim, board)
           && QTest::qWaitFor([&] { return sim.lastRemoteStatus() == 253; }, 15000) && logScans(du);
}

// Types the text on the window as a scanner does, waits for the capture to
// end (1 s after the last key) and for the program to have handled it; the
// log offset before it, -1 when it did not end.
inline int scan(AppProcess &du, const QByteArray &text)
{
    static int marks = 0;
    const int from = du.messages().size();
    if (!du.consoleBytes("view keys " + text) || !du.waitFor("QRCode_c::slot_CharCaptureTimeout - ", 8000, from))
        return -1;
    const QByteArray mark = "scan handled " + QByteArray::number(++marks);
    if (!du.consoleBytes("echo " + mark) || !du.waitFor(mark, 5000, from))
        return -1;
    return from;
}

} // namespace RemoteApp
