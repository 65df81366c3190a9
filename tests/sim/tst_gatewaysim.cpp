// The gateway simulator's own codec and script, and the simulator on its
// pseudo-terminal seen from the display's side of the line.

#include "GatewaySimulator.h"
#include "TestRoot.h"

#include <QDir>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// Plays the display against a simulator living in the test's own thread, over the far end of its
// pseudo-terminal. A test with a line starts the simulator under the test root, opens the link
// without blocking, then writes encoded frames or runs a script. It waits with the QTRY macros,
// which turn the event loop the simulator needs for its reading and writing. What comes back is
// decoded with the simulator's own codec and compared as frames, next to the counters and lists
// the simulator keeps. The first four tests need no line: codec, script parser, status frames and
// descriptions.
class TestGatewaySim : public QObject
{
    Q_OBJECT

private slots:
    void codecFrames()
    {
        // A frame is 42, then three bits of type and thirteen of id, a length byte, the data and a
        // checksum that brings the sum of all bytes to 0 modulo 256. For type 4 and id 8190 (1FFE)
        // the header is 80 | 1F = 9F, then FE; 42+9F+FE+01+01 = 1E1, so the last byte is 1F.
        QCOMPARE(GatewayCodec::encode(4, 8190, GatewayCodec::fromHex("01")), GatewayCodec::fromHex("42 9F FE 01 01 1F"));
        QCOMPARE(GatewayCodec::encode(5, 7600, GatewayCodec::fromHex("00 00 00 0A")), GatewayCodec::fromHex("42 BD B0 04 00 00 00 0A 43"));
        GatewayCodec::Decoder d;
        // The stray 00 FF before the first frame holds no 42, so the decoder has to skip it
        // without counting a bad frame.
        QByteArray stream = GatewayCodec::fromHex("00 FF") + GatewayCodec::encode(0, 200, GatewayCodec::fromHex("00 01 2C"));
        QByteArray bad = GatewayCodec::encode(2, 5);
        // Raising the checksum by one spoils just this frame: the decoder must drop it, count it
        // and still find the frame that follows.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) + 1);
        stream += bad + GatewayCodec::encode(1, 8000);
        QVector<GatewayFrame> frames;
        // One byte per call proves that the decoder keeps a partly read frame between calls.
        for (char c : stream)
            frames += d.feed(QByteArray(1, c));
        QCOMPARE(frames, (QVector<GatewayFrame>{{0, 200, GatewayCodec::fromHex("00 01 2C")}, {1, 8000, {}}}));
        QCOMPARE(d.badFrames(), 1);
    }

