#pragma once

// The connectivity gateway on a pseudo-terminal. start() opens a pty, links
// "<root>/dev/ttymxc1" to its slave side and speaks the gateway's side of
// the link with its own codec (57600 baud 8N1 is what the display sets; a
// pty carries the bytes at once). It sends connection management (8190)
// every alive interval and answers the display's INIT with one at once;
// on script steps it sends pauses and resumes, gateway statuses (273),
// requests, controls, garbage bytes, frames with a bad checksum or split
// across writes, or falls silent. Everything the display sends is decoded
// and checked: good frames are kept and announced, bad ones counted.

#include "GatewayCodec.h"
#include "PtyLine.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVector>

class QTimer;

class GatewaySimulator : public QObject
{
    Q_OBJECT

public:
    enum { TYPE_DATA = 0, TYPE_EVENT = 1, TYPE_REQUEST = 2, TYPE_ASSET = 3, TYPE_PROTOCOL = 4, TYPE_CONTROL = 5 };
    enum { ID_LOGGER_STATUS = 273, ID_POWER_RESET = 7600, ID_PAUSE = 8185, ID_RESUME = 8186, ID_DATA_GROUP = 8189, ID_CONNECT_MANAGEMENT = 8190 };
    // Group marker statuses (8189: status, group id u16).
    enum { GROUP_START = 1, GROUP_END = 2, GROUP_ABORT = 255 };
    enum { CM_INIT = 1, CM_PERIODIC = 2 };
    enum { EXPECT_POLL_MS = 20, EXPECT_WAIT_MS = 5000 };

    explicit GatewaySimulator(QObject *parent = nullptr);
    ~GatewaySimulator() override;

    bool start(const QString &root, const QString &device = QStringLiteral("/dev/ttymxc1"));
    void stop();
    QString linkPath() const { return m_line.linkPath(); }
    QString errorString() const { return m_line.errorString(); }

    // Frames, through the knobs below.
    void send(int type, int id, const QByteArray &data = QByteArray());
    void send(const GatewayFrame &f) { send(f.type, f.id, f.data); }
    // Bytes as they are (garbage, hand-made frames).
    void sendRaw(const QByteArray &bytes);
    // The next n frames get a wrong checksum.
    void corruptNext(int n) { m_corruptNext = n; }
    // Every frame goes out in pieces of chunkBytes, gapMs apart (0: whole).
    void setSplit(int chunkBytes, int gapMs) { m_splitBytes = chunkBytes; m_splitGapMs = gapMs; }

    // Connection management every intervalMs (0: never), reason PERIODIC;
    // the display's INIT is answered at once with INIT while answering is on.
    void setAliveInterval(int intervalMs);
    void setAnswerInit(bool on) { m_answerInit = on; }
    void sendAlive(int reason);
    // A silent gateway sends nothing at all; it still records what comes.
    void setSilent(bool silent) { m_silent = silent; }
    bool silent() const { return m_silent; }

    // Gateway status (273): signal quality, cloud connected or not (the
    // cloud code in bits 4 and 5 of byte 1: 2 connected, 1 not).
    static GatewayFrame loggerStatus(int signal, bool cloudConnected);

    // The gateway's own side (off unless switched on): it answers the
    // display's identity requests (8100 version, 8102 serial number, 8106
    // protocol revision, 8107 product 254, 8108 model 1, 8126 to 8128 the
    // MAC addresses) with asset frames and its status requests (273, and
    // 729 for the file-transfer side) with the signal, the cloud state and
    // the gateway type of the moment, and a date request (233) with its date.
    struct Identity
    {
        QByteArray version = "4.2.1";
        QByteArray serial = "gw0042ab";
        int protocolWhole = 11;
        int protocolHundredths = 0;
        int product = 254;
        int model = 1;
        QByteArray macEthernet = "00:11:22:33:44:55";
        QByteArray macWifi = "00:11:22:33:44:56";
        QByteArray macCellular = "00:11:22:33:44:57";
    };
    void setGatewaySide(bool on) { m_gatewaySide = on; }
    bool gatewaySide() const { return m_gatewaySide; }
    Identity &identity() { return m_identity; }
    void setCloud(bool up) { m_cloudUp = up; }
    bool cloud() const { return m_cloudUp; }
    void setSignal(int signal) { m_signal = signal; }
    // 1 Wi-Fi, 2 cellular, 3 wired (others as given).
    void setGatewayType(int type) { m_gatewayType = type; }
    // The date the gateway reports (233 [yy, mm, dd, hh, mi, ss]); sent at once.
    void setDate(const QDateTime &when);
    // The status frame of the moment (273 or 729).
    GatewayFrame statusFrame(int id) const;
    // Status answers sent so far, by element (273, 729).
    int statusAnswers(int id) const { return id == ID_LOGGER_STATUS ? m_statusAnswers273 : m_statusAnswers729; }

