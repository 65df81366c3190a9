/*
 * Keeps a registry of events read from JSON definitions and, on top of it, which events are active
 * or acknowledged, which one is current and how often each was raised. Raising, clearing and
 * acknowledging change this state under one recursive mutex, then report it through Effects lists
 * that run outside the mutex in ticket order. Two timers drive the repeats of acknowledged events
 * and the customer care countdowns. init() has to come before the definitions are loaded, because
 * it ends by clearing them. Loading then puts the counters of the loaded events at rest and raises
 * what was asked for too early.
 */
#include "EventManager.h"
#include "TestMessage.h"

#include "AppPaths.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventTimer.h"
#include "Settings.h"
#include "SettingsFileWriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

// A global object, so it is constructed before main() runs; the constructor makes only the mutex,
// while the timers and the settings object wait for init().
EventManager_c EventManager;

namespace {
using Lock = std::lock_guard<std::recursive_mutex>;
}

// Indexed by enum_EventType, so the order has to follow the enumerators, as the text tables in
// typeOfRecord() and filtered() do. The type "none" has an empty prefix; an unknown type gets "?"
// from eventTypePrefix() instead.
const QString EventManager_c::EventTypePrefix[EventManager_c::EVENT_SEVERITY_MAX] = {
    QString(), QStringLiteral("L"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("W"), QStringLiteral("E"),
};

// Q_INIT_RESOURCE declares a function of its own and does not work inside a namespace, which is
// why this one stands between the two anonymous ones. call_once covers loads that start in several
// threads at once.
static void registerEventResources()
{
    // The definition files are embedded in this library; a static library
    // needs its resources registered by hand.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(events); });
}

namespace {

// Keys of a JSON definition. An EventRecord uses the same strings, since loading copies each
// member of the object under its own name.
const QString kEventName = QStringLiteral("eventName");
const QString kEventNumber = QStringLiteral("eventNumber");
const QString kType = QStringLiteral("type");
const QString kPriority = QStringLiteral("priority");
const QString kDisplayName = QStringLiteral("DisplayName");
const QString kMsgBarText = QStringLiteral("msgBarText");
const QString kAllowAcknowledge = QStringLiteral("allowAcknowledge");
const QString kRepeatTime = QStringLiteral("repeatTime");
const QString kCauseOperator = QStringLiteral("probableCauseAndOrSolution");
const QString kCauseTechnician = QStringLiteral("probableCauseAndOrSolutionTech");
const QString kQLAlarmID = QStringLiteral("QLAlarmID");
const QString kQLMachineEventOn = QStringLiteral("QLMachineEventOn");
const QString kQLCustomerCareNotificationCounts = QStringLiteral("QLCustomerCareNotificationCounts");
const QString kQLMachineEventOff = QStringLiteral("QLMachineEventOff");
const QString kQLCustomerCareID = QStringLiteral("QLCustomerCareID");
const QString kQLCustomerCareTimeoutOn = QStringLiteral("QLCustomerCareTimeoutOn");
const QString kQLCustomerCareTimeoutMins = QStringLiteral("QLCustomerCareTimeoutMins");
const QString kActivationCountsNeeded = QStringLiteral("activationCountsNeeded");
const QString kSettingsKey = QStringLiteral("settingsKey");
const QString kUiNavigationLogEnable = QStringLiteral("UINavigationLogEnable");
// The data texts of the log rows are shown translated by the log tables.
const QString kNA = QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "N/A"));
// Appended to an event's settingsKey to name its stored counts: a settingsKey "Door" gives
// "DoorActCnt", "DoorReActCnt" and so on. They have to match the suffixes passed to
// countOperation(), or a count would not be set to zero in the file before its first use.
const QStringList kCountSuffixes{QStringLiteral("ActCnt"), QStringLiteral("ReActCnt"), QStringLiteral("InActCnt"),
                                 QStringLiteral("AckCnt")};
const QString kDLAlarmID = QStringLiteral("DLAlarmID");
const QString kDLMachineEventOn = QStringLiteral("DLMachineEventOn");
const QString kFixable = QStringLiteral("fixable");
const QString kTrue = QStringLiteral("true");

// Looks up text that comes from data at run time, in the context the QT_TRANSLATE_NOOP marks here
// use. Without a matching translation the text comes back unchanged.
QString translated(const QString &text)
{
    return QCoreApplication::translate("EventManager_c", text.toUtf8().constData());
}

} // namespace

// The mutex is recursive because locked methods call other locking ones: eventLogName(), for
// example, holds it while calling eventTypePrefix() and eventIdNumber().
EventManager_c::EventManager_c(QObject *parent)
    : QObject(parent)
    , m_EventManagerMutex(new std::recursive_mutex)
{
}

EventManager_c::~EventManager_c() = default;

// ---- Loading ---------------------------------------------------------------

void EventManager_c::loadJSONSetupFile(const QString &filePath, const QString &appendString, bool forceOverwrite)
{
    // Loading goes in three steps: the records are stored under the mutex, their counters are put
    // at rest, and activations held for them are raised. A file that is absent, unreadable or not
    // valid JSON leaves the registry as it was.
    Q_UNUSED(forceOverwrite)
    if (filePath.startsWith(QLatin1Char(':')))
        registerEventResources();
    QFile file(filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "EventManager_c::loadJSONFile - JSON Error - READ ERROR! file: " + filePath;
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << "EventManager_c::loadJSONFile - JSON Error - JSON parse error! file: " + file.fileName()
                                  + " error: " + error.errorString();
        return;
    }
    // A missing "Events" member, or one that is not an array, gives an empty array here, and the
    // rest of the load does nothing.
    const QJsonArray events = doc.object().value(QStringLiteral("Events")).toArray();
    QStringList loaded;
    {
        Lock lock(*m_EventManagerMutex);
        for (const QJsonValue &element : events) {
            const QJsonObject object = element.toObject();
            const QString name = object.value(kEventName).toString();
            EventRecord r;
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                // toString() gives an empty text for a JSON value that is not a string, so numbers
                // and booleans have to be written in quotes. An eventNumber of 12 without quotes
                // would be stored empty and later read as 0.
                const QString value = it.value().toString();
                // Despite its name the added text goes in front, and only on the two shown texts:
                // "Left " and "Door open" become "Left Door open". Translations are then looked up
                // for the joined text.
                r.insert(it.key(), (it.key() == kDisplayName || it.key() == kMsgBarText) ? appendString + value : value);
            }
            // Replaces an earlier record of the same name as a whole; the keys of the two are not
            // merged.
            m_EventSetup.insert(name, r);
            loaded << name;
        }
    }
    // Has to come before the held activations are raised: putAtRest() sets activationCounts to
    // zero and would wipe out the raise just counted.
    countersAtRest(loaded);
    QStringList held;
    {
        Lock lock(*m_EventManagerMutex);
        for (const QString &name : loaded) {
            // A name that occurs twice in the file is raised once, as the second removeAll() finds
            // nothing. The names are only collected here and raised after the lock is gone,
            // because activate() may wait for another thread's signals, whose slots may need this
            // mutex.
            if (m_heldActivations.removeAll(name) > 0)
                held << name;
        }
    }
    for (const QString &name : qAsConst(held))
        activate(name);
}

