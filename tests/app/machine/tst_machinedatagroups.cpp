// Service data groups over the real link: the board's group markers switch
// the receive mode, its points become results named, converted and graded
// from the shipped definitions, and the group end writes them to the test
// log (checked with sqlite3) and forwards the marked ones to the cloud link.

#include "DataGroupRxResults.h"
#include "MachineFixture.h"

#include <QSignalSpy>

using namespace machine_fixture;

namespace {
// Group numbers as the board's markers carry them; the receive mode that follows from 9 is checked
// in points().
constexpr int PRESSURE_GROUP = 9;
constexpr int BREW_GROUP = 8;
QString hex(const QByteArray &data) { return QString::fromLatin1(data.toHex(' ')).toUpper(); }

// Finds a point by element id and subsystem together, since one element, such as 612, has many
// points. It returns null when the list has none. A group start empties the list, so look the
// point up again after a start marker instead of keeping an old pointer.
DataGroupRxResults_c *result(int element, int subsystem)
{
    for (QObject *o : ControlBoard.dataGroupRxResultsValuesGet()) {
        auto *r = qobject_cast<DataGroupRxResults_c *>(o);
        if (r->elementIdGet() == element && r->subSysGet() == subsystem)
            return r;
    }
    return nullptr;
}
} // namespace

class TestMachineDataGroups : public QObject
{
    Q_OBJECT
    Board board;
    // Both lists are filled by the callbacks set in initTestCase() and grow until a test clears
    // them. The tests clear them just before the end marker, so what they then compare comes from
    // that group end alone.
    QStringList forwarded;
    QList<QList<qint32>> brewRecords;

    // Status 1 opens a group and 2 ends it. The marker travels over the link, so the wait is
    // needed before the caller may look at the receive mode or the results.
    void groupMarker(int status, int group)
    {
        board.sim.sendGroupMarker(status, group);
        board.settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        // Stands in for the cloud link and keeps each send as text, the id followed by its bytes.
        // It has to be set before the first group ends, as that is when points are forwarded.
        ControlBoard.services().linkSendData = [this](quint16 id, const QByteArray &data) {
            forwarded << QStringLiteral("%1 %2").arg(id).arg(hex(data));
        };
        ControlBoard.services().linkSendBrewMechData = [this](const QDateTime &, const QList<qint32> &figures) { brewRecords << figures; };
    }
    void cleanupTestCase() { board.stop(); }

