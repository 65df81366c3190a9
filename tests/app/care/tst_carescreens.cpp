// The care and cleaning screen in the real root window over the real care
// engine, the machine model on the link and the board simulator, and the
// manual clock: reached from the access page by touch and left in English,
// Spanish and French, its tabs as a table, the tab kept over a language
// reload, the drip-tray rule, the clean page's view of every care state,
// the variants of the weekly care's views, its start page, double-press
// guard, not-ready overlay, rinse-wait reset and dispense alert. Built again
// (each program under a minute) with CARE_SCREENS_SWIPER_AND_UNIT: the
// swiper tab, the clean-in-place unit's tabs and drain, the auto-start
// components; with CARE_SCREENS_RENDERINGS: the renderings in three languages (base views
// among them) and the start page's unit cases (the last chance among them);
// with CARE_SCREENS_CLEAN_WALK: a whole tablet clean walked by touch and its
// records (in English and Spanish; with CARE_SCREENS_CLEAN_WALK_FRENCH too,
// in French, then each button action with the stop sequence).
#include "AppPaths.h"
#include "AutoClean.h"
#include "CareCleaning.h"
#include "CareEngineFixture.h"
#include "CareLog.h"
#include "DisplayLink.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "MachineFixture.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "QQuickReload.h"
#include "Reminders.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "SwiperStyle.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace machine_fixture;
using Care = CareCleaning_c;

namespace {
} // namespace

class TestCareScreens : public QObject, public care_fixture::CareEngineFixture
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 15000); }
    // The auto-start's count-down shown, its one-second timer running but
    // held far off: the test ticks it itself, so a loaded machine's real
    // second never counts along. The count-down belongs to the clean page,
    // which the care screen loads asynchronously: shown before the page has
    // completed, it is not laid out yet (its Cancel at the top left), so it
    // is used once the page's loader is ready.
    QQuickItem *heldCountDown()
    {
        if (!RootWindowFixture::carePageReady(view))
            return nullptr;
        QQuickItem *countDown = item("countDownScreen");
        QObject *timer = countDown ? countDown->findChild<QObject *>("tmrCountDown") : nullptr;
        if (!timer || !QTest::qWaitFor([timer] { return timer->property("running").toBool(); }, 15000))
            return nullptr;
        timer->setProperty("interval", 3600000);
        return countDown;
    }
    bool shown(const QString &name) const { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    QQuickItem *cleanPage() { return item("uiCareAndCleaning_Clean"); }
    QQuickItem *contents() { return RootWindowFixture::findItem(cleanPage(), "itmtabContents"); }
    QStringList tabNames()
    {
        QVariant names;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        return names.toStringList();
    }
    QVariantMap viewOf(int state)
    {
        QVariant v;
        QMetaObject::invokeMethod(cleanPage(), "viewFor", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, state));
        return v.toMap();
    }
    void openCareScreen()
    {
        QObject *page = RootWindowFixture::servicePage(view);
        QMetaObject::invokeMethod(page, "showAccessPage");
        QTRY_COMPARE(page->property("y").toInt(), 0);
        tap("bCareAndCleaning");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(cleanPage());
        QVERIFY(RootWindowFixture::carePageReady(view));
    }
    int sent(int id) const
    {
        int n = 0;
        for (const BoardFrame &f : board.sim.received())
            n += f.type == 5 && f.id == id ? 1 : 0;
        return n;
    }
    // The items of a reloaded root gone, the new screen's page loaded.
    // A language change may queue a second reload (the default language's
    // own): waited for until none comes for 300 ms.
    static void settle()
    {
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        while (reloaded.wait(300))
            reloaded.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The visible texts below item once all of wanted show (the page loads
    // asynchronously), or after 3 s.
    static QStringList textsOnceShown(QQuickItem *item, const QStringList &wanted)
    {
        QStringList seen;
        const bool all = QTest::qWaitFor([&] {
            seen = RootWindowFixture::visibleTexts(item);
            for (const QString &t : wanted)
                if (!seen.contains(t))
                    return false;
            return true;
        }, 3000);
        Q_UNUSED(all);
        return seen;
    }
    // The manual clock moved on in steps, the board kept connected, until
    // the engine is in state (false after maxMs).
    bool runTo(int state, qint64 maxMs = 30000)
    {
        for (qint64 t = 0; t < maxMs && int(Cleaning.careStateGet()) != state; t += 100) {
            board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
            board.settle();
            MachineTimer_c::advanceForTesting(100);
        }
        return int(Cleaning.careStateGet()) == state;
    }
    // The simulator's unit installed and detected (its 501 answer).
    void detectUnit()
    {
        board.sim.setCleanInPlace(true);
        board.sim.setCleanInPlaceStepMs(10);
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);
        emit AutoClean->sig_SendReqForAutoCleanDetection();
        QTRY_VERIFY(AutoClean->isDetectedGet());
    }
    void toIdle()
    {
        Cleaning.careStateSet(Care::CARE_STATE_IDLE);
        QTRY_COMPARE(int(Cleaning.careStateGet()), 0);
    }

    // A test's texts in the language of the running row (English: the
    // texts as they stand), from the catalogues' translations below. A
    // leading "^" or "- " and the lines of a text are kept around them.
    QMap<QString, QString> translations;
    QString inLanguage(const QString &english) const
    {
        if (english.startsWith('^'))
            return '^' + inLanguage(english.mid(1));
        if (english.startsWith("- "))
            return "- " + inLanguage(english.mid(2));
        if (english.contains('\n')) {
            QStringList parts = english.split('\n');
            for (QString &part : parts)
                part = inLanguage(part);
            return parts.join('\n');
        }
        return translations.value(english, english);
    }
    static QMap<QString, QString> catalogue(const QString &locale)
    {
        if (locale == "es_US")
            return {
                {"Instructions", "Instrucciones"},
                {"Please have soft cloth, brush, and cleaning tablets ready.", "Tenga listos un paño suave, un cepillo y pastillas de limpieza."},
                {"Press Next to continue", "Pulse Siguiente para continuar"},
                {"Next", "Siguiente"},
                {"Weekly cleaning is due which requires drip tray and swiper cleaning",
                 "Toca la limpieza semanal, que incluye la bandeja de goteo y el rascador"},
                {"Please check your stock of cleaning supplies.", "Revise sus existencias de productos de limpieza."},
                {"Swiper Cleaning", "Limpieza del rascador"},
                {"Open lower door", "Abra la puerta inferior"},
                {"Cancel", "Cancelar"},
                {"Raise the upper door for access", "Levante la puerta superior para acceder"},
                {"Use the brush to sweep loose grounds from the brewing chamber into the grounds bin",
                 "Con el cepillo, barra los posos sueltos de la cámara de infusión al depósito de posos"},
                {"Remove and clean grounds bin", "Saque y limpie el depósito de posos"},
                {"Press next when complete", "Pulse Siguiente al terminar"},
                {"Slide release lever to the left and remove swiper for cleaning", "Deslice la palanca a la izquierda y saque el rascador para limpiarlo"},
                {"Lower the upper door and press next when complete", "Baje la puerta superior y pulse Siguiente al terminar"},
                {"Wash and rinse the top of the swiper assembly", "Lave y enjuague la parte superior del rascador"},
                {"Wash and rinse the bottom of the swiper assembly", "Lave y enjuague la parte inferior del rascador"},
                {"Install swiper making sure it fully latches (clicks)", "Coloque el rascador hasta que encaje (clic)"},
                {"Drip Tray Cleaning", "Limpieza de la bandeja de goteo"},
                {"Remove drip tray", "Saque la bandeja de goteo"},
                {"Clean the drip tray", "Limpie la bandeja de goteo"},
                {"Re-install the drip tray", "Vuelva a colocar la bandeja de goteo"},
                {"Preparing...", "Preparando..."},
                {"Close door to prepare brew chamber", "Cierre la puerta para preparar la cámara de infusión"},
                {"Begin Cleaning", "Comenzar la limpieza"},
                {"Place a single cleaning tablet in the drop tube", "Ponga una sola pastilla de limpieza en el tubo de caída"},
                {"Ensure the tablet is completely pushed through the rubber seal", "Asegúrese de que la pastilla atraviese por completo el sello de goma"},
                {"Place cleaning tube under the dispense nozzle", "Coloque el tubo de limpieza bajo la boquilla de salida"},
                {"Press Start to begin", "Pulse Iniciar para comenzar"},
                {"Start", "Iniciar"},
                {"Heating - Please Wait...", "Calentando - Espere..."},
                {"Cleaning - Please Wait...", "Limpiando - Espere..."},
                {"Rinsing - Please Wait...", "Enjuagando - Espere..."},
                {"Remaining time: ", "Tiempo restante: "},
                {"Do not open the door during the cleaning cycle!", "¡No abra la puerta durante el ciclo de limpieza!"},
                {"Pause", "Pausa"},
                {"Machine Cleaning is Complete!", "¡La limpieza de la máquina ha terminado!"},
                {"Preparing the Brew Chamber", "Preparando la cámara de infusión"},
                {"Please Wait...", "Espere..."},
                {"Done", "Listo"},
                {"Cleaning Lockout - Please Refill Cleaner", "Bloqueo por limpieza - Rellene el limpiador"},
                {"Press Refill if you have a bottle of cleaner available,", "Pulse Rellenar si tiene una botella de limpiador,"},
                {"or press Cancel to exit", "o pulse Cancelar para salir"},
                {"Refill", "Rellenar"},
                {"Cleaning Paused...", "Limpieza en pausa..."},
                {"Press Continue to finish cleaning cycle or Cancel to stop.", "Pulse Continuar para terminar el ciclo o Cancelar para detenerlo."},
                {"Continue", "Continuar"},
                {"Door Open Interrupt...", "Interrupción: puerta abierta..."},
                {"Close door to continue cleaning cycle.", "Cierre la puerta para continuar el ciclo de limpieza."},
                {"Rinse", "Enjuague"},
                {"Press Start to begin rinse cycle.", "Pulse Iniciar para comenzar el enjuague."},
                {"Resetting...", "Restableciendo..."},
                {"Press Cancel to exit", "Pulse Cancelar para salir"},
            };
        if (locale == "fr_CA")
            return {
                {"Instructions", "Instructions"},
                {"Please have soft cloth, brush, and cleaning tablets ready.", "Préparez un chiffon doux, une brosse et des pastilles de nettoyage."},
                {"Press Next to continue", "Appuyez sur Suivant pour continuer"},
                {"Next", "Suivant"},
                {"Weekly cleaning is due which requires drip tray and swiper cleaning",
                 "Le nettoyage hebdomadaire est dû : égouttoir et racleur à nettoyer"},
                {"Please check your stock of cleaning supplies.", "Vérifiez votre stock de produits de nettoyage."},
                {"Swiper Cleaning", "Nettoyage du racleur"},
                {"Open lower door", "Ouvrez la porte inférieure"},
                {"Cancel", "Annuler"},
                {"Raise the upper door for access", "Soulevez la porte supérieure pour accéder"},
                {"Use the brush to sweep loose grounds from the brewing chamber into the grounds bin",
                 "Avec la brosse, balayez le marc de la chambre d'infusion vers le bac à marc"},
                {"Remove and clean grounds bin", "Retirez et nettoyez le bac à marc"},
                {"Press next when complete", "Appuyez sur Suivant une fois fini"},
                {"Slide release lever to the left and remove swiper for cleaning", "Glissez le levier vers la gauche et retirez le racleur pour le nettoyer"},
                {"Lower the upper door and press next when complete", "Abaissez la porte supérieure et appuyez sur Suivant une fois fini"},
                {"Wash and rinse the top of the swiper assembly", "Lavez et rincez le dessus du racleur"},
                {"Wash and rinse the bottom of the swiper assembly", "Lavez et rincez le dessous du racleur"},
                {"Install swiper making sure it fully latches (clicks)", "Installez le racleur jusqu'à ce qu'il s'enclenche (clic)"},
                {"Drip Tray Cleaning", "Nettoyage de l'égouttoir"},
                {"Remove drip tray", "Retirez l'égouttoir"},
                {"Clean the drip tray", "Nettoyez l'égouttoir"},
                {"Re-install the drip tray", "Remettez l'égouttoir"},
                {"Preparing...", "Préparation..."},
                {"Close door to prepare brew chamber", "Fermez la porte pour préparer la chambre d'infusion"},
                {"Begin Cleaning", "Commencer le nettoyage"},
                {"Place a single cleaning tablet in the drop tube", "Placez une seule pastille de nettoyage dans le tube de chute"},
                {"Ensure the tablet is completely pushed through the rubber seal",
                 "Assurez-vous que la pastille a entièrement traversé le joint en caoutchouc"},
                {"Place cleaning tube under the dispense nozzle", "Placez le tube de nettoyage sous la buse de distribution"},
                {"Press Start to begin", "Appuyez sur Démarrer pour commencer"},
                {"Start", "Démarrer"},
                {"Heating - Please Wait...", "Chauffage - Veuillez patienter..."},
                {"Cleaning - Please Wait...", "Nettoyage - Veuillez patienter..."},
                {"Rinsing - Please Wait...", "Rinçage - Veuillez patienter..."},
                {"Remaining time: ", "Temps restant : "},
                {"Do not open the door during the cleaning cycle!", "N'ouvrez pas la porte pendant le cycle de nettoyage!"},
                {"Pause", "Pause"},
                {"Machine Cleaning is Complete!", "Le nettoyage de la machine est terminé!"},
                {"Preparing the Brew Chamber", "Préparation de la chambre d'infusion"},
                {"Please Wait...", "Veuillez patienter..."},
                {"Done", "Terminé"},
                {"Cleaning Lockout - Please Refill Cleaner", "Blocage pour nettoyage - Veuillez remplir le nettoyant"},
                {"Press Refill if you have a bottle of cleaner available,", "Appuyez sur Remplir si vous avez une bouteille de nettoyant,"},
                {"or press Cancel to exit", "ou appuyez sur Annuler pour quitter"},
                {"Refill", "Remplir"},
                {"Cleaning Paused...", "Nettoyage en pause..."},
                {"Press Continue to finish cleaning cycle or Cancel to stop.",
                 "Appuyez sur Continuer pour finir le cycle ou sur Annuler pour arrêter."},
                {"Continue", "Continuer"},
                {"Door Open Interrupt...", "Interruption : porte ouverte..."},
                {"Close door to continue cleaning cycle.", "Fermez la porte pour poursuivre le cycle de nettoyage."},
                {"Rinse", "Rinçage"},
                {"Press Start to begin rinse cycle.", "Appuyez sur Démarrer pour lancer le rinçage."},
                {"Resetting...", "Réinitialisation..."},
                {"Press Cancel to exit", "Appuyez sur Annuler pour quitter"},
            };
        return {};
    }

    // Whether a text shows among seen ("^" starts a text that only begins a
    // shown one).
    static bool present(const QStringList &seen, const QString &t)
    {
        if (t.startsWith('^'))
            return std::any_of(seen.begin(), seen.end(), [&](const QString &s) { return s.startsWith(t.mid(1)); });
        return seen.contains(t);
    }

    // A rendering once all of wanted show on page: saved as png into the
    // artifact folder, every text fitting (a QTest check).
    void checkRendered(QQuickItem *page, const QStringList &wanted, const QString &where, const QString &png)
    {
        QStringList seen;
        QTRY_VERIFY2(std::all_of(wanted.begin(), wanted.end(),
                                 [&](const QString &t) { return present(seen = RootWindowFixture::visibleTexts(page), t); }),
                     qPrintable(QString("%1: %2 not all in %3").arg(where, wanted.join(" + "), seen.join(" | "))));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/" + png));
        QStringList unfit;
        QTRY_VERIFY2((unfit = RootWindowFixture::unfitTexts(view)).isEmpty(), qPrintable(where + ": " + unfit.join(" | ")));
        // The turning busy picture stands out from the page (its top band,
        // clear of the "Please Wait..." box over its middle).
        if (QQuickItem *swirl = RootWindowFixture::findVisible(page, "imgSwirl")) {
            const qreal contrast = RootWindowFixture::contrastIn(view, swirl, QRectF(0, 0, swirl->width(), swirl->height() / 4));
            QVERIFY2(contrast > 3, qPrintable(where + QString(": busy picture contrast %1").arg(contrast)));
        }
    }

    // The clean page while it is shown (null once it has gone).
    QQuickItem *shownPage() const { return RootWindowFixture::findVisible(view->contentItem(), "uiCareAndCleaning_Clean"); }

    // The left (or right) button of the shown care page tapped once it
    // reads label and its row takes touches again (past the double-press
    // guard).
    bool press(const QString &label, const char *name = "bOperationLeft")
    {
        const bool ready = QTest::qWaitFor([&] {
            QQuickItem *b = RootWindowFixture::findVisible(view->contentItem(), name);
            QQuickItem *row = b ? b->parentItem() : nullptr;
            return row && row->objectName() == "buttonRow" && row->isEnabled() && b->property("textOnButton").toString() == label;
        }, 5000);
        if (!ready)
            return false;
        tap(name);
        return true;
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MyApplication::placeNativeSettingsBelowRoot();
        QVERIFY(board.start());
        // The clean-in-place unit's events, as the program loads them.
        EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
        DateTime.init();
        ServiceInfo.init();
        Password.init();
        CareLog.init();
        // A removable swiper (serial below 9000), no clean-in-place unit.
        Model.serialNumberSet(1234);
        SwiperStyle = new SwiperStyle_c(this);
        AutoClean = new AutoClean_c(nullptr, this);
        // As the program connects it: detection asked of the board.
        connect(AutoClean, &AutoClean_c::sig_SendReqForAutoCleanDetection, &DisplayLink, &DisplayLink_c::slot_SendReqForAutoCleanDetection);
        // and the tank's full and low sensors followed.
        connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankFullPinLevelChanged, AutoClean, &AutoClean_c::slot_RAVOTankFullPinLevelChanged);
        connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankLowPinLevelChanged, AutoClean, &AutoClean_c::slot_RAVOTankLowPinLevelChanged);
        AutoClean->init();
        Reminders.init();
        Cleaning.autoClean = [] { return static_cast<AutoCleanContract_c *>(AutoClean); };
        Cleaning.init();
        board.connect();
