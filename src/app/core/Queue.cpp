/*
 * Keeps fixed-width messages as one run of bytes under a lock and signals when they wait or run
 * out. enQueue() emits notEmpty(), which starts the optional timer; the timer's timeout emits
 * notEmpty() again until deQueue() takes the last message and emits empty().
 */
#include "Queue.h"

#include <QDebug>
#include <QTimer>

Queue_c::Queue_c(quint16 width, quint16 notEmptyTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_QWidth(width)
    , m_NotEmptyTimeout(notEmptyTimeoutMs)
{
    if (m_NotEmptyTimeout != 0) {
        mptr_NotEmptyTimeout = new QTimer(this);
        // These connections run the timer slots in the queue's own thread even when another thread
        // emits, as a QTimer must be started and stopped in the thread it lives in.
        connect(this, &Queue_c::notEmpty, this, &Queue_c::slot_StartTimer);
        connect(this, &Queue_c::empty, this, &Queue_c::slot_StopTimer);
        connect(mptr_NotEmptyTimeout, &QTimer::timeout, this, &Queue_c::notEmpty);
    }
}

void Queue_c::enQueue(const quint8 *data, bool priority)
{
    // Read under the lock but used after its release, so slots called directly by notEmpty() do
    // not run with the queue locked.
    bool wasEmpty;
    {
        std::lock_guard<std::recursive_mutex> lock(m_QLock);
        wasEmpty = m_Queue.empty();
        // At the front the message keeps its own byte order: it stands whole
        // ahead of everything waiting.
        m_Queue.insert(priority ? m_Queue.begin() : m_Queue.end(), data, data + m_QWidth);
    }
    // A queue with a re-kick timer that already held messages stays quiet:
    // the timer reaches the consumer again.
    if (wasEmpty || !mptr_NotEmptyTimeout)
        emit notEmpty();
}

void Queue_c::deQueue(quint8 *data)
{
    std::lock_guard<std::recursive_mutex> lock(m_QLock);
    if (m_Queue.empty())
        return;
    const std::size_t n = std::min<std::size_t>(m_QWidth, m_Queue.size());
    std::copy(m_Queue.begin(), m_Queue.begin() + n, data);
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + n);
    if (n < m_QWidth)
        qDebug() << "Queue_c::deQueue - Width Error";
    // Emitted with the lock still held; the mutex is recursive, so a directly connected slot may
    // call back into the queue.
    if (m_Queue.empty())
        emit empty();
}

bool Queue_c::isEmpty() const
{
    std::lock_guard<std::recursive_mutex> lock(m_QLock);
    return m_Queue.empty();
}

void Queue_c::clear()
{
    std::lock_guard<std::recursive_mutex> lock(m_QLock);
    m_Queue.clear();
}

void Queue_c::slot_StartTimer()
{
    if (mptr_NotEmptyTimeout)
        mptr_NotEmptyTimeout->start(m_NotEmptyTimeout);
}

void Queue_c::slot_StopTimer()
{
    if (mptr_NotEmptyTimeout)
        mptr_NotEmptyTimeout->stop();
}
