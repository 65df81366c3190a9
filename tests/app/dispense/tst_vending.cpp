// The card reader over the real link: the link runs in its own thread
// against the board simulator with a card reader fitted; the test runs the
// periodic tick itself and reads what reached the board. The settings are
// read back with our own INI reader, the free-vend row with the sqlite3 tool.
#include "AppPaths.h"
#include "BoardSimulator.h"
#include "DisplayLink.h"
#include "EventLog.h"
#include "EventManager.h"
#include "IniText.h"
#include "LinkThread.h"
#include "Locale.h"
#include "Model.h"
#include "TestRoot.h"
#include "Vending.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

QByteArray hex(const QString &s) { return BoardCodec::fromHex(s); }
BoardFrame frame(int type, int id, const char *data) { return {type, id, hex(QString::fromLatin1(data))}; }

// A frame the display never sends: all queued before it has reached the board.
const BoardFrame flushMarker{0, 1, QByteArray("\x7E", 1)};

QString text(const QVector<BoardFrame> &frames)
{
    QStringList out;
    for (const BoardFrame &f : frames)
        out << QString("%1 %2 %3").arg(f.type).arg(f.id).arg(BoardCodec::toHex(f.data)).trimmed();
    return out.join(" | ");
}

QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {"-batch", file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool boardConnected = false;

} // namespace

class TestVending : public QObject
{
    Q_OBJECT
    BoardSimulator sim;
    LinkThread link;
    QTimer *timer = nullptr;
    int answers = 0; // the reader's answers that reached the GUI thread

    QString working() const { return AppPaths.customizeSettingsIniWorkingGet(false) + "MachineSettings_Vending.ini"; }
    QString scratch() const { return AppPaths.customizeSettingsIniWorkingGet(false) + "MachineSettings_Vending_Scratch.ini"; }

    // Shipped settings in place of the working ones, loaded afresh.
    void loadSettings(const QByteArray &shipped)
    {
        QFile::remove(working());
        QFile::remove(scratch());
        const QString dir = AppPaths.customizeSettingsIniDefault();
        QDir().mkpath(dir);
        QFile f(dir + "MachineSettings_Vending_default.ini");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(shipped);
        f.close();
        Vending.init();
        timer = Vending.findChild<QTimer *>();
        QVERIFY(timer);
    }

    // Everything the display has sent since the last call.
    QVector<BoardFrame> sent()
    {
        DisplayLink.txFormattedMsg(DL_MSG_DATA, quint16(flushMarker.id), 1, reinterpret_cast<const quint8 *>(flushMarker.data.constData()));
        // (A frame the display sends on its own, e.g. after the board's
        // answer, may come after the marker: it is kept too.)
        [&] { QTRY_VERIFY(sim.received().contains(flushMarker)); }();
        QVector<BoardFrame> frames = sim.received();
        frames.removeAll(flushMarker);
        sim.clearReceived();
        return frames;
    }

    // One periodic tick; the mirror has the reader's answer afterwards.
    void tick()
    {
        Vending.slotVendingPeriodic();
        [&] { QTRY_COMPARE(int(Vending.cardReaderModeGet()), sim.cardReaderMode()); }();
    }

    // Ticks (as the timer would) until the mirror shows mode, now or on a
    // change since the call (a declined sale is reported once: the reader
    // ends its session and the next answer is ENABLED); false after 3 s.
    bool waitMode(int mode)
    {
        bool reached = int(Vending.cardReaderModeGet()) == mode;
        const QMetaObject::Connection seen = connect(&Vending, &Vending_c::signalCardReaderModeChanged, this,
                                                     [&] { reached = reached || int(Vending.cardReaderModeGet()) == mode; });
        QElapsedTimer t;
        t.start();
        while (!reached && t.elapsed() < 3000) {
            Vending.slotVendingPeriodic();
            QTest::qWait(20);
        }
        disconnect(seen);
        return reached;
    }

    // Reader data reset (switched off), the timer left to the test.
    void resetReader()
    {
        Vending.enable(false);
        sim.setCardReaderMode(BoardSimulator::CARD_MODE_DISABLED);
        boardConnected = true;
        QCoreApplication::processEvents();
        sent();
    }

