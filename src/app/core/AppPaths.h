/*
 * Declares the object that C++ code and QML ask for folder locations, plus static helpers that
 * copy, move, delete and flush files. Many kinds of data have several forms: Default for shipped
 * files, WorkingGet for live ones or, with true, those of the selected configuration, USB and
 * FTLocal for transfer, and Url for QML. Properties cannot pass an argument, so inline Working and
 * Config wrappers supply it. The setters for configuration roots and customer decide the middle of
 * later paths. The recipe flag is separate state with its own change signal.
 */
#pragma once

#include "Model.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

// The path table: the one place where folder paths are composed. Every path
// returned is a real path (below the development root when there is one) and
// ends with "/". URL forms are "file://" + the path.
class AppPaths_c : public QObject
{
    Q_OBJECT
    // What QML reads: folder properties, computed at each read.
    Q_PROPERTY(QString screenShotsUrl READ screenShotsUrl CONSTANT)
    Q_PROPERTY(QString screenShotsUSB READ screenShotsUSB CONSTANT)
    Q_PROPERTY(QString settingsIniDefaultUrl READ settingsIniDefaultUrl CONSTANT)
    Q_PROPERTY(QString settingsIniWorkingUrl READ settingsIniWorkingUrl CONSTANT)
    Q_PROPERTY(QString settingsIniUSB READ settingsIniUSB CONSTANT)
    Q_PROPERTY(QString audioDefaultUrl READ audioDefaultUrl CONSTANT)
    Q_PROPERTY(QString audioBaseUSB READ audioBaseUSB CONSTANT)
    Q_PROPERTY(QString calibrationsIniDefaultUrl READ calibrationsIniDefaultUrl CONSTANT)
    Q_PROPERTY(QString calibrationsIniWorkingUrl READ calibrationsIniWorkingUrl CONSTANT)
    Q_PROPERTY(QString calibrationsIniUSB READ calibrationsIniUSB CONSTANT)
    Q_PROPERTY(QString customizeSettingsIniWorkingUrl READ customizeSettingsIniWorkingUrl CONSTANT)
    Q_PROPERTY(QString customizeSettingsIniDefaultUrl READ customizeSettingsIniDefaultUrl CONSTANT)
    Q_PROPERTY(QString databaseUrl READ databaseUrl CONSTANT)
    Q_PROPERTY(QString databaseUSB READ databaseUSB CONSTANT)
    Q_PROPERTY(QString logsUrl READ logsUrl CONSTANT)
    Q_PROPERTY(QString logsUSB READ logsUSB CONSTANT)
    Q_PROPERTY(QString IOProgramWorking READ IOProgramWorking CONSTANT)
    Q_PROPERTY(QString IOProgramUSB READ IOProgramUSB CONSTANT)
    Q_PROPERTY(QString machineDataUrl READ machineDataUrl CONSTANT)
    Q_PROPERTY(QString machineDataUSB READ machineDataUSB CONSTANT)
    Q_PROPERTY(QString appBinUrl READ appBinUrl CONSTANT)
    Q_PROPERTY(QString usbMountUrl READ usbMountUrl CONSTANT)
    Q_PROPERTY(QString usbRootUrl READ usbRootUrl CONSTANT)
    Q_PROPERTY(QString nvmRootFolder READ nvmRootFolder CONSTANT)
    Q_PROPERTY(QString nvmRootFolderUrl READ nvmRootFolderUrl CONSTANT)
    Q_PROPERTY(QString trashUrl READ trashUrl CONSTANT)
    Q_PROPERTY(QString contentDefaultUrl READ contentDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentWorkingUrl READ contentWorkingUrl CONSTANT)
    Q_PROPERTY(QString nvmMenuBaseURL READ nvmMenuBaseURL CONSTANT)
    Q_PROPERTY(QString contentVideosDefaultUrl READ contentVideosDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentVideosWorkingUrl READ contentVideosWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentVideosScreenSaversDefaultUrl READ contentVideosScreenSaversDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentVideosScreenSaversWorkingUrl READ contentVideosScreenSaversWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentVideosBrewVideosDefaultUrl READ contentVideosBrewVideosDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentVideosBrewVideosWorkingUrl READ contentVideosBrewVideosWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesDefaultUrl READ contentImagesDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesWorkingUrl READ contentImagesWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesDefaultUrl READ contentImagesRecipesDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesWorkingUrl READ contentImagesRecipesWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesProductsDefaultUrl READ contentImagesProductsDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesProductsWorkingUrl READ contentImagesProductsWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesIconsDefaultUrl READ contentImagesIconsDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesIconsWorkingUrl READ contentImagesIconsWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesOverlaysDefaultUrl READ contentImagesOverlaysDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesOverlaysWorkingUrl READ contentImagesOverlaysWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesBackgroundsDefaultUrl READ contentImagesBackgroundsDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesBackgroundsWorkingUrl READ contentImagesBackgroundsWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesDefaultUrl READ contentImagesCupSizesDefaultUrl CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesWorkingUrl READ contentImagesCupSizesWorkingUrl CONSTANT)
    Q_PROPERTY(QString contentImagesProductsUSB READ contentImagesProductsUSB CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesUSB READ contentImagesRecipesUSB CONSTANT)
    Q_PROPERTY(QString contentVideosScreenSaversUSB READ contentVideosScreenSaversUSB CONSTANT)
    Q_PROPERTY(QString contentVideosBrewVideosUSB READ contentVideosBrewVideosUSB CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesUSB READ contentImagesCupSizesUSB CONSTANT)
    Q_PROPERTY(QString contentImagesIconsUSB READ contentImagesIconsUSB CONSTANT)
    Q_PROPERTY(QString contentImagesOverlaysUSB READ contentImagesOverlaysUSB CONSTANT)
    Q_PROPERTY(QString contentImagesBackgroundsUSB READ contentImagesBackgroundsUSB CONSTANT)
    Q_PROPERTY(QString contentTrainingUSB READ contentTrainingUSB CONSTANT)
    Q_PROPERTY(QString productsIniWorkingUrl READ productsIniWorkingUrl CONSTANT)
    Q_PROPERTY(QString productsIniDefaultUrl READ productsIniDefaultUrl CONSTANT)
    Q_PROPERTY(QString productsIniUSB READ productsIniUSB CONSTANT)
    Q_PROPERTY(QString recipesIniWorkingUrl READ recipesIniWorkingUrl CONSTANT)
    Q_PROPERTY(QString recipesIniDefaultUrl READ recipesIniDefaultUrl CONSTANT)
    Q_PROPERTY(QString recipesIniUSB READ recipesIniUSB CONSTANT)
    Q_PROPERTY(QString recipeImportUSBUrl READ recipeImportUSBUrl CONSTANT)
    Q_PROPERTY(QString recipeImportUSB READ recipeImportUSB CONSTANT)
    Q_PROPERTY(bool windowsOS READ windowsOS CONSTANT)
    Q_PROPERTY(QString screenShotsWorking READ screenShotsWorking CONSTANT)
    Q_PROPERTY(QString screenShotsConfig READ screenShotsConfig CONSTANT)
    Q_PROPERTY(QString settingsIniWorking READ settingsIniWorking CONSTANT)
    Q_PROPERTY(QString settingsIniConfig READ settingsIniConfig CONSTANT)
    Q_PROPERTY(QString calibrationsIniWorking READ calibrationsIniWorking CONSTANT)
    Q_PROPERTY(QString calibrationsIniConfig READ calibrationsIniConfig CONSTANT)
    Q_PROPERTY(QString databaseWorking READ databaseWorking CONSTANT)
    Q_PROPERTY(QString databaseConfig READ databaseConfig CONSTANT)
    Q_PROPERTY(QString eventDataWorking READ eventDataWorking CONSTANT)
    Q_PROPERTY(QString logsWorking READ logsWorking CONSTANT)
    Q_PROPERTY(QString logsConfig READ logsConfig CONSTANT)
    Q_PROPERTY(QString machineDataWorking READ machineDataWorking CONSTANT)
    Q_PROPERTY(QString machineDataConfig READ machineDataConfig CONSTANT)
    Q_PROPERTY(QString productsIniWorking READ productsIniWorking CONSTANT)
    Q_PROPERTY(QString productsIniConfig READ productsIniConfig CONSTANT)
    Q_PROPERTY(QString recipesIniWorking READ recipesIniWorking CONSTANT)
    Q_PROPERTY(QString recipesIniConfig READ recipesIniConfig CONSTANT)
    Q_PROPERTY(QString audioWorking READ audioWorking CONSTANT)
    Q_PROPERTY(QString audioConfig READ audioConfig CONSTANT)
    Q_PROPERTY(QString audioWorkingBase READ audioWorkingBase CONSTANT)
    Q_PROPERTY(QString audioConfigBase READ audioConfigBase CONSTANT)
    Q_PROPERTY(QString contentVideosScreenSaversWorking READ contentVideosScreenSaversWorking CONSTANT)
    Q_PROPERTY(QString contentVideosScreenSaversConfig READ contentVideosScreenSaversConfig CONSTANT)
    Q_PROPERTY(QString contentVideosBrewVideosWorking READ contentVideosBrewVideosWorking CONSTANT)
    Q_PROPERTY(QString contentVideosBrewVideosConfig READ contentVideosBrewVideosConfig CONSTANT)
    Q_PROPERTY(QString contentImagesIconsWorking READ contentImagesIconsWorking CONSTANT)
    Q_PROPERTY(QString contentImagesIconsConfig READ contentImagesIconsConfig CONSTANT)
    Q_PROPERTY(QString contentImagesOverlaysWorking READ contentImagesOverlaysWorking CONSTANT)
    Q_PROPERTY(QString contentImagesOverlaysConfig READ contentImagesOverlaysConfig CONSTANT)
    Q_PROPERTY(QString contentImagesBackgroundsWorking READ contentImagesBackgroundsWorking CONSTANT)
    Q_PROPERTY(QString contentImagesBackgroundsConfig READ contentImagesBackgroundsConfig CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesWorking READ contentImagesRecipesWorking CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesConfig READ contentImagesRecipesConfig CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesWorkingBase READ contentImagesRecipesWorkingBase CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesBaseConfig READ contentImagesRecipesBaseConfig CONSTANT)
    Q_PROPERTY(QString contentImagesRecipesBaseWorking READ contentImagesRecipesBaseWorking CONSTANT)
    Q_PROPERTY(QString contentImagesProductsWorking READ contentImagesProductsWorking CONSTANT)
    Q_PROPERTY(QString contentImagesProductsConfig READ contentImagesProductsConfig CONSTANT)
    Q_PROPERTY(QString contentImagesProductsBaseWorking READ contentImagesProductsBaseWorking CONSTANT)
    Q_PROPERTY(QString contentImagesProductsBaseConfig READ contentImagesProductsBaseConfig CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesWorking READ contentImagesCupSizesWorking CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesConfig READ contentImagesCupSizesConfig CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesWorkingBase READ contentImagesCupSizesWorkingBase CONSTANT)
    Q_PROPERTY(QString contentImagesCupSizesConfigBase READ contentImagesCupSizesConfigBase CONSTANT)
    Q_PROPERTY(QString contentTrainingWorking READ contentTrainingWorking CONSTANT)
    Q_PROPERTY(QString contentTrainingConfig READ contentTrainingConfig CONSTANT)
    Q_PROPERTY(QString contentTrainingBaseWorking READ contentTrainingBaseWorking CONSTANT)
    Q_PROPERTY(QString contentTrainingBaseConfig READ contentTrainingBaseConfig CONSTANT)
    Q_PROPERTY(bool recipesToImport READ recipesToImport WRITE setRecipesToImport NOTIFY signalRecipesToImportChanged)

public:
    // Install root, application folder, NVM root and system log folder,
    // resolved below the platform root once before main.
    static const QString APP_PATHS_OPT_QUELM_PATH;
    // Start of the shipped folders. It is constructed at run time, so a static object in another
    // source file must not read it in its own initialiser: the order between source files is not
    // fixed.
    static const QString APP_PATHS_BASE_APP_PATH;
    // Start of the working folders. The configuration part, where one is asked for, follows
    // directly after it, and then the subfolder.
    static const QString APP_PATHS_NVM_DATA_PATH;
    // Joined with each name from systemLogNames() to make the list in systemLogSources().
    static const QString APP_PATHS_LIVE_LOGS_PATH;

