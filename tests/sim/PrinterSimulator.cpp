/*
 * Plays a receipt printer on a pseudo-terminal. Bytes from the line go through the decoder, and
 * each resulting command is logged, traced, printed on a text page, signalled and, if it is a
 * query, answered. The state set by a test decides the status answers, and whether there are
 * answers or an open line at all. Pages build up line by line and are stored when a cut arrives.
 * The log, trace and pages grow until clearReceived() is called.
 */
#include "PrinterSimulator.h"

#include <QMetaEnum>

namespace {
// Real-time status bits as the printer sets them.
constexpr quint8 OFF_LINE = 0x08;
constexpr quint8 CAUSE_COVER_OPEN = 0x04;
constexpr quint8 CAUSE_FEED_BUTTON = 0x08;
constexpr quint8 CAUSE_PAPER_END = 0x20;
constexpr quint8 CAUSE_ERROR = 0x40;
// Two bits set together; with the fixed bits the answer becomes 0x12 | 0x0C = 0x1E.
constexpr quint8 PAPER_NEAR_END = 0x0C;
} // namespace

PrinterSimulator::PrinterSimulator(QObject *parent)
    : QObject(parent)
{
    // Needed for commandReceived to carry a PrinterCommand through queued connections.
    qRegisterMetaType<PrinterCommand>();
    setIdentity("PRINTCO", "RP-80 SIM", "1.02 ESC/POS", "SIM0001");
    connect(&m_line, &PtyLine::received, this, &PrinterSimulator::onBytes);
}

PrinterSimulator::~PrinterSimulator() { stop(); }

// Root and device are stored even when the printer starts unplugged. That start succeeds without
// opening a line, and setState() uses the stored values to open it later.
bool PrinterSimulator::start(const QString &root, const QString &device)
{
    m_root = root;
    m_device = device;
    if (m_state == Unplugged)
        return true;
    return plugIn();
}

bool PrinterSimulator::plugIn()
{
    // Closing first lets this be called while a line is still open.
    m_line.close();
    return m_line.open(m_root, m_device, 9600);
}

void PrinterSimulator::stop()
{
    m_line.close();
}

void PrinterSimulator::setState(State state, quint8 offlineCause)
{
    const State before = m_state;
    m_state = state;
    m_cause = offlineCause;
    trace(QStringLiteral("state ") + stateName(state, offlineCause));
    // The line is touched only when the unplugged condition changes; moving between other states
    // keeps it open. An empty root means start() has not run yet, so there is nothing to reopen.
    if (state == Unplugged && before != Unplugged) {
        m_line.close();
    } else if (state != Unplugged && before == Unplugged && !m_root.isEmpty()) {
        if (!plugIn())
            trace(QStringLiteral("cannot plug in again: ") + m_line.errorString());
    }
}

// Gives 0 for the states that are not off-line, which answer() also relies on. The stored m_cause
// counts only in OfflineCause.
quint8 PrinterSimulator::offlineCause() const
{
    switch (m_state) {
    case CoverOpen: return CAUSE_COVER_OPEN;
    case PaperFeed: return CAUSE_FEED_BUTTON;
    case OutOfPaper: return CAUSE_PAPER_END;
    case UnknownCause: return CAUSE_ERROR;
    case OfflineCause: return m_cause;
    default: return 0;
    }
}

