// The accessibility service's settings and inputs: the constructed state
// and its one "not initialised" line, init() on an empty settings file, the
// automatic configuration from the extension cable and cup-detect line, the
// feature setters' override keys, the volume setters against the command
// record and the store's files, discard, and the audio output requests.
#include "AccessibilityFixture.h"
#include "AccessibilityWorker.h"

#include <QSignalSpy>

using namespace AccessibilityFixture;

class TestAccessibility : public QObject
{
    Q_OBJECT

    QScopedPointer<Accessibility_c> service;

    // A settings file as a user left it: every feature chosen, volumes stored.
    static QByteArray chosenSettings(int speaker = 88, int headphone = 88)
    {
        return QStringLiteral("[General]\nVersion=0\nCupDetectFeatureEnable=false\nCupDetectAutoConfigOverride=true\n"
                              "AudioEnable=false\nAudioAutoConfigOverride=true\nVisualAccessibilityEnable=false\n"
                              "VisualHighContrastAutoConfigOverride=true\nAudioSpeakerVolume=%1\nAudioHeadphoneVolume=%2\n"
                              "AudioAltSetName=Female Voice Medium\n")
            .arg(speaker)
            .arg(headphone)
            .toUtf8();
    }

    Accessibility_c *initService(char line = '1')
    {
        setLines(line);
        service.reset(new Accessibility_c);
        service->init();
        return service.data();
    }

    static QString stored(const QString &file, const QString &key) { return IniText::value(file, key); }

private slots:
    void initTestCase()
    {
        initServices();
        TestRoot::captureWarnings();
    }

    void init()
    {
        service.reset();
        TestRoot::clear();
        TestRoot::clearCapturedWarnings();
        Locale.setMeasurementUnits(Locale_c::US);
    }

    // Start-up leaves the service constructed: every property as built, one
    // line for the first call that needs the settings, nothing written;
    // refreshes raised by the connected services return at once.
    void constructedStateOnly()
    {
        initLibrary({{"A", "Alpha"}});
        Accessibility_c a;
        AccessibilityWorker_c worker;
        a.connectServices(worker);
        QCOMPARE(a.headphoneExtPresent(), false);
        QCOMPARE(a.audioEnabled(), false);
        QCOMPARE(a.cupDetectAvailable(), false);
        QCOMPARE(a.audioVolumeSpeakerPercent(), quint16(100));
        QCOMPARE(a.audioVolumeHeadphonePercent(), quint16(88));
        const int before = commandCount();
        a.setAudioSpeakerVolume(50);
        a.setAudioEnabled(true);
        a.setAudioSetName(Accessibility_c::defaultVoice);
        a.saveAccessibility();
        a.slot_languageAudioPackageChange();
        RecipeController.newRecipe("Beta"); // raises a refresh through the connection
        QCOMPARE(a.audioVolumeSpeakerPercent(), quint16(100));
        QCOMPARE(a.audioEnabled(), false);
        QCOMPARE(commands(before), QStringList());
        QStringList notInitialised;
        for (const QString &w : TestRoot::capturedWarnings())
            if (w.contains("not initialised"))
                notInitialised << w;
        QCOMPARE(notInitialised.size(), 1);
        QVERIFY2(notInitialised.first().contains("Accessibility_c::setAudioSpeakerVolume: not initialised"), qPrintable(notInitialised.first()));
        QVERIFY(!QFileInfo::exists(workingFile()));
        QVERIFY(!QFileInfo::exists(scratchFile()));
        QVERIFY(!QFileInfo::exists(AppPaths.audioWorkingGet(false)));
    }

    // Inputs other than the extension cable's are ignored; init shortens the
    // accessibility keys' debounce only with the cable in (seen through a
    // key accepted at its first reading). Runs before any init with the
    // cable in: the digital-input service keeps short debounce times.
    void debounceFollowsTheCable()
    {
        Accessibility_c *a = initService('1');
        QSignalSpy ext(a, &Accessibility_c::sig_HeadphoneExtPresentChanged);
        a->slot_InputLow(Digital_IO_c::DIG_ID_ADA_OK);
        QCOMPARE(ext.count(), 0);
        QSignalSpy low(&DigitalGPIO, &Digital_IO_c::sig_InputLow);
        QVERIFY(TestRoot::writeFile("/sys/class/gpio/gpio491/value", "0\n")); // DIG_ID_ADA_OK
        DigitalGPIO.update();
        QCOMPARE(low.count(), 0); // two readings needed
        DigitalGPIO.update();
        QCOMPARE(low.count(), 1);
        setLines('0');
        service.reset(new Accessibility_c);
        service->init();
        QVERIFY(TestRoot::writeFile("/sys/class/gpio/gpio491/value", "1\n"));
        QSignalSpy high(&DigitalGPIO, &Digital_IO_c::sig_InputHigh);
        DigitalGPIO.update();
        QCOMPARE(high.count(), 1);
    }

