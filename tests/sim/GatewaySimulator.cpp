/*
 * Plays the gateway's end of the link to the display: it sends frames, answers requests and runs
 * text scripts that drive it and check what comes back. Incoming bytes go from m_line through
 * onBytes() to onFrame(), which records a frame before anything answers it. Outgoing frames pass
 * through send(), where silence, corruption and splitting apply. A script is first checked as a
 * whole by parseScript(); nextScriptLine() then works through it from a single-shot timer, and
 * m_expectFrom marks where in m_received an expectation starts to look.
 */
#include "GatewaySimulator.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimer>


GatewaySimulator::GatewaySimulator(QObject *parent)
    : QObject(parent)
    , m_aliveTimer(new QTimer(this))
    , m_scriptTimer(new QTimer(this))
{
    // Queued signal connections can carry a GatewayFrame only once the type is registered.
    qRegisterMetaType<GatewayFrame>();
    // nextScriptLine() starts the timer again whenever it has to wait, so one start must give one
    // call.
    m_scriptTimer->setSingleShot(true);
    connect(m_aliveTimer, &QTimer::timeout, this, [this] { sendAlive(CM_PERIODIC); });
    connect(m_scriptTimer, &QTimer::timeout, this, &GatewaySimulator::nextScriptLine);
    connect(&m_line, &PtyLine::received, this, &GatewaySimulator::onBytes);
}

GatewaySimulator::~GatewaySimulator() { stop(); }

bool GatewaySimulator::start(const QString &root, const QString &device)
{
    // This stops both timers as well, so an alive interval set before start() has to be set again
    // after it.
    stop();
    return m_line.open(root, device, 57600);
}

void GatewaySimulator::stop()
{
    m_aliveTimer->stop();
    m_scriptTimer->stop();
    m_line.close();
}

void GatewaySimulator::setAliveInterval(int intervalMs)
{
    if (intervalMs > 0)
        m_aliveTimer->start(intervalMs);
    else
        m_aliveTimer->stop();
}

void GatewaySimulator::sendAlive(int reason)
{
    send(TYPE_PROTOCOL, ID_CONNECT_MANAGEMENT, QByteArray(1, char(reason)));
}

// 0x2A is 10 10 10 in the three two-bit fields, so all of them read 2. 0x10 is 01 00 00, which
// leaves transmit and receive at 0 and sets the cloud code to 1.
GatewayFrame GatewaySimulator::loggerStatus(int signal, bool cloudConnected)
{
    // Byte 1: cloud code (bits 4-5), transmit (2-3) and receive (0-1), 2 = good.
    const char flags = cloudConnected ? char(0x2A) : char(0x10);
    return {TYPE_DATA, ID_LOGGER_STATUS, QByteArray() + char(signal) + flags + char(1) + char(0) + char(0)};
}

// While silent, a frame is dropped before frameSent, so listeners hear only of frames that are
// passed on to the line. The signal carries the intact content even when the checksum is spoiled
// below.
void GatewaySimulator::send(int type, int id, const QByteArray &data)
{
    if (m_silent)
        return;
    emit frameSent({type, id, data});
    QByteArray frame = GatewayCodec::encode(type, id, data);
    if (m_corruptNext > 0) {
        --m_corruptNext;
        // One more in the checksum makes the frame add up to 1 instead of 0, so the receiver has
        // to reject it although the length and data are right.
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) + 1);
    }
    m_line.queue(frame, 0, m_splitBytes, m_splitGapMs);
}

// Bypasses the framing: there is no frameSent signal, and a pending m_corruptNext is kept for the
// next frame from send().
void GatewaySimulator::sendRaw(const QByteArray &bytes)
{
    if (m_silent)
        return;
    m_line.queue(bytes, 0, m_splitBytes, m_splitGapMs);
}

void GatewaySimulator::onBytes(const QByteArray &bytes)
{
    const int badBefore = m_decoder.badFrames();
    const QVector<GatewayFrame> frames = m_decoder.feed(bytes);
    // The decoder only keeps a running total, so the difference gives one signal for each bad
    // frame in this chunk. They all come before the chunk's good frames, whatever the order on the
    // wire.
    for (int i = badBefore; i < m_decoder.badFrames(); ++i)
        emit badFrameReceived();
    for (const GatewayFrame &f : frames)
        onFrame(f);
}

