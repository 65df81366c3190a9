#pragma once

#include "Seam.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <atomic>
#include <functional>

class DrinkMetricModel_c;
class DrinkMetricsWriter_c;
class QMutex;
class QSettings;
class QDate;
class QSqlQuery;

// The drink statistics store's recursive mutex: every database operation,
// refresh and report of the store holds it for its whole run.
QMutex *logMutexGet();

// Drink statistics: every logged beverage is a count in the SQLite table
// DrinkLog (one row per recipe, size and clock hour of a day), with the
// coffee used, the grinder run times and the volume. The store answers the
// statistics screens (through two list models), the connectivity link (cup
// totals, hourly counts, product grams, the last drink) and the reports.
//
// Journal: WAL with synchronous=NORMAL, as the event log, so a power cut
// loses at most the last drink.
//
// Writing a drink (the row and the last-drink keys, with the file's flush)
// and reading the refresh's figures run on the writer's thread once the
// thread table has started it ("Drink Statistics Task"); the lists and
// counters are refreshed on the GUI thread when the write is done. Until
// then (and in programs without the thread) they run in the caller. Every
// other operation on the table waits first for the drinks handed to the
// writer, so it sees them in the order they were logged.
class DrinkMetrics_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<int> countCurrentCupCountPerSize READ countCurrentCupCountPerSize WRITE setCountCurrentCupCountPerSize NOTIFY signalcountCurrentCupCountPerSizeChanged)
    Q_PROPERTY(QList<int> countLifeTimeCupCountPerSize READ countLifeTimeCupCountPerSize WRITE setCountLifeTimeCupCountPerSize NOTIFY signalcountLifeTimeCupCountPerSizeChanged)
    Q_PROPERTY(float productCurrentTotal READ productCurrentTotal WRITE setProductCurrentTotal NOTIFY signalcurrentUsagePerProductChanged)
    Q_PROPERTY(float productLifeTimeTotal READ productLifeTimeTotal WRITE setProductLifeTimeTotal NOTIFY signallifeTimeUsagePerProductChanged)
    Q_PROPERTY(unsigned int totalCupCountsCurrent READ totalCupCountsCurrent WRITE setTotalCupCountsCurrent NOTIFY sig_TotalCupCountsCurrentChanged)
    Q_PROPERTY(unsigned int totalCupCountsLifetime READ totalCupCountsLifetime WRITE setTotalCupCountsLifetime NOTIFY sig_TotalCupCountsLifetimeChanged)
    Q_PROPERTY(unsigned int totalMachineCupCountsLifetime READ totalMachineCupCountsLifetime WRITE setTotalMachineCupCountsLifetime NOTIFY sig_TotalMachineCupCountsLifetimeChanged)
    Q_PROPERTY(QVariantList recipeCupCountsCurrent READ recipeCupCountsCurrent WRITE setRecipeCupCountsCurrent NOTIFY sig_RecipeCupCountsCurrentChanged)
    Q_PROPERTY(QVariantList recipeCupCountsLifetime READ recipeCupCountsLifetime WRITE setRecipeCupCountsLifetime NOTIFY sig_RecipeCupCountsLifetimeChanged)
    Q_PROPERTY(float GRAMS_TO_POUNDS READ gramsToPounds CONSTANT)
    Q_PROPERTY(float GRAMS_TO_KILOGRAMS READ gramsToKilograms CONSTANT)
    Q_PROPERTY(QString dataBaseNameWExt READ dataBaseNameWExt CONSTANT)
    Q_PROPERTY(QString summaryDayFileWExt READ summaryDayFileWExt CONSTANT)
    Q_PROPERTY(QString summaryDayPartFileWExt READ summaryDayPartFileWExt CONSTANT)
    Q_PROPERTY(QString grinderReportFileWExt READ grinderReportFileWExt CONSTANT)
    Q_PROPERTY(QString drinkLogReportFileWExt READ drinkLogReportFileWExt CONSTANT)
    Q_PROPERTY(QString grinderReportFileHeader READ grinderReportFileHeader CONSTANT)
    Q_PROPERTY(QString drinkLogReportFileHeader READ drinkLogReportFileHeader CONSTANT)

