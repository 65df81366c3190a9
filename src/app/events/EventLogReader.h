#pragma once

#include <QMutex>
#include <QObject>

#include <functional>

class QThread;

// The thread the event log's screens read in (the thread table's "Event Log
// Reader Task"): what a screen asks for (the rows of a selection, the
// logged names) is looked up there, so a long log does not hold the GUI
// thread, and the answer is handed back. Work posted while it runs goes in
// the order posted; before the thread table has moved it, and in programs
// without it, nothing is taken and the caller does the work itself.
class EventLogReader_c : public QObject
{
    Q_OBJECT
public:
    // The one reader of the program (it lives as long as the process).
    static EventLogReader_c &instance();
    // The thread table's worker of the "Event Log Reader Task" row.
    static QObject *workerObject();

    // False when no running thread of its own takes the work.
    bool post(const std::function<void()> &work);

public slots:
    void taskInit();

signals:
    void finished();

private:
    explicit EventLogReader_c(QObject *parent = nullptr);
    void threadEnding();

    QMutex m_lock;
    QThread *m_homeThread = nullptr; // where it lives until the thread table moves it
    bool m_ended = false;            // its thread has ended: nothing more is taken
};
