#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QSettings;
class QThread;
class EventTimer_c;

// The event registry. Events are known by name; what an event is (severity,
// priority, number, texts, counting key, board and link ids) comes from the
// JSON definition files loaded at start-up. The registry raises, clears and
// acknowledges events, chooses the current one, counts them persistently,
// re-raises repeatable events and fires customer-care notices.
//
// Threads: the registry lives in the GUI thread; activate, deActivate,
// issueMachineEventOn and the id lookups may also be called from the I/O link
// and gateway threads. Every changing operation is serialised; signals of one
// operation are emitted in the calling thread, in the order the operations
// took place, with no registry lock held (see EventManager.cpp).
class EventManager_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int highestEventType READ highestEventTypeGet NOTIFY sigEventCurrentEventChange)
    Q_PROPERTY(int highestAckedEventType READ highestAcknowledgedEventTypeGet NOTIFY signalEventListChanged)
    Q_PROPERTY(QStringList msgBarListText READ msgBarTextListGet NOTIFY signalEventListChanged)
    Q_PROPERTY(QStringList nonAckedActiveNoticeEventNamesByPriority READ nonAckedActiveNoticeEventNamesByPriorityGet NOTIFY signalEventListChanged)
    Q_PROPERTY(QStringList acknowlegedEventNamesSortedPriority READ acknowledgedEventNamesByPriorityListGet NOTIFY signalEventListChanged)
    Q_PROPERTY(QStringList activeNoticeEventNamesSortedPriority READ activeNoticeEventNamesSortedPriorityGet NOTIFY signalEventListChanged)
    Q_PROPERTY(QStringList allActiveEvents READ allActiveEventsGet NOTIFY signalEventListChanged)

