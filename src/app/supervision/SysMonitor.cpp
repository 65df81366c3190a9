/*
 * Runs the supervisor's periodic work, restart handling and backlight control from the GUI thread.
 * init() must come first: it picks the backlight files, loads the brightness range, wires up the
 * helper thread and starts the one-second timer that leads to slotTimeEventUpdate(). Memory
 * requests go to the helper as queued signals, and its results return the same way, so slow shell
 * commands do not hold up the timer. A program restart passes through restart(), a short delay and
 * systemResetNow(), whereas a hardware reboot is issued at once. stopWorker() must run before the
 * services used by the helper are destroyed.
 */
#include "SysMonitor.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Model.h"
#include "Password.h"
#include "PlatformRoot.h"
#include "ScreenCapture.h"
#include "Settings.h"
#include "SysMonHelper.h"
#include "USB_IO.h"
#include "Version.h"
#include "ViewManager.h"
#include "CustomizeUI.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

SysMonitor_c SysMonitor;

namespace {

// Both paths stay empty until init() has chosen them, so the backlight methods depend on init()
// having run. They are target paths and go through PlatformRoot::path() before being opened.
QString pathBacklightFile;
QString pathBacklightMaxFile;

constexpr int TICK_MS = 1000;
constexpr int DIG_IO_POLL_MS = 100; // the input debounce counts polls of this period
// Both tick limits are tested with > after the increment, so the real period is one tick longer
// than the constant.
constexpr quint16 TEMPERATURE_TICKS = 60;
constexpr quint16 CACHE_TICKS = 1800;
constexpr float CORE_TEMP_LIMIT = 90.0f;
constexpr qint8 CORE_TEMP_READINGS = 5;
constexpr int RESTART_DELAY_MS = 3000;
constexpr int PRODUCT_ID_DRAVEL = 29;

// The datagram socket only serves as a handle for the ioctl; no packet is sent. An interface that
// is absent or has no IPv4 address makes the ioctl fail, and the result is then an empty string,
// as it is when no socket can be opened.
QString addressOf(const char *interface)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return QString();
    struct ifreq request;
    std::memset(&request, 0, sizeof request);
    request.ifr_addr.sa_family = AF_INET;
    // Copying at most IFNAMSIZ - 1 bytes into the zeroed structure keeps the name terminated even
    // if it is too long.
    std::strncpy(request.ifr_name, interface, IFNAMSIZ - 1);
    QString address;
    // inet_ntoa() returns a static buffer that its next call overwrites, so the text is copied
    // into a QString straight away.
    if (::ioctl(fd, SIOCGIFADDR, &request) == 0)
        address = QString::fromLatin1(::inet_ntoa(reinterpret_cast<struct sockaddr_in *>(&request.ifr_addr)->sin_addr));
    ::close(fd);
    return address;
}

// Blocks until the system ends the process (the target's init script or
// reboot); a command recorded on a development root has already ended it
// through the command runner's exit handler, or, without one, returns.
void waitForTheEnd(const CommandResult &result)
{
    if (result.recorded)
        return;
    for (;;)
        QThread::sleep(1);
}

} // namespace

SysMonitor_c::SysMonitor_c(QObject *parent) : QObject(parent), m_kick(QStringLiteral("/var/run/quelm-watchdawg"))
{
}

SysMonitor_c::~SysMonitor_c()
{
    stopWorker();
}

void SysMonitor_c::stopWorker()
{
    // quit() only ends the helper's event loop, so wait() blocks until a slot already running has
    // returned. At a normal exit this method runs twice, from the post routine and from the
    // destructor; quitting and waiting on a finished thread returns at once.
    workerThread.quit();
    workerThread.wait();
    m_kick.stop();
}

int SysMonitor_c::watchDawgPeriod(int productId, int accessLevel, bool fileTransferBusy)
{
    if (productId != PRODUCT_ID_DRAVEL)
        return 0;
    // The access level is tested before the transfer state, so a technician gets 30 s even while a
    // file transfer is running; the 60 s period applies only below that level.
    if (accessLevel >= Password_c::TECHNICIAN)
        return 30;
    return fileTransferBusy ? 60 : 10;
}

