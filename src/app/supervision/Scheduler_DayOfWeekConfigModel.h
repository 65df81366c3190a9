#pragma once

#include <QObject>
#include <QString>

// One weekday row of the weekly schedule for the settings screen: the
// translated name, the English key name and whether the schedule acts on
// that day. Writes are not stored (Scheduler_c::dayOfWeekEnableSet stores).
class Scheduler_DayOfWeekConfigModel_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dayOfWeekTranslated READ dayOfWeekTranslated WRITE setDayOfWeekTranslated NOTIFY signalDayOfWeekChanged)
    Q_PROPERTY(QString dayOfWeek READ dayOfWeek WRITE setDayOfWeek NOTIFY signalDayOfWeekChanged)
    Q_PROPERTY(bool dayEnabled READ dayEnabled WRITE setDayEnabled NOTIFY signalDayOfWeekChanged)

public:
    explicit Scheduler_DayOfWeekConfigModel_c(QObject *parent = nullptr) : QObject(parent) {}

    QString dayOfWeekTranslated() const { return m_dayOfWeekTranslated; }
    QString dayOfWeek() const { return m_dayOfWeek; }
    bool dayEnabled() const { return m_dayEnabled; }
    void setDayOfWeekTranslated(const QString &v);
    void setDayOfWeek(const QString &v);
    void setDayEnabled(bool v);
    // The member alone, without the signal.
    void dayEnabledWrite(bool v) { m_dayEnabled = v; }

signals:
    void signalDayOfWeekChanged();

private:
    QString m_dayOfWeekTranslated;
    QString m_dayOfWeek;
    bool m_dayEnabled = false;
};
