// The link application's events and commands over the real transport and
// data layer in their threads and the gateway simulator: alarms and
// customer-care notices only while enabled, the alarm state answered
// always, a machine event's follow-up requests in order, the activation
// from the cloud, the debug log switch (once, "LogEnabled" unwritten), the
// file-transfer start table through a stand-in file-transfer session
// (0 / 254 / 253 at the simulator, the session started in the GUI
// thread), the transfer result of another session, the grounds-bin and
// 12-hour conversions, and a cloud writing a setting while the GUI thread
// edits the same owner (run under the thread sanitizer).

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "Locale.h"
#include "../gatewaylink/LinkThreads.h"
#include "Model.h"
#include "PythonIni.h"
#include "QuelmLink.h"
#include "QuelmLinkDispatcher.h"
#include "TestRoot.h"

#include <QtTest>

#include <QSettings>

#include <atomic>
#include <thread>

namespace {

// The file-transfer session as the link application reaches it: what it
// supports, whether it runs, and the starts it got, in its own thread.
class FileTransferStandIn : public QObject
{
    Q_OBJECT

public:
    bool importOk = true;
    bool exportOk = true;
    bool running = false;
    QStringList starts;
    bool startsInGuiThread = true;

public slots:
    void slot_StartImport(uchar session, uchar type, uchar modifier) { note(QStringLiteral("import %1 %2 %3").arg(session).arg(type).arg(modifier)); }
    void slot_StartExport(uchar session, uchar type, uchar modifier) { note(QStringLiteral("export %1 %2 %3").arg(session).arg(type).arg(modifier)); }
    void slot_StartSoftwareUpdate(uchar session) { note(QStringLiteral("software %1").arg(session)); }

private:
    void note(const QString &start)
    {
        startsInGuiThread = startsInGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        starts << start;
        // The session switches the gateway's storage over as it starts.
        QuelmLinkData.sendGatewayMSDEnable(true);
    }
};

} // namespace

class TestQuelmLinkCommands : public QObject
{
    Q_OBJECT

    GatewaySimulator sim;
    LinkThreads link;
    FileTransferStandIn transfer;
    QVector<GatewayFrame> rx;

