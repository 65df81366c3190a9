#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <thread>

// Steps that run in the order they were posted, on the thread of this
// object (the GUI thread), where some of them may run only once the file
// systems have been flushed: such a step waits for a flush that started
// after it was posted to return. The flush runs on a thread of its own, so
// the event loop goes on meanwhile; steps posted behind a waiting one wait
// too, whether they need a flush or not, and a step with nothing ahead of
// it and no flush to wait for runs at once, inside post(). Steps posted
// while one flush runs share the next one.
//
// At the program's end (the application object's post routines, or the
// destructor) a running flush is waited for, never abandoned under the
// thread; steps still waiting then are dropped.
class FlushQueue_c : public QObject
{
    Q_OBJECT

public:
    using Flush = std::function<void()>;
    using Step = std::function<void()>;

    explicit FlushQueue_c(QObject *parent = nullptr);
    ~FlushQueue_c() override;

    // The flush the steps wait for (the program's file systems unless
    // replaced: a test holds it). Replace it only while idle().
    void setFlush(Flush flush);
    void post(Step step, bool flushFirst);
    // Nothing waiting and no flush running.
    bool idle() const { return m_steps.empty() && !m_flushRunning; }
    // Returns once no flush runs (the program's end).
    void waitForFlush();

    // syncfs() of each file system that holds the program's files (the root
    // with the settings, the application, NVM and log folders), each once,
    // all resolved below the platform root; sync() when none of them opens.
    static void flushProgramFileSystems();

private:
    struct Waiting {
        Step run;
        quint64 ticket = 0; // the flush it waits for; 0: none
    };

    void pump();
    void startFlush();
    void flushReturned(quint64 covered);
    void joinWorker();

    std::deque<Waiting> m_steps;
    Flush m_flush;
    quint64 m_ticketsIssued = 0;  // steps that asked for a flush
    quint64 m_ticketsFlushed = 0; // every ticket up to this one is flushed
    bool m_flushRunning = false;
    bool m_pumping = false;
    std::thread m_worker;
};
