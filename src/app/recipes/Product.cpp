/*
 * Gives access to one product's properties, which live as keys under its id in settings stores and
 * are read anew on each call. Names, descriptions and the image come from a locale companion store
 * when there is one, with the product store as fallback; the other properties use the product
 * store alone. Most setters write and signal only on a real change. The two static name maps are
 * shared by all products and have to be filled by init() and setCategoryList() before category or
 * roast names can be looked up.
 */
#include "Product.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>

// QMap sorts by enum value, and the combo box indexes below rely on that order.
QMap<Product_c::enum_ProductCategory, QString> Product_c::productCategoryNameMap;
QMap<Product_c::enum_RoastProfile, QString> Product_c::roastProfileNameMap;

namespace {

// Only marked for translation here: the maps keep the English text, which is the key for the
// lookup in translated().
const char *const categoryCoffee = QT_TRANSLATE_NOOP("Product_c", "Coffee");
const char *const categoryHotWater = QT_TRANSLATE_NOOP("Product_c", "Hot Water");
const char *const roastLight = QT_TRANSLATE_NOOP("Product_c", "Light");
const char *const roastMedium = QT_TRANSLATE_NOOP("Product_c", "Medium");
const char *const roastDark = QT_TRANSLATE_NOOP("Product_c", "Dark");

// Looks the text up on each call, so names follow a change of language without refilling the maps.
// The context must match the one in the marks above.
QString translated(const QString &english)
{
    return QCoreApplication::translate("Product_c", english.toUtf8().constData());
}

// The order is that of the grindRate() list and of getGrindRateIndex(). The words are also part of
// the settings keys, so renaming one would lose the stored rates.
const QStringList grindPositions = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};

} // namespace

// A change of the modified state in either store is passed on as this product's own. The companion
// may be null, but the getters and setters use productSettings without a test.
Product_c::Product_c(const QString &productId, Settings_c *productSettings, Settings_c *localeSettings, QObject *parent)
    : QObject(parent), m_productId(productId), m_productSettings(productSettings), m_productLocaleSettings(localeSettings)
{
    if (m_productSettings)
        connect(m_productSettings, &Settings_c::sigModifiedChanged, this, &Product_c::modifiedChanged);
    if (m_productLocaleSettings)
        connect(m_productLocaleSettings, &Settings_c::sigModifiedChanged, this, &Product_c::modifiedChanged);
}

Product_c::~Product_c() = default;

// Switches to another companion, or to none with null; texts then come from the product store
// alone.
void Product_c::setLocaleSettingsFile(Settings_c *localeSettings)
{
    if (m_productLocaleSettings)
        disconnect(m_productLocaleSettings, nullptr, this, nullptr);
    m_productLocaleSettings = localeSettings;
    if (m_productLocaleSettings) {
        m_productLocaleSettings->sync();
        connect(m_productLocaleSettings, &Settings_c::sigModifiedChanged, this, &Product_c::modifiedChanged);
    }
    m_productSettings->sync();
}

QString Product_c::key(const QString &name) const
{
    // Product "12" and "Name" give "12/General/Name", so many products can share one store.
    return m_productId + QStringLiteral("/General/") + name;
}

// The companion's value, where the product store's value is the default.
QString Product_c::localeText(const QString &name) const
{
    const QVariant stored = m_productSettings->getValue(key(name), QVariant(0));
    if (!m_productLocaleSettings)
        return stored.toString();
    return m_productLocaleSettings->getValue(key(name), stored).toString();
}

// Writes to the companion when there is one, leaving the product store's text as the fallback for
// other locales. The result tells the setters whether to emit their signal.
bool Product_c::writeLocaleText(const QString &name, const QString &text)
{
    Settings_c *target = m_productLocaleSettings ? m_productLocaleSettings : m_productSettings;
    // The comparison looks at the target store alone: a text equal to the fallback is still
    // written if the companion lacks it.
    if (target->getValue(key(name), QVariant(0)).toString() == text)
        return false;
    target->setValue(key(name), text);
    return true;
}

int Product_c::sortIndex() const { return m_productSettings->getValue(key(QStringLiteral("SortIndex")), 0).toInt(); }

QString Product_c::name() const
{
    const QString line2 = nameLine2();
    return line2.isEmpty() ? nameLine1() : nameLine1() + QLatin1Char(' ') + line2;
}

QString Product_c::doubleLineName() const
{
    const QString line2 = nameLine2();
    // The line break is markup, so this form is meant for places that show rich text; name() is
    // the plain one.
    return line2.isEmpty() ? nameLine1() : nameLine1() + QStringLiteral("<br>") + line2;
}

QString Product_c::nameLine1() const { return localeText(QStringLiteral("Name")); }
QString Product_c::nameLine2() const { return localeText(QStringLiteral("Name2")); }
QString Product_c::description() const { return localeText(QStringLiteral("Description")); }
QString Product_c::description2() const { return localeText(QStringLiteral("Description2")); }
QString Product_c::imagePath() const { return localeText(QStringLiteral("Graphic")); }

