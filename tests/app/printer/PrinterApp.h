#pragma once

// The real program beside the printer simulator: a root with the shipped
// printer settings, printing switched on or off in the working file, the
// printer-port input (digital line 15) low or high, and the readers the
// printer tests share.

#include "AppProcess.h"
#include "PrinterSimulator.h"

#include <QtTest>

namespace PrinterApp {

// The root of du prepared: the 16 digital lines (line 15, GPIO 503, at the
// level given), the printer settings with "Enabled" as given.
inline bool prepare(AppProcess &du, bool enabled, char printerPortLine = '0', const QStringList &more = {})
{
    if (!du.prepare(QStringList{"MachineSettings_BarcodePrinter_default.ini"} + more))
        return false;
    for (int n = 488; n <= 503; ++n) {
        if (!du.put(QStringLiteral("sys/class/gpio/gpio%1/direction").arg(n), "in\n")
            || !du.put(QStringLiteral("sys/class/gpio/gpio%1/value").arg(n), n == 503 ? QByteArray(1, printerPortLine) + "\n" : "0\n"))
            return false;
    }
    return du.put("opt/Quelm/nvm/settings/MachineSettings_BarcodePrinter.ini",
                  QByteArray("[General]\nVersion=1\nEnabled=") + (enabled ? "true" : "false") + "\n");
}

// The front end's status line after asking for it.
inline QByteArray statusLine(const AppProcess &du)
{
    const int from = du.messages().size();
    if (!du.console("printer status") || !du.waitFor("printer status: ", 5000, from))
        return QByteArray();
    const QByteArray rest = du.messages().mid(du.messages().indexOf("printer status: ", from));
    return rest.left(rest.indexOf('\n'));
}

// One poll now; true once the front end has taken over the status text.
inline bool pollUntil(const AppProcess &du, const QByteArray &text, int polls = 2)
{
    for (int i = 0; i < polls; ++i) {
        const int from = du.messages().size();
        if (!du.console("printer poll"))
            return false;
        // A poll waits 500 ms at most twice.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2500) {
            QTest::qWait(100);
            if (statusLine(du).startsWith("printer status: " + text + " ("))
                return true;
            if (du.messages().indexOf("printer status", from) < 0)
                continue;
        }
    }
    return false;
}

// The line of "view texts".
inline QByteArray visibleTexts(const AppProcess &du)
{
    const int mark = du.messages().size();
    if (!du.consoleBytes("view texts") || !du.waitFor("view texts:", 5000, mark))
        return QByteArray();
    const QByteArray rest = du.messages().mid(du.messages().indexOf("view texts:", mark));
    return rest.left(rest.indexOf('\n'));
}

} // namespace PrinterApp
