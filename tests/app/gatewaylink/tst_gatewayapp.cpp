// The real program beside the gateway simulator, no stand-in transport: the
// port opens (asked for at once: tst_cloudapp checks the 20 s delay after the
// link application's init), connection management comes and
// goes, the version check hears of both, and the keypad's delete command
// has the transport let go of its message log before the file goes.

#include "AppProcess.h"
#include "GatewaySimulator.h"

#include <QElapsedTimer>
#include <QtTest>

class TestGatewayApp : public QObject
{
    Q_OBJECT

private slots:
    void connectionOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini", AppProcess::installation()
                                                         + "[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_DELETE_STEP1=4101\n"
                                                           "PASSWORD_COMMAND_DELETE_QUELMLINK_DB=4112\n"));
        GatewaySimulator sim;
        sim.setAnswerInit(false);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.openGatewayPortNow());
        QVERIFY(du.waitFor("Quelm Link Open", 40000));
        QElapsedTimer opened;
        opened.start();
        // The first INIT well within one 10 s period of the opening.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.receivedWithId(8190).isEmpty(), 10000);
        QVERIFY(opened.elapsed() < 10000);
        QCOMPARE(sim.receivedWithId(8190).first(), (GatewayFrame{4, 8190, QByteArray(1, char(1))}));

        // The gateway speaks: connected once, an INIT at once.
        sim.clearReceived();
        QElapsedTimer sinceAlive;
        sinceAlive.start();
        sim.sendAlive(GatewaySimulator::CM_PERIODIC);
        sim.setAliveInterval(1000);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.receivedWithId(8190).isEmpty(), 5000);
        QVERIFY2(sinceAlive.elapsed() < 3000, qPrintable(QString::number(sinceAlive.elapsed())));
        QCOMPARE(sim.receivedWithId(8190).first().data, QByteArray(1, char(1)));
        QVERIFY(du.waitFor("Version_c::slot_ConnectionChanged - 1", 10000));

        // The keypad's delete: the transport closes the log, the file goes.
        const QString log = du.root() + "/opt/Quelm/nvm/data/QuelmLink_db.sqlite";
        QVERIFY(QFile::exists(log));
        QVERIFY(du.consoleBytes("password 4100 4101 4112"));
        QVERIFY(du.waitFor("message log closed for removal", 10000));
        QVERIFY(du.waitFor("PASSWORD_COMMAND_DELETE_QUELMLINK_DB -> remove: ", 10000));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(log), 20000);

        // Silence: lost once, 30 s after the last alive frame.
        sim.setAliveInterval(0);
        QElapsedTimer silent;
        silent.start();
        QVERIFY(du.waitFor("Version_c::slot_ConnectionChanged - 0", 40000));
        QVERIFY2(silent.elapsed() > 25000, qPrintable(QString::number(silent.elapsed())));
        QTest::qWait(1500);
        QCOMPARE(du.messages().count("Version_c::slot_ConnectionChanged - 0"), 1);
        QCOMPARE(du.messages().count("Version_c::slot_ConnectionChanged - 1"), 1);
        QCOMPARE(du.stop(), 0);
        QCOMPARE(sim.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestGatewayApp)
#include "tst_gatewayapp.moc"
