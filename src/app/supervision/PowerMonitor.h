#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QSettings;
class MachineTimer_c;

// The machine's lifetime power accounting ("PowerMonitorData.ini" in the
// machine-data folder: total on and off time, on and off periods, the date
// of the first power-up, one begin and one end row of the event "Power" for
// every on and off period) and the 20 A / 30 A supply-mode switch of boards
// with the low-power feature, whose change a technician confirms.
class PowerMonitor_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString totalOnTime READ getFormattedTotalOnTime NOTIFY powerOnTimeChanged)
    Q_PROPERTY(QString currentRunTime READ getFormattedRunTime NOTIFY powerOnTimeChanged)
    Q_PROPERTY(bool mode20Amp READ mode20Amp NOTIFY mode20AmpChanged)
    Q_PROPERTY(bool powerModeNeedsAck READ getPowerModeNeedsAck NOTIFY mode20AmpChanged)

public:
    enum enum_PowerMode { POWER_MODE_UNDEFINED = 0, POWER_MODE_30AMP, POWER_MODE_20AMP, POWER_MODE_NA };
    Q_ENUM(enum_PowerMode)

    static constexpr int updatePeriodMs = 60000;
    // Minute ticks between two saves of the file.
    static constexpr quint32 syncTicks = 16;
    static const QString fileName; // "PowerMonitorData.ini"

    explicit PowerMonitor_c(QObject *parent = nullptr);

    void init();

    QString getFormattedTotalOnTime() const { return formatElapsedTimeFromSeconds(m_TotalOnTime); }
    QString getFormattedRunTime() const { return formatElapsedTimeFromSeconds(quint32(qMax(0, m_CurrentRunTime))); }
    bool mode20Amp() const { return m_Mode20AmpPending == POWER_MODE_20AMP; }
    bool getPowerModeNeedsAck() const;
    Q_INVOKABLE QString getPowerOnDate() const;
    Q_INVOKABLE void acknowledgeLowPowerMode();

    // Seconds since init(), 0 when the clock went back.
    qint32 getCurrentRunTime() const;
    static QString formatElapsedTimeFromSeconds(quint32 seconds);

    // The link application's powered-on-time answer reads these.
    quint32 totalOnTimeSeconds() const { return m_TotalOnTime; }
    qint32 currentRunTimeSeconds() const { return m_CurrentRunTime; }
    enum_PowerMode modeAckdGet() const { return m_Mode20AmpAckd; }
    enum_PowerMode modePendingGet() const { return m_Mode20AmpPending; }
    QString filePath() const { return m_MachineFilePath; }

public slots:
    void slotUpdate();
    void slot_LowPowerModeDetectPinLevelRx(PowerMonitor_c::enum_PowerMode lowPowerMode);

signals:
    void powerOnTimeChanged();
    void mode20AmpChanged();

private:
    void loadSettings();
    void saveSettings();
    void handlePowerUp();
    void logBeginEvent(bool on, quint32 runTime);
    void logEndEvent(bool on, quint32 runTime);
    void storeMode(enum_PowerMode mode, const char *where);
    void clearNotices();

    MachineTimer_c *mptr_Timer = nullptr;
    QSettings *m_ptrSettings = nullptr;
    QDateTime m_StartDateTime;
    quint32 m_TotalOnTime = 0;
    quint32 m_TotalOffTime = 0;
    quint32 m_OnCycles = 0;
    quint32 m_OffCycles = 0;
    QDateTime m_LastTimeStamp;
    quint32 m_FileSyncCnt = 0;
    qint32 m_CurrentRunTime = 0;
    enum_PowerMode m_Mode20AmpAckd = POWER_MODE_UNDEFINED;
    enum_PowerMode m_Mode20AmpPending = POWER_MODE_UNDEFINED;
    QString m_MachineFilePath;
    bool m_powerUpEventIssued = false;
    QMetaObject::Connection m_pinConnection;
};

extern PowerMonitor_c PowerMonitor;
