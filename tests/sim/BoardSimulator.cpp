/*
 * Plays the board's end of the serial link for tests. Bytes from the line pass through onBytes()
 * and the decoder to onFrame(), which offers a frame to the machine models in a fixed order and
 * then to the stored request answers. Reports and answers leave through send(), where the fault
 * knobs act before the frame is queued on the line; sendRaw() goes around them. A script is
 * checked whole by parseScript(), then played line by line from the event loop, so the board keeps
 * answering during a delay.
 */
#include "BoardSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int PROTOCOL = 4, CONTROL = 5, REQUEST = 2, ASSET = 3;
constexpr int CONNECTION_MANAGEMENT = 8190, GROUP_MARKER = 8189;
constexpr int ASSET_GROUP = 99, VENDING_GROUP = 102;

// High byte first, as the group markers carry it: 102 becomes 00 66.
QByteArray u16(int v) { return QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF); }
} // namespace

BoardSimulator::BoardSimulator(QObject *parent)
    : QObject(parent)
    , m_periodicTimer(new QTimer(this))
    , m_brewTimer(new QTimer(this))
    , m_pumpRunTimer(new QTimer(this))
{
    qRegisterMetaType<BoardFrame>();
    connect(&m_line, &PtyLine::received, this, &BoardSimulator::onBytes);
    // A periodic reason of CM_PERIODIC goes through nextAliveReason(), so the first tick after
    // start() may still send INIT. Another reason, such as CM_BOOT, goes out as it was set.
    connect(m_periodicTimer, &QTimer::timeout, this,
            [this]() { sendConnectionManagement(m_periodicReason == CM_PERIODIC ? nextAliveReason() : m_periodicReason); });
    connect(m_brewTimer, &QTimer::timeout, this, &BoardSimulator::brewStep);
    connect(m_pumpRunTimer, &QTimer::timeout, this, &BoardSimulator::pumpStep);
    setupGrinderCal();
    setupCleanInPlace();
    setupCardReader();
    setAssets(QStringLiteral("2.10"), QStringLiteral("IO12345"), 30, 0);
    setCardReaderInfo(QByteArrayLiteral("MDB"), QByteArrayLiteral("CR20240001"), QByteArrayLiteral("CASHLESS-7"), QByteArrayLiteral("0312"));
}

void BoardSimulator::sendConnectionManagement(int reason)
{
    // Noted before send(), so an INIT that the silent or drop knob swallows still counts as
    // announced, and nextAliveReason() gives PERIODIC from then on.
    if (reason == CM_INIT)
        m_initAnnounced = true;
    send(PROTOCOL, CONNECTION_MANAGEMENT, QByteArray(1, char(reason)));
}

int BoardSimulator::nextAliveReason()
{
    return m_initAnnounced ? CM_PERIODIC : CM_INIT;
}

// Writes the announced model byte into the stored answer for group 99, so the next request reports
// it without building the group again. A later setAssets() replaces that answer, and with it the
// byte taken here.
void BoardSimulator::takeDisplayModel(const BoardFrame &frame)
{
    if (!m_modelFromDisplay || frame.type != ASSET || frame.id != 8108 || frame.data.size() != 1)
        return;
    for (auto &entry : m_requestAnswers) {
        if (entry.first != ASSET_GROUP)
            continue;
        for (BoardFrame &f : entry.second) {
            if (f.type == ASSET && f.id == 8105)
                f.data = frame.data;
        }
    }
}

void BoardSimulator::sendGroupMarker(int status, int group)
{
    send(PROTOCOL, GROUP_MARKER, QByteArray(1, char(status)) + u16(group));
}

