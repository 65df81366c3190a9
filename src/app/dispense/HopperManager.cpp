/*
 * Keeps a product id and an enabled flag for each hopper position in a settings store, and picks
 * the hopper to use for a coffee product. init opens the store, gives unassigned coffee positions
 * a product and only then connects the change signals. Setters and getters build their keys with
 * hopperStringGet, so a position out of range is ignored or reads as not found. hopperPositionGet
 * and coffeeHopperMismatch work from these stored values, the former also from the level services.
 * Deleting a product or reinitializing puts positions back to the not-initialized text, which the
 * next init fills again.
 */
#include "HopperManager.h"

#include "AppPaths.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Model.h"
#include "Password.h"
#include "ProductController.h"
#include "Settings.h"

#include <QDebug>

HopperManager_c HopperManager;

const QString HopperManager_c::NOT_FOUND_TEXT = QStringLiteral("Not Found");

namespace {

const char *const kPositionNames[] = {"Left", "Center", "Right"};

} // namespace

HopperManager_c::HopperManager_c(QObject *parent)
    : QObject(parent)
    , NOT_INITIALIZED_TEXT(QStringLiteral("Not Initialized"))
{
}

HopperManager_c::~HopperManager_c() = default;

QString HopperManager_c::hopperStringGet(bool coffeeBased, int hopper)
{
    // Guards the index into kPositionNames. POSITION_NONE (3) gives an empty group, which the
    // setters take as nothing to do; coffee position 0 gives "CoffeeLeft".
    if (hopper < POSITION_LEFT || hopper > POSITION_RIGHT)
        return QString();
    return (coffeeBased ? QStringLiteral("Coffee") : QStringLiteral("Powder")) + QLatin1String(kPositionNames[hopper]);
}

void HopperManager_c::init()
{
    m_hopperManagerFileName = Password.accessLevel() == Password_c::FACTORY ? QStringLiteral("HopperManager_fact")
                                                                             : QStringLiteral("HopperManager");
    m_hopperManager = new Settings_c(true, this);
    m_hopperManager->loadSettings(m_hopperManagerFileName, QString());

    // Needs the loaded store, since it fills only the positions without a product there.
    coffeeInitializationCheck();
    // The two-hopper model has no centre hopper, whatever the file says.
    if (!Model.hasCenterBeanHopper())
        enabledSet(true, POSITION_CENTER, false);
    if (m_hopperManager->getModified())
        save();

    // Connected after the start-up writes and saves above, so those are not announced as changes
    // made by the user.
    connect(m_hopperManager, &Settings_c::sigModifiedChanged, this, &HopperManager_c::signalUserModifiedDataChanged,
            Qt::UniqueConnection);
    connect(&ProductController, &ProductController_c::productDeleting, this, &HopperManager_c::onProductDeleting,
            Qt::UniqueConnection);
    // The link's save request and settings-group markers arrive on
    // slot_Save and slot_GroupSettingSaveSet once the link exists.
    AppPaths_c::flushFileSystemsInBackground();
}

// Without coffee products every coffee position is disabled. Otherwise only unassigned positions
// get a product; their enabled flags stay as they are, so a filled hopper is not thereby in use.
void HopperManager_c::coffeeInitializationCheck()
{
    const QList<QObject *> coffee = ProductController.productCoffeeModel();
    const int n = coffee.size();
    if (n == 0) {
        for (int p = POSITION_LEFT; p <= POSITION_RIGHT; ++p)
            enabledSet(true, uchar(p), false);
    } else {
        auto id = [&coffee](int i) {
            const auto *product = qobject_cast<const Product_c *>(coffee.at(i));
            return product ? product->productId() : QString();
        };
        // For Left, Center, Right: one product A gives A, A, A; two give A, A, B; three or more
        // give the first three in model order.
        const QString assignment[3] = {id(0), n >= 3 ? id(1) : id(0), n >= 3 ? id(2) : (n == 2 ? id(1) : id(0))};
        const QStringList current = productCoffeeIds();
        // The hoppers a new unit assigns, written in one go (saved below).
        Settings_c::Batch batch(*m_hopperManager);
        for (int p = POSITION_LEFT; p <= POSITION_RIGHT; ++p) {
            // True both for a missing key, which productCoffeeIds turns into this text, and for a
            // position reset to it earlier. An existing assignment is left alone.
            if (current.at(p) == NOT_INITIALIZED_TEXT)
                productIdSet(true, uchar(p), assignment[p]);
        }
    }
    if (m_hopperManager->getModified())
        save();
}

