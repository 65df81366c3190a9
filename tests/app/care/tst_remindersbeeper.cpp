// The cleaning beeper's settings as the I/O link sends them: the beeper
// command (control 7557) asked for in the link thread, over the real link and
// the board simulator, reads the reminders' stored on time, off time and
// pulses, and the values set later.
#include "MachineFixture.h"
#include "Reminders.h"

#include <QtTest>

using namespace machine_fixture;

class TestRemindersBeeper : public QObject
{
    Q_OBJECT
    Board board;

    QByteArray beeperCommand()
    {
        for (const BoardFrame &f : board.sim.received())
            if (f.type == 5 && f.id == 7557)
                return f.data;
        return QByteArray();
    }

private slots:
    void initTestCase()
    {
        // As main fills it: before the link thread starts, which reads it.
        DisplayLink_c::peers().audioAlert = [] { return Reminders.audioAlertForLink(); };
        QVERIFY(board.start());
        board.connect();
        Reminders.init();
    }
    void cleanupTestCase() { board.stop(); }

    void beeperOn_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("sent"); // 0, on time, off time (high byte first), pulses
        QTest::newRow("stored at start") << false << QByteArray::fromHex("0003e803e8ff");
        QTest::newRow("500/250/3 set") << true << QByteArray::fromHex("0001f400fa03");
    }
    void beeperOn()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, sent);
        if (set)
            Reminders.cleanAudioAlertSettingSet(500, 250, 3);
        board.sim.clearReceived();
        QMetaObject::invokeMethod(&DisplayLink, "beeperOnOff", Qt::QueuedConnection, Q_ARG(bool, true));
        QTRY_VERIFY(!beeperCommand().isEmpty());
        QCOMPARE(beeperCommand().toHex(), sent.toHex());
    }
};

DU_TEST_MAIN(TestRemindersBeeper)
#include "tst_remindersbeeper.moc"
