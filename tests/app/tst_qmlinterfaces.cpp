// What the QML screens see: a file that imports every registered module and
// reads every context property loads without an error or a warning.
#include "AutoClean.h"
#include "CareCleaning.h"
#include "LogCapture.h"
#include "MyApplication.h"
#include "QmlInterfaces.h"
#include "SwiperStyle.h"
#include "TestRoot.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

namespace {

// Warnings and errors only.
bool noDebugOrInfo(QtMsgType type, const QMessageLogContext &, QString &)
{
    // Returning true keeps a message, so critical and fatal messages count along with warnings.
    // Debug and info chatter from the services would otherwise break the comparisons with an empty
    // list.
    return type != QtDebugMsg && type != QtInfoMsg;
}

} // namespace

// The slots share one engine, filled once in initTestCase. The loading tests put QML together as
// text, pass it to load(), and then check both the object and the captured log, because a failing
// binding leaves the object intact and shows up only as a warning.
class TestQmlInterfaces : public QObject
{
    Q_OBJECT
    QQmlEngine *engine = nullptr;

    // Returns null when the text does not compile or the object cannot be created. The caller owns
    // the result, hence the QScopedPointer at the call sites, and *errors is overwritten on
    // success too.
    QObject *load(const QByteArray &qml, QString *errors)
    {
        QQmlComponent component(engine);
        // The URL is only the base for relative names and the file name in error messages; no
        // probe.qml is written.
        component.setData(qml, QUrl::fromLocalFile(TestRoot::root() + "/probe.qml"));
        // The error text is read after create(), so it covers creation errors as well as compile
        // errors. The object outlives the local component.
        QObject *object = component.create();
        *errors = component.errorString();
        return object;
    }

private slots:
    void initTestCase()
    {
        engine = new QQmlEngine(this);
        // main makes the swiper style before the registrations.
        MyApplication::placeNativeSettingsBelowRoot();
        // SwiperStyle and AutoClean are global pointers that the test fills itself, with the test
        // object as parent. Cleaning, used further down, is already an object.
        SwiperStyle = new SwiperStyle_c(this);
        AutoClean = new AutoClean_c(nullptr, this);
        // The folder passed here comes back to the screens as "InstallPath", which
        // contextProperties() checks.
        QmlInterfaces::registerAll(engine, QCoreApplication::applicationDirPath());
        // Installed after the registrations, so what they log is not captured.
        LogCapture::install(LogCapture::PassOn::All, noDebugOrInfo);
    }

    void cleanupTestCase() { LogCapture::uninstall(); }

    // The QML is generated from the registration lists, so a newly registered module or property
    // is covered without editing this test.
    void everythingLoadsCleanly()
    {
        QByteArray qml = "import QtQuick 2.12\n";
        for (const QString &module : QmlInterfaces::creatableTypeModules())
            qml += "import " + module.toUtf8() + " 1.0\n";
        // These are imported but not instantiated, since creating one would fail the whole load.
        // "Locale_c", for example, adds the line "import Locale_c 1.0".
        for (const auto &type : QmlInterfaces::uncreatableTypes())
            qml += "import " + type.first.toUtf8() + " 1.0\n";
        // An unknown name in this binding does not stop the load: it raises a ReferenceError,
        // logged as a warning, and leaves the array unset.
        qml += "QtObject {\n    property var seen: [";
        QStringList reads;
        for (const QString &name : QmlInterfaces::contextPropertyNames())
            reads << name;
        qml += reads.join(", ").toUtf8() + "]\n";
        // The module name doubles as the type name. The "made" prefix keeps the property names
        // distinct and gives them the lower-case first letter QML demands.
        for (const QString &module : QmlInterfaces::creatableTypeModules())
            qml += "    property var made" + module.toUtf8() + ": " + module.toUtf8() + " {}\n";
        qml += "}\n";

        LogCapture::clear();
        QString errors;
        QScopedPointer<QObject> object(load(qml, &errors));
        // The generated text exists only in memory, so a failure prints it with the errors.
        QVERIFY2(object, qPrintable(errors + "\n" + qml));
        QCOMPARE(LogCapture::lines(), QStringList());
        const QVariantList seen = object->property("seen").toList();
        QCOMPARE(seen.size(), QmlInterfaces::contextPropertyNames().size());
        // A context property set to a null pointer reads as null without a warning, so the log
        // check alone would miss it. The join kept the order, so index i names the culprit.
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(seen[i].isValid() && !seen[i].isNull(), qPrintable(QmlInterfaces::contextPropertyNames()[i]));
    }

