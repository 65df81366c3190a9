// Throughput of the link data layer's receive dispatch as the program
// answers: requests (6-byte frames, element 200 with a tank index) written
// by the gateway simulator on a pseudo-terminal are parsed by the transport
// in its thread, dispatched by the data layer in its thread to their
// handler, whose answer (the tank's temperature, one data frame) is worked
// out in the main thread through the link application's dispatcher (an
// object of the main thread: the data thread waits until it has run, as the
// program's served requests do), and the answers read back by the
// simulator.
//
// Reference, interleaved with it in blocks of one burst each: the same
// requests answered at once in the data layer's thread (no hop to the main
// thread). Printed: both rates, the measured path against the reference,
// and last, as "ratio N", the measured path's requests per second against
// what the 57600-baud line can carry of such frames (57600 / 10 / 6 = 960
// a second).

#include "GatewaySimulator.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "QuelmLinkDispatcher.h"

#include "BenchQuick.h"
#include "BenchRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

constexpr double LINE_FRAMES_PER_SECOND = 57600.0 / 10.0 / 6.0;
const int BLOCKS = benchSize(30, 4); // per side
constexpr int BURST = 100;           // requests a write: well inside the pty's buffer

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-dispatch-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    const BenchRoot::Removal removal;

    GatewaySimulator sim;
    sim.setAnswerInit(false);
    if (!sim.start(removal.path)) {
        std::fprintf(stderr, "bench_gateway_dispatch: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    // The transport and the data layer in threads of their own, as the
    // thread table runs them.
    QThread commThread;
    QThread dataThread;
    QuelmLinkComm.moveToThread(&commThread);
    QuelmLinkData.moveToThread(&dataThread);
    commThread.start();
    dataThread.start();
    QMetaObject::invokeMethod(&QuelmLinkComm, "taskInit", Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(&QuelmLinkData, "taskInit", Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::BlockingQueuedConnection);
    QuelmLinkDispatcher_c dispatcher; // lives in the main thread
    auto finish = [&] {
        dispatcher.stop(); // a data thread still waiting lets go
        QuelmLinkComm.stop();
        dataThread.quit();
        commThread.quit();
        dataThread.wait();
        commThread.wait();
    };
    if (!QuelmLinkComm.portReady()) {
        std::fprintf(stderr, "bench_gateway_dispatch: the transport did not open its port\n");
        finish();
        return 1;
    }

    // The answer, the same on both sides; the measured side runs it in the
    // main thread through the dispatcher, the reference in the data thread.
    std::atomic<bool> throughMainThread{false};
    std::atomic<int> answeredInMain{0};
    QObject::connect(
        &QuelmLinkData, &QuelmLinkData_c::sig_ReqBrewTankTemp, &QuelmLinkData,
        [&](quint8 tank) {
            auto answer = [tank] { QuelmLinkData.SendBrewTankTemp(tank, 90.0f, true); };
            if (throughMainThread) {
                dispatcher.run([&, answer] {
                    if (QThread::currentThread() == app.thread())
                        ++answeredInMain;
                    answer();
                });
            } else {
                answer();
            }
        },
        Qt::DirectConnection);
    int answered = 0;
    QObject::connect(&sim, &GatewaySimulator::frameReceived, [&](const GatewayFrame &f) {
        if (f.type == GatewaySimulator::TYPE_DATA && f.id == 200)
            ++answered;
    });
    QByteArray burst;
    for (int i = 0; i < BURST; ++i)
        burst += GatewayCodec::encode(GatewaySimulator::TYPE_REQUEST, 200, QByteArray(1, char(i % 3)));

    // One burst, answered whole (up to 10 s); its seconds, -1 when not.
    auto block = [&](bool measured) -> double {
        throughMainThread = measured;
        const int target = answered + BURST;
        QElapsedTimer t;
        t.start();
        sim.sendRaw(burst);
        while (answered < target && t.elapsed() < 10000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        return answered >= target ? double(t.nsecsElapsed()) / 1e9 : -1;
    };
    double referenceSeconds = 0;
    double measuredSeconds = 0;
    for (int b = 0; b < BLOCKS; ++b) {
        const double r = block(false);
        const double m = block(true);
        if (r < 0 || m < 0) {
            std::fprintf(stderr, "bench_gateway_dispatch: a burst was not answered whole (%d answers)\n", answered);
            finish();
            return 1;
        }
        referenceSeconds += r;
        measuredSeconds += m;
    }
    finish(); // the transport's line on standard output comes before the figures
    const int perSide = BLOCKS * BURST;
    if (answeredInMain != perSide) {
        std::fprintf(stderr, "bench_gateway_dispatch: %d of %d answers ran in the main thread\n", int(answeredInMain), perSide);
        return 1;
    }
    const double reference = perSide / referenceSeconds;
    const double measured = perSide / measuredSeconds;
    std::printf("line       %10.0f frames/s (57600 baud, 6-byte requests)\n", LINE_FRAMES_PER_SECOND);
    std::printf("reference  %10.0f requests/s answered in the data thread (%d requests)\n", reference, perSide);
    std::printf("measured   %10.0f requests/s answered through the main thread (%d requests, %d blocks a side, interleaved)\n",
                measured, perSide, BLOCKS);
    std::printf("measured / reference %.2f\n", measured / reference);
    std::printf("ratio %.1f\n", measured / LINE_FRAMES_PER_SECOND);
    return 0;
}
