// The programmer's pieces without a line: the command line, the frames the
// requests build, the receive parser, the retry timing on a test clock,
// the task's states without a board, "versions.ini" and the queue.

#include "BootLoader.h"
#include "Comm.h"
#include "CommandLine.h"
#include "HexManager.h"
#include "LogCapture.h"
#include "Queue.h"

#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Every message logged since init() last cleared the capture, one entry per line.
// QStringList::contains() therefore needs the whole line, while filter() is used where a part is
// enough.
QStringList logLines()
{
    return LogCapture::lines();
}

// The trailing slash is part of the value: the tests append file names to it directly, and the
// command line rows chop it off where they need a folder without one.
QString folder()
{
    return TestRoot::root() + QStringLiteral("/hex/");
}

// Creates the parent folder first and replaces an existing file, since WriteOnly truncates. The
// QFile closes when it goes out of scope, so the bytes are on disk before the code under test
// opens the same path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Bytes of a frame the way the boards send it, built here by hand.
QByteArray boardFrame(const QByteArray &payloadWithCrc)
{
    // The leading 01 and the closing 04 go in unescaped because they mark the ends of the frame.
    // The same values inside the payload, and 10 itself, get a 10 in front: payload 01 02 03
    // starts as 01 10 01 02 03 on the wire. The caller has already appended the CRC, low byte
    // first, so its bytes are escaped as well.
    QByteArray f(1, '\x01');
    for (char c : payloadWithCrc) {
        if (c == 0x01 || c == 0x04 || c == 0x10)
            f.append('\x10');
        f.append(c);
    }
    return f.append('\x04');
}

// A boot loader object with its port and hex file, driven by hand: the test moves the clock and
// calls the ticks, so minutes of retries pass without waiting. Each frame written is recorded as a
// time in writes and a command in commands, at the same index. The lambdas hold this, so a Unit
// must stay where it was built and not be copied.
struct Unit
{
    // Test time in ms. It moves only in run(), so everything done between two runs happens at one
    // instant.
    qint64 clock = 0;
    Comm_c comm{QByteArrayLiteral("/dev/ttymxc4")}; // never opened: writes are dropped
    HexManager_c hex;
    // Takes the addresses of comm and hex, so it must stay declared after them: members are built
    // in declaration order and destroyed in reverse.
    BootLoader_c bl{&comm, &hex};
    QVector<qint64> writes;
    QVector<int> commands;

    Unit()
    {
        bl.setClock([this] { return clock; });
        // Without manual ticks the object's own timing could add transmit ticks to the ones run()
        // makes, and the write counts would no longer be exact.
        bl.setManualTicks(true);
        QObject::connect(&bl, &BootLoader_c::frameWritten, [this](int cmd) {
            writes << clock;
            commands << cmd;
        });
    }
    // Runs transmit ticks (25 ms apart) for ms.
    void run(int ms)
    {
        // The tick comes before the clock moves, so the first tick after a request is stamped with
        // the time the request was made. The count rounds up: run(100) makes 4 ticks, at 0, 25, 50
        // and 75 ms, and run(110) would make 5.
        for (int t = 0; t < ms; t += 25) {
            bl.slot_TransmitTask();
            clock += 25;
        }
    }
};

} // namespace

