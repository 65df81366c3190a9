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

#include "LinkFrame.h"
#include "LinkFrameParser.h"
#include "FuzzRoot.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <memory>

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
        for (int t = QuelmLinkComm_c::QL_MSG_DATA; t <= QuelmLinkComm_c::QL_MSG_CONTROL; ++t) {
            const auto type = QuelmLinkComm_c::enum_QL_MSG_TYPE(t);
            if (type == QuelmLinkComm_c::QL_MSG_PROTOCOL)
                continue;
            for (const quint16 id : QuelmLinkData.table(type).keys()) {
                QByteArray file;
                for (const quint8 length : {0, 1, 2, 4, 8}) {
                    struct_DSPLKRecord r;
                    r.MsgType = enum_DL_MSG_TYPE(t);
                    r.ElementID = id;
                    r.DataLength = length;
                    for (quint8 k = 0; k < length; ++k)
                        r.Data[k] = k;
                    quint8 frame[LinkFrame_c::MAX_FRAME_SIZE];
                    file.append(reinterpret_cast<const char *>(frame), LinkFrame_c::encode(r, frame));
                }
                QFile out(seeds + QStringLiteral("/t%1-e%2").arg(t).arg(id));
                if (out.open(QIODevice::WriteOnly))
                    out.write(file);
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkFrameParser_c parser;
    for (size_t i = 0; i < size; ++i) {
        if (parser.step(data[i]) != LinkFrameParser_c::STEP_RECORD)
            continue;
        const struct_DSPLKRecord &r = parser.record();
        const auto type = QuelmLinkComm_c::enum_QL_MSG_TYPE(quint8(r.MsgType));
        switch (type) {
        case QuelmLinkComm_c::QL_MSG_DATA:
        case QuelmLinkComm_c::QL_MSG_EVENT:
        case QuelmLinkComm_c::QL_MSG_REQUEST:
        case QuelmLinkComm_c::QL_MSG_ASSET_DATA:
        case QuelmLinkComm_c::QL_MSG_CONTROL: {
            const auto &handlers = QuelmLinkData.table(type);
            const auto it = handlers.constFind(r.ElementID);
            if (it != handlers.constEnd()) {
                constexpr size_t kRecord = sizeof r.Data;
                std::unique_ptr<quint8[]> record(new quint8[kRecord]());
                std::memcpy(record.get(), r.Data, r.DataLength);
                it.value()(r.DataLength, record.get());
            }
            break;
        }
        default:
            break;
        }
        QuelmLinkComm_c::struct_QUELMLinkMsg msg;
        msg.DataLength = r.DataLength;
        msg.MsgType = type;
        msg.ElementID = r.ElementID;
        std::memcpy(msg.Data, r.Data, r.DataLength);
        QuelmLinkData.dispatch(msg);
    }
    QuelmLinkComm.clearTxQueueForTesting();
    return 0;
}