QVector<BoardFrame> BoardSimulator::assetGroup(const QString &version, const QString &serial, int productId, int modelId)
{
    // With group 99 the markers read 01 00 63 and 02 00 63: the status byte, then the group.
    const QByteArray start = QByteArray(1, 1) + u16(ASSET_GROUP);
    const QByteArray end = QByteArray(1, 2) + u16(ASSET_GROUP);
    return {
        {PROTOCOL, GROUP_MARKER, start},
        {ASSET, 8106, QByteArray::fromHex("0100")},
        {ASSET, 8101, version.toLatin1()},
        {ASSET, 8103, serial.toLatin1()},
        {ASSET, 8104, QByteArray(1, char(productId))},
        {ASSET, 8105, QByteArray(1, char(modelId))},
        {ASSET, 8109, QByteArrayLiteral("1.03")},
        {ASSET, 8111, QByteArray(1, 2)},
        // The HV I/O board's application and boot versions (8117: subsystem 4, 5).
        {ASSET, 8117, QByteArray(1, 4) + QByteArrayLiteral("1.20")},
        {ASSET, 8117, QByteArray(1, 5) + QByteArrayLiteral("1.02")},
        {PROTOCOL, GROUP_MARKER, end},
    };
}

void BoardSimulator::setAssets(const QString &version, const QString &serial, int productId, int modelId)
{
    setRequestAnswer(ASSET_GROUP, assetGroup(version, serial, productId, modelId));
}

BoardSimulator::~BoardSimulator()
{
    stop();
}

// Begins with stop(), which also halts the periodic timer, so setPeriodicInterval() must be called
// after start() to have an effect. Clearing m_initAnnounced makes a restarted board announce INIT
// again.
bool BoardSimulator::start(const QString &root, const QString &device)
{
    stop();
    m_initAnnounced = false;
    return m_line.open(root, device);
}

void BoardSimulator::stop()
{
    m_periodicTimer->stop();
    m_brewTimer->stop();
    m_pumpRunTimer->stop();
    stopGrinderCal();
    m_cardPresentTimer->stop();
    m_line.close();
}

void BoardSimulator::setPeriodicInterval(int intervalMs)
{
    if (intervalMs > 0)
        m_periodicTimer->start(intervalMs);
    else
        m_periodicTimer->stop();
}

// Keeps one entry per id, replacing the old answer. An empty answer still counts as one in
// onFrame(): the request then meets silence instead of falling through to machineFrame() or the
// totals.
void BoardSimulator::setRequestAnswer(int id, const QVector<BoardFrame> &answer)
{
    for (auto &entry : m_requestAnswers) {
        if (entry.first == id) {
            entry.second = answer;
            return;
        }
    }
    m_requestAnswers.append({id, answer});
}

// The decoder is left alone, so receivedBadFrames() goes on counting across a clear and a
// half-received frame can still be completed.
void BoardSimulator::clearReceived()
{
    m_received.clear();
    m_receivedBytes.clear();
    m_dispenseStarts.clear();
    m_recipeElements.clear();
    m_cipStarts.clear();
    m_cipStops = 0;
    m_cipVolumeResets.clear();
}

// ---------------------------------------------------------------- sending

void BoardSimulator::send(int type, int id, const QByteArray &data)
{
    // Tested before the drop knob, so frames held back by silence don't use up the dropNext()
    // count.
    if (m_silent)
        return;
    if (m_dropNext > 0) {
        --m_dropNext;
        return;
    }
    // Signalled and noted before the corruption below: the simulator's own record of its reports
    // takes in a corrupted frame, but not a dropped one.
    emit frameSent({type, id, data});
    noteReport({type, id, data});
    QByteArray frame = BoardCodec::encode(type, id, data);
    // Adding 1 to the checksum byte makes the frame's 8-bit sum 1 instead of 0, wherever the byte
    // wraps: a closing 1E becomes 1F. Length and data stay intact, so the receiver can still find
    // the frame's end.
    if (m_corruptNext > 0) {
        --m_corruptNext;
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) + 1);
    }
    m_line.queue(frame, m_delayMs, m_splitBytes, m_splitGapMs);
}

void BoardSimulator::sendRaw(const QByteArray &bytes)
{
    m_line.queue(bytes);
}

// ---------------------------------------------------------------- receiving

void BoardSimulator::onBytes(const QByteArray &bytes)
{
    // Kept raw before decoding, so bytes that never form a valid frame can be inspected too.
    m_receivedBytes.append(bytes);
    for (const BoardFrame &f : m_decoder.feed(bytes))
        onFrame(f);
}

