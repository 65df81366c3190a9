/*
 * Loads the recipe library from its ini stores, sorts and filters it into the lists used by the
 * screens and the remote link, and starts beverages, including multi-brew series. init() has to
 * run first: it opens the limits, updates the working files, loads the recipes and then connects
 * the signals. loadRecipes() replaces the recipe objects as a set and derives the setup, link and
 * main lists in that order. A start with several cycles leaves a plan in m_MultiBrewStartParams,
 * which the control board's idle check works through cycle by cycle.
 */
#include "RecipeController.h"

#include "AppPaths.h"
#include "BeverageSequencer.h"
#include "ControlBoard.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "LibraryReset.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "Product.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "QuelmLogging.h"
#include "RecipeCoffee.h"
#include "RecipeValueLimits.h"
#include "RecipeHotWater.h"
#include "RecipePowder.h"
#include "Settings.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

// A global object, constructed before main(). The order in which globals of different source files
// are built is not fixed, so the constructor only logs, and the work that needs AppPaths or other
// globals waits for init().
RecipeController_c RecipeController;

QMutex *recipeListMutexGet()
{
    // Created on first use and never deleted, so it is still there while other globals are
    // destroyed at exit. It is recursive because a thread that holds it while using recipes may
    // call recipeListQUELMlink() and its companions, which lock it again.
    static QMutex *mutex = new QMutex(QMutex::Recursive);
    return mutex;
}

const QStringList RecipeController_c::obsoleteFileNames = {
    "1_SI_bev_Graphic_spirals.png", "2_SI_bev_Graphic_sun.png", "3_SI_bev_Graphic1_sunburst.png",
    "4_SI_bev_Graphic4_mountain.png", "5_SI_bev_Graphic_hotwater.png", "ceramic_dark_730x730.png",
    "ceramic_decaf_730x730.png", "ceramic_light_730x730.png", "ceramic_medium_730x730.png",
    "ceramic_regular_730x730.png", "overhead_dark_730x730.png", "overhead_decaf_730x730.png",
    "overhead_light_730x730.png", "overhead_medium_730x730.png", "overhead_regular_730x730.png",
    "SI_bev_Facet_Coffee1_org.png", "SI_bev_Facet_Coffee1_ple.png", "SI_bev_Facet_Coffee2_grn.png",
    "SI_bev_Facet_Coffee2_yel.png", "SI_bev_Facet_HotWater_red.png", "ToGo_dark_730x730.png",
    "ToGo_decaf_730x730.png", "ToGo_light_730x730.png", "ToGo_medium_730x730.png", "ToGo_regular_730x730.png"};

RecipeController_c::RecipeController_c(QObject *parent) : QObject(parent)
{
    quelm::debugBeforeMain(QStringLiteral("RecipeController_c::RecipeController_c()"));
}

RecipeController_c::~RecipeController_c() = default;

// Returns a fresh store for the caller to assign back to its member. The old one is disconnected
// at once, so it can no longer report changes here, but is deleted only when control returns to
// the event loop. That makes a reload possible from within a signal of that same store.
Settings_c *RecipeController_c::openStore(Settings_c *old, const QString &folder, const QString &defaults, const QString &fileName)
{
    if (old) {
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
    }
    auto *store = new Settings_c(true, folder, defaults, this);
    store->loadSettings(fileName, QString());
    return store;
}

// Runs on the GUI thread once the other global controllers exist. The order matters: the limits
// must be open before recipeCheck(), and the files must be in place before loadRecipes(). The
// signal connections come last, so nothing arrives while the lists are being built.
void RecipeController_c::init(QQuickReload_c *view)
{
    m_view = view;
    Recipe_c::init();
    m_defaultRecipeFilePath = AppPaths.recipesIniDefault();
    m_recipeFilePath = AppPaths.recipesIniWorkingGet(false);
    m_recipeLibLimits = openStore(m_recipeLibLimits, AppPaths.calibrationsIniWorkingGet(false), AppPaths.calibrationsIniDefault(),
                                  QStringLiteral("RecipeLibraryLimits.ini"));
    // A reset cut short leaves the old recipes in ".previous": they come
    // back before the defaults could fill the gap.
    if (LibraryReset::restoreInterrupted(m_recipeFilePath, QStringLiteral("recipes.ini")))
        ErrorLog_c::write(QStringLiteral("Recipes restored from an interrupted reset"), ErrorLog_c::EVENT_SEVERITY_WARNING);
    AppPaths_c::checkAndUpdateFiles(m_defaultRecipeFilePath, m_recipeFilePath, true);
    AppPaths_c::checkAndUpdateFiles(AppPaths.contentImagesRecipesDefault(), AppPaths.contentImagesRecipesWorkingBaseGet(false), true);

    loadRecipes();
    // Needs both the recipes and the limits. It corrects stored values directly, and as the
    // recipes cache no parameters they show the corrected value on the next read.
    recipeCheck();
    setCurrentRecipeIndex(0);

    // Products and the machine's ready state both affect what can be offered, so their signals are
    // passed on as recipeModelChanged. Qt::UniqueConnection keeps a repeated init() from
    // connecting a pair twice.
    connect(&ProductController, &ProductController_c::productModelChanged, this, &RecipeController_c::recipeModelChanged,
            Qt::UniqueConnection);
    connect(&ControlBoard, &ControlBoard_c::signalReadyStatusUpdate, this, &RecipeController_c::recipeModelChanged, Qt::UniqueConnection);
    connect(&ControlBoard, &ControlBoard_c::signalReadyHotWaterStatusUpdate, this, &RecipeController_c::recipeModelChanged,
            Qt::UniqueConnection);
    // The same board signal is used a second time, to bring the selected recipe's readiness up to
    // date.
    connect(&ControlBoard, &ControlBoard_c::signalReadyStatusUpdate, this, &RecipeController_c::slot_CurrentReadyStatusUpdate,
            Qt::UniqueConnection);
    connect(&ControlBoard, &ControlBoard_c::sig_MachineStatusMultiBrewIdleCheck, this,
            &RecipeController_c::slot_MachineStatusMultiBrewIdleCheck, Qt::UniqueConnection);
    connect(this, &RecipeController_c::signalRecipeSentSuccess, &ControlBoard, &ControlBoard_c::slot_RecipeSentSuccess,
            Qt::UniqueConnection);
    connect(&ControlBoard, &ControlBoard_c::sig_HopperLevelReceived, this, &RecipeController_c::onCoffeeHopperChanged,
            Qt::UniqueConnection);
    connect(&ControlBoard, &ControlBoard_c::signalMachSettingsHopperLevelMonitoringChanged, this,
            &RecipeController_c::onCoffeeHopperChanged, Qt::UniqueConnection);
    connect(&Model, &Model_c::signalCustomerModelChanged, this, &RecipeController_c::customerModelChanged, Qt::UniqueConnection);
    // The engine's states drive the export and import modes of this library's USB jobs.
    connect(&ImportExport, &ImportExport_c::sig_StateChange, this, &RecipeController_c::slot_HandleImportExportStateChange,
            Qt::UniqueConnection);
    // The machine model asks whether a multi-brew plan runs when a brew ends.
    ControlBoard.services().multiBrewActive = [this] { return m_MultiBrewStartParams.multiBrew; };

    // Writes the default into a configuration that lacks the key. The value matches the fallback
    // in finishRinseAvailableToRecipes(), so the answer is the same before and after. The store
    // pointer is valid here because loadRecipes() opened it.
    if (!m_recipeGlobalFeatureConfig->exists(QStringLiteral("FinishRinseAvailableToRecipes"))) {
        m_recipeGlobalFeatureConfig->setValue(QStringLiteral("FinishRinseAvailableToRecipes"), QStringLiteral("true"));
        m_recipeGlobalFeatureConfig->saveModified(false);
    }
    cleanOldFiles(obsoleteFileNames);
    m_bInitialized = true;
    qDebug().noquote() << "RecipeController_c::init" << m_allRecipesList.size() << "recipes," << m_mainUiRecipesList.size()
                       << "offered";
}

