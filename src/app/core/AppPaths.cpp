/*
 * Builds folder paths by joining a fixed root, an optional configuration or customer part and a
 * fixed subfolder name. Live and configuration folders pass through working(), configurable stick
 * folders through usb(), file-transfer folders through ftLocal(), and URL methods prefix the
 * result of a path method. Composed strings are not kept, so a new configuration, customer or
 * locale shows in the next call but not in strings handed out earlier. Callers that need customer
 * folders have to call setCustomerFolder() first. The changeable parts are guarded by m_lock; the
 * last methods list media files and track recipes on a stick.
 */
#include "AppPaths.h"

#include "Locale.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutexLocker>


// Defined first because the next two constants are built from it, and objects of one source file
// are initialised in the order of their definitions. Moved below them, it would not yet be
// constructed when they read it.
const QString AppPaths_c::APP_PATHS_OPT_QUELM_PATH = PlatformRoot::path(QStringLiteral("/opt/Quelm/"));
// The closing "/" matters in all these roots: subfolder names are appended directly, so without it
// "application" and "bin/" would run together as "applicationbin/".
const QString AppPaths_c::APP_PATHS_BASE_APP_PATH = AppPaths_c::APP_PATHS_OPT_QUELM_PATH + QStringLiteral("application/");
const QString AppPaths_c::APP_PATHS_NVM_DATA_PATH = AppPaths_c::APP_PATHS_OPT_QUELM_PATH + QStringLiteral("nvm/");
// Goes through PlatformRoot::path() on its own, since the log folder does not lie below the
// install root.
const QString AppPaths_c::APP_PATHS_LIVE_LOGS_PATH = PlatformRoot::path(QStringLiteral("/var/log/"));

// Constructed during static initialisation, after the constants above. The constructor only fills
// one list; application name, locale and hardware model are asked for at each call instead, when
// they can already have been set.
AppPaths_c AppPaths;

namespace {

// Indexed by the customer id in setCustomerFolder(), so the names have to stand in the order of
// the enum. An id without a name here would hold a null pointer, from which fromLatin1() makes an
// empty folder name.
const char *const customerFolderTable[Model_c::CUSTOMER_MAX] = {"quelm"};


// Returns a copy of the constant; QString copies share their data, so calling this for every path
// costs little.
const QString A() { return AppPaths_c::APP_PATHS_BASE_APP_PATH; }
const QString N() { return AppPaths_c::APP_PATHS_NVM_DATA_PATH; }

} // namespace

// Each video extension is listed in lower and upper case, so a matcher that minds the case still
// finds both "a.mov" and "A.MOV". A mixed form such as "a.Mov" is found only by one that ignores
// case.
AppPaths_c::AppPaths_c(QObject *parent)
    : QObject(parent)
    , m_videoFileTypes({"*.mov", "*.MOV", "*.avi", "*.AVI", "*.wmv", "*.WMV", "*.mp4", "*.MP4", "*.mpg",
                        "*.MPG", "*.mpeg", "*.MPEG"})
{
}

void AppPaths_c::init()
{
    // The USB recipe watch: start-up connects the USB service's
    // stick-presence signal to slot_usbStickPresenceChanged (the path table
    // cannot name the USB service, which is built on it).
}


// Asks the global Locale object at each call, so the paths with a language folder, such as
// contentImagesRecipesWorkingGet(), change as soon as the name returned there does.
QString AppPaths_c::localeName()
{
    return Locale.localeName();
}

// Accepts a name that can stand as one folder level below "Configurations/". For example "shop1"
// and "v1.2" pass, "a/b" is refused for its separator and "v1..2" for its double dot.
// setConfigRoot() calls it before it changes anything.
bool AppPaths_c::isValidConfigName(const QString &name)
{
    // An empty name is a valid request: setConfigRoot() turns it into either no root or the
    // default configuration, depending on the setter.
    if (name.isEmpty())
        return true;
    // A lone "." has no separator and no double dot, so the later tests would let it pass, and
    // "Configurations/./" would name the parent of all configurations instead of one of them.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Control characters such as line breaks and tabs are recognised by their Unicode
        // category, so no list of codes has to be kept. The backslash is refused as well, although
        // Linux paths divide only at "/".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    // Stricter than a single folder level needs: a pair of dots is refused anywhere in the name,
    // as in "old..new", and not only when it is the whole name.
    return !name.contains(QLatin1String(".."));
}

// Supplies the part that working() puts between the NVM root and the subfolder. It is empty for
// the live form, and for the configuration form too as long as no configuration is set, so both
// forms then name the same folder.
QString AppPaths_c::nvmRootConfigFolderGet(bool withConfigFolder) const
{
    // The live form needs no shared state and therefore leaves before the lock is taken.
    if (!withConfigFolder)
        return QString();
    // The returned copy is made before the locker is destroyed, so a setter on another thread
    // cannot replace the member in the middle of the copy.
    QMutexLocker lock(&m_lock);
    return m_nvmConfigRoot;
}

