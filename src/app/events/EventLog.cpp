#include "EventLog.h"

#include "Locale.h"
#include "Model.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLogReader.h"
#include "EventManager.h"

#include "SqliteBackup.h"
#include "SqliteFiles.h"
#include "Settings.h"
#include "SettingsFileWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QPointer>
#include <QSet>
#include <QSqlRecord>
#include <QThread>
#include <QThreadStorage>
#include <QTextStream>
#include <QTime>
#include <QVariant>


#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include <unistd.h>

EventLog_c EventLog;

const QString EventLog_c::TriggerNames[EventLog_c::TRIGGER_MAX] = {
    QStringLiteral("BEGIN"), QStringLiteral("PERIODIC"), QStringLiteral("CHANGE"), QStringLiteral("END"),
};

const QString EventLog_c::SeverityNames[6] = {
    QStringLiteral("NONE"), QStringLiteral("LOG"), QStringLiteral("INFORMATION"),
    QStringLiteral("NOTICE"), QStringLiteral("WARNING"), QStringLiteral("ALARM"),
};

// One thread's connection to the database file.
struct EventLog_c::Connection
{
    QString name;
    EventLog_c *owner = nullptr;
    QSqlDatabase db;
    QSqlQuery *insert = nullptr; // the prepared insert, made on first use
    int generation = -1;         // the file generation it has open; -1 closed

    Connection(const QString &connectionName, EventLog_c *log)
        : name(connectionName)
        , owner(log)
    {
    }

    ~Connection()
    {
        // Worker threads drop their connection when they end.
        QMutexLocker lock(EventLog_c::logMutexGet());
        delete insert;
        insert = nullptr;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        if (owner)
            owner->m_connections.removeAll(this);
    }
};

// One lookup of the main model: the selection's condition and values, and
// for a new selection the logged names, filter switches and stored
// selections to exclude rows by.
struct EventLog_c::ViewRequest
{
    int serial = 0;
    QString where;
    QVariantList bound;
    bool names = false;
    bool eventFilter = false;
    bool productFilter = false;
    QStringList events, products;  // the names logged so far (kept when none is found)
    QHash<QString, bool> stored;   // "Event-<name>", "Product-<name>"
};

struct EventLog_c::ViewResult
{
    int serial = 0;
    bool names = false;
    QStringList events, products;
    QString statement; // the selection's statement, its exclusions added
    QString where;     // its condition with the exclusions, for a refresh
    QVariantList bound;
    QStringList columns;
    QVector<qint64> ids; // newest first
};

namespace {
constexpr qint64 kViewIdSpan = 4096; // ids looked at while the log mutex is held
const QStringList kDispenseEvents{QStringLiteral("DISPENSE 1 On"), QStringLiteral("DISPENSE 2 On"),
                                  QStringLiteral("DISPENSE 3 On"), QStringLiteral("DISPENSE 4 On")};
} // namespace

namespace {

QMutex *gLogMutex = nullptr;
std::atomic<EventLog_c::TextSource> g_unitIdSource{nullptr};
std::atomic<EventLog_c::TimeTextSource> g_timeTextSource{nullptr};
QThreadStorage<EventLog_c::Connection *> g_threadConnections;

const QString kMainConnectionName = QStringLiteral("EventLog");
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetryMs = 20;

// SQLITE_BUSY or SQLITE_LOCKED, with or without an extended code.
bool isBusy(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);
}
const QString kLegacyTable = QStringLiteral("tblCorvaneEvents");

// A null text binds as SQL NULL; the log has always stored empty text.
QString text(const QString &s)
{
    return s.isNull() ? QString::fromLatin1("") : s;
}

QString sqlTypeText(int code)
{
    static const char *const names[] = {"NULL", "INTEGER", "REAL", "TEXT", "BLOB"};
    return code >= 0 && code <= 4 ? QString::fromLatin1(names[code]) : QString();
}

} // namespace

QMutex *EventLog_c::logMutexGet()
{
    static std::once_flag once;
    std::call_once(once, [] { gLogMutex = new QMutex(QMutex::Recursive); });
    return gLogMutex;
}

void EventLog_c::setUnitIdSource(TextSource source) { g_unitIdSource = source; }
void EventLog_c::setTimeTextSource(TimeTextSource source) { g_timeTextSource = source; }

EventLog_c::EventLog_c(QObject *parent)
    : QObject(parent)
{
}

// The connections and their prepared statements belong to the SQL plug-in,
// which is gone by the time globals are destroyed: leave them to the process.
// The list of them is let go under the lock the threads' connections take
// when they drop out of it.
EventLog_c::~EventLog_c()
{
    QMutexLocker lock(logMutexGet());
    QVector<Connection *>().swap(m_connections);
}

QString EventLog_c::dataBaseNameWExt() const
{
    return m_dataBaseFullNameWExtension;
}

QString EventLog_c::databaseFilePath() const
{
    return m_dataBaseFolder + m_dataBaseFullNameWExtension;
}

