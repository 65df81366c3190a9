// The service test log "TestLog_db.sqlite" (connection "TestLog"): a row for
// every test or dispense record of the board and every new brew error in
// tblTestLog, the service data groups' values in tblBrewMechLog. Every
// statement binds its values (board data never becomes SQL text).

#include "ControlBoard.h"

#include "AppPaths.h"
#include "ErrorLog.h"
#include "Model.h"
#include "SqliteBackup.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The position in this list is the type code used in the m_..TypeValues lists, so 1 gives INTEGER
// and 3 gives TEXT. Inserting a name in the middle would change the column types of newly created
// tables.
const QStringList typeNames{QStringLiteral("NULL"), QStringLiteral("INTEGER"), QStringLiteral("REAL"), QStringLiteral("TEXT"),
                            QStringLiteral("BLOB")};
// Indexed by the size number passed to add(): 0 gives "S" and 4 gives "Carafe". A number outside
// the list gives an empty string through value().
const QStringList SizeLookup{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("XL"), QStringLiteral("Carafe")};
const QString connectionName = QStringLiteral("TestLog");
} // namespace

// One lock shared by all the log methods. It has to be recursive because they nest while holding
// it: exportTestLogCopy() calls openTestLog(), which calls createTestLogTables(), which calls
// createTable(), and each of them locks again. A plain mutex would deadlock on the second lock.
QMutex *ControlBoard_c::logMutexGet()
{
    static QMutex *gLogMutex = new QMutex(QMutex::Recursive); // never destroyed
    return gLogMutex;
}

QString ControlBoard_c::testLogFilePath() const
{
    // Folder and file name are joined as they are, so the separator must already be part of one of
    // them. openTestLog() builds its path the same way, and the two must stay equal.
    return AppPaths.databaseWorkingGet(false) + m_TestLogDbFileWExt;
}

QSqlDatabase ControlBoard_c::testLogDatabase() const
{
    // The false stops Qt from opening the connection as a side effect of looking it up. Callers
    // therefore get a handle that may be closed, or invalid before openTestLog() has added the
    // connection.
    return QSqlDatabase::database(connectionName, false);
}

void ControlBoard_c::openTestLog()
{
    QMutexLocker lock(logMutexGet());
    // Added only once: adding a connection under a name already in use would replace the old one
    // and invalidate handles to it.
    if (!QSqlDatabase::contains(connectionName))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    QSqlDatabase db = testLogDatabase();
    const QString folder = AppPaths.databaseWorkingGet(false);
    QDir().mkpath(folder);
    const QString file = folder + m_TestLogDbFileWExt;
    // A new database name has no effect on a connection that is already open, so a changed path
    // needs a close first. With an unchanged path the open connection is kept and only the tables
    // are checked again.
    if (db.isOpen() && db.databaseName() != file)
        db.close();
    db.setDatabaseName(file);
    if (!db.isOpen() && !db.open())
        qDebug().noquote() << "ControlBoard_c::openTestLog: cannot open" << file << db.lastError().text();
    // Opening alone proves little, because SQLite reads the file header only at the first
    // statement. The result of the table check is what shows whether the file is usable.
    if (!createTestLogTables() && QFileInfo::exists(file)) {
        // Not a database (or a damaged one): every service record would be
        // lost. The file moves aside and a new log starts.
        QString error;
        {
            // The probe repeats a harmless read just to obtain the error text for the log line.
            // Its own block destroys the query before db.close(), since a live query would still
            // hold the connection's statement.
            QSqlQuery probe(db);
            probe.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
            error = probe.lastError().text();
        }
        db.close();
        const QString kept = file + QStringLiteral(".corrupt");
        // QFile::rename() does not overwrite, so an earlier kept file has to go first. At most one
        // ".corrupt" copy exists, the latest.
        QFile::remove(kept);
        const bool moved = QFile::rename(file, kept);
        // If the file cannot be moved it is deleted, because otherwise db.open() below would find
        // the same unreadable file again.
        if (!moved)
            QFile::remove(file);
        db.open();
        const bool created = createTestLogTables();
        const QString line = QStringLiteral("Test log database %1 unreadable (%2); %3, %4")
                                 .arg(file, error, moved ? QStringLiteral("kept as ") + kept : QStringLiteral("removed"),
                                      created ? QStringLiteral("a new one created") : QStringLiteral("no new one could be created"));
        qCritical().noquote() << line;
        ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_ERROR);
    }
    // The file systems are flushed by start-up right after this, beside it.
}