// With the configuration "shopA" set, working("logs/", true) gives the NVM root followed by
// "Configurations/shopA/logs/", while false gives "logs/" directly below that root. sub has to
// bring its own closing "/".
QString AppPaths_c::working(const QString &sub, bool withConfigFolder) const
{
    return N() + nvmRootConfigFolderGet(withConfigFolder) + sub;
}

// Until setUsbConfigRoot() succeeds, the middle part is "ImportExport/", so usb("data/") ends in
// "ImportExport/data/"; after the name "shopA" it ends in "Configurations/shopA/data/".
QString AppPaths_c::usb(const QString &sub) const { return usbRoot() + getUsbConfigRoot() + sub; }
// Works like usb() for the transfer area below the NVM root, but with a configuration root of its
// own, so choosing a configuration for the stick leaves these paths as they are.
QString AppPaths_c::ftLocal(const QString &sub) const { return fileTransferFolderLocalRoot() + getFTLocalConfigRoot() + sub; }
// Common start of the shipped images, videos and training. Callers append their subfolder straight
// to the result, so the folder name from Model.hardwareModelFolder() has to end with "/", as
// customerFolder() does.
QString AppPaths_c::contentRoot() const { return A() + QStringLiteral("content/") + customerFolder() + Model.hardwareModelFolder(); }

