// Programming runs over a pseudo-terminal against the boot-loader
// simulator, on the rig's test clock: the 512 KiB image on both boards,
// every failure of a board with its error and "versions.ini" left as it
// was, a power loss mid-way and the retry, and a line that drops,
// corrupts and delays answers.

#include "FlasherRig.h"

#include "TestRoot.h"

#include <QSettings>
#include <QtTest>

using namespace FlasherRig;

namespace {

// The entries of "versions.ini" that a programming run may change. readVersions() fills the struct
// with a brace list, so the order of the fields here must match the list there: both current
// versions, then both update flags.
struct Versions
{
    QString ioCurrent, hvioCurrent;
    bool ioUpdate, hvioUpdate;
};

Versions readVersions()
{
    QSettings v(folder() + "versions.ini", QSettings::IniFormat);
    return {v.value("IOBoard/Current").toString(), v.value("HVIOBoard/Current").toString(),
            v.value("IOBoard/Update").toBool(), v.value("HVIOBoard/Update").toBool()};
}

// Image size in bytes for the files that init() prepares. It must take more than ten program
// frames, as powerLossThenRetry() cuts the power after ten and expects an incomplete image.
const int Small = 4096;

} // namespace

class TestIoFlasherRun : public QObject
{
    Q_OBJECT

    QByteArray m_ioSmall, m_hvioSmall;

private slots:
    void initTestCase()
    {
        installLogHandler();
    }
    void init()
    {
        // Runs before each test and each data row. The log has to start empty because the tests
        // count and search its lines, and the root is cleared before the images are written into
        // it.
        clearLog();
        TestRoot::clear();
        QVERIFY(generateImage("DravelIO.hex", Small, 11, &m_ioSmall));
        QVERIFY(generateImage("DravelHVIO.hex", Small, 12, &m_hvioSmall));
    }

