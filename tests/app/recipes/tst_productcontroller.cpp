// The product library over fixture folders: sort-index repair, delete and
// renumbering, contiguous order, reset (and a reset without defaults), the
// current position, the factory store, new products, and the link thread's
// getters during reloads.
#include "AppPaths.h"
#include "ErrorLog.h"
#include "Locale.h"
#include "Password.h"
#include "Product.h"
#include "ProductController.h"
#include "RecipeFixtures.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace RecipeFixtures;

// Drives ProductController over INI files in a test root and checks both what it reports and what
// is left on disk. Typically a test writes its store with writeLibrary, loads it with
// ProductController.init(nullptr), acts, and compares ids() and storedSortIndexes() with literal
// lists. Before each test, init() clears the root, sets the customer level and writes a defaults
// file without products; tests that need shipped products add them with writeShippedDefaults. The
// controller outlives a test, so files must be in place before the load. The last test reads from
// a second thread during reloads.
class TestProductController : public QObject
{
    Q_OBJECT

    static QString working() { return AppPaths.productsIniWorkingGet(false); }
    static QString defaults() { return AppPaths.productsIniDefault(); }
    // The file name is appended without a separator, so the folder path has to end in a slash.
    // Tests that look at a sibling folder pass the path through QDir::cleanPath first to drop that
    // slash.
    static QString store() { return working() + "products.ini"; }

    // Products as (id, sort index); the working store and the defaults agree on the version.
    static void writeLibrary(const QList<QPair<QString, int>> &products, const QString &file = "products.ini")
    {
        // Keys are built as id/General/field, so {"A", 3} ends up as A/General/SortIndex = 3. An
        // empty product list leaves just the Version key, which is how a store without products is
        // made.
        QList<QPair<QString, QVariant>> values = {{"Version", 1}};
        for (const auto &p : products) {
            values << qMakePair(p.first + "/General/Name", QVariant(p.first));
            values << qMakePair(p.first + "/General/Name2", QVariant(""));
            values << qMakePair(p.first + "/General/Category", QVariant("CATEGORY_COFFEE"));
            values << qMakePair(p.first + "/General/SortIndex", QVariant(p.second));
        }
        writeIni(working() + file, values);
    }

    // The defaults file of the working store: its keys fill in what the
    // working store lacks, so the fixtures ship no products by default.
    static void writeDefaults() { writeIni(defaults() + "products_default.ini", {{"Version", 1}}); }

    // Two products and an en_US companion that names Std alone. This shows where a name came from:
    // Std appears as "Standard EN" from the companion, while Water has no entry there and keeps
    // "Water" from the store.
    static void writeShippedDefaults()
    {
        writeIni(defaults() + "products_default.ini", {{"Version", 1},
                                                       {"Std/General/Name", "Standard"},
                                                       {"Std/General/Name2", ""},
                                                       {"Std/General/Category", "CATEGORY_COFFEE"},
                                                       {"Std/General/SortIndex", 1},
                                                       {"Water/General/Name", "Water"},
                                                       {"Water/General/Name2", ""},
                                                       {"Water/General/Category", "CATEGORY_HOT_WATER"},
                                                       {"Water/General/SortIndex", 2}});
        writeIni(defaults() + "products_en_US_default.ini", {{"Version", 1}, {"Std/General/Name", "Standard EN"}});
    }

    // Joins the files of the log folder into one string, so a check does not depend on which file
    // a line went to. A folder that does not exist gives an empty string.
    static QString errorLog()
    {
        QString all;
        for (const QFileInfo &f : QDir(ErrorLog_c::folderPath()).entryInfoList(QDir::Files))
            all += QString::fromUtf8(fileBytes(f.filePath()));
        return all;
    }

    // Ids in list order, so one comparison covers both the content and the sorting of the library.
    static QStringList ids()
    {
        QStringList list;
        for (Product_c *p : ProductController.productList())
            list << p->productId();
        return list;
    }

    // Reads the file rather than the records, so it proves that an index was saved. The result
    // follows the order of idList, not the order of the library.
    static QList<int> storedSortIndexes(const QStringList &idList)
    {
        QList<int> list;
        for (const QString &id : idList)
            list << readIni(store(), id + "/General/SortIndex").toInt();
        return list;
    }

private slots:
    // The expected companion files are the en_US ones and the fixtures use these two category
    // names, so locale and categories are set once before the first load.
    void initTestCase()
    {
        Locale.init();
        Product_c::setCategoryList({"CATEGORY_COFFEE", "CATEGORY_HOT_WATER"});
    }