// Settings
QString AppPaths_c::settingsIniDefault() const { return A() + QStringLiteral("settings/"); }
QString AppPaths_c::settingsIniWorkingGet(bool w) const { return working(QStringLiteral("settings/"), w); }
QString AppPaths_c::settingsIniUSB() const { return usb(QStringLiteral("settings/")); }
QString AppPaths_c::settingsFTLocal() const { return ftLocal(QStringLiteral("settings/")); }
QString AppPaths_c::settingsIniDefaultUrl() const { return url(settingsIniDefault()); }
// Here and in the other WorkingUrl() methods false selects the live folder, so setNvmConfigRoot()
// has no effect on the URL.
QString AppPaths_c::settingsIniWorkingUrl() const { return url(settingsIniWorkingGet(false)); }
QString AppPaths_c::customizeSettingsIniDefault() const { return A() + QStringLiteral("settings/") + customerFolder() + Model.hardwareModelFolder(); }
// The general and the customer-specific shipped settings have one working folder between them, so
// equal file names from the two shipped trees meet in the same place.
QString AppPaths_c::customizeSettingsIniWorkingGet(bool w) const { return settingsIniWorkingGet(w); }
QString AppPaths_c::customizeSettingsIniDefaultUrl() const { return url(customizeSettingsIniDefault()); }
QString AppPaths_c::customizeSettingsIniWorkingUrl() const { return url(customizeSettingsIniWorkingGet(false)); }
// Calibrations
QString AppPaths_c::calibrationsIniDefault() const { return A() + QStringLiteral("calibrations/"); }
QString AppPaths_c::calibrationsIniWorkingGet(bool w) const { return working(QStringLiteral("calibrations/"), w); }
QString AppPaths_c::calibrationsIniUSB() const { return usb(QStringLiteral("calibrations/")); }
// Calibrations are shipped without a customer or model level, so this URL does not depend on
// setCustomerFolder().
QString AppPaths_c::calibrationsIniDefaultUrl() const { return url(calibrationsIniDefault()); }
QString AppPaths_c::calibrationsIniWorkingUrl() const { return url(calibrationsIniWorkingGet(false)); }
// Products and recipes
QString AppPaths_c::productsIniDefault() const { return A() + QStringLiteral("products/") + customerFolder() + Model.hardwareModelFolder(); }
// Customer and model levels exist on the shipped side only; the working side goes straight to
// "products/", and recipes are laid out the same way.
QString AppPaths_c::productsIniWorkingGet(bool w) const { return working(QStringLiteral("products/"), w); }
QString AppPaths_c::productsIniUSB() const { return usb(QStringLiteral("products/")); }
QString AppPaths_c::productsIniFTLocal() const { return ftLocal(QStringLiteral("products/")); }
QString AppPaths_c::productsIniDefaultUrl() const { return url(productsIniDefault()); }
QString AppPaths_c::productsIniWorkingUrl() const { return url(productsIniWorkingGet(false)); }
QString AppPaths_c::recipesIniDefault() const { return A() + QStringLiteral("recipes/") + customerFolder() + Model.hardwareModelFolder(); }
QString AppPaths_c::recipesIniWorkingGet(bool w) const { return working(QStringLiteral("recipes/"), w); }
QString AppPaths_c::recipesIniUSB() const { return usb(QStringLiteral("recipes/")); }
QString AppPaths_c::recipesIniFTLocal() const { return ftLocal(QStringLiteral("recipes/")); }
QString AppPaths_c::recipesIniDefaultUrl() const { return url(recipesIniDefault()); }
QString AppPaths_c::recipesIniWorkingUrl() const { return url(recipesIniWorkingGet(false)); }
// Databases, machine data, logs, screenshots
QString AppPaths_c::databaseWorkingGet(bool w) const { return working(QStringLiteral("data/"), w); }
// Equals databaseWorkingGet(true), whereas databaseUrl() is built from the live form. With a
// configuration set, the two name different folders.
QString AppPaths_c::database() const { return working(QStringLiteral("data/"), true); }
QString AppPaths_c::databaseUSB() const { return usb(QStringLiteral("data/")); }
QString AppPaths_c::databaseFTLocal() const { return ftLocal(QStringLiteral("data/")); }
QString AppPaths_c::databaseUrl() const { return url(databaseWorkingGet(false)); }
QString AppPaths_c::machineDataWorkingGet(bool w) const { return working(QStringLiteral("MachineData/"), w); }
QString AppPaths_c::machineDataUSB() const { return usb(QStringLiteral("MachineData/")); }
QString AppPaths_c::machineDataFTLocal() const { return ftLocal(QStringLiteral("MachineData/")); }
QString AppPaths_c::machineDataUrl() const { return url(machineDataWorkingGet(false)); }
QString AppPaths_c::logsWorkingGet(bool w) const { return working(QStringLiteral("logs/"), w); }
QString AppPaths_c::logs() const { return working(QStringLiteral("logs/"), true); }
QString AppPaths_c::logsUSB() const { return usb(QStringLiteral("logs/")); }
QString AppPaths_c::logsUrl() const { return url(logsWorkingGet(false)); }
QString AppPaths_c::screenShotsWorkingGet(bool w) const { return working(QStringLiteral("screenshots/"), w); }
QString AppPaths_c::screenShotsUSB() const { return usb(QStringLiteral("screenshots/")); }
QString AppPaths_c::screenShotsUrl() const { return url(screenShotsWorkingGet(false)); }
// Ordering menu
QString AppPaths_c::nvmMenuBaseGet(bool w) const { return working(QStringLiteral("Menu/"), w); }
QString AppPaths_c::menuIniWorkingGet(bool w) const { return nvmMenuBaseGet(w); }
// Starts at usbRoot() and not at usb(), so the menu on the stick stays in one place whichever
// configuration setUsbConfigRoot() selects.
QString AppPaths_c::usbMenuBaseGet() const { return usbRoot() + QStringLiteral("Menu/"); }
QString AppPaths_c::menuFTLocalBaseGet() const { return fileTransferFolderLocalRoot() + QStringLiteral("Menu/"); }
QString AppPaths_c::nvmMenuBaseURL() const { return url(nvmMenuBaseGet(false)); }
// Videos
QString AppPaths_c::contentVideosDefault() const { return contentRoot() + QStringLiteral("videos/"); }
QString AppPaths_c::contentVideosWorkingGet(bool w) const { return working(QStringLiteral("videos/"), w); }
QString AppPaths_c::contentVideosDefaultUrl() const { return url(contentVideosDefault()); }
QString AppPaths_c::contentVideosWorkingUrl() const { return url(contentVideosWorkingGet(false)); }
QString AppPaths_c::contentVideosScreenSaversDefault() const { return contentRoot() + QStringLiteral("videos/screensavers/"); }
QString AppPaths_c::contentVideosScreenSaversWorkingGet(bool w) const { return working(QStringLiteral("videos/screensavers/"), w); }
QString AppPaths_c::contentVideosScreenSaversUSB() const { return usb(QStringLiteral("videos/screensavers/")); }
QString AppPaths_c::contentVideosScreenSaversDefaultUrl() const { return url(contentVideosScreenSaversDefault()); }
QString AppPaths_c::contentVideosScreenSaversWorkingUrl() const { return url(contentVideosScreenSaversWorkingGet(false)); }
QString AppPaths_c::contentVideosScreenSaversUSBUrl() const { return url(contentVideosScreenSaversUSB()); }
QString AppPaths_c::contentVideosBrewVideosDefault() const { return contentRoot() + QStringLiteral("videos/brewvideos/"); }
QString AppPaths_c::contentVideosBrewVideosWorkingGet(bool w) const { return working(QStringLiteral("videos/brewvideos/"), w); }
QString AppPaths_c::contentVideosBrewVideosUSB() const { return usb(QStringLiteral("videos/brewvideos/")); }
QString AppPaths_c::contentVideosBrewVideosDefaultUrl() const { return url(contentVideosBrewVideosDefault()); }
QString AppPaths_c::contentVideosBrewVideosWorkingUrl() const { return url(contentVideosBrewVideosWorkingGet(false)); }
QString AppPaths_c::contentVideosBrewVideosUSBUrl() const { return url(contentVideosBrewVideosUSB()); }
// Images
QString AppPaths_c::contentImagesDefault() const { return contentRoot() + QStringLiteral("images/"); }
QString AppPaths_c::contentImagesWorkingGet(bool w) const { return working(QStringLiteral("images/"), w); }
QString AppPaths_c::contentnvmImagesBaseGet(bool w) const { return contentImagesWorkingGet(w); }
QString AppPaths_c::contentImagesDefaultUrl() const { return url(contentImagesDefault()); }
QString AppPaths_c::contentImagesWorkingUrl() const { return url(contentImagesWorkingGet(false)); }
QString AppPaths_c::contentImagesRecipesDefault() const { return contentRoot() + QStringLiteral("images/recipes/"); }
// Adds one level for the language: with the locale name "de" the path ends in
// "images/recipes/de/".
QString AppPaths_c::contentImagesRecipesDefaultLocale() const { return contentImagesRecipesDefault() + localeName() + QLatin1Char('/'); }
QString AppPaths_c::contentImagesRecipesWorkingBaseGet(bool w) const { return working(QStringLiteral("images/recipes/"), w); }
QString AppPaths_c::contentImagesRecipesWorkingGet(bool w) const { return contentImagesRecipesWorkingBaseGet(w) + localeName() + QLatin1Char('/'); }
// The stick form has no language level, so it corresponds to contentImagesRecipesWorkingBaseGet()
// and not to contentImagesRecipesWorkingGet().
QString AppPaths_c::contentImagesRecipesUSB() const { return usb(QStringLiteral("images/recipes/")); }
QString AppPaths_c::contentImagesRecipesFTLocal() const { return ftLocal(QStringLiteral("images/recipes/")); }
QString AppPaths_c::contentImagesRecipesDefaultUrl() const { return url(contentImagesRecipesDefault()); }
// Points into the language folder, while contentImagesRecipesDefaultUrl() stops one level above
// it; a relative file name that fits one does not fit the other. The product URLs differ in the
// same way.
QString AppPaths_c::contentImagesRecipesWorkingUrl() const { return url(contentImagesRecipesWorkingGet(false)); }
QString AppPaths_c::contentImagesRecipesUSBUrl() const { return url(contentImagesRecipesUSB()); }
QString AppPaths_c::contentImagesProductsDefault() const { return contentRoot() + QStringLiteral("images/products/"); }
QString AppPaths_c::contentImagesProductsDefaultLocale() const { return contentImagesProductsDefault() + localeName() + QLatin1Char('/'); }
QString AppPaths_c::contentImagesProductsBaseWorkingGet(bool w) const { return working(QStringLiteral("images/products/"), w); }
QString AppPaths_c::contentImagesProductsWorkingGet(bool w) const { return contentImagesProductsBaseWorkingGet(w) + localeName() + QLatin1Char('/'); }
QString AppPaths_c::contentImagesProductsUSB() const { return usb(QStringLiteral("images/products/")); }
QString AppPaths_c::contentImagesProductsFTLocal() const { return ftLocal(QStringLiteral("images/products/")); }
QString AppPaths_c::contentImagesProductsDefaultUrl() const { return url(contentImagesProductsDefault()); }
QString AppPaths_c::contentImagesProductsWorkingUrl() const { return url(contentImagesProductsWorkingGet(false)); }
QString AppPaths_c::contentImagesProductsUSBUrl() const { return url(contentImagesProductsUSB()); }
QString AppPaths_c::contentImagesIconsDefault() const { return contentRoot() + QStringLiteral("images/icons/"); }
QString AppPaths_c::contentImagesIconsWorkingGet(bool w) const { return working(QStringLiteral("images/icons/"), w); }
QString AppPaths_c::contentImagesIconsUSB() const { return usb(QStringLiteral("images/icons/")); }
QString AppPaths_c::contentImagesIconsDefaultUrl() const { return url(contentImagesIconsDefault()); }
QString AppPaths_c::contentImagesIconsWorkingUrl() const { return url(contentImagesIconsWorkingGet(false)); }
QString AppPaths_c::contentImagesIconsUSBUrl() const { return url(contentImagesIconsUSB()); }
QString AppPaths_c::contentImagesBackgroundsDefault() const { return contentRoot() + QStringLiteral("images/backgrounds/"); }
QString AppPaths_c::contentImagesBackgroundsWorkingGet(bool w) const { return working(QStringLiteral("images/backgrounds/"), w); }
QString AppPaths_c::contentImagesBackgroundsUSB() const { return usb(QStringLiteral("images/backgrounds/")); }
QString AppPaths_c::contentImagesBackgroundsDefaultUrl() const { return url(contentImagesBackgroundsDefault()); }
QString AppPaths_c::contentImagesBackgroundsWorkingUrl() const { return url(contentImagesBackgroundsWorkingGet(false)); }
QString AppPaths_c::contentImagesBackgroundsUSBUrl() const { return url(contentImagesBackgroundsUSB()); }
QString AppPaths_c::contentImagesOverlaysDefault() const { return contentRoot() + QStringLiteral("images/overlays/"); }
QString AppPaths_c::contentImagesOverlaysWorkingGet(bool w) const { return working(QStringLiteral("images/overlays/"), w); }
QString AppPaths_c::contentImagesOverlaysUSB() const { return usb(QStringLiteral("images/overlays/")); }
QString AppPaths_c::contentImagesOverlaysDefaultUrl() const { return url(contentImagesOverlaysDefault()); }
QString AppPaths_c::contentImagesOverlaysWorkingUrl() const { return url(contentImagesOverlaysWorkingGet(false)); }
QString AppPaths_c::contentImagesOverlaysUSBUrl() const { return url(contentImagesOverlaysUSB()); }
// Contains the language folder already, unlike the recipe and product defaults, which have a
// separate DefaultLocale() method for it.
QString AppPaths_c::contentImagesCupSizesDefault() const { return contentRoot() + QStringLiteral("images/cupSizes/") + localeName() + QLatin1Char('/'); }
QString AppPaths_c::contentImagesCupSizesWorkingBaseGet(bool w) const { return working(QStringLiteral("images/cupSizes/"), w); }
QString AppPaths_c::contentImagesCupSizesWorkingGet(bool w) const { return contentImagesCupSizesWorkingBaseGet(w) + localeName() + QLatin1Char('/'); }
QString AppPaths_c::contentImagesCupSizesUSB() const { return usb(QStringLiteral("images/cupSizes/")); }
QString AppPaths_c::contentImagesCupSizesDefaultUrl() const { return url(contentImagesCupSizesDefault()); }
QString AppPaths_c::contentImagesCupSizesWorkingUrl() const { return url(contentImagesCupSizesWorkingGet(false)); }
// Training and audio
QString AppPaths_c::contentTrainingDefault() const { return contentRoot() + QStringLiteral("training/"); }
QString AppPaths_c::contentTrainingBaseWorkingGet(bool w) const { return working(QStringLiteral("training/"), w); }
QString AppPaths_c::contentTrainingWorkingGet(bool w) const { return contentTrainingBaseWorkingGet(w) + localeName() + QLatin1Char('/'); }
QString AppPaths_c::contentTrainingUSB() const { return usb(QStringLiteral("training/")); }
QString AppPaths_c::contentTrainingDefaultUrl() const { return url(contentTrainingDefault()); }
QString AppPaths_c::contentTrainingWorkingUrl() const { return url(contentTrainingWorkingGet(false)); }
QString AppPaths_c::contentTrainingWorkingBaseUrl() const { return url(contentTrainingBaseWorkingGet(false)); }
QString AppPaths_c::contentTrainingUSBUrl() const { return url(contentTrainingUSB()); }
// Audio is shipped per language but not per customer or model. With the locale name "de", true
// gives "audio/de/" below the application folder and false gives "audio/".
QString AppPaths_c::audioDefault(bool withLocale) const
{
    return A() + QStringLiteral("audio/") + (withLocale ? localeName() + QLatin1Char('/') : QString());
}
QString AppPaths_c::audioWorkingGet(bool w) const { return working(QStringLiteral("audio/"), w); }
QString AppPaths_c::audioWorkingBaseGet(bool w) const { return audioWorkingGet(w); }
QString AppPaths_c::audioBaseUSB() const { return usb(QStringLiteral("audio/")); }
QString AppPaths_c::audioDefaultUrl() const { return url(audioDefault(true)); }
QString AppPaths_c::audioWorkingUrl() const { return url(audioWorkingGet(false)); }

