// The accessibility service: settings store, features and their automatic
// configuration, inputs, volumes, the audio output request, init(). The
// audio prompt package is in AccessibilityPackage.cpp, the recording
// template in AccessibilityTemplate.cpp.
#include "Accessibility.h"

#include "AccessibilityWorker.h"
#include "CommandRunner.h"
#include "CustomizeUI.h"
#include "Digital_IO.h"
#include "Locale.h"
#include "RecipeController.h"
#include "Settings.h"
#include "USB_IO.h"
#include "Vending.h"

#include <QDebug>
#include <QSettings>

#include <unistd.h>

const QString Accessibility_c::fileName = QStringLiteral("MachineSettings_Accessibility.ini");
// The voice that init() asks for when the store has no voice key yet.
const QString Accessibility_c::defaultVoice = QStringLiteral("Female Voice Medium");
const QString Accessibility_c::promptIndexName = QStringLiteral("audioPrompts.ini");
const QString Accessibility_c::templateTableName = QStringLiteral("TextToAudio.csv");
const QString Accessibility_c::instructionsName = QStringLiteral("AudioCreationInstructions.pdf");

// One of the three optional features: its keys, its log prefix, its member
// and the signal the automatic configuration emits for it.
struct Accessibility_c::Feature {
    // Key of the stored on/off value; when it is missing, autoConfigure() creates it as false.
    const char *enableKey;
    // For this key only its presence counts: once it exists, autoConfigure() no longer applies the
    // detected hardware to the feature.
    const char *overrideKey;
    const char *logPrefix;
    const char *operation;
    // Pointers to the member and to the signal let setFeature() and autoConfigure() handle all
    // three features with one body of code.
    bool Accessibility_c::*member;
    void (Accessibility_c::*changed)();
};

const Accessibility_c::Feature Accessibility_c::cupDetectFeature = {
    "CupDetectFeatureEnable", "CupDetectAutoConfigOverride", "SysMonitor_c::setCupDetectFeatureEnabled: ",
    "setCupDetectFeatureEnabled", &Accessibility_c::m_CupDetectEnabled, &Accessibility_c::sig_CupDetectionFeature};
const Accessibility_c::Feature Accessibility_c::audioFeature = {
    "AudioEnable", "AudioAutoConfigOverride", "SysMonitor_c::setAudioEnabled: ",
    "setAudioEnabled", &Accessibility_c::m_AudioEnabled, &Accessibility_c::sig_AudioEnabledChanged};
const Accessibility_c::Feature Accessibility_c::visualFeature = {
    "VisualAccessibilityEnable", "VisualHighContrastAutoConfigOverride", "SysMonitor_c::setVisualAccessibilityEnabled: ",
    "setVisualAccessibilityEnabled", &Accessibility_c::m_VisualAccessibilityEnable, &Accessibility_c::sig_VisualAccessibilityEnabledChanged};

namespace {
// These keys are also made before the service object below, because objects in one source file are
// constructed in the order of their definition.
const QString keySpeakerVolume = QStringLiteral("AudioSpeakerVolume");
const QString keyHeadphoneVolume = QStringLiteral("AudioHeadphoneVolume");
const QString keyVoice = QStringLiteral("AudioAltSetName");
} // namespace

// After the constants above: they are made in order of definition.
Accessibility_c Accessibility;

Accessibility_c::Accessibility_c(QObject *parent)
    : QObject(parent)
{
    // Only the service's own signals here: the services of other files may
    // not be constructed yet (see connectServices).
    connect(this, &Accessibility_c::sig_CupDetectionInstalled, this, &Accessibility_c::slot_AutoConfigureCupDetectFeature);
    // The extension cable drives two features. The slots run in the order they were connected, so
    // audio is configured before visual accessibility.
    connect(this, &Accessibility_c::sig_HeadphoneExtPresentChanged, this, &Accessibility_c::slot_AutoConfigureAudioFeature);
    connect(this, &Accessibility_c::sig_HeadphoneExtPresentChanged, this,
            &Accessibility_c::slot_AutoConfigureVisualAccessibilityFeature);
}

