#pragma once

// The clean-in-place manager: the one object the program and the screens
// talk to about the liquid-cleaner unit. It is at the same time the
// sequencer (AutoCleanStateMachine_c) and the board-command client
// (AutoCleanIOCmds_c), and implements the care engine's contract
// (AutoCleanContract_c) over them.
//
// It keeps the unit's records ("ravoData.ini" in the working database
// folder, a plain INI file written one key at a time and synchronised after
// every write) and its settings (the Settings_c store
// "MachineSettings_AutoClean" with its scratch copy: setters change it,
// save() keeps, discard() goes back to the saved values), detects the unit
// through the I/O board (501 [4]), keeps the tank and volume model
// (AutoCleanTank.cpp: the volume estimate moved by the board's volume
// reports and corrected by the full and low sensors, every correction a
// care-log row), raises and clears the cleaner events and the cleaner
// lockout, and counts the hot-water-only cleans (AutoCleanEvents.cpp).
//
// The procedures (AutoCleanProcedures.cpp) are a fixed catalogue of state
// orders built by the constructor; each entry operation names its
// procedure, loads its order into the sequencer and starts it, one at a
// time. The constructor also registers the bench commands of the debug
// console ("auto clean tank low" and the others).
//
// One instance, made by main without an engine and kept in the global
// pointer AutoClean; QML "AutoClean". GUI thread only: the link's signals
// arrive queued. Debug output goes to the logging category "AutoClean_c".

#include "AutoCleanStateMachine.h"

#include <QMap>
#include <QStringList>

class QQmlEngine;
class QSettings;
class Settings_c;

Q_DECLARE_LOGGING_CATEGORY(log_AutoClean)

class AutoClean_c : public AutoCleanStateMachine_c
{
    Q_OBJECT