// The look-up and the holding share one lock, so a load in another thread cannot slip between
// them: either its records are seen here, or its second pass finds the held name. Several requests
// before the load are held as one and count as a single activation.
void EventManager_c::activateWhenDefined(const QString &eventName)
{
    {
        Lock lock(*m_EventManagerMutex);
        if (!record(eventName)) {
            if (!m_heldActivations.contains(eventName))
                m_heldActivations << eventName;
            return;
        }
    }
    activate(eventName);
}

// Drops the definitions only. The active and acknowledged lists, the counters and the held
// activations stay; names without a record are passed over by chooseCurrentEvent() and by the
// severity filter.
void EventManager_c::clearSetup()
{
    Lock lock(*m_EventManagerMutex);
    m_EventSetup.clear();
}

int EventManager_c::numSupportedEvents() const
{
    Lock lock(*m_EventManagerMutex);
    return m_EventSetup.size();
}

// Resets what is counted in memory for one event, under the caller's lock; the stored counts are
// not touched. RemainingActivations is how many raises are left until customer care is told, and
// is cut to 16 bits.
void EventManager_c::putAtRest(const QString &eventName, const EventRecord &r)
{
    struct_EventCounters &c = m_EventCounters[eventName];
    c.RemainingTimeRepeat = NO_REPEAT_TIME;
    c.RemainingTimeCustCare = 0;
    c.activationCounts = 0;
    c.RemainingActivations = quint16(unsignedValue(r, kQLCustomerCareNotificationCounts, CUSTOMER_CARE_NO_COUNTS));
}

// Creates the stored counts that are still missing and leaves existing ones alone, so counts go on
// across restarts. Before init() there is no settings object and only the counters in memory are
// set. The file is synced once after the loop, not once for each name.
void EventManager_c::countersAtRest(const QStringList &names)
{
    Lock lock(*m_EventManagerMutex);
    for (const QString &name : names) {
        const EventRecord *r = record(name);
        if (!r)
            continue;
        if (m_ptrSettings && r->contains(kSettingsKey)) {
            for (const QString &suffix : kCountSuffixes) {
                const QString key = r->value(kSettingsKey) + suffix;
                if (!m_ptrSettings->contains(key))
                    setCounterValue(key, 0);
            }
        }
        putAtRest(name, *r);
    }
    if (m_ptrSettings)
        syncCounters(false);
}

// ---- Record access -----------------------------------------------------------

const EventManager_c::EventRecord *EventManager_c::record(const QString &eventName) const
{
    // The pointer leads into the map itself: it holds only while the caller keeps the mutex and
    // the record is neither replaced nor cleared. Null means the event is not defined.
    const auto it = m_EventSetup.constFind(eventName);
    return it == m_EventSetup.constEnd() ? nullptr : &it.value();
}

// The absent value stands in only for a missing key. A key that is there but cannot be read as a
// number gives 0: activationCountsNeeded "x" or "-1" reads as 0, not as the default of 1.
quint32 EventManager_c::unsignedValue(const EventRecord &r, const QString &key, quint32 absent)
{
    const auto it = r.constFind(key);
    if (it == r.constEnd())
        return absent;
    bool ok = false;
    const uint v = it.value().toUInt(&ok, 10);
    return ok ? v : 0;
}

// Follows the same rule as unsignedValue(), with 64 bits and a sign: a missing key gives the
// absent value, an unreadable text gives 0.
qint64 EventManager_c::signedValue(const EventRecord &r, const QString &key, qint64 absent)
{
    const auto it = r.constFind(key);
    if (it == r.constEnd())
        return absent;
    bool ok = false;
    const qint64 v = it.value().toLongLong(&ok, 10);
    return ok ? v : 0;
}

// The comparison is exact, letter case included. An unknown text ends up as "none" too, so a
// caller that has to tell the two apart must compare the text itself, as eventTypePrefix() does.
EventManager_c::enum_EventType EventManager_c::typeOfRecord(const EventRecord &r) const
{
    const QString type = r.value(kType);
    const QString *texts[] = {&EVENT_SEVERITY_NONE_STRING, &EVENT_SEVERITY_LOG_STRING, &EVENT_SEVERITY_INFORMATION_STRING,
                              &EVENT_SEVERITY_NOTICE_STRING, &EVENT_SEVERITY_WARNING_STRING, &EVENT_SEVERITY_ALARM_STRING};
    for (int i = 0; i < EVENT_SEVERITY_MAX; ++i) {
        if (type == *texts[i])
            return enum_EventType(i);
    }
    return EVENT_SEVERITY_NONE;
}

// An unknown event and a missing key both give an empty string; hasSetupKey() tells a missing key
// from an empty value. The result is a copy, so it stays good after the lock is released.
QString EventManager_c::setupValue(const QString &eventName, const QString &key) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? r->value(key) : QString();
}

bool EventManager_c::hasSetupKey(const QString &eventName, const QString &key) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(key);
}

// ---- Lookups -----------------------------------------------------------------

EventManager_c::enum_EventType EventManager_c::eventType(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? typeOfRecord(*r) : EVENT_SEVERITY_NONE;
}

unsigned EventManager_c::eventPriority(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? unsigned(signedValue(*r, kPriority, 0)) : 0;
}

QString EventManager_c::eventTypePrefix(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return QStringLiteral("?");
    const QString type = r->value(kType);
    const enum_EventType t = typeOfRecord(*r);
    // Tells a definition whose type really is "none", which gets the empty prefix, from one whose
    // type text is not known, which gets "?".
    if (t == EVENT_SEVERITY_NONE && type != EVENT_SEVERITY_NONE_STRING)
        return QStringLiteral("?");
    return EventTypePrefix[t];
}

// With leading zeros the number is read and padded to at least three digits: "7" gives "007" and
// "1234" stays as it is. Without them the stored text is returned untouched.
QString EventManager_c::eventIdNumber(const QString &eventName, bool addLeadingZeros) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return QStringLiteral("UNKNOWN ID");
    if (!addLeadingZeros)
        return r->value(kEventNumber);
    return QStringLiteral("%1").arg(signedValue(*r, kEventNumber, 0), 3, 10, QLatin1Char('0'));
}

QString EventManager_c::eventDisplayName(const QString &eventName, bool translate) const
{
    const QString name = setupValue(eventName, kDisplayName);
    return translate ? translated(name) : name;
}

// An alarm with number 7 and the name "Door open" gives "E-007 Door open". The display name is
// translated in either case; the flag adds a look-up of the joined line. The lock is held across
// the calls so that all parts come from the same definition.
QString EventManager_c::eventLogName(const QString &eventName, bool translate) const
{
    Lock lock(*m_EventManagerMutex);
    if (!record(eventName))
        return QString();
    const QString text = eventTypePrefix(eventName) + QLatin1Char('-') + eventIdNumber(eventName, true)
                         + QLatin1Char(' ') + eventDisplayName(eventName, true);
    return translate ? translated(text) : text;
}

