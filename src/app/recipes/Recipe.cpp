/*
 * Presents one recipe as a live view over two key-value stores: getters read the store at each
 * call, and setters write only what changed and then emit a signal. Texts come from the locale
 * store when there is one and fall back to the recipe store; flags, sizes and product references
 * live in the recipe store alone. Category and readiness are derived from the product the recipe
 * refers to, looked up by id in the product library. Readiness is computed on the object's own
 * thread and left in flags that other threads may read. Edits stay pending in the stores until
 * saveModified() or discardModified().
 */
#include "Recipe.h"

#include "ControlBoard.h"
#include "Locale.h"
#include "Product.h"
#include "ProductController.h"
#include "RecipeCoffee.h"
#include "RecipeController.h"
#include "RecipeHotWater.h"
#include "RecipePowder.h"
#include "Settings.h"

#include <QCoreApplication>
#include <cmath>
#include <QDebug>
#include <QThread>

// Shared by all recipes and empty until init() has run; before that recipeCategoryStringGet()
// returns an empty string. It holds the English names, which are translated at each lookup.
QMap<Recipe_c::enum_RecipeCategory, QString> Recipe_c::recipeCategoryNameMap;

namespace {

// Indexed directly by enum_RecipeCategory in init(), so the order must follow the enum and each
// value below CATEGORY_PRODUCT_MAX needs an entry. The macro only marks the text for translation;
// the string itself stays English.
const char *const categoryNames[] = {
    QT_TRANSLATE_NOOP("Recipe_c", "Coffee"), QT_TRANSLATE_NOOP("Recipe_c", "Iced Coffee"),
    QT_TRANSLATE_NOOP("Recipe_c", "Chai Latte"), QT_TRANSLATE_NOOP("Recipe_c", "Hot Chocolate"),
    QT_TRANSLATE_NOOP("Recipe_c", "Hot Water")};

// In size order, smallest first. The constructor takes one default per size from this list by
// position, so it must not hold fewer than SIZE_COUNT names.
const char *const sizeNames[] = {QT_TRANSLATE_NOOP("Recipe_c", "Small"), QT_TRANSLATE_NOOP("Recipe_c", "Medium"),
                                 QT_TRANSLATE_NOOP("Recipe_c", "Large"), QT_TRANSLATE_NOOP("Recipe_c", "Extra Large"),
                                 QT_TRANSLATE_NOOP("Recipe_c", "Carafe")};

QString translated(const QString &english)
{
    // The temporary UTF-8 buffer lives until the end of this full expression, which is long enough
    // for translate(). Storing the constData() pointer in a variable first would leave it
    // dangling.
    return QCoreApplication::translate("Recipe_c", english.toUtf8().constData());
}

bool metric()
{
    return Locale.measurementUnits() == Locale_c::Metric;
}

// Brings a list to exactly SIZE_COUNT entries: extra ones are cut and missing ones become empty
// strings. Callers can then index by size without checking what a service delivered.
QStringList firstFive(const QStringList &list)
{
    QStringList five = list.mid(0, Recipe_c::SIZE_COUNT);
    while (five.size() < Recipe_c::SIZE_COUNT)
        five << QString();
    return five;
}

} // namespace

// Hooks through which the rest of the program supplies labels, printer, demo and cleaning state. A
// hook may be empty, so the code here tests it before calling it and otherwise uses a default.
Recipe_c::Services &Recipe_c::services()
{
    // A function-local static is built on the first call, so it exists even when another file's
    // static initialisation asks for it first.
    static Services s;
    return s;
}

namespace {
// Built with the program, so its seams are in the wiring inventory whether
// or not anything has filled them yet.
[[maybe_unused]] const Recipe_c::Services &g_servicesAtLoad = Recipe_c::services();
} // namespace

// The labels from the service, if that hook is set, otherwise the built-in English names. The
// built-in names are returned untranslated, which matters because the constructor stores them as
// the recipe's own labels.
QStringList Recipe_c::defaultSizeLabels()
{
    if (services().sizeLabelsDefault)
        return firstFive(services().sizeLabelsDefault());
    QStringList names;
    for (const char *name : sizeNames)
        names << QString::fromLatin1(name);
    return names;
}

// Reads anything but empty, "0" and "false" as on, whatever the letter case: "1", "yes" and even
// "no" are true. Used for flags where an unusual spelling should count as set.
bool Recipe_c::lenient(const QVariant &value)
{
    const QString text = value.toString().toLower();
    return !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
}

