#include "EventManager.h"

#include "DravelEventIds.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QVariant>

#include <algorithm>
#include <mutex>

EventManager_c EventManager;

const QString EventManager_c::EventTypePrefix[EventManager_c::EVENT_SEVERITY_MAX] = {
    QString(), QStringLiteral("L"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("W"), QStringLiteral("E"),
};

static void registerEventResources()
{
    // The definition files are embedded in this library; a static library
    // needs its resources registered by hand.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(events); });
}

namespace {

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
const QString kDLAlarmID = QStringLiteral("DLAlarmID");
const QString kDLMachineEventOn = QStringLiteral("DLMachineEventOn");
const QString kFixable = QStringLiteral("fixable");
const QString kTrue = QStringLiteral("true");

QString translated(const QString &text)
{
    return QCoreApplication::translate("EventManager_c", text.toUtf8().constData());
}

} // namespace

EventManager_c::EventManager_c(QObject *parent)
    : QObject(parent)
    , m_EventManagerMutex(new QMutex(QMutex::Recursive))
{
}

EventManager_c::~EventManager_c() = default;

// ---- Loading ---------------------------------------------------------------

void EventManager_c::loadJSONSetupFile(const QString &filePath, const QString &appendString, bool forceOverwrite)
{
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
    const QJsonArray events = doc.object().value(QStringLiteral("Events")).toArray();
    QStringList loaded;
    {
        QMutexLocker lock(m_EventManagerMutex);
        for (const QJsonValue &element : events) {
            const QJsonObject object = element.toObject();
            const QString name = object.value(kEventName).toString();
            EventRecord r;
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                const QString value = it.value().toString();
                r.insert(it.key(), (it.key() == kDisplayName || it.key() == kMsgBarText) ? appendString + value : value);
            }
            m_EventSetup.insert(name, r);
            loaded << name;
        }
    }
    countersAtRest(loaded);
}

void EventManager_c::clearSetup()
{
    QMutexLocker lock(m_EventManagerMutex);
    m_EventSetup.clear();
}

int EventManager_c::numSupportedEvents() const
{
    QMutexLocker lock(m_EventManagerMutex);
    return m_EventSetup.size();
}

void EventManager_c::putAtRest(const QString &eventName, const EventRecord &r)
{
    struct_EventCounters &c = m_EventCounters[eventName];
    c.RemainingTimeRepeat = NO_REPEAT_TIME;
    c.RemainingTimeCustCare = 0;
    c.activationCounts = 0;
    c.RemainingActivations = quint16(unsignedValue(r, kQLCustomerCareNotificationCounts, CUSTOMER_CARE_NO_COUNTS));
}

void EventManager_c::countersAtRest(const QStringList &names)
{
    QMutexLocker lock(m_EventManagerMutex);
    for (const QString &name : names) {
        const EventRecord *r = record(name);
        if (r)
            putAtRest(name, *r);
    }
}

// ---- Record access -----------------------------------------------------------

const EventManager_c::EventRecord *EventManager_c::record(const QString &eventName) const
{
    const auto it = m_EventSetup.constFind(eventName);
    return it == m_EventSetup.constEnd() ? nullptr : &it.value();
}

quint32 EventManager_c::unsignedValue(const EventRecord &r, const QString &key, quint32 absent)
{
    const auto it = r.constFind(key);
    if (it == r.constEnd())
        return absent;
    bool ok = false;
    const uint v = it.value().toUInt(&ok, 10);
    return ok ? v : 0;
}

qint64 EventManager_c::signedValue(const EventRecord &r, const QString &key, qint64 absent)
{
    const auto it = r.constFind(key);
    if (it == r.constEnd())
        return absent;
    bool ok = false;
    const qint64 v = it.value().toLongLong(&ok, 10);
    return ok ? v : 0;
}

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

QString EventManager_c::setupValue(const QString &eventName, const QString &key) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? r->value(key) : QString();
}

bool EventManager_c::hasSetupKey(const QString &eventName, const QString &key) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(key);
}

// ---- Lookups -----------------------------------------------------------------

EventManager_c::enum_EventType EventManager_c::eventType(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? typeOfRecord(*r) : EVENT_SEVERITY_NONE;
}

unsigned EventManager_c::eventPriority(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? unsigned(signedValue(*r, kPriority, 0)) : 0;
}

QString EventManager_c::eventTypePrefix(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return QStringLiteral("?");
    const QString type = r->value(kType);
    const enum_EventType t = typeOfRecord(*r);
    if (t == EVENT_SEVERITY_NONE && type != EVENT_SEVERITY_NONE_STRING)
        return QStringLiteral("?");
    return EventTypePrefix[t];
}

QString EventManager_c::eventIdNumber(const QString &eventName, bool addLeadingZeros) const
{
    QMutexLocker lock(m_EventManagerMutex);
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

QString EventManager_c::eventLogName(const QString &eventName, bool translate) const
{
    QMutexLocker lock(m_EventManagerMutex);
    if (!record(eventName))
        return QString();
    const QString text = eventTypePrefix(eventName) + QLatin1Char('-') + eventIdNumber(eventName, true)
                         + QLatin1Char(' ') + eventDisplayName(eventName, true);
    return translate ? translated(text) : text;
}

QString EventManager_c::msgBarText(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return QString();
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
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(kAllowAcknowledge) && r->value(kAllowAcknowledge) == kTrue;
}

bool EventManager_c::isRepeatable(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(kRepeatTime) && signedValue(*r, kRepeatTime, NO_REPEAT_TIME) != NO_REPEAT_TIME;
}

bool EventManager_c::fixable(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r && r->contains(kFixable) && QVariant(r->value(kFixable)).toBool();
}

QStringList EventManager_c::allEventsSortedByNum()
{
    QMutexLocker lock(m_EventManagerMutex);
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

QString EventManager_c::getEventNameFromEventId(quint16 eventNumber) const
{
    QMutexLocker lock(m_EventManagerMutex);
    for (auto it = m_EventSetup.constBegin(); it != m_EventSetup.constEnd(); ++it) {
        if (it.value().contains(kEventNumber) && signedValue(it.value(), kEventNumber, -1) == eventNumber)
            return it.value().value(kEventName);
    }
    return DRAVEL_EVENT_ID_NONE;
}

// ---- Board and link ids --------------------------------------------------------

quint16 EventManager_c::DLAlarmIDGet(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    return r ? quint16(unsignedValue(*r, kDLAlarmID, 0)) : 0;
}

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
    QMutexLocker lock(m_EventManagerMutex);
    return eventWithId(m_EventSetup, kDLAlarmID, id);
}

QString EventManager_c::getEventNameFromDispLinkMachineEventId(quint16 id) const
{
    QMutexLocker lock(m_EventManagerMutex);
    return eventWithId(m_EventSetup, kDLMachineEventOn, id);
}

quint16 EventManager_c::QLAlarmID(const QString &eventName) const
{
    QMutexLocker lock(m_EventManagerMutex);
    const EventRecord *r = record(eventName);
    if (!r)
        return 0;
    const quint32 alarm = unsignedValue(*r, kQLAlarmID, 0);
    if (alarm != 0)
        return quint16(alarm);
    return quint16(unsignedValue(*r, kQLMachineEventOn, 0));
}
