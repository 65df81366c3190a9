#pragma once

// A timer of the machine model. Normally a QTimer; after
// useManualClockForTesting() every timer of the process runs on a clock that
// only advanceForTesting() moves, so tests step through seconds-long waits
// (the 2 s HVIO delay, the 8 s hopper suppression, the polling ticks)
// without sleeping.

#include <QObject>

class QTimer;

class MachineTimer_c : public QObject
{
    Q_OBJECT
public:
    explicit MachineTimer_c(QObject *parent = nullptr);
    ~MachineTimer_c() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const;

    static void useManualClockForTesting();
    static bool manualClock();
    // Moves the manual clock on by ms, firing every timer that falls due, in time order.
    static void advanceForTesting(qint64 ms);
    // The time of the clock the timers run on, in ms: under the manual clock
    // its time (0 when it was switched on, moved only by advanceForTesting),
    // otherwise the monotonic time since the program started. The run time of
    // DateTime_c reads it (main fills DateTime.runTimeSource with it).
    static qint64 nowMs();

public slots:
    void start();
    void start(int ms);
    void stop();

signals:
    void timeout();

private:
    void fire();

    QTimer *m_timer = nullptr;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_manualActive = false;
    qint64 m_dueAt = 0;
};
