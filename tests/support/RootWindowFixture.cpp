#include "RootWindowFixture.h"

#include "Locale.h"
#include "Password.h"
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

#include <algorithm>
#include <array>
#include <cmath>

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

bool carePageReady(QQuickReload_c *view, int timeoutMs)
{
    return QTest::qWaitFor([view] {
        QObject *screens = view->rootObject() ? view->rootObject()->findChild<QObject *>(QStringLiteral("loaderUI")) : nullptr;
        QQuickItem *screen = screens ? screens->property("item").value<QQuickItem *>() : nullptr;
        if (!screen || screen->objectName() != QLatin1String("uiCareAndCleaning_Main"))
            return false;
        QQuickItem *page = findItem(screen, QStringLiteral("loaderUiCareAndCleaningMain"));
        return page && page->property("status").toInt() == 1; // Loader.Ready
    }, timeoutMs);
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

// One drawn item of the window, in the order the scene graph paints it.
struct Drawn
{
    QQuickItem *item = nullptr;
    QRectF shown;    // the part of the item in view (clipping ancestors applied), in the scene
    qreal opacity = 1; // with every ancestor's
    int depth = 0;
};

// Children below the parent (negative z) are drawn before it, the others
// after it, each side in z order and, at equal z, in the order of the tree.
void collectDrawn(QQuickItem *item, const QRectF &visibleArea, qreal opacity, int depth, QList<Drawn> &out)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    QRectF area = visibleArea;
    if (item->clip())
        area &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (area.isEmpty())
        return;
    opacity *= item->opacity();
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    int i = 0;
    for (; i < children.size() && children.at(i)->z() < 0; ++i)
        collectDrawn(children.at(i), area, opacity, depth + 1, out);
    out << Drawn{item, area & item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), opacity, depth};
    for (; i < children.size(); ++i)
        collectDrawn(children.at(i), area, opacity, depth + 1, out);
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty();
}

// A text's declared pixel size and the size it is drawn at (smaller when
// its fontSizeMode fitted it to its box).
QPair<int, int> drawnFont(const QQuickItem *item)
{
    const int own = item->property("font").value<QFont>().pixelSize();
    const int drawnSize = item->property("fontInfo").toMap().value(QStringLiteral("pixelSize")).toInt();
    return qMakePair(own, drawnSize > 0 ? drawnSize : own);
}

// Where a text's glyphs are, in its own coordinates.
QRectF paintedBox(const QQuickItem *item)
{
    const qreal cw = item->property("contentWidth").toReal();
    const qreal ch = item->property("contentHeight").toReal();
    const int h = item->property("effectiveHorizontalAlignment").toInt();
    const int v = item->property("verticalAlignment").toInt();
    const qreal ox = (h & Qt::AlignRight) ? item->width() - cw : (h & Qt::AlignHCenter) ? (item->width() - cw) / 2 : 0;
    const qreal oy = (v & Qt::AlignBottom) ? item->height() - ch : (v & Qt::AlignVCenter) ? (item->height() - ch) / 2 : 0;
    return QRectF(ox, oy, cw, ch);
}

// A filled rectangle that hides what lies under it. A drop-down (an item
// with the property "dropsOver" true, and what it holds) covers by design.
bool inDropDown(const QQuickItem *item)
{
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p->property("dropsOver").toBool())
            return true;
    return false;
}

bool inStockStyle(const QQuickItem *item)
{
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p->property("stockStyled").toBool())
            return true;
    return false;
}

bool fills(const Drawn &d)
{
    if (!d.item->inherits("QQuickRectangle") || d.opacity < 0.8)
        return false;
    const QColor c = d.item->property("color").value<QColor>();
    return c.alpha() >= 200;
}

bool hides(const Drawn &d) { return fills(d) && !inDropDown(d.item); }

// A filled rectangle drawn half see-through (a band over the screen): what
// lies under it is still seen, through its colour.
bool tints(const Drawn &d)
{
    return d.item->inherits("QQuickRectangle") && d.opacity >= 0.3 && d.opacity < 0.8
           && d.item->property("color").value<QColor>().alpha() >= 200 && !inDropDown(d.item);
}

