#pragma once

#include "QuelmLinkGrpMsgData.h"

#include <QList>
#include <QObject>

#include <atomic>

class QMutex;
class QuelmLinkGroupSend;

// The queue of groups to send: first in, first out, one group at a time, a
// group already waiting or being sent is not queued again. enqueue may be
// called from any thread; a group found idle starts in the caller's thread,
// a following one in the queue's own thread (slot_GroupComplete). The list
// and the active id are guarded by one recursive mutex.
class QuelmLinkGroupMsgReq_c : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 NO_REQUEST = 0xFFFF;

    QuelmLinkGroupMsgReq_c(quint16 numMessagesPerWindow, quint16 timePerWindowMs, QObject *parent = nullptr);

    void enqueue(quint16 groupId, quint8 length, const quint8 *data);
    quint16 activeRequest() const { return m_ActiveRequest; }
    int pendingCount() const;
    static QMutex *logMutexGet();

public slots:
    void slot_GroupComplete();

signals:
    void sig_GroupSent(quint8 groupId);

private:
    void startFirst();

    QuelmLinkGroupSend *mptr_GroupSend = nullptr;
    std::atomic<quint16> m_ActiveRequest{NO_REQUEST};
    QList<QuelmLinkGrpMsgData> m_PendingRequests;
    const quint16 m_NumMessagesPerWindow;
    const quint16 m_TimePerWindow;
};
