#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class QThread;

// Writes the rows of the gateway link's message log ("QuelmLink_db.sqlite")
// in a thread of its own ("QuelmLink Log Writer"), so that neither the
// transport thread nor the GUI thread waits on the database. The transport
// hands each frame's row over (a copy into a list) and goes on; the writer
// takes every row waiting at once and writes them in one transaction, in
// the order handed over: a burst of frames costs one commit. Opening and
// closing the database are handed over the same way and keep their place
// among the rows.
//
// Nothing handed over is dropped unsaid: a write that fails is rolled back,
// logged as a warning (sig_WriteFailed) and its rows are kept, ahead of
// later ones, to be written again a second later; only rows beyond the
// log's own row limit are dropped (the oldest, which the limit would have
// removed anyway), and rows the log cannot take (its database not open,
// or still failing as the writer stops) are counted in rowsLost() and
// logged. stop() (the transport's end) writes everything handed over
// before it returns.
class QuelmLinkLogWriter_c : public QObject
{
    Q_OBJECT

public:
    // The database file and the statements that set it up.
    struct struct_Schema
    {
        QString path;
        QString table;
        QString createTable; // run when the file has no such table
        QString triggerName;
        QString trigger;  // the overflow trigger (empty: none)
        quint32 rowLimit = 0;
    };
    // One row: when the frame crossed the line (ms since the epoch, shown in
    // local time) and the six values in field order. A null first value
    // (Unit_ID) is filled with the machine's serial number as it is written;
    // a DataLength of "?" is stored as NULL.
    struct struct_Row
    {
        qint64 when = 0;
        QStringList values;
    };

    static constexpr int RETRY_MS = 1000;
    static constexpr int BUSY_TIMEOUT_MS = 1000;

    // The thread starts at once; the object lives in the caller's thread.
    explicit QuelmLinkLogWriter_c(const QString &connectionName, QObject *parent = nullptr);
    ~QuelmLinkLogWriter_c() override;

    // ---- any thread
    // Opens the database (creating the connection, the folder, the table
    // and the trigger as needed); `opened` is called in the writer's
    // thread with the outcome.
    void open(const struct_Schema &schema, const std::function<void(bool ok)> &opened = {});
    void append(const struct_Row &row);
    // Closes the database once the rows handed over before are written.
    void close();
    // Returns once everything handed over so far has been done: true when
    // no row waits to be written again.
    bool waitUntilWritten(int timeoutMs = 30000);
    // Writes what waits, closes the database and ends the thread; nothing
    // is taken afterwards (rows handed over then count as lost).
    void stop();

    quint64 rowsWritten() const { return m_written; }
    quint64 rowsLost() const { return m_lost; }
    int rowsWaitingToRetry() const { return m_retrying; }

signals:
    // Writer's thread: after each transaction, the rows written in all.
    void sig_RowsWritten(quint64 total);
    // Writer's thread: a transaction failed; its rows wait to be written again.
    void sig_WriteFailed(const QString &error, int rowsWaiting);

private:
    struct struct_Item
    {
        enum Kind { ROW, OPEN, CLOSE } kind = ROW;
        struct_Row row;
        struct_Schema schema;
        std::function<void(bool)> opened;
    };

    void hand(struct_Item &&item);
    void loop();
    void process(QList<struct_Item> &items);
    void writeBatch(QList<struct_Row> &batch);
    bool openDatabase(const struct_Schema &schema);
    void closeDatabase();
    void loseRows(int count, const QString &why);

    const QString m_connectionName;
    QThread *m_thread = nullptr;

    QMutex m_lock;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    QList<struct_Item> m_items; // handed over, not yet taken (under m_lock)
    bool m_busy = false;        // the writer works on what it took (under m_lock)
    bool m_stopping = false;    // under m_lock

    // writer's thread only
    QList<struct_Row> m_failed; // rows of a failed write, oldest first
    bool m_databaseOpen = false;
    QString m_table;
    QString m_insert;
    quint32 m_rowLimit = 0;

    std::atomic<quint64> m_written{0};
    std::atomic<quint64> m_lost{0};
    std::atomic<int> m_retrying{0};
};
