#pragma once

#include <QtGlobal>

// An elapsed timer on the clock of the machine timers (MachineTimer_c::nowMs),
// so that under their manual clock it moves only with advanceForTesting.
// Invalid until started.
class MachineElapsedTimer_c
{
public:
    void start();
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }
    // ms since start (0 when invalid).
    qint64 elapsed() const;
    // Starts again; returns the time that had elapsed.
    qint64 restart();
    // Valid and more than timeoutMs have passed.
    bool hasExpired(qint64 timeoutMs) const { return m_valid && elapsed() > timeoutMs; }

private:
    qint64 m_start = 0;
    bool m_valid = false;
};
