#pragma once

// The display's end of the serial link to the I/O control board. One global
// instance, DisplayLink, built before main on "/dev/ttymxc4"; it lives in the
// "Display Link Task" thread, which owns the port, the receive parser, the
// element handlers and the transmit drain. Any thread sends through
// txFormattedMsg; board data leaves the link thread only as queued signals,
// and calls into services of the GUI thread are queued there.

#include "Seam.h"
#include "LinkFrame.h"
#include "LinkFrameParser.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class QElapsedTimer;
class QTimerEvent;
class Queue_c;

class DisplayLink_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ioInTest READ ioInTestGet NOTIFY sig_IOInTestChanged)
    Q_PROPERTY(bool ioInBoot READ ioInBootGet NOTIFY sig_IOInBootChanged)
    Q_PROPERTY(bool ioInBootUpdater READ ioInBootUpdaterGet NOTIFY sig_IOInBootUpdaterChanged)

public:
    // Reason byte of connection management (element 8190).
    enum enum_CMReason : quint8 {
        CMR_UNDEFINED = 0,
        CMR_INIT = 1,
        CMR_PERIODIC = 2,
        CMR_BOOT = 3,
        CMR_TEST = 4,
        CMR_BOOT_UPDATER = 5
    };
    Q_ENUM(enum_CMReason)

    // Machine events of the display (element 8002).
    enum enum_DSPLKEventType : quint16 {
        DL_EVENT_UNDEFINED = 0,
        DL_EVENT_POWERUP = 1,
        DL_EVENT_COMM_CONNECT_LOST = 2
    };
    Q_ENUM(enum_DSPLKEventType)

    // Cleaning operations that run to a sensor instead of a volume.
    enum enum_AutoCleanOperationMode {
        OPERATION_NONE = 0,
        OPERATION_TO_EMPTY = 1,
        OPERATION_TO_LOW_SENSOR = 2,
        OPERATION_TO_FULL_SENSOR = 3
    };
    Q_ENUM(enum_AutoCleanOperationMode)

    // Optional hardware of element 501 (installed features): the board
    // reports each id with its status; the display switches the two cup
    // lights through ids 2 and 3.
    enum enum_DspLnk_FeatureId : quint8 {
        DSPLNK_FEATURE_ID_CHILLER = 0,
        DSPLNK_FEATURE_ID_INLINE_HEATER = 1,
        DSPLNK_FEATURE_ID_CUP_LED_1_UNUSED = 2,
        DSPLNK_FEATURE_ID_CUP_LED_2_UNUSED = 3,
        DSPLNK_FEATURE_ID_AUTO_CLEAN_IN_PLACE = 4,
        DSPLNK_FEATURE_ID_COLOR_SENSOR_MATCHING_ENABLE = 5,
        DSPLNK_FEATURE_ID_LOW_POWER_MODE = 6,
        DSPLNK_FEATURE_ID_DIRECT_HOT_WATER_VALVE = 7,
        DSPLNK_FEATURE_ID_MAX = 8,
        DSPLNK_FEATURE_ID_ALL = 255
    };
    Q_ENUM(enum_DspLnk_FeatureId)

    // Volume codes sent in place of a volume.
    const quint16 OPERATION_EMPTY = 0xFFF0;
    const quint16 OPERATION_LOW_SENSOR = 0xFFF1;
    const quint16 OPERATION_FULL_SENSOR = 0xFFFF;

    // Group numbers (element ids of group requests and group markers).
    enum enum_Group : quint16 {
        GROUP_BREW_TORQUE = 3,
        GROUP_BREW_SENSOR = 7,
        GROUP_BREW_DATA = 8,
        GROUP_BREW_PRESSURE = 9,
        GROUP_ASSET = 99,
        GROUP_VENDING = 102
    };
    // Status byte of a group marker (element 8189).
    enum enum_GroupStatus : quint8 { GROUP_START = 1, GROUP_END = 2, GROUP_ABORT = 255 };

    struct struct_DispLinkDataData
    {
        quint64 LastAliveTime = 0; // ms: the display last sent connection management
        quint64 LastIO_Alive = 0;  // ms: the board's connection management last accepted
        std::atomic<bool> IO_Connect{false};
    };

    // One received byte as the traffic dump shows it.
    struct struct_RxTraffic
    {
        qint64 time = 0; // ms since the first received byte
        enum_DL_MsgStates state = DL_STATE_SOM; // parser state before the byte
        char byte = 0;
    };
    static constexpr int RX_TRAFFIC_ENTRIES = 500;

    // Reminder settings of the beeper.
    struct struct_AudioAlert
    {
        quint16 onTimeMs = 0;
        quint16 offTimeMs = 0;
        quint8 pulses = 0;
    };

    // What the link needs of services of other subsystems. Each owner fills
    // in its part at its init(), before the link thread starts; sources may be
    // called from the link thread, the sinks are called in the GUI thread (the
    // link queues them there, in the order the handlers make them). An empty
    // part falls back as noted.
    struct struct_LinkPeers
    {
        // Demo mode active (false).
        Seam_c<bool()> demoModeActive{"DisplayLink.demoModeActive <- demo mode"};
        // Version store: the display's version text ("11.00"), its product id
        // (29), the I/O board product id it expects (30), and what the board
        // reports of itself.
        Seam_c<QString()> displayVersion{"DisplayLink.displayVersion <- versions"};
        Seam_c<quint8()> displayProductId{"DisplayLink.displayProductId <- versions"};
        Seam_c<quint8()> ioProductId{"DisplayLink.ioProductId <- versions"};
        Seam_c<void(const QString &)> setIOBoardSerialNum{"DisplayLink.setIOBoardSerialNum <- versions"};
        Seam_c<void(quint8)> setIOBoardProductId{"DisplayLink.setIOBoardProductId <- versions"};
        Seam_c<void(quint8)> setIOBoardModelId{"DisplayLink.setIOBoardModelId <- versions"};
        Seam_c<void(quint16)> setIOBoardProtocolRevision{"DisplayLink.setIOBoardProtocolRevision <- versions"};
        Seam_c<void(quint8)> setIOBoardHardwareRevision{"DisplayLink.setIOBoardHardwareRevision <- versions"};
        Seam_c<void(quint8)> setHVIOBoardHardwareRevision{"DisplayLink.setHVIOBoardHardwareRevision <- versions"};
        // Machine model: the HVIO side is connected.
        Seam_c<void(bool)> hvioConnectedStatusSet{"DisplayLink.hvioConnectedStatusSet <- machine model"};
        // Reminders: the beeper's on time, off time and pulse count (all 0).
        Seam_c<struct_AudioAlert()> audioAlert{"DisplayLink.audioAlert <- care and cleaning"};
    };
    static struct_LinkPeers &peers();

    static constexpr quint16 DISPLAY_PROTOCOL_VERSION = 100; // 1.00
    static constexpr quint64 SUPERVISION_PERIOD_MS = 500;
    static constexpr quint64 CONNECTION_MANAGEMENT_PERIOD_MS = 750;
    static constexpr quint64 CONNECTION_LOSS_MS = 3000; // more than this is a loss
    static constexpr quint64 VENDING_GROUP_TIMEOUT_MS = 250;
    static constexpr qint64 TRAFFIC_DUMP_LIMIT_BYTES = 1000000;
    // The serial-error log is moved aside to "debugSerialErrors_1.txt" (one
    // older file kept) once it has grown past this.
    static constexpr qint64 SERIAL_ERRORS_LIMIT_BYTES = 1000000;
    // Read errors in a row (nothing else between) that count as a lost device.
    static constexpr quint32 READ_ERRORS_FOR_LOSS = 20;
    // Longest pause between attempts to reopen a lost port, in supervision ticks.
    static constexpr int REOPEN_PAUSE_MAX_TICKS = 16;
    // Receive handler: the data length and the received data bytes.
    using ServiceFunction = void (*)(quint8 length, const quint8 *data);

    struct struct_MsgHandle
    {
        enum_DL_MSG_TYPE MsgType;
        quint16 ElementID;
        ServiceFunction Function;
    };

    explicit DisplayLink_c(const QByteArray &portName, QObject *parent = nullptr);
    ~DisplayLink_c() override;

    // Queues one message for the board. Callable from any thread; false (and
    // nothing queued) while the port is not open.
    bool txFormattedMsg(enum_DL_MSG_TYPE Type, quint16 ID, quint8 length, const quint8 *data);

    // Dispatches one received record to its handler (the parser does this in
    // the link thread; the demo mode feeds simulated records from the GUI thread).
    void processMessage(const struct_DSPLKRecord *record);
    // The same for a bare element: data must hold length bytes.
    static void processElement(enum_DL_MSG_TYPE type, quint16 elementId, quint8 length, const quint8 *data);

    Q_INVOKABLE QString getPortName() const { return QString::fromLatin1(m_PortName); }
    bool portReady() const { return m_PortReady; }
    // The port was lost after a resource error, or missing at start, and
    // is being reopened.
    bool portLostGet() const { return m_portLost; }
    // Drains of the transmit queue since start (each writes for at most 70 ms).
    quint32 txDrainCountGet() const { return m_txDrains; }
    // Frames dropped for a bad checksum, and records without a handler, since start.
    quint32 errorCountGet() const { return DisplayLinkErrorCount; }
    static quint32 badElementCountGet();

    const std::vector<struct_MsgHandle> &handleTable() const { return MsgHandleTable; }

    // Test seam: called in the link thread with every good received record
    // before it is dispatched.
    static void setReceiveTapForTesting(std::function<void(const struct_DSPLKRecord &)> tap);
    // Test seam: the time base (ms) of the transmit drain's 70 ms budget.
    static void setDrainClockForTesting(qint64 (*elapsedMs)());
    // Test seam: the run time (ms) of connection management and the group
    // time-outs. Set before the port opens, it also keeps the 500 ms
    // supervision timer from starting: the test calls supervisionTick().
    static void setRunTimeSourceForTesting(quint64 (*runTimeMs)());

    // ---- connection management and supervision
    bool openLink();
    void closeLink();
    Q_INVOKABLE void sendConnectionManagement(enum_CMReason reason);
    Q_INVOKABLE void sendMachineEvent(enum_DSPLKEventType event);
    bool IOConnected() const { return DspLkData.IO_Connect; }
    bool ioInTestGet() const { return m_IOInTest; }
    bool ioInBootGet() const { return m_IOInBoot; }
    bool ioInBootUpdaterGet() const { return m_IOInBootUpdater; }

    // ---- asset exchange and groups
    void startGroupDataTransfer(quint16 group);
    void endGroupDataTransfer(quint16 group);
    void startGroupVendingDataTransfer();
    void endGroupVendingDataTransfer();
    bool groupVendingTransferActive() const { return m_groupVendingTransferActive; }
    void requestAssetGroup();
    void requestBrewTorqueGroup();
    void requestBrewSensorGroup();
    void requestBrewDataGroup();
    void requestBrewPressureGroup();
    void asset_VersionSend();
    void asset_SerialNumberSend();
    void asset_ProtocolVerSend();
    void asset_ProdIDSend();
    void asset_ModelIDSend();

    // ---- requests and commands to the board
    void requestTankTemperature(quint8 tankNum);
    void requestBrewTankControlStatus(quint8 tankNumber);
    void requestDoorStatus();
    void requestPistonCycleCount();
    void requestWaterUsage();
    void requestAC_Current(quint8 subsystem);
    void requestDC_Current(quint8 subsystem);
    void requestPistonPositionCounts(quint8 subsystem);
    void requestFreqInCounts(quint8 subsystem);
    void requestValveMotorStatus(quint16 subsystemID);
    void requestDigitalInputStatus(quint8 input);
    void requestAllVoltages(quint8 subsystem);
    void requestMotorSpeed(quint8 subsystem);
    void requestMachineStatus(quint8 subsystem);
    void requestPulseCounts(quint8 subsystem);
    void requestHopperLevelStatus(quint8 hopperNumber);
    void requestTankFillControlStatus(quint8 tankNumber);
    void requestVendingCardReaderMode();
    void requestVendingManufacturerCode();
    void requestVendingSerialNumber();
    void requestVendingModelNumber();
    void requestVendingSoftwareVersion();
    void sendColorMatchFeatureEnabled(bool enable);
    void requestWaterPumpPressure(quint8 subsystem);
    void requestBrewPressure(quint8 subsystem);
    void requestPistonStatus(quint8 subsystem);
    void requestWaterFlowRate();
    void requestMachineErrorStatus(quint8 subsystem);
    void requestVolumeChange(quint8 subsys);
    void setVolumeChange(quint8 subsys, qint16 volume);
    Q_INVOKABLE void startTestDebug();
    void requestGenericMotorControl(quint8 subsystem, quint8 enumeration);
    void audioBeeperControlSend(quint16 onTimeMs, quint16 offTimeMs, quint8 numRepeats);
    Q_INVOKABLE void beeperOnOff(bool on);
    void DispLink_AutoCleanOperationStart(quint8 operationtId, float volume);
    void DispLink_AutoCleanOperationStart(quint8 operationtId, enum_AutoCleanOperationMode mode);
    void DispLink_AutoCleanOperationStop(quint8 operationtId);

    // ---- link message log, serial-error log, traffic dump
    static const QString debugMsgFileName;         // "debugLOCMsg.txt"
    static const QString debugSerialErrorsFileName; // "debugSerialErrors.txt"
    static void debugWrite(const QString &text);
    static void debugSerialErrorsWrite(const QString &text);
    Q_INVOKABLE void debugTrafficWrite();
    Q_INVOKABLE bool exportDebugFile();
    Q_INVOKABLE bool debugDelete();
    QString debugTrafficFilePath() const;
    // A text made safe as part of a file name.
    static QString fileNamePart(const QString &text);