// Reads only the word "true", in any letter case, as on. "1" is false here although lenient()
// takes it as true, so swapping the two helpers changes what existing stores mean.
bool Recipe_c::strict(const QVariant &value)
{
    return value.toString().toLower() == QLatin1String("true");
}

// The recipe store must not be null, since it is used at once; the locale store may be. Neither
// store is deleted by this class, so both have to outlive the recipe or, for the locale store, be
// replaced through setLocaleSettingsFile().
Recipe_c::Recipe_c(const QString &recipeId, Settings_c *recipeSettings, Settings_c *localeSettings, QObject *parent)
    : QObject(parent), m_recipeId(recipeId), m_recipeSettings(recipeSettings), m_recipeLocaleSettings(localeSettings)
{
    connect(m_recipeSettings, &Settings_c::sigModifiedChanged, this, &Recipe_c::modifiedChanged);
    if (m_recipeLocaleSettings)
        connect(m_recipeLocaleSettings, &Settings_c::sigModifiedChanged, this, &Recipe_c::modifiedChanged);
    m_recipeCoffee = new RecipeCoffee_c(m_recipeId, m_recipeSettings, this);
    m_recipePowder = new RecipePowder_c(m_recipeId, m_recipeSettings, this);
    m_recipeHotWater = new RecipeHotWater_c(m_recipeId, m_recipeSettings, this);

    // Gives each size a stored label if it has none, then caches all of them. The cache ends up
    // with SIZE_COUNT entries, which setSizeLabel() relies on when it indexes without a length
    // check.
    const QStringList defaults = defaultSizeLabels();
    bool written = false;
    for (int n = 1; n <= SIZE_COUNT; ++n) {
        const QString k = sizeKey(n, "SizeLabel");
        if (!m_recipeSettings->exists(k)) {
            m_recipeSettings->setValue(k, defaults.at(n - 1));
            written = true;
        }
        sizeLabelsPerRecipe << m_recipeSettings->getValue(k, 0).toString();
    }
    // Saved at once, and only when a default was filled in, so the added labels are not left
    // behind as pending edits.
    if (written) {
        m_recipeSettings->sync();
        m_recipeSettings->saveModified(false);
    }
    // Without a stored entry the member keeps its initial value, instead of the result of reading
    // a missing key.
    if (m_recipeSettings->exists(key(QStringLiteral("General/SizeLabelOverride"))))
        m_SizeLabelOverride = lenient(value(QStringLiteral("General/SizeLabelOverride")));
}

Recipe_c::~Recipe_c() = default;

// Must run before category names are asked for. Clearing first makes a repeated call harmless.
void Recipe_c::init()
{
    recipeCategoryNameMap.clear();
    for (int c = CATEGORY_COFFEE; c < CATEGORY_PRODUCT_MAX; ++c)
        recipeCategoryNameMap.insert(enum_RecipeCategory(c), QString::fromLatin1(categoryNames[c]));
}

// Swaps the locale store, for example after a language change; null makes all texts come from the
// recipe store. The old store must still be alive here because it is disconnected first; otherwise
// its edits would keep triggering modifiedChanged. No text signals are emitted, so views have to
// be refreshed by the caller.
void Recipe_c::setLocaleSettingsFile(Settings_c *localeSettings)
{
    if (m_recipeLocaleSettings)
        disconnect(m_recipeLocaleSettings, nullptr, this, nullptr);
    m_recipeLocaleSettings = localeSettings;
    if (m_recipeLocaleSettings) {
        m_recipeLocaleSettings->sync();
        connect(m_recipeLocaleSettings, &Settings_c::sigModifiedChanged, this, &Recipe_c::modifiedChanged);
    }
    m_recipeSettings->sync();
}

// Size numbers in the store start at 1 while indexes in the code start at 0. Index 0 with "Price"
// therefore becomes sizeKey(1, "Price"), that is General/Size_1/Price under this recipe's key.
QString Recipe_c::sizeKey(int sizeNumber, const char *name) const
{
    return key(QStringLiteral("General/Size_") + QString::number(sizeNumber) + QLatin1Char('/') + QLatin1String(name));
}

QVariant Recipe_c::value(const QString &path, const QVariant &fallback) const
{
    return m_recipeSettings->getValue(key(path), fallback);
}

int Recipe_c::sortIndex() const { return value(QStringLiteral("General/SortIndex")).toInt(); }

