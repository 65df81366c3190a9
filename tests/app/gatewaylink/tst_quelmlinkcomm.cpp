// The gateway transport against the gateway simulator on a pseudo-terminal:
// the receive table, the dispatch, the paced drain, flow control,
// connection management, the watchdogs and the message log. Each test has
// a transport of its own in the test thread (the thread table's row is
// tst_quelmlinkthread's), on short periods set through its test seams.

#include "AppPaths.h"
#include "AppProcess.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "LogCapture.h"
#include "Model.h"
#include "Queue.h"
#include "QuelmLinkComm.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QMutexLocker>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using Q = QuelmLinkComm_c;

// A received message in a form that can be compared: the data is cut to the message's length, so
// whatever lies behind it in the queue's fixed array plays no part.
struct Record
{
    int type;
    int id;
    QByteArray data;
    bool operator==(const Record &o) const { return type == o.type && id == o.id && data == o.data; }
};

QByteArray hex(const char *text) { return GatewayCodec::fromHex(QString::fromLatin1(text)); }

// Every record the transport put in its receive queue, oldest first.
QVector<Record> takeRecords(Q &comm)
{
    // This empties the queue, so a second call returns only what came in since the first.
    QVector<Record> out;
    Queue_c *q = comm.rxMsgQueue();
    while (!q->isEmpty()) {
        // The queue hands its entries out as raw bytes, so the message is a plain struct filled
        // through a byte pointer.
        Q::struct_QUELMLinkMsg m;
        q->deQueue(reinterpret_cast<quint8 *>(&m));
        out.append({int(m.MsgType), m.ElementID, QByteArray(reinterpret_cast<const char *>(m.Data), m.DataLength)});
    }
    return out;
}


// Rows of the event log for an event (stored under its display name).
int eventRows(const QString &eventName)
{
    // The query runs on the event log's own connection, so the log's mutex is held until the rows
    // are counted.
    QMutexLocker lock(EventLog_c::logMutexGet());
    QSqlQuery q(EventLog.database());
    q.prepare(QStringLiteral("select count(*) from tblEvents where Event like ?"));
    // The stored text has something before the display name, then a blank; the pattern matches
    // rows that end in the blank and the name.
    q.addBindValue(QStringLiteral("% ") + EventManager.eventDisplayName(eventName, false));
    q.exec();
    // A query that fails gives -1, so it cannot pass for "no rows" where a test expects 0.
    return q.next() ? q.value(0).toInt() : -1;
}


// The pause counter and the watchdogs' trip records are kept here and outlive a transport. A test
// that compares counts removes the file before the transport is set up, or it would go on from an
// earlier test's values.
QString countersFile() { return AppPaths.machineDataWorkingGet(false) + QStringLiteral("connectionData.ini"); }

} // namespace

Q_DECLARE_METATYPE(Record)

class TestQuelmLinkComm : public QObject
{
    Q_OBJECT

    GatewaySimulator *sim = nullptr;
    // Belongs to the running test: startLink or the test itself replaces it, and cleanup ends it
    // before the simulator goes.
    std::unique_ptr<Q> comm;

    // A transport on the simulator's line: set up as the thread start does,
    // port opened, the INIT (and, when the simulator answers it, the one
    // of the new connection) taken off the simulator's list.
    void startLink(int alivePeriodMs = 60000, bool answerInit = true)
    {
        // Set before the port is opened, because the first INIT goes out with the opening. The
        // default period of 60 s keeps periodic frames out of the tests that compare whole lists
        // of frames.
        sim->setAnswerInit(answerInit);
        comm.reset(new Q("/dev/ttymxc1"));
        comm->setAlivePeriodForTesting(alivePeriodMs);
        comm->taskInit();
        // Made before the opening, so that the answer to the first INIT is counted as well.
        QSignalSpy initRx(comm.get(), &Q::sig_CMInitRx);
        comm->slot_open();
        QVERIFY(comm->portReady());
        // Answered, there are two INITs: one for the opened port and one for the connection that
        // the answer brings up. Unanswered, there is only the first.
        QTRY_COMPARE(sim->receivedWithId(8190).size(), answerInit ? 2 : 1);
        if (answerInit) {
            QCOMPARE(comm->connectionState(), Q::CM_TYPE_LOGGER);
            // The simulator answers each of the display's two INITs: the
            // second answer is in before a test starts (on a loaded
            // machine it could land later and count as the gateway's next
            // sign of life).
            QTRY_COMPARE(initRx.count(), 2);
        }
        sim->clearReceived();
    }
    // Everything queued before reaches the simulator before this frame,
    // and the message log holds the rows of all of it.
    bool flushed()
    {
        // Counts on across calls, so each call looks for a data byte of its own and does not take
        // the marker of the call before for its own.
        static int marker = 0;
        const quint8 data = quint8(++marker);
        // An event is not held back by a pause, so this works while data waits. The marker is also
        // a frame in the simulator's list and, with the log on, a row in the message log; tests
        // that count either one include it.
        comm->txFormattedMsg(Q::QL_MSG_EVENT, 8000, 1, &data);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            const QVector<GatewayFrame> f = sim->receivedWithId(8000);
            // The frame on the simulator's side proves the sending only; the rows are written
            // separately, so the log is waited for too.
            if (!f.isEmpty() && f.last().data == QByteArray(1, char(data)))
                return comm->waitForMessageLog(5000);
            // The transport lives in this thread, so it sends and receives only while the event
            // loop runs here.
            QTest::qWait(5);
        }
        return false;
    }

    // The log on a new file, set up as at a thread start (on), its path.
    QString freshLog()
    {
        // The order matters: the path is asked for while the database is set up, the database is
        // closed before its file is removed, and switching the log on makes the file and table
        // anew. The wait lets a test read the file from outside at once. Logging is on afterwards.
        const QString db = comm->databasePath();
        comm->closeDatabase();
        QFile::remove(db);
        comm->loggingEnabledSet(true);
        comm->waitForMessageLog(5000);
        return db;
    }

