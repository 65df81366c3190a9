// The clean-in-place board commands over the real link, against the
// simulator's clean-in-place unit, on the machine timers' manual clock: the
// bytes of each operation as the board receives them, one command followed
// to its status as a timeline (with the board pushing its changes and with
// the model's polls only), the volume reports, the periodic finish-rinse
// request and its console command.

#include "CleanInPlaceFixture.h"
#include "TestMessage.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>

using namespace cip_fixture;
using IO = AutoCleanIOCmds_c;

// The model's polling, held while hours pass without the board.
class ControlBoardTestAccess
{
public:
    // Returns the timer itself by reference, so stop() and start() act on the poll that the whole
    // program shares. A test that stops it has to start it again before it ends, or the tests
    // after it run without polling.
    static MachineTimer_c &poll() { return ControlBoard.m_periodicDataRequestTimer; }
};

namespace {
// Compared with BoardFrame::type in the two filters below, so that a frame counts only when its id
// and its type both match.
constexpr int REQUEST = 2;
constexpr int CONTROL = 5;
// In milliseconds, the unit of MachineTimer_c::nowMs() and advanceForTesting().
constexpr qint64 MINUTE = 60000;

// Works only for enums registered with Qt's meta-object system. A value without an enumerator
// gives an empty string, because valueToKey() returns null for it.
template <typename E> QString key(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// "CMD_STATUS_" left out: "PENDING", "TIMEOUT", ...
QString statusName(IO::enum_CmdStatus s)
{
    // The prefix is 11 characters long: CMD_STATUS_PENDING becomes PENDING. The expected timelines
    // are written in these short names.
    return key(s).mid(11);
}
} // namespace

// Qt Test runs the private slots in the order of declaration, and all of them share one simulator
// and one unit. State left by one test is therefore met by the next, which is why tests drain the
// sent frames and the log, or call baseline(), before they measure.
class TestAutoCleanIOCmds : public QObject
{
    Q_OBJECT
    CipBoard board;
    // Created in initTestCase() once the board is connected and deleted in cleanupTestCase()
    // before the board stops. The last two tests make a unit of their own, because they count time
    // from its construction.
    TestSequencer *unit = nullptr;

    // The board and the unit idle with no error, and the board's pushes as asked.
    void baseline(bool pushes)
    {
        // Pushes are on during the reset whatever the previous pass left, and the setting asked
        // for is applied only after the idle checks. A polls-only pass thus starts from the same
        // idle state as a pushing one.
        board.sim.setCleanInPlacePushes(true);
        board.sim.resetCleanInPlace();
        board.send({BoardSimulator::machineError(8, 0), BoardSimulator::machineStatus(8, 0)});
        QVERIFY(board.roundTrip());
        QCOMPARE(unit->ioStatus(), IO::RAVO_IO_STATUS_IDLE);
        QCOMPARE(unit->ioError(), IO::RAVO_IO_ERROR_NONE);
        board.sim.setCleanInPlacePushes(pushes);
    }

    static void setScript(BoardSimulator &sim, const QString &line)
    {
        // The second word of a script line is the operation number, the same as the first data
        // byte of frame 7564: "clean-in-place 2 ..." scripts the refill, sent as 7564 02. A line
        // that does not parse fails the test with its text.
        int op = 0;
        BoardSimulator::CleanInPlaceScript script;
        QVERIFY2(BoardSimulator::cleanInPlaceScriptLine(line.split(' '), &op, &script), qPrintable(line));
        sim.setCleanInPlaceScript(op, script);
    }

    static QStringList controlFrames(const QVector<BoardFrame> &frames)
    {
        // Order is kept and all other traffic dropped, so polls that fall between commands cannot
        // disturb a comparison. A dose of 12.35 ml comes out as "7564 03 00 7C".
        QStringList out;
        for (const BoardFrame &f : frames) {
            if (f.type == CONTROL && (f.id == 7564 || f.id == 7565))
                out << QStringLiteral("%1 %2").arg(f.id).arg(hex(f.data));
        }
        return out;
    }

