#include "RootWindowFixture.h"

#include "Locale.h"
#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "ViewManager.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace RootWindowFixture {

QQuickReload_c *open(const QString &templateName, const std::function<void(QQuickReload_c *)> &beforeLoad)
{
    QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
    ViewManager_c::setUsbManagerStartDelay(0);
    ViewManager.init(templateName);
    auto *view = new QQuickReload_c;
    QmlInterfaces::registerAll(view->engine(), QCoreApplication::applicationDirPath());
    if (beforeLoad)
        beforeLoad(view);
    view->setSource(QUrl(ViewManager_c::ROOT_QML_URL));
    if (view->status() != QQuickView::Ready) {
        qWarning() << "root window did not load:" << view->errors();
        delete view;
        return nullptr;
    }
    ViewManager.show(view);
    if (!QTest::qWaitForWindowExposed(view)) {
        qWarning() << "root window was not exposed";
        delete view;
        return nullptr;
    }
    return view;
}

QObject *servicePage(QQuickReload_c *view)
{
    QVariant page;
    if (!view || !view->rootObject()
        || !QMetaObject::invokeMethod(view->rootObject(), "servicePage", Q_RETURN_ARG(QVariant, page)))
        return nullptr;
    return page.value<QObject *>();
}

QStringList visibleTexts(QQuickItem *item)
{
    return ViewManager_c::visibleTexts(item);
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findVisible(child, name))
            return found;
    return nullptr;
}

QQuickItem *waitVisible(QQuickReload_c *view, const QString &name, int timeoutMs)
{
    QQuickItem *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = findVisible(view->contentItem(), name)) != nullptr; }, timeoutMs))
        qFatal("no visible item %s", qPrintable(name));
    return found;
}

QPoint sceneCentre(QQuickItem *item)
{
    QList<QQuickItem *> chain;
    for (QQuickItem *p = item; p; p = p->parentItem())
        chain.prepend(p);
    for (QQuickItem *p : chain)
        QQuickTest::qWaitForItemPolished(p, 2000);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void tap(QQuickReload_c *view, const QString &name)
{
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, sceneCentre(waitVisible(view, name)));
    QTest::qWait(30);
}

bool setLanguage(QQuickReload_c *view, const QString &localeName)
{
    if (Locale.localeName() == localeName)
        return true;
    int index = -1;
    for (int i = 0; i < Locale.languageList().size(); ++i)
        if (Locale.getLocaleName(i) == localeName)
            index = i;
    if (index < 0)
        return false;
    QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
    Locale.setLanguageIndex(index);
    if (!reloaded.wait(5000))
        return false;
    view->rootObject()->setProperty("timerIdleRunning", false);
    return true;
}

} // namespace RootWindowFixture