public slots:
    // Run when the link thread starts: opens the port.
    void taskInit();
    void open();
    void close();
    // Writes queued messages to the port (link thread).
    void txQueueNotEmpty();
    void serialDataRx();
    void serialDataError(QSerialPort::SerialPortError error);
    // The 500 ms supervision tick (timerEvent calls it).
    void supervisionTick();
    void slot_VersionInfoUpdateNeeded();
    void slot_SendReqForAutoCleanDetection();
    void slot_SendReqForColorMatchFeatureEnabled();

signals:
    void finished();

    // Connection management.
    void sig_IOConnected_Changed();
    void sig_IOInTestChanged();
    void sig_IOInBootChanged();
    void sig_IOInBootUpdaterChanged();
    void signalIOAliveStatus(bool value);
    void signalResetVerifiedConnection();

    // Assets and groups.
    void signalIOVersionNumberReceive(QString version);
    void signalIOBootVersionNumberReceive(QString version);
    void signalHVIOVersionNumberReceive(QString version);
    void signalHVIOBootVersionNumberReceive(QString version);
    void sig_AssetGroupTxComplete();
    void sig_AssetGroupRxComplete();
    void sig_DataGroupRxModeSet(ushort mode);
    void signalGroupVendingDataTransferAbortReceived();
    void signalGroupVendingTransferTimeout();

    // Data elements.
    void signalTankTempReceived(uchar tankNum, float value);
    void signalBrewTankControlStatusReceived(uchar subSystem, uchar state, uchar reason);
    void signalDoorStatusReceived(uchar subsys, uchar status);
    void sig_PistonCycleCountReceived(uint cycles);
    void sig_AllWaterUsageReceived(uint volume);
    void signalAC_CurrentReceived(uchar subSystem, float value);
    void signalDC_CurrentReceived(uchar subSystem, float value);
    void signalBrewPistonCountReceived(uchar subSystem, float count);
    void signalTargetTankTempReceived(float value);
    void signalFreqInCountsReceived(uchar subsystem, uint counts);
    void signalValveMotorStatusReceived(uchar subSystem, uchar status);
    void signalDigitalInputStatusReceived(uchar subSystem, uchar value);
    void signalVoltageReceived(uchar subSystem, float value);
    void signalTemperatureCalOffsetReceived(short offset);
    void signalWaterPumpSpeedReceived(int subSys, float rpm);
    void signalProcessMachineStatusReceive(uchar subsystem, uchar status);
    void signalPulseCountsReceived(uint subsystem, uint counts);
    void signalHopperLevelReceived(uchar hopperNumber, ushort status, ushort data);
    void signalHopperCalReceived(ushort hopper, uint value);
    void signalTankFillControlReceived(uchar state, uchar valveStatus);
    void signalTestDataReceived(uchar type, QString dataStr);
    void signalVendingModeReceived(uchar mode);
    void signalVendingManufacturerCodeReceived(QString data);
    void signalVendingSerialNumberReceived(QString data);
    void signalVendingModelNumberReceived(QString data);
    void signalVendingSoftwareVersionReceived(QString data);
    void signalMachineVoltageFrequencyReceived(uchar voltage, uchar frequency);
    void signalChillerInstalledStatusReceived(bool installed);
    void sig_AutoCleanInPlaceInstalledStatusReceived(bool installed);
    void sig_ColorMatchEnableStatusReceived(bool enabled);
    void sig_LowPowerModeFeatureInstalledReceived(ushort lowPowerCapable);
    void sig_DirectHotWaterValveReceived(bool fitted);
    void signalWaterPumpPressureReceived(uchar subSystem, short pressure);
    void signalBrewPressureReceived(uchar subSystem, short pressure);
    void signalBrewPistonStatusReceived(uchar subSystem, uchar status);
    void signalBrewFlowReceived(uchar subSystem, float flow);
    void signalProcessMachineErrorStatusReceive(uchar subsystem, uchar status);
    void sig_AutoCleanVolumeChangeReceived(short volume);
    void signalBrewPistonTorqueReceived(uchar subSystem, float count);

    // Control answers.
    void signalCommandStartDispenseResponse(uchar ack, ushort reasonCode, ushort sequenceNumber);
    void signalReplyGenericMotorControlReceived(uint subsystem, uint enumeration, uint command);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    static std::vector<struct_MsgHandle> handleRows();

    // Connection management, assets and groups.
    static void DispLink_ProcessConnectionManagement(quint8 len, const quint8 *d);
    static void DispLink_ProcessProtocolGroupReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_VersionReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_SerNumReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_ProdIDReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_ModelIDReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_ProtocolVerReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_HardwareRevisionReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_BootVersionReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_SystemVersionReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAsset_HardwareSystemRevisionReceive(quint8 len, const quint8 *d);
    static void DispLink_Asset_GroupSend(quint8 len, const quint8 *d);
    static void DispLink_Asset_VersionSend(quint8 len, const quint8 *d);
    static void DispLink_Asset_SerNumSend(quint8 len, const quint8 *d);
    static void DispLink_Asset_ProtocolVerSend(quint8 len, const quint8 *d);
    static void DispLink_Asset_ProdIDSend(quint8 len, const quint8 *d);

    // Data elements.
    static void DispLink_ProcessBrewTankTempReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewTankControlStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessDoorStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessPistonCycleCountReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessWaterUsageReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAC_CurrentReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessDC_CurrentReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewPistonCountReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewTargetTankTempReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessFreqInCountsReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessValveMotorStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessDigitalStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessAnalogData(quint8 len, const quint8 *d);
    static void DispLink_ProcessTemperatureCalOffsetReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessMotorSpeedReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessMachineStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessPulseCounts(quint8 len, const quint8 *d);
    static void DispLink_ProcessHopperLevelReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessHopperCalReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessTankFillControlStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessTestDataReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessVendingCardReaderModeReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessVendingManufacturerCodeReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessVendingSerialNumberReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessVendingModelNumberReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessVendingSoftwareVersionReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessMachineVoltageFrequencyReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessFeatureInstalledStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessWaterPumpPressureReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewPressureReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewPistonStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewRateReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessMachineErrorStatusReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessVolumeChange(quint8 len, const quint8 *d);
    static void DispLink_ProcessBrewPistonTorqueReceive(quint8 len, const quint8 *d);
    // Control answers.
    static void DispLink_ProcessControlCommandReceive(quint8 len, const quint8 *d);
    static void DispLink_ProcessReplyGenericMotorControl(quint8 len, const quint8 *d);
    // Events.
    static void DispLink_Event_On(quint8 len, const quint8 *d);
    static void DispLink_Event_Off(quint8 len, const quint8 *d);
    static void DispLink_MachineEvent(quint8 len, const quint8 *d);

    // The event registry lives in the GUI thread; these hand it the call.
    static void registryActivate(const QString &eventName);
    static void registryBoardEventOn(quint16 alarmId);
    static void registryBoardEventOff(quint16 alarmId);
    static void registryBoardMachineEvent(quint16 machineEventId);
    // The board is heard again: clears the loss and no-link events when active.
    static void registryClearCommEvents();

    static void queueToGuiThread(std::function<void()> call);
    static bool demoModeActive();
    static bool usesTestClock();
    quint64 runTime() const;
    void send(enum_DL_MSG_TYPE type, quint16 id, std::initializer_list<quint8> data);
    void sendText(enum_DL_MSG_TYPE type, quint16 id, const QString &text, int width);
    void setMode(std::atomic<bool> &flag, bool on, void (DisplayLink_c::*changed)());
    void clearModes();
    void exchangeAssets(bool sendOwn);
    void logCompatibleDevice(const char *handler);

    // Closes the port without ending the task (the thread is ending).
    void closePort();
    // Creates, opens and configures the port; false (and no port) on failure.
    bool openPort();
    // The device went away: the port is closed and reopened by the
    // supervision tick, with a growing pause between attempts.
    void portLost();
    // A missing or lost port: retried on the supervision tick.
    void startReopening();
    void retryLostPort();
    // The port is open: the supervision timer and the link's start.
    void portOpened();

    void writeFrame(const struct_DSPLKRecord &record);

    const QSerialPort::BaudRate m_BaudRate = QSerialPort::Baud115200;
    // Read by senders in any thread.
    std::atomic<bool> m_PortReady{false};
    const QByteArray m_PortName;
    QSerialPort *m_sPort = nullptr;
    Queue_c *m_queueTx;
    std::atomic<quint32> m_txDrains{0};
    LinkFrameParser_c m_rxParser;
    // Frames dropped for a bad checksum; read by other threads.
    std::atomic<quint32> DisplayLinkErrorCount{0};

    // Board modes (read by other threads).
    std::atomic<bool> m_IOInTest{false};
    std::atomic<bool> m_IOInBoot{false};
    std::atomic<bool> m_IOInBootUpdater{false};
    // Vending group: opened by the vending service, closed by the board or the tick.
    std::atomic<bool> m_groupVendingTransferActive{false};
    std::atomic<quint64> m_startGroupVendingTime{0};
    int m_TimerID = 0;
    // Serial errors: only a change of error is logged; repeats are counted.
    QSerialPort::SerialPortError m_lastSerialError = QSerialPort::NoError;
    quint32 m_repeatedSerialErrors = 0;
    // Reopening a lost port: ticks until the next attempt, and the pause
    // (in ticks) after the next failure.
    std::atomic<bool> m_portLost{false};
    // The link was started on an open port (at start or on the first
    // successful reopen of a port missing at start).
    bool m_linkStarted = false;
    int m_reopenWaitTicks = 0;
    int m_reopenPauseTicks = 1;
    quint32 m_reopenAttempts = 0;
    QString m_openError;
    struct_DispLinkDataData DspLkData;
    bool m_AtLeastOneIOAliveReceived = false;

    // The last received bytes, for the traffic dump.
    struct_RxTraffic m_debugRxTraffic[RX_TRAFFIC_ENTRIES];
    quint16 m_debugRxTrafficIndex = 0;
    QElapsedTimer *m_debugRxTimer;
    const QString debugFileNameBase = QStringLiteral("debugLOCAllBytesReceived");
    std::atomic<quint16> debugFileNameNumber{0};

    const std::vector<struct_MsgHandle> MsgHandleTable;
};

extern DisplayLink_c DisplayLink;