private slots:
    void initTestCase()
    {
        // Lets Record travel through the test data tables and be fetched again by type.
        qRegisterMetaType<Record>();
        // Installed before the other parts are set up, so that their lines are captured as well.
        LogCapture::install();
        Model.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
    }

    void init()
    {
        // A simulator for each test, so its lists and its counts of bad frames and skipped bytes
        // start at zero. The captured log lines are cleared for the same reason: many tests count
        // them.
        sim = new GatewaySimulator;
        QVERIFY2(sim->start(TestRoot::root()), qPrintable(sim->errorString()));
        LogCapture::clear();
    }

    void cleanup()
    {
        // The transport goes first, while its line still exists; the other way round it would see
        // a lost device, as in aLostPortIsOpenedAgain.
        comm.reset();
        delete sim;
        sim = nullptr;
        // Both hooks are static and outlive the transport. Left in place, they would act on the
        // next test's transport too.
        Q::linkApplication().linkEnabled = nullptr;
        Q::setWriteForTesting(nullptr);
    }

    void openRunsAtOnceAndOnlyOnce()
    {
        // Set up by hand instead of with startLink, which takes the INITs off the simulator's
        // list; here the INIT's place at the front is what counts.
        comm.reset(new Q("/dev/ttymxc1"));
        comm->taskInit();
        QSignalSpy opened(comm.get(), &Q::sig_QuelmlinkOpen);
        comm->txFormattedMsg(Q::QL_MSG_DATA, 201, 1, reinterpret_cast<const quint8 *>("\x01"));
        comm->txFormattedMsg(Q::QL_MSG_DATA, 202, 1, reinterpret_cast<const quint8 *>("\x02"));
        comm->slot_open();
        // The second call finds the port open and must neither signal again nor send another
        // opening INIT.
        comm->slot_open();
        QCOMPARE(opened.count(), 1);
        QVERIFY(flushed());
        // The INIT at the front, then what waited while the port was closed, in order.
        QCOMPARE(sim->received().mid(0, 3),
                 (QVector<GatewayFrame>{{4, 8190, hex("01")}, {0, 201, hex("01")}, {0, 202, hex("02")}}));
    }

    void openFailureIsReported()
    {
        // A device name with no simulator behind it. The error is signalled within slot_open, so
        // the count can be compared without waiting.
        comm.reset(new Q("/dev/ttymxc9"));
        comm->taskInit();
        QSignalSpy failed(comm.get(), &Q::sig_PortError);
        comm->slot_open();
        QCOMPARE(failed.count(), 1);
        QVERIFY(!comm->portReady());
        QVERIFY(LogCapture::lines().filter("QUELMLink failed to Open, Error: ").size() == 1);
    }

    void receiveTable_data()
    {
        // The columns: what goes on the line, how many bytes at a time (0: all at once), whether
        // the link counts as enabled, the records expected in the receive queue, and how many
        // checksum errors are reported.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("split");
        QTest::addColumn<bool>("linkEnabled");
        QTest::addColumn<QVector<Record>>("records");
        QTest::addColumn<int>("badFrames");
        const QByteArray tank = GatewayCodec::encode(0, 200, hex("00 01 2C"));
        // The longest data a frame can carry, with the byte values 0 to 254: a value that also has
        // a meaning in the framing must not end or restart the frame.
        QByteArray long255;
        for (int i = 0; i < 255; ++i)
            long255.append(char(i));
        QByteArray badTank = tank;
        // The last byte is the checksum. Flipping one bit there leaves the frame's length right,
        // so the parser has to find its way to the next frame after reading a whole bad one.
        badTank[badTank.size() - 1] = char(badTank.at(badTank.size() - 1) ^ 0x01);
        QTest::newRow("garbage before the start byte") << hex("00 13 FF 7E") + tank << 0 << false
                                                       << QVector<Record>{{0, 200, hex("00 01 2C")}} << 0;
        QTest::newRow("zero-length frame") << GatewayCodec::encode(1, 8000) << 0 << false << QVector<Record>{{1, 8000, {}}} << 0;
        QTest::newRow("255-byte frame") << GatewayCodec::encode(3, 8100, long255) << 0 << false
                                        << QVector<Record>{{3, 8100, long255}} << 0;
        // The bad frame leaves no record and one error, and must not swallow the good frame right
        // behind it.
        QTest::newRow("bad checksum, then a good frame")
            << badTank + GatewayCodec::encode(5, 7500, hex("01")) << 0 << false << QVector<Record>{{5, 7500, hex("01")}} << 1;
        QTest::newRow("split byte by byte") << tank + GatewayCodec::encode(0, 201, hex("42 42")) << 1 << false
                                            << QVector<Record>{{0, 200, hex("00 01 2C")}, {0, 201, hex("42 42")}} << 0;
        QTest::newRow("request 5, link not enabled: 330 without data")
            << GatewayCodec::encode(2, 5, hex("07")) << 0 << false << QVector<Record>{{2, 330, {}}} << 0;
        QTest::newRow("request 5, link enabled") << GatewayCodec::encode(2, 5, hex("07")) << 0 << true
                                                 << QVector<Record>{{2, 5, hex("07")}} << 0;
        // Together with request 5, these rows show which ids are replaced while the link is not
        // enabled: 5 and 199 turn into 330 and lose their data, while 99 and 200 pass as they are,
        // 200 with its data.
        QTest::newRow("request 99 unchanged") << GatewayCodec::encode(2, 99) << 0 << false << QVector<Record>{{2, 99, {}}} << 0;
        QTest::newRow("request 200 unchanged") << GatewayCodec::encode(2, 200, hex("01")) << 0 << false
                                               << QVector<Record>{{2, 200, hex("01")}} << 0;
        QTest::newRow("request 199 replaced") << GatewayCodec::encode(2, 199) << 0 << false << QVector<Record>{{2, 330, {}}} << 0;
        QTest::newRow("types 6 and 7, protocol frames: not queued")
            << GatewayCodec::encode(6, 300) + GatewayCodec::encode(7, 301) + GatewayCodec::encode(4, 8000) + GatewayCodec::encode(4, 8186)
            << 0 << false << QVector<Record>{} << 0;
    }

    void receiveTable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, split);
        QFETCH(bool, linkEnabled);
        QFETCH(QVector<Record>, records);
        QFETCH(int, badFrames);
        // Set before the link is started, so the answer is in place before the first frame
        // arrives.
        Q::linkApplication().linkEnabled = [linkEnabled] { return linkEnabled; };
        startLink();
        // Both spies start after startLink, so nothing from the connection set-up is counted.
        QSignalSpy available(comm.get(), &Q::sig_RxMsgAvailable);
        QSignalSpy bad(comm.get(), &Q::sig_ErrInvalidChecksum);
        sim->setSplit(split, split ? 1 : 0);
        sim->sendRaw(bytes);
        // A closing frame shows that everything before it was parsed.
        sim->setSplit(0, 0);
        sim->send(0, 4242, hex("AA"));
        // One more than the records, for the closing frame. It is taken off the list before the
        // rest is compared.
        QTRY_COMPARE(available.count(), records.size() + 1);
        QVector<Record> got = takeRecords(*comm);
        QCOMPARE(got.takeLast(), (Record{0, 4242, hex("AA")}));
        QCOMPARE(got, records);
        // Each bad frame gives one signal and one log line, not one for every byte skipped.
        QCOMPARE(bad.count(), badFrames);
        QCOMPARE(LogCapture::lines().filter("sig_ErrInvalidChecksum").size(), badFrames);
    }

    void zeroLengthFrameHasDataZero()
    {
        startLink();
        QSignalSpy available(comm.get(), &Q::sig_RxMsgAvailable);
        // Leaves a 5 as the first data byte, which the frame without data behind it must not show
        // as its own.
        sim->send(0, 300, hex("05"));
        sim->send(0, 301);
        QTRY_COMPARE(available.count(), 2);
        Q::struct_QUELMLinkMsg m;
        comm->rxMsgQueue()->deQueue(reinterpret_cast<quint8 *>(&m));
        QCOMPARE(int(m.Data[0]), 5);
        // Filled with a pattern, so the zero found below has to come from the queue's entry and
        // not from the memory it is copied into.
        std::memset(static_cast<void *>(&m), 0x77, sizeof m);
        comm->rxMsgQueue()->deQueue(reinterpret_cast<quint8 *>(&m));
        QCOMPARE(m.ElementID, quint16(301));
        QCOMPARE(int(m.DataLength), 0);
        QCOMPARE(int(m.Data[0]), 0);
    }

    void queueTypesOnTheWire()
    {
        startLink();
        const quint8 d = 9;
        // These two types differ from plain ones only inside the display: what they decide is
        // whether a pause holds the frame. On the line they are an ordinary data frame (0) and an
        // ordinary protocol frame (4).
        comm->txFormattedMsg(Q::QL_MSG_DATA_NO_FLOW_CONTROL, 210, 1, &d);
        comm->txFormattedMsg(Q::QL_MSG_PROTOCOL_FLOW_CTRL_AS_DATA, 8188, 1, &d);
        comm->txFormattedMsg(Q::enum_QL_MSG_TYPE(0x108), 211, 1, &d); // low byte 8: not a wire type
        QVERIFY(flushed());
        QCOMPARE(sim->received().mid(0, 2), (QVector<GatewayFrame>{{0, 210, hex("09")}, {4, 8188, hex("09")}}));
        QVERIFY(sim->receivedWithId(211).isEmpty());
    }

    void pauseTable_data()
    {
        QTest::addColumn<QByteArray>("data");
        // The first two bytes are the time in ms, high byte first, and further bytes are ignored
        // (01 F4 09 is 500). Below 25 ms (00 18 is 24) the frame counts as a resume, and without
        // data the pause is 100 ms.
        QTest::addColumn<int>("pauseMs"); // 0: taken as a resume
        QTest::newRow("no data") << QByteArray() << 100;
        QTest::newRow("00 00") << hex("00 00") << 0;
        QTest::newRow("00 18") << hex("00 18") << 0;
        QTest::newRow("00 19") << hex("00 19") << 25;
        QTest::newRow("03 E7") << hex("03 E7") << 999;
        QTest::newRow("03 E8") << hex("03 E8") << 1000;
        // Times above 1000 ms are cut to 1000: FF FF would be 65535. The next row is the
        // exception: 55 55 would be 21845, yet it gives a pause of 25000 ms.
        QTest::newRow("FF FF") << hex("FF FF") << 1000;
        QTest::newRow("55 55") << hex("55 55") << 25000;
        QTest::newRow("three bytes") << hex("01 F4 09") << 500;
    }

    void pauseTable()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, pauseMs);
        // The counter and the event rows are compared with exact numbers below, so both start from
        // nothing.
        QFile::remove(countersFile());
        EventLog.deleteDataBase();
        startLink();
        sim->send(4, 8185, data);
        QTRY_VERIFY(!LogCapture::lines().filter("QUELMlink Tx").isEmpty());
        if (pauseMs > 0) {
            QCOMPARE(LogCapture::lines().filter("QUELMlink Tx").first(), QStringLiteral("QUELMlink Tx Pause - %1ms").arg(pauseMs));
            // Only for pauses long enough to be running still: one of 25 ms may be over before
            // this line is reached.
            if (pauseMs >= 100)
                QCOMPARE(comm->pauseTimerIntervalForTesting(), pauseMs);
            QCOMPARE(eventRows("QUELMlinkDataFlowPaused"), 1);
        } else {
            // A time that is too short is logged as a pause of 0 ms and then at once as a resume.
            // It counts as no pause: no event row, and no entry in the counters file.
            QCOMPARE(LogCapture::lines().filter("QUELMlink Tx"),
                     (QStringList{"QUELMlink Tx Pause - 0ms", "QUELMlink Tx Resume - Invalid Time"}));
            QVERIFY(!comm->dataTxPaused());
            QCOMPARE(eventRows("QUELMlinkDataFlowPaused"), 0);
        }
        // The count is held in memory until it is saved, so the file is read only after this call.
        comm->saveFlowPauseCount();
        QSettings counters(countersFile(), QSettings::IniFormat);
        if (pauseMs > 0)
            QCOMPARE(counters.value("QLDataFlowPause/Count").toString(), QStringLiteral("1"));
        else
            QVERIFY(!counters.contains("QLDataFlowPause/Count"));
    }

    void pauseHoldsDataBackInOrder()
    {
        QFile::remove(countersFile());
        EventLog.deleteDataBase();
        startLink();
        sim->send(4, 8185, hex("01 F4")); // 500 ms
        QTRY_VERIFY(comm->dataTxPaused());
        const quint8 d = 1;
        // Five frames queued during the pause: 220, 8188 and 223 have to wait, while 221 and 222
        // pass them. Their data is the same, so only type and id tell them apart.
        comm->txFormattedMsg(Q::QL_MSG_DATA, 220, 1, &d);
        comm->txFormattedMsg(Q::QL_MSG_PROTOCOL_FLOW_CTRL_AS_DATA, 8188, 1, &d);
        comm->txFormattedMsg(Q::QL_MSG_DATA_NO_FLOW_CONTROL, 221, 1, &d);
        comm->txFormattedMsg(Q::QL_MSG_REQUEST, 222, 1, &d);
        comm->txFormattedMsg(Q::QL_MSG_DATA, 223, 1, &d);
        QVERIFY(flushed());
        // The third frame on the simulator's list is the marker of flushed. It was queued last, so
        // its arrival shows that the other three are held and not just slow.
        QCOMPARE(sim->received().mid(0, 2), (QVector<GatewayFrame>{{0, 221, hex("01")}, {2, 222, hex("01")}}));
        QVERIFY(sim->receivedWithId(220).isEmpty());
        // A second pause 300 ms after the first extends it: one row, two counts.
        QTest::qWait(300);
        sim->send(4, 8185, hex("01 F4"));
        QTRY_COMPARE(comm->flowPauseCount(), quint32(2));
        // The first pause alone would have ended at 500 ms; counted from the second one, the pause
        // lasts until about 800 ms.
        QTest::qWait(300); // 600 ms after the first: still paused
        QVERIFY(comm->dataTxPaused());
        QVERIFY(sim->receivedWithId(220).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!comm->dataTxPaused(), 1000);
        // 221, 222 and the marker came during the pause, so the held frames are the last three of
        // six. They keep the order they were queued in, the protocol frame between the two data
        // frames.
        QTRY_COMPARE(sim->received().size(), 6);
        QCOMPARE(sim->received().mid(3, 3),
                 (QVector<GatewayFrame>{{0, 220, hex("01")}, {4, 8188, hex("01")}, {0, 223, hex("01")}}));
        // The event log records the change of state, not each pause frame: two pauses that run
        // into each other give one row, though the counter says 2.
        QCOMPARE(eventRows("QUELMlinkDataFlowPaused"), 1);
        QCOMPARE(eventRows("QUELMlinkDataFlowResumed"), 1);
        QVERIFY(LogCapture::lines().contains("QUELMlink Tx Resume - Timeout"));
        // A resume without a pause writes no row; the counter survives a restart.
        sim->send(4, 8186, hex("00"));
        QTRY_VERIFY(LogCapture::lines().contains("QUELMlink Tx Resume - Rx"));
        QCOMPARE(eventRows("QUELMlinkDataFlowResumed"), 1);
        comm->saveFlowPauseCount();
        // A new transport reads the saved count back in taskInit. The report is queued before the
        // port is opened and goes out after it, with the 2 in its last byte.
        comm.reset(new Q("/dev/ttymxc1"));
        comm->taskInit();
        QCOMPARE(comm->flowPauseCount(), quint32(2));
        comm->sendDataFlowPauseAccum();
        comm->slot_open();
        QTRY_COMPARE(sim->receivedWithId(850).size(), 1);
        QCOMPARE(sim->receivedWithId(850).first(), (GatewayFrame{0, 850, hex("00 00 00 00 02")}));
    }

    void connectionManagement()
    {
        // A short period and no answers: the display is left to call for a gateway on its own.
        startLink(400, false);
        QSignalSpy changed(comm.get(), &Q::sig_ConnectionChanged);
        QSignalSpy initRx(comm.get(), &Q::sig_CMInitRx);
        // No gateway: INIT every period.
        QTRY_VERIFY_WITH_TIMEOUT(sim->receivedWithId(8190).size() >= 2, 1500);
        // While no gateway is connected, each call is an INIT (01). PERIODIC (02) is sent only on
        // a standing connection, as checked further down.
        for (const GatewayFrame &f : sim->receivedWithId(8190))
            QCOMPARE(f.data, hex("01"));
        // Emptied, so that the INIT found next can only be the one the new connection brings.
        sim->clearReceived();
        sim->sendAlive(GatewaySimulator::CM_INIT);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Q::enum_CM_Type>(), Q::CM_TYPE_LOGGER);
        QCOMPARE(initRx.count(), 1);
        // An INIT at once, well before the next period.
        QTRY_VERIFY_WITH_TIMEOUT(!sim->receivedWithId(8190).isEmpty(), 200);
        QCOMPARE(sim->receivedWithId(8190).first().data, hex("01"));
        // Alive frames keep it; periodic ones carry no INIT; then PERIODIC from the display.
        sim->sendAlive(GatewaySimulator::CM_PERIODIC);
        QTRY_VERIFY_WITH_TIMEOUT(sim->receivedWithId(8190).size() >= 2, 1000);
        QCOMPARE(sim->receivedWithId(8190).last().data, hex("02"));
        // A periodic frame from the gateway is a sign of life only: it neither counts as an INIT
        // nor reports the connection a second time.
        QCOMPARE(initRx.count(), 1);
        QCOMPARE(changed.count(), 1);
        // A frame of the wrong length is not a sign of life.
        sim->send(4, 8190, hex("02 02"));
        // Silence: lost once after three periods, however long it lasts.
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() == 2, 2000);
        // Three periods of 400 ms are 1200 ms, within the 2 s allowed. The wait after it is longer
        // than another three periods, so a loss reported again and again would show.
        QCOMPARE(changed.at(1).at(0).value<Q::enum_CM_Type>(), Q::CM_TYPE_NONE);
        QTest::qWait(1500);
        QCOMPARE(changed.count(), 2);
    }

    // A followed frame (a drink report) counts as taken at the gateway's
    // next connection management after it went out; it waits while the
    // gateway pauses the display and while no gateway is connected, and is
    // handed back when the connection is lost or the gateway starts again.
    void trackedFramesAreTakenOrHandedBack()
    {
        startLink();
        QSignalSpy written(comm.get(), &Q::sig_TrackedWritten);
        QSignalSpy taken(comm.get(), &Q::sig_TrackedTaken);
        QSignalSpy lost(comm.get(), &Q::sig_TrackedLost);
        // Turns a spy's signals into lists of numbers, one inner list per signal with its
        // arguments in order, so a whole history is compared at once and no signal too many goes
        // unseen.
        const auto args = [](const QSignalSpy &spy) {
            QVector<QVector<quint32>> out;
            for (const QList<QVariant> &a : spy) {
                QVector<quint32> one;
                for (const QVariant &v : a)
                    one << v.toUInt();
                out << one;
            }
            return out;
        };
        using Calls = QVector<QVector<quint32>>;
        // Out at once; taken by the next alive frame, not before.
        QCOMPARE(comm->txTracked(802, hex("0A")), quint32(1));
        // The numbers that txTracked returns run on from 1, and the three signals name frames by
        // them.
        QVERIFY(flushed());
        QCOMPARE(sim->receivedWithId(802), (QVector<GatewayFrame>{{0, 802, hex("0A")}}));
        QCOMPARE(args(written), (Calls{{1}}));
        QCOMPARE(taken.count(), 0);
        sim->sendAlive(GatewaySimulator::CM_PERIODIC);
        QTRY_COMPARE(args(taken), (Calls{{1}}));
        // Held by a pause (an alive frame then takes nothing), out after it.
        sim->send(4, 8185, hex("01 F4"));
        QTRY_VERIFY(comm->dataTxPaused());
        QCOMPARE(comm->txTracked(836, hex("0B")), quint32(2));
        QVERIFY(flushed());
        QCOMPARE(sim->receivedWithId(836).size(), 0);
        // Number 2 is still in the queue, so the gateway cannot have seen it: only frames that
        // have gone out are taken by an alive frame.
        sim->sendAlive(GatewaySimulator::CM_PERIODIC);
        QVERIFY(flushed());
        QCOMPARE(taken.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!comm->dataTxPaused(), 2000);
        QTRY_COMPARE(sim->receivedWithId(836).size(), 1);
        sim->sendAlive(GatewaySimulator::CM_PERIODIC);
        QTRY_COMPARE(args(taken), (Calls{{1}, {2}}));
        // Out to a gateway that fell silent: handed back when the connection
        // is lost, with the one still queued; nothing goes while none is
        // connected; the connection back sends what waits, the next alive
        // frame takes it.
        sim->setSilent(true);
        QCOMPARE(comm->txTracked(802, hex("0C")), quint32(3));
        QVERIFY(flushed());
        // Called directly, since three periods of 60 s would be too long to wait for.
        comm->slot_ConnectionTimeout();
        // The signal carries a range: the number before the first lost frame and the last lost
        // one. {2, 3} means that 3 is lost and 2, already taken, is not.
        QCOMPARE(args(lost), (Calls{{2, 3}}));
        QCOMPARE(comm->connectionState(), Q::CM_TYPE_NONE);
        QCOMPARE(comm->txTracked(802, hex("0D")), quint32(4));
        // The marker goes out without a connection, so 802 missing from the list means that the
        // followed frame is held, not that the line is dead.
        QVERIFY(flushed());
        QCOMPARE(sim->receivedWithId(802).size(), 2); // 0A, and 0C into the silence
        // Numbers 1, 2 and 3 were written. Number 4 is only queued and must not be reported as
        // written before a gateway is there.
        QCOMPARE(written.count(), 3);
        sim->setSilent(false);
        sim->clearReceived();
        // Any alive frame brings the connection back, a periodic one too. What waited is sent
        // then, without a new call to txTracked.
        sim->sendAlive(GatewaySimulator::CM_PERIODIC);
        QTRY_COMPARE(sim->receivedWithId(802), (QVector<GatewayFrame>{{0, 802, hex("0D")}}));
        // Taken by the gateway's answer to the display's INIT of the new connection.
        QTRY_COMPARE(args(taken), (Calls{{1}, {2}, {4}}));
        // A gateway that starts again (an INIT of its own) had not taken
        // what came since its last word.
        QCOMPARE(comm->txTracked(802, hex("0E")), quint32(5));
        // Number 5 has to be on the line before the gateway's INIT is sent, so that the test shows
        // a frame handed back although it was written.
        QVERIFY(flushed());
        sim->sendAlive(GatewaySimulator::CM_INIT);
        QTRY_COMPARE(args(lost), (Calls{{2, 3}, {4, 5}}));
        // Queued while the port is closed: handed back with the close.
        QCOMPARE(comm->txTracked(802, hex("0F")), quint32(6));
        comm->slot_close();
        // The range starts after 5, which was already handed back: a frame is reported lost once
        // and not again with the next loss.
        QCOMPARE(args(lost), (Calls{{2, 3}, {4, 5}, {5, 6}}));
    }

    // A gateway whose device goes away (its simulator restarted) is opened
    // again once it is back, without anyone asking.
    void aLostPortIsOpenedAgain()
    {
        startLink();
        QSignalSpy changed(comm.get(), &Q::sig_ConnectionChanged);
        // Ending the simulator takes away its end of the pseudo-terminal, which the transport sees
        // as a device that is gone.
        delete sim;
        sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!comm->portReady(), 5000);
        QCOMPARE(comm->connectionState(), Q::CM_TYPE_NONE);
        // The loss of the device is reported as the loss of the connection, once, without waiting
        // for three silent periods.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!LogCapture::lines().filter("the serial device was lost").isEmpty());
        // Tried again while it is away (one line for the failures), opened once it is back.
        QTest::qWait(2 * Q::PORT_REOPEN_MS + 500);
        // The wait covers at least two attempts to open, and repeated failures must not fill the
        // log.
        QVERIFY(LogCapture::lines().filter("QUELMLink failed to Open, Error: ").size() <= 1);
        sim = new GatewaySimulator;
        QVERIFY2(sim->start(TestRoot::root()), qPrintable(sim->errorString()));
        // Up to three reopening periods, since the simulator can come back just after a failed
        // attempt; the 5 s on top are for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(comm->portReady(), 3 * Q::PORT_REOPEN_MS + 5000);
        QTRY_COMPARE_WITH_TIMEOUT(comm->connectionState(), Q::CM_TYPE_LOGGER, 5000);
        // A port opened again starts like a new one, with an INIT.
        QCOMPARE(sim->receivedWithId(8190).first().data, hex("01"));
    }

    void gatewayPowerResetTable_data()
    {
        QTest::addColumn<quint32>("ms");
        QTest::addColumn<QByteArray>("data");
        // The time goes out in units of 100 ms, rounded to the nearest, in four bytes with the
        // high byte first: 1049 gives 10 (0A), 1050 gives 11 (0B), and an hour gives 36000 (8C
        // A0).
        QTest::newRow("1000 ms") << quint32(1000) << hex("00 00 00 0A");
        QTest::newRow("1049 ms") << quint32(1049) << hex("00 00 00 0A");
        QTest::newRow("1050 ms") << quint32(1050) << hex("00 00 00 0B");
        QTest::newRow("one hour") << quint32(3600000) << hex("00 00 8C A0");
    }

    void gatewayPowerResetTable()
    {
        QFETCH(quint32, ms);
        QFETCH(QByteArray, data);
        startLink();
        comm->gatewayPowerReset(ms);
        QVERIFY(flushed());
        QCOMPARE(sim->receivedWithId(7600), (QVector<GatewayFrame>{{5, 7600, data}}));
    }

    void serialWatchDogTripsAndIsReported()
    {
        QFile::remove(countersFile());
        EventLog.deleteDataBase();
        {
            // Written to the file before the transport is set up, because the setter refuses a
            // time-out below 300000 ms and the test needs 300 ms. The block ends the settings
            // object before the transport reads the file.
            Settings_c wd(false);
            wd.loadSettings("QuelmLinkCommWDSettings");
            wd.setValue("SerialConnWD/Mode", 1);
            wd.setValue("SerialConnWD/TimeoutMs", 300);
            wd.setValue("SerialConnWD/DurationMs", 1000);
            wd.saveModified();
            wd.sync();
        }
        // The simulator does not answer, so nothing arrives that would keep the serial watchdog
        // from tripping.
        startLink(60000, false);
        QTRY_VERIFY_WITH_TIMEOUT(sim->receivedWithId(7600).size() >= 2, 3000);
        // Switched off before the trips are counted. Otherwise another one could come between the
        // count and the comparisons with the file and the event log.
        comm->setConnectionWatchDogMode(Q::SUBSYS_WD_SERIAL, WatchDog_c::Mode_Off);
        QVERIFY(flushed());
        const int trips = sim->receivedWithId(7600).size();
        for (const GatewayFrame &f : sim->receivedWithId(7600))
            QCOMPARE(f, (GatewayFrame{5, 7600, hex("00 00 00 0A")}));
        // Every trip is saved as it happens, with no call to save from the test. The pending flag
        // stays set until the trip has been reported to the cloud.
        QSettings counters(countersFile(), QSettings::IniFormat);
        QCOMPARE(counters.value("QLSerialConnWD/ResetCount").toInt(), trips);
        QCOMPARE(counters.value("QLSerialConnWD/TriggerPending").toBool(), true);
        QVERIFY(!counters.contains("QLDataCloudConnWD/ResetCount"));
        QCOMPARE(eventRows("QUELMlinkSerialWatchDog"), trips);
        // The time is stored as text with English day and month names, so it is read with the C
        // locale whatever the machine's language is.
        const QDateTime stamp = QLocale::c().toDateTime(counters.value("QLSerialConnWD/LastTimestamp").toString(),
                                                        "ddd MMM d HH:mm:ss yyyy");
        QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 10);

        // The cloud is back: 849 for the serial watchdog once, the flag cleared.
        sim->send(GatewaySimulator::loggerStatus(20, true));
        // The same status a second time: the report must not be repeated, since the first one
        // cleared the pending flag.
        sim->send(GatewaySimulator::loggerStatus(20, true));
        QVERIFY(flushed());
        const QVector<GatewayFrame> reports = sim->receivedWithId(849);
        QCOMPARE(reports.size(), 1);
        // The report's nine bytes: the watchdog (1 cloud, 2 serial), then year without the
        // century, month, day, hour, minute and second, then the number of trips in two bytes,
        // high byte first.
        const QByteArray r = reports.first().data;
        QCOMPARE(r.size(), 9);
        QCOMPARE(int(r[0]), 2);
        QCOMPARE(int(quint8(r[1])), stamp.date().year() % 2000);
        QCOMPARE(int(quint8(r[2])), stamp.date().month());
        QCOMPARE(int(quint8(r[6])), stamp.time().second());
        QCOMPARE((quint8(r[7]) << 8) | quint8(r[8]), trips);
        // Reads the file again, as the transport has changed it since this object was made.
        counters.sync();
        QCOMPARE(counters.value("QLSerialConnWD/TriggerPending").toBool(), false);
        QVERIFY(!comm->connectionWatchDogTriggerPending(Q::SUBSYS_WD_SERIAL));
        // Never tripped: no stored time, count 0.
        comm->sendConnectionWDTrigger(Q::SUBSYS_WD_CLOUD);
        QVERIFY(flushed());
        // Without a stored time, all six bytes of date and time are FF, which no real date gives.
        QCOMPARE(sim->receivedWithId(849).last().data, hex("01 FF FF FF FF FF FF 00 00"));
    }

    void watchDogsOffWithoutSettings()
    {
        // Both files go before the link is started; the settings object is loaded only to learn
        // where its file lies.
        QFile::remove(countersFile());
        Settings_c wd(false);
        wd.loadSettings("QuelmLinkCommWDSettings");
        QFile::remove(wd.workingFilePath());
        startLink();
        QCOMPARE(comm->connectionWatchDogMode(Q::SUBSYS_WD_CLOUD), WatchDog_c::Mode_Off);
        QCOMPARE(comm->connectionWatchDogMode(Q::SUBSYS_WD_SERIAL), WatchDog_c::Mode_Off);
        // Repeating without a time-out: still no trip (it would flood the line).
        comm->setConnectionWatchDogMode(Q::SUBSYS_WD_SERIAL, WatchDog_c::Mode_Repeating);
        QTest::qWait(100);
        QVERIFY(flushed());
        QVERIFY(sim->receivedWithId(7600).isEmpty());
    }

    void watchDogSetterRanges_data()
    {
        // Both limits of each range are tried from either side: time-outs from 300000 to 86400000
        // ms (5 minutes to 24 hours) and durations from 1000 to 3600000 ms (1 second to 1 hour),
        // limits included. The highest mode is 2, and the watchdogs are 1 (cloud) and 2 (serial).
        QTest::addColumn<int>("kind"); // 0 mode, 1 time-out, 2 duration
        QTest::addColumn<int>("subsystem");
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("mode 2") << 0 << 1 << 2u << true;
        QTest::newRow("mode 3 refused") << 0 << 2 << 3u << false;
        QTest::newRow("watchdog 3 refused") << 1 << 3 << 300000u << false;
        QTest::newRow("time-out 299999") << 1 << 1 << 299999u << false;
        QTest::newRow("time-out 300000") << 1 << 1 << 300000u << true;
        QTest::newRow("time-out 86400000") << 1 << 2 << 86400000u << true;
        QTest::newRow("time-out 86400001") << 1 << 2 << 86400001u << false;
        QTest::newRow("duration 999") << 2 << 1 << 999u << false;
        QTest::newRow("duration 1000") << 2 << 1 << 1000u << true;
        QTest::newRow("duration 3600000") << 2 << 2 << 3600000u << true;
        QTest::newRow("duration 3600001") << 2 << 2 << 3600001u << false;
    }

    void watchDogSetterRanges()
    {
        QFETCH(int, kind);
        QFETCH(int, subsystem);
        QFETCH(uint, value);
        QFETCH(bool, accepted);
        Settings_c wd(false);
        wd.loadSettings("QuelmLinkCommWDSettings");
        // Without the file all values start at 0, so a refused value shows as 0 below and the key
        // is missing from the file.
        QFile::remove(wd.workingFilePath());
        startLink();
        const auto s = Q::enum_WD_SUBSYS(subsystem);
        // The refused watchdog 3 falls to the serial key here, so its row also shows that the
        // value was not stored for the serial watchdog by mistake.
        const QString key = QString(subsystem == 1 ? "DataCloudConnWD/" : "SerialConnWD/")
                            + (kind == 0 ? "Mode" : kind == 1 ? "TimeoutMs" : "DurationMs");
        uint now = 0;
        if (kind == 0) {
            comm->setConnectionWatchDogMode(s, WatchDog_c::enum_WDMode(value));
            now = comm->connectionWatchDogMode(s);
        } else if (kind == 1) {
            comm->setConnectionWatchDogTimeout(s, value);
            now = comm->connectionWatchDogTimeout(s);
        } else {
            comm->setConnectionWatchDogDuration(s, value);
            now = comm->connectionWatchDogDuration(s);
        }
        // Asked back from the transport, then looked up in the file: an accepted value is in force
        // and saved at once, and a refused one is neither.
        QCOMPARE(now, accepted ? value : 0u);
        QSettings file(wd.workingFilePath(), QSettings::IniFormat);
        QCOMPARE(file.contains(key), accepted);
        if (accepted)
            QCOMPARE(file.value(key).toUInt(), value);
    }

    void shortWritesAreCompleted()
    {
        startLink();
        // The port takes two bytes at most for each write. A frame with three data bytes is eight
        // bytes long, so it needs four writes, and the transport has to go on where the last one
        // stopped.
        Q::setWriteForTesting([](QSerialPort *port, const char *data, qint64 size) { return port->write(data, qMin<qint64>(size, 2)); });
        for (quint8 i = 0; i < 5; ++i)
            comm->txFormattedMsg(Q::QL_MSG_DATA, quint16(240 + i), 3, reinterpret_cast<const quint8 *>("\x01\x02\x03"));
        QVERIFY(flushed());
        QCOMPARE(sim->badFrames(), 0);
        // No bad frame and no skipped byte: nothing was lost, sent twice or mixed with the next
        // frame between the partial writes.
        QCOMPARE(sim->skippedBytes(), 0);
        // The five frames and the marker of flushed; index 4 is the last of the five.
        QCOMPARE(sim->received().size(), 6);
        QCOMPARE(sim->received().at(4), (GatewayFrame{0, 244, hex("01 02 03")}));
    }

    void failedWriteDropsTheFrameWhole()
    {
        startLink();
        int calls = 0;
        Q::setWriteForTesting([&calls](QSerialPort *port, const char *data, qint64 size) -> qint64 {
            // The id has 13 bits: its upper five are the low bits of byte 1 and the rest is byte
            // 2. For 250 the five are 0 and byte 2 is 250, so this one frame fails and the marker
            // passes.
            if ((quint8(data[1]) & 0x1F) == 0 && quint8(data[2]) == 250) {
                ++calls;
                return -1;
            }
            return port->write(data, size);
        });
        comm->txFormattedMsg(Q::QL_MSG_DATA, 250, 1, reinterpret_cast<const quint8 *>("\x01"));
        QVERIFY(flushed());
        // The first attempt and five more; then the frame is given up, so one that cannot be
        // written does not block those behind it.
        QCOMPARE(calls, 6);
        QVERIFY(sim->receivedWithId(250).isEmpty());
        // No byte of the dropped frame reached the line. The 6 bytes in the log line are its one
        // data byte and the five of the framing.
        QCOMPARE(sim->badFrames(), 0);
        QVERIFY(LogCapture::lines().contains("QuelmLinkComm_c - QSerial Port write retry"));
        QVERIFY(!LogCapture::lines().filter("frame for element 250 dropped after 6 attempts, 0 of 6 bytes written").isEmpty());
    }

    void messageLogSchema()
    {
        startLink();
        const QString db = freshLog();
        // SQLite keeps the text of the statement as it was given, so this compares the wording
        // too, down to the blank behind TIME.
        QCOMPARE(AppProcess::sqlite(db, "select sql from sqlite_master where name = 'tblQuelmLinkComm'"),
                 QStringLiteral("CREATE TABLE tblQuelmLinkComm(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , "
                                "Unit_ID TEXT, Direction TEXT, MsgType TEXT, ElementId TEXT, DataLength INTEGER, Data TEXT)"));
        // The trigger keeps the table at the newest 100000 rows: with each insert it deletes the
        // rows whose id is 100000 or more behind the new one.
        QCOMPARE(AppProcess::sqlite(db, "select sql from sqlite_master where type = 'trigger'"),
                 QStringLiteral("CREATE TRIGGER tblQuelmLinkCommOverflow AFTER INSERT ON tblQuelmLinkComm BEGIN DELETE FROM "
                                "tblQuelmLinkComm WHERE id <= NEW.id - 100000; END"));
        QCOMPARE(comm->elementNameCount(), 214);
        QCOMPARE(comm->elementText(716), QStringLiteral("DATA_ID_PREVENTATIVE_MAINTENANCE_DAYS_ENABLE    (716)"));
        QCOMPARE(comm->elementText(8189), QStringLiteral("DATA_GROUP(8189)"));
        // An id without a name is shown as the bare number, with no brackets.
        QCOMPARE(comm->elementText(5), QStringLiteral("5"));
    }

    void messageLogRows()
    {
        startLink();
        const QString db = freshLog();
        // freshLog leaves the log on, and the first frame is to be sent with it off. The marker of
        // flushed leaves no row then either, hence the count of 0.
        comm->loggingEnabledSet(false);
        const quint8 tank[] = {0x00, 0x01, 0x2C};
        comm->txFormattedMsg(Q::QL_MSG_DATA, 200, 3, tank); // off: no row
        QVERIFY(flushed());
        QCOMPARE(AppProcess::sqlite(db, "select count(*) from tblQuelmLinkComm"), QStringLiteral("0"));
        comm->loggingEnabledSet(true);
        // Switching on what is already on must change nothing: no second set-up and no doubled
        // rows.
        comm->loggingEnabledSet(true);
        QVERIFY(comm->loggingEnabled());
        // The rows' date: the day they were written, between these two (a
        // run across midnight has two).
        const QString dayBefore = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        comm->txFormattedMsg(Q::QL_MSG_DATA, 200, 3, tank);
        comm->txFormattedMsg(Q::QL_MSG_DATA_NO_FLOW_CONTROL, 201, 0, nullptr);
        comm->txFormattedMsg(Q::QL_MSG_PROTOCOL_FLOW_CTRL_AS_DATA, 8188, 0, nullptr);
        // From here to the logger status and the alive frame, traffic that the log leaves out is
        // mixed with traffic it keeps: the request 273, element 729 in both directions, connection
        // management and the logger status have no row below.
        comm->txFormattedMsg(Q::QL_MSG_REQUEST, 273, 0, nullptr);
        comm->txFormattedMsg(Q::QL_MSG_DATA, 729, 0, nullptr);
        comm->sendConnectionManagement(Q::CMR_PERIODIC);
        sim->send(GatewaySimulator::loggerStatus(10, false));
        sim->send(0, 729, hex("00 10"));
        sim->sendAlive(GatewaySimulator::CM_PERIODIC);
        sim->send(2, 5);
        // Spoils the next frame only, the 8190. It must show as an error row without id or length,
        // since neither can be relied on after a wrong checksum.
        sim->corruptNext(1);
        sim->send(0, 8190, hex("01"));
        sim->send(0, 202, hex("00 0C FF"));
        // The three received rows are request 5, the error and 202. They are waited for first,
        // because flushed only covers what the display sends.
        QTRY_COMPARE(AppProcess::sqlite(db, "select count(*) from tblQuelmLinkComm where Direction = 'Rx'"), QStringLiteral("3"));
        QVERIFY(flushed());
        // The rows of flushed's markers are left out by their name. quote() makes the error row's
        // missing length show as NULL, which would otherwise look like an empty text.
        QCOMPARE(AppProcess::sqlite(db, "select Unit_ID is not null, Direction, MsgType, ElementId, quote(DataLength), Data from tblQuelmLinkComm "
                            "where ElementId not like 'ALARM_EVENT%' order by id"),
                 QStringLiteral("1|Tx|Data|BREW_TANK_TEMP(200)|3|0, 1, 44\n"
                                "1|Tx|Data|201|0|\n"
                                "1|Tx|Protocol|DATA_GROUP(8188)|0|\n"
                                "1|Rx|Request|5|0|\n"
                                "1|Rx|ERROR|UNKNOWN|NULL|Invalid Message Checksum\n"
                                "1|Rx|Data|202|3|0, 12, 255"));
        const QString written = AppProcess::sqlite(db, "select Date from tblQuelmLinkComm limit 1");
        QVERIFY2(written == dayBefore || written == QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), qPrintable(written));
        // Off and on again: the names stay.
        comm->loggingEnabledSet(false);
        QVERIFY(!comm->loggingEnabled());
        comm->loggingEnabledSet(true);
        comm->txFormattedMsg(Q::QL_MSG_DATA, 200, 3, tank);
        QVERIFY(flushed());
        // One row from before the log was switched off and one from after: the table is kept, and
        // the element is still logged by its name.
        QCOMPARE(AppProcess::sqlite(db, "select count(*) from tblQuelmLinkComm where ElementId = 'BREW_TANK_TEMP(200)'"), QStringLiteral("2"));
    }

    void messageLogKeepsTheNewestRows()
    {
        comm.reset(new Q("/dev/ttymxc1"));
        // Set before taskInit, so that the limit is in place when the log is set up.
        comm->setEntryLimitForTesting(3);
        comm->taskInit();
        comm->slot_open();
        comm->loggingEnabledSet(true);
        const QString db = comm->databasePath();
        // The file may hold rows from earlier tests and the ids run on from them, so the ids are
        // compared relative to this one.
        const int before = AppProcess::sqlite(db, "select max(id) from tblQuelmLinkComm").toInt();
        for (quint8 i = 1; i <= 5; ++i)
            comm->txFormattedMsg(Q::QL_MSG_DATA, 300, 1, &i);
        QVERIFY(flushed()); // its frame is the sixth row
        // Six rows with a limit of 3: the trigger leaves the ids before + 4 to before + 6. These
        // are the data 4 and 5 and the marker, so the smallest id left is before + 4.
        QCOMPARE(AppProcess::sqlite(db, "select count(*) from tblQuelmLinkComm"), QStringLiteral("3"));
        QCOMPARE(AppProcess::sqlite(db, "select group_concat(Data, ' ') from (select Data from tblQuelmLinkComm where ElementId = '300' order by id)"),
                 QStringLiteral("4 5"));
        QCOMPARE(AppProcess::sqlite(db, "select min(id) from tblQuelmLinkComm").toInt(), before + 4);
    }

    // One write of the gateway's: every frame's row, in the order of the
    // line, a bad frame's too.
    void messageLogBurstRowsInOrder()
    {
        startLink();
        const QString db = freshLog();
        QByteArray bad = GatewayCodec::encode(0, 200, hex("01"));
        // One bit of the checksum flipped, so the frame has its full length and the ones behind it
        // in the burst stay readable.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x01);
        const QByteArray burst = GatewayCodec::encode(0, 202, hex("00 0C FF")) + GatewayCodec::encode(1, 8000, hex("01 02"))
                                 + GatewayCodec::encode(2, 5) + bad + GatewayCodec::encode(3, 8102, hex("41 42"))
                                 + GatewayCodec::encode(5, 7500, hex("01")) + GatewayCodec::encode(0, 200, hex("00 01 2C"));
        // All seven frames in one piece, so several of them can be parsed from a single read; the
        // order of the rows must not depend on how the bytes arrive.
        sim->sendRaw(burst);
        QTRY_COMPARE(AppProcess::sqlite(db, "select count(*) from tblQuelmLinkComm"), QStringLiteral("7"));
        QCOMPARE(AppProcess::sqlite(db, "select Direction, MsgType, ElementId, quote(DataLength), Data from tblQuelmLinkComm order by id"),
                 QStringLiteral("Rx|Data|202|3|0, 12, 255\n"
                                "Rx|Event|ALARM_EVENT(8000)|2|1, 2\n"
                                "Rx|Request|5|0|\n"
                                "Rx|ERROR|UNKNOWN|NULL|Invalid Message Checksum\n"
                                "Rx|Asset|SERIAL_NUMBER(8102)|2|65, 66\n"
                                "Rx|Control|CONTROL_ENABLE_CMD(7500)|1|1\n"
                                "Rx|Data|BREW_TANK_TEMP(200)|3|0, 1, 44"));
        // The display's serial number stands in every row, received ones and the error row
        // included.
        QCOMPARE(AppProcess::sqlite(db, "select count(*) from tblQuelmLinkComm where Unit_ID = '" + Model.serialNumberStringGet() + "'"),
                 QStringLiteral("7"));
    }

    // Rows handed over just before the transport ends are all written, in
    // order (so many that most still wait as it ends).
    void messageLogRowsKeptAtShutdown()
    {
        comm.reset(new Q("/dev/ttymxc1"));
        comm->taskInit();
        const QString db = freshLog();
        // The rows are handed straight to the log, past the serial line. Their fields follow the
        // table's columns from Unit_ID to Data, and the running number in Data makes a gap or a
        // swap visible.
        for (int i = 0; i < 5000; ++i)
            comm->eventAdd({QStringLiteral("DV"), QStringLiteral("Tx"), QStringLiteral("Data"), QStringLiteral("300"),
                            QStringLiteral("1"), QString::number(i)});
        // The end of the transport has to wait until the waiting rows are written; the file is
        // read right after it, with no further waiting.
        comm.reset();
        QCOMPARE(AppProcess::sqlite(db, "select count(*), min(Data + 0), max(Data + 0) from tblQuelmLinkComm where ElementId = '300'"),
                 QStringLiteral("5000|0|4999"));
        // Counts the rows whose number differs from their place in the order of ids, so 0 means
        // that none was swapped, which the count, minimum and maximum above cannot show.
        QCOMPARE(AppProcess::sqlite(db, "select count(*) from (select Data + 0 as d, row_number() over (order by id) - 1 as n "
                                        "from tblQuelmLinkComm where ElementId = '300') where d != n"),
                 QStringLiteral("0"));
    }

    // A write the database refuses (another connection holds its write
    // lock): logged, its rows kept and written, in order, once it can be.
    void messageLogFailedWriteIsKeptAndReported()
    {
        startLink();
        const QString db = freshLog();
        QuelmLinkLogWriter_c *writer = comm->messageLogWriter();
        {
            // The connection and its query live in this block only: Qt requires that no copy of
            // either is left when removeDatabase is called by name.
            QSqlDatabase blocker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocker"));
            blocker.setDatabaseName(db);
            QVERIFY(blocker.open());
            QSqlQuery lock(blocker);
            // BEGIN IMMEDIATE takes the write lock at once, without writing anything, so the log's
            // writer is refused until the ROLLBACK.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            for (const char *data : {"1", "2", "3"})
                comm->eventAdd({QStringLiteral("DV"), QStringLiteral("Tx"), QStringLiteral("Data"), QStringLiteral("301"),
                                QStringLiteral("1"), QLatin1String(data)});
            QTRY_VERIFY_WITH_TIMEOUT(LogCapture::count("3 rows of the message log not written, kept to write again: database is locked") == 1, 10000);
            QCOMPARE(writer->rowsWaitingToRetry(), 3);
            // With a wait of 0 this is a plain question, and rows kept for another try count as
            // not written.
            QVERIFY(!comm->waitForMessageLog(0));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            blocker.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("blocker"));
        // No new row is handed over after the lock is gone: the writer has to try again by itself.
        // The text 1 2 3 shows that no row is missing, doubled or out of order.
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(db, "select group_concat(Data, ' ') from (select Data from tblQuelmLinkComm "
                                                         "where ElementId = '301' order by id)"),
                                  QStringLiteral("1 2 3"), 10000);
        QVERIFY(comm->waitForMessageLog(5000));
        QCOMPARE(writer->rowsLost(), quint64(0));
        QCOMPARE(LogCapture::count("3 rows of the message log written after a failed write"), 1);
    }

    void closedForRemovalAndSetUpAgain()
    {
        startLink();
        comm->loggingEnabledSet(true);
        const QString db = comm->databasePath();
        // Closing also switches the log off, so no later frame opens the file again while it is
        // being removed.
        comm->closeDatabase();
        QVERIFY(!comm->loggingEnabled());
        // Succeeds only if the file was there, so the database that is set up next is a new one.
        QVERIFY(QFile::remove(db));
        comm->loggingEnabledSet(true);
        QVERIFY(comm->loggingEnabled());
        const quint8 d = 7;
        comm->txFormattedMsg(Q::QL_MSG_DATA, 200, 1, &d);
        QVERIFY(flushed());
        // The first sent row of the new file has the element's name, so the names are in place
        // again as well as the table.
        QCOMPARE(AppProcess::sqlite(db, "select ElementId, Data from tblQuelmLinkComm where Direction = 'Tx' order by id limit 1"),
                 QStringLiteral("BREW_TANK_TEMP(200)|7"));
    }
};

DU_TEST_MAIN(TestQuelmLinkComm)
#include "tst_quelmlinkcomm.moc"
