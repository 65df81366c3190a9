/*
 * Writes message log rows to an SQLite database on a thread of its own, so callers do not wait for
 * the disk. Opening, rows and closing go through one list under m_lock, and the writer carries
 * them out in the order they were handed over. Rows that follow each other share a transaction;
 * those of a failed one are kept in m_failed and go first at the next try. The connection is
 * opened, used and removed in the writer's thread alone, as Qt requires.
 */
#include "QuelmLinkLogWriter.h"

#include "Locale.h"
#include "Model.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

QuelmLinkLogWriter_c::QuelmLinkLogWriter_c(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connectionName(connectionName)
{
    m_thread = QThread::create([this] { loop(); });
    m_thread->setObjectName(QStringLiteral("QuelmLink Log Writer"));
    m_thread->start();
}

// The thread must have ended before it is deleted, as Qt aborts on destroying a running QThread.
QuelmLinkLogWriter_c::~QuelmLinkLogWriter_c()
{
    stop();
    delete m_thread;
}

// The callback normally runs in the writer's thread; after stop() it is called at once with false,
// in the caller's thread.
void QuelmLinkLogWriter_c::open(const struct_Schema &schema, const std::function<void(bool)> &opened)
{
    struct_Item item;
    item.kind = struct_Item::OPEN;
    item.schema = schema;
    item.opened = opened;
    hand(std::move(item));
}

void QuelmLinkLogWriter_c::append(const struct_Row &row)
{
    struct_Item item;
    item.row = row;
    hand(std::move(item));
}

void QuelmLinkLogWriter_c::close()
{
    struct_Item item;
    item.kind = struct_Item::CLOSE;
    hand(std::move(item));
}

void QuelmLinkLogWriter_c::hand(struct_Item &&item)
{
    QMutexLocker lock(&m_lock);
    if (m_stopping) {
        // Released first, so the callback may call into this object without a deadlock. A close
        // needs no answer here, since the ending thread closes the database itself.
        lock.unlock();
        if (item.kind == struct_Item::ROW)
            loseRows(1, QStringLiteral("handed over after the log stopped"));
        else if (item.kind == struct_Item::OPEN && item.opened)
            item.opened(false);
        return;
    }
    m_items.append(std::move(item));
    m_wake.wakeOne();
}

// True only when nothing is queued, in work or kept after a failed write. It does not wait for a
// retry: with kept rows it returns false as soon as the writer is idle.
bool QuelmLinkLogWriter_c::waitUntilWritten(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_lock);
    while ((!m_items.isEmpty() || m_busy) && m_thread->isRunning()) {
        if (!m_idle.wait(&m_lock, deadline))
            break;
    }
    return m_items.isEmpty() && !m_busy && m_retrying == 0;
}

