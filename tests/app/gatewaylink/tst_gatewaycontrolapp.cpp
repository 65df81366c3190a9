// The cloud's control commands, the machine identity write and the events
// on the real program, beside the gateway and board simulators: every
// command answered with the acknowledgement its control level and frame
// deserve (read from the simulator) while remote ordering is absent (with
// it: tst_quelmlinkdata, and tst_remoteorderapp on the real program), the
// file-transfer replies, the serial
// number written into the identity file, a brew's machine events (8002)
// and an active alarm sent when the link application asks (8000).

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
GatewayFrame ack(int id, bool accepted, int reason)
{
    return GatewayFrame{GatewaySimulator::TYPE_CONTROL, 7501,
                        QByteArray() + char(accepted ? 1 : 0) + char(id >> 8) + char(id & 0xFF) + char(reason)};
}
} // namespace

class TestGatewayControlApp : public QObject
{
    Q_OBJECT

    AppProcess *du = nullptr;
    GatewaySimulator *gateway = nullptr;

    // Sends one control frame; the frames received after it (but the
    // connection management and the link application's 2 s status poll)
    // once the acknowledgement or reply came.
    QVector<GatewayFrame> control(int id, const QByteArray &data, int replyId = 7501)
    {
        gateway->clearReceived();
        gateway->send(GatewaySimulator::TYPE_CONTROL, id, data);
        if (!QTest::qWaitFor([&] { return !gateway->receivedWithId(replyId).isEmpty(); }, 5000))
            return {};
        QTest::qWait(150);
        QVector<GatewayFrame> out;
        // Remote ordering's machine event 48 (a control level change) and
        // its status (368, subsystem 253) go beside the answers, as do the
        // started file-transfer session's result reports (730) and
        // mass-storage commands (7553).
        for (const GatewayFrame &f : gateway->received())
            if (f.id != GatewaySimulator::ID_CONNECT_MANAGEMENT && !(f.id == 8002 && f.data == QByteArray::fromHex("0030"))
                && f.id != 730 && f.id != 7553
                && !(f.id == 368 && f.data.startsWith(char(253)))
                && !(f.type == GatewaySimulator::TYPE_REQUEST && (f.id == 273 || f.id == 729)))
                out << f;
        return out;
    }
    int level()
    {
        const int from = du->messages().size();
        if (!du->console("link level") || !du->waitFor("link level:", 5000, from))
            return -1;
        const QByteArray rest = du->messages().mid(du->messages().indexOf("link level:", from) + 12);
        return rest.left(rest.indexOf('\n')).trimmed().toInt();
    }
    QString identityFile() const
    {
        const QByteArray m = du->messages();
        const int at = m.indexOf("## m_ModelSettings path: ");
        if (at < 0)
            return QString();
        const QByteArray rest = m.mid(at + 25);
        return QString::fromUtf8(rest.left(rest.indexOf('\n')).trimmed());
    }
    QString storedSerial() const
    {
        QSettings s(identityFile(), QSettings::IniFormat);
        return s.value("SerialNumberProductHeader").toString() + "/" + s.value("SerialNumber").toString();
    }
    int errorLogCount(const QString &text) const
    {
        int n = 0;
        QDir dir(du->root() + "/opt/Quelm/nvm/MachineData/errorLogs");
        for (const QString &f : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(f));
            if (file.open(QIODevice::ReadOnly))
                n += QString::fromUtf8(file.readAll()).count(text);
        }
        return n;
    }