    // explicit keeps a QObject pointer from being converted silently into a path table. A parent,
    // if given, would own and delete the object; the global instance has none.
    explicit AppPaths_c(QObject *parent = nullptr);

    void init();


    // Configuration names must be a plain folder name (or empty).
    static bool isValidConfigName(const QString &name);

    const QString fileUrlPrefix = QStringLiteral("file://");

    // Settings
    Q_INVOKABLE QString settingsIniDefault() const;
    // Pass false for the live folder and true for the folder of the configuration last accepted by
    // setNvmConfigRoot(). The other WorkingGet() methods read the flag the same way, but
    // nvmConfigurationsFolder() does not.
    Q_INVOKABLE QString settingsIniWorkingGet(bool withConfigFolder) const;
    // Takes no flag, because on the stick the folder is chosen beforehand through
    // setUsbConfigRoot(). The other USB methods built on usb() depend on that call in the same
    // way.
    Q_INVOKABLE QString settingsIniUSB() const;
    // Follows setFTLocalConfigRoot() alone; the NVM and USB roots have no influence on it.
    Q_INVOKABLE QString settingsFTLocal() const;
    // Names the folder above the customer level, while customizeSettingsIniDefaultUrl() goes on
    // through customer and hardware model.
    Q_INVOKABLE QString settingsIniDefaultUrl() const;
    Q_INVOKABLE QString settingsIniWorkingUrl() const;
    Q_INVOKABLE QString customizeSettingsIniDefault() const;
    // Gives the same folder as settingsIniWorkingGet() for the same flag, so whatever is written
    // through one is seen through the other.
    Q_INVOKABLE QString customizeSettingsIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString customizeSettingsIniDefaultUrl() const;
    Q_INVOKABLE QString customizeSettingsIniWorkingUrl() const;
    // Calibrations
    Q_INVOKABLE QString calibrationsIniDefault() const;
    Q_INVOKABLE QString calibrationsIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString calibrationsIniUSB() const;
    Q_INVOKABLE QString calibrationsIniDefaultUrl() const;
    Q_INVOKABLE QString calibrationsIniWorkingUrl() const;
    // Products and recipes
    Q_INVOKABLE QString productsIniDefault() const;
    // The flag chooses between live and configuration products. The customer plays no part here,
    // although productsIniDefault() depends on it.
    Q_INVOKABLE QString productsIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString productsIniUSB() const;
    Q_INVOKABLE QString productsIniFTLocal() const;
    Q_INVOKABLE QString productsIniDefaultUrl() const;
    Q_INVOKABLE QString productsIniWorkingUrl() const;
    Q_INVOKABLE QString recipesIniDefault() const;
    // Can be asked for at any time, but the customer and model levels in productsIniDefault() and
    // recipesIniDefault() are those known at the moment of the call.
    Q_INVOKABLE QString recipesIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString recipesIniUSB() const;
    Q_INVOKABLE QString recipesIniFTLocal() const;
    Q_INVOKABLE QString recipesIniDefaultUrl() const;
    Q_INVOKABLE QString recipesIniWorkingUrl() const;
    // Databases, machine data, logs, screenshots
    Q_INVOKABLE QString databaseWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString database() const;
    Q_INVOKABLE QString databaseUSB() const;
    Q_INVOKABLE QString databaseFTLocal() const;
    Q_INVOKABLE QString databaseUrl() const;
    Q_INVOKABLE QString machineDataWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString machineDataUSB() const;
    Q_INVOKABLE QString machineDataFTLocal() const;
    Q_INVOKABLE QString machineDataUrl() const;
    Q_INVOKABLE QString logsWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString logs() const;
    Q_INVOKABLE QString logsUSB() const;
    // Names the live log folder, while logs() follows the selected configuration and may therefore
    // point elsewhere.
    Q_INVOKABLE QString logsUrl() const;
    Q_INVOKABLE QString screenShotsWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString screenShotsUSB() const;
    Q_INVOKABLE QString screenShotsUrl() const;
    // Ordering menu
    Q_INVOKABLE QString nvmMenuBaseGet(bool withConfigFolder = false) const;
    // Same folder as nvmMenuBaseGet(), but without a default for the flag, so the caller has to
    // state which form is meant.
    Q_INVOKABLE QString menuIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString usbMenuBaseGet() const;
    // Not switched by setFTLocalConfigRoot(): the menu lies directly below
    // fileTransferFolderLocalRoot().
    Q_INVOKABLE QString menuFTLocalBaseGet() const;
    Q_INVOKABLE QString nvmMenuBaseURL() const;
    // Videos
    Q_INVOKABLE QString contentVideosDefault() const;
    // Parent of the screen saver and brew video folders. Those methods spell out
    // "videos/screensavers/" and "videos/brewvideos/" themselves, so renaming "videos/" means
    // changing each of them.
    Q_INVOKABLE QString contentVideosWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentVideosDefaultUrl() const;
    Q_INVOKABLE QString contentVideosWorkingUrl() const;
    Q_INVOKABLE QString contentVideosScreenSaversDefault() const;
    Q_INVOKABLE QString contentVideosScreenSaversWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentVideosScreenSaversUSB() const;
    Q_INVOKABLE QString contentVideosScreenSaversDefaultUrl() const;
    Q_INVOKABLE QString contentVideosScreenSaversWorkingUrl() const;
    Q_INVOKABLE QString contentVideosScreenSaversUSBUrl() const;
    Q_INVOKABLE QString contentVideosBrewVideosDefault() const;
    Q_INVOKABLE QString contentVideosBrewVideosWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentVideosBrewVideosUSB() const;
    Q_INVOKABLE QString contentVideosBrewVideosDefaultUrl() const;
    Q_INVOKABLE QString contentVideosBrewVideosWorkingUrl() const;
    Q_INVOKABLE QString contentVideosBrewVideosUSBUrl() const;
    // Images
    Q_INVOKABLE QString contentImagesDefault() const;
    Q_INVOKABLE QString contentImagesWorkingGet(bool withConfigFolder) const;
    // Second name for contentImagesWorkingGet(), with the same result for the same flag.
    Q_INVOKABLE QString contentnvmImagesBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesDefaultUrl() const;
    Q_INVOKABLE QString contentImagesWorkingUrl() const;
    Q_INVOKABLE QString contentImagesRecipesDefault() const;
    // Only joins text: nothing checks that a folder for the current language was shipped, so
    // callers have to allow for a path that does not exist.
    Q_INVOKABLE QString contentImagesRecipesDefaultLocale() const;
    // Base means the folder above the language level. Use it for work on all languages at once;
    // contentImagesRecipesWorkingGet() names the folder of the current one.
    Q_INVOKABLE QString contentImagesRecipesWorkingBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesRecipesWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesRecipesUSB() const;
    Q_INVOKABLE QString contentImagesRecipesFTLocal() const;
    Q_INVOKABLE QString contentImagesRecipesDefaultUrl() const;
    Q_INVOKABLE QString contentImagesRecipesWorkingUrl() const;
    Q_INVOKABLE QString contentImagesRecipesUSBUrl() const;
    Q_INVOKABLE QString contentImagesProductsDefault() const;
    Q_INVOKABLE QString contentImagesProductsDefaultLocale() const;
    // Counterpart of contentImagesRecipesWorkingBaseGet() for products; the word order of the name
    // differs, the meaning does not.
    Q_INVOKABLE QString contentImagesProductsBaseWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesProductsWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesProductsUSB() const;
    Q_INVOKABLE QString contentImagesProductsFTLocal() const;
    Q_INVOKABLE QString contentImagesProductsDefaultUrl() const;
    Q_INVOKABLE QString contentImagesProductsWorkingUrl() const;
    Q_INVOKABLE QString contentImagesProductsUSBUrl() const;
    Q_INVOKABLE QString contentImagesIconsDefault() const;
    Q_INVOKABLE QString contentImagesIconsWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesIconsUSB() const;
    Q_INVOKABLE QString contentImagesIconsDefaultUrl() const;
    Q_INVOKABLE QString contentImagesIconsWorkingUrl() const;
    Q_INVOKABLE QString contentImagesIconsUSBUrl() const;
    Q_INVOKABLE QString contentImagesBackgroundsDefault() const;
    // The live form, with false, feeds both background listings, getBackgroundFileNames() and
    // getBevCompleteBackgroundFileNames().
    Q_INVOKABLE QString contentImagesBackgroundsWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesBackgroundsUSB() const;
    Q_INVOKABLE QString contentImagesBackgroundsDefaultUrl() const;
    Q_INVOKABLE QString contentImagesBackgroundsWorkingUrl() const;
    Q_INVOKABLE QString contentImagesBackgroundsUSBUrl() const;
    Q_INVOKABLE QString contentImagesOverlaysDefault() const;
    Q_INVOKABLE QString contentImagesOverlaysWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesOverlaysUSB() const;
    Q_INVOKABLE QString contentImagesOverlaysDefaultUrl() const;
    Q_INVOKABLE QString contentImagesOverlaysWorkingUrl() const;
    Q_INVOKABLE QString contentImagesOverlaysUSBUrl() const;
    Q_INVOKABLE QString contentImagesCupSizesDefault() const;
    Q_INVOKABLE QString contentImagesCupSizesWorkingBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesCupSizesWorkingGet(bool withConfigFolder) const;
    // Has no language level, so it is comparable with contentImagesCupSizesWorkingBaseGet() and
    // lies one level above what contentImagesCupSizesWorkingGet() names.
    Q_INVOKABLE QString contentImagesCupSizesUSB() const;
    // This URL and contentImagesCupSizesWorkingUrl() both include the language folder, so one
    // relative file name fits either; for recipes and products that is not so.
    Q_INVOKABLE QString contentImagesCupSizesDefaultUrl() const;
    Q_INVOKABLE QString contentImagesCupSizesWorkingUrl() const;
    // Training and audio
    Q_INVOKABLE QString contentTrainingDefault() const;
    Q_INVOKABLE QString contentTrainingBaseWorkingGet(bool withConfigFolder) const;
    // Includes the language folder, which contentTrainingDefault() does not, so the two are not on
    // the same level of their trees.
    Q_INVOKABLE QString contentTrainingWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentTrainingUSB() const;
    Q_INVOKABLE QString contentTrainingDefaultUrl() const;
    Q_INVOKABLE QString contentTrainingWorkingUrl() const;
    // URL of the folder above the languages, for callers that choose the language folder
    // themselves; contentTrainingWorkingUrl() adds the current one.
    Q_INVOKABLE QString contentTrainingWorkingBaseUrl() const;
    Q_INVOKABLE QString contentTrainingUSBUrl() const;
    Q_INVOKABLE QString audioDefault(bool withLocale) const;
    // Has no language level for either value of the flag. Called without an argument, it gives the
    // live folder.
    Q_INVOKABLE QString audioWorkingGet(bool withConfigFolder = false) const;
    Q_INVOKABLE QString audioWorkingBaseGet(bool withConfigFolder = false) const;
    Q_INVOKABLE QString audioBaseUSB() const;
    // Includes the language folder, whereas audioWorkingUrl() stops at "audio/".
    Q_INVOKABLE QString audioDefaultUrl() const;
    Q_INVOKABLE QString audioWorkingUrl() const;

