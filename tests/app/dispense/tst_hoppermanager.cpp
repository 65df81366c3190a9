// Bean hopper assignment over fixture product libraries: the initial
// assignment, the choice of hopper, the two-hopper model's centre hopper,
// product deletion, the mismatch test, the link's group saves and the
// connections after a re-initialisation. The stores are read back with
// Qt's INI parser (QSettings), not through Settings_c.
#include "AppPaths.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "HopperManager.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "Product.h"
#include "ProductController.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Writes a fixture file from scratch. The directory is made first because freshHoppers removes the
// settings directory with everything in it.
void writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSettings merges into an existing file, so without the removal keys from an earlier row
    // would survive beside the new ones.
    QFile::remove(path);
    QSettings ini(path, QSettings::IniFormat);
    for (const auto &kv : values)
        ini.setValue(kv.first, kv.second);
    ini.sync();
}

// Products as "id" (coffee) or "id:water", in library order.
void writeLibrary(const QStringList &products)
{
    // "W:water" gives the id "W" in the hot-water category, and a plain "A" gives a coffee.
    // SortIndex counts from 1 in list order, and the tests rely on that order: deleteProduct(0)
    // means the first entry.
    QList<QPair<QString, QVariant>> values = {{"Version", 1}};
    int sort = 1;
    for (const QString &p : products) {
        const QString id = p.section(':', 0, 0);
        values << qMakePair(id + "/General/Name", QVariant(id + " Name"));
        values << qMakePair(id + "/General/Name2", QVariant(""));
        values << qMakePair(id + "/General/Category",
                            QVariant(p.endsWith(":water") ? "CATEGORY_HOT_WATER" : "CATEGORY_COFFEE"));
        values << qMakePair(id + "/General/SortIndex", QVariant(sort++));
    }
    writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini", values);
    writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
    // The controller is shared by the whole run, so it has to be initialised again after both
    // files are written to take up this row's products.
    ProductController.init(nullptr);
}

QString hopperFile() { return AppPaths.settingsIniWorkingGet(false) + "HopperManager.ini"; }

// Looks only at the working file, so an edit that is still pending does not show here. A missing
// key reads as an empty string.
QVariant stored(const QString &key) { return QSettings(hopperFile(), QSettings::IniFormat).value(key); }

// A hopper file as "L,C,R" ids and "1,0,1" enabled flags.
void writeHoppers(const QString &ids, const QString &enabled)
{
    // The same version as the (absent) defaults: the file is used as it is.
    QList<QPair<QString, QVariant>> values = {{"Version", 1}};
    // Pending edits are kept in this second file; removing it keeps those of an earlier test out
    // of this one.
    QFile::remove(AppPaths.settingsIniWorkingGet(false) + "HopperManager_Scratch.ini");
    // Both strings need three comma-separated entries, since the loop indexes 0 to 2 without a
    // check. "A,B,A" with "1,0,1" gives left A enabled, centre B disabled and right A enabled.
    const QStringList i = ids.split(','), e = enabled.split(',');
    const char *names[] = {"Left", "Center", "Right"};
    for (int p = 0; p < 3; ++p) {
        values << qMakePair(QString("Coffee") + names[p] + "/ProductId", QVariant(i[p]));
        values << qMakePair(QString("Coffee") + names[p] + "/Enabled", QVariant(e[p] == "1" ? "true" : "false"));
    }
    writeIni(hopperFile(), values);
}

QString joined(const QStringList &l) { return l.join(','); }
// Turns the flags into the same "1,0,1" form the tables use, so a failed comparison prints all
// three positions at once.
QString joined(const QList<bool> &l)
{
    QStringList s;
    for (bool b : l)
        s << (b ? "1" : "0");
    return s.join(',');
}

} // namespace

// The product library, the events and the files on disk outlive a test. Each test therefore writes
// its own library, then writes or removes the hopper file, and runs init on a HopperManager_c of
// its own instead of the global one.
class TestHopperManager : public QObject
{
    Q_OBJECT

