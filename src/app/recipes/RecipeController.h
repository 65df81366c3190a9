#pragma once

#include "GroupSave.h"
#include "Seam.h"
#include "Recipe.h"
#include "RecipeValueLimits.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class BeverageSequencer_c;
class QMutex;
class QQuickReload_c;
class Settings_c;

// The recursive recipe-list mutex: guards the link recipe list, and the
// deletion of recipe objects of an earlier load. A thread that uses recipe
// objects of the link list holds it while it does.
QMutex *recipeListMutexGet();

// The recipe library: the recipe store and its companions, one Recipe_c per
// recipe group, the four recipe lists, the current recipe and size, the
// machine-wide recipe options and limits, beverage start and multi-brew.
class RecipeController_c : public QObject
{
    Q_OBJECT
public:
    static constexpr int RECIPE_MAX_SIZES = 5;

    enum enum_RecipeSize { SIZE_SMALL = 0, SIZE_MEDIUM, SIZE_LARGE, SIZE_XL, SIZE_CARAFE, MAX_SIZE };
    Q_ENUM(enum_RecipeSize)
    enum enum_RecipeModelMode { RECIPE_MODEL_SETUP_ALL = 0, RECIPE_MODEL_SETUP_FILTERED, RECIPE_MODEL_MAIN_UI };
    Q_ENUM(enum_RecipeModelMode)
    enum enum_RecipeExportMode {
        RECIPE_EXPORT_GATHERING_RECIPE_INFO = 0,
        RECIPE_EXPORT_WRITING_RECIPE,
        RECIPE_EXPORT_GATHERING_RECIPE_INFO_FAIL,
        RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB,
        RECIPE_EXPORT_SUCCESS
    };
    Q_ENUM(enum_RecipeExportMode)
    enum enum_RecipeImportMode {
        RECIPE_IMPORT_VALIDATING_RECIPE_INFO = 0,
        RECIPE_IMPORT_UPDATING_RECIPE,
        RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_USB,
        RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID,
        RECIPE_IMPORT_UPDATING_RECIPE_FAIL,
        RECIPE_IMPORT_SUCCESS
    };
    Q_ENUM(enum_RecipeImportMode)

    struct struct_MultiBrewStartParams {
        bool multiBrew = false;
        quint8 multiBrewStartsLeft = 0;
        bool bold = false;
        bool leaveRoom = false;
        float leaveRoomPercent = 0.0f;
        // Kept for every cycle: a selection change mid-brew must not put
        // another recipe into the same carafe.
        QString recipeId;
        int sizeIndex = 0;
    };

    // What the ordering menu shows of the customer screens.
    struct struct_MenuBranding {
        QString backgroundName;
        QColor themeColor;
        int gridRows = 0;
        int gridCols = 0;
        QString logoName;
        QString sloganText;
        bool useSizeImages = false;
        QStringList cupImagesUsed;
    };

