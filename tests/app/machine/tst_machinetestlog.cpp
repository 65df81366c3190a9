// The service test log "TestLog_db.sqlite", checked with the sqlite3 tool:
// its schema and triggers, the upgrade of an old table, the row limit, rows
// from the board's test records over the real link with their water deltas,
// and texts with quotes stored as they came.

#include "MachineFixture.h"

using namespace machine_fixture;

// Runs the control board code against a started board simulator and reads back what it stored with
// plain SQL. Qt Test calls the slots in the order they are declared, and they share one connection
// and one database file. The order matters: recordsOverTheLink counts the rows of the whole table,
// so it needs a log nobody has written to, while the two slots after it replace or empty the table
// before they use it.
class TestMachineTestLog : public QObject
{
    Q_OBJECT
    Board board;

    QString db() const { return ControlBoard.testLogFilePath(); }
    QString q(const QString &sql) const { return sqlite(db(), sql); }

private slots:
    void initTestCase()
    {
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
    }
    void cleanupTestCase() { board.stop(); }

    void schemaAndTriggers()
    {
        QCOMPARE(q("SELECT group_concat(name, ',') FROM pragma_table_info('tblTestLog');"),
                 QString("id,Date,Time,Unit_ID,Type,RecipeName,DrinkSize,Count,DeltaWaterPulses,DeltaWaterVolume,Data"));
        QCOMPARE(q("SELECT group_concat(name||' '||type, ',') FROM pragma_table_info('tblTestLog') WHERE name IN ('Count','Data');"),
                 QString("Count INTEGER,Data TEXT"));
        QCOMPARE(q("SELECT group_concat(name, ',') FROM pragma_table_info('tblBrewMechLog');"),
                 QString("id,Date,Time,DateTime,Unit_ID,GroupData,ElementId,SubSystem,SubSystemVal,RawValue,EnglishDisplay,MetricDisplay,extData"));
        // The inner query sorts first, so the joined text has a fixed order; a third trigger would
        // also fail here.
        QCOMPARE(q("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='trigger' ORDER BY name);"),
                 QString("tblBrewMechLogOverflow,tblTestLogOverflow"));
        // In SQLite "LIMIT n, -1" skips n rows and takes all the rest, so these triggers pick the
        // rows beyond the limit.
        QVERIFY(q("SELECT sql FROM sqlite_master WHERE name='tblBrewMechLogOverflow';").contains("LIMIT 200000, -1"));
        QVERIFY(q("SELECT sql FROM sqlite_master WHERE name='tblTestLogOverflow';").contains("LIMIT 50000, -1"));
    }

    void recordsOverTheLink()
    {
        ControlBoard.setLastRecipeName("Joe's Blend");
        ControlBoard.setLastDrinkSize(4);
        // The first flow count and water usage give the starting values, the second the deltas:
        // 1500 - 1000 = 500 pulses and 130 - 100 = 30 volume. The test data must come last to pick
        // up both.
        board.send({BoardSimulator::flowCount(0, 1000), BoardSimulator::flowCount(0, 1500), BoardSimulator::waterUsage(100),
                    BoardSimulator::waterUsage(130), BoardSimulator::testData(0, "12.5,'quoted', x'); DROP TABLE tblTestLog; --")});
        // The records arrive over the link after send() returns, so the count is polled until the
        // row is there.
        QTRY_COMPARE(q("SELECT count(*) FROM tblTestLog WHERE Type='DispenseData';"), QString("1"));
        QCOMPARE(q("SELECT RecipeName||'|'||DrinkSize||'|'||DeltaWaterPulses||'|'||DeltaWaterVolume||'|'||Data FROM tblTestLog WHERE Type='DispenseData';"),
                 QString("Joe's Blend|Carafe|500|30|12.5,'quoted', x'); DROP TABLE tblTestLog; --"));
        QVERIFY(QDate::fromString(q("SELECT Date FROM tblTestLog WHERE Type='DispenseData';"), Qt::ISODate).isValid());
        QCOMPARE(q("SELECT Unit_ID FROM tblTestLog WHERE Type='DispenseData';"), Model.serialNumberStringGet());
        // Nothing flowed: deltas 0; a flow count that went back: 0.
        board.send({BoardSimulator::testData(2, "40,250")});
        ControlBoard.flowMeterCountReset();
        board.send({BoardSimulator::testData(57, "x")});
        QTRY_COMPARE(q("SELECT count(*) FROM tblTestLog;"), QString("3"));
        // Id 1 is the dispense row. Recipe and size are back at Unknown and S, so they count for
        // one dispense record only. Type 2 is stored by name, while 57 has none and is stored as
        // its number.
        QCOMPARE(q("SELECT group_concat(Type||'/'||RecipeName||'/'||DrinkSize||'/'||Count||'/'||DeltaWaterPulses||'/'||DeltaWaterVolume, ',') FROM tblTestLog WHERE id > 1;"),
                 QString("PressureTestData/Unknown/S/0/0/0,57/Unknown/S/0/0/0"));
    }