    // Qt Test calls this before each test function. The access level has to be put back because it
    // selects the store: at FACTORY level the controller would load products_fact.ini and ignore
    // the fixture in products.ini.
    void init()
    {
        TestRoot::clear();
        Password.setAccessLevel(Password_c::CUSTOMER);
        writeDefaults();
    }

    void duplicateAndMissingSortIndexesAreRepaired()
    {
        // A and B share index 3 and C has none. A keeps 3, B moves up to 4, and C goes to the end
        // with 5, so the repair continues from the existing numbers instead of starting again at
        // 1.
        writeLibrary({{"A", 3}, {"B", 3}, {"C", 0}});
        ProductController.init(nullptr);
        QCOMPARE(ids(), QStringList({"A", "B", "C"}));
        // Saved at once: the working file itself holds them.
        QCOMPARE(storedSortIndexes({"A", "B", "C"}), QList<int>({3, 4, 5}));
        // The repair must not count as an unsaved change of the operator.
        QVERIFY(!ProductController.getModified());
    }

    void sortOrderGivesTheList()
    {
        writeLibrary({{"A", 3}, {"B", 1}, {"C", 2}});
        ProductController.init(nullptr);
        QCOMPARE(ids(), QStringList({"B", "C", "A"}));
        QCOMPARE(ProductController.productNameFromIndex(0), QString("B"));
        // With three products the valid rows are 0 to 2. The lookups fall back in different ways:
        // an empty id, -1, the text "UNKNOWN COFFEE", or 0, which for
        // productIndexFromIdInCoffeeModel looks the same as a hit on the first row.
        QCOMPARE(ProductController.productIdFromIndex(3), QString());
        QCOMPARE(ProductController.productIndexFromId("A"), 2);
        QCOMPARE(ProductController.productIndexFromId("nope"), -1);
        QCOMPARE(ProductController.productIdFromIndexInCoffeeModel(-1), QString("UNKNOWN COFFEE"));
        QCOMPARE(ProductController.productIdFromIndexInCoffeeModel(3), QString("UNKNOWN COFFEE"));
        QCOMPARE(ProductController.productIndexFromIdInCoffeeModel("nope"), 0);
        QCOMPARE(ProductController.productCoffeeIndexFromId("nope"), -1);
        QCOMPARE(int(ProductController.getProductCount()), 3);
    }

    void deleteRenumbersAroundTheGap()
    {
        writeLibrary({{"P1", 1}, {"P2", 2}, {"P3", 3}, {"P4", 4}});
        ProductController.init(nullptr);
        QStringList events;
        // Both lambdas run inside deleteProduct, so they see the library at the moment of the
        // signal: P2 still stored with four records at productDeleting, three records at
        // productDeleted.
        connect(&ProductController, &ProductController_c::productDeleting, this, [&](const QString &id) {
            // Nothing has changed yet.
            QVERIFY(iniGroups(store()).contains(id));
            QCOMPARE(ProductController.productList().size(), 4);
            events << "deleting " + id;
        });
        connect(&ProductController, &ProductController_c::productDeleted, this, [&](const QString &id) {
            QCOMPARE(ProductController.productList().size(), 3); // after the reload
            events << "deleted " + id;
        });
        // The argument is a row, not a sort index: row 1 is P2. The remaining indexes 1, 3, 4 are
        // closed up to 1, 2, 3.
        ProductController.deleteProduct(1);
        // The lambdas hold a reference to the local event list, and their receiver lives longer
        // than this function. Left connected, the next delete would write to a list that is gone.
        disconnect(&ProductController, nullptr, this, nullptr);
        QCOMPARE(events, QStringList({"deleting P2", "deleted P2"}));
        QCOMPARE(ids(), QStringList({"P1", "P3", "P4"}));
        QCOMPARE(storedSortIndexes({"P1", "P3", "P4"}), QList<int>({1, 2, 3}));
        QVERIFY(!iniGroups(store()).contains("P2"));

        QSignalSpy deleting(&ProductController, &ProductController_c::productDeleting);
        // Three rows are left, so -1 and 3 lie just outside the valid range. Both calls must
        // return without announcing a deletion.
        ProductController.deleteProduct(-1);
        ProductController.deleteProduct(3);
        QCOMPARE(deleting.count(), 0);
    }

