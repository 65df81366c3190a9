#pragma once

#include "QuelmLinkData.h"
#include "QuelmLinkGrpMsgData.h"

#include <QObject>

class QTimer;

// The sender of one group: 100 ms after it is made, and then every window,
// it calls the entries of the group's list with the request's data until
// the window's frames (10) have been queued; the group goes out between a
// start marker (8189 [1, id]) and an end marker (8189 [2, id]), after which
// complete() is emitted. It and its timer live in the thread that made it.
class QuelmLinkGroupSend : public QObject
{
    Q_OBJECT

public:
    QuelmLinkGroupSend(quint16 numMsgs, quint16 timeWindowMs, const QuelmLinkGrpMsgData &request, QObject *parent = nullptr);

    quint16 elementId() const { return m_ElementId; }

public slots:
    void sendMsgs();

signals:
    void complete();

private:
    void sendMarker(quint8 status);

    QTimer *mptr_throttleTimer;
    int m_Index = 0;
    int m_count = 0;
    quint8 m_MsgLength = 0;
    QVector<quint8> m_Data;
    QuelmLinkData_c::GroupList m_GroupMsgs;
    quint16 m_ElementId = 0;
    quint16 m_NumMsgs = 0;
    quint16 m_TimeWindowMs = 0;
    bool m_SendStartMsg = true;
    bool m_done = false;
};
