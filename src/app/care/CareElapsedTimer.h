#pragma once

#include <QtGlobal>

// An elapsed timer on the program's run time (DateTime_c::runTimeGet), so
// that it follows the machine timers' manual clock under test. Invalid until
// started.
class CareElapsedTimer_c
{
public:
    void start();
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }
    // ms since start (0 when invalid).
    qint64 elapsed() const;
    // Starts again; returns the time that had elapsed.
    qint64 restart();
    bool hasExpired(qint64 timeoutMs) const { return m_valid && elapsed() > timeoutMs; }

private:
    quint64 m_start = 0;
    bool m_valid = false;
};