// Objects of the previous load stay alive until the load after this one, and
// are deleted under the list mutex, so a link thread that took them from the
// list (and holds the mutex while it uses them) never sees a deleted one.
void RecipeController_c::retire(const QList<Recipe_c *> &recipes)
{
    QMutexLocker lock(recipeListMutexGet());
    for (Recipe_c *r : qAsConst(m_retiredRecipes))
        delete r;
    m_retiredRecipes = recipes;
    for (Settings_c *s : qAsConst(m_retiredStores))
        delete s;
    m_retiredStores.clear();
}

// Builds the library anew; also the way to pick up another access level or locale. It retires the
// old objects, opens the stores, repairs missing flags, creates and sorts the recipes, derives the
// lists and finally tells QML to read everything again.
void RecipeController_c::loadRecipes()
{
    // A copy, because the member list is cleared before the objects are handed to retire().
    // Disconnecting them first keeps late signals of old recipes from acting on the new library.
    QList<Recipe_c *> old = m_allRecipesList;
    for (Recipe_c *r : qAsConst(old))
        disconnect(r, nullptr, this, nullptr);
    {
        QMutexLocker lock(recipeListMutexGet());
        m_allRecipesList.clear();
        m_setupFilteredRecipesList.clear();
        m_QUELMLINKRecipesList.clear();
        m_mainUiRecipesList.clear();
    }
    // Has to run before the current stores are added to m_retiredStores. retire() empties that
    // list, and would otherwise delete stores that the recipes just retired still use.
    retire(old);
    // The stores of the old objects stay with them until they are deleted.
    for (Settings_c *s : {m_recipeSettings, m_recipeLocaleSettings}) {
        if (s) {
            disconnect(s, nullptr, this, nullptr);
            m_retiredStores << s;
        }
    }
    m_recipeSettings = nullptr;
    m_recipeLocaleSettings = nullptr;

    bool rebuilt = false;
    m_recipeSettings = new Settings_c(true, m_recipeFilePath, m_defaultRecipeFilePath, this);
    // At factory level a separate recipe file is loaded and the locale store stays null. At other
    // levels the companion file is chosen by locale name: for "de_DE" it is recipes_de_DE.ini,
    // opened only if it exists.
    if (Password.accessLevel() == Password_c::FACTORY) {
        rebuilt = m_recipeSettings->loadSettings(QStringLiteral("recipes_fact.ini"), QString());
    } else {
        rebuilt = m_recipeSettings->loadSettings(QStringLiteral("recipes.ini"), QString());
        const QString companion = QStringLiteral("recipes_") + Locale.localeName() + QStringLiteral(".ini");
        if (QFileInfo::exists(m_recipeFilePath + companion)) {
            m_recipeLocaleSettings = new Settings_c(true, m_recipeFilePath, m_defaultRecipeFilePath, this);
            m_recipeLocaleSettings->loadSettings(companion, QString());
        }
    }

    m_sortOrderSettings = openStore(m_sortOrderSettings, m_recipeFilePath, m_defaultRecipeFilePath,
                                    QStringLiteral("BeveragesOfferedSortOrder.ini"));
    connect(m_sortOrderSettings, &Settings_c::sigModifiedChanged, this, &RecipeController_c::modifiedChanged);
    // The sort order file is the same at every access level. These two groups are removed from it
    // whenever the level is not FACTORY, and the file is saved only if one of them was found.
    if (Password.accessLevel() != Password_c::FACTORY) {
        for (const QString &group : {QStringLiteral("Factory_Hot_Coffee"), QStringLiteral("Factory_Iced_Coffee")}) {
            if (m_sortOrderSettings->childGroups().contains(group)) {
                m_sortOrderSettings->removeKeyRecursive(group);
                m_sortOrderSettings->sync();
                m_sortOrderSettings->saveModified(false);
            }
        }
    }
    m_recipeGlobalFeatureConfig = openStore(m_recipeGlobalFeatureConfig, m_recipeFilePath, m_defaultRecipeFilePath,
                                            QStringLiteral("globalRecipeFeaturesConfig.ini"));
    connect(m_recipeGlobalFeatureConfig, &Settings_c::sigModifiedChanged, this, &RecipeController_c::modifiedChanged);

    if (m_recipeSettings->wasDamaged())
        EventManager.activate(DRAVEL_EVENT_ID_RECIPE_STORE_DAMAGED);
    if (recipeIds().isEmpty() || rebuilt) {
        // One reset per load: a reset whose own load finds no recipe again
        // leaves the library empty.
        if (!m_resetRunning && resetDefaultRecipes())
            return;
        qWarning() << "RecipeController_c::loadRecipes - the recipe store" << (rebuilt ? "was rebuilt from its defaults" : "is empty");
    }

    // Comes before the recipes are created, so each of them finds both option flags in its group.
    recipeBoldAndLeaveRoomCheck();
    // QMap keeps its keys in ascending order, which does the sorting. It holds one recipe per key,
    // so recipes with a number already taken are collected separately and merged in below.
    QMap<int, Recipe_c *> bySortIndex;
    QList<Recipe_c *> unordered;
    for (const QString &id : recipeIds()) {
        auto *recipe = new Recipe_c(id, m_recipeSettings, m_recipeLocaleSettings, this);
        // The controller deletes recipes itself through retire(); without this the QML engine
        // could claim one handed to a script and collect it.
        QQmlEngine::setObjectOwnership(recipe, QQmlEngine::CppOwnership);
        connect(recipe, &Recipe_c::modifiedChanged, this, &RecipeController_c::modifiedChanged);
        connect(recipe, &Recipe_c::enabledChanged, this, &RecipeController_c::recipeModelChanged);
        connect(recipe, &Recipe_c::enabledUserChanged, this, &RecipeController_c::recipeModelChanged);
        connect(recipe, &Recipe_c::nameChanged, this, &RecipeController_c::onRecipeRenamed);
        connect(recipe, &Recipe_c::productIdRefChanged, this, &RecipeController_c::onRecipeCoffeeHopperChanged);
        const int s = recipe->sortIndex();
        if (bySortIndex.contains(s)) {
            // Two recipes with one sort index: both stay, the later one behind.
            qWarning() << "RecipeController_c::loadRecipes - duplicate SortIndex" << s << "of" << id << "and"
                       << bySortIndex.value(s)->recipeId() << "; placed after it";
            unordered << recipe;
            continue;
        }
        bySortIndex.insert(s, recipe);
    }
    m_sortOrderSettings->saveModified(false);
    m_sortOrderSettings->sync();
    QList<Recipe_c *> all = bySortIndex.values();
    // Each late recipe goes in front of the first one with a larger index, or to the end. With
    // indices 1, 2, 3 in place, a second 2 lands between 2 and 3, and a third 2 lands behind the
    // second, so recipes of equal index keep the order of the store.
    for (Recipe_c *late : qAsConst(unordered)) {
        int at = all.size();
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i)->sortIndex() > late->sortIndex()) {
                at = i;
                break;
            }
        }
        all.insert(at, late);
    }
    m_allRecipesList = all;

    // The order of these calls counts. The setup list settles and saves the positions, the link
    // list reads them, and the main list is filtered from the setup list.
    setSetupFilteredRecipesList();
    setQUELMlinkRecipesList();
    setMainUiRecipesList();
    // Points QML at the new objects while the old ones are still alive in m_retiredRecipes.
    refreshContextProperties();
    updateCoffeeHopperStatus(true);
    // The option values come from a store that was just replaced, so each is announced even though
    // no setter ran.
    emit signalBoldAvailableToRecipesChanged();
    emit signalBoldValueChanged();
    emit signalLeaveRoomAvailableToRecipesChanged();
    emit signalLeaveRoomValueChanged();
    emit signalFinishRinseAvailableToRecipesChanged();
    emit signalFinishRinseValueChanged();
    emit recipeModelChanged();
    AppPaths_c::flushFileSystemsInBackground();
}

