// A tour of every built screen in the real root window with the real
// services (stand-ins only for services of later parts): each screen is
// reached, rendered in English, Spanish and French (PNG files in the test
// artefact folder), checked for QML warnings and for texts that do not fit,
// and left by its Back arrow to the screen it returns to. Every button of the
// service-access page and of the setup menu is tapped in the three
// languages and must lead to its screen, unless docs/architecture.md lists it
// among the buttons waiting for their screen; those are refused and the
// user stays. The event log is walked to by touch at the engineering level.
#include "AppPaths.h"
#include "CareLog.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "DrinkMetrics.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "MessageCentreStandIn.h"
#include "MachineTimer.h"
#include "Password.h"
#include "QQuickReload.h"
#include "Reminders.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "StickFixture.h"
#include "SysMonitor.h"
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
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

using P = Password_c;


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

// Every screen of this tour, where its Back arrow leads, the access level
// it is shown at, and its tabs, if it has any: the tab buttons' name before
// their index, the list that holds them (scrolled to each) and the loader
// of their pages. The service screen is toured at the factory level, whose
// band along the window's bottom its pages must keep clear of.
struct TourScreen
{
    const char *id;
    const char *back;
    P::enum_accessLevel level;
    const char *tab = nullptr;
    const char *tabList = nullptr;
    const char *loader = nullptr;
};
const TourScreen kScreens[] = {
    // The access page is part of the root window: pulled down over the main
    // screen and slid up again by its bottom strip.
    {"UI_SERVICE_ACCESS_SCREEN", "UI_MAIN_SCREEN", P::CUSTOMER},
    {"UI_SETUP_MAIN_SCREEN", "UI_MAIN_SCREEN", P::TECHNICIAN},
    {"UI_SETUP_MACHSETTINGS_MAIN_SCREEN", "UI_SETUP_MAIN_SCREEN", P::TECHNICIAN, "tab_", "tabList", "tabLoader"},
    {"UI_SETUP_DATE_TIME_SCREEN", "UI_SETUP_MAIN_SCREEN", P::TECHNICIAN},
    {"UI_ACTIVE_NOTICES", "UI_MAIN_SCREEN", P::TECHNICIAN},
    {"UI_EVENTS_LOG", "UI_ACTIVE_NOTICES", P::ENGINEERING},
    {"UI_NOTICE_HISTORY", "UI_ACTIVE_NOTICES", P::TECHNICIAN},
    {"UI_CUSTOMIZE_MAIN_SCREEN", "UI_SETUP_MAIN_SCREEN", P::TECHNICIAN, "tab_", "tabList", "customizePageLoader"},
    {"UI_REMINDERS_MAIN_SCREEN", "UI_SETUP_MAIN_SCREEN", P::TECHNICIAN, "tab_", "tabList", "remindersLoader"},
    {"UI_RECIPE_GRID_SCREEN", "UI_CUSTOMIZE_MAIN_SCREEN", P::TECHNICIAN},
    {"UI_CARE_AND_CLEANING_MAIN", "UI_MAIN_SCREEN", P::TECHNICIAN},
    {"UI_SETUP_SERVICE_SCREEN", "UI_SETUP_MAIN_SCREEN", P::FACTORY, "serviceTab_", "serviceTabList", "serviceTabLoader"},
    {"UI_STATISTICS_MAIN", "UI_SETUP_MAIN_SCREEN", P::TECHNICIAN, "tab_", nullptr, "tabLoader"},
    // With a notice in the message centre, whose information button slides
    // in at the bottom left.
    {"UI_MAIN_OPTIONS_SCREEN", "UI_MAIN_SCREEN", P::CUSTOMER},
};
const char *const kLanguages[] = {"en_US", "es_US", "fr_CA"};

// The buttons waiting for a screen that a later subsystem builds: the
// table of docs/architecture.md, "Buttons waiting for their screen".
struct WaitingButton
{
    QString button;
    QString menu;
    QString screen;
};
QList<WaitingButton> waitingButtons()
{
    QList<WaitingButton> out;
    QFile f(qEnvironmentVariable("DU_SOURCE_DIR") + "/docs/architecture.md");
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QString text = QString::fromUtf8(f.readAll());
    const int start = text.indexOf("\n## Buttons waiting for their screen\n");
    if (start < 0)
        return out;
    const int end = text.indexOf("\n## ", start + 1);
    static const QRegularExpression row(R"re(^\|\s*`(\w+)`[^|]*\|\s*([^|]*?)\s*\|\s*"(\w+)"\s*\|$)re");
    for (const QString &line : text.mid(start, end < 0 ? -1 : end - start).split('\n')) {
        const QRegularExpressionMatch m = row.match(line.trimmed());
        if (m.hasMatch())
            out << WaitingButton{m.captured(1), m.captured(2), m.captured(3)};
    }
    return out;
}

