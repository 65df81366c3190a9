#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

class Comm_c;
class HexManager_c;

// The boot-loader client and the programming run. Takes the I/O board, then
// the HVIO board, through jump-to-boot-loader, device selection, version
// query, erase, program and CRC verification, one request at a time with
// its tries and retry delay, records each programmed version in
// "versions.ini" and reports status, errors and progress to the window.
class BootLoader_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int UI_SCREEN_WIDTH READ screenWidth CONSTANT)
    Q_PROPERTY(int UI_SCREEN_HEIGHT READ screenHeight CONSTANT)
    Q_PROPERTY(bool rotateView READ rotateView CONSTANT)

public:
    enum enum_BLCommands {
        READ_BOOT_INFO = 1,
        ERASE_FLASH = 2,
        PROGRAM_FLASH = 3,
        READ_CRC = 4,
        JMP_TO_APP = 5,
        JMP_TO_BOOT = 6,
        SET_DEVICE = 7,
        MAX_COMMAND = 8
    };
    Q_ENUM(enum_BLCommands)
    enum enum_Errors {
        ERROR_WAITING = 0,
        ERROR_FILE = 1,
        ERROR_CONNECT = 2,
        ERROR_VERSION = 3,
        ERROR_ERASE = 4,
        ERROR_PROGRAM = 5,
        ERROR_VERIFY = 6,
        ERROR_UNKNOWN = 7,
        ERROR_NONE = 8,
        ERROR_NA = 9
    };
    Q_ENUM(enum_Errors)
    enum enum_Board { BOARD_1 = 0, BOARD_2 = 1 };
    Q_ENUM(enum_Board)
    enum enum_DEVICE { DEVICE_1 = 1, DEVICE_2 = 2 };
    Q_ENUM(enum_DEVICE)
    enum enum_Status {
        STATUS_WAIT = 0,
        STATUS_CONNECT = 1,
        STATUS_ERASE = 2,
        STATUS_PROGRAM = 3,
        STATUS_VERIFY = 4,
        STATUS_FAIL = 5,
        STATUS_SUCCESS = 6,
        STATUS_NA = 7
    };
    Q_ENUM(enum_Status)

    static constexpr int TX_FRAME_SIZE = 1000;
    static constexpr int RX_FRAME_SIZE = 256;
    static constexpr int RECORDS_PER_FRAME = 11;
    static constexpr int RECORD_LINE_LIMIT = 995;
    static constexpr int TRANSMIT_TICK_MS = 25;
    static constexpr int TASK_TICK_MS = 250;
    static const char *const StartAppScript;

    BootLoader_c(Comm_c *comm, HexManager_c *hex, QObject *parent = nullptr);

    // Window constants: landscape 1280 x 800, portrait 1024 x 1280 turned.
    void set_rotation(bool portrait);
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    bool rotateView() const { return m_rotateView; }

    void setBasePath(const QString &path) { m_basePath = path; }
    void setFileName1(const QString &name) { m_fileName1 = name; }
    void setFileName2(const QString &name) { m_fileName2 = name; }

    // After the port was opened: completes "versions.ini", reads the
    // versions, resets the request state and starts the timers.
    void init();

    Q_INVOKABLE bool sendCommand(int cmd, int Retries, int RetryDelayInMs, int Device = DEVICE_1);
    Q_INVOKABLE void startAuto();
    Q_INVOKABLE int getStatus(int board) const;
    Q_INVOKABLE int getErrorStatus(int board) const;
    Q_INVOKABLE int getProgress() const;
    Q_INVOKABLE QString getCurrentVersion(int board) const;
    Q_INVOKABLE QString getUpgradeVersion(int board) const;
    Q_INVOKABLE QString getBasePath() const { return m_basePath; }
    Q_INVOKABLE QString getFileName1() const { return m_fileName1; }
    Q_INVOKABLE QString getFileName2() const { return m_fileName2; }
    Q_INVOKABLE void clearCurrentVersion(int board);
    Q_INVOKABLE void setCurrentVersion(int board);
    Q_INVOKABLE void startApplication();
    Q_INVOKABLE bool isUSBStickPresent() const;

    void StopTxRetries();
    // The receive parser: true when the bytes completed a frame.
    bool BuildRxFrame(const quint8 *bytes, int count);
    static quint16 CalculateCrc(const quint8 *bytes, quint32 length);

    // Seams for tests and the development root. The clock gives the
    // milliseconds the retry timing runs on (a monotonic timer started at
    // init by default); with manual ticks init starts no timer and the
    // caller runs slot_TransmitTask and Task itself; the task interval is
    // the programming task's tick.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    void setManualTicks(bool manual) { m_manualTicks = manual; }
    void setTaskInterval(int ms) { m_taskInterval = ms; }
    void setTransmitInterval(int ms) { m_transmitInterval = ms; }
    // Called instead of ending the process after a recorded start of the
    // display program (development root).
    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

    int programState() const { return m_ProgramState; }
    int lastSentCommand() const { return m_LastSentCommand; }
    bool txPending() const { return m_TxPending; }
    bool noResponse() const { return m_NoResponse; }
    int retriesLeft() const { return m_TxRetriesLeft; }
    int outcome() const { return m_Outcome; }
    QByteArray txFrame() const { return QByteArray(reinterpret_cast<const char *>(m_TxFrame), m_TxLength); }
    QByteArray rxFrame() const { return QByteArray(reinterpret_cast<const char *>(m_RxFrame), m_RxLength); }
    // Whether the follow-up requests of a failed HVIO run are still going out.
    bool followUpsRunning() const { return !m_FollowUps.isEmpty() || m_FollowUpActive; }

