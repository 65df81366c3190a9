/*
 * Checks what reaches the system log from Qt's logging calls, from lines logged before main and
 * from exceptions thrown in event handlers. SystemLog hands every line to a capture function that
 * appends it with its priority to g_entries, and the tests compare that list. Message handler and
 * filter rules belong to the whole process, so a test that changes the rules sets them back at its
 * end. The list has no lock and is meant for logging from the test's own thread.
 */
#include "MyApplication.h"
#include "QuelmLogging.h"
#include "SystemLog.h"
#include "TestRoot.h"

#include <QtTest>

#include <stdexcept>

namespace {
struct Entry
{
    int priority;
    QByteArray text;
};
QList<Entry> g_entries;

// Throws for the User event alone. Any other event goes on to QObject, so the object behaves
// normally outside the one call that is tested.
class Thrower : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("boom");
        return QObject::event(e);
    }
};
} // namespace

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The capture comes before the handler, so that no line written by the handler misses it.
        // The handler is installed directly and not through quelm::installMessageHandler(),
        // because linesFromBeforeMain() needs to see lines still waiting for that call.
        SystemLog::setCapture([](int p, const QByteArray &t) { g_entries.append({p, t}); });
        qInstallMessageHandler(myMessageOutput);
        quelm::logging_set_filter_rules();
    }
    void init() { g_entries.clear(); }

    void priorities_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("priority");
        // The numbers are the syslog severities: 7 debug, 6 info, 4 warning, 2 critical. A lower
        // number is more severe.
        QTest::newRow("debug") << int(QtDebugMsg) << 7;
        QTest::newRow("info") << int(QtInfoMsg) << 6;
        QTest::newRow("warning") << int(QtWarningMsg) << 4;
        QTest::newRow("critical") << int(QtCriticalMsg) << 2;
    }

    void priorities()
    {
        QFETCH(int, type);
        QFETCH(int, priority);
        // Calling the handler with a context made by hand goes past the category filter. That is
        // why the debug row arrives, although debug lines of mobile.code are off by default.
        QMessageLogContext ctx(nullptr, 0, nullptr, "mobile.code");
        myMessageOutput(QtMsgType(type), ctx, "text here");
        QCOMPARE(g_entries.size(), 1);
        QCOMPARE(g_entries[0].priority, priority);
        QCOMPARE(g_entries[0].text, QByteArray("(mobile.code) text here"));
    }

    // A constructor's line from before main waits for the program's handler
    // and is then written as any other debug line; once the handler is in,
    // such a line goes out at once.
    void linesFromBeforeMain()
    {
        quelm::debugBeforeMain("Service_c::Service_c()");
        quelm::debugBeforeMain("Other_c::Other_c()");
        // Nothing may be out yet at this point. The call below then writes both lines in the order
        // in which they were logged.
        QVERIFY(g_entries.isEmpty());
        quelm::installMessageHandler();
        QCOMPARE(g_entries.size(), 2);
        QCOMPARE(g_entries[0].priority, 7);
        QCOMPARE(g_entries[0].text, QByteArray("(default) Service_c::Service_c()"));
        QCOMPARE(g_entries[1].text, QByteArray("(default) Other_c::Other_c()"));
        quelm::debugBeforeMain("Late_c::Late_c()");
        QCOMPARE(g_entries.size(), 3);
        QCOMPARE(g_entries[2].text, QByteArray("(default) Late_c::Late_c()"));
    }

    void categoryAndDefault()
    {
        qCWarning(quelm::log_mobile_code) << "pump";
        qDebug() << "plain";
        QCOMPARE(g_entries.size(), 2);
        QCOMPARE(g_entries[0].priority, 4);
        QCOMPARE(g_entries[0].text, QByteArray("(mobile.code) pump"));
        QCOMPARE(g_entries[1].text, QByteArray("(default) plain"));
    }

    void filterRules()
    {
        quelm::logging_set_filter_rules();
        qCDebug(quelm::log_mobile_data) << "hidden";
        QVERIFY(g_entries.isEmpty());

        QVERIFY(quelm::logging_filter_command("mobile.data=true"));
        // Whatever the command itself logged is removed, so that the count below is about the line
        // under test alone.
        g_entries.clear();
        qCDebug(quelm::log_mobile_data) << "shown";
        QCOMPARE(g_entries.size(), 1);

        // A new rule replaces the old ones: mobile.data is back to the default (on).
        QVERIFY(quelm::logging_filter_command("test_message=false"));
        g_entries.clear();
        qCDebug(quelm::log_test_message) << "quiet";
        qCDebug(quelm::log_mobile_data) << "default again";
        QCOMPARE(g_entries.size(), 1);
        QVERIFY(g_entries[0].text.contains("default again"));
        quelm::logging_set_filter_rules();
    }

    // Typed and scanned texts (order codes) stay out of the log unless asked for.
    void mobileCodeDebugOffByDefault()
    {
        quelm::logging_set_filter_rules();
        g_entries.clear();
        qCDebug(quelm::log_mobile_code) << "typed";
        qCWarning(quelm::log_mobile_code) << "warned";
        QCOMPARE(g_entries.size(), 1);
        QVERIFY(g_entries[0].text.contains("warned"));
        QVERIFY(quelm::logging_filter_command("mobile.code=true"));
        g_entries.clear();
        qCDebug(quelm::log_mobile_code) << "typed";
        QCOMPARE(g_entries.size(), 1);
        quelm::logging_set_filter_rules();
    }

    void invalidFilterCommands_data()
    {
        QTest::addColumn<QString>("argument");
        // Rules are separated by line ends, so one inside the argument could bring in a further
        // rule. A pattern that ends in a dollar sign can still match before a final line end,
        // which this row would show.
        QTest::newRow("line end") << "mobile.data=true\n";
        QTest::newRow("name only") << "mobile.data";
        QTest::newRow("upper case") << "mobile.data=TRUE";
    }

    void invalidFilterCommands()
    {
        QFETCH(QString, argument);
        quelm::logging_set_filter_rules();
        QVERIFY(!quelm::logging_filter_command(argument));
        QVERIFY(g_entries.last().text.contains("invalid"));
        g_entries.clear();
        // A refused command must leave the rules as they were: debug lines of mobile.data are off
        // by default and stay off.
        qCDebug(quelm::log_mobile_data) << "still hidden";
        QVERIFY(g_entries.isEmpty());
    }

    void exceptionInEventHandler()
    {
        auto *app = qobject_cast<MyApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        Thrower t;
        QEvent e(QEvent::User);
        // notify() is called directly, as Qt's event delivery would do. The exception must end
        // there and turn into the result false, because Qt does not support exceptions that pass
        // through its event loop.
        QCOMPARE(app->notify(&t, &e), false);
        QCOMPARE(g_entries.size(), 2);
        QCOMPARE(g_entries[0].text, QByteArray("(default) Dravel threw an exception: boom"));
        QVERIFY(g_entries[1].text.startsWith("(default) receiver: "));
        QVERIFY(g_entries[1].text.contains(", event: "));
    }
};

// The application object has to be a MyApplication, since the exception test casts the running
// instance to it.
DU_TEST_MAIN_IMPL(TestLogging, MyApplication, (void)0)
#include "tst_logging.moc"
