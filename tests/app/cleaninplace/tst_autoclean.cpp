// The clean-in-place manager over the real link and the board simulator's
// unit: a fresh root's records, the stored flags cleared at start, the
// factory's colour match, the detection and its event across a lost link and
// a restart, the tank model as one table of pin levels and volume reports
// (care-log rows read with sqlite3), the fill fractions, the cleaner events
// and the lockout as one table, the remaining cleans, the dose-error days,
// the settings' save and discard (read with Python's INI parser), the
// care engine's contract over the real manager, the QML view of every
// property and the procedure names in the three languages.

#include "AutoClean.h"
#include "AutoCleanContractChecks.h"
#include "CareLog.h"
#include "CleanInPlaceFixture.h"
#include "DravelEventIds.h"
#include "Password.h"
#include "Settings.h"

#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>

using namespace cip_fixture;
using machine_fixture::iniRead;
using machine_fixture::sqlite;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << message;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestAutoClean : public QObject
{
    Q_OBJECT

    CipBoard board;
    AutoClean_c *manager = nullptr;

    QString records() const { return AppPaths.databaseWorkingGet(false) + "ravoData.ini"; }
    QString careLog() const { return CareLog.databaseFilePath(); }
    QString settingsFile() const { return AppPaths.settingsIniWorkingGet(false) + "MachineSettings_AutoClean.ini"; }
    QMap<QString, QString> stored() const { return iniRead(records()); }

    // The care-log rows written since mark, "Event|Volume|Data" each.
    QString careRowsSince(int mark) const
    {
        return sqlite(careLog(), QString("SELECT Event, Volume, Data FROM tblCleanData WHERE rowid > %1 ORDER BY rowid;").arg(mark));
    }
    int careMark() const { return sqlite(careLog(), "SELECT IFNULL(MAX(rowid), 0) FROM tblCleanData;").toInt(); }

    // A new manager on the given records (nothing: a fresh root) and the
    // saved settings, wired as main wires it, after init. The board's tank
    // inputs start inactive; no event is active.
    AutoClean_c *freshManager(const QByteArray &ravoData = QByteArray(), bool keepSettings = false)
    {
        delete manager;
        manager = nullptr;
        AutoClean = nullptr;
        board.sim.setCleanInPlaceInput(9, 1);
        board.sim.setCleanInPlaceInput(10, 1);
        board.settle();
        QFile::remove(records());
        if (!keepSettings) {
            QFile::remove(settingsFile());
            QFile::remove(AppPaths.settingsIniWorkingGet(false) + "MachineSettings_AutoClean_Scratch.ini");
        }
        if (!ravoData.isEmpty()) {
            QFile f(records());
            if (!f.open(QIODevice::WriteOnly))
                return nullptr;
            f.write("[General]\n" + ravoData);
        }
        EventManager.deActivateAll();
        manager = new AutoClean_c();
        AutoClean = manager;
        connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankFullPinLevelChanged, manager, &AutoClean_c::slot_RAVOTankFullPinLevelChanged);
        connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankLowPinLevelChanged, manager, &AutoClean_c::slot_RAVOTankLowPinLevelChanged);
        connect(&ControlBoard, &ControlBoard_c::sig_RAVODetectPinLevelChanged, manager, &AutoClean_c::slot_RAVODetectPinLevelChanged);
        connect(manager, &AutoClean_c::sig_SendReqForAutoCleanDetection, &DisplayLink, &DisplayLink_c::slot_SendReqForAutoCleanDetection);
        manager->init();
        return board.roundTrip() ? manager : nullptr;
    }

    // One step of a tank script: "in INPUT LEVEL" (the board's input),
    // "vol ML" (a volume report), "max ML" (the maximum setting).
    void step(const QString &line)
    {
        const QStringList w = line.split(' ');
        if (w[0] == "in")
            board.sim.setCleanInPlaceInput(w[1].toInt(), w[2].toInt());
        else if (w[0] == "vol")
            board.sim.send(BoardSimulator::cleanInPlaceVolumeReport(w[1].toInt()));
        else if (w[0] == "max")
            manager->tankVolMaxSet(quint16(w[1].toUInt()));
        board.settle();
    }

