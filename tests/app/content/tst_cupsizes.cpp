// Cup-size labels and images per locale in the customisation store: the
// one-time copy of the shipped translations, the group rule, defaults,
// setters and the per-language reads, checked with our own INI reader.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "IniText.h"
#include "Locale.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString working() { return CustomizeUI.workingFilePath(); }
QString shipped() { return CustomizeUI.defaultFilePath(); }

// A failed QVERIFY ends this helper but not its caller; the test is marked as failed and goes on.
// The file is closed on return, before the store reads it.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The raw bytes rather than the parsed keys, so that a rewrite that changes only the layout or
// order of the file is noticed too. A file that cannot be opened gives an empty array.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only French is shipped here, with five hot labels and one iced label; Spanish has no group, so
// its labels have to come from the fallback names. The backslash in a key separates sub-groups as
// QSettings writes them, and the tests look such a key up with "/".
const QByteArray shippedText = "[General]\nVersion=1\n"
                               "[SizeStartScreen_fr_CA]\n"
                               "SizeTextLine1\\Size1=Petit\nSizeTextLine1\\Size2=Moyen\nSizeTextLine1\\Size3=Grand\n"
                               "SizeTextLine1\\Size4=Très grand\nSizeTextLine1\\Size5=Carafe\n"
                               "SizeTextLine1Iced\\Size1=Petit glacé\n";

// The gaps are deliberate parts of the tests: the hot images lack Size3, the iced images and iced
// labels have Size1 only. The hot labels are complete.
const QByteArray englishGroup = "[SizeStartScreen_en_US]\n"
                                "SizeImageName\\Size1=cup1.png\nSizeImageName\\Size2=cup2.png\nSizeImageName\\Size4=cup4.png\n"
                                "SizeImageName\\Size5=cup5.png\n"
                                "SizeImageNameIced\\Size1=ice1.png\n"
                                "SizeTextLine1\\Size1=Short\nSizeTextLine1\\Size2=Tall\nSizeTextLine1\\Size3=Grande\n"
                                "SizeTextLine1\\Size4=Venti\nSizeTextLine1\\Size5=Pot\n"
                                "SizeTextLine1Iced\\Size1=Iced Short\n";

// Each of the four sets has Size1 only, with texts that differ from the English ones, so a read
// shows which group it came from.
const QByteArray spanishGroup = "[SizeStartScreen_es_US]\n"
                                "SizeImageName\\Size1=taza1.png\nSizeImageNameIced\\Size1=hielo1.png\n"
                                "SizeTextLine1\\Size1=Chico\nSizeTextLine1Iced\\Size1=Chico helado\n";

} // namespace

// Each test calls start() itself with the working file it needs, then checks both what the global
// CustomizeUI reports and what stands in the file. The shipped text is the same throughout, except
// in shippedDefaults, which takes the real one.
class TestCupSizes : public QObject
{
    Q_OBJECT

    void start(const QByteArray &workingFile, const QStringList &locales = {"en_US", "es_US", "fr_CA"})
    {
        // The files are written between clearing the root and CustomizeUI.init(), because init()
        // acts on them: it runs the one-time copy and fills new groups. The locale list comes
        // before it too, since the copy goes through the configured locales.
        TestRoot::clear();
        Locale.init();
        Locale.setLocaleList(locales);
        Locale.setLanguageIndex(0);
        writeText(shipped(), shippedText);
        // A null array leaves the working file out altogether, as on a first start; an empty
        // non-null one would create an empty file.
        if (!workingFile.isNull())
            writeText(working(), workingFile);
        CustomizeUI.init();
    }

private slots:
    // Without the flag the shipped labels of every configured locale but
    // English overwrite the working ones; missing shipped keys get the
    // fallback names; then the flag is set and the copy never runs again.
    void oneTimeCopy()
    {
        // The flag SizeTextLine1Translated is absent, so the copy runs. "Mon petit" is there to be
        // overwritten by the shipped "Petit".
        start("[General]\nVersion=1\n[SizeStartScreen_fr_CA]\nSizeTextLine1\\Size1=Mon petit\n" + englishGroup);
        auto ini = IniText::read(working());
        QCOMPARE(ini.value("SizeTextLine1Translated"), QString("true"));
        QCOMPARE(ini.value("SizeStartScreen_fr_CA/SizeTextLine1/Size1"), QString("Petit"));
        QCOMPARE(ini.value("SizeStartScreen_fr_CA/SizeTextLine1/Size4"), QString("Très grand"));
        QCOMPARE(ini.value("SizeStartScreen_fr_CA/SizeTextLine1Iced/Size1"), QString("Petit glacé"));
        // The shipped French group has only Size1 among the iced labels, so Size3 gets the
        // fallback. It is "large" in lower case, unlike the "Large" of a new group's defaults, and
        // the comparison heeds case.
        QCOMPARE(ini.value("SizeStartScreen_fr_CA/SizeTextLine1Iced/Size3"), QString("large"));
        QCOMPARE(ini.value("SizeStartScreen_es_US/SizeTextLine1/Size3"), QString("large"));
        QCOMPARE(ini.value("SizeStartScreen_es_US/SizeTextLine1/Size4"), QString("Extra Large"));
        // English is never copied.
        QCOMPARE(ini.value("SizeStartScreen_en_US/SizeTextLine1/Size1"), QString("Short"));

        // A second init() finds the flag set. Had the copy run again, "Mini" would have been
        // replaced by "Petit".
        CustomizeUI.setSize1LabelsLine1("Mini", false, "fr");
        CustomizeUI.init();
        QCOMPARE(IniText::value(working(), "SizeStartScreen_fr_CA/SizeTextLine1/Size1"), QString("Mini"));
    }