// The frame is stored and sorted into its group first, so a slot on frameReceived already finds it
// in m_received, and the simulator's own answers follow after that.
void GatewaySimulator::onFrame(const GatewayFrame &f)
{
    m_received.append(f);
    trackGroups(f);
    emit frameReceived(f);
    if (m_answerInit && f.type == TYPE_PROTOCOL && f.id == ID_CONNECT_MANAGEMENT && f.data == QByteArray(1, char(CM_INIT)))
        sendAlive(CM_INIT);
    if (m_gatewaySide && f.type == TYPE_REQUEST)
        answerRequest(f);
    transferFrame(f);
    orderFrame(f);
}

// Takes the logger status layout for another id and overwrites the third byte, which
// loggerStatus() fixes at 1, with the gateway type.
GatewayFrame GatewaySimulator::statusFrame(int id) const
{
    GatewayFrame f = loggerStatus(m_signal, m_cloudUp);
    f.id = id;
    f.data[2] = char(m_gatewayType);
    return f;
}

// The moment is kept so that a later request for 233 can be answered; it does not advance with the
// clock. The fields go out as plain binary numbers, the year without its century: 2031-05-07
// starts with 31, 5, 7.
void GatewaySimulator::setDate(const QDateTime &when)
{
    m_date = when;
    const QDate d = when.date();
    const QTime t = when.time();
    send(TYPE_DATA, 233, QByteArray() + char(d.year() % 100) + char(d.month()) + char(d.day()) + char(t.hour()) + char(t.minute())
                             + char(t.second()));
}

// Ids without a case get no answer. The two status counters count requests handled here, so they
// rise even while send() is silent.
void GatewaySimulator::answerRequest(const GatewayFrame &f)
{
    const Identity &i = m_identity;
    switch (f.id) {
    case ID_LOGGER_STATUS:
        ++m_statusAnswers273;
        send(statusFrame(ID_LOGGER_STATUS));
        break;
    case 729:
        ++m_statusAnswers729;
        send(statusFrame(729));
        break;
    case 233:
        // Without a valid date the request stays unanswered. setDate() stores the same value again
        // and sends it.
        if (m_date.isValid())
            setDate(m_date);
        break;
    case 8100:
        send(TYPE_ASSET, 8100, i.version);
        break;
    case 8102:
        send(TYPE_ASSET, 8102, i.serial);
        break;
    case 8106:
        send(TYPE_ASSET, 8106, QByteArray() + char(i.protocolWhole) + char(i.protocolHundredths));
        break;
    case 8107:
        send(TYPE_ASSET, 8107, QByteArray(1, char(i.product)));
        break;
    case 8108:
        send(TYPE_ASSET, 8108, QByteArray(1, char(i.model)));
        break;
    case 8126:
        send(TYPE_ASSET, 8126, i.macEthernet);
        break;
    case 8127:
        send(TYPE_ASSET, 8127, i.macWifi);
        break;
    case 8128:
        send(TYPE_ASSET, 8128, i.macCellular);
        break;
    default:
        break;
    }
}

// The group number goes high byte first, so 1000 becomes 03 E8. These markers are sent as
// TYPE_DATA, whereas trackGroups() looks for the display's markers in TYPE_PROTOCOL.
void GatewaySimulator::sendGroupMarker(int status, int group)
{
    send(TYPE_DATA, ID_DATA_GROUP, QByteArray() + char(status) + char((group >> 8) & 0xFF) + char(group & 0xFF));
}

// Collects the display's frames between a start and an end marker into m_sentGroups. Connect
// management frames count neither as group content nor as frames outside a group.
void GatewaySimulator::trackGroups(const GatewayFrame &f)
{
    if (f.id == ID_CONNECT_MANAGEMENT)
        return;
    // A marker must have exactly three bytes; one of another length is handled as an ordinary
    // frame below.
    const bool marker = f.type == TYPE_PROTOCOL && f.id == ID_DATA_GROUP && f.data.size() == 3;
    const int status = marker ? quint8(f.data.at(0)) : 0;
    const int group = marker ? (quint8(f.data.at(1)) << 8 | quint8(f.data.at(2))) : 0;
    if (marker && status == GROUP_START) {
        if (m_groupOpen)
            ++m_groupErrors; // a start inside another group
        m_groupOpen = true;
        // If a group was still open, its frames are discarded here and only the new group can be
        // completed.
        m_openGroup = SentGroup{group, {}};
        return;
    }
    if (marker && status == GROUP_END) {
        // An end with the wrong number leaves an open group open, so its own end can still close
        // it.
        if (!m_groupOpen || m_openGroup.id != group) {
            ++m_groupErrors; // an end without its start
            return;
        }
        m_groupOpen = false;
        m_sentGroups.append(m_openGroup);
        // Settles a group-request with the same number; nothing happens if none was awaited.
        m_awaitedGroups.removeOne(group);
        return;
    }
    if (marker && status == GROUP_ABORT)
        return; // an echo, outside the groups the display sends
    if (m_groupOpen)
        m_openGroup.frames.append(f);
    else
        ++m_outsideGroups;
}

