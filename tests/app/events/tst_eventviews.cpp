// Event log views, filter lists and the active-notice report on a fixture
// database. The rows each selection should give are written out by fixture
// id; the report is read back with Python's CSV reader.
#include "AppPaths.h"
#include "DateTime.h"
#include "EventFilterModel.h"
#include "EventLog.h"
#include "SqlQueryModel.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Goes through the sqlite3 command line tool, so expected values don't depend on the code under
// test. The arguments are passed as a list without a shell, so quotes in the SQL need no extra
// escaping. A run that fails or times out typically gives an empty string, which toInt() reads as
// 0.
QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {"-batch", file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Fixture rows: Date, Event, Severity, EventTrigger, Data1.
struct Row {
    const char *date, *event, *severity, *trigger, *data1;
};
// The position of a row sets its id: the table is new and the inserts run in this order, so the
// first row is 1 and the last 17. The id lists in the tests count on this, and a row added in the
// middle would shift them. Commas, apostrophes and double quotes in the texts are there for the
// SQL and CSV checks.
const Row fixture[] = {
    {"2023-12-31", "E-101 Brew Tank Fault", "ALARM", "CHANGE", "Active"},
    {"2024-01-01", "E-101 Brew Tank Fault", "ALARM", "CHANGE", "Inactive"},
    {"2024-01-01", "W-012 Hopper Low", "WARNING", "CHANGE", "Active"},
    {"2024-01-02", "W-012 Hopper Low", "WARNING", "BEGIN", "Active"},
    {"2024-01-15", "I-007 Door Open", "INFORMATION", "CHANGE", "Active"},
    {"2024-01-20", "N-030 Clean Soon", "NOTICE", "CHANGE", "Active"},
    {"2024-01-31", "E-102 Grinder, Left", "ALARM", "CHANGE", "Active"},
    {"2024-02-01", "W-012 Hopper Low", "WARNING", "CHANGE", "Inactive"},
    {"2024-02-02", "DISPENSE 1 On", "LOG", "BEGIN", "Joe's Blend"},
    {"2024-02-02", "DISPENSE 2 On", "LOG", "BEGIN", "House Roast"},
    {"2024-02-03", "DISPENSE 1 On", "LOG", "BEGIN", "Joe's Blend"},
    {"2024-02-03", "L-200 Power", "LOG", "CHANGE", "MachineEventOn"},
    {"2024-02-04", "L-200 Power", "LOG", "CHANGE", "MachineEventOff"},
    {"2024-03-01", "W-012 Hopper Low", "WARNING", "CHANGE", "Active"},
    {"2024-03-02", "E-101 Brew Tank Fault", "ALARM", "CHANGE", "Active"},
    {"2024-03-02", "E-102 Grinder, Left", "ALARM", "BEGIN", "say \"hi\""},
    {"2024-03-03", "N-030 Clean Soon", "NOTICE", "CHANGE", "Inactive"},
};

// A file that can't be opened reads as empty, so a caller that must tell a missing file from an
// empty one has to check for existence itself.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes a copy because replace() changes the string in place. Joe's Blend becomes 'Joe''s Blend',
// an SQL literal with its apostrophe doubled.
QString quoted(QString s) { return "'" + s.replace("'", "''") + "'"; }

} // namespace

// The slots share one database file, one EventLog and its settings file, and run in the order
// declared. Selections, stored flags and name lists therefore carry over from one to the next,
// which is why several slots end by switching filters off or selecting everything again. The first
// one checks the start-up state and the last one empties the table, so neither can be moved.
class TestEventViews : public QObject
{
    Q_OBJECT
    QString dbFile;

