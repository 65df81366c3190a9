// The root window as the product shows it: the real ui.qml with the real
// navigator and view utility, renderings of every overlay (PNG files in the
// test artefact folder), and no warning while later services are absent.
#include "CareCleaning.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"
#include "ViewManagerUtility.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>
#include <QtTest>

namespace {

QVariant call(QObject *object, const char *function, const QVariantList &args = {})
{
    QVariant result;
    bool ok = false;
    // QML functions take and return QVariant, and invokeMethod wants one Q_ARG per parameter,
    // hence a branch per argument count. Five or more arguments match no branch, leave ok false
    // and end in the qFatal below.
    switch (args.size()) {
    case 0: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result)); break;
    case 1: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0])); break;
    case 2: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1])); break;
    case 3: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2])); break;
    case 4: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]), Q_ARG(QVariant, args[3])); break;
    }
    // Aborts the whole run, so a renamed QML function can't pass as an empty result.
    if (!ok)
        qFatal("cannot call %s", function);
    return result;
}

// Compares channel by channel and ignores alpha. With the default tolerance, a red of 247 accepts
// 241 to 253.
bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Collects texts depth first. A hidden or fully transparent item cuts off its whole subtree,
// because opacity is the item's own value and its children would not show it. Clipped items and
// items outside the window still count.
QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return texts;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput"))
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << visibleTexts(child);
    return texts;
}

} // namespace

// Qt Test runs the slots in the order written here, and the first case relies on it: it expects
// the start-up screen and closed overlays.
class TestRootWindow : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Owned by view and gone with it.
    QObject *root = nullptr;

    // Ends the run when the name is missing, so callers use the result without a null check.
    QObject *child(const char *name)
    {
        QObject *o = root->findChild<QObject *>(QString::fromLatin1(name));
        if (!o)
            qFatal("no %s", name);
        return o;
    }

    // Returns the image even if the PNG can't be saved: the file is for people to look at, the
    // checks work on the returned image.
    QImage render(const QString &name)
    {
        QTest::qWait(60); // let animations and image loads settle
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/rootwindow_" + name + ".png");
        return image;
    }