private slots:
    void controlsIdentityAndEvents()
    {
        AppProcess app;
        du = &app;
        QVERIFY(app.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        GatewaySimulator sim;
        gateway = &sim;
        QVERIFY2(sim.start(app.root()), qPrintable(sim.errorString()));
        sim.setAliveInterval(2000);
        BoardSimulator board;
        board.setBrewStepMs(20);
        QVERIFY(startBesideBoard(app, board));
        // The port at once, not 20 s after the start.
        QVERIFY(app.openGatewayPortNow());
        QVERIFY(app.waitFor("Quelm Link Open", 40000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.sentGroups().size() == 1, 20000);

        // Remote ordering absent: level 4 is refused as not ready, the level kept.
        QCOMPARE(control(7500, hex("02")), QVector<GatewayFrame>{ack(7500, true, 0)});
        QCOMPARE(level(), 2);
        QCOMPARE(control(7500, hex("04")), QVector<GatewayFrame>{ack(7500, false, 2)});
        QCOMPARE(level(), 2);
        QCOMPARE(control(7500, hex("05")), QVector<GatewayFrame>{ack(7500, false, 3)});
        QCOMPARE(level(), 0);
        QCOMPARE(control(7500, QByteArray()), QVector<GatewayFrame>{ack(7500, false, 3)});
        // Below level 1 a reset is refused for its level, even malformed.
        QCOMPARE(control(7507, hex("0102")), QVector<GatewayFrame>{ack(7507, false, 1)});
        // Level 4 commands at level 0; the stop needs no level.
        QCOMPARE(control(7527, hex("1234")), QVector<GatewayFrame>{ack(7527, false, 1)});
        QCOMPARE(control(7551, hex("000001")), QVector<GatewayFrame>{ack(7551, false, 1)});
        QCOMPARE(control(7502, QByteArray()), QVector<GatewayFrame>{ack(7502, true, 0)});
        // The file transfer: a start is acknowledged, a second one while
        // that session runs is answered busy.
        QCOMPARE(control(7552, hex("0301"), 7552), (QVector<GatewayFrame>{{5, 7552, hex("0300")}}));
        QCOMPARE(control(7552, hex("0301"), 7552), (QVector<GatewayFrame>{{5, 7552, hex("03FE")}}));
        QCOMPARE(control(7552, hex("03"), 7501).size(), 0); // a 1-byte frame is dropped

        // No development stand-in takes the link application's place.
        const int before = app.messages().size();
        QVERIFY(app.consoleBytes("link stand-in"));
        QVERIFY(!app.waitFor("link stand-in:", 2000, before));
        // Levels 1 and 2 need no remote ordering.
        QCOMPARE(control(7500, hex("01")), QVector<GatewayFrame>{ack(7500, true, 0)});
        QCOMPARE(control(7525, hex("00")), QVector<GatewayFrame>{ack(7525, false, 1)});
        QCOMPARE(control(7500, hex("02")), QVector<GatewayFrame>{ack(7500, true, 0)});
        QCOMPARE(control(7525, QByteArray()), QVector<GatewayFrame>{ack(7525, false, 3)});
        QCOMPARE(control(7526, hex("FE")), QVector<GatewayFrame>{ack(7526, true, 0)});
        QCOMPARE(control(7507, hex("10")), QVector<GatewayFrame>{ack(7507, false, 3)});
        QCOMPARE(control(7507, hex("00")), QVector<GatewayFrame>{ack(7507, true, 0)});
        // The filter reset: the link application carries it out with no
        // restart (a database reset would restart the app).
        QCOMPARE(control(7507, hex("0B")), QVector<GatewayFrame>{ack(7507, true, 0)});
        QTRY_COMPARE(errorLogCount("remote reset code"), 2);

        // The display's own level change: 4 kept, anything else drops to 0.
        const int from = app.messages().size();
        QVERIFY(app.console("link level 3") && app.waitFor("link level: 0", 5000, from));

        // The identity written by the cloud.
        QCOMPARE(storedSerial(), QString("DV00/0"));
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_DATA, 8103, QByteArray("KM00123456"));
        QTRY_COMPARE(storedSerial(), QString("KM00/123456"));
        // The assets go again (the display's protocol revision among them).
        QTRY_VERIFY(sim.received().contains(GatewayFrame{GatewaySimulator::TYPE_ASSET, 8106, hex("0B00")}));
        sim.send(GatewaySimulator::TYPE_DATA, 8103, QByteArray("654321"));
        QTRY_COMPARE(storedSerial(), QString("KM00/654321"));
        QTRY_COMPARE(errorLogCount("ProcessSetOfMachineSerialNumber() serial number"), 2);
        sim.send(GatewaySimulator::TYPE_DATA, 8103, QByteArray("XY00123456"));
        sim.send(GatewaySimulator::TYPE_DATA, 8103, QByteArray("KM00abcdef"));
        sim.send(GatewaySimulator::TYPE_DATA, 8103, QByteArray("1234567"));
        QTRY_COMPARE(errorLogCount("refused serial number"), 3);
        QCOMPARE(storedSerial(), QString("KM00/654321"));

        // A brew's machine events; an alarm sent when the link application asks.
        QVERIFY(readyToBrew(app, board));
        sim.clearReceived();
        QVERIFY(app.console("dispense start HouseBlend 0"));
        QTRY_VERIFY_WITH_TIMEOUT(!sim.receivedWithId(8002).isEmpty(), 30000);
        QCOMPARE(sim.receivedWithId(8002).first().type, int(GatewaySimulator::TYPE_EVENT));
        QTRY_COMPARE_WITH_TIMEOUT(board.brewStatus(), 0, 10000);
        board.send({BoardSimulator::machineError(1, 9)});
        QTest::qWait(1000);
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_REQUEST, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.receivedWithId(8000).isEmpty(), 10000);
        QVERIFY(sim.receivedWithId(8000).contains(GatewayFrame{GatewaySimulator::TYPE_EVENT, 8000, hex("2718")}));
        QCOMPARE(app.stop(), 0);
        QCOMPARE(sim.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestGatewayControlApp)
#include "tst_gatewaycontrolapp.moc"