Accessibility_c::~Accessibility_c() = default;

// To be called once the other services exist. A repeated call adds no second connection, because
// Qt::UniqueConnection refuses duplicates; that works for member functions but not for lambdas, so
// keep the slots as member functions.
void Accessibility_c::connectServices(AccessibilityWorker_c &worker)
{
    // Everything that can change what the prompts have to say leads to this one slot, which asks
    // for a new check of the whole package.
    const auto refresh = &Accessibility_c::slot_updateAndVerifyAudioPackageAll;
    connect(&RecipeController, &RecipeController_c::recipeAdded, this, refresh, Qt::UniqueConnection);
    connect(&RecipeController, &RecipeController_c::sig_RecipeSettingsChanged, this, refresh, Qt::UniqueConnection);
    connect(&CustomizeUI, &CustomizeUI_c::sig_SizeLabelsLineChanged, this, refresh, Qt::UniqueConnection);
    connect(&CustomizeUI, &CustomizeUI_c::sig_ShowDetailsChanged, this, refresh, Qt::UniqueConnection);
    connect(&CustomizeUI, &CustomizeUI_c::sig_ShowPriceChanged, this, refresh, Qt::UniqueConnection);
    connect(&Vending, &Vending_c::sig_EnabledChanged, this, refresh, Qt::UniqueConnection);
    // The language service's own notice of a finished language change.
    connect(&Locale, &Locale_c::localeNameChanged, this, &Accessibility_c::slot_languageAudioPackageChange, Qt::UniqueConnection);
    worker.follow(this);
}

// Guard for the methods that need the settings store, which exists only after init(). A false
// result means the caller must return without touching the pointer.
bool Accessibility_c::storeReady(const char *operation) const
{
    if (mptr_Accessibility)
        return true;
    // The warning appears once per object and names only the first operation that came too early;
    // later ones are ignored silently.
    if (!m_notInitialisedLogged) {
        m_notInitialisedLogged = true;
        qWarning().noquote() << QStringLiteral("Accessibility_c::%1: not initialised; the accessibility service ignores "
                                               "its settings and voices until init()")
                                    .arg(QLatin1String(operation));
    }
    return false;
}

void Accessibility_c::stopWatchDog()
{
    // The hook may be unset, in which case the call does nothing. startWatchDog() treats its own
    // hook the same way.
    if (services.stopWatchDawg)
        services.stopWatchDawg();
}

void Accessibility_c::startWatchDog()
{
    if (services.startWatchDawg)
        services.startWatchDawg();
}

void Accessibility_c::flushFileSystems()
{
    ::sync();
}

// ---------------------------------------------------------------- properties

void Accessibility_c::setHeadphoneExtPresent(bool present)
{
    // A repeated value ends here without a signal, so the automatic configuration attached to the
    // signal does not run again.
    if (present == m_HeadphoneExtPresent)
        return;
    // The member has to change before the signal goes out, because the configuration slots read it
    // as their condition.
    m_HeadphoneExtPresent = present;
    emit sig_HeadphoneExtPresentChanged();
}

void Accessibility_c::setHeadphonePresent(bool present)
{
    if (present == m_HeadphonePresent)
        return;
    // This flag decides which of the two volumes setVolume() sends to the mixer, so it must be
    // current before listeners react to the signal.
    m_HeadphonePresent = present;
    emit sig_HeadphonePresentChanged();
}

void Accessibility_c::setCupPresent(bool present)
{
    if (present == m_CupPresent)
        return;
    m_CupPresent = present;
    emit sig_CupPresentChanged();
}

void Accessibility_c::setCupDetectInstalled(bool installed)
{
    if (installed == m_CupDetectInstalled)
        return;
    // Stored first, since slot_AutoConfigureCupDetectFeature() reads the member when the signal
    // arrives.
    m_CupDetectInstalled = installed;
    emit sig_CupDetectionInstalled();
}

