// QuelmLink_c: the hourly and daily pushes to the cloud (GUI thread, on the
// clock's chimes) and the first-connect asset send.

#include "QuelmLink.h"

#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Settings.h"

#include <QDebug>
#include <QSettings>

namespace {

// How far back report data is sent; changed by the cloud's resets, kept
// until the program restarts.
int lookBackDays = QuelmLink_c::LOOK_BACK_DAYS_DEFAULT;
// The first-connect asset send has not happened in this run.
bool firstTime = true;

// The first two keys hold dates in m_DayPartData and m_StatusData, the third a count in
// m_QuelmLinkSettings. Renaming one would lose the value already stored.
const QString kDayPartKey = QStringLiteral("DayPartLastSendDate");
const QString kStatusKey = QStringLiteral("StatusLastSendDate");
const QString kLastSentRecipeCount = QStringLiteral("QuelmlinkLastSentRecipeCount");

// A group request as the cloud's own request would queue it.
void queueGroup(quint16 groupId, const QByteArray &data = QByteArray())
{
    const auto &requests = QuelmLinkData.table(QuelmLinkComm_c::QL_MSG_REQUEST);
    // A group without a handler yields an empty one, and the request is dropped silently. The
    // length is passed as one byte, so data must stay within 255 bytes.
    const auto handler = requests.value(groupId);
    if (handler)
        handler(quint8(data.size()), reinterpret_cast<const quint8 *>(data.constData()));
}

bool upgradeRunning()
{
    return EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
}

} // namespace

int QuelmLink_c::lookBackDaysGet() const
{
    return lookBackDays;
}

// Both chimes are disconnected first so that repeated calls cannot stack connections. The minute
// chime serves as the retry: it stays connected until a send succeeds in being queued, then the
// hourly one takes over.
void QuelmLink_c::chooseHourlyChime(bool hourly)
{
    disconnect(&DateTime, &DateTime_c::sig_HourlyChime, this, &QuelmLink_c::slot_HourlyPushSend);
    disconnect(&DateTime, &DateTime_c::sig_MinuteChime, this, &QuelmLink_c::slot_HourlyPushSend);
    if (hourly)
        connect(&DateTime, &DateTime_c::sig_HourlyChime, this, &QuelmLink_c::slot_HourlyPushSend);
    else
        connect(&DateTime, &DateTime_c::sig_MinuteChime, this, &QuelmLink_c::slot_HourlyPushSend);
    m_HourlyOnHourly = hourly;
}

void QuelmLink_c::slot_HourlyPushSend()
{
    // Leaves before the chime is chosen, so a disabled link keeps the connection it had.
    if (!m_Enabled)
        return;
    bool hourly = false;
    if (m_LoggerStatus.CloudConnect && !upgradeRunning()) {
        qDebug().noquote() << "Hourly Send of statistic data";
        queueGroup(QuelmLinkData_c::ID_GROUP_STATISTICS);
        // A send of all assets within the last 55 minutes carried the status.
        const bool assetsJustSent = m_AllAssetsSentAt.isValid()
                                    && m_AllAssetsSentAt.secsTo(DateTime.getCurrentTime()) <= ALL_ASSETS_HOLD_MINUTES * 60;
        // A cellular gateway gets no hourly status, only the daily one. The hold is inclusive:
        // with 55 minutes, assets sent 3300 seconds ago still suppress the status.
        if (m_LoggerStatus.Type != QuelmLinkData_c::QL_GATEWAY_TYPE_CELLULAR && !assetsJustSent) {
            qDebug().noquote() << "Hourly Send of Status data";
            queueGroup(QuelmLinkData_c::ID_GROUP_STATUS);
        }
        hourly = true;
    }
    chooseHourlyChime(hourly);
}

void QuelmLink_c::slot_DailyPushSendCheck()
{
    if (!m_Enabled)
        return;
    checkAndSendDayPartData();
    checkAndSendStatusData();
}