void Recipe_c::setSortIndex(int index)
{
    // The existence test matters for index 0: a missing entry also converts to 0, so comparing
    // values alone would never write it.
    if (sortIndex() != index || !m_recipeSettings->exists(key(QStringLiteral("General/SortIndex"))))
        m_recipeSettings->setValue(key(QStringLiteral("General/SortIndex")), index);
}

// ---- locale texts

QString Recipe_c::localeText(const QString &path) const
{
    // The recipe store's text is read first and passed as the fallback, so a text the locale store
    // lacks shows the recipe's own version rather than nothing.
    const QVariant stored = value(path);
    if (!m_recipeLocaleSettings)
        return stored.toString();
    return m_recipeLocaleSettings->getValue(key(path), stored).toString();
}

// Writes to the locale store if there is one, else to the recipe store, and tells the caller
// whether a signal is due. The comparison looks at the target store alone, so a locale text equal
// to the recipe store's text is still written when the locale store has no entry.
bool Recipe_c::writeLocaleText(const QString &path, const QString &text)
{
    Settings_c *target = m_recipeLocaleSettings ? m_recipeLocaleSettings : m_recipeSettings;
    if (target->getValue(key(path), QVariant(0)).toString() == text)
        return false;
    target->setValue(key(path), text);
    return true;
}

QString Recipe_c::name() const
{
    const QString line2 = nameLine2();
    return line2.isEmpty() ? nameLine1() : nameLine1() + QLatin1Char(' ') + line2;
}

QString Recipe_c::doubleLineName() const
{
    // The break is HTML markup, so the result is meant for a display that renders rich text;
    // name() is the plain form.
    const QString line2 = nameLine2();
    return line2.isEmpty() ? nameLine1() : nameLine1() + QStringLiteral("<br>") + line2;
}

// These texts, pictures and animations all go through localeText(), so each can be overridden per
// locale independently of the others.
QString Recipe_c::nameLine1() const { return localeText(QStringLiteral("General/Name")); }
QString Recipe_c::nameLine2() const { return localeText(QStringLiteral("General/Name2")); }
QString Recipe_c::description() const { return localeText(QStringLiteral("General/Description")); }
QString Recipe_c::description2() const { return localeText(QStringLiteral("General/Description2")); }
QString Recipe_c::imagePath() const { return localeText(QStringLiteral("General/Graphic")); }
QString Recipe_c::imagePath2() const { return localeText(QStringLiteral("General/Graphic2")); }
QString Recipe_c::imagePath3() const { return localeText(QStringLiteral("General/Graphic3")); }
QString Recipe_c::animation() const { return localeText(QStringLiteral("General/Animation")); }
QString Recipe_c::animation2() const { return localeText(QStringLiteral("General/Animation2")); }

void Recipe_c::setNameLine1(const QString &text)
{
    Settings_c *target = m_recipeLocaleSettings ? m_recipeLocaleSettings : m_recipeSettings;
    if (target->getValue(key(QStringLiteral("General/Name")), QVariant(0)).toString() == text)
        return;
    const QString oldName = name();
    qDebug() << "setNameLine1: " + text;
    target->setValue(key(QStringLiteral("General/Name")), text);
    const QString newName = name();
    qDebug() << "setNameLine1 fire event: " + newName;
    emit nameChanged(oldName, newName);
}

void Recipe_c::setNameLine2(const QString &text)
{
    // Read before the write for the same reason as in setNameLine1().
    const QString oldName = name();
    if (writeLocaleText(QStringLiteral("General/Name2"), text))
        emit nameChanged(oldName, name());
}

void Recipe_c::setDescription(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Description"), text))
        emit descriptionChanged();
}

void Recipe_c::setDescription2(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Description2"), text))
        emit description2Changed();
}

void Recipe_c::setImagePath(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Graphic"), text))
        emit imagePathChanged();
}

void Recipe_c::setImagePath2(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Graphic2"), text))
        emit imagePath2Changed();
}

void Recipe_c::setImagePath3(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Graphic3"), text))
        emit imagePath3Changed();
}

void Recipe_c::setAnimation(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Animation"), text))
        emit animationChanged();
}

void Recipe_c::setAnimation2(const QString &text)
{
    if (writeLocaleText(QStringLiteral("General/Animation2"), text))
        emit animation2Changed();
}

// ---- flags

bool Recipe_c::writeFlag(const QString &path, bool on)
{
    const QString text = on ? QStringLiteral("true") : QStringLiteral("false");
    if (value(path).toString() == text)
        return false;
    m_recipeSettings->setValue(key(path), text);
    return true;
}

