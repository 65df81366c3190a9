// The byte-message queue: order rules, the re-kick period and many producers.
#include "Queue.h"
#include "TestRoot.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <vector>

namespace {
// Tests the queue with messages of 268 bytes whose content gives away a mixed-up, torn or
// misplaced message. The first cases work on one thread and check output order, the notEmpty and
// empty signals, and the re-kick timer, whose period is the second constructor argument in
// milliseconds (0 turns it off). The last one has several threads putting messages while the
// test's thread takes them out through notEmpty.
constexpr quint16 Width = 268;

// A message whose every byte tells its tag and position.
QByteArray message(quint8 tag)
{
    QByteArray m(Width, '\0');
    // The tag is mixed with the position, modulo 256: tag 'a' (97) gives 97, 102, 111 for the
    // first three bytes. Two different tags differ at each position.
    for (int i = 0; i < Width; ++i)
        m[i] = char(tag ^ quint8(i * 7));
    return m;
}

// The queue gets a bare pointer without a length, so m must hold Width bytes.
void put(Queue_c &q, const QByteArray &m, bool priority = false)
{
    q.enQueue(reinterpret_cast<const quint8 *>(m.constData()), priority);
}

// On an empty queue the buffer stays untouched and the result is all zeros, so check isEmpty first
// where that matters.
QByteArray take(Queue_c &q)
{
    QByteArray m(Width, '\0');
    q.deQueue(reinterpret_cast<quint8 *>(m.data()));
    return m;
}
} // namespace

class TestQueue : public QObject
{
    Q_OBJECT
private slots:
    void order_data()
    {
        // Each step: a tag, upper case for priority. Expected: tags in output order.
        QTest::addColumn<QString>("puts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fifo") << "abc" << "abc";
        QTest::newRow("priority ahead of all") << "abcP" << "Pabc";
        // P goes ahead of a, then Q ahead of P: priority messages come out last in, first out.
        QTest::newRow("two priority newest first") << "aPQ" << "QPa";
        QTest::newRow("priority into empty") << "Pa" << "Pa";
    }

    void order()
    {
        QFETCH(QString, puts);
        QFETCH(QString, expected);
        Queue_c q(Width, 0);
        // Case sets only the priority flag; the tag is the lower-case letter, so 'P' is stored as
        // message('p').
        for (QChar c : puts)
            put(q, message(quint8(c.toLower().toLatin1())), c.isUpper());
        for (QChar c : expected) {
            QVERIFY(!q.isEmpty());
            QCOMPARE(take(q), message(quint8(c.toLower().toLatin1())));
        }
        QVERIFY(q.isEmpty());
    }

    void signalsWithoutTimer()
    {
        Queue_c q(Width, 0);
        QSignalSpy notEmpty(&q, &Queue_c::notEmpty);
        QSignalSpy empty(&q, &Queue_c::empty);
        put(q, message(1));
        put(q, message(2));
        QCOMPARE(notEmpty.count(), 2); // every put, with no re-kick timer
        take(q);
        QCOMPARE(empty.count(), 0);
        take(q);
        QCOMPARE(empty.count(), 1);

        // An empty queue leaves the buffer alone and stays quiet.
        QByteArray buffer(Width, 'x');
        q.deQueue(reinterpret_cast<quint8 *>(buffer.data()));
        QCOMPARE(buffer, QByteArray(Width, 'x'));
        QCOMPARE(empty.count(), 1);
    }

    void rekickWhileWaiting()
    {
        Queue_c q(Width, 100);
        QSignalSpy notEmpty(&q, &Queue_c::notEmpty);
        QSignalSpy empty(&q, &Queue_c::empty);
        QElapsedTimer clock;
        clock.start();
        put(q, message(1));
        put(q, message(2)); // already waiting: no signal of its own
        QCOMPARE(notEmpty.count(), 1);

        // One signal from the first put and three re-kicks at about 100, 200 and 300 ms make four.
        // The lower bound of 290 ms leaves room for timer rounding, the upper one for a busy
        // machine.
        QTRY_COMPARE_WITH_TIMEOUT(notEmpty.count(), 4, 1000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 290 && elapsed < 700, qPrintable(QString::number(elapsed)));

        take(q);
        take(q);
        QCOMPARE(empty.count(), 1);
        const int kicks = notEmpty.count();
        QTest::qWait(250);
        QCOMPARE(notEmpty.count(), kicks); // the period stopped with the last message
    }

    // clear empties the queue but leaves the timer running, so notEmpty goes on over an empty
    // queue. Taking the last message of the next put stops it; 150 ms, three periods, would show a
    // further kick.
    void clearKeepsTimerUntilNextCycle()
    {
        Queue_c q(Width, 50);
        QSignalSpy notEmpty(&q, &Queue_c::notEmpty);
        put(q, message(1));
        q.clear();
        QVERIFY(q.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(notEmpty.count() >= 3, 1000); // still re-kicks
        put(q, message(2));
        take(q);
        const int kicks = notEmpty.count();
        QTest::qWait(150);
        QCOMPARE(notEmpty.count(), kicks);
    }

    // Producers on several threads, a consumer on this one taking one
    // message per notEmpty: every message arrives whole, each producer's in
    // its own order.
    void manyProducers()
    {
        constexpr int Producers = 4;
        constexpr int PerProducer = 2000;
        Queue_c q(Width, 10);
        std::vector<int> next(Producers, 0);
        int received = 0;
        bool intact = true;
        // With this as the context object, signals emitted on producer threads are queued to the
        // test's thread, so next, received and intact need no lock. The loop drains the queue,
        // because a put into a waiting queue gives no signal of its own.
        connect(&q, &Queue_c::notEmpty, this, [&]() {
            while (!q.isEmpty()) {
                QByteArray m(Width, '\0');
                q.deQueue(reinterpret_cast<quint8 *>(m.data()));
                const int producer = quint8(m[0]);
                // The sequence number needs two bytes, low one first: 1999 is stored as 207 and 7
                // (7 * 256 + 207).
                const int seq = quint8(m[1]) | (quint8(m[2]) << 8);
                // The range check comes first, so a corrupt producer byte can't index past next.
                bool ok = producer < Producers && seq == next[producer];
                for (int i = 3; ok && i < Width; ++i)
                    ok = quint8(m[i]) == quint8(producer * 31 + seq + i);
                intact = intact && ok;
                if (producer < Producers)
                    next[producer] = seq + 1;
                ++received;
            }
        });

        QList<QThread *> threads;
        for (int p = 0; p < Producers; ++p) {
            threads << QThread::create([&q, p]() {
                // One buffer is refilled for each message, so intact messages also show that
                // enQueue copies the bytes before it returns.
                quint8 m[Width];
                for (int seq = 0; seq < PerProducer; ++seq) {
                    m[0] = quint8(p);
                    m[1] = quint8(seq);
                    m[2] = quint8(seq >> 8);
                    for (int i = 3; i < Width; ++i)
                        m[i] = quint8(p * 31 + seq + i);
                    q.enQueue(m);
                }
            });
        }
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            // wait doesn't run this thread's event loop: queued signals are held back and messages
            // pile up until the QTRY below starts taking them.
            QVERIFY(t->wait(20000));
            delete t;
        }
        QTRY_COMPARE_WITH_TIMEOUT(received, Producers * PerProducer, 10000);
        QVERIFY(intact);
        QVERIFY(q.isEmpty());
    }
};

DU_TEST_MAIN(TestQueue)
#include "tst_queue.moc"
