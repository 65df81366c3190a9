/*
 * Offers the look of the customer screens as one QObject that QML binds to through properties and
 * other C++ code calls directly. Many values are held in members that the inline getters return,
 * while texts that depend on the language and the option flags have no member and are fetched when
 * asked for. A change goes in through a setter and is announced by a signal without the value,
 * after which bindings call the getter again. init() has to run first, because until then the
 * getters return only the initial values given at the members. Grid and picture setters return
 * false for a value outside the limits declared here.
 */
#pragma once

#include "Seam.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Only a pointer to QSettings is held below, so a forward declaration is enough and users of this
// header don't pull in its definition.
class QSettings;

// The operator's customisation of the customer screens: slogan, logo and
// background of the beverage selection, the recipe grid, theme colour, the
// details of the size selection, screen saver, brew video, the ending
// sequence, the message and advertisement boxes the cloud sets, and the
// cup-size labels and images per locale. Every value lives in the working
// file "CustomizeUI.ini", which follows the shipped "CustomizeUI_default.ini"
// (never written). Setters write through and flush at once; there is no save
// step. GUI thread only.
class CustomizeUI_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridCols READ getGridCols WRITE setGridCols NOTIFY sig_GridColsChanged)
    Q_PROPERTY(int gridRows READ getGridRows WRITE setGridRows NOTIFY sig_GridRowsChanged)
    Q_PROPERTY(QString slogan READ getSloganText WRITE setSloganText NOTIFY sig_SloganChange)
    Q_PROPERTY(QString logoName READ getLogoName WRITE setLogoName NOTIFY sig_LogoChange)
    Q_PROPERTY(QString backgroundName READ getBackgroundName WRITE setBackgroundName NOTIFY sig_BackgroundChange)
    Q_PROPERTY(QString screenSaverName READ getScreenSaverName WRITE setScreenSaverName NOTIFY sig_ScreenSaverChange)
    Q_PROPERTY(QString brewVideoName READ getBrewVideoName WRITE setBrewVideoName NOTIFY sig_BrewVideoChange)
    // The care screen's supplies reminder (no unit): where to order and the
    // cleaning tablets' part number; empty (the default) leaves the line out.
    Q_PROPERTY(QString cleaningSuppliesPhone READ cleaningSuppliesPhone WRITE setCleaningSuppliesPhone NOTIFY sig_CleaningSuppliesChange)
    Q_PROPERTY(QString cleaningTabletPartNumber READ cleaningTabletPartNumber WRITE setCleaningTabletPartNumber NOTIFY sig_CleaningSuppliesChange)
    Q_PROPERTY(bool bevCompleteShow READ getBevCompleteShow WRITE setBevCompleteShow NOTIFY sig_BevCompleteShowChange)
    Q_PROPERTY(QString bevCompleteSlogan READ getBevCompleteSlogan WRITE setBevCompleteSlogan NOTIFY sig_BevCompleteSloganChange)
    Q_PROPERTY(QString bevCompleteOverlay READ getBevCompleteOverlay WRITE setBevCompleteOverlay NOTIFY sig_BevCompleteOverlayChange)
    Q_PROPERTY(QString bevCompleteBackground READ getBevCompleteBackground WRITE setBevCompleteBackground NOTIFY sig_BevCompleteBackgroundChange)
    Q_PROPERTY(bool screenSaverPromptShow READ getScreenSaverPromptShow WRITE setScreenSaverPromptShow NOTIFY sig_ScreenSaverPromptShowChange)
    Q_PROPERTY(QString screenSaverPromptTextSetting READ getScreenSaverPromptTextSetting WRITE setScreenSaverPromptText NOTIFY sig_ScreenSaverPromptTextChange)
    Q_PROPERTY(QString screenSaverPromptText READ getScreenSaverPromptTextShown NOTIFY sig_ScreenSaverPromptTextChange)
    Q_PROPERTY(bool screenSaverEnable READ getScreenSaverEnable WRITE setScreenSaverEnable NOTIFY sig_ScreenSaverEnableChange)
    Q_PROPERTY(uint screenSaverTimeoutCustomer READ getScreenSaverTimeoutCustomer WRITE setScreenSaverTimeoutCustomer NOTIFY sig_ScreenSaverTimeoutCustomerChange)
    Q_PROPERTY(uint screenSaverTimeoutSetup READ getScreenSaverTimeoutSetup WRITE setScreenSaverTimeoutSetup NOTIFY sig_ScreenSaverTimeoutSetupChange)
    Q_PROPERTY(uint screenSaverTimeoutCustomerMin READ getScreenSaverTimeoutCustomerMin CONSTANT)
    Q_PROPERTY(uint screenSaverTimeoutSetupMin READ getScreenSaverTimeoutSetupMin CONSTANT)
    Q_PROPERTY(uint screenSaverTimeoutCustomerMax READ getScreenSaverTimeoutCustomerMax CONSTANT)
    Q_PROPERTY(uint screenSaverTimeoutSetupMax READ getScreenSaverTimeoutSetupMax CONSTANT)
    Q_PROPERTY(QString lastImportedConfig READ getLastImportedConfig WRITE setLastImportedConfig NOTIFY sig_LastImportedConfigChange)
    Q_PROPERTY(QString customerDefaultConfig READ customerDefaultConfig WRITE setCustomerDefaultConfig NOTIFY sig_CustomerDefaultConfigChange)
    Q_PROPERTY(bool showBrewImage READ getShowBrewImage WRITE setShowBrewImage NOTIFY sig_ShowBrewImageChanged)
    Q_PROPERTY(bool showVolume READ getShowVolume WRITE setShowVolume NOTIFY sig_ShowDetailsChanged)
    Q_PROPERTY(bool showCalories READ getShowCalories WRITE setShowCalories NOTIFY sig_ShowDetailsChanged)
    Q_PROPERTY(bool showCupName READ getShowCupName WRITE setShowCupName NOTIFY sig_ShowCupNameChanged)
    Q_PROPERTY(bool useSizeImages READ getUseSizeImages WRITE setUseSizeImages NOTIFY sig_UseSizeImagesChanged)
    Q_PROPERTY(bool showPrice READ getShowPrice WRITE setShowPrice NOTIFY sig_ShowPriceChanged)
    Q_PROPERTY(QString size1ImageNameHot READ size1ImageNameHot NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size2ImageNameHot READ size2ImageNameHot NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size3ImageNameHot READ size3ImageNameHot NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size4ImageNameHot READ size4ImageNameHot NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size5ImageNameHot READ size5ImageNameHot NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size1ImageNameIced READ size1ImageNameIced NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size2ImageNameIced READ size2ImageNameIced NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size3ImageNameIced READ size3ImageNameIced NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size4ImageNameIced READ size4ImageNameIced NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QString size5ImageNameIced READ size5ImageNameIced NOTIFY sig_SizeImageNameChanged)
    Q_PROPERTY(QVariantList sizeLabelsLine1Hot READ sizeLabelsLine1Hot NOTIFY sig_SizeLabelsLineChanged)
    Q_PROPERTY(QVariantList sizeLabelsLine1Iced READ sizeLabelsLine1Iced NOTIFY sig_SizeLabelsLineChanged)
    Q_PROPERTY(QStringList cupImages READ cupImages CONSTANT)
    Q_PROPERTY(bool optionShowBrewImage READ getOptionShowBrewImage CONSTANT)
    Q_PROPERTY(bool optionShowVolume READ getOptionShowVolume CONSTANT)
    Q_PROPERTY(bool optionShowCalories READ getOptionShowCalories CONSTANT)
    Q_PROPERTY(bool optionShowCupName READ getOptionShowCupName CONSTANT)
    Q_PROPERTY(bool optionUseSizeImages READ getOptionUseSizeImages CONSTANT)
    Q_PROPERTY(bool optionGridLayout READ getOptionGridLayoutAvailable CONSTANT)
    Q_PROPERTY(bool optionGlobalCupSizeNameEdit READ getOptionGlobalCupSizeNameEdit CONSTANT)
    Q_PROPERTY(bool optionPerRecipeCupSizeNameEdit READ getOptionPerRecipeCupSizeNameEdit CONSTANT)
    Q_PROPERTY(int marginVertPercent READ getMarginVertPercent WRITE setMarginVertPercent NOTIFY sig_MarginVertPercent)
    Q_PROPERTY(int marginHorizPercent READ getMarginHorizPercent WRITE setMarginHorizPercent NOTIFY sig_MarginHorizPercent)
    Q_PROPERTY(int spacingPercent READ getSpacingPercent WRITE setSpacingPercent NOTIFY sig_SpacingPercent)
    Q_PROPERTY(int imageAspectPercent READ getImageAspectPercent WRITE setImageAspectPercent NOTIFY sig_ImageAspectPercent)
    // The bands of the grid's values, for its settings screen.
    Q_PROPERTY(int gridColsMin READ gridColsMinGet CONSTANT)
    Q_PROPERTY(int gridColsMax READ gridColsMaxGet CONSTANT)
    Q_PROPERTY(int gridRowsMin READ gridRowsMinGet CONSTANT)
    Q_PROPERTY(int gridRowsMax READ gridRowsMaxGet CONSTANT)
    Q_PROPERTY(int marginPercentMin READ marginPercentMinGet CONSTANT)
    Q_PROPERTY(int marginPercentMax READ marginPercentMaxGet CONSTANT)
    Q_PROPERTY(int spacingPercentMin READ spacingPercentMinGet CONSTANT)
    Q_PROPERTY(int spacingPercentMax READ spacingPercentMaxGet CONSTANT)
    Q_PROPERTY(int aspectPercentMin READ aspectPercentMinGet CONSTANT)
    Q_PROPERTY(int aspectPercentMax READ aspectPercentMaxGet CONSTANT)
    Q_PROPERTY(QVariantList ratioValues READ ratioValues NOTIFY sig_RatioChanges)
    Q_PROPERTY(QStringList ratioNames READ ratioNames NOTIFY sig_RatioChanges)
    Q_PROPERTY(bool isSloganDefault READ isSloganDefault NOTIFY sig_IsSloganDefaultChanged)
    Q_PROPERTY(bool isBevCompleteSloganDefault READ isBevCompleteSloganDefault NOTIFY sig_IsBevCompleteSloganDefaultChanged)
    Q_PROPERTY(bool isScreenSaverPromptTextDefault READ isScreenSaverPromptTextDefault NOTIFY sig_IsScreenSaverPromptTextDefaultChanged)
    Q_PROPERTY(bool brewVideoEnable READ getBrewVideoEnable WRITE setBrewVideoEnable NOTIFY sig_BrewVideoEnableChange)
    Q_PROPERTY(QColor themeColor READ getThemeColor NOTIFY sig_ThemeColorChanged)
    Q_PROPERTY(bool useFullSizeRecipeImage READ getUseFullSizeRecipeImage WRITE setUseFullSizeRecipeImage NOTIFY sig_UseFullSizeRecipeImageChanged)

