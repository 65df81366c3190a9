// The debug console, driven by real TCP clients on a port of its own.
#include "QuelmLogging.h"
#include "SystemLog.h"
#include "TestMessage.h"
#include "TestRoot.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {
// Runs TestMessage consoles inside the test process and checks two records: what their registered
// callbacks were given and what was logged. initTestCase() installs the log capture, opens one
// shared console and registers three callbacks on it; init() empties g_log and received again
// before each test. The usual path is send(), which opens a socket, writes one command and waits
// for the console to hang up. Tests that need other client limits, an occupied port or the
// process-wide instance create or fetch a console of their own. Results are awaited through the
// QTRY_ macros or signal spies, because they arrive through the event loop.
QByteArrayList g_log;

// Looks for a fragment anywhere in any line captured since init(), so a test may pass just the
// telling part, such as "[^probe ]". It says nothing about how often or in which order lines came.
bool logged(const QByteArray &text)
{
    for (const QByteArray &line : g_log)
        if (line.contains(text))
            return true;
    return false;
}
} // namespace

class TestTestMessage : public QObject
{
    Q_OBJECT
    TestMessage *console = nullptr;
    // The other two callbacks append here too, marking their entries "exact:" and "extra:", so a
    // test can tell which pattern took the command.
    QStringList received; // what the "^probe " callback was given

    // Sends bytes from a fresh client; waits until the console closes it.
    bool send(const QByteArray &bytes)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, console->serverPort());
        if (!client.waitForConnected(3000))
            return false;
        client.write(bytes);
        client.flush();
        // wait() only sees a disconnect that happens after this point and returns false for an
        // earlier one; the state check below turns that case into a success. Waiting also runs the
        // event loop, which the console needs to accept, read and close.
        QSignalSpy closed(&client, &QTcpSocket::disconnected);
        return closed.wait(3000) || client.state() == QAbstractSocket::UnconnectedState;
    }

