// The system monitor's programming hand-off: which pending flag wins, the
// copy of a stick's board images, the board programmer started (recorded)
// when the images differ from the boards, the flags fed by the stick and
// the version check and cleared by the stick's removal; the prompt's notes;
// the content update check.
#include "SysMonitor.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Model.h"
#include "PlatformRoot.h"
#include "StickFixture.h"
#include "IntelHex.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "Version.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Serves as the link status source of AppVersion. It sets only connected and leaves the other
// fields at their defaults.
Version_c::IOLinkStatus connectedLink()
{
    Version_c::IOLinkStatus s;
    s.connected = true;
    return s;
}

// An Intel-hex image holding a version text.
QByteArray image(const QByteArray &version)
{
    // The added NUL travels inside the version record, so the version is stored as terminated text
    // between the marker and the end-of-file record.
    return IntelHex::marker() + IntelHex::versionRecord(version + '\0') + IntelHex::endOfFile();
}

// The folder must end in a slash, because the file names are appended directly. mkpath takes the
// path as AppPaths gives it, while writeFile gets it through targetPath. A failing QVERIFY leaves
// only this helper, and the calling test goes on with the failure recorded.
void writeImages(const QString &folder, const QByteArray &io, const QByteArray &hvio)
{
    QDir().mkpath(folder);
    QVERIFY(TestRoot::writeFile(PlatformRoot::targetPath(folder) + "DravelIO.hex", image(io)));
    QVERIFY(TestRoot::writeFile(PlatformRoot::targetPath(folder) + "DravelHVIO.hex", image(hvio)));
}

// The two literals join into one command line, so the space that ends the first one separates the
// script from its folder argument. The closing & puts the script in the background.
const char *kFlasher = "/opt/Quelm/application/utilities/StartIoFlasherApp_5_12.sh "
                       "/opt/Quelm/application/QUELM_USB/Dravel/Software/ DravelIO.hex DravelHVIO.hex & # detached";

} // namespace

// The tests drive the global SysMonitor, USBStick, AppVersion and Model objects directly, by
// property writes, calls and emitted signals. Those objects are set up once and live through the
// whole run, so init() puts the three flags, the command log and the working folder back before
// each test and each data row. Flag lists run in the order app, USB, internal throughout.
class TestProgramming : public QObject
{
    Q_OBJECT

