#pragma once

// The settings writer ("Settings Writer Task") in a thread of its own, as
// the program's thread table runs it, for the tests of what it writes:
// hold() stops its thread until release(), so what is handed over waits;
// drained() returns once everything handed over before has run. Started
// once a process (the writer moves to one thread only); it lives until the
// process ends or close().

#include "SettingsFileWriter.h"
#include "Threads.h"

#include <QMetaObject>
#include <QSemaphore>
#include <QThread>

struct SettingsWriterThread {
    QThread thread;
    Threads_c::struct_ThreadDef table[2] = {
        {&thread, nullptr, QStringLiteral("Settings Writer Task"), QThread::NormalPriority, &SettingsFileWriter_c::workerObject},
        {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
    };
    Threads_c threads{table};
    QSemaphore gate;
    int held = 0; // holds not yet released

    SettingsWriterThread() { threads.init(); }
    void hold()
    {
        ++held;
        QMetaObject::invokeMethod(SettingsFileWriter_c::workerObject(), [this] { gate.acquire(); }, Qt::QueuedConnection);
    }
    void release()
    {
        --held;
        gate.release();
    }
    // (A mark handed over after everything before it has run.)
    bool drained()
    {
        QSemaphore done;
        if (!SettingsFileWriter_c::instance().post([&done] { done.release(); }))
            return false;
        return done.tryAcquire(1, 30000);
    }
    void close() { threads.close(); }
};
