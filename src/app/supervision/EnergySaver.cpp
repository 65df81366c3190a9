/*
 * Dims the backlight in stage one and, when the stage-two timer runs out, switches the tank to its
 * energy-saver temperature and logs the cooling. init() has to run first, because it creates the
 * settings and timers; until then enableGet() is false and both stages refuse to start.
 * deActivate() ends the saver with or without restoring tank and backlight, while pause() blocks
 * both stages until resume().
 */
#include "EnergySaver.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "MachineTimer.h"
#include "Settings.h"
#include "SysMonitor.h"
#include "TestMessage.h"

#include <QDebug>

// The constructor leaves settings and timers null, so this global object does nothing until init()
// is called.
EnergySaver_c EnergySaver;

namespace {
QString yesNo(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString stamp(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
} // namespace

EnergySaver_c::EnergySaver_c(QObject *parent)
    : QObject(parent)
{
}

void EnergySaver_c::init()
{
    // Settings and timers are created once; a repeated init() only loads the settings again.
    if (!m_energySaver) {
        m_energySaver = new Settings_c(true, AppPaths.customizeSettingsIniWorkingGet(false), AppPaths.customizeSettingsIniDefault(), this);
        m_energySaverTimer = new MachineTimer_c(this);
        connect(m_energySaverTimer, &MachineTimer_c::timeout, this, &EnergySaver_c::slotEnergySaverPeriodic);
        m_energySaverTimerStageTwo = new MachineTimer_c(this);
        // The stage time is in seconds: 7200 * 1000 gives 7,200,000 ms, two hours.
        m_energySaverTimerStageTwo->setInterval(m_energySaverStageTwoTime * 1000);
        m_energySaverTimerStageTwo->setSingleShot(true);
        connect(m_energySaverTimerStageTwo, &MachineTimer_c::timeout, this, &EnergySaver_c::slotEnergySaverStageTwo);
    }
    m_energySaver->loadSettings(QStringLiteral("MachineSettings_EnergySaver"), QString());
    registerConsoleCommand();
}

// "energy saver stage two": both stages at once (when enabled and not
// paused), for a technician at the console who cannot wait four hours.
void EnergySaver_c::registerConsoleCommand()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    quelm::test_message()->registerCommand(QStringLiteral("^energy saver stage two"), [this](const QString &) {
        stageOneActivate();
        // Stage one refuses when the saver is disabled or paused, so stage two is entered only if
        // the saver is active.
        if (m_energySaverActive)
            slotEnergySaverStageTwo();
    });
}

QString EnergySaver_c::flags() const
{
    return yesNo(enableGet()) + QStringLiteral(" m_paused: ") + yesNo(m_paused);
}

void EnergySaver_c::enable(bool newState)
{
    if (!m_energySaver)
        return;
    // Stored as the text "true" or "false", which toBool() in enableGet() reads back correctly.
    m_energySaver->setValue(keyEnergySaverEnabled, yesNo(newState));
    m_energySaver->sync();
}

bool EnergySaver_c::enableGet() const
{
    return m_energySaver && m_energySaver->getValue(keyEnergySaverEnabled, false).toBool();
}

bool EnergySaver_c::stageTwoActive() const
{
    // There is no flag for stage two; the running log timer marks it, so stopping that timer also
    // ends the state reported here.
    return m_energySaverTimer && m_energySaverTimer->isActive();
}

void EnergySaver_c::stageOneActivate()
{
    if (!enableGet() || m_paused) {
        qDebug().noquote() << "EnergySaver_c::stageOneActivate: ERROR! enableGet(): " + flags();
        return;
    }
    // Read before dimming, or deActivate() would bring back the dimmed value.
    m_energySaverSavedBacklight = SysMonitor.getBacklight();
    SysMonitor.setBacklight(m_energySaverBacklight, false);
    qDebug().noquote() << "EnergySaver_c::stageOneActivate  m_energySaverSavedBacklight: " << m_energySaverSavedBacklight;
    m_energySaverTimerStageTwo->start();
    m_energySaverActive = true;
}

void EnergySaver_c::slotEnergySaverStageTwo()
{
    if (!enableGet() || m_paused) {
        qDebug().noquote() << "EnergySaver_c::slotEnergySaverStageTwo: ERROR! enableGet(): " + flags();
        return;
    }
    ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_ENERGY_SAVER, false);
    m_energySaverTimer->start(stageTimerPeriodMs);
    // Time and temperature at entry are the base for the minutes and the drop that
    // slotEnergySaverPeriodic() logs.
    dateTimeEnteringStageTwo = DateTime.getCurrentTime();
    // Degrees Celsius, as the log lines say, whatever units the screens show.
    tempEnteringStageTwo = ControlBoard.finishTankTempGet(true);
    qDebug().noquote() << "Entering EnergySaver Stage 2 - " + stamp(dateTimeEnteringStageTwo) << "Current Temp in C: "
                       << tempEnteringStageTwo << " Target Temp in C: " << m_energySaverTemperatureC;
}

