#pragma once

#include <QObject>
#include <QString>
#include <QThread>

// Starts the worker objects of a thread table, each in its own named thread,
// and stops them in table order. A worker needs a slot taskInit(), called in
// its own thread as soon as that thread runs, and a signal finished().
//
// The program's table is ThreadDefinition in src/app/ThreadDefinition.cpp.
class Threads_c : public QObject
{
    Q_OBJECT
public:
    using WorkerSource = QObject *(*)();

    // One row. A row whose thread is null, or whose worker is null (and has
    // no source), ends the table.
    struct struct_ThreadDef
    {
        QThread *ptrThread;
        QObject *ptrObject;
        QString taskName;
        QThread::Priority priority;
        // For a worker made on first use: called by init() when ptrObject is
        // null, on the GUI thread.
        WorkerSource objectSource = nullptr;
    };

    // The table is not owned and must outlive the service.
    explicit Threads_c(struct_ThreadDef *table, QObject *parent = nullptr);

    // Raises the calling (GUI) thread to time-critical priority, then moves
    // every worker to its thread, names the thread and starts it.
    void init();

signals:
    void operate();

public slots:
    // Asks each thread in table order to quit and waits for it to finish.
    void close();

private:
    static QObject *workerOf(const struct_ThreadDef &row);

    struct_ThreadDef *ptrThreadDefintionTable;
};