// ---------------------------------------------------------------- features

void Accessibility_c::setFeature(const Feature &f, bool enable, bool init, bool autoConfig)
{
    if (!storeReady(f.operation))
        return;
    const QString overrideKey = QLatin1String(f.overrideKey);
    // Without the init part, a feature whose member is already false could never get its key
    // created with false, because nothing would seem to have changed.
    if (init || enable != this->*f.member) {
        this->*f.member = enable;
        qDebug().noquote() << QLatin1String(f.logPrefix) + (enable ? QStringLiteral("true") : QStringLiteral("false"));
        mptr_Accessibility->setValue(QLatin1String(f.enableKey), enable);
        mptr_Accessibility->sync();
        emit(this->*f.changed)();
        // The feature is recognised by its address, so callers must pass the static objects above
        // and not copies. Audio also asks for a package check, and visual accessibility also
        // announces the audio state.
        if (&f == &audioFeature)
            emit sig_UpdateAndVerifyAudioPackage(true);
        else if (&f == &visualFeature)
            emit sig_AudioEnabledChanged();
    }
    // The first choice a user makes keeps automatic configuration away from
    // the feature from then on.
    if (!autoConfig && !mptr_Accessibility->exists(overrideKey)) {
        // This stands outside the test for a change on purpose: a user who sets false while the
        // feature is already false has still made a choice, and it is recorded.
        mptr_Accessibility->setValue(overrideKey, true);
        mptr_Accessibility->sync();
        if (init)
            mptr_Accessibility->saveModified(false);
    }
}

void Accessibility_c::setCupDetectFeatureEnabled(bool enable, bool init, bool autoConfig)
{
    setFeature(cupDetectFeature, enable, init, autoConfig);
}

void Accessibility_c::setAudioEnabled(bool enable, bool init, bool autoConfig)
{
    setFeature(audioFeature, enable, init, autoConfig);
}

void Accessibility_c::setVisualAccessibilityEnabled(bool enable, bool init, bool autoConfig)
{
    setFeature(visualFeature, enable, init, autoConfig);
}

// Settles a feature from its two keys. With an empty store and the cable present, the enable key
// is first created as false, then the condition true differs from it and is stored, so the feature
// ends up on. With an override key present, the condition is ignored and the stored value stands.
void Accessibility_c::autoConfigure(const Feature &f, bool condition)
{
    if (!storeReady("slot_AutoConfigure"))
        return;
    bool keyMissing = false;
    if (!mptr_Accessibility->exists(QLatin1String(f.enableKey))) {
        keyMissing = true;
        setFeature(f, false, true, true);
    }
    // The override key is not written here, because autoConfig is true. Until a user chooses, each
    // run therefore comes through this branch again.
    if (!mptr_Accessibility->exists(QLatin1String(f.overrideKey))) {
        keyMissing = true;
        setFeature(f, condition, false, true);
    }
    // The store has the last word: the member is loaded from it whichever branches ran, and the
    // signal follows even when the value is the same as before.
    this->*f.member = mptr_Accessibility->getValue(QLatin1String(f.enableKey), false).toBool();
    emit(this->*f.changed)();
    if (keyMissing) {
        mptr_Accessibility->saveModified(false);
        mptr_Accessibility->sync();
    }
}

void Accessibility_c::slot_AutoConfigureCupDetectFeature() { autoConfigure(cupDetectFeature, m_CupDetectInstalled); }
void Accessibility_c::slot_AutoConfigureAudioFeature() { autoConfigure(audioFeature, m_HeadphoneExtPresent); }
// Visual accessibility has no detection of its own and uses the headphone extension cable as its
// condition, just as audio does.
void Accessibility_c::slot_AutoConfigureVisualAccessibilityFeature() { autoConfigure(visualFeature, m_HeadphoneExtPresent); }

// ---------------------------------------------------------------- inputs

