/*
 * Logs dispensed drinks in a SQLite table, with one row per day, hour, recipe and size, and turns
 * that table into the recipe and product lists, totals and hourly reports. A drink is captured as
 * a complete record on the store's thread, handed to the writer, added to its row by writeDrinks
 * and writeDrink, and shown when a queryRefresh result passes through applyRecipes and
 * applyProducts. The store and the writer's thread use separate connections and share the paths,
 * the damage state and a generation number under one recursive mutex. The generation rises when
 * the file is opened, closed or replaced, which is how an outdated connection or check result is
 * recognised. init has to run before drinks can be logged, since it sets the paths and the
 * connection.
 */
#include "DrinkMetrics.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "DrinkMetricModel.h"
#include "DrinkMetricsTotals.h"
#include "DrinkMetricsWriter.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Settings.h"
#include "SqliteFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QThreadStorage>

#include <algorithm>
#include <iterator>
#include <utility>
#include <QTimer>

#include <array>
#include <cstdio>

// The object is constructed during static initialisation, before main runs, so opening the
// database is left to init.
DrinkMetrics_c DrinkMetrics;

namespace {

// One key of the settings file, with the value that init stores when the key is absent.
struct struct_SettingsData {
    const char *KeyName;
    QVariant DefaultValue;
};

// These values index SettingsKeys, so a new key needs the same place in both lists. KEY_MAX stays
// last because it gives the array its size.
enum { KEY_START_DATE = 0, KEY_END_DATE, KEY_RANGE, KEY_LAST_DRINK_ID, KEY_LAST_DRINK_TIME, KEY_MAX };

const struct_SettingsData SettingsKeys[KEY_MAX] = {
    {"StartDate", QStringLiteral("2019-01-01")},
    {"EndDate", QStringLiteral("2021-07-01")},
    {"RangeEnable", false},
    {"LastDrinkId", QString()},
    {"LastDrinkDateTime", QString()},
};

const char *const kConnectionName = "DrinkMetricsDatabase";
const char *const kTable = "DrinkLog";
const char *const kSettingsFile = "DrinkMetricData.ini";
// lastDrinkDateTimeGet parses the stored text with this pattern in the C locale. "Mon Jan 6
// 09:05:03 2020" fits it; text that does not fit gives an invalid date and so an empty last-drink
// time.
const char *const kLastDrinkFormat = "ddd MMM d hh:mm:ss yyyy";
// A busy database (another process holding a lock) is waited for this long.
const int kBusyTimeoutMs = 500;
// The running totals are checked against the history this long after the
// writer's thread starts.
const int kTotalsCheckDelayMs = 10000;

// Count, Usage and AltUsage are the figures a clear sets to 0, while CountLife, UsageLife and
// AltUsageLife keep running. The table has no unique key over day, hour, recipe and size:
// writeDrink looks for the row itself before it chooses between an insert and an update.
const char *const kCreateStatement =
    "create table DrinkLog (id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Day TEXT, CategoryName TEXT, "
    "RecipeName TEXT, RecipeID TEXT, ProductType TEXT, ProductName TEXT, ProductID TEXT, SizeIndex INT, Hour INT, "
    "Count INT, CountLife INT, Usage REAL, UsageLife REAL, AltProductName TEXT, AltProductID TEXT,  AltUsage REAL, "
    "AltUsageLife REAL, LeftGrindTime REAL, CenterGrindTime REAL, RightGrindTime REAL, LeftGrindCycles INT, "
    "CenterGrindCycles INT, RightGrindCycles INT, Volume REAL)";

// Indexes for the per-drink key, the refresh, the hourly queries and the
// reports' cumulative counts (each a range of one recipe and size up to a
// day). They change no result, only how fast the statements find their rows.
const char *const kIndexStatements[] = {
    "CREATE INDEX IF NOT EXISTS DrinkLogKey ON DrinkLog (Date, Hour, RecipeID, SizeIndex)",
    "CREATE INDEX IF NOT EXISTS DrinkLogRecipeName ON DrinkLog (RecipeName, SizeIndex, Count, CountLife)",
    "CREATE INDEX IF NOT EXISTS DrinkLogProductName ON DrinkLog (ProductName, Usage, UsageLife)",
    "CREATE INDEX IF NOT EXISTS DrinkLogAltProductName ON DrinkLog (AltProductName, AltUsage, AltUsageLife)",
    "CREATE INDEX IF NOT EXISTS DrinkLogLifetime ON DrinkLog (RecipeID, SizeIndex, Date, CountLife)",
};

// The columns added to a table of an older format, by type.
const char *const kRealColumns[] = {"AltUsageLife", "Volume", "LeftGrindTime", "CenterGrindTime", "RightGrindTime"};
// needsUpgrade and createDrinkMetricsDatabase walk the same three lists, so a column named in one
// of them is both looked for and added.
const char *const kTextColumns[] = {"RecipeName", "ProductName", "AltProductName"};
const char *const kIntColumns[] = {"LeftGrindCycles", "CenterGrindCycles", "RightGrindCycles"};

// The format must hold exactly one %s, which the compiler cannot check for a format passed in. The
// flush brings the line out at once even when the output is a buffered pipe.
void printFlushed(const char *format, const QString &text)
{
    std::printf(format, text.toLocal8Bit().constData());
    std::fflush(stdout);
}

void printFlushed(const char *format, int number, const QString &text)
{
    std::printf(format, number, text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Grind time argument (milliseconds) to whole milliseconds, in seconds.
double grindSeconds(float ms)
{
    // Adding a half and cutting rounds to the nearest millisecond: 1234.6 becomes 1235.1, then
    // 1235, and the result is 1.235 seconds. Zero gives 0.0, and so do negative times and a NaN,
    // for which the comparison below is false.
    const double rounded = ms + 0.5;
    return rounded > 0 ? double(qint64(rounded)) / 1000.0 : 0.0;
}

// A grinder counts one cycle per drink however long it ran: 9000 ms gives 1 and 0 ms gives 0. The
// small threshold keeps a value that is zero but for float noise from counting.
int grindCycle(float ms) { return double(ms) > 0.001 ? 1 : 0; }

// Fills both size lists to SIZE_COUNT entries, because applyRecipes assigns to them by index. The
// figures start as typed zeros so that a view reads 0 and not an undefined value. altProductName
// is left to the callers, which differ: an empty string for recipes, an invalid QVariant for
// products.
struct_DrinkMetric emptyRow()
{
    struct_DrinkMetric row;
    row.recipeID = QString();
    row.productID = QString();
    row.currentUsage = 0.0;
    row.lifeTimeUsage = 0.0;
    for (int i = 0; i < DrinkMetrics_c::SIZE_COUNT; ++i) {
        row.currentCupCountForSize << 0;
        row.lifeTimeCupCountForSize << 0;
    }
    row.currentCupCountTotal = 0;
    row.lifeTimeCupCountTotal = 0;
    return row;
}

// The writer thread's own connection to the database file (one connection
// per thread), dropped when the thread ends.
struct ThreadConnection {
    QString name;
    QSqlDatabase db;
    QString path;
    // The store's generation at the time db was opened. writerConnection compares it, together
    // with the path, to decide whether db can be used again.
    int generation = -1;
    QSettings *settings = nullptr; // the last-drink keys, written from this thread

    // Qt SQL wants no handle left on a connection when it is removed, so the member is replaced by
    // an empty one before the name is taken out of the registry. Deleting the settings object
    // first writes out what it still holds.
    ~ThreadConnection()
    {
        delete settings;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
};

// The storage owns the pointer and deletes it on the thread that set it, which is the thread Qt
// SQL wants a connection to be used and closed on.
QThreadStorage<ThreadConnection *> g_threadConnections;

ThreadConnection &threadConnection()
{
    if (!g_threadConnections.hasLocalData()) {
        auto *c = new ThreadConnection;
        // Qt SQL's registry is shared by the whole process, and adding a name a second time
        // replaces the first connection. The thread id in hexadecimal keeps this name apart from
        // the store's own.
        c->name = QLatin1String(kConnectionName) + QLatin1Char('@')
                  + QString::number(quintptr(QThread::currentThreadId()), 16);
        g_threadConnections.setLocalData(c);
    }
    return *g_threadConnections.localData();
}

bool openWithJournal(QSqlDatabase &db)
{
    if (!db.open())
        return false;
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return true;
}

} // namespace

// The mutex is recursive because methods that hold it call others that lock it again: settleDamage
// calls setDamagedDatabaseAside and createDrinkMetricsDatabase, which calls addColumnToTable. A
// plain mutex would block its own thread there.
QMutex *logMutexGet()
{
    // Made once, thread-safely, on first use; never destroyed before exit.
    static QMutex mutex(QMutex::Recursive);
    return &mutex;
}

// Both models are children of the store and are freed with it. The connection member stays an
// invalid handle until init registers one.
DrinkMetrics_c::DrinkMetrics_c(QObject *parent)
    : QObject(parent)
    , m_countCurrentCupCountPerSize({0, 0, 0, 0, 0})
    , m_countLifeTimeCupCountPerSize({0, 0, 0, 0, 0})
    , m_RecipeMetricModel(new DrinkMetricModel_c(this))
    , m_ProductMetricModel(new DrinkMetricModel_c(this))
    , drinkMetricsDatabaseName(QStringLiteral("DrinkMetricsDatabase"))
    , drinkMetricsDatabaseNameWExt(QStringLiteral("DrinkMetricsDatabase.sqlite"))
    , drinkMetricsSummaryDayFileWExt(QStringLiteral("DrinkSummaryDay.csv"))
    , drinkMetricsSummaryDayPartFileWExt(QStringLiteral("DrinkSummaryDayPart.csv"))
    , m_grinderReportFileWExt(QStringLiteral("GrinderReport.csv"))
    , m_drinkLogReportFileWExt(QStringLiteral("DrinkLogReport.csv"))
    , m_grinderReportFileHeader(QStringLiteral("Unit S/N, Date, Grinder, Total Daily Cycles, Cumulative Cycles, "
                                               "Total Daily Run Time(s), Cummulative Run Time (s), Date2"))
    , m_drinkLogReportFileHeader(
          QStringLiteral("Unit S/N, Date, Size, Recipe, Total Daily Cycles, Cummulative Cycles, Date2"))
    , m_gramsToPoundsConst(0.00220462f)
    , m_gramsToKilogramsConst(0.001f)
{
    m_writer = new DrinkMetricsWriter_c(this);
}

// A plain QObject is all that is needed to move the writer to a thread. From then on
// m_writer->thread() differs from thread(), and init, the destructor and the connection methods
// branch on such differences.
QObject *DrinkMetrics_c::writerObject() { return DrinkMetrics.m_writer; }

void DrinkMetrics_c::waitForWrites() const { m_writer->waitUntilWritten(); }

DrinkMetrics_c::~DrinkMetrics_c()
{
    // A writer that a thread took over stays with it (the thread table's
    // workers live as long as the process).
    if (m_writer->thread() == thread())
        delete m_writer;
    // A store that ends while the program runs (tests) gives its connection
    // back; at process exit Qt SQL's own registry may already be gone.
    if (QCoreApplication::instance() && dataBaseSummary.isValid()) {
        dataBaseSummary.close();
        dataBaseSummary = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
    }
}

// ---------------------------------------------------------------- opening

void DrinkMetrics_c::init()
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    // A connection or check result that carries an older number is outdated from here on:
    // writerConnection opens anew, and checkFile and checkTotals drop what they found.
    ++m_generation;
    // closeDatabase and deleteAndResetDatabase leave the handle invalid, so a later init registers
    // the connection again. A name that is still registered is taken over; the false keeps Qt from
    // opening it before its path is set.
    if (!dataBaseSummary.isValid()) {
        dataBaseSummary = QSqlDatabase::contains(QLatin1String(kConnectionName))
                              ? QSqlDatabase::database(QLatin1String(kConnectionName), false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnectionName));
    }
    m_databaseFolder = AppPaths.databaseWorkingGet(false);
    m_MachineFilePath = m_databaseFolder + QLatin1String(kSettingsFile);
    if (!m_ptrSettings) {
        // An empty or unreadable file is set aside, a damaged one kept and
        // rewritten from what could be read; the defaults follow.
        Settings_c::checkStoreFile(m_MachineFilePath);
        m_ptrSettings = new QSettings(m_MachineFilePath, QSettings::IniFormat, this);
    }
    // Absent keys alone get a default, so a repeated init keeps the last drink and a changed
    // default does not reach a file that already has the key.
    for (const struct_SettingsData &key : SettingsKeys) {
        if (!m_ptrSettings->contains(QLatin1String(key.KeyName)))
            m_ptrSettings->setValue(QLatin1String(key.KeyName), key.DefaultValue);
    }
    m_ptrSettings->sync();
    loadLastDrink();

    m_databasePath = m_databaseFolder + drinkMetricsDatabaseNameWExt;
    // Qt applies the file name and the options when the connection is opened, so both are set
    // before createDrinkMetricsDatabase opens it.
    dataBaseSummary.setDatabaseName(m_databasePath);
    dataBaseSummary.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(kBusyTimeoutMs));
    mptr_DataBaseSummary = &dataBaseSummary;
    createDrinkMetricsDatabase();
    // The running totals are checked against the history on the writer's
    // thread (made anew there when missing or wrong); a writer not yet
    // started does it when it starts.
    if (m_writer->thread() != thread() && m_writer->thread()->isRunning())
        QMetaObject::invokeMethod(m_writer, [this] {
            // While checks are held back, this only notes that they are due, and releaseFileCheck
            // has them run later. Otherwise the file comes first, because checkTotals does not
            // read a file whose damage is still waiting to be settled.
            if (m_fileCheckHeld) {
                m_fileCheckDue = true;
                m_totalsCheckDue = true;
                return;
            }
            checkFile();
            checkTotals();
        }, Qt::QueuedConnection);
}

