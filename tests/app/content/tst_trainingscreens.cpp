// The training screens on the real root window over the real training
// material, with the shipped training content (resources/training and the
// build's training video) in the default content folder: reached from the
// setup menu by touch and left in English, Spanish and French, the tabs,
// the viewer's table of contents, zoom, slide show and video still, Save
// and the question on leaving, the sound-video event, and the training link
// of the service-info page kept by the machine-settings Save. Settings are
// read back with our own INI reader.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "IniText.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QRCode.h"
#include "QRCodeWorker.h"
#include "QrTool.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "TestRoot.h"
#include "TrainingMaterial.h"
#include "ViewManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

using P = Password_c;

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QVERIFY2(QFile::copy(file, target), qPrintable(target));
    }
}

QString trainingIni() { return AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini"; }

} // namespace

class TestTrainingScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 2000); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    QObject *viewer() { return root()->findChild<QObject *>("uiTraining_Viewer"); }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() { return RootWindowFixture::visibleTexts(view->contentItem()); }
    QImage render(const QString &name)
    {
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/" + name + ".png");
        return image;
    }
    void setLanguage(const QString &locale) { QVERIFY(RootWindowFixture::setLanguage(view, locale)); }
    QStringList takeWarnings()
    {
        QStringList out = TestRoot::capturedWarnings();
        TestRoot::clearCapturedWarnings();
        return out;
    }
    void openSetupMenu()
    {
        Password.setAccessLevel(P::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
    void openTraining()
    {
        openSetupMenu();
        click("bTraining");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_TRAINING_MAIN_SCREEN"));
        QCOMPARE(screen()->objectName(), QString("uiTraining_Main"));
        QTRY_VERIFY(viewer());
    }
    int tabOf(const QString &name)
    {
        return screen()->property("trainingNames").toStringList().indexOf(name);
    }
    void openTab(const QString &name)
    {
        const int index = tabOf(name);
        QVERIFY2(index >= 0, qPrintable(name));
        QMetaObject::invokeMethod(item("trainingTabs"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        click("trainingTab_" + QString::number(index));
        QTRY_COMPARE(TrainingMaterial.getCurrentTraining(), name);
        QTRY_VERIFY(viewer());
    }
    void setSlideTime(int seconds)
    {
        QMetaObject::invokeMethod(viewer(), "setSlideTime", Q_ARG(QVariant, seconds));
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        TestRoot::captureWarnings();
        Locale.init();
        DateTime.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ServiceInfo.init();
        CustomizeUI.init();
        // The training link's code is drawn by the real QR image tool.
        QVERIFY(QrTool::install(QRCodeWorker_c::toolProgram()));
        QRCode.init();
        // No training content yet.
        TrainingMaterial.init();
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("EventManager"), QStringLiteral("EventLog"), QStringLiteral("TrainingMaterial")}, QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }
    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }
    void cleanup()
    {
        if (ViewManager.currentScreenId() == "UI_TRAINING_MAIN_SCREEN")
            TrainingMaterial.discardModified();
    }
    // Every row from the main screen in English at the customer level.
    void init() { QVERIFY(RootWindowFixture::startRow(view, P::CUSTOMER)); }

    // Without training content the setup menu shows no Training button.
    // Then the shipped content arrives in the default content folder, with
    // two fixture trainings, and start-up's copy brings it to the working
    // folders.
    void noContentNoButton()
    {
        openSetupMenu();
        QVERIFY(!shown("bTraining"));

        const QString shippedRoot = AppPaths.contentTrainingDefault();
        copyTree(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/training/", shippedRoot);
        const QString videos = qEnvironmentVariable("DU_BINARY_DIR") + "/resources/videos/";
        for (const char *locale : {"en_US", "es_US", "fr_CA"})
            QVERIFY(QFile::copy(videos + "training/Training_Welcome.avi",
                                shippedRoot + locale + "/02_WelcomeVideo/Training_Welcome.avi"));
        // Fixtures: three pages, a video with sound, a file that is no INI.
        const QString en = shippedRoot + "en_US/";
        QDir().mkpath(en + "03_ThreePages");
        for (const char *page : {"Page_01.svg", "Page_02.svg", "Page_03.svg"})
            QVERIFY(QFile::copy(en + "01_MachineBasics/" + page, en + "03_ThreePages/" + page));
        QVERIFY(TestRoot::writeFile(en.mid(TestRoot::root().size()) + "03_ThreePages/training.ini",
                                    "name=Three Pages\ntype=Image\nfiles=Page_01.svg, Page_02.svg, Page_03.svg\n"));
        QDir().mkpath(en + "04_SoundVideo");
        QVERIFY(QFile::copy(videos + "test/Test_Sound.avi", en + "04_SoundVideo/Test_Sound.avi"));
        QVERIFY(TestRoot::writeFile(en.mid(TestRoot::root().size()) + "04_SoundVideo/training.ini",
                                    "name=Sound Video\ntype=Video\nfiles=Test_Sound.avi\n"));
        QVERIFY(TestRoot::writeFile(en.mid(TestRoot::root().size()) + "05_Json/training.ini",
                                    "{\n  \"name\": \"Json Course\"\n}\n"));
        TrainingMaterial.loadTrainingMaterials();
        QVERIFY(QFile::exists(AppPaths.contentTrainingBaseWorkingGet(false) + "fr_CA/02_WelcomeVideo/Training_Welcome.avi"));
        QVERIFY(TrainingMaterial.getTrainingMaterialExist(false));
    }

    // Reached from the setup menu by touch and left by Back, in each
    // language: the first training open with its table of contents.
    void reachedAndLeft_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("tocTitle");
        QTest::addColumn<QString>("subSection");
        QTest::newRow("English") << "en_US" << "Training"
                                 << QStringList{"Machine Basics", "Sound Video", "Three Pages", "Welcome Video"}
                                 << "Table of Contents" << "  -Daily Cleaning";
        QTest::newRow("Spanish") << "es_US" << "Capacitación" << QStringList{"Conceptos básicos", "Video de bienvenida"}
                                 << "Contenido" << "  -Limpieza diaria";
        QTest::newRow("French") << "fr_CA" << "Formation" << QStringList{"Notions de base", "Vidéo de bienvenue"}
                                << "Table des matières" << "  -Nettoyage quotidien";
    }
    void reachedAndLeft()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        QFETCH(QString, tocTitle);
        QFETCH(QString, subSection);
        setLanguage(locale);
        takeWarnings();
        openTraining();
        QCOMPARE(screen()->property("trainingNames").toStringList(), tabs);
        QCOMPARE(TrainingMaterial.getCurrentTraining(), tabs.first());
        QTRY_VERIFY(shown("trainingToc"));
        const QStringList t = texts();
        for (const QString &expected : {title, tabs.first(), tocTitle, subSection, QString("sec")})
            QVERIFY2(t.contains(expected) || (expected == "sec" && t.contains("s")), qPrintable(expected + " not in " + t.join(" | ")));
        QVERIFY(shown("trainingNext"));
        QVERIFY(shown("bTrainingSave"));
        QVERIFY(!item("bTrainingSave")->isEnabled());
        render("training_toc_" + locale);
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.filter("qrc:/").isEmpty(), qPrintable(warnings.join('\n')));
    }

    // A training folder whose "training.ini" is no INI is not listed, and logged.
    void notIniNotListed()
    {
        takeWarnings();
        QVERIFY(!TrainingMaterial.getListOfTrainingMaterial().contains("Json Course"));
        QVERIFY(takeWarnings().join('\n').contains("05_Json/training.ini is no INI file"));
    }

    // The table of contents and the pages; zoom by the wheel and back.
    void tocAndZoom()
    {
        openTraining();
        openTab("Machine Basics");
        QCOMPARE(TrainingMaterial.getCurrentFile(), 1u);
        click("tocEntry_4");   // "  -Daily Cleaning", page 5
        QTRY_COMPARE(TrainingMaterial.getCurrentFile(), 5u);
        QTRY_VERIFY(viewer()->property("imageSource").toString().endsWith("01_MachineBasics/Page_05.svg"));
        QVERIFY(texts().contains("Table of Contents"));
        click("trainingNext");   // wraps to page 1
        QCOMPARE(TrainingMaterial.getCurrentFile(), 1u);
        click("trainingPrevious");
        QCOMPARE(TrainingMaterial.getCurrentFile(), 5u);
        QQuickItem *content = root()->findChild<QQuickItem *>("trainingContent");
        QVERIFY(!shown("trainingZoomReset"));
        QQuickItem *pan = item("trainingPanArea");
        const QPoint at = RootWindowFixture::sceneCentre(pan);
        for (int i = 0; i < 3; ++i) {
            QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view, &wheel);
        }
        QTRY_VERIFY(content->scale() > 1.3);
        QVERIFY(content->scale() < 1.34);
        QVERIFY(shown("trainingZoomReset"));
        QVERIFY(item("trainingZoomReset")->property("source").toString().endsWith("Contract.png"));
        const QImage zoomed = render("training_zoom");
        QVERIFY(texts().contains("Table of Contents"));
        QVERIFY(!zoomed.isNull());
        click("trainingZoomReset");
        QTRY_COMPARE(content->scale(), 1.0);
        QCOMPARE(content->position(), QPointF(5, 5));
        QVERIFY(!shown("trainingZoomReset"));
    }

    // Three pages at 2 s: 2, 3, 1, 2, each tick of the slide-show timer;
    // the arrows are off while playing; pause stops it.
    void slideShow()
    {
        openTraining();
        openTab("Three Pages");
        QVERIFY(!shown("trainingToc"));
        setSlideTime(2);
        QTRY_VERIFY(item("bTrainingSave")->isEnabled());
        click("trainingPlayPause");
        QObject *timer = viewer()->findChild<QObject *>("trainingSlideTimer");
        QVERIFY(timer->property("running").toBool());
        QCOMPARE(timer->property("interval").toInt(), 2000);
        QVERIFY(item("trainingPlayPause")->property("source").toString().endsWith("Pause.png"));
        QVERIFY(!item("trainingNext")->isEnabled());
        QList<uint> shownPages;
        for (int i = 0; i < 4; ++i) {
            QMetaObject::invokeMethod(timer, "triggered");
            shownPages << TrainingMaterial.getCurrentFile();
        }
        QCOMPARE(shownPages, QList<uint>({2, 3, 1, 2}));
        QCOMPARE(viewer()->property("imageProgress").toReal(), 0.5);
        // Drawn as read: the half done (left) light on the dark footer, the
        // half to come a darker track.
        {
            QQuickItem *bar = item("trainingImageProgress");
            QTest::qWait(100);
            const QImage shot = view->grabWindow().convertToFormat(QImage::Format_RGB32);
            const QPointF done = bar->mapToScene(QPointF(bar->width() * 0.25, bar->height() / 2));
            const QPointF toCome = bar->mapToScene(QPointF(bar->width() * 0.75, bar->height() / 2));
            const int doneGrey = qGray(shot.pixel(done.toPoint())), toComeGrey = qGray(shot.pixel(toCome.toPoint()));
            QVERIFY2(doneGrey > toComeGrey + 60, qPrintable(QString("done %1, to come %2").arg(doneGrey).arg(toComeGrey)));
        }
        click("trainingPlayPause");
        QVERIFY(!timer->property("running").toBool());
        QVERIFY(item("trainingPlayPause")->property("source").toString().endsWith("Play.png"));
        // Save stores the slide time.
        click("bTrainingSave");
        QCOMPARE(IniText::read(trainingIni()).value("FileShowTiming"), QString("2"));
        QVERIFY(!item("bTrainingSave")->isEnabled());
        TrainingMaterial.setFileTiming(5);
        TrainingMaterial.save();
    }

    // Back with an unsaved slide time asks; Cancel discards, Save stores;
    // both return to the setup menu.
    void backAsks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Cancel discards") << "dialogCancelButton" << "5";
        QTest::newRow("Save stores") << "dialogOkButton" << "7";
    }
    void backAsks()
    {
        QFETCH(QString, button);
        QFETCH(QString, stored);
        openTraining();
        setSlideTime(7);
        QVERIFY(TrainingMaterial.modified());
        click("screenBackArrow");
        QTRY_VERIFY(shown("genericDialogBox"));
        QVERIFY(texts().contains("Values Modified"));
        QVERIFY(texts().contains("Would you like to Save your changes?"));
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_TRAINING_MAIN_SCREEN"));
        click(button);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(IniText::read(trainingIni()).value("FileShowTiming"), stored);
        QVERIFY(!TrainingMaterial.modified());
        TrainingMaterial.setFileTiming(5);
        TrainingMaterial.save();
    }

    // A video training: no arrows, slide time, table of contents or Save;
    // the still at one second; a silent video clears the sound event, one
    // with sound raises it.
    void videoTrainings()
    {
        openTraining();
        openTab("Sound Video");
        QTRY_VERIFY(EventManager.isActive("InvalidVideoFileTraining"));
        openTab("Welcome Video");
        QTRY_VERIFY(!EventManager.isActive("InvalidVideoFileTraining"));
        QVERIFY(!shown("trainingNext"));
        QVERIFY(!shown("trainingPrevious"));
        QVERIFY(!shown("trainingSlideTime"));
        QVERIFY(!shown("trainingToc"));
        QVERIFY(!shown("bTrainingSave"));
        QVERIFY(shown("trainingPlayPause"));
        QVERIFY(shown("trainingVideoProgress"));
        QObject *player = viewer()->findChild<QObject *>("trainingPlayer");
        QVERIFY(player);
        // The still: paused at one second.
        QTRY_COMPARE_WITH_TIMEOUT(player->property("position").toInt() >= 900, true, 10000);
        QTRY_COMPARE(player->property("playbackState").toInt(), 2 /* PausedState */);
        const QImage still = render("training_video_still");
        QVERIFY(texts().contains("Welcome Video"));
        // The frame has reached the video output: the build's training
        // video is 320 x 180.
        QQuickItem *video = item("trainingVideo");
        QTRY_COMPARE(video->property("sourceRect").toRectF(), QRectF(0, 0, 320, 180));
        // The page around it is drawn: the play button stands out on the
        // footer.
        QVERIFY(RootWindowFixture::contrastIn(view, item("trainingPlayPause")) > 3);
        // The frame is drawn: the pinwheel's black and white spokes. Qt
        // Quick's software renderer draws no video frames; it is used here
        // only where it was asked for (the sanitizer runs), elsewhere the
        // scene graph draws with OpenGL (Mesa's under Xvfb).
        if (view->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            QVERIFY2(qEnvironmentVariable("QT_QUICK_BACKEND") == "software"
                         || qEnvironmentVariable("QMLSCENE_DEVICE") == "softwarecontext",
                     "no OpenGL here: the video still cannot be seen");
            qInfo("The software renderer draws no video frames: the still's pixels are not checked");
        } else {
            const QPoint c = RootWindowFixture::sceneCentre(video);
            int dark = 0, light = 0;
            for (int dx = -300; dx <= 300; dx += 5) {
                const int l = still.pixelColor(c + QPoint(dx, -120)).lightness();
                dark += l < 50 ? 1 : 0;
                light += l > 200 ? 1 : 0;
            }
            QVERIFY2(dark > 10 && light > 10, "the video still is not drawn");
        }
        click("trainingPlayPause");
        QTRY_COMPARE(player->property("playbackState").toInt(), 1 /* PlayingState */);
        click("trainingPlayPause");
        QTRY_COMPARE(player->property("playbackState").toInt(), 2);
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // A link typed on the service-info page survives the machine-settings Save.
    void linkKeptByMachineSettingsSave()
    {
        Password.setAccessLevel(P::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVariant names;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        const int index = names.toStringList().indexOf("Service\nInformation");
        QVERIFY(index >= 0);
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        click("tab_" + QString::number(index));
        click("trainingLinkBox");
        QTRY_VERIFY(shown("keyboardEntryText"));
        item("keyboardEntryText")->setProperty("text", "https://learn.example.net/brewer");
        click("keyboardAccept");
        QCOMPARE(TrainingMaterial.getTrainingLink(), QString("https://learn.example.net/brewer"));
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        QCOMPARE(IniText::read(trainingIni()).value("TrainingLink"), QString("https://learn.example.net/brewer"));
        QVERIFY(!TrainingMaterial.modified());
        click("screenBackArrow");
    }
};

DU_TEST_GUI_MAIN(TestTrainingScreens)
#include "tst_trainingscreens.moc"
