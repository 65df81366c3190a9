#pragma once

#include "GroupSave.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class MachineTimer_c;
class Settings_c;

// The two-stage energy saver: after two idle hours the root view shows the
// energy-saver screen and stage one dims the backlight; two hours later
// stage two lowers the brew tank to its energy-saver temperature. A touch
// (deActivate) ends it; the weekly schedule pauses and resumes it. Its one
// setting, "EnergySaverEnabled", lives in "MachineSettings_EnergySaver"
// (scratch pad: enable() edits, save() commits).
class EnergySaver_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool exitScreen READ exitScreen NOTIFY signalExitScreenChanged)

public:
    const QString keyEnergySaverEnabled = QStringLiteral("EnergySaverEnabled");
    static constexpr int stageTimerPeriodMs = 60000;

    explicit EnergySaver_c(QObject *parent = nullptr);

    void init();

    bool exitScreen() const { return m_exitScreen; }
    Q_INVOKABLE void enable(bool newState);
    Q_INVOKABLE bool enableGet() const;
    Q_INVOKABLE void stageOneActivate();
    Q_INVOKABLE uint stageOneTimeGet() const { return uint(m_energySaverStageOneTime); }
    Q_INVOKABLE bool activeGet() const { return m_energySaverActive && !m_paused; }
    Q_INVOKABLE void deActivate(bool restoreTempAndBacklight);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const;

    quint8 savedBacklightGet() const { return m_energySaverSavedBacklight; }
    bool pausedGet() const { return m_paused; }
    bool stageTwoActive() const;
    float temperatureC() const { return m_energySaverTemperatureC; }
    Settings_c *settings() const { return m_energySaver; }
    // The stage-two log line's cooling rate, degrees per minute; 0 before
    // the first whole minute or when the clock went back.
    static float coolingRate(float drop, qint64 minutes) { return minutes > 0 ? drop / float(minutes) : 0.0f; }

public slots:
    void slotEnergySaverStageTwo();
    void slotEnergySaverPeriodic();
    void slot_Save();
    void slot_GroupSettingSaveSet(uchar cmd);

signals:
    void signalExitScreenChanged();

private:
    QString flags() const;
    void registerConsoleCommand();

    bool m_energySaverActive = false;
    Settings_c *m_energySaver = nullptr;
    MachineTimer_c *m_energySaverTimer = nullptr;
    MachineTimer_c *m_energySaverTimerStageTwo = nullptr;
    QDateTime dateTimeEnteringStageTwo;
    float tempEnteringStageTwo = 0.0f;
    GroupSave_c m_groupSave;
    const float m_energySaverTemperatureC = 60.0f;
    const quint8 m_energySaverBacklight = 1;
    const int m_energySaverStageOneTime = 7200;
    const int m_energySaverStageTwoTime = 7200;
    quint8 m_energySaverSavedBacklight = 0;
    bool m_paused = false;
    const bool m_exitScreen = true;
};

extern EnergySaver_c EnergySaver;
