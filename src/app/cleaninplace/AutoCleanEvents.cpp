// The manager's cleaner events and lockout, and the hot-water-only cleans:
// the tank events recomputed from the stored flags, the board's error
// events, the cleans run without cleaner and the days a dose failed.

#include "AutoClean.h"

#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Password.h"

#include <QMetaEnum>
#include <QSettings>

namespace {

// A stored list without the empty entry an empty value reads as.
QStringList storedList(const QSettings *records, const QString &key)
{
    QStringList list = records->value(key).toStringList();
    list.removeAll(QString());
    return list;
}

} // namespace

void AutoClean_c::raiseEvent(const QString &name)
{
    if (!EventManager.isActive(name))
        EventManager.activate(name);
}

void AutoClean_c::clearEvent(const QString &name)
{
    if (EventManager.isActive(name))
        EventManager.deActivate(name);
}

void AutoClean_c::slot_TankEventsUpdate()
{
    // The event tables are loaded before init.
    if (!m_Initialized)
        return;
    QStringList clear;
    QStringList raise;
    if (!m_detected || m_onboardTankInvalid) {
        clear << DRAVEL_EVENT_ID_AUTOCLEAN_INTERNAL_EMPTY << DRAVEL_EVENT_ID_AUTOCLEAN_CONTAINER_LOW;
    } else if (m_onboardTankEmpty) {
        raise << DRAVEL_EVENT_ID_AUTOCLEAN_INTERNAL_EMPTY;
        clear << DRAVEL_EVENT_ID_AUTOCLEAN_CONTAINER_LOW;
    } else {
        clear << DRAVEL_EVENT_ID_AUTOCLEAN_INTERNAL_EMPTY;
        (m_onboardTankLow ? raise : clear) << DRAVEL_EVENT_ID_AUTOCLEAN_CONTAINER_LOW;
    }
    // The under-counter container is not part of this unit.
    clear << DRAVEL_EVENT_ID_AUTOCLEAN_UNDER_COUNTER_INVALID << DRAVEL_EVENT_ID_AUTOCLEAN_UNDER_COUNTER_EMPTY;
    for (const QString &name : clear)
        clearEvent(name);
    for (const QString &name : raise)
        raiseEvent(name);

    // The lockout follows the stored flags, detected or not.
    bool lockout = false;
    if (m_onboardTankInvalid)
        lockout = true;
    else if (m_onboardTankEmpty)
        lockout = m_NumAllowedHotWaterCleans == 0 || hotWaterCleansGet().size() >= int(m_NumAllowedHotWaterCleans);
    if (lockout)
        raiseEvent(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);
    else
        clearEvent(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);

    if (!m_onboardTankInvalid && !m_onboardTankEmpty)
        hotWaterCleansClear();
}

void AutoClean_c::slot_IOErrorChanged()
{
    // Never cleared here: acknowledgement or a restart ends them.
    const auto it = RAVOEventMap.constFind(m_IOErrorVal);
    if (it != RAVOEventMap.constEnd())
        raiseEvent(it.value());
}

void AutoClean_c::slot_InvalidDetectedUpdate(AutoCleanContract_c::enum_State state, bool set)
{
    qCDebug(log_AutoClean).noquote() << logPrefix("slot_InvalidDetectedUpdate") << stateName(state) << set;
    if (state == STATE_CMD_TO_DOSE_CONFIRM && set)
        EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_AUTOCLEAN_INTERNAL_INVALID);
}

bool AutoClean_c::tankLockOut()
{
    return EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);
}

void AutoClean_c::tankLockOutClear()
{
    clearEvent(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);
}

bool AutoClean_c::activeNoticePresent() const
{
    for (const QString &name : RAVOEventMap) {
        if (EventManager.isActive(name))
            return true;
    }
    return EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
}

// ---- hot-water cleans

QStringList AutoClean_c::hotWaterCleansGet() const
{
    return m_RAVOData ? storedList(m_RAVOData, keyHotWaterCleanCleans) : QStringList();
}

void AutoClean_c::hotWaterCleanCleansSet(const QStringList &uids)
{
    writeRecord(keyHotWaterCleanCleans, uids);
}

void AutoClean_c::hotWaterCleansAdd(const QString &altCleanUID)
{
    const QString uid = altCleanUID.isEmpty() ? m_CleaningUID : altCleanUID;
    QStringList cleans = hotWaterCleansGet();
    if (uid.isEmpty() || cleans.contains(uid))
        return;
    cleans << uid;
    hotWaterCleanCleansSet(cleans);
    qCDebug(log_AutoClean).noquote() << "Hot Water Clean added:  " << cleans.join(QLatin1Char(','));
    EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_AUTOCLEAN_HOT_WATER_ONLY);
    emit sig_NumHotWaterCleansChanged();
}

void AutoClean_c::hotWaterCleansClear()
{
    if (hotWaterCleansGet().isEmpty())
        return;
    hotWaterCleanCleansSet(QStringList());
    emit sig_NumHotWaterCleansChanged();
}

void AutoClean_c::slot_EmptyDetectedUpdate(AutoCleanContract_c::enum_State state, bool set)
{
    qCDebug(log_AutoClean).noquote() << logPrefix("slot_EmptyDetectedUpdate") << stateName(state) << set;
    switch (state) {
    case STATE_CMD_TO_DOSE_CONFIRM:
        // The tank counts as empty before the clean is recorded: recorded
        // first, the tank events' update (still not empty) would wipe the
        // record of the first dose to run dry at once.
        onboardTankEmptySet(set);
        if (set)
            hotWaterCleansAdd(QString());
        break;
    case STATE_CMD_TO_DRAIN_CONFIRM:
    case STATE_CMD_TO_RECLAIM_CONFIRM:
        onboardTankEmptySet(set);
        break;
    default:
        break;
    }
}

quint16 AutoClean_c::cleansRemainingGet() const
{
    const int recorded = Password.accessLevel() == Password_c::FACTORY ? 0 : hotWaterCleansGet().size();
    const int allowed = m_NumAllowedHotWaterCleans;
    const int hot = recorded < allowed ? allowed - recorded : 0;
    switch (m_CleanerRemainingStatus) {
    case OK:
    case REFILL_NEEDED:
        // A stored dose of 0 cannot divide: only the hot-water part.
        return quint16(hot + (m_BrewerDoseVol > 0 ? m_TankVolCurrent / m_BrewerDoseVol : 0));
    case HOT_WATER_ONLY_EMPTY:
    case HOT_WATER_ONLY_INVALID:
        return quint16(hot);
    case LOCKED_INVALID:
    case LOCKED_EMPTY:
        break;
    }
    return 0;
}

QStringList AutoClean_c::errorDuringDoseHotWaterCleansGet() const
{
    return m_RAVOData ? storedList(m_RAVOData, keyErrorDuringDoseHotWaterClean) : QStringList();
}

void AutoClean_c::setRAVOErrorDuringDoseHotWaterClean(bool set)
{
    if (!set) {
        writeRecord(keyErrorDuringDoseHotWaterClean, QStringList());
        return;
    }
    const QString today = DateTime.getCurrentTime().date().toString(Qt::TextDate);
    QStringList days = errorDuringDoseHotWaterCleansGet();
    if (days.contains(today))
        return;
    days << today;
    writeRecord(keyErrorDuringDoseHotWaterClean, days);
}

bool AutoClean_c::errorDuringDoseHotWaterCleansLockout()
{
    return errorDuringDoseHotWaterCleansGet().size() > int(m_NumAllowedHotWaterCleans);
}