    // A locale without a group of its own reads and writes the English group.
    void localeWithoutGroupUsesEnglish()
    {
        // The flag is set in advance, so the one-time copy adds no groups of its own and de_DE
        // stays without one.
        start("[General]\nVersion=1\nSizeTextLine1Translated=true\n" + englishGroup, {"en_US", "es_US", "de_DE"});
        Locale.setLanguageIndex(2);
        // Checks the premise: if index 2 were not German, the English texts below would prove
        // nothing.
        QCOMPARE(Locale.localeName(), QString("de_DE"));
        QCOMPARE(CustomizeUI.sizeLabelsLine1Hot().first().toString(), QString("Short"));
        QCOMPARE(CustomizeUI.size1ImageNameHot(), QString("cup1.png"));
        // The write follows the same rule as the read: the new name lands in the English group,
        // and no German group comes into being through it.
        CustomizeUI.setSize2ImageName("other.png", false);
        const auto ini = IniText::read(working());
        QCOMPARE(ini.value("SizeStartScreen_en_US/SizeImageName/Size2"), QString("other.png"));
        QVERIFY(!ini.contains("SizeStartScreen_de_DE/SizeImageName/Size2"));
    }

    // A set whose first key exists keeps its gaps: they show the default name
    // and are not written.
    void missingImageShowsDefault()
    {
        // The English group has Size1 in both image sets, so neither set counts as new, and init()
        // leaves its missing sizes alone.
        start("[General]\nVersion=1\nSizeTextLine1Translated=true\n" + englishGroup);
        QCOMPARE(CustomizeUI.size3ImageNameHot(), QString("QuelmCup_large.png"));
        QCOMPARE(CustomizeUI.size2ImageNameIced(), QString("QuelmCup_medium_ice.png"));
        const auto ini = IniText::read(working());
        QVERIFY(!ini.contains("SizeStartScreen_en_US/SizeImageName/Size3"));
        QVERIFY(!ini.contains("SizeStartScreen_en_US/SizeImageNameIced/Size2"));
        // Five hot names, then five iced ones, each in order of size. The gaps count with their
        // default names: one among the hot images and four among the iced ones, beside the five
        // names from the file.
        QCOMPARE(CustomizeUI.cupImagesUsed(),
                 QStringList({"cup1.png", "cup2.png", "QuelmCup_large.png", "cup4.png", "cup5.png", "ice1.png",
                              "QuelmCup_medium_ice.png", "QuelmCup_large_ice.png", "QuelmCup_exlarge_ice.png",
                              "QuelmCup_carafe_ice.png"}));
    }

