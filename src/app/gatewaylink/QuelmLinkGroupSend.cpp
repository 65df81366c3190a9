/*
 * Spreads the frames of one group over several time windows. The constructor arms a single-shot
 * timer that runs sendMsgs; each run arms it again and resumes at m_Index, until the list is
 * through. The complete signal then lets the group queue delete this object and start the next
 * group.
 */
#include "QuelmLinkGroupSend.h"

#include "QuelmLinkComm.h"

#include <QDebug>
#include <QTimer>

QuelmLinkGroupSend::QuelmLinkGroupSend(quint16 numMsgs, quint16 timeWindowMs, const QuelmLinkGrpMsgData &request, QObject *parent)
    : QObject(parent)
    , mptr_throttleTimer(new QTimer(this))
    , m_MsgLength(request.m_Len)
    , m_Data(request.mptr_Data)
    , m_GroupMsgs(QuelmLinkData.getGroupMsgsList(request.m_groupId))
    , m_ElementId(request.m_groupId)
    , m_NumMsgs(numMsgs)
    , m_TimeWindowMs(timeWindowMs)
{
    m_count = m_GroupMsgs.size();
    mptr_throttleTimer->setSingleShot(true);
    connect(mptr_throttleTimer, &QTimer::timeout, this, &QuelmLinkGroupSend::sendMsgs);
    mptr_throttleTimer->start(m_TimeWindowMs);
}

void QuelmLinkGroupSend::sendMarker(quint8 status)
{
    const quint8 data[3] = {status, quint8(m_ElementId >> 8), quint8(m_ElementId & 0xFF)};
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_PROTOCOL_FLOW_CTRL_AS_DATA, QuelmLinkData_c::ID_DATA_GROUP, 3, data, false);
}

void QuelmLinkGroupSend::sendMsgs()
{
    if (m_done)
        return;
    if (m_SendStartMsg) {
        qDebug().noquote() << "Msg Group" << m_ElementId << "starting";
        sendMarker(1);
        m_SendStartMsg = false;
    }
    // Armed before the entries run, so the window counts from the start of this pass.
    mptr_throttleTimer->start(m_TimeWindowMs);
    const quint32 before = QuelmLinkComm.getMsgTxQueueCounter();
    const quint8 *data = m_Data.isEmpty() ? nullptr : m_Data.constData();
    while (m_Index < m_count) {
        const QuelmLinkData_c::Handler &entry = m_GroupMsgs.at(m_Index);
        ++m_Index;
        if (entry)
            entry(m_MsgLength, data);
        // Ends the group in this pass even when its last entry reached the limit.
        if (m_Index >= m_count)
            break;
        // One entry may queue no frame or several, so frames are counted, not entries. With a
        // limit of 10, nine queued and an entry adding three, the pass stops at 12. The unsigned
        // difference survives a wrap of the counter.
        const quint32 queued = QuelmLinkComm.getMsgTxQueueCounter() - before;
        if (queued >= m_NumMsgs) {
            qDebug().noquote() << "Msg Group" << m_ElementId << "msg throttle:" << queued;
            return;
        }
    }
    qDebug().noquote() << "Msg Group" << m_ElementId << "ending";
    mptr_throttleTimer->stop();
    sendMarker(2);
    m_done = true;
    emit complete();
}
