/*
 * Keeps the records back to back in one byte list and emits both signals only after the mutex is
 * released, so a directly connected slot can call back into the queue without deadlock.
 */
#include "Queue.h"

#include <QMutexLocker>

#include <cstring>

Queue_c::Queue_c(int recordWidth, QObject *parent) : QObject(parent), m_width(recordWidth)
{
}

void Queue_c::enQueue(const char *record)
{
    {
        QMutexLocker lock(&m_mutex);
        m_bytes.append(record, m_width);
    }
    emit notEmpty();
}

int Queue_c::deQueue(char *destination)
{
    int moved = 0;
    bool nowEmpty = false;
    {
        QMutexLocker lock(&m_mutex);
        moved = qMin(m_width, m_bytes.size());
        std::memcpy(destination, m_bytes.constData(), size_t(moved));
        m_bytes.remove(0, moved);
        // A call on an already empty list moves nothing and emits nothing.
        nowEmpty = moved > 0 && m_bytes.isEmpty();
    }
    if (nowEmpty)
        emit empty();
    return moved;
}

bool Queue_c::isEmpty()
{
    QMutexLocker lock(&m_mutex);
    return m_bytes.isEmpty();
}

void Queue_c::clear()
{
    QMutexLocker lock(&m_mutex);
    m_bytes.clear();
}
