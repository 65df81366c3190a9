// QuelmLinkData_c: the queued drink reports (802, 804, 836) in
// "DrinkDispenseQueue.dat", sent oldest first while the cloud is there.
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

namespace {
const QString kQueueKey = QStringLiteral("DrinkDispenseQueueData");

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
    }
    return mptr_DrinkDispenseQueueData;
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
    const struct_LinkState link = linkState();
    if (!link.enabled || !link.connected)
        return;
    {
        QMutexLocker lock(queueMutexGet());
        QSettings *file = queueFile();
        QVariantList list = file->value(kQueueKey).toList();
        list.append(record);
        while (list.size() > DISPENSE_QUEUE_MAX)
            list.removeFirst();
        file->setValue(kQueueKey, list);
        file->sync();
    }
    slot_sendQueuedRecipeDispensesPeridiodicCheck();
}

void QuelmLinkData_c::slot_sendQueuedRecipeDispensesPeridiodicCheck()
{
    QMutexLocker lock(queueMutexGet());
    QSettings *file = queueFile();
    QVariantList list = file->value(kQueueKey).toList();
    const struct_LinkState link = linkState();
    const bool mayPass = link.connected && link.enabled && link.cloudConnected
                         && !EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
    if (!list.isEmpty() && mayPass) {
        for (int sent = 0; sent < DISPENSE_QUEUE_BATCH && !list.isEmpty(); ++sent) {
            const QByteArray record = list.takeFirst().toByteArray();
            static const quint16 ids[3] = {ID_RECIPE_DISPENSED, ID_RECIPE_DISPENSED_CANCEL, ID_RECIPE_BREW_DATA};
            const quint8 kind = record.isEmpty() ? 0xFF : quint8(record.at(0));
            if (kind <= 2)
                send(QuelmLinkComm_c::QL_MSG_DATA, ids[kind], record.mid(1));
        }
        file->setValue(kQueueKey, list);
        file->sync();
    }
    // The retry runs while reports wait, whatever stopped this run.
    dispenseRetrySet(!list.isEmpty());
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