// On false, state is left unchanged, but cause may already have been set to 0. Case and extra
// spaces don't matter.
bool PrinterSimulator::parseState(const QString &text, State *state, quint8 *cause)
{
    const QStringList words = text.simplified().toLower().split(QLatin1Char(' '), QString::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    static const QMap<QString, State> names = {{"online", Online},         {"low-paper", LowPaper},       {"cover-open", CoverOpen},
                                               {"paper-feed", PaperFeed},   {"out-of-paper", OutOfPaper},  {"unknown-cause", UnknownCause},
                                               {"silent", Silent},          {"unplugged", Unplugged}};
    *cause = 0;
    if (words.size() == 1 && names.contains(words.first())) {
        *state = names.value(words.first());
        return true;
    }
    if (words.size() == 2 && words.first() == QLatin1String("cause")) {
        bool ok = false;
        // The cause is read as hexadecimal, so "cause 24" means 0x24; more than one byte's worth
        // is refused.
        const uint value = words.at(1).toUInt(&ok, 16);
        if (!ok || value > 0xFF)
            return false;
        *state = OfflineCause;
        *cause = quint8(value);
        return true;
    }
    return false;
}

// Gives the words parseState() accepts, so a name can be read back to the same state and cause.
QString PrinterSimulator::stateName(State state, quint8 cause)
{
    switch (state) {
    case Online: return QStringLiteral("online");
    case LowPaper: return QStringLiteral("low-paper");
    case CoverOpen: return QStringLiteral("cover-open");
    case PaperFeed: return QStringLiteral("paper-feed");
    case OutOfPaper: return QStringLiteral("out-of-paper");
    case UnknownCause: return QStringLiteral("unknown-cause");
    case OfflineCause: return QStringLiteral("cause ") + PrinterCodec::toHex(QByteArray(1, char(cause)));
    case Silent: return QStringLiteral("silent");
    case Unplugged: return QStringLiteral("unplugged");
    }
    return QString();
}

// The keys are the parameter letters of the identity query, which answer() looks up directly.
void PrinterSimulator::setIdentity(const QByteArray &maker, const QByteArray &model, const QByteArray &firmware, const QByteArray &serial)
{
    m_identity['B'] = maker;
    m_identity['C'] = model;
    m_identity['A'] = firmware;
    m_identity['D'] = serial;
}

// From here on the raw answer replaces the identity text for this query, even if it is empty, and
// goes out without header or NUL added. With unanswered set, the query gets no reply at all.
void PrinterSimulator::setInfoAnswer(char query, const QByteArray &rawAnswer, bool unanswered)
{
    m_rawAnswers[query] = rawAnswer;
    m_unanswered[query] = unanswered;
}

// Does not look at the state, so bytes can be sent even while the printer is silent.
void PrinterSimulator::sendRaw(const QByteArray &bytes)
{
    trace(QStringLiteral("sent raw ") + PrinterCodec::toHex(bytes));
    m_line.writeNow(bytes);
}

QVector<PrinterCommand> PrinterSimulator::receivedOf(PrinterCommand::Kind kind) const
{
    QVector<PrinterCommand> out;
    for (const PrinterCommand &c : m_commands)
        if (c.kind == kind)
            out << c;
    return out;
}

// The decoder is left alone: a half-received command or unfinished text line still completes with
// the next bytes.
void PrinterSimulator::clearReceived()
{
    m_bytes.clear();
    m_commands.clear();
    m_trace.clear();
    m_page.clear();
    m_pages.clear();
}

void PrinterSimulator::trace(const QString &line)
{
    m_trace << line;
    emit traced(line);
}

void PrinterSimulator::onBytes(const QByteArray &bytes)
{
    m_bytes += bytes;
    for (const PrinterCommand &c : m_decoder.feed(bytes)) {
        m_commands << c;
        trace(QStringLiteral("received ") + PrinterCodec::describe(c));
        print(c);
        // Signalled before the answer is made, so a directly connected slot that calls setState()
        // changes the reply to this very command.
        emit commandReceived(c);
        answer(c);
    }
}

void PrinterSimulator::print(const PrinterCommand &c)
{
    switch (c.kind) {
    case PrinterCommand::Initialise:
        // Lines not yet cut are discarded and never reach m_pages.
        m_page.clear();
        return;
    case PrinterCommand::TextLine:
        m_page << QString::fromLatin1(c.data);
        return;
    case PrinterCommand::Barcode:
        m_page << QStringLiteral("|||| %1 ||||").arg(QString::fromLatin1(c.data));
        return;
    case PrinterCommand::Cut: {
        // The same functions count as full here as in describe(); the two should stay in step.
        const bool full = c.m == 0 || c.m == 48 || c.m == 65;
        m_page << (full ? QStringLiteral("--- full cut ---") : QStringLiteral("--- partial cut ---"));
        m_pages << m_page;
        trace(QStringLiteral("page:"));
        for (const QString &line : qAsConst(m_page))
            trace(QStringLiteral("page | ") + line);
        m_page.clear();
        return;
    }
    default:
        return;
    }
}

void PrinterSimulator::answer(const PrinterCommand &c)
{
    if (m_state == Silent || m_state == Unplugged)
        return;
    QByteArray reply;
    if (c.kind == PrinterCommand::StatusQuery) {
        quint8 status = PrinterCodec::STATUS_FIXED_BITS;
        // OfflineCause is tested on its own because its cause may be 0, and the printer must still
        // report off-line then.
        const bool offLine = offlineCause() != 0 || m_state == OfflineCause;
        // With the cover open, query 1 gives 0x12 | 0x08 = 0x1A and query 2 gives 0x12 | 0x04 =
        // 0x16. Query 3 gets the fixed bits alone in every state that answers.
        if (c.n == 1 && offLine)
            status |= OFF_LINE;
        else if (c.n == 2)
            status |= offlineCause();
        else if (c.n == 4 && m_state == LowPaper)
            status |= PAPER_NEAR_END;
        reply = QByteArray(1, char(status));
    } else if (c.kind == PrinterCommand::InfoQuery) {
        const char query = char(c.n);
        if (m_unanswered.value(query))
            return;
        // A letter with no identity set still gets a well-formed empty answer, 5F 00.
        reply = m_rawAnswers.contains(query) ? m_rawAnswers.value(query) : PrinterCodec::informationB(m_identity.value(query));
    } else {
        return;
    }
    trace(QStringLiteral("answered ") + PrinterCodec::toHex(reply));
    m_line.writeNow(reply);
}
