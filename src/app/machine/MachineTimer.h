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
