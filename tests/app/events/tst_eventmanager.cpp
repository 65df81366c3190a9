// The event registry: raising, clearing, acknowledging, the current event,
// counters, timers (on the virtual clock), link ids, lists and threads.
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

// The numbers are picked so that the cases can tell the ranking rules apart. A1 and A3 share
// priority 50 while A2 has 104, and W1 has a lower number than I1 (10 against 35) but the higher
// severity. A3 has no settingsKey, and A2's key holds a blank. The expected lists, row texts and
// signal strings in the cases quote these values, so a change here has to be carried over to them.
const QByteArray kFixture = R"json({"Events": [
 {"eventName": "A1", "eventNumber": "901", "type": "ALARM", "priority": "50", "allowAcknowledge": "true", "settingsKey": "A1",
  "DisplayName": "Alarm One", "msgBarText": "Active Notice(s)", "QLAlarmID": "10001", "QLMachineEventOn": "5", "QLMachineEventOff": "6"},
 {"eventName": "A2", "eventNumber": "902", "type": "ALARM", "priority": "104", "allowAcknowledge": "true", "settingsKey": "Alarm Two",
  "QLAlarmID": "10002"},
 {"eventName": "A3", "eventNumber": "903", "type": "ALARM", "priority": "50", "allowAcknowledge": "true"},
 {"eventName": "W1", "eventNumber": "904", "type": "WARNING", "priority": "10", "allowAcknowledge": "true", "msgBarText": "Active Notice(s)"},
 {"eventName": "I1", "eventNumber": "905", "type": "INFORMATION", "priority": "35", "allowAcknowledge": "true", "repeatTime": "120000",
  "msgBarText": "Hopper Empty", "settingsKey": "I1"},
 {"eventName": "L1", "eventNumber": "906", "type": "LOG", "priority": "0", "allowAcknowledge": "true", "settingsKey": "L1"},
 {"eventName": "T2", "eventNumber": "907", "type": "ALARM", "priority": "108", "allowAcknowledge": "true", "activationCountsNeeded": "2"},
 {"eventName": "T0", "eventNumber": "908", "type": "ALARM", "priority": "1", "allowAcknowledge": "true", "activationCountsNeeded": "0"},
 {"eventName": "NA", "eventNumber": "909", "type": "WARNING", "priority": "5", "allowAcknowledge": "false"},
 {"eventName": "CD", "eventNumber": "910", "type": "ALARM", "priority": "2", "allowAcknowledge": "true", "QLCustomerCareID": "20",
  "QLCustomerCareTimeoutOn": "true"},
 {"eventName": "CN", "eventNumber": "911", "type": "ALARM", "priority": "3", "allowAcknowledge": "true", "QLCustomerCareID": "30",
  "QLCustomerCareNotificationCounts": "2"},
 {"eventName": "AZ", "eventNumber": "912", "type": "ALARM", "priority": "4", "allowAcknowledge": "true", "QLAlarmID": "0"},
 {"eventName": "I3", "eventNumber": "914", "type": "INFORMATION", "priority": "20", "allowAcknowledge": "true",
  "msgBarText": "Filter Due"},
 {"eventName": "I2", "eventNumber": "913", "type": "INFORMATION", "priority": "30", "allowAcknowledge": "true", "repeatTime": "120000",
  "msgBarText": "Second"}
]})json";

// Translates the shared notice text, as a French catalogue would.
class NoticeTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both the context and the source text must match, so the other message texts, such as
        // "Filter Due", stay as they are.
        if (qstrcmp(context, "EventManager_c") == 0 && qstrcmp(source, "Active Notice(s)") == 0)
            return QStringLiteral("Avis actif(s)");
        // A null string, not an empty text, tells Qt that this translator has no entry, and the
        // lookup goes on to the next one or to the source text.
        return QString();
    }
    // The base class counts a translator without a loaded catalogue as empty. Answering false
    // makes installTranslator take this one as having texts.
    bool isEmpty() const override { return false; }
};

} // namespace

// The cases drive the one global EventManager and look at it from four sides: the signals kept in
// trace, the log rows after a remembered id, the counters file and the query methods. Because that
// object outlives a case, a case begins with loadFixture or loadShipped and takes lastRowId before
// the operations whose rows it checks. Time moves by EventTimer_c::advance, so periods of minutes
// or hours cost no waiting.
class TestEventManager : public QObject
{
    Q_OBJECT
    QStringList trace; // the registry's signals, in the order they came

