#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

// Waits for a started helper program (a reader, sqlite3) with the test
// thread's event loop running, so that what lives in that
// thread beside the program under test keeps going: a board simulator's
// periodic connection management stopped for the few seconds a helper
// takes on a loaded machine lets the program count its board lost. Off the
// main thread it waits as QProcess::waitForFinished does. True when the
// program ended within ms.
inline bool waitForHelper(QProcess &p, int ms)
{
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return p.waitForFinished(ms);
    if (p.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, [&loop, &p] {
            if (p.state() == QProcess::NotRunning)
                loop.quit();
        });
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(ms);
        loop.exec();
    }
    return p.state() == QProcess::NotRunning && p.error() != QProcess::FailedToStart;
}