void HopperManager_c::productIdSet(bool coffeeBased, uchar hopper, const QString &name)
{
    const QString group = hopperStringGet(coffeeBased, hopper);
    if (group.isEmpty() || !m_hopperManager)
        return;
    m_hopperManager->setValue(group + QStringLiteral("/ProductId"), name);
    emit signalHopperManagerChanged();
}

void HopperManager_c::enabledSet(bool coffeeBased, uchar hopper, bool enabledStatus)
{
    const QString group = hopperStringGet(coffeeBased, hopper);
    if (group.isEmpty() || !m_hopperManager)
        return;
    // A hopper out of use must not keep its empty event active. The array follows the position
    // order, and the group check above has already ruled out an index beyond it.
    if (coffeeBased && !enabledStatus) {
        static const QString *const emptyEvents[] = {&DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY,
                                                     &DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY,
                                                     &DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY};
        EventManager.deActivate(*emptyEvents[hopper]);
    }
    m_hopperManager->setValue(group + QStringLiteral("/Enabled"),
                              enabledStatus ? QStringLiteral("true") : QStringLiteral("false"));
    m_hopperManager->sync();
    emit signalHopperManagerChanged();
}

void HopperManager_c::save()
{
    if (m_hopperManager)
        m_hopperManager->saveModified(false);
}

bool HopperManager_c::modified() const { return m_hopperManager && m_hopperManager->getModified(); }

void HopperManager_c::discardModified()
{
    if (m_hopperManager)
        m_hopperManager->discardModified();
    // The values may have gone back to the saved ones, so readers of the product and enabled lists
    // must read them again.
    emit signalHopperManagerChanged();
}

QString HopperManager_c::productIdGet(bool coffeeBased, int hopper) const
{
    const QString key = hopperStringGet(coffeeBased, hopper) + QStringLiteral("/ProductId");
    // A position out of range leaves the key as "/ProductId", so the leading slash marks it as
    // invalid.
    if (!m_hopperManager || key.startsWith(QLatin1Char('/')) || !m_hopperManager->exists(key))
        return NOT_FOUND_TEXT;
    return m_hopperManager->getValue(key).toString();
}

bool HopperManager_c::enabledGet(bool coffeeBased, int hopper) const
{
    const QString key = hopperStringGet(coffeeBased, hopper) + QStringLiteral("/Enabled");
    if (!m_hopperManager || key.startsWith(QLatin1Char('/')) || !m_hopperManager->exists(key))
        return false;
    return m_hopperManager->getValue(key).toBool();
}

QStringList HopperManager_c::productCoffeeIds() const
{
    QStringList ids;
    for (int p = POSITION_LEFT; p <= POSITION_RIGHT; ++p) {
        const QString id = productIdGet(true, p);
        ids << (id == NOT_FOUND_TEXT ? NOT_INITIALIZED_TEXT : id);
    }
    return ids;
}

QList<bool> HopperManager_c::productCoffeeEnabledGet() const
{
    return {enabledGet(true, POSITION_LEFT), enabledGet(true, POSITION_CENTER), enabledGet(true, POSITION_RIGHT)};
}

QVariantList HopperManager_c::productCoffeeEnabledList() const
{
    QVariantList list;
    for (bool b : productCoffeeEnabledGet())
        list << b;
    return list;
}

bool HopperManager_c::coffeeHopperReady(int hopper) const
{
    if (!enabledGet(true, hopper))
        return false;
    // An enabled hopper without level monitoring counts as ready. With monitoring on, only
    // LEVEL_FULL will do: a missing status service or an unsupported level makes it not ready.
    if (!m_services.levelMonitoring || !m_services.levelMonitoring(hopper))
        return true;
    return m_services.levelStatus && m_services.levelStatus(hopper) == LEVEL_FULL;
}