private slots:
    void initTestCase()
    {
        SystemLog::setCapture([](int, const QByteArray &t) { g_log << t; });
        qInstallMessageHandler(myMessageOutput);
        // Port 0 lets the system pick a free port, so clients must ask serverPort() for the real
        // one.
        console = new TestMessage(0, this);
        QVERIFY(console->isListening());
        console->registerCommand("^probe ", [this](const QString &rest) { received << rest; });
        console->registerCommand("^exact$", [this](const QString &rest) { received << "exact:" + rest; });
        // Overlaps "^probe " on purpose: a command starting with "probe extra " matches both
        // patterns, and commands_data() fixes which of them gets it.
        console->registerCommand("^probe extra ", [this](const QString &rest) { received << "extra:" + rest; });
    }
    void init()
    {
        // Runs before each data row as well, so lines logged by one row cannot satisfy the next.
        g_log.clear();
        received.clear();
    }

    void listensOnLoopbackOnly()
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress("127.0.0.1"), console->serverPort());
        QVERIFY(client.waitForConnected(3000));
        // Every address but 127.0.0.1 is refused: ask a non-loopback one of this machine.
        for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
            // Only the first IPv4 address that is not loopback is tried. On a machine that has
            // none, the loop ends without a check.
            if (a.isLoopback() || a.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            QTcpSocket other;
            other.connectToHost(a, console->serverPort());
            // A refusal and a one-second silence both count as not connected, so a firewall that
            // drops packets gives the same result.
            QVERIFY(!other.waitForConnected(1000));
            break;
        }
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QByteArray>("logLine");
        QTest::newRow("prefix") << QByteArray("probe one") << QStringList{"one"}
                                << QByteArray("(test_message) parse command match [^probe ]");
        QTest::newRow("line end kept") << QByteArray("probe two\n") << QStringList{"two\n"} << QByteArray("[^probe ]");
        QTest::newRow("two lines, one command") << QByteArray("probe a\nprobe b") << QStringList{"a\nprobe b"} << QByteArray("[^probe ]");
        // The length is given because a plain C string would end at the zero byte: 7 characters,
        // the zero and 7 more make 15.
        QTest::newRow("text after a zero byte ignored") << QByteArray("probe x\0probe y", 15) << QStringList{"x"} << QByteArray("[^probe ]");
        // "^probe " sorts before the longer "^probe extra ", so it wins although the other fits
        // better, and "extra z" is left as the rest.
        QTest::newRow("first pattern in text order wins") << QByteArray("probe extra z") << QStringList{"extra z"} << QByteArray("[^probe ]");
        QTest::newRow("anchored end") << QByteArray("exact") << QStringList{"exact:"} << QByteArray("[^exact$]");
        // The line end counts as a sixth character and keeps "$" from matching, so no callback
        // runs.
        QTest::newRow("anchored end, line end") << QByteArray("exact\n") << QStringList{}
                                                << QByteArray("parse command not found (6 characters)");
    }

    void commands()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, expected);
        QFETCH(QByteArray, logLine);
        QVERIFY(send(sent));
        // Where no callback is expected this passes at once; the log check that follows is what
        // shows the command was handled.
        QTRY_COMPARE(received, expected);
        QTRY_VERIFY(logged(logLine));
    }

    // An unknown command may be a bare access code or a mistyped prefix
    // followed by codes: only its length is logged.
    void notFoundLogsOnlyTheLength_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("logLine");
        // 7 + 1 + 4 + 1 + 4 characters and the line end make 18.
        QTest::newRow("mistyped prefix") << QByteArray("pasword 4711 9876\n")
                                         << QByteArray("(test_message) parse command not found (18 characters)");
        QTest::newRow("bare code") << QByteArray("4711") << QByteArray("(test_message) parse command not found (4 characters)");
    }

    void notFoundLogsOnlyTheLength()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, logLine);
        QVERIFY(send(sent));
        QTRY_VERIFY(logged(logLine));
        // Goes through everything captured, not just the line awaited above, so the codes may not
        // turn up in another message either.
        for (const QByteArray &line : g_log)
            QVERIFY2(!line.contains("4711") && !line.contains("9876") && !line.contains("pasword"), line.constData());
        QVERIFY(received.isEmpty());
    }

    // Silent clients are closed after the idle time, and no more than the
    // cap are held at once; the console still takes commands afterwards.
    void silentClientsCannotPileUp()
    {
        // A separate console, so the tight limits do not reach the one shared by the other tests.
        TestMessage capped(0);
        QVERIFY(capped.isListening());
        // At most 3 clients, each closed after 400 ms of silence.
        capped.setClientLimits(3, 400);
        QStringList got;
        capped.registerCommand("^probe ", [&](const QString &rest) { got << rest; });
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 5; ++i) {
            silent.emplace_back(new QTcpSocket);
            silent.back()->connectToHost(QHostAddress::LocalHost, capped.serverPort());
            QVERIFY(silent.back()->waitForConnected(3000));
        }
        // All five connects succeed from the client's side because the system completes the
        // handshake for a listening port; the console turns clients away only when it takes them
        // over.
        QTRY_COMPARE(capped.clientCount(), 3);
        // The two beyond the cap are closed at once, the others after the idle time.
        const auto closedCount = [&]() {
            int n = 0;
            for (auto &s : silent) {
                // Gives each socket up to a millisecond to notice that the other end has closed;
                // without it state() could stay at connected.
                s->waitForReadyRead(1);
                n += s->state() == QAbstractSocket::UnconnectedState;
            }
            return n;
        };
        // 300 ms is shorter than the idle time, so the two closed sockets are those over the cap
        // and not timed-out ones.
        QTRY_COMPARE_WITH_TIMEOUT(closedCount(), 2, 300);
        QVERIFY(logged("(test_message) slotNewConnection: 3 connections open, further ones refused"));
        QTRY_COMPARE_WITH_TIMEOUT(closedCount(), 5, 3000);
        QTRY_COMPARE(capped.clientCount(), 0);

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, capped.serverPort());
        QVERIFY(client.waitForConnected(3000));
        client.write("probe after");
        QTRY_COMPARE(got, QStringList{"after"});
    }

    void matchLogsOnlyThePattern()
    {
        // The argument reaches the callback in full while the log may show just the pattern.
        QVERIFY(send("probe 4711"));
        QTRY_COMPARE(received, QStringList{"4711"});
        for (const QByteArray &line : g_log)
            QVERIFY2(!line.contains("4711"), line.constData());
    }

    void help()
    {
        QVERIFY(send("--help"));
        QTRY_VERIFY(logged("(test_message) operator() ^probe extra "));
        const QByteArray rule = "(test_message) operator() " + QByteArray(35, '-');
        QByteArrayList lines;
        for (const QByteArray &line : g_log)
            if (line.startsWith("(test_message) operator()"))
                lines << line;
        // The patterns come in text order, not in the order of registration: "-" sorts before "e"
        // and "p". "^--help" is listed although the test never registers it.
        const QByteArrayList expected = {
            "(test_message) operator() ", rule, "(test_message) operator() Test Message Help Menu (prefixes)", rule,
            "(test_message) operator() ^--help", "(test_message) operator() ^exact$",
            "(test_message) operator() ^probe ", "(test_message) operator() ^probe extra ", rule};
        QCOMPARE(lines, expected);
    }

    void twoClientsAtOnce()
    {
        QTcpSocket a, b;
        a.connectToHost(QHostAddress::LocalHost, console->serverPort());
        b.connectToHost(QHostAddress::LocalHost, console->serverPort());
        QVERIFY(a.waitForConnected(3000));
        QVERIFY(b.waitForConnected(3000));
        QSignalSpy aClosed(&a, &QTcpSocket::disconnected);
        QSignalSpy bClosed(&b, &QTcpSocket::disconnected);
        // b writes first although a connected first, so the checks below accept either order of
        // arrival.
        b.write("probe from b");
        a.write("probe from a");
        QTRY_COMPARE(received.size(), 2);
        QVERIFY(received.contains("from a"));
        QVERIFY(received.contains("from b"));
        QTRY_COMPARE(aClosed.count(), 1);
        QTRY_COMPARE(bClosed.count(), 1);
    }

    void oneCommandPerConnection()
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, console->serverPort());
        QVERIFY(client.waitForConnected(3000));
        QSignalSpy closed(&client, &QTcpSocket::disconnected);
        client.write("probe first");
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(client.bytesAvailable(), 0); // nothing is ever sent back
        // The disconnect has already been seen here, so this command must not reach the callback;
        // the 100 ms leave time for a wrong delivery to show.
        client.write("probe second");
        QTest::qWait(100);
        QCOMPARE(received, QStringList{"first"});
    }

    void duplicateRegistration()
    {
        QStringList second;
        // A refused registration must leave the first callback in place, which the command sent at
        // the end confirms.
        QVERIFY_EXCEPTION_THROWN(console->registerCommand("^probe ", [&](const QString &r) { second << r; }),
                                 std::invalid_argument);
        QVERIFY(logged("(test_message) registerCommand prefix [^probe ] already registered!"));
        // Written out by hand because the macro above checks only the type of the exception, not
        // its text.
        try {
            console->registerCommand("^--help", [](const QString &) {});
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("TestMessage::registerCommand"));
        }
        QVERIFY(send("probe still first"));
        QTRY_COMPARE(received, QStringList{"still first"});
        QVERIFY(second.isEmpty());
    }

    void busyPortMeansNoServer()
    {
        const QByteArray port = QByteArray::number(console->serverPort());
        // The shared console holds this port, so listening fails without an exception and the
        // object stays usable, with 0 as its port.
        TestMessage second(console->serverPort());
        QVERIFY(!second.isListening());
        QVERIFY(logged("(test_message) debug console not available: port " + port + " on 127.0.0.1 cannot be opened ("));
        QCOMPARE(second.serverPort(), quint16(0));
        second.registerCommand("^x ", [](const QString &) {}); // registrations still work
    }

    void brokenPipeReportedOutsideTheHandler()
    {
        // raise() returns after the signal handler has run, but the message may come later from
        // the event loop, so it is awaited.
        std::raise(SIGPIPE); // would end the process were it not handled
        QTRY_VERIFY(logged("(test_message) caught SIGPIPE!"));
    }

    void singleton()
    {
        // Set before the instance is asked for, so that the console does not open on TEST_MESSAGE.
        qputenv("DU_CONSOLE_PORT", "0"); // any free port, below a development root
        TestMessage *first = quelm::test_message();
        QVERIFY(first->isListening());
        QVERIFY(first->serverPort() != TEST_MESSAGE);
        QCOMPARE(quelm::test_message(), first);
    }
};

// The .moc include that follows carries the meta-object code of the Q_OBJECT class declared in
// this source file; without it the test does not link.
DU_TEST_MAIN(TestTestMessage)
#include "tst_testmessage.moc"