void Product_c::setNameLine1(const QString &text)
{
    if (writeLocaleText(QStringLiteral("Name"), text))
        emit nameChanged(name());
}

void Product_c::setNameLine2(const QString &text)
{
    if (writeLocaleText(QStringLiteral("Name2"), text))
        emit nameChanged(doubleLineName());
}

void Product_c::setDescription(const QString &text)
{
    if (writeLocaleText(QStringLiteral("Description"), text))
        emit descriptionChanged();
}

void Product_c::setDescription2(const QString &text)
{
    if (writeLocaleText(QStringLiteral("Description2"), text))
        emit description2Changed();
}

void Product_c::setImagePath(const QString &text)
{
    if (writeLocaleText(QStringLiteral("Graphic"), text))
        emit imagePathChanged();
}

// The store holds the enumerator's name, not its number, so renaming an enumerator would make
// stored values unreadable. Unknown or missing text is logged and counts as coffee.
Product_c::enum_ProductCategory Product_c::category() const
{
    const QString text = m_productSettings->getValue(key(QStringLiteral("Category")), 0).toString();
    bool ok = false;
    const int value = QMetaEnum::fromType<enum_ProductCategory>().keyToValue(text.toLatin1().constData(), &ok);
    // keyToValue accepts any enumerator's name, so the range test is needed to refuse
    // CATEGORY_PRODUCT_MAX and anything above it.
    if (!ok || value < 0 || value >= CATEGORY_PRODUCT_MAX) {
        qDebug() << "Product_c::category() BAD Category enum...." << m_productId << text;
        return CATEGORY_COFFEE;
    }
    return enum_ProductCategory(value);
}

// Works like category(), with medium as the result for unreadable text.
Product_c::enum_RoastProfile Product_c::roastProfile() const
{
    const QString text = m_productSettings->getValue(key(QStringLiteral("RoastProfile")), 0).toString();
    bool ok = false;
    const int value = QMetaEnum::fromType<enum_RoastProfile>().keyToValue(text.toLatin1().constData(), &ok);
    if (!ok || value < 0 || value >= ROAST_MAX) {
        qDebug() << "Product_c::roastProfile() BAD Roast Profile enum...." << m_productId << text;
        return ROAST_MEDIUM;
    }
    return enum_RoastProfile(value);
}

void Product_c::setCategory(enum_ProductCategory category)
{
    const QString text = QString::fromLatin1(QMetaEnum::fromType<enum_ProductCategory>().valueToKey(category));
    // valueToKey returns null for a number that is no enumerator. The text is then empty, and
    // nothing is written.
    if (text.isEmpty() || m_productSettings->getValue(key(QStringLiteral("Category")), 0).toString() == text)
        return;
    m_productSettings->setValue(key(QStringLiteral("Category")), text);
    emit categoryChanged();
}

void Product_c::setRoastProfile(enum_RoastProfile profile)
{
    const QString text = QString::fromLatin1(QMetaEnum::fromType<enum_RoastProfile>().valueToKey(profile));
    if (text.isEmpty() || m_productSettings->getValue(key(QStringLiteral("RoastProfile")), 0).toString() == text)
        return;
    m_productSettings->setValue(key(QStringLiteral("RoastProfile")), text);
    emit roastProfileChanged();
}

bool Product_c::decaf() const { return m_productSettings->getValue(key(QStringLiteral("Decaf")), false).toBool(); }

void Product_c::setDecaf(bool decaf)
{
    // Compares through the getter, where a missing key reads as false, so setting false on a
    // product without the key writes nothing.
    if (this->decaf() == decaf)
        return;
    m_productSettings->setValue(key(QStringLiteral("Decaf")), decaf ? QStringLiteral("true") : QStringLiteral("false"));
    emit decafChanged();
}

// Emits no signal of its own, unlike the setters of the other properties.
void Product_c::setSortIndex(int index)
{
    if (sortIndex() == index)
        return;
    m_productSettings->setValue(key(QStringLiteral("SortIndex")), index);
}

// Changes the fallback name in the product store even when a companion is set. The signal carries
// name(), which may still come from the companion and so be the same as before.
void Product_c::setNameLine1Default(const QString &text)
{
    if (m_productSettings->getValue(key(QStringLiteral("Name")), QVariant(0)).toString() != text)
        m_productSettings->setValue(key(QStringLiteral("Name")), text);
    emit nameChanged(name());
}

// Returns three numbers in the order Left, Center, Right; a missing or unreadable rate appears as
// 0, a value that setGrindRate refuses.
QVariantList Product_c::grindRate() const
{
    QVariantList list;
    for (const QString &position : grindPositions)
        list << m_productSettings->getValue(key(QStringLiteral("GrindRate/") + position), 0).toFloat();
    qDebug() << "Product_c::grindRate: m_productId: " + m_productId + " values: " << list;
    return list;
}

