/*
 * Keeps the care history in SQLite and the figures the screens show from it. init() has to run
 * first: it picks the file, sets a damaged one aside, creates the tables and fills the model and
 * the counters. Each care event then goes through eventAdd(), whose insert is followed by a fresh
 * query and a recount, while cleaner movements go to a second table that is only summed on
 * request. The methods share one named connection, opened on demand by ensureOpen(), and one
 * recursive mutex. Before init() and after releaseDatabase() the connection cannot be opened, so
 * writes are dropped with a warning.
 */
#include "CareLog.h"

#include "SqliteBackup.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "SqliteBackup.h"
#include "SqliteFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

CareLog_c CareLog;

namespace {
const QString kConnectionName = QStringLiteral("CareLog");
const QString kCleanerUsage = QStringLiteral("Liquid Cleaner Usage");
const QString kChamberDose = QStringLiteral("Chamber Dose");

// A null text binds as SQL NULL; the log stores empty text.
QString text(const QString &s)
{
    return s.isNull() ? QString::fromLatin1("") : s;
}
} // namespace

QMutex *CareLog_c::logMutexGet()
{
    // Recursive because locked methods call each other: eventAdd() holds it while selectQuery()
    // leads to queryData() and updateAccumulators(), which lock again. A plain mutex would
    // deadlock there.
    static QMutex mutex(QMutex::Recursive);
    return &mutex;
}

CareLog_c::CareLog_c(QObject *parent)
    : QObject(parent)
{
}

// The model and the connection are let go with the application
// (releaseDatabase, a post routine): by the time globals are destroyed Qt
// SQL's own globals are gone, and a query destroyed then keeps its result.
CareLog_c::~CareLog_c() = default;

void CareLog_c::releaseDatabase()
{
    QMutexLocker lock(logMutexGet());
    // The model's query first: it holds a statement of the connection.
    delete mptr_queryModel;
    // Later calls test this pointer: queryData() returns early and rowCount() gives 0 once the
    // model is gone.
    mptr_queryModel = nullptr;
    if (QSqlDatabase::contains(kConnectionName)) {
        // Uses a temporary handle, gone at the end of the statement. A named QSqlDatabase still
        // alive at removeDatabase() would leave the connection in use.
        database().close();
        QSqlDatabase::removeDatabase(kConnectionName);
    }
}

QVariantList CareLog_c::toVariantList(const QList<int> &list)
{
    QVariantList out;
    for (int v : list)
        out << v;
    return out;
}

QString CareLog_c::databaseFilePath() const
{
    return m_dataBaseFolder + m_dataBaseFullNameWExtension;
}

// Dates are compared as text, which gives calendar order only because both the rows and the bounds
// are written "yyyy-MM-dd". Begin "2024-03-01" with an empty end gives "(Date >= ?)" and one
// value; the same day on both sides selects just that day. The order of the values must follow the
// order of the placeholders, as callers bind them by position.
CareLog_c::Condition CareLog_c::dateCondition(const QString &beginDate, const QString &endDate)
{
    Condition c;
    const bool begin = !beginDate.isEmpty();
    const bool end = !endDate.isEmpty();
    if (begin && end) {
        c.text = QStringLiteral("(Date >= ?) AND (Date <= ?)");
        c.values << beginDate << endDate;
    } else if (end) {
        c.text = QStringLiteral("(Date <= ?)");
        c.values << endDate;
    } else if (begin) {
        c.text = QStringLiteral("(Date >= ?)");
        c.values << beginDate;
    }
    return c;
}

