#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQuickItem;
class QQuickReload_c;

// The real root window for screen tests: the navigator on a screen
// template, the QML interfaces registered, "ui.qml" loaded and shown.
namespace RootWindowFixture {

// beforeLoad runs after the registrations and before the root QML loads
// (to add stand-ins for services that do not exist yet). Returns nullptr,
// with a test warning, when the root does not load or show.
QQuickReload_c *open(const QString &templateName, const std::function<void(QQuickReload_c *)> &beforeLoad = {});

// The root window on a screen template (the service screens' by default) with the
// stand-ins of qrc:/test/ServiceStandIns.qml (the fixtures resource) as
// context properties, except those named in keepReal (the real services the
// test works with). *standIns receives the stand-ins' object, which the
// caller deletes after the view; nullptr, with a test warning, when the
// stand-ins or the root do not load.
QQuickReload_c *openWithStandIns(QObject **standIns, const QStringList &keepReal = {},
                                   const QString &templateName = QStringLiteral(":/test/servicescreens.json"));

// The root's service-access page, built now if it is not there yet.
QObject *servicePage(QQuickReload_c *view);

// Every visible text below item, depth first.
QStringList visibleTexts(QQuickItem *item);

// The first item of that object name at or below item in the item tree
// (Repeater rows are visual children only), shown or not, or nullptr.
QQuickItem *findItem(QQuickItem *item, const QString &name);
// The first visible item of that object name at or below item, depth first
// (hidden branches are skipped), or nullptr.
QQuickItem *findVisible(QQuickItem *item, const QString &name);
// The visible item of that name in the view, waited for up to timeoutMs;
// a fatal test error when none shows up.
QQuickItem *waitVisible(QQuickReload_c *view, const QString &name, int timeoutMs = 2000);
// The care and cleaning screen shown with its page loaded, waited for up to
// timeoutMs: the screen loads its pages asynchronously, and a page is in
// the tree (even visible) before it has completed, set its own texts and
// been laid out.
bool carePageReady(QQuickReload_c *view, int timeoutMs = 15000);
// The middle of the item in scene coordinates, once the positioners
// (rows, columns) above it have placed it: a screen just loaded may not have
// been laid out yet when no frame has been drawn since, and a tap there
// would land where nobody sees the item.
QPoint sceneCentre(QQuickItem *item);
// A tap in the middle of the visible item of that name (see waitVisible).
void tap(QQuickReload_c *view, const QString &name);
// The texts of the window that do not fit or cannot be read, one
// description each: painted beyond their own box or their parent (the button
// or field that holds them) or past the window's 1280 x 800; cut short with
// an ellipsis; drawn over another text or partly under a filled shape drawn
// over them (a button, a footer; not a page or dialog over the screen); or
// of too little contrast with what is behind them (the lightest and darkest
// pixel where they are drawn). Texts a clipping view has scrolled (partly)
// out of sight, and texts wholly under a page or dialog, are not judged;
// nor is what a drop-down (an item with the property "dropsOver" true)
// covers, nor the contrast of a disabled (inactive) text.
QStringList unfitTexts(QQuickReload_c *view);
// How well what the item shows stands out where it is drawn (a busy
// picture, a bar): the contrast ratio of the lightest and the darkest pixel
// of its box in the window as drawn now, from 1 (one colour) to 21 (black
// and white); 0 for a box of less than three pixels either way. part: a
// part of the box only (item coordinates).
qreal contrastIn(QQuickReload_c *view, QQuickItem *item, const QRectF &part = QRectF());

// The program's language by locale name ("es_US"): the root QML reloads and
// its idle timer is stopped again. False when the language is unknown or
// the reload did not come. The operator's language (also the default one)
// stays when a screen returns to the main screen; a customer's choice falls
// back to the default there.
bool setLanguage(QQuickReload_c *view, const QString &localeName, bool operatorLanguage = false);

// The start every row of a screen test begins from, whatever the row before
// left (a failed row stops where it failed): the shared dialog closed, the
// operator's and the shown language English, the access level given, the
// main screen shown, the service-access page up out of sight. Meant for init() of a screen fixture. False, with a
// test warning, when the main screen does not come.
bool startRow(QQuickReload_c *view, int accessLevel);

} // namespace RootWindowFixture