QVector<int> GatewaySimulator::abortEchoes() const
{
    QVector<int> out;
    for (const GatewayFrame &f : m_received)
        if (f.type == TYPE_PROTOCOL && f.id == ID_DATA_GROUP && f.data.size() == 3 && quint8(f.data.at(0)) == GROUP_ABORT)
            out.append(quint8(f.data.at(1)) << 8 | quint8(f.data.at(2)));
    return out;
}

// The type is not compared, so a request and a data frame with the same id both appear, in order
// of arrival.
QVector<GatewayFrame> GatewaySimulator::receivedWithId(int id) const
{
    QVector<GatewayFrame> out;
    for (const GatewayFrame &f : m_received)
        if (f.id == id)
            out.append(f);
    return out;
}

// ---------------------------------------------------------------- scripts

QString GatewaySimulator::demoScript()
{
    // The delays add up to 53.3 seconds: 3000 + 20000 + 300 + 30000 ms.
    return QStringLiteral("# a gateway that answers the display's identity and status requests,\n"
                          "# reaches the cloud, then throttles the display once\n"
                          "gateway on\n"
                          "cloud down\n"
                          "status 20 disconnected\n"
                          "delay 3000\n"
                          "cloud up\n"
                          "status 24 connected\n"
                          "delay 20000\n"
                          "pause 01 F4\n"
                          "delay 300\n"
                          "resume\n"
                          "delay 30000\n"
                          "status 24 connected\n");
}

QString GatewaySimulator::demoRepeatScript()
{
    // Without a delay line, the whole script runs in a single call of nextScriptLine().
    return QStringLiteral("gateway on\n"
                          "cloud up\n"
                          "status 24 connected\n");
}

namespace {
// The words are joined before the check, so "01 F4" and "01F4" give the same two bytes. An odd
// number of digits fails. No words at all pass and give empty data, so commands that need bytes
// must check the word count too.
bool hexOk(const QStringList &words, int from, QByteArray *bytes)
{
    QString text;
    for (int i = from; i < words.size(); ++i)
        text += words.at(i);
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    if (!hex.match(text).hasMatch())
        return false;
    if (bytes)
        *bytes = QByteArray::fromHex(text.toLatin1());
    return true;
}

// Accepts decimal integers from 0 up to the largest int. A negative number is refused but still
// written to *value, so the value may be used only after a true result.
bool number(const QString &word, int *value)
{
    bool ok = false;
    const int v = word.toInt(&ok);
    if (ok && value)
        *value = v;
    return ok && v >= 0;
}
} // namespace

