/*
 * Ties the sequencer base to the machine, the settings and QML: board signals become properties,
 * and sequencer steps become a status, texts and an exit result. Two stores are kept apart:
 * ravoData.ini takes machine records directly, while edits to the settings group wait for save()
 * or discard(). The constructor builds its tables, connects the signals and then loads;
 * connectMachine() joins the control board, and init() reads the records and announces the first
 * values. From then on signals do the work: a state change updates the status, a tank change
 * refreshes events and remaining cleans, and an exit restores the idle procedure.
 */
#include "AutoClean.h"

#include "AppPaths.h"
#include "BeverageManager.h"
#include "ControlBoard.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "Password.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>

Q_LOGGING_CATEGORY(log_AutoClean, "AutoClean_c")

AutoClean_c *AutoClean = nullptr;

// These strings name the records in ravoData.ini. After a change of spelling the old record is no
// longer found, and its reader falls back to the default given in the code.
const QString AutoClean_c::keyHotWaterCleanCleans = QStringLiteral("HotWaterCleaningCleans");
const QString AutoClean_c::keyErrorDuringDoseHotWaterClean = QStringLiteral("ErrorDuringDoseHotWaterCleans");
const QString AutoClean_c::keyLiquidContainerVolume = QStringLiteral("Volume");
const QString AutoClean_c::keyExternalTankInvalid = QStringLiteral("ExternalTankInvalid");
const QString AutoClean_c::keyExternalTankEmpty = QStringLiteral("ExternalTankEmpty");
const QString AutoClean_c::keyOnboardTankInvalid = QStringLiteral("OnboardTankInvalid");
const QString AutoClean_c::keyOnboardTankEmpty = QStringLiteral("OnboardTankEmpty");
const QString AutoClean_c::keyOnboardTankLow = QStringLiteral("OnboardTankLow");
const QString AutoClean_c::keyDripTrayRinseEnable = QStringLiteral("DripTrayRinseEnable");
const QString AutoClean_c::keyAutoCleanDetected = QStringLiteral("AutoCleanDetected");
const QString AutoClean_c::keyLiquidCleanerChamberRinseNeeded = QStringLiteral("LiquidCleanerChamberRinseNeeded");

namespace {

// The settings group and its keys.
const QString kSettingsName = QStringLiteral("MachineSettings_AutoClean");
// Each key is used twice, by readSettings() and by the setter that stores the value, so both sides
// must go on sharing the constant.
const QString kBrewerDoseVolume = QStringLiteral("BrewerDoseVolume");
const QString kNumAllowedHotWaterCleans = QStringLiteral("NumAllowedHotWaterCleans");
const QString kTankVolumeLow = QStringLiteral("TankVolumeLow");
const QString kTankVolumeFull = QStringLiteral("TankVolumeFull");
const QString kTankVolumeMax = QStringLiteral("TankVolumeMax");
const QString kSwiperRinseRate = QStringLiteral("SwiperRinseRate");
const QString kSwiperRinseVolume = QStringLiteral("SwiperRinseVolume");
const QString kColorMatch = QStringLiteral("ColorMatch");

using AC = AutoClean_c;

// The status of every sequencer state but STATE_IDLE and STATE_MAX.
struct StatusRow
{
    AC::enum_Status status;
    // Both ends belong to the range. They are plain ints so that the constructor can count from
    // one to the other.
    int first;
    int last;
};
// The rows rely on the numeric order of enum_State. A state inserted inside a range takes that
// row's status with no edit here, while a state that falls between two ranges has no entry and
// reads as STATUS_IDLE. One status may own several ranges, as STATUS_CLEANUP and
// STATUS_SWIPER_RINSING do, and a single state is written as a range with equal ends.
constexpr StatusRow STATUS_ROWS[] = {
    {AC::STATUS_START, AC::STATE_START, AC::STATE_CHECK_ONBOARD_INVALID},
    {AC::STATUS_SENSOR_PRE_RINSE, AC::STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH, AC::STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM},
    {AC::STATUS_PICKUP_TUBE_WAIT_INSERT, AC::STATE_CMD_TO_INSERT_PICKUP, AC::STATE_CMD_TO_INSERT_PICKUP_WAIT},
    {AC::STATUS_PRIME, AC::STATE_CMD_TO_PRIME, AC::STATE_CMD_TO_PRIME_CONFIRM},
    {AC::STATUS_DRAIN, AC::STATE_CMD_TO_DRAIN, AC::STATE_CMD_TO_DRAIN_CONFIRM},
    {AC::STATUS_RECLAIM, AC::STATE_CMD_TO_RECLAIM, AC::STATE_CMD_TO_RECLAIM_CONFIRM},
    {AC::STATUS_DOSE, AC::STATE_CMD_TO_DOSE, AC::STATE_CMD_TO_DOSE_CONFIRM},
    {AC::STATUS_REFILL, AC::STATE_CMD_TO_REFILL, AC::STATE_CMD_TO_REFILL_CONFIRM},
    {AC::STATUS_PICKUP_TUBE_WAIT_REMOVE, AC::STATE_CMD_TO_REMOVE_PICKUP, AC::STATE_CMD_TO_REMOVE_PICKUP_WAIT},
    {AC::STATUS_CLEANUP, AC::STATE_CMD_TO_CLEAR_TUBE_IN, AC::STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM},
    {AC::STATUS_SENSOR_RINSE, AC::STATE_CMD_TO_SENSOR_RINSE, AC::STATE_CMD_TO_SENSOR_RINSE_CONFIRM},
    {AC::STATUS_SWIPER_PISTON_POSITION, AC::STATE_CMD_TO_LATCH, AC::STATE_CMD_TO_CLOSE_CONFIRM},
    {AC::STATUS_SWIPER_RINSING, AC::STATE_START_RINSE, AC::STATE_DRAIN_WAIT},
    {AC::STATUS_FINISH_RINSE, AC::STATE_CMD_TO_FINISH_RINSE, AC::STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM},
    {AC::STATUS_SWIPER_RINSING, AC::STATE_CMD_TO_PUSH_OUT_SLOW, AC::STATE_CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM},
    {AC::STATUS_SWIPER_CLEANUP, AC::STATE_CMD_TO_PUSH_OUT_SLOW_CONFIRM, AC::STATE_CMD_TO_HOME_CONFIRM},
    {AC::STATUS_CLEANUP, AC::STATE_COMPLETE, AC::STATE_QUIT},
    {AC::STATUS_ABORT_WAIT_DOOR, AC::STATE_QUIT_DOOR_WAIT, AC::STATE_QUIT_DOOR_WAIT},
    {AC::STATUS_ABORT_WAIT_DRIP_TRAY, AC::STATE_QUIT_DRIP_TRAY_WAIT, AC::STATE_QUIT_DRIP_TRAY_WAIT},
    {AC::STATUS_PAUSE_DOOR, AC::STATE_PAUSE_DOOR, AC::STATE_PAUSE_DOOR_WAIT},
    {AC::STATUS_PAUSE_DRIP_TRAY, AC::STATE_PAUSE_DRIP_TRAY, AC::STATE_PAUSE_DRIP_TRAY_WAIT},
    {AC::STATUS_PAUSE_NO_CLEANER_CLEANUP, AC::STATE_PAUSE_NO_CLEANER_DETECTED,
     AC::STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM},
    {AC::STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT, AC::STATE_PAUSE_NO_CLEANER_PROMPT_WAIT, AC::STATE_PAUSE_NO_CLEANER_PROMPT_WAIT},
    {AC::STATUS_PAUSE_INVALID_CLEANER_CLEANUP, AC::STATE_PAUSE_INVALID_CLEANER_DETECTED,
     AC::STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM},
    {AC::STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT, AC::STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT,
     AC::STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT},
    {AC::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR, AC::STATE_PAUSE_SYSTEM_LOCKOUT_ERROR, AC::STATE_PAUSE_SYSTEM_LOCKOUT_ERROR},
    {AC::STATUS_ONBOARD_INVALID, AC::STATE_STOP_ONBOARD_INVALID, AC::STATE_STOP_ONBOARD_INVALID_WAIT},
    {AC::STATUS_ERROR, AC::STATE_ERROR_PISTON, AC::STATE_ERROR_PISTON_WAIT},
    {AC::STATUS_STOP, AC::STATE_STOP, AC::STATE_STOP_WAIT},
    {AC::STATUS_CLEANUP, AC::STATE_EXIT_START, AC::STATE_EXIT_START_DELAY},
    {AC::STATUS_SENSOR_RINSE, AC::STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH, AC::STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR},
    {AC::STATUS_EXIT, AC::STATE_EXIT_CMD_TO_RESET, AC::STATE_EXIT_CMD_HOME_CONFIRM},
    {AC::STATUS_IDLE, AC::STATE_EXIT_DONE, AC::STATE_EXIT_DONE},
};

// Gives the enumerator's name for log lines. The enum must be known to Qt's meta-object system,
// and a number without an enumerator yields "?" so that a null pointer is not streamed.
template <typename E> const char *keyName(E value)
{
    const char *key = QMetaEnum::fromType<E>().valueToKey(int(value));
    return key ? key : "?";
}

} // namespace