#ifdef CARE_SCREENS_CLEAN_WALK
        // The procedure's run-time measurements on the manual clock, as the
        // engine's own whole-procedure tests have them.
        DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
        DisplayLink_c::setRunTimeSourceForTesting([] { return quint64(MachineTimer_c::nowMs()); });
#endif
        board.sim.setPistonModel(true);
        board.sim.setPistonStepMs(10);
        board.send(Board::readyMachine());
        board.send({BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(6, 2), BoardSimulator::pistonStatus(1)});

        view = RootWindowFixture::openWithStandIns(&standIns,
                                                   {"ControlBoard", "AutoClean", "SwiperStyle", "Reminders", "EventManager", "EventLog"},
                                                   QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        LogCapture::install();
    }

    void cleanupTestCase()
    {
        LogCapture::uninstall();
        delete view;
        delete standIns;
        board.stop();
    }

    // Every row from the main screen in English at the customer level, the
    // care engine idle, whatever the row before left.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        settle();
        if (int(Cleaning.careStateGet()) != 0)
            toIdle();
    }

#if !defined(CARE_SCREENS_SWIPER_AND_UNIT) && !defined(CARE_SCREENS_RENDERINGS) && !defined(CARE_SCREENS_CLEAN_WALK)
    // Reached by touch, each tab opened by touch, left by Back: the pump
    // stopped on the way out.
    void reachedTabsAndBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // header, back, the three tabs
        QTest::newRow("English") << "en_US" << QStringList{"Care And Cleaning", "Back", "Clean", "Rinse", "Swiper"};
        QTest::newRow("Spanish") << "es_US" << QStringList{"Cuidado y limpieza", "Atrás", "Limpieza", "Enjuague", "Rascador"};
        QTest::newRow("French") << "fr_CA" << QStringList{"Entretien et nettoyage", "Retour", "Nettoyage", "Rinçage", "Racleur"};
    }
    void reachedTabsAndBack()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        openCareScreen();
        QCOMPARE(tabNames(), (QStringList{"Clean", "Rinse", "Swiper"}));
        const QStringList seen = textsOnceShown(screen(), texts);
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_clean_start_" + locale + ".png"));
        // Once the page is laid out.
        QStringList unfit;
        QTRY_VERIFY2((unfit = RootWindowFixture::unfitTexts(view)).isEmpty(), qPrintable(unfit.join(" | ")));
        tap("tab_Rinse");
        QVERIFY(item("uiCareAndCleaning_Rinse"));
        QCOMPARE(ViewManager.getScreenData("uiCareAndCleaning_Main - Tab Index").toInt(), 1);
        tap("tab_Clean");
        QVERIFY(cleanPage());
        board.sim.clearReceived();
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QTRY_COMPARE(sent(7538), 1);
        QCOMPARE(ViewManager.getScreenData("uiCareAndCleaning_Main - Tab Index").toInt(), 0);
    }

    // The tab set by the swiper style (no clean-in-place unit here): the
    // Swiper tab only for a removable swiper; the open-door picture follows.
    void tabSetBySwiperStyle_data()
    {
        QTest::addColumn<bool>("nonremovable");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("openDoor"); // without grounds-bin monitoring
        QTest::newRow("removable") << false << QStringList{"Clean", "Rinse", "Swiper"} << "qrc:///images/Clean_OpenDoorChute.png";
        QTest::newRow("non-removable") << true << QStringList{"Clean", "Rinse"} << "qrc:///images/Clean_OpenDoorChuteNonRemovable.png";
    }
    void tabSetBySwiperStyle()
    {
        QFETCH(bool, nonremovable);
        QFETCH(QStringList, tabs);
        QFETCH(QString, openDoor);
        const bool monitoring = ControlBoard.machSettingsGroundsBinMonitoringGet();
        SwiperStyle->nonremovableSwiperSet(nonremovable);
        ControlBoard.machSettingsGroundsBinMonitoringSet(false);
        openCareScreen();
        // (An earlier screen may linger a moment on a loaded machine.)
        QTRY_COMPARE(tabNames(), tabs);
        QTRY_COMPARE(cleanPage()->property("openDoorImage").toString(), openDoor);
        QCOMPARE(shown("tab_Swiper"), !nonremovable);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        SwiperStyle->nonremovableSwiperSet(false);
        ControlBoard.machSettingsGroundsBinMonitoringSet(monitoring);
    }

    // A language chosen on the screen reloads it on the same tab; leaving
    // otherwise returns to the default language and the first tab.
    void tabKeptOverLanguageReload()
    {
        // The setting reloads the root.
        Locale.setShowLanguageSelectorCleaning(true);
        settle();
        openCareScreen();
        QVERIFY(item("languageSelectorCleaning"));
        tap("tab_Rinse");
        QVERIFY(item("uiCareAndCleaning_Rinse"));
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        QMetaObject::invokeMethod(screen(), "languageChosen", Q_ARG(QVariant, 1)); // Spanish
        QVERIFY(reloaded.wait(5000));
        settle();
        QTRY_VERIFY(screen() && screen()->objectName() == "uiCareAndCleaning_Main");
        QTRY_COMPARE(screen()->property("activeTab").toInt(), 1);
        QVERIFY(item("uiCareAndCleaning_Rinse"));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QTRY_COMPARE(Locale.languageIndex(), Locale.defaultLanguageIndex());
        Locale.setShowLanguageSelectorCleaning(false);
        settle();
    }

    // The first change after opening never counts; a removal over 5 s records
    // the drip-tray clean, one under it does not.
    void dripTrayRule_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("outMs");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("first change") << true << 6000 << false;
        QTest::newRow("4.9 s") << false << 4900 << false;
        QTest::newRow("5.1 s") << false << 5100 << true;
    }
    void dripTrayRule()
    {
        QFETCH(bool, first);
        QFETCH(int, outMs);
        QFETCH(bool, recorded);
        openCareScreen();
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
        QVERIFY(Cleaning.isDripTrayCleaningRecommended());
        if (!first) {
            // A first change (tray in, seen as a change) opens the rule.
            screen()->setProperty("skipInitial", false);
        }
        board.send({BoardSimulator::digitalInput(6, 1)});
        QTRY_VERIFY(screen()->property("dripTrayRemoved").toBool());
        MachineTimer_c::advanceForTesting(outMs);
        board.send({BoardSimulator::digitalInput(6, 2)});
        QTRY_VERIFY(!screen()->property("dripTrayRemoved").toBool());
        QCOMPARE(screen()->property("hasDripTrayBeenRemoved").toBool(), false);
        QCOMPARE(screen()->property("dripTrayCleanRecorded").toBool(), recorded);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The view of every care state: a visible button never reads
    // "UNDEFINED BUTTON"; the rows below, worked out from the screen's
    // tables, are checked whole.
    void everyStateView()
    {
        openCareScreen();
        for (int n = 0; n <= 171; ++n) {
            const QVariantMap v = viewOf(n);
            for (const char *side : {"left", "right"}) {
                const QVariantMap b = v.value(side).toMap();
                QVERIFY2(!b.value("visible").toBool() || b.value("text").toString() != "UNDEFINED BUTTON",
                         qPrintable(QString("state %1 %2").arg(n).arg(side)));
            }
        }
        struct Row {
            int state;
            const char *title;  // instruction title or full-screen header
            const char *line1;  // first line or full-screen text ("" none)
            const char *image1; // first picture ("" none)
            const char *left;   // left button ("" hidden)
            const char *leftOp; // its action
            const char *right;  // right button ("" hidden)
        };
        const Row rows[] = {
            {1, "Preparing the Brew Chamber", "", "", "Cancel", "Cancel", ""},
            {2, "Swiper Cleaning", "Close door to prepare brew chamber", "qrc:///images/Clean_DoorClose.png", "Cancel", "Cancel", ""},
            {4, "Swiper Cleaning", "Open lower door", "qrc:///images/Clean_OpenDoor.png", "Cancel", "Cancel", ""},
            {7, "Swiper Cleaning", "Raise the upper door for access", "qrc:///images/Clean_DoorLift.jpg", "Next", "Next", ""},
            {9, "Swiper Cleaning", "Wash and rinse the top of the swiper assembly", "qrc:///images/Clean_WashSwiperTop.jpg", "Next", "Next", ""},
            {11, "Drip Tray Cleaning", "Open lower door", "qrc:///images/Clean_OpenDoor.png", "Cancel", "Cancel", ""},
            {15, "Lower Door", "Open lower door", "qrc:///images/Clean_OpenDoor.png", "Cancel", "Cancel", ""},
            {17, "Preparing...", "Close door to prepare brew chamber", "qrc:///images/Clean_DoorClose.png", "Cancel", "Cancel", ""},
            {22, "Liquid Cleaner Refill Error!", "Press Cancel to exit", "qrc:///images/warning.png", "Cancel", "ABORT AND EXIT", ""},
            {25, "Liquid Cleaner Refill", "Remove the pickup tube from the inside of the door",
             "qrc:///images/cleaning/AutoClean/OpenDoor_RemoveWand.gif", "Skip", "Skip", ""},
            {26, "Liquid Cleaner Refill", "Container empty,  Please insert the pickup tube into a new container of cleaner",
             "qrc:///images/cleaning/AutoClean/PlaceWandInBottle.gif", "Next", "RAVO PROMPT NEXT", "Skip"},
            {31, "Door Open Interrupt...", "Close door to continue cleaning cycle.", "qrc:///images/Clean_DoorClose.png", "", "", ""},
            {33, "Invalid Liquid Cleaner", "Press Cancel and drain the liquid cleaner container.", "qrc:///images/warning.png", "Cancel", "Cancel", ""},
            {40, "Swiper Detection", "Swiper was not found\n  Did you install it?\n  Is it fully latched (clicked in place)?\n  Push swiper in as far as it will go",
             "qrc:///images/Clean_InstallingSwiper.png", "Next", "Next", ""},
            {44, "", "", "", "", "", ""},
            {45, "", "", "", "Cancel", "ABORT AND EXIT", ""},
            {46, "Begin Cleaning", "Place a single cleaning tablet in the drop tube\nEnsure the tablet is completely pushed through the rubber seal",
             "qrc:///images/Clean_InsertSanitizer.png", "Start", "Start", "Cancel"},
            {47, "", "", "", "Pause", "Pause", ""},
            {146, "Machine Cleaning is Complete!", "", "", "Done", "Done", ""},
            {151, "Liquid Cleaner System Error\nNumber of days with a failure exceeded", "Press Cancel to exit", "qrc:///images/warning.png",
             "Cancel", "ABORT AND EXIT", ""},
            {152, "Cleaning Lockout - Please Refill Cleaner", "Press Refill if you have a bottle of cleaner available,\nor press Cancel to exit",
             "qrc:///images/cleaning/AutoClean/FullBottle.png", "Refill", "Refill", "Cancel"},
            {153, "Cleaning Paused...", "Press Continue to finish cleaning cycle or Cancel to stop.", "qrc:///images/PauseBlack.png",
             "Continue", "Continue", "Cancel"},
            {154, "Door Open Interrupt...", "Close door to continue cleaning cycle.", "qrc:///images/Clean_DoorClose.png", "", "", ""},
            {156, "Grounds Bin Removed Interrupt...", "Install the grounds bin to continue cleaning cycle.",
             "qrc:///images/Clean_Remove_CleanGroundsBin.png", "", "", ""},
            {158, "", "", "", "Cancel", "ABORT AND EXIT", ""},
            {160, "Rinse", "Press Start to begin rinse cycle.", "qrc:///images/hotWaterDispenseWarning.png", "Start", "Start", ""},
            {161, "Rinse", "Press Start to begin rinse cycle.\nClose door to proceed.", "qrc:///images/hotWaterDispenseWarning.png", "Start", "Start", ""},
            {165, "Resetting...", "", "qrc:///images/Refresh.png", "", "", ""},
            {171, "Resetting...", "", "qrc:///images/Refresh.png", "", "", ""},
        };
        for (const Row &r : rows) {
            const QVariantMap v = viewOf(r.state);
            const QString where = QString("state %1").arg(r.state);
            const bool instructions = v.value("instructions").toBool();
            QCOMPARE(instructions ? v.value("title").toString() : v.value("header").toString(), QString(r.title));
            QCOMPARE(instructions ? v.value("lines").toList().value(0).toString() : v.value("text").toString(), QString(r.line1));
            QCOMPARE(instructions ? v.value("images").toList().value(0).toString() : v.value("image").toString(), QString(r.image1));
            const QVariantMap left = v.value("left").toMap(), right = v.value("right").toMap();
            QVERIFY2(left.value("visible").toBool() == (*r.left != 0), qPrintable(where));
            if (*r.left) {
                QCOMPARE(left.value("text").toString(), QString(r.left));
                QCOMPARE(left.value("operation").toString().isEmpty() ? left.value("text").toString() : left.value("operation").toString(),
                         QString(r.leftOp));
            }
            QVERIFY2(right.value("visible").toBool() == (*r.right != 0), qPrintable(where));
            if (*r.right)
                QCOMPARE(right.value("text").toString(), QString(r.right));
        }
        // Progress kinds: heating in 48 and 120, cleaning, rinsing.
        QVERIFY(viewOf(48).value("heating").toBool() && viewOf(48).value("clean").toBool());
        QVERIFY(viewOf(120).value("heating").toBool() && !viewOf(120).value("clean").toBool());
        QVERIFY(viewOf(100).value("progress").toBool() && viewOf(100).value("clean").toBool());
        QVERIFY(viewOf(130).value("progress").toBool() && !viewOf(130).value("clean").toBool());
        QVERIFY(!viewOf(161).value("left").toMap().value("enabled").toBool());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The variants of the weekly care's views: grounds-bin monitoring on or
    // off, the drip tray due or not, the tray or the bin reported out.
    void stateViewVariants_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<bool>("dripTray"); // the drip-tray clean due
        QTest::addColumn<int>("tray");      // 1 removed, 2 installed
        QTest::addColumn<int>("bin");       // 1 removed, 2 installed
        QTest::addColumn<QString>("grid");  // rows x columns
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("left"); // "" hidden
        const QString sweepBin = "Use the brush to sweep loose grounds from the brewing chamber into the grounds bin";
        const QString sweepChute = "Use the brush to sweep loose grounds from the brewing chamber down the grounds chute";
        const QString open = "Open lower door", raise = "Raise the upper door for access";
        const QString binImage = "qrc:///images/Clean_Remove_CleanGroundsBin.png";
        QTest::newRow("4, monitoring") << 4 << true << false << 2 << 2 << "1x1" << QStringList{open}
                                       << QStringList{"qrc:///images/Clean_OpenDoor.png"} << "Cancel";
        QTest::newRow("4, no monitoring") << 4 << false << false << 2 << 2 << "1x1" << QStringList{open}
                                          << QStringList{"qrc:///images/Clean_OpenDoorChute.png"} << "Cancel";
        QTest::newRow("5, monitoring, tray due")
            << 5 << true << true << 2 << 2 << "2x2"
            << QStringList{open, raise, sweepBin, "Remove and clean grounds bin", "Press next when complete"}
            << QStringList{"qrc:///images/Clean_OpenDoor.png", "qrc:///images/Clean_DoorLift.jpg", "qrc:///images/Clean_SweepGounds.png", binImage}
            << "Next";
        QTest::newRow("5, monitoring") << 5 << true << false << 2 << 2 << "2x2"
                                       << QStringList{open, raise, sweepBin, "Remove, clean, and replace grounds bin",
                                                      "Close door and press next when complete"}
                                       << QStringList{"qrc:///images/Clean_OpenDoor.png", "qrc:///images/Clean_DoorLift.jpg",
                                                      "qrc:///images/Clean_SweepGounds.png", binImage}
                                       << "Next";
        QTest::newRow("6, no monitoring") << 6 << false << false << 2 << 2 << "2x2"
                                          << QStringList{open, raise, sweepChute, "Close door and press next when complete", ""}
                                          << QStringList{"qrc:///images/Clean_OpenDoorChute.png", "qrc:///images/Clean_DoorLift.jpg",
                                                         "qrc:///images/Clean_SweepGoundsChute.png", ""}
                                          << "Next";
        QTest::newRow("5, no monitoring, tray out") << 5 << false << false << 1 << 2 << "2x2"
                                                    << QStringList{open, raise, sweepChute, "Press next when complete", ""}
                                                    << QStringList{"qrc:///images/Clean_OpenDoorChute.png", "qrc:///images/Clean_DoorLift.jpg",
                                                                   "qrc:///images/Clean_SweepGoundsChute.png", ""}
                                                    << "Next";
        QTest::newRow("12, monitoring") << 12 << true << true << 2 << 2 << "1x1" << QStringList{"Remove drip tray"}
                                        << QStringList{"qrc:///images/Clean_RemovingDripTray.png"} << "Cancel";
        QTest::newRow("12, no monitoring") << 12 << false << true << 2 << 2 << "2x1"
                                           << QStringList{"Lift chute up until it latches (clicks)", "Remove drip tray"}
                                           << QStringList{"qrc:///images/Clean_LiftingChute.jpg", "qrc:///images/Clean_Remove_DripTray_Chute.png"}
                                           << "Cancel";
        QTest::newRow("13, monitoring") << 13 << true << true << 1 << 2 << "2x1" << QStringList{"Clean the drip tray", "Re-install the drip tray"}
                                        << QStringList{"qrc:///images/Clean_Drip_Tray.jpg", "qrc:///images/Clean_RemovingDripTray.png"}
                                        << "Cancel";
        QTest::newRow("13, no monitoring") << 13 << false << true << 1 << 2 << "2x1"
                                           << QStringList{"Clean the drip tray", "Re-install the drip tray"}
                                           << QStringList{"qrc:///images/Clean_Drip_Tray.jpg", "qrc:///images/Clean_Remove_DripTray_Chute.png"}
                                           << "Cancel";
        // Without the unit the cleaner counts as fine: no Next.
        QTest::newRow("14") << 14 << false << true << 2 << 2 << "2x1"
                            << QStringList{"Hold the chute and press the tab on the side of the chute to release", "Lower chute through the drip tray",
                                           "Close the door when complete"}
                            << QStringList{"qrc:///images/Clean_ReleaseChute.jpg", "qrc:///images/Clean_OpenDoorChute.png"} << "";
        QTest::newRow("16, tray out") << 16 << true << false << 1 << 2 << "1x1" << QStringList{"Install Drip Tray"}
                                      << QStringList{"qrc:///images/Clean_RemovingDripTray.png"} << "Cancel";
        QTest::newRow("16, bin out") << 16 << true << false << 2 << 1 << "1x1" << QStringList{"Install Grounds Bin"} << QStringList{binImage}
                                     << "Cancel";
        QTest::newRow("16, both in") << 16 << true << false << 2 << 2 << "1x1" << QStringList{""} << QStringList{""} << "Cancel";
    }
    void stateViewVariants()
    {
        QFETCH(int, state);
        QFETCH(bool, monitoring);
        QFETCH(bool, dripTray);
        QFETCH(int, tray);
        QFETCH(int, bin);
        QFETCH(QString, grid);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, images);
        QFETCH(QString, left);
        ControlBoard.machSettingsGroundsBinMonitoringSet(monitoring);
        Cleaning.cleanDripTrayRequiredSet(dripTray, true);
        machine(1, tray, bin);
        QCOMPARE(ControlBoard.property("dripTrayRemoved").toBool(), tray == 1);
        openCareScreen();
        // The pictures the page chose when it was made (an earlier page may
        // linger a moment on a loaded machine).
        QTRY_COMPARE(cleanPage()->property("cleanRemoveGroundsBinImage").toString(),
                     monitoring ? QString("qrc:///images/Clean_Remove_CleanGroundsBin.png") : QString());
        const QVariantMap v = viewOf(state);
        QVERIFY(v.value("instructions").toBool());
        QCOMPARE(QString("%1x%2").arg(v.value("rows").toInt()).arg(v.value("cols").toInt()), grid);
        const QVariantList shownLines = v.value("lines").toList(), shownImages = v.value("images").toList();
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(shownLines.value(i).toString(), lines[i]);
        for (int i = lines.size(); i < shownLines.size(); ++i)
            QCOMPARE(shownLines.value(i).toString(), QString());
        for (int i = 0; i < images.size(); ++i)
            QCOMPARE(shownImages.value(i).toString(), images[i]);
        const QVariantMap b = v.value("left").toMap();
        QCOMPARE(b.value("visible").toBool(), !left.isEmpty());
        if (!left.isEmpty())
            QCOMPARE(b.value("text").toString(), left);
        // Back as the other tests find the machine.
        Cleaning.cleanDripTrayRequiredSet(false, true);
        machine(2, 2, 2);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The start page without the unit, and its button colours.
    void startPageWithoutUnit()
    {
        openCareScreen();
        const QStringList seen = textsOnceShown(cleanPage(), {"- Please have soft cloth, brush, and cleaning tablets ready.", "Next"});
        QVERIFY2(seen.contains("- Please have soft cloth, brush, and cleaning tablets ready."), qPrintable(seen.join(" | ")));
        QVERIFY(seen.contains("Instructions"));
        // The supplies reminder without its ordering lines (no number set).
        QVERIFY2(seen.filter("Please check your stock of cleaning supplies.").size() == 1, qPrintable(seen.join(" | ")));
        QVERIFY(seen.filter("To order call").isEmpty());
        QQuickItem *left = item("bOperationLeft");
        QCOMPARE(left->property("textOnButton").toString(), QString("Next"));
        QCOMPARE(left->property("color").value<QColor>(), QColor("#2E8B3A"));
        QVERIFY(!shown("bOperationRight"));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // Start on the page by touch starts the clean; a second press within
    // 500 ms sends nothing; Cancel stops it (the stop sequence).
    void startDoublePressAndCancel()
    {
        openCareScreen();
        QCOMPARE(int(Cleaning.careStateGet()), 0);
        // Next starts the weekly care: the swiper steps.
        const int before = LogCapture::lines().filter("Cleaning Button Clicked - ").size();
        tap("bOperationLeft");
        tap("bOperationLeft");
        QCOMPARE(LogCapture::lines().filter("Cleaning Button Clicked - ").size(), before + 1);
        QTRY_VERIFY(int(Cleaning.careStateGet()) != 0);
        QTRY_COMPARE(item("bOperationLeft")->property("textOnButton").toString(), QString("Cancel"));
        // The navigation is locked while the engine runs.
        QTRY_VERIFY(!RootWindowFixture::findItem(screen(), "lvTabButtons")->isEnabled());
        QVERIFY(press("Cancel"));
        QVERIFY(runTo(0));
        QTRY_VERIFY(RootWindowFixture::findItem(screen(), "lvTabButtons")->isEnabled());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // While a procedure runs, and in its pause, Back is drawn disabled and
    // does nothing; back in idle it is drawn and works again.
    void backDisabledWhileRunning()
    {
        openCareScreen();
        QQuickItem *header = RootWindowFixture::findItem(screen(), "screenNavHeader");
        QVERIFY(header->isEnabled());
        QCOMPARE(header->opacity(), 1.0);
        tap("bOperationLeft"); // Next: the weekly care starts
        QTRY_VERIFY(int(Cleaning.careStateGet()) != 0);
        QTRY_VERIFY(!header->isEnabled());
        QCOMPARE(header->opacity(), 0.25);
        tap("screenBackArrow");
        QTest::qWait(100);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        Cleaning.pause(Care::PAUSE_REASON_GENERAL);
        QTRY_COMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_PAUSE));
        QVERIFY(!header->isEnabled());
        QCOMPARE(header->opacity(), 0.25);
        tap("screenBackArrow");
        QTest::qWait(100);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        toIdle();
        QTRY_VERIFY(header->isEnabled());
        QCOMPARE(header->opacity(), 1.0);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // A waiting rinse reached on this page is cancelled 75 ms later.
    void rinseWaitCancelled()
    {
        openCareScreen();
        Cleaning.careStateSet(Care::CARE_STATE_RINSE_WAIT_START);
        QTRY_COMPARE(int(Cleaning.careStateGet()), 0);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The not-ready overlay shows only in idle: the link lost.
    void notReadyOverlay()
    {
        openCareScreen();
        QVERIFY(!contents()->property("notReadyShown").toBool());
        board.lose();
        QTRY_VERIFY(contents()->property("notReadyShown").toBool());
        QVERIFY(RootWindowFixture::visibleTexts(cleanPage()).join("|").contains("Unable to Perform Cleaning:"));
        QVERIFY(RootWindowFixture::visibleTexts(cleanPage()).join("|").contains("No Communication with I/O Circuit Board"));
        // Only in idle: a paused clean shows its own view.
        Cleaning.careStateSet(Care::CARE_STATE_PAUSE);
        QTRY_VERIFY(!contents()->property("notReadyShown").toBool());
        toIdle();
        QTRY_VERIFY(contents()->property("notReadyShown").toBool());
        board.connect();
        QTRY_VERIFY(!contents()->property("notReadyShown").toBool());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }


    // Left by Back, by the completion's automatic exit (Done's way) and by
    // ABORT AND EXIT of a power-up chamber rinse, which the page follows
    // rather than resetting it, in the three languages.
    void leftEachWay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("abortLabel");
        const char *const locales[] = {"en_US", "es_US", "fr_CA"};
        const char *const labels[] = {"Cancel", "Cancelar", "Annuler"};
        for (int i = 0; i < 3; ++i) {
            for (const char *way : {"Back", "Done", "ABORT AND EXIT"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(locales[i], way))) << locales[i] << way << labels[i];
        }
    }
    void leftEachWay()
    {
        QFETCH(QString, locale);
        QFETCH(QString, way);
        QFETCH(QString, abortLabel);
        if (Locale.localeName() != locale)
            QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        if (way == "ABORT AND EXIT") {
            // The power-up chamber rinse runs: opening the page keeps it.
            Cleaning.careStateSet(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
            QCOMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD));
        }
        openCareScreen();
        board.sim.clearReceived();
        if (way == "Back") {
            tap("screenBackArrow");
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        } else if (way == "Done") {
            Cleaning.careStateSet(Care::CARE_STATE_COMPLETE);
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        } else {
            QVERIFY(Cleaning.careStateGet() == Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD
                    || Cleaning.careStateGet() == Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM);
            QQuickItem *left = item("bOperationLeft");
            QCOMPARE(left->property("textOnButton").toString(), abortLabel);
            tap("bOperationLeft");
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
            QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
        }
        QTRY_VERIFY(sent(7538) >= 1);
        toIdle();
    }

    // The hot-water alert: the page flashes orange and the board gets one
    // beeper command with the reminders' values, then 0, 0, 0.
    void dispenseAlert()
    {
        ControlBoard.audioAlertInstalledSet(true);
        Reminders.cleanAudioAlertEnabledSet(true);
        QVERIFY(Reminders.cleanAudioAlertEnabledGet());
        openCareScreen();
        board.sim.clearReceived();
        Cleaning.careStateSet(Care::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_0);
        QTRY_VERIFY(contents()->property("boolWarningBackground").toBool());
        QCOMPARE(cleanPage()->property("color").value<QColor>(), QColor("#e57200"));
        QTRY_VERIFY_WITH_TIMEOUT(!contents()->property("boolWarningBackground").toBool(), 3000); // flashing
        QTRY_VERIFY_WITH_TIMEOUT(contents()->property("boolWarningBackground").toBool(), 3000);
        const quint16 on = Reminders.cleanAudioAlertSettingOnTimeGet(), off = Reminders.cleanAudioAlertSettingOffTimeGet();
        const QByteArray beeper = QByteArray::fromHex("00") + char(on >> 8) + char(on & 0xFF) + char(off >> 8) + char(off & 0xFF)
            + char(Reminders.cleanAudioAlertSettingPulsesGet());
        QTRY_COMPARE(sent(7557), 1);
        QVERIFY(!(beeper.mid(1) == QByteArray(5, 0)));
        Cleaning.careStateSet(Care::CARE_STATE_IDLE);
        QTRY_COMPARE(sent(7557), 2);
        QVector<QByteArray> frames;
        for (const BoardFrame &f : board.sim.received())
            if (f.type == 5 && f.id == 7557)
                frames << f.data;
        QCOMPARE(frames.value(0).right(6), beeper);
        QCOMPARE(frames.value(1).right(6), QByteArray(6, 0));
        QTRY_VERIFY(!contents()->property("boolWarningBackground").toBool());
        Reminders.cleanAudioAlertEnabledSet(false);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

#elif defined(CARE_SCREENS_SWIPER_AND_UNIT)
    // ---- The swiper tab (no unit, a removable swiper)

    // Rendered per state in the three languages; Start, Next, Cancel and
    // Done by touch reach the engine.
    void swiperTab_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // idle line, start, state 5 line 3, 45 header
        QTest::newRow("English") << "en_US" << QStringList{"- Press start to begin swiper cleaning", "Start",
                                                           "- Slide release lever to the left and remove swiper for cleaning", "Swiper cleaning Complete!"};
        QTest::newRow("Spanish") << "es_US" << QStringList{"- Pulse Iniciar para comenzar la limpieza del rascador", "Iniciar",
                                                           "- Deslice la palanca a la izquierda y saque el rascador para limpiarlo",
                                                           "¡Limpieza del rascador terminada!"};
        QTest::newRow("French") << "fr_CA" << QStringList{"- Appuyez sur Démarrer pour commencer le nettoyage du racleur", "Démarrer",
                                                          "- Glissez le levier vers la gauche et retirez le racleur pour le nettoyer",
                                                          "Nettoyage du racleur terminé!"};
    }
    void swiperTab()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        openCareScreen();
        tap("tab_Swiper");
        QQuickItem *page = item("uiCareAndCleaning_Swiper");
        QStringList seen;
        QTRY_VERIFY2((seen = RootWindowFixture::visibleTexts(page)).contains(texts[0]) && seen.contains(texts[1]), qPrintable(seen.join(" | ")));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_swiper_idle_" + locale + ".png"));
        QTRY_VERIFY(RootWindowFixture::unfitTexts(view).isEmpty());
        // The other states' texts in this language.
        QVariant v;
        QMetaObject::invokeMethod(page, "viewFor", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, int(Care::CARE_STATE_SWIPER_CLEAN_REMOVE)));
        QCOMPARE("- " + v.toMap().value("lines").toList().value(2).toString(), texts[2]);
        QMetaObject::invokeMethod(page, "viewFor", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, int(Care::CARE_STATE_SWIPER_CLEAN_COMPLETE)));
        QCOMPARE(v.toMap().value("header").toString(), texts[3]);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // A swiper clean by touch: Start, the door opened, Next, Next, the door
    // closed and the swiper seen, Done.
    void swiperWalk()
    {
        openCareScreen();
        tap("tab_Swiper");
        QQuickItem *page = item("uiCareAndCleaning_Swiper");
        tap("bOperationLeft");
        QTRY_VERIFY(int(Cleaning.careStateGet()) != 0);
        QVERIFY(!RootWindowFixture::findItem(screen(), "lvTabButtons")->isEnabled());
        // The piston goes to the swiper position, then the door is opened.
        QVERIFY2(runTo(Care::CARE_STATE_BRUSH_WAIT_DOOR_OPEN), qPrintable(Cleaning.careStateNameGet()));
        board.send({BoardSimulator::doorStatus(0, 1)});
        QVERIFY2(runTo(Care::CARE_STATE_SWIPER_CLEAN_REMOVE), qPrintable(Cleaning.careStateNameGet()));
        QTRY_VERIFY(RootWindowFixture::visibleTexts(page).contains("- Slide release lever to the left and remove swiper for cleaning"));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_swiper_remove_en_US.png"));
        QVERIFY(press("Next")); // 8 -> 9
        QVERIFY(runTo(Care::CARE_STATE_SWIPER_INSTALL));
        QVERIFY(press("Next")); // 9 -> 10 -> 35
        board.send({BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(2, 2)});
        QVERIFY2(runTo(Care::CARE_STATE_SWIPER_CLEAN_COMPLETE), qPrintable(Cleaning.careStateNameGet()));
        QTRY_VERIFY(RootWindowFixture::visibleTexts(page).contains("Swiper cleaning Complete!"));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_swiper_complete_en_US.png"));
        QVERIFY(press("Done"));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
    }

    // Cancel in a step aborts the swiper clean and frees the navigation.
    void swiperCancel()
    {
        openCareScreen();
        tap("tab_Swiper");
        item("uiCareAndCleaning_Swiper");
        tap("bOperationLeft");
        QTRY_VERIFY(int(Cleaning.careStateGet()) != 0);
        QVERIFY(press("Cancel"));
        QVERIFY(runTo(0));
        QTRY_VERIFY(RootWindowFixture::findItem(screen(), "lvTabButtons")->isEnabled());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // ---- With the clean-in-place unit (the simulator answers 501 installed)

    void unitTabsAndDrain()
    {
        detectUnit();
        openCareScreen();
        QCOMPARE(tabNames(), (QStringList{"Clean", "Rinse", "Refill"}));
        // The drain of the lockout view: the clean stopped, a "Drain" tab opened.
        QMetaObject::invokeMethod(screen(), "selectTab", Q_ARG(QVariant, "Nowhere"));
        QCOMPARE(tabNames(), (QStringList{"Clean", "Rinse", "Refill"}));
        QCOMPARE(screen()->property("activeTab").toInt(), 0);
        QMetaObject::invokeMethod(cleanPage(), "buttonAction", Q_ARG(QVariant, contents()->property("txtDrainBtn")));
        QCOMPARE(tabNames(), (QStringList{"Clean", "Rinse", "Refill", "Drain"}));
        QCOMPARE(screen()->property("activeTab").toInt(), 3);
        QVERIFY(item("drainContainer"));
        // The stop sequence's reset runs to its end; the tabs free again.
        QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
        QTRY_VERIFY(RootWindowFixture::findItem(screen(), "lvTabButtons")->isEnabled());
        tap("tab_Refill");
        QCOMPARE(screen()->property("activeTab").toInt(), 2);
        tap("tab_Clean");
        QVERIFY(cleanPage());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // Leaving the page aborts the unit's running operation (the board gets
    // its stop) and clears a pending auto-start.
    void leavingStopsTheUnitAndTheAutoStart()
    {
        detectUnit();
        board.sim.setCleanInPlaceTank(1500);
        BoardSimulator::CleanInPlaceScript longDose;
        longDose.runSteps = 100000;
        board.sim.setCleanInPlaceScript(3, longDose);
        openCareScreen();
        QVERIFY(AutoClean->chamberDose(30, true, QStringLiteral("left-behind")));
        for (int ms = 0; ms < 10000 && board.sim.cleanInPlaceStatus() != BoardSimulator::CIP_IN_PROGRESS; ms += 100)
            advance(100);
        QCOMPARE(board.sim.cleanInPlaceStatus(), int(BoardSimulator::CIP_IN_PROGRESS));
        QVERIFY(AutoClean->runningGet());
        const int stops = board.sim.cleanInPlaceStops();
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        for (int ms = 0; ms < 10000 && (AutoClean->runningGet() || board.sim.cleanInPlaceStops() == stops); ms += 100)
            advance(100);
        QVERIFY(board.sim.cleanInPlaceStops() > stops);
        QVERIFY(!AutoClean->runningGet());
        board.sim.setCleanInPlaceScript(3, BoardSimulator::CleanInPlaceScript());

        // The auto-start's screen left otherwise than by its Cancel.
        Reminders.cleanAutoStartEnabledSet(true);
        Cleaning.autoStartTriggeredSet(true, true);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(heldCountDown());
        QVERIFY(Cleaning.autoStartTriggeredGet());
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN"));
        QTRY_VERIFY_WITH_TIMEOUT(!Cleaning.autoStartTriggeredGet(), 15000);
        QCOMPARE(int(Cleaning.careStateGet()), 0);
        Reminders.cleanAutoStartEnabledSet(false);
    }

    // The cleaner lockout's buttons by touch: Refill stops the clean and
    // opens the Refill tab (not as an auto-start refill); Cancel aborts to
    // the active notices.
    void lockoutButtonsByTouch()
    {
        detectUnit();
        openCareScreen();
        screen()->setProperty("autoStartRefill", true);
        Cleaning.careStateSet(Care::CARE_STATE_CLEANER_LOCKOUT_ERROR);
        QVERIFY(textsOnceShown(cleanPage(), {"Cleaning Lockout - Please Refill Cleaner"}).contains("Cleaning Lockout - Please Refill Cleaner"));
        QVERIFY(press("Refill"));
        QTRY_COMPARE_WITH_TIMEOUT(screen()->property("activeTab").toInt(), 2, 15000);
        QCOMPARE(tabNames().value(2), QString("Refill"));
        QVERIFY(!screen()->property("autoStartRefill").toBool());
        QCOMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_RESET_INIT));
        QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
        QTRY_VERIFY(RootWindowFixture::findItem(screen(), "lvTabButtons")->isEnabled());
        tap("tab_Clean");
        QVERIFY(cleanPage());
        Cleaning.careStateSet(Care::CARE_STATE_CLEANER_LOCKOUT_ERROR);
        QVERIFY(press("Cancel", "bOperationRight"));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
        QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
    }

    // The count-down of an auto-started clean: 10 down to 1, then the
    // clean; Cancel returns to the main screen.
    void autoStartCountDown()
    {
        detectUnit();
        Reminders.cleanAutoStartEnabledSet(true);
        Cleaning.autoStartTriggeredSet(true, true);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        QQuickItem *countDown = item("countDownScreen");
        QVERIFY(countDown);
        QCOMPARE(countDown->property("intTimeRemaining").toInt(), 10);
        QObject *timer = countDown->findChild<QObject *>("tmrCountDown");
        QVERIFY(timer && timer->property("interval").toInt() == 1000);
        QVERIFY(heldCountDown());
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_autostart_countdown_en_US.png"));
        QVERIFY(textsOnceShown(countDown, {"CLEANING WILL BEGIN IN"}).contains("CLEANING WILL BEGIN IN"));
        for (int expected = 9; expected >= 1; --expected) {
            QMetaObject::invokeMethod(countDown, "tick");
            QCOMPARE(countDown->property("intTimeRemaining").toInt(), expected);
        }
        QCOMPARE(int(Cleaning.careStateGet()), 0);
        QMetaObject::invokeMethod(countDown, "tick"); // the tick after 1
        QTRY_COMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_CLEANING_START));
        QVERIFY(!countDown->isVisible());
        QVERIFY(press("Pause"));
        QTRY_VERIFY(int(Cleaning.careStateGet()) == Care::CARE_STATE_PAUSE);
        QVERIFY(press("Cancel", "bOperationRight"));
        QVERIFY(runTo(0));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));

        // Cancel: the main screen, the auto-start given up.
        Cleaning.autoStartTriggeredSet(true, true);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(heldCountDown());
        tap("bCountDownCancel");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        // Cleared as the care page goes (its destruction follows the screen
        // change, later on a loaded machine).
        QTRY_VERIFY_WITH_TIMEOUT(!Cleaning.autoStartTriggeredGet(), 15000);
        QCOMPARE(int(Cleaning.careStateGet()), 0);
    }

    // A cleaner tank locked out when the count-down shows: the auto-start
    // gives up at once for the active notices; no clean starts.
    void autoStartGivesUpOnTankLockout()
    {
        detectUnit();
        Reminders.cleanAutoStartEnabledSet(true);
        EventManager.activate(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);
        QVERIFY(AutoClean->tankLockOut());
        Cleaning.autoStartTriggeredSet(true, true);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
        QTRY_VERIFY(!Cleaning.autoStartTriggeredGet());
        for (int i = 0; i < 20; ++i)
            advance(100);
        QCOMPARE(int(Cleaning.careStateGet()), 0);
        EventManager.deActivate(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);
        Reminders.cleanAutoStartEnabledSet(false);
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN"));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // Expiry in another language than the default: the default language
    // first, the clean after the reload.
    void autoStartInSpanish()
    {
        detectUnit();
        QVERIFY(RootWindowFixture::setLanguage(view, "en_US", true));
        QVERIFY(RootWindowFixture::setLanguage(view, "es_US")); // a customer's choice: English stays the default
        settle();
        Reminders.cleanAutoStartEnabledSet(true);
        Cleaning.autoStartTriggeredSet(true, true);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        QQuickItem *countDown = heldCountDown();
        QVERIFY(countDown);
        QTRY_VERIFY_WITH_TIMEOUT(RootWindowFixture::visibleTexts(countDown).contains("LA LIMPIEZA EMPEZARÁ EN"), 15000);
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_autostart_countdown_es_US.png"));
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        for (int i = 0; i < 10; ++i)
            QMetaObject::invokeMethod(countDown, "tick");
        QVERIFY(reloaded.wait(5000));
        QCOMPARE(Locale.localeName(), QString("en_US"));
        QTRY_COMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_CLEANING_START));
        QVERIFY(!Cleaning.jumpToAutoStartPendingGet());
        settle();
        Cleaning.cleanAbort();
        QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
        Reminders.cleanAutoStartEnabledSet(false);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The confirmation: "Yes" only once ticked; "No" switches auto-start
    // off; reopening clears the box.
    void autoStartConfirm()
    {
        detectUnit();
        QQmlComponent component(view->engine(), QUrl("qrc:/qml/Components/CleanAutoStartConfirm.qml"));
        QQuickItem *confirm = qobject_cast<QQuickItem *>(component.create(view->rootContext()));
        QVERIFY2(confirm, qPrintable(component.errorString()));
        confirm->setParentItem(view->contentItem());
        confirm->setZ(1000);
        QMetaObject::invokeMethod(confirm, "openPopup");
        QVERIFY(confirm->isVisible());
        QQuickItem *yes = item("bConfirmYes");
        QVERIFY(!yes->isEnabled());
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_autostart_confirm_en_US.png"));
        tap("bConfirmYes");
        QVERIFY(confirm->isVisible());
        tap("cbConfirmationStatement");
        QVERIFY(yes->isEnabled());
        QSignalSpy accepted(confirm, SIGNAL(sigConfirmAccept()));
        tap("bConfirmYes");
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!confirm->isVisible());
        // Reopened: cleared; "No" writes the setting.
        QMetaObject::invokeMethod(confirm, "openPopup");
        QVERIFY(!yes->isEnabled());
        Reminders.cleanAutoStartEnabledSet(true);
        tap("bConfirmNo");
        QVERIFY(!Reminders.cleanAutoStartEnabledGet());
        QVERIFY(!confirm->isVisible());
        delete confirm;
    }