// A shape that takes taps itself (a mouse area of its own, shown and on).
bool tappable(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    for (const QQuickItem *c : item->childItems())
        if (c->inherits("QQuickMouseArea") && c->isVisible() && c->isEnabled())
            return true;
    return false;
}

bool within(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p == ancestor)
            return true;
    return false;
}

// A key of the on-screen keyboard: Qt's own style draws its glyphs a little
// past their label boxes, so only what lies over them is judged.
bool onKeyboard(const QQuickItem *item)
{
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        const QByteArray name = p->metaObject()->className();
        if (name.startsWith("InputPanel") || name.startsWith("KeyboardPanel"))
            return true;
    }
    return false;
}

bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF both = a & b;
    return both.width() > 2 && both.height() > 2;
}

QString describe(const QQuickItem *item)
{
    if (isText(item))
        return QString("\"%1\"").arg(item->property("text").toString().left(40));
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

// The relative luminance of a colour (sRGB).
qreal luminance(QRgb rgb)
{
    static const std::array<qreal, 256> channel = [] {
        std::array<qreal, 256> out{};
        for (int v = 0; v < 256; ++v) {
            const qreal c = v / 255.0;
            out[size_t(v)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return out;
    }();
    return 0.2126 * channel[size_t(qRed(rgb))] + 0.7152 * channel[size_t(qGreen(rgb))] + 0.0722 * channel[size_t(qBlue(rgb))];
}

// The contrast ratio of the lightest and the darkest pixel of the area of
// the image (1 for a single colour up to 21 for black and white), or 0 for
// an area of less than three pixels either way.
qreal contrastOf(const QImage &image, const QRect &area)
{
    const QRect pixels = area & image.rect();
    if (pixels.width() < 3 || pixels.height() < 3)
        return 0;
    qreal darkest = 1, lightest = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const qreal l = luminance(image.pixel(x, y));
            darkest = qMin(darkest, l);
            lightest = qMax(lightest, l);
        }
    return (lightest + 0.05) / (darkest + 0.05);
}

// Buttons drawn over each other: a tap there reaches one of them only.
// Buttons are the project's button types and items named "...Button";
// what a drop-down covers is left out.
bool isButton(const QQuickItem *item)
{
    const QByteArray type = item->metaObject()->className();
    return type.startsWith("NavigationButton") || type.startsWith("ButtonWGraphic") || item->objectName().endsWith("Button");
}

void collectOverlappingControls(const QList<Drawn> &drawn, const QSizeF &window, QStringList &out)
{
    QList<const Drawn *> areas;
    for (int i = 0; i < drawn.size(); ++i) {
        const Drawn &d = drawn.at(i);
        if (!d.item->inherits("QQuickMouseArea") || !d.item->isEnabled() || d.opacity < 0.1 || inDropDown(d.item)
            || !d.item->parentItem() || !isButton(d.item->parentItem())
            || d.shown.width() * d.shown.height() >= window.width() * window.height() / 4)
            continue;
        // Wholly under a page or dialog drawn later: out of reach, not judged.
        bool covered = false;
        for (int j = i + 1; j < drawn.size() && !covered; ++j)
            covered = fills(drawn.at(j)) && !within(d.item, drawn.at(j).item) && drawn.at(j).shown.contains(d.shown);
        if (!covered)
            areas << &d;
    }
    for (int a = 0; a < areas.size(); ++a)
        for (int b = a + 1; b < areas.size(); ++b) {
            const QQuickItem *one = areas.at(a)->item->parentItem();
            const QQuickItem *other = areas.at(b)->item->parentItem();
            if (!one || !other || within(one, other) || within(other, one))
                continue;
            if (overlaps(areas.at(a)->shown, areas.at(b)->shown))
                out << QString("%1 and %2: buttons drawn over each other").arg(describe(one), describe(other));
        }
}

void collectUnfit(const QList<Drawn> &drawn, const QImage &shot, const QSizeF &window, QStringList &out)
{
    const qreal t = 1.5;
    // Only texts and filled shapes can meet a text.
    QList<int> candidates;
    for (int i = 0; i < drawn.size(); ++i)
        if (isText(drawn.at(i).item) || fills(drawn.at(i)) || tints(drawn.at(i)))
            candidates << i;
    for (int i = 0; i < drawn.size(); ++i) {
        QQuickItem *item = drawn.at(i).item;
        QQuickItem *parent = item->parentItem();
        if (!isText(item) || !parent || drawn.at(i).opacity < 0.1)
            continue;
        const QString text = item->property("text").toString();
        const QRectF painted = paintedBox(item);
        const QRectF parentBox = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
        const QRectF scene = item->mapRectToScene(painted);
        // Only what is in view: a row a list shows only in part is not judged.
        const QRectF clipArea = [&] {
            QRectF a(QPointF(0, 0), window);
            for (QQuickItem *p = parent; p; p = p->parentItem())
                if (p->clip())
                    a &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
            return a;
        }();
        if (!clipArea.contains(parentBox) && parent->width() != 0 && parent->height() != 0)
            continue;
        // Wholly under something drawn later (a dialog, a page over the
        // screen): not seen, not judged.
        bool covered = false;
        for (int j : candidates)
            if (j > i && !covered)
                covered = fills(drawn.at(j)) && !within(drawn.at(j).item, item) && drawn.at(j).shown.contains(scene & clipArea);
        if (covered)
            continue;
        QStringList faults;
        if (item->property("elide").toInt() == Qt::ElideNone && !onKeyboard(item)) {
            const QRectF inParent = item->mapRectToItem(parent, painted);
            if (painted.width() > item->width() + t || painted.height() > item->height() + t)
                faults << QString("exceeds its own %1x%2").arg(item->width()).arg(item->height());
            if (parent->width() > 0 && (inParent.left() < -t || inParent.right() > parent->width() + t))
                faults << QString("wider than its parent (%1)").arg(parent->width());
            if (parent->height() > 0 && (inParent.top() < -t || inParent.bottom() > parent->height() + t))
                faults << QString("taller than its parent (%1)").arg(parent->height());
            if (scene.left() < -t || scene.right() > window.width() + t || scene.top() < -t || scene.bottom() > window.height() + t)
                faults << "past the window's edge";
        }
        // Shortened with an ellipsis (or to fewer lines) because it did not fit.
        if (item->property("truncated").toBool())
            faults << QString("cut short to %1x%2").arg(item->width()).arg(item->height());
        // Drawn smaller to fit its box: not below 12 px, nor, for a text of
        // a reading size (32 px or less), below two thirds of it (beside
        // texts of that size it reads as a fault). A display text of a
        // larger size takes what room there is.
        if (item->property("fontSizeMode").toInt() != 0 && !onKeyboard(item)) {
            const int own = drawnFont(item).first;
            const int drawnSize = drawnFont(item).second;
            if (drawnSize > 0 && drawnSize < 12)
                faults << QString("drawn at %1 px").arg(drawnSize);
            else if (drawnSize > 0 && own > 0 && own <= 32 && 3 * drawnSize < 2 * own)
                faults << QString("shrunk to %1 of its %2 px").arg(drawnSize).arg(own);
            // A label in a box of one line at its size, squeezed onto more
            // lines in a smaller font (a button's centred caption on two
            // lines a little smaller is a button's way).
            const int lines = item->property("lineCount").toInt();
            const bool centred = item->property("effectiveHorizontalAlignment").toInt() & Qt::AlignHCenter;
            if (!centred && drawnSize < own && item->property("wrapMode").toInt() != 0 && lines > text.count('\n') + 1
                && item->height() < 2 * own)
                faults << QString("squeezed onto %1 lines at %2 px in a box %3 high, one line at its %4 px")
                              .arg(lines).arg(drawnSize).arg(item->height()).arg(own);
        }
        // A label centred on a button or a cell stays clear of its border.
        const QRectF inParent = item->mapRectToItem(parent, painted);
        if (parent->inherits("QQuickRectangle") && !onKeyboard(item) && qAbs(inParent.center().x() - parent->width() / 2) < 2) {
            QObject *border = parent->property("border").value<QObject *>();
            const qreal width = border ? border->property("width").toReal() : 0;
            const QColor colour = border ? border->property("color").value<QColor>() : QColor();
            if (width > 0 && colour.alpha() > 0 && parent->width() > 0
                && (inParent.left() < width || inParent.right() > parent->width() - width))
                faults << QString("runs into the border of its %1-wide box").arg(parent->width());
        }
        // A time or a date reads on one line.
        static const QRegularExpression value(QStringLiteral("^\\s*(\\d{1,2}:\\d\\d|\\d{4}-\\d\\d-\\d\\d|\\d{1,2}/\\d{1,2}/\\d{2,4})"));
        if (value.match(text).hasMatch() && item->property("lineCount").toInt() > text.count('\n') + 1)
            faults << QString("a time or date broken onto %1 lines").arg(item->property("lineCount").toInt());
        // Drawn over another text, or partly hidden by a filled shape drawn
        // over it that is not a page or dialog of its own.
        const QRectF seen = scene & clipArea;
        for (int j : candidates) {
            const Drawn &other = drawn.at(j);
            if (j == i || other.opacity < 0.1 || within(item, other.item) || within(other.item, item))
                continue;
            if (isText(other.item) && j > i && inDropDown(other.item) == inDropDown(item)) {
                const QRectF otherSeen = other.item->mapRectToScene(paintedBox(other.item)) & other.shown;
                // Side by side on a line with less than a blank's room
                // between (two counts run together read as one).
                const qreal gap = qMax(otherSeen.left() - seen.right(), seen.left() - otherSeen.right());
                const bool sameLine = qAbs(seen.center().y() - otherSeen.center().y()) < 0.25 * seen.height();
                if (overlaps(seen, otherSeen))
                    faults << QString("overlaps %1").arg(describe(other.item));
                else if (sameLine && gap >= 0 && gap < 4 && !otherSeen.isEmpty())
                    faults << QString("runs into %1").arg(describe(other.item));
            } else if (j > i && hides(other) && overlaps(seen, other.shown)
                       && other.shown.width() * other.shown.height() < window.width() * window.height() / 2) {
                faults << QString("partly under %1").arg(describe(other.item));
            } else if (j > i && tints(other) && overlaps(seen, other.shown)
                       && other.shown.width() * other.shown.height() < window.width() * window.height() / 2) {
                faults << QString("under the see-through %1").arg(describe(other.item->parentItem() && !other.item->parentItem()->objectName().isEmpty() ? other.item->parentItem() : other.item));
            }
        }
        // A free label (no button's caption) clear of a filled button beside
        // it: run up against a button it reads as its caption, and a finger
        // on it gets the button's taps.
        const bool caption = [item, &window] {
            for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem())
                if (tappable(p) && p->width() * p->height() < window.width() * window.height() / 4)
                    return true;
            return false;
        }();
        for (int j : candidates) {
            if (caption)
                break;
            const Drawn &other = drawn.at(j);
            // (Drawn after it: a button under a dialog the text is on is
            // not beside it. A button over it is told above.)
            if (j <= i || !fills(other) || !tappable(other.item) || within(item, other.item) || within(other.item, item))
                continue;
            // (Beside it on the same line: a heading over a grid of buttons
            // or a hint under a pane is laid out so.)
            const QRectF &b = other.shown;
            const qreal gap = qMax(b.left() - seen.right(), seen.left() - b.right());
            const bool sameLine = seen.top() < b.bottom() && b.top() < seen.bottom();
            if (sameLine && gap >= 0 && gap < 8 && !seen.isEmpty())
                faults << QString("%1 px from %2").arg(qRound(gap)).arg(describe(other.item));
        }
        // Readable: the lightest and the darkest pixel where the glyphs are
        // differ enough (a contrast ratio of 1.8 or more: white on the tan
        // buttons, 2.1, passes; dark grey on a dark field does not).
        // (A disabled control is drawn faint on purpose, and a stock
        // control's own style, under an item with the property
        // "stockStyled" true, is not the screen's to choose.)
        if (!shot.isNull() && drawn.at(i).opacity >= 0.5 && item->isEnabled() && !inStockStyle(item)) {
            const QRect pixels = (seen & QRectF(QPointF(0, 0), window)).toAlignedRect();
            const qreal ratio = contrastOf(shot, pixels);
            // One colour all over: drawn in the colour of what is behind
            // it (a fault), or hidden under something drawn over it (not
            // judged).
            const QColor textColour = item->property("color").value<QColor>();
            const QPoint centre(qBound(0, pixels.center().x(), shot.width() - 1), qBound(0, pixels.center().y(), shot.height() - 1));
            const qreal behind = luminance(shot.pixel(centre));
            const qreal own = luminance(textColour.rgb());
            const bool hidden = ratio > 0 && ratio < 1.05 && (qMax(own, behind) + 0.05) / (qMin(own, behind) + 0.05) > 1.3;
            if (ratio > 0 && ratio < 1.8 && !hidden)
                faults << QString("hard to read (contrast %1)").arg(ratio, 0, 'f', 2);
        }
        if (!faults.isEmpty()) {
            QString where;
            for (QQuickItem *p = item; p && where.count('/') < 4; p = p->parentItem())
                if (!p->objectName().isEmpty())
                    where += '/' + p->objectName();
            out << QString("\"%1\" %2x%3%4: %5").arg(text.left(60)).arg(painted.width()).arg(painted.height())
                       .arg(where.isEmpty() ? QString() : " (" + where.mid(1) + ")").arg(faults.join(", "));
        }
    }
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
        QList<Drawn> drawn;
        collectDrawn(view->contentItem(), QRectF(QPointF(0, 0), window), 1, 0, drawn);
        const QImage shot = view->grabWindow().convertToFormat(QImage::Format_RGB32);
        collectUnfit(drawn, shot.scaled(window.toSize()), window, out);
        collectOverlappingControls(drawn, window, out);
        if (out.isEmpty())
            break;
    }
    return out;
}

