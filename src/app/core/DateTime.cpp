/*
 * Reads the clock through one replaceable source and keeps a separate editable date-time that
 * reaches the system only on a save. Setters and steps work on the value from captured() and hand
 * the result to changeCaptured, which stores it, marks it modified and signals. slot_Save, which
 * m_GroupSave can hold back, leads to saveCapturedTime, which runs the system commands and clears
 * the mark. init() must run before slot_MinuteChime, since that slot starts the timer init()
 * creates; each timeout then checks for a new hour and emits the minute signal.
 */
#include "DateTime.h"

#include "CommandRunner.h"
#include "DravelEventIds.h"
#include "PlatformRoot.h"
#include "TestMessage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTimer>

// Built during static initialisation, before a QCoreApplication exists, so the constructor only
// stores the untranslated day names and the timer waits for init().
DateTime_c DateTime;

namespace {

// Pointers to literals need no run-time initialisation, so the table is ready when the constructor
// of DateTime, defined above it, reads it. QT_TRANSLATE_NOOP only marks the names; they are
// translated when asked for.
const char *const dayNames[] = {
    QT_TRANSLATE_NOOP("DateTime_c", "Monday"),   QT_TRANSLATE_NOOP("DateTime_c", "Tuesday"),
    QT_TRANSLATE_NOOP("DateTime_c", "Wednesday"), QT_TRANSLATE_NOOP("DateTime_c", "Thursday"),
    QT_TRANSLATE_NOOP("DateTime_c", "Friday"),   QT_TRANSLATE_NOOP("DateTime_c", "Saturday"),
    QT_TRANSLATE_NOOP("DateTime_c", "Sunday"),
};

QStringList dayNameList()
{
    QStringList out;
    for (const char *n : dayNames)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

DateTime_c::DateTime_c(QObject *parent)
    : QObject(parent)
    , dayOfWeek(dayNameList())
{
}

void DateTime_c::init()
{
    m_Modified = false;
    RunningTimer.start();
    // A second init() restarts the run time but must not connect again, or each timeout would
    // chime twice. Nothing here starts the timer; slot_MinuteChime does.
    if (!mptr_MinuteTimer) {
        mptr_MinuteTimer = new QTimer(this);
        connect(mptr_MinuteTimer, &QTimer::timeout, this, &DateTime_c::slot_HourlyTimeCheck);
        connect(mptr_MinuteTimer, &QTimer::timeout, this, &DateTime_c::sig_MinuteChime);
    }
    registerConsoleCommand();
}

// "datetime set yyyy-MM-dd hh:mm:ss": sets the clock the way the link
// application does (capture, set the fields, save), for a technician at the
// console.
void DateTime_c::registerConsoleCommand()
{
    static bool registered = false;
    // The flag is shared by all instances, so the command stays bound to the first one that ran
    // init().
    if (registered)
        return;
    registered = true;
    quelm::test_message()->registerCommand(QStringLiteral("^datetime set "), [this](const QString &rest) {
        const QDateTime when = QDateTime::fromString(rest.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!when.isValid() || when.date().year() < firstYear + 16 || when.date().year() > lastYear) {
            qWarning() << "datetime set: expected yyyy-MM-dd hh:mm:ss between 2016 and 2037";
            return;
        }
        // Starts the edit from the present time and clears the modified mark. Ending in slot_Save
        // instead of saveCapturedTime keeps a group hold in force for the console too.
        captureCurrentTime();
        setCapturedDate(when.date().toString(Qt::ISODate));
        setCapturedHour(quint8(when.time().hour()));
        setCapturedMinute(quint8(when.time().minute()));
        setCapturedSecond(quint8(when.time().second()));
        slot_Save();
    });
}

void DateTime_c::setClock(Clock clock) { m_clock = std::move(clock); }
void DateTime_c::setMachineEventSink(MachineEventSink sink) { m_machineEvent = std::move(sink); }

// Current time

QDateTime DateTime_c::getCurrentTime() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QString DateTime_c::getCurrentDate() const { return QLocale::c().toString(getCurrentTime().date(), QStringLiteral("yyyy-MM-dd")); }

QString DateTime_c::getFirstOfThisMonth() const
{
    // 2024-05-17 is cut to 2024-05- and becomes 2024-05-01.
    QString today = getCurrentDate();
    today.chop(2);
    return today + QStringLiteral("01");
}

QString DateTime_c::getCurrentTimeString(bool twentyFourHr) const
{
    return QLocale().toString(getCurrentTime().time(), twentyFourHr ? QStringLiteral("H:mm:ss ap") : QStringLiteral("h:mm:ss ap"));
}

// Hour 0 gives 12, 12 stays 12 and 13 gives 1.
qint8 DateTime_c::hour12(int hour24)
{
    const int h = hour24 % 12;
    return qint8(h == 0 ? 12 : h);
}

qint8 DateTime_c::getCurrent12Hour() const { return hour12(getCurrentTime().time().hour()); }
qint8 DateTime_c::getCurrent24Hour() const { return qint8(getCurrentTime().time().hour()); }
qint8 DateTime_c::getCurrentMinute() const { return qint8(getCurrentTime().time().minute()); }
qint8 DateTime_c::getCurrentSecond() const { return qint8(getCurrentTime().time().second()); }
qint8 DateTime_c::getCurrentPM() const { return getCurrentTime().time().hour() >= 12 ? 1 : 0; }
qint8 DateTime_c::getCurrentMonth() const { return qint8(getCurrentTime().date().month()); }
qint8 DateTime_c::getCurrentDay() const { return qint8(getCurrentTime().date().day()); }
qint8 DateTime_c::getCurrentYear() const { return qint8(getCurrentTime().date().year() - 2000); }
// Qt numbers Monday 1 to Sunday 7, while getDayOfTheWeekFromIndex takes 0 to 6, so subtract 1
// before passing this value there.
qint8 DateTime_c::getCurrentDayOfWeek() const { return qint8(getCurrentTime().date().dayOfWeek()); }

// In milliseconds when read from the own timer, and 0 until init() has started it.
quint64 DateTime_c::runTimeGet() const
{
    if (runTimeSource)
        return runTimeSource();
    return RunningTimer.isValid() ? quint64(RunningTimer.elapsed()) : 0;
}

QStringList DateTime_c::getDaysOfTheWeek() const
{
    QStringList out;
    for (const QString &d : dayOfWeek)
        out << QCoreApplication::translate("DateTime_c", d.toLatin1().constData());
    return out;
}

QString DateTime_c::getDayOfTheWeekFromIndex(int index) const
{
    if (index < 0 || index >= dayOfWeek.size())
        return QString();
    return QCoreApplication::translate("DateTime_c", dayOfWeek.at(index).toLatin1().constData());
}

// Captured date-time

void DateTime_c::captureCurrentTime()
{
    CapturedDateTime = getCurrentTime();
    m_Modified = false;
    emit signalModified();
}

// The captured value to change; one that was never captured starts from now,
// so no change can leave it invalid.
QDateTime &DateTime_c::captured()
{
    if (!CapturedDateTime.isValid())
        CapturedDateTime = getCurrentTime();
    return CapturedDateTime;
}

// An invalid value is dropped without a signal and the old one kept. A value equal to the old one
// still counts as a modification.
void DateTime_c::changeCaptured(const QDateTime &value)
{
    if (!value.isValid())
        return;
    CapturedDateTime = value;
    m_Modified = true;
    emit signalModified();
}

QString DateTime_c::getCapturedDate() const { return QLocale::c().toString(CapturedDateTime.date(), QStringLiteral("yyyy-MM-dd")); }
qint8 DateTime_c::getCaptured12Hour() const { return hour12(CapturedDateTime.time().hour()); }
qint8 DateTime_c::getCaptured24Hour() const { return qint8(CapturedDateTime.time().hour()); }
qint8 DateTime_c::getCapturedMinute() const { return qint8(CapturedDateTime.time().minute()); }
qint8 DateTime_c::getCapturedSecond() const { return qint8(CapturedDateTime.time().second()); }
qint8 DateTime_c::getCapturedPM() const { return CapturedDateTime.time().hour() >= 12 ? 1 : 0; }
qint8 DateTime_c::getCapturedMonth() const { return qint8(CapturedDateTime.date().month()); }
qint8 DateTime_c::getCapturedDay() const { return qint8(CapturedDateTime.date().day()); }
qint8 DateTime_c::getCapturedYear() const { return qint8(CapturedDateTime.date().year() - 2000); }

// Whether the captured date lies before 31 December of the last year: the
// limit for stepping forward by a day, an hour or a minute.
bool DateTime_c::capturedBeforeLastDay() const
{
    // 2037-12-30 passes and 2037-12-31 does not, whatever the time, so even a minute step within
    // that last day is refused.
    const int Y = getCapturedYear(), M = getCapturedMonth(), D = getCapturedDay();
    return Y <= 36 || (Y == 37 && (M <= 11 || D <= 30));
}

void DateTime_c::addCapturedYear()
{
    // 2036 is the last year that may step; Qt turns 29 February 2036 into 28 February 2037.
    if (captured().isValid() && getCapturedYear() <= 36)
        changeCaptured(CapturedDateTime.addYears(1));
}

void DateTime_c::addCapturedMonth()
{
    // Must come before the getters: an uncaptured date has year 0, which getCapturedYear narrows
    // from -2000 to 48, and the step would be refused.
    captured();
    const int Y = getCapturedYear(), M = getCapturedMonth();
    if (Y <= 36 || (Y == 37 && M <= 11))
        changeCaptured(CapturedDateTime.addMonths(1));
}

void DateTime_c::addCapturedDay()
{
    captured();
    if (capturedBeforeLastDay())
        changeCaptured(CapturedDateTime.addDays(1));
}

void DateTime_c::addCapturedHour()
{
    captured();
    // Carries over midnight: 23:30 on 2036-12-31 becomes 00:30 on 2037-01-01.
    if (capturedBeforeLastDay())
        changeCaptured(CapturedDateTime.addMSecs(3600000));
}

void DateTime_c::addCapturedMinute()
{
    captured();
    if (capturedBeforeLastDay())
        changeCaptured(CapturedDateTime.addMSecs(60000));
}

void DateTime_c::addCapturedSecond() { changeCaptured(captured().addMSecs(1000)); }

void DateTime_c::subtractCapturedYear()
{
    captured();
    // 2017 still steps down to 2016; from 2016 the call does nothing.
    if (getCapturedYear() >= 17)
        changeCaptured(CapturedDateTime.addYears(-1));
}

void DateTime_c::subtractCapturedMonth() { changeCaptured(captured().addMonths(-1)); }
void DateTime_c::subtractCapturedDay() { changeCaptured(captured().addDays(-1)); }
void DateTime_c::subtractCapturedHour() { changeCaptured(captured().addMSecs(-3600000)); }
void DateTime_c::subtractCapturedMinute() { changeCaptured(captured().addMSecs(-60000)); }
void DateTime_c::subtractCapturedSecond() { changeCaptured(captured().addMSecs(-1000)); }

void DateTime_c::setCapturedAMPM(quint8 AMPM)
{
    // 15 with AM gives 3 and 0 with PM gives 12; an hour already in the wanted half changes
    // nothing and sends no signal.
    const int h = captured().time().hour();
    if (AMPM != 0 && h < 12)
        setCapturedTimeField(h + 12, -1, -1);
    else if (AMPM == 0 && h >= 12)
        setCapturedTimeField(h - 12, -1, -1);
}

// Puts year, month and day in place, the day cut to the month's last day.
void DateTime_c::setCapturedDateClamped(int year, int month, int day)
{
    // Callers run captured() first, as the time of day comes from CapturedDateTime. 31 January
    // 2023 set to month 2 becomes 28 February; a later change to March keeps 28, since the earlier
    // day is not remembered.
    const int last = QDate(year, month, 1).daysInMonth();
    changeCaptured(QDateTime(QDate(year, month, qMin(day, last)), CapturedDateTime.time()));
}

void DateTime_c::setCapturedDate(const QString &newDate)
{
    const QDate d = QDate::fromString(newDate, Qt::ISODate);
    if (!d.isValid())
        return;
    captured();
    changeCaptured(QDateTime(d, CapturedDateTime.time()));
}

void DateTime_c::setCapturedMonth(quint8 month)
{
    if (month < 1 || month > 12)
        return;
    const QDate d = captured().date();
    setCapturedDateClamped(d.year(), month, d.day());
}

void DateTime_c::setCapturedDay(quint8 day)
{
    if (day < 1 || day > 31)
        return;
    const QDate d = captured().date();
    setCapturedDateClamped(d.year(), d.month(), day);
}

void DateTime_c::setCapturedYear(quint16 year)
{
    if (year < firstYear || year > lastYear)
        return;
    const QDate d = captured().date();
    setCapturedDateClamped(year, d.month(), d.day());
}

// Replaces the given time fields (-1 keeps one); milliseconds become 0.
void DateTime_c::setCapturedTimeField(int hour, int minute, int second)
{
    const QTime t = captured().time();
    // 0 is a real hour, minute and second, hence -1 for keeping: at 14:25:40, (-1, 0, -1) gives
    // 14:00:40.
    const QTime n(hour < 0 ? t.hour() : hour, minute < 0 ? t.minute() : minute, second < 0 ? t.second() : second, 0);
    changeCaptured(QDateTime(CapturedDateTime.date(), n));
}

void DateTime_c::setCapturedHour(quint8 hour)
{
    if (hour <= 23)
        setCapturedTimeField(hour, -1, -1);
}

void DateTime_c::setCapturedMinute(quint8 minute)
{
    if (minute <= 59)
        setCapturedTimeField(-1, minute, -1);
}

void DateTime_c::setCapturedSecond(quint8 second)
{
    if (second <= 59)
        setCapturedTimeField(-1, -1, second);
}

// 17 May 2024 08:09:30 is passed to date as 051708092024.30, formatted with the C locale so the
// digits stay plain. Without a valid capture no command runs and no signal goes out.
void DateTime_c::saveCapturedTime()
{
    if (!CapturedDateTime.isValid()) {
        qWarning() << "DateTime_c::saveCapturedTime: nothing captured, clock left as it is";
        return;
    }
    // date MMDDhhmmYYYY.ss
    const QString setting = QLocale::c().toString(CapturedDateTime, QStringLiteral("MMddHHmmyyyy.ss"));
    qDebug() << "date" << setting;
    CommandRunner::run(QStringLiteral("date"), {setting});
    CommandRunner::run(QStringLiteral("/bin/sh"), {PlatformRoot::path(QStringLiteral("/etc/init.d/save-rtc.sh"))});
    // Copies the system time to the hardware clock, so it has to follow date.
    CommandRunner::run(QStringLiteral("hwclock"), {QStringLiteral("-w")});
    if (m_machineEvent)
        m_machineEvent(DRAVEL_EVENT_ID_DATE_TIME_CHANGE_USER);
    // Cleared before the signals, so a slot that reads modified() sees the saved state.
    m_Modified = false;
    emit signalModified();
    emit sig_DateTimeSave();
}

void DateTime_c::slot_Save()
{
    // A save asked for during a hold is not queued here; the edits just stay in CapturedDateTime.
    if (!m_GroupSave.holding())
        saveCapturedTime();
}

void DateTime_c::slot_GroupSettingSaveSet(quint8 cmd)
{
    // command() decides whether cmd calls for a save; slot_Save then asks holding() again, so
    // nothing is written while a hold lasts.
    if (m_GroupSave.command(cmd))
        slot_Save();
}

void DateTime_c::slot_HourlyTimeCheck()
{
    const qint8 hour = getCurrent24Hour();
    // Compares hours instead of waiting for minute 0, so a late timeout still chimes, and so does
    // a clock change to another hour. m_lastHourChime starts at -1, so the first check emits at
    // whatever time it runs.
    if (hour != m_lastHourChime) {
        m_lastHourChime = hour;
        emit sig_HourlyChime();
    }
}

void DateTime_c::slot_MinuteChime()
{
    if (!mptr_MinuteTimer)
        return;
    // Restarts a running timer, which also takes over a period set since. Timeouts count from this
    // call, not from the full minute.
    mptr_MinuteTimer->start(m_minutePeriod);
}