#elif defined(CARE_SCREENS_RENDERINGS)
    // ---- Renderings in the three languages, the start page's unit cases and
    // the not-ready overlay's other reasons.

    // The swiper page per state, rendered into the artifact folder with its
    // texts ("^" starts a text that only begins a shown one).
    void swiperRenderings_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language"); // column of the table below
        QTest::newRow("English") << "en_US" << 0;
        QTest::newRow("Spanish") << "es_US" << 1;
        QTest::newRow("French") << "fr_CA" << 2;
    }
    void swiperRenderings()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        struct Row {
            int state;
            const char *name;
            QStringList texts[3];
        };
        const Row rows[] = {
            {0, "idle",
             {{"Swiper Cleaning", "- Press start to begin swiper cleaning", "Start"},
              {"Limpieza del rascador", "- Pulse Iniciar para comenzar la limpieza del rascador", "Iniciar"},
              {"Nettoyage du racleur", "- Appuyez sur Démarrer pour commencer le nettoyage du racleur", "Démarrer"}}},
            {1, "prepare",
             {{"Swiper Cleaning", "Preparing the Brew Chamber", "Cancel"},
              {"Limpieza del rascador", "Preparando la cámara de infusión", "Cancelar"},
              {"Nettoyage du racleur", "Préparation de la chambre d'infusion", "Annuler"}}},
            {2, "closedoor",
             {{"- Close door to prepare brew chamber", "Cancel"},
              {"- Cierre la puerta para preparar la cámara de infusión", "Cancelar"},
              {"- Fermez la porte pour préparer la chambre d'infusion", "Annuler"}}},
            {4, "opendoor",
             {{"- Open lower door", "- Raise the upper door for access", "Cancel"},
              {"- Abra la puerta inferior", "- Levante la puerta superior para acceder", "Cancelar"},
              {"- Ouvrez la porte inférieure", "- Soulevez la porte supérieure pour accéder", "Annuler"}}},
            {5, "remove",
             {{"- Slide release lever to the left and remove swiper for cleaning", "- Lower the upper door and press next when complete", "Next",
               "Cancel"},
              {"- Deslice la palanca a la izquierda y saque el rascador para limpiarlo", "- Baje la puerta superior y pulse Siguiente al terminar",
               "Siguiente", "Cancelar"},
              {"- Glissez le levier vers la gauche et retirez le racleur pour le nettoyer",
               "- Abaissez la porte supérieure et appuyez sur Suivant une fois fini", "Suivant", "Annuler"}}},
            {9, "washinstall",
             {{"- Wash and rinse the top of the swiper assembly", "- Install swiper making sure it fully latches (clicks)",
               "- Press next when complete", "Next"},
              {"- Lave y enjuague la parte superior del rascador", "- Coloque el rascador hasta que encaje (clic)", "- Pulse Siguiente al terminar",
               "Siguiente"},
              {"- Lavez et rincez le dessus du racleur", "- Installez le racleur jusqu'à ce qu'il s'enclenche (clic)",
               "- Appuyez sur Suivant une fois fini", "Suivant"}}},
            {40, "notfound",
             {{"Swiper Detection", "^- Swiper was not found\n  Did you install it?", "- Press next when complete", "Next"},
              {"Detección del rascador", "^- No se encontró el rascador\n  ¿Lo ha colocado?", "- Pulse Siguiente al terminar", "Siguiente"},
              {"Détection du racleur", "^- Le racleur n'a pas été détecté\n  L'avez-vous installé?", "- Appuyez sur Suivant une fois fini",
               "Suivant"}}},
            {44, "complete",
             {{"Swiper cleaning Complete!", "Press Done to exit", "Done"},
              {"¡Limpieza del rascador terminada!", "Pulse Listo para salir", "Listo"},
              {"Nettoyage du racleur terminé!", "Appuyez sur Terminé pour quitter", "Terminé"}}},
            {154, "pause_door",
             {{"Door Open Interrupt...", "Close door to continue swiper cleaning"},
              {"Interrupción: puerta abierta...", "Cierre la puerta para continuar la limpieza del rascador"},
              {"Interruption : porte ouverte...", "Fermez la porte pour poursuivre le nettoyage du racleur"}}},
            {155, "pause_driptray",
             {{"Drip Tray Removed Interrupt...", "Install the drip tray to continue swiper cleaning"},
              {"Interrupción: bandeja de goteo retirada...", "Coloque la bandeja de goteo para continuar la limpieza del rascador"},
              {"Interruption : égouttoir retiré...", "Installez l'égouttoir pour poursuivre le nettoyage du racleur"}}},
            {148, "error_piston",
             {{"^ERROR!\n", "Press Cancel to exit", "Cancel"},
              {"^¡ERROR!\n", "Pulse Cancelar para salir", "Cancelar"},
              {"^ERREUR!\n", "Appuyez sur Annuler pour quitter", "Annuler"}}},
            {149, "error_swiper",
             {{"^ERROR!\n", "Press Cancel to exit", "Cancel"},
              {"^¡ERROR!\n", "Pulse Cancelar para salir", "Cancelar"},
              {"^ERREUR!\n", "Appuyez sur Annuler pour quitter", "Annuler"}}},
            {171, "resetting", {{"Resetting..."}, {"Restableciendo..."}, {"Réinitialisation..."}}},
        };
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        openCareScreen();
        tap("tab_Swiper");
        QQuickItem *page = item("uiCareAndCleaning_Swiper");
        QQuickItem *tabContents = RootWindowFixture::findItem(page, "itmtabContents");
        QVERIFY(tabContents);
        for (const Row &r : rows) {
            QVariant v;
            QMetaObject::invokeMethod(page, "viewFor", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, r.state));
            QMetaObject::invokeMethod(tabContents, "applyView", Q_ARG(QVariant, v));
            checkRendered(page, r.texts[language], locale + " " + r.name, QString("care_swiper_state_%1_%2.png").arg(r.name, locale));
            if (QTest::currentTestFailed())
                return;
        }
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The clean page's base views in each language, rendered into the
    // artifact folder and checked for their texts and fit.
    void baseViewRenderings_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Spanish") << "es_US";
        QTest::newRow("French") << "fr_CA";
    }
    void baseViewRenderings()
    {
        QFETCH(QString, locale);
        struct Row {
            int state;
            const char *name;
            QStringList texts; // English, as the catalogues translate them
        };
        const Row rows[] = {
            {1, "prepare", {"Preparing the Brew Chamber", "Please Wait...", "Cancel"}},
            {48, "heating", {"Heating - Please Wait...", "^Remaining time: ", "Do not open the door during the cleaning cycle!", "Pause"}},
            {100, "cleaning", {"Cleaning - Please Wait...", "Pause"}},
            {130, "rinsing", {"Rinsing - Please Wait...", "Pause"}},
            {146, "complete", {"Machine Cleaning is Complete!", "Done"}},
            {148, "error", {"Press Cancel to exit", "Cancel"}},
            {152, "lockout",
             {"Cleaning Lockout - Please Refill Cleaner", "Press Refill if you have a bottle of cleaner available,\nor press Cancel to exit", "Refill",
              "Cancel"}},
            {153, "paused", {"Cleaning Paused...", "Press Continue to finish cleaning cycle or Cancel to stop.", "Continue", "Cancel"}},
            {154, "pause_door", {"Door Open Interrupt...", "Close door to continue cleaning cycle."}},
            {160, "rinse_start", {"Rinse", "Press Start to begin rinse cycle.", "Start"}},
            {165, "resetting", {"Resetting..."}},
        };
        translations = catalogue(locale);
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        openCareScreen();
        for (const Row &r : rows) {
            QMetaObject::invokeMethod(contents(), "applyView", Q_ARG(QVariant, QVariant(viewOf(r.state))));
            QStringList wanted;
            for (const QString &t : r.texts)
                wanted << inLanguage(t);
            checkRendered(cleanPage(), wanted, locale + " " + r.name, QString("care_clean_view_%1_%2.png").arg(r.name, locale));
            if (QTest::currentTestFailed())
                return;
        }
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The auto-start count-down in each language (a customer's choice of
    // language, English the default), rendered with its texts; Cancel leaves.
    void countDownRendered_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // title, tube line, Cancel
        QTest::newRow("English") << "en_US"
                                 << QStringList{"CLEANING WILL BEGIN IN", "Place cleaning tube under the dispense nozzle", "Cancel"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"LA LIMPIEZA EMPEZARÁ EN", "Coloque el tubo de limpieza bajo la boquilla de salida", "Cancelar"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"LE NETTOYAGE COMMENCERA DANS", "Placez le tube de nettoyage sous la buse de distribution", "Annuler"};
    }
    void countDownRendered()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        detectUnit();
        board.sim.setCleanInPlaceTank(1500);
        QTRY_VERIFY(!AutoClean->onboardTankLowGet());
        if (locale != "en_US") {
            QVERIFY(RootWindowFixture::setLanguage(view, locale));
            settle();
        }
        Reminders.cleanAutoStartEnabledSet(true);
        Cleaning.autoStartTriggeredSet(true, true);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        QQuickItem *countDown = heldCountDown();
        QVERIFY(countDown);
        const QStringList seen = textsOnceShown(countDown, texts);
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY(seen.contains("10"));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_autostart_countdown_rendered_" + locale + ".png"));
        QTest::qWait(600); // past the buttons' double-press guard
        tap("bCountDownCancel");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        // The engine's reset (on the manual clock) gives the auto-start up.
        for (int ms = 0; ms < 10000 && Cleaning.autoStartTriggeredGet(); ms += 100) {
            board.settle();
            MachineTimer_c::advanceForTesting(100);
        }
        QVERIFY(!Cleaning.autoStartTriggeredGet());
        QVERIFY2(runTo(0), qPrintable(Cleaning.careStateNameGet()));
        Reminders.cleanAutoStartEnabledSet(false);
        settle();
    }

    // The auto-start confirmation in each language, rendered with its texts.
    void confirmRendered_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // header, statement, Yes, No
        QTest::newRow("English") << "en_US"
                                 << QStringList{"HOT WATER WILL DISPENSE DURING CLEANING", "I accept the responsibility of enabling this feature.",
                                                "Yes", "No"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"SALDRÁ AGUA CALIENTE DURANTE LA LIMPIEZA", "Acepto la responsabilidad de activar esta función.",
                                                "Sí", "No"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"DE L'EAU CHAUDE SORT PENDANT LE NETTOYAGE", "J'accepte la responsabilité d'activer cette fonction.",
                                               "Oui", "Non"};
    }
    void confirmRendered()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        QQmlComponent component(view->engine(), QUrl("qrc:/qml/Components/CleanAutoStartConfirm.qml"));
        QQuickItem *confirm = qobject_cast<QQuickItem *>(component.create(view->rootContext()));
        QVERIFY2(confirm, qPrintable(component.errorString()));
        confirm->setParentItem(view->contentItem());
        confirm->setZ(1000);
        QMetaObject::invokeMethod(confirm, "openPopup");
        QVERIFY(confirm->isVisible());
        const QStringList seen = textsOnceShown(confirm, texts);
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_autostart_confirm_rendered_" + locale + ".png"));
        tap("bConfirmNo");
        QVERIFY(!confirm->isVisible());
        delete confirm;
    }

    // The not-ready overlay's board reasons, only in idle: the HV I/O board
    // lost, the tanks' fill time too long.
    void notReadyReasons_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("file");
        QTest::newRow("HV I/O down") << QString(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO) << "No Communication with HV I/O Circuit Board" << "hvio";
        QTest::newRow("fill time") << QString(DRAVEL_EVENT_ID_FILL_TIME_TOO_LONG) << "Fill Time Too Long error" << "filltime";
    }
    void notReadyReasons()
    {
        QFETCH(QString, event);
        QFETCH(QString, reason);
        QFETCH(QString, file);
        openCareScreen();
        QVERIFY(!contents()->property("notReadyShown").toBool());
        EventManager.activate(event);
        QTRY_VERIFY(contents()->property("notReadyShown").toBool());
        const QString shownText = RootWindowFixture::visibleTexts(cleanPage()).join("|");
        QVERIFY2(shownText.contains("Unable to Perform Cleaning:") && shownText.contains(reason), qPrintable(shownText));
        QVERIFY(!shownText.contains("No Communication with I/O Circuit Board"));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_notready_" + file + "_en_US.png"));
        Cleaning.careStateSet(Care::CARE_STATE_PAUSE);
        QTRY_VERIFY(!contents()->property("notReadyShown").toBool());
        toIdle();
        QTRY_VERIFY(contents()->property("notReadyShown").toBool());
        EventManager.deActivate(event);
        QTRY_VERIFY(!contents()->property("notReadyShown").toBool());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }
    // The start page with the simulator's unit: the tank's sensors and a due
    // drip-tray clean pick the lines, the title and the button.
    void startPageWithUnit_data()
    {
        QTest::addColumn<int>("tankMl");
        QTest::addColumn<bool>("dripTray");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("button");
        QTest::newRow("tank full") << 1500 << false << "Instructions"
                                   << QStringList{"- Place cleaning tube under the dispense nozzle", "- Press Start to begin"} << "Start";
        QTest::newRow("tank low") << 300 << false << "Attention!"
                                  << QStringList{"- Please have cleaning tube ready", "- Please have liquid cleaner available.",
                                                 "- Press Next to continue"}
                                  << "Next";
        // The refill's lines come before the drip tray's; its reminder shows.
        QTest::newRow("tank low, drip tray due") << 300 << true << "Attention!"
                                                 << QStringList{"- Please have cleaning tube ready", "- Please have liquid cleaner available.",
                                                                "- Press Next to continue"}
                                                 << "Next";
        QTest::newRow("drip tray due") << 1500 << true << "Instructions"
                                       << QStringList{"- Please have cleaning tube ready", "- Press Next to continue"} << "Next";
    }
    void startPageWithUnit()
    {
        QFETCH(int, tankMl);
        QFETCH(bool, dripTray);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        QFETCH(QString, button);
        detectUnit();
        board.sim.setCleanInPlaceTank(tankMl);
        QTRY_COMPARE(AutoClean->onboardTankLowGet(), tankMl < 420);
        if (dripTray)
            EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
        QCOMPARE(Cleaning.removeDripTrayRequired(), dripTray);
        openCareScreen();
        const QStringList wanted = QStringList(lines) << title << button;
        const QStringList seen = textsOnceShown(cleanPage(), wanted);
        for (const QString &t : wanted)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY2(seen.filter("Drip tray cleaning is due").isEmpty() != dripTray, qPrintable(seen.join(" | ")));
        QCOMPARE(item("bOperationLeft")->property("textOnButton").toString(), button);
        QVERIFY(!shown("bOperationRight"));
        const QString file = QString(QTest::currentDataTag()).replace(QRegularExpression("[ ,]+"), "_");
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_clean_start_unit_" + file + "_en_US.png"));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
        board.sim.setCleanInPlaceTank(1500);
        QTRY_VERIFY(!AutoClean->onboardTankLowGet());
    }

    // The last chance: a chamber dose ran dry (the simulator's unit ends it
    // "no cleaner"), which spends the one hot-water clean allowed and locks
    // the cleaner out, with the tank low.
    void startPageLastChance()
    {
        detectUnit();
        board.sim.setCleanInPlaceTank(300);
        QTRY_VERIFY(AutoClean->onboardTankLowGet());
        AutoClean->numAllowedHotWaterCleansSet(1);
        BoardSimulator::CleanInPlaceScript dry;
        dry.endError = 54; // no cleaner
        board.sim.setCleanInPlaceScript(3, dry);
        QVERIFY(!AutoClean->tankLockOut());
        QVERIFY(AutoClean->chamberDose(30, true, QStringLiteral("dry-dose")));
        for (int ms = 0; ms < 30000 && !AutoClean->tankLockOut(); ms += 100)
            advance(100);
        QVERIFY(AutoClean->tankLockOut());
        QVERIFY(AutoClean->onboardTankEmptyGet());
        QCOMPARE(int(AutoClean->cleanerRemainingStatus()), int(AutoClean_c::LOCKED_EMPTY));
        // The dose waits at its prompt: ended here, as the clean page's stop does.
        AutoClean->abort();
        for (int ms = 0; ms < 30000 && AutoClean->runningGet(); ms += 100)
            advance(100);
        QVERIFY(!AutoClean->runningGet());
        QVERIFY(AutoClean->aboveCounterRefillCriticalGet());

        openCareScreen();
        const QStringList lines{"- Please have cleaning tube ready", "- Last chance to have liquid cleaner available", "- Press Next to continue"};
        const QStringList wanted = QStringList(lines) << "Attention!" << "Next";
        const QStringList seen = textsOnceShown(cleanPage(), wanted);
        for (const QString &t : wanted)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY2(seen.filter("Please have liquid cleaner available.").isEmpty(), qPrintable(seen.join(" | ")));
        QCOMPARE(RootWindowFixture::findItem(cleanPage(), "txtReminderTitle")->property("color").value<QColor>(), QColor("red"));
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/care_clean_start_unit_last_chance_en_US.png"));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        board.sim.setCleanInPlaceScript(3, BoardSimulator::CleanInPlaceScript());
        AutoClean->numAllowedHotWaterCleansSet(AutoClean_c::DEFAULT_NUM_ALLOWED_HOT_WATER_CLEANS);
    }
