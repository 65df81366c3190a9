// The service-access page's link bars with the real link application
// (rendered): with no gateway speaking every identity text reads "--" and
// the name and the five bars are grey; a connected gateway reporting the
// cloud with full signal lights them green; the loss of the connection
// greys them again.

#include "DateTime.h"
#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QuelmLink.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "TestRoot.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Pixels of that colour inside the rectangle.
int pixels(const QImage &image, const QRect &rect, const QColor &colour)
{
    int n = 0;
    // Clipping to the image keeps pixel() within its valid range; a rectangle wholly outside it
    // counts 0.
    const QRect r = rect.intersected(image.rect());
    // QRect's bottom() and right() are inclusive (top 5 and height 10 give bottom 14), hence <= in
    // both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(image.pixel(x, y)).rgb() == colour.rgb())
                ++n;
    return n;
}

// pixels() compares exact RGB values, so blended edge pixels count as neither colour.
const QColor kGreen("#4CAF50");
const QColor kBarOff("#4A4642");

} // namespace

class TestLinkServicePage : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *page() { return RootWindowFixture::servicePage(view); }
    // The status item's rectangle in scene coordinates, used directly as pixel positions in the
    // grabbed image. It is empty when the item is not found, and pixels() then counts 0 for every
    // colour.
    QRect linkRect()
    {
        QQuickItem *status = RootWindowFixture::findItem(view->contentItem(), "linkStatus");
        if (!status)
            return QRect();
        const QPointF topLeft = status->mapToScene(QPointF(0, 0));
        return QRect(topLeft.toPoint(), QSize(int(status->width()), int(status->height())));
    }
    QImage render(const QString &name)
    {
        // Runs the event loop for a while, so that changes made just before the call can reach the
        // scene before it is grabbed.
        QTest::qWait(100);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/" + name + ".png");
        return image;
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Locale.init();
        DateTime.init();
        ServiceInfo.init();
        Password.init();
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("QuelmLink")});
        QVERIFY(view);
        view->rootObject()->setProperty("timerIdleRunning", false);
        QVERIFY(page());
        QVERIFY(QMetaObject::invokeMethod(page(), "slideDownAccessPage"));
        // The page slides in, so this polls until it rests at y 0; measuring earlier would give a
        // rectangle that is still moving.
        QTRY_COMPARE(page()->property("y").toInt(), 0);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }

    // Needs QuelmLink as initTestCase left it. Qt Test runs the slots in declaration order, so
    // this case must stay ahead of the one that connects the gateway.
    void silentGatewayGreyBars()
    {
        for (const char *p : {"loggerVersion", "loggerSerNum", "loggerProtocolRev", "loggerProdId", "loggerModelId",
                              "loggerMACAddressEthernet", "loggerMACAddressWifi", "loggerMACAddressCellular"})
            QCOMPARE(QuelmLink.property(p).toString(), QString("--"));
        const QRect r = linkRect();
        // Without this check an empty rectangle would let the "no green" comparison pass
        // trivially.
        QVERIFY(!r.isEmpty());
        const QImage image = render("link-bars-silent");
        QCOMPARE(pixels(image, r, kGreen), 0);
        // A lower bound of 320 pixels, not an exact count.
        QVERIFY(pixels(image, r, kBarOff) > 5 * 8 * 8);
    }

    void connectedCloudGreenBars()
    {
        // The slots are called directly, so no transport takes part: first the connection, then
        // the status it reports.
        QuelmLink.slot_ConnectionChanged(QuelmLinkComm_c::CM_TYPE_LOGGER);
        QuelmLinkData_c::struct_LoggerStatus s;
        s.SignalQuality = 31;
        s.CloudConnect = true;
        s.Type = QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI;
        QuelmLink.slot_RxLoggerStatus(s);
        const QImage image = render("link-bars-cloud");
        const QRect r = linkRect();
        QCOMPARE(pixels(image, r, kBarOff), 0);
        // Also catches a missing status item, whose empty rectangle would satisfy the grey
        // comparison above.
        QVERIFY(pixels(image, r, kGreen) > 5 * 8 * 8);

        QuelmLink.slot_ConnectionChanged(QuelmLinkComm_c::CM_TYPE_NONE);
        const QImage lost = render("link-bars-lost");
        QCOMPARE(pixels(lost, r, kGreen), 0);
    }
};

DU_TEST_GUI_MAIN(TestLinkServicePage)
#include "tst_linkservicepage.moc"
