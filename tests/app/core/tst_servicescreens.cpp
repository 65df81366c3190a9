// The service-access page, the setup and machine-settings menus and the
// regional settings screen inside the real root window, with the real
// navigator, access levels, locale and clock services, and stand-ins
// (qmlfixtures/ServiceStandIns.qml) for the services of later parts.
// Renderings go to the test artefact folder.
#include "DateTime.h"
#include "ImportExport.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "Service.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFile>
#include <functional>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QtTest>

namespace {

// Every message is kept (LogCapture), for the checks on what reaches the
// log; warnings are kept by the test support as well.


QDateTime g_now(QDate(2024, 3, 5), QTime(13, 6, 42));

using P = Password_c;

// Looks the code up in the installation settings at each call, so the tests follow the installed
// file and hold no code themselves. The file must be in place first; a missing entry gives 0.
ushort code(P::enum_Passwords name)
{
    return ushort(Installation_c::value(P::settingKey(name)).toInt());
}

// A four-digit value that is no code at all.
ushort wrongCode()
{
    // Gathers the codes of all password names, then takes the first number from 1000 up that is
    // not among them: with 1000 and 1001 in use the result would be 1002. Starting at 1000 keeps
    // the entry at four digits, as many as the keypad waits for.
    QSet<int> used;
    for (int i = 0; i < P::PASSWORD_MAX; ++i)
        used << code(P::enum_Passwords(i));
    for (int v = 1000; v <= 9999; ++v)
        if (!used.contains(v))
            return ushort(v);
    return 0;
}

using RootWindowFixture::visibleTexts;

QString settingsFile() { return Locale.settingsFilePath(); }

} // namespace

class TestServiceScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // A locale change rebuilds the QML tree, so the root is always asked anew.
    QObject *root() const { return view->rootObject(); }
    // Filled in by the window fixture and owned by this test, which deletes it after the view.
    QObject *standIns = nullptr;

    QObject *service(const char *name) { return standIns->findChild<QObject *>(QLatin1String(name)); }

    // Walks the visual tree depth first and returns the first visible item of that name.
    // Visibility in Qt Quick includes the parents, so an item on a hidden page is passed over even
    // if it is not hidden itself.
    static QQuickItem *find(QQuickItem *in, const QString &name)
    {
        if (!in)
            return nullptr;
        if (in->objectName() == name && in->isVisible())
            return in;
        for (QQuickItem *c : in->childItems())
            if (QQuickItem *f = find(c, name))
                return f;
        return nullptr;
    }
    // Views make their delegates at the next layout, so wait a little.
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = nullptr;
        // Polls for up to a second and stores the hit in i from inside the lambda. A missing item
        // ends the whole test program, so a check that something is absent must use shown(), which
        // looks once and does not wait.
        if (!QTest::qWaitFor([&] { return (i = find(view->contentItem(), name)) != nullptr; }, 1000))
            qFatal("no visible item %s", qPrintable(name));
        return i;
    }
    bool shown(const QString &name) { return find(view->contentItem(), name) != nullptr; }

    QObject *page() { return RootWindowFixture::servicePage(view); }
    // The loader's current item, or null while no screen is loaded. Ask again after each change of
    // screen, since the loader replaces the item.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *dialog() { return root()->findChild<QObject *>("genericDialogBox"); }

    void click(const QString &name)
    {
        // The click goes to the window at the item's centre and not to the item itself, so
        // whatever lies on top receives it. The test of the clean-screen cover depends on this.
        QQuickItem *i = item(name);
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
    void typeCode(ushort value)
    {
        // The number is typed one key at a time without leading zeros. No accept key follows, as
        // the page judges the entry once its last digit is in.
        const QString digits = QString::number(value);
        for (QChar d : digits)
            click(QStringLiteral("passwordKey_") + d);
    }

    QVariant call(QObject *object, const char *function, const QVariant &arg = QVariant())
    {
        QVariant result;
        // Functions written in QML are seen from C++ with QVariant arguments and a QVariant
        // result, so both must be passed as such. An invalid argument stands for a function
        // without parameters.
        const bool ok = arg.isValid()
                ? QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arg))
                : QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
        if (!ok)
            qFatal("cannot call %s", function);
        return result;
    }

    void openPage()
    {
        call(page(), "slideDownAccessPage");
        // The page slides in, and its y position reaches 0 only at the end. Clicking sooner would
        // aim at items that are still moving.
        QTRY_COMPARE(page()->property("y").toInt(), 0);
    }

    void goTo(const QString &id)
    {
        ViewManager.setCurrentScreen(id);
        // The loader must have followed at once, without a wait, so callers may use screen()
        // directly after goTo().
        QCOMPARE(root()->findChild<QObject *>("loaderUI")->property("curScreen").toString(), id);
        QVERIFY(screen());
    }

    QImage render(const QString &name)
    {
        // Gives bindings and short animations time to settle before the window is grabbed.
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/" + name + ".png");
        return image;
    }

    // Restores a locale value; the change rebuilds the QML tree (queued),
    // which must be over before the next test.
    void restoreLocale(const std::function<void()> &change)
    {
        // The spy must exist before the change is made, or the reload could be missed. Pointers to
        // items taken before this call are no longer valid after it, because the tree is built
        // anew.
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        change();
        QVERIFY(reloaded.wait(3000));
        QVERIFY(root() && page());
    }

    QStringList clockCommands()
    {
        QStringList found;
        // The record also holds commands of earlier tests, so callers compare its length before
        // and after or take only the new tail.
        for (const QString &line : TestRoot::recordedCommands())
            if (line.startsWith("date ") || line.contains("save-rtc") || line.startsWith("hwclock"))
                found << line;
        return found;
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The codes are read from this copy below the test root, so it has to be written before
        // Password starts and before the first call of code().
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Capturing starts before the window is opened, so warnings raised while the QML loads are
        // kept too.
        TestRoot::captureWarnings();
        LogCapture::install();
        // The clock stands still at 5 March 2024, 13:06:42. The regional tests rely on it when
        // they expect 01, 06 and PM, and the access page shows the same moment.
        DateTime.setClock([] { return g_now; });
        Locale.init();
        DateTime.init();
        ServiceInfo.init();
        Password.init();
        // The services are started before this line because the QML reads them as soon as it
        // loads.
        view = RootWindowFixture::openWithStandIns(&standIns);
        QVERIFY(view);
        QVERIFY(root() && page());
        // The idle timers stay out of the way.
        root()->setProperty("timerIdleRunning", false);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
        LogCapture::uninstall();
    }

    void init()
    {
        LogCapture::clear();
        TestRoot::clearCapturedWarnings();
        if (Password.accessLevel() != P::CUSTOMER)
            Password.setAccessLevel(P::CUSTOMER);
        Password.commandModeClear();
        // Set again for each test, since a locale change builds a new root object on which the
        // earlier setting is lost.
        root()->setProperty("timerIdleRunning", false);
        page()->setProperty("state", "slideUpAccessPage");
        // Waits until the page is really gone, as it would still cover the screen and take the
        // clicks while it slides up.
        QTRY_VERIFY(!page()->property("visible").toBool());
        goTo("UI_MAIN_SCREEN");
    }

    void cleanup()
    {
        const QStringList warnings = TestRoot::capturedWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        // No typed code reaches the log.
        for (ushort typed : {code(P::PASSWORD_SERVICE), code(P::PASSWORD_COMMAND), code(P::PASSWORD_FREE_VEND), wrongCode()}) {
            // The look-arounds accept the code only as a number of its own: 1234 is found in "code
            // 1234" but not in "12345", so longer numbers such as sizes or times raise no false
            // alarm.
            const QRegularExpression number(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(typed));
            for (const QString &m : LogCapture::lines())
                QVERIFY2(!number.match(m).hasMatch(), qPrintable("a code reached the log: " + m));
        }
    }

    // ---- Service-access page ----

    void wrongCodeThenServiceCode()
    {
        openPage();
        QVERIFY(ViewManager.serviceAccessGet());
        QCOMPARE(service("QuelmLink")->property("setupModeRequests").toList().last().toBool(), true);
        QCOMPARE(root()->property("messageCenter").value<QObject *>()->property("setupScreen").toBool(), true);
        click("bAdvanced");
        QVERIFY(shown("passwordKeypad"));
        // Created before the wrong code is typed, so that a brief change of level that was taken
        // back would be noticed as well.
        QSignalSpy levels(&Password, &Password_c::accessLevelChanged);

        typeCode(wrongCode());
        QCOMPARE(item("statusLabel")->property("text").toString(), QString("Invalid Password"));
        QVERIFY(item("passwordKeypad")->property("invalidPassword").toBool());
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        QCOMPARE(levels.count(), 0);
        const QImage invalid = render("serviceaccess_invalidcode");
        const QStringList texts = visibleTexts(view->contentItem());
        for (const char *t : {"Service Access", "QUELMlink", "Care And Cleaning", "Active Notices", "Advanced", "Clean Screen",
                              "Single Dispense", "Password", "Preventative Maintenance Due - Please schedule service",
                              "Water Filter Due - Please replace filter"})
            QVERIFY2(texts.contains(t), t);
        QVERIFY(texts.contains("Software Version: 11.00  (Dec 16 2026 21:00:00)"));
        QVERIFY(texts.contains("Machine Serial Number: DV00001234"));
        // The clock in the user's formats.
        QVERIFY(texts.contains(Locale.formatLongDate(g_now.date()) + "  " + Locale.formatTime(g_now.time())));
        // The rejected entry is drawn red.
        QQuickItem *digits = item("passwordDigit0");
        // The position is looked up now, but the colour comes from the picture grabbed while the
        // rejected entry was on display. That works because the digit has not moved since.
        const QPoint d = digits->mapToScene(QPointF(digits->width() / 2, digits->height() / 2)).toPoint();
        const QColor dot = invalid.pixelColor(d);
        QVERIFY2(dot.red() > 200 && dot.green() < 120, qPrintable(dot.name()));

        // The keypad takes the next code; the service code opens the setup menu.
        typeCode(code(P::PASSWORD_SERVICE));
        // Nothing cleared the rejected entry by hand: the first digit of the new code starts a
        // fresh one.
        QCOMPARE(Password.accessLevel(), P::SERVICE);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // The page is fully up at -800, its own height above the window's top edge.
        QTRY_COMPARE(page()->property("y").toInt(), -800);
        QVERIFY(page()->property("isInSlideUpState").toBool());
        QVERIFY(!ViewManager.serviceAccessGet());
        // The level stays while the setup screens are in use.
        QCOMPARE(Password.accessLevel(), P::SERVICE);
    }

    void advancedGoesStraightToSetupWhenAllowed()
    {
        Password.setAccessLevel(P::TECHNICIAN);
        openPage();
        // A level above customer skips the keypad, so this one click is enough and the technician
        // level stays as it was.
        click("bAdvanced");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(Password.accessLevel(), P::TECHNICIAN);
    }

    // The packaging's outcome under the page: done (green) only for a
    // finished package, a failure (red) otherwise; gone when the next
    // packaging starts.
    void softwarePackageOutcome_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("packaged") << 4 << "Software Package is Complete\nYou Can Remove the USB Drive" << QColor("#4CAF50");
        QTest::newRow("no stick") << 3 << "Software Packaging Failed\nMake sure a USB Drive is inserted and has free space"
                                  << QColor("red");
    }
    void softwarePackageOutcome()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        openPage();
        auto announce = [](int s) { ImportExport.setStateForTesting(quint16(s)); };
        announce(ImportExport_c::STATE_PACKAGE_SOFTWARE);
        QVERIFY(!shown("packageComplete"));
        announce(state);
        // The outcome is set before the signal is sent, so the page finds it in place when it is
        // told that packaging has ended.
        emit ImportExport.sig_SoftwarePackageComplete();
        QCOMPARE(item("packageComplete")->property("text").toString(), text);
        QCOMPARE(item("packageComplete")->property("color").value<QColor>(), colour);
        render(QStringLiteral("serviceaccess_package_%1").arg(state));
        announce(ImportExport_c::STATE_PACKAGE_SOFTWARE);
        QVERIFY(!shown("packageComplete"));
        // Returns the shared service to its waiting state, so the next row and the tests after it
        // start without a packaging under way.
        announce(ImportExport_c::STATE_WAIT);
    }

    void commandModeShowsStars()
    {
        openPage();
        click("bAdvanced");
        typeCode(code(P::PASSWORD_COMMAND));
        QVERIFY(Password.commandMode());
        QCOMPARE(item("statusLabel")->property("text").toString(), QString("****"));
        // The cancel key drops the entry and ends command mode.
        click("passwordKey_cancel");
        // One press of cancel does both: it ends command mode and takes the keypad away.
        QVERIFY(!Password.commandMode());
        QVERIFY(!shown("passwordKeypad"));
    }

    void slidingUp_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("byTimer");
        QTest::addColumn<int>("expected");
        QTest::newRow("technician, strip") << int(P::TECHNICIAN) << false << int(P::CUSTOMER);
        QTest::newRow("engineering, timer") << int(P::ENGINEERING) << true << int(P::CUSTOMER);
        // Factory is the level that outlasts the page, whichever way it closes; the two rows above
        // fall back to customer.
        QTest::newRow("factory, strip") << int(P::FACTORY) << false << int(P::FACTORY);
        QTest::newRow("factory, timer") << int(P::FACTORY) << true << int(P::FACTORY);
    }
    void slidingUp()
    {
        QFETCH(int, level);
        QFETCH(bool, byTimer);
        QFETCH(int, expected);
        Password.setAccessLevel(P::enum_accessLevel(level));
        // Command mode is switched on for each row, also those that keep their level, because
        // sliding up has to end it in both cases.
        Password.passwordEntered(code(P::PASSWORD_COMMAND));
        QVERIFY(Password.commandMode());
        openPage();
        if (level == P::FACTORY) {
            QVERIFY(visibleTexts(view->contentItem()).contains("Exit Factory Mode"));
            render("serviceaccess_factory");
        }
        if (byTimer) {
            // The shorter time takes effect only when the timer is started again, which the call
            // of activity() does. The usual two minutes are put back afterwards for the tests that
            // follow.
            page()->setProperty("shownTimeoutMs", 60);
            call(page(), "activity");
            QTRY_VERIFY(page()->property("isInSlideUpState").toBool());
            QVERIFY(LogCapture::lines().contains("uiMainServiceAccess Visible Timeout... Hiding the MainServiceAccess Drop Down page"));
            page()->setProperty("shownTimeoutMs", 120000);
        } else {
            click("bottomStrip");
        }
        QCOMPARE(page()->property("state").toString(), QString("slideUpAccessPage"));
        QCOMPARE(int(Password.accessLevel()), expected);
        QVERIFY(!Password.commandMode());
        QVERIFY(!ViewManager.serviceAccessGet());
        QCOMPARE(service("QuelmLink")->property("setupModeRequests").toList().last().toBool(), false);
        QCOMPARE(root()->property("messageCenter").value<QObject *>()->property("setupScreen").toBool(), false);
    }

    void freeVendCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("freeVend");
        QTest::newRow("free-vend code") << int(code(P::PASSWORD_FREE_VEND)) << true;
        // This code is valid on the advanced keypad, but here it must neither start free vending
        // nor raise the access level.
        QTest::newRow("service code") << int(code(P::PASSWORD_SERVICE)) << false;
        QTest::newRow("wrong code") << int(wrongCode()) << false;
    }
    void freeVendCode()
    {
        // The local variable hides the function code() for the rest of this method, so the name
        // stands for the number from the table.
        QFETCH(int, code);
        QFETCH(bool, freeVend);
        QObject *vending = service("Vending");
        vending->setProperty("freeVend", false);
        openPage();
        QSignalSpy levels(&Password, &Password_c::accessLevelChanged);
        click("bSingleDispense");
        typeCode(ushort(code));
        QCOMPARE(vending->property("freeVend").toBool(), freeVend);
        QCOMPARE(levels.count(), 0);
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(visibleTexts(view->contentItem()).contains("(Active)"), freeVend);
        // A correct code closes the keypad, while a wrong one leaves it open for another try.
        QCOMPARE(shown("passwordKeypad"), !freeVend);
        if (!freeVend) {
            QCOMPARE(item("statusLabel")->property("text").toString(), QString("Invalid Password\nEnter the free vend password"));
            return;
        }
        render("serviceaccess_freevend");
        // Without a training link the code area stays empty; a new link
        // shows with its caption.
        QVERIFY(!shown("trainingLinkImage"));
        QObject *training = service("TrainingMaterial");
        training->setProperty("trainingLinkImage", "qrc:/images/USB_Icon.png");
        training->setProperty("isTessary", true);
        QMetaObject::invokeMethod(training, "sig_TrainingLinkChanged");
        QVERIFY(shown("trainingLinkImage"));
        QVERIFY(visibleTexts(view->contentItem()).contains("Tessary"));
        training->setProperty("trainingLinkImage", "");
        QMetaObject::invokeMethod(training, "sig_TrainingLinkChanged");
    }

    void cleanScreenCountsDown()
    {
        openPage();
        click("bCleanScreen");
        QVERIFY(shown("cleanScreenCover"));
        QCOMPARE(item("cleanScreenCountdown")->property("text").toString(), QString("15"));
        const QStringList texts = visibleTexts(view->contentItem());
        QVERIFY(texts.contains("Screen Deactivated"));
        QVERIFY(texts.contains("Use a clean, soft cloth to wipe the touch panel free of any contaminants."));
        render("serviceaccess_cleanscreen");
        // Touches do nothing while the cover is up.
        click("bottomStrip");
        // The click on the strip would have slid the page up, so a y of 0 shows that the cover
        // took it.
        QCOMPARE(page()->property("y").toInt(), 0);
        // Takes the cover away at once, which spares the test the 15 seconds of the countdown.
        page()->setProperty("cleanScreenActive", false);
    }

    // ---- Setup menu ----

    void setupMenuByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("machineSettings");
        QTest::addColumn<bool>("serviceButton");
        QTest::newRow("service") << int(P::SERVICE) << true << false;
        QTest::newRow("content create") << int(P::CONTENT_CREATE) << true << false;
        QTest::newRow("technician") << int(P::TECHNICIAN) << true << true;
        QTest::newRow("engineering") << int(P::ENGINEERING) << true << true;
    }
    void setupMenuByLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, machineSettings);
        QFETCH(bool, serviceButton);
        Password.setAccessLevel(P::enum_accessLevel(level));
        goTo("UI_SETUP_MAIN_SCREEN");
        // The buttons are present at each level, so the test asks whether they are live and not
        // whether they are shown.
        QCOMPARE(item("bMachineSettings")->property("live").toBool(), machineSettings);
        QCOMPARE(item("bDiagnostics")->property("live").toBool(), serviceButton);
        for (const char *b : {"bBeverageLibrarySetup", "bProductSetup", "bStatistics", "bDateTime", "bReminders", "bCustomize"})
            QVERIFY2(item(b)->property("live").toBool(), b);
        QVERIFY(!shown("bVending"));
        QVERIFY(!shown("bTraining"));
        QCOMPARE(item("setupGrid")->property("columns").toInt(), 4);
        if (level == P::SERVICE)
            render("setupmenu_service");
        // The date and time screen must open from the menu at all four levels in the table.
        click("bDateTime");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_DATE_TIME_SCREEN"));
    }

    void setupMenuTrainingAndNotes()
    {
        QObject *training = service("TrainingMaterial");
        QObject *scheduler = service("Scheduler");
        training->setProperty("exists", true);
        scheduler->setProperty("softwareAvailable", true);
        scheduler->setProperty("updatePending", true);
        scheduler->setProperty("configAvailable", true);
        Password.setAccessLevel(P::TECHNICIAN);
        goTo("UI_SETUP_MAIN_SCREEN");
        QVERIFY(shown("bTraining"));
        // The training button adds a fifth column; without training material the same grid has
        // four.
        QCOMPARE(item("setupGrid")->property("columns").toInt(), 5);
        render("setupmenu_training");
        click("bSoftwareNotes");
        QVERIFY(shown("notesPanel"));
        // While the notes are open the grid and the other notes button are disabled, so only the
        // panel and the button that opened it can be used.
        QVERIFY(!item("setupGrid")->isEnabled());
        QVERIFY(!item("bConfigNotes")->isEnabled());
        QCOMPARE(item("bSoftwareNotes")->property("textOnButton").toString(), QString("Hide Software\nUpgrade Notes"));
        const QStringList texts = visibleTexts(view->contentItem());
        QVERIFY(texts.contains("SOFTWARE UPGRADE NOTES"));
        render("setupmenu_notes");
        click("notesClose");
        QVERIFY(!shown("notesPanel"));
        QVERIFY(item("setupGrid")->isEnabled());
        QVERIFY(item("bConfigNotes")->isEnabled());
        training->setProperty("exists", false);
        scheduler->setProperty("softwareAvailable", false);
        scheduler->setProperty("configAvailable", false);
    }

    // ---- Machine settings ----

    void machineSettingsTabs_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("cleanInPlace");
        QTest::addColumn<bool>("lightControl");
        QTest::addColumn<QStringList>("tabs");
        // The tabs in head come first and those in tail near the end, with the level and the
        // equipment deciding what stands between. A technician without further equipment gets 7 +
        // Mobile Order + Swiper + 2, which makes 11 names.
        const QStringList head = {"Temperature", "Bean Hopper", "Grounds Bin", "Hot And\nAmbient Water", "QUELMlink", "Energy Saver", "Scheduler"};
        const QStringList tail = {"Service\nInformation", "Factory Reset"};
        // Mobile ordering from the technician level up.
        const QStringList mobile = {"Mobile Order"};
        QTest::newRow("service") << int(P::SERVICE) << false << false << head + tail;
        QTest::newRow("technician") << int(P::TECHNICIAN) << false << false << head + mobile + QStringList{"Swiper"} + tail;
        // Detected clean-in-place equipment removes the Swiper tab. It does not add Auto Clean at
        // this level, which appears in the engineering row only.
        QTest::newRow("technician, clean-in-place") << int(P::TECHNICIAN) << true << false << head + mobile + tail;
        QTest::newRow("factory, clean-in-place, lights") << int(P::FACTORY) << true << true << head + mobile + QStringList{"Dispense"} + tail;
        QTest::newRow("engineering, clean-in-place, lights")
            << int(P::ENGINEERING) << true << true << head + mobile + QStringList{"Barcode", "Dispense", "Auto Clean"} + tail + QStringList{"DEBUG"};
        QTest::newRow("engineering") << int(P::ENGINEERING) << false << false
                                     << head + mobile + QStringList{"Barcode", "Swiper"} + tail + QStringList{"DEBUG"};
    }
    void machineSettingsTabs()
    {
        QFETCH(int, level);
        QFETCH(bool, cleanInPlace);
        QFETCH(bool, lightControl);
        QFETCH(QStringList, tabs);
        service("AutoClean")->setProperty("detected", cleanInPlace);
        service("ControlBoard")->setProperty("lightControlEnabled", lightControl);
        Password.setAccessLevel(P::enum_accessLevel(level));
        goTo("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        // A tab is offered once its page is built.
        static const QMap<QString, QString> pages{
            {"Temperature", "Temperature"}, {"Bean Hopper", "Hopper"}, {"Grounds Bin", "GroundsBin"},
            {"Hot And\nAmbient Water", "HotAndAmbientWater"}, {"QUELMlink", "QuelmLink"}, {"Energy Saver", "EnergySaver"},
            {"Scheduler", "Scheduler"}, {"Mobile Order", "Remote"}, {"Barcode", "Barcode"}, {"Dispense", "Dispense"}, {"Auto Clean", "AutoClean"},
            {"Swiper", "Swiper"}, {"Service\nInformation", "ServiceInfo"}, {"Factory Reset", "FactoryReset"}, {"DEBUG", "DEBUG"}};
        QStringList offered;
        for (const QString &t : tabs) {
            QVERIFY2(pages.contains(t), qPrintable(t));
            // Looks for the page among the compiled-in resources and drops the tab from the
            // expected list if there is none. The order of the remaining names is kept and
            // compared too.
            if (QFile::exists(":/qml/uiMachineSettings_" + pages.value(t) + ".qml"))
                offered << t;
        }
        // Guards the comparison below: with a wrong resource path the expected list would be empty
        // and would match a screen that offers nothing.
        QVERIFY(offered.contains("Service\nInformation") && offered.contains("Factory Reset"));
        QCOMPARE(call(screen(), "tabNames").toStringList(), offered);
        service("AutoClean")->setProperty("detected", false);
        service("ControlBoard")->setProperty("lightControlEnabled", false);
    }

    void unsavedChanges_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("leave");
        QTest::newRow("save, next tab") << true << false;
        QTest::newRow("cancel, next tab") << false << false;
        QTest::newRow("save, back") << true << true;
        QTest::newRow("cancel, back") << false << true;
    }
    void unsavedChanges()
    {
        QFETCH(bool, save);
        QFETCH(bool, leave);
        QObject *board = service("ControlBoard");
        QObject *link = service("QuelmLink");
        QObject *vending = service("Vending");
        for (QObject *o : {board, link, vending})
            for (const char *counter : {"saves", "discards", "tankTempSaves", "tankTempDiscards", "hotAndAmbientSaves", "hotAndAmbientDiscards"})
                if (o->property(counter).isValid())
                    o->setProperty(counter, 0);
        Password.setAccessLevel(P::TECHNICIAN);
        goTo("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        // Read before the edit, since this is the value that cancelling has to bring back.
        const QString contact = ServiceInfo.contactName();
        // Three owners have changes now: the tank temperature, the link and the contact record.
        // Hot and ambient water and vending have none and must be left alone whichever answer is
        // given.
        board->setProperty("tankTempModified", true);
        link->setProperty("modified", true);
        ServiceInfo.setContactName("Pat Lee");

        // Both ways out lead to the same question; they differ only in where the user ends up
        // after answering.
        if (leave)
            click("screenBackArrow");
        else
            click("tab_1");
        QObject *box = dialog();
        QVERIFY(box->property("visible").toBool());
        QCOMPARE(box->property("title").toString(), QString("Values Modified"));
        QCOMPARE(box->property("message").toString(), QString("Would you like to Save your changes?"));
        QCOMPARE(box->property("titleBarColor").value<QColor>(), QColor("yellow"));
        if (save && !leave)
            render("machinesettings_unsaved");
        click(save ? "dialogOkButton" : "dialogCancelButton");
        QVERIFY(!box->property("visible").toBool());

        // Only the owners with changes are called, with the chosen answer.
        QCOMPARE(board->property("tankTempSaves").toInt(), save ? 1 : 0);
        QCOMPARE(board->property("tankTempDiscards").toInt(), save ? 0 : 1);
        QCOMPARE(link->property("saves").toInt(), save ? 1 : 0);
        QCOMPARE(link->property("discards").toInt(), save ? 0 : 1);
        // The counters only go up, so a sum of zero means that neither a save nor a discard was
        // called.
        QCOMPARE(board->property("hotAndAmbientSaves").toInt() + board->property("hotAndAmbientDiscards").toInt(), 0);
        QCOMPARE(vending->property("saves").toInt() + vending->property("discards").toInt(), 0);
        // Holds for both answers: saving and discarding each leave the record without pending
        // edits.
        QVERIFY(!ServiceInfo.modifiedGet());
        QCOMPARE(ServiceInfo.contactName(), save ? QString("Pat Lee") : contact);
        if (leave)
            QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        else
            QCOMPARE(screen()->property("currentTab").toInt(), 1);
    }

    void serviceInfoAndFactoryResetTabs()
    {
        Password.setAccessLevel(P::TECHNICIAN);
        QObject *eventLog = service("EventLog");
        // Rows of earlier tests are still in the list, so the checks below look only at what
        // follows this index.
        const int rowsBefore = eventLog->property("tabRows").toStringList().size();
        goTo("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        // Opening the screen loads the first tab without a tab-change row.
        QCOMPARE(eventLog->property("tabRows").toStringList().size(), rowsBefore);
        QVERIFY(!visibleTexts(view->contentItem()).contains("These settings are not available on this machine."));
        const QStringList tabs = call(screen(), "tabNames").toStringList();

        QObject *model = service("Model");
        model->setProperty("factoryResets", 0);
        // The last tabs are reached by flicking the tab row.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtEnd");
        // The tab's number is its place in the list offered at this level, so it is looked up by
        // name and not written as a constant.
        click("tab_" + QString::number(tabs.indexOf("Factory Reset")));
        // With UI-navigation logging on, each tab change is a row; the
        // two-line name is logged on one line.
        QCOMPARE(eventLog->property("tabRows").toStringList().mid(rowsBefore), QStringList{"1 Machine Settings - Factory Reset"});
        QVERIFY(!shown("bSave"));
        render("machinesettings_factoryreset");
        // The refusal comes first and must leave the count at 0; the acceptance then brings it to
        // 1. In the other order an unwanted reset after a refusal would be harder to tell apart.
        for (bool yes : {false, true}) {
            click("bFactoryReset");
            QObject *box = dialog();
            QCOMPARE(box->property("title").toString(), QString("Factory Reset"));
            QVERIFY(box->property("message").toString().startsWith("Warning - Factory settings will be restored"));
            QCOMPARE(box->property("titleBarColor").value<QColor>(), QColor("red"));
            if (yes)
                render("machinesettings_factoryreset_dialog");
            click(yes ? "dialogOkButton" : "dialogCancelButton");
            QCOMPARE(model->property("factoryResets").toInt(), yes ? 1 : 0);
        }
        QVERIFY(LogCapture::lines().contains("Factory Reset: 0"));
        // A reset the identity service cannot do is reported on the page.
        model->setProperty("factoryResetResult", false);
        click("bFactoryReset");
        click("dialogOkButton");
        // The count rises to 2 although the reset fails, which shows that the service was asked
        // and that its answer led to the message.
        QCOMPARE(model->property("factoryResets").toInt(), 2);
        QObject *failed = dialog();
        QCOMPARE(failed->property("title").toString(), QString("Factory Reset"));
        QVERIFY(failed->property("message").toString().startsWith("The factory reset was NOT done"));
        // There is nothing to choose after a failure, so the box offers the OK button alone.
        QCOMPARE(failed->property("cancelVisible").toBool(), false);
        render("machinesettings_factoryreset_failed");
        click("dialogOkButton");
        model->setProperty("factoryResetResult", true);

        // The row still stands at its end after the flick above. This scrolls just far enough to
        // bring the wanted tab into view, without which the click could miss it.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, tabs.indexOf("Service\nInformation")),
                                  Q_ARG(int, 2 /* ListView.Contain */));
        click("tab_" + QString::number(tabs.indexOf("Service\nInformation")));
        QVERIFY(shown("uiMachineSettings_ServiceInfo"));
        QCOMPARE(eventLog->property("tabRows").toStringList().mid(rowsBefore).last(), QString("2 Machine Settings - Service Information"));
        QVERIFY(shown("bSave"));
        QCOMPARE(item("bSave")->isEnabled(), false);
        ServiceInfo.setCompany("Quelm Service West");
        // The button starts disabled and follows the modified state of the record, so a single
        // edit is enough to enable it.
        QTRY_VERIFY(item("bSave")->isEnabled());
        render("machinesettings_serviceinfo");
        click("bSave");
        QVERIFY(!ServiceInfo.modifiedGet());
    }

    // The service contact boxes open the root's keyboard entry; the menu
    // stores what is accepted there.
    void serviceInfoKeyboard_data()
    {
        // The name in this column serves three purposes: with "Value" or "Box" appended it finds
        // the items on the page, the keyboard hands it back to say which field was edited, and for
        // the contact fields it is also the property of ServiceInfo.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("typed");
        QTest::newRow("contact name") << "contactName" << "Contact Name:" << 40 << false << "Pat Lee";
        QTest::newRow("company") << "company" << "Company:" << 40 << false << "Brew Care";
        QTest::newRow("phone") << "phoneNumber" << "Phone Number:" << 20 << false << "555-0100";
        QTest::newRow("asset tag") << "assetTag" << "Asset Tag Number:" << 20 << false << "A-77";
        QTest::newRow("serial number") << "serialNumber" << "Serial Number:" << 10 << true << "4321";
    }
    void serviceInfoKeyboard()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(int, maxLength);
        QFETCH(bool, number);
        QFETCH(QString, typed);
        Password.setAccessLevel(P::TECHNICIAN);
        goTo("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        const QStringList tabs = call(screen(), "tabNames").toStringList();
        const int tab = tabs.indexOf("Service\nInformation");
        // Clicks only if another tab is open. The row has to be scrolled first, as the tab can lie
        // outside the visible part.
        if (tab != screen()->property("currentTab").toInt()) {
            QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, tab), Q_ARG(int, 2));
            click("tab_" + QString::number(tab));
        }
        const QString before = item(box + "Value")->property("text").toString();
        click(box + "Box");
        QObject *keyboard = root()->findChild<QObject *>("myKeyboardEntry");
        QVERIFY(keyboard->property("visible").toBool());
        QCOMPARE(keyboard->property("txtObjName").toString(), box);
        QCOMPARE(keyboard->property("labelText").toString(), label);
        // The keyboard must open with the text the page shows now, so that the user edits the
        // present value and does not start from nothing.
        QCOMPARE(keyboard->property("txtInitValue").toString(), before);
        QCOMPARE(keyboard->property("maximumCharLength").toInt(), maxLength);
        QCOMPARE(keyboard->property("typeInput").toInt(), number ? 1 : 0);
        if (box == "contactName")
            render("machinesettings_serviceinfo_keyboard");
        // Sets the text directly in place of pressing keys; only the accept button is really
        // clicked.
        item("keyboardEntryText")->setProperty("text", typed);
        click("keyboardAccept");
        QVERIFY(!keyboard->property("visible").toBool());
        QTRY_VERIFY(item("bSave")->isEnabled());
        // The serial number takes a path of its own: the menu hands it to Model as the number
        // 4321, and the page shows it padded to eight digits behind the header, as DV00004321. The
        // other fields go to ServiceInfo unchanged.
        if (number) {
            QCOMPARE(service("Model")->property("serialNumbersSet").toList().last().toInt(), typed.toInt());
            QCOMPARE(item(box + "Value")->property("text").toString(), QString("DV00004321"));
            call(screen(), "discardAll");
        } else {
            QCOMPARE(ServiceInfo.property(box.toLatin1()).toString(), typed);
            QCOMPARE(item(box + "Value")->property("text").toString(), typed);
            ServiceInfo.discardModified();
        }
        call(screen(), "discardAll");
    }

    void keyboardTextsEnableSave()
    {
        Password.setAccessLevel(P::TECHNICIAN);
        goTo("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QObject *keyboard = root()->findChild<QObject *>("myKeyboardEntry");
        QObject *model = service("Model");
        // Sends the keyboard's signal without opening it, this time with the full text including
        // the header, to check that the menu takes that form too and marks the tab as modified.
        QMetaObject::invokeMethod(keyboard, "sigAccepted", Q_ARG(QString, "serialNumber"), Q_ARG(QString, "DV00004321"));
        QCOMPARE(model->property("serialNumberString").toString(), QString("DV00004321"));
        QVERIFY(call(screen(), "tabModified").toBool());
        // Discarding restores the serial number remembered at the start.
        call(screen(), "discardAll");
        QCOMPARE(model->property("serialNumberString").toString(), QString("DV00001234"));
    }

    // ---- Regional settings ----

    void regionalUntouchedWritesNothing()
    {
        // readFile() takes a path below the test root, so the root's part is cut off the front.
        // The bytes are kept to show later that the file was not rewritten, not even with equal
        // values.
        const QByteArray before = TestRoot::readFile(settingsFile().mid(TestRoot::root().size()));
        const int commands = clockCommands().size();
        goTo("UI_SETUP_DATE_TIME_SCREEN");
        QVERIFY(!item("bSave")->isEnabled());
        // The disabled state is also drawn, at half opacity.
        QCOMPARE(item("bSave")->opacity(), 0.5);
        render("regionalsettings");
        const QStringList texts = visibleTexts(view->contentItem());
        for (const char *t : {"Regional Settings", "Language", "Show Language Selector", "Main Screen", "Cleaning Screen",
                              "Units", "Clock Type", "Date", "Time", "English", "US", "12 Hour", "01", "06", "PM", "March 2024"})
            QVERIFY2(texts.contains(t), t);
        click("screenBackArrow");
        QVERIFY(!dialog()->property("visible").toBool());
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(LogCapture::lines().contains("onSignalBackArrowPressed: discard changes"));
        QCOMPARE(TestRoot::readFile(settingsFile().mid(TestRoot::root().size())), before);
        QCOMPARE(clockCommands().size(), commands);
    }

    void regionalClockTypeOnly()
    {
        QSignalSpy localeName(&Locale, &Locale_c::localeNameChanged);
        QSignalSpy units(&Locale, &Locale_c::measurementUnitsChanged);
        const int commands = clockCommands().size();
        goTo("UI_SETUP_DATE_TIME_SCREEN");
        QVERIFY(shown("timeColumn_ampm"));
        // Entry 1 is the 24-hour clock. The change shows on the screen at once, 01 PM becoming 13,
        // but reaches Locale only when it is saved.
        call(item("timeFormatCombo"), "select", 1);
        QVERIFY(!shown("timeColumn_ampm"));
        QCOMPARE(item("value_hour")->property("text").toString(), QString("13"));
        QVERIFY(item("bSave")->isEnabled());
        render("regionalsettings_24hour");
        click("bSave");
        QCOMPARE(Locale.timeFormat(), Locale_c::TwentyFourHour);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // Only the clock type was written: no clock commands, no other setter.
        QCOMPARE(clockCommands().size(), commands);
        QCOMPARE(localeName.count(), 0);
        QCOMPARE(units.count(), 0);
        for (const QString &m : LogCapture::lines())
            QVERIFY2(!m.startsWith("setMeasurementUnits"), qPrintable(m));
        // The 12-hour clock is put back because later tests expect 02 for the hour after one step
        // up. The helper also waits for the rebuilt window.
        restoreLocale([] { Locale.setTimeFormat(Locale_c::TwelveHour); });
    }

    void regionalTimeSavedWithZeroSeconds()
    {
        goTo("UI_SETUP_DATE_TIME_SCREEN");
        click("plus_hour");
        click("plus_minute");
        // Starting from 01:06 PM, one step on each gives 02:07 PM.
        QTRY_COMPARE(item("value_hour")->property("text").toString(), QString("02"));
        QCOMPARE(item("value_minute")->property("text").toString(), QString("07"));
        click("calDay_2024-03-09");
        QVERIFY(DateTime.modified());
        QVERIFY(item("bSave")->isEnabled());
        // Counted after the edits and just before saving, so the tail taken below holds only the
        // commands this save issued.
        const int before = clockCommands().size();
        click("bSave");
        const QStringList commands = clockCommands().mid(before);
        QCOMPARE(commands.size(), 3);
        // The argument reads month, day, hour, minute, year and seconds: 03 09 14 07 2024 and .00.
        // The hour is in 24-hour form although the screen shows 02 PM, and the clock's 42 seconds
        // are replaced by zero.
        QCOMPARE(commands.value(0), QString("date 030914072024.00"));
        QVERIFY(!DateTime.modified());
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    void regionalBackDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }
    void regionalBackDialog()
    {
        QFETCH(bool, accept);
        QSignalSpy units(&Locale, &Locale_c::measurementUnitsChanged);
        goTo("UI_SETUP_DATE_TIME_SCREEN");
        // Entry 1 is metric. Two settings are changed so that the answer is seen to apply to both.
        call(item("unitsCombo"), "select", 1);
        click("showLanguageSelectorCheckbox");
        click("screenBackArrow");
        QObject *box = dialog();
        QVERIFY(box->property("visible").toBool());
        QCOMPARE(box->property("title").toString(), QString("Values Modified"));
        QCOMPARE(box->property("eventId").toString(), QString("backButton"));
        click(accept ? "dialogOkButton" : "dialogCancelButton");
        // Either answer leaves the screen. The wait is needed because accepting changes the
        // locale, which rebuilds the window before the menu is shown again.
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(units.count(), accept ? 1 : 0);
        QCOMPARE(Locale.measurementUnits(), accept ? Locale_c::Metric : Locale_c::US);
        QCOMPARE(Locale.showLanguageSelectorMain(), accept);
        // Only accepted changes need undoing. After a cancel the setters would find the values
        // already in place, and the wait for a rebuild could run out.
        if (accept)
            restoreLocale([] {
                Locale.setMeasurementUnits(Locale_c::US);
                Locale.setShowLanguageSelectorMain(false);
            });
    }
};

DU_TEST_KEYBOARD_MAIN(TestServiceScreens)

#include "tst_servicescreens.moc"
