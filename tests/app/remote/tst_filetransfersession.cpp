// The file-transfer session state machine over the real link (transport and
// data layer in their threads) and the gateway simulator on a
// pseudo-terminal, whose side of a session presents its storage through the
// stick stand-in as the "QUELM" drive. The run time is the machine timers'
// manual clock: each tick moves it by the timer's period (1 s, 5 s while
// copying), so the half-minute and hour waits take no real time. A stand-in
// worker job answers the start signals with one completion (abortable).
// Scenarios: export and import, a customer's stick holding the mount, two
// mount time-outs, a drive never released, no acknowledgement, the cloud's
// abort mid-copy and before the mount, a drive pulled mid-copy, the reboot
// countdown (also in WAIT) with the hub reset and "USBCheck.sh", the idle
// check for a drive left mounted, the space check per type.

#include "AppPaths.h"
#include "CommandRunner.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "GatewaySimulator.h"
#include "../gatewaylink/LinkThreads.h"
#include "LogCapture.h"
#include "MachineTimer.h"
#include "Model.h"
#include "QuelmLink.h"
#include "StickStandIn.h"
#include "DevelopmentStandIns.h"
#include "SysMonitor.h"
#include "TestRoot.h"
#include "USB_Manager.h"

#include <QDir>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

using FT = FileTransfer_c;

// The worker's job as the stand-in does it: an export writes one file onto
// the drive, an import copies the drive's files into the staging folder;
// each ends with one completion. Holding, it ends only when aborted (code 8)
// or when the drive goes (code 16).
class StandInJob : public QObject
{
public:
    int result = FT::FILE_TRANSFER_RESULT_SUCCESS;
    bool hold = false;
    int started = 0;
    QTimer poll;

    StandInJob()
    {
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [this] {
            if (FileTransferWorker.aborted())
                finish(FT::FILE_TRANSFER_RESULT_ABORT);
            else if (!QFileInfo::exists(AppPaths.usbMount() + "job.txt"))
                finish(FT::FILE_TRANSFER_RESULT_COPY_ERROR);
        });
        connect(&FileTransfer, &FT::sig_StartFileTransferExport, this, [this](quint8, quint8) { start(true); });
        connect(&FileTransfer, &FT::sig_StartFileTransferImport, this, [this](quint8, quint8) { start(false); });
    }
    void start(bool exporting)
    {
        ++started;
        FileTransferWorker.clearAbort();
        const QString drive = AppPaths.usbMount();
        if (exporting) {
            QFile f(drive + "job.txt");
            if (f.open(QIODevice::WriteOnly))
                f.write("exported");
        } else {
            QDir().mkpath(TestRoot::root() + "/staging");
            QFile::remove(TestRoot::root() + "/staging/job.txt");
            QFile::copy(drive + "job.txt", TestRoot::root() + "/staging/job.txt");
        }
        if (hold)
            poll.start();
        else
            QTimer::singleShot(0, this, [this] { finish(result); });
    }
    void finish(int code)
    {
        poll.stop();
        emit FileTransferWorker.sig_FT_Complete(quint8(code));
    }
};

} // namespace

class TestFileTransferSession : public QObject
{
    Q_OBJECT

    GatewaySimulator sim;
    LinkThreads link;
    StandInJob *job = nullptr;
    QString storage;
    int reportsSeen = 0;

    quint8 state() const { return FileTransfer.stateGet(); }
    int reportsFrom = 0; // the first report of the scenario's session
    int msdFrom = 0;     // its first mass-storage command
    QVector<int> results() const
    {
        QVector<int> out;
        const auto &r = sim.transferReports();
        for (int i = reportsFrom; i < r.size(); ++i)
            out << r.at(i).result;
        return out;
    }
    // The results with repeats folded: 255 255 255 1 1 -> 255 1.
    static QVector<int> folded(const QVector<int> &in)
    {
        QVector<int> out;
        for (int v : in)
            if (out.isEmpty() || out.last() != v)
                out << v;
        return out;
    }
    QVector<GatewayFrame> received(int id, int type) const
    {
        QVector<GatewayFrame> out;
        for (const GatewayFrame &f : sim.received())
            if (f.id == id && f.type == type)
                out << f;
        return out;
    }
    bool inProgressRecorded() const
    {
        QSettings record(AppPaths.nvmRootFolder() + "FileTransferSessionInfo.dat", QSettings::IniFormat);
        return record.value("InProgress", false).toBool();
    }