void CareLog_c::init()
{
    QMutexLocker lock(logMutexGet());
    // A repeated init() keeps the model and the connection it already has, so pointers handed out
    // by getModel() stay good.
    if (!mptr_queryModel)
        mptr_queryModel = new SqlQueryModel_c(this);
    if (!QSqlDatabase::contains(kConnectionName))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    // Registered after Qt SQL's own clean-up of its drivers (at the first
    // connection), so run before it: the model's statement goes while its
    // driver is still there.
    static bool releaseRegistered = false;
    // One registration is enough for the life of the program, however often init() runs.
    if (!releaseRegistered) {
        releaseRegistered = true;
        qAddPostRoutine([] { CareLog.releaseDatabase(); });
    }
    m_dataBaseFolder = AppPaths.database();
    // databaseFilePath() joins folder and file name with no separator, so the folder must end in a
    // slash: "/data/db" becomes "/data/db/".
    if (!m_dataBaseFolder.isEmpty() && !m_dataBaseFolder.endsWith(QLatin1Char('/')))
        m_dataBaseFolder += QLatin1Char('/');
    QDir().mkpath(m_dataBaseFolder);
    QSqlDatabase db = database();
    // A new file name takes effect at the next open only. A connection still open on another path
    // is therefore closed first, or rows would keep going to the former file.
    if (db.isOpen() && db.databaseName() != databaseFilePath())
        db.close();
    db.setDatabaseName(databaseFilePath());
    // An empty file (taken for a new database, the rows only in its
    // write-ahead log dropped) or a damaged one would lose every later care
    // event: it is set aside and a fresh log started.
    const SqliteFiles::Owner owner{QStringLiteral("Care log database"), DRAVEL_EVENT_ID_CARE_LOG_DATABASE_DAMAGED,
                                   QStringLiteral("a fresh log is started"),
                                   QStringLiteral("care events are not recorded until it can be")};
    bool usable = true;
    // Looked at only while the connection is closed: opening would make an empty file look like a
    // new database, and a file in use must not be moved from under its connection.
    if (!db.isOpen()) {
        const QString empty = SqliteFiles::emptyFault(databaseFilePath());
        if (!empty.isEmpty())
            usable = SqliteFiles::setAside(databaseFilePath(), owner, empty);
    }
    if (usable && ensureOpen()) {
        // This check needs the open connection, unlike the one for an empty file. The connection
        // is then closed before the file is moved, and ensureOpen() creates the new file under the
        // same name.
        const QString fault = SqliteFiles::damage(db);
        if (!fault.isEmpty()) {
            db.close();
            if (SqliteFiles::setAside(databaseFilePath(), owner, fault))
                ensureOpen();
        }
    }

    // Table and column names cannot be bound as values, so they are joined into the SQL text and
    // must stay constants of this code. Names and types are paired by index, so both lists need
    // the same length and order. An empty m_table also tells deleteDataBase() that init() has not
    // run.
    m_table = QStringLiteral("tblCareEvents");
    m_fields = QStringList{QStringLiteral("Unit_ID"), QStringLiteral("Event")};
    m_typeStrings = QStringList{QStringLiteral("TEXT"), QStringLiteral("TEXT")};
    m_CleanerTable = QStringLiteral("tblCleanData");
    m_CleanerFields = QStringList{QStringLiteral("Unit_ID"), QStringLiteral("Event"), QStringLiteral("Volume"),
                                  QStringLiteral("Data")};
    m_CleanerTypeStrings = QStringList{QStringLiteral("TEXT"), QStringLiteral("TEXT"), QStringLiteral("INTEGER"),
                                       QStringLiteral("TEXT")};
    // The tables must exist before the model and the counters query them; on a fresh file those
    // statements would otherwise fail.
    createTables();
    queryData(mptr_queryModel);
    selectQuery();
}

QSqlDatabase CareLog_c::database() const
{
    return QSqlDatabase::database(kConnectionName, false);
}

// Write-ahead log with synchronous=NORMAL, as the event log: a power cut
// cannot corrupt the file, it can only lose the last rows the kernel had
// not written yet.
bool CareLog_c::ensureOpen()
{
    QSqlDatabase db = database();
    // Invalid after releaseDatabase(), without a name before init(). Opening a nameless SQLite
    // connection would succeed on a temporary database and the rows would vanish with it.
    if (!db.isValid() || db.databaseName().isEmpty())
        return false;
    if (db.isOpen())
        return true;
    // Connect options count only when set before open(). With this one a statement waits up to
    // 5000 ms for another connection's lock before it fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        qDebug().noquote() << "CareLog_c: cannot open " + db.databaseName() + ": " + db.lastError().text();
        return false;
    }
    QSqlQuery pragma(db);
    // The journal mode is stored in the file, but synchronous belongs to the connection and has to
    // be set again after every open.
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return true;
}