bool Recipe_c::enabled() const { return lenient(value(QStringLiteral("General/Enabled"))); }
bool Recipe_c::enabledUser() const { return lenient(value(QStringLiteral("General/EnabledUser"))); }
bool Recipe_c::boldEnabled() const { return strict(value(QStringLiteral("Coffee/BoldAvailable"), QStringLiteral("false"))); }
bool Recipe_c::leaveRoomEnabled() const { return strict(value(QStringLiteral("Coffee/LeaveRoomAvailable"), QStringLiteral("false"))); }
bool Recipe_c::finishRinseEnabled() const
{
    return strict(value(QStringLiteral("Coffee/FinishRinseAvailable"), QStringLiteral("false")));
}

bool Recipe_c::icedBeverageEnabled() const
{
    // A product of another category hides the iced flag without altering it, so the stored choice
    // applies again once the recipe refers to a coffee product. With no product found, the stored
    // flag decides.
    const Product_c *product = ProductController.productFromId(productIdRef());
    if (product && product->category() != Product_c::CATEGORY_COFFEE)
        return false;
    return strict(value(QStringLiteral("General/IcedBeverageEnabled")));
}

void Recipe_c::setEnabled(bool on)
{
    if (writeFlag(QStringLiteral("General/Enabled"), on))
        emit enabledChanged();
}

void Recipe_c::setEnabledUser(bool on)
{
    if (writeFlag(QStringLiteral("General/EnabledUser"), on))
        emit enabledUserChanged();
}

void Recipe_c::setIcedBeverageEnabled(bool on)
{
    if (!writeFlag(QStringLiteral("General/IcedBeverageEnabled"), on))
        return;
    // Category and size labels are both derived from this flag, so their readers must be told as
    // well.
    emit icedBeverageEnabledChanged();
    emit categoryChanged();
    emit sizeLabelChanged();
}

void Recipe_c::setBoldEnabled(bool on)
{
    if (writeFlag(QStringLiteral("Coffee/BoldAvailable"), on))
        emit boldEnabledChanged();
}

void Recipe_c::setLeaveRoomEnabled(bool on)
{
    if (writeFlag(QStringLiteral("Coffee/LeaveRoomAvailable"), on))
        emit leaveRoomEnabledChanged();
}

void Recipe_c::setFinishRinseEnabled(bool on)
{
    if (writeFlag(QStringLiteral("Coffee/FinishRinseAvailable"), on))
        emit finishRinseEnabledChanged();
}

// ---- category and products

Recipe_c::enum_RecipeCategory Recipe_c::category() const
{
    const Product_c *product = ProductController.productFromId(productIdRef());
    if (!product)
        return CATEGORY_COFFEE;
    if (product->category() == Product_c::CATEGORY_COFFEE)
        return icedBeverageEnabled() ? CATEGORY_ICED_COFFEE : CATEGORY_COFFEE;
    if (product->category() == Product_c::CATEGORY_HOT_WATER)
        return CATEGORY_HOT_WATER;
    return CATEGORY_COFFEE;
}

QString Recipe_c::recipeCategoryStringGet(enum_RecipeCategory category) const
{
    return recipeCategoryNameMap.contains(category) ? translated(recipeCategoryNameMap.value(category)) : QString();
}

QString Recipe_c::productIdRef() const { return value(QStringLiteral("General/Product")).toString(); }
QString Recipe_c::product2IdRef() const { return value(QStringLiteral("General/Product2"), QString()).toString(); }

// Turns an id the product library does not know into an empty string, so no dangling reference is
// stored.
QString Recipe_c::checkedProductId(const QString &id) const
{
    return ProductController.productIds().contains(id) ? id : QString();
}

void Recipe_c::setProductIdRef(const QString &id)
{
    qDebug() << "Recipe_c::setProductIdRef " + id;
    if (value(QStringLiteral("General/Product")).toString() == id)
        return;
    // The requested id is checked on writing, so what is stored can differ from what was passed
    // in. The category follows the product, hence the second signal.
    m_recipeSettings->setValue(key(QStringLiteral("General/Product")), checkedProductId(id));
    emit productIdRefChanged();
    emit categoryChanged();
}

void Recipe_c::setProduct2IdRef(const QString &id)
{
    qDebug() << "Recipe_c::setProduct2IdRef " + id;
    if (value(QStringLiteral("General/Product2"), QVariant(0)).toString() == id)
        return;
    m_recipeSettings->setValue(key(QStringLiteral("General/Product2")), checkedProductId(id));
    emit product2IdRefChanged();
    emit categoryChanged();
}

