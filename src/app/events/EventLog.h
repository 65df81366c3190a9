#pragma once

// The models are complete types here: QML passes and receives them.
#include "EventFilterModel.h"
#include "EventLogModel.h"
#include "SqlQueryModel.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

class QSettings;
class QSqlDatabase;
class QSqlQuery;
class QThread;
class QTime;
class QVariant;

// The event log: one SQLite table, tblEvents, that keeps the newest 10000
// rows (an insert trigger deletes the rows 10000 ids or more below the
// newest, through the primary key). Rows come from every thread
// through add() and its variants.
//
// Writing: a row's values (its date and time among them) are fixed when it
// is added, and the row joins one queue of every thread's rows, in the
// order they were added. The settings writer's thread ("Settings Writer
// Task") writes the queue, so an event raised by a drink does not hold the
// GUI thread on the insert; before that thread runs, after it has ended,
// and in programs without it, the caller writes the queue at once. Every
// reading of the log (the views, the report, the export, the deletion,
// database()) first writes what is still queued, in the calling thread, so
// it sees every row added before it.
//
// Connections: Qt SQL connections may be used only by the thread that made
// them, so every thread gets its own connection to the same file ("EventLog"
// for the thread that ran init(), "EventLog@<thread>" for the others, opened
// on first use and removed when the thread ends). Every statement of this
// class runs under the process-wide event-log mutex, which also keeps the
// rows in the order they were added.
//
// Views (GUI thread): one main list model that the screens share, loaded
// with one of the eight selections, optionally limited to a date range and
// without the rows of the event and product names cleared in the two filter
// lists. Every value from the screens or from logged rows is bound to the
// statement, never spliced into it. The selection's row ids and logged names
// are looked up in the reader's thread ("Event Log Reader Task") when it
// runs, and handed to the main model and the lists on the GUI thread
// (viewLoaded()); the model reads the rows a view shows as it reaches them.
// Without that thread the lookup runs in the caller, before it returns.
class EventLog_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString activeNoticeReportFileWExt READ activeNoticeReportFileWExt CONSTANT)
    Q_PROPERTY(QString activeNoticeReportFileHeader READ activeNoticeReportFileHeader CONSTANT)
