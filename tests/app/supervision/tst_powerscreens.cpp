// The energy-saver and scheduled-off screens and the two machine-settings
// tabs on the real root window with the real energy saver, schedule and
// system monitor, on a clock the test moves: each reached and left by touch
// (the energy saver by idle time, the scheduled-off screen by the schedule)
// in English, Spanish and French, rendered; the exit-code keypad with its
// time-out; the schedule's tab changed by touch and saved, its Save refused
// for invalid times or no weekday; the service screen's heater and voltage
// tabs with the supply mode confirmed by touch.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EnergySaver.h"
#include "EventLog.h"
#include "EventManager.h"
#include "PowerMonitor.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "Password.h"
#include "PythonIni.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Scheduler.h"
#include "Settings.h"
#include "SupervisionFixture.h"
#include "SysMonitor.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {
QDateTime g_now;
QDateTime monday(const char *time) { return QDateTime(QDate(2026, 3, 2), QTime::fromString(time, "hh:mm")); }
} // namespace

class TestPowerScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() { return RootWindowFixture::visibleTexts(screen()); }
    // The screen file the navigator loaded for the current screen.
    QString screenFile() const
    {
        return root()->findChild<QObject *>("loaderUI")->property("source").toUrl().fileName();
    }
    QImage render(const QString &name)
    {
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/powerscreens_" + name + ".png");
        return image;
    }
    // The language, kept as the default so that the customer screens do not
    // switch back to it.
    void setLanguage(const QString &locale)
    {
        QVERIFY2(RootWindowFixture::setLanguage(view, locale), qPrintable(locale));
        Locale.setDefaultLanguageIndex(Locale.languageIndex());
    }
    static int lightPixels(const QImage &image, QQuickItem *i)
    {
        const QPointF at = i->mapToScene(QPointF(0, 0));
        int n = 0;
        for (int x = int(at.x()); x < int(at.x() + i->width()); x += 2)
            for (int y = int(at.y()); y < int(at.y() + i->height()); y += 2)
                n += image.pixelColor(x, y).lightness() > 128 ? 1 : 0;
        return n;
    }
    void idleSeconds(int n)
    {
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(root(), "idleTick");
    }
    int tabIndex(const QString &name)
    {
        QVariant result;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, result));
        return result.toStringList().indexOf(name);
    }
    void openTab(const QString &englishName)
    {
        if (ViewManager.currentScreenId() != QLatin1String("UI_SETUP_MACHSETTINGS_MAIN_SCREEN"))
            ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == QLatin1String("uiMachineSettingsMain"));
        // The first setup screen shown builds the service-access page, which
        // may load the screen once more: tap once it stands.
        QTest::qWait(300);
        QTRY_VERIFY(screen() && screen()->objectName() == QLatin1String("uiMachineSettingsMain"));
        // A two-line name is translated line by line.
        QStringList lines;
        for (const QString &line : englishName.split('\n'))
            lines << QCoreApplication::translate("uiMachineSettingsMain", qPrintable(line));
        const int index = tabIndex(lines.join('\n'));
        QVERIFY2(index >= 0, qPrintable(englishName));
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2 /* ListView.Contain */));
        tap("tab_" + QString::number(index));
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        g_now = monday("12:00");
        SupervisionFixture::start(&g_now);
        Password.init();
        ControlBoard.init();
        EnergySaver.init();
        Scheduler.init();
        PowerMonitor.init();
        ViewManager.services().schedulerEnabled = [] { return Scheduler.enableGet(); };
        ViewManager.services().schedulerInitCheck = [] { Scheduler.initCheck(); };
        ViewManager.services().schedulerMachineOff = [] { return Scheduler.machineOffGet(); };
        ViewManager.services().schedulerPasswordToExitEnabled = [] { return Scheduler.passwordToExitEnableGet(); };
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
        Password.setAccessLevel(Password_c::TECHNICIAN);
    }
    void cleanupTestCase() { delete view; }
    // Every row from the main screen in English at the technician level,
    // the energy saver off.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, Password_c::TECHNICIAN));
        root()->setProperty("manualScreenClock", true);
        if (EnergySaver.enableGet()) {
            EnergySaver.enable(false);
            EnergySaver.save();
        }
    }

    void languages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("energySaverText");
        QTest::addColumn<QString>("schedulerText");
        QTest::newRow("English") << "en_US" << "The machine is currently in Energy Saver mode, touch screen to exit."
                                 << "The machine is currently scheduled off, touch screen to exit.";
        QTest::newRow("Spanish") << "es_US" << QString::fromUtf8("La máquina está en modo de ahorro de energía; toque la pantalla para salir.")
                                 << QString::fromUtf8("La máquina está apagada según el horario; toque la pantalla para salir.");
        QTest::newRow("French") << "fr_CA" << QString::fromUtf8("L'appareil est en mode économie d'énergie; touchez l'écran pour quitter.")
                                << QString::fromUtf8("L'appareil est arrêté selon l'horaire; touchez l'écran pour quitter.");
    }

    // Two idle hours reach the energy-saver screen; a touch leaves it.
    void energySaverScreen_data() { languages_data(); }
    void energySaverScreen()
    {
        QFETCH(QString, locale);
        QFETCH(QString, energySaverText);
        setLanguage(locale);
        EnergySaver.enable(true);
        SysMonitor.setBacklight(8, false);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QMetaObject::invokeMethod(root(), "resetIdleTimers");
        idleSeconds(7199);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        idleSeconds(1);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ENERGYSAVER_SCREEN"));
        QVERIFY(item("energySaverScreen"));
        QCOMPARE(screenFile(), QString("uiEnergySaver.qml"));
        QVERIFY2(texts().contains(energySaverText), qPrintable(texts().join(" | ")));
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        const QImage image = render("energysaver_" + locale);
        QVERIFY(lightPixels(image, item("energySaverText")) > 50);
        // 7200 s later the tank cools; a touch ends it.
        MachineTimer_c::advanceForTesting(7200 * 1000);
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_ENERGY_SAVER);
        tap("energySaverTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QVERIFY(!EnergySaver.activeGet());
        QCOMPARE(SysMonitor.getBacklight(), uchar(8));
        QCOMPARE(ControlBoard.tankModeGet(), ControlBoard_c::TANK_TEMP_MODE_BREW);
    }

    // The schedule shows the scheduled-off screen; a touch leaves it for the day.
    void schedulerScreen_data() { languages_data(); }
    void schedulerScreen()
    {
        QFETCH(QString, locale);
        QFETCH(QString, schedulerText);
        setLanguage(locale);
        Scheduler.enable(true);
        Scheduler.timeHourSet(true, 6);
        Scheduler.timeHourSet(false, 18);
        Scheduler.timePMSet(false, true);
        Scheduler.dayOfWeekEnableSet("Monday", true);
        Scheduler.passwordToExitEnable(false);
        Scheduler.save();
        Scheduler.loadDayOfWeekConfig();
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        g_now = monday("18:01");
        Scheduler.slotSchedulerPeriodic();
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SCHEDULER_SCREEN"));
        QVERIFY(item("schedulerScreen"));
        QCOMPARE(screenFile(), QString("uiScheduler.qml"));
        QVERIFY2(texts().contains(schedulerText), qPrintable(texts().join(" | ")));
        // With mobile ordering on, the "Scan to Order" panel shows over it.
        root()->setProperty("qrCodeDisplayVisible", true);
        QQuickItem *qr = item("qrCodeDisplay");
        QTRY_COMPARE(qr->opacity(), 1.0); // faded in
        const QImage image = render("scheduler_" + locale);
        QVERIFY(lightPixels(image, item("schedulerText")) > 50);
        QVERIFY(lightPixels(image, qr) > int(qr->width() * qr->height() / 4 / 2));
        tap("schedulerTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        root()->setProperty("qrCodeDisplayVisible", false);
        QVERIFY(!Scheduler.machineOffGet());
        QVERIFY(Scheduler.overrideOnGet());
        Scheduler.save();
    }

    // With the exit code asked: the keypad, a wrong code, its 10 s time-out,
    // then the right code.
    void exitCodeKeypad()
    {
        Scheduler.enable(true);
        Scheduler.timeHourSet(true, 6);
        Scheduler.timeHourSet(false, 18);
        Scheduler.timePMSet(false, true);
        Scheduler.dayOfWeekEnableSet("Monday", true);
        Scheduler.passwordToExitEnable(true);
        Scheduler.save();
        Scheduler.loadDayOfWeekConfig();
        SysMonitor.setBacklight(8, false);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        g_now = monday("18:05");
        Scheduler.slotSchedulerPeriodic();
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SCHEDULER_SCREEN"));
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        tap("schedulerTouch");
        QVERIFY(item("schedulerKeypad"));
        QVERIFY(texts().contains("A password is required to exit."));
        QCOMPARE(SysMonitor.getBacklight(), uchar(8)); // readable keypad
        render("scheduler_keypad");
        for (const char *key : {"passwordKey_1", "passwordKey_1", "passwordKey_1", "passwordKey_1"})
            tap(key);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SCHEDULER_SCREEN"));
        QVERIFY(item("schedulerKeypad")->property("invalidPassword").toBool());
        // Two digits of a next try, then ten idle seconds close it; the
        // backlight dims again.
        tap("passwordKey_2");
        tap("passwordKey_2");
        QCOMPARE(item("schedulerKeypad")->property("parameterDigitsShown").toInt(), 2);
        for (int i = 0; i < 9; ++i)
            QMetaObject::invokeMethod(screen(), "idleTick");
        QVERIFY(shown("schedulerKeypad"));
        QMetaObject::invokeMethod(screen(), "idleTick");
        QVERIFY(!shown("schedulerKeypad"));
        QCOMPARE(SysMonitor.getBacklight(), uchar(1));
        tap("schedulerTouch");
        // Opened again empty: the code alone is taken.
        QCOMPARE(item("schedulerKeypad")->property("parameterDigitsShown").toInt(), 0);
        QVERIFY(!item("schedulerKeypad")->property("invalidPassword").toBool());
        const QString code = Installation_c::value(QStringLiteral("AccessCodes/PASSWORD_SCHEDULER")).toString();
        QCOMPARE(code.size(), 4);
        for (const QChar c : code)
            tap(QStringLiteral("passwordKey_") + c);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QVERIFY(!Scheduler.machineOffGet());
        QCOMPARE(SysMonitor.getBacklight(), uchar(8));
        Scheduler.passwordToExitEnable(false);
        Scheduler.save();
    }

    // The two tabs reached and left by touch in the three languages.
    void settingsTabs_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("energySaverBox");
        QTest::addColumn<QString>("schedulerBox");
        QTest::addColumn<QString>("monday");
        QTest::newRow("English") << "en_US" << "Energy Saver Enabled" << "Scheduler Enabled" << "Monday";
        QTest::newRow("Spanish") << "es_US" << QString::fromUtf8("Ahorro de energía habilitado") << "Horario habilitado" << "Lunes";
        QTest::newRow("French") << "fr_CA" << QString::fromUtf8("Économie d'énergie activée") << QString::fromUtf8("Horaire activé") << "Lundi";
    }
    void settingsTabs()
    {
        QFETCH(QString, locale);
        QFETCH(QString, energySaverBox);
        QFETCH(QString, schedulerBox);
        QFETCH(QString, monday);
        setLanguage(locale);
        openTab("Energy Saver");
        QVERIFY(item("uiMachineSettings_EnergySaver"));
        QCOMPARE(item("energySaverEnabled")->property("text").toString(), energySaverBox);
        render("tab_energysaver_" + locale);
        openTab("Scheduler");
        QVERIFY(!shown("uiMachineSettings_EnergySaver"));
        QVERIFY(item("uiMachineSettings_Scheduler"));
        QVERIFY(Scheduler.pausedGet());
        QCOMPARE(item("schedulerEnabled")->property("text").toString(), schedulerBox);
        QVERIFY2(texts().contains(monday), qPrintable(texts().join(" | ")));
        const QImage image = render("tab_scheduler_" + locale);
        QCOMPARE(item("onHourText")->property("text").toString(), QString("06"));
        // The hour digits are drawn (dark ink on the light box).
        QQuickItem *hour = item("onHourText");
        QVERIFY(lightPixels(image, hour) < int(hour->width() * hour->height() / 4 * 0.9));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(!Scheduler.pausedGet());
    }

    // A change of the supply switch raises its notice; the service screen's
    // Heaters tab, reached by touch from the setup menu, shows the new mode
    // and confirms it by touch: the mode is stored and the notice cleared.
    // The Voltages tab shows the same panel; Back leaves the service screen.
    void supplyModeConfirmedByTouch_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // the two tabs, the mode label, the button
        QTest::newRow("English") << "en_US" << QStringList{"Heaters", "Voltages", "Supply Mode:", "Confirm Supply Mode"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"Calentadores", "Voltajes", QString::fromUtf8("Modo de alimentación:"), "Confirmar modo"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{QString::fromUtf8("Éléments chauffants"), "Tensions", QString::fromUtf8("Mode d’alimentation :"),
                                               "Confirmer le mode"};
    }
    void supplyModeConfirmedByTouch()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        setLanguage(locale);
        ControlBoard.slot_LowPowerModeCapableSet(ControlBoard_c::POWER_FEATURE_DETECTED);
        // The first reading is the confirmed one (20 A), then the switch goes to 30 A.
        if (PowerMonitor.modeAckdGet() != PowerMonitor_c::POWER_MODE_20AMP) {
            emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(PowerMonitor_c::POWER_MODE_20AMP);
            PowerMonitor.acknowledgeLowPowerMode();
        }
        QCOMPARE(PowerMonitor.modeAckdGet(), PowerMonitor_c::POWER_MODE_20AMP);
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(PowerMonitor_c::POWER_MODE_30AMP);
        QVERIFY(EventManager.isActive("LowPowerMode30AmpModeChange"));

        Password.setAccessLevel(Password_c::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == QLatin1String("uiSetupMain"));
        QTest::qWait(300); // as openTab: the service-access page may load the screen once more
        QTRY_VERIFY(item("bDiagnostics")->isEnabled());
        tap("bDiagnostics");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_SERVICE_SCREEN"));
        QTRY_VERIFY(screen() && screen()->objectName() == QLatin1String("uiService_Main"));
        const int heaters = tabIndex(texts[0]);
        QVERIFY2(heaters >= 0, qPrintable(texts[0]));
        tap("serviceTab_" + QString::number(heaters));
        QVERIFY(item("uiService_Heaters"));
        QCOMPARE(item("supplyModeValue")->property("text").toString(), QString("30A"));
        QVERIFY2(this->texts().contains(texts[2]), qPrintable(this->texts().join(" | ")));
        QQuickItem *confirm = item("confirmSupplyModeButton");
        QVERIFY2(this->texts().contains(texts[3]), qPrintable(this->texts().join(" | ")));
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        // The button is drawn: its brown over the page's white, its white text inside.
        const QImage image = render("service_heaters_" + locale);
        const QPoint c = RootWindowFixture::sceneCentre(confirm);
        QCOMPARE(image.pixelColor(c.x() - int(confirm->width() / 2) + 4, c.y()).name(), QString("#6b4f3a"));
        QVERIFY(lightPixels(image, confirm) > 10);

        tap("confirmSupplyModeButton");
        QTRY_VERIFY(!shown("confirmSupplyModeButton"));
        QVERIFY(!EventManager.isActive("LowPowerMode30AmpModeChange"));
        QCOMPARE(PowerMonitor.modeAckdGet(), PowerMonitor_c::POWER_MODE_30AMP);
        QCOMPARE(PythonIni::read(AppPaths.machineDataWorkingGet(false) + "PowerMonitorData.ini").value("General/PowerMode"),
                 QString("1"));
        QCOMPARE(item("supplyModeValue")->property("text").toString(), QString("30A"));

        // The Voltages tab: the rails and the same panel, nothing to confirm.
        tap("serviceTab_" + QString::number(tabIndex(texts[1])));
        QVERIFY(item("uiService_Voltages"));
        QCOMPARE(item("supplyModeValue")->property("text").toString(), QString("30A"));
        QVERIFY(!shown("confirmSupplyModeButton"));
        QVERIFY(item("voltage_9"));
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        render("service_voltages_" + locale);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // Back to 20 A for the next language.
        emit ControlBoard.sig_LowPowerModeDetectPinLevelRx(PowerMonitor_c::POWER_MODE_20AMP);
        PowerMonitor.acknowledgeLowPowerMode();
    }

    // The service information tab gathers the memory figures anew (with the
    // page cache dropped) each time it opens and shows RAM, application and
    // data storage; Refresh gathers them again without the cache drop.
    void serviceInformationFigures_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("tab"); // the tab's two lines, in the language's order
        QTest::newRow("English") << "en_US"
                                 << QStringList{"256 MB free of 1024 MB (75% used)", "1024 MB free of 2048 MB (50% used)",
                                                "3072 MB free of 4096 MB (25% used)"}
                                 << "Service\nInformation";
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"256 MB libres de 1024 MB (75 % usado)", "1024 MB libres de 2048 MB (50 % usado)",
                                                "3072 MB libres de 4096 MB (25 % usado)"}
                                 << QString::fromUtf8("Información\nde servicio");
        QTest::newRow("French") << "fr_CA"
                                << QStringList{QString::fromUtf8("256 Mo libres sur 1024 Mo (75 % utilisé)"),
                                               QString::fromUtf8("1024 Mo libres sur 2048 Mo (50 % utilisé)"),
                                               QString::fromUtf8("3072 Mo libres sur 4096 Mo (25 % utilisé)")}
                                << "Informations\nde service";
    }
    void serviceInformationFigures()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, figures);
        QFETCH(QString, tab);
        setLanguage(locale);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        QSignalSpy asked(&SysMonitor, &SysMonitor_c::signalGetMemoryUsage);
        QSignalSpy answered(&SysMonitor, &SysMonitor_c::sig_MemoryChanged);
        openTab("Service\nInformation");
        QVERIFY(item("uiMachineSettings_ServiceInfo"));
        QVERIFY2(tabIndex(tab) >= 0, qPrintable(tab));
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toBool(), true); // with the cache drop
        // The worker's own answer first, then figures of a known machine.
        QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 1, 30000);
        struct_MemoryInfo m;
        m.RAMMemTotal = 1073741824;
        m.RAMMemFree = 268435456;
        m.DiskMemTotalApp = 2147483648;
        m.DiskMemFreeApp = 1073741824;
        m.DiskMemTotalNVM = 4294967296;
        m.DiskMemFreeNVM = 3221225472;
        SysMonitor.updateMemoryUsageVariables(m);
        QCOMPARE(item("ramFigure")->property("text").toString(), figures[0]);
        QCOMPARE(item("appStorageFigure")->property("text").toString(), figures[1]);
        QCOMPARE(item("dataStorageFigure")->property("text").toString(), figures[2]);
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        // Drawn: dark ink in the figure's box.
        const QImage image = render("serviceinfo_memory_" + locale);
        QQuickItem *ram = item("ramFigure");
        QVERIFY(lightPixels(image, ram) < int(ram->width() * ram->height() / 4 * 0.95));
        tap("refreshMemoryButton");
        QTRY_COMPARE(asked.count(), 2);
        QCOMPARE(asked.last().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 3, 30000); // the refresh answered before leaving
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // Changed by touch and saved through the frame; invalid times or no
    // weekday keep Save off.
    void schedulerTabSave()
    {
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        Scheduler.enable(true);
        Scheduler.timeHourSet(true, 6);
        Scheduler.timeHourSet(false, 18);
        Scheduler.timePMSet(false, true);
        for (const QString &d : Scheduler.dayOfWeek)
            Scheduler.dayOfWeekEnableSet(d, false);
        Scheduler.save();
        openTab("Scheduler");
        QQuickItem *save = item("bSave");
        // No weekday: the name row drawn red, Save off.
        QCOMPARE(item("dayName_Monday")->property("color").value<QColor>(), QColor("red"));
        // The times and the exit code wait for a weekday.
        tap("offHourMinus");
        QCOMPARE(item("offHourText")->property("text").toString(), QString("18"));
        tap("dayCheck_Tuesday");
        QTRY_VERIFY(save->isEnabled());
        // Off before on: red digits, Save off, the tab kept.
        for (int i = 0; i < 13; ++i)
            tap("offHourMinus");
        QCOMPARE(item("offHourText")->property("text").toString(), QString("05"));
        QVERIFY(!Scheduler.validTimesGet());
        QCOMPARE(item("offHourText")->property("color").value<QColor>(), QColor("red"));
        QTRY_VERIFY(!save->isEnabled());
        render("tab_scheduler_invalid");
        tap("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MACHSETTINGS_MAIN_SCREEN"));
        for (int i = 0; i < 13; ++i)
            tap("offHourPlus");
        tap("onMinutePlus");
        QVERIFY(Scheduler.validTimesGet());
        QTRY_VERIFY(save->isEnabled());
        tap("bSave");
        const QMap<QString, QString> ini = PythonIni::read(Scheduler.settings()->workingFilePath());
        QCOMPARE(ini.value("Tuesday/DayEnabled"), QString("true"));
        QCOMPARE(ini.value("Monday/DayEnabled"), QString("false"));
        QCOMPARE(ini.value("General/OffTimeHR"), QString("18"));
        QCOMPARE(ini.value("General/OnTimeMIN"), QString("1"));
        QCOMPARE(ini.value("General/OffTimePM"), QString("true"));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
};

DU_TEST_GUI_MAIN(TestPowerScreens)
#include "tst_powerscreens.moc"