void Accessibility_c::slot_InputLow(quint16 id)
{
    // The signal reports every digital input, so the others are filtered out here.
    if (id != Digital_IO_c::DIG_ID_HEADPHONE_EXT_DETECT)
        return;
    qDebug() << "Headphone Ext detected - SysMonitor_c::slot_InputLow";
    // The input is active low, so low means the cable is present. The member is set directly and
    // not through setHeadphoneExtPresent(), which would suppress the signal for an unchanged
    // value; init() needs that signal to start the automatic configuration.
    m_HeadphoneExtPresent = true;
    emit sig_HeadphoneExtPresentChanged();
    emit sig_AudioEnabledChanged();
}

void Accessibility_c::slot_InputHigh(quint16 id)
{
    if (id != Digital_IO_c::DIG_ID_HEADPHONE_EXT_DETECT)
        return;
    qDebug() << "Headphone Ext not detected - SysMonitor_c::slot_InputHigh";
    m_HeadphoneExtPresent = false;
    emit sig_HeadphoneExtPresentChanged();
    emit sig_AudioEnabledChanged();
}

// ---------------------------------------------------------------- volumes

void Accessibility_c::setVolume(bool headphone, quint16 percent, bool force)
{
    // A reference, so that the assignment at the end reaches the member of the chosen output.
    quint16 &member = headphone ? m_AudioVolumeHeadphonePercent : m_AudioVolumeSpeakerPercent;
    if (percent == member && !force)
        return;
    if (!storeReady(headphone ? "setAudioHeadphoneVolume" : "setAudioSpeakerVolume"))
        return;
    // Limits the request to 100, so 130 is applied and stored as 100.
    const quint16 value = qMin<quint16>(percent, 100);
    const QString label = headphone ? QStringLiteral("Headphone") : QStringLiteral("Speaker");
    // Only the output in use reaches the mixer. With headphones plugged in, a new speaker volume
    // of 40 is remembered but not heard until applyActiveOutputVolume() runs for the speaker.
    if (m_HeadphonePresent == headphone) {
        // Both outputs go through the mixer control "Headphone". The
        // percentage is an argument of its own, never shell text.
        const QStringList args = {QStringLiteral("-q"), QStringLiteral("sset"), QStringLiteral("Headphone"),
                                  QString::number(value) + QLatin1Char('%')};
        CommandRunner::run(QStringLiteral("amixer"), args);
        qDebug().noquote() << label + QStringLiteral(" Volume command ") + QStringLiteral("amixer ") + args.join(QLatin1Char(' '));
    }
    // With no other changes pending, a new volume is stored at once. Otherwise it stays in the
    // member until saveAccessibility() writes it. A forced call with an unchanged value writes
    // nothing.
    if (!mptr_Accessibility->getModified() && value != member) {
        qDebug().noquote() << label + QStringLiteral(" Volume setting ") + QString::number(value);
        mptr_Accessibility->setValue(headphone ? keyHeadphoneVolume : keySpeakerVolume, value);
        mptr_Accessibility->sync();
    }
    // Must come after the test above, which compares the new value with the old one.
    member = value;
    emit sig_AudioVolumeChanged();
}

void Accessibility_c::setAudioSpeakerVolume(quint16 percent, bool force) { setVolume(false, percent, force); }
void Accessibility_c::setAudioHeadphoneVolume(quint16 percent, bool force) { setVolume(true, percent, force); }

void Accessibility_c::applyActiveOutputVolume()
{
    // The force flag is needed because the member is passed as its own new value; without it
    // setVolume() would see no change and leave the mixer alone.
    if (m_HeadphonePresent)
        setAudioHeadphoneVolume(m_AudioVolumeHeadphonePercent, true);
    else
        setAudioSpeakerVolume(m_AudioVolumeSpeakerPercent, true);
}

// ---------------------------------------------------------------- audio output

