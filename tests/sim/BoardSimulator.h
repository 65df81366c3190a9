#pragma once

// The I/O control board on a pseudo-terminal. start() opens a pty, links
// "<root>/dev/ttymxc4" to its slave side and speaks the board's side of the
// link with its own codec: it answers connection management and dispense
// starts, replays scripted element sequences, records everything the display
// sends, and on request drops, corrupts, splits or delays its own frames.

#include "BoardCodec.h"
#include "PtyLine.h"

#include <functional>
#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <deque>

class QSocketNotifier;
class QTimer;

class BoardSimulator : public QObject
{
    Q_OBJECT

public:
    explicit BoardSimulator(QObject *parent = nullptr);
    ~BoardSimulator() override;

    // Creates the pty and the link root + device (default "/dev/ttymxc4").
    bool start(const QString &root, const QString &device = QStringLiteral("/dev/ttymxc4"));
    void stop();
    QString linkPath() const { return m_line.linkPath(); }
    QString errorString() const { return m_line.errorString(); }

    // Sending, through the fault knobs below.
    void send(int type, int id, const QByteArray &data = QByteArray());
    void send(const BoardFrame &frame) { send(frame.type, frame.id, frame.data); }
    // Bytes as they are, at once (garbage, half frames, hand-made frames).
    void sendRaw(const QByteArray &bytes);

    // Fault knobs: the next n frames are left out / get a wrong checksum.
    void dropNext(int n) { m_dropNext = n; }
    void corruptNext(int n) { m_corruptNext = n; }
    // Every frame goes out in pieces of chunkBytes with gapMs between them.
    void setSplit(int chunkBytes, int gapMs) { m_splitBytes = chunkBytes; m_splitGapMs = gapMs; }
    // Every frame waits delayMs before its first byte leaves.
    void setDelay(int delayMs) { m_delayMs = delayMs; }

    // Connection management reasons of the board.
    enum { CM_INIT = 1, CM_PERIODIC = 2, CM_BOOT = 3, CM_TEST = 4, CM_BOOT_UPDATER = 5 };
    // Board behaviour: answer the display's connection management INIT and
    // send connection management every intervalMs (0: never) with the given
    // reason (PERIODIC; a board in its boot loader sends BOOT). As a board
    // does, the first connection management after start() is INIT (the
    // board's power-up) and every later one PERIODIC, the answers included:
    // a display that starts again beside a running board sees no board reset.
    // A board's asset group reports the model id the display announced in
    // its own group (8108) once setModelFromDisplay is on: the root's model.
    void setAnswerConnectionManagement(bool on) { m_answerCM = on; }
    void setPeriodicInterval(int intervalMs);
    void setPeriodicReason(int reason) { m_periodicReason = reason; }
    void sendConnectionManagement(int reason);
    void setModelFromDisplay(bool on) { m_modelFromDisplay = on; }
    // Each script line as it is played, not as the script was when it began
    // (the state file's holds, BoardStateFile::runScript).
    void setScriptLineFilter(std::function<QString(const QString &)> filter) { m_scriptLineFilter = std::move(filter); }
    // A silent board sends nothing at all (no answers, no periodic frames)
    // until it speaks again; it still records what the display sends.
    void setSilent(bool silent) { m_silent = silent; }
    // Group marker 8189: status 1 start, 2 end, 255 abort.
    void sendGroupMarker(int status, int group);
    // The board's asset group (answer to a request for group 99): markers
    // around 8106 protocol 1.00, 8101 version, 8103 serial number, 8104
    // product id, 8105 model id, 8109 boot version, 8111 hardware revision,
    // 8117 the HV I/O board's application (4) and boot (5) versions.
    void setAssets(const QString &version, const QString &serial, int productId, int modelId);
    static QVector<BoardFrame> assetGroup(const QString &version, const QString &serial, int productId, int modelId);
    // Take the display's vending group: answer its end marker for 102 with one.
    void setAnswerVendingGroup(bool on) { m_answerVending = on; }
    // Answer dispense starts (7503) at all (off: every start meets silence).
    void setAnswerDispenseStart(bool on) { m_answerStart = on; }
    // Answer a request (type 2) for id with the given frames.
    void setRequestAnswer(int id, const QVector<BoardFrame> &answer);