private slots:
    void initTestCase()
    {
        // Started before the window opens, so that warnings from loading the root QML are caught
        // as well.
        TestRoot::captureWarnings();
        view = RootWindowFixture::open(QStringLiteral(":/test/screens.json"));
        QVERIFY(view);
        root = view->rootObject();
        QVERIFY(root);
    }

    void cleanupTestCase()
    {
        delete view;
    }

    // Every row at the customer level (a row that failed at the factory
    // level stops there).
    void init()
    {
        if (Password.accessLevel() != Password_c::CUSTOMER)
            Password.setAccessLevel(Password_c::CUSTOMER);
    }

    // The texts are copied and cleared before the check, because QVERIFY2 returns on failure and
    // would otherwise leave them to be blamed on the next case.
    void cleanup()
    {
        const QString text = TestRoot::capturedWarnings().join('\n');
        TestRoot::clearCapturedWarnings();
        QVERIFY2(text.isEmpty(), qPrintable(text));
    }

    void rootWithoutLaterServices()
    {
        QCOMPARE(root->property("color").value<QColor>(), QColor("#1a1a1a"));
        QCOMPARE(QSize(root->property("width").toInt(), root->property("height").toInt()), QSize(1280, 800));
        QCOMPARE(child("loaderUI")->property("curScreen").toString(), QString("UI_MAIN_SCREEN"));
        QVERIFY(!child("rectFactoryBanner")->property("visible").toBool());
        QVERIFY(!child("qrCodeDisplay")->property("visible").toBool());
        QVERIFY(!child("rectLockoutCoverUp")->property("visible").toBool());
        // Functions that read later services answer sensibly without them
        // (the machine model is there: its error code shows as a number).
        QCOMPARE(call(root, "functHandlePumpError").toString(), QString("WATER PUMP ERROR: 0"));
        QCOMPARE(call(root, "updateAutoCleanCleanerRemainingStatusString", {false}).toString(), QString());
        call(root, "recipeSelectionReset");
        call(root, "exitEnergySaver");
        // Remote ordering is off, so the lockout cover shows over the main screen.
        call(root, "showScreenLockoutPopup");
        QVERIFY(child("rectLockoutCoverUp")->property("visible").toBool());
        const QImage lockout = render("lockoutCover");
        QVERIFY(visibleTexts(view->contentItem()).contains("Mobile Device Ordering Only"));
        QVERIFY(qGray(lockout.pixel(40, 400)) < 30);
        // The window is shared, so the cover must not stay over the screens rendered by later
        // cases.
        root->setProperty("boolShowScreenLockoutPopup", false);
        // Ticking the idle handler on the main screen must not lead away from it.
        for (int i = 0; i < 5; ++i)
            call(root, "idleTick");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The programming prompt waits for the care engine: it comes while the
    // engine is idle (or complete), not while a procedure runs; the check
    // reads the engine's states from its registered type.
    void programmingPromptWaitsForCare()
    {
        // A running procedure: the check must leave the main screen in place.
        Cleaning.careStateSet(CareCleaning_c::CARE_STATE_CLEANING_FILL_CHAMBER);
        call(root, "programmingCheck");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        Cleaning.careStateSet(CareCleaning_c::CARE_STATE_COMPLETE);
        call(root, "programmingCheck");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_PROGRAM_PROMPT_SCREEN"));
        // Back to the main screen, so that the prompt seen after the idle state is a new one and
        // not left over from the complete state.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        Cleaning.careStateSet(CareCleaning_c::CARE_STATE_IDLE);
        call(root, "programmingCheck");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_PROGRAM_PROMPT_SCREEN"));
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    void screen()
    {
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        const QImage image = render("screen");
        QVERIFY(visibleTexts(view->contentItem()).contains("Machine Settings"));
        // The tolerance still tells this screen from the bare root: #1a1a1a has green 26 against
        // 19 here, a difference of 7 where 6 is allowed.
        QVERIFY(near(image.pixelColor(640, 500), QColor("#141312")));
    }

    void dialogBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("titleBar");
        QTest::newRow("genericDialogBox") << "genericDialogBox" << QColor("blue");
        QTest::newRow("customerCareDialogBox") << "customerCareDialogBox" << QColor("red");
        QTest::newRow("scannedRecipeDispenseDialogBox") << "scannedRecipeDispenseDialogBox" << QColor("yellow");
    }
    void dialogBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QColor, titleBar);
        QObject *dialog = child(box.toLatin1());
        // The three boxes open in different ways: this one through a function of the root, the
        // others through their own functions, with four and three arguments.
        if (box == "scannedRecipeDispenseDialogBox")
            call(root, "handleExtRecipeCommandNotAvailable");
        else if (box == "customerCareDialogBox")
            call(dialog, "eventDialogBox", {"Customer Care", "Please call customer care at 1-800-555-0100.", "CustomerCare", false});
        else
            call(dialog, "genericDialogBox", {"Values Modified", "Would you like to Save your changes?", true});
        QVERIFY(dialog->property("visible").toBool());
        const QImage image = render(box);
        // Box face in the middle, title bar above it, the screen dimmed around.
        QVERIFY(near(image.pixelColor(640, 440), QColor("#F7F5F2")));
        // The title bar gets a wider tolerance than the box face. The pixel checked next lies
        // outside the box and must be dark, which shows the dimming.
        QVERIFY(near(image.pixelColor(300, 250), titleBar, 10));
        QVERIFY(qGray(image.pixel(40, 400)) < 40);
        // The box must be hidden as soon as the call returns; there is no wait before the check.
        call(dialog, "closeDialog");
        QVERIFY(!dialog->property("visible").toBool());
    }

    void popups_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::newRow("fullScreenPopup") << "fullScreenPopup";
        QTest::newRow("nestedFullScreenPopup") << "nestedFullScreenPopup";
    }
    void popups()
    {
        QFETCH(QString, popup);
        QObject *p = child(popup.toLatin1());
        // The third argument is the popup's own exportItems value, and popupType must read 4 after
        // it.
        call(p, "showPopup", {"Export", "../testScreens/PopupContent.qml", p->property("exportItems")});
        QVERIFY(p->property("visible").toBool());
        QCOMPARE(p->property("popupType").toInt(), 4);
        const QImage image = render(popup);
        QVERIFY(visibleTexts(view->contentItem()).contains("Export to USB"));
        QVERIFY(near(image.pixelColor(640, 300), QColor("white")));
        // The root's hidePopUps closes it as a cancel and restores its defaults.
        call(p, "disableButtons");
        QMetaObject::invokeMethod(root, "hidePopUps");
        QVERIFY(!p->property("visible").toBool());
        QVERIFY(p->property("btnOKEnabled").toBool());
        // The nested popup's default height is 750, the other one's 800.
        QCOMPARE(p->property("height").toInt(), popup == "nestedFullScreenPopup" ? 750 : 800);
    }

    void numberPads_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("keys");
        // With limits of 180 to 205, 198 is valid and 210 is too high. The last row enters 0,
        // which is below the minimum but valid on the pad with zero as off.
        QTest::newRow("myNumberPad") << "myNumberPad" << "198";
        QTest::newRow("myNumberPad invalid") << "myNumberPad" << "210";
        QTest::newRow("myNumberPadWithZeroOff") << "myNumberPadWithZeroOff" << "0";
    }
    void numberPads()
    {
        QFETCH(QString, pad);
        QFETCH(QString, keys);
        QObject *p = child(pad.toLatin1());
        // Limits and start value are set before show, so the pad opens with them in place.
        p->setProperty("parameterName", "Brew temperature (°F)");
        p->setProperty("parameterMin", 180);
        p->setProperty("parameterMax", 205);
        p->setProperty("parameterValue", 200);
        call(p, "show");
        // Keys are passed as character codes: "198" arrives as 49, 57, 56.
        for (QChar c : keys)
            call(p, "functKeyPress", {int(c.unicode())});
        // Named after the row, not the pad, so that "myNumberPad invalid" gets a file of its own
        // and doesn't overwrite the valid row's image.
        const QImage image = render(QString(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(near(image.pixelColor(640, 720), QColor("#1F1D1B")));
        QCOMPARE(p->property("valueValid").toBool(), keys != "210");
        call(p, "hide");
    }

    void keyboardEntry()
    {
        QObject *k = child("myKeyboardEntry");
        k->setProperty("labelText", "Recipe name");
        k->setProperty("txtInitValue", "House Blend");
        call(k, "show");
        // Either sign is enough: the input method reporting itself visible, or the entry item
        // being visible.
        QTRY_VERIFY(qGuiApp->inputMethod()->isVisible() || k->property("visible").toBool());
        const QImage image = render("myKeyboardEntry");
        QVERIFY(visibleTexts(view->contentItem()).contains("House Blend"));
        QVERIFY(near(image.pixelColor(700, 150), QColor("white")));
        call(k, "hide");
    }

    // Factory level and remote ordering, with stand-ins for their services.
    void factoryBannerAndMobileOrder()
    {
        QQuickReload_c second;
        QmlInterfaces::registerAll(second.engine(), QCoreApplication::applicationDirPath());
        QQmlComponent standIns(second.engine());
        standIns.setData("import QtQuick 2.12\nItem {\n"
                         "  QtObject { objectName: 'RemoteCntl'; property bool remoteEnabled: true; property bool remoteCmdMode: false\n"
                         "    property bool showBarcode: true; property string customerName: ''; property string dispenseId: '4821'\n"
                         "    property int remoteDispenseStatus: 0; signal sig_RemoteCmdModeChanged(); signal sig_InvalidCodeEntered()\n"
                         "    signal sig_InvalidDrinkSizeEntered(); property int exits: 0; function slot_RemoteModeExit() { exits += 1 }\n"
                         "    onRemoteCmdModeChanged: sig_RemoteCmdModeChanged() }\n"
                         "}\n",
                         QUrl());
        QObject *services = standIns.create();
        QVERIFY2(services, qPrintable(standIns.errorString()));
        QObject *remote = nullptr;
        for (QObject *service : services->findChildren<QObject *>()) {
            second.engine()->rootContext()->setContextProperty(service->objectName(), service);
            if (service->objectName() == "RemoteCntl")
                remote = service;
        }
        // Set before the root loads, so the banner is expected from the start. init sets the level
        // back before the next case.
        Password.setAccessLevel(Password_c::FACTORY);
        second.setSource(QUrl(ViewManager_c::ROOT_QML_URL));
        QCOMPARE(second.status(), QQuickView::Ready);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QObject *secondRoot = second.rootObject();
        // The navigator serves both windows. Leaving the main screen here makes the return to it,
        // checked once the mobile order starts, a real change.
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");

        QObject *banner = secondRoot->findChild<QObject *>("rectFactoryBanner");
        QVERIFY(banner->property("visible").toBool());
        QTest::qWait(60);
        QImage image = second.grabWindow();
        image.save(TestRoot::artifactDir() + "/rootwindow_factoryBanner.png");
        QVERIFY(visibleTexts(second.contentItem()).contains("FACTORY MODE"));
        QVERIFY(image.pixelColor(100, 760).red() > 100); // red band, half transparent

        // The dialog (the root's only Qt Quick Controls part) is built by
        // the first mobile order, not at start.
        QVERIFY(!secondRoot->findChild<QObject *>("dialogMobileOrder"));
        remote->setProperty("remoteCmdMode", true);
        QObject *dialog = secondRoot->findChild<QObject *>("dialogMobileOrder");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QTest::qWait(300); // the dialog's opening transition
        image = second.grabWindow();
        image.save(TestRoot::artifactDir() + "/rootwindow_dialogMobileOrder.png");
        const QStringList texts = visibleTexts(second.contentItem());
        QVERIFY(texts.contains("4821"));
        QVERIFY(texts.contains("Mobile Device Order Mode"));
        // The idle timer waits while the dialog is up.
        QVERIFY(!secondRoot->findChild<QObject *>("timerIdle")->property("running").toBool());

        // A QML signal can be invoked by name like a method, which emits it as the service would.
        QMetaObject::invokeMethod(remote, "sig_InvalidCodeEntered");
        QTRY_VERIFY(visibleTexts(second.contentItem()).contains("INVALID CODE ENTERED\nCHECK BELOW AND TRY AGAIN"));
        second.grabWindow().save(TestRoot::artifactDir() + "/rootwindow_dialogMobileOrder_invalidCode.png");
        // Its texts in the other languages (the dialog has a catalogue
        // context of its own).
        for (const auto &language : {qMakePair(QString("fr_CA"), QString("Mode commande par appareil mobile")),
                                     qMakePair(QString("es_US"), QString("Modo de pedido por dispositivo móvil"))}) {
            // Lives for one language and is removed at the end of the pass, so the next one
            // doesn't stack on top of it.
            QTranslator translator;
            QVERIFY(translator.load(":/translations/" + language.first + ".qm"));
            QCoreApplication::installTranslator(&translator);
            // Installing a translator doesn't change texts already bound; retranslate evaluates
            // the bindings with translated strings again.
            second.engine()->retranslate();
            QTRY_VERIFY2(visibleTexts(second.contentItem()).contains(language.second), qPrintable(language.first));
            second.grabWindow().save(TestRoot::artifactDir() + "/rootwindow_dialogMobileOrder_" + language.first + ".png");
            QCoreApplication::removeTranslator(&translator);
            second.engine()->retranslate();
        }

        remote->setProperty("remoteCmdMode", false);
        // Waited for, since the dialog may stay visible during its closing transition.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
    }

    // Uses the shared root, which the earlier cases have kept running, so the count is usually
    // there at once. The limit of 3 s matters when this case is run alone.
    void heartbeatAndStartUp()
    {
        // The heartbeat counts seconds since the root was made.
        QTRY_VERIFY_WITH_TIMEOUT(root->property("intCntr").toInt() >= 1, 3000);
    }
};

int main(int argc, char *argv[])
{
    TestRoot::prepare(argc, argv);
    // Has to precede the QGuiApplication below, which picks the input method plugin while it is
    // constructed; keyboardEntry needs the virtual keyboard.
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    QGuiApplication app(argc, argv);
    TestRootWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_rootwindow.moc"