    // Single folders
    Q_INVOKABLE QString contentDefault() const;
    Q_INVOKABLE QString contentDefaultUrl() const;
    Q_INVOKABLE QString contentWorking() const;
    Q_INVOKABLE QString contentWorkingUrl() const;
    // Gives the same text as nvm() and contentWorking(); all three are the bare NVM root.
    Q_INVOKABLE QString nvmRootFolder() const;
    Q_INVOKABLE QString nvmRootFolderUrl() const;
    Q_INVOKABLE QString appBin() const;
    Q_INVOKABLE QString appBinUrl() const;
    Q_INVOKABLE QString trash() const;
    Q_INVOKABLE QString trashUrl() const;
    Q_INVOKABLE QString recipeTemplates() const;
    Q_INVOKABLE QString productTemplates() const;
    Q_INVOKABLE QString audioTemplates() const;
    // Mount point of the stick. The program folders start here, while data, menu and recipe import
    // start one level down at usbRoot().
    Q_INVOKABLE QString usbMount() const;
    Q_INVOKABLE QString usbMountUrl() const;
    Q_INVOKABLE QString usbRoot() const;
    Q_INVOKABLE QString usbRootUrl() const;
    Q_INVOKABLE QString fileTransferFolderLocalMount() const;
    Q_INVOKABLE QString fileTransferFolderLocalRoot() const;
    // Parent of the named configurations. setConfigRoot() writes the same "Configurations/" text
    // into the roots, so both places have to change together or a selected name would no longer
    // lie below this folder.
    Q_INVOKABLE QString localConfigurationsFolder() const;
    // The default false gives the parent of all configurations, which is the one to list; true
    // gives the folder of the selected one.
    Q_INVOKABLE QString nvmConfigurationsFolder(bool withConfigFolder = false) const;
    Q_INVOKABLE QString usbConfigurationsFolder(bool withConfigFolder = false) const;
    Q_INVOKABLE QString configurationsFolderFTLocal(bool withConfigFolder = false) const;
    Q_INVOKABLE QString recipeImportUSB() const;
    // Second name for recipeImportUSB(), the folder that decides the recipe flag when a stick
    // comes or goes.
    Q_INVOKABLE QString indvRecipeUSBRoot() const;
    Q_INVOKABLE QString recipeImportUSBUrl() const;
    Q_INVOKABLE QString indvRecipeWorkingRoot() const;
    // recipeName becomes a folder level of its own, so the recipes, products and images of one
    // recipe lie together and apart from those of another.
    Q_INVOKABLE QString indvRecipeIniWorkingTemp(const QString &recipeName) const;
    Q_INVOKABLE QString indvProductIniWorkingTemp(const QString &recipeName) const;
    Q_INVOKABLE QString indvImageWorkingTempBase(const QString &recipeName) const;
    Q_INVOKABLE QString indvRecipeImageWorkingTemp(const QString &recipeName) const;
    Q_INVOKABLE QString indvProductImageWorkingTemp(const QString &recipeName) const;
    Q_INVOKABLE QString IOProgramWorking() const;
    Q_INVOKABLE QString IOProgramUSB() const;
    Q_INVOKABLE QString AppProgramUSB() const;
    Q_INVOKABLE QString AppProgramFolderUSB() const;
    Q_INVOKABLE QString AppProgramNVM() const;
    Q_INVOKABLE QString AppProgramFolderNVM() const;
    // The release subfolder is not included, as in the other AppProgramFolder methods;
    // AppProgramUSB() and AppProgramNVM() add "release/".
    Q_INVOKABLE QString AppProgramFolderFTLocal() const;
    Q_INVOKABLE QString liveLogsPathGet() const;
    // The live system logs copied for service ("user.log", "syslog",
    // "cron.log", "debug", "messages" in the system log folder) and the core
    // dump the system leaves in the application's "bin/" folder.
    static QStringList systemLogNames();
    QStringList systemLogSources() const;
    // Path of a file and not of a folder, so it has no closing "/" and nothing can be appended to
    // it.
    QString coreFile() const;