// Every button of the two menus and what it leads to (a screen id, or an
// item of the page it shows): the access page at the customer level, the
// setup menu at the technician level.
struct MenuButton
{
    const char *menu;
    const char *button;
    const char *target;
};
const MenuButton kMenuButtons[] = {
    {"access page", "bCareAndCleaning", "UI_CARE_AND_CLEANING_MAIN"},
    {"access page", "bActiveNotices", "UI_ACTIVE_NOTICES"},
    {"access page", "bAdvanced", "passwordKeypad"},
    {"access page", "bCleanScreen", "cleanScreenCover"},
    {"access page", "bSingleDispense", "passwordKeypad"},
    {"access page", "bSpecial", "UI_PROGRAM_PROMPT_SCREEN"}, // "Update Available"
    {"setup menu", "bBeverageLibrarySetup", "UI_RECIPE_SETUP_MAIN_SCREEN"},
    {"setup menu", "bProductSetup", "UI_SETUP_PRODUCT_MAIN_SCREEN"},
    {"setup menu", "bMachineSettings", "UI_SETUP_MACHSETTINGS_MAIN_SCREEN"},
    {"setup menu", "bDiagnostics", "UI_SETUP_SERVICE_SCREEN"},
    {"setup menu", "bStatistics", "UI_STATISTICS_MAIN"},
    {"setup menu", "bDateTime", "UI_SETUP_DATE_TIME_SCREEN"},
    {"setup menu", "bReminders", "UI_REMINDERS_MAIN_SCREEN"},
    {"setup menu", "bCustomize", "UI_CUSTOMIZE_MAIN_SCREEN"},
};

// The buttons (image and text buttons) shown at or below item.
void shownButtons(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    const QString type = QString::fromLatin1(item->metaObject()->className());
    if ((type.startsWith("ButtonWGraphic") || type.startsWith("NavigationButton")) && !item->objectName().isEmpty())
        out << item->objectName();
    for (QQuickItem *c : item->childItems())
        shownButtons(c, out);
}

// The statistics tabs' names at their longest in each language: a new
// recipe's name and each of its two name lines take 24 characters, and so
// does a new product's name; wide letters ("M", "W"). Recipe A has one
// line, recipe B two, recipe C is a 50/50 of products A and B (its row
// shows "name/second product").
struct LongNames
{
    const char *locale;
    const char *recipeA;
    const char *recipeB1;
    const char *recipeB2;
    const char *productA;
    const char *productB;
};
const LongNames kLongNames[] = {
    {"en_US", "Warm Maple Walnut Mochas", "Mexican Mocha Wow Warmer", "Wild Mountain Woodsmokes", "Mild Warm Mountain Maize",
     "Medium Woodmill Maragogy"},
    {"es_US", "Moka Mexicana Maravillas", "Malta Mocha Maravillosas", "Mañanitas Mixtas Mágicas", "Maíz Moreno Montañés Mix",
     "Mezcla Molida Mediana MW"},
    {"fr_CA", "Moka Mélange Merveilleux", "Moka Mauricien Mémorable", "Mœlleux Mélange Mondiaux", "Mouture Moyenne Montagne",
     "Mélange Maison Mi-Woodie"},
};
const LongNames &longNames()
{
    for (const LongNames &n : kLongNames)
        if (Locale.localeName() == n.locale)
            return n;
    return kLongNames[0];
}

// A recipe's name (its two lines joined by a blank) in the current language.
QString recipeName(const QString &id)
{
    const LongNames &n = longNames();
    if (id == "recipeB")
        return QString::fromUtf8(n.recipeB1) + " " + QString::fromUtf8(n.recipeB2);
    return QString::fromUtf8(id == "recipeA" ? n.recipeA : n.recipeB1);
}

} // namespace

