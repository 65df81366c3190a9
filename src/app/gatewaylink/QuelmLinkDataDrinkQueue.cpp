// QuelmLinkData_c: the queued drink reports (802, 804, 836) in
// "DrinkDispenseQueue.dat", sent oldest first while the cloud is there.
//
// A report stays in the file until the gateway has taken it: the transport
// follows each one (QuelmLinkComm_c::txTracked) and says when it is on the
// line, when the gateway has taken it (its next connection management) and
// when it did not get there (the connection lost, the port closed, the
// gateway started again): then it waits again and goes with the next send.
// Reports are queued while no gateway is connected. The reports on the line
// and not yet taken are noted in the file ("DrinkDispenseQueueOnLine", their
// places in the list): after a restart those count as delivered, so that
// none reaches the cloud twice, and the others are sent again.
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "AppPaths.h"
#include "DravelEventIds.h"
#include "EventManager.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QTextCodec>
#include <QThread>

#include <algorithm>

namespace {
const QString kQueueKey = QStringLiteral("DrinkDispenseQueueData");
const QString kOnLineKey = QStringLiteral("DrinkDispenseQueueOnLine");

void putDateTime(QByteArray &r, const QDateTime &when)
{
    r += QuelmLinkWire::stamp(when);
}

void putU16(QByteArray &r, quint16 v)
{
    r += QuelmLinkWire::be16(v);
}

// The name in the local 8-bit encoding, cut on a character boundary so that
// it keeps at most maxBytes bytes.
} // namespace

// Created on first use, never freed.
QMutex *QuelmLinkData_c::queueMutexGet()
{
    static QMutex *mutex = new QMutex(QMutex::Recursive);
    return mutex;
}

QByteArray QuelmLinkData_c::drinkRecord(const QString &name, quint16 volumeMlx10, quint8 size, const QDateTime &timestamp,
                                        quint8 reason)
{
    QByteArray r;
    r.append(char(reason)).append(char(size));
    putU16(r, volumeMlx10);
    putDateTime(r, timestamp);
    r.append(textBytes(name, RECIPE_NAME_MAX_BYTES));
    return r;
}

QByteArray QuelmLinkData_c::brewDataRecord(const QDateTime &timestamp, qint16 groundsHeight, quint16 brewSpeed, qint16 brewPressure,
                                           qint16 grinderCurrent, quint16 brewRate)
{
    QByteArray r(1, char(2));
    putDateTime(r, timestamp);
    putU16(r, quint16(groundsHeight));
    putU16(r, brewSpeed);
    putU16(r, quint16(brewPressure));
    putU16(r, quint16(grinderCurrent));
    putU16(r, brewRate);
    return r;
}

void QuelmLinkData_c::sendRecipeDispensedInfo(const QString &name, quint16 volumeMlx10, quint8 size, const QDateTime &timestamp,
                                              quint8 reason)
{
    queueRecord(drinkRecord(name, volumeMlx10, size, timestamp, reason));
}

void QuelmLinkData_c::sendRecipeBrewMechData(const QDateTime &timestamp, qint16 groundsHeight, quint16 brewSpeed,
                                             qint16 brewPressure, qint16 grinderCurrent, quint16 brewRate)
{
    queueRecord(brewDataRecord(timestamp, groundsHeight, brewSpeed, brewPressure, grinderCurrent, brewRate));
}

QSettings *QuelmLinkData_c::queueFile()
{
    QMutexLocker lock(queueMutexGet());
    if (!mptr_DrinkDispenseQueueData) {
        m_DrinkDispenseQueuePathFileName = AppPaths.machineDataWorkingGet(false) + QStringLiteral("DrinkDispenseQueue.dat");
        mptr_DrinkDispenseQueueData = new QSettings(m_DrinkDispenseQueuePathFileName, QSettings::IniFormat);
        mptr_DrinkDispenseQueueData->setIniCodec("UTF-8");
        QVariantList list = mptr_DrinkDispenseQueueData->value(kQueueKey).toList();
        const QVariantList onLine = mptr_DrinkDispenseQueueData->value(kOnLineKey).toList();
        if (!onLine.isEmpty()) {
            // On the line when the program stopped, with the gateway there:
            // it has them, sending them again would count them twice.
            QList<int> places;
            for (const QVariant &v : onLine)
                if (v.toInt() >= 0 && v.toInt() < list.size() && !places.contains(v.toInt()))
                    places << v.toInt();
            std::sort(places.begin(), places.end());
            for (int i = places.size() - 1; i >= 0; --i)
                list.removeAt(places.at(i));
            qWarning().noquote() << QStringLiteral("QuelmLinkData: %1 drink reports were on the line to the gateway as the program "
                                                   "stopped; counted as delivered")
                                        .arg(places.size());
        }
        m_reportStates = QList<struct_ReportState>();
        for (int i = 0; i < list.size(); ++i)
            m_reportStates.append(struct_ReportState());
        if (!onLine.isEmpty())
            saveQueue(list);
    }
    return mptr_DrinkDispenseQueueData;
}

