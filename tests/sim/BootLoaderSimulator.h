#pragma once

// The I/O board and the HVIO board as the programmer meets them, on a
// pseudo-terminal: start() links "<root>/dev/ttymxc4" to its slave side.
// The I/O board runs its application (which obeys only the jump to its boot
// loader) or its loader; the loader answers boot info, erase, program (the
// records placed in a flash model by the programmer's address rules, flash
// bits only ever cleared, as real flash programs) and CRC over that flash,
// and selects the device the following traffic is for: the HVIO board,
// reached through the I/O board, enters its own loader when selected.
// Every frame received is recorded. On request answers are dropped,
// corrupted, delayed or refused, the HVIO board is left out, or the boards
// lose power after a chosen frame; the line can be paced at a baud rate.

#include "BootSimCodec.h"
#include "PtyLine.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QVector>

#include <functional>
#include <map>

class QSocketNotifier;
class QTimer;

class BootLoaderSimulator : public QObject
{
    Q_OBJECT

public:
    enum Device { APPLICATION = 0, IO = 1, HVIO = 2 };
    enum Command { READ_BOOT_INFO = 1, ERASE = 2, PROGRAM = 3, READ_CRC = 4, JMP_TO_APP = 5, JMP_TO_BOOT = 6, SET_DEVICE = 7 };
    static constexpr int FLASH_SIZE = 0x500000;

    explicit BootLoaderSimulator(QObject *parent = nullptr);
    ~BootLoaderSimulator() override;

    bool start(const QString &root, const QString &device = QStringLiteral("/dev/ttymxc4"));
    void stop();
    QString linkPath() const { return m_line.linkPath(); }
    QString errorString() const { return m_line.errorString(); }

    // The time the simulator runs on, in milliseconds (default: a monotonic
    // timer). With a clock of its own the caller calls poll() after moving it.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    void poll();
    // Nothing waits to go out or to be handled.
    bool idle() const { return m_events.empty(); }
    // Something is due now (poll() would do it).
    bool hasDue() const { return !m_events.empty() && m_events.begin()->first <= nowUs(); }
    // Bytes written by the programmer not yet read here, and bytes written
    // here not yet read by the programmer.
    int unreadIn() const;
    int unreadOut() const;

    // Line pacing: 0 (default) unpaced.
    void setBaudRate(int baud) { m_baud = baud; }

    // Board behaviour.
    void setHvioPresent(bool present) { m_hvioPresent = present; }
    void setBootVersion(int device, int major, int minor);
    void setRefuseErase(int device, bool refuse) { board(device).refuseErase = refuse; }
    void setWrongCrc(int device, bool wrong) { board(device).wrongCrc = wrong; }
    // A loader that takes every frame and answers none.
    void setLoaderSilent(int device, bool silent) { board(device).silent = silent; }
    // The next answer to command (of any board) carries this command byte.
    void answerUnknown(int command, quint8 byte) { m_unknownFor = command; m_unknownByte = byte; }
    // The next n answers to command (0: any) are left out / get a bad CRC.
    void dropAnswers(int n, int command = 0) { m_drop = n; m_dropFor = command; }
    void corruptAnswers(int n, int command = 0) { m_corrupt = n; m_corruptFor = command; }
    // Every answer waits this long before it goes out.
    void setAnswerDelay(int ms) { m_delayMs = ms; }
    // Power loss on the n-th PROGRAM frame from now: half its records are
    // written, no answer, both boards back in their applications.
    void powerLossAfterProgramFrames(int n) { m_powerLossIn = n; }

    bool inLoader(int device) const { return board(device).inLoader; }
    int selectedDevice() const { return m_selected; }
    const QByteArray &flash(int device) const { return board(device).flash; }
    int erases(int device) const { return board(device).erases; }
    int badRecords(int device) const { return board(device).badRecords; }
    // The expected CRC the last READ_CRC carried, and the one answered.
    quint16 lastExpectedCrc(int device) const { return board(device).expectedCrc; }

    struct Received
    {
        qint64 atMs;
        int device; // the board that took it (APPLICATION: the I/O board's application ignored it)
        quint8 command;
        QByteArray data;
    };
    const QVector<Received> &received() const { return m_received; }
    int count(int device, int command) const;
    void clearReceived() { m_received.clear(); }
    qint64 bytesIn() const { return m_bytesIn; }
    qint64 bytesOut() const { return m_bytesOut; }
    int badFrames() const { return m_parser.badFrames(); }

signals:
    void frameReceived(int device, int command);
    void answered(int device, int command);
    void powerLost();
    void jumped(int device, bool toLoader);

private:
    struct Board
    {
        bool inLoader = false;
        quint8 major = 1;
        quint8 minor = 0;
        bool refuseErase = false;
        bool wrongCrc = false;
        bool silent = false;
        QByteArray flash;
        quint32 segmentBase = 0;
        quint32 linearBase = 0;
        int erases = 0;
        int badRecords = 0;
        quint16 expectedCrc = 0;
    };
    Board &board(int device) { return device == HVIO ? m_hvio : m_io; }
    const Board &board(int device) const { return device == HVIO ? m_hvio : m_io; }

    qint64 nowUs() const;
    void schedule(qint64 atUs, std::function<void()> what);
    void onBytes(const QByteArray &bytes);
    void handle(const BootSimCodec::Frame &frame);
    void enterLoader(int device);
    void answer(int device, quint8 command, const QByteArray &data = QByteArray());
    void writeNow(const QByteArray &bytes);
    // Places the frame's records; stops after maxRecords (-1: all).
    void program(Board &b, const QByteArray &data, int maxRecords);
    void record(int device, const BootSimCodec::Frame &frame);

    PtyLine m_line;
    QTimer *m_pumpTimer = nullptr;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    std::multimap<qint64, std::function<void()>> m_events;
    qint64 m_inFreeUs = 0;
    qint64 m_outFreeUs = 0;
    qint64 m_handleAtUs = 0;
    int m_baud = 0;

    BootSimCodec::Parser m_parser;
    Board m_io;
    Board m_hvio;
    bool m_hvioPresent = true;
    int m_selected = IO;
    int m_unknownFor = 0;
    quint8 m_unknownByte = 0;
    int m_drop = 0;
    int m_dropFor = 0;
    int m_corrupt = 0;
    int m_corruptFor = 0;
    int m_delayMs = 0;
    int m_powerLossIn = 0;
    QVector<Received> m_received;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};
