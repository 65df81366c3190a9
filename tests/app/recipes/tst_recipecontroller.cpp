// The recipe library over fixture folders: loading (factory store, duplicate
// sort indexes), the four lists and the offered order, model mode and
// context properties, options and limits, beverage start and multi-brew
// cycles against idle reports of the board simulator, external orders, and
// the link list read from another thread during reloads.
#include "AppPaths.h"
#include "BeverageManager.h"
#include "BeverageSequencer.h"
#include "BoardSimulator.h"
#include "ControlBoard.h"
#include "DisplayLink.h"
#include "EventLog.h"
#include "EventManager.h"
#include "LinkThread.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "Recipe.h"
#include "RecipeCoffee.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace RecipeFixtures;

// Runs the shared RecipeController against ini files written anew for each test, with a simulated
// board answering over the link and a recording sequencer in place of the real one. A test first
// writes its library, sort order, features or limits, then calls RecipeController.init(view),
// because loading is what reads, corrects and writes back those files. Results are checked through
// the controller's lists and signals, through the ini files on disk and through the recorded
// starts. Brew progress comes from machine status reports sent by the simulator, while a few board
// fields are set directly through ControlBoardTestAccess. The controller, board, locale and
// password objects outlive each test, so whatever a test changes there has to be put back by it or
// by init().
class ControlBoardTestAccess
{
public:
    // Writes the field directly, without a report from the simulator, and it stays set until
    // written again. planEndsEarly() therefore resets it to GRINDER_ERROR_NONE at its end.
    static void setGrinderError(int grinder, ControlBoard_c::enum_GrinderError e) { ControlBoard.m_grinderData[grinder].errorStatus = e; }
    // Only sets the inputs. The ready status is worked out from them by
    // ControlBoard.readyStatusUpdate(), which the caller has to run afterwards, as
    // externalOrders() does.
    static void setReadyInputs()
    {
        for (auto &t : ControlBoard.m_tankTempControlState)
            t = ControlBoard_c::HEATER_CONTROL_ON;
        ControlBoard.m_pistonStatus = ControlBoard_c::PISTON_STATUS_HOME;
        ControlBoard.m_doorStatus = ControlBoard_c::DOOR_STATUS_CLOSED;
    }
};

namespace {

// Stays 0 for the whole run, so the run time that the display link reads through testRunTime()
// never advances by itself.
std::atomic<quint64> runTimeNow{0};
quint64 testRunTime() { return runTimeNow; }

// Records every start as (recipe, size, bold, starts left at the start).
struct RecordingSequencer : BeverageSequencer_c {
    // One recorded start. startsLeft is read from the controller while start() runs, so it shows
    // the count the controller had already settled on before it called the sequencer, not the
    // count after it.
    struct Start {
        QString recipe;
        int size;
        bool bold;
        bool leaveRoom;
        int startsLeft;
        bool additional;
    };
    QList<Start> starts;
    int stops = 0;
    int aborts = 0;
    // Set by setAdditionalCycleForMultiBrew() and used up by the next start(), in the order the
    // controller has to keep: announce the additional cycle first, then start it.
    bool additional = false;
    void start(Recipe_c *r, int size, bool, bool bold, bool leaveRoom, float) override
    {
        starts << Start{r->recipeId(), size, bold, leaveRoom, RecipeController.getMultiBrewStartsLeft(), additional};
        // Clearing it here makes each record stand for its own cycle; otherwise one announcement
        // would mark all later starts as additional and hide a missing one.
        additional = false;
    }
    void stop() override { ++stops; }
    void abort(bool) override { ++aborts; }
    // The program's own count, the dispense sequencer's.
    quint8 getMultiBrewRecipeTotalCount(Recipe_c *r, int size, bool bold) override
    {
        return BeverageManager.getMultiBrewRecipeTotalCount(r, size, bold);
    }
    void setAdditionalCycleForMultiBrew(bool on) override { additional = on; }
};
// One object for the whole run, because the controller holds its address from initTestCase() on.
// init() resets it by assigning a new value, which keeps that address valid.
RecordingSequencer sequencer;

// Filled by position in brace lists, so the field order matters: {"B", 2, true, false} is enabled
// at the factory level but switched off by the user. New fields belong at the end.
struct Spec {
    QString id;
    int sortIndex;
    bool enabled = true;
    bool enabledUser = true;
    QString product = "Bean";
    QString grind = "15.9";
};

} // namespace

class TestRecipeController : public QObject
{
    Q_OBJECT
    BoardSimulator sim;
    LinkThread link;
    // Created after the board has connected and handed to each RecipeController.init(). Its
    // engine's root context is where modelModeAndCurrentRecipe() looks up CurrentRecipe and
    // RecipeProduct.
    QQuickReload_c *view = nullptr;

    // File names are appended to this path directly, so it has to end with a separator.
    static QString working() { return AppPaths.recipesIniWorkingGet(false); }
    static QString sortFile() { return working() + "BeveragesOfferedSortOrder.ini"; }

