/*
 * Measures milliseconds of run time from the last start(); without one it reads 0, as it does
 * should the clock run backwards.
 */
#include "CareElapsedTimer.h"

#include "DateTime.h"

void CareElapsedTimer_c::start()
{
    m_start = DateTime.runTimeGet();
    m_valid = true;
}

qint64 CareElapsedTimer_c::elapsed() const
{
    if (!m_valid)
        return 0;
    const quint64 now = DateTime.runTimeGet();
    return now >= m_start ? qint64(now - m_start) : 0;
}

qint64 CareElapsedTimer_c::restart()
{
    const qint64 was = elapsed();
    start();
    return was;
}
