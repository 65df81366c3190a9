// The recipe library as a whole: queries by id and size, hopper readiness,
// saving and discarding, the link's group saves, language change, reload,
// customer change, new, delete and reset, the enable and size rules.

#include "RecipeController.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "ErrorLog.h"
#include "FolderGuard.h"
#include "LibraryReset.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "PlatformRoot.h"
#include "Product.h"
#include "ProductController.h"
#include "RecipeCoffee.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSettings>
#include <QUuid>

#include <cmath>

namespace {

// A stored decimal text as a whole number: rounded to the nearest (never
// the 0 a strict whole-number conversion of "15.9" would give).
quint16 wholeNumber(const QVariant &stored)
{
    bool ok = false;
    const double v = stored.toString().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0)
        return 0;
    // Adding a half and flooring rounds halves up: "15.4" gives 15 and "15.5" gives 16. The cap is
    // applied before the cast, so a stored "70000" gives 65535 instead of a wrapped number.
    return quint16(qMin(65535.0, std::floor(v + 0.5)));
}

} // namespace

// ---- queries by id and size

QVariant RecipeController_c::coffeeValue(const QString &id, int size, int list)
{
    // The size check comes before the lookup, and an invalid QVariant stands for both a size out
    // of range and an id with no recipe. Callers cannot tell the two apart.
    if (size < 0 || size >= RECIPE_MAX_SIZES)
        return QVariant();
    Recipe_c *r = recipeFromId(id);
    if (!r)
        return QVariant();
    RecipeCoffee_c *c = r->recipeCoffee();
    switch (list) {
    case 0:
        return c->grindWeightCoffee().value(size);
    case 1:
        return c->byPassVolumeCoffee().value(size);
    case 2:
        return c->preInfusionVolumeCoffee().value(size);
    // Every list number other than 0, 1 and 2 lands here; getRecipeDwellTime passes 3.
    default:
        return c->dwellCoffee().value(size);
    }
}

// The four getters differ only in the list number they hand to coffeeValue, so that number must
// stay in step with the switch there. An unknown id reads as 0, the same as a stored zero.
quint16 RecipeController_c::getRecipeGrindWeight(const QString &id, int size) { return wholeNumber(coffeeValue(id, size, 0)); }
quint16 RecipeController_c::getRecipeBypassWaterVolume(const QString &id, int size) { return wholeNumber(coffeeValue(id, size, 1)); }
quint16 RecipeController_c::getRecipeInfusionTIme(const QString &id, int size) { return wholeNumber(coffeeValue(id, size, 2)); }
quint16 RecipeController_c::getRecipeDwellTime(const QString &id, int size) { return wholeNumber(coffeeValue(id, size, 3)); }

// Unlike the getters above, this one drops the fraction and wraps instead of rounding and capping,
// so it must not be folded into wholeNumber.
float RecipeController_c::getRecipeCalories(const QString &id, int size)
{
    if (size < 0 || size >= RECIPE_MAX_SIZES)
        return 0;
    Recipe_c *r = recipeFromId(id);
    if (!r)
        return 0;
    const double v = r->calorieLabel().value(size).toDouble();
    // NaN fails the v > 0 test and infinity fails isfinite, so both become 0. The cap keeps the
    // cast to quint32 within range, since converting a larger double would be undefined.
    const quint32 whole = v > 0 && std::isfinite(v) ? quint32(qMin(v, 4294967295.0)) : 0;
    // Only the low 16 bits are kept: 120.9 gives 120, and 65636 gives 100.
    return float(whole % 65536u);
}

QString RecipeController_c::getRecipeName(const QString &id)
{
    Recipe_c *r = recipeFromId(id);
    // An unknown id gives a null string, which looks the same to a caller as a recipe with an
    // empty name. The name and description getters that follow work the same way.
    return r ? r->name() : QString();
}

QString RecipeController_c::getRecipeNameLine1(const QString &id)
{
    Recipe_c *r = recipeFromId(id);
    return r ? r->nameLine1() : QString();
}

QString RecipeController_c::getRecipeNameLine2(const QString &id)
{
    Recipe_c *r = recipeFromId(id);
    return r ? r->nameLine2() : QString();
}

QString RecipeController_c::getRecipeDescriptionLine1(const QString &id)
{
    Recipe_c *r = recipeFromId(id);
    return r ? r->description() : QString();
}

QString RecipeController_c::getRecipeDescriptionLine2(const QString &id)
{
    Recipe_c *r = recipeFromId(id);
    return r ? r->description2() : QString();
}

