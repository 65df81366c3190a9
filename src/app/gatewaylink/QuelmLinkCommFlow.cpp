// Connection management (8190), the gateway's flow control (pause 8185,
// resume 8186) with its counter, and the gateway power reset (7600).

#include "QuelmLinkComm.h"

#include "AppPaths.h"
#include "EventLog.h"

#include <QDebug>
#include <QSettings>
#include <QTimer>

#include <cstdio>

// ---------------------------------------------------------------- connection management

void QuelmLinkComm_c::sendConnectionManagement(enum_CMReason reason)
{
    const quint8 data = quint8(reason);
    txFormattedMsg(QL_MSG_PROTOCOL, ID_CONNECT_MANAGEMENT, 1, &data, true);
}

void QuelmLinkComm_c::slot_CMSend()
{
    if (mptr_TimerCM)
        mptr_TimerCM->start(m_CMAliveTime);
    sendConnectionManagement(m_CMType != CM_TYPE_NONE ? CMR_PERIODIC : CMR_INIT);
}

void QuelmLinkComm_c::processRxAliveMessage(quint8 length, const quint8 *data)
{
    if (length == 1) {
        if (mptr_TimerLostCM)
            mptr_TimerLostCM->start(3 * m_CMAliveTime);
        const bool restarted = data[0] == CMR_INIT && !initAnswered();
        if (m_CMType == CM_TYPE_NONE) {
            slot_CMSend();
            m_CMType = CM_TYPE_LOGGER;
            emit sig_ConnectionChanged(CM_TYPE_LOGGER);
            // The followed frames held while nobody listened go now.
            slot_TxQueueNotEmpty();
        } else if (m_ticketWritten != m_ticketTaken) {
            // A gateway that speaks after a followed frame was written has
            // taken it, unless it has just started again (an INIT that does
            // not answer the display's own): then what it was sent since its
            // last word may be lost.
            if (restarted)
                emit sig_TrackedLost(m_ticketTaken, m_ticketWritten);
            else
                emit sig_TrackedTaken(m_ticketWritten);
            m_ticketTaken = m_ticketWritten;
        }
        if (data[0] == CMR_INIT)
            emit sig_CMInitRx();
    }
    if (m_SerialConnectionWD)
        m_SerialConnectionWD->serviceWD();
}

// An INIT from the gateway answers the oldest of the display's own written
// within the last three alive periods; with none, the gateway started again.
bool QuelmLinkComm_c::initAnswered()
{
    const qint64 now = m_initClock.isValid() ? m_initClock.elapsed() : 0;
    while (!m_initsWritten.isEmpty() && now - m_initsWritten.first() > 3 * qint64(m_CMAliveTime))
        m_initsWritten.removeFirst();
    if (m_initsWritten.isEmpty())
        return false;
    m_initsWritten.removeFirst();
    return true;
}

void QuelmLinkComm_c::slot_ConnectionTimeout()
{
    if (m_CMType == CM_TYPE_NONE)
        return;
    connectionLost();
    std::printf("Connection Timeout \n");
    std::fflush(stdout);
}

void QuelmLinkComm_c::connectionLost()
{
    if (m_stopped)
        return;
    trackedHandBack();
    if (m_CMType == CM_TYPE_NONE)
        return;
    m_CMType = CM_TYPE_NONE;
    emit sig_ConnectionChanged(CM_TYPE_NONE);
}

// Every followed frame not yet taken goes back to its sender: those still
// queued are taken out of the queue (under the ticket lock, so none is
// queued in between), those written are counted as not delivered.
void QuelmLinkComm_c::trackedHandBack()
{
    QMutexLocker lock(&m_ticketLock);
    const int removed = mptr_queueTx->removeType(QL_MSG_DATA_TRACKED);
    if (removed == 0 && m_ticketWritten == m_ticketTaken)
        return;
    emit sig_TrackedLost(m_ticketTaken, m_ticketNext);
    m_ticketWritten = m_ticketTaken = m_ticketNext;
}

// ---------------------------------------------------------------- flow control

void QuelmLinkComm_c::flowEventRow(const QString &eventName, const QString &data1)
{
    const QString na = QStringLiteral("N/A");
    EventLog.add(eventName, EventLog_c::TRIGGER_CHANGE, 0, 0, data1, na, na, na);
}

