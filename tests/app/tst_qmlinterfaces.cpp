// What the QML screens see: a file that imports every registered module and
// reads every context property loads without an error or a warning.
#include "QmlInterfaces.h"
#include "TestRoot.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestQmlInterfaces : public QObject
{
    Q_OBJECT
    QQmlEngine *engine = nullptr;

    QObject *load(const QByteArray &qml, QString *errors)
    {
        QQmlComponent component(engine);
        component.setData(qml, QUrl::fromLocalFile(TestRoot::root() + "/probe.qml"));
        QObject *object = component.create();
        *errors = component.errorString();
        return object;
    }

private slots:
    void initTestCase()
    {
        engine = new QQmlEngine(this);
        QmlInterfaces::registerAll(engine, QCoreApplication::applicationDirPath());
        g_previous = qInstallMessageHandler(capture);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void everythingLoadsCleanly()
    {
        QByteArray qml = "import QtQuick 2.12\n";
        for (const QString &module : QmlInterfaces::creatableTypeModules())
            qml += "import " + module.toUtf8() + " 1.0\n";
        for (const auto &type : QmlInterfaces::uncreatableTypes())
            qml += "import " + type.first.toUtf8() + " 1.0\n";
        qml += "QtObject {\n    property var seen: [";
        QStringList reads;
        for (const QString &name : QmlInterfaces::contextPropertyNames())
            reads << name;
        qml += reads.join(", ").toUtf8() + "]\n";
        for (const QString &module : QmlInterfaces::creatableTypeModules())
            qml += "    property var made" + module.toUtf8() + ": " + module.toUtf8() + " {}\n";
        qml += "}\n";

        g_messages.clear();
        QString errors;
        QScopedPointer<QObject> object(load(qml, &errors));
        QVERIFY2(object, qPrintable(errors + "\n" + qml));
        QCOMPARE(g_messages, QStringList());
        const QVariantList seen = object->property("seen").toList();
        QCOMPARE(seen.size(), QmlInterfaces::contextPropertyNames().size());
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(seen[i].isValid() && !seen[i].isNull(), qPrintable(QmlInterfaces::contextPropertyNames()[i]));
    }

    void contextProperties()
    {
        const QStringList names = QmlInterfaces::contextPropertyNames();
        // The fixed order of the ones that exist so far.
        QCOMPARE(names, QStringList({"AppPaths", "DisplayLink", "AppVersion", "USBStick", "ImportExport", "ProductController", "RecipeController", "ControlBoard", "ScreenCapture", "EventLog", "DateTime",
                                     "EventManager", "DrinkMetrics", "DemoMode", "Password", "LocaleClass", "ViewManager", "ViewManagerUtility", "InstallPath", "Model", "HopperManager", "DigitalGPIO",
                                     "CustomizeUI", "Vending", "ServiceInfo", "BeverageManager", "AutoBrew", "SysMonitor"}));
        const QString installPath = engine->rootContext()->contextProperty("InstallPath").toString();
        QCOMPARE(installPath, "file://" + QCoreApplication::applicationDirPath() + "/");
    }

    void screensReadServices()
    {
        QString errors;
        g_messages.clear();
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
        QCOMPARE(g_messages, QStringList());
        QCOMPARE(object->property("width").toInt(), 1280);
        QCOMPARE(object->property("timeout").toInt(), 60);
        QCOMPARE(object->property("portrait").toBool(), false);
        QCOMPARE(object->property("windows").toBool(), false);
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
        QTest::newRow("Product_c") << "Product_c" << "Error";
        QTest::newRow("Recipe_c") << "Recipe_c" << "Error";
        QTest::newRow("Locale_c") << "Locale_c" << "Locale enums";
    }

    void uncreatableTypesSayWhy()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);
        QString errors;
        QScopedPointer<QObject> object(load("import QtQuick 2.12\nimport " + type.toUtf8() + " 1.0\n" + type.toUtf8() + " {}\n",
                                            &errors));
        QVERIFY(!object);
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }

    // Every uncreatable type the program registers is in the table above.
    void noUncreatableTypeUnlisted()
    {
        QStringList registered;
        for (const auto &type : QmlInterfaces::uncreatableTypes())
            registered << type.first;
        QCOMPARE(registered, QStringList({"Product_c", "Recipe_c", "Locale_c"}));
    }
};

DU_TEST_GUI_MAIN(TestQmlInterfaces)
#include "tst_qmlinterfaces.moc"
