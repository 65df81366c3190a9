// The customisation store of the customer screens: loading rules against the
// shipped file, migrations, per-language texts, setter rules and the checks,
// read back from the files with our own INI reader.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "IniText.h"
#include "Locale.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Both paths are asked of the store at each use, so the helpers follow whatever root the test runs
// under.
QString working() { return CustomizeUI.workingFilePath(); }
QString shipped() { return CustomizeUI.defaultFilePath(); }

// QVERIFY returns only from the function it stands in. When the file can't be opened, the test is
// marked failed here, but the caller goes on with its next statement.
void writeText(const QString &path, const QByteArray &text)
{
    // QFile::open creates a file but no folders, and start() has just cleared the test root, so
    // the folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// A missing file reads as an empty array, the same as an empty file. Comparing two results shows
// whether the content changed, not whether the file exists; that needs a check of its own.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shipped file with the limits and the English cup group, so that loading
// it writes nothing more than the working copy.
const QByteArray shippedText = "[General]\n"
                               "Version=3\n"
                               "SizeTextLine1Translated=true\n"
                               "[MainLayout]\n"
                               "Columns=4\nRows=2\nVertMarginPercent=12\nHorizMarginPercent=5\nSpacingPercent=3\n"
                               "AspectPercent=75\nAspectPercentListValues=100, 75, 60, 50, 133, 167, 200\n"
                               "AspectPercentListNames=OPTION 1, OPTION 2, OPTION 3, OPTION 4, OPTION 5, OPTION 6, OPTION 7\n"
                               "[ScreenSaver]\n"
                               "ScreenSaverEnable=true\nScreenSaverCustomerTimeout=60\nScreenSaverSetupTimeout=300\n"
                               "ScreenSaverCustomerMinTimeout=30\nScreenSaverCustomerMaxTimeout=600\n"
                               "ScreenSaverSetupMinTimeout=60\nScreenSaverSetupMaxTimeout=900\n"
                               "ScreenSaverName=saver.mp4\n"
                               "[SizeStartScreen]\n"
                               "OptionShowVolume=true\nOptionShowCalories=true\nShowVolume=false\nShowCalories=false\n"
                               "[Font]\nColor=#ffffff\n"
                               "[SizeStartScreen_en_US]\n"
                               "SizeImageName\\Size1=QuelmCup_small.png\n"
                               "SizeImageNameIced\\Size1=QuelmCup_small_ice.png\n"
                               "SizeTextLine1\\Size1=Small\nSizeTextLine1\\Size2=Medium\nSizeTextLine1\\Size3=Large\n"
                               "SizeTextLine1\\Size4=Extra Large\nSizeTextLine1\\Size5=Carafe\n"
                               "SizeTextLine1Iced\\Size1=Small\n";

} // namespace

// Drives the one global CustomizeUI through its setters and reads the result back in three ways:
// from its getters, from its signals through QSignalSpy, and from the working file through
// IniText, so that a value held in memory but not saved is noticed. Tests begin with start(),
// which builds the two files and loads them. The object lives on from test to test, and Qt Test
// runs the slots in the order they are declared; migrations() relies on being the first to load,
// so new tests belong after it.
class TestCustomizeUI : public QObject
{
    Q_OBJECT

    void start(const QByteArray &shippedFile, const QByteArray &workingFile = QByteArray())
    {
        // The order matters: the root is cleared before the files are written, the languages are
        // set before the store looks up its per-language keys, and init() comes last because it
        // reads all of this.
        TestRoot::clear();
        Locale.init();
        // Index 0 makes en_US the current language. In the working file its texts are kept under
        // keys ending in _English, those of es_US under keys ending in _Spanish.
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setLanguageIndex(0);
        // The test is isNull(), not isEmpty(): a default QByteArray means that no file is made,
        // while an empty but non-null one would still create an empty file.
        if (!shippedFile.isNull())
            writeText(shipped(), shippedFile);
        // Without a working text the store finds only the shipped file and makes its working copy
        // from that, which is how most tests here begin.
        if (!workingFile.isNull())
            writeText(working(), workingFile);
        CustomizeUI.init();
    }

private slots:
    // Were the two paths equal, start() would write the working text over the shipped one, and no
    // test could tell which file a value came from.
    void initTestCase() { QVERIFY(shipped() != working()); }

