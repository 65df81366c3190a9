/*
 * Decides which screen the window shows and keeps the state around it: the path of visited
 * screens, the translation catalogue and a key-value store for screens. A JSON template fills the
 * registry of screens; setCurrentScreen() does the navigating and reports by signals, which the
 * other navigation methods end in. init() has to run before show(), which needs the registry to
 * pick the first screen. A language change ends in a queued reload of the root QML, after which
 * the current screen is announced again. Console commands drive the global navigator, and outside
 * services are optional callbacks.
 */
#include "ViewManager.h"

#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "TestMessage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <memory>

const QString ViewManager_c::SCREEN_MAIN = QStringLiteral("UI_MAIN_SCREEN");
const QString ViewManager_c::SCREEN_STARTUP = QStringLiteral("UI_STARTUP_SCREEN");
const QString ViewManager_c::SCREEN_SERVICE = QStringLiteral("UI_SETUP_SERVICE_SCREEN");
const QString ViewManager_c::SCREEN_SCHEDULER = QStringLiteral("UI_SCHEDULER_SCREEN");
const QString ViewManager_c::SCREEN_MAIN_OPTIONS = QStringLiteral("UI_MAIN_OPTIONS_SCREEN");
const QString ViewManager_c::TRANSLATION_PATH = QStringLiteral(":/translations");
const QString ViewManager_c::ROOT_QML_URL = QStringLiteral("qrc:/qml/ui.qml");

// Constructed before main() runs, so the constructor does no set-up; what needs the application
// object, such as installing the translator, waits for init().
ViewManager_c ViewManager;

namespace {

// Shared by all navigators of the process. It counts real moves only: setting the screen that is
// already current leaves it unchanged.
int s_screenUpdateCount = 0;
// Read when show() starts its timer, so a new delay has to be set before that call.
int s_usbManagerStartDelayMs = ViewManager_c::USB_MANAGER_START_DELAY_MS;

// The customer screens; every other id is a setup screen.
bool isCustomerScreen(const QString &id)
{
    static const QStringList customer = {
        QStringLiteral("UI_MAIN_SCREEN"),         QStringLiteral("UI_MAIN_OPTIONS_SCREEN"),
        QStringLiteral("UI_MAIN_BREWING_SCREEN"), QStringLiteral("UI_MAIN_ENJOY_SCREEN"),
        QStringLiteral("UI_SCREENSAVER_SCREEN"),  QStringLiteral("UI_ENERGYSAVER_SCREEN"),
        QStringLiteral("UI_SCHEDULER_SCREEN"),
    };
    return customer.contains(id);
}

// Asks an optional service. An unset callback gives the fallback, so each caller decides what a
// missing service means: the scheduler counts as off, UI logging as on.
template <typename R>
R ask(const std::function<R()> &query, R fallback)
{
    return query ? query() : fallback;
}

// Keeps one entry per array element: ["en", 5] gives "en" and an empty string. A value that is
// missing or not an array gives an empty list.
QStringList stringList(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list << v.toString();
    return list;
}

} // namespace

ViewManager_c::ViewManager_c(QObject *parent)
    : QObject(parent)
{
}

ViewManager_c::~ViewManager_c() = default;

int ViewManager_c::screenUpdateCount() { return s_screenUpdateCount; }
void ViewManager_c::setUsbManagerStartDelay(int ms) { s_usbManagerStartDelayMs = ms; }

void ViewManager_c::init(const QString &templateName)
{
    m_translationPath = TRANSLATION_PATH;
    installTranslator();
    loadCatalogue(Locale.name());
    // Connected before loadTemplate(), which may set the language index, so that a change
    // signalled there already reaches setLanguage(). The unique connections keep a second init()
    // from making each signal act twice.
    connect(&Locale, &Locale_c::languageIndexChanged, this, &ViewManager_c::setLanguage, Qt::UniqueConnection);
    connect(&Locale, &Locale_c::requestUiReload, this, &ViewManager_c::reloadQml, Qt::UniqueConnection);
    loadTemplate(templateName);
    registerConsoleCommand();
}