// updateRecipeMetrics refreshes both lists, so this one call fills the products as well.
void DrinkMetrics_c::initRecipeAndProductMetric() { updateRecipeMetrics(); }

// False before init, while the path is still empty. Methods that read or log ask this before they
// open the connection, because SQLite would create an absent file.
bool DrinkMetrics_c::databaseFileExists() const
{
    return !m_databasePath.isEmpty() && QDir(m_databaseFolder).exists() && QFile::exists(m_databasePath);
}

// An open connection is used as it is. Otherwise the opening also makes an absent file, which
// createDrinkMetricsDatabase wants for a new history and the reading methods prevent by asking
// databaseFileExists first.
bool DrinkMetrics_c::openConnection()
{
    if (!mptr_DataBaseSummary || !mptr_DataBaseSummary->isValid())
        return false;
    if (mptr_DataBaseSummary->isOpen())
        return true;
    return openWithJournal(*mptr_DataBaseSummary);
}

void DrinkMetrics_c::createIndexes()
{
    QSqlQuery q(*mptr_DataBaseSummary);
    // One failed index does not stop the others and is only logged. The statements skip an index
    // that exists, so they can run at each start.
    for (const char *statement : kIndexStatements) {
        if (!q.exec(QLatin1String(statement)))
            qDebug().noquote() << "createDrinkMetricsDatabase: index not made: " + q.lastError().text();
    }
}

// Tells whether createDrinkMetricsDatabase is about to add columns or indexes, so that the file
// can be checked before it is written to. A doubtful answer counts as yes: a query that fails
// returns true.
bool DrinkMetrics_c::needsUpgrade()
{
    const QSqlRecord record = mptr_DataBaseSummary->record(QLatin1String(kTable));
    const auto lacks = [&record](const auto &columns) {
        return std::any_of(std::begin(columns), std::end(columns),
                           [&record](const char *column) { return !record.contains(QLatin1String(column)); });
    };
    if (lacks(kRealColumns) || lacks(kTextColumns) || lacks(kIntColumns))
        return true;
    // The names in this query repeat those in kIndexStatements, and the count is compared with the
    // size of that array. An index added to the array alone would give 5 against 6 and report an
    // upgrade at each start.
    QSqlQuery q(*mptr_DataBaseSummary);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'DrinkLog' "
                               "AND name IN ('DrinkLogKey', 'DrinkLogRecipeName', 'DrinkLogProductName', "
                               "'DrinkLogAltProductName', 'DrinkLogLifetime')"))
        || !q.next())
        return true;
    return q.value(0).toInt() != int(std::size(kIndexStatements));
}

DrinkMetrics_c::enum_FormatCheck DrinkMetrics_c::checkFormat()
{
    // Only a table or column that is really missing counts as an old format;
    // a busy, locked or unreadable file is left as it is.
    QSqlQuery q(*mptr_DataBaseSummary);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(QLatin1String(kTable));
    if (!q.exec() || !q.next())
        return FORMAT_UNREADABLE;
    if (q.value(0).toInt() == 0)
        return FORMAT_OLD;
    if (!q.exec(QStringLiteral("PRAGMA table_info(DrinkLog)")))
        return FORMAT_UNREADABLE;
    // Each row of table_info describes one column, with the name in field 1. ProductID is the
    // column that tells the formats apart; the columns in the k...Columns lists can be added to a
    // table that lacks them.
    bool hasProductId = false;
    bool any = false;
    while (q.next()) {
        any = true;
        if (q.value(1).toString() == QLatin1String("ProductID"))
            hasProductId = true;
    }
    // A table has at least one column, so an answer without rows means that it could not be read,
    // not that it is old.
    if (!any)
        return FORMAT_UNREADABLE;
    return hasProductId ? FORMAT_OK : FORMAT_OLD;
}

// Brings the file into a usable state, whatever is found at the path. An absent file is created
// with its table, indexes and totals; one that is already open is left alone; a closed one is
// opened, checked, probed for its format, and then given its missing columns, replaced or left as
// it is. After a damaged file is set aside the method calls itself and takes the path of the
// absent file.
void DrinkMetrics_c::createDrinkMetricsDatabase()
{
    QMutexLocker lock(logMutexGet());
    QElapsedTimer elapsed;
    elapsed.start();
    qDebug() << "createDrinkMetricsDatabase: start";

    // An empty file would be taken for a new database, dropping the drinks
    // only in its write-ahead log: it is set aside first.
    if (!mptr_DataBaseSummary->isOpen()) {
        const QString empty = SqliteFiles::emptyFault(m_databasePath);
        // If the empty file cannot be moved away, nothing is opened, so that SQLite does not start
        // a new database in it.
        if (!empty.isEmpty() && !setDamagedDatabaseAside(empty))
            return;
    }
    if (!QDir(m_databaseFolder).exists()) {
        qDebug() << "Directory does not exist";
    } else if (!QFile::exists(m_databasePath)) {
        qDebug() << "Creating Drink Summary";
        if (!openConnection()) {
            qDebug().noquote() << "createDrinkMetricsDatabase failed to open-----> "
                                      + mptr_DataBaseSummary->lastError().text();
            return;
        }
        qDebug() << "createDrinkMetricsDatabase database open....";
        if (!mptr_DataBaseSummary->tables().contains(QLatin1String(kTable))) {
            QSqlQuery create(*mptr_DataBaseSummary);
            if (create.exec(QLatin1String(kCreateStatement)))
                qDebug() << "createDrinkMetricsDatabase created Drink Log Table...." << mptr_DataBaseSummary->tables();
            else
                qDebug().noquote() << "Drink Metric Error Creating DrinkLog Table: " + create.lastError().text();
        }
        createIndexes();
        // A new history: its totals start with it.
        if (!DrinkMetricsTotals_c::inPlace(*mptr_DataBaseSummary))
            DrinkMetricsTotals_c::build(*mptr_DataBaseSummary);
    } else {
        qDebug() << "createDrinkMetricsDatabase: Drink Summary Exists";
        if (mptr_DataBaseSummary->isOpen()) {
            qDebug() << "createDrinkMetricsDatabase: Exists and Open Already";
        } else {
            openConnection();
            // A damaged file (cut, overwritten) would lose every later drink:
            // it is set aside and a fresh database started (the writer's
            // thread checks it when it checks files).
            const QString fault = m_checkOnWriter ? QString() : SqliteFiles::damage(*mptr_DataBaseSummary);
            if (!fault.isEmpty()) {
                // The file has been moved away, so the second run finds nothing at the path and
                // creates it.
                if (setDamagedDatabaseAside(fault))
                    createDrinkMetricsDatabase(); // the same connection, on a new file
                return;
            }
            enum_FormatCheck format = FORMAT_OK;
            QString probeError;
            {
                // The probe fails when the table or its ProductID column is missing, but also when
                // the file is locked or unreadable, so checkFormat decides which it was. The block
                // ends the query before the connection may be closed and removed below.
                QSqlQuery probe(*mptr_DataBaseSummary);
                if (!probe.exec(QStringLiteral("SELECT ProductID FROM DrinkLog LIMIT 1"))) {
                    probeError = probe.lastError().text();
                    format = checkFormat();
                }
            }
            // A file that fails the probe is checked at once (a damaged one
            // is not to be taken for an old format), and so is one about to
            // be given its missing columns or indexes: nothing is written
            // to a file before its check.
            if (m_checkOnWriter && (format != FORMAT_OK || needsUpgrade())) {
                const QString damaged = SqliteFiles::damage(*mptr_DataBaseSummary);
                if (!damaged.isEmpty()) {
                    if (setDamagedDatabaseAside(damaged))
                        createDrinkMetricsDatabase();
                    return;
                }
            }
            // An old table has no product ids, and its rows could not be given any, so it is
            // replaced and not extended. deleteAndResetDatabase ends in init, which runs this
            // method anew; nothing is left to do here afterwards.
            if (format == FORMAT_OLD) {
                qDebug().noquote() << "Statistics-> old database format!!! " + probeError;
                qDebug() << "Resetting the database...";
                deleteAndResetDatabase();
                return;
            }
            if (format == FORMAT_UNREADABLE) {
                const QString message = QStringLiteral("Drink statistics database cannot be read, left as it is: ")
                                        + probeError;
                qWarning().noquote() << message;
                ErrorLog_c::write(message, ErrorLog_c::EVENT_SEVERITY_WARNING);
            } else {
                // The columns come before the indexes, because several indexes cover columns of
                // these lists and cannot be made on a table that lacks them.
                for (const char *column : kRealColumns)
                    addRealColumnToTable(QLatin1String(column));
                for (const char *column : kTextColumns)
                    addTextColumnToTable(QLatin1String(column));
                for (const char *column : kIntColumns)
                    addIntColumnToTable(QLatin1String(column));
                createIndexes();
            }
        }
    }
    // Totals kept by the file's own triggers are trusted (and checked on the
    // writer's thread); a store made before them gets them from its history
    // there, once, and until then a refresh reads the history.
    if (mptr_DataBaseSummary->isOpen() && DrinkMetricsTotals_c::inPlace(*mptr_DataBaseSummary))
        m_totalsGeneration = int(m_generation);
    qDebug().noquote() << "createDrinkMetricsDatabase end: The Drink Summary Log Ends after "
                              + QString::number(elapsed.elapsed()) + " milliseconds";
}

