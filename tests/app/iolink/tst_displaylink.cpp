// The I/O board link end to end: the display's DisplayLink in its own thread
// on "/dev/ttymxc4", which is a link to a pseudo-terminal whose other side
// the board simulator plays.

#include "BoardSimulator.h"
#include "DebugPrint.h"
#include "DisplayLink.h"
#include "LinkThread.h"
#include "LogCapture.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"
#include "Threads.h"
#include "Version.h"
#include "WorkedFrames.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {

// Records as the link thread dispatches them.
QMutex tapMutex;
QVector<BoardFrame> tapped;

// A copy of its own: a shared one would be read here while the link thread
// appends to the list.
QVector<BoardFrame> tappedFrames()
{
    QMutexLocker lock(&tapMutex);
    QVector<BoardFrame> copy = tapped;
    copy.detach();
    return copy;
}

void clearTapped()
{
    QMutexLocker lock(&tapMutex);
    tapped.clear();
}

QByteArray hex(const QString &s) { return BoardCodec::fromHex(s); }

bool send(int type, int id, const QByteArray &data)
{
    return DisplayLink.txFormattedMsg(enum_DL_MSG_TYPE(type), quint16(id), quint8(data.size()),
                                      reinterpret_cast<const quint8 *>(data.constData()));
}

// The drain's clock for the queue test: 8 ms pass at every look.
qint64 fakeDrainClock()
{
    static qint64 now = 0;
    return now += 8;
}


} // namespace

class TestDisplayLink : public QObject
{
    Q_OBJECT
    BoardSimulator sim;
    LinkThread link;

private slots:
    void initTestCase()
    {
        // Run time stands still: no periodic connection management, no loss.
        DisplayLink_c::setRunTimeSourceForTesting([]() { return quint64(0); });
        sim.setAnswerConnectionManagement(false);
        sim.setRequestAnswer(99, {});
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        DisplayLink_c::setReceiveTapForTesting([](const struct_DSPLKRecord &r) {
            QMutexLocker lock(&tapMutex);
            tapped.append({r.MsgType, r.ElementID, QByteArray(reinterpret_cast<const char *>(r.Data), r.DataLength)});
        });
        LogCapture::install();
        // Before the link thread has opened the port nothing can be sent.
        QVERIFY(!send(0, 368, hex("01")));
        link.threads.init();
        QTRY_VERIFY(DisplayLink.portReady());
        QCOMPARE(DisplayLink.thread(), &link.thread);
        // The link set-up: connection management INIT and the power-up event.
        QTRY_COMPARE(sim.received().size(), 2);
    }

    void cleanupTestCase()
    {
        link.threads.close();
        QVERIFY(link.thread.isFinished());
        QVERIFY(!DisplayLink.portReady());
        QVERIFY(!send(0, 368, hex("01")));
    }

    void init()
    {
        clearTapped();
        sim.clearReceived();
    }

    // The link opens the device named below the development root: with a
    // second simulator on another device name, a link object on that name
    // talks to that simulator and not to the first.
    void portIsTheLinkBelowTheRoot()
    {
        QCOMPARE(DisplayLink.getPortName(), QStringLiteral("/dev/ttymxc4"));
        BoardSimulator other;
        QVERIFY2(other.start(TestRoot::root(), QStringLiteral("/dev/ttymxc7")), qPrintable(other.errorString()));
        DisplayLink_c second(QByteArrayLiteral("/dev/ttymxc7"));
        DisplayLink_c::setRunTimeSourceForTesting([]() { return quint64(0); });
        second.open();
        QVERIFY(second.portReady());
        QVERIFY(second.txFormattedMsg(DL_MSG_DATA, 368, 1, reinterpret_cast<const quint8 *>("\x01")));
        QMetaObject::invokeMethod(&second, "txQueueNotEmpty");
        QTRY_VERIFY(!other.received().isEmpty());
        QCOMPARE(other.received().last(), (BoardFrame{0, 368, hex("01")}));
        QTest::qWait(50);
        QVERIFY(!sim.received().contains(BoardFrame{0, 368, hex("01")}));
        second.close();
    }

