#pragma once

// The care log: the machine's permanent history of care in one SQLite file,
// "CareLog_db.sqlite" in the database folder. Table tblCareEvents holds one
// row per care event (clean and rinse completions, lockouts, interruptions;
// date and time taken by the database at insert), tblCleanData one row per
// movement of liquid cleaner in the clean-in-place tank or tank-sensor
// correction (date and time from the display's clock). A list model of the
// care events (newest first) for the screens, five counters of care events
// (for a date range and for the machine's lifetime) and the liquid cleaner
// dosed into the brew chamber.
//
// GUI thread only. One connection ("CareLog", removed with the application
// object, as the model is deleted then), write-ahead log with
// synchronous=NORMAL, as the event log. Every statement runs under the log's
// recursive mutex, and every value is bound to its statement, never spliced
// into it. Global instance `CareLog`, QML "CareLog".

#include "SqlQueryModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QIODevice;
class QMutex;
class QSqlDatabase;

class CareLog_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList accumRangeList READ accumRangeListGet NOTIFY sig_AccumUpdated)
    Q_PROPERTY(QVariantList accumLifetimeList READ accumLifetimeListGet NOTIFY sig_AccumUpdated)
    Q_PROPERTY(QStringList careEventNames READ careEventNamesGet NOTIFY sig_AccumUpdated)
    Q_PROPERTY(QString cleanerVolAdjTestReportFileWExt READ cleanerVolAdjTestReportFileWExt CONSTANT)
    Q_PROPERTY(QString cleanerVolAdjTestReportFileHeader READ cleanerVolAdjTestReportFileHeader CONSTANT)

public:
    enum enum_Accums {
        ACCUM_CLEAN_COMPLETE = 0,
        ACCUM_CLEAN_INTERRUPTED = 1,
        ACCUM_CLEAN_LOCKOUT = 2,
        ACCUM_RINSE_COMPLETE = 3,
        ACCUM_RINSE_INTERRUPTED = 4,
        ACCUM_MAX = 5
    };
    Q_ENUM(enum_Accums)

    // A restriction of the care-event rows: SQL text with "?" placeholders
    // and the values bound to them, in order. Empty text: every row.
    struct Condition {
        QString text;
        QVariantList values;
    };
    // The rows of the days from begin to end ("yyyy-MM-dd", both included);
    // an empty bound does not restrict that side.
    static Condition dateCondition(const QString &beginDate, const QString &endDate);

    explicit CareLog_c(QObject *parent = nullptr);
    ~CareLog_c() override;

    // Opens the database (the folder is made when missing), creates the
    // missing tables, loads the model and both count lists.
    void init();

    // One care-event row for the event: the serial number and the event's
    // untranslated display name.
    Q_INVOKABLE void add(const QString &eventName);
    // One care-event row of the values for Unit_ID and Event; on success the
    // model and the counts are refreshed.
    void eventAdd(const QStringList &values);
    // One tblCleanData row: Event = operation, Volume (mL), Data = detail.
    void cleanerContainerDataLog(const QString &operation, int volume, const QString &data);

    // A null model is the log's own.
    Q_INVOKABLE void selectQuery(SqlQueryModel_c *queryModel = nullptr);
    Q_INVOKABLE void selectQueryWithDates(const QString &beginDate, const QString &endDate,
                                          SqlQueryModel_c *queryModel = nullptr);
    // Every care event into the model.
    void queryData(SqlQueryModel_c *queryModel);
    // Recounts both lists (the range list for the condition; without one it
    // copies the lifetime list), then emits sig_AccumUpdated().
    void updateAccumulators(const Condition &condition);

    Q_INVOKABLE SqlQueryModel_c *getModel() const { return mptr_queryModel; }
    Q_INVOKABLE void refreshModel();
    Q_INVOKABLE int rowCount() const;
    Q_INVOKABLE void navigateToEnd();
    Q_INVOKABLE QString dataBaseNameWExt() const { return m_dataBaseFullNameWExtension; }
    QString databaseFilePath() const;
    // A complete, consistent copy of the open database (SQLite's online
    // backup under the log's lock), written atomically to targetPath; false
    // when it could not be made.
    bool exportCopy(const QString &targetPath);

    // Liquid cleaner (mL) dosed into the brew chamber: the lifetime, and the
    // days from begin to end ("yyyy-MM-dd", either may be empty).
    Q_INVOKABLE int cleanerUsageGet();
    Q_INVOKABLE int cleanerUsageGetWithDates(const QString &beginDate, const QString &endDate);

    // The care and cleaning report "CareCleaningReport.csv" in the database
    // folder: header, range counts (useDateRange), lifetime counts, the
    // history (the days from begin to end, or all) newest first. Rewritten
    // whole (a failed write leaves no report behind); true when written.
    // The range counts are the current range list: callers run
    // selectQueryWithDates with the same days first.
    Q_INVOKABLE bool createReport(const QString &beginDate, const QString &endDate, bool useDateRange);
    // The report put in front of what the destination (a path or a "file://"
    // URL) holds: the combined file is written beside it and renamed over
    // it, so any failure leaves the old file as it was; then the file
    // systems are flushed. True when the new file is in place.
    Q_INVOKABLE bool prependReport(const QString &destination);
    Q_INVOKABLE QString reportNameWExt() const { return m_ReportFileWExt; }
    QString reportFilePath() const;
    // The cleaner volume adjust test report "CleanerVolAdjTestReport.csv" in
    // the working data folder: the tank-sensor corrections of each day from
    // begin to end, no header line. True when written.
    Q_INVOKABLE bool buildCleanerVolumeAdjTestReport(const QString &beginDate, const QString &endDate);
    QString cleanerVolAdjTestReportFilePath() const;
    // Liquid cleaner usage as the report prints it: "oz" or "gal" for en_US
    // below the technician level, else mL or "l" above 1000 mL; two decimals.
    static QString reportUsageText(int milliliters);

    // Writes one block of a report copy; returns the bytes written, -1 on
    // error. Tests put one that fails part-way (a full stick).
    using BlockWriter = std::function<qint64(QIODevice &out, const char *data, qint64 size)>;
    static void setBlockWriterForTesting(BlockWriter writer);

    // Closes the connection, removes the file (with its write-ahead log and
    // index) and starts a new, empty one at once: later rows of the same run
    // land in the new file.
    Q_INVOKABLE void deleteDataBase();
    // Deletes the model and removes the connection; run when the
    // application object goes (registered by init()), while Qt SQL is still
    // there. Later rows are dropped, as before init().
    void releaseDatabase();

    QVariantList accumRangeListGet() const { return toVariantList(m_AccumRangeList); }
    QVariantList accumLifetimeListGet() const { return toVariantList(m_AccumLifetimeList); }
    QStringList careEventNamesGet() const { return m_CareEvents; }
    QString cleanerVolAdjTestReportFileWExt() const { return m_CleanerVolAdjTestReportFileWExt; }
    QString cleanerVolAdjTestReportFileHeader() const { return m_CleanerVolAdjTestReportFileHeader; }

    static QMutex *logMutexGet();