void Accessibility_c::enableAudioOutput(QObject *requester)
{
    // Each requester is listed once however often it asks, so a single disableAudioOutput() call
    // is enough to withdraw it.
    if (!m_AudioObjList.contains(requester))
        m_AudioObjList.append(requester);
    DigitalGPIO.setvalue(Digital_IO_c::DIG_ID_AUDIO_EN, true);
}

void Accessibility_c::disableAudioOutput(QObject *requester)
{
    m_AudioObjList.removeAll(requester);
    // The output goes off only when nobody is left: with two requesters, the first to withdraw
    // changes nothing. A requester must withdraw before it is destroyed, or its entry keeps the
    // output on.
    if (m_AudioObjList.isEmpty())
        DigitalGPIO.setvalue(Digital_IO_c::DIG_ID_AUDIO_EN, false);
}

bool Accessibility_c::audioOutputRequested() const
{
    return !m_AudioObjList.isEmpty();
}

// ---------------------------------------------------------------- save / discard

bool Accessibility_c::modifiedAccessibility() const
{
    // Before init() there is no store, and the answer is simply false, without the warning of
    // storeReady().
    return mptr_Accessibility && mptr_Accessibility->getModified();
}

void Accessibility_c::saveAccessibility()
{
    if (!storeReady("saveAccessibility"))
        return;
    // While changes were pending, setVolume() kept new volumes out of the store, so both are
    // written now.
    if (mptr_Accessibility->getModified()) {
        qDebug().noquote() << QStringLiteral("Speaker Volume setting ") + QString::number(m_AudioVolumeSpeakerPercent);
        mptr_Accessibility->setValue(keySpeakerVolume, m_AudioVolumeSpeakerPercent);
        qDebug().noquote() << QStringLiteral("Headphone Volume setting ") + QString::number(m_AudioVolumeHeadphonePercent);
        mptr_Accessibility->setValue(keyHeadphoneVolume, m_AudioVolumeHeadphonePercent);
        mptr_Accessibility->sync();
    }
    mptr_Accessibility->saveModified(false);
    updateAudioSettingsFile();
}

void Accessibility_c::discardAccessibility()
{
    if (!storeReady("discardAccessibility"))
        return;
    // The store goes back first, since all the members below are read from it again.
    mptr_Accessibility->discardModified();
    emit sig_AudioSetNameChange();
    updateAudioSettingsFile();
    m_CupDetectEnabled = mptr_Accessibility->getValue(QLatin1String(cupDetectFeature.enableKey), false).toBool();
    m_AudioEnabled = mptr_Accessibility->getValue(QLatin1String(audioFeature.enableKey), false).toBool();
    m_VisualAccessibilityEnable = mptr_Accessibility->getValue(QLatin1String(visualFeature.enableKey), false).toBool();
    m_AudioVolumeSpeakerPercent = quint16(mptr_Accessibility->getValue(keySpeakerVolume, 100).toUInt());
    m_AudioVolumeHeadphonePercent = quint16(mptr_Accessibility->getValue(keyHeadphoneVolume, 88).toUInt());
    // Brings the mixer back to the stored volume of the output in use. The value equals the member
    // at this point, so nothing is written to the store.
    applyActiveOutputVolume();
}

// ---------------------------------------------------------------- init

