// The ESC/POS driver in its own thread beside the printer simulator: the
// status exchange (exact bytes, every answer, failed and missing reads),
// the identity queries (exact bytes, short and missing answers, stale input
// drained first, a stopped poll stays stopped), the port that cannot be
// opened or goes away and comes back, and writes that fail or find no port.
#include "BarcodePrinterEpsonTMT88V.h"
#include "ErrorLog.h"
#include "PrinterSimulator.h"
#include "PrinterTestSupport.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QThread>
#include <QtTest>

using Status = IBarcodePrinterComm_c::enum_BarcodePrinterStatus;
using PrinterTestSupport::errorLogText;

namespace {

// Takes the bytes as hex digits, so a zero byte can be written as "00"; in a plain C string it
// would end the text.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

} // namespace

// Each test runs its own driver and reads what it reported from the two lists. The driver's
// signals cross from its thread to this object, so they are delivered by the test's event loop and
// the lists need no lock; they fill only while a test waits.
class TestPrinterDriver : public QObject
{
    Q_OBJECT

    QThread *m_thread = nullptr;
    // Null when no threaded driver is running; cleanup() goes by this.
    BarcodePrinterEpsonTMT88V_c *m_driver = nullptr;
    QList<Status> m_statuses;
    QList<IBarcodePrinterComm_c::struct_printerInfo> m_infos;

    // A driver in its own thread, started as the thread table starts it.
    void startDriver()
    {
        m_statuses.clear();
        m_infos.clear();
        m_thread = new QThread;
        // Made without a parent, because moveToThread refuses an object that has one.
        m_driver = new BarcodePrinterEpsonTMT88V_c;
        m_driver->moveToThread(m_thread);
        // QThread emits started before its event loop runs, so taskInit has finished before any
        // queued call below reaches the driver, even one posted right after startDriver().
        connect(m_thread, &QThread::started, m_driver, &BarcodePrinterEpsonTMT88V_c::taskInit);
        connect(m_driver, &IBarcodePrinterComm_c::signalPrinterStatusChanged, this, [this](Status s) { m_statuses << s; });
        connect(m_driver, &IBarcodePrinterComm_c::signalPrinterInfoChanged, this,
                [this](IBarcodePrinterComm_c::struct_printerInfo i) { m_infos << i; });
        m_thread->start();
    }
    // Posts the slot by name and returns at once; calls run in the order posted. The result of
    // invokeMethod is dropped, so a misspelt name shows only as a wait that times out.
    void call(const char *slot) { QMetaObject::invokeMethod(m_driver, slot, Qt::QueuedConnection); }
    // One poll; the status it reported.
    Status poll()
    {
        // Counted before the call, so that an older report is not taken for this poll's. It relies
        // on the driver reporting after each poll even when the status is the same as before.
        const int before = m_statuses.size();
        call("onRequestPrinterStatus");
        if (!QTest::qWaitFor([&] { return m_statuses.size() > before; }, 5000))
            return Status(-1);
        return m_statuses.last();
    }
    bool pollingActive()
    {
        bool active = false;
        // The timers belong to the driver's thread, so they are looked at there. The blocking call
        // keeps the reference to the local valid and queues behind requests already posted; made
        // from the driver's own thread it would deadlock.
        QMetaObject::invokeMethod(m_driver, [&] {
            const QList<QTimer *> timers = m_driver->findChildren<QTimer *>();
            active = !timers.isEmpty() && timers.first()->isActive();
        }, Qt::BlockingQueuedConnection);
        return active;
    }

private slots:
    // Signals and calls queued between threads copy their arguments, which needs the status and
    // struct types known to Qt's meta-type system first.
    void initTestCase() { IBarcodePrinterComm_c::registerMetaTypes(); }

    // Runs after each test and each data row, also when a QVERIFY has returned early, so the tests
    // themselves need no tidying up.
    void cleanup()
    {
        // The port hooks are static and would outlive the driver into the next test; empty ones
        // give back the ordinary port.
        BarcodePrinterEpsonTMT88V_c::setPortIoForTesting({}, {});
        if (m_driver) {
            // Brought home before the thread ends, then deleted here.
            QMetaObject::invokeMethod(m_driver, [this] {
                call("onRequestPollingStop");
                m_driver->onRequestPollingStop();
                // An object can be moved only from the thread it lives in, hence from inside this
                // call. Afterwards it belongs to the test's thread and can be deleted here.
                m_driver->moveToThread(QCoreApplication::instance()->thread());
            }, Qt::BlockingQueuedConnection);
            m_thread->quit();
            // The thread must have ended before its QThread is deleted; destroying one that still
            // runs aborts the program.
            m_thread->wait();
            delete m_driver;
            delete m_thread;
            m_driver = nullptr;
            m_thread = nullptr;
        }
    }