    // Every row's id, as a view reads them (the caller's own model fetched
    // whole first).
    QList<int> modelIds(QAbstractItemModel *m)
    {
        if (auto *own = qobject_cast<SqlQueryModel_c *>(m))
            own->navigateToEnd();
        QList<int> ids;
        // The role is looked up by column name, so the helper works for both model classes
        // whatever role numbers they use.
        const int idRole = m->roleNames().key("id");
        for (int r = 0; r < m->rowCount(QModelIndex()); ++r)
            ids << m->data(m->index(r, 0), idRole).toInt();
        return ids;
    }
    // The condition is plain SQL put after WHERE, and an empty one selects the whole table. The
    // order is newest first, as in the views, so the result can be compared with modelIds()
    // without sorting.
    QList<int> sqliteIds(const QString &condition)
    {
        QList<int> ids;
        const QString sql = "select id from tblEvents" + (condition.isEmpty() ? QString() : " WHERE " + condition)
                            + " ORDER BY id DESC";
        for (const QString &l : sqlite(dbFile, sql).split('\n', Qt::SkipEmptyParts))
            ids << l.toInt();
        return ids;
    }
    QStringList names(EventFilterModel_c *list)
    {
        QStringList n;
        for (const auto &e : list->entries())
            n << e.name;
        return n;
    }
    // Python parses the file and prints the rows as JSON, which keeps commas and quotes inside
    // fields intact on the way back. newline='' leaves line ends to the CSV reader. An empty file
    // gives an empty list.
    QList<QStringList> readCsv(const QString &file)
    {
        QProcess p;
        p.start("python3", {"-c", "import csv,json,sys; print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))))", file});
        p.waitForFinished(30000);
        QList<QStringList> rows;
        for (const QJsonValue &r : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
            QStringList fields;
            for (const QJsonValue &f : r.toArray())
                fields << f.toString();
            rows << fields;
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        // The database has to be complete under this name before EventLog.init() at the end of
        // this slot, since the next slot expects its rows without having selected anything.
        dbFile = AppPaths.databaseWorkingGet(false) + QCoreApplication::applicationName() + "_db.sqlite";
        QVERIFY(QDir().mkpath(AppPaths.databaseWorkingGet(false)));
        QString sql = "create table tblEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME , "
                      "Unit_ID TEXT, Event TEXT, Severity TEXT, EventTrigger TEXT, Count INTEGER, RunTime REAL, "
                      "Data1 TEXT, Data2 TEXT, Data3 TEXT, Data4 TEXT);";
        int n = 0;
        for (const Row &r : fixture) {
            // Counting from 1 makes n equal to the id. It also becomes the minute and the Count,
            // so row 15 has the time 9:15:00 am and the count 15, which the report tests look for.
            ++n;
            // The first arg() call fills %1 to %5 in one pass, so a percent sign in one text can't
            // be taken for a placeholder of another. The two later calls fill the lowest number
            // left, %6 with n and then %7 with Data1.
            sql += QString("insert into tblEvents(Date, Time, Unit_ID, Event, Severity, EventTrigger, Count, RunTime, "
                           "Data1, Data2, Data3, Data4) values('%1', '%2', 'DV00012345', %3, '%4', '%5', %6, 0, %7, "
                           "'N/A', 'N/A', 'N/A');")
                       .arg(r.date, QString("9:%1:00 am").arg(n, 2, 10, QChar('0')), quoted(r.event), r.severity,
                            r.trigger)
                       .arg(n)
                       .arg(quoted(r.data1));
        }
        sqlite(dbFile, sql);
        // Stops here if the tool is absent or a statement failed, instead of letting each later
        // test fail on missing rows.
        QCOMPARE(sqlite(dbFile, "select count(*) from tblEvents").toInt(), int(sizeof fixture / sizeof fixture[0]));
        // Fixes the present at noon on the date of the last fixture row, so results don't change
        // with the day the test is run.
        DateTime.setClock([] { return QDateTime(QDate(2024, 3, 3), QTime(12, 0)); });
        EventLog.init();
    }

    void initOpensOnEveryRowWithLists()
    {
        // Start-up: RangeEnable false, so every row, newest first.
        QCOMPARE(modelIds(EventLog.getModel()), sqliteIds(QString()));
        QCOMPARE(EventLog.rowCount(), int(sizeof fixture / sizeof fixture[0]));
        QStringList logged = EventLog.getLoggedAllProductNames();
        // Sorted here because the order of the logged names is not part of what is checked; the
        // filter lists below are compared in their own order.
        logged.sort();
        QCOMPARE(logged, (QStringList{"House Roast", "Joe's Blend"}));
        const QStringList products = names(EventLog.getProductList());
        // The two special entries stand at the ends of the list. Later tests rely on this when
        // they use index 0 for Select None and the last index for Select All.
        QCOMPARE(products, (QStringList{"Select None", "House Roast", "Joe's Blend", "Select All"}));
        const QStringList events = names(EventLog.getEventList());
        QCOMPARE(events.first(), QString("Select None"));
        QCOMPARE(events.last(), QString("Select All"));
        QVERIFY(events.contains("E-102 Grinder, Left"));
        QCOMPARE(EventLog.daysInMetric(), 0);
        // Missing selections were stored as false.
        QSettings ini(EventLog.settingsFilePath(), QSettings::IniFormat);
        // The default is true, the opposite of the expected value, so a key that had not been
        // written would fail the check.
        QCOMPARE(ini.value("Product-Joe's Blend", true).toBool(), false);
        QCOMPARE(ini.value("Event-SelectAll", true).toBool(), false);
    }

    // The rows each selection gives on the fixture, by fixture id, worked out
    // by hand from what the selection means.
    void selections_data()
    {
        QTest::addColumn<int>("query");
        QTest::addColumn<QList<int>>("ids");
        auto row = [](int q, const QList<int> &ids) {
            // The enum key becomes the row name, so a failure shows the name of the query instead
            // of its number.
            QTest::newRow(QMetaEnum::fromType<EventLog_c::enum_Query>().valueToKey(q)) << q << ids;
        };
        row(EventLog_c::QUERY_INFO, {5});
        row(EventLog_c::QUERY_NOTICE, {6, 17});
        row(EventLog_c::QUERY_WARNING, {3, 8, 14});
        // Row 16 is an alarm too but has the trigger BEGIN, so it is left out, as row 4 is from
        // the warnings. Of these selections, QUERY_EVERYTHING alone gives BEGIN rows.
        row(EventLog_c::QUERY_ALARM, {1, 2, 7, 15});
        row(EventLog_c::QUERY_ERRORS, {1, 2, 3, 7, 8, 14, 15});
        // Rows with the trigger CHANGE and Data1 "Active". The notice in row 6 is included
        // although QUERY_ERRORS leaves notices out, while row 5, an active INFORMATION row, is
        // not.
        row(EventLog_c::QUERY_ACTIVE_ERRORS_ONLY, {1, 3, 6, 7, 14, 15});
        row(EventLog_c::QUERY_EVERYTHING, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
        // The CHANGE rows of all severities except INFORMATION: the LOG rows 12 and 13 are in, row
        // 5 is out.
        row(EventLog_c::QUERY_EVENTLOG_HISTORY, {1, 2, 3, 6, 7, 8, 12, 13, 14, 15, 17});
    }
    void selections()
    {
        QFETCH(int, query);
        QFETCH(QList<int>, ids);
        QList<int> expected = ids;
        std::sort(expected.begin(), expected.end(), std::greater<int>()); // newest first
        EventLog.selectQuery(query);
        QCOMPARE(modelIds(EventLog.getModel()), expected);
        QCOMPARE(EventLog.rowCount(), expected.size());
        // A model of the caller's own gets the same rows.
        SqlQueryModel_c own;
        // The second argument sends the result to the given model instead of the one EventLog
        // holds.
        EventLog.selectQuery(query, &own);
        QCOMPARE(modelIds(&own), expected);
    }

    void dateRanges_data()
    {
        QTest::addColumn<int>("query");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QList<int>>("ids");
        const int errors = EventLog_c::QUERY_ERRORS;
        const int everything = EventLog_c::QUERY_EVERYTHING;
        // Both ends belong to the range: row 2 on the first of January and row 7 on the 31st are
        // in, row 1 a day earlier and row 8 a day later are out.
        QTest::newRow("January errors") << errors << "2024-01-01" << "2024-01-31" << QList<int>{2, 3, 7};
        // An empty date leaves its side of the range open, here and in the next row.
        QTest::newRow("from January") << errors << "2024-01-01" << "" << QList<int>{2, 3, 7, 8, 14, 15};
        QTest::newRow("until January") << errors << "" << "2024-01-31" << QList<int>{1, 2, 3, 7};
        QTest::newRow("everything, one day") << everything << "2024-02-02" << "2024-02-02" << QList<int>{9, 10};
        QTest::newRow("no dates") << everything << "" << ""
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        // From here on the range is reversed or a date is refused. The result is then no rows at
        // all, not the unlimited selection that an empty date would give.
        QTest::newRow("begin after end") << everything << "2024-02-02" << "2024-01-01" << QList<int>();
        QTest::newRow("not yyyy-MM-dd") << everything << "2024-1-1" << "" << QList<int>();
        QTest::newRow("no such day") << everything << "2024-02-30" << "" << QList<int>();
        // The text would close the date literal and add a condition true for every row if it were
        // pasted into the SQL. It is not a date, so it selects nothing.
        QTest::newRow("text that ends the literal") << everything << "2024-01-01') OR (1=1" << "" << QList<int>();
    }
    void dateRanges()
    {
        QFETCH(int, query);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QList<int>, ids);
        QList<int> expected = ids;
        std::sort(expected.begin(), expected.end(), std::greater<int>());
        EventLog.selectQueryWithDates(query, begin, end);
        QCOMPARE(modelIds(EventLog.getModel()), expected);
        // The date must not appear in the statement text. Every string contains the empty string,
        // so an empty begin is replaced by a character that the query doesn't hold; otherwise
        // those rows would fail.
        QVERIFY(!EventLog.getModel()->queryText().contains(begin.isEmpty() ? "\x01" : begin));
    }

    void filterExclusions()
    {
        // Defaults: every entry cleared, so the event filter leaves no row.
        EventLog.setFilterStates(true, false);
        // The last argument turns the filters on for this selection, and nullptr keeps the result
        // in EventLog's own model. A cleared entry excludes the rows with its name, so with all
        // events cleared nothing is left.
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING, nullptr, true);
        QCOMPARE(modelIds(EventLog.getModel()), QList<int>());

        // Products: only Joe's Blend cleared.
        EventFilterModel_c *products = EventLog.getProductList();
        QVERIFY(products->setSelected(products->entries().size() - 1, true)); // Select All
        const int joe = names(products).indexOf("Joe's Blend");
        // Clearing one entry also clears Select All, so three entries are now off: Joe's Blend,
        // Select None and Select All. All three turn up in the expected condition below.
        QVERIFY(products->setSelected(joe, false));
        EventLog.setFilterStates(false, true);
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING, nullptr, true);
        // The rebuild read the stored selections back.
        QCOMPARE(EventLog.getProductList()->entries().at(joe).enabled, false);
        QCOMPARE(EventLog.getProductList()->entries().at(1).enabled, true);
        // The filter removes cleared names instead of keeping selected ones, so rows whose Data1
        // is no product, such as "Active", stay. The two special names match no fixture row and
        // change nothing.
        const QList<int> withoutJoe = sqliteIds("Data1 != 'Joe''s Blend' AND Data1 != 'Select None' AND Data1 != 'Select All'");
        QCOMPARE(modelIds(EventLog.getModel()), withoutJoe);
        // Without this, two empty lists would compare equal and prove nothing.
        QVERIFY(!withoutJoe.isEmpty());
        // The excluded name is kept out of the statement text, as the dates are in dateRanges.
        QVERIFY(!EventLog.getModel()->queryText().contains("Joe"));

