/*
 * Measures milliseconds between MachineTimer_c::nowMs() readings, giving 0 while not started or if
 * the clock went back.
 */
#include "MachineElapsedTimer.h"

#include "MachineTimer.h"

void MachineElapsedTimer_c::start()
{
    m_start = MachineTimer_c::nowMs();
    m_valid = true;
}

qint64 MachineElapsedTimer_c::elapsed() const
{
    return m_valid ? qMax<qint64>(0, MachineTimer_c::nowMs() - m_start) : 0;
}

qint64 MachineElapsedTimer_c::restart()
{
    const qint64 was = elapsed();
    start();
    return was;
}