QString EventManager_c::msgBarText(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return QString();
    // A text given at run time wins over the defined one and is returned as given, without
    // translation. Neither deActivate() nor clearSetup() removes it, so a later plain activate()
    // shows it again.
    const auto dynamic = m_dynamicMessageBarText.constFind(eventName);
    if (dynamic != m_dynamicMessageBarText.constEnd())
        return dynamic.value();
    return translated(r->value(kMsgBarText));
}

QString EventManager_c::eventProbableCauseAndOrSolutionOperator(const QString &eventName) const
{
    return translated(setupValue(eventName, kCauseOperator));
}

QString EventManager_c::eventProbableCauseAndOrSolutionTechnician(const QString &eventName) const
{
    return translated(setupValue(eventName, kCauseTechnician));
}

bool EventManager_c::isAcknowledgeable(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(kAllowAcknowledge) && r->value(kAllowAcknowledge) == kTrue;
}

bool EventManager_c::isRepeatable(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(kRepeatTime) && signedValue(*r, kRepeatTime, NO_REPEAT_TIME) != NO_REPEAT_TIME;
}

bool EventManager_c::fixable(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    // Wider than isAcknowledgeable(), which accepts exactly "true": QVariant takes any text as
    // true except an empty one, "0" and "false" in any letter case.
    return r && r->contains(kFixable) && QVariant(r->value(kFixable)).toBool();
}

QStringList EventManager_c::allEventsSortedByNum()
{
    Lock lock(*m_EventManagerMutex);
    // Sorted by value, so 9 comes before 10, which a sort of the texts would turn round. The map
    // is walked in name order and the sort is stable, so events with the same number stay in name
    // order; one without a number sorts as 0.
    QVector<QPair<qint64, QString>> pairs;
    pairs.reserve(m_EventSetup.size());
    for (auto it = m_EventSetup.constBegin(); it != m_EventSetup.constEnd(); ++it)
        pairs.append({signedValue(it.value(), kEventNumber, 0), it.key()});
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const QPair<qint64, QString> &a, const QPair<qint64, QString> &b) { return a.first < b.first; });
    QStringList names;
    names.reserve(pairs.size());
    for (const auto &p : pairs)
        names << p.second;
    return names;
}

// The first match in name order is returned if a number is used twice. Records without the key are
// skipped, so they cannot answer a search for 0.
QString EventManager_c::getEventNameFromEventId(quint16 eventNumber) const
{
    Lock lock(*m_EventManagerMutex);
    for (auto it = m_EventSetup.constBegin(); it != m_EventSetup.constEnd(); ++it) {
        if (it.value().contains(kEventNumber) && signedValue(it.value(), kEventNumber, -1) == eventNumber)
            return it.value().value(kEventName);
    }
    return DRAVEL_EVENT_ID_NONE;
}

// ---- Board and link ids --------------------------------------------------------

quint16 EventManager_c::DLAlarmIDGet(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? quint16(unsignedValue(*r, kDLAlarmID, 0)) : 0;
}

// Zero means "no id" and matches nothing. The loop runs on after a match, so the last name in
// order wins: if A and B both carry id 5, the answer is B. The caller holds the mutex for the
// table.
static QString eventWithId(const QMap<QString, EventManager_c::EventRecord> &table, const QString &key, quint16 id)
{
    QString found = DRAVEL_EVENT_ID_NONE;
    if (id == 0)
        return found;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const auto value = it.value().constFind(key);
        if (value != it.value().constEnd() && value.value().toUInt() == id)
            found = it.key();
    }
    return found;
}

QString EventManager_c::getEventNameFromDispLinkEventId(quint16 id) const
{
    Lock lock(*m_EventManagerMutex);
    return eventWithId(m_EventSetup, kDLAlarmID, id);
}

QString EventManager_c::getEventNameFromDispLinkMachineEventId(quint16 id) const
{
    Lock lock(*m_EventManagerMutex);
    return eventWithId(m_EventSetup, kDLMachineEventOn, id);
}

quint16 EventManager_c::QLAlarmID(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return 0;
    // The alarm id comes first, and the id of the machine event "on" stands in when there is none
    // or it is 0. An event with neither gives 0.
    const quint32 alarm = unsignedValue(*r, kQLAlarmID, 0);
    if (alarm != 0)
        return quint16(alarm);
    return quint16(unsignedValue(*r, kQLMachineEventOn, 0));
}

// ---- Ordering of signals and rows ----------------------------------------------
//
// An operation changes the registry's state under the registry mutex and
// collects what it has to tell the world (signals, event-log rows) in an
// Effects list, in the order the operation gives them. The list takes a
// ticket while the mutex is still held, so tickets follow the order of the
// state changes; it is then run, without the mutex, once every earlier
// ticket has run. Signals thus reach direct connections in the calling
// thread, in the order of the operations, and a slot may call back into the
// registry from any thread without meeting a held registry lock. An
// operation started by such a slot, in the thread whose list is running,
// runs its own list at once (as a nested call would).

class EventManager_c::Effects
{
public:
    explicit Effects(EventManager_c *manager)
        : m(manager)
    {
    }

    void text(void (EventManager_c::*signal)(QString), const QString &arg)
    {
        EventManager_c *mgr = m;
        // The argument is captured by value, since the item runs after the mutex is released and
        // the caller's string may be gone by then.
        items.push_back([mgr, signal, arg] { (mgr->*signal)(arg); });
    }

    void id(void (EventManager_c::*signal)(quint16), quint16 value)
    {
        EventManager_c *mgr = m;
        items.push_back([mgr, signal, value] { (mgr->*signal)(value); });
    }

    void row(const QString &name, int count, const QString &d1, const QString &d2, const QString &d3)
    {
        // Only collects the row; EventLog.add() is called from run(), so writing the log does not
        // hold the registry mutex. The copies matter, as several arguments are temporaries of the
        // caller.
        items.push_back([=] { EventLog.add(name, EventLog_c::TRIGGER_CHANGE, count, 0, d1, d2, d3, kNA); });
    }

    // Under the registry mutex, at the end of the operation.
    void seal()
    {
        // An operation with nothing to tell takes no ticket and so does not wait for others.
        if (items.empty())
            return;
        // The turn mutex is taken inside the registry mutex here. run() must not take them the
        // other way round, and it does not: nothing asks for the registry mutex while the turn
        // mutex is held.
        std::lock_guard<std::mutex> lock(m->m_turnMutex);
        // This thread is running another list further up the stack, so the current turn is its
        // own. Waiting for a new ticket would mean waiting for itself; the list is marked to run
        // at once instead.
        if (m->m_emittingThread == QThread::currentThread()) {
            nested = true;
        } else {
            // From here on run() has to follow: a ticket that is taken but not run stops the turn
            // at its number, and every later list waits behind it.
            ticket = m->m_nextTicket++;
            ticketed = true;
        }
    }