void ViewManager_c::registerConsoleCommand()
{
    // One console, one navigator: the command drives the global one, and is
    // registered once however many navigators a test makes.
    static bool registered = false;
    // Registering a pattern twice throws std::invalid_argument, so a second init() has to stop
    // here.
    if (registered)
        return;
    registered = true;
    quelm::test_message()->registerCommand(QStringLiteral("^view set "), [](const QString &rest) {
        // Only a registered screen: anything else would become a history
        // entry and a navigation row.
        const QString id = rest.trimmed();
        if (!ViewManager.isRegisteredScreen(id)) {
            qWarning().noquote().nospace() << "view set: no registered screen [" << id.left(40)
                                           << (id.size() > 40 ? "..." : "") << "]";
            return;
        }
        ViewManager.setCurrentScreen(id);
    });
    // Drives the screens as a customer's finger does (scripts, end-to-end tests).
    quelm::test_message()->registerCommand(QStringLiteral("^view tap "), [](const QString &rest) {
        ViewManager.tap(rest.trimmed());
    });
    // Types the text on the shown window (a scanner's code, a keyboard).
    quelm::test_message()->registerCommand(QStringLiteral("^view keys "), [](const QString &rest) {
        // Only line ends are cut, not other white space as in the commands above: leading and
        // trailing spaces are part of what is typed.
        QString text = rest;
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        ViewManager.typeKeys(text);
    });
    // What the shown window displays, one log line (a two-line text's break
    // as a space).
    quelm::test_message()->registerCommand(QStringLiteral("^view texts$"), [](const QString &) {
        // The pattern ends in "$", which the console takes as the very end of the text, so this
        // command matches only when sent without a line end.
        qDebug().noquote() << "view texts:"
                           << ViewManager.visibleTexts().join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    });
}

