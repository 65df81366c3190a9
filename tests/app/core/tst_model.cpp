/*
 * Tests how a unit finds, corrects, stores and changes its identity: model, serial number and
 * serial number header. The record lives in an EEPROM file if there is one and in an INI settings
 * file otherwise, and both are placed below a test root. The helpers build such records byte by
 * byte or line by line, and read results back with od and Python, so that an error shared by the
 * program's own reading and writing cannot hide. A model change is judged by the folders that
 * remain, the log lines and the recorded restart command. Each test starts with an empty root and
 * its own Model_c.
 */
#include "AppPaths.h"
#include "LogCapture.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "PlatformRoot.h"
#include "T604_Eeprom.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// The targets are paths as the device sees them. PlatformRoot::path() turns them into places below
// the test root.
const QString eepromTarget = QStringLiteral("/sys/bus/i2c/devices/2-0057/eeprom");
const QString identityTarget = QStringLiteral("/.config/QUELM/Norv_Pellor Machine ID.conf");
const QString restartCommand = QStringLiteral("/bin/sh -c '/etc/init.d/quelm restart &'");
// This test's model codes (never to appear in a log).
constexpr int codeQ47 = 7390;
constexpr int codeZ26 = 5810;

// Error-log lines of this run (the error log echoes each line it writes).
QStringList errorLogLines(const QString &severityWord)
{
    return LogCapture::lines().filter(QStringLiteral(" - ") + severityWord + QStringLiteral(" - "));
}

// Runs a tool and returns its trimmed output. A tool that does not start or takes longer than ten
// seconds gives a text that no expectation equals, so the comparison fails with a readable reason
// instead of hanging.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        return QStringLiteral("<did not finish>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The identity file as an independent INI parser reads it: sorted key=value.
QString iniKeys()
{
    // The parser would turn key names to lower case, so optionxform is replaced to keep them as
    // written. Sorting makes the result independent of the order in the file. If the file is
    // missing, the script fails at the section and the result is an empty text.
    return run(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import configparser, sys\n"
                               "c = configparser.ConfigParser(); c.optionxform = str\n"
                               "c.read(sys.argv[1])\n"
                               "print(';'.join(k + '=' + v for k, v in sorted(c['General'].items())))"),
                PlatformRoot::path(identityTarget)});
}

QString eepromHead(int bytes)
{
    // The output has no address column and one hex pair per byte. Since od breaks its lines and
    // pads them with blanks, simplified() joins everything with single spaces.
    return run(QStringLiteral("od"), {QStringLiteral("-An"), QStringLiteral("-tx1"), QStringLiteral("-N%1").arg(bytes),
                                      PlatformRoot::path(eepromTarget)})
        .simplified();
}

// Builds the 256 bytes of an EEPROM: two marker bytes, version, model, four bytes of serial number
// with the lowest first, and five bytes of header. The number 0x01020304 is thus stored as 04 03
// 02 01. The remaining 243 bytes are 0xff, as in a blank part.
QByteArray record(quint8 version, quint8 model, quint32 serial, const QByteArray &header)
{
    QByteArray r(13, '\0');
    r[0] = char(0xA1);
    r[1] = char(0xA5);
    r[2] = char(version);
    r[3] = char(model);
    for (int i = 0; i < 4; ++i)
        r[4 + i] = char((serial >> (8 * i)) & 0xFF);
    // The header overwrites zero bytes in place, so "AB" is followed by three of them. It may have
    // at most five characters, or the record would grow beyond its 13 bytes.
    r.replace(8, header.size(), header);
    return r + QByteArray(256 - 13, '\xff');
}

// The same record as the INI file holds it. The block id 42401 is 0xA5A1, which is the marker a1
// a5 of the EEPROM record read with the low byte first.
QByteArray settingsFile(int model, int version, const QByteArray &header, int serial = 42)
{
    return "[General]\nBlockId=42401\nVersion=" + QByteArray::number(version) + "\nModelId=" + QByteArray::number(model)
        + "\nSerialNumber=" + QByteArray::number(serial) + "\nSerialNumberProductHeader=" + header + "\n";
}

// The working folders of the NVM root that a model change may remove.
const QStringList nvmFolders = {"data", "settings", "videos", "images", "recipes", "products",
                                "calibrations", "logs", "Configurations", "indvRecipe"};

