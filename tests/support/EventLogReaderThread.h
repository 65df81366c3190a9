#pragma once

// The event log's reader ("Event Log Reader Task") in a thread of its own,
// as the program's thread table runs it: from construction on, the screens'
// lookups go to that thread; after close() (or destruction) the callers look
// up again themselves. Started once a process (the reader moves to one
// thread only).

#include "EventLogReader.h"
#include "Threads.h"

#include <QThread>

struct EventLogReaderThread {
    QThread thread;
    Threads_c::struct_ThreadDef table[2] = {
        {&thread, nullptr, QStringLiteral("Event Log Reader Task"), QThread::NormalPriority,
         &EventLogReader_c::workerObject},
        {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
    };
    Threads_c threads{table};

    EventLogReaderThread() { threads.init(); }
    ~EventLogReaderThread() { close(); }
    void close() { threads.close(); }
};
