#pragma once

// The simulators' end of a serial line on a pseudo-terminal: open() makes
// the pty, keeps its slave side open here in raw mode (no echo, no line
// editing, no hang-up when the display closes its end) and links
// "<root><device>" to it for the program under test. What the program
// writes arrives as received(); what the simulator sends waits in order
// and leaves at once, after a delay, or in pieces some time apart.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <deque>

class QSocketNotifier;
class QTimer;

class PtyLine : public QObject
{
    Q_OBJECT

public:
    explicit PtyLine(QObject *parent = nullptr);
    ~PtyLine() override;

    // baud: the line speed the slave side reports (9600, 57600 or 115200; 0 leaves it).
    bool open(const QString &root, const QString &device, int baud = 0);
    // Removes the link and closes both sides; what waits is dropped.
    void close();
    QString linkPath() const { return m_linkPath; }
    QString errorString() const { return m_error; }
    // The two sides, for a simulator that paces or counts the bytes itself.
    int masterFd() const { return m_master; }
    int slaveFd() const { return m_slave; }

    // Behind everything that waits: delayMs from now at the earliest, in
    // pieces of chunkBytes (0: whole) gapMs apart.
    void queue(const QByteArray &bytes, int delayMs = 0, int chunkBytes = 0, int gapMs = 0);
    // Bytes the line could not take (nobody reads and it is full) are lost,
    // as on a wire.
    void writeNow(const QByteArray &bytes);

signals:
    void received(const QByteArray &bytes);

private:
    struct Chunk
    {
        QByteArray bytes;
        qint64 notBeforeMs;
    };
    void onReadable();
    void pump();

    int m_master = -1;
    int m_slave = -1;
    QString m_linkPath;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_pumpTimer;
    QElapsedTimer m_clock;
    std::deque<Chunk> m_out;
};