    Q_PROPERTY(ushort maxDose READ maxDoseGet CONSTANT)
    Q_PROPERTY(bool underCounterRefill READ underCounterRefillGet CONSTANT)
    Q_PROPERTY(bool running READ runningGet NOTIFY sig_runningChanged)
    Q_PROPERTY(bool refillingActive READ refillingActiveGet NOTIFY sig_refillingActiveChanged)
    Q_PROPERTY(bool detected READ isDetectedGet NOTIFY sig_IsdetectedChanged)
    Q_PROPERTY(bool detectedPin READ detectedPinGet NOTIFY sig_IsdetectedPinChanged)
    Q_PROPERTY(bool onboardTankFull READ onboardTankFullGet NOTIFY sig_onboardTankFullChanged)
    Q_PROPERTY(bool onboardTankLow READ onboardTankLowGet NOTIFY sig_onboardTankLowChanged)
    Q_PROPERTY(bool onboardTankFullSensor READ onboardTankFullSensorGet NOTIFY sig_onboardTankFullChanged)
    Q_PROPERTY(bool onboardTankLowSensor READ onboardTankLowSensorGet NOTIFY sig_onboardTankLowChanged)
    Q_PROPERTY(bool onboardTankEmpty READ onboardTankEmptyGet NOTIFY sig_onboardTankEmptyChanged)
    Q_PROPERTY(bool externalTankEmpty READ externalTankEmptyGet NOTIFY sig_externalTankEmptyChanged)
    Q_PROPERTY(bool onboardTankInvalid READ onboardTankInvalidGet NOTIFY sig_onboardTankInvalidChanged)
    Q_PROPERTY(bool sensorLevelError READ sensorLevelErrorGet NOTIFY sig_SensorLevelErrorChanged)
    Q_PROPERTY(bool exitSuccessStatus READ exitSuccessStatusGet NOTIFY sig_ExitSuccessStatusChanged)
    // Why the last procedure failed, for the operator ("" after a success).
    Q_PROPERTY(QString exitErrorStr READ exitErrorStrGet NOTIFY sig_ExitSuccessStatusChanged)
    Q_PROPERTY(QString stateMachineName READ stateMachineNameGet NOTIFY sig_StateMachineNameChanged)
    Q_PROPERTY(QString stateMachineTranslated READ stateMachineTranslatedGet NOTIFY sig_StateMachineNameChanged)
    Q_PROPERTY(bool aboveCounterRefillNeeded READ aboveCounterRefillNeededGet NOTIFY sig_CleanerAttentionNeeded)
    Q_PROPERTY(bool aboveCounterRefillCritical READ aboveCounterRefillCriticalGet NOTIFY sig_CleanerAttentionNeeded)
    Q_PROPERTY(bool underCounterReplaceNeeded READ underCounterReplaceNeededGet NOTIFY sig_CleanerAttentionNeeded)
    Q_PROPERTY(QString serviceErrorStr READ serviceErrorStrGet NOTIFY sig_serviceErrorStrChanged)
    Q_PROPERTY(QString serviceStatusStr READ serviceStatusStrGet NOTIFY sig_serviceStatusStrChanged)
    Q_PROPERTY(bool colorMatch READ colorMatchGet WRITE colorMatchSet NOTIFY sig_ColorMatchChanged)
    Q_PROPERTY(bool chamberCoffeeRinseNeeded READ chamberCoffeeRinseNeededGet WRITE chamberCoffeeRinseNeededSet
                   NOTIFY sig_chamberCoffeeRinseNeededChanged)
    Q_PROPERTY(bool liquidCleanerRinseNeeded READ liquidCleanerRinseNeededGet NOTIFY sig_liquidCleanerRinseNeededChanged)
    Q_PROPERTY(bool sensorFinishRinseNeeded READ sensorFinishRinseNeededGet NOTIFY sig_StatusChanged)
    Q_PROPERTY(bool chamberRinseInProgress READ chamberRinseInProgressGet NOTIFY sig_StatusChanged)
    Q_PROPERTY(bool swiperRinseInProgress READ swiperRinseInProgressGet NOTIFY sig_StatusChanged)
    Q_PROPERTY(ushort swiperRinseVolume READ swiperRinseVolumeGet WRITE swiperRinseVolumeSet NOTIFY sig_SwiperRinseVolumeChanged)
    Q_PROPERTY(float swiperRinseRate READ swiperRinseRate WRITE swiperRinseRateSet NOTIFY sig_SwiperRinseRateChanged)
    Q_PROPERTY(QString statusStr READ statusStrGet NOTIFY sig_StatusChanged)
    Q_PROPERTY(ushort brewerDoseVol READ brewerDoseVol WRITE brewerDoseVolSet NOTIFY sig_BrewerDoseVolChanged)
    Q_PROPERTY(ushort numAllowedHotWaterCleans READ numAllowedHotWaterCleansGet WRITE numAllowedHotWaterCleansSet
                   NOTIFY sig_NumAllowedHotWaterCleansChanged)
    Q_PROPERTY(bool liqCleanerError READ liqCleanerErrorGet NOTIFY sig_LiqCleanerStatusChanged)
    Q_PROPERTY(QString liqCleanerStatusStr READ liqCleanerStatusStrGet NOTIFY sig_LiqCleanerStatusChanged)
    Q_PROPERTY(ushort cycles READ cyclesGet WRITE cyclesSet NOTIFY sig_CyclesChanged)
    Q_PROPERTY(ushort tankVolLowLevel READ tankVolLowGet WRITE tankVolLowSet NOTIFY sig_TankVolLowChanged)
    Q_PROPERTY(ushort tankVolFullLevel READ tankVolFullGet WRITE tankVolFullSet NOTIFY sig_TankVolFullChanged)
    Q_PROPERTY(ushort tankVolMaxLevel READ tankVolMaxGet WRITE tankVolMaxSet NOTIFY sig_TankVolMaxChanged)
    Q_PROPERTY(bool isCleanerRemainingOK READ isCleanerRemainingOKGet NOTIFY sig_CleanerRemainingStatusChanged)
    Q_PROPERTY(bool isCleanerRefillNeeded READ isCleanerRefillNeededGet NOTIFY sig_CleanerRemainingStatusChanged)
    Q_PROPERTY(bool isCleanerDrainRequired READ isCleanerDrainRequiredGet NOTIFY sig_CleanerRemainingStatusChanged)
    Q_PROPERTY(ushort tankVolCurrent READ tankVolCurrentGet NOTIFY sig_TankVolCurrentChanged)
    Q_PROPERTY(short volumeRx READ volumeRxGet NOTIFY sig_VolumeRxChanged)
    Q_PROPERTY(float tankVolFillPercent READ tankVolFillPercentGet NOTIFY sig_TankVolFillPercentChanged)
    Q_PROPERTY(float tankVolLowPercent READ tankVolLowPercentGet NOTIFY sig_TankVolLowPercentChanged)
    Q_PROPERTY(float tankVolFullPercent READ tankVolFullPercentGet NOTIFY sig_TankVolFullPercentChanged)
    Q_PROPERTY(float tankVolFillGraphicPercent READ tankVolFillGraphicPercentGet NOTIFY sig_TankVolFillPercentChanged)
    Q_PROPERTY(float tankVolLowGraphicPercent READ tankVolLowGraphicPercentGet NOTIFY sig_TankVolLowPercentChanged)
    Q_PROPERTY(float tankVolFullGraphicPercent READ tankVolFullGraphicPercentGet NOTIFY sig_TankVolFullPercentChanged)
    Q_PROPERTY(bool reclaimSelected READ reclaimSelectedGet NOTIFY sig_ReclaimSelectedChanged)

public:
    // Settings' defaults and the records' keys.
    static constexpr quint16 DEFAULT_BREWER_DOSE_VOL = 30;
    static constexpr quint16 DEFAULT_NUM_ALLOWED_HOT_WATER_CLEANS = 3;
    static constexpr quint16 DEFAULT_TANK_VOL_LOW = 420;
    static constexpr quint16 DEFAULT_TANK_VOL_FULL = 1420;
    static constexpr quint16 DEFAULT_TANK_VOL_MAX = 1680;
    static constexpr float DEFAULT_SWIPER_RINSE_RATE = 20.0f;
    static constexpr quint16 DEFAULT_SWIPER_RINSE_VOLUME = 200;
    static constexpr bool DEFAULT_COLOR_MATCH = true;
    // The name of the idle sequencer (no procedure loaded).
    static constexpr const char *IDLE_PROCEDURE_NAME = "IOBoard";

