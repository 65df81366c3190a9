#include "Digital_IO.h"
#include "GPIO.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

namespace {

// The lines stay exported for the life of the process, so the services of
// this test are never destroyed; kept here, they stay reachable.
Digital_IO_c *services[64];
int serviceCount = 0;

Digital_IO_c *newService()
{
    Q_ASSERT(serviceCount < 64);
    return services[serviceCount++] = new Digital_IO_c;
}

QString lineFolder(int gpio)
{
    return QStringLiteral("/sys/class/gpio/gpio%1/").arg(gpio);
}

// What the kernel provides once a line is exported.
void makeLines(char level = '0', QList<int> without = {})
{
    QVERIFY(TestRoot::writeFile("/sys/class/gpio/export", ""));
    QVERIFY(TestRoot::writeFile("/sys/class/gpio/unexport", ""));
    for (int i = 0; i < 16; ++i) {
        if (without.contains(i))
            continue;
        QVERIFY(TestRoot::writeFile(lineFolder(488 + i) + "direction", "in"));
        QVERIFY(TestRoot::writeFile(lineFolder(488 + i) + "value", QByteArray(1, level) + "\n"));
    }
}

void setLine(int id, char level)
{
    QVERIFY(TestRoot::writeFile(lineFolder(488 + id) + "value", QByteArray(1, level) + "\n"));
}

} // namespace