void DrinkMetrics_c::addColumnToTable(const QString &column, const char *type, const char *logName)
{
    QMutexLocker lock(logMutexGet());
    // SQLite refuses to add a column that exists, so a present one is left alone and the method
    // can run at each start.
    if (mptr_DataBaseSummary->record(QLatin1String(kTable)).contains(column))
        return;
    qDebug().noquote() << QLatin1String(logName) + QStringLiteral(": adding: ") + column;
    QSqlQuery q(*mptr_DataBaseSummary);
    // The column name is one of this class's fixed names.
    if (!q.exec(QStringLiteral("ALTER TABLE DrinkLog ADD COLUMN ") + column + QLatin1Char(' ') + QLatin1String(type)))
        qDebug().noquote() << QLatin1String(logName) + QStringLiteral(": FAILED TO ADD! : ") + column;
}

void DrinkMetrics_c::addRealColumnToTable(const QString &column)
{
    addColumnToTable(column, "REAL", "addRealColumnToTable");
}

void DrinkMetrics_c::addIntColumnToTable(const QString &column) { addColumnToTable(column, "INT", "addIntColumnToTable"); }

void DrinkMetrics_c::addTextColumnToTable(const QString &column)
{
    addColumnToTable(column, "TEXT", "addTextColumnToTable");
}

// Removes the statistics file itself, not only the connection. The two companion files of the
// write-ahead log go with it, as they belong to that file alone. When the connection is not open
// the method returns early and the files stay.
void DrinkMetrics_c::closeDatabase()
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    ++m_generation;
    if (!dataBaseSummary.isValid() || !dataBaseSummary.isOpen())
        return;
    dataBaseSummary.close();
    dataBaseSummary = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(m_databasePath + suffix);
    qDebug().noquote() << "DrinkMetrics: database closed and removed: " + m_databasePath;
}

// The connection is closed before the file is moved, but stays registered, so
// createDrinkMetricsDatabase can open it again under the same name on a new file. The callers
// start a fresh database only when this returns true.
bool DrinkMetrics_c::setDamagedDatabaseAside(const QString &fault)
{
    QMutexLocker lock(logMutexGet());
    ++m_generation; // the writer's connection to the old file is dropped
    dataBaseSummary.close();
    return SqliteFiles::setAside(m_databasePath,
                                 {QStringLiteral("Drink statistics database"), DRAVEL_EVENT_ID_STATISTICS_DATABASE_DAMAGED,
                                  QStringLiteral("a fresh database is started"),
                                  QStringLiteral("drinks are not recorded until it can be")},
                                 fault);
}

void DrinkMetrics_c::deleteAndResetDatabase()
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    ++m_generation;
    // Without the settings object init goes through the settings file again: it checks the file,
    // fills absent keys and reads the last drink.
    delete m_ptrSettings;
    m_ptrSettings = nullptr;
    if (dataBaseSummary.isValid()) {
        dataBaseSummary.close();
        dataBaseSummary = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
    }
    // The old file is kept aside, not deleted: it may still be read by hand.
    const QString aside = m_databasePath + QStringLiteral(".old");
    // One old copy is kept. QFile::rename does not overwrite, so an earlier copy has to go first.
    // A file that cannot be renamed is removed, because init needs the path free to create a new
    // one.
    QFile::remove(aside);
    if (QFile::exists(m_databasePath) && !QFile::rename(m_databasePath, aside))
        QFile::remove(m_databasePath);
    // A log left behind would lie beside the new database under the name that SQLite looks for.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(m_databasePath + suffix);
    qDebug().noquote() << "DrinkMetrics: old database moved to " + aside;
    init();
}

// ---------------------------------------------------------------- logging a drink

void DrinkMetrics_c::addDispense(const struct_RecipeFacts &recipe, quint32 sizeIndex, float volume, float usage,
                                 float leftGrindTime, float centerGrindTime, float rightGrindTime,
                                 const QDateTime &startTimeStamp)
{
    if (databaseFileExists()) {
        // Every value of the drink is fixed now; the writer only stores it.
        struct_DrinkRecord drink;
        // The number is raised before the drink is handed over, so m_submitted covers it at once.
        // refreshNow and changeTable take that figure as the mark up to which their data is
        // complete.
        drink.sequence = ++m_submitted;
        drink.databasePath = m_databasePath;
        drink.settingsPath = m_MachineFilePath;
        // The generation and the paths travel with the record, because the writer may get to it
        // after the store has opened another file.
        drink.generation = m_generation;
        drink.date = DateTime.getCurrentDate();
        drink.hour = DateTime.getCurrent24Hour();
        // The weekday is derived from the stored date, so the two cannot disagree at midnight. Its
        // name is in the system's language.
        drink.day = QLocale::system().toString(QDate::fromString(drink.date, QStringLiteral("yyyy-MM-dd")),
                                               QStringLiteral("dddd"));
        drink.recipe = recipe;
        drink.sizeIndex = sizeIndex;
        drink.volume = double(volume);
        drink.usage = double(usage);
        drink.altProductId = recipe.hasSecondProduct ? recipe.product2Id : QString();
        drink.altProductName = recipe.hasSecondProduct ? recipe.product2Name : QString();
        // With a second product the same usage is booked on both: 9.0 gives Usage 9.0 and AltUsage
        // 9.0. With one product AltUsage is 0 and the second id and name are empty.
        drink.altUsage = recipe.hasSecondProduct ? double(usage) : 0.0;
        const float grind[3] = {leftGrindTime, centerGrindTime, rightGrindTime};
        for (int i = 0; i < 3; ++i) {
            drink.grindSeconds[size_t(i)] = grindSeconds(grind[i]);
            drink.grindCycles[size_t(i)] = grindCycle(grind[i]);
        }
        drink.lastDrinkTime = DateTime.getCurrentTime().toLocalTime().toString(Qt::TextDate);
        // The getters for the last drink read these members, so they know the new drink before the
        // writer has put it into the settings file.
        m_lastDrinkId = recipe.recipeId;
        m_lastDrinkTime = drink.lastDrinkTime;
        if (!dataBaseSummary.isOpen()) {
            // The hourly queries of the link read through this connection.
            QMutexLocker lock(logMutexGet());
            openConnection();
        }
        m_writer->submit(drink);
        // The entries of m_services are callbacks that may be unset, so each is tested before it
        // is called.
        if (m_services.countCareBeverage)
            m_services.countCareBeverage();
    }

    // The link hears of every drink, also without a database.
    if (m_services.sendRecipeDispensedInfo) {
        // The volume is cut, not rounded: 12.9 becomes 12. Negative values are turned into 0
        // first, because converting a negative float to an unsigned type is undefined in C++.
        const quint32 wholeVolume = volume > 0.0f ? quint32(volume) : 0u;
        m_services.sendRecipeDispensedInfo(recipe.name, quint16(wholeVolume), quint8(sizeIndex), startTimeStamp, 0);
    }
    if (m_services.sendMachineEvent) {
        const bool remote = m_services.remoteCommandMode && m_services.remoteCommandMode();
        m_services.sendMachineEvent(remote ? LINK_EVENT_DISPENSE_REMOTE : LINK_EVENT_DISPENSE);
    }
}

// Gives the calling thread a connection of its own: the store's on the store's thread, otherwise
// the one kept in the thread's storage. An open connection is used again while generation and path
// match the record. The callers hold the log mutex around this call, and those that use the result
// test isOpen, because the opening may have failed.
QSqlDatabase DrinkMetrics_c::writerConnection(const struct_DrinkRecord &drink)
{
    if (QThread::currentThread() == thread()) {
        openConnection();
        return dataBaseSummary;
    }
    ThreadConnection &c = threadConnection();
    if (c.db.isOpen() && c.generation == drink.generation && c.path == drink.databasePath)
        return c.db;
    // The file was closed, replaced or reopened since: open the one in force.
    if (c.db.isValid())
        c.db.close();
    else
        c.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c.name);
    // The connection is closed at this point, which it has to be for a new name and new options to
    // take effect.
    c.db.setDatabaseName(drink.databasePath);
    c.db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(kBusyTimeoutMs));
    // Path and generation are noted even if the opening then fails; the isOpen test above makes
    // the next call try again.
    c.path = drink.databasePath;
    c.generation = drink.generation;
    openWithJournal(c.db);
    return c.db;
}

