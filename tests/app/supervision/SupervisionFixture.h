#pragma once

// The services under the power monitor, the energy saver and the schedule
// on a development root: a panel of 10 steps at 8 (max_brightness 10), the
// event tables, the machine timers on their manual clock and the clock
// service reading the test's own time; the system monitor's timers stopped.

#include "AppPaths.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "SysMonitor.h"
#include "TestRoot.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

namespace SupervisionFixture {

inline void start(const QDateTime *clock)
{
    qputenv("DU_CONSOLE_PORT", "0");
    QDir().mkpath(TestRoot::root() + "/var/run");
    TestRoot::writeFile("/sys/class/backlight/backlight/max_brightness", "10\n");
    TestRoot::writeFile("/sys/class/backlight/backlight/brightness", "0\n");
    TestRoot::writeFile("/opt/Quelm/application/settings/MachineSettings_Backlight_default.ini",
                        "[General]\nVersion=0\nBacklight=8\nBacklightMin=1\nBacklightMax=10\n");
    Model.init();
    AppPaths.init();
    Locale.init();
    EventLog.init();
    EventManager.init();
    EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
    MachineTimer_c::useManualClockForTesting();
    DateTime.setClock([clock] { return *clock; });
    SysMonitor.init();
    for (QTimer *timer : SysMonitor.findChildren<QTimer *>())
        timer->stop();
}

} // namespace SupervisionFixture
