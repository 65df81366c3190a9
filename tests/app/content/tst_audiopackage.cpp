// The audio prompt package over fixture voices: the update from recipes and
// labels (names with marks, texts taken over, converted volumes, prices),
// the verification of the recordings, the shipped index's version rules and
// obsolete groups, a damaged index; the recording template and its import
// (read back with Python's csv module), export, import and factory reset
// compared with "diff -r", and names from an index that are not plain file
// names. Prompt indexes are read with our own reader (IniText::readQt).
#include "AccessibilityFixture.h"
#include "USB_IO.h"

using namespace AccessibilityFixture;

namespace {
bool g_stick = true;
bool stickPresent() { return g_stick; }

const QString voice = QStringLiteral("Female Voice Medium");
const QStringList sizeLabels = {"Small", "Medium", "Large", "Extra Large", "Carafe"};
} // namespace

class TestAudioPackage : public QObject
{
    Q_OBJECT

    QScopedPointer<Accessibility_c> service;

    static QString recording(const QString &name, const QString &v = voice) { return voiceFolder(v) + name; }
    static QMap<QString, QString> index(const QString &v = voice) { return IniText::readQt(indexPath(v)); }

    // The index's size prompts for the shipped labels, each with its file.
    static QList<QPair<QString, QVariant>> sizePrompts(const QString &v = voice)
    {
        QList<QPair<QString, QVariant>> out;
        for (int i = 0; i < 5; ++i) {
            const QString file = Accessibility_c::convertNewTextStrToGrpId(sizeLabels.at(i)) + ".mp3";
            for (const QString &kind : {QString("CupNameHot_"), QString("CupNameIced_")}) {
                const QString g = kind + QString::number(i);
                out << qMakePair(g + "/AudioFileName", QVariant(file)) << qMakePair(g + "/Text", QVariant(sizeLabels.at(i)))
                    << qMakePair(g + "/Alert", QVariant("")) << qMakePair(g + "/Type", QVariant("Size"));
            }
            writeFile(recording(file, v), "mp3");
        }
        return out;
    }

    // A fresh machine: the line (low: cable in, so audio and visual
    // accessibility on), the shipped customisation with no values shown,
    // these recipes.
    static void prepare(char line, const QList<RecipeSpec> &recipes)
    {
        setLines(line);
        initCustomizeUI();
        CustomizeUI.setShowVolume(false);
        CustomizeUI.setShowCalories(false);
        CustomizeUI.setShowPrice(false);
        initLibrary(recipes);
    }

    // The service initialised on the voice prepared.
    Accessibility_c *launch()
    {
        writeFile(workingFile(), "[General]\nVersion=0\nAudioAltSetName=Female Voice Medium\n");
        service.reset(new Accessibility_c);
        service->init();
        return service.data();
    }

    // Cable in, these recipes, one voice with this index (and the shipped
    // size labels' prompts with their recordings).
    Accessibility_c *start(const QList<RecipeSpec> &recipes, QList<QPair<QString, QVariant>> prompts, bool withSizes = true)
    {
        prepare('0', recipes);
        prompts.prepend(qMakePair(QString("Version"), QVariant("1")));
        if (withSizes)
            prompts << sizePrompts();
        writeIndex(indexPath(), prompts);
        return launch();
    }

    // The shipped package of the build for en_US, as the software package
    // puts it in the application folder.
    static void installShippedPackage()
    {
        const QString built = qEnvironmentVariable("DU_BINARY_DIR") + "/resources/audio/en_US/" + voice + "/";
        QVERIFY2(QFileInfo(built + "audioPrompts.ini").isFile(), qPrintable(built));
        const QString shipped = AppPaths.audioDefault(true) + voice + "/";
        QVERIFY(QDir().mkpath(shipped));
        for (const QString &f : QDir(built).entryList(QDir::Files))
            QVERIFY(QFile::copy(built + f, shipped + f));
    }

private slots:
    void initTestCase()
    {
        initServices();
        USB_IO_c::setPresenceSource(stickPresent);
        TestRoot::captureWarnings();
    }