public:
    // What the store needs to know of a recipe when a beverage is logged or
    // a statistics row is matched to the library (filled from the recipe and
    // its products by the caller or the recipe-library seam).
    struct struct_RecipeFacts {
        QString recipeId;
        QString name;           // display name now
        QString categoryName;   // translated category text
        QString imagePath;
        QString productId;      // first product (empty when none)
        QString productName;
        QString productType;    // first product's category text
        QString productImage;
        bool hasSecondProduct = false;
        QString product2Id;
        QString product2Name;
    };
    struct struct_ProductFacts {
        QString productId;
        QString name;
        QString imagePath;
        bool hotWater = false;
    };

    // Services of other subsystems (functions; empty = service absent).
    struct struct_Services {
        // Recipe library: the recipe with that id, its names in the current language.
        Seam_c<bool(const QString &recipeId, struct_RecipeFacts &facts)> recipeById{"DrinkMetrics.recipeById <- recipes"};
        // Recipe library: the display name of a recipe id (empty when none).
        Seam_c<QString(const QString &recipeId)> recipeNameFromId{"DrinkMetrics.recipeNameFromId <- recipes"};
        // Recipe library: the display name of every recipe by id (the reports
        // take them along to the writer's thread).
        Seam_c<QHash<QString, QString>()> recipeNames{"DrinkMetrics.recipeNames <- recipes"};
        // Recipe library: the recipe ids of the link recipe list, in order.
        Seam_c<QStringList()> linkRecipeIds{"DrinkMetrics.linkRecipeIds <- recipes"};
        // Product library: the product with that id, its name in the current language.
        Seam_c<bool(const QString &productId, struct_ProductFacts &facts)> productById{"DrinkMetrics.productById <- products"};
        // Care reminders: one more beverage since the last rinse and clean.
        Seam_c<void()> countCareBeverage{"DrinkMetrics.countCareBeverage <- care and cleaning"};
        // Connectivity link: the drink record and the machine event.
        Seam_c<void(const QString &recipeName, quint16 volume, quint8 sizeIndex, const QDateTime &start,
                           quint8 reason)>
            sendRecipeDispensedInfo{"DrinkMetrics.sendRecipeDispensedInfo <- connectivity link"};
        Seam_c<void(quint16 eventId)> sendMachineEvent{"DrinkMetrics.sendMachineEvent <- connectivity link"};
        // Remote ordering: remote-command mode.
        Seam_c<bool()> remoteCommandMode{"DrinkMetrics.remoteCommandMode <- remote ordering"};
        // Customisation store: the five cup-size labels (reports).
        Seam_c<QStringList()> sizeLabels{"DrinkMetrics.sizeLabels <- customisation"};
        // Connectivity link: the settings saves of settings group 100.
        Seam_c<bool()> groupSaveActive{"DrinkMetrics.groupSaveActive <- link application"};
    };
    struct_Services &services() { return m_services; }

    static constexpr int SIZE_COUNT = 5;

    // One logged drink as the writer puts it in the table: every value is
    // fixed when the drink is logged (date, hour, names, last-drink time).
    struct struct_DrinkRecord {
        quint64 sequence = 0;
        QString databasePath;
        QString settingsPath;
        int generation = 0;
        QString date;
        QString day;
        int hour = 0;
        struct_RecipeFacts recipe;
        quint32 sizeIndex = 0;
        double volume = 0;
        double usage = 0;
        QString altProductId;
        QString altProductName;
        double altUsage = 0;
        std::array<double, 3> grindSeconds{};
        std::array<int, 3> grindCycles{};
        QString lastDrinkTime;
    };

    // What the refresh reads from the table (on any thread); the lists and
    // counters are made from it on the GUI thread.
    struct struct_RefreshData {
        struct Counts {
            std::array<int, SIZE_COUNT> current{};
            std::array<int, SIZE_COUNT> lifetime{};
        };
        struct Sums {
            double current = 0;
            double lifetime = 0;
        };
        bool recipes = false;
        bool products = false;
        QStringList recipeIds;
        QHash<QString, Counts> counts;
        quint32 machineLifetime = 0;
        QStringList productIds;
        QHash<QString, Sums> firstSums;
        QHash<QString, Sums> secondSums;
    };

    // The worker of the thread table's "Drink Statistics Task" row.
    static QObject *writerObject();
    static constexpr quint16 LINK_EVENT_DISPENSE = 193;
    static constexpr quint16 LINK_EVENT_DISPENSE_REMOTE = 194;

    explicit DrinkMetrics_c(QObject *parent = nullptr);
    ~DrinkMetrics_c() override;

    void init();
    void initRecipeAndProductMetric();

    // Logs one beverage: times in milliseconds, usage in grams.
    void addDispense(const struct_RecipeFacts &recipe, quint32 sizeIndex, float volume, float usage,
                     float leftGrindTime, float centerGrindTime, float rightGrindTime,
                     const QDateTime &startTimeStamp);

    // A logged beverage that was cancelled is no drink: its row (recipe,
    // size, and the date "yyyy-MM-dd" and hour it was logged in) loses the
    // cup and its volume again; the coffee ground for it stays counted.
    void takeBackDispense(const QString &recipeId, quint32 sizeIndex, float volume, const QString &date, int hour);

    // The clears, deletes and the take-back change the table on the
    // writer's thread, in their place among the drinks (one logged before is
    // in it, one logged after is not); the lists follow when it is done, and
    // `done`, on the store's thread, with whether the table was changed (a
    // failure leaves the lists as they were). While the writer runs in the
    // caller both come before the call returns.
    using TableDone = std::function<void(bool changed)>;
    void clearCurrentCupCountData(const QVariant &recipeId, const TableDone &done);
    void clearAllCurrentCupCountData(const TableDone &done);
    void clearCurrentProductData(const QVariant &productId, const TableDone &done);
    void clearAllCurrentProductData(const TableDone &done);

    // Refresh (rebuilds both lists and every counter from the table).
    Q_INVOKABLE void updateRecipeMetrics();
    Q_INVOKABLE void updateProductMetrics();
    Q_INVOKABLE DrinkMetricModel_c *getRecipeMetricModel() const { return m_RecipeMetricModel; }
    Q_INVOKABLE DrinkMetricModel_c *getProductMetricModel() const { return m_ProductMetricModel; }
    Q_INVOKABLE void clearCurrentCupCountData(const QVariant &recipeId);
    Q_INVOKABLE void clearAllCurrentCupCountData();
    Q_INVOKABLE void clearCurrentProductData(const QVariant &productId);
    Q_INVOKABLE void clearAllCurrentProductData();
    Q_INVOKABLE QDateTime lastDrinkDateTimeGet() const;
    Q_INVOKABLE QString lastDrinkTime() const;
    Q_INVOKABLE QString lastDrinkIdGet() const;
    Q_INVOKABLE QString lastDrinkNameGet() const;
    // Reports (DrinkMetricsReports.cpp): the two summaries appended to
    // their files, the grinder and drink log reports of a date range
    // ("yyyy-MM-dd", both days included) written anew. Each reads the table
    // on the writer's thread (after the drinks logged before it) and
    // replaces its file whole, never leaving a part of one; then
    // reportFinished, and `done` when given, on the store's thread, with
    // whether the file was written, always after the call has returned
    // (also while the writer runs in the caller). The summaries and the
    // database copy return the request's number, which reportFinished
    // carries, so each caller takes only its own answer.
    using ReportDone = std::function<void(bool written)>;
    enum enum_Report { REPORT_DAY_PARTS, REPORT_WEEKDAYS, REPORT_GRINDER, REPORT_DRINK_LOG };
    struct struct_ReportJob; // what a report takes along to the writer
    Q_INVOKABLE int exportDayPartMetrics();
    Q_INVOKABLE int exportDayMetrics();
    Q_INVOKABLE void buildGrinderReport(const QString &strBeginDate, const QString &strEndDate);
    Q_INVOKABLE void buildDrinkLogReport(const QString &strBeginDate, const QString &strEndDate);
    void buildGrinderReport(const QString &strBeginDate, const QString &strEndDate, const ReportDone &done);
    void buildDrinkLogReport(const QString &strBeginDate, const QString &strEndDate, const ReportDone &done);
    // A consistent single-file copy of the database into the folder (a
    // path or "file://" URL), for the stick; false when it could not be made.
    Q_INVOKABLE bool exportDataBase(const QString &pathTo);
    bool exportCopy(const QString &targetPath);
    // The same copy made on the writer's thread, then reportFinished with
    // the database's file name.
    Q_INVOKABLE int startDataBaseExport(const QString &pathTo);

    void deleteRecipeStatistics(const QString &recipeId, const TableDone &done = {});
    void deleteAllStatistics(const TableDone &done = {});
    // Closes the connection and deletes the database file (before the
    // owner of the database folder removes it).
    void closeDatabase();
    void deleteAndResetDatabase();
    // A database found empty or damaged at opening: kept as
    // "<name>.corrupt" byte for byte, one log line and the event
    // StatisticsDatabaseDamaged (SqliteFiles::setAside). True when it was
    // moved, so a fresh database can be started in its place.
    bool setDamagedDatabaseAside(const QString &fault);

    quint32 totalCupCountsCurrentGet() const;
    quint32 totalCupCountsLifetimeGet() const;
    quint32 totalMachineCupCountsLifetimeGet() const;
    QVariantList recipeCupCountsCurrentGet() const;
    QVariantList recipeCupCountsLifetimeGet() const;
    float getProductWeightLifetime(const QString &productName);

    // Hourly lifetime cup counts of one day (year counts from 2000), hour 0
    // first, each cut to 8 bits as the link's cup-count report carries it.
    QList<quint8> getDailyCupCountReportTotal(quint8 year, quint8 month, quint8 day);
    QList<quint8> getDailyCupCountReportSize(quint8 sizeIndex, quint8 year, quint8 month, quint8 day);
    QList<quint8> getDailyCupCountReportRecipe(quint8 recipeIndex, quint8 year, quint8 month, quint8 day);
    QList<quint8> getDailyCupCountReportRecipeSize(quint8 recipeIndex, quint8 sizeIndex, quint8 year, quint8 month,
                                                   quint8 day);

    // Sum of Count over the rows that pass the condition. The condition is
    // made by this class from fixed column names and "?" placeholders; every
    // value goes in `values`, bound in order. Empty condition: every row.
    quint32 getDrinkCount(const QString &condition = QString(), const QVariantList &values = QVariantList());

    QString recipeNameFromId(const QString &recipeId) const;
    static bool stringIdFieldIsValid(const QString &id);

    Q_INVOKABLE QString dataBaseNameWExt() const { return drinkMetricsDatabaseNameWExt; }
    Q_INVOKABLE QString summaryDayFileWExt() const { return drinkMetricsSummaryDayFileWExt; }
    Q_INVOKABLE QString summaryDayPartFileWExt() const { return drinkMetricsSummaryDayPartFileWExt; }
    QString grinderReportFileWExt() const { return m_grinderReportFileWExt; }
    QString drinkLogReportFileWExt() const { return m_drinkLogReportFileWExt; }
    QString grinderReportFileHeader() const { return m_grinderReportFileHeader; }
    QString drinkLogReportFileHeader() const { return m_drinkLogReportFileHeader; }
    float gramsToPounds() const { return m_gramsToPoundsConst; }
    float gramsToKilograms() const { return m_gramsToKilogramsConst; }

    QString databasePath() const { return m_databasePath; }
    QString settingsPath() const { return m_MachineFilePath; }

    // Property accessors.
    QList<int> countCurrentCupCountPerSize() const { return m_countCurrentCupCountPerSize; }
    void setCountCurrentCupCountPerSize(const QList<int> &v);
    QList<int> countLifeTimeCupCountPerSize() const { return m_countLifeTimeCupCountPerSize; }
    void setCountLifeTimeCupCountPerSize(const QList<int> &v);
    float productCurrentTotal() const { return m_productCurrentTotal; }
    void setProductCurrentTotal(float v);
    float productLifeTimeTotal() const { return m_productLifeTimeTotal; }
    void setProductLifeTimeTotal(float v);
    unsigned int totalCupCountsCurrent() const { return m_TotalCupCountsCurrent; }
    void setTotalCupCountsCurrent(unsigned int v);
    unsigned int totalCupCountsLifetime() const { return m_TotalCupCountsLifetime; }
    void setTotalCupCountsLifetime(unsigned int v);
    unsigned int totalMachineCupCountsLifetime() const { return m_TotalMachineCupCountsLifetime; }
    void setTotalMachineCupCountsLifetime(unsigned int v);
    QVariantList recipeCupCountsCurrent() const { return m_RecipeCupCountsCurrent; }
    void setRecipeCupCountsCurrent(const QVariantList &v);
    QVariantList recipeCupCountsLifetime() const { return m_RecipeCupCountsLifetime; }
    void setRecipeCupCountsLifetime(const QVariantList &v);

    // Returns once every drink handed to the writer is in the table (at
    // once when none is on its way). GUI thread, not under the log mutex.
    void waitForWrites() const;

