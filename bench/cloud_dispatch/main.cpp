// Throughput of the link application's served requests through its
// dispatcher: requests for the recipe count (element 470, 5-byte frames
// without data) written by the gateway simulator on a pseudo-terminal are
// parsed by the transport, dispatched by the data layer in its own thread,
// handed by the link application's slot to the GUI thread and answered
// there before the data thread goes on, and the answers read back by the
// simulator. Requests answered per second against what the 57600-baud
// line can carry of such frames (57600 / 10 / 5 = 1152 a second), printed
// last as "ratio N".

#include "AppPaths.h"
#include "GatewaySimulator.h"
#include "Model.h"
#include "QuelmLink.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "QuelmLinkDispatcher.h"

#include "BenchQuick.h"
#include "BenchRoot.h"
#include "PtyBursts.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

constexpr double LINE_FRAMES_PER_SECOND = 57600.0 / 10.0 / 5.0;
const int FRAMES = benchSize(3000, 300);
constexpr int BURST = 100;

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-cloud-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    const BenchRoot::Removal removal;
    Model.init();
    AppPaths.init();

    GatewaySimulator sim;
    sim.setAnswerInit(false);
    if (!sim.start(removal.path)) {
        std::fprintf(stderr, "bench_cloud_dispatch: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QThread dataThread;
    QuelmLinkData.moveToThread(&dataThread);
    dataThread.start();
    QuelmLinkComm.taskInit();
    QMetaObject::invokeMethod(&QuelmLinkData, "taskInit", Qt::BlockingQueuedConnection);
    QuelmLink.signalConnects();
    QuelmLinkComm.slot_open();
    if (!QuelmLinkComm.portReady()) {
        std::fprintf(stderr, "bench_cloud_dispatch: the transport did not open its port\n");
        return 1;
    }
    int answered = 0;
    QObject::connect(&sim, &GatewaySimulator::frameReceived, [&](const GatewayFrame &f) {
        if (f.type == GatewaySimulator::TYPE_DATA && f.id == 470)
            ++answered;
    });
    QByteArray burst;
    for (int i = 0; i < BURST; ++i)
        burst += GatewayCodec::encode(GatewaySimulator::TYPE_REQUEST, 470, QByteArray());

    const quint64 before = QuelmLink.dispatcher()->dispatchedCount();
    const double seconds = sendInBursts(app, [&] { sim.sendRaw(burst); }, FRAMES, BURST, answered);
    const quint64 dispatched = QuelmLink.dispatcher()->dispatchedCount() - before;
    QuelmLink.dispatcher()->stop();
    QuelmLinkComm.slot_close();
    dataThread.quit();
    dataThread.wait();
    if (answered != FRAMES) {
        std::fprintf(stderr, "bench_cloud_dispatch: %d of %d requests answered\n", answered, FRAMES);
        return 1;
    }
    const double rate = answered / seconds;
    std::printf("line      %10.0f frames/s (57600 baud, 5-byte requests)\n", LINE_FRAMES_PER_SECOND);
    std::printf("served    %10.0f requests/s through the dispatcher (%d answered, %llu dispatched)\n", rate, answered,
                static_cast<unsigned long long>(dispatched));
    std::printf("ratio %.1f\n", rate / LINE_FRAMES_PER_SECOND);
    return 0;
}
