// The global transport in its row of the thread table, as the program runs
// it: set up in "QuelmLink Comm Task", fed from other threads at once, and
// switched (log, watchdogs, the database's release) from the GUI thread and
// from a stand-in of the data layer's thread, each call answering with the
// value in force.

#include "AppPaths.h"
#include "AppProcess.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "Model.h"
#include "QuelmLinkComm.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"
#include "Threads.h"

#include <QThread>
#include <QtTest>

#include <thread>

namespace {


struct CommThread
{
    QThread thread;
    Threads_c::struct_ThreadDef table[2] = {
        {&thread, &QuelmLinkComm, QStringLiteral("QuelmLink Comm Task"), QThread::HighPriority},
        {nullptr, nullptr, QString(), QThread::IdlePriority},
    };
    Threads_c threads{table};
};

} // namespace

class TestQuelmLinkThread : public QObject
{
    Q_OBJECT

    GatewaySimulator sim;
    CommThread comm;

private slots:
    void initTestCase()
    {
        Model.init();
        EventLog.init();
        EventManager.init();
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
    }

    void startsInItsThreadAndOpens()
    {
        ThreadSignalSpy opened(&QuelmLinkComm, SIGNAL(sig_QuelmlinkOpen()));
        ThreadSignalSpy changed(&QuelmLinkComm, SIGNAL(sig_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type)));
        comm.threads.init();
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(QuelmLinkComm.thread()->objectName(), QStringLiteral("QuelmLink Comm Task"));
        // The simulator answers the INIT: the connection arrives queued here.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), QStringList{"1"});
    }

    void framesFromManyThreadsArriveWholeAndInOrder()
    {
        sim.clearReceived();
        auto producer = [](quint16 id) {
            for (int i = 0; i < 200; ++i) {
                const quint8 data[2] = {quint8(i >> 8), quint8(i)};
                QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_DATA, id, 2, data);
            }
        };
        std::thread a(producer, 300), b(producer, 301);
        producer(302);
        a.join();
        b.join();
        QTRY_COMPARE_WITH_TIMEOUT(sim.received().size(), 600, 10000);
        QCOMPARE(sim.badFrames(), 0);
        for (int id : {300, 301, 302}) {
            const QVector<GatewayFrame> frames = sim.receivedWithId(id);
            QCOMPARE(frames.size(), 200);
            for (int i = 0; i < 200; ++i)
                QCOMPARE(frames.at(i).data, QByteArray() + char(i >> 8) + char(i));
        }
        QCOMPARE(QuelmLinkComm.getMsgTxQueueCounter() >= 600u, true);
    }

    void switchesAnswerWithTheValueInForce()
    {
        // The GUI thread switches the log; a thread of its own (the data
        // layer's, in the program) sets and reads the watchdogs.
        QuelmLinkComm.loggingEnabledSet(true);
        QVERIFY(QuelmLinkComm.loggingEnabled());
        unsigned int timeout = 0, duration = 0;
        WatchDog_c::enum_WDMode mode = WatchDog_c::Mode_Off;
        std::thread data([&] {
            QuelmLinkComm.setConnectionWatchDogTimeout(QuelmLinkComm_c::SUBSYS_WD_CLOUD, 600000);
            timeout = QuelmLinkComm.connectionWatchDogTimeout(QuelmLinkComm_c::SUBSYS_WD_CLOUD);
            QuelmLinkComm.setConnectionWatchDogDuration(QuelmLinkComm_c::SUBSYS_WD_CLOUD, 5000);
            duration = QuelmLinkComm.connectionWatchDogDuration(QuelmLinkComm_c::SUBSYS_WD_CLOUD);
            QuelmLinkComm.setConnectionWatchDogMode(QuelmLinkComm_c::SUBSYS_WD_CLOUD, WatchDog_c::Mode_SingleShot);
            mode = QuelmLinkComm.connectionWatchDogMode(QuelmLinkComm_c::SUBSYS_WD_CLOUD);
            QuelmLinkComm.loggingEnabledSet(false);
            QuelmLinkComm.loggingEnabledSet(true);
            QuelmLinkComm.sendDataFlowPauseAccum();
        });
        data.join();
        QCOMPARE(timeout, 600000u);
        QCOMPARE(duration, 5000u);
        QCOMPARE(mode, WatchDog_c::Mode_SingleShot);
        QVERIFY(QuelmLinkComm.loggingEnabled());
        QTRY_COMPARE(sim.receivedWithId(850).size(), 1);
        const QString db = QuelmLinkComm.databasePath();
        QTRY_COMPARE(AppProcess::sqlite(db, "select ElementId, Data from tblQuelmLinkComm where Direction = 'Tx' order by id desc limit 1"),
                     QStringLiteral("DATA_ID_DATA_FLOW_PAUSE_ACCUM(850)|0, 0, 0, 0, 0"));
        // The delete command's close, from the GUI thread: off, file free.
        QuelmLinkComm.closeDatabase();
        QVERIFY(!QuelmLinkComm.loggingEnabled());
        QVERIFY(QFile::remove(db));
    }

    // As main does at aboutToQuit: stop() lets go of the port and timers in
    // the transport thread and returns once done; then the thread ends.
    void stopsAtQuitThenItsThreadEnds()
    {
        QuelmLinkComm.stop();
        QVERIFY(!QuelmLinkComm.portReady());
        comm.threads.close();
        QVERIFY(comm.thread.isFinished());
        QVERIFY(!QuelmLinkComm.portReady());
    }
};

DU_TEST_MAIN(TestQuelmLinkThread)
#include "tst_quelmlinkthread.moc"
