// The link application in the real program beside the gateway simulator
// (answering as a gateway): enabled from its settings file, the missing
// keys written with their defaults, the port asked for 20 s after start-up,
// the status polled (273, then 729) every 2 s, the activation state on
// request, the keypad's deactivation (330 false, saved without a press of
// Save), and the serving rules on the shipped recipes: an id equal to the
// count answers nothing, a name asked for in French comes in English, a
// write is answered with the owner's value, a short request is dropped and
// serving goes on; a clock saved at the console opens the settings notice
// (8003 [0, 1]) while enabled and none once disabled; and the console's
// forced connection and disconnection (a part of its own under CTest).

#include "AppProcess.h"
#include "GatewaySimulator.h"
#include "PythonIni.h"

#include <QElapsedTimer>
#include <QtTest>

class TestCloudApp : public QObject
{
    Q_OBJECT

    static QVector<GatewayFrame> replies(const GatewaySimulator &sim, int id)
    {
        QVector<GatewayFrame> out;
        for (const GatewayFrame &f : sim.received())
            if (f.id == id && f.type == GatewaySimulator::TYPE_DATA)
                out << f;
        return out;
    }

    static QVector<QByteArray> events(const GatewaySimulator &sim, int id)
    {
        QVector<QByteArray> out;
        for (const GatewayFrame &f : sim.received())
            if (f.id == id && f.type == GatewaySimulator::TYPE_EVENT)
                out << f.data;
        return out;
    }