    // The cloud's group markers to the display (DATA 8189 [status, id]).
    void sendGroupMarker(int status, int group);

    // Groups the display sent: every frame between its start marker
    // (PROTOCOL 8189 [1, id]) and its end marker ([2, id]) belongs to it.
    // A group asked for with a request and a marker out of place (an end
    // without its start, a start inside another group, a group asked for
    // whose markers never came) are counted as group errors.
    struct SentGroup
    {
        int id = 0;
        QVector<GatewayFrame> frames;
    };
    const QVector<SentGroup> &sentGroups() const { return m_sentGroups; }
    int groupErrors() const { return m_groupErrors; }
    // Frames received outside any group since the last clear (connection
    // management left out).
    int framesOutsideGroups() const { return m_outsideGroups; }
    // Abort echoes (PROTOCOL 8189 [255, id]) received, by group id.
    QVector<int> abortEchoes() const;
    // Groups asked for with a request and not yet answered by markers.
    QVector<int> groupsAwaited() const { return m_awaitedGroups; }


    // ---- The gateway's side of a file transfer (GatewaySimulatorTransfer.cpp).
    // Its storage is a folder (setDriveFolder, script "drive FOLDER"): on
    // mass storage on (7553 [0, 2]) it is presented through the stick
    // stand-in as the gateway's drive (listed by lsblk as "QUELM"), on off
    // ([0, 1]) or a gateway reboot (7507 [8]) withdrawn, and what the drive
    // then holds is the folder's again. The stand-in works on the platform
    // root (PlatformRoot), which must be the simulator's root. It reads the
    // display's result reports (730 [session, result]) and acknowledges
    // each final one (not 255, nor 6 for a session the display does not run), as the cloud writes it (730 [session, 0]),
    // as a file-transfer command (7552 [session, 0]) or not at all; it
    // sends the abort (7552 [session, 255]).
    enum DriveMode { DRIVE_NORMAL, DRIVE_REFUSE, DRIVE_KEEP };
    enum AckMode { ACK_DATA, ACK_CONTROL, ACK_NONE };
    void setDriveFolder(const QString &folder) { m_driveFolder = folder; }
    QString driveFolder() const { return m_driveFolder; }
    // Refuse: mass storage on presents nothing; keep: off withdraws nothing
    // and the drive is mounted again when the display unmounted it.
    void setDriveMode(DriveMode mode) { m_driveMode = mode; }
    void setAckMode(AckMode mode) { m_ackMode = mode; }
    // The partition of the presented drive ("sda1"), empty when none.
    QString drive() const { return m_driveDevice; }
    // The drive pulled while in use: files gone at once (a copy in progress
    // fails), the folder keeps what the drive held before.
    bool pullDrive();
    // The abort of the cloud: 7552 [session of the last report, 255].
    void sendTransferAbort();
    struct TransferReport
    {
        int session;
        int result;
    };
    const QVector<TransferReport> &transferReports() const { return m_transferReports; }
    // Mass-storage commands received, in order (true: on).
    const QVector<bool> &massStorageCommands() const { return m_msdCommands; }
    int gatewayReboots() const { return m_gatewayReboots; }
    static QString describeTransfer(const GatewayFrame &frame);
signals:
    void driveChanged(bool presented);
    void transferReported(int session, int result);
public:
    // ---- end of the file-transfer side