void Accessibility_c::init()
{
    // 1. The settings store.
    m_AccessibilityFileName = fileName;
    // A second init() keeps the existing store object and only loads it again. The service is its
    // parent and deletes it.
    if (!mptr_Accessibility)
        mptr_Accessibility = new Settings_c(true, this);
    mptr_Accessibility->loadSettings(m_AccessibilityFileName, QString());

    // 2. Cup detection (active low).
    m_CupDetectInstalled = !DigitalGPIO.value(Digital_IO_c::DIG_ID_CUP_DETECT_INSTALLED);
    qDebug().noquote() << QStringLiteral("Cup Detect Feature ")
                              + (m_CupDetectInstalled ? QStringLiteral("Installed") : QStringLiteral("Not Installed"));
    // Emitted even if the flag kept its initial value, so that cup detection is configured on each
    // start. The store has to be loaded by now, because the slot reads and writes it.
    emit sig_CupDetectionInstalled();

    // 3., 4. The headphone extension cable (low: present).
    connect(&DigitalGPIO, &Digital_IO_c::sig_InputLow, this, &Accessibility_c::slot_InputLow, Qt::UniqueConnection);
    // Both inputs are connected before the level is read, and the level found at start goes
    // through the same slots as a later change.
    connect(&DigitalGPIO, &Digital_IO_c::sig_InputHigh, this, &Accessibility_c::slot_InputHigh, Qt::UniqueConnection);
    if (!DigitalGPIO.value(Digital_IO_c::DIG_ID_HEADPHONE_EXT_DETECT))
        slot_InputLow(Digital_IO_c::DIG_ID_HEADPHONE_EXT_DETECT);
    else
        slot_InputHigh(Digital_IO_c::DIG_ID_HEADPHONE_EXT_DETECT);

    // 5.
    const auto detected = [](bool yes) { return yes ? QStringLiteral("Detected") : QStringLiteral("Not Detected"); };
    qDebug().noquote() << QStringLiteral("Headphone Extension Cable ") + detected(m_HeadphoneExtPresent);
    qDebug().noquote() << QStringLiteral("Headphones ") + detected(m_HeadphonePresent);
    emit sig_HeadphoneExtPresentChanged();
    emit sig_HeadphonePresentChanged();

    // 6. to 10. Volumes and voice; missing volume keys stay missing (the
    // members hold the defaults), a missing voice is written only when a
    // voice of that name exists.
    bool keyMissing = false;
    // The check comes before the forced call, which applies the default. With the member already
    // at 100, setVolume() sees no difference and creates no key.
    if (!mptr_Accessibility->exists(keySpeakerVolume)) {
        keyMissing = true;
        setAudioSpeakerVolume(100, true);
    }
    m_AudioVolumeSpeakerPercent = quint16(mptr_Accessibility->getValue(keySpeakerVolume, 100).toUInt());
    if (!mptr_Accessibility->exists(keyHeadphoneVolume)) {
        keyMissing = true;
        setAudioHeadphoneVolume(88, true);
    }
    m_AudioVolumeHeadphonePercent = quint16(mptr_Accessibility->getValue(keyHeadphoneVolume, 88).toUInt());
    if (!mptr_Accessibility->exists(keyVoice)) {
        keyMissing = true;
        setAudioSetName(defaultVoice);
    }
    // Only now are both volumes final, so the output in use gets its stored value and not a
    // default applied above.
    applyActiveOutputVolume();
    if (keyMissing) {
        mptr_Accessibility->saveModified(false);
        mptr_Accessibility->sync();
    }

    // 11.
    connect(&USBStick, &USB_IO_c::isUSBStickPresentChanged, this, &Accessibility_c::sig_ImportAudioFilesExistChanged,
            Qt::UniqueConnection);
    // 12., 13.
    openPromptIndex();
    // Requested after the prompt index has been opened and the features, volumes and voice are
    // settled.
    emit sig_UpdateAndVerifyAudioPackage(true);
    // 14.
    DigitalGPIO.updateDebounceTimes(m_HeadphoneExtPresent);
}

// ---------------------------------------------------------------- refresh requests

void Accessibility_c::slot_updateAndVerifyAudioPackageAll()
{
    emit sig_UpdateAndVerifyAudioPackage(true);
}

void Accessibility_c::slot_languageAudioPackageChange()
{
    // A language change can arrive before init(), because the connection is made in
    // connectServices().
    if (!storeReady("slot_languageAudioPackageChange"))
        return;
    // The settings file is updated before the check is requested, so the check comes after the
    // switch to the new language.
    updateAudioSettingsFile();
    emit sig_UpdateAndVerifyAudioPackage(true);
}