public:
    enum enum_EventType {
        EVENT_SEVERITY_NONE = 0,
        EVENT_SEVERITY_LOG = 1,
        EVENT_SEVERITY_INFORMATION = 2,
        EVENT_SEVERITY_NOTICE = 3,
        EVENT_SEVERITY_WARNING = 4,
        EVENT_SEVERITY_ALARM = 5,
        EVENT_SEVERITY_MAX = 6,
    };
    Q_ENUM(enum_EventType)

    enum enum_MediaPlayerEvent {
        INVALID_SCREENSAVER_MEDIA_EVENT = 0,
        INVALID_BREW_MEDIA_EVENT = 1,
        INVALID_TRAINING_MEDIA_EVENT = 2,
    };
    Q_ENUM(enum_MediaPlayerEvent)

    struct struct_EventCounters
    {
        qint32 RemainingTimeRepeat = -1;  // ms; NO_REPEAT_TIME when none is pending
        quint32 RemainingTimeCustCare = 0; // minute ticks left
        quint16 RemainingActivations = 0;  // until the customer-care count notice
        quint32 activationCounts = 0;      // since the last deactivation
    };

    const QString EVENT_SEVERITY_NONE_STRING = QStringLiteral("NONE");
    const QString EVENT_SEVERITY_LOG_STRING = QStringLiteral("LOG");
    const QString EVENT_SEVERITY_INFORMATION_STRING = QStringLiteral("INFORMATION");
    const QString EVENT_SEVERITY_NOTICE_STRING = QStringLiteral("NOTICE");
    const QString EVENT_SEVERITY_WARNING_STRING = QStringLiteral("WARNING");
    const QString EVENT_SEVERITY_ALARM_STRING = QStringLiteral("ALARM");
    const QString EVENT_ID_NONE_STRING = QStringLiteral("NONE");

    static constexpr quint32 CUSTOMER_CARE_TIMEOUT_OFF = 0;
    static constexpr qint32 NO_REPEAT_TIME = -1;
    static constexpr quint16 CUSTOMER_CARE_NO_COUNTS = 0;
    static constexpr quint16 QL_CUSTOMER_CARE_ID_UNDEFINED = 0;
    static constexpr quint16 QL_ALARM_ID_NOT_USED = 0;
    static constexpr quint16 QL_MACHINE_EVENT_ID_UNDEFINED = 0;
    static constexpr int CUSTOMER_CARE_PERIOD_MS = 60000;
    static constexpr int REPEAT_IDLE_PERIOD_MS = 10000000;

    // One event definition: every key of its JSON object with its text.
    using EventRecord = QHash<QString, QString>;

    explicit EventManager_c(QObject *parent = nullptr);
    ~EventManager_c() override;

    // Start-up (before the definition files are loaded): counters file,
    // timers, own connections; empties the table.
    void init();

    // Definitions
    void loadJSONSetupFile(const QString &filePath, const QString &appendString, bool forceOverwrite);
    void clearSetup();
    Q_INVOKABLE int numSupportedEvents() const;

    Q_INVOKABLE enum_EventType eventType(const QString &eventName) const;
    unsigned eventPriority(const QString &eventName) const;
    QString eventTypePrefix(const QString &eventName) const;
    Q_INVOKABLE QString eventIdNumber(const QString &eventName, bool addLeadingZeros = true) const;
    Q_INVOKABLE QString eventDisplayName(const QString &eventName, bool translate = true) const;
    Q_INVOKABLE QString eventLogName(const QString &eventName, bool translate = true) const;
    QString msgBarText(const QString &eventName) const;
    Q_INVOKABLE QString eventProbableCauseAndOrSolutionOperator(const QString &eventName) const;
    Q_INVOKABLE QString eventProbableCauseAndOrSolutionTechnician(const QString &eventName) const;
    Q_INVOKABLE bool isAcknowledgeable(const QString &eventName) const;
    Q_INVOKABLE bool isRepeatable(const QString &eventName) const;
    Q_INVOKABLE bool fixable(const QString &eventName) const;
    Q_INVOKABLE QStringList allEventsSortedByNum();
    Q_INVOKABLE QString getEventNameFromEventId(quint16 eventNumber) const;

    // Board and link ids
    Q_INVOKABLE quint16 DLAlarmIDGet(const QString &eventName) const;
    QString getEventNameFromDispLinkEventId(quint16 id) const;
    QString getEventNameFromDispLinkMachineEventId(quint16 id) const;
    Q_INVOKABLE quint16 QLAlarmID(const QString &eventName) const;

    // One key of a definition ("" when the event or key is absent).
    QString setupValue(const QString &eventName, const QString &key) const;
    bool hasSetupKey(const QString &eventName, const QString &key) const;

    // Raising, clearing, acknowledging
    Q_INVOKABLE void activate(const QString &eventName);
    // For a fault found early in start-up (a damaged store or database, a
    // cut import) before the event tables are loaded: the event is raised
    // now when it is defined, otherwise held and raised once its
    // definition is loaded.
    void activateWhenDefined(const QString &eventName);
    int activate(const QString &eventName, const QString &messageBarText);
    int updateMessageBarText(const QString &eventName, const QString &text);
    Q_INVOKABLE void reActivate(const QString &eventName);
    Q_INVOKABLE void deActivate(const QString &eventName);
    Q_INVOKABLE void deActivateAll();
    Q_INVOKABLE void acknowlege(const QString &eventName);
    Q_INVOKABLE bool isActive(const QString &eventName) const;
    Q_INVOKABLE bool isAcknowledged(const QString &eventName) const;
    Q_INVOKABLE QString activeEvent() const;
    void determineCurrentActiveEvent();
    void configUpdateFailure();
    void invalidUSBInsertion();
    void transferInProgressChange(bool inProgress);
    Q_INVOKABLE void activateMediaPlayerEvent(enum_MediaPlayerEvent type);
    Q_INVOKABLE void deactivateMediaPlayerEvent(enum_MediaPlayerEvent type);
    void activateMissingAudioFile() {}
    void activateAudioNeedsUpdated() {}
    void deActivateAudioNeedsUpdated() {}
    bool isAudioNeedsUpdatedActive() const { return false; }

    // Link machine events
    void issueMachineEventOn(const QString &eventName);
    void issueMachineEventOff(const QString &eventName);

    // Switches
    void uiLoggingEnabledSet(bool enabled);
    Q_INVOKABLE bool uiLoggingEnabledGet() const;
    void uiEventButtonsEnabledSet(bool enabled);
    Q_INVOKABLE bool uiEventButtonsEnabledGet() const;
    void customerCareTimeoutSet(quint32 minutes);
    quint32 customerCareTimeoutGet() const;

    // Counters file
    void deleteEventStatisticsFile();
    QString countersFilePath() const;
    struct_EventCounters eventCounters(const QString &eventName) const;

    // Lists
    Q_INVOKABLE QStringList activeEventNames(int severity);
    Q_INVOKABLE QStringList acknowledgedEventNames(int severity);
    Q_INVOKABLE QStringList activeQLEventNumbers(int severity);
    Q_INVOKABLE QStringList activeEventNamesByPriority(int severity);
    Q_INVOKABLE QStringList acknowledgedEventNamesByPriority(int severity);
    Q_INVOKABLE QStringList activeNoticeEventNamesSortedPriorityGet();
    QStringList nonAckedActiveNoticeEventNamesByPriorityGet();
    QStringList acknowledgedEventNamesByPriorityListGet();
    QStringList allActiveEventsGet() { return activeEventNames(EVENT_SEVERITY_MAX); }
    int highestEventTypeGet() const;
    int highestAcknowledgedEventTypeGet();
    QStringList msgBarTextListGet() const;
    bool anyAlarmsActive();
    bool activeNoticeEventActive();

    // The repeat and customer-care timers (tests drive them through these).
    EventTimer_c *repeatTimer() const { return mptr_Timer; }
    EventTimer_c *customerCareTimer() const { return mptr_CustomerCareTimer; }

    static const QString EventTypePrefix[EVENT_SEVERITY_MAX];