    // Writes all five sizes available and with the same grind weight. Keys it leaves out, such as
    // Coffee/LeaveRoomAvailable, matter too: options() checks that loading adds that one. Passing
    // another file name fills the factory store instead.
    static void writeLibrary(const QList<Spec> &specs, const QString &file = "recipes.ini")
    {
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        for (const Spec &s : specs) {
            v << qMakePair(s.id + "/General/Name", QVariant(s.id)) << qMakePair(s.id + "/General/Name2", QVariant(""));
            v << qMakePair(s.id + "/General/SortIndex", QVariant(s.sortIndex));
            v << qMakePair(s.id + "/General/Enabled", QVariant(s.enabled ? "true" : "false"));
            v << qMakePair(s.id + "/General/EnabledUser", QVariant(s.enabledUser ? "true" : "false"));
            v << qMakePair(s.id + "/General/Product", QVariant(s.product));
            v << qMakePair(s.id + "/Coffee/BoldAvailable", QVariant("true"));
            v << qMakePair(s.id + "/Coffee/FinishRinseAvailable", QVariant("true"));
            for (int n = 1; n <= 5; ++n) {
                v << qMakePair(s.id + QString("/General/Size_%1/Available").arg(n), QVariant("true"));
                v << qMakePair(s.id + QString("/General/Size_%1/AvailableUser").arg(n), QVariant("true"));
                v << qMakePair(s.id + QString("/Coffee/Size_%1/GrindWeight").arg(n), QVariant(s.grind));
            }
        }
        writeIni(working() + file, v);
    }

    // A recipe left out of the order gets no group at all, which is how a test sets up a missing
    // position. Extra groups are for names that are not recipes, and all of them get position 1.
    static void writeSortOrder(const QList<QPair<QString, int>> &order, const QStringList &extraGroups = {})
    {
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        for (const auto &o : order)
            v << qMakePair(o.first + "/General/SortOrder", QVariant(o.second));
        for (const QString &g : extraGroups)
            v << qMakePair(g + "/General/SortOrder", QVariant(1));
        writeIni(sortFile(), v);
    }

    // Writes just the given keys beside Version, so a test can leave one out and watch the
    // controller supply it.
    static void writeFeatures(const QList<QPair<QString, QVariant>> &values)
    {
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        v << values;
        writeIni(working() + "globalRecipeFeaturesConfig.ini", v);
    }

    static QStringList ids(const QList<Recipe_c *> &list)
    {
        QStringList out;
        for (Recipe_c *r : list)
            out << r->recipeId();
        return out;
    }

    // Puts the folders back to a known state: the default files hold only a version, and the
    // working products are Bean, the coffee every Spec uses by default, and Water. The products
    // are loaded here, before a test calls RecipeController.init(), so that recipes can find
    // theirs.
    void fresh()
    {
        TestRoot::clear();
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
                 {{"Version", 1}, {"Bean/General/Name", "Bean"}, {"Bean/General/Name2", ""},
                  {"Bean/General/Category", "CATEGORY_COFFEE"}, {"Bean/General/SortIndex", 1},
                  {"Water/General/Name", "Water"}, {"Water/General/Name2", ""},
                  {"Water/General/Category", "CATEGORY_HOT_WATER"}, {"Water/General/SortIndex", 2}});
        ProductController.init(nullptr);
    }