    Q_PROPERTY(int currentRecipeIndex READ currentRecipeIndex WRITE setCurrentRecipeIndex NOTIFY currentRecipeIndexChanged)
    Q_PROPERTY(Recipe_c *currentRecipe READ currentRecipe NOTIFY currentRecipeChanged)
    Q_PROPERTY(QList<QObject *> recipeModel READ recipeModel NOTIFY recipeModelChanged)
    Q_PROPERTY(int currentSize READ getCurrentSize WRITE setCurrentSize NOTIFY currentSizeChanged)
    Q_PROPERTY(bool modified READ getModified NOTIFY modifiedChanged)
    Q_PROPERTY(bool multiBrewEnabled READ getMultiBrewEnabled NOTIFY sig_MultiBrewEnabledChanged)
    Q_PROPERTY(int recipeExportMode MEMBER m_RecipeExportMode NOTIFY sig_RecipeExportModeChange)
    Q_PROPERTY(int recipeImportMode MEMBER m_RecipeImportMode NOTIFY sig_RecipeImportModeChange)
    Q_PROPERTY(QStringList recipeImages READ recipeImages CONSTANT)
    Q_PROPERTY(QStringList lockupAnimationFolders READ lockupAnimationFolders CONSTANT)
    Q_PROPERTY(QStringList colorbarAnimationFolders READ colorbarAnimationFolders CONSTANT)
    Q_PROPERTY(QStringList recipeCategoryList READ recipeCategoryList CONSTANT)
    Q_PROPERTY(bool boldVisible READ boldVisible CONSTANT)
    Q_PROPERTY(bool leaveRoomVisible READ leaveRoomVisible CONSTANT)
    Q_PROPERTY(bool boldAvailableToRecipes READ boldAvailableToRecipes WRITE setBoldAvailableToRecipes NOTIFY signalBoldAvailableToRecipesChanged)
    Q_PROPERTY(bool leaveRoomAvailableToRecipes READ leaveRoomAvailableToRecipes WRITE setLeaveRoomAvailableToRecipes NOTIFY signalLeaveRoomAvailableToRecipesChanged)
    Q_PROPERTY(bool finishRinseAvailableToRecipes READ finishRinseAvailableToRecipes WRITE setFinishRinseAvailableToRecipes NOTIFY signalFinishRinseAvailableToRecipesChanged)
    Q_PROPERTY(float boldValue READ boldValue WRITE setBoldValue NOTIFY signalBoldValueChanged)
    Q_PROPERTY(float leaveRoomValue READ getLeaveRoomValue WRITE setLeaveRoomValue NOTIFY signalLeaveRoomValueChanged)
    Q_PROPERTY(QString scanDispenseRecipeId MEMBER m_ScanDispenseRecipeId NOTIFY sig_ScanDispenseRecipeIdChanged)
    Q_PROPERTY(uint scanDispenseRecipeSize MEMBER m_ScanDispenseRecipeSize NOTIFY sig_ScanDispenseRecipeSizeChanged)
    Q_PROPERTY(bool scanDispenseRecipeBoldEn MEMBER m_ScanDispenseRecipeBoldEn NOTIFY sig_ScanDispenseRecipeBoldEnChanged)
    Q_PROPERTY(bool scanDispenseRecipeLeaveRoomEn MEMBER m_ScanDispenseRecipeLeaveRoomEn NOTIFY sig_ScanDispenseRecipeLeaveRoomEnChanged)
    Q_PROPERTY(bool scanDispenseActive MEMBER m_ScanDispenseActive NOTIFY sig_ScanDispenseActiveChanged)
    Q_PROPERTY(bool scanDispensePending MEMBER m_ScanDispensePending NOTIFY sig_ScanDispensePendingChanged)

    explicit RecipeController_c(QObject *parent = nullptr);
    ~RecipeController_c() override;

    void init(QQuickReload_c *view);
    void loadRecipes();
    // The dispense sequencer (the dispense engine installs it) and the
    // hopper position of a product (the hopper assignment installs it; none:
    // HOPPER_ALL, no grinder checked).
    void setSequencer(BeverageSequencer_c *sequencer) { m_beverageManager = sequencer; }
    Seam_c<quint8(const QString &productId, quint8 preferred)> hopperPositionGet{"RecipeController.hopperPositionGet <- hoppers"};
    // Whether the coffee hopper at a position is ready (the hopper
    // assignment installs it; none: the machine model's level report, empty
    // means not ready).
    Seam_c<bool(quint8 position)> coffeeHopperReady{"RecipeController.coffeeHopperReady <- hoppers"};
    // What the library asks of later services; main installs each when its
    // owner exists (empty: nothing happens).
    struct Services {
        Seam_c<void(const QString &recipeId)> deleteRecipeStatistics{"RecipeController.deleteRecipeStatistics <- drink statistics"};
        Seam_c<void()> deleteAllStatistics{"RecipeController.deleteAllStatistics <- drink statistics"};
        Seam_c<void()> hopperReInitialize{"RecipeController.hopperReInitialize <- hoppers"};
        Seam_c<QVariantList()> hopperStateGet{"RecipeController.hopperStateGet <- hoppers"}; // enabled flags and product ids
        Seam_c<void(const QVariantList &)> hopperStateSet{"RecipeController.hopperStateSet <- hoppers"}; // restore and save them
        Seam_c<void()> reloadQml{"RecipeController.reloadQml <- view manager"};
        // The ordering menu: the customer screens' branding, the QR image
        // tool run for one text into one image file (with the QR worker's
        // cache and time limit; true when the run did not finish in time),
        // the order-app code, and the process watchdog's kick.
        Seam_c<struct_MenuBranding()> menuBranding{"RecipeController.menuBranding <- customisation"};
        Seam_c<bool(const QString &text, const QString &imagePath)> menuQrImage{"RecipeController.menuQrImage <- QR code"};
        Seam_c<void()> generateOrderAppCode{"RecipeController.generateOrderAppCode <- QR code"};
        Seam_c<void()> serviceWatchDawg{"RecipeController.serviceWatchDawg <- system supervision"};
    } services;

