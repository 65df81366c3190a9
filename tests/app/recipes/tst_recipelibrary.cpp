// The recipe library as a whole, over fixture folders: queries by id and
// size, hopper readiness, save and discard with the link's group saves,
// language change, reload, customer change, new, delete and reset, the
// enable and size rules, file-name cleaning, obsolete images, page cache.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "ProductController.h"
#include "Recipe.h"
#include "RecipeCoffee.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "Settings.h"
#include "ShippedLibrary.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;

namespace {

// Filled by position in the braces of the tests, so the order of the fields matters: {"W", 1,
// "Water"} sets id, place and product and leaves the last two at their defaults. A new field
// belongs at the end.
struct Spec {
    QString id;
    int sortIndex;
    QString product = "Bean1";
    // Second product of a 50/50 recipe; empty means the recipe has one product.
    QString product2 = "";
    bool enabledUser = true;
};

} // namespace

// The library tests share one pattern: write fixture files, call RecipeController.init() to load
// them, act on the controller, then check its answers, its signals and the ini files it wrote. The
// controllers are global objects that outlive a test, so init() rebuilds the folder tree and drops
// the hooks before each run, and a test that changes the language or the model mode puts it back
// itself. Functions ending in _data supply the rows for the test of the same name.
class TestRecipeLibrary : public QObject
{
    Q_OBJECT

    static QString working() { return AppPaths.recipesIniWorkingGet(false); }
    static QString store() { return working() + "recipes.ini"; }

    // Bean1 to BeanN get the places 1 to N and Water follows at N + 1, so with the usual four
    // coffees Water is at 5. Bean2 is the one decaf product.
    static void writeProducts(int coffees)
    {
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        for (int i = 1; i <= coffees; ++i) {
            const QString id = QString("Bean%1").arg(i);
            v << qMakePair(id + "/General/Name", QVariant(id)) << qMakePair(id + "/General/Name2", QVariant(""));
            v << qMakePair(id + "/General/Category", QVariant("CATEGORY_COFFEE")) << qMakePair(id + "/General/SortIndex", QVariant(i));
            v << qMakePair(id + "/General/Decaf", QVariant(i == 2 ? "true" : "false"));
        }
        v << qMakePair(QString("Water/General/Name"), QVariant("Water")) << qMakePair(QString("Water/General/Name2"), QVariant(""));
        v << qMakePair(QString("Water/General/Category"), QVariant("CATEGORY_HOT_WATER"))
          << qMakePair(QString("Water/General/SortIndex"), QVariant(coffees + 1));
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini", v);
    }

    // Gives the recipes identical parameters, so they differ just in what Spec carries. The name
    // is the id itself, which lets the tests predict names, descriptions and image names from the
    // id.
    static void writeLibrary(const QList<Spec> &specs)
    {
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        for (const Spec &s : specs) {
            v << qMakePair(s.id + "/General/Name", QVariant(s.id)) << qMakePair(s.id + "/General/Name2", QVariant("Line2"));
            v << qMakePair(s.id + "/General/Description", QVariant("Desc " + s.id));
            v << qMakePair(s.id + "/General/SortIndex", QVariant(s.sortIndex));
            v << qMakePair(s.id + "/General/Enabled", QVariant("true"));
            v << qMakePair(s.id + "/General/EnabledUser", QVariant(s.enabledUser ? "true" : "false"));
            v << qMakePair(s.id + "/General/Product", QVariant(s.product));
            v << qMakePair(s.id + "/General/Product2", QVariant(s.product2));
            v << qMakePair(s.id + "/General/Graphic", QVariant(s.id + ".png"));
            v << qMakePair(s.id + "/Coffee/BoldAvailable", QVariant("true"));
            for (int n = 1; n <= 5; ++n) {
                // Size_5 is written with full parameters but not offered, so a query over the
                // offered sizes must leave it out while a query by size can still read it.
                v << qMakePair(s.id + QString("/General/Size_%1/Available").arg(n), QVariant(n < 5 ? "true" : "false"));
                v << qMakePair(s.id + QString("/General/Size_%1/AvailableUser").arg(n), QVariant(n < 5 ? "true" : "false"));
                // The fractions in these values are chosen to show how a number is turned into a
                // whole one: 250.9 calories come back as 250, a weight of 15.9 as 16, a volume of
                // 1.4 as 1 and 2.5 as 3.
                v << qMakePair(s.id + QString("/General/Size_%1/Calorie").arg(n), QVariant("250.9"));
                // The weight grows with the size, from "11.9" for Size_1 to "15.9" for Size_5, so
                // a mix-up of sizes shows in the result.
                v << qMakePair(s.id + QString("/Coffee/Size_%1/GrindWeight").arg(n), QVariant(QString::number(10 + n) + ".9"));
                v << qMakePair(s.id + QString("/Coffee/Size_%1/Dwell").arg(n), QVariant("7"));
                v << qMakePair(s.id + QString("/Coffee/Size_%1/PreInfusionVolume").arg(n), QVariant("1.4"));
                v << qMakePair(s.id + QString("/Coffee/Size_%1/DilutionValveVolume").arg(n), QVariant("2.5"));
            }
        }
        writeIni(store(), v);
    }