    // An old file: details flag only, no layout keys. Loading writes the new
    // keys once (with the constructor's layout values, this being the first
    // load of the program); a second load writes nothing.
    void migrations()
    {
        // The version equals the shipped one, so this file is kept and migrated instead of being
        // replaced. Its two old flags have the opposite values of the shipped ShowVolume,
        // ShowCalories and OptionShow keys, so a value taken from the shipped file by mistake
        // would fail below.
        start(shippedText, "[General]\nVersion=3\nSizeTextLine1Translated=true\n"
                           "[SizeStartScreen]\nShowDetails=true\nOptionShowDetails=false\n"
                           "[SizeStartScreen_en_US]\nSizeImageName\\Size1=a.png\nSizeImageNameIced\\Size1=b.png\n"
                           "SizeTextLine1\\Size1=S\nSizeTextLine1Iced\\Size1=S\n");
        const auto ini = IniText::read(working());
        // One old flag feeds two new keys: ShowDetails=true gives ShowVolume and ShowCalories
        // true, and OptionShowDetails=false gives both OptionShow keys false.
        QCOMPARE(ini.value("SizeStartScreen/ShowVolume"), QString("true"));
        QCOMPARE(ini.value("SizeStartScreen/ShowCalories"), QString("true"));
        QCOMPARE(ini.value("SizeStartScreen/OptionShowVolume"), QString("false"));
        QCOMPARE(ini.value("SizeStartScreen/OptionShowCalories"), QString("false"));
        QVERIFY(CustomizeUI.getShowVolume());
        QVERIFY(CustomizeUI.getShowCalories());
        QVERIFY(!CustomizeUI.getOptionShowVolume());
        // The shipped file has 12, 5, 3 and 75 for these four keys. Reading 10, 6, 2 and 100 shows
        // that missing layout keys are filled from the values in memory and not from the shipped
        // file.
        QCOMPARE(ini.value("MainLayout/VertMarginPercent"), QString("10"));
        QCOMPARE(ini.value("MainLayout/HorizMarginPercent"), QString("6"));
        QCOMPARE(ini.value("MainLayout/SpacingPercent"), QString("2"));
        QCOMPARE(ini.value("MainLayout/AspectPercent"), QString("100"));
        QCOMPARE(IniText::list(ini.value("MainLayout/AspectPercentListValues")),
                 QStringList({"100", "75", "60", "50", "133", "167", "200"}));
        QCOMPARE(IniText::list(ini.value("MainLayout/AspectPercentListNames")),
                 QStringList({"OPTION 1", "OPTION 2", "OPTION 3", "OPTION 4", "OPTION 5", "OPTION 6", "OPTION 7"}));
        // The getter returns numbers where the file holds a comma-separated text, so both forms of
        // the same list are checked.
        QCOMPARE(CustomizeUI.ratioValues(), QVariantList({100, 75, 60, 50, 133, 167, 200}));

        // Equal bytes alone would not reveal a file rewritten with the same content, so the
        // modification time is compared as well.
        const QByteArray before = bytes(working());
        const QDateTime stamp = QFileInfo(working()).lastModified();
        // Gives the clock time to move on, so that a rewrite during the second load would show up
        // as a later time stamp.
        QTest::qWait(20);
        CustomizeUI.init();
        QCOMPARE(bytes(working()), before);
        QCOMPARE(QFileInfo(working()).lastModified(), stamp);
    }

