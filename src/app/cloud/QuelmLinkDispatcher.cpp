#include "QuelmLinkDispatcher.h"

#include <QSemaphore>
#include <QThread>

#include <memory>

QuelmLinkDispatcher_c::QuelmLinkDispatcher_c(QObject *parent)
    : QObject(parent)
{
}

void QuelmLinkDispatcher_c::run(const std::function<void()> &work)
{
    if (QThread::currentThread() == thread()) {
        ++m_dispatched;
        work();
        return;
    }
    if (m_stopping)
        return;
    struct Call
    {
        std::function<void()> work;
        QSemaphore done;
        std::atomic<bool> abandoned{false};
    };
    auto call = std::make_shared<Call>();
    call->work = work;
    QMetaObject::invokeMethod(this, [this, call] {
        if (!call->abandoned && !m_stopping) {
            ++m_dispatched;
            call->work();
        }
        call->done.release();
    }, Qt::QueuedConnection);
    // Waits in slices so that a quit in between lets the caller go.
    while (!call->done.tryAcquire(1, 50)) {
        if (m_stopping) {
            call->abandoned = true;
            return;
        }
    }
}
