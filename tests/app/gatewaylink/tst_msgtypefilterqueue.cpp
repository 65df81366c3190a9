// The gateway link's transmit queue: order, priority, the type filter that
// holds data back during a pause, the repeated announcement and the counter.

#include "MsgTypeFilterQueue.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Entry = MsgTypeFilterQueue_c::struct_MsgQueue;
// Types a dequeue must pass over, not those it may take: with this list an entry of type 0 stays
// in the queue and one of type 2 goes out.
const QList<unsigned short> pauseFilter{0, 260};

Entry entry(quint16 type, quint16 id)
{
    Entry e;
    e.MsgType = type;
    e.ElementID = id;
    e.DataLength = 1;
    e.Data[0] = quint8(id);
    return e;
}

// The entry is filled with id 0xFFFF first, an id no test queues, so a dequeue that takes nothing
// shows as 0xFFFF. The default filter is empty and holds nothing back.
quint16 takeId(MsgTypeFilterQueue_c &q, const QList<unsigned short> &filter = {})
{
    Entry e = entry(99, 0xFFFF);
    q.deQueue(e, filter);
    return e.ElementID;
}

} // namespace

class TestMsgTypeFilterQueue : public QObject
{
    Q_OBJECT

private slots:
    void filterSkipsHeldTypesAndKeepsTheirPlace()
    {
        MsgTypeFilterQueue_c q(0);
        q.enQueue(entry(0, 1)); // A data
        q.enQueue(entry(2, 2)); // B request
        q.enQueue(entry(0, 3)); // C data
        // With a filter, isEmpty tells whether something could be taken now, not whether the queue
        // holds anything: after B is out it is true while count is still 2.
        QVERIFY(!q.isEmpty(pauseFilter));
        QCOMPARE(takeId(q, pauseFilter), quint16(2));
        QVERIFY(q.isEmpty(pauseFilter));
        // Nothing qualifies: nothing taken, the entry untouched.
        QCOMPARE(takeId(q, pauseFilter), quint16(0xFFFF));
        QCOMPARE(q.count(), 2);
        QCOMPARE(takeId(q), quint16(1));
        QCOMPARE(takeId(q), quint16(3));
        QVERIFY(q.isEmpty());
        QCOMPARE(takeId(q), quint16(0xFFFF));
    }

    void priorityGoesFirstAndTheEntryIsCopiedWhole()
    {
        MsgTypeFilterQueue_c q(0);
        for (quint16 id = 1; id <= 3; ++id)
            q.enQueue(entry(0, id));
        Entry urgent = entry(4, 8190);
        // 255 bytes with values 0 to 254: the last one, Data[254] = 254, shows that the copy does
        // not stop short.
        urgent.DataLength = 255;
        for (int i = 0; i < 255; ++i)
            urgent.Data[i] = quint8(i);
        q.enQueue(urgent, true);
        Entry out;
        q.deQueue(out);
        QCOMPARE(out.ElementID, quint16(8190));
        QCOMPARE(out.MsgType, quint16(4));
        QCOMPARE(int(out.DataLength), 255);
        QCOMPARE(int(out.Data[254]), 254);
        QCOMPARE(takeId(q), quint16(1));
    }

    void notEmptyIsAnnouncedOnceAndRepeatedUntilEmpty()
    {
        MsgTypeFilterQueue_c q(20);
        QSignalSpy notEmpty(&q, &MsgTypeFilterQueue_c::notEmpty);
        QSignalSpy empty(&q, &MsgTypeFilterQueue_c::empty);
        q.enQueue(entry(0, 1));
        QCOMPARE(notEmpty.count(), 1);
        q.enQueue(entry(0, 2)); // a waiting queue: the repetition announces it
        QCOMPARE(notEmpty.count(), 1);
        // Held back by the filter, the entries are still announced.
        QTRY_VERIFY(notEmpty.count() >= 4);
        // The filter holds both entries, so this takes nothing and must not signal empty. The next
        // two calls take one entry each, the filter {2} not touching type 0, and only the last of
        // them empties the queue.
        takeId(q, pauseFilter);
        QCOMPARE(q.count(), 2);
        takeId(q);
        takeId(q, {2});
        QCOMPARE(empty.count(), 1);
        QTest::qWait(30); // a repetition already due may still arrive
        const int settled = notEmpty.count();
        QTest::qWait(80);
        QCOMPARE(notEmpty.count(), settled);
    }

    void withoutRepeatEveryEntryIsAnnounced()
    {
        // With 0 there is no repetition to announce a second entry, so each enQueue has to signal
        // for itself.
        MsgTypeFilterQueue_c q(0);
        QSignalSpy notEmpty(&q, &MsgTypeFilterQueue_c::notEmpty);
        q.enQueue(entry(0, 1));
        q.enQueue(entry(0, 2));
        QCOMPARE(notEmpty.count(), 2);
    }

    void countGrowsOnlyWithQueuedEntries()
    {
        MsgTypeFilterQueue_c q(0);
        for (quint16 id = 1; id <= 5; ++id)
            q.enQueue(entry(0, id));
        for (int i = 0; i < 5; ++i)
            takeId(q);
        // The counter is a running total: neither taking entries nor clear lowers it, so five
        // entries and then one more give 6 on an empty queue.
        QCOMPARE(q.getMsgCount(), quint32(5));
        q.enQueue(entry(0, 6));
        q.clear();
        QVERIFY(q.isEmpty());
        QCOMPARE(q.getMsgCount(), quint32(6));
    }
};

DU_TEST_MAIN(TestMsgTypeFilterQueue)
#include "tst_msgtypefilterqueue.moc"
