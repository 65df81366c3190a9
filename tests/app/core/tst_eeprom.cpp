/*
 * Checks two sides of the EEPROM class: the parser that reads the scanner's table, and the byte
 * and buffer calls on a plain file below the test root. The parser tests pass invented tables to a
 * static function and need no file. The others write the file at eepromTarget before building the
 * object when a device should be present, and leave it out when not. The root is cleared before
 * each test, so a file from one test cannot make the next see a device.
 */
#include "T604_Eeprom.h"
#include "TestRoot.h"

#include <QFile>
#include <QtTest>

namespace {

const QString eepromTarget = QStringLiteral("/sys/bus/i2c/devices/2-0057/eeprom");

// What "i2cdetect -y 2 0x57 0x57" prints; row50 is the seventh line.
QByteArray scannerOutput(const QByteArray &row50)
{
    // One heading line and five filler rows come first, which puts the 50 row at index 6 when the
    // text is split at newlines.
    QByteArray out = "     0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f\n";
    for (const char *row : {"00:", "10:", "20:", "30:", "40:"})
        out += QByteArray(row) + QByteArray(48, ' ') + '\n';
    out += row50 + '\n';
    for (const char *row : {"60:", "70:"})
        out += QByteArray(row) + QByteArray(48, ' ') + '\n';
    return out;
}

QByteArray row50(const char *cell)
{
    // A cell is a blank and two characters after the three-character row label. Cells 0 to 6 fill
    // 21 characters, so the cell for 0x57 has its blank at index 24 and its text at 25 and 26.
    return "50:" + QByteArray(21, ' ') + ' ' + cell + QByteArray(24, ' ');
}

} // namespace

class TestEeprom : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestRoot::clear(); }

    void probeOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("present");
        QTest::newRow("answering device") << scannerOutput(row50("57")) << true;
        QTest::newRow("claimed by a driver") << scannerOutput(row50("UU")) << true;
        QTest::newRow("no device") << scannerOutput(row50("--")) << false;
        // The row stops right after index 25, so a check for UU must cope with there being no
        // character at 26.
        QTest::newRow("26 characters, no 57") << scannerOutput("50:" + QByteArray(21, ' ') + " U") << false;
        QTest::newRow("U at 25 only") << scannerOutput(row50("U-")) << false;
        // Here 57 starts at index 7, so its text counts at other places in the row too.
        QTest::newRow("57 elsewhere in the row") << scannerOutput("50: -- 57") << true;
        // Cutting at the row label leaves the heading and five rows, so there is no seventh line
        // to look at.
        QTest::newRow("six lines") << scannerOutput(row50("57")).left(scannerOutput(row50("57")).indexOf("50:")) << false;
        QTest::newRow("no output") << QByteArray() << false;
        QTest::newRow("CRLF line ends") << scannerOutput(row50("UU")).replace("\n", "\r\n") << true;
    }

    void probeOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, present);
        QCOMPARE(T604_Eeprom_c::probeOutputShowsEeprom(output), present);
    }

    // Below a development root the scanner is recorded, never run; the
    // stand-in file decides.
    void probeOnDevelopmentRoot()
    {
        {
            T604_Eeprom_c absent;
            QVERIFY(!absent.exists());
        }
        QVERIFY(TestRoot::writeFile(eepromTarget, QByteArray(256, '\xff')));
        T604_Eeprom_c present;
        QVERIFY(present.exists());
        // One scan is recorded per object, the absent one included.
        QCOMPARE(TestRoot::recordedCommands(),
                 QStringList({"i2cdetect -y 2 0x57 0x57", "i2cdetect -y 2 0x57 0x57"}));
    }

    void bufferWrapsAt255()
    {
        QVERIFY(TestRoot::writeFile(eepromTarget, QByteArray(256, '\0')));
        T604_Eeprom_c eeprom;
        QVERIFY(eeprom.exists());
        const QByteArray data = "ABCDEFGHIJKLM";
        // Addresses 250 to 255 take the first six bytes, ABCDEF; the other seven continue at
        // address 0 and fill 0 to 6. The 243 bytes from 7 to 249 stay zero.
        QVERIFY(eeprom.writeBuffer(250, reinterpret_cast<const uchar *>(data.constData()), 13));
        const QByteArray file = TestRoot::readFile(eepromTarget);
        QCOMPARE(file.size(), 256); // written in place, never truncated
        QCOMPARE(file.mid(250), QByteArray("ABCDEF"));
        QCOMPARE(file.left(7), QByteArray("GHIJKLM"));
        QCOMPARE(file.mid(7, 243), QByteArray(243, '\0'));

        uchar back[13] = {};
        QVERIFY(eeprom.readBuffer(250, back, 13));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 13), data);
        uchar one = 0;
        QVERIFY(eeprom.readByte(255, &one));
        QCOMPARE(one, uchar('F'));
    }

    void absentTouchesNothing()
    {
        T604_Eeprom_c eeprom;
        QVERIFY(!eeprom.exists());
        // Distinct non-zero values make a stray write into the buffer visible.
        uchar buffer[4] = {1, 2, 3, 4};
        QVERIFY(!eeprom.readBuffer(0, buffer, 4));
        QCOMPARE(buffer[0], uchar(1));
        QCOMPARE(buffer[3], uchar(4));
        QVERIFY(!eeprom.writeBuffer(0, buffer, 4));
        QVERIFY(!eeprom.writeByte(0, 9));
        // Nothing appears below the root.
        QVERIFY(!QFile::exists(T604_Eeprom_c::devicePath()));
    }

    void failuresEndTheRun()
    {
        QVERIFY(TestRoot::writeFile(eepromTarget, QByteArray(4, 'x')));
        T604_Eeprom_c eeprom;
        QVERIFY(eeprom.exists());
        // Past the end of a short device: succeeds, destination unchanged.
        uchar past = 7;
        QVERIFY(eeprom.readByte(200, &past));
        QCOMPARE(past, uchar(7));
        // The file gone: every byte operation fails, nothing is created.
        QVERIFY(QFile::remove(T604_Eeprom_c::devicePath()));
        // The object found its device before the file went, so the failure arises in the byte
        // operation and not in the probe. ignoreMessage also fails the test when the announced
        // warning does not come.
        uchar buffer[2] = {5, 6};
        QTest::ignoreMessage(QtWarningMsg, "EEPROM Read file open error");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error while reading the eeprom file: "));
        QVERIFY(!eeprom.readBuffer(0, buffer, 2));
        QCOMPARE(buffer[0], uchar(5));
        QTest::ignoreMessage(QtWarningMsg, "EEPROM Write file open error");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error while writing the eeprom file: "));
        QVERIFY(!eeprom.writeByte(0, 1));
        QVERIFY(!QFile::exists(T604_Eeprom_c::devicePath()));
    }
};

DU_TEST_MAIN(TestEeprom)
#include "tst_eeprom.moc"
