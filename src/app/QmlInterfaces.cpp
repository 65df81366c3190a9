/*
 * Publishes the program's service objects and C++ types to QML from two constant tables, one of
 * context properties and one of type registrations. At start-up registerAll walks both: it puts
 * each available service on the engine's root context, then calls the registration function stored
 * in each type row. The listing functions read the same tables, so they follow a row that is added
 * or removed without further edits. The tables hold the only data kept here and nothing changes
 * them. Objects that main makes must exist before registerAll runs, because their pointers are
 * read once, during that call.
 */
#include "QmlInterfaces.h"

#include "AppPaths.h"
#include "AutoBrew.h"
#include "AutoClean.h"
#include "BeverageManager.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "ControlBoard.h"
#include "DataGroupRxResults.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "DemoMode.h"
#include "Digital_IO.h"
#include "HopperManager.h"
#include "ImportExport.h"
#include "DrinkMetricModel.h"
#include "DrinkMetrics.h"
#include "EnergySaver.h"
#include "PowerMonitor.h"
#include "Scheduler.h"
#include "Scheduler_DayOfWeekConfigModel.h"
#include "DisplayLink.h"
#include "Version.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventFilterModel.h"
#include "SqlQueryModel.h"
#include "USB_IO.h"
#include "USB_Manager.h"
#include "Vending.h"
#include "BarcodePrinter.h"
#include "FileTransfer.h"
#include "RemoteCntl.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "Product.h"
#include "QuelmLink.h"
#include "QuelmLinkData.h"
#include "ProductController.h"
#include "QRCode.h"
#include "TrainingMaterial.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "Reminders.h"
#include "ScreenCapture.h"
#include "Service.h"
#include "SwiperStyle.h"
#include "ViewManager.h"
#include "ViewManagerUtility.h"
#include "SysMonitor.h"

#include <QAbstractItemModel>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace {

// The context properties, in their fixed order. Each is a global service
// (static lifetime; QML never owns it), except "InstallPath", a text made
// at registration, and the services main makes (madeByMain, read at
// registration; a service not made yet is left out). A service adds its one
// row when it exists.
struct ContextProperty {
    // The exact text QML code uses, which may differ from the C++ object's name: Cleaning is
    // published as "BrewerCleaning" and Locale as "LocaleClass".
    const char *name;
    // Null in a row without a function selects the install path text, so a service row needs one
    // of the two pointers set.
    QObject *service;
    // Takes precedence over service when set. The null default lets the other rows leave it out.
    QObject *(*madeByMain)() = nullptr;
};
// The rows with a lambda read a global pointer when the lambda is called. Storing the pointer
// itself here would keep the value it had when the table was initialised, before main could set
// it.
const ContextProperty contextProperties[] = {
    {"AppPaths", &AppPaths},
    {"DisplayLink", &DisplayLink},
    {"AppVersion", &AppVersion},
    {"USBStick", &USBStick},
    {"USBManager", &USBManager},
    {"ImportExport", &ImportExport},
    {"ProductController", &ProductController},
    {"RecipeController", &RecipeController},
    {"ControlBoard", &ControlBoard},
    {"ScreenCapture", &ScreenCapture},
    {"EventLog", &EventLog},
    {"DateTime", &DateTime},
    {"EventManager", &EventManager},
    {"DrinkMetrics", &DrinkMetrics},
    {"DemoMode", &DemoMode},
    {"Password", &Password},
    {"LocaleClass", &Locale},
    {"ViewManager", &ViewManager},
    {"ViewManagerUtility", &ViewManagerUtility},
    {"InstallPath", nullptr},
    {"Model", &Model},
    {"HopperManager", &HopperManager},
    {"DigitalGPIO", &DigitalGPIO},
    {"CustomizeUI", &CustomizeUI},
    {"Vending", &Vending},
    {"ServiceInfo", &ServiceInfo},
    {"BeverageManager", &BeverageManager},
    {"AutoBrew", &AutoBrew},
    {"BrewerCleaning", &Cleaning},
    {"QRCode", &QRCode},
    {"TrainingMaterial", &TrainingMaterial},
    {"CareLog", &CareLog},
    {"Reminders", &Reminders},
    {"SwiperStyle", nullptr, [] { return static_cast<QObject *>(SwiperStyle); }},
    {"AutoClean", nullptr, [] { return static_cast<QObject *>(AutoClean); }},
    {"SysMonitor", &SysMonitor},
    {"BarcodePrinter", &BarcodePrinter},
    {"QuelmLink", &QuelmLink},
    {"QuelmLinkData", &QuelmLinkData},
    {"EnergySaver", &EnergySaver},
    {"PowerMonitor", &PowerMonitor},
    {"Scheduler", &Scheduler},
    {"RemoteCntl", &RemoteCntl},
    {"FileTransfer", &FileTransfer},
};

// The registered types, in their fixed order: creatable ones (no reason
// text), then uncreatable ones with the text QML reports on creation. The
// module a screen imports and the type name are the same text; version 1.0.
struct TypeRegistration {
    const char *name;
    // Null marks a creatable type. The listing functions sort rows by this field alone, so it has
    // to agree with the function chosen in registerType.
    const char *uncreatableReason;
    void (*registerType)(const char *name, const char *reason);
};

// The unused second parameter gives this the same signature as uncreatable, so one function
// pointer type serves both kinds of row.
template <typename T>
void creatable(const char *name, const char *)
{
    qmlRegisterType<T>(name, 1, 0, name);
}

