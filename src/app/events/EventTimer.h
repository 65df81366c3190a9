#pragma once

#include <QObject>

class QTimer;

// A periodic timer of the event registry. Normally a QTimer; tests switch
// every timer made afterwards to a virtual clock that they advance by hand,
// so a two-minute repeat or a 1500-minute customer-care time-out runs in
// microseconds.
class EventTimer_c : public QObject
{
    Q_OBJECT
public:
    explicit EventTimer_c(QObject *parent = nullptr);
    ~EventTimer_c() override;

    void start(int intervalMs);
    void stop();
    bool isActive() const;
    int interval() const;
    int remainingTime() const;

    // Tests: timers made after setVirtualClock(true) run on the virtual
    // clock; advance() moves it on, firing due timers in time order.
    static void setVirtualClock(bool on);
    static void advance(qint64 ms);
    static qint64 virtualNow();

signals:
    void timeout();

private:
    QTimer *m_timer = nullptr; // null on the virtual clock
    bool m_active = false;
    int m_interval = 0;
    qint64 m_due = 0;
};
