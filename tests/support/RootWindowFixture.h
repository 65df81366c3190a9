#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickReload_c;

// The real root window for screen tests: the navigator on a screen
// template, the QML interfaces registered, "ui.qml" loaded and shown.
namespace RootWindowFixture {

// beforeLoad runs after the registrations and before the root QML loads
// (to add stand-ins for services that do not exist yet). Returns nullptr,
// with a test warning, when the root does not load or show.
QQuickReload_c *open(const QString &templateName, const std::function<void(QQuickReload_c *)> &beforeLoad = {});

// Every visible text below item, depth first.
QStringList visibleTexts(QQuickItem *item);

} // namespace RootWindowFixture
