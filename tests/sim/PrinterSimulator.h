#pragma once

// The receipt printer on a pseudo-terminal. start() opens a pty and links
// "<root>/dev/ttymxc3" to it (9600 baud 8N1 is what the display sets; a pty
// carries the bytes at once). Everything the display sends is decoded with
// the simulator's own codec and traced, one readable line a command; the
// real-time status queries (DLE EOT 1, 2, 4) and the identity queries
// (GS I 'A' to 'D') are answered as the state says, and the state can be
// changed while it runs: on line, low paper, cover open, paper feed, out
// of paper, an off-line cause byte of its own, silent (answers nothing) or
// unplugged (the device link is removed and the line closed; another state
// plugs it in again).

#include "PrinterCodec.h"
#include "PtyLine.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

class PrinterSimulator : public QObject
{
    Q_OBJECT

public:
    enum State { Online, LowPaper, CoverOpen, PaperFeed, OutOfPaper, UnknownCause, OfflineCause, Silent, Unplugged };
    Q_ENUM(State)

    explicit PrinterSimulator(QObject *parent = nullptr);
    ~PrinterSimulator() override;

    bool start(const QString &root, const QString &device = QStringLiteral("/dev/ttymxc3"));
    void stop();
    QString linkPath() const { return m_line.linkPath(); }
    QString errorString() const { return m_line.errorString(); }

    // OfflineCause answers DLE EOT 2 with the cause bits given (the fixed
    // bits added); UnknownCause is the error bit 0x40 alone.
    void setState(State state, quint8 offlineCause = 0);
    State state() const { return m_state; }
    quint8 offlineCause() const;
    // "online", "low-paper", "cover-open", "paper-feed", "out-of-paper",
    // "unknown-cause", "cause HEX", "silent", "unplugged".
    static bool parseState(const QString &text, State *state, quint8 *cause);
    static QString stateName(State state, quint8 cause = 0);

    // The identity texts the queries answer ('B' maker, 'C' model,
    // 'A' firmware, 'D' serial number).
    void setIdentity(const QByteArray &maker, const QByteArray &model, const QByteArray &firmware, const QByteArray &serial);
    // The answer to one identity query as it stands (header and NUL
    // included), or none at all with an empty array and unanswered = true.
    void setInfoAnswer(char query, const QByteArray &rawAnswer, bool unanswered = false);
    // Bytes as they are, at once (a late answer, garbage).
    void sendRaw(const QByteArray &bytes);

    // Everything the display sent, and what it made of it.
    QByteArray receivedBytes() const { return m_bytes; }
    const QVector<PrinterCommand> &received() const { return m_commands; }
    QVector<PrinterCommand> receivedOf(PrinterCommand::Kind kind) const;
    const QStringList &traceLines() const { return m_trace; }
    void clearReceived();

    // The paper the printer has cut off, one page from an initialise to its
    // cut: each text line as printed ("" for an empty line), a CODE39
    // barcode as "|||| DATA ||||", the cut as "--- partial cut ---" or
    // "--- full cut ---". Each page is also traced, "page:" then its lines
    // behind "page | ".
    const QList<QStringList> &pages() const { return m_pages; }

signals:
    void commandReceived(const PrinterCommand &command);
    void traced(const QString &line);

private:
    void onBytes(const QByteArray &bytes);
    void answer(const PrinterCommand &command);
    void trace(const QString &line);
    void print(const PrinterCommand &command);
    bool plugIn();

    PtyLine m_line;
    PrinterCodec::Decoder m_decoder;
    QString m_root;
    QString m_device;
    State m_state = Online;
    quint8 m_cause = 0;
    QMap<char, QByteArray> m_identity;
    QMap<char, QByteArray> m_rawAnswers;
    QMap<char, bool> m_unanswered;
    QByteArray m_bytes;
    QVector<PrinterCommand> m_commands;
    QStringList m_trace;
    QStringList m_page;
    QList<QStringList> m_pages;
};