// Single folders
QString AppPaths_c::contentDefault() const { return contentRoot(); }
QString AppPaths_c::contentDefaultUrl() const { return url(contentDefault()); }
// Live content lies directly in the NVM root, with "images/" and "videos/" as subfolders; there is
// no "content/" level as on the shipped side.
QString AppPaths_c::contentWorking() const { return N(); }
QString AppPaths_c::contentWorkingUrl() const { return url(N()); }
QString AppPaths_c::nvmRootFolder() const { return N(); }
QString AppPaths_c::nvmRootFolderUrl() const { return url(N()); }
QString AppPaths_c::appBin() const { return A() + QStringLiteral("bin/"); }
QString AppPaths_c::appBinUrl() const { return url(appBin()); }
// Built from the NVM root without working(), so the trash folder stays the same whichever
// configuration is selected.
QString AppPaths_c::trash() const { return N() + QStringLiteral("trash/"); }
QString AppPaths_c::trashUrl() const { return url(trash()); }
QString AppPaths_c::recipeTemplates() const { return A() + QStringLiteral("templates/recipe/"); }
QString AppPaths_c::productTemplates() const { return A() + QStringLiteral("templates/product/"); }
QString AppPaths_c::audioTemplates() const { return A() + QStringLiteral("templates/audio/"); }
// Resolved through PlatformRoot like the constants, but at each call and not once at start.
QString AppPaths_c::usbMount() const { return PlatformRoot::path(QStringLiteral("/media/usb/")); }
QString AppPaths_c::usbMountUrl() const { return url(usbMount()); }
// The application name forms a folder level on the stick, so it has to be set before the first
// path is asked for; a later change of name would move every folder that starts here.
QString AppPaths_c::usbRoot() const { return usbMount() + getApplicationName() + QLatin1Char('/'); }
QString AppPaths_c::usbRootUrl() const { return url(usbRoot()); }
QString AppPaths_c::fileTransferFolderLocalMount() const { return N() + QStringLiteral("FileTransferLocal/"); }
QString AppPaths_c::fileTransferFolderLocalRoot() const { return fileTransferFolderLocalMount() + getApplicationName() + QLatin1Char('/'); }
QString AppPaths_c::localConfigurationsFolder() const { return N() + QStringLiteral("Configurations/"); }
// With "shopA" selected, true gives the folder "Configurations/shopA/" and false its parent
// "Configurations/", both below the NVM root. With none selected, true gives the NVM root itself.
QString AppPaths_c::nvmConfigurationsFolder(bool w) const { return w ? N() + nvmRootConfigFolderGet(true) : localConfigurationsFolder(); }
// Before setUsbConfigRoot() has been called, true gives "ImportExport/" and not a folder below
// "Configurations/".
QString AppPaths_c::usbConfigurationsFolder(bool w) const { return usbRoot() + (w ? getUsbConfigRoot() : QStringLiteral("Configurations/")); }
QString AppPaths_c::configurationsFolderFTLocal(bool w) const { return fileTransferFolderLocalRoot() + (w ? getFTLocalConfigRoot() : QStringLiteral("Configurations/")); }
// The "ImportExport/" level is written out here and not taken from getUsbConfigRoot(), so the
// import folder stays put when a configuration is chosen for the stick.
// slot_usbStickPresenceChanged() relies on this path.
QString AppPaths_c::recipeImportUSB() const { return usbRoot() + QStringLiteral("ImportExport/indvRecipe/"); }
QString AppPaths_c::indvRecipeUSBRoot() const { return recipeImportUSB(); }
QString AppPaths_c::recipeImportUSBUrl() const { return url(recipeImportUSB()); }
QString AppPaths_c::indvRecipeWorkingRoot() const { return N() + QStringLiteral("indvRecipe/"); }
QString AppPaths_c::indvRecipeIniWorkingTemp(const QString &r) const { return indvRecipeWorkingRoot() + r + QStringLiteral("/recipes/"); }
QString AppPaths_c::indvProductIniWorkingTemp(const QString &r) const { return indvRecipeWorkingRoot() + r + QStringLiteral("/products/"); }
QString AppPaths_c::indvImageWorkingTempBase(const QString &r) const { return indvRecipeWorkingRoot() + r + QStringLiteral("/images/"); }
// For the recipe "Latte" and the locale name "de" the result ends in
// "indvRecipe/Latte/images/recipes/de/".
QString AppPaths_c::indvRecipeImageWorkingTemp(const QString &r) const { return indvImageWorkingTempBase(r) + QStringLiteral("recipes/") + localeName() + QLatin1Char('/'); }
QString AppPaths_c::indvProductImageWorkingTemp(const QString &r) const { return indvImageWorkingTempBase(r) + QStringLiteral("products/") + localeName() + QLatin1Char('/'); }
// Lies below the application folder and not below the NVM root, unlike the other folders with
// Working in their name.
QString AppPaths_c::IOProgramWorking() const { return A() + QStringLiteral("QUELM_USB/Dravel/Software/"); }
// Starts at the mount point, so the application name is no part of this path; the AppProgram
// folders on the stick start there too.
QString AppPaths_c::IOProgramUSB() const { return usbMount() + QStringLiteral("QUELM_USB/Dravel/Software/"); }
QString AppPaths_c::AppProgramUSB() const { return usbMount() + QStringLiteral("application5_12_3/release/"); }
QString AppPaths_c::AppProgramFolderUSB() const { return usbMount() + QStringLiteral("application5_12_3/"); }
QString AppPaths_c::AppProgramNVM() const { return N() + QStringLiteral("software/application5_12_3/release/"); }
QString AppPaths_c::AppProgramFolderNVM() const { return N() + QStringLiteral("software/application5_12_3/"); }
// Lies beside the folder of fileTransferFolderLocalRoot(), not inside it, because it is joined
// without the application name.
QString AppPaths_c::AppProgramFolderFTLocal() const { return N() + QStringLiteral("FileTransferLocal/application5_12_3/"); }
QString AppPaths_c::liveLogsPathGet() const { return APP_PATHS_LIVE_LOGS_PATH; }
QStringList AppPaths_c::systemLogNames()
{
    return {QStringLiteral("user.log"), QStringLiteral("syslog"), QStringLiteral("cron.log"), QStringLiteral("debug"),
            QStringLiteral("messages")};
}
// Gives paths of files, so the entries have no closing "/". Nothing checks here that a log exists,
// and the caller has to cope with one that does not.
QStringList AppPaths_c::systemLogSources() const
{
    QStringList paths;
    // The list returned by systemLogNames() is a temporary, which the range-for keeps alive until
    // the loop ends.
    for (const QString &name : systemLogNames())
        paths << liveLogsPathGet() + name;
    return paths;
}
QString AppPaths_c::coreFile() const { return appBin() + QStringLiteral("core"); }

