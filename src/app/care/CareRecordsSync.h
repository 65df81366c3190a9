#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QWaitCondition>

// Writes the care records' file ("careData.ini") in a thread of its own
// (the thread table's "Care Records Task") for the one operation that must
// not hold the GUI thread on the file's flush: the beverage counts of a
// drink. It is handed the whole records as they stand after the operation
// and writes them into a file beside the records, flushed, then renamed
// over "careData.ini": the file always holds one whole state, the one
// before the operation or the one after. Of the states handed over only
// the newest still waiting is written (it holds the older ones). Every
// write holds the file lock the care engine holds for its own syncs, and a
// sync of the engine's own drops the state still waiting (the engine's is
// newer), so an older state never follows a newer one onto the card.
// While it lives on the caller's thread (before the thread table has moved
// it, and in programs without it) it takes nothing: the caller syncs.
class CareRecordsSync_c : public QObject
{
    Q_OBJECT
public:
    explicit CareRecordsSync_c(QMutex *fileLock, QObject *parent = nullptr);

    // Caller's thread: the records after an operation, for the file. False
    // when no running thread of its own takes them (the caller syncs).
    bool submit(const QString &fileName, const QVariantMap &records);
    // Caller's thread, holding the file lock: the state waiting is dropped.
    void dropWaiting();
    // Returns once the state handed over is in the file (at once when none
    // waits). When the thread has ended, the caller writes what is left.
    void waitUntilWritten();

public slots:
    void taskInit();

private:
    void writeWaiting();
    bool onCallerThread() const;

    QMutex *m_fileLock;
    QMutex m_lock;
    QWaitCondition m_written;
    QString m_fileName;
    QVariantMap m_records;
    bool m_waiting = false;
    bool m_writing = false;
};
