#include "CareRecordsSync.h"

#include <QDebug>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

#include <cstdio>

CareRecordsSync_c::CareRecordsSync_c(QMutex *fileLock, QObject *parent)
    : QObject(parent)
    , m_fileLock(fileLock)
{
}

void CareRecordsSync_c::taskInit()
{
    // A state still waiting when the thread is asked to end is written
    // before it ends (finished() comes from the thread itself).
    connect(thread(), &QThread::finished, this, &CareRecordsSync_c::writeWaiting, Qt::DirectConnection);
}

bool CareRecordsSync_c::onCallerThread() const { return thread() == QThread::currentThread(); }

bool CareRecordsSync_c::submit(const QString &fileName, const QVariantMap &records)
{
    if (onCallerThread() || !thread()->isRunning())
        return false;
    bool queued = false;
    {
        QMutexLocker lock(&m_lock);
        queued = m_waiting;
        m_fileName = fileName;
        m_records = records;
        m_waiting = true;
    }
    if (!queued)
        QMetaObject::invokeMethod(this, [this] { writeWaiting(); }, Qt::QueuedConnection);
    return true;
}

void CareRecordsSync_c::dropWaiting()
{
    QMutexLocker lock(&m_lock);
    m_waiting = false;
    m_records.clear();
    m_written.wakeAll();
}

void CareRecordsSync_c::waitUntilWritten()
{
    QMutexLocker lock(&m_lock);
    while (m_waiting || m_writing) {
        if (!onCallerThread() && !thread()->isRunning() && m_waiting) {
            lock.unlock();
            writeWaiting();
            lock.relock();
            continue;
        }
        m_written.wait(&m_lock, 100);
    }
}

void CareRecordsSync_c::writeWaiting()
{
    // The engine's own syncs hold the same lock: the file lock first, then
    // the state's.
    QMutexLocker file(m_fileLock);
    QString fileName;
    QVariantMap records;
    {
        QMutexLocker lock(&m_lock);
        if (!m_waiting)
            return;
        m_waiting = false;
        m_writing = true;
        fileName = m_fileName;
        records.swap(m_records);
    }
    // The whole state into a file beside the records (QSettings flushes it
    // to the card before it is complete there), then one rename.
    const QString next = fileName + QStringLiteral(".next");
    QFile::remove(next);
    bool written = false;
    {
        QSettings out(next, QSettings::IniFormat);
        out.clear();
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        written = out.status() == QSettings::NoError && QFile::exists(next);
    }
    if (!written || std::rename(QFile::encodeName(next).constData(), QFile::encodeName(fileName).constData()) != 0) {
        qWarning().noquote() << "Care records: the state after a drink could not be written to" << fileName
                             << "(it is written with the next care operation)";
        QFile::remove(next);
    }
    QMutexLocker lock(&m_lock);
    m_writing = false;
    m_written.wakeAll();
}
