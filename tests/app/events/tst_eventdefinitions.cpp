// The event definition files: loading rules, lookups, and the shipped tables.
#include "DravelEventIds.h"
#include "EventManager.h"
#include "LogCapture.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QVariantMap>
#include <QtTest>

#include <functional>

namespace {

// Puts a definition file into the test's own folder and returns its path. Truncate lets a name be
// used again, and the QFile destructor flushes and closes the file on return, so the caller can
// load it at once.
QString writeJson(const QString &name, const QByteArray &contents)
{
    const QString path = TestRoot::root() + "/defs/" + name;
    QDir().mkpath(TestRoot::root() + "/defs");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(contents);
    return path;
}

// Reads a shipped table straight through Qt's JSON classes, bypassing EventManager, so the raw
// rows can be checked in file order. A resource that can't be opened, or one without an "Events"
// array, gives an empty array, which the size checks in the callers then reject.
QJsonArray shippedEvents(const QString &resource)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value("Events").toArray();
}

// Brings the shared EventManager to a known state: 251 main rows plus 21 clean rows, 272 in all.
// clearSetup() comes first because loading adds to what is already there, and an earlier test may
// have left its own definitions behind.
void loadShipped()
{
    EventManager.clearSetup();
    EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
    EventManager.loadJSONSetupFile("://eventsAutoClean.json", QString(), false);
}

} // namespace