// Returns the first ready hopper holding the product, else the first one holding it at all, even
// if disabled or empty, so callers cannot take the result as ready. POSITION_NONE means that the
// product is unknown, not a coffee or in no hopper.
uchar HopperManager_c::hopperPositionGet(const QString &productId, uchar preferedStartPosition) const
{
    const Product_c *product = ProductController.productFromId(productId);
    if (!product || product->category() != Product_c::CATEGORY_COFFEE)
        return POSITION_NONE;
    int order[3] = {POSITION_LEFT, POSITION_CENTER, POSITION_RIGHT};
    if (preferedStartPosition <= POSITION_RIGHT) {
        // Starts at the preferred position and wraps round: 1 gives 1, 2, 0. A preference of
        // POSITION_NONE keeps the order 0, 1, 2.
        for (int i = 0; i < 3; ++i)
            order[i] = (preferedStartPosition + i) % 3;
    }
    int remembered = POSITION_NONE;
    for (int position : order) {
        const QString key = hopperStringGet(true, position) + QStringLiteral("/ProductId");
        if (!m_hopperManager || !m_hopperManager->exists(key) || m_hopperManager->getValue(key).toString() != productId)
            continue;
        if (coffeeHopperReady(position))
            return uchar(position);
        if (remembered == POSITION_NONE)
            remembered = position;
    }
    return uchar(remembered);
}

// Rebuilds the list of recipe products that no enabled coffee hopper holds, each id once, and
// returns whether there are any. Levels are not looked at, so an empty hopper still counts as a
// match. Without the recipe service the result is false.
bool HopperManager_c::coffeeHopperMismatch()
{
    m_coffeeHopperMismatchList.clear();
    bool mismatch = false;
    const QStringList products =
        m_services.enabledCoffeeRecipeProductIds ? m_services.enabledCoffeeRecipeProductIds() : QStringList();
    for (const QString &id : products) {
        bool found = false;
        for (int p = POSITION_LEFT; p <= POSITION_RIGHT && !found; ++p)
            found = enabledGet(true, p) && productIdGet(true, p) == id;
        if (found) {
            m_coffeeHopperMismatchList.removeAll(id);
        } else {
            if (!m_coffeeHopperMismatchList.contains(id))
                m_coffeeHopperMismatchList << id;
            mismatch = true;
        }
    }
    return mismatch;
}

void HopperManager_c::onProductDeleting(const QString &productId)
{
    for (int p = POSITION_LEFT; p <= POSITION_RIGHT; ++p) {
        if (productIdGet(true, p) == productId) {
            // Written as the not-initialized text rather than removed, so that
            // coffeeInitializationCheck can assign another coffee at the next init. The position
            // stays disabled even then.
            productIdSet(true, uchar(p), NOT_INITIALIZED_TEXT);
            enabledSet(true, uchar(p), false);
        }
    }
    if (modified())
        save();
}

void HopperManager_c::slot_Save()
{
    // While a settings group holds saves, the request is dropped here; slot_GroupSettingSaveSet
    // comes back to this slot when the group's command calls for a save.
    if (!m_GroupSave.holding())
        save();
}

void HopperManager_c::slot_GroupSettingSaveSet(uchar cmd)
{
    if (m_GroupSave.command(cmd))
        slot_Save();
}

void HopperManager_c::slotReInitialize()
{
    // Outside the factory level all six positions, coffee and powder, are cleared and saved first.
    // At the factory level the stored values are kept and the store is only opened again.
    if (Password.accessLevel() != Password_c::FACTORY && m_hopperManager) {
        for (bool coffee : {true, false}) {
            for (int p = POSITION_LEFT; p <= POSITION_RIGHT; ++p) {
                productIdSet(coffee, uchar(p), NOT_INITIALIZED_TEXT);
                enabledSet(coffee, uchar(p), false);
            }
        }
        save();
    }
    if (m_hopperManager) {
        disconnect(m_hopperManager, &Settings_c::sigModifiedChanged, this,
                   &HopperManager_c::signalUserModifiedDataChanged);
        disconnect(&ProductController, &ProductController_c::productDeleting, this,
                   &HopperManager_c::onProductDeleting);
        delete m_hopperManager;
        m_hopperManager = nullptr;
    }
    // Opens the store anew under the name for the current access level, makes both connections
    // again and gives cleared coffee positions their products.
    init();
}
