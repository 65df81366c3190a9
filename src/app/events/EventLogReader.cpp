/*
 * Queues work on the reader's object once it lives in a running thread other than its home thread;
 * one mutex covers both that check and the end-of-thread flag, so nothing is queued after the end
 * is noted.
 */
#include "EventLogReader.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

EventLogReader_c &EventLogReader_c::instance()
{
    // Never deleted: once the thread table has moved it, it belongs to a
    // thread that lives as long as the process.
    static EventLogReader_c *reader = [] {
        auto *made = new EventLogReader_c;
        if (QCoreApplication *app = QCoreApplication::instance())
            made->moveToThread(app->thread());
        made->m_homeThread = made->thread();
        return made;
    }();
    return *reader;
}

QObject *EventLogReader_c::workerObject() { return &instance(); }

EventLogReader_c::EventLogReader_c(QObject *parent)
    : QObject(parent)
{
}

void EventLogReader_c::taskInit()
{
    // Direct, so the flag is set in the ending thread itself; a queued call would wait for an
    // event loop that has already stopped.
    connect(thread(), &QThread::finished, this, &EventLogReader_c::threadEnding, Qt::DirectConnection);
}

void EventLogReader_c::threadEnding()
{
    QMutexLocker lock(&m_lock);
    m_ended = true;
}

bool EventLogReader_c::post(const std::function<void()> &work)
{
    QMutexLocker lock(&m_lock);
    QThread *own = thread();
    if (m_ended || own == m_homeThread || own == QThread::currentThread() || !own->isRunning())
        return false;
    return QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
}