// Configuration roots and the customer folder
QString AppPaths_c::getNvmConfigRoot() const { QMutexLocker l(&m_lock); return m_nvmConfigRoot; }
// Returned by value, so the lock is held just for the copy and later setters do not touch the
// caller's string.
QString AppPaths_c::getUsbConfigRoot() const { QMutexLocker l(&m_lock); return m_usbConfigRoot; }
QString AppPaths_c::getFTLocalConfigRoot() const { QMutexLocker l(&m_lock); return m_FTLocalConfigRoot; }

// Shared by the three root setters. It checks the name, composes the new root and only then
// replaces *root, so a refused name leaves the earlier configuration in force. root has to point
// to a member guarded by m_lock.
bool AppPaths_c::setConfigRoot(QString *root, const QString &name, const char *what, bool emptyIsDefault)
{
    if (!isValidConfigName(name)) {
        // Percent-encoding keeps a refused name on one log line: a line break appears as "%0A" and
        // "a/b" as "a%2Fb". Spaces are exempted so that ordinary names stay readable.
        qWarning().noquote() << "AppPaths_c::" << what << ": refused configuration name" << name.toUtf8().toPercentEncoding(" ");
        return false;
    }
    // Stays empty when the name is empty and emptyIsDefault is false, which is how a root is
    // cleared. The name "shopA" makes it "Configurations/shopA/".
    QString value;
    if (!name.isEmpty())
        value = QStringLiteral("Configurations/") + name + QLatin1Char('/');
    else if (emptyIsDefault)
        value = QStringLiteral("Configurations/default/");
    // Taken after the text is composed, so readers wait only for the assignment. QMutex is not
    // recursive by default, so nothing that locks m_lock, such as customerFolder(), may be called
    // from here on.
    QMutexLocker l(&m_lock);
    *root = value;
    return true;
}