    // Configuration roots and the customer folder
    Q_INVOKABLE QString nvmRootConfigFolderGet(bool withConfigFolder) const;
    // Same text as nvmRootConfigFolderGet(true): "Configurations/shopA/" for the name "shopA", or
    // empty when none is selected. It is relative and has to be put behind the NVM root.
    Q_INVOKABLE QString getNvmConfigRoot() const;
    // Relative to usbRoot(), and "ImportExport/" until a setter call succeeds; this root is not
    // empty at any time.
    Q_INVOKABLE QString getUsbConfigRoot() const;
    Q_INVOKABLE QString getFTLocalConfigRoot() const;
    // Takes the bare name, such as "shopA", and not a path. False means the name was refused and
    // the earlier root still holds, so a caller that goes on regardless works in the earlier
    // configuration. The folder is neither created nor checked.
    Q_INVOKABLE bool setNvmConfigRoot(const QString &configName);
    // Unlike for NVM, an empty name does not clear the root but selects the configuration called
    // "default".
    Q_INVOKABLE bool setUsbConfigRoot(const QString &configName);
    // Treats an empty name as setUsbConfigRoot() does, but keeps its own root, so the stick and
    // the transfer area can be set to different configurations.
    Q_INVOKABLE bool setFTLocalConfigRoot(const QString &configName);
    // Not Q_INVOKABLE, so QML can read the customer folder but not switch it. It has to run before
    // shipped products, recipes or content are looked up, since their paths contain the customer
    // level.
    void setCustomerFolder(Model_c::enum_CustomerId customerID);
    // Includes the closing "/", ready to be placed inside a path.
    Q_INVOKABLE QString customerFolder() const;
    Q_INVOKABLE QString getApplicationName() const;
    // Name patterns such as "*.mp4", not bare extensions. This list also holds "*.mpeg", which the
    // screen saver and brew video listings do not offer.
    QStringList getVideoFileTypes() const { return m_videoFileTypes; }
    Q_INVOKABLE QString application() const;
    Q_INVOKABLE QString nvm() const;
    Q_INVOKABLE QString optQuelm() const;
    Q_INVOKABLE bool directoryExists(const QString &path) const;
    // Fixed answer for QML code that asks for the platform through the property of the same name.
    Q_INVOKABLE bool windowsOS() const { return false; }

