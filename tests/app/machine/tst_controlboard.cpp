// The machine model over the real link and the board simulator: the object
// before and after init, the stores it opens, the machine status per board
// subsystem, the board connection and event watch, readiness and the
// console commands. The link runs in its own thread on a run time the test
// sets; the model's timers run on the manual clock.

#include "AppPaths.h"
#include "BoardSimulator.h"
#include "ControlBoard.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "LinkThread.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "QmlInterfaces.h"
#include "Settings.h"
#include "TestMessage.h"
#include "TestRoot.h"
#include "Version.h"

#include <QHostAddress>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <atomic>

// Drives one shared machine model through test slots that run in declared order, each building on
// the state the earlier ones left: values before init, init on an empty folder, the link's start,
// connection, then status, readiness, loss and console commands. Board frames go from the
// simulator through the link's thread into the model, so a test sends frames, calls settle() and
// then checks properties and signal counts. Time moves only when a test moves it: the run time
// behind the link's supervision, and the manual clock behind the model's timers. This class reads
// and sets model members directly, while the hooks set at start record calls from the model and
// feed it modes. A slot that changes shared state has to put it back for those after it.
class ControlBoardTestAccess
{
public:
    static ControlBoard_c &m() { return ControlBoard; }
    // The three store accessors give storedValues() the paths of the files it rewrites before it
    // runs init again. Each call reads the pointer from the model afresh.
    static Settings_c *features() { return m().m_features; }
    static Settings_c *tankTemp() { return m().m_machSettingsTankTemp; }
    static Settings_c *dispense() { return m().m_machSettingsDispense; }
    static ControlBoard_c::enum_LowPowerFeatureInstalled ackd() { return m().m_LowPowerCapableAckd; }
    static float pistonCounts() { return m().m_pistonPositionCounts; }
    static bool forceLockout() { return m().m_forceBrewLockout; }
    static void setTankState(ControlBoard_c::enum_HeaterControlState s)
    {
        // Taken by reference so that the model's own array elements are written; a copy would
        // leave them unchanged.
        for (auto &t : m().m_tankTempControlState)
            t = s;
    }
    // Sets the inputs that still hold back readiness once the board is connected and idle. These
    // are plain assignments, so the caller has to run readyStatusUpdate() before it reads the
    // outcome, and the values stay for the slots that follow.
    static void setBoardReady()
    {
        // What the next issue's inputs report; until then set directly.
        setTankState(ControlBoard_c::HEATER_CONTROL_ON);
        m().m_pistonStatus = ControlBoard_c::PISTON_STATUS_HOME;
        m().m_doorStatus = ControlBoard_c::DOOR_STATUS_CLOSED;
    }
    // Assigns the status without evaluating readiness; readyStatusUpdate() must follow for the
    // door to count.
    static void setDoor(quint16 status) { m().m_doorStatus = status; }
};

namespace {

// Written by the test's thread and read by the link's thread through testRunTime(), hence atomic.
std::atomic<quint64> runTimeNow{0};
// A plain function, because it is handed to the link as its run time source; the return converts
// the atomic with one load.
quint64 testRunTime() { return runTimeNow; }

// INI files read by Python's own parser (QSettings writes keys of no group under [General]).
QMap<QString, QString> iniRead(const QString &path)
{
    QProcess p;
    // The path goes in as its own argument and arrives as sys.argv[1], so it needs no quoting.
    // Setting optionxform to str keeps the case of the keys: the parser lowercases them by
    // default, and a lookup of "General/DoorCycleCurrent" would then find nothing.
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                            "for s in c.sections():\n"
                            "  for k,v in c.items(s): print(s+'/'+k+'='+v)\n"),
             path});
    // The result is not checked here. If python3 cannot start, there is no output, the map stays
    // empty and the callers' comparisons with "0" fail.
    p.waitForFinished(10000);
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), QString::SkipEmptyParts)) {
        // Only the first equals sign separates, so a value may contain more of them.
        // "General/DoorCycleCurrent=0" becomes the key "General/DoorCycleCurrent" with the value
        // "0".
        const int eq = line.indexOf(QLatin1Char('='));
        values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// Traffic between the model and its service hooks in both directions: the counters are raised by
// the hooks, the flags are answers the model gets when it asks. Assigning Calls() clears the
// counters and also switches every mode off.
struct Calls
{
    int clearPending = 0;
    // Counts machine events with the number 46 only; the hook drops other numbers.
    int event46 = 0;
    bool multiBrew = false;
    bool remote = false;
    bool demo = false;
};
// At namespace scope, so the hooks set in initTestCase() reach it without capturing anything.
Calls calls;

} // namespace

// The helpers stand above "private slots" because QtTest runs each private slot as a test. Their
// check macros return from the helper alone, so after a failed wait the calling slot still runs
// on.
class TestControlBoard : public QObject
{
    Q_OBJECT
    BoardSimulator sim;
    // Its threads start only in boardLostBeforeTheBoardSpeaks(), so the slots before that see the
    // model with no link running.
    LinkThread link;
    // Raised for every settle() so that each marker differs from the last one. With a fixed value
    // the wait would be satisfied by the earlier marker, before the new frames had arrived.
    int sentinel = 0;

    // Everything sent before it has reached the model once the marker does
    // (the link handles frames in order and queues them in order).
    void settle()
    {
        ++sentinel;
        sim.send(BoardSimulator::pistonCount(0, sentinel));
        // The wait runs the event loop, which delivers the calls queued from the link's thread. On
        // the third call, for example, count 3 is sent and the wait ends when the model reads 3.0;
        // small whole numbers are exact in a float, so comparing for equality works.
        QTRY_COMPARE(ControlBoardTestAccess::pistonCounts(), float(sentinel));
    }

