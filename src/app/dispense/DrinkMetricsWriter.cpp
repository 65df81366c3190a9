/*
 * Queues drink records and hands them to the store in batches, on the thread this object lives on,
 * or in the caller while that is still the store's thread. submit and both job functions lead to
 * writePending, which takes a batch under m_lock, writes it with the lock released and passes the
 * new figures to the store on the store's own thread. An ordered job leaves a mark in m_barriers
 * that ordinary batches do not pass until the job is done. waitUntilWritten blocks on m_unwritten,
 * which falls only after a batch has been written.
 */
#include "DrinkMetricsWriter.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

DrinkMetricsWriter_c::DrinkMetricsWriter_c(DrinkMetrics_c *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

void DrinkMetricsWriter_c::taskInit()
{
    // Drinks still queued when the thread is asked to end are written
    // before it ends (finished() comes from the thread itself).
    connect(thread(), &QThread::finished, this, [this] { writePending(true); }, Qt::DirectConnection);
    // The connection and the settings file are ready before the first drink.
    m_store->openWriter();
}

// Compares the thread this object lives on with the store's; the calling thread plays no part.
bool DrinkMetricsWriter_c::onStoreThread() const { return thread() == m_store->thread(); }

void DrinkMetricsWriter_c::submit(const DrinkMetrics_c::struct_DrinkRecord &drink)
{
    {
        QMutexLocker lock(&m_lock);
        m_queue.append(drink);
        ++m_unwritten;
        ++m_queuedTotal;
    }
    if (onStoreThread())
        writePending();
    else
        QMetaObject::invokeMethod(this, [this] { writePending(); }, Qt::QueuedConnection);
}

void DrinkMetricsWriter_c::submitJob(const std::function<void()> &job)
{
    if (onStoreThread() || !thread()->isRunning()) {
        waitUntilWritten();
        job();
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, job] {
            writePending();
            job();
        },
        Qt::QueuedConnection);
}

void DrinkMetricsWriter_c::submitOrderedJob(const std::function<void()> &job)
{
    if (onStoreThread() || !thread()->isRunning()) {
        waitUntilWritten();
        job();
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        // The mark is the running total, not the queue's length, so it stays right as batches are
        // taken.
        m_barriers.append(m_queuedTotal);
    }
    QMetaObject::invokeMethod(
        this,
        [this, job] {
            // Jobs run in the order they came: this one's mark is the first.
            writePending();
            job();
            {
                QMutexLocker lock(&m_lock);
                // Removed only after the job, so drinks arriving during it are held back; the
                // writePending below then takes them.
                m_barriers.removeFirst();
            }
            writePending();
        },
        Qt::QueuedConnection);
}

void DrinkMetricsWriter_c::waitUntilWritten()
{
    // A damaged file the writer found is set aside here first: its drinks
    // wait for that.
    if (QThread::currentThread() == m_store->thread())
        m_store->settleDamage();
    QMutexLocker lock(&m_lock);
    while (m_unwritten > 0) {
        if (QThread::currentThread() == m_store->thread()) {
            lock.unlock();
            m_store->settleDamage();
            lock.relock();
        }
        if (!onStoreThread() && !thread()->isRunning()) {
            lock.unlock();
            // Queued jobs cannot run while the thread is stopped, so their marks are ignored;
            // otherwise held drinks would keep this loop going.
            writePending(true);
            lock.relock();
            continue;
        }
        // The timeout brings the loop back to check for damage and a stopped thread.
        m_written.wait(&m_lock, 100);
    }
}

void DrinkMetricsWriter_c::writePending(bool all)
{
    // Every task of the writer passes here first.
    m_store->runDueFileCheck();
    QList<DrinkMetrics_c::struct_DrinkRecord> drinks;
    {
        QMutexLocker lock(&m_lock);
        int count = m_queue.size();
        // With the first mark at 5 and 3 drinks already taken, a queue of 4 yields only 2.
        if (!all && !m_barriers.isEmpty())
            count = int(qMin<quint64>(quint64(count), m_barriers.first() - m_takenTotal));
        if (count == m_queue.size()) {
            drinks.swap(m_queue);
        } else {
            drinks = m_queue.mid(0, count);
            m_queue.erase(m_queue.begin(), m_queue.begin() + count);
        }
        m_takenTotal += quint64(count);
    }
    if (drinks.isEmpty())
        return;
    m_store->writeDrinks(drinks);
    {
        QMutexLocker lock(&m_lock);
        // Lowered after the write, so a waiter does not return while a batch has left the queue
        // but is still being written.
        m_unwritten -= drinks.size();
        m_written.wakeAll();
    }
    const DrinkMetrics_c::struct_RefreshData data = m_store->readFigures(drinks.last());
    const quint64 sequence = drinks.last().sequence;
    if (QThread::currentThread() == m_store->thread()) {
        m_store->applyWritten(data, sequence);
    } else {
        DrinkMetrics_c *store = m_store;
        QMetaObject::invokeMethod(store, [store, data, sequence] { store->applyWritten(data, sequence); },
                                  Qt::QueuedConnection);
    }
}
