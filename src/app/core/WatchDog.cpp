/*
 * Restarts one timer at each sign of life and lets its time-out emit sig_Reset. Both setters end
 * in serviceWD(), so changing the mode or time-out also arms a stopped watchdog, unless the mode
 * is Mode_Off.
 */
#include "WatchDog.h"

#include <limits>

namespace {
// QTimer takes a signed int; a larger quint32 is held at 2147483647 ms instead of turning
// negative.
int interval(quint32 ms)
{
    return int(std::min<quint32>(ms, quint32(std::numeric_limits<int>::max())));
}
} // namespace

WatchDog_c::WatchDog_c(quint32 timeoutMs, enum_WDMode mode, bool autoStart, QObject *parent)
    : QObject(parent)
    , m_TimeoutMs(timeoutMs)
    , m_Mode(mode)
    , m_Timer(this)
{
    connect(&m_Timer, &QTimer::timeout, this, &WatchDog_c::sig_Reset);
    m_Timer.setInterval(interval(m_TimeoutMs));
    if (autoStart)
        serviceWD();
    else
        m_Timer.stop();
}

void WatchDog_c::serviceWD()
{
    switch (m_Mode) {
    case Mode_Off:
        m_Timer.stop();
        return;
    case Mode_Repeating:
        m_Timer.setSingleShot(false);
        break;
    case Mode_SingleShot:
        m_Timer.setSingleShot(true);
        break;
    default:
        break;
    }
    m_Timer.start();
}

void WatchDog_c::setMode(enum_WDMode mode)
{
    m_Mode = mode;
    serviceWD();
}

void WatchDog_c::setTimeout(quint32 timeoutMs)
{
    m_TimeoutMs = timeoutMs;
    m_Timer.stop();
    m_Timer.setInterval(interval(m_TimeoutMs));
    serviceWD();
}