QString RecipeController_c::recipeIdFromName(const QString &recipeName) const
{
    // The comparison is exact and case-sensitive, and the search stops at the first hit. If two
    // recipes share a name, the one earlier in m_allRecipesList wins.
    for (const Recipe_c *r : m_allRecipesList) {
        if (r->name() == recipeName)
            return r->recipeId();
    }
    return QString();
}

bool RecipeController_c::recipeIsADefault(const QString &recipeId) const
{
    const QString path = m_defaultRecipeFilePath + QStringLiteral("recipes_default.ini");
    // Without the shipped file no recipe counts as a default. The file is opened afresh on each
    // call, so the answer follows the file on disk and not the loaded recipes.
    if (!QFileInfo::exists(path))
        return false;
    return QSettings(path, QSettings::IniFormat).childGroups().contains(recipeId);
}

QStringList RecipeController_c::getRecipeNameList() const
{
    // "Global" takes place 0, so the recipe at index i of recipeList() sits at i + 1 here. A
    // caller that turns a chosen row back into a recipe has to subtract one.
    QStringList names = {tr("Global")};
    for (const Recipe_c *r : recipeList())
        names << r->nameLine1();
    return names;
}

QStringList RecipeController_c::recipeCategoryList() const
{
    QStringList names;
    // The map holds source texts, which are looked up in the "Recipe_c" translation context. A
    // text without a translation comes back unchanged.
    for (const QString &n : qAsConst(Recipe_c::recipeCategoryNameMap))
        names << QCoreApplication::translate("Recipe_c", n.toUtf8().constData());
    return names;
}

QList<QObject *> RecipeController_c::decafCoffeeRecipes()
{
    QList<QObject *> list;
    for (QObject *o : recipesByCategory(Recipe_c::CATEGORY_COFFEE)) {
        auto *r = static_cast<Recipe_c *>(o);
        // Only the first product decides, so a recipe whose second product alone is decaf is left
        // out.
        const Product_c *p = r->recipeProduct();
        if (p && p->decaf()) {
            // Readiness is refreshed before the recipe is handed out, so the caller does not see a
            // state left from an earlier hopper change.
            r->readyForUseUpdate(r);
            list << r;
        }
    }
    return list;
}

bool RecipeController_c::atLeastOneCoffeeRecipeUserEnabled() const
{
    // Coffee and iced coffee are separate categories and both have to be searched; one recipe the
    // user has enabled in either is enough.
    for (QObject *o : recipesByCategory(Recipe_c::CATEGORY_COFFEE)) {
        if (static_cast<Recipe_c *>(o)->enabledUser())
            return true;
    }
    for (QObject *o : recipesByCategory(Recipe_c::CATEGORY_ICED_COFFEE)) {
        if (static_cast<Recipe_c *>(o)->enabledUser())
            return true;
    }
    return false;
}

bool RecipeController_c::quelmTooManyCoffeeProductsOffered()
{
    QStringList products;
    for (QObject *o : recipeModel()) {
        auto *r = static_cast<Recipe_c *>(o);
        if (!r->enabledUser())
            continue;
        // Both products of a recipe count, but each product id counts once. With two hoppers,
        // three recipes sharing two coffees are fine, while a third distinct coffee makes the
        // result true.
        for (const Product_c *p : {r->recipeProduct(), r->recipeProduct2()}) {
            if (p && p->isCoffeeProduct() && !products.contains(p->productId()))
                products << p->productId();
        }
    }
    return products.size() > Model.beanHopperCount();
}

// The recipe must be in recipeModel() as well as enabled by the user; one that the model leaves
// out counts as not offered.
bool RecipeController_c::quelmRecipeIsOffered(const QString &recipeId)
{
    for (QObject *o : recipeModel()) {
        auto *r = static_cast<Recipe_c *>(o);
        if (r->recipeId() == recipeId && r->enabledUser())
            return true;
    }
    return false;
}

float RecipeController_c::activeGrindWeight(bool smallest)
{
    // The start values double as the answer when no coffee recipe has an available size: 100000
    // for the smallest and 0 for the largest. Callers have to expect both.
    float best = smallest ? 100000.0f : 0.0f;
    for (QObject *o : recipeModel()) {
        auto *r = static_cast<Recipe_c *>(o);
        const Product_c *p = r->recipeProduct();
        if (!p || !p->isCoffeeProduct())
            continue;
        // Both lists are read with at(), which does not check its index in release builds, so each
        // must hold RECIPE_MAX_SIZES entries.
        const QVariantList available = r->sizeAvailable();
        const QVariantList grind = r->recipeCoffee()->grindWeightCoffee();
        for (int i = 0; i < RECIPE_MAX_SIZES; ++i) {
            if (!available.at(i).toBool())
                continue;
            const float w = grind.at(i).toFloat();
            // The comparison is strict in both directions, so on a tie the earlier recipe and size
            // stay and no second log line is written.
            if (smallest ? w < best : w > best) {
                best = w;
                qDebug() << (smallest ? "RecipeController_c::smallestActiveGrindWeightGet " : "RecipeController_c::largestActiveGrindWeightGet ")
                         << "name: " + r->name() << "sizeIndex: " << i << "lowest weight: " << w;
            }
        }
    }
    return best;
}