    // Equal versions keep the working file even when the shipped one changed;
    // "-1" keeps every value and takes the shipped version; any other version
    // is replaced by the shipped file.
    void versionRules_data()
    {
        QTest::addColumn<QString>("workingVersion");
        QTest::addColumn<QString>("finalVersion");
        QTest::addColumn<int>("columns");
        // The working file in these rows has 6 columns and the shipped one 4, so the column count
        // tells which file won.
        QTest::newRow("equal") << "3" << "3" << 6;
        // Versions are compared as numbers, yet the text is left as it was: the file still says
        // 3.0 afterwards, not 3.
        QTest::newRow("equal as number") << "3.0" << "3.0" << 6;
        QTest::newRow("-1 keeps values") << "-1" << "3" << 6;
        QTest::newRow("different") << "2" << "3" << 4;
        // An empty string here means that the Version line is left out altogether, see the
        // condition in versionRules().
        QTest::newRow("absent") << "" << "3" << 4;
    }
    void versionRules()
    {
        QFETCH(QString, workingVersion);
        QFETCH(QString, finalVersion);
        QFETCH(int, columns);
        QByteArray own = "[MainLayout]\nColumns=6\n";
        // The General section is put in front, because a line added after Columns would belong to
        // MainLayout.
        if (!workingVersion.isEmpty())
            own.prepend("[General]\nVersion=" + workingVersion.toLatin1() + "\n");
        start(shippedText, own);
        QCOMPARE(IniText::value(working(), "Version"), finalVersion);
        QCOMPARE(IniText::value(working(), "MainLayout/Columns"), QString::number(columns));
        QCOMPARE(CustomizeUI.getGridCols(), columns);
    }

    void noFilesAtAll()
    {
        // A null text leaves the shipped file out as well, so what is read below are the fallbacks
        // in the code.
        start(QByteArray());
        QCOMPARE(CustomizeUI.getGridCols(), 1); // not the constructor's 3
        QCOMPARE(CustomizeUI.getGridRows(), 1);
        QCOMPARE(CustomizeUI.getSloganText(), QString("SELECT YOUR BEVERAGE"));
        QCOMPARE(CustomizeUI.getLogoName(), QString("Corvane_Logo_Graphic_sm.png"));
        QCOMPARE(CustomizeUI.getBevCompleteOverlay(), QString("QUELM_Logo_1840-slogan_984x237.png"));
        // There is no Font/Color key to read, and the colour stays invalid instead of falling back
        // to some default colour.
        QVERIFY(!CustomizeUI.getThemeColor().isValid());
        // The limits are 0: no time-out but 0 can be set.
        QSignalSpy t(&CustomizeUI, &CustomizeUI_c::sig_ScreenSaverTimeoutCustomerChange);
        CustomizeUI.setScreenSaverTimeoutCustomer(60);
        QCOMPARE(t.count(), 0);
    }

    void sloganRules()
    {
        start(shippedText);
        // The spy is made after start(), so signals sent while loading are not counted.
        QSignalSpy slogan(&CustomizeUI, &CustomizeUI_c::sig_SloganChange);
        const QByteArray before = bytes(working());
        // No slogan is stored at this point and the default text is what the getter returns.
        // Setting that same text counts as no change, so the key is not even created.
        CustomizeUI.setSloganText("SELECT YOUR BEVERAGE");
        QCOMPARE(slogan.count(), 0);
        QCOMPARE(bytes(working()), before);
        QVERIFY(CustomizeUI.isSloganDefault());

        QSignalSpy general(&CustomizeUI, &CustomizeUI_c::sig_GenSettingChange);
        QSignalSpy isDefault(&CustomizeUI, &CustomizeUI_c::sig_IsSloganDefaultChanged);
        // A real change sends three signals, once each: the slogan itself, the default flag and
        // the general settings signal.
        CustomizeUI.setSloganText("Fresh Coffee");
        QCOMPARE(slogan.count(), 1);
        QCOMPARE(isDefault.count(), 1);
        QCOMPARE(general.count(), 1);
        QCOMPARE(IniText::value(working(), "BeverageSelect/SloganText_English"), QString("Fresh Coffee"));
        QVERIFY(!CustomizeUI.isSloganDefault());

        CustomizeUI.resetSlogan();
        // Resetting empties the key and does not remove it, which is why its presence is checked
        // apart from its value. An empty stored slogan then reads as the default text.
        QVERIFY(IniText::has(working(), "BeverageSelect/SloganText_English"));
        QCOMPARE(IniText::value(working(), "BeverageSelect/SloganText_English"), QString());
        QCOMPARE(CustomizeUI.getSloganText(), QString("SELECT YOUR BEVERAGE"));
        QVERIFY(CustomizeUI.isSloganDefault());

        // Another language's slogan by name, compared with its own value.
        CustomizeUI.setSloganText("Elija", "Spanish");
        QCOMPARE(IniText::value(working(), "BeverageSelect/SloganText_Spanish"), QString("Elija"));
        // English is still the current language, so storing the Spanish text leaves the slogan on
        // display alone.
        QCOMPARE(CustomizeUI.getSloganText(), QString("SELECT YOUR BEVERAGE"));
    }