int Recipe_c::productIndex() const { return ProductController.productIndexFromId(productIdRef()); }
int Recipe_c::product2Index() const { return ProductController.productIndexFromId(product2IdRef()); }
int Recipe_c::productCoffeeIndex() const { return ProductController.productCoffeeIndexFromId(productIdRef()); }
int Recipe_c::product2CoffeeIndex() const { return ProductController.productCoffeeIndexFromId(product2IdRef()); }
Product_c *Recipe_c::recipeProduct() const { return ProductController.productFromId(productIdRef()); }
Product_c *Recipe_c::recipeProduct2() const { return ProductController.productFromId(product2IdRef()); }

bool Recipe_c::sizeWithinLimits(int sizeIndex)
{
    // The controller lists the values that lie outside their limits; an empty list means this size
    // is fine.
    return RecipeController.startValuesOutOfRange(this, sizeIndex).isEmpty();
}

// ---- finish rinse

float Recipe_c::getFinishRinseVolume(bool returnML) const
{
    // The store holds millilitres whatever the display units are. returnML lets a caller skip the
    // conversion to ounces.
    const float ml = value(QStringLiteral("Coffee/FinishRinseVolume"), 0.0).toFloat();
    if (returnML || metric())
        return ml;
    return float(Locale.ouncesFromMilliliters(ml));
}

void Recipe_c::setFinishRinseVolume(float volume)
{
    const float ml = metric() ? volume : float(Locale.millilitersFromOunces(volume));
    // Held to the limits whoever writes it (0 is no rinse); a bound entered
    // in ounces comes back a hair off, so thousandths of a millilitre count.
    const RecipeValueLimits_c::struct_Check c = RecipeController.checkRecipeValue(
        QStringLiteral("Coffee"), QStringLiteral("FinishRinseVolume"), QVariant(std::round(double(ml) * 1000.0) / 1000.0));
    if (c.verdict != RecipeValueLimits_c::VALUE_IN_RANGE) {
        qWarning().noquote() << "Recipe_c::setFinishRinseVolume refused for recipe" << m_recipeId << ":"
                             << RecipeValueLimits_c::describe(QStringLiteral("Coffee/FinishRinseVolume"), ml, c);
        // Nothing was stored, but the signal makes a bound control read the old value again
        // instead of keeping the refused input.
        emit finishRinseVolumeChanged();
        return;
    }
    if (value(QStringLiteral("Coffee/FinishRinseVolume"), 0.0).toFloat() != ml) {
        m_recipeSettings->setValue(key(QStringLiteral("Coffee/FinishRinseVolume")), ml);
        emit finishRinseVolumeChanged();
    }
    // Runs even when the volume did not change, so the flag always agrees with an accepted volume:
    // 0 switches the rinse off, and anything above the small tolerance switches it on.
    setFinishRinseEnabled(ml > 0.0001f);
}

// ---- sizes

QVariantList Recipe_c::sizeAvailable() const
{
    QVariantList list;
    // Uses strict(), so a missing entry, read as 0, means the size is not available.
    for (int n = 1; n <= SIZE_COUNT; ++n)
        list << strict(m_recipeSettings->getValue(sizeKey(n, "Available"), 0));
    return list;
}

int Recipe_c::sizeAvailableCount() const { return sizeAvailable().count(QVariant(true)); }

QVariantList Recipe_c::sizeAvailableUser() const
{
    QVariantList list;
    for (int n = 1; n <= SIZE_COUNT; ++n) {
        // A size is offered only if both the recipe's own flag and the user's flag are on; the
        // user's flag alone cannot bring back a size the recipe does not have.
        const bool available = strict(m_recipeSettings->getValue(sizeKey(n, "Available"), 0))
                               && strict(m_recipeSettings->getValue(sizeKey(n, "AvailableUser"), 0));
        list << available;
    }
    return list;
}

int Recipe_c::sizeAvailableUserCount() const { return sizeAvailableUser().count(QVariant(true)); }

// Index of the first size with both flags on. With no such size the result is 0, the same as when
// the first size is available, so callers who need to tell these apart should check
// sizeAvailableUserCount().
int Recipe_c::getSmallestSizeAvailable() const
{
    const QVariantList user = sizeAvailableUser();
    for (int i = 0; i < user.size(); ++i) {
        if (user.at(i).toBool())
            return i;
    }
    return 0;
}