public slots:
    void slotUpdate();
    void slotCustomerCareUpdate();
    void slotQLEventActivation(const QString &eventName);
    void slotQLEventDeActivation(const QString &eventName);

signals:
    void sigEventActivation(QString eventName);
    void sigEventReActivation(QString eventName);
    void sigEventDeActivation(QString eventName);
    void sigEventAcknowledge(QString eventName);
    void sigEventCurrentEventChange(QString eventName);
    void signalEventListChanged(QString eventName);
    void sigQLAlarmActivation(quint16 id);
    void sigQLAlarmDeActivation(quint16 id);
    void sigQLMachineEvent(quint16 id);
    void sig_CustomerCareOnCount(quint16 id);
    void sig_CustomerCareTimeout(quint16 id);

private:
    class Effects;
    friend class Effects;

    // Runs body under the registry mutex, then what it collected.
    void operation(const std::function<void(Effects &)> &body);
    const EventRecord *record(const QString &eventName) const;
    enum_EventType typeOfRecord(const EventRecord &r) const;
    static quint32 unsignedValue(const EventRecord &r, const QString &key, quint32 absent);
    static qint64 signedValue(const EventRecord &r, const QString &key, qint64 absent);
    void putAtRest(const QString &eventName, const EventRecord &r);
    void countersAtRest(const QStringList &names);
    int countOperation(const EventRecord &r, const QString &suffix);
    // The counters file: an event's count is handed to the settings
    // writer's thread (elsewhere), everything else synced here; both hold
    // m_countersFileLock. Under the registry mutex.
    void syncCounters(bool elsewhere);
    // A key of the counters file, set in the settings object and its copy.
    void setCounterValue(const QString &key, const QVariant &value);
    void chooseCurrentEvent(Effects &fx);
    void machineEvent(const QString &eventName, const QString &key, const QString &data1, Effects &fx);
    void deActivateLocked(const QString &eventName, Effects &fx);
    void startRepeatTimer(qint32 period, const QString &eventName);
    QStringList byPriority(const QStringList &names, int severity) const;
    QStringList filtered(const QStringList &names, int severity) const;
    QStringList noticeList(const QStringList &names);

    EventTimer_c *mptr_Timer = nullptr;
    EventTimer_c *mptr_CustomerCareTimer = nullptr;
    QStringList m_ActiveList;
    QStringList m_AcknowledgedList;
    QStringList m_heldActivations; // activateWhenDefined before the tables
    QString m_ActiveEvent;
    QMap<QString, struct_EventCounters> m_EventCounters;
    QSettings *m_ptrSettings = nullptr;
    QMutex m_countersFileLock; // the counters file's writes (this thread's and the settings writer's)
    QVariantMap m_counterValues; // every key of the counters file, as the settings object holds it
    QString m_MachineFilePath;
    quint32 m_CustomerCareTimeoutMinutes = 0;
    const QString m_dataBaseCountFileWExtension = QStringLiteral("EventManagerData.ini");
    bool m_UILoggingEnabled = false;
    bool m_UIEventButtonsEnabled = false;
    QMap<QString, EventRecord> m_EventSetup;
    QMap<QString, QString> m_dynamicMessageBarText;
    std::unique_ptr<std::recursive_mutex> m_EventManagerMutex; // std, so ThreadSanitizer sees it

    // Order in which the operations' signals and rows go out (see Effects).
    std::mutex m_turnMutex;
    std::condition_variable m_turnChanged;
    quint64 m_nextTicket = 0;
    quint64 m_turn = 0;
    QThread *m_emittingThread = nullptr;
};

extern EventManager_c EventManager;
