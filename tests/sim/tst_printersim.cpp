// The receipt printer simulator: its codec reads the ESC/POS stream as the
// printer does (commands cut across writes, unknown bytes named), it answers
// the status and identity queries per its state over the pseudo-terminal,
// unplugging removes the device link, and the program takes its state from
// the state file while it runs and writes the readable trace.
#include "PrinterCodec.h"
#include "PrinterSimulator.h"
#include "TestRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The display's end of the line: the device link opened raw.
class DisplayEnd
{
public:
    // A link that cannot be opened leaves -1 in m_fd, which isOpen reports. The open is
    // non-blocking because a read that waited would hold up a simulator in the same thread.
    explicit DisplayEnd(const QString &path) { m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK); }
    ~DisplayEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    // The result is dropped on purpose of brevity in the tests: bytes that do not get through show
    // up as a missing answer in receive.
    void send(const QByteArray &bytes) const { [[maybe_unused]] ssize_t n = ::write(m_fd, bytes.constData(), size_t(bytes.size())); }
    // What arrives within ms (the simulator runs in this thread's event loop).
    QByteArray receive(int ms) const
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        // Runs for the full time even after bytes have come, so a surplus answer is caught and an
        // empty result means silence for all of ms.
        while (t.elapsed() < ms) {
            // qWait turns the event loop, without which a simulator in this thread could neither
            // read the query nor write its answer.
            QTest::qWait(20);
            char buffer[256];
            ssize_t n = 0;
            while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
                out.append(buffer, int(n));
        }
        return out;
    }

private:
    int m_fd = -1;
};

// Hex lets a stream hold 00 bytes, at which a plain C string would end.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