    // Script lines: "send TYPE ID [HEX BYTES]", "raw HEX BYTES", "delay MS",
    // "# comment", "card-present" (presentCard()), "assets" (sendAssets()),
    // "on ..." (an incident, below), and the machine reports below. Runs without blocking;
    // scriptFinished() at the end.
    bool runScript(const QString &script, QString *error = nullptr);
    static bool parseScript(const QString &script, QStringList *lines, QString *error);
    // A machine that becomes ready (status, errors, doors, inputs, tanks,
    // heaters, piston), then a door and a pump error raised and cleared.
    static QString demoScript();

    // ---- machine reports (BoardSimulatorMachine.cpp): one frame each, and
    // the matching script lines, e.g. "machine-status 0 3" or "tank-temp 0 85.2":
    //   machine-status SUB STATUS   368     machine-error SUB CODE     620
    //   door DOOR STATUS            216     digital-input INPUT LEVEL  340
    //   piston-status 0 STATUS      613     tank-temp TANK CELSIUS     200
    //   heater TANK STATE REASON    207     tank-fill 0 STATE VALVE    385
    //   flow-count INPUT COUNTS     333     pump-pressure SUB KPA      611
    //   brew-pressure SUB KPA       612     brew-flow SUB RATE         618
    //   ac-current SUB AMPS         240     dc-current SUB AMPS        241
    //   voltage INDEX VOLTS         343     pump-speed SUB RPM         363
    //   piston-count SUB COUNT      242     piston-torque SUB TORQUE   826
    static BoardFrame machineStatus(int subsystem, int status);
    static BoardFrame machineError(int subsystem, int code);
    static BoardFrame doorStatus(int door, int status);
    static BoardFrame digitalInput(int input, int level);
    static BoardFrame pistonStatus(int status);
    static BoardFrame tankTemperature(int tank, double celsius);
    static BoardFrame heaterStatus(int tank, int state, int reason);
    static BoardFrame tankFill(int state, int valveStatus);
    static BoardFrame flowCount(int input, quint32 counts);
    static BoardFrame pumpPressure(int subsystem, int kPa);
    static BoardFrame brewPressure(int subsystem, int kPa);
    static BoardFrame brewFlow(int subsystem, double rate);
    static BoardFrame acCurrent(int subsystem, double amps);
    static BoardFrame dcCurrent(int subsystem, double amps);
    static BoardFrame voltage(int index, double volts);
    static BoardFrame pumpSpeed(int subsystem, double rpm);
    static BoardFrame pistonCount(int subsystem, double count);
    static BoardFrame pistonTorque(int subsystem, double torque);
    //   hopper-level POS STATUS RAW 379     grounds-bin LEVEL          340 (input 0)
    //   piston-cycles TOTAL         219     water-usage TOTAL          221
    static BoardFrame hopperLevel(int position, int status, int raw);
    static BoardFrame groundsBin(int level) { return digitalInput(0, level); }
    static BoardFrame pistonCycles(quint32 total);
    static BoardFrame waterUsage(quint32 total);
    // The board echoes the settings the display pushes: tank set point (245),
    // calibration offset (358) and hopper thresholds (383). On by default.
    void setEchoSettings(bool on) { m_echoSettings = on; }
    // The board's answer to the display's feature request (501, all
    // features): one 501 (id, status) per entry; status 2 installed, 1 not.
    // By default chiller, low-power mode and direct hot-water valve not installed.
    void setFeatures(const QVector<QPair<int, int>> &features) { m_features = features; }
    static BoardFrame feature(int id, int status);
    // A test record (437): kind byte, then the text one byte a character.
    static BoardFrame testData(int kind, const QString &text);
    // A machine-report script line: true when words form one (frames gets it).
    static bool machineScriptLine(const QStringList &words, QVector<BoardFrame> *frames);