void EventLog_c::init(bool firstViewLater)
{
    QMutexLocker lock(logMutexGet());
    m_initThread = QThread::currentThread();
    m_dataBaseFolder = AppPaths.databaseWorkingGet(false);
    m_MachineFilePath = m_dataBaseFolder + m_eventLogDataFileWExtension;
    m_dataBaseFullNameWExtension = QCoreApplication::applicationName() + QStringLiteral("_db.sqlite");
    if (!m_mainConnection)
        m_mainConnection = new Connection(kMainConnectionName, this);
    if (!mptr_queryModel) {
        mptr_queryModel = new EventLogModel_c([this](const QVector<qint64> &ids) { return readRows(ids); }, this);
        mptr_EventList = new EventFilterModel_c(this);
        mptr_ProductList = new EventFilterModel_c(this);
        connect(mptr_EventList, &EventFilterModel_c::sigDataUpdate, this, &EventLog_c::slotEventListDataUpdate);
        connect(mptr_ProductList, &EventFilterModel_c::sigDataUpdate, this, &EventLog_c::slotProdListDataUpdate);
    }
    QDir().mkpath(m_dataBaseFolder);
    m_closed = false;
    // Rows raised while the file is checked (its own notice) wait for the table.
    m_opening = true;
    // The connections and their statements go while Qt SQL's drivers are
    // still there (a post routine registered after their own clean-up runs
    // before it).
    static bool closeRegistered = false;
    if (!closeRegistered) {
        closeRegistered = true;
        qAddPostRoutine([] { EventLog.closeDatabase(); });
    }

    // An empty file (taken for a new database, every row only in its
    // write-ahead log dropped at the first read) or a damaged one would
    // lose every later event: it is set aside and a fresh log started.
    const SqliteFiles::Owner owner{QStringLiteral("Event log database"), DRAVEL_EVENT_ID_EVENT_LOG_DATABASE_DAMAGED,
                                   QStringLiteral("a fresh log is started"),
                                   QStringLiteral("events are not recorded until it can be")};
    bool usable = true;
    if (!m_mainConnection->db.isOpen()) {
        const QString empty = SqliteFiles::emptyFault(databaseFilePath());
        if (!empty.isEmpty())
            usable = SqliteFiles::setAside(databaseFilePath(), owner, empty);
    }
    if (usable && ensureOpen(*m_mainConnection)) {
        const QString fault = SqliteFiles::damage(m_mainConnection->db);
        if (!fault.isEmpty()) {
            ++m_generation;
            for (Connection *c : qAsConst(m_connections))
                closeConnection(*c);
            SqliteFiles::setAside(databaseFilePath(), owner, fault);
        }
    }
    if (usable && ensureOpen(*m_mainConnection)) {
        QSqlDatabase &db = m_mainConnection->db;
        if (db.tables().contains(kLegacyTable)) {
            QSqlQuery rename(db);
            if (!rename.exec(QStringLiteral("ALTER TABLE ") + kLegacyTable + QStringLiteral(" RENAME TO tblEvents")))
                qDebug().noquote() << "Event Log Table Rename Error = " + rename.lastError().text();
        }
    } else {
        qDebug().noquote() << "EventLog_c::init: cannot open " + databaseFilePath() + ": "
                                  + m_mainConnection->db.lastError().text();
    }

    m_table = QStringLiteral("tblEvents");
    m_fields = QStringList{QStringLiteral("Unit_ID"), QStringLiteral("Event"), QStringLiteral("Severity"),
                           QStringLiteral("EventTrigger"), QStringLiteral("Count"), QStringLiteral("RunTime"),
                           QStringLiteral("Data1"), QStringLiteral("Data2"), QStringLiteral("Data3"), QStringLiteral("Data4")};
    m_typeValues = {3, 3, 3, 3, 1, 2, 3, 3, 3, 3};
    m_typeStrings.clear();
    for (int code : qAsConst(m_typeValues))
        m_typeStrings << sqlTypeText(code);
    createTable();
    m_opening = false;
    writeQueued();
    lock.unlock();

    if (!m_ptrSettings) {
        // An empty or unreadable file is set aside, a damaged one kept and
        // rewritten from what could be read; the defaults follow.
        Settings_c::checkStoreFile(m_MachineFilePath);
        m_ptrSettings = new QSettings(m_MachineFilePath, QSettings::IniFormat, this);
    }
    writeViewDefaults();

    m_StoredBeginDate = m_ptrSettings->value(QStringLiteral("StartDate")).toString();
    m_StoredEndDate = m_ptrSettings->value(QStringLiteral("EndDate")).toString();
    m_StoredQueryRange = m_ptrSettings->value(QStringLiteral("RangeEnable")).toBool();
    if (!firstViewLater)
        showStoredView();
}

void EventLog_c::showStoredView()
{
    if (m_StoredQueryRange)
        selectQueryWithDates(QUERY_EVERYTHING, m_StoredBeginDate, m_StoredEndDate);
    else
        selectQuery(QUERY_EVERYTHING);
}

void EventLog_c::writeViewDefaults()
{
    const QPair<QString, QVariant> defaults[] = {
        {QStringLiteral("StartDate"), QStringLiteral("2019-01-01")},
        {QStringLiteral("EndDate"), QStringLiteral("2021-07-01")},
        {QStringLiteral("RangeEnable"), false},
    };
    for (const auto &d : defaults) {
        if (!m_ptrSettings->contains(d.first))
            m_ptrSettings->setValue(d.first, d.second);
    }
    m_ptrSettings->sync();
}

EventLog_c::Connection *EventLog_c::connectionForThisThread()
{
    if (m_mainConnection && QThread::currentThread() == m_initThread)
        return m_mainConnection;
    if (!g_threadConnections.hasLocalData()) {
        const QString name = kMainConnectionName + QLatin1Char('@')
                             + QString::number(quintptr(QThread::currentThreadId()), 16);
        g_threadConnections.setLocalData(new Connection(name, this));
    }
    return g_threadConnections.localData();
}

