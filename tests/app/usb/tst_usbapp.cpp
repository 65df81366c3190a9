// Sticks in the real display program, plugged in and out of its root with
// the "stick" tool (StickFixture): the USB manager started after the first
// screen (the navigator's usbManagerInit) finds a stick already in (two
// reports), the USB service asks the manager whether a stick is there (its
// presence source) before it announces the stick's board images, the
// prompt follows once the machine is idle, a second stick and the
// removals raise and clear the notices; a disk that failed to mount is
// repaired at start-up with the hub port the kernel release picks (the
// manager's kernel release from the version service); only recorded
// commands.
#include "AppBesideBoard.h"
#include "StickFixture.h"

#include <QDir>
#include <QtTest>

namespace {

bool startApp(AppProcess &du, BoardSimulator &sim)
{
    // A first start on a fresh root installs the system files and asks for
    // a reboot; the program is started again, as tools/run does.
    bool started = startBesideBoard(du, sim);
    if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
        started = du.start();
    return started;
}

QByteArray commands(const AppProcess &du)
{
    QFile log(du.root() + "/var/log/display-unit-commands.log");
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace

class TestUsbApp : public QObject
{
    Q_OBJECT

private slots:
    void sticksComeAndGo()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.makeroot());
        const QString content = TestRoot::root() + "/stick-content";
        QVERIFY(QDir().mkpath(content + "/QUELM_USB/Dravel/Software"));
        QFile hex(content + "/QUELM_USB/Dravel/Software/DravelIO.hex");
        QVERIFY(hex.open(QIODevice::WriteOnly));
        hex.write(":00000001FF\r\n");
        hex.close();
        StickFixture sticks(du.root());
        QCOMPARE(sticks.insert(content), QString("sda1"));

        BoardSimulator sim;
        QVERIFY(startApp(du, sim));
        // The first pass 2000 ms after init: a stick already in is reported twice.
        QVERIFY2(du.waitFor("bool USB_Manager_c::doStartupCheck() found new mountpoint: \"usb\"", 20000), du.screenLines().constData());
        QVERIFY(du.waitFor("USB_Manager_c::doDeviceChanged found new mountpoint: \"usb\""));
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"USBStickPresent\"", 10000));
        // The programming check waits for the file transfer to be ready: the
        // gateway's port opened or failed to (no gateway here), asked for now
        // rather than 20 s after the start.
        QVERIFY(du.openGatewayPortNow());
        QVERIFY(du.waitFor("QUELMLink failed to Open", 40000));
        // Within 3000 ms the board images on it are announced.
        QVERIFY(du.waitFor("IO Programming files exist, do you want to program these?", 10000));
        // The machine idle: the prompt.
        QVERIFY(readyToBrew(du, sim));
        QVERIFY2(du.waitFor(">UI_PROGRAM_PROMPT_SCREEN", 15000), du.screenLines().constData());
        int from = du.messages().size();
        QVERIFY(du.tapShown("bIgnore", from));

        // A second stick: two folders below /media/.
        from = du.messages().size();
        QCOMPARE(sticks.insert(), QString("sdb1"));
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"MultipleUSBStickDetect\"", 10000, from));
        from = du.messages().size();
        QVERIFY(sticks.remove("sdb1"));
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"USBStickPresent\"", 10000, from));
        // Pulled: gone, the notice cleared.
        from = du.messages().size();
        QVERIFY(sticks.pull("sda1"));
        QVERIFY(du.waitFor("USB_Manager_c::doDeviceChanged mount folder does not exist: \"usb\"", 10000, from));
        QVERIFY(du.waitFor("slotQLEventDeActivation(QString eventName)  \"USBStickPresent\"", 10000, from));
        // Nothing mounted or removed for real: none of it was the program's.
        const QByteArray recorded = commands(du);
        QVERIFY2(!recorded.contains("mount") && !recorded.contains("rm -rf") && !recorded.contains("udevadm"), recorded.constData());
        QCOMPARE(du.stop(), 0);
    }

    // A stick holding the display's software is offered while the schedule
    // holds no software update of its own; once the cloud has scheduled
    // one, the same stick only announces its board images.
    void stickSoftwareWaitsForAScheduledUpdate()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.makeroot());
        const QString content = TestRoot::root() + "/stick-software";
        QVERIFY(QDir().mkpath(content + "/QUELM_USB/Dravel/Software"));
        QVERIFY(QDir().mkpath(content + "/application5_12_3/release"));
        for (const QString &file : {content + "/QUELM_USB/Dravel/Software/DravelIO.hex", content + "/application5_12_3/release/app.tar.gz"}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        StickFixture sticks(du.root());
        BoardSimulator sim;
        // The log goes on from the test before, when there was one: this
        // program's lines from here. The first pass done (no stick in yet).
        const int started = du.messages().size();
        QVERIFY(startApp(du, sim));
        // The USB manager's start-up look at the mount folder (no stick yet).
        QVERIFY2(du.waitFor("USB_Manager_c::doDeviceChanged initializing", 20000, started), du.screenLines().constData());
        // The file transfer ready (the gateway's port, asked for now, failed to open).
        QVERIFY(du.openGatewayPortNow(started));
        QVERIFY(du.waitFor("QUELMLink failed to Open", 40000, started));

        int from = du.messages().size();
        QCOMPARE(sticks.insert(content), QString("sda1"));
        QVERIFY(du.waitFor("IO Programming files exist, do you want to program these?", 15000, from));
        QVERIFY(du.waitFor("Application Programming files exist, do you want to update?", 5000, from));
        QVERIFY(sticks.remove("sda1"));
        QVERIFY(du.waitFor("slotQLEventDeActivation(QString eventName)  \"USBStickPresent\"", 10000, from));

        QVERIFY(du.console("set update software pending"));
        QVERIFY(du.waitFor("setting m_SoftwareAvailable = true", 5000, from));
        from = du.messages().size();
        QCOMPARE(sticks.insert(content), QString("sda1"));
        QVERIFY(du.waitFor("IO Programming files exist, do you want to program these?", 15000, from));
        QTest::qWait(500);
        QVERIFY2(!du.messages().mid(from).contains("Application Programming files exist"), du.messages().mid(from).constData());
        QCOMPARE(du.stop(), 0);
    }

    // A disk attached without a mount at start-up: the first pass resets
    // the hub (port "2-1" on the 3.14.28 kernel) and mounts it by hand.
    void brokenMountRepairedAtStart()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.put("proc/sys/kernel/osrelease", "3.14.28-1.0.0+yocto\n"));
        QVERIFY(du.makeroot());
        QVERIFY(du.put("dev/sda", QByteArray()));
        QVERIFY(du.put("sys/block/sda/removable", "1\n"));
        BoardSimulator sim;
        QVERIFY(startApp(du, sim));
        QVERIFY2(du.waitFor("USB_Manager_c::checkResetUsbHub()", 20000), du.screenLines().constData());
        QTRY_VERIFY_WITH_TIMEOUT(commands(du).contains("mount " + du.root().toUtf8() + "/dev/sda " + du.root().toUtf8() + "/media/usb"), 10000);
        QFile unbind(du.root() + "/sys/bus/usb/drivers/usb/unbind");
        QVERIFY(unbind.open(QIODevice::ReadOnly));
        QCOMPARE(unbind.readAll(), QByteArray("2-1"));
        QVERIFY(commands(du).contains("udevadm control --reload-rules"));
        // The folder made for the mount: a stick from then on.
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"USBStickPresent\"", 10000));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestUsbApp)
#include "tst_usbapp.moc"
