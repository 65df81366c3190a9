// Start-up and shutdown of the display program. Every service is a global
// object that already exists; main brings them up in a fixed order (a
// service's init() may use only services initialised before it), shows the
// root QML view and runs the event loop.

#include "Accessibility.h"
#include "AccessibilityWorker.h"
#include "AppPaths.h"
#include "AutoBrew.h"
#include "AutoClean.h"
#include "BarcodePrinter.h"
#include "BeverageManager.h"
#include "BootSplash.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "CommandRunner.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "DemoMode.h"
#include "DebugPrint.h"
#include "DisplayLink.h"
#include "Digital_IO.h"
#include "DrinkMetrics.h"
#include "HopperManager.h"
#include "ImportExport.h"
#include "DravelEventIds.h"
#include "EnergySaver.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "PowerMonitor.h"
#include "PlatformRoot.h"
#include "Product.h"
#include "ProductController.h"
#include "QRCode.h"
#include "QRCodeWorker.h"
#include "TrainingMaterial.h"
#include "ShippedLibrary.h"
#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "QmlPreload.h"
#include "QuelmLink.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "RemoteCntl.h"
#include "FileTransferStandInJob.h"
#include "RecipeController.h"
#include "QuelmLogging.h"
#include "Recipe.h"
#include "Reminders.h"
#include "ScreenCapture.h"
#include "Scheduler.h"
#include "SysMonitor.h"
#include "Service.h"
#include "SignalNotifier.h"
#include "SwiperStyle.h"
#include "SystemFiles.h"
#include "SystemLog.h"
#include "TestMessage.h"
#include "ThreadDefinition.h"
#include "USB_IO.h"
#include "USB_Manager.h"
#include "Vending.h"
#include "ViewManager.h"
#include "ViewManagerUtility.h"
#include "Version.h"
#include "WindowStart.h"
#include "WiringInventory.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <utility>
#include <csignal>
#include <cstdlib>

namespace {

std::atomic<bool> g_eventLoopRunning{false};

QQuickReload_c *viewer = nullptr;

// One-time set-ups the first screen needs that need not hold the GUI thread
// while the services start: the image-format plugins, the system font
// database (both guarded by Qt for use from any thread) and the Qt Quick
// plugin the root window imports. The root QML waits for them.
QThread *g_warmUp = nullptr;

// The root window's QML, loaded and compiled on the engine's loader thread
// from step 12 on (see QmlPreload_c); built at step 25 as before.
QmlPreload_c g_qmlPreload;

// DU_STARTUP_STEPS set: each start-up step's time on the GUI thread, a log
// line each, to find what holds the first frame back.
void stepDone(const char *name)
{
    static const bool on = qEnvironmentVariableIsSet("DU_STARTUP_STEPS");
    if (!on)
        return;
    static QElapsedTimer clock;
    static qint64 last = 0;
    if (!clock.isValid())
        clock.start();
    const qint64 now = clock.nsecsElapsed();
    qInfo().noquote() << QStringLiteral("start-up step %1: %2 ms").arg(QLatin1String(name)).arg(double(now - last) / 1e6, 0, 'f', 1);
    last = now;
}

// Work the first screen does not need, run on the GUI thread once its first
// frame is on the glass (at once when it already is), behind that frame's
// own events, each job in an event of its own (a touch can come between
// them), in the order given. Without a first frame (the window could not be
// shown) the jobs run a few seconds after the event loop starts, so that
// what they prepare is there all the same.
QList<std::function<void()>> g_afterFirstFrame;
bool g_afterFirstFrameRan = false;
constexpr int kNoFirstFrameMs = 5000;

void runAfterFirstFrameJobs()
{
    if (g_afterFirstFrameRan)
        return;
    g_afterFirstFrameRan = true;
    for (const std::function<void()> &job : std::exchange(g_afterFirstFrame, {}))
        QTimer::singleShot(0, &ViewManager, job);
}

void afterFirstFrame(std::function<void()> job)
{
    if (g_afterFirstFrameRan || ViewManager.firstFrameShown()) {
        QTimer::singleShot(0, &ViewManager, std::move(job));
        return;
    }
    if (g_afterFirstFrame.isEmpty()) {
        QObject::connect(&ViewManager, &ViewManager_c::firstFrameShownChanged, &ViewManager, runAfterFirstFrameJobs,
                         Qt::UniqueConnection);
        QTimer::singleShot(kNoFirstFrameMs, &ViewManager, runAfterFirstFrameJobs);
    }
    g_afterFirstFrame << std::move(job);
}

void startWarmUp()
{
    g_warmUp = QThread::create([] {
        // The plugins first: the QML preload uses them from step 12 on.
        QmlPreload_c::mapPlugins();
        QImageReader::supportedImageFormats();
        QImageReader(QStringLiteral(":/images/Invalid.png")).read();
        QFontDatabase().families();
    });
    g_warmUp->setObjectName(QStringLiteral("Start-up warm-up"));
    g_warmUp->start();
}

void finishWarmUp()
{
    if (!g_warmUp)
        return;
    g_warmUp->wait();
    delete g_warmUp;
    g_warmUp = nullptr;
}

// The program's own file with every link resolved: started through a link
// of another name (or a relative or bare argv[0]) the program is still the
// same, so its name and folder must not follow argv[0]. Before the
// application object exists Qt cannot tell, so the kernel's link to the
// running executable is asked.
QString executableFilePath(const char *argv0)
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return self.isEmpty() ? QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath() : self;
}

// Step 1: system log, message handler, filter rules, first error-log line.
void openLogging(const char *argv0)
{
    static const QByteArray identity = QFileInfo(executableFilePath(argv0)).fileName().toLocal8Bit();
    SystemLog::open(identity);
    quelm::installMessageHandler();
    quelm::logging_set_filter_rules();
    ErrorLog_c::write(QStringLiteral("Entering main...Starting the Dravel application..."), ErrorLog_c::EVENT_SEVERITY_INFO);
}

// Step 2: environment for the virtual keyboard and the EGLFS platform.
void setEnvironment()
{
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    qputenv("QT_VIRTUALKEYBOARD_PINYIN_DICTIONARY",
            (AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("qtvirtualkeyboard/pinyin/dict_pinyin.dat")).toLocal8Bit());
    qputenv("QT_QPA_EGLFS_HIDECURSOR", "1");
    qputenv("QML_USE_GLYPHCACHE_WORKAROUND", "1");
    qputenv("QT_QPA_EGLFS_PHYSICAL_HEIGHT", "135.6");
    qputenv("QT_QPA_EGLFS_PHYSICAL_WIDTH", "216.96");
}

// Step 3: the application's own plug-in and library folder.
void addLibraryPath(const char *argv0)
{
    qDebug() << "QCoreApplication::applicationDirPath() After: " << QFileInfo(executableFilePath(argv0)).absolutePath();
    QCoreApplication::addLibraryPath(AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("bin"));
    qDebug() << "librarypaths " << QCoreApplication::libraryPaths();
}

// Step 4: "FACTORY" as the first argument starts at the factory access level.
void factoryArgument(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "FACTORY") == 0) {
        qDebug() << "Entering Factory Mode";
        Password.setAccessLevel(Password_c::FACTORY);
    }
}

// Step 5: the root account's password, from the installation settings, given
// to chpasswd on standard input only.
void setRootPassword()
{
    const QString password = Installation_c::value(QStringLiteral("System/RootPassword")).toString();
    if (password.isEmpty()) {
        qWarning() << "No root password configured; chpasswd skipped";
        return;
    }
    CommandRunner::run(QStringLiteral("chpasswd"), {}, 30000, QByteArray("root:") + password.toUtf8() + '\n');
}

// Step 6: organisation and application names; native-format settings of
// the organisation below the platform root.
void setApplicationNames(const char *argv0)
{
    QCoreApplication::setOrganizationName(QStringLiteral("QUELM"));
    MyApplication::placeNativeSettingsBelowRoot();
    // The executable's own name, never argv[0]'s: the versions file, the
    // event database and the stick's folder are named after it.
    QCoreApplication::setApplicationName(QFileInfo(executableFilePath(argv0)).fileName());
    qDebug() << "This is the executable name and application name -> " << QCoreApplication::applicationName();
}

// Step 7: the display version recorded at the previous run.
void readPreviousVersion()
{
    AppVersion.preInit();
}

// Stops the process watchdog script so that start-up can replace it.
void stopProcessWatchdog()
{
    SysMonitor.stopWatchDawg();
}

// Step 8: system files; does not return when the system must reboot.
void checkUpdateSystemFiles()
{
    SystemFiles_c::checkUpdateSystemFiles(AppVersion.previousVersion(),
                                          {stopProcessWatchdog, [] { AppVersion.setCurrentVersionInIni(); }});
}

// Step 9: temporary copies left behind by interrupted writes.
void cleanUpTempFiles()
{
    SystemFiles_c::cleanUpTempFiles(AppPaths.nvmRootFolder());
}

// Step 10: the marker the process watchdog script leaves after it restarted us.
bool takeWatchdogResetMarker()
{
    const QString marker = AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("WatchDawgResetOccur");
    if (!QFile::exists(marker))
        return false;
    qDebug() << "WatchDawg Reset Detected";
    QFile::remove(marker);
    return true;
}

// Step 11: the process watchdog, from here on kicked by the system monitor's
// tick (its first kicks come once the event loop runs; the script waits 30 s
// before it watches).
void startProcessWatchdog()
{
    SysMonitor.startWatchDawg();
}

// Step 12: the GUI thread's name and the main view.
void createView()
{
    QThread::currentThread()->setObjectName(QStringLiteral("Main GUI Thread"));
    // Key filters of the keyboard-wedge readers, in this order: identity, QR code.
    viewer = new QQuickReload_c(QmlInterfaces::keyFilters());
    ScreenCapture.setWindow(viewer);
    g_qmlPreload.loadImports(viewer->engine());
}

