// Built into every program of the ThreadSanitizer build only (DU_TSAN).
//
// Qt is not built with ThreadSanitizer, so the locks and hand-offs inside
// its libraries are invisible to it: data our code guards with a QMutex, or
// hands to another thread through a queued signal, looks unguarded. This file
// tells ThreadSanitizer about them. It defines the Qt functions our code
// calls for locking and for posting work to other threads (the program's own
// definitions come first, so our calls arrive here), reports the lock or
// hand-off and forwards to Qt's own function. Calls Qt makes inside its own
// libraries do not pass through here; what they guard is Qt's, and the
// suppressions file names it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QThreadStorage>
#include <QWaitCondition>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" {
void __tsan_acquire(void *addr);
void __tsan_release(void *addr);
}

namespace {

// Qt's own definition of the function named by its mangled name.
template<typename F>
F qtFunction(const char *name)
{
    void *f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "TsanQtSync: %s not found in Qt\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

// One clock for every hand-off through the event queues: a post or emit
// releases it, the delivery of any event acquires it.
char gEvents;

bool onEvent(void **)
{
    __tsan_acquire(&gEvents);
    return false; // the event goes on as usual
}

struct RegisterEventHook {
    RegisterEventHook() { QInternal::registerCallback(QInternal::EventNotifyCallback, onEvent); }
} gRegisterEventHook;

} // namespace

#define QT_REAL(type, name) static const auto real = qtFunction<type>(name)

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_REAL(void (*)(QMutex *), "_ZN6QMutex4lockEv");
    real(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_REAL(bool (*)(QMutex *, int), "_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    QT_REAL(void (*)(QMutex *), "_ZN6QMutex6unlockEv");
    __tsan_release(this);
    real(this);
}

void QReadWriteLock::lockForRead()
{
    QT_REAL(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    QT_REAL(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    QT_REAL(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = real(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    QT_REAL(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    QT_REAL(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = real(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    QT_REAL(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    QT_REAL(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    real(this);
}

// Waiting gives the lock up and takes it again inside Qt; a wake-up is a
// hand-off from the waker.
bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    QT_REAL(bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    QT_REAL(bool (*)(QWaitCondition *, QMutex *, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedLock, QDeadlineTimer deadline)
{
    QT_REAL(bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer), "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lockedLock);
    const bool woken = real(this, lockedLock, deadline);
    __tsan_acquire(lockedLock);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedLock, unsigned long time)
{
    QT_REAL(bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lockedLock);
    const bool woken = real(this, lockedLock, time);
    __tsan_acquire(lockedLock);
    __tsan_acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    QT_REAL(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    real(this);
}

void QWaitCondition::wakeAll()
{
    QT_REAL(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    real(this);
}

void QSemaphore::acquire(int n)
{
    QT_REAL(void (*)(QSemaphore *, int), "_ZN10QSemaphore7acquireEi");
    real(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    QT_REAL(bool (*)(QSemaphore *, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = real(this, n);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    QT_REAL(bool (*)(QSemaphore *, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = real(this, n, timeout);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

void QSemaphore::release(int n)
{
    QT_REAL(void (*)(QSemaphore *, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    real(this, n);
}

// A joined thread: everything it did happens before the join returns. Qt's
// threads are detached and Qt wakes the waiter itself, inside its own
// library. After finished() Qt still runs the thread's deferred deletes (an
// object deleteLater()'d on finished(), its ~QObject among them) and then
// destroys the thread's QThreadStorage values, before it marks the thread
// finished and wakes the waiters. So each started thread keeps one such
// value, set as the thread starts; its destruction is the thread's last act
// we can see, and publishes everything the thread did, deleted objects
// included. A wait takes that over once it has seen the thread end.
namespace {
class ThreadEnd
{
public:
    explicit ThreadEnd(QThread *thread)
        : m_thread(thread)
    {
    }
    ~ThreadEnd() { __tsan_release(m_thread); }

private:
    QThread *m_thread;
};

// A static storage; its entries are destroyed by each thread as it ends.
QThreadStorage<ThreadEnd *> gThreadEnd;

void markThreadEnd()
{
    gThreadEnd.setLocalData(new ThreadEnd(QThread::currentThread()));
}

template<typename Wait>
bool joined(QThread *thread, Wait wait)
{
    const bool ended = wait();
    if (ended) {
        __tsan_acquire(thread);
        __tsan_acquire(&gEvents);
    }
    return ended;
}
} // namespace

// Connected directly: started() is emitted on the new thread, before run().
void QThread::start(Priority priority)
{
    QT_REAL(void (*)(QThread *, Priority), "_ZN7QThread5startENS_8PriorityE");
    QObject::connect(this, &QThread::started, this, &markThreadEnd, Qt::DirectConnection);
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    QT_REAL(bool (*)(QThread *, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    return joined(this, [&] { return real(this, deadline); });
}

bool QThread::wait(unsigned long time)
{
    QT_REAL(bool (*)(QThread *, unsigned long), "_ZN7QThread4waitEm");
    return joined(this, [&] { return real(this, time); });
}

// Hand-offs through the event queues: signals our code emits (a queued
// connection posts them), events it posts and calls it queues.
void QMetaObject::activate(QObject *sender, const QMetaObject *m, int localSignalIndex, void **argv)
{
    QT_REAL(void (*)(QObject *, const QMetaObject *, int, void **), "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&gEvents);
    real(sender, m, localSignalIndex, argv);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    QT_REAL(void (*)(QObject *, QEvent *, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&gEvents);
    real(receiver, event, priority);
}

// An object handed to its own thread to be destroyed there: Qt posts the
// deferred delete inside its own library, past postEvent above.
void QObject::deleteLater()
{
    QT_REAL(void (*)(QObject *), "_ZN7QObject11deleteLaterEv");
    __tsan_release(&gEvents);
    real(this);
}

namespace {
char gBlockingCalls;

// A call queued to another thread: the callee publishes what the call did
// when it ends, and whichever thread lets go of the call last (inside Qt,
// by a count ThreadSanitizer does not see) takes that over before the call
// is freed. A caller that waits for the call (Qt's own semaphore then wakes
// it) takes it over too.
class PublishedCall : public QtPrivate::QSlotObjectBase
{
public:
    PublishedCall(QtPrivate::QSlotObjectBase *inner, bool blocking)
        : QSlotObjectBase(&impl)
        , m_inner(inner)
        , m_blocking(blocking)
    {
    }

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **args, bool *result)
    {
        auto *call = static_cast<PublishedCall *>(self);
        switch (which) {
        case Destroy:
            __tsan_acquire(call);
            call->m_inner->destroyIfLastRef();
            delete call;
            break;
        case Call: {
            const bool blocking = call->m_blocking;
            call->m_inner->call(receiver, args);
            __tsan_release(call);
            if (blocking)
                __tsan_release(&gBlockingCalls);
            break;
        }
        default:
            if (result)
                *result = false;
            break;
        }
    }

    QtPrivate::QSlotObjectBase *m_inner;
    bool m_blocking;
};
} // namespace

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type, void *ret)
{
    QT_REAL(bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *),
            "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    const bool blocking = type == Qt::BlockingQueuedConnection;
    auto *published = new PublishedCall(slot, blocking);
    if (!blocking) {
        __tsan_release(&gEvents);
        return real(object, published, type, ret);
    }
    published->ref(); // let go here, once the call's end is taken over
    __tsan_release(&gEvents);
    const bool invoked = real(object, published, type, ret);
    __tsan_acquire(&gBlockingCalls);
    published->destroyIfLastRef();
    return invoked;
}