    static int requests(const GatewaySimulator &sim, int id)
    {
        int n = 0;
        for (const GatewayFrame &f : sim.received())
            n += f.id == id && f.type == GatewaySimulator::TYPE_REQUEST;
        return n;
    }

private slots:
    void linkApplicationOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini", AppProcess::installation()
                                                         + "[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_ENABLE=4101\n"
                                                           "PASSWORD_COMMAND_ENABLE_QUELMLINK_DEACTIVATE=4102\n"));
        const QString settings = du.root() + "/opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini";
        QVERIFY(du.put("opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\n"));
        GatewaySimulator sim;
        sim.setGatewaySide(true);
        sim.setCloud(true);
        sim.setAliveInterval(1000);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.waitFor("m_TmrOpenPortDelay.start(OPEN_PORT_DELAY) 20000", 10000));
        // The missing keys are written with their defaults.
        QMap<QString, QString> ini = PythonIni::read(settings);
        QCOMPARE(ini.value("General/ENABLED"), QString("true"));
        QCOMPARE(ini.value("General/CustomerCareNotificationTime"), QString("30"));
        QCOMPARE(ini.value("General/ActivationDateTime"), QString("Not Activated"));
        QCOMPARE(ini.value("General/LogEnabled"), QString("false"));
        // The port: 20 s after the link application's init.
        QVERIFY(du.waitFor("Quelm Link Open", 40000));
        // By the log's stamps (whole seconds): at least 19 s after the timer
        // started, however late this test saw either line.
        const int opened = du.secondsBetween("m_TmrOpenPortDelay.start(OPEN_PORT_DELAY) 20000", "Quelm Link Open");
        QVERIFY2(opened >= 19 && opened <= 40, qPrintable(QString::number(opened)));
        QTRY_VERIFY_WITH_TIMEOUT(sim.statusAnswers(273) > 0, 10000);

        // The poll: 273 then 729, every 2 s (after the requests of the
        // connection and of the first cloud connection have gone).
        QTest::qWait(3000);
        sim.clearReceived();
        QTest::qWait(8100);
        QVector<int> polls;
        for (const GatewayFrame &f : sim.received())
            if (f.type == GatewaySimulator::TYPE_REQUEST && (f.id == 273 || f.id == 729))
                polls << f.id;
        QVERIFY2(polls.size() >= 6 && polls.size() <= 10, qPrintable(QString::number(polls.size())));
        for (int i = 0; i + 1 < polls.size(); i += 2)
            QCOMPARE(polls.mid(i, 2), QVector<int>({273, 729}));

        // Enabled from the file: the activation state on request.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_REQUEST, 330);
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 330).size(), 1, 15000);
        QCOMPARE(replies(sim, 330).at(0).data, QByteArray("\x02", 1));

        // Serving: the count, an id equal to it, a French request, a short one.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_REQUEST, 470);
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 470).size(), 1, 15000);
        const int count = quint8(replies(sim, 470).at(0).data.at(0));
        QVERIFY(count > 0);
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray() + char(count) + "en");
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray("\x00", 1));
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray("\x00" "fr", 3));
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 464).size(), 1, 15000);
        const QByteArray name = replies(sim, 464).at(0).data;
        QCOMPARE(name.left(3), QByteArray("\x00" "en", 3));
        QVERIFY(name.size() > 3);
        // Every recipe: one frame each, in list order.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray("\xFF" "en", 3));
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 464).size(), count, 15000);
        for (int i = 0; i < count; ++i)
            QCOMPARE(int(quint8(replies(sim, 464).at(i).data.at(0))), i);
        // A write answered with the owner's value: calories of recipe 0, size 1.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_DATA, 473, QByteArray("\x00\x01\x01\x2C", 4)); // 300
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 473).size(), 1, 15000);
        QCOMPARE(replies(sim, 473).at(0).data.mid(2), QByteArray("\x01\x2C", 2));

        // A settings change by an owner (the clock, saved at the console)
        // opens the settings notice: event 8003 [0, 1], again for each
        // further change; the completion [0, 3] follows three minutes later.
        sim.clearReceived();
        int from = du.messages().size();
        QVERIFY(du.console("datetime set 2026-03-04 05:06:07"));
        QTRY_COMPARE_WITH_TIMEOUT(events(sim, 8003), QVector<QByteArray>({QByteArray("\x00\x01", 2)}), 10000);
        QVERIFY(du.console("datetime set 2026-03-04 05:07:00"));
        QTRY_COMPARE_WITH_TIMEOUT(events(sim, 8003), QVector<QByteArray>({QByteArray("\x00\x01", 2), QByteArray("\x00\x01", 2)}),
                                  10000);

        // The keypad's deactivation: 330 false, saved within 5 s.
        sim.clearReceived();
        QVERIFY(du.consoleBytes("password 4100 4101 4102"));
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 330).size(), 1, 10000);
        QCOMPARE(replies(sim, 330).at(0).data, QByteArray("\x01", 1));
        QVERIFY(du.waitFor(" QuelmLink_c::slot_ActivationSave()", 8000));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(settings).value("General/ENABLED"), QString("false"), 5000);
        QCOMPARE(PythonIni::read(settings).value("General/ActivationDateTime"), QString("Not Activated"));
        // Disabled: requests below 200 get the activation state instead.
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_REQUEST, 103);
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 330).size(), 1, 15000);
        QCOMPARE(replies(sim, 330).at(0).data, QByteArray("\x01", 1));
        // Disabled: a settings change raises no notice.
        sim.clearReceived();
        from = du.messages().size();
        QVERIFY(du.console("datetime set 2026-03-04 05:08:00"));
        QVERIFY(du.waitFor("030405082026.00", 10000, from)); // the clock saved
        sim.send(GatewaySimulator::TYPE_REQUEST, 103);
        QTRY_COMPARE_WITH_TIMEOUT(replies(sim, 330).size(), 1, 15000);
        QTest::qWait(1000);
        QCOMPARE(events(sim, 8003), QVector<QByteArray>());
        QCOMPARE(du.stop(), 0);
        QCOMPARE(sim.badFrames(), 0);
    }
    // The console's forced connection on a gateway whose cloud stays down:
    // forcing connects the cloud too (the first-connect asset send asks the
    // gateway's identity, once),
    // forcing the disconnection stops the status poll, forcing the
    // connection again resumes it.
    void forcedConnectionOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        GatewaySimulator sim;
        sim.setGatewaySide(true);
        sim.setCloud(false);
        sim.setAliveInterval(1000);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.waitFor("Quelm Link Open", 40000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.statusAnswers(273) > 1, 10000);
        const QByteArray firstCloud = "First cloud connect - Request and send assets";
        QVERIFY(du.messages().indexOf(firstCloud) < 0);

        // Forced on: the cloud counts as connected, so the first-connect
        // assets go to the gateway.
        sim.clearReceived();
        int from = du.messages().size();
        QVERIFY(du.consoleBytes("quelmlink force connect"));
        QVERIFY(du.waitFor(firstCloud, 10000, from));
        // The gateway's identity asked for (version ... cellular MAC).
        const QVector<int> identity{8100, 8102, 8106, 8107, 8108, 8126, 8127, 8128};
        for (int id : identity)
            QTRY_VERIFY_WITH_TIMEOUT(requests(sim, id) > 0, 5000);
        QTRY_VERIFY(requests(sim, 273) > 0 && requests(sim, 729) > 0);

        // Forced off: no status poll any more (2 s period; 6 s of silence).
        QVERIFY(du.consoleBytes("quelmlink force disconnect"));
        QVERIFY(du.waitFor("m_LoggerStatus.CloudConnect false", 10000, from));
        QTest::qWait(1000);
        sim.clearReceived();
        QTest::qWait(6000);
        QCOMPARE(requests(sim, 273), 0);
        QCOMPARE(requests(sim, 729), 0);

        // Forced on again: the poll resumes, the assets do not go again.
        from = du.messages().size();
        QVERIFY(du.consoleBytes("quelmlink force connect"));
        QTRY_VERIFY_WITH_TIMEOUT(requests(sim, 273) >= 2 && requests(sim, 729) >= 2, 10000);
        for (int id : identity)
            QCOMPARE(requests(sim, id), 0);
        QCOMPARE(du.messages().count(firstCloud), 1);
        QCOMPARE(du.stop(), 0);
        QCOMPARE(sim.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestCloudApp)
#include "tst_cloudapp.moc"
