// The service contact page, rendered: values from ServiceInfo, the red
// "[Select Date]" for an empty install date, and editing only from the
// technician level up (below it plain text with a note).
#include "Password.h"
#include "Service.h"
#include "TestRoot.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

class TestServiceInfoPage : public QObject
{
    Q_OBJECT
    QQuickView *view = nullptr;

    // Repeater rows are visual children only, so walk the item tree.
    static QQuickItem *find(QQuickItem *in, const QString &name)
    {
        if (in->objectName() == name)
            return in;
        for (QQuickItem *c : in->childItems())
            if (QQuickItem *f = find(c, name))
                return f;
        return nullptr;
    }
    QQuickItem *item(const char *name)
    {
        QQuickItem *i = find(view->rootObject(), QString::fromLatin1(name));
        if (!i)
            qFatal("no item %s", name);
        return i;
    }
    QImage render(const QString &file)
    {
        QTest::qWait(50);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/" + file);
        return image;
    }

private slots:
    void initTestCase()
    {
        ServiceInfo.init();
        qmlRegisterUncreatableType<Password_c>("Password_c", 1, 0, "Password_c", "Password_c");
        view = new QQuickView;
        view->rootContext()->setContextProperty("ServiceInfo", &ServiceInfo);
        view->rootContext()->setContextProperty("Password", &Password);
        view->setSource(QUrl::fromLocalFile(qEnvironmentVariable("DU_SOURCE_DIR") + "/qml/uiMachineSettings_ServiceInfo.qml"));
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    void cleanupTestCase() { delete view; }

    void customerSeesReadOnlyValues()
    {
        ServiceInfo.setContactName("Ana Ruiz");
        ServiceInfo.setInstallDate(QString());
        Password.setAccessLevel(Password_c::SERVICE);
        QCOMPARE(item("contactNameValue")->property("text").toString(), QString("Ana Ruiz"));
        // Read only: plain text without an entry box, no calendar, a note.
        QVERIFY(!item("contactNameBox")->isEnabled());
        QCOMPARE(item("contactNameBox")->property("color").value<QColor>().alpha(), 0);
        QVERIFY(!item("installDateCalendar")->isVisible());
        QVERIFY(item("readOnlyNote")->isVisible());
        QQuickItem *date = item("installDateText");
        QCOMPARE(date->property("text").toString(), QString("[Select Date]"));
        QCOMPARE(date->property("color").value<QColor>(), QColor("red"));
        const QImage image = render("uiMachineSettings_ServiceInfo_service.png");
        // Some red of "[Select Date]" is drawn where the text is.
        const QPointF at = date->mapToScene(QPointF(0, 0));
        bool red = false;
        for (int x = int(at.x()); x < int(at.x() + date->width()) && !red; ++x)
            for (int y = int(at.y()); y < int(at.y() + date->height()) && !red; ++y) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY(red);
    }

    void technicianEdits()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        QVERIFY(item("contactNameBox")->isEnabled());
        QVERIFY(!item("readOnlyNote")->isVisible());
        // The serial number box takes a number on the keyboard entry too
        // (the menu passes it to the machine identity).
        QVERIFY(item("serialNumberBox")->isEnabled());
        QVERIFY(item("installDateCalendar")->isEnabled());
        ServiceInfo.setCompany("Brew Care");
        QCOMPARE(item("companyValue")->property("text").toString(), QString("Brew Care"));
        ServiceInfo.setInstallDate("2026-03-04");
        QCOMPARE(item("installDateText")->property("text").toString(), QString("2026-03-04"));
        render("uiMachineSettings_ServiceInfo_technician.png");
        QQuickItem *clear = item("clearInstallDateButton");
        const QPointF c = clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        QCOMPARE(ServiceInfo.installDate(), QString());
        QVERIFY(ServiceInfo.modifiedGet());
        ServiceInfo.discardModified();
    }
};

DU_TEST_GUI_MAIN(TestServiceInfoPage)
#include "tst_serviceinfopage.moc"