void CareLog_c::createTables()
{
    QMutexLocker lock(logMutexGet());
    if (!ensureOpen())
        return;
    createTable(m_table, m_fields, m_typeStrings);
    createTable(m_CleanerTable, m_CleanerFields, m_CleanerTypeStrings);
}

void CareLog_c::createTable(const QString &table, const QStringList &fields, const QStringList &types)
{
    QSqlDatabase db = database();
    // An existing table is left as it is, so a column added to the field list does not reach files
    // that already have the table.
    if (db.tables().contains(table))
        return;
    QString create = QStringLiteral("create table ") + table
                     + QStringLiteral("(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME");
    // For the care events this builds "create table tblCareEvents(id INTEGER PRIMARY KEY
    // AUTOINCREMENT, Date DATE, Time TIME, Unit_ID TEXT, Event TEXT)". The growing id gives the
    // order of insertion, which the queries sort by.
    for (int i = 0; i < fields.size(); ++i)
        create += QStringLiteral(", ") + fields.at(i) + QLatin1Char(' ') + types.at(i);
    create += QLatin1Char(')');
    QSqlQuery q(db);
    q.exec(create);
}

void CareLog_c::add(const QString &eventName)
{
    // The untranslated name keeps rows countable whatever the display language: countedTexts()
    // compares with the same form, and the report translates only when it prints.
    eventAdd({Model.serialNumberStringGet(), EventManager.eventDisplayName(eventName, false)});
}

void CareLog_c::eventAdd(const QStringList &values)
{
    QMutexLocker lock(logMutexGet());
    bool ok = false;
    QString error;
    if (ensureOpen()) {
        QSqlQuery q(database());
        ok = q.prepare(QStringLiteral("insert into ") + m_table
                       + QStringLiteral(" (Time, Date, Unit_ID, Event) values(time('now', 'localtime'), "
                                        "date('now', 'localtime'), ?, ?)"));
        if (ok) {
            // value() gives a null string for a missing entry, which text() turns into empty text,
            // so a short list still fills the row.
            q.addBindValue(text(values.value(0)));
            q.addBindValue(text(values.value(1)));
            ok = q.exec();
        }
        if (!ok)
            error = q.lastError().text();
    } else {
        error = database().lastError().text();
    }
    if (!ok) {
        qWarning().noquote() << "CareLog_c::eventAdd error: " + error;
        return;
    }
    // Runs without a condition, so a date range chosen earlier is dropped: the model shows every
    // event again and the range counts equal the lifetime counts.
    selectQuery();
}

void CareLog_c::cleanerContainerDataLog(const QString &operation, int volume, const QString &data)
{
    const QDateTime now = DateTime.getCurrentTime();
    const QString timeText = Locale.formatTime(now.time(), false, true);
    // The fixed format matters: cleanerUsageGetWithDates() and the adjust report compare this
    // column as text, so a localized date would fall outside their ranges.
    const QString dateText = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    QMutexLocker lock(logMutexGet());
    bool ok = false;
    QString error;
    if (ensureOpen()) {
        QSqlQuery q(database());
        ok = q.prepare(QStringLiteral("insert into ") + m_CleanerTable
                       + QStringLiteral(" (Time, Date, Unit_ID, Event, Volume, Data) values(?, ?, ?, ?, ?, ?)"));
        if (ok) {
            q.addBindValue(text(timeText));
            q.addBindValue(text(dateText));
            q.addBindValue(text(Model.serialNumberStringGet()));
            q.addBindValue(text(operation));
            q.addBindValue(volume);
            q.addBindValue(text(data));
            ok = q.exec();
        }
        if (!ok)
            error = q.lastError().text();
    } else {
        error = database().lastError().text();
    }
    // No refresh follows, as the model and the five counters read the care events only.
    if (!ok)
        qWarning().noquote() << "CareLog_c::CleanerContainerDataLog error: " + error;
}