    // Puts one recipe into the shipped store, which fresh() leaves without entries. Tests that
    // need a shipped recipe call this before the load, reset or customer change that reads it.
    static void writeShippedRecipes()
    {
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini",
                 {{"Version", 1}, {"Shipped/General/Name", "Shipped"}, {"Shipped/General/Name2", ""}, {"Shipped/General/SortIndex", 1},
                  {"Shipped/General/Enabled", "true"}, {"Shipped/General/EnabledUser", "true"}, {"Shipped/General/Product", "Bean1"}});
    }

    // Starts from an emptied test root. The default stores come first, then the working products,
    // and ProductController is initialised last, when its files are in place.
    void fresh(int coffees = 4)
    {
        TestRoot::clear();
        // A shipped store with a version and no recipe: shipped recipes are added to the library
        // at every load, so with this one ids() holds just what the test itself wrote.
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        // The fixture's own (empty) image folder: no shipped recipe images.
        TestRoot::writeFile("/opt/Quelm/application/content/quelm/q47/images/recipes/en_US/readme.txt", "fixture");
        writeProducts(coffees);
        ProductController.init(nullptr);
    }

    // The locale list has to be set before the index, because the index counts within that list:
    // en_US is 0, es_US 1 and fr_CA 2. A name outside the list gives -1 and fails the comparison
    // below.
    static void setLanguage(const QString &name)
    {
        const QStringList locales = {"en_US", "es_US", "fr_CA"};
        Locale.setLocaleList(locales);
        Locale.setLanguageIndex(locales.indexOf(name));
        // A failed QCOMPARE returns from this helper alone; the test is marked as failed but the
        // caller runs on.
        QCOMPARE(Locale.localeName(), name);
    }

    // Joins the files of the log folder, so a search for a message doesn't depend on which file it
    // went to.
    static QString errorLog()
    {
        QString all;
        for (const QFileInfo &f : QDir(ErrorLog_c::folderPath()).entryInfoList(QDir::Files))
            all += QString::fromUtf8(fileBytes(f.filePath()));
        return all;
    }

    // Keeps the order of recipeListAll(), so comparing with a list checks the order of the recipes
    // as well as their presence.
    static QStringList ids()
    {
        QStringList out;
        for (Recipe_c *r : RecipeController.recipeListAll())
            out << r->recipeId();
        return out;
    }