// The order of the steps matters. The tables and state orders are built before connectSignals(),
// because the slots look things up in them, and the records and settings are loaded after it, so a
// signal emitted while loading already has its receivers.
AutoClean_c::AutoClean_c(QQmlEngine *engine, QObject *parent)
    : AutoCleanStateMachine_c(parent)
    , mptr_qmlEngine(engine)
{
    // 2. The text maps and the starting values (members' initialisers).
    m_ServiceStatusValMap = {{RAVO_IO_STATUS_IDLE, tr("IDLE")},
                             {RAVO_IO_STATUS_IN_PROGRESS, tr("IN PROGRESS")},
                             {RAVO_IO_STATUS_WAIT_DOOR, tr("WAIT DOOR")},
                             {RAVO_IO_STATUS_WAIT_DRIP_TRAY, tr("WAIT DRIP TRAY")},
                             {RAVO_IO_STATUS_MAX, tr("MAX")}};
    // The trailing spaces belong to the source text that translations are looked up by, so
    // trimming one here would part it from an existing translation.
    m_ServiceErrorValMap = {{RAVO_IO_ERROR_NONE, QString()},
                            {RAVO_IO_ERROR_NO_CLEANER, tr("NO CLEANER     ")},
                            {RAVO_IO_ERROR_INVALID_CLEANER, tr("INVALID CLEANER")},
                            {RAVO_IO_ERROR_RAVO_NOT_DETECTED, tr("NOT DETECTED")},
                            {RAVO_IO_ERROR_SENSOR_ERROR_COMM, tr("SENSOR COMM")},
                            {RAVO_IO_ERROR_PUMP_TIMEOUT, tr("PUMP TIMEOUT")},
                            {RAVO_IO_ERROR_PISTON_TIMEOUT, tr("PISTON TIMEOUT")},
                            {RAVO_IO_ERROR_SENSOR_ERROR_RANGE, tr("SENSOR RANGE")},
                            {RAVO_IO_ERROR_PUMP_ERROR, tr("PUMP ERROR")},
                            {RAVO_IO_ERROR_PISTON_ERROR, tr("PISTON ERROR")},
                            {RAVO_IO_ERROR_DRAIN_BLOCKED, tr("DRAIN BLOCKED")},
                            {RAVO_IO_ERROR_MAX, tr("INVALID            ")}};
    // RAVO_IO_ERROR_NO_CLEANER and RAVO_IO_ERROR_INVALID_CLEANER have no entry, so a lookup by
    // either finds no event, although both have a text in the map above.
    RAVOEventMap = {{RAVO_IO_ERROR_RAVO_NOT_DETECTED, DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR},
                    {RAVO_IO_ERROR_SENSOR_ERROR_COMM, DRAVEL_EVENT_ID_AUTOCLEAN_SENSOR_ERROR_COMM},
                    {RAVO_IO_ERROR_PUMP_TIMEOUT, DRAVEL_EVENT_ID_AUTOCLEAN_PUMP_TIMEOUT},
                    {RAVO_IO_ERROR_PISTON_TIMEOUT, DRAVEL_EVENT_ID_AUTOCLEAN_PISTON_TIMEOUT},
                    {RAVO_IO_ERROR_SENSOR_ERROR_RANGE, DRAVEL_EVENT_ID_AUTOCLEAN_SENSOR_ERROR_RANGE},
                    {RAVO_IO_ERROR_PUMP_ERROR, DRAVEL_EVENT_ID_AUTOCLEAN_PUMP_ERROR},
                    {RAVO_IO_ERROR_PISTON_ERROR, DRAVEL_EVENT_ID_AUTOCLEAN_PISTON_ERROR},
                    {RAVO_IO_ERROR_DRAIN_BLOCKED, DRAVEL_EVENT_ID_AUTOCLEAN_DRAIN_BLOCKED}};
    // A text's position in this list is the numeric value of its enum_Status, since statusStrGet()
    // looks it up by that number. A status inserted into the middle of the enum needs its text at
    // the same place here, or the statuses after it show their neighbours' texts.
    const QStringList statusTexts = {tr("IDLE"),
                                     tr("IN PROGRESS"),
                                     tr("IN PROGRESS - PRE RINSE"),
                                     tr("IN PROGRESS - INSERT TUBE"),
                                     tr("IN PROGRESS - PRIME"),
                                     tr("IN PROGRESS - DRAIN"),
                                     tr("IN PROGRESS - RECLAIM"),
                                     tr("IN PROGRESS - DOSE"),
                                     tr("IN PROGRESS - REFILL"),
                                     tr("IN PROGRESS - RINSE"),
                                     tr("IN PROGRESS - FINISH RINSE"),
                                     tr("IN PROGRESS - REMOVE TUBE"),
                                     tr("IN PROGRESS - SWIPER "),
                                     tr("IN PROGRESS - SWIPER"),
                                     tr("IN PROGRESS - SWIPER"),
                                     tr("CLEANING UP"),
                                     tr("WAIT DOOR"),
                                     tr("WAIT DRIP TRAY"),
                                     tr("NO CLEANER"),
                                     tr("NO CLEANER"),
                                     tr("INVALID CLEANER"),
                                     tr("INVALID CLEANER"),
                                     tr("SYSTEM ERROR LOCKOUT"),
                                     tr("ERROR"),
                                     tr("INVALID CLEANER"),
                                     tr("STOPPING"),
                                     tr("EXIT"),
                                     tr("WAIT DOOR"),
                                     tr("WAIT DRIP TRAY"),
                                     QString()};
    for (int i = 0; i < statusTexts.size(); ++i) {
        m_StatusValMap.insert(quint16(i), statusTexts.at(i));
        m_ErrorValMap.insert(quint16(i), QString());
    }
    // 3. The state orders of the procedures.
    buildStateOrders();

    // 4. The state -> status table; the cleaner verdict texts.
    for (const StatusRow &row : STATUS_ROWS) {
        // The end is included, so a row with equal ends still enters its one state. Ranges must
        // not overlap, because a later row would replace the status set by an earlier one.
        for (int s = row.first; s <= row.last; ++s)
            m_StateStatusMapLookup.insert(enum_State(s), row.status);
    }
    liquidCleanerStatusStrMap = {{LIQUID_CLEANER_STATUS_OK, QString()},
                                 {LIQUID_CLEANER_STATUS_INVALID, tr("INVALID")},
                                 {LIQUID_CLEANER_STATUS_EMPTY, tr("EMPTY")}};

    // 6. Names; the idle order; the engine's context property.
    setObjectName(QStringLiteral("AutoCleanManager"));
    setStateOrder(emptyStateOrder);
    // Both renames come before connectSignals(), so neither of them is passed on as
    // sig_StateMachineNameChanged.
    setObjectName(QString());
    // The engine may be null; the object then works without being visible to QML under this name.
    if (mptr_qmlEngine)
        mptr_qmlEngine->rootContext()->setContextProperty(QStringLiteral("AutoClean"), this);
    qCDebug(log_AutoClean) << "AUTOCLEAN INITIALIZE";

    // 7. Connections.
    connectSignals();

    // 8. The records.
    m_RAVODataFileName = AppPaths.databaseWorkingGet(false) + QStringLiteral("ravoData.ini");
    // The file name was joined to the directory without a separator, so the directory text has to
    // end in one. As a child of this object, the store is deleted with it.
    m_RAVOData = new QSettings(m_RAVODataFileName, QSettings::IniFormat, this);
    m_LiquidCleanerRinseNeeded = m_RAVOData->value(keyLiquidCleanerChamberRinseNeeded, true).toBool();
    // A missing record counts as "rinse needed". As the connections are already made, this signal
    // reaches slot_LiquidCleanerRinseNeededSave(): a file without the key gets true written now,
    // while a file that has it is found equal and left as it is.
    emit sig_LiquidCleanerChamberRinseNeededChanged();

    // 9. The settings; the colour match to the board; the low and full fractions.
    loadSettings();
    // The board is told without being asked first. If it later reports another value,
    // slot_ColorMatchEnableStatusResponse() sends the setting again.
    sendColorMatch();
    updateLowFullPercentages();

    // 10. The idle procedure.
    createStateMachine(emptyStateOrder, QString::fromLatin1(IDLE_PROCEDURE_NAME), QString());

    // 11. The bench commands of the debug console.
    registerConsoleCommands();
}