    // init on an empty settings file, headphones absent: the speaker volume
    // applied twice (steps 6 and 9), the store committed, no volume key
    // written, the voice name only when a voice of that name exists.
    void initOnEmptyFile_data()
    {
        QTest::addColumn<bool>("voiceFolder");
        QTest::newRow("no voice folder") << false;
        QTest::newRow("voice folder") << true;
    }
    void initOnEmptyFile()
    {
        QFETCH(bool, voiceFolder);
        QVERIFY(writeFile(workingFile(), QByteArray()));
        if (voiceFolder)
            QVERIFY(QDir().mkpath(AccessibilityFixture::voiceFolder()));
        const int before = commandCount();
        Accessibility_c *a = initService('1');
        QCOMPARE(commands(before), QStringList({"amixer -q sset Headphone 100%", "amixer -q sset Headphone 100%"}));
        QVERIFY(!a->modifiedAccessibility());
        const QMap<QString, QString> file = IniText::read(workingFile());
        QVERIFY(!file.contains("AudioSpeakerVolume"));
        QVERIFY(!file.contains("AudioHeadphoneVolume"));
        QCOMPARE(file.contains("AudioAltSetName"), voiceFolder);
        if (voiceFolder)
            QCOMPARE(file.value("AudioAltSetName"), QString("Female Voice Medium"));
        // The automatic configuration's keys, committed: cable out, no cup detect.
        QCOMPARE(file.value("AudioEnable"), QString("false"));
        QCOMPARE(file.value("VisualAccessibilityEnable"), QString("false"));
        QCOMPARE(file.value("CupDetectFeatureEnable"), QString("false"));
        QVERIFY(!file.contains("AudioAutoConfigOverride"));
        QCOMPARE(a->audioVolumeSpeakerPercent(), quint16(100));
        QCOMPARE(a->audioVolumeHeadphonePercent(), quint16(88));
    }

    // The line low means cable in and cup detect installed; a stored user
    // choice (override key) keeps the feature as chosen.
    void automaticConfiguration_data()
    {
        QTest::addColumn<char>("line");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("visual");
        QTest::addColumn<QString>("cup");
        QTest::addColumn<bool>("audioEnabled");
        const QByteArray none = "[General]\nVersion=0\n";
        const QByteArray audioChosen = none + "AudioEnable=false\nAudioAutoConfigOverride=true\n";
        const QByteArray allChosenOn = none + "AudioEnable=true\nAudioAutoConfigOverride=true\nVisualAccessibilityEnable=true\n"
                                              "VisualHighContrastAutoConfigOverride=true\nCupDetectFeatureEnable=true\n"
                                              "CupDetectAutoConfigOverride=true\n";
        QTest::newRow("cable in, no overrides") << '0' << none << "true" << "true" << "true" << true;
        QTest::newRow("cable out, no overrides") << '1' << none << "false" << "false" << "false" << false;
        QTest::newRow("cable in, audio chosen off") << '0' << audioChosen << "false" << "true" << "true" << false;
        QTest::newRow("cable out, all chosen on") << '1' << allChosenOn << "true" << "true" << "true" << false;
    }
    void automaticConfiguration()
    {
        QFETCH(char, line);
        QFETCH(QByteArray, settings);
        QVERIFY(writeFile(workingFile(), settings));
        Accessibility_c *a = initService(line);
        QTEST(stored(workingFile(), "AudioEnable"), "audio");
        QTEST(stored(workingFile(), "VisualAccessibilityEnable"), "visual");
        QTEST(stored(workingFile(), "CupDetectFeatureEnable"), "cup");
        QTEST(a->audioEnabled(), "audioEnabled");
        QVERIFY(!a->modifiedAccessibility());
    }

    // Plugging and unplugging after init: both features follow the cable
    // until the user chooses audio; then only visual accessibility follows.
    void cableFollowedUntilChosen()
    {
        QVERIFY(writeFile(workingFile(), chosenSettings().replace("AudioAutoConfigOverride=true\n", "")
                                             .replace("VisualHighContrastAutoConfigOverride=true\n", "")));
        Accessibility_c *a = initService('1');
        QSignalSpy changed(a, &Accessibility_c::sig_AudioEnabledChanged);
        setLines('0');
        QVERIFY(a->headphoneExtPresent());
        QCOMPARE(stored(workingFile(), "AudioEnable"), QString("true"));
        QCOMPARE(stored(workingFile(), "VisualAccessibilityEnable"), QString("true"));
        QVERIFY(a->audioEnabled());
        QVERIFY(changed.count() >= 1);
        a->setProperty("audioEnabled", false); // the user's choice
        QVERIFY(IniText::has(scratchFile(), "AudioAutoConfigOverride"));
        setLines('1');
        setLines('0');
        QCOMPARE(stored(workingFile(), "AudioEnable"), QString("false"));
        QCOMPARE(stored(workingFile(), "VisualAccessibilityEnable"), QString("true"));
        QVERIFY(!a->audioEnabled());
        QVERIFY(a->visualAccessibilityEnabled());
    }