    void contiguousOrderKeepsUnassigned()
    {
        writeLibrary({{"A", 1}, {"B", 4}, {"C", 9}, {"D", 10}});
        ProductController.init(nullptr);
        // Zero stands for unassigned. It is set after the load because a 0 in the file would be
        // given a number by init, as the repair test shows.
        ProductController.productFromId("D")->setSortIndex(0);
        // Gaps are closed in the existing order, 1, 4, 9 becoming 1, 2, 3. D keeps its 0 and takes
        // no number away from the others, and the result is saved at once.
        ProductController.makeSortOrderContiguous();
        QCOMPARE(storedSortIndexes({"A", "B", "C", "D"}), QList<int>({1, 2, 3, 0}));
    }

    void resetLeavesExactlyTheDefaults()
    {
        writeLibrary({{"A", 1}});
        // A file that has no counterpart among the defaults; the reset has to remove it, not just
        // overwrite what it knows.
        writeIni(working() + "leftover.ini", {{"x", 1}});
        ProductController.init(nullptr);
        writeShippedDefaults();
        QSignalSpy changed(&ProductController, &ProductController_c::sig_ProductSettingsChanged);
        QVERIFY(ProductController.resetDefaultProducts());
        QCOMPARE(changed.count(), 1);
        QStringList files = QDir(working()).entryList(QDir::Files, QDir::Name);
        // Each of the two defaults files yields a working file and its scratch copy. QDir::Name
        // sorts with case, so the capital S of "_Scratch" comes before the e of "_en_US".
        QCOMPARE(files, QStringList({"products.ini", "products_Scratch.ini", "products_en_US.ini", "products_en_US_Scratch.ini"}));
        QCOMPARE(ids(), QStringList({"Std", "Water"}));
        QCOMPARE(ProductController.productNameFromIndex(0), QString("Standard EN"));
        QCOMPARE(readIni(store(), "Water/General/Name").toString(), QString("Water"));
        // cleanPath removes the trailing slash, so the suffix names a folder beside the working
        // one instead of a ".reset" inside it. A finished reset leaves no such folder.
        QVERIFY(!QDir(QDir::cleanPath(working()) + ".reset").exists());
    }

    void resetWithoutDefaultsKeepsTheWorkingProducts()
    {
        writeLibrary({{"A", 1}, {"B", 2}});
        ProductController.init(nullptr);
        QFile::remove(defaults() + "products_default.ini");
        QFile::remove(defaults() + "products_en_US_default.ini");
        const QByteArray before = fileBytes(store());
        QSignalSpy changed(&ProductController, &ProductController_c::sig_ProductSettingsChanged);
        // ignoreMessage also fails the test when the message does not appear, so this line is a
        // check as well as a filter.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("NO DEFAULTS TO COPY"));
        QVERIFY(!ProductController.resetDefaultProducts());
        // The change signal is sent once even though the reset returns false and the store stays
        // the same byte for byte.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fileBytes(store()), before);
        QCOMPARE(ids(), QStringList({"A", "B"}));
    }