// The global pointer is cleared just when it names this object, so deleting another instance
// leaves it in place.
AutoClean_c::~AutoClean_c()
{
    if (AutoClean == this)
        AutoClean = nullptr;
}

// Meant to run once, from the constructor: these connections are not marked unique, so a second
// call would make each slot run twice for one signal.
void AutoClean_c::connectSignals()
{
    // The link's signals come from its thread: queued.
    connect(&DisplayLink, &DisplayLink_c::sig_IOConnected_Changed, this, &AutoClean_c::slot_IOBoardConnectionChanged);
    connect(&DisplayLink, &DisplayLink_c::sig_AutoCleanInPlaceInstalledStatusReceived, this,
            &AutoClean_c::slot_AutoCleanDetectResponse);
    connect(&DisplayLink, &DisplayLink_c::sig_ColorMatchEnableStatusReceived, this,
            &AutoClean_c::slot_ColorMatchEnableStatusResponse);
    connect(&DisplayLink, &DisplayLink_c::sig_AutoCleanVolumeChangeReceived, this,
            &AutoClean_c::slot_AutoCleanVolumeChangeReceived);

    // From the bases.
    connect(this, &AutoCleanIOCmds_c::sig_IOErrorChanged, this, &AutoClean_c::slot_IOErrorChanged);
    connect(this, &AutoCleanIOCmds_c::sig_AutoCleanVolumeChangeReset, this, &AutoClean_c::slot_AutoCleanVolumeChangeReset);
    // Detection is tested when the timeout fires, not when the connection is made, so a unit lost
    // in the meantime gets no finish rinse request.
    connect(this, &AutoCleanIOCmds_c::sig_FinishRinseTimeout, this, [this] {
        if (m_detected)
            emit sig_FinishRinseRequest();
    });
    connect(this, &AutoCleanContract_c::sig_LiquidCleanerChamberRinseNeededChanged, this,
            &AutoClean_c::slot_LiquidCleanerRinseNeededSave);
    // Slots run in the order of their connection. This one comes before the forward to
    // sig_runningChanged further down, so m_Status is already current when listeners of that
    // signal read it.
    connect(this, &AutoCleanContract_c::sig_StateChange, this, &AutoClean_c::slot_StateChanged);
    connect(this, &AutoCleanStateMachine_c::sig_ErrorStatusChanged, this, &AutoClean_c::slot_ErrorStatusChanged);
    connect(this, &AutoCleanStateMachine_c::sig_DemoVolumeStepChange, this, &AutoClean_c::slot_DemoVolumeStepChange);
    connect(this, &AutoCleanContract_c::sig_StateExitSuccess, this, &AutoClean_c::slot_StateExitSuccess);
    connect(&m_HomeAfterCancelTmr, &MachineTimer_c::timeout, this, &AutoClean_c::homeAfterCancelPoll);
    connect(this, &AutoCleanStateMachine_c::sig_InvalidDetectedUpdate, this, &AutoClean_c::slot_InvalidDetectedUpdate);
    connect(this, &AutoCleanStateMachine_c::sig_EmptyDetectedUpdate, this, &AutoClean_c::slot_EmptyDetectedUpdate);
    // stateMachineTranslatedGet() reads the object name, so a rename of the object is the change
    // notice for the procedure name.
    connect(this, &QObject::objectNameChanged, this, &AutoClean_c::sig_StateMachineNameChanged);
    connect(this, &AutoClean_c::sig_OnBoardTankRefillLockoutSet, this, &AutoCleanStateMachine_c::slot_OnBoardTankRefillLockoutSet);

    // The notify signals of the properties read from the bases.
    connect(this, &AutoCleanContract_c::sig_StateChange, this, &AutoClean_c::sig_runningChanged);
    connect(this, &AutoCleanStateMachine_c::sig_RefillingActiveChanged, this, &AutoClean_c::sig_refillingActiveChanged);
    connect(this, &AutoCleanIOCmds_c::sig_IOErrorChanged, this, &AutoClean_c::sig_serviceErrorStrChanged);
    connect(this, &AutoCleanIOCmds_c::sig_IOStatusChanged, this, &AutoClean_c::sig_serviceStatusStrChanged);
    connect(this, &AutoCleanStateMachine_c::sig_ChamberCoffeeRinseNeededChanged, this,
            &AutoClean_c::sig_chamberCoffeeRinseNeededChanged);
    connect(this, &AutoCleanContract_c::sig_LiquidCleanerChamberRinseNeededChanged, this,
            &AutoClean_c::sig_liquidCleanerRinseNeededChanged);

    // Settings chain.
    connect(this, &AutoClean_c::sig_BrewerDoseVolChanged, this, &AutoClean_c::sig_onGeneralSettingsChange);
    connect(this, &AutoClean_c::sig_NumAllowedHotWaterCleansChanged, this, &AutoClean_c::sig_onGeneralSettingsChange);
    connect(this, &AutoClean_c::sig_onGeneralSettingsChange, this, &AutoClean_c::sig_onGeneralChange);

    // Tank chain.
    connect(this, &AutoClean_c::sig_IsdetectedChanged, this, &AutoClean_c::slot_TankEventsUpdate);
    // A change of an onboard flag runs four receivers in this order: the attention signal, the
    // events, the sensor check and the remaining status. The external flags in the next loop drive
    // the first two alone.
    for (auto tankSignal : {&AutoClean_c::sig_onboardTankFullChanged, &AutoClean_c::sig_onboardTankLowChanged,
                            &AutoClean_c::sig_onboardTankEmptyChanged, &AutoClean_c::sig_onboardTankInvalidChanged}) {
        connect(this, tankSignal, this, &AutoClean_c::sig_CleanerAttentionNeeded);
        connect(this, tankSignal, this, &AutoClean_c::slot_TankEventsUpdate);
        connect(this, tankSignal, this, &AutoClean_c::slot_CheckOnboardLevelSensorsForErrors);
        connect(this, tankSignal, this, &AutoClean_c::slot_CleanerRemainingStatusUpdate);
    }
    for (auto tankSignal : {&AutoClean_c::sig_externalTankEmptyChanged, &AutoClean_c::sig_externalTankInvalidChanged}) {
        connect(this, tankSignal, this, &AutoClean_c::sig_CleanerAttentionNeeded);
        connect(this, tankSignal, this, &AutoClean_c::slot_TankEventsUpdate);
    }
    connect(this, &AutoClean_c::sig_NumHotWaterCleansChanged, this, &AutoClean_c::slot_TankEventsUpdate);
    connect(this, &AutoClean_c::sig_NumHotWaterCleansChanged, this, &AutoClean_c::slot_CleanerRemainingStatusUpdate);
    // A new volume refreshes the remaining status directly but not the events; the number of hot
    // water cleans and its limit refresh both.
    connect(this, &AutoClean_c::sig_TankVolCurrentChanged, this, &AutoClean_c::slot_CleanerRemainingStatusUpdate);
    connect(this, &AutoClean_c::sig_NumAllowedHotWaterCleansChanged, this, &AutoClean_c::slot_TankEventsUpdate);
    connect(this, &AutoClean_c::sig_NumAllowedHotWaterCleansChanged, this, &AutoClean_c::slot_CleanerRemainingStatusUpdate);
}