    void statusExchange_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // The first query, 10 04 01, asks whether the printer is on line. If it is, 10 04 04 asks
        // the paper sensor; if not, 10 04 02 asks for the cause. The bytes expected in each row
        // show which branch was taken.
        QTest::newRow("online") << "online" << hex("100401100404") << int(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        QTest::newRow("low paper") << "low-paper" << hex("100401100404") << int(IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER);
        QTest::newRow("cover open") << "cover-open" << hex("100401100402") << int(IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN);
        QTest::newRow("paper feed") << "paper-feed" << hex("100401100402") << int(IBarcodePrinterComm_c::PRINTER_STATUS_PAPER_FEED);
        QTest::newRow("out of paper") << "out-of-paper" << hex("100401100402") << int(IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER);
        // 0x24 is 0x04 (cover open) plus 0x20 (paper end). Both bits are set, and the cover is the
        // one reported.
        QTest::newRow("cause 0x24: cover first") << "cause 24" << hex("100401100402") << int(IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN);
        QTest::newRow("cause 0x40: error") << "cause 40" << hex("100401100402") << int(IBarcodePrinterComm_c::PRINTER_STATUS_UNKNOWN_ERROR);
        // Without a first answer there is nothing to branch on, so no second query is written.
        QTest::newRow("silent") << "silent" << hex("100401") << int(IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING);
    }
    void statusExchange()
    {
        QFETCH(QString, state);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        PrinterSimulator::State s;
        quint8 cause = 0;
        QVERIFY(PrinterSimulator::parseState(state, &s, &cause));
        sim.setState(s, cause);
        // Stale bytes waiting in the port before the poll are not taken for answers.
        startDriver();
        QTRY_VERIFY(QFileInfo(TestRoot::root() + "/dev/ttymxc3").isSymLink());
        // Gives the driver time to open the port, so that the stale bytes land in a port already
        // open.
        QTest::qWait(100);
        sim.sendRaw(hex("1a1a"));
        QTest::qWait(50);
        QCOMPARE(int(poll()), status);
        // Compares all the simulator received, so an extra or repeated query fails as well as a
        // wrong one.
        QCOMPARE(sim.receivedBytes(), bytes);
    }

    void aPollBeforeTheThreadStartedOnlyReportsDisabled()
    {
        // Lives in the test's thread and never gets taskInit. The signal therefore arrives inside
        // the call, and no waiting is needed.
        BarcodePrinterEpsonTMT88V_c driver;
        QList<Status> got;
        connect(&driver, &IBarcodePrinterComm_c::signalPrinterStatusChanged, this, [&](Status s) { got << s; });
        driver.onRequestPrinterStatus();
        QCOMPARE(got, QList<Status>{IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED});
        QCOMPARE(driver.status(), IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED);
    }