    // ---- card reader (BoardSimulatorCardReader.cpp). With a reader fitted
    // the board answers requests 438 (the mode, one byte) and 441 to 444
    // (maker code 4, serial number 13, model number 13, software version 5
    // bytes, zero-filled), takes the display's group 102 (its data frames are
    // kept in cardReaderGroup(); the end marker is answered with an end, or
    // with an abort once after abortNextVendingGroup()), switches the reader
    // with 7520 (2 enable, 1 disable), runs a sale on 7521 through
    // W4APPROVAL (6) to the scripted outcome after outcomeDelayMs, and goes
    // back to ENABLED (4) on 7522, 7523 and 7524. A declined (DENIED, 10) or
    // timed-out (CANCELLED, 11) sale ends by itself: once the mode has been
    // reported to the display the reader is ENABLED again. A card is
    // presented by presentCard() (the script line "card-present") or, with a
    // presentation delay, that long after each time the reader becomes
    // ENABLED (the display's enable, the end of a session).
    enum CardOutcome { CARD_APPROVED, CARD_DECLINED, CARD_TIMEOUT };
    enum { CARD_MODE_DISABLED = 3, CARD_MODE_ENABLED = 4, CARD_MODE_CARDREAD = 5, CARD_MODE_W4APPROVAL = 6,
           CARD_MODE_APPROVED = 7, CARD_MODE_DENIED = 10, CARD_MODE_CANCELLED = 11 };
    void setCardReader(bool fitted) { m_cardFitted = fitted; }
    void setCardReaderMode(int mode);
    int cardReaderMode() const { return m_cardMode; }
    void setCardReaderInfo(const QByteArray &maker, const QByteArray &serial, const QByteArray &model, const QByteArray &version);
    void setCardOutcome(CardOutcome outcome, int outcomeDelayMs = 100);
    // A customer presents a card to the enabled reader (nothing otherwise).
    void presentCard();
    // A customer presents a card delayMs after the reader becomes ENABLED
    // (0, the default: only presentCard() does).
    void setCardPresentDelay(int delayMs);
    void abortNextVendingGroup() { m_cardAbortNext = true; }
    const QVector<BoardFrame> &cardReaderGroup() const { return m_cardGroup; }
    int cardReaderGroupsTaken() const { return m_cardGroupsTaken; }
    const QVector<int> &cardCharges() const { return m_cardCharges; }

    // ---- dispensing (BoardSimulatorDispense.cpp). The board keeps the
    // recipe elements the display writes (DATA 362, 289, 288, 253 once per
    // grinder, 287, 256, 618, 812) and takes them, with the sequence number,
    // into dispenseStarts() at each start 7503. Each start gets the next
    // scripted answer (none left: accept): accept (7501 ack 1, reason 0 and
    // the start's number), refuse with a reason (ack 0) or silence. After an
    // accept the brew system (368, subsystem 0) runs through a brew cycle,
    // the states of the display's demo table: 3, then 7, 11, 12, 13, 14 and
    // 15 for two steps each, 16 to 31 one step each, idle after 30 steps of
    // brewStepMs (1000 by default; 0: no brew statuses). Stop 7504 and abort
    // 7507 end the cycle at once with idle. The pump command 7537 runs the
    // water pump (368, subsystem 4, status 1) for volume / rate seconds of
    // brewStepMs each (rate 0 stops it); 7538 stops it (status 0).
    // The board's running totals: piston cycles (219), one more for each
    // brew cycle run to its end, and water used (221, whole millilitres),
    // the brew and bypass volumes of such a cycle and what the pump
    // delivered, rate by step, also of a run stopped early. With
    // setAnswerTotals(true) they answer their requests (off by default, so
    // hand-sent totals stay alone; the simulator program turns it on).
    enum StartAnswerKind { START_ACCEPT, START_REFUSE, START_SILENT };
    struct StartAnswer
    {
        StartAnswerKind kind = START_ACCEPT;
        int reason = 0;
    };
    struct DispenseStart
    {
        int sequence = 0;
        QVector<BoardFrame> elements; // data writes since the previous start, in order
        // The 16-bit value (last two bytes) of an element, for 253 of one
        // grinder; -1 when it was not written.
        int value(int id, int grinder = -1) const;
        QVector<int> ids() const;
    };
    void setStartAnswers(const QVector<StartAnswer> &answers) { m_startAnswers = answers; }
    void setBrewStepMs(int ms) { m_brewStepMs = ms; }
    // The brew-data group after each brew cycle run to its end (on by
    // default): group 8 between its markers (8189 [1, 0, 8] and [2, 0, 8])
    // with the grounds height (242, subsystem 8: 42.5 counts), the brew
    // speed (363, subsystem 1: 1800.0), the brew pressure (612, subsystem 7:
    // 95 kPa), the grinder current (241, subsystem 1: 2.5 A) and the brew
    // rate (618, subsystem 1: 4.5); the values as setBrewData gives them.
    struct BrewData
    {
        double groundsHeight = 42.5;
        double brewSpeed = 1800.0;
        int brewPressure = 95;
        double grinderCurrent = 2.5;
        double brewRate = 4.5;
    };
    void setBrewDataGroup(bool on) { m_brewDataGroup = on; }
    void setBrewData(const BrewData &data) { m_brewData = data; }
    int brewDataGroupsSent() const { return m_brewDataGroupsSent; }
    const QVector<DispenseStart> &dispenseStarts() const { return m_dispenseStarts; }
    int brewStatus() const { return m_brewStatus; }
    bool pumpRunning() const { return m_pumpRunning; }
    // Pump speed reports (off by default): with them the pump's speed (363,
    // subsystem 0) is reported as its rate in ml/s while 7537 runs it and 0
    // when it stops. A pump that never stops keeps running (and reporting
    // its speed) through the end of its run and 7538.
    void setPumpSpeedReports(bool on) { m_pumpSpeedReports = on; }
    void setPumpNeverStops(bool on) { m_pumpNeverStops = on; }
    void setAnswerTotals(bool on) { m_answerTotals = on; }
    quint32 pistonCycleTotal() const { return m_pistonCycleTotal; }
    quint32 waterUsageTotal() const { return quint32(m_waterTenths / 10); }
    // The states of one brew cycle, one per step (the last one idle).
    static QVector<int> brewCycle();