void Recipe_c::setSizeAvailable(quint8 SizeIndex, const QVariant &available)
{
    // SizeIndex is zero-based and is refused outside the valid sizes before it is turned into a
    // key.
    if (!RecipeCoffee_c::validSize(SizeIndex, "Recipe_c::setSizeAvailable", m_recipeId))
        return;
    // Stored as a word for strict(). The signals follow even when the value was already the same.
    const QString text = available == QVariant(true) ? QStringLiteral("true") : QStringLiteral("false");
    m_recipeSettings->setValue(sizeKey(SizeIndex + 1, "Available"), text);
    emit sizeAvailableChanged();
    emit sizeAvailableCountChanged();
    qDebug() << "setSizeAvailable " << SizeIndex << ", " << available;
}

void Recipe_c::setSizeAvailableUser(quint8 SizeIndex, const QVariant &available)
{
    if (!RecipeCoffee_c::validSize(SizeIndex, "Recipe_c::setSizeAvailableUser", m_recipeId))
        return;
    const QString text = available == QVariant(true) ? QStringLiteral("true") : QStringLiteral("false");
    m_recipeSettings->setValue(sizeKey(SizeIndex + 1, "AvailableUser"), text);
    emit sizeAvailableUserChanged();
    emit sizeAvailableUserCountChanged();
    qDebug() << "setSizeUserAvailable " << SizeIndex << ", " << available;
}

void Recipe_c::setSizeLabelOverride(bool on)
{
    if (m_SizeLabelOverride == on)
        return;
    m_SizeLabelOverride = on;
    m_recipeSettings->setValue(key(QStringLiteral("General/SizeLabelOverride")), on);
    emit sizeLabelChanged();
}

// With the override on, the recipe's own labels are translated and shown. Otherwise the labels
// come from the iced or the hot service, and from the defaults if that hook is empty; those are
// not translated here.
QStringList Recipe_c::sizeLabel() const
{
    if (m_SizeLabelOverride) {
        QStringList labels;
        for (const QString &label : sizeLabelsPerRecipe)
            labels << translated(label);
        return labels;
    }
    const auto &source = icedBeverageEnabled() ? services().sizeLabelsLine1Iced : services().sizeLabelsLine1Hot;
    return source ? firstFive(source()) : defaultSizeLabels();
}

void Recipe_c::setSizeLabel(int index, const QString &label)
{
    if (index < 0 || index >= SIZE_COUNT || sizeLabelsPerRecipe.at(index) == label)
        return;
    // The cached list and the store are updated together because sizeLabel() reads the cache, not
    // the store.
    sizeLabelsPerRecipe[index] = label;
    m_recipeSettings->setValue(sizeKey(index + 1, "SizeLabel"), label);
    emit sizeLabelChanged();
}

// One text per size in size order; a size without an entry gives "0".
QStringList Recipe_c::sizeTexts(const char *name) const
{
    QStringList list;
    for (int n = 1; n <= SIZE_COUNT; ++n)
        list << m_recipeSettings->getValue(sizeKey(n, name), 0).toString();
    return list;
}

// Volumes are stored in ounces and converted to whole millilitres for metric display. At about
// 29.57 ml to the ounce, a stored "12" is shown as "355".
QStringList Recipe_c::volumeLabel() const
{
    QStringList list = sizeTexts("VolumeLabel");
    if (metric()) {
        for (QString &text : list)
            text = QString::number(Locale.millilitersFromOunces(text.toDouble()), 'f', 0);
    }
    return list;
}

QStringList Recipe_c::calorieLabel() const { return sizeTexts("Calorie"); }
QStringList Recipe_c::priceLabel() const { return sizeTexts("Price"); }
QStringList Recipe_c::barcodeId() const { return sizeTexts("BarcodeId"); }
// value() returns an empty string for an index outside the list. With no size available this is
// the first size's price.
QString Recipe_c::startingPrice() const { return priceLabel().value(getSmallestSizeAvailable()); }

bool Recipe_c::writeSizeValue(quint8 sizeIndex, const char *name, const QVariant &data)
{
    const QString k = sizeKey(sizeIndex + 1, name);
    // Compares and stores the value as the caller gave it, without turning it into text. The size
    // index must already have been checked by the caller.
    if (m_recipeSettings->getValue(k, QVariant(0)) == data)
        return false;
    m_recipeSettings->setValue(k, data);
    return true;
}