// Each top-level group of the store is a recipe except "General", which is where Qt's ini format
// puts keys without a group.
QStringList RecipeController_c::recipeIds() const
{
    if (!m_recipeSettings)
        return {};
    QStringList groups = m_recipeSettings->childGroups();
    groups.removeAll(QStringLiteral("General"));
    return groups;
}

// Searches the whole library whatever list mode is set, and updates the readiness of the recipe
// found, so a caller on the GUI thread can read the flag straight away. Returns null for an
// unknown id.
Recipe_c *RecipeController_c::recipeFromId(const QString &recipeId)
{
    for (Recipe_c *r : qAsConst(m_allRecipesList)) {
        if (r->recipeId() == recipeId) {
            r->readyForUseUpdate(r);
            return r;
        }
    }
    return nullptr;
}

// Returns the list that m_currentRecipeIndex counts in. The same index can mean another recipe
// after a change of mode, which is why setRecipeModelMode() checks it again.
QList<Recipe_c *> RecipeController_c::recipeList() const
{
    switch (m_recipeModelMode) {
    case RECIPE_MODEL_SETUP_FILTERED:
        return m_setupFilteredRecipesList;
    case RECIPE_MODEL_MAIN_UI:
        return m_mainUiRecipesList;
    default:
        return m_allRecipesList;
    }
}

// Null when the index does not fit the active list, such as in an empty library. Callers must test
// for that. Each call also updates the recipe's readiness.
Recipe_c *RecipeController_c::currentRecipe()
{
    const QList<Recipe_c *> list = recipeList();
    if (m_currentRecipeIndex < 0 || m_currentRecipeIndex >= list.size())
        return nullptr;
    Recipe_c *r = list.at(m_currentRecipeIndex);
    r->readyForUseUpdate(r);
    return r;
}

void RecipeController_c::setCurrentRecipeIndex(int index)
{
    if (index < 0)
        return;
    // An index past the end selects the first recipe: 7 in a list of five becomes 0. A negative
    // one is ignored and leaves the selection alone.
    if (index >= recipeList().size())
        index = 0;
    if (index == m_currentRecipeIndex)
        return;
    m_currentRecipeIndex = index;
    // The context properties are switched before the signals go out, so a handler that reads
    // CurrentRecipe already gets the new recipe.
    refreshContextProperties();
    emit currentRecipeIndexChanged();
    emit currentRecipeChanged();
}

void RecipeController_c::setCurrentSize(int index)
{
    if (index == m_currentSizeIndex)
        return;
    m_currentSizeIndex = index;
    emit currentSizeChanged();
}

void RecipeController_c::setRecipeModelMode(enum_RecipeModelMode mode)
{
    m_recipeModelMode = mode;
    // These counts look at the recipes' switches as they are now, while the lists date from their
    // last build. The check further down holds the index against the list itself, so it has to
    // pass both.
    if (mode == RECIPE_MODEL_SETUP_FILTERED && m_currentRecipeIndex >= setupFilteredListCount())
        m_currentRecipeIndex = 0;
    else if (mode == RECIPE_MODEL_MAIN_UI && m_currentRecipeIndex >= mainUiListCount())
        m_currentRecipeIndex = 0;
    if (m_currentRecipeIndex >= recipeList().size())
        m_currentRecipeIndex = 0;
    refreshContextProperties();
    // Sent even if the index kept its number, because the recipe behind it may be a different one
    // in the new mode.
    emit currentRecipeIndexChanged();
    emit recipeModelChanged();
}