    static void setFlags(bool app, bool usb, bool internal)
    {
        // The flags are written by property name, the way QML does it. Qt does not stop at an
        // unknown name but adds a dynamic property, so these strings must match the declared ones.
        SysMonitor.setProperty("appProgrammingPending", app);
        SysMonitor.setProperty("ioProgrammingPendingUSB", usb);
        SysMonitor.setProperty("ioProgrammingPendingInternal", internal);
    }
    static QList<bool> flags()
    {
        // Same order as the parameters of setFlags(), which lets a row's lists be written and
        // compared position by position. An unknown property would read as false here.
        return {SysMonitor.property("appProgrammingPending").toBool(), SysMonitor.property("ioProgrammingPendingUSB").toBool(),
                SysMonitor.property("ioProgrammingPendingInternal").toBool()};
    }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        // The kernel reports thermal zones in thousandths of a degree, so 45000 reads as 45 °C.
        // This file and the brightness limit are in place before the first init() call.
        TestRoot::writeFile("/sys/class/thermal/thermal_zone0/temp", "45000\n");
        TestRoot::writeFile("/sys/class/backlight/backlight/max_brightness", "255\n");
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        SysMonitor.init();
        // findChildren searches the whole object tree, so nested timers are stopped too. Without
        // this, periodic work could change flags or start commands between a test's steps. A timer
        // created after this point is not covered.
        for (QTimer *timer : SysMonitor.findChildren<QTimer *>())
            timer->stop();
        // These versions are the yardstick for the image rows: an IO image of V1.00 equals the
        // board, V2.00 and V0.90 differ. The HVIO images stay at H1.00 in every row, so the IO
        // image alone decides.
        AppVersion.setIOLinkStatusSource(connectedLink);
        AppVersion.setIOBoardVersion("V1.00");
        AppVersion.setHVIOBoardVersion("H1.00");
    }
    void init()
    {
        // Runs before each data row as well. One row starts the flasher and the next expects none,
        // so the earlier command must not be left in the log. Images left in the working folder
        // would likewise decide a later row.
        QFile::remove(CommandRunner::logPath());
        QDir(AppPaths.IOProgramWorking()).removeRecursively();
        setFlags(false, false, false);
    }

    // A write from QML that changes a flag tells once; an equal one not.
    void flagsWritable()
    {
        // The spy starts after init() has set the flag to false, so the first write is a real
        // change and the second an equal one.
        QSignalSpy usb(&SysMonitor, &SysMonitor_c::sig_IOProgrammingPendingUSBChanged);
        SysMonitor.setProperty("ioProgrammingPendingUSB", true);
        SysMonitor.setProperty("ioProgrammingPendingUSB", true);
        QCOMPARE(usb.count(), 1);
    }

    // Which flag wins and what it does.
    void programmingUpdate_data()
    {
        // Both flag lists use the order of setFlags(). The result column is the return value of
        // programmingUpdate(), and restart and flasher tell which of the two actions followed.
        QTest::addColumn<QList<bool>>("before"); // app, USB board, internal
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QByteArray>("stickIo"); // "" = no images on the stick
        QTest::addColumn<QByteArray>("workingIo"); // "" = none in the working folder
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<bool>>("after");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("flasher");
        const QList<bool> none{false, false, false};
        QTest::newRow("nothing pending") << none << false << QByteArray() << QByteArray() << false << none << false << false;
        // The stick's V2.00 differs from the board's V1.00, yet no flasher is expected: the app
        // flag is handled first and both flags stay set.
        QTest::newRow("app and board flags: only the restart")
            << QList<bool>{true, true, false} << true << QByteArray("V2.00") << QByteArray() << true
            << QList<bool>{true, true, false} << true << false;
        // Equal versions use up the USB flag without programming. The internal flag is not handled
        // in the same call and stays pending.
        QTest::newRow("stick images as on the boards")
            << QList<bool>{false, true, true} << true << QByteArray("V1.00") << QByteArray() << false
            << QList<bool>{false, false, true} << false << false;
        QTest::newRow("stick images differ")
            << QList<bool>{false, true, false} << true << QByteArray("V2.00") << QByteArray() << true << none << false << true;
        QTest::newRow("stick gone: the working folder decides")
            << QList<bool>{false, true, false} << false << QByteArray() << QByteArray("V1.00") << false << none << false << false;
        // V0.90 is lower than the board's V1.00 and is still programmed, so a difference counts,
        // not a newer version.
        QTest::newRow("shipped images differ")
            << QList<bool>{false, false, true} << false << QByteArray() << QByteArray("V0.90") << true << none << false << true;
    }
    void programmingUpdate()
    {
        QFETCH(QList<bool>, before);
        QFETCH(bool, stick);
        QFETCH(QByteArray, stickIo);
        QFETCH(QByteArray, workingIo);
        QFETCH(bool, result);
        QFETCH(QList<bool>, after);
        QFETCH(bool, restart);
        QFETCH(bool, flasher);
        // Declared outside the condition so that an inserted stick lasts until the row's final
        // comparisons.
        StickFixture sticks;
        if (stick) {
            QCOMPARE(sticks.insert(), QString("sda1"));
            if (!stickIo.isEmpty())
                writeImages(AppPaths.IOProgramUSB(), stickIo, "H1.00");
        }
        if (!workingIo.isEmpty())
            writeImages(AppPaths.IOProgramWorking(), workingIo, "H1.00");
        // Set after the stick and the images are in place, so whatever the insertion did to the
        // flags is replaced by the row's values.
        setFlags(before.at(0), before.at(1), before.at(2));
        // Created just before the call, so that only a restart request from programmingUpdate() is
        // counted.
        QSignalSpy restarting(&SysMonitor, &SysMonitor_c::restartReasonChanged);
        QCOMPARE(SysMonitor.programmingUpdate(), result);
        QCOMPARE(flags(), after);
        QCOMPARE(restarting.count(), restart ? 1 : 0);
        QCOMPARE(TestRoot::recordedTargetCommands().contains(QString::fromLatin1(kFlasher)), flasher);
        // The copy is expected even when the versions turn out equal, as with V1.00, because it
        // comes before the comparison. With the app flag set the images are not reached, so that
        // row is left out.
        if (stick && !stickIo.isEmpty() && !before.at(0)) // copied to the working folder
            QCOMPARE(Version_c::hexFileVersion(AppPaths.IOProgramWorking() + "DravelIO.hex"), QString::fromLatin1(stickIo));
    }

    // The stick's announcements set the USB flags, its removal clears both;
    // the version check sets the internal flag, which the removal keeps.
    void flagsFollowStickAndVersion()
    {
        // The signals are emitted directly, without real files or a version check. The flags are
        // read straight afterwards with no event loop between, so the connected handlers have to
        // run synchronously.
        emit USBStick.sig_IOProgrammingFilesDetected();
        emit USBStick.sig_AppProgrammingFilesDetected();
        emit AppVersion.sig_IOProgrammingPendingInternalSet(true);
        QCOMPARE(flags(), (QList<bool>{true, true, true}));
        // Both spies start after the flags were set, so each count of 1 stands for the clearing
        // alone.
        QSignalSpy usb(&SysMonitor, &SysMonitor_c::sig_IOProgrammingPendingUSBChanged);
        QSignalSpy app(&SysMonitor, &SysMonitor_c::sig_AppProgrammingPendingChanged);
        USBStick.onDeviceRemoved(QUrl::fromLocalFile(AppPaths.usbMount()));
        QCOMPARE(flags(), (QList<bool>{false, false, true}));
        QCOMPARE(usb.count(), 1);
        QCOMPARE(app.count(), 1);
        // The internal flag follows the signal's argument in both directions, so it takes a false
        // from the version check to clear it.
        emit AppVersion.sig_IOProgrammingPendingInternalSet(false);
        QCOMPARE(flags(), (QList<bool>{false, false, false}));
    }

    void releaseNotes()
    {
        StickFixture sticks;
        QCOMPARE(SysMonitor.softwareReleaseNotesGet(), QString()); // no stick
        QCOMPARE(sticks.insert(), QString("sda1"));
        const QString folder = PlatformRoot::targetPath(AppPaths.AppProgramUSB());
        TestRoot::writeFile(folder + "ReleaseNotes.txt", "Upper");
        QCOMPARE(SysMonitor.softwareReleaseNotesGet(), QString("Upper"));
        // Both spellings now lie side by side, and the one with the small r wins. The bytes c3 a9
        // are é in UTF-8, and the tags must come back as written.
        TestRoot::writeFile(folder + "releaseNotes.txt", "Caf\xc3\xa9 <b>1</b>");
        QCOMPARE(SysMonitor.softwareReleaseNotesGet(), QString::fromUtf8("Caf\xc3\xa9 <b>1</b>"));
    }

    void configNotes()
    {
        const QString configurations = AppPaths.nvmConfigurationsFolder(false);
        // The explicit length is needed because the text holds a NUL: 11 characters, the NUL and 4
        // more make 16. The expected note ends at the NUL, so "junk" is not returned.
        TestRoot::writeFile(PlatformRoot::targetPath(configurations) + "Winter/description.txt", QByteArray("Winter menu\0junk", 16));
        // Gives a file above the configurations folder some text, so a path that climbs to it
        // would return "outside" instead of an empty string.
        TestRoot::writeFile("/opt/Quelm/nvm/description.txt", "outside");
        QCOMPARE(SysMonitor.configNotesGet(configurations + "Winter"), QString("Winter menu"));
        // A configuration without a description gives an empty string.
        QCOMPARE(SysMonitor.configNotesGet(configurations + "Summer"), QString());
        // A received name cannot lead out of the configurations folder.
        QCOMPARE(SysMonitor.configNotesGet(configurations + ".."), QString());
        QCOMPARE(SysMonitor.configNotesGet(configurations + "../.."), QString());
        // Starts inside an existing configuration but resolves to the parent of the configurations
        // folder, so checking only how the path begins would not be enough.
        QCOMPARE(SysMonitor.configNotesGet(configurations + "Winter/../.."), QString());
    }

    // The working videos and images filled from the defaults; a customer or
    // model change empties them first.
    void contentUpdateCheck()
    {
        const QString defaults = PlatformRoot::targetPath(AppPaths.contentVideosDefault());
        const QString working = PlatformRoot::targetPath(AppPaths.contentVideosWorkingGet(false));
        // The file lies in a subfolder, so the fill has to descend and keep the folder structure.
        TestRoot::writeFile(defaults + "brew/pour.mp4", "video");
        TestRoot::writeFile(PlatformRoot::targetPath(AppPaths.contentImagesDefault()) + "logo.png", "png");
        SysMonitor.contentUpdateCheck();
        QCOMPARE(TestRoot::readFile(working + "brew/pour.mp4"), QByteArray("video"));
        QCOMPARE(TestRoot::readFile(PlatformRoot::targetPath(AppPaths.contentImagesWorkingGet(false)) + "logo.png"), QByteArray("png"));
        // This file has no counterpart in the defaults. Copying over the old content would leave
        // it there, so its absence after the signal shows that the folder was emptied first.
        TestRoot::writeFile(working + "old-customer.mp4", "old");
        emit Model.signalCustomerModelChanged();
        QVERIFY(!QFileInfo::exists(AppPaths.contentVideosWorkingGet(false) + "old-customer.mp4"));
        // The default video is back as soon as the signal returns, so emptying and refilling both
        // happen within the emit.
        QCOMPARE(TestRoot::readFile(working + "brew/pour.mp4"), QByteArray("video"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included in the same
// file, after the class.
DU_TEST_MAIN(TestProgramming)
#include "tst_programming.moc"