// Step 13: identity and paths.
void initIdentityAndPaths()
{
    Model.init();
    Model.connectKeypadCommands(Password);
    AppPaths.init();
    // The USB recipe watch: every stick report of the USB service.
    QObject::connect(&USBStick, &USB_IO_c::isUSBStickPresentChanged, &AppPaths, &AppPaths_c::slot_usbStickPresenceChanged,
                     Qt::UniqueConnection);
}

// Step 14: the swiper style, once the identity (its serial number decides
// the first style) and the paths are up, then the clean-in-place manager
// (without an engine: QML sees both from step 20 on, QmlInterfaces).
void createSwiperStyle()
{
    SwiperStyle = new SwiperStyle_c();
    AutoClean = new AutoClean_c();
}

// Step 15: the link application's connections, once the identity and the
// paths are up: its own (the data layer's signals, the settings file), the
// transport's and data layer's questions, the sources of settings changes
// (queued: each owner's change reaches it in the GUI thread), the owners'
// save slots the cloud's writes ask for, and the QR code service's view of
// the link.
void connectLinkApplication()
{
    QuelmLink.signalConnects();
    QuelmLinkComm_c::linkApplication().linkEnabled = [] { return QuelmLink.enabledNow(); };
    QuelmLinkData_c::linkApplication().state = [] { return QuelmLink.linkState(); };

    const auto q = Qt::QueuedConnection;
    QuelmLink_c *link = &QuelmLink;
    const auto changed = &QuelmLink_c::slot_GenSettingsChanged;
    QObject::connect(&ControlBoard, &ControlBoard_c::sig_GenSettingsChanged, link, changed, q);
    QObject::connect(&Model, &Model_c::sig_GenSettingsChanged, link, changed, q);
    QObject::connect(&ProductController, &ProductController_c::sig_ProductSettingsChanged, link, changed, q);
    QObject::connect(&Locale, &Locale_c::measurementUnitsChanged, link, changed, q);
    QObject::connect(&Locale, &Locale_c::timeFormatChanged, link, changed, q);
    QObject::connect(&Locale, &Locale_c::localeNameChanged, link, changed, q);
    QObject::connect(&Reminders, &Reminders_c::signalRemindersChanged, link, changed, q);
    QObject::connect(&CustomizeUI, &CustomizeUI_c::sig_MessageBoxSloganChange, link, changed, q);
    QObject::connect(&CustomizeUI, &CustomizeUI_c::sig_MessageBoxOptionsChange, link, changed, q);
    QObject::connect(&CustomizeUI, &CustomizeUI_c::sig_AdvertisementBoxSloganChange, link, changed, q);
    QObject::connect(&CustomizeUI, &CustomizeUI_c::sig_AdvertisementBoxOptionsChange, link, changed, q);
    QObject::connect(&CustomizeUI, &CustomizeUI_c::sig_GenSettingChange, link, changed, q);
    QObject::connect(&Scheduler, &Scheduler_c::sig_GenSettingChange, link, changed, q);
    QObject::connect(&ServiceInfo, &Service_c::sig_GenSettingChange, link, changed, q);
    QObject::connect(&TrainingMaterial, &TrainingMaterial_c::sig_TrainingLinkChanged, link, changed, q);
    QObject::connect(&HopperManager, &HopperManager_c::signalHopperManagerChanged, link, changed, q);
    QObject::connect(&DateTime, &DateTime_c::sig_DateTimeSave, link, changed, q);
    SwiperStyle->linkGenSettingsChanged = [] { QMetaObject::invokeMethod(&QuelmLink, "slot_GenSettingsChanged", Qt::QueuedConnection); };

    // The save signals of the cloud's writes reach their owners in the GUI thread.
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_HopperCalThreshold_Save, &ControlBoard,
                     &ControlBoard_c::slot_HopperCalThreshold_Save, q);
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_MachSettingsGroundsBinMonitoringSave, &ControlBoard,
                     &ControlBoard_c::slot_MachSettingsGroundsBinMonitoringSave, q);
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_MachSettingsHopperLevelMonitoringSave, &ControlBoard,
                     &ControlBoard_c::slot_MachSettingsHopperLevelMonitoringSave, q);
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_MachSettingsDispenseSave, &ControlBoard,
                     &ControlBoard_c::slot_MachSettingsDispenseSave, q);
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_MachSettingsTankTempSave, &ControlBoard,
                     &ControlBoard_c::slot_MachSettingsTankTempSave, q);
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_TankTempCalOffsetSave, &ControlBoard,
                     &ControlBoard_c::slot_TankTempCalOffsetSave, q);
    QObject::connect(link, &QuelmLink_c::sig_ControlBoard_GrinderCal_Save, &ControlBoard, &ControlBoard_c::slot_GrinderCal_Save, q);
    QObject::connect(link, &QuelmLink_c::sig_MachSettingsHotAndAmbientSave, &ControlBoard,
                     &ControlBoard_c::slot_MachSettingsHotAndAmbientSave, q);
    QObject::connect(link, &QuelmLink_c::sig_EnergySaver_Save, &EnergySaver, &EnergySaver_c::slot_Save, q);
    QObject::connect(link, &QuelmLink_c::sig_Vending_Save, &Vending, &Vending_c::slot_Save, q);
    QObject::connect(link, &QuelmLink_c::sig_HopperManager_Save, &HopperManager, &HopperManager_c::slot_Save, q);
    QObject::connect(link, &QuelmLink_c::sig_Reminders_Save, &Reminders, &Reminders_c::slot_Save, q);
    QObject::connect(link, SIGNAL(sig_RecipeController_Save()), &RecipeController, SLOT(slot_Save()), q);
    QObject::connect(link, &QuelmLink_c::sig_SchedulerSaveModified, &Scheduler, &Scheduler_c::slot_SaveModified, q);
    QObject::connect(link, &QuelmLink_c::sig_ServiceSaveModified, &ServiceInfo, &Service_c::slot_SaveModified, q);
    QObject::connect(link, &QuelmLink_c::sig_DataTime_Save, &DateTime, &DateTime_c::slot_Save, q);
    QObject::connect(link, &QuelmLink_c::sig_RemoteControl_Save, &RemoteCntl, &RemoteCntl_c::slot_SaveModified, q);
    // Queued too (the locale switch rebuilds the screens: GUI thread only).
    QObject::connect(link, &QuelmLink_c::sig_SetRegionalSettingsLanguage, &Locale, &Locale_c::slot_SetRegionalSettingsLanguage, q);
    TrainingMaterial.services().watchLinkSave = [](QObject *context, std::function<void()> save) {
        QObject::connect(&QuelmLink, &QuelmLink_c::sig_TrainingMaterial_Save, context, [save] { save(); }, Qt::QueuedConnection);
    };
    // The schedule checks for staged updates on every change of the connection.
    QObject::connect(link, &QuelmLink_c::sig_ConnectedChanged, &Scheduler, &Scheduler_c::slot_QLConnectedChanged, q);

    // The QR code service: the order-app code is offered while the gateway
    // is connected and reports the cloud.
    QRCode.services().linkConnected = [] { return QuelmLink.connectedGet(); };
    QRCode.services().linkCloudConnected = [] { return QuelmLink.loggerCloudConnectGet(); };
    QRCode.services().watchLink = [](QObject *context, std::function<void()> availabilityChanged, std::function<void()> orderAppChanged) {
        QObject::connect(&QuelmLink, &QuelmLink_c::sig_ConnectedChanged, context, [availabilityChanged] { availabilityChanged(); });
        QObject::connect(&QuelmLink, &QuelmLink_c::sig_LoggerCloudStatusChanged, context, [availabilityChanged] { availabilityChanged(); });
        QObject::connect(&QuelmLink, &QuelmLink_c::sig_ConnectedChanged, context, [orderAppChanged] { orderAppChanged(); });
        QObject::connect(&QuelmLink, &QuelmLink_c::sig_EnabledChanged, context, [orderAppChanged] { orderAppChanged(); });
    };
}

// Step 16: the start line and the library paths in the error log.
void logLibraryPaths()
{
    ErrorLog_c::write(QStringLiteral("In main.cpp...Starting the Dravel application..."), ErrorLog_c::EVENT_SEVERITY_INFO);
    for (const QString &path : QCoreApplication::libraryPaths())
        ErrorLog_c::write(QStringLiteral("libraryPath: ") + path, ErrorLog_c::EVENT_SEVERITY_INFO);
}

// Step 17: language, units and time format.
void initLocale()
{
    Locale.init();
}

// Step 17: the drink statistics store, right after the locale. The identity
// closes its database before a model change removes the database folder.
void initDrinkStatistics()
{
    // The whole file's check runs on the writer's thread before its first
    // write (it grows with the history), once the first frame is shown.
    DrinkMetrics.checkFileOnWriter();
    DrinkMetrics.holdFileCheck();
    DrinkMetrics.init();
    Model.setDrinkStatisticsCloser([] { DrinkMetrics.closeDatabase(); });
}

// Step 18: screen utility, then the navigator with the screen template.
void initScreens()
{
    // Screen changes are logged once the event log is up (step 21, before
    // the first screen).
    ViewManager.services().uiLoggingEnabled = []() { return EventManager.uiLoggingEnabledGet(); };
    ViewManager.services().logUiNavigation = [](int count, const QString &screenId) {
        const QString na = QStringLiteral("N/A");
        EventLog.add(DRAVEL_EVENT_ID_UI_NAVIGATION, EventLog_c::TRIGGER_CHANGE, count, 0, screenId, na, na, na);
    };
    // The template's "Product Categories"; a language change rewrites the
    // recipe texts, then the product texts.
    ViewManager.services().setCategoryList = [](const QStringList &categories) { Product_c::setCategoryList(categories); };
    ViewManager.services().refreshRecipeAndProductLocale = []() {
        RecipeController.refreshLocale();
        ProductController.refreshLocale();
    };
    ViewManagerUtility.services().isSimulation = []() { return AppVersion.isSimulation(); };
    // (The customisation store is read at step 19: here this is 0 and the
    // dialog time-out starts at its default.)
    ViewManagerUtility.services().setupScreenSaverTimeout = [] { return int(CustomizeUI.getScreenSaverTimeoutSetup()); };
    const QString templateName = ViewManagerUtility.init();
    qDebug() << "templateName " << templateName;
    ViewManager.init(templateName);
}

