#pragma once

// Writes a burst of frames to the program under measure until `frames`
// have gone, each burst once the previous one has been taken (`taken`
// counts what came out at the other end, up to 10 s a burst), and returns
// the seconds it took.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

template <typename Writer>
double sendInBursts(QCoreApplication &app, Writer write, int frames, int perBurst, const int &taken)
{
    QElapsedTimer t;
    t.start();
    for (int sent = 0; sent < frames; sent += perBurst) {
        write();
        QElapsedTimer wait;
        wait.start();
        while (taken < sent + perBurst && wait.elapsed() < 10000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return double(t.nsecsElapsed()) / 1e9;
}
