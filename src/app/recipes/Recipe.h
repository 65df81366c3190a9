/*
 * Presents one beverage of the recipe library to QML and to C++ callers. RecipeController_c
 * creates the objects on each load, one per recipe group, and hands them the recipe store and,
 * where there is one, the locale store. Store keys are built from the recipe id and a path, and
 * the per-size brew parameters sit in three helper views reached from here. Readiness is the state
 * that crosses threads, so it is kept in atomic flags. Questions to the printer, care, demo and
 * customisation subsystems go out through the shared Services seams, which keeps their headers out
 * of this one.
 */
#pragma once

#include "Seam.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>

// Forward declarations are enough because only pointers to these types appear here; code that
// calls through the pointers includes the full headers itself.
class Product_c;
class RecipeCoffee_c;
class RecipeHotWater_c;
class RecipePowder_c;
class Settings_c;

// One beverage recipe: a view over one group of the recipe store (and its
// locale companion for the language-dependent texts). Nothing is cached but
// the id, the recipe's own size names and the readiness flags.
class Recipe_c : public QObject
{
    Q_OBJECT
public:
    // The values run from 0 without gaps, so CATEGORY_PRODUCT_MAX equals the number of real
    // categories, 5. A new category belongs before it. RecipeController_c::recipesByCategory()
    // compares these values as plain integers, so renumbering them affects its callers.
    enum enum_RecipeCategory {
        CATEGORY_COFFEE = 0,
        CATEGORY_ICED_COFFEE,
        CATEGORY_CHAI_LATTE,
        CATEGORY_HOT_CHOCOLATE,
        CATEGORY_HOT_WATER,
        CATEGORY_PRODUCT_MAX
    };
    // Registers the enumerators with the meta-object system, so QML can use them by name and the
    // category property has a known type.
    Q_ENUM(enum_RecipeCategory)

