#include "QuelmLinkDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace {

const QEvent::Type kDispatchEvent = QEvent::Type(QEvent::registerEventType());

// One piece of work on its way to the GUI thread. The event owns its share
// of the call; the caller keeps its own, so neither side frees what the
// other still reads.
struct Call
{
    std::function<void()> work;
    QSemaphore done;
    std::atomic<bool> abandoned{false};
};

class DispatchEvent : public QEvent
{
public:
    explicit DispatchEvent(std::shared_ptr<Call> call)
        : QEvent(kDispatchEvent)
        , m_call(std::move(call))
    {
    }
    const std::shared_ptr<Call> &call() const { return m_call; }

private:
    std::shared_ptr<Call> m_call;
};

} // namespace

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
    auto call = std::make_shared<Call>();
    call->work = work;
    QCoreApplication::postEvent(this, new DispatchEvent(call));
    // Waits in slices so that a quit in between lets the caller go.
    while (!call->done.tryAcquire(1, 50)) {
        if (m_stopping) {
            call->abandoned = true;
            return;
        }
    }
}

bool QuelmLinkDispatcher_c::event(QEvent *event)
{
    if (event->type() != kDispatchEvent)
        return QObject::event(event);
    const std::shared_ptr<Call> &call = static_cast<DispatchEvent *>(event)->call();
    if (!call->abandoned && !m_stopping) {
        ++m_dispatched;
        call->work();
    }
    call->done.release();
    return true;
}
