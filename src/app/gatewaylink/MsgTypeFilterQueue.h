#pragma once

// The transmit queue of the gateway link. Any thread puts frames in; the
// transport thread takes them out, first in first out, urgent frames at the
// front. A filter of queue types lets the consumer pass over entries (data
// held back while the gateway has paused the display): those keep their
// place until the consumer asks without the filter. With a repeat interval
// notEmpty() is announced again every interval while entries remain, so a
// consumer that stops early is called again. The queue and its timer belong
// to the thread of their parent.

#include <QList>
#include <QMutex>
#include <QObject>

class QTimer;

class MsgTypeFilterQueue_c : public QObject
{
    Q_OBJECT
public:
    static const quint16 DATA_LEN_MAX = 255;

    // One entry; copied into and out of the queue.
    struct struct_MsgQueue
    {
        quint8 DataLength = 0;
        quint16 MsgType = 0; // queue type (the transport's enum_QL_MSG_TYPE, with 256 and 260)
        quint16 ElementID = 0;
        quint8 Data[DATA_LEN_MAX] = {};
        // The sender's mark of a frame whose delivery it follows (0: none).
        quint32 Ticket = 0;
    };

    // notEmptyTimeoutMs: repeat interval of notEmpty(), 0 for none.
    explicit MsgTypeFilterQueue_c(unsigned short notEmptyTimeoutMs, QObject *parent = nullptr);
    ~MsgTypeFilterQueue_c() override;

    // Adds a copy, at the front with priority. Any thread.
    void enQueue(const struct_MsgQueue &entry, bool priority = false);
    // True when no entry has a type outside the filter (empty filter: no entry).
    bool isEmpty(const QList<unsigned short> &filter = QList<unsigned short>()) const;
    // Moves the first entry whose type is not in the filter into entry; when
    // none qualifies, nothing is removed and entry is left as it was.
    void deQueue(struct_MsgQueue &entry, const QList<unsigned short> &filter = QList<unsigned short>());
    // Entries ever queued (never decreases, not even by clear()).
    quint32 getMsgCount() const;
    // Removes every entry without a signal.
    void clear();
    // Removes every entry of that queue type (empty() when none is left); the count removed.
    int removeType(unsigned short type);
    int count() const;

signals:
    void notEmpty();
    void empty();

public slots:
    void slot_StartTimer();
    void slot_StopTimer();

private:
    mutable QMutex m_QLock{QMutex::Recursive};
    QList<struct_MsgQueue> m_Queue;
    const quint16 m_NotEmptyTimeout;
    QTimer *mptr_NotEmptyTimeout = nullptr;
    quint32 msgCount = 0;
};