void EnergySaver_c::slotEnergySaverPeriodic()
{
    const QDateTime now = DateTime.getCurrentTime();
    // Whole minutes, and 0 if the clock was set back. 150,000 ms give 2 minutes, so a drop of 3
    // degrees is logged as 1.5 per minute; with 0 minutes coolingRate() returns 0 and does not
    // divide.
    const qint64 minutes = qMax<qint64>(0, dateTimeEnteringStageTwo.msecsTo(now) / 60000);
    const float temp = ControlBoard.finishTankTempGet(true);
    const float drop = tempEnteringStageTwo - temp;
    qDebug().noquote() << "EnergySaver Stage 2 - " + stamp(now) << " Minutes In Stage Two: " << minutes << "Starting Temp: "
                       << tempEnteringStageTwo << " Temp: " << temp << " Temperature Drop: " << drop << "("
                       << coolingRate(drop, minutes) << "deg C/min)";
}

void EnergySaver_c::deActivate(bool restoreTempAndBacklight)
{
    // Without an active saver no backlight value may have been saved, and restoring would set the
    // initial 0.
    if (!m_energySaverActive)
        return;
    // Without the restore, tank mode and backlight stay as the saver left them, and the caller has
    // to set them.
    if (restoreTempAndBacklight) {
        ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_BREW, false);
        SysMonitor.setBacklight(m_energySaverSavedBacklight, false);
        qDebug().noquote() << "EnergySaver_c::deActivate restoring temp and backlight to :" << m_energySaverSavedBacklight;
    } else {
        qDebug().noquote() << "EnergySaver_c::deActivate - no restore of temp or backlight";
    }
    m_energySaverTimer->stop();
    m_energySaverTimerStageTwo->stop();
    m_energySaverActive = false;
}

void EnergySaver_c::pause()
{
    // Stops the timers but keeps m_energySaverActive, the dimmed backlight and the tank mode.
    // activeGet() turns false, yet deActivate() can still restore both.
    m_paused = true;
    // One check covers both timers, since init() creates them together.
    if (m_energySaverTimer) {
        m_energySaverTimer->stop();
        m_energySaverTimerStageTwo->stop();
    }
    qDebug().noquote() << "EnergySaver_c::pause: " + stamp(DateTime.getCurrentTime());
}

void EnergySaver_c::resume()
{
    // Only lifts the block: the stopped timers stay stopped, and a stage has to be started anew.
    m_paused = false;
    qDebug().noquote() << "EnergySaver_c::resume: " + stamp(DateTime.getCurrentTime());
    emit signalExitScreenChanged();
}

void EnergySaver_c::save()
{
    if (m_energySaver)
        m_energySaver->saveModified(false);
}

void EnergySaver_c::discardModified()
{
    if (m_energySaver)
        m_energySaver->discardModified();
}

bool EnergySaver_c::modified() const
{
    return m_energySaver && m_energySaver->getModified();
}

void EnergySaver_c::slot_Save()
{
    // While a group save is holding, nothing is written here; slot_GroupSettingSaveSet() calls
    // this slot again when command() returns true.
    if (!m_groupSave.holding())
        save();
}

void EnergySaver_c::slot_GroupSettingSaveSet(uchar cmd)
{
    if (m_groupSave.command(cmd))
        slot_Save();
}