    // Volume setters from a stored 88 % with no unsaved settings. "written"
    // is the store's value (its scratch pad); the working file gets it only
    // when the settings are saved.
    void volumes_data()
    {
        QTest::addColumn<bool>("headphones");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QList<int>>("speaker");
        QTest::addColumn<QStringList>("expectedCommands");
        QTest::addColumn<QString>("storedSpeaker");
        QTest::addColumn<int>("member");
        const QString cmd100 = "amixer -q sset Headphone 100%";
        QTest::newRow("150") << false << false << QList<int>{150} << QStringList{cmd100} << "100" << 100;
        QTest::newRow("150 again: command, no write") << false << false << QList<int>{150, 150} << QStringList{cmd100, cmd100} << "100" << 100;
        QTest::newRow("then 100: nothing") << false << false << QList<int>{150, 100} << QStringList{cmd100} << "100" << 100;
        QTest::newRow("headphones in: stored, no command") << true << false << QList<int>{150} << QStringList{} << "100" << 100;
        QTest::newRow("unsaved settings: not written") << false << true << QList<int>{150} << QStringList{cmd100} << "88" << 100;
    }
    void volumes()
    {
        QFETCH(bool, headphones);
        QFETCH(bool, unsaved);
        QFETCH(QList<int>, speaker);
        QVERIFY(writeFile(workingFile(), chosenSettings()));
        Accessibility_c *a = initService('1');
        QVERIFY(!a->modifiedAccessibility());
        QCOMPARE(a->audioVolumeSpeakerPercent(), quint16(88));
        a->setHeadphonePresent(headphones);
        if (unsaved)
            a->setCupDetectFeatureEnabled(true);
        const int before = commandCount();
        for (int percent : speaker)
            a->setAudioSpeakerVolume(quint16(percent));
        QTEST(commands(before), "expectedCommands");
        QTEST(stored(scratchFile(), "AudioSpeakerVolume"), "storedSpeaker");
        QTEST(int(a->audioVolumeSpeakerPercent()), "member");
        QCOMPARE(stored(workingFile(), "AudioSpeakerVolume"), QString("88"));
        a->saveAccessibility();
        QCOMPARE(stored(workingFile(), "AudioSpeakerVolume"), QString("100"));
        QCOMPARE(stored(workingFile(), "AudioHeadphoneVolume"), QString("88"));
        if (headphones) {
            const int n = commandCount();
            a->setAudioHeadphoneVolume(50);
            QCOMPARE(commands(n), QStringList{"amixer -q sset Headphone 50%"});
        }
    }

    // Discard drops the unsaved volume and applies the stored one again,
    // though it equals the member by then.
    void discardReappliesStoredVolume()
    {
        QVERIFY(writeFile(workingFile(), chosenSettings(70)));
        Accessibility_c *a = initService('1');
        const int before = commandCount();
        a->setAudioSpeakerVolume(40);
        QVERIFY(a->modifiedAccessibility());
        a->discardAccessibility();
        QCOMPARE(commands(before), QStringList({"amixer -q sset Headphone 40%", "amixer -q sset Headphone 70%"}));
        QCOMPARE(a->audioVolumeSpeakerPercent(), quint16(70));
        QVERIFY(!a->modifiedAccessibility());
        QCOMPARE(stored(workingFile(), "AudioSpeakerVolume"), QString("70"));
    }

    // A feature setter creates the override key once; init=true commits it.
    void featureSetterOverride()
    {
        QVERIFY(writeFile(workingFile(), "[General]\nVersion=0\n"));
        Accessibility_c *a = initService('1');
        QSignalSpy feature(a, &Accessibility_c::sig_CupDetectionFeature);
        QSignalSpy refresh(a, &Accessibility_c::sig_UpdateAndVerifyAudioPackage);
        a->setCupDetectFeatureEnabled(true);
        QCOMPARE(feature.count(), 1);
        QCOMPARE(stored(scratchFile(), "CupDetectFeatureEnable"), QString("true"));
        QCOMPARE(stored(scratchFile(), "CupDetectAutoConfigOverride"), QString("true"));
        QVERIFY(!IniText::has(workingFile(), "CupDetectAutoConfigOverride"));
        a->setCupDetectFeatureEnabled(true); // unchanged: no signal
        QCOMPARE(feature.count(), 1);
        a->setAudioEnabled(true, true);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(refresh.first().first().toBool(), true);
        QCOMPARE(stored(workingFile(), "AudioAutoConfigOverride"), QString("true"));
    }

    // The amplifier request: each object once; off with the last one.
    void audioOutputRequests()
    {
        Accessibility_c a;
        QObject first, second;
        a.enableAudioOutput(&first);
        a.enableAudioOutput(&second);
        a.disableAudioOutput(&first);
        QVERIFY(a.audioOutputRequested());
        a.disableAudioOutput(&second);
        QVERIFY(!a.audioOutputRequested());
        a.enableAudioOutput(&first);
        a.enableAudioOutput(&first);
        a.disableAudioOutput(&first);
        QVERIFY(!a.audioOutputRequested());
    }

};

DU_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
