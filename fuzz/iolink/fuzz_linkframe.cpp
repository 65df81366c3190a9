// Arbitrary bytes from the I/O board: through the receive parser, every
// complete record through the element handlers, with its data in a buffer of
// exactly the received length so that a handler reading past the end of a
// short frame is caught. Every record must also survive encoding and parsing
// again unchanged.

#include "DisplayLink.h"
#include "LinkFrame.h"
#include "LinkFrameParser.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The handlers' diagnostics would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkFrameParser_c parser;
    for (size_t i = 0; i < size; ++i) {
        if (parser.step(data[i]) != LinkFrameParser_c::STEP_RECORD)
            continue;
        const struct_DSPLKRecord &r = parser.record();
        std::unique_ptr<quint8[]> exact(new quint8[r.DataLength]);
        std::memcpy(exact.get(), r.Data, r.DataLength);
        DisplayLink_c::processElement(r.MsgType, r.ElementID, r.DataLength, exact.get());

        quint8 frame[LinkFrame_c::MAX_FRAME_SIZE];
        const int n = LinkFrame_c::encode(r, frame);
        LinkFrameParser_c again;
        int completed = 0;
        for (int k = 0; k < n; ++k)
            completed += again.step(frame[k]) == LinkFrameParser_c::STEP_RECORD;
        const struct_DSPLKRecord &back = again.record();
        if (completed != 1 || back.MsgType != r.MsgType || back.ElementID != r.ElementID || back.DataLength != r.DataLength
            || std::memcmp(back.Data, r.Data, r.DataLength) != 0)
            std::abort();
    }
    return 0;
}