    QVector<BoardFrame> group(const char *maker = "41 42 43 00")
    {
        QByteArray serial = Model.serialNumberStringGet().toLatin1().left(13);
        serial.append(QByteArray(13 - serial.size(), '\0'));
        QVector<BoardFrame> g = {frame(4, 8189, "01 00 66"), frame(0, 440, "00 00"), frame(0, 439, "FF FF")};
        if (maker)
            g << frame(0, 441, maker);
        g << BoardFrame{0, 442, serial} << BoardFrame{0, 443, QByteArray("MODEL-1234567")} << frame(0, 444, "31 31 30 30 00")
          << frame(4, 8189, "02 00 66");
        return g;
    }

    static QByteArray settings(const char *maker, bool enabled = false)
    {
        return QByteArray("[General]\nVersion=1\nEnabled=") + (enabled ? "true" : "false") + "\nManufacturerCode=" + maker +
               "\nModelNumber=MODEL-12345678901234\nMinPrice=0.5\nMaxPrice=9.75\n";
    }

private slots:
    void initTestCase()
    {
        Model.init();
        Model.serialNumberSet(4711);
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        sim.setCardReader(true);
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        link.threads.init();
        QTRY_VERIFY(DisplayLink.portReady());
        Vending.setIOConnectedSource([] { return boardConnected; });
        auto count = [this] { ++answers; };
        connect(&DisplayLink, &DisplayLink_c::signalVendingModeReceived, this, count);
        connect(&DisplayLink, &DisplayLink_c::signalVendingManufacturerCodeReceived, this, count);
        connect(&DisplayLink, &DisplayLink_c::signalVendingSerialNumberReceived, this, count);
        connect(&DisplayLink, &DisplayLink_c::signalVendingModelNumberReceived, this, count);
        connect(&DisplayLink, &DisplayLink_c::signalVendingSoftwareVersionReceived, this, count);

        // Enabled at start: the tick runs every 250 ms; switched on later, every 500 ms.
        loadSettings(settings("ABCD", true));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
        timer->stop();
        QCOMPARE(Vending.minPriceGet(), 0.5f);
        QCOMPARE(Vending.maxPriceGet(), 9.75f);
        QCOMPARE(Vending.readerManufacturerCode(), QString("Not Received From Device"));
        Vending.enable(false);
        QVERIFY(!timer->isActive());
        Vending.enable(true);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        timer->stop();
        resetReader();
    }

    void cleanupTestCase() { link.threads.close(); }

    // The configuration as the board captured it: 441 only for a code of
    // three characters or more, its first three then 0; serial and model
    // number cut at 13 and zero-filled; the version 11.00 as "1100" and 0.
    void configurationGroup_data()
    {
        QTest::addColumn<QByteArray>("maker");
        QTest::addColumn<QString>("element441");
        QTest::newRow("four characters") << QByteArray("ABCD") << "41 42 43 00";
        QTest::newRow("three characters") << QByteArray("XYZ") << "58 59 5A 00";
        QTest::newRow("two characters") << QByteArray("AB") << "";
        QTest::newRow("empty") << QByteArray("") << "";
    }
    void configurationGroup()
    {
        QFETCH(QByteArray, maker);
        QFETCH(QString, element441);
        loadSettings(settings(maker.constData()));
        resetReader();
        const int taken = sim.cardReaderGroupsTaken();
        tick();
        const QByteArray m441 = element441.toLatin1();
        QVector<BoardFrame> expected = group(element441.isEmpty() ? nullptr : m441.constData());
        QCOMPARE(text(sent()), text(expected + QVector<BoardFrame>{frame(2, 438, "00")}));
        QTRY_COMPARE(sim.cardReaderGroupsTaken(), taken + 1);
        QCOMPARE(text(sim.cardReaderGroup()), text(expected.mid(1, expected.size() - 2)));
        QVERIFY(Vending.configureSentGet());
    }

