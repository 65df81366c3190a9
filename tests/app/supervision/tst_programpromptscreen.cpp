// The programming prompt on the real root window: reached by touch from
// the service-access page's "Update Available" and left by touch (Ignore,
// and Update through its progress texts), in English, Spanish and French;
// the release notes of the stick's package; left when the stick goes;
// rendered.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Password.h"
#include "PlatformRoot.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

using P = Password_c;

// One root window serves all the tests. Each test starts at the main screen with the access page
// in its slide-up state, opens the prompt with openPrompt() and works on it through object names.
// The Scheduler object supplies the update offer and counts the updates started. Warnings are
// collected from init() to cleanup(), where a single one fails the test.
class TestProgramPromptScreen : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Created together with the view by openWithStandIns() and deleted by this class, after the
    // view.
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *page() const { return RootWindowFixture::servicePage(view); }
    // Looked up by object name among the children of standIns. The tests set its softwareAvailable
    // and read its softwareUpdatesNow.
    QObject *scheduler() const { return standIns->findChild<QObject *>("Scheduler"); }
    QQuickItem *screen() const
    {
        // The loader's item changes with the screen shown, so it is fetched anew on each call. A
        // pointer kept from before a screen change could refer to a deleted item.
        return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>();
    }
    // Looks once and does not wait, which suits checks that something is hidden. text() waits for
    // the item to become visible instead.
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    QString text(const QString &name) { return RootWindowFixture::waitVisible(view, name)->property("text").toString(); }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList takeWarnings()
    {
        // Reading and clearing go together, so each warning is reported once and does not count
        // against the next test.
        const QStringList w = TestRoot::capturedWarnings();
        TestRoot::clearCapturedWarnings();
        return w;
    }
    // The prompt's 2 s and 10 s timer, run out now.
    void runOutTimer()
    {
        QObject *timer = screen()->findChild<QObject *>("timerStartProgramming");
        QVERIFY(timer);
        // Waits for the timer to start, not to run out. On the second call this holds until the
        // prompt has started the timer again for its next stage.
        QTRY_VERIFY(timer->property("running").toBool());
        // Stopped before the signal is invoked, so the real interval cannot fire the same stage a
        // second time.
        timer->setProperty("running", false);
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
    }
    // The operator's language: the main screen keeps it when the prompt
    // returns there.
    void setLanguage(const QString &name) { QVERIFY(RootWindowFixture::setLanguage(view, name, true)); }
    void openPrompt()
    {
        // The offer is set before the access page opens, since that page's special button leads to
        // the prompt. It stays set afterwards, so a test that needs it gone clears it itself.
        scheduler()->setProperty("softwareAvailable", true);
        QMetaObject::invokeMethod(page(), "showAccessPage");
        // The page slides in, and y reaches 0 when it is fully up. A tap before that could miss
        // the moving button.
        QTRY_COMPARE(page()->property("y").toInt(), 0);
        click("bSpecial");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_PROGRAM_PROMPT_SCREEN"));
        QCOMPARE(screen()->objectName(), QString("uiProgramPrompt"));
        QVERIFY(shown("offer"));
    }