    // File operations between the shipped and the working folders
    // (AppPathsFileOps.cpp). Folder paths end with "/"; listings skip hidden
    // entries and never follow links to folders. File names taken from a
    // "files.ini" or from a caller's list must be plain names (no folder part),
    // since such lists may come from a stick or a file transfer.
    static bool isPlainFileName(const QString &name);
    // A working copy of a shipped file is in place when it exists and holds
    // something, or the shipped file is empty too: the copies from shipped
    // content are flushed together soon after, so an empty one is a copy a
    // power cut cut short, made again.
    static bool shippedCopyInPlace(const QString &shipped, const QString &working);
    static QStringList subFolderNames(const QString &path);
    // With no filters given, the call takes the form that getFileNamesIn() uses, which then sorts
    // the result itself and so does not depend on the order returned here.
    static QStringList fileNames(const QString &path, const QStringList &nameFilters = {});
    static void makePathExist(const QString &pathFrom, const QString &pathTo);
    static bool copyFolder(const QString &pathFrom, const QString &pathTo);
    // Up to three tries each; the result tells whether the last try succeeded.
    static bool copyWithRetry(const QString &defaultFile, const QString &toFile);
    static bool deleteWithRetry(const QString &file);
    // Brings the working tree toPath up to date from the shipped tree
    // defaultPath, keeping what the operator changed ("files.ini").
    static void checkAndUpdateFiles(const QString &defaultPath, const QString &toPath, bool stripDefaultOffFilename);
    // Copies a tree into a working tree and marks every copied file modified.
    // Symbolic links are not followed: neither folders nor files behind a
    // link are copied (the tree may come from a stick).
    static void moveFiles(const QString &fromPath, const QString &toPath, bool useFilesIni);
    static bool deleteListOfFilesRecursive(const QString &path, const QStringList &fileList);
    // Moves a tree file by file; a file whose copy failed stays at its source,
    // and then so does its folder.
    static void moveDirRecursively(const QString &pathFrom, const QString &pathTo);
    // Flushes the file systems beside the caller, soon after (one flush on a
    // thread of its own for what is written within some 200 ms): what was
    // just written reaches the card without holding up the screen.
    static void flushFileSystemsInBackground();
    // Until released, the background flushes asked for wait, and the first
    // one starts at the release: start-up holds them until its first frame
    // is shown, since a flush of the whole file systems beside the start's
    // own writes to the card makes each of those wait for it.
    static void holdBackgroundFlushes();
    static void releaseBackgroundFlushes();

