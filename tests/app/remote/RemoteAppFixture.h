#pragma once

// The real program with remote and QR ordering on, beside the gateway
// simulator playing the cloud (its own side answering, the cloud up) and the
// board simulator; and what the order dialog shows, read through the
// console ("view texts").

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QElapsedTimer>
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
    return startBesideBoard(du, board) && readyToBrew(du, board) && du.waitFor("Quelm Link Open", 20000)
           && du.waitFor("setNextScreen UI_MAIN_SCREEN");
}

// The line "view texts" logs now; empty when none came.
inline QString shownTexts(const AppProcess &du)
{
    const int from = du.messages().size();
    if (!du.consoleBytes("view texts") || !du.waitFor("view texts:", 5000, from))
        return QString();
    const QByteArray log = du.messages().mid(from);
    const int at = log.indexOf("view texts:");
    return QString::fromUtf8(log.mid(at, log.indexOf('\n', at) - at));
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

} // namespace RemoteApp