bool ControlBoard_c::createTestLogTables()
{
    // The order is a contract: add() passes its values in this order, and the type codes below are
    // matched to the names by position. A new column needs an entry in all three places.
    m_TestLogFields = QStringList{QStringLiteral("Unit_ID"), QStringLiteral("Type"), QStringLiteral("RecipeName"), QStringLiteral("DrinkSize"),
                                  QStringLiteral("Count"), QStringLiteral("DeltaWaterPulses"), QStringLiteral("DeltaWaterVolume"),
                                  QStringLiteral("Data")};
    m_TestLogTypeValues = {3, 3, 3, 3, 1, 1, 1, 3};
    m_TestLogTypeStrings.clear();
    // A code outside typeNames gives an empty type, which SQLite accepts as a column without a
    // declared type.
    for (int code : m_TestLogTypeValues)
        m_TestLogTypeStrings << (code >= 0 && code < typeNames.size() ? typeNames.at(code) : QString());
    // Both tables and their triggers in one transaction: a new log is one
    // write to the card, not one a statement.
    QMutexLocker lock(logMutexGet());
    QSqlDatabase db = testLogDatabase();
    // If no transaction can be started, the statements still run and each commits by itself. The
    // commit below is then skipped and does not count as a failure.
    const bool inTransaction = db.transaction();
    // Kept in a variable rather than returned at once, so a failure here does not stop the second
    // table from being tried.
    const bool testLog = createTable(m_TestLogTable, m_TestLogFields, m_TestLogTypeStrings);

    m_BrewMechFields = QStringList{QStringLiteral("Unit_ID"), QStringLiteral("GroupData"), QStringLiteral("ElementId"),
                                   QStringLiteral("SubSystem"), QStringLiteral("SubSystemVal"), QStringLiteral("RawValue"),
                                   QStringLiteral("EnglishDisplay"), QStringLiteral("MetricDisplay"), QStringLiteral("extData")};
    // Every column is TEXT, which is why brewMechDataAdd() turns each value into a string before
    // binding it.
    m_BrewMechTypeValues = QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3};
    m_BrewMechTypeStrings.clear();
    for (int code : m_BrewMechTypeValues)
        m_BrewMechTypeStrings << typeNames.at(code);
    const bool brewMech = createTable(m_BrewMechTable, m_BrewMechFields, m_BrewMechTypeStrings);
    // With a transaction running, a failed commit makes the whole call fail even if both tables
    // answered, since their changes were not stored.
    const bool committed = !inTransaction || db.commit();
    return brewMech && testLog && committed;
}