    void scriptLines()
    {
        QStringList lines;
        QString error;
        QVERIFY(GatewaySimulator::parseScript("# c\npause\npause 01 F4\nresume\nstatus 20 connected\nrequest 5\ncontrol 7500 01\n"
                                              "garbage 00 13\nbad-checksum 0 200 01\nsplit 1 2\nsplit off\nsilent\nspeak\nalive 0\ndelay 10\n",
                                              &lines, &error));
        // Fifteen lines give fourteen steps, because the comment line is dropped.
        QCOMPARE(lines.size(), 14);
        // A caller that wants only the verdict passes null for the lines. A refusal leaves the
        // offending line in error.
        QVERIFY(!GatewaySimulator::parseScript("status 20 maybe\n", nullptr, &error));
        QVERIFY(error.contains("status 20 maybe"));
        // The type has three bits in a frame, so 7 is the highest and 8 is refused.
        QVERIFY(!GatewaySimulator::parseScript("send 8 200\n", nullptr, &error));
        QVERIFY(GatewaySimulator::parseScript(GatewaySimulator::demoScript(), nullptr, &error));
        QVERIFY(GatewaySimulator::parseScript("group-request 1\ngroup-request 104 01 02 03 04 05\ngroup start 100\ngroup end 100\n"
                                              "group abort 101\n",
                                              &lines, &error));
        // Five and not nineteen: parseScript replaces what the list held before.
        QCOMPARE(lines.size(), 5);
        // group-request takes 1 and 104 above but not 200, and group takes start, end and abort
        // but not open.
        QVERIFY(!GatewaySimulator::parseScript("group-request 200\n", nullptr, &error));
        QVERIFY(!GatewaySimulator::parseScript("group open 100\n", nullptr, &error));
        QVERIFY(GatewaySimulator::parseScript("level 4\nreset 6\nstart 4660\nstart 1 5\norder 0 A1\norder 1 A1 4660 7 Zoe B\n"
                                              "transfer 3 1\ntransfer 3 1 2\nassets\nstatuses\n",
                                              &lines, &error));
        QCOMPARE(lines.size(), 10);
        // The code of an order travels in two bytes, so 70000 is past the limit of 65535. Level
        // 300 below is likewise too large for its one byte, and the transfer line lacks its second
        // number.
        QVERIFY(!GatewaySimulator::parseScript("order 0 A1 70000\n", nullptr, &error));
        QVERIFY(!GatewaySimulator::parseScript("transfer 3\n", nullptr, &error));
        QVERIFY(!GatewaySimulator::parseScript("level 300\n", nullptr, &error));
        // Hex data may be spaced or run together, and both write and expect may name an id alone.
        QVERIFY(GatewaySimulator::parseScript("write 847 01 00 00 0E 10\nwrite 330\nexpect 847 0100000E10\nexpect 330\n"
                                              "expect-none 383 300\n",
                                              &lines, &error));
        QCOMPARE(lines.size(), 5);
        // Ids have thirteen bits, so 8191 is the highest and 9000 is refused. The single digit in
        // the next line is not a whole hex byte, and expect-none needs another number after the
        // id.
        QVERIFY(!GatewaySimulator::parseScript("write 9000 01\n", nullptr, &error));
        QVERIFY(!GatewaySimulator::parseScript("expect 245 0\n", nullptr, &error));
        QVERIFY(!GatewaySimulator::parseScript("expect-none 383\n", nullptr, &error));
        // The gateway's own side.
        QVERIFY(GatewaySimulator::parseScript("gateway on\ncloud up\ntype 2\ndate 2026-03-10 09:30:00\ncloud down\ngateway off\n",
                                              &lines, &error));
        QCOMPARE(lines.size(), 6);
        QVERIFY(!GatewaySimulator::parseScript("cloud maybe\n", nullptr, &error));
        // The date has to exist in the calendar, not just match the pattern: there is no month 13.
        QVERIFY(!GatewaySimulator::parseScript("date 2026-13-10 09:30:00\n", nullptr, &error));
        QVERIFY(!GatewaySimulator::parseScript("type 300\n", nullptr, &error));
    }

    // The gateway side's status frames: signal, cloud code and type.
    void gatewayStatusFrames()
    {
        GatewaySimulator sim;
        sim.setSignal(12);
        sim.setGatewayType(2);
        // The bytes are the signal (12 is 0C), the cloud code (10 without the cloud, 2A with it)
        // and the type, then two zeros. The length 5 is given because a QByteArray built from the
        // literal alone would end at the first zero byte.
        QCOMPARE(sim.statusFrame(273), (GatewayFrame{0, 273, QByteArray("\x0C\x10\x02\x00\x00", 5)}));
        sim.setCloud(true);
        // Id 729 carries the same layout as 273; only the id in the frame differs.
        QCOMPARE(sim.statusFrame(729), (GatewayFrame{0, 729, QByteArray("\x0C\x2A\x02\x00\x00", 5)}));
    }

