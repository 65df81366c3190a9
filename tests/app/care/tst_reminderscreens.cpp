// The reminder screens in the real root window over the real reminders, care
// records and access levels (the clean-in-place unit is the scriptable
// double, seen by the care engine and by the screens): reached from the setup
// menu by touch and left by Back, Save and each answer of the "Values
// Modified" question in English, Spanish and French, every tab rendered; the
// rows the option, the audio alert and the level show; the hour's steps in
// both clock formats as they reach the scratch copy; auto-start through its
// confirmation; the number fields' limits; the resets and their service log.
#include "AppPaths.h"
#include "AutoCleanDouble.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "PythonIni.h"
#include "QQuickReload.h"
#include "Reminders.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "Settings.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {
using P = Password_c;
} // namespace

// All tests share one root window and the program's global objects, so a setting saved by one test
// is still stored when the next begins. A test acts by tapping items and then compares three
// places: the getters of Reminders, the scratch file and the working file. QtTest runs the slots
// in the order they are declared, and some expectations rest on that order.
class TestReminderScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Holds the QML doubles such as AutoClean and EventLog, filled by openWithStandIns and deleted
    // by this class. Reminders and ControlBoard are changed in C++ by the tests and the screens
    // are expected to follow them.
    QObject *standIns = nullptr;
    // Cleaning.autoClean hands out a pointer to this member, so it has to live as long as the care
    // engine may ask for it.
    AutoCleanDouble_c unit;

    // Asked of the view each time instead of being kept, because a change of language or clock
    // format reloads the root and a kept pointer would be stale.
    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Waits up to two seconds for the item to be visible, so it also serves as the wait for a page
    // that is still loading. For something expected to be absent use shown(), which looks once and
    // returns at once.
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 2000); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    // Finds an item whether or not it is visible, for checks on parts of the frame that may be
    // hidden, such as the tab list behind the auto-start pop-up.
    QQuickItem *anyItem(const QString &name) { return RootWindowFixture::findItem(view->contentItem(), name); }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() { return RootWindowFixture::visibleTexts(view->contentItem()); }
    QString text(const QString &name) { return item(name)->property("text").toString(); }
    QObject *box() { return root()->findChild<QObject *>("genericDialogBox"); }
    QObject *pad() { return root()->findChild<QObject *>("myNumberPad"); }
    // The double of a global by its object name; its properties stand for what the QML reads or
    // writes, for example "tabRows" of EventLog.
    QObject *stand(const char *name) { return standIns->findChild<QObject *>(name); }

    // Reads the file afresh on each call, so a comparison shows what has reached the disk and not
    // what Reminders holds in memory. An edit appears here at once; stored() follows only after a
    // save.
    static QMap<QString, QString> scratch() { return PythonIni::read(Reminders.store()->scratchFilePath()); }
    static QMap<QString, QString> stored() { return PythonIni::read(Reminders.store()->workingFilePath()); }
    static QString careRecords() { return AppPaths.databaseWorkingGet(false) + "careData.ini"; }
    static QString serviceLog() { return Reminders.serviceLogFilePath(); }

    // The operator's language; the root reloads.
    void setLanguage(const QString &locale)
    {
        // With the language already in place there may be no reload to wait for, and the wait
        // below would run out.
        if (Locale.localeName() == locale)
            return;
        // Locale takes a position in its list, not a name, so the name is looked up. A name that
        // isn't listed leaves -1 and fails with the name in the message.
        int index = -1;
        for (int i = 0; i < Locale.languageList().size(); ++i)
            if (Locale.getLocaleName(i) == locale)
                index = i;
        QVERIFY2(index >= 0, qPrintable(locale));
        // QSignalSpy::wait counts only signals that arrive while it runs the event loop, so the
        // reload has to come after the setters have returned.
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        Locale.setDefaultLanguageIndex(index);
        Locale.setLanguageIndex(index);
        QVERIFY(reloaded.wait(5000));
        QCOMPARE(Locale.localeName(), locale);
        // The reload makes a new root, so the property set on the old one is gone. Without this
        // the idle timer could change the screen in the middle of a test.
        root()->setProperty("timerIdleRunning", false);
    }
    // The clock format; the root reloads.
    void setTimeFormat(Locale_c::TimeFormat format)
    {
        // Same guard as for the language: an unchanged format is not worth a reload and might
        // bring no signal.
        if (Locale.timeFormat() == format)
            return;
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        Locale.setTimeFormat(format);
        QVERIFY(reloaded.wait(5000));
        root()->setProperty("timerIdleRunning", false);
    }
    // The clean-in-place option as the engine and the screens see it.
    void setOption(bool detected)
    {
        unit.detected = detected;
        stand("AutoClean")->setProperty("detected", detected);
    }
    // The setup menu at the level, then Reminders by touch.
    void openReminders(P::enum_accessLevel level = P::TECHNICIAN)
    {
        // The level is put in place before the setup menu comes up, so the menu and the reminder
        // screen both open under it.
        if (Password.accessLevel() != level)
            Password.setAccessLevel(level);
        // This switch has taken effect when the call returns, so the id is compared directly; the
        // one caused by the tap is polled for.
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        click("bReminders");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_REMINDERS_MAIN_SCREEN"));
        // The screen opens on the cleaning tab, and waiting for its page here lets callers tap its
        // items straight away.
        QVERIFY(item("uiReminders_Clean"));
    }
    // The index picks the button, "tab_2" for 2, and the page name proves that the right page came
    // up. With an edit pending the frame asks its question instead of switching, so callers save
    // or discard first.
    void openTab(int index, const char *page)
    {
        click("tab_" + QString::number(index));
        QVERIFY2(item(page), page);
    }
    // A value typed on the number pad of the visible field; whether Enter took it.
    bool typeIn(const QString &field, int value)
    {
        // A locked field doesn't open the pad. That counts as not taken, and no keys are tapped.
        click(field);
        if (!pad()->property("visible").toBool())
            return false;
        // One tap for each digit: 40001 becomes keys 4, 0, 0, 0, 1. There is no key for a minus
        // sign here, so values must be zero or more.
        for (QChar d : QString::number(value))
            click(QStringLiteral("numberPadKey_") + d);
        // Read while the pad still holds the typed number, before Enter or hide ends the entry. An
        // invalid entry is closed with hide so that the pad doesn't cover what the test taps next.
        const bool valid = pad()->property("valueValid").toBool();
        if (valid)
            click("numberPadEnter");
        else
            QMetaObject::invokeMethod(pad(), "hide");
        return valid;
    }
    QImage render(const QString &name)
    {
        // Gives the scene time to draw the last change before it is grabbed. The pictures go to
        // the artifact folder to be looked at; no test compares them.
        QTest::qWait(100);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/reminders_" + name + ".png");
        return image;
    }
    void verifyTexts(const QStringList &expected)
    {
        // The visible texts are gathered once and matched whole, line breaks included, so a tab is
        // expected as "Water\nFilter" and not as "Water Filter".
        const QStringList seen = texts();
        for (const QString &t : expected)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
    }
    // Back to the stored settings and a fresh service log.
    void resetReminders()
    {
        // Only pending edits are dropped. Values saved by an earlier test stay, so a test that
        // depends on a particular stored value sets and saves it first, as hourSteps does.
        if (Reminders.modified())
            Reminders.discardModified();
    }