    // ---- Drive fixtures and what the display left (GatewaySimulatorDrive.cpp).
    // A fixture base holds one folder per script step; "fixture NAME" makes
    // the drive's folder a fresh copy of BASE/NAME (in the work folder,
    // default ROOT/var/lib/gatewaysim/drive, so the fixture itself never
    // changes), "fixture blank" an empty one: what the drive holds the next
    // time it is presented. After an export, driveListing() of the drive's
    // folder is what the display left there.
    void setFixtureBase(const QString &folder) { m_fixtureBase = folder; }
    void setDriveWorkFolder(const QString &folder) { m_driveWork = folder; }
    bool useFixture(const QString &name);
    // Every file below a folder as "relative/path SIZE", in name order.
    static QStringList driveListing(const QString &folder);

    // Script lines:
    //   alive MS | silent | speak | delay MS | # comment
    //   pause [HEX]           8185, with the given data bytes (none: no data)
    //   resume                8186
    //   status SIGNAL connected|disconnected   273
    //   request ID [HEX]      type 2      control ID [HEX]   type 5
    //   send TYPE ID [HEX]    any frame   garbage HEX         bytes as they are
    //   bad-checksum TYPE ID [HEX]        one frame with a wrong checksum
    //   split N [GAP_MS] | split off      frames in pieces of N bytes
    //   group-request ID [HEX]            a request for a group (1, 99, 100, 101, 103, 104)
    //   group start|end|abort ID          the cloud's group markers (8189)
    //   level N               7500 [N]    reset CODE          7507 [CODE]
    //   start ID [SEQ]        7527 (dispense id, sequence number, decimal)
    //   order DRINK OPTIONS [ID [SEQ [NAME...]]]   7551 (OPTIONS in hex, NAME Latin-1)
    //   transfer SESSION TYPE [MOD]        7552
    //   assets                requests 8101, 8103, 8104, 8105, 8106, 8109, 8125
    //   gateway on|off        the gateway's own side (identity and status answers)
    //   cloud up|down         the cloud state its status answers carry
    //   type N                the gateway type (1 Wi-Fi, 2 cellular, 3 wired)
    //   date YYYY-MM-DD HH:MM:SS   the gateway's date, sent as 233
    //   statuses              requests 200 FF, 207 FF, 216 FF, 217, 224 00, 329, 332, 368 FD
    //   write ID [HEX]        the cloud writes an element (type 0)
    //   expect ID [HEX]       the display's answer since the last frame the
    //                         script sent: the first DATA frame of that id
    //                         carries exactly these bytes (waits up to 5000 ms)
    //   expect-none ID MS     no frame of that id comes within MS
    //   expect-cloud ID WORDS the display's data or asset frames of that id
    //                         since the last frame the script sent, in the
    //                         words of describeCloudData, joined with " | "
    //                         (waits up to 5000 ms); WORDS "-": none (put it
    //                         after an expectation on a later request, whose
    //                         answer comes after the one this forbids)
    //   drive FOLDER | drive normal|refuse|keep|pull   the gateway's storage (file transfer)
    //   fixture NAME|blank    the drive's folder a copy of the fixture base's NAME
    //   ack data|control|none   how a final result report is acknowledged
    //   abort                 7552 [session of the last 730 report, 255]
    // Expectations that failed ("LINE (got HEX)" or "LINE (nothing)") and
    // those met, since the last runScript.
    bool runScript(const QString &script, QString *error = nullptr);
    // One script line now, beside any script playing (for lines a person
    // writes while the simulator runs; a "delay" there waits for nothing);
    // false, with the reason, for a line that is not a script line.
    bool playLine(const QString &line, QString *error = nullptr);
    QStringList expectationFailures() const { return m_expectFailures; }
    int expectationsMet() const { return m_expectMet; }
    static bool parseScript(const QString &script, QStringList *lines, QString *error);
    // What a frame of the display says, in words ("" for frames it does not
    // decode): acknowledgements, transfer replies, events, assets and the
    // status answers.
    static QString describe(const GatewayFrame &frame);
    // The cloud's commands and settings (GatewaySimulatorCloudCommands.cpp):
    //   debug enable|disable N   7525 / 7526 [N]     debug-status N   request 501 [N]
    //   alarm-status             request 8004        active-alarms    request 8000
    //   clock YY MM DD HH MI SS  the cloud's clock write (233, decimal, unchecked)
    //   language XY              262 [X, Y]          remote-enable ITEM on|off   771
    //   schedule ITEM HOUR MIN   738 [item, hour, minute] (decimal)
    // and the words for the display's answers to them ("" when not one).
    static QString describeCloud(const GatewayFrame &frame);

