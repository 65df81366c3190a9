#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

class DrinkMetricModel_c;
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
        // Recipe library: the recipe whose display name is the text.
        std::function<bool(const QString &name, struct_RecipeFacts &facts)> recipeByName;
        // Recipe library: the display name of a recipe id (empty when none).
        std::function<QString(const QString &recipeId)> recipeNameFromId;
        // Recipe library: the recipe ids of the link recipe list, in order.
        std::function<QStringList()> linkRecipeIds;
        // Product library: the product whose display name is the text.
        std::function<bool(const QString &name, struct_ProductFacts &facts)> productByName;
        // Care reminders: one more beverage since the last rinse and clean.
        std::function<void()> countCareBeverage;
        // Connectivity link: the drink record and the machine event.
        std::function<void(const QString &recipeName, quint16 volume, quint8 sizeIndex, const QDateTime &start,
                           quint8 reason)>
            sendRecipeDispensedInfo;
        std::function<void(quint16 eventId)> sendMachineEvent;
        // Remote ordering: remote-command mode.
        std::function<bool()> remoteCommandMode;
        // Customisation store: the five cup-size labels (reports).
        std::function<QStringList()> sizeLabels;
        // Connectivity link: the settings saves of settings group 100.
        std::function<bool()> groupSaveActive;
    };
    struct_Services &services() { return m_services; }

    static constexpr int SIZE_COUNT = 5;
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
    // ("yyyy-MM-dd", both days included) written anew.
    Q_INVOKABLE void exportDayPartMetrics();
    Q_INVOKABLE void exportDayMetrics();
    Q_INVOKABLE void buildGrinderReport(const QString &strBeginDate, const QString &strEndDate);
    Q_INVOKABLE void buildDrinkLogReport(const QString &strBeginDate, const QString &strEndDate);
    // A consistent single-file copy of the database into the folder (a
    // path or "file://" URL), for the stick; false when it could not be made.
    Q_INVOKABLE bool exportDataBase(const QString &pathTo);
    bool exportCopy(const QString &targetPath);

    void deleteRecipeStatistics(const QString &recipeId);
    void deleteAllStatistics();
    // Closes the connection and deletes the database file (before the
    // owner of the database folder removes it).
    void closeDatabase();
    void deleteAndResetDatabase();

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

private:
    QString reportFolder() const;
    QStringList reportSizeLabels() const;
    void writeSummary(bool dayParts);
    static bool reportRange(const QString &begin, const QString &end, QDate &first, QDate &last);
    void createDrinkMetricsDatabase();
    bool openConnection();
    bool databaseFileExists() const;
    // Result of looking at an existing file whose format probe failed.
    enum enum_FormatCheck { FORMAT_OK, FORMAT_OLD, FORMAT_UNREADABLE };
    enum_FormatCheck checkFormat();
    void createIndexes();
    void addRealColumnToTable(const QString &column);
    void addIntColumnToTable(const QString &column);
    void addTextColumnToTable(const QString &column);
    void addColumnToTable(const QString &column, const char *type, const char *logName);
    QList<quint8> dailyCupCounts(quint8 year, quint8 month, quint8 day, int sizeIndex, bool byRecipe,
                                 const QString &recipeId, bool logQuery);
    void clearColumn(const QString &statement, const QVariantList &values);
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
