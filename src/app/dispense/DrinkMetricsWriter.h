#pragma once

#include "DrinkMetrics.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <functional>

// Writes the drink statistics store's drinks in a thread of its own (the
// thread table's "Drink Statistics Task"), so the flush of the files never
// holds the GUI thread. Drinks are written in the order they were handed
// over; after each run of them the store's figures are read there and the
// store refreshes its lists from them on its own thread. While the writer
// lives on the store's thread (before the thread table has started it, and
// in programs without it) every drink is written at once by the caller.
class DrinkMetricsWriter_c : public QObject
{
    Q_OBJECT
public:
    explicit DrinkMetricsWriter_c(DrinkMetrics_c *store, QObject *parent = nullptr);

    // Store's thread.
    void submit(const DrinkMetrics_c::struct_DrinkRecord &drink);
    // Store's thread: work that reads the table (a report) run after every
    // drink handed over so far is written, on the writer's thread; at once
    // in the caller while the writer lives on the store's thread or its
    // thread is not running.
    void submitJob(const std::function<void()> &job);
    // Store's thread: work that changes the table, in its place among the
    // drinks: those handed over before it are written before it runs, those
    // handed over after it only once it is done. At once in the caller as
    // submitJob.
    void submitOrderedJob(const std::function<void()> &job);
    // Writer's thread, from within a job: the drinks handed over meanwhile
    // written now (a long report lets them in between its days).
    void writeQueued() { writePending(); }
    // Returns once every drink handed over is written. When the writer's
    // thread has ended, what is left is written by the caller.
    void waitUntilWritten();

public slots:
    void taskInit();

signals:
    void finished();

private:
    // The drinks queued, up to the first ordered job waiting (every one
    // when `all`).
    void writePending(bool all = false);
    bool onStoreThread() const;

    DrinkMetrics_c *m_store;
    QMutex m_lock;
    QWaitCondition m_written;
    QList<DrinkMetrics_c::struct_DrinkRecord> m_queue;
    int m_unwritten = 0; // queued or being written
    // Drinks ever queued and ever taken to be written; for each ordered
    // job waiting, in order, how many drinks were queued before it.
    quint64 m_queuedTotal = 0;
    quint64 m_takenTotal = 0;
    QList<quint64> m_barriers;
};
