#pragma once

// Demo mode: the display program plays the I/O board's part towards the
// machine model, so that a desk without a board brews. While it is on, a
// one-second feed reports a healthy machine (both boards connected, doors
// closed, hoppers full, tanks hot, a moving piston, rising pressures); a
// started coffee is accepted at once and followed by the board's brew
// statuses from a table, a hot-water start by a pump run of the volume's
// figure in seconds. Stop and abort end or replace that sequence.
//
// It is never stored: every start of the program begins with demo mode off.
// Switched by the console ("demo mode enable" / "demo mode disable"), the
// keypad command and QML (property active). GUI thread only; activeGet() may
// be asked from any thread.

#include "Seam.h"
#include "BeverageManager.h"
#include "ControlBoard.h"
#include "MachineTimer.h"

#include <QObject>

#include <atomic>
#include <functional>

class DemoMode_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ activeGet WRITE activeSet NOTIFY activeChanged)

public:
    using enum_DspLnk_MachineStatus = ControlBoard_c::enum_DspLnk_MachineStatus;
    using enum_BeverageManagerDispenseType = BeverageManager_c::enum_BeverageManagerDispenseType;

    // One step of a simulated sequence: the status reported and its seconds.
    struct struct_DemoStep
    {
        enum_DspLnk_MachineStatus status;
        quint8 timeInState;
    };
    static constexpr int DEMO_TBL_ABORT_STEPS = 1;
    static constexpr int DEMO_TBL_BREW1_STEPS = 23;
    static constexpr int FEED_INTERVAL_MS = 1000;
    static constexpr int STEP_INTERVAL_MS = 1000;
    // The simulated hot-water run is counted in 8 bits of seconds.
    static constexpr int HOT_WATER_MAX_SECONDS = 255;

    // What demo mode asks of services of later subsystems; empty = absent.
    struct struct_Services
    {
        // Remote ordering refreshes its view of the ready recipes (nothing).
        Seam_c<void()> remoteUpdateAllReadyForUse{"DemoMode.remoteUpdateAllReadyForUse <- remote ordering"};
    };
    struct_Services &services() { return m_services; }

    explicit DemoMode_c(QObject *parent = nullptr);
    ~DemoMode_c() override;

    void init();

    void activeSet(bool status);
    Q_INVOKABLE bool activeGet() const { return m_demoModeActive; }
    // The operator's keypad command: off when on; on (and the missing board's
    // "NoCommError" cleared) when off.
    void toggle();

    // Called by the dispense sequencer while demo mode is active.
    void startBeverage(enum_BeverageManagerDispenseType dispenseType, quint8 sizeIndex);
    void stopBeverage();
    void abortBeverage();

    // The simulated board as the feed reports it.
    enum_DspLnk_MachineStatus brewStatusGet() const { return m_demoModeCoffeeSubSysStatus; }
    bool waterPumpIdleGet() const { return m_demoModeWaterPumpIdle; }
    quint8 waterPumpActiveTimeGet() const { return m_demoModeWaterPumpActiveTime; }
    bool dispenseRunningGet() const { return mptr_demoModeDispenseTimer.isActive(); }

    // Seconds of a simulated hot-water run for a volume figure: the whole
    // number, limited to 0 .. 255.
    static quint8 hotWaterRunSeconds(double volume);

    const struct_DemoStep *demoTblBrew1Get() const { return demoTblBrew1; }
    const struct_DemoStep *demoTblAbortGet() const { return demoTblAbort; }

public slots:
    void slot_PeriodicUpdate();
    void slotDispenseUpdate();

signals:
    void activeChanged();
    // The answer to a coffee start, as the board's answer would come: ACK 1
    // (accepted), reason 0 and the start's own sequence number.
    void signalCommandStartDispenseResponse(quint8 ack, quint16 reasonCode, quint16 sequenceNumber);

private:
    void registerConsoleCommands();
    // On, the board's missing link no fault; refreshRemote: remote ordering
    // looks at the ready recipes again.
    void enableFromOperator(bool refreshRemote);
    void feedPressure(quint16 elementId, quint16 value);
    void reportBrewStatus();
    void reportWaterPumpStatus();

    std::atomic<bool> m_demoModeActive{false};
    enum_DspLnk_MachineStatus m_demoModeCoffeeSubSysStatus = ControlBoard_c::DSPLNK_MACHINE_STATUS_IDLE;
    bool m_demoModeWaterPumpIdle = true;
    enum_BeverageManagerDispenseType m_demoModeDispenseType = BeverageManager_c::DISPENSE_INVALID;
    MachineTimer_c mptr_demoModePeriodicTimer;
    MachineTimer_c mptr_demoModeDispenseTimer;
    quint8 m_demoModeWaterPumpActiveTime = 0;
    const struct_DemoStep demoTblAbort[DEMO_TBL_ABORT_STEPS];
    const struct_DemoStep demoTblBrew1[DEMO_TBL_BREW1_STEPS];
    const struct_DemoStep *demoTblCurrent = nullptr;
    quint8 m_demoModeStateCount = 0;

    // Kept across feed calls: piston position and its direction, pressures.
    int m_pistonCount = 0;
    bool m_pistonMovingDown = true;
    quint16 m_waterPumpPressure = 85;
    quint16 m_brewPressure = 117;
    bool m_consoleRegistered = false;
    struct_Services m_services;
};

extern DemoMode_c DemoMode;
