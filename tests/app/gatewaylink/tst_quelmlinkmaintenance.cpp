// The maintenance, schedule, remote and watchdog-setting elements and the
// machine readings and cup-count reports of the link data layer over the
// real transport and the gateway simulator: each write's checks and its
// signal, the requests' fan-out, the watchdog settings written through to
// the transport and read back, the file-transfer result's queued call, the
// cup-count report's expansion and the encoders' frames.

#include "LinkDataFixture.h"


// Drives the link data layer end to end: the simulator sends a data or request frame, the
// transport delivers it to QuelmLinkData, and a spy or the frames received back show what came of
// it. Most cases are tables in a _data slot whose rows the slot of the same name replays. One
// fixture, with its transport and simulator, serves the whole run, so settings, received frames
// and the recipe count carry over from one slot to the next. Slots therefore clear fx.rx before
// counting answers and set fx.recipes before relying on it. The encoder cases go the other way,
// calling the send methods and comparing the payloads that reach the simulator.
class TestQuelmLinkMaintenance : public QObject
{
    Q_OBJECT

    LinkDataFixture fx;
    // Session number the remote hook reports. fileTransferResult relies on it being 5: a result
    // for 5 is acknowledged, one for 4 is not. It is atomic so that the hook may read it from
    // whichever thread calls.
    std::atomic<int> session{5};
    QStringList transfer; // what the file transfer was asked, in the GUI thread

private slots:
    void initTestCase()
    {
        // Installed before the link starts, so the first query already finds it. A call from the
        // wrong thread is recorded in transfer rather than asserted here, and the exact comparison
        // in fileTransferResult then fails on the extra entry.
        QuelmLinkData_c::remoteServices().call = [this](QuelmLinkData_c::enum_RemoteQuery query, quint16 a, quint8, quint8) -> quint8 {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                transfer << "not in the GUI thread";
            if (query == QuelmLinkData_c::REMOTE_FILE_TRANSFER_SESSION)
                return quint8(session.load());
            if (query == QuelmLinkData_c::REMOTE_ACKNOWLEDGE_TRANSFER)
                transfer << QStringLiteral("acknowledge %1").arg(a);
            return 0;
        };
        QVERIFY(fx.start());
    }
    void cleanupTestCase()
    {
        // The link is stopped before the hook is removed, so that nothing running can call an
        // empty function. The hook must go because it captures this, and remoteServices() is
        // reached statically and does not end with the test object.
        fx.stop();
        QuelmLinkData_c::remoteServices().call = nullptr;
    }