public:
    // Raising this is not enough to add a size: the properties, getters and setters are written
    // out per size with fixed indexes 0 to 4, and each set would need a further entry.
    static constexpr int SIZE_COUNT = 5;

    // The global object declared at the end of this header is built during static initialisation,
    // before main() runs. Loading is therefore a separate step, init(), which can wait until the
    // services it connects to are there.
    explicit CustomizeUI_c(QObject *parent = nullptr);

    // Loads the store and connects the identity's customer change and the
    // language service's locale change.
    void init();
    // Screen-saver and brew video names that no longer name a file of their
    // folders are replaced by the first file there (or none).
    void checkVideoFiles();

    // Remote ordering's "ordering on" flag for the screen-saver prompt
    // (filled by start-up once remote ordering exists; off until then).
    void setRemoteEnabledSource(std::function<bool()> source) { m_remoteEnabled = std::move(source); }

    QString workingFilePath() const;
    QString defaultFilePath() const;

    // Values.
    int getGridCols() const { return m_GridCols; }
    // Returns the member and doesn't touch the file, so it is cheap enough for bindings that are
    // evaluated often.
    int getGridRows() const { return m_GridRows; }
    // No member holds the current slogan, only its default, because the text depends on the
    // language in force.
    QString getSloganText() const;
    QString cleaningSuppliesPhone() const;
    QString cleaningTabletPartNumber() const;
    // Phone and part number share one change signal, so a change to either makes bindings on both
    // read again.
    void setCleaningSuppliesPhone(const QString &phone);
    void setCleaningTabletPartNumber(const QString &partNumber);
    // Not const, unlike getBackgroundName(), so it can't be called through a const reference or
    // from a const method.
    QString getLogoName();
    QString getBackgroundName() const { return m_nameBackground; }
    QString getScreenSaverName() const { return m_nameScreenSaver; }
    QString getBrewVideoName() const { return m_nameBrewVideo; }
    bool getBevCompleteShow() const;
    QString getBevCompleteSlogan() const;
    QString getBevCompleteOverlay();
    QString getBevCompleteBackground() const { return m_bevCompleteBackground; }
    bool getScreenSaverPromptShow() const;
    // With false the caller gets the text as the operator set it; with true the text may be
    // replaced to suit remote ordering. Code that edits the text needs false.
    QString getScreenSaverPromptText(bool replaceTextForRemoteControl) const;
    // Backs the writable property. Reading with the replacement off matters here: an editor that
    // showed the replaced text would save it back over the operator's own.
    QString getScreenSaverPromptTextSetting() const { return getScreenSaverPromptText(false); }
    // Backs the read-only property for display. It shares its change signal with the editable one,
    // so an edit refreshes both.
    QString getScreenSaverPromptTextShown() const;
    bool getScreenSaverEnable() const { return m_bScreenSaverEnable; }
    // The unit is seconds, as in the setter. There are two timeouts, one for the customer screens
    // and one for setup, each with its own limits and change signal.
    uint getScreenSaverTimeoutCustomer() const { return m_timeoutScreenSaverCustomer; }
    uint getScreenSaverTimeoutSetup() const { return m_timeoutScreenSaverSetup; }
    // The four limits are CONSTANT properties, which a QML binding reads once and never again.
    // They start at 0, so they need their final values before a screen binds to them.
    uint getScreenSaverTimeoutCustomerMin() const { return m_timeoutScreenSaverCustomerMin; }
    uint getScreenSaverTimeoutSetupMin() const { return m_timeoutScreenSaverSetupMin; }
    uint getScreenSaverTimeoutCustomerMax() const { return m_timeoutScreenSaverCustomerMax; }
    uint getScreenSaverTimeoutSetupMax() const { return m_timeoutScreenSaverSetupMax; }
    QString getLastImportedConfig() const { return m_lastImportedCofig; }
    bool getShowBrewImage() const { return m_ShowBrewImage; }
    bool getShowVolume() const { return m_ShowVolume; }
    bool getShowCalories() const { return m_ShowCalories; }
    bool getShowCupName() const { return m_ShowCupName; }
    bool getUseSizeImages() const { return m_UseSizeImages; }
    bool getShowPrice() const { return m_ShowPrice; }
    bool getBrewVideoEnable() const { return m_bBrewVideoEnable; }
    QColor getThemeColor() const { return m_themeColor; }
    bool getUseFullSizeRecipeImage() const { return m_useFullSizeRecipeImage; }
    int getMarginVertPercent() const { return m_MarginVertPercent; }
    int getMarginHorizPercent() const { return m_MarginHorizPercent; }
    int getSpacingPercent() const { return m_SpacingPercent; }
    int getImageAspectPercent() const { return m_ImageAspectPercent; }
    // Values and names of the ratio choices are two separate lists with one common change signal.
    // setRatioValue() and setRatioName() address them by the same selection number, so the lists
    // must stay in step.
    QVariantList ratioValues() const { return m_RatioValues; }
    QStringList ratioNames() const { return m_RatioNames; }

    // Has a change signal of its own, apart from the one for the text. Code that changes the
    // slogan has to consider both, or a control bound to this flag keeps its old state.
    bool isSloganDefault() const;
    bool isBevCompleteSloganDefault() const;
    bool isScreenSaverPromptTextDefault() const;

    // Option flags: which editing controls the operator gets; read from the
    // file on every query, never written.
    bool getOptionShowBrewImage() const;
    // C++ callers get what the file says at the moment of the call. The matching properties are
    // CONSTANT, however, so a QML binding keeps the answer of its first query until it is created
    // anew.
    bool getOptionShowVolume() const;
    bool getOptionShowCalories() const;
    bool getOptionShowCupName() const;
    bool getOptionUseSizeImages() const;
    bool getOptionGridLayoutAvailable() const;
    bool getOptionGlobalCupSizeNameEdit() const;
    bool getOptionPerRecipeCupSizeNameEdit() const;

    // Message and advertisement boxes (set and read by the cloud).
    quint8 getMessageBoxOptions() const;
    QString getMessageBoxText() const;
    // Options and text of a box are set by separate calls with separate signals. A receiver can
    // therefore see new options with the old text for a moment, and should not rely on both
    // arriving together. Neither box has a property; QML bindings don't see them.
    void setMessageBoxOptions(quint8 options);
    void setMessageBoxText(const QString &text);
    quint8 getAdvertisementBoxOptions() const;
    QString getAdvertisementBoxText() const;
    void setAdvertisementBoxOptions(quint8 options);
    void setAdvertisementBoxText(const QString &text);

    // Cup sizes of the current locale (size 1 first).
    QString size1ImageNameHot() const { return m_SizeImageNamesHot.value(0); }
    // value() returns an empty string when the list is too short, where at() or operator[] would
    // be out of range. With three names loaded, size 4 asks for index 3 and gets an empty name, so
    // these getters can be called before the list is filled.
    QString size2ImageNameHot() const { return m_SizeImageNamesHot.value(1); }
    QString size3ImageNameHot() const { return m_SizeImageNamesHot.value(2); }
    QString size4ImageNameHot() const { return m_SizeImageNamesHot.value(3); }
    QString size5ImageNameHot() const { return m_SizeImageNamesHot.value(4); }
    QString size1ImageNameIced() const { return m_SizeImageNamesIced.value(0); }
    QString size2ImageNameIced() const { return m_SizeImageNamesIced.value(1); }
    QString size3ImageNameIced() const { return m_SizeImageNamesIced.value(2); }
    QString size4ImageNameIced() const { return m_SizeImageNamesIced.value(3); }
    QString size5ImageNameIced() const { return m_SizeImageNamesIced.value(4); }
    // A QVariantList, which QML takes as a plain array, with one entry per size. The list is
    // replaced for the locale in force, so don't keep a copy across a locale change.
    QVariantList sizeLabelsLine1Hot() const { return m_SizeLabelsLine1Hot; }
    QVariantList sizeLabelsLine1Iced() const { return m_SizeLabelsLine1Iced; }
    // The size names of a recipe without names of its own.
    QStringList sizeLabels(bool iced) const;
    // The five default size names ("Small" ... "Carafe").
    const QStringList &defaultSizeLabels() const { return sizeLabelsDefault; }
    QStringList cupImages() const;
    // Takes a language code, whereas the per-language slogan setters take the English name of the
    // language. The two are not interchangeable.
    QString getSizeLabelsLinesPerLangHot(int size, const QString &languageCode) const;
    QString getSizeLabelsLinesPerLangIced(int size, const QString &languageCode) const;
    // The one-time copy of the shipped translated size labels.
    void readAndUpdateCupNamesPerLanguage();

    // The percentage arrives as quint8, so a wider number is cut to its low eight bits before the
    // range check can see it: 356 would arrive as 100 (356 - 256) and pass. Callers must check the
    // range before they narrow the value.
    bool setRatioValue(quint8 selection, quint8 percent);
    void setRatioName(quint8 selection, const QString &name);

    // The per-language setters for another language (English language name).
    void setSloganText(const QString &text, const QString &language);
    // An overload beside the one-argument form that the property writes through. Use this one when
    // the text belongs to a language other than the one in force.
    void setBevCompleteSlogan(const QString &text, const QString &language);

    Q_INVOKABLE void resetSlogan();
    Q_INVOKABLE void resetBevCompleteSlogan();
    Q_INVOKABLE void resetScreenSaverPromptText();
    // themeColor has no WRITE function, so QML changes it through this call. Passing the three
    // parts together gives one change of colour instead of three steps with mixed colours between
    // them.
    Q_INVOKABLE void setThemeColor(quint8 red, quint8 green, quint8 blue);
    // Gives 0 to 255. Before a colour is loaded m_themeColor is an invalid QColor, whose parts
    // read as 0, the same as black.
    Q_INVOKABLE int getRedRGBThemeColor() const { return m_themeColor.red(); }
    Q_INVOKABLE int getGreenRGBThemeColor() const { return m_themeColor.green(); }
    Q_INVOKABLE int getBlueRGBThemeColor() const { return m_themeColor.blue(); }
    // Also the WRITE function of its property; Q_INVOKABLE additionally lets QML call it by name.
    Q_INVOKABLE void setShowBrewImage(bool show);
    Q_INVOKABLE void setShowPrice(bool show);
    // An exception to the write-through rule: width and height live only in memory. They are 0
    // until first set, are gone after a restart, and no signal tells others of a change.
    Q_INVOKABLE void setRecipeImageWidth(quint16 width) { m_RecipeImageWidth = width; }
    Q_INVOKABLE quint16 getRecipeImageWidth() const { return m_RecipeImageWidth; }
    Q_INVOKABLE void setRecipeImageHeight(quint16 height) { m_RecipeImageHeight = height; }
    Q_INVOKABLE quint16 getRecipeImageHeight() const { return m_RecipeImageHeight; }
    // Turns the size number in the name into a list index: size 1 is index 0, size 5 is index 4.
    // The iced flag chooses between the hot and the iced set.
    Q_INVOKABLE void setSize1ImageName(const QString &name, bool iced) { setSizeImageName(0, name, iced); }
    Q_INVOKABLE void setSize2ImageName(const QString &name, bool iced) { setSizeImageName(1, name, iced); }
    Q_INVOKABLE void setSize3ImageName(const QString &name, bool iced) { setSizeImageName(2, name, iced); }
    Q_INVOKABLE void setSize4ImageName(const QString &name, bool iced) { setSizeImageName(3, name, iced); }
    Q_INVOKABLE void setSize5ImageName(const QString &name, bool iced) { setSizeImageName(4, name, iced); }
    // A caller that leaves out lang passes two blanks, not an empty string. setSizeLabel()
    // receives them unchanged, so a change to this default has to be made in all five setters and
    // matched there.
    Q_INVOKABLE void setSize1LabelsLine1(const QString &label, bool iced, const QString &lang = QStringLiteral("  ")) { setSizeLabel(0, label, iced, lang); }
    Q_INVOKABLE void setSize2LabelsLine1(const QString &label, bool iced, const QString &lang = QStringLiteral("  ")) { setSizeLabel(1, label, iced, lang); }
    Q_INVOKABLE void setSize3LabelsLine1(const QString &label, bool iced, const QString &lang = QStringLiteral("  ")) { setSizeLabel(2, label, iced, lang); }
    Q_INVOKABLE void setSize4LabelsLine1(const QString &label, bool iced, const QString &lang = QStringLiteral("  ")) { setSizeLabel(3, label, iced, lang); }
    Q_INVOKABLE void setSize5LabelsLine1(const QString &label, bool iced, const QString &lang = QStringLiteral("  ")) { setSizeLabel(4, label, iced, lang); }
    Q_INVOKABLE QStringList cupImagesUsed() const;
    Q_INVOKABLE QString checkUnprintableFilenameCharacters(const QString &name) const;

    // Property setters.
    // The recipe grid of the customer screen: 1 to 12 columns, 1 to 6 rows
    // (what its settings screen offers); other values are refused (false).
    static constexpr int GRID_COLS_MIN = 1;
    // The limits are inclusive. The largest grid is 12 columns by 6 rows, which is 72 cells.
    static constexpr int GRID_COLS_MAX = 12;
    static constexpr int GRID_ROWS_MIN = 1;
    static constexpr int GRID_ROWS_MAX = 6;
    // A property assignment in QML drops the returned bool, and the method is neither a slot nor
    // invokable. Only C++ callers learn of a refusal this way; a QML control has to keep to the
    // limits offered as properties.
    bool setGridCols(int cols);
    bool setGridRows(int rows);
    void setSloganText(const QString &text);
    void setLogoName(const QString &name);
    void setBackgroundName(const QString &name);
    void setScreenSaverName(const QString &name);
    void setBrewVideoName(const QString &name);
    void setBevCompleteShow(bool show);
    void setBevCompleteSlogan(const QString &text);
    void setBevCompleteOverlay(const QString &name);
    void setBevCompleteBackground(const QString &name);
    void setScreenSaverPromptShow(bool show);
    void setScreenSaverPromptText(const QString &text);
    void setScreenSaverEnable(bool enable);
    // Takes seconds. The limits for this value are those of the customer timeout getters, not the
    // setup ones.
    void setScreenSaverTimeoutCustomer(uint seconds);
    void setScreenSaverTimeoutSetup(uint seconds);
    // Volume and calories share sig_ShowDetailsChanged, so a change to either makes bindings on
    // both read again.
    void setShowVolume(bool show);
    void setShowCalories(bool show);
    void setShowCupName(bool show);
    void setUseSizeImages(bool use);
    void setBrewVideoEnable(bool enable);
    void setUseFullSizeRecipeImage(bool use);
    // The grid's margins: 1 to 30 per cent, as on its settings screen; the
    // gap between its tiles: 0 (touching) to the same 30 per cent (2 as
    // shipped); the picture's width-to-height ratio (the aspect in force and
    // each of the offered choices): 50 to 200 per cent, the band of the
    // shipped choices. Other values are refused (false) with a log line.
    // These are the only definitions; the screen reads them.
    static constexpr int MARGIN_PERCENT_MIN = 1;
    static constexpr int MARGIN_PERCENT_MAX = 30;
    static constexpr int SPACING_PERCENT_MIN = 0;
    // Equal to the margin limit today but a constant of its own, so changing one leaves the other
    // as it is.
    static constexpr int SPACING_PERCENT_MAX = 30;
    static constexpr int ASPECT_PERCENT_MIN = 50;
    // The ratio is width to height: 100 is square, 50 is half as wide as high and 200 twice as
    // wide. A picture 200 wide would be 400 high at 50 and 100 high at 200. The upper limit also
    // has to stay at or below 255, because setRatioValue() takes its percentage as quint8.
    static constexpr int ASPECT_PERCENT_MAX = 200;
    // QML can't read a static constexpr member, so each limit gets a small function that a
    // property can name as its READ. Being static is no obstacle, as the generated property code
    // calls it through the object.
    static int gridColsMinGet() { return GRID_COLS_MIN; }
    static int gridColsMaxGet() { return GRID_COLS_MAX; }
    static int gridRowsMinGet() { return GRID_ROWS_MIN; }
    static int gridRowsMaxGet() { return GRID_ROWS_MAX; }
    static int marginPercentMinGet() { return MARGIN_PERCENT_MIN; }
    static int marginPercentMaxGet() { return MARGIN_PERCENT_MAX; }
    static int spacingPercentMinGet() { return SPACING_PERCENT_MIN; }
    static int spacingPercentMaxGet() { return SPACING_PERCENT_MAX; }
    static int aspectPercentMinGet() { return ASPECT_PERCENT_MIN; }
    static int aspectPercentMaxGet() { return ASPECT_PERCENT_MAX; }
    bool setMarginVertPercent(int percent);
    bool setMarginHorizPercent(int percent);
    bool setSpacingPercent(int percent);
    // Checked against the same band as the choices of setRatioValue(), so that each choice on
    // offer can also be put in force.
    bool setImageAspectPercent(int percent);

    // Configurations (CustomizeUIConfigurations.cpp): the settings file of
    // each configuration folder ("configurationSettings.ini": where it was
    // exported, whether it is the customer default) and the machine's record
    // of its customer-default configuration. A name that is not a plain
    // folder name is refused (logged, nothing read or written).
    Q_INVOKABLE void setExportConfigData(const QString &name);
    Q_INVOKABLE void setConfigCustomerDefaultAfterUsbExport(const QString &name, bool customerDefault);
    // Flag and name come in the opposite order to the method above, where the name is first.
    Q_INVOKABLE void setConfigCustomerDefaultAfterImport(bool fromUsb, const QString &name);
    Q_INVOKABLE bool usbConfigurationIsMarkedAsCustomerDefault(const QString &name) const;
    // No member keeps this name, unlike the last imported configuration, so the answer has to be
    // fetched from the machine's record.
    QString customerDefaultConfig() const;
    // After a content reset: names of the customisation that no longer name
    // a file of their folder get the default file's values.
    void validateCustomizations();