    // The display's answers in words.
    void describe_data()
    {
        // QFETCH in describe finds the columns by these names and checks their types, so both
        // places have to change together.
        QTest::addColumn<GatewayFrame>("frame");
        QTest::addColumn<QString>("text");
        auto f = [](int type, int id, const char *hex) { return GatewayFrame{type, id, QByteArray::fromHex(hex)}; };
        // An ack is a verdict byte (00 refused, 01 accepted), the id it answers with the high byte
        // first, and a reason: 1D4C is 7500.
        QTest::newRow("ack refused") << f(5, 7501, "001D4C02") << "ack 7500 refused reason 2";
        QTest::newRow("ack accepted") << f(5, 7501, "011D7F00") << "ack 7551 accepted";
        QTest::newRow("transfer busy") << f(5, 7552, "03FE") << "transfer session 3 result 254";
        QTest::newRow("system API") << f(1, 8008, "A415") << "system API 42005";
        QTest::newRow("machine event") << f(1, 8002, "002E") << "machine event 46";
        // Signed tenths of a degree follow the tank number: FFD8 is -40, which gives -4.0 C. The
        // temperature row below counts in hundredths instead, where FF83 is -125 and gives -1.25
        // C.
        QTest::newRow("tank") << f(0, 200, "01FFD8") << "tank 1 -4.0 C";
        // 0A is 1010 in binary and splits into 10 and 10, two fields that both hold 2.
        QTest::newRow("heater") << f(0, 207, "010A") << "heater 1 reason 2 status 2";
        QTest::newRow("temperature") << f(0, 332, "00FF83") << "temperature 0 -1.25 C";
        // The minor revision is padded to two digits: 05 gives 11.05, not 11.5.
        QTest::newRow("revision") << f(3, 8106, "0B05") << "protocol revision 11.05";
        QTest::newRow("version text") << f(3, 8103, "4B4D3030313233343536") << "asset 8103 \"KM00123456\"";
        // With one byte there is a tank number but no temperature, and the result is an empty text
        // rather than half a sentence.
        QTest::newRow("short tank: not decoded") << f(0, 200, "01") << "";
        // Recipe and size take a byte each; then come the year since 2000, the month and the day
        // in plain binary, so 1A is 26 and means 2026.
        QTest::newRow("report group request") << f(2, 104, "FFFF1A0303") << "group request 104 recipe 255 size 255 day 2026-03-03";
        QTest::newRow("statistics group request") << f(2, 103, "") << "group request 103";
        QTest::newRow("asset request") << f(2, 8108, "") << "asset request 8108";
        // 02 reads as true here, as 0002 reads as on in the mass storage row.
        QTest::newRow("activation") << f(0, 330, "02") << "activation true";
        QTest::newRow("transfer result") << f(0, 730, "04FF") << "transfer result session 4 result 255";
        QTest::newRow("mass storage on") << f(5, 7553, "0002") << "mass storage on";
    }
    void describe()
    {
        QFETCH(GatewayFrame, frame);
        QFETCH(QString, text);
        QCOMPARE(GatewaySimulator::describe(frame), text);
    }

    // What the display sends between its markers belongs to the group; a
    // marker out of place is counted, the cloud's markers go out as data.
    void groupsBetweenMarkers()
    {
        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        // O_NONBLOCK is needed because simulator and test share one thread: a read that blocked
        // would stop the event loop that has to produce the bytes. O_NOCTTY keeps the
        // pseudo-terminal from becoming the test's controlling terminal.
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QByteArray bytes;
        bytes += GatewayCodec::encode(0, 200, GatewayCodec::fromHex("00 01"));     // outside
        // A marker holds 01 for start, 02 for end or FF for abort, then the group number in two
        // bytes. The display sends it as type 4, the simulator as type 0.
        bytes += GatewayCodec::encode(4, 8189, GatewayCodec::fromHex("01 00 01")); // start 1
        bytes += GatewayCodec::encode(0, 216, GatewayCodec::fromHex("00 02"));
        bytes += GatewayCodec::encode(4, 8190, GatewayCodec::fromHex("02"));      // connection management: not the group's
        bytes += GatewayCodec::encode(3, 8104, GatewayCodec::fromHex("1D"));
        bytes += GatewayCodec::encode(4, 8189, GatewayCodec::fromHex("02 00 01")); // end 1
        bytes += GatewayCodec::encode(4, 8189, GatewayCodec::fromHex("02 00 63")); // end 99 without start
        bytes += GatewayCodec::encode(4, 8189, GatewayCodec::fromHex("FF 00 64")); // abort echo 100
        QSignalSpy finished(&sim, &GatewaySimulator::scriptFinished);
        // The request goes first, so that group 1 is already awaited when the display's start and
        // end for it arrive.
        QVERIFY(sim.runScript("group-request 1\ngroup start 100\n"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(sim.groupsAwaited(), QVector<int>{1});
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        // All eight frames are recorded, markers included; waiting for the last one lets the
        // checks below see the finished state.
        QTRY_COMPARE(sim.received().size(), 8);
        QCOMPARE(sim.sentGroups().size(), 1);
        QCOMPARE(sim.sentGroups().at(0).id, 1);
        // The group keeps its frames in the order of arrival, without its own markers and without
        // the 8190 frame between them.
        QCOMPARE(sim.sentGroups().at(0).frames,
                 (QVector<GatewayFrame>{{0, 216, GatewayCodec::fromHex("00 02")}, {3, 8104, GatewayCodec::fromHex("1D")}}));
        // The end of 99, which was never started, is the one error; the abort of 100 is listed as
        // an echo instead. The frame 200 ahead of the first marker is the one counted outside.
        QCOMPARE(sim.groupErrors(), 1);
        QCOMPARE(sim.framesOutsideGroups(), 1);
        QCOMPARE(sim.abortEchoes(), QVector<int>{100});
        // Once group 1 has come in, it is no longer awaited.
        QCOMPARE(sim.groupsAwaited(), QVector<int>{});
        // What the simulator sent: the request for group 1, the cloud's start of 100.
        QByteArray line;
        char buffer[256];
        QElapsedTimer t;
        t.start();
        // A read on an empty line gives nothing, and each such turn runs the event loop for 10 ms.
        // The clock ends the wait after 3 s if the bytes never come.
        while (line.size() < 11 && t.elapsed() < 3000) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                line.append(buffer, int(n));
            else
                QTest::qWait(10);
        }
        ::close(fd);
        QCOMPARE(GatewayCodec::Decoder().feed(line),
                 (QVector<GatewayFrame>{{2, 1, {}}, {0, 8189, GatewayCodec::fromHex("01 00 64")}}));
    }

    void answersInitAndPlaysItsScript()
    {
        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        const QByteArray init = GatewayCodec::encode(4, 8190, GatewayCodec::fromHex("01"));
        QCOMPARE(::write(fd, init.constData(), size_t(init.size())), ssize_t(init.size()));
        // INIT has to be taken in before the script starts, or the script's frames could get ahead
        // of its answer and upset the order compared below.
        QTRY_COMPARE(sim.received().size(), 1);
        QSignalSpy finished(&sim, &GatewaySimulator::scriptFinished);
        QVERIFY(sim.runScript("status 20 connected\npause\nsplit 1\nbad-checksum 2 5\n"));
        QTRY_COMPARE(finished.count(), 1);
        QByteArray line;
        // QTRY_VERIFY evaluates its expression again on each turn, so the lambda called in place
        // reads what has come in since the last try.
        QTRY_VERIFY([&] {
            char buf[256];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0)
                line.append(buf, int(n));
            // A frame has five bytes around its data: 6 for the INIT answer, 10 for the status, 5
            // for the pause and 5 for the frame with the bad checksum, 26 in all.
            return line.size() >= 6 + 10 + 5 + 5;
        }());
        GatewayCodec::Decoder d;
        // INIT is answered with the same frame. Signal 20 is 14, connected is 2A, the type is 01
        // when nobody has set it, and a pause without a value is 8185 with no data.
        QCOMPARE(d.feed(line), (QVector<GatewayFrame>{{4, 8190, GatewayCodec::fromHex("01")},
                                                      {0, 273, GatewayCodec::fromHex("14 2A 01 00 00")},
                                                      {4, 8185, {}}}));
        QCOMPARE(d.badFrames(), 1);
        ::close(fd);
    }