// Repairs the index first, which also happens when there is no view yet. After that it publishes
// the selected recipe, its three views and its product under fixed names in the root context,
// where any QML file can use them. It has to run whenever the selection, the mode or the recipe
// objects change.
void RecipeController_c::refreshContextProperties()
{
    const QList<Recipe_c *> list = recipeList();
    if (m_currentRecipeIndex < 0 || m_currentRecipeIndex >= list.size())
        m_currentRecipeIndex = 0;
    if (!m_view || !m_view->engine())
        return;
    QQmlContext *context = m_view->engine()->rootContext();
    if (list.isEmpty()) {
        // Never leave the screens pointing at objects of an earlier load.
        for (const char *name : {"CurrentRecipe", "RecipeCoffee", "RecipePowder", "RecipeHotWater", "RecipeProduct"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
        return;
    }
    Recipe_c *r = list.at(m_currentRecipeIndex);
    context->setContextProperty(QStringLiteral("CurrentRecipe"), QVariant::fromValue<QObject *>(r));
    context->setContextProperty(QStringLiteral("RecipeCoffee"), QVariant::fromValue<QObject *>(r->recipeCoffee()));
    context->setContextProperty(QStringLiteral("RecipePowder"), QVariant::fromValue<QObject *>(r->recipePowder()));
    context->setContextProperty(QStringLiteral("RecipeHotWater"), QVariant::fromValue<QObject *>(r->recipeHotWater()));
    context->setContextProperty(QStringLiteral("RecipeProduct"), QVariant::fromValue<QObject *>(r->recipeProduct()));
}

void RecipeController_c::slot_CurrentReadyStatusUpdate()
{
    // Called for its side effect: currentRecipe() updates the readiness of the selected recipe,
    // and the pointer is not needed.
    currentRecipe();
}

// ---- lists

int RecipeController_c::offeredPosition(Recipe_c *recipe, int i, int n, const QMap<int, Recipe_c *> &taken) const
{
    int p = m_sortOrderSettings->getValue(recipe->recipeId() + QStringLiteral("/General/SortOrder"), n + i).toInt();
    if (taken.contains(p)) {
        int j = 1;
        while (taken.contains(j))
            ++j;
        p = j;
    }
    return p;
}

// Assigns each enabled recipe a position of its own and writes it back, so the order survives a
// restart and later readers find no duplicates. Recipes are visited in master order, so of two
// that claim one position the earlier keeps it.
void RecipeController_c::setSetupFilteredRecipesList()
{
    m_setupFilteredRecipesList.clear();
    m_sortOrderSettings->saveModified(false);
    m_sortOrderSettings->sync();
    QMap<int, Recipe_c *> taken;
    const int n = m_allRecipesList.size();
    for (int i = 0; i < n; ++i) {
        Recipe_c *r = m_allRecipesList.at(i);
        if (r->enabled()) {
            const int p = offeredPosition(r, i, n, taken);
            taken.insert(p, r);
            m_sortOrderSettings->setValue(r->recipeId() + QStringLiteral("/General/SortOrder"), p);
        } else {
            // A disabled recipe loses its stored position. When it is enabled again it counts as
            // new and is placed by the n + i rule instead of returning to its old place.
            m_sortOrderSettings->removeKeyRecursive(r->recipeId());
        }
    }
    m_sortOrderSettings->saveModified(false);
    m_sortOrderSettings->sync();
    // Iterating a QMap follows the keys, so the list comes out in order of position.
    for (Recipe_c *r : qAsConst(taken)) {
        if (r->enabled())
            m_setupFilteredRecipesList << r;
    }
    emit recipeModelChanged();
}

// Applies the position rule of the setup list but writes nothing to the store. It fills a separate
// list, because this one is read under the mutex from other threads. The inner block releases the
// lock before the signal, so slots connected directly do not run while it is held.
void RecipeController_c::setQUELMlinkRecipesList()
{
    {
        QMutexLocker lock(recipeListMutexGet());
        m_QUELMLINKRecipesList.clear();
        QMap<int, Recipe_c *> taken;
        const int n = m_allRecipesList.size();
        for (int i = 0; i < n; ++i) {
            Recipe_c *r = m_allRecipesList.at(i);
            const int p = offeredPosition(r, i, n, taken);
            if (r->enabled())
                taken.insert(p, r);
        }
        m_QUELMLINKRecipesList = taken.values();
    }
    emit recipeModelChanged();
}

// Narrows the setup list to the recipes the user has switched on and keeps its order. The setup
// list must therefore be current before this is called.
void RecipeController_c::setMainUiRecipesList()
{
    slotUpdateHopperStatus();
    m_mainUiRecipesList.clear();
    for (Recipe_c *r : qAsConst(m_setupFilteredRecipesList)) {
        if (r->enabled() && r->enabledUser()) {
            r->readyForUseUpdate(r);
            m_mainUiRecipesList << r;
        }
    }
    emit recipeModelChanged();
}

void RecipeController_c::slotUpdateHopperStatus()
{
    updateCoffeeHopperStatus(true);
}

// Stores new positions, with recipe ids as keys and positions as values. Each entry is saved and
// announced separately, so an empty map has no effect at all. The lists are not rebuilt here; they
// take up the new order the next time they are set.
void RecipeController_c::setBeveragesOfferedSortOrder(const QVariantMap &sortedMap)
{
    for (auto it = sortedMap.cbegin(); it != sortedMap.cend(); ++it) {
        qDebug() << "setting iter.key() " + it.key() + "/General/SortOrder to " << it.value();
        m_sortOrderSettings->setValue(it.key() + QStringLiteral("/General/SortOrder"), it.value().toInt());
        m_sortOrderSettings->saveModified(false);
        m_sortOrderSettings->sync();
        emit sig_SortOrderSet();
    }
}

// The list of the active mode in the form QML can use as a model. Readiness is updated recipe by
// recipe, so delegates start from current flags.
QList<QObject *> RecipeController_c::recipeModel()
{
    QList<QObject *> list;
    for (Recipe_c *r : recipeList()) {
        r->readyForUseUpdate(r);
        list << r;
    }
    return list;
}

// Returns a copy taken under the lock. The copy protects the list but not the recipes in it, so a
// thread that goes on to use them must hold recipeListMutexGet() for as long as it does.
QList<Recipe_c *> RecipeController_c::recipeListQUELMlink() const
{
    QMutexLocker lock(recipeListMutexGet());
    return m_QUELMLINKRecipesList;
}

quint8 RecipeController_c::recipeListQUELMlinkCount() const
{
    QMutexLocker lock(recipeListMutexGet());
    return quint8(m_QUELMLINKRecipesList.size());
}

QString RecipeController_c::recipeListQUELMlinkId(quint8 index) const
{
    QMutexLocker lock(recipeListMutexGet());
    // An index past the end gives an empty id, which covers a list that became shorter between
    // asking for the count and asking for the id.
    return index < m_QUELMLINKRecipesList.size() ? m_QUELMLINKRecipesList.at(index)->recipeId() : QString();
}

// Counts the enabled recipes of the whole library, not the entries of the setup list, so it
// reflects a switch that was changed since that list was built.
int RecipeController_c::setupFilteredListCount() const
{
    int count = 0;
    for (const Recipe_c *r : m_allRecipesList)
        count += r->enabled() ? 1 : 0;
    return count;
}

int RecipeController_c::mainUiListCount() const
{
    int count = 0;
    for (const Recipe_c *r : m_setupFilteredRecipesList)
        count += r->enabledUser() ? 1 : 0;
    return count;
}

// The position within the active list, as setCurrentRecipeIndex() expects it. A recipe hidden by
// the current mode gives -1 even though it exists; allRecipeIndexFromId() finds it in the whole
// library.
int RecipeController_c::recipeIndexFromId(const QString &recipeId) const
{
    const QList<Recipe_c *> list = recipeList();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->recipeId() == recipeId)
            return i;
    }
    qDebug() << "RecipeController_c::recipeIndexFromId invalid recipeId!! " + recipeId;
    return -1;
}