// Opens (or re-opens after the file was replaced) a thread's connection.
// Journal: write-ahead log with synchronous=NORMAL. A power cut can then not
// corrupt the file (the database pages are written only at checkpoints, which
// are synced, and a torn log tail is discarded at the next open); what it can
// lose are the last rows not yet written back by the kernel, a few seconds'
// worth. In exchange no add() waits for the flash: most rows come from the
// GUI thread, and a sync per row (FULL) costs milliseconds each on the
// target's storage. Readers (the screens' models) never block the writers.
bool EventLog_c::ensureOpen(Connection &c)
{
    if (m_dataBaseFullNameWExtension.isEmpty())
        return false;
    if (c.generation == m_generation && c.db.isOpen())
        return true;
    closeConnection(c);
    if (!c.db.isValid())
        c.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c.name);
    c.db.setDatabaseName(databaseFilePath());
    c.db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(kBusyTimeoutMs));
    if (!c.db.open())
        return false;
    QSqlQuery pragma(c.db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    c.generation = m_generation;
    if (!m_connections.contains(&c))
        m_connections.append(&c);
    return true;
}

void EventLog_c::closeConnection(Connection &c)
{
    delete c.insert;
    c.insert = nullptr;
    if (c.db.isValid())
        c.db.close();
    c.generation = -1;
}

QSqlDatabase EventLog_c::database()
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    Connection *c = connectionForThisThread();
    ensureOpen(*c);
    return c->db;
}

void EventLog_c::createTable()
{
    QMutexLocker lock(logMutexGet());
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c))
        return;
    QSqlQuery q(c->db);
    if (!c->db.tables().contains(m_table)) {
        QString create = QStringLiteral("create table ") + m_table
                         + QStringLiteral("(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME ");
        for (int i = 0; i < m_fields.size(); ++i)
            create += QStringLiteral(", ") + m_fields.at(i) + QLatin1Char(' ') + m_typeStrings.at(i);
        create += QLatin1Char(')');
        q.exec(create);
    }
    // The overflow trigger of this software replaces any older one in one
    // transaction, so a store is never left without one. It deletes by the
    // primary key: every row MAX_ROWS ids or more below the newest, a range
    // the key finds at once (an insert into a full log deletes one row),
    // where counting off the newest rows would step over all of them on
    // every insert. With the ids unbroken, as the log writes them, that
    // keeps the newest MAX_ROWS rows; after a gap in the ids it keeps fewer,
    // never an older row instead of a newer one.
    c->db.transaction();
    q.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + m_table + QStringLiteral("Overflow"));
    const bool made = q.exec(QStringLiteral("CREATE TRIGGER ") + m_table + QStringLiteral("Overflow AFTER INSERT ON ")
                             + m_table + QStringLiteral(" BEGIN DELETE FROM ") + m_table
                             + QStringLiteral(" WHERE id <= (SELECT max(id) FROM ") + m_table + QStringLiteral(") - ")
                             + QString::number(MAX_ROWS) + QStringLiteral("; END;"));
    if (!made)
        qDebug().noquote() << "EventLog_c::createTable: overflow trigger: " + q.lastError().text();
    q.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + m_table + QStringLiteral("DateOverflow"));
    if (!(made ? c->db.commit() : c->db.rollback()))
        qDebug().noquote() << "EventLog_c::createTable: " + c->db.lastError().text();
}

QString EventLog_c::insertStatement() const
{
    QString s = QStringLiteral("insert into ") + m_table + QStringLiteral(" (Time, Date");
    for (const QString &f : m_fields)
        s += QStringLiteral(", ") + f;
    s += QStringLiteral(") values(?, ?");
    for (int i = 0; i < m_fields.size(); ++i)
        s += QStringLiteral(", ?");
    return s + QLatin1Char(')');
}

void EventLog_c::eventAdd(const QString &event, int severity, int trigger, int cycles, unsigned int runTimeSec,
                          const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4)
{
    // Both numbers can come from QML; they index name tables.
    if (trigger < 0 || trigger >= TRIGGER_MAX || severity < 0 || severity > EventManager_c::EVENT_SEVERITY_ALARM) {
        qWarning().noquote() << QStringLiteral("EventLog_c::eventAdd refused: trigger %1, severity %2 out of range for ")
                                        .arg(trigger)
                                        .arg(severity)
                                    + event;
        return;
    }
    // (The clock of the date and time service: a test sets its own.)
    const QDateTime now = DateTime.getCurrentTime();
    const TimeTextSource timeSource = g_timeTextSource;
    const QString timeText = timeSource ? timeSource(now.time()) : Locale.formatTime(now.time(), false, true);
    const QString dateText = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    const TextSource unitSource = g_unitIdSource;
    const QString unitId = unitSource ? unitSource() : Model.serialNumberStringGet();
    enqueue({text(timeText), text(dateText), text(unitId), text(event), SeverityNames[severity], TriggerNames[trigger],
             cycles, double(runTimeSec), text(Data1), text(Data2), text(Data3), text(Data4)});
}

void EventLog_c::enqueue(const QVariantList &values)
{
    {
        QMutexLocker queue(&m_queueLock);
        m_queued.append(values);
        // A writing asked for earlier and not yet begun takes this row too.
        if (m_drainAsked)
            return;
        m_drainAsked = true;
    }
    if (!SettingsFileWriter_c::instance().post([this] { writeQueued(); }))
        writeQueued();
}

void EventLog_c::waitForWrites()
{
    writeQueued();
}

void EventLog_c::writeQueued()
{
    // Whoever writes holds the log mutex from taking the rows to their
    // insert, so rows taken by two threads still go in in queue order.
    QMutexLocker lock(logMutexGet());
    if (m_opening)
        return; // init() writes them once the table is there
    for (;;) {
        QList<QVariantList> rows;
        {
            QMutexLocker queue(&m_queueLock);
            rows.swap(m_queued);
            m_drainAsked = false;
        }
        if (rows.isEmpty())
            return;
        for (const QVariantList &values : qAsConst(rows))
            insertRow(values);
    }
}

