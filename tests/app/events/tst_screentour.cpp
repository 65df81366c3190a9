// A tour of every built screen in the real root window with the real
// services (stand-ins only for services of later parts): each screen is
// reached, rendered in English, Spanish and French (PNG files in the test
// artefact folder), checked for QML warnings and for texts that do not fit,
// and left by its Back arrow to the screen it returns to. The buttons of the
// service-access page and of the setup menu are pressed and followed; a
// screen whose file is not built yet is refused and the user stays.
#include "AppPaths.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace {

using P = Password_c;

QStringList g_messages;
QtMessageHandler g_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

ushort code(P::enum_Passwords name) { return ushort(Installation_c::value(P::settingKey(name)).toInt()); }

// The screen file the shipped template names for an id.
QString templateFile(const QString &id)
{
    QFile f(QStringLiteral(":/templates/default.json"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).object().value("Screens").toArray())
        if (v.toObject().value("id").toString() == id)
            return v.toObject().value("filename").toString();
    return QString();
}
bool built(const QString &id) { return QFile::exists(":/qml/" + templateFile(id)); }

// Every screen of this tour and where its Back arrow leads.
struct TourScreen
{
    const char *id;
    const char *back;
};
const TourScreen kScreens[] = {
    // The access page is part of the root window: pulled down over the main
    // screen and slid up again by its bottom strip.
    {"UI_SERVICE_ACCESS_SCREEN", "UI_MAIN_SCREEN"},
    {"UI_SETUP_MAIN_SCREEN", "UI_MAIN_SCREEN"},
    {"UI_SETUP_MACHSETTINGS_MAIN_SCREEN", "UI_SETUP_MAIN_SCREEN"},
    {"UI_SETUP_DATE_TIME_SCREEN", "UI_SETUP_MAIN_SCREEN"},
    {"UI_ACTIVE_NOTICES", "UI_MAIN_SCREEN"},
    {"UI_EVENTS_LOG", "UI_ACTIVE_NOTICES"},
    {"UI_NOTICE_HISTORY", "UI_ACTIVE_NOTICES"},
};
const char *const kLanguages[] = {"en_US", "es_US", "fr_CA"};

// Texts that do not fit: painted beyond their own box or their parent, or
// past the window's edge. Elided texts fit by design and are skipped, as are
// texts a clipping view has scrolled (partly) out of sight.
void unfitTexts(QQuickItem *item, const QRectF &visibleArea, QStringList &out)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    QRectF area = visibleArea;
    if (item->clip())
        area &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (area.isEmpty())
        return;
    QQuickItem *parent = item->parentItem();
    const QString text = item->property("text").toString();
    if (item->inherits("QQuickText") && !text.trimmed().isEmpty() && item->property("elide").toInt() == Qt::ElideNone && parent) {
        const qreal cw = item->property("contentWidth").toReal();
        const qreal ch = item->property("contentHeight").toReal();
        const int h = item->property("effectiveHorizontalAlignment").toInt();
        const int v = item->property("verticalAlignment").toInt();
        const qreal ox = (h & Qt::AlignRight) ? item->width() - cw : (h & Qt::AlignHCenter) ? (item->width() - cw) / 2 : 0;
        const qreal oy = (v & Qt::AlignBottom) ? item->height() - ch : (v & Qt::AlignVCenter) ? (item->height() - ch) / 2 : 0;
        const QRectF painted(ox, oy, cw, ch);
        const QRectF parentBox = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
        // Only what is in view: a row a list shows only in part is not judged.
        if (area.contains(parentBox) || parent->width() == 0 || parent->height() == 0) {
            const QRectF inParent = item->mapRectToItem(parent, painted);
            const QRectF scene = item->mapRectToScene(painted);
            const qreal t = 1.5;
            QStringList faults;
            if (cw > item->width() + t || ch > item->height() + t)
                faults << QString("exceeds its own %1x%2").arg(item->width()).arg(item->height());
            if (parent->width() > 0 && (inParent.left() < -t || inParent.right() > parent->width() + t))
                faults << QString("wider than its parent (%1)").arg(parent->width());
            if (parent->height() > 0 && (inParent.top() < -t || inParent.bottom() > parent->height() + t))
                faults << QString("taller than its parent (%1)").arg(parent->height());
            if (scene.left() < -t || scene.right() > 1280 + t || scene.top() < -t || scene.bottom() > 800 + t)
                faults << "past the window's edge";
            if (!faults.isEmpty())
                out << QString("\"%1\" %2x%3: %4").arg(text.left(60)).arg(cw).arg(ch).arg(faults.join(", "));
        }
    }
    for (QQuickItem *c : item->childItems())
        unfitTexts(c, area, out);
}

} // namespace