    QStringList recipeIds() const;
    Q_INVOKABLE Recipe_c *recipeFromId(const QString &recipeId);
    int currentRecipeIndex() const { return m_currentRecipeIndex; }
    void setCurrentRecipeIndex(int index);
    Recipe_c *currentRecipe();
    void setCurrentSize(int index);
    int getCurrentSize() const { return m_currentSizeIndex; }
    Q_INVOKABLE void setRecipeModelMode(RecipeController_c::enum_RecipeModelMode mode);
    enum_RecipeModelMode recipeModelMode() const { return m_recipeModelMode; }
    Q_INVOKABLE void refreshContextProperties();

    // Lists
    void setSetupFilteredRecipesList();
    void setQUELMlinkRecipesList();
    void setMainUiRecipesList();
    Q_INVOKABLE void setBeveragesOfferedSortOrder(const QVariantMap &sortedMap);
    QList<Recipe_c *> recipeList() const;
    QList<QObject *> recipeModel();
    QList<Recipe_c *> recipeListUI() const { return m_mainUiRecipesList; }
    QList<Recipe_c *> recipeListAll() const { return m_allRecipesList; }
    QList<Recipe_c *> recipeListSortFiltered() const { return m_setupFilteredRecipesList; }
    QList<Recipe_c *> recipeListQUELMlink() const;
    quint8 recipeListQUELMlinkCount() const;
    // Saves held by a recipe group of the cloud (1 .. 2 / 255).
    bool groupSaveActiveGet() const { return m_GroupSave.holding(); }
    QString recipeListQUELMlinkId(quint8 index) const;
    int setupFilteredListCount() const;
    int mainUiListCount() const;
    Q_INVOKABLE int recipeIndexFromId(const QString &recipeId) const;
    Q_INVOKABLE int allRecipeIndexFromId(const QString &recipeId) const;
    Q_INVOKABLE QList<QObject *> recipesByCategory(int category) const;

    // Options and limits
    bool boldVisible() const;
    bool leaveRoomVisible() const;
    bool boldAvailableToRecipes() const;
    bool leaveRoomAvailableToRecipes() const;
    bool finishRinseAvailableToRecipes() const;
    float boldValue() const;
    Q_INVOKABLE float boldValueMin() const;
    Q_INVOKABLE float boldValueMax() const;
    float getLeaveRoomValue() const;
    Q_INVOKABLE float leaveRoomValueMin() const;
    Q_INVOKABLE float leaveRoomValueMax() const;
    // Values outside the stored Min/Max are refused (the cloud calls these too).
    void setBoldValue(float value);
    void setLeaveRoomValue(float value);
    void setBoldAvailableToRecipes(bool available);
    void setLeaveRoomAvailableToRecipes(bool available);
    void setFinishRinseAvailableToRecipes(bool available);
    Q_INVOKABLE float getFinishRinseVolumeMin() const;
    Q_INVOKABLE float getFinishRinseVolumeMax() const;
    Q_INVOKABLE QVariant minMaxCoffeeRecipeValue(const QString &DataBeingModified, bool Min) const;
    Q_INVOKABLE QVariant minMaxPowderRecipeValue(const QString &DataBeingModified, bool Min) const;
    Q_INVOKABLE QVariant minMaxHotWaterRecipeValue(const QString &DataBeingModified, bool Min) const;
    Q_INVOKABLE QVariant stepValue(const QString &DataBeingModified) const;
    void recipeBoldAndLeaveRoomCheck();
    // Checks every stored per-size value the board receives against its
    // limits (RecipeValueLimits_c), one log line per value outside: above
    // the highest it is held there, below the lowest or no number it is
    // left (a start of that size is refused); run after loading and after
    // an import.
    void recipeCheck();
    // The values of one size that a start would send (the coffee ones, or
    // the hot-water volume) and that lie outside their limits, as log texts;
    // empty when the start may go out.
    QStringList recipeValuesOutOfRange(const Recipe_c *recipe, int sizeIndex, bool hotWater) const;
    // The same for a start of the recipe as the sequencer makes it (coffee
    // or hot water by its product); the hot-water view first moves an older
    // store's "Time" to "Volume", as its read does. What the sequencer and
    // the options screen ask.
    QStringList startValuesOutOfRange(Recipe_c *recipe, int sizeIndex) const;
    // One per-size value ("Coffee", "GrindWeight", value) held against the
    // limits file: what a writer from outside (the cloud) asks before storing.
    RecipeValueLimits_c::struct_Check checkRecipeValue(const QString &kind, const QString &name, const QVariant &value) const;