// Gives each folder a file, so that a removal has to cope with content. It runs after
// Model_c::init() in the tests, just before the change they examine.
void fillNvm()
{
    for (const QString &f : nvmFolders)
        QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/" + f + "/keep.ini", "x=1\n"));
    QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/data/DrinkMetrics.db", "db"));
}

// The result follows the order of nvmFolders, so the expected lists must keep that order too.
QStringList nvmLeft()
{
    QStringList left;
    for (const QString &f : nvmFolders) {
        if (QDir(AppPaths.nvmRootFolder() + f).exists())
            left << f;
    }
    return left;
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Native settings would otherwise lie in the home folder of whoever runs the test. This
        // has to happen before the first Model_c reads or writes its identity file.
        MyApplication::placeNativeSettingsBelowRoot();
        LogCapture::install(LogCapture::PassOn::Nothing);
    }

    void init()
    {
        // The root is emptied first and the installation file written afterwards. Without the two
        // model codes in it modelIDSet() would find no model to change to.
        TestRoot::clear();
        LogCapture::clear();
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini",
                                    QStringLiteral("[Identity]\nModelCodeQ47=%1\nModelCodeZ26=%2\n").arg(codeQ47).arg(codeZ26).toUtf8()));
    }

    void cleanup()
    {
        // The model codes appear in no log: not in traces, the error log or
        // the command log.
        const QString all = LogCapture::lines().join('\n') + TestRoot::recordedCommands().join('\n');
        QVERIFY(!all.contains(QString::number(codeQ47)));
        QVERIFY(!all.contains(QString::number(codeZ26)));
    }

    void newUnitWritesDefaults()
    {
        Model_c m;
        m.init();
        // Without an EEPROM the defaults go to the settings file. The shown serial number is the
        // header followed by at least six digits, so DV00 and 0 give DV00000000.
        QCOMPARE(iniKeys(), QString("BlockId=42401;ModelId=1;SerialNumber=0;SerialNumberProductHeader=DV00;Version=0"));
        QCOMPARE(m.serialNumberStringGet(), QString("DV00000000"));
        QCOMPARE(m.modelIdGet(), Model_c::MODEL_Q47_QUELM_208V);
        const QStringList warnings = errorLogLines("Warning");
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().endsWith("This is a brand new unit - Writing Defaults version: 0 serialNumber: 0 "
                                          "modelId: MODEL_Q47_QUELM_208V snHeader: DV00"));
        QCOMPARE(AppPaths.customerFolder(), QString("quelm/"));
        // A missing EEPROM must stay missing: creating the file would make the next start take the
        // unit for one that has the part.
        QVERIFY(!QFile::exists(T604_Eeprom_c::devicePath()));

        // The next start reads the file and writes nothing.
        Model_c again;
        // A second object stands for the next program start. The number of warnings stays at 1
        // because the block id in the file is now valid.
        again.init();
        QCOMPARE(again.serialNumberStringGet(), QString("DV00000000"));
        QCOMPARE(errorLogLines("Warning").size(), 1);
    }

    void blankEepromGetsRecord()
    {
        // All bytes 0xff are what an unwritten EEPROM reads as. The part is there, so the record
        // goes to it and no settings file is made.
        QVERIFY(TestRoot::writeFile(eepromTarget, QByteArray(256, '\xff')));
        Model_c m;
        m.init();
        // The bytes are the marker, version 0, model 1, serial number 0, and DV00 in ASCII with a
        // closing zero byte.
        QCOMPARE(eepromHead(13), QString("a1 a5 00 01 00 00 00 00 44 56 30 30 00"));
        QCOMPARE(TestRoot::readFile(eepromTarget).mid(13), QByteArray(256 - 13, '\xff'));
        QVERIFY(!QFile::exists(PlatformRoot::path(identityTarget)));
        QCOMPARE(m.serialNumberStringGet(), QString("DV00000000"));
    }

    void eepromRecordIsUsed()
    {
        const QByteArray stored = record(0, 1, 1234567, "KM00");
        // Six digits are a minimum width and not a limit: 1234567 is shown in full behind KM00. A
        // valid record is used without writing it again.
        QVERIFY(TestRoot::writeFile(eepromTarget, stored));
        Model_c m;
        m.init();
        QCOMPARE(m.serialNumberStringGet(), QString("KM001234567"));
        QCOMPARE(m.serialNumberGet(), 1234567u);
        QCOMPARE(TestRoot::readFile(eepromTarget), stored);

        // A model the build does not support is corrected in the record; a
        // two-character header keeps its NUL padding.
        QVERIFY(TestRoot::writeFile(eepromTarget, record(0, 2, 0x01020304, "AB")));
        Model_c z;
        z.init();
        // Only the model byte changes, from 02 to 01. The serial number 0x01020304 is 16909060 in
        // decimal and comes back unchanged behind the short header.
        QCOMPARE(eepromHead(13), QString("a1 a5 00 01 04 03 02 01 41 42 00 00 00"));
        QCOMPARE(z.serialNumberStringGet(), QString("AB16909060"));
    }

    void storedRecordCorrections_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("serialText");
        QTest::addColumn<QString>("logged");    // an error-log line that must appear
        QTest::addColumn<int>("warnings");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("model 2 becomes 1") << settingsFile(2, 0, "DV00") << "DV00000042"
                                           << "Info - Invalid Model Id:  Before: MODEL_Z26_QUELM_208V After: MODEL_Q47_QUELM_208V"
                                           << 0 << true;
        QTest::newRow("undefined model becomes 1") << settingsFile(0, 0, "QZ00") << "QZ00000042"
                                                   << "Info - Invalid Model Id:  Before: MODEL_UNDEFINED After: MODEL_Q47_QUELM_208V"
                                                   << 0 << true;
        // Another layout version is reported with two warnings, but the record is still used and
        // the file is not touched, so its version stays 3.
        QTest::newRow("layout version 3") << settingsFile(1, 3, "DV00") << "DV00000042"
                                          << "Warning - Model_c::checkVersionUpdate VERSION MISMATCH DETECTED: from/current:  3 to: 0"
                                          << 2 << false;
        // The header is cut to four characters in memory only. This alone is no reason to write
        // the file.
        QTest::newRow("long header keeps four") << settingsFile(1, 0, "KM00XYZ", 7) << "KM00000007" << QString() << 0 << false;
        QTest::newRow("large number in full") << settingsFile(1, 0, "DV00", 1234567) << "DV001234567" << QString() << 0 << false;
        // With a wrong block id nothing else in the file counts: neither model 2 nor serial number
        // 9 is taken over, and the unit gets the defaults of a new one.
        QTest::newRow("wrong block id") << QByteArray("[General]\nBlockId=1\nModelId=2\nSerialNumber=9\n") << "DV00000000"
                                        << "Warning - This is a brand new unit" << 1 << true;
    }

    void storedRecordCorrections()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, serialText);
        QFETCH(QString, logged);
        QFETCH(int, warnings);
        QFETCH(bool, rewritten);
        QVERIFY(TestRoot::writeFile(identityTarget, file));
        Model_c m;
        m.init();
        QCOMPARE(m.serialNumberStringGet(), serialText);
        QCOMPARE(m.modelIdGet(), Model_c::MODEL_Q47_QUELM_208V);
        if (!logged.isEmpty())
            QVERIFY2(!LogCapture::lines().filter(logged).isEmpty(), qPrintable(logged));
        QCOMPARE(errorLogLines("Warning").size(), warnings);
        // The comparison is made on the raw bytes, so even a rewrite with equal values in another
        // form would count as rewritten.
        QCOMPARE(TestRoot::readFile(identityTarget) != file, rewritten);
        // The semicolon belongs to the search text, so that a number such as 10 would not pass for
        // 1.
        if (rewritten)
            QVERIFY(iniKeys().contains("ModelId=1;"));
    }

    void serialNumberAndHeader()
    {
        Model_c m;
        m.init();
        QSignalSpy changed(&m, &Model_c::signalserialNumberStringChanged);
        const QString file = PlatformRoot::path(identityTarget);

        // The same number: signalled, not written.
        QVERIFY(QFile::remove(file));
        m.serialNumberSet(0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QFile::exists(file));

        m.serialNumberSet(1234);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m.serialNumberStringGet(), QString("DV00001234"));
        QVERIFY(iniKeys().contains("SerialNumber=1234;"));

        // A header is written even when unchanged.
        QVERIFY(QFile::remove(file));
        m.productHeaderSet(Model_c::PRODUCT_HEADER_DV00);
        QVERIFY(QFile::exists(file));
        m.productHeaderSet(Model_c::PRODUCT_HEADER_QZ00);
        // The four signals are two from setting a number and two from setting a header. Unchanged
        // values are signalled as well.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(m.serialNumberStringGet(), QString("QZ00001234"));
        QVERIFY(iniKeys().contains("SerialNumberProductHeader=QZ00;"));

        // PRODUCT_HEADER_MAX ends the list of headers and is none itself. It is ignored: no
        // signal, and the text stays as it was.
        m.productHeaderSet(Model_c::PRODUCT_HEADER_MAX);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(m.serialNumberStringGet(), QString("QZ00001234"));
    }

    void headerAndCustomerLookups()
    {
        QCOMPARE(Model_c::productSNHeaderIdFromString("DV00"), Model_c::PRODUCT_HEADER_DV00);
        QCOMPARE(Model_c::productSNHeaderIdFromString("KM00"), Model_c::PRODUCT_HEADER_KM00);
        QCOMPARE(Model_c::productSNHeaderIdFromString("QZ00"), Model_c::PRODUCT_HEADER_QZ00);
        // Headers are matched whole and with their case. Anything else, be it lower case or one
        // character more, gives PRODUCT_HEADER_MAX as the sign for not found.
        QCOMPARE(Model_c::productSNHeaderIdFromString("km00"), Model_c::PRODUCT_HEADER_MAX);
        QCOMPARE(Model_c::productSNHeaderIdFromString("DV000"), Model_c::PRODUCT_HEADER_MAX);
        QCOMPARE(Model_c::customerIdFromModelPasswordKey(4710), Model_c::CUSTOMER_QUELM);
        QCOMPARE(Model_c::customerIdFromModelPasswordKey(4711), Model_c::CUSTOMER_MAX);
        // The key 0 counts as the QUELM customer, while another unknown key such as 4711 gives
        // CUSTOMER_MAX.
        QCOMPARE(Model_c::customerIdFromModelPasswordKey(0), Model_c::CUSTOMER_QUELM);
    }

    void modelIDSet_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("voltage");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("modelAfter");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("logged");
        const QStringList all = nvmFolders;
        // A change to another model removes data and settings and keeps the other eight folders.
        const QStringList hardware = {"videos", "images", "recipes", "products", "calibrations", "logs", "Configurations", "indvRecipe"};
        // A forced change removes videos, images, recipes and products as well. Calibrations, logs
        // and the two last folders survive in either case.
        const QStringList everything = {"calibrations", "logs", "Configurations", "indvRecipe"};
        const QString invalid = "Info - Model_c:: modelIDSet() - INVALID INPUT VOLTAGE/MODEL KEY COMBINATION -- MODEL NOT CHANGED!!!";
        QTest::newRow("current model") << codeQ47 << 0 << false << all << 1 << false << "Info - Model_c:: modelIDSet() MODEL NOT CHANGED!!!";
        // The log is searched for a part of a line, so this row, which also names the code, asks
        // for more than the other rows with the same text.
        QTest::newRow("code 0 selects nothing") << 0 << 0 << false << all << 1 << false << invalid + " (model code 0)";
        QTest::newRow("code 0 forced") << 0 << 0 << true << all << 1 << false << invalid;
        QTest::newRow("unknown code") << 1230 << 0 << false << all << 1 << false << invalid;
        // The code is right but belongs to a model with another voltage. Both must fit together,
        // or nothing is changed.
        QTest::newRow("wrong voltage") << codeZ26 << 1 << false << all << 1 << false << invalid;
        QTest::newRow("second model") << codeZ26 << 0 << false << hardware << 2 << true
                                      << "Info - Model_c:: modelIDSet() - New Model: MODEL_Z26_QUELM_208V";
        QTest::newRow("current model forced") << codeQ47 << 0 << true << everything << 1 << true
                                              << "Info - Model_c:: modelIDSet() - New Model: MODEL_Q47_QUELM_208V";
    }

    void modelIDSet()
    {
        QFETCH(int, code);
        QFETCH(int, voltage);
        QFETCH(bool, force);
        QFETCH(QStringList, left);
        QFETCH(int, modelAfter);
        QFETCH(bool, restart);
        QFETCH(QString, logged);
        Model_c m;
        m.init();
        fillNvm();
        // The file written by init() is removed, so that its presence after the call can only come
        // from modelIDSet().
        QVERIFY(QFile::remove(PlatformRoot::path(identityTarget)));

        m.modelIDSet(code, Model_c::enum_InputVoltage(voltage), force);
        QCOMPARE(nvmLeft(), left);
        QCOMPARE(int(m.modelIdGet()), modelAfter);
        QVERIFY2(!LogCapture::lines().filter(logged).isEmpty(), qPrintable(logged));
        QCOMPARE(TestRoot::recordedCommands().contains(restartCommand), restart);
        // The record is written exactly when the program restarts.
        QCOMPARE(QFile::exists(PlatformRoot::path(identityTarget)), restart);
        if (restart)
            QVERIFY(iniKeys().contains(QStringLiteral("ModelId=%1;").arg(modelAfter)));
    }

    void factoryReset()
    {
        Model_c m;
        m.init();
        fillNvm();
        bool databaseFolderThere = false;
        // The closer must be called while the database file still exists. Deleting the folder
        // first would pull the file away from under an open database, so the flag records what was
        // there at the moment of the call.
        m.setDrinkStatisticsCloser([&] { databaseFolderThere = QFile::exists(AppPaths.databaseWorkingGet(false) + "DrinkMetrics.db"); });
        QVERIFY(m.factoryReset());
        QVERIFY(databaseFolderThere); // closed before its folder goes
        QCOMPARE(nvmLeft(), QStringList({"calibrations", "logs", "Configurations", "indvRecipe"}));
        QVERIFY(QFile::exists(AppPaths.calibrationsIniWorkingGet(false) + "keep.ini"));
        const QStringList info = errorLogLines("Info");
        // A regular expression given to indexOf() has to match the whole line, hence the leading
        // wildcard. The order found here means that the reset first asks for the current model
        // without force, which changes nothing, and then applies it with force.
        const int same = info.indexOf(QRegularExpression(".*MODEL NOT CHANGED!!!$"));
        const int done = info.indexOf(QRegularExpression(".*New Model: MODEL_Q47_QUELM_208V$"));
        QVERIFY(same >= 0 && done > same);
        // Two attempts are logged, but just one of them may restart the program.
        QCOMPARE(TestRoot::recordedCommands().filter(restartCommand).size(), 1);
        QCOMPARE(m.modelIdGet(), Model_c::MODEL_Q47_QUELM_208V);
    }

    // Without model codes in the installation settings nothing selects a
    // model, and a factory reset finds no code to apply.
    void noCodesConfigured()
    {
        // Replaces the file that init() has written, so neither model has a code.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[System]\nRootPassword=x\n"));
        Model_c m;
        m.init();
        fillNvm();
        QVERIFY(!m.factoryReset()); // the page shows that nothing was reset
        QCOMPARE(errorLogLines("ERROR").filter("factoryReset: not done").size(), 1);
        // A model without a code must not be reachable by entering 0, not even with force, or an
        // unconfigured unit would lose its folders.
        m.modelIDSet(0, Model_c::INPUT_VOLTAGE_208V, true);
        QCOMPARE(nvmLeft(), nvmFolders);
        QVERIFY(!LogCapture::lines().filter(" factoryReset: NO VALID PASSWORD/KEY FOUND!").isEmpty());
        QVERIFY(!TestRoot::recordedCommands().contains(restartCommand));
    }

    // An EEPROM that does not read is not blank: nothing is written over the
    // real record, the unit runs on the identity file's record, a change is
    // refused and reported, and once the EEPROM reads the real record is used.
    void eepromReadFailureWritesNothing()
    {
        const QByteArray stored = record(0, 1, 1234567, "KM00");
        QVERIFY(TestRoot::writeFile(eepromTarget, stored));
        // The file carries another header and number than the EEPROM, so the text shown tells
        // which of the two records is in use.
        QVERIFY(TestRoot::writeFile(identityTarget, settingsFile(1, 0, "QZ00", 555)));
        // The switch is static: it acts on every Model_c in the process, including those made
        // later, and has to be turned off again.
        T604_Eeprom_c::setFailReadsForTesting(true);
        Model_c m;
        m.init();
        QVERIFY(m.identityReadFailedGet());
        QCOMPARE(TestRoot::readFile(eepromTarget), stored);
        QCOMPARE(m.serialNumberStringGet(), QString("QZ00000555"));
        QCOMPARE(errorLogLines("ERROR").filter("EEPROM read failed").size(), 1);
        QCOMPARE(errorLogLines("Warning").filter("brand new unit").size(), 0);
        m.serialNumberSet(99);
        QCOMPARE(TestRoot::readFile(eepromTarget), stored);
        QCOMPARE(errorLogLines("ERROR").filter("identity NOT written").size(), 1);
        // As long as the EEPROM does not read, a retry reports failure and the unit stays on the
        // record from the file.
        QVERIFY(!m.retryIdentityRead());

        T604_Eeprom_c::setFailReadsForTesting(false);
        // The spy starts after the refused change, so its single signal can come from the
        // successful retry alone.
        QSignalSpy serialChanged(&m, &Model_c::signalserialNumberStringChanged);
        QVERIFY(m.retryIdentityRead());
        QVERIFY(!m.identityReadFailedGet());
        QCOMPARE(m.serialNumberStringGet(), QString("KM001234567"));
        QCOMPARE(serialChanged.count(), 1);
        QCOMPARE(TestRoot::readFile(eepromTarget), stored);
        // The identity file is only read.
        QCOMPARE(TestRoot::readFile(identityTarget), settingsFile(1, 0, "QZ00", 555));

        // Neither a file nor a readable EEPROM: the defaults, in memory only.
        QVERIFY(QFile::remove(PlatformRoot::path(identityTarget)));
        T604_Eeprom_c::setFailReadsForTesting(true);
        Model_c d;
        d.init();
        // The reads work again from here on. What init() chose while they failed remains in memory
        // until a retry.
        T604_Eeprom_c::setFailReadsForTesting(false);
        QCOMPARE(d.serialNumberStringGet(), QString("DV00000000"));
        QCOMPARE(TestRoot::readFile(eepromTarget), stored);
        QVERIFY(!QFile::exists(PlatformRoot::path(identityTarget)));
    }

    // A write cut off after a few bytes never leaves the marker valid over
    // mixed fields, and the failure is reported.
    void cutWriteLeavesNoValidMixedRecord()
    {
        QVERIFY(TestRoot::writeFile(eepromTarget, record(0, 1, 1234567, "KM00")));
        Model_c m;
        m.init();
        // The write stops after five bytes; -1 turns the cut off again.
        T604_Eeprom_c::setFailWritesAfterForTesting(5);
        m.serialNumberSet(42);
        T604_Eeprom_c::setFailWritesAfterForTesting(-1);
        QCOMPARE(errorLogLines("ERROR").filter("writing the identity record to the EEPROM FAILED").size(), 1);
        // The record in place began with a valid marker. It can only read otherwise now if the
        // write took the marker away before it touched the fields, so the next start does not
        // accept a mixture of old and new bytes.
        QVERIFY(eepromHead(2) != QString("a1 a5"));

        // A whole write: new fields, then the marker.
        m.serialNumberSet(43);
        // The number 43 is 2b in the lowest byte, and 4b 4d 30 30 is KM00. The header comes from
        // memory, where the failed write has not harmed it.
        QCOMPARE(eepromHead(13), QString("a1 a5 00 01 2b 00 00 00 4b 4d 30 30 00"));
    }

    void restartSeam()
    {
        Model_c m;
        m.init();
        int restarts = 0;
        // A handler set here takes the place of the restart command. The change calls it once, and
        // the command does not appear among the recorded ones.
        m.setRestartHandler([&] { ++restarts; });
        m.modelIDSet(codeZ26, Model_c::INPUT_VOLTAGE_208V);
        QCOMPARE(restarts, 1);
        QVERIFY(!TestRoot::recordedCommands().contains(restartCommand));
    }

    void ioBoardMarker()
    {
        Model_c m;
        m.init();
        QVERIFY(!m.getTamlowIOBoard());
        m.setTamlowIOBoard(true);
        QVERIFY(m.getTamlowIOBoard());
        // The choice of the board is kept as a file of its own below the NVM root and not in the
        // identity record.
        QCOMPARE(TestRoot::readFile("/opt/Quelm/nvm/usingTamlowIO"), QByteArray("We are using a Tamlow IO Board"));
        m.setTamlowIOBoard(false);
        QVERIFY(!m.getTamlowIOBoard());
        // Setting and clearing the choice each ask for a restart, so two commands are recorded.
        QCOMPARE(TestRoot::recordedCommands().filter(restartCommand).size(), 2);
    }

    // The keypad's command mode reaches the identity.
    void keypadCommands()
    {
        QSettings shipped(QString::fromLocal8Bit(qgetenv("DU_SOURCE_DIR")) + "/resources/installation/installation.ini",
                          QSettings::IniFormat);
        // Codes are looked up by name in the shipped file, so the test holds no copy of them and
        // follows a change there.
        const auto code = [&](Password_c::enum_Passwords name) {
            return ushort(shipped.value(Password_c::settingKey(name)).toUInt());
        };
        QByteArray codes = "[AccessCodes]\n";
        for (int i = 0; i < Password_c::PASSWORD_MAX; ++i) {
            const auto name = Password_c::enum_Passwords(i);
            // settingKey() gives group and key joined by a slash. The group stands once at the top
            // of the text, so just the part behind the slash is written here.
            codes += Password_c::settingKey(name).section('/', 1).toUtf8() + "=" + QByteArray::number(code(name)) + "\n";
        }
        codes += QStringLiteral("[Identity]\nModelCodeQ47=%1\nModelCodeZ26=%2\n").arg(codeQ47).arg(codeZ26).toUtf8();
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", codes));
        Model_c m;
        m.init();
        m.connectKeypadCommands(Password);
        // Runs after the file is written, so that the keypad works with the codes from it. The
        // connection to the model is already made, so the first command typed reaches it.
        Password.init();
        // Types one command as a user would: first the code that opens the command mode, then the
        // command and its value. The mode is opened anew for each command.
        const auto command = [&](std::initializer_list<ushort> typed) {
            Password.passwordEntered(code(Password_c::PASSWORD_COMMAND));
            for (ushort c : typed)
                Password.passwordEntered(c);
        };
        command({code(Password_c::PASSWORD_PRODUCT_HEADER_QZ00)});
        // The first entry selects the action, the second is its value. After both commands the
        // text joins the new header and the new number.
        command({code(Password_c::PASSWORD_SERIAL_NUMBER_CHANGE_STEP1), 4321});
        QCOMPARE(m.serialNumberStringGet(), QString("QZ00004321"));
        command({code(Password_c::PASSWORD_MODEL_CHANGE_208V_STEP1), ushort(codeZ26)});
        QCOMPARE(m.modelIdGet(), Model_c::MODEL_Z26_QUELM_208V);
        QCOMPARE(TestRoot::recordedCommands().filter(restartCommand).size(), 1);
        // Password is shared by the whole process. Command mode and access level are put back so
        // that later tests start from the usual state.
        Password.commandModeClear();
        Password.setAccessLevelDefault();
    }

    // The gateway link's thread sets header and number while other threads
    // read the text: a reader sees whole values only.
    void recordIsGuarded()
    {
        Model_c m;
        m.init();
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        std::thread reader([&] {
            // Header and number are set by two separate calls, so a reader may well see KM00 with
            // 222222 in between. That is allowed; what must not appear is a header or a number
            // made of two values. Six zeros are the number before the first change.
            const QRegularExpression whole("^(DV00|KM00)(111111|222222|000000)$");
            while (!stop) {
                if (!whole.match(m.serialNumberStringGet()).hasMatch() || m.hardwareModelFolder() != "q47/")
                    ++bad;
            }
        });
        std::thread gateway([&] {
            for (int i = 0; i < 40; ++i) {
                m.productHeaderSet(i % 2 ? Model_c::PRODUCT_HEADER_KM00 : Model_c::PRODUCT_HEADER_DV00);
                m.serialNumberSet(i % 2 ? 111111 : 222222);
            }
        });
        // The writer is waited for first, so that the reader runs during all of its changes. Only
        // then is the reader told to stop.
        gateway.join();
        stop = true;
        reader.join();
        QCOMPARE(bad.load(), 0);
        // The last round has i = 39, which is odd, so KM00 and 111111 must be what remains in the
        // file.
        QCOMPARE(iniKeys(), QString("BlockId=42401;ModelId=1;SerialNumber=111111;SerialNumberProductHeader=KM00;Version=0"));
    }
};

DU_TEST_MAIN(TestModel)
#include "tst_model.moc"
