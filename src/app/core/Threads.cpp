#include "Threads.h"

#include <cstdio>

Threads_c::Threads_c(struct_ThreadDef *table, QObject *parent)
    : QObject(parent)
    , ptrThreadDefintionTable(table)
{
}

QObject *Threads_c::workerOf(const struct_ThreadDef &row)
{
    if (row.ptrObject)
        return row.ptrObject;
    return row.objectSource ? row.objectSource() : nullptr;
}

void Threads_c::init()
{
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
    if (!ptrThreadDefintionTable)
        return;
    for (struct_ThreadDef *row = ptrThreadDefintionTable; row->ptrThread; ++row) {
        // A worker made on first use is made now, once.
        row->ptrObject = workerOf(*row);
        if (!row->ptrObject)
            break;
        row->ptrObject->moveToThread(row->ptrThread);
        row->ptrThread->setObjectName(row->taskName);
        // started() is emitted inside the new thread before its event loop
        // runs; the worker lives there now, so taskInit() runs there.
        connect(row->ptrThread, SIGNAL(started()), row->ptrObject, SLOT(taskInit()));
        row->ptrThread->start(QThread::InheritPriority);
        row->ptrThread->setPriority(row->priority);
    }
}

void Threads_c::close()
{
    std::fputs("Closing Threads \n", stdout);
    std::fflush(stdout);
    if (!ptrThreadDefintionTable)
        return;
    for (struct_ThreadDef *row = ptrThreadDefintionTable; row->ptrThread && row->ptrObject; ++row) {
        row->ptrThread->quit();
        row->ptrThread->wait();
    }
}