private slots:
    // The order counts: Model.init() comes before modelIdGet() is used for the simulator's assets,
    // and the simulator runs before ControlBoard and the link threads look for a board. Only after
    // the connection is up does the manual clock move, and only then are the view and the
    // sequencer set up.
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        TestRoot::captureWarnings();
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        MachineTimer_c::useManualClockForTesting();
        DisplayLink_c::setRunTimeSourceForTesting(testRunTime);
        sim.setAnswerConnectionManagement(true);
        sim.setAssets("2.10", "IO12345", 30, int(Model.modelIdGet()));
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        ControlBoard.init();
        link.threads.init();
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        // Polls while the event loop runs, so the connection can be made meanwhile. All brewing
        // tests depend on this connection, as their status reports arrive through it.
        QTRY_VERIFY(ControlBoard.connectedStatusGet());
        MachineTimer_c::advanceForTesting(2000);
        view = new QQuickReload_c();
        RecipeController.setSequencer(&sequencer);
    }

    // The threads are closed first, so no link work runs while the rest is taken down. The
    // controller then lets go of the recording sequencer before the view is deleted.
    void cleanupTestCase()
    {
        link.threads.close();
        RecipeController.setSequencer(nullptr);
        delete view;
        view = nullptr;
    }

    // Qt Test calls this before every test function and before every data row, so each row starts
    // with fresh files and an empty record. The access level and the hopper function are reset
    // because factoryStoreAndFactoryGroups() and planEndsEarly() change them on shared objects.
    void init()
    {
        fresh();
        Password.setAccessLevel(Password_c::CUSTOMER);
        sequencer = RecordingSequencer();
        RecipeController.hopperPositionGet = nullptr;
    }

    // ---- lists and offered order
    void offeredOrder_data()
    {
        // Position i belongs to the i-th of A, B, C, and "stored" is read the same way. {3, 1, 2}
        // thus means A third, B first, C second, which gives the list B, C, A.
        QTest::addColumn<QList<int>>("positions"); // of A, B, C; 0: no entry
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("3, 1, 2") << QList<int>({3, 1, 2}) << QStringList({"B", "C", "A"}) << QList<int>({3, 1, 2});
        // A and B both claim position 2. The expected file holds A at 2, B at 1 and C at 3, so the
        // duplicate is gone after loading and the stored numbers agree with the list B, A, C.
        QTest::newRow("2, 2, 1") << QList<int>({2, 2, 1}) << QStringList({"B", "A", "C"}) << QList<int>({2, 1, 3});
        // With n = 3 recipes and C at index i = 2, the missing position becomes 3 + 2 = 5. That
        // lies behind the existing entries, and the gap at 3 and 4 is left open.
        QTest::newRow("no entry for C: n + i") << QList<int>({1, 2, 0}) << QStringList({"A", "B", "C"}) << QList<int>({1, 2, 5});
    }

    void offeredOrder()
    {
        QFETCH(QList<int>, positions);
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
        QList<QPair<QString, int>> order;
        const QStringList names = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            // A zero is skipped rather than written, since a missing entry and a stored 0 are
            // different cases.
            if (positions.at(i))
                order << qMakePair(names.at(i), positions.at(i));
        }
        writeSortOrder(order);
        RecipeController.init(view);
        QTEST(ids(RecipeController.recipeListSortFiltered()), "setup");
        // The link list has to follow the same order as the setup list, as both sides address
        // recipes by their place in it.
        QTEST(ids(RecipeController.recipeListQUELMlink()), "setup");
        QFETCH(QList<int>, stored);
        // Read from the file and not from the controller, so this shows that the corrected
        // positions were saved during loading.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readIni(sortFile(), names.at(i) + "/General/SortOrder").toInt(), stored.at(i));
    }

    // Walks through the two enable flags. B is enabled but switched off by the user, so it is
    // missing from the main list only; C is not enabled, so it is missing from the offered lists
    // and loses its sort group, yet recipeIds() still names it. E has no position and gets one.
    void membershipAndLinkLookups()
    {
        writeLibrary({{"A", 1}, {"B", 2, true, false}, {"C", 3, false, true}, {"D", 4}, {"E", 5}});
        writeSortOrder({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}});
        RecipeController.init(view);
        QCOMPARE(ids(RecipeController.recipeListSortFiltered()), QStringList({"A", "B", "D", "E"}));
        QCOMPARE(ids(RecipeController.recipeListUI()), QStringList({"A", "D", "E"}));
        QCOMPARE(readIni(sortFile(), "E/General/SortOrder").toInt(), 9); // n + i = 5 + 4
        QVERIFY(!iniGroups(sortFile()).contains("C"));
        // An index past the end gives an empty id, so a caller on the link side can ask for any
        // number. Valid indexes count from 0, hence 1 is B.
        QCOMPARE(RecipeController.recipeListQUELMlinkId(200), QString());
        QCOMPARE(RecipeController.recipeListQUELMlinkId(1), QString("B"));
        QCOMPARE(int(RecipeController.recipeListQUELMlinkCount()), 4);
        QCOMPARE(RecipeController.allRecipeIndexFromId(QString()), -1);
        QCOMPARE(RecipeController.recipeIds(), QStringList({"A", "B", "C", "D", "E"}));

        // Disabling and saving removes the group.
        RecipeController.recipeFromId("D")->setEnabled(false);
        // The check on the file comes after saveModified(), which is the step that is expected to
        // drop D's group and take D out of the main list.
        RecipeController.saveModified();
        QVERIFY(!iniGroups(sortFile()).contains("D"));
        QCOMPARE(ids(RecipeController.recipeListUI()), QStringList({"A", "E"}));

        QSignalSpy set(&RecipeController, &RecipeController_c::sig_SortOrderSet);
        RecipeController.setBeveragesOfferedSortOrder({{"A", 3}, {"B", 1}, {"E", 2}});
        // One signal per entry: the positions were A 1, B 2 and E 9, and all three change.
        QCOMPARE(set.count(), 3);
        QCOMPARE(readIni(sortFile(), "A/General/SortOrder").toInt(), 3);
        // The new order is already in the file, so nothing may be left marked as modified for a
        // later save.
        QVERIFY(!RecipeController.sortOrderSettings()->getModified());
    }

    // The access level at load time decides which store is read: FACTORY takes recipes_fact.ini,
    // CUSTOMER takes recipes.ini, and the two are not merged. The language file names F
    // "Companion", but the factory load keeps the plain name "F".
    void factoryStoreAndFactoryGroups()
    {
        writeLibrary({{"A", 1}});
        writeLibrary({{"F", 1}}, "recipes_fact.ini");
        writeIni(working() + "recipes_en_US.ini", {{"Version", 1}, {"F/General/Name", "Companion"}});
        writeSortOrder({{"F", 1}}, {"Factory_Hot_Coffee", "Factory_Iced_Coffee"});
        Password.setAccessLevel(Password_c::FACTORY);
        RecipeController.init(view);
        QCOMPARE(RecipeController.recipeIds(), QStringList({"F"}));
        QCOMPARE(RecipeController.recipeFromId("F")->nameLine1(), QString("F"));
        QVERIFY(iniGroups(sortFile()).contains("Factory_Hot_Coffee"));
        Password.setAccessLevel(Password_c::CUSTOMER);
        // A reload is enough to switch stores after the level has changed; no second init() is
        // needed. The same load removes the two factory groups from the sort file, which the
        // factory load had kept.
        RecipeController.loadRecipes();
        QCOMPARE(RecipeController.recipeIds(), QStringList({"A"}));
        QVERIFY(!iniGroups(sortFile()).contains("Factory_Hot_Coffee"));
        QVERIFY(!iniGroups(sortFile()).contains("Factory_Iced_Coffee"));
    }

    // Two recipes sharing an index must both stay in the list. C with index 1 comes first, then A
    // and B, both with index 2, in the order of their ids.
    void duplicateSortIndexShowsBoth()
    {
        writeLibrary({{"A", 2}, {"B", 2}, {"C", 1}});
        // Has to be set before init(), where the warning is given. Qt Test also fails the test if
        // the announced message does not arrive, so this line checks the warning as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("duplicate SortIndex 2"));
        RecipeController.init(view);
        QCOMPARE(ids(RecipeController.recipeListAll()), QStringList({"C", "A", "B"}));
        QCOMPARE(RecipeController.recipeListSortFiltered().size(), 3);
    }

    // Six recipes are in the setup list but just A, B and C in the main list. Index 5 is valid in
    // the first and past the end of the second, so changing the mode has to bring the index back
    // to 0, with one index signal and one model signal.
    void modelModeAndCurrentRecipe()
    {
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4, true, false}, {"E", 5, true, false}, {"F", 6, true, false}});
        RecipeController.init(view);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
        RecipeController.setCurrentRecipeIndex(5);
        QSignalSpy index(&RecipeController, &RecipeController_c::currentRecipeIndexChanged);
        QSignalSpy model(&RecipeController, &RecipeController_c::recipeModelChanged);
        QSignalSpy current(&RecipeController, &RecipeController_c::currentRecipeChanged);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_MAIN_UI);
        QCOMPARE(RecipeController.currentRecipeIndex(), 0);
        QCOMPARE(index.count(), 1);
        QCOMPARE(model.count(), 1);
        QCOMPARE(current.count(), 0);
        RecipeController.setCurrentRecipeIndex(2);
        index.clear();
        RecipeController.setCurrentRecipeIndex(2);
        // Neither repeating the current index nor passing -1 may signal a change; the current
        // recipe stays C, as the expression below confirms.
        RecipeController.setCurrentRecipeIndex(-1);
        QCOMPARE(index.count(), 0);

        // After a reload QML reads live objects through the context properties.
        QQmlExpression expression(view->engine()->rootContext(), nullptr, "CurrentRecipe.recipeId + '/' + RecipeProduct.productId");
        QCOMPARE(expression.evaluate().toString(), QString("C/Bean"));
        // Repeated reloads with event processing between them give work queued by a reload the
        // chance to run, so a context property still pointing at an earlier object would show up.
        for (int i = 0; i < 3; ++i) {
            RecipeController.loadRecipes();
            QCoreApplication::processEvents();
        }
        QCOMPARE(expression.evaluate().toString(), QString("C/Bean"));
        // Compares the object itself, since an equal id alone would not show that QML holds the
        // same object as the controller.
        QCOMPARE(view->engine()->rootContext()->contextProperty("CurrentRecipe").value<QObject *>(), RecipeController.currentRecipe());
        // The mode lives in the shared controller, so it is put back for the tests that follow.
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
    }

    // A second thread walks the link list while this one reloads 20 times. The reader takes the
    // list mutex for the whole walk, not just for the copy, because the copy holds plain pointers
    // to recipes that a reload may replace.
    void linkListDuringReloads()
    {
        writeLibrary({{"A", 1}, {"B", 2}, {"C", 3}});
        RecipeController.init(view);
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        std::atomic<int> walks{0};
        QThread *reader = QThread::create([&] {
            while (!stop) {
                QMutexLocker lock(recipeListMutexGet());
                const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
                QStringList seen;
                for (Recipe_c *r : list)
                    seen << r->recipeId();
                // An empty list is accepted during a reload; a partial or reordered one is not.
                // The thread only counts mismatches, and the test checks are made afterwards on
                // the main thread.
                if (!list.isEmpty() && seen != QStringList({"A", "B", "C"}))
                    ++bad;
                ++walks;
            }
        });
        reader->start();
        for (int i = 0; i < 20; ++i) {
            RecipeController.loadRecipes();
            QCoreApplication::processEvents();
        }
        stop = true;
        // The thread uses stop, bad and walks by reference, so it has to end before they go out of
        // scope, and a QThread must not be deleted while it runs.
        reader->wait();
        delete reader;
        // Guards against an empty success: without a single walk, zero mismatches would prove
        // nothing.
        QVERIFY(walks > 0);
        QCOMPARE(int(bad), 0);
    }

    // ---- options and limits
    void options()
    {
        writeLibrary({{"A", 1}, {"B", 2, true, true, "Bean", "140"}});
        QList<QPair<QString, QVariant>> limits = {{"Version", 1}};
        writeIni(AppPaths.calibrationsIniWorkingGet(false) + "RecipeLibraryLimits.ini", limits);
        // "TRUE" counts as on whatever its case, while "yes" does not count as on.
        // FinishRinseAvailableToRecipes is left out on purpose: it is expected to come up as true
        // and to be written to the file.
        writeFeatures({{"BoldAvailableToRecipes", "TRUE"}, {"LeaveRoomAvailableToRecipes", "yes"}, {"BoldValue", 20},
                       {"BoldValueMin", 5}, {"BoldValueMax", 40}});
        RecipeController.init(view);
        QVERIFY(RecipeController.boldAvailableToRecipes());
        QVERIFY(!RecipeController.leaveRoomAvailableToRecipes());
        QVERIFY(RecipeController.finishRinseAvailableToRecipes());
        QCOMPARE(readIni(working() + "globalRecipeFeaturesConfig.ini", "FinishRinseAvailableToRecipes").toString(), QString("true"));
        QSignalSpy bold(&RecipeController, &RecipeController_c::signalBoldValueChanged);
        // The stored value is 20 within 5 to 40. Setting 20 again is silent, 25 signals once, and
        // 41 is refused with a warning, leaving 25 in place instead of being held at 40.
        RecipeController.setBoldValue(20);
        QCOMPARE(bold.count(), 0);
        RecipeController.setBoldValue(25);
        QCOMPARE(bold.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused BoldValue"));
        RecipeController.setBoldValue(41);
        QCOMPARE(bold.count(), 1);
        QCOMPARE(RecipeController.boldValue(), 25.0f);
        QSignalSpy leave(&RecipeController, &RecipeController_c::signalLeaveRoomAvailableToRecipesChanged);
        RecipeController.setLeaveRoomAvailableToRecipes(false); // "yes" differs from "false"
        QCOMPARE(leave.count(), 1);
        // The limit is 300 ml; in US units 300 / 29.57 is about 10.14 fluid ounces, so a tolerance
        // is needed. In metric units the same call gives exactly 300.
        QVERIFY(qAbs(RecipeController.getFinishRinseVolumeMax() - 10.14f) < 0.01f);
        Locale.setMeasurementUnits(Locale_c::Metric);
        QCOMPARE(RecipeController.getFinishRinseVolumeMax(), 300.0f);
        Locale.setMeasurementUnits(Locale_c::US);
        // A step or limit missing from the file reads as 0 here, even for GrindWeight, although
        // loading still holds that value at 125.0.
        QCOMPARE(RecipeController.stepValue("Dwell").toDouble(), 0.0);
        QCOMPARE(RecipeController.minMaxCoffeeRecipeValue("GrindWeight", false).toDouble(), 0.0);
        // Grind weights: 140 clamped to "125.0", 15.9 untouched.
        QCOMPARE(readIni(working() + "recipes.ini", "B/Coffee/Size_5/GrindWeight").toString(), QString("125.0"));
        QCOMPARE(readIni(working() + "recipes.ini", "A/Coffee/Size_5/GrindWeight").toString(), QString("15.9"));
        // Missing per-recipe option keys are added.
        QCOMPARE(readIni(working() + "recipes.ini", "A/Coffee/LeaveRoomAvailable").toString(), QString("false"));
    }

    // Every stored per-size value the board receives is checked at load,
    // one log line per value outside: above its highest it is held there,
    // below its lowest or no number it is left (the start is refused); a
    // bound the file lacks does not apply (a missing highest grind weight
    // is 125.0).
    void valueLimits_data()
    {
        QTest::addColumn<QString>("key");   // below "A/"
        QTest::addColumn<QString>("min");   // "" = no such key in the limits file
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("logged"); // the log line's end, "" = none
        const QString g = "Coffee/Size_3/GrindWeight";
        QTest::newRow("grind exactly the limit") << g << "" << "125.0" << "125.0" << "125.0" << "";
        // A highest value named in the file replaces 125.0, and its text is stored as it stands:
        // "100", not "100.0".
        QTest::newRow("grind own limit") << g << "" << "100" << "110.5" << "100" << g + " 110.5 is above the highest 100 - held at 100";
        // A highest value that is present but not a number switches the check off, so 140 stays.
        // This differs from the next row, where the key is missing and 125.0 applies.
        QTest::newRow("grind limit not a number") << g << "" << "lots" << "140" << "140" << "";
        QTest::newRow("grind no limit: 125.0") << g << "" << "" << "140" << "125.0" << g + " 140 is above the highest 125.0 - held at 125.0";
        QTest::newRow("grind -21.3") << g << "5.0" << "125.0" << "-21.3" << "-21.3"
                                     << g + " -21.3 is below the lowest 5.0 - left as it is, that size will not be brewed";
        const QString v = "Coffee/Size_1/Volume";
        QTest::newRow("volume -14") << v << "4.0" << "64.0" << "-14" << "-14"
                                    << v + " -14 is below the lowest 4.0 - left as it is, that size will not be brewed";
        QTest::newRow("volume 1e9") << v << "4.0" << "64.0" << "1e9" << "64.0" << v + " 1e9 is above the highest 64.0 - held at 64.0";
        QTest::newRow("volume without limits") << v << "" << "" << "1e9" << "1e9" << "";
        QTest::newRow("volume no number: left") << v << "4.0" << "64.0" << "lots"
                                                 << "lots" << v + " \"lots\" is not a number - left as it is, that size will not be brewed";
        const QString p = "Coffee/Size_2/PreInfusionVolume";
        QTest::newRow("pre-infusion 900") << p << "0.0" << "8.0" << "900" << "8.0" << p + " 900 is above the highest 8.0 - held at 8.0";
        const QString r = "Coffee/Size_5/BrewRate";
        QTest::newRow("brew rate -37") << r << "10" << "60" << "-37" << "-37"
                                       << r + " -37 is below the lowest 10 - left as it is, that size will not be brewed";
        QTest::newRow("brew rate in range") << r << "10" << "60" << "36" << "36" << "";
        const QString w = "HotWater/Size_4/Volume";
        QTest::newRow("hot water 100") << w << "2.0" << "64.0" << "100" << "64.0" << w + " 100 is above the highest 64.0 - held at 64.0";
        const QString t = "Powder/Size_1/Time";
        QTest::newRow("powder time 31") << t << "0" << "30" << "31" << "30" << t + " 31 is above the highest 30 - held at 30";
        // The recipe-wide finish-rinse volume, whole millilitres; 0 is no rinse.
        const QString f = "Coffee/FinishRinseVolume";
        QTest::newRow("finish rinse 99999") << f << "75.0" << "300" << "99999" << "300" << f + " 99999 is above the highest 300 - held at 300";
        // This value belongs to the whole recipe and not to one size, so the log line says that
        // the recipe will not be brewed.
        QTest::newRow("finish rinse 50") << f << "75.0" << "300" << "50" << "50"
                                         << f + " 50 is below the lowest 75.0 - left as it is, the recipe will not be brewed";
        // 0 lies below the lowest value of 75.0 but is allowed and not logged, since it means no
        // rinse.
        QTest::newRow("finish rinse 0: none") << f << "75.0" << "300" << "0" << "0" << "";
        QTest::newRow("finish rinse 300") << f << "75.0" << "300" << "300" << "300" << "";
    }

    void valueLimits()
    {
        QFETCH(QString, key);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, stored);
        QFETCH(QString, logged);
        writeLibrary({{"A", 1, true, true, "Bean", "15.9"}});
        {
            QSettings store(working() + "recipes.ini", QSettings::IniFormat);
            store.setValue("A/" + key, stored);
        }
        QList<QPair<QString, QVariant>> limits{{"Version", 1}};
        // Limits are kept per value and not per size, so the size part is cut out:
        // "Coffee/Size_3/GrindWeight" becomes "Coffee/GrindWeight". A key with a single slash,
        // such as "Coffee/FinishRinseVolume", has no size part and is used unchanged.
        const QString name = key.count('/') == 1 ? key : key.section('/', 0, 0) + '/' + key.section('/', 2);
        if (!min.isEmpty())
            limits << qMakePair("MinMaxValues/Min/" + name, QVariant(min));
        if (!max.isEmpty())
            limits << qMakePair("MinMaxValues/Max/" + name, QVariant(max));
        writeIni(AppPaths.calibrationsIniWorkingGet(false) + "RecipeLibraryLimits.ini", limits);
        // Warnings are collected over the whole run, so earlier ones are dropped right before the
        // load; otherwise the count of one line below would include those of previous rows.
        TestRoot::clearCapturedWarnings();
        RecipeController.init(view);
        // Compares text, so "125.0" and "125" would count as different. This also shows that
        // untouched values keep their spelling, as with "1e9".
        QTEST(readIni(working() + "recipes.ini", "A/" + key).toString(), "after");
        const QStringList lines = TestRoot::capturedWarnings().filter("Recipe store: ");
        if (logged.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.at(0).endsWith("Recipe store: A/" + logged), qPrintable(lines.at(0)));
        }
    }

    // The recipe's own setters hold what they store within the same limits
    // (the editing screens, and a writer from outside).
    void settersRefuseOutOfRange_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("grind 200 refused") << "grind" << "200" << "15.9";
        QTest::newRow("grind 20 taken") << "grind" << "20" << "20";
        QTest::newRow("brew rate -37 refused") << "rate" << "-37" << "36";
        QTest::newRow("brew rate 40 taken") << "rate" << "40" << "40";
        QTest::newRow("grind no number refused") << "grind" << "x" << "15.9";
        QTest::newRow("finish rinse 99999 ml refused") << "rinse" << "99999" << "100";
        QTest::newRow("finish rinse 50 ml refused") << "rinse" << "50" << "100";
        QTest::newRow("finish rinse 150 ml taken") << "rinse" << "150" << "150";
        QTest::newRow("finish rinse 0: none") << "rinse" << "0" << "0";
    }

    void settersRefuseOutOfRange()
    {
        QFETCH(QString, what);
        QFETCH(QString, value);
        writeLibrary({{"A", 1, true, true, "Bean", "15.9"}});
        {
            QSettings store(working() + "recipes.ini", QSettings::IniFormat);
            store.setValue("A/Coffee/Size_1/BrewRate", "36");
            store.setValue("A/Coffee/FinishRinseVolume", "100");
        }
        // No highest grind weight is given here, so the refusal of 200 shows that the setter
        // applies a bound even when the file names none.
        writeIni(AppPaths.calibrationsIniWorkingGet(false) + "RecipeLibraryLimits.ini",
                 {{"Version", 1}, {"MinMaxValues/Min/Coffee/BrewRate", "10"}, {"MinMaxValues/Max/Coffee/BrewRate", "60"},
                  {"MinMaxValues/Min/Coffee/GrindWeight", "5.0"}, {"MinMaxValues/Min/Coffee/FinishRinseVolume", "75.0"},
                  {"MinMaxValues/Max/Coffee/FinishRinseVolume", "300"}});
        RecipeController.init(view);
        Recipe_c *recipe = RecipeController.recipeFromId("A");
        QVERIFY(recipe);
        const Locale_c::MeasurementUnits units = Locale.measurementUnits();
        // setFinishRinseVolume() takes the value in the current units, and the rows are in
        // millilitres. The units are put back before the final check, because a failing check
        // leaves the function at once.
        Locale.setMeasurementUnits(Locale_c::Metric);
        if (what == "grind")
            recipe->recipeCoffee()->setGrindWeightCoffee(0, value);
        else if (what == "rinse")
            recipe->setFinishRinseVolume(value.toFloat());
        else
            recipe->recipeCoffee()->setBrewRateCoffee(0, value);
        Locale.setMeasurementUnits(units);
        const QString key = what == "grind" ? "A/Coffee/Size_1/GrindWeight"
                            : what == "rinse" ? "A/Coffee/FinishRinseVolume" : "A/Coffee/Size_1/BrewRate";
        // Reads the settings object and not the file, as nothing has been saved at this point.
        QTEST(RecipeController.recipeSettings()->getValue(key).toString(), "stored");
    }

    // ---- beverage start and multi-brew
    void brewCycles_data()
    {
        QTest::addColumn<QString>("grind");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("cycles");
        // The expected counts agree with one cycle per started 45 g: 40 g gives 1, 40 g with 20 %
        // bold is 48 g and gives 2, exactly 90 g still gives 2, and 90.5 g gives 3.
        QTest::newRow("40 g bold 20 %") << "40" << true << 2;
        QTest::newRow("40 g") << "40" << false << 1;
        QTest::newRow("90 g") << "90" << false << 2;
        QTest::newRow("90.5 g") << "90.5" << false << 3;
        QTest::newRow("0 g") << "0" << false << 0; // no coffee: one start, no plan
    }

    // Starts one beverage and then plays the board's part: each brewing report followed by an idle
    // report ends one cycle, and the idle report is what lets the controller start the next. The
    // recorded starts are checked only at the end.
    void brewCycles()
    {
        QFETCH(QString, grind);
        QFETCH(bool, bold);
        QFETCH(int, cycles);
        writeLibrary({{"A", 1, true, true, "Bean", grind}, {"B", 2}});
        writeFeatures({{"BoldAvailableToRecipes", "true"}, {"BoldValue", 20}});
        RecipeController.init(view);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_MAIN_UI);
        RecipeController.setCurrentRecipeIndex(0);
        // Sizes count from 0, so 4 is Size_5.
        RecipeController.setCurrentSize(4);
        QCOMPARE(int(BeverageManager.getMultiBrewRecipeTotalCount(RecipeController.currentRecipe(), 4, bold)), cycles);
        RecipeController.startBeverage(bold, false);
        QCOMPARE(RecipeController.getMultiBrewEnabled(), cycles > 1);
        // At 0 g the count is 0, yet the beverage is still started once.
        const int starts = qMax(cycles, 1);
        // The screen selects another recipe and size meanwhile.
        RecipeController.setCurrentRecipeIndex(1);
        RecipeController.setCurrentSize(0);
        // Runs once per expected start. The last round reports idle when no cycle is left, so a
        // start too many would be recorded and fail the size check below.
        for (int i = 1; i < starts + 1; ++i) {
            sim.send(BoardSimulator::machineStatus(0, 3));
            QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_START);
            sim.send(BoardSimulator::machineStatus(0, 0));
            QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
            // The brew state may turn idle before the controller has acted on it; the wait lets
            // the next start happen before the following brewing report.
            QTest::qWait(20);
        }
        QCOMPARE(sequencer.starts.size(), starts);
        for (int i = 0; i < starts; ++i) {
            QCOMPARE(sequencer.starts.at(i).recipe, QString("A"));
            QCOMPARE(sequencer.starts.at(i).size, 4);
            QCOMPARE(sequencer.starts.at(i).bold, bold);
            // Only the last cycle starts with no cycle left (it gets the finish rinse).
            QCOMPARE(sequencer.starts.at(i).startsLeft == 0, i == starts - 1);
            QCOMPARE(sequencer.starts.at(i).additional, i > 0);
        }
        QVERIFY(!RecipeController.getMultiBrewEnabled());
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
    }

    void planEndsEarly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("starts");
        QTest::newRow("grinder over-current") << "grinder" << 1;
        QTest::newRow("stop") << "stop" << 1;
        QTest::newRow("abort") << "abort" << 1;
        QTest::newRow("idle check while brewing") << "brewing" << 1;
    }

    // At 120 g the plan has three cycles, so two are left after the first start. Each row disturbs
    // the plan in its own way, then sends the idle report that would otherwise start the second
    // cycle, and expects that no start follows.
    void planEndsEarly()
    {
        QFETCH(QString, how);
        writeLibrary({{"A", 1, true, true, "Bean", "120"}});
        RecipeController.init(view);
        // Every product is reported in the left hopper, so that the over-current set on the left
        // grinder concerns this recipe.
        RecipeController.hopperPositionGet = [](const QString &, quint8) { return quint8(ControlBoard_c::HOPPER_LEFT); };
        RecipeController.setCurrentSize(2);
        RecipeController.startBeverage(false, false);
        QCOMPARE(RecipeController.getMultiBrewStartsLeft(), quint8(2));
        if (how == "grinder")
            ControlBoardTestAccess::setGrinderError(ControlBoard_c::GRINDER_LEFT, ControlBoard_c::GRINDER_ERROR_OVERCURRENT);
        if (how == "stop")
            RecipeController.stopBrew();
        if (how == "abort")
            RecipeController.abortBrew(true);
        if (how == "brewing") {
            sim.send(BoardSimulator::machineStatus(0, 3));
            QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_START);
            // Called by name on the same thread, so it runs at once and its effect can be checked
            // on the next line. While the board is brewing, the check must neither start a cycle
            // nor end the plan.
            QMetaObject::invokeMethod(&RecipeController, "slot_MachineStatusMultiBrewIdleCheck");
            QCOMPARE(sequencer.starts.size(), 1);
            QVERIFY(RecipeController.getMultiBrewEnabled());
            // This row's plan is still alive, so it is ended by a stop; that is why the row also
            // expects one stop below.
            RecipeController.stopBrew();
        } else {
            sim.send(BoardSimulator::machineStatus(0, 3));
            QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_START);
        }
        sim.send(BoardSimulator::machineStatus(0, 0));
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        // That nothing starts cannot be polled for, so the test gives a late start time to appear.
        QTest::qWait(50);
        QTEST(int(sequencer.starts.size()), "starts");
        QVERIFY(!RecipeController.getMultiBrewEnabled());
        QCOMPARE(sequencer.stops, how == "stop" || how == "brewing" ? 1 : 0);
        QCOMPARE(sequencer.aborts, how == "abort" ? 1 : 0);
        ControlBoardTestAccess::setGrinderError(ControlBoard_c::GRINDER_LEFT, ControlBoard_c::GRINDER_ERROR_NONE);
    }

    // A change from brewing to idle that the controller did not begin, such as a brew started
    // elsewhere, must not be taken for the end of a planned cycle.
    void idleWithoutPlanStartsNothing()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(view);
        sim.send(BoardSimulator::machineStatus(0, 3));
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_START);
        sim.send(BoardSimulator::machineStatus(0, 0));
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        QTest::qWait(50);
        QVERIFY(sequencer.starts.isEmpty());
    }

    // ---- external orders
    void externalOrders()
    {
        writeLibrary({{"A", 1}});
        RecipeController.init(view);
        ControlBoardTestAccess::setReadyInputs();
        ControlBoard.readyStatusUpdate();
        QVERIFY(ControlBoard.readyStatusGet());
        QSignalSpy active(&RecipeController, &RecipeController_c::sig_ScanDispenseActiveChanged);
        QSignalSpy pending(&RecipeController, &RecipeController_c::sig_ScanDispensePendingChanged);
        QSignalSpy notAvailable(&RecipeController, &RecipeController_c::sig_ExtRecipeCommandNotAvailable);
        RecipeController.slot_ExternalRecipeFound("A", 1, true, false, "QUELM");
        QCOMPARE(notAvailable.count(), 0);
        // Both signals come once for the first order, although it ends with active set and pending
        // not set. The second order, from another source, turns the two around.
        QCOMPARE(active.count(), 1);
        QCOMPARE(pending.count(), 1);
        QVERIFY(RecipeController.property("scanDispenseActive").toBool());
        QVERIFY(!RecipeController.property("scanDispensePending").toBool());
        RecipeController.slot_ExternalRecipeFound("A", 2, false, false, "OTHER");
        QVERIFY(!RecipeController.property("scanDispenseActive").toBool());
        QVERIFY(RecipeController.property("scanDispensePending").toBool());
        // The unknown id and size 5, one past the last index 4, each report that the recipe is not
        // available. The expected warning is set only before the size case.
        RecipeController.slot_ExternalRecipeFound("nope", 3, false, false, "QUELM");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: size 5"));
        RecipeController.slot_ExternalRecipeFound("A", 5, false, false, "QUELM");
        QCOMPARE(notAvailable.count(), 2);
        // A refused order leaves the stored one alone: id A and size 2 still come from the second
        // order.
        QCOMPARE(RecipeController.property("scanDispenseRecipeSize").toUInt(), 2u);
        QCOMPARE(RecipeController.property("scanDispenseRecipeId").toString(), QString("A"));
        RecipeController.scanDispenseVariableClear();
        QCOMPARE(RecipeController.property("scanDispenseRecipeId").toString(), QString());
    }
};

// The test class with Q_OBJECT is defined in this source file and not in a header, so the
// generated moc code has to be included after it.
DU_TEST_GUI_MAIN(TestRecipeController)
#include "tst_recipecontroller.moc"
