// Qt Quick tests of the root window and the shared components (the QML files
// in qml/), with stand-ins for the services that are not part of them.
#include "TestRoot.h"
#include "ViewManager.h"
#include "ViewManagerUtility.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Runs the Qt Quick test files of DU_QML_TEST_DIR after handing their engine the names they use.
// The slot puts the real navigator and view utility into the root context, then adds the named
// objects of StandIns.qml as further context properties.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Qt Quick Test calls this slot again for each test file, but the navigator outlives the
        // engines and is initialised once.
        static bool navigatorReady = false;
        if (!navigatorReady) {
            ViewManager_c::setUsbManagerStartDelay(0);
            ViewManager.init(QStringLiteral(":/test/screens.json"));
            navigatorReady = true;
        }
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ViewManager"), &ViewManager);
        context->setContextProperty(QStringLiteral("ViewManagerUtility"), &ViewManagerUtility);
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/test/StandIns.qml")));
        QObject *standIns = component.create();
        if (!standIns)
            qFatal("stand-ins: %s", qPrintable(component.errorString()));
        standIns->setParent(engine);
        for (QObject *service : standIns->findChildren<QObject *>()) {
            if (!service->objectName().isEmpty())
                context->setContextProperty(service->objectName(), service);
        }
    }
};

int main(int argc, char **argv)
{
    TestRoot::prepare(argc, argv);
    // The input method is chosen while the application is constructed, which happens inside
    // quick_test_main_with_setup.
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "qmlcomponents", DU_QML_TEST_DIR, &setup);
}

#include "tst_qmlcomponents.moc"
