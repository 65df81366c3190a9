/*
 * Keeps the list of products for the screens and handles loading, adding, deleting, reordering,
 * saving and resetting them. The ini store is the source of truth: structural changes are written
 * to it first, then loadProducts() throws the records away and builds new ones sorted by position,
 * so a record pointer does not survive such a change. A language change instead keeps the records
 * and gives them another locale store. Callers on other threads get names and the count from a
 * mutex-protected snapshot, which has to be refreshed after names or the list change. init() must
 * run before the other methods are of use, as it sets the paths and does the first load.
 */
#include "ProductController.h"

#include "AppPaths.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "FolderGuard.h"
#include "LibraryReset.h"
#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "Settings.h"
#include "ShippedLibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QThread>
#include <QUuid>


// Built during static initialisation, before main() runs, so the constructor does no work and
// setup waits for init(). Objects in one file are constructed top to bottom, so the constructor
// must not use GENERAL or TEMPLATE_GROUP, which come later.
ProductController_c ProductController;

namespace {

const QString GENERAL = QStringLiteral("General");
const QString TEMPLATE_GROUP = QStringLiteral("New_Product");

// Reads a template ini into a flat map whose keys keep their group path, such as "New_Product/"
// followed by the key. A file that does not exist gives an empty map, not an error.
QMap<QString, QString> templateValues(const QString &path)
{
    QMap<QString, QString> values;
    QSettings ini(path, QSettings::IniFormat);
    // Must come before the first read; without it QSettings would not decode non-ASCII text in the
    // file as UTF-8.
    ini.setIniCodec("UTF-8");
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

} // namespace

ProductController_c::ProductController_c(QObject *parent) : QObject(parent) {}

ProductController_c::~ProductController_c() = default;

// Decides between live records and the snapshot. The records and stores belong to the thread this
// object lives in, so methods that may be called from elsewhere test this first.
bool ProductController_c::onOwnThread() const
{
    return QThread::currentThread() == thread();
}

// The order matters: the paths are set before the steps that use them, and the working files are
// restored and topped up before loadProducts() reads them.
void ProductController_c::init(QQuickReload_c *view)
{
    m_view = view;
    Product_c::init();
    FolderGuard::removeRecursively(AppPaths.trash(), AppPaths.trash());

    m_defaultProductFilePath = AppPaths.productsIniDefault();
    m_productFilePath = AppPaths.productsIniWorkingGet(false);

    ShippedLibrary::install();
    // A reset cut short leaves the old products in ".previous": they come
    // back before the defaults could fill the gap.
    if (LibraryReset::restoreInterrupted(m_productFilePath, QStringLiteral("products.ini")))
        ErrorLog_c::write(QStringLiteral("Products restored from an interrupted reset"), ErrorLog_c::EVENT_SEVERITY_WARNING);
    AppPaths_c::checkAndUpdateFiles(m_defaultProductFilePath, m_productFilePath, true);
    AppPaths_c::checkAndUpdateFiles(AppPaths.contentImagesProductsDefault(), AppPaths.contentImagesProductsBaseWorkingGet(false), true);

    loadProducts();
    // Returns early if the index is already 0; loadProducts() has by then published the current
    // product and sent its signals.
    setCurrentProductIndex(0);
    qDebug().noquote() << "ProductController_c::init" << m_allProductsList.size() << "products, categories"
                       << categoryList().join(QStringLiteral(", "));
}

// Empties the list before the files on disk are updated, then runs the whole of init() with the
// same view. The old stores stay open until loadProducts() replaces them.
void ProductController_c::reInit()
{
    dropRecords();
    AppPaths_c::checkAndUpdateFiles(m_defaultProductFilePath, m_productFilePath, true);
    init(m_view);
}

// Opens a further store in the same folders as the main one. The result of loadSettings() is not
// passed on, so a rebuilt companion does not lead to a reset of the library the way a rebuilt main
// store does. The caller has to release the previous store.
Settings_c *ProductController_c::openStore(const QString &fileName) const
{
    auto *store = new Settings_c(true, m_productFilePath, m_defaultProductFilePath, const_cast<ProductController_c *>(this));
    store->loadSettings(fileName, QString());
    return store;
}

// Old records and stores are deleted once control returns to the event loop,
// so a screen binding or a queued call still holding one never reads a
// deleted object.
void ProductController_c::dropRecords()
{
    for (Product_c *record : qAsConst(m_allProductsList)) {
        // An old record lives on until the event loop runs and could still emit; cutting its
        // connections keeps it from triggering a snapshot refresh or a modified signal for a list
        // it has left.
        disconnect(record, nullptr, this, nullptr);
        record->deleteLater();
    }
    m_allProductsList.clear();
}

// Rebuilds stores and records from disk and then announces the new list. Unsaved edits in the old
// stores are not carried over, so callers save first. Each record pointer obtained earlier must be
// looked up again, for example with productFromId().
void ProductController_c::loadProducts()
{
    // Records are queued for deletion ahead of the stores they point into, and deferred deletions
    // run in the order they were posted.
    dropRecords();
    if (m_productSettings)
        m_productSettings->deleteLater();
    if (m_productLocaleSettings)
        m_productLocaleSettings->deleteLater();
    m_productSettings = nullptr;
    m_productLocaleSettings = nullptr;

    m_productSettings = new Settings_c(true, m_productFilePath, m_defaultProductFilePath, this);
    bool rebuilt = false;
    // Factory access works on its own product file and has no locale companion, so the locale
    // store stays null there.
    if (Password.accessLevel() == Password_c::FACTORY) {
        rebuilt = m_productSettings->loadSettings(QStringLiteral("products_fact.ini"), QString());
    } else {
        rebuilt = m_productSettings->loadSettings(QStringLiteral("products.ini"), QString());
        const QString companion = QStringLiteral("products_") + Locale.localeName() + QStringLiteral(".ini");
        if (QFileInfo::exists(m_productFilePath + companion))
            m_productLocaleSettings = openStore(companion);
    }

    // Damage is reported as an event but does not by itself cause a reset; that depends on the
    // rebuilt flag and on finding no products.
    if (m_productSettings->wasDamaged())
        EventManager.activate(DRAVEL_EVENT_ID_PRODUCT_STORE_DAMAGED);
    const QStringList ids = productIds();
    if (rebuilt || ids.isEmpty()) {
        // One reset per load: a reset whose defaults again give no products
        // (or whose copy fails) leaves the library as it is.
        if (!m_resetRunning && resetDefaultProducts())
            return;
        qWarning() << "ProductController_c::loadProducts - no reset to the defaults; the library stays as loaded";
    }

    // Keyed by position, so values() returns the records sorted. Positions have to be unique, or a
    // later insert would replace an earlier record and lose it from the list.
    QMap<int, Product_c *> filed;
    for (const QString &id : ids) {
        auto *record = new Product_c(id, m_productSettings, m_productLocaleSettings, this);
        // Records are deleted by the controller alone; this keeps the QML engine from
        // garbage-collecting one that was handed to a script.
        QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
        connect(record, &Product_c::modifiedChanged, this, &ProductController_c::modifiedChanged);
        connect(record, &Product_c::nameChanged, this, &ProductController_c::refreshLinkSnapshot);
        int s = record->sortIndex();
        // Gives a record with no position, or a taken one, the first free number from the product
        // count upwards. With three products at 1, 1 and 3, the second moves to 3, and the third
        // then finds 3 taken and moves to 4. The order stays stable but may have gaps.
        if (s == 0 || filed.contains(s)) {
            s = ids.size();
            while (filed.contains(s))
                ++s;
            record->setSortIndex(s);
            record->saveModified();
        }
        filed.insert(s, record);
    }
    m_allProductsList = filed.values();

    // Snapshot and context property are updated before the signals go out, so handlers already see
    // the new records.
    refreshLinkSnapshot();
    refreshContextProperties();
    emit productModelChanged();
    emit productNameListChanged();
    emit currentProductIndexChanged();
    emit currentProductChanged();
    AppPaths_c::flushFileSystemsInBackground();
}

// Copies the names in list order, so an index means the same product in the snapshot as in the
// live list. Call it on the controller's own thread, as it reads the records.
void ProductController_c::refreshLinkSnapshot()
{
    QStringList names;
    for (const Product_c *record : qAsConst(m_allProductsList))
        names << record->name();
    // Taken after the names are collected, so other threads wait just for the assignment and not
    // for the store reads.
    std::lock_guard<std::mutex> lock(m_linkLock);
    m_linkNames = names;
}

// Replaces the product file with the defaults and reloads. Returns false, with the reason in the
// error log, when the replacement did not happen; the settings signal is sent either way.
bool ProductController_c::resetDefaultProducts()
{
    const LibraryReset::Outcome outcome = LibraryReset::replaceWithDefaults(
        m_defaultProductFilePath, m_productFilePath, QStringLiteral("products.ini"), QStringLiteral("ProductController_c::resetDefaultProducts"));
    if (outcome.done) {
        // Stops the nested load from starting another reset if the defaults also come up empty,
        // which would otherwise recurse.
        m_resetRunning = true;
        loadProducts();
        m_resetRunning = false;
        refreshContextProperties();
    } else {
        qDebug() << "ProductController_c::resetDefaultProducts() - !!!!! ---- NO DEFAULTS TO COPY ---- !!!!!";
        ErrorLog_c::write(QStringLiteral("Products not reset to the defaults, nothing changed: ") + outcome.why,
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
    }
    emit sig_ProductSettingsChanged();
    return outcome.done;
}

// Writes the template values under a fresh id, saves, reloads, and then fills in name and image
// through the new record. The save has to precede the reload, because loadProducts() finds
// products by reading the file again.
void ProductController_c::newProduct(const QString &name)
{
    qDebug() << "ProductController_c::newProduct " + name;
    if (!m_productSettings)
        return;
    const QString id = QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    m_productSettings->createNewKeyRecursive(id, templateValues(AppPaths.productTemplates() + QStringLiteral("product_template.ini")),
                                             TEMPLATE_GROUP);
    m_productSettings->saveModified(false);
    if (m_productLocaleSettings) {
        m_productLocaleSettings->createNewKeyRecursive(
            id, templateValues(AppPaths.productTemplates() + QStringLiteral("product_locale_template.ini")), TEMPLATE_GROUP);
        m_productLocaleSettings->saveModified(false);
    }
    // Closes gaps so that a new product without a position lands last. Positions 1, 2 and 5 become
    // 1, 2 and 3; the fourth product then gets 4, the new count, which is free.
    makeSortOrderContiguous();
    loadProducts();
    if (Product_c *record = productFromId(id)) {
        record->setNameLine1(name);
        record->setNameLine1Default(name);
        const QStringList images = productImages();
        record->setImagePath(images.isEmpty() ? QString() : images.first());
        // loadProducts() has replaced both stores, so this saves the new ones that the record just
        // wrote into.
        m_productSettings->saveModified(false);
        if (m_productLocaleSettings)
            m_productLocaleSettings->saveModified(false);
    }
    setCurrentProductIndex(m_allProductsList.size() - 1);
    refreshContextProperties();
    refreshLinkSnapshot();
    emit productAdded();
}

void ProductController_c::deleteProduct(int index)
{
    qDebug() << "ProductController_c::deleteProduct index: " << index;
    if (index < 0 || index >= m_allProductsList.size()) {
        qDebug() << "ProductController_c::deleteProduct invalid product index: " << index;
        return;
    }
    Product_c *record = m_allProductsList.at(index);
    if (!record) {
        ErrorLog_c::write(QStringLiteral("Error deleting product - bad product Id"), ErrorLog_c::EVENT_SEVERITY_ERROR);
        return;
    }
    // Id and position are copied now: the position is lost once the group is removed, and the
    // record itself is dropped by the reload.
    const QString id = record->productId();
    const int s = record->sortIndex();
    // Sent while the product is still stored and listed, so listeners can look it up;
    // productDeleted follows after the reload.
    emit productDeleting(id);

    m_productSettings->removeKeyRecursive(id);
    m_productSettings->saveModified(false);
    if (m_productLocaleSettings) {
        m_productLocaleSettings->removeKeyRecursive(id);
        m_productLocaleSettings->saveModified(false);
    }
    compressSortOrderIndexes(index, s);

    loadProducts();
    if (m_currentProductIndex >= m_allProductsList.size())
        m_currentProductIndex = 0;
    refreshContextProperties();
    qDebug() << "emitting product deleted Signal...";
    emit productDeleted(id);
}

// Moves the products behind the deleted one up by one: with positions 1 to 4 and 2 deleted, 3
// becomes 2 and 4 becomes 3. The deleted record is still in the list and must be skipped, since
// writing its position would put its group back into the store.
void ProductController_c::compressSortOrderIndexes(int index, int sortIndex)
{
    for (int i = 0; i < m_allProductsList.size(); ++i) {
        if (i == index)
            continue;
        Product_c *record = m_allProductsList.at(i);
        const int s = record->sortIndex();
        if (s > sortIndex)
            record->setSortIndex(s - 1);
    }
    for (int i = 0; i < m_allProductsList.size(); ++i) {
        if (i != index)
            m_allProductsList.at(i)->saveModified();
    }
}

// Renumbers from 1 in the present order. The map holds the old positions as keys, so changing
// records during the loop does not disturb it. Records with a position of 0 or below keep theirs.
void ProductController_c::makeSortOrderContiguous()
{
    QMap<int, Product_c *> filed;
    for (Product_c *record : qAsConst(m_allProductsList))
        filed.insert(record->sortIndex(), record);
    int next = 1;
    for (auto it = filed.cbegin(); it != filed.cend(); ++it) {
        if (it.key() > 0)
            it.value()->setSortIndex(next++);
    }
    if (m_productSettings)
        m_productSettings->saveModified(false);
}

// Unlike loadProducts(), this keeps the record objects, so screens bound to them stay bound while
// the language changes. Without a companion for the new language the records are given a null
// locale store.
void ProductController_c::refreshLocale()
{
    if (!m_productSettings)
        return;
    if (m_productLocaleSettings)
        m_productLocaleSettings->deleteLater();
    m_productLocaleSettings = nullptr;
    const QString companion = QStringLiteral("products_") + Locale.localeName() + QStringLiteral(".ini");
    if (Password.accessLevel() != Password_c::FACTORY && QFileInfo::exists(m_productFilePath + companion)) {
        m_productLocaleSettings = openStore(companion);
        m_productLocaleSettings->sync();
    }
    m_productSettings->sync();
    const QStringList ids = productIds();
    for (Product_c *record : qAsConst(m_allProductsList)) {
        if (!ids.contains(record->productId()))
            continue;
        record->setLocaleSettingsFile(m_productLocaleSettings);
        record->setNameLine1(record->nameLine1());
        record->setNameLine2(record->nameLine2());
        record->setDescription(record->description());
        record->setDescription2(record->description2());
        record->setImagePath(record->imagePath());
        record->saveModified();
    }
    refreshLinkSnapshot();
    emit productNameListChanged();
}

// An index out of range selects the first product. Selecting the current index again sends no
// signals.
void ProductController_c::setCurrentProductIndex(int index)
{
    if (index < 0 || index >= m_allProductsList.size())
        index = 0;
    if (index == m_currentProductIndex)
        return;
    m_currentProductIndex = index;
    refreshContextProperties();
    emit currentProductIndexChanged();
    emit currentProductChanged();
}

// Has to run after each reload, because "CurrentProduct" would otherwise still refer to a record
// about to be deleted. It may pull the index back to 0 without a signal, and leaves the property
// alone when the list is empty.
void ProductController_c::refreshContextProperties()
{
    if (m_currentProductIndex < 0 || m_currentProductIndex >= m_allProductsList.size())
        m_currentProductIndex = 0;
    if (!m_allProductsList.isEmpty() && m_view && m_view->engine())
        m_view->engine()->rootContext()->setContextProperty(QStringLiteral("CurrentProduct"),
                                                            m_allProductsList.at(m_currentProductIndex));
}

// Null when there are no products. The record stays owned by the controller and is valid until the
// next reload.
Product_c *ProductController_c::currentProduct() const
{
    if (m_currentProductIndex < 0 || m_currentProductIndex >= m_allProductsList.size()) {
        qDebug() << "returning null current product!!!!! index: " << m_currentProductIndex;
        return nullptr;
    }
    return m_allProductsList.at(m_currentProductIndex);
}

QList<QObject *> ProductController_c::productModel() const
{
    QList<QObject *> list;
    for (Product_c *record : m_allProductsList)
        list << record;
    return list;
}

// Positions here differ from those in productModel(): in a list of coffee, water, coffee, the last
// one has index 2 there and 1 here. Use the coffee variants of the index methods with this list.
QList<QObject *> ProductController_c::productCoffeeModel() const
{
    QList<QObject *> list;
    for (Product_c *record : m_allProductsList) {
        if (record->isCoffeeProduct())
            list << record;
    }
    return list;
}

QStringList ProductController_c::productNameList() const
{
    QStringList names;
    for (const Product_c *record : m_allProductsList)
        names << record->name();
    return names;
}

QStringList ProductController_c::productCoffeeNameList() const
{
    QStringList names;
    for (const Product_c *record : m_allProductsList) {
        if (record->isCoffeeProduct())
            names << record->name();
    }
    return names;
}

bool ProductController_c::getModified() const
{
    for (const Product_c *record : m_allProductsList) {
        if (record->getModified())
            return true;
    }
    return false;
}

// Returns bare file names sorted without regard to case, or an empty list if the folder is
// missing. newProduct() takes the first as the initial image.
QStringList ProductController_c::productImages() const
{
    QDir dir(AppPaths.contentImagesProductsWorkingGet(false));
    return dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files,
                         QDir::Name | QDir::IgnoreCase);
}

// Translated on each call, so the result follows the language in use. The order is that of the
// enum values.
QStringList ProductController_c::categoryList() const
{
    QStringList names;
    for (const QString &name : qAsConst(Product_c::productCategoryNameMap))
        names << QCoreApplication::translate("Product_c", name.toUtf8().constData());
    return names;
}

QStringList ProductController_c::roastProfileList() const
{
    QStringList names;
    for (const QString &name : qAsConst(Product_c::roastProfileNameMap))
        names << QCoreApplication::translate("Product_c", name.toUtf8().constData());
    return names;
}

// Null for an unknown id. An empty id is accepted as "no product" and is not logged.
Product_c *ProductController_c::productFromId(const QString &productId) const
{
    for (Product_c *record : m_allProductsList) {
        if (record->productId() == productId)
            return record;
    }
    if (!productId.isEmpty())
        qDebug() << "ProductController_c::productFromId invalid product ID!! " + productId;
    return nullptr;
}

// Looks for the id among the groups of the defaults file, so a default product that has been
// edited still counts. The file is opened on each call, and a missing one gives false.
bool ProductController_c::productIsADefault(const QString &productId) const
{
    QSettings defaults(m_defaultProductFilePath + QStringLiteral("products_default.ini"), QSettings::IniFormat);
    return defaults.childGroups().contains(productId);
}

// Names need not be unique; with duplicates the product earliest in the list wins.
QString ProductController_c::productIdFromName(const QString &name) const
{
    for (const Product_c *record : m_allProductsList) {
        if (record->name() == name)
            return record->productId();
    }
    return QString();
}

QString ProductController_c::productNameFromId(const QString &productId) const
{
    for (const Product_c *record : m_allProductsList) {
        if (record->productId() == productId)
            return record->name();
    }
    return QString();
}

int ProductController_c::productIndexFromId(const QString &productId) const
{
    for (int i = 0; i < m_allProductsList.size(); ++i) {
        if (m_allProductsList.at(i)->productId() == productId)
            return i;
    }
    qDebug() << "ProductController_c::productIndexFromId invalid Name argument!! " + productId;
    return -1;
}

int ProductController_c::productCoffeeIndexFromId(const QString &productId) const
{
    const QList<QObject *> coffees = productCoffeeModel();
    for (int i = 0; i < coffees.size(); ++i) {
        if (static_cast<Product_c *>(coffees.at(i))->productId() == productId)
            return i;
    }
    qDebug() << "ProductController_c::productCoffeeIndexFromId invalid Name argument!! " + productId;
    return -1;
}

// Other threads are answered from the snapshot under the lock and never touch a record. The
// returned string is a copy, so it stays valid after a reload.
QString ProductController_c::productNameFromIndex(int index) const
{
    if (!onOwnThread()) {
        std::lock_guard<std::mutex> lock(m_linkLock);
        if (index < 0 || index >= m_linkNames.size()) {
            qDebug() << "ProductController_c::productNameFromIndex invalid index argument!!";
            return QString();
        }
        return m_linkNames.at(index);
    }
    if (index < 0 || index >= m_allProductsList.size()) {
        qDebug() << "ProductController_c::productNameFromIndex invalid index argument!!";
        return QString();
    }
    return m_allProductsList.at(index)->name();
}

// Reads the live list with no snapshot branch, so it belongs on the controller's own thread.
QString ProductController_c::productIdFromIndex(int index) const
{
    if (index < 0 || index >= m_allProductsList.size()) {
        qDebug() << "ProductController_c::productIdFromIndex invalid index argument!!";
        return QString();
    }
    return m_allProductsList.at(index)->productId();
}

// An unknown id gives 0, the same as the first coffee. Use productCoffeeIndexFromId() where the
// difference matters, as it returns -1.
int ProductController_c::productIndexFromIdInCoffeeModel(const QString &productId) const
{
    const int index = productCoffeeIndexFromId(productId);
    return index < 0 ? 0 : index;
}

// The fallback is not an empty string, so an isEmpty() test does not catch a bad index.
QString ProductController_c::productIdFromIndexInCoffeeModel(int index) const
{
    const QList<QObject *> coffees = productCoffeeModel();
    if (index < 0 || index >= coffees.size())
        return QStringLiteral("UNKNOWN COFFEE");
    return static_cast<Product_c *>(coffees.at(index))->productId();
}

void ProductController_c::saveModified()
{
    for (Product_c *record : qAsConst(m_allProductsList)) {
        if (record->getModified()) {
            record->saveModified();
            // Sent inside the loop, once for each record that has changes when its turn comes, so
            // listeners may be called several times per save.
            emit sig_ProductSettingsChanged();
        }
    }
    refreshLinkSnapshot();
}

void ProductController_c::discardModified()
{
    qDebug() << "ProductController_c discardModified  productList().size() " << m_allProductsList.size();
    for (Product_c *record : qAsConst(m_allProductsList)) {
        if (record->getModified())
            record->discardModified();
    }
    // Discarded edits may include names, so the snapshot is taken again before listeners are told.
    refreshLinkSnapshot();
    emit changesDiscarded();
}

// Compares exactly, including case: "Latte" and "latte" count as different names.
bool ProductController_c::productNameInUse(const QString &name) const
{
    for (const Product_c *record : m_allProductsList) {
        if (record->name() == name)
            return true;
    }
    return false;
}

QStringList ProductController_c::productIds() const
{
    if (!m_productSettings)
        return {};
    QStringList groups = m_productSettings->childGroups();
    // This group is not a product; left in, it would get a record of its own and raise the count.
    groups.removeOne(GENERAL);
    return groups;
}

// The result has 8 bits, so it can express up to 255 products. On the own thread the count comes
// from the store, elsewhere from the snapshot.
quint8 ProductController_c::getProductCount() const
{
    if (!onOwnThread()) {
        std::lock_guard<std::mutex> lock(m_linkLock);
        return quint8(m_linkNames.size());
    }
    return quint8(productIds().size());
}

// One entry per coffee in list order, so an image shared by two coffees appears twice.
QStringList ProductController_c::productActiveImagesNames() const
{
    QStringList names;
    for (const Product_c *record : m_allProductsList) {
        if (record->isCoffeeProduct())
            names << record->imagePath();
    }
    return names;
}
