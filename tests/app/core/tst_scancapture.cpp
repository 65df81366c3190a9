/*
 * Sends made-up key events to a plain receiver on which the model sits as an event filter, and
 * checks which bursts of keys become a serial number. type() plays the time-out by calling the
 * model's slot itself, so the table cases need no waiting, while the last two tests run the real
 * timer. One model serves the whole run, so init() ends a leftover burst and sets a known header
 * and number before each test.
 */
#include "LogCapture.h"
#include "Model.h"
#include "MyApplication.h"
#include "TestRoot.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// A receiver that counts the key presses that reach it.
class Receiver : public QObject
{
public:
    int keys = 0;
    // An event filter sees an event before its target does, so a press counted here is one the
    // model let through.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++keys;
        return QObject::event(e);
    }
};

int keyFor(QChar c)
{
    if (c == '\n')
        return Qt::Key_Return;
    if (c == '\t')
        return Qt::Key_Tab;
    // The digit keys follow each other from Key_0, so '7' gives Key_0 + 7. The bound of 128 keeps
    // out digits of other scripts, for which isDigit() is true as well.
    if (c.isDigit() && c.unicode() < 128)
        return Qt::Key_0 + (c.unicode() - '0');
    if (c.unicode() < 128 && c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A'); // letter keys are upper case
    return c.toUpper().unicode(); // punctuation, blanks and Latin-1 letters share their key codes
}

} // namespace

class TestScanCapture : public QObject
{
    Q_OBJECT
    Model_c *m = nullptr;
    Receiver receiver;

    // Types text as a reader in keyboard mode would; "|" stands for a pause
    // that ends the burst (the capture timer's time-out).
    void type(const QString &text)
    {
        for (const QChar c : text) {
            if (c == '|') {
                m->slot_CharCaptureTimeout();
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, keyFor(c), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&receiver, &press);
            QKeyEvent release(QEvent::KeyRelease, keyFor(c), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&receiver, &release);
        }
    }

    QTimer *timer() { return m->findChild<QTimer *>("charCaptureTimer"); }

private slots:
    void initTestCase()
    {
        MyApplication::placeNativeSettingsBelowRoot();
        LogCapture::install(LogCapture::PassOn::Nothing);
        m = new Model_c(this);
        m->init();
        receiver.installEventFilter(m);
    }

    void init()
    {
        timer()->stop();
        // This must come before the two setters: after the row without a time-out the buffer still
        // holds DV00123456, and evaluating it later would overwrite KM00 and 999.
        m->slot_CharCaptureTimeout(); // empty
        m->productHeaderSet(Model_c::PRODUCT_HEADER_KM00);
        m->serialNumberSet(999);
        LogCapture::clear();
    }

    void burst_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("serialText");
        QTest::addColumn<int>("changes");
        QTest::newRow("last ten of twelve") << "XXDV00123456|" << "DV00123456" << 2;
        QTest::newRow("nine characters, then emptied") << "DV0012345|6|" << "KM00000999" << 0;
        // The header KM00 is known, but "00004A" does not parse as a number and so is stored as 0.
        QTest::newRow("number that is no number") << "KM0000004A|" << "KM00000000" << 2;
        // The bursts hold six and eight characters, so neither reaches the ten a serial number
        // needs.
        QTest::newRow("pause splits two bursts") << "DV0012|3456QZ00|" << "KM00000999" << 0;
        QTest::newRow("two scans") << "QZ00000001|DV00000002|" << "DV00000002" << 4;
        QTest::newRow("return at the end") << "DV00123456\n|" << "DV00123456" << 2;
        QTest::newRow("return inside") << "DV0012\n3456|" << "DV00123456" << 2;
        QTest::newRow("punctuation and blanks") << "DV-00 12.34,56\t|" << "DV00123456" << 2;
        QTest::newRow("typed in lower case") << "dv00123456|" << "DV00123456" << 2;
        QTest::newRow("unknown header") << "AB12123456|" << "KM00000999" << 0;
        QTest::newRow("other letters count") << QString::fromUtf8("DV00\u00c923456|") << "DV00000000" << 2;
        QTest::newRow("no time-out yet") << "DV00123456" << "KM00000999" << 0;
    }

    void burst()
    {
        QFETCH(QString, keys);
        QFETCH(QString, serialText);
        QFETCH(int, changes);
        QSignalSpy changed(m, &Model_c::signalserialNumberStringChanged);
        // The receiver's count runs on through all rows, so only the difference belongs to this
        // one.
        const int before = receiver.keys;
        type(keys);
        QCOMPARE(m->serialNumberStringGet(), serialText);
        QCOMPARE(changed.count(), changes);
        // Every key press still reaches its receiver.
        QCOMPARE(receiver.keys - before, keys.size() - keys.count('|'));

        // Only an evaluated scan is traced, never single keys.
        QVERIFY(LogCapture::lines().filter("eventFilter").isEmpty());
        // One scan gives two change signals but one log line: the row with two scans expects 4
        // signals and 2 lines.
        QCOMPARE(LogCapture::lines().filter("serial number set header - ").size(), changes / 2);
    }

    // An accepted key starts the one-second timer again; an ignored key
    // neither ends nor extends the burst.
    void timerRestarts()
    {
        QVERIFY(timer());
        QVERIFY(timer()->isSingleShot());
        QCOMPARE(timer()->interval(), 1000);
        type("D");
        QVERIFY(timer()->isActive());
        // With about 1000 ms left here, the 200 ms wait leaves about 800 if the ignored keys did
        // not restart the timer; 50 ms are allowed for jitter.
        const int started = timer()->remainingTime();
        QTest::qWait(200);
        type("\n.");
        const int afterIgnored = timer()->remainingTime();
        QVERIFY2(afterIgnored <= started - 150, qPrintable(QString("%1 %2").arg(started).arg(afterIgnored)));
        type("V");
        QVERIFY(timer()->remainingTime() >= afterIgnored + 100);
        timer()->stop();
    }

    void timeOutEvaluates()
    {
        timer()->setInterval(20);
        type("QZ00004711");
        QTRY_COMPARE(m->serialNumberStringGet(), QString("QZ00004711"));
        timer()->setInterval(1000);
    }
};

DU_TEST_MAIN(TestScanCapture)
#include "tst_scancapture.moc"