// Under the log mutex.
void EventLog_c::insertRow(const QVariantList &values)
{
    const QString event = values.value(3).toString();
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c)) {
        qDebug().noquote() << "EventLog_c::eventAdd: no event database, row dropped: " + event;
        return;
    }
    if (!c->insert) {
        c->insert = new QSqlQuery(c->db);
        if (!c->insert->prepare(insertStatement())) {
            qDebug().noquote() << "EventLog_c::eventAdd exec: " + insertStatement();
            qDebug().noquote() << "EventLog_c::eventAdd error: " + c->insert->lastError().text();
            delete c->insert;
            c->insert = nullptr;
            return;
        }
    }
    QSqlQuery &q = *c->insert;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    bool stored = q.exec();
    // A busy or locked file is tried again within the busy time-out (a
    // stale read of this connection's is not covered by SQLite's own wait).
    QElapsedTimer waited;
    waited.start();
    while (!stored && isBusy(q.lastError()) && waited.elapsed() < kBusyTimeoutMs) {
        q.finish();
        QThread::msleep(kBusyRetryMs);
        stored = q.exec();
    }
    if (!stored) {
        QStringList shown;
        for (const QVariant &v : values)
            shown << v.toString();
        qDebug().noquote() << "EventLog_c::eventAdd exec: " + insertStatement() + " [" + shown.join(QStringLiteral(", ")) + "]";
        qDebug().noquote() << "EventLog_c::eventAdd error: " + q.lastError().text();
    }
    q.finish();
    // After closeDatabase() a row has its connection to itself.
    if (m_closed)
        closeConnection(*c);
}

void EventLog_c::add(const QString &eventName, enum_Trigger trigger, int cycles, unsigned int runTimeSec,
                     const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4)
{
    const QString event = EventManager.eventTypePrefix(eventName) + QLatin1Char('-')
                          + EventManager.eventIdNumber(eventName, true) + QLatin1Char(' ')
                          + EventManager.eventDisplayName(eventName, false);
    eventAdd(event, EventManager.eventType(eventName), trigger, cycles, runTimeSec, Data1, Data2, Data3, Data4);
}

void EventLog_c::addParsedAlarm(const QString &eventTypePrefix, const QString &eventIdNumber, const QString &eventName,
                                quint16 severityEnum, enum_Trigger trigger, int cycles, unsigned int runTimeSec,
                                const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4)
{
    eventAdd(eventTypePrefix + QLatin1Char('-') + eventIdNumber + QLatin1Char('_') + eventName, severityEnum, trigger,
             cycles, runTimeSec, Data1, Data2, Data3, Data4);
}

void EventLog_c::addFromQML(const QString &event, const QVariant &trigger, int cycles, unsigned int runTimeSec,
                            const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4)
{
    bool ok = false;
    const int t = trigger.toInt(&ok);
    eventAdd(EventManager.eventLogName(event, true), EventManager.eventType(event), ok ? t : -1, cycles, runTimeSec,
             Data1, Data2, Data3, Data4);
}

void EventLog_c::addDialogChange(int count, const QString &titleText)
{
    const QString na = QStringLiteral("N/A");
    add(DRAVEL_EVENT_ID_UI_DIALOG, TRIGGER_CHANGE, count, 0, titleText, na, na, na);
}

void EventLog_c::addUITabChange(int count, const QString &titleText)
{
    const QString na = QStringLiteral("N/A");
    add(DRAVEL_EVENT_ID_UI_TAB_CHANGE, TRIGGER_CHANGE, count, 0, titleText, na, na, na);
}

void EventLog_c::eventsClear()
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c))
        return;
    QSqlQuery q(c->db);
    q.exec(QStringLiteral("DELETE FROM ") + m_table);
    q.exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = '") + m_table + QLatin1Char('\''));
    q.exec(QStringLiteral("VACUUM"));
}

void EventLog_c::deleteDataBase()
{
    // The screens' models read through the GUI thread's connection without
    // the mutex, so the file is replaced from that thread only. The work is
    // handed over without waiting for it: a caller that waited could hold
    // what the GUI thread needs first (a registry turn, the log mutex), or
    // wait for a thread whose event loop is not running.
    if (m_initThread && QThread::currentThread() != m_initThread) {
        QMetaObject::invokeMethod(this, [this] { deleteDataBase(); }, Qt::QueuedConnection);
        return;
    }
    {
        QMutexLocker lock(logMutexGet());
        // The rows added before the deletion go with the old file.
        writeQueued();
        if (m_dataBaseFullNameWExtension.isEmpty())
            return;
        // Close every connection first: a connection left open on a removed
        // file would go on writing into it (rows lost until a restart) and,
        // at its close, could remove the new file's write-ahead log.
        ++m_generation;
        for (Connection *c : qAsConst(m_connections))
            closeConnection(*c);
        SqliteFiles::remove(databaseFilePath(), "EventLog_c::deleteDataBase");
        createTable();
    }
    // The main list's query ran on the closed connection: run it again on
    // the new file, so the screens show the empty log.
    refreshModel();
    if (m_ptrSettings) {
        // Through the open object: removing the file under it would bring the
        // old selections back at its next sync.
        m_ptrSettings->clear();
        writeViewDefaults();
    }
    EventManager.deleteEventStatisticsFile();
}

void EventLog_c::closeDatabase()
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    if (mptr_queryModel)
        mptr_queryModel->dropReadRows(); // read again, through a connection open then
    if (m_mainConnection && m_mainConnection->db.isOpen()) {
        QSqlQuery checkpoint(m_mainConnection->db);
        if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
            qDebug().noquote() << "EventLog_c::closeDatabase: checkpoint: " + checkpoint.lastError().text();
    }
    // Every thread's connection: the last one to close writes what the
    // write-ahead log still holds into the file and removes the log.
    for (Connection *c : qAsConst(m_connections))
        closeConnection(*c);
    if (!m_closed)
        qDebug().noquote() << "EventLog_c::closeDatabase: closed " + databaseFilePath();
    m_closed = true;
}