private slots:
    // The order matters: files and environment first, then the fixed clock, then the care records
    // and Reminders, which work with dates, and the window last, since its screens bind to all of
    // these.
    void initTestCase()
    {
        // Set before the window exists, so that the check for texts that don't fit measures with
        // this font and size.
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The test root starts without an installation file, so the one from the source tree is
        // copied in before the inits that may read it.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("DU_CONSOLE_PORT", "0");
        MyApplication::placeNativeSettingsBelowRoot();
        Model.init();
        AppPaths.init();
        Locale.init();
        DateTime.init();
        // Monday 2 March 2026, 08:30.
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(8, 30)); });
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        ServiceInfo.init();
        Password.init();
        // Switched before ControlBoard and the care code start, so that timers they begin use the
        // manual clock from the outset. The QTRY waits in the tests still run on real time.
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        // The folders for careData.ini and the service log must be there before the care log, the
        // care records and Reminders are opened.
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        QDir().mkpath(AppPaths.machineDataWorkingGet(false));
        CareLog.init();
        // The option is off and the engine's access to the unit is in place before the care
        // records are opened, so the engine has a unit to ask from its first step.
        unit.detected = false;
        Cleaning.autoClean = [this] { return static_cast<AutoCleanContract_c *>(&unit); };
        Cleaning.openCareRecords();
        // Comes after the care records, because saving an hour in Reminders moves the next clean
        // that is kept in them.
        Reminders.init();

        // Opened after the inits, so the screens find filled objects. The two names go with the
        // objects the tests drive from C++, while AutoClean and EventLog are reached through
        // stand().
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("Reminders"), QStringLiteral("ControlBoard")});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }

    // Puts back what the data rows change, so a row doesn't depend on the language, option, clock
    // format or level of the one before. The language and the format come ahead of the screen
    // change because they may reload the root.
    void init()
    {
        setLanguage("en_US");
        setOption(false);
        ControlBoard.audioAlertInstalledSet(false);
        setTimeFormat(Locale_c::TwelveHour);
        resetReminders();
        if (Password.accessLevel() != P::CUSTOMER)
            Password.setAccessLevel(P::CUSTOMER);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
    }
    void cleanup()
    {
        // QtTest also runs this after a failed check, so a question or the pad may still be open
        // and would cover the next test's taps.
        if (box()->property("visible").toBool())
            QMetaObject::invokeMethod(box(), "cancel");
        QMetaObject::invokeMethod(pad(), "hide");
        // The reminder screen is left before the edits are dropped, so no page is open that could
        // still write one.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        resetReminders();
    }

    // Reached from the setup menu, every tab rendered and named in the
    // language, left by Back, by Save and by each answer of the question on
    // a tab change and on Back.
    void reachedAndLeft_data()
    {
        QTest::addColumn<QString>("locale");
        // The positions are used by index below: 0 is the header, 1 to 4 the tabs, 5 Save, and 6
        // to 9 one text from each page in tab order.
        QTest::addColumn<QStringList>("tabTexts"); // header, tabs, Save, one text of each tab
        QTest::newRow("English") << "en_US"
                                 << QStringList{"Reminders", "Cleaning", "Rinse", "Preventative\nMaintenance", "Water\nFilter", "Save",
                                                "Cleaning Hour of the Day", "Rinse Reminder Enabled",
                                                "Enable Reminder for PM Alert based on Cycles",
                                                "Enable Reminder for Water Filter Alert based on Cups"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"Recordatorios", "Limpieza", "Enjuague", "Mantenimiento\npreventivo", "Filtro\nde agua",
                                                "Guardar", "Hora del día de la limpieza", "Recordatorio de enjuague activado",
                                                "Activar recordatorio de mantenimiento según ciclos",
                                                "Activar recordatorio del filtro de agua según tazas"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"Rappels", "Nettoyage", "Rinçage", "Entretien\npréventif", "Filtre\nà eau", "Enregistrer",
                                               "Heure du nettoyage", "Rappel de rinçage activé", "Activer le rappel d'entretien selon les cycles",
                                               "Activer le rappel du filtre à eau selon les tasses"};
    }
    void reachedAndLeft()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, tabTexts);
        setLanguage(locale);
        // Emptied before the first opening, so the log compared further down holds this row's
        // entries alone.
        stand("EventLog")->setProperty("tabRows", QVariantList());

        // Back without an edit: straight to the setup menu.
        openReminders();
        // Items 0 to 6: the header, four tabs, Save and the text of the cleaning page, which is
        // the one open now.
        verifyTexts(tabTexts.mid(0, 7));
        QVERIFY(!item("bSave")->isEnabled());
        // Spanish and French labels are often longer than the English ones, so the fit is checked
        // in each language and on each tab.
        QVERIFY(RootWindowFixture::unfitTexts(view).isEmpty());
        render("clean_" + locale);
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // With nothing edited, Back must not ask. A question here would mean that merely opening
        // the screen counted as a change.
        QVERIFY(!box()->property("visible").toBool());

        // Every tab, rendered; each switch logged.
        openReminders();
        const char *pages[] = {"uiReminders_Clean", "uiReminders_Rinse", "uiReminders_Maintenance", "uiReminders_WaterFilter"};
        const char *names[] = {"clean", "rinse", "maintenance", "waterfilter"};
        // Starts at 1 because the cleaning page was checked and rendered above.
        for (int i = 1; i < 4; ++i) {
            openTab(i, pages[i]);
            // The page texts begin at 6, so tab 1 takes item 7, the rinse text, and tab 3 takes
            // item 9.
            verifyTexts({tabTexts[6 + i]});
            const QStringList unfit = RootWindowFixture::unfitTexts(view);
            QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
            render(QString(names[i]) + "_" + locale);
        }
        // Each opening logs its first tab, each switch the next count.
        const QStringList logged{"1 Reminders - " + tabTexts[1], "1 Reminders - " + tabTexts[1],
                             "2 Reminders - " + QString(tabTexts[2]).replace("\n", " "),
                             "3 Reminders - " + QString(tabTexts[3]).replace("\n", " "),
                             "4 Reminders - " + QString(tabTexts[4]).replace("\n", " ")};
        // Five entries: the screen was opened twice, giving number 1 twice, and then three tabs
        // were tapped, giving 2, 3 and 4. A line break in a tab's name is logged as a space, as in
        // "3 Reminders - Preventative Maintenance".
        QCOMPARE(stand("EventLog")->property("tabRows").toStringList(), logged);
        // Clicking the active tab does nothing.
        click("tab_3");
        QCOMPARE(stand("EventLog")->property("tabRows").toStringList().size(), 5);

        // An edit, then Save: stored, to the setup menu.
        openTab(0, "uiReminders_Clean");
        // Compared with the earlier value and not with a fixed hour, because each language row
        // saves one more step of the hour.
        const QString hourBefore = stored().value("Clean/Hour");
        click("hourPlus");
        QVERIFY(item("bSave")->isEnabled());
        click("bSave");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(!Reminders.modified());
        QVERIFY(stored().value("Clean/Hour") != hourBefore);

        // An edit, then another tab: the question; Cancel drops it and switches.
        openReminders();
        // Read again, since the save above has just changed it. This is the value that must
        // survive the cancelled edit.
        const QString hour = stored().value("Clean/Hour");
        click("hourPlus");
        click("tab_1");
        QTRY_VERIFY(box()->property("visible").toBool());
        // The frame uses one dialog box for both questions; the event id tells whether a tab
        // change or Back opened it, and so what its answer leads to.
        QCOMPARE(box()->property("eventId").toString(), QString("tabChange"));
        QCOMPARE(box()->property("titleBarColor").value<QColor>(), QColor("yellow"));
        render("question_" + locale);
        click("dialogCancelButton");
        // Cancel here refuses the edit, not the move: the tapped tab still opens.
        QVERIFY(item("uiReminders_Rinse"));
        QVERIFY(!Reminders.modified());
        QCOMPARE(stored().value("Clean/Hour"), hour);

        // An edit on the rinse tab, another tab, Save: stored and switched.
        const bool rinseWas = Reminders.rinseEnabledGet();
        click("rinseEnabledBox");
        // The getter returns the edited value before any save, so it is the stored file below that
        // shows whether Save has worked.
        QCOMPARE(Reminders.rinseEnabledGet(), !rinseWas);
        click("tab_2");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogOkButton");
        QVERIFY(item("uiReminders_Maintenance"));
        QVERIFY(!Reminders.modified());
        QCOMPARE(stored().value("Rinse/Enabled"), QString(!rinseWas ? "true" : "false"));
        // The old value is put back and saved, so the next language row starts alike and no edit
        // is pending for the steps that follow.
        Reminders.rinseEnabledSet(rinseWas);
        Reminders.save();

        // An edit, then Back: Save stores it and leaves.
        click("daysEnabledBox");
        QVERIFY(Reminders.modified());
        click("screenBackArrow");
        QTRY_VERIFY(box()->property("visible").toBool());
        QCOMPARE(box()->property("eventId").toString(), QString("backButton"));
        click("dialogOkButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(!Reminders.modified());
        // The tap flipped this switch and Save stored it; flipping and saving once more returns to
        // the starting value.
        Reminders.pmDaysEnabledSet(!Reminders.pmDaysEnabledGet());
        Reminders.save();

        // An edit, then Back: Cancel drops it and leaves.
        openReminders();
        openTab(3, "uiReminders_WaterFilter");
        const bool cupsWas = Reminders.filterCupsEnabledGet();
        click("countEnabledBox");
        QCOMPARE(Reminders.filterCupsEnabledGet(), !cupsWas);
        click("screenBackArrow");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(!Reminders.modified());
        // Leaving by Cancel must also bring back the value in memory, not just clear the modified
        // mark.
        QCOMPARE(Reminders.filterCupsEnabledGet(), cupsWas);
    }

    // What the option, the audio alert and the level show: the weekday or
    // the auto-start row with its warning, the audio alert's box, the rinse
    // box dimmed below the technician, the targets locked there, each Reset.
    void rowsByOptionAudioAndLevel_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("autoStartOn");
        QTest::newRow("no option, customer") << false << false << int(P::CUSTOMER) << false;
        QTest::newRow("no option, audio alert, service") << false << true << int(P::SERVICE) << false;
        QTest::newRow("option, audio alert, technician") << true << true << int(P::TECHNICIAN) << false;
        QTest::newRow("option, auto-start on, customer") << true << false << int(P::CUSTOMER) << true;
    }
    void rowsByOptionAudioAndLevel()
    {
        QFETCH(bool, option);
        QFETCH(bool, audio);
        QFETCH(int, level);
        QFETCH(bool, autoStartOn);
        setOption(option);
        ControlBoard.audioAlertInstalledSet(audio);
        // Relies on the order of the access levels: from the technician upwards the locked items
        // are expected to be open.
        const bool technician = level >= P::TECHNICIAN;
        openReminders(P::enum_accessLevel(level));
        // Set in C++ while the page is open, which goes past the confirmation pop-up. The checks
        // below therefore also prove that the page follows a change made elsewhere.
        if (autoStartOn)
            Reminders.cleanAutoStartEnabledSet(true);

        // The weekday and the auto-start row exclude each other: with the option the machine can
        // clean daily, so no day is chosen.
        QCOMPARE(shown("dayOfWeekCombo"), !option);
        QCOMPARE(shown("autoStartBox"), option);
        QCOMPARE(shown("cleanWarning"), option);
        QCOMPARE(shown("audioAlertBox"), audio);
        // Depends on auto-start alone, not on the option, so it is shown in three of the four
        // rows.
        QCOMPARE(shown("lockoutNote"), !autoStartOn);
        QCOMPARE(text("hourLabel"), QString(autoStartOn ? "Cleaning Auto Start Time" : "Cleaning Hour of the Day"));
        if (option) {
            QCOMPARE(text("warningWord"), QString(autoStartOn ? "WARNING" : "ATTENTION"));
            const QString notice = text("warningText");
            // The sentence is checked from both ends: up to the hour with ":00 ", then from its
            // full stop on. What stands between, such as the AM or PM of the 12-hour clock, is
            // left open.
            QVERIFY2(notice.startsWith("Auto start feature will automatically begin cleaning at " + Reminders.property("cleanHour").toString()
                                       + ":00 "),
                     qPrintable(notice));
            QVERIFY2(notice.endsWith(autoStartOn ? ".\nHot water will dispense during cleaning.   For safety, audio alert is required."
                                                 : ".\nTo automatically clean the machine each day, enable auto start."),
                     qPrintable(notice));
            QCOMPARE(item("autoStartBox")->property("selected").toBool(), autoStartOn);
        } else {
            // The list begins with Monday, so index 0 is Monday and 6 is Sunday. An index outside
            // that gives an empty string from value() and fails the comparison.
            const QStringList days{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
            QCOMPARE(item("dayOfWeekCombo")->property("model").toStringList(), days);
            QCOMPARE(item("dayOfWeekCombo")->property("comboText").toString(), days.value(Reminders.cleanDayOfWeekIndexGet()));
        }
        if (audio) {
            // Changeable only while auto-start is off.
            QCOMPARE(item("audioAlertRow")->isEnabled(), !autoStartOn);
            // The dimming is checked apart from the enabled state, because disabling an item in
            // QML does not by itself change its opacity.
            QCOMPARE(item("audioAlertRow")->opacity(), autoStartOn ? 0.5 : 1.0);
        }
        // Makes a file name of the row's name: "option, auto-start on, customer" becomes
        // "option_auto-start-on_customer". The comma with its space goes first; the other way
        // round the commas would remain.
        const QString tag = QString(QTest::currentDataTag()).replace(", ", "_").replace(" ", "-");
        render("rows_clean_" + tag);
        // Auto-start may still be set and unsaved from above, and a pending edit would bring up
        // the question at the tab change.
        Reminders.discardModified();

        openTab(1, "uiReminders_Rinse");
        QCOMPARE(item("rinseEnabledRow")->isEnabled(), technician);
        QCOMPARE(item("rinseEnabledRow")->opacity(), technician ? 1.0 : 0.5);
        const bool rinseWas = Reminders.rinseEnabledGet();
        click("rinseEnabledBox");
        // Below the technician the tap must change nothing, and Save then stays off too, which is
        // what the next check confirms.
        QCOMPARE(Reminders.rinseEnabledGet(), technician ? !rinseWas : rinseWas);
        QCOMPARE(item("bSave")->isEnabled(), technician);
        Reminders.discardModified();

        // The maintenance targets: locked below the technician; the enable
        // boxes are not. A fresh root has no reset yet, so both are due.
        openTab(2, "uiReminders_Maintenance");
        if (box()->property("visible").toBool())
            click("dialogCancelButton");
        QVERIFY(item("uiReminders_Maintenance"));
        QCOMPARE(item("countField")->property("padOpens").toBool(), technician);
        QCOMPARE(item("daysField")->property("padOpens").toBool(), technician);
        // Tapped as well as asked: the property says whether the pad should open, and the tap
        // shows that it does or doesn't.
        click("countField");
        QCOMPARE(pad()->property("visible").toBool(), technician);
        QMetaObject::invokeMethod(pad(), "hide");
        QCOMPARE(item("bReset")->isEnabled(), technician);
        // Holds only while no reset is on record. resets() writes one into the same service log,
        // so it has to stay declared after this test.
        QCOMPARE(text("statusTitle"), QString("Maintenance Past Due"));
        QCOMPARE(item("statusTitle")->property("color").value<QColor>(), QColor("red"));
        QCOMPARE(text("daysLeft"), QString("0 days left"));
        QCOMPARE(item("daysLeft")->property("color").value<QColor>(), QColor("red"));
        const bool pmDaysWas = Reminders.pmDaysEnabledGet();
        click("daysEnabledBox");
        // Ticking the reminder on or off is open to each level tested here; only its target and
        // Reset are kept for the technician.
        QCOMPARE(Reminders.pmDaysEnabledGet(), !pmDaysWas);
        Reminders.discardModified();

        // The filter's Reset at every level.
        openTab(3, "uiReminders_WaterFilter");
        if (box()->property("visible").toBool())
            click("dialogCancelButton");
        QVERIFY(item("uiReminders_WaterFilter"));
        QCOMPARE(item("countField")->property("padOpens").toBool(), technician);
        // Unlike the maintenance Reset it is not tied to the technician, so it is expected to be
        // enabled in each row while the filter is past due.
        QVERIFY(item("bReset")->isEnabled());
        QCOMPARE(text("statusTitle"), QString("Water Filter Past Due"));
        render("rows_filter_" + tag);
        Reminders.discardModified();
    }

    // The hour's plus and minus in both clock formats: what the tab shows and
    // the 24-hour value in the scratch copy.
    void hourSteps_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("from");     // stored, 0-23
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("amPm");
        QTest::addColumn<int>("to");
        // The 24-hour rows cover the wrap at both ends and the leading zero: 23 plus gives "00"
        // and 0, while 10 minus gives "09" and 9.
        QTest::newRow("24h 23 plus") << false << 23 << "hourPlus" << "00" << "" << 0;
        QTest::newRow("24h 0 minus") << false << 0 << "hourMinus" << "23" << "" << 23;
        QTest::newRow("24h 9 plus") << false << 9 << "hourPlus" << "10" << "" << 10;
        QTest::newRow("24h 10 minus") << false << 10 << "hourMinus" << "09" << "" << 9;
        // On the 12-hour clock the half of the day turns between 11 and 12, not between 12 and 1:
        // 11 AM plus is 12 PM, stored as 12, and 12 PM plus is 01 PM, stored as 13.
        QTest::newRow("11 AM plus") << true << 11 << "hourPlus" << "12" << "PM" << 12;
        QTest::newRow("12 PM plus") << true << 12 << "hourPlus" << "01" << "PM" << 13;
        QTest::newRow("1 PM minus") << true << 13 << "hourMinus" << "12" << "PM" << 12;
        QTest::newRow("12 PM minus") << true << 12 << "hourMinus" << "11" << "AM" << 11;
        // Midnight is the other turn: 23 plus shows "12" and "AM" and is stored as 0, not as 12 or
        // 24.
        QTest::newRow("11 PM plus") << true << 23 << "hourPlus" << "12" << "AM" << 0;
        QTest::newRow("12 AM minus") << true << 0 << "hourMinus" << "11" << "PM" << 23;
        QTest::newRow("1 AM minus") << true << 1 << "hourMinus" << "12" << "AM" << 0;
        // The AM/PM buttons move by twelve hours and leave the shown number alone: 9 becomes 21
        // and 21 becomes 9, both shown as "09".
        QTest::newRow("9 AM AM/PM plus") << true << 9 << "amPmPlus" << "09" << "PM" << 21;
        QTest::newRow("9 PM AM/PM minus") << true << 21 << "amPmMinus" << "09" << "AM" << 9;
    }
    void hourSteps()
    {
        QFETCH(bool, twelveHour);
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(QString, amPm);
        QFETCH(int, to);
        // Comes before the screen is opened, because a change of format reloads the root and would
        // throw away an open page.
        setTimeFormat(twelveHour ? Locale_c::TwelveHour : Locale_c::TwentyFourHour);
        Reminders.clean24HourSet(quint8(from));
        // Saved, so the starting hour is the stored one and the tap below is the only edit;
        // otherwise Save would be enabled before it.
        Reminders.save();
        openReminders();
        // The test's own variable "shown" hides the method of that name, hence this->.
        QCOMPARE(this->shown("amPmText"), twelveHour);
        click(button);
        QCOMPARE(text("hourText"), shown);
        if (twelveHour)
            QCOMPARE(text("amPmText"), amPm);
        // The scratch copy keeps the 24-hour value whichever clock is shown, and has it straight
        // after the tap without a save.
        QCOMPARE(scratch().value("Clean/Hour"), QString::number(to));
        QCOMPARE(int(Reminders.clean24HourGet()), to);
        QVERIFY(item("bSave")->isEnabled());
        // The page reports through its loader that there is something to save, and the frame's
        // button follows. Both ends are checked.
        QCOMPARE(item("remindersLoader")->property("saveButtonEnabled").toBool(), true);
    }

    // On the 12-hour clock the cleaning hour's AM/PM box and the current
    // time use one form, the language's own.
    void amPmOneForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("am");
        QTest::addColumn<QString>("pm");
        QTest::newRow("English") << "en_US" << "AM" << "PM";
        // The no-break space matters below, where the time text is split at ordinary spaces.
        QTest::newRow("Spanish") << "es_US" << QString::fromUtf8("a.\u00A0m.") << QString::fromUtf8("p.\u00A0m."); // a no-break space
        QTest::newRow("French") << "fr_CA" << "a.m." << "p.m.";
    }
    void amPmOneForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, am);
        QFETCH(QString, pm);
        const Locale_c::TimeFormat format = Locale.timeFormat();
        // Five past one in the afternoon, so the current time shows the PM form while the stored
        // hour 0 shows the AM form. One screen then proves both.
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(13, 5)); });
        setLanguage(locale);
        setTimeFormat(Locale_c::TwelveHour);
        Reminders.clean24HourSet(0);
        Reminders.save();
        openReminders();
        QCOMPARE(text("hourText"), QString("12"));
        QCOMPARE(text("amPmText"), am);
        // Takes the last two parts between ordinary spaces, the time and its AM or PM. The Spanish
        // form holds a no-break space, which is not a separator here, so it stays in one piece.
        // Polled, because the shown time may lag behind the clock that was just replaced.
        QTRY_COMPARE(text("currentTimeText").section(' ', -2), "1:05 " + pm);
        render("clean_ampm_" + locale);
        // init() restores the format and the language for the next test but not the clock, so the
        // morning time that later tests count on is set again here.
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(8, 30)); });
        setTimeFormat(format);
        setLanguage("en_US");
    }

    // An hour changed, then Back: Cancel restores the stored hour; Save
    // commits it and moves the next clean to it.
    void hourThenBack()
    {
        setTimeFormat(Locale_c::TwentyFourHour);
        // Noon is three and a half hours after the fixed 08:30, far enough ahead for the next
        // clean to be due today. That gives the date expected after Cancel.
        Reminders.clean24HourSet(12);
        Reminders.save();
        openReminders();
        click("hourPlus");
        click("hourPlus");
        QCOMPARE(text("hourText"), QString("14"));
        click("screenBackArrow");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(int(Reminders.clean24HourGet()), 12);
        QCOMPARE(stored().value("Clean/Hour"), QString("12"));
        // The next clean moves with a save and not with an edit: the 14 shown a moment ago must
        // not have reached the care records.
        QCOMPARE(PythonIni::read(careRecords()).value("Clean/NextDate"), QString("Mon Mar 2 12:00:00 2026"));

        openReminders();
        QCOMPARE(text("hourText"), QString("12"));
        click("hourPlus");
        click("hourPlus");
        click("screenBackArrow");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogOkButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(stored().value("Clean/Hour"), QString("14"));
        // 08:30 now: 14:00 is more than two hours ahead, today.
        QCOMPARE(PythonIni::read(careRecords()).value("Clean/NextDate"), QString("Mon Mar 2 14:00:00 2026"));

        // 09:00 is not: tomorrow.
        openReminders();
        // Five steps back from the 14 just saved make 9, half an hour after the fixed 08:30.
        for (int i = 0; i < 5; ++i)
            click("hourMinus");
        QCOMPARE(text("hourText"), QString("09"));
        click("bSave");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(PythonIni::read(careRecords()).value("Clean/NextDate"), QString("Tue Mar 3 09:00:00 2026"));
    }

    // The number fields at and beyond their limits: inside, the pad's Enter
    // writes the scratch copy; outside, Enter is off and the value stays.
    void numberFields_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("taken");
        // Both limits are inside the allowed range. The same field names occur on two tabs, so the
        // tab is part of the case, and the key is where the value lands in the scratch file.
        const struct { int tab; const char *field; const char *key; const char *property; int low; int high; } fields[] = {
            {1, "rinseCountField", "Rinse/ReminderCount", "rinseReminderCount", 50, 200},
            {2, "countField", "PM/BrewCyclesRev2", "pmCycles", 1, 40000},
            {2, "daysField", "PM/NumDaysRev2", "pmDays", 1, 365},
            {3, "countField", "Filter/BrewCups", "filterCups", 1, 110000},
            {3, "daysField", "Filter/NumDays", "filterDays", 1, 730},
        };
        for (const auto &f : fields) {
            // Four values for each field, around both limits: for 50 to 200 these are 49, 50, 200
            // and 201, and only the middle two are expected to be taken.
            for (int v : {f.low - 1, f.low, f.high, f.high + 1})
                QTest::newRow(qPrintable(QString("%1 %2").arg(f.key).arg(v)))
                    << f.tab << f.field << f.key << f.property << v << (v >= f.low && v <= f.high);
        }
    }
    void numberFields()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(bool, taken);
        Reminders.rinseEnabledSet(true);
        // Saved rather than left pending, so that the tab change asks nothing and Save is off
        // until the number is entered.
        Reminders.save();
        openReminders();
        const char *pages[] = {"uiReminders_Clean", "uiReminders_Rinse", "uiReminders_Maintenance", "uiReminders_WaterFilter"};
        openTab(tab, pages[tab]);
        // The values before typing are kept, since a refused number must leave the property, the
        // scratch copy and the field as they were.
        const int before = Reminders.property(qPrintable(property)).toInt();
        const QString scratchBefore = scratch().value(key);
        QCOMPARE(typeIn(field, value), taken);
        QCOMPARE(Reminders.property(qPrintable(property)).toInt(), taken ? value : before);
        QCOMPARE(scratch().value(key), taken ? QString::number(value) : scratchBefore);
        // A refused number must not count as an edit either, so Save stays off.
        QCOMPARE(item("bSave")->isEnabled(), taken);
        QCOMPARE(item(field)->property("dataValue").toInt(), taken ? value : before);
    }

    // Reset, confirmed: today heads the service log and the tab's list; the
    // filter's Reset at the customer level once a drink is counted.
    void resets()
    {
        // The same day as the fixed clock set at the start; the service log and the history list
        // are expected to show it.
        const QDate today = QDate(2026, 3, 2);
        Password.setAccessLevel(P::TECHNICIAN);
        openReminders();
        openTab(2, "uiReminders_Maintenance");
        QVERIFY(item("bReset")->isEnabled());
        click("bReset");
        QTRY_VERIFY(box()->property("visible").toBool());
        QCOMPARE(box()->property("title").toString(), QString("Preventative maintenance reset"));
        QCOMPARE(box()->property("message").toString(), QString("Do you really want to reset the preventative maintenance reminder?"));
        QCOMPARE(box()->property("titleBarColor").value<QColor>(), QColor("red"));
        // This question is a Yes/No one in the shared dialog box, so dialogOkButton stands for Yes
        // and dialogCancelButton for No in what follows.
        QCOMPARE(box()->property("buttonMode").toInt(), box()->property("modeYesNo").toInt());
        render("pmreset_question");
        // No leaves all as it was: the log, the tab and an edit pending
        // (the frame's own question answers only its own ids).
        click("dialogCancelButton");
        // Empty only because no earlier test confirms a reset; a new one that does would have to
        // come after this.
        QVERIFY(PythonIni::read(serviceLog()).value("log/PMEvent").isEmpty());
        click("daysEnabledBox");
        QVERIFY(Reminders.modified());
        click("bReset");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogCancelButton");
        QVERIFY(Reminders.modified());
        QVERIFY(shown("uiReminders_Maintenance"));
        QVERIFY(item("bSave")->isEnabled());
        Reminders.discardModified();
        // The edit was dropped in C++ behind the screen's back, so the flag the page had raised is
        // lowered by hand. Otherwise Save would still be on at the check after the reset.
        anyItem("remindersLoader")->setProperty("saveButtonEnabled", false);
        click("bReset");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogOkButton");
        QCOMPARE(PythonIni::read(serviceLog()).value("log/PMEvent"), QString("2026-03-02"));
        // After a reset there is nothing left to reset, so the button goes off even for the
        // technician.
        QTRY_VERIFY(!item("bReset")->isEnabled());
        QCOMPARE(text("statusTitle"), QString("Maintenance Due Status"));
        QCOMPARE(item("statusTitle")->property("color").value<QColor>(), QColor("black"));
        QTRY_VERIFY(shown("resetHistory"));
        verifyTexts({Locale.formatLongDate(today)});
        render("pmreset_done");
        // A reset needs no Save.
        QVERIFY(!item("bSave")->isEnabled());

        // The filter: reset, then nothing to reset until a drink is counted.
        openTab(3, "uiReminders_WaterFilter");
        click("bReset");
        QTRY_VERIFY(box()->property("visible").toBool());
        QCOMPARE(box()->property("title").toString(), QString("Water filter reset"));
        click("dialogOkButton");
        QCOMPARE(PythonIni::read(serviceLog()).value("log/FilterEvent"), QString("2026-03-02"));
        QTRY_VERIFY(!item("bReset")->isEnabled());
        // No question is expected here: resets are written at once and leave no edit pending.
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));

        Password.setAccessLevel(P::CUSTOMER);
        // Counts one drink in place of a real dispense. It makes Reset available again, and the
        // cups left one less than the target.
        Reminders.logDispenseEvent();
        openReminders(P::CUSTOMER);
        openTab(3, "uiReminders_WaterFilter");
        QCOMPARE(text("countLeft"), QString::number(Reminders.filterCupsTargetGet() - 1) + " cups left");
        QVERIFY(item("bReset")->isEnabled());
        click("bReset");
        QTRY_VERIFY(box()->property("visible").toBool());
        click("dialogOkButton");
        QTRY_VERIFY(!item("bReset")->isEnabled());
        // The customer's reset clears the one drink counted above, and the new count is already in
        // the file.
        QCOMPARE(PythonIni::read(serviceLog()).value("accumulator/FilterDrinks"), QString("0"));
        // The maintenance Reset stays the technician's.
        Reminders.logPistonEvent(1);
        // The first report only sets the base, so two are needed: the rise from 1 to 2 counts as
        // one cycle.
        Reminders.logPistonEvent(2);
        openTab(2, "uiReminders_Maintenance");
        // Proves that there is something to reset, so the disabled button below can only be due to
        // the customer level.
        QVERIFY(Reminders.pmCyclesLeftGet() != Reminders.pmCyclesTargetGet());
        QVERIFY(!item("bReset")->isEnabled());
    }

    // Auto-start on a machine with the option: ticking asks first; No leaves
    // it off, Yes needs the statement ticked; Save stores it. Rendered with
    // the option and the pop-up in the three languages.
    void autoStartConfirmation_data()
    {
        QTest::addColumn<QString>("locale");
        // The first three texts belong to the page with auto-start off, the last two to the page
        // with it on.
        QTest::addColumn<QStringList>("cleanTexts"); // the clean tab with the option: off, then on
        QTest::newRow("English") << "en_US" << QStringList{"Auto Start", "ATTENTION", "Cleaning Hour of the Day", "WARNING",
                                                           "Cleaning Auto Start Time"};
        QTest::newRow("Spanish") << "es_US" << QStringList{"Inicio automático", "ATENCIÓN", "Hora del día de la limpieza", "ADVERTENCIA",
                                                           "Hora de inicio automático de la limpieza"};
        QTest::newRow("French") << "fr_CA" << QStringList{"Démarrage auto", "ATTENTION", "Heure du nettoyage", "AVERTISSEMENT",
                                                          "Heure de démarrage auto du nettoyage"};
    }
    void autoStartConfirmation()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, cleanTexts);
        setLanguage(locale);
        setOption(true);
        // The audio alert's row is shown only when the alert is installed, and the check that
        // auto-start locks it needs the row.
        ControlBoard.audioAlertInstalledSet(true);
        openReminders();
        QVERIFY(!Reminders.cleanAutoStartEnabledGet());
        verifyTexts(cleanTexts.mid(0, 3));
        QVERIFY(RootWindowFixture::unfitTexts(view).isEmpty());
        render("option_clean_" + locale);
        // Looked up after the language change, so it belongs to the present root; nothing below
        // reloads it.
        QObject *messageCenter = root()->findChild<QObject *>("messageCenter");

        // Ticked: the pop-up, nothing written yet, the frame's ways out off.
        click("autoStartBox");
        QTRY_VERIFY(shown("cleanAutoStartConfirm"));
        QVERIFY(!Reminders.cleanAutoStartEnabledGet());
        // The pop-up takes the place of the page and of Save, so no other setting can be changed
        // while the answer is open.
        QVERIFY(!shown("uiReminders_Clean"));
        QVERIFY(!shown("bSave"));
        QVERIFY(!anyItem("tabList")->isEnabled());
        // The arrow's parent is asked, because the frame switches off the whole area around the
        // arrow and not just the arrow.
        QVERIFY(!anyItem("screenBackArrow")->parentItem()->isEnabled());
        QVERIFY(messageCenter->property("forceHide").toBool());
        if (locale == "en_US")
            verifyTexts({"I accept the responsibility of enabling this feature.", "Yes", "No"});
        render("option_popup_" + locale);
        // Yes does nothing until the statement is ticked.
        click("bConfirmYes");
        QVERIFY(shown("cleanAutoStartConfirm"));
        click("bConfirmNo");
        QTRY_VERIFY(shown("uiReminders_Clean"));
        QVERIFY(!shown("cleanAutoStartConfirm"));
        QVERIFY(!Reminders.cleanAutoStartEnabledGet());
        QVERIFY(!item("autoStartBox")->property("selected").toBool());
        // The refused tick must not count as an edit, so there is nothing to save and no question
        // on leaving.
        QVERIFY(!item("bSave")->isEnabled());
        QVERIFY(anyItem("tabList")->isEnabled());
        QVERIFY(!messageCenter->property("forceHide").toBool());

        // Again: the statement is clear; ticked, Yes.
        click("autoStartBox");
        QTRY_VERIFY(shown("cleanAutoStartConfirm"));
        // A tick from an earlier opening must not carry over: the operator has to accept the
        // statement again each time.
        QVERIFY(!item("cbConfirmationStatement")->property("checked").toBool());
        click("cbConfirmationStatement");
        click("bConfirmYes");
        QTRY_VERIFY(shown("uiReminders_Clean"));
        QVERIFY(Reminders.cleanAutoStartEnabledGet());
        QVERIFY(item("autoStartBox")->property("selected").toBool());
        QVERIFY(item("bSave")->isEnabled());
        verifyTexts(cleanTexts.mid(3));
        QVERIFY(!shown("lockoutNote"));
        // Auto-start requires the audio alert, so while it is on the alert's setting can't be
        // changed.
        QVERIFY(!item("audioAlertRow")->isEnabled());
        render("option_autostart_" + locale);
        click("bSave");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(stored().value("Clean/AutoStartEnabled"), QString("true"));

        // Un-ticking writes at once; saved off again.
        openReminders();
        click("autoStartBox");
        // Only switching on asks for consent. The lack of the pop-up is checked straight after the
        // tap, together with the value already written.
        QVERIFY(!shown("cleanAutoStartConfirm"));
        QVERIFY(!Reminders.cleanAutoStartEnabledGet());
        click("bSave");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // Also leaves auto-start off for the next language row, which begins by checking that it
        // is.
        QCOMPARE(stored().value("Clean/AutoStartEnabled"), QString("false"));
    }

    // Leaving with an edit pending by another way (the screen saver, a
    // notice) drops it.
    void editDroppedOnLeaving()
    {
        openReminders();
        click("hourPlus");
        QVERIFY(Reminders.modified());
        // Changes the screen directly, without Back and so without the question. Polled below,
        // because the edit may be dropped only when the page is unloaded.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_VERIFY(!Reminders.modified());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
DU_TEST_GUI_MAIN(TestReminderScreens)
#include "tst_reminderscreens.moc"