// The list as the file holds it, with a place for each record (a file
// changed behind the queue's back: every record waits).
QVariantList QuelmLinkData_c::queueList()
{
    const QVariantList list = queueFile()->value(kQueueKey).toList();
    if (m_reportStates.size() != list.size()) {
        m_reportStates.clear();
        for (int i = 0; i < list.size(); ++i)
            m_reportStates.append(struct_ReportState());
    }
    return list;
}

void QuelmLinkData_c::saveQueue(const QVariantList &list)
{
    QVariantList onLine;
    for (int i = 0; i < m_reportStates.size(); ++i)
        if (m_reportStates.at(i).written)
            onLine << i;
    QSettings *file = mptr_DrinkDispenseQueueData;
    file->setValue(kQueueKey, list);
    if (onLine.isEmpty())
        file->remove(kOnLineKey);
    else
        file->setValue(kOnLineKey, onLine);
    file->sync();
    if (file->status() != QSettings::NoError)
        qWarning().noquote() << "QuelmLinkData: the drink report queue could not be written to" << m_DrinkDispenseQueuePathFileName;
}

QString QuelmLinkData_c::dispenseQueuePath()
{
    queueFile();
    return m_DrinkDispenseQueuePathFileName;
}

int QuelmLinkData_c::dispenseQueueCount()
{
    QMutexLocker lock(queueMutexGet());
    return queueFile()->value(kQueueKey).toList().size();
}

void QuelmLinkData_c::queueRecord(const QByteArray &record)
{
    // Reports wait for a gateway that is away; with the link switched off
    // there are none.
    if (!linkState().enabled)
        return;
    {
        QMutexLocker lock(queueMutexGet());
        QVariantList list = queueList();
        list.append(record);
        m_reportStates.append(struct_ReportState());
        while (list.size() > DISPENSE_QUEUE_MAX) {
            list.removeFirst();
            m_reportStates.removeFirst();
        }
        saveQueue(list);
    }
    slot_sendQueuedRecipeDispensesPeridiodicCheck();
}

void QuelmLinkData_c::slot_sendQueuedRecipeDispensesPeridiodicCheck()
{
    QMutexLocker lock(queueMutexGet());
    QVariantList list = queueList();
    const struct_LinkState link = linkState();
    const bool mayPass = link.connected && link.enabled && link.cloudConnected
                         && !EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
    if (!list.isEmpty() && mayPass) {
        bool changed = false;
        int sent = 0;
        for (int i = 0; i < list.size() && sent < DISPENSE_QUEUE_BATCH;) {
            if (m_reportStates.at(i).ticket) {
                ++i; // with the transport
                continue;
            }
            const QByteArray record = list.at(i).toByteArray();
            static const quint16 ids[3] = {ID_RECIPE_DISPENSED, ID_RECIPE_DISPENSED_CANCEL, ID_RECIPE_BREW_DATA};
            const quint8 kind = record.isEmpty() ? 0xFF : quint8(record.at(0));
            if (kind > 2) {
                // Not a report: removed without being sent.
                list.removeAt(i);
                m_reportStates.removeAt(i);
                changed = true;
                continue;
            }
            m_reportStates[i].ticket = QuelmLinkComm.txTracked(ids[kind], record.mid(1));
            ++sent;
            ++i;
        }
        if (changed)
            saveQueue(list);
    }
    // The retry runs while reports wait, whatever stopped this run.
    dispenseRetrySet(!list.isEmpty());
}

void QuelmLinkData_c::slot_ReportWritten(quint32 ticket)
{
    QMutexLocker lock(queueMutexGet());
    const QVariantList list = queueList();
    for (struct_ReportState &state : m_reportStates) {
        if (state.ticket == ticket) {
            state.written = true;
            saveQueue(list);
            return;
        }
    }
}

void QuelmLinkData_c::slot_ReportsTaken(quint32 upTo)
{
    QMutexLocker lock(queueMutexGet());
    QVariantList list = queueList();
    bool changed = false;
    for (int i = m_reportStates.size() - 1; i >= 0; --i) {
        const quint32 ticket = m_reportStates.at(i).ticket;
        if (ticket && ticket <= upTo) {
            list.removeAt(i);
            m_reportStates.removeAt(i);
            changed = true;
        }
    }
    if (changed)
        saveQueue(list);
    dispenseRetrySet(!list.isEmpty());
}

void QuelmLinkData_c::slot_ReportsLost(quint32 after, quint32 upTo)
{
    {
        QMutexLocker lock(queueMutexGet());
        const QVariantList list = queueList();
        bool changed = false;
        for (struct_ReportState &state : m_reportStates) {
            if (state.ticket > after && state.ticket <= upTo) {
                changed = changed || state.written;
                state = struct_ReportState();
            }
        }
        if (changed)
            saveQueue(list);
    }
    // Sent again at once where the link allows it: to a gateway that has
    // started again, or held by the transport until one is connected.
    slot_sendQueuedRecipeDispensesPeridiodicCheck();
}

void QuelmLinkData_c::dispenseRetrySet(bool run)
{
    m_dispenseRetryRunning = run;
    auto apply = [this, run] {
        if (run && !m_TmrDispenseQueue.isActive())
            m_TmrDispenseQueue.start(DISPENSE_QUEUE_RETRY_MS);
        else if (!run && m_TmrDispenseQueue.isActive())
            m_TmrDispenseQueue.stop();
    };
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
}
