// Throughput of the link data layer's receive dispatch: requests (6-byte
// frames, element 200 with a tank index) written by the gateway simulator
// on a pseudo-terminal are parsed by the transport, dispatched by the data
// layer to their handler, answered by a stand-in of the link application
// with one data frame each, and the answers read back by the simulator.
// Requests answered per second against what the 57600-baud line can carry
// of such frames (57600 / 10 / 6 = 960 a second), printed last as "ratio N".

#include "GatewaySimulator.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"

#include "BenchQuick.h"
#include "BenchRoot.h"
#include "PtyBursts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

namespace {

constexpr double LINE_FRAMES_PER_SECOND = 57600.0 / 10.0 / 6.0;
const int FRAMES = benchSize(3000, 300);
constexpr int BURST = 100; // requests a write: well inside the pty's buffer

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
    QuelmLinkComm.taskInit();
    QuelmLinkData.taskInit();
    QuelmLinkComm.slot_open();
    if (!QuelmLinkComm.portReady()) {
        std::fprintf(stderr, "bench_gateway_dispatch: the transport did not open its port\n");
        return 1;
    }
    // The stand-in link application: each tank-temperature request (200 has
    // its own request signal, with the tank index) answered at once.
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_ReqBrewTankTemp, [](quint8 tank) {
        const quint8 answer[3] = {tank, 0x03, 0x84};
        QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_DATA, 200, 3, answer);
    });
    int answered = 0;
    QObject::connect(&sim, &GatewaySimulator::frameReceived, [&](const GatewayFrame &f) {
        if (f.type == GatewaySimulator::TYPE_DATA && f.id == 200)
            ++answered;
    });
    QByteArray burst;
    for (int i = 0; i < BURST; ++i)
        burst += GatewayCodec::encode(GatewaySimulator::TYPE_REQUEST, 200, QByteArray(1, char(i % 3)));

    const double seconds = sendInBursts(app, [&] { sim.sendRaw(burst); }, FRAMES, BURST, answered);
    if (answered != FRAMES) {
        std::fprintf(stderr, "bench_gateway_dispatch: %d of %d requests answered\n", answered, FRAMES);
        return 1;
    }
    const double rate = answered / seconds;
    QuelmLinkComm.slot_close(); // its line on standard output comes before the figures
    std::printf("line      %10.0f frames/s (57600 baud, 6-byte requests)\n", LINE_FRAMES_PER_SECOND);
    std::printf("dispatch  %10.0f requests/s received, dispatched and answered (%d requests)\n", rate, answered);
    std::printf("ratio %.1f\n", rate / LINE_FRAMES_PER_SECOND);
    return 0;
}