    // Without the registry mutex.
    void run()
    {
        if (!ticketed) {
            if (nested)
                runItems();
            return;
        }
        {
            std::unique_lock<std::mutex> lock(m->m_turnMutex);
            // With the turn at 4, the list holding ticket 5 sleeps until ticket 4 is done. The
            // condition is checked again after each wake-up, since a wake-up alone does not mean
            // that the turn has come.
            m->m_turnChanged.wait(lock, [this] { return m->m_turn == ticket; });
            // Set under the turn mutex, where seal() reads it; it is what lets an operation
            // started by a slot be recognised as nested.
            m->m_emittingThread = QThread::currentThread();
        }
        // The turn passes on however the items end: a slot that throws
        // (the application object survives that) must not stop every later
        // operation of every thread.
        struct TurnDone
        {
            EventManager_c *m;
            ~TurnDone()
            {
                std::lock_guard<std::mutex> lock(m->m_turnMutex);
                m->m_emittingThread = nullptr;
                ++m->m_turn;
                // Everyone is woken because each waits for a number of its own; waking just one
                // could pick a thread whose turn has not come, while the right one sleeps on.
                m->m_turnChanged.notify_all();
            }
        } done{m};
        // The turn mutex is not held here. It is not recursive, and an operation started by one of
        // these slots locks it again in seal().
        runItems();
    }

private:
    void runItems()
    {
        for (const auto &item : items)
            item();
    }

    EventManager_c *m;
    // Run in the order they were added, which is the order in which listeners see the signals and
    // the log gets its rows.
    std::vector<std::function<void()>> items;
    // Counts only when ticketed is set.
    quint64 ticket = 0;
    bool ticketed = false;
    // With neither flag set the list was empty or not sealed, and run() does nothing.
    bool nested = false;
};

// The common frame of an operation: change and collect under the mutex, seal, release, run. The
// list is declared outside the locked block so that it outlives the lock. Do not call this with
// the registry mutex already held: the mutex is recursive, so run() would then wait for its turn,
// and call slots, with the mutex still locked.
void EventManager_c::operation(const std::function<void(Effects &)> &body)
{
    Effects fx(this);
    {
        Lock lock(*m_EventManagerMutex);
        body(fx);
        fx.seal();
    }
    fx.run();
}

// ---- Start-up -------------------------------------------------------------------

void EventManager_c::init()
{
    {
        Lock lock(*m_EventManagerMutex);
        m_MachineFilePath = AppPaths.databaseWorkingGet(false) + m_dataBaseCountFileWExtension;
        if (!m_ptrSettings) {
            // An empty or unreadable file is set aside, a damaged one kept
            // and rewritten from what could be read; the defaults follow.
            Settings_c::checkStoreFile(m_MachineFilePath, QStringLiteral("the missing counters start at zero"));
            m_ptrSettings = new QSettings(m_MachineFilePath, QSettings::IniFormat, this);
            SettingsFileWriter_c::holdDeferredFlush(m_ptrSettings);
        }
        // What the file holds, kept beside the settings object for the
        // settings writer (a copy of it costs nothing on a drink).
        m_counterValues.clear();
        for (const QString &key : m_ptrSettings->allKeys())
            m_counterValues.insert(key, m_ptrSettings->value(key));
        // A file that does not have the switch yet gets it, turned on, so the key is there to be
        // found from then on.
        if (!m_ptrSettings->contains(kUiNavigationLogEnable))
            setCounterValue(kUiNavigationLogEnable, true);
        m_UILoggingEnabled = m_ptrSettings->value(kUiNavigationLogEnable, true).toBool();
        syncCounters(false);
    }
    // The timers and connections are made once; a second init() that connected again would deliver
    // each signal twice.
    if (!mptr_Timer) {
        mptr_Timer = new EventTimer_c(this);
        mptr_CustomerCareTimer = new EventTimer_c(this);
        connect(mptr_Timer, &EventTimer_c::timeout, this, &EventManager_c::slotUpdate);
        connect(mptr_CustomerCareTimer, &EventTimer_c::timeout, this, &EventManager_c::slotCustomerCareUpdate);
        // The manager listens to its own signals to pass alarms on to the link. When an event is
        // raised from another thread, these slots are queued to the manager's thread, as the
        // connection type is the automatic one.
        connect(this, &EventManager_c::sigEventActivation, this, &EventManager_c::slotQLEventActivation);
        connect(this, &EventManager_c::sigEventDeActivation, this, &EventManager_c::slotQLEventDeActivation);
        // Each of these signals is also passed on as signalEventListChanged, so a list needs one
        // connection only. An operation that sends two of them, such as a raise that changes the
        // current event, announces the list twice.
        for (auto signal : {&EventManager_c::sigEventActivation, &EventManager_c::sigEventReActivation,
                            &EventManager_c::sigEventDeActivation, &EventManager_c::sigEventCurrentEventChange,
                            &EventManager_c::sigEventAcknowledge})
            connect(this, signal, this, &EventManager_c::signalEventListChanged);
        // Debug console: raise or clear an event the registry defines (the
        // global registry's; registered once per process).
        static bool consoleRegistered = false;
        // The flag is set after the loop, so the first pass registers both verbs; setting it
        // inside would leave out "deactivate".
        for (const bool on : {true, false}) {
            if (consoleRegistered)
                break;
            const QString verb = on ? QStringLiteral("activate") : QStringLiteral("deactivate");
            quelm::test_message()->registerCommand(QStringLiteral("^event ") + verb + QLatin1Char(' '), [on, verb](const QString &rest) {
                const QString name = rest.trimmed();
                if (name.isEmpty() || !EventManager.allEventsSortedByNum().contains(name)) {
                    qWarning().noquote() << "event: expected activate NAME or deactivate NAME of a defined event";
                    return;
                }
                if (on)
                    EventManager.activate(name);
                else
                    EventManager.deActivate(name);
                qDebug().noquote() << "event: " + verb + ' ' + name;
            });
        }
        consoleRegistered = true;
    }
    // Gives the tick on which slotCustomerCareUpdate() takes one off each running countdown.
    mptr_CustomerCareTimer->start(CUSTOMER_CARE_PERIOD_MS);
    // The registry is empty when init() returns, so definitions have to be loaded after it.
    // Activations held by activateWhenDefined() survive this.
    clearSetup();
}

QString EventManager_c::countersFilePath() const
{
    return m_MachineFilePath;
}

// value() gives default counters for an unknown event without adding an entry, which the map's
// operator[] would do.
EventManager_c::struct_EventCounters EventManager_c::eventCounters(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    return m_EventCounters.value(eventName);
}

// Adds one to a stored count and returns the new value for the log row: 4 in the store gives 5.
// Events without a settingsKey, and calls before init(), give 0 and store nothing. The caller's
// lock keeps the reading and the writing together.
int EventManager_c::countOperation(const EventRecord &r, const QString &suffix)
{
    if (!r.contains(kSettingsKey) || !m_ptrSettings)
        return 0;
    const QString key = r.value(kSettingsKey) + suffix;
    const int count = m_ptrSettings->value(key, 0).toInt() + 1;
    setCounterValue(key, count);
    // An event's count: written by the settings writer's thread.
    syncCounters(true);
    return count;
}

// Every change of a setting goes through here to keep both copies equal: syncCounters() may hand
// over m_counterValues instead of the settings object, and a value set in only one of them would
// be lacking there. The settings object must exist.
void EventManager_c::setCounterValue(const QString &key, const QVariant &value)
{
    m_ptrSettings->setValue(key, value);
    m_counterValues.insert(key, value);
}

