#pragma once

#include <QVector>
#include <QtGlobal>

// A group request waiting in the group queue: the group id and a copy of
// the request's data bytes.
struct QuelmLinkGrpMsgData
{
    QuelmLinkGrpMsgData() = default;
    QuelmLinkGrpMsgData(quint16 groupId, quint8 length, const quint8 *data)
        : m_groupId(groupId)
        , m_Len(data ? length : 0)
        , mptr_Data(data ? QVector<quint8>(data, data + length) : QVector<quint8>())
    {
    }

    quint16 m_groupId = 0;
    quint8 m_Len = 0;
    QVector<quint8> mptr_Data;
};