// ---- records and settings

// A value the file already holds is not written again (a start rewrites nothing).
void AutoClean_c::writeRecord(const QString &key, const QVariant &value)
{
    // Values are compared as text, because an INI file gives back strings: a stored false returns
    // as "false", which equals the text of a new false. Lists need their own comparison, since a
    // list of several entries has no text form and two different lists would both turn into an
    // empty string and pass as equal.
    if (m_RAVOData->contains(key)) {
        const QVariant old = m_RAVOData->value(key);
        const bool same = value.userType() == QMetaType::QStringList ? old.toStringList() == value.toStringList()
                                                                     : old.toString() == value.toString();
        if (same)
            return;
    }
    // The explicit sync writes the record out now instead of leaving it to the delayed write of
    // QSettings.
    m_RAVOData->setValue(key, value);
    m_RAVOData->sync();
}

// Adds a value just where the key is missing and tells whether it did. It does not sync: init()
// gathers the results of its calls and syncs once for the whole batch.
bool AutoClean_c::ensureRecord(const QString &key, const QVariant &value)
{
    if (m_RAVOData->contains(key))
        return false;
    m_RAVOData->setValue(key, value);
    return true;
}

// Creates the settings object, so it belongs to construction and not to a reload. The first read
// is silent; the constructor itself then sends the colour match and computes the fractions from
// the loaded values.
void AutoClean_c::loadSettings()
{
    m_MachSettingsAutoClean = new Settings_c(true, this);
    m_MachSettingsAutoClean->loadSettings(kSettingsName, QString());
    readSettings(false);
}