// With the flag set the values are offered to the writer's thread; if it does not take them, or
// the flag is not set, the file is synced from the calling thread. Both ways are given the same
// file lock.
void EventManager_c::syncCounters(bool elsewhere)
{
    SettingsFileWriter_c &writer = SettingsFileWriter_c::instance();
    if (elsewhere && writer.submit(m_ptrSettings->fileName(), m_counterValues, &m_countersFileLock))
        return;
    writer.sync(m_ptrSettings, &m_countersFileLock, false);
}

void EventManager_c::deleteEventStatisticsFile()
{
    // Cleared and written again through the open settings object: removing
    // the file under it would bring the old counts back at its next sync.
    Lock lock(*m_EventManagerMutex);
    if (!m_ptrSettings)
        return;
    qDebug().noquote() << "EventManager_c::deleteEventStatisticsFil -> clearing: " + m_MachineFilePath;
    m_ptrSettings->clear();
    m_counterValues.clear();
    // The logging switch lives in the same file as the counts, so it is put back with its present
    // value. countersAtRest() then writes the zero counts and syncs; it also ends pending repeats
    // and customer care countdowns, as it resets the counters in memory.
    setCounterValue(kUiNavigationLogEnable, m_UILoggingEnabled);
    countersAtRest(m_EventSetup.keys());
}

// ---- Switches -------------------------------------------------------------------

void EventManager_c::uiLoggingEnabledSet(bool enabled)
{
    Lock lock(*m_EventManagerMutex);
    // An unchanged value does not touch the file. A value set before init() lasts only until then,
    // as init() takes over what the file holds.
    if (enabled == m_UILoggingEnabled)
        return;
    m_UILoggingEnabled = enabled;
    if (m_ptrSettings) {
        setCounterValue(kUiNavigationLogEnable, enabled);
        syncCounters(false);
    }
}

bool EventManager_c::uiLoggingEnabledGet() const
{
    Lock lock(*m_EventManagerMutex);
    return m_UILoggingEnabled;
}

void EventManager_c::uiEventButtonsEnabledSet(bool enabled)
{
    {
        Lock lock(*m_EventManagerMutex);
        m_UIEventButtonsEnabled = enabled;
    }
    qDebug() << "EventManager_c: event buttons" << (enabled ? "enabled" : "disabled");
}

bool EventManager_c::uiEventButtonsEnabledGet() const
{
    Lock lock(*m_EventManagerMutex);
    return m_UIEventButtonsEnabled;
}

// Used by activate() for events that ask for a timeout but name no minutes of their own.
// Countdowns already running keep the value they started with.
void EventManager_c::customerCareTimeoutSet(quint32 minutes)
{
    Lock lock(*m_EventManagerMutex);
    m_CustomerCareTimeoutMinutes = minutes;
}

quint32 EventManager_c::customerCareTimeoutGet() const
{
    Lock lock(*m_EventManagerMutex);
    return m_CustomerCareTimeoutMinutes;
}

// ---- Raising, clearing, acknowledging ---------------------------------------------

void EventManager_c::chooseCurrentEvent(Effects &fx)
{
    // Works on the lists as they stand, so callers change them first. With nothing active the
    // change to "NONE" is sent without comparing it with the present current event.
    if (m_ActiveList.isEmpty()) {
        m_ActiveEvent = EVENT_ID_NONE_STRING;
        fx.text(&EventManager_c::sigEventCurrentEventChange, m_ActiveEvent);
        return;
    }
    QString chosen;
    // The type decides before the priority: an alarm of priority 1 is chosen over a warning of
    // priority 9. Notice and log events are not looked at and so do not become current.
    for (const QString *type : {&EVENT_SEVERITY_ALARM_STRING, &EVENT_SEVERITY_WARNING_STRING, &EVENT_SEVERITY_INFORMATION_STRING}) {
        // Starting at -1 lets priority 0 win, while a negative priority is not chosen. Only a
        // higher value replaces the candidate, so among equals the one raised first stays: of
        // priorities 3, 5, 5 the second is taken.
        qint64 best = -1;
        for (const QString &name : qAsConst(m_ActiveList)) {
            const EventRecord *r = record(name);
            if (!r || r->value(kType) != *type || m_AcknowledgedList.contains(name))
                continue;
            const qint64 priority = signedValue(*r, kPriority, 0);
            if (priority > best) {
                best = priority;
                chosen = name;
            }
        }
        if (!chosen.isEmpty())
            break;
    }
    // This keeps an acknowledged event current: if A is the only active event and is acknowledged,
    // nothing is chosen, A is still active and so it stays, without a signal.
    if (chosen.isEmpty()) {
        // Nothing qualifies (only LOG events, or all acknowledged): a current
        // event that is no longer active gives way to "NONE".
        if (m_ActiveList.contains(m_ActiveEvent) || m_ActiveEvent == EVENT_ID_NONE_STRING)
            return;
        chosen = EVENT_ID_NONE_STRING;
    }
    if (chosen != m_ActiveEvent) {
        m_ActiveEvent = chosen;
        fx.text(&EventManager_c::sigEventCurrentEventChange, chosen);
    }
}

void EventManager_c::determineCurrentActiveEvent()
{
    operation([this](Effects &fx) { chooseCurrentEvent(fx); });
}

// Collects a log row and the link signal for one machine event id, under the caller's lock. An
// event that is not defined, lacks the key or has the undefined id gives neither. The row carries
// 0 as its count, since machine events are not counted.
void EventManager_c::machineEvent(const QString &eventName, const QString &key, const QString &data1, Effects &fx)
{
    const EventRecord *r = record(eventName);
    if (!r || !r->contains(key))
        return;
    const quint16 id = quint16(unsignedValue(*r, key, 0));
    if (id == QL_MACHINE_EVENT_ID_UNDEFINED)
        return;
    fx.row(eventName, 0, data1, r->value(kDisplayName), QStringLiteral("QL Id: ") + QString::number(id));
    fx.id(&EventManager_c::sigQLMachineEvent, id);
}

// Reports the machine event alone; the active list, the counters and the current event stay as
// they are.
void EventManager_c::issueMachineEventOn(const QString &eventName)
{
    operation([this, &eventName](Effects &fx) { machineEvent(eventName, kQLMachineEventOn, QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "MachineEventOn")), fx); });
}

void EventManager_c::issueMachineEventOff(const QString &eventName)
{
    operation([this, &eventName](Effects &fx) { machineEvent(eventName, kQLMachineEventOff, QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "MachineEventOff")), fx); });
}