// The order of the steps matters. Recording, incidents and the two notes come first because they
// take nothing away from later steps; after them, a handler that returns true ends the work on the
// frame. A new handler placed early can therefore hide frames from those below it.
void BoardSimulator::onFrame(const BoardFrame &frame)
{
    m_received.append(frame);
    emit frameReceived(frame);
    incidentFrame(frame);
    cleanInPlaceNote(frame);
    takeDisplayModel(frame);
    if (m_answerCM && frame.type == PROTOCOL && frame.id == CONNECTION_MANAGEMENT && frame.data == QByteArray(1, CM_INIT)) {
        sendConnectionManagement(nextAliveReason());
        // A display that (re)connects learns the clean-in-place unit's inputs.
        if (m_cipFitted) {
            for (auto it = m_cipInputs.cbegin(); it != m_cipInputs.cend(); ++it)
                send(digitalInput(it.key(), it.value()));
        }
    }
    // Comes before the vending marker answer below, so a marker the card reader has handled isn't
    // answered a second time.
    if (cardReaderFrame(frame))
        return;
    if (m_answerVending && frame.type == PROTOCOL && frame.id == GROUP_MARKER && frame.data == QByteArray(1, 2) + u16(VENDING_GROUP))
        sendGroupMarker(2, VENDING_GROUP);
    // The first model to accept the frame stops the chain through the short-circuit, so the later
    // ones don't see it.
    if (dispenseFrame(frame) || cleanInPlaceFrame(frame) || grinderCalFrame(frame) || pistonFrame(frame))
        return;
    echoSetting(frame);
    // Must stand before the lookup, since the constructor stores an answer for this group and it
    // would be sent at once.
    if (frame.type == REQUEST && frame.id == ASSET_GROUP && m_assetsHeld)
        return;
    if (frame.type == REQUEST) {
        // A scripted answer wins over the models: machineFrame() and the totals are tried when no
        // entry matches the id.
        bool answered = false;
        for (const auto &entry : m_requestAnswers) {
            if (entry.first == frame.id) {
                answered = true;
                for (const BoardFrame &a : entry.second)
                    send(a);
            }
        }
        if (!answered && machineFrame(frame))
            return;
        if (!answered && m_answerTotals && frame.id == 219)
            send(pistonCycles(m_pistonCycleTotal));
        else if (!answered && m_answerTotals && frame.id == 221)
            send(waterUsage(waterUsageTotal()));
    }
}

// ---------------------------------------------------------------- scripts

QString BoardSimulator::demoScript()
{
    // The four delays add up to about 13 seconds (4000 + 3 x 3000 ms), which a test waiting for
    // scriptFinished() has to allow for.
    return QStringLiteral(
        "# a machine that becomes ready: brew system idle, no errors\n"
        "machine-status 0 0\n"
        "machine-status 1 0\n"
        "machine-status 2 0\n"
        "machine-status 4 0\n"
        "machine-status 5 0\n"
        "machine-error 0 0\n"
        "machine-error 1 0\n"
        "machine-error 2 0\n"
        "machine-error 4 0\n"
        "machine-error 5 0\n"
        "machine-error 6 0\n"
        "# doors closed, drip tray in, hoppers detected, grounds bin in, swiper home\n"
        "door 0 2\n"
        "door 1 2\n"
        "door 2 2\n"
        "digital-input 6 2\n"
        "digital-input 3 2\n"
        "digital-input 4 2\n"
        "digital-input 5 2\n"
        "digital-input 0 2\n"
        "digital-input 2 2\n"
        "digital-input 1 2\n"
        "# tanks full and hot, heaters on, piston home\n"
        "tank-fill 0 1 0\n"
        "tank-temp 0 92.5\n"
        "tank-temp 1 90.0\n"
        "tank-temp 2 85.0\n"
        "heater 0 2 0\n"
        "heater 1 2 0\n"
        "heater 2 2 0\n"
        "piston-status 0 1\n"
        "pump-pressure 0 0\n"
        "voltage 2 24.0\n"
        "delay 4000\n"
        "# the door opens and closes again: not ready, then ready\n"
        "door 0 1\n"
        "delay 3000\n"
        "door 0 2\n"
        "delay 3000\n"
        "# the water pump stalls and recovers\n"
        "machine-error 4 12\n"
        "delay 3000\n"
        "machine-error 4 0\n");
}