    void bothBoardsFullImage()
    {
        QByteArray io, hvio;
        QVERIFY(generateImage("DravelIO.hex", 512 * 1024, 1, &io));
        QVERIFY(generateImage("DravelHVIO.hex", 512 * 1024, 2, &hvio));
        writeVersions(true, true);
        Rig rig;
        QVERIFY(rig.start());
        int maxProgress = 0;
        bool progressRose = true;
        int last = 0;
        // Compares the progress between neighbouring program frames: another command sets last
        // back to 0, so the next board may begin low again. 40 followed by 39 clears progressRose,
        // while a fall to 10 or less, such as 100 to 3, counts as a new start.
        QObject::connect(&rig.bl, &BootLoader_c::frameWritten, [&](int cmd) {
            const int p = rig.bl.getProgress();
            if (cmd == BootLoader_c::PROGRAM_FLASH && last > 0 && p < last && p > 10)
                progressRose = false;
            last = cmd == BootLoader_c::PROGRAM_FLASH ? p : 0;
            maxProgress = qMax(maxProgress, p);
        });
        QVERIFY(rig.runProgramming());
        QCOMPARE(rig.bl.programState(), 1);
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_1), int(BootLoader_c::ERROR_NONE));
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_2), int(BootLoader_c::ERROR_NONE));
        QVERIFY(rig.sim.flash(BootLoaderSimulator::IO).left(io.size()) == io);
        QVERIFY(rig.sim.flash(BootLoaderSimulator::HVIO).left(hvio.size()) == hvio);
        // Nothing beyond the image was written.
        QVERIFY(rig.sim.flash(BootLoaderSimulator::IO).mid(io.size()) == QByteArray(BootLoaderSimulator::FLASH_SIZE - io.size(), char(0xFF)));
        QCOMPARE(rig.sim.erases(BootLoaderSimulator::IO), 1);
        QCOMPARE(rig.sim.erases(BootLoaderSimulator::HVIO), 1);
        QCOMPARE(rig.sim.badRecords(BootLoaderSimulator::IO), 0);
        QCOMPARE(rig.sim.badFrames(), 0);
        QVERIFY(!rig.sim.inLoader(BootLoaderSimulator::IO));
        QVERIFY(!rig.sim.inLoader(BootLoaderSimulator::HVIO));
        QCOMPARE(maxProgress, 100);
        QVERIFY(progressRose);
        const Versions v = readVersions();
        QCOMPARE(v.ioCurrent, QString("IO 4.2"));
        QCOMPARE(v.hvioCurrent, QString("HVIO 3.1"));
        QVERIFY(!v.ioUpdate && !v.hvioUpdate);
        QCOMPARE(rig.bl.getCurrentVersion(BootLoader_c::BOARD_1), QString("IO 4.2"));
        QVERIFY(log().contains("Boot Version => 2.3"));
        QVERIFY(log().contains("Boot Version => 1.7"));
        QCOMPARE(log().filter("CRC Rx => ").size(), 2);
        // Again: neither board is due any more.
        rig.bl.startAuto();
        QVERIFY(rig.runUntil([&] { return rig.bl.programState() == 1; }, 5000));
        QCOMPARE(rig.bl.getStatus(BootLoader_c::BOARD_1), int(BootLoader_c::STATUS_NA));
    }

    void failures_data()
    {
        // fault picks the branch in failures() that sets the fault up, the two errors are what
        // each board must report, and logged is a piece of text the log must hold. Exactly one of
        // the two errors differs from ERROR_NONE in each row; failures() relies on this when it
        // takes a good I/O board to mean a failed HVIO board.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("ioError");
        QTest::addColumn<int>("hvioError");
        QTest::addColumn<QString>("logged");
        const int NONE = BootLoader_c::ERROR_NONE;
        QTest::newRow("bad checksum in the I/O file") << "io-checksum" << int(BootLoader_c::ERROR_FILE) << NONE << "Hex file rejected: ";
        QTest::newRow("bad record in the HVIO file") << "hvio-record" << NONE << int(BootLoader_c::ERROR_FILE) << "Hex file rejected: ";
        QTest::newRow("I/O loader never answers") << "io-silent" << int(BootLoader_c::ERROR_VERSION) << NONE << "RE_TRY Exceeded";
        QTest::newRow("HVIO board absent") << "no-hvio" << NONE << int(BootLoader_c::ERROR_VERSION) << "RE_TRY Exceeded";
        QTest::newRow("unknown answer") << "unknown" << int(BootLoader_c::ERROR_UNKNOWN) << NONE << "Invalid Response Cmd => 42";
        QTest::newRow("erase refused") << "refuse-erase" << int(BootLoader_c::ERROR_ERASE) << NONE << "Erase Flash Response";
        QTest::newRow("verify mismatch") << "wrong-crc" << NONE << int(BootLoader_c::ERROR_VERIFY) << "CRC Rx => ";
        QTest::newRow("program frames unanswered") << "drop-program" << int(BootLoader_c::ERROR_PROGRAM) << NONE << "RE_TRY Exceeded";
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, ioError);
        QFETCH(int, hvioError);
        QFETCH(QString, logged);
        if (fault == "io-checksum") {
            QFile f(folder() + "DravelIO.hex");
            f.open(QIODevice::ReadWrite);
            QByteArray text = f.readAll();
            const int at = text.indexOf('\n', text.size() / 2) - 1; // last checksum digit of a data line
            // A 0 becomes 1 and any other digit becomes 0, so the checksum is wrong whatever the
            // image holds.
            text[at] = text.at(at) == '0' ? '1' : '0';
            // readAll() left the position at the end. Going back to 0 writes the text over itself,
            // and as its length is unchanged no old bytes remain behind it.
            f.seek(0);
            f.write(text);
        } else if (fault == "hvio-record") {
            QFile f(folder() + "DravelHVIO.hex");
            f.open(QIODevice::Append);
            // The checksum of this record is right, 02 + 0C + F2 = 100 hex with a low byte of 0,
            // so it is the type 0C that gets the file rejected.
            f.write(":0200000C0000F2\n"); // no such record type
        }
        writeVersions(true, true);
        Rig rig;
        QVERIFY(rig.start());
        BootLoaderSimulator &sim = rig.sim;
        // These switches must be set before runProgramming(). The two file faults match none of
        // the branches. Three dropped program answers use up the retries of the I/O board, where
        // faultyLine() drops one and the run recovers.
        if (fault == "io-silent")
            sim.setLoaderSilent(BootLoaderSimulator::IO, true);
        else if (fault == "no-hvio")
            sim.setHvioPresent(false);
        else if (fault == "unknown")
            sim.answerUnknown(BootLoaderSimulator::READ_BOOT_INFO, 42);
        else if (fault == "refuse-erase")
            sim.setRefuseErase(BootLoaderSimulator::IO, true);
        else if (fault == "wrong-crc")
            sim.setWrongCrc(BootLoaderSimulator::HVIO, true);
        else if (fault == "drop-program")
            sim.dropAnswers(3, BootLoaderSimulator::PROGRAM);
        // True here although a board fails: the result says that the run came to its end, and the
        // errors below say how.
        QVERIFY(rig.runProgramming());
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_1), ioError);
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_2), hvioError);
        QCOMPARE(rig.bl.programState(), 23);
        QVERIFY2(!log().filter(logged).isEmpty(), qPrintable(log().join('\n')));
        const Versions v = readVersions();
        const bool ioFailed = ioError != BootLoader_c::ERROR_NONE;
        // The failed board's entries as the display program wrote them; the other one's updated.
        QCOMPARE(v.ioCurrent, ioFailed ? QString("Unknown") : QString("IO 4.2"));
        // A failed board stays due. With io-checksum the I/O entries remain "Unknown" and true
        // while HVIO goes to 3.1 and false; with wrong-crc it is the other way round, HVIO staying
        // at 3.0.
        QCOMPARE(v.ioUpdate, ioFailed);
        QCOMPARE(v.hvioCurrent, ioFailed ? QString("HVIO 3.1") : QString("HVIO 3.0"));
        QCOMPARE(v.hvioUpdate, !ioFailed);
        // The board that programmed well holds its image.
        if (ioFailed)
            QVERIFY(sim.flash(BootLoaderSimulator::HVIO).left(Small) == m_hvioSmall);
        else
            QVERIFY(sim.flash(BootLoaderSimulator::IO).left(Small) == m_ioSmall);
        // A file that cannot be programmed costs its board nothing.
        if (fault == "io-checksum" || fault == "refuse-erase" || fault == "io-silent" || fault == "unknown")
            QCOMPARE(sim.erases(BootLoaderSimulator::IO), 0);
        // The HVIO file is turned down before the board is spoken to: not even a boot-info request
        // was counted for it.
        if (fault == "hvio-record") {
            QCOMPARE(sim.erases(BootLoaderSimulator::HVIO), 0);
            QCOMPARE(sim.count(BootLoaderSimulator::HVIO, BootLoaderSimulator::READ_BOOT_INFO), 0);
        }
        // A failed HVIO run hands both boards back to their applications.
        if (!ioFailed && fault != "hvio-record") {
            QVERIFY(!sim.inLoader(BootLoaderSimulator::IO));
            QVERIFY(!sim.inLoader(BootLoaderSimulator::HVIO));
        }
        // State 23 keeps sending the jump to the application, one a tick.
        rig.runUntil([] { return false; }, 1000);
        // The predicate is never true, so runUntil() lets its full 1000 ms pass; the state must
        // hold and the last command sent must still be the jump.
        QCOMPARE(rig.bl.lastSentCommand(), int(BootLoader_c::JMP_TO_APP));
        QCOMPARE(rig.bl.programState(), 23);
    }

    void powerLossThenRetry()
    {
        writeVersions(true, false);
        Rig rig;
        QVERIFY(rig.start());
        rig.sim.powerLossAfterProgramFrames(10);
        QVERIFY(rig.runProgramming());
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_1), int(BootLoader_c::ERROR_PROGRAM));
        QCOMPARE(rig.bl.programState(), 23);
        // The flash holds an incomplete image at this point and the update flag is still set; that
        // flag is what makes the second runProgramming() take the board up again.
        QVERIFY(rig.sim.flash(BootLoaderSimulator::IO).left(Small) != m_ioSmall);
        QVERIFY(readVersions().ioUpdate);
        // The retry: the board is still due and comes out programmed.
        QVERIFY(rig.runProgramming());
        QCOMPARE(rig.bl.programState(), 1);
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_1), int(BootLoader_c::ERROR_NONE));
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_2), int(BootLoader_c::ERROR_NA));
        // The simulator counts over both runs: one erase before the power loss and one for the
        // retry, which starts over and does not go on where the first run stopped.
        QCOMPARE(rig.sim.erases(BootLoaderSimulator::IO), 2);
        QVERIFY(rig.sim.flash(BootLoaderSimulator::IO).left(Small) == m_ioSmall);
        QCOMPARE(readVersions().ioCurrent, QString("IO 4.2"));
        QVERIFY(!readVersions().ioUpdate);
    }

    void faultyLine_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a program answer dropped") << "drop-program";
        QTest::newRow("boot info answers corrupted") << "corrupt-info";
        QTest::newRow("CRC answer corrupted") << "corrupt-crc";
        QTest::newRow("every answer 250 ms late, past the boot-info retry") << "delay";
    }
    void faultyLine()
    {
        QFETCH(QString, fault);
        writeVersions(true, true);
        Rig rig;
        QVERIFY(rig.start());
        // Each fault is small enough for the retries to absorb: one lost program answer, three
        // corrupted boot-info answers, one corrupted CRC answer. The last branch takes "delay", so
        // a new row needs its own branch before it.
        if (fault == "drop-program")
            rig.sim.dropAnswers(1, BootLoaderSimulator::PROGRAM);
        else if (fault == "corrupt-info")
            rig.sim.corruptAnswers(3, BootLoaderSimulator::READ_BOOT_INFO);
        else if (fault == "corrupt-crc")
            rig.sim.corruptAnswers(1, BootLoaderSimulator::READ_CRC);
        else
            rig.sim.setAnswerDelay(250);
        QVERIFY(rig.runProgramming());
        QCOMPARE(rig.bl.programState(), 1);
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_1), int(BootLoader_c::ERROR_NONE));
        QCOMPARE(rig.bl.getErrorStatus(BootLoader_c::BOARD_2), int(BootLoader_c::ERROR_NONE));
        QVERIFY(rig.sim.flash(BootLoaderSimulator::IO).left(Small) == m_ioSmall);
        QVERIFY(rig.sim.flash(BootLoaderSimulator::HVIO).left(Small) == m_hvioSmall);
        // A frame carries up to 11 lines of the hex file, and adding 10 before the division rounds
        // up: 23 lines give 33 / 11 = 3 frames, and the repeated one makes 4.
        if (fault == "drop-program") // the frame went twice
            QCOMPARE(rig.sim.count(BootLoaderSimulator::IO, BootLoaderSimulator::PROGRAM), (rig.hex.lineCount() + 10) / 11 + 1);
        if (fault == "corrupt-crc")
            QCOMPARE(rig.sim.count(BootLoaderSimulator::IO, BootLoaderSimulator::READ_CRC), 2);
    }
};

DU_TEST_MAIN(TestIoFlasherRun)
#include "tst_ioflasher_run.moc"
