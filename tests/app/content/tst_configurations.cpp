// Configurations and the customer default: the settings file of a
// configuration on the stick and on the machine, the machine's customer-
// default record, names that are no folder names, and the check of the
// customisation's file names after a content reset. Files are read back with
// our own INI reader.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "IniText.h"
#include "Locale.h"
#include "Model.h"
#include "TestRoot.h"
#include "Version.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Truncate replaces the whole text, and the file is closed on return, so the code under test reads
// it complete. QVERIFY in a helper leaves only the helper: a failed open marks the test as failed,
// but the calling test function runs on.
void writeText(const QString &path, const QByteArray &text)
{
    // QFile::open creates a file but no folders, so the parent folders have to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString usbFile(const QString &name) { return AppPaths.usbConfigurationsFolder(false) + name + "/configurationSettings.ini"; }
QString localFile(const QString &name) { return AppPaths.localConfigurationsFolder() + name + "/configurationSettings.ini"; }
// The record has the same file name as a configuration's own file but lies one level higher,
// directly in the configurations folder. It holds the name under CustomerDefaultConfigName, while
// a configuration's file holds the mark CustomerDefaultConfig.
QString record() { return AppPaths.localConfigurationsFolder() + "configurationSettings.ini"; }

// Every file below a folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    // The names are cut by the length of the folder exactly as passed in, so two lists compare
    // only if both calls pass the same string. Empty folders do not appear, since only files are
    // listed.
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size());
    // QDirIterator promises no order; sorted, two lists of the same files are equal.
    out.sort();
    return out;
}

} // namespace

// The tests work on the global CustomizeUI and Locale objects, so what one test sets would carry
// over to the next. init() therefore runs start() before each test function and each data row, and
// the tests then call the store and read the files it wrote.
class TestConfigurations : public QObject
{
    Q_OBJECT

    void start(const QByteArray &shippedFile, const QByteArray &workingFile)
    {
        // The root is cleared before the two files are written, and both files are in place before
        // CustomizeUI.init(), so that it starts from them and from nothing a former test left.
        // Language index 0 picks en_US, the first of the list.
        TestRoot::clear();
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setLanguageIndex(0);
        writeText(CustomizeUI.defaultFilePath(), shippedFile);
        writeText(CustomizeUI.workingFilePath(), workingFile);
        CustomizeUI.init();
    }

private slots:
    // namesThatAreNoFolders counts captured warnings, so the capture has to be on before the first
    // test.
    void initTestCase() { TestRoot::captureWarnings(); }
    // validation() calls start() again with files of its own, which replaces this plain setup.
    void init() { start("[General]\nVersion=1\n", "[General]\nVersion=1\n"); }