// An empty name clears the root, after which the configuration forms fall back to the live
// folders.
bool AppPaths_c::setNvmConfigRoot(const QString &n) { return setConfigRoot(&m_nvmConfigRoot, n, "setNvmConfigRoot", false); }
// An empty name selects "Configurations/default/" here. No argument brings back the initial
// "ImportExport/".
bool AppPaths_c::setUsbConfigRoot(const QString &n) { return setConfigRoot(&m_usbConfigRoot, n, "setUsbConfigRoot", true); }
bool AppPaths_c::setFTLocalConfigRoot(const QString &n) { return setConfigRoot(&m_FTLocalConfigRoot, n, "setFTLocalConfigRoot", true); }

// Switches the customer level of the shipped paths. An id out of range is logged and leaves the
// present folder unchanged.
void AppPaths_c::setCustomerFolder(Model_c::enum_CustomerId customerID)
{
    // CUSTOMER_MAX is the size of the table, so it is itself refused: the last usable index is one
    // below it.
    if (customerID >= Model_c::CUSTOMER_MAX) {
        qDebug() << "AppPaths_c::setCustomerFolder : INVALID customerID: " << customerID;
        return;
    }
    QMutexLocker l(&m_lock);
    m_customerFolder = QString::fromLatin1(customerFolderTable[customerID]);
}

