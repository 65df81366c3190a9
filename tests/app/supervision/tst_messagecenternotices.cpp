#include "MachineFixture.h"

#include "DravelEventIds.h"
#include "SysMonitor.h"
#include "ViewManager.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using machine_fixture::Board;

// The notices the system monitor raises itself from the machine state (brew
// lockout, system resetting, tank filling), driven by board reports from the
// simulator on the real link, and the commands it sends the I/O board.
class tst_MessageCenterNotices : public QObject
{
    Q_OBJECT

    Board board;

    static QStringList messageCenter()
    {
        QStringList lines;
        for (int i = 0; i < SysMonitor.messageCenterTextSizeGet(); ++i)
            lines << SysMonitor.messageCenterTextGet(uint(i));
        return lines;
    }

    // The error resets the display sent (7507), each as its data.
    QList<QByteArray> resets() const
    {
        QList<QByteArray> sent;
        for (const BoardFrame &f : board.sim.received())
            if (f.id == 7507)
                sent << f.data;
        return sent;
    }

    void tick() { SysMonitor.slotTimeEventUpdate(); }

    // Everything the display sent before it has reached the board once a
    // marker (a pump stop, which a quiet machine ignores) does.
    void flushToBoard()
    {
        const auto markers = [this] {
            return std::count_if(board.sim.received().begin(), board.sim.received().end(),
                                 [](const BoardFrame &f) { return f.type == DL_MSG_CONTROL && f.id == 7538; });
        };
        const auto before = markers();
        ControlBoard.waterPumpCommandStop();
        QTRY_COMPARE(markers(), before + 1);
    }

    // The board reports that leave the brew system flagged busy with the brew
    // idle and the piston idle away from home: the piston goes busy, the
    // position report makes the model look again, the piston reports idle.
    void strandPiston(int position)
    {
        board.send({BoardSimulator::machineStatus(ControlBoard_c::DSPLNK_SUBSYS_PISTON, 1),
                    BoardSimulator::pistonStatus(position == 2 ? 3 : 2), BoardSimulator::pistonStatus(position),
                    BoardSimulator::machineStatus(ControlBoard_c::DSPLNK_SUBSYS_PISTON, 0)});
    }

    // A quiet machine: brew and piston idle at home, the finish tank warm, no notices.
    void quiet()
    {
        board.send({BoardSimulator::machineStatus(0, 0), BoardSimulator::machineStatus(ControlBoard_c::DSPLNK_SUBSYS_PISTON, 0),
                    BoardSimulator::pistonStatus(1), BoardSimulator::doorStatus(0, 2), BoardSimulator::tankFill(1, 0),
                    BoardSimulator::tankTemperature(0, 92.5)});
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_OPTIONS_SCREEN"));
        tick();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_SYSTEM_RESETTING));
        QCOMPARE(messageCenter(), QStringList());
        board.sim.clearReceived();
    }