// Step 19: customer content: the customisation store, the system monitor's
// content update check (working videos, images and audio from the shipped
// defaults), then the video names.
void initContent()
{
    CustomizeUI.init();
    SysMonitor.contentUpdateCheck();
    CustomizeUI.checkVideoFiles();
    // Recipes without size names of their own take the customised ones;
    // a recipe's missing size keys get the default names.
    Recipe_c::services().sizeLabelsDefault = [] { return CustomizeUI.defaultSizeLabels(); };
    Recipe_c::services().sizeLabelsLine1Hot = [] { return CustomizeUI.sizeLabels(false); };
    Recipe_c::services().sizeLabelsLine1Iced = [] { return CustomizeUI.sizeLabels(true); };
}

// Step 20: the services and types the QML screens see.
void registerQmlInterfaces()
{
    QmlInterfaces::registerAll(viewer->engine(), QCoreApplication::applicationDirPath());
    // Our modules are registered now: the root window and its first screen
    // can load while the services start.
    g_qmlPreload.loadFiles({QUrl(ViewManager_c::ROOT_QML_URL), ViewManager.screenUrl(ViewManager.usualFirstScreen())});
}

// Step 21: the application font (after the QML registrations).
void loadFonts()
{
    Locale.loadFonts();
}

// Step 21: set up and settle the digital inputs; the system monitor's
// helper thread polls them every 100 ms from step 22 on.
void initDigitalIO()
{
    DigitalGPIO.init();
}

// Step 21: the USB service, fed by the USB manager (which the screen
// navigator starts 2000 ms after the first screen is shown), then the
// import and export engine on the stick's root.
void initUsb()
{
    USB_IO_c::setPresenceSource([] { return USBManager.isUSBStickPresent(); });
    USBManager.services().kernelRelease = [] { return AppVersion.getKernelVersion(); };
    // The stick supervision stands still while a remote transfer holds the
    // gateway's drive.
    USBManager.services().fileTransfer = [] {
        USB_Manager_c::FileTransferState state;
        state.busy = FileTransfer.busy();
        state.cmdMSDOn = FileTransfer.getCmdMSDOn();
        state.ready = FileTransfer.getReadyToStart();
        return state;
    };
    // A stick's display software is not offered while the schedule offers
    // or holds a software update of its own.
    USBStick.services().softwareUpdateOffered = [] { return Scheduler.getSoftwareAvailable() || Scheduler.remoteSoftwareUpdatePending(); };
    USBStick.init();
    ViewManager.services().usbManagerInit = [] { USBManager.init(); };
    // A failed job checks the stick's mount point and repairs it.
    ImportExport.services.mountpointIsBroken = [] { return USBManager.mountpointIsBroken(); };
    ImportExport.services.checkResetUsbHub = [] { USBManager.checkResetUsbHub(); };
    // The software package is named with the display software's version.
    ImportExport.services.softwareVersion = [] { return AppVersion.getVersion(); };
    ImportExport.init(AppPaths.usbRoot());
}

// Step 21: the clock service; a saved clock change is a machine event.
void initClock()
{
    // The run time follows the clock the machine timers run on.
    DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
    DateTime.setMachineEventSink([](const QString &eventName) { EventManager.issueMachineEventOn(eventName); });
    DateTime.init();
}

// Step 21 (end, after the clock): the power accounting and the supply-mode
// switch, which the machine model reports (its console's "PowerMode" too).
void initPowerMonitor()
{
    ControlBoard.services().powerMonitorPowerModeSet = [](int mode) {
        PowerMonitor.slot_LowPowerModeDetectPinLevelRx(PowerMonitor_c::enum_PowerMode(mode));
    };
    PowerMonitor.init();
}

// Step 22: the bean hoppers, after the product library: the machine model
// asks them whether a hopper is in use, they ask it for the hopper levels.
void initHoppers()
{
    HopperManager.services().levelMonitoring = [](int position) {
        return ControlBoard.machSettingsHopperLevelMonitoringGet(uint(position));
    };
    HopperManager.services().levelStatus = [](int position) { return int(ControlBoard.hopperLevelStatusGet(position)); };
    // The products of the user-enabled coffee and iced-coffee recipes, for
    // the hopper mismatch test (asked once the recipe library is up).
    HopperManager.services().enabledCoffeeRecipeProductIds = [] {
        QStringList ids;
        for (int category : {int(Recipe_c::CATEGORY_COFFEE), int(Recipe_c::CATEGORY_ICED_COFFEE)}) {
            for (QObject *item : RecipeController.recipesByCategory(category)) {
                const auto *recipe = qobject_cast<const Recipe_c *>(item);
                if (!recipe || !recipe->enabledUser())
                    continue;
                for (const Product_c *product : {recipe->recipeProduct(), recipe->recipeProduct2()})
                    if (product)
                        ids << product->productId();
            }
        }
        return ids;
    };
    HopperManager.init();
    ControlBoard.services().hopperEnabled = [](int position) { return HopperManager.enabledGet(true, position); };
}

// Step 22: the recipe library reads its coffee hoppers through the bean
// hopper assignment: where a product is, whether that hopper is ready, and
// the assignment kept across a reload of the library.
void initRecipeHoppers()
{
    RecipeController.hopperPositionGet = [](const QString &productId, quint8 preferred) {
        return quint8(HopperManager.hopperPositionGet(productId, preferred));
    };
    RecipeController.coffeeHopperReady = [](quint8 position) { return HopperManager.coffeeHopperReady(position); };
    RecipeController.services.hopperReInitialize = [] { HopperManager.slotReInitialize(); };
    RecipeController.services.hopperStateGet = [] {
        QVariantList state;
        for (int h = HopperManager_c::POSITION_LEFT; h <= HopperManager_c::POSITION_RIGHT; ++h)
            state << QVariantList{HopperManager.productIdGet(true, h), HopperManager.enabledGet(true, h)};
        return state;
    };
    RecipeController.services.hopperStateSet = [](const QVariantList &state) {
        for (int h = 0; h < state.size() && h <= HopperManager_c::POSITION_RIGHT; ++h) {
            const QVariantList hopper = state.at(h).toList();
            if (hopper.size() != 2)
                continue;
            HopperManager.productIdSet(true, uchar(h), hopper.at(0).toString());
            HopperManager.enabledSet(true, uchar(h), hopper.at(1).toBool());
        }
        if (HopperManager.modified())
            HopperManager.save();
    };
    QObject::connect(&HopperManager, &HopperManager_c::signalHopperManagerChanged,
                     &RecipeController, &RecipeController_c::slotUpdateHopperStatus);
}

// Step 22: the drink statistics find the recipes and products of their rows
// in the libraries (by the ids the rows keep, so drinks logged in any
// language count under the current name), the names of the recipe ids
// of the reports, the link's recipe list, and the operator's cup labels.
void initStatisticsLookups()
{
    auto &statistics = DrinkMetrics.services();
    statistics.recipeById = [](const QString &recipeId, DrinkMetrics_c::struct_RecipeFacts &facts) {
        const Recipe_c *recipe = RecipeController.recipeFromId(recipeId);
        if (!recipe)
            return false;
        facts = BeverageManager_c::recipeFacts(recipe);
        return true;
    };
    statistics.recipeNameFromId = [](const QString &recipeId) {
        const Recipe_c *recipe = RecipeController.recipeFromId(recipeId);
        return recipe ? recipe->name() : QString();
    };
    statistics.recipeNames = [] {
        QMutexLocker lock(recipeListMutexGet());
        QHash<QString, QString> names;
        for (const Recipe_c *recipe : RecipeController.recipeListAll())
            names.insert(recipe->recipeId(), recipe->name());
        return names;
    };
    statistics.linkRecipeIds = [] {
        // The list's recipes live while its mutex is held.
        QMutexLocker lock(recipeListMutexGet());
        QStringList ids;
        for (const Recipe_c *recipe : RecipeController.recipeListQUELMlink())
            ids << recipe->recipeId();
        return ids;
    };
    statistics.sizeLabels = [] { return CustomizeUI.sizeLabels(false); };
    statistics.productById = [](const QString &productId, DrinkMetrics_c::struct_ProductFacts &facts) {
        const Product_c *product = ProductController.productFromId(productId);
        if (!product)
            return false;
        facts.productId = product->productId();
        facts.name = product->name();
        facts.imagePath = product->imagePath();
        facts.hotWater = product->isHotWaterProduct();
        return true;
    };
}

// The care log's part of the report export: the tank-sensor corrections
// (only with the clean-in-place unit), the care report for the range (its
// range counts first, the log back to lifetime after), put in front of the
// stick's older care reports (the care log's copy goes with the other
// databases).
void initCareReports()
{
    ImportExport.addReport({CareLog.cleanerVolAdjTestReportFileWExt(),
                            [] { return CareLog.cleanerVolAdjTestReportFileHeader(); },
                            [](const QString &b, const QString &e) { CareLog.buildCleanerVolumeAdjTestReport(b, e); }},
                           [] { return AutoClean && AutoClean->isDetectedGet(); });
    ImportExport.addReport({CareLog.reportNameWExt(), {},
                            [](const QString &b, const QString &e) {
                                CareLog.selectQueryWithDates(b, e);
                                CareLog.createReport(b, e, true);
                                CareLog.selectQuery();
                            },
                            [](const QString &destinationFile) { return CareLog.prependReport(destinationFile); }});
}