    explicit AutoClean_c(QQmlEngine *engine = nullptr, QObject *parent = nullptr);
    ~AutoClean_c() override;

    // Start-up, after the reminders and before the care engine: the
    // records' missing keys, the flags cleared at every start, the
    // detection request, the tank events.
    void init();
    bool initialized() const { return m_Initialized; }
    // The program's wiring of the unit to the machine model and the board
    // link (before init()): the machine model asks whether the unit is
    // there and follows its detection, the unit gets the tank and detect
    // inputs, its detection request goes to the link.
    void connectMachine();

    // ---- the sequencer's four operations and the swiper rinse settings
    bool isPrimeFromExternalEmpty() const override { return false; }
    quint16 internalTankVolume() const override { return m_TankVolCurrent; }
    void setRAVOErrorDuringDoseHotWaterClean(bool set) override;
    bool errorDuringDoseHotWaterCleansLockout() override;
    float swiperRinseVolume() const override { return float(m_SwiperRinseVolume); }
    float swiperRinseRate() const override { return m_SwiperRinseRate; }

    // ---- the care engine's contract
    bool isDetectedGet() const override { return m_detected; }
    bool onboardTankLowGet() const override { return m_onboardTankLow; }
    using AutoCleanContract_c::stateStatusGet;
    enum_Status stateStatusGet(enum_State state) const override;
    enum_LiqCleanerStatus liqCleanerStatusGet() const override { return m_LiqCleanerStatus; }
    quint16 brewerDoseVol() const override { return m_BrewerDoseVol; }
    Q_INVOKABLE bool swiperRinse(bool start) override;
    bool sensorRinse(bool start) override;
    bool chamberDose(quint16 volumeMl, bool start, const QString &cleaningId) override;
    bool refillTank(bool start, bool postChamberRinse) override;
    bool finishRinseHome(bool start) override;
    bool serviceExitChamberRinseCmd() override;
    bool periodicFinishRinseCmd() override;
    bool tankLockOut() override;
    // Clears "LiquidCleanerLockout" when active.
    void tankLockOutClear();
    bool isMachineReady() override;