    void contextProperties()
    {
        const QStringList names = QmlInterfaces::contextPropertyNames();
        // The fixed order of the ones that exist so far.
        QCOMPARE(names, QStringList({"AppPaths", "DisplayLink", "AppVersion", "USBStick", "USBManager", "ImportExport", "ProductController", "RecipeController", "ControlBoard", "ScreenCapture", "EventLog", "DateTime",
                                     "EventManager", "DrinkMetrics", "DemoMode", "Password", "LocaleClass", "ViewManager", "ViewManagerUtility", "InstallPath", "Model", "HopperManager", "DigitalGPIO",
                                     "CustomizeUI", "Vending", "ServiceInfo", "BeverageManager", "AutoBrew", "BrewerCleaning", "QRCode", "TrainingMaterial", "CareLog",
                                     "Reminders", "SwiperStyle", "AutoClean", "SysMonitor", "BarcodePrinter", "QuelmLink", "QuelmLinkData", "EnergySaver", "PowerMonitor", "Scheduler", "RemoteCntl", "FileTransfer"}));
        const QString installPath = engine->rootContext()->contextProperty("InstallPath").toString();
        QCOMPARE(installPath, "file://" + QCoreApplication::applicationDirPath() + "/");
    }

    void screensReadServices()
    {
        QString errors;
        LogCapture::clear();
        // The typed properties matter: assigning undefined to an int or a string logs a warning,
        // which a var would accept silently.
        QScopedPointer<QObject> object(load(R"(import QtQuick 2.12
import ViewManagerUtility_c 1.0
import Locale_c 1.0
import Password_c 1.0
import ProductEnums 1.0
import RecipeEnums 1.0
QtObject {
    property int width: ViewManagerUtility.UI_SCREEN_WIDTH
    property int timeout: ViewManagerUtility.dialogBoxTimeout
    property bool portrait: ViewManagerUtility.portraitMode()
    property string id: ViewManager.currentScreenId
    property string settings: AppPaths.settingsIniConfig
    property bool windows: AppPaths.windowsOS
    property string nvm: AppPaths.nvmRootFolder
    property var logos: AppPaths.getLogoFileNames()
    property string menu: AppPaths.nvmMenuBaseGet()
    property var own: ViewManagerUtility_c { dialogBoxTimeout: 5 }
    property int us: Locale_c.US
    property int factory: Password_c.FACTORY
    property string language: LocaleClass.localeName
    property int products: ProductController.productModel.length
    property int carafe: RecipeEnums.SIZE_CARAFE
    property int recipes: RecipeController.recipeModel.length
})", &errors));
        QVERIFY2(object, qPrintable(errors));
        QCOMPARE(LogCapture::lines(), QStringList());
        QCOMPARE(object->property("width").toInt(), 1280);
        // Still 60 although "own" sets 5, because that value belongs to a separate instance.
        QCOMPARE(object->property("timeout").toInt(), 60);
        QCOMPARE(object->property("portrait").toBool(), false);
        QCOMPARE(object->property("windows").toBool(), false);
        // Only the end is compared, as the path in front depends on the test root.
        QVERIFY(object->property("nvm").toString().endsWith("/opt/Quelm/nvm/"));
        QVERIFY(object->property("menu").toString().endsWith("/opt/Quelm/nvm/Menu/"));
        QVERIFY(object->property("settings").toString().endsWith("/settings/"));
        QCOMPARE(object->property("us").toInt(), 0);
        QCOMPARE(object->property("factory").toInt(), 7);
        QCOMPARE(object->property("language").toString(), QString("en_US"));
        QCOMPARE(object->property("products").toInt(), 0); // not initialised here
        QCOMPARE(object->property("carafe").toInt(), 4);
        QCOMPARE(object->property("recipes").toInt(), 0);
    }

    // The uncreatable types and the text a screen gets when it tries to
    // create one, as the screens are written against them.
    void uncreatableTypesSayWhy_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");
        // The type column serves as both module and type name in the generated QML.
        QTest::newRow("Product_c") << "Product_c" << "Error";
        QTest::newRow("Recipe_c") << "Recipe_c" << "Error";
        QTest::newRow("Locale_c") << "Locale_c" << "Locale enums";
        QTest::newRow("CareCleaning_c") << "CareCleaning_c" << "Care engine enums";
        QTest::newRow("Scheduler_DayOfWeekConfigModel_c") << "Scheduler_DayOfWeekConfigModel_c" << "Error";
        QTest::newRow("AutoCleanStateMachine_c") << "AutoCleanStateMachine_c" << "RAVO State Machine Enums";
        QTest::newRow("RemoteCntl_c") << "RemoteCntl_c" << "Remote ordering enums";
    }