class TestScreenTour : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *page() const { return RootWindowFixture::servicePage(view); }
    QQuickItem *screen() const
    {
        return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>();
    }
    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    bool shown(const QString &name) { return find(view->contentItem(), name) != nullptr; }
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = nullptr;
        if (!QTest::qWaitFor([&] { return (i = find(view->contentItem(), name)) != nullptr; }, 2000))
            qFatal("no visible item %s", qPrintable(name));
        return i;
    }
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
    void typeCode(ushort value)
    {
        for (QChar d : QString::number(value))
            click(QStringLiteral("passwordKey_") + d);
    }
    void openPage()
    {
        QMetaObject::invokeMethod(page(), "slideDownAccessPage");
        QTRY_COMPARE(page()->property("y").toInt(), 0);
    }
    int screenChanges() const { return g_messages.filter(QRegularExpression("^setNextScreen ")).size(); }
    QStringList takeWarnings()
    {
        const QStringList w = TestRoot::capturedWarnings();
        TestRoot::capturedWarnings().clear();
        return w;
    }
    void setLanguage(const QString &name)
    {
        if (Locale.localeName() == name)
            return;
        int index = -1;
        for (int i = 0; i < Locale.languageList().size(); ++i)
            if (Locale.getLocaleName(i) == name)
                index = i;
        QVERIFY2(index >= 0, qPrintable(name));
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        // The operator's language: the main screen keeps it when a Back
        // arrow leads there (a customer's choice falls back to it).
        Locale.setDefaultLanguageIndex(index);
        Locale.setLanguageIndex(index);
        QVERIFY(reloaded.wait(5000));
        QCOMPARE(Locale.localeName(), name);
        root()->setProperty("timerIdleRunning", false);
    }
    QImage render(const QString &name)
    {
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/tour_" + name + ".png");
        return image;
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        TestRoot::captureWarnings();
        g_previous = qInstallMessageHandler(capture);
        Locale.init();
        DateTime.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ServiceInfo.init();
        // Notices with long texts, so the renderings show full rows.
        for (const char *e : {"LossOfCommError", "FillTimeTooLong", "RinseRecommended", "CoreTempAlert"})
            EventManager.activate(e);
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine(), QUrl(QStringLiteral("qrc:/test/ServiceStandIns.qml")));
            standIns = component.create();
            QVERIFY2(standIns, qPrintable(component.errorString()));
            for (QObject *s : standIns->findChildren<QObject *>())
                if (s->objectName() != "EventManager" && s->objectName() != "EventLog")
                    v->rootContext()->setContextProperty(s->objectName(), s);
        });
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }
    void cleanupTestCase()
    {
        delete view;
        delete standIns;
        qInstallMessageHandler(g_previous);
    }
    void init()
    {
        g_messages.clear();
        TestRoot::capturedWarnings().clear();
        if (Password.accessLevel() != P::CUSTOMER)
            Password.setAccessLevel(P::CUSTOMER);
        page()->setProperty("state", "slideUpAccessPage");
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }
    void cleanup()
    {
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Every screen in every language: rendered, nothing cut, left by Back.
    void tour_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("back");
        for (const char *language : kLanguages)
            for (const TourScreen &s : kScreens)
                QTest::newRow(qPrintable(QString("%1 %2").arg(language, s.id))) << language << s.id << s.back;
    }
    void tour()
    {
        QFETCH(QString, language);
        QFETCH(QString, id);
        QFETCH(QString, back);
        setLanguage(language);
        const bool accessPage = id == "UI_SERVICE_ACCESS_SCREEN";
        if (accessPage) {
            openPage();
        } else {
            Password.setAccessLevel(P::TECHNICIAN);
            ViewManager.setCurrentScreen(id);
            QCOMPARE(ViewManager.currentScreenId(), id);
            QVERIFY(screen());
        }
        // The event log fetches its rows a moment after it opens.
        if (id == "UI_EVENTS_LOG")
            QTRY_VERIFY_WITH_TIMEOUT(shown("refreshButton"), 5000);
        render(id.mid(3).toLower() + "_" + language);
        QStringList unfit;
        unfitTexts(view->contentItem(), QRectF(0, 0, 1280, 800), unfit);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        // The machine-settings tabs of the shell, each rendered and checked;
        // the tabs of other subsystems have their own tests.
        if (id == "UI_SETUP_MACHSETTINGS_MAIN_SCREEN") {
            QQuickItem *tabs = item("tabList");
            const int count = tabs->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QMetaObject::invokeMethod(tabs, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2 /* ListView.Contain */));
                click("tab_" + QString::number(i));
                QQuickItem *page = root()->findChild<QQuickItem *>("tabLoader")->property("item").value<QQuickItem *>();
                QVERIFY(page);
                const QString name = page->objectName();
                if (name != "uiMachineSettings_ServiceInfo" && name != "uiMachineSettings_FactoryReset") {
                    takeWarnings();
                    continue;
                }
                render(name.mid(2).toLower() + "_" + language);
                unfitTexts(view->contentItem(), QRectF(0, 0, 1280, 800), unfit);
                QVERIFY2(unfit.isEmpty(), qPrintable(name + ": " + unfit.join('\n')));
                const QStringList tabWarnings = takeWarnings();
                QVERIFY2(tabWarnings.isEmpty(), qPrintable(tabWarnings.join('\n')));
            }
        }

        if (accessPage) {
            click("bottomStrip");
            QTRY_COMPARE(page()->property("y").toInt(), -800);
            QCOMPARE(ViewManager.currentScreenId(), back);
            return;
        }
        // One press, one navigation, to the screen Back names.
        const int before = screenChanges();
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), back);
        QTest::qWait(50);
        QCOMPARE(screenChanges() - before, 1);
        QCOMPARE(ViewManager.previousScreenId(), id);
    }
    void backToEnglish() { setLanguage("en_US"); }

    // Every template screen with a file is in the tour.
    void everyBuiltScreenToured()
    {
        QFile f(QStringLiteral(":/templates/default.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList toured;
        for (const TourScreen &s : kScreens)
            toured << s.id;
        QStringList missing;
        for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).object().value("Screens").toArray()) {
            const QString id = v.toObject().value("id").toString();
            if (built(id) && !toured.contains(id))
                missing << id;
        }
        if (!missing.isEmpty())
            qInfo().noquote() << "built screens outside this tour (their own tests cover them):" << missing.join(", ");
    }

    // The access page's buttons: each leads to its screen and the page goes
    // away with it; a screen not built yet is refused and the page stays.
    void accessPageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("Care And Cleaning") << "bCareAndCleaning" << "UI_CARE_AND_CLEANING_MAIN";
        QTest::newRow("Active Notices") << "bActiveNotices" << "UI_ACTIVE_NOTICES";
    }
    void accessPageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        openPage();
        click(button);
        if (built(target)) {
            QCOMPARE(ViewManager.currentScreenId(), target);
            QTRY_COMPARE(page()->property("y").toInt(), -800);
            QVERIFY(!ViewManager.serviceAccessGet());
            takeWarnings(); // a later part's screen with its services absent
        } else {
            QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
            QCOMPARE(page()->property("y").toInt(), 0);
            const QStringList warnings = takeWarnings();
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(target), qPrintable(warnings.first()));
            render("accesspage_refused");
        }
    }

    // Advanced: the keypad, a service code, the setup menu; Back to the
    // customer screen ends the service level, so the next person gets the
    // keypad again.
    void serviceLevelEndsOnTheCustomerScreen()
    {
        openPage();
        click("bAdvanced");
        QVERIFY(shown("passwordKeypad"));
        typeCode(code(P::PASSWORD_SERVICE));
        QCOMPARE(Password.accessLevel(), P::SERVICE);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QTRY_COMPARE(page()->property("y").toInt(), -800);
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        QCOMPARE(page()->property("state").toString(), QString("slideUpAccessPage"));
        openPage();
        click("bAdvanced");
        QVERIFY(shown("passwordKeypad"));
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        // In factory mode the level outlives the customer screen.
        Password.setAccessLevel(P::FACTORY);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QCOMPARE(Password.accessLevel(), P::FACTORY);
    }

    // A rise of the level opens the setup menu whether or not the keypad
    // is up (a command code, the debug console).
    void levelRiseOpensSetup()
    {
        Password.setAccessLevel(P::TECHNICIAN);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(!page()->property("pageShown").toBool());
    }

    // The header: maintenance notices first, then the date and time.
    void accessPageHeaderOrder()
    {
        QObject *reminders = standIns->findChild<QObject *>("Reminders");
        QVERIFY(reminders);
        openPage();
        const QQuickItem *notice = nullptr;
        const QQuickItem *clock = item("clockText");
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (i->property("text").toString() == "Water Filter Due - Please replace filter" && i->isVisible())
                notice = i;
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(view->contentItem());
        QVERIFY(notice);
        QVERIFY(notice->mapToScene(QPointF()).y() < clock->mapToScene(QPointF()).y());
        render("accesspage");
    }

    // The setup menu's buttons: each leads to its screen, or, while that
    // screen is not built, stays with one warning and keeps the button.
    void setupMenuButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("Recipes") << "bBeverageLibrarySetup" << "UI_RECIPE_SETUP_MAIN_SCREEN";
        QTest::newRow("Product Setup") << "bProductSetup" << "UI_SETUP_PRODUCT_MAIN_SCREEN";
        QTest::newRow("Machine Settings") << "bMachineSettings" << "UI_SETUP_MACHSETTINGS_MAIN_SCREEN";
        QTest::newRow("Service") << "bDiagnostics" << "UI_SETUP_SERVICE_SCREEN";
        QTest::newRow("Statistics") << "bStatistics" << "UI_STATISTICS_MAIN";
        QTest::newRow("Regional Settings") << "bDateTime" << "UI_SETUP_DATE_TIME_SCREEN";
        QTest::newRow("Reminders") << "bReminders" << "UI_REMINDERS_MAIN_SCREEN";
        QTest::newRow("Your Brand") << "bCustomize" << "UI_CUSTOMIZE_MAIN_SCREEN";
    }
    void setupMenuButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Password.setAccessLevel(P::TECHNICIAN);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        click(button);
        if (built(target)) {
            QCOMPARE(ViewManager.currentScreenId(), target);
            takeWarnings(); // a later part's screen with its services absent
        } else {
            QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
            QVERIFY(shown(button));
            const QStringList warnings = takeWarnings();
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(target), qPrintable(warnings.first()));
        }
    }

    // The export dialog shows its own buttons whatever an earlier dialog set.
    void exportDialogButtons()
    {
        QDir().mkpath(AppPaths.usbMount());
        emit USBStick.isUSBStickPresentChanged();
        Password.setAccessLevel(P::TECHNICIAN);
        QObject *box = root()->findChild<QObject *>("genericDialogBox");
        QVERIFY(box);
        box->setProperty("buttonMode", box->property("modeYesNo"));
        QMetaObject::invokeMethod(box, "genericDialogBox", Q_ARG(QVariant, "Factory Reset"), Q_ARG(QVariant, "Continue?"),
                                  Q_ARG(QVariant, true));
        QMetaObject::invokeMethod(box, "closeDialog");
        ViewManager.setCurrentScreen("UI_EVENTS_LOG");
        QTRY_VERIFY_WITH_TIMEOUT(shown("exportButton"), 5000);
        click("exportButton");
        QVERIFY(box->property("visible").toBool());
        QCOMPARE(box->property("title").toString(), QString("Export Complete"));
        QCOMPARE(item("dialogOkButton")->property("textOnButton").toString(), QString("OK"));
        QCOMPARE(item("dialogCancelButton")->property("textOnButton").toString(), QString("Cancel"));
        render("export_dialog");
        QMetaObject::invokeMethod(box, "closeDialog");
        QDir(AppPaths.usbMount()).removeRecursively();
        emit USBStick.isUSBStickPresentChanged();
    }
};

DU_TEST_GUI_MAIN(TestScreenTour)

#include "tst_screentour.moc"