    // Working folders for QML: live (no configuration root) and configuration forms.
    QString screenShotsWorking() const { return screenShotsWorkingGet(false); }
    // Its property is CONSTANT, like those of the other Config wrappers, so QML gets no signal
    // when setNvmConfigRoot() changes the root. A binding evaluated earlier keeps its old path
    // until it is evaluated again.
    QString screenShotsConfig() const { return screenShotsWorkingGet(true); }
    QString settingsIniWorking() const { return settingsIniWorkingGet(false); }
    QString settingsIniConfig() const { return settingsIniWorkingGet(true); }
    QString calibrationsIniWorking() const { return calibrationsIniWorkingGet(false); }
    QString calibrationsIniConfig() const { return calibrationsIniWorkingGet(true); }
    QString databaseWorking() const { return databaseWorkingGet(false); }
    // The working event data: the folder of the event log's database and
    // the event history a configuration brings.
    QString eventDataWorking() const { return databaseWorkingGet(false); }
    // Same folder as database(), offered under this name so that it pairs with databaseWorking().
    QString databaseConfig() const { return databaseWorkingGet(true); }
    QString logsWorking() const { return logsWorkingGet(false); }
    // Same folder as logs(), which C++ code can call without a flag.
    QString logsConfig() const { return logsWorkingGet(true); }
    QString machineDataWorking() const { return machineDataWorkingGet(false); }
    QString machineDataConfig() const { return machineDataWorkingGet(true); }
    QString productsIniWorking() const { return productsIniWorkingGet(false); }
    QString productsIniConfig() const { return productsIniWorkingGet(true); }
    QString recipesIniWorking() const { return recipesIniWorkingGet(false); }
    QString recipesIniConfig() const { return recipesIniWorkingGet(true); }
    QString audioWorking() const { return audioWorkingGet(false); }
    QString audioConfig() const { return audioWorkingGet(true); }
    // Equal to audioWorking(), because working audio has no language level that a base folder
    // could leave out.
    QString audioWorkingBase() const { return audioWorkingBaseGet(false); }
    QString audioConfigBase() const { return audioWorkingBaseGet(true); }
    QString contentVideosScreenSaversWorking() const { return contentVideosScreenSaversWorkingGet(false); }
    QString contentVideosScreenSaversConfig() const { return contentVideosScreenSaversWorkingGet(true); }
    QString contentVideosBrewVideosWorking() const { return contentVideosBrewVideosWorkingGet(false); }
    QString contentVideosBrewVideosConfig() const { return contentVideosBrewVideosWorkingGet(true); }
    QString contentImagesIconsWorking() const { return contentImagesIconsWorkingGet(false); }
    QString contentImagesIconsConfig() const { return contentImagesIconsWorkingGet(true); }
    QString contentImagesOverlaysWorking() const { return contentImagesOverlaysWorkingGet(false); }
    QString contentImagesOverlaysConfig() const { return contentImagesOverlaysWorkingGet(true); }
    QString contentImagesBackgroundsWorking() const { return contentImagesBackgroundsWorkingGet(false); }
    QString contentImagesBackgroundsConfig() const { return contentImagesBackgroundsWorkingGet(true); }
    // Contains the current language, read when QML evaluates the property; a change of locale
    // alone does not signal a new value.
    QString contentImagesRecipesWorking() const { return contentImagesRecipesWorkingGet(false); }
    QString contentImagesRecipesConfig() const { return contentImagesRecipesWorkingGet(true); }
    // The folder above the languages, one level up from contentImagesRecipesWorking().
    QString contentImagesRecipesWorkingBase() const { return contentImagesRecipesWorkingBaseGet(false); }
    QString contentImagesRecipesBaseConfig() const { return contentImagesRecipesWorkingBaseGet(true); }
    // Same folder as contentImagesRecipesWorkingBase(); both spellings are registered as
    // properties, so renaming either one affects the QML that uses it.
    QString contentImagesRecipesBaseWorking() const { return contentImagesRecipesWorkingBaseGet(false); }
    QString contentImagesProductsWorking() const { return contentImagesProductsWorkingGet(false); }
    QString contentImagesProductsConfig() const { return contentImagesProductsWorkingGet(true); }
    QString contentImagesProductsBaseWorking() const { return contentImagesProductsBaseWorkingGet(false); }
    // Configuration side of the product images above the language level, the partner of
    // contentImagesProductsBaseWorking().
    QString contentImagesProductsBaseConfig() const { return contentImagesProductsBaseWorkingGet(true); }
    QString contentImagesCupSizesWorking() const { return contentImagesCupSizesWorkingGet(false); }
    QString contentImagesCupSizesConfig() const { return contentImagesCupSizesWorkingGet(true); }
    // Leaves out the language folder that contentImagesCupSizesWorking() ends with.
    QString contentImagesCupSizesWorkingBase() const { return contentImagesCupSizesWorkingBaseGet(false); }
    QString contentImagesCupSizesConfigBase() const { return contentImagesCupSizesWorkingBaseGet(true); }
    QString contentTrainingWorking() const { return contentTrainingWorkingGet(false); }
    QString contentTrainingConfig() const { return contentTrainingWorkingGet(true); }
    // Leaves out the language folder, so it matches the depth of contentTrainingUSB() and
    // contentTrainingDefault().
    QString contentTrainingBaseWorking() const { return contentTrainingBaseWorkingGet(false); }
    QString contentTrainingBaseConfig() const { return contentTrainingBaseWorkingGet(true); }

