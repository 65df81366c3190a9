// The display's window: the root QML in the chosen language, rendered; the
// coalesced rebuild of the whole tree; key filters; the development reload.
#include "Locale.h"
#include "QQuickReload.h"
#include "TestRoot.h"
#include "ViewManager.h"
#include "ViewManagerUtility.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QtQml/qqml.h>
#include <QtTest>

namespace {

QStringList textsOf(QObject *root)
{
    QStringList texts;
    if (!root)
        return texts;
    for (QObject *o : root->findChildren<QObject *>()) {
        if (o->inherits("QQuickText"))
            texts << o->property("text").toString();
    }
    return texts;
}

// Records the key presses it sees, and lets them pass.
class KeyRecorder : public QObject
{
public:
    KeyRecorder(const QString &name, QStringList *log) : m_name(name), m_log(log) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            *m_log << m_name + ":" + static_cast<QKeyEvent *>(event)->text();
        return false;
    }

private:
    QString m_name;
    QStringList *m_log;
};

} // namespace

class TestQmlView : public QObject
{
    Q_OBJECT

    void showRoot(ViewManager_c &vm, QQuickReload_c &view, const QString &locale)
    {
        Locale.setLocaleList({locale});
        Locale.setLanguageIndex(0);
        vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        view.setSource(QUrl(ViewManager_c::ROOT_QML_URL));
        QCOMPARE(view.status(), QQuickView::Ready);
        vm.show(&view);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

private slots:
    void initTestCase()
    {
        // The root imports the care engine's enumerations (registered with
        // the QML interfaces before it loads); without the services this
        // test registers the module alone: the root reads it only where the
        // engine exists.
        qmlRegisterModule("CareCleaning_c", 1, 0);
        ViewManager_c::setUsbManagerStartDelay(0);
        Locale.init();
    }

    void rendersInTheChosenLanguage()
    {
        ViewManager_c vm;
        QQuickReload_c view;
        showRoot(vm, view, "es_US");
        QVERIFY(textsOf(view.rootObject()).contains(QStringLiteral("Iniciando…")));
        QCOMPARE(vm.currentScreenId(), QString("UI_MAIN_SCREEN"));

        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(TestRoot::artifactDir() + "/qmlview_es_US.png"));
        QCOMPARE(image.size(), QSize(1280, 800));
        // The background colour at the corner, lighter text pixels in the middle.
        QCOMPARE(image.pixelColor(5, 5), QColor("#1a1a1a"));
        int light = 0;
        for (int y = 300; y < 500; y += 2)
            for (int x = 340; x < 940; x += 2)
                light += qGray(image.pixel(x, y)) > 128;
        QVERIFY2(light > 100, qPrintable(QString::number(light)));
    }

    void languageChangeRebuildsTheTreeOnce()
    {
        ViewManager_c vm;
        QQuickReload_c view;
        showRoot(vm, view, "en_US");
        QVERIFY(textsOf(view.rootObject()).contains(QStringLiteral("Starting…")));
        vm.setCurrentScreen("UI_SETUP_MAIN_SCREEN");

        int rootsCreated = 0;
        connect(&view, &QQuickView::statusChanged, this, [&](QQuickView::Status s) { rootsCreated += s == QQuickView::Ready; });
        QSignalSpy reloaded(&vm, &ViewManager_c::qmlReloaded);
        QSignalSpy changed(&vm, &ViewManager_c::currentScreenChanged);
        Locale.setLanguageIndex(2); // fr_CA: queues one reload
        vm.reloadQml();
        vm.reloadQml();
        QCOMPARE(reloaded.count(), 0);
        QTRY_COMPARE(reloaded.count(), 1);
        QTest::qWait(50);
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(rootsCreated, 1);
        QCOMPARE(changed.count(), 1); // the current screen is loaded again
        QCOMPARE(vm.previousScreenId(), vm.currentScreenId());
        QVERIFY(textsOf(view.rootObject()).contains(QStringLiteral("Démarrage…")));

        vm.setLanguage("zh_CN"); // no catalogue: the source texts
        QTRY_COMPARE(reloaded.count(), 2);
        QVERIFY(textsOf(view.rootObject()).contains(QStringLiteral("Starting…")));
    }

    void keyFiltersSeeKeysFirstAndPassThem()
    {
        QStringList log;
        KeyRecorder identity("identity", &log), qr("qr", &log);
        QQuickReload_c view({&identity, &qr});
        const QString file = TestRoot::root() + "/keys.qml";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.12\nItem { width: 100; height: 100; focus: true; property string keys: \"\"\n"
                "  Keys.onPressed: keys += event.text }\n");
        f.close();
        view.setSource(QUrl::fromLocalFile(file));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, Qt::Key_A);
        QTest::keyClick(&view, Qt::Key_7);
        // The filter installed last is asked first.
        QCOMPARE(log, QStringList({"qr:a", "identity:a", "qr:7", "identity:7"}));
        QCOMPARE(view.rootObject()->property("keys").toString(), QString("a7"));
    }

    void developmentReload()
    {
        ViewManager_c vm;
        QQuickReload_c view;
        showRoot(vm, view, "en_US");
        QVERIFY(!QQuickReload_c::developmentSourceFolder().isEmpty());
        QCOMPARE(QQuickReload_c::rootSourcePath(), QQuickReload_c::developmentSourceFolder());
        QCOMPARE(view.qmlFilePath(), QString("/qml/ui.qml"));

        // A source tree of our own, with an edited root file.
        const QString tree = TestRoot::root() + "/src";
        QVERIFY(QDir().mkpath(tree + "/qml"));
        QFile f(tree + "/qml/ui.qml");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.12\nRectangle { width: 1280; height: 800; Text { text: \"edited\" } }\n");
        f.close();
        QQuickReload_c::setRootSourcePath(tree);
        vm.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QSignalSpy reloaded(&view, &QQuickReload_c::qmlReloaded);
        view.reload();
        QCOMPARE(reloaded.count(), 1);
        QVERIFY(textsOf(view.rootObject()).contains("edited"));
        // The navigator loads the current screen again.
        QCOMPARE(vm.previousScreenId(), QString("UI_SETUP_MAIN_SCREEN"));

        // Without a source folder (a product build) reload does nothing.
        QQuickReload_c::setRootSourcePath(QString());
        view.reload();
        QCOMPARE(reloaded.count(), 1);
        QVERIFY(textsOf(view.rootObject()).contains("edited"));
    }

    void screenSize()
    {
        ViewManagerUtility_c u;
        u.init();
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(QSize(u.screenWidth(), u.screenHeight()), g.size());
        // Simulated (demo mode): the panel's own size, whatever the screen says.
        u.setScreenWidth(1);
        u.setScreenHeight(1);
        ViewManagerUtility_c::Services s;
        s.isSimulation = []() { return true; };
        u.setServices(s);
        u.init();
        QCOMPARE(QSize(u.screenWidth(), u.screenHeight()), QSize(1280, 800));
    }
};

DU_TEST_GUI_MAIN(TestQmlView)
#include "tst_qmlview.moc"
