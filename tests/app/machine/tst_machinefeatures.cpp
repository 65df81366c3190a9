// Installed features and their board echoes, the cup lighting as the board
// receives it, the hot and ambient water settings and the cloud link's group
// save, over the real link and the simulator. Stores are read back with
// Python's INI parser.

#include "DravelEventIds.h"
#include "MachineFixture.h"
#include "Settings.h"

#include <QSignalSpy>

using namespace machine_fixture;

// Checks how ControlBoard turns board reports into installed-feature state, events and stored
// settings, and what it sends to the cup lights. The access class hands out the Settings_c stores
// behind it, so a test can compare the value in memory with the one in the INI file. A typical
// test sends simulator frames or calls a setter, reads getters and events, then reads the file.
// One Board and one ControlBoard serve the whole run, and Qt Test calls the slots in declaration
// order, so the first-start test has to stay ahead of those that change settings.
class ControlBoardTestAccess
{
public:
    static Settings_c *features() { return ControlBoard.m_features; }
    static Settings_c *dispense() { return ControlBoard.m_machSettingsDispense; }
    static Settings_c *grinderCal() { return ControlBoard.m_grinderCal; }
    // The order matches the list of save slots in groupSave(), where a failed check reports the
    // index into this list, so a new store belongs at the same place in both.
    static QList<Settings_c *> groupStores()
    {
        ControlBoard_c &c = ControlBoard;
        return {c.m_grinderCal, c.m_hopperCal, c.m_groundsBinFullMonitoring, c.m_hopperLevelMonitoring, c.m_machSettingsTankTemp,
                c.m_tankTempCal, c.m_machSettingsHotAndAmbient};
    }
    static ControlBoard_c::enum_LowPowerFeatureInstalled ackd() { return ControlBoard.m_LowPowerCapableAckd; }
};

namespace {
// Frame type of the data messages; the commands used as markers are type 5.
constexpr int DATA = 0;
QString hex(const QByteArray &data) { return QString::fromLatin1(data.toHex(' ')).toUpper(); }
} // namespace

class TestMachineFeatures : public QObject
{
    Q_OBJECT
    Board board;

    // The cup-light commands (501 data) the board received since the last call.
    QStringList cupLights()
    {
        // The stop command is sent last, so once it shows up in the capture the light frames sent
        // before it have arrived too.
        ControlBoard.waterPumpCommandStop(); // marker
        const auto arrived = [this] {
            for (const BoardFrame &f : board.sim.received())
                if (f.type == 5 && f.id == 7538)
                    return true;
            return false;
        };
        // Without the marker the caller gets a text that matches no expected frame, so its
        // comparison fails and shows the reason.
        if (!QTest::qWaitFor(arrived, 5000))
            return {"no marker"};
        QStringList out;
        for (const BoardFrame &f : board.sim.received())
            if (f.type == DATA && f.id == 501)
                out << hex(f.data);
        // Clearing also removes the marker; otherwise the next call would find the old one and
        // return before its own frames had arrived. Some tests call cupLights() just for this, to
        // drop frames they don't compare.
        board.sim.clearReceived();
        return out;
    }

    // Runs the start-up with a chosen stored capability; an invalid QVariant stands for a missing
    // key. The store is changed and synced before init(), and the two events are cleared after it,
    // so what a row finds active was raised by its own reports.
    void restartWithStoredPowerMode(const QVariant &stored)
    {
        Settings_c *features = ControlBoardTestAccess::features();
        if (stored.isValid())
            features->setValue(ControlBoard.keyLowPowerModeCapable, stored);
        else
            features->removeKeyRecursive(ControlBoard.keyLowPowerModeCapable);
        features->sync();
        ControlBoard.init();
        EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
        EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        // The feature list is emptied before the link comes up, so the feature reports the tests
        // count are those they send themselves.
        board.sim.setFeatures({});
        board.connect();
    }
    void cleanupTestCase() { board.stop(); }