// The databases copied with the reports, each by its owner's consistent
// copy and named with the serial number ("<name>_<serial number>.sqlite").
// The event log's copy keeps its fixed name "Dravel_db".
void initReportDatabases()
{
    ImportExport.addDatabaseExport({ControlBoard.testLogFileName(),
                                    [](const QString &target) { return ControlBoard.exportTestLogCopy(target); }});
    ImportExport.addDatabaseExport({DrinkMetrics.dataBaseNameWExt(),
                                    [](const QString &target) { return DrinkMetrics.exportCopy(target); }});
    ImportExport.addDatabaseExport({QStringLiteral("Dravel_db.sqlite"),
                                    [](const QString &target) { return EventLog.exportCopy(target); }});
    ImportExport.addDatabaseExport({CareLog.dataBaseNameWExt(),
                                    [](const QString &target) { return CareLog.exportCopy(target); }});
}

// Step 22: the date-range reports of the USB export, in their order, and
// the databases copied with them.
void initReports()
{
    // The drink statistics reports are built on the store's writer thread.
    using Done = ImportExport_c::BuildDone;
    ImportExport.addReport({DrinkMetrics.grinderReportFileWExt(), [] { return DrinkMetrics.grinderReportFileHeader(); }, {}, {},
                            [](const QString &b, const QString &e, const Done &done) { DrinkMetrics.buildGrinderReport(b, e, done); }});
    ImportExport.addReport({DrinkMetrics.drinkLogReportFileWExt(), [] { return DrinkMetrics.drinkLogReportFileHeader(); }, {}, {},
                            [](const QString &b, const QString &e, const Done &done) { DrinkMetrics.buildDrinkLogReport(b, e, done); }});
    ImportExport.addReport({EventLog.activeNoticeReportFileWExt(), [] { return EventLog.activeNoticeReportFileHeader(); },
                            [](const QString &b, const QString &e) { EventLog.buildActiveNoticeReport(b, e); }});
    // The machine model's service reports of the test log; the cleaner-cycle
    // test only with the clean-in-place unit.
    using Build = void (ControlBoard_c::*)(const QString &, const QString &);
    const auto serviceReport = [](const QString &file, const QString &header, Build build) {
        return ImportExport_c::struct_Report{file, [header] { return header; },
                                             [build](const QString &b, const QString &e) { (ControlBoard.*build)(b, e); }};
    };
    ImportExport.addReport(serviceReport(ControlBoard.brewDataReportFileWExt(), ControlBoard.brewDataReportFileHeader(),
                                         &ControlBoard_c::buildBrewDataReport));
    ImportExport.addReport(serviceReport(ControlBoard.waterUsageReportFileWExt(), ControlBoard.waterUsageReportFileHeader(),
                                         &ControlBoard_c::buildWaterUsageReport));
    ImportExport.addReport(serviceReport(ControlBoard.pressureTestReportFileWExt(), ControlBoard.pressureTestReportFileHeader(),
                                         &ControlBoard_c::buildPressureTestReport));
    ImportExport.addReport(serviceReport(ControlBoard.vacuumTestReportFileWExt(), ControlBoard.vacuumTestReportFileHeader(),
                                         &ControlBoard_c::buildVacuumTestReport));
    ImportExport.addReport(serviceReport(ControlBoard.torqueTestReportFileWExt(), ControlBoard.torqueTestReportFileHeader(),
                                         &ControlBoard_c::buildTorqueTestReport));
    ImportExport.addReport(serviceReport(ControlBoard.cleanerCycleTestReportFileWExt(),
                                         ControlBoard.cleanerCycleTestReportFileHeader(),
                                         &ControlBoard_c::buildCleanerCycleTestReport),
                           [] {
                               const auto &detected = ControlBoard.services().cleanInPlaceDetected;
                               return detected && detected();
                           });
    initCareReports();
    initReportDatabases();
}

// Step 22, after the recipe and product libraries: what the content jobs
// ask of customisation and the libraries. A content reset keeps, per kind,
// the names in use; afterwards names of deleted files fall back to their
// defaults; deleting the customer-default configuration clears its name.
void initImportExportContent()
{
    ImportExport_c::Services &s = ImportExport.services;
    s.namesInUse = [](quint8 type) -> QStringList {
        switch (type) {
        case ImportExport_c::RESET_TYPE_BACKGROUNDS:
            return {CustomizeUI.getBackgroundName(), CustomizeUI.getBevCompleteBackground()};
        case ImportExport_c::RESET_TYPE_SCREENSAVERS:
            return {CustomizeUI.getScreenSaverName()};
        case ImportExport_c::RESET_TYPE_ICONS:
            return {CustomizeUI.getLogoName()};
        case ImportExport_c::RESET_TYPE_OVERLAYS:
            return {CustomizeUI.getBevCompleteOverlay()};
        case ImportExport_c::RESET_TYPE_RECIPES:
            return RecipeController.recipeActiveImagesNames();
        case ImportExport_c::RESET_TYPE_PRODUCTS:
            return ProductController.productActiveImagesNames();
        case ImportExport_c::RESET_TYPE_BREW_VIDEOS:
            return {CustomizeUI.getBrewVideoName()};
        case ImportExport_c::RESET_TYPE_CUP_SIZES:
            return CustomizeUI.cupImagesUsed();
        default:
            return {};
        }
    };
    s.validateCustomizations = [] { CustomizeUI.validateCustomizations(); };
    s.customerDefaultConfig = [] { return CustomizeUI.customerDefaultConfig(); };
    s.setCustomerDefaultConfig = [](const QString &name) { CustomizeUI.setCustomerDefaultConfig(name); };
}

// Step 22: demo mode, after the statistics' first refresh and before the
// worker threads: the link thread asks it too. Every part that would take
// the missing board as a fault asks it first.
void initDemoMode()
{
    auto active = [] { return DemoMode.activeGet(); };
    ControlBoard.services().demoModeActive = active;
    Recipe_c::services().demoModeActive = active;
    DisplayLink_c::peers().demoModeActive = active;
    AppVersion.setSimulationSource([] { return DemoMode.activeGet(); });
    // The sequencer tells demo mode of every start, stop and abort; demo
    // mode answers a coffee start with the start's own number, through its
    // signal, as the board's answer would come.
    auto &sequencer = BeverageManager.services();
    sequencer.demoModeActive = active;
    sequencer.demoStartBeverage = [](BeverageManager_c::enum_BeverageManagerDispenseType type, quint8 sizeIndex) {
        DemoMode.startBeverage(type, sizeIndex);
    };
    sequencer.demoStopBeverage = [] { DemoMode.stopBeverage(); };
    sequencer.demoAbortBeverage = [] { DemoMode.abortBeverage(); };
    sequencer.demoStartAnswer = [](quint8 ack, quint16 reasonCode, quint16 sequenceNumber) {
        emit DemoMode.signalCommandStartDispenseResponse(ack, reasonCode, sequenceNumber);
    };
    QObject::connect(&DemoMode, &DemoMode_c::signalCommandStartDispenseResponse, &BeverageManager,
                     &BeverageManager_c::slotCommandStartDispenseResponse, Qt::UniqueConnection);
    DemoMode.init();
}

// Step 22 (after the dispense sequencer and demo mode): auto-brew, switched
// by its keypad command; the access levels show its state (step 24).
void initAutoBrew()
{
    AutoBrew.init();
    Password.setCommandAction(Password_c::PASSWORD_AUTOBREW, [] { AutoBrew.enableSet(!AutoBrew.enableGet()); });
}

// Step 22 (after the reminders, before the care engine): the clean-in-place
// manager. The machine model's audio-alert feature and the cleaner-cycle
// report follow its detection, its tank and detect inputs reach it, its
// detection request goes to the link (queued to the link thread), and the
// system monitor's reset notice waits for its sequencer to be idle.
void initCleanInPlace()
{
    AutoClean->connectMachine();
    SysMonitor.services().cleanInPlaceIdle = [] { return AutoClean->stateGet() == AutoCleanContract_c::STATE_IDLE; };
    AutoClean->init();
}

// Step 22 (after auto-brew): the reminders, the clean-in-place manager,
// then the care engine with the manager as its unit (its records open and
// its tick starts, idle, 500 ms), then the reminders' first
// evaluation, so that an overdue clean locks coffee out before their first
// minute tick. A lockout or an interruption of the clean or the rinse keeps
// coffee off the menu; every accepted beverage counts for the rinse, then
// for the clean, and for the water filter; every piston cycle the board
// reports counts towards maintenance. The link thread reads the beeper
// settings for its beeper command.
void initCare()
{
    Reminders.init();
    DisplayLink_c::peers().audioAlert = [] { return Reminders.audioAlertForLink(); };
    ControlBoard.services().logPistonEvent = [](quint32 cycles) { Reminders.logPistonEvent(cycles); };
    BeverageManager.services().logDispenseEvent = [] { Reminders.logDispenseEvent(); };
    // Between procedures the engine rests in idle, complete or the rinse's
    // wait for its start; anything else is a procedure (or the reset) under way.
    BeverageManager.services().careProcedureRunning = [] {
        const CareCleaning_c::enum_CareState state = Cleaning.careStateGet();
        return state != CareCleaning_c::CARE_STATE_IDLE && state != CareCleaning_c::CARE_STATE_COMPLETE
               && state != CareCleaning_c::CARE_STATE_RINSE_WAIT_START;
    };
    initCleanInPlace();
    Cleaning.autoClean = [] { return static_cast<AutoCleanContract_c *>(AutoClean); };
    // The recipes' care mode (Recipe_c::CARE_CLEAN 0, CARE_RINSE 1).
    const auto mode = [](int careMode) {
        return careMode == Recipe_c::CARE_RINSE ? CareCleaning_c::CARE_RINSE : CareCleaning_c::CARE_CLEAN;
    };
    Recipe_c::services().cleaningLockoutActive = [mode](int careMode) { return Cleaning.lockoutActiveGet(mode(careMode)); };
    Recipe_c::services().cleaningInterruptedActive = [mode](int careMode) {
        return Cleaning.interruptedActiveGet(mode(careMode));
    };
    QObject::connect(&Cleaning, &CareCleaning_c::signalLockoutChanged, &RecipeController,
                     &RecipeController_c::recipeModelChanged, Qt::UniqueConnection);
    QObject::connect(&Cleaning, &CareCleaning_c::signalInterruptedChanged, &RecipeController,
                     &RecipeController_c::recipeModelChanged, Qt::UniqueConnection);
    DrinkMetrics.services().countCareBeverage = [] {
        // The records belong to the GUI thread.
        QMetaObject::invokeMethod(&Cleaning, [] { Cleaning.countBeverage(); }, Qt::AutoConnection);
    };
    Cleaning.init();
    Reminders.initCheckForLockout();
}

