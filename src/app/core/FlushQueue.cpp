/*
 * Runs posted steps in order and holds back those that need a flush until one has returned. post()
 * numbers such steps with tickets; pump() runs steps from the front until it meets a ticket not
 * yet flushed, then starts a worker thread, whose queued call to flushReturned() marks the tickets
 * done and pumps again. The queue's own fields have no lock and belong to the object's thread,
 * which needs a running event loop for waiting steps to go on; the mutex guards only the set of
 * live queues.
 */
#include "FlushQueue.h"

#include "AppPaths.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The queues alive, for the application object's post routine (function
// statics: queues are members of global services, made before main).
struct Live {
    QMutex lock;
    QSet<FlushQueue_c *> queues;
    bool postRoutineAdded = false;
};
Live &live()
{
    static Live l;
    return l;
}

void waitForEveryFlush()
{
    // Held during the joins, so no queue can be destroyed meanwhile. A flush function must
    // therefore not create or destroy a queue: it would wait for this lock while being waited for.
    QMutexLocker lock(&live().lock);
    for (FlushQueue_c *queue : qAsConst(live().queues))
        queue->waitForFlush();
}

} // namespace

FlushQueue_c::FlushQueue_c(QObject *parent) : QObject(parent), m_flush(&FlushQueue_c::flushProgramFileSystems)
{
    QMutexLocker lock(&live().lock);
    live().queues.insert(this);
}

FlushQueue_c::~FlushQueue_c()
{
    {
        QMutexLocker lock(&live().lock);
        live().queues.remove(this);
    }
    // Outside the lock, and needed before the members go: the worker still uses this object to
    // post its result.
    joinWorker();
}

void FlushQueue_c::setFlush(Flush flush)
{
    m_flush = flush ? std::move(flush) : Flush(&FlushQueue_c::flushProgramFileSystems);
}

void FlushQueue_c::post(Step step, bool flushFirst)
{
    m_steps.push_back({std::move(step), flushFirst ? ++m_ticketsIssued : 0});
    pump();
}

void FlushQueue_c::pump()
{
    // A step's signal may post the next one: the loop below takes it.
    if (m_pumping)
        return;
    m_pumping = true;
    while (!m_steps.empty()) {
        // Ticket 1 starts a flush; tickets 2 and 3 arrive while it runs. Its return releases only
        // step 1, then one further flush covers both others. Ticket 0 is never greater, so such a
        // step waits only for those ahead of it.
        if (m_steps.front().ticket > m_ticketsFlushed) {
            if (!m_flushRunning)
                startFlush();
            break;
        }
        // Taken off the queue before it runs, so a step that posts another or asks idle() sees
        // only what is still waiting.
        const Step run = std::move(m_steps.front().run);
        m_steps.pop_front();
        run();
    }
    m_pumping = false;
}

void FlushQueue_c::startFlush()
{
    joinWorker(); // the last one has returned already; its thread ends here
    {
        QMutexLocker lock(&live().lock);
        if (!live().postRoutineAdded && QCoreApplication::instance()) {
            live().postRoutineAdded = true;
            qAddPostRoutine(waitForEveryFlush);
        }
    }
    m_flushRunning = true;
    // Fixed before the thread starts: a step posted later may follow writes this flush misses, so
    // its higher ticket needs the next one.
    const quint64 covered = m_ticketsIssued;
    m_worker = std::thread([this, covered, flush = m_flush] {
        flush();
        // Queued, so that flushReturned() runs on the object's thread; on the worker it would try
        // to join itself.
        QMetaObject::invokeMethod(this, [this, covered] { flushReturned(covered); }, Qt::QueuedConnection);
    });
}

void FlushQueue_c::flushReturned(quint64 covered)
{
    joinWorker();
    m_flushRunning = false;
    m_ticketsFlushed = qMax(m_ticketsFlushed, covered);
    pump();
}

void FlushQueue_c::waitForFlush()
{
    // Only the thread is joined. The steps stay waiting, and idle() stays false, until the queued
    // flushReturned() is delivered.
    joinWorker();
}

void FlushQueue_c::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void FlushQueue_c::flushProgramFileSystems()
{
    const QString folders[] = {PlatformRoot::path(QStringLiteral("/")), PlatformRoot::path(AppPaths_c::APP_PATHS_BASE_APP_PATH),
                               PlatformRoot::path(AppPaths_c::APP_PATHS_NVM_DATA_PATH), AppPaths_c::APP_PATHS_LIVE_LOGS_PATH};
    QSet<quint64> flushed;
    for (QString folder : folders) {
        // The folder, or the nearest one above it that is there.
        while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path())
            folder = QFileInfo(folder).path();
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // Folders on the same device are flushed once. Only a success is recorded, so after a
        // failure another folder on that device tries again.
        if (::fstat(fd, &st) == 0 && !flushed.contains(quint64(st.st_dev)) && ::syncfs(fd) == 0)
            flushed.insert(quint64(st.st_dev));
        ::close(fd);
    }
    // Also reached when folders opened but no syncfs() succeeded.
    if (flushed.isEmpty())
        ::sync();
}
