// What the machine model finds in its files at start-up on a root that was
// damaged or edited by hand: a door-cycle file that lost a key keeps its
// other counts, a test-log database of random bytes is moved aside and a
// new one made, and a tank set point or ready delta outside the limits is
// refused. Files are read back with Python's parser and the sqlite3 tool.
#include "MachineFixture.h"

#include "ErrorLog.h"
#include "Settings.h"

#include <QDir>
#include <QFile>

using namespace machine_fixture;

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString errorLog()
{
    QString all;
    for (const QFileInfo &f : QDir(ErrorLog_c::folderPath()).entryInfoList(QDir::Files))
        all += QString::fromUtf8(fileBytes(f.filePath()));
    return all;
}

QByteArray randomBytes()
{
    QByteArray b;
    quint32 x = 2463534242u;
    for (int i = 0; i < 8192; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b += char(x & 0xFF);
    }
    return b;
}
} // namespace

class TestMachineStartFiles : public QObject
{
    Q_OBJECT
    const QByteArray garbage = randomBytes();

    static QString machineData() { return TestRoot::root() + "/opt/Quelm/nvm/MachineData/"; }
    static QString data() { return TestRoot::root() + "/opt/Quelm/nvm/data/"; }

private slots:
    void initTestCase()
    {
        QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/MachineData/doorCycleData.ini",
                                    "[General]\nDoorCycleLifeTime=1234\nDoorCycleLastTimeStamp=Mon Feb 5 10:00:00 2018\n"));
        QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/data/TestLog_db.sqlite", garbage));
        QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/settings/MachineSettings_TankTemp.ini",
                                    "[General]\nVersion=0\nTankTemperatureSetpointC=500\nReadyTemperatureDeltaC=-5\n"));
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
    }

    // Only the missing key is added; the lifetime count and the time stamp stay.
    void doorCountsKept()
    {
        const QMap<QString, QString> ini = iniRead(machineData() + "doorCycleData.ini");
        QCOMPARE(ini.value("General/DoorCycleLifeTime"), QString("1234"));
        QCOMPARE(ini.value("General/DoorCycleCurrent"), QString("0"));
        QCOMPARE(ini.value("General/DoorCycleLastTimeStamp"), QString("Mon Feb 5 10:00:00 2018"));
        QCOMPARE(ControlBoard.doorCyclesLifetimeGet(), 1234u);
        QVERIFY(errorLog().contains("doorCycleData.ini lacked DoorCycleCurrent, DoorCycleLastDoorStatus; the missing keys were added"));
    }

    // The random bytes are kept aside, a new log takes records, and the
    // error log says it once.
    void damagedTestLogReplaced()
    {
        QCOMPARE(fileBytes(data() + "TestLog_db.sqlite.corrupt"), garbage);
        const QString db = data() + "TestLog_db.sqlite";
        QCOMPARE(sqlite(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'tbl%' ORDER BY name;"),
                 QString("tblBrewMechLog\ntblTestLog"));
        ControlBoard.slot_TestDataReceived(2, QStringLiteral("40,250"));
        QCOMPARE(sqlite(db, "SELECT Type, Data FROM tblTestLog;"), QString("PressureTestData|40,250"));
        QCOMPARE(errorLog().count("Test log database " + db + " unreadable"), 1);
        QVERIFY(errorLog().contains("kept as " + db + ".corrupt, a new one created"));
    }

    // 500 C and a negative delta found at start: neither is taken, no good
    // value exists yet, so the set point key is dropped (the heaters get no
    // target from it) and the delta falls back to 0.
    void outOfLimitTankValuesRefusedAtStart()
    {
        QCOMPARE(ControlBoard.tankTempSetPointCGet(), 0.0f);
        QVERIFY(ControlBoard.tankTempReadyCGet() <= 0.0f);
        const QMap<QString, QString> ini = iniRead(TestRoot::root() + "/opt/Quelm/nvm/settings/MachineSettings_TankTemp.ini");
        QVERIFY(!ini.contains("General/TankTemperatureSetpointC"));
        QCOMPARE(ini.value("General/ReadyTemperatureDeltaC").toDouble(), 0.0);
        QVERIFY(errorLog().contains("stored tank set point 500.0 C refused"));
        QVERIFY(errorLog().contains("stored ready temperature delta -5.0 C refused"));
    }
};

DU_TEST_MAIN(TestMachineStartFiles)
#include "tst_machinestartfiles.moc"