    // ---- grinder calibration (BoardSimulatorGrinderCal.cpp), off by default.
    // A timed output 7511 for a grinder (15 to 17, on-time in hundredths)
    // reports that grinder (368, subsystem 1 to 3) turning (33) and idle (0)
    // after the on-time, in seconds of stepMs each; 7506 off for a grinder
    // ends its run at once (idle). The piston commands 7536 move the piston:
    // push out (3, fast, or 11, slow) reports busy (368, subsystem 5, status 1), then
    // in the chamber (613 status 3) one step later and at the bottom (5)
    // with idle (368 5 0) the step after; home (2) the same, ending at home
    // (1); stop (0) ends a move at once with idle. stepMs 1000 by default.
    // A status request (2, 368, subsystem) is then answered with the state
    // played: brew status, grinder turning or idle, pump and piston busy or idle.
    void setAnswerGrinderCal(bool on) { m_answerGrinderCal = on; }
    void setGrinderCalStepMs(int ms) { m_grinderCalStepMs = qMax(1, ms); }
    // The same piston outside grinder calibration (off by default): the
    // piston commands 7536 move it, one step each pistonStepMs, and a status
    // request for subsystem 5 is answered busy or idle. A stuck piston takes
    // the commands and never moves (no report at all).
    void setPistonModel(bool on) { m_pistonModel = on; }
    void setPistonStepMs(int ms) { m_pistonStepMs = qMax(1, ms); }
    void setPistonStuck(bool stuck) { m_pistonStuck = stuck; }
    // Position-count motion of the piston model (off by default, rate 0):
    // with a rate the commands latched (4), closed (5), push out slow (11),
    // swiper remove (12), near close (13), home (2) and go to location (254,
    // the location byte as the target) move the position count (242,
    // subsystem 0) toward the target by rate counts each pistonStepMs after
    // a busy report; on arrival the status (613; none for go-to) and idle.
    // Targets: home 0, swiper remove 5, latched 20, near close 60 (out of
    // the chamber), closed 70, push out 100 (the bottom). A piston that
    // never arrives reports busy and stays where it is; one never idle takes
    // the commands, moves, and never reports idle.
    void setPistonCountRate(double countsPerStep) { m_pistonCountRate = countsPerStep; }
    void setPistonNeverArrives(bool on) { m_pistonNeverArrives = on; }
    void setPistonNeverIdle(bool on) { m_pistonNeverIdle = on; }
    void setPistonCount(double count) { m_pistonCount = count; }
    double pistonCount() const { return m_pistonCount; }
    // The model's other ends: close (5) ends in the chamber (613 status 3,
    // or, scripted, out of it, 2), latched (4) latched (4), go to a location
    // (254) in the chamber (3); push out slow at the bottom and home at home
    // as above.
    void setPistonClosesOutside(bool outside) { m_pistonClosesOutside = outside; }
    // Go to a location (254) in the step model ends with the count at the
    // location byte at once (85, 100, 103, 107 ... as sent; reported only by
    // the count model). The locations commanded, in order, since the last
    // clearPistonLocations (both models).
    const QVector<int> &pistonLocations() const { return m_pistonLocations; }
    void clearPistonLocations() { m_pistonLocations.clear(); }
    // The pressure test (7536 command 15): busy, then idle two steps later;
    // with an error code the piston error (620 [5, code]) comes just before
    // the idle report (0: none). The number of tests run.
    void setPressureTestError(int code) { m_pressureTestError = code; }
    int pressureTests() const { return m_pressureTests; }
    // The water pump's scripts (7537): a run of runMs whatever the volume
    // and rate (0: volume / rate steps of brewStepMs); a start never
    // reported (no status at all); a start that reports pump error code
    // (620 [4, code]) and no run, cleared by the pump's reset 7507 (0: none).
    void setPumpRunMs(int ms) { m_pumpRunMs = ms; }
    void setPumpNeverStarts(bool never) { m_pumpNeverStarts = never; }
    void setPumpError(int code) { m_pumpErrorCode = code; }
    // The doors (216): the board keeps the status it last reported for each
    // door and answers the display's door request (2, 216) with them, one
    // report a door in door order, unless setRequestAnswer scripts 216.
    int doorState(int door) const { return m_doors.value(door, -1); }
    // The tank temperatures (200) likewise: the board keeps the one it last
    // reported for each tank and answers a temperature request for a tank
    // (2, 200 [tank], 255 every tank) with it; a tank not reported yet is
    // not answered.
    // Error resets (7507 with a reset code, 1 to 7): the subsystem's error is
    // reported cleared (620 SUB 0: brew 0, piston 5, pump 4, swiper 6,
    // grinders 1 to 3); reset code 0 is the beverage abort above.
    static int errorSubsystemOfReset(int resetCode);
    bool grinderRunning() const;
    bool pistonMoving() const { return !m_pistonSteps.isEmpty(); }
    // The motions' pace held by a test (none by default): each timed step
    // of a pump run or a piston move (the run's end, a move's next report)
    // waits until mayStep says yes, asked again at the step's next tick.
    // motionChanges counts what changed the pump's or the piston's reports
    // (starts, steps, stops), so a test can let a step through only once
    // the display has acted on the last change.
    void setMotionGate(std::function<bool()> mayStep) { m_motionGate = std::move(mayStep); }
    int motionChanges() const { return m_motionChanges; }
    // Moving, or stopped or ended elsewhere than home by a command.
    bool pistonAway() const { return m_pistonAway; }