// Step 22 (after the care engine and the service contact record): the
// energy saver, then the weekly schedule, which pauses and resumes it. The
// machine model takes their tank targets; the navigator asks the schedule
// for the first screen and whether its screen needs the exit code.
void initEnergySaverAndScheduler()
{
    ControlBoard.services().energySaverTemperatureC = [] { return EnergySaver.temperatureC(); };
    ControlBoard.services().schedulerTemperatureC = [] { return Scheduler.temperatureC(); };
    EnergySaver.init();
    // The remote software update's result file and package belong to the
    // file-transfer worker; its staged updates reach the schedule, queued.
    Scheduler.services().remoteSoftwareUpdateResult = [] { return int(FileTransferWorker.getRemoteSoftwareUpdateResult()); };
    Scheduler.services().setSoftwareUpdatePending = [] { FileTransferWorker.setSoftwareUpdatePending(); };
    Scheduler.services().setSoftwareUpdateNA = [] { FileTransferWorker.setSoftwareUpdateNA(); };
    QObject::connect(&FileTransferWorker, &FileTransferWorker_c::sig_FT_ScheduleConfig, &Scheduler, &Scheduler_c::slot_ConfigSchedule);
    QObject::connect(&FileTransferWorker, &FileTransferWorker_c::sig_FT_ScheduleSoftware, &Scheduler, &Scheduler_c::slot_SoftwareSchedule);
    Scheduler.init();
    ViewManager.services().schedulerEnabled = [] { return Scheduler.enableGet(); };
    ViewManager.services().schedulerInitCheck = [] { Scheduler.initCheck(); };
    ViewManager.services().schedulerMachineOff = [] { return Scheduler.machineOffGet(); };
    ViewManager.services().schedulerPasswordToExitEnabled = [] { return Scheduler.passwordToExitEnableGet(); };
    // The care engine's clean auto-start leaves energy saving and the
    // scheduled-off state, and waits while the I/O board is silent.
    auto &care = Cleaning.services();
    care.energySaverActive = [] { return EnergySaver.activeGet(); };
    care.energySaverDeActivate = [](bool restore) { EnergySaver.deActivate(restore); };
    care.schedulerMachineTurnedOff = [] { return Scheduler.machineOffGet(); };
    care.schedulerTurnMachineOn = [] { Scheduler.turnMachineOn(); };
    care.isIOCommunicating = [] { return SysMonitor.isIOCommunicating(); };
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupSettingSaveSet, &EnergySaver, &EnergySaver_c::slot_GroupSettingSaveSet,
                     Qt::QueuedConnection);
}

// Step 22 (after the software versions: the product id and the kernel
// release): the system monitor, with the services that bracket long work by
// stopping and starting the process watchdog, the model change's restart and
// the language change's message-centre rebuild.
void initSystemMonitor()
{
    const auto stop = [] { SysMonitor.stopWatchDawg(); };
    const auto start = [] { SysMonitor.startWatchDawg(); };
    Password.setWatchDogControl(stop, start);
    Accessibility.services.stopWatchDawg = stop;
    Accessibility.services.startWatchDawg = start;
    ImportExport.services.stopWatchDawg = stop;
    ImportExport.services.startWatchDawg = start;
    ScreenCapture_c::Services capture;
    capture.stopWatchDawg = stop;
    capture.startWatchDawg = start;
    ScreenCapture.setServices(capture);
    Model.setRestartHandler([] { SysMonitor.restart(SysMonitor_c::APPLYING_CHANGES); });
    ViewManager.services().refreshMessageCenterText = [] { SysMonitor.refreshMessageCenterText(); };
    // The longer process-watchdog period while a remote transfer runs.
    SysMonitor.services().fileTransferBusy = [] { return FileTransfer.busy(); };
    SysMonitor.init();
}

// Step 22 (after vending, the worker threads running): the receipt printer.
// An enabled printer that cannot print keeps the drinks off the grid; every
// status change and every switch on or off has the grid read again.
void initPrinter()
{
    Recipe_c::services().printerInitialised = [] { return BarcodePrinter.initialized(); };
    Recipe_c::services().printerEnabled = [] { return BarcodePrinter.enableGet(); };
    Recipe_c::services().printerOnline = [] { return BarcodePrinter.printerOnlineGet(); };
    // A receipt for each drink start the board accepts, while printing is
    // on; not for a sale the card reader has settled (it is paid already).
    BeverageManager.services().printReceipt = [](Recipe_c *recipe, quint8 sizeIndex) {
        const bool paidByCard = Vending.takeCardSaleSettled();
        if (paidByCard)
            qInfo() << "Receipt not printed: the card reader settled the sale";
        else if (BarcodePrinter.enableGet())
            BarcodePrinter.printBarcodeReceipt(recipe, sizeIndex);
    };
    QObject::connect(&BarcodePrinter, &BarcodePrinter_c::signalBarcodePrinterStatusChanged, &RecipeController,
                     &RecipeController_c::recipeModelChanged, Qt::UniqueConnection);
    QObject::connect(&BarcodePrinter, &BarcodePrinter_c::signalEnabledChanged, &RecipeController,
                     &RecipeController_c::recipeModelChanged, Qt::UniqueConnection);
    BarcodePrinter.init();
}

// Step 22 (before the worker threads start): what the gateway transport
// tells the GUI thread. The version check learns of the gateway connection;
// each opening of the gateway port starts the clock's minute chime.
// Step 22, with the gateway transport: the link data layer's seams and the
// owners of settings that its cloud groups hold (queued: the owners live in
// the GUI thread, the markers arrive in the data thread).
void connectGatewayData()
{
    DrinkMetrics.services().sendRecipeDispensedInfo = [](const QString &name, quint16 volume, quint8 size, const QDateTime &start,
                                                          quint8 reason) {
        QuelmLinkData.sendRecipeDispensedInfo(name, volume, size, start, reason);
    };
    BeverageManager.services().sendRecipeDispensedInfo = [](const QString &name, quint16 volume, quint8 size,
                                                             const QDateTime &when, quint8 reason) {
        QuelmLinkData.sendRecipeDispensedInfo(name, volume, size, when, reason);
    };
    DrinkMetrics.services().groupSaveActive = [] { return QuelmLinkData.settingsGroupOpen(); };
    // Machine and system-API events go to the cloud (8002, 8008).
    ControlBoard.services().sendMachineEvent = [](int event) { QuelmLinkData.SendMachineEvent(quint16(event)); };
    BeverageManager.services().sendMachineEvent = [](quint16 event) { QuelmLinkData.SendMachineEvent(event); };
    DrinkMetrics.services().sendMachineEvent = [](quint16 event) { QuelmLinkData.SendMachineEvent(event); };
    BeverageManager.services().sendSystemApiEvent = [](quint16 event) { QuelmLinkData.SendSystemAPIEvent(event); };
    ControlBoard.services().linkSendData = [](quint16 elementId, const QByteArray &data) {
        QuelmLinkData.sendDataMessage(elementId, quint8(qMin(data.size(), 255)), reinterpret_cast<const quint8 *>(data.constData()));
    };
    ControlBoard.services().linkSendBrewMechData = [](const QDateTime &dispensed, const QList<qint32> &f) {
        if (f.size() < 5)
            return;
        QuelmLinkData.sendRecipeBrewMechData(dispensed, qint16(f.at(0)), quint16(f.at(1)), qint16(f.at(2)), qint16(f.at(3)),
                                             quint16(f.at(4)));
    };
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupSettingSaveSet, &ControlBoard, &ControlBoard_c::slot_GroupSettingSaveSet,
                     Qt::QueuedConnection);
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupSettingSaveSet, &Vending, &Vending_c::slot_GroupSettingSaveSet,
                     Qt::QueuedConnection);
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupSettingSaveSet, &HopperManager,
                     &HopperManager_c::slot_GroupSettingSaveSet, Qt::QueuedConnection);
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupSettingSaveSet, &DateTime, &DateTime_c::slot_GroupSettingSaveSet,
                     Qt::QueuedConnection);
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupSettingSaveSet, &Reminders, &Reminders_c::slot_GroupSettingSaveSet,
                     Qt::QueuedConnection);
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_GroupRecipesSaveSet, &RecipeController,
                     &RecipeController_c::slot_GroupRecipesSaveSet, Qt::QueuedConnection);

    // Console: the dispatch's error counters, and the save holds of the
    // owners the cloud's groups reach.
    quelm::test_message()->registerCommand(QStringLiteral("^link errors$"), [](const QString &) {
        const QuelmLinkData_c::struct_QUELMLinkMsgError e = QuelmLinkData.errorCounters();
        qDebug().noquote() << QStringLiteral("link errors: InvalidElementId %1 MsgTimeoutCnt %2 InvalidMsgCnt %3 InvalidChkSumCnt %4")
                                 .arg(e.InvalidElementId)
                                 .arg(e.MsgTimeoutCnt)
                                 .arg(e.InvalidMsgCnt)
                                 .arg(e.InvalidChkSumCnt);
    });
    // The control level; with a number, the display's own level change (as
    // remote ordering makes it), below a development root only.
    quelm::test_message()->registerCommand(QStringLiteral("^link level"), [](const QString &rest) {
        const QString number = rest.trimmed();
        bool ok = false;
        number.toUInt(&ok);
        const bool set = ok && PlatformRoot::isDevelopment();
        const quint8 level = quint8(number.toUInt());
        QMetaObject::invokeMethod(&QuelmLinkData, [set, level] {
            if (set)
                QuelmLinkData.controlLevelSet(level);
            qDebug().noquote() << QStringLiteral("link level: %1").arg(QuelmLinkData.controlLevel());
        }, Qt::QueuedConnection);
    });
    quelm::test_message()->registerCommand(QStringLiteral("^link holds$"), [](const QString &) {
        const auto &groupOpen = DrinkMetrics.services().groupSaveActive;
        qDebug().noquote() << QStringLiteral("link holds: machine %1 vending %2 hoppers %3 clock %4 reminders %5 recipes %6 statistics %7")
                                 .arg(ControlBoard.groupSaveActiveGet())
                                 .arg(Vending.groupSaveActiveGet())
                                 .arg(HopperManager.groupSaveActiveGet())
                                 .arg(DateTime.groupSaveActiveGet())
                                 .arg(Reminders.groupSaveActiveGet())
                                 .arg(RecipeController.groupSaveActiveGet())
                                 .arg(groupOpen && groupOpen());
    });
    if (PlatformRoot::isDevelopment()) {
        // The worker's job by transfer type as a stand-in ("ft stand-in job [hold]").
        FileTransferStandInJob_c::registerCommand();
    }
}