    // First start: the dispense store gets its defaults, the outputs go out
    // when the link comes up: light 1 on, light 2 off.
    void cupLightingAtFirstStart()
    {
        QStringList sent = cupLights();
        QVERIFY2(sent.size() >= 2, qPrintable(sent.join(",")));
        // The first byte picks the output (02 for light 1, 03 for light 2), the second is 02 for
        // on and 01 for off. Only the last pair is compared because more than one may have gone
        // out by now.
        QCOMPARE(sent.mid(sent.size() - 2), (QStringList{"02 02", "03 01"}));
        const QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::dispense()->workingFilePath());
        QCOMPARE(ini.value("General/LightingSelection"), QString("1"));
        QCOMPARE(ini.value("General/LightingControlEnable"), QString("false"));
        QCOMPARE(ini.value("General/LightingCombinations"), QString("OFF, ON"));
    }

    void cupLightingSelections()
    {
        ControlBoard.lightingControlEnable(true);
        // Drops whatever was sent so far, so the next call returns exactly the frames of the new
        // selection.
        cupLights();
        ControlBoard.setLightingSelection(0);
        QCOMPARE(cupLights(), (QStringList{"02 01", "03 01"}));
        QVERIFY(ControlBoard.machSettingsDispenseModified());
        ControlBoard.machSettingsDispenseSave();
        QVERIFY(!ControlBoard.machSettingsDispenseModified());
        ControlBoard.setLightingSelection(2); // beyond the two combinations: refused
        QCOMPARE(ControlBoard.lightingSelectionGet(), 0);

        // Eight combinations: only the board's two cup lights are driven.
        ControlBoard.setLightingCombinations({"OFF", "WARM", "COOL", "BOTH", "DIM", "ACCENT", "PARTY", "ALL"});
        cupLights();
        // The result fits the selection read as bits: 5 is binary 101, so the lowest bit turns
        // light 1 on, the next leaves light 2 off, and the third has no light on the board.
        ControlBoard.setLightingSelection(5);
        QCOMPARE(cupLights(), (QStringList{"02 02", "03 01"}));
        // Goes back to the saved 0, not to the 1 of the first start, because 0 was saved above.
        ControlBoard.machSettingsDispenseDiscardModified();
        QCOMPARE(ControlBoard.lightingSelectionGet(), 0);

        // Disabling the operator's choice selects 1 and saves.
        ControlBoard.setLightingSelection(3);
        ControlBoard.lightingControlEnable(false);
        QCOMPARE(ControlBoard.lightingSelectionGet(), 1);
        QVERIFY(!ControlBoard.machSettingsDispenseModified());
        // Selecting 3 may have sent its own pair before the switch to 1, so again only the last
        // two frames count.
        const QStringList sent = cupLights();
        QCOMPARE(sent.mid(sent.size() - 2), (QStringList{"02 02", "03 01"}));
        const QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::dispense()->workingFilePath());
        QCOMPARE(ini.value("General/LightingSelection"), QString("1"));
        QCOMPARE(ini.value("General/LightingControlEnable"), QString("false"));
        // The eight names were set before the discard and are still stored, so the discard took
        // back the selection but not the list.
        QCOMPARE(ini.value("General/LightingCombinations"), QString("OFF, WARM, COOL, BOTH, DIM, ACCENT, PARTY, ALL"));
    }

    void powerModeCapability_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<bool>("acknowledge");
        // The acknowledged value in memory. It can differ from the last report: a change that
        // waits for the operator shows in "capable" and in an event, while "ackd" and the file
        // keep the old value.
        QTest::addColumn<int>("ackd");
        QTest::addColumn<bool>("installedEvent");
        QTest::addColumn<bool>("uninstalledEvent");
        QTest::addColumn<bool>("capable");
        QTest::addColumn<QString>("file"); // "LowPowerModeCapable" afterwards
        // A stored 0 means nothing was acknowledged yet, so the first report is adopted and saved
        // without an event. A missing key, in the next row, makes the same report wait instead.
        QTest::newRow("stored 0, board 2: taken silently") << QVariant(0) << QList<int>{2} << false << 2 << false << false << true << "2";
        QTest::newRow("missing, board 2: pending with its event") << QVariant() << QList<int>{2} << false << 1 << true << false << true << "";
        QTest::newRow("acknowledged 2, board 1, acknowledge") << QVariant(2) << QList<int>{1} << true << 1 << false << false << false << "1";
        QTest::newRow("acknowledged 2, board 1: waiting") << QVariant(2) << QList<int>{1} << false << 2 << false << true << false << "2";
        // The 1 raises the uninstalled event, and the 2 agrees with the acknowledged value again,
        // so the event is withdrawn and nothing is left to acknowledge.
        QTest::newRow("1 then 2 before an acknowledgement") << QVariant(2) << QList<int>{1, 2} << false << 2 << false << false << true << "2";
        // (The pending value of the row before, 2, stays as it was.)
        QTest::newRow("0 ignored") << QVariant(2) << QList<int>{0} << false << 2 << false << false << true << "2";
    }
    void powerModeCapability()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, reports);
        QFETCH(bool, acknowledge);
        restartWithStoredPowerMode(stored);
        QVector<BoardFrame> frames;
        for (int r : reports)
            frames << BoardSimulator::feature(6, r);
        board.send(frames);
        if (acknowledge) {
            // The report must have left something pending, or the acknowledgement that follows
            // would prove nothing.
            QVERIFY(ControlBoard.getPowerModeNeedsAck());
            ControlBoard.acknowledgeLowPowerModeCapable();
        }
        QTEST(int(ControlBoardTestAccess::ackd()), "ackd");
        QTEST(EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED), "installedEvent");
        QTEST(EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED), "uninstalledEvent");
        QTEST(ControlBoard.property("lowPowerModeCapable").toBool(), "capable");
        const QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::features()->workingFilePath());
        // A key that is not in the file reads as an empty string, which is what the row with the
        // missing key expects.
        QTEST(ini.value("General/LowPowerModeCapable"), "file");
    }

    void chillerAndDirectHotWaterValve()
    {
        QSignalSpy chiller(&ControlBoard, &ControlBoard_c::signalChillerPresentChange);
        board.send({BoardSimulator::feature(0, 2)});
        QVERIFY(ControlBoard.chillerPresentGet());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CHILLER_UNINSTALLED));
        board.send({BoardSimulator::feature(0, 1)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CHILLER_UNINSTALLED));
        board.send({BoardSimulator::feature(0, 2), BoardSimulator::feature(0, 2)});
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CHILLER_UNINSTALLED));
        // Four reports, three signals: 2, 1 and 2 are changes, the repeated 2 is not.
        QCOMPARE(chiller.count(), 3);
        board.send({BoardSimulator::feature(7, 2), BoardSimulator::feature(7, 1)});
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_DIRECT_HOT_WATER_VALVE_UNINSTALLED));
        QVERIFY(!ControlBoard.directHotWaterValveGet());
        bool detected = true;
        ControlBoard.services().cleanInPlaceDetected = [&detected] { return detected; };
        ControlBoard.slot_AudioAlertChanged();
        QVERIFY(ControlBoard.audioAlertInstalledGet());
        ControlBoard.services().cleanInPlaceDetected = nullptr;
        const QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::features()->workingFilePath());
        QCOMPARE(ini.value("General/ChillerInstalled"), QString("true"));
        QCOMPARE(ini.value("General/DirectHotWaterValveDetect"), QString("false"));
        QCOMPARE(ini.value("General/AudioAlertInstalled"), QString("true"));
    }

    void boardEchoes()
    {
        // The simulator stops answering settings by itself, so the test can send a wrong echo
        // first and then the right one.
        board.sim.setEchoSettings(false);
        QVERIFY(ControlBoard.hopperCalThresholdSet(1, 350));
        ControlBoard.hopperCalThreshold_Save();
        // The first byte is the hopper index, the next two the threshold, high byte first: 015F is
        // 351, one more than the 350 saved, so the value stays unverified.
        board.send({{DATA, 383, QByteArray::fromHex("01015F")}}); // 351
        QVERIFY(!ControlBoard.hopperCalVerifiedGet(1));
        board.send({{DATA, 383, QByteArray::fromHex("01015E")}}); // 350
        QVERIFY(ControlBoard.hopperCalVerifiedGet(1));
        board.send({{DATA, 462, QByteArray::fromHex("0201")}});
        QVERIFY(!ControlBoard.machineVoltageVerifiedGet());
        board.sim.setEchoSettings(true);
        // With echoes on again the answer comes over the link some time later, hence the waiting
        // check.
        ControlBoard.machineVoltageSend(); // 208 V, 60 Hz; the board's echo follows
        QTRY_VERIFY(ControlBoard.machineVoltageVerifiedGet());
    }

    void pushAndHold()
    {
        QVERIFY(!ControlBoard.machSettingsPushAndHoldHotWaterEnableGet());
        ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(true);
        QVERIFY(ControlBoard.machSettingsPushAndHoldHotWaterEnableGet());
        ControlBoard.machSettingsHotAndAmbientDiscardModified();
        QVERIFY(!ControlBoard.machSettingsPushAndHoldHotWaterEnableGet());
        QSignalSpy changed(&ControlBoard, &ControlBoard_c::signalHotAndAmbientChanged);
        ControlBoard.machSettingsPushAndHoldAmbientWaterEnableSet(true);
        ControlBoard.machSettingsHotAndAmbientSave();
        // The setter and the save together give one signal.
        QCOMPARE(changed.count(), 1);
        QVERIFY(ControlBoard.machSettingsPushAndHoldAmbientWaterEnableGet());
        QVERIFY(!ControlBoard.machSettingsHotAndAmbientModified());
    }

    // 1 holds every save; 2 saves each store once, hot and ambient water
    // included; 255 ends the group and keeps the changes unsaved.
    void groupSave_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("saved");
        QTest::newRow("2 saves") << 2 << true;
        QTest::newRow("255 keeps them modified") << 255 << false;
    }
    void groupSave()
    {
        QFETCH(int, end);
        QFETCH(bool, saved);
        const QList<Settings_c *> stores = ControlBoardTestAccess::groupStores();
        // Survives from one data row to the next, so each row writes new numbers (301, then 302
        // for the hopper threshold) and flips the booleans. Writing the values already stored
        // might leave a store unmodified and fail the check below.
        static int round = 0;
        ++round;
        ControlBoardTestAccess::grinderCal()->setValue("LeftGrinderCalibration", 4.5 + round);
        ControlBoard.hopperCalThresholdSet(0, 300 + round);
        ControlBoard.machSettingsGroundsBinLevelSet(900 + round);
        ControlBoard.machSettingsHopperLevelMonitoringSet(2, round % 2 == 0);
        ControlBoard.tankTempSetPointSet(90 + round);
        ControlBoard.tankTempCalOffsetSet(round);
        ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(round % 2 == 1);
        for (Settings_c *s : stores)
            QVERIFY(s->getModified());
        QList<QSignalSpy *> spies;
        // The spies are attached after the edits, so they count the signals of the saving alone.
        for (Settings_c *s : stores)
            spies << new QSignalSpy(s, &Settings_c::sig_SettingsChanged);
        ControlBoard.slot_GroupSettingSaveSet(1);
        // These are the slots a screen would trigger one by one; while the group is held each call
        // must leave its store modified.
        for (auto save : {&ControlBoard_c::slot_GrinderCal_Save, &ControlBoard_c::slot_HopperCalThreshold_Save,
                          &ControlBoard_c::slot_MachSettingsGroundsBinMonitoringSave,
                          &ControlBoard_c::slot_MachSettingsHopperLevelMonitoringSave, &ControlBoard_c::slot_MachSettingsTankTempSave,
                          &ControlBoard_c::slot_TankTempCalOffsetSave, &ControlBoard_c::slot_MachSettingsHotAndAmbientSave})
            (ControlBoard.*save)();
        for (Settings_c *s : stores)
            QVERIFY(s->getModified());
        ControlBoard.slot_GroupSettingSaveSet(quint8(end));
        QVERIFY(!ControlBoard.groupSaveActiveGet());
        for (int i = 0; i < stores.size(); ++i) {
            QVERIFY2(stores[i]->getModified() == !saved, qPrintable(QString::number(i)));
            QCOMPARE(spies[i]->count(), saved ? 1 : 0);
        }
        qDeleteAll(spies);
        // The group that ended with 255 still has unsaved edits; they are dropped so the stores
        // end the row unmodified.
        if (!saved) {
            for (Settings_c *s : stores)
                s->discardModified();
        }
    }
};


// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
DU_TEST_MAIN(TestMachineFeatures)
#include "tst_machinefeatures.moc"
