// Single-recipe USB export and import of RecipeController_c: the staging of
// one recipe with its products and images, the secured copy through the
// import/export engine, the engine's states mapped onto the two modes, and
// the merge of staged packages into the recipe and product stores.
#include "RecipeController.h"

#include "AppPaths.h"
#include "ErrorLog.h"
#include "FolderGuard.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Password.h"
#include "Product.h"
#include "ProductController.h"
#include "Settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace {

// Asked anew at each use, so the store names below follow the access level at that moment.
bool factoryLevel() { return Password.accessLevel() == Password_c::FACTORY; }

// Names the store that is exported, the staged copy of it, and the file that the import takes for
// the store and not for a locale companion.
QString recipeStoreName() { return factoryLevel() ? QStringLiteral("recipes_fact.ini") : QStringLiteral("recipes.ini"); }
QString productStoreName() { return factoryLevel() ? QStringLiteral("products_fact.ini") : QStringLiteral("products.ini"); }

// Copies every key of group from the INI file from into the INI file to
// (both UTF-8), keeping what to holds already.
void copyGroup(const QString &from, const QString &to, const QString &group)
{
    // An empty name would open no group at all, and allKeys() would then return the whole store. A
    // recipe without a product reference ends here.
    if (group.isEmpty())
        return;
    QSettings source(from, QSettings::IniFormat);
    // The codec has to be set before the first access to the settings, or non-ASCII names would be
    // read with the default decoding.
    source.setIniCodec("UTF-8");
    QSettings target(to, QSettings::IniFormat);
    target.setIniCodec("UTF-8");
    source.beginGroup(group);
    // allKeys() also returns keys of nested groups as relative paths. With group "ab", the key
    // "Size/0" is written as "ab/Size/0", so the structure below the group is kept.
    const QStringList keys = source.allKeys();
    for (const QString &k : keys)
        target.setValue(group + QLatin1Char('/') + k, source.value(k));
    source.endGroup();
    target.sync();
}

