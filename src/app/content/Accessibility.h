#pragma once

#include "Seam.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class AccessibilityWorker_c;
class QSettings;
class Settings_c;

// The accessibility service of the customer screens: cup detection, audio
// prompts and high contrast with their settings ("MachineSettings_Accessibility.ini"
// through a Settings_c with scratch pad), the speaker and headphone volumes
// applied to the sound card, the headphone extension cable and cup-detect
// inputs, the audio amplifier request, and the audio prompt package: the
// voices below the working audio folder, each with its prompt index
// "audioPrompts.ini" and recordings, kept in step with the recipes, the cup
// size labels and the volume, calorie and price labels (AccessibilityPackage.cpp,
// AccessibilityTemplate.cpp).
//
// Start-up constructs it and connects it (connectServices) but never calls
// init(): the service stays in its constructed state for the whole run
// (flags false, speaker 100 %, headphone 88 %, no store, no prompt index).
// Until init() every refresh returns at once (no index open), and every
// operation that needs the settings store logs one "not initialised" line
// (the first time only) and does nothing.
//
// GUI thread only.
class Accessibility_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool headphoneExtPresent READ headphoneExtPresent WRITE setHeadphoneExtPresent NOTIFY sig_HeadphoneExtPresentChanged)
    Q_PROPERTY(bool headphonePresent READ headphonePresent WRITE setHeadphonePresent NOTIFY sig_HeadphonePresentChanged)
    Q_PROPERTY(bool audioEnabled READ audioEnabled WRITE setAudioEnabled NOTIFY sig_AudioEnabledChanged)
    Q_PROPERTY(bool visualAccessibilityEnabled READ visualAccessibilityEnabled WRITE setVisualAccessibilityEnabled NOTIFY sig_VisualAccessibilityEnabledChanged)
    Q_PROPERTY(bool cupPresent READ cupPresent WRITE setCupPresent NOTIFY sig_CupPresentChanged)
    Q_PROPERTY(bool cupDetectInstalled READ cupDetectInstalled WRITE setCupDetectInstalled NOTIFY sig_CupDetectionInstalled)
    Q_PROPERTY(bool cupDetectEnabled READ cupDetectEnabled WRITE setCupDetectFeatureEnabled NOTIFY sig_CupDetectionFeature)
    Q_PROPERTY(bool cupDetectAvailable READ cupDetectAvailable NOTIFY sig_CupDetectionFeature)
    Q_PROPERTY(quint16 audioVolumeSpeakerPercent READ audioVolumeSpeakerPercent WRITE setAudioSpeakerVolume NOTIFY sig_AudioVolumeChanged)
    Q_PROPERTY(quint16 audioVolumeHeadphonePercent READ audioVolumeHeadphonePercent WRITE setAudioHeadphoneVolume NOTIFY sig_AudioVolumeChanged)
    Q_PROPERTY(bool importAudioFilesExist READ importAudioFilesExistGet NOTIFY sig_ImportAudioFilesExistChanged)
    Q_PROPERTY(QString audioSetName READ getAudioSetName NOTIFY sig_AudioSetNameChange)
    Q_PROPERTY(quint16 audioSetNameIndex READ getAudioSetNameIndex NOTIFY sig_AudioSetNameChange)
    Q_PROPERTY(QStringList audioSetNames READ getAudioSetNames NOTIFY sig_AudioSetNamesChange)