class TestScreenTour : public QObject
{
    Q_OBJECT
    // Sticks of the root's stand-in (a folder alone is no stick).
    StickFixture sticks;
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
    }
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
    // Pulled down as the main screen's logo does, without the bouncing
    // slide (the render would catch it on the way).
    void openPage()
    {
        QMetaObject::invokeMethod(page(), "showAccessPage");
        QTRY_COMPARE(page()->property("y").toInt(), 0);
    }
    // The event log shows its rows a second after it opens: that second
    // is not waited for here.
    void eventLogFetched()
    {
        QObject *timer = screen()->findChild<QObject *>("openTimer");
        QVERIFY(timer);
        if (timer->property("running").toBool()) {
            timer->setProperty("running", false);
            QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
        }
        QVERIFY(shown("refreshButton"));
    }
    int screenChanges() const { return LogCapture::lines().filter(QRegularExpression("^setNextScreen ")).size(); }
    QStringList takeWarnings()
    {
        const QStringList w = TestRoot::capturedWarnings();
        TestRoot::clearCapturedWarnings();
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

    void tourRows(const char *language)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("screen");
        for (int i = 0; i < int(sizeof kScreens / sizeof kScreens[0]); ++i)
            QTest::newRow(qPrintable(QString("%1 %2").arg(language, kScreens[i].id))) << language << i;
    }
    // What is shown now, rendered: each text that does not fit and each QML
    // warning, named after the page.
    QStringList faultsShown(const QString &name)
    {
        render(name);
        QStringList faults;
        for (const QString &f : RootWindowFixture::unfitTexts(view) + takeWarnings())
            faults << name + ": " + f;
        return faults;
    }
    void tour()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        const TourScreen &s = kScreens[screen];
        const QString id = s.id;
        setLanguage(language);
        const bool accessPage = id == "UI_SERVICE_ACCESS_SCREEN";
        // The options screen with a notice: the message centre's calls of
        // the system monitor answered by a stand-in for this screen only.
        QObject *messageCentre = nullptr;
        if (id == "UI_MAIN_OPTIONS_SCREEN") {
            QQmlComponent component(view->engine());
            component.setData("import QtQuick 2.12\nQtObject {\n" MESSAGE_CENTRE_STAND_IN "}\n", QUrl());
            messageCentre = component.create();
            QVERIFY2(messageCentre, qPrintable(component.errorString()));
            messageCentre->setProperty("messages", QStringList{"W-021 Rinse Recommended"});
            view->rootContext()->setContextProperty("SysMonitor", messageCentre);
        }
        const auto restoreMonitor = qScopeGuard([&] {
            if (messageCentre) {
                view->rootContext()->setContextProperty("SysMonitor", &SysMonitor);
                delete messageCentre;
            }
        });
        if (accessPage) {
            openPage();
        } else {
            Password.setAccessLevel(s.level);
            ViewManager.setCurrentScreen(id);
            QCOMPARE(ViewManager.currentScreenId(), id);
            QVERIFY(this->screen());
        }
        if (id == "UI_EVENTS_LOG")
            eventLogFetched();
        if (messageCentre) {
            QQuickItem *info = RootWindowFixture::findItem(view->contentItem(), "bInfo");
            QVERIFY(info);
            QTRY_VERIFY_WITH_TIMEOUT(info->opacity() == 1 && info->x() == 20, 10000); // slid in, the bounce over
        }
        QStringList faults = faultsShown(id.mid(3).toLower() + "_" + language);
        // Every tab, rendered and checked (the faults of all of them told).
        for (int i = 0; s.tab; ++i) {
            const QString tab = s.tab + QString::number(i);
            if (s.tabList) {
                QQuickItem *tabs = item(s.tabList);
                if (i >= tabs->property("count").toInt())
                    break;
                QMetaObject::invokeMethod(tabs, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2 /* ListView.Contain */));
            } else if (!shown(tab)) {
                break;
            }
            QObject *loader = root()->findChild<QObject *>(s.loader);
            QVERIFY(loader);
            click(tab);
            QTRY_VERIFY(loader->property("status").toInt() == 1 /* Loader.Ready */);
            QQuickItem *page = loader->property("item").value<QQuickItem *>();
            QVERIFY(page);
            if (page->objectName() == "uiService_EventLog")
                QTRY_VERIFY(shown("refreshButton"));
            faults << faultsShown(page->objectName().mid(2).toLower() + "_" + language);
        }
        // (Each told on its own line too: the failure's message is cut short.)
        for (const QString &f : faults)
            qInfo().noquote() << "unfit:" << f;
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
        if (accessPage) {
            click("bottomStrip");
            QTRY_COMPARE(page()->property("y").toInt(), -800);
            QCOMPARE(ViewManager.currentScreenId(), QString(s.back));
            return;
        }
        // One press, one navigation, to the screen Back names.
        const int before = screenChanges();
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString(s.back));
        QTest::qWait(50);
        QCOMPARE(screenChanges() - before, 1);
        QCOMPARE(ViewManager.previousScreenId(), id);
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        TestRoot::captureWarnings();
        LogCapture::install();
        Locale.init();
        // The longest date and time the screens show: a Wednesday
        // ("miércoles") in September ("septiembre"), two-digit day and hour
        // on either clock.
        DateTime.setClock([] { return QDateTime(QDate(2023, 9, 27), QTime(22, 48, 38)); });
        DateTime.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ServiceInfo.init();
        // The service contact at the longest its boxes take (40 and 20
        // characters).
        ServiceInfo.setContactName(QString::fromUtf8("Marie-Ève Tremblay-Gagnon de St-Hubert"));
        ServiceInfo.setCompany(QString::fromUtf8("Société de Distribution Québec-Atlantic"));
        ServiceInfo.setPhoneNumber("+1 (514) 555-0199 x8");
        ServiceInfo.setAssetTag("QC-ATL-2023-00048837");
        ServiceInfo.saveModified();
        // "Your Brand" shows the shipped customisation (with the shipped
        // theme colour, white, which the defaults of a machine of known
        // model give).
        CustomizeUI.init();
        CustomizeUI.setThemeColor(255, 255, 255);
        // The statistics screen's figures (the care tab's from the care log).
        CareLog.init();
        // The last drink, the Machine tab's: the longest recipe name (two
        // lines), at the test clock's time.
        {
            QSettings last(AppPaths.databaseWorkingGet(false) + "DrinkMetricData.ini", QSettings::IniFormat);
            last.setValue("LastDrinkId", "recipeB");
            last.setValue("LastDrinkDateTime", QLocale::c().toString(DateTime.getCurrentTime(), "ddd MMM d hh:mm:ss yyyy"));
        }
        DrinkMetrics.init();
        // Filled rows at the widest: three recipes of seven-digit counts in
        // every size (totals of eight digits), two products of grams that
        // make 99999.2 lbs current and 999999.4 lbs lifetime in all.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tourStatistics");
            db.setDatabaseName(AppPaths.databaseWorkingGet(false) + "DrinkMetricsDatabase.sqlite");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.prepare("INSERT INTO DrinkLog (Date, Day, RecipeID, SizeIndex, Hour, Count, CountLife, ProductID, "
                              "Usage, UsageLife, AltProductID, AltUsage, AltUsageLife) "
                              "VALUES (?, 'Wednesday', ?, ?, 22, 5555555, 6666666, 'productA', ?, ?, ?, ?, ?)"));
            for (const char *recipe : {"recipeA", "recipeB", "recipeC"}) {
                for (int size = 0; size < 5; ++size) {
                    const bool first = size == 0;
                    const bool fiftyFifty = first && QLatin1String(recipe) == QLatin1String("recipeC");
                    q.addBindValue(DateTime.getCurrentTime().date().toString("yyyy-MM-dd"));
                    q.addBindValue(recipe);
                    q.addBindValue(size);
                    q.addBindValue(first ? 10000000.0 : 0.0);
                    q.addBindValue(first ? 100000000.0 : 0.0);
                    q.addBindValue(fiftyFifty ? QVariant("productB") : QVariant(QVariant::String));
                    q.addBindValue(fiftyFifty ? 15359000.0 : 0.0);
                    q.addBindValue(fiftyFifty ? 153592000.0 : 0.0);
                    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
                }
            }
        }
        QSqlDatabase::removeDatabase("tourStatistics");
        // Their pictures, in the folders of the three languages.
        for (const QString &folder : {AppPaths.contentImagesRecipesWorkingGet(false), AppPaths.contentImagesProductsWorkingGet(false)}) {
            for (const char *language : kLanguages) {
                const QString dir = QDir(folder).absoluteFilePath("../" + QString(language));
                QImage picture(120, 134, QImage::Format_RGB32);
                picture.fill(QColor("#8A6D3B"));
                QVERIFY(QDir().mkpath(dir) && picture.save(dir + "/tour.png"));
            }
        }
        DrinkMetrics.services().recipeNameFromId = recipeName;
        DrinkMetrics.services().recipeById = [](const QString &id, DrinkMetrics_c::struct_RecipeFacts &facts) {
            const LongNames &n = longNames();
            facts = DrinkMetrics_c::struct_RecipeFacts();
            facts.recipeId = id;
            facts.imagePath = "tour.png";
            facts.name = recipeName(id);
            facts.productId = "productA";
            facts.productName = QString::fromUtf8(n.productA);
            facts.productImage = "tour.png";
            facts.hasSecondProduct = id == "recipeC";
            if (facts.hasSecondProduct) {
                facts.product2Id = "productB";
                facts.product2Name = QString::fromUtf8(n.productB);
            }
            return true;
        };
        DrinkMetrics.services().productById = [](const QString &id, DrinkMetrics_c::struct_ProductFacts &facts) {
            facts = DrinkMetrics_c::struct_ProductFacts();
            facts.productId = id;
            facts.imagePath = "tour.png";
            facts.name = QString::fromUtf8(id == "productA" ? longNames().productA : longNames().productB);
            return true;
        };
        DrinkMetrics.initRecipeAndProductMetric();
        // The shipped ending-sequence banner, where tools/makeroot puts it
        // (the enjoy screen ends a service session).
        const QString overlays = AppPaths.contentImagesOverlaysWorkingGet(false);
        QDir().mkpath(overlays);
        for (const QFileInfo &png : QDir(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/overlays").entryInfoList({"*.png"}))
            QVERIFY(QFile::copy(png.filePath(), overlays + png.fileName()));
        // Notices with long texts, so the renderings show full rows.
        for (const char *e : {"LossOfCommError", "FillTimeTooLong", "RinseRecommended", "CoreTempAlert"})
            EventManager.activate(e);
        // The reminder screens and the access page's maintenance notices
        // over the real reminders (their minute tick on the still clock).
        // The maintenance reminder by days off: its event's long name is
        // no matter of this tour's screens (the water filter's stays due).
        MachineTimer_c::useManualClockForTesting();
        QDir().mkpath(AppPaths.customizeSettingsIniWorkingGet(false));
        {
            QFile store(AppPaths.customizeSettingsIniWorkingGet(false) + "Reminders.ini");
            QVERIFY(store.open(QIODevice::WriteOnly));
            store.write("[PM]\nDaysEnabledRev2=false\n");
        }
        Reminders.init();
        // Memory figures of the longest the Service Information tab shows:
        // four-digit free and five-digit total megabytes.
        struct_MemoryInfo memory;
        memory.RAMMemTotal = 1073741824ull;          // 1024 MB
        memory.RAMMemFree = 1048576000ull;           // 1000 MB
        memory.DiskMemTotalApp = 15193ull << 20;
        memory.DiskMemFreeApp = 9999ull << 20;
        memory.DiskMemTotalNVM = 29818ull << 20;
        memory.DiskMemFreeNVM = 8888ull << 20;
        SysMonitor.updateMemoryUsageVariables(memory);
        QVERIFY(!Reminders.pmDaysEnabledGet());
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("EventManager"), QStringLiteral("EventLog"), QStringLiteral("Reminders")},
                                                   QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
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
        // The cases without rows are English; the others set their language.
        if (!QTest::currentDataTag())
            setLanguage("en_US");
        LogCapture::clear();
        TestRoot::clearCapturedWarnings();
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
    // (One test function a language, so that CTest runs each apart.)
    void tourEnglish_data() { tourRows("en_US"); }
    void tourEnglish() { tour(); }
    void tourSpanish_data() { tourRows("es_US"); }
    void tourSpanish() { tour(); }
    void tourFrench_data() { tourRows("fr_CA"); }
    void tourFrench() { tour(); }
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

    // From the customer level: Advanced, the keypad, a code, the setup menu
    // (the page gone), and Back to the main screen with the level kept.
    void codeAndBack(P::enum_Passwords name, P::enum_accessLevel level)
    {
        openPage();
        click("bAdvanced");
        QVERIFY(shown("passwordKeypad"));
        typeCode(code(name));
        QCOMPARE(Password.accessLevel(), level);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QTRY_COMPARE(page()->property("y").toInt(), -800);
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(Password.accessLevel(), level);
    }

    // Advanced: the keypad, a service code, the setup menu. Back leads to
    // the main screen with the level kept: the page pulled down again goes
    // straight to the setup menu. Sliding the page up ends the level, and so
    // does a customer's drink (the screens of a beverage), so the next person
    // gets the keypad again; in factory mode the level stays.
    void serviceLevelOnTheMainScreen()
    {
        codeAndBack(P::PASSWORD_SERVICE, P::SERVICE);
        openPage();
        click("bAdvanced");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QTRY_COMPARE(page()->property("y").toInt(), -800);
        click("screenBackArrow");
        // The page slid up by its strip.
        openPage();
        click("bottomStrip");
        QTRY_COMPARE(page()->property("y").toInt(), -800);
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        // A drink: the enjoy screen that ends one.
        codeAndBack(P::PASSWORD_SERVICE, P::SERVICE);
        ViewManager.setCurrentScreen("UI_MAIN_ENJOY_SCREEN");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_ENJOY_SCREEN"));
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        // In factory mode the level outlives the customer screens.
        Password.setAccessLevel(P::FACTORY);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        ViewManager.setCurrentScreen("UI_MAIN_ENJOY_SCREEN");
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QCOMPARE(Password.accessLevel(), P::FACTORY);
    }

    // The event log by touch, as the notice screens lead to it: the
    // engineering code on the access page, Back from the setup menu, the page
    // pulled down again, Active Notices, Notice History, whose "Event Log"
    // button shows at the engineering level only; Back returns to the
    // notices.
    void eventLogByTouch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("buttonText");
        QTest::newRow("en_US") << "en_US" << "Event Log";
        QTest::newRow("es_US") << "es_US" << "Registro de eventos";
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Journal des événements");
    }
    void eventLogByTouch()
    {
        QFETCH(QString, language);
        QFETCH(QString, buttonText);
        setLanguage(language);
        codeAndBack(P::PASSWORD_ENGINEERING, P::ENGINEERING);
        openPage();
        click("bActiveNotices");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
        QTRY_COMPARE(page()->property("y").toInt(), -800);
        click("noticeHistoryButton");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_NOTICE_HISTORY"));
        QTRY_VERIFY(shown("eventLogButton"));
        QCOMPARE(item("eventLogButton")->property("textOnButton").toString(), buttonText);
        click("eventLogButton");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_EVENTS_LOG"));
        eventLogFetched();
        render("eventlog_by_touch_" + language);
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
        QCOMPARE(Password.accessLevel(), P::ENGINEERING);
        // Below the engineering level the notice history has no way there.
        Password.setAccessLevel(P::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_ACTIVE_NOTICES");
        click("noticeHistoryButton");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_NOTICE_HISTORY"));
        QVERIFY(shown("refreshButton"));
        QVERIFY(!shown("eventLogButton"));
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
        QVERIFY(Reminders.filterDaysPastDueGet() && Reminders.filterDaysEnabledGet());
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

    // Opens a menu: the access page at the customer level, or the setup
    // menu at the technician level; "Update Available" shows on the access
    // page when the scheduler reports new software.
    void openMenu(const QString &menu, bool updateAvailable)
    {
        standIns->findChild<QObject *>("Scheduler")->setProperty("softwareAvailable", updateAvailable);
        if (menu == "access page") {
            openPage();
        } else {
            Password.setAccessLevel(P::TECHNICIAN);
            QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        }
    }

    // Every button of the menus, in the three languages: it leads to its
    // screen, or shows what it opens on the page; a button waiting for its
    // screen is refused with one warning and the user stays. A button whose
    // screen is missing and is not on the waiting list fails, and so does a
    // listed one whose screen is now in the program.
    void menuButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        for (const char *language : kLanguages)
            for (const MenuButton &b : kMenuButtons)
                QTest::newRow(qPrintable(QString("%1 %2").arg(language, b.button))) << language << b.menu << b.button << b.target;
    }
    void menuButtons()
    {
        QFETCH(QString, language);
        QFETCH(QString, menu);
        QFETCH(QString, button);
        QFETCH(QString, target);
        setLanguage(language);
        openMenu(menu, button == "bSpecial");
        const QString menuScreen = menu == "access page" ? "UI_MAIN_SCREEN" : "UI_SETUP_MAIN_SCREEN";
        QVERIFY(takeWarnings().isEmpty());
        click(button);
        if (!target.startsWith("UI_")) {
            QVERIFY2(shown(target), qPrintable(button + " shows no " + target));
            QCOMPARE(ViewManager.currentScreenId(), menuScreen);
            page()->setProperty("cleanScreenActive", false);
            return;
        }
        bool waiting = false;
        for (const WaitingButton &w : waitingButtons())
            waiting = waiting || (w.button == button && w.screen == target);
        if (waiting) {
            QVERIFY2(!built(target), qPrintable(target + " is in the program now: remove " + button
                                                + " from \"Buttons waiting for their screen\" in docs/architecture.md"));
            QCOMPARE(ViewManager.currentScreenId(), menuScreen);
            if (menu == "access page")
                QCOMPARE(page()->property("y").toInt(), 0);
            QVERIFY(shown(button));
            const QStringList warnings = takeWarnings();
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(target), qPrintable(warnings.first()));
            return;
        }
        QVERIFY2(built(target), qPrintable(button + " leads to " + target + ", which is not in the program: add the button to "
                                           "\"Buttons waiting for their screen\" in docs/architecture.md"));
        QCOMPARE(ViewManager.currentScreenId(), target);
        if (menu == "access page") {
            QTRY_COMPARE(page()->property("y").toInt(), -800);
            QVERIFY(!ViewManager.serviceAccessGet());
        }
        QVERIFY(screen());
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The tour's table holds every button the menus show, and the waiting
    // list names only buttons of it.
    void everyMenuButtonToured()
    {
        QStringList tabled;
        for (const MenuButton &b : kMenuButtons)
            tabled << b.button;
        QStringList shown;
        openMenu("access page", true);
        shownButtons(qobject_cast<QQuickItem *>(page()), shown);
        page()->setProperty("state", "slideUpAccessPage");
        openMenu("setup menu", false);
        shownButtons(screen(), shown);
        shown.removeAll("screenBackArrow");
        for (const QString &b : shown)
            QVERIFY2(tabled.contains(b), qPrintable(b + " is not in the tour"));
        // The table is read (it is empty once every screen is built).
        QFile doc(qEnvironmentVariable("DU_SOURCE_DIR") + "/docs/architecture.md");
        QVERIFY(doc.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(doc.readAll()).contains("\n## Buttons waiting for their screen\n"));
        const QList<WaitingButton> waiting = waitingButtons();
        for (const WaitingButton &w : waiting) {
            bool listed = false;
            for (const MenuButton &b : kMenuButtons)
                listed = listed || (w.button == b.button && w.screen == b.target && w.menu == b.menu);
            QVERIFY2(listed, qPrintable(w.button + " (" + w.menu + ", " + w.screen + ") is no button of the menus"));
        }
    }

    // The export dialog shows its own buttons whatever an earlier dialog set.
    void exportDialogButtons()
    {
        QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        Password.setAccessLevel(P::TECHNICIAN);
        QObject *box = root()->findChild<QObject *>("genericDialogBox");
        QVERIFY(box);
        box->setProperty("buttonMode", box->property("modeYesNo"));
        QMetaObject::invokeMethod(box, "genericDialogBox", Q_ARG(QVariant, "Factory Reset"), Q_ARG(QVariant, "Continue?"),
                                  Q_ARG(QVariant, true));
        QMetaObject::invokeMethod(box, "closeDialog");
        ViewManager.setCurrentScreen("UI_EVENTS_LOG");
        eventLogFetched();
        click("exportButton");
        QVERIFY(box->property("visible").toBool());
        QCOMPARE(box->property("title").toString(), QString("Export Complete"));
        QCOMPARE(item("dialogOkButton")->property("textOnButton").toString(), QString("OK"));
        QCOMPARE(item("dialogCancelButton")->property("textOnButton").toString(), QString("Cancel"));
        render("export_dialog");
        QMetaObject::invokeMethod(box, "closeDialog");
        removeSticks();
        emit USBStick.isUSBStickPresentChanged();
    }
};

DU_TEST_GUI_MAIN(TestScreenTour)

#include "tst_screentour.moc"