int RecipeController_c::allRecipeIndexFromId(const QString &recipeId) const
{
    if (recipeId.isEmpty())
        return -1;
    for (int i = 0; i < m_allRecipesList.size(); ++i) {
        if (m_allRecipesList.at(i)->recipeId() == recipeId)
            return i;
    }
    qDebug() << "RecipeController_c::allRecipeIndexFromId recipeId!! not in master list " + recipeId;
    return -1;
}

QList<QObject *> RecipeController_c::recipesByCategory(int category) const
{
    QList<QObject *> list;
    for (Recipe_c *r : recipeList()) {
        if (int(r->category()) == category)
            list << r;
    }
    return list;
}

// ---- options and limits

bool RecipeController_c::readFlag(const char *key, bool fallback) const
{
    if (!m_recipeGlobalFeatureConfig)
        return fallback;
    const QVariant v = m_recipeGlobalFeatureConfig->getValue(QLatin1String(key), fallback ? QStringLiteral("true") : QStringLiteral("false"));
    return v.toString().toLower() == QLatin1String("true");
}

// Gives 0 for a missing key as well as for text that is no number, so a caller that must tell
// these from a real 0 has to ask exists() first.
float RecipeController_c::readFloat(const char *key) const
{
    return m_recipeGlobalFeatureConfig ? m_recipeGlobalFeatureConfig->getValue(QLatin1String(key), 0.0).toFloat() : 0.0f;
}

bool RecipeController_c::boldVisible() const { return readFlag("BoldVisible", false); }
bool RecipeController_c::leaveRoomVisible() const { return readFlag("LeaveRoomVisible", false); }
bool RecipeController_c::boldAvailableToRecipes() const { return readFlag("BoldAvailableToRecipes", false); }
bool RecipeController_c::leaveRoomAvailableToRecipes() const { return readFlag("LeaveRoomAvailableToRecipes", false); }
bool RecipeController_c::finishRinseAvailableToRecipes() const { return readFlag("FinishRinseAvailableToRecipes", true); }

float RecipeController_c::boldValue() const
{
    const float v = readFloat("BoldValue");
    qDebug() << "boldValue: " << v;
    return v;
}

float RecipeController_c::boldValueMin() const
{
    const float v = readFloat("BoldValueMin");
    qDebug() << "boldValueMin: " << v;
    return v;
}

float RecipeController_c::boldValueMax() const
{
    const float v = readFloat("BoldValueMax");
    qDebug() << "boldValueMax: " << v;
    return v;
}

float RecipeController_c::getLeaveRoomValue() const { return readFloat("LeaveRoomValue"); }
float RecipeController_c::leaveRoomValueMin() const { return readFloat("LeaveRoomValueMin"); }
float RecipeController_c::leaveRoomValueMax() const { return readFloat("LeaveRoomValueMax"); }

// Shared by the bold and leave-room setters: checks the value, stores it if it differs and then
// emits the signal passed as a member pointer. A refused value is logged and leaves the store and
// the screens as they were.
void RecipeController_c::writeValue(const char *key, const char *minKey, const char *maxKey, float value,
                                    void (RecipeController_c::*signal)())
{
    if (!m_recipeGlobalFeatureConfig)
        return;
    // Held against the stored limits (a limit that is not stored holds nothing).
    const bool hasMin = m_recipeGlobalFeatureConfig->exists(QLatin1String(minKey));
    const bool hasMax = m_recipeGlobalFeatureConfig->exists(QLatin1String(maxKey));
    const float min = readFloat(minKey);
    const float max = readFloat(maxKey);
    // The finite test is needed separately, because comparisons with NaN are false and would let
    // it pass both limits.
    if (!std::isfinite(value) || (hasMin && value < min) || (hasMax && value > max)) {
        qWarning() << "RecipeController_c: refused" << key << value << "outside" << min << "-" << max;
        return;
    }
    if (m_recipeGlobalFeatureConfig->getValue(QLatin1String(key), 0) == QVariant(value))
        return;
    m_recipeGlobalFeatureConfig->setValue(QLatin1String(key), value);
    emit(this->*signal)();
}

void RecipeController_c::setBoldValue(float value)
{
    qDebug() << "Recipe_c::setBoldValue type: " << value;
    writeValue("BoldValue", "BoldValueMin", "BoldValueMax", value, &RecipeController_c::signalBoldValueChanged);
}

void RecipeController_c::setLeaveRoomValue(float value)
{
    qDebug() << "Recipe_c::setLeaveRoomValue type: " << value;
    writeValue("LeaveRoomValue", "LeaveRoomValueMin", "LeaveRoomValueMax", value, &RecipeController_c::signalLeaveRoomValueChanged);
}