    // Beverage start and multi-brew
    Q_INVOKABLE void startBeverage(bool bold = false, bool leaveRoom = false);
    void startNextMultiBrewCycle();
    Q_INVOKABLE void stopBrew();
    Q_INVOKABLE void abortBrew(bool force = false);
    Q_INVOKABLE void scanDispenseVariableClear();
    bool getMultiBrewEnabled() const { return m_MultiBrewStartParams.multiBrew; }
    quint8 getMultiBrewStartsLeft() const { return m_MultiBrewStartParams.multiBrewStartsLeft; }
    const struct_MultiBrewStartParams &multiBrewPlan() const { return m_MultiBrewStartParams; }

    // Queries by id and size (whole numbers rounded to the nearest)
    quint16 getRecipeGrindWeight(const QString &id, int size);
    quint16 getRecipeBypassWaterVolume(const QString &id, int size);
    quint16 getRecipeInfusionTIme(const QString &id, int size);
    quint16 getRecipeDwellTime(const QString &id, int size);
    float getRecipeCalories(const QString &id, int size);
    quint16 getRecipeBrewWaterVolume(const QString &, int) { return 0; }
    quint8 getRecipeInfusionPower(const QString &, int) { return 0; }
    quint16 getRecipeSecondaryGrindWeight(const QString &, int) { return 0; }
    quint16 getRecipeDispenseTime(const QString &, int) { return 0; }
    QString getRecipeName(const QString &id);
    QString getRecipeNameLine1(const QString &id);
    QString getRecipeNameLine2(const QString &id);
    QString getRecipeDescriptionLine1(const QString &id);
    QString getRecipeDescriptionLine2(const QString &id);
    QString recipeIdFromName(const QString &recipeName) const;
    Q_INVOKABLE bool recipeIsADefault(const QString &recipeId) const;
    Q_INVOKABLE QStringList getRecipeNameList() const;
    QStringList recipeCategoryList() const;
    Q_INVOKABLE QList<QObject *> decafCoffeeRecipes();
    bool atLeastOneCoffeeRecipeUserEnabled() const;
    Q_INVOKABLE bool quelmTooManyCoffeeProductsOffered();
    Q_INVOKABLE bool tooManyCoffeeProductsOffered() { return quelmTooManyCoffeeProductsOffered(); }
    Q_INVOKABLE bool quelmRecipeIsOffered(const QString &recipeId);
    Q_INVOKABLE bool recipeIsOffered(const QString &recipeId) { return quelmRecipeIsOffered(recipeId); }
    Q_INVOKABLE float smallestActiveGrindWeightGet();
    Q_INVOKABLE float largestActiveGrindWeightGet();
    QStringList recipeImages() const;
    QStringList recipeActiveImagesNames() const;
    QStringList lockupAnimationFolders() const;
    QStringList colorbarAnimationFolders() const;
    void updateCoffeeHopperStatus(bool forceUpdate);
    Q_INVOKABLE void gStreamerHack();

    // Saving and discarding, reload
    bool getModified() const;
    Q_INVOKABLE void saveModified();
    Q_INVOKABLE void discardModified();
    void refreshLocale();
    Q_INVOKABLE void reInit(bool preserveHopperState = false);