    // Puts the registry back to a known start: nothing active, the old definitions dropped, the
    // fixture loaded from a real file. A QVERIFY that fails in here leaves this helper and not the
    // case that called it, which goes on with its own checks.
    void loadFixture()
    {
        EventManager.deActivateAll();
        EventManager.clearSetup();
        const QString path = TestRoot::root() + "/fixture.json";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kFixture);
        // Closing flushes the buffered text, so the loader that opens the same path next finds the
        // whole JSON.
        f.close();
        EventManager.loadJSONSetupFile(path, QString(), false);
        EventManager.deleteEventStatisticsFile(); // counts start at 0
        // Emptied last, so that signals from the reset itself do not count as the case's own.
        trace.clear();
    }

    // The same reset with the program's own definitions, for cases that need the real ids and
    // times. clearSetup comes before the two loads and not between them, as the second file is
    // meant to join the first.
    void loadShipped()
    {
        EventManager.deActivateAll();
        EventManager.clearSetup();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        EventManager.loadJSONSetupFile("://eventsAutoClean.json", QString(), false);
        EventManager.deleteEventStatisticsFile();
        trace.clear();
    }

    // The mark from which rowsAfter counts. On an empty table max(id) is one NULL row, which toInt
    // turns into 0, so rowsAfter(0) then means the whole log.
    static int lastRowId()
    {
        // The log's mutex is held while its connection is used, as other threads may be adding
        // rows. The lock is declared before the query, so the query is destroyed first, still
        // under the lock.
        QMutexLocker lock(EventLog_c::logMutexGet());
        QSqlQuery q(EventLog.database());
        q.exec("select max(id) from tblEvents");
        return q.next() ? q.value(0).toInt() : 0;
    }

    // "Event|Count|Data1|Data3" of every row after id.
    static QStringList rowsAfter(int id)
    {
        QMutexLocker lock(EventLog_c::logMutexGet());
        QSqlQuery q(EventLog.database());
        q.exec(QString("select Event, Count, Data1, Data3 from tblEvents where id > %1 order by id").arg(id));
        QStringList out;
        // The four values go into one arg call, which fills the places in a single pass. A "%1"
        // inside a logged text would therefore not be replaced by the next value.
        while (q.next())
            out << QString("%1|%2|%3|%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        return out;
    }

    // Reads through a QSettings of its own instead of asking the registry, so the answer is what
    // the settings file holds. A missing key gives an invalid QVariant, which lets a case tell "no
    // such counter" from a count of 0.
    static QVariant counter(const QString &key)
    {
        QSettings file(EventManager.countersFilePath(), QSettings::IniFormat);
        return file.value(key);
    }

    // Runs a short script of operations parted by blanks. In "a:A3 k:A3" the first letter picks
    // the call (a activate, k acknowledge, d clear, r re-raise) and the text from the third
    // character on is the event name. A name with a blank in it cannot be written this way. An
    // unknown letter fails the test and ends the script there.
    void run(const QString &ops)
    {
        for (const QString &op : ops.split(' ', QString::SkipEmptyParts)) {
            const QString name = op.mid(2);
            switch (op.at(0).toLatin1()) {
            case 'a': EventManager.activate(name); break;
            case 'k': EventManager.acknowlege(name); break;
            case 'd': EventManager.deActivate(name); break;
            case 'r': EventManager.reActivate(name); break;
            default: QFAIL(qPrintable("bad op " + op));
            }
        }
    }

private slots:
    void initTestCase()
    {
        // Switched on before the registry is set up, so that its timers run on the virtual clock
        // from the start.
        EventTimer_c::setVirtualClock(true);
        EventLog.init();
        EventManager.init();
        // Builds one slot for a signal: the tag is kept in the returned lambda and put before the
        // event name, so raising A3 leaves "act:A3" in trace.
        const auto record = [this](const char *tag) {
            return [this, tag](const QString &name) { trace << QString(tag) + ":" + name; };
        };
        const auto recordId = [this](const char *tag) {
            return [this, tag](quint16 id) { trace << QString(tag) + ":" + QString::number(id); };
        };
        // With this object as the context, a signal from the main thread is recorded at once,
        // inside the call that emits it. One from another thread is queued and reaches trace when
        // the event loop next runs.
        connect(&EventManager, &EventManager_c::sigEventCurrentEventChange, this, record("cur"));
        connect(&EventManager, &EventManager_c::sigEventActivation, this, record("act"));
        connect(&EventManager, &EventManager_c::sigEventReActivation, this, record("react"));
        connect(&EventManager, &EventManager_c::sigEventDeActivation, this, record("deact"));
        connect(&EventManager, &EventManager_c::sigEventAcknowledge, this, record("ack"));
        connect(&EventManager, &EventManager_c::sigQLAlarmActivation, this, recordId("qlOn"));
        connect(&EventManager, &EventManager_c::sigQLAlarmDeActivation, this, recordId("qlOff"));
        connect(&EventManager, &EventManager_c::sigQLMachineEvent, this, recordId("machine"));
        connect(&EventManager, &EventManager_c::sig_CustomerCareOnCount, this, recordId("careCount"));
        connect(&EventManager, &EventManager_c::sig_CustomerCareTimeout, this, recordId("careTimeout"));
    }

    // The emitted column is the exact order of the signals, the rows column the Data1 words of the
    // new log rows in id order, and active the names in the order they were raised. An empty
    // current stands for "NONE".
    void activationTable_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("acknowledged");
        QTest::addColumn<QString>("current");
        QTest::newRow("activate") << "a:A3" << "cur:A3 act:A3" << "Active" << "A3" << "" << "A3";
        QTest::newRow("activate twice") << "a:A3 a:A3" << "cur:A3 act:A3" << "Active" << "A3" << "" << "A3";
        // Raising an acknowledged event again changes nothing: no second signal, no row, and the
        // acknowledgement is kept. Taking it back needs a re-raise, as "re-raise acknowledged"
        // below shows.
        QTest::newRow("acknowledged stays acknowledged") << "a:A3 k:A3 a:A3" << "cur:A3 act:A3 ack:A3"
                                                         << "Active Acknowledge" << "A3" << "A3" << "A3";
        // T2 needs two activations. The first leaves no trace at all, neither a signal nor a row,
        // and the event does not count as active.
        QTest::newRow("threshold 2, first") << "a:T2" << "" << "" << "" << "" << "";
        QTest::newRow("threshold 2, second") << "a:T2 a:T2" << "cur:T2 act:T2" << "Active" << "T2" << "" << "T2";
        // Clearing T2 throws away its first activation although it was never active, so the one
        // after it is again number 1 of 2.
        QTest::newRow("threshold reset by clear") << "a:T2 d:T2 a:T2" << "" << "" << "" << "" << "";
        // A needed count of 0 behaves like 1: the first activation raises the event.
        QTest::newRow("threshold 0") << "a:T0" << "cur:T0 act:T0" << "Active" << "T0" << "" << "T0";
        QTest::newRow("not acknowledgeable") << "a:NA k:NA" << "cur:NA act:NA" << "Active" << "NA" << "" << "NA";
        QTest::newRow("acknowledge inactive") << "k:A3" << "" << "" << "" << "" << "";
        // A3 and A1 both have priority 50, so A3, raised first, stays current when A1 arrives.
        // Acknowledging A3 hands the place to A1, and the change of the current event is signalled
        // before the acknowledgement.
        QTest::newRow("equal priority: first wins") << "a:A3 a:A1 k:A3"
                                                    << "cur:A3 act:A3 qlOn:10001 act:A1 machine:5 cur:A1 ack:A3"
                                                    << "Active MachineEventOn Active Acknowledge" << "A3 A1" << "A3" << "A1";
        // Severity is compared before priority: W1 with priority 10 takes over from I1 with 35, as
        // a warning stands above an information event.
        QTest::newRow("alarm outranks") << "a:I1 a:W1 a:A3" << "cur:I1 act:I1 cur:W1 act:W1 cur:A3 act:A3"
                                        << "Active Active Active" << "I1 W1 A3" << "" << "A3";
        // Within one severity the greater number wins, 104 over 50. The list of active names still
        // keeps the order of raising, A3 before A2.
        QTest::newRow("priority within alarms") << "a:A3 a:A2" << "cur:A3 act:A3 cur:A2 qlOn:10002 act:A2"
                                                << "Active Active" << "A3 A2" << "" << "A2";
        // An acknowledged event stays current when no other event is there to take its place, so
        // no second "cur" signal comes.
        QTest::newRow("acknowledge only event") << "a:A3 k:A3" << "cur:A3 act:A3 ack:A3" << "Active Acknowledge"
                                                << "A3" << "A3" << "A3";
        // A LOG event is listed as active but does not become current. Raising L1 sends no "cur",
        // and clearing A3 leaves "NONE" although L1 is still there.
        QTest::newRow("clear current, LOG left") << "a:A3 a:L1 d:A3" << "cur:A3 act:A3 act:L1 cur:NONE deact:A3"
                                                 << "Active Active Inactive" << "L1" << "" << "NONE";
        QTest::newRow("clear last") << "a:A3 d:A3" << "cur:A3 act:A3 cur:NONE deact:A3" << "Active Inactive"
                                    << "" << "" << "NONE";
        QTest::newRow("clear acknowledged") << "a:A3 k:A3 d:A3" << "cur:A3 act:A3 ack:A3 cur:NONE deact:A3"
                                            << "Active Acknowledge Inactive" << "" << "" << "NONE";
        QTest::newRow("clear never raised") << "d:A3" << "" << "" << "" << "" << "";
        // Re-raising an inactive event makes it active, but under the name of a re-raise: "react"
        // in place of "act", and a ReActivation row in place of an Active one.
        QTest::newRow("re-raise inactive") << "r:A3" << "cur:A3 react:A3" << "ReActivation" << "A3" << "" << "A3";
        // On an active, acknowledged event the re-raise takes the acknowledgement back and signals
        // it, but writes no row.
        QTest::newRow("re-raise acknowledged") << "a:A3 k:A3 r:A3" << "cur:A3 act:A3 ack:A3 react:A3"
                                               << "Active Acknowledge" << "A3" << "" << "A3";
        QTest::newRow("unknown name") << "a:Nope d:Nope k:Nope r:Nope" << "" << "" << "" << "" << "";
        // Signals and rows differ in order here. The machine event's row is written before the
        // Active or Inactive row, while its signal comes after "act" or "deact".
        QTest::newRow("link alarm and machine events") << "a:A1 d:A1"
                                                       << "cur:A1 qlOn:10001 act:A1 machine:5 cur:NONE qlOff:10001 deact:A1 machine:6"
                                                       << "MachineEventOn Active MachineEventOff Inactive" << "" << "" << "NONE";
        // AZ has QLAlarmID "0", which is treated like having none: no "qlOn" or "qlOff" is sent.
        QTest::newRow("link id 0 sends nothing") << "a:AZ d:AZ" << "cur:AZ act:AZ cur:NONE deact:AZ"
                                                 << "Active Inactive" << "" << "" << "NONE";
    }

    void activationTable()
    {
        QFETCH(QString, ops);
        QFETCH(QString, emitted);
        QFETCH(QString, rows);
        QFETCH(QString, active);
        QFETCH(QString, acknowledged);
        QFETCH(QString, current);
        loadFixture();
        EventManager.determineCurrentActiveEvent(); // "NONE", as after a clear
        // Delivers signals still queued from earlier work before trace is emptied, so that they
        // cannot turn up among those of this row.
        QCoreApplication::processEvents();
        trace.clear();
        const int before = lastRowId();
        run(ops);
        QCoreApplication::processEvents();
        QCOMPARE(trace.join(QLatin1Char(0x20)), emitted);
        QStringList data1;
        // Field 2 of "Event|Count|Data1|Data3", counted from 0, is Data1, the word that says what
        // the row records.
        for (const QString &r : rowsAfter(before))
            data1 << r.section('|', 2, 2);
        QCOMPARE(data1.join(' '), rows);
        QCOMPARE(EventManager.activeEventNames(EventManager_c::EVENT_SEVERITY_MAX).join(' '), active);
        QCOMPARE(EventManager.acknowledgedEventNames(EventManager_c::EVENT_SEVERITY_MAX).join(' '), acknowledged);
        QCOMPARE(EventManager.activeEvent(), current.isEmpty() ? QString("NONE") : current);
    }

    void rowTextsAndMachineRows()
    {
        loadFixture();
        const int before = lastRowId();
        EventManager.activate("A1");
        EventManager.issueMachineEventOff("A3"); // no id: nothing
        // The number and display name form the row's text, "E-901 Alarm One". The machine event's
        // row carries count 0 and the id in Data3, while the Active row carries the activation
        // count, here 1.
        QCOMPARE(rowsAfter(before), (QStringList{"E-901 Alarm One|0|MachineEventOn|QL Id: 5", "E-901 Alarm One|1|Active|N/A"}));
    }

    void messageBarTexts()
    {
        loadFixture();
        QSignalSpy changed(&EventManager, &EventManager_c::signalEventListChanged);
        // An own text is refused for W1, a warning, and the refusal also means that the event is
        // not raised. I1, an information event, takes its text and becomes active.
        QCOMPARE(EventManager.activate("W1", "text"), -1);
        QVERIFY(!EventManager.isActive("W1"));
        QCOMPARE(EventManager.updateMessageBarText("A1", "x"), -1);
        QCOMPARE(EventManager.activate("I1", "Left hopper: 0 g"), 0);
        QVERIFY(EventManager.isActive("I1"));
        EventManager.activate("I2");
        QCOMPARE(EventManager.msgBarTextListGet(), (QStringList{"Left hopper: 0 g", "Second"}));
        changed.clear();
        // Changing the text of an active event signals once, with the event's name, and the
        // message bar list shows the new text in the old place.
        QCOMPARE(EventManager.updateMessageBarText("I2", "Changed"), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), "I2");
        QCOMPARE(EventManager.msgBarText("I2"), "Changed");
        QCOMPARE(EventManager.msgBarTextListGet(), (QStringList{"Left hopper: 0 g", "Changed"}));
    }

    void countersFile()
    {
        loadFixture();
        // Keys exist at 0 after loading, blanks in the key kept.
        for (const char *suffix : {"ActCnt", "ReActCnt", "InActCnt", "AckCnt"})
            QCOMPARE(counter(QString("Alarm Two") + suffix).toString(), "0");
        // A3 has no settingsKey, so no counter is made for it, not even one at 0.
        QVERIFY(!counter("A3ActCnt").isValid());
        QCOMPARE(counter("UINavigationLogEnable").toString(), "true");

        // The counts expected after each step, all on A2 and adding up. A second activation while
        // active is not counted, and neither is a re-raise that only takes an acknowledgement back
        // (step 4). A re-raise from inactive counts as ReAct and not as Act (step 6).
        // Acknowledging twice in a row counts both times, from 2 to 3.
        const struct { const char *op; int act, react, inact, ack; } steps[] = {
            {"a:A2", 1, 0, 0, 0}, {"a:A2", 1, 0, 0, 0}, {"k:A2", 1, 0, 0, 1}, {"r:A2", 1, 0, 0, 1},
            {"d:A2", 1, 0, 1, 1}, {"r:A2", 1, 1, 1, 1}, {"k:A2", 1, 1, 1, 2}, {"k:A2", 1, 1, 1, 3}, {"d:A2", 1, 1, 2, 3},
        };
        for (const auto &s : steps) {
            run(s.op);
            QCOMPARE(counter("Alarm TwoActCnt").toInt(), s.act);
            QCOMPARE(counter("Alarm TwoReActCnt").toInt(), s.react);
            QCOMPARE(counter("Alarm TwoInActCnt").toInt(), s.inact);
            QCOMPARE(counter("Alarm TwoAckCnt").toInt(), s.ack);
        }
        // An event without a key is not counted and logs count 0.
        const int before = lastRowId();
        run("a:A3 d:A3");
        QCOMPARE(rowsAfter(before).value(0).section('|', 1, 1), "0");
        QVERIFY(!counter("A3ActCnt").isValid());

        // The switch survives a restart (a new reader of the file).
        EventManager.uiLoggingEnabledSet(false);
        QCOMPARE(counter("UINavigationLogEnable").toString(), "false");
        QVERIFY(!EventManager.uiLoggingEnabledGet());

        // Deleting the statistics empties the counts for good: the open
        // object does not bring the old ones back.
        EventManager.deleteEventStatisticsFile();
        // toInt gives 0 for a missing key as well as for a stored 0, so this holds whichever way
        // the deletion leaves the file.
        QCOMPARE(counter("Alarm TwoAckCnt").toInt(), 0);
        // One new activation must give 1. Had the counts held in memory survived the deletion, the
        // file would get the old number plus one.
        run("a:A2");
        QCOMPARE(counter("Alarm TwoActCnt").toInt(), 1);
        QCOMPARE(counter("Alarm TwoAckCnt").toInt(), 0);
        // The navigation log switch sits in the same file as the counts, yet keeps its value when
        // the statistics are deleted.
        QCOMPARE(counter("UINavigationLogEnable").toString(), "false");
        EventManager.uiLoggingEnabledSet(true);
    }

    void hopperEmptyIsRaisedAgain()
    {
        loadShipped();
        EventTimer_c *timer = EventManager.repeatTimer();
        // Stopped first, so that the acknowledgement has to start it and the 120000 ms run from
        // that moment.
        timer->stop();
        EventManager.activate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        EventManager.acknowlege(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 120000);
        QVERIFY(EventManager.isAcknowledged(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        trace.clear();
        // One millisecond short of the period nothing may happen. The next step of 1 ms then
        // reaches it exactly.
        EventTimer_c::advance(119999);
        QVERIFY(EventManager.isAcknowledged(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        EventTimer_c::advance(1);
        QVERIFY(!EventManager.isAcknowledged(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        QCOMPARE(trace, (QStringList{"react:LeftBeanHopperEmpty"}));
        // With no repeat pending the timer goes back to its long idle interval of 10000000 ms, and
        // the event's remaining time of -1 marks that it waits for nothing.
        QCOMPARE(timer->interval(), 10000000);
        QCOMPARE(EventManager.eventCounters(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY).RemainingTimeRepeat, -1);
    }

    void wholePeriodComesOffEveryRepeat()
    {
        loadShipped();
        EventManager.repeatTimer()->stop();
        EventManager.activate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        EventManager.activate(DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY);
        EventManager.acknowlege(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        EventTimer_c::advance(60000);
        // The timer is already due in 60000 ms, sooner than this event's own 120000, so this
        // acknowledgement leaves it running. Had it been restarted, nothing would fire in the
        // 60000 ms that follow.
        EventManager.acknowlege(DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY);
        trace.clear();
        EventTimer_c::advance(60000); // the first tick re-raises both, the second a minute early
        QCOMPARE(trace.filter("react:"), (QStringList{"react:LeftBeanHopperEmpty", "react:RightBeanHopperEmpty"}));
    }

    void acknowledgingAgainRestartsShorterRepeat()
    {
        loadFixture();
        EventTimer_c *timer = EventManager.repeatTimer();
        timer->stop();
        // Sets up the idle state by hand: the timer runs, but far beyond I1's period.
        // Acknowledging I1 must bring it forward to 120000 ms instead of waiting for the long
        // interval to end.
        timer->start(10000000);
        run("a:I1 k:I1");
        QCOMPARE(timer->interval(), 120000);
        QCOMPARE(timer->remainingTime(), 120000);
    }

    void customerCareTimeout()
    {
        loadShipped();
        trace.clear();
        EventManager.activate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE);
        EventManager.acknowlege(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE); // does not stop it
        trace.clear();
        // Ticks come every minute from wherever the virtual clock stands.
        const qint64 toNextTick = EventManager.customerCareTimer()->remainingTime();
        // That tick and 1498 more make 1499, one short of the timeout. The next minute is number
        // 1500 and sends the id. Ten minutes more must not send it again.
        EventTimer_c::advance(toNextTick + 1498 * 60000LL);
        QCOMPARE(trace, QStringList());
        EventTimer_c::advance(60000);
        QCOMPARE(trace, QStringList{"careTimeout:73"});
        EventTimer_c::advance(10 * 60000);
        QCOMPARE(trace, QStringList{"careTimeout:73"});

        // Cleared before its time: never fires.
        trace.clear();
        EventManager.activate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE);
        EventTimer_c::advance(1000 * 60000LL);
        EventManager.deActivate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE);
        // Together 2000 minutes have now passed since this event was raised, well beyond the 1500
        // after which the event above fired.
        EventTimer_c::advance(1000 * 60000LL);
        QVERIFY(!trace.contains("careTimeout:74"));
    }

    void customerCareDefaultTimeout()
    {
        loadFixture();
        // CD asks for a timeout but gives no time of its own, so the registry's general setting
        // decides. Switched off, raising the event starts no countdown.
        EventManager.customerCareTimeoutSet(EventManager_c::CUSTOMER_CARE_TIMEOUT_OFF);
        run("a:CD");
        QCOMPARE(EventManager.eventCounters("CD").RemainingTimeCustCare, 0u);
        run("d:CD");
        EventManager.customerCareTimeoutSet(3);
        // CD was cleared before the setting changed, so this activation starts a fresh countdown
        // of 3.
        run("a:CD");
        trace.clear();
        // The rest of the running minute and one more are two ticks of the three, so nothing is
        // due yet. The third tick sends id 20.
        EventTimer_c::advance(EventManager.customerCareTimer()->remainingTime() + 60000);
        QCOMPARE(trace, QStringList());
        EventTimer_c::advance(60000);
        QCOMPARE(trace, QStringList{"careTimeout:20"});
        // The setting belongs to the registry and not to the fixture, so it is put back for the
        // cases that follow.
        EventManager.customerCareTimeoutSet(0);
    }

    void customerCareCount()
    {
        loadFixture();
        // CN reports to customer care at its second activation. Clearing in between does not reset
        // this count, unlike the count of needed activations in "threshold reset by clear".
        run("a:CN d:CN");
        QVERIFY(!trace.contains("careCount:30"));
        trace.clear();
        run("a:CN");
        // The report comes first in trace, ahead of the activation's own signals. The third
        // activation below does not send it again.
        QCOMPARE(trace.first(), "careCount:30");
        trace.clear();
        run("d:CN a:CN");
        QVERIFY(!trace.contains("careCount:30"));
    }

    void lists()
    {
        loadFixture();
        QCOMPARE(EventManager.activeNoticeEventNamesSortedPriorityGet(), QStringList());
        QCOMPARE(EventManager.highestEventTypeGet(), 0);
        QVERIFY(!EventManager.anyAlarmsActive());
        QVERIFY(!EventManager.activeNoticeEventActive());

        // Alarms A (50), B (104), C (50) in that order, and a warning.
        run("a:A3 a:A2 a:A1 a:W1 a:I3 a:L1 a:AZ");
        // Alarms come before the warning, then the greater priority first: A2 with 104, A3 and A1
        // with 50 in the order raised, AZ with 4. The information event I3 and the log event L1
        // are no notices.
        QCOMPARE(EventManager.activeNoticeEventNamesSortedPriorityGet(), (QStringList{"A2", "A3", "A1", "AZ", "W1"}));
        QCOMPARE(EventManager.activeEventNamesByPriority(EventManager_c::EVENT_SEVERITY_ALARM), (QStringList{"A2", "A3", "A1", "AZ"}));
        QCOMPARE(EventManager.activeEventNames(EventManager_c::EVENT_SEVERITY_NONE), QStringList());
        QCOMPARE(EventManager.activeEventNames(EventManager_c::EVENT_SEVERITY_LOG), QStringList{"L1"});
        // A severity outside the known range gives an empty list.
        QCOMPARE(EventManager.activeEventNames(42), QStringList());
        // A3 has no link id and AZ has id 0, so neither of them appears.
        QCOMPARE(EventManager.activeQLEventNumbers(EventManager_c::EVENT_SEVERITY_MAX), (QStringList{"10002", "10001"}));
        // I3's text alone is listed. The shared text of A1 and W1 marks them as notices and is
        // left out of the message bar's list.
        QCOMPARE(EventManager.msgBarTextListGet(), QStringList{"Filter Due"});
        QCOMPARE(EventManager.highestEventTypeGet(), 5);
        QVERIFY(EventManager.anyAlarmsActive());

        run("k:W1");
        QCOMPARE(EventManager.highestAcknowledgedEventTypeGet(), 4); // an alarm is active, only a warning acknowledged
        run("k:A3");
        QCOMPARE(EventManager.highestAcknowledgedEventTypeGet(), 5);
        QCOMPARE(EventManager.activeNoticeEventNamesSortedPriorityGet(), (QStringList{"A2", "A3", "A1", "AZ", "W1"}));
        QCOMPARE(EventManager.nonAckedActiveNoticeEventNamesByPriorityGet(), (QStringList{"A2", "A1", "AZ"}));
        // W1 was acknowledged first but stands last, as this list too is sorted by severity and
        // priority and not by time.
        QCOMPARE(EventManager.acknowledgedEventNamesByPriorityListGet(), (QStringList{"A3", "W1"}));
        QVERIFY(EventManager.property("allActiveEvents").toStringList().contains("A3"));
        QCOMPARE(EventManager.property("highestAckedEventType").toInt(), 5);

        // The notice test holds in every language.
        NoticeTranslator french;
        QCoreApplication::installTranslator(&french);
        // The text is translated when it is asked for, so installing the translator after the
        // event was raised is enough. The notice test on the next line must then not depend on the
        // English words.
        QCOMPARE(EventManager.msgBarText("A1"), "Avis actif(s)");
        QVERIFY(EventManager.activeNoticeEventActive());
        QCoreApplication::removeTranslator(&french);
        run("d:A1 d:W1");
        QVERIFY(!EventManager.activeNoticeEventActive()); // A2, A3, AZ carry no such text
    }

    void mediaAndTransferHelpers()
    {
        loadShipped();
        EventManager.activateMediaPlayerEvent(EventManager_c::INVALID_BREW_MEDIA_EVENT);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_BREW));
        EventManager.acknowlege(DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_BREW);
        // Acknowledging has no effect on this event, and it stays active until it is cleared.
        QVERIFY(!EventManager.isAcknowledged(DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_BREW));
        EventManager.deactivateMediaPlayerEvent(EventManager_c::INVALID_BREW_MEDIA_EVENT);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_BREW));
        EventManager.transferInProgressChange(true);
        // Reporting the same state twice must not need two reports to undo it: the single false
        // below clears the event.
        EventManager.transferInProgressChange(true);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS));
        EventManager.transferInProgressChange(false);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS));
        const int before = lastRowId();
        EventManager.issueMachineEventOff(DRAVEL_EVENT_ID_CLEANING_AUTO_STARTED); // id "0"
        QCOMPARE(rowsAfter(before), QStringList());
        // A name without a definition is only reported.
        QTest::ignoreMessage(QtDebugMsg, "EventManager_c::activate \"ValveCleanInjectShorted\"  Not found");
        // The message has to match the text given to ignoreMessage exactly, and the case also
        // fails when the message does not come.
        EventManager.activate(DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_SHORTED);
    }

    // Two threads raise and clear while a third queries; the signals of each
    // event alternate, the lists stay consistent and every row is written.
    void threads()
    {
        loadFixture();
        const int before = lastRowId();
        const int rounds = 50;
        std::atomic<bool> done{false};
        QMutex traceMutex;
        // Filled by the raising threads and so guarded by traceMutex. It is read without the lock
        // further down, once those threads have been joined.
        QMap<QString, QStringList> perEvent;
        auto recorder = [&](const char *tag) {
            return [&, tag](const QString &name) {
                QMutexLocker l(&traceMutex);
                perEvent[name] << tag;
            };
        };
        // A direct connection runs the recorder in the thread that raises the event, at the moment
        // of the signal. That is what makes the order per event worth checking, and why the
        // recorder takes a mutex.
        auto c1 = connect(&EventManager, &EventManager_c::sigEventActivation, &EventManager, recorder("act"), Qt::DirectConnection);
        auto c2 = connect(&EventManager, &EventManager_c::sigEventDeActivation, &EventManager, recorder("deact"), Qt::DirectConnection);
        std::atomic<int> badLists{0};
        const QSet<QString> known{"A1", "A2", "W1", "I1"};
        std::thread reader([&] {
            while (!done) {
                const QStringList all = EventManager.activeEventNames(EventManager_c::EVENT_SEVERITY_MAX);
                const QStringList notices = EventManager.activeNoticeEventNamesSortedPriorityGet();
                // The two lists are read one after the other while the other
                // threads go on, so each is checked on its own.
                if (all.toSet().size() != all.size() || !known.contains(all.toSet() + known) || notices.size() > known.size()
                    || notices.toSet().size() != notices.size())
                    ++badLists;
                // No fixture event has link id 10039, so the lookup must answer "None" whatever
                // the other threads are doing.
                if (EventManager.getEventNameFromDispLinkEventId(10039) != "None")
                    ++badLists;
                // The result is not looked at. The call is there to run this query against the
                // changing lists.
                EventManager.activeQLEventNumbers(EventManager_c::EVENT_SEVERITY_ALARM);
            }
        });
        auto raiser = [&](const QString &a, const QString &b) {
            for (int i = 0; i < rounds; ++i) {
                EventManager.activate(a);
                EventManager.activate(b);
                EventManager.acknowlege(a);
                EventManager.deActivate(a);
                EventManager.deActivate(b);
            }
        };
        // No event is shared by the two threads. Each event is therefore raised and cleared by one
        // thread in turn, which is why strict alternation can be expected of it.
        std::thread t1(raiser, QString("A1"), QString("W1"));
        std::thread t2(raiser, QString("A2"), QString("I1"));
        t1.join();
        t2.join();
        // Set only after both raising threads have ended, so the reader is at work for as long as
        // the lists change.
        done = true;
        reader.join();
        disconnect(c1);
        disconnect(c2);
        // The signals queued for trace by the two threads are delivered here and not in the middle
        // of the next case.
        QCoreApplication::processEvents();

        QCOMPARE(badLists.load(), 0);
        QCOMPARE(EventManager.activeEventNames(EventManager_c::EVENT_SEVERITY_MAX), QStringList());
        QCOMPARE(EventManager.activeEvent(), "NONE");
        for (const char *name : {"A1", "W1", "A2", "I1"}) {
            const QStringList seq = perEvent.value(name);
            // One "act" and one "deact" per round make 100 entries, with "act" at the even places
            // and "deact" at the odd ones.
            QCOMPARE(seq.size(), 2 * rounds);
            for (int i = 0; i < seq.size(); ++i)
                QCOMPARE(seq.at(i), QString(i % 2 ? "deact" : "act"));
        }
        // Per round: 4 Active, 2 Acknowledge, 4 Inactive (A1 adds a machine row on and off).
        const QStringList rows = rowsAfter(before);
        // 50 rounds of 12 rows make 600. A lost row or one written twice shows up here, even if
        // the signals were right.
        QCOMPARE(rows.size(), rounds * (4 + 2 + 4 + 2));
        QCOMPARE(counter("A1ActCnt").toInt(), rounds);
        QCOMPARE(counter("A1AckCnt").toInt(), rounds);
        QCOMPARE(counter("A1InActCnt").toInt(), rounds);
    }

    // A slot that throws hands the turn on: later operations of other
    // threads still run.
    void throwingSlotKeepsRegistryGoing()
    {
        loadFixture();
        // Connected directly, so the exception leaves the slot inside the emission and travels
        // through activate to the caller.
        auto c = connect(&EventManager, &EventManager_c::sigEventActivation, &EventManager,
                         [](const QString &name) {
                             if (name == "A1")
                                 throw std::runtime_error("slot failed");
                         }, Qt::DirectConnection);
        bool thrown = false;
        try {
            EventManager.activate("A1");
        } catch (const std::runtime_error &) {
            thrown = true;
        }
        QVERIFY(thrown);
        // Taken off before anything else is raised, because the lambda would throw again at the
        // next activation of A1.
        disconnect(c);
        std::atomic<bool> finished{false};
        // A thread other than the one that threw is needed here, since it has to wait if the turn
        // was not handed on. The time limit turns such a wait into a failed check.
        std::thread other([&] {
            EventManager.activate("W1");
            EventManager.deActivate("W1");
            finished = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(finished, 3000);
        other.join();
        EventManager.deActivate("A1");
        QVERIFY(!EventManager.isActive("A1"));
    }
};

DU_TEST_MAIN(TestEventManager)
#include "tst_eventmanager.moc"