// Counts the call, and once enough calls have come in puts the event on the active list, chooses
// the current event and collects the signals and the log row. The early returns leave before
// seal(), with nothing collected and no ticket taken. An event that is already active is not
// announced again.
void EventManager_c::activate(const QString &eventName)
{
    Effects fx(this);
    {
        Lock lock(*m_EventManagerMutex);
        const EventRecord *r = record(eventName);
        if (!r) {
            qDebug() << "EventManager_c::activate" << eventName << " Not found";
            return;
        }
        const quint32 threshold = unsignedValue(*r, kActivationCountsNeeded, 1);
        struct_EventCounters &c = m_EventCounters[eventName];
        // With activationCountsNeeded at 3, two calls only count and the third raises the event.
        // The count is not lowered by time passing, only set to zero by deActivate() or
        // putAtRest(), so the calls may lie far apart.
        ++c.activationCounts;
        if (c.activationCounts < threshold)
            return;
        c.RemainingTimeRepeat = NO_REPEAT_TIME;
        if (m_ActiveList.contains(eventName))
            return;
        const quint32 careId = unsignedValue(*r, kQLCustomerCareID, QL_CUSTOMER_CARE_ID_UNDEFINED);
        if (r->contains(kQLCustomerCareTimeoutOn) && r->contains(kQLCustomerCareID)
            && r->value(kQLCustomerCareTimeoutOn) == kTrue && careId != QL_CUSTOMER_CARE_ID_UNDEFINED) {
            // Starts the countdown that slotCustomerCareUpdate() runs. The event's own minutes go
            // before the common value, and 0 means that no countdown runs.
            c.RemainingTimeCustCare = r->contains(kQLCustomerCareTimeoutMins)
                                          ? unsignedValue(*r, kQLCustomerCareTimeoutMins, 0)
                                          : m_CustomerCareTimeoutMinutes;
            qDebug() << "EventManager_c::activate:" << eventName << "Activated!";
        }
        // Counts raises down to one report: with 3 notifications set, the third raise finds 1
        // left, sends the signal and leaves 0, after which this stays quiet. deActivate() does not
        // refill the number; putAtRest() does.
        if (!m_AcknowledgedList.contains(eventName) && careId != QL_CUSTOMER_CARE_ID_UNDEFINED
            && c.RemainingActivations != 0) {
            if (c.RemainingActivations == 1)
                fx.id(&EventManager_c::sig_CustomerCareOnCount, quint16(careId));
            --c.RemainingActivations;
            qDebug() << "EventManager_c::activate:" << eventName << "Activated!";
        }
        // Has to come before chooseCurrentEvent(), which considers only names on the active list.
        m_ActiveList.append(eventName);
        chooseCurrentEvent(fx);
        fx.text(&EventManager_c::sigEventActivation, eventName);
        machineEvent(eventName, kQLMachineEventOn, QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "MachineEventOn")), fx);
        // The count is taken now, under the mutex, so the row shows the number of this raise even
        // if it is written after further ones.
        fx.row(eventName, countOperation(*r, QStringLiteral("ActCnt")), QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "Active")), kNA, kNA);
        m_AcknowledgedList.removeAll(eventName);
        fx.seal();
    }
    fx.run();
}

// Only for defined information events; anything else gives -1 and changes nothing. The text is
// stored before the event is raised, so whoever reacts to the signal finds it. 0 means that the
// raise was passed on, not that the event is active: its activation threshold still applies.
int EventManager_c::activate(const QString &eventName, const QString &messageBarText)
{
    {
        Lock lock(*m_EventManagerMutex);
        const EventRecord *r = record(eventName);
        if (!r || typeOfRecord(*r) != EVENT_SEVERITY_INFORMATION)
            return -1;
        m_dynamicMessageBarText.insert(eventName, messageBarText);
    }
    activate(eventName);
    return 0;
}

// Changes the text without raising the event. Since neither the active list nor the current event
// changes, the list signal is sent from here to make views read the text again.
int EventManager_c::updateMessageBarText(const QString &eventName, const QString &text)
{
    Effects fx(this);
    {
        Lock lock(*m_EventManagerMutex);
        const EventRecord *r = record(eventName);
        if (!r || typeOfRecord(*r) != EVENT_SEVERITY_INFORMATION)
            return -1;
        m_dynamicMessageBarText.insert(eventName, text);
        fx.text(&EventManager_c::signalEventListChanged, eventName);
        fx.seal();
    }
    fx.run();
    return 0;
}

// Brings an acknowledged event back to notice; slotUpdate() calls it when a repeat is due. An
// acknowledged event is still on the active list, so the usual case adds no row and no count, but
// the signal is sent either way. The activation threshold, customer care and the link alarm
// signals play no part here.
void EventManager_c::reActivate(const QString &eventName)
{
    Effects fx(this);
    {
        Lock lock(*m_EventManagerMutex);
        const EventRecord *r = record(eventName);
        if (!r)
            return;
        m_EventCounters[eventName].RemainingTimeRepeat = NO_REPEAT_TIME;
        // Done before chooseCurrentEvent(), which skips acknowledged names; otherwise the event
        // could not become current again.
        m_AcknowledgedList.removeAll(eventName);
        if (!m_ActiveList.contains(eventName)) {
            m_ActiveList.append(eventName);
            fx.row(eventName, countOperation(*r, QStringLiteral("ReActCnt")), QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "ReActivation")), kNA, kNA);
            qDebug() << "EventManager_c::reActivate:" << eventName << "ReActivated!";
        }
        chooseCurrentEvent(fx);
        fx.text(&EventManager_c::sigEventReActivation, eventName);
        fx.seal();
    }
    fx.run();
}

void EventManager_c::deActivate(const QString &eventName)
{
    Effects fx(this);
    {
        Lock lock(*m_EventManagerMutex);
        const EventRecord *r = record(eventName);
        if (!r) {
            qDebug() << "EventManager_c::deActivate" << eventName << " Not found";
            return;
        }
        // Reset even if the event was not raised yet: after two of three needed activations, a
        // deactivation means that three are needed again. It also stops a pending repeat and the
        // customer care countdown.
        struct_EventCounters &c = m_EventCounters[eventName];
        c.RemainingTimeRepeat = NO_REPEAT_TIME;
        c.RemainingTimeCustCare = 0;
        c.activationCounts = 0;
        if (m_ActiveList.contains(eventName)) {
            qDebug() << "EventManager_c::deActivate: " << eventName << " DeActivated From Active List!";
            // Removed before the choice, so that another event or "NONE" takes the place of this
            // one if it was current.
            m_ActiveList.removeAll(eventName);
            chooseCurrentEvent(fx);
        } else if (!m_AcknowledgedList.contains(eventName)) {
            return; // never raised: counters reset, nothing to tell
        }
        if (m_AcknowledgedList.contains(eventName)) {
            qDebug() << "EventManager_c::deActivate: " << eventName << "DeActivated From Acknowledged List!";
            m_AcknowledgedList.removeAll(eventName);
        }
        fx.text(&EventManager_c::sigEventDeActivation, eventName);
        machineEvent(eventName, kQLMachineEventOff, QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "MachineEventOff")), fx);
        fx.row(eventName, countOperation(*r, QStringLiteral("InActCnt")), QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "Inactive")), kNA, kNA);
        fx.seal();
    }
    fx.run();
}

void EventManager_c::deActivateAll()
{
    // The names are copied and the lock is released before the loop, so each deActivate() can run
    // its signals without the registry mutex held. Events that are not raised only have their
    // counters reset.
    QStringList names;
    {
        Lock lock(*m_EventManagerMutex);
        names = m_EventSetup.keys();
    }
    for (const QString &name : qAsConst(names))
        deActivate(name);
}

