/*
 * Plays two boards with boot loaders on one pseudo-terminal, driven by a time-ordered queue of
 * events. Received bytes go through the parser, and each complete frame is queued for the moment
 * its bytes would have arrived; handle() then acts on the selected board, and answer() queues the
 * reply for writeNow(). poll() runs whatever is due and arms a timer for the next event. Traffic
 * reaches the HVIO board only while the I/O board is in its loader, so m_io.inLoader gates every
 * command.
 */
#include "BootLoaderSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads four bytes, lowest first; the caller must make sure that at + 4 lies within the data.
quint32 le32(const QByteArray &data, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(data.at(at + i))) << (8 * i);
    return v;
}

// Where an address lands in the flash model; false for addresses the
// loader does not program (boot flash, configuration words, KSEG1).
bool flashOffset(quint32 address, quint32 *offset)
{
    // Setting the top bit lets physical and KSEG0 addresses share one path: 0x1D000100 becomes
    // 0x9D000100 and gives offset 0x100. Lower addresses count from 0x80000000, so the offset may
    // exceed the model and callers still compare it with FLASH_SIZE.
    address |= 0x80000000u;
    if (address > 0x9FBFFFFFu)
        return false;
    *offset = address >= 0x9D000000u ? address - 0x9D000000u : address - 0x80000000u;
    return true;
}

} // namespace

BootLoaderSimulator::BootLoaderSimulator(QObject *parent) : QObject(parent)
{
    // Erased flash reads as FF, the state program() needs since it can only clear bits.
    m_io.flash = QByteArray(FLASH_SIZE, char(0xFF));
    m_hvio.flash = QByteArray(FLASH_SIZE, char(0xFF));
    m_io.major = 2;
    m_io.minor = 3;
    m_hvio.major = 1;
    m_hvio.minor = 7;
    m_elapsed.start();
    m_pumpTimer = new QTimer(this);
    m_pumpTimer->setSingleShot(true);
    connect(m_pumpTimer, &QTimer::timeout, this, &BootLoaderSimulator::poll);
    connect(&m_line, &PtyLine::received, this, &BootLoaderSimulator::onBytes);
}

BootLoaderSimulator::~BootLoaderSimulator()
{
    stop();
}

bool BootLoaderSimulator::start(const QString &root, const QString &device)
{
    stop();
    return m_line.open(root, device);
}

void BootLoaderSimulator::stop()
{
    // Queued events are dropped along with the timer, so no answer from this session is written
    // after a new start(). Board state, flash and the record of frames are kept.
    m_pumpTimer->stop();
    m_events.clear();
    m_line.close();
}

int BootLoaderSimulator::unreadIn() const
{
    int n = 0;
    if (m_line.masterFd() >= 0)
        ::ioctl(m_line.masterFd(), FIONREAD, &n);
    return n;
}

int BootLoaderSimulator::unreadOut() const
{
    int n = 0;
    if (m_line.slaveFd() >= 0)
        ::ioctl(m_line.slaveFd(), FIONREAD, &n);
    return n;
}

void BootLoaderSimulator::setBootVersion(int device, int major, int minor)
{
    board(device).major = quint8(major);
    board(device).minor = quint8(minor);
}

int BootLoaderSimulator::count(int device, int command) const
{
    int n = 0;
    for (const Received &r : m_received)
        n += (r.device == device && r.command == command) ? 1 : 0;
    return n;
}

qint64 BootLoaderSimulator::nowUs() const
{
    // A clock set by the caller counts milliseconds, while the queue works in microseconds.
    return m_clock ? m_clock() * 1000 : m_elapsed.nsecsElapsed() / 1000;
}

void BootLoaderSimulator::schedule(qint64 atUs, std::function<void()> what)
{
    m_events.emplace(atUs, std::move(what));
    // Something already due runs before schedule() returns, so a handler can be entered from
    // inside another one's call.
    poll();
}

void BootLoaderSimulator::poll()
{
    while (!m_events.empty() && m_events.begin()->first <= nowUs()) {
        // The event is taken out of the queue before it runs, because it may schedule more and
        // re-enter poll(); left in place it would run twice.
        auto what = std::move(m_events.begin()->second);
        m_events.erase(m_events.begin());
        what();
    }
    if (!m_events.empty()) {
        const qint64 waitUs = m_events.begin()->first - nowUs();
        // Rounded up to whole milliseconds, 1500 us to 2 ms, so the timer does not fire just
        // before the event is due.
        m_pumpTimer->start(int(qMax<qint64>(0, (waitUs + 999) / 1000)));
    }
}

