// The programmer's hex reader and image CRC: the CRC against worked values
// and a bitwise CRC of our own, the reader's record and address cases, the
// record rules on a table of malformed files, and the generated real-sized
// image checked by Debian's srecord tools (its bytes against what
// srec_cat takes out of the same file).

#include "BootCrc.h"
#include "HexManager.h"

#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// CRC-16/XMODEM, one bit at a time: the reference the table form must match.
quint16 bitwiseCrc(const QByteArray &bytes)
{
    // Starts at 0, and each byte enters at the top of the register, highest bit first.
    quint16 crc = 0;
    for (char c : bytes) {
        crc ^= quint16(quint8(c) << 8);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Runs the programmer's own CRC over a byte array, so that it can be compared with bitwiseCrc().
quint16 crcOf(const QByteArray &bytes)
{
    return BootCrc::calculate(reinterpret_cast<const quint8 *>(bytes.constData()), quint32(bytes.size()));
}

// One record line, checksum computed here.
QByteArray line(int type, quint16 address, const QByteArray &data)
{
    // The checksum is the two's complement of the byte sum, so a whole record adds up to 0 modulo
    // 256. line(0, 0, "ab") sums 02 + 61 + 62 = C5, which gives 3B and the line ":02000000616"
    // followed by "23B". A literal converted to QByteArray ends at its first zero byte, so callers
    // with zeros in their data pass the length too.
    QByteArray body;
    body.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(char(type));
    body.append(data);
    quint8 sum = 0;
    for (char c : body)
        sum = quint8(sum + quint8(c));
    body.append(char(quint8(-sum)));
    return ':' + body.toHex().toUpper() + '\n';
}

// Replaces an earlier file of the same name. The file is opened without text translation, so CRLF
// and missing line ends reach the reader exactly as given.
QString writeHex(const QString &name, const QByteArray &text)
{
    const QString path = TestRoot::root() + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

QString generator()
{
    return QString::fromLocal8Bit(qgetenv("DU_SOURCE_DIR")) + QStringLiteral("/tests/sim/make_boardhex.py");
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name. Tests that need a file write it under the test root first and load it with
// their own reader object.
class TestIoFlasherHex : public QObject
{
    Q_OBJECT

private slots:
    void crcWorkedValues()
    {
        // The table: each entry the CRC of its nibble moved to the top.
        for (int i = 0; i < 16; ++i) {
            // Four shift steps move the nibble out of the top. For i = 1 the value goes 1000,
            // 2000, 4000, 8000, and the last step shifts the set bit out and leaves 1021.
            quint16 reference = quint16(i << 12);
            for (int b = 0; b < 4; ++b)
                reference = (reference & 0x8000) ? quint16((reference << 1) ^ 0x1021) : quint16(reference << 1);
            QCOMPARE(BootCrc::crc_table[i], reference);
        }
        QCOMPARE(BootCrc::crc_table[15], quint16(0xF1EF));
        // 31C3 is the published check value of CRC-16/XMODEM for these nine digits.
        QCOMPARE(crcOf("123456789"), quint16(0x31C3));
        // READ_BOOT_INFO's frame carries 21 10, ERASE_FLASH's 42 20 (low byte first).
        QCOMPARE(crcOf(QByteArray(1, '\x01')), quint16(0x1021));
        QCOMPARE(crcOf(QByteArray(1, '\x02')), quint16(0x2042));
        // No bytes give the start value 0, and the null pointer must not be read.
        QCOMPARE(BootCrc::calculate(nullptr, 0), quint16(0));
        QByteArray random;
        // The bytes come from a fixed formula, so a failure repeats with the same input.
        for (int i = 0; i < 4096; ++i)
            random.append(char((i * 7919 + i / 13) & 0xFF));
        QCOMPARE(crcOf(random), bitwiseCrc(random));
    }

    void recordsAndProgress()
    {
        // Ten records, ten lines: a frame's worth of records read gives 100 %.
        QByteArray text = ":020000041D00DD\n";
        // Eight data records between the address record and the end record make the ten.
        for (int i = 0; i < 8; ++i)
            text += line(0, quint16(i * 16), QByteArray(16, char(i)));
        text += ":00000001FF\n";
        HexManager_c hex;
        QVERIFY(hex.LoadHexFile(writeHex("ten.hex", text)));
        QCOMPARE(hex.lineCount(), 10);
        QVERIFY(hex.CheckHexFile());
        quint8 record[500];
        // The returned length counts the whole binary record: count, two address bytes, type, data
        // and checksum. Two data bytes give 7, sixteen give 21 and the end record, with none,
        // gives 5.
        QCOMPARE(hex.GetNextHexRecord(record, 995), 7);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(record), 7), QByteArray::fromHex("020000041D00DD"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(hex.GetNextHexRecord(record, 995), 21);
        // The buffer still holds the eighth data record: type 0 at index 3, and its first data
        // byte, 7, at index 4.
        QCOMPARE(record[3], quint8(0));
        QCOMPARE(record[4], quint8(7));
        QCOMPARE(hex.GetNextHexRecord(record, 995), 5);
        QCOMPARE(hex.recordsRead(), 10);
        QCOMPARE(hex.recordsRead() * 100 / hex.lineCount(), 100);
        // 0 means there are no more records; the reset afterwards must also set the count back.
        QCOMPARE(hex.GetNextHexRecord(record, 995), 0);
        QVERIFY(hex.ResetHexFilePointer());
        QCOMPARE(hex.recordsRead(), 0);

        // A line that does not begin with ':' ends the records.
        QVERIFY(hex.LoadHexFile(writeHex("gap.hex", line(0, 0, "ab") + "\n" + line(0, 2, "cd"))));
        // The blank line is counted, though reading stops there: the second data record is never
        // returned.
        QCOMPARE(hex.lineCount(), 3);
        QCOMPARE(hex.GetNextHexRecord(record, 995), 7);
        QCOMPARE(hex.GetNextHexRecord(record, 995), 0);

        // A missing file: false, the line count stays, no record.
        QVERIFY(!hex.LoadHexFile(TestRoot::root() + "/missing.hex"));
        QCOMPARE(hex.lineCount(), 3);
        QCOMPARE(hex.GetNextHexRecord(record, 995), 0);
        // The failed load leaves no file to go back to, so the reset reports false as well.
        QVERIFY(!hex.ResetHexFilePointer());
    }

    void convertAsciiToHex()
    {
        quint8 out[8];
        // Upper and lower case digits are both accepted, and the line end adds no byte.
        QCOMPARE(HexManager_c::ConvertAsciiToHex("0A1bFF\n", out, 8), 3);
        QCOMPARE(out[0], quint8(0x0A));
        QCOMPARE(out[1], quint8(0x1B));
        QCOMPARE(out[2], quint8(0xFF));
        QCOMPARE(HexManager_c::ConvertAsciiToHex("123", out, 8), 1);   // half a pair at the end
        QCOMPARE(HexManager_c::ConvertAsciiToHex("1122334455", out, 2), 2); // never past the room
    }

    void image_data()
    {
        // Each row gives a hex text with the range VerifyFlash() must report for it. The reported
        // addresses are the physical ones plus 0x80000000: upper half 1D00 means 1D000000 and is
        // reported as 9D000000.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("length");
        QTest::addColumn<quint32>("offset"); // where the first data byte lands in the image
        const QByteArray four("\x11\x22\x33\x44", 4);
        QTest::newRow("program flash 0x1D00") << (":020000041D00DD\n" + line(0, 0, four) + ":00000001FF\n")
                                              << 0x9D000000u << 4u << 0u;
        QTest::newRow("physical 0 below program flash") << (":020000040000FA\n" + line(0, 0, four) + ":00000001FF\n")
                                                        << 0x80000000u << 4u << 0u;
        // The range is widened to whole words: three bytes at address 1 are reported as start 0
        // and length 4 within program flash, while the first data byte stays at image offset 1.
        QTest::newRow("three bytes at 0x9D000001") << (":020000041D00DD\n" + line(0, 1, "\x11\x22\x33") + ":00000001FF\n")
                                                   << 0x9D000000u << 4u << 1u;
        // Boot flash (physical 0x1FC00000) stays out of image and range.
        QTest::newRow("boot flash left out") << (":020000041D00DD\n" + line(0, 0x10, four) + ":020000041FC01B\n"
                                                 + line(0, 0, four) + ":00000001FF\n")
                                             << 0x9D000010u << 4u << 0x10u;
        // A segment base shifts by 8: 0x1D00 gives 0x1D0000, physical 0x001D0000.
        QTest::newRow("segment base shift 8") << (line(2, 0, QByteArray("\x1D\x00", 2)) + line(0, 0, four) + ":00000001FF\n")
                                              << 0x801D0000u << 4u << 0x1D0000u;
        // The offset FFFFFFFF marks a row without data, so image() has no byte to look up.
        QTest::newRow("no data records") << QByteArray(":00000001FF\n") << 0xFFFFFFFCu << 4u << 0xFFFFFFFFu;
    }
    void image()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, start);
        QFETCH(quint32, length);
        QFETCH(quint32, offset);
        HexManager_c hex;
        QVERIFY(hex.LoadHexFile(writeHex("image.hex", text)));
        quint32 s = 0, l = 0;
        // Starts at 1 so that the expected 0 of the row without data must have been written by
        // VerifyFlash().
        quint16 crc = 1;
        hex.VerifyFlash(&s, &l, &crc);
        QCOMPARE(s, start);
        QCOMPARE(l, length);
        if (offset == 0xFFFFFFFF) {
            QCOMPARE(crc, quint16(0));
            return;
        }
        // The image is reached through a static call, not through the object, and is read only
        // after VerifyFlash() has run for this text.
        const quint8 *image = HexManager_c::image();
        QCOMPARE(image[offset], quint8(0x11));
        // The CRC runs over the range as the image holds it (erased bytes 0xFF).
        const quint32 base = start >= 0x9D000000 ? start - 0x9D000000 : start - 0x80000000;
        // Addresses in program flash count from 9D000000, lower ones from 80000000. Start 9D000010
        // therefore gives base 10 hex, and the four bytes from there go into the CRC.
        QByteArray range(reinterpret_cast<const char *>(image) + base, int(length));
        QCOMPARE(crc, bitwiseCrc(range));
        // Guards against a range that misses the data, for which the two CRCs could still agree.
        QVERIFY(range.contains('\x22'));
    }

    void imageBounds()
    {
        // Data ending past the image's end: only the bytes inside are placed,
        // the CRC stops at the end.
        QByteArray text = line(4, 0, "\x1D\x4F") + line(0, 0xFFFC, QByteArray(8, '\x5A')) + ":00000001FF\n";
        // The record starts at 1D4FFFFC and holds eight bytes, four on each side of the image's
        // end at 1D500000.
        HexManager_c hex;
        QVERIFY(hex.LoadHexFile(writeHex("edge.hex", text)));
        quint32 s = 0, l = 0;
        quint16 crc = 0;
        hex.VerifyFlash(&s, &l, &crc);
        QCOMPARE(s, 0x9D4FFFFCu);
        // The length still covers all eight bytes; only the CRC is cut to the four inside.
        QCOMPARE(l, 8u);
        QCOMPARE(crc, bitwiseCrc(QByteArray(4, '\x5A')));
        // Wholly outside: CRC 0.
        text = line(4, 0, QByteArray("\x1D\x50", 2)) + line(0, 0, QByteArray(4, '\x5A')) + ":00000001FF\n";
        QVERIFY(hex.LoadHexFile(writeHex("outside.hex", text)));
        hex.VerifyFlash(&s, &l, &crc);
        // 1D50 as the upper half is the first address past the image.
        QCOMPARE(s, 0x9D500000u);
        QCOMPARE(crc, quint16(0));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        // The rows vary a good file of three lines: address record, data record, end record. Most
        // change one thing, so the expected message names the line where the change was made.
        const QByteArray ela = ":020000041D00DD\n";
        const QByteArray data = line(0, 0, "\x01\x02\x03\x04");
        const QByteArray eof = ":00000001FF\n";
        QTest::newRow("good") << (ela + data + eof) << QString();
        QTest::newRow("good, CRLF and trailing blank line") << QByteArray(ela + data + eof + "\n").replace("\n", "\r\n") << QString();
        QByteArray badSum = data;
        // The last character is the line end, so this changes the final checksum digit, and to a
        // valid digit, which leaves the checksum as the only fault.
        badSum[badSum.size() - 2] = badSum.at(badSum.size() - 2) == '0' ? '1' : '0';
        QTest::newRow("bad checksum") << (ela + badSum + eof) << "line 2: checksum wrong";
        QByteArray badDigit = data;
        // Index 5 lies in the address field: the colon is at 0, the count at 1 and 2, the address
        // at 3 to 6.
        badDigit[5] = 'G';
        QTest::newRow("not a digit") << (ela + badDigit + eof) << "line 2: not a hexadecimal digit";
        QTest::newRow("no start code") << (ela + data.mid(1) + eof) << "line 2: no start code";
        QTest::newRow("blank line inside") << (ela + "\n" + data + eof) << "line 2: no start code";
        // The extra 1 turns 18 digits into 19.
        QTest::newRow("odd digits") << (ela + ":1" + data.mid(1) + eof) << "line 2: odd number of digits";
        // The checksum F1 is right for these bytes (05 + 01 + 02 + 03 + 04 = 0F), so only the
        // count can be at fault.
        QTest::newRow("count too big") << (ela + ":0500000001020304F1\n" + eof)
                                       << "line 2: byte count 5 does not match the line (4 data bytes)";
        // Three bytes, where even a record without data needs five.
        QTest::newRow("too short") << (ela + ":0000FF\n" + eof) << "line 2: record too short";
        QTest::newRow("unknown type") << (ela + line(6, 0, "\x01\x02") + eof) << "line 2: unknown record type 6";
        QTest::newRow("linear address of 3 bytes") << (line(4, 0, QByteArray("\x1D\x00\x00", 3)) + data + eof)
                                                   << "line 1: record type 4 with 3 data bytes";
        QTest::newRow("end record with data") << (ela + data + line(1, 0, QByteArray(1, 0))) << "line 3: record type 1 with 1 data bytes";
        QTest::newRow("no end record") << (ela + data) << "no end-of-file record";
        QTest::newRow("text after end") << (ela + eof + data) << "line 3: text after the end-of-file record";
        QTest::newRow("no data records") << (ela + eof) << "no data records";
        QTest::newRow("empty file") << QByteArray() << "no records";
        // With 121 data bytes the line has 1 + 2 * 126 = 253 characters, one over the limit. The
        // row with 120 comes to 251 and must pass.
        QTest::newRow("record too long for the image reader") << (ela + line(0, 0, QByteArray(121, 'x')) + eof)
                                                              << "line 2: line longer than 252 characters";
        QTest::newRow("longest record") << (ela + line(0, 0, QByteArray(120, 'x')) + eof) << QString();
        QTest::newRow("very long line") << (ela + ":" + QByteArray(3000, '0') + "\n" + eof)
                                        << "line 2: line longer than 252 characters";
    }
    void malformed()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QString problem;
        // A good text must return true and also leave the message empty.
        QCOMPARE(HexManager_c::checkHexText(text, &problem), why.isEmpty());
        QCOMPARE(problem, why);
        // The same verdict from the loaded file.
        HexManager_c hex;
        QVERIFY(hex.LoadHexFile(writeHex("check.hex", text)));
        QString fileProblem;
        QCOMPARE(hex.CheckHexFile(&fileProblem), why.isEmpty());
        QCOMPARE(fileProblem, why);
        // Checking must not use up records: the count is still 0 and reading can begin at the
        // first one.
        QCOMPARE(hex.recordsRead(), 0);
    }

    void generatedImageAgainstSrecord()
    {
        // Without srec_cat there is nothing independent to compare with, so the test is skipped
        // rather than failed.
        if (QStandardPaths::findExecutable("srec_cat").isEmpty())
            QSKIP("srecord is not installed (tools/setup installs it)");
        const QString dir = TestRoot::root() + "/gen";
        QDir().mkpath(dir);
        QProcess gen;
        // One call writes both the hex file and the flash bytes the generator expects in it.
        gen.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"), {generator(), dir + "/board.hex", "--bin", dir + "/expected.bin"});
        QVERIFY(gen.waitForFinished(60000));
        QCOMPARE(gen.exitCode(), 0);
        // srec_info reads the whole file and fails on any bad record.
        QProcess info;
        info.start("srec_info", {dir + "/board.hex", "-Intel"});
        QVERIFY(info.waitForFinished(60000));
        QCOMPARE(info.exitCode(), 0);
        const QString infoText = QString::fromLatin1(info.readAllStandardOutput());
        QVERIFY2(infoText.contains("1D000000 - 1D07FFFF"), qPrintable(infoText));
        // Program flash as srecord sees it, padded as erased flash.
        QProcess cat;
        // The crop drops records outside program flash and the fill closes gaps with FF. The
        // negative offset moves the data to address 0, as binary output would otherwise start with
        // a gap of 1D000000 hex bytes.
        cat.start("srec_cat", {dir + "/board.hex", "-Intel", "-crop", "0x1D000000", "0x1D080000", "-fill", "0xFF",
                               "0x1D000000", "0x1D080000", "-offset", "-0x1D000000", "-o", dir + "/srec.bin", "-Binary"});
        QVERIFY(cat.waitForFinished(60000));
        QCOMPARE(cat.exitCode(), 0);
        QFile srecBin(dir + "/srec.bin"), expectedBin(dir + "/expected.bin");
        QVERIFY(srecBin.open(QIODevice::ReadOnly) && expectedBin.open(QIODevice::ReadOnly));
        const QByteArray srec = srecBin.readAll();
        QCOMPARE(srec.size(), 512 * 1024);
        // Generator and srecord have to agree before their bytes serve as the reference for the
        // reader below.
        QVERIFY(srec == expectedBin.readAll());

        HexManager_c hex;
        QVERIFY(hex.LoadHexFile(dir + "/board.hex"));
        QString problem;
        QVERIFY2(hex.CheckHexFile(&problem), qPrintable(problem));
        quint32 start = 0, length = 0;
        quint16 crc = 0;
        // Has to run before the image is compared, since this call places the records in it.
        hex.VerifyFlash(&start, &length, &crc);
        QCOMPARE(start, 0x9D000000u);
        QCOMPARE(length, 512u * 1024u);
        // Compares every byte of the 512 KiB, so a misplaced record shows even where start and
        // length are right.
        QVERIFY(QByteArray(reinterpret_cast<const char *>(HexManager_c::image()), srec.size()) == srec);
        QCOMPARE(crc, bitwiseCrc(srec));
        // The boot flash and configuration records are in the file, not the image.
        QCOMPARE(HexManager_c::image()[512 * 1024], quint8(0xFF));
    }
};

DU_TEST_MAIN(TestIoFlasherHex)
#include "tst_ioflasher_hex.moc"