// The event stays on the active list and is only marked as acknowledged. Acknowledging it again
// adds no second mark, but starts the repeat time afresh and is signalled, counted and logged once
// more.
void EventManager_c::acknowlege(const QString &eventName)
{
    Effects fx(this);
    qint32 repeat = NO_REPEAT_TIME;
    {
        Lock lock(*m_EventManagerMutex);
        const EventRecord *r = record(eventName);
        if (!r || !m_ActiveList.contains(eventName) || r->value(kAllowAcknowledge) != kTrue)
            return;
        if (!m_AcknowledgedList.contains(eventName))
            m_AcknowledgedList.append(eventName);
        const qint64 time = signedValue(*r, kRepeatTime, NO_REPEAT_TIME);
        // Times below 1 mean no repeat, and larger ones are cut to what the timer's integer can
        // hold.
        repeat = r->contains(kRepeatTime) && time >= 1 ? qint32(qMin<qint64>(time, INT_MAX)) : NO_REPEAT_TIME;
        m_EventCounters[eventName].RemainingTimeRepeat = repeat;
        // Chosen after the event is marked, so the next one not yet acknowledged becomes current.
        chooseCurrentEvent(fx);
        fx.text(&EventManager_c::sigEventAcknowledge, eventName);
        fx.row(eventName, countOperation(*r, QStringLiteral("AckCnt")), QStringLiteral(QT_TRANSLATE_NOOP("EventManager_c", "Acknowledge")), kNA, kNA);
        qDebug() << "Event:" << eventName << " Acknowledged!";
        fx.seal();
    }
    fx.run();
    if (repeat >= 1) {
        // The repeat timer belongs to the GUI thread.
        if (QThread::currentThread() == thread())
            startRepeatTimer(repeat, eventName);
        else
            QMetaObject::invokeMethod(this, [this, repeat, eventName] { startRepeatTimer(repeat, eventName); }, Qt::QueuedConnection);
    }
}

// One timer serves the repeats of all events and runs to the nearest one. With 20000 ms left, a
// period of 60000 leaves it alone and one of 5000 restarts it. Before init() there is no timer and
// nothing is started.
void EventManager_c::startRepeatTimer(qint32 period, const QString &eventName)
{
    if (!mptr_Timer)
        return;
    if (!mptr_Timer->isActive()) {
        mptr_Timer->start(period);
        qDebug() << "Event:" << eventName << " Acknowledged: Start Timer";
    } else if (period < mptr_Timer->remainingTime()) {
        qDebug() << "Event:" << eventName << " Acknowledged: Re-Start Timer";
        mptr_Timer->stop();
        mptr_Timer->start(period);
    }
}

bool EventManager_c::isActive(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    return m_ActiveList.contains(eventName);
}

bool EventManager_c::isAcknowledged(const QString &eventName) const
{
    Lock lock(*m_EventManagerMutex);
    return m_AcknowledgedList.contains(eventName);
}

QString EventManager_c::activeEvent() const
{
    Lock lock(*m_EventManagerMutex);
    return m_ActiveEvent;
}

void EventManager_c::configUpdateFailure() { activate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_FAILURE); }
void EventManager_c::invalidUSBInsertion() { activate(DRAVEL_EVENT_ID_INVALID_USB_INSERTION); }

// Passes on changes only: a report that matches the state of the event is dropped, so repeated
// reports of a running transfer do not raise it again.
void EventManager_c::transferInProgressChange(bool inProgress)
{
    const bool active = isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
    if (inProgress && !active)
        activate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
    else if (!inProgress && active)
        deActivate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
}

// The pointers lead to global strings and stay good after the return. A value without a case gives
// null, on which both callers do nothing, so a new enumerator needs its own line here.
static const QString *mediaEvent(EventManager_c::enum_MediaPlayerEvent type)
{
    switch (type) {
    case EventManager_c::INVALID_SCREENSAVER_MEDIA_EVENT: return &DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_SCREEN_SAVER;
    case EventManager_c::INVALID_BREW_MEDIA_EVENT: return &DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_BREW;
    case EventManager_c::INVALID_TRAINING_MEDIA_EVENT: return &DRAVEL_EVENT_ID_INVALID_VIDEO_FILE_TRAINING;
    }
    return nullptr;
}

void EventManager_c::activateMediaPlayerEvent(enum_MediaPlayerEvent type)
{
    if (const QString *name = mediaEvent(type))
        activate(*name);
}

void EventManager_c::deactivateMediaPlayerEvent(enum_MediaPlayerEvent type)
{
    if (const QString *name = mediaEvent(type))
        deActivate(*name);
}

// ---- Timers ---------------------------------------------------------------------

void EventManager_c::slotUpdate()
{
    // The interval is the time the timer was last started with, that is, what has just passed.
    // With an interval of 5000 and repeats at 5000 and 12000, the first comes due, the second goes
    // down to 7000, and the timer next runs for 7000 unless the idle period is shorter.
    const qint32 period = mptr_Timer->interval();
    qint32 shortest = REPEAT_IDLE_PERIOD_MS;
    QStringList due;
    {
        Lock lock(*m_EventManagerMutex);
        for (auto it = m_EventCounters.begin(); it != m_EventCounters.end(); ++it) {
            qint32 &remaining = it.value().RemainingTimeRepeat;
            // A whole period comes off every pending repeat, whenever it was set.
            if (period < remaining)
                remaining -= period;
            else if (remaining != NO_REPEAT_TIME)
                remaining = 0;
            if (remaining > 0 && remaining < shortest)
                shortest = remaining;
            if (remaining == 0)
                due << it.key();
        }
    }
    // Raised after the loop, outside the lock, since the signals must not go out under the mutex.
    // For a defined event reActivate() also clears the repeat time, so it is not due again until
    // it is acknowledged once more.
    for (const QString &name : qAsConst(due)) {
        qDebug() << "slotUpdate->Repeat Activate";
        reActivate(name);
    }
    mptr_Timer->stop();
    mptr_Timer->start(shortest);
    qDebug() << "slotUpdate->Repeat Again";
}

void EventManager_c::slotCustomerCareUpdate()
{
    Effects fx(this);
    {
        Lock lock(*m_EventManagerMutex);
        for (auto it = m_EventCounters.begin(); it != m_EventCounters.end(); ++it) {
            quint32 &remaining = it.value().RemainingTimeCustCare;
            if (remaining == 0)
                continue;
            const EventRecord *r = record(it.key());
            // The timeout is sent on the tick that takes the countdown from 1 to 0: a value of 2
            // only drops to 1 on the first tick and reports on the second. At 0 the entry is
            // skipped from then on, so there is one report for each activation. A countdown whose
            // definition is gone runs out silently.
            if (remaining == 1 && r && r->contains(kQLCustomerCareID)) {
                const quint32 id = unsignedValue(*r, kQLCustomerCareID, 0);
                if (id != QL_CUSTOMER_CARE_ID_UNDEFINED)
                    fx.id(&EventManager_c::sig_CustomerCareTimeout, quint16(id));
            }
            --remaining;
        }
        fx.seal();
    }
    fx.run();
}

// ---- Link alarms ----------------------------------------------------------------

