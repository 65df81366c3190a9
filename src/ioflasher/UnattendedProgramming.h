#pragma once

#include <QObject>
#include <QTimer>

class BootLoader_c;

// The programmer's run when its window could not be built: what the window
// does by itself, without anyone at the screen. The run starts after the
// same 5 s; once both boards have ended (programmed, not needed or failed)
// and the stick is out, the display program is started again 3 s later.
class UnattendedProgramming : public QObject
{
    Q_OBJECT
public:
    explicit UnattendedProgramming(BootLoader_c &bootLoader, QObject *parent = nullptr);

    void start();

    static constexpr int START_DELAY_MS = 5000;
    static constexpr int POLL_MS = 1000;
    static constexpr int EXIT_DELAY_MS = 3000;

    // Both boards have ended: each failed, or each is programmed or not needed,
    // or one failed and the other ended well.
    static bool runEnded(int status1, int status2);

private:
    void poll();

    BootLoader_c &m_bootLoader;
    QTimer m_poll;
};