    Q_PROPERTY(int sortIndex READ sortIndex CONSTANT)
    Q_PROPERTY(QString recipeId READ recipeId CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString doubleLineName READ doubleLineName NOTIFY nameChanged)
    Q_PROPERTY(QString nameLine1 READ nameLine1 WRITE setNameLine1 NOTIFY nameChanged)
    Q_PROPERTY(QString nameLine2 READ nameLine2 WRITE setNameLine2 NOTIFY nameChanged)
    Q_PROPERTY(enum_RecipeCategory category READ category NOTIFY categoryChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString description2 READ description2 WRITE setDescription2 NOTIFY description2Changed)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY imagePathChanged)
    Q_PROPERTY(QString imagePath2 READ imagePath2 WRITE setImagePath2 NOTIFY imagePath2Changed)
    Q_PROPERTY(QString imagePath3 READ imagePath3 WRITE setImagePath3 NOTIFY imagePath3Changed)
    Q_PROPERTY(QString animation READ animation WRITE setAnimation NOTIFY animationChanged)
    Q_PROPERTY(QString animation2 READ animation2 WRITE setAnimation2 NOTIFY animation2Changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool enabledUser READ enabledUser WRITE setEnabledUser NOTIFY enabledUserChanged)
    Q_PROPERTY(bool hopperEnabled READ hopperEnabledGet NOTIFY readyForUseUpdateChanged)
    Q_PROPERTY(bool readyForUse READ getReadyForUse WRITE setReadyForUse NOTIFY readyForUseUpdateChanged)
    Q_PROPERTY(QString productIdRef READ productIdRef WRITE setProductIdRef NOTIFY productIdRefChanged)
    Q_PROPERTY(QString product2IdRef READ product2IdRef WRITE setProduct2IdRef NOTIFY product2IdRefChanged)
    Q_PROPERTY(int productIndex READ productIndex NOTIFY productIdRefChanged)
    Q_PROPERTY(int product2Index READ product2Index NOTIFY product2IdRefChanged)
    Q_PROPERTY(int productCoffeeIndex READ productCoffeeIndex NOTIFY productIdRefChanged)
    Q_PROPERTY(int product2CoffeeIndex READ product2CoffeeIndex NOTIFY product2IdRefChanged)
    Q_PROPERTY(bool icedBeverageEnabled READ icedBeverageEnabled WRITE setIcedBeverageEnabled NOTIFY icedBeverageEnabledChanged)
    Q_PROPERTY(bool boldEnabled READ boldEnabled WRITE setBoldEnabled NOTIFY boldEnabledChanged)
    Q_PROPERTY(bool leaveRoomEnabled READ leaveRoomEnabled WRITE setLeaveRoomEnabled NOTIFY leaveRoomEnabledChanged)
    Q_PROPERTY(bool finishRinseEnabled READ finishRinseEnabled WRITE setFinishRinseEnabled NOTIFY finishRinseEnabledChanged)
    Q_PROPERTY(float finishRinseVolume READ finishRinseVolume WRITE setFinishRinseVolume NOTIFY finishRinseVolumeChanged)
    Q_PROPERTY(QVariantList sizeAvailable READ sizeAvailable NOTIFY sizeAvailableChanged)
    Q_PROPERTY(int sizeAvailableCount READ sizeAvailableCount NOTIFY sizeAvailableCountChanged)
    Q_PROPERTY(QVariantList sizeAvailableUser READ sizeAvailableUser NOTIFY sizeAvailableUserChanged)
    Q_PROPERTY(int sizeAvailableUserCount READ sizeAvailableUserCount NOTIFY sizeAvailableUserCountChanged)
    Q_PROPERTY(bool sizeLabelOverride READ getSizeLabelOverride WRITE setSizeLabelOverride NOTIFY sizeLabelChanged)
    Q_PROPERTY(QStringList sizeLabel READ sizeLabel NOTIFY sizeLabelChanged)
    Q_PROPERTY(QStringList volumeLabel READ volumeLabel NOTIFY volumeLabelChanged)
    Q_PROPERTY(QStringList calorieLabel READ calorieLabel NOTIFY calorieLabelChanged)
    Q_PROPERTY(QStringList priceLabel READ priceLabel NOTIFY priceLabelChanged)
    Q_PROPERTY(QString startingPrice READ startingPrice NOTIFY priceLabelChanged)
    Q_PROPERTY(QStringList barcodeId READ barcodeId NOTIFY barcodeIdChanged)
    Q_PROPERTY(bool modified READ getModified NOTIFY modifiedChanged)

    // What a recipe asks of services of other subsystems. Each owner installs
    // its part when it exists; an empty part reads as noted.
    struct Services {
        // The text in braces names the seam and, after the arrow, the subsystem expected to
        // install it. The remark behind each member is the answer that applies while nothing is
        // installed.
        Seam_c<bool()> printerInitialised{"Recipe.printerInitialised <- receipt printer"}; // false
        Seam_c<bool()> printerEnabled{"Recipe.printerEnabled <- receipt printer"}; // (not asked while not initialised)
        Seam_c<bool()> printerOnline{"Recipe.printerOnline <- receipt printer"}; // (idem)
        Seam_c<bool(int careMode)> cleaningLockoutActive{"Recipe.cleaningLockoutActive <- care and cleaning"}; // false
        Seam_c<bool(int careMode)> cleaningInterruptedActive{"Recipe.cleaningInterruptedActive <- care and cleaning"}; // false
        Seam_c<bool()> demoModeActive{"Recipe.demoModeActive <- demo mode"}; // false
        Seam_c<QStringList()> sizeLabelsDefault{"Recipe.sizeLabelsDefault <- customisation"}; // "Small" ... "Carafe"
        Seam_c<QStringList()> sizeLabelsLine1Hot{"Recipe.sizeLabelsLine1Hot <- customisation"}; // the default names
        Seam_c<QStringList()> sizeLabelsLine1Iced{"Recipe.sizeLabelsLine1Iced <- customisation"}; // the default names
    };
    // One set serves all recipes. An owner therefore installs its part once, and the part stays in
    // place when a library reload replaces the recipe objects.
    static Services &services();
    static QStringList defaultSizeLabels();

    static constexpr int CARE_CLEAN = 0;
    static constexpr int CARE_RINSE = 1;
    // Callers count sizes from 0 to 4, while the store names its groups Size_1 to Size_5.
    // RecipeCoffee_c has a constant of its own with the same value, and the two have to stay
    // equal.
    static constexpr int SIZE_COUNT = 5;

    // recipeId is the name of the recipe's group in the store. localeSettings may be null: the
    // controller passes null at factory access level and when the current locale has no companion
    // file. Both stores must outlive the recipe; on a reload the controller deletes a retired
    // recipe before the stores it was reading.
    Recipe_c(const QString &recipeId, Settings_c *recipeSettings, Settings_c *localeSettings, QObject *parent);
    ~Recipe_c() override;

    // RecipeController_c::init() calls this once ahead of loadRecipes(), so it runs before that
    // load creates its recipes.
    static void init();
    static QMap<enum_RecipeCategory, QString> recipeCategoryNameMap;

    void setLocaleSettingsFile(Settings_c *localeSettings);
    QString recipeId() const { return m_recipeId; }
    // The controller orders its master list by this number at load. Duplicates are tolerated: the
    // recipe met later is placed behind the one that already holds the number.
    int sortIndex() const;
    // The sortIndex property is declared CONSTANT, so a QML binding does not read it again after
    // this call. The order of the controller's lists is settled when they are built and does not
    // follow by itself.
    void setSortIndex(int index);

    QString name() const;
    QString doubleLineName() const;
    QString nameLine1() const;
    QString nameLine2() const;
    QString description() const;
    QString description2() const;
    QString imagePath() const;
    QString imagePath2() const;
    QString imagePath3() const;
    QString animation() const;
    QString animation2() const;
    void setNameLine1(const QString &text);
    void setNameLine2(const QString &text);
    void setDescription(const QString &text);
    void setDescription2(const QString &text);
    void setImagePath(const QString &text);
    void setImagePath2(const QString &text);
    void setImagePath3(const QString &text);
    void setAnimation(const QString &text);
    void setAnimation2(const QString &text);

    enum_RecipeCategory category() const;
    Q_INVOKABLE QString recipeCategoryStringGet(Recipe_c::enum_RecipeCategory category) const;

    // The two switches work in stages. A recipe with enabled() set enters the setup list; it also
    // needs enabledUser() to reach the list of the main screen. enabledUser() alone therefore
    // never puts a recipe on offer.
    bool enabled() const;
    bool enabledUser() const;
    bool icedBeverageEnabled() const;
    bool boldEnabled() const;
    bool leaveRoomEnabled() const;
    bool finishRinseEnabled() const;
    void setEnabled(bool on);
    void setEnabledUser(bool on);
    void setIcedBeverageEnabled(bool on);
    void setBoldEnabled(bool on);
    void setLeaveRoomEnabled(bool on);
    void setFinishRinseEnabled(bool on);

    QString productIdRef() const;
    // An empty id means the recipe uses a single product: the controller derives the two-product
    // argument of a start from whether this text is empty.
    QString product2IdRef() const;
    void setProductIdRef(const QString &id);
    void setProduct2IdRef(const QString &id);
    int productIndex() const;
    int product2Index() const;
    int productCoffeeIndex() const;
    int product2CoffeeIndex() const;
    // May be null, for which the controller tests before it asks whether the product is hot water.
    // The same holds for recipeProduct2().
    Product_c *recipeProduct() const;
    Product_c *recipeProduct2() const;

    float getFinishRinseVolume(bool returnML) const;
    // The property reads through this form, so QML gets the value asked for with returnML false.
    float finishRinseVolume() const { return getFinishRinseVolume(false); }
    void setFinishRinseVolume(float volume);

    QVariantList sizeAvailable() const;
    int sizeAvailableCount() const;
    QVariantList sizeAvailableUser() const;
    int sizeAvailableUserCount() const;
    int getSmallestSizeAvailable() const;
    Q_INVOKABLE void setSizeAvailable(quint8 SizeIndex, const QVariant &available);
    Q_INVOKABLE void setSizeAvailableUser(quint8 SizeIndex, const QVariant &available);

    bool getSizeLabelOverride() const { return m_SizeLabelOverride; }
    void setSizeLabelOverride(bool on);
    QStringList sizeLabel() const;
    Q_INVOKABLE void setSizeLabel(int index, const QString &label);
    QStringList volumeLabel() const;
    QStringList calorieLabel() const;
    QStringList priceLabel() const;
    QString startingPrice() const;
    QStringList barcodeId() const;
    Q_INVOKABLE void setVolumeLabel(quint8 sizeIndex, const QVariant &data);
    Q_INVOKABLE void setCalorieLabel(quint8 sizeIndex, const QVariant &data);
    Q_INVOKABLE void setPriceLabel(quint8 sizeIndex, const QVariant &data);
    Q_INVOKABLE void setBarcodeId(quint8 sizeIndex, const QVariant &data);

    Q_INVOKABLE bool areRecipeVolumesCorrect() const;
    // Whether a start of that size would go out: every value it sends lies
    // within the recipe limits (the sequencer refuses it otherwise). The
    // options screen offers such a size as unavailable.
    Q_INVOKABLE bool sizeWithinLimits(int sizeIndex);

    // Readiness: computed on the GUI thread. A caller on another thread (a
    // remote order) queues the computation there and reads the flags as
    // they stand (atomic, kept current by the GUI thread); it never waits.
    void readyForUseUpdate(Recipe_c *recipe);
    // Gives QML a form without an argument, since readyForUseUpdate() takes the recipe to update
    // as a parameter.
    Q_INVOKABLE void updateThisReadyForUse() { readyForUseUpdate(this); }
    // A plain atomic read that starts no computation. A caller that needs a current answer on the
    // GUI thread calls readyForUseUpdate() first, as recipeFromId() and currentRecipe() in the
    // controller do.
    bool getReadyForUse() const { return m_readyForUse; }
    void setReadyForUse(bool ready);
    bool getQUELMlinkMenuReadyForUse() const { return m_QUELMlinkMenuReadyForUse; }
    bool hopperEnabledGet() const;

    bool getModified() const;
    Q_INVOKABLE void saveModified();
    Q_INVOKABLE void discardModified();

    RecipeCoffee_c *recipeCoffee() const { return m_recipeCoffee; }
    RecipePowder_c *recipePowder() const { return m_recipePowder; }
    // The controller tests this pointer before using it, so new callers should not take a view for
    // granted either.
    RecipeHotWater_c *recipeHotWater() const { return m_recipeHotWater; }

    // The hopper positions last used for the first and second product. For each further multi-brew
    // cycle the controller passes them to its hopper choice and records the answer here. They live
    // in memory only and start at 0, so a library reload forgets them.
    quint8 lastHopper1Get() const { return m_lastHopper1; }
    void lastHopper1Set(quint8 position) { m_lastHopper1 = position; }
    quint8 lastHopper2Get() const { return m_lastHopper2; }
    void lastHopper2Set(quint8 position) { m_lastHopper2 = position; }

    // Flag readings of the store: lenient (true unless "", "0" or "false")
    // and strict (only "true", any case).
    static bool lenient(const QVariant &value);
    // The two readings differ for texts such as "1" or "yes": lenient() takes them as true,
    // strict() as false. "TRUE" is true in both. Swapping one for the other changes the meaning of
    // flags already stored.
    static bool strict(const QVariant &value);

