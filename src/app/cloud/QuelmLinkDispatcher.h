#pragma once

// Runs the link application's work on the cloud's requests and writes in
// the GUI thread, where the owners of the data live. The data thread's
// handler blocks until the work has run, so the answers leave in the order
// of the frames and inside the markers of a group being sent. Called from
// the GUI thread itself (a group the GUI thread sends), the work runs at
// once. Once the program quits, waiting callers give up and work not yet
// started is dropped, so the data thread never waits on a GUI thread that
// no longer runs its loop.

#include <QObject>

#include <atomic>
#include <functional>

class QuelmLinkDispatcher_c : public QObject
{
    Q_OBJECT

public:
    // Lives in the thread that constructs it (the GUI thread).
    explicit QuelmLinkDispatcher_c(QObject *parent = nullptr);

    void run(const std::function<void()> &work);
    // After stop(), run() from another thread does nothing.
    void stop() { m_stopping = true; }
    void resume() { m_stopping = false; }
    quint64 dispatchedCount() const { return m_dispatched; }

protected:
    bool event(QEvent *event) override;

private:
    std::atomic<bool> m_stopping{false};
    std::atomic<quint64> m_dispatched{0};
};