    void oldTableIsUpgraded()
    {
        // This table lacks DeltaWaterVolume and has a trigger under another name. Dropping the
        // first table also drops its own trigger, as SQLite does.
        q("DROP TABLE tblTestLog; CREATE TABLE tblTestLog(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME, Unit_ID TEXT, "
          "Type TEXT, RecipeName TEXT, DrinkSize TEXT, Count INTEGER, DeltaWaterPulses INTEGER, Data TEXT);"
          "INSERT INTO tblTestLog(Type, Data) VALUES('DrainData', 'old 1'), ('DrainData', 'old 2');"
          "CREATE TRIGGER tblTestLogDateOverflow AFTER INSERT ON tblTestLog BEGIN SELECT 1; END;");
        // A second init() on the same object does the upgrade; the two old rows must survive it.
        ControlBoard.init();
        QCOMPARE(q("SELECT group_concat(name, ',') FROM pragma_table_info('tblTestLog') WHERE name='DeltaWaterVolume';"), QString("DeltaWaterVolume"));
        QCOMPARE(q("SELECT group_concat(Data, ',') FROM tblTestLog;"), QString("old 1,old 2"));
        QCOMPARE(q("SELECT count(*) FROM sqlite_master WHERE name='tblTestLogDateOverflow';"), QString("0"));
        // Called directly, not over the link, so the row can be read at once without polling.
        ControlBoard.slot_TestDataReceived(1, "new");
        QCOMPARE(q("SELECT DeltaWaterVolume FROM tblTestLog WHERE Data='new';"), QString("0"));
    }

    // The 50001st row leaves the newest 50000.
    void rowLimit()
    {
        // The overflow trigger goes first, so the 50000 filler rows are inserted without it. The
        // recursion starts at 1 and adds rows while i < 50000, so the last one is 50000.
        q("DELETE FROM tblTestLog; DROP TRIGGER tblTestLogOverflow;"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
          "INSERT INTO tblTestLog(Type, Data) SELECT 'Filler', i FROM n;");
        ControlBoard.init(); // the trigger again
        QCOMPARE(q("SELECT count(*) FROM tblTestLog;"), QString("50000"));
        // The lowest id is read, not assumed to be 1, because earlier rows may have used up the
        // low ids.
        const QString oldest = q("SELECT min(id) FROM tblTestLog;");
        ControlBoard.slot_TestDataReceived(3, "one more");
        QCOMPARE(q("SELECT count(*) FROM tblTestLog;"), QString("50000"));
        // One row in, one row out: the lowest id moves up by exactly one, so the oldest row is the
        // one that went.
        QCOMPARE(q("SELECT min(id) FROM tblTestLog;"), QString::number(oldest.toInt() + 1));
        QCOMPARE(q("SELECT Type FROM tblTestLog ORDER BY id DESC LIMIT 1;"), QString("SoftwareReset"));
    }
};

DU_TEST_MAIN(TestMachineTestLog)
#include "tst_machinetestlog.moc"