signals:
    // Serves name, doubleLineName and both name lines, because the first two are composed texts
    // that change with the lines. The controller listens to it to react to a rename.
    void nameChanged(QString oldName, QString newName);
    void categoryChanged();
    void descriptionChanged();
    void description2Changed();
    void imagePathChanged();
    void imagePath2Changed();
    void imagePath3Changed();
    // Also refreshes productIndex and productCoffeeIndex, which are looked up from the id. The
    // controller is connected to it as well and updates its hopper state when the product changes.
    void productIdRefChanged();
    void product2IdRefChanged();
    void enabledChanged();
    void enabledUserChanged();
    // Covers readyForUse and hopperEnabled together, so a listener that needs just one of them is
    // woken for both.
    void readyForUseUpdateChanged();
    void icedBeverageEnabledChanged();
    void boldEnabledChanged();
    void leaveRoomEnabledChanged();
    void finishRinseEnabledChanged();
    void finishRinseVolumeChanged();
    void animationChanged();
    void animation2Changed();
    void sizeAvailableChanged();
    void sizeAvailableCountChanged();
    void sizeAvailableUserChanged();
    void sizeAvailableUserCountChanged();
    void sizeLabelChanged();
    void volumeLabelChanged();
    void calorieLabelChanged();
    void priceLabelChanged();
    void barcodeIdChanged();
    void modifiedChanged();

