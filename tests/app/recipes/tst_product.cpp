// The product record over fixture stores: locale companion fall-back and
// writes, unchanged writes, names, enumeration texts, grind rates, discard.
#include "Product.h"
#include "RecipeFixtures.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;

// Each test gets fresh INI files from init(), opens them with open() and puts a local Product_c on
// top. The setters write to the scratch files, and saveModified() carries the changes to the
// working files. The tests therefore check the files as well as the getters, reading them through
// RecipeFixtures so that an error in Settings_c cannot hide itself.
class TestProduct : public QObject
{
    Q_OBJECT
    QString folder;
    Settings_c *store = nullptr;
    // Null when the test runs without a locale file; the product then reads and writes the store
    // alone.
    Settings_c *companion = nullptr;

    // Holds the changes not yet saved. A setter shows up here first, while products.ini keeps its
    // old value until saveModified().
    QString storeScratch() const { return folder + "products_Scratch.ini"; }
    QString companionScratch() const { return folder + "products_en_US_Scratch.ini"; }

    // Needs the folder and files that init() prepares. The old objects are deleted first, so it
    // can be called again within a test, but a product still using them must be gone by then.
    void open(bool withCompanion)
    {
        delete store;
        delete companion;
        store = new Settings_c(true, folder, folder + "defaults/", this);
        store->loadSettings("products.ini");
        // The old companion was deleted above. Without this reset open(false) would leave a
        // dangling pointer, which cleanup() would delete a second time.
        companion = nullptr;
        if (withCompanion) {
            companion = new Settings_c(true, folder, folder + "defaults/", this);
            companion->loadSettings("products_en_US.ini");
        }
    }

private slots:
    // Qt Test runs this before every test function and every data row, so changes made by one row
    // never reach the next.
    void init()
    {
        TestRoot::clear();
        // The trailing slash matters, because file names are appended directly. Nothing is written
        // to the "defaults/" folder below it, so a key missing from the INI files has no value
        // there either.
        folder = TestRoot::root() + "/fixture/";
        // "Medium" is the valid product, with only the Left grind rate set, so Center and Right
        // read 0. "Bad" has a category and a roast text that are not enumeration names, and it
        // lacks the sort index and the decaf flag.
        writeIni(folder + "products.ini", {{"Version", 1},
                                           {"Medium/General/Name", "Medium"},
                                           {"Medium/General/Name2", "Roast"},
                                           {"Medium/General/Description", "Smooth"},
                                           {"Medium/General/Category", "CATEGORY_COFFEE"},
                                           {"Medium/General/RoastProfile", "ROAST_DARK"},
                                           {"Medium/General/Decaf", "true"},
                                           {"Medium/General/SortIndex", 2},
                                           {"Medium/General/GrindRate/Left", 1.5},
                                           {"Bad/General/Name", "Bad"},
                                           {"Bad/General/Category", "Coffee"},
                                           {"Bad/General/RoastProfile", "MEDIUM"}});
        // Only Name2 is given here, so one product shows both cases: Name has to come from the
        // store and Name2 from the companion.
        writeIni(folder + "products_en_US.ini", {{"Version", 1}, {"Medium/General/Name2", "Blend"}});
        // The category list is static and thus shared by all products. It is set again for each
        // test because categoryTableFollowsTheTemplate() replaces it.
        Product_c::setCategoryList({"CATEGORY_COFFEE", "CATEGORY_HOT_WATER"});
        Product_c::init();
    }

    void cleanup()
    {
        delete store;
        delete companion;
        // open() deletes whatever these point to, so they must be null before the next test.
        store = companion = nullptr;
    }