// Reads the whole group before the first member is changed. At start-up the members are set
// without signals; discard() passes true, and then the members whose value really differs emit
// their change signal.
void AutoClean_c::readSettings(bool emitChanges)
{
    Settings_c *s = m_MachSettingsAutoClean;
    // Text that is not a number, or a number above 65535, gives the fallback. Without the range
    // test a stored 70000 would be cut to 16 bits and come out as 4464, a believable but wrong
    // volume.
    const auto number = [s](const QString &key, quint16 fallback) {
        bool ok = false;
        const uint v = s->getValue(key, fallback).toUInt(&ok);
        return ok && v <= 0xFFFF ? quint16(v) : fallback;
    };
    // Stored zeros are kept as they stand: the readers that divide guard
    // against them (the setters refuse a new 0).
    const quint16 dose = number(kBrewerDoseVolume, DEFAULT_BREWER_DOSE_VOL);
    const quint16 allowed = number(kNumAllowedHotWaterCleans, DEFAULT_NUM_ALLOWED_HOT_WATER_CLEANS);
    const quint16 low = number(kTankVolumeLow, DEFAULT_TANK_VOL_LOW);
    const quint16 full = number(kTankVolumeFull, DEFAULT_TANK_VOL_FULL);
    const quint16 max = number(kTankVolumeMax, DEFAULT_TANK_VOL_MAX);
    bool rateOk = false;
    float rate = s->getValue(kSwiperRinseRate, DEFAULT_SWIPER_RINSE_RATE).toFloat(&rateOk);
    // The negated comparison also catches NaN, for which every comparison is false. Zero, negative
    // and unreadable rates take the default in the same way.
    if (!rateOk || !(rate > 0.0f))
        rate = DEFAULT_SWIPER_RINSE_RATE;
    const quint16 swiperVolume = number(kSwiperRinseVolume, DEFAULT_SWIPER_RINSE_VOLUME);
    const bool colorMatch = s->getValue(kColorMatch, DEFAULT_COLOR_MATCH).toBool();

    // One helper serves the integer, float and bool members, with the signal passed as a member
    // function pointer. The comparison has to come before the assignment, which overwrites the old
    // value.
    const auto apply = [this, emitChanges](auto &member, auto value, void (AutoClean_c::*changed)()) {
        const bool differs = member != value;
        member = value;
        if (emitChanges && differs)
            emit(this->*changed)();
    };
    apply(m_BrewerDoseVol, dose, &AutoClean_c::sig_BrewerDoseVolChanged);
    apply(m_NumAllowedHotWaterCleans, allowed, &AutoClean_c::sig_NumAllowedHotWaterCleansChanged);
    apply(m_TankVolLow, low, &AutoClean_c::sig_TankVolLowChanged);
    apply(m_TankVolFull, full, &AutoClean_c::sig_TankVolFullChanged);
    apply(m_TankVolMax, max, &AutoClean_c::sig_TankVolMaxChanged);
    apply(m_SwiperRinseRate, rate, &AutoClean_c::sig_SwiperRinseRateChanged);
    apply(m_SwiperRinseVolume, swiperVolume, &AutoClean_c::sig_SwiperRinseVolumeChanged);
    apply(m_ColorMatch, colorMatch, &AutoClean_c::sig_ColorMatchChanged);
}

// Hands the edit to the settings group, where it waits for save() or discard(). The setters change
// their member first, so the new value is in use before it is saved.
void AutoClean_c::storeSetting(const QString &key, const QVariant &value)
{
    m_MachSettingsAutoClean->setValue(key, value);
}

void AutoClean_c::save()
{
    m_MachSettingsAutoClean->saveModified(false);
}

// Back to the saved values (a default only for a key never saved).
void AutoClean_c::discard()
{
    if (!m_MachSettingsAutoClean->getModified())
        return;
    // The group has to drop its edits first, since readSettings() reads from it. The fractions,
    // the volume and the board's colour match follow last, because they are worked out from the
    // restored members.
    m_MachSettingsAutoClean->discardModified();
    readSettings(true);
    updateLowFullPercentages();
    updateVolume(0, false);
    sendColorMatch();
}

bool AutoClean_c::modified() const
{
    return m_MachSettingsAutoClean->getModified();
}

void AutoClean_c::sendColorMatch()
{
    DisplayLink.sendColorMatchFeatureEnabled(m_ColorMatch);
}

void AutoClean_c::brewerDoseVolSet(quint16 volume)
{
    // The remaining cleans divide by the dose; one dose is at most the
    // largest the unit takes in one attempt.
    if (volume == 0 || volume > MAX_DOSE_AMOUNT_PER_ATTEMPT) {
        qCWarning(log_AutoClean) << "brewerDoseVolSet: a dose of" << volume << "ml refused: 1 to" << MAX_DOSE_AMOUNT_PER_ATTEMPT << "ml";
        return;
    }
    if (volume == m_BrewerDoseVol)
        return;
    m_BrewerDoseVol = volume;
    storeSetting(kBrewerDoseVolume, volume);
    emit sig_BrewerDoseVolChanged();
    // connectSignals() does not tie the dose signal to the remaining status, so it is refreshed by
    // hand. A new limit of hot water cleans needs no such call, as its signal is connected to the
    // slot.
    slot_CleanerRemainingStatusUpdate();
}

void AutoClean_c::numAllowedHotWaterCleansSet(quint16 count)
{
    if (count == m_NumAllowedHotWaterCleans)
        return;
    m_NumAllowedHotWaterCleans = count;
    storeSetting(kNumAllowedHotWaterCleans, count);
    emit sig_NumAllowedHotWaterCleansChanged();
}

void AutoClean_c::swiperRinseRateSet(float rate)
{
    // The same test as in readSettings(), NaN included, but a refused rate leaves the current one
    // in place instead of bringing in the default.
    if (!(rate > 0.0f)) {
        qCWarning(log_AutoClean) << "swiperRinseRateSet: a rate of" << rate << "ml/s refused";
        return;
    }
    // The comparison allows for rounding: with a rate of 2.0, a new 2.00001 counts as equal and is
    // neither stored nor signalled. qFuzzyCompare is of no use around zero, but this setter and
    // readSettings() let through just rates above it.
    if (qFuzzyCompare(rate, m_SwiperRinseRate))
        return;
    m_SwiperRinseRate = rate;
    storeSetting(kSwiperRinseRate, rate);
    emit sig_SwiperRinseRateChanged();
}

void AutoClean_c::swiperRinseVolumeSet(quint16 volume)
{
    if (volume == m_SwiperRinseVolume)
        return;
    m_SwiperRinseVolume = volume;
    storeSetting(kSwiperRinseVolume, volume);
    emit sig_SwiperRinseVolumeChanged();
}

void AutoClean_c::colorMatchSet(bool on)
{
    if (on == m_ColorMatch)
        return;
    m_ColorMatch = on;
    storeSetting(kColorMatch, on);
    emit sig_ColorMatchChanged();
    // The board follows the edit at once, before any save(); if the edit is dropped, discard()
    // sends the restored value.
    sendColorMatch();
}

// The three level setters hold a new value to the order low <= full <= maximum, equal levels
// included, and refuse it otherwise. As each checks against the current neighbours, levels are
// raised from the maximum down and lowered from the low level up: with 200, 1000 and 1200 ml, a
// full level of 1500 is refused until the maximum is at least 1500.
void AutoClean_c::tankVolLowSet(quint16 volume)
{
    if (volume == 0) {
        qCWarning(log_AutoClean) << "tankVolLowSet: a low level of 0 ml refused";
        return;
    }
    if (volume > m_TankVolFull) {
        qCWarning(log_AutoClean) << "tankVolLowSet: a low level of" << volume << "ml above the full level" << m_TankVolFull << "refused";
        return;
    }
    if (volume == m_TankVolLow)
        return;
    m_TankVolLow = volume;
    storeSetting(kTankVolumeLow, volume);
    emit sig_TankVolLowChanged();
    updateLowFullPercentages();
}