bool EventLog_c::exportCopy(const QString &targetPath)
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c))
        return false;
    return SqliteBackup::copy(c->db, targetPath, "EventLog_c::exportCopy");
}

// ---------------------------------------------------------------- views

QString EventLog_c::queryCondition(int querySelected)
{
    switch (querySelected) {
    case QUERY_INFO:
        return QStringLiteral("(Severity = 'INFORMATION' AND EventTrigger = 'CHANGE')");
    case QUERY_NOTICE:
        return QStringLiteral("(Severity = 'NOTICE' AND EventTrigger = 'CHANGE')");
    case QUERY_WARNING:
        return QStringLiteral("(Severity = 'WARNING' AND EventTrigger = 'CHANGE')");
    case QUERY_ALARM:
        return QStringLiteral("(Severity = 'ALARM' AND EventTrigger = 'CHANGE')");
    case QUERY_ERRORS:
        return QStringLiteral("((Severity = 'ALARM' OR Severity = 'WARNING') AND EventTrigger = 'CHANGE')");
    case QUERY_ACTIVE_ERRORS_ONLY:
        return QStringLiteral("((Severity = 'ALARM' OR Severity = 'WARNING' OR Severity = 'NOTICE') AND "
                              "EventTrigger = 'CHANGE' AND Data1 = 'Active' )");
    case QUERY_EVENTLOG_HISTORY:
        return QStringLiteral("(((Severity = 'ALARM' OR Severity = 'WARNING' OR Severity = 'NOTICE') AND "
                              "(EventTrigger = 'CHANGE' AND (Data1 = 'Active' OR Data1 = 'Inactive'))) OR "
                              "((Data1 = 'MachineEventOn') OR (Data1 = 'MachineEventOff')))");
    default:
        return QString();
    }
}

bool EventLog_c::isDateText(const QString &date)
{
    return date.size() == 10 && QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid();
}

void EventLog_c::selectQuery(int querySelected, SqlQueryModel_c *queryModel, bool filter)
{
    queryData(QStringLiteral("*"), queryCondition(querySelected), QVariantList(), queryModel, filter);
}

void EventLog_c::selectQueryWithDates(int querySelected, const QString &beginDate, const QString &endDate,
                                      SqlQueryModel_c *queryModel, bool filter)
{
    QString conditions = queryCondition(querySelected);
    if (conditions == QLatin1String(" "))
        conditions.clear();
    QVariantList values;
    const bool begin = !beginDate.isEmpty();
    const bool end = !endDate.isEmpty();
    QString range;
    if ((begin && !isDateText(beginDate)) || (end && !isDateText(endDate))) {
        qDebug().noquote() << "EventLog_c::selectQueryWithDates: not a yyyy-MM-dd date: " + beginDate + " / " + endDate;
        range = QStringLiteral("(0)"); // no row
    } else if (begin && end) {
        range = QStringLiteral("(Date >= ?) AND (Date <= ?)");
        values << beginDate << endDate;
    } else if (end) {
        range = QStringLiteral("(Date <= ?)");
        values << endDate;
    } else if (begin) {
        range = QStringLiteral("(Date >= ?)");
        values << beginDate;
    }
    if (!range.isEmpty())
        conditions += (conditions.isEmpty() ? QString() : QStringLiteral(" AND ")) + range;
    queryData(QStringLiteral("*"), conditions, values, queryModel, filter);
}

void EventLog_c::queryData(const QString &fields, const QString &conditions, SqlQueryModel_c *queryModel, bool filter)
{
    queryData(fields, conditions, QVariantList(), queryModel, filter);
}

void EventLog_c::queryData(const QString &fields, const QString &conditions, const QVariantList &values,
                           SqlQueryModel_c *queryModel, bool filter)
{
    if (!mptr_queryModel)
        return; // before init(): nothing to query
    m_BaseQueryCondStr = conditions;
    m_BaseQueryValues = values;
    if (!queryModel) {
        // The main model (every column): the rows and names are looked up
        // (elsewhere when the reader's thread runs), with the stored
        // selections as they stand now.
        ViewRequest request;
        request.where = conditions;
        request.bound = values;
        request.names = true;
        request.eventFilter = filter && m_EventFilterOn;
        request.productFilter = filter && m_ProductFilterOn;
        request.events = m_loggedEvents;
        request.products = m_loggedProducts;
        if (m_ptrSettings) {
            for (const QString &key : m_ptrSettings->allKeys())
                if (key.startsWith(QLatin1String("Event-")) || key.startsWith(QLatin1String("Product-")))
                    request.stored.insert(key, m_ptrSettings->value(key).toBool());
        }
        askView(request);
        return;
    }
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c))
        return;
    QString where = conditions;
    QVariantList bound = values;
    if (filter) {
        auto exclude = [&](EventFilterModel_c *list, const QString &column) {
            for (const EventFilterModel_c::struct_Sequence &e : list->entries()) {
                if (e.enabled)
                    continue;
                where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + QStringLiteral("(") + column
                         + QStringLiteral(" != ?)");
                bound << e.name;
            }
        };
        if (m_ProductFilterOn)
            exclude(mptr_ProductList, QStringLiteral("Data1"));
        if (m_EventFilterOn)
            exclude(mptr_EventList, QStringLiteral("Event"));
    }
    QString statement = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + m_table;
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where;
    queryModel->setQuery(statement, bound, c->db);
}