void Recipe_c::setVolumeLabel(quint8 sizeIndex, const QVariant &data)
{
    if (!RecipeCoffee_c::validSize(sizeIndex, "Recipe_c::setVolumeLabel", m_recipeId))
        return;
    // Metric input is converted to whole ounces before it is compared and stored: 355 ml is about
    // 12.004 ounces and becomes "12". Text that is not a number is refused, as it would otherwise
    // convert to 0. With other units the input is stored as given.
    QVariant stored = data;
    if (metric()) {
        bool ok = false;
        const double ml = data.toDouble(&ok);
        if (!ok) {
            qWarning() << "Recipe_c::setVolumeLabel refused: not a number:" << data << m_recipeId;
            return;
        }
        stored = QString::number(Locale.ouncesFromMilliliters(ml), 'f', 0);
    }
    if (writeSizeValue(sizeIndex, "VolumeLabel", stored))
        emit volumeLabelChanged();
}

void Recipe_c::setCalorieLabel(quint8 sizeIndex, const QVariant &data)
{
    if (RecipeCoffee_c::validSize(sizeIndex, "Recipe_c::setCalorieLabel", m_recipeId) && writeSizeValue(sizeIndex, "Calorie", data))
        emit calorieLabelChanged();
}

void Recipe_c::setPriceLabel(quint8 sizeIndex, const QVariant &data)
{
    if (RecipeCoffee_c::validSize(sizeIndex, "Recipe_c::setPriceLabel", m_recipeId) && writeSizeValue(sizeIndex, "Price", data))
        emit priceLabelChanged();
}

void Recipe_c::setBarcodeId(quint8 sizeIndex, const QVariant &data)
{
    if (RecipeCoffee_c::validSize(sizeIndex, "Recipe_c::setBarcodeId", m_recipeId) && writeSizeValue(sizeIndex, "BarcodeId", data))
        emit barcodeIdChanged();
}

// Checks for each size that coffee volume plus scaled grind weight covers pre-infusion and bypass.
// With a factor of 1, volume 200, pre-infusion 30, bypass 180 and grind 10 leave 200 - 210 + 10 =
// 0, which passes; a bypass of 181 leaves -1 and fails. One failing size fails the whole recipe,
// whether or not that size is available.
bool Recipe_c::areRecipeVolumesCorrect() const
{
    const QVariantList v = m_recipeCoffee->volumeCoffee();
    const QVariantList p = m_recipeCoffee->preInfusionVolumeCoffee();
    const QVariantList b = m_recipeCoffee->byPassVolumeCoffee();
    const QVariantList g = m_recipeCoffee->grindWeightCoffee();
    const float k = Locale.measurementUnits() != Locale_c::US ? 1.0f : 0.0338f;
    for (int i = 0; i < SIZE_COUNT; ++i) {
        const float rest = v.at(i).toFloat() - (p.at(i).toFloat() + b.at(i).toFloat()) + k * g.at(i).toFloat();
        if (rest < 0.0f)
            return false;
    }
    return true;
}

// ---- readiness

bool Recipe_c::hopperEnabledGet() const { return m_recipeCoffee->hopperReady(); }

void Recipe_c::setReadyForUse(bool ready)
{
    // exchange() sets the flag and returns the old value in one atomic step, so the signal is sent
    // only for a real change even if two threads call at once.
    if (m_readyForUse.exchange(ready) != ready)
        emit readyForUseUpdateChanged();
}

// Null means this recipe. On the target's own thread the flags are up to date on return; from
// another thread they still hold the earlier result.
void Recipe_c::readyForUseUpdate(Recipe_c *recipe)
{
    Recipe_c *target = recipe ? recipe : this;
    // The target is also the context of the queued call, so Qt drops the call if the recipe is
    // destroyed before it runs.
    if (QThread::currentThread() != target->thread()) {
        // The machine model, products and stores belong to the GUI thread:
        // the computation and its signal happen there, queued and not waited
        // for. A caller of another thread reads the flags as the GUI thread
        // last set them (they are atomic); waiting would deadlock a caller
        // that holds the recipe-list mutex while the GUI thread reloads.
        QMetaObject::invokeMethod(target, [target] { target->computeReadiness(); }, Qt::QueuedConnection);
        return;
    }
    target->computeReadiness();
}