void RecipeController_c::writeAvailability(const char *key, bool available, void (RecipeController_c::*signal)())
{
    if (!m_recipeGlobalFeatureConfig)
        return;
    const QString text = available ? QStringLiteral("true") : QStringLiteral("false");
    // A key that does not exist yet is written even for false, so the choice is then stated in the
    // file and no longer depends on a fallback.
    if (m_recipeGlobalFeatureConfig->exists(QLatin1String(key))
        && m_recipeGlobalFeatureConfig->getValue(QLatin1String(key), QString()).toString() == text)
        return;
    m_recipeGlobalFeatureConfig->setValue(QLatin1String(key), text);
    emit(this->*signal)();
}

void RecipeController_c::setBoldAvailableToRecipes(bool available)
{
    qDebug() << "Recipe_c::setBoldAvailableToRecipes available: " << (available ? "true" : "false");
    writeAvailability("BoldAvailableToRecipes", available, &RecipeController_c::signalBoldAvailableToRecipesChanged);
}

void RecipeController_c::setLeaveRoomAvailableToRecipes(bool available)
{
    qDebug() << "Recipe_c::setLeaveRoomAvailableToRecipes available: " << (available ? "true" : "false");
    writeAvailability("LeaveRoomAvailableToRecipes", available, &RecipeController_c::signalLeaveRoomAvailableToRecipesChanged);
}

void RecipeController_c::setFinishRinseAvailableToRecipes(bool available)
{
    qDebug() << "Recipe_c::setFinishRinseAvailableToRecipes available: " << (available ? "true" : "false");
    writeAvailability("FinishRinseAvailableToRecipes", available, &RecipeController_c::signalFinishRinseAvailableToRecipesChanged);
}

float RecipeController_c::getFinishRinseVolumeMin() const
{
    const float ml = m_recipeLibLimits ? m_recipeLibLimits->getValue(QStringLiteral("MinMaxValues/Min/Coffee/FinishRinseVolume"), 75.0).toFloat() : 75.0f;
    return Locale.measurementUnits() == Locale_c::Metric ? ml : float(Locale.ouncesFromMilliliters(ml));
}

float RecipeController_c::getFinishRinseVolumeMax() const
{
    const float ml = m_recipeLibLimits ? m_recipeLibLimits->getValue(QStringLiteral("MinMaxValues/Max/Coffee/FinishRinseVolume"), 300).toFloat() : 300.0f;
    return Locale.measurementUnits() == Locale_c::Metric ? ml : float(Locale.ouncesFromMilliliters(ml));
}

namespace {
// A limit that is not stored gives 0.0, which the caller cannot tell from a stored zero. These
// values serve the screens; whether a value is acceptable is decided by RecipeValueLimits_c.
QVariant limit(Settings_c *limits, const QString &key)
{
    if (limits && limits->exists(key))
        return limits->getValue(key, 0.0);
    return QVariant(0.0);
}
} // namespace

QVariant RecipeController_c::minMaxCoffeeRecipeValue(const QString &DataBeingModified, bool Min) const
{
    return limit(m_recipeLibLimits, (Min ? QStringLiteral("MinMaxValues/Min/Coffee/") : QStringLiteral("MinMaxValues/Max/Coffee/")) + DataBeingModified);
}

QVariant RecipeController_c::minMaxPowderRecipeValue(const QString &DataBeingModified, bool Min) const
{
    return limit(m_recipeLibLimits, (Min ? QStringLiteral("MinMaxValues/Min/Powder/") : QStringLiteral("MinMaxValues/Max/Powder/")) + DataBeingModified);
}

QVariant RecipeController_c::minMaxHotWaterRecipeValue(const QString &DataBeingModified, bool Min) const
{
    return limit(m_recipeLibLimits,
                 (Min ? QStringLiteral("MinMaxValues/Min/HotWater/") : QStringLiteral("MinMaxValues/Max/HotWater/")) + DataBeingModified);
}

QVariant RecipeController_c::stepValue(const QString &DataBeingModified) const
{
    return limit(m_recipeLibLimits, QStringLiteral("StepValues/Step/") + DataBeingModified);
}

// Adds the two option flags as "false" where they are missing and leaves existing ones alone. The
// file is saved only if something was added, so an ordinary load causes no write.
void RecipeController_c::recipeBoldAndLeaveRoomCheck()
{
    bool written = false;
    for (const QString &group : m_recipeSettings->childGroups()) {
        for (const QString &k : {QStringLiteral("/Coffee/BoldAvailable"), QStringLiteral("/Coffee/LeaveRoomAvailable")}) {
            if (!m_recipeSettings->exists(group + k)) {
                m_recipeSettings->setValue(group + k, QStringLiteral("false"));
                written = true;
            }
        }
    }
    if (written) {
        m_recipeSettings->saveModified(false);
        m_recipeSettings->sync();
    }
}

// Goes through all groups of the recipe store once at start-up, after loadRecipes(). Findings go
// to both the debug output and the error log.
void RecipeController_c::recipeCheck()
{
    // Every stored value the board receives (per size, and the recipe's
    // finish-rinse volume) is checked against its
    // limits, one log line for each outside: a value above its highest is
    // held there (as the limits file writes it), as the grind weight always
    // was. One below its lowest (a negative volume or rate is a damaged
    // store, not a small drink) or no number is left for the operator to
    // see: the dispense sequencer refuses a start of that size.
    const RecipeValueLimits_c limits(m_recipeLibLimits);
    bool written = false;
    for (const QString &group : m_recipeSettings->childGroups()) {
        for (const RecipeValueLimits_c::struct_Parameter &p : RecipeValueLimits_c::parameters()) {
            // Parameters kept per size are checked for sizes 1 to RECIPE_MAX_SIZES. The others
            // have a single key, so the loop runs once for them.
            for (int n = 1; n <= (p.perSize ? int(RECIPE_MAX_SIZES) : 1); ++n) {
                const QString k = RecipeValueLimits_c::key(group, p, n);
                // A missing key is passed over here and not filled in. recipeValuesOutOfRange() is
                // stricter at the start of a beverage, where it counts as 0 and may fall below a
                // minimum.
                if (!m_recipeSettings->exists(k))
                    continue;
                const QVariant value = m_recipeSettings->getValue(k, 0);
                const RecipeValueLimits_c::struct_Check c = limits.check(QLatin1String(p.kind), QLatin1String(p.name), value);
                if (c.verdict == RecipeValueLimits_c::VALUE_IN_RANGE)
                    continue;
                QString line = QStringLiteral("Recipe store: ") + RecipeValueLimits_c::describe(k, value, c);
                if (c.verdict != RecipeValueLimits_c::VALUE_ABOVE) {
                    line += p.perSize ? QStringLiteral(" - left as it is, that size will not be brewed")
                                      : QStringLiteral(" - left as it is, the recipe will not be brewed");
                } else {
                    // With a highest value of 20, a stored 24 is replaced by 20. boundText is the
                    // limit's own text, so no rounding through a float can push the result above
                    // the limit again.
                    m_recipeSettings->setValue(k, c.boundText);
                    written = true;
                    line += QStringLiteral(" - held at ") + c.boundText;
                }
                qWarning().noquote() << line;
                ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_WARNING);
            }
        }
    }
    if (written) {
        m_recipeSettings->saveModified(false);
        m_recipeSettings->sync();
    }
}