    // Each row gives one incoming frame and the full list of emissions expected of one signal,
    // with the arguments of an emission joined by commas. An empty list means the frame must be
    // dropped without that signal.
    void writesAndRequests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QStringList>("expected");
        const int D = GatewaySimulator::TYPE_DATA;
        const int R = GatewaySimulator::TYPE_REQUEST;
        auto row = [](const char *name, int type, int id, const char *data, const char *signal, QStringList expected) {
            QTest::newRow(name) << type << id << hex(data) << QByteArray(signal) << expected;
        };
        const char *day = SIGNAL(sig_SetCleaningReminderDay(quint8));
        // The wire counts days from Sunday as 0, the signal from Monday as 0: wire 0 becomes 6 and
        // wire 1 becomes 0. Wire 7 is no day, and a first byte other than 0 drops the write.
        row("498 [0, 0] Sunday", D, 498, "0000", day, {"6"});
        row("498 [0, 1] Monday", D, 498, "0001", day, {"0"});
        row("498 [0, 7]", D, 498, "0007", day, {});
        row("498 [1, 3]", D, 498, "0103", day, {});
        const char *rinse = SIGNAL(sig_SetRinseReminderEnable(bool));
        // The on/off byte is 2 for true and 1 for false, not 1 and 0. This write is strict: 3 is
        // dropped, and so are a wrong first byte and a surplus third byte.
        row("491 [0, 2]", D, 491, "0002", rinse, {"true"});
        row("491 [0, 1]", D, 491, "0001", rinse, {"false"});
        row("491 [0, 3]", D, 491, "0003", rinse, {});
        row("491 [1, 2]", D, 491, "0102", rinse, {});
        row("491 three bytes", D, 491, "000200", rinse, {});
        const char *hour = SIGNAL(sig_SetRinseReminderHour(quint8));
        row("492 [0, 23]", D, 492, "0017", hour, {"23"});
        row("492 [0, 24]", D, 492, "0018", hour, {});
        const char *cups = SIGNAL(sig_SetWaterFilterCupsDuration(quint32));
        // One leading byte that must be 0, then a big-endian 32-bit count: 00 01 86 A0 is 100000.
        // With one byte missing, nothing is emitted rather than a shortened number.
        row("723 [0, 00 01 86 A0] 100000", D, 723, "00000186A0", cups, {"100000"});
        row("723 leading 9: dropped", D, 723, "09000186A0", cups, {});
        row("723 four bytes", D, 723, "00000186", cups, {});
        row("720 [0, 2]", D, 720, "0002", SIGNAL(sig_SetWaterFilterDaysEnable(bool)), {"true"});
        row("720 leading 1: dropped", D, 720, "0102", SIGNAL(sig_SetWaterFilterDaysEnable(bool)), {});
        // Here the value has only 16 bits: 01 2C is 256 + 44 = 300.
        row("722 [0, 01 2C]", D, 722, "00012C", SIGNAL(sig_SetWaterFilterDaysDuration(quint16)), {"300"});
        row("722 leading 2: dropped", D, 722, "02012C", SIGNAL(sig_SetWaterFilterDaysDuration(quint16)), {});
        row("716 [2]", D, 716, "02", SIGNAL(sig_SetPreventativeMaintenanceDaysEnable(bool)), {"true"});
        // Unlike 491, this one-byte write does not refuse an unknown value: 2 is true and 7 is
        // taken as false.
        row("716 [7] false", D, 716, "07", SIGNAL(sig_SetPreventativeMaintenanceDaysEnable(bool)), {"false"});
        const char *schedulerReq = SIGNAL(sig_ReqForSchedulerEnable(quint8));
        // Requests and writes of 737 accept different selectors. Selector 10 can be written but a
        // request for it emits nothing, and 255 is passed on as a single 255 instead of being
        // expanded.
        row("737 request [8]", R, 737, "08", schedulerReq, {"8"});
        row("737 request [9]", R, 737, "09", schedulerReq, {});
        row("737 request [10]", R, 737, "0A", schedulerReq, {});
        row("737 request [255]", R, 737, "FF", schedulerReq, {"255"});
        const char *scheduler = SIGNAL(sig_SetSchedulerEnable(quint8, bool));
        row("737 write [10, 2]", D, 737, "0A02", scheduler, {"10,true"});
        row("737 write [11, 2]", D, 737, "0B02", scheduler, {});
        const char *timeReq = SIGNAL(sig_ReqForSchedulerTimeOfDay(quint8));
        // For 738 the selector 255 is expanded in the link layer, one signal for each of the
        // entries 0 to 3, so receivers of this signal get single entries.
        row("738 request [255]", R, 738, "FF", timeReq, {"0", "1", "2", "3"});
        row("738 request [2]", R, 738, "02", timeReq, {"2"});
        const char *time = SIGNAL(sig_SetSchedulerTimeOfDay(quint8, quint8, quint8));
        row("738 [3, 23, 59]", D, 738, "03173B", time, {"3,23,59"});
        const char *pushReq = SIGNAL(sig_ReqForPushAndHoldWaterEnable(bool));
        // Mind the sense of the bool: in the request signal true belongs to selector 1, ambient,
        // while in the write signal below the first true belongs to selector 0, hot. Selector 255
        // asks for both, selector 0 first.
        row("736 request [1] ambient", R, 736, "01", pushReq, {"true"});
        row("736 request [2]", R, 736, "02", pushReq, {});
        row("736 request [255]", R, 736, "FF", pushReq, {"false", "true"});
        row("736 write [0, 2] hot enabled", D, 736, "0002", SIGNAL(sig_SetPushAndHoldWaterEnable(bool, bool)), {"true,true"});
        const char *remote = SIGNAL(sig_SetRemoteEnable(quint8, bool));
        row("771 [1, 2]", D, 771, "0102", remote, {"1,true"});
        row("771 [1, 3]", D, 771, "0103", remote, {});
        // A request without payload is treated as selector 255.
        row("771 request empty", R, 771, "", SIGNAL(sig_ReqRemoteEnable(quint8)), {"255"});
        const char *hardware = SIGNAL(sig_SetHardwareInstall(quint8, bool));
        // Selector 2 cannot be set from the gateway, although its on/off byte is valid; selector 1
        // with the byte 1 gets through as false.
        row("845 [2, 2] report only", D, 845, "0202", hardware, {});
        row("845 [1, 1]", D, 845, "0101", hardware, {"1,false"});
        const char *lockout = SIGNAL(sig_SetCleaningLockoutEnable(bool));
        row("778 [0, 2]", D, 778, "0002", lockout, {"true"});
        // Zero is neither on (2) nor off (1), so it is dropped and not read as false.
        row("778 [0, 0]", D, 778, "0000", lockout, {});
        row("857 [0, 01 F4, 03 E8, 3]", D, 857, "0001F403E803", SIGNAL(sig_SetAudioAlertSetting(quint16, quint16, quint8)),
            {"500,1000,3"});
        // In contrast to 491, a surplus third byte is tolerated here and the first two are used.
        row("855 three bytes", D, 855, "000200", SIGNAL(sig_SetAutoStartEnable(bool)), {"true"});
        // An empty request has no common meaning across ids: 501 ignores it, 771 turns it into
        // 255, 846 asks for both subsystems and 612 takes chamber 0.
        row("501 empty request", R, 501, "", SIGNAL(sig_ReqForDebugFeatureStatus(quint8)), {});
        row("730 request [4]", R, 730, "04", SIGNAL(sig_ReqForFileTransResult(quint8)), {"4"});
        const char *modeReq = SIGNAL(sig_ReqForConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS));
        row("846 request [3]", R, 846, "03", modeReq, {});
        row("846 request empty: both", R, 846, "", modeReq, {"1", "2"});
        // Watchdog writes: a subsystem byte outside the enumeration is
        // dropped before it becomes one (a mode outside is answered with the
        // mode in force, below).
        const char *mode = SIGNAL(sig_SetConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS, quint8));
        row("846 [200, 1]", D, 846, "C801", mode, {});
        row("846 [3, 1]", D, 846, "0301", mode, {});
        const char *timeout = SIGNAL(sig_SetConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS, quint32));
        row("847 [255, 3600 s]", D, 847, "FF00000E10", timeout, {});
        const char *duration = SIGNAL(sig_SetConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS, quint32));
        row("848 [128, 60 s]", D, 848, "80003C", duration, {});
        row("612 empty: chamber 0", R, 612, "", SIGNAL(sig_ReqForBrewChamberPressure(quint8)), {"0"});
        row("826 [1]", R, 826, "01", SIGNAL(sig_ReqForAvgBrewChamberTorque(quint8)), {"1"});
    }
    // The spy is connected before the frame is sent, so no emission can be missed. Comparing the
    // whole list checks count, order and arguments together, so a duplicate signal fails as surely
    // as a missing one.
    void writesAndRequests()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, signal);
        QFETCH(QStringList, expected);
        ThreadSignalSpy spy(&QuelmLinkData, signal.constData());
        fx.exchange(type, id, data);
        QCOMPARE(calls(spy), expected);
    }

    // 738 out of range: nothing, one error-log line.
    void timeOfDayOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("line");
        // Each row breaks exactly one field and keeps the others valid, so the refusal can be
        // traced to that field: 0x18 is hour 24, 0x3C is minute 60, and selector 4 is one past the
        // last entry, 3.
        QTest::newRow("hour 24") << hex("001800") << "scheduler time of day 0 24:0 out of range";
        QTest::newRow("minute 60") << hex("01053C") << "scheduler time of day 1 5:60 out of range";
        QTest::newRow("selector 4") << hex("040505") << "scheduler time of day 4 5:5 out of range";
    }
    void timeOfDayOutOfRange()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, line);
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_SetSchedulerTimeOfDay(quint8, quint8, quint8)));
        // The log may already hold the same line, so the test compares the growth by one and not
        // the absolute count.
        const int before = errorLogLines(line);
        fx.exchange(GatewaySimulator::TYPE_DATA, 738, data);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(errorLogLines(line), before + 1);
    }

    // The watchdog settings go through to the transport; the answer is the value in force.
    void watchdogSettings()
    {
        using C = QuelmLinkComm_c;
        fx.rx.clear();
        // The wire carries seconds and the transport keeps milliseconds: 0E 10 is 3600 s, stored
        // as 3600000. The answer is converted back to seconds and so equals the write.
        fx.exchange(GatewaySimulator::TYPE_DATA, 847, hex("0100000E10"));
        QCOMPARE(QuelmLinkComm.connectionWatchDogTimeout(C::SUBSYS_WD_CLOUD), 3600000u);
        QCOMPARE(fx.withId(847).size(), 1);
        QCOMPARE(fx.withId(847).at(0).data, hex("0100000E10"));
        // 4295268 s would wrap to 300704 ms in 32 bits: refused, the setting kept.
        fx.rx.clear();
        fx.exchange(GatewaySimulator::TYPE_DATA, 847, hex("0100418A64"));
        // Just as the oversized value above, this too short one is refused without any answer. A
        // wrapped 300704 ms would lie above 299 s, so the range has to be checked before the
        // multiplication to milliseconds.
        fx.exchange(GatewaySimulator::TYPE_DATA, 847, hex("010000012B")); // 299 s
        QCOMPARE(fx.withId(847).size(), 0);
        QCOMPARE(QuelmLinkComm.connectionWatchDogTimeout(C::SUBSYS_WD_CLOUD), 3600000u);
        fx.exchange(GatewaySimulator::TYPE_REQUEST, 847, hex("01"));
        QCOMPARE(fx.withId(847).size(), 1);
        QCOMPARE(fx.withId(847).at(0).data, hex("0100000E10"));
        // The duration and the mode; an invalid mode leaves the one in force.
        fx.rx.clear();
        fx.exchange(GatewaySimulator::TYPE_DATA, 848, hex("02003C"));
        fx.exchange(GatewaySimulator::TYPE_DATA, 846, hex("0201"));
        // Mode 7 does not exist. Unlike a refused timeout it is answered, with the mode 1 set just
        // before, which is why two identical 846 frames are expected below.
        fx.exchange(GatewaySimulator::TYPE_DATA, 846, hex("0207"));
        QCOMPARE(QuelmLinkComm.connectionWatchDogDuration(C::SUBSYS_WD_SERIAL), 60000u);
        QCOMPARE(QuelmLinkComm.connectionWatchDogMode(C::SUBSYS_WD_SERIAL), WatchDog_c::Mode_Repeating);
        QCOMPARE(fx.withId(848).at(0).data, hex("02003C"));
        QCOMPARE(fx.withId(846).size(), 2);
        QCOMPARE(fx.withId(846).at(0).data, hex("0201"));
        QCOMPARE(fx.withId(846).at(1).data, hex("0201"));
        fx.rx.clear();
        fx.exchange(GatewaySimulator::TYPE_REQUEST, 846, QByteArray());
        // The empty request brings one answer per subsystem, 1 before 2, so index 1 is the serial
        // one with the mode set above.
        QCOMPARE(fx.withId(846).size(), 2);
        QCOMPARE(fx.withId(846).at(1).data, hex("0201"));
    }

    // Four results are sent while the current session is 5. Only the pair 5, 0 leads to an
    // acknowledge; 5, 1 and the one-byte frame cause neither an acknowledge nor an answer.
    void fileTransferResult()
    {
        transfer.clear();
        fx.rx.clear();
        fx.exchange(GatewaySimulator::TYPE_DATA, 730, hex("0500"));
        fx.exchange(GatewaySimulator::TYPE_DATA, 730, hex("0501"));
        fx.exchange(GatewaySimulator::TYPE_DATA, 730, hex("05"));
        // Session 4 is not the current one, so the link itself answers with 04 06 and acknowledges
        // nothing.
        fx.exchange(GatewaySimulator::TYPE_DATA, 730, hex("0400"));
        // The retrying compare keeps the GUI event loop running, which a call queued to this
        // thread needs in order to be delivered.
        QTRY_COMPARE(fx.withId(730).size(), 1);
        QCOMPARE(fx.withId(730).at(0).data, hex("0406"));
        QCOMPARE(transfer, QStringList{"acknowledge 5"});
    }

    // The file-transfer status of the gateway, decoded as its status.
    void fileTransferLoggerStatus()
    {
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_RxFTLoggerStatus(QuelmLinkData_c::struct_LoggerStatus)));
        QuelmLinkData_c::struct_LoggerStatus got;
        // The direct connection runs the lambda in the emitting thread, so got is filled before
        // the emission returns. A queued one would need the struct registered as a metatype and
        // could arrive after the checks.
        QMetaObject::Connection c = connect(&QuelmLinkData, &QuelmLinkData_c::sig_RxFTLoggerStatus, &QuelmLinkData,
                                            [&got](const QuelmLinkData_c::struct_LoggerStatus &s) { got = s; }, Qt::DirectConnection);
        fx.exchange(GatewaySimulator::TYPE_DATA, 729, hex("282A010007"));
        // One byte short: it must not emit, hence the count of 1 below, and got keeps the values
        // of the complete frame.
        fx.exchange(GatewaySimulator::TYPE_DATA, 729, hex("282A0100"));
        // The connection's context is the long-lived QuelmLinkData and the lambda refers to the
        // local got. It is cut before the comparisons, because a failing one returns from the slot
        // at once.
        disconnect(c);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(got.SignalQuality, quint16(0));
        QVERIFY(got.CloudConnect && got.CloudTx && got.CloudRx);
        QCOMPARE(int(got.Type), 1);
        QCOMPARE(got.ErrorCode, quint16(7));
    }

    // The request holds recipe, size and a three-byte date, 1A 03 0E being 26, 3, 14. A 255 stands
    // for all recipes or all sizes; with two recipes, recipes run from 0 to 2 and sizes from 0 to
    // 5, which makes 18 pairs with the recipe as the outer loop.
    void cupCountFanOut_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("pairs");
        QStringList all;
        for (int r = 0; r <= 2; ++r)
            for (int s = 0; s <= 5; ++s)
                all << QStringLiteral("%1,%2,26,3,14").arg(r).arg(s);
        QTest::newRow("[255, 255] with 2 recipes") << hex("FFFF1A030E") << all;
        QTest::newRow("[255, 3]") << hex("FF031A030E") << QStringList{"0,3,26,3,14", "1,3,26,3,14", "2,3,26,3,14"};
        // Size 9 is outside 0 to 5 but is still passed on for the recipes 1 and 2; only the
        // totals, recipe 0, are left out.
        QTest::newRow("[255, 9]: no totals") << hex("FF091A030E") << QStringList{"1,9,26,3,14", "2,9,26,3,14"};
        QTest::newRow("[0, 255]") << hex("00FF1A030E") << QStringList(all.mid(0, 6));
        QTest::newRow("[0, 2]") << hex("00021A030E") << QStringList{"0,2,26,3,14"};
        // Recipe 4 does not exist with two recipes, so its 255 is not expanded: a single signal
        // carries the pair unchanged.
        QTest::newRow("[4, 255] once") << hex("04FF1A030E") << QStringList{"4,255,26,3,14"};
        QTest::newRow("4 bytes") << hex("FFFF1A03") << QStringList{};
        QTest::newRow("6 bytes as 5") << hex("00021A030E07") << QStringList{"0,2,26,3,14"};
    }
    void cupCountFanOut()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, pairs);
        // Upper end of the recipe expansion. The table's rows are worked out for 2 and would not
        // match another count.
        fx.recipes = 2;
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_ReqCupCountReport(quint8, quint8, quint8, quint8, quint8)));
        fx.exchange(GatewaySimulator::TYPE_REQUEST, 790, data);
        QCOMPARE(calls(spy), pairs);
    }

    // The report group: totals, totals by size, by recipe, with the request's date.
    void reportGroup()
    {
        fx.recipes = 2;
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_ReqCupCountReport(quint8, quint8, quint8, quint8, quint8)));
        fx.rx.clear();
        fx.sim.send(GatewaySimulator::TYPE_REQUEST, 104, hex("FFFF1A030E"));
        // The frame that closes the group: its last two bytes, 00 68, are 104, the id requested.
        // The explicit length 3 is needed because the zero byte would otherwise end the string
        // after the first byte.
        const GatewayFrame end{GatewaySimulator::TYPE_PROTOCOL, 8189, QByteArray("\x02\x00\x68", 3)};
        QTRY_VERIFY_WITH_TIMEOUT(fx.rx.contains(end), 15000);
        fx.settle();
        // Eight reports: the grand total, sizes 1 to 5 of recipe 0, then size 0 of each recipe.
        // Combinations such as recipe 1 with size 1 are not part of the group.
        QCOMPARE(calls(spy), (QStringList{"0,0,26,3,14", "0,1,26,3,14", "0,2,26,3,14", "0,3,26,3,14", "0,4,26,3,14",
                                          "0,5,26,3,14", "1,0,26,3,14", "2,0,26,3,14"}));
    }

    // Both limits are inclusive: recipe up to the configured count, size up to 5. The wildcard 255
    // is no valid selection, so it has to be expanded before this check is applied.
    void selectionRange()
    {
        fx.recipes = 2;
        QVERIFY(QuelmLinkData_c::cupCountSelectionValid(0, 0));
        QVERIFY(QuelmLinkData_c::cupCountSelectionValid(2, 5));
        QVERIFY(!QuelmLinkData_c::cupCountSelectionValid(3, 0));
        QVERIFY(!QuelmLinkData_c::cupCountSelectionValid(1, 6));
        QVERIFY(!QuelmLinkData_c::cupCountSelectionValid(1, 255));
    }

    // The column which picks the case in the switch of encoders(), so the numbers here and there
    // must be changed together. The frames are all those expected under the id; calls that must
    // send nothing simply have no entry.
    void encoders_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<QByteArray>>("frames");
        using L = QList<QByteArray>;
        // Five header bytes followed by the hours 10 to 33 give 29 bytes, the same values the
        // first 24 entries of the list in case 0 have.
        QByteArray report = hex("01021A030E");
        for (int h = 0; h < 24; ++h)
            report += char(h + 10);
        QTest::newRow("790 23 or 25 hours nothing, 24: 29 bytes") << 0 << 790 << L{report};
        // The encoded states are shifted by one: 1 goes out as 2, 0 as 1, and the unknown 7 as 0.
        // It is sent, not suppressed.
        QTest::newRow("715 1, 0, 7") << 1 << 715 << L{hex("0002"), hex("0001"), hex("0000")};
        // Torque travels in hundredths, rounded: 2.345 gives 235, which is 00 EB. Cutting off the
        // fraction would give EA.
        QTest::newRow("826 2.345") << 2 << 826 << L{hex("0100EB")};
        QTest::newRow("498 Sunday, Monday, 7 nothing") << 3 << 498 << L{hex("0000"), hex("0001")};
        QTest::newRow("723 100000") << 4 << 723 << L{hex("00000186A0")};
        QTest::newRow("738 hour 24 nothing, 23:59") << 5 << 738 << L{hex("00173B")};
        QTest::newRow("736 hot water off") << 6 << 736 << L{hex("0001")};
        // Milliseconds are rounded to the nearest second, so 499 becomes 0 and 500 becomes 1. In
        // the next row 3600499 rounds down to 3600, 0E 10.
        QTest::newRow("848 499 ms, 500 ms") << 7 << 848 << L{hex("010000"), hex("010001")};
        QTest::newRow("847 3600499 ms") << 8 << 847 << L{hex("0100000E10")};
        QTest::newRow("494 hour 24 nothing") << 9 << 494 << L{hex("0017")};
        // A negative pressure goes out as 16-bit two's complement: -3 is FF FD.
        QTest::newRow("612 -3 bar") << 10 << 612 << L{hex("01FFFD")};
        QTest::newRow("725 date") << 11 << 725 << L{hex("001A030E")};
        QTest::newRow("857 pattern") << 12 << 857 << L{hex("0001F403E803")};
    }
    void encoders()
    {
        QFETCH(int, which);
        QFETCH(int, id);
        QFETCH(QList<QByteArray>, frames);
        QuelmLinkData_c &q = QuelmLinkData;
        using C = QuelmLinkComm_c;
        fx.rx.clear();
        switch (which) {
        case 0: {
            QList<uchar> hours;
            for (int h = 0; h < 25; ++h)
                hours << uchar(h + 10);
            // The lists of 25 and 23 hours must send nothing; only the exact 24 yields the one
            // frame expected.
            q.SendHourlyCupCountReport(1, 2, 26, 3, 14, hours);
            q.SendHourlyCupCountReport(1, 2, 26, 3, 14, hours.mid(0, 23));
            q.SendHourlyCupCountReport(1, 2, 26, 3, 14, hours.mid(0, 24));
            break;
        }
        case 1:
            q.SendDripTrayStatus(0, 1);
            q.SendDripTrayStatus(0, 0);
            q.SendDripTrayStatus(0, 7);
            break;
        case 2: q.SendBrewChamberTorque(1, 2.345f); break;
        case 3:
            q.SendCleaningReminderDay(6);
            q.SendCleaningReminderDay(0);
            q.SendCleaningReminderDay(7);
            break;
        case 4: q.sendWaterFilterCupsDuration(100000); break;
        case 5:
            q.sendSchedulerTimeOfDay(0, 24, 0);
            q.sendSchedulerTimeOfDay(0, 23, 60);
            q.sendSchedulerTimeOfDay(0, 23, 59);
            break;
        case 6: q.sendPushAndHoldWaterEnable(true, false); break;
        case 7:
            q.sendConnectionWatchDogDuration(C::SUBSYS_WD_CLOUD, 499);
            q.sendConnectionWatchDogDuration(C::SUBSYS_WD_CLOUD, 500);
            break;
        case 8: q.sendConnectionWatchDogTimeout(C::SUBSYS_WD_CLOUD, 3600499); break;
        case 9:
            q.SendCleaningReminderHour(24);
            q.SendCleaningReminderHour(23);
            break;
        case 10: q.SendBrewChamberPressure(1, -3); break;
        case 11: q.sendWaterFilterLastPerformedDate(26, 3, 14); break;
        case 12: q.SendAudioAlertSetting(500, 1000, 3); break;
        }
        // The frames travel through the real transport, so they have to arrive before fx.rx is
        // read. Reading too early would also let a frame that should not exist go unnoticed.
        fx.settle();
        QList<QByteArray> got;
        for (const GatewayFrame &f : fx.withId(id))
            got << f.data;
        QCOMPARE(got, frames);
    }

    // 849 and 850 answered by the transport; the simulator's script checks the bytes.
    void transportAnswers()
    {
        // Selector 00 of 850 and 03 of 849 must stay unanswered, while FF and 02 bring the fixed
        // bytes listed. The write of 848 is echoed with its 5 s; the write and request of 498
        // bring no frame.
        const QString script = QStringLiteral(
            "request 850 00\n"
            "expect-none 850 300\n"
            "request 850 FF\n"
            "expect 850 00 00 00 00 00\n"
            "request 849 03\n"
            "expect-none 849 300\n"
            "request 849 02\n"
            "expect 849 02 FF FF FF FF FF FF 00 00\n"
            "write 848 01 00 05\n"
            "expect 848 01 00 05\n"
            "write 498 00 00\n"
            "request 498\n"
            "expect-none 498 200\n");
        // Connected before the script starts, so that its end cannot be missed.
        QSignalSpy finished(&fx.sim, &GatewaySimulator::scriptFinished);
        QString error;
        QVERIFY2(fx.sim.runScript(script, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(fx.sim.expectationFailures(), QStringList());
        // Three expect and three expect-none lines make six. An empty failure list alone would
        // also fit a script whose expectations were never evaluated.
        QCOMPARE(fx.sim.expectationsMet(), 6);
    }
};

// The include below must stay: a Q_OBJECT class defined in a .cpp file needs its moc output
// compiled into the same file, or linking fails.
DU_TEST_MAIN(TestQuelmLinkMaintenance)
#include "tst_quelmlinkmaintenance.moc"