    // The unit's requests about the clean-in-place subsystem: 705 [5 0], 620 [8], 368 [8].
    static QStringList unitRequests(const QVector<BoardFrame> &frames)
    {
        // The payload is compared whole, so a request with one of these ids but other data is left
        // out. The order of sending is kept, which volumeReports() relies on.
        QStringList out;
        for (const BoardFrame &f : frames) {
            const bool volume = f.id == 705 && f.data == QByteArray::fromHex("0500");
            const bool status = (f.id == 620 || f.id == 368) && f.data == QByteArray::fromHex("08");
            if (f.type == REQUEST && (volume || status))
                out << QStringLiteral("%1 %2").arg(f.id).arg(hex(f.data));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The log capture is in place before the board starts. The unit's object name matters:
        // logLinesNameTheProcedure() looks for it in the debug lines. The last takeSent() throws
        // away the frames of the start-up.
        CleanLog::install();
        QVERIFY2(board.startFitted(), qPrintable(board.sim.errorString()));
        board.connect();
        unit = new TestSequencer;
        unit->setObjName(QStringLiteral("CipTest"));
        QVERIFY(board.roundTrip());
        board.takeSent();
    }
    void cleanupTestCase()
    {
        delete unit;
        board.stop();
    }

    // Each operation's bytes as the board takes them; a volume that would
    // reach the reserved counts or wrap is sent as the largest count, logged.
    void operationBytes_data()
    {
        // An empty frames list means that no control frame may be sent; clamped tells whether
        // exactly one log line about the limit is expected, or none.
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QVariant>("volume");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("prime") << int(IO::CMD_TYPE_PRIME) << QVariant() << QStringList{"7564 01 00 00"} << false;
        // Volumes go out in tenths of a millilitre, high byte first, rounded to the nearest count:
        // 12.35 ml is 123.5, sent as 124 = 0x007C. The 250 ml refill is 2500 = 0x09C4.
        QTest::newRow("dose 12.35 ml") << int(IO::CMD_TYPE_DOSE) << QVariant(12.35) << QStringList{"7564 03 00 7C"} << false;
        // Zero is not sent as a count of zero. Refill turns it into 0xFFFF, while drain and
        // reclaim turn it into 0xFFF0, so the two reserved values must not be mixed up.
        QTest::newRow("refill 0 ml: to the full sensor") << int(IO::CMD_TYPE_REFILL) << QVariant(0) << QStringList{"7564 02 FF FF"} << false;
        QTest::newRow("refill 250 ml") << int(IO::CMD_TYPE_REFILL) << QVariant(250) << QStringList{"7564 02 09 C4"} << false;
        QTest::newRow("drain 0 ml: to empty") << int(IO::CMD_TYPE_DRAIN_CLEANER) << QVariant(0) << QStringList{"7564 07 FF F0"} << false;
        QTest::newRow("reclaim 0 ml: to empty") << int(IO::CMD_TYPE_RECLAIM_CLEANER) << QVariant(0) << QStringList{"7564 08 FF F0"} << false;
        // 40 ml would be 400 = 0x0190; the zero bytes show that the volume is dropped for this
        // operation.
        QTest::newRow("clear-out: its volume not sent") << int(IO::CMD_TYPE_CLEAR_PICKUP_TUBE_OUT) << QVariant(40) << QStringList{"7564 09 00 00"} << false;
        QTest::newRow("finish rinse") << int(IO::CMD_TYPE_FINISH_RINSE) << QVariant() << QStringList{"7564 0A 00 00"} << false;
        QTest::newRow("finish rinse home") << int(IO::CMD_TYPE_FINISH_RINSE_HOME) << QVariant() << QStringList{"7564 0B 00 00"} << false;
        QTest::newRow("reset") << int(IO::CMD_TYPE_RESET) << QVariant() << QStringList{"7564 05 00 00"} << false;
        QTest::newRow("prime from empty") << int(IO::CMD_TYPE_PRIME_FROM_EMPTY) << QVariant() << QStringList{"7564 0D 00 00"} << false;
        QTest::newRow("sensor rinse") << int(IO::CMD_TYPE_SENSOR_RINSE) << QVariant() << QStringList{"7564 04 00 00"} << false;
        QTest::newRow("clear-in") << int(IO::CMD_TYPE_CLEAR_PICKUP_TUBE_IN) << QVariant() << QStringList{"7564 06 00 00"} << false;
        // Stop has its own message id and a single data byte, unlike the operations, which share
        // 7564 with an operation byte and two volume bytes.
        QTest::newRow("stop") << int(IO::CMD_TYPE_STOP) << QVariant() << QStringList{"7565 FF"} << false;
        QTest::newRow("none: nothing") << int(IO::CMD_TYPE_NONE) << QVariant() << QStringList{} << false;
        // 6551.9 ml is 65519 = 0xFFEF, the last count below the reserved ones. One tenth more,
        // 6552 ml, would be 0xFFF0, which means "to empty" for a drain. 7000 ml would be 70000,
        // which in 16 bits wraps to 4464, or 446.4 ml.
        QTest::newRow("dose 6551.9 ml: the largest count") << int(IO::CMD_TYPE_DOSE) << QVariant(6551.9) << QStringList{"7564 03 FF EF"} << false;
        QTest::newRow("dose 6552 ml: clamped") << int(IO::CMD_TYPE_DOSE) << QVariant(6552) << QStringList{"7564 03 FF EF"} << true;
        QTest::newRow("refill 7000 ml: clamped") << int(IO::CMD_TYPE_REFILL) << QVariant(7000) << QStringList{"7564 02 FF EF"} << true;
    }
    void operationBytes()
    {
        QFETCH(int, cmd);
        QFETCH(QVariant, volume);
        QFETCH(QStringList, frames);
        QFETCH(bool, clamped);
        // Both captures are emptied first, so the frames and log lines compared below belong to
        // this row's command alone.
        board.takeSent();
        LogCapture::take();
        unit->commandIO(IO::enum_CmdType(cmd), volume);
        if (cmd == IO::CMD_TYPE_NONE) {
            // Checked before the round trip: the error is set inside commandIO() itself, without
            // an answer from the board.
            QCOMPARE(unit->commandStatus(), IO::CMD_STATUS_ERROR_SYSTEM);
        }
        QVERIFY(board.roundTrip());
        QCOMPARE(controlFrames(board.takeSent()), frames);
        const QStringList clampLines = CleanLog::with(LogCapture::take(), QStringLiteral("beyond the largest count: sent as 0xFFEF"));
        QCOMPARE(clampLines.size(), clamped ? 1 : 0);
    }

    // The debug lines begin with the object name and the function.
    void logLinesNameTheProcedure()
    {
        // The texts below must match the log to the letter, including the two spaces after
        // "Status:". The 60 minutes also show that a dose restarts the finish-rinse timer, which
        // finishRinseRequests() measures.
        LogCapture::take();
        unit->commandIO(IO::CMD_TYPE_DOSE, 12.35);
        QVERIFY(board.roundTrip());
        const QStringList lines = LogCapture::take();
        QVERIFY2(!CleanLog::with(lines, QStringLiteral("(CipTest) ::commandIO RAVO DOSE CMD: ( 12.35 )")).isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY(!CleanLog::with(lines, QStringLiteral("(CipTest) ::slot_IOStatusSet RAVO Status:  RAVO_IO_STATUS_IN_PROGRESS")).isEmpty());
        QVERIFY(!CleanLog::with(lines, QStringLiteral("(CipTest) ::finishRinseTmrRestart 60 minutes")).isEmpty());
    }

    // One command, followed to its status: "STATUS@ms" from the command on.
    // The board steps every second (after the clock's tick of that second).
    void commandTimeline_data()
    {
        // The span is how long the command is followed on the manual clock. It must reach past the
        // last expected status, in the slower polls-only pass too.
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QVariant>("volume");
        QTest::addColumn<QString>("script");
        QTest::addColumn<qint64>("spanMs");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QString>("polled");
        // Polls come every 500 ms. The one at 5000 is not yet past the limit, so the time-out
        // shows at 5500. Both columns agree because the board has no change to report.
        QTest::newRow("no start: time-out at the first poll after 5 s")
            << int(IO::CMD_TYPE_PRIME) << QVariant() << "clean-in-place 1 start never" << qint64(6000) << "PENDING@0 TIMEOUT@5500"
            << "PENDING@0 TIMEOUT@5500";
        // The step at 1000 starts the run and 540 more steps end it at 541000; the next poll makes
        // it final at 541500. With polls only, each change is seen 1000 ms later. The row also
        // proves that the 2-minute limit of a dose does not hold for a refill.
        QTest::newRow("refill running 9 min: success")
            << int(IO::CMD_TYPE_REFILL) << QVariant(0) << "clean-in-place 2 start 1 run 540 end 0" << qint64(543000)
            << "PENDING@0 RUNNING@1000 SUCCESS@541500" << "PENDING@0 RUNNING@2000 SUCCESS@542500";
        // The limit counts from the moment the unit sees the run begin: 1000 + 120000, then the
        // next poll at 121500; with polls only, 2000 + 120000 and 122500. The scripted end at
        // 181000 lies beyond the span.
        QTest::newRow("dose running 3 min: time-out after 2 min")
            << int(IO::CMD_TYPE_DOSE) << QVariant(30) << "clean-in-place 3 start 1 run 180 end 0" << qint64(124000)
            << "PENDING@0 RUNNING@1000 TIMEOUT@121500" << "PENDING@0 RUNNING@2000 TIMEOUT@122500";
        QTest::newRow("stop while idle: complete at once, final at the next poll")
            << int(IO::CMD_TYPE_STOP) << QVariant() << "" << qint64(2000) << "PENDING@0 SUCCESS@500" << "PENDING@0 SUCCESS@500";
        const QVector<QPair<int, QString>> errors{{0, "SUCCESS"},
                                                   {52, "ERROR_NOT_DETECTED"},
                                                   {53, "ERROR_SENSOR_COMM"},
                                                   {54, "NO_CLEANER"},
                                                   {55, "INVALID_CLEANER"},
                                                   {56, "TIMEOUT"},
                                                   {57, "TIMEOUT"},
                                                   {58, "SUCCESS"}, // no row in the model's table: never reaches the unit
                                                   {59, "ERROR_SENSOR_RANGE"},
                                                   {60, "ERROR_SYSTEM"},
                                                   {61, "ERROR_SYSTEM"},
                                                   {63, "ERROR_DRAIN"}};
        // Without a "start" the run begins with the command, hence RUNNING@0. The single step at
        // 1000 ends it, and the poll at 1500 makes the result final.
        for (const auto &e : errors) {
            QTest::addRow("prime ends with board error %d", e.first)
                << int(IO::CMD_TYPE_PRIME) << QVariant() << QStringLiteral("clean-in-place 1 run 1 end %1").arg(e.first) << qint64(3000)
                << "PENDING@0 RUNNING@0 " + e.second + "@1500" << "PENDING@0 RUNNING@1000 " + e.second + "@2500";
        }
        // A wait is scripted in place of an end, so the timeline stops at a pause and the
        // operation stays open; baseline() clears it before the next pass.
        QTest::newRow("prime waits for the door") << int(IO::CMD_TYPE_PRIME) << QVariant() << "clean-in-place 1 run 1 wait 50" << qint64(3000)
                                                  << "PENDING@0 RUNNING@0 PAUSE_DOOR@1500" << "PENDING@0 RUNNING@1000 PAUSE_DOOR@2500";
        QTest::newRow("prime waits for the drip tray")
            << int(IO::CMD_TYPE_PRIME) << QVariant() << "clean-in-place 1 run 1 wait 51" << qint64(3000)
            << "PENDING@0 RUNNING@0 PAUSE_DRIP_TRAY@1500" << "PENDING@0 RUNNING@1000 PAUSE_DRIP_TRAY@2500";
        // The meaning is turned round for this operation: board error 54 is NO_CLEANER after a
        // prime, but here finding none is the goal. Ending with error 0 means that cleaner was
        // found.
        QTest::newRow("clear-in finds no cleaner: success")
            << int(IO::CMD_TYPE_CLEAR_PICKUP_TUBE_IN) << QVariant() << "clean-in-place 6 run 1 end 54" << qint64(3000)
            << "PENDING@0 RUNNING@0 SUCCESS@1500" << "PENDING@0 RUNNING@1000 SUCCESS@2500";
        QTest::newRow("clear-in ends without an error: cleaner detected")
            << int(IO::CMD_TYPE_CLEAR_PICKUP_TUBE_IN) << QVariant() << "clean-in-place 6 run 1 end 0" << qint64(3000)
            << "PENDING@0 RUNNING@0 CLEANER_DETECTED@1500" << "PENDING@0 RUNNING@1000 CLEANER_DETECTED@2500";
    }
    void commandTimeline()
    {
        QFETCH(int, cmd);
        QFETCH(QVariant, volume);
        QFETCH(QString, script);
        QFETCH(qint64, spanMs);
        QFETCH(QString, pushed);
        QFETCH(QString, polled);
        for (const bool pushes : {true, false}) {
            baseline(pushes);
            if (!script.isEmpty())
                setScript(board.sim, script);
            // Alignment comes before t0 is read, so the times in the table count from the command
            // and the board's steps fall on whole seconds.
            QVERIFY(board.alignToSecond());
            const qint64 t0 = MachineTimer_c::nowMs();
            QStringList seen;
            // Connected after baseline(), so its status changes are not recorded, and before the
            // command, so PENDING@0 is.
            const QMetaObject::Connection c = connect(unit, &IO::sig_CmdStatusChanged, this, [&] {
                seen << QStringLiteral("%1@%2").arg(statusName(unit->commandStatus())).arg(MachineTimer_c::nowMs() - t0);
            });
            unit->commandIO(IO::enum_CmdType(cmd), volume);
            // The clock stands still during a round trip, so what the board pushes in answer to
            // the command is stamped @0.
            QVERIFY(board.roundTrip());
            for (qint64 t = 500; t <= spanMs; t += 500) {
                QVERIFY(board.run(500));
                if (t % 1000 == 0) {
                    board.sim.cleanInPlaceStep();
                    QVERIFY(board.roundTrip());
                }
            }
            // The lambda holds references to seen and t0, which end with this pass, while the unit
            // and the test object live on.
            disconnect(c);
            QCOMPARE(seen.join(' '), pushes ? pushed : polled);
        }
        board.takeSent();
    }

    // While cleaner moves the unit asks for the volume every second poll;
    // after the end 705, 620 [8] and 368 [8] follow each other, then no more
    // volume requests. The board answers 705 with its signed running volume
    // and takes the display's reset.
    void volumeReports()
    {
        QList<short> volumes;
        // Context object of the connection. Declared after volumes, it is destroyed first, so the
        // lambda cannot write to a list that is gone.
        QObject receiver;
        connect(&DisplayLink, &DisplayLink_c::sig_AutoCleanVolumeChangeReceived, &receiver, [&](short v) { volumes << v; });
        for (const bool pushes : {true, false}) {
            baseline(pushes);
            volumes.clear();
            // The volume is added at each step: 30 steps of -5 give the -150 checked at the end.
            setScript(board.sim, QStringLiteral("clean-in-place 8 run 30 end 0 volume -5"));
            QVERIFY(board.alignToSecond());
            unit->commandIO(IO::CMD_TYPE_RECLAIM_CLEANER, 0);
            QVERIFY(board.run(1000));
            QCOMPARE(unit->commandStatus(), IO::CMD_STATUS_RUNNING);
            QVERIFY(unit->volumeReportsOn());
            board.takeSent();
            // 10000 ms hold 20 polls, and every second one asks for the volume: 10 requests. The
            // board is not stepped meanwhile, so the operation keeps running.
            QVERIFY(board.run(10000));
            QCOMPARE(CleanLog::with(unitRequests(board.takeSent()), QStringLiteral("705")).join(','), QVector<QString>(10, QStringLiteral("705 05 00")).toList().join(','));
            // The board finishes its run while the clock stands still; the unit completes the
            // command only at a later poll.
            for (int step = 0; step < 30; ++step) {
                board.sim.cleanInPlaceStep();
                QVERIFY(board.roundTrip());
            }
            QVector<BoardFrame> atTheEnd;
            // One poll at a time, so atTheEnd keeps just the frames of the poll in which the
            // command ended. The limit of four ends the loop if the status never changes, and the
            // check below then fails.
            for (int tick = 0; tick < 4 && unit->commandStatus() == IO::CMD_STATUS_RUNNING; ++tick) {
                board.takeSent();
                QVERIFY(board.run(500));
                atTheEnd = board.takeSent();
            }
            QCOMPARE(unit->commandStatus(), IO::CMD_STATUS_SUCCESS);
            QCOMPARE(unitRequests(atTheEnd), (QStringList{"705 05 00", "620 08", "368 08"}));
            QVERIFY(!unit->volumeReportsOn());
            // Six polls, which would bring three volume requests if the reports were still on.
            QVERIFY(board.run(3000));
            QCOMPARE(CleanLog::with(unitRequests(board.takeSent()), QStringLiteral("705")), QStringList());
            QVERIFY(!volumes.isEmpty());
            QCOMPARE(volumes.last(), short(-150));
        }
        DisplayLink.setVolumeChange(5, 0);
        QVERIFY(board.roundTrip());
        // Exactly one reset, to 0, reached the board, and its running volume went from -150 to 0.
        QCOMPARE(board.sim.cleanInPlaceVolumeResets(), QVector<int>{0});
        QCOMPARE(board.sim.cleanInPlaceVolume(), 0);
    }

    // The periodic finish-rinse request: 60 min after construction, then
    // every 5 min; 60 min after an operation, 420 min after a finish rinse;
    // reset and stop leave the timer alone.
    void finishRinseRequests()
    {
        baseline(true);
        // Dose and finish rinse (10 = 0x0A) get default scripts, so the 180-step dose of
        // commandTimeline() cannot apply here.
        board.sim.setCleanInPlaceScript(3, {});
        board.sim.setCleanInPlaceScript(10, {});
        ControlBoardTestAccess::poll().stop();
        TestSequencer fresh;
        QSignalSpy requests(&fresh, &IO::sig_FinishRinseTimeout);
        // Returns the total since construction, not the requests of this step. Checking 1 ms
        // before a deadline and again on it pins the period exactly.
        const auto after = [&](qint64 ms) {
            MachineTimer_c::advanceForTesting(ms);
            return requests.count();
        };
        // An operation that the board runs to its end, leaving no reports on.
        const auto operation = [&](IO::enum_CmdType cmd, QVariant volume) {
            fresh.commandIO(cmd, volume);
            QVERIFY(board.roundTrip());
            board.sim.cleanInPlaceStep();
            QVERIFY(board.roundTrip());
            QVERIFY(board.run(500));
            QCOMPARE(fresh.commandStatus(), IO::CMD_STATUS_SUCCESS);
        };

        QCOMPARE(after(60 * MINUTE - 1), 0);
        QCOMPARE(after(1), 1);
        QCOMPARE(after(5 * MINUTE - 1), 1);
        QCOMPARE(after(1), 2);
        QCOMPARE(after(5 * MINUTE), 3);

        operation(IO::CMD_TYPE_DOSE, 30); // 500 ms of the clock
        // The timer was restarted when the dose was commanded, and operation() has already used
        // 500 ms of the 60 minutes. The pending 5-minute repeat is dropped.
        QCOMPARE(after(60 * MINUTE - 500 - 1), 3);
        QCOMPARE(after(1), 4);

        operation(IO::CMD_TYPE_FINISH_RINSE, QVariant());
        QCOMPARE(after(100 * MINUTE), 4);
        operation(IO::CMD_TYPE_RESET, QVariant());
        QCOMPARE(after(100 * MINUTE), 4);
        fresh.commandIO(IO::CMD_TYPE_STOP);
        QVERIFY(board.run(1000));
        QCOMPARE(fresh.commandStatus(), IO::CMD_STATUS_SUCCESS);
        // What is left of the 420 minutes since the finish rinse: 500 ms for it, 100 minutes, 500
        // ms for the reset, 100 minutes and 1000 ms for the stop are gone. That leaves 220 minutes
        // less 2 s, less 1 ms to stop just short. Had reset or stop restarted the timer, the count
        // would differ here or at the next check.
        QCOMPARE(after(420 * MINUTE - 500 - 100 * MINUTE - 500 - 100 * MINUTE - 1000 - 1), 4);
        QCOMPARE(after(1), 5);
        QCOMPARE(after(5 * MINUTE), 6);
        ControlBoardTestAccess::poll().start();
        QVERIFY(board.roundTrip());
        board.takeSent();
    }

    // The console command asks once; the timer goes on as it was.
    void consoleFinishRinseRequest()
    {
        ControlBoardTestAccess::poll().stop();
        TestSequencer fresh;
        QSignalSpy requests(&fresh, &IO::sig_FinishRinseTimeout);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quelm::test_message()->serverPort());
        QVERIFY2(client.waitForConnected(5000), qPrintable(QStringLiteral("port %1 listening %2: %3").arg(quelm::test_message()->serverPort()).arg(quelm::test_message()->isListening()).arg(client.errorString())));
        client.write("auto clean finish rinse request");
        QVERIFY(client.waitForBytesWritten(2000));
        // The server runs in this same process, so the event loop has to turn before it can read
        // the command; QTRY_COMPARE does that while it waits.
        QTRY_COMPARE(requests.count(), 1);
        // Real time, to let a second request show itself. The machine timers stay where they are,
        // as their clock moves only by hand.
        QTest::qWait(200);
        QCOMPARE(requests.count(), 1);
        // The full 60 minutes from construction still apply, so the console request neither
        // restarted nor shortened the period.
        MachineTimer_c::advanceForTesting(60 * MINUTE - 1);
        QCOMPARE(requests.count(), 1);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(requests.count(), 2);
        ControlBoardTestAccess::poll().start();
    }
};

// The moc include has to stay below the class: Q_OBJECT is used in a source file, so its generated
// code must be compiled here, where the class is known.
DU_TEST_MAIN(TestAutoCleanIOCmds)
#include "tst_autocleaniocmds.moc"