// Queues at most one day per call, so a backlog is worked off over successive calls, oldest day
// first.
void QuelmLink_c::checkAndSendDayPartData()
{
    if (!m_DayPartData)
        return;
    const QDate today = DateTime.getCurrentTime().date();
    const QDate oldest = today.addDays(lookBackDays);
    QDate day = m_DayPartData->contains(kDayPartKey) ? m_DayPartData->value(kDayPartKey).toDate().addDays(1) : oldest;
    // With today 10 June and a look-back of -7, the oldest day is 3 June: a stored 5 June gives 6
    // June, a stored 1 June gives 3 June. A stored date of today or later also restarts at the
    // oldest.
    if (!day.isValid() || day < oldest || day > today)
        day = oldest;
    // Today is not over, so yesterday is the last day reported. The stored date stays untouched
    // here, and the same day is tried again at the next check.
    if (day >= today || !m_LoggerStatus.CloudConnect || upgradeRunning()) {
        m_DayPartData->sync();
        return;
    }
    QByteArray data;
    data.append(char(255));
    data.append(char(255));
    // The date takes three bytes, with the year counted from 2000: 3 June 2031 becomes 31, 6, 3.
    data.append(char(day.year() - 2000));
    data.append(char(day.month()));
    data.append(char(day.day()));
    queueGroup(QuelmLinkData_c::ID_GROUP_REPORT, data);
    qDebug().noquote() << "Daily Send of Report data - " << day.toString(Qt::ISODate);
    // Counted as sent once queued: the transport's own delivery failures do
    // not roll the day back.
    m_DayPartData->setValue(kDayPartKey, day);
    m_DayPartData->sync();
}

void QuelmLink_c::checkAndSendStatusData()
{
    if (!m_StatusData)
        return;
    const QDate today = DateTime.getCurrentTime().date();
    const QDate yesterday = today.addDays(-1);
    QDate last = m_StatusData->contains(kStatusKey) ? m_StatusData->value(kStatusKey).toDate() : yesterday;
    // Dates outside yesterday and today become yesterday, so a long gap leads to one send, not one
    // per missed day, and a stored future date cannot block sending.
    if (!last.isValid() || last < yesterday || last > today)
        last = yesterday;
    if (last >= today)
        return;
    if (!m_LoggerStatus.CloudConnect || upgradeRunning())
        return;
    queueGroup(QuelmLinkData_c::ID_GROUP_STATUS);
    qDebug().noquote() << "Daily Send of status data - " << today.toString(Qt::ISODate);
    m_StatusData->setValue(kStatusKey, today);
    m_StatusData->sync();
}

void QuelmLink_c::resendDayPartCounts(quint8 daysBack)
{
    // Kept as a negative offset for addDays(): 7 days back is stored as -7. Removing the stored
    // date below makes the next check start from that oldest day.
    lookBackDays = -int(daysBack);
    if (!m_DayPartData)
        return;
    m_DayPartData->remove(kDayPartKey);
    m_DayPartData->sync();
}

void QuelmLink_c::slot_LoggerCloudStatusChanged()
{
    if (!m_LoggerStatus.CloudConnect || !firstTime)
        return;
    // Cleared before the sends, so later status changes, even one raised during them, do not start
    // a second round.
    firstTime = false;
    qDebug().noquote() << "**   First cloud connect - Request and send assets **";
    QuelmLinkData.sendReqForAssetData();
    QuelmLinkData.SendReqForLoggerStatus();
    QuelmLinkData.SendReqForFTLoggerStatus();
    QuelmLinkData.SendAllAssets();
}

void QuelmLink_c::slot_AllAssetsSent()
{
    serve([this] { m_AllAssetsSentAt = DateTime.getCurrentTime(); });
}

quint8 QuelmLink_c::getLastSentRecipeCount() const
{
    return quint8(m_QuelmLinkSettings->getValue(kLastSentRecipeCount, LAST_SENT_RECIPE_COUNT_DEFAULT).toInt() & 0xFF);
}

// slot_ReqRecipeUserSelectionAvailable() reads the old count before storing the new one: after 10
// recipes sent and 8 left, positions 8 and 9 are reported as unavailable.
void QuelmLink_c::setLastSentRecipeCount(quint8 count)
{
    m_QuelmLinkSettings->setValue(kLastSentRecipeCount, count);
    m_QuelmLinkSettings->saveModified();
}