public:
    enum enum_Trigger {
        TRIGGER_BEGIN = 0,
        TRIGGER_PERIODIC = 1,
        TRIGGER_CHANGE = 2,
        TRIGGER_END = 3,
        TRIGGER_MAX = 4,
    };
    Q_ENUM(enum_Trigger)

    enum enum_Query {
        QUERY_INFO = 0,
        QUERY_NOTICE = 1,
        QUERY_WARNING = 2,
        QUERY_ALARM = 3,
        QUERY_ERRORS = 4,
        QUERY_ACTIVE_ERRORS_ONLY = 5,
        QUERY_EVERYTHING = 6,
        QUERY_EVENTLOG_HISTORY = 7,
        QUERY_MAX = 8,
    };
    Q_ENUM(enum_Query)
    // The WHERE condition of each selection (empty: every row).
    static QString queryCondition(int querySelected);

    static constexpr int MAX_ROWS = 10000;

    explicit EventLog_c(QObject *parent = nullptr);
    ~EventLog_c() override;

    // firstViewLater: the main list's first lookup waits for showStoredView()
    // (the program asks for it after its first frame, when the reader's
    // thread runs, so a long log does not hold the start).
    void init(bool firstViewLater = false);
    // The main list: the stored range (when it is on) or every row.
    void showStoredView();

    Q_INVOKABLE void add(const QString &eventName, enum_Trigger trigger, int cycles, unsigned int runTimeSec,
                         const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4);
    Q_INVOKABLE void addParsedAlarm(const QString &eventTypePrefix, const QString &eventIdNumber, const QString &eventName,
                                    quint16 severityEnum, enum_Trigger trigger, int cycles, unsigned int runTimeSec,
                                    const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4);
    Q_INVOKABLE void addFromQML(const QString &event, const QVariant &trigger, int cycles, unsigned int runTimeSec,
                                const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4);
    Q_INVOKABLE void addDialogChange(int count, const QString &titleText);
    Q_INVOKABLE void addUITabChange(int count, const QString &titleText);

    // Removes the database (after closing every connection to it), empties
    // the view settings and the registry's counters, and starts a fresh,
    // empty database at once.
    Q_INVOKABLE void deleteDataBase();
    void eventsClear();
    Q_INVOKABLE QString dataBaseNameWExt() const;

    // At shutdown (and as a post routine of the application): writes the
    // rows still queued, checkpoints the write-ahead log into the database
    // file and closes every thread's connection, so the file holds every
    // row and no "-wal" is left with rows only in it. A row added later is
    // written through a connection opened and closed for it; init() opens
    // the log again.
    void closeDatabase();

    // A complete, consistent copy of the database (for export), written
    // atomically to targetPath. Returns false when it could not be made.
    bool exportCopy(const QString &targetPath);

    // The calling thread's connection (opened on first use), with every row
    // added before the call written. Use it only while holding
    // logMutexGet(); invalid before init().
    QSqlDatabase database();
    // Writes the rows still queued, in the calling thread (at once when none
    // waits): every row added before the call is then in the database.
    // Holding logMutexGet() meanwhile is allowed.
    void waitForWrites();
    QString databaseFilePath() const;
    QString settingsFilePath() const { return m_MachineFilePath; }
    QSettings *settings() const { return m_ptrSettings; }
    const QString &tableName() const { return m_table; }

    static QMutex *logMutexGet();

    // Views. A model argument of nullptr means the main model (and rebuilds
    // the logged names and filter lists first).
    Q_INVOKABLE void selectQuery(int querySelected, SqlQueryModel_c *queryModel = nullptr, bool filter = false);
    // Dates are "yyyy-MM-dd" or empty (no limit on that side); both ends are
    // included. A date in any other form selects no row.
    Q_INVOKABLE void selectQueryWithDates(int querySelected, const QString &beginDate, const QString &endDate,
                                          SqlQueryModel_c *queryModel = nullptr, bool filter = false);
    void queryData(const QString &fields, const QString &conditions, SqlQueryModel_c *queryModel, bool filter);
    void queryData(const QString &fields, const QString &conditions, const QVariantList &values,
                   SqlQueryModel_c *queryModel, bool filter);
    Q_INVOKABLE EventLogModel_c *getModel() const { return mptr_queryModel; }
    // Looks the main model's selection up again (new rows, trimmed rows).
    Q_INVOKABLE void refreshModel();
    // A lookup asked for has not yet reached the main model.
    Q_INVOKABLE bool viewLoading() const { return m_viewAsked != m_viewShown; }
    Q_INVOKABLE int rowCount() const;
    Q_INVOKABLE void navigateToEnd();
    Q_INVOKABLE QString getBeginDate() const { return m_StoredBeginDate; }
    Q_INVOKABLE QString getEndDate() const { return m_StoredEndDate; }
    Q_INVOKABLE bool getQueryRangeState() const { return m_StoredQueryRange; }
    Q_INVOKABLE void setBeginDate(const QString &date);
    Q_INVOKABLE void setEndDate(const QString &date);
    Q_INVOKABLE void setQueryRangeState(bool rangeState);
    Q_INVOKABLE void setFilterStates(bool EventFilterOn, bool ProductFilterOn);
    Q_INVOKABLE EventFilterModel_c *getEventList();
    Q_INVOKABLE EventFilterModel_c *getProductList();
    Q_INVOKABLE QStringList getLoggedAllEventNames() const { return m_loggedEvents; }
    Q_INVOKABLE QStringList getLoggedAllProductNames() const { return m_loggedProducts; }
    Q_INVOKABLE int daysInMetric() const { return m_DaysInCycle; }
    quint8 viewCreate(const QString &name, const QString &fields, const QString &conditions);
    QSqlQuery viewData(quint8 index);
    QString baseQueryCondition() const { return m_BaseQueryCondStr; }

    // True for a date text in the one accepted form, "yyyy-MM-dd".
    static bool isDateText(const QString &date);

    // The active-notice report: every ALARM row of the days from begin to
    // end (both "yyyy-MM-dd", both included), day by day, as CSV lines in
    // the working database folder. The file is replaced atomically; an
    // invalid date or an empty log gives an empty report.
    Q_INVOKABLE void buildActiveNoticeReport(const QString &strBeginDate, const QString &strEndDate);
    // The same from the earliest logged day to today.
    Q_INVOKABLE void buildAllActiveNoticeReport();
    QString activeNoticeReportFileWExt() const { return m_activeNoticeReportFileWExt; }
    QString activeNoticeReportFileHeader() const { return m_activeNoticeReportFileHeader; }
    QString activeNoticeReportFilePath() const { return m_dataBaseFolder + m_activeNoticeReportFileWExt; }
    // One report field: quoted only when it holds a comma, a quote or a
    // line break.
    static QString csvField(const QString &value);

    // Export: a consistent copy of the database (rows still in the
    // write-ahead log included) into the folder pathTo (a path or a
    // "file://" URL) under dataBaseNameWExt(), flushed to the medium.
    Q_INVOKABLE bool exportDataBase(const QString &pathTo);

