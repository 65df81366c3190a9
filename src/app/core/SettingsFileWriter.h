#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QWaitCondition>

#include <functional>

class QSettings;
class QThread;

// Writes the settings files of the stores a drink changes (the care records
// "careData.ini", the machine counters, the grounds bin's fill, the service
// log "Service.ini") in a thread of its own (the thread table's "Settings
// Writer Task"), so that a drink does not hold the GUI thread on a file's
// flush. A store hands over its whole settings as they stand after an
// operation; the writer puts them into a file beside the store's, flushed,
// then renamed over it: the file always holds one whole state, the one
// before the operation or the one after. Of the states handed over for one
// file only the newest still waiting is written (it holds the older ones).
// Every write holds the store's file lock, which the store holds for its
// own syncs too, and a sync of the store's own drops the state still
// waiting for its file (the store's is newer), so an older state never
// follows a newer one onto the card. While the writer lives on the
// caller's thread (before the thread table has moved it, and in programs
// without it) it takes nothing: the store syncs on the spot.
//
// Other writes of a drink that must not hold the GUI thread (the event
// log's rows) are handed over as work: run in the writer's thread in the
// order handed over, and what is still waiting when the thread ends runs
// before it ends.
class SettingsFileWriter_c : public QObject
{
    Q_OBJECT
public:
    // The one writer of the program (it lives as long as the process).
    static SettingsFileWriter_c &instance();
    // The thread table's worker of the "Settings Writer Task" row.
    static QObject *workerObject();

    // The end of a store's operation, on the store's thread: the settings
    // as they stand handed to the writer's thread (elsewhere, when it
    // runs) or synced here, holding fileLock.
    void sync(QSettings *settings, QMutex *fileLock, bool elsewhere);
    // A store's settings object no longer flushes itself later from the
    // event loop (a posted update request): its operations sync it.
    static void holdDeferredFlush(QSettings *settings);

    // The store's settings after an operation, for the file. False when no
    // running thread of its own takes them (the caller syncs).
    bool submit(const QString &fileName, const QVariantMap &settings, QMutex *fileLock);
    // Holding the file's lock: the state waiting for the file is dropped.
    void dropWaiting(const QString &fileName);
    // Returns once every state handed over is in its file (at once when
    // none waits). When the thread has ended, the caller writes what is left.
    void waitUntilWritten();

    // Work run in the writer's thread, after the work handed over before
    // it; work still waiting when the thread ends runs before it ends.
    // False when no running thread of its own takes it (the caller does
    // the work itself).
    bool post(const std::function<void()> &work);

public slots:
    void taskInit();

private:
    explicit SettingsFileWriter_c(QObject *parent = nullptr);
    struct struct_Waiting
    {
        QMutex *fileLock = nullptr;
        QVariantMap settings;
    };
    // Writes every state waiting, one file at a time.
    void writeWaiting();
    // Writes the state waiting for one file, if it still waits.
    void writeFile(const QString &fileName, QMutex *fileLock);
    // Runs the work handed over, in order.
    void runPosted();
    // The thread's end: what waits is written, the work handed over runs,
    // and nothing more is taken.
    void threadEnding();
    // Under m_lock: a running thread of its own (the thread table's) takes
    // what is handed over from any other thread.
    bool takesHandOvers() const;
    bool onCallerThread() const;

    QMutex m_lock;
    QWaitCondition m_written;
    QMap<QString, struct_Waiting> m_waiting;
    bool m_writeQueued = false;
    int m_writing = 0;
    QList<std::function<void()>> m_posted;
    QThread *m_homeThread = nullptr; // the GUI thread, where it lives until the thread table moves it
    bool m_ended = false;            // its own thread has ended (or is ending): nothing more is taken
};