    void aFailedSensorReadIsNotResponding()
    {
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        startDriver();
        QTest::qWait(100);
        // The second one-byte read (the paper sensor) fails.
        auto reads = std::make_shared<int>(0);
        // Only one-byte reads are counted. The first, answering 10 04 01, passes; the second is
        // taken off the port but reported as -1, so the driver sees an error and no byte is left
        // behind.
        BarcodePrinterEpsonTMT88V_c::setPortIoForTesting(
            [reads](QSerialPort *port, char *data, qint64 size) -> qint64 {
                if (size == 1 && ++*reads == 2) {
                    port->read(data, size);
                    return -1;
                }
                return port->read(data, size);
            },
            {});
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING);
        // The sensor query did go out, so the status comes from the failed read and not from a
        // query left unsent.
        QCOMPARE(sim.receivedBytes(), hex("100401100404"));
    }

    void identity_data()
    {
        QTest::addColumn<QByteArray>("makerAnswer");
        QTest::addColumn<bool>("makerSilent");
        QTest::addColumn<QByteArray>("modelAnswer");
        QTest::addColumn<bool>("modelSilent");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        QTest::newRow("all answered") << QByteArray() << false << QByteArray() << false << "PRINTCO RP-80 SIM" << "1.02 ESC/POS";
        // The separating space comes with the model name: none follows a lone maker name, while
        // the next row, without a maker, begins with one.
        QTest::newRow("model name missing") << QByteArray() << false << QByteArray() << true << "PRINTCO" << "1.02 ESC/POS";
        QTest::newRow("maker name missing") << QByteArray() << true << QByteArray() << false << " RP-80 SIM" << "1.02 ESC/POS";
        // An answer is a 5f, the text and a closing zero. Two bytes hold no text, so both names
        // are empty and only the space remains.
        QTest::newRow("two-byte answers") << hex("5f00") << false << hex("5f00") << false << " " << "1.02 ESC/POS";
    }
    void identity()
    {
        QFETCH(QByteArray, makerAnswer);
        QFETCH(bool, makerSilent);
        QFETCH(QByteArray, modelAnswer);
        QFETCH(bool, modelSilent);
        QFETCH(QString, model);
        QFETCH(QString, version);
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        // With an empty answer and silent false, the simulator keeps its own answer, as in the
        // first row.
        if (makerSilent || !makerAnswer.isEmpty())
            sim.setInfoAnswer('B', makerAnswer, makerSilent);
        if (modelSilent || !modelAnswer.isEmpty())
            sim.setInfoAnswer('C', modelAnswer, modelSilent);
        startDriver();
        QTest::qWait(100);
        // A late answer waiting in the port would shift every field.
        sim.sendRaw(hex("12"));
        QTest::qWait(50);
        call("onRequestPrinterInfo");
        QTRY_COMPARE_WITH_TIMEOUT(m_infos.size(), 1, 5000);
        QCOMPARE(m_infos.first().model, model);
        QCOMPARE(m_infos.first().version, version);
        QCOMPARE(m_infos.first().serialNumber, QString("SIM0001"));
        // Four queries of three bytes, 1d 49 and a letter: B maker, C model, A firmware version, D
        // serial number. They are the same in every row, so a missing answer does not stop the
        // later queries.
        QCOMPARE(sim.receivedBytes(), hex("1d49421d49431d49411d4944"));
    }

    void identityLeavesPollingAsItWas()
    {
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        startDriver();
        QTest::qWait(100);
        call("onRequestPollingStop");
        call("onRequestPrinterInfo");
        QTRY_COMPARE_WITH_TIMEOUT(m_infos.size(), 1, 5000);
        QVERIFY(!pollingActive());
        // The other direction: a poll timer that was running must still run after the identity has
        // been read.
        call("onRequestPollingStart");
        call("onRequestPrinterInfo");
        QTRY_COMPARE_WITH_TIMEOUT(m_infos.size(), 2, 5000);
        QVERIFY(pollingActive());
    }

    void portThatGoesAndComesBack()
    {
        // No device: the port cannot be opened, and nothing is written.
        startDriver();
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_CANT_OPEN_PORT);
        // An empty job is enough, as the closed port is noticed whatever the job holds.
        QMetaObject::invokeMethod(m_driver, "onRequestPrintIds", Qt::QueuedConnection,
                                  Q_ARG(IBarcodePrinterComm_c::struct_printData, IBarcodePrinterComm_c::struct_printData()));
        QTRY_VERIFY(errorLogText().contains("onRequestPrintIds: printer port not open, job not printed"));
        // Plugged in: the next poll opens it (on line without asking), the one after asks.
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        QCOMPARE(sim.receivedBytes(), QByteArray());
        sim.setState(PrinterSimulator::OutOfPaper);
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER);
        // Unplugged under the open port: can't open within two polls.
        sim.setState(PrinterSimulator::Unplugged);
        QTest::qWait(100);
        // The first poll may still use the dead port and get no answer, or may already fail to
        // open it. Only one such poll is allowed for.
        Status s = poll();
        if (s == IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING)
            s = poll();
        QCOMPARE(s, IBarcodePrinterComm_c::PRINTER_STATUS_CANT_OPEN_PORT);
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_CANT_OPEN_PORT);
        // Back: on line at the next poll.
        sim.setState(PrinterSimulator::Online);
        sim.clearReceived();
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        // Two polls but a single exchange: the first only opened the port again.
        QCOMPARE(sim.receivedBytes(), hex("100401100404"));
    }

    void aFailedWriteIsLogged()
    {
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        startDriver();
        QTest::qWait(100);
        // Leaves off the last byte, so a 3-byte query returns 2. The driver must take a short
        // count as a failure, not just a negative one.
        BarcodePrinterEpsonTMT88V_c::setPortIoForTesting({}, [](QSerialPort *port, const char *data, qint64 size) -> qint64 {
            return port->write(data, size - 1);
        });
        QCOMPARE(poll(), IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING);
        QVERIFY2(errorLogText().contains("BarcodePrinterEpsonTMT88V_c: write of 3 bytes failed (2 written)"), qPrintable(errorLogText()));
    }

    void printJobs()
    {
        PrinterSimulator sim;
        QVERIFY(sim.start(TestRoot::root()));
        startDriver();
        QTest::qWait(100);
        IBarcodePrinterComm_c::struct_printData receipt;
        receipt.name = "Latte";
        receipt.instructions2 = "Thanks";
        receipt.barcodeId = "105";
        QMetaObject::invokeMethod(m_driver, "onRequestPrintReceipt", Qt::QueuedConnection,
                                  Q_ARG(IBarcodePrinterComm_c::struct_printData, receipt));
        IBarcodePrinterComm_c::struct_printData empty;
        QMetaObject::invokeMethod(m_driver, "onRequestPrintReceipt", Qt::QueuedConnection,
                                  Q_ARG(IBarcodePrinterComm_c::struct_printData, empty));
        // Each job ends with a cut, so two cuts mean that both have come through.
        QTRY_COMPARE(sim.receivedOf(PrinterCommand::Cut).size(), 2);
        // Empty fields print no line. The three 0a bytes between the barcode settings are the
        // blank lines on the page, and the driver puts the CODE39 start and stop sign "*" round
        // the id: "105" goes out as "*105*". The closing zero ends the barcode data.
        QCOMPARE(sim.receivedBytes(), hex("1b40") + "Latte\n" + "Thanks\n" + hex("1b61010a1d68320a1d48020a1d6b04") + "*105*" + hex("00")
                                          + hex("1d56421e0a") + hex("1b401b61010a1d68320a1d48020a1d6b04") + "**" + hex("00")
                                          + hex("1d56421e0a"));
        // The simulator's pages: the receipt as printed, line by line.
        QCOMPARE(sim.pages().size(), 2);
        QCOMPARE(sim.pages().at(0), (QStringList{"Latte", "Thanks", "", "", "", "|||| *105* ||||", "--- partial cut ---"}));
        QCOMPARE(sim.pages().at(1), (QStringList{"", "", "", "|||| ** ||||", "--- partial cut ---"}));
        QVERIFY(sim.traceLines().contains("page | |||| *105* ||||"));

        // An id that is not CODE39 data never reaches the port.
        sim.clearReceived();
        IBarcodePrinterComm_c::struct_printData bad;
        bad.name = "Latte";
        // The length 4 keeps the embedded zero. In the barcode command that zero would end the
        // data, and the printer would then take 1b 40 as its initialise command.
        bad.barcodeId = QString::fromLatin1("1\0\x1b@", 4);
        QMetaObject::invokeMethod(m_driver, "onRequestPrintReceipt", Qt::QueuedConnection, Q_ARG(IBarcodePrinterComm_c::struct_printData, bad));
        // The id list: initialise, the text, a full cut.
        IBarcodePrinterComm_c::struct_printData list;
        // The text goes out with one more line feed, which gives the blank line before the cut.
        list.machineInfo = "Barcode Printer Data\nLatte\n";
        list.name = "ignored";
        QMetaObject::invokeMethod(m_driver, "onRequestPrintIds", Qt::QueuedConnection, Q_ARG(IBarcodePrinterComm_c::struct_printData, list));
        QTRY_COMPARE(sim.receivedOf(PrinterCommand::Cut).size(), 1);
        // The refused receipt was queued first, so these bytes being the list alone shows that
        // nothing of it was written.
        QCOMPARE(sim.receivedBytes(), hex("1b40") + "Barcode Printer Data\nLatte\n\n" + hex("1d56411e0a"));
        QCOMPARE(sim.pages(), (QList<QStringList>{{"Barcode Printer Data", "Latte", "", "--- full cut ---"}}));
        QVERIFY2(errorLogText().contains("onRequestPrintReceipt: barcode id is not CODE39 data, receipt not printed"), qPrintable(errorLogText()));
    }
};

DU_TEST_MAIN(TestPrinterDriver)
#include "tst_printerdriver.moc"