quint8 SysMonitor_c::backlightLevel(uchar value, float scaling)
{
    // The scaling is the panel's maximum (max_brightness) divided by ten:
    // the product is clamped to that maximum (and to 8 bits), never cut to
    // its low byte (280 would come out as a dim 24).
    const uint maximum = qMin(255u, uint(qRound(qMax(0.0f, scaling) * 10.0f)));
    // The cast drops the fraction: setting 7 with scaling 25.5 gives 178.5 and so 178. Setting 11
    // gives 280, which the maximum of 255 then limits.
    const uint level = uint(float(value) * scaling);
    return quint8(qMin(level, maximum));
}

void SysMonitor_c::init()
{
    mptr_timer = new QTimer(this);

    if (AppVersion.getKernelVersion().contains(QLatin1String("3.14.28"))) {
        pathBacklightFile = QStringLiteral("/sys/class/backlight/backlight.27/brightness");
        pathBacklightMaxFile = QStringLiteral("/sys/class/backlight/backlight.27/max_brightness");
    } else {
        pathBacklightFile = QStringLiteral("/sys/class/backlight/backlight/brightness");
        pathBacklightMaxFile = QStringLiteral("/sys/class/backlight/backlight/max_brightness");
    }

    m_backlightFileName = QStringLiteral("MachineSettings_Backlight");
    m_backlight = new Settings_c(true, this);
    m_backlight->loadSettings(m_backlightFileName, QString());
    // The setting and its limits must be loaded before the setBacklight() call below, which
    // ignores a value outside the range held in these members.
    m_BackLightSetting = quint8(m_backlight->getValue(QStringLiteral("Backlight"), 0).toInt());
    m_BackLightSettingMin = quint8(m_backlight->getValue(QStringLiteral("BacklightMin"), 0).toInt());
    m_BackLightSettingMax = quint8(m_backlight->getValue(QStringLiteral("BacklightMax"), 0).toInt());
    setBacklight(m_BackLightSetting, true);

    SysMonHelper_c::Folders folders;
    folders.appFolder = AppPaths_c::APP_PATHS_BASE_APP_PATH;
    folders.nvmFolder = AppPaths_c::APP_PATHS_NVM_DATA_PATH;
    QString configurations = AppPaths.nvmConfigurationsFolder(false);
    // The trailing slash is removed to give the key the form that Folders describes, such as
    // "/opt/Quelm/nvm/Configurations".
    if (configurations.endsWith(QLatin1Char('/')))
        configurations.chop(1);
    folders.configurationsKey = configurations;
    // The worker gets no parent because Qt refuses to move an object with a parent to another
    // thread. Its deletion is tied to the thread's finished signal instead.
    auto *worker = new SysMonHelper_c(folders);
    workerThread.setObjectName(QStringLiteral("SysMon Helper Thread"));
    connect(&workerThread, &QThread::finished, worker, &QObject::deleteLater);
    // These connections are made before the move, yet still become queued: an automatic connection
    // compares the threads at each emit, not when it is made.
    connect(this, &SysMonitor_c::signalGetMemoryUsage, worker, &SysMonHelper_c::slotGetMemoryUsage);
    connect(this, &SysMonitor_c::sig_JustFreeCache, worker, &SysMonHelper_c::slot_JustFreeCache);
    connect(worker, &SysMonHelper_c::signalMemoryUsageResult, this, &SysMonitor_c::updateMemoryUsageVariables);
    // The 100 ms input poll's timer lives in the helper's thread, beside the
    // poll it drives: the GUI thread is not woken ten times a second only
    // to pass the tick on. It is a child of the worker, so it goes with it.
    mptr_DigIOTimer = new QTimer(worker);
    mptr_DigIOTimer->setInterval(DIG_IO_POLL_MS);
    connect(mptr_DigIOTimer, &QTimer::timeout, worker, &SysMonHelper_c::slotDigIOUpdate);
    // A QTimer has to be started from the thread it lives in, so the thread's started signal does
    // it. Being the worker's child, the timer moves along with it in moveToThread().
    connect(&workerThread, &QThread::started, mptr_DigIOTimer, qOverload<>(&QTimer::start));
    worker->moveToThread(&workerThread);
    connect(mptr_timer, &QTimer::timeout, this, &SysMonitor_c::slotTimeEventUpdate);

    // The helper ends with the application object, while the services its
    // work uses (the event log) still exist.
    qAddPostRoutine([] { SysMonitor.stopWorker(); });
    // Started only after the connections above, or the started signal that sets off the input poll
    // could be missed. setPriority() follows start() because it has no effect on a thread that is
    // not running.
    workerThread.start(QThread::InheritPriority);
    workerThread.setPriority(QThread::NormalPriority);
    qDebug() << "sysmon thread object name " << QThread::currentThread()->objectName();

    mptr_timer->start(TICK_MS);

    connect(&EventManager, &EventManager_c::sigEventActivation, this, &SysMonitor_c::slotUpdateMessageCenterAndDialog);
    connect(&EventManager, &EventManager_c::sigEventReActivation, this, &SysMonitor_c::slotUpdateMessageCenterAndDialog);
    connect(&EventManager, &EventManager_c::sigEventDeActivation, this, &SysMonitor_c::slotRemoveFromMessageCenterAndDialog);
    connect(&Model, &Model_c::signalCustomerModelChanged, this, &SysMonitor_c::slotCustomerModelChange, Qt::UniqueConnection);
    // Programming: the stick's board images and software package, the
    // stick's removal, and the version check's verdict on the shipped images.
    connect(&USBStick, &USB_IO_c::sig_IOProgrammingFilesDetected, this, &SysMonitor_c::slot_IOProgrammingFilesDetected,
            Qt::UniqueConnection);
    connect(&USBStick, &USB_IO_c::sig_AppProgrammingFilesDetected, this, &SysMonitor_c::slot_AppProgrammingFilesDetected,
            Qt::UniqueConnection);
    connect(&USBStick, &USB_IO_c::deviceRemoved, this, &SysMonitor_c::slot_DeviceRemoved, Qt::UniqueConnection);
    connect(&AppVersion, &Version_c::sig_IOProgrammingPendingInternalSet, this,
            &SysMonitor_c::slot_IOProgrammingPendingInternalSet, Qt::UniqueConnection);

    // The first temperature reading and memory request are made here, so that the figures need not
    // wait for the periodic counters to run out.
    readCoreTemp();
    emit signalGetMemoryUsage(false);

    m_IOProgrammingPendingUSB = false;
    emit sig_IOProgrammingPendingUSBChanged();
    m_AppProgrammingPending = false;
    emit sig_AppProgrammingPendingChanged();
    // Queued, so the message update runs from the event loop once the emitting code has finished,
    // not in the middle of its change.
    connect(&CustomizeUI, &CustomizeUI_c::sig_MessageBoxSloganChange, this, &SysMonitor_c::slot_ServiceMessageUpdate,
            Qt::QueuedConnection);
    connect(&CustomizeUI, &CustomizeUI_c::sig_MessageBoxOptionsChange, this, &SysMonitor_c::slot_ServiceMessageUpdate,
            Qt::QueuedConnection);

    ScreenCapture.initialCheckAndCleanUpScreenShotFolder();
}

