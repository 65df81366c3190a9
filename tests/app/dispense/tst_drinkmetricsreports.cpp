// The drink statistics reports from fixture tables (rows written with the
// sqlite3 tool), read back with Python's CSV reader: the summaries by part
// of day and weekday, the grinder and drink log reports of a range.
#include "DrinkMetricsFixture.h"

#include "AppPaths.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "Locale.h"
#include "Model.h"
#include "TestRoot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace {

using Rows = QList<QStringList>;

// Every file's rows as Python's csv module reads them (empty lines: []).
QMap<QString, Rows> csvFiles(const QStringList &paths)
{
    QProcess p;
    // With -c, sys.argv[0] is "-c" itself, so the paths appended after the script begin at
    // argv[1]. newline='' leaves the line ends to the csv module. The script prints one JSON
    // object at the very end, mapping each path to its list of rows.
    p.start("python3", QStringList{"-c",
                                   "import csv,json,sys\n"
                                   "out={}\n"
                                   "for f in sys.argv[1:]:\n"
                                   "  with open(f, newline='', encoding='utf-8') as h: out[f]=list(csv.reader(h))\n"
                                   "print(json.dumps(out))"}
                           + paths);
    // The outcome shows in what can be parsed: a run that fails or takes over 30 seconds leaves no
    // complete JSON, so each path gets empty Rows and the comparisons fail.
    p.waitForFinished(30000);
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QMap<QString, Rows> files;
    // Walks the requested paths, not the keys of the JSON, so each path has an entry even when
    // Python gave nothing for it.
    for (const QString &path : paths) {
        Rows rows;
        for (const QJsonValue &r : o.value(path).toArray()) {
            QStringList cells;
            for (const QJsonValue &c : r.toArray())
                cells << c.toString();
            rows << cells;
        }
        files.insert(path, rows);
    }
    return files;
}

// Reads without text mode, so line ends arrive as stored. The "<missing>" marker keeps an absent
// file apart from an empty one: the range tests expect an existing file of zero bytes, which a
// plain empty result could not prove.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The row whose first cell is the label, as "label|v1|v2...".
QString row(const Rows &rows, const QString &label)
{
    // The label must match the whole first cell, leading spaces included, so "Small" and "  Small"
    // are different rows. When a label occurs in several sections, the first one wins.
    for (const QStringList &r : rows) {
        if (!r.isEmpty() && r.first() == label)
            return r.join('|');
    }
    return QString("<no row %1>").arg(label);
}

} // namespace

class TestDrinkMetricsReports : public QObject
{
    Q_OBJECT
    DrinkMetricsFixture fx;
    // Declared after fx, so it is destroyed before the fixture. cleanup() already drops it after
    // each test function, and init() makes the next one.
    std::unique_ptr<DrinkMetrics_c> store;

    QString file(const QString &name) { return fx.databaseFolder() + name; }

    // Rows: Date, Day, Hour, RecipeID, SizeIndex, Count, CountLife, ProductType, AltProductID, Category.
    void insert(const QString &values)
    {
        // Callers pass whole value tuples in this column order. Date and Day are separate columns
        // with nothing here to tie them, so each tuple has to name the weekday of its own date.
        fx.sqlite("insert into DrinkLog (Date, Day, Hour, RecipeID, SizeIndex, Count, CountLife, ProductType, "
                  "AltProductID, CategoryName) values " + values);
    }

private slots:
    void initTestCase()
    {
        EventTimer_c::setVirtualClock(true);
        EventLog.init();
        EventManager.init();
        Locale.init();
        fx.addProduct("Medium", "Medium Roast");
        fx.addProduct("Dark", "Dark Roast");
        fx.addRecipe("Espresso", "Espresso", "Medium");
        // The name holds a comma on purpose, to make the reports quote it, and the second product
        // gives the "50/50" row something to report. The ID "Gone", used in later rows, is left
        // out of this library so that its lookup fails.
        fx.addRecipe("Blend", "Dark, Roast", "Medium", "Dark");
        fx.addRecipe("Water", "Hot Water");
    }

    void init()
    {
        // The fixed date anchors the "Last 30/60/90 Days" columns and the date in the report's
        // first line; the expected numbers below hold for this day only.
        fx.now = QDateTime(QDate(2024, 3, 5), QTime(10, 15));
        store = fx.freshStore();
        // The position in this list is the SizeIndex of a row: 0 is "Small", 4 is "Carafe".
        store->services().sizeLabels = [] { return QStringList{"Small", "Medium", "Large", "X-Large", "Carafe"}; };
        // Locale is shared by the whole program and two tests switch it to 24 hours, so each test
        // has to start from the 12-hour format again.
        Locale.setTimeFormat(Locale_c::TwelveHour);
    }
    void cleanup() { store.reset(); }