// Step 22 (before the worker threads start): what the other services and
// the link's data layer ask of remote ordering. The data layer's questions
// come from its own thread: enabled and the code check read atomic copies,
// the drink check runs in the GUI thread while the data thread waits.
void wireRemoteOrdering()
{
    RemoteCntl.watchLinkOpen();
    ControlBoard.services().remoteCmdMode = [] { return RemoteCntl.getRemoteCmdModeEnabled(); };
    BeverageManager.services().remoteCmdMode = [] { return RemoteCntl.getRemoteCmdModeEnabled(); };
    BeverageManager.services().remoteSelectedSeq = [] { return RemoteCntl.selectedSeqGet(); };
    DrinkMetrics.services().remoteCommandMode = [] { return RemoteCntl.getRemoteCmdModeEnabled(); };
    DemoMode.services().remoteUpdateAllReadyForUse = [] { RemoteCntl.slot_UpdateAllReadyForUse(); };
    CustomizeUI.setRemoteEnabledSource([] { return RemoteCntl.remoteEnabledGet(); });
    QObject::connect(&RemoteCntl, &RemoteCntl_c::sig_ShowBarcodeChanged, &CustomizeUI, &CustomizeUI_c::sig_ScreenSaverPromptTextChange);
    QObject::connect(&QuelmLinkData, &QuelmLinkData_c::sig_SetOrderPaid, &Vending, &Vending_c::slot_SetOrderPaid, Qt::QueuedConnection);
    QRCode.services().remoteLinkPath = [] { return RemoteCntl.getLinkPath(); };
    QRCode.services().remoteMachineGuid = [] { return RemoteCntl.machineGuidGet(); };
    QRCode.services().remoteEnabled = [] { return RemoteCntl.remoteEnabledGet(); };
    QRCode.services().remoteDispenseId = [] { return quint32(RemoteCntl.getDispenseId()); };
    QRCode.services().watchRemote = [](QObject *context, std::function<void()> orderAppChanged) {
        for (auto signal : {&RemoteCntl_c::sig_LinkPathChanged, &RemoteCntl_c::sig_MachineGUIDChanged, &RemoteCntl_c::sig_RemoteEnabledChanged,
                            &RemoteCntl_c::sig_NewDispenseId})
            QObject::connect(&RemoteCntl, signal, context, orderAppChanged);
    };
    QuelmLinkData_c::remoteServices().call = [](QuelmLinkData_c::enum_RemoteQuery q, quint16 a, quint8 b, quint8 c) -> quint8 {
        switch (q) {
        case QuelmLinkData_c::REMOTE_ENABLED:
            return RemoteCntl.remoteEnabledAnyThread();
        case QuelmLinkData_c::REMOTE_DISPENSE_ID_VALID:
            return RemoteCntl.dispenseIdValidAnyThread(a);
        case QuelmLinkData_c::REMOTE_DRINK_SIZE_AVAILABLE: {
            bool available = false;
            RemoteCntl.runInServiceThread([&available, a, b] { available = RemoteCntl.validateControlDrinkAndSizeAvailable(a, b); });
            return available;
        }
        case QuelmLinkData_c::REMOTE_START_FILE_TRANSFER:
        case QuelmLinkData_c::REMOTE_ACKNOWLEDGE_TRANSFER:
        case QuelmLinkData_c::REMOTE_ABORT_TRANSFER:
        case QuelmLinkData_c::REMOTE_FILE_TRANSFER_SESSION:
            // Checked and started by the link application; the running
            // session takes abort and acknowledgement in the GUI thread.
            return FileTransfer.answerRemoteQuery(q, a, b, c);
        default:
            return 0;
        }
    };
    // What the link application asks of the file-transfer session.
    FileTransfer_c::serveLinkApplication();
    QuelmLinkData_c::remoteServices().setMachineGUID = [](const QByteArray &guid, quint8 sequence) {
        RemoteCntl.setMachineGUID(guid, sequence);
    };
    QuelmLinkData_c::remoteServices().remoteCntl = [] { return static_cast<QObject *>(&RemoteCntl); };
    // The link application: ordering is ready while the link is enabled and
    // connected; an enable change resends the ordering data; the cloud's
    // change of a remote-ordering setting is saved; the cloud status drives
    // the announcement; a recipe's changed readiness goes to the cloud.
    QObject::connect(&QuelmLink, &QuelmLink_c::sig_EnabledChanged, &RemoteCntl, &RemoteCntl_c::sig_RemoteReadyChanged);
    QObject::connect(&QuelmLink, &QuelmLink_c::sig_EnabledChanged, &RemoteCntl, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData,
                     Qt::QueuedConnection);
    QObject::connect(&QuelmLink, &QuelmLink_c::sig_ConnectedChanged, &RemoteCntl, &RemoteCntl_c::sig_RemoteReadyChanged);
    QObject::connect(&QuelmLink, &QuelmLink_c::sig_RemoteControl_Save, &RemoteCntl, &RemoteCntl_c::slot_SaveModified, Qt::QueuedConnection);
    QObject::connect(&QuelmLink, &QuelmLink_c::sig_LoggerCloudStatusChanged, &RemoteCntl, &RemoteCntl_c::slot_LoggerCloudStatusChanged);
    QObject::connect(&RemoteCntl, &RemoteCntl_c::sig_RecipeUserSelectionStatusChanged, &QuelmLink,
                     &QuelmLink_c::slot_ReqRecipeUserSelectionStatus);
}

void connectGatewayLink()
{
    QObject::connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ConnectionChanged, &AppVersion, &Version_c::slot_ConnectionChanged,
                     Qt::QueuedConnection);
    QObject::connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_QuelmlinkOpen, &DateTime, &DateTime_c::slot_MinuteChime,
                     Qt::QueuedConnection);
    // Quitting: the port closed and the timers stopped in the transport
    // thread, before the worker threads end (step 26 connects their close).
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { QuelmLinkComm.stop(); });
    connectGatewayData();
}

// Step 22: services, in their fixed order: the machine model, the products, ..., the
// software versions, ..., the service contact record, ..., then the worker threads.
void initServices()
{
    // The shipped defaults first: the machine model's stores (the grinder
    // calibration limits) read theirs when they open.
    ShippedLibrary::install();
    ControlBoard.init();
    stepDone("ControlBoard.init");
    ProductController.init(viewer);
    stepDone("ProductController.init");
    initHoppers();
    stepDone("initHoppers");
    // A reload of the recipe library reloads the screens too.
    RecipeController.services.reloadQml = [] { ViewManager.reloadQml(); };
    // Deleting or resetting recipes clears their drink statistics.
    RecipeController.services.deleteRecipeStatistics = [](const QString &id) { DrinkMetrics.deleteRecipeStatistics(id); };
    RecipeController.services.deleteAllStatistics = [] { DrinkMetrics.deleteAllStatistics(); };
    initRecipeHoppers();
    stepDone("initRecipeHoppers");
    RecipeController.init(viewer);
    stepDone("RecipeController.init");
    AppVersion.init();
    stepDone("AppVersion.init");
    initSystemMonitor();
    stepDone("initSystemMonitor");
    BeverageManager.init();
    stepDone("BeverageManager.init");
    ServiceInfo.init();
    stepDone("ServiceInfo.init");
    // The first refresh of the statistics lists needs the recipe and
    // product libraries (and, once it exists, the dispense sequencer).
    initStatisticsLookups();
    stepDone("initStatisticsLookups");
    // Their first refresh after the first frame (nothing reads the figures
    // before the first screen is up), once the writer has checked the file.
    afterFirstFrame([] {
        DrinkMetrics.releaseFileCheck([] {
            DrinkMetrics.initRecipeAndProductMetric();
            qDebug().noquote() << QStringLiteral("Drink statistics refreshed after the first frame: %1 drinks")
                                      .arg(DrinkMetrics.totalMachineCupCountsLifetimeGet());
        });
    });
    initDemoMode();
    stepDone("initDemoMode");
    initAutoBrew();
    stepDone("initAutoBrew");
    initCare();
    stepDone("initCare");
    initEnergySaverAndScheduler();
    stepDone("initEnergySaverAndScheduler");
    initReports();
    stepDone("initReports");
    initImportExportContent();
    stepDone("initImportExportContent");
    wireRemoteOrdering();
    stepDone("wireRemoteOrdering");
    connectGatewayLink();
    stepDone("connectGatewayLink");
    ThreadHandler.init();
    stepDone("ThreadHandler.init");
    // The link application: its settings, timers and pushes; it asks for the
    // gateway port 20 s from now.
    QuelmLink.init();
    stepDone("QuelmLink.init");
    // A free-vend row names the drink on the options screen: the recipe
    // library's current recipe and size.
    Vending.setCurrentDrinkSource([] {
        Vending_c::struct_DrinkInfo drink;
        if (Recipe_c *recipe = RecipeController.currentRecipe()) {
            const int size = RecipeController.getCurrentSize();
            drink.name = recipe->name();
            drink.sizeLabel = CustomizeUI.sizeLabels(recipe->icedBeverageEnabled()).value(size);
            drink.price = recipe->priceLabel().value(size);
        }
        return drink;
    });
    Vending.init();
    stepDone("Vending.init");
    initPrinter();
    stepDone("initPrinter");
    // The accessibility service follows the recipes, the customisation
    // store, the card reader and the language from here on; its init() is
    // not called, so it keeps its constructed state (no settings, no voice).
    Accessibility.connectServices(AccessibilityWorker);
}