    // ---- clean-in-place unit (BoardSimulatorCleanInPlace.cpp), not fitted
    // by default. A fitted unit takes the display's operation starts (7564:
    // operation id, 16-bit volume field) and stops (7565), answers the status
    // and error requests of its subsystem 8 (368 [8], 620 [8]) and the volume
    // request 705 [5, 0] (705 data: 5, 0, its signed running volume), and
    // keeps the display's volume resets (705 data 5, 0, value). Each
    // operation follows its script (default: in progress at once for one
    // step, then idle with error 0): a start clears the error; the operation
    // reports in progress (52) after startSteps steps (-1: never), stays so
    // for runSteps steps, adding volumeStep to the running volume each step,
    // and ends idle with endError (0 or a board code 52 to 63) or, with
    // waitStatus 50 or 51, waits in that status until a stop or the next
    // start. A stop ends any operation at once (idle). Steps come every
    // stepMs (1000 by default; 0: only cleanInPlaceStep()). With pushes on
    // (the default) every change of status or error is also sent by itself
    // (620 before 368). The script line
    //   clean-in-place OP [start N|never] [run N] [end CODE] [wait 50|51] [volume ML]
    //                     [door N [closed M]] [nth N]
    // fits the unit and sets the script of operation OP (with nth, of its
    // Nth start only).
    struct CleanInPlaceScript
    {
        int startSteps = 0;
        int runSteps = 1;
        int endError = 0;
        int waitStatus = 0;
        int volumeStep = 0;
        // A door opened mid-step: after doorOpenStep steps of the run (0:
        // never) the board reports door 0 open (216) and the unit waits for
        // it (50) until the next start or a stop; doorClosedSteps steps later
        // (0: never) it reports the door closed again.
        int doorOpenStep = 0;
        int doorClosedSteps = 0;
    };
    struct CleanInPlaceStart
    {
        int operation = 0;
        int field = 0; // the 16-bit volume field as sent
    };
    enum { CIP_SUBSYSTEM = 8, CIP_IDLE = 0, CIP_WAIT_DOOR = 50, CIP_WAIT_DRIP_TRAY = 51, CIP_IN_PROGRESS = 52 };
    void setCleanInPlace(bool fitted) { m_cipFitted = fitted; }
    bool cleanInPlaceFitted() const { return m_cipFitted; }
    void setCleanInPlaceScript(int operation, const CleanInPlaceScript &script);
    void setCleanInPlacePushes(bool on) { m_cipPushes = on; }
    void setCleanInPlaceStepMs(int ms);
    void cleanInPlaceStep();
    // No operation, idle, error 0, volume 0 (changes pushed as usual).
    void resetCleanInPlace();
    int cleanInPlaceStatus() const { return m_cipStatus; }
    int cleanInPlaceError() const { return m_cipError; }
    int cleanInPlaceVolume() const { return m_cipVolume; }
    const QVector<CleanInPlaceStart> &cleanInPlaceStarts() const { return m_cipStarts; }
    int cleanInPlaceStops() const { return m_cipStops; }
    const QVector<int> &cleanInPlaceVolumeResets() const { return m_cipVolumeResets; }
    // A script for one start only: the nth start of the operation (counted
    // from 1 since the last clearCleanInPlaceStarts) follows it, the others
    // their operation's script ("cleaner empty at the second prime").
    void setCleanInPlaceScriptAt(int operation, int nth, const CleanInPlaceScript &script);
    // The starts counted per operation and the one-start scripts forgotten.
    void clearCleanInPlaceStarts();
    int cleanInPlaceStartCount(int operation) const { return m_cipStartCounts.value(operation, 0); }
    // The clean-in-place script line (words[0] "clean-in-place"): true when
    // the words form one (operation and script get it; with "nth N", nth
    // gets N, else 0). Keys: start N|never, run N, end CODE, wait 50|51,
    // volume ML, door N [closed M], nth N.
    static bool cleanInPlaceScriptLine(const QStringList &words, int *operation, CleanInPlaceScript *script, int *nth = nullptr);
    // The volume report 705 (5, 0, volume high byte first).
    static BoardFrame cleanInPlaceVolumeReport(int volume);
    // Detection (501 [4]): answered installed while fitted and not installed
    // otherwise (CIP_DETECT_FOLLOW, the default), always as set (1 not
    // installed, 2 installed) or not at all (CIP_DETECT_SILENT).
    enum { CIP_DETECT_FOLLOW = -1, CIP_DETECT_SILENT = 0 };
    void setCleanInPlaceDetectAnswer(int answer) { m_cipDetectAnswer = answer; }
    // Colour-sensor matching: 501 [5] is answered with its state (on at
    // first); the display's 501 [5, 2|1] set it and are kept (2 or 1 each).
    bool cleanInPlaceColorMatch() const { return m_cipColorMatch; }
    const QVector<int> &cleanInPlaceColorMatchSets() const { return m_cipColorMatchSets; }
    // The display's colour-sensor normalisation resets (7507 [8]).
    int cleanInPlaceNormalisationResets() const { return m_cipNormalisationResets; }
    // The onboard tank, ml (0 at first). Once set, while fitted, its inputs follow it:
    // full sensor (input 9) active at or above fullMl, low sensor (10) at or
    // above lowMl, detect (12) detected; each change is pushed (340) and
    // requests of them are answered. A dose (operation 3) takes its volume
    // from the tank and a refill (2) fills it to 50 ml above fullMl over the
    // run's steps, the running volume (705) counting the same, unless the
    // script sets its own volume step (which moves the tank as well).
    void setCleanInPlaceTank(int ml, int lowMl = 420, int fullMl = 1420);
    int cleanInPlaceTank() const { return m_cipTankMl; }
    // One input (9, 10 or 12) at a level (1 inactive, 2 active): pushed, and
    // kept until the next setCleanInPlaceTank.
    void setCleanInPlaceInput(int input, int level);
    int cleanInPlaceInput(int input) const { return m_cipInputs.value(input, 0); }