void EventManager_c::slotQLEventActivation(const QString &eventName)
{
    qDebug() << "slotQLEventActivation eventID: " << eventName;
    quint32 id = 0;
    {
        Lock lock(*m_EventManagerMutex);
        if (const EventRecord *r = record(eventName))
            id = unsignedValue(*r, kQLAlarmID, QL_ALARM_ID_NOT_USED);
    }
    // Emitted after the locked block has ended, so slots connected directly run without the
    // registry mutex held by this method.
    if (id != QL_ALARM_ID_NOT_USED)
        emit sigQLAlarmActivation(quint16(id));
}

void EventManager_c::slotQLEventDeActivation(const QString &eventName)
{
    qDebug() << "void EventManager_c::slotQLEventDeActivation(QString eventName) " << eventName;
    // Zero covers an event that is not defined, a missing key and an unreadable id alike; in these
    // cases the link is told nothing.
    quint32 id = 0;
    {
        Lock lock(*m_EventManagerMutex);
        if (const EventRecord *r = record(eventName))
            id = unsignedValue(*r, kQLAlarmID, 0);
    }
    if (id != 0)
        emit sigQLAlarmDeActivation(quint16(id));
}

// ---- Lists ----------------------------------------------------------------------

QStringList EventManager_c::filtered(const QStringList &names, int severity) const
{
    // EVENT_SEVERITY_MAX stands for "no filter" and returns the list as it is. Other values
    // outside log to alarm, "none" included, give an empty list. The caller holds the mutex, and
    // the order of the names is kept.
    if (severity == EVENT_SEVERITY_MAX)
        return names;
    if (severity < EVENT_SEVERITY_LOG || severity > EVENT_SEVERITY_ALARM)
        return {};
    // The empty first place keeps the index equal to the severity; the check above keeps it from
    // being read.
    const QString *texts[] = {nullptr, &EVENT_SEVERITY_LOG_STRING, &EVENT_SEVERITY_INFORMATION_STRING,
                              &EVENT_SEVERITY_NOTICE_STRING, &EVENT_SEVERITY_WARNING_STRING, &EVENT_SEVERITY_ALARM_STRING};
    QStringList out;
    for (const QString &name : names) {
        const EventRecord *r = record(name);
        if (r && r->value(kType) == *texts[severity])
            out << name;
    }
    return out;
}

// Highest priority first. The sort is stable, so events of equal priority keep the order of the
// list handed in, which for the active list is the order in which they were raised.
QStringList EventManager_c::byPriority(const QStringList &names, int severity) const
{
    QStringList out = filtered(names, severity);
    std::stable_sort(out.begin(), out.end(), [this](const QString &a, const QString &b) {
        return signedValue(*record(a), kPriority, 0) > signedValue(*record(b), kPriority, 0);
    });
    return out;
}

QStringList EventManager_c::activeEventNames(int severity)
{
    Lock lock(*m_EventManagerMutex);
    return filtered(m_ActiveList, severity);
}

QStringList EventManager_c::acknowledgedEventNames(int severity)
{
    Lock lock(*m_EventManagerMutex);
    return filtered(m_AcknowledgedList, severity);
}

QStringList EventManager_c::activeQLEventNumbers(int severity)
{
    Lock lock(*m_EventManagerMutex);
    QStringList out;
    for (const QString &name : filtered(m_ActiveList, severity)) {
        const EventRecord *r = record(name);
        if (r->contains(kQLAlarmID) && unsignedValue(*r, kQLAlarmID, 0) != QL_ALARM_ID_NOT_USED)
            out << r->value(kQLAlarmID);
    }
    return out;
}

QStringList EventManager_c::activeEventNamesByPriority(int severity)
{
    Lock lock(*m_EventManagerMutex);
    return byPriority(m_ActiveList, severity);
}

QStringList EventManager_c::acknowledgedEventNamesByPriority(int severity)
{
    Lock lock(*m_EventManagerMutex);
    return byPriority(m_AcknowledgedList, severity);
}

// Groups by type first and sorts by priority within each group, so an alarm of priority 1 stands
// before a warning of priority 9. Information and log events are left out.
QStringList EventManager_c::noticeList(const QStringList &names)
{
    return byPriority(names, EVENT_SEVERITY_ALARM) + byPriority(names, EVENT_SEVERITY_WARNING)
           + byPriority(names, EVENT_SEVERITY_NOTICE);
}

QStringList EventManager_c::activeNoticeEventNamesSortedPriorityGet()
{
    Lock lock(*m_EventManagerMutex);
    return noticeList(m_ActiveList);
}

QStringList EventManager_c::nonAckedActiveNoticeEventNamesByPriorityGet()
{
    Lock lock(*m_EventManagerMutex);
    QStringList out = noticeList(m_ActiveList);
    // Needed because acknowledged events stay on the active list until they are cleared.
    for (const QString &name : qAsConst(m_AcknowledgedList))
        out.removeAll(name);
    return out;
}

QStringList EventManager_c::acknowledgedEventNamesByPriorityListGet()
{
    Lock lock(*m_EventManagerMutex);
    return noticeList(m_AcknowledgedList);
}

// Gives the type of the current event rather than searching the active list. Notices do not become
// current, so with only notices active the answer is "none".
int EventManager_c::highestEventTypeGet() const
{
    Lock lock(*m_EventManagerMutex);
    const EventRecord *r = record(m_ActiveEvent);
    return r ? typeOfRecord(*r) : EVENT_SEVERITY_NONE;
}

int EventManager_c::highestAcknowledgedEventTypeGet()
{
    // Goes from alarm downwards and stops at the first type with an acknowledged event. The lock
    // is taken anew in each step, not held over the loop.
    for (int severity = EVENT_SEVERITY_ALARM; severity >= EVENT_SEVERITY_LOG; --severity) {
        if (!acknowledgedEventNamesByPriority(severity).isEmpty())
            return severity;
    }
    return EVENT_SEVERITY_NONE;
}

QStringList EventManager_c::msgBarTextListGet() const
{
    Lock lock(*m_EventManagerMutex);
    QStringList out;
    // Only information events, in the order they were raised. The filter lets through names with a
    // record only, so record() is not null below. A defined text is returned as stored, while
    // msgBarText() translates it.
    for (const QString &name : filtered(m_ActiveList, EVENT_SEVERITY_INFORMATION)) {
        const auto dynamic = m_dynamicMessageBarText.constFind(name);
        out << (dynamic != m_dynamicMessageBarText.constEnd() ? dynamic.value() 
                                                             : record(name)->value(kMsgBarText, QString::fromLatin1("")));
    }
    return out;
}

bool EventManager_c::anyAlarmsActive()
{
    // Acknowledged alarms count too, since they stay on the active list.
    return !activeEventNames(EVENT_SEVERITY_ALARM).isEmpty();
}

bool EventManager_c::activeNoticeEventActive()
{
    // The stored (untranslated) text, so the answer holds in every language.
    for (int severity : {EVENT_SEVERITY_ALARM, EVENT_SEVERITY_WARNING, EVENT_SEVERITY_NOTICE}) {
        for (const QString &name : activeEventNamesByPriority(severity)) {
            // Reads the definition itself, past any text given at run time. The match is exact, so
            // a text that was loaded with something put in front of it does not count.
            if (setupValue(name, kMsgBarText) == LANGUAGE_ACTIVE_NOTICES)
                return true;
        }
    }
    return false;
}