// Step 23: the power-up machine event to the I/O board. Queued to the link
// thread, so it goes out once that thread has opened the port.
void sendPowerUpMachineEvent()
{
    QMetaObject::invokeMethod(&DisplayLink, [] { DisplayLink.sendMachineEvent(DisplayLink_c::DL_EVENT_POWERUP); }, Qt::QueuedConnection);
}

// Step 24: QR codes (the worker thread runs since step 22): the order-app
// code's triggers, then the ordering menu.
void initQRCode()
{
    // The recipe library's ordering menu, built inside the QR code service's
    // init: branding from the customisation, its QR images through the QR
    // worker's cached tool run (here on the GUI thread), the order-app code,
    // and the process watchdog kicked after every recipe.
    RecipeController.services.menuBranding = [] {
        RecipeController_c::struct_MenuBranding b;
        b.backgroundName = CustomizeUI.getBackgroundName();
        b.themeColor = CustomizeUI.getThemeColor();
        b.gridRows = CustomizeUI.getGridRows();
        b.gridCols = CustomizeUI.getGridCols();
        b.logoName = CustomizeUI.getLogoName();
        b.sloganText = CustomizeUI.getSloganText();
        b.useSizeImages = CustomizeUI.getUseSizeImages();
        b.cupImagesUsed = CustomizeUI.cupImagesUsed();
        return b;
    };
    RecipeController.services.menuQrImage = [](const QString &text, const QString &imagePath) {
        return QRCodeWorker.runTool(text, imagePath);
    };
    RecipeController.services.generateOrderAppCode = [] { QRCode.generateOrderAppCode(); };
    RecipeController.services.serviceWatchDawg = [] { SysMonitor.serviceWatchDawg(); };
    // The ordering menu runs the QR tool once per recipe and size: after the
    // first frame, which does not need it.
    QRCode.services().createRecipeMenu = [] { afterFirstFrame([] { RecipeController.createRecipeMenu(); }); };
    // Remote ordering first: the order-app code draws from its values.
    RemoteCntl.init();
    stepDone("RemoteCntl.init");
    QRCode.init();
    stepDone("QRCode.init");
    // The training material, whose stored link is drawn by the QR worker.
    TrainingMaterial.init();
}