void AutoClean_c::tankVolFullSet(quint16 volume)
{
    // The linear fill divides by the full level.
    if (volume == 0) {
        qCWarning(log_AutoClean) << "tankVolFullSet: a full level of 0 ml refused";
        return;
    }
    if (volume < m_TankVolLow || volume > m_TankVolMax) {
        qCWarning(log_AutoClean) << "tankVolFullSet: a full level of" << volume << "ml outside the low level" << m_TankVolLow
                                 << "and the maximum" << m_TankVolMax << "refused";
        return;
    }
    if (volume == m_TankVolFull)
        return;
    m_TankVolFull = volume;
    storeSetting(kTankVolumeFull, volume);
    emit sig_TankVolFullChanged();
    updateLowFullPercentages();
}

void AutoClean_c::tankVolMaxSet(quint16 volume)
{
    if (volume == 0) {
        qCWarning(log_AutoClean) << "tankVolMaxSet: a maximum of 0 ml refused";
        return;
    }
    if (volume < m_TankVolFull) {
        qCWarning(log_AutoClean) << "tankVolMaxSet: a maximum of" << volume << "ml below the full level" << m_TankVolFull << "refused";
        return;
    }
    if (volume == m_TankVolMax)
        return;
    m_TankVolMax = volume;
    storeSetting(kTankVolumeMax, volume);
    emit sig_TankVolMaxChanged();
    updateLowFullPercentages();
    updateVolume(0, false);
}

// Signals even when the value stays the same, unlike the settings setters above, and stores
// nothing itself. chamberCoffeeRinseNeededSet() behaves alike.
void AutoClean_c::cyclesSet(ushort cycles)
{
    m_cycles = cycles;
    emit sig_CyclesChanged();
}

void AutoClean_c::chamberCoffeeRinseNeededSet(bool needed)
{
    m_ChamberCoffeeRinseNeeded = needed;
    emit sig_ChamberCoffeeRinseNeededChanged();
}

// ---- start-up

void AutoClean_c::connectMachine()
{
    // The board asks through this callback whenever it needs the answer, so it gets the detection
    // state of that moment and not a copy taken here.
    ControlBoard.services().cleanInPlaceDetected = [this] { return isDetectedGet(); };
    // The unique connections in this method let it run again without doubling a slot. Qt supports
    // that for member functions but not for lambdas, so a lambda added here would be connected
    // once more on each call.
    connect(this, &AutoClean_c::sig_IsdetectedChanged, &ControlBoard, &ControlBoard_c::slot_AudioAlertChanged,
            Qt::UniqueConnection); // machine model wiring 1
    connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankFullPinLevelChanged, this, &AutoClean_c::slot_RAVOTankFullPinLevelChanged,
            Qt::UniqueConnection); // 9
    connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankLowPinLevelChanged, this, &AutoClean_c::slot_RAVOTankLowPinLevelChanged,
            Qt::UniqueConnection); // 10
    connect(&ControlBoard, &ControlBoard_c::sig_RAVODetectPinLevelChanged, this, &AutoClean_c::slot_RAVODetectPinLevelChanged,
            Qt::UniqueConnection); // 11
    // This has to be connected before init() emits the signal, or the first detection request
    // would go nowhere.
    connect(this, &AutoClean_c::sig_SendReqForAutoCleanDetection, &DisplayLink, &DisplayLink_c::slot_SendReqForAutoCleanDetection,
            Qt::UniqueConnection);
}

// Takes over the records of the last run, with two kinds of treatment. The external invalid and
// empty flags and the onboard invalid flag start afresh as false, while the onboard empty and low
// flags, the volume and the detection are kept as stored until something newer is reported.
void AutoClean_c::init()
{
    // Notes whether a record was added or changed here, so that step 6 syncs once at most and a
    // start that finds its records complete and its onboard flag false does not sync there.
    bool wrote = false;
    // 1.
    m_detected = m_RAVOData->value(keyAutoCleanDetected, false).toBool();
    // 2.
    wrote |= ensureRecord(keyHotWaterCleanCleans, defaultHotWaterCleanUids());
    wrote |= ensureRecord(keyErrorDuringDoseHotWaterClean, QStringList());
    wrote |= ensureRecord(keyLiquidContainerVolume, 0);
    wrote |= ensureRecord(keyExternalTankInvalid, false);
    wrote |= ensureRecord(keyExternalTankEmpty, false);
    wrote |= ensureRecord(keyOnboardTankInvalid, false);
    const uint volume = m_RAVOData->value(keyLiquidContainerVolume, 0).toUInt();
    // The limit is applied before the value is narrowed to 16 bits. A stored 65546 therefore
    // becomes the maximum, where narrowing first would have turned it into 10.
    m_TankVolCurrent = quint16(qMin<uint>(volume, m_TankVolMax));
    m_externalTankInvalid = m_RAVOData->value(keyExternalTankInvalid, false).toBool();
    // The member already holds the stored true when the setter is called, so the setter meets a
    // real change from true to false. The external empty flag below is handled alike.
    if (m_externalTankInvalid)
        externalTankInvalidSet(false);
    m_externalTankEmpty = m_RAVOData->value(keyExternalTankEmpty, false).toBool();
    if (m_externalTankEmpty)
        externalTankEmptySet(false);
    m_onboardTankInvalid = m_RAVOData->value(keyOnboardTankInvalid, false).toBool();
    if (m_onboardTankInvalid) {
        // This flag is reset directly in the record and the member, with no change signal. Setting
        // wrote makes sure step 6 puts it on disk.
        m_RAVOData->setValue(keyOnboardTankInvalid, false);
        m_onboardTankInvalid = false;
        wrote = true;
    }
    // 3.
    emit sig_OnBoardTankRefillLockoutSet(false);
    // 4.
    wrote |= ensureRecord(keyOnboardTankEmpty, true);
    // Missing level records start as true, so a tank nothing is known about counts as empty and
    // low rather than as filled.
    wrote |= ensureRecord(keyOnboardTankLow, true);
    wrote |= ensureRecord(keyDripTrayRinseEnable, false);
    m_onboardTankEmpty = m_RAVOData->value(keyOnboardTankEmpty, true).toBool();
    m_onboardTankLow = m_RAVOData->value(keyOnboardTankLow, true).toBool();
    m_DripTrayRinseEnabled = m_RAVOData->value(keyDripTrayRinseEnable, false).toBool();
    // 5. The factory runs without the colour match (the setting stays).
    if (Password.accessLevel() == Password_c::FACTORY) {
        // The member is set directly, because colorMatchSet() would also hand the off state to the
        // settings group, where a later save() would make it lasting.
        m_ColorMatch = false;
        emit sig_ColorMatchChanged();
        sendColorMatch();
    }
    // 6.
    if (wrote)
        m_RAVOData->sync();
    // 7.
    m_TankVolFillGraphicPercent = determineLinearFillFromVolume(m_TankVolCurrent, true);
    m_TankVolFillPercent = determineLinearFillFromVolume(m_TankVolCurrent, false);
    emit sig_TankVolFillPercentChanged();
    // The answer arrives later in slot_AutoCleanDetectResponse(). Until then the detection read in
    // step 1 stands.
    emit sig_SendReqForAutoCleanDetection();
    m_Initialized = true;
    slot_TankEventsUpdate();
    slot_CheckOnboardLevelSensorsForErrors();
    slot_CleanerRemainingStatusUpdate();
    // Emitted although nothing may have changed, so that listeners connected earlier learn the
    // stored detection. Through connectSignals() it also runs slot_TankEventsUpdate() once more.
    emit sig_IsdetectedChanged();
}