    // Sets the run time to an absolute value and makes the link check its supervision at that
    // moment. The blocking call returns only after the slot has run in the link's thread, so that
    // thread must be running, and the call must not be made from it.
    void tick(quint64 at)
    {
        runTimeNow = at;
        QMetaObject::invokeMethod(&DisplayLink, "supervisionTick", Qt::BlockingQueuedConnection);
    }

    // The board answers connection management: the link and the model see it.
    void connectBoard()
    {
        // The simulator must be able to speak and answer before the periodic message goes out,
        // since that message opens the exchange the link is waiting for.
        sim.setSilent(false);
        sim.setAnswerConnectionManagement(true);
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        // Wait for this flag before moving the clock: the 2 s HVIO delay counts from the
        // connection, so time advanced earlier would not count towards it.
        QTRY_VERIFY(ControlBoard.connectedStatusGet());
        MachineTimer_c::advanceForTesting(2000); // the HVIO delay
        QVERIFY(ControlBoard.hvioConnectedStatusGet());
    }

    // Makes the link notice a silent board without waiting in real time. The simulator goes quiet
    // first, so nothing it sends can renew the contact after the run time has jumped. The link's
    // verdict reaches the model through the event queue, hence the retrying check at the end.
    void loseBoard()
    {
        sim.setSilent(true);
        runTimeNow += 3001;
        tick(runTimeNow);
        QTRY_VERIFY(!ControlBoard.connectedStatusGet());
    }

    // Sends one command line to the test console in this same process. An empty result means the
    // line was sent, not that the command was accepted; callers check the effect in the model. A
    // failed connection gives "no console", which shows up in the caller's comparison.
    QString console(const QString &line)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quelm::test_message()->serverPort());
        if (!client.waitForConnected(5000))
            return QStringLiteral("no console");
        client.write(line.toUtf8());
        client.waitForBytesWritten(2000);
        // Runs the event loop so that the console server, which lives in this process, can accept
        // the connection and read the line before the client socket is destroyed on return.
        QTest::qWait(200);
        return QString();
    }