    // A line a person writes while the simulator runs: played at once (a
    // phone order with the code the display shows), a bad one refused with
    // its reason and nothing sent.
    void playsALineAtOnce()
    {
        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QString error;
        // The second value of an order is written as two hex digits, so 2 is refused here and 02
        // is accepted below, where the spaces around the line do no harm.
        QVERIFY(!sim.playLine("order 0 2 3320 7 Zoe", &error));
        QCOMPARE(error, QStringLiteral("\"order 0 2 3320 7 Zoe\": not a script line"));
        QVERIFY2(sim.playLine(" order 0 02 3320 7 Zoe ", &error), qPrintable(error));
        // One decoder serves all reads, since a frame can be cut between two of them.
        GatewayCodec::Decoder d;
        // Takes only the frames with id 7551, so other traffic on the line does not disturb the
        // comparison.
        QVector<GatewayFrame> orders;
        QTRY_VERIFY([&] {
            char buf[256];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0)
                for (const GatewayFrame &f : d.feed(QByteArray(buf, int(n))))
                    if (f.id == 7551)
                        orders << f;
            return !orders.isEmpty();
        }());
        // The order's first value takes two bytes, size and options one, the code 3320 two (0CF8)
        // and the 7 two; the name follows letter by letter to the end of the frame.
        QCOMPARE(orders, (QVector<GatewayFrame>{{5, 7551, GatewayCodec::fromHex("00 00 02 0C F8 00 07 5A 6F 65")}}));
        ::close(fd);
    }

    // The cloud's side of an order, read back with the codec from the
    // display's end: the frames of the order, the acknowledgement of the
    // statuses 14 and 15 as they arrive, the decoded answers, the link
    // dropped (no alive frame, no INIT answered) and restored.
    void cloudSideOfAnOrder()
    {
        QStringList lines;
        QString error;
        QVERIFY(GatewaySimulator::parseScript("drink 3\nsize 2 bold paid\nsize 0\nstop\nack-status 14\nstatus-acks on\n"
                                              "drop-link\nrestore-link 500\n",
                                              &lines, &error));
        QCOMPARE(lines.size(), 8);
        // Each script breaks one rule: a number too large, a word that is not known, a value where
        // none belongs, or a time of zero.
        for (const char *bad : {"drink 300\n", "size 8\n", "size 1 strong\n", "stop 1\n", "status-acks maybe\n", "restore-link 0\n"})
            QVERIFY2(!GatewaySimulator::parseScript(bad, nullptr, &error), bad);
        // error now holds the refusal of the last script in the loop.
        QVERIFY(error.contains("restore-link 0"));

        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QByteArray line;
        GatewayCodec::Decoder d;
        QVector<GatewayFrame> frames;
        // Collects into frames until count of them are there, and returns false when ms run out
        // first. It never clears the list, so a phase that counts from zero has to clear frames
        // beforehand.
        const auto readFrames = [&](int count, int ms = 5000) {
            return QTest::qWaitFor([&] {
                char buf[256];
                ssize_t n;
                while ((n = ::read(fd, buf, sizeof buf)) > 0)
                    frames += d.feed(QByteArray(buf, int(n)));
                return frames.size() >= count;
            }, ms);
        };
        const auto hex = [](const char *h) { return GatewayCodec::fromHex(h); };
        sim.sendControlLevel(4);
        sim.sendDrink(3);
        // The size sits in the low three bits and the options above them: 2 with bold and paid
        // gives A2, and 2 with leave-room in the next call gives 42.
        sim.sendSize(2, GatewaySimulator::OPTION_BOLD | GatewaySimulator::OPTION_PAID);
        sim.sendOrder(1, 2, GatewaySimulator::OPTION_LEAVE_ROOM, 4660, 7, "Zoe");
        // When the value after the code is left out it goes out as FF FF, and without a name the
        // frame ends there.
        sim.sendOrder(0, 4, 0, 1000);
        // With one argument a start carries just the code, 270F for 9999; the second argument in
        // the next call adds two more bytes.
        sim.sendStart(9999);
        sim.sendStart(1000, 5);
        sim.sendStop();
        // Goes out as an acceptance (01) of id 368, which is 0170, with the status 15 as the last
        // byte.
        sim.acknowledgeStatus(15);
        QVERIFY(readFrames(9));
        QCOMPARE(frames, (QVector<GatewayFrame>{{5, 7500, hex("04")},
                                                {5, 7528, hex("00 03")},
                                                {5, 7529, hex("00 A2")},
                                                {5, 7551, hex("00 01 42 12 34 00 07 5A 6F 65")},
                                                {5, 7551, hex("00 00 04 03 E8 FF FF")},
                                                {5, 7527, hex("27 0F")},
                                                {5, 7527, hex("03 E8 00 05")},
                                                {5, 7502, {}},
                                                {5, 7501, hex("01 01 70 0F")}}));

        // The display's answers, decoded; statuses 14 and 15 acknowledged.
        frames.clear();
        sim.setAcknowledgeStatuses(true);
        const auto display = [&](int type, int id, const char *data) {
            const QByteArray bytes = GatewayCodec::encode(type, id, hex(data));
            return ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
        };
        QVERIFY(display(5, 7501, "01 1D 7F 00"));
        // 1D67 is 7527, the start command; 00 refuses it and 02 is the reason.
        QVERIFY(display(5, 7501, "00 1D 67 02"));
        QVERIFY(display(0, 368, "FD 0E"));
        // With 00 in place of FD the frame is not taken as a remote status: this 14 is neither
        // listed nor acknowledged. The 7 in the next frame is listed but gets no acknowledgement.
        QVERIFY(display(0, 368, "00 0E"));
        QVERIFY(display(0, 368, "FD 07"));
        QVERIFY(display(0, 368, "FD 0F"));
        QVERIFY(display(1, 8002, "00 30"));
        QTRY_COMPARE(sim.received().size(), 7);
        QVERIFY(readFrames(2));
        QCOMPARE(frames, (QVector<GatewayFrame>{{5, 7501, hex("01 01 70 0E")}, {5, 7501, hex("01 01 70 0F")}}));
        QCOMPARE(sim.remoteStatuses(), (QVector<int>{14, 7, 15}));
        QCOMPARE(sim.lastRemoteStatus(), 15);
        QCOMPARE(sim.machineEvents(), QVector<int>{48});
        QCOMPARE(sim.acksFor(7551).size(), 1);
        QVERIFY(sim.acksFor(7551).first().accepted);
        // value(0) gives a default ack when none has come, where first() requires a list that is
        // not empty.
        const GatewaySimulator::ControlAck refused = sim.acksFor(7527).value(0);
        QVERIFY(refused.valid && !refused.accepted);
        QCOMPARE(refused.reason, 2);
        // Two bytes do not hold a whole id, so the ack is reported as not valid instead of being
        // half decoded.
        QVERIFY(!GatewaySimulator::decodeAck({5, 7501, hex("01 1D")}).valid);

        // Dropped: nothing answers INIT and no alive frame comes; restored:
        // INIT at once, then every alive interval.
        frames.clear();
        // The short interval gives the silence its meaning: about six alive frames would fall due
        // during the 600 ms wait below.
        sim.setAliveInterval(100);
        sim.dropLink();
        QVERIFY(display(4, 8190, "01"));
        QVERIFY(!readFrames(1, 600));
        sim.restoreLink(100);
        // After the restore the simulator sends INIT itself, data 01, and then alive frames with
        // data 02. Waiting for a third frame shows that they keep coming.
        QVERIFY(readFrames(3));
        QCOMPARE(frames.first(), (GatewayFrame{4, 8190, hex("01")}));
        QCOMPARE(frames.at(1), (GatewayFrame{4, 8190, hex("02")}));
        ::close(fd);
    }

    // The gateway's side of a file transfer: mass storage on presents its
    // storage as the "QUELM" drive on /media/usb, off withdraws it and keeps
    // what was written; each final report is acknowledged (as data 730, or
    // as a 7552 command), a report in progress not; refused and kept drives;
    // the cloud's abort carries the session of the last report.
    void transferSide()
    {
        const QString storage = TestRoot::root() + "/gateway-storage";
        // The storage lies outside /media/usb, so its files can turn up there only when the
        // simulator presents the drive.
        QVERIFY(QDir().mkpath(storage + "/Configurations"));
        QVERIFY(TestRoot::writeFile("/gateway-storage/Configurations/a.txt", "abc"));
        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        const auto say = [fd](int type, int id, const char *hex) {
            const QByteArray b = GatewayCodec::encode(type, id, GatewayCodec::fromHex(hex));
            return ::write(fd, b.constData(), size_t(b.size())) == ssize_t(b.size());
        };
        QByteArray heard;
        // Decodes everything heard since the last clear with a new decoder, so a frame cut between
        // two reads comes out whole on a later call.
        const auto heardFrames = [&] {
            char buf[256];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0)
                heard.append(buf, int(n));
            return GatewayCodec::Decoder().feed(heard);
        };
        QSignalSpy finished(&sim, &GatewaySimulator::scriptFinished);
        QVERIFY(sim.runScript("drive " + storage + "\n"));
        QTRY_COMPARE(finished.count(), 1);
        const QString lsblk = TestRoot::root() + "/.standins/lsblk";
        const QString mounted = TestRoot::root() + "/media/usb/Configurations/a.txt";

        // 0002 switches mass storage on, 0001 switches it off.
        QVERIFY(say(5, 7553, "0002"));
        QTRY_VERIFY(QFile::exists(mounted));
        QVERIFY(TestRoot::readFile("/.standins/lsblk").contains(" QUELM /media/usb"));
        QVERIFY(TestRoot::writeFile("/media/usb/export.txt", "out"));
        // Session 1 is first in progress (FF), then reports its result 01 twice; && keeps the
        // three in order. Three reports give two acknowledgements, since a repeated final report
        // is acknowledged again.
        QVERIFY(say(0, 730, "01FF") && say(0, 730, "0101") && say(0, 730, "0101"));
        QTRY_COMPARE(sim.transferReports().size(), 3);
        QTRY_COMPARE(heardFrames(), (QVector<GatewayFrame>{{0, 730, GatewayCodec::fromHex("01 00")}, {0, 730, GatewayCodec::fromHex("01 00")}}));
        QVERIFY(say(5, 7553, "0001"));
        QTRY_VERIFY(!QFile::exists(mounted));
        QVERIFY(!TestRoot::readFile("/.standins/lsblk").contains("QUELM"));
        // The display wrote this file to the mounted drive, so finding it in the storage shows
        // that its work survives the withdrawal.
        QCOMPARE(TestRoot::readFile("/gateway-storage/export.txt"), QByteArray("out"));
        QCOMPARE(sim.massStorageCommands(), (QVector<bool>{true, false}));

        // Acknowledged as a command; then the abort.
        heard.clear();
        // The abort plays before session 4 reports anything, so it carries session 1 with FF
        // behind it. The final report of session 4 is then acknowledged as 7552, as ack control
        // asks.
        QVERIFY(sim.runScript("ack control\nabort\n"));
        // The spy counts all scripts of this simulator together, so each wait names the next
        // total.
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(say(0, 730, "04FF") && say(0, 730, "0405"));
        QTRY_COMPARE(heardFrames(), (QVector<GatewayFrame>{{5, 7552, GatewayCodec::fromHex("01 FF")}, {5, 7552, GatewayCodec::fromHex("04 00")}}));

        // Refused: nothing presented; kept: off leaves it, a gateway reboot not.
        QVERIFY(sim.runScript("drive refuse\n"));
        QTRY_COMPARE(finished.count(), 3);
        QVERIFY(say(5, 7553, "0002"));
        // The command is counted even though the drive is refused. Waiting for the count makes the
        // missing file proof of the refusal and not of a frame still under way.
        QTRY_COMPARE(sim.massStorageCommands().size(), 3);
        QVERIFY(!QFile::exists(mounted));
        QVERIFY(sim.runScript("drive keep\n"));
        QTRY_COMPARE(finished.count(), 4);
        QVERIFY(say(5, 7553, "0002"));
        QTRY_VERIFY(QFile::exists(mounted));
        QVERIFY(say(5, 7553, "0001"));
        // The fifth command is the off; once it is counted, the file still being there shows that
        // the drive was kept.
        QTRY_COMPARE(sim.massStorageCommands().size(), 5);
        QVERIFY(QFile::exists(mounted));
        sim.setDriveMode(GatewaySimulator::DRIVE_NORMAL);
        // The 7507 frame with 08 reboots the gateway, and that takes away the drive that the off
        // command had left in place.
        QVERIFY(say(5, 7507, "08"));
        QTRY_COMPARE(sim.gatewayReboots(), 1);
        QVERIFY(!QFile::exists(mounted));
        // Pulled mid-copy: the drive's files go at once, the storage keeps its own.
        QVERIFY(say(5, 7553, "0002"));
        QTRY_VERIFY(QFile::exists(mounted));
        QVERIFY(sim.runScript("drive pull\n"));
        // When the script has finished the pull is complete, so plain checks follow instead of
        // repeated ones.
        QTRY_COMPARE(finished.count(), 5);
        QVERIFY(!QFile::exists(mounted));
        QVERIFY(sim.drive().isEmpty());
        QCOMPARE(TestRoot::readFile("/gateway-storage/Configurations/a.txt"), QByteArray("abc"));
        ::close(fd);
    }

    // The demo of tools/run answers the display's identity requests at once
    // and its status requests with the cloud, once it has reached it.
    void demoAnswersTheDisplay()
    {
        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QByteArray heard;
        // Picks the answers by id out of everything heard since the start, so other frames of the
        // demo do not count as answers.
        const auto heardWithId = [&](int id) {
            char buf[256];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0)
                heard.append(buf, int(n));
            QVector<GatewayFrame> frames;
            for (const GatewayFrame &f : GatewayCodec::Decoder().feed(heard))
                if (f.id == id)
                    frames << f;
            return frames;
        };
        QVERIFY(sim.runScript(GatewaySimulator::demoScript()));
        // The requests wait for the gateway side to be on, so they do not reach a simulator that
        // has yet to begin the demo.
        QTRY_VERIFY(sim.gatewaySide());
        // A request is type 2 without data; its answer is type 3 with the same id and the text as
        // plain bytes.
        for (int id : {8100, 8102}) {
            const QByteArray b = GatewayCodec::encode(2, id, QByteArray());
            QCOMPARE(::write(fd, b.constData(), size_t(b.size())), ssize_t(b.size()));
        }
        QTRY_COMPARE(heardWithId(8100), (QVector<GatewayFrame>{{3, 8100, QByteArray("4.2.1")}}));
        QTRY_COMPARE(heardWithId(8102), (QVector<GatewayFrame>{{3, 8102, QByteArray("gw0042ab")}}));
        // QTRY_VERIFY gives up after five seconds by default; the demo gets fifteen to reach the
        // cloud.
        QTRY_VERIFY_WITH_TIMEOUT(sim.cloud(), 15000);
        ::close(fd);
    }

    // A repeat of the demo never drops the cloud (a display logs each new
    // cloud connection): a gateway on and with the cloud plays it and sends
    // only the connected status (signal 24: 18 2A 01 00 00), and a status
    // request afterwards is still answered with the cloud (2A).
    void demoRepeatKeepsTheCloud()
    {
        GatewaySimulator sim;
        // A folder of its own under the test root keeps this simulator apart from what the other
        // tests left there.
        QVERIFY2(sim.start(TestRoot::root() + "/repeat"), qPrintable(sim.errorString()));
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QSignalSpy finished(&sim, &GatewaySimulator::scriptFinished);
        QVERIFY(sim.runScript("gateway on\ncloud up\n"));
        QTRY_COMPARE(finished.count(), 1);
        QVector<GatewayFrame> statuses;
        // Connected only after the first script has finished, so the statuses sent while coming up
        // stay out of the list and it holds those of the repeat alone.
        connect(&sim, &GatewaySimulator::frameSent, this, [&statuses](const GatewayFrame &f) {
            if (f.id == 273)
                statuses << f;
        });
        QVERIFY(sim.runScript(GatewaySimulator::demoRepeatScript()));
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(sim.cloud());
        // A cloud that dropped and came back would leave more statuses here, so a single connected
        // one is the proof that it stayed.
        QCOMPARE(statuses, (QVector<GatewayFrame>{{0, 273, QByteArray::fromHex("182A010000")}}));
        const QByteArray request = GatewayCodec::encode(2, 273, QByteArray());
        QCOMPARE(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
        QTRY_COMPARE(statuses.size(), 2);
        // Byte 1 is the cloud code, which would be 10 if the repeat had left the gateway without
        // the cloud.
        QCOMPARE(quint8(statuses.at(1).data.at(1)), quint8(0x2A));
        ::close(fd);
    }

    // A fixture per script step: the drive holds a copy of it (the fixture
    // itself is never changed); after the export the listing says what the
    // display left.
    void driveFixtures()
    {
        // Each folder below the base is one fixture. The script gives its name, and its contents,
        // not the folder itself, land at the top of the drive.
        const QString base = TestRoot::root() + "/fixtures";
        QVERIFY(TestRoot::writeFile("/fixtures/images/a.png", "png"));
        QVERIFY(TestRoot::writeFile("/fixtures/software/application5_12_3/.boringfile", "tag"));
        GatewaySimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        sim.setFixtureBase(base);
        const int fd = ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        const auto say = [fd](const char *hex) {
            const QByteArray b = GatewayCodec::encode(5, 7553, GatewayCodec::fromHex(hex));
            return ::write(fd, b.constData(), size_t(b.size())) == ssize_t(b.size());
        };
        QSignalSpy finished(&sim, &GatewaySimulator::scriptFinished);
        QVERIFY(sim.runScript("fixture software\n"));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(say("0002"));
        QTRY_VERIFY(QFile::exists(TestRoot::root() + "/media/usb/application5_12_3/.boringfile"));
        QVERIFY(say("0001"));
        // The second fixture is chosen only after the first drive is gone.
        QTRY_VERIFY(sim.drive().isEmpty());

        QVERIFY(sim.runScript("fixture images\n"));
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(say("0002"));
        QTRY_VERIFY(QFile::exists(TestRoot::root() + "/media/usb/a.png"));
        // Nothing of the first fixture may be left over when the second is presented.
        QVERIFY(!QFile::exists(TestRoot::root() + "/media/usb/application5_12_3"));
        // The display's part: it deletes one file from the drive and adds another, so both kinds
        // of change can be looked for afterwards.
        QVERIFY(QFile::remove(TestRoot::root() + "/media/usb/a.png"));
        QVERIFY(TestRoot::writeFile("/media/usb/out/logFiles.tar.gz", "12345"));
        QVERIFY(say("0001"));
        QTRY_VERIFY(sim.drive().isEmpty());
        // The listing gives paths relative to the drive folder and sizes in bytes, five for 12345;
        // a.png is absent because the display removed it. The folder outlives the withdrawal, so
        // it can still be inspected here.
        QCOMPARE(GatewaySimulator::driveListing(sim.driveFolder()), QStringList{"out/logFiles.tar.gz 5"});
        // a.png was deleted on the drive, so finding it here proves that the drive worked on a
        // copy.
        QCOMPARE(TestRoot::readFile("/fixtures/images/a.png"), QByteArray("png"));
        // A name without a folder below the base is refused through the return value.
        QVERIFY(!sim.useFixture("missing"));
        ::close(fd);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the .moc file has to be included after it to
// bring in its meta-object code.
DU_TEST_MAIN(TestGatewaySim)
#include "tst_gatewaysim.moc"