    void promptRules()
    {
        start(shippedText);
        bool remote = true;
        // The store asks this source whenever the shown prompt is read: below, changing the
        // variable is enough to change the text, with no setter or reload in between.
        CustomizeUI.setRemoteEnabledSource([&remote] { return remote; });
        QCOMPARE(CustomizeUI.getScreenSaverPromptTextShown(), QString("TOUCH OR SCAN TO BEGIN"));
        // The setting is what the operator edits. It keeps the plain default even while customers
        // are shown the longer one.
        QCOMPARE(CustomizeUI.getScreenSaverPromptTextSetting(), QString("TOUCH TO BEGIN"));
        remote = false;
        QCOMPARE(CustomizeUI.getScreenSaverPromptTextShown(), QString("TOUCH TO BEGIN"));
        remote = true;
        // A text of one's own wins over both defaults, even with remote ordering on, and from then
        // on shown text and setting agree.
        CustomizeUI.setScreenSaverPromptText("TOUCH HERE");
        QCOMPARE(CustomizeUI.getScreenSaverPromptTextShown(), QString("TOUCH HERE"));
        QCOMPARE(CustomizeUI.getScreenSaverPromptTextSetting(), QString("TOUCH HERE"));
        // The lambda refers to a local variable, while the store outlives this test. It is dropped
        // here so that no later read reaches a variable that is gone.
        CustomizeUI.setRemoteEnabledSource(nullptr);
    }

    // A current locale outside the configured languages reads and writes the
    // first configured language's keys.
    void unconfiguredLocaleUsesFirstLanguage()
    {
        // With no working file the copy is made from this text, so both slogans are loaded.
        // English is current and gives Hello.
        start(shippedText + "[BeverageSelect]\nSloganText_Spanish=Hola\nSloganText_English=Hello\n");
        QCOMPARE(CustomizeUI.getSloganText(), QString("Hello"));
        // The current locale is now missing from the list, hence index -1. Used directly as a list
        // index it would be out of range; the store falls back to es_US, the first entry, for
        // reading and for writing.
        Locale.setLocaleList({"es_US", "fr_CA"}); // en_US stays current
        QCOMPARE(Locale.languageIndex(), -1);
        QCOMPARE(CustomizeUI.getSloganText(), QString("Hola"));
        CustomizeUI.setLogoName("logo_es.png");
        QCOMPARE(IniText::value(working(), "BeverageSelect/LogoName_Spanish"), QString("logo_es.png"));
        // The absence of the English key shows that the write went to the fallback language only,
        // not to both.
        QVERIFY(!IniText::has(working(), "BeverageSelect/LogoName_English"));
    }

