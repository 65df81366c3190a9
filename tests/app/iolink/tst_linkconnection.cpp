// Connection management, supervision, the asset exchange, groups, the board's
// events in the registry and every sender, over the board simulator. The link
// runs in its own thread on a run time the test sets; the test calls the
// supervision tick itself. The test functions tell one story of a link, in
// order: silence, connection, board reset, boot mode, loss, groups.

#include "BoardSimulator.h"
#include "DisplayLink.h"
#include "LinkThread.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "LogCapture.h"
#include "Model.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"
#include "Threads.h"

#include <QMutex>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// The test's thread writes this value and the link's thread reads it through testRunTime, so it is
// atomic. It starts at 0 and is still 0 when the link opens, which is why the times in the first
// test count from there.
std::atomic<quint64> runTimeNow{0};
quint64 testRunTime() { return runTimeNow; }

QByteArray hex(const QString &s) { return BoardCodec::fromHex(s); }

// What the version store and the machine model were told, in the GUI thread.
QStringList peerCalls;

// A marker the display never sends on its own: everything queued before it
// has reached the board once it arrives.
const BoardFrame flushMarker{0, 1, QByteArray("\x7E", 1)};

// One sender call and the single frame the board must receive for it. type and id are the frame's
// header values, and data is its payload as hex text. An empty string means a frame without
// payload, which is not the same as "00", a payload of one zero byte.
struct SenderRow
{
    const char *name;
    std::function<void()> send;
    int type;
    int id;
    const char *data;
};