private slots:
    // Runs once, before the first test. What is set up here is not set up again between tests, so
    // a changed locale, for instance, stays changed until a test sets it back.
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        ControlBoard.init();
    }

    // Qt Test calls this before each test function and again before each data row, so rows of the
    // same test don't see each other's files.
    void init()
    {
        Password.setAccessLevel(Password_c::CUSTOMER);
        fresh();
        // The hooks set by tests are lambdas that hold references to local variables of the test.
        // They must be gone before the next test runs, or the controller would call into variables
        // that no longer exist.
        RecipeController.hopperPositionGet = nullptr;
        RecipeController.coffeeHopperReady = nullptr;
        RecipeController.services = RecipeController_c::Services();
    }

    // The shipped library's install adds what the application folder lacks:
    // a file there is kept, one left empty (its copy cut short by a power
    // cut, the copies being flushed together) is copied again.
    void shippedInstallKeepsAndRefills()
    {
        const QString grinder = AppPaths.calibrationsIniDefault() + "GrinderCalibration_default.ini";
        const QString hopper = AppPaths.calibrationsIniDefault() + "HopperCalibration_default.ini";
        // Both files are removed first to get the case of a missing file, whatever the folder held
        // before.
        QFile::remove(grinder);
        QFile::remove(hopper);
        ShippedLibrary::install();
        const QByteArray shipped = fileBytes(":/shipped/calibrations/GrinderCalibration_default.ini");
        // Without this check a failed read of the resource would give an empty array, and two
        // empty arrays would compare as equal.
        QVERIFY(shipped.size() > 0);
        QCOMPARE(fileBytes(grinder), shipped);

        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        write(grinder, "");
        // Text that differs from the shipped file, so a copy made over it would be noticed. The
        // grinder file above is empty and stands for the copy cut short.
        write(hopper, "[x]\nedited=1\n");
        ShippedLibrary::install();
        QCOMPARE(fileBytes(grinder), shipped);
        QCOMPARE(fileBytes(hopper), QByteArray("[x]\nedited=1\n"));
    }

    // ---- queries
    void queriesByIdAndSize()
    {
        writeLibrary({{"A", 1}, {"B", 2}});
        RecipeController.init(nullptr);
        // The size argument counts from 0 while the keys in the file count from 1: index 2 reads
        // Size_3 and index 4 reads Size_5. The latter is answered although that size is not
        // offered.
        QCOMPARE(RecipeController.getRecipeDwellTime("A", 2), quint16(7));
        QCOMPARE(RecipeController.getRecipeGrindWeight("A", 4), quint16(16));   // "15.9" rounded
        QCOMPARE(RecipeController.getRecipeInfusionTIme("A", 0), quint16(1));   // "1.4"
        QCOMPARE(RecipeController.getRecipeBypassWaterVolume("A", 0), quint16(3)); // "2.5"
        // The stored "250.9" loses its fraction here, unlike the grind weight, which is rounded.
        QCOMPARE(RecipeController.getRecipeCalories("A", 1), 250.0f);
        // An index past the fifth size and an unknown id both give 0 instead of failing, so a
        // caller can't tell them from a stored zero.
        QCOMPARE(RecipeController.getRecipeGrindWeight("A", 5), quint16(0));
        QCOMPARE(RecipeController.getRecipeGrindWeight("nope", 1), quint16(0));
        // With the parameters writeLibrary() gives, these four answer 0 at each of the five sizes.
        for (int size = 0; size < 5; ++size) {
            QCOMPARE(RecipeController.getRecipeBrewWaterVolume("A", size), quint16(0));
            QCOMPARE(RecipeController.getRecipeInfusionPower("A", size), quint8(0));
            QCOMPARE(RecipeController.getRecipeSecondaryGrindWeight("A", size), quint16(0));
            QCOMPARE(RecipeController.getRecipeDispenseTime("A", size), quint16(0));
        }
        // The full name is both name lines joined by a space, here "B" and "Line2".
        // recipeIdFromName() below expects the same joined form.
        QCOMPARE(RecipeController.getRecipeName("B"), QString("B Line2"));
        QCOMPARE(RecipeController.getRecipeNameLine2("B"), QString("Line2"));
        QCOMPARE(RecipeController.getRecipeDescriptionLine1("B"), QString("Desc B"));
        QCOMPARE(RecipeController.getRecipeName("nope"), QString());
        QCOMPARE(RecipeController.recipeIdFromName("A Line2"), QString("A"));
        // The name list starts with an extra entry, "Global", so a position in it is one higher
        // than the position of the recipe.
        QCOMPARE(RecipeController.getRecipeNameList(), QStringList({"Global", "A", "B"}));
        QCOMPARE(RecipeController.recipeActiveImagesNames(), QStringList({"A.png", "B.png"}));
        // The smallest offered size weighs 11.9 and the largest offered one, Size_4, 14.9.
        QCOMPARE(RecipeController.smallestActiveGrindWeightGet(), 11.9f);
        QCOMPARE(RecipeController.largestActiveGrindWeightGet(), 14.9f); // size 5 not offered
    }

    void tooManyCoffeeProducts_data()
    {
        QTest::addColumn<int>("extra"); // products beyond the hopper count
        QTest::addColumn<bool>("tooMany");
        QTest::newRow("one more than the hoppers") << 1 << true;
        QTest::newRow("as many as the hoppers") << 0 << false;
    }

    // With H hoppers and one extra product, the loop makes R1 to RH with Bean1 to BeanH, and R1
    // also takes Bean(H + 1), which makes H + 1 coffees. With no extra it stops at R(H - 1), and
    // BeanH comes in as R1's second product, which makes exactly H. The product that tips the
    // balance is thus found only if second products are counted.
    void tooManyCoffeeProducts()
    {
        QFETCH(int, extra);
        // Asked from the model rather than written as a number, so the test holds for whatever
        // hopper count the model reports.
        const int hoppers = Model.beanHopperCount();
        QList<Spec> specs;
        const int products = hoppers + extra;
        // The last product only as a 50/50 second product.
        for (int i = 1; i < products; ++i)
            specs << Spec{QString("R%1").arg(i), i, QString("Bean%1").arg(i), i == 1 ? QString("Bean%1").arg(products) : QString()};
        // Water needs no bean hopper. In the row with as many coffees as hoppers, counting it
        // would wrongly give too many.
        specs << Spec{"W", products, "Water"};
        writeLibrary(specs);
        RecipeController.init(nullptr);
        QTEST(RecipeController.quelmTooManyCoffeeProductsOffered(), "tooMany");
    }

    // With no coffee recipe there is no weight to compare, and the two queries give 100000 and 0.
    // A caller must expect a smallest value above the largest one in this case.
    void hotWaterOnlyAndImages()
    {
        writeLibrary({{"W", 1, "Water"}});
        // Written out of order and with a text file among them: the image list must come back
        // sorted and without c.txt.
        TestRoot::writeFile("/opt/Quelm/nvm/images/recipes/en_US/b.png", "x");
        TestRoot::writeFile("/opt/Quelm/nvm/images/recipes/en_US/A.jpg", "x");
        TestRoot::writeFile("/opt/Quelm/nvm/images/recipes/en_US/c.txt", "x");
        // A folder beside the images is reported by lockupAnimationFolders() and must not turn up
        // in recipeImages().
        QDir().mkpath(AppPaths.contentImagesRecipesWorkingGet(false) + "badge_lockup_one");
        RecipeController.init(nullptr);
        QCOMPARE(RecipeController.smallestActiveGrindWeightGet(), 100000.0f);
        QCOMPARE(RecipeController.largestActiveGrindWeightGet(), 0.0f);
        QCOMPARE(RecipeController.recipeImages(), QStringList({"A.jpg", "b.png"}));
        QCOMPARE(RecipeController.lockupAnimationFolders(), QStringList({"badge_lockup_one"}));
        QVERIFY(!RecipeController.atLeastOneCoffeeRecipeUserEnabled());
    }

    // ---- hopper readiness
    void hopperReadiness()
    {
        writeLibrary({{"A", 1, "Bean1"}, {"B", 2, "Bean2"}, {"W", 3, "Water"}});
        bool leftReady = true;
        // Only Bean1 sits in the left hopper; the other products are placed in the centre one. The
        // hooks are set before the load because readiness is checked straight after it, with no
        // signal in between.
        RecipeController.hopperPositionGet = [](const QString &id, quint8) {
            return quint8(id == "Bean1" ? ControlBoard_c::HOPPER_LEFT : ControlBoard_c::HOPPER_CENTER);
        };
        RecipeController.coffeeHopperReady = [&leftReady](quint8 p) { return p != ControlBoard_c::HOPPER_LEFT || leftReady; };
        RecipeController.init(nullptr);
        QVERIFY(RecipeController.recipeFromId("A")->hopperEnabledGet());
        // Changing the variable is not enough: the signal makes the controller ask the hook again
        // and update its recipes. A then loses its hopper and its readiness for use, while B, on
        // the centre hopper, stays enabled.
        leftReady = false;
        emit ControlBoard.sig_HopperLevelReceived();
        QVERIFY(!RecipeController.recipeFromId("A")->hopperEnabledGet());
        QVERIFY(RecipeController.recipeFromId("B")->hopperEnabledGet());
        QVERIFY(!RecipeController.recipeFromId("A")->getReadyForUse());
        leftReady = true;
        emit ControlBoard.sig_HopperLevelReceived();
        QVERIFY(RecipeController.recipeFromId("A")->hopperEnabledGet());
    }

    // ---- save, discard, reload
    void groupSaves()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(nullptr);
        QSignalSpy saved(&RecipeController, &RecipeController_c::sig_RecipeSettingsChanged);
        auto edit = [](const QString &text) { RecipeController.recipeFromId("A")->setDescription(text); };
        edit("one");
        // The values steer a group of saves: 1 opens it and holds saves back, 2 ends it and saves,
        // 255 ends it without saving. The slots are called by name, and within one thread such a
        // call runs at once, so the counts can be checked on the next line.
        QMetaObject::invokeMethod(&RecipeController, "slot_GroupRecipesSaveSet", Q_ARG(quint8, 1));
        QMetaObject::invokeMethod(&RecipeController, "slot_Save");
        QCOMPARE(saved.count(), 0);
        QCOMPARE(readIni(store(), "A/General/Description").toString(), QString("Desc A"));
        // The save asked for inside the group is carried out now, as a single save, and the file
        // changes from "Desc A" to "one".
        QMetaObject::invokeMethod(&RecipeController, "slot_GroupRecipesSaveSet", Q_ARG(quint8, 2));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(readIni(store(), "A/General/Description").toString(), QString("one"));
        edit("two");
        QMetaObject::invokeMethod(&RecipeController, "slot_GroupRecipesSaveSet", Q_ARG(quint8, 1));
        // Ending with 255 writes nothing but doesn't throw the edit away either: "two" is still
        // pending and the library still counts as modified.
        QMetaObject::invokeMethod(&RecipeController, "slot_GroupRecipesSaveSet", Q_ARG(quint8, 255));
        QCOMPARE(saved.count(), 1);
        QVERIFY(RecipeController.getModified());
        QSignalSpy discarded(&RecipeController, &RecipeController_c::changesDiscarded);
        RecipeController.discardModified();
        QCOMPARE(discarded.count(), 1);
        QVERIFY(!RecipeController.getModified());
        // Discarding goes back to the last saved text, "one", not to the "Desc A" of the first
        // load.
        QCOMPARE(RecipeController.recipeFromId("A")->description(), QString("one"));
    }

    void boldOffClearsEveryRecipe()
    {
        writeLibrary({{"A", 1}, {"B", 2, "Bean1", "", false}});
        // Both options start as available, so switching them off below is a real change with
        // something to save or discard.
        writeIni(working() + "globalRecipeFeaturesConfig.ini", {{"Version", 1}, {"BoldAvailableToRecipes", "true"},
                                                                {"LeaveRoomAvailableToRecipes", "true"}});
        RecipeController.init(nullptr);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_MAIN_UI); // B is outside this list
        RecipeController.setBoldAvailableToRecipes(false);
        // Created after the option was changed, so this spy counts just the signals of the save:
        // two recipes are changed, yet one signal is expected.
        QSignalSpy saved(&RecipeController, &RecipeController_c::sig_RecipeSettingsChanged);
        QSignalSpy boldAvailable(&RecipeController, &RecipeController_c::signalBoldAvailableToRecipesChanged);
        RecipeController.saveModified();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(readIni(store(), "A/Coffee/BoldAvailable").toString(), QString("false"));
        QCOMPARE(readIni(store(), "B/Coffee/BoldAvailable").toString(), QString("false"));
        // Discarding pending options: the three availability signals, not the values.
        RecipeController.setLeaveRoomAvailableToRecipes(false);
        QSignalSpy value(&RecipeController, &RecipeController_c::signalBoldValueChanged);
        // Forgets the signals recorded during the change and the save, so the count below belongs
        // to the discard alone.
        boldAvailable.clear();
        RecipeController.discardModified();
        QCOMPARE(boldAvailable.count(), 1);
        QCOMPARE(value.count(), 0);
        QVERIFY(RecipeController.leaveRoomAvailableToRecipes());
        // The mode lives in the shared controller, so it is put back for the tests that follow.
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
    }

    void reInitKeepsHoppersAndConnectsOnce()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(nullptr);
        // Stands for the state of the hoppers, which reInit(true) has to fetch and hand back
        // unchanged.
        QVariantList state = {true, "Bean1"};
        int restored = 0;
        int reinitialised = 0;
        RecipeController.services.hopperStateGet = [&] { return state; };
        RecipeController.services.hopperStateSet = [&](const QVariantList &s) {
            // A failed comparison leaves the lambda before the counter goes up, so a wrong state
            // also shows as a missing restore below.
            QCOMPARE(s, state);
            ++restored;
        };
        RecipeController.services.hopperReInitialize = [&] { ++reinitialised; };
        RecipeController.reInit(true);
        QCOMPARE(restored, 1);
        QCOMPARE(reinitialised, 1);
        // With false the hopper state is not handed back, so the counter stays at 1.
        RecipeController.reInit(false);
        QCOMPARE(restored, 1);
        // One idle report after the reloads reaches the library once.
        QSignalSpy multi(&RecipeController, &RecipeController_c::sig_MultiBrewEnabledChanged);
        // The library has been initialised once and reloaded twice by now. If a reload connected
        // the signals again, one report would change the model two or three times instead of once.
        QSignalSpy model(&RecipeController, &RecipeController_c::recipeModelChanged);
        emit ControlBoard.signalReadyHotWaterStatusUpdate();
        QCOMPARE(model.count(), 1);
    }

    // After the load the library holds A and the shipped recipe. The customer change empties the
    // working recipe folder, as the vanished junk.ini shows, and builds it again from the shipped
    // store, so A is gone. The product store is left in place.
    void customerChangeRebuildsFromShipped()
    {
        writeLibrary({{"A", 1}});
        writeShippedRecipes();
        RecipeController.init(nullptr);
        writeIni(working() + "junk.ini", {{"x", 1}});
        emit Model.signalCustomerModelChanged();
        QVERIFY(!QFile::exists(working() + "junk.ini"));
        QCOMPARE(ids(), QStringList({"Shipped"}));
        QVERIFY(QFile::exists(AppPaths.productsIniWorkingGet(false) + "products.ini"));
    }

    void localeFallBack()
    {
        writeLibrary({{"A", 1}});
        // The companion file for Spanish has the name but no description, so the two texts come
        // from different files: "Uno" from here and "Desc A" from the store.
        writeIni(working() + "recipes_es_US.ini", {{"Version", 1}, {"A/General/Name", "Uno"}});
        RecipeController.init(nullptr);
        setLanguage("es_US");
        RecipeController.refreshLocale();
        // Fetched once and used after each later language change, so refreshLocale() must update
        // the recipes in place and not replace the objects.
        Recipe_c *a = RecipeController.recipeFromId("A");
        QCOMPARE(a->nameLine1(), QString("Uno"));
        QCOMPARE(a->description(), QString("Desc A"));
        // The companion now holds the text it lacked.
        QCOMPARE(readIni(working() + "recipes_es_US.ini", "A/General/Description").toString(), QString("Desc A"));
        setLanguage("fr_CA"); // no companion file
        RecipeController.refreshLocale();
        // Without a companion the name comes from the store again; the Spanish "Uno" must not stay
        // behind.
        QCOMPARE(a->nameLine1(), QString("A"));
        // init() doesn't reset the language, so it is set back here for the later tests.
        setLanguage("en_US");
        RecipeController.refreshLocale();
    }

    // ---- management
    void newRecipeFromTheTemplate()
    {
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
        // An empty companion for the current language, where the texts of the new recipe are
        // expected to arrive.
        writeIni(working() + "recipes_en_US.ini", {{"Version", 1}});
        QDir().mkpath(AppPaths.recipeTemplates());
        // The embedded template, installed with the shipped library.
        QVERIFY(fileBytes(RecipeController.getNewRecipeTemplateName()).startsWith("[New_Recipe]"));
        // The template names x.png, which is not in the image folder. The new recipe must
        // therefore end up with Cup.png, the image that is there, and with the given name instead
        // of "Coffee".
        writeIni(AppPaths.recipeTemplates() + "recipe_locale_template.ini",
                 {{"New_Recipe/General/Name", "Coffee"}, {"New_Recipe/General/Graphic", "x.png"}});
        TestRoot::writeFile("/opt/Quelm/nvm/images/recipes/en_US/Cup.png", "x");
        RecipeController.init(nullptr);
        QSignalSpy added(&RecipeController, &RecipeController_c::recipeAdded);
        RecipeController.newRecipe("Mocha");
        QCOMPARE(added.count(), 1);
        // The new recipe goes behind the existing three, so it is the last id and gets place 4.
        const QString id = ids().last();
        // The id has the shape of a UUID without braces, 32 digits and 4 hyphens with the first
        // hyphen at position 8, except that it starts with 'z', which is no hexadecimal digit.
        QCOMPARE(id.size(), 36);
        QVERIFY(id.startsWith('z'));
        QCOMPARE(id.at(8), QChar('-'));
        QCOMPARE(readIni(store(), id + "/General/SortIndex").toString(), QString("4"));
        // The place is kept in two files, the store and the offered order, and both must agree.
        QCOMPARE(readIni(working() + "BeveragesOfferedSortOrder.ini", id + "/General/SortOrder").toInt(), 4);
        QCOMPARE(readIni(working() + "recipes_en_US.ini", id + "/General/Name").toString(), QString("Mocha"));
        QCOMPARE(readIni(working() + "recipes_en_US.ini", id + "/General/Graphic").toString(), QString("Cup.png"));
        // Shows that the parameters come from the template: the fixture recipes have "11.9" for
        // this size.
        QCOMPARE(readIni(store(), id + "/Coffee/Size_1/GrindWeight").toString(), QString("15.9"));
        QCOMPARE(RecipeController.currentRecipe()->recipeId(), id);
    }

    void deleteRules()
    {
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}});
        RecipeController.init(nullptr);
        QStringList statistics;
        RecipeController.services.deleteRecipeStatistics = [&](const QString &id) { statistics << id; };
        QSignalSpy deleted(&RecipeController, &RecipeController_c::sig_Recipedeleted);
        // The argument is a position in the list, not an id. With four recipes -1 and 4 lie just
        // outside 0 to 3 and must be ignored without a signal.
        RecipeController.deleteRecipe(-1);
        RecipeController.deleteRecipe(4);
        QCOMPARE(deleted.count(), 0);
        RecipeController.deleteRecipe(1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(statistics, QStringList({"B"}));
        QCOMPARE(ids(), QStringList({"A", "C", "D"}));
        // The places close up after B is gone: C moves from 3 to 2 and D from 4 to 3, and the new
        // places are in the file at once.
        QCOMPARE(readIni(store(), "C/General/SortIndex").toInt(), 2);
        QCOMPARE(readIni(store(), "D/General/SortIndex").toInt(), 3);
        // Position 2 is now D, the last of three recipes. Deleting the current recipe there would
        // leave the index past the end, so it falls back to 0.
        RecipeController.setCurrentRecipeIndex(2);
        RecipeController.deleteRecipe(2);
        QCOMPARE(RecipeController.currentRecipeIndex(), 0);
    }

    void resetToDefaults()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(nullptr);
        int allStatistics = 0;
        RecipeController.services.deleteAllStatistics = [&] { ++allStatistics; };
        // The whole file is compared byte for byte, so a refused reset may not even rewrite the
        // store with the same content.
        const QByteArray before = fileBytes(store());
        QFile::remove(AppPaths.recipesIniDefault() + "recipes_default.ini"); // an empty shipped folder
        QVERIFY(!RecipeController.resetDefaultRecipes());
        QCOMPARE(fileBytes(store()), before);
        QCOMPARE(ids(), QStringList({"A"}));
        // The statistics may be deleted only once the reset is certain to go ahead; a refused one
        // must leave them alone.
        QCOMPARE(allStatistics, 0);
        writeShippedRecipes();
        QVERIFY(RecipeController.resetDefaultRecipes());
        QCOMPARE(allStatistics, 1);
        QCOMPARE(ids(), QStringList({"Shipped"}));
        // The file is checked as well as the list in memory: A must be gone from both.
        QCOMPARE(iniGroups(store()), QStringList({"Shipped"}));
    }

    // A shipped folder without a usable store (the store missing beside its
    // companions, or a store with no recipe): nothing changes, the screen
    // and the error log get the reason.
    void resetWithoutShippedStore_data()
    {
        QTest::addColumn<bool>("storeShipped");
        QTest::newRow("store missing, companions shipped") << false;
        QTest::newRow("store without a recipe") << true;
    }
    void resetWithoutShippedStore()
    {
        QFETCH(bool, storeShipped);
        writeLibrary({{"A", 1}, {"B", 2}});
        RecipeController.init(nullptr);
        int allStatistics = 0;
        RecipeController.services.deleteAllStatistics = [&] { ++allStatistics; };
        const QByteArray before = fileBytes(store());
        const QString shipped = AppPaths.recipesIniDefault();
        QFile::remove(shipped + "recipes_default.ini");
        // In the other row the store stays missing. The companions below are written for both
        // rows, so the shipped folder is not empty and the refusal must come from the store
        // itself.
        if (storeShipped)
            writeIni(shipped + "recipes_default.ini", {{"Version", 1}});
        writeIni(shipped + "recipes_en_US_default.ini", {{"Version", 1}, {"Shipped/General/Name", "Shipped"}});
        writeIni(shipped + "BeveragesOfferedSortOrder_default.ini", {{"Version", 1}, {"Shipped/General/SortOrder", 1}});
        QVERIFY(!RecipeController.resetDefaultRecipes());
        QCOMPARE(fileBytes(store()), before);
        QCOMPARE(ids(), QStringList({"A", "B"}));
        QCOMPARE(allStatistics, 0);
        // The shipped companion must not have been copied before the refusal, or the old recipes
        // would stand beside texts that don't belong to them.
        QVERIFY(!QFile::exists(working() + "recipes_en_US.ini"));
        QVERIFY(errorLog().contains(storeShipped ? "Recipes not reset to the defaults, nothing changed: the shipped recipes.ini holds no entry"
                                                 : "Recipes not reset to the defaults, nothing changed: the shipped defaults lack recipes.ini"));
    }

    // A reset cut after the working files moved aside: the next start puts
    // them back before the defaults could fill the folder.
    void interruptedResetRestored()
    {
        writeShippedRecipes();
        writeLibrary({{"A", 1}, {"B", 2}});
        // cleanPath() takes off the trailing slash, so the suffix joins the folder's own name:
        // "recipes/" becomes "recipes.previous/", a folder beside the working one and not inside
        // it.
        const QString previous = QDir::cleanPath(working()) + ".previous/";
        QVERIFY(QDir().mkpath(previous));
        QVERIFY(QFile::rename(store(), previous + "recipes.ini"));
        writeIni(working() + "recipes_en_US.ini", {{"Version", 1}, {"Shipped/General/Name", "Shipped"}}); // placed before the cut
        RecipeController.init(nullptr);
        // The operator's recipes are back (the shipped one is added to any
        // store, as at every load); without the restore only it would be.
        QVERIFY2(ids().contains("A") && ids().contains("B"), qPrintable(ids().join(' ')));
        // The file placed by the unfinished reset must go, and the folder with the old files must
        // be gone too, so that a later start finds nothing left to restore.
        QVERIFY(!QFile::exists(working() + "recipes_en_US.ini"));
        QVERIFY(!QDir(previous).exists());
        QVERIFY(errorLog().contains("Recipes restored from an interrupted reset"));
    }

    // Garbage in front and cut to a third: the damaged file is kept beside
    // the store, the error log says so and the event is raised.
    void damagedStoreKept()
    {
        // The event is asked for by name below, so the event set-up is loaded before the first
        // question.
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        writeShippedRecipes();
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
        const QByteArray whole = fileBytes(store());
        // The length is given because the text has a zero byte in second place; without it the
        // array would end there. It counts 12 bytes: four, the seven letters of the word and one
        // more.
        const QByteArray damaged = QByteArray("\x7f\x00\xfe\x13garbage\x01", 12) + whole.left(whole.size() / 3);
        // writeFile() takes a path inside the test root, while store() gives the full one, so the
        // root is cut off the front.
        QVERIFY(TestRoot::writeFile(store().mid(TestRoot::root().size()), damaged));
        QVERIFY(!EventManager.isActive("RecipeStoreDamaged"));
        RecipeController.init(nullptr);
        QCOMPARE(fileBytes(store() + ".corrupt"), damaged);
        QVERIFY(errorLog().contains("Settings file " + store() + " is damaged; kept as " + store() + ".corrupt"));
        QVERIFY(EventManager.isActive("RecipeStoreDamaged"));
        // An undamaged store raises nothing and keeps no copy.
        EventManager.deActivate("RecipeStoreDamaged");
        QFile::remove(store() + ".corrupt");
        writeLibrary({{"A", 1}});
        RecipeController.init(nullptr);
        QVERIFY(!QFile::exists(store() + ".corrupt"));
        QVERIFY(!EventManager.isActive("RecipeStoreDamaged"));
    }

    // Places of recipes that no longer exist leave the offered order when
    // the library is saved.
    void staleSortOrderDropped()
    {
        writeLibrary({{"A", 1}, {"B", 2}});
        // The order is the reverse of the places in the store, so the check on B also shows that
        // the save keeps the operator's order and drops only the entry without a recipe.
        writeIni(working() + "BeveragesOfferedSortOrder.ini",
                 {{"Version", 1}, {"A/General/SortOrder", 2}, {"B/General/SortOrder", 1}, {"Gone/General/SortOrder", 3}});
        RecipeController.init(nullptr);
        RecipeController.saveModified();
        QCOMPARE(iniGroups(working() + "BeveragesOfferedSortOrder.ini"), QStringList({"A", "B"}));
        QCOMPARE(readIni(working() + "BeveragesOfferedSortOrder.ini", "B/General/SortOrder").toInt(), 1);
    }

    // The reset's trash copy keeps nothing and reports success.
    void copyFileToTrashKeepsNothing()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(nullptr);
        const QByteArray before = fileBytes(store());
        QVERIFY(RecipeController.copyFileToTrash(working(), "recipes.ini"));
        QCOMPARE(fileBytes(store()), before);
        // A trash folder that doesn't exist lists as empty as well, so the check holds whether or
        // not the call made one.
        QVERIFY(QDir(AppPaths.trash()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void enableRules_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QString>("users"); // EnabledUser of A, B
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<bool>("allowed");
        // The rule keeps at least one recipe enabled for the user. With "10" A is the last one and
        // may not be changed, in either view; B is off, so changing it can only add one. With "11"
        // either may go, since the other remains.
        QTest::newRow("filtered, two user recipes") << true << "11" << "A" << true;
        QTest::newRow("filtered, one user recipe") << true << "10" << "A" << false;
        QTest::newRow("set-up, the only user recipe") << false << "10" << "A" << false;
        QTest::newRow("set-up, another recipe") << false << "10" << "B" << true;
        QTest::newRow("set-up, two user recipes") << false << "11" << "A" << true;
    }

    void enableRules()
    {
        QFETCH(QString, users);
        // The first character decides EnabledUser for A and the second for B: "10" switches A on
        // and B off.
        writeLibrary({{"A", 1, "Bean1", "", users[0] == '1'}, {"B", 2, "Bean1", "", users[1] == '1'}});
        RecipeController.init(nullptr);
        QFETCH(bool, filtered);
        QFETCH(QString, recipe);
        QTEST(RecipeController.canChangeRecipeEnable(filtered, recipe), "allowed");
    }

    void sizeRules()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(nullptr);
        Recipe_c *a = RecipeController.currentRecipe();
        QVERIFY(RecipeController.canChangeSizeAvailable(false, 0)); // four sizes offered
        // Switches off the indexes 1 to 3. Index 4 was never available in the fixture, so index 0
        // is left as the last one and may not be switched off.
        for (int i = 1; i < 4; ++i)
            a->setSizeAvailable(quint8(i), false);
        QVERIFY(!RecipeController.canChangeSizeAvailable(false, 0)); // the last available size
        // Index 1 is already off, so changing it adds a size and is allowed.
        QVERIFY(RecipeController.canChangeSizeAvailable(false, 1));
        QVERIFY(RecipeController.canChangeSizeAvailable(true, 3)); // one user size
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        // One underscore stands for each replaced character: the accented letter and the slash
        // give the two in "Caf__Mocha", the colon gives the third.
        QTest::newRow("accent, slash, colon") << QString::fromUtf8("Café/Mocha:1") << "Caf__Mocha_1";
        // Names made of dots alone mean a folder to the file system, so their dots are replaced,
        // whereas the dot before "png" in the last row is kept.
        QTest::newRow("dot-dot") << ".." << "__";
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("kept") << "Big (2).png" << "Big (2).png";
    }

    void fileNames()
    {
        QFETCH(QString, name);
        QTEST(RecipeController_c::replaceInvalidFileCharacters(name), "cleaned");
    }

    void oldFilesAndPageCache()
    {
        writeLibrary({{"A", 1}});
        const QString images = "/opt/Quelm/nvm/images/recipes/en_US/";
        TestRoot::writeFile(images + "ToGo_dark_730x730.png", "x");
        TestRoot::writeFile(images + "ceramic_dark_730x730.png", "x");
        // The list names both images, so the two differ only in whether a recipe uses them: the
        // unused one is deleted, the one A shows is kept, and the list file itself stays.
        TestRoot::writeFile(images + "files.ini", "[ToGo_dark_730x730.png]\nVersion=1\n[ceramic_dark_730x730.png]\nVersion=1\n");
        // A recipe that uses an obsolete image keeps it.
        writeIni(store(), {{"Version", 1}, {"A/General/Name", "A"}, {"A/General/Graphic", "ceramic_dark_730x730.png"}});
        RecipeController.init(nullptr);
        QVERIFY(!QFile::exists(TestRoot::root() + images + "ToGo_dark_730x730.png"));
        QVERIFY(QFile::exists(TestRoot::root() + images + "ceramic_dark_730x730.png"));
        QVERIFY(QFile::exists(TestRoot::root() + images + "files.ini"));

        RecipeController.gStreamerHack();
        // On Linux, writing 3 to this file frees the page cache together with the cached directory
        // entries and inodes. Here the write lands in a plain file under the test root.
        QCOMPARE(TestRoot::readFile("/proc/sys/vm/drop_caches"), QByteArray("3"));
        // The cache is dropped by writing the file directly; no external command may be started
        // for it.
        QVERIFY(TestRoot::recordedCommands().isEmpty());
    }
};

DU_TEST_MAIN(TestRecipeLibrary)
#include "tst_recipelibrary.moc"