    // Library management
    Q_INVOKABLE void newRecipe(const QString &recipeName);
    Q_INVOKABLE void deleteRecipe(int index);
    Q_INVOKABLE bool resetDefaultRecipes();
    // Where a reset would keep a copy of a working file it replaces; this
    // machine keeps none (the reset's own ".previous" guards a cut), so the
    // answer is always true.
    bool copyFileToTrash(const QString &filePath, const QString &fileName);
    Q_INVOKABLE bool canChangeRecipeEnable(bool filteredRecipes, const QString &recipeId) const;
    Q_INVOKABLE bool canChangeSizeAvailable(bool filteredRecipe, int size);
    Q_INVOKABLE bool recipeNameInUse(const QString &recipeName) const;
    Q_INVOKABLE bool productIsReferenced(const QString &productId) const;
    static QString createUuid();
    QString getNewRecipeTemplateName() const;
    // Characters outside the allowed set become "_"; a name made only of
    // dots (".", "..") is replaced too, since it would name a folder.
    static QString replaceInvalidFileCharacters(const QString &filename);
    void compressSortOrderIndexes(int deletedListIndex, int deletedSortIndex);
    void cleanOldFiles(const QStringList &obsoleteFiles);

    // Single-recipe USB export and import (RecipeControllerUsb.cpp): the
    // recipe at index of the current model list staged below
    // AppPaths.indvRecipeWorkingRoot() and exported with passcodes to the
    // stick; a package of the stick imported into the staging root and
    // merged into the stores. Progress in recipeExportMode / recipeImportMode.
    Q_INVOKABLE void recipeExport(int index);
    Q_INVOKABLE void recipeImportStart(const QString &recipeName);
    void recipeImportRead();
    int recipeExportMode() const { return m_RecipeExportMode; }
    int recipeImportMode() const { return m_RecipeImportMode; }
    // The ordering menu "Menu/" below the NVM root, rebuilt from scratch
    // (RecipeControllerMenu.cpp); the QR code service runs it at start-up.
    void createRecipeMenu();
    // The QR image name of an order text: the text without ":", "[" and "]", + ".bmp".
    static QString menuQrImageName(const QString &orderText);
    // "#" + red, green, blue as upper-case hexadecimal without leading zeros.
    static QString menuTextColor(const QColor &color);
    // A price text rounded to cents (0 when it is not a number).
    static double menuPrice(const QString &text);

    Settings_c *recipeSettings() const { return m_recipeSettings; }
    Settings_c *sortOrderSettings() const { return m_sortOrderSettings; }
    Settings_c *globalFeatureSettings() const { return m_recipeGlobalFeatureConfig; }
    Settings_c *limitSettings() const { return m_recipeLibLimits; }