// ---- detection

void AutoClean_c::slot_AutoCleanDetectResponse(bool detected)
{
    if (detected == m_detected)
        return;
    const bool before = m_detected;
    m_detected = detected;
    // Record and event are touched just while the board is connected. On a lost connection
    // slot_IOBoardConnectionChanged() passes false, and that must neither be stored as "not
    // installed" nor raise the detection error.
    if (DisplayLink.IOConnected()) {
        const bool stored = m_RAVOData->value(keyAutoCleanDetected, false).toBool();
        // This is the way back from a lost connection: the record still says true, m_detected went
        // to false, and the answer true now matches the record, so nothing is written and the
        // error is cleared.
        if (stored == detected) {
            clearEvent(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR);
        } else {
            // Here the board's answer contradicts the record. A first detection writes true and
            // clears the error; a unit that vanishes while the board stays connected writes false
            // and raises it.
            writeRecord(keyAutoCleanDetected, detected);
            if (before && !detected)
                raiseEvent(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR);
            else
                clearEvent(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR);
        }
    }
    emit sig_IsdetectedChanged();
    qCDebug(log_AutoClean).noquote() << QStringLiteral("AutoClean") << (detected ? "Installed" : "Not Installed");
    emit sig_DetectedChanged();
}

void AutoClean_c::slot_IOBoardConnectionChanged()
{
    // A board that comes back is asked afresh, and one that is gone counts as "not detected"
    // without waiting for an answer.
    if (DisplayLink.IOConnected())
        emit sig_SendReqForAutoCleanDetection();
    else
        slot_AutoCleanDetectResponse(false);
}

// Mirrors the level of the pin for its readers and leaves m_detected alone, which follows the
// answers from the display link.
void AutoClean_c::slot_RAVODetectPinLevelChanged(bool active)
{
    if (active == m_detectedPin)
        return;
    m_detectedPin = active;
    emit sig_IsdetectedPinChanged();
}

void AutoClean_c::slot_ColorMatchEnableStatusResponse(bool enabled)
{
    // The setting wins over the board: a differing report is answered with the setting, and an
    // equal one with nothing, which ends the exchange.
    if (enabled != m_ColorMatch)
        sendColorMatch();
}

// ---- the sequencer's progress

AutoClean_c::enum_Status AutoClean_c::stateStatusGet(enum_State state) const
{
    return m_StateStatusMapLookup.value(state, STATUS_IDLE);
}

void AutoClean_c::slot_StateChanged()
{
    m_Status = stateStatusGet(m_State);
    // Neighbouring states often share a status, so listeners hear of a new status and not of each
    // step: the states from STATE_CMD_TO_DOSE to STATE_CMD_TO_DOSE_CONFIRM signal STATUS_DOSE
    // once.
    if (m_Status == m_StatusPrev)
        return;
    m_StatusPrev = m_Status;
    qCDebug(log_AutoClean).noquote() << logPrefix("slot_StateChanged") << "status change" << keyName(m_Status);
    emit sig_StatusChanged();
}

void AutoClean_c::slot_ErrorStatusChanged()
{
    // Just the two cleaner codes give a verdict. Any other code, a piston or drain error included,
    // maps to LIQUID_CLEANER_STATUS_OK, so OK speaks of the cleaner and not of the procedure's
    // success.
    const enum_LiqCleanerStatus status = m_ErrorCode == ERROR_CODE_NO_CLEANER        ? LIQUID_CLEANER_STATUS_EMPTY
                                         : m_ErrorCode == ERROR_CODE_INVALID_CLEANER ? LIQUID_CLEANER_STATUS_INVALID
                                                                                     : LIQUID_CLEANER_STATUS_OK;
    if (status != m_LiqCleanerStatus) {
        m_LiqCleanerStatus = status;
        emit sig_LiqCleanerStatusChanged();
    }
    qCDebug(log_AutoClean).noquote() << logPrefix("slot_ErrorStatusChanged") << "Error Code: " << keyName(m_ErrorCode)
                                     << " Cleaner Status: " << keyName(m_LiqCleanerStatus);
}

void AutoClean_c::slot_StateExitSuccess(bool success)
{
    // A cancelled procedure did not do its work, whatever its error code.
    m_ExitCancelled = m_CancelRequested;
    // The request is used up here so that it cannot mark the next procedure as cancelled.
    // m_ExitCancelled keeps the answer for exitErrorStrGet() until the next exit.
    m_CancelRequested = false;
    if (m_ExitCancelled)
        success = false;
    qCDebug(log_AutoClean).noquote() << logPrefix("slot_StateExitSuccess") << "Success - " << success << "Error - "
                                     << keyName(m_ErrorCode) << (m_ExitCancelled ? "(cancelled)" : "");
    m_ExitSuccessStatus = success;
    // The reset to the idle order, name and cleaning UID waits for STATE_IDLE, so a sequencer in
    // another state does not lose the order it is working through.
    if (m_State == STATE_IDLE) {
        setStateOrder(emptyStateOrder);
        m_ProcedureName.clear();
        setObjName(QString::fromLatin1(IDLE_PROCEDURE_NAME));
        setCleaningUID(QString());
    }
    // Emitted last, so that a listener starting the next procedure from its handler does not have
    // the new order and name overwritten by the reset above.
    emit sig_ExitSuccessStatusChanged();
}

// The switch has no default label, which lets a compiler with that warning enabled point out a
// code without a text. A number outside the enum reaches the empty string at the end.
QString AutoClean_c::errorCodeText(enum_ErrorCode code)
{
    switch (code) {
    case ERROR_CODE_NONE:
        return QString();
    case ERROR_CODE_NO_CLEANER:
        return tr("No cleaner was found.");
    case ERROR_CODE_INVALID_CLEANER:
        return tr("Incorrect cleaner was detected.");
    case ERROR_CODE_PISTON:
        return tr("The piston did not move as commanded.");
    case ERROR_CODE_DRAIN:
        return tr("The brew chamber drain is blocked.");
    case ERROR_CODE_SYSTEM:
        return tr("The cleaner unit reported a system error.");
    case ERROR_CODE_SENSOR_COMM:
        return tr("The cleaner sensor does not answer.");
    case ERROR_CODE_SENSOR_RANGE:
        return tr("The cleaner sensor is out of range.");
    case ERROR_CODE_NOT_DETECTED:
        return tr("The cleaner unit was not detected.");
    case ERROR_CODE_NO_RESPONSE:
        return tr("The machine did not respond: the water or the piston did not start.");
    case ERROR_CODE_INTERRUPTED:
        return tr("Interrupted: close the door and install the drip tray, then try again.");
    case ERROR_CODE_CLEANER_DETECTED:
        return tr("Cleaner was detected where none should be.");
    }
    return QString();
}