// Describes each value of one size that lies outside its limits; an empty list means nothing
// stands in the way of a start. A null recipe or a store that is not open also gives an empty
// list, so callers check those themselves.
QStringList RecipeController_c::recipeValuesOutOfRange(const Recipe_c *recipe, int sizeIndex, bool hotWater) const
{
    QStringList faults;
    if (!recipe || !m_recipeSettings)
        return faults;
    if (sizeIndex < 0 || sizeIndex >= RECIPE_MAX_SIZES)
        return {QStringLiteral("size ") + QString::number(sizeIndex) + QStringLiteral(" is outside 0-4")};
    const RecipeValueLimits_c limits(m_recipeLibLimits);
    const char *kind = hotWater ? "HotWater" : "Coffee";
    for (const RecipeValueLimits_c::struct_Parameter &p : RecipeValueLimits_c::parametersOf(kind)) {
        // The index counts from 0 and the store's sizes from 1, so index 2 reads Size_3.
        const QString k = RecipeValueLimits_c::key(recipe->recipeId(), p, sizeIndex + 1);
        // Read as the sequencer reads it: a missing value is 0.
        const QVariant value = m_recipeSettings->getValue(k, 0);
        const RecipeValueLimits_c::struct_Check c = limits.check(QLatin1String(p.kind), QLatin1String(p.name), value);
        if (c.verdict != RecipeValueLimits_c::VALUE_IN_RANGE)
            faults << RecipeValueLimits_c::describe(k, value, c);
    }
    return faults;
}

// Works out from the first product whether the hot water or the coffee limits apply. A recipe
// without a product is checked as coffee.
QStringList RecipeController_c::startValuesOutOfRange(Recipe_c *recipe, int sizeIndex) const
{
    if (!recipe)
        return {};
    const bool hotWater = recipe->recipeProduct() && recipe->recipeProduct()->isHotWaterProduct();
    if (hotWater && recipe->recipeHotWater())
        recipe->recipeHotWater()->dispenseVolHotWater();
    return recipeValuesOutOfRange(recipe, sizeIndex, hotWater);
}

RecipeValueLimits_c::struct_Check RecipeController_c::checkRecipeValue(const QString &kind, const QString &name,
                                                                        const QVariant &value) const
{
    // The limits object is built for each call on top of the open store.
    // RecipeCoffee_c::withinLimits() comes through here before a value is written.
    return RecipeValueLimits_c(m_recipeLibLimits).check(kind, name, value);
}

// ---- beverage start and multi-brew

void RecipeController_c::clearPlan()
{
    m_MultiBrewStartParams = struct_MultiBrewStartParams();
}

// Starts the selected recipe in the selected size. If the sequencer asks for several cycles, the
// rest is noted as a plan; otherwise any old plan is cleared, so a single cup cannot continue an
// earlier series.
void RecipeController_c::startBeverage(bool bold, bool leaveRoom)
{
    Recipe_c *recipe = currentRecipe();
    if (!recipe)
        return;
    const int size = m_currentSizeIndex;
    if (size < 0 || size >= RECIPE_MAX_SIZES) {
        qWarning() << "RecipeController_c::startBeverage refused: size" << size;
        return;
    }
    const quint8 count = m_beverageManager ? m_beverageManager->getMultiBrewRecipeTotalCount(recipe, size, bold) : 1;
    // A size the sequencer will refuse plans no later cycles.
    const bool hotWater = recipe->recipeProduct() && recipe->recipeProduct()->isHotWaterProduct();
    if (count > 1 && recipeValuesOutOfRange(recipe, size, hotWater).isEmpty()) {
        m_MultiBrewStartParams.multiBrew = true;
        // The start below is the first cycle, so three cycles leave 2 here. Recipe, size and
        // options are recorded because the operator may select something else before the next
        // cycle.
        m_MultiBrewStartParams.multiBrewStartsLeft = quint8(count - 1);
        m_MultiBrewStartParams.bold = bold;
        m_MultiBrewStartParams.leaveRoom = leaveRoom;
        m_MultiBrewStartParams.leaveRoomPercent = getLeaveRoomValue();
        m_MultiBrewStartParams.recipeId = recipe->recipeId();
        m_MultiBrewStartParams.sizeIndex = size;
    } else {
        clearPlan();
    }
    // The plan is set before this call, so the control board already gets the right answer from
    // multiBrewActive if it asks during the start.
    if (m_beverageManager)
        m_beverageManager->start(recipe, size, !recipe->product2IdRef().isEmpty(), bold, leaveRoom, getLeaveRoomValue());
    else
        qWarning() << "RecipeController_c::startBeverage - no dispense sequencer yet:" << recipe->recipeId() << size;
    emit sig_MultiBrewEnabledChanged();
}

// Starts the next cycle only when the board is idle and the plan still has cycles left. For an
// ordinary single beverage multiBrew is false and nothing happens.
void RecipeController_c::slot_MachineStatusMultiBrewIdleCheck()
{
    if (ControlBoard.brewStateGet() == ControlBoard_c::BREW_STATE_IDLE && m_MultiBrewStartParams.multiBrew
        && m_MultiBrewStartParams.multiBrewStartsLeft > 0)
        startNextMultiBrewCycle();
}