signals:
    // A frame went out on the line (command byte), for tests and the bench.
    void frameWritten(int command);

public slots:
    void Task();
    void slot_TransmitTask();
    void slot_ReceiveTask(char *dataRx);

private:
    struct Request
    {
        int cmd;
        int retries;
        int delay;
        int device;
    };

    qint64 now() const;
    void writeFrame();
    void handleResponse(quint8 cmd, const quint8 *data, int length);
    void handleNoResponse(int cmd);
    void setBoardError(enum_Errors error, int ioState, int hvioState, bool byRange = false);
    enum_Errors DoesBoardNeedProgrammed(int board) const;
    void determineWhatNeedsProgrammed();
    bool LoadHexFile(const QString &path);
    void runBoardStep(bool hvio);
    void finishBoard(bool hvio);
    QString versionsPath() const;
    void writeVersions(const QString &group, const QString &current, bool update);
    int packProgramRecords(quint8 *payload, int room);

    Comm_c *m_comm;
    HexManager_c *m_hex;

    int m_screenWidth = 1280;
    int m_screenHeight = 800;
    bool m_rotateView = false;
    QString m_basePath;
    QString m_fileName1;
    QString m_fileName2;
    QString m_ioCurrent = QStringLiteral(" ");
    QString m_ioUpgrade = QStringLiteral(" ");
    QString m_hvioCurrent = QStringLiteral(" ");
    QString m_hvioUpgrade = QStringLiteral(" ");

    int m_ProgramState = 0;
    // Nothing is decided before the task's first tick: "waiting", not "done".
    enum_Errors m_IOError = ERROR_WAITING;
    enum_Errors m_HVIOError = ERROR_WAITING;
    int m_Outcome = 0;
    quint16 m_DelayCounter = 0;

    // The request.
    quint8 m_TxFrame[TX_FRAME_SIZE];
    int m_TxLength = 0;
    int m_LastSentCommand = 0;
    int m_TxRetries = 0;
    int m_TxRetriesLeft = 0;
    int m_TxRetryDelay = 100;
    qint64 m_NextTryTime = 0;
    bool m_TxPending = false;
    bool m_TxSent = false;
    bool m_NoResponse = false;
    quint16 m_ExpectedCrc = 0;
    bool m_FirstFrame = true;
    quint8 m_RxFrame[RX_FRAME_SIZE];
    int m_RxLength = 0;
    bool m_RxEscape = false;
    bool m_RxComplete = false;

    QVector<Request> m_FollowUps;
    bool m_FollowUpActive = false;

    QTimer m_transmitTimer;
    QTimer m_taskTimer;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    std::function<void()> m_exitHandler;
    bool m_manualTicks = false;
    int m_taskInterval = TASK_TICK_MS;
    int m_transmitInterval = TRANSMIT_TICK_MS;
    bool m_portWarned = false;
};
