// The display's commands to the I/O board as the board receives them (the
// simulator's capture over the real link), the four-step status polling, and
// the tank temperature mode switching.

#include "MachineFixture.h"

#include <QSignalSpy>

#include <functional>

using namespace machine_fixture;

using Command = std::function<void()>;
// QTest::addColumn and QFETCH keep table values in a QVariant, and a std::function can go into one
// only once its type is declared here.
Q_DECLARE_METATYPE(Command)

namespace {
// These are compared with BoardFrame::type to pick frames out of a capture, and they form the
// first number of the strings built by texts(): "5/7519 00 01" is a CONTROL frame with id 7519 and
// two data bytes.
constexpr int REQUEST = 2;
constexpr int CONTROL = 5;
constexpr int DATA = 0;
constexpr int MARKER_ID = 7538; // pump stop: "00"

// The expected strings in the tables are upper-case pairs split by blanks, and toHex() gives lower
// case, so the bytes 0x01 0x90 become "01 90" here before they are compared.
QString hex(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' ')).toUpper();
}
} // namespace

// The slots share one board and the one ControlBoard object, and Qt Test runs them in the order
// they are declared. Modes and step counters therefore carry over from slot to slot, and a slot
// that sends commands has to end with capture(), or its frames turn up in the next slot's
// comparison.
class TestMachineCommands : public QObject
{
    Q_OBJECT
    Board board;

    // Sends the marker and waits until the board has it: everything the
    // display queued before has arrived. Returns the frames before the marker.
    QVector<BoardFrame> capture()
    {
        // The wait works because frames reach the board in the order they were queued: once the
        // marker is there, so is everything before it. As the marker is itself a pump stop, a pump
        // stop sent by a test would be taken for it and end the returned list early, so that
        // command cannot be checked through capture().
        ControlBoard.waterPumpCommandStop();
        const auto hasMarker = [this] {
            for (const BoardFrame &f : board.sim.received())
                if (f.type == CONTROL && f.id == MARKER_ID)
                    return true;
            return false;
        };
        QVector<BoardFrame> frames;
        if (!QTest::qWaitFor(hasMarker, 5000)) {
            qWarning("the marker did not arrive");
            frames << BoardFrame{-1, -1, QByteArray("no marker")};
        }
        // Copying stops at the first marker, so the marker and anything that came in behind it are
        // left out of the result.
        for (const BoardFrame &f : board.sim.received()) {
            if (f.type == CONTROL && f.id == MARKER_ID)
                break;
            frames << f;
        }
        // Clearing also removes the marker. If it stayed, the next capture() would find it at once
        // and return before its own frames had arrived.
        board.sim.clearReceived();
        return frames;
    }

    // "type/id data" of the frames of the given types.
    static QStringList texts(const QVector<BoardFrame> &frames, QList<int> types)
    {
        // Frames of other types are skipped and the order of arrival is kept. trimmed() drops the
        // blank that would be left behind the id of a frame without data.
        QStringList out;
        for (const BoardFrame &f : frames) {
            if (types.contains(f.type))
                out << QStringLiteral("%1/%2 %3").arg(f.type).arg(f.id).arg(hex(f.data)).trimmed();
        }
        return out;
    }

    // Moves the machine timer on by one 250 ms polling step and returns only the requests it
    // caused. Settings or commands sent in the same step are taken off the board by capture() too,
    // but do not show in the result.
    QStringList tick()
    {
        MachineTimer_c::advanceForTesting(250);
        return texts(capture(), {REQUEST});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        // Connecting may make the display send frames of its own; they are drained here so that
        // the first table row starts with an empty capture.
        capture();
    }
    void cleanupTestCase() { board.stop(); }

