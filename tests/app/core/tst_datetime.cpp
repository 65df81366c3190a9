// The clock service: captured-time steps and limits, the clock commands as
// recorded on the development root, group saves and the chimes.
#include "DateTime.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The time the service sees: initTestCase() installs a clock that returns this variable, so time
// stands still until a test assigns a new value.
QDateTime g_now;
// Machine events in the order the service reports them; init() empties the list before each test
// and each data row, so counts start at zero.
QStringList g_events;
} // namespace

// Runs against the one shared DateTime object, whose state outlives a test. A test therefore
// captures its own start time first and then compares the captured value, the signals, the
// recorded commands and the machine events. Only the command record, the event list and a held
// group are reset between tests.
class TestDateTime : public QObject
{
    Q_OBJECT

    static QDateTime at(int y, int mo, int d, int h = 10, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    }
    // Moves the clock and then takes it over as the captured time. The tests also rely on this
    // clearing the modified flag: a refused step expects modified() to be false even when the row
    // before it changed the value.
    void capture(const QDateTime &t)
    {
        g_now = t;
        DateTime.captureCurrentTime();
    }
    // Keeps the recorded order, which the save test compares, and drops commands that do not
    // belong to setting the clock.
    QStringList clockCommands() const
    {
        QStringList out;
        for (const QString &c : TestRoot::recordedCommands())
            if (c.startsWith("date ") || c.startsWith("hwclock") || c.contains("save-rtc.sh"))
                out << c;
        return out;
    }

private slots:
    void initTestCase()
    {
        DateTime.setClock([] { return g_now; });
        DateTime.setMachineEventSink([](const QString &e) { g_events << e; });
        // Set before init() so that a clock read there gets a valid time and not the null
        // QDateTime that g_now starts as.
        g_now = at(2024, 9, 17);
        DateTime.init();
    }
    void init()
    {
        TestRoot::clear();
        g_events.clear();
        // 255 abandons a group without saving. The groupSaves row that ends with 7 leaves its
        // group open, and later saves would be held back without this.
        DateTime.slot_GroupSettingSaveSet(255);
    }

