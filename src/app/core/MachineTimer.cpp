/*
 * Wraps QTimer so that tests can replace real time by a clock moved by hand. Each timer enters
 * itself in a shared list; in manual mode start() only notes a due time, and advanceForTesting()
 * walks the list and fires what has come due.
 */
#include "MachineTimer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {
bool g_manual = false;
std::atomic<qint64> g_now{0};
// Started at load: the monotonic time since the program started.
const QElapsedTimer g_sinceStart = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();
// Never destroyed: timers owned by the global services are destroyed at
// exit, after every function-local static, and still take themselves off.
std::vector<MachineTimer_c *> &allTimers()
{
    static auto *timers = new std::vector<MachineTimer_c *>;
    return *timers;
}
} // namespace

MachineTimer_c::MachineTimer_c(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &MachineTimer_c::timeout);
    allTimers().push_back(this);
}

MachineTimer_c::~MachineTimer_c()
{
    auto &timers = allTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void MachineTimer_c::setInterval(int ms)
{
    m_interval = ms;
    m_timer->setInterval(ms);
}

void MachineTimer_c::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    m_timer->setSingleShot(singleShot);
}

bool MachineTimer_c::isActive() const
{
    return g_manual ? m_manualActive : m_timer->isActive();
}

void MachineTimer_c::start(int ms)
{
    setInterval(ms);
    start();
}

void MachineTimer_c::start()
{
    if (g_manual) {
        m_manualActive = true;
        m_dueAt = g_now + m_interval;
        return;
    }
    m_timer->start();
}

void MachineTimer_c::stop()
{
    m_manualActive = false;
    m_timer->stop();
}

void MachineTimer_c::fire()
{
    // State is settled before the signal, so a slot may stop or restart this timer. The step of at
    // least 1 ms keeps a zero interval from firing forever in advanceForTesting().
    if (m_singleShot)
        m_manualActive = false;
    else
        m_dueAt += qMax(1, m_interval);
    emit timeout();
}

void MachineTimer_c::useManualClockForTesting()
{
    for (MachineTimer_c *t : allTimers()) {
        if (t->m_timer->isActive()) {
            t->m_timer->stop();
            t->m_manualActive = true;
            // A running timer gets its full interval again, counted from the manual time.
            t->m_dueAt = g_now + t->m_interval;
        }
    }
    g_manual = true;
}

bool MachineTimer_c::manualClock()
{
    return g_manual;
}

qint64 MachineTimer_c::nowMs()
{
    return g_manual ? g_now.load() : g_sinceStart.elapsed();
}

void MachineTimer_c::advanceForTesting(qint64 ms)
{
    const qint64 target = g_now + ms;
    // Searches anew after each firing, since slots may start, stop or delete timers. With a 100 ms
    // repeating timer started at 0, advancing by 250 fires at 100 and 200 and leaves 300 due.
    while (true) {
        MachineTimer_c *next = nullptr;
        for (MachineTimer_c *t : allTimers()) {
            if (t->m_manualActive && t->m_dueAt <= target && (!next || t->m_dueAt < next->m_dueAt))
                next = t;
        }
        if (!next)
            break;
        g_now = next->m_dueAt;
        next->fire();
    }
    g_now = target;
}