// Each test drives one class directly and reads the result from its getters, from the captured log
// or from files below the test root. No board answers here: where an answer is needed, the test
// feeds its bytes to the receiver itself.
class TestIoFlasherProtocol : public QObject
{
    Q_OBJECT

private slots:
    // The log is part of what is tested, so it must be captured before the first object is built.
    void initTestCase()
    {
        LogCapture::install(LogCapture::PassOn::Nothing);
    }
    // QtTest calls this before every test function and every data row. Counts of log lines and
    // missing files thus refer to the one row, not to what an earlier row left behind.
    void init()
    {
        LogCapture::clear();
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    // Each row gives the arguments after the program name, then what must come out: both file
    // names, the rate, the orientation and one complete log line. An empty file name means that no
    // usable file was found for that place.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file1");
        QTest::addColumn<QString>("file2");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("logged");
        const QString f = folder();
        QTest::newRow("display program's call") << QStringList{f, "DravelIO.hex", "DravelHVIO.hex"} << "DravelIO.hex"
                                                << "DravelHVIO.hex" << 115200 << false << "File 2 Path: " + f + "DravelHVIO.hex";
        QTest::newRow("folder without slash, names without .hex")
            << QStringList{f.chopped(1), "DravelIO", "DravelHVIO"} << "DravelIO.hex" << "DravelHVIO.hex" << 115200 << false
            << "File 1 Path: " + f + "DravelIO.hex";
        // The check for the extension is case-sensitive: ".HEX" does not count as one, so ".hex"
        // is added and the file looked up is "UPPER.HEX.hex", which the test creates.
        QTest::newRow("upper-case extension gets .hex") << QStringList{f, "UPPER.HEX"} << "UPPER.HEX.hex" << "" << 115200
                                                        << false << "Baud rate - baud115200";
        QTest::newRow("baud57600 as argument 3") << QStringList{f, "DravelIO.hex", "baud57600"} << "DravelIO.hex" << ""
                                                 << 57600 << false << "Baud rate - baud57600";
        // The "baud" prefix is case-sensitive too, so a capital B makes this the second file. The
        // orientation words in the next row are accepted in capitals.
        QTest::newRow("Baud57600 is a file name") << QStringList{f, "DravelIO.hex", "Baud57600"} << "DravelIO.hex" << "Baud57600.hex"
                                                  << 115200 << false << "Baud rate - baud115200";
        QTest::newRow("PORTRAIT in capitals") << QStringList{f, "DravelIO.hex", "PORTRAIT"} << "DravelIO.hex" << "" << 115200
                                              << true << "Baud rate - baud115200";
        QTest::newRow("last orientation wins") << QStringList{f, "DravelIO.hex", "portrait", "landscape"} << "DravelIO.hex"
                                               << "" << 115200 << false << "Baud rate - baud115200";
        QTest::newRow("file 2, rate, portrait") << QStringList{f, "DravelIO.hex", "DravelHVIO.hex", "baud9600", "portrait"}
                                                << "DravelIO.hex" << "DravelHVIO.hex" << 9600 << true << "Baud rate - baud9600";
        // An unknown rate is logged and leaves the default of 115200 in force; file 1 is still
        // taken.
        QTest::newRow("rate not in the table") << QStringList{f, "DravelIO.hex", "baud12345"} << "DravelIO.hex" << "" << 115200
                                               << false << "Invalid Baud rate - baud12345";
        // A missing first file does not stop the parsing: the second is still checked and kept.
        QTest::newRow("missing file 1") << QStringList{f, "Missing.hex", "DravelHVIO.hex"} << "" << "DravelHVIO.hex" << 115200
                                        << false << "Invalid file name1";
        QTest::newRow("missing file 2") << QStringList{f, "DravelIO.hex", "Missing"} << "DravelIO.hex" << "" << 115200
                                        << false << "File 1 Path: " + f + "DravelIO.hex";
        // A missing folder ends the parsing. The valid "baud9600" after it is not applied, so the
        // rate stays at 115200.
        QTest::newRow("missing folder") << QStringList{f + "nothing/", "DravelIO.hex", "baud9600"} << "" << "" << 115200
                                        << false << "Invalid file Path";
        QTest::newRow("too few") << QStringList{f} << "" << "" << 115200 << false << "Too Few Parameters";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file1);
        QFETCH(QString, file2);
        QFETCH(int, rate);
        QFETCH(bool, portrait);
        QFETCH(QString, logged);
        // These four names are the only files that exist, so a row naming "Missing" has nothing to
        // find. The content is a lone end record, as only the file's presence matters here.
        for (const char *name : {"DravelIO.hex", "DravelHVIO.hex", "UPPER.HEX.hex", "Baud57600.hex"})
            writeFile(folder() + name, ":00000001FF\n");
        // Kept and restored at the end, so that a change of the working directory while the line
        // is parsed does not carry over into the next row.
        const QString cwd = QDir::currentPath();
        const QString program = TestRoot::root() + "/opt/Quelm/application/bin/IoFlasher_5_12";
        QDir().mkpath(QFileInfo(program).absolutePath());
        // The program path stands first, as in argv, so args.at(0) is "Arg 1" in the log and
        // programFolder() is derived from the path in front of it.
        const CommandLine line(QStringList{program} + args);
        QCOMPARE(line.fileName1(), file1);
        QCOMPARE(line.fileName2(), file2);
        QCOMPARE(int(line.baudRate()), rate);
        QCOMPARE(line.portrait(), portrait);
        QVERIFY2(logLines().contains(logged), qPrintable(logLines().join('\n')));
        if (args.size() >= 2) {
            QCOMPARE(line.programFolder(), TestRoot::root() + "/opt/Quelm/application/bin/");
            QVERIFY(logLines().contains("Arg 1 - " + args.at(0)));
        }
        // The usage text differs by case: a bad rate lists the accepted rates, while the line for
        // "Arg 4" mentions portrait/landscape after a bad file name but not after too few
        // parameters.
        if (logged == "Invalid Baud rate - baud12345")
            QVERIFY(logLines().contains("baud19200, baud38400, baud57600, baud115200"));
        if (logged == "Too Few Parameters")
            QVERIFY(logLines().contains("Arg 4 -> baudXXXXX (optional), baud57600, baud115200"));
        if (logged == "Invalid file name1")
            QVERIFY(logLines().contains("Arg 4 -> baudXXXXX (optional), baud57600, baud115200 or portrait/landscape (optional)"));
        QDir::setCurrent(cwd);
    }

    // Frames are compared as staged: sendCommand() builds the frame and txFrame() returns it
    // escaped, with no transmit tick run.
    void frames()
    {
        Unit u;
        QVERIFY(u.bl.sendCommand(BootLoader_c::READ_BOOT_INFO, 1, 10));
        // Command 01 is escaped to 10 01. Its CRC 0x1021 goes low byte first as 21 10, and that 10
        // is escaped again to 10 10, so three bytes of content take five between 01 and 04.
        QCOMPARE(u.bl.txFrame(), QByteArray::fromHex("01100121101004"));
        QVERIFY(u.bl.sendCommand(BootLoader_c::ERASE_FLASH, 1, 10));
        QCOMPARE(u.bl.txFrame(), QByteArray::fromHex("01024220" "04"));
        // SET_DEVICE carries the device; a Device argument of other commands is not sent.
        QVERIFY(u.bl.sendCommand(BootLoader_c::SET_DEVICE, 20, 20, BootLoader_c::DEVICE_2));
        QCOMPARE(u.bl.txFrame().mid(1, 2), QByteArray::fromHex("0702"));
        QVERIFY(u.bl.sendCommand(BootLoader_c::JMP_TO_BOOT, 1, 10, BootLoader_c::DEVICE_2));
        // Start, command, two CRC bytes and end make 5; a device byte would make it at least 6.
        QCOMPARE(u.bl.txFrame().size(), 5);
        // Both values lie just outside the valid commands, one at each end. A refused request must
        // leave the last staged one in place, which the lastSentCommand() check below shows.
        QVERIFY(!u.bl.sendCommand(BootLoader_c::MAX_COMMAND, 1, 10));
        QVERIFY(!u.bl.sendCommand(0, 1, 10));
        // No file: PROGRAM_FLASH stages nothing.
        QVERIFY(!u.bl.sendCommand(BootLoader_c::PROGRAM_FLASH, 3, 5000));
        QCOMPARE(u.bl.lastSentCommand(), int(BootLoader_c::JMP_TO_BOOT));

        // READ_CRC: start, length, expected CRC, low bytes first.
        writeFile(folder() + "crc.hex", ":020000041D00DD\n:040000001122334452\n:00000001FF\n");
        // The first record sets the upper address 0x1D00, the second holds four data bytes at
        // offset 0. The request then carries the start 0x9D000000, not 0x1D000000, and the length
        // 4.
        QVERIFY(u.hex.LoadHexFile(folder() + "crc.hex"));
        QVERIFY(u.bl.sendCommand(BootLoader_c::READ_CRC, 3, 10000));
        // On the wire (04 escaped); CRC-16/XMODEM of 11 22 33 44 (bit by bit): 0xDD33.
        const QByteArray expected = QByteArray::fromHex("1004" "0000009D" "1004000000" "33DD");
        // The comparison starts behind the start byte and stops before the request's own CRC.
        QCOMPARE(u.bl.txFrame().mid(1, expected.size()), expected);
    }

    void programFrames()
    {
        // Six records of 120 bytes of 0x10: each doubles once escaped, so a
        // frame holds four; the fifth waits for the next frame.
        QByteArray text;
        for (int i = 0; i < 6; ++i) {
            // Length 0x78 (120), address high and low, type 0, then the data. The addresses run on
            // without gaps: record 1 starts at 0x0078, record 3 at 0x0168.
            QByteArray body = QByteArray::fromHex("78") + char((i * 120) >> 8) + char((i * 120) & 0xFF) + char(0)
                              + QByteArray(120, '\x10');
            quint8 sum = 0;
            for (char c : body)
                sum = quint8(sum + quint8(c));
            // The checksum brings the sum of all record bytes to 0 modulo 256. For the first
            // record 0x78 + 120 * 0x10 = 0x7F8, low byte F8, so 08 is appended.
            text += ':' + (body + char(quint8(-sum))).toHex().toUpper() + '\n';
        }
        text += ":00000001FF\n";
        writeFile(folder() + "frames.hex", text);
        Unit u;
        QVERIFY(u.hex.LoadHexFile(folder() + "frames.hex"));
        QVERIFY(u.hex.CheckHexFile());
        QVERIFY(u.bl.sendCommand(BootLoader_c::PROGRAM_FLASH, 3, 5000));
        const QByteArray first = u.bl.txFrame();
        // Four records hold 4 * 240 = 960 bytes of escaped data; a fifth would bring it to 1200,
        // past the limit of 1000.
        QVERIFY(first.size() <= 1000);
        QVERIFY(first.size() > 900);
        QCOMPARE(u.hex.recordsRead(), 4);
        // Seven records, as the end record counts: 400 / 7 gives 57 in integer division.
        QCOMPARE(u.bl.getProgress(), 4 * 100 / 7);
        // The board's answer (03, CRC 0x3063) sends the rest, from record five.
        const QByteArray answer = QByteArray::fromHex("01036330" "04");
        // The receiver takes one byte per call. The closing 04 completes the answer, and in that
        // same call the next frame is built.
        for (char c : answer)
            u.bl.slot_ReceiveTask(&c);
        QCOMPARE(u.hex.recordsRead(), 7);
        QCOMPARE(u.bl.getProgress(), 100);
        QVERIFY(u.bl.txFrame().size() < first.size());
        // Still open: the last records are staged but the board has not confirmed them. Only the
        // second answer, with nothing left to send, turns the outcome to 2.
        QCOMPARE(u.bl.outcome(), 0);
        for (char c : answer)
            u.bl.slot_ReceiveTask(&c);
        QCOMPARE(u.bl.outcome(), 2); // no record left: programming complete
        // A new first frame starts at the beginning of the file again.
        QVERIFY(u.bl.sendCommand(BootLoader_c::PROGRAM_FLASH, 3, 5000));
        QCOMPARE(u.hex.recordsRead(), 4);
        QCOMPARE(u.bl.txFrame(), first);

        // Ten records in a ten-line file: one frame, progress 100.
        QByteArray ten;
        for (int i = 0; i < 9; ++i)
            ten += ":0100000000FF\n";
        ten += ":00000001FF\n";
        writeFile(folder() + "ten.hex", ten);
        // Loading another file into the same Unit must reset the record count, or the progress
        // would start from the previous file's position.
        QVERIFY(u.hex.LoadHexFile(folder() + "ten.hex"));
        QVERIFY(u.bl.sendCommand(BootLoader_c::PROGRAM_FLASH, 3, 5000));
        QCOMPARE(u.bl.getProgress(), 100);
    }

    // The stored bytes are compared even where no frame completes, because a rejected frame stays
    // readable in the buffer. They are unescaped and lack the start and end bytes.
    void receiveParser_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QByteArray>("stored"); // command, data, CRC as stored
        // 01 with CRC 1021 -> 21 10; escaped on the wire.
        QTest::newRow("boot info, escaped CRC") << QByteArray::fromHex("01100121101004") << true << QByteArray::fromHex("012110");
        // Nothing needs escaping here: command 02, then CRC 0x2042 as 42 20.
        QTest::newRow("erase answer") << QByteArray::fromHex("01024220" "04") << true << QByteArray::fromHex("024220");
        // Command 3, data 10 (DLE DLE on the wire), CRC of 03 10 = 0x4762.
        QTest::newRow("DLE DLE is one data byte") << QByteArray::fromHex("01031010" "6247" "04") << true
                                                  << QByteArray::fromHex("03106247");
        // Command 3, data 04 (DLE EOT), CRC of 03 04 = 0x15D7: the escaped EOT does not end it.
        QTest::newRow("escaped EOT inside") << QByteArray::fromHex("01031004" "D715" "04") << true
                                            << QByteArray::fromHex("0304D715");
        // The last CRC byte is 21 where 20 is right.
        QTest::newRow("bad CRC ignored") << QByteArray::fromHex("01024221" "04") << false << QByteArray::fromHex("024221");
        // One byte between start and end cannot hold a command and its two CRC bytes.
        QTest::newRow("too short") << QByteArray::fromHex("01" "0204") << false << QByteArray::fromHex("02");
        QTest::newRow("SOH restarts") << QByteArray::fromHex("01AABB" "01024220" "04") << true << QByteArray::fromHex("024220");
        // A bad frame stays until the next SOH.
        QTest::newRow("bad frame then good") << QByteArray::fromHex("01024221" "04" "01024220" "04") << true
                                             << QByteArray::fromHex("024220");
    }
    void receiveParser()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QFETCH(QByteArray, stored);
        Unit u;
        bool done = false;
        // Only the result for the last byte is kept, so a valid frame must be reported on its
        // closing 04 and not earlier.
        for (char c : bytes)
            done = u.bl.BuildRxFrame(reinterpret_cast<const quint8 *>(&c), 1);
        QCOMPARE(done, complete);
        QCOMPARE(u.bl.rxFrame(), stored);
    }

    // The start byte is not stored, so 253 more bytes fill the buffer exactly. The next one does
    // not fit: the buffer starts over and holds just that byte.
    void receiveParserOverflow()
    {
        Unit u;
        const quint8 soh = 0x01;
        u.bl.BuildRxFrame(&soh, 1);
        QByteArray filler(253, '\x55');
        u.bl.BuildRxFrame(reinterpret_cast<const quint8 *>(filler.constData()), filler.size());
        QCOMPARE(u.bl.rxFrame().size(), 253);
        const quint8 next = 0x66;
        u.bl.BuildRxFrame(&next, 1);
        QCOMPARE(u.bl.rxFrame(), QByteArray(1, '\x66'));
        // A long run of escaped bytes never writes past the buffer either.
        QByteArray escaped;
        // 600 pairs store 600 data bytes, more than twice what the buffer holds, so the limit must
        // also apply on the path that handles escapes.
        for (int i = 0; i < 600; ++i)
            escaped.append('\x10').append('\x10');
        u.bl.BuildRxFrame(reinterpret_cast<const quint8 *>(escaped.constData()), escaped.size());
        QVERIFY(u.bl.rxFrame().size() <= 253);
    }

    void retryTiming_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("writes");
        // A retry can only go out on a tick, so the delay rounds up to a multiple of 25: 110
        // becomes 125, 20 becomes 25 and 200 stays.
        QTest::addColumn<int>("gap"); // least time between writes, the tick rounding included
        QTest::newRow("READ_BOOT_INFO 50 x 200") << int(BootLoader_c::READ_BOOT_INFO) << 50 << 200 << 50 << 200;
        QTest::newRow("ERASE 3 x 10000") << int(BootLoader_c::ERASE_FLASH) << 3 << 10000 << 3 << 10000;
        QTest::newRow("delay under a tick") << int(BootLoader_c::JMP_TO_BOOT) << 20 << 20 << 20 << 25;
        QTest::newRow("delay between ticks") << int(BootLoader_c::JMP_TO_APP) << 10 << 110 << 10 << 125;
        QTest::newRow("SET_DEVICE asked 20, tried twice") << int(BootLoader_c::SET_DEVICE) << 20 << 20 << 2 << 25;
    }
    void retryTiming()
    {
        QFETCH(int, command);
        QFETCH(int, tries);
        QFETCH(int, delay);
        QFETCH(int, writes);
        QFETCH(int, gap);
        Unit u;
        QVERIFY(u.bl.sendCommand(command, tries, delay, BootLoader_c::DEVICE_2));
        // Long enough for all tries with each delay rounded up by a tick, plus a second. For 50
        // tries of 200 ms that is 12250 ms, while the last write falls at 49 * 200 = 9800.
        u.run(tries * (delay + 25) + 1000);
        QVector<qint64> times;
        for (int i = 0; i < u.writes.size(); ++i) {
            // JMP_TO_BOOT and SET_DEVICE are followed by boot-info requests in the same record,
            // which must not be counted as their tries.
            if (u.commands.at(i) == command)
                times << u.writes.at(i);
        }
        QCOMPARE(times.size(), writes);
        for (int i = 1; i < times.size(); ++i)
            QCOMPARE(times.at(i) - times.at(i - 1), qint64(gap));
        if (command != BootLoader_c::JMP_TO_BOOT && command != BootLoader_c::SET_DEVICE) {
            QVERIFY(!u.bl.txPending());
            QVERIFY(u.bl.noResponse());
        } else {
            // Unanswered, they ask for the boot info instead.
            QCOMPARE(u.commands.last(), int(BootLoader_c::READ_BOOT_INFO));
        }
        // Given up on the first tick after the last write.
        const QString giveUp = QStringLiteral("BootLoader_c::slot_TransmitTask - RE_TRY Exceeded: 0 ProgramState: 0 "
                                              "m_TxRetryDelay: %1 m_LastSentCommand: %2").arg(delay).arg(command);
        QVERIFY2(logLines().contains(giveUp), qPrintable(logLines().join('\n')));
    }

    void retryReplacedAndAnswered()
    {
        Unit u;
        // JMP_TO_BOOT replaced by SET_DEVICE before its tries are used up:
        // never given up; SET_DEVICE gives up and asks for the boot info.
        QVERIFY(u.bl.sendCommand(BootLoader_c::JMP_TO_BOOT, 20, 20));
        // Ticks at 0, 25, 50 and 75 ms; the 20 ms delay has passed at each of them, so each one
        // writes.
        u.run(100);
        QCOMPARE(u.commands.count(int(BootLoader_c::JMP_TO_BOOT)), 4);
        QVERIFY(u.bl.sendCommand(BootLoader_c::SET_DEVICE, 2, 20, BootLoader_c::DEVICE_1));
        // The ticks at 100 and 125 ms write the two tries. The one at 150 ms gives up and stages
        // the boot-info request, which is still pending and goes out with the next run(25).
        u.run(75);
        QCOMPARE(u.commands.count(int(BootLoader_c::SET_DEVICE)), 2);
        QCOMPARE(u.bl.lastSentCommand(), int(BootLoader_c::READ_BOOT_INFO));
        QVERIFY(u.bl.txPending());
        QCOMPARE(logLines().filter("RE_TRY Exceeded").size(), 1);
        QVERIFY(logLines().filter("RE_TRY Exceeded").first().endsWith("m_LastSentCommand: 7"));
        // An answer stops the tries; the request is never given up.
        u.run(25);
        // Boot info answer: command 01, then 02 and 03, logged as version 2.3. The CRC is computed
        // over the unescaped bytes; boardFrame() escapes afterwards.
        QByteArray payload = QByteArray::fromHex("010203");
        quint16 crc = BootLoader_c::CalculateCrc(reinterpret_cast<const quint8 *>(payload.constData()), 3);
        payload.append(char(crc & 0xFF)).append(char(crc >> 8));
        for (char c : boardFrame(payload))
            u.bl.slot_ReceiveTask(&c);
        QVERIFY(logLines().contains("Boot Version => 2.3"));
        const int before = u.writes.size();
        // Twenty seconds of ticks with no further write show that the answer ended the retries and
        // did not merely postpone them.
        u.run(20000);
        QCOMPARE(u.writes.size(), before);
        QCOMPARE(logLines().filter("RE_TRY Exceeded").size(), 1);
        QCOMPARE(u.bl.outcome(), 2);
    }

    void lateAnswerIsNotTheCurrentOne()
    {
        // The erase is out; the answer to an earlier boot-info request comes
        // late: it neither ends the erase's tries nor counts as its answer.
        Unit u;
        QVERIFY(u.bl.sendCommand(BootLoader_c::ERASE_FLASH, 3, 10000));
        // One tick writes the first of three tries, which leaves the 2 checked below. The next is
        // due only after 10 s, so the count cannot change in between.
        u.run(25);
        QByteArray payload = QByteArray::fromHex("010203");
        const quint16 crc = BootLoader_c::CalculateCrc(reinterpret_cast<const quint8 *>(payload.constData()), 3);
        payload.append(char(crc & 0xFF)).append(char(crc >> 8));
        for (char c : boardFrame(payload))
            u.bl.slot_ReceiveTask(&c);
        QCOMPARE(u.bl.outcome(), 0);
        QCOMPARE(u.bl.retriesLeft(), 2);
        QVERIFY(logLines().contains("Late Response Cmd => 1 m_LastSentCommand: 2"));
        QVERIFY(!logLines().contains("Boot Version => 2.3"));
        // The matching answer ends the request: the outcome becomes 2 and the two remaining tries
        // are dropped.
        for (char c : QByteArray::fromHex("01024220" "04"))
            u.bl.slot_ReceiveTask(&c);
        QCOMPARE(u.bl.outcome(), 2);
        QCOMPARE(u.bl.retriesLeft(), 0);
    }

    void taskWithoutBoards()
    {
        // Both boards not due: through 2, 11, 22, 24 back to 1, nothing sent;
        // a versions file without keys is completed first.
        writeFile(folder() + "versions.ini", "");
        writeFile(folder() + "DravelIO.hex", ":00000001FF\n");
        Unit u;
        u.bl.setBasePath(folder());
        u.bl.setFileName1("DravelIO.hex");
        QCOMPARE(u.bl.getStatus(BootLoader_c::BOARD_1), int(BootLoader_c::STATUS_WAIT)); // before the first tick
        u.bl.init();
        QVERIFY(logLines().contains("getVersionPath: " + folder() + "versions.ini"));
        {
            // Own scope, so that this QSettings is gone before the task goes on using the same
            // file.
            QSettings v(folder() + "versions.ini", QSettings::IniFormat);
            QCOMPARE(v.value("IOBoard/Current").toString(), QString(" "));
            QCOMPARE(v.value("HVIOBoard/Upgrade").toString(), QString(" "));
            QCOMPARE(v.value("IOBoard/Update").toString(), QString("false"));
            QCOMPARE(v.value("HVIOBoard/Update").toString(), QString("false"));
        }
        // The first tick only reaches state 1, where the task waits until startAuto() moves it to
        // 2.
        u.bl.Task();
        QCOMPARE(u.bl.programState(), 1);
        u.bl.startAuto();
        QVector<int> states;
        for (int i = 0; i < 4; ++i) {
            // The state is noted before each tick, so the list holds the states being run and the
            // check after the loop sees where the last one led.
            states << u.bl.programState();
            u.bl.Task();
        }
        QCOMPARE(states, (QVector<int>{2, 11, 22, 24}));
        QCOMPARE(u.bl.programState(), 1);
        QVERIFY(u.writes.isEmpty());
        QCOMPARE(u.bl.getStatus(BootLoader_c::BOARD_1), int(BootLoader_c::STATUS_NA));
        QCOMPARE(u.bl.getStatus(BootLoader_c::BOARD_2), int(BootLoader_c::STATUS_NA));
        // A number that is no board gives the same status as a board that is not due.
        QCOMPARE(u.bl.getStatus(5), int(BootLoader_c::STATUS_NA));
    }

    void fileFaultsFailBeforeAnything_data()
    {
        QTest::addColumn<QByteArray>("ioFile");
        QTest::addColumn<int>("ioError");
        QTest::newRow("missing file") << QByteArray() << int(BootLoader_c::ERROR_FILE);
        // The data bytes sum to 0xAE with the length, so the checksum should be 52; the record
        // carries 53.
        QTest::newRow("bad checksum") << QByteArray(":020000041D00DD\n:040000001122334453\n:00000001FF\n")
                                      << int(BootLoader_c::ERROR_FILE);
        QTest::newRow("no records") << QByteArray("\n\n") << int(BootLoader_c::ERROR_FILE);
    }
    void fileFaultsFailBeforeAnything()
    {
        QFETCH(QByteArray, ioFile);
        QFETCH(int, ioError);
        // Only the first board is due, so a failure can come from no other file. "Current" is left
        // out and must be filled in by init().
        writeFile(folder() + "versions.ini", "[IOBoard]\nUpdate=true\nUpgrade=9.9\n[HVIOBoard]\nUpdate=false\n");
        // Empty content stands for no file at all; init() has already emptied the folder.
        if (!ioFile.isEmpty())
            writeFile(folder() + "DravelIO.hex", ioFile);
        Unit u;
        u.bl.setBasePath(folder());
        u.bl.setFileName1("DravelIO.hex");
        u.bl.init();
        u.bl.Task();
        u.bl.startAuto();
        for (int i = 0; i < 10; ++i) {
            u.bl.Task();
            // Ten transmit ticks between two task ticks, so a request the task stages can use its
            // tries while the states move on.
            u.run(250);
        }
        QCOMPARE(u.bl.getErrorStatus(BootLoader_c::BOARD_1), ioError);
        QCOMPARE(u.bl.getStatus(BootLoader_c::BOARD_1), int(BootLoader_c::STATUS_FAIL));
        QCOMPARE(u.bl.programState(), 23);
        // Nothing but the jump back to the application ever went out.
        QVERIFY(!u.commands.contains(int(BootLoader_c::ERASE_FLASH)));
        QVERIFY(!u.commands.contains(int(BootLoader_c::JMP_TO_BOOT)));
        QSettings v(folder() + "versions.ini", QSettings::IniFormat);
        // A failed board keeps its old version entry and stays marked as due.
        QCOMPARE(v.value("IOBoard/Current").toString(), QString(" "));
        QCOMPARE(v.value("IOBoard/Update").toString(), QString("true"));
    }

    void versionsWriteFailureLogged()
    {
        // "versions.ini" cannot be written (here: a folder stands in its
        // place): every failed write is found after the sync and said.
        QDir().mkpath(folder() + "versions.ini");
        Unit u;
        u.bl.setBasePath(folder());
        u.bl.init();
        QVERIFY2(logLines().contains("versions.ini write failed: " + folder() + "versions.ini"),
                 qPrintable(logLines().join('\n')));
        // init() has already logged the same message, so only lines added after this point may
        // prove that setCurrentVersion() reports its own failure.
        const int before = logLines().size();
        u.bl.setCurrentVersion(BootLoader_c::BOARD_1);
        QVERIFY(logLines().mid(before).contains("versions.ini write failed: " + folder() + "versions.ini"));
    }

    void startApplicationRecorded()
    {
        Unit u;
        int exits = 0;
        // Takes the place of ending the program, which would end the test run as well, and shows
        // that the end is asked for exactly once.
        u.bl.setExitHandler([&] { ++exits; });
        u.bl.startApplication();
        QCOMPARE(exits, 1);
        const QStringList commands = TestRoot::recordedCommands();
        QVERIFY2(!commands.isEmpty() && commands.last().contains(TestRoot::root() + "/opt/Quelm/application/utilities/StartApp.sh"),
                 qPrintable(commands.join('\n')));
        QVERIFY(!commands.last().contains(" &"));
        QVERIFY(!u.bl.isUSBStickPresent());
        // The mount folder alone decides the answer: it turns true as soon as the folder exists.
        QDir().mkpath(TestRoot::root() + "/media/usb");
        QVERIFY(u.bl.isUSBStickPresent());
    }

    void queue()
    {
        // The queue works in blocks of 4 bytes: enQueue() gets no length, and deQueue() returns
        // the bytes copied. The receiving array must hold a whole block, and no terminator is
        // added.
        Queue_c q(4);
        QSignalSpy notEmpty(&q, &Queue_c::notEmpty);
        QSignalSpy empty(&q, &Queue_c::empty);
        q.enQueue("abcd");
        q.enQueue("efgh");
        QCOMPARE(notEmpty.count(), 2);
        char out[4];
        QCOMPARE(q.deQueue(out), 4);
        QCOMPARE(QByteArray(out, 4), QByteArray("abcd"));
        // empty is emitted only when the last block leaves, whereas notEmpty comes with every
        // block added, also to a queue that already holds some. Taking from an empty queue returns
        // 0.
        QCOMPARE(empty.count(), 0);
        QCOMPARE(q.deQueue(out), 4);
        QCOMPARE(empty.count(), 1);
        QVERIFY(q.isEmpty());
        QCOMPARE(q.deQueue(out), 0);
    }

    void portThatDoesNotOpenSaysSoOnce()
    {
        Comm_c comm(QByteArrayLiteral("/dev/ttymxc4"));
        comm.slot_open();
        // The repeated attempt fails in the same way but must add no second message, so that
        // retrying the port does not fill the log.
        comm.slot_open();
        QCOMPARE(logLines().filter("COMM Link failed to Open, Error: ").size(), 1);
        const quint8 bytes[] = {1, 2};
        QVERIFY(!comm.txFormattedMsg(2, bytes));
    }
};

DU_TEST_MAIN(TestIoFlasherProtocol)
#include "tst_ioflasher_protocol.moc"