public slots:
    // As a slot it can be connected to a signal that carries a name, and QML can call it as well
    // as assign the property.
    void setCustomerDefaultConfig(const QString &name);
    void slotCustomerModelChange();
    void setLastImportedConfig(const QString &name);
    // The four cup-size lists hold the values of one locale only. They have to be loaded again
    // when the locale changes, or the screens would go on showing the former locale's names and
    // images.
    void slot_LoadCupSizeInfo();

signals:
    // Like most signals here it carries no value; the receiver calls the getter. The new value
    // must therefore be in place before the signal is emitted.
    void sig_SloganChange();
    void sig_CleaningSuppliesChange();
    void sig_LogoChange();
    void sig_BackgroundChange();
    void sig_ScreenSaverChange();
    void sig_ScreenSaverEnableChange();
    void sig_ScreenSaverTimeoutCustomerChange();
    void sig_ScreenSaverTimeoutSetupChange();
    void sig_GridColsChanged();
    void sig_GridRowsChanged();
    void sig_ShowBrewImageChanged();
    void sig_ShowPriceChanged();
    void sig_BrewVideoChange();
    void sig_BrewVideoEnableChange();
    void sig_BevCompleteShowChange();
    void sig_BevCompleteSloganChange();
    void sig_BevCompleteOverlayChange();
    void sig_BevCompleteBackgroundChange();
    void sig_ScreenSaverPromptShowChange();
    void sig_ScreenSaverPromptTextChange();
    void sig_IsScreenSaverPromptTextDefaultChanged();
    void sig_MessageBoxSloganChange();
    void sig_MessageBoxOptionsChange();
    void sig_AdvertisementBoxSloganChange();
    void sig_AdvertisementBoxOptionsChange();
    void sig_IsSloganDefaultChanged();
    void sig_IsBevCompleteSloganDefaultChanged();
    void sig_ThemeColorChanged();
    void sig_UseFullSizeRecipeImageChanged();
    // Carries the new name, as does sig_CustomerDefaultConfigChange, so a connected slot can use
    // the argument without asking back.
    void sig_LastImportedConfigChange(QString lastImportedCofig);
    // Not the NOTIFY signal of any property above, so bindings don't react to it; a receiver has
    // to connect to it explicitly.
    void sig_GenSettingChange();
    void sig_MarginVertPercent();
    void sig_MarginHorizPercent();
    void sig_SpacingPercent();
    void sig_ImageAspectPercent();
    void sig_RatioChanges();
    void sig_CustomerDefaultConfigChange(QString customerDefaultConfig);
    void sig_ShowDetailsChanged();
    void sig_ShowCupNameChanged();
    void sig_UseSizeImagesChanged();
    // One signal serves ten properties, five hot and five iced. Changing a single image makes QML
    // read all ten again, which is cheap because the getters only index a list.
    void sig_SizeImageNameChanged();
    void sig_SizeLabelsLineChanged();