    // A new locale group gets every default written once.
    void newGroupGetsDefaults()
    {
        // No working file at all, so the English group is new and every set in it is filled, in
        // contrast to the gaps kept in missingImageShowsDefault.
        start(QByteArray());
        const auto ini = IniText::read(working());
        QCOMPARE(ini.value("SizeStartScreen_en_US/SizeImageName/Size4"), QString("QuelmCup_exlarge.png"));
        QCOMPARE(ini.value("SizeStartScreen_en_US/SizeImageNameIced/Size5"), QString("QuelmCup_carafe_ice.png"));
        QCOMPARE(ini.value("SizeStartScreen_en_US/SizeTextLine1/Size4"), QString("Extra Large"));
        QCOMPARE(ini.value("SizeStartScreen_en_US/SizeTextLine1Iced/Size5"), QString("Carafe"));
        // Five hot and five iced defaults; the iced names differ from the hot ones by "_ice", so
        // none of them coincide.
        QCOMPARE(CustomizeUI.cupImagesUsed().size(), 10);
        QCOMPARE(CustomizeUI.sizeLabels(true), QStringList({"Small", "Medium", "Large", "Extra Large", "Carafe"}));
    }

    // A setter compares with the stored text of the language it is given, or of the current locale
    // if none is given. An equal text causes neither a signal nor a write; a different one is
    // written and announced once, even if the language shown is another.
    void labelSetters()
    {
        start("[General]\nVersion=1\nSizeTextLine1Translated=true\n" + englishGroup + spanishGroup);
        QSignalSpy labels(&CustomizeUI, &CustomizeUI_c::sig_SizeLabelsLineChanged);
        QSignalSpy general(&CustomizeUI, &CustomizeUI_c::sig_GenSettingChange);
        // Taken after init(), so that only the setter call could change the file.
        const QByteArray before = bytes(working());
        CustomizeUI.setSize2LabelsLine1("Tall", false); // its current text
        QCOMPARE(labels.count(), 0);
        QCOMPARE(bytes(working()), before);

        CustomizeUI.setSize2LabelsLine1("Medium Tall", false);
        QCOMPARE(labels.count(), 1);
        QCOMPARE(general.count(), 1);
        // The list counts from 0, so Size2 is at index 1.
        QCOMPARE(CustomizeUI.sizeLabelsLine1Hot().at(1).toString(), QString("Medium Tall"));
        QCOMPARE(IniText::value(working(), "SizeStartScreen_en_US/SizeTextLine1/Size2"), QString("Medium Tall"));

        // The cloud sets the Spanish label while English is shown: the
        // Spanish group changes, the English list does not.
        CustomizeUI.setSize1LabelsLine1("Pequeño", false, "es");
        // The signal comes even though the list shown is unchanged; the two checks of "Short"
        // below prove that English stayed as it was.
        QCOMPARE(labels.count(), 2);
        QCOMPARE(IniText::value(working(), "SizeStartScreen_es_US/SizeTextLine1/Size1"), QString("Pequeño"));
        QCOMPARE(CustomizeUI.sizeLabelsLine1Hot().at(0).toString(), QString("Short"));
        QCOMPARE(IniText::value(working(), "SizeStartScreen_en_US/SizeTextLine1/Size1"), QString("Short"));
        // Compared with the Spanish value, not with the English list.
        CustomizeUI.setSize1LabelsLine1("Pequeño", false, "es");
        QCOMPARE(labels.count(), 2);
        // "Short" is the current English text but not the Spanish one, which is "Pequeño" by now.
        // A comparison with the list shown would drop this call and leave the count at 2.
        CustomizeUI.setSize1LabelsLine1("Short", false, "es");
        QCOMPARE(labels.count(), 3);
        QCOMPARE(IniText::value(working(), "SizeStartScreen_es_US/SizeTextLine1/Size1"), QString("Short"));

        // Iced labels go to their own keys.
        CustomizeUI.setSize1LabelsLine1("Cold Short", true);
        QCOMPARE(IniText::value(working(), "SizeStartScreen_en_US/SizeTextLine1Iced/Size1"), QString("Cold Short"));

        // After switching to Spanish the Spanish group is shown.
        Locale.setLanguageIndex(1);
        // "Short" is the text set for Spanish above, so the label alone could also be the English
        // one; the image name taza1.png settles that the Spanish group is read.
        QCOMPARE(CustomizeUI.sizeLabelsLine1Hot().at(0).toString(), QString("Short"));
        QCOMPARE(CustomizeUI.size1ImageNameHot(), QString("taza1.png"));
    }