private slots:
    void initTestCase()
    {
        TestRoot::writeFile("/opt/Quelm/application/settings/MachineSettings_Backlight_default.ini",
                            "[General]\nVersion=0\nBacklight=10\nBacklightMin=1\nBacklightMax=12\n");
        // Ready at 90 - 5 = 85 C.
        TestRoot::writeFile("/opt/Quelm/nvm/settings/MachineSettings_TankTemp.ini",
                            "[General]\nVersion=0\nTankTemperatureSetpointC=90\nReadyTemperatureDeltaC=5\n");
        QVERIFY(board.start());
        QCOMPARE(ControlBoard.tankTempReadyCGet(), 85.0f);
        SysMonitor.init();
        // The tests drive the tick themselves.
        for (QTimer *timer : SysMonitor.findChildren<QTimer *>())
            if (timer->interval() == 1000)
                timer->stop();
    }

    void cleanupTestCase() { board.stop(); }

    // Tank filling shows only while both boards are up: before the I/O
    // board has ever answered, a "not full" report shows nothing.
    void tankFillNeedsTheBoards()
    {
        board.send({BoardSimulator::tankFill(2, 1)});
        QVERIFY(!ControlBoard.connectedStatusGet());
        tick();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_TANK_NOT_FULL));
        QCOMPARE(messageCenter(), QStringList());

        board.connect();
        tick();
        QCOMPARE(messageCenter(), QStringList{"Tank Filling - Please Wait"});
        board.send({BoardSimulator::tankFill(1, 0)});
        tick();
        QCOMPARE(messageCenter(), QStringList());

        // The I/O board drops out while the tank is not full: the notice goes.
        board.send({BoardSimulator::tankFill(2, 1)});
        tick();
        QCOMPARE(messageCenter(), QStringList{"Tank Filling - Please Wait"});
        board.lose();
        tick();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_TANK_NOT_FULL));
        QVERIFY(!messageCenter().contains("Tank Filling - Please Wait"));
        board.connect();
        board.send({BoardSimulator::tankFill(1, 0)});
        tick();
        QCOMPARE(messageCenter(), QStringList());
    }

    // The brew system busy on the main options screen with the door closed
    // raises "SystemResetting" (a log event: nothing shown); when the brew is
    // idle and the piston idle away from home the errors are reset once
    // (7507 [0]) for the whole episode.
    void systemResetting_data()
    {
        QTest::addColumn<int>("brewStatus");    // board status of the brew subsystem
        QTest::addColumn<int>("pistonStatus");  // piston position report
        QTest::addColumn<int>("door");          // door status
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("resetting");
        QTest::addColumn<int>("resetsSent");
        QTest::newRow("piston stranded in chamber") << 0 << 3 << 2 << "UI_MAIN_OPTIONS_SCREEN" << true << 1;
        QTest::newRow("piston stranded out of chamber") << 0 << 2 << 2 << "UI_MAIN_OPTIONS_SCREEN" << true << 1;
        QTest::newRow("brewing") << 3 << 3 << 2 << "UI_MAIN_OPTIONS_SCREEN" << true << 0;
        QTest::newRow("door open") << 0 << 3 << 1 << "UI_MAIN_OPTIONS_SCREEN" << false << 0;
        QTest::newRow("other screen") << 0 << 3 << 2 << "UI_MAIN_SCREEN" << false << 0;
    }
    void systemResetting()
    {
        QFETCH(int, brewStatus);
        QFETCH(int, pistonStatus);
        QFETCH(int, door);
        QFETCH(QString, screen);
        QFETCH(bool, resetting);
        QFETCH(int, resetsSent);
        if (!ControlBoard.connectedStatusGet())
            board.connect();
        quiet();

        board.send({BoardSimulator::doorStatus(0, door)});
        if (brewStatus != 0)
            board.send({BoardSimulator::pistonStatus(pistonStatus), BoardSimulator::machineStatus(0, brewStatus)});
        else
            strandPiston(pistonStatus);
        QVERIFY(!ControlBoard.brewSystemIdleGet());
        ViewManager.setCurrentScreen(screen);
        QCOMPARE(ViewManager.currentScreenId(), screen);

        for (int second = 0; second < 5; ++second)
            tick();
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_SYSTEM_RESETTING), resetting);
        QCOMPARE(SysMonitor.findEventInMessageCenter(DRAVEL_EVENT_ID_SYSTEM_RESETTING), -1);
        flushToBoard();
        QCOMPARE(resets().size(), resetsSent);
        for (const QByteArray &data : resets())
            QCOMPARE(data, QByteArray(1, '\0'));

        // The episode ends; the next one resets again.
        board.send({BoardSimulator::machineStatus(0, 3), BoardSimulator::machineStatus(0, 0)});
        QVERIFY(ControlBoard.brewSystemIdleGet());
        tick();
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_SYSTEM_RESETTING));
        board.send({BoardSimulator::doorStatus(0, door)});
        if (brewStatus != 0)
            board.send({BoardSimulator::machineStatus(0, brewStatus)});
        else
            strandPiston(pistonStatus);
        tick();
        tick();
        flushToBoard();
        QCOMPARE(resets().size(), 2 * resetsSent);
    }

    // The lockout notice shows while the finish tank is below its ready
    // temperature, lockout is on and all three heater controls are on; a
    // tank fault takes it away at the next tick.
    void brewLockout_data()
    {
        QTest::addColumn<double>("finishTank");
        QTest::addColumn<int>("inletHeater"); // heater control state of the inlet tank
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("shown");
        const QStringList lockedOut{"Brewing Locked Out"};
        QTest::newRow("cold, heaters on") << 60.0 << 2 << QString() << lockedOut;
        QTest::newRow("hot, heaters on") << 92.5 << 2 << QString() << QStringList();
        QTest::newRow("cold, inlet heater off") << 60.0 << 1 << QString() << QStringList();
        QTest::newRow("cold, first tank fault") << 60.0 << 2 << DRAVEL_EVENT_ID_FINISH_TANK_SENSOR_OPEN << lockedOut;
        QTest::newRow("cold, last tank fault") << 60.0 << 2 << DRAVEL_EVENT_ID_INLET_TANK_HEAT_TEST_FAIL << lockedOut;
    }
    void brewLockout()
    {
        QFETCH(double, finishTank);
        QFETCH(int, inletHeater);
        QFETCH(QString, fault);
        QFETCH(QStringList, shown);
        if (!ControlBoard.connectedStatusGet())
            board.connect();
        ControlBoard.brewLockoutEnabledSet(true);
        QVERIFY(ControlBoard.brewLockoutEnabledGet());
        board.send({BoardSimulator::heaterStatus(0, 2, 0), BoardSimulator::heaterStatus(1, 2, 0),
                    BoardSimulator::heaterStatus(2, inletHeater, 0), BoardSimulator::tankTemperature(0, finishTank)});
        tick();
        QCOMPARE(messageCenter(), shown);

        if (!fault.isEmpty()) {
            // The fault comes up while the notice shows: gone at the next tick.
            EventManager.activate(fault);
            tick();
            QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_BREW_LOCKOUT));
            QVERIFY(!messageCenter().contains("Brewing Locked Out"));
            EventManager.deActivate(fault);
        }
        board.send({BoardSimulator::tankTemperature(0, 92.5), BoardSimulator::heaterStatus(2, 2, 0)});
        ControlBoard.brewLockoutEnabledSet(false);
        ControlBoard.brewLockoutEnabledGet();
        tick();
        QCOMPARE(messageCenter(), QStringList());
    }

    // The I/O board reset goes out on the link as the reset control with 255.
    void rebootIOBoardSendsTheReset()
    {
        if (!ControlBoard.connectedStatusGet())
            board.connect();
        board.sim.clearReceived();
        SysMonitor.rebootIOBoard();
        flushToBoard();
        QCOMPARE(resets(), QList<QByteArray>{QByteArray(1, char(0xFF))});
        QCOMPARE(board.sim.received().first(), (BoardFrame{5, 7507, QByteArray(1, char(0xFF))}));
        QCOMPARE(board.sim.received().size(), 2); // and the marker
    }

    // The primary IPv4 address of "eth0", else of "eth1", else empty, as the
    // system's interface list tells it.
    void ipAddressOfTheWiredInterfaces()
    {
        QString expected;
        for (const char *name : {"eth0", "eth1"}) {
            for (const QNetworkAddressEntry &entry : QNetworkInterface::interfaceFromName(QString::fromLatin1(name)).addressEntries())
                if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                    expected = entry.ip().toString();
                    break;
                }
            if (!expected.isEmpty())
                break;
        }
        QCOMPARE(SysMonitor.getIpAddress(), expected);
        QCOMPARE(SysMonitor.property("ipAddress").toString(), expected);
        if (!expected.isEmpty())
            QVERIFY(QHostAddress(expected).protocol() == QAbstractSocket::IPv4Protocol);
    }
};

DU_TEST_MAIN(tst_MessageCenterNotices)
#include "tst_messagecenternotices.moc"