    // ---- QML operations
    Q_INVOKABLE bool refillTankOperatorStart(bool start) { return refillTank(start, true); }
    Q_INVOKABLE bool drainTank(bool start);
    Q_INVOKABLE bool reclaimTank(bool start);
    Q_INVOKABLE bool chamberRinse(bool start);
    Q_INVOKABLE bool pickupTubePrime(bool start, bool preClean);
    // The service procedures: each always tries to create its own.
    Q_INVOKABLE bool servicePrimeCmd();
    Q_INVOKABLE bool servicePullInPickupCmd();
    Q_INVOKABLE bool serviceRefillToFullSensorCmd();
    Q_INVOKABLE bool serviceEngRefillToFullSensorCmd();
    // Refused (logged, nothing sent) above 65535 ml, the most an operation carries.
    Q_INVOKABLE bool serviceDoseCmd(quint32 volMl);
    Q_INVOKABLE bool serviceDrainCmd();
    Q_INVOKABLE bool serviceReclaimCmd();
    Q_INVOKABLE bool serviceSensorRinseCmd();
    Q_INVOKABLE bool serviceChamberRinseCmd();
    Q_INVOKABLE bool serviceFinishRinseCmd();
    Q_INVOKABLE bool serviceExitFinishRinseCmd();
    Q_INVOKABLE bool serviceExitChamberAndFinishRinseCmd();
    Q_INVOKABLE bool serviceResetCmd();
    Q_INVOKABLE bool servicePushOutPickupCmd();
    // Logs; while a procedure runs, sends the unit's stop and goes to idle.
    Q_INVOKABLE void serviceStopCmd();
    Q_INVOKABLE void save();
    Q_INVOKABLE void discard();
    Q_INVOKABLE bool modified() const;
    Q_INVOKABLE void resetTankLevel();
    // The operator's Cancel: the procedure aborted at once, and the piston
    // it may have left out of home sent home as soon as it is idle (a piston
    // still busy after 3 s is stopped first; given up after 10 s).
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void pause() { AutoCleanStateMachine_c::stop(); }
    // The procedure waits for the operator (a pickup-tube step, a prompt, a
    // stop): the screens resume only then.
    Q_INVOKABLE bool isPausedWaitingState() const override { return AutoCleanStateMachine_c::isPausedWaitingState(); }
    Q_INVOKABLE bool activeNoticePresent() const;
    Q_INVOKABLE QString stateStatusEnumName(int status) const;
    // The status of the current sequencer state.
    Q_INVOKABLE int stateStatusGet() const { return int(stateStatusGet(m_State)); }
    Q_INVOKABLE void resetColorSensorNormalization();
    Q_INVOKABLE int cleanerRemainingStatusGet() const override { return int(m_CleanerRemainingStatus); }
    Q_INVOKABLE quint16 cleansRemainingGet() const;
    Q_INVOKABLE QString propertiesGet() const;