#else
    // ---- A tablet clean walked by touch without the unit: the weekly care's
    // swiper and drip-tray steps (door, tray and swiper from the simulator),
    // Begin Cleaning, heating, the cycles and the rinse to the completion,
    // then its records in "careData.ini" and the care log.

private:
    // What the page showed in each state of the walk (its visible texts
    // joined by " | ", on the first pass in the state).
    QMap<int, QString> shownIn;
    QStringList walkFailures;

    // The walk's button: a missing one is noted.
    void walkPress(const QString &label)
    {
        if (!press(label))
            walkFailures << QString("state %1: no %2 button").arg(int(Cleaning.careStateGet())).arg(label);
    }

    // The operator at the machine, once per state the engine enters.
    void operate(int state)
    {
        switch (state) {
        case Care::CARE_STATE_BRUSH_WAIT_DOOR_OPEN:
            machine(1, 2, 2); // door opened
            break;
        case Care::CARE_STATE_BRUSH_WAIT:
            walkPress(inLanguage("Next"));
            break;
        case Care::CARE_STATE_SWIPER_CLEAN_REMOVE:
            board.send({BoardSimulator::digitalInput(2, 1)}); // swiper out
            walkPress(inLanguage("Next"));
            break;
        case Care::CARE_STATE_SWIPER_INSTALL:
            board.send({BoardSimulator::digitalInput(2, 2)}); // swiper back in
            walkPress(inLanguage("Next"));
            break;
        case Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_REMOVED:
            machine(1, 1, 2); // tray out
            break;
        case Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_INSTALLED:
            machine(1, 2, 2); // tray back in
            break;
        case Care::CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_CLOSE:
            machine(2, 2, 2); // door closed
            break;
        case Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START:
            walkPress(inLanguage("Start"));
            break;
        default:
            break;
        }
    }

