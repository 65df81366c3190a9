/*
 * Each timer picks its backend once, in the constructor: a QTimer child whose timeout is
 * forwarded, or an entry in a shared list that advance() checks against g_now. A null m_timer
 * marks the second kind for life, so switching the clock later leaves existing timers unchanged.
 * Listed timers fire only from within advance().
 */
#include "EventTimer.h"

#include <QTimer>
#include <QVector>

#include <atomic>

namespace {
std::atomic<bool> g_virtualClock{false};
qint64 g_now = 0;
// Never destroyed: timers owned by global services go away after this
// unit's statics.
QVector<EventTimer_c *> &virtualTimers()
{
    static auto *timers = new QVector<EventTimer_c *>;
    return *timers;
}
} // namespace

EventTimer_c::EventTimer_c(QObject *parent)
    : QObject(parent)
{
    if (g_virtualClock) {
        virtualTimers().append(this);
    } else {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &EventTimer_c::timeout);
    }
}

EventTimer_c::~EventTimer_c()
{
    if (!m_timer)
        virtualTimers().removeAll(this);
}

void EventTimer_c::start(int intervalMs)
{
    m_interval = intervalMs;
    if (m_timer) {
        m_timer->start(intervalMs);
        return;
    }
    m_active = true;
    m_due = g_now + intervalMs;
}

void EventTimer_c::stop()
{
    if (m_timer)
        m_timer->stop();
    m_active = false;
}

bool EventTimer_c::isActive() const
{
    return m_timer ? m_timer->isActive() : m_active;
}

int EventTimer_c::interval() const
{
    return m_timer ? m_timer->interval() : m_interval;
}

int EventTimer_c::remainingTime() const
{
    if (m_timer)
        return m_timer->remainingTime();
    return m_active ? int(m_due - g_now) : -1;
}

void EventTimer_c::setVirtualClock(bool on) { g_virtualClock = on; }
qint64 EventTimer_c::virtualNow() { return g_now; }

void EventTimer_c::advance(qint64 ms)
{
    const qint64 target = g_now + ms;
    for (;;) {
        // Searched afresh after each firing, since a slot may start, stop, create or delete
        // timers. On equal due times the earlier-created timer wins.
        EventTimer_c *next = nullptr;
        for (EventTimer_c *t : qAsConst(virtualTimers())) {
            if (t->m_active && t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        g_now = next->m_due;
        // Set before the emit so that a start() or stop() in a slot prevails; the 1 ms minimum
        // keeps a zero interval from looping forever. With start(1000) at 0, advance(2500) fires
        // at 1000 and 2000, leaving 500 remaining.
        next->m_due += qMax(1, next->m_interval);
        emit next->timeout();
    }
    g_now = target;
}