// Either starts one more cycle of the plan or ends the plan. Before each cycle it looks at the
// hoppers, grinders and machine errors afresh, because any of them may have changed since the
// cycle before.
void RecipeController_c::startNextMultiBrewCycle()
{
    // The recipe and size of the start, whatever the screen selects now.
    Recipe_c *recipe = nullptr;
    for (Recipe_c *r : qAsConst(m_allRecipesList)) {
        if (r->recipeId() == m_MultiBrewStartParams.recipeId)
            recipe = r;
    }
    int e1 = 0;
    int e2 = 0;
    if (recipe) {
        const QVariantList grinders = ControlBoard.grinderErrorStatusGet();
        // Without an installed hopper choice the position is HOPPER_ALL. Grinder errors are looked
        // up only for positions up to HOPPER_RIGHT, since the position serves as the index into
        // the grinder list; an index past its end reads as no error.
        const quint8 p1 = hopperPositionGet ? hopperPositionGet(recipe->productIdRef(), recipe->lastHopper1Get())
                                            : quint8(ControlBoard_c::HOPPER_ALL);
        if (p1 <= ControlBoard_c::HOPPER_RIGHT) {
            e1 = grinders.value(p1).toInt();
            recipe->lastHopper1Set(p1);
        }
        if (recipe->recipeProduct2()) {
            const quint8 p2 = hopperPositionGet ? hopperPositionGet(recipe->product2IdRef(), recipe->lastHopper2Get())
                                                : quint8(ControlBoard_c::HOPPER_ALL);
            recipe->lastHopper2Set(p2);
            if (p2 <= ControlBoard_c::HOPPER_RIGHT)
                e2 = grinders.value(p2).toInt();
        }
    }
    // The errors are read as properties by name. Renaming one of them in ControlBoard_c would not
    // break the build: an unknown property yields an invalid value, which counts as 0.
    const bool machineError = ControlBoard.property("pistonError").toInt() != 0 || ControlBoard.property("waterPumpError").toInt() != 0
                              || ControlBoard.property("brewError").toInt() != 0;
    // One failed condition is enough to end the series: the recipe vanished in a reload, the plan
    // is used up, or a grinder or the machine reports an error. The remaining cycles are dropped,
    // not postponed.
    if (!recipe || !m_MultiBrewStartParams.multiBrew || m_MultiBrewStartParams.multiBrewStartsLeft == 0 || e1 != 0 || e2 != 0
        || machineError) {
        m_MultiBrewStartParams.multiBrew = false;
        m_MultiBrewStartParams.multiBrewStartsLeft = 0;
    } else {
        // Announces to the sequencer that the coming start continues a series, so it has to stand
        // before start().
        if (m_beverageManager)
            m_beverageManager->setAdditionalCycleForMultiBrew(true);
        --m_MultiBrewStartParams.multiBrewStartsLeft;
        // The arguments come from this copy, while the test after start() reads the member again
        // and so notices a plan that was changed in the meantime.
        const struct_MultiBrewStartParams plan = m_MultiBrewStartParams;
        if (m_beverageManager)
            m_beverageManager->start(recipe, plan.sizeIndex, !recipe->product2IdRef().isEmpty(), plan.bold, plan.leaveRoom,
                                     plan.leaveRoomPercent);
        // With three cycles the count goes from 2 to 1 and then to 0, and the plan is cleared as
        // soon as the last one is started. multiBrewActive therefore already answers false while
        // that cycle runs.
        if (m_MultiBrewStartParams.multiBrewStartsLeft == 0)
            clearPlan();
    }
    emit sig_MultiBrewEnabledChanged();
}

// Clearing the plan matters as much as stopping: otherwise the next idle check would find cycles
// left and start brewing again. abortBrew() does the same.
void RecipeController_c::stopBrew()
{
    if (m_beverageManager)
        m_beverageManager->stop();
    clearPlan();
    emit sig_MultiBrewEnabledChanged();
}

void RecipeController_c::abortBrew(bool force)
{
    if (m_beverageManager)
        m_beverageManager->abort(force);
    clearPlan();
    emit sig_MultiBrewEnabledChanged();
}

// Takes an order that came from outside the screens. The recipe must exist, be ready and have a
// valid size; otherwise one signal reports that it is not available and the fields of the previous
// order stay as they are.
void RecipeController_c::slot_ExternalRecipeFound(const QString &id, quint8 size, bool bold, bool leaveRoom, const QString &strCode)
{
    Recipe_c *recipe = recipeFromId(id);
    if (!recipe || !recipe->getReadyForUse() || size >= RECIPE_MAX_SIZES) {
        if (size >= RECIPE_MAX_SIZES)
            qWarning() << "RecipeController_c::slot_ExternalRecipeFound refused: size" << size;
        emit sig_ExtRecipeCommandNotAvailable();
        return;
    }
    // Recipe, size and options are set and announced before the active and pending flags, so a
    // screen that reacts to a flag finds the complete order.
    m_ScanDispenseRecipeId = id;
    emit sig_ScanDispenseRecipeIdChanged();
    m_ScanDispenseRecipeSize = size;
    emit sig_ScanDispenseRecipeSizeChanged();
    m_ScanDispenseRecipeBoldEn = bold;
    emit sig_ScanDispenseRecipeBoldEnChanged();
    m_ScanDispenseRecipeLeaveRoomEn = leaveRoom;
    emit sig_ScanDispenseRecipeLeaveRoomEnChanged();
    // The code decides which of the two flags is raised: "QUELM" makes the order active at once,
    // any other code leaves it pending. The opposite flag is cleared first, so the two are never
    // set together.
    if (strCode == QLatin1String("QUELM")) {
        m_ScanDispensePending = false;
        emit sig_ScanDispensePendingChanged();
        m_ScanDispenseActive = true;
        emit sig_ScanDispenseActiveChanged();
    } else {
        m_ScanDispenseActive = false;
        emit sig_ScanDispenseActiveChanged();
        m_ScanDispensePending = true;
        emit sig_ScanDispensePendingChanged();
    }
}

// Drops the order and its options and lowers both flags. No change signal is sent from here, so a
// caller that wants bindings to follow has to see to that.
void RecipeController_c::scanDispenseVariableClear()
{
    m_ScanDispenseActive = false;
    m_ScanDispensePending = false;
    m_ScanDispenseRecipeId.clear();
    m_ScanDispenseRecipeSize = 0;
    m_ScanDispenseRecipeBoldEn = false;
    m_ScanDispenseRecipeLeaveRoomEn = false;
}