private:
    // Joins the group name and the path inside it: for a recipe "Mocha" the path
    // "Coffee/Size_2/Volume" becomes "Mocha/Coffee/Size_2/Volume".
    QString key(const QString &path) const { return m_recipeId + QLatin1Char('/') + path; }
    QString sizeKey(int sizeNumber, const char *name) const;
    // The default fallback is the number 0, whose text "0" lenient() and strict() both read as
    // false. A flag that should count as on when it is missing needs an explicit fallback.
    QVariant value(const QString &path, const QVariant &fallback = QVariant(0)) const;
    QString localeText(const QString &path) const;
    bool writeLocaleText(const QString &path, const QString &text);
    bool writeFlag(const QString &path, bool on);
    QString checkedProductId(const QString &id) const;
    QStringList sizeTexts(const char *name) const;
    bool writeSizeValue(quint8 sizeIndex, const char *name, const QVariant &data);
    void computeReadiness();

    // Atomic because threads other than the GUI thread read them. Both start as false, so a recipe
    // does not count as ready before its first computation.
    std::atomic<bool> m_readyForUse{false};
    std::atomic<bool> m_QUELMlinkMenuReadyForUse{false};
    QString m_recipeId;
    // Borrowed from the controller, which creates these stores and deletes them after the recipes
    // that use them.
    Settings_c *m_recipeSettings = nullptr;
    Settings_c *m_recipeLocaleSettings = nullptr;
    RecipeCoffee_c *m_recipeCoffee = nullptr;
    RecipePowder_c *m_recipePowder = nullptr;
    RecipeHotWater_c *m_recipeHotWater = nullptr;
    // Names that belong to this recipe alone, as opposed to the machine-wide names supplied
    // through Services.
    QStringList sizeLabelsPerRecipe;
    bool m_SizeLabelOverride = false;
    quint8 m_lastHopper1 = 0;
    quint8 m_lastHopper2 = 0;
};