private slots:
    void initTestCase()
    {
        LogCapture::install();
        QVERIFY(board.startFitted());
        EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
        CareLog.init();
        board.connect();
    }

    void cleanupTestCase()
    {
        delete manager;
        AutoClean = nullptr;
        board.stop();
    }

    // A fresh root: every missing record written, volume 0, the tank empty
    // and low, nothing detected (the board does not answer), idle.
    void freshRoot()
    {
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_SILENT);
        QVERIFY(freshManager());
        const QMap<QString, QString> ini = stored();
        QCOMPARE(ini.value("General/Volume"), QString("0"));
        QCOMPARE(ini.value("General/OnboardTankEmpty"), QString("true"));
        QCOMPARE(ini.value("General/OnboardTankLow"), QString("true"));
        QCOMPARE(ini.value("General/OnboardTankInvalid"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankInvalid"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankEmpty"), QString("false"));
        QCOMPARE(ini.value("General/DripTrayRinseEnable"), QString("false"));
        QCOMPARE(ini.value("General/LiquidCleanerChamberRinseNeeded"), QString("true"));
        QVERIFY(ini.contains("General/HotWaterCleaningCleans"));
        QVERIFY(ini.contains("General/ErrorDuringDoseHotWaterCleans"));
        QVERIFY(!ini.contains("General/AutoCleanDetected"));
        QCOMPARE(manager->tankVolCurrentGet(), ushort(0));
        QVERIFY(manager->onboardTankEmptyGet());
        QVERIFY(manager->onboardTankLowGet());
        QVERIFY(!manager->isDetectedGet());
        QCOMPARE(manager->property("stateMachineName").toString(), QString("IOBoard"));
        QCOMPARE(manager->property("running").toBool(), false);
        QCOMPARE(manager->brewerDoseVol(), quint16(30));
        QCOMPARE(manager->property("tankVolFullLevel").toUInt(), 1420u);
        QCOMPARE(manager->swiperRinseVolume(), 200.0f);
        QCOMPARE(manager->swiperRinseRate(), 20.0f);
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::HOT_WATER_ONLY_EMPTY);
        QCOMPARE(manager->cleansRemainingGet(), quint16(3));
        QVERIFY(!manager->tankLockOut());
        // The status table: idle and the end of a run are idle.
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_EXIT_DONE), AutoCleanContract_c::STATUS_IDLE);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM), AutoCleanContract_c::STATUS_DOSE);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_CMD_TO_PUSH_OUT_SLOW), AutoCleanContract_c::STATUS_SWIPER_RINSING);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP),
                 AutoCleanContract_c::STATUS_SENSOR_RINSE);
        QCOMPARE(manager->stateStatusEnumName(22), QString("STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR"));
        // Until the procedures exist every start is refused.
        QVERIFY(!manager->chamberDose(30, true, "clean-1"));
        QVERIFY(manager->chamberDose(30, false, "clean-1"));
    }

    // Every state 1 to 117 has a status, none of them unknown; idle and the
    // end marker have none (idle).
    void everyStateHasItsStatus()
    {
        QVERIFY(manager);
        int sensorRinse = 0;
        for (int s = 1; s <= 117; ++s) {
            const auto status = manager->stateStatusGet(AutoCleanContract_c::enum_State(s));
            QVERIFY(status != AutoCleanContract_c::STATUS_UNKNOWN);
            if (status == AutoCleanContract_c::STATUS_SENSOR_RINSE)
                ++sensorRinse;
        }
        QCOMPARE(sensorRinse, 14);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_MAX), AutoCleanContract_c::STATUS_IDLE);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_QUIT_DRIP_TRAY_WAIT), AutoCleanContract_c::STATUS_ABORT_WAIT_DRIP_TRAY);
    }

    // The care engine's contract holds for the real manager.
    void contractHoldsForTheManager()
    {
        QVERIFY(freshManager());
        autoclean_contract::enumerationsAreFixed(*manager);
        if (QTest::currentTestFailed())
            return;
        autoclean_contract::idleUnitIgnoresControls(*manager);
    }

    // Stored flags cleared at every start; the factory runs without the
    // colour match, which stays stored on.
    void startClearsFlagsAndFactoryColourMatch()
    {
        QVERIFY(freshManager("OnboardTankInvalid=true\nExternalTankEmpty=true\nExternalTankInvalid=true\n"));
        QVERIFY(!manager->onboardTankInvalidGet());
        QVERIFY(!manager->externalTankEmptyGet());
        QMap<QString, QString> ini = stored();
        QCOMPARE(ini.value("General/OnboardTankInvalid"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankEmpty"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankInvalid"), QString("false"));
        QVERIFY(manager->colorMatchGet());
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 2);

        Password.setAccessLevel(Password_c::FACTORY);
        QVERIFY(freshManager());
        Password.setAccessLevel(Password_c::CUSTOMER);
        QVERIFY(!manager->colorMatchGet());
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 1);
        QVERIFY(!manager->modified());
        QVERIFY(!iniRead(settingsFile()).contains("General/ColorMatch"));
        // The board reporting another state gets the display's again.
        const int sets = board.sim.cleanInPlaceColorMatchSets().size();
        board.sim.send(BoardSimulator::feature(5, 2));
        QVERIFY(board.roundTrip());
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().size(), sets + 1);
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 1);
        // The colour-sensor normalisation reset reaches the board.
        const int resets = board.sim.cleanInPlaceNormalisationResets();
        manager->resetColorSensorNormalization();
        QVERIFY(board.roundTrip());
        QCOMPARE(board.sim.cleanInPlaceNormalisationResets(), resets + 1);
    }

    // Detected, then not: "AutoCleanDetectError" once, not again at the
    // next start; a lost link makes the unit undetected and keeps the
    // record, the link back asks again.
    void detection()
    {
        QSignalSpy activations(&EventManager, &EventManager_c::sigEventActivation);
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);
        LogCapture::take();
        QVERIFY(freshManager());
        QTRY_VERIFY(manager->isDetectedGet());
        QCOMPARE(stored().value("General/AutoCleanDetected"), QString("true"));
        QVERIFY(!LogCapture::with(LogCapture::take(), "AutoClean Installed").isEmpty());

        board.sim.setCleanInPlaceDetectAnswer(1);
        emit manager->sig_SendReqForAutoCleanDetection();
        QVERIFY(board.roundTrip());
        QTRY_VERIFY(!manager->isDetectedGet());
        QCOMPARE(stored().value("General/AutoCleanDetected"), QString("false"));
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR));
        emit manager->sig_SendReqForAutoCleanDetection();
        QVERIFY(board.roundTrip());
        int raised = 0;
        for (const QList<QVariant> &a : activations)
            raised += a.at(0).toString() == "AutoCleanDetectError" ? 1 : 0;
        QCOMPARE(raised, 1);

        // The next start, the unit still missing: no event.
        EventManager.deActivateAll();
        const QByteArray missing = "AutoCleanDetected=false\n";
        QVERIFY(freshManager(missing));
        QVERIFY(board.roundTrip());
        QVERIFY(!manager->isDetectedGet());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR));

        // Installed again; the link lost: not detected, the record kept, no event.
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);
        emit manager->sig_SendReqForAutoCleanDetection();
        QTRY_VERIFY(manager->isDetectedGet());
        board.lose();
        QTRY_VERIFY(!manager->isDetectedGet());
        QCOMPARE(stored().value("General/AutoCleanDetected"), QString("true"));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR));
        board.takeSent();
        board.connect();
        QTRY_VERIFY(manager->isDetectedGet());
        bool asked = false;
        for (const BoardFrame &f : board.takeSent())
            asked |= f.type == 2 && f.id == 501 && f.data == QByteArray(1, char(4));
        QVERIFY(asked);
    }

    // The tank model: pin levels of the board's inputs and its volume
    // reports against the estimate, the care-log rows and the sensor error.
    void tankModel_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<QString>("careRows");
        QTest::addColumn<bool>("sensorError");
        const QByteArray notEmpty = "OnboardTankEmpty=false\n";
        QTest::newRow("full covered below the full level")
            << QByteArray(notEmpty + "Volume=1300\n") << QStringList{"in 10 2", "in 9 2"} << 1420 << QString("Sensor Adj Full|120|1300,1420")
            << false;
        QTest::newRow("full uncovering above the full level")
            << QByteArray(notEmpty + "Volume=1500\n") << QStringList{"in 10 2", "in 9 2", "in 9 1"} << 1420
            << QString("Sensor Adj Full|-80|1500,1420") << false;
        QTest::newRow("low uncovering above the low level")
            << QByteArray(notEmpty + "Volume=600\n") << QStringList{"in 10 2", "in 10 1"} << 420 << QString("Sensor Adj Low|-180|600,420")
            << false;
        QTest::newRow("volume reports apply their differences")
            << QByteArray(notEmpty + "Volume=1000\n") << QStringList{"vol -10", "vol -25", "vol -25"} << 975
            << QString("Liquid Cleaner Usage|10|IOBoard\nLiquid Cleaner Usage|15|IOBoard") << false;
        QTest::newRow("a removal beyond the estimate empties it")
            << QByteArray(notEmpty + "Volume=30\n") << QStringList{"vol -50"} << 0 << QString("Liquid Cleaner Usage|30|IOBoard") << false;
        QTest::newRow("contradicting sensors freeze the corrections")
            << QByteArray(notEmpty + "Volume=1300\n") << QStringList{"in 9 2"} << 1300 << QString() << true;
        QTest::newRow("a lower maximum caps the estimate")
            << QByteArray(notEmpty + "Volume=1200\n") << QStringList{"max 1000"} << 1000 << QString() << false;
    }

    void tankModel()
    {
        QFETCH(QByteArray, records);
        QFETCH(QStringList, steps);
        QFETCH(int, estimate);
        QFETCH(QString, careRows);
        QFETCH(bool, sensorError);
        QVERIFY(freshManager(records));
        const int mark = careMark();
        for (const QString &s : steps)
            step(s);
        QCOMPARE(int(manager->tankVolCurrentGet()), estimate);
        QCOMPARE(stored().value("General/Volume"), QString::number(estimate));
        QCOMPARE(careRowsSince(mark), careRows);
        QCOMPARE(manager->sensorLevelErrorGet(), sensorError);
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_LEVEL_SENSOR_ERROR), sensorError);
    }

    // Empty reported while the tank reads low: the estimate goes to 0 with
    // its care-log row; a report above 0 ends the empty flag.
    void emptyWhileLow()
    {
        QVERIFY(freshManager("OnboardTankEmpty=false\nVolume=250\n"));
        const int mark = careMark();
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DRAIN_CONFIRM, true);
        QCOMPARE(manager->tankVolCurrentGet(), ushort(0));
        QVERIFY(manager->onboardTankEmptyGet());
        QCOMPARE(careRowsSince(mark), QString("Sensor Adj Empty|-250|250,0"));
        QCOMPARE(stored().value("General/OnboardTankEmpty"), QString("true"));
        step("vol 40");
        QVERIFY(!manager->onboardTankEmptyGet());
        QCOMPARE(careRowsSince(mark), QString("Sensor Adj Empty|-250|250,0\nLiquid Cleaner Added|40|IOBoard"));
    }

    void fillFractions_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("graphic");
        QTest::addColumn<double>("fraction");
        QTest::newRow("graphic 250") << 1680 << 250 << true << 0.211;
        QTest::newRow("graphic 1000") << 1680 << 1000 << true << 0.690;
        QTest::newRow("graphic 1590") << 1680 << 1590 << true << 0.941;
        QTest::newRow("graphic at the maximum") << 1680 << 1680 << true << 1.0;
        QTest::newRow("graphic above the maximum") << 1000 << 1200 << true << 1.0;
        QTest::newRow("graphic maximum at a lookup volume") << 1500 << 1500 << true << 0.882;
        QTest::newRow("linear 1680") << 1680 << 1680 << false << 1.183;
        QTest::newRow("linear 710") << 1680 << 710 << false << 0.5;
    }

    void fillFractions()
    {
        QFETCH(int, max);
        QFETCH(int, volume);
        QFETCH(bool, graphic);
        QFETCH(double, fraction);
        if (!manager)
            QVERIFY(freshManager());
        manager->tankVolMaxSet(quint16(max));
        QVERIFY(qAbs(double(manager->determineLinearFillFromVolume(quint16(volume), graphic)) - fraction) < 0.0006);
        manager->discard();
    }

    // The cleaner events and the lockout from the stored flags, the
    // detection and the hot-water cleans.
    void cleanerEvents_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<bool>("detected");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<bool>("lockout");
        QTest::addColumn<bool>("emptyEvent");
        QTest::addColumn<bool>("lowEvent");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("remaining");
        QTest::newRow("empty, 2 of 3 hot-water cleans")
            << QByteArray("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b\n") << true << 3 << false << true << false
            << int(AutoCleanContract_c::HOT_WATER_ONLY_EMPTY) << 1;
        QTest::newRow("empty, 3 of 3") << QByteArray("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b, c\n") << true << 3 << true
                                       << true << false << int(AutoCleanContract_c::LOCKED_EMPTY) << 0;
        QTest::newRow("empty, none allowed") << QByteArray("OnboardTankEmpty=true\n") << true << 0 << true << true << false
                                             << int(AutoCleanContract_c::LOCKED_EMPTY) << 0;
        QTest::newRow("not detected, empty, none allowed")
            << QByteArray("OnboardTankEmpty=true\n") << false << 0 << true << false << false << int(AutoCleanContract_c::LOCKED_EMPTY) << 0;
        QTest::newRow("low, a clean recorded before the refill")
            << QByteArray("OnboardTankEmpty=false\nOnboardTankLow=true\nVolume=1420\nHotWaterCleaningCleans=a\n") << true << 3 << false
            << false << true << int(AutoCleanContract_c::REFILL_NEEDED) << 50;
        QTest::newRow("neither empty nor low") << QByteArray("OnboardTankEmpty=false\nOnboardTankLow=false\nVolume=900\n") << true << 3
                                               << false << false << false << int(AutoCleanContract_c::OK) << 33;
    }

    void cleanerEvents()
    {
        QFETCH(QByteArray, records);
        QFETCH(bool, detected);
        QFETCH(int, allowed);
        QFETCH(bool, lockout);
        QFETCH(bool, emptyEvent);
        QFETCH(bool, lowEvent);
        QFETCH(int, status);
        QFETCH(int, remaining);
        board.sim.setCleanInPlaceDetectAnswer(detected ? 2 : 1);
        QVERIFY(freshManager(records + (detected ? "AutoCleanDetected=true\n" : "AutoCleanDetected=false\n")));
        manager->numAllowedHotWaterCleansSet(quint16(allowed));
        QCOMPARE(manager->isDetectedGet(), detected);
        QCOMPARE(manager->tankLockOut(), lockout);
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_INTERNAL_EMPTY), emptyEvent);
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_CONTAINER_LOW), lowEvent);
        QCOMPARE(manager->cleanerRemainingStatusGet(), status);
        QCOMPARE(int(manager->cleansRemainingGet()), remaining);
        // A refilled tank forgets the hot-water cleans.
        if (!manager->onboardTankEmptyGet())
            QCOMPARE(manager->hotWaterCleansGet(), QStringList());
        manager->discard();
    }

    // The third hot-water clean locks; the event is issued once per clean.
    void thirdHotWaterCleanLocks()
    {
        QVERIFY(freshManager("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b\n"));
        QVERIFY(!manager->tankLockOut());
        const QString eventDb = EventLog.databaseFilePath();
        const int before = sqlite(eventDb, "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Hot Water Only Clean' AND Data1 = 'MachineEventOn';").toInt();
        manager->setCleaningUID("clean-3");
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM, true);
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM, true);
        QCOMPARE(manager->hotWaterCleansGet(), QStringList({"a", "b", "clean-3"}));
        QVERIFY(manager->tankLockOut());
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::LOCKED_EMPTY);
        QTRY_COMPARE(sqlite(eventDb, "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Hot Water Only Clean' AND Data1 = 'MachineEventOn';").toInt(), before + 1);
        // Raising the allowed number ends the lockout.
        manager->numAllowedHotWaterCleansSet(4);
        QVERIFY(!manager->tankLockOut());
        QCOMPARE(manager->cleansRemainingGet(), quint16(1));
        manager->discard();
        QVERIFY(manager->tankLockOut());
    }

    // Remaining cleans: the hot-water part and the doses left in the tank.
    void remainingCleans()
    {
        QVERIFY(freshManager("OnboardTankEmpty=false\nOnboardTankLow=true\nVolume=1420\n"));
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::REFILL_NEEDED);
        manager->hotWaterCleanCleansSet({"x"});
        QCOMPARE(manager->cleansRemainingGet(), quint16(49));
        QVERIFY(manager->property("aboveCounterRefillNeeded").toBool() == manager->isDetectedGet());

        QVERIFY(freshManager("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b, c\n"));
        QCOMPARE(manager->cleansRemainingGet(), quint16(0));
        QVERIFY(manager->tankLockOut());
        Password.setAccessLevel(Password_c::FACTORY);
        const quint16 atFactory = manager->cleansRemainingGet();
        Password.setAccessLevel(Password_c::CUSTOMER);
        QCOMPARE(atFactory, quint16(0)); // locked: none
        // Hot-water only with 3 recorded: none left, 3 at the factory
        // (where the recorded ones do not count).
        QVERIFY(freshManager("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b\n"));
        manager->hotWaterCleanCleansSet({"a", "b", "c"});
        manager->slot_CleanerRemainingStatusUpdate();
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::HOT_WATER_ONLY_EMPTY);
        QCOMPARE(manager->cleansRemainingGet(), quint16(0));
        Password.setAccessLevel(Password_c::FACTORY);
        QCOMPARE(manager->cleansRemainingGet(), quint16(3));
        Password.setAccessLevel(Password_c::CUSTOMER);

        // A stored dose of 0 gives the hot-water part only.
        QVERIFY(freshManager("OnboardTankEmpty=false\nOnboardTankLow=false\nVolume=900\n"));
        manager->settingsStore()->setValue("BrewerDoseVolume", 0);
        manager->save();
        QVERIFY(freshManager("OnboardTankEmpty=false\nOnboardTankLow=false\nVolume=900\n", true));
        QCOMPARE(manager->brewerDoseVol(), quint16(0));
        QCOMPARE(manager->cleansRemainingGet(), quint16(3));
    }

    // Failed doses: one date a day; more days than allowed lock.
    void doseErrorDays()
    {
        QVERIFY(freshManager());
        manager->setRAVOErrorDuringDoseHotWaterClean(true);
        manager->setRAVOErrorDuringDoseHotWaterClean(true);
        QCOMPARE(manager->errorDuringDoseHotWaterCleansGet(), QStringList({QDate::currentDate().toString(Qt::TextDate)}));
        QVERIFY(!manager->errorDuringDoseHotWaterCleansLockout());
        manager->numAllowedHotWaterCleansSet(0);
        QVERIFY(manager->errorDuringDoseHotWaterCleansLockout());
        manager->setRAVOErrorDuringDoseHotWaterClean(false);
        QVERIFY(!manager->errorDuringDoseHotWaterCleansLockout());
        QCOMPARE(QSettings(records(), QSettings::IniFormat).value("ErrorDuringDoseHotWaterCleans").toStringList(), QStringList());
        manager->discard();
    }

    // The board's errors raise their events, each once; errors without an
    // event raise nothing.
    void boardErrorEvents()
    {
        QVERIFY(freshManager());
        QSignalSpy activations(&EventManager, &EventManager_c::sigEventActivation);
        for (int code : {56, 0, 56, 54})
            board.sim.send(BoardSimulator::machineError(8, code));
        QVERIFY(board.roundTrip());
        QStringList raised;
        for (const QList<QVariant> &a : activations)
            raised << a.at(0).toString();
        QCOMPARE(raised, QStringList({"AutoCleanPumpTimeout"}));
        QVERIFY(manager->activeNoticePresent());
        QCOMPARE(manager->property("serviceErrorStr").toString(), QString("NO CLEANER     "));
    }

    // The settings: kept in the scratch copy, saved, discarded back to the
    // saved values; a dose, rate, full level or maximum of 0 refused.
    void settingsSaveAndDiscard()
    {
        QVERIFY(freshManager());
        QSignalSpy general(manager, &AutoClean_c::sig_onGeneralChange);
        manager->brewerDoseVolSet(40);
        manager->tankVolLowSet(400);
        QVERIFY(manager->modified());
        QCOMPARE(general.count(), 1);
        QVERIFY(!iniRead(settingsFile()).contains("General/BrewerDoseVolume"));
        manager->save();
        QVERIFY(!manager->modified());
        QMap<QString, QString> ini = iniRead(settingsFile());
        QCOMPARE(ini.value("General/BrewerDoseVolume"), QString("40"));
        QCOMPARE(ini.value("General/TankVolumeLow"), QString("400"));

        manager->brewerDoseVolSet(50);
        manager->colorMatchSet(false);
        manager->swiperRinseRateSet(12.5f);
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().isEmpty() ? 0 : 1, 1);
        manager->discard();
        QCOMPARE(manager->brewerDoseVol(), quint16(40));
        QCOMPARE(manager->tankVolLowGet(), ushort(400));
        QVERIFY(manager->colorMatchGet());
        QCOMPARE(manager->swiperRinseRate(), 20.0f);
        QVERIFY(!manager->modified());
        QVERIFY(board.roundTrip());
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 2);

        manager->brewerDoseVolSet(0);
        manager->swiperRinseRateSet(0);
        manager->swiperRinseRateSet(-1);
        manager->tankVolFullSet(0);
        manager->tankVolMaxSet(0);
        QVERIFY(!manager->modified());
        QCOMPARE(manager->brewerDoseVol(), quint16(40));
        QCOMPARE(manager->swiperRinseRate(), 20.0f);
        QCOMPARE(manager->tankVolFullGet(), ushort(1420));
        QCOMPARE(manager->tankVolMaxGet(), ushort(1680));
        // A restart reads the saved values.
        QVERIFY(freshManager(QByteArray(), true));
        QCOMPARE(manager->brewerDoseVol(), quint16(40));
    }

    // QML reads every property of the manager without a warning; the
    // under-counter variant is off.
    void qmlReadsEveryProperty()
    {
        QVERIFY(freshManager());
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("AutoClean", manager);
        QByteArray qml = "import QtQuick 2.12\nQtObject {\n";
        const QMetaObject *meta = manager->metaObject();
        QStringList names;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QByteArray name = meta->property(i).name();
            names << QString::fromLatin1(name);
            qml += "    property var p_" + name + ": AutoClean." + name + "\n";
        }
        qml += "}\n";
        g_warnings.clear();
        g_previous = qInstallMessageHandler(capture);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        QScopedPointer<QObject> object(component.create());
        qInstallMessageHandler(g_previous);
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(g_warnings, QStringList());
        QCOMPARE(names.size(), 51);
        for (const QString &n : names)
            QVERIFY2(object->property(("p_" + n).toLatin1()).isValid(), qPrintable(n));
        QCOMPARE(object->property("p_underCounterRefill").toBool(), false);
        QCOMPARE(object->property("p_maxDose").toInt(), 100);
        QCOMPARE(object->property("p_statusStr").toString(), QString("IDLE"));
        QVERIFY(manager->propertiesGet().contains("stateMachineName: IOBoard"));
    }

    // The rinse flags follow the procedure's own name in every language.
    void rinseInProgressInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("chamber");
        QTest::addColumn<bool>("swiper");
        for (const char *language : {"en_US", "es_US", "fr_CA"}) {
            QTest::addRow("%s chamber", language) << language << "Chamber Rinse" << true << false;
            QTest::addRow("%s swiper", language) << language << "Swiper Rinse" << false << true;
        }
    }

    void rinseInProgressInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, chamber);
        QFETCH(bool, swiper);
        QVERIFY(freshManager());
        QTranslator translator;
        QVERIFY(translator.load(language, ":/translations"));
        QCoreApplication::installTranslator(&translator);
        manager->nameProcedure(name, "uid");
        QCoreApplication::removeTranslator(&translator);
        if (language != "en_US")
            QVERIFY2(manager->objectName() != name, qPrintable(manager->objectName()));
        QVERIFY(!manager->chamberRinseInProgressGet());
        manager->setStateOrder({AutoCleanContract_c::STATE_IDLE, AutoCleanContract_c::STATE_START, AutoCleanContract_c::STATE_EXIT_DONE});
        manager->start(0, false);
        QCOMPARE(manager->property("running").toBool(), true);
        QCOMPARE(manager->property("chamberRinseInProgress").toBool(), chamber);
        QCOMPARE(manager->property("swiperRinseInProgress").toBool(), swiper);
        manager->abort();
        QVERIFY(board.run(1000));
        QCOMPARE(manager->property("stateMachineName").toString(), QString("IOBoard"));
        QCOMPARE(manager->procedureName(), QString());
    }
};

DU_TEST_MAIN(TestAutoClean)
#include "tst_autoclean.moc"
