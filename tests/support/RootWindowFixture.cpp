#include "RootWindowFixture.h"

#include "Locale.h"
#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "ViewManager.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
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
    // The program's own key filters (identity and QR code), so tests capture through them.
    auto *view = new QQuickReload_c(QmlInterfaces::keyFilters());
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

QQuickReload_c *openWithStandIns(QObject **standIns, const QStringList &keepReal, const QString &templateName)
{
    *standIns = nullptr;
    QQuickReload_c *view = open(templateName, [standIns, &keepReal](QQuickReload_c *v) {
        QQmlComponent component(v->engine(), QUrl(QStringLiteral("qrc:/test/ServiceStandIns.qml")));
        *standIns = component.create();
        if (!*standIns) {
            qWarning() << "service stand-ins did not load:" << component.errorString();
            return;
        }
        for (QObject *s : (*standIns)->findChildren<QObject *>())
            if (!keepReal.contains(s->objectName()))
                v->rootContext()->setContextProperty(s->objectName(), s);
    });
    if (view && !*standIns) {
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

namespace {

void collectUnfit(QQuickItem *item, const QRectF &visibleArea, const QSizeF &window, QStringList &out)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    QRectF area = visibleArea;
    if (item->clip())
        area &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (area.isEmpty())
        return;
    QQuickItem *parent = item->parentItem();
    const QString text = item->property("text").toString();
    if (item->inherits("QQuickText") && !text.trimmed().isEmpty() && item->property("elide").toInt() == Qt::ElideNone && parent) {
        const qreal cw = item->property("contentWidth").toReal();
        const qreal ch = item->property("contentHeight").toReal();
        const int h = item->property("effectiveHorizontalAlignment").toInt();
        const int v = item->property("verticalAlignment").toInt();
        const qreal ox = (h & Qt::AlignRight) ? item->width() - cw : (h & Qt::AlignHCenter) ? (item->width() - cw) / 2 : 0;
        const qreal oy = (v & Qt::AlignBottom) ? item->height() - ch : (v & Qt::AlignVCenter) ? (item->height() - ch) / 2 : 0;
        const QRectF painted(ox, oy, cw, ch);
        const QRectF parentBox = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
        // Only what is in view: a row a list shows only in part is not judged.
        if (area.contains(parentBox) || parent->width() == 0 || parent->height() == 0) {
            const QRectF inParent = item->mapRectToItem(parent, painted);
            const QRectF scene = item->mapRectToScene(painted);
            const qreal t = 1.5;
            QStringList faults;
            if (cw > item->width() + t || ch > item->height() + t)
                faults << QString("exceeds its own %1x%2").arg(item->width()).arg(item->height());
            if (parent->width() > 0 && (inParent.left() < -t || inParent.right() > parent->width() + t))
                faults << QString("wider than its parent (%1)").arg(parent->width());
            if (parent->height() > 0 && (inParent.top() < -t || inParent.bottom() > parent->height() + t))
                faults << QString("taller than its parent (%1)").arg(parent->height());
            if (scene.left() < -t || scene.right() > window.width() + t || scene.top() < -t || scene.bottom() > window.height() + t)
                faults << "past the window's edge";
            if (!faults.isEmpty())
                out << QString("\"%1\" %2x%3: %4").arg(text.left(60)).arg(cw).arg(ch).arg(faults.join(", "));
        }
    }
    for (QQuickItem *c : item->childItems())
        collectUnfit(c, area, window, out);
}

} // namespace

QStringList unfitTexts(QQuickReload_c *view)
{
    // Positioners and text layouts settle on the next frame; a text that
    // changed after it (a page's own timer) is judged again after another
    // frame, so only what stays unfit is reported.
    const QSizeF window(1280, 800);
    QStringList out;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QSignalSpy frame(view, &QQuickWindow::frameSwapped);
        view->update();
        frame.wait(1000);
        out.clear();
        collectUnfit(view->contentItem(), QRectF(QPointF(0, 0), window), window, out);
        if (out.isEmpty())
            break;
    }
    return out;
}

bool setLanguage(QQuickReload_c *view, const QString &localeName, bool operatorLanguage)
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
    if (operatorLanguage)
        Locale.setDefaultLanguageIndex(index);
    Locale.setLanguageIndex(index);
    if (!reloaded.wait(5000))
        return false;
    view->rootObject()->setProperty("timerIdleRunning", false);
    return true;
}

} // namespace RootWindowFixture