    QVector<GatewayFrame> typed(int type, int id) const
    {
        QVector<GatewayFrame> out;
        for (const GatewayFrame &f : rx)
            if (f.id == id && f.type == type)
                out << f;
        return out;
    }
    QStringList events() const
    {
        QStringList out;
        for (const GatewayFrame &f : rx)
            if (f.type == GatewaySimulator::TYPE_EVENT && f.id != 8003)
                out << GatewaySimulator::describe(f);
        return out;
    }
    void enable(bool on)
    {
        QuelmLink.enabledSet(on);
        QTRY_COMPARE(QuelmLink.enabledNow(), on);
    }

private slots:
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        ControlBoard.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        connect(&sim, &GatewaySimulator::frameReceived, this, [this](const GatewayFrame &f) {
            if (f.id != GatewaySimulator::ID_CONNECT_MANAGEMENT)
                rx << f;
        });
        // The stand-in session fills the seams as the file transfer will.
        auto &ft = QuelmLink_c::fileTransferServices();
        ft.importSupported = [this](quint8 type) { return transfer.importOk && type < 20; };
        ft.exportSupported = [this](quint8 type) { return transfer.exportOk && type < 20; };
        ft.busy = [this] { return transfer.running; };
        ft.sessionId = [] { return quint8(3); };
        ft.sessionResult = [] { return quint8(1); };
        // As the session does: the start signals reach its start slots.
        connect(&QuelmLink, &QuelmLink_c::sig_StartImport, &transfer, &FileTransferStandIn::slot_StartImport);
        connect(&QuelmLink, &QuelmLink_c::sig_StartExport, &transfer, &FileTransferStandIn::slot_StartExport);
        connect(&QuelmLink, &QuelmLink_c::sig_StartSoftwareUpdate, &transfer, &FileTransferStandIn::slot_StartSoftwareUpdate);
        // As main fills the data layer's start question.
        QuelmLinkData_c::remoteServices().call = [](QuelmLinkData_c::enum_RemoteQuery q, quint16 a, quint8 b, quint8 c) -> quint8 {
            return q == QuelmLinkData_c::REMOTE_START_FILE_TRANSFER ? quint8(QuelmLink.startFileTransfer(quint8(a), b, c)) : 0;
        };
        sim.setGatewaySide(true);
        sim.setAliveInterval(2000);
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        link.threads.init();
        QuelmLink.signalConnects();
        QuelmLink.init();
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.connectedGet(), 10000);
        // Controls need a level; debug features level 2.
        sim.send(GatewaySimulator::TYPE_CONTROL, 7500, QByteArray(1, 2));
        QTRY_COMPARE(QuelmLinkData.controlLevel(), quint8(2));
    }

    void cleanupTestCase()
    {
        QuelmLink.dispatcher()->stop();
        QuelmLinkComm.stop();
        link.threads.close();
    }

    // Disabled: nothing goes out, the alarm state is still answered ("false"
    // with nothing active), the active alarms send nothing.
    void disabledLinkSendsNoEvents()
    {
        enable(false);
        rx.clear();
        emit EventManager.sigQLAlarmActivation(10020);
        emit EventManager.sigQLMachineEvent(63);
        emit EventManager.sig_CustomerCareOnCount(2);
        sim.send(GatewaySimulator::TYPE_REQUEST, 8004);
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_DATA, 8004).size(), 1);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 8004).at(0).data, QByteArray("\x01", 1));
        sim.send(GatewaySimulator::TYPE_REQUEST, 8000);
        QTest::qWait(500);
        for (int id : {8000, 8001, 8002, 8005})
            QCOMPARE(typed(GatewaySimulator::TYPE_EVENT, id).size(), 0);
    }

    void enabledEventsAndFollowUps()
    {
        enable(true);
        QStringList asked;
        QuelmLinkData_c *d = &QuelmLinkData;
        QList<QMetaObject::Connection> spies;
        auto note = [&asked](const QString &what) { return [&asked, what] { asked << what; }; };
        spies << connect(d, &QuelmLinkData_c::sig_ReqDoorStatus, this, [&asked](quint8 door) { asked << QString("door %1").arg(door); },
                         Qt::DirectConnection);
        spies << connect(d, &QuelmLinkData_c::sig_ReqCleanCycleStatus, this, note("clean status"), Qt::DirectConnection);
        spies << connect(d, &QuelmLinkData_c::sig_ReqCleanCycleCountUser, this, note("clean user"), Qt::DirectConnection);
        spies << connect(d, &QuelmLinkData_c::sig_ReqCleanCycleCountLifetime, this, note("clean lifetime"), Qt::DirectConnection);
        spies << connect(d, &QuelmLinkData_c::sig_ReqCleanCycleErrorCountUser, this, note("clean errors user"), Qt::DirectConnection);
        spies << connect(d, &QuelmLinkData_c::sig_ReqCleanCycleErrorCountLifetime, this, note("clean errors lifetime"),
                         Qt::DirectConnection);
        spies << connect(d, &QuelmLinkData_c::sig_ReqHopperLevel, this, [&asked](quint8 h) { asked << QString("hopper %1").arg(h); },
                         Qt::DirectConnection);
        rx.clear();
        emit EventManager.sigQLAlarmActivation(10020);
        emit EventManager.sigQLAlarmDeActivation(10020);
        emit EventManager.sigQLMachineEvent(63);
        emit EventManager.sigQLMachineEvent(81);
        emit EventManager.sigQLMachineEvent(72);
        emit EventManager.sigQLMachineEvent(140);
        emit EventManager.sig_CustomerCareOnCount(2);
        emit EventManager.sig_CustomerCareTimeout(3);
        for (auto &c : spies)
            disconnect(c);
        QTRY_COMPARE(events().size(), 8);
        QCOMPARE(events(), QStringList({"alarm 10020", "alarm cleared 10020", "machine event 63", "machine event 81",
                                           "machine event 72", "machine event 140", "customer care 2", "customer care 3"}));
        QCOMPARE(asked, QStringList({"door 0", "door 1", "door 2", "clean status", "clean user", "clean lifetime", "clean errors user",
                                     "clean errors lifetime", "hopper 2"}));
    }

    // An active alarm: the state true, the active alarms listed; then cleared.
    void alarmStateAndActiveAlarms()
    {
        enable(true);
        EventManager.activate("WaterPumpStalled");
        rx.clear();
        sim.send(GatewaySimulator::TYPE_REQUEST, 8004);
        sim.send(GatewaySimulator::TYPE_REQUEST, 8000);
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_DATA, 8004).size(), 1);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 8004).at(0).data, QByteArray("\x02", 1));
        QTRY_VERIFY(events().contains("alarm 10020"));
        EventManager.deActivate("WaterPumpStalled");
        rx.clear();
        sim.send(GatewaySimulator::TYPE_REQUEST, 8004);
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_DATA, 8004).size(), 1);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 8004).at(0).data, QByteArray("\x01", 1));
    }

    // The activation from the cloud: a change only, answered with 330, saved within 5 s.
    void activationFromTheCloud()
    {
        enable(true);
        QuelmLink.saveModified();
        rx.clear();
        sim.send(GatewaySimulator::TYPE_DATA, 330, QByteArray("\x02", 1));
        QTest::qWait(500);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 330).size(), 0);
        sim.send(GatewaySimulator::TYPE_DATA, 330, QByteArray("\x01", 1));
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_DATA, 330).size(), 1);
        QVERIFY(!QuelmLink.enabledGet());
        const QString file = AppPaths.nvmRootFolder() + "settings/MachineSettings_QuelmLinkSettings.ini";
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(file).value("General/ENABLED"), QString("false"), 8000);
    }

    // Feature 0 twice: one switch, one log line, the file left alone; its
    // status follows; an unknown feature reports nothing.
    void debugLogFeature()
    {
        const QString file = AppPaths.nvmRootFolder() + "settings/MachineSettings_QuelmLinkSettings.ini";
        QSignalSpy changed(&QuelmLink, &QuelmLink_c::sig_LoggingEnabledChanged);
        rx.clear();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7525, QByteArray(1, 0));
        sim.send(GatewaySimulator::TYPE_CONTROL, 7525, QByteArray(1, 0));
        sim.send(GatewaySimulator::TYPE_REQUEST, 501, QByteArray(1, 0));
        sim.send(GatewaySimulator::TYPE_REQUEST, 501, QByteArray(1, 7));
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_DATA, 501).size(), 1);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 501).at(0).data, QByteArray("\x00\x02", 2));
        QCOMPARE(changed.count(), 1);
        QVERIFY(QuelmLink.loggingEnabledGet());
        QTRY_VERIFY(QuelmLinkComm.loggingEnabled());
        QCOMPARE(PythonIni::read(file).value("General/LogEnabled"), QString("false"));
        sim.send(GatewaySimulator::TYPE_CONTROL, 7526, QByteArray(1, 0));
        QTRY_VERIFY(!QuelmLink.loggingEnabledGet());
        QCOMPARE(changed.count(), 2);
    }

    void fileTransferStart_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("start");
        QTest::newRow("import idle") << 0 << 3 << false << true << 0 << "import 0 3 9";
        QTest::newRow("software import") << 0 << 1 << false << true << 0 << "software 0";
        QTest::newRow("tar import") << 3 << 4 << false << true << 0 << "import 3 4 9";
        QTest::newRow("export") << 1 << 5 << false << true << 0 << "export 1 5 9";
        QTest::newRow("tar export software") << 4 << 1 << false << true << 0 << "export 4 1 9";
        QTest::newRow("import busy") << 0 << 3 << true << true << 254 << "";
        QTest::newRow("export busy") << 1 << 3 << true << true << 254 << "";
        QTest::newRow("import unsupported") << 0 << 3 << false << false << 253 << "";
        QTest::newRow("unsupported while busy") << 1 << 3 << true << false << 253 << "";
        QTest::newRow("idle session") << 2 << 3 << false << true << 253 << "";
        QTest::newRow("session 5") << 5 << 1 << false << true << 253 << "";
    }
    void fileTransferStart()
    {
        QFETCH(int, session);
        QFETCH(int, type);
        QFETCH(bool, busy);
        QFETCH(bool, supported);
        QFETCH(int, reply);
        QFETCH(QString, start);
        transfer.running = busy;
        transfer.importOk = transfer.exportOk = supported;
        transfer.starts.clear();
        rx.clear();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7552, QByteArray() + char(session) + char(type) + char(9));
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_CONTROL, 7552).size(), 1);
        QCOMPARE(typed(GatewaySimulator::TYPE_CONTROL, 7552).at(0).data, QByteArray() + char(session) + char(reply));
        QTRY_COMPARE(transfer.starts, start.isEmpty() ? QStringList() : QStringList(start));
        QVERIFY(transfer.startsInGuiThread);
        // A started session switches the storage over (7553 in the trace).
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_CONTROL, 7553).size(), start.isEmpty() ? 0 : 1);
    }

    // No file transfer wired (its seams empty): a start is answered busy.
    void fileTransferStartUnwired()
    {
        auto &ft = QuelmLink_c::fileTransferServices();
        const QuelmLink_c::struct_FileTransferServices filled = ft;
        ft.importSupported = nullptr;
        ft.exportSupported = nullptr;
        ft.busy = nullptr;
        transfer.starts.clear();
        rx.clear();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7552, QByteArray("\x00\x03\x09", 3));
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_CONTROL, 7552).size(), 1);
        QCOMPARE(typed(GatewaySimulator::TYPE_CONTROL, 7552).at(0).data, QByteArray("\x00\xFE", 2));
        ft = filled;
        QCOMPARE(transfer.starts, QStringList());
    }

    // The result of the current session (3), and of another: 6.
    void fileTransferResult()
    {
        // The cloud's questions alone (the simulator acknowledges no answer).
        sim.setAckMode(GatewaySimulator::ACK_NONE);
        rx.clear();
        sim.send(GatewaySimulator::TYPE_REQUEST, 730, QByteArray(1, 3));
        sim.send(GatewaySimulator::TYPE_REQUEST, 730, QByteArray(1, 0));
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_DATA, 730).size(), 2);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 730).at(0).data, QByteArray("\x03\x01", 2));
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 730).at(1).data, QByteArray("\x00\x06", 2));
        sim.setAckMode(GatewaySimulator::ACK_DATA);
    }

    // Reset 12: the last sent day forgotten; the next check sends the day
    // seven days back.
    void dayPartResetFromTheCloud()
    {
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        enable(true);
        sim.setCloud(true);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.loggerCloudConnectGet(), 5000);
        const QString file = AppPaths.machineDataWorkingGet(false) + "DayPartData.dat";
        {
            QSettings s(file, QSettings::IniFormat);
            s.setValue("DayPartLastSendDate", QDate(2026, 3, 9));
        }
        QStringList reports;
        auto c = connect(&QuelmLinkData, &QuelmLinkData_c::sig_ReqCupCountReport, this,
                         [&reports](quint8, quint8, quint8 y, quint8 m, quint8 d) { reports << QString("%1-%2-%3").arg(y).arg(m).arg(d); },
                         Qt::DirectConnection);
        // Nothing to send while yesterday was the last day sent.
        QuelmLink.slot_DailyPushSendCheck();
        QTest::qWait(300);
        QCOMPARE(reports, QStringList());
        rx.clear();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7507, QByteArray(1, 12));
        QTRY_COMPARE(typed(GatewaySimulator::TYPE_CONTROL, 7501).size(), 1);
        QTRY_VERIFY(!QSettings(file, QSettings::IniFormat).contains("DayPartLastSendDate"));
        QuelmLink.slot_DailyPushSendCheck();
        QTRY_VERIFY(!reports.isEmpty());
        QCOMPARE(reports.first(), QString("26-3-3"));
        disconnect(c);
        QuelmLink.resendDayPartCounts(7);
        DateTime.setClock(nullptr);
    }

    // A clock write is checked before anything is set: month 13 and hour 25
    // never reach the clock; a real date is saved once, through the clock
    // service (recorded on the test root, never run).
    void clockWrite()
    {
        auto dates = [] { return TestRoot::recordedCommands().filter(QRegularExpression("^date ")); };
        const int before = dates().size();
        auto write = [](quint8 yy, quint8 mm, quint8 dd, quint8 hh, quint8 mi, quint8 ss) {
            // From another thread, as the data layer calls it; the
            // dispatcher needs this (the GUI) thread's loop meanwhile.
            std::atomic<bool> done{false};
            std::thread t([=, &done] {
                QuelmLink.slot_SetCurLocTimeDate(yy, mm, dd, hh, mi, ss);
                done = true;
            });
            while (!done)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            t.join();
        };
        write(24, 13, 15, 13, 45, 0);
        write(24, 3, 15, 25, 45, 0);
        write(24, 2, 30, 10, 0, 0);
        QCOMPARE(dates().size(), before);
        write(24, 3, 15, 13, 45, 0);
        QTRY_COMPARE(dates().size(), before + 1);
        QCOMPARE(dates().last(), QString("date 031513452024.00"));
    }

    void groundsBinPercent_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("percent");
        QTest::newRow("at min") << 10.0f << 10.0f << 30.0f << 0;
        QTest::newRow("below min") << 5.0f << 10.0f << 30.0f << 0;
        QTest::newRow("half") << 20.0f << 10.0f << 30.0f << 50;
        QTest::newRow("rounded") << 10.3f << 10.0f << 30.0f << 2;
        QTest::newRow("above max") << 45.0f << 10.0f << 30.0f << 100;
        QTest::newRow("empty range") << 12.0f << 10.0f << 10.0f << 0;
        QTest::newRow("reversed range") << 12.0f << 30.0f << 10.0f << 0;
    }
    void groundsBinPercent()
    {
        QFETCH(float, level);
        QFETCH(float, min);
        QFETCH(float, max);
        QTEST(int(QuelmLink_c::groundsBinPercent(level, min, max)), "percent");
        // The way back: a percentage of the range, capped at 100.
        QCOMPARE(QuelmLink_c::groundsBinLevel(50, 10.0f, 30.0f), 20.0f);
        QCOMPARE(QuelmLink_c::groundsBinLevel(200, 10.0f, 30.0f), 30.0f);
        QCOMPARE(QuelmLink_c::groundsBinLevel(50, 10.0f, 10.0f), 10.0f);
    }

    void hour12_data()
    {
        QTest::addColumn<int>("hour24");
        QTest::addColumn<int>("hour12");
        QTest::addColumn<bool>("pm");
        QTest::newRow("midnight") << 0 << 12 << false;
        QTest::newRow("6") << 6 << 6 << false;
        QTest::newRow("noon") << 12 << 12 << true;
        QTest::newRow("18") << 18 << 6 << true;
        QTest::newRow("23") << 23 << 11 << true;
    }
    void hour12()
    {
        QFETCH(int, hour24);
        quint8 h = 0;
        bool pm = false;
        QuelmLink_c::hour12From24(quint8(hour24), h, pm);
        QTEST(int(h), "hour12");
        QTEST(pm, "pm");
    }

    // The cloud writes the ready band over and over while the GUI thread
    // edits the same owner: every write lands in the GUI thread, so the
    // owner is never touched from two threads (the sanitizer run checks).
    void cloudWritesWhileTheScreenEdits()
    {
        Locale.setMeasurementUnits(Locale_c::Metric);
        rx.clear();
        for (int i = 0; i < 40; ++i)
            sim.send(GatewaySimulator::TYPE_DATA, 246, QByteArray("\x00\x00\x14", 3)); // 2.0 C
        QElapsedTimer t;
        t.start();
        while (typed(GatewaySimulator::TYPE_DATA, 246).size() < 40 && t.elapsed() < 10000) {
            ControlBoard.tankTempReadyDeltaSet(2.0);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 246).size(), 40);
        QCOMPARE(typed(GatewaySimulator::TYPE_DATA, 246).last().data, QByteArray("\x00\x00\x14", 3));
        QCOMPARE(sim.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestQuelmLinkCommands)
#include "tst_quelmlinkcommands.moc"