    // ---- incidents (BoardSimulatorIncidents.cpp): a script line played
    // when the display sends a chosen control frame (type 5), so a test puts
    // a fault, a door or an input change at the step of a procedure that
    // sends it. The script line
    //   on ID [HEX...] [nth N] [after MS] do LINE
    // plays LINE (any script line but delay and on: machine-error, door,
    // digital-input, piston-status, send, assets ...) the Nth time (1 by
    // default) the display sends the control ID whose data begins with the
    // HEX bytes, MS ms later (0: at once, before any answer to it). Each
    // incident plays once. E.g. "on 7536 00 05 do machine-error 5 17": a
    // piston error as the piston is told to close.
    struct Incident
    {
        int id = 0;
        QByteArray prefix;
        int nth = 1;
        int afterMs = 0;
        QString line;
        int seen = 0;
        bool played = false;
    };
    bool addIncident(const QString &onLine, QString *error = nullptr);
    void clearIncidents()
    {
        m_incidents.clear();
        m_incidentsPlayed.clear();
    }
    // The incidents played so far (their lines, in order).
    const QStringList &incidentsPlayed() const { return m_incidentsPlayed; }
    static bool incidentScriptLine(const QStringList &words, Incident *incident);
    // Boards ready late: while held, a request for the asset group (99)
    // goes unanswered; sendAssets() (the script line "assets") sends the
    // group by itself, and the display learns the board's version then.
    void setAssetsHeld(bool held) { m_assetsHeld = held; }
    void sendAssets();
    // The piston (either model) or the pump is moving on its real-time
    // steps: a test on a manual clock waits for it before moving the clock.
    bool modelsMoving() const;