// Checks the whole script before anything is played. The first bad line fails it and leaves the
// output list untouched, so a failed runScript() doesn't disturb m_script. Blank lines and
// comments are dropped here and never reach the player.
bool BoardSimulator::parseScript(const QString &script, QStringList *lines, QString *error)
{
    QStringList parsed;
    for (QString line : script.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A trimmed, non-empty line gives at least one word, so w[0] exists. Words are split at
        // spaces alone; a tab stays inside its word.
        const QStringList w = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
        // The null outputs ask the line parsers for a verdict without a result. A new kind of line
        // needs a test here as well as a branch in playLine().
        const bool ok = (w[0] == QLatin1String("send") && w.size() >= 3) || (w[0] == QLatin1String("raw") && w.size() >= 2)
                        || (w[0] == QLatin1String("delay") && w.size() == 2)
                        || (w[0] == QLatin1String("card-present") && w.size() == 1) || machineScriptLine(w, nullptr)
                        || cleanInPlaceScriptLine(w, nullptr, nullptr) || (w[0] == QLatin1String("assets") && w.size() == 1)
                        || incidentScriptLine(w, nullptr);
        if (!ok) {
            if (error)
                *error = QStringLiteral("bad script line: ") + line;
            return false;
        }
        parsed << line;
    }
    if (lines)
        *lines = parsed;
    return true;
}

bool BoardSimulator::runScript(const QString &script, QString *error)
{
    if (!parseScript(script, &m_script, error))
        return false;
    // The first line waits for the event loop, so a caller can still connect to scriptStep() or
    // scriptFinished() after this returns.
    QTimer::singleShot(0, this, &BoardSimulator::runNextScriptLine);
    return true;
}

// Plays lines back to back until a delay, which schedules this same method again and returns; the
// rest waits in m_script. The signal scriptFinished() comes once the list is empty, also after a
// closing delay.
void BoardSimulator::runNextScriptLine()
{
    while (!m_script.isEmpty()) {
        QString line = m_script.takeFirst();
        // The filtered line isn't checked by parseScript() again, and it must keep at least one
        // word because w[0] is read below.
        if (m_scriptLineFilter)
            line = m_scriptLineFilter(line);
        emit scriptStep(line);
        const QStringList w = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
        if (w[0] == QLatin1String("delay")) {
            QTimer::singleShot(w[1].toInt(), this, &BoardSimulator::runNextScriptLine);
            return;
        }
        playLine(line);
    }
    emit scriptFinished();
}

// One script line that is neither a delay nor a comment.
void BoardSimulator::playLine(const QString &line)
{
    const QStringList w = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
    if (w.isEmpty())
        return;
    // Machine reports are tried first and may fill in the frames to send. The other kinds are told
    // apart by their first word. In a "send" line type and id are decimal and the data is hex:
    // "send 4 8190 01" puts 42 9F FE 01 01 1F on the line.
    QVector<BoardFrame> frames;
    if (machineScriptLine(w, &frames)) {
        for (const BoardFrame &f : frames)
            send(f);
    } else if (w[0] == QLatin1String("card-present"))
        presentCard();
    else if (w[0] == QLatin1String("assets"))
        sendAssets();
    else if (w[0] == QLatin1String("on"))
        addIncident(line);
    else if (w[0] == QLatin1String("clean-in-place")) {
        // An nth left at 0 means the line named no single start, so the script becomes the
        // operation's general one; "nth 2" sets it for the second start alone.
        int operation = 0;
        int nth = 0;
        CleanInPlaceScript script;
        cleanInPlaceScriptLine(w, &operation, &script, &nth);
        setCleanInPlace(true);
        if (nth > 0)
            setCleanInPlaceScriptAt(operation, nth, script);
        else
            setCleanInPlaceScript(operation, script);
    }
    else if (w[0] == QLatin1String("raw"))
        sendRaw(BoardCodec::fromHex(w.mid(1).join(QLatin1Char(' '))));
    else if (w[0] == QLatin1String("send") && w.size() >= 3)
        send(w[1].toInt(), w[2].toInt(), BoardCodec::fromHex(w.mid(3).join(QLatin1Char(' '))));
}