// Checks the event tables from two sides: the raw JSON, read by shippedEvents(), and the answers
// of the global EventManager after loadShipped(). EventManager keeps its definitions from one test
// to the next, so a test that queries it first loads or clears what it needs. The loading tests
// write small files with writeJson() and watch the log through LogCapture.
class TestEventDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void init() { LogCapture::clear(); }
    // Runs after every test, also when a failed check has left the test early, so a capture can't
    // stay installed for the next one.
    void cleanup() { LogCapture::uninstall(); }

    // ---- the shipped tables -------------------------------------------------

    void shippedCountsAndNumbers()
    {
        loadShipped();
        // Definitions are stored by name, so this total equals 251 + 21 only if no name occurs
        // twice.
        QCOMPARE(EventManager.numSupportedEvents(), 272);

        const QJsonArray main = shippedEvents(":/DravelEventSetup.json");
        const QJsonArray clean = shippedEvents(":/eventsAutoClean.json");
        QCOMPARE(main.size(), 251);
        QCOMPARE(clean.size(), 21);

        QList<int> expected;
        // The 256 numbers from 0 to 255 less the five gaps make the 251 rows of the main table.
        for (int n = 0; n <= 255; ++n)
            if (n != 65 && n != 66 && n != 67 && n != 138 && n != 224)
                expected << n;
        QList<int> numbers;
        // Event numbers are stored as strings. A plain JSON number would give an empty string here
        // and so 0, which breaks the comparison for every row but number 0.
        for (const QJsonValue &v : main)
            numbers << v.toObject().value("eventNumber").toString().toInt();
        QCOMPARE(numbers, expected); // ascending file order, no gaps but the five
        numbers.clear();
        expected.clear();
        // The clean-in-place rows run from 2000 to 2020 without a gap; autoCleanTableAsSpecified()
        // relies on this order to find a row by index.
        for (int n = 2000; n <= 2020; ++n)
            expected << n;
        for (const QJsonValue &v : clean)
            numbers << v.toObject().value("eventNumber").toString().toInt();
        QCOMPARE(numbers, expected);

        // One set serves both files, because a name used in both would make the second file
        // replace the row of the first.
        QSet<QString> names;
        for (const QJsonArray &file : {main, clean}) {
            for (const QJsonValue &v : file) {
                const QJsonObject o = v.toObject();
                for (const char *key : {"eventName", "eventNumber", "type", "DisplayName", "priority", "allowAcknowledge"})
                    QVERIFY2(o.contains(key), qPrintable(o.value("eventName").toString() + " lacks " + key));
                // Every value has to be a string, even numbers and flags: EventManager reads a
                // value of another JSON type as empty, as laterDefinitionReplacesEarlier() shows.
                for (auto it = o.begin(); it != o.end(); ++it)
                    QVERIFY2(it.value().isString(), qPrintable(o.value("eventName").toString() + " " + it.key()));
                QVERIFY(!names.contains(o.value("eventName").toString()));
                names.insert(o.value("eventName").toString());
            }
        }
    }

    // Goes once over the rows of both tables and gathers counts, ids and priorities. Rules that a
    // single row can break are checked inside the loop, where most failures can name the event;
    // the totals are compared afterwards.
    void shippedStatistics()
    {
        QJsonArray all = shippedEvents(":/DravelEventSetup.json");
        for (const QJsonValue &v : shippedEvents(":/eventsAutoClean.json"))
            all.append(v);
        QMap<QString, int> perType, perKey;
        int activeNotices = 0, emptyBar = 0, bothCauses = 0, alarmZero = 0;
        QSet<int> alarmIds, onIds, offIds;
        QMap<QString, QString> boardIds;
        QSet<int> zeroAlarmRows;
        // Starts below the lowest allowed priority, 0, so the first ordinary alarm always replaces
        // it.
        int maxOtherAlarmPriority = -1;
        for (const QJsonValue &v : all) {
            const QJsonObject o = v.toObject();
            const QString name = o.value("eventName").toString();
            const int number = o.value("eventNumber").toString().toInt();
            perType[o.value("type").toString()]++;
            // A JSON object holds a key once, so perKey ends up as the number of rows that have
            // the key, whatever its value.
            for (auto it = o.begin(); it != o.end(); ++it)
                perKey[it.key()]++;
            // The comparison yields 0 or 1, which is added to the count.
            activeNotices += o.value("msgBarText").toString() == "Active Notice(s)";
            // contains() is needed because a missing key also reads as an empty string. Without it
            // the 51 rows that have no msgBarText (272 less 221) would be counted along with the
            // 19 that hold an empty one.
            emptyBar += o.contains("msgBarText") && o.value("msgBarText").toString().isEmpty();
            bothCauses += o.contains("probableCauseAndOrSolution") && o.contains("probableCauseAndOrSolutionTech");
            if (o.contains("QLAlarmID")) {
                const int id = o.value("QLAlarmID").toString().toInt();
                // Zero may occur in several rows, so it is counted apart and kept out of the
                // duplicate check. A non-zero id must lie in the range and belong to one event
                // alone; with 160 rows and 7 zeros that makes 153 different ids.
                if (id == 0) {
                    ++alarmZero;
                    zeroAlarmRows << number;
                } else {
                    QVERIFY2(id >= 10003 && id <= 11399, qPrintable(name));
                    QVERIFY2(!alarmIds.contains(id), qPrintable(name));
                    alarmIds << id;
                }
            }
            if (o.contains("QLMachineEventOn")) {
                const int id = o.value("QLMachineEventOn").toString().toInt();
                QVERIFY2(id == 0 || (id >= 1 && id <= 284), qPrintable(name)); // 0: none
                onIds << id;
            }
            if (o.contains("QLMachineEventOff")) {
                const int id = o.value("QLMachineEventOff").toString().toInt();
                // The range differs from the one for QLMachineEventOn: here ids start at 30 and
                // end at 285, with 0 again standing for none.
                QVERIFY2(id == 0 || (id >= 30 && id <= 285), qPrintable(name));
                offIds << id;
            }
            // Keyed by board id, so two rows with the same id would leave one entry. The key count
            // of 53, together with the 53 expected entries below, shows that no id is shared.
            if (o.contains("DLAlarmID"))
                boardIds.insert(o.value("DLAlarmID").toString(), name);
            if (o.value("type").toString() == "ALARM") {
                const int p = o.value("priority").toString().toInt();
                QVERIFY(p >= 0 && p <= 200);
                // Compares two conditions, so it works both ways: alarms 234 to 240 must have
                // priority 200, and no other alarm may have it.
                QCOMPARE(p == 200, number >= 234 && number <= 240);
                // These five communication alarms have fixed priorities from 120 down to 108. The
                // other alarms, apart from those at 200, feed maxOtherAlarmPriority, which has to
                // stay below 108 so that none of them reaches the lowest of the five.
                static const QMap<QString, int> top{{"NoCommError", 120}, {"NoCommErrorHVIO", 119},
                                                    {"LossOfCommError", 110}, {"LossOfCommErrorHVIO", 109},
                                                    {"DisplayCommError", 108}};
                if (top.contains(name))
                    QCOMPARE(p, top.value(name));
                else if (p != 200)
                    maxOtherAlarmPriority = qMax(maxOtherAlarmPriority, p);
            }
        }
        // The five counts add up to 272, so a row with a misspelt type would show up here as an
        // extra entry.
        QCOMPARE(perType, (QMap<QString, int>{{"ALARM", 152}, {"LOG", 64}, {"INFORMATION", 32}, {"WARNING", 23}, {"NONE", 1}}));
        QVERIFY(maxOtherAlarmPriority < 108);
        QCOMPARE(perKey.value("settingsKey"), 206);
        QCOMPARE(perKey.value("msgBarText"), 221);
        QCOMPARE(activeNotices, 154);
        QCOMPARE(emptyBar, 19);
        QCOMPARE(bothCauses, 185);
        QCOMPARE(perKey.value("QLAlarmID"), 160);
        QCOMPARE(alarmZero, 7);
        // Names the seven rows counted in alarmZero, so swapping one zero row for another is
        // noticed even though the count stays the same.
        QCOMPARE(zeroAlarmRows, (QSet<int>{2001, 2006, 2009, 2010, 2011, 2012, 223}));
        QCOMPARE(perKey.value("QLMachineEventOn"), 82);
        QCOMPARE(perKey.value("QLMachineEventOff"), 43);
        QCOMPARE(perKey.value("QLCustomerCareID"), 40);
        QCOMPARE(perKey.value("DLAlarmID"), 53);
        // No shipped row has these keys. The lookups tests depend on it: "fixable" is false for
        // DoorOpen, and a search by board machine event finds nothing.
        QVERIFY(!perKey.contains("fixable"));
        QVERIFY(!perKey.contains("DLMachineEventOn"));

        const QMap<QString, QString> expectedBoardIds{
            {"10023", "IOCoreTempAlert"}, {"10025", "IOPowerUsageUnexpected"}, {"10034", "SupplyError24v"},
            {"10036", "SupplyError5v"}, {"10037", "WatchdogResetIO"}, {"10039", "DisplayCommError"},
            {"11115", "SupplyError48v"}, {"11116", "NoCommErrorHVIO"}, {"11117", "LossOfCommErrorHVIO"},
            {"11120", "SupplyErrorHVIO24vInternal"}, {"11122", "SupplyErrorHVIO5vExternal"},
            {"11170", "SupplyErrorIO5vInternal"}, {"11171", "SupplyErrorHVIO5vInternal"}, {"11172", "MotorSupplyError"},
            {"11173", "SupplyErrorHVIO16vInternal"}, {"11174", "SupplyErrorHVIO24vExternal"},
            {"11175", "WatchdogResetHVIO"}, {"11176", "FanSpeedError1"}, {"11177", "FanSpeedError2"},
            {"11178", "FanSpeedError3"}, {"11179", "FanSpeedError4"}, {"11227", "BrewPressureTransducerFail"},
            {"11228", "PumpPressureTransducerFail"}, {"11229", "PressureSensorConfigurationMismatch"},
            {"11231", "ValveInletShorted"}, {"11232", "ValveBrewChamberFillShorted"}, {"11233", "ValveHotwaterShorted"},
            {"11234", "ValveBrewTankDrainShorted"}, {"11235", "ValveBrewChamberDispenseShorted"},
            {"11236", "ValveTopPistonShorted"}, {"11237", "ValveAmbientShorted"}, {"11238", "ValveBrewChamberDrainShorted"},
            {"11239", "ValveBrewChamberVentShorted"}, {"11240", "ValveChillerInShorted"}, {"11241", "ValveChillerOutShorted"},
            {"11242", "ValveChillerWaterShorted"}, {"11243", "ValveInletNoDetect"}, {"11244", "ValveBrewChamberFillNoDetect"},
            {"11245", "ValveHotwaterNoDetect"}, {"11246", "ValveBrewTankDrainNoDetect"},
            {"11247", "ValveBrewChamberDispenseNoDetect"}, {"11248", "ValveTopPistonNoDetect"},
            {"11249", "ValveAmbientNoDetect"}, {"11250", "ValveBrewChamberDrainNoDetect"},
            {"11251", "ValveBrewChamberVentNoDetect"}, {"11252", "ValveChillerInNoDetect"},
            {"11253", "ValveChillerOutNoDetect"}, {"11254", "ValveChillerWaterNoDetect"}, {"11257", "ACLinveOverVoltage"},
            {"11258", "ACSupplyNotDetectedLoss"}, {"11259", "HeaterOverloadLockout"},
            {"11383", "ValveHotwaterDirectShorted"}, {"11387", "ValveHotwaterDirectNoDetect"}};
        QCOMPARE(boardIds, expectedBoardIds);
    }

    // "eventsAutoClean.json" holds exactly the clean-in-place table: every
    // row's keys and values as listed here.
    void autoCleanTableAsSpecified_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QVariantMap>("expected");
        // Holds the operator text first and the technician text second. The two empty strings for
        // 2001 mean that both keys are present but empty, while 2009 to 2012 have no entry and
        // their rows must not have the keys at all.
        const QMap<int, QPair<QString, QString>> causes{
        {2000, {"1. Perform cleaner refill sequence or have cleaner available at next clean.  Machine cleaning will lock out until cleaner is refilled.", "1. Perform cleaner refill sequence or have cleaner available at next clean.  Machine cleaning will lock out until cleaner is refilled."}},
        {2001, {"", ""}},
        {2002, {"1. Fill under counter liquid cleaner with new cleaning liquid.", "1. Fill under counter liquid cleaner with new cleaning liquid."}},
        {2003, {"1. Ensure proper cleaner is being used.\n2. Perform cleaner refill sequence.", "1. Switch under counter liquid cleaner with the correct cleaning liquid."}},
        {2004, {"1. Make sure you have cleaner available for your next cleaning.\n2. Perform cleaner refill sequence.", "1. Make sure you have cleaner available for your next cleaning.\n2. Perform cleaner refill sequence."}},
        {2005, {"1. Perform cleaner refill or have cleaner available at next clean.", "1. Perform a cleaner refill or have cleaner available at next clean."}},
        {2006, {"1. Perform a cleaner refill or have cleaner available at next clean.", "1. Perform a cleaner refill or have cleaner available at next clean."}},
        {2007, {"1. Check cleaner container level sensor harness connection.\n2. Check cleaner container level sensor placement.\n3. If problem persists, power cycle machine or contact service.", "1. Check cleaner container level sensor harness connection.\n2. Check cleaner container level sensor placement."}},
        {2008, {"1. If problem persists, power cycle machine or contact service.", "1. Check auto clean detection harness."}},
        {2013, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Check auto clean detection sensor and harness."}},
        {2014, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Check auto clean detection sensor and harness."}},
        {2015, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Chamber drain path blocked.  Clean lower chamber drain path and piston screen."}},
        {2016, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Water pump command did not complete."}},
        {2017, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Brew piston command did not complete."}},
        {2018, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Water pump command did not complete."}},
        {2019, {"1. Power cycle the machine to clear alarm.\n2. If problem persists, contact service.", "1. Brew piston command did not complete."}},
        {2020, {"1. Number of days with a liquid cleaning error has exceeded the limit.\nAddress the active liquid cleaning notice and run a new cleaning.", "1. Number of days with a liquid cleaning error has exceeded the limit.\nAddress the active liquid cleaning error and run a new cleaning."}},
        };
        // Builds the complete expected row: thirteen keys that every row has, then the optional
        // ones by number. The map is compared as a whole, so a key added to the JSON has to be
        // added here as well.
        auto row = [&](int number, const char *name, const char *type, const char *priority, const char *display,
                       const char *bar, const char *key, const char *alarm, const char *machineOn, const char *care) {
            QVariantMap e{{"eventName", name}, {"eventNumber", QString::number(number)}, {"type", type},
                          {"DisplayName", display}, {"priority", priority}, {"allowAcknowledge", "true"},
                          {"msgBarText", bar}, {"QLAlarmID", alarm}, {"QLMachineEventOn", machineOn},
                          {"QLMachineEventOff", "0"}, {"QLCustomerCareTimeoutOn", "false"},
                          {"QLCustomerCareNotificationCounts", "0"}, {"QLCustomerCareID", care}};
            // A null key means that the row has no settingsKey, which is not the same as an empty
            // one; this is the case for 2006 and 2009 to 2012.
            if (key)
                e.insert("settingsKey", key);
            if (causes.contains(number)) {
                e.insert("probableCauseAndOrSolution", causes.value(number).first);
                e.insert("probableCauseAndOrSolutionTech", causes.value(number).second);
            }
            // These are the ALARM rows of the table except 2005, which is an alarm without this
            // key.
            if (number == 2000 || number == 2007 || number == 2008 || number >= 2013)
                e.insert("audioBeeperEnabled", "false");
            // Just this row has a timeout length, although its QLCustomerCareTimeoutOn is "false"
            // like that of the others.
            if (number == 2000)
                e.insert("QLCustomerCareTimeoutMins", "60");
            QTest::newRow(name) << number << e;
        };
        // Number 2000 takes every optional branch, so its map has 18 entries: 13 shared,
        // settingsKey, two causes, the beeper flag and the timeout length.
        row(2000, "LiquidCleanerLockout", "ALARM", "17", "Liquid Cleaner Lockout", "Out of Liquid Cleaner - Unable to clean", "LiquidCleanerLockout", "11363", "0", "106");
        // The empty bar text is expected as a present key with an empty value. The alarm id is 0,
        // but the machine event id 273 is set; 2006 follows the same pattern with 274.
        row(2001, "AutoCleanInternalInvalidCleaner", "INFORMATION", "20", "Liquid Cleaner Internal Container Invalid Cleaner", "", "LiquidCleanerInternalInvalid", "0", "273", "0");
        row(2002, "AutoCleanUnderCounterEmpty", "WARNING", "0", "Liquid Cleaner Under Counter Container Empty", "Liquid Cleaner Empty", "LiquidCleanerUnderEmpty", "11359", "0", "0");
        row(2003, "AutoCleanUnderCounterInvalid", "WARNING", "0", "Liquid Cleaner Under Counter Container Invalid", "Invalid Cleaner Detected", "LiquidCleanerUnderInvalid", "11360", "0", "0");
        row(2004, "AutoCleanCleanerLow", "WARNING", "0", "Liquid Cleaner Low", "Liquid Cleaner Low", "LiquidCleanerInternalLow", "11361", "0", "0");
        row(2005, "AutoCleanInternalCleanerEmpty", "ALARM", "0", "Liquid Cleaner Internal Container Empty", "Refill Cleaner", "LiquidCleanerInternalEmpty", "11362", "0", "0");
        row(2006, "HotWaterCleanOnly", "LOG", "0", "No Cleaner, Hot Water Only Clean", "", nullptr, "0", "274", "0");
        row(2007, "AutoCleanLevelSensorError", "ALARM", "17", "Liquid Level Sensor Error", "Active Notice(s)", "AutoCleanLevelSensorError", "11364", "0", "0");
        row(2008, "AutoCleanDetectError", "ALARM", "17", "Auto Clean Detection Error", "Active Notice(s)", "AutoCleanDetectError", "11365", "0", "0");
        // With no settings key, no causes and no beeper flag, this row and the three after it have
        // just the 13 shared keys.
        row(2009, "AutoCleanDose", "LOG", "0", "Auto Clean Dose", "", nullptr, "0", "0", "0");
        row(2010, "AutoCleanRefill", "LOG", "0", "Auto Clean Refill", "", nullptr, "0", "0", "0");
        row(2011, "AutoCleanReclaim", "LOG", "0", "Auto Clean Reclaim", "", nullptr, "0", "0", "0");
        row(2012, "AutoCleanDrain", "LOG", "0", "Auto Clean Drain", "", nullptr, "0", "0", "0");
        row(2013, "AutoCleanSensorErrorComm", "ALARM", "17", "Liquid Cleaning Sensor Communication Error", "Active Notice(s)", "AutoCleanSensorErrorComm", "11366", "0", "0");
        row(2014, "AutoCleanSensorErrorRange", "ALARM", "17", "Liquid Cleaning Sensor Range Error", "Active Notice(s)", "AutoCleanSensorErrorRange", "11379", "0", "0");
        row(2015, "AutoCleanDrainBlocked", "ALARM", "17", "Liquid Cleaning Chamber Drain Blocked", "Active Notice(s)", "AutoCleanDrainBlocked", "11393", "0", "0");
        row(2016, "AutoCleanPumpTimeout", "ALARM", "17", "Liquid Cleaning Water Pump Timeout", "Active Notice(s)", "AutoCleanPumpTimeout", "11395", "0", "0");
        row(2017, "AutoCleanPistonTimeout", "ALARM", "17", "Liquid Cleaning Brew Piston Timeout", "Active Notice(s)", "AutoCleanPistonTimeout", "11396", "0", "0");
        row(2018, "AutoCleanPumpError", "ALARM", "17", "Liquid Cleaning Water Pump Error", "Active Notice(s)", "AutoCleanPumpError", "11397", "0", "0");
        row(2019, "AutoCleanPistonError", "ALARM", "17", "Liquid Cleaning Brew Piston Error", "Active Notice(s)", "AutoCleanPistonError", "11398", "0", "0");
        row(2020, "AutoCleanErrorLockout", "ALARM", "16", "Liquid Cleaning Error Lockout", "Active Notice(s)", "AutoCleanErrorLockout", "11399", "0", "0");
    }

    void autoCleanTableAsSpecified()
    {
        QFETCH(int, number);
        QFETCH(QVariantMap, expected);
        const QJsonArray clean = shippedEvents(":/eventsAutoClean.json");
        // Checked before the row is fetched, since the index below is in range only for the full
        // 21 rows.
        QCOMPARE(clean.size(), 21);
        // Rows are found by position: number 2013 is element 13. This works because the numbers
        // rise from 2000 without a gap.
        const QJsonObject o = clean.at(number - 2000).toObject();
        // Compares whole maps, so a missing key, an extra key and a changed value all fail.
        QCOMPARE(o.toVariantMap(), expected);
    }

    void shippedSpecialRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("None type") << "None" << "type" << "NONE";
        QTest::newRow("None display") << "None" << "DisplayName" << "NO EVENT";
        QTest::newRow("None repeat") << "None" << "repeatTime" << "0";
        // Each entry holds the event name, its priority and its customer care id. The three
        // hoppers share type, repeat time and timeout switch, and differ in the other two values.
        const char *hoppers[][3] = {{"LeftBeanHopperEmpty", "35", "10"}, {"RightBeanHopperEmpty", "30", "9"},
                                    {"CenterBeanHopperEmpty", "31", "11"}};
        for (const auto &h : hoppers) {
            // The names are built with the event name in front, so each of the 15 hopper rows can
            // be told apart in the test output.
            QTest::addRow("%s type", h[0]) << h[0] << "type" << "INFORMATION";
            QTest::addRow("%s priority", h[0]) << h[0] << "priority" << h[1];
            QTest::addRow("%s repeat", h[0]) << h[0] << "repeatTime" << "120000";
            QTest::addRow("%s care id", h[0]) << h[0] << "QLCustomerCareID" << h[2];
            QTest::addRow("%s care on", h[0]) << h[0] << "QLCustomerCareTimeoutOn" << "true";
        }
        // The value "2" is checked as stored text; how activations are counted is not part of this
        // test.
        QTest::newRow("DisplayCommError threshold") << "DisplayCommError" << "activationCountsNeeded" << "2";
        QTest::newRow("DisplayCommError board id") << "DisplayCommError" << "DLAlarmID" << "10039";
        QTest::newRow("DisplayCommError priority") << "DisplayCommError" << "priority" << "108";
        for (const char *n : {"SoftwareUpdateAvail", "ConfigUpdateAvail"}) {
            QTest::addRow("%s care on", n) << n << "QLCustomerCareTimeoutOn" << "true";
            QTest::addRow("%s mins", n) << n << "QLCustomerCareTimeoutMins" << "1500";
        }
        QTest::newRow("SoftwareUpdateAvail id") << "SoftwareUpdateAvail" << "QLCustomerCareID" << "73";
        QTest::newRow("ConfigUpdateAvail id") << "ConfigUpdateAvail" << "QLCustomerCareID" << "74";
        // These three are the events that shippedOnlyTheseUnacknowledgeable() expects to be
        // refused, so a change here has to be made there too.
        for (const char *n : {"InvalidVideoFileScreenSaver", "InvalidVideoFileBrew", "InvalidVideoFileTraining"}) {
            QTest::addRow("%s type", n) << n << "type" << "WARNING";
            QTest::addRow("%s ack", n) << n << "allowAcknowledge" << "false";
        }
        // The space is part of the event name, and lookups need the name exactly like this.
        QTest::newRow("Dispense Cancel number") << "Dispense Cancel" << "eventNumber" << "212";
        QTest::newRow("LiquidCleanerLockout id") << "LiquidCleanerLockout" << "QLCustomerCareID" << "106";
        QTest::newRow("LiquidCleanerLockout off") << "LiquidCleanerLockout" << "QLCustomerCareTimeoutOn" << "false";
        QTest::newRow("LiquidCleanerLockout mins") << "LiquidCleanerLockout" << "QLCustomerCareTimeoutMins" << "60";
        QTest::newRow("NoCommError key") << "NoCommError" << "settingsKey" << "NoCommWithIOError";
        QTest::newRow("DoorOpen bar") << "DoorOpen" << "msgBarText" << "Door Open - Please Close To Continue Operation";
        // The key has to be present with the value "0"; a row without the key would fail the
        // hasSetupKey() check.
        QTest::newRow("CleaningAutoStart off") << "CleaningAutoStart" << "QLMachineEventOff" << "0";
    }

    void shippedSpecialRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, value);
        loadShipped();
        // Asked first so that the comparison below is about a value from the table and not about
        // whatever a lookup gives for an absent key.
        QVERIFY(EventManager.hasSetupKey(name, key));
        QCOMPARE(EventManager.setupValue(name, key), value);
    }

    void shippedOnlyTheseUnacknowledgeable()
    {
        loadShipped();
        QStringList refused;
        // Walks the names in number order, so the refused ones are collected in that order and the
        // expected list has to follow it too.
        for (const QString &name : EventManager.allEventsSortedByNum())
            if (!EventManager.isAcknowledgeable(name))
                refused << name;
        QCOMPARE(refused, (QStringList{"InvalidVideoFileScreenSaver", "InvalidVideoFileBrew", "InvalidVideoFileTraining"}));
    }

    // Every identifier names a row, except the six cleaner-valve faults; the
    // rows without identifier are the board-only ones.
    void shippedIdentifiers()
    {
        loadShipped();
        const QSet<QString> withoutRow{
            "DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_SHORTED",
            "DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_NO_DETECT", "DRAVEL_EVENT_ID_VALVE_CLEAN_RESERVOIR_SHORTED",
            "DRAVEL_EVENT_ID_VALVE_CLEAN_RESERVOIR_NO_DETECT", "DRAVEL_EVENT_ID_VALVE_CLEAN_PICKUP_SHORTED",
            "DRAVEL_EVENT_ID_VALVE_CLEAN_PICKUP_NO_DETECT"};
        // Starts with the service message name, which is added by hand so that its row doesn't
        // count as one without identifier, whether or not the table below lists it.
        QSet<QString> covered{DRAVEL_EVENT_IS_SERVICE_MESSAGE};
        for (int i = 0; i < DRAVEL_EVENT_ID_COUNT; ++i) {
            const QString id = DRAVEL_EVENT_ID_TABLE[i].name;
            // The table holds a pointer to each identifier's string, so it is dereferenced to get
            // the event name.
            const QString value = *DRAVEL_EVENT_ID_TABLE[i].value;
            // With two booleans, != means that exactly one is true: either the row exists and the
            // identifier is not an exception, or it is one of the six and has no row. An exception
            // that gains a row therefore fails as well.
            QVERIFY2(EventManager.hasSetupKey(value, "eventName") != withoutRow.contains(id), qPrintable(id));
            covered << value;
        }
        QSet<int> uncovered;
        for (const QString &name : EventManager.allEventsSortedByNum())
            if (!covered.contains(name))
                uncovered << EventManager.eventIdNumber(name, false).toInt();
        // Four single numbers plus 135 to 151 without 138 make 20 rows. Number 138 is left out
        // because it is one of the gaps in the main table.
        QSet<int> expected{203, 204, 210, 211};
        for (int n = 135; n <= 151; ++n)
            if (n != 138)
                expected << n;
        QCOMPARE(uncovered, expected);
    }

    // ---- loading rules -----------------------------------------------------

    void missingFileLoadsNothingSilently()
    {
        loadShipped();
        // Installed after loadShipped(), so only messages from the three loads below are captured,
        // and removed before the checks.
        LogCapture::install(LogCapture::PassOn::Nothing);
        // Three inputs that are not treated as errors: a path that doesn't exist, valid JSON
        // without "Events", and an "Events" that is an object instead of an array. None may log a
        // line or disturb the 272 rows already loaded.
        EventManager.loadJSONSetupFile(TestRoot::root() + "/defs/none.json", QString(), false);
        EventManager.loadJSONSetupFile(writeJson("noevents.json", R"({"Other": []})"), QString(), false);
        EventManager.loadJSONSetupFile(writeJson("notarray.json", R"({"Events": {"eventName": "X"}})"), QString(), false);
        LogCapture::uninstall();
        QCOMPARE(LogCapture::lines(), QStringList());
        QCOMPARE(EventManager.numSupportedEvents(), 272);
    }

    void unreadableAndBrokenFilesAreLogged()
    {
        loadShipped();
        // A folder with the file's name exists but can't be read as a file. That makes it a read
        // error, unlike the missing file in the test above, which is passed over in silence.
        QDir().mkpath(TestRoot::root() + "/defs/adir.json");
        // The comma before the closing brace makes this invalid JSON, so parsing fails although
        // the event name could be read.
        const QString broken = writeJson("broken.json", R"({"Events": [ {"eventName": "X", } ]})");
        LogCapture::install(LogCapture::PassOn::Nothing);
        EventManager.loadJSONSetupFile(TestRoot::root() + "/defs/adir.json", QString(), false);
        EventManager.loadJSONSetupFile(broken, QString(), false);
        LogCapture::uninstall();
        const QStringList messages = LogCapture::lines();
        // One line for each bad file, in the order of loading.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0), "EventManager_c::loadJSONFile - JSON Error - READ ERROR! file: " + TestRoot::root() + "/defs/adir.json");
        // Only the start is fixed, since the parser's own description follows after "error: ".
        QVERIFY2(messages.at(1).startsWith("EventManager_c::loadJSONFile - JSON Error - JSON parse error! file: " + broken + " error: "),
                 qPrintable(messages.at(1)));
        QVERIFY(messages.at(1).size() > (broken.size() + 70));
        QCOMPARE(EventManager.numSupportedEvents(), 272);
        // A file that doesn't parse adds nothing, not even the element that stands before the
        // error.
        QVERIFY(!EventManager.hasSetupKey("X", "eventName"));
    }

    void laterDefinitionReplacesEarlier()
    {
        EventManager.clearSetup();
        // Five elements that end as three definitions: Dup comes twice, the element without a name
        // and the bare string share the empty name, and Odd mixes strings with a number and a
        // boolean.
        const QString a = writeJson("a.json", R"({"Events": [
            {"eventName": "Dup", "eventNumber": "900", "type": "ALARM", "msgBarText": "first", "repeatTime": "5"},
            {"eventName": "Dup", "eventNumber": "901", "type": "LOG"},
            {"eventNumber": "902", "type": "WARNING"},
            "not an object",
            {"eventName": "Odd", "eventNumber": 903, "priority": true, "type": "INFORMATION", "DisplayName": "Odd One", "msgBarText": "bar", "extra": "kept"}
        ]})");
        const QString b = writeJson("b.json", R"({"Events": [ {"eventName": "Odd", "eventNumber": "904", "type": "ALARM", "DisplayName": "Later"} ]})");
        // The prefix "pre " is put in front of the display name and the bar text, while other
        // values such as "extra" stay as they are.
        EventManager.loadJSONSetupFile(a, "pre ", true);
        QCOMPARE(EventManager.numSupportedEvents(), 3); // Dup, "" and Odd
        QCOMPARE(EventManager.eventIdNumber("Dup", false), "901");
        // A later definition replaces the earlier one whole. The second Dup has neither repeatTime
        // nor msgBarText, so the values "5" and "first" must not shine through.
        QVERIFY(!EventManager.hasSetupKey("Dup", "repeatTime"));
        QVERIFY(!EventManager.hasSetupKey("Dup", "msgBarText"));
        // The non-object element came last under the empty name and replaced
        // the element without a name.
        QVERIFY(EventManager.hasSetupKey("", "eventName") == false);
        // The entry under the empty name exists but has no keys, so its number is padded from
        // nothing to "000"; a name that was never loaded gives "UNKNOWN ID" instead.
        QCOMPARE(EventManager.eventIdNumber(""), "000");
        QCOMPARE(EventManager.eventIdNumber("Odd", false), "");  // a number, not a string
        // The JSON value is the boolean true, which reads as empty text just as the number 903
        // does.
        QCOMPARE(EventManager.setupValue("Odd", "priority"), "");
        QCOMPARE(EventManager.eventDisplayName("Odd", false), "pre Odd One");
        QCOMPARE(EventManager.setupValue("Odd", "msgBarText"), "pre bar");
        QCOMPARE(EventManager.setupValue("Odd", "extra"), "kept");

        // Replacement works across files too: the count stays at 3, and Odd takes its name, type
        // and number from the second file alone. With no prefix given, the display name stays
        // "Later".
        EventManager.loadJSONSetupFile(b, QString(), false);
        QCOMPARE(EventManager.numSupportedEvents(), 3);
        QCOMPARE(EventManager.eventDisplayName("Odd", false), "Later");
        QVERIFY(!EventManager.hasSetupKey("Odd", "extra"));
        QCOMPARE(EventManager.eventType("Odd"), EventManager_c::EVENT_SEVERITY_ALARM);
    }

    void unnamedElementIsStoredUnderEmptyName()
    {
        EventManager.clearSetup();
        EventManager.loadJSONSetupFile(writeJson("unnamed.json", R"({"Events": [ {"eventNumber": "77", "type": "LOG"} ]})"), QString(), false);
        QCOMPARE(EventManager.numSupportedEvents(), 1);
        // The element without a name can be looked up by the empty string, and its number 77 is
        // padded to three digits.
        QCOMPARE(EventManager.eventIdNumber(""), "077");
        QCOMPARE(EventManager.eventTypePrefix(""), "L");
    }

    // ---- lookups -----------------------------------------------------------

    void lookups_data()
    {
        // The first column picks the function to call in lookups(). The second is an event name
        // or, for the searches by id, a number written as text; every result is compared as text.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Numbers are padded with zeros to at least three digits: 7 becomes "007", 147 fits
        // already, and 2000 keeps all four.
        QTest::newRow("number DoorOpen") << "eventIdNumber" << "DoorOpen" << "007";
        QTest::newRow("number 147 stays") << "eventIdNumber" << "DisplayCommError" << "147";
        QTest::newRow("number 2000 stays") << "eventIdNumber" << "LiquidCleanerLockout" << "2000";
        QTest::newRow("number None") << "eventIdNumber" << "None" << "000";
        QTest::newRow("number unknown") << "eventIdNumber" << "NoSuchEvent" << "UNKNOWN ID";
        QTest::newRow("number as stored") << "eventIdNumberRaw" << "DoorOpen" << "7";
        // A log name is the type letter, a hyphen, the padded number, a space and the display
        // name.
        QTest::newRow("log name DoorOpen") << "eventLogName" << "DoorOpen" << "I-007 Door Open";
        QTest::newRow("log name NoCommError") << "eventLogName" << "NoCommError" << "E-008 No Communication With I/O";
        QTest::newRow("log name Power") << "eventLogName" << "Power" << "L-001 Power";
        // The type NONE has an empty letter, so the log name starts with the hyphen; an
        // unrecognised type gives "?" instead.
        QTest::newRow("log name None") << "eventLogName" << "None" << "-000 NO EVENT";
        QTest::newRow("log name unknown") << "eventLogName" << "NoSuchEvent" << "";
        // Types are matched with their case: "alarm" is not "ALARM", so the letter is "?" and, in
        // a row further down, the severity is 0.
        QTest::newRow("log name lower-case type") << "eventLogName" << "FixLower" << "?-5001 Lower Alarm";
        QTest::newRow("prefix unknown") << "eventTypePrefix" << "NoSuchEvent" << "?";
        QTest::newRow("prefix lower-case type") << "eventTypePrefix" << "FixLower" << "?";
        QTest::newRow("prefix warning") << "eventTypePrefix" << "PMWarningDays" << "W";
        QTest::newRow("type lower-case") << "eventType" << "FixLower" << "0";
        QTest::newRow("type alarm") << "eventType" << "NoCommError" << "5";
        QTest::newRow("type unknown") << "eventType" << "NoSuchEvent" << "0";
        QTest::newRow("priority") << "eventPriority" << "NoCommError" << "120";
        QTest::newRow("priority unknown") << "eventPriority" << "NoSuchEvent" << "0";
        QTest::newRow("display unknown") << "eventDisplayName" << "NoSuchEvent" << "";
        QTest::newRow("bar DoorOpen") << "msgBarText" << "DoorOpen" << "Door Open - Please Close To Continue Operation";
        QTest::newRow("bar unknown") << "msgBarText" << "NoSuchEvent" << "";
        QTest::newRow("cause absent") << "causeOperator" << "Power" << "";
        QTest::newRow("ack DoorOpen") << "isAcknowledgeable" << "DoorOpen" << "true";
        // The flag must be exactly "true" in lower case; "True" counts as no.
        QTest::newRow("ack capital True") << "isAcknowledgeable" << "FixTrue" << "false";
        QTest::newRow("ack video") << "isAcknowledgeable" << "InvalidVideoFileBrew" << "false";
        QTest::newRow("repeat hopper") << "isRepeatable" << "LeftBeanHopperEmpty" << "true";
        // An event is repeatable when repeatTime is present and not negative, so "0" counts as
        // yes, while a missing key and "-1" count as no.
        QTest::newRow("repeat None 0") << "isRepeatable" << "None" << "true";
        QTest::newRow("repeat absent") << "isRepeatable" << "DoorOpen" << "false";
        QTest::newRow("repeat -1") << "isRepeatable" << "FixTrue" << "false";
        QTest::newRow("fixable shipped") << "fixable" << "DoorOpen" << "false";
        // Here "0" and "FALSE" mean no in spite of the capitals, and another text such as "yes"
        // means yes.
        QTest::newRow("fixable 0") << "fixable" << "FixTrue" << "false";
        QTest::newRow("fixable FALSE") << "fixable" << "FixLower" << "false";
        QTest::newRow("fixable yes") << "fixable" << "FixYes" << "true";
        QTest::newRow("by number 0") << "getEventNameFromEventId" << "0" << "None";
        QTest::newRow("by number 212") << "getEventNameFromEventId" << "212" << "Dispense Cancel";
        // Number 65 is one of the gaps. An unused number gives "None", the same answer as number
        // 0, so the name alone can't tell the two apart.
        QTest::newRow("by number none") << "getEventNameFromEventId" << "65" << "None";
        QTest::newRow("board id of") << "DLAlarmIDGet" << "DisplayCommError" << "10039";
        QTest::newRow("board id none") << "DLAlarmIDGet" << "DoorOpen" << "0";
        QTest::newRow("board 10039") << "getEventNameFromDispLinkEventId" << "10039" << "DisplayCommError";
        // An id of 0 must not match the many rows that have no DLAlarmID, although DLAlarmIDGet()
        // reports 0 for them.
        QTest::newRow("board 0") << "getEventNameFromDispLinkEventId" << "0" << "None";
        QTest::newRow("board 12345") << "getEventNameFromDispLinkEventId" << "12345" << "None";
        QTest::newRow("board machine 62") << "getEventNameFromDispLinkMachineEventId" << "62" << "None";
        // The result 62 can't be an alarm id, since the non-zero ones start at 10003. It is the
        // machine event id, which is used when the event has no alarm id.
        QTest::newRow("link DoorOpen machine") << "QLAlarmID" << "DoorOpen" << "62";
        QTest::newRow("link zero, no machine") << "QLAlarmID" << "AutoCleanDose" << "0";
        QTest::newRow("link alarm") << "QLAlarmID" << "NoCommError" << "10003";
    }

    void lookups()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        loadShipped();
        // Adds three rows with odd values that the shipped tables don't have. Their numbers from
        // 5001 up lie above the shipped ones, so the searches by number are not affected.
        EventManager.loadJSONSetupFile(writeJson("fix.json", R"({"Events": [
            {"eventName": "FixLower", "eventNumber": "5001", "type": "alarm", "DisplayName": "Lower Alarm", "fixable": "FALSE"},
            {"eventName": "FixTrue", "eventNumber": "5002", "type": "ALARM", "allowAcknowledge": "True", "repeatTime": "-1", "fixable": "0"},
            {"eventName": "FixYes", "eventNumber": "5003", "type": "LOG", "fixable": "yes"}
        ]})"), QString(), false);
        const auto b = [](bool v) { return QString(v ? "true" : "false"); };
        // Used just by the searches by id. For an event name toUInt() fails and gives 0, which the
        // other calls ignore.
        const quint16 id = quint16(name.toUInt());
        // Each entry is a lambda that runs only when it is picked, so a row makes just the one
        // call it names. They capture by reference and must not outlive this method.
        const QMap<QString, std::function<QString()>> calls{
            {"eventIdNumber", [&] { return EventManager.eventIdNumber(name); }},
            {"eventIdNumberRaw", [&] { return EventManager.eventIdNumber(name, false); }},
            {"eventLogName", [&] { return EventManager.eventLogName(name); }},
            {"eventTypePrefix", [&] { return EventManager.eventTypePrefix(name); }},
            {"eventType", [&] { return QString::number(EventManager.eventType(name)); }},
            {"eventPriority", [&] { return QString::number(EventManager.eventPriority(name)); }},
            {"eventDisplayName", [&] { return EventManager.eventDisplayName(name); }},
            {"msgBarText", [&] { return EventManager.msgBarText(name); }},
            {"causeOperator", [&] { return EventManager.eventProbableCauseAndOrSolutionOperator(name); }},
            {"isAcknowledgeable", [&] { return b(EventManager.isAcknowledgeable(name)); }},
            {"isRepeatable", [&] { return b(EventManager.isRepeatable(name)); }},
            {"fixable", [&] { return b(EventManager.fixable(name)); }},
            {"getEventNameFromEventId", [&] { return EventManager.getEventNameFromEventId(id); }},
            {"DLAlarmIDGet", [&] { return QString::number(EventManager.DLAlarmIDGet(name)); }},
            {"getEventNameFromDispLinkEventId", [&] { return EventManager.getEventNameFromDispLinkEventId(id); }},
            {"getEventNameFromDispLinkMachineEventId", [&] { return EventManager.getEventNameFromDispLinkMachineEventId(id); }},
            {"QLAlarmID", [&] { return QString::number(EventManager.QLAlarmID(name)); }},
        };
        // A mistyped call name has to stop here: value() would return an empty std::function, and
        // calling that throws.
        QVERIFY(calls.contains(call));
        QCOMPARE(calls.value(call)(), expected);
    }

    void sortedByNumber()
    {
        loadShipped();
        const QStringList all = EventManager.allEventsSortedByNum();
        QCOMPARE(all.size(), 272);
        QCOMPARE(all.first(), "None");
        QCOMPARE(all.at(1), "Power");
        // Above the last gap the position is the number less five, because 65, 66, 67, 138 and 224
        // are missing: position 236 is number 241, and position 250 is number 255.
        QCOMPARE(all.at(236), "PistonErrorStallUpAtSwiper");
        QCOMPARE(all.at(237), "RecipeStoreDamaged");
        QCOMPARE(all.at(238), "ProductStoreDamaged");
        QCOMPARE(all.at(239), "BarCodePrinterCantOpenPort");
        QCOMPARE(all.at(245), "BarCodePrinterLowPaper");
        QCOMPARE(all.at(246), "RecipeValueOutOfRange");
        QCOMPARE(all.at(249), "ContentImportInterrupted");
        QCOMPARE(all.at(250), "EventLogDatabaseDamaged");
        // Positions 251 to 271 belong to the clean-in-place rows, so the last name is that of
        // number 2020.
        QCOMPARE(all.last(), "AutoCleanErrorLockout");
        // Below the first number, so that number 0 also passes the strict comparison.
        int previous = -1;
        for (const QString &n : all) {
            const int number = EventManager.eventIdNumber(n, false).toInt();
            // Strictly greater, so two events with the same number fail as well as a wrong order.
            // Numbers are compared as integers, since as text "1000" would sort before "7".
            QVERIFY(number > previous);
            previous = number;
        }
    }
};

DU_TEST_MAIN(TestEventDefinitions)
#include "tst_eventdefinitions.moc"
