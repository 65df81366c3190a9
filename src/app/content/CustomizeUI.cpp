/*
 * Keeps the look and texts of the customer screens in one ini file and announces each change by
 * signal. readSettings brings the working file up to date with the shipped defaults, opens it as
 * the shared store and fills the cached members; some getters return values straight from the
 * store through value(). Setters compare, write through store(), which syncs at once, and then
 * emit, so a slot that reads back sees the new value. Texts, logo and overlay are kept per
 * language under keys with the language name appended. init() must run before values are stored.
 */
#include "CustomizeUI.h"

#include "AppPaths.h"
#include "Locale.h"
#include "Model.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>

// Constructed before the QString constants further down, because globals of one file are built in
// the order they are defined. The constructor may therefore use the plain char pointers below, but
// not defaultLogoName, defaultOverlayName or validFileChars.
CustomizeUI_c CustomizeUI;

namespace {

// The built-in default texts, kept untranslated; shown translated.
const char *const sloganDefaultText = QT_TRANSLATE_NOOP("CustomizeUI_c", "SELECT YOUR BEVERAGE");
const char *const bevCompleteSloganDefaultText = QT_TRANSLATE_NOOP("CustomizeUI_c", "The Best Result in the Cup");
const char *const promptDefaultText = QT_TRANSLATE_NOOP("CustomizeUI_c", "TOUCH TO BEGIN");
// The part of the default prompt that getScreenSaverPromptText swaps for the longer text below.
// Its translation has to occur literally in the translated prompt, or nothing is replaced.
const char *const promptTouchText = QT_TRANSLATE_NOOP("CustomizeUI_c", "TOUCH");
const char *const promptTouchOrScanText = QT_TRANSLATE_NOOP("CustomizeUI_c", "TOUCH OR SCAN");

const QString defaultLogoName = QStringLiteral("Corvane_Logo_Graphic_sm.png");
const QString defaultOverlayName = QStringLiteral("QUELM_Logo_1840-slogan_984x237.png");

// Characters accepted in a configuration name. The path separator is not
// among them: a configuration name becomes a folder name.
const QString validFileChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ 1234567890abcdefghijklmnopqrstuvwxzy!-_+=!$().~`");

// The context must stay the one named in the QT_TRANSLATE_NOOP marks above, or the lookup finds no
// translation and returns the English text.
QString tr_(const char *text)
{
    return QCoreApplication::translate("CustomizeUI_c", text);
}

} // namespace

// Sets only fixed starting values; the file is first read in init(). The picture aspect values and
// names belong together by position, so 100 goes with OPTION 1 and 200 with OPTION 7. readSettings
// writes both lists into a file that lacks them.
CustomizeUI_c::CustomizeUI_c(QObject *parent)
    : QObject(parent)
    , m_SettingsFileName(QStringLiteral("CustomizeUI"))
    , m_RatioValues({100, 75, 60, 50, 133, 167, 200})
    , m_RatioNames({QStringLiteral("OPTION 1"), QStringLiteral("OPTION 2"), QStringLiteral("OPTION 3"), QStringLiteral("OPTION 4"),
                    QStringLiteral("OPTION 5"), QStringLiteral("OPTION 6"), QStringLiteral("OPTION 7")})
    , keyExportConfigCustomerDefault(QStringLiteral("CustomerDefaultConfig"))
    , keyExportConfigModel(QStringLiteral("ExportConfigModel"))
    , keyExportConfigDateTime(QStringLiteral("ExportConfigDateTime"))
    , keyExportConfigMachineSN(QStringLiteral("ExportConfigMachineSN"))
    , keyExportConfigMachineSoftwareVersion(QStringLiteral("ExportConfigMachineSoftwareVersion"))
    , keyExportConfigMachineProductId(QStringLiteral("ExportConfigMachineProductId"))
    , m_sloganDefault(QString::fromLatin1(sloganDefaultText))
    , m_bevCompleteSloganDefault(QString::fromLatin1(bevCompleteSloganDefaultText))
    , m_ScreenSaverPromptDefault(QString::fromLatin1(promptDefaultText))
    , m_themeColor(QStringLiteral("white"))
    , sizeLabelsDefault({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large"), QStringLiteral("Extra Large"),
                         QStringLiteral("Carafe")})
{
}

// Reads the settings before connecting, so neither signal can reach a slot while the store is
// still unopened. The unique connections keep a second call from doubling the slots.
void CustomizeUI_c::init()
{
    readSettings();
    m_validFileChars = validFileChars;
    connect(&Model, &Model_c::signalCustomerModelChanged, this, &CustomizeUI_c::slotCustomerModelChange, Qt::UniqueConnection);
    connect(&Locale, &Locale_c::localeNameChanged, this, &CustomizeUI_c::slot_LoadCupSizeInfo, Qt::UniqueConnection);
}

// The folder is joined without a separator, so AppPaths has to supply it with a trailing slash.
// The same holds for the shipped file below, which is named CustomizeUI_default.ini.
QString CustomizeUI_c::workingFilePath() const
{
    return AppPaths.customizeSettingsIniWorkingGet(false) + m_SettingsFileName + QStringLiteral(".ini");
}

QString CustomizeUI_c::defaultFilePath() const
{
    return AppPaths.customizeSettingsIniDefault() + m_SettingsFileName + QStringLiteral("_default.ini");
}

// Also runs again after a change of customer model, so it must cope with members that already hold
// values. Several reads use the member's present value as the default, which means a key missing
// from the new file keeps the value in use until then.
void CustomizeUI_c::readSettings()
{
    qDebug() << "CustomizeUI_c::readSettings";
    const QString workingFolder = AppPaths.customizeSettingsIniWorkingGet(false);
    if (!QDir(workingFolder).exists())
        QDir().mkpath(workingFolder);

    const QString working = workingFilePath();
    const QString shipped = defaultFilePath();
    // An empty or unreadable working file is set aside and counts as missing.
    if (Settings_c::usableFileExists(working)) {
        QSettings workingIni(working, QSettings::IniFormat);
        QSettings defaultIni(shipped, QSettings::IniFormat);
        // A file without a version counts as version 0. Any difference matters, not only an older
        // number: a working file at 5 is replaced by shipped defaults at 4.
        const float workingVersion = workingIni.value(QStringLiteral("Version"), 0).toFloat();
        const float defaultVersion = defaultIni.value(QStringLiteral("Version"), 0).toFloat();
        if (workingVersion != defaultVersion) {
            // Version -1 marks a working file whose contents are to be kept: it only takes over
            // the shipped version number, so the next start finds both equal. Any other differing
            // version loses its contents to the shipped file.
            if (workingIni.value(QStringLiteral("Version")).toString() == QLatin1String("-1")) {
                workingIni.setValue(QStringLiteral("Version"), defaultIni.value(QStringLiteral("Version")));
                workingIni.sync();
            } else if (!Settings_c::replaceFile(shipped, working)) {
                // The old working file stays out of the way of the new defaults.
                QFile::remove(working);
                qDebug() << "Copy Failed " << shipped;
            }
        }
    } else if (!Settings_c::replaceFile(shipped, working)) {
        // Not fatal: the store below then opens without a file, and the reads fall back to the
        // defaults given with each key.
        qDebug() << "Copy Failed " << shipped;
    }

    // On a second run the former store is released before its replacement opens the same path.
    // Deleting a null pointer on the first run does nothing.
    delete mptr_Settings;
    mptr_Settings = new QSettings(working, QSettings::IniFormat, this);
    // The codec has to be set before the first value is read or written, or texts outside ASCII
    // would be taken in the wrong encoding.
    mptr_Settings->setIniCodec("UTF-8");
    // Write errors of this store are not examined (the status is not used).
    (void)mptr_Settings->isWritable();

    // Goes through value(), so it and all the reads below need the store opened above.
    m_nameLogo = getLogoName();
    m_nameBackground = value(QStringLiteral("BeverageSelect/BackgroundName"), QString()).toString();
    m_nameScreenSaver = value(QStringLiteral("ScreenSaver/ScreenSaverName"), QString()).toString();
    m_bScreenSaverEnable = value(QStringLiteral("ScreenSaver/ScreenSaverEnable"), false).toBool();
    // A grid outside what the screen offers (a damaged file) is brought within it.
    m_GridCols = qBound(GRID_COLS_MIN, value(QStringLiteral("MainLayout/Columns"), 1).toInt(), GRID_COLS_MAX);
    m_GridRows = qBound(GRID_ROWS_MIN, value(QStringLiteral("MainLayout/Rows"), 1).toInt(), GRID_ROWS_MAX);
    m_lastImportedCofig = value(QStringLiteral("Configuration/LastImported"), QString()).toString();
    m_nameBrewVideo = value(QStringLiteral("BrewVideo/BrewVideoName"), QString()).toString();
    m_bBrewVideoEnable = value(QStringLiteral("BrewVideo/BrewVideoEnable"), false).toBool();
    m_bevCompleteBackground = value(QStringLiteral("BeverageComplete/BackgroundName"), QString()).toString();
    m_timeoutScreenSaverCustomer = value(QStringLiteral("ScreenSaver/ScreenSaverCustomerTimeout"), 0).toUInt();
    m_timeoutScreenSaverSetup = value(QStringLiteral("ScreenSaver/ScreenSaverSetupTimeout"), 0).toUInt();
    // The limits for the two timeouts come from the file as well. If a pair is missing, both
    // limits are 0 and the matching setter accepts nothing but 0.
    m_timeoutScreenSaverCustomerMin = value(QStringLiteral("ScreenSaver/ScreenSaverCustomerMinTimeout"), 0).toUInt();
    m_timeoutScreenSaverCustomerMax = value(QStringLiteral("ScreenSaver/ScreenSaverCustomerMaxTimeout"), 0).toUInt();
    m_timeoutScreenSaverSetupMin = value(QStringLiteral("ScreenSaver/ScreenSaverSetupMinTimeout"), 0).toUInt();
    m_timeoutScreenSaverSetupMax = value(QStringLiteral("ScreenSaver/ScreenSaverSetupMaxTimeout"), 0).toUInt();
    m_themeColor = QColor(value(QStringLiteral("Font/Color"), QString()).toString());
    emit sig_ThemeColorChanged();
    m_useFullSizeRecipeImage = value(QStringLiteral("Images/UseFullRecipeImage"), false).toBool();
    emit sig_UseFullSizeRecipeImageChanged();
    m_UseSizeImages = value(QStringLiteral("SizeStartScreen/UseSizeImages"), m_UseSizeImages).toBool();

    readAndUpdateCupNamesPerLanguage();
    slot_LoadCupSizeInfo();

    // Keys of older files, carried over once.
    bool wrote = false;
    // Copies an old key to its new name only while the new key is absent, so a later choice by the
    // user is never overwritten. An old file with ShowDetails=false and neither newer key ends up
    // with ShowVolume=false and ShowCalories=false.
    auto migrate = [this, &wrote](const QString &key, const QString &oldKey, const QVariant &oldDefault) {
        if (mptr_Settings->contains(key))
            return;
        mptr_Settings->setValue(key, mptr_Settings->value(oldKey, oldDefault));
        wrote = true;
    };
    migrate(QStringLiteral("SizeStartScreen/OptionShowVolume"), QStringLiteral("SizeStartScreen/OptionShowDetails"), true);
    migrate(QStringLiteral("SizeStartScreen/OptionShowCalories"), QStringLiteral("SizeStartScreen/OptionShowDetails"), true);
    migrate(QStringLiteral("SizeStartScreen/ShowVolume"), QStringLiteral("SizeStartScreen/ShowDetails"), m_ShowVolume);
    migrate(QStringLiteral("SizeStartScreen/ShowCalories"), QStringLiteral("SizeStartScreen/ShowDetails"), m_ShowCalories);

    // Has to follow the migration above; read earlier, a file with only the old key would give the
    // default instead of the user's choice.
    m_ShowVolume = value(QStringLiteral("SizeStartScreen/ShowVolume"), m_ShowVolume).toBool();
    m_ShowCalories = value(QStringLiteral("SizeStartScreen/ShowCalories"), m_ShowCalories).toBool();
    m_ShowCupName = value(QStringLiteral("SizeStartScreen/ShowCupName"), m_ShowCupName).toBool();
    m_ShowBrewImage = value(QStringLiteral("SizeStartScreen/ShowBrewImage"), m_ShowBrewImage).toBool();
    m_ShowPrice = value(QStringLiteral("SizeStartScreen/ShowPrice"), m_ShowPrice).toBool();

    // Layout values: written with the current ones where the file lacks them.
    auto layoutInt = [this, &wrote](const QString &key, int &member) {
        // Adds the missing key first, so the read after it finds a value either way and the file
        // shows every layout setting that can be edited.
        if (!mptr_Settings->contains(key)) {
            mptr_Settings->setValue(key, member);
            wrote = true;
        }
        member = mptr_Settings->value(key, member).toInt();
    };
    layoutInt(QStringLiteral("MainLayout/VertMarginPercent"), m_MarginVertPercent);
    layoutInt(QStringLiteral("MainLayout/HorizMarginPercent"), m_MarginHorizPercent);
    layoutInt(QStringLiteral("MainLayout/SpacingPercent"), m_SpacingPercent);
    layoutInt(QStringLiteral("MainLayout/AspectPercent"), m_ImageAspectPercent);
    const QString valuesKey = QStringLiteral("MainLayout/AspectPercentListValues");
    if (!mptr_Settings->contains(valuesKey)) {
        mptr_Settings->setValue(valuesKey, m_RatioValues);
        wrote = true;
    }
    // Entries of a list come back from an ini file as strings. Converting them gives the same
    // integer type that setRatioValue puts in; an entry that is not a number becomes 0.
    QVariantList values;
    for (const QVariant &v : mptr_Settings->value(valuesKey).toList())
        values << v.toInt();
    m_RatioValues = values;
    const QString namesKey = QStringLiteral("MainLayout/AspectPercentListNames");
    if (!mptr_Settings->contains(namesKey)) {
        mptr_Settings->setValue(namesKey, m_RatioNames);
        wrote = true;
    }
    m_RatioNames = mptr_Settings->value(namesKey).toStringList();

    // One sync covers all the keys added above, and a file that lacked nothing is not rewritten
    // here.
    if (wrote)
        mptr_Settings->sync();
}

// Falls back to the default while no store is open, so getters may be called before init().
QVariant CustomizeUI_c::value(const QString &key, const QVariant &defaultValue) const
{
    return mptr_Settings ? mptr_Settings->value(key, defaultValue) : defaultValue;
}

// Without an open store the value is dropped silently. The sync writes it to disk now instead of
// at a later automatic flush by QSettings.
void CustomizeUI_c::store(const QString &key, const QVariant &v)
{
    if (!mptr_Settings)
        return;
    mptr_Settings->setValue(key, v);
    mptr_Settings->sync();
}

// The English name of the current language, or of the first configured one
// when the current locale is not configured.
QString CustomizeUI_c::addLanguageToKey(const QString &key) const
{
    const QStringList languages = Locale.languageList();
    // An index outside the list, such as -1 for a locale that is not configured, selects the first
    // language. With an empty list the name is derived from the locale itself, so de_DE gives
    // German.
    int index = Locale.languageIndex();
    if (index < 0 || index >= languages.size())
        index = 0;
    const QString language =
        languages.isEmpty() ? QLocale::languageToString(QLocale(Locale.localeName()).language()) : languages.at(index);
    return keyForLanguage(key, language);
}

QString CustomizeUI_c::keyForLanguage(const QString &key, const QString &language) const
{
    // BeverageSelect/SloganText with English becomes BeverageSelect/SloganText_English. Changing
    // this form would orphan every text already stored.
    return key + QLatin1Char('_') + language;
}

QString CustomizeUI_c::translatedSloganDefault() const { return tr_(sloganDefaultText); }
QString CustomizeUI_c::translatedPromptDefault() const { return tr_(promptDefaultText); }

QString CustomizeUI_c::translatedBevCompleteSloganDefault() const
{
    // Only one customer id has a default slogan for this screen; for the others an unset slogan
    // stays empty.
    return Model.customerIdGet() == Model_c::CUSTOMER_QUELM ? tr_(bevCompleteSloganDefaultText) : QString();
}

// ---- Texts and names of the current language ----

QString CustomizeUI_c::getSloganText() const
{
    const QString text = value(addLanguageToKey(QStringLiteral("BeverageSelect/SloganText")), QString()).toString();
    // An empty stored text means "use the default", translated at the time of the call, so an
    // unchanged slogan follows the language.
    return text.isEmpty() ? translatedSloganDefault() : text;
}

QString CustomizeUI_c::getLogoName()
{
    const QString name = value(addLanguageToKey(QStringLiteral("BeverageSelect/LogoName")), QString()).toString();
    return name.isEmpty() ? defaultLogoName : name;
}

QString CustomizeUI_c::getBevCompleteSlogan() const
{
    QString text = value(addLanguageToKey(QStringLiteral("BeverageComplete/SloganText")), QString()).toString();
    if (text.isEmpty())
        text = translatedBevCompleteSloganDefault();
    qDebug() << "CustomizeUI_c::getBevCompleteSlogan: slogan: " << text;
    return text;
}

QString CustomizeUI_c::getBevCompleteOverlay()
{
    const QString name = value(addLanguageToKey(QStringLiteral("BeverageComplete/OverlayName")), QString()).toString();
    // Refreshes the cached name that setBevCompleteOverlay compares with, which is why this getter
    // is not const.
    m_bevCompleteOverlay = name.isEmpty() ? defaultOverlayName : name;
    return m_bevCompleteOverlay;
}

QString CustomizeUI_c::getScreenSaverPromptText(bool replaceTextForRemoteControl) const
{
    QString text = value(addLanguageToKey(QStringLiteral("ScreenSaver/ScreenSaverPromptButtonText")), QString()).toString();
    if (text.isEmpty())
        text = translatedPromptDefault();
    // Only the default prompt is adapted, never a text the customer entered: TOUCH TO BEGIN
    // becomes TOUCH OR SCAN TO BEGIN. The check for the default calls this method again with
    // false, which is what keeps the two from calling each other endlessly.
    if (replaceTextForRemoteControl && isScreenSaverPromptTextDefault())
        text.replace(tr_(promptTouchText), tr_(promptTouchOrScanText), Qt::CaseSensitive);
    return text;
}

QString CustomizeUI_c::getScreenSaverPromptTextShown() const
{
    // The callback may be unset and is tested before it is called; unset counts as no remote
    // control.
    return getScreenSaverPromptText(m_remoteEnabled && m_remoteEnabled());
}

// Compares the effective text, so a customer text that happens to equal the translated default
// counts as the default too.
bool CustomizeUI_c::isSloganDefault() const { return getSloganText() == translatedSloganDefault(); }
bool CustomizeUI_c::isBevCompleteSloganDefault() const { return getBevCompleteSlogan() == tr_(bevCompleteSloganDefaultText); }
bool CustomizeUI_c::isScreenSaverPromptTextDefault() const { return getScreenSaverPromptText(false) == translatedPromptDefault(); }

bool CustomizeUI_c::getBevCompleteShow() const { return value(QStringLiteral("BeverageComplete/ShowBeverageComplete"), true).toBool(); }
bool CustomizeUI_c::getScreenSaverPromptShow() const { return value(QStringLiteral("ScreenSaver/ScreenSaverPromptButtonShow"), true).toBool(); }

// ---- Option flags ----

bool CustomizeUI_c::getOptionShowBrewImage() const { return value(QStringLiteral("SizeStartScreen/OptionShowBrewImage"), true).toBool(); }
// The option flags have no cached member: each call reads the store, and a file that does not
// mention them leaves the option on. For volume and calories, readSettings first carries over the
// older common key.
bool CustomizeUI_c::getOptionShowVolume() const { return value(QStringLiteral("SizeStartScreen/OptionShowVolume"), true).toBool(); }
bool CustomizeUI_c::getOptionShowCalories() const { return value(QStringLiteral("SizeStartScreen/OptionShowCalories"), true).toBool(); }
bool CustomizeUI_c::getOptionShowCupName() const { return value(QStringLiteral("SizeStartScreen/OptionShowCupName"), true).toBool(); }
bool CustomizeUI_c::getOptionUseSizeImages() const { return value(QStringLiteral("SizeStartScreen/OptionUseSizeImages"), true).toBool(); }
bool CustomizeUI_c::getOptionGridLayoutAvailable() const { return value(QStringLiteral("MainLayout/GridLayoutAvailable"), true).toBool(); }
bool CustomizeUI_c::getOptionGlobalCupSizeNameEdit() const
{
    return value(QStringLiteral("SizeStartScreen/OptionGlobalCupSizeNameEdit"), true).toBool();
}
bool CustomizeUI_c::getOptionPerRecipeCupSizeNameEdit() const
{
    // Off unless the file turns it on, unlike the other option flags.
    return value(QStringLiteral("SizeStartScreen/OptionPerRecipeCupSizeNameEdit"), false).toBool();
}

// ---- Message and advertisement boxes ----

quint8 CustomizeUI_c::getMessageBoxOptions() const { return quint8(value(QStringLiteral("MessageBox/Options"), 0).toUInt() & 0xFF); }
QString CustomizeUI_c::getMessageBoxText() const { return value(QStringLiteral("MessageBox/Slogan"), QString()).toString(); }
quint8 CustomizeUI_c::getAdvertisementBoxOptions() const
{
    // Only the low eight bits are kept, so a stored 300 is read as 44.
    return quint8(value(QStringLiteral("AdvertisementBox/Options"), 0).toUInt() & 0xFF);
}
QString CustomizeUI_c::getAdvertisementBoxText() const { return value(QStringLiteral("AdvertisementBox/Slogan"), QString()).toString(); }

void CustomizeUI_c::setMessageBoxOptions(quint8 options)
{
    // Compares with the narrowed value from the getter. An unchanged value causes neither a disk
    // write nor signals; the other box setters follow the same pattern.
    if (options == getMessageBoxOptions())
        return;
    store(QStringLiteral("MessageBox/Options"), options);
    emit sig_MessageBoxOptionsChange();
    emit sig_GenSettingChange();
}

void CustomizeUI_c::setMessageBoxText(const QString &text)
{
    if (text == getMessageBoxText())
        return;
    store(QStringLiteral("MessageBox/Slogan"), text);
    emit sig_MessageBoxSloganChange();
    emit sig_GenSettingChange();
}

void CustomizeUI_c::setAdvertisementBoxOptions(quint8 options)
{
    if (options == getAdvertisementBoxOptions())
        return;
    store(QStringLiteral("AdvertisementBox/Options"), options);
    emit sig_AdvertisementBoxOptionsChange();
}

void CustomizeUI_c::setAdvertisementBoxText(const QString &text)
{
    if (text == getAdvertisementBoxText())
        return;
    store(QStringLiteral("AdvertisementBox/Slogan"), text);
    emit sig_AdvertisementBoxSloganChange();
}

// ---- Setters ----

template <typename T>
bool CustomizeUI_c::changeMember(T &member, const T &newValue, const char *key)
{
    // Compares with the cached member, not with the file. The result tells the caller whether to
    // emit, so setting the same value twice announces it once.
    if (member == newValue)
        return false;
    // The member changes before the store and before the caller's signal, so a slot that calls the
    // getter gets the new value.
    member = newValue;
    store(QLatin1String(key), QVariant::fromValue(newValue));
    return true;
}

// For flags without a cached member. The default must be the one the matching getter uses: with
// the key absent and true as default, setting true writes nothing, while setting false stores it
// and reports a change.
bool CustomizeUI_c::changeFileBool(const char *key, bool defaultValue, bool newValue)
{
    if (value(QLatin1String(key), defaultValue).toBool() == newValue)
        return false;
    store(QLatin1String(key), newValue);
    return true;
}

// Emits the specific signal first and the general one after it. The do/while wrapper makes both
// one statement; without it, an if without braces would guard only the first emit.
#define DU_CHANGED(signal)                                                                                             \
    do {                                                                                                               \
        emit signal();                                                                                                 \
        emit sig_GenSettingChange();                                                                                   \
    } while (0)

namespace {
// A layout value the settings screen offers within [low, high]; others are
// refused with a log line.
bool layoutValueAllowed(const char *what, int value, int low, int high)
{
    // Both ends are allowed. With limits 1 and 4, the value 4 passes and 5 is refused.
    if (value >= low && value <= high)
        return true;
    qWarning().noquote() << QStringLiteral("CustomizeUI: %1 %2 refused (%3 to %4)").arg(QLatin1String(what)).arg(value).arg(low).arg(high);
    return false;
}
} // namespace

// The result says whether the value was acceptable, not whether it changed: setting the present
// number of columns again returns true without a signal. The other setters that return bool for a
// layout value work the same way.
bool CustomizeUI_c::setGridCols(int cols)
{
    if (!layoutValueAllowed("grid columns", cols, GRID_COLS_MIN, GRID_COLS_MAX))
        return false;
    if (changeMember(m_GridCols, cols, "MainLayout/Columns"))
        DU_CHANGED(sig_GridColsChanged);
    return true;
}

bool CustomizeUI_c::setGridRows(int rows)
{
    if (!layoutValueAllowed("grid rows", rows, GRID_ROWS_MIN, GRID_ROWS_MAX))
        return false;
    if (changeMember(m_GridRows, rows, "MainLayout/Rows"))
        DU_CHANGED(sig_GridRowsChanged);
    return true;
}

void CustomizeUI_c::setBackgroundName(const QString &name)
{
    if (changeMember(m_nameBackground, name, "BeverageSelect/BackgroundName"))
        DU_CHANGED(sig_BackgroundChange);
}

void CustomizeUI_c::setScreenSaverEnable(bool enable)
{
    if (changeMember(m_bScreenSaverEnable, enable, "ScreenSaver/ScreenSaverEnable"))
        DU_CHANGED(sig_ScreenSaverEnableChange);
}

void CustomizeUI_c::setScreenSaverName(const QString &name)
{
    if (changeMember(m_nameScreenSaver, name, "ScreenSaver/ScreenSaverName"))
        DU_CHANGED(sig_ScreenSaverChange);
}

void CustomizeUI_c::setScreenSaverTimeoutCustomer(uint seconds)
{
    // Out-of-range values are ignored without a log line or signal. The limits come from the
    // settings file, not from constants: with 30 and 600 there, 20 and 601 are both dropped.
    if (seconds < m_timeoutScreenSaverCustomerMin || seconds > m_timeoutScreenSaverCustomerMax)
        return;
    if (changeMember(m_timeoutScreenSaverCustomer, quint32(seconds), "ScreenSaver/ScreenSaverCustomerTimeout"))
        DU_CHANGED(sig_ScreenSaverTimeoutCustomerChange);
}

void CustomizeUI_c::setScreenSaverTimeoutSetup(uint seconds)
{
    if (seconds < m_timeoutScreenSaverSetupMin || seconds > m_timeoutScreenSaverSetupMax)
        return;
    if (changeMember(m_timeoutScreenSaverSetup, quint32(seconds), "ScreenSaver/ScreenSaverSetupTimeout"))
        DU_CHANGED(sig_ScreenSaverTimeoutSetupChange);
}

void CustomizeUI_c::setScreenSaverPromptShow(bool show)
{
    // The true here repeats the default of getScreenSaverPromptShow; the two must be changed
    // together, or the first change on a fresh file may go unnoticed.
    if (changeFileBool("ScreenSaver/ScreenSaverPromptButtonShow", true, show))
        DU_CHANGED(sig_ScreenSaverPromptShowChange);
}

void CustomizeUI_c::setBrewVideoEnable(bool enable)
{
    if (changeMember(m_bBrewVideoEnable, enable, "BrewVideo/BrewVideoEnable"))
        DU_CHANGED(sig_BrewVideoEnableChange);
}

void CustomizeUI_c::setBrewVideoName(const QString &name)
{
    if (changeMember(m_nameBrewVideo, name, "BrewVideo/BrewVideoName"))
        DU_CHANGED(sig_BrewVideoChange);
}

QString CustomizeUI_c::cleaningSuppliesPhone() const
{
    return value(QStringLiteral("CareAndCleaning/SuppliesPhone"), QString()).toString();
}

QString CustomizeUI_c::cleaningTabletPartNumber() const
{
    return value(QStringLiteral("CareAndCleaning/TabletPartNumber"), QString()).toString();
}

void CustomizeUI_c::setCleaningSuppliesPhone(const QString &phone)
{
    // Trimmed before comparing, so added blanks at either end count as no change. The part number
    // below is treated alike.
    if (phone.trimmed() == cleaningSuppliesPhone())
        return;
    store(QStringLiteral("CareAndCleaning/SuppliesPhone"), phone.trimmed());
    emit sig_CleaningSuppliesChange();
}

void CustomizeUI_c::setCleaningTabletPartNumber(const QString &partNumber)
{
    if (partNumber.trimmed() == cleaningTabletPartNumber())
        return;
    store(QStringLiteral("CareAndCleaning/TabletPartNumber"), partNumber.trimmed());
    emit sig_CleaningSuppliesChange();
}

void CustomizeUI_c::setBevCompleteShow(bool show)
{
    if (changeFileBool("BeverageComplete/ShowBeverageComplete", true, show))
        DU_CHANGED(sig_BevCompleteShowChange);
}

void CustomizeUI_c::setBevCompleteBackground(const QString &name)
{
    if (changeMember(m_bevCompleteBackground, name, "BeverageComplete/BackgroundName"))
        DU_CHANGED(sig_BevCompleteBackgroundChange);
}

void CustomizeUI_c::setShowBrewImage(bool show)
{
    if (changeMember(m_ShowBrewImage, show, "SizeStartScreen/ShowBrewImage"))
        DU_CHANGED(sig_ShowBrewImageChanged);
}

void CustomizeUI_c::setShowPrice(bool show)
{
    if (changeMember(m_ShowPrice, show, "SizeStartScreen/ShowPrice"))
        DU_CHANGED(sig_ShowPriceChanged);
}

void CustomizeUI_c::setShowCupName(bool show)
{
    if (changeMember(m_ShowCupName, show, "SizeStartScreen/ShowCupName"))
        DU_CHANGED(sig_ShowCupNameChanged);
}

void CustomizeUI_c::setShowVolume(bool show)
{
    // Volume and calories share sig_ShowDetailsChanged, so a slot cannot tell from the signal
    // which of the two changed.
    if (changeMember(m_ShowVolume, show, "SizeStartScreen/ShowVolume"))
        DU_CHANGED(sig_ShowDetailsChanged);
}

void CustomizeUI_c::setShowCalories(bool show)
{
    if (changeMember(m_ShowCalories, show, "SizeStartScreen/ShowCalories"))
        DU_CHANGED(sig_ShowDetailsChanged);
}

// The member is updated before it is tested, so switching the pictures off also turns the cup name
// on, with its own signals if it was off. Switching them on again leaves the name as it is.
void CustomizeUI_c::setUseSizeImages(bool use)
{
    if (changeMember(m_UseSizeImages, use, "SizeStartScreen/UseSizeImages"))
        DU_CHANGED(sig_UseSizeImagesChanged);
    // Without cup images the cup name is always shown.
    if (!m_UseSizeImages)
        setShowCupName(true);
}

void CustomizeUI_c::setUseFullSizeRecipeImage(bool use)
{
    if (changeMember(m_useFullSizeRecipeImage, use, "Images/UseFullRecipeImage"))
        DU_CHANGED(sig_UseFullSizeRecipeImageChanged);
}

bool CustomizeUI_c::setMarginVertPercent(int percent)
{
    if (!layoutValueAllowed("top and bottom margin", percent, MARGIN_PERCENT_MIN, MARGIN_PERCENT_MAX))
        return false;
    // The margins, spacing and aspect announce themselves with their own signal alone; the general
    // sig_GenSettingChange is not sent for them.
    if (changeMember(m_MarginVertPercent, percent, "MainLayout/VertMarginPercent"))
        emit sig_MarginVertPercent();
    return true;
}

bool CustomizeUI_c::setMarginHorizPercent(int percent)
{
    if (!layoutValueAllowed("left and right margin", percent, MARGIN_PERCENT_MIN, MARGIN_PERCENT_MAX))
        return false;
    if (changeMember(m_MarginHorizPercent, percent, "MainLayout/HorizMarginPercent"))
        emit sig_MarginHorizPercent();
    return true;
}

bool CustomizeUI_c::setSpacingPercent(int percent)
{
    if (!layoutValueAllowed("tile spacing", percent, SPACING_PERCENT_MIN, SPACING_PERCENT_MAX))
        return false;
    if (changeMember(m_SpacingPercent, percent, "MainLayout/SpacingPercent"))
        emit sig_SpacingPercent();
    return true;
}

bool CustomizeUI_c::setImageAspectPercent(int percent)
{
    if (!layoutValueAllowed("picture aspect", percent, ASPECT_PERCENT_MIN, ASPECT_PERCENT_MAX))
        return false;
    if (changeMember(m_ImageAspectPercent, percent, "MainLayout/AspectPercent"))
        emit sig_ImageAspectPercent();
    return true;
}

// Written without DU_CHANGED because this signal carries the name as an argument.
void CustomizeUI_c::setLastImportedConfig(const QString &name)
{
    if (changeMember(m_lastImportedCofig, name, "Configuration/LastImported")) {
        emit sig_LastImportedConfigChange(m_lastImportedCofig);
        emit sig_GenSettingChange();
    }
}

bool CustomizeUI_c::setRatioValue(quint8 selection, quint8 percent)
{
    // The index is tested first, so the list is never read or written past its end. Its length
    // comes from the file and need not be seven. A bad index is refused silently, a bad percentage
    // with a log line.
    if (selection >= m_RatioValues.size() || !layoutValueAllowed("picture aspect choice", percent, ASPECT_PERCENT_MIN, ASPECT_PERCENT_MAX))
        return false;
    m_RatioValues[selection] = int(percent);
    // The whole list is stored under one key, so changing one entry rewrites them all.
    store(QStringLiteral("MainLayout/AspectPercentListValues"), m_RatioValues);
    emit sig_RatioChanges();
    return true;
}

void CustomizeUI_c::setRatioName(quint8 selection, const QString &name)
{
    // Checked against the names' own length, since the file may hold a different number of names
    // than values.
    if (selection >= m_RatioNames.size())
        return;
    m_RatioNames[selection] = name;
    store(QStringLiteral("MainLayout/AspectPercentListNames"), m_RatioNames);
    emit sig_RatioChanges();
}

void CustomizeUI_c::setThemeColor(quint8 red, quint8 green, quint8 blue)
{
    m_themeColor = QColor(red, green, blue, 255);
    // name() gives the form #rrggbb, so 255, 128, 0 is stored as #ff8000, and readSettings builds
    // the colour from that string. Unlike most setters here, this one stores and announces a
    // colour even if it is unchanged.
    store(QStringLiteral("Font/Color"), m_themeColor.name());
    DU_CHANGED(sig_ThemeColorChanged);
}

// ---- Per-language texts and names ----

void CustomizeUI_c::setPerLanguageText(const QString &key, const QString &text, const QString &current,
                                       void (CustomizeUI_c::*changed)(), void (CustomizeUI_c::*isDefaultChanged)())
{
    // The caller decides what counts as current: the effective text for the present language, or
    // the raw stored text when a language is named.
    if (text == current)
        return;
    // Stored before any signal, so slots that ask for the text or its default state get the new
    // answer.
    store(key, text);
    // For the screen saver prompt the default state is announced before the text; the other texts
    // announce the text first.
    if (changed == &CustomizeUI_c::sig_ScreenSaverPromptTextChange) {
        emit(this->*isDefaultChanged)();
        emit(this->*changed)();
    } else {
        emit(this->*changed)();
        emit(this->*isDefaultChanged)();
    }
    emit sig_GenSettingChange();
}

void CustomizeUI_c::setSloganText(const QString &text)
{
    // Compares with the text on display: entering the default while nothing is stored writes
    // nothing, so the slogan still follows the language afterwards.
    setPerLanguageText(addLanguageToKey(QStringLiteral("BeverageSelect/SloganText")), text, getSloganText(),
                       &CustomizeUI_c::sig_SloganChange, &CustomizeUI_c::sig_IsSloganDefaultChanged);
}

// The language must be spelled as in Locale.languageList(), because it becomes part of the key.
// Here the stored text is compared, without the default, since getSloganText knows only the
// current language. The signals are sent even when another language was changed.
void CustomizeUI_c::setSloganText(const QString &text, const QString &language)
{
    const QString key = keyForLanguage(QStringLiteral("BeverageSelect/SloganText"), language);
    setPerLanguageText(key, text, value(key, QString()).toString(), &CustomizeUI_c::sig_SloganChange,
                       &CustomizeUI_c::sig_IsSloganDefaultChanged);
}

void CustomizeUI_c::setBevCompleteSlogan(const QString &text)
{
    setPerLanguageText(addLanguageToKey(QStringLiteral("BeverageComplete/SloganText")), text, getBevCompleteSlogan(),
                       &CustomizeUI_c::sig_BevCompleteSloganChange, &CustomizeUI_c::sig_IsBevCompleteSloganDefaultChanged);
}

void CustomizeUI_c::setBevCompleteSlogan(const QString &text, const QString &language)
{
    const QString key = keyForLanguage(QStringLiteral("BeverageComplete/SloganText"), language);
    setPerLanguageText(key, text, value(key, QString()).toString(), &CustomizeUI_c::sig_BevCompleteSloganChange,
                       &CustomizeUI_c::sig_IsBevCompleteSloganDefaultChanged);
}

void CustomizeUI_c::setScreenSaverPromptText(const QString &text)
{
    // Compared without the remote control wording, so the adapted text on display is not mistaken
    // for the stored one.
    setPerLanguageText(addLanguageToKey(QStringLiteral("ScreenSaver/ScreenSaverPromptButtonText")), text,
                       getScreenSaverPromptText(false), &CustomizeUI_c::sig_ScreenSaverPromptTextChange,
                       &CustomizeUI_c::sig_IsScreenSaverPromptTextDefaultChanged);
}

// An empty text is stored instead of the default itself, so each reset text is translated afresh
// whenever it is shown.
void CustomizeUI_c::resetSlogan() { setSloganText(QString()); }
void CustomizeUI_c::resetBevCompleteSlogan() { setBevCompleteSlogan(QString()); }
void CustomizeUI_c::resetScreenSaverPromptText() { setScreenSaverPromptText(QString()); }

void CustomizeUI_c::setLogoName(const QString &name)
{
    if (name == m_nameLogo)
        return;
    m_nameLogo = name;
    // Stored for the current language only; other languages keep their own logo or the default
    // one.
    store(addLanguageToKey(QStringLiteral("BeverageSelect/LogoName")), name);
    DU_CHANGED(sig_LogoChange);
}

void CustomizeUI_c::setBevCompleteOverlay(const QString &name)
{
    if (name == m_bevCompleteOverlay)
        return;
    m_bevCompleteOverlay = name;
    store(addLanguageToKey(QStringLiteral("BeverageComplete/OverlayName")), name);
    DU_CHANGED(sig_BevCompleteOverlayChange);
}

#undef DU_CHANGED

// ---- Checks ----

void CustomizeUI_c::checkVideoFiles()
{
    const QStringList savers = AppPaths.getScreenSaverFileNames();
    // A saved name whose file is gone is replaced by the first file available, or by an empty name
    // if there is none. It goes through the setter, so the replacement is also stored and
    // announced; an already empty name with no files changes nothing.
    if (!savers.contains(m_nameScreenSaver))
        setScreenSaverName(savers.isEmpty() ? QString() : savers.first());
    const QStringList brews = AppPaths.getBrewVideoFileNames();
    if (!brews.contains(m_nameBrewVideo))
        setBrewVideoName(brews.isEmpty() ? QString() : brews.first());
}

// The characters of name that a configuration name may not hold, each once,
// joined by ", "; empty when the name is acceptable. A name may not be "."
// or ".." nor begin with ".", so it always stays one folder below its parent.
QString CustomizeUI_c::checkUnprintableFilenameCharacters(const QString &name) const
{
    // Before init() the member is still empty, and without this fallback every character would be
    // reported as invalid.
    const QString valid = m_validFileChars.isEmpty() ? validFileChars : m_validFileChars;
    QString result;
    auto add = [&result](QChar c) {
        if (result.contains(c))
            return;
        if (!result.isEmpty())
            result += QStringLiteral(", ");
        result += c;
    };
    // A configuration name becomes a folder name: no leading dot and no
    // ".." anywhere ("/" and "\\" are not valid characters).
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        add(QLatin1Char('.'));
    // The dot is a valid character, so only the test above can report it. For example, a/b*c/
    // gives "/, *" and ..x gives ".".
    for (const QChar c : name) {
        if (!valid.contains(c))
            add(c);
    }
    return result;
}

// Discards every customization in the working file, since readSettings then finds none and copies
// the shipped defaults.
void CustomizeUI_c::slotCustomerModelChange()
{
    qDebug() << "CustomizeUI_c::slotCustomerModelChange";
    QFile::remove(workingFilePath());
    // Deleting a QSettings writes out pending changes, which would bring the removed file back.
    // store() leaves none, and other writers must sync as well.
    delete mptr_Settings;
    // readSettings deletes this pointer again, so it must be null by then or the store would be
    // freed twice.
    mptr_Settings = nullptr;
    readSettings();
}