void SysMonitor_c::slotTimeEventUpdate()
{
    updateMessageCenterMain();
    // Starting from 0, tick 60 makes the counter 60, which is not above the limit; tick 61 passes
    // it, resets the counter and takes the reading.
    if (++cnt > TEMPERATURE_TICKS) {
        cnt = 0;
        readCoreTemp();
    }
    if (++cntCache > CACHE_TICKS) {
        cntCache = 0;
        freeCache();
    }
    // The kick comes from the GUI thread's own tick, so it stops whenever that thread is blocked.
    // Moving it to another thread would hide a hung user interface.
    serviceWatchDawg();
}

// If the file cannot be opened or holds no number, the last temperature is kept and the alert
// counter is left alone. The change signal is emitted in every case, even when the value is the
// same.
void SysMonitor_c::readCoreTemp()
{
    QFile file(PlatformRoot::path(QStringLiteral("/sys/class/thermal/thermal_zone0/temp")));
    if (file.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // The kernel reports thousandths of a degree: "47250" becomes 47.25.
        const float milli = QString::fromLatin1(file.readLine()).trimmed().toFloat(&ok);
        if (ok)
            m_CoreTemp = milli / 1000.0f;
        file.close();
        emit sig_CoreTempChanged();
        if (ok)
            coreTempReading(m_CoreTemp);
        return;
    }
    emit sig_CoreTempChanged();
}

