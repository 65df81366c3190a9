// QR codes: the order-app text, the image cache, the recolouring and the
// availability, with the real QR image tool (installed where the program
// runs it) and zbarimg reading the images back.
#include "AppPaths.h"
#include "PlatformRoot.h"
#include "QRCode.h"
#include "QRCodeWorker.h"
#include "TestRoot.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>


using LinkStates = QList<QPair<bool, bool>>; // connected, cloud

namespace {

// Has no query part; the code under test appends ?sn= or ?ref= to it.
const QString linkPath = QStringLiteral("https://order.example.net/machine");
const QString serial = QStringLiteral("Q47A000123");

// Reads a QR image back as text. With --raw zbarimg prints the bare content without the code type
// in front, and trimmed() removes the line end it adds. A run that doesn't finish within 20
// seconds gives a marker text that matches no expected value, so the comparison in the caller
// fails.
QString decoded(const QString &image)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), image});
    if (!zbar.waitForFinished(20000))
        return QStringLiteral("<zbarimg hung>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QString toolPath() { return QRCodeWorker_c::toolProgram(); }

// The real tool where the program runs it.
void installRealTool()
{
    QDir().mkpath(QFileInfo(toolPath()).absolutePath());
    // QFile::copy refuses to overwrite, so a tool left by an earlier test, counting script or real
    // one, has to go first.
    QFile::remove(toolPath());
    QVERIFY(QFile::copy(TestRoot::builtProgram(QStringLiteral("src/qrimager/QrImager_5_12")), toolPath()));
    // Makes the copy executable whatever permissions the built file came with.
    QFile::setPermissions(toolPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A stand-in that notes each run in runsLog and then runs the real tool
// (or, hanging, sleeps).
QString runsLog() { return PlatformRoot::path(QStringLiteral("/tmp/qr-runs.log")); }
void installCountingTool(bool hanging)
{
    // The real program is kept under another name beside the script, since the script takes over
    // the path that the worker runs.
    const QString real = PlatformRoot::path(QStringLiteral("/opt/Quelm/application/utilities/QrImager.real"));
    QFile::remove(real);
    QVERIFY(QFile::copy(TestRoot::builtProgram(QStringLiteral("src/qrimager/QrImager_5_12")), real));
    QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(toolPath());
    QFile script(toolPath());
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The fifth argument is the image path, see toolCommandLine(). Each run appends one line,
    // which is what runs() counts.
    script.write("#!/bin/sh\necho \"$5\" >> '" + runsLog().toUtf8() + "'\n");
    // With exec the shell is replaced by the program, so the process the worker started is the
    // sleep itself, and ending it leaves no child behind. The quoted "$@" hands the arguments on
    // unsplit, blanks included.
    script.write(hanging ? "exec sleep 30\n" : "exec '" + real.toUtf8() + "' \"$@\"\n");
    script.close();
    QFile::setPermissions(toolPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Starts the count at zero again. The folder is made below because the shell's >> creates the
    // file but not its folder.
    QFile::remove(runsLog());
    QDir().mkpath(QFileInfo(runsLog()).absolutePath());
}
// A log that doesn't exist yet means the tool has not run, so it counts as 0 and is no error.
int runs()
{
    QFile f(runsLog());
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count('\n');
}

} // namespace

// Tests the two layers apart and together. QRCodeWorker_c is called directly for the text, the
// tool run, the cache and the colour, with a real or a counting tool put in its place; QRCode_c is
// fed through its services(), plain functions that stand for the link and remote ordering and must
// be set before init(). Images are judged by decoding them again. The tool and the images lie at
// fixed paths shared by the tests, so a test installs the tool it needs and removes old images
// where a leftover could pass for a new one.
class TestQRCode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The order-app image is written to this folder.
        QDir().mkpath(AppPaths.nvmMenuBaseGet(false));
    }

    void orderAppText_data()
    {
        QTest::addColumn<QByteArray>("guid");
        QTest::addColumn<bool>("remoteEnabled");
        QTest::addColumn<quint32>("dispenseId");
        QTest::addColumn<QString>("text");
        // A GUID of 11 bytes is too short to be used, so the serial number identifies the machine.
        // The dispense id is added only while remote ordering is on.
        QTest::newRow("11-byte GUID, remote off") << QByteArray("ABCDEFGHIJK") << false << 4321u
                                                  << "https://order.example.net/machine?sn=Q47A000123";
        QTest::newRow("11-byte GUID, remote on, id 4321") << QByteArray("ABCDEFGHIJK") << true << 4321u
                                                          << "https://order.example.net/machine?sn=Q47A000123&id=4321";
        // From 12 bytes on the GUID is used as the reference, and neither serial number nor id
        // appears, although remote ordering is on.
        QTest::newRow("12-byte GUID, remote on") << QByteArray("ABCDEFGHIJKL") << true << 4321u
                                                 << "https://order.example.net/machine?ref=ABCDEFGHIJKL";
        // The size is passed because the literal would otherwise end at its zero byte. The array
        // is 14 bytes long and so counts as a full GUID, but the text stops at the zero: only
        // ABCDEF is encoded, shorter than the GUID refused in the first row.
        QTest::newRow("GUID with a zero byte") << QByteArray("ABCDEF\0HIJKLMN", 14) << false << 0u
                                               << "https://order.example.net/machine?ref=ABCDEF";
    }
    // The text the real tool encodes, read back from the image.
    void orderAppText()
    {
        QFETCH(QByteArray, guid);
        QFETCH(bool, remoteEnabled);
        QFETCH(quint32, dispenseId);
        QFETCH(QString, text);
        installRealTool();
        QRCodeWorker_c worker;
        QSignalSpy changed(&worker, &QRCodeWorker_c::sig_QRImageChanged);
        // An image from an earlier row must not be decoded as this row's result.
        QFile::remove(QRCodeWorker_c::orderAppImagePath());
        // The return value reports failure, so false is the good case; hangingToolEndedNotRerun()
        // shows the true one.
        QVERIFY(!worker.generateOrderAppCode({linkPath, guid, serial, remoteEnabled, dispenseId}));
        QCOMPARE(QRCodeWorker_c::orderAppImagePath(), AppPaths.nvmMenuBaseGet(false) + "OrderApp.bmp");
        QCOMPARE(decoded(QRCodeWorker_c::orderAppImagePath()), text);
        // Once by the image request, once by the order-app request.
        QCOMPARE(changed.count(), 2);
    }

    void toolCommandLine()
    {
        QCOMPARE(QRCodeWorker_c::toolProgram(), PlatformRoot::path("/opt/Quelm/application/utilities/QrImager"));
        // The text is passed on as it is, with no quoting or escaping, because the arguments go to
        // the program as a list and not through a shell.
        QCOMPARE(QRCodeWorker_c::toolArguments("a b;$(x)", "/r/x.bmp"),
                 QStringList({"1", "false", "200", "a b;$(x)", "/r/x.bmp"}));
    }

    // A cloud text with shell characters reaches the tool as one argument.
    void cloudTextIsOneArgument()
    {
        installRealTool();
        QRCodeWorker_c worker;
        const QString image = PlatformRoot::path("/opt/Quelm/nvm/shell.bmp");
        const QString marker = PlatformRoot::path("/tmp/shell-ran");
        // Tries a closing quote, $( ) and backticks. Were a shell to read the text, one of the
        // touch commands would create the marker file.
        const QString text = "x'; touch " + marker + "; echo '$(touch " + marker + ")`touch " + marker + "`";
        worker.generateCode(text, image, Qt::black);
        QCOMPARE(decoded(image), text);
        QVERIFY(!QFile::exists(marker));
    }

    void cache_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<int>("expectedRuns");
        // For each path the cache remembers the last text only. A second run is needed for another
        // path or when the image has gone; first, second, first on one path makes 3 runs, as the
        // second text replaced the first.
        QTest::newRow("same text and path") << "same" << 1;
        QTest::newRow("other path") << "otherPath" << 2;
        QTest::newRow("file deleted") << "deleted" << 2;
        QTest::newRow("other text, then the first again") << "alternate" << 3;
    }
    void cache()
    {
        QFETCH(QString, case_);
        QFETCH(int, expectedRuns);
        installCountingTool(false);
        QRCodeWorker_c worker;
        const QString a = PlatformRoot::path("/opt/Quelm/nvm/a.bmp"), b = PlatformRoot::path("/opt/Quelm/nvm/b.bmp");
        // The rows share these two paths, so images from the row before are removed.
        QFile::remove(a);
        QFile::remove(b);
        QSignalSpy changed(&worker, &QRCodeWorker_c::sig_QRImageChanged);
        worker.generateCode("first", a, Qt::black);
        if (case_ == "same") {
            worker.generateCode("first", a, Qt::black);
        } else if (case_ == "otherPath") {
            worker.generateCode("first", b, Qt::black);
            QCOMPARE(decoded(b), QString("first"));
        } else if (case_ == "deleted") {
            QVERIFY(QFile::remove(a));
            worker.generateCode("first", a, Qt::black);
        } else {
            worker.generateCode("second", a, Qt::black);
            worker.generateCode("first", a, Qt::black);
        }
        QCOMPARE(runs(), expectedRuns);
        // In every row the last text asked for at this path is "first", so the image must show it
        // even when the tool was not run again.
        QCOMPARE(decoded(a), QString("first"));
        // Every request signals, whether the tool ran or not.
        QCOMPARE(changed.count(), case_ == "alternate" ? 3 : 2);
    }

    // A tool that hangs is ended at the time limit; the same request is not run again.
    void hangingToolEndedNotRerun()
    {
        installCountingTool(true);
        QRCodeWorker_c worker;
        // 300 ms, far below the 30 seconds the tool sleeps.
        worker.setToolTimeoutForTesting(300);
        const QString a = PlatformRoot::path("/opt/Quelm/nvm/hang.bmp");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(worker.generateCode("hangs", a, Qt::black));
        // The bound leaves ample room above the 300 ms limit on a slow machine, yet is well below
        // 30 seconds, so passing it shows that the tool was ended and not waited for.
        QVERIFY(clock.elapsed() < 5000);
        // The failed request is remembered like a successful one: the call returns false, no
        // failure, although no image was made, and the count stays at 1. Only a new text starts
        // the tool again.
        QVERIFY(!worker.generateCode("hangs", a, Qt::black));
        QCOMPARE(runs(), 1);
        QVERIFY(worker.generateCode("hangs again", a, Qt::black));
        QCOMPARE(runs(), 2);
    }

    // The ordering menu's runs on the GUI thread beside the worker's own in
    // its thread: one cache, each path's last text kept.
    void runToolFromTwoThreads()
    {
        installCountingTool(false);
        QRCodeWorker_c worker;
        QThread thread;
        worker.moveToThread(&thread);
        thread.start();
        const QString menuImage = PlatformRoot::path("/opt/Quelm/nvm/Menu/QrCodes/As0.bmp");
        QDir().mkpath(QFileInfo(menuImage).path());
        // Queued, so that it runs in the worker's thread while this thread goes on to call
        // runTool() itself. Both may be in the cache at the same time.
        QMetaObject::invokeMethod(&worker, [&worker] { worker.generateCode("order app", QRCodeWorker_c::orderAppImagePath(), Qt::black); },
                                  Qt::QueuedConnection);
        QVERIFY(!worker.runTool("[A][s0]", menuImage));
        // The repeat is answered from the cache, which leaves 2 runs in total: one for the order
        // app and one for the menu image.
        QVERIFY(!worker.runTool("[A][s0]", menuImage));
        QThread *here = QThread::currentThread();
        // An object can only be moved away by the thread it lives in, so the move is made there.
        // Blocking also waits for the request queued above, as events are handled in order, so
        // both runs are finished before they are counted.
        QMetaObject::invokeMethod(&worker, [&worker, here] { worker.moveToThread(here); }, Qt::BlockingQueuedConnection);
        thread.quit();
        // The thread must have ended before its QThread is destroyed at the end of this function.
        QVERIFY(thread.wait(30000));
        QCOMPARE(runs(), 2);
        QCOMPARE(decoded(menuImage), QString("[A][s0]"));
    }

    void colour()
    {
        installRealTool();
        QRCodeWorker_c worker;
        const QString black = PlatformRoot::path("/opt/Quelm/nvm/black.bmp");
        const QString blue = PlatformRoot::path("/opt/Quelm/nvm/blue.bmp");
        const QString reference = PlatformRoot::path("/opt/Quelm/nvm/reference.bmp");
        QProcess tool;
        // Runs the tool without the worker to get an untouched image to compare with.
        tool.start(toolPath(), QRCodeWorker_c::toolArguments("training link", reference));
        QVERIFY(tool.waitForFinished(10000));
        worker.generateCode("training link", black, Qt::black);
        // Black needs no recolouring, so the file must be the tool's output byte for byte.
        QCOMPARE(TestRoot::readFile("/opt/Quelm/nvm/black.bmp"), TestRoot::readFile("/opt/Quelm/nvm/reference.bmp"));

        worker.generateCode("training link", blue, QColor(Qt::blue));
        QCOMPARE(decoded(blue), QString("training link"));
        const QImage original(reference), coloured(blue);
        QCOMPARE(coloured.size(), original.size());
        int dark = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x) {
                // White stays white and any other pixel takes the new colour in full, so no shades
                // are expected.
                const QRgb want = original.pixel(x, y) == qRgb(255, 255, 255) ? qRgb(255, 255, 255) : qRgb(0, 0, 255);
                dark += want != qRgb(255, 255, 255);
                // The mask leaves out the alpha byte, which may differ between image formats
                // without any difference in colour.
                QCOMPARE(coloured.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF);
            }
        // A blank white image would pass the loop above, so a good number of dark pixels is
        // demanded too.
        QVERIFY(dark > 1000);
    }

    void availability_data()
    {
        QTest::addColumn<LinkStates>("states");
        QTest::addColumn<QList<bool>>("available");
        QTest::addColumn<int>("signals_");
        using S = QList<QPair<bool, bool>>;
        QTest::newRow("connected only") << S{{true, false}} << QList<bool>{false} << 0;
        QTest::newRow("cloud only") << S{{false, true}} << QList<bool>{false} << 0;
        // Both links are needed, and a report that changes nothing sends no signal: two reports,
        // one signal.
        QTest::newRow("both, then the same") << S{{true, true}, {true, true}} << QList<bool>{true, true} << 1;
        QTest::newRow("both, cloud lost, back")
            << S{{true, true}, {true, false}, {true, true}} << QList<bool>{true, false, true} << 3;
    }
    void availability()
    {
        // The alias is needed because QFETCH is a macro, and the comma inside QPair<bool, bool>
        // would split its arguments.
        QFETCH(LinkStates, states);
        QFETCH(QList<bool>, available);
        QFETCH(int, signals_);
        QRCode_c qr;
        bool connected = false, cloud = false;
        std::function<void()> changedCallback;
        qr.services().linkConnected = [&] { return connected; };
        qr.services().linkCloudConnected = [&] { return cloud; };
        // Keeps the function that init() hands over, so the test can report a change whenever it
        // likes. It has to be in place before init().
        qr.services().watchLink = [&](QObject *, std::function<void()> changed, std::function<void()>) { changedCallback = changed; };
        QSignalSpy spy(&qr, &QRCode_c::sig_QRAvailableChanged);
        qr.init();
        QVERIFY(changedCallback);
        QVERIFY(!qr.qrAvailable());
        for (int i = 0; i < states.size(); ++i) {
            connected = states[i].first;
            cloud = states[i].second;
            // The callback carries no values; the object asks linkConnected and linkCloudConnected
            // again, so both variables are set before the call.
            changedCallback();
            QCOMPARE(qr.qrAvailable(), available[i]);
        }
        QCOMPARE(spy.count(), signals_);
    }

    // Without the link application the code is never available.
    void unavailableWithoutLink()
    {
        QRCode_c qr;
        qr.init();
        QVERIFY(!qr.qrAvailable());
        // The image address is given even while the code is not available.
        QCOMPARE(qr.property("qrImage").toString(), AppPaths.nvmMenuBaseURL() + "OrderApp.bmp");
    }

    // The menu build asks for the order-app code: the request reaches the
    // worker (init connects first), with remote ordering's values copied
    // on this thread.
    void firstRequestOfTheMenuBuildIsKept()
    {
        installRealTool();
        QRCode_c qr;
        qr.services().remoteLinkPath = [] { return linkPath; };
        qr.services().remoteMachineGuid = [] { return QByteArray("ABCDEFGHIJKL"); };
        qr.services().remoteEnabled = [] { return false; };
        qr.services().remoteDispenseId = [] { return 7u; };
        // init() calls this while it is still running. A signal sent before the worker is
        // connected would be lost, and no image would appear.
        qr.services().createRecipeMenu = [&qr] { qr.generateOrderAppCode(); };
        QSignalSpy request(&qr, &QRCode_c::sig_OrderAppRequest);
        QSignalSpy image(&qr, &QRCode_c::sig_QRImageChanged);
        QFile::remove(QRCodeWorker_c::orderAppImagePath());
        qr.init();
        QCOMPARE(request.count(), 1);
        QCOMPARE(request.at(0).at(0).toString(), linkPath);
        QCOMPARE(request.at(0).at(1).toByteArray(), QByteArray("ABCDEFGHIJKL"));
        // Nothing waits between init() and this line, so the image must be finished by the time
        // init() returns.
        QVERIFY(image.count() >= 1);
        QCOMPARE(decoded(QRCodeWorker_c::orderAppImagePath()), linkPath + "?ref=ABCDEFGHIJKL");
    }

    // Each trigger of remote ordering regenerates the code; without
    // remote ordering nothing is asked of the worker.
    void remoteTriggers()
    {
        QRCode_c qr;
        QSignalSpy request(&qr, &QRCode_c::sig_OrderAppRequest);
        qr.init();
        qr.generateOrderAppCode();
        // No link path service is set here, which is enough to hold the request back.
        QCOMPARE(request.count(), 0);

        QRCode_c withRemote;
        std::function<void()> trigger;
        withRemote.services().remoteLinkPath = [] { return linkPath; };
        withRemote.services().watchRemote = [&](QObject *, std::function<void()> t) { trigger = t; };
        QSignalSpy requests(&withRemote, &QRCode_c::sig_OrderAppRequest);
        withRemote.init();
        QVERIFY(trigger);
        trigger();
        trigger();
        // One request for each trigger, though nothing changed in between, and none from init()
        // itself. Repeats are left to the worker's cache.
        QCOMPARE(requests.count(), 2);
    }
};

DU_TEST_GUI_MAIN(TestQRCode)
#include "tst_qrcode.moc"