private:
    void readSettings();
    // The caller supplies the default for each key. Where a key is read in more than one place,
    // the defaults have to agree, or a missing key would give different answers.
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    void store(const QString &key, const QVariant &value);
    // Forms the key for the language in force, while keyForLanguage() takes the language as an
    // argument. Reader and writer of a text must form the key alike, or the text written is not
    // found again.
    QString addLanguageToKey(const QString &key) const;
    QString keyForLanguage(const QString &key, const QString &language) const;
    // Worked out at each call and returned by value, because a translation kept from an earlier
    // call would be stale after a change of language.
    QString translatedSloganDefault() const;
    QString translatedBevCompleteSloganDefault() const;
    QString translatedPromptDefault() const;
    // Common path for the texts kept per language. The caller passes the text now in force and the
    // two signals as member pointers, so slogans and prompt need no copies of the same steps. Both
    // pointers must name signals without arguments; sig_LastImportedConfigChange, for one, would
    // not fit.
    void setPerLanguageText(const QString &key, const QString &text, const QString &current, void (CustomizeUI_c::*changed)(),
                            void (CustomizeUI_c::*isDefaultChanged)());
    // T is deduced from both the member and the new value, so the two types must match exactly. A
    // uint passes for the quint32 timeouts, but an unsigned value for the int m_GridCols doesn't
    // compile, nor does a string literal for a QString member. The definition must be visible
    // wherever the template is used.
    template <typename T>
    bool changeMember(T &member, const T &newValue, const char *key);
    // Counterpart of changeMember() for flags that have no member, as with the show flags of the
    // ending sequence and the screen-saver prompt. The old value must come from the file, hence
    // the default for a missing key, which has to be the one the getter uses.
    bool changeFileBool(const char *key, bool defaultValue, bool newValue);

    // Cup sizes.
    QString sizeGroupFor(const QString &localeName) const;
    // index counts from 0 and must stay below SIZE_COUNT. The public setters pass only the
    // constants 0 to 4.
    void setSizeImageName(int index, const QString &name, bool iced);
    void setSizeLabel(int index, const QString &label, bool iced, const QString &lang);
    QString sizeLabelPerLang(int size, const QString &languageCode, bool iced) const;

    // Null until the store is opened, so nothing may read or write through it before that.
    QSettings *mptr_Settings = nullptr;
    // Const members such as this one and the key names can be set only in the constructor's
    // initialiser list, in the order of declaration here. One that is built from another must be
    // declared after it.
    const QString m_SettingsFileName;
    // These initial values are what the getters return before loading: a grid of three columns and
    // one row with square pictures. They lie within the limits declared above, and a change to the
    // limits should keep it so.
    int m_GridCols = 3;
    int m_GridRows = 1;
    int m_MarginVertPercent = 10;
    int m_MarginHorizPercent = 6;
    int m_SpacingPercent = 2;
    int m_ImageAspectPercent = 100;
    QVariantList m_RatioValues;
    QStringList m_RatioNames;
    QString m_nameLogo;
    QString m_nameBackground;
    QString m_nameScreenSaver;
    bool m_bScreenSaverEnable = false;
    // quint32 is the same type as the uint of getter, setter and property, so no conversion takes
    // place.
    quint32 m_timeoutScreenSaverCustomer = 0;
    quint32 m_timeoutScreenSaverSetup = 0;
    QString m_nameBrewVideo;
    bool m_bBrewVideoEnable = false;
    QString m_bevCompleteOverlay;
    QString m_bevCompleteBackground;
    const QString keyExportConfigCustomerDefault;
    const QString keyExportConfigModel;
    const QString keyExportConfigDateTime;
    const QString keyExportConfigMachineSN;
    const QString keyExportConfigMachineSoftwareVersion;
    const QString keyExportConfigMachineProductId;
    quint32 m_timeoutScreenSaverCustomerMin = 0;
    quint32 m_timeoutScreenSaverSetupMin = 0;
    quint32 m_timeoutScreenSaverCustomerMax = 0;
    quint32 m_timeoutScreenSaverSetupMax = 0;
    const QString m_sloganDefault;
    const QString m_bevCompleteSloganDefault;
    const QString m_ScreenSaverPromptDefault;
    QColor m_themeColor;
    bool m_useFullSizeRecipeImage = false;
    QString m_lastImportedCofig;
    QString m_validFileChars;
    bool m_UseSizeImages = false;
    QStringList m_SizeImageNamesHot;
    QStringList m_SizeImageNamesIced;
    QVariantList m_SizeLabelsLine1Hot;
    QVariantList m_SizeLabelsLine1Iced;
    bool m_ShowVolume = false;
    bool m_ShowCalories = false;
    // The one display flag that starts as true: names are shown by default, while volume,
    // calories, price and pictures have to be switched on.
    bool m_ShowCupName = true;
    bool m_ShowBrewImage = false;
    bool m_ShowPrice = false;
    quint16 m_RecipeImageWidth = 0;
    quint16 m_RecipeImageHeight = 0;
    // Never changes after construction, which is why defaultSizeLabels() can return a reference to
    // it; the reference holds as long as this object lives.
    const QStringList sizeLabelsDefault;

    // A callback instead of a pointer to remote ordering keeps this header free of that module.
    // Whatever the callback captures must stay valid as long as the prompt text can be asked for,
    // and this object lives until the program ends.
    Seam_c<bool()> m_remoteEnabled{"CustomizeUI.remoteEnabledSource <- remote ordering"};
};

// The single instance, shared by all code that includes this header. The order in which globals of
// different source files are built is not fixed, so constructors of other globals must not use it.
extern CustomizeUI_c CustomizeUI;
