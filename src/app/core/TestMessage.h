#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QTcpServer;

// The program's TCP server ports.
enum TcpIpServerPort : quint16 {
    TEST_MESSAGE = 1024,
};

// The debug console: a TCP server on 127.0.0.1 that takes one text command
// per connection, runs the first registered pattern (in text order) that
// matches it with the rest of the text, and closes the connection. Nothing
// is sent back; commands and results go to the system log. "^--help" lists
// the patterns. Lives on the GUI thread; callbacks run there.
class TestMessage : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &rest)>;

    // Listens on 127.0.0.1 at port (0: any free port). When the port is
    // taken there is no server; registrations still work.
    explicit TestMessage(quint16 port = TEST_MESSAGE, QObject *parent = nullptr);

    // Adds a command. Throws std::invalid_argument when the pattern is
    // already registered; the first registration stays.
    void registerCommand(const QString &pattern, Callback callback);

    // Runs the command text (as read from a client).
    void parse(QString command);

    // At most maxClients connections at a time (further ones are closed at
    // once), and a connection that sends nothing within idleCloseMs is
    // closed: silent clients cannot pile up.
    static constexpr int MAX_CLIENTS = 8;
    static constexpr int IDLE_CLOSE_MS = 5000;
    void setClientLimits(int maxClients, int idleCloseMs);
    int clientCount() const { return m_clientCount; }

    bool isListening() const;
    // The port listened on (useful with port 0); 0 when not listening.
    quint16 serverPort() const;

private slots:
    void slotNewConnection();
    void slotReadyRead();

private:
    void help() const;

    const quint16 m_port;
    QTcpServer *m_server = nullptr;
    int m_maxClients = MAX_CLIENTS;
    int m_idleCloseMs = IDLE_CLOSE_MS;
    int m_clientCount = 0;
    bool m_refusing = false; // a refusal was logged since the last accepted client
    // Ordered by the patterns' 16-bit character codes, case-sensitive.
    std::map<QString, Callback> m_prefixToCallbackWithSuffix;
};

namespace quelm {
// The process's console, created (and listening) on the first call. Call on
// the GUI thread. Below a development root DU_CONSOLE_PORT may name another
// port.
TestMessage *test_message();
} // namespace quelm