// QML cannot instantiate such a type but can still read its enumerations through the type name.
template <typename T>
void uncreatable(const char *name, const char *reason)
{
    qmlRegisterUncreatableType<T>(name, 1, 0, name, QString::fromUtf8(reason));
}

// The template argument is the C++ class and the text is what QML imports, so "RecipeEnums"
// exposes RecipeController_c and is imported as RecipeEnums 1.0.
const TypeRegistration types[] = {
    {"ControlBoard_c", nullptr, &creatable<ControlBoard_c>},
    {"DataGroupRxResults_c", nullptr, &creatable<DataGroupRxResults_c>},
    {"EventManager_c", nullptr, &creatable<EventManager_c>},
    {"EventLog_c", nullptr, &creatable<EventLog_c>},
    {"EventFilterModel_c", nullptr, &creatable<EventFilterModel_c>},
    {"DrinkMetrics_c", nullptr, &creatable<DrinkMetrics_c>},
    {"DrinkMetricModel_c", nullptr, &creatable<DrinkMetricModel_c>},
    {"Password_c", nullptr, &creatable<Password_c>},
    {"ViewManagerUtility_c", nullptr, &creatable<ViewManagerUtility_c>},
    {"Model_c", nullptr, &creatable<Model_c>},
    {"BeverageManager_c", nullptr, &creatable<BeverageManager_c>},
    {"RecipeEnums", nullptr, &creatable<RecipeController_c>},
    {"ProductEnums", nullptr, &creatable<ProductController_c>},
    {"Digital_IO_c", nullptr, &creatable<Digital_IO_c>},
    {"ImportExport_c", nullptr, &creatable<ImportExport_c>},
    {"Vending_c", nullptr, &creatable<Vending_c>},
    {"Reminders_c", nullptr, &creatable<Reminders_c>},
    {"BarcodePrinter_c", nullptr, &creatable<BarcodePrinter_c>},
    {"EnergySaver_c", nullptr, &creatable<EnergySaver_c>},
    {"Scheduler_c", nullptr, &creatable<Scheduler_c>},
    {"AutoClean_c", nullptr, &creatable<AutoClean_c>},
    {"Product_c", "Error", &uncreatable<Product_c>},
    {"Recipe_c", "Error", &uncreatable<Recipe_c>},
    {"Locale_c", "Locale enums", &uncreatable<Locale_c>},
    {"CareCleaning_c", "Care engine enums", &uncreatable<CareCleaning_c>},
    {"Scheduler_DayOfWeekConfigModel_c", "Error", &uncreatable<Scheduler_DayOfWeekConfigModel_c>},
    {"AutoCleanStateMachine_c", "RAVO State Machine Enums", &uncreatable<AutoCleanStateMachine_c>},
    {"RemoteCntl_c", "Remote ordering enums", &uncreatable<RemoteCntl_c>},
};

} // namespace

namespace QmlInterfaces {

// The engine is used at once and must not be null.
void registerAll(QQmlEngine *engine, const QString &installPath)
{
    QQmlContext *context = engine->rootContext();
    for (const ContextProperty &p : contextProperties) {
        if (p.madeByMain) {
            // A null result sets no property, so the name stays undefined in QML instead of being
            // null, and it is not tried again later.
            if (QObject *made = p.madeByMain())
                context->setContextProperty(QString::fromLatin1(p.name), made);
        } else if (p.service)
            context->setContextProperty(QString::fromLatin1(p.name), p.service);
        else
            context->setContextProperty(QString::fromLatin1(p.name), QStringLiteral("file://") + installPath + QLatin1Char('/'));
    }
    for (const TypeRegistration &t : types)
        t.registerType(t.name, t.uncreatableReason);
    // List models handed out by services' properties and invokables.
    qmlRegisterType<QAbstractItemModel>();
    // Qt finds these pointer types by name at run time, so the text must match the spelling used
    // in signal, slot and property signatures.
    qRegisterMetaType<SqlQueryModel_c *>("SqlQueryModel_c*");
    qRegisterMetaType<EventLogModel_c *>("EventLogModel_c*");
    qRegisterMetaType<DrinkMetricModel_c *>("DrinkMetricModel_c*");
}

QList<QObject *> keyFilters()
{
    // Qt calls the filter installed last first, so swapping these would let Model see each key
    // before QRCode. A filter that consumes a key keeps it from the other.
    return {&Model, &QRCode};
}

// Built from the table, not from the context, so it also lists a service that registerAll left out
// because main had not made it.
QStringList contextPropertyNames()
{
    QStringList names;
    for (const ContextProperty &p : contextProperties)
        names << QString::fromLatin1(p.name);
    return names;
}

QStringList creatableTypeModules()
{
    QStringList names;
    for (const TypeRegistration &t : types) {
        // Gives the QML name, such as "RecipeEnums", and not the C++ class name.
        if (!t.uncreatableReason)
            names << QString::fromLatin1(t.name);
    }
    return names;
}

// Each pair is the type name and its reason, for example "Locale_c" with "Locale enums". The
// reason is decoded as UTF-8, as in uncreatable, so both give the same text.
QList<QPair<QString, QString>> uncreatableTypes()
{
    QList<QPair<QString, QString>> list;
    for (const TypeRegistration &t : types) {
        if (t.uncreatableReason)
            list << qMakePair(QString::fromLatin1(t.name), QString::fromUtf8(t.uncreatableReason));
    }
    return list;
}

} // namespace QmlInterfaces