void QuelmLinkComm_c::processRxPause(quint8 length, const quint8 *data)
{
    int pauseMs = 100;
    if (length >= 2) {
        const quint16 v = quint16(data[0] << 8 | data[1]);
        if (v == 0x5555)
            pauseMs = 25000;
        else if (v <= 24)
            pauseMs = 0;
        else if (v >= 1000)
            pauseMs = 1000;
        else
            pauseMs = v;
    }
    qDebug().noquote() << QStringLiteral("QUELMlink Tx Pause - %1ms").arg(pauseMs);
    if (pauseMs > 0) {
        if (mptr_TimerDataThrottle)
            mptr_TimerDataThrottle->start(pauseMs);
        if (!m_DataTxPaused) {
            m_DataTxPaused = true;
            flowEventRow(QStringLiteral("QUELMlinkDataFlowPaused"), QStringLiteral("Pause - Cmd Rx"));
        }
        ++m_flowPauseCount;
        return;
    }
    qDebug() << "QUELMlink Tx Resume - Invalid Time";
    resumeTransmission(QStringLiteral("Pause 0 Time(Resume) - Cmd Rx"));
}

void QuelmLinkComm_c::processRxResume()
{
    qDebug() << "QUELMlink Tx Resume - Rx";
    resumeTransmission(QStringLiteral("Resume - Cmd Rx"));
}

void QuelmLinkComm_c::slot_FlowControlTimeout()
{
    qDebug() << "QUELMlink Tx Resume - Timeout";
    resumeTransmission(QStringLiteral("Resume - Timeout"));
}

void QuelmLinkComm_c::resumeTransmission(const QString &data1)
{
    if (mptr_TimerDataThrottle)
        mptr_TimerDataThrottle->stop();
    if (m_DataTxPaused) {
        m_DataTxPaused = false;
        flowEventRow(QStringLiteral("QUELMlinkDataFlowResumed"), data1);
    }
    slot_TxQueueNotEmpty();
}

int QuelmLinkComm_c::pauseTimerIntervalForTesting() const
{
    return mptr_TimerDataThrottle && mptr_TimerDataThrottle->isActive() ? mptr_TimerDataThrottle->interval() : -1;
}

void QuelmLinkComm_c::saveFlowPauseCount()
{
    const quint32 count = m_flowPauseCount;
    if (count == m_lastFlowPauseCount || !m_WDResetSettingsData)
        return;
    m_WDResetSettingsData->setValue(m_keyFlowPauseCount, count);
    m_WDResetSettingsData->sync();
    m_lastFlowPauseCount = count;
}

void QuelmLinkComm_c::sendDataFlowPauseAccum()
{
    const quint32 count = m_flowPauseCount;
    const quint8 data[5] = {0, quint8(count >> 24), quint8(count >> 16), quint8(count >> 8), quint8(count)};
    txFormattedMsg(QL_MSG_DATA, ID_DATA_FLOW_PAUSE_ACCUM, sizeof data, data, false);
}

// ---------------------------------------------------------------- gateway reset

void QuelmLinkComm_c::gatewayPowerReset(quint32 durationMs)
{
    const quint16 tenths = quint16(quint32(durationMs / 100.0 + 0.5));
    const quint8 data[4] = {0, 0, quint8(tenths >> 8), quint8(tenths)};
    txFormattedMsg(QL_MSG_CONTROL, ID_GATEWAY_POWER_RESET, sizeof data, data, true);
}

void QuelmLinkComm_c::slot_GatewayReboot()
{
    if (!mptr_TimerGWReboot)
        return;
    mptr_TimerGWReboot->stop();
    mptr_TimerGWReboot->start(GATEWAY_REBOOT_MS);
}

void QuelmLinkComm_c::slot_GatewayRebootTimeout()
{
    if (mptr_TimerGWReboot)
        mptr_TimerGWReboot->stop();
    const bool wasNone = m_CMType == CM_TYPE_NONE;
    connectionLost();
    // The notice is announced even when no gateway was connected.
    if (wasNone)
        emit sig_ConnectionChanged(CM_TYPE_NONE);
}
