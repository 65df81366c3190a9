#include "RootWindowFixture.h"

#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "ViewManager.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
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

QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return texts;
    if (item->inherits("QQuickText"))
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << visibleTexts(child);
    return texts;
}

} // namespace RootWindowFixture
