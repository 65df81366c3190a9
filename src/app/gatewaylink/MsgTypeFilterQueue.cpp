/*
 * Keeps frames in a mutex-guarded list that is filled at either end and emptied from the front
 * through a type filter. Adding to an empty list emits notEmpty, which also starts the optional
 * repeat timer; taking the last entry emits empty, which stops it. The timer's timeout is wired to
 * notEmpty itself, so the announcement repeats without the producers' help.
 */
#include "MsgTypeFilterQueue.h"

#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

MsgTypeFilterQueue_c::MsgTypeFilterQueue_c(unsigned short notEmptyTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_NotEmptyTimeout(notEmptyTimeoutMs)
{
    if (m_NotEmptyTimeout != 0) {
        mptr_NotEmptyTimeout = new QTimer(this);
        // A frame may be added in another thread; the default connection then queues this slot to
        // the timer's own thread, where a QTimer has to be started.
        connect(this, &MsgTypeFilterQueue_c::notEmpty, this, &MsgTypeFilterQueue_c::slot_StartTimer);
        connect(this, &MsgTypeFilterQueue_c::empty, this, &MsgTypeFilterQueue_c::slot_StopTimer);
        connect(mptr_NotEmptyTimeout, &QTimer::timeout, this, &MsgTypeFilterQueue_c::notEmpty);
    }
}

MsgTypeFilterQueue_c::~MsgTypeFilterQueue_c() = default;

void MsgTypeFilterQueue_c::enQueue(const struct_MsgQueue &entry, bool priority)
{
    bool wasEmpty;
    {
        // The lock ends with this block, so a slot called directly by notEmpty does not run under
        // it.
        QMutexLocker lock(&m_QLock);
        wasEmpty = m_Queue.isEmpty();
        if (priority)
            m_Queue.prepend(entry);
        else
            m_Queue.append(entry);
        ++msgCount;
    }
    // With a repeat timer an entry added to a waiting queue is announced by
    // the next repetition.
    if (wasEmpty || !mptr_NotEmptyTimeout)
        emit notEmpty();
}

bool MsgTypeFilterQueue_c::isEmpty(const QList<unsigned short> &filter) const
{
    QMutexLocker lock(&m_QLock);
    if (filter.isEmpty())
        return m_Queue.isEmpty();
    for (const struct_MsgQueue &e : m_Queue) {
        if (!filter.contains(e.MsgType))
            return false;
    }
    return true;
}

void MsgTypeFilterQueue_c::deQueue(struct_MsgQueue &entry, const QList<unsigned short> &filter)
{
    // The mutex is recursive because isEmpty(filter), called below, locks it again.
    QMutexLocker lock(&m_QLock);
    int index = -1;
    if (filter.isEmpty()) {
        if (!m_Queue.isEmpty())
            index = 0;
    } else if (!isEmpty(filter)) {
        for (int i = 0; i < m_Queue.size(); ++i) {
            // With types 0, 4, 0 queued and a filter of 0, index 1 is taken; both entries of type
            // 0 stay in their order.
            if (!filter.contains(m_Queue.at(i).MsgType)) {
                index = i;
                break;
            }
        }
    }
    if (index < 0)
        return;
    entry = m_Queue.takeAt(index);
    if (m_Queue.isEmpty())
        emit empty();
}

quint32 MsgTypeFilterQueue_c::getMsgCount() const
{
    QMutexLocker lock(&m_QLock);
    return msgCount;
}

void MsgTypeFilterQueue_c::clear()
{
    QMutexLocker lock(&m_QLock);
    m_Queue.clear();
}

int MsgTypeFilterQueue_c::removeType(unsigned short type)
{
    QMutexLocker lock(&m_QLock);
    const int before = m_Queue.size();
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(), [type](const struct_MsgQueue &e) { return e.MsgType == type; }),
                  m_Queue.end());
    // A queue that was empty beforehand gives no signal, since nothing changed.
    if (before && m_Queue.isEmpty())
        emit empty();
    return before - m_Queue.size();
}

int MsgTypeFilterQueue_c::count() const
{
    QMutexLocker lock(&m_QLock);
    return m_Queue.size();
}

void MsgTypeFilterQueue_c::slot_StartTimer()
{
    if (mptr_NotEmptyTimeout)
        mptr_NotEmptyTimeout->start(m_NotEmptyTimeout);
}

void MsgTypeFilterQueue_c::slot_StopTimer()
{
    if (mptr_NotEmptyTimeout)
        mptr_NotEmptyTimeout->stop();
}