    // One tick as the timer gives it; the link's frames of this tick are
    // waited for (the result report closes a tick that reports).
    void tick()
    {
        MachineTimer_c::advanceForTesting(state() == FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT ? FT::COPY_TICK_MS : FT::TICK_MS);
        const int before = FileTransfer.reportsSentGet();
        FileTransfer.slot_TimeEventUpdate();
        const int sent = FileTransfer.reportsSentGet();
        if (sent > before)
            QTRY_VERIFY_WITH_TIMEOUT(sim.transferReports().size() >= reportsSeen + (sent - before), 5000);
        else
            QCoreApplication::processEvents();
        reportsSeen = sim.transferReports().size();
        // The acknowledgement of a final result lands before the next tick.
        if (state() == FT::FILE_TRANSFER_STATE_SEND_RESULT && ackOn && !results().isEmpty() && results().last() != 255)
            QTRY_VERIFY_WITH_TIMEOUT(state() == FT::FILE_TRANSFER_STATE_COMPLETE, 5000);
    }
    bool ackOn = true;
    // Ticks until the state is reached (at most maxTicks); false otherwise.
    bool ticksUntil(quint8 wanted, int maxTicks, int *ticks = nullptr)
    {
        for (int i = 1; i <= maxTicks; ++i) {
            tick();
            if (QTest::currentTestFailed())
                return false;
            if (state() == wanted) {
                if (ticks)
                    *ticks = i;
                return true;
            }
        }
        return false;
    }
    bool logHas(const QString &line) const { return LogCapture::contains(line); }
    // The lines in this order (each found after the one before).
    bool logInOrder(const QStringList &lines) const
    {
        const QStringList log = LogCapture::lines();
        int at = 0;
        for (const QString &l : lines) {
            while (at < log.size() && !log.at(at).contains(l))
                ++at;
            if (at == log.size()) {
                qWarning() << "log line missing in order:" << l;
                return false;
            }
            ++at;
        }
        return true;
    }
    void startSession(bool exporting, quint8 type)
    {
        LogCapture::clear();
        sim.clearReceived();
        reportsSeen = sim.transferReports().size();
        reportsFrom = reportsSeen;
        job->started = 0;
        msdFrom = sim.massStorageCommands().size();
        if (exporting)
            FileTransfer.slot_StartExport(FT::FILE_TRANSFER_SESSION_EXPORT, type, 0);
        else
            FileTransfer.slot_StartImport(FT::FILE_TRANSFER_SESSION_IMPORT, type, 0);
    }

private slots:
    void initTestCase()
    {
        // Only the "file transfer" lines are kept.
        LogCapture::install(LogCapture::PassOn::All, [](QtMsgType, const QMessageLogContext &context, QString &) {
            return context.category && qstrcmp(context.category, "file transfer") == 0;
        });
        QLoggingCategory::setFilterRules(QStringLiteral("file transfer.debug=true"));
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        MachineTimer_c::useManualClockForTesting();
        DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
        storage = TestRoot::root() + "/gateway-storage";
        QVERIFY(QDir().mkpath(storage));
        QVERIFY(TestRoot::writeFile("/gateway-storage/job.txt", "from the cloud"));
        QVERIFY(QDir().mkpath(TestRoot::root() + "/media"));
        sim.setDriveFolder(storage);
        sim.setGatewaySide(true);
        sim.setCloud(true);
        sim.setAliveInterval(2000);
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        link.threads.init();
        QuelmLink.signalConnects();
        QuelmLink.init();
        // The data layer's file-transfer questions, as main answers them.
        QuelmLinkData_c::remoteServices().call = [](QuelmLinkData_c::enum_RemoteQuery q, quint16 a, quint8, quint8) -> quint8 {
            return FileTransfer.answerLink(q, a);
        };
        FileTransfer.init();
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.connectedGet(), 10000);
        // The state timer stays still: the test ticks.
        if (FileTransfer.timer())
            FileTransfer.timer()->stop();
        job = new StandInJob;
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.loggerCloudConnectGet(), 10000);
        // The idle check of the first idle tick, so the scenarios start fresh.
        tick();
    }

    void cleanupTestCase()
    {
        delete job;
        QuelmLinkComm.stop();
        link.threads.close();
        LogCapture::uninstall();
    }

    void init()
    {
        sim.setDriveMode(GatewaySimulator::DRIVE_NORMAL);
        sim.setAckMode(GatewaySimulator::ACK_DATA);
        ackOn = true;
        job->hold = false;
        job->result = FT::FILE_TRANSFER_RESULT_SUCCESS;
        QVERIFY(TestRoot::writeFile("/gateway-storage/job.txt", "from the cloud"));
        // Any countdown of the scenario before has run out.
        for (int i = 0; i < 12 && FileTransfer.rebootCountdownGet() != 0; ++i)
            tick();
        QCOMPARE(state(), quint8(FT::FILE_TRANSFER_STATE_WAIT));
    }
    // A scenario that failed leaves no session behind for the next one.
    void cleanup()
    {
        sim.setDriveMode(GatewaySimulator::DRIVE_NORMAL);
        if (state() != FT::FILE_TRANSFER_STATE_WAIT)
            FileTransfer.stateSet(FT::FILE_TRANSFER_STATE_WAIT);
        if (!sim.drive().isEmpty()) {
            QuelmLinkData.sendGatewayMSDEnable(false);
            QTRY_VERIFY(sim.drive().isEmpty());
        }
        for (const QString &stick : StickStandIn::inserted())
            StickStandIn::remove(stick);
    }

    void exportHappyPath()
    {
        startSession(true, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(inProgressRecorded());
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 20));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 1}), 5000);
        QCOMPARE(job->started, 1);
        QCOMPARE(TestRoot::readFile("/gateway-storage/job.txt"), QByteArray("exported"));
        QVERIFY(!inProgressRecorded());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS));
        QVERIFY(logInOrder({"File Transfer Upload/Export starting", "Starting Export", "Copy success", "FileTransfer success"}));
        QCOMPARE(sim.massStorageCommands().at(msdFrom), true);
        QCOMPARE(sim.massStorageCommands().last(), false);
        QVERIFY(sim.drive().isEmpty());
    }

    void importHappyPath()
    {
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        tick();
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS));
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 20));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 1}), 5000);
        QCOMPARE(TestRoot::readFile("/staging/job.txt"), QByteArray("from the cloud"));
        QVERIFY(logInOrder({"File Transfer Download/Import starting", "Starting Import", "Copy success", "FileTransfer success"}));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS));
    }

    // A job result that the same files would give again is reported as it
    // is: no gateway reboot, no second run.
    void finalResultsNotRetried_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("checksum error") << 15;
        QTest::newRow("no files") << 9;
        QTest::newRow("invalid data for the type") << 7;
    }
    void finalResultsNotRetried()
    {
        QFETCH(int, code);
        job->result = code;
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 20));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, code}), 5000);
        QCOMPARE(job->started, 1);
        QVERIFY(!logHas("Copy Fail - Retry"));
        QCOMPARE(FileTransfer.rebootCountdownGet(), 0);
    }

    // A completion code that is no result of the list fails like a copy
    // error (retried once through the gateway reboot) and is reported as the
    // undefined failure (14), a result the cloud knows, never as itself.
    void completionCodeOutsideTheList()
    {
        job->result = 237;
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_RESTART_DELAY, 20));
        QVERIFY(logHas("Copy Fail - Retry"));
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 60));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 14}), 5000);
        QCOMPARE(job->started, 2);
    }

    // A stick that the port mounts again after each unmount: 30 s, then
    // the abort notices with FAIL_UNMOUNT.
    void customerStickHoldsTheMount()
    {
        const QString stick = StickStandIn::insert();
        QVERIFY(!stick.isEmpty());
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        ackOn = false;
        sim.setAckMode(GatewaySimulator::ACK_NONE);
        bool invalidSeen = false;
        for (int i = 0; i < 40 && state() != FT::FILE_TRANSFER_STATE_INT_ABORT; ++i) {
            tick();
            invalidSeen = invalidSeen || EventManager.isActive(DRAVEL_EVENT_ID_INVALID_USB_INSERTION);
            // The port's script mounts it again.
            QDir().mkpath(TestRoot::root() + "/media/usb");
            DevelopmentStandIns::applyRecorded("mount", {"/dev/" + stick, "/media/usb"});
        }
        QCOMPARE(state(), quint8(FT::FILE_TRANSFER_STATE_INT_ABORT));
        QVERIFY(invalidSeen);
        QVERIFY(logHas("wait for USB Removal"));
        QCOMPARE(job->started, 0);
        StickStandIn::remove(stick);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 40));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 5}), 5000);
        QVERIFY(received(7552, GatewaySimulator::TYPE_CONTROL).size() >= 29);
        QCOMPARE(received(7552, GatewaySimulator::TYPE_CONTROL).first().data, QByteArray::fromHex("00FF"));
    }

    // Refused twice: the retry through RESTART_DELAY keeps the counter, the
    // second time-out reports FAIL_MOUNT; each starts the reboot countdown,
    // whose reboot comes 9 ticks later, the second one in WAIT; the hub
    // reset and "USBCheck.sh" are recorded and nothing is unbound.
    void twoMountTimeOuts()
    {
        sim.setDriveMode(GatewaySimulator::DRIVE_REFUSE);
        QFile::remove(CommandRunner::logPath());
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_RESTART_DELAY, 40));
        QCOMPARE(FileTransfer.mountRetriesGet(), quint8(1));
        QVERIFY(logHas("Mount Retry - re-enable"));
        // 9 ticks after the one that started it: the reboot. The mount
        // folder left without a mount meanwhile: the hub reset runs too.
        QVERIFY(QDir().mkpath(TestRoot::root() + "/media/usb"));
        const int rebootsBefore = sim.gatewayReboots();
        for (int i = 0; i < 8; ++i)
            tick();
        QCOMPARE(sim.gatewayReboots(), rebootsBefore);
        tick();
        QTRY_COMPARE(sim.gatewayReboots(), rebootsBefore + 1);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_START, 20));
        QVERIFY(logHas("Cloud Connection Restored in"));
        // The second time-out.
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 60));
        QCOMPARE(FileTransfer.mountRetriesGet(), quint8(2));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 2}), 5000);
        QVERIFY(logHas("FAIL to SDCard Mount"));
        // The countdown of the second time-out ends in WAIT.
        QVERIFY(FileTransfer.rebootCountdownGet() > 0);
        while (FileTransfer.rebootCountdownGet() > 0)
            tick();
        QCOMPARE(state(), quint8(FT::FILE_TRANSFER_STATE_WAIT));
        QTRY_COMPARE(sim.gatewayReboots(), rebootsBefore + 2);
        const QString commands = QString::fromUtf8(TestRoot::readFile(CommandRunner::logPath().mid(TestRoot::root().size())));
        QVERIFY2(commands.count("USBCheck.sh") >= 2, qPrintable(commands));
        QVERIFY2(commands.contains("udevadm"), qPrintable(commands));
        QVERIFY(!QFile::exists(TestRoot::root() + "/sys/bus/usb/drivers/usb/unbind"));
    }

    void driveNeverReleased()
    {
        sim.setDriveMode(GatewaySimulator::DRIVE_KEEP);
        startSession(true, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_MSD_WAIT_UNMOUNT, 20));
        sim.clearReceived();
        // The gateway keeps its drive: it mounts it again as soon as the
        // display's mass-storage off reaches it, before the display's next
        // look (on a loaded machine the frame can take longer than a tick).
        // Waited for before every look, the first included (the state was
        // entered by the tick that unmounted it and sent the frame).
        for (int i = 0; i < 40 && state() != FT::FILE_TRANSFER_STATE_WAIT; ++i) {
            if (state() == FT::FILE_TRANSFER_STATE_MSD_WAIT_UNMOUNT)
                QTRY_VERIFY_WITH_TIMEOUT(USBManager.isUSBStickPresent(), 5000);
            tick();
        }
        QCOMPARE(state(), quint8(FT::FILE_TRANSFER_STATE_WAIT));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 5}), 5000);
        QVERIFY(logHas("FAIL SDCard UnMount"));
        // Mass storage off sent again every tick meanwhile.
        QVERIFY(received(7553, GatewaySimulator::TYPE_CONTROL).size() >= 30);
    }

    // No acknowledgement: the result for 30 s, then the abort notice every
    // tick for 30 s, then COMPLETE.
    void noAcknowledgement()
    {
        sim.setAckMode(GatewaySimulator::ACK_NONE);
        ackOn = false;
        startSession(true, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_SEND_RESULT, 20));
        int ticks = 0;
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_INT_ABORT, 40, &ticks));
        QVERIFY2(ticks >= 30 && ticks <= 32, qPrintable(QString::number(ticks)));
        QVERIFY(logHas("FAIL on Complete, ABORT try"));
        const int noticesBefore = received(7552, GatewaySimulator::TYPE_CONTROL).size();
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_COMPLETE, 40, &ticks));
        QVERIFY2(ticks >= 30 && ticks <= 32, qPrintable(QString::number(ticks)));
        QTRY_VERIFY(received(7552, GatewaySimulator::TYPE_CONTROL).size() - noticesBefore >= 30);
        QCOMPARE(received(7552, GatewaySimulator::TYPE_CONTROL).last().data, QByteArray::fromHex("01FF"));
        tick();
        QCOMPARE(state(), quint8(FT::FILE_TRANSFER_STATE_WAIT));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 1}), 5000);
        QVERIFY(logHas("FAIL - Giving up on File Transfer"));
        QVERIFY(!inProgressRecorded());
    }

    // The cloud's abort while the worker copies: ABORT within one tick, the
    // record no longer in progress, the drive released.
    void abortMidCopy()
    {
        job->hold = true;
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT, 20));
        tick();
        QCOMPARE(job->started, 1);
        QVERIFY(inProgressRecorded());
        sim.sendTransferAbort();
        QTRY_VERIFY_WITH_TIMEOUT(state() != FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT, 5000);
        QVERIFY(!inProgressRecorded());
        tick();
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 20));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 8}), 5000);
        QVERIFY(logHas("File Transfer Aborted"));
        QVERIFY(sim.drive().isEmpty());
    }

    // An abort before the mount also ends with the drive released, ABORT
    // reported and the record cleared (no resumption at the next opening).
    void abortBeforeTheMount()
    {
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        tick(); // START
        sim.sendTransferAbort();
        QTRY_VERIFY_WITH_TIMEOUT(!inProgressRecorded(), 5000);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 20));
        QTRY_COMPARE_WITH_TIMEOUT(folded(results()), (QVector<int>{255, 8}), 5000);
        QCOMPARE(job->started, 0);
        QCOMPARE(sim.massStorageCommands().last(), false);
    }

    // The drive pulled while the worker copies: a failure, never success;
    // the first failure retries through RESTART_DELAY.
    void drivePulledMidCopy()
    {
        job->hold = true;
        startSession(false, FT::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT, 20));
        tick();
        QVERIFY(sim.pullDrive());
        QTRY_VERIFY_WITH_TIMEOUT(state() == FT::FILE_TRANSFER_STATE_RESTART_DELAY, 5000);
        QVERIFY(logHas("Copy Fail - Retry"));
        // The second run: pulled again.
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT, 40));
        tick();
        QVERIFY(sim.pullDrive());
        QTRY_VERIFY_WITH_TIMEOUT(state() != FT::FILE_TRANSFER_STATE_MSD_COPY_WAIT, 5000);
        QVERIFY(ticksUntil(FT::FILE_TRANSFER_STATE_WAIT, 20));
        QVERIFY(!results().contains(1));
        QCOMPARE(folded(results()).last(), int(FT::FILE_TRANSFER_RESULT_COPY_ERROR));
        QVERIFY(QFile::exists(storage + "/job.txt"));
    }

    // A gateway drive left mounted outside a session goes at the next idle
    // check (every 301 idle ticks) while mass storage is not commanded on.
    void driveLeftMountedGoesWhenIdle()
    {
        sim.clearReceived();
        QuelmLinkData.sendGatewayMSDEnable(true);
        QTRY_VERIFY(!sim.drive().isEmpty());
        FileTransfer.setCmdMSDOn(true);
        for (int i = 0; i < 302; ++i)
            tick();
        QVERIFY(!sim.drive().isEmpty());
        FileTransfer.setCmdMSDOn(false);
        int ticks = 0;
        while (USBManager.isUSBStickPresent() && ticks < 302) {
            tick();
            ++ticks;
        }
        QTRY_VERIFY(sim.drive().isEmpty());
        QVERIFY(ticks <= 301);
    }

    // The space of an import, by type, against the monitor's figures: the
    // reserve holds 1000 bytes beside 400 used (software: 500 set apart).
    void spaceCheckPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("folder"); // on the drive, filled with bytes
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("available");
        QTest::newRow("software fits") << 1 << "application5_12_3" << 400 << true;
        QTest::newRow("software too large") << 1 << "application5_12_3" << 1200 << false;
        QTest::newRow("configuration fits") << 3 << "app/Configurations" << 500 << true;
        QTest::newRow("configuration too large") << 2 << "app/Configurations" << 700 << false;
        QTest::newRow("video fits") << 7 << "videos" << 600 << true;
        QTest::newRow("iced cup image too large") << 40 << "images" << 700 << false;
        QTest::newRow("audio package too large") << 43 << "audio" << 700 << false;
        QTest::newRow("logged data: always") << 5 << "big" << 5000 << true;
        QTest::newRow("menu package: always") << 30 << "big" << 5000 << true;
        QTest::newRow("settings only: always") << 32 << "big" << 5000 << true;
        QTest::newRow("type 44: always") << 44 << "big" << 5000 << true;
    }
    void spaceCheckPerType()
    {
        QFETCH(int, type);
        QFETCH(QString, folder);
        QFETCH(int, bytes);
        QFETCH(bool, available);
        struct_MemoryInfo figures;
        figures.ConfigReserved = 1000;
        figures.ConfigUsed = 400;
        figures.LargestConfig = 600;
        figures.SoftwareReserved = 500;
        SysMonitor.updateMemoryUsageVariables(figures);
        const QString stick = StickStandIn::insert(QString(), true);
        QVERIFY(!stick.isEmpty());
        QString relative = folder;
        relative.replace("app/", QCoreApplication::applicationName() + "/");
        QVERIFY(TestRoot::writeFile("/media/usb/" + relative + "/data.bin", QByteArray(bytes, 'x')));
        FileTransfer.setTransferType(quint8(type));
        const bool answer = FileTransfer.determineIfSpaceAvailable();
        StickStandIn::remove(stick);
        QCOMPARE(answer, available);
    }
};

DU_TEST_MAIN(TestFileTransferSession)
#include "tst_filetransfersession.moc"