    void emptyDayPartReportIsTheGolden()
    {
        store->exportDayPartMetrics();
        const QByteArray text = bytes(file("DrinkSummaryDayPart.csv"));
        // The first line carries the date and the serial number, which vary, so it is checked by
        // its two ends and only the rest is compared with the golden file.
        const int firstLine = text.indexOf('\n');
        const QByteArray head = text.left(firstLine);
        QVERIFY2(head.endsWith(" : Drink Summary Report for " + Model.serialNumberStringGet().toUtf8()), head);
        QVERIFY2(head.startsWith(Locale.formatShortDate(fx.now.date()).toUtf8() + " "), head);
        QCOMPARE(text.mid(firstLine + 1), bytes(qEnvironmentVariable("DU_SOURCE_DIR")
                                                + "/tests/app/dispense/golden/DrinkSummaryDayPart_empty.csv"));
        // The file is plain UTF-8 without a byte order mark, with line feeds alone as line ends.
        QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!text.contains('\r'));
    }

    void summariesAppendAndCount()
    {
        // Today 2024-03-05. 04:59 is the evening part, 05:00 the first;
        // "Last 30 Days" is today and the 30 days before (from 2024-02-04).
        insert("('2024-03-05', 'Tuesday', 4, 'Espresso', 1, 1, 1, 'Coffee', '', 'Coffee'), "
               "('2024-03-05', 'Tuesday', 5, 'Espresso', 1, 2, 2, 'Coffee', '', 'Coffee'), "
               "('2024-02-04', 'Sunday', 12, 'Espresso', 0, 4, 4, 'Coffee', '', 'Coffee'), "
               "('2024-02-03', 'Saturday', 16, 'Espresso', 0, 8, 8, 'Coffee', 'N/A', 'Coffee'), "
               "('2024-03-04', 'Monday', 10, 'Blend', 2, 16, 16, 'Coffee', 'Dark', 'Iced Coffee'), "
               "('2024-03-04', 'Monday', 10, 'Blend', 3, 32, 32, 'Coffee', '', 'Iced Coffee'), "
               "('2024-03-04', 'Monday', 19, 'Water', 4, 64, 64, 'Hot Water', '', 'Hot Water'), "
               "('2024-03-04', 'Monday', 19, 'Gone', 4, 128, 128, 'Coffee', '', 'Coffee')");
        // The counts are distinct powers of two, so a sum tells exactly which rows went into it.
        // For the total row, hours 4 and 19 give 1+64+128=193 for the evening part, and 255-8=247
        // for 30 days, because only the row of 2024-02-03 is too old.
        store->exportDayPartMetrics();
        // The second export must add a full report behind the first instead of replacing it.
        store->exportDayPartMetrics();
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        store->exportDayMetrics();
        const QString dayPart = file("DrinkSummaryDayPart.csv"), day = file("DrinkSummaryDay.csv");
        const auto files = csvFiles({dayPart, day});
        const Rows &p = files[dayPart];
        // Two reports, each 22 lines ending with an empty line.
        QCOMPARE(p.size(), 44);
        QVERIFY(p.at(21).isEmpty() && p.at(43).isEmpty());
        // Both halves are compared without their first line, which is the dated heading.
        QCOMPARE(p.mid(0, 22).mid(1), p.mid(22).mid(1));
        QCOMPARE(p.at(1).join('|'), QString(" | 5am - 10am| 10am -12pm| 12pm - 3pm| 3pm - 6pm| 6pm - 5am| Last 30 Days|"
                                            " Last 60 Days| Last 90 Days| Total"));
        // Columns: 5-10, 10-12, 12-15, 15-18, 18-5, 30, 60, 90, total.
        QCOMPARE(row(p, "Total # Drinks"), QString("Total # Drinks|2|48|4|8|193|247|255|255|255"));
        // Size 0 has 4 cups at hour 12 and 8 at hour 16; the 8 fall out of the 30 days, so that
        // column shows 4 and the later ones 12.
        QCOMPARE(row(p, "Small"), QString("Small|0|0|4|8|0|4|12|12|12"));
        QCOMPARE(row(p, "Medium"), QString("Medium|2|0|0|0|1|3|3|3|3"));
        QCOMPARE(row(p, "Carafe"), QString("Carafe|0|0|0|0|192|192|192|192|192"));
        // Coffee recipes in first-row order; the blend's recipe row counts
        // all its rows; a recipe the library lost has an empty name.
        const int recipes = p.indexOf(QStringList{"By Coffee Recipe Name"});
        QCOMPARE(p.at(recipes + 1).join('|'), QString("  Espresso|2|0|4|8|1|7|15|15|15"));
        QCOMPARE(p.at(recipes + 2).join('|'), QString("  Dark, Roast|0|48|0|0|0|48|48|48|48"));
        QCOMPARE(p.at(recipes + 3).join('|'), QString("  |0|0|0|0|128|128|128|128|128"));
        // Only the Blend row with "Dark" as AltProductID counts here, 16 of its 48 cups; the row
        // with an empty one adds nothing.
        QCOMPARE(p.at(recipes + 4).join('|'), QString("  50/50 (Dark, Roast)|0|16|0|0|0|16|16|16|16"));
        // The section ends here, so the Espresso row whose AltProductID is "N/A" has made no 50/50
        // line.
        QVERIFY(p.at(recipes + 5).isEmpty());
        QCOMPARE(row(p, "  Hot Water"), QString("  Hot Water|0|0|0|0|64|64|64|64|64"));
        QCOMPARE(row(p, "  Iced Coffee"), QString("  Iced Coffee|0|48|0|0|0|48|48|48|48"));

        const Rows &d = files[day];
        QCOMPARE(d.at(1).join('|'), QString(" | Sunday| Monday| Tuesday| Wednesday| Thursday| Friday| Saturday| Total"));
        // Monday is 16+32+64+128=240 and Tuesday 1+2=3; days without drinks show 0.
        QCOMPARE(row(d, "Total # Drinks"), QString("Total # Drinks|4|240|3|0|0|0|8|255"));
        QCOMPARE(row(d, "  Small"), QString("  Small|4|0|0|0|0|0|8|12"));
        QVERIFY(bytes(dayPart).contains("\n  Dark, Roast,") == false); // the comma is quoted
        // Looks at the raw bytes because the CSV reader removes the quotes. The indent has to
        // stand inside them: Python honours a quote only at the start of a cell.
        QVERIFY(bytes(dayPart).contains("\n\"  Dark, Roast\","));
    }

    void dayPartCaptions24Hour()
    {
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        store->exportDayPartMetrics();
        const auto p = csvFiles({file("DrinkSummaryDayPart.csv")}).first();
        QCOMPARE(p.at(1).join('|'), QString(" | 05:00 - 10:00| 10:00 - 12:00| 12:00 - 15:00| 15:00 - 18:00| 18:00 - 05:00|"
                                            " Last 30 Days| Last 60 Days| Last 90 Days| Total"));
    }

    void grinderReport()
    {
        fx.sqlite("insert into DrinkLog (Date, RecipeID, SizeIndex, Hour, Count, CountLife, LeftGrindCycles, "
                  "CenterGrindCycles, RightGrindCycles, LeftGrindTime, CenterGrindTime, RightGrindTime) values "
                  "('2024-03-01', 'Espresso', 1, 9, 1, 1, 3, 0, 1, 12.5, 0, 1234567.8), "
                  "('2024-03-01', 'Blend', 1, 9, 1, 1, 2, 0, 0, 2.25, 7.5, 0), "
                  "('2024-03-03', 'Espresso', 1, 9, 1, 1, 1, 0, 0, 1.0, 0, 0), "
                  "('2024-03-04', 'Espresso', 1, 9, 1, 1, 0, 0, 0, 3.0, 0, 0)");
        Model.serialNumberSet(123);
        const QString serial = Model.serialNumberStringGet();
        const QString grinder = file("GrinderReport.csv");
        // Both ends of the range count. On 2024-03-01 the left grinder has 3+2=5 cycles and
        // 12.5+2.25=14.75 of time; on 2024-03-03 it adds 1 and 1.0, so the running columns show 6
        // and 15.75. Large times appear with six significant digits, as 1.23457e+06.
        store->buildGrinderReport("2024-02-28", "2024-03-04");
        const Rows r = csvFiles({grinder}).first();
        // The centre grinder ran without a cycle: no line; 2024-03-04 has run time but no cycles.
        QCOMPARE(r, (Rows{{serial, "2024-03-01", "Left", "5", "5", "14.75", "14.75", "03/01/2024"},
                          {serial, "2024-03-01", "Right", "1", "1", "1.23457e+06", "1.23457e+06", "03/01/2024"},
                          {serial, "2024-03-03", "Left", "1", "6", "1", "15.75", "03/03/2024"}}));
        const QByteArray before = bytes(grinder);
        QVERIFY(before.endsWith("03/03/2024\n"));
        // A range that ends before it starts empties the file, so the earlier report does not
        // linger.
        store->buildGrinderReport("2024-03-04", "2024-03-01");
        QCOMPARE(bytes(grinder), QByteArray());
        // A date without its leading zeros also gives an empty file, although 2024-03-01 has lines
        // to report.
        store->buildGrinderReport("2024-03-01", "2024-3-1");
        QCOMPARE(bytes(grinder), QByteArray());
        store->buildGrinderReport("2024-03-03", "2024-03-03");
        QCOMPARE(bytes(grinder).count('\n'), 1);
    }

    void drinkLogReport()
    {
        // Blend first in the day's rows; Count was reset on 03-01 rows.
        insert("('2024-03-01', 'Friday', 9, 'Espresso', 1, 0, 5, 'Coffee', '', 'Coffee'), "
               "('2024-03-02', 'Saturday', 9, 'Blend', 2, 2, 2, 'Coffee', 'Dark', 'Coffee'), "
               "('2024-03-02', 'Saturday', 9, 'Espresso', 1, 3, 3, 'Coffee', '', 'Coffee'), "
               "('2024-03-02', 'Saturday', 10, 'Espresso', 1, 1, 1, 'Coffee', '', 'Coffee'), "
               "('2024-03-02', 'Saturday', 11, 'Espresso', 4, 1, 1, 'Coffee', '', 'Coffee'), "
               "('2024-03-02', 'Saturday', 12, 'Gone', 0, 1, 1, 'Coffee', '', 'Coffee')");
        // Taken from Model and not written out, since grinderReport() changes the serial number
        // for the whole program.
        const QString serial = Model.serialNumberStringGet();
        const QString log = file("DrinkLogReport.csv");
        store->buildDrinkLogReport("2024-03-01", "2024-03-02");
        // Rows of one day, recipe and size merge: Espresso in size 1 gives 3+1=4 for the day. The
        // next column runs on CountLife from the earlier day, 5+3+1=9, while 2024-03-01 itself has
        // no line because its Count is 0.
        const Rows r = csvFiles({log}).first();
        QCOMPARE(r, (Rows{{serial, "2024-03-02", "L", "Dark, Roast", "2", "2", "03/02/2024"},
                          {serial, "2024-03-02", "M", "Espresso", "4", "9", "03/02/2024"},
                          {serial, "2024-03-02", "Carafe", "Espresso", "1", "1", "03/02/2024"},
                          {serial, "2024-03-02", "S", "", "1", "1", "03/02/2024"}}));
        store->buildDrinkLogReport("x", "2024-03-02");
        QCOMPARE(bytes(log), QByteArray());
    }

    void exportCopyHasEveryRow()
    {
        fx.drink(*store, "Espresso", 1);
        // An hour later, so the two drinks fall in different hours.
        fx.now = fx.now.addSecs(3600);
        fx.drink(*store, "Blend", 2);
        // The newest rows are still in the write-ahead log.
        QVERIFY(QFileInfo(fx.databaseFile() + "-wal").size() > 0);
        const QString stick = TestRoot::root() + "/media/usb/statistics/";
        QVERIFY(QDir().mkpath(stick));
        QVERIFY(store->exportDataBase(stick));
        // Opens the copy itself: both drinks must be in it, including what the source still held
        // in its write-ahead log.
        QCOMPARE(fx.sqlite("SELECT RecipeID, Count FROM DrinkLog ORDER BY id", stick + "DrinkMetricsDatabase.sqlite"),
                 QString("Espresso|1\nBlend|1"));
        QVERIFY(!QFile::exists(stick + "DrinkMetricsDatabase.sqlite-wal"));
        // A target folder that does not exist makes the export return false.
        QVERIFY(!store->exportDataBase(TestRoot::root() + "/media/usb/missing/"));
    }
};

DU_TEST_MAIN(TestDrinkMetricsReports)
#include "tst_drinkmetricsreports.moc"