        // Events and products together, with a date range; the filters go
        // on top of the selection and range.
        EventFilterModel_c *events = EventLog.getEventList();
        // Select All comes first because it sets the other entries as well, and would set the
        // hopper event again if it came second.
        QVERIFY(events->setSelected(events->entries().size() - 1, true));
        QVERIFY(events->setSelected(names(events).indexOf("W-012 Hopper Low"), false));
        EventLog.setFilterStates(true, true);
        // The range holds rows 2 to 12. Joe's Blend takes away 9 and 11 and the hopper event 3, 4
        // and 8, which leaves 2, 5, 6, 7, 10 and 12.
        EventLog.selectQueryWithDates(EventLog_c::QUERY_EVERYTHING, "2024-01-01", "2024-02-03", nullptr, true);
        QCOMPARE(modelIds(EventLog.getModel()),
                 sqliteIds("Date >= '2024-01-01' AND Date <= '2024-02-03' AND Data1 != 'Joe''s Blend' AND "
                           "Event != 'W-012 Hopper Low' AND Data1 != 'Select None' AND Event != 'Select None'"));

        // Without the filter argument the switches change nothing.
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        QCOMPARE(modelIds(EventLog.getModel()), sqliteIds(QString()));
        // The switches stay set in EventLog, so they are turned off for the slots that follow.
        EventLog.setFilterStates(false, false);
    }

    void emptyResultKeepsNames()
    {
        const QStringList before = EventLog.getLoggedAllEventNames();
        EventLog.selectQueryWithDates(EventLog_c::QUERY_EVERYTHING, "2030-01-01", "2030-01-02");
        QCOMPARE(EventLog.rowCount(), 0);
        // A result without rows leaves the name lists as they were, so the filter lists built from
        // them don't go empty.
        QCOMPARE(EventLog.getLoggedAllEventNames(), before);
        // A narrower selection narrows the names.
        EventLog.selectQuery(EventLog_c::QUERY_ALARM);
        QStringList alarms = EventLog.getLoggedAllEventNames();
        alarms.sort();
        QCOMPARE(alarms, (QStringList{"E-101 Brew Tank Fault", "E-102 Grinder, Left"}));
        // The alarm selection has rows but none with a product, so here the product names do
        // become empty. The earlier names are kept when there are no rows at all, not when one
        // kind of name is absent.
        QCOMPARE(EventLog.getLoggedAllProductNames(), QStringList());
        // Brings back the names of the whole log, which the narrower selection had reduced.
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
    }

    void storedRange()
    {
        EventLog.setBeginDate("2024-01-01");
        EventLog.setEndDate("2024-01-31");
        // A date in another format is ignored and the one stored before stays, as the checks of
        // EndDate below show.
        EventLog.setEndDate("31.01.2024"); // refused
        EventLog.setQueryRangeState(true);
        QSettings ini(EventLog.settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(ini.value("StartDate").toString(), QString("2024-01-01"));
        QCOMPARE(ini.value("EndDate").toString(), QString("2024-01-31"));
        QCOMPARE(ini.value("RangeEnable").toBool(), true);
        QCOMPARE(EventLog.getEndDate(), QString("2024-01-31"));
        QVERIFY(EventLog.getQueryRangeState());
        EventLog.setQueryRangeState(false);
    }

    void selectAllSelectNone()
    {
        EventFilterModel_c list;
        // The positions are 0 Select None, 1 to 3 the plain entries and 4 Select All. The flags
        // string has one digit per entry in that order, starting with Select None on the left.
        for (const char *n : {"Select None", "A", "B", "C", "Select All"})
            list.addSequence(n, false);
        QSignalSpy updates(&list, &EventFilterModel_c::sigDataUpdate);
        auto flags = [&] {
            QString f;
            for (const auto &e : list.entries())
                f += e.enabled ? '1' : '0';
            return f;
        };
        // Select All sets the rest except Select None, giving 01111. Clearing entry 2 takes Select
        // All with it, giving 01010. Select None clears the others, giving 10000, and setting
        // entry 3 clears Select None, giving 00010.
        QVERIFY(list.setSelected(4, true));
        QCOMPARE(flags(), QString("01111"));
        QVERIFY(list.setSelected(2, false));
        QCOMPARE(flags(), QString("01010"));
        QVERIFY(list.setSelected(0, true));
        QCOMPARE(flags(), QString("10000"));
        QVERIFY(list.setSelected(3, true));
        QCOMPARE(flags(), QString("00010"));
        // Every changed row was announced, the entry itself last.
        QCOMPARE(updates.last().at(0).toInt(), 3);
        QCOMPARE(updates.last().at(1).toInt(), int(EventFilterModel_c::ENABLED_ROLE));
        QCOMPARE(updates.last().at(2).toBool(), true);
        // Other roles and rows outside the list change nothing.
        QVERIFY(!list.setData(list.index(1, 0), true, EventFilterModel_c::NAME_ROLE));
        // Index 5 is one past the last of the five entries.
        QVERIFY(!list.setSelected(5, true));
        QCOMPARE(flags(), QString("00010"));
        QCOMPARE(list.columnCount(), 6);
        QCOMPARE(list.roleNames().value(258), QByteArray("selected"));
        // A row outside the list gives an invalid QVariant, not an empty text or false.
        QCOMPARE(list.data(list.index(9, 0), 257), QVariant());
        list.clear();
        QCOMPARE(list.columnCount(), 0);
    }

    void storedSelections()
    {
        // The event log stores every flag a change touched under its name.
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        EventFilterModel_c *products = EventLog.getProductList();
        // filterExclusions left House Roast stored as true, so finding it false below shows that
        // entries cleared as a side effect are written too, not just the one that was set.
        QVERIFY(products->setSelected(0, true)); // Select None clears the rest
        QSettings ini(EventLog.settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Product-Select None").toBool(), true);
        QCOMPARE(ini.value("Product-Joe's Blend").toBool(), false);
        QCOMPARE(ini.value("Product-House Roast").toBool(), false);
        QCOMPARE(ini.value("Product-Select All").toBool(), false);
    }

    void reportThreeDays()
    {
        EventLog.buildActiveNoticeReport("2024-03-01", "2024-03-03");
        const QString file = AppPaths.databaseWorkingGet(false) + "ActiveNoticeReport.csv";
        QCOMPARE(EventLog.activeNoticeReportFilePath(), file);
        const QList<QStringList> rows = readCsv(file);
        // Of the rows in these three days, 15 and 16 are alarms; the warning in row 14 and the
        // notice in row 17 are left out. Row 16 counts although its trigger is BEGIN, unlike in
        // QUERY_ALARM. The last field repeats the day as month/day/year.
        const QList<QStringList> expected{
            {"DV00012345", "2024-03-02", "9:15:00 am", "E-101 Brew Tank Fault", "15", "Active", "03/02/2024"},
            {"DV00012345", "2024-03-02", "9:16:00 am", "E-102 Grinder, Left", "16", "say \"hi\"", "03/02/2024"},
        };
        QCOMPARE(rows, expected);
        // Ordinary lines are as they always were; only fields that need it are quoted.
        const QList<QByteArray> lines = fileBytes(file).split('\n');
        // These lines are compared as raw bytes because the CSV reader would hide the quoting. A
        // comma or a double quote puts a field in quotes, and inner quotes are doubled.
        QCOMPARE(lines.value(0), QByteArray("DV00012345,2024-03-02,9:15:00 am,E-101 Brew Tank Fault,15,Active,03/02/2024"));
        QCOMPARE(lines.value(1), QByteArray("DV00012345,2024-03-02,9:16:00 am,\"E-102 Grinder, Left\",16,\"say \"\"hi\"\"\",03/02/2024"));
        QCOMPARE(lines.value(2), QByteArray());
        // The last line ends with a line feed too, so splitting two lines gives a third, empty
        // piece.
        QCOMPARE(lines.size(), 3);
    }

    void reportEdges_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("lines");
        QTest::newRow("begin after end") << "2024-03-03" << "2024-03-01" << 0;
        QTest::newRow("invalid begin") << "2024-13-01" << "2024-03-03" << 0;
        QTest::newRow("invalid end") << "2024-03-01" << "soon" << 0;
        // Unlike in the selections, an empty date is not an open end here: the report comes out
        // empty.
        QTest::newRow("empty end") << "2024-03-01" << "" << 0;
        // The alarms around this range are on the first and the 31st of January, just outside both
        // ends. The next row takes in both days and finds rows 2 and 7.
        QTest::newRow("no alarm days") << "2024-01-02" << "2024-01-30" << 0;
        QTest::newRow("January") << "2024-01-01" << "2024-01-31" << 2;
        // All five alarm rows: 1, 2, 7, 15 and 16.
        QTest::newRow("huge range") << "0001-01-01" << "9999-12-31" << 5;
    }
    void reportEdges()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(int, lines);
        // This report has two lines. If a refused range left the old file in place, the count
        // below would be 2 instead of 0.
        EventLog.buildActiveNoticeReport("2024-03-01", "2024-03-03"); // something to replace
        EventLog.buildActiveNoticeReport(begin, end);
        // Each report line ends with a line feed, so counting them counts the lines.
        QCOMPARE(fileBytes(EventLog.activeNoticeReportFilePath()).count('\n'), lines);
    }

    void reportAll()
    {
        EventLog.buildAllActiveNoticeReport();
        const QList<QStringList> rows = readCsv(EventLog.activeNoticeReportFilePath());
        QCOMPARE(rows.size(), sqlite(dbFile, "select count(*) from tblEvents where Severity = 'ALARM'").toInt());
        // The report runs from the oldest alarm, row 1, to the newest, row 16, the opposite order
        // to the views.
        QCOMPARE(rows.first().value(6), QString("12/31/2023"));
        QCOMPARE(rows.last().value(6), QString("03/02/2024"));
        for (const QStringList &r : rows)
            QCOMPARE(r.size(), 7);
    }

    void views()
    {
        // The arguments are a name, the columns and a condition. The returned number is what
        // viewData() takes, and the first view created gets 0.
        const quint8 first = EventLog.viewCreate("alarms", "*", "Severity = 'ALARM'");
        QCOMPARE(first, quint8(0));
        QSqlQuery q = EventLog.viewData(first);
        int n = 0;
        while (q.next())
            ++n;
        QCOMPARE(n, sqlite(dbFile, "select count(*) from tblEvents where Severity = 'ALARM'").toInt());
        // No view has been created under 7, so the query that comes back is not active.
        QVERIFY(!EventLog.viewData(7).isActive());
    }

    // A long log read the way a view reads it, a block of rows at a time:
    // the product exclusion holds in every block, across the blocks'
    // boundaries (rows 63 | 64) and the spans of ids the lookup goes
    // through, and the oldest rows (the fixture's) come last.
    void filterAcrossTheReadBlocks()
    {
        // 9000 dispenses after the fixture, ids 18 to 9017: every third
        // (18, 21, ..., 9015) of Joe's Blend, the others House Roast.
        sqlite(dbFile, "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 8999) "
                       "INSERT INTO tblEvents (Date, Time, Unit_ID, Event, Severity, EventTrigger, Count, RunTime, Data1, "
                       "Data2, Data3, Data4) SELECT '2024-03-04', '9:00:00 am', 'DV00012345', 'DISPENSE 1 On', 'LOG', "
                       "'BEGIN', k, 0, CASE k % 3 WHEN 0 THEN 'Joe''s Blend' ELSE 'House Roast' END, 'N/A', 'N/A', "
                       "'N/A' FROM n");
        EventFilterModel_c *products = EventLog.getProductList();
        // storedSelections left Select None as the one entry set, so all are selected again before
        // Joe's Blend is taken out.
        QVERIFY(products->setSelected(products->entries().size() - 1, true)); // Select All
        QVERIFY(products->setSelected(names(products).indexOf("Joe's Blend"), false));
        EventLog.setFilterStates(false, true);
        // The rows were added from outside the application, so the selection has to be run again
        // to take them in.
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING, nullptr, true);
        EventLogModel_c *model = EventLog.getModel();
        // 6000 House Roast rows, then the fixture's 17 without its two of Joe's Blend.
        QCOMPARE(model->rowCount(), 6015);
        const int idRole = model->roleNames().key("id");
        const int data1Role = model->roleNames().key("Data1");
        // No row read until one is asked for, then its block of 64 only.
        QCOMPARE(model->blocksRead(), 0);
        QCOMPARE(model->data(model->index(0, 0), idRole).toInt(), 9017);
        QCOMPARE(model->blocksRead(), 1);
        // Two of every three new ids remain, so an even row r has the id 9017 - 3r/2 and the odd
        // row after it one less: row 64 has 9017 - 96 = 8921, row 3000 has 4517. From row 6000 on
        // come the fixture ids from 17 down, without 11 and 9, which is why row 6005 has 12 and
        // row 6006 has 10.
        const QList<QPair<int, int>> at{{0, 9017}, {1, 9016}, {2, 9014}, {62, 8924}, {63, 8923}, {64, 8921},
                                        {65, 8920}, {127, 8827}, {128, 8825}, {3000, 4517}, {5999, 19},
                                        {6000, 17}, {6005, 12}, {6006, 10}, {6007, 8}, {6014, 1}};
        for (const auto &p : at)
            QVERIFY2(model->data(model->index(p.first, 0), idRole).toInt() == p.second,
                     qPrintable(QString("row %1: id %2").arg(p.first).arg(model->data(model->index(p.first, 0), idRole).toInt())));
        QCOMPARE(model->record(3000).value("Data1").toString(), QString("House Roast"));
        // Count holds k, and the ids start at 18 for k = 0, so id 4517 has 4517 - 18 = 4499.
        QCOMPARE(model->record(3000).value("Count").toInt(), 4499);
        int joe = 0;
        // Goes through all 6015 rows, and so through all 94 blocks, not just the rows picked
        // above.
        for (int r = 0; r < model->rowCount(); ++r)
            joe += model->data(model->index(r, 0), data1Role).toString() == "Joe's Blend";
        QCOMPARE(joe, 0);
        EventLog.setFilterStates(false, false);
        // Brings the table back to the fixture, and the selection after it drops the long result
        // from the model.
        sqlite(dbFile, "DELETE FROM tblEvents WHERE id > 17");
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        QCOMPARE(EventLog.rowCount(), 17);
    }

    // Last: empties the log.
    void emptyLogGivesEmptyReport()
    {
        // Writes a report with content first, so the empty file below shows that the old one was
        // replaced.
        EventLog.buildActiveNoticeReport("2024-03-01", "2024-03-03");
        QVERIFY(QFileInfo(EventLog.activeNoticeReportFilePath()).size() > 0);
        EventLog.eventsClear();
        EventLog.buildAllActiveNoticeReport();
        // Checked on its own because QFileInfo gives size 0 for a missing file as well.
        QVERIFY(QFileInfo::exists(EventLog.activeNoticeReportFilePath()));
        QCOMPARE(QFileInfo(EventLog.activeNoticeReportFilePath()).size(), qint64(0));
        // An empty log keeps the earlier names.
        const QStringList before = EventLog.getLoggedAllEventNames();
        EventLog.selectQuery(EventLog_c::QUERY_EVERYTHING);
        QCOMPARE(EventLog.rowCount(), 0);
        QCOMPARE(EventLog.getLoggedAllEventNames(), before);
    }
};

DU_TEST_MAIN(TestEventViews)
#include "tst_eventviews.moc"
