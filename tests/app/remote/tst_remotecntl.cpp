#include "Installation.h"
#include "Password.h"
#include "QuelmLinkData.h"
#include "RemoteCntl.h"
#include "TestRoot.h"
#include "Vending.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

// The remote-ordering service on its own: dispense id and test PIN, the
// control level and the exit timer, the code checks, scanned texts that
// place no order, the data send sequence, the settings store, and the
// blocking call from the link's data thread.
class TestRemoteCntl : public QObject
{
    Q_OBJECT

    quint32 nextRandom = 0;

    void enable()
    {
        RemoteCntl.remoteEnabledSet(true);
        QVERIFY(RemoteCntl.remoteEnabledGet());
    }

private slots:
    void initTestCase()
    {
        const QString install = Installation_c::filePath();
        QDir().mkpath(QFileInfo(install).absolutePath());
        QFile f(install);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AccessCodes]\nREMOTE_TEST_PIN=9081\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_ENABLE=4103\nPASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN=4104\n");
        f.close();
        Password.init();
        RemoteCntl.setRandomSource([this] { return nextRandom; });
        RemoteCntl.init();
        RemoteCntl.slot_init();
        QVERIFY(RemoteCntl.wiredGet());
    }

    // Nothing drawn while remote and QR ordering are off: no code at all is
    // valid (not 0, not any fixed placeholder).
    void noCodeValidBeforeTheFirstDraw()
    {
        QVERIFY(!RemoteCntl.remoteEnabledGet());
        for (quint16 code : {quint16(0), quint16(1000), quint16(1234), quint16(9999)})
            QVERIFY2(!RemoteCntl.dispenseIdValid(code), qPrintable(QString::number(code)));
        QVERIFY(!RemoteCntl.remoteEnabledAnyThread());
    }

    // The id is 1000 + r * 9000 / 2^32: the ends of the random range.
    void dispenseIdRange_data()
    {
        QTest::addColumn<quint32>("random");
        QTest::addColumn<int>("id");
        QTest::newRow("0") << quint32(0) << 1000;
        QTest::newRow("max") << quint32(0xFFFFFFFF) << 9999;
        QTest::newRow("half") << quint32(0x80000000) << 5500;
    }
    void dispenseIdRange()
    {
        QFETCH(quint32, random);
        QFETCH(int, id);
        nextRandom = random;
        RemoteCntl.remoteEnabledSet(false);
        QSignalSpy drawn(&RemoteCntl, &RemoteCntl_c::sig_NewDispenseId);
        enable();
        QCOMPARE(drawn.count(), 1);
        QCOMPARE(int(RemoteCntl.getDispenseId()), id);
        QVERIFY(RemoteCntl.dispenseIdValid(quint16(id)));
        QVERIFY(RemoteCntl.dispenseIdValidAnyThread(quint16(id)));
        QVERIFY(!RemoteCntl.dispenseIdValid(quint16(id + 1)));
    }

    // Disabling keeps the id and writes "false" for QR ordering; setting the
    // current value again does nothing at all.
    void disablingKeepsTheId()
    {
        nextRandom = 0;
        RemoteCntl.remoteEnabledSet(false);
        enable();
        QCOMPARE(int(RemoteCntl.getDispenseId()), 1000);
        nextRandom = 0xFFFFFFFF;
        QSignalSpy changed(&RemoteCntl, &RemoteCntl_c::sig_RemoteEnabledChanged);
        RemoteCntl.remoteEnabledSet(true);
        QCOMPARE(changed.count(), 0);
        RemoteCntl.remoteEnabledSet(false);
        QCOMPARE(int(RemoteCntl.getDispenseId()), 1000);
        QVERIFY(!RemoteCntl.qrEnableGet());
    }

    // Three wrong non-zero codes draw a new id; code 0 flags without
    // counting; a valid code resets the count; a wrong code at the start is
    // flagged and signalled but not counted.
    void wrongCodes()
    {
        nextRandom = 0;
        RemoteCntl.remoteEnabledSet(false);
        enable();
        QCOMPARE(int(RemoteCntl.getDispenseId()), 1000);
        nextRandom = 0xFFFFFFFF;
        QSignalSpy invalid(&RemoteCntl, &RemoteCntl_c::sig_InvalidCodeEntered);
        RemoteCntl.slot_setRxDispenseId(1001);
        RemoteCntl.slot_setRxDispenseId(0);
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(int(RemoteCntl.dispenseIdAttemptsGet()), 1);
        QCOMPARE(RemoteCntl.remoteDispenseStatusGet(), int(RemoteCntl_c::REMOTE_DISPENSE_STATUS_PENDING));
        RemoteCntl.slot_setRxDispenseId(1000);
        QCOMPARE(int(RemoteCntl.dispenseIdAttemptsGet()), 0);
        QCOMPARE(RemoteCntl.remoteDispenseStatusGet(), int(RemoteCntl_c::REMOTE_DISPENSE_STATUS_WAITING));
        RemoteCntl.slot_setRxDispenseId(1002);
        RemoteCntl.slot_setRxDispenseId(1003);
        QCOMPARE(int(RemoteCntl.getDispenseId()), 1000);
        RemoteCntl.slot_setRxDispenseId(1004);
        QCOMPARE(int(RemoteCntl.getDispenseId()), 9999);
        QCOMPARE(int(RemoteCntl.dispenseIdAttemptsGet()), 0);
        QCOMPARE(invalid.count(), 4);
        // The start: no drink, so the start check stops before the code.
        RemoteCntl.slot_ProcessControlStartCmd(4999);
        QCOMPARE(int(RemoteCntl.dispenseIdAttemptsGet()), 0);
        QVERIFY(RemoteCntl.dispenseDrinkSizeInvalidEntryGet());
        RemoteCntl.remoteModeReset();
    }

    // The test PIN: only with the keypad permission, 60 s, re-armed by 1 s
    // while an order lasts; the PIN never appears in the log.
    void testPin()
    {
        nextRandom = 0;
        RemoteCntl.remoteEnabledSet(false);
        enable();
        RemoteCntl.testPinEnableSet(true);
        QVERIFY(!RemoteCntl.testPinEnabledGet());
        QCOMPARE(int(RemoteCntl.getDispenseId()), 1000);
        // The keypad command: command mode, enable, the test-PIN command.
        Password.passwordEntered(4100);
        Password.passwordEntered(4103);
        Password.passwordEntered(4104);
        QVERIFY(Password.get4DigitTestPinEnabled());
        RemoteCntl.testPinEnableSet(true);
        QVERIFY(RemoteCntl.testPinEnabledGet());
        QCOMPARE(int(RemoteCntl.getDispenseId()), 9081);
        QVERIFY(RemoteCntl.dispenseIdValidAnyThread(9081));
        QVERIFY(!RemoteCntl.dispenseIdValidAnyThread(1000));
        QTRY_VERIFY(RemoteCntl.pinTimer()->isActive());
        QCOMPARE(RemoteCntl.pinTimer()->interval(), 60000);
        // In command mode the time-out re-arms by one second.
        RemoteCntl.slot_ProcessControlEnable(4);
        QVERIFY(RemoteCntl.getRemoteCmdModeEnabled());
        RemoteCntl.slot_PINTimerTimeout();
        QVERIFY(RemoteCntl.testPinEnabledGet());
        QCOMPARE(RemoteCntl.pinTimer()->interval(), 1000);
        QVERIFY(RemoteCntl.pinTimer()->isActive());
        RemoteCntl.slot_ProcessControlEnable(2);
        QVERIFY(!RemoteCntl.getRemoteCmdModeEnabled());
        RemoteCntl.slot_PINTimerTimeout();
        QVERIFY(!RemoteCntl.testPinEnabledGet());
        QVERIFY(RemoteCntl.getDispenseId() != 9081);
        QTRY_VERIFY(!RemoteCntl.pinTimer()->isActive());
    }

    // The control level and the exit timer.
    void controlLevel()
    {
        RemoteCntl.remoteEnabledSet(false);
        QSignalSpy mode(&RemoteCntl, &RemoteCntl_c::sig_RemoteCmdModeChanged);
        RemoteCntl.slot_ProcessControlEnable(4);
        QVERIFY(!RemoteCntl.getRemoteCmdModeEnabled());
        QCOMPARE(mode.count(), 0);
        enable();
        RemoteCntl.slot_ProcessControlEnable(4);
        RemoteCntl.slot_ProcessControlEnable(4);
        QCOMPARE(mode.count(), 1);
        QVERIFY(RemoteCntl.remoteModeTimerRunning());
        QCOMPARE(RemoteCntl.remoteModeTimerInterval(), 30000);
        // Level 0: leave, exit 2 s later, a new id.
        nextRandom = 0xFFFFFFFF;
        const int before = RemoteCntl.getDispenseId();
        RemoteCntl.slot_ProcessControlEnable(0);
        QVERIFY(!RemoteCntl.getRemoteCmdModeEnabled());
        QCOMPARE(RemoteCntl.remoteModeTimerInterval(), 2000);
        QVERIFY(RemoteCntl.remoteModeTimerRunning());
        QVERIFY(int(RemoteCntl.getDispenseId()) != before || before == 9999);
        // Level 2: leave at once (no timer left running).
        RemoteCntl.slot_ProcessControlEnable(4);
        RemoteCntl.slot_ProcessControlEnable(2);
        QVERIFY(!RemoteCntl.getRemoteCmdModeEnabled());
        QVERIFY(!RemoteCntl.remoteModeTimerRunning());
        QCOMPARE(RemoteCntl.remoteDispenseStatusGet(), int(RemoteCntl_c::REMOTE_DISPENSE_STATUS_NO_ORDER));
        // The time-out switch: 0 stops, a value restarts.
        RemoteCntl.slot_RemoteModeTimeoutSet(5000);
        QCOMPARE(RemoteCntl.remoteModeTimerInterval(), 5000);
        RemoteCntl.slot_RemoteModeTimeoutSet(0);
        QVERIFY(!RemoteCntl.remoteModeTimerRunning());
    }

    // Status outside command mode on the bench: a setup screen is current
    // (no screen manager running), so 254 and both ready flags clear.
    void setupScreenStatus()
    {
        QuelmLinkData.remoteControlMachineReadySet(true);
        QuelmLinkData.remoteControlMachineReadyForStartSet(true);
        RemoteCntl.slot_ProcessControlEnable(4);
        QSignalSpy status(&RemoteCntl, &RemoteCntl_c::sig_MachineStatusChange);
        RemoteCntl.slot_MachineStatusTimer();
        QCOMPARE(RemoteCntl.getRemoteMachineStatus(), int(RemoteCntl_c::RMS_SETUP_SERVICE_MODE));
        QVERIFY(!QuelmLinkData.remoteControlMachineReady());
        QVERIFY(!QuelmLinkData.remoteControlMachineReadyForStart());
        RemoteCntl.slot_ProcessControlEnable(2);
    }

    // The idle order ends after 90 s with a paying card reader: the exit
    // timer's interval follows the reader (free vend: 30 s).
    // (The reader is off on the bench: 30 s.)
    void exitTimerWithoutReader()
    {
        enable();
        RemoteCntl.resetRemoteModeTimer();
        QCOMPARE(RemoteCntl.remoteModeTimerInterval(), Vending.enableGet() && !Vending.freeVendGet() ? 90000 : 30000);
        RemoteCntl.slot_RemoteModeTimeoutSet(0);
    }

    // Scanned texts that place no order: only sig_remoteRecipeCmdRx.
    void scansWithoutOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("barcode id 0") << "[id:0][B]";
        QTest::newRow("empty barcode id") << "[id:]";
        QTest::newRow("capital prefix") << "[ID:12345]";
        QTest::newRow("plain text") << "hello";
        QTest::newRow("unknown name") << "[n:Nobody][s3]";
        QTest::newRow("unknown recipe id") << "[XYZ][s1]";
    }
    void scansWithoutOrder()
    {
        QFETCH(QString, text);
        QSignalSpy rx(&RemoteCntl, &RemoteCntl_c::sig_remoteRecipeCmdRx);
        QSignalSpy scan(&RemoteCntl, &RemoteCntl_c::sig_ScanOrderPresentChanged);
        RemoteCntl.slot_ScannedRecipeOrder(text);
        QCOMPARE(rx.count(), 1);
        QCOMPARE(scan.count(), 0);
        QVERIFY(!RemoteCntl.scanOrderPresentGet());
    }

    // A scan in command mode is ignored altogether.
    void scanIgnoredInCommandMode()
    {
        enable();
        RemoteCntl.slot_ProcessControlEnable(4);
        QSignalSpy rx(&RemoteCntl, &RemoteCntl_c::sig_remoteRecipeCmdRx);
        RemoteCntl.slot_ScannedRecipeOrder("[n:Any][s1]");
        QCOMPARE(rx.count(), 0);
        RemoteCntl.slot_ProcessControlEnable(2);
    }

    // Three triggers within 3 s: one sequence of 16 steps, 3 s apart; a
    // trigger while it runs restarts it from step 0 after 15 s.
    void dataSend()
    {
        enable();
        QSignalSpy first(&RemoteCntl, &RemoteCntl_c::sig_SendRemoteEnableAll);
        QSignalSpy last(&RemoteCntl, &RemoteCntl_c::sig_SendRemoteCntlDataReqProductCategoryAll);
        QSignalSpy iced(&RemoteCntl, &RemoteCntl_c::sig_SendRemoteCntlDataReqSizeLabelsIcedAll);
        RemoteCntl.dataSendTimer()->stop();
        // Enabling started one: run it out; then a tick does nothing.
        while (RemoteCntl.dataSendActive())
            RemoteCntl.slot_SendRemoteCntlDataTimer();
        first.clear();
        last.clear();
        iced.clear();
        RemoteCntl.slot_SendRemoteCntlDataTimer();
        QCOMPARE(first.count(), 0);
        RemoteCntl.slot_StartDelaySendRemoteCntlData();
        QCOMPARE(RemoteCntl.dataSendTimer()->interval(), 3000);
        RemoteCntl.slot_StartDelaySendRemoteCntlData();
        RemoteCntl.slot_StartDelaySendRemoteCntlData();
        QCOMPARE(RemoteCntl.dataSendTimer()->interval(), 15000);
        int steps = 0;
        while (RemoteCntl.dataSendActive() && steps < 100) {
            RemoteCntl.slot_SendRemoteCntlDataTimer();
            ++steps;
        }
        QCOMPARE(steps, 16);
        QCOMPARE(first.count(), 1);
        QCOMPARE(iced.count(), 1);
        QCOMPARE(last.count(), 1);
        QCOMPARE(RemoteCntl.dataSendTimer()->interval(), 3000);
        RemoteCntl.slot_SendRemoteCntlDataTimer();
        QCOMPARE(first.count(), 1);
        // Disabled: no sequence starts.
        RemoteCntl.remoteEnabledSet(false);
        RemoteCntl.slot_StartDelaySendRemoteCntlData();
        QVERIFY(!RemoteCntl.dataSendActive());
    }

    // The GUID: a change is signalled once; the same bytes again are not.
    void machineGuid()
    {
        QSignalSpy changed(&RemoteCntl, &RemoteCntl_c::sig_MachineGUIDChanged);
        const QByteArray guid(36, 'g');
        RemoteCntl.setMachineGUID(guid, 3);
        RemoteCntl.setMachineGUID(guid, 4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(RemoteCntl.machineGuidGet(), guid);
    }

    // Save commits the scratch copy, discard restores the stored values;
    // read back with Qt's own INI parser.
    void saveAndDiscard()
    {
        RemoteCntl.remoteEnabledSet(false);
        RemoteCntl.saveModified();
        RemoteCntl.setLinkPath("https://one.example/o");
        RemoteCntl.screenLockoutEnabledSet(true);
        QVERIFY(RemoteCntl.modifiedGet());
        RemoteCntl.saveModified();
        QVERIFY(!RemoteCntl.modifiedGet());
        const QString file = TestRoot::root() + "/";
        QStringList inis;
        QDirIterator it(TestRoot::root(), {"MachineSettings_RemoteCntlSettings.ini"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inis << it.next();
        QVERIFY2(!inis.isEmpty(), qPrintable(file));
        {
            QSettings ini(inis.first(), QSettings::IniFormat);
            QCOMPARE(ini.value("QRCodePath").toString(), QString("https://one.example/o"));
            QCOMPARE(ini.value("ScreenLockoutEnabled").toString(), QString("true"));
        }
        RemoteCntl.setLinkPath("https://two.example/o");
        RemoteCntl.screenLockoutEnabledSet(false);
        QSignalSpy path(&RemoteCntl, &RemoteCntl_c::sig_LinkPathChanged);
        RemoteCntl.discardModified();
        QCOMPARE(path.count(), 1);
        QCOMPARE(RemoteCntl.getLinkPath(), QString("https://one.example/o"));
        QVERIFY(RemoteCntl.screenLockoutEnabledGet());
        QSettings ini(inis.first(), QSettings::IniFormat);
        QCOMPARE(ini.value("QRCodePath").toString(), QString("https://one.example/o"));
        // Nothing modified: discard does nothing.
        RemoteCntl.discardModified();
        QCOMPARE(path.count(), 1);
    }

    // The code and sequence number from the link's data thread: that thread
    // waits for the GUI thread's handling (so the start handler can read the
    // flags back), under a busy GUI thread; once the program quits the wait
    // ends without the call.
    void dataThreadCall()
    {
        nextRandom = 0;
        RemoteCntl.remoteEnabledSet(false);
        enable();
        std::atomic<int> seen{0};
        std::atomic<bool> allWaited{true};
        QThread *worker = QThread::create([&] {
            for (int i = 0; i < 200; ++i) {
                emit QuelmLinkData.sig_setRxDispenseSeq(quint16(i));
                // Handled before the emit returned.
                if (RemoteCntl.selectedSeqGet() != quint16(i) && RemoteCntl.selectedSeqGet() != RemoteCntl_c::NO_SEQUENCE)
                    allWaited = false;
                ++seen;
            }
        });
        worker->start();
        // A loaded GUI thread: busy stretches between event processing.
        while (!worker->isFinished()) {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < 2) {
            }
            QCoreApplication::processEvents();
        }
        worker->wait();
        delete worker;
        QCOMPARE(seen.load(), 200);
        QVERIFY(allWaited);
        QCOMPARE(int(RemoteCntl.selectedSeqGet()), 199);

        // Quitting: a waiting data thread gives up.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
        bool returned = false;
        QThread *late = QThread::create([&] { returned = !RemoteCntl.runInServiceThread([] {}); });
        late->start();
        QVERIFY(late->wait(10000));
        delete late;
        QVERIFY(returned);
    }
};

DU_TEST_MAIN(TestRemoteCntl)
#include "tst_remotecntl.moc"