// Items accepted before the flag was set are still processed, and kept rows get one more try. A
// second call, as from the destructor, finds the thread finished and returns at once.
void QuelmLinkLogWriter_c::stop()
{
    {
        QMutexLocker lock(&m_lock);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
}

// ---------------------------------------------------------------- the writer's thread

void QuelmLinkLogWriter_c::loop()
{
    QMutexLocker lock(&m_lock);
    for (;;) {
        while (m_items.isEmpty() && !m_stopping) {
            // Rows of a failed write are tried again after a pause.
            if (m_retrying > 0) {
                // A timeout leaves the loop with an empty list, which is enough for process() to
                // try the kept rows again.
                if (!m_wake.wait(&m_lock, RETRY_MS))
                    break;
            } else {
                m_wake.wait(&m_lock);
            }
        }
        // Read under the same lock as the swap: once it is true hand() accepts nothing more, so
        // this swap takes the last items.
        const bool last = m_stopping;
        QList<struct_Item> items;
        items.swap(m_items);
        // Marks the swapped-out items as unfinished for waitUntilWritten(), which would otherwise
        // see only an empty list.
        m_busy = true;
        lock.unlock();
        process(items);
        lock.relock();
        m_busy = false;
        m_idle.wakeAll();
        if (last && m_items.isEmpty())
            break;
    }
    lock.unlock();
    if (!m_failed.isEmpty())
        loseRows(m_failed.size(), QStringLiteral("still not written as the log stopped"));
    m_failed.clear();
    m_retrying = 0;
    closeDatabase();
    // Comes after closeDatabase(), whose local handle is gone by then; Qt warns when a connection
    // is removed while a handle is in use.
    QSqlDatabase::removeDatabase(m_connectionName);
    lock.relock();
    m_idle.wakeAll();
}

// Gathers rows until an open or close, which first writes those gathered so far. For row, row,
// close, row, the first two share a transaction and the last finds the database closed and is
// counted as lost. Even an empty list ends in writeBatch(), which the retry relies on.
void QuelmLinkLogWriter_c::process(QList<struct_Item> &items)
{
    QList<struct_Row> batch;
    for (struct_Item &item : items) {
        switch (item.kind) {
        case struct_Item::ROW:
            batch.append(std::move(item.row));
            break;
        case struct_Item::OPEN: {
            writeBatch(batch);
            const bool ok = openDatabase(item.schema);
            if (item.opened)
                item.opened(ok);
            break;
        }
        case struct_Item::CLOSE:
            writeBatch(batch);
            // Kept rows outlive an open but not a close: after one failed last try they are given
            // up here.
            if (!m_failed.isEmpty())
                loseRows(m_failed.size(), QStringLiteral("still not written as the log was closed"));
            m_failed.clear();
            m_retrying = 0;
            closeDatabase();
            break;
        }
    }
    writeBatch(batch);
}

// One transaction for the rows of a failed write (first) and the batch.
void QuelmLinkLogWriter_c::writeBatch(QList<struct_Row> &batch)
{
    if (!m_failed.isEmpty()) {
        batch = m_failed + batch;
        m_failed.clear();
    }
    if (batch.isEmpty())
        return;
    // The batch includes rows kept earlier, so these are lost too, and m_retrying returns to 0 to
    // end the timed retries.
    if (!m_databaseOpen) {
        loseRows(batch.size(), QStringLiteral("the message log is not open"));
        batch.clear();
        m_retrying = 0;
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString serial = Model.serialNumberStringGet();
    QString error;
    bool ok = db.transaction();
    if (!ok) {
        error = db.lastError().text();
    } else {
        QSqlQuery query(db);
        ok = query.prepare(m_insert);
        // Stops at the first row that fails. The rollback then undoes the rows before it, so
        // writing the whole batch again does not duplicate them.
        for (int i = 0; ok && i < batch.size(); ++i) {
            const struct_Row &row = batch.at(i);
            const QDateTime when = QDateTime::fromMSecsSinceEpoch(row.when);
            query.bindValue(0, Locale.formatTime(when.time(), false, true));
            query.bindValue(1, when.date().toString(QStringLiteral("yyyy-MM-dd")));
            // Value v belongs to placeholder 2 + v, after time and date. A null first value is
            // replaced by the serial number, while an empty one is kept; the fifth is bound as an
            // integer, with "?" stored as NULL.
            for (int v = 0; v < 6; ++v) {
                const QString value = row.values.value(v);
                if (v == 0 && value.isNull())
                    query.bindValue(2, serial);
                else if (v == 4)
                    query.bindValue(6, value == QLatin1String("?") ? QVariant(QVariant::Int) : QVariant(value.toInt()));
                else
                    query.bindValue(2 + v, value);
            }
            ok = query.exec();
        }
        if (!ok)
            error = query.lastError().text();
        if (ok && !db.commit()) {
            ok = false;
            error = db.lastError().text();
        }
        if (!ok)
            db.rollback();
    }
    if (ok) {
        if (m_retrying > 0)
            qInfo().noquote() << QStringLiteral("QuelmLinkLogWriter_c: %1 rows of the message log written after a failed write").arg(m_retrying);
        m_retrying = 0;
        m_written += quint64(batch.size());
        batch.clear();
        emit sig_RowsWritten(m_written);
        return;
    }
    // Kept, oldest first, to be written again; the oldest beyond the row
    // limit would be removed by it once written, and are let go of now.
    if (m_rowLimit > 0 && quint32(batch.size()) > m_rowLimit) {
        const int drop = batch.size() - int(m_rowLimit);
        batch.erase(batch.begin(), batch.begin() + drop);
        loseRows(drop, QStringLiteral("beyond the row limit while writes fail"));
    }
    // Only the first failure in a row is a warning; repeats go to the debug log until m_retrying
    // is back at 0.
    const bool first = m_retrying == 0;
    m_failed = batch;
    m_retrying = m_failed.size();
    batch.clear();
    const QString line = QStringLiteral("QuelmLinkLogWriter_c: %1 rows of the message log not written, kept to write again: %2")
                             .arg(m_failed.size())
                             .arg(error);
    if (first)
        qWarning().noquote() << line;
    else
        qDebug().noquote() << line;
    emit sig_WriteFailed(error, m_failed.size());
}

bool QuelmLinkLogWriter_c::openDatabase(const struct_Schema &schema)
{
    if (!QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // When this file is already open the rest of the schema is not looked at, so a new table,
    // trigger or row limit takes effect only after a close.
    if (m_databaseOpen && db.isOpen() && db.databaseName() == schema.path)
        return true;
    m_databaseOpen = false;
    if (db.isOpen())
        db.close();
    QDir().mkpath(QFileInfo(schema.path).absolutePath());
    db.setDatabaseName(schema.path);
    // Set before open(), because connect options are applied when the connection opens.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BUSY_TIMEOUT_MS));
    if (!db.open()) {
        qWarning().noquote() << "QuelmLinkComm_c: the message log cannot be opened:" << db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    // Written in transactions of a burst each: a write-ahead log without a
    // sync at every commit.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!db.tables().contains(schema.table) && !query.exec(schema.createTable))
        qWarning().noquote() << "QuelmLinkComm_c: create table failed:" << query.lastError().text();
    // The trigger is rebuilt when it does not read as it should; one that
    // does is left alone, so a start writes nothing to an unchanged file.
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
    query.addBindValue(schema.triggerName);
    const QString present = query.exec() && query.next() ? query.value(0).toString() : QString();
    QString wanted = schema.trigger;
    // SQLite stores the trigger text without its final semicolon, so the comparison would
    // otherwise fail at each start.
    if (wanted.endsWith(QLatin1Char(';')))
        wanted.chop(1);
    if (present != wanted) {
        // The result is ignored because there may be no trigger to drop. An empty schema.trigger
        // only removes the old one.
        query.exec(QStringLiteral("DROP TRIGGER ") + schema.triggerName);
        if (!schema.trigger.isEmpty() && !query.exec(schema.trigger))
            qWarning().noquote() << "QuelmLinkComm_c: create trigger failed:" << query.lastError().text();
    }
    m_table = schema.table;
    m_rowLimit = schema.rowLimit;
    // The column order must match the bind positions in writeBatch().
    m_insert = QStringLiteral("INSERT INTO ") + m_table
               + QStringLiteral(" (Time, Date, Unit_ID, Direction, MsgType, ElementId, DataLength, Data) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    m_databaseOpen = true;
    return true;
}

// The connection stays registered, so a later open can use it again; loop() removes it at the end.
void QuelmLinkLogWriter_c::closeDatabase()
{
    m_databaseOpen = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (db.isOpen())
        db.close();
}

// Runs in the writer's thread and, through hand(), in callers' threads, so m_lost is added to from
// both.
void QuelmLinkLogWriter_c::loseRows(int count, const QString &why)
{
    m_lost += quint64(count);
    qWarning().noquote() << QStringLiteral("QuelmLinkLogWriter_c: %1 rows of the message log lost: %2").arg(count).arg(why);
}
