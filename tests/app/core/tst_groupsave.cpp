// The hold of a settings owner during a cloud group: 1 holds, 2 ends and
// saves, 255 drops, anything else changes nothing.
#include "GroupSave.h"
#include "TestRoot.h"

#include <QtTest>

class TestGroupSave : public QObject
{
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<bool>("holding");
        QTest::addColumn<int>("saves");
        QTest::newRow("none") << QList<int>{} << false << 0;
        QTest::newRow("start") << QList<int>{1} << true << 0;
        QTest::newRow("start end") << QList<int>{1, 2} << false << 1;
        QTest::newRow("start drop") << QList<int>{1, 255} << false << 0;
        // The values 0, 3 and 254 lie right beside the known commands 1, 2 and 255, so a range
        // test in place of exact matches would end or drop the hold here.
        QTest::newRow("unknown keeps the hold") << QList<int>{1, 0, 3, 254} << true << 0;
        QTest::newRow("end without start saves") << QList<int>{2} << false << 1;
        QTest::newRow("start twice, one end") << QList<int>{1, 1, 2} << false << 1;
        QTest::newRow("drop then start") << QList<int>{1, 255, 1} << true << 0;
    }
    void commands()
    {
        QFETCH(QList<int>, commands);
        QFETCH(bool, holding);
        QFETCH(int, saves);
        GroupSave_c hold;
        int saved = 0;
        // A true return counts as one request to save. For {1, 1, 2} the sum must be 1: a second
        // start does not nest, and the first end clears the hold. For {1, 255} it stays 0, since a
        // drop returns false.
        for (int c : commands)
            saved += hold.command(quint8(c)) ? 1 : 0;
        QCOMPARE(hold.holding(), holding);
        QCOMPARE(saved, saves);
    }
};

DU_TEST_MAIN(TestGroupSave)
#include "tst_groupsave.moc"