// senders_data makes one test row per index of this table and senders looks the same index up
// again, so both must see the same order. The table is static and is built on the first call only.
const QVector<SenderRow> &senderRows()
{
    DisplayLink_c &l = DisplayLink;
    // Values of two bytes go out high byte first: a beep of 500 is 01 F4, group 300 is 01 2C, and
    // a volume change of -20 is FF EC, that is 65536 - 20. Volumes for the operation start travel
    // in tenths: 12.34 becomes 123.4, rounds to 123 and is sent as 00 7B, while 0.05 rounds up to
    // 1 and 0.04 down to 0. A negative volume is sent as 0.
    static const QVector<SenderRow> rows = {
        {"request with instance", [&] { l.requestTankTemperature(2); }, 2, 200, "02"},
        {"request tank control", [&] { l.requestBrewTankControlStatus(1); }, 2, 207, "01"},
        {"request doors: instance 255", [&] { l.requestDoorStatus(); }, 2, 216, "FF"},
        {"request without instance", [&] { l.requestPistonCycleCount(); }, 2, 219, "00"},
        {"request water usage", [&] { l.requestWaterUsage(); }, 2, 221, "00"},
        {"request AC current", [&] { l.requestAC_Current(4); }, 2, 240, "04"},
        {"request DC current", [&] { l.requestDC_Current(5); }, 2, 241, "05"},
        {"request piston counts", [&] { l.requestPistonPositionCounts(1); }, 2, 242, "01"},
        {"request frequency counts", [&] { l.requestFreqInCounts(6); }, 2, 333, "06"},
        {"request valve motor: low byte", [&] { l.requestValveMotorStatus(0x1234); }, 2, 336, "34"},
        {"request digital input", [&] { l.requestDigitalInputStatus(9); }, 2, 340, "09"},
        {"request voltages", [&] { l.requestAllVoltages(3); }, 2, 343, "03"},
        {"request motor speed", [&] { l.requestMotorSpeed(4); }, 2, 363, "04"},
        {"request machine status", [&] { l.requestMachineStatus(1); }, 2, 368, "01"},
        {"request pulse counts", [&] { l.requestPulseCounts(2); }, 2, 376, "02"},
        {"request hopper level", [&] { l.requestHopperLevelStatus(2); }, 2, 379, "02"},
        {"request tank fill", [&] { l.requestTankFillControlStatus(0); }, 2, 385, "00"},
        {"request card reader mode", [&] { l.requestVendingCardReaderMode(); }, 2, 438, "00"},
        {"request card reader maker", [&] { l.requestVendingManufacturerCode(); }, 2, 441, "00"},
        {"request card reader serial", [&] { l.requestVendingSerialNumber(); }, 2, 442, "00"},
        {"request card reader model", [&] { l.requestVendingModelNumber(); }, 2, 443, "00"},
        {"request card reader version", [&] { l.requestVendingSoftwareVersion(); }, 2, 444, "00"},
        {"request clean-in-place feature", [&] { l.slot_SendReqForAutoCleanDetection(); }, 2, 501, "04"},
        {"request colour match feature", [&] { l.slot_SendReqForColorMatchFeatureEnabled(); }, 2, 501, "05"},
        {"colour match on", [&] { l.sendColorMatchFeatureEnabled(true); }, 0, 501, "05 02"},
        {"colour match off", [&] { l.sendColorMatchFeatureEnabled(false); }, 0, 501, "05 01"},
        {"request pump pressure", [&] { l.requestWaterPumpPressure(1); }, 2, 611, "01"},
        {"request brew pressure", [&] { l.requestBrewPressure(2); }, 2, 612, "02"},
        {"request piston status", [&] { l.requestPistonStatus(3); }, 2, 613, "03"},
        {"request flow rate", [&] { l.requestWaterFlowRate(); }, 2, 618, "00"},
        {"request error status", [&] { l.requestMachineErrorStatus(4); }, 2, 620, "04"},
        {"request volume change", [&] { l.requestVolumeChange(5); }, 2, 705, "05 00"},
        {"set volume change signed", [&] { l.setVolumeChange(5, -20); }, 0, 705, "05 00 FF EC"},
        {"test dispense start", [&] { l.startTestDebug(); }, 5, 7503, "00 00 00"},
        {"request generic motor", [&] { l.requestGenericMotorControl(3, 4); }, 2, 7545, "03 04"},
        {"beeper", [&] { l.audioBeeperControlSend(500, 250, 3); }, 5, 7557, "00 01 F4 00 FA 03"},
        {"beeper on: reminder settings", [&] { l.beeperOnOff(true); }, 5, 7557, "00 00 64 00 C8 02"},
        {"beeper off", [&] { l.beeperOnOff(false); }, 5, 7557, "00 00 00 00 00 00"},
        {"operation volume in tenths", [&] { l.DispLink_AutoCleanOperationStart(3, 12.34f); }, 5, 7564, "03 00 7B"},
        {"operation volume rounds half up", [&] { l.DispLink_AutoCleanOperationStart(3, 0.05f); }, 5, 7564, "03 00 01"},
        {"operation tiny volume", [&] { l.DispLink_AutoCleanOperationStart(3, 0.04f); }, 5, 7564, "03 00 00"},
        {"operation negative volume", [&] { l.DispLink_AutoCleanOperationStart(3, -1.0f); }, 5, 7564, "03 00 00"},
        {"operation to empty", [&] { l.DispLink_AutoCleanOperationStart(1, DisplayLink_c::OPERATION_TO_EMPTY); }, 5, 7564, "01 FF F0"},
        {"operation to low sensor", [&] { l.DispLink_AutoCleanOperationStart(3, DisplayLink_c::OPERATION_TO_LOW_SENSOR); }, 5, 7564, "03 FF F1"},
        {"operation to full sensor", [&] { l.DispLink_AutoCleanOperationStart(2, DisplayLink_c::OPERATION_TO_FULL_SENSOR); }, 5, 7564, "02 FF FF"},
        {"operation mode none", [&] { l.DispLink_AutoCleanOperationStart(2, DisplayLink_c::OPERATION_NONE); }, 5, 7564, "02 00 00"},
        {"operation stop", [&] { l.DispLink_AutoCleanOperationStop(3); }, 5, 7565, "03"},
        {"group request torque", [&] { l.requestBrewTorqueGroup(); }, 2, 3, ""},
        {"group request sensor", [&] { l.requestBrewSensorGroup(); }, 2, 7, ""},
        {"group request brew data", [&] { l.requestBrewDataGroup(); }, 2, 8, ""},
        {"group request pressure", [&] { l.requestBrewPressureGroup(); }, 2, 9, ""},
        {"group request assets", [&] { l.requestAssetGroup(); }, 2, 99, ""},
        {"version update needed", [&] { l.slot_VersionInfoUpdateNeeded(); }, 2, 99, ""},
        {"group start marker", [&] { l.startGroupDataTransfer(8); }, 4, 8189, "01 00 08"},
        {"group end marker", [&] { l.endGroupDataTransfer(300); }, 4, 8189, "02 01 2C"},
        {"connection management", [&] { l.sendConnectionManagement(DisplayLink_c::CMR_TEST); }, 4, 8190, "04"},
        {"machine event", [&] { l.sendMachineEvent(DisplayLink_c::DL_EVENT_COMM_CONNECT_LOST); }, 1, 8002, "00 02"},
        {"asset protocol", [&] { l.asset_ProtocolVerSend(); }, 3, 8106, "01 00"},
        {"asset version: four bytes", [&] { l.asset_VersionSend(); }, 3, 8100, "31 31 2E 30"},
        {"asset product id", [&] { l.asset_ProdIDSend(); }, 3, 8107, "1D"},
    };
    return rows;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and each one starts from the link
// state and run time the one before it left. bootKeepsLink, for instance, expects a link that is
// already connected. A new function therefore has to fit its place: it should move the run time
// forwards only, and leave the link connected if later functions need that.
class TestLinkConnection : public QObject
{
    Q_OBJECT
    BoardSimulator sim;
    LinkThread link;
    // Both spies live for the whole run, so counts from earlier functions remain in them. A
    // function either clears a spy first or compares with a count it took beforehand.
    ThreadSignalSpy *alive = nullptr;
    ThreadSignalSpy *connectedChanged = nullptr;

    // Moves the run time to at and runs one supervision tick in the link thread.
    void tick(quint64 at)
    {
        // The time is set first, so that the tick already reads it. The blocking call returns only
        // when the tick has run in the link thread, so it must not be made from that thread, where
        // it would wait for itself. The slot is looked up by name at run time, so renaming it
        // would not give a compile error here. Signals from the tick may still be on their way to
        // the test afterwards, hence the waits in the callers.
        runTimeNow = at;
        QMetaObject::invokeMethod(&DisplayLink, "supervisionTick", Qt::BlockingQueuedConnection);
    }

    // Everything the display has sent since the last call.
    QVector<BoardFrame> sent()
    {
        // The marker goes through the display's own send path behind whatever is already queued.
        // Once it is the last frame the board holds, the frames before it are the complete
        // traffic, and an empty result really means that nothing was sent.
        DisplayLink.txFormattedMsg(DL_MSG_DATA, quint16(flushMarker.id), 1, reinterpret_cast<const quint8 *>(flushMarker.data.constData()));
        // On failure QTRY_VERIFY executes a plain return, which would not compile in a function
        // that returns a vector. Inside the void lambda it compiles, and a time-out ends only the
        // lambda after recording the failure.
        [&] { QTRY_VERIFY(!sim.received().isEmpty() && sim.received().last() == flushMarker); }();
        QVector<BoardFrame> frames = sim.received();
        // The marker is taken off so that callers compare only what the link sent, and the board's
        // list is emptied so that the next call starts from here.
        frames.removeLast();
        sim.clearReceived();
        return frames;
    }

    static BoardFrame frame(int type, int id, const char *data) { return {type, id, hex(QString::fromLatin1(data))}; }

    // The frames the display sends when it connects, in their exact order: start marker of group
    // 99 (hex 63), its own items, end marker, and last the request for the board's assets. The
    // request must stay last, because boardRequestsAnswered takes the first seven frames to get
    // the answer without it.
    QVector<BoardFrame> assetExchange() const
    {
        // The serial number field is always ten bytes. Cutting to ten first keeps the padding
        // length from going negative, and a shorter number is filled up with zero bytes.
        QByteArray serial = Model.serialNumberStringGet().toUtf8().left(10);
        serial.append(QByteArray(10 - serial.size(), '\0'));
        return {frame(4, 8189, "01 00 63"), frame(3, 8106, "01 00"), {3, 8100, "11.0"}, {3, 8102, serial},
                {3, 8108, QByteArray(1, char(Model.modelIdGet()))}, frame(3, 8107, "1D"), frame(4, 8189, "02 00 63"),
                frame(2, 99, "")};
    }

private slots:
    void initTestCase()
    {
        // The order matters here. The peers, the simulator, the run time source and the two spies
        // are all in place before link.threads.init() starts the link, so its first frames and
        // signals are seen and its first times come from the test.
        LogCapture::install();
        Model.init();
        Model.serialNumberSet(4711);
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        DisplayLink_c::struct_LinkPeers &peers = DisplayLink_c::peers();
        peers.setIOBoardSerialNum = [](const QString &s) { peerCalls << "serial " + s; };
        peers.setIOBoardProductId = [](quint8 v) { peerCalls << "product " + QString::number(v); };
        peers.setIOBoardModelId = [](quint8 v) { peerCalls << "model " + QString::number(v); };
        peers.setIOBoardProtocolRevision = [](quint16 v) { peerCalls << "protocol " + QString::number(v); };
        peers.setIOBoardHardwareRevision = [](quint8 v) { peerCalls << "hardware " + QString::number(v); };
        peers.setHVIOBoardHardwareRevision = [](quint8 v) { peerCalls << "hvio hardware " + QString::number(v); };
        peers.hvioConnectedStatusSet = [](bool v) { peerCalls << QString("hvio connected ") + (v ? "true" : "false"); };
        // These values come back in the "beeper on" sender row: 100, 200 and 2 are expected there
        // as 00 64 00 C8 02.
        peers.audioAlert = [] { return DisplayLink_c::struct_AudioAlert{100, 200, 2}; };

        // The board must not answer by itself, or silentBoard would not see a silent board. From
        // here on it is heard only when a test makes it send.
        sim.setAnswerConnectionManagement(false);
        // The board gets the display's own model id, so the model check in
        // periodicAfterSilenceConnects can log a compatible device.
        sim.setAssets("2.10", "IO12345", 30, int(Model.modelIdGet()));
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        DisplayLink_c::setRunTimeSourceForTesting(testRunTime);
        alive = new ThreadSignalSpy(&DisplayLink, SIGNAL(signalIOAliveStatus(bool)));
        connectedChanged = new ThreadSignalSpy(&DisplayLink, SIGNAL(sig_IOConnected_Changed()));
        link.threads.init();
        QTRY_VERIFY(DisplayLink.portReady());
        // Set-up: connection management INIT, then the power-up machine event.
        QCOMPARE(sent(), (QVector<BoardFrame>{frame(4, 8190, "01"), frame(1, 8002, "00 01")}));
        // The change signal comes once during set-up although the link is not connected yet. Later
        // functions therefore compare with a count they took before, not with a fixed number.
        QTRY_COMPARE(connectedChanged->count(), 1);
        QVERIFY(!DisplayLink.IOConnected());
    }

    void cleanupTestCase()
    {
        // The threads are closed before the spies are deleted, so the link is no longer emitting
        // signals when its listeners go.
        link.threads.close();
        delete alive;
        delete connectedChanged;
    }

    // The first periodic message about 1000 ms after open, one a second
    // after; "NoCommError" only after more than 3000 ms, then on every tick.
    void silentBoard()
    {
        tick(500);
        QCOMPARE(sent(), QVector<BoardFrame>());
        tick(1000);
        QCOMPARE(sent(), QVector<BoardFrame>{frame(4, 8190, "02")});
        // Of these four ticks only those at 2000 and 3000 are a full second after the previous
        // message, so two frames are expected and the ticks at 1500 and 2500 add none. At 3000 the
        // silence has lasted exactly 3000 ms, which is not yet too long.
        tick(1500);
        tick(2000);
        tick(2500);
        tick(3000);
        QCOMPARE(sent(), (QVector<BoardFrame>{frame(4, 8190, "02"), frame(4, 8190, "02")}));
        // Signals queued from the link thread are delivered first. Without this a count of 0 could
        // merely mean that a signal had not arrived yet.
        QCoreApplication::processEvents();
        QCOMPARE(alive->count(), 0);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR));

        tick(3001);
        QTRY_COMPARE(alive->count(), 1);
        QCOMPARE(alive->last(), QStringList{"false"});
        QTRY_VERIFY(EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR));
        // The second tick past the limit reports the silence again. No frame goes out at 3001 or
        // 3500, since the next periodic message is not due before 4000.
        tick(3500);
        QTRY_COMPARE(alive->count(), 2);
        QCOMPARE(sent(), QVector<BoardFrame>());
        // A board that was never heard raises only the "no communication" event. The "loss" event
        // needs a connection that existed before, as in lossInTestModeAndBack.
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR));
    }

    // PERIODIC after silence: connected, exactly the asset exchange, events cleared.
    void periodicAfterSilenceConnects()
    {
        ThreadSignalSpy txComplete(&DisplayLink, SIGNAL(sig_AssetGroupTxComplete()));
        ThreadSignalSpy rxComplete(&DisplayLink, SIGNAL(sig_AssetGroupRxComplete()));
        ThreadSignalSpy version(&DisplayLink, SIGNAL(signalIOVersionNumberReceive(QString)));
        ThreadSignalSpy boot(&DisplayLink, SIGNAL(signalIOBootVersionNumberReceive(QString)));
        alive->clear();
        peerCalls.clear();
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        QTRY_COMPARE(alive->count(), 1);
        QCOMPARE(alive->last(), QStringList{"true"});
        QVERIFY(DisplayLink.IOConnected());
        QCOMPARE(sent(), assetExchange());
        QCOMPARE(txComplete.count(), 1);
        QTRY_VERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR));
        QCOMPARE(LogCapture::count("CMR_PERIODIC First One"), 0); // that line goes to the message log only
        QVERIFY(LogCapture::count("Received first CMR_PERIODIC message") >= 1);

        // The board's answer to the asset request.
        QTRY_COMPARE(rxComplete.count(), 1);
        // No wait is needed for the two versions: the signal for the end of the asset group,
        // awaited just above, comes after the items inside the group.
        QCOMPARE(version.last(), QStringList{"2.10"});
        QCOMPARE(boot.last(), QStringList{"1.03"});
        // The peers run in the GUI thread, so their calls can arrive later than the signals and
        // are waited for. The list is compared as a whole, which checks the order of the items and
        // that nothing else was passed on.
        QTRY_COMPARE(peerCalls, (QStringList{"protocol 100", "serial IO12345", "product 30",
                                             "model " + QString::number(Model.modelIdGet()), "hardware 2"}));
        QCOMPARE(LogCapture::count("DispLink_ProcessAsset_ModelIDReceive: COMPATIBLE DEVICE CONNECTED"), 1);
        const QByteArray messages = TestRoot::readFile("/opt/Quelm/nvm/debugLOCMsg.txt");
        QVERIFY(messages.contains(" DispLink_ProcessConnectionManagement: CMR_PERIODIC First One\r\n"));
    }

    // A later INIT: the board restarted. Reset logged, assets exchanged again,
    // an event-log row; the link stays connected.
    void laterInitLogsBoardReset()
    {
        ThreadSignalSpy reset(&DisplayLink, SIGNAL(signalResetVerifiedConnection()));
        peerCalls.clear();
        // Taken before the INIT, to show below that a board restart does not count as a change of
        // the connection.
        const int changedBefore = connectedChanged->count();
        runTimeNow = 3600;
        sim.sendConnectionManagement(BoardSimulator::CM_INIT);
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(sent(), assetExchange());
        QVERIFY(LogCapture::count("CMR_INIT - Possible IO Board Reset ") >= 1);
        QVERIFY(TestRoot::readFile("/opt/Quelm/nvm/debugLOCMsg.txt").contains(" DispLink_ProcessConnectionManagement: CMR_INIT - Possible IO Board Reset\r\n"));
        QTRY_VERIFY(peerCalls.contains("hvio connected true"));
        // The HVIO state is told first, before any item of the board's new asset answer is passed
        // on.
        QCOMPARE(peerCalls.first(), QString("hvio connected true"));
        QCOMPARE(connectedChanged->count(), changedBefore);
        QVERIFY(DisplayLink.IOConnected());
        QSqlQuery q(EventLog.database());
        // The row is found by the 218 in its Event column. The three data columns are joined into
        // one string, so one comparison shows that each holds N/A.
        QVERIFY(q.exec("select Data2, Data3, Data4 from tblEvents where Event like '%218%'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString() + q.value(1).toString() + q.value(2).toString(), QString("N/AN/AN/A"));
        sent(); // the board's asset answer has nothing for the display to send
    }

    // BOOT keeps the link; the next PERIODIC ends boot mode.
    void bootKeepsLink()
    {
        ThreadSignalSpy bootChanged(&DisplayLink, SIGNAL(sig_IOInBootChanged()));
        const int changedBefore = connectedChanged->count();
        sim.sendConnectionManagement(BoardSimulator::CM_BOOT);
        QTRY_COMPARE(bootChanged.count(), 1);
        QVERIFY(DisplayLink.ioInBootGet());
        QVERIFY(DisplayLink.IOConnected());
        // For BOOT the display only asks for the board's assets. It does not send its own items,
        // unlike after INIT.
        QCOMPARE(sent(), QVector<BoardFrame>{frame(2, 99, "")});
        // The connection's change signal also comes when boot mode begins or ends, although
        // IOConnected() stays true throughout. Hence one more here and a second one after the
        // PERIODIC.
        QTRY_COMPARE(connectedChanged->count(), changedBefore + 1);
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        QTRY_COMPARE(bootChanged.count(), 2);
        QVERIFY(!DisplayLink.ioInBootGet());
        QTRY_COMPARE(connectedChanged->count(), changedBefore + 2);
        QVERIFY(DisplayLink.IOConnected());
        // This PERIODIC ends boot mode on a link that was never lost, so no new asset exchange
        // follows.
        QCOMPARE(sent(), QVector<BoardFrame>());
    }

    // Loss in test mode: one machine event, "LossOfCommError", test mode and
    // the connection end (two change signals); the board heard again clears it.
    void lossInTestModeAndBack()
    {
        ThreadSignalSpy testChanged(&DisplayLink, SIGNAL(sig_IOInTestChanged()));
        // The TEST message is the last one heard before the silence, so the 3000 ms limit counts
        // from 4000.
        runTimeNow = 4000;
        sim.sendConnectionManagement(BoardSimulator::CM_TEST);
        QTRY_VERIFY(DisplayLink.ioInTestGet());
        QCOMPARE(sent(), QVector<BoardFrame>{frame(2, 99, "")});
        const int changedBefore = connectedChanged->count();
        // Silence stops only what the simulator sends. It goes on recording what it receives, so
        // sent() still works below.
        sim.setSilent(true);
        // The last periodic message went out at 3000. Several seconds have passed since, yet one
        // tick sends a single message and does not make up for the missed ones.
        tick(7000); // exactly 3000 ms: still connected (and one periodic message)
        QCOMPARE(sent(), QVector<BoardFrame>{frame(4, 8190, "02")});
        QVERIFY(DisplayLink.IOConnected());
        // 7001 - 4000 is 3001 ms, the first value over the limit. The machine event is sent on
        // this tick only: the tick at 7500 sends nothing more, and the next periodic message is
        // not due before 8000.
        tick(7001);
        QCOMPARE(sent(), QVector<BoardFrame>{frame(1, 8002, "00 02")});
        QVERIFY(!DisplayLink.IOConnected());
        QVERIFY(!DisplayLink.ioInTestGet());
        QTRY_COMPARE(connectedChanged->count(), changedBefore + 2);
        QTRY_VERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR));
        tick(7500);
        QCOMPARE(sent(), QVector<BoardFrame>());
        QCOMPARE(alive->last(), QStringList{"false"});

        // The first PERIODIC is dropped by the silent simulator. Only the second reaches the
        // display, which then treats the link as newly connected and exchanges the assets in full.
        runTimeNow = 7600;
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC); // silent: not sent
        sim.setSilent(false);
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        QTRY_VERIFY(DisplayLink.IOConnected());
        QCOMPARE(sent(), assetExchange());
        QTRY_VERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR));
        // Two changes in all: test mode on with the TEST message, and off with the loss. The
        // return of the board does not bring test mode back.
        QCOMPARE(testChanged.count(), 2);
        sent();
    }

    // The vending group closes by time-out (once), by the board's end marker
    // or by its abort.
    void vendingGroup()
    {
        ThreadSignalSpy timeout(&DisplayLink, SIGNAL(signalGroupVendingTransferTimeout()));
        ThreadSignalSpy aborted(&DisplayLink, SIGNAL(signalGroupVendingDataTransferAbortReceived()));
        // Start and end marker are both sent at 8000 and the time-out falls at 8250. This limit
        // includes its last value: 249 ms is still open, 250 ms closes the group. The 3000 ms
        // supervision limit, in contrast, has to be exceeded.
        runTimeNow = 8000;
        DisplayLink.startGroupVendingDataTransfer();
        DisplayLink.endGroupVendingDataTransfer();
        QCOMPARE(sent(), (QVector<BoardFrame>{frame(4, 8189, "01 00 66"), frame(4, 8189, "02 00 66")}));
        tick(8249);
        QCoreApplication::processEvents();
        QCOMPARE(timeout.count(), 0);
        tick(8250);
        QTRY_COMPARE(timeout.count(), 1);
        QVERIFY(!DisplayLink.groupVendingTransferActive());
        // The group is already closed, so neither a later tick nor the board's late end marker may
        // report a second time-out.
        tick(8500);
        sim.sendGroupMarker(2, 102); // late end marker: nothing further
        sent();
        QCoreApplication::processEvents();
        QCOMPARE(timeout.count(), 1);

        // Now the simulator answers the group with its end marker, and the group closes without
        // any tick. The tick at 9300 is 300 ms after the start and would bring a time-out if the
        // group were still open. The unchanged count at the end of this function covers it.
        sim.setAnswerVendingGroup(true);
        runTimeNow = 9000;
        DisplayLink.startGroupVendingDataTransfer();
        DisplayLink.endGroupVendingDataTransfer();
        QTRY_VERIFY(!DisplayLink.groupVendingTransferActive());
        tick(9300);
        sim.setAnswerVendingGroup(false);

        // With the automatic answer off again, this group stays open until the abort marker, whose
        // first byte is 255. The tick at 9700 is again past 250 ms and must not add a time-out.
        runTimeNow = 9400;
        DisplayLink.startGroupVendingDataTransfer();
        sim.sendGroupMarker(255, 102);
        QTRY_COMPARE(aborted.count(), 1);
        QVERIFY(!DisplayLink.groupVendingTransferActive());
        tick(9700);
        QCoreApplication::processEvents();
        QCOMPARE(timeout.count(), 1);
        sent();
        // No later function calls tick, so the link is not supervised again and remains connected
        // for the rest of the run.
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC); // stay connected
    }

    // Group markers, asset items and their length tests. Every frame is
    // followed by a marker frame, so "ignored" is known once the marker is in.
    void boardElements_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("args");
        // signal is a signature as text, count the number of emissions expected, and args the
        // arguments of the first one as strings. Rows with count 0 name the signal that must stay
        // quiet, and their args are not looked at.
        auto row = [](const char *name, int type, int id, const char *data, const char *signal, int count, const QStringList &args) {
            QTest::newRow(name) << type << id << QString(data) << QString(signal) << count << args;
        };
        // The mode number is not the group number: group 3 gives mode 2, group 7 gives 1, group 8
        // gives 4 and group 9 gives 3. An end marker sets it back to 0. Group 99 (hex 63) is the
        // asset group and has no mode.
        const char *mode = "sig_DataGroupRxModeSet(ushort)";
        row("start torque group", 4, 8189, "01 00 03", mode, 1, {"2"});
        row("start sensor group", 4, 8189, "01 00 07", mode, 1, {"1"});
        row("start brew data group", 4, 8189, "01 00 08", mode, 1, {"4"});
        row("start pressure group", 4, 8189, "01 00 09", mode, 1, {"3"});
        row("end data group", 4, 8189, "02 00 07", mode, 1, {"0"});
        row("end asset group", 4, 8189, "02 00 63", "sig_AssetGroupRxComplete()", 1, {});
        row("start of another group", 4, 8189, "01 00 63", mode, 0, {});
        row("short marker ignored", 4, 8189, "01 00", mode, 0, {});
        row("empty marker ignored", 4, 8189, "", mode, 0, {});
        // Identity texts: short printable text, zero padding at the end
        // dropped; anything else is noise and passes nothing on.
        row("version text", 3, 8101, "33 2E 31 61", "signalIOVersionNumberReceive(QString)", 1, {"3.1a"});
        row("version text padded with zeros", 3, 8101, "31 2E 30 00 00", "signalIOVersionNumberReceive(QString)", 1, {"1.0"});
        // 32 characters is the longest text accepted; the next row has one more and is dropped
        // whole, not shortened.
        row("version of 32 characters", 3, 8101, "41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41",
            "signalIOVersionNumberReceive(QString)", 1, {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"});
        row("version of 33 characters ignored", 3, 8101, "41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41",
            "signalIOVersionNumberReceive(QString)", 0, {});
        row("version with a Latin-1 letter ignored", 3, 8101, "33 2E 31 E9", "signalIOVersionNumberReceive(QString)", 0, {});
        row("version noise ignored", 3, 8101, "E9 14 01 7B D1 48 2E C9", "signalIOVersionNumberReceive(QString)", 0, {});
        row("version with an inner zero ignored", 3, 8101, "31 00 32", "signalIOVersionNumberReceive(QString)", 0, {});
        row("empty version text ignored", 3, 8101, "", "signalIOVersionNumberReceive(QString)", 0, {});
        row("boot version noise ignored", 3, 8109, "E9 14 01 7B", "signalIOBootVersionNumberReceive(QString)", 0, {});
        row("system version noise ignored", 3, 8117, "04 E9 14 01 7B", "signalHVIOVersionNumberReceive(QString)", 0, {});
        row("card reader serial noise ignored", 0, 442, "E9 14 01 7B", "signalVendingSerialNumberReceived(QString)", 0, {});
        row("card reader version", 0, 444, "31 2E 30 2E 32", "signalVendingSoftwareVersionReceived(QString)", 1, {"1.0.2"});
        // In message 8117 the first byte selects the subsystem, and with it the signal, and the
        // text follows. 02 and 03 lead to the same signals as messages 8101 and 8109, while 04 and
        // 05 have signals of their own.
        row("system version IO app", 3, 8117, "02 32 2E 30", "signalIOVersionNumberReceive(QString)", 1, {"2.0"});
        row("system version IO boot", 3, 8117, "03 31 2E 30", "signalIOBootVersionNumberReceive(QString)", 1, {"1.0"});
        row("system version HVIO app", 3, 8117, "04 32 2E 30 35", "signalHVIOVersionNumberReceive(QString)", 1, {"2.05"});
        row("system version HVIO boot", 3, 8117, "05 30 2E 39", "signalHVIOBootVersionNumberReceive(QString)", 1, {"0.9"});
        row("system version subsystem 1", 3, 8117, "01 31", "signalIOVersionNumberReceive(QString)", 0, {});
        row("system version empty ignored", 3, 8117, "", "signalIOVersionNumberReceive(QString)", 0, {});
        row("boot version", 3, 8109, "31 2E 30 34", "signalIOBootVersionNumberReceive(QString)", 1, {"1.04"});
        row("connection management of 2 bytes ignored", 4, 8190, "02 02", "signalIOAliveStatus(bool)", 0, {});
    }

    void boardElements()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, data);
        QFETCH(QString, signal);
        QFETCH(int, count);
        QFETCH(QStringList, args);
        // The SIGNAL macro puts the character 2 in front of a signature. The signature here comes
        // from the data row, so the prefix is added by hand.
        ThreadSignalSpy spy(&DisplayLink, ("2" + signal.toLatin1()).constData());
        ThreadSignalSpy marker(&DisplayLink, SIGNAL(signalReplyGenericMotorControlReceived(uint,uint,uint)));
        // The display handles frames in the order they arrive. When the reply signal of the second
        // frame is in, the first has been dealt with, so the count can be compared at once, even
        // when it should be 0.
        sim.send(type, id, hex(data));
        sim.send(5, 7545, hex("EE EE EE"));
        QTRY_COMPARE(marker.count(), 1);
        QCOMPARE(spy.count(), count);
        // Rows that expect no signal have no first emission to read.
        if (count)
            QCOMPARE(spy.at(0), args);
    }

    // A serial number that is noise is logged and not stored.
    void serialNoiseNotStored()
    {
        peerCalls.clear();
        // The log keeps its lines over the whole run, and earlier tests may have added the same
        // one, so only the increase is checked.
        const int before = LogCapture::count("I/O board serial number (8103): not a short printable text, ignored");
        sim.send(3, 8103, hex("E9 14 01 7B D1 48 2E C9"));
        // This readable serial, "IO1", also marks the end of the noise frame: once it is stored,
        // the frame before it has been handled. As the list holds nothing else, the noise was not
        // passed on.
        sim.send(3, 8103, hex("49 4F 31"));
        QTRY_COMPARE(peerCalls, QStringList{"serial IO1"});
        QCOMPARE(LogCapture::count("I/O board serial number (8103): not a short printable text, ignored"), before + 1);
    }

    // The board's identity is only logged when it does not fit; the link goes on.
    void incompatibleBoardOnlyLogged()
    {
        peerCalls.clear();
        // The payloads are 99, 31 and 254 as the peers report them. All three values are still
        // passed on; the mismatch shows only in the log.
        sim.send(3, 8106, hex("00 63"));
        sim.send(3, 8104, hex("1F"));
        sim.send(3, 8105, hex("FE"));
        QTRY_COMPARE(peerCalls, (QStringList{"protocol 99", "product 31", "model 254"}));
        QCOMPARE(LogCapture::count("DispLink_ProcessAsset_ProtocolVerReceive: Protocol NOT COMPATIBLE"), 1);
        QCOMPARE(LogCapture::count("DispLink_ProcessAsset_ProdIDReceive: Product ID NOT COMPATIBLE"), 1);
        // The link thread queues the model to the GUI thread before it logs
        // the verdict: the line may come after the call seen above.
        QTRY_COMPARE(LogCapture::count("DispLink_ProcessAsset_ModelIDReceive: Model ID NOT COMPATIBLE"), 1);
        QCOMPARE(LogCapture::count("DispLink_ProcessAsset_ProdIDReceive: Len: 1 Data[0]: 31"), 1);
        QVERIFY(DisplayLink.IOConnected());
        // Earlier asset answers may have logged this line already, so the test looks for one more
        // than before.
        const int compatibleBefore = LogCapture::count("DispLink_ProcessAsset_ProtocolVerReceive: Protocol COMPATIBLE");
        sim.send(3, 8106, hex("01 00"));
        QTRY_COMPARE(LogCapture::count("DispLink_ProcessAsset_ProtocolVerReceive: Protocol COMPATIBLE"), compatibleBefore + 1);
        // The first byte of 8125 tells whose hardware revision follows: 02 for HVIO, here 7, and
        // 01 for the IO board, here 5.
        sim.send(3, 8125, hex("02 07"));
        sim.send(3, 8125, hex("01 05"));
        sim.send(3, 8111, hex("09 09"));
        // The first four calls are skipped: the three compared above and the one for the protocol
        // version sent again since.
        QTRY_COMPARE(peerCalls.mid(4), (QStringList{"hvio hardware 7", "hardware 5"}));
        QCOMPARE(sent(), QVector<BoardFrame>());
    }

    // The board asks for the display's items.
    void boardRequestsAnswered()
    {
        sim.send(2, 8107, hex("00"));
        sim.send(2, 8106, hex(""));
        sim.send(2, 8100, hex("00"));
        sim.send(2, 99, hex(""));
        // The answers have to be awaited before sent() is called. The requests are still on their
        // way to the display, and the flush marker could otherwise overtake the replies. Three
        // single items and the seven frames of the asset group make ten.
        QTRY_COMPARE(sim.received().size(), 3 + 7);
        QCOMPARE(sent(), (QVector<BoardFrame>{frame(3, 8107, "1D"), frame(3, 8106, "01 00"), {3, 8100, "11.0"}} + assetExchange().mid(0, 7)));
    }

    // Board events 8000 and 8001 raise and clear the named event.
    void boardEventsReachRegistry()
    {
        // 10036 is hex 2734, the two payload bytes 27 34 sent below, high byte first: 39 * 256 +
        // 52.
        const QString name = EventManager.getEventNameFromDispLinkEventId(10036);
        // Without a known name for the id, the checks below would say nothing about the board's
        // event.
        QVERIFY(name != DRAVEL_EVENT_ID_NONE);
        QVERIFY(!EventManager.isActive(name));
        sim.send(1, 8000, hex("27 34"));
        QTRY_VERIFY(EventManager.isActive(name));
        sim.send(1, 8001, hex("27 34"));
        QTRY_VERIFY(!EventManager.isActive(name));
    }

    // Every sender family, byte for byte, as the board receives it.
    void senders_data()
    {
        QTest::addColumn<int>("row");
        // The column holds only the index, because the call itself is a function object kept in
        // the table.
        for (int i = 0; i < senderRows().size(); ++i)
            QTest::newRow(senderRows().at(i).name) << i;
    }

    void senders()
    {
        QFETCH(int, row);
        const SenderRow &r = senderRows().at(row);
        r.send();
        // The comparison is with the complete traffic since the last call, so a sender that adds a
        // second frame fails as well as one with a wrong byte.
        QCOMPARE(sent(), QVector<BoardFrame>{frame(r.type, r.id, r.data)});
    }

    // The traffic dump ends with the newest received bytes: position, time,
    // parser state before the byte, the byte in upper-case hexadecimal.
    void trafficDumpOfReceivedBytes()
    {
        ThreadSignalSpy status(&DisplayLink, SIGNAL(signalProcessMachineStatusReceive(uchar,uchar)));
        // A stray byte 0A goes ahead of a valid frame. The parser is in state 0 both before it and
        // before the 42 that follows, so the stray byte was skipped without starting a frame.
        sim.sendRaw(hex("0A") + BoardCodec::encode(0, 368, hex("01 02")));
        // The machine status signal shows that the frame has been parsed to its end, so all its
        // bytes are recorded before the dump is written.
        QTRY_COMPARE(status.count(), 1);
        QMetaObject::invokeMethod(&DisplayLink, "debugTrafficWrite", Qt::BlockingQueuedConnection);
        const QStringList lines = QString::fromLatin1(TestRoot::readFile("/opt/Quelm/nvm/debugLOCAllBytesReceived_0.txt")).split("\r\n", QString::SkipEmptyParts);
        QCOMPARE(lines.size(), 501);
        const QRegularExpression entry("^\\d+ \\d+ \\d ([0-9A-F]+)$");
        QStringList tail;
        for (const QString &l : lines.mid(lines.size() - 8)) {
            const QRegularExpressionMatch m = entry.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            // Position and time differ from run to run, so only the parser state and the byte are
            // kept from each line.
            tail << l.section(' ', 2);
        }
        // The stray byte and the seven bytes of the frame make eight lines. 368 is hex 170 and
        // shows as 1 and 70, then come the length 2 and the data 1 and 2, with the state staying
        // at 4 for both data bytes. The last byte, 48, brings the sum of the seven frame bytes to
        // hex 100, so its low byte is zero.
        QCOMPARE(tail, (QStringList{"0 A", "0 42", "1 1", "2 70", "3 2", "4 1", "4 2", "5 48"}));
    }
};

// The test class with Q_OBJECT is defined in this source file and not in a header, so the moc
// output has to be included here, after the class.
DU_TEST_MAIN(TestLinkConnection)
#include "tst_linkconnection.moc"