signals:
    void sig_AccumUpdated();

private:
    static QVariantList toVariantList(const QList<int> &list);
    QSqlDatabase database() const;
    bool ensureOpen();
    void createTables();
    void createTable(const QString &table, const QStringList &fields, const QStringList &types);
    // The care-event query: fields of tblCareEvents under the condition
    // (placeholders only, values bound), newest first, into the model.
    void queryData(const QString &fields, const Condition &condition, SqlQueryModel_c *queryModel);
    // The rows whose Event begins with one of the texts.
    int countEvents(const QStringList &texts, const Condition &condition, const char *errorText);
    // What a counter counts: the rows written for its source event (the
    // event table's display name) and the texts older logs hold.
    QStringList countedTexts(int accum) const;
    // The history lines of the report (",Event,Date,Time"), newest first.
    QString reportHistory(const Condition &condition);
    bool cleanInPlaceDetected() const;

    const QString m_CleanerVolAdjTestReportFileWExt = QStringLiteral("CleanerVolAdjTestReport.csv");
    const QString m_CleanerVolAdjTestReportFileHeader =
        QStringLiteral("Unit S/N, Date, Time, Reason, Estimated Level, Sensor Level, Delta");
    QList<int> m_AccumRangeList{0, 0, 0, 0, 0};
    QList<int> m_AccumLifetimeList{0, 0, 0, 0, 0};
    const QStringList m_CareEvents{QStringLiteral("Clean Complete"), QStringLiteral("Cleaning Interrupted"),
                                   QStringLiteral("Cleaning Required Lockout"), QStringLiteral("Rinse Complete"),
                                   QStringLiteral("Cleaning Rinse Interrupted")};
    // The source event of each counter and the display name its rows carry
    // (the lockout and the rinse interruption are written as "Cleaning
    // Lockout" and "Rinse Interrupted", not as the counters' own texts).
    const QStringList m_CareEventSources{QStringLiteral("CleanComplete"), QStringLiteral("CleaningInterrupted"),
                                         QStringLiteral("CleaningLockout"), QStringLiteral("RinseComplete"),
                                         QStringLiteral("RinseInterrupted")};
    const QStringList m_CareEventRowTexts{QStringLiteral("Clean Complete"), QStringLiteral("Cleaning Interrupted"),
                                          QStringLiteral("Cleaning Lockout"), QStringLiteral("Rinse Complete"),
                                          QStringLiteral("Rinse Interrupted")};
    QString m_table;
    QStringList m_fields;
    QStringList m_typeStrings;
    SqlQueryModel_c *mptr_queryModel = nullptr;
    const QString m_dataBaseFullNameWExtension = QStringLiteral("CareLog_db.sqlite");
    const QString m_ReportFileWExt = QStringLiteral("CareCleaningReport.csv");
    QString m_dataBaseFolder;
    QString m_CleanerTable;
    QStringList m_CleanerFields;
    QStringList m_CleanerTypeStrings;
};

extern CareLog_c CareLog;
