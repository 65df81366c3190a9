#pragma once

// The connectivity gateway's records as the data thread hands them over,
// for the targets that feed the gateway link (fuzz_gatewayelement,
// fuzz_linkconsumers), and the frames of their seeds.

#include "LinkFrame.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"

#include <QByteArray>

#include <cstring>
#include <memory>

namespace GatewayRecord {

// One complete record: to the data layer's handler for its message type and
// element id with its data in a buffer of its own of the record's 255 bytes,
// zeros after the received length (a handler that reads past the record is
// an AddressSanitizer error), then through the data thread's dispatch
// (unknown ids counted, control frames acknowledged).
inline void deliver(const struct_DSPLKRecord &r)
{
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

// Frames of one element with 0, 1, 2, 4 and 8 data bytes (0, 1, 2, ...).
inline QByteArray seedFrames(quint8 type, quint16 id)
{
    QByteArray file;
    for (const quint8 length : {0, 1, 2, 4, 8}) {
        struct_DSPLKRecord r;
        r.MsgType = enum_DL_MSG_TYPE(type);
        r.ElementID = id;
        r.DataLength = length;
        for (quint8 k = 0; k < length; ++k)
            r.Data[k] = k;
        quint8 frame[LinkFrame_c::MAX_FRAME_SIZE];
        file.append(reinterpret_cast<const char *>(frame), LinkFrame_c::encode(r, frame));
    }
    return file;
}

// The message types whose elements the data layer handles, in order.
template <typename F>
void forEachHandledElement(F f)
{
    for (int t = QuelmLinkComm_c::QL_MSG_DATA; t <= QuelmLinkComm_c::QL_MSG_CONTROL; ++t) {
        const auto type = QuelmLinkComm_c::enum_QL_MSG_TYPE(t);
        if (type == QuelmLinkComm_c::QL_MSG_PROTOCOL)
            continue;
        for (const quint16 id : QuelmLinkData.table(type).keys())
            f(quint8(t), id);
    }
}

} // namespace GatewayRecord
