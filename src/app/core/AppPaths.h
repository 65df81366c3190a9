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
public:
    // Install root, application folder, NVM root and system log folder,
    // resolved below the platform root once before main.
    static const QString APP_PATHS_OPT_QUELM_PATH;
    static const QString APP_PATHS_BASE_APP_PATH;
    static const QString APP_PATHS_NVM_DATA_PATH;
    static const QString APP_PATHS_LIVE_LOGS_PATH;

    explicit AppPaths_c(QObject *parent = nullptr);

    void init();


    // Configuration names must be a plain folder name (or empty).
    static bool isValidConfigName(const QString &name);

    const QString fileUrlPrefix = QStringLiteral("file://");

    // Settings
    Q_INVOKABLE QString settingsIniDefault() const;
    Q_INVOKABLE QString settingsIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString settingsIniUSB() const;
    Q_INVOKABLE QString settingsFTLocal() const;
    Q_INVOKABLE QString settingsIniDefaultUrl() const;
    Q_INVOKABLE QString settingsIniWorkingUrl() const;
    Q_INVOKABLE QString customizeSettingsIniDefault() const;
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
    Q_INVOKABLE QString productsIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString productsIniUSB() const;
    Q_INVOKABLE QString productsIniFTLocal() const;
    Q_INVOKABLE QString productsIniDefaultUrl() const;
    Q_INVOKABLE QString productsIniWorkingUrl() const;
    Q_INVOKABLE QString recipesIniDefault() const;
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
    Q_INVOKABLE QString logsUrl() const;
    Q_INVOKABLE QString screenShotsWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString screenShotsUSB() const;
    Q_INVOKABLE QString screenShotsUrl() const;
    // Ordering menu
    Q_INVOKABLE QString nvmMenuBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString menuIniWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString usbMenuBaseGet() const;
    Q_INVOKABLE QString menuFTLocalBaseGet() const;
    Q_INVOKABLE QString nvmMenuBaseURL() const;
    // Videos
    Q_INVOKABLE QString contentVideosDefault() const;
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
    Q_INVOKABLE QString contentnvmImagesBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesDefaultUrl() const;
    Q_INVOKABLE QString contentImagesWorkingUrl() const;
    Q_INVOKABLE QString contentImagesRecipesDefault() const;
    Q_INVOKABLE QString contentImagesRecipesDefaultLocale() const;
    Q_INVOKABLE QString contentImagesRecipesWorkingBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesRecipesWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentImagesRecipesUSB() const;
    Q_INVOKABLE QString contentImagesRecipesFTLocal() const;
    Q_INVOKABLE QString contentImagesRecipesDefaultUrl() const;
    Q_INVOKABLE QString contentImagesRecipesWorkingUrl() const;
    Q_INVOKABLE QString contentImagesRecipesUSBUrl() const;
    Q_INVOKABLE QString contentImagesProductsDefault() const;
    Q_INVOKABLE QString contentImagesProductsDefaultLocale() const;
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
    Q_INVOKABLE QString contentImagesCupSizesUSB() const;
    Q_INVOKABLE QString contentImagesCupSizesDefaultUrl() const;
    Q_INVOKABLE QString contentImagesCupSizesWorkingUrl() const;
    // Training and audio
    Q_INVOKABLE QString contentTrainingDefault() const;
    Q_INVOKABLE QString contentTrainingBaseWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentTrainingWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString contentTrainingUSB() const;
    Q_INVOKABLE QString contentTrainingDefaultUrl() const;
    Q_INVOKABLE QString contentTrainingWorkingUrl() const;
    Q_INVOKABLE QString contentTrainingWorkingBaseUrl() const;
    Q_INVOKABLE QString contentTrainingUSBUrl() const;
    Q_INVOKABLE QString audioDefault(bool withLocale) const;
    Q_INVOKABLE QString audioWorkingGet(bool withConfigFolder) const;
    Q_INVOKABLE QString audioWorkingBaseGet(bool withConfigFolder) const;
    Q_INVOKABLE QString audioBaseUSB() const;
    Q_INVOKABLE QString audioDefaultUrl() const;
    Q_INVOKABLE QString audioWorkingUrl() const;

    // Single folders
    Q_INVOKABLE QString contentDefault() const;
    Q_INVOKABLE QString contentDefaultUrl() const;
    Q_INVOKABLE QString contentWorking() const;
    Q_INVOKABLE QString contentWorkingUrl() const;
    Q_INVOKABLE QString nvmRootFolder() const;
    Q_INVOKABLE QString nvmRootFolderUrl() const;
    Q_INVOKABLE QString appBin() const;
    Q_INVOKABLE QString appBinUrl() const;
    Q_INVOKABLE QString trash() const;
    Q_INVOKABLE QString trashUrl() const;
    Q_INVOKABLE QString recipeTemplates() const;
    Q_INVOKABLE QString productTemplates() const;
    Q_INVOKABLE QString audioTemplates() const;
    Q_INVOKABLE QString usbMount() const;
    Q_INVOKABLE QString usbMountUrl() const;
    Q_INVOKABLE QString usbRoot() const;
    Q_INVOKABLE QString usbRootUrl() const;
    Q_INVOKABLE QString fileTransferFolderLocalMount() const;
    Q_INVOKABLE QString fileTransferFolderLocalRoot() const;
    Q_INVOKABLE QString localConfigurationsFolder() const;
    Q_INVOKABLE QString nvmConfigurationsFolder(bool withConfigFolder) const;
    Q_INVOKABLE QString usbConfigurationsFolder(bool withConfigFolder) const;
    Q_INVOKABLE QString configurationsFolderFTLocal(bool withConfigFolder) const;
    Q_INVOKABLE QString recipeImportUSB() const;
    Q_INVOKABLE QString indvRecipeUSBRoot() const;
    Q_INVOKABLE QString recipeImportUSBUrl() const;
    Q_INVOKABLE QString indvRecipeWorkingRoot() const;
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
    Q_INVOKABLE QString AppProgramFolderFTLocal() const;
    Q_INVOKABLE QString liveLogsPathGet() const;

    // Configuration roots and the customer folder
    Q_INVOKABLE QString nvmRootConfigFolderGet(bool withConfigFolder) const;
    Q_INVOKABLE QString getNvmConfigRoot() const;
    Q_INVOKABLE QString getUsbConfigRoot() const;
    Q_INVOKABLE QString getFTLocalConfigRoot() const;
    Q_INVOKABLE bool setNvmConfigRoot(const QString &configName);
    Q_INVOKABLE bool setUsbConfigRoot(const QString &configName);
    Q_INVOKABLE bool setFTLocalConfigRoot(const QString &configName);
    void setCustomerFolder(Model_c::enum_CustomerId customerID);
    Q_INVOKABLE QString customerFolder() const;
    Q_INVOKABLE QString getApplicationName() const;
    QStringList getVideoFileTypes() const { return m_videoFileTypes; }
    Q_INVOKABLE QString application() const;
    Q_INVOKABLE QString nvm() const;
    Q_INVOKABLE QString optQuelm() const;
    Q_INVOKABLE bool directoryExists(const QString &path) const;
    Q_INVOKABLE bool windowsOS() const { return false; }

    // File operations between the shipped and the working folders
    // (AppPathsFileOps.cpp). Folder paths end with "/"; listings skip hidden
    // entries and never follow links to folders. File names taken from a
    // "files.ini" or from a caller's list must be plain names (no folder part),
    // since such lists may come from a stick or a file transfer.
    static bool isPlainFileName(const QString &name);
    static QStringList subFolderNames(const QString &path);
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
    static void moveFiles(const QString &fromPath, const QString &toPath, bool useFilesIni);
    static bool deleteListOfFilesRecursive(const QString &path, const QStringList &fileList);
    // Moves a tree file by file; a file whose copy failed stays at its source,
    // and then so does its folder.
    static void moveDirRecursively(const QString &pathFrom, const QString &pathTo);

private:
    QString working(const QString &sub, bool withConfigFolder) const;
    QString usb(const QString &sub) const;
    QString ftLocal(const QString &sub) const;
    QString url(const QString &path) const { return fileUrlPrefix + path; }
    QString contentRoot() const; // D
    static QString localeName();
    bool setConfigRoot(QString *root, const QString &name, const char *what, bool emptyIsDefault);

    mutable QMutex m_lock; // guards the customer folder and the configuration roots
    QString m_customerFolder = QStringLiteral("invalid");
    QString m_usbConfigRoot = QStringLiteral("ImportExport/");
    QString m_FTLocalConfigRoot = QStringLiteral("ImportExport/");
    QString m_nvmConfigRoot;
    const QStringList m_videoFileTypes;
    bool m_recipesToImport = false;
};

extern AppPaths_c AppPaths;