private slots:
    // The walk in each language; the records count one more clean each row.
    void tabletCleanByTouch_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("cleans");
#ifndef CARE_SCREENS_CLEAN_WALK_FRENCH
        QTest::newRow("English") << "en_US" << 1;
        QTest::newRow("Spanish") << "es_US" << 2;
#else
        // A program of its own (each under a minute on a loaded machine).
        QTest::newRow("French") << "fr_CA" << 1;
#endif
    }
    void tabletCleanByTouch()
    {
        QFETCH(QString, locale);
        QFETCH(int, cleans);
        translations = catalogue(locale);
        shownIn.clear();
        walkFailures.clear();
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        QDateTime started = QDateTime::currentDateTime();
        started = started.addMSecs(-started.time().msec());
        board.sim.setPumpRunMs(20);
        ControlBoard.machSettingsGroundsBinMonitoringSet(true);
        machine(2, 2, 2);
        // The tank cold for its set point: the clean heats first.
        ControlBoard.tankTempSetPointSet(93);
        ControlBoard.machSettingsTankTempSave();
        board.send({BoardSimulator::digitalInput(2, 2), BoardSimulator::tankTemperature(0, 20.0)});
        QTRY_VERIFY(!ControlBoard.tanksAtReadyTempStatusGet());
        // The weekly care due: the swiper removal and the drip tray (pinned,
        // as the keypad's debug setting does, over the reminders' tick).
        Cleaning.removeSwiperRequiredSet(true, true);
        Cleaning.cleanDripTrayRequiredSet(true, true);
        QVERIFY(Cleaning.removeSwiperRequiredGet());
        QVERIFY(Cleaning.removeDripTrayRequired());
        openCareScreen();
        shownIn.insert(Care::CARE_STATE_IDLE, textsOnceShown(cleanPage(), {inLanguage("- Press Next to continue"), inLanguage("Next")}).join(" | "));
        // The completion's header as the page sets it, before it leaves.
        QQuickItem *header = RootWindowFixture::findItem(cleanPage(), "txtFullScreenHeader");
        QVERIFY(header);
        QSignalSpy headers(header, SIGNAL(textChanged(QString)));
        const int logFrom = LogCapture::size();
        board.sim.clearReceived();
        // The start page's Next begins the weekly care; the procedure then
        // runs to its end and back to idle.
        QVERIFY2(press(inLanguage("Next")), qPrintable(walkFailures.join("; ") + " in " + shownIn.value(Care::CARE_STATE_IDLE)));
        QTRY_VERIFY(int(Cleaning.careStateGet()) != Care::CARE_STATE_IDLE);
        int last = -1;
        const bool done = runProcedureTo(Care::CARE_STATE_IDLE, 3600000, [&] {
            const int now = int(Cleaning.careStateGet());
            if (now == last)
                return;
            last = now;
            if (QQuickItem *page = shownPage())
                shownIn.insert(now, RootWindowFixture::visibleTexts(page).join(" | "));
            operate(now);
        });
        QVERIFY2(done, qPrintable(Cleaning.careStateNameGet() + " " + walkFailures.join("; ")));
        QVERIFY2(walkFailures.isEmpty(), qPrintable(walkFailures.join("; ")));

        // What each step showed (the texts worked out from the views).
        struct Shown {
            int state;
            QStringList texts;
        };
        const Shown steps[] = {
            {Care::CARE_STATE_IDLE,
             {"Instructions", "- Please have soft cloth, brush, and cleaning tablets ready.", "- Press Next to continue", "Next",
              "^Weekly cleaning is due which requires drip tray and swiper cleaning\nPlease check your stock of cleaning supplies."}},
            {Care::CARE_STATE_BRUSH_WAIT_DOOR_OPEN, {"Swiper Cleaning", "- Open lower door", "Cancel"}},
            {Care::CARE_STATE_BRUSH_WAIT,
             {"Swiper Cleaning", "- Open lower door", "- Raise the upper door for access",
              "- Use the brush to sweep loose grounds from the brewing chamber into the grounds bin", "- Remove and clean grounds bin",
              "- Press next when complete", "Next", "Cancel"}},
            {Care::CARE_STATE_SWIPER_CLEAN_REMOVE,
             {"Swiper Cleaning", "- Raise the upper door for access", "- Slide release lever to the left and remove swiper for cleaning",
              "- Lower the upper door and press next when complete", "Next"}},
            {Care::CARE_STATE_SWIPER_INSTALL,
             {"- Wash and rinse the top of the swiper assembly", "- Wash and rinse the bottom of the swiper assembly",
              "- Raise the upper door for access", "- Install swiper making sure it fully latches (clicks)", "- Press next when complete", "Next"}},
            {Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_REMOVED, {"Drip Tray Cleaning", "- Remove drip tray", "Cancel"}},
            {Care::CARE_STATE_DRIP_TRAY_CLEAN_NOT_INSTALLED, {"Drip Tray Cleaning", "- Clean the drip tray", "- Re-install the drip tray", "Cancel"}},
            {Care::CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_CLOSE, {"Preparing...", "- Close door to prepare brew chamber", "Cancel"}},
            {Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START,
             {"Begin Cleaning",
              "- Place a single cleaning tablet in the drop tube\nEnsure the tablet is completely pushed through the rubber seal",
              "- Place cleaning tube under the dispense nozzle", "- Press Start to begin", "Start", "Cancel"}},
            {Care::CARE_STATE_CLEANING_HEATING_DELAY,
             {"Heating - Please Wait...", "^Remaining time: ", "Do not open the door during the cleaning cycle!", "Pause"}},
            {Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY_INITIAL, {"Cleaning - Please Wait...", "^Remaining time: ", "Pause"}},
            {Care::CARE_STATE_RINSE_DELAY1, {"Rinsing - Please Wait...", "^Remaining time: ", "Pause"}},
        };
        for (const Shown &step : steps) {
            QVERIFY2(shownIn.contains(step.state), qPrintable(QString("state %1 not seen").arg(step.state)));
            const QStringList seen = shownIn.value(step.state).split(" | ");
            for (const QString &english : step.texts) {
                const QString t = inLanguage(english);
                QVERIFY2(present(seen, t), qPrintable(QString("state %1: %2 not in %3").arg(step.state).arg(t, shownIn.value(step.state))));
            }
        }
        // No undefined button; the hot-water warning label belongs to the
        // clean-in-place option only.
        for (const QString &shown : shownIn)
            QVERIFY2(!shown.contains("UNDEFINED BUTTON") && !shown.contains("HOT WATER") && !shown.contains("Cleaning in Progress")
                         && !shown.contains("Rinsing in Progress"),
                     qPrintable(shown));

        // The completion shown, then the main screen by itself; the pump
        // stopped on the way out.
        QList<QString> headerTexts;
        for (const QList<QVariant> &h : headers)
            headerTexts << h.value(0).toString();
        QVERIFY2(headerTexts.contains(inLanguage("Machine Cleaning is Complete!")), qPrintable(headerTexts.join(" | ")));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        const QStringList log = LogCapture::lines().mid(logFrom);
        const int complete = log.indexOf("State Change-cleaning CARE_STATE_COMPLETE");
        QVERIFY(complete >= 0);
        QVERIFY(log.indexOf("Care and Cleaning is complete!", complete) > complete);
        QVERIFY(log.indexOf("autoExitWhenDone to Main Screen", complete) > complete);
        QTRY_VERIFY(sent(7538) >= 1);
        const QDateTime finished = QDateTime::currentDateTime();

        // The records as Python's INI parser reads them.
        const QMap<QString, QString> ini = iniRead(Cleaning.careDataFilePath());
        const auto within = [&](const QString &key) {
            const QDateTime at = QDateTime::fromString(ini.value(key), Qt::TextDate);
            return at.isValid() && at >= started && at <= finished;
        };
        for (const char *key : {"Clean/LastCompletedDate", "Clean/LastSwiperRemovalCompletedDate", "Clean/LastDripTrayCompletedDate"})
            QVERIFY2(within(key), qPrintable(QString("%1 = %2").arg(key, ini.value(key))));
        const QString count = QString::number(cleans);
        const QMap<QString, QString> literal{
            {"Clean/CurrentCount", count},     {"Clean/LifeTimeCount", count},         {"Clean/InterruptedActive", "false"},
            {"Clean/LockoutActive", "false"},  {"Clean/BeverageCountSinceLast", "0"}, {"Rinse/InterruptedActive", "false"},
            {"Rinse/CurrentCount", "0"},       {"Rinse/LifeTimeCount", "0"},         {"Rinse/BeverageCountSinceLast", "0"},
        };
        for (auto it = literal.begin(); it != literal.end(); ++it)
            QVERIFY2(ini.value(it.key()) == it.value(), qPrintable(QString("%1 = %2").arg(it.key(), ini.value(it.key()))));
        // The next clean: at the reminder hour, more than two hours ahead.
        const QDateTime next = QDateTime::fromString(ini.value("Clean/NextDate"), Qt::TextDate);
        QVERIFY2(next.isValid() && next.time().minute() == 0 && next.time().second() == 0, qPrintable(ini.value("Clean/NextDate")));
        QVERIFY(started.secsTo(next) > 7200 && finished.secsTo(next) <= 7200 + 86400);
        // The clean's measured time (the rinse ended it), at most 20 minutes.
        const qint64 total = ini.value("Clean/TotalTime").toLongLong();
        QVERIFY2(total > 240000 && total <= 1200000, qPrintable(ini.value("Clean/TotalTime")));

        // One "Clean Complete" row today for this machine, and no interruption.
        const QString rows = sqlite(CareLog.databaseFilePath(), "SELECT Date, Unit_ID, Event FROM tblCareEvents ORDER BY id");
        QStringList completes;
        for (const QString &row : rows.split('\n'))
            if (row.endsWith("|Clean Complete"))
                completes << row;
        QCOMPARE(completes.size(), cleans);
        const QStringList fields = completes.last().split('|');
        QCOMPARE(fields.value(0), finished.date().toString("yyyy-MM-dd"));
        QVERIFY2(fields.value(1).endsWith("001234"), qPrintable(fields.value(1)));
        QVERIFY2(!rows.contains("Interrupted"), qPrintable(rows));
    }

