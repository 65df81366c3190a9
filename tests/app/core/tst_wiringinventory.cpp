// The wiring inventory: seams register by name while they exist, report
// whether they are filled, and a name held by several copies counts as
// filled only when every copy is.
#include "Seam.h"
#include "TestRoot.h"
#include "WiringInventory.h"

#include <QtTest>

namespace {

// The inventory's state of one name: "filled", "EMPTY" or "absent".
QString stateOf(const QString &name)
{
    // The first entry with the name decides, so this relies on seams() giving one entry per name.
    // With one entry per copy, the answer would depend on their order.
    for (const WiringInventory_c::struct_Seam &s : WiringInventory_c::seams())
        if (s.name == name)
            return s.filled ? QStringLiteral("filled") : QStringLiteral("EMPTY");
    return QStringLiteral("absent");
}

} // namespace

// The inventory is reached through static functions and outlives a case, so each case uses names
// of its own and its entries are gone when it ends.
class TestWiringInventory : public QObject
{
    Q_OBJECT

private slots:
    void aSeamIsListedWhileItExists()
    {
        const QString name = QStringLiteral("Test.lookup <- test library");
        {
            // Listed from construction on, before any function is assigned. The inner scope ends
            // the seam's life ahead of the check for "absent".
            Seam_c<int(int)> lookup{"Test.lookup <- test library"};
            QCOMPARE(stateOf(name), QString("EMPTY"));
            QVERIFY(WiringInventory_c::emptyNames().contains(name));
            lookup = [](int v) { return v * 2; };
            QCOMPARE(stateOf(name), QString("filled"));
            QCOMPARE(lookup(21), 42);
            QVERIFY(!WiringInventory_c::emptyNames().contains(name));
            lookup = nullptr;
            QCOMPARE(stateOf(name), QString("EMPTY"));
        }
        QCOMPARE(stateOf(name), QString("absent"));
    }

    void copiesShareTheName()
    {
        const QString name = QStringLiteral("Test.sink <- test log");
        struct Services {
            Seam_c<void()> sink{"Test.sink <- test log"};
        };
        Services a;
        a.sink = [] {};
        {
            Services b = a; // a filled copy
            QCOMPARE(stateOf(name), QString("filled"));
            // Emptying one copy is enough: a still holds its function, yet the shared name turns
            // EMPTY.
            b.sink = nullptr;
            QCOMPARE(stateOf(name), QString("EMPTY"));
            // Assignment takes the function, the copy keeps its seam.
            b = a;
            QCOMPARE(stateOf(name), QString("filled"));
            // The temporary brings an empty function and takes its own entry with it when the
            // statement ends. The name is EMPTY because of a alone, as b keeps its function.
            a = Services();
            QCOMPARE(stateOf(name), QString("EMPTY"));
            QVERIFY(b.sink);
        }
        // With b destroyed, a still holds the name. "absent" here would mean that one copy's end
        // had removed the other's entry.
        QCOMPARE(stateOf(name), QString("EMPTY"));
    }

    void aTableRegistersWithAProbe()
    {
        bool filled = false;
        // Only the address matters: it is the owner under which both entries are added and later
        // removed.
        const int key = 0;
        // The probe reads the local by reference at every query, so a change shows without
        // registering again. The entry must therefore be removed before the local goes out of
        // scope.
        WiringInventory_c::add(QStringLiteral("Test.command <- test commands"), &key, [&filled] { return filled; });
        WiringInventory_c::add(QStringLiteral("Test.other <- test commands"), &key, [] { return true; });
        QCOMPARE(stateOf("Test.command <- test commands"), QString("EMPTY"));
        filled = true;
        QCOMPARE(stateOf("Test.command <- test commands"), QString("filled"));
        QVERIFY(WiringInventory_c::lines().contains("filled Test.command <- test commands"));
        filled = false;
        // EMPTY is padded with a second space to the width of "filled".
        QVERIFY(WiringInventory_c::lines().contains("EMPTY  Test.command <- test commands"));
        QVERIFY(WiringInventory_c::summary().contains("Test.command <- test commands"));
        WiringInventory_c::remove(&key);
        QCOMPARE(stateOf("Test.command <- test commands"), QString("absent"));
        QCOMPARE(stateOf("Test.other <- test commands"), QString("absent"));
    }

    void theSummaryCountsEverySeam()
    {
        Seam_c<bool()> a{"Test.a <- test"};
        Seam_c<bool()> b{"Test.b <- test"};
        b = [] { return true; };
        // The expected text is built from the live list, so seams registered elsewhere do no harm.
        // With just these two it reads "Wiring: 1 of 2 seams filled; empty: Test.a <- test".
        const QList<WiringInventory_c::struct_Seam> all = WiringInventory_c::seams();
        const QStringList empty = WiringInventory_c::emptyNames();
        QVERIFY(empty.contains("Test.a <- test"));
        QVERIFY(!empty.contains("Test.b <- test"));
        QCOMPARE(WiringInventory_c::summary(), QString("Wiring: %1 of %2 seams filled; empty: %3")
                                                   .arg(all.size() - empty.size())
                                                   .arg(all.size())
                                                   .arg(empty.join(", ")));
        QCOMPARE(WiringInventory_c::lines().size(), all.size());
    }
};

DU_TEST_MAIN(TestWiringInventory)
#include "tst_wiringinventory.moc"