    // The gateway of tools/run: its own side on (identity and status
    // answers), a connected cloud, a short pause and resume.
    static QString demoScript();
    // What a repeat of the built-in demo plays: the gateway as the demo left
    // it, on and with the cloud, without dropping it again.
    static QString demoRepeatScript();

    // ---- the cloud's side of the recipe, product, grid and machine-state
    // data (GatewaySimulatorCloudData.cpp), decoded from the wire layouts
    // on its own.
    // A data or asset frame in words, e.g. "recipe 0 size 2 calories 250",
    // "door 1 open", "hopper 1 status 0 adc 0", "id 0 lang en text Latte";
    // "" for frames it does not decode.
    static QString describeCloudData(const GatewayFrame &frame);
    // Those words for every data and asset frame of an element received
    // since the last clear, in order.
    QStringList cloudDataWithId(int id) const;
    // The cloud's script of the recipe, product, grid and machine-state
    // elements for the shipped library (four recipes, four products): single
    // ids, 255, ids and sizes out of range, the writes and their read-backs.
    static QString cloudDataScript();
    // A group the display sends is between its markers now.
    bool groupOpen() const { return m_groupOpen; }
    // Sends a marker request the display answers in turn (by default the
    // protocol revision, 8106, which the data layer answers itself): true
    // once the marker's own answer came, so everything sent before it has
    // been handled and answered. A marker that a group the display sends
    // also answers (8106 is in the asset group) needs an answer of its own:
    // answer, when given, is the frame to wait for.
    bool settle(int ms = EXPECT_WAIT_MS, const GatewayFrame &marker = GatewayFrame{TYPE_REQUEST, 8106, QByteArray()},
                const GatewayFrame &answer = GatewayFrame{TYPE_ASSET, 8106, QByteArray()});
    // ---- the cloud's side of a remote order (GatewaySimulatorOrders.cpp)
    // The control messages of an order: 7500 level, 7528 drink by its
    // position in the display's link recipe list, 7529 size with options,
    // 7551 a whole order, 7527 start, 7502 stop; and the cloud's
    // acknowledgement (7501 [1, id, reason]) of the display's machine status
    // 368, whose reason is the status taken note of (14 wrong code, 15 drink
    // or size not available).
    enum { ID_CONTROL_ACK = 7501, ID_MACHINE_STATUS = 368, REMOTE_SUBSYSTEM = 253, NO_SEQUENCE = 0xFFFF };
    enum { OPTION_BOLD = 0x80, OPTION_LEAVE_ROOM = 0x40, OPTION_PAID = 0x20 };
    void sendControlLevel(int level);
    void sendDrink(int index);
    void sendSize(int size, int options = 0);
    // 7551 [0, drink, options | size, id (u16), sequence (u16), name]; a
    // sequence of NO_SEQUENCE and no name still go out whole.
    void sendOrder(int drink, int size, int options, int dispenseId, int sequence = NO_SEQUENCE, const QByteArray &name = {});
    // 7527 [id (u16)] or [id, sequence] when a sequence is given.
    void sendStart(int dispenseId, int sequence = -1);
    void sendStop();
    void acknowledgeStatus(int reason, bool accepted = true);
    // As the cloud does: every remote status 14 or 15 the display reports is
    // acknowledged at once with that status as the reason.
    void setAcknowledgeStatuses(bool on) { m_ackStatuses = on; }
    // The line stays, the gateway stops its connection management (alive
    // frames and INIT answers): the display declares the link lost after
    // three of its alive periods. restoreLink() speaks again at once.
    void dropLink();
    void restoreLink(int aliveMs);
    // Script lines of an order, beside level, start and order above:
    //   drink INDEX                         7528 [0, INDEX]
    //   size SIZE [bold] [leave-room] [paid]   7529 [0, options | SIZE]
    //   stop                                7502
    //   ack-status REASON                   7501 [1, 368, REASON]
    //   status-acks on|off                  setAcknowledgeStatuses
    //   drop-link | restore-link MS         dropLink, restoreLink
    // ("expect 368 FD 07" waits for the display's status 7.)
    // The display's acknowledgement of one control message, decoded.
    struct ControlAck
    {
        bool valid = false;
        bool accepted = false;
        int element = 0;
        int reason = 0;
    };
    static ControlAck decodeAck(const GatewayFrame &frame);
    // Its answers to element `element`, in order.
    QVector<ControlAck> acksFor(int element) const;
    // The remote machine statuses (368 [253, status]) received, in order;
    // -1 when none came.
    QVector<int> remoteStatuses() const;
    int lastRemoteStatus() const;
    // The machine events (8002) received, in order.
    QVector<int> machineEvents() const;