float RecipeController_c::smallestActiveGrindWeightGet() { return activeGrindWeight(true); }
float RecipeController_c::largestActiveGrindWeightGet() { return activeGrindWeight(false); }

QStringList RecipeController_c::recipeImages() const
{
    // The order is by name without regard to case. newRecipe takes the first entry as the picture
    // of a new recipe, so changing the sorting changes that choice.
    return QDir(AppPaths.contentImagesRecipesWorkingGet(false))
        .entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList RecipeController_c::recipeActiveImagesNames() const
{
    // Repeated pictures are not removed. cleanOldFiles uses this list as the names it must not
    // delete, where repeats do no harm.
    QStringList names;
    for (const Recipe_c *r : m_allRecipesList)
        names << r->imagePath();
    return names;
}

QStringList RecipeController_c::lockupAnimationFolders() const
{
    return QDir(AppPaths.contentImagesRecipesWorkingGet(false))
        .entryList({QStringLiteral("badge_lockup_*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList RecipeController_c::colorbarAnimationFolders() const
{
    return QDir(AppPaths.contentImagesRecipesWorkingGet(false))
        .entryList({QStringLiteral("badge_gradient_*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// ---- hopper readiness

void RecipeController_c::updateCoffeeHopperStatus(bool forceUpdate)
{
    // With no coffeeHopperReady callback set, every hopper counts as ready, so recipes are not
    // blocked for lack of a sensor answer.
    auto ready = [this](quint8 position) { return !coffeeHopperReady || coffeeHopperReady(position); };
    const bool left = ready(ControlBoard_c::HOPPER_LEFT);
    const bool center = ready(ControlBoard_c::HOPPER_CENTER);
    const bool right = ready(ControlBoard_c::HOPPER_RIGHT);
    // The three hopper states are compared with those of the last run, so a repeated signal
    // without a change costs no walk over the recipes. forceUpdate skips this shortcut.
    const bool changed = left != m_bLeftCoffeeHopperReady || center != m_bCenterCoffeeHopperReady || right != m_bRightCoffeeHopperReady;
    if (!changed && !forceUpdate)
        return;
    m_bLeftCoffeeHopperReady = left;
    m_bCenterCoffeeHopperReady = center;
    m_bRightCoffeeHopperReady = right;
    for (Recipe_c *r : qAsConst(m_allRecipesList)) {
        const Product_c *p = r->recipeProduct();
        if (!p || p->category() != Product_c::CATEGORY_COFFEE)
            continue;
        // The recipe's last hopper is passed as the preferred position. Without a lookup callback
        // the position is HOPPER_ALL, which readyAt accepts as ready.
        auto hopperOf = [this](const QString &id, quint8 preferred) {
            return hopperPositionGet ? hopperPositionGet(id, preferred) : quint8(ControlBoard_c::HOPPER_ALL);
        };
        auto readyAt = [&ready](quint8 position) { return position == ControlBoard_c::HOPPER_ALL || ready(position); };
        const bool r1 = readyAt(hopperOf(r->productIdRef(), r->lastHopper1Get()));
        // A recipe without a second product must not be held back by it, so an empty reference
        // counts as ready. With the first product in a ready left hopper and the second in an
        // unready right one, r1 is true, r2 is false and the recipe is not ready.
        const bool r2 = r->product2IdRef().isEmpty() || readyAt(hopperOf(r->product2IdRef(), r->lastHopper2Get()));
        r->recipeCoffee()->setHopperReady(r1 && r2);
    }
    // This runs as a second pass, after the hopper flags are set on all coffee recipes, because
    // the readiness update should see the new flags.
    for (Recipe_c *r : recipeList())
        r->readyForUseUpdate(r);
}

void RecipeController_c::onCoffeeHopperChanged()
{
    // Hopper signals that arrive before setup is done, or while reInit has the flag cleared, are
    // dropped, since the recipe lists may then be empty or half built.
    if (m_bInitialized)
        updateCoffeeHopperStatus(false);
}

void RecipeController_c::onRecipeCoffeeHopperChanged()
{
    // The update is forced because a recipe can move to another hopper while the ready states of
    // the three hoppers stay the same; the unforced check would then return early.
    if (m_bInitialized)
        updateCoffeeHopperStatus(true);
}

void RecipeController_c::gStreamerHack()
{
    // Drop the clean page cache: one write to the kernel's control file,
    // through the platform root, never through a shell.
    const QString path = PlatformRoot::path(QStringLiteral("/proc/sys/vm/drop_caches"));
    // On a development machine the platform root may lack this folder, so it is created first.
    if (PlatformRoot::isDevelopment())
        QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Writing "3" asks the kernel to free the page cache together with dentries and inodes. A
    // failure is only logged, as nothing later depends on it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("3") != 1)
        qWarning() << "RecipeController_c::gStreamerHack - could not write" << path << file.errorString();
}

// ---- saving and discarding

bool RecipeController_c::getModified() const
{
    for (const Recipe_c *r : recipeList()) {
        if (r->getModified())
            return true;
    }
    if (m_sortOrderSettings && m_sortOrderSettings->getModified())
        return true;
    return m_recipeGlobalFeatureConfig && m_recipeGlobalFeatureConfig->getModified();
}

void RecipeController_c::saveModified()
{
    // The signal goes out once for each recipe that was changed, right after that recipe is
    // stored.
    for (Recipe_c *r : recipeList()) {
        if (r->getModified()) {
            r->saveModified();
            emit sig_RecipeSettingsChanged();
        }
    }
    if (m_recipeGlobalFeatureConfig && m_recipeGlobalFeatureConfig->getModified()) {
        // The global features are stored before the recipes are brought in line with them. A
        // recipe must not keep bold, leave room or finish rinse switched on once no recipe may
        // offer it.
        m_recipeGlobalFeatureConfig->saveModified(false);
        const bool bold = boldAvailableToRecipes();
        const bool leave = leaveRoomAvailableToRecipes();
        const bool rinse = finishRinseAvailableToRecipes();
        if (!(bold && leave && rinse)) {
            // This walks m_allRecipesList and not recipeList(), so recipes outside the current
            // list lose the withdrawn option too.
            for (Recipe_c *r : qAsConst(m_allRecipesList)) {
                bool cleared = false;
                if (!bold && r->boldEnabled()) {
                    r->setBoldEnabled(false);
                    cleared = true;
                }
                if (!leave && r->leaveRoomEnabled()) {
                    r->setLeaveRoomEnabled(false);
                    cleared = true;
                }
                if (!rinse && r->finishRinseEnabled()) {
                    r->setFinishRinseEnabled(false);
                    cleared = true;
                }
                // Only recipes that really lost an option are written again.
                if (cleared)
                    r->saveModified();
            }
        }
        emit sig_RecipeSettingsChanged();
    }
    // Enabled states and order may have changed, so stale places go first and the three derived
    // lists are rebuilt after that.
    dropStaleSortOrderGroups();
    setSetupFilteredRecipesList();
    setQUELMlinkRecipesList();
    setMainUiRecipesList();
}

// Places of recipes that no longer exist would hand a recipe imported again
// under the same id an old place in the offered order.
void RecipeController_c::dropStaleSortOrderGroups()
{
    if (!m_sortOrderSettings)
        return;
    const QStringList ids = recipeIds();
    bool dropped = false;
    for (const QString &group : m_sortOrderSettings->childGroups()) {
        // "General" is not a recipe id and would otherwise be taken for a vanished recipe.
        if (group != QLatin1String("General") && !ids.contains(group)) {
            m_sortOrderSettings->removeKeyRecursive(group);
            dropped = true;
        }
    }
    // The store is written only when something was removed, which spares a write on every ordinary
    // save.
    if (dropped) {
        m_sortOrderSettings->saveModified(false);
        m_sortOrderSettings->sync();
    }
}

void RecipeController_c::discardModified()
{
    qDebug() << "RecipeController_c discardModified  recipeList().size() " << recipeList().size();
    for (Recipe_c *r : recipeList()) {
        if (r->getModified())
            r->discardModified();
    }
    if (m_sortOrderSettings && m_sortOrderSettings->getModified())
        m_sortOrderSettings->discardModified();
    // The three availability signals are needed because the stored values are back in force, and
    // bound views would go on showing the discarded ones.
    if (m_recipeGlobalFeatureConfig && m_recipeGlobalFeatureConfig->getModified()) {
        m_recipeGlobalFeatureConfig->discardModified();
        m_recipeGlobalFeatureConfig->sync();
        emit signalBoldAvailableToRecipesChanged();
        emit signalLeaveRoomAvailableToRecipesChanged();
        emit signalFinishRinseAvailableToRecipesChanged();
    }
    // The lists are rebuilt before changesDiscarded goes out, so its receivers find them matching
    // the restored settings.
    setSetupFilteredRecipesList();
    setQUELMlinkRecipesList();
    setMainUiRecipesList();
    emit changesDiscarded();
}

void RecipeController_c::slot_Save()
{
    // While a group save is held, single save requests do nothing; the changes stay in memory
    // until slot_GroupRecipesSaveSet triggers the save for the whole group.
    if (!m_GroupSave.holding())
        saveModified();
}

void RecipeController_c::slot_GroupRecipesSaveSet(quint8 cmd)
{
    // The command updates the hold state first and its result says whether to save now. slot_Save
    // then checks holding() again, so a save still cannot slip through during a hold.
    if (m_GroupSave.command(cmd))
        slot_Save();
}

void RecipeController_c::refreshLocale()
{
    if (!m_recipeSettings)
        return;
    // The old store is disconnected and set aside, not deleted, because the recipes keep pointing
    // to it until setLocaleSettingsFile is called further down.
    if (m_recipeLocaleSettings) {
        disconnect(m_recipeLocaleSettings, nullptr, this, nullptr);
        m_retiredStores << m_recipeLocaleSettings;
    }
    m_recipeLocaleSettings = nullptr;
    const QString companion = QStringLiteral("recipes_") + Locale.localeName() + QStringLiteral(".ini");
    // At factory level, or when the language has no companion file, the pointer stays null, and
    // that null is passed on to each recipe.
    if (Password.accessLevel() != Password_c::FACTORY && QFileInfo::exists(m_recipeFilePath + companion)) {
        m_recipeLocaleSettings = new Settings_c(true, m_recipeFilePath, m_defaultRecipeFilePath, this);
        m_recipeLocaleSettings->loadSettings(companion, QString());
        m_recipeLocaleSettings->sync();
    }
    m_recipeSettings->sync();
    for (const QString &id : recipeIds()) {
        Recipe_c *r = nullptr;
        for (Recipe_c *c : qAsConst(m_allRecipesList)) {
            if (c->recipeId() == id)
                r = c;
        }
        if (!r)
            continue;
        // The store is switched before the texts, pictures and animations are read and set again,
        // so that these steps and the closing saveModified run with the new language's store in
        // place.
        r->setLocaleSettingsFile(m_recipeLocaleSettings);
        r->setNameLine1(r->nameLine1());
        r->setNameLine2(r->nameLine2());
        r->setDescription(r->description());
        r->setDescription2(r->description2());
        r->setImagePath(r->imagePath());
        r->setImagePath2(r->imagePath2());
        r->setImagePath3(r->imagePath3());
        r->setAnimation(r->animation());
        r->setAnimation2(r->animation2());
        r->saveModified();
    }
}

void RecipeController_c::reInit(bool preserveHopperState)
{
    // The hopper state has to be fetched now, because hopperReInitialize further down resets the
    // hoppers. It is handed back only after init.
    QVariantList hopperState;
    if (preserveHopperState && services.hopperStateGet)
        hopperState = services.hopperStateGet();
    const QList<Recipe_c *> old = m_allRecipesList;
    for (Recipe_c *r : old)
        disconnect(r, nullptr, this, nullptr);
    {
        // The lock covers just the clearing of the four lists. Code that takes the same mutex sees
        // them either full or empty, and the old recipes are retired only once no list refers to
        // them.
        QMutexLocker lock(recipeListMutexGet());
        m_allRecipesList.clear();
        m_setupFilteredRecipesList.clear();
        m_QUELMLINKRecipesList.clear();
        m_mainUiRecipesList.clear();
    }
    retire(old);
    // Qt keeps a connection until it is cut, and connecting the same pair again delivers a signal
    // twice. The old connections therefore go before init runs again.
    disconnect(&ProductController, nullptr, this, nullptr);
    disconnect(&ControlBoard, nullptr, this, nullptr);
    disconnect(this, &RecipeController_c::signalRecipeSentSuccess, &ControlBoard, &ControlBoard_c::slot_RecipeSentSuccess);
    m_bInitialized = false;
    ProductController.reInit();
    if (services.hopperReInitialize)
        services.hopperReInitialize();
    m_recipeModelMode = RECIPE_MODEL_SETUP_ALL;
    m_currentRecipeIndex = 0;
    // The recipe files are brought up to date before init, which should load the refreshed files.
    AppPaths_c::checkAndUpdateFiles(m_defaultRecipeFilePath, m_recipeFilePath, true);
    init(m_view);
    // The state is put back only below factory level, and the QML reload comes last so that the
    // views start on finished data.
    if (preserveHopperState && Password.accessLevel() != Password_c::FACTORY && services.hopperStateSet)
        services.hopperStateSet(hopperState);
    if (services.reloadQml)
        services.reloadQml();
}

void RecipeController_c::customerModelChanged()
{
    qDebug() << " RecipeController_c::customerIdChanged() ... "
             << QMetaEnum::fromType<Model_c::enum_CustomerId>().valueToKey(Model.customerIdGet());
    // The working recipe and product settings belong to the previous customer, so they are removed
    // before reInit loads again. The hopper state is not preserved, as it refers to the old
    // products.
    FolderGuard::removeRecursively(AppPaths.recipesIniWorkingGet(false), AppPaths.recipesIniWorkingGet(false));
    FolderGuard::removeRecursively(AppPaths.productsIniWorkingGet(false), AppPaths.productsIniWorkingGet(false));
    reInit(false);
}

// ---- library management

QString RecipeController_c::createUuid()
{
    QString id = QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // The braces are gone, so index 0 is the first hex digit: "{3f25...}" becomes "zf25...". The
    // id then always starts with a letter, and as z is no hex digit it cannot equal a plain UUID.
    id[0] = QLatin1Char('z');
    return id;
}

QString RecipeController_c::getNewRecipeTemplateName() const
{
    return AppPaths.recipeTemplates() + QStringLiteral("recipe_template") + QStringLiteral("_quelm_q47") + QStringLiteral(".ini");
}

void RecipeController_c::newRecipe(const QString &recipeName)
{
    qDebug() << "RecipeController_c::newRecipe " + recipeName;
    if (!m_recipeSettings) {
        qDebug() << "RecipeController_c::newRecipe m_recipeSettings nullptr";
        return;
    }
    const QString id = createUuid();
    const QStringList images = recipeImages();
    const QString image = images.isEmpty() ? QString() : images.first();
    // The template is read into a map of key and text, with a few values swapped on the way. The
    // store flag separates the recipe file, which gets a sort index, from the language file, which
    // does not.
    auto templateMap = [&](const QString &path, bool store) {
        QMap<QString, QString> map;
        QSettings ini(path, QSettings::IniFormat);
        // The codec must be set before the first value is read, or non-ASCII template texts would
        // be decoded wrongly.
        ini.setIniCodec("UTF-8");
        for (const QString &key : ini.allKeys()) {
            QString value = ini.value(key).toString();
            if (key == QLatin1String("New_Recipe/General/Name")) {
                value = recipeName;
                qDebug() << "newRecipe Setting name: " + recipeName;
            } else if (store && key == QLatin1String("New_Recipe/General/SortIndex")) {
                // The new recipe goes to the end: with 12 recipes loaded, its index is 13.
                value = QString::number(m_allRecipesList.size() + 1);
                qDebug() << "newRecipe setting sort index: " + value;
            } else if (key == QLatin1String("New_Recipe/General/Graphic")) {
                value = image;
            }
            map.insert(key, value);
        }
        return map;
    };
    m_recipeSettings->createNewKeyRecursive(id, templateMap(getNewRecipeTemplateName(), true), QStringLiteral("New_Recipe"));
    m_recipeSettings->saveModified(false);
    m_recipeSettings->sync();
    if (m_recipeLocaleSettings) {
        m_recipeLocaleSettings->createNewKeyRecursive(
            id, templateMap(AppPaths.recipeTemplates() + QStringLiteral("recipe_locale_template.ini"), false), QStringLiteral("New_Recipe"));
        m_recipeLocaleSettings->saveModified(false);
    }
    // Loading comes after the stores are saved, so the new recipe is read like any other. The list
    // size used below for SortOrder then already includes it, which is why no 1 is added there.
    loadRecipes();
    if (m_sortOrderSettings) {
        m_sortOrderSettings->setValue(id + QStringLiteral("/General/SortOrder"), m_allRecipesList.size());
        m_sortOrderSettings->saveModified(false);
        m_sortOrderSettings->sync();
    }
    // The new recipe is expected at the end of the list, and selecting it lets the user go
    // straight on to editing it.
    setCurrentRecipeIndex(recipeList().size() - 1);
    emit recipeAdded();
}

void RecipeController_c::deleteRecipe(int index)
{
    qDebug() << "RecipeController_c::deleteRecipe index: " << index;
    if (!m_recipeSettings) {
        qDebug() << "RecipeController_c::deleteRecipe m_recipeSettings nullptr";
        return;
    }
    const QList<Recipe_c *> list = recipeList();
    // The index refers to recipeList(), the list for the current model mode, and not to
    // m_allRecipesList.
    if (index < 0 || index >= list.size()) {
        qDebug() << "RecipeController_c::deleteRecipe invalid recipe index: " << index;
        return;
    }
    Recipe_c *r = list.at(index);
    if (!r) {
        ErrorLog_c::write(QStringLiteral("Error deleting recipe - bad recipe Id"), ErrorLog_c::EVENT_SEVERITY_ERROR);
        return;
    }
    // The id and the sort index are copied now, because the stores lose the recipe's entries next
    // and loadRecipes rebuilds the list afterwards.
    const QString id = r->recipeId();
    const int sortIndex = r->sortIndex();
    disconnect(r, nullptr, this, nullptr);
    if (services.deleteRecipeStatistics)
        services.deleteRecipeStatistics(id);
    // The recipe goes from its settings, its language texts and its place in the order; a store
    // that is not open is skipped.
    for (Settings_c *s : {m_recipeSettings, m_recipeLocaleSettings, m_sortOrderSettings}) {
        if (s) {
            s->removeKeyRecursive(id);
            s->saveModified(false);
        }
    }
    // The position is looked up again in the full list, as index counts in recipeList(). This must
    // precede loadRecipes, since it works on the recipe objects loaded now.
    compressSortOrderIndexes(m_allRecipesList.indexOf(r), sortIndex);
    m_recipeSettings->saveModified(false);
    loadRecipes();
    // The current index may now point past the end, so it falls back to the first recipe before
    // the views are refreshed.
    if (m_currentRecipeIndex >= recipeList().size())
        m_currentRecipeIndex = 0;
    refreshContextProperties();
    qDebug() << "emitting sig_Recipedeleted Signal...";
    emit sig_Recipedeleted();
}

void RecipeController_c::compressSortOrderIndexes(int deletedListIndex, int deletedSortIndex)
{
    for (int i = 0; i < m_allRecipesList.size(); ++i) {
        if (i == deletedListIndex)
            continue;
        Recipe_c *r = m_allRecipesList.at(i);
        // The gap is closed by moving later recipes up by one: deleting 3 from 1 to 5 turns 4 and
        // 5 into 3 and 4. Recipes before the gap are neither changed nor saved.
        if (r->sortIndex() > deletedSortIndex) {
            r->setSortIndex(r->sortIndex() - 1);
            r->saveModified();
        }
    }
    if (!m_sortOrderSettings)
        return;
    for (int j = 0; j < m_allRecipesList.size(); ++j) {
        const QString k = m_allRecipesList.at(j)->recipeId() + QStringLiteral("/General/SortOrder");
        // A recipe without a stored place counts as standing at its list position plus one. It is
        // written only if it has to move.
        const int v = m_sortOrderSettings->getValue(k, j + 1).toInt();
        if (v > deletedSortIndex)
            m_sortOrderSettings->setValue(k, v - 1);
    }
    m_sortOrderSettings->saveModified(false);
    m_sortOrderSettings->sync();
}

bool RecipeController_c::resetDefaultRecipes()
{
    qDebug() << "RecipeController_c::resetDefaultRecipes()";
    // The statistics go only once the shipped recipes are found good, so a
    // missing or empty shipped store changes nothing.
    const LibraryReset::Outcome outcome = LibraryReset::replaceWithDefaults(
        m_defaultRecipeFilePath, m_recipeFilePath, QStringLiteral("recipes.ini"), QStringLiteral("RecipeController_c::resetDefaultRecipes"),
        [this] {
            if (services.deleteAllStatistics)
                services.deleteAllStatistics();
            for (const QString &name : LibraryReset::iniFiles(m_recipeFilePath))
                if (!name.contains(QStringLiteral("Scratch")))
                    copyFileToTrash(m_recipeFilePath, name);
        });
    if (outcome.done) {
        // The flag is up only while the recipes load, so that code reached from there can tell a
        // reset from an ordinary load.
        m_resetRunning = true;
        loadRecipes();
        m_resetRunning = false;
        refreshContextProperties();
        if (services.hopperReInitialize)
            services.hopperReInitialize();
    } else {
        const QString line = QStringLiteral("Recipes not reset to the defaults, nothing changed: ") + outcome.why;
        qCritical().noquote() << "RecipeController_c::resetDefaultRecipes() -" << line;
        ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_ERROR);
    }
    // The signal goes out after a failed reset too; only the return value tells whether the
    // recipes were replaced.
    emit sig_RecipeSettingsChanged();
    return outcome.done;
}

bool RecipeController_c::copyFileToTrash(const QString &filePath, const QString &fileName)
{
    Q_UNUSED(filePath)
    Q_UNUSED(fileName)
    return true;
}

bool RecipeController_c::canChangeRecipeEnable(bool filteredRecipes, const QString &recipeId) const
{
    int u = 0;
    const Recipe_c *onlyUser = nullptr;
    for (const Recipe_c *r : m_setupFilteredRecipesList) {
        if (r->enabledUser()) {
            ++u;
            onlyUser = r;
        }
    }
    // In the filtered case the recipe id plays no part: the answer is yes as long as at least two
    // recipes are enabled by the user.
    if (filteredRecipes)
        return u > 1;
    int e = 0;
    const Recipe_c *onlyEnabled = nullptr;
    for (const Recipe_c *r : m_allRecipesList) {
        if (r->enabled()) {
            ++e;
            onlyEnabled = r;
        }
    }
    // The last enabled recipe may not be switched off, but any other may still be switched on. The
    // next test applies the same rule to user-enabled recipes: with three enabled and one of them
    // user-enabled, only that one is locked.
    if (e == 1)
        return onlyEnabled->recipeId() != recipeId;
    if (u == 1)
        return onlyUser->recipeId() != recipeId;
    return true;
}

bool RecipeController_c::canChangeSizeAvailable(bool filteredRecipe, int size)
{
    qDebug() << "RecipeController_c::canChangeSizeAvailable " << size;
    Recipe_c *r = currentRecipe();
    if (!r)
        return false;
    if (filteredRecipe)
        return r->sizeAvailableUserCount() == 1;
    // A recipe must keep one size. If only size 2 is available, size 2 gives false and size 0
    // gives true, as adding a size does no harm. The user's own size choice is checked the same
    // way after this.
    if (r->sizeAvailableCount() == 1)
        return !r->sizeAvailable().value(size).toBool();
    if (r->sizeAvailableUserCount() == 1)
        return !r->sizeAvailableUser().value(size).toBool();
    return true;
}

bool RecipeController_c::recipeNameInUse(const QString &recipeName) const
{
    for (const Recipe_c *r : m_allRecipesList) {
        // The comparison uses the name built from both lines, so a match on the first line alone
        // does not count as in use.
        if (r->doubleLineName() == recipeName)
            return true;
    }
    return false;
}

bool RecipeController_c::productIsReferenced(const QString &productId) const
{
    for (const Recipe_c *r : m_allRecipesList) {
        // Either product slot counts, so a product used only as the second one is also reported as
        // referenced.
        if (r->productIdRef() == productId || r->product2IdRef() == productId)
            return true;
    }
    return false;
}

void RecipeController_c::cleanOldFiles(const QStringList &obsoleteFiles)
{
    // Pictures still used by a recipe and files.ini are taken off the obsolete list first, so a
    // picture that is listed as obsolete but still shown survives.
    QStringList keep = recipeActiveImagesNames();
    keep << QStringLiteral("files.ini");
    QStringList remove = obsoleteFiles;
    for (const QString &name : keep)
        remove.removeAll(name);
    const QString base = AppPaths.contentImagesRecipesWorkingBaseGet(false);
    if (!QDir(base).exists())
        return;
    // The deletion is recursive, so a folder outside the NVM images tree is refused, and a wrongly
    // set path cannot wipe other data.
    if (!FolderGuard::isInside(base, AppPaths.nvmRootFolder() + QStringLiteral("images/"))) {
        qWarning() << "RecipeController_c::cleanOldFiles - refused, not below the NVM images folder:" << base;
        return;
    }
    AppPaths_c::deleteListOfFilesRecursive(base, remove);
}

void RecipeController_c::onRecipeRenamed(const QString &oldName, const QString &newName)
{
    qDebug() << "RecipeController_c::onRecipeRenamed() oldName: " + oldName + " newName: " + newName;
    // The list may be shorter after the rename, so the index is checked before the views read the
    // current recipe.
    if (m_currentRecipeIndex >= recipeList().size())
        m_currentRecipeIndex = 0;
    refreshContextProperties();
}

QString RecipeController_c::replaceInvalidFileCharacters(const QString &filename)
{
    static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ 1234567890abcdefghijklmnopqrstuvwxzy-_+=!$%().~`");
    QString result = filename;
    // The loop walks the original while result is edited, so the edits cannot disturb it. Each
    // replace swaps all occurrences at once: "a/b:c" becomes "a_b_c". The length stays the same.
    for (const QChar c : filename) {
        if (!allowed.contains(c))
            result.replace(c, QLatin1Char('_'));
    }
    // A name made only of dots would name this folder or its parent.
    if (!result.isEmpty() && result.count(QLatin1Char('.')) == result.size())
        result.fill(QLatin1Char('_'));
    return result;
}
