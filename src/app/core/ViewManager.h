#pragma once

#include "Seam.h"

#include <QLinkedList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QUrl>
#include <QVariant>

#include <functional>

class QQuickItem;
class QQuickReload_c;

// The screen navigator: one full-screen page at a time, by string id. Owns
// the screen registry (read from the screen template), the current and
// previous ids, the navigation history, a key/value store screens hand data
// through, the service-access flag, the choice of the first screen, the
// application's translator and the coalesced reload of the whole QML tree.
// GUI thread only.
class ViewManager_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentScreenId READ currentScreenId NOTIFY currentScreenChanged)
    Q_PROPERTY(QString currentScreenName READ currentScreenName NOTIFY currentScreenChanged)
    Q_PROPERTY(QString currentScreenFilename READ currentScreenFilename NOTIFY currentScreenChanged)
    Q_PROPERTY(QString currentScreenOwner READ currentScreenOwner NOTIFY currentScreenChanged)
    Q_PROPERTY(QString previousScreenId READ previousScreenId NOTIFY currentScreenChanged)
    // True once the first frame of the first screen is on the glass: what
    // the root window keeps hidden until asked for is built from then on.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)

public:
    // One registered screen (one entry of the template's "Screens").
    class Screen : public QObject
    {
    public:
        Screen(const QString &id, const QString &name, const QString &filename, const QString &owner,
               const QString &returnScreen, QObject *parent)
            : QObject(parent), id(id), name(name), filename(filename), owner(owner), returnScreen(returnScreen)
        {
        }
        const QString id, name, filename, owner, returnScreen;
    };

    // What the navigator asks of, and tells to, services of later
    // subsystems (the locale and access services it calls directly). main installs each one when its
    // service exists; an empty function means "no such service": its
    // query reads as the default noted here and its notice is dropped.
    struct Services {
        Seam_c<void(const QStringList &)> setCategoryList{"ViewManager.setCategoryList <- products"}; // template "Product Categories"
        Seam_c<bool()> schedulerEnabled{"ViewManager.schedulerEnabled <- system supervision"}; // false
        Seam_c<void()> schedulerInitCheck{"ViewManager.schedulerInitCheck <- system supervision"};
        Seam_c<bool()> schedulerMachineOff{"ViewManager.schedulerMachineOff <- system supervision"}; // false
        Seam_c<bool()> schedulerPasswordToExitEnabled{"ViewManager.schedulerPasswordToExitEnabled <- system supervision"}; // false
        Seam_c<void()> usbManagerInit{"ViewManager.usbManagerInit <- USB import/export"};
        Seam_c<void()> refreshRecipeAndProductLocale{"ViewManager.refreshRecipeAndProductLocale <- recipes"}; // recipe then product texts
        Seam_c<void()> refreshMessageCenterText{"ViewManager.refreshMessageCenterText <- system supervision"};
        Seam_c<bool()> uiLoggingEnabled{"ViewManager.uiLoggingEnabled <- event registry"}; // true
        // Writes one UI-navigation row to the event log.
        Seam_c<void(int count, const QString &screenId)> logUiNavigation{"ViewManager.logUiNavigation <- event log"};
    };

    static const QString SCREEN_MAIN;       // "UI_MAIN_SCREEN"
    static const QString SCREEN_STARTUP;    // "UI_STARTUP_SCREEN"
    static const QString SCREEN_SERVICE;    // "UI_SETUP_SERVICE_SCREEN"
    static const QString SCREEN_SCHEDULER;  // "UI_SCHEDULER_SCREEN"
    static const QString SCREEN_MAIN_OPTIONS; // "UI_MAIN_OPTIONS_SCREEN"
    static const QString TRANSLATION_PATH;  // ":/translations"
    static const QString ROOT_QML_URL;      // "qrc:/qml/ui.qml"
    static constexpr int USB_MANAGER_START_DELAY_MS = 2000;
    // Tests shorten the delay before the USB manager starts.
    static void setUsbManagerStartDelay(int ms);

    explicit ViewManager_c(QObject *parent = nullptr);
    ~ViewManager_c() override;

    void setServices(const Services &services) { m_services = services; }
    Services &services() { return m_services; }

    // Start-up: translator (catalogue of the locale service's language),
    // language wiring, then the template.
    void init(const QString &templateName);
    // Start-up: shows the view and navigates to the first screen.
    void show(QQuickReload_c *view);

    Q_INVOKABLE void loadTemplate(const QString &templateFile);
    Q_INVOKABLE void setCurrentScreen(const QString &newScreenId);
    Q_INVOKABLE void setPreviousScreen();
    Q_INVOKABLE void setPreviousScreenFromHistory();
    Q_INVOKABLE void setReturnScreen(const QString &defaultValue);
    Q_INVOKABLE QString screenFilename(const QString &screenId) const;
    // The registered file of a screen as the root window resolves it (empty
    // for an id without one).
    QUrl screenUrl(const QString &screenId) const;
    // The screen show() goes to unless the scheduler has the machine off
    // (that is only asked at show()): what start-up loads ahead.
    QString usualFirstScreen() const;
    bool isRegisteredScreen(const QString &screenId) const;
    // True when a window shows the screens and the id's registered file is
    // not in the program (a screen not built yet).
    Q_INVOKABLE bool screenFileMissing(const QString &screenId) const;
    Q_INVOKABLE QString currentScreenOwner() const;
    Q_INVOKABLE QString currentScreenId() const { return m_currentScreenId; }
    QString currentScreenName() const;
    QString currentScreenFilename() const;
    QString previousScreenId() const { return m_PreviousScreenId; }
    bool onMainBrewOptionsScreen() const { return m_currentScreenId == SCREEN_MAIN_OPTIONS; }
    bool inSetupMode() const;
    bool diagnosticModeEnabled() const { return m_DiagModeEnabled; }
    QStringList history() const;
    int screenCount() const { return m_screensMap.size(); }

    Q_INVOKABLE void setScreenData(const QString &key, const QVariant &value);
    Q_INVOKABLE QVariant getScreenData(const QString &key);
    Q_INVOKABLE bool containsScreenData(const QString &key) const;
    Q_INVOKABLE void removeScreenData(const QString &key);
    Q_INVOKABLE void clearScreenData();

    Q_INVOKABLE void serviceAccessSet() { m_ServiceAccess = true; }
    Q_INVOKABLE void serviceAccessClear() { m_ServiceAccess = false; }
    bool serviceAccessGet() const { return m_ServiceAccess; }

    Q_INVOKABLE void refreshQMLCurrentScreen() { setCurrentScreen(m_currentScreenId); }

    bool firstFrameShown() const { return m_firstFrameShown; }

    // A finger's touch (press and release at its centre) on the first
    // visible item of the shown window with that object name; false when
    // no window is shown or no such item is visible.
    bool tap(const QString &objectName);
    // Keys typed on the shown window, one press and release a character, as
    // a keyboard-like scanner types them (letters as their key with Shift
    // for capitals); false when no window is shown.
    bool typeKeys(const QString &text);
    // The texts the shown window displays (visible text items, in item
    // order), for scripts and end-to-end tests ("view texts"); the same of
    // an item and its children.
    QStringList visibleTexts() const;
    static QStringList visibleTexts(QQuickItem *item);

    // Screen changes since start (the UI-navigation row count).
    static int screenUpdateCount();

public slots:
    void setTemplate(const QString &templateName, bool doReloadQml = false);
    void refreshCurrentScreen() { setCurrentScreen(m_currentScreenId); }
    // Queues one rebuild of the whole QML tree; requests made before it
    // runs are merged into it.
    void reloadQml();
    void reloadQmlDelayed();
    // The locale service's language change (the stored language changed).
    void setLanguage(const QString &localeCode);

signals:
    void currentScreenChanged();
    void sig_diagnosticModeChanged();
    void qmlReloaded();
    void firstFrameShownChanged();

private:
    void clearRegistry();
    void installTranslator();
    void registerConsoleCommand();
    void loadCatalogue(const QString &localeCode);

    bool m_ServiceAccess = false;
    QQuickReload_c *m_view = nullptr;
    bool m_firstFrameShown = false;
    QMap<QString, Screen *> m_screensMap;
    QString m_currentScreenId;
    QString m_PreviousScreenId;
    QLinkedList<QString> m_history;
    bool m_reloadQmlQueued = false;
    QTranslator m_translator;
    QString m_translationPath;
    bool m_DiagModeEnabled = false;
    QMap<QString, QVariant> m_MapScreenData;
    Services m_services;
};

extern ViewManager_c ViewManager;
