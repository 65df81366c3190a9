// The drink reports (802, 804 for an abort) and the brew data of each cycle
// (836) on the real program with the link application switched on, beside
// the gateway and board simulators: nine drinks brewed around a gateway
// that is stopped (its device gone: the link opens it again by itself),
// one that falls silent and starts again, one that has taken a report
// without saying so yet, one that pauses the display for 25 s, and a kill
// of the program; every report reaches the gateway exactly once (a silent
// gateway takes nothing). A report counts as taken only once the gateway
// has spoken after it; one it has not confirmed so is sent again when its
// device goes or it starts again, as it may not have got it. So each drink's
// two reports (802 and its brew data 836, which go apart) have reached the
// gateway, and the program's file is empty, before the gateway is stopped,
// falls silent or stops speaking; and both went into the silence before it
// starts again. Then the cloud's writes outside their owners'
// limits: the calibration offset (358) reaches neither the board nor the
// store, the grid rows (742) stay, both answered with the value kept.

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QSettings>
#include <QtTest>

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

int distinct(const QList<QByteArray> &list)
{
    QSet<QByteArray> set;
    for (const QByteArray &b : list)
        set << b;
    return set.size();
}

} // namespace

class TestDrinkReportsApp : public QObject
{
    Q_OBJECT

    AppProcess du;
    GatewaySimulator gateway;
    BoardSimulator board;
    // What the gateway took, by element (frames that reached it while it spoke).
    QMap<int, QList<QByteArray>> taken;

    QList<QByteArray> queued() const
    {
        QSettings s(du.root() + "/opt/Quelm/nvm/MachineData/DrinkDispenseQueue.dat", QSettings::IniFormat);
        QList<QByteArray> out;
        for (const QVariant &v : s.value("DrinkDispenseQueueData").toList())
            out << v.toByteArray();
        return out;
    }
    int queuedOf(char kind) const
    {
        int n = 0;
        for (const QByteArray &r : queued())
            n += r.startsWith(kind);
        return n;
    }
    int receivedOf(int id) const { return gateway.receivedWithId(id).size(); }

    // The program started (again) on its root with the gateway's port open.
    bool startProgram()
    {
        const int from = du.messages().size();
        if (!du.start() || !du.openGatewayPortNow(from) || !du.waitFor("Quelm Link Open", 30000, from))
            return false;
        return readyToBrew(du, board, from);
    }