    void timeoutLimits_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<bool>("taken");
        // The range comes from the shipped text, 30 to 600 seconds, and both ends belong to it: 30
        // and 600 are taken, 29 and 601 refused. A refused value is dropped, not moved to the
        // nearest limit.
        QTest::newRow("minimum") << 30u << true;
        QTest::newRow("maximum") << 600u << true;
        QTest::newRow("inside") << 120u << true;
        QTest::newRow("below") << 29u << false;
        QTest::newRow("above") << 601u << false;
        // 60 lies within the range but is the value already loaded, so nothing is signalled.
        QTest::newRow("unchanged") << 60u << false;
    }
    void timeoutLimits()
    {
        QFETCH(uint, seconds);
        QFETCH(bool, taken);
        start(shippedText);
        QSignalSpy customer(&CustomizeUI, &CustomizeUI_c::sig_ScreenSaverTimeoutCustomerChange);
        QSignalSpy general(&CustomizeUI, &CustomizeUI_c::sig_GenSettingChange);
        CustomizeUI.setScreenSaverTimeoutCustomer(seconds);
        QCOMPARE(customer.count(), taken ? 1 : 0);
        QCOMPARE(general.count(), taken ? 1 : 0);
        QCOMPARE(CustomizeUI.getScreenSaverTimeoutCustomer(), taken ? seconds : 60u);
        QCOMPARE(IniText::value(working(), "ScreenSaver/ScreenSaverCustomerTimeout"), QString::number(taken ? seconds : 60u));
        // The operator screens' time-out has its own range.
        CustomizeUI.setScreenSaverTimeoutSetup(900);
        // 900 is the upper end of the operator range and beyond the customers' 600, so this would
        // fail if the wrong pair of limits were used.
        QCOMPARE(CustomizeUI.getScreenSaverTimeoutSetup(), 900u);
        // 30 would do for customers but is below the operator minimum of 60, so the 900 set before
        // stays.
        CustomizeUI.setScreenSaverTimeoutSetup(30);
        QCOMPARE(CustomizeUI.getScreenSaverTimeoutSetup(), 900u);
    }

    void ratios()
    {
        start(shippedText);
        QSignalSpy ratio(&CustomizeUI, &CustomizeUI_c::sig_RatioChanges);
        const QByteArray before = bytes(working());
        // The lists hold seven entries, indices 0 to 6, so 7 is the first index past the end. It
        // must neither extend the lists nor touch the file.
        CustomizeUI.setRatioValue(7, 70);
        CustomizeUI.setRatioName(7, "X");
        QCOMPARE(ratio.count(), 0);
        QCOMPARE(bytes(working()), before);
        // Only the third entry changes, from 60 to 70. The list is one key in the file, so the
        // whole of it is written again and the neighbours are checked too.
        CustomizeUI.setRatioValue(2, 70);
        QCOMPARE(ratio.count(), 1);
        QCOMPARE(CustomizeUI.ratioValues(), QVariantList({100, 75, 70, 50, 133, 167, 200}));
        QCOMPARE(IniText::list(IniText::value(working(), "MainLayout/AspectPercentListValues")),
                 QStringList({"100", "75", "70", "50", "133", "167", "200"}));
        // Index 6 is the last valid one, the counterpart of the refused 7 above.
        CustomizeUI.setRatioName(6, "Tall");
        QCOMPARE(CustomizeUI.ratioNames().at(6), QString("Tall"));
        QCOMPARE(IniText::list(IniText::value(working(), "MainLayout/AspectPercentListNames")).at(6), QString("Tall"));
    }

    // The grid and its margins stay within what their screen offers: a
    // value outside is refused, nothing written, nothing signalled; a file
    // holding one is brought within at load.
    void layoutLimits_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        // The rows stand on both sides of each limit tried: columns 1 and 12 pass while 0 and 13
        // fail, rows 6 passes and 7 fails, a vertical margin of 30 passes and 31 fails.
        QTest::newRow("columns 1") << QByteArray("gridCols") << "MainLayout/Columns" << 1 << true;
        QTest::newRow("columns 12") << QByteArray("gridCols") << "MainLayout/Columns" << 12 << true;
        QTest::newRow("columns 0") << QByteArray("gridCols") << "MainLayout/Columns" << 0 << false;
        QTest::newRow("columns 13") << QByteArray("gridCols") << "MainLayout/Columns" << 13 << false;
        QTest::newRow("columns 255") << QByteArray("gridCols") << "MainLayout/Columns" << 255 << false;
        QTest::newRow("rows 6") << QByteArray("gridRows") << "MainLayout/Rows" << 6 << true;
        QTest::newRow("rows 7") << QByteArray("gridRows") << "MainLayout/Rows" << 7 << false;
        QTest::newRow("rows 255") << QByteArray("gridRows") << "MainLayout/Rows" << 255 << false;
        QTest::newRow("margin 30") << QByteArray("marginVertPercent") << "MainLayout/VertMarginPercent" << 30 << true;
        QTest::newRow("margin 31") << QByteArray("marginVertPercent") << "MainLayout/VertMarginPercent" << 31 << false;
        QTest::newRow("margin 0") << QByteArray("marginHorizPercent") << "MainLayout/HorizMarginPercent" << 0 << false;
    }
    void layoutLimits()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        start(shippedText);
        // Starts from 2, which is valid for all four properties and is not a value in any row. A
        // refused value must leave exactly this 2 behind, and an accepted one is a real change.
        CustomizeUI.setProperty(property.constData(), 2);
        // Made after the first setProperty(), whose own signal would otherwise be counted against
        // the refused rows.
        QSignalSpy general(&CustomizeUI, &CustomizeUI_c::sig_GenSettingChange);
        CustomizeUI.setProperty(property.constData(), value);
        QCOMPARE(CustomizeUI.property(property.constData()).toInt(), accepted ? value : 2);
        QCOMPARE(IniText::value(working(), key), QString::number(accepted ? value : 2));
        // Only refusals are counted. An accepted value sends the general signal for columns but
        // not for margins, as setterRules() shows, so no single number fits the accepted rows.
        if (!accepted)
            QCOMPARE(general.count(), 0);
    }
    void aDamagedGridIsBroughtWithin()
    {
        // Version 3 matches the shipped file, so the damaged values are really loaded and not
        // replaced by the shipped 4 and 2.
        start(shippedText, "[General]\nVersion=3\nSizeTextLine1Translated=true\n[MainLayout]\nColumns=255\nRows=0\n");
        // At load a value is moved to the nearest limit, unlike in the setters, which refuse it:
        // 255 columns become 12 and 0 rows become 1.
        QCOMPARE(CustomizeUI.getGridCols(), 12);
        QCOMPARE(CustomizeUI.getGridRows(), 1);
    }

    void setterRules()
    {
        start(shippedText);
        QSignalSpy cols(&CustomizeUI, &CustomizeUI_c::sig_GridColsChanged);
        QSignalSpy general(&CustomizeUI, &CustomizeUI_c::sig_GenSettingChange);
        CustomizeUI.setGridCols(4); // unchanged
        QCOMPARE(cols.count(), 0);
        CustomizeUI.setGridCols(5);
        QCOMPARE(cols.count(), 1);
        QCOMPARE(general.count(), 1);
        QCOMPARE(IniText::value(working(), "MainLayout/Columns"), QString("5"));

        // Margins signal only themselves.
        CustomizeUI.setMarginVertPercent(20);
        // The count is still the 1 from the change of columns, so the margin added nothing to it
        // although it was written.
        QCOMPARE(general.count(), 1);
        QCOMPARE(IniText::value(working(), "MainLayout/VertMarginPercent"), QString("20"));

        // File-backed flags compare with the file.
        QSignalSpy show(&CustomizeUI, &CustomizeUI_c::sig_BevCompleteShowChange);
        CustomizeUI.setBevCompleteShow(true); // absent reads true
        QCOMPARE(show.count(), 0);
        CustomizeUI.setBevCompleteShow(false);
        QCOMPARE(show.count(), 1);
        QCOMPARE(IniText::value(working(), "BeverageComplete/ShowBeverageComplete"), QString("false"));

        // Without cup images the cup name is shown.
        CustomizeUI.setShowCupName(false);
        // Made after the name was turned off, so the one signal counted below can only come from
        // setUseSizeImages().
        QSignalSpy cupName(&CustomizeUI, &CustomizeUI_c::sig_ShowCupNameChanged);
        CustomizeUI.setUseSizeImages(false); // unchanged, and still turns the name on
        QCOMPARE(cupName.count(), 1);
        QVERIFY(CustomizeUI.getShowCupName());

        QSignalSpy colour(&CustomizeUI, &CustomizeUI_c::sig_ThemeColorChanged);
        // The three numbers are red, green and blue. They are stored as one text in lower case, so
        // 0x12, 0xAB, 0xFF becomes #12abff.
        CustomizeUI.setThemeColor(0x12, 0xAB, 0xFF);
        QCOMPARE(colour.count(), 1);
        QCOMPARE(IniText::value(working(), "Font/Color"), QString("#12abff"));
        QCOMPARE(CustomizeUI.getGreenRGBThemeColor(), 0xAB);

        // Message box: low 8 bits of the stored number.
        start(shippedText + "[MessageBox]\nOptions=258\n");
        // 258 is 256 + 2, and the low 8 bits leave 2.
        QCOMPARE(int(CustomizeUI.getMessageBoxOptions()), 2);
    }

    void fileNameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bad");
        // The answer names each bad character once, however often it occurs, joined by a comma and
        // a blank: the second # adds nothing.
        QTest::newRow("two # and one ?") << "Ab#c#d?e" << "#, ?";
        // Blanks, parentheses, underscores and a single dot inside the name are allowed; an empty
        // answer means that the name can be used.
        QTest::newRow("valid") << "Summer Menu (2)_v1.0" << "";
        QTest::newRow("path separator") << "../x" << "., /";
        QTest::newRow("backslash") << "a\\b" << "\\";
        QTest::newRow("dot") << "." << ".";
        QTest::newRow("dot dot") << ".." << ".";
        // A dot is refused for its place, not as such: at the start here and doubled inside the
        // name in the next row, while the one in v1.0 above passes.
        QTest::newRow("hidden") << ".menu" << ".";
        QTest::newRow("two dots inside") << "a..b" << ".";
        QTest::newRow("slash") << "a/b" << "/";
    }
    void fileNameCheck()
    {
        QFETCH(QString, name);
        QFETCH(QString, bad);
        start(shippedText);
        QCOMPARE(CustomizeUI.checkUnprintableFilenameCharacters(name), bad);
    }

    void videoCheck()
    {
        start(shippedText);
        QCOMPARE(CustomizeUI.getScreenSaverName(), QString("saver.mp4"));
        // The folder exists but is empty, so it is the missing file that makes the check drop the
        // name.
        QDir().mkpath(AppPaths.contentVideosScreenSaversWorkingGet(false));
        CustomizeUI.checkVideoFiles();
        QCOMPARE(CustomizeUI.getScreenSaverName(), QString());
        QCOMPARE(IniText::value(working(), "ScreenSaver/ScreenSaverName"), QString());
        // The file name is appended directly, so the folder path has to end with a slash.
        writeText(AppPaths.contentVideosBrewVideosWorkingGet(false) + "brew.mp4", "x");
        CustomizeUI.checkVideoFiles();
        // No brew video was configured. The check picks the file it finds in the folder, whereas
        // for the screen saver above it only cleared a name.
        QCOMPARE(CustomizeUI.getBrewVideoName(), QString("brew.mp4"));
    }

    // A customer or model change drops every customisation, in every language.
    void customerChangeDropsFile()
    {
        start(shippedText);
        CustomizeUI.setSloganText("Hello");
        CustomizeUI.setSloganText("Hola", "Spanish");
        CustomizeUI.setGridCols(2);
        // Afterwards the settings are those of the shipped file again: 4 columns instead of 2, and
        // no slogan keys, since that file has none.
        CustomizeUI.slotCustomerModelChange();
        const auto ini = IniText::read(working());
        QVERIFY(!ini.contains("BeverageSelect/SloganText_English"));
        QVERIFY(!ini.contains("BeverageSelect/SloganText_Spanish"));
        QCOMPARE(CustomizeUI.getGridCols(), 4);
        QCOMPARE(CustomizeUI.getSloganText(), QString("SELECT YOUR BEVERAGE"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// for its meta-object to be compiled in.
DU_TEST_MAIN(TestCustomizeUI)
#include "tst_customizeui.moc"