    void companionFallsBackAndTakesTheWrite()
    {
        open(true);
        Product_c p("Medium", store, companion, nullptr);
        QCOMPARE(p.nameLine1(), QString("Medium")); // the companion lacks Name
        QCOMPARE(p.nameLine2(), QString("Blend"));  // the companion's own
        QCOMPARE(p.description2(), QString("0"));   // nowhere: "0"
        // The old name was read from the store, yet the write belongs in the companion: "Mild"
        // appears in the companion's scratch file and the store's keeps "Medium". Saving must keep
        // the same split in the working files.
        p.setNameLine1("Mild");
        QCOMPARE(readIni(companionScratch(), "Medium/General/Name").toString(), QString("Mild"));
        QCOMPARE(readIni(storeScratch(), "Medium/General/Name").toString(), QString("Medium"));
        QVERIFY(p.getModified());
        p.saveModified();
        QCOMPARE(readIni(folder + "products_en_US.ini", "Medium/General/Name").toString(), QString("Mild"));
        QCOMPARE(readIni(folder + "products.ini", "Medium/General/Name").toString(), QString("Medium"));
        QVERIFY(!p.getModified());
    }

    void withoutCompanionTheStoreChanges()
    {
        open(false);
        Product_c p("Medium", store, nullptr, nullptr);
        QSignalSpy image(&p, &Product_c::imagePathChanged);
        // The fixture has no Graphic entry, so this write also adds a key. The image path is
        // stored under "Graphic", not under the property's name.
        p.setImagePath("Coffee.png");
        p.setDescription("Bright");
        QCOMPARE(image.count(), 1);
        QCOMPARE(readIni(storeScratch(), "Medium/General/Graphic").toString(), QString("Coffee.png"));
        QCOMPARE(readIni(storeScratch(), "Medium/General/Description").toString(), QString("Bright"));
    }