// Checks one script line and, if sim is given, carries it out. A null sim makes it a dry run, so a
// branch has to validate its words regardless of sim and keep its effects behind the sim check.
// The conditions also fill a, b and data, which makes their order matter. A line that fits no
// branch moves on down the chain.
bool GatewaySimulator::runLine(GatewaySimulator *sim, const QString &line, int *delayMs, QString *error)
{
    // Runs of spaces count as one, and value(0) gives an empty word for an empty line instead of
    // reading out of range.
    const QStringList w = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
    const QString op = w.value(0);
    QByteArray data;
    int a = 0, b = 0;
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(line, why);
        return false;
    };
    if (op == QLatin1String("alive") && w.size() == 2 && number(w[1], &a)) {
        // "alive 0" turns the periodic message off.
        if (sim)
            sim->setAliveInterval(a);
    } else if (op == QLatin1String("gateway") && w.size() == 2 && (w[1] == QLatin1String("on") || w[1] == QLatin1String("off"))) {
        if (sim)
            sim->m_gatewaySide = w[1] == QLatin1String("on");
    } else if (op == QLatin1String("cloud") && w.size() == 2 && (w[1] == QLatin1String("up") || w[1] == QLatin1String("down"))) {
        if (sim)
            sim->m_cloudUp = w[1] == QLatin1String("up");
    } else if (op == QLatin1String("type") && w.size() == 2 && number(w[1], &a) && a <= 255) {
        if (sim)
            sim->m_gatewayType = a;
    } else if (op == QLatin1String("date") && w.size() == 3
               && QDateTime::fromString(w[1] + QLatin1Char(' ') + w[2], QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid()) {
        if (sim)
            sim->setDate(QDateTime::fromString(w[1] + QLatin1Char(' ') + w[2], QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    } else if (op == QLatin1String("silent") && w.size() == 1) {
        if (sim)
            sim->m_silent = true;
    } else if (op == QLatin1String("speak") && w.size() == 1) {
        if (sim)
            sim->m_silent = false;
    } else if (op == QLatin1String("delay") && w.size() == 2 && number(w[1], &a)) {
        // Only handed back to the caller: nextScriptLine() does the waiting, playLine() ignores
        // it.
        if (delayMs)
            *delayMs = a;
    } else if (op == QLatin1String("pause") && hexOk(w, 1, &data)) {
        if (sim)
            sim->send(TYPE_PROTOCOL, ID_PAUSE, data);
    } else if (op == QLatin1String("resume") && w.size() == 1) {
        if (sim)
            sim->send(TYPE_PROTOCOL, ID_RESUME);
    } else if (op == QLatin1String("status") && w.size() == 3 && number(w[1], &a)
               && (w[2] == QLatin1String("connected") || w[2] == QLatin1String("disconnected"))) {
        if (sim)
            sim->send(loggerStatus(a, w[2] == QLatin1String("connected")));
    } else if ((op == QLatin1String("request") || op == QLatin1String("control")) && w.size() >= 2 && number(w[1], &a)
               && hexOk(w, 2, &data)) {
        if (sim)
            sim->send(op == QLatin1String("request") ? TYPE_REQUEST : TYPE_CONTROL, a, data);
    } else if ((op == QLatin1String("send") || op == QLatin1String("bad-checksum")) && w.size() >= 3 && number(w[1], &a)
               && a <= 7 && number(w[2], &b) && b <= 0x1FFF && hexOk(w, 3, &data)) {
        if (sim) {
            // Has to come before send(), which spoils the checksum while it encodes the frame.
            if (op == QLatin1String("bad-checksum"))
                sim->corruptNext(1);
            sim->send(a, b, data);
        }
    } else if (op == QLatin1String("group-request") && w.size() >= 2 && number(w[1], &a)
               && QVector<int>({1, 99, 100, 101, 103, 104}).contains(a) && hexOk(w, 2, &data)) {
        if (sim) {
            // A number is listed once however often it is requested, because trackGroups() removes
            // one entry when the group ends.
            if (!sim->m_awaitedGroups.contains(a))
                sim->m_awaitedGroups.append(a);
            sim->send(TYPE_REQUEST, a, data);
        }
    } else if (op == QLatin1String("group") && w.size() == 3 && number(w[2], &a) && a <= 0xFFFF
               && (w[1] == QLatin1String("start") || w[1] == QLatin1String("end") || w[1] == QLatin1String("abort"))) {
        if (sim)
            sim->sendGroupMarker(w[1] == QLatin1String("start") ? GROUP_START : w[1] == QLatin1String("end") ? GROUP_END : GROUP_ABORT, a);
    } else if ((op == QLatin1String("level") || op == QLatin1String("reset")) && w.size() == 2 && number(w[1], &a) && a <= 255) {
        if (sim)
            sim->send(TYPE_CONTROL, op == QLatin1String("level") ? 7500 : 7507, QByteArray(1, char(a)));
    } else if (op == QLatin1String("start") && (w.size() == 2 || w.size() == 3) && number(w[1], &a) && a <= 0xFFFF
               && (w.size() == 2 || (number(w[2], &b) && b <= 0xFFFF))) {
        // One or two 16-bit numbers, high byte first: "start 300 5" gives 01 2C 00 05, and "start
        // 300" only 01 2C.
        data = QByteArray() + char(a >> 8) + char(a & 0xFF);
        if (w.size() == 3)
            data += QByteArray() + char(b >> 8) + char(b & 0xFF);
        if (sim)
            sim->send(TYPE_CONTROL, 7527, data);
    } else if (op == QLatin1String("order") && w.size() >= 3 && number(w[1], &a) && a <= 255 && hexOk(w.mid(2, 1), 0, &data)
               && data.size() == 1) {
        // A zero byte, the number and one hex byte come first, then up to two 16-bit numbers and
        // free text. "order 2 0A 300 7 Latte" gives 00 02 0A 01 2C 00 07 and the letters of Latte.
        // Numbers left out make the frame shorter; they are not filled with zeros.
        QByteArray frame = QByteArray() + char(0) + char(a) + data;
        bool ok = true;
        for (int i = 3; i < qMin(5, w.size()); ++i) {
            int v = 0;
            ok = ok && number(w[i], &v) && v <= 0xFFFF;
            frame += QByteArray() + char(v >> 8) + char(v & 0xFF);
        }
        // Tested outside the sim check, so a dry run reports it too.
        if (!ok)
            return fail(QStringLiteral("dispense id and sequence number are 0 to 65535"));
        // The text was split at spaces, so several spaces in a row come out as one.
        if (w.size() > 5)
            frame += QStringList(w.mid(5)).join(QLatin1Char(' ')).toLatin1();
        if (sim)
            sim->send(TYPE_CONTROL, 7551, frame);
    } else if (op == QLatin1String("transfer") && (w.size() == 3 || w.size() == 4) && number(w[1], &a) && a <= 255
               && number(w[2], &b) && b <= 255) {
        data = QByteArray() + char(a) + char(b);
        int m = 0;
        if (w.size() == 4) {
            // Refused here and not in the branch condition, since a false condition would send the
            // line on to the later branches instead of giving this message.
            if (!number(w[3], &m) || m > 255)
                return fail(QStringLiteral("the modifier is 0 to 255"));
            data += char(m);
        }
        if (sim)
            sim->send(TYPE_CONTROL, 7552, data);
    } else if (op == QLatin1String("assets") && w.size() == 1) {
        if (sim)
            for (int id : {8101, 8103, 8104, 8105, 8106, 8109, 8125})
                sim->send(TYPE_REQUEST, id);
    } else if (op == QLatin1String("statuses") && w.size() == 1) {
        if (sim) {
            // The request for 224 carries one zero byte. It needs the explicit QByteArray(1, 0),
            // because a string literal would end at the zero and give empty data.
            const QVector<QPair<int, QByteArray>> asks{{200, "\xFF"}, {207, "\xFF"}, {216, "\xFF"}, {217, {}}, {224, QByteArray(1, 0)},
                                                       {329, {}}, {332, {}}, {368, "\xFD"}};
            for (const auto &q : asks)
                sim->send(TYPE_REQUEST, q.first, q.second);
        }
    } else if (op == QLatin1String("write") && w.size() >= 2 && number(w[1], &a) && a <= 0x1FFF && hexOk(w, 2, &data)) {
        if (sim)
            sim->send(TYPE_DATA, a, data);
    } else if (op == QLatin1String("expect") && w.size() >= 2 && number(w[1], &a) && a <= 0x1FFF && hexOk(w, 2, &data)) {
        // carried out by the script player
    } else if (op == QLatin1String("expect-none") && w.size() == 3 && number(w[1], &a) && a <= 0x1FFF && number(w[2], &b)) {
        // carried out by the script player
    } else if (op == QLatin1String("expect-cloud") && w.size() >= 3 && number(w[1], &a) && a <= 0x1FFF) {
        // carried out by the script player
    } else if (isFixtureLine(w)) {
        if (sim)
            sim->useFixture(w[1]);
    } else if (isTransferLine(w)) {
        if (sim)
            sim->runTransferLine(w);
    } else if (op == QLatin1String("garbage") && w.size() >= 2 && hexOk(w, 1, &data)) {
        if (sim)
            sim->sendRaw(data);
    } else if (op == QLatin1String("split") && w.size() == 2 && w[1] == QLatin1String("off")) {
        if (sim)
            sim->setSplit(0, 0);
    } else if (op == QLatin1String("split") && (w.size() == 2 || w.size() == 3) && number(w[1], &a) && a > 0
               && (w.size() == 2 || number(w[2], &b))) {
        // Without a second number the gap between the pieces is 0 ms.
        if (sim)
            sim->setSplit(a, w.size() == 3 ? b : 0);
    } else if (runCloudLine(sim, w)) {
        // the cloud's commands and settings
    } else {
        // The cloud's side of an order (GatewaySimulatorOrders.cpp).
        QString why;
        // The end of the chain: a line with an unknown word, or with a known word and unsuitable
        // arguments, arrives here as well, and the reason for refusing it comes from orderLine().
        if (!orderLine(sim, w, &why))
            return fail(why);
    }
    return true;
}

// Drops blank lines and # comments and checks the others in a dry run with a null sim. It stops at
// the first bad line and leaves *lines untouched, so a caller gets either the complete script or
// nothing.
bool GatewaySimulator::parseScript(const QString &script, QStringList *lines, QString *error)
{
    QStringList out;
    for (const QString &raw : script.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!runLine(nullptr, line, nullptr, error))
            return false;
        out << line;
    }
    if (lines)
        *lines = out;
    return true;
}

// A refused script changes nothing, so one that is already running goes on. An accepted one
// replaces it and starts its expectations at the end of m_received, which hides frames that came
// earlier.
bool GatewaySimulator::runScript(const QString &script, QString *error)
{
    QStringList lines;
    if (!parseScript(script, &lines, error))
        return false;
    m_script = lines;
    m_scriptIndex = 0;
    m_expectFrom = m_received.size();
    m_expectWaitedMs = 0;
    m_expectFailures.clear();
    m_expectMet = 0;
    // The first line runs from the event loop, after this call has returned, so no script signal
    // is emitted from inside runScript(). Starting the timer again also cancels a wait left over
    // from the previous script.
    m_scriptTimer->start(0);
    return true;
}

// The dry run comes first so that a refused line leaves the simulator as it was. Lines starting
// with expect are accepted but not checked, as only nextScriptLine() does that.
bool GatewaySimulator::playLine(const QString &line, QString *error)
{
    const QString words = line.trimmed();
    if (!runLine(nullptr, words, nullptr, error))
        return false;
    int delay = 0;
    return runLine(this, words, &delay, error);
}

// Runs lines until one has to wait, then starts the timer and returns; m_scriptIndex tells the
// next call where to go on.
void GatewaySimulator::nextScriptLine()
{
    while (m_scriptIndex < m_script.size()) {
        const QString line = m_script.at(m_scriptIndex);
        // The prefix covers expect, expect-none and expect-cloud.
        if (line.startsWith(QLatin1String("expect"))) {
            const int result = checkExpectation(line);
            if (result < 0) {
                // Not yet: the same line again a little later.
                m_expectWaitedMs += EXPECT_POLL_MS;
                m_scriptTimer->start(EXPECT_POLL_MS);
                return;
            }
            // Met or failed, the script moves on, as failures are only collected. m_expectFrom
            // stays where it is, so several expectations in a row search the same answers.
            ++m_scriptIndex;
            m_expectWaitedMs = 0;
            emit scriptStep(line);
            continue;
        }
        // Advanced before the line runs, so the call after a delay begins with the following line.
        ++m_scriptIndex;
        emit scriptStep(line);
        int delay = 0;
        // What the display sends from now on answers this line.
        if (!line.startsWith(QLatin1String("delay")))
            m_expectFrom = m_received.size();
        // The mark is set before the line runs, so even an immediate answer lies behind it. A
        // delay line leaves the mark alone, which lets frames that arrive during the wait count as
        // answers to the line before it.
        runLine(this, line, &delay, nullptr);
        if (delay > 0) {
            m_scriptTimer->start(delay);
            return;
        }
    }
    emit scriptFinished();
}

// Returns -1 to be asked again later, 0 for failed and 1 for met. It looks for the first frame
// with the id since m_expectFrom: expect takes only data frames, while expect-none objects to a
// frame of any type.
int GatewaySimulator::checkExpectation(const QString &line)
{
    const QStringList w = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
    if (w.at(0) == QLatin1String("expect-cloud"))
        return checkCloudExpectation(line);
    const int id = w.value(1).toInt();
    // Points into m_received, so nothing may be appended there while it is in use.
    const GatewayFrame *first = nullptr;
    for (int i = m_expectFrom; i < m_received.size() && !first; ++i)
        if (m_received.at(i).id == id && (m_received.at(i).type == TYPE_DATA || w.at(0) == QLatin1String("expect-none")))
            first = &m_received.at(i);
    const auto spaced = [](const QByteArray &b) { return QString::fromLatin1(b.toHex(' ').toUpper()); };
    if (w.at(0) == QLatin1String("expect-none")) {
        if (first) {
            m_expectFailures << line + QStringLiteral(" (got %1)").arg(spaced(first->data));
            return 0;
        }
        // "expect-none 233 500" fails as soon as a 233 is found, but is met only after 500 ms of
        // polling without one.
        if (m_expectWaitedMs < w.value(2).toInt())
            return -1;
        ++m_expectMet;
        return 1;
    }
    if (!first) {
        if (m_expectWaitedMs < EXPECT_WAIT_MS)
            return -1;
        m_expectFailures << line + QStringLiteral(" (nothing)");
        return 0;
    }
    QByteArray expected;
    hexOk(w, 2, &expected);
    // Only the first matching frame is compared, so a correct one after it doesn't help. An expect
    // line without bytes demands empty data.
    if (first->data != expected) {
        m_expectFailures << line + QStringLiteral(" (got %1)").arg(spaced(first->data));
        return 0;
    }
    ++m_expectMet;
    return 1;
}

// ---------------------------------------------------------------- answers

namespace {
// High byte first: 03 E8 is 1000. Both bytes must exist, so callers check the data size
// beforehand.
int u16At(const QByteArray &d, int i)
{
    return (quint8(d.at(i)) << 8) | quint8(d.at(i + 1));
}
// Going through 16 bits brings the sign back: FF 9C is 65436 unsigned and -100 here.
int s16At(const QByteArray &d, int i)
{
    return qint16(quint16(u16At(d, i)));
}
// The high word is made unsigned before the shift, as a value from 0x8000 up would not fit a
// signed int. 00 01 86 A0 gives 65536 + 34464 = 100000.
quint32 u32At(const QByteArray &d, int i)
{
    return (quint32(u16At(d, i)) << 16) | quint32(u16At(d, i + 2));
}
} // namespace

// Gives a readable text for a frame, or an empty string when the id is not known for its type or
// the data has the wrong length. at() and the u16At() family read without a check of their own, so
// the test of n has to come before them.
QString GatewaySimulator::describe(const GatewayFrame &f)
{
    const QString transfer = describeTransfer(f);
    if (!transfer.isEmpty())
        return transfer;
    const QByteArray &d = f.data;
    const int n = d.size();
    auto at = [&](int i) { return int(quint8(d.at(i))); };
    if (f.type == TYPE_REQUEST) {
        switch (f.id) {
        case 1:
        case 99:
        case 103:
            return QStringLiteral("group request %1").arg(f.id);
        case 104:
            // Data bytes 3, 2, 25, 4, 9 read as recipe 3 size 2 day 2025-04-09; the padding keeps
            // the date parts at two digits.
            return n == 5 ? QStringLiteral("group request 104 recipe %1 size %2 day 20%3-%4-%5")
                                .arg(at(0))
                                .arg(at(1))
                                .arg(at(2), 2, 10, QLatin1Char('0'))
                                .arg(at(3), 2, 10, QLatin1Char('0'))
                                .arg(at(4), 2, 10, QLatin1Char('0'))
                          : QString();
        case 273:
            return QStringLiteral("status request");
        case 729:
            return QStringLiteral("transfer status request");
        case 8100:
        case 8102:
        case 8106:
        case 8107:
        case 8108:
        case 8126:
        case 8127:
        case 8128:
            return QStringLiteral("asset request %1").arg(f.id);
        default:
            return QString();
        }
    }
    if (f.type == TYPE_CONTROL) {
        // The first byte decides between accepted and refused, the next two are the number and the
        // last is the reason. 01 01 2C 00 reads "ack 300 accepted".
        if (f.id == 7501 && n == 4)
            return at(0) ? QStringLiteral("ack %1 accepted").arg(u16At(d, 1))
                         : QStringLiteral("ack %1 refused reason %2").arg(u16At(d, 1)).arg(at(3));
        if (f.id == 7552 && n == 2)
            return QStringLiteral("transfer session %1 result %2").arg(at(0)).arg(at(1));
        if (f.id == 7553 && n == 2)
            return QStringLiteral("mass storage %1").arg(at(1) == 2 ? "on" : "off");
        if (f.id == 7507 && n == 1)
            return QStringLiteral("reset command %1").arg(at(0));
        return QString();
    }
    // The events described here all carry two bytes. For the ids in the table they form one 16-bit
    // number, while 8003 uses only the second byte.
    if (f.type == TYPE_EVENT && n == 2) {
        static const QHash<int, QString> names{{8000, "alarm"}, {8001, "alarm cleared"}, {8002, "machine event"},
                                               {8005, "customer care"}, {8008, "system API"}};
        if (names.contains(f.id))
            return names.value(f.id) + QLatin1Char(' ') + QString::number(u16At(d, 0));
        if (f.id == 8003)
            return QStringLiteral("settings %1").arg(at(1) == 1 ? "changing" : "complete");
        return QString();
    }
    if (f.type == TYPE_ASSET) {
        switch (f.id) {
        case 8101:
        case 8103:
        case 8109:
            return QStringLiteral("asset %1 \"%2\"").arg(f.id).arg(QString::fromLocal8Bit(d));
        case 8117:
            // The first byte is a number and the rest is text, so empty data has to be ruled out
            // first.
            return n ? QStringLiteral("system version %1 \"%2\"").arg(at(0)).arg(QString::fromLocal8Bit(d.mid(1))) : QString();
        case 8104:
        case 8105:
            return n == 1 ? QStringLiteral("%1 %2").arg(f.id == 8104 ? "product id" : "model id").arg(at(0)) : QString();
        case 8106:
            // The second byte is padded because it stands for hundredths: 2 and 5 read 2.05, not
            // 2.5.
            return n == 2 ? QStringLiteral("protocol revision %1.%2").arg(at(0)).arg(at(1), 2, 10, QLatin1Char('0')) : QString();
        case 8125:
            return n == 2 ? QStringLiteral("hardware %1 revision %2").arg(at(0)).arg(at(1)) : QString();
        default:
            return QString();
        }
    }
    if (f.type != TYPE_DATA)
        return QString();
    // Asked before the switch, so its text wins if both know the id.
    if (!describeCloud(f).isEmpty())
        return describeCloud(f);
    switch (f.id) {
    case 330:
        // 2 is true, 1 is false and other values are unknown; 331 and 8004 only tell 2 from
        // everything else.
        return n == 1 ? QStringLiteral("activation %1").arg(at(0) == 2 ? "true" : at(0) == 1 ? "false" : "unknown") : QString();
    case 331:
        return n == 1 ? QStringLiteral("setup status %1").arg(at(0) == 2 ? "true" : "false") : QString();
    case 200:
        // Signed tenths of a degree: 03 98 is 920 and reads 92.0 C.
        return n == 3 ? QStringLiteral("tank %1 %2 C").arg(at(0)).arg(s16At(d, 1) / 10.0, 0, 'f', 1) : QString();
    case 207:
        // The second byte holds two values, the status in the low two bits and the reason above
        // them: 0x0E gives reason 3 and status 2.
        return n == 2 ? QStringLiteral("heater %1 reason %2 status %3").arg(at(0)).arg(at(1) >> 2).arg(at(1) & 3) : QString();
    case 216:
        return n == 2 ? QStringLiteral("door %1 %2").arg(at(0)).arg(at(1) == 1 ? "open" : "closed") : QString();
    case 217:
        return n == 2 ? QStringLiteral("hopper %1 state %2").arg(at(0)).arg(at(1)) : QString();
    case 224:
    case 225:
        return n == 5 ? QStringLiteral("grinder %1 hopper %2 %3 g").arg(f.id).arg(at(0)).arg(u32At(d, 1)) : QString();
    case 329:
        return n == 2 ? QStringLiteral("dispense status %1").arg(u16At(d, 0)) : QString();
    case 332:
        // Hundredths of a degree here, unlike the tenths of id 200: 09 29 is 2345 and reads 23.45
        // C, and FF 9C reads -1.00 C.
        return n == 3 ? QStringLiteral("temperature %1 %2 C").arg(at(0)).arg(s16At(d, 1) / 100.0, 0, 'f', 2) : QString();
    case 368:
        return n == 2 ? QStringLiteral("machine status %1 %2").arg(at(0)).arg(at(1)) : QString();
    case 8004:
        return n == 1 ? QStringLiteral("alarm active %1").arg(at(0) == 2 ? "yes" : "no") : QString();
    default:
        return QString();
    }
}
