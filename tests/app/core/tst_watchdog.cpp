// The watchdog timer's modes, with short time-outs.
#include "TestRoot.h"
#include "ThreadSignalSpy.h"
#include "WatchDog.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestWatchDog : public QObject
{
    Q_OBJECT
private slots:
    void singleShotFiresOnce()
    {
        QElapsedTimer clock;
        clock.start();
        WatchDog_c wd(100, WatchDog_c::Mode_SingleShot, true);
        QSignalSpy reset(&wd, &WatchDog_c::sig_Reset);
        QVERIFY(reset.wait(1000));
        // A coarse Qt timer may fire up to 5 % early, and the two clocks
        // round to whole milliseconds apart.
        QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(250);
        QCOMPARE(reset.count(), 1);
        QVERIFY(!wd.isArmed());
    }

    void repeatingFiresEveryPeriod()
    {
        WatchDog_c wd(60, WatchDog_c::Mode_Repeating, true);
        QSignalSpy reset(&wd, &WatchDog_c::sig_Reset);
        QTRY_VERIFY_WITH_TIMEOUT(reset.count() >= 3, 1000);
        QVERIFY(wd.isArmed());
    }

    void servicedInTimeNeverFires_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("repeating") << int(WatchDog_c::Mode_Repeating);
        QTest::newRow("single shot") << int(WatchDog_c::Mode_SingleShot);
    }

    void servicedInTimeNeverFires()
    {
        QFETCH(int, mode);
        WatchDog_c wd(200, WatchDog_c::enum_WDMode(mode), true);
        QSignalSpy reset(&wd, &WatchDog_c::sig_Reset);
        QTimer kick;
        connect(&kick, &QTimer::timeout, &wd, &WatchDog_c::serviceWD);
        kick.start(50);
        QTest::qWait(500);
        QCOMPARE(reset.count(), 0);
        kick.stop();
        QVERIFY(reset.wait(1000)); // and it bites once the service stops
    }

    void offAndNoAutoStart()
    {
        WatchDog_c idle(50, WatchDog_c::Mode_Repeating, false);
        QSignalSpy idleReset(&idle, &WatchDog_c::sig_Reset);
        QVERIFY(!idle.isArmed());

        WatchDog_c wd(50, WatchDog_c::Mode_Repeating, true);
        QSignalSpy reset(&wd, &WatchDog_c::sig_Reset);
        wd.setMode(WatchDog_c::Mode_Off);
        QVERIFY(!wd.isArmed());
        wd.serviceWD(); // servicing an Off watchdog does not arm it
        QTest::qWait(200);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(idleReset.count(), 0);

        idle.serviceWD(); // a service arms it
        QVERIFY(idleReset.wait(1000));
    }

    void setTimeoutRearms()
    {
        WatchDog_c wd(10000, WatchDog_c::Mode_SingleShot, true);
        QSignalSpy reset(&wd, &WatchDog_c::sig_Reset);
        wd.setTimeout(50);
        QCOMPARE(wd.timeout(), 50u);
        QVERIFY(reset.wait(1000));
        QTest::qWait(150);
        QCOMPARE(reset.count(), 1);
        wd.setMode(WatchDog_c::Mode_Repeating);
        QTRY_VERIFY_WITH_TIMEOUT(reset.count() >= 3, 1000);
    }

    // The watchdog works in its owner's thread: it moves with it.
    void movesWithItsOwner()
    {
        QObject owner;
        auto *wd = new WatchDog_c(50, WatchDog_c::Mode_SingleShot, false, &owner);
        QThread thread;
        owner.moveToThread(&thread);
        thread.start();
        // Emitted in the owner's thread: the spy takes it queued, in this one.
        ThreadSignalSpy reset(wd, SIGNAL(sig_Reset()));
        QMetaObject::invokeMethod(wd, "serviceWD", Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 1000);
        thread.quit();
        thread.wait();
    }
};

DU_TEST_MAIN(TestWatchDog)
#include "tst_watchdog.moc"