namespace {
// Searches depth first, an item before its children, and returns the first match in child order. A
// hidden item ends the search of its whole branch, so a name used on several screens finds the one
// being shown.
QQuickItem *visibleItemNamed(QQuickItem *in, const QString &name)
{
    if (!in || !in->isVisible())
        return nullptr;
    if (in->objectName() == name)
        return in;
    for (QQuickItem *child : in->childItems()) {
        if (QQuickItem *found = visibleItemNamed(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

// Collects texts depth first, a parent's before its children's. An item that is hidden or has
// opacity 0 hides its whole branch, since opacity applies to children too.
QStringList ViewManager_c::visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return texts;
    // Compared by class name through the meta-object, which needs no private Qt header and also
    // accepts QML types derived from Text.
    if (item->inherits("QQuickText"))
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << visibleTexts(child);
    return texts;
}

QStringList ViewManager_c::visibleTexts() const
{
    return m_view ? visibleTexts(m_view->contentItem()) : QStringList();
}

// Returns true once both events are sent, whether or not an item reacted. The events go to the
// window, not to the item found, so whatever lies on top at that point gets the tap, as with a
// finger.
bool ViewManager_c::tap(const QString &objectName)
{
    QQuickItem *item = m_view && !objectName.isEmpty() ? visibleItemNamed(m_view->contentItem(), objectName) : nullptr;
    if (!item) {
        qWarning().noquote().nospace() << "view tap: no visible item [" << objectName.left(40) << "]";
        return false;
    }
    // The item's centre in window coordinates: an unscaled item of 100 x 40 with its corner at
    // (20, 30) is tapped at (70, 50).
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    qDebug().noquote() << "view tap:" << objectName << "at" << at.x() << at.y();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, m_view->mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &press);
    // sendEvent() returns only after the press has been handled, and a handler may have removed
    // the item by then. The release therefore uses the saved point and must not touch the item.
    // Its button state is empty because the button is no longer held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, m_view->mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &release);
    return true;
}

bool ViewManager_c::typeKeys(const QString &text)
{
    if (!m_view)
        return false;
    for (const QChar c : text) {
        const bool capital = c.isUpper();
        // Qt's key codes for Latin letters are those of the capitals. So "a" is sent as key 65
        // without a modifier and "A" as key 65 with Shift; the event's text carries the real
        // character. A digit keeps its own code.
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        const Qt::KeyboardModifiers modifiers = capital ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
        QCoreApplication::sendEvent(m_view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(c));
        QCoreApplication::sendEvent(m_view, &release);
    }
    // Only the number of keys is logged, because the typed text may be an access code.
    qDebug().noquote() << "view keys:" << text.size() << "keys";
    return true;
}

void ViewManager_c::installTranslator()
{
    // Installing again puts the translator in front of any other, once.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
}

void ViewManager_c::loadCatalogue(const QString &localeCode)
{
    // "es_US.qm", "es_US", "es.qm", "es": the standard fallback. When none
    // loads the translator is empty and the source texts show.
    if (!m_translator.load(localeCode, m_translationPath))
        qDebug() << "ViewManager: no catalogue for" << localeCode << "- showing source texts";
}

// Adds the template's screens to the registry and passes its languages and product categories on.
// A file that cannot be opened or parsed changes nothing: the registry, the languages and the
// categories stay as they were before the call.
void ViewManager_c::loadTemplate(const QString &templateFile)
{
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << Q_FUNC_INFO << "can't open file:" << templateFile;
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << Q_FUNC_INFO << "template config file error:" << error.errorString();
        return;
    }
    const QJsonObject root = doc.object();
    for (const QJsonValue &value : root.value(QStringLiteral("Screens")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString id = entry.value(QStringLiteral("id")).toString();
        auto *screen = new Screen(id, entry.value(QStringLiteral("name")).toString(),
                                  entry.value(QStringLiteral("filename")).toString(),
                                  entry.value(QStringLiteral("owner")).toString(),
                                  entry.value(QStringLiteral("returnScreen")).toString(), this);
        delete m_screensMap.value(id, nullptr); // the last entry of an id wins
        m_screensMap.insert(id, screen);
    }
    // The list goes in before the index is looked at, so that index 0 below means the first
    // language of this template.
    Locale.setLocaleList(stringList(root.value(QStringLiteral("Languages"))));
    if (m_services.setCategoryList)
        m_services.setCategoryList(stringList(root.value(QStringLiteral("Product Categories"))));
    if (Locale.languageIndex() == -1)
        Locale.setLanguageIndex(0);
}

void ViewManager_c::clearRegistry()
{
    // The map holds dangling pointers between these two lines, so nothing may look up a screen in
    // between.
    qDeleteAll(m_screensMap);
    m_screensMap.clear();
}

// Replaces the registry but keeps the current screen id and the history. The old screens are gone
// before the new file is read, so a file that fails to load leaves the registry empty; names,
// owners and file names then come back empty.
void ViewManager_c::setTemplate(const QString &templateName, bool doReloadQml)
{
    clearRegistry();
    loadTemplate(templateName);
    if (doReloadQml)
        reloadQml();
}

// A null view is allowed: the window part is skipped, while the first screen is still chosen and
// the USB timer still started.
void ViewManager_c::show(QQuickReload_c *view)
{
    m_view = view;
    if (m_view) {
        m_view->setRootSourcePath(QQuickReload_c::developmentSourceFolder());
        m_view->setQmlFilePath(QStringLiteral("/qml/ui.qml"));
        connect(m_view, &QQuickReload_c::qmlReloaded, this, &ViewManager_c::refreshCurrentScreen, Qt::UniqueConnection);
        // One line when the first frame of the first screen is on the glass
        // (start-up time is measured up to it). frameSwapped comes from the
        // render thread, so several may already be queued when the first
        // arrives: the later ones find the connection gone.
        if (!m_firstFrameShown) {
            // The lambda needs the connection's handle to end it, but the handle exists only once
            // connect() has returned. The shared pointer lets the lambda see the value assigned
            // afterwards.
            auto firstFrame = std::make_shared<QMetaObject::Connection>();
            *firstFrame = connect(m_view, &QQuickWindow::frameSwapped, this, [this, firstFrame]() {
                if (!*firstFrame)
                    return;
                disconnect(*firstFrame);
                *firstFrame = QMetaObject::Connection();
                qDebug() << "First frame shown";
                m_firstFrameShown = true;
                emit firstFrameShownChanged();
            });
        }
        m_view->show();
    }

    QString first = usualFirstScreen();
    // At factory level the scheduler is not consulted at all, so a machine that is scheduled off
    // still opens its usual first screen.
    if (Password.accessLevel() != Password_c::FACTORY && ask<bool>(m_services.schedulerEnabled, false)) {
        // Runs before the machine-off question, so that the answer can reflect this check.
        if (m_services.schedulerInitCheck)
            m_services.schedulerInitCheck();
        if (ask<bool>(m_services.schedulerMachineOff, false))
            first = SCREEN_SCHEDULER; // deliberately not checked against the registry
    }
    setCurrentScreen(first);

    // With this object as the timer's context, the call is dropped if the navigator is destroyed
    // first. The callback is looked up when the timer fires, so it may still be set after show().
    QTimer::singleShot(s_usbManagerStartDelayMs, this, [this]() {
        if (m_services.usbManagerInit)
            m_services.usbManagerInit();
        qDebug() << "USBManager.init()...............";
    });
}

void ViewManager_c::setCurrentScreen(const QString &newScreenId)
{
    // Setting the same screen again only repeats the signal; history, counter and navigation log
    // stay untouched. reloadQmlDelayed() relies on this to announce the current screen to freshly
    // loaded QML.
    if (newScreenId == m_currentScreenId) {
        m_PreviousScreenId = newScreenId;
        emit currentScreenChanged();
        return;
    }
    // A registered screen whose file is not part of the program would leave
    // the window empty with no way back: stay where we are.
    if (!m_currentScreenId.isEmpty() && screenFileMissing(newScreenId)) {
        qWarning().noquote() << "ViewManager: screen" << newScreenId << "has no file" << screenFilename(newScreenId)
                             << "- staying on" << m_currentScreenId;
        return;
    }
    m_PreviousScreenId = m_currentScreenId;
    m_currentScreenId = newScreenId;

    // Going to a screen already on the path cuts off what followed it, so no id occurs twice and
    // the current screen is always last: from A>B>C>D, a move to B leaves A>B.
    auto it = std::find(m_history.begin(), m_history.end(), newScreenId);
    if (it != m_history.end())
        m_history.erase(++it, m_history.end());
    else
        m_history.append(newScreenId);

    QString path;
    for (const QString &entry : qAsConst(m_history))
        path += QLatin1Char('>') + entry;
    qDebug().noquote() << "ViewManager history " + path;

    // Counted even when logging is off, so the numbers in the navigation log may have gaps.
    ++s_screenUpdateCount;
    if (ask<bool>(m_services.uiLoggingEnabled, true) && m_services.logUiNavigation)
        m_services.logUiNavigation(s_screenUpdateCount, m_currentScreenId);

    // Every screen except the main one counts here, customer screens included. This differs from
    // inSetupMode(): on the main options screen this flag is true while inSetupMode() is false.
    const bool diag = m_currentScreenId != SCREEN_MAIN;
    if (diag != m_DiagModeEnabled) {
        m_DiagModeEnabled = diag;
        emit sig_diagnosticModeChanged();
    }
    emit currentScreenChanged();
}

void ViewManager_c::setPreviousScreen() { setCurrentScreen(m_PreviousScreenId); }

// Goes to the entry before the current screen on the path. The startup screen is never returned
// to: with STARTUP>MAIN>SERVICE, going back from SERVICE leads to MAIN, and from MAIN to MAIN
// again. The main screen is also the target when the path has fewer than two entries.
void ViewManager_c::setPreviousScreenFromHistory()
{
    QString target = SCREEN_MAIN;
    if (m_history.size() > 1) {
        auto prev = m_history.cbegin();
        for (auto it = std::next(prev); it != m_history.cend(); prev = it, ++it) {
            if (*it == m_currentScreenId) {
                if (*prev != SCREEN_STARTUP)
                    target = *prev;
                break;
            }
        }
    }
    setCurrentScreen(target);
}

// Uses the current screen's own return screen from the template, provided that it is registered.
// Otherwise the default is taken, which is not checked against the registry.
void ViewManager_c::setReturnScreen(const QString &defaultValue)
{
    const Screen *current = m_screensMap.value(m_currentScreenId, nullptr);
    const QString target = current ? current->returnScreen : QString();
    setCurrentScreen(!target.isEmpty() && m_screensMap.contains(target) ? target : defaultValue);
}

bool ViewManager_c::screenFileMissing(const QString &screenId) const
{
    // Only a window shows files; without one (service tests) ids are data.
    if (!m_view)
        return false;
    const QUrl url = screenUrl(screenId);
    if (url.isEmpty())
        return false;
    // QFile knows resources by a leading colon, not by the qrc scheme: "qrc:/qml/A.qml" becomes
    // ":/qml/A.qml".
    const QString path = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
    return !QFile::exists(path);
}

bool ViewManager_c::isRegisteredScreen(const QString &screenId) const
{
    return m_screensMap.contains(screenId);
}

QString ViewManager_c::screenFilename(const QString &screenId) const
{
    const Screen *s = m_screensMap.value(screenId, nullptr);
    return s ? s->filename : QString();
}

QUrl ViewManager_c::screenUrl(const QString &screenId) const
{
    const QString filename = screenFilename(screenId);
    // The file name is taken relative to the root QML's folder: "A.qml" gives "qrc:/qml/A.qml". An
    // empty name must not be resolved, as that would yield the root file itself.
    return filename.isEmpty() ? QUrl() : QUrl(ROOT_QML_URL).resolved(QUrl(filename));
}

// The main screen is the last resort and is returned even when it is not registered, for instance
// after a template failed to load.
QString ViewManager_c::usualFirstScreen() const
{
    if (Password.accessLevel() == Password_c::FACTORY)
        return m_screensMap.contains(SCREEN_SERVICE) ? SCREEN_SERVICE : SCREEN_MAIN;
    return m_screensMap.contains(SCREEN_STARTUP) ? SCREEN_STARTUP : SCREEN_MAIN;
}

QString ViewManager_c::currentScreenOwner() const
{
    const Screen *s = m_screensMap.value(m_currentScreenId, nullptr);
    return s ? s->owner : QString();
}

QString ViewManager_c::currentScreenName() const
{
    const Screen *s = m_screensMap.value(m_currentScreenId, nullptr);
    return s ? s->name : QString();
}

QString ViewManager_c::currentScreenFilename() const { return screenFilename(m_currentScreenId); }

// A customer screen is outside setup mode, except the scheduler when a password is needed to leave
// it. An id not in the customer list counts as setup, which includes the startup screen and the
// empty id before the first navigation.
bool ViewManager_c::inSetupMode() const
{
    if (isCustomerScreen(m_currentScreenId))
        return ask<bool>(m_services.schedulerPasswordToExitEnabled, false) && m_currentScreenId == SCREEN_SCHEDULER;
    return true;
}

QStringList ViewManager_c::history() const
{
    QStringList list;
    for (const QString &entry : m_history)
        list << entry;
    return list;
}

void ViewManager_c::setScreenData(const QString &key, const QVariant &value) { m_MapScreenData.insert(key, value); }

// Reading a missing key stores an invalid QVariant under it, so containsScreenData() returns true
// for that key afterwards.
QVariant ViewManager_c::getScreenData(const QString &key)
{
    auto it = m_MapScreenData.find(key);
    if (it == m_MapScreenData.end())
        it = m_MapScreenData.insert(key, QVariant());
    return it.value();
}

bool ViewManager_c::containsScreenData(const QString &key) const { return m_MapScreenData.contains(key); }
void ViewManager_c::removeScreenData(const QString &key) { m_MapScreenData.remove(key); }
void ViewManager_c::clearScreenData() { m_MapScreenData.clear(); }

// Several requests before the event loop runs again lead to one reload. Queuing also means that
// QML code asking for a reload is not replaced while it is still running.
void ViewManager_c::reloadQml()
{
    if (m_reloadQmlQueued)
        return;
    m_reloadQmlQueued = true;
    QMetaObject::invokeMethod(this, &ViewManager_c::reloadQmlDelayed, Qt::QueuedConnection);
}

void ViewManager_c::reloadQmlDelayed()
{
    // Cleared before loading, so that a reload requested during the load is queued again instead
    // of being lost.
    m_reloadQmlQueued = false;
    QElapsedTimer timer;
    timer.start();
    if (m_view)
        m_view->setSource(QUrl(ROOT_QML_URL));
    setCurrentScreen(m_currentScreenId);
    qDebug() << "reloadQmlDelayed Reloaded QML in" << timer.elapsed() << "ms";
    emit qmlReloaded();
}

// The message centre is refreshed only after the new catalogue is loaded, so texts it translates
// then come out in the new language. The reload comes last and is queued, so the QML is built anew
// when all of this is done.
void ViewManager_c::setLanguage(const QString &localeCode)
{
    qDebug() << "ViewManager::setLanguage: " << localeCode << " m_translationPath: " << m_translationPath;
    if (m_services.refreshRecipeAndProductLocale)
        m_services.refreshRecipeAndProductLocale();
    installTranslator();
    loadCatalogue(localeCode);
    if (m_services.refreshMessageCenterText)
        m_services.refreshMessageCenterText();
    reloadQml();
}