    void freshHoppers() { QDir(AppPaths.settingsIniWorkingGet(false)).removeRecursively(); }

private slots:
    void initTestCase()
    {
        EventTimer_c::setVirtualClock(true);
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        Locale.init();
        // These must be the category names writeLibrary puts in the files.
        Product_c::setCategoryList({"CATEGORY_COFFEE", "CATEGORY_HOT_WATER"});
        // The level matters to connectionsOnceAfterReInitialize, which expects what a
        // re-initialisation does outside the factory level.
        Password.setAccessLevel(Password_c::CUSTOMER);
        // A fresh root is the two-hopper model.
        QVERIFY(!Model.hasCenterBeanHopper());
    }

    // Coffee products fill the hoppers in library order and hot water is passed over. With two
    // coffees the centre repeats the first, so left and right, the hoppers this model has, hold
    // different ones. A fourth coffee gets no hopper, and every hopper starts disabled.
    void initialAssignment_data()
    {
        QTest::addColumn<QStringList>("products");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("enabled");
        QTest::addRow("no coffee product") << QStringList{"W:water"}
                                           << "Not Initialized,Not Initialized,Not Initialized" << "0,0,0";
        QTest::addRow("one") << QStringList{"A", "W:water"} << "A,A,A" << "0,0,0";
        QTest::addRow("two") << QStringList{"A", "B"} << "A,A,B" << "0,0,0";
        QTest::addRow("three") << QStringList{"A", "B", "C"} << "A,B,C" << "0,0,0";
        QTest::addRow("four") << QStringList{"A", "B", "C", "D"} << "A,B,C" << "0,0,0";
    }
    void initialAssignment()
    {
        QFETCH(QStringList, products);
        QFETCH(QString, ids);
        QFETCH(QString, enabled);
        // With the settings directory gone, init finds no stored hoppers and has to make the
        // assignment itself.
        freshHoppers();
        writeLibrary(products);
        HopperManager_c hm;
        hm.init();
        QCOMPARE(joined(hm.productCoffeeIds()), ids);
        QCOMPARE(joined(hm.productCoffeeEnabledGet()), enabled);
        // Saved: the working file holds the assignment, no edits pending.
        QVERIFY(!hm.modified());
        // The row without coffee, whose ids start with "N", is not compared with the file. For
        // "A,A,B" the right hopper must be stored as "B".
        if (ids.startsWith("A"))
            QCOMPARE(stored("CoffeeRight/ProductId").toString(), ids.section(',', 2, 2));
    }

    void assignedHoppersKeptAndCentreDisabled()
    {
        writeLibrary({"A", "B", "C"});
        writeHoppers("B,C,Not Initialized", "1,1,1");
        HopperManager_c hm;
        hm.init();
        // B and C stay where the file put them. Only the unassigned right hopper is filled, with
        // C, the product the initial assignment gives that position in a library of three.
        QCOMPARE(joined(hm.productCoffeeIds()), QString("B,C,C"));
        // The two-hopper model: the centre hopper reads disabled whatever the file said.
        QCOMPARE(joined(hm.productCoffeeEnabledGet()), QString("1,0,1"));
        // The correction is written back to the file, not just applied in memory.
        QCOMPARE(stored("CoffeeCenter/Enabled").toString(), QString("false"));
        hm.enabledSet(true, 1, true);
        hm.save();
        hm.slotReInitialize();
        QCOMPARE(hm.productCoffeeEnabledGet().at(1), false);
    }