    // The index counts from 0: 4 is Size5, "Pot", and 5 is past the end and gives an empty string.
    // A missing label is empty too, whereas a missing image name shows its default.
    void perLanguageReads()
    {
        start("[General]\nVersion=1\nSizeTextLine1Translated=true\n" + englishGroup + spanishGroup);
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangHot(0, "es"), QString("Chico"));
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangIced(0, "es"), QString("Chico helado"));
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangHot(4, "en"), QString("Pot"));
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangHot(5, "en"), QString());
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangHot(1, "es"), QString()); // missing key
        // An unknown code means the current locale (English here).
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangHot(0, "de"), QString("Short"));
        Locale.setLanguageIndex(1);
        // The same unknown code gives another text after the switch, so the fallback follows the
        // current locale and is not fixed to English.
        QCOMPARE(CustomizeUI.getSizeLabelsLinesPerLangHot(0, "de"), QString("Chico"));
    }

    void imageSetterAndFolder()
    {
        start("[General]\nVersion=1\nSizeTextLine1Translated=true\n" + englishGroup);
        QSignalSpy images(&CustomizeUI, &CustomizeUI_c::sig_SizeImageNameChanged);
        // The name it already has: no signal, as with the labels.
        CustomizeUI.setSize1ImageName("cup1.png", false);
        QCOMPARE(images.count(), 0);
        CustomizeUI.setSize5ImageName("big_ice.png", true);
        QCOMPARE(images.count(), 1);
        QCOMPARE(CustomizeUI.size5ImageNameIced(), QString("big_ice.png"));
        QCOMPARE(IniText::value(working(), "SizeStartScreen_en_US/SizeImageNameIced/Size5"), QString("big_ice.png"));

        const QString folder = AppPaths.contentImagesCupSizesWorkingGet(false);
        // The content is no real image, so the list goes by the ending alone. Upper and lower case
        // count as equal, both in the endings (b.PNG is taken) and in the order: by character code
        // "C.jpg" would come first.
        for (const char *name : {"b.PNG", "a.jpeg", "C.jpg", "notes.txt", "d.png"})
            writeText(folder + name, "x");
        QCOMPARE(CustomizeUI.cupImages(), QStringList({"a.jpeg", "b.PNG", "C.jpg", "d.png"}));
    }

    // The shipped file and images: every default image name has its drawing,
    // the limits allow a time-out, and the first start shows Spanish labels.
    void shippedDefaults()
    {
        // start() is not used, because it would write the short shipped text of this test; here
        // the store meets the real default file and no working file.
        TestRoot::clear();
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setLanguageIndex(0);
        const QString source = qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini";
        // QFile::copy creates no folders and does not overwrite an existing file, so the folder is
        // made first and the root has to be cleared before.
        QDir().mkpath(QFileInfo(shipped()).absolutePath());
        QVERIFY(QFile::copy(source, shipped()));
        CustomizeUI.init();
        // Strictly greater: with equal limits there would be no range left to choose a time-out
        // from.
        QVERIFY(CustomizeUI.getScreenSaverTimeoutCustomerMax() > CustomizeUI.getScreenSaverTimeoutCustomerMin());
        QVERIFY(CustomizeUI.getScreenSaverTimeoutSetupMax() > CustomizeUI.getScreenSaverTimeoutSetupMin());
        const QString images = qEnvironmentVariable("DU_BINARY_DIR") + "/resources/cupSizes/";
        for (const QString &name : CustomizeUI.cupImagesUsed()) {
            // QImage is null if the file is missing or cannot be decoded, so this proves a
            // readable drawing and not just a file of that name.
            QImage image(images + name);
            QVERIFY2(!image.isNull(), qPrintable(name));
        }
        QCOMPARE(CustomizeUI.sizeLabels(false), QStringList({"Small", "Medium", "Large", "Extra Large", "Carafe"}));
        Locale.setLanguageIndex(1);
        // This label is not among the fallback names, so it has to come from the Spanish group of
        // the shipped file.
        QCOMPARE(CustomizeUI.sizeLabelsLine1Hot().at(0).toString(), QString("Pequeño"));
        Locale.setLanguageIndex(2);
        // Index 3 is Size4. The label is translated, while the image name below is the same
        // default as for the other languages.
        QCOMPARE(CustomizeUI.sizeLabelsLine1Hot().at(3).toString(), QString("Très grand"));
        QCOMPARE(CustomizeUI.size1ImageNameIced(), QString("QuelmCup_small_ice.png"));
    }
};

DU_TEST_GUI_MAIN(TestCupSizes)
#include "tst_cupsizes.moc"