    static const QStringList obsoleteFileNames;

public slots:
    // The cloud's recipe group (the link's sig_GroupRecipesSaveSet): 1 holds
    // the saves, 2 saves once, 255 drops the hold.
    void slot_GroupRecipesSaveSet(quint8 cmd);
    void slotUpdateHopperStatus();
    void slot_ExternalRecipeFound(const QString &id, quint8 size, bool bold, bool leaveRoom, const QString &strCode);

signals:
    void recipeModelChanged();
    void currentRecipeIndexChanged();
    void currentRecipeChanged();
    void sig_MultiBrewEnabledChanged();
    void currentSizeChanged();
    void currentDispenseTypeChanged();
    void modifiedChanged();
    void sig_Recipedeleted();
    void recipeAdded();
    void changesDiscarded();
    void sig_RecipeSettingsChanged();
    void sig_HopperLevelChanged();
    void sig_SortOrderSet();
    void sig_RecipeExportModeChange();
    void sig_RecipeImportModeChange();
    void signalReTryStartingBeverage();
    void signalRecipeSentSuccess();
    void signalStartAttemptFailed();
    void signalBoldAvailableToRecipesChanged();
    void signalBoldValueChanged();
    void signalLeaveRoomAvailableToRecipesChanged();
    void signalLeaveRoomValueChanged();
    void signalFinishRinseAvailableToRecipesChanged();
    void signalFinishRinseValueChanged();
    void sig_ScanDispenseRecipeIdChanged();
    void sig_ScanDispenseRecipeSizeChanged();
    void sig_ScanDispenseRecipeBoldEnChanged();
    void sig_ScanDispenseRecipeLeaveRoomEnChanged();
    void sig_ScanDispenseActiveChanged();
    void sig_ScanDispensePendingChanged();
    void sig_ExtRecipeCommandNotAvailable();
    void sig_ExtRecipeCommandCodeExpired();
    void sig_remoteRecipeCmdRx();

private slots:
    void slot_HandleImportExportStateChange();
    void slot_CurrentReadyStatusUpdate();
    void slot_MachineStatusMultiBrewIdleCheck();
    void slot_Save();
    void customerModelChanged();
    void onCoffeeHopperChanged();
    void onRecipeCoffeeHopperChanged();
    void onRecipeRenamed(const QString &oldName, const QString &newName);

private:
    Settings_c *openStore(Settings_c *old, const QString &folder, const QString &defaults, const QString &fileName);
    int offeredPosition(Recipe_c *recipe, int i, int n, const QMap<int, Recipe_c *> &taken) const;
    void retire(const QList<Recipe_c *> &recipes);
    void dropStaleSortOrderGroups();
    bool readFlag(const char *key, bool fallback) const;
    float readFloat(const char *key) const;
    void writeAvailability(const char *key, bool available, void (RecipeController_c::*signal)());
    void writeValue(const char *key, const char *minKey, const char *maxKey, float value, void (RecipeController_c::*signal)());
    void clearPlan();
    QVariant coffeeValue(const QString &id, int size, int list);
    // USB jobs: which one of this controller the import/export engine runs.
    enum class UsbJob { None, Export, Import };
    void setExportMode(int mode);
    void setImportMode(int mode);
    void removeStagingRoot();
    // Refuses (log line) a start while the engine runs any job.
    bool engineBusy(const char *operation) const;
    void importRecipeFile(const QString &filePath, bool intoStore);
    void importProductFile(const QString &filePath);
    float activeGrindWeight(bool smallest);

    bool m_bLeftCoffeeHopperReady = true;
    bool m_bRightCoffeeHopperReady = true;
    bool m_bCenterCoffeeHopperReady = true;
    int m_RecipeExportMode = RECIPE_EXPORT_SUCCESS;
    int m_RecipeImportMode = RECIPE_IMPORT_SUCCESS;
    UsbJob m_usbJob = UsbJob::None;
    struct_MultiBrewStartParams m_MultiBrewStartParams;
    GroupSave_c m_GroupSave;
    QString m_ScanDispenseRecipeId;
    uint m_ScanDispenseRecipeSize = 0;
    bool m_ScanDispenseRecipeBoldEn = false;
    bool m_ScanDispenseRecipeLeaveRoomEn = false;
    bool m_ScanDispenseActive = false;
    bool m_ScanDispensePending = false;
    int m_currentRecipeIndex = 0;
    int m_currentSizeIndex = 0;
    enum_RecipeModelMode m_recipeModelMode = RECIPE_MODEL_SETUP_ALL;
    QList<Recipe_c *> m_allRecipesList;
    QList<Recipe_c *> m_setupFilteredRecipesList;
    QList<Recipe_c *> m_mainUiRecipesList;
    QList<Recipe_c *> m_QUELMLINKRecipesList;
    QList<Recipe_c *> m_retiredRecipes; // the previous load's objects, deleted at the next load
    QString m_defaultRecipeFilePath;
    QString m_recipeFilePath;
    Settings_c *m_recipeSettings = nullptr;
    Settings_c *m_recipeLocaleSettings = nullptr;
    Settings_c *m_recipeLibLimits = nullptr;
    Settings_c *m_recipeGlobalFeatureConfig = nullptr;
    Settings_c *m_sortOrderSettings = nullptr;
    QList<Settings_c *> m_retiredStores;
    QQuickReload_c *m_view = nullptr;
    BeverageSequencer_c *m_beverageManager = nullptr;
    bool m_bInitialized = false;
    bool m_resetRunning = false;
};

extern RecipeController_c RecipeController;