// The groups of a package INI file (UTF-8), each as key -> value text;
// a group whose name is not one plain component (an id names groups,
// folders and QR images) is skipped with a log line.
QList<QPair<QString, QMap<QString, QString>>> packageGroups(const QString &filePath, const char *what)
{
    QList<QPair<QString, QMap<QString, QString>>> out;
    QSettings file(filePath, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    for (const QString &id : file.childGroups()) {
        if (!AppPaths_c::isPlainFileName(id)) {
            qWarning().noquote() << QStringLiteral("recipeImportRead: %1 id refused: ").arg(QLatin1String(what)) + id;
            continue;
        }
        QMap<QString, QString> values;
        file.beginGroup(id);
        const QStringList keys = file.allKeys();
        for (const QString &k : keys)
            values.insert(k, file.value(k).toString());
        // Groups nest in QSettings: without this, the next beginGroup() would look for the second
        // id inside the first.
        file.endGroup();
        out << qMakePair(id, values);
    }
    return out;
}

// Gives a fixed order whatever the file system returns, and leaves out symbolic links. A missing
// folder yields an empty list, so the loops in recipeImportRead simply skip a package part that is
// not there.
QStringList sortedEntries(const QString &folder, QDir::Filters filters, const QStringList &nameFilters = {})
{
    QDir dir(folder);
    if (!nameFilters.isEmpty())
        dir.setNameFilters(nameFilters);
    return dir.entryList(filters | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

} // namespace

void RecipeController_c::setExportMode(int mode)
{
    // Stored before the signal goes out, so a receiver that reads the mode sees the new value. The
    // signal is emitted even if the mode did not change.
    m_RecipeExportMode = mode;
    qDebug().noquote() << "RecipeController_c recipeExportMode " + QString::number(mode);
    emit sig_RecipeExportModeChange();
}

void RecipeController_c::setImportMode(int mode)
{
    m_RecipeImportMode = mode;
    qDebug().noquote() << "RecipeController_c recipeImportMode " + QString::number(mode);
    // Import changes use the same signal as export changes, so a receiver has to look at both
    // modes to know which one moved.
    emit sig_RecipeExportModeChange();
}

// Used both before staging and when a job ends, so a root that does not exist is an ordinary case
// and is passed over.
void RecipeController_c::removeStagingRoot()
{
    const QString root = AppPaths.indvRecipeWorkingRoot();
    if (QFileInfo::exists(root))
        FolderGuard::removeRecursively(root, root);
}

// True for a job of any screen, including one of this controller. Ask before touching the staging
// root or calling reset() on the engine, since the running job may still be using both.
bool RecipeController_c::engineBusy(const char *operation) const
{
    if (!ImportExport_c::isRunning(ImportExport.getState()))
        return false;
    qWarning().noquote() << QStringLiteral("RecipeController_c::%1 refused: the import/export engine runs a job (state %2)")
                                .arg(QLatin1String(operation))
                                .arg(ImportExport.getState());
    return true;
}

// ---- export

void RecipeController_c::recipeExport(int index)
{
    const QList<Recipe_c *> list = recipeList();
    Recipe_c *recipe = index >= 0 && index < list.size() ? list.at(index) : nullptr;
    // A null entry inside the list goes to the error log and leaves the export mode alone. An
    // index outside the list is handled further down, where it ends in the gathering failure mode.
    if (index >= 0 && index < list.size() && !recipe) {
        ErrorLog_c::write(QStringLiteral("recipeExport failed - invalid recipe index"), ErrorLog_c::EVENT_SEVERITY_ERROR);
        return;
    }
    qDebug().noquote() << "RecipeController_c::recipeExport START -> index: " + QString::number(index);
    setExportMode(RECIPE_EXPORT_GATHERING_RECIPE_INFO);
    // Only tested for being loaded; copyGroup below opens the INI files by path and does not go
    // through this object.
    if (!m_recipeSettings) {
        qDebug() << "recipeExport m_recipeSettings nullptr";
        setExportMode(RECIPE_EXPORT_GATHERING_RECIPE_INFO_FAIL);
        return;
    }
    if (!recipe) {
        qDebug().noquote() << "recipeExport invalid recipe index: " + QString::number(index);
        setExportMode(RECIPE_EXPORT_GATHERING_RECIPE_INFO_FAIL);
        return;
    }
    // Another job of the engine (a content job of another screen, or this
    // library's own still running) keeps its staging root and the engine.
    if (engineBusy("recipeExport")) {
        setExportMode(RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB);
        return;
    }
    // A package left from an interrupted job is not exported with this one.
    removeStagingRoot();

    const QString id = recipe->recipeId();
    const QString locale = Locale.localeName();
    qDebug().noquote() << "recipeExport unconverted recipeName " + recipe->nameLine1();
    // The package folder is the first name line with underscores for spaces, plus the language:
    // "Iced Latte" under "en_US" gives "Iced_Latte_en", if replaceInvalidFileCharacters finds
    // nothing to change. The INI companions carry the full locale name instead.
    QString folder = recipe->nameLine1();
    folder.replace(QLatin1Char(' '), QLatin1Char('_'));
    folder = replaceInvalidFileCharacters(folder) + QLatin1Char('_') + locale.left(2);
    qDebug().noquote() << "recipeExport converted recipeFolderName " + folder;

    // The recipe's group of the store, and of its locale companion.
    const QString recipeFolder = AppPaths.indvRecipeIniWorkingTemp(folder);
    QDir().mkpath(recipeFolder);
    const QString workingRecipes = AppPaths.recipesIniWorkingGet(false);
    // The staged file keeps the store's own name because recipeImportRead recognises the store by
    // it. Since the staging root was just cleared, the file holds this one recipe's group and
    // nothing else.
    copyGroup(workingRecipes + recipeStoreName(), recipeFolder + recipeStoreName(), id);
    const QString recipeLocaleFile = QStringLiteral("recipes_") + locale + QStringLiteral(".ini");
    // The companion is optional: it must be loaded and its file must exist, otherwise the package
    // goes out without locale texts.
    if (m_recipeLocaleSettings && QFileInfo::exists(m_recipeFilePath + recipeLocaleFile)) {
        qDebug().noquote() << "recipeExport Locale file " + m_recipeFilePath + recipeLocaleFile;
        copyGroup(m_recipeFilePath + recipeLocaleFile, recipeFolder + recipeLocaleFile, id);
    }

    // Its products: both groups into the one store file of the package.
    const QString productFolder = AppPaths.indvProductIniWorkingTemp(folder);
    QDir().mkpath(productFolder);
    const QString workingProducts = AppPaths.productsIniWorkingGet(false);
    const bool productLocale = ProductController.productLocaleSettings() != nullptr;
    const QString product1 = recipe->productIdRef();
    const QString product2 = recipe->product2IdRef();
    copyGroup(workingProducts + productStoreName(), productFolder + productStoreName(), product1);
    const QString product1Locale = (factoryLevel() ? QStringLiteral("products_fact_") : QStringLiteral("products_")) + locale
                                   + QStringLiteral(".ini");
    if (productLocale && QFileInfo::exists(workingProducts + product1Locale)) {
        qDebug().noquote() << "productExport Locale file " + workingProducts + product1Locale;
        copyGroup(workingProducts + product1Locale, productFolder + product1Locale, product1);
    }
    const QString product2Locale = QStringLiteral("products_") + locale + QStringLiteral(".ini");
    if (!product2.isEmpty()) {
        // copyGroup keeps what the target already holds, so this adds the second product beside
        // the first in one file. If both references name the same product, the same keys are just
        // written again.
        copyGroup(workingProducts + productStoreName(), productFolder + productStoreName(), product2);
        if (productLocale && QFileInfo::exists(workingProducts + product2Locale)) {
            qDebug().noquote() << "productExport Locale file " + workingProducts + product2Locale;
            copyGroup(workingProducts + product2Locale, productFolder + product2Locale, product2);
        }
    }

    // Images: the recipe's three, then its products'.
    const QString recipeImagesFrom = AppPaths.contentImagesRecipesWorkingGet(false);
    const QString recipeImagesTo = AppPaths.indvRecipeImageWorkingTemp(folder);
    QDir().mkpath(recipeImagesTo);
    // Copy failures are not looked at.
    FolderGuard::copyEntry(recipe->imagePath(), recipeImagesFrom, recipeImagesTo);
    FolderGuard::copyEntry(recipe->imagePath2(), recipeImagesFrom, recipeImagesTo);
    FolderGuard::copyEntry(recipe->imagePath3(), recipeImagesFrom, recipeImagesTo);
    const QString productImagesFrom = AppPaths.contentImagesProductsWorkingGet(false);
    const QString productImagesTo = AppPaths.indvProductImageWorkingTemp(folder);
    // QFile::copy does not create folders, so the target has to exist before the product images
    // are copied.
    QDir().mkpath(productImagesTo);
    if (const Product_c *product = ProductController.productFromId(product1)) {
        // Constructing the QFile opens nothing; the file is first touched by copy(), after the
        // name has been checked. The check covers both sides, as the same name is used in the
        // source and in the package.
        QFile image(productImagesFrom + product->imagePath());
        if (FolderGuard::isPlainEntry(productImagesFrom, product->imagePath()))
            image.copy(productImagesTo + product->imagePath());
        else
            qWarning().noquote() << "recipeExport: image name refused: " + product->imagePath();
        qDebug().noquote() << "recipeExport: productImage.fileName() " + image.fileName();
        qDebug().noquote() << "recipeExport: productImage.errorString()" + image.errorString();
    }
    if (!product2.isEmpty()) {
        if (const Product_c *product = ProductController.productFromId(product2)) {
            QFile image(productImagesFrom + product->imagePath());
            // QFile::copy does not overwrite. When both products share one picture, this second
            // copy fails and is merely logged, and the package already contains the image.
            if (FolderGuard::isPlainEntry(productImagesFrom, product->imagePath()))
                image.copy(productImagesTo + product->imagePath());
            else
                qWarning().noquote() << "recipeExport: image name refused: " + product->imagePath();
            qDebug().noquote() << image.fileName();
            qDebug().noquote() << image.errorString();
        }
    }

    // Animation folders: a refused name fails the export as a failed copy does.
    bool animationsCopied = true;
    const QString animations[] = {recipe->animation(), recipe->animation2()};
    for (int n = 0; n < 2; ++n) {
        const QString &name = animations[n];
        // An unset animation is not a failure. A failed first one does not stop the loop either,
        // so the log shows the outcome for both.
        if (name.isEmpty())
            continue;
        const QString from = recipeImagesFrom + name + QLatin1Char('/');
        qDebug().noquote() << "recipeExport: From: " + from + " - To: " + recipeImagesTo;
        // The name check stands first in the condition, so copyFolder never runs with a refused
        // name.
        const bool copied = FolderGuard::isPlainEntry(recipeImagesFrom, name) && AppPaths_c::copyFolder(from, recipeImagesTo);
        if (!copied) {
            qDebug().noquote() << QStringLiteral("recipeExport: Directory %1 copy failed").arg(n + 1);
            animationsCopied = false;
        }
    }

    if (animationsCopied) {
        qDebug() << "RecipeController_c::recipeExport: OK - Write to USB stick";
        // Set before the engine starts, because slot_HandleImportExportStateChange drops states
        // that arrive while no job is marked; one reported during the start call would be lost.
        m_usbJob = UsbJob::Export;
        ImportExport.reset();
        ImportExport.contentExportStart(AppPaths.indvRecipeWorkingRoot(), AppPaths.indvRecipeUSBRoot(), true);
        // A start the engine refused ends the export here.
        if (m_usbJob == UsbJob::Export && ImportExport.getState() != ImportExport_c::STATE_CONTENT_EXPORT) {
            // Reached only while the job is still marked. If the slot already ended the export
            // during the start call, it has cleaned up and set the mode, and the result is not
            // reported twice.
            m_usbJob = UsbJob::None;
            removeStagingRoot();
            setExportMode(RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB);
        }
    } else {
        qDebug() << "RecipeController_c::recipeExport: FAILURE";
        // Nothing has gone to the stick yet, so dropping the staged files undoes the whole
        // attempt.
        removeStagingRoot();
        setExportMode(RECIPE_EXPORT_GATHERING_RECIPE_INFO_FAIL);
    }
    qDebug().noquote() << "RecipeController_c::recipeExport END -> index: " + QString::number(index);
    ::sync();
}

// ---- import

void RecipeController_c::recipeImportStart(const QString &recipeName)
{
    qDebug().noquote() << "RecipeController_c::recipeImportStart " + recipeName;
    // The name becomes a folder on the stick and in the staging root.
    if (!AppPaths_c::isPlainFileName(recipeName)) {
        qWarning().noquote() << "RecipeController_c::recipeImportStart: package name refused: " + recipeName;
        setImportMode(RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID);
        return;
    }
    // Tested before the staging root is cleared, since a running job may have its files there.
    if (engineBusy("recipeImportStart")) {
        setImportMode(RECIPE_IMPORT_UPDATING_RECIPE_FAIL);
        return;
    }
    // Only the package of this import is merged, never one left from an
    // interrupted job.
    removeStagingRoot();
    // As in the export, the job is marked before the start so that the slot accepts the states
    // this import reports.
    m_usbJob = UsbJob::Import;
    ImportExport.reset();
    // The package keeps its folder name in the staging root, where recipeImportRead later looks
    // for one subfolder per package. The merge is not started here but by the slot, once the
    // engine reports success.
    ImportExport.contentImportUpdateStart(AppPaths.indvRecipeUSBRoot() + recipeName + QLatin1Char('/'),
                                          AppPaths.indvRecipeWorkingRoot() + recipeName + QLatin1Char('/'));
    // Right after the call the engine must be in the update state. If it is not and the slot has
    // not ended the job already, the start counts as failed.
    if (m_usbJob == UsbJob::Import && ImportExport.getState() != ImportExport_c::STATE_CONTENT_UPDATE) {
        m_usbJob = UsbJob::None;
        setImportMode(RECIPE_IMPORT_UPDATING_RECIPE_FAIL);
    }
}

// ---- the engine's states

void RecipeController_c::slot_HandleImportExportStateChange()
{
    // The states of other screens' jobs are theirs.
    if (m_usbJob == UsbJob::None)
        return;
    // Remembered here because the cases clear m_usbJob before STATE_CONTENT_NO_FILES has to choose
    // between the two modes.
    const bool exporting = m_usbJob == UsbJob::Export;
    switch (ImportExport.getState()) {
    case ImportExport_c::STATE_IMPORTING_FAIL:
        // The cases that end a job clear the mark and the staging root before setting the mode.
        // The mode signal may lead a receiver to start the next job, whose mark and files would be
        // wiped if the clean-up came afterwards.
        m_usbJob = UsbJob::None;
        removeStagingRoot();
        setImportMode(RECIPE_IMPORT_UPDATING_RECIPE_FAIL);
        break;
    case ImportExport_c::STATE_IMPORTING_SUCCESS:
        m_usbJob = UsbJob::None;
        // A package is taken whole or not at all: a file that failed its
        // passcode (or nothing brought in) makes it invalid.
        if (!ImportExport.failedPaths().isEmpty() || ImportExport.successPaths().isEmpty()) {
            qWarning() << "RecipeController_c: the recipe package holds files that failed validation, or none:"
                       << ImportExport.failedPaths();
            removeStagingRoot();
            setImportMode(RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID);
            break;
        }
        setImportMode(RECIPE_IMPORT_UPDATING_RECIPE);
        // Runs the whole merge before returning and sets the final import mode itself; no further
        // engine state is awaited.
        recipeImportRead();
        break;
    // A state in progress: only the mode moves on, and the job stays marked so that its final
    // state is still accepted.
    case ImportExport_c::STATE_CONTENT_UPDATE:
        setImportMode(RECIPE_IMPORT_VALIDATING_RECIPE_INFO);
        break;
    case ImportExport_c::STATE_CONTENT_NO_FILES:
        m_usbJob = UsbJob::None;
        removeStagingRoot();
        // Nothing written to the stick ends an export as a failed write does.
        if (exporting)
            setExportMode(RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB);
        else
            setImportMode(RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID);
        break;
    case ImportExport_c::STATE_CONTENT_VALIDATE_FAIL:
    case ImportExport_c::STATE_CONTENT_INVALID:
        m_usbJob = UsbJob::None;
        removeStagingRoot();
        setImportMode(RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID);
        break;
    case ImportExport_c::STATE_CONTENT_EXPORT:
        setExportMode(RECIPE_EXPORT_WRITING_RECIPE);
        break;
    case ImportExport_c::STATE_CONTENT_FAIL_USB:
        m_usbJob = UsbJob::None;
        removeStagingRoot();
        // This state sets both modes whichever job was running, so an export that loses the stick
        // also changes the import mode.
        setExportMode(RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB);
        setImportMode(RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_USB);
        break;
    case ImportExport_c::STATE_EXPORTING_FAIL:
    case ImportExport_c::STATE_CONTENT_EXPORT_FAIL:
        m_usbJob = UsbJob::None;
        removeStagingRoot();
        setExportMode(RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB);
        break;
    case ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS:
        m_usbJob = UsbJob::None;
        removeStagingRoot();
        setExportMode(RECIPE_EXPORT_SUCCESS);
        break;
    // States not listed leave the mark, the staged files and both modes as they are, and the job
    // goes on waiting for one that ends it.
    default:
        break;
    }
}

// ---- the merge

void RecipeController_c::importRecipeFile(const QString &filePath, bool intoStore)
{
    // The flag selects the store or the companion of the current locale. Having no companion is
    // not an error: the file is skipped and the rest of the package still counts.
    Settings_c *target = intoStore ? m_recipeSettings : m_recipeLocaleSettings;
    if (!target) {
        qDebug().noquote() << "recipeImportRead: no locale companion, skipped " + filePath;
        return;
    }
    // Each group is a copy in memory, so the adjustments below change what is merged but not the
    // staged file.
    for (auto group : packageGroups(filePath, "recipe")) {
        const QString &id = group.first;
        QMap<QString, QString> &values = group.second;
        for (auto it = values.begin(); it != values.end(); ++it) {
            // The keys are matched by substring because they can carry a nested group in front,
            // such as "General/SortIndex".
            if (it.key().contains(QLatin1String("SortIndex"))) {
                Recipe_c *existing = recipeIds().contains(id) ? recipeFromId(id) : nullptr;
                // A recipe already in the library keeps its place, and a new one goes to the end:
                // with 12 recipes loaded it gets 13. The count comes from the loaded list, so
                // loadRecipes() has to run after each stored group.
                const int index = existing ? existing->sortIndex() : m_allRecipesList.size() + 1;
                qDebug().noquote() << "recipeImportRead setting sort index " + id + " index " + QString::number(index);
                it.value() = QString::number(index);
            } else if (it.key().contains(QLatin1String("BarcodeId"))) {
                // Barcodes are not taken over from the package. With 0, createRecipeMenu builds
                // the order from recipe id and size instead.
                it.value() = QStringLiteral("0");
            } else if (it.key().contains(QLatin1String("EnabledUser"))) {
                // An imported recipe arrives switched off for the user, even when it replaces one
                // that was on, and createRecipeMenu does not offer it until enabledUser() is true
                // again.
                it.value() = QStringLiteral("false");
            }
        }
        target->createNewKeyRecursive(id, values, QString());
        // Companion groups are only saved. The value check, the reload and the sort order below
        // belong to the store alone.
        if (!intoStore) {
            target->saveModified(false);
            target->sync();
            continue;
        }
        // The library's own value check before the values are kept.
        recipeCheck();
        // Saved and synced before loadRecipes(), so the rebuilt list rests on values already
        // written.
        target->saveModified(false);
        target->sync();
        loadRecipes();
        // Looked up again after the reload instead of reusing an earlier pointer, which the
        // rebuilt list may have made stale. If the recipe did not load, its sort order is left
        // alone.
        Recipe_c *recipe = recipeFromId(id);
        if (recipe && m_sortOrderSettings) {
            // The position is also kept in a separate settings file, which has to follow the sort
            // index the recipe was loaded with.
            m_sortOrderSettings->setValue(id + QStringLiteral("/General/SortOrder"), recipe->sortIndex());
            m_sortOrderSettings->saveModified(false);
            m_sortOrderSettings->sync();
        }
    }
}

void RecipeController_c::importProductFile(const QString &filePath)
{
    // Decides by file name between the product store and its locale companion, the choice
    // importRecipeFile gets from its caller as a flag.
    const bool intoStore = QFileInfo(filePath).fileName() == productStoreName();
    Settings_c *target = intoStore ? ProductController.productSettings() : ProductController.productLocaleSettings();
    if (!target) {
        qDebug().noquote() << "recipeImportRead: no product locale companion, skipped " + filePath;
        return;
    }
    for (auto group : packageGroups(filePath, "product")) {
        const QString &id = group.first;
        QMap<QString, QString> &values = group.second;
        for (auto it = values.begin(); it != values.end(); ++it) {
            // The sort index is the only product value that is adjusted; all others are merged as
            // the package has them.
            if (!it.key().contains(QLatin1String("SortIndex")))
                continue;
            const Product_c *existing = ProductController.productIds().contains(id) ? ProductController.productFromId(id) : nullptr;
            // As with recipes, a known product keeps its position and a new one is placed after
            // the current count, for example 9 when there are 8.
            it.value() = QString::number(existing ? existing->sortIndex() : ProductController.getProductCount() + 1);
        }
        target->createNewKeyRecursive(id, values, QString());
        target->saveModified(false);
    }
}

void RecipeController_c::recipeImportRead()
{
    qDebug() << "RecipeController_c::recipeImportRead()";
    const QString root = AppPaths.indvRecipeWorkingRoot();
    // Staging was cleared before the import, so normally one folder is found here. The paths below
    // come from the same AppPaths helpers as in recipeExport, so a change to the package layout
    // affects both directions.
    for (const QString &folder : sortedEntries(root, QDir::Dirs | QDir::NoDotAndDotDot)) {
        qDebug().noquote() << "Importing Individual Recipe folder --> " + folder;
        const QString recipeFolder = AppPaths.indvRecipeIniWorkingTemp(folder);
        // The pattern takes in the store and the companions of each locale. Only an exact match
        // with recipeStoreName() is merged into the store.
        for (const QString &name : sortedEntries(recipeFolder, QDir::Files, {QStringLiteral("recipes*.ini")})) {
            qDebug().noquote() << "Importing Individual Recipe file --> " + name;
            importRecipeFile(recipeFolder + name, name == recipeStoreName());
        }
        const QString productFolder = AppPaths.indvProductIniWorkingTemp(folder);
        for (const QString &name : sortedEntries(productFolder, QDir::Files, {QStringLiteral("products*.ini")})) {
            qDebug().noquote() << "Importing Individual Product file --> " + name;
            importProductFile(productFolder + name);
        }
        // Images, links left behind.
        const QString images = AppPaths.indvImageWorkingTempBase(folder);
        // chopped(1) removes the trailing slash. With it the path would resolve to the folder
        // behind a link, and isSymLink() could not notice the link itself.
        if (QFileInfo(images).isDir() && !QFileInfo(images.chopped(1)).isSymLink())
            AppPaths_c::moveFiles(images, AppPaths.contentnvmImagesBaseGet(false), true);
        // Comes after the product files and images are in place, so the product controller starts
        // again with both.
        ProductController.reInit();
    }
    removeStagingRoot();
    // Set last, after the staging root is gone, so a receiver that starts another job at once does
    // not lose its files. Refused groups and missing companions are only logged and do not alter
    // this result.
    setImportMode(RECIPE_IMPORT_SUCCESS);
    ::sync();
}