    // A port that does not open refuses every message; it is retried on the
    // supervision tick like a port lost later, so a board whose device
    // comes up late (its simulator started afterwards) is talked to.
    void missingPortRefusesMessages()
    {
        DisplayLink_c absent(QByteArrayLiteral("/dev/ttymxc9"));
        absent.open();
        QVERIFY(!absent.portReady());
        QVERIFY(!absent.txFormattedMsg(DL_MSG_REQUEST, 368, 0, nullptr));
        QCOMPARE(LogCapture::count("Display Link failed to Open, Error: "), 1);
        auto tick = [&absent] { QMetaObject::invokeMethod(&absent, "supervisionTick", Qt::DirectConnection); };
        for (int i = 0; i < 20; ++i)
            tick();
        QVERIFY(!absent.portReady());
        QCOMPARE(LogCapture::count("cannot reopen the serial device yet"), 1);
        // It stays quiet: its answers would reach the link's shared handlers.
        BoardSimulator late;
        late.setAnswerConnectionManagement(false);
        QVERIFY2(late.start(TestRoot::root(), QStringLiteral("/dev/ttymxc9")), qPrintable(late.errorString()));
        for (int i = 0; i < 2 * DisplayLink_c::REOPEN_PAUSE_MAX_TICKS && !absent.portReady(); ++i)
            tick();
        QVERIFY(absent.portReady());
        QVERIFY(absent.txFormattedMsg(DL_MSG_DATA, 368, 1, reinterpret_cast<const quint8 *>("\x01")));
        QMetaObject::invokeMethod(&absent, "txQueueNotEmpty");
        QTRY_VERIFY(late.received().contains(BoardFrame{0, 368, hex("01")}));
        absent.close();
    }

    // Long frames are noted in the debug log, except the test data of 437.
    void largeLengthNoted()
    {
        ThreadSignalSpy testData(&DisplayLink, SIGNAL(signalTestDataReceived(uchar,QString)));
        const int before = LogCapture::count("LARGE length");
        sim.send(0, 437, QByteArray(40, 'x'));
        QTRY_COMPARE(testData.count(), 1);
        QCOMPARE(testData.at(0).at(1), QString(39, 'x'));
        QCOMPARE(LogCapture::count("LARGE length"), before);
        sim.send(0, 200, QByteArray(40, 'x'));
        QTRY_COMPARE(tappedFrames().size(), 2);
        QCOMPARE(LogCapture::count("LARGE length"), before + 1);
    }

    void workedExamplesSent_data() { addWorkedFrameRows(); }