signals:
    void signalcountCurrentCupCountPerSizeChanged();
    void signalcountLifeTimeCupCountPerSizeChanged();
    void signalcurrentUsagePerProductChanged();
    void signallifeTimeUsagePerProductChanged();
    void sig_TotalCupCountsCurrentChanged();
    void sig_TotalCupCountsLifetimeChanged();
    void sig_TotalMachineCupCountsLifetimeChanged();
    void sig_RecipeCupCountsCurrentChanged();
    void sig_RecipeCupCountsLifetimeChanged();
    void exportComplete();
    // A report's file (name with extension) is complete, or could not be
    // written; request: the number its request returned.
    void reportFinished(const QString &fileName, bool written, int request = 0);

private:
    friend class DrinkMetricsWriter_c;
    // Writer's thread: the drinks in order (last-drink keys first, then the
    // rows), then the refresh's figures as the table stands.
    void writeDrinks(const QList<struct_DrinkRecord> &drinks);
    // Writer's thread, when it starts: its connection to the file in force
    // and its settings object made, so the first drink opens nothing.
    void openWriter();
    struct_RefreshData readFigures(const struct_DrinkRecord &drink);
    void writeDrink(QSqlDatabase &db, const struct_DrinkRecord &drink);
    // GUI thread: the lists and counters from the figures read after the
    // drinks up to the sequence number were written (older ones are dropped).
    void applyWritten(const struct_RefreshData &data, quint64 sequence);
    QSqlDatabase writerConnection(const struct_DrinkRecord &drink);
    // The writer's connection to the file in force (none when there is no
    // file) and that file's generation, taken under the log mutex.
    QSqlDatabase writerConnectionInForce(int *generation);
    // From the running totals when `fromTotals`, else from the whole history.
    static struct_RefreshData queryRefresh(const QSqlDatabase &db, bool open, bool recipes, bool products,
                                           bool fromTotals);
    // The running totals of the file in force are there and trusted; until
    // they are, a refresh reads the history. Under the log mutex.
    bool totalsInForce() const { return m_totalsGeneration == m_generation; }
    // Writer's thread: the totals checked against the history, made anew
    // when missing or wrong, then the lists refreshed from them.
    void checkTotals();
    // Writer's thread, before its first write to a file: SQLite's check of
    // the whole file (it grows with the history: not on the GUI thread);
    // a damaged file is handed to the store's thread to be set aside.
    void checkFile();