// Sets two flags: m_readyForUse from the board's ready state, and m_QUELMlinkMenuReadyForUse from
// the dispense status, where demo mode overrides the board. Must run on the recipe's own thread,
// which readyForUseUpdate() takes care of.
void Recipe_c::computeReadiness()
{
    const Services &s = services();
    bool printerEnabled = false;
    // Online is the starting assumption, so a printer that is not initialised, or has no online
    // hook, never blocks a recipe.
    bool printerOnline = true;
    if (s.printerInitialised && s.printerInitialised()) {
        printerEnabled = s.printerEnabled && s.printerEnabled();
        printerOnline = !s.printerOnline || s.printerOnline();
    }
    const bool demo = s.demoModeActive && s.demoModeActive();
    const ControlBoard_c::enum_DispenseReadyStatus status = ControlBoard.dispenseReadyStatusGet();
    // Relies on the order of the enum: every status up to and including BREW_TANK_HEATING lets
    // coffee through. A new status value must be placed on the correct side of it.
    const bool coffeeLinkReady = demo || status <= ControlBoard_c::DISPENSE_STATUS_BREW_TANK_HEATING;
    // Hot water names its blocking states one by one instead of using the order, so a status
    // missing from this list does not block it.
    static const QList<ControlBoard_c::enum_DispenseReadyStatus> hotWaterBlocking = {
        ControlBoard_c::DISPENSE_STATUS_HEATER_CONTROL_DISABLED, ControlBoard_c::DISPENSE_STATUS_DOOR_NOT_CLOSED,
        ControlBoard_c::DISPENSE_STATUS_TANK_FILL_NOT_FULL,      ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST,
        ControlBoard_c::DISPENSE_STATUS_PISTON_NOT_HOME,         ControlBoard_c::DISPENSE_STATUS_SWIPER_NOT_HOME,
        ControlBoard_c::DISPENSE_STATUS_DRIP_TRAY_REMOVED,       ControlBoard_c::DISPENSE_STATUS_CLEAN_RINSE_BLOCKING};
    const bool hotWaterLinkReady = demo || !hotWaterBlocking.contains(status);

    const Product_c *product = recipeProduct();
    if (!product) {
        // A recipe whose product is gone is never offered.
        m_readyForUse = false;
        m_QUELMlinkMenuReadyForUse = false;
        emit readyForUseUpdateChanged();
        return;
    }
    // False as soon as a clean or a rinse is locked out or was interrupted. An empty hook counts
    // as nothing pending.
    auto cleaningClear = [&s]() {
        if (s.cleaningLockoutActive && s.cleaningLockoutActive(CARE_CLEAN))
            return false;
        if (s.cleaningInterruptedActive && s.cleaningInterruptedActive(CARE_CLEAN))
            return false;
        if (s.cleaningLockoutActive && s.cleaningLockoutActive(CARE_RINSE))
            return false;
        if (s.cleaningInterruptedActive && s.cleaningInterruptedActive(CARE_RINSE))
            return false;
        return true;
    };
    if (product->isCoffeeProduct()) {
        const bool hopper = m_recipeCoffee->hopperReady();
        // The cleaning hooks are asked only when the hopper is ready, as otherwise the result is
        // already no.
        const bool clear = hopper && cleaningClear();
        m_readyForUse = hopper && ControlBoard.readyStatusGet() && clear;
        m_QUELMlinkMenuReadyForUse = hopper && coffeeLinkReady && clear;
    } else if (product->isHotWaterProduct()) {
        m_readyForUse = ControlBoard.readyHotWaterStatusGet();
        m_QUELMlinkMenuReadyForUse = hotWaterLinkReady;
    }
    // Comes after the product branches so that it overrides their result. An enabled but offline
    // printer clears only m_readyForUse; the link menu flag is left as it is.
    if (printerEnabled && !printerOnline)
        m_readyForUse = false;
    // Sent after each computation, changed or not, unlike in setReadyForUse().
    emit readyForUseUpdateChanged();
}

// ---- pending edits

bool Recipe_c::getModified() const
{
    return m_recipeSettings->getModified() || (m_recipeLocaleSettings && m_recipeLocaleSettings->getModified());
}

// Works on whole stores, not just this recipe's keys, so other pending edits in the same store are
// saved too. Each store is touched only if it has changes.
void Recipe_c::saveModified()
{
    if (m_recipeSettings->getModified())
        m_recipeSettings->saveModified(false);
    if (m_recipeLocaleSettings && m_recipeLocaleSettings->getModified())
        m_recipeLocaleSettings->saveModified(false);
}

void Recipe_c::discardModified()
{
    if (m_recipeSettings->getModified())
        m_recipeSettings->discardModified();
    if (m_recipeLocaleSettings && m_recipeLocaleSettings->getModified())
        m_recipeLocaleSettings->discardModified();
}