    // The charge in hundredths, big-endian; amounts the 16 bits cannot hold
    // are refused (655.36 would otherwise go out as 0).
    void charges_data()
    {
        QTest::addColumn<float>("amount");
        QTest::addColumn<QString>("data");
        QTest::newRow("1.50") << 1.50f << "00 96";
        QTest::newRow("0.53") << 0.53f << "00 35";
        QTest::newRow("2.675") << 2.675f << "01 0B";
        QTest::newRow("0") << 0.0f << "00 00";
        QTest::newRow("655.35") << 655.35f << "FF FF";
        QTest::newRow("655.36 refused") << 655.36f << "";
        QTest::newRow("negative refused") << -1.0f << "";
    }
    void charges()
    {
        QFETCH(float, amount);
        QFETCH(QString, data);
        loadSettings(settings("ABCD"));
        resetReader();
        tick();
        sent();
        Vending.chargeUserSend(amount);
        QCOMPARE(text(sent()), data.isEmpty() ? QString() : "5 7521 " + data);
    }

    // Sequences of ticks and board states, with everything the display sent.
    // Steps: tick, absent/present (the machine model's board status), abort
    // (the board aborts the next group 102), mode N (the reader's mode),
    // controls (the six sale messages), value (a reader value arrives).
    void sequencing_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("modeSignals");
        const QString G = "GROUP";
        QTest::newRow("board absent: only the mode request")
            << QStringList{"absent", "tick", "tick"} << QStringList{"2 438 00", "2 438 00"} << 1;
        QTest::newRow("configured once the board is there")
            << QStringList{"mode 1", "absent", "tick", "present", "tick", "tick"} << QStringList{"2 438 00", G, "2 438 00", "2 438 00"}
            << 1;
        QTest::newRow("board lost after configuring: reset, then configured again")
            << QStringList{"mode 1", "tick", "absent", "tick", "present", "tick"}
            << QStringList{G, "2 438 00", "2 438 00", G, "2 438 00"} << 3;
        QTest::newRow("group aborted: sent again at once")
            << QStringList{"abort", "tick"} << QStringList{G, "2 438 00", G} << 1;
        QTest::newRow("sale messages only once configured")
            << QStringList{"controls", "tick", "controls"}
            << QStringList{G, "2 438 00", "5 7520 02", "5 7520 01", "5 7521 00 96", "5 7522 00", "5 7523 00", "5 7524 00"} << 1;
        QTest::newRow("same mode twice: one signal")
            << QStringList{"mode 1", "tick", "tick"} << QStringList{G, "2 438 00", "2 438 00"} << 1;
        QTest::newRow("reader values asked for from mode 3 on, until they arrive")
            << QStringList{"mode 1", "tick", "tick", "mode 3", "tick", "tick", "tick"}
            << QStringList{G,          "2 438 00", "2 438 00", "2 438 00", "2 441 00", "2 442 00", "2 443 00", "2 444 00",
                           "2 438 00", "2 438 00"}
            << 2;
    }
    void sequencing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(int, modeSignals);
        loadSettings(settings("ABCD"));
        resetReader();
        QSignalSpy modes(&Vending, &Vending_c::signalCardReaderModeChanged);
        QStringList got;
        auto record = [&](const QVector<BoardFrame> &frames) {
            for (int i = 0; i < frames.size(); ++i) {
                if (frames.at(i) == frame(4, 8189, "01 00 66")) { // a whole group counts as one entry
                    QCOMPARE(text(frames.mid(i, group().size())), text(group()));
                    got << "GROUP";
                    i += group().size() - 1;
                } else {
                    got << text({frames.at(i)});
                }
            }
        };
        bool abortArmed = false;
        for (const QString &step : steps) {
            if (step == "tick") {
                // Every request is answered, and an aborted group sent and
                // taken again, before the next step.
                const int answered = answers;
                const int taken = sim.cardReaderGroupsTaken();
                Vending.slotVendingPeriodic();
                QVector<BoardFrame> frames = sent();
                int requests = 0;
                for (const BoardFrame &f : frames)
                    requests += f.type == 2 ? 1 : 0;
                QTRY_VERIFY(answers - answered >= requests);
                if (abortArmed && frames.contains(frame(4, 8189, "02 00 66"))) {
                    QTRY_VERIFY(sim.cardReaderGroupsTaken() > taken);
                    frames += sent();
                    abortArmed = false;
                }
                record(frames);
            } else if (step == "absent" || step == "present") {
                boardConnected = step == "present";
            } else if (step == "abort") {
                sim.abortNextVendingGroup();
                abortArmed = true;
            } else if (step.startsWith("mode ")) {
                sim.setCardReaderMode(step.mid(5).toInt());
            } else if (step == "controls") {
                Vending.enableStateSend();
                Vending.disableStateSend();
                Vending.chargeUserSend(1.5f);
                Vending.successSend();
                Vending.failedSend();
                Vending.cancelledSend();
                record(sent());
            }
        }
        QCOMPARE(got, expected);
        QCOMPARE(modes.count(), modeSignals);
    }

    // The lost board resets the reader values; the next report of the reader
    // reaches the mirror even when it repeats the last one.
    void resetForgetsTheLastMode()
    {
        loadSettings(settings("ABCD"));
        resetReader();
        sim.setCardReaderMode(BoardSimulator::CARD_MODE_ENABLED);
        tick();
        tick();
        // The reader's reports come one by one: each is waited for.
        QTRY_COMPARE(Vending.readerSerialNumber(), QString("CR20240001"));
        QTRY_COMPARE(Vending.readerManufacturerCode(), QString("MDB"));
        QTRY_COMPARE(Vending.readerSoftwareVersion(), QString("0312"));
        boardConnected = false;
        Vending.slotVendingPeriodic();
        QCOMPARE(Vending.cardReaderModeGet(), Vending_c::VEND_MODE_INIT);
        QCOMPARE(Vending.readerSerialNumber(), QString("Reset - Not Received From Device"));
        QTRY_COMPARE(Vending.cardReaderModeGet(), Vending_c::VEND_MODE_ENABLED);

        Vending.slotVendingCardReaderModeReceived(13);
        QCOMPARE(Vending.cardReaderDebugModeText(), QString("UNKNOWN 13"));
        Vending.slotVendingCardReaderModeReceived(200);
        QCOMPARE(Vending.cardReaderDebugModeText(), QString("UNKNOWN 200"));
        Vending.slotVendingCardReaderModeReceived(12);
        QCOMPARE(Vending.cardReaderDebugModeText(), QString("VEND_MODE_ENABLED_ERROR"));
    }

    // A sale through the reader: enabled, card read, charged, then the
    // scripted outcome; the end of the sale brings the reader back.
    void sales_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("mode");
        QTest::newRow("approved") << int(BoardSimulator::CARD_APPROVED) << int(Vending_c::VEND_MODE_ENABLED_APPROVED);
        QTest::newRow("declined") << int(BoardSimulator::CARD_DECLINED) << int(Vending_c::VEND_MODE_ENABLED_DENIED);
        QTest::newRow("time-out") << int(BoardSimulator::CARD_TIMEOUT) << int(Vending_c::VEND_MODE_ENABLED_CARDREADERCANCELLED);
    }
    void sales()
    {
        QFETCH(int, outcome);
        QFETCH(int, mode);
        loadSettings(settings("ABCD"));
        resetReader();
        sim.setCardOutcome(BoardSimulator::CardOutcome(outcome), 50);
        tick();
        Vending.enableStateSend();
        QVERIFY(waitMode(Vending_c::VEND_MODE_ENABLED));
        sim.presentCard();
        QVERIFY(waitMode(Vending_c::VEND_MODE_ENABLED_CARDREAD));
        Vending.chargeUserSend(2.25f);
        QVERIFY(waitMode(Vending_c::VEND_MODE_ENABLED_W4APPROVAL) || int(Vending.cardReaderModeGet()) == mode);
        QCOMPARE(sim.cardCharges().last(), 225);
        QVERIFY(waitMode(mode));
        Vending.freeVendSet(true);
        const int end = mode == Vending_c::VEND_MODE_ENABLED_APPROVED ? 7522 : 7524;
        if (end == 7522)
            Vending.successSend(); // also ends free vend
        else
            Vending.cancelledSend(); // the reader has ended a declined sale already
        QTRY_VERIFY(std::any_of(sim.received().cbegin(), sim.received().cend(),
                                [end](const BoardFrame &f) { return f.type == 5 && f.id == end; }));
        QVERIFY(waitMode(Vending_c::VEND_MODE_ENABLED));
        QCOMPARE(Vending.freeVendGet(), mode != Vending_c::VEND_MODE_ENABLED_APPROVED);
        Vending.freeVendSet(false);
        // Only the settled sale's drink goes without a pay-at-register
        // receipt, and only that one drink.
        QCOMPARE(Vending.takeCardSaleSettled(), mode == Vending_c::VEND_MODE_ENABLED_APPROVED);
        QCOMPARE(Vending.takeCardSaleSettled(), false);
    }

    // Free vend: a paid remote order passes without a row only while the
    // reader is on; an operator's free vend is logged once per drink.
    void freeVend()
    {
        loadSettings(settings("ABCD"));
        resetReader();
        const QString db = EventLog.databaseFilePath();
        const QString rows = "select EventTrigger || '|' || Count || '|' || RunTime || '|' || Data1 || '|' || Data2 || '|' || Data3 "
                             "|| '|' || Data4 from tblEvents where Data4 = 'N/A' and Data3 = 'Large'";
        QSignalSpy changed(&Vending, &Vending_c::signalFreeVendChanged);

        Vending.slot_SetOrderPaid(true); // reader off
        QVERIFY(!Vending.freeVendGet());
        QCOMPARE(changed.count(), 0);

        Vending.enable(true);
        timer->stop();
        Vending.slot_SetOrderPaid(false);
        QVERIFY(!Vending.freeVendGet());
        Vending.slot_SetOrderPaid(true);
        QVERIFY(Vending.freeVendGet());
        QCOMPARE(changed.count(), 1);
        Vending.setCurrentDrinkSource([] { return Vending_c::struct_DrinkInfo{"Latte", "Large", "3.25"}; });
        Vending.freeVendLog();
        QCOMPARE(sqlite(db, rows), QString());

        // freeVendSet(false) ends the remote order's grant; the next free vend is logged.
        Vending.freeVendSet(false);
        Vending.freeVendSet(true);
        Vending.chargeUserSend(2.75f); // before the configuration: kept, not sent
        QCOMPARE(text(sent()), QString());
        Vending.freeVendLog();
        QTRY_COMPARE(sqlite(db, rows), "BEGIN|1|2.0|Latte\nLarge\n" + Locale.currencyString("3.25") + "|3.25|Large|N/A");
        QCOMPARE(Vending.freeVendCountGet(), 1u);
        Vending.setCurrentDrinkSource(nullptr);
        Vending.freeVendSet(false);
    }

    // Saves asked for by the link are held during a settings group, made
    // when it ends and dropped when it is aborted.
    void groupSave()
    {
        loadSettings(settings("ABCD"));
        resetReader();
        QCOMPARE(IniText::value(working(), "Enabled"), QString("false"));
        QSignalSpy enabled(&Vending, &Vending_c::sig_EnabledChanged);
        Vending.enable(true);
        timer->stop();
        QVERIFY(Vending.modified());
        QCOMPARE(IniText::value(scratch(), "Enabled"), QString("true"));
        Vending.slot_GroupSettingSaveSet(1);
        Vending.slot_Save();
        QCOMPARE(IniText::value(working(), "Enabled"), QString("false"));
        QCOMPARE(enabled.count(), 0);
        Vending.slot_GroupSettingSaveSet(2);
        QCOMPARE(IniText::value(working(), "Enabled"), QString("true"));
        QCOMPARE(enabled.count(), 1);
        QVERIFY(!Vending.modified());

        Vending.enable(false);
        Vending.slot_GroupSettingSaveSet(1);
        Vending.slot_Save();
        Vending.slot_GroupSettingSaveSet(255);
        QCOMPARE(IniText::value(working(), "Enabled"), QString("true"));
        QCOMPARE(enabled.count(), 1);
        QVERIFY(Vending.modified());
        QVERIFY(!Vending.groupSaveActiveGet());
        Vending.discardModified();
        QVERIFY(Vending.enableGet());
        // A plain save outside a group saves at once.
        Vending.enable(false);
        Vending.slot_Save();
        QCOMPARE(IniText::value(working(), "Enabled"), QString("false"));
        QCOMPARE(enabled.count(), 2);
    }
};

DU_TEST_MAIN(TestVending)
#include "tst_vending.moc"