    void steps_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QDateTime>("expected"); // invalid: refused
        // A default-constructed QDateTime is invalid, which is how steps() recognises a row whose
        // step must change nothing.
        const QDateTime refused;
        // From this day each forward step except the second is refused, even when the result would
        // stay inside the day, such as 10:00 plus one hour.
        const QDateTime lastDay = at(2037, 12, 31, 10);
        QTest::newRow("last day: add hour") << lastDay << "+h" << refused;
        QTest::newRow("last day: add minute") << lastDay << "+mi" << refused;
        QTest::newRow("last day: add day") << lastDay << "+d" << refused;
        QTest::newRow("last day: add month") << lastDay << "+mo" << refused;
        QTest::newRow("last day: add year") << lastDay << "+y" << refused;
        QTest::newRow("last day: add second") << lastDay << "+s" << at(2037, 12, 31, 10, 0, 1);
        QTest::newRow("last day: subtract hour") << lastDay << "-h" << at(2037, 12, 31, 9);
        // The start day decides: 23:30 on 30 December may still step to 00:30 on the last day.
        QTest::newRow("day before: add hour crosses midnight") << at(2037, 12, 30, 23, 30) << "+h" << at(2037, 12, 31, 0, 30);
        QTest::newRow("Nov 2037: add month") << at(2037, 11, 30) << "+mo" << at(2037, 12, 30);
        // 2016 is the lowest year a step may reach: 2016 to 2015 is refused, 2017 to 2016 in the
        // next row is accepted.
        QTest::newRow("2016: subtract year") << at(2016, 5, 1) << "-y" << refused;
        QTest::newRow("2017: subtract year") << at(2017, 5, 1) << "-y" << at(2016, 5, 1);
        QTest::newRow("2036: add year") << at(2036, 5, 1) << "+y" << at(2037, 5, 1);
        QTest::newRow("2037: add year") << at(2037, 5, 1) << "+y" << refused;
        // There is no 31 February, so the day is cut to the end of the month, the 29th in leap
        // year 2024. The next row cuts 29 February to the 28th in 2025.
        QTest::newRow("31 Jan: add month") << at(2024, 1, 31) << "+mo" << at(2024, 2, 29);
        QTest::newRow("29 Feb: add year") << at(2024, 2, 29) << "+y" << at(2025, 2, 28);
        QTest::newRow("1 Mar: subtract day") << at(2024, 3, 1) << "-d" << at(2024, 2, 29);
        QTest::newRow("new year: subtract second") << at(2025, 1, 1, 0) << "-s" << at(2024, 12, 31, 23, 59, 59);
        QTest::newRow("subtract minute") << at(2025, 1, 1, 0) << "-mi" << at(2024, 12, 31, 23, 59);
        QTest::newRow("subtract month") << at(2024, 3, 31) << "-mo" << at(2024, 2, 29);
    }

    void steps()
    {
        QFETCH(QDateTime, start);
        QFETCH(QString, step);
        QFETCH(QDateTime, expected);
        capture(start);
        // Created after capture(), so that only signals from the step itself are counted.
        QSignalSpy modified(&DateTime, &DateTime_c::signalModified);
        // Each step text in steps_data() must be a key here: value() returns a null member pointer
        // for an unknown key, and calling through that is undefined.
        static const QHash<QString, void (DateTime_c::*)()> ops = {
            {"+y", &DateTime_c::addCapturedYear},        {"+mo", &DateTime_c::addCapturedMonth},
            {"+d", &DateTime_c::addCapturedDay},         {"+h", &DateTime_c::addCapturedHour},
            {"+mi", &DateTime_c::addCapturedMinute},     {"+s", &DateTime_c::addCapturedSecond},
            {"-y", &DateTime_c::subtractCapturedYear},   {"-mo", &DateTime_c::subtractCapturedMonth},
            {"-d", &DateTime_c::subtractCapturedDay},    {"-h", &DateTime_c::subtractCapturedHour},
            {"-mi", &DateTime_c::subtractCapturedMinute}, {"-s", &DateTime_c::subtractCapturedSecond}};
        (DateTime.*ops.value(step))();
        if (expected.isValid()) {
            QCOMPARE(DateTime.getCapturedTime(), expected);
            QCOMPARE(modified.count(), 1);
            QVERIFY(DateTime.modified());
        } else {
            QCOMPARE(DateTime.getCapturedTime(), start);
            QCOMPARE(modified.count(), 0);
            QVERIFY(!DateTime.modified());
        }
    }

    // Field setters: out-of-range values are ignored, impossible dates are
    // cut to the month, and the captured value never becomes invalid.
    void fieldSetters_data()
    {
        // Rows change one field of the start time set in fieldSetters(), 31 January 2024
        // 14:07:09.500. Expected values are written without the milliseconds.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDateTime>("expected"); // invalid: ignored
        const QDateTime ignored;
        QTest::newRow("second 60") << "s" << 60 << ignored;
        QTest::newRow("second 59") << "s" << 59 << at(2024, 1, 31, 14, 7, 59);
        QTest::newRow("minute 60") << "mi" << 60 << ignored;
        QTest::newRow("hour 24") << "h" << 24 << ignored;
        QTest::newRow("hour 0") << "h" << 0 << at(2024, 1, 31, 0, 7, 9);
        QTest::newRow("month 13") << "mo" << 13 << ignored;
        QTest::newRow("month 0") << "mo" << 0 << ignored;
        QTest::newRow("month 2 cuts day 31") << "mo" << 2 << at(2024, 2, 29, 14, 7, 9);
        QTest::newRow("month 4 cuts day 31") << "mo" << 4 << at(2024, 4, 30, 14, 7, 9);
        QTest::newRow("day 0") << "d" << 0 << ignored;
        QTest::newRow("day 32") << "d" << 32 << ignored;
        QTest::newRow("day 15") << "d" << 15 << at(2024, 1, 15, 14, 7, 9);
        QTest::newRow("year 2038") << "y" << 2038 << ignored;
        QTest::newRow("year 0") << "y" << 0 << ignored;
        QTest::newRow("year 2030") << "y" << 2030 << at(2030, 1, 31, 14, 7, 9);
        // 0 selects AM and 1 PM: 14:07 becomes 2:07. Choosing the half of the day that already
        // applies, as in the next row, counts as no change.
        QTest::newRow("AM on PM time") << "ampm" << 0 << at(2024, 1, 31, 2, 7, 9);
        QTest::newRow("PM on PM time") << "ampm" << 1 << ignored;
        // The text after the five characters of "date:" goes to setCapturedDate(); the number is
        // unused in these rows.
        QTest::newRow("ISO date") << "date:2025-07-01" << 0 << at(2025, 7, 1, 14, 7, 9);
        // A whole date that does not exist is refused, whereas setting only the month cuts the day
        // to fit.
        QTest::newRow("no date") << "date:2025-02-30" << 0 << ignored;
        QTest::newRow("bad text") << "date:July" << 0 << ignored;
    }

    void fieldSetters()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QDateTime, expected);
        const QDateTime start = QDateTime(QDate(2024, 1, 31), QTime(14, 7, 9, 500));
        capture(start);
        QSignalSpy modified(&DateTime, &DateTime_c::signalModified);
        // The casts are harmless only while row values fit the parameter type; 256 as a quint8
        // would arrive as 0 and test a different case.
        if (field == "s")
            DateTime.setCapturedSecond(quint8(value));
        else if (field == "mi")
            DateTime.setCapturedMinute(quint8(value));
        else if (field == "h")
            DateTime.setCapturedHour(quint8(value));
        else if (field == "mo")
            DateTime.setCapturedMonth(quint8(value));
        else if (field == "d")
            DateTime.setCapturedDay(quint8(value));
        else if (field == "y")
            DateTime.setCapturedYear(quint16(value));
        else if (field == "ampm")
            DateTime.setCapturedAMPM(quint8(value));
        else
            DateTime.setCapturedDate(field.mid(5));
        QVERIFY(DateTime.getCapturedTime().isValid());
        if (expected.isValid()) {
            // The date setters keep the milliseconds; the time setters clear them.
            const bool timeField = field == "s" || field == "mi" || field == "h" || field == "ampm";
            // Month 2 must give 14:07:09.500, but hour 0 must give exactly 00:07:09.000.
            QCOMPARE(DateTime.getCapturedTime(), timeField ? expected : expected.addMSecs(500));
            QCOMPARE(modified.count(), 1);
        } else {
            QCOMPARE(DateTime.getCapturedTime(), start);
            QCOMPARE(modified.count(), 0);
        }
    }

    void accessors()
    {
        // Just after midnight, where the 12-hour clock shows 12 and not 0.
        capture(at(2024, 9, 17, 0, 5, 9));
        QCOMPARE(DateTime.getFirstOfThisMonth(), QString("2024-09-01"));
        QCOMPARE(DateTime.getCurrentDate(), QString("2024-09-17"));
        QCOMPARE(DateTime.getCapturedDate(), QString("2024-09-17"));
        // The current year is returned as two digits, 24 for 2024.
        QCOMPARE(int(DateTime.getCurrentYear()), 24);
        QCOMPARE(int(DateTime.getCurrent12Hour()), 12);
        QCOMPARE(int(DateTime.getCurrentPM()), 0);
        // Tuesday is 2 because this number counts from Monday as 1, while
        // getDayOfTheWeekFromIndex() below counts from 0, so 6 is Sunday.
        QCOMPARE(int(DateTime.getCurrentDayOfWeek()), 2);
        QCOMPARE(DateTime.getCurrentTimeString(), QString("12:05:09 am"));
        QCOMPARE(DateTime.getCurrentTimeString(true), QString("0:05:09 am"));
        // Changed without a new capture: the getCurrent methods follow the clock, not the captured
        // time.
        g_now = at(2024, 9, 17, 13);
        QCOMPARE(int(DateTime.getCurrent12Hour()), 1);
        QCOMPARE(int(DateTime.getCurrentPM()), 1);
        QCOMPARE(DateTime.getDaysOfTheWeek().first(), QString("Monday"));
        QCOMPARE(DateTime.getDayOfTheWeekFromIndex(6), QString("Sunday"));
        QCOMPARE(DateTime.getDayOfTheWeekFromIndex(7), QString());
        QCOMPARE(DateTime.getDayOfTheWeekFromIndex(-1), QString());
    }

    void saveRunsTheClockCommands()
    {
        capture(at(2025, 7, 1, 8, 5, 0));
        // The second is already 0, yet setting it marks the time as modified.
        DateTime.setCapturedSecond(0);
        QVERIFY(DateTime.modified());
        QSignalSpy saved(&DateTime, &DateTime_c::sig_DateTimeSave);
        DateTime.saveCapturedTime();
        // The argument of date is month, day, hour, minute, year and seconds: 07 01 08 05 2025
        // .00. It has to run before hwclock -w, which copies the system time to the hardware
        // clock.
        QCOMPARE(clockCommands(), QStringList({"date 070108052025.00",
                                               "/bin/sh " + TestRoot::root() + "/etc/init.d/save-rtc.sh",
                                               "hwclock -w"}));
        QCOMPARE(g_events, QStringList{"DateTimeChangeUser"});
        QCOMPARE(saved.count(), 1);
        QVERIFY(!DateTime.modified());

        // Emptied so that the first recorded command below belongs to the second save, which runs
        // without any setter having been called.
        TestRoot::clear();
        capture(at(2024, 3, 5, 14, 7, 9));
        DateTime.slot_Save();
        QCOMPARE(clockCommands().value(0), QString("date 030514072024.09"));
    }

    void groupSaves_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("saves");
        QTest::newRow("group end saves once") << 2 << 1;
        QTest::newRow("abandoned group saves nothing") << 255 << 0;
        QTest::newRow("other command keeps holding") << 7 << 0;
    }

    void groupSaves()
    {
        QFETCH(int, end);
        QFETCH(int, saves);
        // 1 opens a group; from here slot_Save() only holds the save until the group ends.
        DateTime.slot_GroupSettingSaveSet(1);
        capture(at(2026, 1, 2, 3, 4, 5));
        DateTime.setCapturedYear(2027);
        DateTime.slot_Save();
        DateTime.setCapturedMonth(6);
        DateTime.slot_Save();
        QCOMPARE(clockCommands().size(), 0);
        DateTime.slot_GroupSettingSaveSet(quint8(end));
        const QStringList commands = clockCommands();
        QCOMPARE(commands.filter(QRegularExpression("^date ")).size(), saves);
        QCOMPARE(commands.filter("hwclock -w").size(), saves);
        // Both edits arrive in one command: 2 January 2026 03:04:05 with year 2027 and month 6
        // gives 0602 0304 2027 .05.
        if (saves)
            QCOMPARE(commands.first(), QString("date 060203042027.05"));
        QCOMPARE(g_events.size(), saves);
    }

    void chimesOnlyAfterThePortOpens()
    {
        // A short period brings several ticks within the test's waits.
        DateTime.setMinuteTimerPeriod(20);
        QSignalSpy minute(&DateTime, &DateTime_c::sig_MinuteChime);
        QSignalSpy hourly(&DateTime, &DateTime_c::sig_HourlyChime);
        QTest::qWait(100);
        QCOMPARE(minute.count(), 0);
        QCOMPARE(hourly.count(), 0);

        g_now = at(2024, 9, 17, 10, 59);
        DateTime.slot_MinuteChime();
        QVERIFY(minute.wait(1000));
        QCOMPARE(hourly.count(), 1); // the first tick always chimes
        QTRY_VERIFY(minute.count() >= 3);
        QCOMPARE(hourly.count(), 1);
        // The hour changes from 10 to 11, so the next tick must chime once more; further ticks in
        // the same hour add nothing.
        g_now = at(2024, 9, 17, 11, 0);
        // Read after the clock has moved, so the tick waited for is one that saw 11:00.
        const int before = minute.count();
        QTRY_VERIFY(minute.count() > before);
        QCOMPARE(hourly.count(), 2);
    }
};

DU_TEST_MAIN(TestDateTime)
#include "tst_datetime.moc"