    // File names (no folder) offered by the customisation screens, from the
    // live working folders; letter case is ignored, hidden files left out.
    Q_INVOKABLE QStringList getLogoFileNames() const;
    // Lists images from the live backgrounds folder, so files of a configuration that exist only
    // below its own folder do not appear.
    Q_INVOKABLE QStringList getBackgroundFileNames() const;
    // Comes from the overlays folder and also writes each name to the debug log.
    Q_INVOKABLE QStringList getBevCompleteOverlayFileNames() const;
    Q_INVOKABLE QStringList getBevCompleteBackgroundFileNames() const;
    // Limited to five video endings, so an "*.mpeg" file in the folder is not offered. An empty
    // list can mean an empty folder or none at all.
    Q_INVOKABLE QStringList getScreenSaverFileNames() const;
    Q_INVOKABLE QStringList getBrewVideoFileNames() const;
    // The regular files of a folder, sorted (for QML).
    Q_INVOKABLE QStringList getFileNamesIn(const QString &path) const;

    // Whether the inserted USB stick carries recipes to import.
    bool recipesToImport() const;
    // Lets QML set the flag itself, for instance back to false. The next stick change works it out
    // anew and overwrites what was set.
    void setRecipesToImport(bool value);

public slots:
    // The USB service's stick-presence change (mounted or removed).
    void slot_usbStickPresenceChanged();

signals:
    // Carries no value; receivers read recipesToImport() again. It can arrive with the flag
    // unchanged when it comes from a stick change.
    void signalRecipesToImportChanged();

private:
    // Central join for NVM folders: a change to where configurations lie takes effect here for
    // every method built on it.
    QString working(const QString &sub, bool withConfigFolder) const;
    // sub is relative and ends with "/"; the result depends on the application name and on the USB
    // configuration root.
    QString usb(const QString &sub) const;
    QString ftLocal(const QString &sub) const;
    // Expects a path that begins with "/", as the composed ones do; a relative path would have its
    // first folder read as the host part of the URL.
    QString url(const QString &path) const { return fileUrlPrefix + path; }
    QString contentRoot() const; // D
    // Static, since it needs nothing from the object: the name comes from the global Locale.
    static QString localeName();
    // what is the setter's name, used only in the warning. emptyIsDefault decides whether an empty
    // name means the "default" configuration or no root at all. Returns false, with *root
    // untouched, when the name is refused.
    bool setConfigRoot(QString *root, const QString &name, const char *what, bool emptyIsDefault);