void BootLoaderSimulator::onBytes(const QByteArray &bytes)
{
    const qint64 n = bytes.size();
    m_bytesIn += n;
    // On a paced line the bytes have arrived once their wire time is over.
    const qint64 now = nowUs();
    // Ten bit times per byte: 96 bytes at 9600 baud take 96 * 10000000 / 9600 = 100000 us.
    // Starting from the later of now and m_inFreeUs queues a chunk behind the one still on the
    // wire.
    if (m_baud > 0)
        m_inFreeUs = qMax(m_inFreeUs, now) + n * 10000000 / m_baud;
    else
        m_inFreeUs = now;
    m_parser.feed(bytes);
    // One chunk can complete several frames. They share one due time, and the multimap keeps equal
    // keys in insertion order, so they are handled in the order received.
    while (m_parser.hasFrame()) {
        const BootSimCodec::Frame frame = m_parser.take();
        schedule(m_inFreeUs, [this, frame] { handle(frame); });
    }
}

void BootLoaderSimulator::record(int device, const BootSimCodec::Frame &frame)
{
    m_received.append({nowUs() / 1000, device, frame.command, frame.data});
    emit frameReceived(device, frame.command);
}

void BootLoaderSimulator::enterLoader(int device)
{
    Board &b = board(device);
    // A loader starts with both address bases at zero, so bases set in an earlier session do not
    // shift new records.
    b.inLoader = true;
    b.segmentBase = 0;
    b.linearBase = 0;
    emit jumped(device, true);
}

void BootLoaderSimulator::handle(const BootSimCodec::Frame &frame)
{
    // Remembered as the base for answer(), which counts the answer delay from here.
    m_handleAtUs = nowUs();
    if (!m_io.inLoader) {
        // The I/O board's application: only the jump to its loader.
        record(APPLICATION, frame);
        if (frame.command == JMP_TO_BOOT) {
            m_selected = IO;
            enterLoader(IO);
        }
        return;
    }
    // Device selection is taken by the I/O board whichever board is selected, and gets no answer.
    // Any value other than HVIO selects IO.
    if (frame.command == SET_DEVICE) {
        record(IO, frame);
        if (frame.data.size() >= 1) {
            m_selected = quint8(frame.data.at(0)) == HVIO ? HVIO : IO;
            if (m_selected == HVIO && m_hvioPresent && !m_hvio.inLoader)
                enterLoader(HVIO);
        }
        return;
    }
    const int target = m_selected;
    // Recorded before the presence test, so frames sent to an absent HVIO board still show up in
    // received().
    record(target, frame);
    if (target == HVIO && !m_hvioPresent)
        return; // nobody there
    Board &b = board(target);
    switch (frame.command) {
    case READ_BOOT_INFO:
        answer(target, READ_BOOT_INFO, QByteArray().append(char(b.major)).append(char(b.minor)));
        break;
    case ERASE:
        if (b.refuseErase) {
            // A refusal is a normal ERASE answer with the extra byte EE; flash and the erase count
            // stay as they were.
            answer(target, ERASE, QByteArray(1, char(0xEE)));
        } else {
            b.flash.fill(char(0xFF));
            ++b.erases;
            answer(target, ERASE);
        }
        break;
    case PROGRAM:
        // Counts down to the chosen frame, and 0 means off: set to 2, the first PROGRAM frame is
        // answered and the second loses power.
        if (m_powerLossIn > 0 && --m_powerLossIn == 0) {
            int records = 0;
            // Each record is its data count plus five bytes: count, two address bytes, type and
            // checksum. Five records give records / 2 = 2 written.
            for (int i = 0; i < frame.data.size(); i += quint8(frame.data.at(i)) + 5)
                ++records;
            program(b, frame.data, records / 2);
            m_io.inLoader = false;
            m_hvio.inLoader = false;
            m_selected = IO;
            emit powerLost();
            break;
        }
        program(b, frame.data, -1);
        answer(target, PROGRAM);
        break;
    case READ_CRC: {
        if (frame.data.size() < 10)
            break;
        const quint32 address = le32(frame.data, 0);
        const quint32 length = le32(frame.data, 4);
        // The caller's expected CRC is just noted for lastExpectedCrc(); the answer carries the
        // CRC of the flash model.
        b.expectedCrc = quint16(quint8(frame.data.at(8)) | quint8(frame.data.at(9)) << 8);
        quint32 offset = 0;
        quint16 crc = 0;
        if (flashOffset(address, &offset) && offset < quint32(FLASH_SIZE)) {
            // A range running past the model is cut at its end; an address outside it leaves crc
            // at 0, which is still answered.
            const quint32 run = qMin<quint32>(length, quint32(FLASH_SIZE) - offset);
            crc = BootSimCodec::crc16(b.flash, int(offset), int(run));
        }
        if (b.wrongCrc)
            crc ^= 0x5A5A;
        answer(target, READ_CRC, QByteArray().append(char(crc & 0xFF)).append(char(crc >> 8)));
        break;
    }
    case JMP_TO_APP:
        b.inLoader = false;
        emit jumped(target, false);
        if (target == HVIO) {
            // The I/O board hands the line back and starts its own application.
            m_selected = IO;
            m_io.inLoader = false;
            emit jumped(IO, false);
        }
        break;
    default:
        break; // JMP_TO_BOOT in the loader, unknown commands: no answer
    }
}