    void unchangedWritesDoNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("text") << "text";
        QTest::newRow("category") << "category";
        QTest::newRow("roast") << "roast";
        QTest::newRow("decaf") << "decaf";
        QTest::newRow("sort index") << "sort";
    }

    void unchangedWritesDoNothing()
    {
        QFETCH(QString, what);
        open(false);
        Product_c p("Medium", store, nullptr, nullptr);
        QSignalSpy name(&p, &Product_c::nameChanged);
        QSignalSpy description(&p, &Product_c::descriptionChanged);
        QSignalSpy category(&p, &Product_c::categoryChanged);
        QSignalSpy roast(&p, &Product_c::roastProfileChanged);
        QSignalSpy decaf(&p, &Product_c::decafChanged);
        // Taken after open(), so the comparison at the end covers just the setter calls. Equal
        // bytes show that nothing in the file changed, not even a value rewritten in another form.
        const QByteArray before = fileBytes(storeScratch());
        if (what == "text") {
            // The values passed in these branches are the ones init() stored for "Medium", such as
            // sort index 2 and ROAST_DARK.
            p.setNameLine1("Medium");
            p.setDescription("Smooth");
        } else if (what == "category") {
            p.setCategory(Product_c::CATEGORY_COFFEE);
        } else if (what == "roast") {
            p.setRoastProfile(Product_c::ROAST_DARK);
        } else if (what == "decaf") {
            p.setDecaf(true);
        } else {
            // The sort index has no signal spy here, so this row rests on the modified flag and
            // the file bytes.
            p.setSortIndex(2);
        }
        // Counts cannot be negative, so a sum of 0 means that none of the five signals was sent.
        QCOMPARE(name.count() + description.count() + category.count() + roast.count() + decaf.count(), 0);
        QVERIFY(!store->getModified());
        QCOMPARE(fileBytes(storeScratch()), before);
    }

    void changedEnumerationsAreStoredByName()
    {
        open(false);
        Product_c p("Medium", store, nullptr, nullptr);
        QSignalSpy category(&p, &Product_c::categoryChanged);
        p.setCategory(Product_c::CATEGORY_HOT_WATER);
        p.setRoastProfile(Product_c::ROAST_LIGHT);
        p.setDecaf(false);
        QCOMPARE(category.count(), 1);
        // The file holds the enumeration's name and not its number, so the stored text has to
        // match the name exactly to be read back.
        QCOMPARE(readIni(storeScratch(), "Medium/General/Category").toString(), QString("CATEGORY_HOT_WATER"));
        QCOMPARE(readIni(storeScratch(), "Medium/General/RoastProfile").toString(), QString("ROAST_LIGHT"));
        QCOMPARE(readIni(storeScratch(), "Medium/General/Decaf").toString(), QString("false"));
        QVERIFY(p.isHotWaterProduct());
    }

    void nameLinesAndTheirSignals()
    {
        open(false);
        Product_c p("Medium", store, nullptr, nullptr);
        QSignalSpy name(&p, &Product_c::nameChanged);
        p.setNameLine1("Dark");
        QCOMPARE(name.count(), 1);
        // The signal's text depends on the setter: after setNameLine1() the two lines are joined
        // with a space, after setNameLine2() with "<br>".
        QCOMPARE(name.at(0).at(0).toString(), QString("Dark Roast"));
        p.setNameLine2("Blend");
        QCOMPARE(name.count(), 2);
        QCOMPARE(name.at(1).at(0).toString(), QString("Dark<br>Blend"));
        // An empty second line must drop the separator too, so "Dark" comes out without a trailing
        // space or "<br>", in the signal and in both getters.
        p.setNameLine2(QString());
        QCOMPARE(name.at(2).at(0).toString(), QString("Dark"));
        QCOMPARE(p.name(), QString("Dark"));
        QCOMPARE(p.doubleLineName(), QString("Dark"));
    }

    void invalidEnumerationTextReadsTheFallback()
    {
        open(false);
        Product_c p("Bad", store, nullptr, nullptr);
        const QByteArray before = fileBytes(storeScratch());
        // The expected message has to be announced before the call that logs it, and Qt Test fails
        // the test if it never comes. Each bad text must therefore be reported and also replaced
        // by its fallback.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("BAD Category enum"));
        QCOMPARE(p.category(), Product_c::CATEGORY_COFFEE);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("BAD Roast Profile enum"));
        QCOMPARE(p.roastProfile(), Product_c::ROAST_MEDIUM);
        // Reading a bad text must not repair it: the fallback is only returned, and the file and
        // the modified flag stay as they were.
        QCOMPARE(fileBytes(storeScratch()), before);
        QVERIFY(!store->getModified());
        // A missing number reads 0, a missing flag false.
        QCOMPARE(p.sortIndex(), 0);
        QVERIFY(!p.decaf());
    }

    void categoryTableFollowsTheTemplate()
    {
        open(false);
        Product_c p("Medium", store, nullptr, nullptr);
        QCOMPARE(p.productCategoryComboBoxIndex(Product_c::CATEGORY_HOT_WATER), 1);
        // The index is the position in this list, so hot water moves from 1 to 0. "Coffee" is not
        // an enumeration name, so CATEGORY_COFFEE no longer has an entry and its text is empty.
        Product_c::setCategoryList({"CATEGORY_HOT_WATER", "Coffee"});
        QCOMPARE(p.productCategoryComboBoxIndex(Product_c::CATEGORY_HOT_WATER), 0);
        QCOMPARE(p.productCategoryStringGet(Product_c::CATEGORY_COFFEE), QString());
        QCOMPARE(p.productCategoryStringGet(Product_c::CATEGORY_HOT_WATER), QString("Hot Water"));
        QCOMPARE(p.productCategoryEnumFromTranslatedName("Hot Water"), int(Product_c::CATEGORY_HOT_WATER));
        QCOMPARE(p.roastProfileComboBoxIndex(Product_c::ROAST_DARK), 2);
        QCOMPARE(p.roastProfileEnumFromTranslatedName("Dark"), int(Product_c::ROAST_DARK));
        // The lookup is case-sensitive; a text that matches no profile gives 0.
        QCOMPARE(p.roastProfileEnumFromTranslatedName("dark"), 0);
    }

    void grindRates_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<bool>("accepted");
        // A number given as text is accepted as long as it converts, unlike "fast" below.
        QTest::newRow("center 2.5") << "Center" << QVariant("2.5") << true;
        QTest::newRow("right 1") << "Right" << QVariant(1) << true;
        QTest::newRow("zero") << "Center" << QVariant(0) << false;
        QTest::newRow("negative") << "Left" << QVariant(-1.2) << false;
        QTest::newRow("not a number") << "Left" << QVariant("fast") << false;
        // Position names are case-sensitive, so "left" is refused just like "Middle".
        QTest::newRow("lower-case position") << "left" << QVariant(2) << false;
        QTest::newRow("unknown position") << "Middle" << QVariant(2) << false;
    }

    void grindRates()
    {
        QFETCH(QString, position);
        QFETCH(QVariant, rate);
        QFETCH(bool, accepted);
        open(false);
        Product_c p("Medium", store, nullptr, nullptr);
        QSignalSpy changed(&p, &Product_c::grindRateChanged);
        // Announced only for the refused rows, because an expected warning that never comes would
        // fail the accepted ones.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setGrindRate"));
        p.setGrindRate(position, rate);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        const QVariantList rates = p.grindRate();
        // Used only in the accepted branch; for a position such as "Middle" the index has no
        // meaning here.
        const int index = int(p.getGrindRateIndex(position));
        if (accepted) {
            QCOMPARE(rates.at(index).toDouble(), rate.toDouble());
            // Unlike the setters in unchangedWritesDoNothing(), this one does not skip an equal
            // value, so the signal comes a second time.
            p.setGrindRate(position, rate); // the same value is written again
            QCOMPARE(changed.count(), 2);
        } else {
            // A refused rate leaves the fixture's values: 1.5 for Left and 0 for the two positions
            // that are not stored.
            QCOMPARE(rates, QVariantList({1.5f, 0.0f, 0.0f}));
            QVERIFY(!store->getModified());
        }
    }

    void discardSignalsEverything()
    {
        open(true);
        Product_c p("Medium", store, companion, nullptr);
        QStringList order;
        connect(&p, &Product_c::nameChanged, this, [&] { order << "name"; });
        connect(&p, &Product_c::descriptionChanged, this, [&] { order << "description"; });
        connect(&p, &Product_c::description2Changed, this, [&] { order << "description2"; });
        connect(&p, &Product_c::imagePathChanged, this, [&] { order << "image"; });
        connect(&p, &Product_c::categoryChanged, this, [&] { order << "category"; });
        connect(&p, &Product_c::roastProfileChanged, this, [&] { order << "roast"; });
        connect(&p, &Product_c::decafChanged, this, [&] { order << "decaf"; });
        connect(&p, &Product_c::grindRateChanged, this, [&] { order << "grind"; });
        // With no change in either file the discard must stay silent.
        p.discardModified(); // nothing pending
        QVERIFY(order.isEmpty());
        // One change in each file, so the discard has to cover both the companion and the store.
        p.setNameLine1("Changed"); // companion
        p.setDecaf(false);         // store
        // The two setters have sent their own signals; clearing the list leaves only those of the
        // discard.
        order.clear();
        p.discardModified();
        // Only the name and the decaf flag had changed, yet all eight signals are expected, once
        // each and in this order.
        QCOMPARE(order, QStringList({"name", "description", "description2", "image", "category", "roast", "decaf", "grind"}));
        // The companion has lost its pending Name, so the value falls back to the store's "Medium"
        // again.
        QCOMPARE(p.nameLine1(), QString("Medium"));
        QVERIFY(p.decaf());
        QVERIFY(!p.getModified());
    }
};

DU_TEST_MAIN(TestProduct)
#include "tst_product.moc"