private slots:
    void initTestCase()
    {
        // Set before the services come up. console() asks the server for its port instead of
        // relying on a fixed number.
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        // Switched over before ControlBoard.init() runs, so the periodic update and the HVIO delay
        // wait for advanceForTesting().
        MachineTimer_c::useManualClockForTesting();
        // Held by reference so that the hooks land in the model's own structure. They are in place
        // before init, which runs only in a later slot because initialReads() needs the untouched
        // object.
        ControlBoard_c::struct_Services &s = ControlBoard.services();
        s.clearStartPending = [] { ++calls.clearPending; };
        s.sendMachineEvent = [](int e) {
            if (e == 46)
                ++calls.event46;
        };
        // The mode hooks read the flags at each call, so a test can switch a mode between two
        // evaluations without setting the hook again.
        s.multiBrewActive = [] { return calls.multiBrew; };
        s.remoteCmdMode = [] { return calls.remote; };
        s.demoModeActive = [] { return calls.demo; };
        // The simulated board stays unanswering until connectBoard(); the slot that expects a lost
        // board at start depends on it.
        sim.setAnswerConnectionManagement(false);
        // The "2.10" given here is the I/O board version that boardConnects() waits for.
        sim.setAssets("2.10", "IO12345", 30, int(Model.modelIdGet()));
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        // Installed before the link's threads start, so supervision works on the test's run time
        // from its first check.
        DisplayLink_c::setRunTimeSourceForTesting(testRunTime);
    }

    // Ends the link's threads while the simulator and the other members still exist.
    void cleanupTestCase() { link.threads.close(); }

    // ---- the object before init
    void initialReads()
    {
        QCOMPARE(ControlBoard.property("hvioConnectedStatus").toBool(), false);
        QCOMPARE(ControlBoard.property("connectedStatus").toBool(), false);
        QCOMPARE(ControlBoard.property("dripTrayRemoved").toBool(), false);
        // The reason starts as ready although the ready flag starts false: they are separate
        // values, and no evaluation has run yet. The first periodic update replaces this reason.
        QCOMPARE(ControlBoard.property("dispenseReadyStatus").toInt(), int(ControlBoard_c::DISPENSE_STATUS_READY));
        QCOMPARE(ControlBoard.property("readyStatus").toBool(), false);
        QCOMPARE(ControlBoard.property("readyHotWaterStatus").toBool(), false);
        QCOMPARE(ControlBoard.property("brewStateName").toString(), QString("BREW_STATE_IDLE"));
        QCOMPARE(ControlBoard.property("pistonStatusName").toString(), QString("PISTON_STATUS_UNKNOWN"));
        QCOMPARE(ControlBoard.property("lightingCombinations").toStringList(), QStringList({"OFF", "ON"}));
        QCOMPARE(ControlBoard.property("lightingSelection").toInt(), 1);
        QCOMPARE(ControlBoard.property("testLogDbFileWExt").toString(), QString("TestLog_db.sqlite"));
        // The list is indexed by output number; hvioEvents() looks up OUTPUT_AMBIENT_VALVE in it.
        QCOMPARE(ControlBoard.property("valveErrStatus").toList().size(), 31);
    }

    // Every property read from QML through the real registration, with no
    // warning; writes of the plain properties.
    void qmlReadsEveryProperty()
    {
        QString body;
        const QMetaObject *mo = &ControlBoard_c::staticMetaObject;
        // Starts after the properties QObject itself brings, such as objectName. Because the list
        // comes from the meta object, a property added to the model is read here without a change
        // to the test.
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
            body += QStringLiteral("    property var p%1: ControlBoard.%2\n").arg(i).arg(QString::fromLatin1(mo->property(i).name()));
        // The three int properties check that the enumerators resolve by name through the
        // registered type. An unknown name would be undefined, and assigning that to an int gives
        // a warning, which fails the test below.
        const QString qml = QStringLiteral("import QtQml 2.2\nimport ControlBoard_c 1.0\nQtObject {\n%1"
                                           "    property int idle: ControlBoard_c.BREW_STATE_IDLE\n"
                                           "    property int lost: ControlBoard_c.DISPENSE_STATUS_CONTROL_BOARD_LOST\n"
                                           "    property int frequency: ControlBoard_c.MACHINE_VOLTAGE_FREQUECY_60HZ\n"
                                           "    function setConnected(v) { ControlBoard.connectedStatus = v }\n"
                                           "    function setPins(v) { ControlBoard.groundsBinPinLevel = v; ControlBoard.dripTrayPinLevel = v }\n}\n")
                                .arg(body);
        // A copy for reading after a failure. The component is loaded from the string in memory,
        // not from this file.
        QFile out(TestRoot::artifactDir() + "/controlboard_properties.qml");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(qml.toUtf8());
        out.close();

        // Has to come before the engine, so that warnings from registration and from the first
        // evaluation of the bindings are caught as well.
        TestRoot::captureWarnings();
        QQmlEngine engine;
        QmlInterfaces::registerAll(&engine, QCoreApplication::applicationDirPath());
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl("qrc:/controlboard_properties.qml"));
        // Creating the object evaluates all the bindings. It is declared after the engine and the
        // component, so it is destroyed before them.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(TestRoot::capturedWarnings(), QStringList());
        QCOMPARE(object->property("lost").toInt(), 8);
        QCOMPARE(object->property("frequency").toInt(), 0);

        QSignalSpy connected(&ControlBoard, &ControlBoard_c::signalIOConnectedStatusChanged);
        QSignalSpy pins(&ControlBoard, &ControlBoard_c::signalGroundsBinPinLevelChanged);
        QSignalSpy dripPins(&ControlBoard, &ControlBoard_c::signalDripTrayPinLevelChanged);
        // Set to true twice, yet one signal is expected, because the setter signals only a change.
        QMetaObject::invokeMethod(object.data(), "setConnected", Q_ARG(QVariant, true));
        QMetaObject::invokeMethod(object.data(), "setConnected", Q_ARG(QVariant, true));
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        // The pin levels are plain stores: 2 reads back as INPUT_DIGITAL_CLOSED and neither pin
        // signal is sent.
        QMetaObject::invokeMethod(object.data(), "setPins", Q_ARG(QVariant, 2));
        QCOMPARE(ControlBoard.groundsBinPinLevelGet(), ControlBoard_c::INPUT_DIGITAL_CLOSED);
        QCOMPARE(pins.count() + dripPins.count(), 0);
        // Puts the flag and the pins back, so that the following slots start from a disconnected
        // board; this is the second change the spy counts.
        QMetaObject::invokeMethod(object.data(), "setConnected", Q_ARG(QVariant, false));
        QMetaObject::invokeMethod(object.data(), "setPins", Q_ARG(QVariant, 0));
        QCOMPARE(connected.count(), 2);
        QCOMPARE(TestRoot::capturedWarnings(), QStringList());
    }

    // ---- init on an empty data folder
    void initOnEmptyFolder()
    {
        ControlBoard.init();
        AppVersion.init();
        const QMap<QString, QString> grounds = iniRead(ControlBoard.groundsBinFullDataFileName());
        QCOMPARE(grounds.value("General/GroundsBinFullCurrent"), QString("0"));
        QCOMPARE(grounds.value("General/GroundsBinFullLifetime"), QString("0"));
        // The time itself is not predictable, so only its form is checked: it must parse as a Qt
        // text date.
        QVERIFY(QDateTime::fromString(grounds.value("General/GroundsBinFullLastTimestamp"), Qt::TextDate).isValid());
        const QMap<QString, QString> doors = iniRead(ControlBoard.doorCyclesPathFileName());
        QCOMPARE(doors.value("General/DoorCycleCurrent"), QString("0"));
        QCOMPARE(doors.value("General/DoorCycleLifeTime"), QString("0"));
        QCOMPARE(doors.value("General/DoorCycleLastDoorStatus"), QString("0"));
        QVERIFY(QDateTime::fromString(doors.value("General/DoorCycleLastTimeStamp"), Qt::TextDate).isValid());
        // Unlike the grounds bin and door files, the machine cycles file is not created by init.
        QVERIFY(!QFile::exists(ControlBoard.machineCyclesPathFileName()));
        // Makes sure the stores open below the test root and not in a real data folder.
        QVERIFY(ControlBoard.groundsBinFullDataFileName().startsWith(TestRoot::root()));
        QCOMPARE(ControlBoardTestAccess::ackd(), ControlBoard_c::POWER_FEATURE_NOT_DETECTED); // missing key reads 1
        QCOMPARE(ControlBoard.property("systemServiceStatus").toString(), QString("Not Active"));
    }

    // Stored values read by init (files written as text, init run again).
    void storedValues_data()
    {
        // The first three columns are INI lines placed under the [General] header that
        // storedValues() writes. An empty string leaves a file without those keys, so the model
        // falls back on its own defaults.
        QTest::addColumn<QString>("features");
        QTest::addColumn<QString>("tankTemp");
        QTest::addColumn<QString>("dispense");
        QTest::addColumn<int>("lowPower");
        QTest::addColumn<float>("readyC");
        QTest::addColumn<int>("selection");
        // The ready temperature is the set point minus the delta. Here 90 - 90 leaves nothing
        // above zero, so the value stays at the 0 it had.
        QTest::newRow("low power 2 kept; delta = set point -> 0") << "LowPowerModeCapable=2\n" << "TankTemperatureSetpointC=90\nReadyTemperatureDeltaC=90\n"
                                                                   << "" << int(ControlBoard_c::POWER_FEATURE_DETECTED) << 0.0f << 1;
        QTest::newRow("delta above set point -> 0") << "" << "TankTemperatureSetpointC=5\nReadyTemperatureDeltaC=10\n" << ""
                                                    << int(ControlBoard_c::POWER_FEATURE_NOT_DETECTED) << 0.0f << 1;
        QTest::newRow("lighting control off -> selection 1")
            << "" << "" << "LightingCombinations=OFF, ON, DIM\nLightingSelection=2\nLightingControlEnable=false\n"
            << int(ControlBoard_c::POWER_FEATURE_NOT_DETECTED) << 0.0f << 1;
        // The same stored selection as the row above, with only the enable flag changed, which
        // shows that the flag decides whether 2 is kept or 1 is used.
        QTest::newRow("lighting control on keeps selection")
            << "" << "" << "LightingCombinations=OFF, ON, DIM\nLightingSelection=2\nLightingControlEnable=true\n"
            << int(ControlBoard_c::POWER_FEATURE_NOT_DETECTED) << 0.0f << 2;
        // Last: a delta at or above the set point keeps the ready temperature it had.
        QTest::newRow("low power 5 -> undefined; 90/5 -> 85") << "LowPowerModeCapable=5\n" << "TankTemperatureSetpointC=90\nReadyTemperatureDeltaC=5\n"
                                                               << "LightingControlEnable=false\n" << int(ControlBoard_c::POWER_FEATURE_UNDEFINED) << 85.0f << 1;
    }
    void storedValues()
    {
        QFETCH(QString, features);
        QFETCH(QString, tankTemp);
        QFETCH(QString, dispense);
        const QString featuresPath = ControlBoardTestAccess::features()->workingFilePath();
        const QString tankPath = ControlBoardTestAccess::tankTemp()->workingFilePath();
        const QString dispensePath = ControlBoardTestAccess::dispense()->workingFilePath();
        // The file is closed when the lambda returns, so the text is on disk before init reads it.
        // Truncating removes the keys of the row before.
        auto write = [](const QString &path, const QString &text) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[General]\nVersion=0\n" + text.toUtf8());
        };
        write(featuresPath, features);
        write(tankPath, tankTemp);
        write(dispensePath, dispense);
        // Removes the scratch copies of these two stores, so that the rewritten working files are
        // what remains for init to read.
        for (Settings_c *store : {ControlBoardTestAccess::tankTemp(), ControlBoardTestAccess::dispense()})
            QFile::remove(store->scratchFilePath());
        ControlBoard.init();
        QTEST(int(ControlBoardTestAccess::ackd()), "lowPower");
        QTEST(ControlBoard.tankTempReadyCGet(), "readyC");
        QTEST(ControlBoard.property("lightingSelection").toInt(), "selection");
        // Back to a machine with nothing stored (a removed file would be
        // written again from the open store's memory).
        write(featuresPath, "LowPowerModeCapable=1\n");
        write(tankPath, QString());
        write(dispensePath, "LightingControlEnable=false\n");
        for (Settings_c *store : {ControlBoardTestAccess::tankTemp(), ControlBoardTestAccess::dispense()})
            QFile::remove(store->scratchFilePath());
        ControlBoard.init();
        QCOMPARE(ControlBoardTestAccess::ackd(), ControlBoard_c::POWER_FEATURE_NOT_DETECTED);
    }

    // ---- the link comes up
    void boardLostBeforeTheBoardSpeaks()
    {
        // The spies are attached before the link's threads start, so the very first evaluation is
        // counted.
        QSignalSpy ready(&ControlBoard, &ControlBoard_c::signalReadyStatusUpdate);
        QSignalSpy hotWater(&ControlBoard, &ControlBoard_c::signalReadyHotWaterStatusUpdate);
        link.threads.init();
        QTRY_VERIFY(DisplayLink.portReady());
        MachineTimer_c::advanceForTesting(1000); // the first periodic update
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST);
        QCOMPARE(ControlBoard.dispenseHotWaterReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(hotWater.count(), 1);
        MachineTimer_c::advanceForTesting(1000); // the same inputs: no signal
        QCOMPARE(ready.count(), 1);
        QCOMPARE(hotWater.count(), 1);
    }

    void boardConnects()
    {
        QSignalSpy io(&ControlBoard, &ControlBoard_c::signalIOConnectedStatusChanged);
        QSignalSpy readyToControl(&ControlBoard, &ControlBoard_c::sig_IOBoardsReadyToControlChanged);
        connectBoard();
        QCOMPARE(io.count(), 1);
        // Ready once both boards' versions are in: the asset group carries
        // the I/O board's 2.10 and the HV I/O board's 1.20.
        QTRY_COMPARE(AppVersion.getIOBoardVersion(), QString("2.10"));
        QTRY_COMPARE(AppVersion.getHVIOBoardVersion(), QString("1.20"));
        QTRY_VERIFY(ControlBoard.ioBoardsReadyToControl());
        QCOMPARE(readyToControl.count(), 1);
        // Evaluated directly instead of moving the clock to the next periodic update. With the
        // board present, the next obstacle shows: no tank has its heater control on yet.
        ControlBoard.readyStatusUpdate();
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_HEATER_CONTROL_DISABLED);
    }

    // ---- machine status per board subsystem, from 368 frames
    void firstIdleIsAChange()
    {
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signalMachineStatusChanged);
        QSignalSpy idleCheck(&ControlBoard, &ControlBoard_c::sig_MachineStatusMultiBrewIdleCheck);
        // The model already reads BREW_STATE_IDLE before any report, yet the first idle frame must
        // still signal once. It does not count as leaving idle, so the start-pending hook stays at
        // 0.
        sim.send(BoardSimulator::machineStatus(0, 0));
        settle();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(idleCheck.count(), 1);
        QCOMPARE(calls.clearPending, 0);
        sim.send(BoardSimulator::machineStatus(0, 0)); // repeated: nothing
        sim.send(BoardSimulator::machineStatus(0, 1)); // not idle is no brew state: nothing
        settle();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(idleCheck.count(), 1);
    }

    void brewCycles_data()
    {
        QTest::addColumn<bool>("recipeSent");
        QTest::addColumn<bool>("multiBrew");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<int>("event46");
        QTest::newRow("accepted recipe ends: event 46") << true << false << false << 1;
        QTest::newRow("no recipe accepted: none") << false << false << false << 0;
        QTest::newRow("multi-brew plan: none") << true << true << false << 0;
        QTest::newRow("remote-command mode: none") << true << false << true << 0;
    }
    void brewCycles()
    {
        QFETCH(bool, recipeSent);
        // Clears the counters and the modes of the previous row; the recipe flag lives in the
        // model and is handled by the second brew below.
        calls = Calls();
        calls.multiBrew = QTest::currentDataTag() == QByteArray("multi-brew plan: none");
        QFETCH(bool, remote);
        calls.remote = remote;
        if (recipeSent)
            ControlBoard.slot_RecipeSentSuccess();
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signalMachineStatusChanged);
        QSignalSpy idleCheck(&ControlBoard, &ControlBoard_c::sig_MachineStatusMultiBrewIdleCheck);
        QSignalSpy ready(&ControlBoard, &ControlBoard_c::signalReadyStatusUpdate);
        sim.send(BoardSimulator::machineStatus(0, 3)); // start
        settle();
        QCOMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_START);
        // The heater reason outranks the brewing one. brewingBlocksBoth() sends the same frame
        // with the heaters on and gets DISPENSE_STATUS_DISPENSING_BEVERAGE.
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_HEATER_CONTROL_DISABLED);
        QCOMPARE(calls.clearPending, 1); // idle -> brewing
        sim.send(BoardSimulator::machineStatus(0, 7)); // grind wait
        sim.send(BoardSimulator::machineStatus(0, 0));
        settle();
        // Three changes: idle to 3, 3 to 7, and 7 to 0. Only the last reaches idle, so there is
        // one idle check, and the step from 3 to 7 is no new start, so the pending hook stays at
        // 1.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(idleCheck.count(), 1);
        QCOMPARE(calls.clearPending, 1);
        QTEST(calls.event46, "event46");
        // The recipe flag is cleared by the end of the brew in every case.
        calls = Calls();
        // A second brew without a new recipe, and with both modes off. A flag left over from the
        // first brew, for instance in the remote row, would show here as an event 46.
        sim.send(BoardSimulator::machineStatus(0, 3));
        sim.send(BoardSimulator::machineStatus(0, 0));
        settle();
        QCOMPARE(calls.event46, 0);
    }

    // With this inputs set directly: brewing reads 1 for both.
    void brewingBlocksBoth()
    {
        ControlBoardTestAccess::setBoardReady();
        ControlBoard.readyStatusUpdate();
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_READY);
        QVERIFY(ControlBoard.readyStatusGet());
        QVERIFY(ControlBoard.readyHotWaterStatusGet());
        sim.send(BoardSimulator::machineStatus(0, 3));
        settle();
        // Read before any explicit evaluation: the machine status frame itself refreshes the
        // coffee reason. The hot water reason is read after the explicit call below.
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_DISPENSING_BEVERAGE);
        ControlBoard.readyStatusUpdate();
        QCOMPARE(ControlBoard.dispenseHotWaterReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_DISPENSING_BEVERAGE);
        QVERIFY(!ControlBoard.brewSystemIdleGet());
        // Back to idle, both to show that readiness returns without another call and to leave the
        // model ready for the next slots.
        sim.send(BoardSimulator::machineStatus(0, 0));
        settle();
        QVERIFY(ControlBoard.readyStatusGet());
        QVERIFY(ControlBoard.brewSystemIdleGet());
    }

    void grindersPumpPiston()
    {
        QSignalSpy grinder(&ControlBoard, &ControlBoard_c::signalGrinderStatusChanged);
        QSignalSpy pump(&ControlBoard, &ControlBoard_c::signalWaterPumpMachineStatusChanged);
        QSignalSpy piston(&ControlBoard, &ControlBoard_c::signalPistonMachineStatusChanged);
        calls = Calls();
        // Each subsystem ends with two signals. Grinder: the first 0 and the 33 count, the
        // repeated 0 and the 40 do not. Pump: the first 0 and the final 1 count, the repeat and
        // the 2 do not. Piston: the first 0 and the 1 count, the repeat does not.
        for (const BoardFrame &f : {BoardSimulator::machineStatus(1, 0), BoardSimulator::machineStatus(1, 0), // first idle signalled once
                                    BoardSimulator::machineStatus(1, 33), BoardSimulator::machineStatus(1, 40), // unknown code: kept
                                    BoardSimulator::machineStatus(4, 0), BoardSimulator::machineStatus(4, 0),  // first pump taken
                                    BoardSimulator::machineStatus(4, 2),                                      // above 1 ignored
                                    BoardSimulator::machineStatus(5, 0), BoardSimulator::machineStatus(5, 0),
                                    BoardSimulator::machineStatus(5, 1),
                                    // the piston's idle flag enters the idle check at the next trigger
                                    BoardSimulator::machineStatus(4, 1)})
            sim.send(f);
        settle();
        QCOMPARE(grinder.count(), 2);
        // Code 33 marks the first of the three grinders as active, and the unknown code 40 after
        // it must not clear that.
        QCOMPARE(ControlBoard.grinderActiveGet(), (QVariantList{true, false, false}));
        QCOMPARE(pump.count(), 2);
        QCOMPARE(calls.clearPending, 1); // the pump started
        QVERIFY(!ControlBoard.isWaterPumpIdle());
        QCOMPARE(piston.count(), 2);
        QCOMPARE(ControlBoard.property("pistonIdle").toBool(), false);
        QVERIFY(!ControlBoard.brewSystemIdleGet()); // the piston moves
        // The piston goes first on purpose. Its flag enters the idle check only when a later frame
        // triggers one, so the pump and grinder frames after it bring the system back to idle.
        sim.send(BoardSimulator::machineStatus(5, 0));
        sim.send(BoardSimulator::machineStatus(4, 0));
        sim.send(BoardSimulator::machineStatus(1, 0));
        settle();
        QVERIFY(ControlBoard.brewSystemIdleGet());
    }

    void serviceAndCleanInPlace()
    {
        QSignalSpy active(&ControlBoard, &ControlBoard_c::sig_SystemServiceActiveChange);
        QSignalSpy text(&ControlBoard, &ControlBoard_c::sig_SystemServiceStatusChange);
        QSignalSpy ravo(&ControlBoard, &ControlBoard_c::sig_RAVOIOStatusSet);
        // Code 40 is not taken as a service state, so neither signal may come. Code 46 is, and
        // sending it twice must still signal once.
        sim.send(BoardSimulator::machineStatus(7, 40));
        settle();
        QCOMPARE(active.count() + text.count(), 0);
        sim.send(BoardSimulator::machineStatus(7, 46));
        sim.send(BoardSimulator::machineStatus(7, 46));
        settle();
        QCOMPARE(active.count(), 1);
        QCOMPARE(text.count(), 1);
        QCOMPARE(ControlBoard.property("systemServiceStatus").toString(), QString("Sensor Test"));
        QVERIFY(ControlBoard.property("systemServiceActive").toBool());
        sim.send(BoardSimulator::machineStatus(7, 0));
        settle();
        QCOMPARE(ControlBoard.property("systemServiceStatus").toString(), QString("Not Active"));
        QVERIFY(!ControlBoard.property("systemServiceActive").toBool());
        sim.send(BoardSimulator::machineStatus(8, 51));
        sim.send(BoardSimulator::machineStatus(8, 49));
        sim.send(BoardSimulator::machineStatus(8, 52));
        settle();
        // Of the three frames, 51 is passed on as 3 and 49 as 1, while 52 raises no signal, which
        // leaves two.
        QCOMPARE(ravo.count(), 2);
        QCOMPARE(ravo.at(0).at(0).toInt(), 3);
        QCOMPARE(ravo.at(1).at(0).toInt(), 1);
    }

    // ---- readiness rules with this inputs
    void readinessSignals()
    {
        ControlBoardTestAccess::setBoardReady();
        // Brings the model to ready before the spies exist, so this change is not counted below.
        ControlBoard.readyStatusUpdate();
        QSignalSpy ready(&ControlBoard, &ControlBoard_c::signalReadyStatusUpdate);
        QSignalSpy hotWater(&ControlBoard, &ControlBoard_c::signalReadyHotWaterStatusUpdate);
        ControlBoard.readyStatusUpdate();
        ControlBoard.readyStatusUpdate();
        QCOMPARE(ready.count(), 0);

        // A rinse lockout blocks coffee only.
        EventManager.activate(DRAVEL_EVENT_ID_RINSE_LOCKOUT);
        ControlBoard.readyStatusUpdate();
        // The hot water flag stays true and its signal count stays 0, so the lockout works on the
        // coffee path alone.
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CLEAN_RINSE_BLOCKING);
        QVERIFY(ControlBoard.readyHotWaterStatusGet());
        QCOMPARE(ready.count(), 1);
        QCOMPARE(hotWater.count(), 0);
        QVERIFY(ControlBoard.coreReadyGet());

        // Reason changes while not ready: one signal each; hot water only on its flag.
        ControlBoardTestAccess::setDoor(ControlBoard_c::DOOR_STATUS_OPEN);
        ControlBoard.readyStatusUpdate();
        // The rinse lockout is still active, but the door reason replaces it, so the door ranks
        // higher. The coffee flag was already false and signals for the new reason; hot water
        // signals because its flag falls.
        QCOMPARE(ready.count(), 2);
        QCOMPARE(hotWater.count(), 1);
        QVERIFY(!ControlBoard.coreReadyGet());
        QVERIFY(ControlBoard.dispenseStatusUnavailable(QString()));

        // Demo mode reads ready but keeps the reason.
        calls.demo = true;
        ControlBoard.readyStatusUpdate();
        QVERIFY(ControlBoard.readyStatusGet());
        QVERIFY(ControlBoard.readyHotWaterStatusGet());
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_DOOR_NOT_CLOSED);
        QVERIFY(ControlBoard.coreReadyGet());
        QVERIFY(!ControlBoard.dispenseStatusUnavailable(QString()));
        // The third signal comes from the flag going from false to true; the reason is the same as
        // before.
        QCOMPARE(ready.count(), 3);
        // Takes back demo mode, the door and the event, so that the following slots start from a
        // ready machine.
        calls.demo = false;
        ControlBoardTestAccess::setDoor(ControlBoard_c::DOOR_STATUS_CLOSED);
        EventManager.deActivate(DRAVEL_EVENT_ID_RINSE_LOCKOUT);
        ControlBoard.readyStatusUpdate();
        QVERIFY(ControlBoard.readyStatusGet());
    }

    // ---- connection and event watch
    void hvioEvents()
    {
        QSignalSpy hvio(&ControlBoard, &ControlBoard_c::signalHVIOConnectedStatusChanged);
        EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO);
        QVERIFY(!ControlBoard.hvioConnectedStatusGet());
        // No evaluation is called here: the model reacts to the event itself and updates the
        // reason at once.
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST);
        QVERIFY(!ControlBoard.ioBoardsReadyToControl());
        EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO); // at once, no timer
        QVERIFY(ControlBoard.hvioConnectedStatusGet());
        QCOMPARE(hvio.count(), 2);
        // The HVIO version was forgotten with the loss; ready again once it is re-sent.
        QCOMPARE(AppVersion.getHVIOBoardVersion(), QString("Unknown"));
        QVERIFY(!ControlBoard.ioBoardsReadyToControl());
        // The byte 4 has a literal of its own because a hex escape takes in every hex digit that
        // follows: in "\x041.50" the 1 would become part of the escape.
        sim.send(3, 8117, QByteArray("\x04", 1) + "1.50");
        QTRY_VERIFY(ControlBoard.ioBoardsReadyToControl());

        QSignalSpy valves(&ControlBoard, &ControlBoard_c::sig_ValveErrStatusChanged);
        EventManager.activate(DRAVEL_EVENT_ID_VALVE_AMBIENT_NO_DETECT);
        EventManager.activate(DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_SHORTED);
        // Two events are raised and one signal is counted; clearing both adds one more, which
        // makes the 2 at the end.
        QCOMPARE(valves.count(), 1);
        QCOMPARE(ControlBoard.valveErrStatusGet().at(ControlBoard_c::OUTPUT_AMBIENT_VALVE).toBool(), true);
        EventManager.deActivate(DRAVEL_EVENT_ID_VALVE_AMBIENT_NO_DETECT);
        EventManager.deActivate(DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_SHORTED);
        QCOMPARE(valves.count(), 2);
    }

    // Silence and return of the board: the flags, reason 8, the version store.
    void lossAndReturn()
    {
        // The HVIO flag is down when the I/O board drops: it returns to true,
        // the verified flags are reset, readiness reports the board lost.
        EventManager.activate(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO);
        QVERIFY(!ControlBoard.hvioConnectedStatusGet());
        loseBoard();
        QCOMPARE(ControlBoard.property("hvioConnectedStatus").toBool(), false);
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST);
        // Both versions are forgotten with the link, which keeps ioBoardsReadyToControl() false
        // until the boards report them again.
        QCOMPARE(AppVersion.getIOBoardVersion(), QString("Unknown"));
        QCOMPARE(AppVersion.getHVIOBoardVersion(), QString("Unknown"));
        QVERIFY(!ControlBoard.ioBoardsReadyToControl());
        QVERIFY(ControlBoard.brewSystemIdleGet());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO)); // cleared with the HVIO flag
        // Back while "LossOfCommErrorHVIO" is active (raised before the model
        // watched, as at start-up): HVIO false after 2 s.
        {
            // Blocks the event manager's signals, so the model is not told of this activation and
            // has to find the event active when its delay ends. The inner scope lifts the block
            // before the board returns.
            const QSignalBlocker unwatched(&EventManager);
            EventManager.activate(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO);
        }
        // connectBoard() cannot be used here, as it expects HVIO to be up after the delay. The
        // simulator still answers connection management from the earlier connection, so ending the
        // silence is enough.
        sim.setSilent(false);
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        QTRY_VERIFY(ControlBoard.connectedStatusGet());
        // Stops 1 ms short of the 2000 ms delay; the next step of 1 reaches it and the decision
        // falls.
        MachineTimer_c::advanceForTesting(1999);
        QVERIFY(ControlBoard.property("hvioConnectedStatus").toBool()); // still pending
        MachineTimer_c::advanceForTesting(1);
        QVERIFY(!ControlBoard.property("hvioConnectedStatus").toBool());
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST);
        // Clearing the event brings HVIO back without moving the clock, and leaves both
        // connections up for the slots below.
        EventManager.deActivate(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO);
        QVERIFY(ControlBoard.hvioConnectedStatusGet());
    }

    // ---- console commands over TCP
    void consoleCommands_data()
    {
        // The other columns hold what the model must read after the line was handled. The rows
        // build on each other: "yes" is followed by "false" and "bottom" by "home", so each
        // setting is also seen to be taken back.
        QTest::addColumn<QString>("line");
        QTest::addColumn<float>("piston");
        QTest::addColumn<bool>("lockout");
        QTest::addColumn<int>("pistonStatus");
        QTest::newRow("location 137 changes nothing") << "piston location 137" << 55.0f << false << int(ControlBoard_c::PISTON_STATUS_HOME);
        // The highest position accepted. 137 above it and 0 at the lower end are refused, so in
        // those rows the count keeps the 55 set beforehand.
        QTest::newRow("location 136") << "piston location 136" << 136.0f << false << int(ControlBoard_c::PISTON_STATUS_HOME);
        QTest::newRow("location 0 changes nothing") << "piston location 0" << 55.0f << false << int(ControlBoard_c::PISTON_STATUS_HOME);
        QTest::newRow("no digits at the end") << "piston location 12a" << 55.0f << false << int(ControlBoard_c::PISTON_STATUS_HOME);
        QTest::newRow("force lockout yes") << "force brew lockout yes" << 55.0f << true << int(ControlBoard_c::PISTON_STATUS_HOME);
        QTest::newRow("force lockout false") << "force brew lockout false" << 55.0f << false << int(ControlBoard_c::PISTON_STATUS_HOME);
        QTest::newRow("piston bottom") << "piston bottom" << 55.0f << false << int(ControlBoard_c::PISTON_STATUS_BOTTOM);
        QTest::newRow("piston home") << "piston home" << 55.0f << false << int(ControlBoard_c::PISTON_STATUS_HOME);
    }
    void consoleCommands()
    {
        QFETCH(QString, line);
        QFETCH(float, piston);
        // Gives every row the same starting count by calling the model's slot directly, without
        // the link.
        ControlBoard.slot_BrewPistonCountReceived(0, 55);
        QCOMPARE(console(line), QString());
        // In rows that change nothing this holds at once; what makes them meaningful is that
        // console() has already given the command time to run.
        QTRY_COMPARE(ControlBoardTestAccess::pistonCounts(), piston);
        QTEST(ControlBoardTestAccess::forceLockout(), "lockout");
        QTEST(int(ControlBoard.property("pistonStatus").toInt()), "pistonStatus");
        QCOMPARE(ControlBoard.brewLockoutStatusGet(), ControlBoardTestAccess::forceLockout());
    }

    void powerModeCommands_data()
    {
        // A mode of -1 means that the hook was never called, since the test starts from that
        // value.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("powerMode");
        QTest::addColumn<bool>("pending");
        QTest::newRow("one word: nothing") << "PowerMode installed" << -1 << false;
        // Mode 2 differs from the acknowledged state, so an acknowledgement becomes pending. The
        // next row sets mode 1, equal to the acknowledged one, and clears it again, so the order
        // of these rows matters.
        QTest::newRow("installed 20A") << "PowerMode installed 20A" << 2 << true;
        QTest::newRow("uninstalled 30A: back to the acknowledged") << "PowerMode uninstalled 30A" << 1 << false;
        // The words are matched with their case, so neither "Installed" nor "20a" is recognised.
        QTest::newRow("wrong case: nothing") << "PowerMode Installed 20a" << -1 << false;
        QTest::newRow("undefined undefined") << "PowerMode undefined undefined" << 0 << false;
    }
    void powerModeCommands()
    {
        QFETCH(QString, line);
        int powerMode = -1;
        // The hook writes to a local variable by reference, so it is removed at the end of the
        // function; a later call through it would write to a variable that is gone.
        ControlBoard.services().powerMonitorPowerModeSet = [&powerMode](int m) { powerMode = m; };
        QCOMPARE(console(line), QString());
        QTEST(powerMode, "powerMode");
        QTEST(ControlBoard.getPowerModeNeedsAck(), "pending");
        ControlBoard.services().powerMonitorPowerModeSet = nullptr;
    }

    // A status byte the board defines no value for is checked before it
    // becomes an enumeration: logged and dropped, the last state kept (run
    // in the sanitizer build, a cast of it would be undefined).
    void outOfRangeStatusBytes_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QByteArray>("valid");
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("warning");
        // The length is given explicitly because the payload begins with a zero byte, which would
        // end a plain C string at once. The status is the second byte: 0xc8 is the 200 named in
        // the warning.
        QTest::newRow("piston 200") << 613 << QByteArray("\x00\x03", 2) << QByteArray("\x00\xc8", 2) << "piston" << 3
                                    << "piston status 200";
        QTest::newRow("piston 7 (the count)") << 613 << QByteArray("\x00\x04", 2) << QByteArray("\x00\x07", 2) << "piston" << 4
                                              << "piston status 7";
        QTest::newRow("door 77") << 216 << QByteArray("\x00\x02", 2) << QByteArray("\x00\x4d", 2) << "door" << 2 << "door status 77";
        // Here too the second byte is the status, 0x63 being 99, with one more byte after it.
        QTest::newRow("tank fill 99") << 385 << QByteArray("\x00\x01\x00", 3) << QByteArray("\x00\x63\x00", 3) << "tankFill" << 1
                                      << "tank fill status 99";
        QTest::newRow("home switch 250") << 340 << QByteArray("\x01\x02", 2) << QByteArray("\x01\xfa", 2) << "homeSwitch" << 2
                                         << "digital input status 250";
    }

    void outOfRangeStatusBytes()
    {
        QFETCH(int, element);
        QFETCH(QByteArray, valid);
        QFETCH(QByteArray, outside);
        QFETCH(QString, read);
        QFETCH(int, kept);
        QFETCH(QString, warning);
        if (!ControlBoard.connectedStatusGet())
            connectBoard();
        // Chooses the model value by the row's name for it; a name other than the first three
        // reads the home switch.
        const auto value = [&read] {
            if (read == "piston")
                return int(ControlBoard.pistonStatusGet());
            if (read == "door")
                return int(ControlBoard.doorStatusGet());
            if (read == "tankFill")
                return int(ControlBoard.tankFillControlStateGet());
            return ControlBoard.property("homeSwitchStatus").toInt();
        };
        // A valid status goes first, so that the model holds a known value and the check after the
        // bad frame can tell kept from overwritten.
        sim.send(DL_MSG_DATA, element, valid);
        settle();
        QCOMPARE(value(), kept);
        // Has to be set before the frame is sent. QtTest fails the test when an expected message
        // does not come, so this also checks that the bad value is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning + " is none the board defines .* - ignored"));
        sim.send(DL_MSG_DATA, element, outside);
        // The marker sent behind the bad frame shows that the frame has been handled; without it
        // the old value could be read too early.
        settle();
        QCOMPARE(value(), kept);
    }

    void serviceDebugKeypadCommands()
    {
        QSignalSpy debug(&ControlBoard, &ControlBoard_c::sig_DebugModeChanged);
        ControlBoard.debugModeSet(true);
        // Setting the same mode again must not signal, so the count stays at 1 until the mode is
        // switched off.
        ControlBoard.debugModeSet(true);
        QCOMPARE(debug.count(), 1);
        ControlBoard.debugModeSet(false);
        QCOMPARE(debug.count(), 2);
    }
};

DU_TEST_MAIN(TestControlBoard)
#include "tst_controlboard.moc"