    void uncreatableTypesSayWhy()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);
        QString errors;
        QScopedPointer<QObject> object(load("import QtQuick 2.12\nimport " + type.toUtf8() + " 1.0\n" + type.toUtf8() + " {}\n",
                                            &errors));
        QVERIFY(!object);
        // The error string also carries the file and position, so the reason is searched for, not
        // compared whole.
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }

    // Every uncreatable type the program registers is in the table above.
    void noUncreatableTypeUnlisted()
    {
        QStringList registered;
        for (const auto &type : QmlInterfaces::uncreatableTypes())
            registered << type.first;
        // Order counts here. This list and the table rows are both kept by hand, so a new type
        // goes into both.
        QCOMPARE(registered, QStringList({"Product_c", "Recipe_c", "Locale_c", "CareCleaning_c", "Scheduler_DayOfWeekConfigModel_c", "AutoCleanStateMachine_c", "RemoteCntl_c"}));
    }

    // The care engine as the screens see it: every property of
    // "BrewerCleaning" and every enumerator of "CareCleaning_c" reads without
    // a warning; a write of careState outside the states changes nothing.
    void careEngineReads()
    {
        // The static meta object lists properties and enumerators without an instance; starting at
        // the offsets skips those inherited from QObject.
        const QMetaObject &meta = CareCleaning_c::staticMetaObject;
        QByteArray qml = "import QtQuick 2.12\nimport CareCleaning_c 1.0\nQtObject {\n    property var props: [";
        // The two operator answers have no change signal: the screens only
        // write them, so they are read in a function, not in a binding.
        QStringList reads, unnotified;
        // Binding to a property without a change signal makes the engine warn, which would fail
        // the log check below.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            (meta.property(i).hasNotifySignal() ? reads : unnotified) << "BrewerCleaning." + QString::fromLatin1(meta.property(i).name());
        QCOMPARE(unnotified, QStringList({"BrewerCleaning.ravoPromptSkip", "BrewerCleaning.ravoPromptContinue"}));
        qml += reads.join(", ").toUtf8() + "]\n";
        qml += "    function answers() { return [" + unnotified.join(", ").toUtf8() + "] }\n    property var enums: [";
        QStringList keys;
        for (int e = meta.enumeratorOffset(); e < meta.enumeratorCount(); ++e) {
            const QMetaEnum en = meta.enumerator(e);
            for (int k = 0; k < en.keyCount(); ++k)
                keys << "CareCleaning_c." + QString::fromLatin1(en.key(k));
        }
        qml += keys.join(", ").toUtf8() + "]\n";
        qml += "    property string idleName: BrewerCleaning.careStateName\n";
        qml += "    property int idle: CareCleaning_c.CARE_STATE_IDLE\n";
        qml += "    property int max: CareCleaning_c.CARE_STATE_MAX\n";
        qml += "    property int pauseDoor: CareCleaning_c.PAUSE_REASON_DOOR\n";
        // Reading the property back after the write returns the value the engine really holds.
        qml += "    function write(v) { BrewerCleaning.careState = v; return BrewerCleaning.careState }\n}\n";

        LogCapture::clear();
        QString errors;
        QScopedPointer<QObject> object(load(qml, &errors));
        QVERIFY2(object, qPrintable(errors + "\n" + qml));
        QCOMPARE(LogCapture::lines(), QStringList());
        QCOMPARE(object->property("props").toList().size(), 20);
        for (const QVariant &v : object->property("props").toList())
            QVERIFY(v.isValid());
        QVariant answers;
        // Functions declared in QML take and return QVariant when invoked from C++, so the return
        // and argument types must match that.
        QVERIFY(QMetaObject::invokeMethod(object.data(), "answers", Q_RETURN_ARG(QVariant, answers)));
        QCOMPARE(answers.toList(), QVariantList({false, false}));
        // 2 + 5 + 7 + 5 + 173 enumerators.
        const QVariantList enums = object->property("enums").toList();
        QCOMPARE(enums.size(), 192);
        for (const QVariant &v : enums)
            QVERIFY(v.isValid() && !v.isNull());
        QCOMPARE(object->property("idleName").toString(), QString("CARE_STATE_IDLE"));
        QCOMPARE(object->property("idle").toInt(), 0);
        QCOMPARE(object->property("max").toInt(), 172);
        QCOMPARE(object->property("pauseDoor").toInt(), 1);

        QSignalSpy changed(&Cleaning, &CareCleaning_c::signalCareStateChanged);
        // One value far above, one below, and 173, the first past CARE_STATE_MAX (172). Each must
        // leave state 0, idle, without a change signal.
        for (int bad : {200, -1, 173}) {
            QVariant result;
            QVERIFY(QMetaObject::invokeMethod(object.data(), "write", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, bad)));
            QCOMPARE(result.toInt(), 0);
        }
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Cleaning.careStateNameGet(), QString("CARE_STATE_IDLE"));
    }
};

DU_TEST_GUI_MAIN(TestQmlInterfaces)
#include "tst_qmlinterfaces.moc"
