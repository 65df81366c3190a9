#pragma once

#include "GroupSave.h"
#include "Seam.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;

// The clock service: the current date and time in the forms screens need, an
// editable copy (the captured date-time) that the clock screen and the
// connectivity link change field by field and then save into the system clock
// and the real-time clock, and the minute and hourly chimes.
class DateTime_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool modified READ modified NOTIFY signalModified)

public:
    static constexpr int minutePeriodMs = 60000;
    // Captured date-times stay between these years.
    static constexpr int firstYear = 2000;
    static constexpr int lastYear = 2037;

    explicit DateTime_c(QObject *parent = nullptr);

    void init();

    // Seams. The clock the service reads (tests drive it), and where the
    // machine event of a clock change goes (the event registry connects it).
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);
    using MachineEventSink = std::function<void(const QString &eventName)>;
    void setMachineEventSink(MachineEventSink sink);
    // Where runTimeGet reads the run time: main gives it the clock of the
    // machine timers (MachineTimer_c::nowMs), so that under their manual test
    // clock every run-time measurement moves with it. Empty, runTimeGet reads
    // the service's own elapsed timer.
    Seam_c<quint64()> runTimeSource{"DateTime.runTimeSource <- machine control"};
    // Period of the minute timer (tests shorten it).
    void setMinuteTimerPeriod(int ms) { m_minutePeriod = ms; }

    // Current time
    Q_INVOKABLE QDateTime getCurrentTime() const;
    Q_INVOKABLE QString getCurrentDate() const;
    Q_INVOKABLE QString getFirstOfThisMonth() const;
    Q_INVOKABLE QString getCurrentTimeString(bool twentyFourHr = false) const;
    Q_INVOKABLE qint8 getCurrent12Hour() const;
    Q_INVOKABLE qint8 getCurrent24Hour() const;
    Q_INVOKABLE qint8 getCurrentMinute() const;
    Q_INVOKABLE qint8 getCurrentSecond() const;
    Q_INVOKABLE qint8 getCurrentPM() const;
    Q_INVOKABLE qint8 getCurrentMonth() const;
    Q_INVOKABLE qint8 getCurrentDay() const;
    Q_INVOKABLE qint8 getCurrentYear() const;
    Q_INVOKABLE qint8 getCurrentDayOfWeek() const;
    Q_INVOKABLE quint64 runTimeGet() const;
    Q_INVOKABLE QStringList getDaysOfTheWeek() const;
    Q_INVOKABLE QString getDayOfTheWeekFromIndex(int index) const;

    // Captured date-time
    Q_INVOKABLE void captureCurrentTime();
    Q_INVOKABLE QDateTime getCapturedTime() const { return CapturedDateTime; }
    Q_INVOKABLE QString getCapturedDate() const;
    Q_INVOKABLE qint8 getCaptured12Hour() const;
    Q_INVOKABLE qint8 getCaptured24Hour() const;
    Q_INVOKABLE qint8 getCapturedMinute() const;
    Q_INVOKABLE qint8 getCapturedSecond() const;
    Q_INVOKABLE qint8 getCapturedPM() const;
    Q_INVOKABLE qint8 getCapturedMonth() const;
    Q_INVOKABLE qint8 getCapturedDay() const;
    Q_INVOKABLE qint8 getCapturedYear() const;
    Q_INVOKABLE void addCapturedYear();
    Q_INVOKABLE void addCapturedMonth();
    Q_INVOKABLE void addCapturedDay();
    Q_INVOKABLE void addCapturedHour();
    Q_INVOKABLE void addCapturedMinute();
    Q_INVOKABLE void addCapturedSecond();
    Q_INVOKABLE void subtractCapturedYear();
    Q_INVOKABLE void subtractCapturedMonth();
    Q_INVOKABLE void subtractCapturedDay();
    Q_INVOKABLE void subtractCapturedHour();
    Q_INVOKABLE void subtractCapturedMinute();
    Q_INVOKABLE void subtractCapturedSecond();
    Q_INVOKABLE void setCapturedAMPM(quint8 AMPM);
    Q_INVOKABLE void setCapturedDate(const QString &newDate);
    Q_INVOKABLE void setCapturedMonth(quint8 month);
    Q_INVOKABLE void setCapturedDay(quint8 day);
    Q_INVOKABLE void setCapturedYear(quint16 year);
    Q_INVOKABLE void setCapturedHour(quint8 hour);
    Q_INVOKABLE void setCapturedMinute(quint8 minute);
    Q_INVOKABLE void setCapturedSecond(quint8 second);
    bool modified() const { return m_Modified; }
    Q_INVOKABLE void saveCapturedTime();
    // Saves held by a settings group of the cloud.
    bool groupSaveActiveGet() const { return m_GroupSave.holding(); }

public slots:
    void slot_Save();
    void slot_GroupSettingSaveSet(quint8 cmd);
    void slot_HourlyTimeCheck();
    void slot_MinuteChime();

signals:
    void signalModified();
    void sig_DateTimeSave();
    void sig_HourlyChime();
    void sig_MinuteChime();

private:
    static qint8 hour12(int hour24);
    bool capturedBeforeLastDay() const;
    QDateTime &captured();
    void changeCaptured(const QDateTime &value);
    void setCapturedDateClamped(int year, int month, int day);
    void setCapturedTimeField(int hour, int minute, int second);

    QDateTime CapturedDateTime;
    QElapsedTimer RunningTimer;
    QTimer *mptr_MinuteTimer = nullptr;
    qint8 m_lastHourChime = -1;
    bool m_Modified = false;
    GroupSave_c m_GroupSave;
    const QStringList dayOfWeek;
    Clock m_clock;
    Seam_c<void(const QString &eventName)> m_machineEvent{"DateTime.machineEventSink <- event registry"};
    void registerConsoleCommand();
    int m_minutePeriod = minutePeriodMs;
};

extern DateTime_c DateTime;