void EventLog_c::askView(const ViewRequest &asked)
{
    ViewRequest request = asked;
    request.serial = ++m_viewAsked;
    m_viewLastAsked.reset(new ViewRequest(request));
    QPointer<EventLog_c> self(this);
    const bool elsewhere = EventLogReader_c::instance().post([self, request] {
        if (!self)
            return;
        const ViewResult result = self->lookUpView(request);
        QMetaObject::invokeMethod(self, [self, result] {
            if (self)
                self->showView(result);
        }, Qt::QueuedConnection);
    });
    if (!elsewhere)
        showView(lookUpView(request));
}

// In any thread. The table is gone through by id, newest first, a span of
// ids at a time, the log mutex held for one span only: the screens' rows
// and every writer go on meanwhile. Rows added during the lookup are newer
// than its first id and not in it; a row trimmed meanwhile reads as empty.
EventLog_c::ViewResult EventLog_c::lookUpView(const ViewRequest &request)
{
    ViewResult result;
    result.serial = request.serial;
    result.names = request.names;
    qint64 lowest = 0, highest = -1;
    {
        QMutexLocker lock(logMutexGet());
        writeQueued(); // every row added before the lookup was asked for
        Connection *c = connectionForThisThread();
        if (!ensureOpen(*c))
            return result;
        const QSqlRecord table = c->db.record(m_table);
        for (int i = 0; i < table.count(); ++i)
            result.columns << table.fieldName(i);
        QSqlQuery range(c->db);
        if (range.exec(QStringLiteral("SELECT min(id), max(id) FROM ") + m_table) && range.next()
            && !range.value(1).isNull()) {
            lowest = range.value(0).toLongLong();
            highest = range.value(1).toLongLong();
        }
    }
    // Each span's statement: the selection within the span's ids.
    auto eachSpan = [&](const QString &fields, const QString &where, const QVariantList &bound, const QString &order,
                        const std::function<void(const QSqlQuery &)> &row) {
        QString statement = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + m_table
                            + QStringLiteral(" WHERE (id BETWEEN ? AND ?)");
        if (!where.isEmpty())
            statement += QStringLiteral(" AND (") + where + QLatin1Char(')');
        statement += order;
        for (qint64 top = highest; top >= lowest;) {
            QMutexLocker lock(logMutexGet());
            Connection *c = connectionForThisThread();
            if (!ensureOpen(*c))
                return;
            QSqlQuery q(c->db);
            q.setForwardOnly(true);
            if (!q.prepare(statement)) {
                qDebug().noquote() << "EventLog_c view: " + statement + ": " + q.lastError().text();
                return;
            }
            const qint64 low = std::max(lowest, top - kViewIdSpan + 1);
            q.addBindValue(low);
            q.addBindValue(top);
            for (const QVariant &v : bound)
                q.addBindValue(v);
            if (!q.exec()) {
                qDebug().noquote() << "EventLog_c view: " + statement + ": " + q.lastError().text();
                return;
            }
            while (q.next())
                row(q);
            // The next span starts at the newest id below this one: a gap in
            // the ids costs one step, however wide.
            QSqlQuery next(c->db);
            next.prepare(QStringLiteral("SELECT max(id) FROM ") + m_table + QStringLiteral(" WHERE id < ?"));
            next.addBindValue(low);
            if (!next.exec() || !next.next() || next.value(0).isNull())
                return;
            top = next.value(0).toLongLong();
        }
    };

    QString where = request.where;
    QVariantList bound = request.bound;
    if (request.names) {
        // The distinct names under the selection's condition, its filters aside.
        bool anyRow = false;
        QStringList events, products;
        QSet<QString> seenEvents, seenProducts;
        eachSpan(QStringLiteral("DISTINCT Event, Data1"), where, bound, QString(), [&](const QSqlQuery &q) {
            anyRow = true;
            const QString event = q.value(0).toString();
            if (!seenEvents.contains(event)) {
                seenEvents.insert(event);
                events << event;
            }
            if (kDispenseEvents.contains(event)) {
                const QString data1 = q.value(1).toString();
                if (!seenProducts.contains(data1)) {
                    seenProducts.insert(data1);
                    products << data1;
                }
            }
        });
        // No row: the lists keep the names they had.
        result.events = anyRow ? events : request.events;
        result.products = anyRow ? products : request.products;
        auto stored = [&request](const QString &key) { return request.stored.value(key, false); };
        auto exclude = [&](const QStringList &names, const QString &prefix, const QString &column) {
            for (const EventFilterModel_c::struct_Sequence &e : listEntries(names, prefix, stored)) {
                if (e.enabled)
                    continue;
                where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + QStringLiteral("(") + column
                         + QStringLiteral(" != ?)");
                bound << e.name;
            }
        };
        if (request.productFilter)
            exclude(result.products, QStringLiteral("Product-"), QStringLiteral("Data1"));
        if (request.eventFilter)
            exclude(result.events, QStringLiteral("Event-"), QStringLiteral("Event"));
    }
    result.statement = QStringLiteral("SELECT * FROM ") + m_table
                       + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)
                       + QStringLiteral(" ORDER BY id DESC");
    result.where = where;
    result.bound = bound;
    eachSpan(QStringLiteral("id"), where, bound, QStringLiteral(" ORDER BY id DESC"),
             [&](const QSqlQuery &q) { result.ids << q.value(0).toLongLong(); });
    return result;
}

