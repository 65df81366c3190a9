#pragma once

// The display's end of the serial link to the I/O control board. One global
// instance, DisplayLink, built before main on "/dev/ttymxc4"; it lives in the
// "Display Link Task" thread, which owns the port, the receive parser, the
// element handlers and the transmit drain. Any thread sends through
// txFormattedMsg; board data leaves the link thread only as queued signals,
// and calls into services of the GUI thread are queued there.

#include "LinkFrame.h"
#include "LinkFrameParser.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class Queue_c;

class DisplayLink_c : public QObject
{
    Q_OBJECT

public:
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

public slots:
    // Run when the link thread starts: opens the port.
    void taskInit();
    void open();
    void close();
    // Writes queued messages to the port (link thread).
    void txQueueNotEmpty();
    void serialDataRx();
    void serialDataError(QSerialPort::SerialPortError error);

signals:
    void finished();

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

private:
    static std::vector<struct_MsgHandle> handleRows();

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

    // Closes the port without ending the task (the thread is ending).
    void closePort();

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
    const std::vector<struct_MsgHandle> MsgHandleTable;
};

extern DisplayLink_c DisplayLink;