class TestDigitalIO : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestRoot::clear(); }

    void setUpExportsAndDirects()
    {
        makeLines();
        for (int i = 0; i < 16; ++i)
            QVERIFY(TestRoot::writeFile(lineFolder(488 + i) + "direction", ""));
        Digital_IO_c *io = newService();
        io->init(0);
        QByteArray expected;
        for (int i = 488; i <= 503; ++i)
            expected += QByteArray::number(i);
        QCOMPARE(TestRoot::readFile("/sys/class/gpio/export"), expected);
        QCOMPARE(TestRoot::readFile(lineFolder(502) + "direction"), QByteArray("in"));
        QCOMPARE(TestRoot::readFile("/sys/class/gpio/unexport"), QByteArray());
    }

    // A line high at start has been accepted before init returns.
    void settlesAtStart()
    {
        makeLines('0');
        setLine(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED, '1');
        Digital_IO_c *io = newService();
        QSignalSpy high(io, &Digital_IO_c::sig_InputHigh);
        io->init(0);
        QCOMPARE(high.count(), 1);
        QCOMPARE(high.first().first().value<ushort>(), ushort(15));
        QVERIFY(io->value(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED));
        QVERIFY(!io->value(Digital_IO_c::DIG_ID_SCREEN_SHOT));
    }

    // With the real interval the lines settle on a timer: init returns at
    // once, nothing is reported or read as high until they are settled
    // (six polls, 600 ms), then the high line is reported once.
    void settlesWithoutBlocking()
    {
        makeLines('0');
        setLine(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED, '1');
        Digital_IO_c *io = newService();
        QSignalSpy high(io, &Digital_IO_c::sig_InputHigh);
        QSignalSpy settled(io, &Digital_IO_c::settled);
        QElapsedTimer t;
        t.start();
        io->init(100);
        QVERIFY2(t.elapsed() < 100, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!io->isSettled());
        io->update(); // the regular poll waits for the settling
        QTest::qWait(300);
        QCOMPARE(high.count(), 0);
        QVERIFY(!io->value(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED));
        QVERIFY(settled.wait(2000));
        QVERIFY(t.elapsed() >= 550);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(high.count(), 1);
        QCOMPARE(high.first().first().value<ushort>(), ushort(15));
        QVERIFY(io->value(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED));
        // From now on update() polls: a fall is reported after two readings.
        setLine(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED, '0');
        QSignalSpy low(io, &Digital_IO_c::sig_InputLow);
        io->update();
        io->update();
        QCOMPARE(low.count(), 1);
    }

    // Readings of one line, poll by poll ("1" high, "0" low), and the
    // signals expected after each poll ("H" rise, "L" fall, "." nothing).
    void debounce_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("readings");
        QTest::addColumn<QString>("signalled");
        QTest::addColumn<bool>("instantKeys");
        QTest::newRow("high for one poll") << 3 << "100" << "..." << false;
        QTest::newRow("high for two polls") << 3 << "1111" << ".H.." << false;
        QTest::newRow("high, then low for two") << 3 << "110011" << ".H.L.H" << false;
        QTest::newRow("bouncing") << 2 << "1010110" << ".....H." << false;
        QTest::newRow("screenshot held low") << 14 << "1100000000" << ".H.L......" << false;
        QTest::newRow("keys accepted at once") << 1 << "1010" << "HLHL" << true;
        QTest::newRow("other lines keep two") << 14 << "1010" << "...." << true;
    }

    void debounce()
    {
        QFETCH(int, line);
        QFETCH(QString, readings);
        QFETCH(QString, signalled);
        QFETCH(bool, instantKeys);
        makeLines('0');
        Digital_IO_c *io = newService();
        io->init(0);
        io->updateDebounceTimes(instantKeys);
        QSignalSpy high(io, &Digital_IO_c::sig_InputHigh);
        QSignalSpy low(io, &Digital_IO_c::sig_InputLow);
        QString seen;
        for (const QChar r : readings) {
            setLine(line, r.toLatin1());
            high.clear();
            low.clear();
            io->update();
            QVERIFY(high.count() + low.count() <= 1);
            if (high.count()) {
                seen += 'H';
                QCOMPARE(high.first().first().value<ushort>(), ushort(line));
            } else if (low.count()) {
                seen += 'L';
                QCOMPARE(low.first().first().value<ushort>(), ushort(line));
            } else {
                seen += '.';
            }
        }
        QCOMPARE(seen, signalled);
        QCOMPARE(io->value(ushort(line)), signalled.contains('H') && signalled.lastIndexOf('H') > signalled.lastIndexOf('L'));
    }

    // A line without a value file reads low at every poll: never a signal.
    void missingValueFile()
    {
        makeLines('1', {5});
        Digital_IO_c *io = newService();
        QSignalSpy high(io, &Digital_IO_c::sig_InputHigh);
        QSignalSpy low(io, &Digital_IO_c::sig_InputLow);
        io->init(0);
        for (int i = 0; i < 5; ++i)
            io->update();
        QCOMPARE(high.count(), 15); // every other line rose at start
        QCOMPARE(low.count(), 0);
        QVERIFY(!io->value(5));
        QVERIFY(!QFile::exists(TestRoot::root() + lineFolder(493) + "value")); // never created
    }

    // The value file is read again at every poll, also when it is replaced
    // (a new file under the same name) or goes (unexported: read low, so the
    // line falls after two polls) and comes back.
    void valueFileReplacedOrGone()
    {
        makeLines('0');
        Digital_IO_c *io = newService();
        QSignalSpy high(io, &Digital_IO_c::sig_InputHigh);
        QSignalSpy low(io, &Digital_IO_c::sig_InputLow);
        io->init(0);
        const QString file = TestRoot::root() + lineFolder(488 + 4) + "value";
        setLine(4, '1'); // written in place
        io->update();
        io->update();
        QCOMPARE(high.count(), 1);
        QVERIFY(QFile::remove(file));
        io->update();
        io->update();
        QCOMPARE(low.count(), 1);
        QVERIFY(!io->value(4));
        QVERIFY(TestRoot::writeFile(lineFolder(488 + 4) + "value.new", "1\n"));
        QVERIFY(QFile::rename(file + ".new", file));
        io->update();
        io->update();
        QCOMPARE(high.count(), 2);
        QVERIFY(io->value(4));
        QVERIFY(TestRoot::writeFile(lineFolder(488 + 4) + "value.new", "0\n"));
        // Replaced while open, as an atomic rename does.
        QCOMPARE(::rename(QFile::encodeName(file + ".new").constData(), QFile::encodeName(file).constData()), 0);
        io->update();
        io->update();
        QCOMPARE(low.count(), 2);
        QVERIFY(!io->value(4));
    }

    void polledOnlyAfterInit()
    {
        makeLines('1');
        Digital_IO_c *io = newService();
        QSignalSpy high(io, &Digital_IO_c::sig_InputHigh);
        io->update();
        io->update();
        QCOMPARE(high.count(), 0);
        QVERIFY(!io->value(1));
    }

    void valuesAndOutputs()
    {
        makeLines('0');
        Digital_IO_c *io = newService();
        io->init(0);
        QVERIFY(!io->value(16));
        QVERIFY(!io->value(0xFFFF));
        QVERIFY(!io->ioSimulated());
        // Line 0 (the audio enable among others) is an input: nothing driven.
        io->setvalue(Digital_IO_c::DIG_ID_AUDIO_EN, true);
        io->setvalue(16, true);
        QCOMPARE(TestRoot::readFile(lineFolder(488) + "value"), QByteArray("0\n"));

        // An output line is driven through its value file.
        QVERIFY(TestRoot::writeFile(lineFolder(510) + "direction", ""));
        QVERIFY(TestRoot::writeFile(lineFolder(510) + "value", "0"));
        GPIO_c *out = new GPIO_c(510, GPIO_c::GPIO_DIR_OUT);
        QCOMPARE(TestRoot::readFile(lineFolder(510) + "direction"), QByteArray("out"));
        out->setValue(true);
        QCOMPARE(TestRoot::readFile(lineFolder(510) + "value"), QByteArray("1"));
        QVERIFY(out->value());
        out->setValue(false);
        QVERIFY(!out->value());
        delete out; // released lines are unexported
        QVERIFY(TestRoot::readFile("/sys/class/gpio/unexport").endsWith("510"));
    }

    // The debounced levels are read on the GUI thread while the poll runs on
    // the polling thread.
    void pollOnAnotherThread()
    {
        makeLines('0');
        Digital_IO_c *io = newService();
        io->init(0);
        QThread poller;
        poller.setObjectName("SysMon Helper Thread");
        poller.start();
        QObject pollContext;
        pollContext.moveToThread(&poller);
        // Emitted on the polling thread: the spy takes it queued, in this one.
        ThreadSignalSpy high(io, SIGNAL(sig_InputHigh(ushort)));
        setLine(Digital_IO_c::DIG_ID_ADA_OK, '1');
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(&pollContext, [io] { io->update(); }, Qt::BlockingQueuedConnection);
        QVERIFY(io->value(Digital_IO_c::DIG_ID_ADA_OK));
        QTRY_COMPARE(high.count(), 1);
        poller.quit();
        poller.wait();
    }
};

DU_TEST_MAIN(TestDigitalIO)
#include "tst_digitalio.moc"