// Debounces the alert in both directions. Exactly 90.0 does not count as hot, and one reading that
// agrees with the current state sets the counter back to 0. Each call counts as a reading, so
// extra calls to readCoreTemp() shorten the time to a switch.
void SysMonitor_c::coreTempReading(float celsius)
{
    const bool hot = celsius > CORE_TEMP_LIMIT;
    // Counts readings on the other side of the limit; six in a row switch.
    if (hot != m_CoreTempError)
        ++m_CoreTempCnt;
    else
        m_CoreTempCnt = 0;
    // Counts 1 to 5 return here; the sixth goes on to flip the state and raise or clear the event,
    // so the event manager is called only on a change.
    if (m_CoreTempCnt <= CORE_TEMP_READINGS)
        return;
    m_CoreTempCnt = 0;
    m_CoreTempError = hot;
    if (hot)
        EventManager.activate(DRAVEL_EVENT_ID_CORE_TEMP_ALERT);
    else
        EventManager.deActivate(DRAVEL_EVENT_ID_CORE_TEMP_ALERT);
}

void SysMonitor_c::serviceWatchDawg()
{
    ++count;
    m_kick.kick(count);
}

// The period is worked out once and passed to the script as an argument. A later change of access
// level or transfer state has no effect on a running script until it is stopped and started again.
void SysMonitor_c::startWatchDawg()
{
    const bool busy = m_services.fileTransferBusy ? m_services.fileTransferBusy() : false;
    const int period = watchDawgPeriod(AppVersion.getProductId(), Password.accessLevel(), busy);
    if (period == 0)
        return;
    // Detached, with exactly the two arguments the script takes.
    CommandRunner::startDetached(PlatformRoot::path(AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("WatchDawg.sh")),
                                 {QCoreApplication::applicationName(), QString::number(period)});
}

void SysMonitor_c::stopWatchDawg()
{
    // Signal 9 cannot be caught, so the script gets no chance to run any exit handling of its own.
    CommandRunner::run(QStringLiteral("killall"), {QStringLiteral("-9"), QStringLiteral("-e"), QStringLiteral("WatchDawg.sh")});
}

void SysMonitor_c::restart()
{
    restart(APPLYING_CHANGES, false);
}

void SysMonitor_c::restart(RestartReason reason)
{
    restart(reason, false);
}

void SysMonitor_c::restart(RestartReason reason, bool hardwareReboot)
{
    // The reason is set and announced before the restart screen is shown, so the screen can
    // display the matching text.
    m_restartReason = reason;
    emit restartReasonChanged();
    if (hardwareReboot) {
        qDebug() << "SysMonitor_c::restart - hardware reboot";
        ErrorLog_c::write(QStringLiteral("SysMonitor_c::restart - hardware reboot"), ErrorLog_c::EVENT_SEVERITY_INFO);
        // This path shows no restart screen and has no delay: the call blocks the GUI thread until
        // the system goes down.
        waitForTheEnd(CommandRunner::run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("reboot")}, 30000));
        return;
    }
    qDebug() << "SysMonitor_c::restart";
    ErrorLog_c::write(QStringLiteral("SysMonitor_c::restart"), ErrorLog_c::EVENT_SEVERITY_INFO);
    if (!ViewManager.screenFilename(QStringLiteral("UI_RESTART_SCREEN")).isEmpty())
        ViewManager.setCurrentScreen(QStringLiteral("UI_RESTART_SCREEN"));
    // A second request during the delay still updates the reason and the screen, but must not
    // queue a second reset.
    if (m_restarting)
        return; // one init-script restart is already on its way
    m_restarting = true;
    // The delay returns control to the event loop, so the restart screen can be drawn and the
    // ticks with their watchdog kicks go on until the reset.
    QTimer::singleShot(RESTART_DELAY_MS, this, &SysMonitor_c::systemResetNow);
}

void SysMonitor_c::systemResetNow()
{
    qDebug() << "System Resetting...";
    ::sync();
    // The trailing & lets the shell return while the init script works in the background. The wait
    // then holds the GUI thread, so the flag below is cleared only if the command was merely
    // recorded.
    waitForTheEnd(CommandRunner::runShell(QStringLiteral("/etc/init.d/quelm restart &")));
    m_restarting = false;
}

QString SysMonitor_c::restartReason() const
{
    // The initial value TOTAL also yields the "applying changes" text, since only
    // PREPARING_TO_UPDATE is singled out.
    if (m_restartReason == PREPARING_TO_UPDATE)
        return tr("PREPARING TO UPDATE");
    return tr("APPLYING CHANGES");
}

void SysMonitor_c::rebootIOBoard()
{
    fprintf(stdout, "I/O Reboot!\n");
    fflush(stdout);
    const quint8 data = 255;
    DisplayLink.txFormattedMsg(DL_MSG_CONTROL, 7507, 1, &data);
}