public:
    enum enum_AccessGenStatus {
        GENERATE_FAIL = 0,
        GENERATE_NO_STICK = 1,
        GENERATE_FILE_ERROR = 2,
        GENERATE_EMPTY_LIST = 3,
        GENERATE_SUCCESS = 4
    };
    Q_ENUM(enum_AccessGenStatus)

    static const QString fileName;          // "MachineSettings_Accessibility.ini"
    static const QString defaultVoice;      // "Female Voice Medium"
    static const QString promptIndexName;   // "audioPrompts.ini"
    static const QString templateTableName; // "TextToAudio.csv"
    static const QString instructionsName;  // "AudioCreationInstructions.pdf"

    // What the service asks of the system monitor around long file work;
    // empty means absent (nothing is stopped). Both carry one name, so the
    // inventory counts them filled only together.
    struct Services {
        Seam_c<void()> stopWatchDawg{"Accessibility.watchDogControl <- system supervision"};
        Seam_c<void()> startWatchDawg{"Accessibility.watchDogControl <- system supervision"};
    };
    Services services;

    explicit Accessibility_c(QObject *parent = nullptr);
    ~Accessibility_c() override;

    // The connections to the services of other files (recipes, customisation,
    // card reader, language) and the worker's to this service. Made by
    // start-up once those services exist, not by the constructor: the order
    // in which globals of different files are constructed is not defined.
    void connectServices(AccessibilityWorker_c &worker);

    // Builds the settings store, reads the inputs, volumes and voice, opens
    // and refreshes the prompt index and asks for the verification of every
    // voice. Start-up leaves it uncalled.
    void init();
    bool initialised() const { return mptr_Accessibility != nullptr; }

    // Properties
    bool headphoneExtPresent() const { return m_HeadphoneExtPresent; }
    void setHeadphoneExtPresent(bool present);
    bool headphonePresent() const { return m_HeadphonePresent; }
    void setHeadphonePresent(bool present);
    bool audioEnabled() const { return m_HeadphoneExtPresent && m_AudioEnabled && m_VisualAccessibilityEnable; }
    bool visualAccessibilityEnabled() const { return m_VisualAccessibilityEnable; }
    bool cupPresent() const { return m_CupPresent; }
    void setCupPresent(bool present);
    bool cupDetectInstalled() const { return m_CupDetectInstalled; }
    void setCupDetectInstalled(bool installed);
    bool cupDetectEnabled() const { return m_CupDetectEnabled; }
    bool cupDetectAvailable() const { return m_CupDetectInstalled && m_CupDetectEnabled; }
    quint16 audioVolumeSpeakerPercent() const { return m_AudioVolumeSpeakerPercent; }
    quint16 audioVolumeHeadphonePercent() const { return m_AudioVolumeHeadphonePercent; }

    // Feature setters: init forces the write (and commits a first override),
    // autoConfig marks a call of the automatic configuration, which leaves
    // the override key alone.
    void setCupDetectFeatureEnabled(bool enable, bool init = false, bool autoConfig = false);
    void setAudioEnabled(bool enable, bool init = false, bool autoConfig = false);
    void setVisualAccessibilityEnabled(bool enable, bool init = false, bool autoConfig = false);

    // Volume setters (percent, above 100 taken as 100): the sound card gets
    // the speaker volume while no headphones are plugged in, the headphone
    // volume while they are ("amixer -q sset Headphone N%" for both).
    void setAudioSpeakerVolume(quint16 percent, bool force = false);
    void setAudioHeadphoneVolume(quint16 percent, bool force = false);

    // The audio amplifier is on while any object asks for audio output.
    Q_INVOKABLE void enableAudioOutput(QObject *requester);
    Q_INVOKABLE void disableAudioOutput(QObject *requester);
    bool audioOutputRequested() const;

    Q_INVOKABLE bool modifiedAccessibility() const;
    Q_INVOKABLE void saveAccessibility();
    Q_INVOKABLE void discardAccessibility();

    // ---- the audio prompt package (AccessibilityPackage.cpp)
    Q_INVOKABLE QString getAudioFilePath(const QString &key) const;
    Q_INVOKABLE QStringList getAudioSetNames() const;
    Q_INVOKABLE QString getAudioSetName() const;
    Q_INVOKABLE void setAudioSetName(const QString &name);
    Q_INVOKABLE quint16 getAudioSetNameIndex() const;
    Q_INVOKABLE bool isDefaultVoice(const QString &name) const;
    Q_INVOKABLE bool exportAudioFiles();
    Q_INVOKABLE bool importAudioFiles();
    Q_INVOKABLE void factoryResetAudioFiles();
    Q_INVOKABLE void deleteAudioVoice(const QString &name, bool restore);
    bool importAudioFilesExistGet() const;
    QString getAudioSetDir(const QString &name);
    void updateAudioSettingsFile();
    static QString convertNewTextStrToGrpId(const QString &text);
    void updateAudioPackage();
    bool checkForAudioConfigErrors();
    void updateAndVerifyAudioPackage(bool allVoices);
    bool isSizeUsed(const QString &text) const;
    bool isCalorieUsed(const QString &text) const;
    bool isVolumeUsed(const QString &text) const;
    bool isPriceUsed(const QString &text) const;

    // ---- the recording template (AccessibilityTemplate.cpp)
    Q_INVOKABLE int generateAudioFileTemplate(bool custom);
    Q_INVOKABLE bool updateAudioFilesFromTemplate();

    // The recording template's table: one line of fields separated by
    // commas; a field holding a comma, a quote or a line break is quoted
    // (quotes doubled). splitTableLine reads both forms.
    static QString tableLine(const QStringList &fields);
    static QStringList splitTableLine(const QString &line);
    // The records of a table (a quoted field may hold a line break).
    static QList<QStringList> readTable(const QByteArray &utf8);