// Walks the binary Intel HEX records packed in one frame. The address bases live in the Board, so
// they carry over from one PROGRAM frame to the next. Records with a bad checksum also count
// towards maxRecords.
void BootLoaderSimulator::program(Board &b, const QByteArray &data, int maxRecords)
{
    int done = 0;
    for (int i = 0; i + 5 <= data.size() && (maxRecords < 0 || done < maxRecords); ++done) {
        const int count = quint8(data.at(i));
        // A record longer than the remaining data ends the walk, since the start of the next one
        // cannot be known.
        if (i + count + 5 > data.size()) {
            ++b.badRecords;
            break;
        }
        // The checksum makes all bytes of a record add up to 0 modulo 256: 02 00 00 04 9D 00 5D
        // sums to 0x100, which is 0 in eight bits.
        quint8 sum = 0;
        for (int k = 0; k < count + 5; ++k)
            sum = quint8(sum + quint8(data.at(i + k)));
        const quint8 type = quint8(data.at(i + 3));
        const quint32 offset16 = quint32(quint8(data.at(i + 1))) << 8 | quint8(data.at(i + 2));
        const char *bytes = data.constData() + i + 4;
        // Moved on before the checks below, so that each continue goes to the next record.
        i += count + 5;
        if (sum != 0) {
            ++b.badRecords;
            continue;
        }
        if (type == 0x04 && count == 2) {
            b.linearBase = quint32(quint8(bytes[0])) << 24 | quint32(quint8(bytes[1])) << 16;
            b.segmentBase = 0;
        } else if (type == 0x02 && count == 2) {
            b.segmentBase = quint32(quint8(bytes[0])) << 16 | quint32(quint8(bytes[1])) << 8;
            b.linearBase = 0;
        } else if (type == 0x00) {
            quint32 offset = 0;
            // Data for an address outside the flash model is skipped and not counted as a bad
            // record.
            if (!flashOffset(b.segmentBase + b.linearBase + offset16, &offset))
                continue;
            for (int k = 0; k < count; ++k) {
                const quint32 at = offset + quint32(k);
                if (at < quint32(FLASH_SIZE))
                    b.flash[int(at)] = char(quint8(b.flash.at(int(at))) & quint8(bytes[k]));
            }
        } else {
            // Any other record, such as end of file, clears both bases, so later data needs a new
            // base record first.
            b.segmentBase = 0;
            b.linearBase = 0;
        }
    }
}

void BootLoaderSimulator::answer(int device, quint8 command, const QByteArray &data)
{
    // A silent board returns before the signal, whereas an answer dropped below has already
    // emitted answered().
    if (board(device).silent)
        return;
    emit answered(device, command);
    if (m_drop > 0 && (m_dropFor == 0 || m_dropFor == command)) {
        --m_drop;
        return;
    }
    quint8 sent = command;
    // Used once and then cleared. The CRC is computed after the swap, so the receiver sees a valid
    // frame with an unexpected command.
    if (m_unknownFor == command) {
        sent = m_unknownByte;
        m_unknownFor = 0;
    }
    QByteArray payload;
    payload.append(char(sent)).append(data);
    quint16 crc = BootSimCodec::crc16(payload);
    if (m_corrupt > 0 && (m_corruptFor == 0 || m_corruptFor == command)) {
        --m_corrupt;
        crc ^= 0x0101;
    }
    payload.append(char(crc & 0xFF)).append(char(crc >> 8));
    const QByteArray frame = BootSimCodec::frameOf(payload);
    qint64 at = m_handleAtUs + qint64(m_delayMs) * 1000;
    if (m_baud > 0) {
        // A paced answer waits for the one before it and is written in one piece when its last
        // byte would have left the wire.
        at = qMax(at, m_outFreeUs) + qint64(frame.size()) * 10000000 / m_baud;
        m_outFreeUs = at;
    }
    schedule(at, [this, frame] { writeNow(frame); });
}

void BootLoaderSimulator::writeNow(const QByteArray &bytes)
{
    int done = 0;
    int spins = 0;
    while (done < bytes.size() && m_line.masterFd() >= 0) {
        const ssize_t n = ::write(m_line.masterFd(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        // The terminal may be full until the other side reads. The count covers the whole frame,
        // giving up after about 2000 * 500 us = 1 s of waiting in total.
        if (++spins > 2000)
            break;
        ::usleep(500);
    }
    // Counts the bytes really written, also when the frame was cut short.
    m_bytesOut += done;
}