void DrinkMetrics_c::openWriter()
{
    // On the store's own thread there is nothing to prepare, as init has opened the store's
    // connection already.
    if (QThread::currentThread() == thread())
        return;
    QString settingsPath;
    bool totals = false;
    {
        // The paths and generation are the store's, set under the mutex.
        QMutexLocker lock(logMutexGet());
        totals = totalsInForce();
        struct_DrinkRecord file;
        file.databasePath = m_databasePath;
        file.generation = m_generation;
        settingsPath = m_MachineFilePath;
        // Opening now spares the first drink the wait. The existence test keeps the opening from
        // creating an empty file.
        if (!file.databasePath.isEmpty() && QFile::exists(file.databasePath))
            writerConnection(file);
    }
    if (m_fileCheckHeld)
        m_fileCheckDue = true;
    else
        checkFile();
    ThreadConnection &c = threadConnection();
    // A QSettings object is not meant to be shared between threads, but separate objects on the
    // same file may be. The writer's thread therefore has its own beside m_ptrSettings.
    if (!settingsPath.isEmpty() && !c.settings)
        c.settings = new QSettings(settingsPath, QSettings::IniFormat);
    // Totals in force are checked later (the check reads the whole history:
    // not while the program starts); missing ones are made now.
    // (Either reads the file: its check first.)
    if (totals) {
        // The writer is the timer's context object, so the check runs on the writer's thread and
        // is dropped if the writer is deleted first.
        QTimer::singleShot(kTotalsCheckDelayMs, m_writer, [this] {
            runDueFileCheck();
            checkTotals();
        });
    } else {
        runDueFileCheck();
        checkTotals();
    }
}

// Path and generation are read under one lock, so they belong together. The caller keeps the
// generation and compares it after a long read to see whether the file was replaced meanwhile. An
// absent file gives an invalid handle, with the generation still set.
QSqlDatabase DrinkMetrics_c::writerConnectionInForce(int *generation)
{
    QMutexLocker lock(logMutexGet());
    *generation = m_generation;
    struct_DrinkRecord file;
    file.databasePath = m_databasePath;
    file.generation = *generation;
    if (file.databasePath.isEmpty() || !QFile::exists(file.databasePath))
        return QSqlDatabase();
    return writerConnection(file);
}

void DrinkMetrics_c::checkFile()
{
    // When m_checkOnWriter is false, createDrinkMetricsDatabase has checked the file as it opened
    // it, so no second check is needed.
    if (!m_checkOnWriter || QThread::currentThread() == thread())
        return;
    int generation = 0;
    QSqlDatabase db = writerConnectionInForce(&generation);
    // Outside the log mutex: the GUI thread's operations go on meanwhile.
    const QString fault = db.isOpen() ? SqliteFiles::damage(db) : QString();
    {
        QMutexLocker lock(logMutexGet());
        if (generation != m_generation)
            return; // another file since: its own check follows
        if (fault.isEmpty()) {
            // refreshNow shows figures only for a generation marked here, so until this line has
            // run the lists of a file awaiting its check stay empty.
            m_checkedGeneration = generation;
        } else {
            // This thread lets go of the file so that the store's thread can move it. Setting
            // m_damage with its generation makes writeDrinks wait until settleDamage has dealt
            // with it.
            threadConnection().db.close();
            m_damage = fault;
            m_damageGeneration = generation;
        }
    }
    // The lists anew from the checked file, or after the damaged one is set aside.
    QMetaObject::invokeMethod(this, [this] {
        settleDamage();
        updateRecipeMetrics();
    }, Qt::QueuedConnection);
}