// The member is stored without a slash, which is added here: "quelm" becomes "quelm/". Before the
// first successful setCustomerFolder() the result is "invalid/", so shipped paths then name a
// folder of that name.
QString AppPaths_c::customerFolder() const { QMutexLocker l(&m_lock); return m_customerFolder + QLatin1Char('/'); }
QString AppPaths_c::getApplicationName() const { return QCoreApplication::applicationName(); }
QString AppPaths_c::application() const { return A(); }
QString AppPaths_c::nvm() const { return N(); }
QString AppPaths_c::optQuelm() const { return APP_PATHS_OPT_QUELM_PATH; }
// True for folders only; the path of an existing regular file gives false.
bool AppPaths_c::directoryExists(const QString &path) const { return QDir(path).exists(); }

// File-name listings for the customisation screens
namespace {

// The patterns name complete endings, so "logo.png" is offered but "logo.jpeg" is not.
const QStringList imagePatterns = {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif")};
// Only these five are offered, not every video type the content checks know.
const QStringList videoPatterns = {QStringLiteral("*.mp4"), QStringLiteral("*.mov"), QStringLiteral("*.wmv"),
                                   QStringLiteral("*.avi"), QStringLiteral("*.mpg")};

// Regular, non-hidden files matching a pattern (letter case ignored), in
// folder-listing order. Empty when the folder does not exist.
QStringList fileNamesIn(const QString &folder, const QStringList &patterns, bool logNames = false)
{
    // Leaving out QDir::Hidden and QDir::CaseSensitive is what skips hidden files and lets "*.jpg"
    // match "A.JPG"; adding either flag would change what the screens offer.
    const QStringList names = QDir(folder).entryList(patterns, QDir::Files, QDir::Unsorted);
    if (logNames) {
        for (const QString &name : names)
            qDebug() << name;
    }
    return names;
}

} // namespace

// Logos have no folder of their own; they are picked from the live icons folder.
QStringList AppPaths_c::getLogoFileNames() const { return fileNamesIn(contentImagesIconsWorkingGet(false), imagePatterns); }
QStringList AppPaths_c::getBackgroundFileNames() const { return fileNamesIn(contentImagesBackgroundsWorkingGet(false), imagePatterns); }
QStringList AppPaths_c::getBevCompleteOverlayFileNames() const { return fileNamesIn(contentImagesOverlaysWorkingGet(false), imagePatterns, true); }
// Reads the same folder with the same patterns as getBackgroundFileNames(); the only difference is
// that the names go to the debug log.
QStringList AppPaths_c::getBevCompleteBackgroundFileNames() const { return fileNamesIn(contentImagesBackgroundsWorkingGet(false), imagePatterns, true); }
QStringList AppPaths_c::getScreenSaverFileNames() const { return fileNamesIn(contentVideosScreenSaversWorkingGet(false), videoPatterns); }
QStringList AppPaths_c::getBrewVideoFileNames() const { return fileNamesIn(contentVideosBrewVideosWorkingGet(false), videoPatterns); }
// Sorts what fileNames() returns by character code, so upper case comes before lower case:
// "Zeta.ini" stands before "alpha.ini".
QStringList AppPaths_c::getFileNamesIn(const QString &path) const
{
    QStringList names = fileNames(path);
    names.sort();
    return names;
}

// The USB recipe watch
bool AppPaths_c::recipesToImport() const { return m_recipesToImport; }

void AppPaths_c::setRecipesToImport(bool value)
{
    // Without this test, a handler of the signal that writes the same value back would start
    // another round of signals.
    if (value == m_recipesToImport)
        return;
    // Stored before the signal goes out, because handlers read the new value back through
    // recipesToImport().
    m_recipesToImport = value;
    emit signalRecipesToImportChanged();
}

// Works out the flag anew from the stick's import folder. After a removal that folder is gone, the
// listing is empty and the flag becomes false.
void AppPaths_c::slot_usbStickPresenceChanged()
{
    // The default listing counts "." and "..": any existing folder, even an
    // empty one, means recipes to import.
    m_recipesToImport = !QDir(recipeImportUSB()).entryList().isEmpty();
    qDebug() << "AppPaths_c: stick changed, recipes to import:" << m_recipesToImport;
    // Sent even when the flag keeps its value, unlike in setRecipesToImport(), so swapping one
    // stick with recipes for another still reaches the listeners.
    emit signalRecipesToImportChanged();
}