bool ControlBoard_c::createTable(const QString &table, const QStringList &fields, const QStringList &typeStrings)
{
    QMutexLocker lock(logMutexGet());
    QSqlDatabase db = testLogDatabase();
    QSqlQuery q(db);
    // An existing table is kept with its rows. The only change made to it is adding
    // DeltaWaterVolume to a test log that lacks it, as eventAdd() names that column in each
    // insert.
    if (db.tables(QSql::Tables).contains(table)) {
        if (table == m_TestLogTable && !db.record(table).contains(QStringLiteral("DeltaWaterVolume")))
            q.exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD DeltaWaterVolume INTEGER"));
    } else {
        // AUTOINCREMENT never reuses an id, so a higher id is always a newer row. The overflow
        // trigger relies on this to find the oldest rows.
        QString create = QStringLiteral("create table ") + table + QStringLiteral("(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME ");
        if (table == m_BrewMechTable)
            create += QStringLiteral(", DateTime TEXT");
        for (int i = 0; i < fields.size(); ++i)
            create += QStringLiteral(", ") + fields.at(i) + QLatin1Char(' ') + typeStrings.value(i);
        create += QLatin1Char(')');
        qDebug().noquote() << create;
        q.exec(create);
    }
    // Number of newest rows kept. It becomes part of the trigger text, so changing it here also
    // replaces the trigger in existing logs at the next start.
    const int keep = table == m_BrewMechTable ? 200000 : 50000;
    // In SQLite "LIMIT a, b" skips a rows and takes b, and a negative b means no upper bound. With
    // 50000 the newest 50000 ids are skipped and the rest deleted, so the insert that makes 50001
    // rows removes the oldest one.
    const QString trigger = QStringLiteral("CREATE TRIGGER ") + table + QStringLiteral("Overflow AFTER INSERT ON ") + table
                            + QStringLiteral(" BEGIN DELETE FROM ") + table + QStringLiteral(" WHERE id IN (SELECT id FROM ") + table
                            + QStringLiteral(" ORDER BY id DESC LIMIT ") + QString::number(keep) + QStringLiteral(", -1); END;");
    // The trigger is made again only when it differs from this one, and the
    // old date trigger dropped only while it is there: a start that finds
    // the log as it should be writes nothing to it.
    const auto storedTrigger = [&db](const QString &name, QString *sql) {
        QSqlQuery find(db);
        find.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
        find.addBindValue(name);
        // A failed query and a missing trigger both count as not stored, which leads to the
        // trigger being created.
        if (!find.exec() || !find.next())
            return false;
        // Callers that only ask whether the trigger exists pass nullptr.
        if (sql)
            *sql = find.value(0).toString();
        return true;
    };
    QString current;
    // sqlite keeps the statement without its closing semicolon.
    if (!storedTrigger(table + QStringLiteral("Overflow"), &current) || current + QLatin1Char(';') != trigger) {
        // CREATE TRIGGER fails while the name is taken, so the old one goes first. On a new table
        // there is nothing to drop, and that error is ignored.
        q.exec(QStringLiteral("DROP TRIGGER ") + table + QStringLiteral("Overflow"));
        qDebug().noquote() << trigger;
        q.exec(trigger);
    }
    if (storedTrigger(table + QStringLiteral("DateOverflow"), nullptr))
        q.exec(QStringLiteral("DROP TRIGGER ") + table + QStringLiteral("DateOverflow"));
    // Usable: the table answers a query.
    return QSqlQuery(db).exec(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 1"));
}

// Builds "insert into T (Time, Date, A, B) values(time(..), date(..), ?, ?)". The fixed columns
// must not be empty, because each field is appended with a leading comma. The table, field names
// and fixed values go into the SQL as text, so they must come from code; only the values are
// bound.
bool ControlBoard_c::insertRow(const QString &table, const QStringList &fields, const QString &fixedColumns, const QString &fixedValues,
                               const QVariantList &values, const char *errorPrefix)
{
    QMutexLocker lock(logMutexGet());
    QString sql = QStringLiteral("insert into ") + table + QStringLiteral(" (") + fixedColumns;
    for (const QString &f : fields)
        sql += QStringLiteral(", ") + f;
    sql += QStringLiteral(") values(") + fixedValues;
    for (int i = 0; i < fields.size(); ++i)
        sql += QStringLiteral(", ?");
    sql += QLatin1Char(')');
    QSqlQuery q(testLogDatabase());
    bool ok = q.prepare(sql);
    if (ok) {
        // Bound by position, so the values must follow the order of the fields. A list that is too
        // short binds an invalid QVariant, stored as NULL, for the rest.
        for (int i = 0; i < fields.size(); ++i)
            q.addBindValue(values.value(i));
        ok = q.exec();
    }
    if (!ok)
        qDebug().noquote() << errorPrefix << q.lastError().text();
    return ok;
}

void ControlBoard_c::eventAdd(const QStringList &values)
{
    // Text columns get their text; the others their number.
    QVariantList bound;
    // Number columns convert with toLongLong(), so a missing or non-numeric text is stored as 0.
    for (int i = 0; i < m_TestLogFields.size(); ++i) {
        const QString v = values.value(i);
        bound << (m_TestLogTypeValues.value(i) == 3 ? QVariant(v) : QVariant(v.toLongLong()));
    }
    insertRow(m_TestLogTable, m_TestLogFields, QStringLiteral("Time, Date"), QStringLiteral("time('now', 'localtime'), date('now', 'localtime')"),
              bound, "ControlBoard_c::eventAdd error: ");
}

void ControlBoard_c::brewMechDataAdd(const QVariantList &values)
{
    QVariantList bound;
    for (int i = 0; i < m_BrewMechFields.size(); ++i)
        bound << values.value(i).toString();
    insertRow(m_BrewMechTable, m_BrewMechFields, QStringLiteral("Time, Date, DateTime"),
              QStringLiteral("time('now', 'localtime'), date('now', 'localtime'), datetime('now', 'localtime')"), bound,
              "ControlBoard_c::brewMechDataAdd error: ");
}

// Stores the water used since the previous call, whatever its type was, because each call moves
// both reference values on. Every record thus splits the water between itself and the next.
void ControlBoard_c::add(const QString &type, const QString &recipeName, int size, int cycles, const QString &data)
{
    const quint32 pulses = m_freqInCounts[INPUT_FREQ_FLOW_METER];
    // The values are unsigned, so a counter that went back would give a huge difference without
    // this test. From 1200 to 1450 the delta is 250; if the counter then restarts and reads 30,
    // the delta is 0 and 30 becomes the new reference.
    const quint32 deltaPulses = pulses > m_prevWaterPulses ? pulses - m_prevWaterPulses : 0;
    m_prevWaterPulses = pulses;
    const quint32 deltaVolume = m_WaterUsageLifetime > m_PrevWaterVolume ? m_WaterUsageLifetime - m_PrevWaterVolume : 0;
    m_PrevWaterVolume = m_WaterUsageLifetime;
    eventAdd({Model.serialNumberStringGet(), type, recipeName, SizeLookup.value(size), QString::number(cycles),
              QString::number(deltaPulses), QString::number(deltaVolume), data});
}

void ControlBoard_c::slot_TestDataReceived(quint8 kind, const QString &data)
{
    // The index is the record kind, so the order is fixed by the board's numbering. The "kind <
    // 12" test below must match the number of entries.
    static const char *const names[] = {"DispenseData", "DrainData", "PressureTestData", "SoftwareReset", "VacuumTestData",
                                        "TorqueTestData", "CleanerPumpCycles", "CleanerData", "CleanerMatchRatio", "CleanerMatchDelta",
                                        "CleanerMatchScale", "BrewModErrorDetail"};
    const QString unknown = QStringLiteral("Unknown");
    // Kinds 0 and 200 belong to a drink and take the last recipe, size and cycle count. Kinds 1 to
    // 11 get their name with an unknown recipe, and others are logged under their number, so kind
    // 57 has the type "57".
    if (kind == 0)
        add(QString::fromLatin1(names[0]), m_LastRecipeName, m_LastDrinkSize, int(m_cycleCountLifetime), data);
    else if (kind == 200)
        add(QStringLiteral("BrewError"), m_LastRecipeName, m_LastDrinkSize, int(m_cycleCountLifetime), data);
    else if (kind < 12)
        add(QString::fromLatin1(names[kind]), unknown, 0, 0, data);
    else
        add(QString::number(kind), unknown, 0, 0, data);
}

bool ControlBoard_c::exportTestLogCopy(const QString &targetPath)
{
    // Held through the copy, so no row is inserted by insertRow() while the file is being copied.
    QMutexLocker lock(logMutexGet());
    QSqlDatabase db = testLogDatabase();
    if (!db.isOpen())
        openTestLog();
    // Looked up again because the first handle is invalid if openTestLog() has only now added the
    // connection.
    db = testLogDatabase();
    if (!db.isOpen())
        return false;
    return SqliteBackup::copy(db, targetPath, "ControlBoard_c::exportTestLogCopy");
}