    // ---- property readers
    ushort maxDoseGet() const { return MAX_DOSE_AMOUNT_PER_ATTEMPT; }
    bool underCounterRefillGet() const { return m_underCounterRefill; }
    bool runningGet() const { return m_State != STATE_IDLE; }
    bool refillingActiveGet() const { return m_RefillingActive; }
    bool detectedPinGet() const { return m_detectedPin; }
    bool onboardTankFullGet() const { return m_onboardTankFull; }
    bool onboardTankFullSensorGet() const { return m_onboardTankFullSensor; }
    bool onboardTankLowSensorGet() const { return m_onboardTankLowSensor; }
    bool onboardTankEmptyGet() const { return m_onboardTankEmpty; }
    bool externalTankEmptyGet() const { return m_externalTankEmpty; }
    bool externalTankInvalidGet() const { return m_externalTankInvalid; }
    bool onboardTankInvalidGet() const { return m_onboardTankInvalid; }
    bool sensorLevelErrorGet() const override { return m_SensorLevelError; }
    bool exitSuccessStatusGet() const { return m_ExitSuccessStatus; }
    QString stateMachineNameGet() const { return objectName(); }
    QString stateMachineTranslatedGet() const;
    bool aboveCounterRefillNeededGet() const { return m_detected && m_onboardTankLow; }
    bool aboveCounterRefillCriticalGet() const;
    bool underCounterReplaceNeededGet() const { return false; }
    QString serviceErrorStrGet() const;
    QString serviceStatusStrGet() const;
    bool colorMatchGet() const { return m_ColorMatch; }
    bool chamberCoffeeRinseNeededGet() const { return m_ChamberCoffeeRinseNeeded; }
    void chamberCoffeeRinseNeededSet(bool needed);
    bool sensorFinishRinseNeededGet() const { return m_SensorFinishRinseNeeded; }
    bool chamberRinseInProgressGet() const;
    bool swiperRinseInProgressGet() const;
    ushort swiperRinseVolumeGet() const { return m_SwiperRinseVolume; }
    QString statusStrGet() const;
    ushort numAllowedHotWaterCleansGet() const { return m_NumAllowedHotWaterCleans; }
    bool liqCleanerErrorGet() const { return m_LiqCleanerStatus != LIQUID_CLEANER_STATUS_OK; }
    QString liqCleanerStatusStrGet() const;
    QString exitErrorStrGet() const;
    // The operator's text of an exit error ("" for none).
    static QString errorCodeText(enum_ErrorCode code);
    ushort cyclesGet() const { return m_cycles; }
    void cyclesSet(ushort cycles);
    ushort tankVolLowGet() const { return m_TankVolLow; }
    ushort tankVolFullGet() const { return m_TankVolFull; }
    ushort tankVolMaxGet() const { return m_TankVolMax; }
    bool isCleanerRemainingOKGet() const { return m_CleanerRemainingStatus == OK; }
    bool isCleanerRefillNeededGet() const
    {
        return m_CleanerRemainingStatus == LOCKED_EMPTY || m_CleanerRemainingStatus == HOT_WATER_ONLY_EMPTY;
    }
    bool isCleanerDrainRequiredGet() const { return false; }
    ushort tankVolCurrentGet() const { return m_TankVolCurrent; }
    short volumeRxGet() const { return m_ReceivedVolume; }
    float tankVolFillPercentGet() const { return m_TankVolFillPercent; }
    float tankVolLowPercentGet() const { return m_TankVolLowPercent; }
    float tankVolFullPercentGet() const { return m_TankVolFullPercent; }
    float tankVolFillGraphicPercentGet() const { return m_TankVolFillGraphicPercent; }
    float tankVolLowGraphicPercentGet() const { return m_TankVolLowGraphicPercent; }
    float tankVolFullGraphicPercentGet() const { return m_TankVolFullGraphicPercent; }
    bool reclaimSelectedGet() const { return m_StateOrder.contains(STATE_CMD_TO_RECLAIM); }
    CleanerStatus cleanerRemainingStatus() const { return m_CleanerRemainingStatus; }
    // The next clean is a hot-water clean: the tank is empty or holds invalid cleaner.
    bool isHotWaterClean() const { return m_onboardTankEmpty || m_onboardTankInvalid; }
    // The cleaner situation of the global instance is not OK.
    static bool tankWarningEventsPresent();

    // ---- settings (stored in the scratch copy until save())
    void brewerDoseVolSet(quint16 volume);
    void numAllowedHotWaterCleansSet(quint16 count);
    void swiperRinseRateSet(float rate);
    void swiperRinseVolumeSet(quint16 volume);
    void colorMatchSet(bool on);
    void tankVolLowSet(quint16 volume);
    void tankVolFullSet(quint16 volume);
    void tankVolMaxSet(quint16 volume);

    // ---- tank and volume model (AutoCleanTank.cpp)
    void updateVolume(int volChange, bool logChange);
    // The fill fraction of a volume: linear (vol / full level) or for the
    // tank drawing (through the tank's shape), 1.0 above the maximum.
    float determineLinearFillFromVolume(quint16 vol, bool graphicMode) const;
    void updateLowFullPercentages();
    void onboardTankFullResponse(bool full);
    void onboardTankLowResponse(bool low);
    void onboardTankEmptySet(bool empty);
    // Only clears (the argument is not used).
    void onboardTankInvalidSet(bool invalid);
    void externalTankEmptySet(bool empty);
    void externalTankInvalidSet(bool invalid);

    // ---- hot-water cleans (AutoCleanEvents.cpp)
    QStringList hotWaterCleansGet() const;
    void hotWaterCleanCleansSet(const QStringList &uids);
    void hotWaterCleansAdd(const QString &altCleanUID);
    void hotWaterCleansClear();
    QStringList errorDuringDoseHotWaterCleansGet() const;
    static QStringList defaultHotWaterCleanUids() { return {}; }