// Checks the printer at three depths: the decoder fed directly, the simulator object in the test's
// thread, and the built program as a process of its own. Where there is a line, queries go out
// through DisplayEnd one at a time and the raw answer bytes are compared, since an answer does not
// say which query it belongs to. The state decides the answers; a call sets it on the object, a
// file sets it for the program.
class TestPrinterSim : public QObject
{
    Q_OBJECT

private slots:
    void codecDescribesTheStream_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QStringList>("lines");
        // A status query is 10 04 and a number; the decoder has to cut the nine bytes into three
        // commands with nothing between them.
        QTest::newRow("status queries") << bytes("100401100402100404")
                                        << QStringList{"status query 1 (printer status)", "status query 2 (off-line cause)",
                                                       "status query 4 (roll paper sensor)"};
        // The last byte of each query is the letter itself: 42 is B, 43 is C, 41 is A and 44 is D.
        QTest::newRow("identity queries") << bytes("1d49421d49431d49411d4944")
                                          << QStringList{"identity query B (maker name)", "identity query C (model name)",
                                                         "identity query A (firmware version)", "identity query D (serial number)"};
        // A receipt as the display sends one.
        QTest::newRow("receipt") << (bytes("1b40") + "Latte\n" + bytes("0a0a") + "Scan\n" + bytes("1b61010a1d68320a1d48020a1d6b04")
                                     + "*105*" + bytes("00") + bytes("1d56421e0a"))
                                 << QStringList{"initialise", "text \"Latte\"", "empty line", "empty line", "text \"Scan\"", "align centre",
                                                "empty line", "barcode height 50 dots", "empty line", "barcode text below", "empty line",
                                                "CODE39 barcode \"*105*\"", "partial cut after feeding 30", "empty line"};
        // 41 cuts fully where the 42 of the receipt cuts partly; both are followed by a feed
        // value.
        QTest::newRow("id list cut") << bytes("1b401d56411e0a") << QStringList{"initialise", "full cut after feeding 30", "empty line"};
        // 1B before z is no known command, so 1B is named alone and z is read as text. Text is
        // held until a line feed, which never comes here, so z ends up last, behind the 10 and 05
        // that follow it in the stream.
        QTest::newRow("unknown bytes") << bytes("017f1b7a1005")
                                       << QStringList{"unknown byte 01", "unknown byte 7F", "unknown byte 1B", "unknown byte 10", "unknown byte 05",
                                                      "text \"z\""};
    }
    void codecDescribesTheStream()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QStringList, lines);
        // Whole, and one byte at a time: the same commands.
        for (int piece : {stream.size(), 1}) {
            // Each pass gets a new decoder, so no half command or held text is carried over from
            // the one before.
            PrinterCodec::Decoder decoder;
            QStringList got;
            for (int i = 0; i < stream.size(); i += piece)
                for (const PrinterCommand &c : decoder.feed(stream.mid(i, piece)))
                    got << PrinterCodec::describe(c);
            // Text without a line feed behind it does not come out of feed; it is fetched here,
            // which puts it after all the commands.
            if (!decoder.pendingText().isEmpty())
                got << "text \"" + QString::fromLatin1(decoder.pendingText()) + "\"";
            QCOMPARE(got, lines);
        }
    }

    void answersPerState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QByteArray>("status1");
        QTest::addColumn<QByteArray>("status2");
        QTest::addColumn<QByteArray>("status4");
        // 12 is the answer with nothing to report, and the other rows set bits on top of it. Low
        // paper adds 0C to the answer about the roll and leaves the first two alone.
        QTest::newRow("online") << "online" << bytes("12") << bytes("12") << bytes("12");
        QTest::newRow("low paper") << "low-paper" << bytes("12") << bytes("12") << bytes("1e");
        // Being off-line adds 08 to the first answer, and the second names the cause: 12 | 04 = 16
        // for the cover, 12 | 08 = 1A for the feed, 12 | 20 = 32 for no paper and 12 | 40 = 52 for
        // unknown.
        QTest::newRow("cover open") << "cover-open" << bytes("1a") << bytes("16") << bytes("12");
        QTest::newRow("paper feed") << "paper-feed" << bytes("1a") << bytes("1a") << bytes("12");
        QTest::newRow("out of paper") << "out-of-paper" << bytes("1a") << bytes("32") << bytes("12");
        QTest::newRow("unknown cause") << "unknown-cause" << bytes("1a") << bytes("52") << bytes("12");
        // The number is hex and holds the cause bits themselves: 12 | 24 = 36, the cover and paper
        // bits together.
        QTest::newRow("cause 24") << "cause 24" << bytes("1a") << bytes("36") << bytes("12");
        QTest::newRow("silent") << "silent" << QByteArray() << QByteArray() << QByteArray();
    }
    void answersPerState()
    {
        QFETCH(QString, state);
        QFETCH(QByteArray, status1);
        QFETCH(QByteArray, status2);
        QFETCH(QByteArray, status4);
        PrinterSimulator sim;
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        PrinterSimulator::State s;
        quint8 cause = 0;
        QVERIFY(PrinterSimulator::parseState(state, &s, &cause));
        sim.setState(s, cause);
        DisplayEnd display(TestRoot::root() + "/dev/ttymxc3");
        QVERIFY(display.isOpen());
        display.send(bytes("100401"));
        // Each answer is collected before the next query goes out, so a byte cannot be credited to
        // the wrong query.
        QCOMPARE(display.receive(200), status1);
        display.send(bytes("100402"));
        QCOMPARE(display.receive(200), status2);
        display.send(bytes("100404"));
        QCOMPARE(display.receive(200), status4);
        // The raw bytes are kept in all the states tried here, including the silent one that
        // answers nothing.
        QCOMPARE(sim.receivedBytes(), bytes("100401100402100404"));
    }

    void identityAnswersAndUnplugging()
    {
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        // The answer is given as whole bytes, here 5F and the closing 00 with no name between
        // them. For D in the next line, true means that no answer comes at all.
        sim.setInfoAnswer('C', bytes("5f00"));
        sim.setInfoAnswer('D', QByteArray(), true);
        {
            // The block closes the display's descriptor before the printer is unplugged.
            DisplayEnd display(TestRoot::root() + "/dev/ttymxc3");
            display.send(bytes("1d4942"));
            QCOMPARE(display.receive(200), bytes("5f") + "PRINTCO" + bytes("00"));
            display.send(bytes("1d4943"));
            QCOMPARE(display.receive(200), bytes("5f00"));
            display.send(bytes("1d4944"));
            QCOMPARE(display.receive(200), QByteArray());
        }
        const QString link = TestRoot::root() + "/dev/ttymxc3";
        sim.setState(PrinterSimulator::Unplugged);
        // exists follows the link and is false for a dangling one too, so isSymLink has to confirm
        // that the link itself is gone.
        QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
        sim.setState(PrinterSimulator::Online);
        QVERIFY(QFileInfo(link).isSymLink());
        // The link was removed and made again, so the display opens it afresh.
        DisplayEnd again(link);
        again.send(bytes("100401"));
        QCOMPARE(again.receive(200), bytes("12"));
    }

    void programFollowsItsStateFile()
    {
        // A root of its own keeps the program's link, state file and trace apart from those of the
        // simulators in this process.
        const QString root = TestRoot::root() + "/program";
        QProcess sim;
        sim.setProcessChannelMode(QProcess::ForwardedChannels);
        sim.start(TestRoot::builtProgram("tests/sim/printersim"), {"--root", root, "--quiet"});
        QVERIFY(sim.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(root + "/dev/ttymxc3").isSymLink(), 5000);
        QFile state(root + "/var/run/printersim.state");
        QVERIFY(state.open(QIODevice::ReadOnly));
        // The program puts its starting state into the file, so there is a valid word to read
        // before anyone writes one.
        QCOMPARE(state.readAll(), QByteArray("online\n"));
        state.close();
        {
            DisplayEnd display(root + "/dev/ttymxc3");
            display.send(bytes("100401"));
            QCOMPARE(display.receive(300), bytes("12"));
            QVERIFY(state.open(QIODevice::WriteOnly | QIODevice::Truncate));
            state.write("cover-open\n");
            state.close();
            // The program needs time to notice the changed file; a query sent at once could still
            // be answered as online.
            QTest::qWait(1200);
            // 1D 56 01 cuts without a feed value, unlike the 42 form, so the 07 behind it is read
            // as a byte of its own and named unknown. The print data draws no answer, which leaves
            // the single 1A for the query.
            display.send(bytes("100401") + bytes("1b40") + "Hello\n" + bytes("1d6b04") + "*7*" + bytes("00") + bytes("1d560107"));
            QCOMPARE(display.receive(300), bytes("1a"));
        }
        QVERIFY(state.open(QIODevice::WriteOnly | QIODevice::Truncate));
        state.write("unplugged\n");
        state.close();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo(root + "/dev/ttymxc3").isSymLink(), 3000);
        sim.terminate();
        // The trace is read only after the program has ended, so nothing more can be added to it.
        QVERIFY(sim.waitForFinished(5000));
        QFile trace(root + "/var/log/printersim.log");
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(trace.readAll());
        // Each entry has to occur somewhere in the trace; their order is not checked.
        for (const char *line : {"received status query 1 (printer status)", "answered 12", "state cover-open", "answered 1A",
                                 "received initialise", "received text \"Hello\"", "received CODE39 barcode \"*7*\"", "received partial cut",
                                 "received unknown byte 07", "state unplugged"})
            QVERIFY2(text.contains(QLatin1String(line)), qPrintable(QString::fromLatin1(line) + "\n" + text));
    }
};

DU_TEST_MAIN(TestPrinterSim)
#include "tst_printersim.moc"
