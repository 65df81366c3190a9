// The built programmer end to end, as the display program's script starts
// it: a development root, the boot-loader simulator on its "/dev/ttymxc4",
// an image for each board (the real 512 KiB under Xvfb). Both boards come
// out programmed and verified (flash equal to the image), "versions.ini" holds the new
// versions, and the program ends after the recorded start of the display
// program: with its window drawn by OpenGL (Xvfb), drawn by the software
// renderer (offscreen, where no OpenGL context can be made), and with no
// window at all (its QML cannot be built). The task ticks every 20 ms here
// (DU_IOFLASHER_TASK_MS) so the boot loaders' start-up pauses take 0.4 s,
// and the transmitter every 1 ms (DU_IOFLASHER_TRANSMIT_MS, 25 ms on the
// unit), so a frame's answer is taken up at once: the frames, the answers,
// the retries and the window's timers stay as they are.

#include "FlasherRig.h"

#include "TestRoot.h"
#include "WindowFaults.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QSettings>
#include <QtTest>

using namespace FlasherRig;

class TestIoFlasherProgram : public QObject
{
    Q_OBJECT

private slots:
    void bothBoards_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("imageSize");
        // The real-sized images once; the other windows change nothing of
        // the programming itself.
        QTest::newRow("OpenGL") << QStringLiteral("OpenGL") << 512 * 1024;
        QTest::newRow("software renderer") << QStringLiteral("software") << 64 * 1024;
        QTest::newRow("no window") << QStringLiteral("none") << 64 * 1024;
    }
    void bothBoards()
    {
        QFETCH(QString, window);
        QFETCH(int, imageSize);
        TestRoot::clear();
        QByteArray io, hvio;
        QVERIFY(generateImage("DravelIO.hex", imageSize, 1, &io));
        QVERIFY(generateImage("DravelHVIO.hex", imageSize, 2, &hvio));
        writeVersions(true, true);
        BootLoaderSimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));

        QProcess programmer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DU_IOFLASHER_TASK_MS", "20");
        env.insert("DU_IOFLASHER_TRANSMIT_MS", "1");
        if (window != "OpenGL")
            WindowFaults::offscreenWithoutOpenGL(env);
        if (window == "none")
            env.insert("QML2_IMPORT_PATH", WindowFaults::brokenControlsImportPath());
        env.insert("XDG_RUNTIME_DIR", TestRoot::root() + "/run/user");
        QDir().mkpath(TestRoot::root() + "/run/user");
        QFile::setPermissions(TestRoot::root() + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        programmer.setProcessEnvironment(env);
        programmer.setProcessChannelMode(QProcess::SeparateChannels);
        programmer.start(TestRoot::builtProgram("src/ioflasher/IoFlasher_5_12"),
                         {folder().chopped(1), "DravelIO.hex", "DravelHVIO"});
        QVERIFY(programmer.waitForStarted());
        QElapsedTimer t;
        t.start();
        // The simulator answers from this event loop: it runs without the
        // pauses between passes that QTest::qWait makes. The run takes 15 to
        // 35 s on two busy cores (the real-sized images the most); its end is
        // waited for with room for a machine busier still.
        QEventLoop wait;
        connect(&programmer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &wait, &QEventLoop::quit);
        QTimer::singleShot(110000, &wait, &QEventLoop::quit);
        if (programmer.state() != QProcess::NotRunning)
            wait.exec();
        const QString err = QString::fromLocal8Bit(programmer.readAllStandardError());
        const QString out = QString::fromLocal8Bit(programmer.readAllStandardOutput());
        if (programmer.state() != QProcess::NotRunning) {
            programmer.kill();
            programmer.waitForFinished();
            QFAIL(qPrintable("the programmer did not end:\n" + err.right(3000)));
        }
        QCOMPARE(programmer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programmer.exitCode(), 0);
        QVERIFY(out.contains("Comm Link Open"));
        QVERIFY2(err.contains("File 2 Path: " + folder() + "DravelHVIO.hex"), qPrintable(err.left(2000)));
        QVERIFY(err.contains("Boot Version => 2.3"));
        QVERIFY(err.contains("Boot Version => 1.7"));
        QVERIFY(err.contains("Starting Application ..."));
        QVERIFY(!err.contains("RE_TRY Exceeded: 0 ProgramState: 9"));
        QCOMPARE(err.contains("UI_SCREEN_WIDTH: 1280"), window != "none");
        QCOMPARE(err.contains("The window could not be built from qrc:/main.qml"), window == "none");
        // Under Xvfb (Mesa) OpenGL stays; a machine without xvfb-run runs
        // this test offscreen, where the first row draws in software too.
        const bool underX = !qEnvironmentVariableIsEmpty("DISPLAY");
        QCOMPARE(err.contains("the software renderer is chosen"), window != "OpenGL" || !underX);

        QVERIFY(sim.flash(BootLoaderSimulator::IO).left(io.size()) == io);
        QVERIFY(sim.flash(BootLoaderSimulator::HVIO).left(hvio.size()) == hvio);
        QVERIFY(!sim.inLoader(BootLoaderSimulator::IO));
        QCOMPARE(sim.count(BootLoaderSimulator::IO, BootLoaderSimulator::READ_CRC), 1);
        QCOMPARE(sim.count(BootLoaderSimulator::HVIO, BootLoaderSimulator::READ_CRC), 1);

        QSettings v(folder() + "versions.ini", QSettings::IniFormat);
        QCOMPARE(v.value("IOBoard/Current").toString(), QString("IO 4.2"));
        QCOMPARE(v.value("IOBoard/Update").toBool(), false);
        QCOMPARE(v.value("HVIOBoard/Current").toString(), QString("HVIO 3.1"));
        QCOMPARE(v.value("HVIOBoard/Update").toBool(), false);
        QCOMPARE(v.value("HVIOBoard/Upgrade").toString(), QString("HVIO 3.1"));

        const QStringList commands = TestRoot::recordedCommands();
        QVERIFY2(!commands.isEmpty() && commands.last().contains(TestRoot::root() + "/opt/Quelm/application/utilities/StartApp.sh"),
                 qPrintable(commands.join('\n')));
        qInfo("programmed both boards in %.1f s (window: %s)", t.elapsed() / 1000.0, qPrintable(window));
    }
};

DU_TEST_MAIN(TestIoFlasherProgram)
#include "tst_ioflasher_program.moc"