public:
    // The file check moved from opening onto the writer's thread (the
    // running program: its writer has a thread of its own). Until the check
    // passes the lists show nothing and the writer writes nothing.
    void checkFileOnWriter(bool on = true) { m_checkOnWriter = on; }
    // Start-up holds that check until its first frame is shown (it reads the
    // whole file, beside the start's own work); a drink or a job the writer
    // gets before the release runs it first, as the writer's first task.
    // then runs on the store's thread once the check is done (the lists'
    // first refresh, which shows nothing of a file not yet checked).
    void holdFileCheck() { m_fileCheckHeld = true; }
    void releaseFileCheck(std::function<void()> then = {});
    // Writer's thread, before each of its tasks: the held check, when due.
    void runDueFileCheck();
    // Store's thread: a damaged file the writer found set aside and a fresh
    // one started (also called while the store's thread waits for writes).
    void settleDamage();
private:
    // The refresh on the caller's connection, without waiting for the writer.
    void refreshNow(bool recipes, bool products);
    void applyRecipes(const struct_RefreshData &data);
    void applyProducts(const struct_RefreshData &data);
    void loadLastDrink();

    QStringList reportSizeLabels() const;
    int startReport(enum_Report report, const QString &begin, const QString &end, const ReportDone &done);
    // Writer's thread (or the caller's): the report's text read and its file replaced.
    bool writeReport(const struct_ReportJob &job);
    // Writer's thread (or the caller's): reportFinished, and `done`, on the store's thread.
    void handOver(const QString &fileName, bool written, const ReportDone &done, int request);
    int nextReportRequest(); // above 0
    int m_reportRequest = 0; // the last report request's number (store's thread)
    void createDrinkMetricsDatabase();
    bool openConnection();
    bool databaseFileExists() const;
    // Result of looking at an existing file whose format probe failed.
    enum enum_FormatCheck { FORMAT_OK, FORMAT_OLD, FORMAT_UNREADABLE };
    enum_FormatCheck checkFormat();
    // A table lacking a column or an index it is given at opening.
    bool needsUpgrade();
    void createIndexes();
    void addRealColumnToTable(const QString &column);
    void addIntColumnToTable(const QString &column);
    void addTextColumnToTable(const QString &column);
    void addColumnToTable(const QString &column, const char *type, const char *logName);
    QList<quint8> dailyCupCounts(quint8 year, quint8 month, quint8 day, int sizeIndex, bool byRecipe,
                                 const QString &recipeId, bool logQuery);
    // Writer's thread (outside the log mutex, which the store's thread's
    // reads take) or the caller's (under it): `change` on the connection in
    // force, the figures read after it; then the lists and `finish` on the
    // store's thread.
    void changeTable(const std::function<bool(QSqlDatabase &db)> &change,
                     const std::function<void(bool changed)> &finish);
    static bool clearColumns(QSqlDatabase &db, const QStringList &statements, const QString &id);
    void clearCurrent(const QStringList &statements, const QString &id, bool products, const QString &eventId,
                      const TableDone &done);
    void raiseMachineEvent(const QString &eventId);

    struct_Services m_services;

    QSettings *m_ptrSettings = nullptr;
    QList<int> m_countCurrentCupCountPerSize;
    QList<int> m_countLifeTimeCupCountPerSize;
    float m_productCurrentTotal = 0.0f;
    float m_productLifeTimeTotal = 0.0f;
    quint32 m_TotalCupCountsCurrent = 0;
    quint32 m_TotalCupCountsLifetime = 0;
    quint32 m_TotalMachineCupCountsLifetime = 0;
    QVariantList m_RecipeCupCountsCurrent;
    QVariantList m_RecipeCupCountsLifetime;
    QSqlDatabase dataBaseSummary;
    DrinkMetricModel_c *m_RecipeMetricModel = nullptr;
    DrinkMetricModel_c *m_ProductMetricModel = nullptr;
    QSqlDatabase *mptr_DataBaseSummary = nullptr;
    QString m_MachineFilePath;
    QString m_databasePath;
    QString m_databaseFolder;
    // The last drink as logged (its keys reach the file through the writer).
    QString m_lastDrinkId;
    QString m_lastDrinkTime;
    DrinkMetricsWriter_c *m_writer = nullptr;
    // Drinks handed to the writer, and the last one the lists show.
    quint64 m_submitted = 0;
    quint64 m_refreshedThrough = 0;
    // Moves on whenever the file is closed, replaced or reopened, so the
    // writer's connection reopens the file in force.
    std::atomic<int> m_generation{0};
    // The generation whose file has its running totals in place.
    std::atomic<int> m_totalsGeneration{-1};
    std::atomic<bool> m_checkOnWriter{false};
    std::atomic<bool> m_fileCheckHeld{false};
    // Set and taken on the writer's thread: the held check, and the totals
    // check that follows it when the store was opened anew meanwhile.
    std::atomic<bool> m_fileCheckDue{false};
    std::atomic<bool> m_totalsCheckDue{false};
    // The generation whose file passed the writer's check, and the fault of
    // one that did not (with its generation), under the log mutex.
    std::atomic<int> m_checkedGeneration{-1};
    QString m_damage;
    int m_damageGeneration = -1;

    const QString drinkMetricsDatabaseName;
    const QString drinkMetricsDatabaseNameWExt;
    const QString drinkMetricsSummaryDayFileWExt;
    const QString drinkMetricsSummaryDayPartFileWExt;
    const QString m_grinderReportFileWExt;
    const QString m_drinkLogReportFileWExt;
    const QString m_grinderReportFileHeader;
    const QString m_drinkLogReportFileHeader;
    const float m_gramsToPoundsConst;
    const float m_gramsToKilogramsConst;
};

extern DrinkMetrics_c DrinkMetrics;
