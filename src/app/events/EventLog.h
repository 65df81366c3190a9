#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QMutex;
class QSettings;
class QSqlDatabase;
class QThread;
class QTime;
class QVariant;

// The event log: one SQLite table, tblEvents, that keeps the newest 10000
// rows (an insert trigger deletes older ones). Rows come from every thread
// through add() and its variants.
//
// Connections: Qt SQL connections may be used only by the thread that made
// them, so every thread gets its own connection to the same file ("EventLog"
// for the thread that ran init(), "EventLog@<thread>" for the others, opened
// on first use and removed when the thread ends). Every statement of this
// class runs under the process-wide event-log mutex, which also keeps the
// rows in the order they were added.
class EventLog_c : public QObject
{
    Q_OBJECT
public:
    enum enum_Trigger {
        TRIGGER_BEGIN = 0,
        TRIGGER_PERIODIC = 1,
        TRIGGER_CHANGE = 2,
        TRIGGER_END = 3,
        TRIGGER_MAX = 4,
    };
    Q_ENUM(enum_Trigger)

    static constexpr int MAX_ROWS = 10000;

    explicit EventLog_c(QObject *parent = nullptr);
    ~EventLog_c() override;

    void init();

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

    // A complete, consistent copy of the database (for export), written
    // atomically to targetPath. Returns false when it could not be made.
    bool exportCopy(const QString &targetPath);

    // The calling thread's connection (opened on first use). Use it only
    // while holding logMutexGet(); invalid before init().
    QSqlDatabase database();
    QString databaseFilePath() const;
    QString settingsFilePath() const { return m_MachineFilePath; }
    QSettings *settings() const { return m_ptrSettings; }
    const QString &tableName() const { return m_table; }

    static QMutex *logMutexGet();

    // Where the Unit_ID text (the machine's serial number) and the Time text
    // (the user's 12- or 24-hour clock) come from; the identity and locale
    // services install theirs. Defaults: empty text, "h:mm:ss ap".
    using TextSource = QString (*)();
    using TimeTextSource = QString (*)(const QTime &);
    static void setUnitIdSource(TextSource source);
    static void setTimeTextSource(TimeTextSource source);

    static const QString TriggerNames[TRIGGER_MAX];
    static const QString SeverityNames[6];

    struct Connection; // one thread's connection (EventLog.cpp)

private:

    Connection *connectionForThisThread();
    bool ensureOpen(Connection &c);
    void closeConnection(Connection &c);
    void createTable();
    void eventAdd(const QString &event, int severity, int trigger, int cycles, unsigned int runTimeSec,
                  const QString &Data1, const QString &Data2, const QString &Data3, const QString &Data4);
    void writeViewDefaults();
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
};

extern EventLog_c EventLog;