qreal contrastIn(QQuickReload_c *view, QQuickItem *item, const QRectF &part)
{
    QSignalSpy frame(view, &QQuickWindow::frameSwapped);
    view->update();
    frame.wait(1000);
    const QImage shot = view->grabWindow().convertToFormat(QImage::Format_RGB32).scaled(1280, 800);
    const QRectF box = part.isNull() ? QRectF(0, 0, item->width(), item->height()) : part;
    return contrastOf(shot, item->mapRectToScene(box).toAlignedRect());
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
    // (The reload may have come at once, with the operator's language.)
    if (reloaded.isEmpty() && !reloaded.wait(5000))
        return false;
    view->rootObject()->setProperty("timerIdleRunning", false);
    return true;
}

bool startRow(QQuickReload_c *view, int accessLevel)
{
    if (QObject *dialog = view->rootObject()->findChild<QObject *>(QStringLiteral("genericDialogBox")))
        dialog->setProperty("visible", false);
    if (Locale.localeName() != QLatin1String("en_US")) {
        if (!setLanguage(view, QStringLiteral("en_US"), true)) {
            qWarning() << "startRow: English did not come";
            return false;
        }
        // The old root's items go now, not on a later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (int i = 0; i < Locale.languageList().size(); ++i)
        if (Locale.getLocaleName(i) == QLatin1String("en_US") && Locale.defaultLanguageIndex() != i)
            Locale.setDefaultLanguageIndex(i);
    // The service-access page up and out of sight (not built if it is not
    // there), before the level is set: closing it may change the level.
    QMetaObject::invokeMethod(view->rootObject(), "slideUpServicePage");
    auto *page = view->rootObject()->property("mainServiceAccess").value<QQuickItem *>();
    if (page && !QTest::qWaitFor([page] { return page->y() + page->height() <= 0; }, 3000)) {
        qWarning() << "startRow: the service-access page stays at" << page->y();
        return false;
    }
    if (Password.accessLevel() != accessLevel)
        Password.setAccessLevel(Password_c::enum_accessLevel(accessLevel));
    if (ViewManager.currentScreenId() != QLatin1String("UI_MAIN_SCREEN"))
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN"));
    if (!QTest::qWaitFor([] { return ViewManager.currentScreenId() == QLatin1String("UI_MAIN_SCREEN"); }, 5000)) {
        qWarning() << "startRow: still on" << ViewManager.currentScreenId();
        return false;
    }
    view->rootObject()->setProperty("timerIdleRunning", false);
    return true;
}

} // namespace RootWindowFixture