    // The search begins at the start position and wraps round, and the first ready hopper holding
    // the product wins. If none is ready, a hopper that holds it is still answered; 3 means that
    // no hopper can serve the product.
    void hopperPosition_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("monitoring"); // per position
        QTest::addColumn<QString>("levels");     // 0 unsupported, 1 empty, 2 full
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::addRow("left empty, right full, start 0") << "A,B,A" << "1,1,1" << "1,1,1" << "1,2,2" << "A" << 0 << 2;
        // The left is empty, and the right is monitored but reports level 0, which is not ready
        // either. Level 0 passes only where monitoring is off, as in the next row. The answer
        // falls back to the left hopper instead of 3.
        QTest::addRow("both not ready, start 0") << "A,B,A" << "1,1,1" << "1,1,1" << "1,2,0" << "A" << 0 << 0;
        QTest::addRow("both ready, start 2") << "A,B,A" << "1,1,1" << "0,0,0" << "0,0,0" << "A" << 2 << 2;
        QTest::addRow("both ready, start 0") << "A,B,A" << "1,1,1" << "0,0,0" << "0,0,0" << "A" << 0 << 0;
        QTest::addRow("start 1 searches C, R, then L") << "A,A,B" << "1,1,1" << "0,0,0" << "0,0,0" << "A" << 1 << 0;
        // The centre is passed over, the right comes next and is unmonitored, so it is ready and 2
        // is the answer.
        QTest::addRow("start 1, centre not ready") << "A,A,A" << "1,1,1" << "0,1,0" << "0,1,0" << "A" << 1 << 2;
        QTest::addRow("start 255 searches L, C, R") << "A,A,A" << "1,1,1" << "0,0,0" << "0,0,0" << "A" << 255 << 0;
        QTest::addRow("disabled hopper answered when no other") << "B,B,A" << "1,1,0" << "0,0,0" << "0,0,0" << "A" << 0 << 2;
        QTest::addRow("ready wins over disabled") << "A,B,A" << "0,1,1" << "0,0,0" << "0,0,0" << "A" << 0 << 2;
        QTest::addRow("monitored full is ready") << "A,B,A" << "1,1,1" << "1,0,1" << "2,0,1" << "A" << 2 << 0;
        QTest::addRow("no hopper holds it") << "A,A,A" << "1,1,1" << "0,0,0" << "0,0,0" << "B" << 0 << 3;
        // All three hoppers hold W, yet the answer is 3 because W is not a coffee. The next row
        // gives 3 because X is not in the library.
        QTest::addRow("hot-water product") << "W,W,W" << "1,1,1" << "0,0,0" << "0,0,0" << "W" << 0 << 3;
        QTest::addRow("unknown product") << "X,X,X" << "1,1,1" << "0,0,0" << "0,0,0" << "X" << 0 << 3;
    }
    void hopperPosition()
    {
        QFETCH(QString, ids);
        QFETCH(QString, enabled);
        QFETCH(QString, monitoring);
        QFETCH(QString, levels);
        QFETCH(QString, product);
        QFETCH(int, start);
        QFETCH(int, expected);
        writeLibrary({"A", "B", "W:water"});
        writeHoppers(ids, enabled);
        HopperManager_c hm;
        const QStringList m = monitoring.split(','), l = levels.split(',');
        hm.services().levelMonitoring = [m](int p) { return p >= 0 && p < 3 && m[p] == "1"; };
        hm.services().levelStatus = [l](int p) { return p >= 0 && p < 3 ? l[p].toInt() : 0; };
        hm.init();
        // The centre hopper is disabled on this model; the table's centre
        // entries use it as a hopper that is not ready.
        QCOMPARE(int(hm.hopperPositionGet(product, uchar(start))), expected);
        // 3 is the "no hopper" answer of hopperPositionGet, so passing it on must read as not
        // ready.
        QVERIFY(!hm.coffeeHopperReady(3));
    }

    void disablingClearsTheEmptyEvent()
    {
        writeLibrary({"A"});
        freshHoppers();
        HopperManager_c hm;
        hm.init();
        EventManager.activate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        hm.enabledSet(false, 0, false); // a powder hopper clears nothing
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        // The fresh assignment left this hopper disabled already, so storing false again must
        // still clear the event.
        hm.enabledSet(true, 0, false);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        // Positions above 2 touch nothing.
        QSignalSpy changed(&hm, &HopperManager_c::signalHopperManagerChanged);
        hm.productIdSet(true, 3, "A");
        hm.enabledSet(true, 7, true);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(hm.productIdGet(true, 3), QString("Not Found"));
    }

    void productDeletion()
    {
        writeLibrary({"A", "B"});
        writeHoppers("A,B,A", "1,0,1");
        HopperManager_c hm;
        hm.init();
        QSignalSpy changed(&hm, &HopperManager_c::signalHopperManagerChanged);
        ProductController.deleteProduct(0); // "A"
        // A stood in the left and right hoppers, so both are emptied and disabled; B in the centre
        // stays.
        QCOMPARE(joined(hm.productCoffeeIds()), QString("Not Initialized,B,Not Initialized"));
        QCOMPARE(joined(hm.productCoffeeEnabledGet()), QString("0,0,0"));
        // The deletion saves by itself: no save call was made, and the file already holds the
        // result.
        QVERIFY(!hm.modified());
        QCOMPARE(stored("CoffeeLeft/ProductId").toString(), QString("Not Initialized"));
        QCOMPARE(stored("CoffeeRight/Enabled").toString(), QString("false"));
        // Two hoppers changed, with one signal for the product and one for the enabled flag of
        // each.
        QCOMPARE(changed.count(), 4);
    }

    void mismatch()
    {
        writeLibrary({"A", "B"});
        writeHoppers("A,B,B", "0,0,1");
        HopperManager_c hm;
        QStringList recipeProducts{"A", "B"};
        // Captured by reference, so clearing the list further down changes what the manager is
        // told.
        hm.services().enabledCoffeeRecipeProductIds = [&] { return recipeProducts; };
        hm.init();
        // B is served by the enabled right hopper, while A stands only in the disabled left one
        // and is the mismatch.
        QVERIFY(hm.coffeeHopperMismatch());
        QCOMPARE(hm.coffeeHopperMismatchList(), QStringList{"A"});
        hm.enabledSet(true, 0, true);
        QVERIFY(!hm.coffeeHopperMismatch());
        QVERIFY(hm.coffeeHopperMismatchList().isEmpty());
        recipeProducts.clear();
        hm.enabledSet(true, 0, false);
        // The left hopper is disabled again, but with no recipe needing a coffee nothing can be
        // missing.
        QVERIFY(!hm.coffeeHopperMismatch());
    }

    // The value 1 opens a group, 2 closes it and saves, and 255 drops it without saving. The
    // stored left product shows at each step whether a save took place.
    void groupSaves()
    {
        writeLibrary({"A", "B"});
        writeHoppers("A,B,B", "1,0,1");
        HopperManager_c hm;
        hm.init();
        hm.productIdSet(true, 0, "B");
        hm.slot_GroupSettingSaveSet(1);
        hm.slot_Save(); // held during the group
        QCOMPARE(stored("CoffeeLeft/ProductId").toString(), QString("A"));
        hm.slot_GroupSettingSaveSet(2); // group ended: saved
        QCOMPARE(stored("CoffeeLeft/ProductId").toString(), QString("B"));
        hm.productIdSet(true, 0, "A");
        hm.slot_GroupSettingSaveSet(1);
        hm.slot_GroupSettingSaveSet(255); // aborted: nothing saved, the edit stays pending
        QCOMPARE(stored("CoffeeLeft/ProductId").toString(), QString("B"));
        QVERIFY(hm.modified());
        hm.slot_Save(); // no group any more
        QCOMPARE(stored("CoffeeLeft/ProductId").toString(), QString("A"));
        hm.slot_GroupSettingSaveSet(7); // other values do nothing
        hm.productIdSet(true, 0, "B");
        // Had 7 opened a group, this save would be held and the file would still say "A".
        hm.slot_Save();
        QCOMPARE(stored("CoffeeLeft/ProductId").toString(), QString("B"));
    }

    void connectionsOnceAfterReInitialize()
    {
        writeLibrary({"A", "B"});
        writeHoppers("A,B,B", "1,0,1");
        HopperManager_c hm;
        hm.init();
        // Connections made again on each pass would deliver one change several times, which the
        // exact signal counts below would show.
        hm.slotReInitialize();
        hm.slotReInitialize();
        // Re-initialised outside the factory level: reassigned, all disabled.
        QCOMPARE(joined(hm.productCoffeeIds()), QString("A,A,B"));
        QCOMPARE(joined(hm.productCoffeeEnabledGet()), QString("0,0,0"));
        QSignalSpy modified(&hm, &HopperManager_c::signalUserModifiedDataChanged);
        QSignalSpy changed(&hm, &HopperManager_c::signalHopperManagerChanged);
        hm.productIdSet(true, 2, "A");
        QCOMPARE(modified.count(), 1);
        hm.save();
        QCOMPARE(modified.count(), 2);
        // Drops the signals of the edit and the save, so the counts that follow come from the
        // deletions alone.
        changed.clear();
        // B goes first, so A keeps index 0 for the second deletion.
        ProductController.deleteProduct(1); // "B": no hopper holds it now
        QCOMPARE(changed.count(), 0);
        ProductController.deleteProduct(0); // "A": three hoppers, two signals each, once
        QCOMPARE(changed.count(), 6);
    }
};

DU_TEST_MAIN(TestHopperManager)
#include "tst_hoppermanager.moc"