void DrinkMetrics_c::releaseFileCheck(std::function<void()> then)
{
    // The hold ends before the due checks are asked for, so an init that comes after this runs its
    // checks itself. The callback goes back to the store's thread as a queued call, behind the
    // refresh that a completed file check has queued, and so finds the lists already renewed.
    m_fileCheckHeld = false;
    QMetaObject::invokeMethod(m_writer, [this, then] {
        runDueFileCheck();
        if (then)
            QMetaObject::invokeMethod(this, then, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void DrinkMetrics_c::runDueFileCheck()
{
    // exchange reads and clears the flag in one step, so a request is served once even though the
    // timer, openWriter and releaseFileCheck may all come here. The file is checked before its
    // totals.
    if (m_fileCheckDue.exchange(false))
        checkFile();
    if (m_totalsCheckDue.exchange(false))
        checkTotals();
}

void DrinkMetrics_c::settleDamage()
{
    QMutexLocker lock(logMutexGet());
    if (m_damage.isEmpty())
        return;
    // The text is taken out first, so a fault that belongs to an already replaced file is dropped
    // as well. The writer, waiting in writeDrinks, sees the change when this method releases the
    // mutex, after the fresh file has been made.
    const QString fault = std::exchange(m_damage, QString());
    if (m_damageGeneration != m_generation)
        return;
    if (setDamagedDatabaseAside(fault))
        createDrinkMetricsDatabase(); // a fresh file: nothing to check
    // Setting the file aside raised the generation, so the mark has to follow it. Otherwise
    // refreshNow would take the fresh file for an unchecked one and show nothing.
    m_checkedGeneration = int(m_generation);
}

void DrinkMetrics_c::checkTotals()
{
    {
        // A damaged file waiting to be set aside is not read.
        QMutexLocker lock(logMutexGet());
        if (!m_damage.isEmpty())
            return;
    }
    int generation = 0;
    QSqlDatabase db = writerConnectionInForce(&generation);
    if (!db.isOpen())
        return;
    // The history and its totals as of one moment, read outside the log
    // mutex (the GUI thread's operations go on meanwhile).
    bool good = false;
    if (DrinkMetricsTotals_c::inPlace(db) && db.transaction()) {
        good = DrinkMetricsTotals_c::consistent(db);
        db.commit();
    }
    QMutexLocker lock(logMutexGet());
    if (generation != m_generation)
        return; // another file since: its own check follows
    // The totals were in force already and agree with the history, so the lists on show need no
    // refresh.
    if (good && m_totalsGeneration == generation)
        return;
    // The value -1 takes the totals out of force before they are rebuilt. If the rebuild fails,
    // refreshes go on reading the history.
    if (!good) {
        // Made under the mutex: no row changes meanwhile.
        m_totalsGeneration = -1;
        const QString message = QStringLiteral("Drink statistics: the running totals are made anew from the history");
        qWarning().noquote() << message;
        if (!DrinkMetricsTotals_c::build(db)) {
            ErrorLog_c::write(message + QStringLiteral(": failed, the lists are read from the history"),
                              ErrorLog_c::EVENT_SEVERITY_WARNING);
            return;
        }
    }
    // Reached with totals that were found good but not yet in use, as well as with rebuilt ones.
    // From here on refreshes read them.
    m_totalsGeneration = generation;
    lock.unlock();
    // The lists anew, with every drink logged before (as any refresh).
    QMetaObject::invokeMethod(this, [this] { updateRecipeMetrics(); }, Qt::QueuedConnection);
}

// Stores one batch: first the last-drink keys, then the rows. The list must not be empty, since
// its last element is read at once. That last drink also supplies the path and generation with
// which the connection for the whole batch is chosen.
void DrinkMetrics_c::writeDrinks(const QList<struct_DrinkRecord> &drinks)
{
    const bool storeThread = QThread::currentThread() == thread();
    // The last-drink keys go first (and also when a row cannot be
    // written); only the last drink's stay. The file's flush is done
    // outside the log mutex: it is not the database.
    const struct_DrinkRecord &last = drinks.last();
    QSettings *settings = nullptr;
    if (storeThread) {
        settings = m_ptrSettings;
    } else {
        ThreadConnection &c = threadConnection();
        // The store may have moved to another folder since the last batch; the settings object
        // follows the path that the drink carries.
        if (!c.settings || c.settings->fileName() != last.settingsPath) {
            delete c.settings;
            c.settings = new QSettings(last.settingsPath, QSettings::IniFormat);
        }
        settings = c.settings;
    }
    if (settings) {
        settings->setValue(QLatin1String(SettingsKeys[KEY_LAST_DRINK_ID].KeyName), last.recipe.recipeId);
        settings->setValue(QLatin1String(SettingsKeys[KEY_LAST_DRINK_TIME].KeyName), last.lastDrinkTime);
        settings->sync();
    }

    QMutexLocker lock(logMutexGet());
    // A damaged file the writer found gets no row: the drinks wait until the
    // store's thread has set it aside and started a fresh one.
    bool waited = false;
    // The mutex is let go during the sleep because settleDamage needs it to clear m_damage. Both
    // conditions are read again after relocking: a raised generation ends the wait too, as the
    // damage then belongs to a file no longer in force.
    while (!m_damage.isEmpty() && m_damageGeneration == m_generation) {
        waited = true;
        lock.unlock();
        QThread::msleep(5);
        lock.relock();
    }
    if (waited && !storeThread)
        threadConnection().db.close(); // the fresh file is opened anew
    // A file gone since the drink was logged gets no row (opening would
    // make an empty one).
    const bool open = QFile::exists(last.databasePath);
    QSqlDatabase db = open ? writerConnection(last) : QSqlDatabase();
    // One transaction a batch: one sync to the card however many drinks
    // came in while the last batch was written, so the writer keeps up, and
    // a power cut leaves the batch whole or not at all.
    const bool batch = db.isOpen() && drinks.size() > 1 && db.transaction();
    for (const struct_DrinkRecord &drink : drinks) {
        // Each drink is tested for itself, and a failed one is logged by writeDrink without
        // keeping the rest of the batch from being written.
        if (db.isOpen() && QFile::exists(drink.databasePath))
            writeDrink(db, drink);
    }
    if (batch && !db.commit()) {
        printFlushed("Drink Metric Error Commit: %s\n", db.lastError().text());
        // A failed commit leaves the transaction open. The rollback ends it, so that the next
        // batch can begin its own.
        db.rollback();
    }
}

// Reads the figures of both lists in the form that applyWritten takes. On the store's thread the
// read uses the store's connection and keeps the mutex throughout; on the writer's thread the
// mutex covers only the choice of the connection and the totals flag.
DrinkMetrics_c::struct_RefreshData DrinkMetrics_c::readFigures(const struct_DrinkRecord &drink)
{
    // On the writer's own connection this is one read transaction outside
    // the log mutex: it sees a whole state of the table and holds up no
    // operation of the GUI thread (a refresh of the store's own since then
    // makes it stale, and it is dropped).
    if (QThread::currentThread() == thread()) {
        QMutexLocker lock(logMutexGet());
        const bool open = databaseFileExists() && openConnection();
        return queryRefresh(open ? *mptr_DataBaseSummary : QSqlDatabase(), open, true, true, totalsInForce());
    }
    QSqlDatabase db;
    bool totals = false;
    {
        QMutexLocker lock(logMutexGet());
        if (QFile::exists(drink.databasePath))
            db = writerConnection(drink);
        totals = totalsInForce();
    }
    const bool open = db.isOpen() && db.transaction();
    // The transaction around this call makes its several SELECT statements see the same state of
    // the table, so recipe and product figures fit together.
    struct_RefreshData data = queryRefresh(db, open, true, true, totals);
    if (open)
        db.commit();
    return data;
}

// Adds one drink to the row of its day, recipe, size and hour. Two drinks of one recipe and size
// at 09:10 and 09:40 share a row, whose Count becomes 2; a third at 10:05 starts another row with
// Count 1.
void DrinkMetrics_c::writeDrink(QSqlDatabase &db, const struct_DrinkRecord &drink)
{
    const struct_RecipeFacts &recipe = drink.recipe;
    const QString key = drink.date + QLatin1Char(' ') + recipe.recipeId + QStringLiteral(" size ")
                        + QString::number(drink.sizeIndex) + QStringLiteral(" hour ") + QString::number(drink.hour);
    int count = 0;
    {
        // The block ends this query before the row is written. If the lookup fails, count stays 0
        // and the drink gets a row of its own, which the sums over the table include like any
        // other.
        QSqlQuery repeat(db);
        repeat.prepare(QStringLiteral(
            "SELECT COUNT(*) FROM DrinkLog WHERE Date = ? AND RecipeID = ? AND SizeIndex = ? AND Hour = ?"));
        repeat.addBindValue(drink.date);
        repeat.addBindValue(recipe.recipeId);
        repeat.addBindValue(drink.sizeIndex);
        repeat.addBindValue(drink.hour);
        if (repeat.exec() && repeat.next())
            count = repeat.value(0).toInt();
        else
            printFlushed("Drink Metric Error Repeat Entry: %s\n", repeat.lastError().text());
    }

    // What every drink adds, in the order of both statements' columns.
    const auto bindIncrements = [&drink](QSqlQuery &q) {
        // Thirteen values bound by position: two counts, four usages, three grind times, three
        // grind cycles and the volume. A column moved in either statement has to move here too.
        q.addBindValue(1);
        q.addBindValue(1);
        q.addBindValue(drink.usage);
        q.addBindValue(drink.usage);
        q.addBindValue(drink.altUsage);
        q.addBindValue(drink.altUsage);
        for (double seconds : drink.grindSeconds)
            q.addBindValue(seconds);
        for (int cycle : drink.grindCycles)
            q.addBindValue(cycle);
        q.addBindValue(drink.volume);
    };
    QSqlQuery write(db);
    // The names are stored with the first drink of a row, and later drinks add figures only. A
    // recipe renamed within the hour therefore keeps its earlier name in that row.
    if (count < 1) {
        qDebug().noquote() << "DrinkMetrics - Insert: " + key << "Usage: " << float(drink.usage);
        const bool prepared = write.prepare(QStringLiteral(
            "INSERT INTO DrinkLog (Date, Day, CategoryName, RecipeName, RecipeID, ProductType, ProductName, "
            "ProductID, SizeIndex, Hour, AltProductName, AltProductID, Count, CountLife, Usage, UsageLife, "
            "AltUsage, AltUsageLife, LeftGrindTime, CenterGrindTime, RightGrindTime, LeftGrindCycles, "
            "CenterGrindCycles, RightGrindCycles, Volume) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        qDebug().noquote() << "querySummary success = " + QString(prepared ? "true" : "false");
        qDebug().noquote() << "Drink Metric Error Summary @ location: " + db.lastError().text();
        write.addBindValue(drink.date);
        write.addBindValue(drink.day);
        write.addBindValue(recipe.categoryName);
        write.addBindValue(recipe.name);
        write.addBindValue(recipe.recipeId);
        write.addBindValue(recipe.productType);
        write.addBindValue(recipe.productName);
        write.addBindValue(recipe.productId);
        write.addBindValue(drink.sizeIndex);
        write.addBindValue(drink.hour);
        write.addBindValue(drink.altProductName);
        write.addBindValue(drink.altProductId);
        bindIncrements(write);
    } else {
        qDebug().noquote() << "DrinkMetrics - Recipe: " + key << "Usage: " << float(drink.usage);
        // Columns added by a migration are NULL in older rows; they count
        // from 0 so the drink is not lost.
        write.prepare(QStringLiteral(
            "UPDATE DrinkLog SET Count = COALESCE(Count, 0) + ?, CountLife = COALESCE(CountLife, 0) + ?, "
            "Usage = COALESCE(Usage, 0) + ?, UsageLife = COALESCE(UsageLife, 0) + ?, "
            "AltUsage = COALESCE(AltUsage, 0) + ?, AltUsageLife = COALESCE(AltUsageLife, 0) + ?, "
            "LeftGrindTime = COALESCE(LeftGrindTime, 0) + ?, CenterGrindTime = COALESCE(CenterGrindTime, 0) + ?, "
            "RightGrindTime = COALESCE(RightGrindTime, 0) + ?, LeftGrindCycles = COALESCE(LeftGrindCycles, 0) + ?, "
            "CenterGrindCycles = COALESCE(CenterGrindCycles, 0) + ?, "
            "RightGrindCycles = COALESCE(RightGrindCycles, 0) + ?, Volume = COALESCE(Volume, 0) + ? "
            "WHERE Date = ? AND RecipeID = ? AND SizeIndex = ? AND Hour = ?"));
        // In the UPDATE the increments stand before the four key values, while the INSERT has them
        // last, after its twelve descriptive columns. The bind order follows the placeholders in
        // each case.
        bindIncrements(write);
        write.addBindValue(drink.date);
        write.addBindValue(recipe.recipeId);
        write.addBindValue(drink.sizeIndex);
        write.addBindValue(drink.hour);
    }
    if (!write.exec())
        printFlushed("Drink Metric Error Summary @ location: %s\n", write.lastError().text());
    write.finish();
}

void DrinkMetrics_c::applyWritten(const struct_RefreshData &data, quint64 sequence)
{
    // A refresh of the store's own since then already shows these drinks.
    if (sequence <= m_refreshedThrough)
        return;
    // With m_refreshedThrough at 12, figures read for drink 11 or 12 are dropped and those for
    // drink 13 are shown. An older read thus cannot overwrite a newer one.
    m_refreshedThrough = sequence;
    applyRecipes(data);
    applyProducts(data);
}

// Undoes the count and the volume of one drink; the usage and grind figures stay, as those columns
// are not touched. Date and hour have to be those the drink was logged with, or its row is not
// found. A statement that matches no row still counts as a success.
void DrinkMetrics_c::takeBackDispense(const QString &recipeId, quint32 sizeIndex, float volume, const QString &date, int hour)
{
    // Behind the drink's own row, which may still be on its way to the writer.
    changeTable(
        [recipeId, sizeIndex, volume, date, hour](QSqlDatabase &db) {
            QSqlQuery q(db);
            // MAX keeps the figures from going below 0. If Count was cleared after the drink, a
            // row with Count 0 and CountLife 57 becomes 0 and 56.
            q.prepare(QStringLiteral("UPDATE DrinkLog SET Count = MAX(COALESCE(Count, 0) - 1, 0), "
                                     "CountLife = MAX(COALESCE(CountLife, 0) - 1, 0), Volume = MAX(COALESCE(Volume, "
                                     "0) - ?, 0) WHERE Date = ? AND RecipeID = ? AND SizeIndex = ? AND Hour = ?"));
            q.addBindValue(double(volume));
            q.addBindValue(date);
            q.addBindValue(recipeId);
            q.addBindValue(sizeIndex);
            q.addBindValue(hour);
            if (!q.exec()) {
                printFlushed("Drink Metric Error Take Back: %s\n", q.lastError().text());
                return false;
            }
            qDebug().noquote() << "DrinkMetrics - Cancelled: " + date + QLatin1Char(' ') + recipeId
                                      + QStringLiteral(" size ") + QString::number(sizeIndex) + QStringLiteral(" hour ")
                                      + QString::number(hour);
            return true;
        },
        {});
}

// ---------------------------------------------------------------- clears and deletes

void DrinkMetrics_c::changeTable(const std::function<bool(QSqlDatabase &db)> &change,
                                 const std::function<void(bool changed)> &finish)
{
    // Every drink handed over so far is in the figures read after the change.
    const quint64 through = m_submitted;
    // The change is queued with the writer, so it takes its place among the drinks handed over
    // before and after it. It returns false when it failed; the lists then stay as they are. The
    // finish callback, if set, hears of both outcomes, on the store's thread.
    m_writer->submitOrderedJob([this, change, finish, through] {
        const bool storeThread = QThread::currentThread() == thread();
        bool changed = false;
        struct_RefreshData data;
        if (storeThread) {
            QMutexLocker lock(logMutexGet());
            if (databaseFileExists() && openConnection()) {
                // On the store's thread the change and the read after it share the store's
                // connection, with the mutex held over both.
                changed = change(*mptr_DataBaseSummary);
                if (changed)
                    data = queryRefresh(*mptr_DataBaseSummary, true, true, true, totalsInForce());
            }
        } else {
            // The connection in force taken under the log mutex; the change
            // and the read after it outside it: the store's thread reads on
            // meanwhile (the journal lets it), the writer's thread alone
            // writes the table.
            QSqlDatabase db;
            {
                QMutexLocker lock(logMutexGet());
                if (databaseFileExists()) {
                    struct_DrinkRecord file;
                    file.databasePath = m_databasePath;
                    file.generation = m_generation;
                    db = writerConnection(file);
                }
            }
            changed = db.isOpen() && change(db);
            if (changed) {
                // The transaction gives the statements of the refresh one common state of the
                // table. Without it the read still goes ahead.
                const bool read = db.transaction();
                data = queryRefresh(db, true, true, true, totalsInForce());
                if (read)
                    db.commit();
            }
        }
        // A change that failed leaves the lists as they are.
        const auto deliver = [this, changed, data, through, finish] {
            // Equal numbers count here, unlike in applyWritten: the change altered figures
            // although no drink was added. With both at 12 the new figures are shown. If
            // m_refreshedThrough is 13, drink 13 was stored after the change, so the figures on
            // show include it already.
            if (changed && through >= m_refreshedThrough) {
                m_refreshedThrough = through;
                applyRecipes(data);
                applyProducts(data);
            }
            if (finish)
                finish(changed);
        };
        // The lock taken for the change has gone out of scope, so the model resets and the finish
        // callback do not run under it.
        if (storeThread)
            deliver();
        else
            QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    });
}

bool DrinkMetrics_c::clearColumns(QSqlDatabase &db, const QStringList &statements, const QString &id)
{
    // Both columns of a product or neither.
    if (!db.transaction())
        return false;
    for (const QString &statement : statements) {
        QSqlQuery q(db);
        q.prepare(statement);
        // A null id marks statements without a placeholder, as the methods that clear every row
        // pass it. Otherwise the same id is bound to the single placeholder of each statement.
        if (!id.isNull())
            q.addBindValue(id);
        if (!q.exec()) {
            // The failed statement is ended before the rollback, so that it is not still pending
            // on the connection.
            q.finish();
            db.rollback();
            return false;
        }
    }
    if (db.commit())
        return true;
    // A commit that fails leaves the transaction open. Rolling back restores the old values and
    // frees the connection for the next one.
    db.rollback();
    return false;
}

void DrinkMetrics_c::raiseMachineEvent(const QString &eventId) { EventManager.issueMachineEventOn(eventId); }

// The common path of the four clears. changeTable does the work and refreshes the lists; then the
// signals, the machine event and the callback follow on the store's thread. Signals and event are
// sent only after a success, while the callback also hears of a failure.
void DrinkMetrics_c::clearCurrent(const QStringList &statements, const QString &id, bool products,
                                  const QString &eventId, const TableDone &done)
{
    changeTable([statements, id](QSqlDatabase &db) { return clearColumns(db, statements, id); },
                [this, products, eventId, done](bool changed) {
                    if (changed) {
                        if (products) {
                            emit signalcurrentUsagePerProductChanged();
                            emit signallifeTimeUsagePerProductChanged();
                        } else {
                            emit signalcountCurrentCupCountPerSizeChanged();
                            emit signalcountLifeTimeCupCountPerSizeChanged();
                        }
                        raiseMachineEvent(eventId);
                    }
                    if (done)
                        done(changed);
                });
}

void DrinkMetrics_c::clearCurrentCupCountData(const QVariant &recipeId) { clearCurrentCupCountData(recipeId, {}); }

void DrinkMetrics_c::clearCurrentCupCountData(const QVariant &recipeId, const TableDone &done)
{
    // Only Count is set to 0. CountLife keeps its value, so lifetime figures and the hourly
    // reports do not change.
    clearCurrent({QStringLiteral("UPDATE DrinkLog SET Count = 0 WHERE RecipeID = ?")}, recipeId.toString(), false,
                 DRAVEL_EVENT_ID_RECIPE_CUP_COUNT_CLEARED, done);
}

void DrinkMetrics_c::clearAllCurrentCupCountData() { clearAllCurrentCupCountData({}); }

void DrinkMetrics_c::clearAllCurrentCupCountData(const TableDone &done)
{
    // The null string tells clearColumns that there is nothing to bind.
    clearCurrent({QStringLiteral("UPDATE DrinkLog SET Count = 0")}, QString(), false,
                 DRAVEL_EVENT_ID_ALL_RECIPE_CUP_COUNT_CLEARED, done);
}

void DrinkMetrics_c::clearCurrentProductData(const QVariant &productId) { clearCurrentProductData(productId, {}); }

void DrinkMetrics_c::clearCurrentProductData(const QVariant &productId, const TableDone &done)
{
    // A product may be the first one in some recipes and the second in others, so its grams lie in
    // two columns. Both statements run in one transaction with the same id.
    clearCurrent({QStringLiteral("UPDATE DrinkLog SET Usage = 0 WHERE ProductID = ?"),
                  QStringLiteral("UPDATE DrinkLog SET AltUsage = 0 WHERE AltProductID = ?")},
                 productId.toString(), true, DRAVEL_EVENT_ID_PRODUCT_DATA_CLEARED, done);
}

void DrinkMetrics_c::clearAllCurrentProductData() { clearAllCurrentProductData({}); }

void DrinkMetrics_c::clearAllCurrentProductData(const TableDone &done)
{
    clearCurrent({QStringLiteral("UPDATE DrinkLog SET Usage = 0"), QStringLiteral("UPDATE DrinkLog SET AltUsage = 0")},
                 QString(), true, DRAVEL_EVENT_ID_ALL_PRODUCT_DATA_CLEARED, done);
}

void DrinkMetrics_c::deleteRecipeStatistics(const QString &recipeId, const TableDone &done)
{
    // Exactly this recipe's rows; an empty id would name every row.
    if (recipeId.isEmpty()) {
        qWarning() << "deleteRecipeStatistics: empty recipe id refused";
        if (done)
            done(false);
        return;
    }
    changeTable(
        [recipeId](QSqlDatabase &db) {
            // Deleting the rows takes the lifetime figures with them, unlike the clears. A recipe
            // without rows also reports success.
            const QString statement = QStringLiteral("DELETE FROM DrinkLog WHERE RecipeID = ?");
            qDebug().noquote() << "deleteRecipeStatistics: recipeID: " + recipeId + " strQuery: " + statement;
            QSqlQuery q(db);
            q.prepare(statement);
            q.addBindValue(recipeId);
            if (q.exec())
                return true;
            qDebug().noquote() << "deleteRecipeStatistics: ERROR: " + q.lastError().text();
            return false;
        },
        done);
}

void DrinkMetrics_c::deleteAllStatistics(const TableDone &done)
{
    changeTable(
        [this](QSqlDatabase &db) {
            // This is the generation of the connection being changed, which on the writer's thread
            // may lag behind m_generation if the store has opened another file since. Reading
            // m_generation there would hide that difference from the test below.
            const int generation =
                QThread::currentThread() == thread() ? int(m_generation) : threadConnection().generation;
            if (!DrinkMetricsTotals_c::deleteAll(db))
                return false;
            // The totals made anew are those of the file in force, unless
            // another has been opened meanwhile.
            QMutexLocker lock(logMutexGet());
            if (generation == m_generation)
                m_totalsGeneration = generation;
            return true;
        },
        [done](bool changed) {
            if (!changed)
                qDebug() << "deleteAllStatistics:  Can't open database";
            if (done)
                done(changed);
        });
}

// ---------------------------------------------------------------- refresh

void DrinkMetrics_c::updateRecipeMetrics()
{
    // The wait comes before refreshNow takes the mutex, because writeDrinks needs the same mutex
    // to store what is still queued.
    waitForWrites();
    refreshNow(true, true);
}

void DrinkMetrics_c::updateProductMetrics()
{
    // Drinks still on their way are stored first, so the grams on show include them.
    waitForWrites();
    refreshNow(false, true);
}

// Reads on the store's connection and applies the result at once. m_refreshedThrough moves only
// when both lists were read: after a refresh of the products alone, the recipe list still needs
// the figures the writer will deliver.
void DrinkMetrics_c::refreshNow(bool recipes, bool products)
{
    QMutexLocker lock(logMutexGet());
    // A file not yet checked by the writer shows nothing (its check refreshes).
    const bool checked = !m_checkOnWriter || m_checkedGeneration == m_generation;
    const bool open = checked && databaseFileExists() && openConnection();
    const struct_RefreshData data =
        queryRefresh(open ? *mptr_DataBaseSummary : QSqlDatabase(), open, recipes, products, totalsInForce());
    // Every drink handed over so far is in these figures.
    if (recipes && products)
        m_refreshedThrough = m_submitted;
    if (recipes)
        applyRecipes(data);
    if (products)
        applyProducts(data);
}

// Collects ids and sums only; names and pictures are looked up later by the apply methods. It uses
// nothing but its parameters and so can run on the writer's thread while the store's thread works.
// When open is false no query is run, and the lists come back empty.
DrinkMetrics_c::struct_RefreshData DrinkMetrics_c::queryRefresh(const QSqlDatabase &db, bool open, bool recipes,
                                                                bool products, bool fromTotals)
{
    struct_RefreshData data;
    data.recipes = recipes;
    data.products = products;
    if (open && fromTotals) {
        // Tens of rows, however long the history.
        if (recipes)
            DrinkMetricsTotals_c::readRecipes(db, data);
        if (products)
            DrinkMetricsTotals_c::readProducts(db, data);
        return data;
    }
    QSqlQuery q(db);
    if (recipes) {
        // Rows are grouped by recipe id (the stored names are those of the
        // language and moment of each row's first drink), in the order each
        // id first appears.
        if (!open
            || !q.exec(QStringLiteral("SELECT RecipeID FROM DrinkLog WHERE RecipeID IS NOT NULL AND RecipeID <> '' "
                                      "GROUP BY RecipeID ORDER BY MIN(id)"))) {
            qWarning().noquote() << "Drink Metric Error Per RecipeName List Entry: " + q.lastError().text();
        } else {
            while (q.next())
                data.recipeIds << q.value(0).toString();
        }
        // Cups per recipe id and size, in one pass over the table.
        if (!data.recipeIds.isEmpty()) {
            if (q.exec(QStringLiteral("SELECT RecipeID, SizeIndex, COUNT(*), SUM(Count), SUM(CountLife) FROM DrinkLog "
                                      "WHERE RecipeID IS NOT NULL GROUP BY RecipeID, SizeIndex"))) {
                while (q.next()) {
                    // toInt would turn a missing size into 0 and book it on the first size, so
                    // NULL becomes -1 and is skipped. Indexes from SIZE_COUNT upwards are skipped
                    // too, as the arrays have no place for them.
                    const int size = q.value(1).isNull() ? -1 : q.value(1).toInt();
                    if (size < 0 || size >= SIZE_COUNT || q.value(2).toInt() <= 0)
                        continue;
                    struct_RefreshData::Counts &c = data.counts[q.value(0).toString()];
                    c.current[size_t(size)] = q.value(3).toInt();
                    c.lifetime[size_t(size)] = q.value(4).toInt();
                }
            } else {
                // One query serves all sizes, so its failure is reported once for each of them.
                for (int size = 0; size < SIZE_COUNT; ++size)
                    printFlushed("Drink Metric RecipeID Size %d Entry: %s\n", size, q.lastError().text());
            }
        }
        // This sum covers the whole table, including rows without a recipe id, with a size out of
        // range, or of recipes no longer in the library. It can therefore exceed the lifetime
        // total of the listed recipes.
        if (open && q.exec(QStringLiteral("SELECT COUNT(*), SUM(CountLife) FROM DrinkLog")) && q.next())
            data.machineLifetime = q.value(0).toInt() > 0 ? q.value(1).toUInt() : 0;
        else
            printFlushed("Drink Metric Lifetime Entry: %s\n", q.lastError().text());
    }

    if (products) {
        // Products by id likewise: first products, then second products not
        // yet listed.
        const auto readIds = [&q, &data](const QString &column) {
            // A column name cannot be bound as a value, so it is put into the text; arg replaces
            // each %1. Both names passed in are constants from the calls below.
            if (!q.exec(QStringLiteral("SELECT %1 FROM DrinkLog WHERE %1 IS NOT NULL AND %1 <> '' GROUP BY %1 "
                                       "ORDER BY MIN(id)")
                            .arg(column))) {
                qWarning().noquote() << "Drink Metric Error Per ProductName List Entry: " + q.lastError().text();
                return;
            }
            while (q.next()) {
                // A product used in both roles is listed once, at its place among the first
                // products: A and B as first products, then B and C as second ones, give A, B, C.
                if (!data.productIds.contains(q.value(0).toString()))
                    data.productIds << q.value(0).toString();
            }
        };
        if (open) {
            readIds(QStringLiteral("ProductID"));
            readIds(QStringLiteral("AltProductID"));
        } else {
            qWarning().noquote() << "Drink Metric Error Per ProductName List Entry: " + q.lastError().text();
        }
        // Grams per product id, first and second product, in one pass each.
        if (!data.productIds.isEmpty()) {
            // First and second use are summed apart and stay apart in the result; applyProducts
            // adds them per product.
            const QString selectFirst = QStringLiteral(
                "SELECT ProductID, SUM(Usage), SUM(UsageLife) FROM DrinkLog WHERE ProductID IS NOT NULL "
                "GROUP BY ProductID");
            qDebug().noquote() << "strSelect: " + selectFirst;
            if (q.exec(selectFirst)) {
                while (q.next())
                    data.firstSums.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble()});
            } else {
                printFlushed("Drink Metric Product Name Entry: %s\n", q.lastError().text());
            }
            if (q.exec(QStringLiteral("SELECT AltProductID, SUM(AltUsage), SUM(AltUsageLife) FROM DrinkLog "
                                      "WHERE AltProductID IS NOT NULL GROUP BY AltProductID"))) {
                while (q.next())
                    data.secondSums.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble()});
            } else {
                printFlushed("Drink Metric Product Entry: %s\n", q.lastError().text());
            }
        }
    }
    return data;
}

// Rebuilds the totals, the lists per size and the rows from one set of figures. The totals pass
// through zero and partial sums on the way, so the mutex is held until they are complete.
void DrinkMetrics_c::applyRecipes(const struct_RefreshData &data)
{
    QMutexLocker lock(logMutexGet());
    m_TotalCupCountsCurrent = 0;
    m_TotalCupCountsLifetime = 0;
    // The loop below adds by index and needs exactly SIZE_COUNT entries. The setters accept lists
    // of another length, so the old ones are not reused.
    m_countCurrentCupCountPerSize = QList<int>();
    m_countLifeTimeCupCountPerSize = QList<int>();
    for (int i = 0; i < SIZE_COUNT; ++i) {
        m_countCurrentCupCountPerSize << 0;
        m_countLifeTimeCupCountPerSize << 0;
    }
    m_RecipeCupCountsCurrent.clear();
    m_RecipeCupCountsLifetime.clear();

    QList<struct_DrinkMetric> rows;
    for (const QString &id : qAsConst(data.recipeIds)) {
        struct_DrinkMetric row = emptyRow();
        row.altProductName = QString();
        struct_RecipeFacts facts;
        // A recipe no longer in the library has no row.
        if (!m_services.recipeById || !m_services.recipeById(id, facts))
            continue;
        row.name = facts.name;
        row.recipeID = facts.recipeId;
        row.imgPath = facts.imagePath;
        // The product fields are filled only when both id and name are known; otherwise the row
        // keeps the empty product from emptyRow.
        if (!facts.productId.isEmpty() && !facts.productName.isEmpty()) {
            row.productID = facts.productId;
            row.productName = facts.productName;
            row.imgPathProduct = facts.productImage;
        }
        // A 50/50 recipe shows as "name/second product" on the cup-count tab.
        if (facts.hasSecondProduct) {
            row.altProductName = facts.product2Name;
            row.altProductID = facts.product2Id;
        }
        const struct_RefreshData::Counts c = data.counts.value(id);
        int currentTotal = 0;
        int lifetimeTotal = 0;
        for (int size = 0; size < SIZE_COUNT; ++size) {
            // Each count goes into its recipe's row and into the sum for that size over all listed
            // recipes. Current counts of 2, 0, 3, 0, 0 give the row a total of 5 and add 2 and 3
            // to the first and third size.
            const int current = c.current[size_t(size)];
            const int lifetime = c.lifetime[size_t(size)];
            row.currentCupCountForSize[size] = current;
            row.lifeTimeCupCountForSize[size] = lifetime;
            m_countCurrentCupCountPerSize[size] += current;
            m_countLifeTimeCupCountPerSize[size] += lifetime;
            currentTotal += current;
            lifetimeTotal += lifetime;
        }
        row.currentCupCountTotal = currentTotal;
        row.lifeTimeCupCountTotal = lifetimeTotal;
        m_TotalCupCountsCurrent += quint32(currentTotal);
        m_TotalCupCountsLifetime += quint32(lifetimeTotal);
        // Appended together with the row, so entry i of both lists belongs to row i of the model.
        // Recipes that were skipped above have a place in neither.
        m_RecipeCupCountsCurrent << currentTotal;
        m_RecipeCupCountsLifetime << lifetimeTotal;
        rows << row;
    }
    m_TotalMachineCupCountsLifetime = data.machineLifetime;
    // The views and their handlers run without the mutex.
    lock.unlock();

    // The rows are in place before the signals go out, so a handler that reads the model finds the
    // new ones.
    m_RecipeMetricModel->setRows(rows);
    emit signalcountCurrentCupCountPerSizeChanged();
    emit sig_TotalCupCountsCurrentChanged();
    emit sig_TotalCupCountsLifetimeChanged();
    emit sig_TotalMachineCupCountsLifetimeChanged();
    emit sig_RecipeCupCountsCurrentChanged();
    emit sig_RecipeCupCountsLifetimeChanged();
}

void DrinkMetrics_c::applyProducts(const struct_RefreshData &data)
{
    QMutexLocker lock(logMutexGet());
    m_productCurrentTotal = 0.0f;
    m_productLifeTimeTotal = 0.0f;
    QList<struct_DrinkMetric> rows;
    for (const QString &id : qAsConst(data.productIds)) {
        struct_DrinkMetric row = emptyRow();
        row.altProductName = QVariant();
        qDebug().noquote() << "productNameKeys ID: " + id;
        // A product that the library does not know gets no row, and neither does hot water. Both
        // are skipped before the sums, so their grams are missing from the two totals as well.
        struct_ProductFacts facts;
        if (!m_services.productById || !m_services.productById(id, facts) || facts.hotWater)
            continue;
        row.productID = facts.productId;
        row.productName = facts.name;
        row.imgPathProduct = facts.imagePath;
        const struct_RefreshData::Sums a = data.firstSums.value(id);
        const struct_RefreshData::Sums b = data.secondSums.value(id);
        qDebug() << "sumUsage: " << a.current << " sumUsageLife: " << a.lifetime;
        qDebug() << "altSumUsage: " << b.current << " altSumUsageLife: " << b.lifetime;
        // 120 g used as a first product and 30 g as a second one make 150 g in the row.
        const double current = a.current + b.current;
        const double lifetime = a.lifetime + b.lifetime;
        row.currentUsage = current;
        row.lifeTimeUsage = lifetime;
        // The total is kept as a float but added in double, so each step is rounded once, when it
        // is stored.
        m_productCurrentTotal = float(double(m_productCurrentTotal) + current);
        m_productLifeTimeTotal = float(double(m_productLifeTimeTotal) + lifetime);
        rows << row;
    }
    lock.unlock();

    m_ProductMetricModel->setRows(rows);
    // The cup-count signals go out as well, although this method sets none of those figures;
    // handlers then read what applyRecipes set last.
    emit signalcurrentUsagePerProductChanged();
    emit signallifeTimeUsagePerProductChanged();
    emit signalcountCurrentCupCountPerSizeChanged();
    emit signalcountLifeTimeCupCountPerSizeChanged();
    emit sig_TotalCupCountsCurrentChanged();
    emit sig_TotalMachineCupCountsLifetimeChanged();
    emit sig_TotalCupCountsLifetimeChanged();
    emit sig_RecipeCupCountsCurrentChanged();
    emit sig_RecipeCupCountsLifetimeChanged();
}

// ---------------------------------------------------------------- queries

quint32 DrinkMetrics_c::totalCupCountsCurrentGet() const
{
    // applyRecipes counts this figure up from 0 under the same mutex, so the lock keeps a reader
    // on another thread from seeing a partial sum.
    QMutexLocker lock(logMutexGet());
    return m_TotalCupCountsCurrent;
}

quint32 DrinkMetrics_c::totalCupCountsLifetimeGet() const
{
    QMutexLocker lock(logMutexGet());
    return m_TotalCupCountsLifetime;
}

quint32 DrinkMetrics_c::totalMachineCupCountsLifetimeGet() const
{
    QMutexLocker lock(logMutexGet());
    return m_TotalMachineCupCountsLifetime;
}

QVariantList DrinkMetrics_c::recipeCupCountsCurrentGet() const
{
    // The returned list is copied while the lock is still held; the caller's copy does not change
    // with the next refresh.
    QMutexLocker lock(logMutexGet());
    return m_RecipeCupCountsCurrent;
}

QVariantList DrinkMetrics_c::recipeCupCountsLifetimeGet() const
{
    QMutexLocker lock(logMutexGet());
    return m_RecipeCupCountsLifetime;
}

// Sums by the stored product name, not by id, so rows logged under another name of the same
// product are not included. Grams as first and as second product are added. A sum over no rows is
// NULL and reads as 0, and a query that fails leaves the other one's result standing.
float DrinkMetrics_c::getProductWeightLifetime(const QString &productName)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    if (!databaseFileExists() || !openConnection())
        return 0.0f;
    double weight = 0;
    QSqlQuery q(*mptr_DataBaseSummary);
    q.prepare(QStringLiteral("SELECT SUM(UsageLife) FROM DrinkLog WHERE ProductName = ?"));
    q.addBindValue(productName);
    if (q.exec() && q.next())
        weight += q.value(0).toDouble();
    else
        qWarning().noquote() << "Product usage sum " + q.lastError().text();
    q.prepare(QStringLiteral("SELECT SUM(AltUsageLife) FROM DrinkLog WHERE AltProductName = ?"));
    q.addBindValue(productName);
    if (q.exec() && q.next())
        weight += q.value(0).toDouble();
    else
        qWarning().noquote() << "Alt Product usage sum " + q.lastError().text();
    return float(weight);
}

QList<quint8> DrinkMetrics_c::dailyCupCounts(quint8 year, quint8 month, quint8 day, int sizeIndex,
                                             bool byRecipe, const QString &recipeId, bool logQuery)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    // The year is counted from 2000, so 24 means 2024.
    const QDate date(2000 + year, month, day);
    if (!QDir(m_databaseFolder).exists())
        QDir().mkpath(m_databaseFolder);
    mptr_DataBaseSummary = &dataBaseSummary;

    QString statement = QStringLiteral("SELECT SUM(CountLife) FROM DrinkLog WHERE Date = ? AND Hour = ?");
    // The optional conditions are added in the order in which their values are bound in the loop:
    // size first, then recipe. A negative size leaves its condition out.
    if (sizeIndex >= 0)
        statement += QStringLiteral(" AND SizeIndex = ?");
    if (byRecipe)
        statement += QStringLiteral(" AND RecipeID = ?");

    QList<quint8> result;
    // The connection is not opened here: a closed one gives no entries.
    if (!mptr_DataBaseSummary->isOpen())
        return result;
    QSqlQuery q(*mptr_DataBaseSummary);
    if (!q.prepare(statement))
        return result;
    // The statement is prepared once and run for hours 0 to 23, with its values bound afresh each
    // time. A sum without grouping yields a row even when no drink matches, so an hour without
    // drinks gives an entry of 0.
    for (int hour = 0; hour < 24; ++hour) {
        q.addBindValue(date.toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(hour);
        if (sizeIndex >= 0)
            q.addBindValue(sizeIndex);
        if (byRecipe)
            q.addBindValue(recipeId);
        if (!q.exec())
            continue;
        if (logQuery)
            qDebug().noquote() << "Last Query string: " + q.lastQuery();
        // An entry is one byte wide and keeps the low eight bits of the sum: 260 cups give 4.
        if (q.next())
            result << quint8(q.value(0).toInt() & 0xFF);
    }
    return result;
}

QList<quint8> DrinkMetrics_c::getDailyCupCountReportTotal(quint8 year, quint8 month, quint8 day)
{
    return dailyCupCounts(year, month, day, -1, false, QString(), false);
}

QList<quint8> DrinkMetrics_c::getDailyCupCountReportSize(quint8 sizeIndex, quint8 year, quint8 month, quint8 day)
{
    // Size indexes run from 0 to 4; a higher one gives an empty report without a query.
    if (sizeIndex > 4)
        return {};
    return dailyCupCounts(year, month, day, sizeIndex, false, QString(), false);
}

QList<quint8> DrinkMetrics_c::getDailyCupCountReportRecipe(quint8 recipeIndex, quint8 year, quint8 month, quint8 day)
{
    // The index counts within the list that the linkRecipeIds service gives, not within the rows
    // of the recipe model. Without the service, or past the end of that list, the report is empty.
    const QStringList ids = m_services.linkRecipeIds ? m_services.linkRecipeIds() : QStringList();
    if (recipeIndex >= ids.size())
        return {};
    return dailyCupCounts(year, month, day, -1, true, ids.at(recipeIndex), false);
}

QList<quint8> DrinkMetrics_c::getDailyCupCountReportRecipeSize(quint8 recipeIndex, quint8 sizeIndex, quint8 year,
                                                               quint8 month, quint8 day)
{
    const QStringList ids = m_services.linkRecipeIds ? m_services.linkRecipeIds() : QStringList();
    if (recipeIndex >= ids.size())
        return {};
    // The size index goes into the query unchecked, so one that no row has gives a sum of 0 for
    // the hour.
    return dailyCupCounts(year, month, day, sizeIndex, true, ids.at(recipeIndex), true);
}

// The condition becomes part of the statement's text and needs one question mark for each entry of
// values, in the same order. An empty condition sums the whole table. It returns 0 for failures as
// well as for a sum over no rows, so the two look alike to the caller.
quint32 DrinkMetrics_c::getDrinkCount(const QString &condition, const QVariantList &values)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    if (!databaseFileExists() || !openConnection())
        return 0;
    QSqlQuery q(*mptr_DataBaseSummary);
    QString statement = QStringLiteral("SELECT SUM(Count) FROM DrinkLog");
    if (!condition.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition;
    if (!q.prepare(statement))
        return 0;
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toUInt();
}

QString DrinkMetrics_c::recipeNameFromId(const QString &recipeId) const
{
    return m_services.recipeNameFromId ? m_services.recipeNameFromId(recipeId) : QString();
}

// The text "N/A" counts as no id, just as an empty string does.
bool DrinkMetrics_c::stringIdFieldIsValid(const QString &id)
{
    return !id.isEmpty() && id != QLatin1String("N/A");
}

// ---------------------------------------------------------------- last drink

void DrinkMetrics_c::loadLastDrink()
{
    // init calls this after it has made the settings object and stored the defaults, so both keys
    // exist. From then on addDispense keeps the two members up to date.
    m_lastDrinkId = m_ptrSettings->value(QLatin1String(SettingsKeys[KEY_LAST_DRINK_ID].KeyName)).toString();
    m_lastDrinkTime = m_ptrSettings->value(QLatin1String(SettingsKeys[KEY_LAST_DRINK_TIME].KeyName)).toString();
}

QString DrinkMetrics_c::lastDrinkIdGet() const { return m_lastDrinkId; }

QDateTime DrinkMetrics_c::lastDrinkDateTimeGet() const
{
    if (m_lastDrinkTime.isEmpty())
        return QDateTime();
    return QLocale::c().toDateTime(m_lastDrinkTime, QLatin1String(kLastDrinkFormat));
}

QString DrinkMetrics_c::lastDrinkTime() const
{
    // An invalid time, from an empty or unreadable entry, becomes an empty text instead of a
    // formatted nonsense date.
    const QDateTime when = lastDrinkDateTimeGet();
    const QString text = when.isValid() ? Locale.formatShortDate(when.date(), false) + QLatin1Char(' ')
                                              + Locale.formatTime(when.time(), true, false)
                                        : QString();
    qDebug().noquote() << "lastDrinkDateTimeGet: " + text;
    return text;
}

QString DrinkMetrics_c::lastDrinkNameGet() const { return recipeNameFromId(lastDrinkIdGet()); }

// ---------------------------------------------------------------- properties

void DrinkMetrics_c::setCountCurrentCupCountPerSize(const QList<int> &v)
{
    // The signal is sent on a real change only, which keeps two bound properties from setting each
    // other without end. The setter changes the figure in memory, not the table, so the next
    // refresh overwrites it.
    if (v == m_countCurrentCupCountPerSize)
        return;
    m_countCurrentCupCountPerSize = v;
    emit signalcountCurrentCupCountPerSizeChanged();
}

void DrinkMetrics_c::setCountLifeTimeCupCountPerSize(const QList<int> &v)
{
    if (v == m_countLifeTimeCupCountPerSize)
        return;
    m_countLifeTimeCupCountPerSize = v;
    emit signalcountLifeTimeCupCountPerSizeChanged();
}

void DrinkMetrics_c::setProductCurrentTotal(float v)
{
    // qFuzzyCompare is relative, to about one part in 100000: going from 1000 to 1000.005 counts
    // as no change, and going to 1000.02 as one. Against 0 only 0 itself is equal, so the first
    // grams after a clear do send the signal.
    if (qFuzzyCompare(v, m_productCurrentTotal))
        return;
    m_productCurrentTotal = v;
    emit signalcurrentUsagePerProductChanged();
}

void DrinkMetrics_c::setProductLifeTimeTotal(float v)
{
    if (qFuzzyCompare(v, m_productLifeTimeTotal))
        return;
    m_productLifeTimeTotal = v;
    emit signallifeTimeUsagePerProductChanged();
}

void DrinkMetrics_c::setTotalCupCountsCurrent(unsigned int v)
{
    if (v == m_TotalCupCountsCurrent)
        return;
    m_TotalCupCountsCurrent = v;
    emit sig_TotalCupCountsCurrentChanged();
}

void DrinkMetrics_c::setTotalCupCountsLifetime(unsigned int v)
{
    if (v == m_TotalCupCountsLifetime)
        return;
    m_TotalCupCountsLifetime = v;
    emit sig_TotalCupCountsLifetimeChanged();
}

void DrinkMetrics_c::setTotalMachineCupCountsLifetime(unsigned int v)
{
    // An unchanged figure is dropped without a signal. A changed one lasts until applyRecipes next
    // sets the sum over the whole table.
    if (v == m_TotalMachineCupCountsLifetime)
        return;
    m_TotalMachineCupCountsLifetime = v;
    emit sig_TotalMachineCupCountsLifetimeChanged();
}

void DrinkMetrics_c::setRecipeCupCountsCurrent(const QVariantList &v)
{
    // The lists are compared entry by entry, so a new list with the same counts sends no signal.
    if (v == m_RecipeCupCountsCurrent)
        return;
    m_RecipeCupCountsCurrent = v;
    emit sig_RecipeCupCountsCurrentChanged();
}

void DrinkMetrics_c::setRecipeCupCountsLifetime(const QVariantList &v)
{
    if (v == m_RecipeCupCountsLifetime)
        return;
    m_RecipeCupCountsLifetime = v;
    emit sig_RecipeCupCountsLifetimeChanged();
}
