// The cloud's side of a remote order: the control messages a phone order
// becomes (7500, 7528, 7529, 7551, 7527, 7502), the cloud's acknowledgement
// of the display's remote machine status (7501 on 368), the link dropped in
// the middle of an order, and what the display answers, read with this
// simulator's own decoder.

#include "GatewaySimulator.h"

#include <QTimer>

namespace {
// High byte first, so 368 goes out as 01 70. Bits above the low sixteen are dropped without
// notice.
QByteArray u16(int v)
{
    return QByteArray() + char((v >> 8) & 0xFF) + char(v & 0xFF);
}
} // namespace

void GatewaySimulator::sendControlLevel(int level)
{
    send(TYPE_CONTROL, 7500, QByteArray(1, char(level)));
}

void GatewaySimulator::sendDrink(int index)
{
    send(TYPE_CONTROL, 7528, QByteArray() + char(0) + char(index));
}

// The third bits field and the size share one byte: size in the low three bits, options in the top
// three. The masks keep either from spilling into the other, so size 2 with option bit 0x80 gives
// 0x82, and a size of 9 would go out as 1.
void GatewaySimulator::sendSize(int size, int options)
{
    send(TYPE_CONTROL, 7529, QByteArray() + char(0) + char((options & 0xE0) | (size & 0x07)));
}

// The name has neither a length nor a terminator; it runs from the eighth byte to the end of the
// data. The size and options byte is packed as in sendSize().
void GatewaySimulator::sendOrder(int drink, int size, int options, int dispenseId, int sequence, const QByteArray &name)
{
    send(TYPE_CONTROL, 7551, QByteArray() + char(0) + char(drink) + char((options & 0xE0) | (size & 0x07)) + u16(dispenseId)
                                 + u16(sequence) + name);
}

// A negative sequence leaves the field out altogether, so the data is two bytes long instead of
// four.
void GatewaySimulator::sendStart(int dispenseId, int sequence)
{
    send(TYPE_CONTROL, 7527, u16(dispenseId) + (sequence >= 0 ? u16(sequence) : QByteArray()));
}

void GatewaySimulator::sendStop()
{
    send(TYPE_CONTROL, 7502);
}

// The four bytes are the accepted flag, the element acknowledged (high byte first) and the reason.
// decodeAck() reads the same layout, so the two must change together.
void GatewaySimulator::acknowledgeStatus(int reason, bool accepted)
{
    send(TYPE_CONTROL, ID_CONTROL_ACK, QByteArray() + char(accepted ? 1 : 0) + u16(ID_MACHINE_STATUS) + char(reason));
}

// No connection is closed here: the drop consists of a zero alive interval and a cleared init
// answer flag. restoreLink() sets both again.
void GatewaySimulator::dropLink()
{
    setAliveInterval(0);
    m_answerInit = false;
}

void GatewaySimulator::restoreLink(int aliveMs)
{
    // The flag and the interval are set before the init alive goes out, so the simulator is ready
    // to answer by the time the display reacts.
    m_answerInit = true;
    setAliveInterval(aliveMs);
    sendAlive(CM_INIT);
}

// A frame of another type, id or length comes back as a default ControlAck, so callers must test
// valid before they use the other fields.
GatewaySimulator::ControlAck GatewaySimulator::decodeAck(const GatewayFrame &f)
{
    ControlAck a;
    if (f.type != TYPE_CONTROL || f.id != ID_CONTROL_ACK || f.data.size() != 4)
        return a;
    a.valid = true;
    a.accepted = f.data.at(0) != 0;
    // The quint8 casts stop a byte of 0x80 or more from being sign-extended and filling the upper
    // bits where char is signed.
    a.element = (quint8(f.data.at(1)) << 8) | quint8(f.data.at(2));
    a.reason = quint8(f.data.at(3));
    return a;
}

// Scans the whole receive log on each call and keeps the order of arrival, repeats included.
QVector<GatewaySimulator::ControlAck> GatewaySimulator::acksFor(int element) const
{
    QVector<ControlAck> out;
    for (const GatewayFrame &f : m_received) {
        const ControlAck a = decodeAck(f);
        if (a.valid && a.element == element)
            out.append(a);
    }
    return out;
}

