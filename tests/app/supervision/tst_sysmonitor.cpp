#include "SysMonitor.h"

#include "AppPaths.h"
#include "Digital_IO.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Model.h"
#include "Password.h"
#include "TestRoot.h"

#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// The system monitor on a development root: its tick (temperature, cache
// drop, watchdog kick), the watchdog script's start and stop, the
// backlight, the I/O link health and the message centre and dialog box.
class tst_SysMonitor : public QObject
{
    Q_OBJECT

    static void setTemperature(const char *milliDegrees)
    {
        QVERIFY(TestRoot::writeFile("/sys/class/thermal/thermal_zone0/temp", QByteArray(milliDegrees) + "\n"));
    }
    static QByteArray kickFile() { return TestRoot::readFile("/var/run/quelm-watchdawg"); }
    static QByteArray brightness() { return TestRoot::readFile("/sys/class/backlight/backlight/brightness"); }
    static QStringList messageCenter()
    {
        QStringList lines;
        for (int i = 0; i < SysMonitor.messageCenterTextSizeGet(); ++i)
            lines << SysMonitor.messageCenterTextGet(uint(i));
        return lines;
    }
    static QStringList messageCenterEvents()
    {
        QStringList names;
        for (const auto &item : SysMonitor.messageCenterItems())
            names << item.eventName;
        return names;
    }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        setTemperature("45000");
        QDir().mkpath(TestRoot::root() + "/var/run");
        TestRoot::writeFile("/sys/class/backlight/backlight/max_brightness", "255\n");
        TestRoot::writeFile("/sys/class/backlight/backlight/brightness", "0\n");
        TestRoot::writeFile("/opt/Quelm/application/settings/MachineSettings_Backlight_default.ini",
                            "[General]\nVersion=0\nBacklight=10\nBacklightMin=1\nBacklightMax=12\n");
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        SysMonitor.init();
        // The tests drive the tick themselves.
        for (QTimer *timer : SysMonitor.findChildren<QTimer *>())
            if (timer->interval() == 1000)
                timer->stop();
    }

    // Start-up wrote the saved setting (10 of 255 / 10 = 25.5: 255).
    void initWritesTheSavedBacklight()
    {
        QCOMPARE(SysMonitor.getBacklight(), uchar(10));
        QCOMPARE(brightness(), QByteArray("255"));
    }

    // Temperature every 61st tick, the alert after six hot readings in a row
    // (above 90.0), cleared after six normal ones; the cache drop on tick 1801.
    void tickTimeline()
    {
        QSignalSpy memory(&SysMonitor, &SysMonitor_c::signalGetMemoryUsage);
        setTemperature("90500");
        for (int tick = 1; tick <= 60; ++tick)
            SysMonitor.slotTimeEventUpdate();
        QCOMPARE(SysMonitor.coreTemp(), 45.0f); // still the reading of start-up
        SysMonitor.slotTimeEventUpdate();       // tick 61
        QCOMPARE(SysMonitor.coreTemp(), 90.5f);

        // Readings 2 to 5 above 90: no alert; a reading of exactly 90.0 starts over.
        for (int i = 2; i <= 5; ++i)
            SysMonitor.readCoreTemp();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CORE_TEMP_ALERT));
        setTemperature("90000");
        SysMonitor.readCoreTemp();
        setTemperature("90500");
        for (int i = 1; i <= 5; ++i)
            SysMonitor.readCoreTemp();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CORE_TEMP_ALERT));
        SysMonitor.readCoreTemp(); // the sixth in a row
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CORE_TEMP_ALERT));
        QVERIFY(SysMonitor.coreTempError());

        // 90.0 counts as normal: five keep the alert, the sixth clears it.
        setTemperature("90000");
        for (int i = 1; i <= 5; ++i)
            SysMonitor.readCoreTemp();
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CORE_TEMP_ALERT));
        SysMonitor.readCoreTemp();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CORE_TEMP_ALERT));

        for (int tick = 62; tick <= 1800; ++tick)
            SysMonitor.slotTimeEventUpdate();
        QCOMPARE(memory.count(), 0);
        SysMonitor.slotTimeEventUpdate(); // tick 1801
        QCOMPARE(memory.count(), 1);
        QCOMPARE(memory.at(0).at(0).toBool(), true);
        // Every tick kicked the watchdog.
        SysMonitor.watchDawgKick().waitWritten();
        QCOMPARE(kickFile(), QByteArray("1801"));
    }

    // The digital inputs are polled every 100 ms in the helper's thread by a
    // timer of that thread, not one of the GUI thread that would wake it
    // ten times a second: a line that goes high is reported, debounced,
    // from the helper's thread, and the monitor keeps no 100 ms timer.
    void inputsPolledInTheHelperThread()
    {
        QVERIFY(TestRoot::writeFile("/sys/class/gpio/export", ""));
        QVERIFY(TestRoot::writeFile("/sys/class/gpio/unexport", ""));
        const auto value = [](int id) { return QStringLiteral("/sys/class/gpio/gpio%1/value").arg(488 + id); };
        for (int id = 0; id < 16; ++id) {
            QVERIFY(TestRoot::writeFile(QStringLiteral("/sys/class/gpio/gpio%1/direction").arg(488 + id), "in"));
            QVERIFY(TestRoot::writeFile(value(id), "0\n"));
        }
        DigitalGPIO.init(0);
        QMutex lock;
        QStringList threads;
        const QMetaObject::Connection c = connect(
            &DigitalGPIO, &Digital_IO_c::sig_InputHigh, this,
            [&](ushort id) {
                if (id != Digital_IO_c::DIG_ID_ADA_OK)
                    return;
                QMutexLocker l(&lock);
                threads << QThread::currentThread()->objectName();
            },
            Qt::DirectConnection);
        QVERIFY(TestRoot::writeFile(value(Digital_IO_c::DIG_ID_ADA_OK), "1\n"));
        const auto reported = [&] {
            QMutexLocker l(&lock);
            return threads;
        };
        QTRY_COMPARE_WITH_TIMEOUT(reported(), QStringList{QStringLiteral("SysMon Helper Thread")}, 20000);
        disconnect(c);
        QVERIFY(DigitalGPIO.value(Digital_IO_c::DIG_ID_ADA_OK));
        for (QTimer *timer : SysMonitor.findChildren<QTimer *>())
            QVERIFY(timer->interval() != 100);
        QVERIFY(TestRoot::writeFile(value(Digital_IO_c::DIG_ID_ADA_OK), "0\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!DigitalGPIO.value(Digital_IO_c::DIG_ID_ADA_OK), 20000);
    }

    // The kick file holds the counter without a line end and wraps to 0,
    // written in place (one file kept open, no stale digits when the count
    // gets shorter); a deleted file, a file put in its place and a folder
    // made anew are each opened again at the next kick.
    void kickFileInPlace()
    {
        const QString path = TestRoot::root() + "/var/run/quelm-watchdawg";
        const auto inode = [&] {
            struct stat st;
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
        };
        const auto kick = [] {
            SysMonitor.serviceWatchDawg();
            SysMonitor.watchDawgKick().waitWritten();
            return kickFile();
        };
        SysMonitor.setKickCounterForTesting(65533);
        QCOMPARE(kick(), QByteArray("65534"));
        // A second name for the file: what is written in place shows there
        // too (and its inode is not free for a new file to take).
        const QString held = path + ".held";
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(held).constData()) == 0);
        QCOMPARE(kick(), QByteArray("65535"));
        QCOMPARE(kick(), QByteArray("0"));
        QCOMPARE(TestRoot::readFile("/var/run/quelm-watchdawg.held"), QByteArray("0"));
        QVERIFY(QFile::remove(held));

        QVERIFY(QFile::remove(path));
        QCOMPARE(kick(), QByteArray("1"));
        // Another file renamed over it (a longer text): that one is written.
        QVERIFY(TestRoot::writeFile("/var/run/quelm-watchdawg.new", "12345"));
        QVERIFY(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()) == 0);
        const quint64 replaced = inode();
        QCOMPARE(kick(), QByteArray("2"));
        QCOMPARE(inode(), replaced);
        QVERIFY(QDir(TestRoot::root() + "/var/run").removeRecursively());
        QVERIFY(QDir().mkpath(TestRoot::root() + "/var/run"));
        QCOMPARE(kick(), QByteArray("3"));

        // Only the GUI thread's kicks write: while it does not tick (here
        // it sleeps, as a hung one would), the file stays as it was.
        QThread::msleep(2500);
        QCoreApplication::processEvents();
        SysMonitor.watchDawgKick().waitWritten();
        QCOMPARE(kickFile(), QByteArray("3"));
    }

    void watchDawgPeriod_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("period");
        QTest::newRow("customer, idle") << 29 << int(Password_c::CUSTOMER) << false << 10;
        QTest::newRow("service, busy transfer") << 29 << int(Password_c::SERVICE) << true << 60;
        QTest::newRow("content create, idle") << 29 << int(Password_c::CONTENT_CREATE) << false << 10;
        QTest::newRow("technician, idle") << 29 << int(Password_c::TECHNICIAN) << false << 30;
        QTest::newRow("technician, busy transfer") << 29 << int(Password_c::TECHNICIAN) << true << 30;
        QTest::newRow("engineering") << 29 << int(Password_c::ENGINEERING) << false << 30;
        QTest::newRow("other product") << 30 << int(Password_c::CUSTOMER) << false << 0;
    }
    void watchDawgPeriod()
    {
        QFETCH(int, productId);
        QFETCH(int, level);
        QFETCH(bool, busy);
        QTEST(SysMonitor_c::watchDawgPeriod(productId, level, busy), "period");
    }

    // Start: the script with the program's name and the period, nothing
    // more (no "&" argument); the busy transfer lengthens it. Stop: exact name.
    void watchDawgStartAndStop()
    {
        const QString app = QCoreApplication::applicationName();
        SysMonitor.startWatchDawg();
        QVERIFY2(TestRoot::recordedCommands().last().endsWith("/opt/Quelm/application/WatchDawg.sh " + app + " 10 # detached"),
                 qPrintable(TestRoot::recordedCommands().last()));
        SysMonitor.services().fileTransferBusy = [] { return true; };
        SysMonitor.startWatchDawg();
        QVERIFY(TestRoot::recordedCommands().last().endsWith("WatchDawg.sh " + app + " 60 # detached"));
        SysMonitor.services().fileTransferBusy = nullptr;
        SysMonitor.stopWatchDawg();
        QVERIFY2(TestRoot::recordedCommands().last().endsWith("killall -9 -e WatchDawg.sh"),
                 qPrintable(TestRoot::recordedCommands().last()));
    }

    void backlightScaling_data()
    {
        QTest::addColumn<QByteArray>("maxLine");
        QTest::addColumn<double>("rfs");
        QTest::addColumn<float>("scaling");
        QTest::newRow("255") << QByteArray("255\n") << 0.2 << 25.5f;
        QTest::newRow("7") << QByteArray("7\n") << 0.3 << 0.7f;
        QTest::newRow("unreadable, RFS 0.3") << QByteArray() << 0.3 << 25.5f;
        QTest::newRow("unreadable, RFS 0.2") << QByteArray() << 0.2 << 1.0f;
    }
    void backlightScaling()
    {
        QFETCH(QByteArray, maxLine);
        QFETCH(double, rfs);
        QTEST(SysMonitor_c::backlightScaling(maxLine, rfs), "scaling");
    }

    void backlightLevel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("scaling");
        QTest::addColumn<int>("level");
        QTest::newRow("10 of 255") << 10 << 25.5f << 255;
        QTest::newRow("11 of 255: clamped, not cut to 24") << 11 << 25.5f << 255;
        QTest::newRow("5 of 255") << 5 << 25.5f << 127;
        QTest::newRow("10 of 7") << 10 << 0.7f << 7;
        QTest::newRow("12 of 7") << 12 << 0.7f << 7;
        QTest::newRow("3 of 7") << 3 << 0.7f << 2;
        QTest::newRow("10 unscaled") << 10 << 1.0f << 10;
    }
    void backlightLevel()
    {
        QFETCH(int, value);
        QFETCH(float, scaling);
        QTEST(int(SysMonitor_c::backlightLevel(uchar(value), scaling)), "level");
    }

    // The file written holds the clamped level; values outside the saved
    // range change nothing; "save" keeps the setting.
    void setBacklightWritesTheFile()
    {
        SysMonitor.setBacklight(11, false);
        QCOMPARE(brightness(), QByteArray("255"));
        SysMonitor.setBacklight(5, true);
        QCOMPARE(brightness(), QByteArray("127"));
        SysMonitor.setBacklight(13, false);
        SysMonitor.setBacklight(0, false);
        QCOMPARE(brightness(), QByteArray("127"));
        QCOMPARE(SysMonitor.getBacklight(), uchar(5));
        const QByteArray saved = TestRoot::readFile("/opt/Quelm/nvm/settings/MachineSettings_Backlight.ini");
        QVERIFY2(saved.contains("Backlight=5"), saved.constData());
        TestRoot::writeFile("/sys/class/backlight/backlight/max_brightness", "7\n");
        SysMonitor.setBacklight(10, false);
        QCOMPARE(brightness(), QByteArray("7"));
        TestRoot::writeFile("/sys/class/backlight/backlight/max_brightness", "255\n");
    }

    void ioCommunication_data()
    {
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<bool>("io");
        QTest::addColumn<bool>("hvio");
        QTest::newRow("none") << QString() << true << true;
        QTest::newRow("NoCommError") << DRAVEL_EVENT_ID_NO_COMM_ERROR << false << true;
        QTest::newRow("LossOfCommError") << DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR << false << true;
        QTest::newRow("NoCommErrorHVIO") << DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO << true << false;
        QTest::newRow("LossOfCommErrorHVIO") << DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO << true << false;
    }
    void ioCommunication()
    {
        QFETCH(QString, eventName);
        QSignalSpy changed(&SysMonitor, &SysMonitor_c::sig_IOCommunicationChanged);
        if (!eventName.isEmpty())
            EventManager.activate(eventName);
        QTEST(SysMonitor.isIOCommunicating(), "io");
        QTEST(SysMonitor.isHVIOCommunicating(), "hvio");
        QCOMPARE(SysMonitor.property("isIOCommunicating").toBool(), SysMonitor.isIOCommunicating());
        if (!eventName.isEmpty()) {
            EventManager.deActivate(eventName);
            QCOMPARE(changed.count(), 2);
        }
        QVERIFY(SysMonitor.isIOCommunicating() && SysMonitor.isHVIOCommunicating());
    }

    // First-seen order until a rebuild sorts alarms first; identical texts
    // count once; an event leaves with its deactivation.
    void messageCenterOrderAndDuplicates()
    {
        SysMonitor.refreshMessageCenterText();
        QCOMPARE(messageCenter(), QStringList());
        EventManager.activate("RinseRecommended"); // a warning
        EventManager.activate(DRAVEL_EVENT_ID_CORE_TEMP_ALERT); // an alarm, after it
        QCOMPARE(messageCenterEvents(), QStringList({"RinseRecommended", "CoreTempAlert"}));
        SysMonitor.refreshMessageCenterText();
        QCOMPARE(messageCenterEvents(), QStringList({"CoreTempAlert", "RinseRecommended"}));
        QCOMPARE(messageCenter(), QStringList({"Active Notice(s)", "Rinse Recommended"}));

        EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR); // the same text as the alert
        QCOMPARE(SysMonitor.messageCenterTextSizeGet(), 2);
        QCOMPARE(SysMonitor.messageCenterTextGet(2), QString());

        // A log event (not shown) and the deactivations.
        EventManager.activate(DRAVEL_EVENT_ID_SYSTEM_RESETTING);
        for (const QString &name : {QString("RinseRecommended"), DRAVEL_EVENT_ID_CORE_TEMP_ALERT, DRAVEL_EVENT_ID_NO_COMM_ERROR})
            EventManager.deActivate(name);
        SysMonitor.updateMessageCenterMain();
        QCOMPARE(messageCenter(), QStringList());
    }

    void dripTraySuppression()
    {
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
        QCOMPARE(messageCenter(), QStringList({"Drip Tray Cleaning Recommended"}));
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
        QCOMPARE(messageCenter(), QStringList({"Drip Tray Removed - Please Replace"}));
        EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
        SysMonitor.updateMessageCenterMain();
        QCOMPARE(messageCenter(), QStringList({"Drip Tray Cleaning Recommended"}));
        EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
        QCOMPARE(messageCenter(), QStringList());
    }

    // The empty-hopper events go to the dialog box once; acknowledging one
    // takes it out.
    void dialogBox()
    {
        EventManager.activate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED); // not a dialog event
        SysMonitor.slotUpdateMessageCenterAndDialog(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QCOMPARE(SysMonitor.dialogBoxTextSizeGet(), 1);
        QCOMPARE(SysMonitor.dialogBoxTextGet(0), QString("Left Bean Hopper Empty - Please Refill"));
        QCOMPARE(SysMonitor.dialogBoxEventGet(0), DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QCOMPARE(SysMonitor.dialogBoxTextGet(1), QString());
        SysMonitor.ackAndRemoveFromDialogBox(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QCOMPARE(SysMonitor.dialogBoxTextSizeGet(), 0);
        EventManager.deActivate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
    }

    // No memory requests while a remote upgrade runs (the cache drop alone still goes).
    void noFiguresDuringRemoteUpgrade()
    {
        QSignalSpy memory(&SysMonitor, &SysMonitor_c::signalGetMemoryUsage);
        QSignalSpy drop(&SysMonitor, &SysMonitor_c::sig_JustFreeCache);
        EventManager.activate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        SysMonitor.freeCache();
        SysMonitor.updateMemoryUsage(false);
        SysMonitor.justFreeCache();
        QCOMPARE(memory.count(), 0);
        QCOMPARE(drop.count(), 1);
        EventManager.deActivate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        SysMonitor.updateMemoryUsage(false);
        QCOMPARE(memory.count(), 1);
    }

    // The space checks on known figures.
    void spaceChecks()
    {
        struct_MemoryInfo info;
        info.ConfigReserved = 1000;
        info.ConfigUsed = 300;
        info.LargestConfig = 200;
        info.SoftwareReserved = 500;
        SysMonitor.updateMemoryUsageVariables(info);
        QVERIFY(SysMonitor.isConfigSpaceAvailable(200));   // 1000 >= 200 + 300
        QVERIFY(SysMonitor.isConfigSpaceAvailable(380));   // 1000 - 180 = 820 >= 680
        QVERIFY(!SysMonitor.isConfigSpaceAvailable(460));  // 1000 - 260 = 740 < 760
        QVERIFY(SysMonitor.isSoftwareSpaceAvailable(1200)); // 1000 - 700 = 300 >= 300
        QVERIFY(!SysMonitor.isSoftwareSpaceAvailable(1201));
        QVERIFY(SysMonitor.isWorkingSpaceAvailable(700));
        QVERIFY(!SysMonitor.isWorkingSpaceAvailable(701));
        QCOMPARE(SysMonitor.getPageAvail(14), 0);
        QCOMPARE(SysMonitor.getPageAvail(-1), 0);
    }

    void usbSizes()
    {
        TestRoot::writeFile("/media/usb/cfg/a.bin", QByteArray(10, 'a'));
        TestRoot::writeFile("/media/usb/cfg/sub/b.bin", QByteArray(32, 'b'));
        const QString folder = TestRoot::root() + "/media/usb/cfg";
        QCOMPARE(SysMonitor.getUSBConfigSizeBytes(folder), qulonglong(42));
        QCOMPARE(SysMonitor.getUSBFileSizeBytes("file://" + folder + "/sub/b.bin"), qulonglong(32));
        QCOMPARE(SysMonitor.getUSBFileSizeBytes(folder), qulonglong(0));
    }
};

DU_TEST_MAIN(tst_SysMonitor)
#include "tst_sysmonitor.moc"