    void points_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("subsystem");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("englishText");
        QTest::addColumn<QString>("metricText");
        QTest::addColumn<QString>("shownUs");
        QTest::addColumn<int>("warn");
        QTest::addColumn<QString>("forward"); // at the group end; empty: not forwarded
        // 250 kPa times 0.145038 is 36.26 psi. The texts keep two decimals and the screen one.
        // What is forwarded is the element id, the subsystem and the raw metric value as 16 bits:
        // 250 is 00 FA, whatever units are shown.
        QTest::newRow("612/1 250 kPa") << 612 << 1 << "250" << "Pressure Max" << "36.26 psi" << "250.00 kPa" << "36.3 psi" << 0 << "612 01 00 FA";
        QTest::newRow("612/1 40 kPa: alert") << 612 << 1 << "40" << "Pressure Max" << "5.80 psi" << "40.00 kPa" << "5.8 psi" << 2 << "612 01 00 28";
        QTest::newRow("612/1 305 kPa: alert") << 612 << 1 << "305" << "Pressure Max" << "44.24 psi" << "305.00 kPa" << "44.2 psi" << 2 << "612 01 01 31";
        QTest::newRow("612/1 70 kPa: caution") << 612 << 1 << "70" << "Pressure Max" << "10.15 psi" << "70.00 kPa" << "10.2 psi" << 1 << "612 01 00 46";
        // This element is forwarded in tenths, rounded: 5.26 becomes 53, 00 35. Millimetres stay
        // millimetres in US units.
        QTest::newRow("242/1 5.26 mm") << 242 << 1 << "5.26" << "Home Open" << "5.26 mm" << "5.26 mm" << "5.3 mm" << 0 << "242 01 00 35";
        // Negative values are forwarded in two's complement, so -60 is FF C4.
        QTest::newRow("612/8 -60 kPa") << 612 << 8 << "-60" << "Vacuum Max" << "-8.70 psi" << "-60.00 kPa" << "-8.7 psi" << 0 << "612 08 FF C4";
        // The blank before the unit stays even when the unit is empty, hence the blank at the end
        // of the expected texts.
        QTest::newRow("826/3 9.0: alert, blank unit") << 826 << 3 << "9.00" << "Inside Chamber Down" << "9.00 " << "9.00 " << "9.0 " << 2 << "";
        QTest::newRow("612/2 two leading blanks") << 612 << 2 << "100" << "  2 sec" << "14.50 psi" << "100.00 kPa" << "14.5 psi" << 0 << "612 02 00 64";
        QTest::newRow("242/8 not forwarded") << 242 << 8 << "12.6" << "Grounds Height" << "12.60 mm" << "12.60 mm" << "12.6 mm" << 0 << "";
        // A point without a definition still gets a result, but with empty name and texts, no
        // warning and a shown 0.0 instead of its 77.
        QTest::newRow("612/14 unknown point") << 612 << 14 << "77" << "" << "" << "" << "0.0" << 0 << "";
    }
    void points()
    {
        QFETCH(int, element);
        QFETCH(int, subsystem);
        QFETCH(QString, value);
        QFETCH(QString, forward);
        Locale.setMeasurementUnits(Locale_c::US);
        groupMarker(1, PRESSURE_GROUP);
        QCOMPARE(int(ControlBoard.groupDataRxModeGet()), int(ControlBoard_c::GROUP_RX_MODE_PRESSURE));
        // The value is handed to the model directly as text, so a row can use any element and
        // subsystem; only the group markers go over the link here.
        ControlBoard.dataGroupRxResultsDataSet(quint16(element), quint8(subsystem), value);
        DataGroupRxResults_c *r = result(element, subsystem);
        QVERIFY(r);
        QTEST(r->nameGet(), "name");
        QTEST(r->englishValueStrGet(), "englishText");
        QTEST(r->metricValueStrGet(), "metricText");
        QTEST(r->property("valueStr").toString(), "shownUs");
        QTEST(int(r->warnLevelGet()), "warn");
        QCOMPARE(r->property("testName").toString(), QString("Pressure Test"));
        forwarded.clear();
        groupMarker(2, PRESSURE_GROUP);
        QCOMPARE(int(ControlBoard.groupDataRxModeGet()), int(ControlBoard_c::GROUP_RX_MODE_NONE));
        // The start marker emptied the list, so this row's point is the only one that can be
        // forwarded, and the whole list can be compared.
        QCOMPARE(forwarded, forward.isEmpty() ? QStringList() : QStringList{forward});
        QVERIFY(result(element, subsystem)); // the list stays for the screen
        // Back to metric, which groupOverTheLink() expects when it first reads "260.0 kPa".
        Locale.setMeasurementUnits(Locale_c::Metric);
    }

    // Over the link: points replace earlier ones of the same id and subsystem
    // (moving to the end), the shown text follows the units, the group end
    // writes the test log.
    void groupOverTheLink()
    {
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::sig_DataGroupRxResultsChange);
        groupMarker(1, PRESSURE_GROUP);
        QVERIFY(!result(612, 8) && !result(826, 3)); // the start empties the list
        board.send({BoardSimulator::brewPressure(1, 250), BoardSimulator::brewPressure(8, -60), BoardSimulator::brewPressure(1, 260)});
        QList<int> order;
        for (QObject *o : ControlBoard.dataGroupRxResultsValuesGet())
            if (qobject_cast<DataGroupRxResults_c *>(o)->elementIdGet() == 612)
                order << qobject_cast<DataGroupRxResults_c *>(o)->subSysGet();
        // The points arrive as 1, 8, 1. The second 1 removes the first and is added at the end,
        // which leaves 8, 1 with the value 260.
        QCOMPARE(order, (QList<int>{8, 1}));
        DataGroupRxResults_c *r = result(612, 1);
        QCOMPARE(r->property("valueStr").toString(), QString("260.0 kPa"));
        Locale.setMeasurementUnits(Locale_c::US);
        // The result object is the same one as before the change of units: 260 kPa is 37.71 psi,
        // shown with one decimal.
        QCOMPARE(r->property("valueStr").toString(), QString("37.7 psi"));
        Locale.setMeasurementUnits(Locale_c::Metric);
        // The groups ended by points() have already written rows to this log, so only the increase
        // can be checked.
        const int before = sqlite(ControlBoard.testLogFilePath(), "SELECT count(*) FROM tblBrewMechLog;").toInt();
        forwarded.clear();
        groupMarker(2, PRESSURE_GROUP);
        QVERIFY(changed.count() >= 4);
        QVERIFY(forwarded.contains("612 01 01 04"));
        QVERIFY(forwarded.contains("612 08 FF C4"));
        const int rows = ControlBoard.dataGroupRxResultsValuesGet().size();
        // Each result in the list gives one row, forwarded or not. The replaced 250 is no longer
        // in the list and leaves none.
        QCOMPARE(sqlite(ControlBoard.testLogFilePath(), "SELECT count(*) FROM tblBrewMechLog;").toInt(), before + rows);
        // Earlier groups logged 612/1 as well, so the highest id picks the row just written.
        // SubSystem holds the point's name and SubSystemVal its number.
        QCOMPARE(sqlite(ControlBoard.testLogFilePath(),
                        "SELECT GroupData||'|'||ElementId||'|'||SubSystem||'|'||SubSystemVal||'|'||RawValue||'|'||EnglishDisplay||'|'||MetricDisplay "
                        "FROM tblBrewMechLog WHERE ElementId='612' AND SubSystemVal='1' ORDER BY id DESC LIMIT 1;"),
                 QString("GROUP_RX_MODE_PRESSURE|612|Pressure Max|1|260.00|37.71|260.00"));
    }

    // A brew group sends one brew-data record for the dispense that awaited it.
    void brewGroupRecord()
    {
        // The time stamp marks a dispense as waiting for its figures and has to be set before the
        // group ends; without it a brew group sends no record, as the second group below shows.
        ControlBoard.brewGroupDataTimeStampSet(QDateTime::currentDateTime());
        groupMarker(1, BREW_GROUP);
        board.send({BoardSimulator::pistonCount(8, -12.6), BoardSimulator::pumpSpeed(1, 2500), BoardSimulator::brewFlow(1, -3)});
        brewRecords.clear();
        groupMarker(2, BREW_GROUP);
        QCOMPARE(brewRecords.size(), 1);
        // The figures are tenths: -12.6 gives -126 and 2500 gives 25000. The flow of -3 does not
        // appear as -30; the other three figures are 0.
        QCOMPARE(brewRecords.at(0), (QList<qint32>{-126, 25000, 0, 0, 0}));
        // Used once: the next brew group sends nothing.
        groupMarker(1, BREW_GROUP);
        groupMarker(2, BREW_GROUP);
        QCOMPARE(brewRecords.size(), 1);
    }

    // The rows are written straight into the log with chosen ages. Only 4.00 and 6.00 belong to
    // subsystem 5 and the last hour, which gives 5.0; counting the two-hour-old 100.00 too would
    // give 36.67. A subsystem without rows gives 0. A point 826/5 added to the table of points()
    // would be logged with the current time and shift this average.
    void torqueAverageOfTheHour()
    {
        const QString db = ControlBoard.testLogFilePath();
        sqlite(db, "INSERT INTO tblBrewMechLog(DateTime, ElementId, SubSystemVal, RawValue) VALUES"
                   "(datetime('now', 'localtime', '-30 minutes'), '826', '5', '4.00'),"
                   "(datetime('now', 'localtime', '-10 minutes'), '826', '5', '6.00'),"
                   "(datetime('now', 'localtime', '-120 minutes'), '826', '5', '100.00'),"
                   "(datetime('now', 'localtime', '-5 minutes'), '826', '4', '50.00');");
        QCOMPARE(ControlBoard.brewChamberAvgTorqueGet(5), 5.0f);
        QCOMPARE(ControlBoard.brewChamberAvgTorqueGet(6), 0.0f);
    }
};

DU_TEST_MAIN(TestMachineDataGroups)
#include "tst_machinedatagroups.moc"
