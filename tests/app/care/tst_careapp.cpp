// The care engine in the real program beside the board simulator: from
// start-up on it asks the board for the door every 500 ms (its idle tick),
// and its start-up pass is a tick of idle, so it sends no piston command;
// its run time reads the machine timers' clock (the seam main fills); the
// keypad switches its debug mode.
#include "AppBesideBoard.h"

#include <QElapsedTimer>
#include <QtTest>

class TestCareApp : public QObject
{
    Q_OBJECT

private slots:
    void idleEngineInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini",
                       AppProcess::installation()
                           + "[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_ENABLE=4103\n"
                             "PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE=4111\nPASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE=4112\n"));
        BoardSimulator sim;
        QVector<qint64> doorRequests;
        int pistonCommands = 0;
        QElapsedTimer clock;
        clock.start();
        connect(&sim, &BoardSimulator::frameReceived, this, [&](const BoardFrame &f) {
            if (f.type == 2 && f.id == 216)
                doorRequests << clock.elapsed();
            else if (f.id == 7536)
                ++pistonCommands;
        });
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("First frame shown"));

        // Four seconds: the engine's 8 requests and the model's poll, once a second.
        doorRequests.clear();
        const qint64 from = clock.elapsed();
        QTest::qWait(4000);
        QVector<qint64> window;
        for (qint64 t : doorRequests) {
            if (t - from <= 4000)
                window << t;
        }
        QVERIFY2(window.size() >= 11 && window.size() <= 13, qPrintable(QString::number(window.size())));
        qint64 longestGap = 0;
        for (int i = 1; i < window.size(); ++i)
            longestGap = qMax(longestGap, window[i] - window[i - 1]);
        QVERIFY2(longestGap <= 650, qPrintable(QString::number(longestGap)));
        QCOMPARE(pistonCommands, 0);

        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: filled DateTime.runTimeSource <- machine control"));
        QVERIFY(du.waitFor("wiring: EMPTY  Cleaning.autoClean <- clean-in-place"));

        // The keypad's clean debug-mode commands switch the engine's flag.
        QVERIFY(du.console("password 4100 4103 4111"));
        QVERIFY(du.waitFor("CareCleaning_c) debug mode on"));
        QVERIFY(du.console("password 4100 4103 4112"));
        QVERIFY(du.waitFor("CareCleaning_c) debug mode off"));
    }
};

DU_TEST_MAIN(TestCareApp)
#include "tst_careapp.moc"