    void commandBytes_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("bytes"); // empty: nothing sent
        // The lambdas run after this function has returned. Capturing c by reference is fine
        // because c is only another name for the lasting ControlBoard object; a true local
        // captured this way would be gone by then.
        ControlBoard_c &c = ControlBoard;
        using CB = ControlBoard_c;
        // The speed is sent in tenths: 40 gives 400, 01 90. Inlet and brew fill together give the
        // output bits 03, and draining afterwards gives 40. The volume 300 arrives as 0B BD, which
        // is 3005, ten times the value plus 5, and 9.5 s as 00 5F, 95 tenths.
        QTest::newRow("pump 40, inlet + brew fill, 9.5 s, 300 mL, drain after")
            << Command([&c] { c.waterPumpCommandStart(40, {CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE}, 9.5f, 300, true); })
            << 7537 << "00 01 90 03 00 00 40 0B BD 00 5F";
        // With both flags set the byte is 40 and not 60; the row below shows that the hold chamber
        // flag alone gives 20. A volume of 0 still arrives as 00 05.
        QTest::newRow("pump: both drain flags -> the dispense flag only")
            << Command([&c] { c.waterPumpCommandStart(10, {}, 1, 0, true, true); }) << 7537 << "00 00 64 00 00 00 40 00 05 00 0A";
        QTest::newRow("pump: hold chamber drain")
            << Command([&c] { c.waterPumpCommandStart(10, {}, 1, 0, false, true); }) << 7537 << "00 00 64 00 00 00 20 00 05 00 0A";
        QTest::newRow("pump: outputs 10 and 22 add no bit")
            << Command([&c] { c.waterPumpCommandStart(10, {CB::OUTPUT_WATER_PUMP, CB::OUTPUT_GRINDER_1_REVERSE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE}, 1, 0); })
            << 7537 << "00 00 64 10 00 00 00 00 05 00 0A";
        // A volume of -1 sends 00 00, unlike the 00 05 of volume 0, so the two are different
        // requests on the wire. These two outputs have their bits in the byte after the one used
        // by the inlet and the brew fill valve.
        QTest::newRow("pump: chiller and direct hot water bits")
            << Command([&c] { c.waterPumpCommandStart(0, {CB::OUTPUT_VALVE_CHILLER_WATER, CB::OUTPUT_HOTWATER_DIRECT_VALVE}, 0, -1); })
            << 7537 << "00 00 00 00 88 00 00 00 00 00 00";
        // The length of a piston command depends on what is given: command alone, command and
        // location, or command, location and speed. A speed needs the location byte in front of
        // it, so home with location 7 and speed 5 becomes 00 02 07 05.
        QTest::newRow("piston home: 2 bytes") << Command([&c] { c.pistonCommandSet(CB::PISTON_CMD_HOME); }) << 7536 << "00 02";
        QTest::newRow("piston home with speed 5: 4 bytes") << Command([&c] { c.pistonCommandSet(CB::PISTON_CMD_HOME, 7, 5); }) << 7536 << "00 02 07 05";
        QTest::newRow("piston go to 30: 3 bytes") << Command([&c] { c.pistonCommandSet(CB::PISTON_CMD_GOTO_LOCATION, 30); }) << 7536 << "00 FE 1E";
        // Only the low byte of the speed is sent, so 256 becomes 00, yet the frame keeps its four
        // bytes: the length follows the speed that was passed in, not the byte that results.
        QTest::newRow("piston speed 256: speed byte 0") << Command([&c] { c.pistonCommandSet(CB::PISTON_CMD_HOME, 0, 256); }) << 7536 << "00 02 00 00";
        QTest::newRow("piston command 16 refused") << Command([&c] { c.pistonCommandSet(16); }) << 7536 << "";
        QTest::newRow("piston command 253 refused") << Command([&c] { c.pistonCommandSet(253); }) << 7536 << "";
        QTest::newRow("PWM on the inlet: nothing") << Command([&c] { c.variablePWMOutputSet(CB::OUTPUT_INLET, 0.5f); }) << 7505 << "";
        // The fraction is sent as a 16-bit percentage behind the output number: 0.5 becomes 50, 00
        // 32.
        QTest::newRow("PWM shaker 0.5") << Command([&c] { c.variablePWMOutputSet(CB::OUTPUT_BREW_CHAMBER_SHAKER_MOTOR, 0.5f); }) << 7505 << "12 00 32";
        QTest::newRow("output on") << Command([&c] { c.onOffOutputSet(CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE, true); }) << 7506 << "05 02";
        QTest::newRow("output off") << Command([&c] { c.onOffOutputSet(CB::OUTPUT_WATER_PUMP, false); }) << 7506 << "0A 01";
        // This duration goes out in hundredths of a second, 4.5 s as 450 or 01 C2, while the pump
        // command above counts its time in tenths.
        QTest::newRow("output for 4.5 s") << Command([&c] { c.onOffOutputDurationSet(CB::OUTPUT_GRINDER_1_RELAY, 4.5f); }) << 7511 << "0F 01 C2";
        QTest::newRow("heater pre-heat on") << Command([&c] { c.tankHeaterControlSet(CB::TANK_PRE_HEAT, true); }) << 7519 << "01 02";
        QTest::newRow("heater tank 3 ignored") << Command([&c] { c.tankHeaterControlSet(3, true); }) << 7519 << "";
        QTest::newRow("refill on") << Command([&c] { c.tankRefillControlSet(true); }) << 7518 << "00 01";
        QTest::newRow("reset beverage") << Command([&c] { c.resetMachineErrors(CB::DSPLNK_RESET_BEVERAGE); }) << 7507 << "00";
        QTest::newRow("reset swiper") << Command([&c] { c.resetMachineErrors(CB::DSPLNK_RESET_ERROR_SWIPER); }) << 7507 << "04";
        QTest::newRow("reset piston position") << Command([&c] { c.resetPistonPosition(); }) << 7507 << "02";
        QTest::newRow("reset software") << Command([&c] { c.resetMachineErrors(CB::DSPLNK_RESET_SOFTWARE); }) << 7507 << "FF";
        // Services are started under id 7562 and stopped under 7563, with the service number as
        // the only byte. The drain without the inlet check is a number of its own, 06, not a flag
        // added to 01.
        QTest::newRow("tank drain") << Command([&c] { c.startTankDrain(); }) << 7562 << "01";
        QTest::newRow("tank drain without the inlet check") << Command([&c] { c.startTankDrain(true); }) << 7562 << "06";
        QTest::newRow("tank cool stop") << Command([&c] { c.stopTankCool(); }) << 7563 << "02";
        QTest::newRow("pressure test") << Command([&c] { c.startServiceBrewPressure(); }) << 7562 << "05";
        QTest::newRow("torque test stop") << Command([&c] { c.stopServiceBrewTorque(); }) << 7563 << "04";
        QTest::newRow("all services stop") << Command([&c] { c.stopAllService(); }) << 7563 << "FF";
    }
    void commandBytes()
    {
        QFETCH(Command, command);
        QFETCH(int, id);
        QFETCH(QString, bytes);
        command();
        QStringList sent;
        for (const BoardFrame &f : capture()) {
            // Only frames with the row's id are compared, so a command may send something else
            // beside it. Under that id the list must match exactly: a frame sent twice fails, and
            // so does any frame in a row with empty bytes.
            if (f.type == CONTROL && f.id == id)
                sent << hex(f.data);
        }
        QCOMPARE(sent, bytes.isEmpty() ? QStringList() : QStringList{bytes});
    }

    void serviceTestsEmptyTheDataGroups()
    {
        QSignalSpy cleared(&ControlBoard, &ControlBoard_c::sig_DataGroupRxResultsChange);
        ControlBoard.startServiceBrewSensor();
        ControlBoard.startServiceBrewTorque();
        ControlBoard.stopServiceBrewSensor();
        ControlBoard.stopAllService();
        // Four calls give three signals, so one of them leaves the results alone. The count is
        // read without returning to the event loop, so the signals have to be emitted inside the
        // calls themselves.
        QCOMPARE(cleared.count(), 3);
        // The service commands are CONTROL frames; left on the board, they would appear in the
        // first list that tankModes() compares.
        capture();
    }

    void tankModes()
    {
        // OFF twice: the heaters go off once.
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_OFF, false);
        // A repeated mode must send nothing: three frames are expected, one for each heater, not
        // six.
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_OFF, false);
        QCOMPARE(texts(capture(), {CONTROL, DATA}), (QStringList{"5/7519 00 01", "5/7519 01 01", "5/7519 02 01"}));
        QCOMPARE(ControlBoard.tankTempControlOnAllGet(), (QVariantList{false, false, false}));
        // OFF -> cleaning: heaters on first, then 96.0 to the three tanks.
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_CLEANING, false);
        // Set points are sent in tenths of a degree behind the tank number: 96.0 is 960, 03 C0.
        QCOMPARE(texts(capture(), {CONTROL, DATA}), (QStringList{"5/7519 00 02", "5/7519 01 02", "5/7519 02 02", "0/245 00 03 C0",
                                                                  "0/245 01 03 C0", "0/245 02 03 C0"}));
        // The energy saver's temperature; brew without a stored set point sends none.
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_ENERGY_SAVER, false);
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_BREW, false);
        // Both mode changes are in this one capture. The three frames are the energy saver's 60.0
        // degrees, 600 or 02 58. No heater frames come with them, since the heaters are already on
        // from the cleaning mode.
        QCOMPARE(texts(capture(), {CONTROL, DATA}), (QStringList{"0/245 00 02 58", "0/245 01 02 58", "0/245 02 02 58"}));
    }

    void forcedUpdates()
    {
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signalMachineStatusChanged);
        // The status is sent twice so that it is known and unchanged before the count is taken.
        // After that a further equal status would not be signalled, so the one extra signal below
        // can only come from the forced update.
        board.send({BoardSimulator::machineStatus(0, 0), BoardSimulator::machineStatus(0, 0)});
        const int before = changed.count();
        ControlBoard.brewStateForceUpdate();
        board.send({BoardSimulator::machineStatus(0, 0)});
        QCOMPARE(changed.count(), before + 1);
        QSignalSpy pumpErrors(&ControlBoard, &ControlBoard_c::signalWaterPumpErrorStatusChanged);
        board.send({BoardSimulator::machineError(4, 0), BoardSimulator::machineError(4, 0)});
        const int pumpBefore = pumpErrors.count();
        ControlBoard.waterPumpForceUpdate();
        board.send({BoardSimulator::machineError(4, 0)});
        QCOMPARE(pumpErrors.count(), pumpBefore + 1);
        capture();
    }

    // ---- polling
    void pollingBlocks()
    {
        // A first cycle lets the board confirm the settings polling pushes.
        for (int i = 0; i < 4; ++i)
            tick();
        // The lists are compared whole, so the order inside a block counts as much as its content:
        // a request added to the polling has to be entered at its place in the sending order.
        const QStringList step1{"2/200 00", "2/200 01", "2/200 02", "2/207 00", "2/207 01", "2/207 02", "2/385 00", "2/240 00", "2/241 00",
                                "2/333 00", "2/611 00", "2/363 00", "2/612 00", "2/343 FF"};
        const QStringList step2{"2/340 00", "2/340 01", "2/340 02", "2/242 00", "2/613 00", "2/620 05", "2/620 06",
                                "2/368 05", "2/620 00", "2/368 00", "2/620 04", "2/368 04"};
        const QStringList step3{"2/216 FF", "2/368 01", "2/368 02", "2/368 03", "2/620 01", "2/620 02",
                                "2/620 03", "2/340 03", "2/340 04", "2/340 05", "2/379 FF"};
        const QStringList step4{"2/340 06", "2/620 07", "2/368 07", "2/620 08", "2/368 08", "2/219 00", "2/221 00", "2/618 00",
                                "2/501 FF", "2/340 09", "2/340 0A", "2/340 0C", "2/340 0E"};
        const QList<QStringList> blocks{step1, step2, step3, step4};
        const QStringList first = tick();
        // The step the counter stands at depends on how many ticks ran before, so the first block
        // seen fixes the start. The others must follow in a ring: with start 2 they are blocks 3,
        // 0 and 1, and the next one due is block 2 again.
        const int start = blocks.indexOf(first);
        QVERIFY2(start >= 0, qPrintable(first.join(", ")));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(tick(), blocks.at((start + i) % 4));

        // None while the board is lost; the step counter waits.
        board.lose();
        capture();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tick(), QStringList());
        // Eight is a multiple of the four steps, so whether these ticks poll or not the block at
        // start is due afterwards. With a number of ticks not divisible by four, the last
        // comparison would have to change.
        board.connect(); // eight ticks while the HVIO delay runs
        capture();
        QCOMPARE(tick(), blocks.at(start));
    }
};

DU_TEST_MAIN(TestMachineCommands)
#include "tst_machinecommands.moc"
