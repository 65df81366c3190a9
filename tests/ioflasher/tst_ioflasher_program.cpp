// The built programmer end to end, as the display program's script starts
// it: a development root, the boot-loader simulator on its "/dev/ttymxc4",
// the 512 KiB image for each board. Both boards come out programmed and
// verified (flash equal to the image), "versions.ini" holds the new
// versions, and the program ends after the recorded start of the display
// program. The task ticks every 100 ms here (DU_IOFLASHER_TASK_MS) so the
// boot loaders' start-up pauses take 2 s; the 25 ms transmit tick is the
// real one, and it sets how long programming takes.

#include "FlasherRig.h"

#include "TestRoot.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

using namespace FlasherRig;

class TestIoFlasherProgram : public QObject
{
    Q_OBJECT

private slots:
    void bothBoards()
    {
        QByteArray io, hvio;
        QVERIFY(generateImage("DravelIO.hex", 512 * 1024, 1, &io));
        QVERIFY(generateImage("DravelHVIO.hex", 512 * 1024, 2, &hvio));
        writeVersions(true, true);
        BootLoaderSimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));

        QProcess programmer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DU_IOFLASHER_TASK_MS", "100");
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
        while (programmer.state() != QProcess::NotRunning && t.elapsed() < 330000)
            QTest::qWait(50);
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
        qInfo("programmed both boards in %.1f s", t.elapsed() / 1000.0);
    }
};

DU_TEST_MAIN(TestIoFlasherProgram)
#include "tst_ioflasher_program.moc"