QVector<int> GatewaySimulator::remoteStatuses() const
{
    QVector<int> out;
    for (const GatewayFrame &f : m_received)
        if (f.type == TYPE_DATA && f.id == ID_MACHINE_STATUS && f.data.size() == 2 && quint8(f.data.at(0)) == REMOTE_SUBSYSTEM)
            out.append(quint8(f.data.at(1)));
    return out;
}

// -1 can't be mistaken for a status, since a status is one unsigned byte, 0 to 255.
int GatewaySimulator::lastRemoteStatus() const
{
    const QVector<int> all = remoteStatuses();
    return all.isEmpty() ? -1 : all.last();
}

QVector<int> GatewaySimulator::machineEvents() const
{
    QVector<int> out;
    for (const GatewayFrame &f : m_received)
        if (f.type == TYPE_EVENT && f.id == 8002 && f.data.size() == 2)
            out.append((quint8(f.data.at(0)) << 8) | quint8(f.data.at(1)));
    return out;
}

void GatewaySimulator::orderFrame(const GatewayFrame &f)
{
    // The length is tested before the bytes are read, because at() must not be called past the
    // end.
    if (!m_ackStatuses || f.type != TYPE_DATA || f.id != ID_MACHINE_STATUS || f.data.size() != 2
        || quint8(f.data.at(0)) != REMOTE_SUBSYSTEM)
        return;
    const int status = quint8(f.data.at(1));
    // Only statuses 14 and 15 are acknowledged, with the status itself as the reason; the others
    // pass without a reply.
    if (status == 14 || status == 15)
        acknowledgeStatus(status);
}

// With a null sim the line is only checked and nothing is sent, so a script can be validated
// before it runs. why must point to a string, as it is written on failure; on success it is left
// as it was.
bool GatewaySimulator::orderLine(GatewaySimulator *sim, const QStringList &w, QString *why)
{
    const QString op = w.value(0);
    bool ok = false;
    // A missing or non-numeric second word leaves ok false, which the branches that need a number
    // test.
    const int a = w.value(1).toInt(&ok);
    if (op == QLatin1String("drink") && w.size() == 2 && ok && a >= 0 && a <= 255) {
        if (sim)
            sim->sendDrink(a);
    } else if (op == QLatin1String("size") && w.size() >= 2 && ok && a >= 0 && a <= 7) {
        int options = 0;
        for (const QString &word : w.mid(2)) {
            if (word == QLatin1String("bold"))
                options |= OPTION_BOLD;
            else if (word == QLatin1String("leave-room"))
                options |= OPTION_LEAVE_ROOM;
            else if (word == QLatin1String("paid"))
                options |= OPTION_PAID;
            else {
                *why = QStringLiteral("size options are bold, leave-room and paid");
                return false;
            }
        }
        // Reached only when all the option words are known, so a line with a bad option sends
        // nothing.
        if (sim)
            sim->sendSize(a, options);
    } else if (op == QLatin1String("stop") && w.size() == 1) {
        if (sim)
            sim->sendStop();
    } else if (op == QLatin1String("ack-status") && w.size() == 2 && ok && a >= 0 && a <= 255) {
        if (sim)
            sim->acknowledgeStatus(a);
    } else if (op == QLatin1String("status-acks") && w.size() == 2 && (w[1] == QLatin1String("on") || w[1] == QLatin1String("off"))) {
        if (sim)
            sim->setAcknowledgeStatuses(w[1] == QLatin1String("on"));
    } else if (op == QLatin1String("drop-link") && w.size() == 1) {
        if (sim)
            sim->dropLink();
    } else if (op == QLatin1String("restore-link") && w.size() == 2 && ok && a > 0) {
        // Zero is refused because that is the interval dropLink() uses for a dead link.
        if (sim)
            sim->restoreLink(a);
    } else {
        *why = QStringLiteral("not a script line");
        return false;
    }
    return true;
}