    // What the display sent, decoded.
    const QVector<GatewayFrame> &received() const { return m_received; }
    QVector<GatewayFrame> receivedWithId(int id) const;
    void clearReceived()
    {
        m_received.clear();
        m_sentGroups.clear();
        m_outsideGroups = 0;
    }
    int badFrames() const { return m_decoder.badFrames(); }
    int skippedBytes() const { return m_decoder.skippedBytes(); }

signals:
    void frameReceived(const GatewayFrame &frame);
    void frameSent(const GatewayFrame &frame);
    void badFrameReceived();
    void scriptStep(const QString &line);
    void scriptFinished();

private:
    void onBytes(const QByteArray &bytes);
    void onFrame(const GatewayFrame &f);
    void trackGroups(const GatewayFrame &f);
    void nextScriptLine();
    // Checks one line; with a simulator also carries it out.
    static bool runLine(GatewaySimulator *sim, const QString &line, int *delayMs, QString *error);
    static bool runCloudLine(GatewaySimulator *sim, const QStringList &words);

    PtyLine m_line;
    QTimer *m_aliveTimer;
    QTimer *m_scriptTimer;
    GatewayCodec::Decoder m_decoder;
    QVector<GatewayFrame> m_received;
    QStringList m_script;
    int m_scriptIndex = 0;
    // expectations: frames received from this index on are the answers
    int m_expectFrom = 0;
    int m_expectWaitedMs = 0;
    QStringList m_expectFailures;
    int m_expectMet = 0;
    // Checks an expect line: 1 met, 0 failed (noted), -1 not yet.
    int checkExpectation(const QString &line);
    int checkCloudExpectation(const QString &line);
    int m_corruptNext = 0;
    int m_splitBytes = 0;
    int m_splitGapMs = 0;
    bool m_answerInit = true;
    bool m_silent = false;
    // groups the display sends
    QVector<SentGroup> m_sentGroups;
    SentGroup m_openGroup;
    bool m_groupOpen = false;
    int m_groupErrors = 0;
    int m_outsideGroups = 0;
    QVector<int> m_awaitedGroups;
    // the gateway's own side
    void answerRequest(const GatewayFrame &f);
    bool m_gatewaySide = false;
    Identity m_identity;
    bool m_cloudUp = false;
    int m_signal = 20;
    int m_gatewayType = 1;
    QDateTime m_date;
    int m_statusAnswers273 = 0;
    int m_statusAnswers729 = 0;
    // the file-transfer side
    void transferFrame(const GatewayFrame &f);
    void presentDrive();
    void withdrawDrive();
    void remountDrive();
    static bool isTransferLine(const QStringList &words);
    void runTransferLine(const QStringList &words);
    QString m_driveFolder;
    QString m_driveDevice;
    DriveMode m_driveMode = DRIVE_NORMAL;
    AckMode m_ackMode = ACK_DATA;
    QVector<TransferReport> m_transferReports;
    QVector<bool> m_msdCommands;
    int m_gatewayReboots = 0;
    // drive fixtures
    static bool isFixtureLine(const QStringList &words);
    QString m_fixtureBase;
    QString m_driveWork;
    // the cloud's side of an order
    void orderFrame(const GatewayFrame &f);
    static bool orderLine(GatewaySimulator *sim, const QStringList &words, QString *why);
    bool m_ackStatuses = false;
};
