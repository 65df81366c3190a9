// The simulator program as tools/run starts it: the terminal shows what
// changes (display connected or lost, the script's steps on the first run),
// the trace file in the root gets every frame, --verbose prints the trace;
// the script's repeats wait while the board brews; the board's side of a
// grinder calibration and its clean-in-place unit, frame by frame.
#include "BoardCodec.h"
#include "BoardSimulator.h"
#include "BoardStateFile.h"
#include "SimulatorLine.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

class TestBoardSim : public QObject
{
    Q_OBJECT

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool waitFor(QProcess &p, QByteArray &out, const QByteArray &text, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!out.contains(text) && t.elapsed() < ms) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        return out.contains(text);
    }

    // The simulator program on root with its script, as far as "board on".
    static bool startBoard(QProcess &sim, QByteArray &out, const QString &root, const QByteArray &scriptText,
                           const QStringList &more = {})
    {
        QFile script(root + "/script.txt");
        if (!QDir().mkpath(root) || !script.open(QIODevice::WriteOnly) || script.write(scriptText) != scriptText.size())
            return false;
        script.close();
        sim.start(TestRoot::builtProgram("tests/sim/boardsim"), QStringList{"--root", root, "--script", script.fileName()} + more);
        return sim.waitForStarted(5000) && waitFor(sim, out, "board on ", 5000);
    }

    // One frame from the display's end of the line (data as hex).
    static bool writeFrame(int fd, int type, int id, const char *hex)
    {
        const QByteArray bytes = BoardCodec::encode(type, id, QByteArray::fromHex(hex));
        return ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    }
    static QString frameText(const BoardFrame &f) { return QStringLiteral("%1 %2").arg(f.id).arg(BoardCodec::toHex(f.data)); }

    // The display's end of the line, raw.
    static int openDisplaySide(const QString &link)
    {
        const int fd = ::open(QFile::encodeName(link).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            termios t{};
            ::tcgetattr(fd, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(fd, TCSANOW, &t);
        }
        return fd;
    }
    // What the simulator sends, as frameText lines, into sent.
    void collect(BoardSimulator &sim, QStringList &sent)
    {
        connect(&sim, &BoardSimulator::frameSent, this, [&sent](const BoardFrame &f) { sent << frameText(f); });
    }

private slots:
    void terminalShowsChangesTraceGetsFrames_data()
    {
        QTest::addColumn<bool>("verbose");
        QTest::newRow("default") << false;
        QTest::newRow("verbose") << true;
    }

    void terminalShowsChangesTraceGetsFrames()
    {
        QFETCH(bool, verbose);
        const QString root = TestRoot::root() + (verbose ? "/v" : "/d");
        QProcess sim;
        QStringList args{"--lost-after", "700"};
        if (verbose)
            args << "--verbose";
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "send 1 8000 00 05\ndelay 100\nsend 1 8001 00 05\n", args), out.constData());

        const int fd = openDisplaySide(root + "/dev/ttymxc4");
        QVERIFY(fd >= 0);
        // The display's connection management INIT, three times, 100 ms apart.
        const QByteArray init = BoardCodec::encode(4, 8190, QByteArray(1, 1));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(::write(fd, init.constData(), size_t(init.size())), ssize_t(init.size()));
            QTest::qWait(100);
        }
        QVERIFY2(waitFor(sim, out, "display connected", 3000), out.constData());
        // The script runs 2 s after start; then the display falls silent.
        QVERIFY2(waitFor(sim, out, "script finished", 5000), out.constData());
        QVERIFY2(waitFor(sim, out, "display lost", 3000), out.constData());
        ::close(fd);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        out += sim.readAllStandardOutput();

        QCOMPARE(out.count("display connected"), 1);
        QCOMPARE(out.count("display lost"), 1);
        const int received = out.count("received type 4 id 8190 data 01");
        const int steps = out.count("script: send 1 8000 00 05");
        QCOMPARE(received, verbose ? 3 : 0);
        QCOMPARE(steps, 1);
        QCOMPARE(out.contains("sent type 4 id 8190 data 01"), verbose);

        const QByteArray trace = fileText(root + "/var/log/boardsim.log");
        QCOMPARE(trace.count("received type 4 id 8190 data 01\n"), 3);
        // The board announces its start once (INIT); its later answers to the
        // display's INIT are PERIODIC, as a board that did not restart sends.
        QCOMPARE(trace.count("sent type 4 id 8190 data 01\n"), 1);
        QVERIFY(trace.count("sent type 4 id 8190 data 02\n") >= 2);
        QVERIFY(trace.contains("sent type 1 id 8000 data 00 05\n"));
        QVERIFY(trace.contains("script: delay 100\n"));
        QVERIFY(trace.contains("display lost"));
    }

    // With --clean-in-place the board plays an installed unit: detected on
    // request, the tank's inputs sent once the display connects, and a dose
    // counting its volume down.
    void playsAnInstalledCleanInPlaceUnit()
    {
        const QString root = TestRoot::root() + "/cip";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "machine-status 0 0\n", {"--clean-in-place", "--cleaner-ml", "600"}), out.constData());
        QVERIFY2(waitFor(sim, out, "clean-in-place unit fitted, 600 ml of cleaner", 3000), out.constData());
        const int fd = openDisplaySide(root + "/dev/ttymxc4");
        QVERIFY(fd >= 0);
        const QString trace = root + "/var/log/boardsim.log";
        for (const QByteArray &frame : {BoardCodec::encode(4, 8190, QByteArray(1, 1)), BoardCodec::encode(2, 501, QByteArray(1, 4)),
                                        BoardCodec::encode(5, 7564, QByteArray::fromHex("03012C"))}) {
            QCOMPARE(::write(fd, frame.constData(), size_t(frame.size())), ssize_t(frame.size()));
            QTest::qWait(100);
        }
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 501 data 04 02\n"));
        // Full uncovered, low covered, detected: 600 ml.
        QVERIFY(fileText(trace).contains("sent type 0 id 340 data 09 01\n"));
        QVERIFY(fileText(trace).contains("sent type 0 id 340 data 0A 02\n"));
        QVERIFY(fileText(trace).contains("sent type 0 id 340 data 0C 02\n"));
        // 30 ml over three 1 s steps, then idle.
        QTRY_VERIFY_WITH_TIMEOUT(fileText(trace).contains("sent type 0 id 368 data 08 00\n"), 6000);
        const QByteArray volume = BoardCodec::encode(2, 705, QByteArray::fromHex("0500"));
        QCOMPARE(::write(fd, volume.constData(), size_t(volume.size())), ssize_t(volume.size()));
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 705 data 05 00 FF E2\n"));
        // The pump's speed while it runs: 30.0 ml/s for 30.0 ml, then 0.
        const QByteArray pump = BoardCodec::encode(5, 7537, QByteArray::fromHex("00012C00000000012C000A"));
        QCOMPARE(::write(fd, pump.constData(), size_t(pump.size())), ssize_t(pump.size()));
        QTRY_VERIFY_WITH_TIMEOUT(fileText(trace).contains("sent type 0 id 363 data 00 01 2C\n"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(fileText(trace).contains("sent type 0 id 363 data 00 00 00\n"), 10000);
        ::close(fd);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // The program's unit starts with the tank low (low sensor uncovered);
    // with --assets-after the asset group comes by itself, not on request;
    // an incident line of the script plays at its command.
    void programTankLowAssetsLateIncident()
    {
        const QString root = TestRoot::root() + "/late";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "on 7536 00 02 do machine-error 5 17\n", {"--clean-in-place", "--assets-after", "1500", "--once"}),
                 out.constData());
        QVERIFY2(waitFor(sim, out, "clean-in-place unit fitted, 300 ml of cleaner", 3000), out.constData());
        const int fd = openDisplaySide(root + "/dev/ttymxc4");
        QVERIFY(fd >= 0);
        const QString trace = root + "/var/log/boardsim.log";
        const QByteArray request = BoardCodec::encode(2, 99, QByteArray());
        QCOMPARE(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
        QTRY_VERIFY(fileText(trace).contains("received type 2 id 99"));
        QVERIFY(!fileText(trace).contains("sent type 3 id 8101"));
        QVERIFY(fileText(trace).contains("sent type 0 id 340 data 0A 01\n"));
        QVERIFY2(waitFor(sim, out, "asset group sent", 5000), out.constData());
        QTRY_VERIFY(fileText(trace).contains("sent type 3 id 8101 data 32 2E 31 30\n"));
        // Both boards answer: the HV I/O board's application and boot versions
        // (the group's later frames reach the trace after its first).
        QTRY_VERIFY(fileText(trace).contains("sent type 3 id 8117 data 04 31 2E 32 30\n"));
        QTRY_VERIFY(fileText(trace).contains("sent type 3 id 8117 data 05 31 2E 30 32\n"));
        // The script armed its incident (after its 2 s start delay).
        QVERIFY2(waitFor(sim, out, "script: on 7536 00 02 do machine-error 5 17", 15000), out.constData());
        const QByteArray home = BoardCodec::encode(5, 7536, QByteArray::fromHex("0002"));
        QCOMPARE(::write(fd, home.constData(), size_t(home.size())), ssize_t(home.size()));
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 620 data 05 11\n"));
        ::close(fd);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // The state file moves the doors, the drip tray and the grounds bin
    // while the program runs; a line it does not know is named.
    void stateFileMovesDoorsTrayAndBin()
    {
        const QString root = TestRoot::root() + "/state";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "machine-status 0 0\n", {"--once"}), out.constData());
        QVERIFY2(waitFor(sim, out, "/var/run/boardsim.state", 3000), out.constData());
        const QString trace = root + "/var/log/boardsim.log";
        const auto write = [&root](const QByteArray &text) {
            QFile f(root + "/var/run/boardsim.state");
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        };
        write("door lower open\n");
        // The lower door (2) and the two together (0) open.
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 216 data 02 01\n"));
        QVERIFY(fileText(trace).contains("sent type 0 id 216 data 00 01\n"));
        write("door upper open\ndoor lower closed\ndrip-tray out\ngrounds-bin out\nlid up\n");
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 340 data 00 01\n"));
        const QByteArray t = fileText(trace);
        QVERIFY(t.contains("sent type 0 id 216 data 02 02\n"));
        QVERIFY(t.contains("sent type 0 id 216 data 01 01\n"));
        QVERIFY(t.contains("sent type 0 id 340 data 06 01\n"));
        QVERIFY(!t.contains("sent type 0 id 216 data 00 02\n")); // the upper door is open
        QVERIFY2(waitFor(sim, out, "state file: unknown line \"lid up\"", 3000), out.constData());
        write("door upper closed\ndrip-tray in\ngrounds-bin in\n");
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 216 data 00 02\n"));
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 340 data 06 02\n"));
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // The script's repeats keep what the state file set; a line applied
    // again sends nothing.
    void stateFileHoldsAgainstTheScript()
    {
        BoardSimulator sim;
        BoardStateFile file(sim, TestRoot::root() + "/hold/boardsim.state");
        QStringList errors;
        QCOMPARE(file.apply("door lower open\ndrip-tray out\n", &errors).size(), 3);
        QCOMPARE(file.apply("door lower open\n", &errors).size(), 0);
        QVERIFY(errors.isEmpty());
        QCOMPARE(file.holdInScript("door 0 2\ndoor 1 2\ndoor 2 2\ndigital-input 6 2\ndigital-input 0 2\nmachine-status 0 0"),
                 QString("door 0 1\ndoor 1 2\ndoor 2 1\ndigital-input 6 1\ndigital-input 0 2\nmachine-status 0 0"));
    }

    // A script line played after a state-file line for the same input (the
    // script began before the file changed, in the same pass) reports the
    // file's state, not its own.
    void stateFileLineOutlivesAStaleScript()
    {
        BoardSimulator sim;
        BoardStateFile file(sim, TestRoot::root() + "/stale/boardsim.state");
        QStringList sent;
        collect(sim, sent);
        QStringList errors;
        // As the file's poll does: its frames sent.
        const auto write = [&](const char *text) {
            for (const BoardFrame &f : file.apply(QString::fromLatin1(text), &errors))
                sim.send(f);
        };
        write("door lower open\n");
        sent.clear();
        QVERIFY(file.runScript("door 0 1\ndoor 2 1\ndigital-input 6 2\n"));
        // The file changes before the script's lines are played.
        write("door lower closed\n");
        QTRY_VERIFY(sent.contains("340 06 02"));
        QCOMPARE(sent, (QStringList{"216 02 02", "216 00 02", "216 00 02", "216 02 02", "340 06 02"}));
    }

    // The program's board names the model the display announced (the
    // root's), not model 0, in its asset group; with the clean-in-place unit
    // its piston reports the position count as it moves (the swiper rinse's
    // strokes are confirmed by the count): a go-to location 9 ends with the
    // count at 9.0 (90 tenths: 00 5A).
    void programModelAndPistonCounts()
    {
        const QString root = TestRoot::root() + "/model";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "machine-status 0 0\n", {"--clean-in-place", "--once"}), out.constData());
        const int fd = openDisplaySide(root + "/dev/ttymxc4");
        QVERIFY(fd >= 0);
        QVERIFY(writeFrame(fd, 3, 8108, "02"));
        QVERIFY(writeFrame(fd, 2, 99, ""));
        const QString trace = root + "/var/log/boardsim.log";
        QTRY_VERIFY(fileText(trace).contains("sent type 3 id 8105 data 02\n"));
        QVERIFY(!fileText(trace).contains("sent type 3 id 8105 data 00\n"));
        QVERIFY(writeFrame(fd, 5, 7536, "00 FE 09 06"));
        QTRY_VERIFY(fileText(trace).contains("sent type 0 id 242 data 00 00 5A\n"));
        ::close(fd);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // A link left by a killed simulator is refused (its simulator is gone),
    // and so is one with no owner record; a live simulator's link is taken.
    void staleLinkRefused()
    {
        const QString root = TestRoot::root() + "/stalelink";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "machine-status 0 0\n", {"--once"}), out.constData());
        const QString link = root + "/dev/ttymxc4";
        QCOMPARE(SimulatorLine::refusal(link), QString());
        sim.kill();
        QVERIFY(sim.waitForFinished(5000));
        QVERIFY(QFileInfo(link).isSymLink());
        const QString refused = SimulatorLine::refusal(link);
        QVERIFY2(refused.contains("is gone"), qPrintable(refused));
        QVERIFY(QFile::remove(SimulatorLine::ownerRecordPath(link)));
        QVERIFY2(SimulatorLine::refusal(link).contains("no owner record"), qPrintable(SimulatorLine::refusal(link)));
        // Not a link to a pseudo-terminal: nothing to refuse.
        QCOMPARE(SimulatorLine::refusal(root + "/script.txt"), QString());
    }

    // A repeat of the script never cuts a brew short: while the board brews
    // an accepted start, the repeat due 10 s after the first run waits; the
    // abort ends the brew and the repeat follows within a second or so.
    void repeatWaitsWhileTheBoardBrews()
    {
        const QString root = TestRoot::root() + "/brew";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "machine-status 0 0\n"), out.constData());
        const int fd = openDisplaySide(root + "/dev/ttymxc4");
        QVERIFY(fd >= 0);
        QVERIFY2(waitFor(sim, out, "script finished", 5000), out.constData());
        const QString trace = root + "/var/log/boardsim.log";
        const QByteArray start = BoardCodec::encode(5, 7503, QByteArray::fromHex("000001"));
        QCOMPARE(::write(fd, start.constData(), size_t(start.size())), ssize_t(start.size()));
        QTRY_VERIFY(fileText(trace).contains("sent type 5 id 7501 data 01 1D 4F 00 00 00 01"));
        QTest::qWait(11000);
        QVERIFY(fileText(trace).contains("script run 1 finished"));
        QVERIFY(!fileText(trace).contains("script run 2"));
        const QByteArray abort = BoardCodec::encode(5, 7507, QByteArray(1, 0));
        QCOMPARE(::write(fd, abort.constData(), size_t(abort.size())), ssize_t(abort.size()));
        QTRY_VERIFY_WITH_TIMEOUT(fileText(trace).contains("script run 2 finished"), 10000);
        ::close(fd);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // A sale on the card reader, frame by frame: the display enables the
    // reader, a card is presented by itself after the presentation delay,
    // the charge ends as scripted. An approved sale waits for the display's
    // answer; a declined or timed-out one is reported once, then the reader
    // is ready again and the next card follows.
    void cardReaderSession_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("outcomeMode");
        QTest::newRow("approved") << int(BoardSimulator::CARD_APPROVED) << 7;
        QTest::newRow("declined") << int(BoardSimulator::CARD_DECLINED) << 10;
        QTest::newRow("timeout") << int(BoardSimulator::CARD_TIMEOUT) << 11;
    }
    void cardReaderSession()
    {
        QFETCH(int, outcome);
        QFETCH(int, outcomeMode);
        BoardSimulator sim;
        sim.setCardReader(true);
        sim.setCardOutcome(BoardSimulator::CardOutcome(outcome), 50);
        sim.setCardPresentDelay(300);
        QVERIFY2(sim.start(TestRoot::root() + "/card" + QString::number(outcome)), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QVector<int> reported;
        connect(&sim, &BoardSimulator::frameSent, this, [&](const BoardFrame &f) {
            if (f.id == 438 && f.data.size() == 1)
                reported << quint8(f.data.at(0));
        });
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };
        // The mode the display's request gets.
        const auto mode = [&]() {
            const int before = reported.size();
            if (!frame(2, 438, "00") || !QTest::qWaitFor([&] { return reported.size() > before; }, 2000))
                return -1;
            return reported.last();
        };

        QTest::qWait(400);
        QCOMPARE(mode(), 3); // no card is presented to a disabled reader
        QVERIFY(frame(5, 7520, "02"));
        QCOMPARE(mode(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(mode(), 5, 2000);
        QVERIFY(frame(5, 7521, "0096"));
        QCOMPARE(mode(), 6);
        QTRY_COMPARE(sim.cardReaderMode(), outcomeMode);
        QCOMPARE(mode(), outcomeMode);
        if (outcomeMode == 7) {
            QCOMPARE(mode(), 7); // until the display reports the vend
            QVERIFY(frame(5, 7522, "00"));
        }
        QCOMPARE(mode(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(mode(), 5, 2000);
        QCOMPARE(sim.cardCharges(), QVector<int>{150});
        // The display disables the reader: no card comes any more.
        QVERIFY(frame(5, 7520, "01"));
        QCOMPARE(mode(), 3);
        QVERIFY(frame(5, 7520, "02"));
        QVERIFY(frame(5, 7520, "01"));
        QTest::qWait(500);
        QCOMPARE(mode(), 3);
        ::close(fd);
    }

    // Without a presentation delay a card comes only from presentCard() or
    // the script line "card-present", and only to an enabled reader.
    void cardOnAScriptLine()
    {
        BoardSimulator sim;
        sim.setCardReader(true);
        QVERIFY(BoardSimulator::parseScript("card-present\n", nullptr, nullptr));
        QVERIFY(!BoardSimulator::parseScript("card-present now\n", nullptr, nullptr));
        QSignalSpy finished(&sim, &BoardSimulator::scriptFinished);
        QVERIFY(sim.runScript("card-present\n"));
        QVERIFY(finished.wait(1000));
        QCOMPARE(sim.cardReaderMode(), int(BoardSimulator::CARD_MODE_DISABLED));
        sim.setCardReaderMode(BoardSimulator::CARD_MODE_ENABLED);
        QTest::qWait(300);
        QCOMPARE(sim.cardReaderMode(), int(BoardSimulator::CARD_MODE_ENABLED));
        QVERIFY(sim.runScript("delay 10\ncard-present\n"));
        QVERIFY(finished.wait(1000));
        QCOMPARE(sim.cardReaderMode(), int(BoardSimulator::CARD_MODE_CARDREAD));
    }

    // The program with --card-reader declined: a card is presented by itself
    // (5 s by default, 1.5 s here) after the display enables the reader, the
    // charge is declined 2 s later and reported, the reader is ready again
    // and the next card follows; the terminal shows each mode.
    void programPresentsCards()
    {
        const QString root = TestRoot::root() + "/cardprogram";
        QProcess sim;
        QByteArray out;
        QVERIFY2(startBoard(sim, out, root, "machine-status 0 0\n", {"--card-reader", "declined", "--card-after", "1500", "--once"}), out.constData());
        const int fd = openDisplaySide(root + "/dev/ttymxc4");
        QVERIFY(fd >= 0);
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };
        QVERIFY(frame(5, 7520, "02"));
        QVERIFY2(waitFor(sim, out, "card reader: enabled, waiting for a card (4)", 2000), out.constData());
        QElapsedTimer t;
        t.start();
        QVERIFY2(waitFor(sim, out, "card reader: card presented (5)", 3000), out.constData());
        QVERIFY2(t.elapsed() >= 1200, qPrintable(QString::number(t.elapsed())));
        QVERIFY(frame(5, 7521, "0096"));
        QVERIFY2(waitFor(sim, out, "card reader: declined (10)", 4000), out.constData());
        // Reported to the display's request: the session ends, a card follows.
        const auto sinceDecline = [&]() {
            out += sim.readAllStandardOutput();
            return out.mid(out.indexOf("card reader: declined (10)"));
        };
        QVERIFY(!sinceDecline().contains("card reader: enabled"));
        QVERIFY(frame(2, 438, "00"));
        QTRY_VERIFY2_WITH_TIMEOUT(sinceDecline().contains("card reader: enabled, waiting for a card (4)"), out.constData(), 2000);
        QTRY_VERIFY2_WITH_TIMEOUT(sinceDecline().contains("card reader: card presented (5)"), out.constData(), 3000);
        ::close(fd);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // A calibration of the left grinder for 3.0 s (7511: output 15, 300
    // hundredths) at 30 ms a second: turning (33), idle 90 ms later; the
    // push-out and the way home, each busy, in the chamber, then at the
    // bottom or home with idle. An output off ends a run at once, a stop
    // ends a move where it is. Off by default: the board stays silent.
    void grinderCalibration()
    {
        BoardSimulator sim;
        QVERIFY2(sim.start(TestRoot::root() + "/cal"), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QStringList sent;
        QVector<qint64> at;
        QElapsedTimer clock;
        clock.start();
        connect(&sim, &BoardSimulator::frameSent, this, [&](const BoardFrame &f) {
            sent << frameText(f);
            at << clock.elapsed();
        });
        const auto command = [fd](int id, const char *hex) {
            const QByteArray frame = BoardCodec::encode(5, id, QByteArray::fromHex(hex));
            return ::write(fd, frame.constData(), size_t(frame.size())) == ssize_t(frame.size());
        };

        QVERIFY(command(7511, "0F012C"));
        QTest::qWait(300);
        QCOMPARE(sent, QStringList());

        sim.setAnswerGrinderCal(true);
        sim.setGrinderCalStepMs(30);
        QVERIFY(command(7506, "0A01")); // not a grinder
        QVERIFY(command(7511, "0F012C"));
        QTRY_COMPARE(sent, (QStringList{"368 01 21", "368 01 00"}));
        QVERIFY2(at[1] - at[0] >= 80, qPrintable(QString::number(at[1] - at[0])));
        sent.clear();
        QVERIFY(command(7536, "0003"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "613 00 03", "613 00 05", "368 05 00"}));
        QVERIFY(sim.pistonAway());
        sent.clear();
        QVERIFY(command(7536, "0002"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "613 00 03", "613 00 01", "368 05 00"}));
        QVERIFY(!sim.pistonAway());

        // At 1 s a second: the centre grinder (16) switched off, a push-out stopped.
        sim.setGrinderCalStepMs(1000);
        sent.clear();
        QVERIFY(command(7511, "10012C"));
        QTRY_COMPARE(sent, QStringList{"368 02 21"});
        QVERIFY(sim.grinderRunning());
        // The display's status polls get the state played.
        for (const char *subsystem : {"02", "05"}) {
            const QByteArray request = BoardCodec::encode(2, 368, QByteArray::fromHex(subsystem));
            QCOMPARE(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
        }
        QTRY_COMPARE(sent, (QStringList{"368 02 21", "368 02 21", "368 05 00"}));
        sent.clear();
        sent << "368 02 21";
        QVERIFY(command(7506, "1001"));
        QTRY_COMPARE_WITH_TIMEOUT(sent, (QStringList{"368 02 21", "368 02 00"}), 1000); // the run was for 3 s
        QVERIFY(!sim.grinderRunning());
        QVERIFY(command(7536, "0003"));
        QVERIFY(command(7536, "0000"));
        QTRY_COMPARE_WITH_TIMEOUT(sent, (QStringList{"368 02 21", "368 02 00", "368 05 01", "368 05 00"}), 10000);
        QVERIFY(sim.pistonAway());
        ::close(fd);
    }

    // The board's running totals, as the display's polls ask for them (once
    // switched on, as the simulator program does): a
    // brew cycle run to its end adds one piston cycle and its brew and
    // bypass water; the pump adds what it delivered, also when stopped
    // early; an aborted brew adds nothing.
    void pistonAndWaterTotals()
    {
        BoardSimulator sim;
        sim.setBrewStepMs(10);
        QVERIFY2(sim.start(TestRoot::root() + "/totals"), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QStringList totals;
        QStringList brewData;
        connect(&sim, &BoardSimulator::frameSent, this, [&](const BoardFrame &f) {
            if (f.id == 219 || f.id == 221)
                totals << frameText(f);
            if (QVector<int>{8189, 242, 363, 612, 241, 618}.contains(f.id))
                brewData << frameText(f);
        });
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };
        const auto poll = [&] { return frame(2, 219, "00") && frame(2, 221, "00"); };

        // Off by default: the requests meet silence.
        QVERIFY(poll());
        QTest::qWait(200);
        QCOMPARE(totals, QStringList());
        sim.setAnswerTotals(true);
        QVERIFY(poll());
        QTRY_COMPARE(totals, (QStringList{"219 00 00 00 00 00", "221 00 00 00 00 00"}));
        // A cycle of 150.0 ml brew and 50.0 ml bypass water, to its end.
        QVERIFY(frame(0, 362, "0005DC"));
        QVERIFY(frame(0, 288, "000101F4"));
        QVERIFY(frame(5, 7503, "000001"));
        QTRY_COMPARE(sim.dispenseStarts().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(sim.pistonCycleTotal(), 1u, 3000);
        QCOMPARE(sim.brewStatus(), 0);
        // Its brew-data group: grounds height 42.5, speed 1800.0, pressure
        // 95 kPa, grinder current 2.5 A, rate 4.5.
        QTRY_COMPARE(brewData, (QStringList{"8189 01 00 08", "242 08 01 A9", "363 01 46 50", "612 07 00 5F", "241 01 00 19",
                                            "618 01 00 2D", "8189 02 00 08"}));
        // Hot water 237.0 ml at 30.0 ml a step: stopped after three steps.
        sim.setBrewStepMs(500);
        QVERIFY(frame(5, 7537, "00012C0000000009426000"));
        QTRY_VERIFY(sim.pumpRunning());
        QTRY_COMPARE_WITH_TIMEOUT(sim.waterUsageTotal(), 290u, 3000);
        QVERIFY(frame(5, 7538, "00"));
        QTRY_VERIFY(!sim.pumpRunning());
        // An aborted brew: no cycle, no water.
        QVERIFY(frame(5, 7503, "000002"));
        QTRY_COMPARE(sim.dispenseStarts().size(), 2);
        QVERIFY(frame(5, 7507, "00"));
        QTest::qWait(300);
        totals.clear();
        QVERIFY(poll());
        QTRY_COMPARE(totals, (QStringList{"219 00 00 00 00 01", "221 00 00 00 01 22"}));
        QCOMPARE(sim.waterUsageTotal(), 290u);
        QCOMPARE(sim.brewDataGroupsSent(), 1);
        ::close(fd);
    }
    // What the care engine drives: the door request is answered with the
    // doors last reported (a scripted answer wins); an error reset clears
    // its subsystem's error (reset code 0 stays the beverage abort); the
    // piston moves outside grinder calibration at its own step, or never.
    void doorsResetsAndPiston()
    {
        BoardSimulator sim;
        sim.setBrewStepMs(0);
        QVERIFY2(sim.start(TestRoot::root() + "/care"), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QStringList sent;
        collect(sim, sent);
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };

        // No door reported yet: the request meets silence.
        QVERIFY(frame(2, 216, "FF"));
        QTest::qWait(200);
        QCOMPARE(sent, QStringList());
        sim.send(BoardSimulator::doorStatus(1, 2));
        sim.send(BoardSimulator::doorStatus(0, 2));
        sim.send(BoardSimulator::doorStatus(0, 1));
        QCOMPARE(sim.doorState(0), 1);
        sent.clear();
        QVERIFY(frame(2, 216, "FF"));
        QTRY_COMPARE(sent, (QStringList{"216 00 01", "216 01 02"}));
        sim.setRequestAnswer(216, {BoardSimulator::doorStatus(0, 3)});
        sent.clear();
        QVERIFY(frame(2, 216, "FF"));
        QTRY_COMPARE(sent, QStringList{"216 00 03"});

        // A tank's temperature request: silence before one is reported, then
        // that tank's last report (92.5 and 85.0 C: 925 and 850 tenths).
        sent.clear();
        QVERIFY(frame(2, 200, "00"));
        QTest::qWait(200);
        QCOMPARE(sent, QStringList());
        sim.send(BoardSimulator::tankTemperature(0, 90.0));
        sim.send(BoardSimulator::tankTemperature(0, 92.5));
        sim.send(BoardSimulator::tankTemperature(2, 85.0));
        sent.clear();
        QVERIFY(frame(2, 200, "00"));
        QVERIFY(frame(2, 200, "02"));
        QVERIFY(frame(2, 200, "01"));
        QTRY_COMPARE(sent, (QStringList{"200 00 03 9D", "200 02 03 52"}));
        sent.clear();
        QVERIFY(frame(2, 200, "FF"));
        QTRY_COMPARE(sent, (QStringList{"200 00 03 9D", "200 02 03 52"}));

        // Resets: piston (2), pump (3), swiper (4), an unknown code (9): nothing.
        sent.clear();
        QVERIFY(frame(5, 7507, "02"));
        QVERIFY(frame(5, 7507, "03"));
        QVERIFY(frame(5, 7507, "04"));
        QVERIFY(frame(5, 7507, "09"));
        QTRY_COMPARE(sent, (QStringList{"620 05 00", "620 04 00", "620 06 00"}));
        QTest::qWait(100);
        QCOMPARE(sent.size(), 3);

        // The piston: off by default, then at 20 ms a step, then stuck.
        sent.clear();
        QVERIFY(frame(5, 7536, "0002"));
        QTest::qWait(200);
        QCOMPARE(sent, QStringList());
        sim.setPistonModel(true);
        sim.setPistonStepMs(20);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(frame(5, 7536, "0003"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "613 00 03", "613 00 05", "368 05 00"}));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(sim.pistonAway());
        sent.clear();
        QVERIFY(frame(2, 368, "05"));
        QTRY_COMPARE(sent, QStringList{"368 05 00"});
        sim.setPistonStuck(true);
        sent.clear();
        QVERIFY(frame(5, 7536, "0002"));
        QTest::qWait(200);
        QCOMPARE(sent, QStringList());
        QVERIFY(sim.pistonAway());

        // Position-count motion: 30 counts a step toward the command's
        // target, then the status (none for a go-to) and idle.
        sim.setPistonStuck(false);
        sim.setPistonCountRate(30);
        sim.setPistonCount(100);
        sent.clear();
        QVERIFY(frame(5, 7536, "0005")); // closed: to 70
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "242 00 02 BC", "613 00 03", "368 05 00"}));
        sent.clear();
        QVERIFY(frame(5, 7536, "00FE09")); // to 9
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "242 00 01 90", "242 00 00 64", "242 00 00 5A", "368 05 00"}));
        // Never idle: it moves and stays busy; never arrives: it stays put.
        sim.setPistonNeverIdle(true);
        sent.clear();
        QVERIFY(frame(5, 7536, "0002"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "242 00 00 00", "613 00 01"}));
        sim.setPistonNeverIdle(false);
        sim.setPistonNeverArrives(true);
        sent.clear();
        QVERIFY(frame(5, 7536, "000B"));
        QTest::qWait(200);
        QCOMPARE(sent, QStringList{"368 05 01"});
        QCOMPARE(sim.pistonCount(), 0.0);
        sim.setPistonNeverArrives(false);
        QVERIFY(frame(5, 7536, "0000"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "368 05 00"}));
        sim.setPistonCountRate(0);

        // The step model's go-to locations (the count at the location, not
        // reported) and the pressure test: busy, then idle two steps later,
        // or a piston error just before the idle report.
        sim.clearPistonLocations();
        sent.clear();
        QVERIFY(frame(5, 7536, "00FE55"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "613 00 03", "613 00 03", "368 05 00"}));
        QVERIFY(frame(5, 7536, "00FE64"));
        QTRY_COMPARE(sim.pistonLocations(), (QVector<int>{85, 100}));
        QCOMPARE(sim.pistonCount(), 100.0);
        QTRY_VERIFY(!sim.pistonMoving());
        sent.clear();
        QVERIFY(frame(5, 7536, "000F"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "368 05 00"}));
        sim.setPressureTestError(7);
        sent.clear();
        QVERIFY(frame(5, 7536, "000F"));
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "620 05 07", "368 05 00"}));
        QCOMPARE(sim.pressureTests(), 2);
        sim.setPressureTestError(0);

        // Pump speed reports: the rate while 7537 runs, 0 after; a pump
        // that never stops keeps running through 7538.
        sim.setPumpSpeedReports(true);
        sent.clear();
        QVERIFY(frame(5, 7537, "00012C0000000009426000"));
        QTRY_COMPARE(sent, (QStringList{"368 04 01", "363 00 01 2C"}));
        sent.clear();
        QVERIFY(frame(5, 7538, "00"));
        QTRY_COMPARE(sent, (QStringList{"368 04 00", "363 00 00 00"}));
        sim.setPumpNeverStops(true);
        sent.clear();
        QVERIFY(frame(5, 7537, "00012C0000000009426000"));
        QTRY_COMPARE(sent, (QStringList{"368 04 01", "363 00 01 2C"}));
        QVERIFY(frame(5, 7538, "00"));
        QTest::qWait(200);
        QCOMPARE(sent.size(), 2);
        QVERIFY(sim.pumpRunning());
        sim.setPumpNeverStops(false);
        QVERIFY(frame(5, 7538, "00"));
        QTRY_VERIFY(!sim.pumpRunning());
        sim.setPumpSpeedReports(false);
        ::close(fd);
    }

    // A test's hold on the motions' pace: with the gate shut a piston move
    // and a pump run start (their busy reports are not held back) and take
    // no timed step; opened, each step comes; every change is counted.
    void motionGate()
    {
        BoardSimulator sim;
        sim.setBrewStepMs(0);
        QVERIFY2(sim.start(TestRoot::root() + "/gate"), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QStringList sent;
        collect(sim, sent);
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };
        bool open = false;
        int asked = 0;
        sim.setMotionGate([&] {
            ++asked;
            return open;
        });
        sim.setPistonModel(true);
        sim.setPistonStepMs(20);
        sim.setPumpRunMs(20);

        QCOMPARE(sim.motionChanges(), 0);
        QVERIFY(frame(5, 7536, "0003")); // push out: two steps
        QTRY_COMPARE(sent, QStringList{"368 05 01"});
        QTRY_VERIFY(asked >= 3);
        QCOMPARE(sent, QStringList{"368 05 01"});
        QCOMPARE(sim.motionChanges(), 1);
        open = true;
        QTRY_COMPARE(sent, (QStringList{"368 05 01", "613 00 03", "613 00 05", "368 05 00"}));
        QCOMPARE(sim.motionChanges(), 3);

        open = false;
        sent.clear();
        asked = 0;
        QVERIFY(frame(5, 7537, "00012C0000000009426000"));
        QTRY_COMPARE(sent, QStringList{"368 04 01"});
        QTRY_VERIFY(asked >= 3);
        QVERIFY(sim.pumpRunning());
        QCOMPARE(sim.motionChanges(), 4);
        open = true;
        QTRY_VERIFY(!sim.pumpRunning());
        QCOMPARE(sent, (QStringList{"368 04 01", "368 04 00"}));
        QCOMPARE(sim.motionChanges(), 5);
        ::close(fd);
    }

    // The clean-in-place unit, frame by frame: an operation played by its
    // script line at the step time, the status and error requests of
    // subsystem 8 answered, the signed running volume reported and reset,
    // a stop, and a start that never comes.
    void cleanInPlaceUnit()
    {
        QStringList lines;
        QString error;
        QVERIFY(!BoardSimulator::parseScript("clean-in-place 3 start soon", &lines, &error));
        QVERIFY(!BoardSimulator::parseScript("clean-in-place 3 wait 52", &lines, &error));
        QVERIFY(BoardSimulator::parseScript("clean-in-place 3 start 1 run 2 end 55 volume -7", &lines, &error));

        BoardSimulator sim;
        QVERIFY2(sim.start(TestRoot::root() + "/cip"), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QStringList sent;
        collect(sim, sent);
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };
        // Not fitted: the board keeps quiet.
        QVERIFY(frame(2, 368, "08"));
        QTest::qWait(200);
        QCOMPARE(sent, QStringList());

        sim.setCleanInPlaceStepMs(40);
        QVERIFY(sim.runScript(lines.join('\n')));
        QTRY_VERIFY(sim.cleanInPlaceFitted());
        QVERIFY(frame(5, 7564, "03007C"));
        QTRY_COMPARE(sent, (QStringList{"368 08 34", "620 08 37", "368 08 00"}));
        QCOMPARE(sim.cleanInPlaceStarts().size(), 1);
        QCOMPARE(sim.cleanInPlaceStarts().at(0).operation, 3);
        QCOMPARE(sim.cleanInPlaceStarts().at(0).field, 124);
        sent.clear();
        QVERIFY(frame(2, 368, "08"));
        QVERIFY(frame(2, 620, "08"));
        QVERIFY(frame(2, 705, "0500"));
        QTRY_COMPARE(sent, (QStringList{"368 08 00", "620 08 37", "705 05 00 FF F2"}));
        sent.clear();
        QVERIFY(frame(0, 705, "05000000"));
        QVERIFY(frame(2, 705, "0500"));
        QTRY_COMPARE(sent, QStringList{"705 05 00 00 00"});
        QCOMPARE(sim.cleanInPlaceVolumeResets(), QVector<int>{0});

        // By hand, without pushes: a prime waits for the door until stopped.
        sim.setCleanInPlaceStepMs(0);
        sim.setCleanInPlacePushes(false);
        sim.setCleanInPlaceScript(1, {0, 1, 0, BoardSimulator::CIP_WAIT_DOOR, 0});
        sent.clear();
        QVERIFY(frame(5, 7564, "010000"));
        QTRY_COMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_IN_PROGRESS));
        QCOMPARE(sim.cleanInPlaceError(), 0);
        sim.cleanInPlaceStep();
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_WAIT_DOOR));
        sim.cleanInPlaceStep();
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_WAIT_DOOR));
        QVERIFY(frame(5, 7565, "FF"));
        QTRY_COMPARE(sim.cleanInPlaceStops(), 1);
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_IDLE));
        QCOMPARE(sent, QStringList());
        sim.setCleanInPlaceScript(9, {-1, 1, 0, 0, 0});
        QVERIFY(frame(5, 7564, "090000"));
        QTRY_COMPARE(sim.cleanInPlaceStarts().size(), 3);
        for (int i = 0; i < 5; ++i)
            sim.cleanInPlaceStep();
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_IDLE));
        ::close(fd);
    }

    // Incidents at a chosen command, one-start scripts, a door opened
    // mid-step and the asset group held back, frame by frame.
    void incidentsAndScriptedRuns()
    {
        QStringList lines;
        QString error;
        for (const char *bad : {"on 7536 do", "on 7536 0 do door 0 1", "on 7536 nth 0 do door 0 1", "on 7536 do delay 10",
                                "on 7536 do on 7537 do door 0 1", "on 7536 do door 0", "clean-in-place 1 closed 2",
                                "clean-in-place 1 nth 0"})
            QVERIFY2(!BoardSimulator::parseScript(bad, &lines, &error), bad);
        QVERIFY(BoardSimulator::parseScript("on 7536 00 05 nth 2 after 10 do machine-error 5 17\nassets\n"
                                            "clean-in-place 1 nth 2 end 54\nclean-in-place 3 run 4 door 2 closed 1",
                                            &lines, &error));

        BoardSimulator sim;
        QVERIFY2(sim.start(TestRoot::root() + "/incidents"), qPrintable(sim.errorString()));
        const int fd = openDisplaySide(sim.linkPath());
        QVERIFY(fd >= 0);
        QStringList sent;
        connect(&sim, &BoardSimulator::frameSent, this, [&](const BoardFrame &f) { sent << frameText(f); });
        const auto frame = [fd](int type, int id, const char *hex) { return writeFrame(fd, type, id, hex); };
        // The incident waits for the second close (7536 00 05), not a home (00 02).
        QVERIFY(sim.runScript("on 7536 00 05 nth 2 do machine-error 5 17\non 7537 do door 0 1"));
        QTest::qWait(50);
        QVERIFY(frame(5, 7536, "0002"));
        QVERIFY(frame(5, 7536, "0005"));
        QTRY_COMPARE(sim.received().size(), 2);
        QTest::qWait(100);
        QCOMPARE(sent, QStringList());
        QVERIFY(frame(5, 7536, "0005"));
        QTRY_COMPARE(sent, QStringList{"620 05 11"});
        QVERIFY(frame(5, 7536, "0005"));
        QVERIFY(frame(5, 7537, "00019000"));
        QTRY_COMPARE(sent, (QStringList{"620 05 11", "216 00 01"}));
        QCOMPARE(sim.incidentsPlayed(), (QStringList{"machine-error 5 17", "door 0 1"}));

        // The second prime alone finds the tank empty.
        sim.setCleanInPlace(true);
        sim.setCleanInPlaceStepMs(0);
        sim.setCleanInPlaceScript(1, {0, 1, 0, 0, 0});
        sim.setCleanInPlaceScriptAt(1, 2, {0, 1, 54, 0, 0});
        QVector<int> errors;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(frame(5, 7564, "010000"));
            QTRY_COMPARE(sim.cleanInPlaceStarts().size(), i + 1);
            sim.cleanInPlaceStep();
            errors << sim.cleanInPlaceError();
        }
        QCOMPARE(errors, (QVector<int>{0, 54, 0}));
        QCOMPARE(sim.cleanInPlaceStartCount(1), 3);

        // The door opens at the dose's second step and closes a step later;
        // the unit waits for the display's next start.
        sim.setCleanInPlaceScript(3, {0, 4, 0, 0, 0, 2, 1});
        sent.clear();
        QVERIFY(frame(5, 7564, "030000"));
        QTRY_COMPARE(sim.cleanInPlaceStarts().size(), 4);
        sim.cleanInPlaceStep();
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_IN_PROGRESS));
        sim.cleanInPlaceStep();
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_WAIT_DOOR));
        QCOMPARE(sim.doorState(0), 1);
        sim.cleanInPlaceStep();
        QCOMPARE(sim.doorState(0), 2);
        sim.cleanInPlaceStep();
        QCOMPARE(sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_WAIT_DOOR));
        QVERIFY(sent.contains("216 00 01") && sent.contains("368 08 32") && sent.contains("216 00 02"));

        // Boards ready late: the asset request goes unanswered until the group is sent.
        sim.setAssetsHeld(true);
        sent.clear();
        QVERIFY(frame(2, 99, ""));
        QTRY_VERIFY(sim.received().last().id == 99);
        QTest::qWait(100);
        QCOMPARE(sent, QStringList());
        QVERIFY(sim.runScript("assets"));
        QTRY_VERIFY(sent.contains("8101 32 2E 31 30"));
        ::close(fd);
    }
};

DU_TEST_MAIN(TestBoardSim)
#include "tst_boardsim.moc"