QString AutoClean_c::exitErrorStrGet() const
{
    if (m_ExitSuccessStatus)
        return QString();
    // The cancel is tested before the error code, so a cancelled procedure says so even if an
    // error was recorded on the way.
    if (m_ExitCancelled)
        return tr("Cancelled: the procedure did not finish.");
    return errorCodeText(m_ErrorCode);
}

// The flag has to be set before abort(), which may end the procedure and so lead to
// slot_StateExitSuccess(), where the flag is read. When the sequencer is already idle it stays
// false, but the piston is still looked after.
void AutoClean_c::cancel()
{
    m_CancelRequested = m_State != STATE_IDLE;
    abort();
    m_HomeAfterCancelPolls = 0;
    // With the counter back at zero, a second cancel gets its full number of polls.
    m_HomeAfterCancelTmr.start(500);
}

// Brings the piston home after a cancel, one check per timer tick. HOME is sent just to an idle
// piston, and the timer stops with it, so it goes out once. A piston that keeps moving gets a STOP
// on the sixth poll, and on the twentieth the attempt ends with a warning, so the polling cannot
// go on for ever.
void AutoClean_c::homeAfterCancelPoll()
{
    ++m_HomeAfterCancelPolls;
    // A new procedure moves the piston itself; a piston at home needs nothing.
    if (m_State != STATE_IDLE || ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_HOME) {
        m_HomeAfterCancelTmr.stop();
        return;
    }
    if (ControlBoard.pistonIdleGet()) {
        qCDebug(log_AutoClean).noquote() << logPrefix("cancel") << "piston sent home after the cancel";
        ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_HOME);
        m_HomeAfterCancelTmr.stop();
    } else if (m_HomeAfterCancelPolls == 6) {
        // Sent on exactly the sixth poll and not repeated: polls 7 to 19 give the piston time to
        // come to rest, after which the branch above can send it home.
        ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_STOP);
    } else if (m_HomeAfterCancelPolls >= 20) {
        qCWarning(log_AutoClean).noquote() << logPrefix("cancel") << "piston not idle after the cancel - not sent home";
        m_HomeAfterCancelTmr.stop();
    }
}

void AutoClean_c::slot_LiquidCleanerRinseNeededSave()
{
    writeRecord(keyLiquidCleanerChamberRinseNeeded, m_LiquidCleanerRinseNeeded);
}

// Keeps the name in two forms: m_ProcedureName in the source language, for the tests on its
// wording, and the object name translated for display. The name must be a source text of the
// "AutoClean_c" context, as translate() returns an unknown text unchanged.
void AutoClean_c::nameProcedure(const QString &name, const QString &cleaningUID)
{
    m_ProcedureName = name;
    setObjName(QCoreApplication::translate("AutoClean_c", name.toUtf8().constData()));
    setCleaningUID(cleaningUID);
}

// True when every condition holds at once. The piston must be both at rest and at home, since
// either alone would accept one stopped halfway or one still in motion. Starts that are merely
// pending count as busy too, because the machine's own states need not show them yet.
bool AutoClean_c::isMachineReady()
{
    return ControlBoard.doorStatusGet() == ControlBoard_c::DOOR_STATUS_CLOSED && ControlBoard.isDripTrayInstalled()
        && ControlBoard.pistonIdleGet() && ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_HOME
        && ControlBoard.brewStateGet() == ControlBoard_c::BREW_STATE_IDLE && !BeverageManager.isBrewStartPending()
        && ControlBoard.isWaterPumpIdle() && !BeverageManager.isWaterStartPending();
}

void AutoClean_c::resetColorSensorNormalization()
{
    qCDebug(log_AutoClean) << "Color Sensor Normalization Reset";
    ControlBoard.resetMachineErrors(ControlBoard_c::DSPLNK_RESET_AUTO_CLEAN_COLOR_SENSOR_NORMALIZATION);
}

// ---- property readers

QString AutoClean_c::stateMachineTranslatedGet() const
{
    // The idle name is set untranslated and gets its translation here. A procedure name already
    // translated by nameProcedure() normally matches no source text and comes back as it is.
    return QCoreApplication::translate("AutoClean_c", objectName().toUtf8().constData());
}

bool AutoClean_c::aboveCounterRefillCriticalGet() const
{
    // LOCKED_EMPTY is critical by itself. HOT_WATER_ONLY_EMPTY becomes critical when no clean is
    // left: with two remaining the result is still false, with none it is true.
    return m_detected
        && (m_CleanerRemainingStatus == LOCKED_EMPTY || (m_CleanerRemainingStatus == HOT_WATER_ONLY_EMPTY && cleansRemainingGet() == 0));
}

QString AutoClean_c::serviceErrorStrGet() const
{
    // A value without an entry gives an empty text, the same as RAVO_IO_ERROR_NONE.
    return m_ServiceErrorValMap.value(m_IOErrorVal);
}

QString AutoClean_c::serviceStatusStrGet() const
{
    return m_ServiceStatusValMap.value(m_IOStatusVal);
}

// The procedure's own name, not the translated object name: a French or
// Spanish name need not contain the word.
bool AutoClean_c::chamberRinseInProgressGet() const
{
    // The match is case-sensitive, so a renamed procedure must keep the word "Chamber" as written
    // to be recognised, just as "Swiper" counts in the next method.
    return runningGet() && m_ProcedureName.contains(QLatin1String("Chamber"));
}

bool AutoClean_c::swiperRinseInProgressGet() const
{
    return runningGet() && m_ProcedureName.contains(QLatin1String("Swiper"));
}

QString AutoClean_c::statusStrGet() const
{
    return m_StatusValMap.value(quint16(m_Status));
}

QString AutoClean_c::liqCleanerStatusStrGet() const
{
    return liquidCleanerStatusStrMap.value(int(m_LiqCleanerStatus));
}

QString AutoClean_c::stateStatusEnumName(int status) const
{
    const char *key = QMetaEnum::fromType<enum_Status>().valueToKey(status);
    // An unknown number gives an empty string here, where keyName() gives "?" for the log.
    return key ? QString::fromLatin1(key) : QString();
}

// Walks the meta-object, so a new property shows up without an edit here, inherited ones such as
// objectName included, and each getter is run once. A type without a text form leaves its value
// empty. QHash keeps no fixed order, so the entries may be arranged differently from one run to
// the next.
QString AutoClean_c::propertiesGet() const
{
    QHash<QString, QString> values;
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        values.insert(QString::fromLatin1(p.name()), p.read(this).toString());
    }
    QStringList entries;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        entries << it.key() + QStringLiteral(": ") + it.value();
    return entries.join(QStringLiteral(", \n"));
}