// On the GUI thread: the latest lookup asked for goes to the lists and the
// main model; an older one that comes later is dropped.
void EventLog_c::showView(const ViewResult &result)
{
    if (result.serial != m_viewAsked)
        return;
    if (result.names) {
        m_loggedEvents = result.events;
        m_loggedProducts = result.products;
        rebuildList(mptr_ProductList, m_loggedProducts, QStringLiteral("Product-"));
        rebuildList(mptr_EventList, m_loggedEvents, QStringLiteral("Event-"));
    }
    m_viewWhere = result.where;
    m_viewBound = result.bound;
    mptr_queryModel->setRows(result.statement, result.bound, result.columns, result.ids);
    m_viewShown = result.serial;
    emit viewLoaded();
}

// The rows of a block the main model shows, by primary key, on the GUI
// thread's connection: a few dozen rows whatever the log's length.
QVector<QVariantList> EventLog_c::readRows(const QVector<qint64> &ids)
{
    QVector<QVariantList> rows;
    if (ids.isEmpty())
        return rows;
    QMutexLocker lock(logMutexGet());
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c))
        return rows;
    QString marks = QStringLiteral("?");
    for (int i = 1; i < ids.size(); ++i)
        marks += QStringLiteral(", ?");
    QSqlQuery q(c->db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" WHERE id IN (") + marks
                   + QLatin1Char(')'))) {
        qDebug().noquote() << "EventLog_c::readRows: " + q.lastError().text();
        return rows;
    }
    for (qint64 id : ids)
        q.addBindValue(id);
    if (!q.exec()) {
        qDebug().noquote() << "EventLog_c::readRows: " + q.lastError().text();
        return rows;
    }
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << q.value(i);
        rows << values;
    }
    return rows;
}

QVector<EventFilterModel_c::struct_Sequence> EventLog_c::listEntries(const QStringList &names, const QString &prefix,
                                                                      const std::function<bool(const QString &)> &stored)
{
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QVector<EventFilterModel_c::struct_Sequence> entries;
    entries.reserve(sorted.size() + 2);
    entries.append({EventFilterModel_c::SelectNone, stored(prefix + QStringLiteral("SelectNone"))});
    for (const QString &name : qAsConst(sorted))
        entries.append({name, stored(prefix + name)});
    entries.append({EventFilterModel_c::SelectAll, stored(prefix + QStringLiteral("SelectAll"))});
    return entries;
}

void EventLog_c::rebuildList(EventFilterModel_c *list, const QStringList &names, const QString &prefix)
{
    if (!list || !m_ptrSettings)
        return;
    auto stored = [&](const QString &key) {
        if (!m_ptrSettings->contains(key))
            m_ptrSettings->setValue(key, false);
        return m_ptrSettings->value(key).toBool();
    };
    list->clear();
    for (const EventFilterModel_c::struct_Sequence &e : listEntries(names, prefix, stored))
        list->addSequence(e.name, e.enabled);
    m_ptrSettings->sync();
    list->resync();
}

EventFilterModel_c *EventLog_c::getEventList()
{
    rebuildList(mptr_EventList, m_loggedEvents, QStringLiteral("Event-"));
    return mptr_EventList;
}

EventFilterModel_c *EventLog_c::getProductList()
{
    rebuildList(mptr_ProductList, m_loggedProducts, QStringLiteral("Product-"));
    return mptr_ProductList;
}

void EventLog_c::storeSelection(EventFilterModel_c *list, const QString &prefix, int sequence, const QVariant &data)
{
    if (!list || !m_ptrSettings)
        return;
    const QString name = list->data(list->index(sequence, 0), EventFilterModel_c::NAME_ROLE).toString();
    storeViewValue(prefix + name, data.toBool());
}

void EventLog_c::slotEventListDataUpdate(int sequence, int role, const QVariant &data)
{
    Q_UNUSED(role)
    storeSelection(mptr_EventList, QStringLiteral("Event-"), sequence, data);
}

void EventLog_c::slotProdListDataUpdate(int sequence, int role, const QVariant &data)
{
    Q_UNUSED(role)
    storeSelection(mptr_ProductList, QStringLiteral("Product-"), sequence, data);
}

void EventLog_c::refreshModel()
{
    if (!mptr_queryModel)
        return;
    // A selection not yet shown is looked up again whole; a shown one by
    // its condition as it was shown, exclusions and all.
    if (viewLoading() && m_viewLastAsked) {
        askView(*m_viewLastAsked);
        return;
    }
    ViewRequest request;
    request.where = m_viewWhere;
    request.bound = m_viewBound;
    askView(request);
}

int EventLog_c::rowCount() const
{
    return mptr_queryModel ? mptr_queryModel->rowCount() : 0;
}

// Every row of the main model is there to be shown as a view reaches it.
void EventLog_c::navigateToEnd()
{
}

// The stored range: dates only as "yyyy-MM-dd" (or empty), written at once.
void EventLog_c::storeViewValue(const QString &key, const QVariant &value)
{
    if (m_ptrSettings) {
        m_ptrSettings->setValue(key, value);
        m_ptrSettings->sync();
    }
}

void EventLog_c::setBeginDate(const QString &date)
{
    if (!date.isEmpty() && !isDateText(date)) {
        qDebug().noquote() << "EventLog_c::setBeginDate: not a yyyy-MM-dd date: " + date;
        return;
    }
    m_StoredBeginDate = date;
    storeViewValue(QStringLiteral("StartDate"), date);
}

void EventLog_c::setEndDate(const QString &date)
{
    if (!date.isEmpty() && !isDateText(date)) {
        qDebug().noquote() << "EventLog_c::setEndDate: not a yyyy-MM-dd date: " + date;
        return;
    }
    m_StoredEndDate = date;
    storeViewValue(QStringLiteral("EndDate"), date);
}