    void workedExamplesSent()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, data);
        QFETCH(QString, frame);
        QVERIFY(send(type, id, hex(data)));
        QTRY_COMPARE(BoardCodec::toHex(sim.receivedBytes()), frame);
    }

    void workedExamplesReceived_data() { addWorkedFrameRows(); }

    void workedExamplesReceived()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, data);
        QFETCH(QString, frame);
        sim.sendRaw(hex(frame));
        QTRY_COMPARE(tappedFrames().size(), 1);
        QCOMPARE(tappedFrames().first(), (BoardFrame{type, id, hex(data)}));
        // The first periodic connection management connects the link: let the
        // asset exchange (7 group frames and the request) pass.
        if (id == 8190)
            QTRY_COMPARE(sim.received().size(), 8);
    }

    // Two and a half frames in one burst: two are dispatched at once, the
    // third when the rest of it arrives.
    void burstWithHalfFrame()
    {
        ThreadSignalSpy status(&DisplayLink, SIGNAL(signalProcessMachineStatusReceive(uchar,uchar)));
        ThreadSignalSpy temp(&DisplayLink, SIGNAL(signalTankTempReceived(uchar,float)));
        ThreadSignalSpy error(&DisplayLink, SIGNAL(signalProcessMachineErrorStatusReceive(uchar,uchar)));
        const QByteArray third = BoardCodec::encode(0, 620, hex("01 04"));
        sim.sendRaw(BoardCodec::encode(0, 368, hex("01 02")) + BoardCodec::encode(0, 200, hex("00 03 52")) + third.left(4));
        QTRY_COMPARE(temp.count(), 1);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0), (QStringList{"1", "2"}));
        QCOMPARE(temp.at(0), (QStringList{"0", "85"}));
        QTest::qWait(50);
        QCOMPARE(error.count(), 0);
        sim.sendRaw(third.mid(4));
        QTRY_COMPARE(error.count(), 1);
        QCOMPARE(error.at(0), (QStringList{"1", "4"}));
    }

    void badChecksumCountedNextFrameDispatched()
    {
        ThreadSignalSpy status(&DisplayLink, SIGNAL(signalProcessMachineStatusReceive(uchar,uchar)));
        const quint32 before = DisplayLink.errorCountGet();
        sim.corruptNext(1);
        sim.send(0, 368, hex("01 07"));
        sim.send(0, 368, hex("02 00"));
        QTRY_COMPARE(status.count(), 1);
        QCOMPARE(status.at(0), (QStringList{"2", "0"}));
        QCOMPARE(DisplayLink.errorCountGet(), before + 1);
    }

    void garbageBeforeFrameSkipped()
    {
        ThreadSignalSpy status(&DisplayLink, SIGNAL(signalProcessMachineStatusReceive(uchar,uchar)));
        const quint32 before = DisplayLink.errorCountGet();
        sim.sendRaw(hex("00 FF 13 7E 41 43 0D 0A"));
        sim.send(0, 368, hex("03 01"));
        QTRY_COMPARE(status.count(), 1);
        QCOMPARE(status.at(0), (QStringList{"3", "1"}));
        QCOMPARE(DisplayLink.errorCountGet(), before);
        QCOMPARE(tappedFrames().size(), 1);
    }

    // A frame delivered in pieces with pauses still arrives whole.
    void splitAndDelayedFrame()
    {
        ThreadSignalSpy temp(&DisplayLink, SIGNAL(signalTankTempReceived(uchar,float)));
        sim.setSplit(2, 20);
        sim.setDelay(30);
        sim.send(0, 200, hex("01 FF 9C"));
        sim.setSplit(0, 0);
        sim.setDelay(0);
        QTRY_COMPARE(temp.count(), 1);
        QCOMPARE(temp.at(0), (QStringList{"1", "-10"}));
    }

    void droppedFrameNeverArrives()
    {
        ThreadSignalSpy status(&DisplayLink, SIGNAL(signalProcessMachineStatusReceive(uchar,uchar)));
        sim.dropNext(1);
        sim.send(0, 368, hex("04 01"));
        sim.send(0, 368, hex("05 01"));
        QTRY_COMPARE(status.count(), 1);
        QCOMPARE(status.at(0), (QStringList{"5", "1"}));
    }

    void noRowCountsBadElement()
    {
        const quint32 before = DisplayLink_c::badElementCountGet();
        sim.send(2, 368, hex("01"));
        sim.send(7, 8191, hex("42"));
        QTRY_COMPARE(tappedFrames().size(), 2);
        QTRY_COMPARE(DisplayLink_c::badElementCountGet(), before + 2);
    }

    // 100 frames queued at once leave in order; the drain stops after its
    // 70 ms and the queue's re-kick brings it back until all are out.
    void hundredQueuedFramesInOrder()
    {
        DisplayLink_c::setDrainClockForTesting(fakeDrainClock);
        const quint32 drainsBefore = DisplayLink.txDrainCountGet();
        QVector<BoardFrame> expected;
        for (int i = 0; i < 100; ++i) {
            const QByteArray data = QByteArray(1, char(i >> 8)) + char(i & 0xFF) + QByteArray(i % 5, char(0x42));
            expected.append({0, 1000 + i, data});
            QVERIFY(send(0, 1000 + i, data));
        }
        QTRY_COMPARE_WITH_TIMEOUT(sim.received().size(), 100, 10000);
        DisplayLink_c::setDrainClockForTesting(nullptr);
        QCOMPARE(sim.received(), expected);
        QCOMPARE(sim.receivedBadFrames(), 0);
        // 9 frames fit into one drain of the fake clock.
        QVERIFY2(DisplayLink.txDrainCountGet() - drainsBefore >= 12, qPrintable(QString::number(DisplayLink.txDrainCountGet() - drainsBefore)));
    }

    // A record whose type cannot travel is dropped, the next one goes out.
    void untransmittableTypeDropped()
    {
        QVERIFY(send(DL_MSG_TYPES_MAX, 368, hex("01")));
        QVERIFY(send(2, 368, hex("01")));
        QTRY_COMPARE(sim.received().size(), 1);
        QCOMPARE(sim.received().first(), (BoardFrame{2, 368, hex("01")}));
        QTest::qWait(50);
        QCOMPARE(sim.received().size(), 1);
    }

    // One row per element family and the edge cases of their length tests.
    // An empty expectation means the frame is ignored. Every frame is
    // followed by a marker frame, so "ignored" is known once the marker is in.
    void decodeTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        auto row = [](const char *name, int type, int id, const char *data, const char *signal, const QStringList &expected) {
            QTest::newRow(name) << type << id << QString::fromLatin1(data) << QString::fromLatin1(signal) << expected;
        };
        row("200 signed tenths", 0, 200, "00 FF 9C", "signalTankTempReceived(uchar,float)", {"0", "-10"});
        row("200 short", 0, 200, "00 FF", "signalTankTempReceived(uchar,float)", none);
        row("207 state and reason bits", 0, 207, "01 0D", "signalBrewTankControlStatusReceived(uchar,uchar,uchar)", {"1", "1", "3"});
        row("216 longer accepted", 0, 216, "02 01 09", "signalDoorStatusReceived(uchar,uchar)", {"2", "1"});
        row("219 piston cycles", 0, 219, "00 00 01 00 00", "sig_PistonCycleCountReceived(uint)", {"65536"});
        row("219 selector 1 ignored", 0, 219, "01 00 01 00 00", "sig_PistonCycleCountReceived(uint)", none);
        row("221 water usage", 0, 221, "00 12 34 56 78", "sig_AllWaterUsageReceived(uint)", {"305419896"});
        row("240 unsigned tenths", 0, 240, "01 FF 9C", "signalAC_CurrentReceived(uchar,float)", {"1", "6543.6"});
        row("241 longer accepted", 0, 241, "02 00 64 00", "signalDC_CurrentReceived(uchar,float)", {"2", "10"});
        row("242 piston count", 0, 242, "01 FF F6", "signalBrewPistonCountReceived(uchar,float)", {"1", "-1"});
        row("245 target temperature", 0, 245, "01 03 5C", "signalTargetTankTempReceived(float)", {"86"});
        row("245 tank 3 ignored", 0, 245, "03 03 5C", "signalTargetTankTempReceived(float)", none);
        row("333 counts", 0, 333, "04 00 00 01 00", "signalFreqInCountsReceived(uchar,uint)", {"4", "256"});
        row("336 status 2 becomes 1", 0, 336, "01 02", "signalValveMotorStatusReceived(uchar,uchar)", {"1", "1"});
        row("336 other becomes 0", 0, 336, "01 03", "signalValveMotorStatusReceived(uchar,uchar)", {"1", "0"});
        row("340 digital input", 0, 340, "09 01", "signalDigitalInputStatusReceived(uchar,uchar)", {"9", "1"});
        row("343 thousandths", 0, 343, "03 13 88", "signalVoltageReceived(uchar,float)", {"3", "5"});
        row("358 calibration offset", 0, 358, "00 FF FE", "signalTemperatureCalOffsetReceived(short)", {"-2"});
        row("358 selector 1 ignored", 0, 358, "01 FF FE", "signalTemperatureCalOffsetReceived(short)", none);
        row("363 motor speed", 0, 363, "04 00 7B", "signalWaterPumpSpeedReceived(int,float)", {"4", "12.3"});
        row("368 machine status", 0, 368, "01 03", "signalProcessMachineStatusReceive(uchar,uchar)", {"1", "3"});
        row("368 three bytes ignored", 0, 368, "01 03 00", "signalProcessMachineStatusReceive(uchar,uchar)", none);
        row("376 pulse counts", 0, 376, "02 00 00 00 2A", "signalPulseCountsReceived(uint,uint)", {"2", "42"});
        row("379 hopper level", 0, 379, "01 02 01 00", "signalHopperLevelReceived(uchar,ushort,ushort)", {"1", "2", "256"});
        row("383 hopper calibration", 0, 383, "02 01 F4", "signalHopperCalReceived(ushort,uint)", {"2", "500"});
        row("385 tank fill", 0, 385, "09 01 02", "signalTankFillControlReceived(uchar,uchar)", {"1", "2"});
        row("437 test data text", 0, 437, "07 41 42 E9", "signalTestDataReceived(uchar,QString)", {"7", QStringLiteral("AB\u00e9")});
        row("437 one byte ignored", 0, 437, "07", "signalTestDataReceived(uchar,QString)", none);
        row("438 card reader mode", 0, 438, "03", "signalVendingModeReceived(uchar)", {"3"});
        row("441 manufacturer code", 0, 441, "41 42 43 44", "signalVendingManufacturerCodeReceived(QString)", {"ABCD"});
        row("441 short frame gives short text", 0, 441, "41 42", "signalVendingManufacturerCodeReceived(QString)", {"AB"});
        row("441 too long ignored", 0, 441, "41 42 43 44 45", "signalVendingManufacturerCodeReceived(QString)", none);
        row("442 serial number", 0, 442, "31 32 33 34 35 36 37 38 39 30 31 32 33", "signalVendingSerialNumberReceived(QString)", {"1234567890123"});
        row("443 short model number", 0, 443, "4D 31", "signalVendingModelNumberReceived(QString)", {"M1"});
        row("444 software version", 0, 444, "31 2E 30 2E 32", "signalVendingSoftwareVersionReceived(QString)", {"1.0.2"});
        row("462 voltage and frequency", 0, 462, "02 01", "signalMachineVoltageFrequencyReceived(uchar,uchar)", {"2", "1"});
        row("501 chiller installed", 0, 501, "00 02", "signalChillerInstalledStatusReceived(bool)", {"true"});
        row("501 clean-in-place absent", 0, 501, "04 01", "sig_AutoCleanInPlaceInstalledStatusReceived(bool)", {"false"});
        row("501 colour match", 0, 501, "05 02", "sig_ColorMatchEnableStatusReceived(bool)", {"true"});
        row("501 low power no", 0, 501, "06 01", "sig_LowPowerModeFeatureInstalledReceived(ushort)", {"1"});
        row("501 low power other", 0, 501, "06 03", "sig_LowPowerModeFeatureInstalledReceived(ushort)", {"0"});
        row("501 direct hot water", 0, 501, "07 02", "sig_DirectHotWaterValveReceived(bool)", {"true"});
        row("501 feature 2 ignored", 0, 501, "02 02", "signalChillerInstalledStatusReceived(bool)", none);
        row("611 pump pressure", 0, 611, "01 FF 38", "signalWaterPumpPressureReceived(uchar,short)", {"1", "-200"});
        row("612 brew pressure", 0, 612, "02 01 00", "signalBrewPressureReceived(uchar,short)", {"2", "256"});
        row("613 piston status", 0, 613, "01 02", "signalBrewPistonStatusReceived(uchar,uchar)", {"1", "2"});
        row("613 one byte ignored", 0, 613, "01", "signalBrewPistonStatusReceived(uchar,uchar)", none);
        row("618 brew flow", 0, 618, "01 00 0F", "signalBrewFlowReceived(uchar,float)", {"1", "1.5"});
        row("620 error status", 0, 620, "03 05", "signalProcessMachineErrorStatusReceive(uchar,uchar)", {"3", "5"});
        row("705 volume change", 0, 705, "05 00 FF EC", "sig_AutoCleanVolumeChangeReceived(short)", {"-20"});
        row("705 selector 4 ignored", 0, 705, "04 00 FF EC", "sig_AutoCleanVolumeChangeReceived(short)", none);
        row("826 torque hundredths", 0, 826, "01 01 F4", "signalBrewPistonTorqueReceived(uchar,float)", {"1", "5"});
        row("7501 dispense start answer", 5, 7501, "01 1D 4F 00 00 12 34", "signalCommandStartDispenseResponse(uchar,ushort,ushort)", {"1", "0", "4660"});
        row("7501 answer to 7504 ignored", 5, 7501, "01 1D 50 00 00 12 34", "signalCommandStartDispenseResponse(uchar,ushort,ushort)", none);
        row("7501 six bytes ignored", 5, 7501, "01 1D 4F 00 00 12", "signalCommandStartDispenseResponse(uchar,ushort,ushort)", none);
        row("7545 generic motor reply", 5, 7545, "01 02 03", "signalReplyGenericMotorControlReceived(uint,uint,uint)", {"1", "2", "3"});
        row("data element as request: no row", 2, 200, "00", "signalTankTempReceived(uchar,float)", none);
    }

    void decodeTable()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, data);
        QFETCH(QString, signal);
        QFETCH(QStringList, expected);
        const QByteArray signature = "2" + signal.toLatin1();
        ThreadSignalSpy spy(&DisplayLink, signature.constData());
        ThreadSignalSpy marker(&DisplayLink, SIGNAL(signalReplyGenericMotorControlReceived(uint,uint,uint)));
        sim.send(type, id, hex(data));
        sim.send(5, 7545, hex("EE EE EE"));
        QTRY_VERIFY(marker.count() >= 1);
        QVector<QStringList> calls;
        for (int i = 0; i < spy.count(); ++i) {
            if (spy.at(i) != QStringList{"238", "238", "238"})
                calls.append(spy.at(i));
        }
        if (expected.isEmpty()) {
            QCOMPARE(calls.size(), 0);
        } else {
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls.first(), expected);
        }
    }

    // The version store's request for the board's assets goes out.
    void versionStoreAsksForAssets()
    {
        emit AppVersion.sig_VersionInfoUpdateNeeded();
        QTRY_COMPARE(sim.received(), (QVector<BoardFrame>{{2, 99, QByteArray()}}));
    }

    // Element 613's line is a dispense trace: silent until that trace is on.
    void pistonStatusLineIsADispenseTrace()
    {
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[DebugPrint]\nDispense=4303\n"));
        const QString line = "DispLink_ProcessBrewPistonStatusReceive: Len: 2 Data[0]: 1 Data[1]: 3";
        ThreadSignalSpy piston(&DisplayLink, SIGNAL(signalBrewPistonStatusReceived(uchar,uchar)));
        const int before = LogCapture::count("DispLink_ProcessBrewPistonStatusReceive");
        sim.send(0, 613, hex("01 03"));
        QTRY_COMPARE(piston.count(), 1);
        QCOMPARE(LogCapture::count("DispLink_ProcessBrewPistonStatusReceive"), before);
        DebugPrint_c::setEnable(4303);
        QVERIFY(DebugPrint_c::isEnabled(DebugPrint_c::PRINT_DISPENSE));
        sim.send(0, 613, hex("01 03"));
        QTRY_COMPARE(piston.count(), 2);
        QCOMPARE(LogCapture::count(line), 1);
        DebugPrint_c::setEnable(4303);
        QVERIFY(!DebugPrint_c::isEnabled(DebugPrint_c::PRINT_DISPENSE));
    }

    // The device goes away (the pty closes) and comes back under the same
    // name: the link closes the port, logs the loss in a few lines instead of
    // a flood, and the supervision tick opens the new device.
    void deviceGoneAndBack()
    {
        const QString errors = TestRoot::root() + "/opt/Quelm/nvm/debugSerialErrors.txt";
        auto errorLines = [&] { return TestRoot::readFile("/opt/Quelm/nvm/debugSerialErrors.txt").count('\n'); };
        auto tick = [] { QMetaObject::invokeMethod(&DisplayLink, "supervisionTick", Qt::BlockingQueuedConnection); };
        const int reopenLinesBefore = LogCapture::count("cannot reopen the serial device yet");
        QVERIFY(DisplayLink.portReady());
        sim.stop();
        QTRY_VERIFY(DisplayLink.portLostGet());
        QVERIFY(!DisplayLink.portReady());
        QVERIFY(!send(0, 368, hex("01")));
        // A looping error handler writes thousands of lines in this time.
        QTest::qWait(300);
        const int afterLoss = errorLines();
        QVERIFY2(afterLoss >= 1 && afterLoss <= 4, qPrintable(TestRoot::readFile("/opt/Quelm/nvm/debugSerialErrors.txt")));
        // While the device is missing the attempts back off and log once.
        for (int i = 0; i < 30; ++i)
            tick();
        QVERIFY(!DisplayLink.portReady());
        QCOMPARE(LogCapture::count("cannot reopen the serial device yet"), reopenLinesBefore + 1);
        QVERIFY(errorLines() <= afterLoss + 1);

        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        for (int i = 0; i < 2 * DisplayLink_c::REOPEN_PAUSE_MAX_TICKS && !DisplayLink.portReady(); ++i)
            tick();
        QVERIFY(DisplayLink.portReady());
        QVERIFY(!DisplayLink.portLostGet());
        sim.clearReceived();
        QVERIFY(send(0, 368, hex("01")));
        QTRY_COMPARE(sim.received(), (QVector<BoardFrame>{{0, 368, hex("01")}}));
        ThreadSignalSpy status(&DisplayLink, SIGNAL(signalProcessMachineStatusReceive(uchar,uchar)));
        sim.send(0, 368, hex("01 02"));
        QTRY_COMPARE(status.count(), 1);
        QVERIFY(errorLines() <= afterLoss + 2);
        QVERIFY(QFileInfo(errors).size() < 1000);
    }
};

DU_TEST_MAIN(TestDisplayLink)
#include "tst_displaylink.moc"