#ifdef CARE_SCREENS_CLEAN_WALK_FRENCH
    // Each action by touch, and the stop sequence by the engine's flags: the
    // button of the state's view tapped, its effect on the real engine.
    void actionsAndStopSequence_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("flags"); // cleanActive, cleanStarted, rinseStarted set
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("effect");
        const QString left = "bOperationLeft", right = "bOperationRight";
        QTest::newRow("Next: the next step") << "en_US" << 5 << "" << left << "Next" << "state 6";
        QTest::newRow("Start: the clean") << "en_US" << 46 << "" << left << "Start" << "state 47";
        QTest::newRow("Pause") << "en_US" << 49 << "cleanActive cleanStarted" << left << "Pause" << "state 153";
        QTest::newRow("Continue") << "en_US" << 153 << "cleanActive cleanStarted" << left << "Continue" << "resumed";
        QTest::newRow("Skip of the refill prompt") << "en_US" << 25 << "" << left << "Skip" << "ravoPromptSkip";
        QTest::newRow("Next of the cleaner prompt") << "en_US" << 26 << "" << left << "Next" << "ravoPromptContinue";
        QTest::newRow("Skip of the cleaner prompt") << "en_US" << 26 << "" << right << "Skip" << "ravoPromptSkip";
        // The prompt's Next and the plain Next read alike in Spanish and French.
        QTest::newRow("Spanish: Next of the cleaner prompt") << "es_US" << 26 << "" << left << "Siguiente" << "ravoPromptContinue";
        QTest::newRow("Spanish: Next") << "es_US" << 5 << "" << left << "Siguiente" << "state 6";
        QTest::newRow("French: Next of the cleaner prompt") << "fr_CA" << 26 << "" << left << "Suivant" << "ravoPromptContinue";
        QTest::newRow("French: Next") << "fr_CA" << 8 << "" << left << "Suivant" << "state 9";
        // Cancel: the stop sequence picks the abort by the flags.
        QTest::newRow("Cancel, clean active") << "en_US" << 153 << "cleanActive cleanStarted" << right << "Cancel" << "cleanAbort";
        QTest::newRow("Cancel, clean started") << "en_US" << 153 << "cleanStarted" << right << "Cancel" << "cleanRinseAbort";
        QTest::newRow("Cancel, rinse started") << "en_US" << 153 << "rinseStarted" << right << "Cancel" << "rinseAbort";
        QTest::newRow("Cancel, nothing started") << "en_US" << 1 << "" << left << "Cancel" << "abort";
    }
    void actionsAndStopSequence()
    {
        QFETCH(QString, locale);
        QFETCH(int, state);
        QFETCH(QString, flags);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, effect);
        if (locale != "en_US") {
            QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
            settle();
        }
        openCareScreen();
        Cleaning.setProperty("ravoPromptSkip", false);
        Cleaning.setProperty("ravoPromptContinue", false);
        Cleaning.careStateSet(Care::enum_CareState(state));
        Cleaning.cleanActiveSet(flags.contains("cleanActive"));
        Cleaning.cleanStartedSet(flags.contains("cleanStarted"));
        Cleaning.rinseStartedSet(flags.contains("rinseStarted"));
        Cleaning.totalRinseTimeSet(12345); // an abort that reloads it shows
        const qint64 storedRinseTime = iniRead(Cleaning.careDataFilePath()).value("Rinse/TotalTime").toLongLong();
        QVERIFY(storedRinseTime != 12345);
        QVERIFY2(press(label, qPrintable(button)), qPrintable(QString("no %1 %2 in state %3").arg(button, label).arg(state)));
        const bool cleanInterrupted = EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED);
        const bool rinseInterrupted = EventManager.isActive(DRAVEL_EVENT_ID_RINSE_INTERRUPTED);
        const int now = int(Cleaning.careStateGet());
        if (effect.startsWith("state ")) {
            QCOMPARE(now, effect.mid(6).toInt());
        } else if (effect == "resumed") {
            QVERIFY(!Care::isPauseState(now));
        } else if (effect == "ravoPromptSkip" || effect == "ravoPromptContinue") {
            QVERIFY(Cleaning.property(qPrintable(effect)).toBool());
            QVERIFY(!Cleaning.property(effect == "ravoPromptSkip" ? "ravoPromptContinue" : "ravoPromptSkip").toBool());
            QCOMPARE(now, state);
        } else {
            // Every abort goes through the reset.
            QCOMPARE(now, int(Care::CARE_STATE_RESET_INIT));
            QCOMPARE(cleanInterrupted, effect == "cleanAbort");
            QCOMPARE(rinseInterrupted, effect == "cleanRinseAbort");
            QCOMPARE(Cleaning.totalRinseTimeGet(), effect == "abort" ? qint64(12345) : storedRinseTime);
        }
        // Back to idle, nothing interrupted.
        Cleaning.interruptedActiveSet(CareCleaning_c::CARE_CLEAN, false, false);
        Cleaning.interruptedActiveSet(CareCleaning_c::CARE_RINSE, false, false);
        Cleaning.cleanActiveSet(false);
        Cleaning.cleanStartedSet(false);
        Cleaning.rinseStartedSet(false);
        Cleaning.setProperty("ravoPromptSkip", false);
        Cleaning.setProperty("ravoPromptContinue", false);
        Cleaning.resetState();
        QTRY_COMPARE(int(Cleaning.careStateGet()), 0);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }
#endif
#endif
};

DU_TEST_GUI_MAIN(TestCareScreens)
#include "tst_carescreens.moc"
