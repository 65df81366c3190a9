#include "TestMessage.h"

#include "PlatformRoot.h"
#include "QuelmLogging.h"
#include "SignalNotifier.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <csignal>
#include <stdexcept>

namespace {

struct SingletonTestMessage
{
    TestMessage *testMessage = nullptr;
};
SingletonTestMessage g_singleton;

quint16 consolePort()
{
    if (PlatformRoot::isDevelopment()) {
        bool ok = false;
        const uint port = qEnvironmentVariable("DU_CONSOLE_PORT").toUInt(&ok);
        if (ok && port <= 65535)
            return quint16(port);
    }
    return TEST_MESSAGE;
}

const QString kRule(35, QLatin1Char('-'));

// A pattern's expression. A final "$" means the end of the text, as it reads:
// a command that still carries its line end does not match it.
QRegularExpression commandExpression(const QString &pattern)
{
    if (pattern.endsWith(QLatin1Char('$')) && !pattern.endsWith(QLatin1String("\\$")))
        return QRegularExpression(pattern.left(pattern.size() - 1) + QLatin1String("\\z"));
    return QRegularExpression(pattern);
}

} // namespace

TestMessage::TestMessage(quint16 port, QObject *parent)
    : QObject(parent)
    , m_port(port)
{
    // A write to a connection or pipe the other side has closed fails with
    // EPIPE instead of ending the process; the report is written later, on
    // this thread's event loop, not inside the signal handler.
    SignalNotifier_c::watch(SIGPIPE, []() { qCWarning(quelm::log_test_message) << "caught SIGPIPE!"; });

    m_server = new QTcpServer(this);
    // A port another program holds leaves the program without its console:
    // said once, with the port and the reason, so nobody looks for it.
    if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), m_port))
        qCWarning(quelm::log_test_message).noquote().nospace()
            << "debug console not available: port " << m_port << " on 127.0.0.1 cannot be opened (" << m_server->errorString()
            << "); DU_CONSOLE_PORT names another on a development root";
    connect(m_server, &QTcpServer::newConnection, this, &TestMessage::slotNewConnection);

    registerCommand(QStringLiteral("^--help"), [this](const QString &) { help(); });
}

bool TestMessage::isListening() const
{
    return m_server->isListening();
}

quint16 TestMessage::serverPort() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

void TestMessage::registerCommand(const QString &pattern, Callback callback)
{
    if (!m_prefixToCallbackWithSuffix.emplace(pattern, std::move(callback)).second) {
        qCWarning(quelm::log_test_message).noquote().nospace()
            << "registerCommand prefix [" << pattern << "] already registered!";
        throw std::invalid_argument("TestMessage::registerCommand");
    }
}

void TestMessage::setClientLimits(int maxClients, int idleCloseMs)
{
    m_maxClients = qMax(1, maxClients);
    m_idleCloseMs = qMax(1, idleCloseMs);
}

void TestMessage::slotNewConnection()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        if (m_clientCount >= m_maxClients) {
            if (!m_refusing)
                qCWarning(quelm::log_test_message).nospace()
                    << "slotNewConnection: " << m_clientCount << " connections open, further ones refused";
            m_refusing = true;
            client->abort();
            client->deleteLater();
            continue;
        }
        m_refusing = false;
        ++m_clientCount;
        connect(client, &QObject::destroyed, this, [this]() { --m_clientCount; });
        // One command is all a client may send: no more than that is buffered.
        client->setReadBufferSize(64 * 1024);
        connect(client, &QTcpSocket::readyRead, this, &TestMessage::slotReadyRead);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        auto *idle = new QTimer(client);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, client, [client]() {
            client->abort();
            client->deleteLater();
        });
        idle->start(m_idleCloseMs);
    }
}

void TestMessage::slotReadyRead()
{
    auto *client = qobject_cast<QTcpSocket *>(sender());
    if (!client)
        return;
    // Only the first read counts; the connection closes after it.
    disconnect(client, &QTcpSocket::readyRead, this, &TestMessage::slotReadyRead);
    QByteArray bytes = client->readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // Closed after the command, even when its callback throws.
    const auto closeClient = qScopeGuard([client]() { client->close(); });
    parse(QString::fromLatin1(bytes));
}

void TestMessage::parse(QString command)
{
    for (const auto &entry : m_prefixToCallbackWithSuffix) {
        const QRegularExpression re = commandExpression(entry.first);
        if (!re.match(command).hasMatch())
            continue;
        // The rest of the text may carry an access code: only the pattern is logged.
        qCDebug(quelm::log_test_message).noquote().nospace() << "parse command match [" << entry.first << "]";
        command.remove(re);
        entry.second(command);
        return;
    }
    // Any word of an unknown command may be an access code (a mistyped
    // prefix, a bare code): only its length is logged.
    qCDebug(quelm::log_test_message).noquote().nospace() << "parse command not found (" << command.size() << " characters)";
}

void TestMessage::help() const
{
    auto line = [](const QString &text) { qCDebug(quelm::log_test_message).noquote() << "operator()" << text; };
    line(QString());
    line(kRule);
    line(QStringLiteral("Test Message Help Menu (prefixes)"));
    line(kRule);
    for (const auto &entry : m_prefixToCallbackWithSuffix)
        line(entry.first);
    line(kRule);
}

namespace quelm {

TestMessage *test_message()
{
    if (!g_singleton.testMessage)
        g_singleton.testMessage = new TestMessage(consolePort());
    return g_singleton.testMessage;
}

} // namespace quelm
