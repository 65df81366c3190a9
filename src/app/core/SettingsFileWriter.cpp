#include "SettingsFileWriter.h"

#include "SettingsFlushHold.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

#include <cstdio>

SettingsFileWriter_c &SettingsFileWriter_c::instance()
{
    // Never deleted: once the thread table has moved it, it belongs to a
    // thread that lives as long as the process.
    static SettingsFileWriter_c *writer = [] {
        auto *made = new SettingsFileWriter_c;
        // Made on whichever thread asks first: it belongs to the GUI thread
        // until the thread table moves it (which it does from there).
        if (QCoreApplication *app = QCoreApplication::instance())
            made->moveToThread(app->thread());
        made->m_homeThread = made->thread();
        return made;
    }();
    return *writer;
}

QObject *SettingsFileWriter_c::workerObject() { return &instance(); }

SettingsFileWriter_c::SettingsFileWriter_c(QObject *parent)
    : QObject(parent)
{
}

void SettingsFileWriter_c::taskInit()
{
    // A state still waiting when the thread is asked to end is written
    // before it ends, and the work still waiting runs (finished() comes
    // from the thread itself).
    connect(thread(), &QThread::finished, this, &SettingsFileWriter_c::threadEnding, Qt::DirectConnection);
}

bool SettingsFileWriter_c::onCallerThread() const { return thread() == QThread::currentThread(); }

bool SettingsFileWriter_c::takesHandOvers() const
{
    // Checked under m_lock, which the thread's end takes before it writes
    // what waits: what is taken here is written, whenever the end comes.
    return !m_ended && thread() != m_homeThread && !onCallerThread() && thread()->isRunning();
}

void SettingsFileWriter_c::threadEnding()
{
    {
        QMutexLocker lock(&m_lock);
        m_ended = true;
    }
    writeWaiting();
    runPosted();
}

void SettingsFileWriter_c::sync(QSettings *settings, QMutex *fileLock, bool elsewhere)
{
    if (elsewhere) {
        // The whole settings as they stand now: a few dozen keys.
        QVariantMap snapshot;
        for (const QString &key : settings->allKeys())
            snapshot.insert(key, settings->value(key));
        if (submit(settings->fileName(), snapshot, fileLock))
            return;
    }
    QMutexLocker lock(fileLock);
    // This sync writes everything a state still waiting holds, and more.
    dropWaiting(settings->fileName());
    settings->sync();
}

void SettingsFileWriter_c::holdDeferredFlush(QSettings *settings)
{
    settings->installEventFilter(new SettingsFlushHold_c(settings));
}

bool SettingsFileWriter_c::submit(const QString &fileName, const QVariantMap &settings, QMutex *fileLock)
{
    bool queued = false;
    {
        QMutexLocker lock(&m_lock);
        if (!takesHandOvers())
            return false;
        struct_Waiting &waiting = m_waiting[fileName];
        waiting.fileLock = fileLock;
        waiting.settings = settings;
        queued = m_writeQueued;
        m_writeQueued = true;
    }
    if (!queued)
        QMetaObject::invokeMethod(this, [this] { writeWaiting(); }, Qt::QueuedConnection);
    return true;
}

bool SettingsFileWriter_c::post(const std::function<void()> &work)
{
    {
        QMutexLocker lock(&m_lock);
        if (!takesHandOvers())
            return false;
        m_posted.append(work);
    }
    QMetaObject::invokeMethod(this, [this] { runPosted(); }, Qt::QueuedConnection);
    return true;
}

void SettingsFileWriter_c::runPosted()
{
    // One at a time, in order: each call runs what waits (a call finding
    // nothing left did the work of an earlier one).
    for (;;) {
        std::function<void()> work;
        {
            QMutexLocker lock(&m_lock);
            if (m_posted.isEmpty())
                return;
            work = m_posted.takeFirst();
        }
        work();
    }
}

void SettingsFileWriter_c::dropWaiting(const QString &fileName)
{
    QMutexLocker lock(&m_lock);
    m_waiting.remove(fileName);
    m_written.wakeAll();
}

void SettingsFileWriter_c::waitUntilWritten()
{
    QMutexLocker lock(&m_lock);
    while (!m_waiting.isEmpty() || m_writing > 0) {
        if (!onCallerThread() && !thread()->isRunning() && !m_waiting.isEmpty()) {
            lock.unlock();
            writeWaiting();
            lock.relock();
            continue;
        }
        m_written.wait(&m_lock, 100);
    }
}

void SettingsFileWriter_c::writeWaiting()
{
    for (;;) {
        QString fileName;
        QMutex *fileLock = nullptr;
        {
            QMutexLocker lock(&m_lock);
            m_writeQueued = false;
            if (m_waiting.isEmpty())
                return;
            fileName = m_waiting.firstKey();
            fileLock = m_waiting.first().fileLock;
        }
        writeFile(fileName, fileLock);
    }
}

void SettingsFileWriter_c::writeFile(const QString &fileName, QMutex *fileLock)
{
    // The store's own syncs hold the same lock: the file lock first, then
    // the writer's.
    QMutexLocker file(fileLock);
    QVariantMap settings;
    {
        QMutexLocker lock(&m_lock);
        const auto it = m_waiting.find(fileName);
        // Dropped by the store's own sync meanwhile.
        if (it == m_waiting.end())
            return;
        settings.swap(it->settings);
        m_waiting.erase(it);
        ++m_writing;
    }
    // The whole state into a file beside the store's (QSettings flushes it
    // to the card before it is complete there), then one rename.
    const QString next = fileName + QStringLiteral(".next");
    QFile::remove(next);
    bool written = false;
    {
        QSettings out(next, QSettings::IniFormat);
        out.clear();
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        written = out.status() == QSettings::NoError && QFile::exists(next);
    }
    if (!written || std::rename(QFile::encodeName(next).constData(), QFile::encodeName(fileName).constData()) != 0) {
        qWarning().noquote() << "Settings writer: the state after a drink could not be written to" << fileName
                             << "(it is written with the store's next sync)";
        QFile::remove(next);
    }
    QMutexLocker lock(&m_lock);
    --m_writing;
    m_written.wakeAll();
}
