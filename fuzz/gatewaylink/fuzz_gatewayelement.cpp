// Arbitrary bytes from the connectivity gateway: cut into link frames by the
// receive parser the transport uses, and every complete record given to the
// data layer's element handler for its message type and id with its data in
// a buffer of its own of the record's 255 bytes, zeros after the received
// length, as the data thread hands it over (a handler that reads past the
// record is an AddressSanitizer error), then dispatched again the way the
// data thread does it (unknown ids counted, control frames acknowledged).
// No port is open, so the answers the handlers queue stay in the
// transport's transmit queue, which has no limit of its own: they are
// dropped after each input (else a long run fills the memory with them).

#include "FuzzRoot.h"
#include "GatewayRecord.h"
#include "LinkFrameParser.h"
#include "PlatformRoot.h"
#include "QuelmLinkComm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // What a handler writes (settings, the drink queue) stays in a root of
    // this run's own.
    FuzzRoot::own(*argv, "gateway");
    static QCoreApplication app(*argc, *argv);
    // DU_FUZZ_SEEDS=FOLDER: one frame for every element the data layer
    // handles, with 0, 1, 2, 4 and 8 data bytes, written there as seeds.
    const QString seeds = qEnvironmentVariable("DU_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        QDir().mkpath(seeds);
        GatewayRecord::forEachHandledElement([&seeds](quint8 type, quint16 id) {
            QFile out(seeds + QStringLiteral("/t%1-e%2").arg(type).arg(id));
            if (out.open(QIODevice::WriteOnly))
                out.write(GatewayRecord::seedFrames(type, id));
        });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkFrameParser_c parser;
    for (size_t i = 0; i < size; ++i) {
        if (parser.step(data[i]) != LinkFrameParser_c::STEP_RECORD)
            continue;
        GatewayRecord::deliver(parser.record());
    }
    QuelmLinkComm.clearTxQueueForTesting();
    return 0;
}
