#pragma once

#include <QByteArray>
#include <QVector>

// The boot loaders' side of the wire format, written for the simulator and
// shared with no program code: a frame is SOH, the payload (command byte,
// data, CRC-16/XMODEM low byte first) with DLE before every SOH, EOT and
// DLE, then EOT.
namespace BootSimCodec {

constexpr char SOH = 0x01;
constexpr char EOT = 0x04;
constexpr char DLE = 0x10;

// CRC-16/XMODEM, bit by bit.
quint16 crc16(const QByteArray &bytes, int from = 0, int length = -1);
// Command byte and data to a frame.
QByteArray encode(quint8 command, const QByteArray &data = QByteArray());
// A payload (command, data and CRC, as they are) escaped between SOH and EOT.
QByteArray frameOf(const QByteArray &payload);

struct Frame
{
    quint8 command = 0;
    QByteArray data; // without the CRC
};

// Feeds bytes; complete frames with a good CRC come out of take().
// Frames with a bad CRC are counted and dropped.
class Parser
{
public:
    void feed(const QByteArray &bytes);
    bool hasFrame() const { return !m_frames.isEmpty(); }
    Frame take() { return m_frames.takeFirst(); }
    int badFrames() const { return m_bad; }
    void reset();

private:
    bool m_inFrame = false;
    bool m_escape = false;
    QByteArray m_payload;
    QVector<Frame> m_frames;
    int m_bad = 0;
};

} // namespace BootSimCodec