    // Loads a procedure while the sequencer is idle (else logged, false):
    // its order, its name (translated into the object name) and its
    // clean's identifier.
    bool createStateMachine(const QList<enum_State> &stateOrder, const QString &objName, const QString &cleaningUID);
    // The state order of a catalogue name ("chamberRinseStateOrder"); empty for none.
    QList<enum_State> stateOrderGet(const QString &name) const;
    struct OrderName
    {
        const char *name;
        QList<enum_State> AutoClean_c::*order;
    };
    // The 31 orders of the catalogue, by name, in catalogue order.
    static const QList<OrderName> &stateOrderNames();
    // The refill's volume: 95 % of the room below the maximum, 0 (to the
    // full sensor) with the estimate at or above it.
    quint16 refillVolume() const;

    // Names the running procedure: the object name is the name through the
    // translator, the untranslated name is kept beside it; with the
    // identifier of its clean.
    void nameProcedure(const QString &name, const QString &cleaningUID);
    // The procedure's name as given (untranslated); the object name holds
    // it translated. Empty while idle.
    QString procedureName() const { return m_ProcedureName; }
    QString recordsFilePath() const { return m_RAVODataFileName; }
    Settings_c *settingsStore() const { return m_MachSettingsAutoClean; }

    // Expected durations of the service procedures, s.
    const int m_ServiceExitChamberRinseCmdTimeToExecute = 52;
    const int m_ServiceExitChamberAndFinishRinseTimeToExecute = 72;
    const int m_ServiceExitFinishRinseCmdTimeToExecute = 42;
    const int m_PeriodicFinishRinseCmdTimeToExecute = 32;

public slots:
    void slot_TankEventsUpdate() override;
    void slot_IOErrorChanged();
    void slot_InvalidDetectedUpdate(AutoCleanContract_c::enum_State state, bool set);
    void slot_EmptyDetectedUpdate(AutoCleanContract_c::enum_State state, bool set);
    void slot_CheckOnboardLevelSensorsForErrors();
    void slot_CleanerRemainingStatusUpdate();
    void slot_AutoCleanDetectResponse(bool detected);
    void slot_IOBoardConnectionChanged();
    void slot_RAVOTankFullPinLevelChanged(bool active);
    void slot_RAVOTankLowPinLevelChanged(bool active);
    void slot_RAVODetectPinLevelChanged(bool active);
    void slot_ColorMatchEnableStatusResponse(bool enabled);
    void slot_AutoCleanVolumeChangeReceived(short volume);
    void slot_AutoCleanVolumeChangeReset();
    void slot_DemoVolumeStepChange(float fraction);
    void slot_StateChanged();
    void slot_ErrorStatusChanged();
    void slot_StateExitSuccess(bool success);
    void slot_SwiperRinseComplete(bool) {}
    void slot_LiquidCleanerRinseNeededSave();

signals:
    void sig_IsdetectedChanged();
    void sig_IsdetectedPinChanged();
    void sig_SendReqForAutoCleanDetection();
    void sig_onboardTankFullChanged();
    void sig_onboardTankLowChanged();
    void sig_onboardTankEmptyChanged();
    void sig_externalTankEmptyChanged();
    void sig_externalTankInvalidChanged();
    void sig_onboardTankInvalidChanged();
    void sig_NumHotWaterCleansChanged();
    void sig_LiqCleanerStatusChanged();
    void sig_BrewerDoseVolChanged();
    void sig_NumAllowedHotWaterCleansChanged();
    void sig_SensorLevelErrorChanged();
    void sig_ColorMatchChanged();
    void sig_StatusChanged();
    void sig_ReclaimSelectedChanged();
    void sig_onGeneralSettingsChange();
    void sig_onGeneralChange();
    void sig_TankVolLowChanged();
    void sig_TankVolFullChanged();
    void sig_TankVolMaxChanged();
    void sig_TankVolCurrentChanged();
    void sig_VolumeRxChanged();
    void sig_CleanerRemainingStatusChanged();
    void sig_TankVolFillPercentChanged();
    void sig_TankVolLowPercentChanged();
    void sig_TankVolFullPercentChanged();
    void sig_SwiperRinseVolumeChanged();
    void sig_SwiperRinseRateChanged();
    void sig_StateStatusChange(int status);
    void sig_ExitSuccessStatusChanged();
    void sig_StateMachineNameChanged();
    void sig_CleanerAttentionNeeded();
    void sig_OnBoardTankRefillLockoutSet(bool set);
    void sig_PendingCmdRequest();
    void sig_CyclesChanged();
    // (sig_FinishRinseRequest, the last of the list, is the contract's.)
    // The notify signals of the properties that follow a base class's
    // signal (each relays that signal).
    void sig_runningChanged();
    void sig_refillingActiveChanged();
    void sig_serviceErrorStrChanged();
    void sig_serviceStatusStrChanged();
    void sig_chamberCoffeeRinseNeededChanged();
    void sig_liquidCleanerRinseNeededChanged();

private:
    // One entry operation: its function (for the log), untranslated name,
    // order and log texts.
    struct Procedure
    {
        const char *function;
        const char *name;
        QList<enum_State> AutoClean_c::*order;
        const char *startText;
        const char *refusedText;
    };
    bool startProcedure(const Procedure &procedure, quint16 volume = 0, const QString &cleaningUID = QString());
    // start false: quit what runs, true.
    bool startOrQuit(bool start, const Procedure &procedure, quint16 volume = 0, const QString &cleaningUID = QString());
    void buildStateOrders();
    void registerConsoleCommands();
    // "true" or "false" at the end of a console line.
    static bool sensorArgument(const QString &line, bool &level);
    void connectSignals();
    void loadSettings();
    // The settings' current values (defaults for missing keys), each change signalled.
    void readSettings(bool emitChanges);
    // A settings write to the scratch copy.
    void storeSetting(const QString &key, const QVariant &value);
    // A record write, synchronised.
    void writeRecord(const QString &key, const QVariant &value);
    // A recorded flag changed: stored, signalled, written.
    void setRecordedFlag(bool &flag, bool value, const QString &key, void (AutoClean_c::*changed)());
    // Writes the default when the key is missing; whether it wrote.
    bool ensureRecord(const QString &key, const QVariant &value);
    void sendColorMatch();
    static void raiseEvent(const QString &name);
    static void clearEvent(const QString &name);
    static float graphicFill(quint16 vol, quint16 max);