public slots:
    void slot_InputLow(quint16 id);
    void slot_InputHigh(quint16 id);
    void slot_AutoConfigureCupDetectFeature();
    void slot_AutoConfigureAudioFeature();
    void slot_AutoConfigureVisualAccessibilityFeature();
    void slot_updateAndVerifyAudioPackageAll();
    void slot_languageAudioPackageChange();

signals:
    void sig_HeadphoneExtPresentChanged();
    void sig_HeadphonePresentChanged();
    void sig_CupPresentChanged();
    void sig_CupDetectionFeature();
    void sig_CupDetectionInstalled();
    void sig_AudioVolumeChanged();
    void sig_AudioEnabledChanged();
    void sig_VisualAccessibilityEnabledChanged();
    void sig_ImportAudioFilesExistChanged();
    void sig_AudioSetNameChange();
    void sig_AudioSetNamesChange();
    void sig_UpdateAndVerifyAudioPackage(bool allVoices = false);

private:
    struct Feature;
    static const Feature cupDetectFeature;
    static const Feature audioFeature;
    static const Feature visualFeature;
    void setFeature(const Feature &f, bool enable, bool init, bool autoConfig);
    void autoConfigure(const Feature &f, bool condition);
    void setVolume(bool headphone, quint16 percent, bool force);
    void applyActiveOutputVolume();

    // False (and one log line for the whole life of the service) before init().
    bool storeReady(const char *operation) const;
    void stopWatchDog();
    void startWatchDog();
    static void flushFileSystems();

    // Opening the prompt index of the selected voice at init(): the shipped
    // version rule, the obsolete groups, the shipped groups missing.
    void openPromptIndex();
    // A prompt index holding something the INI reader cannot use is left
    // exactly as it is: nothing writes it, and the package is not in order.
    static bool promptIndexDamaged(const QSettings &index);
    QString voiceFolder(const QString &voice) const; // working audio folder + voice + "/"
    QStringList plainFileNames(const QString &folder) const;
    QString searchText(const QStringList &groups, const QString &text) const;
    void writeGroup(const QString &group, const QList<QPair<QString, QString>> &values);
    QString groupValue(const QString &group, const QString &key) const;

    QString m_AudioSettingsPath;
    QSettings *m_ptrAudioSettings = nullptr;
    Settings_c *mptr_Accessibility = nullptr;
    QString m_AccessibilityFileName;
    bool m_HeadphoneExtPresent = false;
    bool m_HeadphonePresent = false;
    bool m_CupPresent = false;
    bool m_CupDetectInstalled = false;
    bool m_CupDetectEnabled = false;
    bool m_AudioEnabled = false;
    bool m_VisualAccessibilityEnable = false;
    quint16 m_AudioVolumeSpeakerPercent = 100;
    quint16 m_AudioVolumeHeadphonePercent = 88;
    QList<QObject *> m_AudioObjList;
    mutable bool m_notInitialisedLogged = false;
};

extern Accessibility_c Accessibility;
