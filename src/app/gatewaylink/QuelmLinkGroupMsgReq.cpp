#include "QuelmLinkGroupMsgReq.h"

#include "QuelmLinkGroupSend.h"

#include <QMutex>
#include <QMutexLocker>

QuelmLinkGroupMsgReq_c::QuelmLinkGroupMsgReq_c(quint16 numMessagesPerWindow, quint16 timePerWindowMs, QObject *parent)
    : QObject(parent)
    , m_NumMessagesPerWindow(numMessagesPerWindow)
    , m_TimePerWindow(timePerWindowMs)
{
}

// Created on first use, never freed: the global data layer outlives every
// function-local static.
QMutex *QuelmLinkGroupMsgReq_c::logMutexGet()
{
    static QMutex *mutex = new QMutex(QMutex::Recursive);
    return mutex;
}

int QuelmLinkGroupMsgReq_c::pendingCount() const
{
    QMutexLocker lock(logMutexGet());
    return m_PendingRequests.size();
}

void QuelmLinkGroupMsgReq_c::enqueue(quint16 groupId, quint8 length, const quint8 *data)
{
    QMutexLocker lock(logMutexGet());
    for (const QuelmLinkGrpMsgData &waiting : qAsConst(m_PendingRequests)) {
        if (waiting.m_groupId == groupId)
            return;
    }
    m_PendingRequests.append(QuelmLinkGrpMsgData(groupId, length, data));
    if (m_ActiveRequest == NO_REQUEST)
        startFirst();
}

void QuelmLinkGroupMsgReq_c::startFirst()
{
    const QuelmLinkGrpMsgData &first = m_PendingRequests.first();
    m_ActiveRequest = first.m_groupId;
    // Made in the calling thread, so its timer runs there; a complete() from
    // another thread arrives here queued.
    mptr_GroupSend = new QuelmLinkGroupSend(m_NumMessagesPerWindow, m_TimePerWindow, first);
    connect(mptr_GroupSend, &QuelmLinkGroupSend::complete, this, &QuelmLinkGroupMsgReq_c::slot_GroupComplete);
}

void QuelmLinkGroupMsgReq_c::slot_GroupComplete()
{
    QMutexLocker lock(logMutexGet());
    // Destroyed in its own thread once its sendMsgs has returned.
    if (mptr_GroupSend) {
        mptr_GroupSend->disconnect(this);
        mptr_GroupSend->deleteLater();
        mptr_GroupSend = nullptr;
    }
    if (m_PendingRequests.isEmpty() || m_ActiveRequest == NO_REQUEST)
        return;
    const QuelmLinkGrpMsgData first = m_PendingRequests.takeFirst();
    if (first.m_groupId != m_ActiveRequest)
        m_PendingRequests.prepend(first);
    const quint16 sent = m_ActiveRequest;
    m_ActiveRequest = NO_REQUEST;
    emit sig_GroupSent(quint8(sent & 0xFF));
    if (!m_PendingRequests.isEmpty())
        startFirst();
}
