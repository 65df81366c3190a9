// The card reader behind the simulated I/O board. Like a real reader it ends
// a session by itself: a declined or timed-out sale is reported once and the
// reader is ready (ENABLED) again; with a presentation delay set, a customer
// presents a card that long after the reader became ready.
#include "BoardSimulator.h"

#include <QTimer>

namespace {
constexpr int DATA = 0, REQUEST = 2, PROTOCOL = 4, CONTROL = 5;
constexpr int GROUP_MARKER = 8189, VENDING_GROUP = 102;
constexpr int MODE = 438, INFO_FIRST = 441, INFO_LAST = 444;
constexpr int ENABLE_STATE = 7520, CHARGE = 7521, SUCCESS = 7522, CANCELLED = 7524;
// Indexed by frame id minus INFO_FIRST, so the order must follow the ids 441 to 444 and the slots
// filled by setCardReaderInfo.
const int infoWidths[4] = {4, 13, 13, 5};

// Cuts text to width or pads it with zero bytes: "abc" at width 4 gains one zero, while text that
// fills the width ends without one.
QByteArray fixed(const QByteArray &text, int width)
{
    QByteArray out = text.left(width);
    out.append(QByteArray(width - out.size(), '\0'));
    return out;
}
} // namespace

void BoardSimulator::setCardReaderInfo(const QByteArray &maker, const QByteArray &serial, const QByteArray &model, const QByteArray &version)
{
    m_cardInfo[0] = maker;
    m_cardInfo[1] = serial;
    m_cardInfo[2] = model;
    m_cardInfo[3] = version;
}

// Read when a CHARGE frame arrives, so a change made later leaves a sale already in progress as it
// was.
void BoardSimulator::setCardOutcome(CardOutcome outcome, int outcomeDelayMs)
{
    m_cardOutcome = outcome;
    m_cardOutcomeDelayMs = outcomeDelayMs;
}

// Must run before a present delay is set or the mode changes, as both use the timer without a null
// check.
void BoardSimulator::setupCardReader()
{
    m_cardPresentTimer = new QTimer(this);
    m_cardPresentTimer->setSingleShot(true);
    connect(m_cardPresentTimer, &QTimer::timeout, this, &BoardSimulator::presentCard);
}

void BoardSimulator::setCardPresentDelay(int delayMs)
{
    m_cardPresentDelayMs = qMax(0, delayMs);
    // A countdown already running keeps its old length; a new non-zero delay then applies the next
    // time the reader becomes ready.
    if (m_cardPresentDelayMs == 0)
        m_cardPresentTimer->stop();
    else if (m_cardMode == CARD_MODE_ENABLED && !m_cardPresentTimer->isActive())
        m_cardPresentTimer->start(m_cardPresentDelayMs);
}

void BoardSimulator::setCardReaderMode(int mode)
{
    // Enabling a reader that is already enabled neither restarts the countdown nor emits the
    // signal again.
    if (mode == m_cardMode)
        return;
    m_cardMode = mode;
    if (mode == CARD_MODE_ENABLED && m_cardPresentDelayMs > 0)
        m_cardPresentTimer->start(m_cardPresentDelayMs);
    else
        m_cardPresentTimer->stop();
    // Emitted last, so directly connected slots see the new mode and the timer already settled.
    emit cardReaderModeChanged(mode);
}

void BoardSimulator::presentCard()
{
    if (m_cardMode == CARD_MODE_ENABLED)
        setCardReaderMode(CARD_MODE_CARDREAD);
}

// True when the frame was the card reader's business (nothing else answers it).
bool BoardSimulator::cardReaderFrame(const BoardFrame &frame)
{
    if (!m_cardFitted)
        return false;
    // Group number as two bytes, high byte first: 102 becomes 0x00 0x66.
    const QByteArray group = QByteArray(1, char(VENDING_GROUP >> 8)) + char(VENDING_GROUP & 0xFF);
    if (frame.type == PROTOCOL && frame.id == GROUP_MARKER && frame.data.size() == 3 && frame.data.mid(1) == group) {
        const int status = quint8(frame.data.at(0));
        if (status == 1) {
            m_cardCapturing = true;
            // A repeated start marker drops whatever was collected so far.
            m_cardGroupPending.clear();
        } else if (status == 2 && m_cardCapturing) {
            m_cardCapturing = false;
            if (m_cardAbortNext) {
                // The abort applies to one group only: 255 is answered and the last accepted group
                // stays in place.
                m_cardAbortNext = false;
                sendGroupMarker(255, VENDING_GROUP);
            } else {
                m_cardGroup = m_cardGroupPending;
                ++m_cardGroupsTaken;
                sendGroupMarker(2, VENDING_GROUP);
            }
        }
        return true;
    }
    // While a group is open, data frames are collected whatever their id.
    if (frame.type == DATA && m_cardCapturing) {
        m_cardGroupPending.append(frame);
        return true;
    }
    if (frame.type == REQUEST && frame.id == MODE) {
        // The reply must go out before the mode changes below, or the display would never read the
        // denied or cancelled state.
        send(DATA, MODE, QByteArray(1, char(m_cardMode)));
        // The display has the outcome of a sale that went no further: the
        // reader ends the session and waits for the next card.
        if (m_cardMode == CARD_MODE_DENIED || m_cardMode == CARD_MODE_CANCELLED)
            setCardReaderMode(CARD_MODE_ENABLED);
        return true;
    }
    if (frame.type == REQUEST && frame.id >= INFO_FIRST && frame.id <= INFO_LAST) {
        const int i = frame.id - INFO_FIRST;
        send(DATA, frame.id, fixed(m_cardInfo[i], infoWidths[i]));
        return true;
    }
    if (frame.type != CONTROL)
        return false;
    if (frame.id == ENABLE_STATE && frame.data.size() == 1) {
        setCardReaderMode(frame.data.at(0) == 2 ? CARD_MODE_ENABLED : CARD_MODE_DISABLED);
        return true;
    }
    if (frame.id == CHARGE && frame.data.size() == 2) {
        // High byte first: 0x01 0x2C gives 300. The quint8 casts keep bytes above 127 from turning
        // negative.
        m_cardCharges.append((quint8(frame.data.at(0)) << 8) | quint8(frame.data.at(1)));
        setCardReaderMode(CARD_MODE_W4APPROVAL);
        const int outcome = m_cardOutcome == CARD_APPROVED   ? CARD_MODE_APPROVED
                            : m_cardOutcome == CARD_DECLINED ? CARD_MODE_DENIED
                                                             : CARD_MODE_CANCELLED;
        QTimer::singleShot(m_cardOutcomeDelayMs, this, [this, outcome]() {
            // If the session was ended or the reader disabled during the delay, the late outcome
            // is dropped.
            if (m_cardMode == CARD_MODE_W4APPROVAL)
                setCardReaderMode(outcome);
        });
        return true;
    }
    // The range also takes in 7523; all three ids end the session whatever their data.
    if (frame.id >= SUCCESS && frame.id <= CANCELLED) {
        setCardReaderMode(CARD_MODE_ENABLED);
        return true;
    }
    return false;
}