    const quint16 MAX_DOSE_AMOUNT_PER_ATTEMPT = 100;
    QMap<enum_RAVOIOStatus, QString> m_ServiceStatusValMap;
    QMap<enum_RAVOIOError, QString> m_ServiceErrorValMap;
    QMap<enum_RAVOIOError, QString> RAVOEventMap;
    CleanerStatus m_CleanerRemainingStatus = OK;
    quint16 m_LiquidTankLevelRemainingCleans = 0;
    bool m_detected = false;
    bool m_detectedPin = false;
    bool m_onboardTankFull = false;
    bool m_onboardTankFullSensor = false;
    bool m_onboardTankLow = true;
    bool m_onboardTankLowSensor = false;
    bool m_onboardTankEmpty = false;
    bool m_onboardTankInvalid = false;
    bool m_externalTankEmpty = false;
    bool m_externalTankInvalid = false;
    static const bool m_underCounterRefill = false;
    bool m_DripTrayRinseEnabled = false;
    bool m_ColorMatch = true;
    quint16 m_BrewerDoseVol = 0;
    quint16 m_NumAllowedHotWaterCleans = 0;
    bool m_SensorLevelError = false;
    bool m_ShroudStart = false;
    bool m_Initialized = false;
    quint16 m_TankVolLow = DEFAULT_TANK_VOL_LOW;
    quint16 m_TankVolFull = DEFAULT_TANK_VOL_FULL;
    quint16 m_TankVolMax = DEFAULT_TANK_VOL_MAX;
    quint16 m_TankVolCurrent = 0;
    float m_TankVolFillPercent = 0;
    float m_TankVolLowPercent = 0;
    float m_TankVolFullPercent = 0;
    float m_TankVolFillGraphicPercent = 0;
    float m_TankVolLowGraphicPercent = 0;
    float m_TankVolFullGraphicPercent = 0;
    float m_SwiperRinseRate = DEFAULT_SWIPER_RINSE_RATE;
    quint16 m_SwiperRinseVolume = DEFAULT_SWIPER_RINSE_VOLUME;
    Settings_c *m_MachSettingsAutoClean = nullptr;
    QMap<quint16, QString> m_StatusValMap;
    QMap<quint16, QString> m_ErrorValMap;
    qint16 m_ReceivedVolume = 0;
    bool m_ExitSuccessStatus = true;
    // The operator's Cancel of the running procedure, until its end; and
    // the last procedure ended by one (shown until the next start).
    bool m_CancelRequested = false;
    bool m_ExitCancelled = false;
    // The piston sent home after a Cancel: polled every 500 ms.
    MachineTimer_c m_HomeAfterCancelTmr;
    int m_HomeAfterCancelPolls = 0;
    void homeAfterCancelPoll();
    const QList<enum_State> emptyStateOrder;
    // The catalogue (AutoCleanProcedures.cpp), filled once by the constructor.
    QList<enum_State> chamberRinseStateOrder;
    QList<enum_State> rinseStateOrder;
    QList<enum_State> finishRinseHomeStateOrder;
    QList<enum_State> dosageStateOrder;
    QList<enum_State> refillUnderCounterStateOrder;
    QList<enum_State> refillUnderCounterWithPostChamberRinseStateOrder;
    QList<enum_State> refillAboveCounterStateOrder;
    QList<enum_State> refillAboveCounterWithPostChamberRinseStateOrder;
    QList<enum_State> pickupTubePrimeStateOrderWithPreRinse;
    QList<enum_State> pickupTubePrimeStateOrderWithFinishRinse;
    QList<enum_State> aboveCounterReclaimStateOrder;
    QList<enum_State> underCounterReclaimStateOrder;
    QList<enum_State> drainStateOrder;
    QList<enum_State> swiperRinseStateOrder;
    QList<enum_State> servicePrimeCmdStateOrder;
    QList<enum_State> servicePullInPickupCmdStateOrder;
    QList<enum_State> serviceEngRefillCmdStateOrder;
    QList<enum_State> serviceRefillCmdStateOrder;
    QList<enum_State> serviceSensorRinseCmdStateOrder;
    QList<enum_State> serviceChamberRinseCmdStateOrder;
    QList<enum_State> serviceFinishRinseCmdStateOrder;
    QList<enum_State> serviceExitChamberRinseCmdStateOrder;
    QList<enum_State> serviceExitFinishRinseCmdStateOrder;
    QList<enum_State> serviceExitChamberAndFinishRinseCmdStateOrder;
    QList<enum_State> periodicFinishRinseCmdStateOrder;
    QList<enum_State> serviceResetCmdStateOrder;
    QList<enum_State> serviceDoseCmdStateOrder;
    QList<enum_State> serviceStopCmdStateOrder;
    QList<enum_State> serviceDrainCmdStateOrder;
    QList<enum_State> serviceReclaimCmdStateOrder;
    QList<enum_State> servicePushOutPickupCmdStateOrder;
    QQmlEngine *mptr_qmlEngine = nullptr;
    enum_Status m_Status = STATUS_IDLE;
    enum_Status m_StatusPrev = STATUS_IDLE;
    QMap<enum_State, enum_Status> m_StateStatusMapLookup;
    enum_LiqCleanerStatus m_LiqCleanerStatus = LIQUID_CLEANER_STATUS_OK;
    QMap<int, QString> liquidCleanerStatusStrMap;
    QString m_RAVODataFileName;
    QSettings *m_RAVOData = nullptr;
    QString m_ProcedureName;
    quint16 m_cycles = 0;

public:
    // The records' keys ("ravoData.ini", top level).
    static const QString keyHotWaterCleanCleans;
    static const QString keyErrorDuringDoseHotWaterClean;
    static const QString keyLiquidContainerVolume;
    static const QString keyExternalTankInvalid;
    static const QString keyExternalTankEmpty;
    static const QString keyOnboardTankInvalid;
    static const QString keyOnboardTankEmpty;
    static const QString keyOnboardTankLow;
    static const QString keyDripTrayRinseEnable;
    static const QString keyAutoCleanDetected;
    static const QString keyLiquidCleanerChamberRinseNeeded;
};

// The one instance, made by main (null until then).
extern AutoClean_c *AutoClean;