void EventLog_c::setQueryRangeState(bool rangeState)
{
    m_StoredQueryRange = rangeState;
    storeViewValue(QStringLiteral("RangeEnable"), rangeState);
}

void EventLog_c::setFilterStates(bool EventFilterOn, bool ProductFilterOn)
{
    m_EventFilterOn = EventFilterOn;
    m_ProductFilterOn = ProductFilterOn;
}

quint8 EventLog_c::viewCreate(const QString &name, const QString &fields, const QString &conditions)
{
    QMutexLocker lock(logMutexGet());
    const quint8 index = quint8(m_viewNames.size());
    m_viewNames << name;
    Connection *c = connectionForThisThread();
    if (!ensureOpen(*c))
        return index;
    QSqlQuery q(c->db);
    q.exec(QStringLiteral("DROP VIEW ") + name);
    QString create = QStringLiteral("CREATE VIEW ") + name + QStringLiteral(" AS SELECT ") + fields
                     + QStringLiteral(" FROM ") + m_table;
    if (!conditions.isEmpty())
        create += QStringLiteral(" WHERE ") + conditions;
    q.exec(create);
    return index;
}

QSqlQuery EventLog_c::viewData(quint8 index)
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    Connection *c = connectionForThisThread();
    if (index >= m_viewNames.size() || !ensureOpen(*c))
        return QSqlQuery();
    QSqlQuery q(c->db);
    q.exec(QStringLiteral("SELECT * FROM ") + m_viewNames.at(index));
    return q;
}

// ---------------------------------------------------------------- report

QString EventLog_c::csvField(const QString &value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void EventLog_c::buildActiveNoticeReport(const QString &strBeginDate, const QString &strEndDate)
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    qDebug() << "buildActiveNoticeReport Start";
    writeReport(strBeginDate, strEndDate);
    qDebug() << "buildActiveNoticeReport Complete";
}

// One statement for the whole range, in day order and within a day in table
// order: the lines of a day-by-day run, without a statement per day (a clock
// once set years back would otherwise mean thousands of them on the GUI
// thread).
void EventLog_c::writeReport(const QString &beginDate, const QString &endDate)
{
    QDir().mkpath(m_dataBaseFolder);
    QSaveFile file(activeNoticeReportFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Active Notice Report Error: cannot write " + activeNoticeReportFilePath();
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    if (beginDate.isEmpty() && endDate.isEmpty()) {
        // nothing to report
    } else if (!isDateText(beginDate) || !isDateText(endDate)) {
        qDebug().noquote() << "Active Notice Report Error: not a yyyy-MM-dd range: " + beginDate + " / " + endDate;
    } else if (beginDate <= endDate) {
        Connection *c = connectionForThisThread();
        if (ensureOpen(*c)) {
            const QString condition = QStringLiteral("Severity == 'ALARM' AND Date >= ? AND Date <= ?");
            const QString statement = QStringLiteral("SELECT Unit_ID, Date, Time, Event, Count, Data1 AS State FROM ")
                                      + m_table + QStringLiteral(" WHERE ") + condition
                                      + QStringLiteral(" ORDER BY Date ASC, id ASC");
            qDebug().noquote() << statement + " [" + beginDate + ", " + endDate + "]";
            QSqlQuery q(c->db);
            q.setForwardOnly(true);
            if (!q.prepare(statement)) {
                qDebug().noquote() << "Active Notice Report Error " + condition + ": " + q.lastError().text();
            } else {
                q.addBindValue(beginDate);
                q.addBindValue(endDate);
                if (!q.exec())
                    qDebug().noquote() << "Active Notice Report Error " + condition + ": " + q.lastError().text();
                while (q.next()) {
                    // Only rows of a real day (the day loop matched exact texts).
                    const QString date = q.value(1).toString();
                    if (!isDateText(date))
                        continue;
                    QString line;
                    for (int i = 0; i < 6; ++i)
                        line += csvField(q.value(i).toString()) + QLatin1Char(',');
                    line += QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("MM/dd/yyyy"));
                    out << line << '\n';
                }
            }
        }
    }
    out.flush();
    if (!file.commit())
        qDebug().noquote() << "Active Notice Report Error: cannot write " + activeNoticeReportFilePath();
}

void EventLog_c::buildAllActiveNoticeReport()
{
    QMutexLocker lock(logMutexGet());
    writeQueued(); // every row added before this call
    qDebug() << "buildAllActiveNoticeReport Start";
    QString first;
    Connection *c = connectionForThisThread();
    if (ensureOpen(*c)) {
        const QString statement = QStringLiteral("SELECT Date FROM ") + m_table + QStringLiteral(" ORDER BY Date ASC LIMIT 1");
        qDebug().noquote() << statement;
        QSqlQuery q(c->db);
        if (!q.exec(statement))
            qDebug().noquote() << "Active Notice Report Error " + statement + ": " + q.lastError().text();
        else if (q.next())
            first = q.value(0).toString();
    }
    if (first.isEmpty()) {
        // An empty log gives an empty report, never the previous one.
        qDebug() << "buildAllActiveNoticeReport Fail";
        writeReport(QString(), QString());
        return;
    }
    writeReport(first, DateTime.getCurrentDate());
    qDebug() << "buildAllActiveNoticeReport Complete";
}

// ---------------------------------------------------------------- export

bool EventLog_c::exportDataBase(const QString &pathTo)
{
    QString folder = pathTo;
    folder.remove(AppPaths.fileUrlPrefix);
    if (folder.isEmpty() || m_dataBaseFullNameWExtension.isEmpty() || !QDir(folder).exists())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const bool ok = exportCopy(folder + m_dataBaseFullNameWExtension);
    ::sync(); // the stick may be pulled as soon as the message shows
    return ok;
}