private slots:
    void initTestCase()
    {
        // The shipped installation file is copied into the test root before the init() calls, so
        // the objects start with the product's own settings.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        // Capturing starts ahead of the first init(), but warnings from the setup are dropped by
        // the per-test init() and fail no test.
        TestRoot::captureWarnings();
        Locale.init();
        DateTime.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ServiceInfo.init();
        CustomizeUI.init();
        USBStick.init();
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("EventManager"), QStringLiteral("EventLog")}, QStringLiteral(":/templates/default.json"));
        // Everything below goes through view, so the setup stops here if the window did not open.
        QVERIFY(view);
        // Turned off once for the whole run, so that idling does not move the screen while a test
        // waits.
        root()->setProperty("timerIdleRunning", false);
    }
    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }
    void init()
    {
        // Written only when an earlier test left another level, which avoids a needless change of
        // access.
        if (Password.accessLevel() != P::CUSTOMER)
            Password.setAccessLevel(P::CUSTOMER);
        page()->setProperty("state", "slideUpAccessPage");
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        // Comes last, so warnings caused by the reset itself are not charged to the test that
        // follows.
        takeWarnings();
    }
    void cleanup()
    {
        // Runs after every data row, also after a failed one, and lists all the warnings in the
        // failure message.
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Reached by touch, left by Ignore; then Update: its progress, the
    // schedule's update started, and back to the main screen.
    void reachedAndLeft_data()
    {
        // The texts are compared exactly, including the space before the line breaks. Changing a
        // translation means changing its row here.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("ignore");
        QTest::addColumn<QString>("started");
        QTest::newRow("en_US") << "en_US" << "Software update available! \n\nWould you like to update the system or ignore?"
                               << "Update" << "Ignore"
                               << "System Update Started \n\nThe system will now be resetting and performing the update\n"
                                  "Follow on screen prompts";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("¡Actualización de software disponible! \n\n¿Desea actualizar el sistema o ignorar?")
                               << "Actualizar" << "Ignorar"
                               << QString::fromUtf8("Actualización del sistema iniciada \n\nEl sistema se reiniciará y realizará la "
                                                    "actualización\nSiga las indicaciones en pantalla");
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Mise à jour du logiciel disponible! \n\nVoulez-vous mettre à jour le système ou ignorer?")
                               << "Mettre à jour" << "Ignorer"
                               << QString::fromUtf8("Mise à jour du système commencée \n\nLe système va maintenant redémarrer et "
                                                    "effectuer la mise à jour\nSuivez les instructions à l'écran");
    }
    void reachedAndLeft()
    {
        QFETCH(QString, locale);
        QFETCH(QString, prompt);
        QFETCH(QString, update);
        QFETCH(QString, ignore);
        QFETCH(QString, started);
        // The language is set before the prompt opens and is kept on the main screen, so the
        // second openPrompt() in this row uses it too.
        setLanguage(locale);
        openPrompt();
        QCOMPARE(text("txtPrompt"), prompt);
        // The button labels are searched among all visible texts of the screen, while the taps
        // further down go by object name and do not depend on the language.
        const QStringList texts = RootWindowFixture::visibleTexts(screen());
        QVERIFY2(texts.contains(update) && texts.contains(ignore), qPrintable(texts.join(" | ")));
        QVERIFY(!shown("bNotes")); // no notes without a stick package

        // Rendered: black, the prompt's white text above two silver buttons.
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/programprompt_" + locale + ".png");
        const QPoint updateCentre = RootWindowFixture::sceneCentre(RootWindowFixture::waitVisible(view, "bUpdate"));
        // The sample point lies 60 pixels left of and 40 above the button's centre, away from the
        // label in the middle, so it hits the plain silver face.
        QCOMPARE(QColor(image.pixel(updateCentre.x() - 60, updateCentre.y() - 40)), QColor("silver"));
        QCOMPARE(QColor(image.pixel(20, 780)), QColor("black"));
        QQuickItem *prompt_ = RootWindowFixture::waitVisible(view, "txtPrompt");
        // Maps the text's own rectangle to window coordinates, which are then used directly as
        // pixel positions in the grabbed image.
        const QRectF box = prompt_->mapRectToScene(QRectF(0, 0, prompt_->width(), prompt_->height()));
        int white = 0;
        // Samples every second pixel in both directions. A box of 400 by 100 gives 200 × 50 =
        // 10000 samples, of which more than 200 must be bright. This catches a text that is set
        // but not drawn, or drawn dark on black.
        for (int x = int(box.left()); x < int(box.right()); x += 2)
            for (int y = int(box.top()); y < int(box.bottom()); y += 2)
                white += QColor(image.pixel(x, y)).lightness() > 200 ? 1 : 0;
        QVERIFY2(white > 200, qPrintable(QString::number(white)));
        // Checked for each language, because the longer Spanish and French texts may overflow
        // where the English one fits.
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));

        click("bIgnore");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));

        openPrompt();
        // The counter runs on through the data rows, so the test compares with the value before
        // the tap and not with a fixed number.
        const int before = scheduler()->property("softwareUpdatesNow").toInt();
        click("bUpdate");
        QTRY_VERIFY(shown("txtProgress"));
        QCOMPARE(text("txtProgress"), started);
        runOutTimer(); // 2 s: the schedule's update now
        // Compared without waiting, since the timer's handler runs within the invoked signal. The
        // prompt has to stay until the second run-out.
        QCOMPARE(scheduler()->property("softwareUpdatesNow").toInt(), before + 1);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_PROGRAM_PROMPT_SCREEN"));
        runOutTimer(); // 10 s later: back
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        // Withdraws the offer so that the next test starts without one.
        scheduler()->setProperty("softwareAvailable", false);
    }

    // A package on the stick: its release notes shown and hidden again.
    void releaseNotes()
    {
        // The test before ends in French, and the notes title is compared in English.
        setLanguage("en_US");
        StickFixture sticks;
        QCOMPARE(sticks.insert(), QString("sda1"));
        // Written before the prompt opens, so the notes are already there when it decides whether
        // to show bNotes.
        QVERIFY(TestRoot::writeFile(PlatformRoot::targetPath(AppPaths.AppProgramUSB()) + "releaseNotes.txt",
                                    "11.02: <b>not bold</b>\nFaster start."));
        openPrompt();
        QVERIFY(shown("bNotes"));
        QVERIFY(!shown("notesPanel"));
        click("bNotes");
        // Checked right after the tap, so the panel has to appear without a delay. The same button
        // hides it again below.
        QVERIFY(shown("notesPanel"));
        QCOMPARE(text("txtNotesTitle"), QString("Release Notes:"));
        // The tags and the line break must arrive in the text unchanged.
        QCOMPARE(text("txtNotes"), QString("11.02: <b>not bold</b>\nFaster start."));
        QTest::qWait(80);
        view->grabWindow().save(TestRoot::artifactDir() + "/programprompt_notes.png");
        click("bNotes");
        QVERIFY(!shown("notesPanel"));
        click("bIgnore");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        scheduler()->setProperty("softwareAvailable", false);
    }

    // The stick pulled while the prompt shows: back, unless the schedule
    // offers an update.
    void leftWhenTheStickGoes()
    {
        openPrompt();
        // The removal handler is called directly, and no stick has to be inserted first.
        // openPrompt() left the offer set, so the prompt has a reason to stay.
        USBStick.onDeviceRemoved(QUrl::fromLocalFile(AppPaths.usbMount()));
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_PROGRAM_PROMPT_SCREEN")); // software offered
        // Withdrawing the offer comes before the second removal, which then finds no reason to
        // keep the prompt open.
        scheduler()->setProperty("softwareAvailable", false);
        USBStick.onDeviceRemoved(QUrl::fromLocalFile(AppPaths.usbMount()));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }
};

// As the class is defined in this .cpp, its moc output is included right after this line.
DU_TEST_GUI_MAIN(TestProgramPromptScreen)
#include "tst_programpromptscreen.moc"