void SysMonitor_c::startFactoryMode()
{
    ::sync();
    // Pending file data is flushed before the hand-over, and the script is detached so that it
    // does not depend on this program staying alive. exitFactoryMode() follows the same pattern.
    CommandRunner::startDetached(PlatformRoot::path(AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("utilities/StartFactoryApp.sh")));
}

void SysMonitor_c::exitFactoryMode()
{
    ::sync();
    CommandRunner::startDetached(PlatformRoot::path(AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("utilities/ExitFactoryApp.sh")));
}

float SysMonitor_c::backlightScaling(const QByteArray &maxLine, double rfsVersion)
{
    bool ok = false;
    const float read = maxLine.trimmed().toFloat(&ok);
    // A maximum of "255" gives 25.5, so settings run from 0 to 10 across the panel's range.
    // Without a readable number the root file-system version decides between 25.5 and 1.0.
    if (ok)
        return float(qint16(read)) / 10.0f;
    qDebug() << "getBacklightScaling: Can't read from file to get max scaling, maxScalingReadError: " << -1;
    if (rfsVersion > 0.25) {
        qDebug() << "Scale up backlight since RFS version: " << rfsVersion << " found";
        return 25.5f;
    }
    return 1.0f;
}

float SysMonitor_c::getBacklightScaling()
{
    QFile file(PlatformRoot::path(pathBacklightMaxFile));
    if (!file.open(QIODevice::ReadOnly))
        qDebug() << "Cannot open the relevant backlight max file: " << pathBacklightMaxFile;
    // Four characters are enough for three digits and the line end. A file that did not open is
    // passed on as an empty line, which selects the fallback by version.
    const float scaling = backlightScaling(file.isOpen() ? file.readLine(4) : QByteArray(), AppVersion.getRFSVersionNum());
    qDebug() << "getBacklightScaling: backlightScaling: " << scaling;
    return scaling;
}

void SysMonitor_c::setBacklight(uchar value, bool save)
{
    qDebug() << "SysMonitor_c::setBacklight: value: " << value << " save: " << (save ? "true" : "false");
    // Both limits are allowed values. Anything outside them is dropped without being written or
    // saved, and the current setting stays.
    if (value < m_BackLightSettingMin || value > m_BackLightSettingMax)
        return;
    m_BackLightSetting = value;
    qDebug() << "SysMonitor_c::setBacklight: m_BackLightSetting: " << m_BackLightSetting;
    QFile file(PlatformRoot::path(pathBacklightFile));
    // Truncated: the sysfs file takes any write, a stand-in file must not keep a longer old text.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        qDebug() << "Cannot open the relevant backlight file: " << pathBacklightFile;
    // Only the file receives the scaled level; the member and the store keep the unscaled setting,
    // which is also what getBacklight() returns.
    const quint8 level = backlightLevel(value, getBacklightScaling());
    file.seek(0);
    // Writing to a file that failed to open returns -1, so that case ends in this warning too. The
    // new setting is kept, and saved if asked for, even when the write fails.
    if (file.write(QByteArray::number(level)) < 0)
        qWarning() << "Error while writing the backlight file: " << pathBacklightFile;
    file.close();
    if (save) {
        qDebug() << "SysMonitor_c::setBacklight: SAVE: value " << value;
        m_backlight->setValue(QStringLiteral("Backlight"), value);
        // The store keeps edits in its scratch copy until they are saved.
        m_backlight->saveModified();
        m_backlight->sync();
    }
}

QString SysMonitor_c::getIpAddress() const
{
    // eth1 is queried only when eth0 has no address. Nothing is cached, so each call reflects the
    // interfaces as they are now.
    const QString eth0 = addressOf("eth0");
    return eth0.isEmpty() ? addressOf("eth1") : eth0;
}

bool SysMonitor_c::isIOCommunicating() const
{
    // The link counts as working unless one of its two error events is active, so it also reads as
    // true before any event has been raised.
    return !EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR) && !EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR);
}

bool SysMonitor_c::isHVIOCommunicating() const
{
    return !EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO)
        && !EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO);
}

void SysMonitor_c::noteCommunicationEvent(const QString &eventName)
{
    // The link properties are computed from the active events on each read, so QML needs this
    // signal to read them again. One signal serves both boards, and other events are ignored.
    if (eventName == DRAVEL_EVENT_ID_NO_COMM_ERROR || eventName == DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR
        || eventName == DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO || eventName == DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO)
        emit sig_IOCommunicationChanged();
}
