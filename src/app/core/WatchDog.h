#pragma once

#include <QObject>
#include <QTimer>

// A software watchdog over one timer: the owner services it at every sign of
// life; when no service comes within the time-out it emits sig_Reset(). It
// works in the thread it lives in (its timer is its child and moves with it);
// call its slots from other threads through queued calls.
class WatchDog_c : public QObject
{
    Q_OBJECT
public:
    enum enum_WDMode {
        Mode_Off = 0,
        Mode_Repeating = 1, // sig_Reset() every time-out while not serviced
        Mode_SingleShot = 2, // sig_Reset() once, one time-out after the last service
        Mode_Max = 3,
    };
    Q_ENUM(enum_WDMode)

    WatchDog_c(quint32 timeoutMs, enum_WDMode mode, bool autoStart, QObject *parent = nullptr);

    void setMode(enum_WDMode mode);
    void setTimeout(quint32 timeoutMs);

    enum_WDMode mode() const { return m_Mode; }
    quint32 timeout() const { return m_TimeoutMs; }
    bool isArmed() const { return m_Timer.isActive(); }

public slots:
    // The sign of life: restarts the time-out according to the mode.
    void serviceWD();

signals:
    void sig_Reset();

private:
    quint32 m_TimeoutMs;
    enum_WDMode m_Mode;
    QTimer m_Timer;
};