    // What the display sent.
    const QVector<BoardFrame> &received() const { return m_received; }
    const QByteArray &receivedBytes() const { return m_receivedBytes; }
    int receivedBadFrames() const { return m_decoder.badFrames(); }
    void clearReceived(); // also the dispense starts and the clean-in-place starts, stops and resets

signals:
    void frameReceived(const BoardFrame &frame);
    // A frame handed to the line (after the drop knob; corrupted ones too).
    void frameSent(const BoardFrame &frame);
    // A script line about to run.
    void scriptStep(const QString &line);
    void scriptFinished();
    // The card reader's mode changed (CARD_MODE_...).
    void cardReaderModeChanged(int mode);

private:
    void onBytes(const QByteArray &bytes);
    void onFrame(const BoardFrame &frame);
    void runNextScriptLine();
    void echoSetting(const BoardFrame &frame);
    void setupCardReader();
    bool cardReaderFrame(const BoardFrame &frame);
    bool dispenseFrame(const BoardFrame &frame);
    void brewStep();
    void sendBrewDataGroup();
    bool m_brewDataGroup = true;
    BrewData m_brewData;
    int m_brewDataGroupsSent = 0;
    void pumpStep();
    void setBrewStatus(int status);
    void setPump(bool running);
    // A pump start the scripts above answer (true: handled).
    bool pumpStartScripted(int rate, int volume);
    void setupGrinderCal();
    bool grinderCalFrame(const BoardFrame &frame);
    bool pistonFrame(const BoardFrame &frame);
    bool machineFrame(const BoardFrame &frame);
    void noteReport(const BoardFrame &frame);
    void stopGrinderCal();
    void grinderDone(int grinder);
    int subsystemStatus(int subsystem) const;
    void startPistonMove(int endPosition, int stepMs);
    bool pistonCommand(const BoardFrame &frame, int stepMs);
    void pistonStep();
    void setupCleanInPlace();
    bool cleanInPlaceFrame(const BoardFrame &frame);
    // The frames of the unit another part also takes (7507): noted first.
    void cleanInPlaceNote(const BoardFrame &frame);
    bool cleanInPlaceFeatureFrame(const BoardFrame &frame);
    void setCleanInPlaceState(int status, int error);
    // The inputs the tank decides, each change pushed.
    void updateCleanInPlaceInputs();
    void moveCleanInPlaceVolume(int delta);