    // Shipped companions without the store itself: the reset changes nothing
    // and says why in the error log.
    void resetWithoutShippedStoreKeepsTheWorkingProducts()
    {
        writeLibrary({{"A", 1}, {"B", 2}});
        ProductController.init(nullptr);
        QFile::remove(defaults() + "products_default.ini");
        writeIni(defaults() + "products_en_US_default.ini", {{"Version", 1}, {"Std/General/Name", "Standard EN"}});
        const QByteArray before = fileBytes(store());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("NO DEFAULTS TO COPY"));
        QVERIFY(!ProductController.resetDefaultProducts());
        QCOMPARE(fileBytes(store()), before);
        QCOMPARE(ids(), QStringList({"A", "B"}));
        // The companion must not be copied on its own: a refused reset leaves no part of the
        // defaults in the working folder.
        QVERIFY(!QFile::exists(working() + "products_en_US.ini"));
        QVERIFY(errorLog().contains("Products not reset to the defaults, nothing changed: the shipped defaults lack products.ini"));
    }

    // A reset cut between moving the old files aside and placing the new
    // store: the next start brings the old products back.
    void interruptedResetRestored()
    {
        writeShippedDefaults();
        writeLibrary({{"A", 1}, {"B", 2}});
        const QString previous = QDir::cleanPath(working()) + ".previous/";
        QVERIFY(QDir().mkpath(previous));
        // This builds the state of the cut-off reset by hand: the store lies in the ".previous"
        // folder and the working folder has no products.ini.
        QVERIFY(QFile::rename(store(), previous + "products.ini"));
        ProductController.init(nullptr);
        // The operator's products are back (the shipped ones are added to any
        // store, as at every load); without the restore only those would be.
        QVERIFY2(ids().contains("A") && ids().contains("B"), qPrintable(ids().join(' ')));
        QVERIFY(!QDir(previous).exists());
    }

    // A damaged store is kept beside it as ".corrupt", with an error-log line
    // and the event (the registry here knows no events: the log line of the
    // attempt is what shows it was raised).
    void damagedStoreKept()
    {
        writeShippedDefaults();
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
        const QByteArray whole = fileBytes(store());
        // An unreadable first line followed by the first third of the real file, so the damage is
        // both at the start and at the cut end.
        const QByteArray damaged = "garbage line\n" + whole.left(whole.size() / 3);
        // writeFile expects a path as seen inside the test root, such as "/opt/Quelm/...", so the
        // root prefix is cut from the full path.
        QVERIFY(TestRoot::writeFile(store().mid(TestRoot::root().size()), damaged));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Settings file .*products.ini is damaged; kept as .*products.ini.corrupt"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("EventManager_c::activate.*ProductStoreDamaged.*Not found"));
        ProductController.init(nullptr);
        QCOMPARE(fileBytes(store() + ".corrupt"), damaged);
        QVERIFY(errorLog().contains("products.ini is damaged; kept as "));
    }

    void anEmptyStoreResetsOnceAndStops()
    {
        writeLibrary({}); // only "General"
        writeShippedDefaults();
        // Loading a store without products runs the reset by itself; no call to
        // resetDefaultProducts is needed to get the two shipped products.
        ProductController.init(nullptr);
        QCOMPARE(ids(), QStringList({"Std", "Water"}));

        // Defaults that give no product either: one reset, then an empty library.
        writeIni(defaults() + "products_default.ini", {{"Version", 1}});
        QFile::remove(defaults() + "products_en_US_default.ini");
        writeLibrary({});
        QSignalSpy changed(&ProductController, &ProductController_c::sig_ProductSettingsChanged);
        ProductController.init(nullptr);
        // One signal means one reset. A library that is still empty afterwards must not start
        // another, or init would not come to an end.
        QCOMPARE(changed.count(), 1);
        QVERIFY(ids().isEmpty());
        // With no products there is no current one, so callers have to expect a null pointer here.
        QCOMPARE(ProductController.currentProduct(), nullptr);
    }

    void currentPositionFallsBackToZero()
    {
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}});
        ProductController.init(nullptr);
        QSignalSpy index(&ProductController, &ProductController_c::currentProductIndexChanged);
        // Row 7 is beyond the last row, 4, and is taken as 0.
        ProductController.setCurrentProductIndex(7); // already 0: nothing to tell
        QCOMPARE(index.count(), 0);
        ProductController.setCurrentProductIndex(3);
        QCOMPARE(ProductController.currentProduct()->productId(), QString("D"));
        ProductController.setCurrentProductIndex(7);
        QCOMPARE(ProductController.currentProductIndex(), 0);
        // One signal for the move from 0 to 3 and one for the fall back from 3 to 0.
        QCOMPARE(index.count(), 2);
    }

    void factoryStoreHasNoCompanion()
    {
        writeLibrary({{"A", 1}});
        writeLibrary({{"F", 1}}, "products_fact.ini");
        writeIni(working() + "products_en_US.ini", {{"Version", 1}, {"F/General/Name", "Companion"}});
        Password.setAccessLevel(Password_c::FACTORY);
        ProductController.init(nullptr);
        // The level counts at the time of the load. Lowering it afterwards leaves the factory
        // store open, and the edit below still goes to products_fact_Scratch.ini.
        Password.setAccessLevel(Password_c::CUSTOMER);
        QCOMPARE(ids(), QStringList({"F"}));
        QCOMPARE(ProductController.productNameFromIndex(0), QString("F"));
        ProductController.productFromId("F")->setNameLine1("Factory");
        QCOMPARE(readIni(working() + "products_fact_Scratch.ini", "F/General/Name").toString(), QString("Factory"));
        // The companion holds an entry for the same id F, so a factory edit that leaked into it
        // would show up here.
        QCOMPARE(readIni(working() + "products_en_US.ini", "F/General/Name").toString(), QString("Companion"));
    }

    void newProductFromTheTemplates()
    {
        writeLibrary({{"A", 1}, {"B", 5}});
        writeIni(working() + "products_en_US.ini", {{"Version", 1}});
        writeIni(AppPaths.productTemplates() + "product_template.ini",
                 {{"New_Product/General/Name", "New"}, {"New_Product/General/Name2", ""}, {"New_Product/General/Category", "CATEGORY_COFFEE"},
                  {"New_Product/General/GrindRate/Left", 1.8}});
        writeIni(AppPaths.productTemplates() + "product_locale_template.ini", {{"New_Product/General/Name", "New"}});
        QDir().mkpath(AppPaths.contentImagesProductsWorkingGet(false));
        TestRoot::writeFile("/opt/Quelm/nvm/images/products/en_US/b.png", "png");
        TestRoot::writeFile("/opt/Quelm/nvm/images/products/en_US/A.jpg", "jpg");
        TestRoot::writeFile("/opt/Quelm/nvm/images/products/en_US/notes.txt", "txt");
        ProductController.init(nullptr);
        // The text file is left out and the pictures come sorted. The first of them, A.jpg,
        // becomes the picture of the new product further down.
        QCOMPARE(ProductController.productImages(), QStringList({"A.jpg", "b.png"}));
        QSignalSpy added(&ProductController, &ProductController_c::productAdded);
        ProductController.newProduct("Sumatra");
        QCOMPARE(added.count(), 1);
        QCOMPARE(ProductController.productList().size(), 3);
        Product_c *p = ProductController.currentProduct();
        QCOMPARE(ProductController.currentProductIndex(), 2);
        // The id is a lower-case UUID without braces, which also makes it usable as an INI group
        // name.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(p->productId()).hasMatch());
        const QString id = p->productId();
        QCOMPARE(readIni(working() + "products_en_US.ini", id + "/General/Name").toString(), QString("Sumatra"));
        QCOMPARE(readIni(store(), id + "/General/Name").toString(), QString("Sumatra"));
        QCOMPARE(readIni(working() + "products_en_US.ini", id + "/General/Graphic").toString(), QString("A.jpg"));
        QCOMPARE(readIni(store(), id + "/General/GrindRate/Left").toDouble(), 1.8);
        // Renumbered before the add: 1, 2, then the new one at the end.
        QCOMPARE(storedSortIndexes({"A", "B", id}), QList<int>({1, 2, 3}));
        QVERIFY(ProductController.productNameInUse("Sumatra"));
    }

    // The link's data thread reads the count and names while the GUI
    // thread reloads the library: it only ever sees whole records.
    void linkThreadDuringReloads()
    {
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
        ProductController.init(nullptr);
        writeShippedDefaults();
        std::atomic<bool> stop{false};
        // The reader counts mismatches instead of using QVERIFY, which would merely return from
        // the lambda; the main thread judges the total at the end.
        std::atomic<int> bad{0};
        std::atomic<int> reads{0};
        // Plain "Standard" is missing on purpose: seeing it would mean a record was read before
        // its companion text was applied.
        const QStringList valid = {"A", "B", "C", "Standard EN", "Water"};
        QThread *reader = QThread::create([&] {
            while (!stop) {
                const int count = ProductController.getProductCount();
                if (count != 2 && count != 3 && count != 5) // shipped, fixture, fixture filled in by the defaults
                    ++bad;
                for (int i = 0; i < count; ++i) {
                    const QString name = ProductController.productNameFromIndex(i);
                    // An empty name is allowed because the library may shrink between the two
                    // calls. With a count of 5 and a reset to 2 in between, row 4 no longer
                    // exists.
                    if (!name.isEmpty() && !valid.contains(name))
                        ++bad;
                }
                ++reads;
            }
        });
        reader->start();
        for (int i = 0; i < 15; ++i) {
            // Each round takes the library from five products after the reload to two after the
            // reset, then puts the fixture file back for the next round.
            ProductController.reInit();
            QVERIFY(ProductController.resetDefaultProducts());
            writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
            QCoreApplication::processEvents(); // deferred deletions of the old records
        }
        stop = true;
        // The thread must have ended before it is deleted and before the locals it refers to go
        // out of scope.
        reader->wait();
        delete reader;
        // Without at least one full pass of the reader, zero mismatches would prove nothing.
        QVERIFY(reads > 0);
        QCOMPARE(int(bad), 0);
    }
};

DU_TEST_MAIN(TestProductController)
#include "tst_productcontroller.moc"