    void init()
    {
        service.reset();
        TestRoot::clear();
        TestRoot::clearCapturedWarnings();
        // The stand-in stick: its mount folder, there as a mounted stick's is
        // (folders on the stick are made only below it).
        QVERIFY(QDir().mkpath(AppPaths.usbMount()));
        g_stick = true;
        Locale.setMeasurementUnits(Locale_c::US);
    }

    // A new recipe "Café Latte™" (id CafeLatte): a text group of its own
    // needing a recording, the recipe's group pointing to it; the package
    // is not in order until the recording comes back through the template.
    void newRecipeNameNeedsARecording()
    {
        Accessibility_c *a = start({{"CafeLatte", QString::fromUtf8("Caf\u00e9 Latte\u2122")}}, {});
        a->updateAudioPackage();
        QMap<QString, QString> ini = index();
        const QString text = QString::fromUtf8("Caf\u00e9 Latte");
        const QString group = QString::fromUtf8("Caf\u00e9_Latte");
        QCOMPARE(ini.value(group + "/AudioFileName"), group + ".mp3");
        QCOMPARE(ini.value(group + "/Text"), text);
        QCOMPARE(ini.value(group + "/Alert"), QString("Needs Updated - New/Mismatch"));
        QCOMPARE(ini.value(group + "/Type"), QString("Custom-RecipeName"));
        QCOMPARE(ini.value("CafeLatte/AudioFileName"), group + ".mp3");
        QCOMPARE(ini.value("CafeLatte/Text"), text);
        QVERIFY(ini.contains("CafeLatte/Alert"));
        QCOMPARE(ini.value("CafeLatte/Alert"), QString());
        QCOMPARE(ini.value("CafeLatte/Type"), QString("Recipe"));
        QVERIFY(!a->checkForAudioConfigErrors());

        // The recording, made from the template, comes back.
        QCOMPARE(a->generateAudioFileTemplate(true), int(Accessibility_c::GENERATE_SUCCESS));
        const QString stickVoice = AppPaths.audioBaseUSB() + "en_US/" + voice + "/";
        QVERIFY(writeFile(stickVoice + group + ".mp3", "recorded"));
        QVERIFY(a->updateAudioFilesFromTemplate());
        QCOMPARE(readFile(recording(group + ".mp3")), QByteArray("recorded"));
        ini = index();
        QCOMPARE(ini.value(group + "/Alert"), QString());
        QVERIFY(a->checkForAudioConfigErrors());
    }

    // A text the index already speaks is taken over: by a recipe of the
    // same name (ignoring case) and by a size label; no new text group.
    void knownTextReused()
    {
        Accessibility_c *a = start({{"Mocha", "mocha special"}},
                                   {{"Prompt1/AudioFileName", "Mocha1.mp3"}, {"Prompt1/Text", "Mocha Special"}, {"Prompt1/Type", "BuiltIn"},
                                    {"Prompt2/AudioFileName", "Tiny.mp3"}, {"Prompt2/Text", "SMALL"}, {"Prompt2/Type", "BuiltIn"}},
                                   false);
        a->updateAudioPackage();
        const QMap<QString, QString> ini = index();
        QCOMPARE(ini.value("Mocha/AudioFileName"), QString("Mocha1.mp3"));
        QCOMPARE(ini.value("Mocha/Text"), QString("Mocha Special"));
        QCOMPARE(ini.value("Mocha/Type"), QString("Recipe"));
        QCOMPARE(ini.value("CupNameHot_0/AudioFileName"), QString("Tiny.mp3"));
        QCOMPARE(ini.value("CupNameHot_0/Text"), QString("Small"));
        QCOMPARE(ini.value("CupNameIced_0/AudioFileName"), QString("Tiny.mp3"));
        QVERIFY(!ini.contains("mocha_special/Text"));
        QVERIFY(!ini.contains("Small/Text"));
        // The other labels are new texts.
        QCOMPARE(ini.value("Medium/Type"), QString("Custom-SizeName"));
        QCOMPARE(ini.value("CupNameHot_1/Alert"), QString("Needs Updated - New/Mismatch"));
    }