    // One drink of the smallest size, brewed to its end; a second apart, so
    // every drink has a timestamp of its own.
    bool brew()
    {
        const int starts = board.dispenseStarts().size();
        if (!du.console("dispense start HouseBlend 0"))
            return false;
        if (!QTest::qWaitFor([&] { return board.dispenseStarts().size() == starts + 1; }, 20000))
            return false;
        if (!QTest::qWaitFor([&] { return board.brewStatus() == 0; }, 10000))
            return false;
        QTest::qWait(1100);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini",
                            // the shipped grounds bin: without its 2000 g a
                            // drink's grounds fill it and no second drink starts
                            "quelm/q47/MachineSettings_GroundsBinMonitoring_default.ini"}));
        QVERIFY(du.put("opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\n"));
        connect(&gateway, &GatewaySimulator::frameReceived, this, [this](const GatewayFrame &f) {
            if (!gateway.silent() && (f.id == 802 || f.id == 804 || f.id == 836))
                taken[f.id] << f.data;
        });
        gateway.setGatewaySide(true);
        gateway.setCloud(true);
        QVERIFY2(gateway.start(du.root()), qPrintable(gateway.errorString()));
        gateway.setAliveInterval(1000);
        board.setBrewStepMs(20);
        QVERIFY(board.start(du.root()));
        board.setPeriodicInterval(1000);
        QVERIFY(startProgram());
        QTRY_VERIFY_WITH_TIMEOUT(gateway.statusAnswers(273) > 0, 10000);
    }

    void everyDrinkReachesTheGatewayOnce()
    {
        // 1: the gateway there; both reports known taken before its device goes.
        QVERIFY(brew());
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(836).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(queued().size(), 0, 10000);

        // 2, 3: its device gone; the link opens it again once it is back.
        int from = du.messages().size();
        gateway.stop();
        QVERIFY(du.waitFor("the serial device was lost", 10000, from));
        QVERIFY(brew());
        QVERIFY(brew());
        QCOMPARE(queuedOf(0), 2);
        QVERIFY2(gateway.start(du.root()), qPrintable(gateway.errorString()));
        gateway.setAliveInterval(1000);
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(836).size(), 3, 10000);
        // All known taken (the gateway has spoken since) before it falls silent.
        QTRY_COMPARE_WITH_TIMEOUT(queued().size(), 0, 10000);

        // 4: into a gateway fallen silent, which then starts again.
        // Both reports into the silence before it ends.
        gateway.setSilent(true);
        const int before = receivedOf(802);
        const int beforeBrewData = receivedOf(836);
        QVERIFY(brew());
        QTRY_COMPARE_WITH_TIMEOUT(receivedOf(802), before + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(receivedOf(836), beforeBrewData + 1, 10000);
        QCOMPARE(taken.value(802).size(), 3);
        QCOMPARE(taken.value(836).size(), 3);
        gateway.setAliveInterval(0);
        gateway.setSilent(false);
        gateway.sendAlive(GatewaySimulator::CM_INIT);
        gateway.setAliveInterval(1000);
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 4, 10000);

        // 5: the gateway there again; all known taken before it stops speaking.
        QVERIFY(brew());
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(836).size(), 5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(queued().size(), 0, 10000);

        // 6: taken by a gateway that has not spoken since; 7: held by a
        // 25 s pause. The program is killed with both in its file.
        gateway.setAliveInterval(0);
        QVERIFY(brew());
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 6, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(836).size(), 6, 10000);
        gateway.send(GatewaySimulator::TYPE_PROTOCOL, GatewaySimulator::ID_PAUSE, hex("55 55"));
        QVERIFY(brew());
        QTRY_VERIFY_WITH_TIMEOUT(queuedOf(0) == 2 && queuedOf(2) == 2, 10000);
        QCOMPARE(taken.value(802).size(), 6);
        du.app.kill();
        QVERIFY(du.app.waitForFinished(10000));
        gateway.setAliveInterval(1000);
        from = du.messages().size();
        QVERIFY(startProgram());
        QVERIFY(du.waitFor("2 drink reports were on the line to the gateway as the program stopped", 20000, from));
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 7, 20000);

        // 8: after the restart; 9: aborted while the board brews (804).
        QVERIFY(brew());
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(802).size(), 8, 10000);
        board.setBrewStepMs(300);
        const int starts = board.dispenseStarts().size();
        QVERIFY(du.console("dispense start HouseBlend 0"));
        QTRY_COMPARE_WITH_TIMEOUT(board.dispenseStarts().size(), starts + 1, 20000);
        QTest::qWait(300);
        QVERIFY(du.consoleBytes("dispense abort"));
        QTRY_COMPARE_WITH_TIMEOUT(taken.value(804).size(), 1, 20000);
        QCOMPARE(taken.value(804).at(0).at(0), char(0)); // the smallest size
        board.setBrewStepMs(20);

        // Each once: eight drinks brewed to the end, the aborted one's 804,
        // no report twice (whether an abort is also counted as a drink is
        // the dispense side's business, not the link's).
        QTRY_COMPARE_WITH_TIMEOUT(queued().size(), 0, 10000);
        QTest::qWait(1500);
        QCOMPARE(taken.value(804).size(), 1);
        // The aborted drink's own 802, when the dispense side sends one, came
        // last: the same reason, size, volume and name as its 804, stamped
        // with the drink's start, which is the abort's second or a few before
        // (bytes 4 to 9: year, month, day, hour, minute, second).
        QList<QByteArray> brewed = taken.value(802);
        const QByteArray aborted = taken.value(804).at(0);
        if (brewed.size() == 9) {
            const QByteArray own = brewed.takeLast();
            QCOMPARE(own.left(4), aborted.left(4));
            QCOMPARE(own.mid(10), aborted.mid(10));
            const auto stamp = [](const QByteArray &r) {
                return QDateTime(QDate(2000 + quint8(r.at(4)), quint8(r.at(5)), quint8(r.at(6))),
                                 QTime(quint8(r.at(7)), quint8(r.at(8)), quint8(r.at(9))));
            };
            const qint64 before = stamp(own).secsTo(stamp(aborted));
            QVERIFY2(before >= 0 && before <= 10, qPrintable(own.toHex() + " " + aborted.toHex()));
        }
        QCOMPARE(brewed.size(), 8);
        QCOMPARE(distinct(taken.value(802)), taken.value(802).size());
        QVERIFY(taken.value(836).size() >= 8);
        QCOMPARE(distinct(taken.value(836)), taken.value(836).size());
        // The board's brew data as it sent it: grounds height 42.5 counts,
        // speed 1800.0, pressure 95 kPa, grinder current 2.5 A, rate 4.5.
        QCOMPARE(taken.value(836).at(0).mid(6), hex("01A9 4650 005F 0019 002D"));
    }

    // The cloud's writes outside the owners' limits change nothing and are
    // answered with what was kept.
    void cloudWritesOutsideTheLimits()
    {
        const auto answers = [this](int id) {
            QByteArray all;
            for (const GatewayFrame &f : gateway.receivedWithId(id))
                all += f.data;
            return all;
        };
        gateway.clearReceived();
        const int offsetsAtBoard = [this] {
            int n = 0;
            for (const BoardFrame &f : board.received())
                n += f.id == 358;
            return n;
        }();
        gateway.send(GatewaySimulator::TYPE_DATA, 358, hex("00 9C40")); // 400.00 F
        QTRY_COMPARE_WITH_TIMEOUT(gateway.receivedWithId(358).size(), 3, 10000);
        QCOMPARE(answers(358), hex("00 0000 01 0000 02 0000"));
        QTest::qWait(2500); // the unconfirmed settings go again once a second
        int offsets = 0;
        for (const BoardFrame &f : board.received())
            offsets += f.id == 358;
        QCOMPARE(offsets, offsetsAtBoard);

        gateway.send(GatewaySimulator::TYPE_REQUEST, 742);
        QTRY_COMPARE_WITH_TIMEOUT(gateway.receivedWithId(742).size(), 1, 10000);
        const QByteArray rows = answers(742);
        gateway.clearReceived();
        gateway.send(GatewaySimulator::TYPE_DATA, 742, hex("FF"));
        QTRY_COMPARE_WITH_TIMEOUT(gateway.receivedWithId(742).size(), 1, 10000);
        QCOMPARE(answers(742), rows);
        QVERIFY(du.messages().contains("CustomizeUI: grid rows 255 refused (1 to 6)"));
        QCOMPARE(du.stop(), 0);
        QCOMPARE(gateway.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestDrinkReportsApp)
#include "tst_drinkreportsapp.moc"
