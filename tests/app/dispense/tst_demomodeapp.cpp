// Demo mode in the real display program on a desk without a board: the
// console switches it on (the missing board's event cleared, the machine
// model ready), a coffee brews in 30 s, the keypad command toggles it, the
// clean-in-place console commands answer with demo mode off. The commands
// go as an operator's client sends them, without a line end.
#include "AppProcess.h"

#include <QElapsedTimer>
#include <QtTest>

class TestDemoModeApp : public QObject
{
    Q_OBJECT

private slots:
    void demoModeOnADeskWithoutBoard()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini",
                       AppProcess::installation() + "[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_DEMOMODE=4111\n"));
        QVERIFY(du.start());
        // No board: the link cannot open, the machine is not ready.
        QVERIFY(du.waitFor("\"NoCommError\" Activated!", 20000));
        QVERIFY(du.messages().contains("m_dispenseReadyStatus DISPENSE_STATUS_CONTROL_BOARD_LOST"));

        // Console: on. The missing board's event goes, the feed makes the
        // model ready within a second or two.
        int mark = du.messages().size();
        QVERIFY(du.consoleBytes("demo mode enable"));
        QVERIFY(du.waitFor("Demo Mode set to: 1", 20000, mark));
        QVERIFY(du.waitFor("\"NoCommError\"  DeActivated From Active List!", 20000, mark));
        QVERIFY(du.waitFor("readyCoffeeSystemStatusUpdate: m_readyStatus true", 20000, mark));
        QVERIFY(du.waitFor("readyHotWaterSystemStatusUpdate:  true", 20000, mark));

        // A coffee with no board: the sequencer's start is accepted by demo
        // mode with its own number, the brew statuses play for 30 s, then idle.
        mark = du.messages().size();
        QElapsedTimer brew;
        brew.start();
        QVERIFY(du.consoleBytes("dispense start HouseBlend 0"));
        QVERIFY(du.waitFor("DemoMode_c::startBeverage", 20000, mark));
        QVERIFY(du.waitFor("slotCommandStartDispenseResponse - ACK of Recipe Start!", 20000, mark));
        QVERIFY(du.messages().indexOf("answer for start", mark) < 0);
        QVERIFY(du.waitFor("status:  BREW_STATE_START", 20000, mark));
        QVERIFY(du.waitFor("status:  BREW_STATE_PISTON_RESET", 40000, mark));
        QVERIFY(du.waitFor("status:  BREW_STATE_IDLE", 10000, mark));
        QVERIFY2(brew.elapsed() >= 28000 && brew.elapsed() <= 36000, qPrintable(QString::number(brew.elapsed())));
        // The drink is recorded once.
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(du.root() + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite",
                                                     "SELECT RecipeID, SizeIndex, Count FROM DrinkLog;"),
                                  QString("HouseBlend|0|1"), 5000);

        // Keypad command: off, the board is missed again; on again.
        mark = du.messages().size();
        QVERIFY(du.consoleBytes("password 4100 4111"));
        QVERIFY(du.waitFor("Demo Mode set to: 0", 20000, mark));
        QVERIFY(du.waitFor("readyCoffeeSystemStatusUpdate: m_readyStatus false", 20000, mark));
        mark = du.messages().size();
        QVERIFY(du.consoleBytes("password 4100 4111"));
        QVERIFY(du.waitFor("Demo Mode set to: 1", 20000, mark));
        QVERIFY(du.waitFor("readyCoffeeSystemStatusUpdate: m_readyStatus true", 20000, mark));

        // Console: off; the clean-in-place commands still answer.
        mark = du.messages().size();
        QVERIFY(du.consoleBytes("demo mode disable"));
        QVERIFY(du.waitFor("Demo Mode set to: 0", 20000, mark));
        for (const QByteArray &c : {QByteArray("machine ravo sensor error comm"), QByteArray("machine ravo sensor error range"),
                                    QByteArray("machine ravo sensor error ok"), QByteArray("machine ravo drain block")}) {
            mark = du.messages().size();
            QVERIFY(du.consoleBytes(c));
            QVERIFY2(du.waitFor("parse command match [^" + c + "$]", 20000, mark), c.constData());
        }
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestDemoModeApp)
#include "tst_demomodeapp.moc"