    // Volume, calorie and price prompts; their "-Inactive" forms while the
    // values are not shown; converted ounces keep one decimal, so their
    // missing recording reads as not shown.
    void valuePrompts_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("volume"); // stored ounces
        QTest::addColumn<bool>("showVolume");
        QTest::addColumn<QString>("ozKey");
        QTest::addColumn<QString>("ozFile");
        QTest::addColumn<QString>("ozText");
        QTest::addColumn<QString>("ozAlertAfterCheck");
        QTest::addColumn<QString>("mlKey");
        QTest::addColumn<QString>("mlText");
        QTest::addColumn<QString>("mlAlertAfterCheck");
        QTest::newRow("metric 355 shown") << true << "12.004" << true << "12.0oz" << "12_0oz.mp3" << "12.0 ounce"
                                         << "Needs Updated - Missing File-Inactive" << "355ml" << "355 milliliter"
                                         << "Needs Updated - New/Mismatch";
        QTest::newRow("US 12 shown") << false << "12" << true << "12oz" << "12oz.mp3" << "12 ounce"
                                    << "Needs Updated - Missing File" << "355ml" << "355 milliliter" << "Needs Updated - New/Mismatch";
        QTest::newRow("US 12 hidden") << false << "12" << false << "12oz" << "12oz.mp3" << "12 ounce"
                                     << "Needs Updated - Missing File-Inactive" << "355ml" << "355 milliliter"
                                     << "Needs Updated - New/Mismatch-Inactive";
    }
    void valuePrompts()
    {
        QFETCH(bool, metric);
        QFETCH(QString, volume);
        QFETCH(bool, showVolume);
        QFETCH(QString, ozKey);
        QFETCH(QString, mlKey);
        Locale.setMeasurementUnits(metric ? Locale_c::Metric : Locale_c::US);
        RecipeSpec latte{"Latte", "Latte", volume, "150", "2.50"};
        Accessibility_c *a = start({latte}, {{"Latte/AudioFileName", "Latte.mp3"}, {"Latte/Text", "Latte"}, {"Latte/Type", "Recipe"}});
        writeFile(recording("Latte.mp3"), "mp3");
        writeFile(recording("355ml.mp3"), "mp3"); // the millilitre prompt is recorded
        CustomizeUI.setShowVolume(showVolume);
        a->updateAudioPackage();
        QMap<QString, QString> ini = index();
        QTEST(ini.value(ozKey + "/AudioFileName"), "ozFile");
        QTEST(ini.value(ozKey + "/Text"), "ozText");
        QCOMPARE(ini.value(ozKey + "/Type"), QString("Custom-Volume"));
        QCOMPARE(ini.value(mlKey + "/AudioFileName"), mlKey + ".mp3");
        QTEST(ini.value(mlKey + "/Text"), "mlText");
        QCOMPARE(ini.value("150calorie/AudioFileName"), QString("150calorie.mp3"));
        QCOMPARE(ini.value("150calorie/Text"), QString("150 calorie"));
        QCOMPARE(ini.value("150calorie/Alert"), QString("Needs Updated - New/Mismatch-Inactive"));
        QCOMPARE(ini.value("2.50/AudioFileName"), QString("2_50.mp3"));
        QCOMPARE(ini.value("2.50/Text"), QString("$2.50"));
        QCOMPARE(ini.value("2.50/Type"), QString("Custom-Price"));
        QCOMPARE(ini.value("2.50/Alert"), QString("Needs Updated - New/Mismatch-Inactive"));

        const bool inOrder = a->checkForAudioConfigErrors();
        ini = index();
        QTEST(ini.value(ozKey + "/Alert"), "ozAlertAfterCheck");
        QTEST(ini.value(mlKey + "/Alert"), "mlAlertAfterCheck"); // its recording is there; "New" stays
        QCOMPARE(ini.value("2.50/Alert"), QString("Needs Updated - Missing File-Inactive"));
        QCOMPARE(ini.value("150calorie/Alert"), QString("Needs Updated - Missing File-Inactive"));
        QCOMPARE(inOrder, !showVolume);

        // A second update creates neither again and changes no alert.
        const QByteArray before = readFile(indexPath());
        a->updateAudioPackage();
        QCOMPARE(readFile(indexPath()), before);
    }

    // Prices with neither prices shown nor the card reader on: a missing
    // recording leaves the package in order; with prices shown it does not.
    void priceShownOrNot()
    {
        RecipeSpec latte{"Latte", "Latte", "8", "0", "2.50"};
        Accessibility_c *a = start({latte}, {{"Latte/AudioFileName", "Latte.mp3"}, {"Latte/Text", "Latte"}, {"Latte/Type", "Recipe"}});
        writeFile(recording("Latte.mp3"), "mp3");
        a->updateAudioPackage();
        QVERIFY(a->checkForAudioConfigErrors());
        QVERIFY(a->isPriceUsed("$2.50") == false);
        CustomizeUI.setShowPrice(true);
        QVERIFY(a->isPriceUsed("$2.50"));
        QVERIFY(!a->checkForAudioConfigErrors());
        QCOMPARE(index().value("2.50/Alert"), QString("Needs Updated - Missing File"));
        writeFile(recording("2_50.mp3"), "mp3");
        QVERIFY(a->checkForAudioConfigErrors());
        QCOMPARE(index().value("2.50/Alert"), QString());
    }

    // A prompt whose recording is missing takes over the recording of
    // another prompt with the same text (ignoring case).
    void missingRecordingTakenOver()
    {
        Accessibility_c *a = start({}, {{"Mine/AudioFileName", "mine.mp3"}, {"Mine/Text", "Hello"},
                                        {"Mine/Alert", "Needs Updated - Missing File"}, {"Mine/Type", "BuiltIn"},
                                        {"Other/AudioFileName", "other.mp3"}, {"Other/Text", "HELLO"}, {"Other/Type", "BuiltIn"}});
        writeFile(recording("other.mp3"), "mp3");
        QVERIFY(a->checkForAudioConfigErrors());
        const QMap<QString, QString> ini = index();
        QCOMPARE(ini.value("Mine/AudioFileName"), QString("other.mp3"));
        QCOMPARE(ini.value("Mine/Alert"), QString());
    }

    // Selecting a voice: only a voice folder's name; asking for the folder
    // of an unknown voice selects the first voice and commits it.
    void voiceSelection()
    {
        Accessibility_c *a = start({}, {});
        QVERIFY(QDir().mkpath(voiceFolder("Male Voice Low")));
        a->setAudioSetName("No Such Voice");
        QCOMPARE(a->getAudioSetName(), voice);
        a->setAudioSetName("Male Voice Low");
        QCOMPARE(a->getAudioSetName(), QString("Male Voice Low"));
        QVERIFY(a->modifiedAccessibility()); // not committed
        const QString first = a->getAudioSetNames().first();
        QCOMPARE(a->getAudioSetDir("No Such Voice"), first);
        QCOMPARE(a->getAudioSetName(), first);
        QVERIFY(!a->modifiedAccessibility());
        QCOMPARE(IniText::value(workingFile(), "AudioAltSetName"), first);
    }

    // With the audio feature off nothing is looked at or written.
    void audioOffPasses()
    {
        prepare('1', {{"A", "Alpha"}}); // cable out: automatic configuration leaves audio off
        writeIndex(indexPath(), {{"Version", "1"}, {"X/AudioFileName", "missing.mp3"}, {"X/Text", "x"}, {"X/Alert", ""}});
        launch();
        const QByteArray before = readFile(indexPath());
        QVERIFY(service->checkForAudioConfigErrors());
        QCOMPARE(readFile(indexPath()), before);
    }

    // Opening the index at init against the shipped one of the voice.
    void versionRules_data()
    {
        QTest::addColumn<QString>("working");   // working "Version", "" for none
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("version");   // afterwards
        QTest::addColumn<bool>("ownKept");      // the working index's own prompt
        QTest::newRow("older: replaced") << "0" << true << "1" << false;
        QTest::newRow("-1: kept, version taken") << "-1" << true << "1" << true;
        QTest::newRow("same: kept") << "1" << true << "1" << true;
        QTest::newRow("no shipped index: kept") << "0" << false << "0" << true;
    }
    void versionRules()
    {
        QFETCH(QString, working);
        QFETCH(bool, shipped);
        prepare('1', {});
        if (shipped)
            installShippedPackage();
        QList<QPair<QString, QVariant>> own = {{"Own/AudioFileName", "Own.mp3"}, {"Own/Text", "own"},
                                               {"Varrow's_Blend/AudioFileName", "Varrow's_Blend.mp3"},
                                               {"Varrows_Blend/AudioFileName", "Varrow's_Blend.mp3"},
                                               {"Varrow_Roast/AudioFileName", "Varrow's_Blend.mp3"}};
        if (!working.isEmpty())
            own.prepend(qMakePair(QString("Version"), QVariant(working)));
        writeIndex(indexPath(), own);
        launch();
        const QMap<QString, QString> ini = index();
        QTEST(ini.value("Version"), "version");
        QTEST(ini.contains("Own/Text"), "ownKept");
        if (shipped) // every shipped prompt is there
            QCOMPARE(ini.value("Welcome/Text"), QString("Welcome"));
        QFETCH(bool, ownKept);
        if (ownKept) {
            QVERIFY(!ini.contains("Varrow's_Blend/AudioFileName"));
            QVERIFY(!ini.contains("Varrows_Blend/AudioFileName"));
            QVERIFY(ini.contains("Varrow_Roast/AudioFileName"));
        }
    }

    // A damaged index is left as it is: verification fails and says so,
    // the update adds nothing, init does not replace it.
    void damagedIndexLeftAlone()
    {
        prepare('0', {{"A", "Alpha"}});
        installShippedPackage();
        const QByteArray damaged = QByteArray("[General]\nVersion=3\n[A]\nText=Al") + QByteArray(4, '\0') + "pha\n";
        QVERIFY(writeFile(indexPath(), damaged));
        launch();
        service->updateAudioPackage();
        QVERIFY(!service->checkForAudioConfigErrors());
        QCOMPARE(readFile(indexPath()), damaged);
        QVERIFY2(TestRoot::capturedWarnings().join('\n').contains("cannot be read"), qPrintable(TestRoot::capturedWarnings().join('\n')));
    }

    // ---- the recording template

    void templateWithoutStick()
    {
        Accessibility_c *a = start({}, {{"Hi/AudioFileName", "Hi.mp3"}, {"Hi/Text", "Hi"}, {"Hi/Type", "BuiltIn"}});
        // The instructions the build wrote.
        const QByteArray pdf = readFile(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/templates/audio/AudioCreationInstructions.pdf");
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(writeFile(AppPaths.audioTemplates() + "AudioCreationInstructions.pdf", pdf));
        QVERIFY(QDir().mkpath(AppPaths.usbMount()));
        g_stick = false;
        QCOMPARE(a->generateAudioFileTemplate(false), int(Accessibility_c::GENERATE_NO_STICK));
        QVERIFY(!QFileInfo::exists(AppPaths.usbMount() + "AudioCreationInstructions.pdf"));
        QVERIFY(!QFileInfo::exists(AppPaths.audioBaseUSB()));
        g_stick = true;
        QCOMPARE(a->generateAudioFileTemplate(false), int(Accessibility_c::GENERATE_SUCCESS));
        QCOMPARE(readFile(AppPaths.usbMount() + "AudioCreationInstructions.pdf"), pdf);
    }

    // Only "Recipe" and "Size" prompts: nothing to list, seven header lines
    // for every voice.
    void templateEmptyList()
    {
        Accessibility_c *a = start({}, {{"Tool", "Studio One"}, {"Voice", "Ann"}, {"Speed", "Slow"},
                                        {"R/AudioFileName", "R.mp3"}, {"R/Text", "R"}, {"R/Type", "Recipe"}});
        QVERIFY(QDir().mkpath(voiceFolder("Male Voice Low")));
        QCOMPARE(a->generateAudioFileTemplate(false), int(Accessibility_c::GENERATE_EMPTY_LIST));
        for (const QString &v : {voice, QString("Male Voice Low")}) {
            const QString csv = AppPaths.audioBaseUSB() + "en_US/" + v + "/TextToAudio.csv";
            QCOMPARE(QString::fromUtf8(readFile(csv)),
                     QString("Add Voice Audio File Template\nTool,Studio One\nVoice,Ann\nSpeed,Slow\n\n\nText,File Name,File Status\n"));
        }
    }

    // A text holding a comma goes out quoted, comes back as one field, and
    // the recording clears the alert of every prompt with that text. A
    // name that is not a plain file name is listed as missing, never copied.
    void templateRoundTrip()
    {
        Accessibility_c *a = start({}, {{"Hot1/AudioFileName", "Hot_Small.mp3"}, {"Hot1/Text", "Small, hot"},
                                        {"Hot1/Alert", "Needs Updated - New/Mismatch"}, {"Hot1/Type", "Custom-SizeName"},
                                        {"Hot2/AudioFileName", "Hot_Small.mp3"}, {"Hot2/Text", "Small, hot"},
                                        {"Hot2/Alert", "Needs Updated - New/Mismatch"},
                                        {"Out/AudioFileName", "../x.mp3"}, {"Out/Text", "outside"}, {"Out/Type", "BuiltIn"},
                                        {"Hi/AudioFileName", "Hi.mp3"}, {"Hi/Text", "Say \"hi\""}, {"Hi/Type", "BuiltIn"}});
        writeFile(recording("Hi.mp3"), "hi");
        writeFile(AppPaths.audioWorkingGet(false) + "x.mp3", "outside the voice");
        QCOMPARE(a->generateAudioFileTemplate(false), int(Accessibility_c::GENERATE_SUCCESS));
        const QString S = AppPaths.audioBaseUSB() + "en_US/" + voice + "/";
        const QList<QStringList> records = csvRecords(S + "TextToAudio.csv");
        QVERIFY(records.contains(QStringList({"Small, hot", "Hot_Small.mp3", " File Missing"})));
        QVERIFY(records.contains(QStringList({"outside", "../x.mp3", " File Missing"})));
        QVERIFY(records.contains(QStringList({"Say \"hi\"", "Hi.mp3"})));
        QVERIFY(!QFileInfo::exists(AppPaths.audioBaseUSB() + "en_US/x.mp3"));
        QCOMPARE(readFile(S + "Hi.mp3"), QByteArray("hi"));
        QCOMPARE(QString::fromUtf8(readFile(S + "TextToAudio.csv")).section('\n', 0, 0), QString("Add Voice Audio File Template"));
        // The custom template leaves the built-in prompts out.
        QCOMPARE(a->generateAudioFileTemplate(true), int(Accessibility_c::GENERATE_SUCCESS));
        const QList<QStringList> custom = csvRecords(S + "TextToAudio.csv");
        QCOMPARE(custom.first(), QStringList({"Update Custom Recipe Audio File Template"}));
        QVERIFY(custom.contains(QStringList({"Small, hot", "Hot_Small.mp3", " File Missing"})));
        QVERIFY(!custom.contains(QStringList({"Say \"hi\"", "Hi.mp3"})));

        QVERIFY(writeFile(S + "Hot_Small.mp3", "recorded"));
        QVERIFY(a->updateAudioFilesFromTemplate());
        const QMap<QString, QString> ini = index();
        QCOMPARE(ini.value("Hot1/Alert"), QString());
        QCOMPARE(ini.value("Hot2/Alert"), QString());
        QCOMPARE(readFile(recording("Hot_Small.mp3")), QByteArray("recorded"));
        QCOMPARE(a->getAudioFilePath("Out"), QString());
        QCOMPARE(a->getAudioFilePath("Hi"), "file://" + recording("Hi.mp3"));
    }

    // Tables written by older software: unquoted, split at every comma.
    void unquotedTableLinesRead()
    {
        QCOMPARE(Accessibility_c::splitTableLine("Latte,Latte.mp3, File Missing"), QStringList({"Latte", "Latte.mp3", " File Missing"}));
        QCOMPARE(Accessibility_c::splitTableLine("a,,b"), QStringList({"a", "", "b"}));
        QCOMPARE(Accessibility_c::splitTableLine("\"x, \"\"y\"\"\",f.mp3"), QStringList({"x, \"y\"", "f.mp3"}));
        QCOMPARE(Accessibility_c::readTable("\"two\nlines\",f.mp3\nnext,g.mp3\n"),
                 QList<QStringList>({{"two\nlines", "f.mp3"}, {"next", "g.mp3"}}));
    }

    // A voice folder on the stick that the machine lacks becomes a voice:
    // the first voice's index and the recorded files.
    void stickVoiceCreated()
    {
        Accessibility_c *a = start({}, {{"Hi/AudioFileName", "Hi.mp3"}, {"Hi/Text", "Hi"}, {"Hi/Type", "BuiltIn"}});
        const QString S = AppPaths.audioBaseUSB() + "en_US/Male Voice Low/";
        QVERIFY(writeFile(S + "TextToAudio.csv", "Add Voice Audio File Template\n\n\n\n\n\nText,File Name,File Status\nHi,Hi.mp3\n"));
        QVERIFY(writeFile(S + "Hi.mp3", "low hi"));
        QVERIFY(a->updateAudioFilesFromTemplate());
        QVERIFY(a->getAudioSetNames().contains("Male Voice Low"));
        // The first voice's index, with the recorded prompt's alert cleared.
        QMap<QString, QString> expected = index();
        expected.insert("Hi/Alert", QString());
        QCOMPARE(index("Male Voice Low"), expected);
        QCOMPARE(readFile(recording("Hi.mp3", "Male Voice Low")), QByteArray("low hi"));
    }

    // ---- export, import, factory reset

    void exportImportAndReset()
    {
        Accessibility_c *a = start({}, {{"Hi/AudioFileName", "Hi.mp3"}, {"Hi/Text", "Hi"}});
        writeFile(recording("Hi.mp3"), "hi");
        writeFile(recording("Hi.mp3", "Male Voice Low"), "low hi");
        writeFile(recording("More/deep.mp3", "Male Voice Low"), "deeper");
        QVERIFY(a->exportAudioFiles());
        const QString stick = AppPaths.usbRoot() + "Configurations/default/audio";
        QCOMPARE(diffTrees(AppPaths.audioWorkingGet(false), stick), QString());

        QVERIFY(QDir(AppPaths.audioWorkingGet(false)).removeRecursively());
        QVERIFY(a->importAudioFiles());
        QCOMPARE(diffTrees(stick, AppPaths.audioWorkingGet(false)), QString());

        QVERIFY(QDir(stick).removeRecursively());
        QVERIFY(!a->importAudioFiles());

        installShippedPackage();
        writeFile(recording("extra.mp3"), "extra");
        a->factoryResetAudioFiles();
        QCOMPARE(diffTrees(AppPaths.audioDefault(true) + voice, voiceFolder().chopped(1)), QString());
        QVERIFY(!QFileInfo::exists(voiceFolder("Male Voice Low"))); // not shipped: deleted, not restored
    }

    // Deleting the selected voice without restore: the verification of all
    // voices that follows leaves the last voice of the list selected.
    void deleteSelectedVoice()
    {
        Accessibility_c *a = start({}, {});
        QVERIFY(QDir().mkpath(voiceFolder("Male Voice Low")));
        QVERIFY(QDir().mkpath(voiceFolder("Child Voice")));
        connect(a, &Accessibility_c::sig_UpdateAndVerifyAudioPackage, a, &Accessibility_c::updateAndVerifyAudioPackage);
        a->deleteAudioVoice(voice, false);
        QVERIFY(!QFileInfo::exists(voiceFolder()));
        const QStringList left = QDir(AppPaths.audioWorkingGet(false)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        QCOMPARE(a->getAudioSetName(), left.last());
        QCOMPARE(IniText::value(workingFile(), "AudioAltSetName"), left.last());
    }
};

DU_TEST_MAIN(TestAudioPackage)
#include "tst_audiopackage.moc"