signals:
    // The main model and the filter lists show the latest selection asked for.
    void viewLoaded();

public slots:
    void slotEventListDataUpdate(int sequence, int role, const QVariant &data);
    void slotProdListDataUpdate(int sequence, int role, const QVariant &data);

public:

    // The Unit_ID text is the machine's serial number (Model) and the Time
    // text the user's clock format (Locale); tests may fix both here.
    using TextSource = QString (*)();
    using TimeTextSource = QString (*)(const QTime &);
    static void setUnitIdSource(TextSource source);
    static void setTimeTextSource(TimeTextSource source);

    static const QString TriggerNames[TRIGGER_MAX];
    static const QString SeverityNames[6];

    struct Connection; // one thread's connection (EventLog.cpp)
    struct ViewRequest; // a lookup of the main model's rows (EventLog.cpp)
    struct ViewResult;

private:

    Connection *connectionForThisThread();
    bool ensureOpen(Connection &c);
    void closeConnection(Connection &c);
    void createTable();
    void eventAdd(const QString &event, int severity, int trigger, int cycles, unsigned int runTimeSec,
                  const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4);
    // A row's values, in the order of insertStatement(), joins the queue.
    void enqueue(const QVariantList &values);
    // Writes the queue in order, under the log mutex (any thread).
    void writeQueued();
    void insertRow(const QVariantList &values);
    void writeViewDefaults();
    // The main model's lookup: run in the reader's thread, or here without it.
    void askView(const ViewRequest &request);
    ViewResult lookUpView(const ViewRequest &request);
    void showView(const ViewResult &result);
    QVector<QVariantList> readRows(const QVector<qint64> &ids);
    void rebuildList(EventFilterModel_c *list, const QStringList &names, const QString &prefix);
    // A filter list's entries: "Select None", the names sorted, "Select All",
    // each with its stored selection (stored(key)).
    static QVector<EventFilterModel_c::struct_Sequence> listEntries(const QStringList &names, const QString &prefix,
                                                                    const std::function<bool(const QString &)> &stored);
    void storeSelection(EventFilterModel_c *list, const QString &prefix, int sequence, const QVariant &data);
    void writeReport(const QString &beginDate, const QString &endDate);
    void storeViewValue(const QString &key, const QVariant &value);
    QString insertStatement() const;

    QString m_table;
    QStringList m_fields;
    QVector<int> m_typeValues;
    QStringList m_typeStrings;
    QString m_dataBaseFolder;
    QString m_dataBaseFullNameWExtension;
    const QString m_eventLogDataFileWExtension = QStringLiteral("EventLogData.ini");
    QString m_MachineFilePath;
    QSettings *m_ptrSettings = nullptr;
    QThread *m_initThread = nullptr;
    Connection *m_mainConnection = nullptr;
    QVector<Connection *> m_connections; // every open per-thread connection, under the mutex
    int m_generation = 0;                // bumped when the database file is replaced
    bool m_closed = false;               // closeDatabase() ran (under the mutex)
    bool m_opening = false;              // init() is opening the file (under the mutex)
    // The rows added and not yet written, oldest first; taken only by
    // writeQueued() under the log mutex, which keeps them in order.
    QMutex m_queueLock;
    QList<QVariantList> m_queued;
    bool m_drainAsked = false; // a writing of the queue is asked for and has not yet taken it

    EventLogModel_c *mptr_queryModel = nullptr;
    int m_viewAsked = 0; // lookups of the main model asked for, and the one shown
    int m_viewShown = 0;
    QString m_viewWhere; // the shown selection's condition with its exclusions
    QVariantList m_viewBound;
    std::unique_ptr<ViewRequest> m_viewLastAsked; // the latest lookup asked for
    EventFilterModel_c *mptr_EventList = nullptr;
    EventFilterModel_c *mptr_ProductList = nullptr;
    QString m_BaseQueryCondStr;
    QVariantList m_BaseQueryValues;
    QStringList m_loggedEvents;
    QStringList m_loggedProducts;
    bool m_EventFilterOn = false;
    bool m_ProductFilterOn = false;
    QString m_StoredBeginDate;
    QString m_StoredEndDate;
    bool m_StoredQueryRange = false;
    int m_DaysInCycle = 0;
    QStringList m_viewNames;
    const QString m_activeNoticeReportFileWExt = QStringLiteral("ActiveNoticeReport.csv");
    const QString m_activeNoticeReportFileHeader = QStringLiteral("Unit_ID, Date, Time, Event, Count, State, Date2");
};

extern EventLog_c EventLog;
