/*
 * Stores a changed field and then announces it through one signal shared by all three; an equal
 * value returns early, so a binding writing it back cannot loop.
 */
#include "Scheduler_DayOfWeekConfigModel.h"

void Scheduler_DayOfWeekConfigModel_c::setDayOfWeekTranslated(const QString &v)
{
    if (v == m_dayOfWeekTranslated)
        return;
    m_dayOfWeekTranslated = v;
    emit signalDayOfWeekChanged();
}

void Scheduler_DayOfWeekConfigModel_c::setDayOfWeek(const QString &v)
{
    if (v == m_dayOfWeek)
        return;
    m_dayOfWeek = v;
    emit signalDayOfWeekChanged();
}

void Scheduler_DayOfWeekConfigModel_c::setDayEnabled(bool v)
{
    if (v == m_dayEnabled)
        return;
    m_dayEnabled = v;
    emit signalDayOfWeekChanged();
}
