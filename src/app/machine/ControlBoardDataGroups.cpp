// Service data groups: the points of a sensor, torque, pressure or brew
// group collected while it is received, written to the test log and
// forwarded at its end; the hour's average torque from the test log.

#include "ControlBoard.h"

#include "DataGroupRxResults.h"
#include "Model.h"

#include <QDebug>
#include <QMetaEnum>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {
// The board's raw field value of a point: engineering value / scale, rounded
// (half away from zero when signed; negative unsigned values become 0).
quint32 rawValue(const DataGroupRxResults_c *r)
{
    float v = r->engrValueGet();
    // A scale below 1e-8, zero included, leaves the value undivided and so avoids a division by
    // zero. A value of 12.5 with scale 0.1 gives 125.
    if (r->scaleGet() >= 1e-8f)
        v = v / r->scaleGet();
    // Going through qint32 keeps the two's complement bits: -2.5 rounds to -3 and becomes
    // 0xFFFFFFFD, whose low bytes are still -3 when a caller cuts it to two bytes.
    if (r->signedGet())
        return quint32(qint32(std::round(double(v))));
    return v < 0 ? 0 : quint32(std::floor(double(v) + 0.5));
}

// Drops the unit after a number: "93.5 C" gives "93.5". Text without a blank comes back whole.
QString beforeBlank(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}
} // namespace

// The list is new but its pointers are the live points, which dataGroupRxResultsDataSet and
// dataGroupRxResultsDataClear delete. Callers must not keep them across those calls.
QList<QObject *> ControlBoard_c::dataGroupRxResultsValuesGet() const
{
    QList<QObject *> list;
    for (DataGroupRxResults_c *r : m_DataGroupRxResultsList)
        list << r;
    return list;
}

void ControlBoard_c::dataGroupRxResultsDataSet(quint16 elementId, quint8 subsystem, const QString &value)
{
    // Walks backwards so that removing an entry does not shift the ones still to be visited. A
    // repeated element and subsystem thus replaces the earlier point and moves to the end of the
    // list.
    for (int i = m_DataGroupRxResultsList.size() - 1; i >= 0; --i) {
        DataGroupRxResults_c *r = m_DataGroupRxResultsList.at(i);
        if (r->elementIdGet() == elementId && r->subSysGet() == subsystem) {
            m_DataGroupRxResultsList.removeAt(i);
            delete r;
        }
    }
    m_DataGroupRxResultsList << new DataGroupRxResults_c(elementId, subsystem, quint16(m_GroupDataRxMode), value, QString(), this);
    emit sig_DataGroupRxResultsChange();
}

void ControlBoard_c::dataGroupRxResultsDataClear()
{
    qDeleteAll(m_DataGroupRxResultsList);
    m_DataGroupRxResultsList.clear();
    emit sig_DataGroupRxResultsChange();
}

void ControlBoard_c::slot_DataGroupRxModeSet(quint16 mode)
{
    if (mode == m_GroupDataRxMode)
        return;
    // Kept because logging needs the mode that is ending.
    const enum_GroupRxModes ended = m_GroupDataRxMode;
    // Old points are cleared when a group starts, not when it ends, so the last group stays
    // readable until the next one. Logging and forwarding happen only on the change to
    // GROUP_RX_MODE_NONE.
    if (mode != GROUP_RX_MODE_NONE) {
        dataGroupRxResultsDataClear();
    } else {
        logBrewMechGroupData(ended, m_DataGroupRxResultsList);
        forwardDataOnToQUELMlink(m_DataGroupRxResultsList);
        if (ended == GROUP_RX_MODE_BREW)
            sendBrewMechGroupDataToQUELMlink(m_DataGroupRxResultsList);
    }
    m_GroupDataRxMode = enum_GroupRxModes(mode);
}

void ControlBoard_c::forwardDataOnToQUELMlink(const QList<DataGroupRxResults_c *> &results)
{
    for (const DataGroupRxResults_c *r : results) {
        if (!r->qlLogGet())
            continue;
        // The message is the subsystem byte followed by the raw value, highest byte first.
        // Subsystem 1 with raw value 300 in two bytes gives 01 01 2C.
        const quint32 v = rawValue(r);
        QByteArray data(1, char(r->subSysGet()));
        for (int i = r->dataSizeGet() - 1; i >= 0; --i)
            data.append(char((v >> (8 * i)) & 0xFF));
        if (m_services.linkSendData)
            m_services.linkSendData(r->elementIdGet(), data);
    }
}

