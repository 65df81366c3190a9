// Auto-brew's stepping over the real recipe library: the next offered size
// of the current recipe, else the smallest offered size of the next recipe
// of the main-screen list; an index past that list starts from the first
// recipe, a recipe offering no size is passed over, an empty list keeps the
// selection. The switches and the interval as the keypad and the screens use
// them.
#include "AppPaths.h"
#include "AutoBrew.h"
#include "Locale.h"
#include "Model.h"
#include "ProductController.h"
#include "RecipeController.h"
#include "TestRoot.h"

#include "../recipes/RecipeFixtures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;

// One recipe: its id, the sizes it offers ("SML": Small, Medium, Large; X
// Extra Large, C Carafe) and whether customers see it.
struct Spec {
    // Also written as the recipe's Name and used as its group in the ini file.
    QString id;
    QString sizes;
    // False takes the recipe off the main-screen list while the full setup list still holds it.
    bool enabledUser = true;
};
// QTest data columns need a metatype, and Spec is a type of this test alone.
Q_DECLARE_METATYPE(QList<Spec>)

class TestAutoBrew : public QObject
{
    Q_OBJECT

    static void library(const QList<Spec> &specs)
    {
        TestRoot::clear();
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
                 {{"Version", 1}, {"Bean/General/Name", "Bean"}, {"Bean/General/Name2", ""},
                  {"Bean/General/Category", "CATEGORY_COFFEE"}, {"Bean/General/SortIndex", 1}});
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        int sort = 0;
        for (const Spec &s : specs) {
            v << qMakePair(s.id + "/General/Name", QVariant(s.id)) << qMakePair(s.id + "/General/Name2", QVariant(""));
            v << qMakePair(s.id + "/General/SortIndex", QVariant(++sort));
            v << qMakePair(s.id + "/General/Enabled", QVariant("true"));
            v << qMakePair(s.id + "/General/EnabledUser", QVariant(s.enabledUser ? "true" : "false"));
            v << qMakePair(s.id + "/General/Product", QVariant("Bean"));
            // Size_1 to Size_5 stand for the letters S, M, L, X, C. Available is true for all
            // five, so AvailableUser alone decides what is offered: "SL" gives true for Size_1 and
            // Size_3 and false for the rest.
            for (int n = 1; n <= 5; ++n) {
                const bool offered = s.sizes.contains(QString("SMLXC").at(n - 1));
                v << qMakePair(s.id + QString("/General/Size_%1/Available").arg(n), QVariant("true"));
                v << qMakePair(s.id + QString("/General/Size_%1/AvailableUser").arg(n), QVariant(offered ? "true" : "false"));
            }
        }
        writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", v);
        // Both controllers are initialised only after all the ini files are written, products
        // ahead of the recipes that name Bean.
        ProductController.init(nullptr);
        RecipeController.init(nullptr);
    }

    // Gives the selection as "id/letter", such as "A/L" for recipe A at size 2, since sizes count
    // from 0 here but from 1 in the ini keys. An index past the current list shows as "?"; the
    // size must be 0 to 4.
    static QString selection()
    {
        const QList<Recipe_c *> list = RecipeController.recipeList();
        const int i = RecipeController.currentRecipeIndex();
        return (i < list.size() ? list.at(i)->recipeId() : QString("?")) + "/" + QString("SMLXC").at(RecipeController.getCurrentSize());
    }