// Step 24: access levels and keypad codes, with the keypad commands of the
// services that exist so far (the others report "no service connected").
void initAccessLevels()
{
    using P = Password_c;
    Password.setCommandAction(P::PASSWORD_COMMAND_DELETE_EVENT_DB, [] { EventLog.deleteDataBase(); });
    Password.setCommandAction(P::PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB, [] { CareLog.deleteDataBase(); });
    // Both cares counted as completed, their flags and events cleared.
    Password.setCommandAction(P::PASSWORD_COMMAND_CARE_RESET, [] {
        Cleaning.cleanComplete(false);
        Cleaning.rinseComplete(false);
    });
    Password.setDatabaseCloseAction(P::PASSWORD_COMMAND_DELETE_STATISTICS_DB, [] { DrinkMetrics.closeDatabase(); });
    Password.setDatabaseCloseAction(P::PASSWORD_COMMAND_DELETE_QUELMLINK_DB, [] { QuelmLinkComm.closeDatabase(); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_UINAV_DISABLE_LOG, [] { EventManager.uiLoggingEnabledSet(false); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_UINAV_ENABLE_LOG, [] { EventManager.uiLoggingEnabledSet(true); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_ENABLE, [] { EventManager.uiEventButtonsEnabledSet(true); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_DISABLE, [] { EventManager.uiEventButtonsEnabledSet(false); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE, [] { Cleaning.debugModeCommand(true); });
    Password.setCommandAction(P::PASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE, [] { Cleaning.debugModeCommand(false); });
    // The link: deactivated, its message log off or on.
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_QUELMLINK_DEACTIVATE, [] { QuelmLink.enabledSet(false); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_QUELMLINK_DISABLE_DBLOG, [] { QuelmLink.loggingEnabledSet(false); });
    Password.setCommandAction(P::PASSWORD_COMMAND_ENABLE_QUELMLINK_ENABLE_DBLOG, [] { QuelmLink.loggingEnabledSet(true); });
    Password.setCodeAction(P::PASSWORD_HACK, [](quint16 code) { DebugPrint_c::setEnable(code); });
    // Every technician login is a visit in the service log.
    Password.setTechnicianAccessAction([] { Reminders.logTechAccess(); });
    Password.setCommandAction(P::PASSWORD_DEMOMODE, [] { DemoMode.toggle(); });
    // The display software packed onto the stick for another machine.
    Password.setCommandAction(P::PASSWORD_COMMAND_PACK_SOFT, [] { ImportExport.packageSoftware(); });
    // What the screens show of demo mode and auto-brew.
    Password.setApplicationModeSources([] { return DemoMode.activeGet(); }, [] { return AutoBrew.enableGet(); });
    QObject::connect(&DemoMode, &DemoMode_c::activeChanged, &Password, &Password_c::applicationModeChanged,
                     Qt::UniqueConnection);
    Password.init();
}

// Step 21 (events): the event log, the registry, then the event tables.
void initEvents()
{
    // The main list's first lookup reads the whole log: after the first
    // frame, on the reader's thread (no screen shows it before).
    EventLog.init(true);
    afterFirstFrame([] { EventLog.showStoredView(); });
    CareLog.init();
    EventManager.init();
    EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
    EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
    qDebug() << "Events defined:" << EventManager.numSupportedEvents();
}

// Step 21 (end): the watchdog-reset event, now that the event tables are loaded.
void raiseWatchdogResetEvent(bool watchdogReset)
{
    if (watchdogReset)
        EventManager.activate(DRAVEL_EVENT_ID_WATCHDOG_RESET);
}

// Step 25: root QML and the first screen (the view manager logs "First frame
// shown" once it is on the glass).
void showRootQml()
{
    finishWarmUp();
    viewer->setSource(QUrl(ViewManager_c::ROOT_QML_URL));
    // A simulated machine (demo mode) keeps the window where the desktop put it.
    if (AppVersion.isSimulation())
        qDebug() << "Simulated machine: window left in place";
    else
        viewer->setPosition(0, 0);
    QObject::connect(&ViewManager, &ViewManager_c::firstFrameShownChanged, &ViewManager, [] { g_qmlPreload.release(); });
    // The brewing screen, which a customer's first START shows: compiled
    // and its media back-end started once the first screen is up.
    afterFirstFrame([] {
        const QUrl brewing = ViewManager.screenUrl(QStringLiteral("UI_MAIN_BREWING_SCREEN"));
        if (!brewing.isEmpty())
            g_qmlPreload.preloadScreen(viewer->engine(), brewing);
    });
    ViewManager.show(viewer);
}

// Step 26: shutdown hooks. SIGTERM and SIGINT end the event loop cleanly;
// the worker threads stop, in table order, once it has ended.
void stopWorkerThreads()
{
    // The QR worker's own close first, in its thread, while that thread still runs.
    QMetaObject::invokeMethod(&QRCodeWorker, [] { QRCodeWorker.taskClose(); }, Qt::BlockingQueuedConnection);
    ThreadHandler.close();
    // Every row in the event database file, none left only in its
    // write-ahead log (a later row opens and closes a connection of its own).
    EventLog.closeDatabase();
}

// The display connection lost (the X server gone): Qt's platform plugin
// warns and ends the process with exit(1) from inside the event loop, where the
// worker threads still run and the static services would be destroyed
// under them. They are stopped first, and the process ends there without
// the static destructors (the render thread may still hold the window).
void leaveOnLostDisplay()
{
    if (!g_eventLoopRunning.exchange(false))
        return;
    // Straight to the system log: called from the message handler, a
    // qWarning would go to Qt's fallback output instead.
    SystemLog::write(SystemLog::Warning, "(default) The display connection was lost: the worker threads are stopped and the program ends");
    stopWorkerThreads();
    std::_Exit(1);
}

void installQuitHooks(QCoreApplication &app)
{
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, stopWorkerThreads);
    // Qt warns just before its exit(1): the program leaves on that warning,
    // before exit() destroys the statics made after this hook; the exit hook
    // stays for an exit without the warning.
    quelm::setLostDisplayHandler(leaveOnLostDisplay);
    std::atexit(leaveOnLostDisplay);
    SignalNotifier_c::watch(SIGTERM, [&app]() { app.quit(); });
    SignalNotifier_c::watch(SIGINT, [&app]() { app.quit(); });
}

// Step 26: the debug-console commands of start-up.
void registerConsoleCommands()
{
    TestMessage *console = quelm::test_message();
    console->registerCommand(QStringLiteral("^echo "), [](const QString &rest) {
        qDebug().noquote() << "test_message echo" << rest;
    });
    console->registerCommand(QStringLiteral("^log filter "), [](const QString &rest) {
        quelm::logging_filter_command(rest);
    });
    // "wiring": every seam of the program, filled or empty.
    WiringInventory_c::registerConsoleCommand();
    // "reports export yyyy-MM-dd yyyy-MM-dd": the statistics screen's report
    // export to the stick, for a technician at the console.
    console->registerCommand(QStringLiteral("^reports export "), [](const QString &rest) {
        const QStringList days = rest.simplified().split(QLatin1Char(' '));
        if (days.size() != 2 || !QDate::fromString(days.at(0), Qt::ISODate).isValid()
            || !QDate::fromString(days.at(1), Qt::ISODate).isValid()) {
            qWarning() << "reports export: expected two days yyyy-MM-dd";
            return;
        }
        ImportExport.startReportExport(days.at(0), days.at(1), AppPaths.databaseUrl(),
                                       AppPaths.usbRootUrl() + QStringLiteral("Reports/"));
    });
    // "reports local [yyyy-MM-dd [yyyy-MM-dd]]": the same reports (today's
    // without a date) and databases into the NVM's "Reports/" folder.
    console->registerCommand(QStringLiteral("^reports local\\b"), [](const QString &rest) {
        ImportExport.reportsToNvmCommand(rest);
    });
    // Content jobs for a technician at the console (the screens' calls):
    // "content update NAME" imports the stick configuration NAME into the
    // working folders (authenticated), "content export NAME" exports them
    // with passcodes into it, "content reset KIND" resets one kind
    // of content (1 backgrounds ... 10 screenshots) in its working folder,
    // "content delete NAME" deletes the local configuration NAME.
    // The recipe library's USB jobs, as its screens start them: "recipe
    // export INDEX" (position in the current model list), "recipe import
    // NAME" (a package folder on the stick).
    console->registerCommand(QStringLiteral("^recipe "), [](const QString &rest) {
        const QString line = rest.trimmed();
        const int space = line.indexOf(QLatin1Char(' '));
        const QString what = line.left(space);
        const QString arg = space < 0 ? QString() : line.mid(space + 1);
        bool ok = false;
        const int index = arg.toInt(&ok);
        if (what == QLatin1String("export") && ok)
            RecipeController.recipeExport(index);
        else if (what == QLatin1String("import") && !arg.isEmpty())
            RecipeController.recipeImportStart(arg);
        else
            qWarning() << "recipe: expected export INDEX or import NAME";
    });
    console->registerCommand(QStringLiteral("^content "), [](const QString &rest) {
        const QStringList words = rest.simplified().split(QLatin1Char(' '));
        const QString what = words.value(0);
        const QString arg = words.value(1);
        if (words.size() != 2) {
            qWarning() << "content: expected update NAME, export NAME, reset KIND or delete NAME";
        } else if (what == QLatin1String("update") && AppPaths_c::isPlainFileName(arg)) {
            ImportExport.contentUpdateStart(AppPaths.usbConfigurationsFolder(false) + arg + QLatin1Char('/'),
                                            AppPaths.nvmRootFolder());
        } else if (what == QLatin1String("export") && AppPaths_c::isPlainFileName(arg)) {
            ImportExport.contentExportStart(AppPaths.nvmRootFolder(),
                                            AppPaths.usbConfigurationsFolder(false) + arg + QLatin1Char('/'));
        } else if (what == QLatin1String("reset")) {
            const QString folders[] = {QString(), AppPaths.contentImagesBackgroundsWorkingGet(false),
                                       AppPaths.contentVideosScreenSaversWorkingGet(false),
                                       AppPaths.contentImagesIconsWorkingGet(false),
                                       AppPaths.contentImagesOverlaysWorkingGet(false),
                                       AppPaths.contentImagesRecipesWorkingGet(false),
                                       AppPaths.contentImagesProductsWorkingGet(false),
                                       AppPaths.contentTrainingWorkingGet(false),
                                       AppPaths.contentVideosBrewVideosWorkingGet(false),
                                       AppPaths.contentImagesCupSizesWorkingGet(false),
                                       AppPaths.screenShotsWorkingGet(false)};
            bool ok = false;
            const uint kind = arg.toUInt(&ok);
            if (ok && kind >= 1 && kind <= 10) {
                ImportExport.contentResetStart(folders[kind], quint8(kind));
            } else {
                qWarning() << "content reset: KIND is 1 to 10";
            }
        } else if (what == QLatin1String("delete")) {
            ImportExport.deleteConfiguration(AppPaths.localConfigurationsFolder(), arg);
        } else {
            qWarning() << "content: expected update NAME, export NAME, reset KIND or delete NAME";
        }
    });
}

// Step 27: the seams filled at the end of start-up, and those still empty
// (each waits for a subsystem not built yet, see docs/architecture.md).
void logWiring()
{
    qDebug().noquote() << WiringInventory_c::summary();
}

// Step 27: tell the boot splash to go away.
void releaseBootSplash()
{
    BootSplash::send(QByteArrayLiteral("QUIT"));
}

// A reboot or restart recorded on a development root ends the process with a
// distinct status, so the development start script can start it again.
void installDevelopmentExitHandler()
{
    CommandRunner::setExitHandler([](int status) {
        qDebug() << "Recorded" << (status == CommandRunner::ExitReboot ? "reboot" : "restart") << "- exiting with" << status;
        if (g_eventLoopRunning) {
            QCoreApplication::exit(status);
        } else {
            finishWarmUp();
            std::exit(status);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    openLogging(argv[0]);
    stepDone("openLogging");
    setEnvironment();
    stepDone("setEnvironment");
    addLibraryPath(argv[0]);
    stepDone("addLibraryPath");
    factoryArgument(argc, argv);
    stepDone("factoryArgument");
    installDevelopmentExitHandler();
    stepDone("installDevelopmentExitHandler");
    // The shipped codes and keys a unit's installation settings lack.
    Installation_c::installShipped();
    stepDone("installShippedSettings");
    setRootPassword();
    stepDone("setRootPassword");

    MyApplication app(argc, argv);
    // The copies start-up makes from their sources share one flush of the
    // file systems, once the first frame is shown.
    AppPaths_c::holdBackgroundFlushes();
    afterFirstFrame(AppPaths_c::releaseBackgroundFlushes);
    stepDone("createApplication");
    setApplicationNames(argv[0]);
    stepDone("setApplicationNames");
    readPreviousVersion();
    stepDone("readPreviousVersion");
    checkUpdateSystemFiles();
    stepDone("checkUpdateSystemFiles");
    // After the system files, which may end this start with a reboot.
    startWarmUp();
    stepDone("startWarmUp");
    cleanUpTempFiles();
    stepDone("cleanUpTempFiles");

    const bool watchdogReset = takeWatchdogResetMarker();
    startProcessWatchdog();
    stepDone("startProcessWatchdog");

    // Before the first window (and after the file maintenance, which may
    // end this start): without OpenGL, or with an OpenGL the processor
    // draws, Qt Quick's software renderer (it redraws only what changed,
    // such as the root's once-a-second heartbeat).
    WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Avoid);
    stepDone("chooseSceneGraph");
    createView();
    stepDone("createView");
    initIdentityAndPaths();
    stepDone("initIdentityAndPaths");
    createSwiperStyle();
    stepDone("createSwiperStyle");
    connectLinkApplication();
    stepDone("connectLinkApplication");
    logLibraryPaths();
    stepDone("logLibraryPaths");
    initLocale();
    stepDone("initLocale");
    initDrinkStatistics();
    stepDone("initDrinkStatistics");
    initScreens();
    stepDone("initScreens");
    initContent();
    stepDone("initContent");
    registerQmlInterfaces();
    stepDone("registerQmlInterfaces");
    loadFonts();
    stepDone("loadFonts");
    initDigitalIO();
    stepDone("initDigitalIO");
    initUsb();
    stepDone("initUsb");
    initEvents();
    stepDone("initEvents");
    initClock();
    stepDone("initClock");
    initPowerMonitor();
    stepDone("initPowerMonitor");
    raiseWatchdogResetEvent(watchdogReset);
    stepDone("raiseWatchdogResetEvent");
    initServices();
    stepDone("initServices");
    sendPowerUpMachineEvent();
    stepDone("sendPowerUpMachineEvent");
    // The file transfer first: it settles a remote software update that ran
    // while the program was stopped, before remote ordering and the QR codes.
    FileTransfer.init();
    stepDone("FileTransfer.init");
    initQRCode();
    stepDone("initQRCode");
    initAccessLevels();
    stepDone("initAccessLevels");

    showRootQml();
    stepDone("showRootQml");
    installQuitHooks(app);
    stepDone("installQuitHooks");
    registerConsoleCommands();
    stepDone("registerConsoleCommands");
    releaseBootSplash();
    stepDone("releaseBootSplash");
    logWiring();
    stepDone("logWiring");

    qDebug() << "Starting app.exec()";
    g_eventLoopRunning = true;
    const int status = app.exec();
    g_eventLoopRunning = false;
    delete viewer;
    viewer = nullptr;
    return status;
}