void ControlBoard_c::logBrewMechGroupData(enum_GroupRxModes mode, const QList<DataGroupRxResults_c *> &results)
{
    // valueToKey returns null for a value outside the enumeration; the mode name is then logged
    // empty.
    const char *key = QMetaEnum::fromType<enum_GroupRxModes>().valueToKey(mode);
    const QString modeName = key ? QString::fromLatin1(key) : QString();
    for (const DataGroupRxResults_c *r : results)
        brewMechDataAdd({Model.serialNumberStringGet(), modeName, QString::number(r->elementIdGet()), r->nameGet(),
                         QString::number(r->subSysGet()), r->engrValueStrGet(), beforeBlank(r->englishValueStrGet()),
                         beforeBlank(r->metricValueStrGet()), r->extDataGet()});
}

void ControlBoard_c::sendBrewMechGroupDataToQUELMlink(const QList<DataGroupRxResults_c *> &results)
{
    // Without a time stamp there is no brew to report. The stamp is cleared at the end, usable or
    // not, so each one serves for a single report at most.
    if (m_BrewGroupData_TimeStamp.isNull())
        return;
    struct Figure
    {
        quint16 id;
        quint8 subsystem;
        bool isSigned;
    };
    // The order here is the order of the values sent. A figure that was not received stays 0.
    static const Figure figures[] = {{242, 8, true}, {363, 1, false}, {612, 7, true}, {241, 1, true}, {618, 1, false}};
    QList<qint32> values{0, 0, 0, 0, 0};
    bool usable = true;
    for (const DataGroupRxResults_c *r : results) {
        // One point of another size makes the whole group unusable, even if it is none of the five
        // figures.
        if (r->dataSizeGet() != 2) {
            usable = false;
            continue;
        }
        for (int i = 0; i < 5; ++i) {
            if (r->elementIdGet() != figures[i].id || r->subSysGet() != figures[i].subsystem)
                continue;
            const quint16 raw = quint16(rawValue(r) & 0xFFFF);
            // The sign flag decides how the 16 bits are read: 0xFFFE is -2 when signed and 65534
            // when unsigned.
            values[i] = figures[i].isSigned ? qint32(qint16(raw)) : qint32(raw);
        }
    }
    if (usable && m_services.linkSendBrewMechData)
        m_services.linkSendBrewMechData(m_BrewGroupData_TimeStamp, values);
    m_BrewGroupData_TimeStamp = QDateTime();
}

float ControlBoard_c::brewChamberAvgTorqueGet(quint8 subsystem)
{
    // Held until the function returns, so the query and the reading of its result both happen
    // under the log's lock.
    QMutexLocker lock(logMutexGet());
    const QString sql = QStringLiteral("SELECT avg(RawValue) FROM tblBrewMechLog WHERE DateTime > datetime('now', 'localtime', '-60 minutes') "
                                       "AND ElementId = ? AND SubSystemVal = ?");
    qDebug().noquote() << sql << subsystem;
    QSqlQuery q(testLogDatabase());
    if (!q.prepare(sql)) {
        qDebug().noquote() << "Average Torque query error" << sql << ":" << q.lastError().text();
        return 0;
    }
    // Both values are bound as text, the form in which logBrewMechGroupData hands them to the log.
    q.addBindValue(QStringLiteral("826"));
    q.addBindValue(QString::number(subsystem));
    if (!q.exec()) {
        qDebug().noquote() << "Average Torque query error" << sql << ":" << q.lastError().text();
        return 0;
    }
    // avg() over no rows still returns one row, holding NULL, hence the second check. A result of
    // 0 can therefore mean no data, a query error or a true average of zero.
    const float average = q.next() && !q.value(0).isNull() ? q.value(0).toFloat() : 0.0f;
    qDebug() << "Average Torque: " << average;
    return average;
}
