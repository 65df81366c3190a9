// Throughput of the gateway transport's receive side with the message log
// on: 5-byte frames (no data) written by the gateway simulator on a
// pseudo-terminal are parsed, put in the receive queue (taken out again, as
// the data layer does) and logged, one SQLite row each. Frames per second
// against what the 57600-baud line can carry of such frames (57600 / 10 / 5
// = 1152 a second), printed last as "ratio N".

#include "GatewaySimulator.h"
#include "PlatformRoot.h"
#include "Queue.h"
#include "QuelmLinkComm.h"

#include "BenchQuick.h"
#include "BenchRoot.h"
#include "PtyBursts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr double LINE_FRAMES_PER_SECOND = 57600.0 / 10.0 / 5.0;
const int FRAMES = benchSize(3000, 300);
constexpr int BURST = 150; // frames a write: well inside the pty's buffer

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-gateway-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    const BenchRoot::Removal removal;
    const QString rootPath = removal.path;

    GatewaySimulator sim;
    if (!sim.start(rootPath)) {
        std::fprintf(stderr, "bench_gateway_link: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QuelmLinkComm.taskInit();
    QuelmLinkComm.slot_open();
    QuelmLinkComm.loggingEnabledSet(true);
    if (!QuelmLinkComm.portReady() || !QuelmLinkComm.loggingEnabled()) {
        std::fprintf(stderr, "bench_gateway_link: the transport did not open its port and log\n");
        return 1;
    }
    int received = 0;
    Queue_c *rx = QuelmLinkComm.rxMsgQueue();
    QObject::connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_RxMsgAvailable, [&] {
        QuelmLinkComm_c::struct_QUELMLinkMsg m;
        rx->deQueue(reinterpret_cast<quint8 *>(&m));
        ++received;
    });
    QByteArray burst;
    for (int i = 0; i < BURST; ++i)
        burst += GatewayCodec::encode(0, 200 + i % 50);

    const double seconds = sendInBursts(app, [&] { sim.sendRaw(burst); }, FRAMES, BURST, received);
    if (received != FRAMES) {
        std::fprintf(stderr, "bench_gateway_link: %d of %d frames arrived\n", received, FRAMES);
        return 1;
    }
    const double rate = received / seconds;
    QuelmLinkComm.slot_close(); // its line on standard output comes before the figures
    std::printf("line      %10.0f frames/s (57600 baud, 5-byte frames)\n", LINE_FRAMES_PER_SECOND);
    std::printf("transport %10.0f frames/s parsed, queued and logged (%d frames)\n", rate, received);
    std::printf("ratio %.1f\n", rate / LINE_FRAMES_PER_SECOND);
    return 0;
}