    PtyLine m_line;
    QTimer *m_periodicTimer = nullptr;
    BoardCodec::Decoder m_decoder;
    QVector<BoardFrame> m_received;
    QByteArray m_receivedBytes;
    QVector<QPair<int, QVector<BoardFrame>>> m_requestAnswers;
    QStringList m_script;
    int m_dropNext = 0;
    int m_corruptNext = 0;
    int m_splitBytes = 0;
    int m_splitGapMs = 0;
    int m_delayMs = 0;
    bool m_answerCM = true;
    bool m_initAnnounced = false;
    bool m_modelFromDisplay = false;
    std::function<QString(const QString &)> m_scriptLineFilter;
    // INIT when the board has not announced its start yet, else PERIODIC.
    int nextAliveReason();
    void takeDisplayModel(const BoardFrame &frame);
    bool m_silent = false;
    bool m_answerVending = false;
    int m_periodicReason = CM_PERIODIC;
    bool m_answerStart = true;
    bool m_echoSettings = true;
    QVector<QPair<int, int>> m_features{{0, 1}, {6, 1}, {7, 1}};
    bool m_cardFitted = false;
    int m_cardMode = CARD_MODE_DISABLED;
    QByteArray m_cardInfo[4];
    CardOutcome m_cardOutcome = CARD_APPROVED;
    int m_cardOutcomeDelayMs = 100;
    int m_cardPresentDelayMs = 0;
    QTimer *m_cardPresentTimer = nullptr;
    bool m_cardAbortNext = false;
    bool m_cardCapturing = false;
    QVector<BoardFrame> m_cardGroup;
    QVector<BoardFrame> m_cardGroupPending;
    int m_cardGroupsTaken = 0;
    QVector<int> m_cardCharges;
    QVector<StartAnswer> m_startAnswers;
    QVector<BoardFrame> m_recipeElements;
    QVector<DispenseStart> m_dispenseStarts;
    QTimer *m_brewTimer = nullptr;
    QTimer *m_pumpRunTimer = nullptr;
    int m_brewStepMs = 1000;
    int m_brewTick = 0;
    int m_brewStatus = 0;
    bool m_pumpRunning = false;
    std::function<bool()> m_motionGate;
    int m_motionChanges = 0;
    // A timed motion step may run (the gate's answer).
    bool motionStep();
    bool m_pumpSpeedReports = false;
    bool m_pumpNeverStops = false;
    int m_pumpStepsLeft = 0;
    int m_pumpRateTenths = 0;
    int m_pumpVolumeLeftTenths = 0;
    int m_pumpRunMs = 0;
    bool m_pumpNeverStarts = false;
    int m_pumpErrorCode = 0;
    bool m_pistonClosesOutside = false;
    bool m_answerTotals = false;
    quint32 m_pistonCycleTotal = 0;
    quint64 m_waterTenths = 0;
    bool m_answerGrinderCal = false;
    int m_grinderCalStepMs = 1000;
    bool m_pistonModel = false;
    int m_pistonStepMs = 1000;
    bool m_pistonStuck = false;
    double m_pistonCountRate = 0;
    bool m_pistonNeverArrives = false;
    bool m_pistonNeverIdle = false;
    double m_pistonCount = 0;
    QVector<int> m_pistonLocations;
    int m_pressureTestError = 0;
    int m_pressureTests = 0;
    double m_pistonCountTarget = 0;
    int m_pistonCountStatus = -1;
    QTimer *m_pistonCountTimer = nullptr;
    bool pistonCountCommand(int command, int location);
    void pistonCountStep();
    QMap<int, int> m_doors;
    QMap<int, QByteArray> m_tankTemperatures;
    QTimer *m_grinderTimers[3] = {};
    QTimer *m_pistonTimer = nullptr;
    QVector<QVector<BoardFrame>> m_pistonSteps;
    bool m_pistonAway = false;
    bool m_pistonEndsHome = true;
    bool m_cipFitted = false;
    bool m_cipPushes = true;
    int m_cipStepMs = 1000;
    QTimer *m_cipTimer = nullptr;
    QMap<int, CleanInPlaceScript> m_cipScripts;
    CleanInPlaceScript m_cipRunning;
    enum { CIP_PHASE_NONE, CIP_PHASE_STARTING, CIP_PHASE_RUNNING, CIP_PHASE_DOOR_OPEN } m_cipPhase = CIP_PHASE_NONE;
    int m_cipStepsLeft = 0;
    int m_cipStatus = CIP_IDLE;
    int m_cipError = 0;
    int m_cipVolume = 0;
    QVector<CleanInPlaceStart> m_cipStarts;
    int m_cipStops = 0;
    QVector<int> m_cipVolumeResets;
    int m_cipDetectAnswer = CIP_DETECT_FOLLOW;
    bool m_cipColorMatch = true;
    QVector<int> m_cipColorMatchSets;
    int m_cipNormalisationResets = 0;
    bool m_cipTankSet = false;
    int m_cipTankMl = 0;
    int m_cipLowMl = 420;
    int m_cipFullMl = 1420;
    int m_cipRunStep = 0;
    QMap<int, int> m_cipInputs;
    QSet<int> m_cipInputsSet;
    QMap<int, int> m_cipStartCounts;
    QMap<QPair<int, int>, CleanInPlaceScript> m_cipNthScripts;
    int m_cipRunStepsDone = 0;
    bool incidentFrame(const BoardFrame &frame);
    void playLine(const QString &line);
    QVector<Incident> m_incidents;
    QStringList m_incidentsPlayed;
    bool m_assetsHeld = false;
};