private slots:
    // The recipe and product controllers are left out here because library() initialises them anew
    // for each row.
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        Locale.init();
        AutoBrew.init();
    }

    void stepping_data()
    {
        QTest::addColumn<QList<Spec>>("recipes");
        QTest::addColumn<int>("startIndex"); // in the full list
        QTest::addColumn<int>("startSize");
        QTest::addColumn<QStringList>("steps");
        // From A/S the next size A offers is L, M being skipped. L is A's last, so the step goes
        // to B's smallest, M, then wraps to A/S, and the fourth step shows the cycle starting
        // over.
        QTest::newRow("{S, L} and {M}: S, L, M, S") << QList<Spec>{{"A", "SL"}, {"B", "M"}} << 0 << 0
                                                    << QStringList{"A/L", "B/M", "A/S", "A/L"};
        // Start size 1 is M, so X (3) comes next; after it the next recipe is A itself, again at
        // its smallest, M.
        QTest::newRow("one recipe wraps to itself") << QList<Spec>{{"A", "MX"}} << 0 << 1 << QStringList{"A/X", "A/M"};
        // Starts at B/C, the last size of the last recipe, so the recipe wraps to A, whose
        // smallest size is L rather than S.
        QTest::newRow("largest size of the last recipe: the first's smallest")
            << QList<Spec>{{"A", "LC"}, {"B", "SMLXC"}} << 1 << 4 << QStringList{"A/L", "A/C", "B/S"};
        // C is not on the main screen: its index is past the two-recipe list.
        QTest::newRow("index beyond the list: from the first")
            << QList<Spec>{{"A", "SL"}, {"B", "M"}, {"C", "S", false}} << 2 << 0 << QStringList{"A/L", "B/M"};
        // B offers nothing, so the step from A/S lands on C/L; the wrap from C then goes to A/S as
        // usual.
        QTest::newRow("a recipe with no size is passed over")
            << QList<Spec>{{"A", "S"}, {"B", ""}, {"C", "L"}} << 0 << 0 << QStringList{"C/L", "A/S", "C/L"};
    }
    void stepping()
    {
        QFETCH(QList<Spec>, recipes);
        QFETCH(int, startIndex);
        QFETCH(int, startSize);
        QFETCH(QStringList, steps);
        library(recipes);
        // The full list has to be active first, or start index 2 of the row with the hidden recipe
        // would lie outside the list; the check below confirms that the index was taken.
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
        RecipeController.setCurrentRecipeIndex(startIndex);
        QCOMPARE(RecipeController.currentRecipeIndex(), startIndex);
        RecipeController.setCurrentSize(startSize);
        QStringList seen;
        for (int i = 0; i < steps.size(); ++i) {
            AutoBrew.setNextBrewSequence();
            // Each step must leave the main-screen list active, and selection() then looks the
            // index up in that list.
            QCOMPARE(int(RecipeController.recipeModelMode()), int(RecipeController_c::RECIPE_MODEL_MAIN_UI));
            seen << selection();
        }
        QCOMPARE(seen, steps);
    }

    void nothingToStepTo_data()
    {
        QTest::addColumn<QList<Spec>>("recipes");
        QTest::newRow("empty main-screen list") << QList<Spec>{{"A", "SL", false}, {"B", "M", false}};
        QTest::newRow("no recipe offers a size") << QList<Spec>{{"A", ""}, {"B", ""}};
    }
    // Steps twice from recipe 1 at size 2 and expects neither the size nor its signal to move, so
    // a search that finds nothing must also come to an end.
    void nothingToStepTo()
    {
        QFETCH(QList<Spec>, recipes);
        library(recipes);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
        RecipeController.setCurrentRecipeIndex(1);
        RecipeController.setCurrentSize(2);
        // Created after the setup calls, so that their own size changes are not counted.
        QSignalSpy size(&RecipeController, &RecipeController_c::currentSizeChanged);
        AutoBrew.setNextBrewSequence();
        AutoBrew.setNextBrewSequence();
        QCOMPARE(RecipeController.getCurrentSize(), 2);
        QCOMPARE(size.count(), 0);
        // An empty list has no recipe for the index to point at, so the index is checked only when
        // recipes remain, as in the row where A and B offer no size.
        if (!RecipeController.recipeList().isEmpty())
            QCOMPARE(RecipeController.currentRecipeIndex(), 1);
    }

    // Disabled with 15 s at start; the interval signals every write.
    void switchesAndInterval()
    {
        // A separate object shows the start values whatever the shared AutoBrew has been through.
        AutoBrew_c fresh;
        QVERIFY(!fresh.enableGet());
        QVERIFY(!fresh.activeGet());
        QCOMPARE(fresh.timeBetweenBrewGet(), 15);
        QSignalSpy changed(&fresh, &AutoBrew_c::signalTimeBetweenBrewsChanged);
        fresh.timeBetweenBrewSet(30);
        // The same value again on purpose: the count of 2 shows that the signal does not depend on
        // a change.
        fresh.timeBetweenBrewSet(30);
        QCOMPARE(changed.count(), 2);
        // Read by property name too, the way QML reaches the interval.
        QCOMPARE(fresh.property("timeBetweenBrews").toInt(), 30);
        fresh.enableSet(true);
        fresh.activeSet(true);
        QVERIFY(fresh.enableGet() && fresh.activeGet());
    }
};

DU_TEST_MAIN(TestAutoBrew)
#include "tst_autobrew.moc"
