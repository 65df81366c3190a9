// The care log's reports over fixture logs written with sqlite3, read back
// with Python's csv reader: the care and cleaning report for the lifetime,
// a range and one day (counts, history newest first, usage lines only with
// the clean-in-place unit, the usage units by language and access level, a
// translated event text holding a comma), the cleaner volume adjust test
// report (fields, day, spans that process no day), the copy in front of an
// older stick report (path and URL; a copy failing part-way keeps the old
// file) and the database copy.
#include "AppPaths.h"
#include "AutoCleanDouble.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "CareLogFiles.h"
#include "DateTime.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "PythonCsv.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTranslator>
#include <QtTest>

namespace {

using CareLogFiles::sqlite;
using CareLogFiles::bytes;

// Truncates whatever stood at the path and creates its folders first, so a caller needs no setup.
// True means the file opened and write() took the whole array; an empty array counts as success,
// since 0 == 0.
bool writeBytes(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Names the element type for a nested brace list, so that {} inside it becomes an empty
// QStringList, which is how a blank report line reads back.
QList<QStringList> rows(std::initializer_list<QStringList> list) { return QList<QStringList>(list); }

// One event text of the event table in another language, with a comma.
class CommaTranslator : public QTranslator
{
public:
    // Qt asks the installed translators for every text, so this one has to pass on all but one of
    // them.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both the context and the source text must match; qstrcmp also copes with a null pointer
        // on either side.
        if (qstrcmp(context, "EventManager_c") == 0 && qstrcmp(source, "Clean Complete") == 0)
            return QString::fromUtf8("Nettoyage, \"complet\"");
        // A null string means "not known here": Qt goes on to the next translator and at last to
        // the source text, so the other events stay English.
        return QString();
    }
    // A QTranslator with no file loaded calls itself empty, and installTranslator sends no
    // language change for an empty one. This one's text is in code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

// The tests share one log filled once in initTestCase and only read it afterwards, so the expected
// counts hold in whatever order they run. CareLog's selected rows, the language, the access level
// and the unit are shared as well, and a test that changes one must not leave it to the next.
class TestCareReports : public QObject
{
    Q_OBJECT
    AutoCleanDouble_c unit;

    // Reads the file anew on each call, so call it after the createReport whose result is wanted.
    static QList<QStringList> report() { return PythonCsv::read(CareLog.reportFilePath()); }
    // The hook hands out a pointer to this object's own unit, so a later change of detected shows
    // without setting the hook again. The lambda captures this and must not be called once the
    // test object is gone.
    void withUnit(bool detected)
    {
        unit.detected = detected;
        Cleaning.autoClean = [this] { return static_cast<AutoCleanContract_c *>(&unit); };
    }

private slots:
    // Runs once before the tests. Everything the expected texts depend on is pinned here: the
    // serial number, the language list and the clock.
    void initTestCase()
    {
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        Model.serialNumberSet(4242);
        Locale.init();
        // The positions matter: usageText picks 0, 1 and 2 from this list as en_US, es_US and
        // fr_CA.
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setLanguageIndex(0);
        // A fixed clock, so the report's date line can be compared literally as "Sat Mar 14
        // 09:05:07 2026".
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7)); });
        CareLog.init();
        // Seven care events over five weeks, a rinse lockout without a counter.
        sqlite("INSERT INTO tblCareEvents (Date, Time, Unit_ID, Event) VALUES "
               "('2026-02-27','08:00:00','4242','Clean Complete'),"
               "('2026-03-01','09:00:00','4242','Rinse Complete'),"
               "('2026-03-01','10:00:00','4242','Cleaning Interrupted'),"
               "('2026-03-15','11:00:00','4242','Cleaning Rinse Interrupted'),"
               "('2026-03-31','12:00:00','4242','Cleaning Required Lockout'),"
               "('2026-04-01','13:00:00','4242','Rinse Required Lockout'),"
               "('2026-04-02','14:00:00','4242','Clean Complete');"
               "INSERT INTO tblCleanData (Date, Time, Unit_ID, Event, Volume, Data) VALUES "
               "('2026-03-01','9:15:00','4242','Sensor Adj Empty',-20,'120,100'),"
               "('2026-03-01','9:20:00','4242','Liquid Cleaner Usage',3000,'Chamber Dose'),"
               "('2026-03-02','1:05:00 pm','4242','sensor adj full',15,'985,1000'),"
               "('2026-03-03','7:00:00','4242','Sensor Adj Low',5,'300,305'),"
               "('2026-04-05','7:30:00','4242','Liquid Cleaner Usage',2000,'Chamber Dose'),"
               "('2026-04-05','7:31:00','4242','Liquid Cleaner Added',900,'Refill');");
        // The rows went in after CareLog.init(), so the selection is made again to hold them. The
        // lifetime tests count on all seven events being selected.
        CareLog.selectQuery();
        withUnit(false);
    }
    // Every row in English at the customer level without the unit.
    void init()
    {
        // Qt Test calls init() before every data row too, so the fr_CA row cannot leak into the
        // next test, nor can a test that stopped at a failed check. The row selection is not reset
        // here: a test that narrows it calls selectQuery() itself.
        Locale.setLanguageIndex(0);
        Password.setAccessLevel(Password_c::CUSTOMER);
        withUnit(false);
    }

    void lifetimeReport()
    {
        // With false the dates are ignored: the report still lists events of 2026-02-27 and
        // 2026-04-02, outside the span given.
        QVERIFY(CareLog.createReport("2026-03-01", "2026-03-31", false));
        const QString serial = Model.serialNumberStringGet();
        QCOMPARE(CareLog.reportFilePath(), AppPaths.database() + "CareCleaningReport.csv");
        // The raw bytes are checked as well, because line ends are no longer visible once the csv
        // reader has split the file.
        const QByteArray raw = bytes(CareLog.reportFilePath());
        QVERIFY(raw.startsWith("\nCare and Cleaning Report\nSerial Number:," + serial.toUtf8() + "\n"));
        QVERIFY(raw.endsWith("\nEnd of Report\n\n"));
        QVERIFY(!raw.contains('\r'));
        // The two literals join to "Counts(2026", the start of a range heading, which a lifetime
        // report must not have.
        QVERIFY(!raw.contains("Counts("  "2026"));
        QVERIFY(!raw.contains("Liquid Cleaner Usage"));
        // The rinse lockout appears in the history but has no count line. The last {} is the blank
        // line after "End of Report".
        const QList<QStringList> expected = rows({
            {}, {"Care and Cleaning Report"}, {"Serial Number:", serial},
            {"Report Date/Time:", "Sat Mar 14 09:05:07 2026"}, {"Report Type:", "Lifetime"}, {},
            {"Counts(Lifetime): "}, {"", "Clean Complete", "2"}, {"", "Cleaning Interrupted", "1"},
            {"", "Cleaning Required Lockout", "1"}, {"", "Rinse Complete", "1"}, {"", "Cleaning Rinse Interrupted", "1"},
            {}, {"History(Lifetime):"}, {"", "Event", " Date", " Time"},
            {"", "Clean Complete", "2026-04-02", "14:00:00"}, {"", "Rinse Required Lockout", "2026-04-01", "13:00:00"},
            {"", "Cleaning Required Lockout", "2026-03-31", "12:00:00"},
            {"", "Cleaning Rinse Interrupted", "2026-03-15", "11:00:00"},
            {"", "Cleaning Interrupted", "2026-03-01", "10:00:00"}, {"", "Rinse Complete", "2026-03-01", "09:00:00"},
            {"", "Clean Complete", "2026-02-27", "08:00:00"}, {"End of Report"}, {}});
        QCOMPARE(PythonCsv::text(report()), PythonCsv::text(expected));
    }

    void rangeReports_data()
    {
        // The counts follow the order of names in rangeReports(), not that of the history.
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("history");
        // Both ends belong to the range: the events of March 1 and March 31 are in, while the
        // completions of February 27 and April 2 are not, hence 0 for the first count.
        QTest::addRow("march") << "2026-03-01" << "2026-03-31" << QStringList{"0", "1", "1", "1", "1"}
                               << QStringList{"2026-03-31", "2026-03-15", "2026-03-01", "2026-03-01"};
        // The same day at both ends covers that whole day, here the events at 09:00 and 10:00.
        QTest::addRow("one day") << "2026-03-01" << "2026-03-01" << QStringList{"0", "1", "0", "1", "0"}
                                 << QStringList{"2026-03-01", "2026-03-01"};
        // A reversed range is no error: the report is still written, with zero counts and no
        // history lines.
        QTest::addRow("begin after end") << "2026-04-01" << "2026-03-01" << QStringList{"0", "0", "0", "0", "0"}
                                         << QStringList{};
    }
    void rangeReports()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, history);
        // The history comes from the current selection, so it is narrowed to the same dates before
        // the report and widened again right after it, before a check can end the test.
        CareLog.selectQueryWithDates(begin, end);
        QVERIFY(CareLog.createReport(begin, end, true));
        CareLog.selectQuery();
        const QList<QStringList> r = report();
        const QString span = begin + " - " + end;
        // Row numbers in a range report without the unit: 4 type, 6 to 11 range counts, 13 to 18
        // lifetime counts, 20 history heading, 21 column names, events from 22. value() gives an
        // empty row past the end, so a short report fails a comparison instead of stopping the
        // program.
        QCOMPARE(r.value(4), QStringList({"Report Type:", "Date Range(" + span + ")"}));
        QCOMPARE(r.value(5), QStringList());
        QCOMPARE(r.value(6), QStringList({"Counts(" + span + "):"}));
        const QStringList names{"Clean Complete", "Cleaning Interrupted", "Cleaning Required Lockout", "Rinse Complete",
                                "Cleaning Rinse Interrupted"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(r.value(7 + i), QStringList({"", names.at(i), counts.at(i)}));
        QCOMPARE(r.value(12), QStringList());
        QCOMPARE(r.value(13), QStringList({"Counts(Lifetime): "}));
        QCOMPARE(r.value(14), QStringList({"", "Clean Complete", "2"}));
        QCOMPARE(r.value(20), QStringList({"History(" + span + "):"}));
        QStringList days;
        // The last two rows are "End of Report" and a blank one. March has 28 rows, so i runs from
        // 22 to 25, its four events.
        for (int i = 22; i < r.size() - 2; ++i)
            days << r.at(i).value(2);
        QCOMPARE(days, history);
        QCOMPARE(r.value(r.size() - 2), QStringList({"End of Report"}));
    }

    // Both usage lines with the unit; the lifetime is 5000 mL of chamber
    // doses (additions and other procedures do not count), March 3000 mL.
    void usageLinesWithTheUnit()
    {
        withUnit(true);
        Password.setAccessLevel(Password_c::CUSTOMER);
        CareLog.selectQueryWithDates("2026-03-01", "2026-03-31");
        QVERIFY(CareLog.createReport("2026-03-01", "2026-03-31", true));
        CareLog.selectQuery();
        const QList<QStringList> r = report();
        // Each usage line follows its five counts and moves the rest down by one: the range line
        // is row 12, the lifetime line row 20 instead of 19, and the history heading row 22
        // instead of 20.
        QCOMPARE(r.value(12), QStringList({"", "Liquid Cleaner Usage", "101.44 oz"}));
        QCOMPARE(r.value(13), QStringList());
        QCOMPARE(r.value(20), QStringList({"", "Liquid Cleaner Usage", "1.32 gal"}));
        QCOMPARE(r.value(21), QStringList());
        QCOMPARE(r.value(22).value(0), QString("History(2026-03-01 - 2026-03-31):"));
        withUnit(false);
    }

    void usageText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("ml");
        QTest::addColumn<QString>("text");
        // In en_US, 5000 mL is about 169 oz and is shown in gallons, while 3000 mL stays in
        // ounces. A technician gets metric units even there.
        QTest::addRow("en_US customer gallons") << 0 << int(Password_c::CUSTOMER) << 5000 << "1.32 gal";
        QTest::addRow("en_US service ounces") << 0 << int(Password_c::SERVICE) << 3000 << "101.44 oz";
        // Just under the change to gallons: 3785 mL is 127.99 oz, below 128.
        QTest::addRow("en_US content 128 oz") << 0 << int(Password_c::CONTENT_CREATE) << 3785 << "127.99 oz";
        QTest::addRow("en_US technician litres") << 0 << int(Password_c::TECHNICIAN) << 5000 << "5.00 l";
        QTest::addRow("en_US technician mL") << 0 << int(Password_c::TECHNICIAN) << 900 << "900.00 mL";
        // Exactly 1000 mL is still shown in mL; litres start above it.
        QTest::addRow("en_US technician 1000") << 0 << int(Password_c::TECHNICIAN) << 1000 << "1000.00 mL";
        QTest::addRow("es_US customer metric") << 1 << int(Password_c::CUSTOMER) << 5000 << "5.00 l";
        QTest::addRow("fr_CA customer mL") << 2 << int(Password_c::CUSTOMER) << 900 << "900.00 mL";
    }
    void usageText()
    {
        QFETCH(int, language);
        QFETCH(int, level);
        QFETCH(int, ml);
        QFETCH(QString, text);
        Locale.setLanguageIndex(language);
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        QCOMPARE(CareLog_c::reportUsageText(ml), text);
    }

    // A translation with a comma and quotes is one quoted field; the other
    // lines stay as they were.
    void translatedTextWithAComma()
    {
        CommaTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The log stores the English event name and the translation is applied while the report is
        // written, so the translator need only be installed around this call.
        const bool ok = CareLog.createReport("", "", false);
        // Removed before the result is checked, because a failed QVERIFY returns at once.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(ok);
        const QByteArray raw = bytes(CareLog.reportFilePath());
        // CSV doubles a quote inside a quoted field, so the closing "complet" is followed by three
        // quotes: two for the text's own and one that ends the field.
        QVERIFY(raw.contains("\n,\"Nettoyage, \"\"complet\"\"\",2\n,Cleaning Interrupted,1\n"));
        QVERIFY(raw.contains("\n,Rinse Complete,2026-03-01,09:00:00\n"));
        const QList<QStringList> r = report();
        // Row 7 is the count line; rows 15 and 21 are the newest and the oldest of the seven
        // history lines, both completions.
        QCOMPARE(r.value(7), QStringList({"", "Nettoyage, \"complet\"", "2"}));
        QCOMPARE(r.value(15), QStringList({"", "Nettoyage, \"complet\"", "2026-04-02", "14:00:00"}));
        QCOMPARE(r.value(21), QStringList({"", "Nettoyage, \"complet\"", "2026-02-27", "08:00:00"}));
    }

    void cleanerReport_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        // The expected file as PythonCsv::text joins it: "|" between fields and " / " between
        // rows. The stored pair "120,100" becomes two fields, and the day is added at the end as
        // month/day/year.
        QTest::addColumn<QString>("rows");
        QTest::addRow("two days") << "2026-03-01" << "2026-03-02"
                                  << "4242|2026-03-01|9:15:00|Sensor Adj Empty|-20|120|100|03/01/2026 / "
                                     "4242|2026-03-02|1:05:00 pm|sensor adj full|15|985|1000|03/02/2026";
        QTest::addRow("one day") << "2026-03-03" << "2026-03-03"
                                 << "4242|2026-03-03|7:00:00|Sensor Adj Low|5|300|305|03/03/2026";
        QTest::addRow("no corrections") << "2026-04-01" << "2026-04-30" << "";
        // An invalid begin gives no rows even though the end is a real, later date.
        QTest::addRow("no such month") << "2024-13-01" << "2026-12-31" << "";
        QTest::addRow("end before begin") << "2026-03-03" << "2026-03-01" << "";
    }
    void cleanerReport()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        // This local hides the rows() helper within the function.
        QFETCH(QString, rows);
        // Puts old content in the way, so that the size of 0 checked below shows the file was
        // emptied and not just left unwritten.
        writeBytes(CareLog.cleanerVolAdjTestReportFilePath(), "an older report\n");
        // A span without corrections is still a success; true does not mean that rows were found.
        QVERIFY(CareLog.buildCleanerVolumeAdjTestReport(begin, end));
        QCOMPARE(CareLog.cleanerVolAdjTestReportFilePath(), AppPaths.databaseWorkingGet(false) + "CleanerVolAdjTestReport.csv");
        QCOMPARE(PythonCsv::text(PythonCsv::read(CareLog.cleanerVolAdjTestReportFilePath())), rows);
        if (rows.isEmpty())
            QCOMPARE(QFileInfo(CareLog.cleanerVolAdjTestReportFilePath()).size(), 0);
        QCOMPARE(CareLog.cleanerVolAdjTestReportFileWExt(), QString("CleanerVolAdjTestReport.csv"));
        QCOMPARE(CareLog.cleanerVolAdjTestReportFileHeader(),
                 QString("Unit S/N, Date, Time, Reason, Estimated Level, Sensor Level, Delta"));
    }

    void prependReport_data()
    {
        QTest::addColumn<bool>("url");
        QTest::addRow("path") << false;
        QTest::addRow("url") << true;
    }
    void prependReport()
    {
        QFETCH(bool, url);
        QVERIFY(CareLog.createReport("", "", false));
        const QByteArray fresh = bytes(CareLog.reportFilePath());
        // Each data row has a folder of its own, so its first copy finds no earlier report there.
        const QString folder = TestRoot::root() + "/stick" + (url ? "url" : "path") + "/CareLog/";
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + CareLog.reportNameWExt();
        const QString given = (url ? "file://" : "") + target;
        // A new destination: an exact copy.
        QVERIFY(CareLog.prependReport(given));
        QCOMPARE(bytes(target), fresh);
        // An existing one: the new report, then the old text.
        QVERIFY(CareLog.prependReport(given));
        QCOMPARE(bytes(target), fresh + fresh);
        // Hidden files are listed too, so a temporary file left by the copy would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"CareCleaningReport.csv"});
    }

    // The stick fills up during the copy (the second block fails): the old
    // report stays, no partial file is left, false comes back.
    void copyFailingPartWay()
    {
        QVERIFY(CareLog.createReport("", "", false));
        const QString folder = TestRoot::root() + "/stickfull/CareLog/";
        const QString target = folder + "CareCleaningReport.csv";
        QByteArray old = "older reports\n";
        // Padded until one block cannot hold it all: 14 bytes plus 1333 times 15 make 20009.
        while (old.size() < 20000)
            old += "End of Report\n\n";
        QVERIFY(writeBytes(target, old));
        int blocks = 0;
        // The first block goes through; from the second on, half the data is written before the
        // error, as on a medium that runs full.
        CareLog_c::setBlockWriterForTesting([&blocks](QIODevice &out, const char *data, qint64 size) -> qint64 {
            if (++blocks >= 2) {
                out.write(data, size / 2);
                return -1;
            }
            return out.write(data, size);
        });
        const bool ok = CareLog.prependReport(target);
        // The writer is set on the class, not on one copy, so it is cleared before any check can
        // leave the function.
        CareLog_c::setBlockWriterForTesting({});
        QVERIFY(!ok);
        // Proves that the failing block was reached; without it, a false for some other reason
        // would pass.
        QVERIFY(blocks >= 2);
        QCOMPARE(bytes(target), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"CareCleaningReport.csv"});
        // A report that could not be written is never copied as the new one.
        QVERIFY(QFile::remove(CareLog.reportFilePath()));
        QVERIFY(!CareLog.prependReport(target));
        QCOMPARE(bytes(target), old);
    }

    void databaseCopy()
    {
        const QString folder = TestRoot::root() + "/stickdb/";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CareLog.exportCopy(folder + "CareLog_db_" + Model.serialNumberStringGet() + ".sqlite"));
        // 7 and 6 are the fixture's row counts; the second argument makes the query run on the
        // copy instead of the log.
        QCOMPARE(sqlite("SELECT COUNT(*) FROM tblCareEvents", folder + "CareLog_db_" + Model.serialNumberStringGet() + ".sqlite"), QString("7"));
        QCOMPARE(sqlite("SELECT COUNT(*) FROM tblCleanData", folder + "CareLog_db_" + Model.serialNumberStringGet() + ".sqlite"), QString("6"));
        // The "missing" folder was never made: the export does not create it and reports false.
        QVERIFY(!CareLog.exportCopy(folder + "missing/CareLog_db.sqlite"));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this .cpp; without it
// the class's meta-object code would be missing at link time.
DU_TEST_MAIN(TestCareReports)
#include "tst_carereports.moc"