void Product_c::setGrindRate(const QString &position, const QVariant &rate)
{
    if (!grindPositions.contains(position)) {
        qWarning() << "Product_c::setGrindRate ignored, unknown grinder position" << position << "of" << m_productId;
        return;
    }
    bool ok = false;
    const double value = rate.toDouble(&ok);
    // Written as !(value > 0) so that NaN is refused too; value <= 0 is false for NaN and would
    // let it pass.
    if (!ok || !(value > 0)) {
        qWarning() << "Product_c::setGrindRate refused, the rate must be a number above 0:" << rate << m_productId;
        return;
    }
    m_productSettings->setValue(key(QStringLiteral("GrindRate/") + position), rate);
    emit grindRateChanged();
}

// An unknown position yields 0, the same as "Left", so callers cannot tell the two apart.
uint Product_c::getGrindRateIndex(const QString &position) const
{
    const int index = grindPositions.indexOf(position);
    return index < 0 ? 0 : uint(index);
}

// A category left out by setCategoryList gives an empty text.
QString Product_c::productCategoryStringGet(enum_ProductCategory category) const
{
    return productCategoryNameMap.contains(category) ? translated(productCategoryNameMap.value(category)) : QString();
}

// Counts only the listed categories, in enum order: with hot water alone in the map its index is
// 0, whatever its enum value. An unlisted category also gives 0.
int Product_c::productCategoryComboBoxIndex(enum_ProductCategory category) const
{
    const int index = productCategoryNameMap.keys().indexOf(category);
    return index < 0 ? 0 : index;
}

// Matches against the names in the current language, so a name obtained before a language change
// may no longer be found. Without a match the result is 0.
int Product_c::productCategoryEnumFromTranslatedName(const QString &name) const
{
    for (auto it = productCategoryNameMap.cbegin(); it != productCategoryNameMap.cend(); ++it) {
        const QString text = translated(it.value());
        qDebug() << "productCategoryEnumFromTranslatedName: " + text;
        if (text == name)
            return it.key();
    }
    return 0;
}

QString Product_c::roastProfileStringGet(enum_RoastProfile profile) const
{
    return roastProfileNameMap.contains(profile) ? translated(roastProfileNameMap.value(profile)) : QString();
}

int Product_c::roastProfileComboBoxIndex(enum_RoastProfile profile) const
{
    const int index = roastProfileNameMap.keys().indexOf(profile);
    return index < 0 ? 0 : index;
}

int Product_c::roastProfileEnumFromTranslatedName(const QString &name) const
{
    for (auto it = roastProfileNameMap.cbegin(); it != roastProfileNameMap.cend(); ++it) {
        const QString text = translated(it.value());
        qDebug() << "strTranslated: " + text;
        if (text == name)
            return it.key();
    }
    return 0;
}

bool Product_c::getModified() const
{
    return m_productSettings->getModified() || (m_productLocaleSettings && m_productLocaleSettings->getModified());
}

// Saves each store only if it has changes. A store shared with other products is saved as a whole,
// not just this product's keys.
void Product_c::saveModified()
{
    if (m_productSettings->getModified())
        m_productSettings->saveModified(false);
    if (m_productLocaleSettings && m_productLocaleSettings->getModified())
        m_productLocaleSettings->saveModified(false);
}

void Product_c::discardModified()
{
    // Read before the product store is discarded, so the choice rests on the state at the start of
    // the call.
    const bool locale = m_productLocaleSettings && m_productLocaleSettings->getModified();
    if (m_productSettings->getModified()) {
        m_productSettings->discardModified();
        if (locale)
            m_productLocaleSettings->discardModified();
    } else if (locale) {
        m_productLocaleSettings->discardModified();
    } else {
        // With nothing to discard no signal goes out, which spares the listeners a needless
        // refresh.
        return;
    }
    // Discarding does not tell which values went back, so every property is announced and
    // listeners read them again.
    emit nameChanged(name());
    emit descriptionChanged();
    emit description2Changed();
    emit imagePathChanged();
    emit categoryChanged();
    emit roastProfileChanged();
    emit decafChanged();
    emit grindRateChanged();
    emit modifiedChanged();
}

// Replaces the map for all products at once. Only the two names tested here have an effect; with
// neither in the list the map stays empty, and category names come back empty.
void Product_c::setCategoryList(const QStringList &categories)
{
    productCategoryNameMap.clear();
    if (categories.contains(QStringLiteral("CATEGORY_COFFEE")))
        productCategoryNameMap.insert(CATEGORY_COFFEE, QString::fromLatin1(categoryCoffee));
    if (categories.contains(QStringLiteral("CATEGORY_HOT_WATER")))
        productCategoryNameMap.insert(CATEGORY_HOT_WATER, QString::fromLatin1(categoryHotWater));
}

// Fills the roast names only; the categories depend on the list given to setCategoryList. Clearing
// first makes a repeated call give the same result.
void Product_c::init()
{
    roastProfileNameMap.clear();
    roastProfileNameMap.insert(ROAST_LIGHT, QString::fromLatin1(roastLight));
    roastProfileNameMap.insert(ROAST_MEDIUM, QString::fromLatin1(roastMedium));
    roastProfileNameMap.insert(ROAST_DARK, QString::fromLatin1(roastDark));
}