    // Exported with the box ticked: the mark and the five export keys on the
    // stick; imported from there: the machine's record names it, announced.
    void exportThenImport()
    {
        QDir().mkpath(AppPaths.usbConfigurationsFolder(false) + "Cafe");
        // Both calls write to the same file of the stick. The size check below shows that the
        // second one keeps the mark set by the first.
        CustomizeUI.setConfigCustomerDefaultAfterUsbExport("Cafe", true);
        CustomizeUI.setExportConfigData("Cafe");
        const QMap<QString, QString> ini = IniText::read(usbFile("Cafe"));
        QCOMPARE(ini.value("CustomerDefaultConfig"), QString("true"));
        QCOMPARE(ini.value("ExportConfigModel"), QString::number(int(Model.modelIdGet())));
        QCOMPARE(ini.value("ExportConfigMachineSN"), Model.serialNumberStringGet());
        // A missing key reads as an empty string, which would equal an empty version in the next
        // line; this check rules that out.
        QVERIFY(!ini.value("ExportConfigMachineSoftwareVersion").isEmpty());
        QCOMPARE(ini.value("ExportConfigMachineSoftwareVersion"), AppVersion.getVersion());
        QCOMPARE(ini.value("ExportConfigMachineProductId"), QString("29"));
        const QDateTime exported = QDateTime::fromString(ini.value("ExportConfigDateTime"), Qt::TextDate);
        // QDateTime::secsTo returns 0 if one of the dates is invalid, so without this check a date
        // that cannot be read would pass the test of the time below.
        QVERIFY2(exported.isValid(), qPrintable(ini.value("ExportConfigDateTime")));
        // The export took its time a little earlier than this line does, and the text holds whole
        // seconds only; a minute leaves room for a slow machine.
        QVERIFY(qAbs(exported.secsTo(QDateTime::currentDateTime())) < 60);
        // One mark and five export keys make 6; a further key in the file would fail here.
        QCOMPARE(ini.size(), 6);
        QVERIFY(CustomizeUI.usbConfigurationIsMarkedAsCustomerDefault("Cafe"));

        QDir().mkpath(AppPaths.localConfigurationsFolder() + "Cafe");
        // The spy starts after the export, so the count of 1 below belongs to the import alone.
        QSignalSpy changed(&CustomizeUI, &CustomizeUI_c::sig_CustomerDefaultConfigChange);
        CustomizeUI.setLastImportedConfig("Cafe");
        CustomizeUI.setConfigCustomerDefaultAfterImport(true, "Cafe");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QString("Cafe"));
        QCOMPARE(IniText::read(record()).value("CustomerDefaultConfigName"), QString("Cafe"));
        QCOMPARE(CustomizeUI.customerDefaultConfig(), QString("Cafe"));
        // The same value through the Qt property, which is looked up by its name at run time.
        QCOMPARE(CustomizeUI.property("customerDefaultConfig").toString(), QString("Cafe"));
        // The stick's file was copied to the machine's configuration.
        QCOMPARE(IniText::read(localFile("Cafe")).value("CustomerDefaultConfig"), QString("true"));
    }

    // No mark in the file (or no file): the record stays as it was.
    void importWithoutMark_data()
    {
        QTest::addColumn<bool>("fromUsb");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("stick, key missing") << true << QByteArray("[General]\nExportConfigModel=1\n");
        QTest::newRow("stick, marked false") << true << QByteArray("[General]\nCustomerDefaultConfig=false\n");
        // A null QByteArray stands for "no file at all"; the test asks isNull(), so an empty but
        // non-null text would still be written as an empty file.
        QTest::newRow("machine, no file") << false << QByteArray();
        QTest::newRow("machine, key missing") << false << QByteArray("[General]\nExportConfigModel=1\n");
    }
    void importWithoutMark()
    {
        QFETCH(bool, fromUsb);
        QFETCH(QByteArray, file);
        // An older name is in the record, so both overwriting and clearing it would show. It is
        // written after CustomizeUI.init(), and the getter is still expected to report it.
        writeText(record(), "[General]\nCustomerDefaultConfigName=Older\n");
        if (!file.isNull())
            writeText(fromUsb ? usbFile("Plain") : localFile("Plain"), file);
        QDir().mkpath(AppPaths.localConfigurationsFolder() + "Plain");
        QSignalSpy changed(&CustomizeUI, &CustomizeUI_c::sig_CustomerDefaultConfigChange);
        CustomizeUI.setConfigCustomerDefaultAfterImport(fromUsb, "Plain");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(CustomizeUI.customerDefaultConfig(), QString("Older"));
        // This asks the stick in every row. In the machine rows the stick has no file for "Plain",
        // and that too has to read as not marked.
        QVERIFY(!CustomizeUI.usbConfigurationIsMarkedAsCustomerDefault("Plain"));
    }

    // The same name twice: written and announced twice; empty clears.
    void customerDefaultAlwaysAnnounced()
    {
        // Setting the same name again still counts here, unlike the label and image setters, which
        // stay silent for an unchanged value.
        QSignalSpy changed(&CustomizeUI, &CustomizeUI_c::sig_CustomerDefaultConfigChange);
        QCOMPARE(CustomizeUI.customerDefaultConfig(), QString());
        CustomizeUI.setCustomerDefaultConfig("Cafe");
        CustomizeUI.setCustomerDefaultConfig("Cafe");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(IniText::read(record()).value("CustomerDefaultConfigName"), QString("Cafe"));
        CustomizeUI.setCustomerDefaultConfig(QString());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(CustomizeUI.customerDefaultConfig(), QString());
    }

    // A name that is no folder name reaches no path: nothing is written
    // anywhere, nothing announced, the mark reads false.
    void namesThatAreNoFolders_data()
    {
        // Joined to a path unchecked, "." and the empty name would lead to the configurations
        // folder itself, on the machine to the customer-default record; ".." would lead to the
        // folder above, and "a/b" to a folder inside another configuration.
        QTest::addColumn<QString>("name");
        QTest::newRow("../x") << "../x";
        QTest::newRow("a/b") << "a/b";
        QTest::newRow(".") << ".";
        QTest::newRow("..") << "..";
        QTest::newRow("empty") << "";
    }
    void namesThatAreNoFolders()
    {
        QFETCH(QString, name);
        const QString usb = AppPaths.usbRoot();
        // With "a" present on both sides, "a/b" lacks only its last folder, so a missing parent
        // cannot be the reason why nothing is written.
        QDir().mkpath(AppPaths.usbConfigurationsFolder(false) + "a");
        QDir().mkpath(AppPaths.localConfigurationsFolder() + "a");
        // A marked file where "../x" would lead from the stick's configurations.
        writeText(usb + "x/configurationSettings.ini", "[General]\nCustomerDefaultConfig=true\n");
        // Taken after all the setup above, so that any difference later comes from the calls under
        // test.
        const QStringList usbBefore = filesBelow(usb);
        const QStringList nvmBefore = filesBelow(AppPaths.nvm());
        QSignalSpy changed(&CustomizeUI, &CustomizeUI_c::sig_CustomerDefaultConfigChange);
        TestRoot::clearCapturedWarnings();
        // Five calls take the name: four that could write and the query of the mark. Each has to
        // warn once, hence the 5 at the end.
        CustomizeUI.setExportConfigData(name);
        CustomizeUI.setConfigCustomerDefaultAfterUsbExport(name, true);
        CustomizeUI.setConfigCustomerDefaultAfterImport(true, name);
        CustomizeUI.setConfigCustomerDefaultAfterImport(false, name);
        // For "../x" the marked file written above would answer true if the name were followed.
        QVERIFY(!CustomizeUI.usbConfigurationIsMarkedAsCustomerDefault(name));
        QCOMPARE(filesBelow(usb), usbBefore);
        QCOMPARE(filesBelow(AppPaths.nvm()), nvmBefore);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(TestRoot::capturedWarnings().filter("is no folder name").size(), 5);
    }

    // After a content reset: each name that no longer names a file of its
    // folder gets the default file's value.
    void validation_data()
    {
        QTest::addColumn<QByteArray>("working");
        QTest::addColumn<QStringList>("files");  // present, relative to the working content folders
        QTest::addColumn<QStringList>("expected"); // key=value of the working file afterwards
        // Both keys lose the same picture but get different values, each from its own section of
        // the default file. DefaultEnd.png is not among the files present, so the default is taken
        // over without its file being there.
        QTest::newRow("removed background: both background keys get the defaults")
            << QByteArray("[BeverageSelect]\nBackgroundName=Mine.png\n[BeverageComplete]\nBackgroundName=Mine.png\n")
            << QStringList{"images/backgrounds/DefaultBack.png"}
            << QStringList{"BeverageSelect/BackgroundName=DefaultBack.png", "BeverageComplete/BackgroundName=DefaultEnd.png"};
        QTest::newRow("present files are kept")
            << QByteArray("[BeverageSelect]\nBackgroundName=Mine.png\n[ScreenSaver]\nScreenSaverName=Saver.avi\n")
            << QStringList{"images/backgrounds/Mine.png", "videos/screensavers/Saver.avi"}
            << QStringList{"BeverageSelect/BackgroundName=Mine.png", "ScreenSaver/ScreenSaverName=Saver.avi"};
        QTest::newRow("logo under the language key only: not examined")
            << QByteArray("[BeverageSelect]\nLogoName_English=Gone.png\n")
            << QStringList{}
            << QStringList{"BeverageSelect/LogoName_English=Gone.png"};
        QTest::newRow("empty names are kept")
            << QByteArray("[BeverageSelect]\nBackgroundName=\n[ScreenSaver]\nScreenSaverName=\n")
            << QStringList{}
            << QStringList{"BeverageSelect/BackgroundName=", "ScreenSaver/ScreenSaverName="};
        // The file images/logo.png does exist where "../logo.png" leads from the icons folder, so
        // a mere test for existence would keep the name. The default goes to LogoName_English,
        // though the name was read from LogoName.
        QTest::newRow("a name that climbs out of its folder is replaced")
            << QByteArray("[BeverageSelect]\nLogoName=../logo.png\n")
            << QStringList{"images/logo.png"}
            << QStringList{"BeverageSelect/LogoName_English=DefaultLogo.png"};
        QTest::newRow("missing screen saver and overlay")
            << QByteArray("[ScreenSaver]\nScreenSaverName=Gone.avi\n[BeverageComplete]\nOverlayName=Gone.png\n")
            << QStringList{}
            << QStringList{"ScreenSaver/ScreenSaverName=DefaultSaver.avi", "BeverageComplete/OverlayName_English=DefaultOverlay.png"};
    }
    void validation()
    {
        QFETCH(QByteArray, working);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        start("[General]\nVersion=1\n[BeverageSelect]\nLogoName=DefaultLogo.png\nBackgroundName=DefaultBack.png\n"
              "[ScreenSaver]\nScreenSaverName=DefaultSaver.avi\n"
              "[BeverageComplete]\nOverlayName=DefaultOverlay.png\nBackgroundName=DefaultEnd.png\n",
              "[General]\nVersion=1\n" + working);
        // All four folders exist even in rows without files, so a name is replaced because its
        // file is missing and not because the folder is.
        for (const QString &folder : {AppPaths.contentImagesIconsWorkingGet(false), AppPaths.contentImagesBackgroundsWorkingGet(false),
                                      AppPaths.contentVideosScreenSaversWorkingGet(false), AppPaths.contentImagesOverlaysWorkingGet(false)})
            QDir().mkpath(folder);
        // The paths are relative to nvm(), and the content is a single letter: only the presence
        // of a file matters, not whether it is a picture or a video.
        for (const QString &f : files)
            writeText(AppPaths.nvm() + f, "x");
        CustomizeUI.validateCustomizations();
        const QMap<QString, QString> ini = IniText::read(CustomizeUI.workingFilePath());
        for (const QString &kv : expected) {
            // The key is the part before the first "=". The "<absent>" default tells a missing key
            // from an empty value: "BeverageSelect/BackgroundName=" matches only if the key is
            // still there with nothing in it.
            const QString key = kv.section('=', 0, 0);
            QCOMPARE(key + "=" + ini.value(key, "<absent>"), kv);
        }
    }
};

DU_TEST_MAIN(TestConfigurations)
#include "tst_configurations.moc"