void CareLog_c::selectQuery(SqlQueryModel_c *queryModel)
{
    queryData(QStringLiteral("*"), Condition(), queryModel);
    updateAccumulators(Condition());
}

void CareLog_c::selectQueryWithDates(const QString &beginDate, const QString &endDate, SqlQueryModel_c *queryModel)
{
    const Condition condition = dateCondition(beginDate, endDate);
    // The model and the range counts get the same condition, so the list on the screen and its
    // figures cover the same days.
    queryData(QStringLiteral("*"), condition, queryModel);
    updateAccumulators(condition);
}

void CareLog_c::queryData(SqlQueryModel_c *queryModel)
{
    queryData(QStringLiteral("*"), Condition(), queryModel);
}

void CareLog_c::queryData(const QString &fields, const Condition &condition, SqlQueryModel_c *queryModel)
{
    QMutexLocker lock(logMutexGet());
    QString statement = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + m_table;
    if (!condition.text.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition.text;
    statement += QStringLiteral(" ORDER BY id DESC");
    qDebug().noquote() << "Query " + statement;
    // With a caller's own model, the log's internal one keeps its rows; the counters, however, are
    // shared and follow the latest selection.
    SqlQueryModel_c *target = queryModel ? queryModel : mptr_queryModel;
    if (!target) {
        qDebug() << "queryData->mptr_queryModel == NULL";
        return;
    }
    qDebug().noquote() << (queryModel ? "queryModel != NULL ->Query " : "default case save to internal query for Event Log ->Query ")
                              + statement;
    ensureOpen();
    target->setQuery(statement, condition.values, database());
}

QStringList CareLog_c::countedTexts(int accum) const
{
    // The lockout counter, for example, starts with "Cleaning Lockout", adds the event table's
    // name if it differs, then "Cleaning Required Lockout" from older logs. Empty texts must stay
    // out: countEvents() appends "%", and a bare "%" would match every row. Duplicates are
    // compared without case, as SQLite's LIKE ignores it for ASCII letters.
    QStringList texts{m_CareEventRowTexts.at(accum)};
    const QString shown = EventManager.eventDisplayName(m_CareEventSources.at(accum), false);
    for (const QString &text : {shown, m_CareEvents.at(accum)}) {
        if (!text.isEmpty() && !texts.contains(text, Qt::CaseInsensitive))
            texts << text;
    }
    return texts;
}

int CareLog_c::countEvents(const QStringList &texts, const Condition &condition, const char *errorText)
{
    QStringList likes;
    for (int i = 0; i < texts.size(); ++i)
        likes << QStringLiteral("Event LIKE ?");
    // Two texts and a full range give "WHERE (Event LIKE ? OR Event LIKE ?) AND (Date >= ?) AND
    // (Date <= ?)". The brackets around the ORs are needed because AND binds tighter; without them
    // the dates would restrict the last text only. One statement with OR also counts a row once
    // when it matches both texts.
    QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + m_table + QStringLiteral(" WHERE (")
                        + likes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (!condition.text.isEmpty())
        statement += QStringLiteral(" AND ") + condition.text;
    qDebug().noquote() << "strSelect: " + statement;
    QSqlQuery q(database());
    bool ok = q.prepare(statement);
    if (ok) {
        // The texts are bound before the dates, in the order of the placeholders. The trailing "%"
        // makes each a prefix match, so a row with more text after the name still counts.
        for (const QString &text : texts)
            q.addBindValue(text + QLatin1Char('%'));
        for (const QVariant &v : condition.values)
            q.addBindValue(v);
        ok = q.exec() && q.next();
    }
    if (!ok) {
        qDebug().noquote() << QString::fromLatin1(errorText) + q.lastError().text();
        return 0;
    }
    return q.value(0).toInt();
}

void CareLog_c::updateAccumulators(const Condition &condition)
{
    {
        // The inner block ends this method's lock before the signal goes out. Under eventAdd() the
        // outer lock is still held, which slots on the same thread can pass because the mutex is
        // recursive.
        QMutexLocker lock(logMutexGet());
        ensureOpen();
        for (int i = 0; i < ACCUM_MAX; ++i) {
            const QString &careEvent = m_CareEvents.at(i);
            const QStringList texts = countedTexts(i);
            m_AccumLifetimeList[i] = countEvents(texts, Condition(), "Care Log Accumm Lifetime Error: ");
            qDebug().noquote() << "Lifetime " + careEvent << m_AccumLifetimeList.at(i);
            m_AccumRangeList[i] = condition.text.isEmpty()
                                      ? m_AccumLifetimeList.at(i)
                                      : countEvents(texts, condition, "Care Log Accumm Range Error: ");
            qDebug().noquote() << "Range " + careEvent << m_AccumRangeList.at(i);
        }
    }
    emit sig_AccumUpdated();
}

void CareLog_c::refreshModel()
{
    QMutexLocker lock(logMutexGet());
    if (mptr_queryModel && ensureOpen())
        mptr_queryModel->refresh(database());
}

int CareLog_c::rowCount() const
{
    return mptr_queryModel ? mptr_queryModel->rowCount() : 0;
}

void CareLog_c::navigateToEnd()
{
    QMutexLocker lock(logMutexGet());
    if (mptr_queryModel)
        mptr_queryModel->navigateToEnd();
}

int CareLog_c::cleanerUsageGet()
{
    return cleanerUsageGetWithDates(QString(), QString());
}

int CareLog_c::cleanerUsageGetWithDates(const QString &beginDate, const QString &endDate)
{
    const Condition dates = dateCondition(beginDate, endDate);
    // The table also holds other cleaner movements, so both Event and Data must match for a row to
    // count as a dose. Only Data is compared without regard to case.
    QString statement = QStringLiteral("SELECT SUM(Volume) FROM ") + m_CleanerTable
                        + QStringLiteral(" WHERE Event = ? AND Data = ? COLLATE NOCASE");
    if (!dates.text.isEmpty())
        statement += QStringLiteral(" AND ") + dates.text;
    qDebug().noquote() << statement;
    QMutexLocker lock(logMutexGet());
    if (!ensureOpen())
        return 0;
    QSqlQuery q(database());
    bool ok = q.prepare(statement);
    if (ok) {
        q.addBindValue(kCleanerUsage);
        q.addBindValue(kChamberDose);
        for (const QVariant &v : dates.values)
            q.addBindValue(v);
        ok = q.exec() && q.next();
    }
    if (!ok) {
        qDebug().noquote() << "Care Log Cleaner Usage Error: " + q.lastError().text();
        return 0;
    }
    // SUM over no rows is NULL, which toInt() turns into 0, the same result as for a failed query.
    return q.value(0).toInt();
}

void CareLog_c::deleteDataBase()
{
    {
        QMutexLocker lock(logMutexGet());
        if (m_table.isEmpty())
            return; // before init(): no database of ours yet
        // Closed first: a connection left open on the removed file would
        // go on writing into it (rows lost until the next start).
        if (mptr_queryModel)
            mptr_queryModel->clear();
        // The order matters: the model's statement is dropped, the connection closed, the file
        // removed, and only then does createTables() reopen the same path and so create the new
        // file.
        database().close();
        SqliteFiles::remove(databaseFilePath(), "CareLog_c::deleteDataBase");
        createTables();
    }
    // Outside the block, so that the signal for the zeroed counters is sent with the lock
    // released.
    selectQuery();
}

bool CareLog_c::exportCopy(const QString &targetPath)
{
    QMutexLocker lock(logMutexGet());
    if (!ensureOpen())
        return false;
    return SqliteBackup::copy(database(), targetPath, "CareLog_c::exportCopy");
}