    // Mutable because const path methods lock it as well. It protects one part at a time, not a
    // whole path, so two calls around a setter can give folders of different configurations.
    mutable QMutex m_lock; // guards the customer folder and the configuration roots
    // Placeholder until setCustomerFolder() succeeds. It is an ordinary folder name to the path
    // methods, which report no error for it.
    QString m_customerFolder = QStringLiteral("invalid");
    // Stored with its closing "/" because usb() appends the subfolder directly. The setter
    // replaces the whole text, including "ImportExport/".
    QString m_usbConfigRoot = QStringLiteral("ImportExport/");
    // Starts with the same value as the USB root but changes independently of it.
    QString m_FTLocalConfigRoot = QStringLiteral("ImportExport/");
    // Empty at start, which means no configuration: the configuration forms then give the live
    // folders. Otherwise it reads "Configurations/", the name and a closing "/".
    QString m_nvmConfigRoot;
    // Filled in the constructor and const from then on, so getVideoFileTypes() reads it without
    // taking m_lock.
    const QStringList m_videoFileTypes;
    // Not covered by m_lock, so the setter, the getter and the stick slot all have to run on the
    // one thread named here.
    bool m_recipesToImport = false; // GUI thread only
};

// Shared instance, defined in AppPaths.cpp. Other source files may use it once main has started,
// but not in the initialisers of their own static objects, which may run before it is constructed.
extern AppPaths_c AppPaths;
