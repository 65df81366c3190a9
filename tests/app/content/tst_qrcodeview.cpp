// Scanner input and the code display on the real root window: keys reach
// QRCode_c through the view's own key filters (those of the program), the
// capture is handed over on the test clock, and QRCodeDisplay lays out its
// code and label as the panel's border and radius leave room for.
#include "LogCapture.h"
#include "MachineTimer.h"
#include "QQuickReload.h"
#include "QRCode.h"
#include "QuelmLogging.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Each line as "category: message".
bool withCategory(QtMsgType, const QMessageLogContext &context, QString &line)
{
    line.prepend(QString::fromLatin1(context.category ? context.category : "") + ": ");
    return true;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestQRCodeView : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;

    // Keys as a wedge scanner sends them through the window system: Shift
    // down (Qt::Key_Shift) and up (-Qt::Key_Shift) as keys of their own,
    // every other key pressed and released with the modifiers then held.
    void send(const QList<int> &keys)
    {
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        for (int k : keys) {
            if (k == Qt::Key_Shift) {
                QTest::simulateEvent(view, true, Qt::Key_Shift, modifiers, QString(), false);
                modifiers |= Qt::ShiftModifier;
            } else if (k == -Qt::Key_Shift) {
                modifiers &= ~Qt::ShiftModifier;
                QTest::simulateEvent(view, false, Qt::Key_Shift, modifiers, QString(), false);
            } else {
                QTest::simulateEvent(view, true, k, modifiers, QString(), false);
                QTest::simulateEvent(view, false, k, modifiers, QString(), false);
            }
        }
    }

private slots:
    void initTestCase()
    {
        MachineTimer_c::useManualClockForTesting();
        quelm::logging_set_filter_rules();
        LogCapture::install(LogCapture::PassOn::All, withCategory);
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        view->rootObject()->setProperty("timerIdleRunning", false);
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view));
    }
    void cleanupTestCase()
    {
        delete view;
        LogCapture::uninstall();
    }

    void capture_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("charRx");
        QTest::addColumn<QStringList>("handedOver");
        QTest::newRow("Shift+A, B, 1") << QList<int>{Qt::Key_Shift, Qt::Key_A, -Qt::Key_Shift, Qt::Key_B, Qt::Key_1} << 4
                                       << QStringList{"Ab1"};
        QTest::newRow("Shift alone") << QList<int>{Qt::Key_Shift, -Qt::Key_Shift} << 1 << QStringList{};
        // Return has no character: its code's low 16 bits are kept.
        QTest::newRow("code and Return") << QList<int>{Qt::Key_4, Qt::Key_2, Qt::Key_Return} << 3
                                         << QStringList{QString("42") + QChar(ushort(Qt::Key_Return & 0xFFFF))};
    }
    void capture()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, charRx);
        QFETCH(QStringList, handedOver);
        QSignalSpy rx(&QRCode, &QRCode_c::sig_QRCodeCharRx);
        QSignalSpy order(&QRCode, &QRCode_c::sig_ScannedRecipeOrder);
        LogCapture::clear();
        send(keys);
        QCOMPARE(rx.count(), charRx);
        MachineTimer_c::advanceForTesting(999);
        QCOMPARE(order.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QStringList got;
        for (const QList<QVariant> &args : order)
            got << args.at(0).toString();
        QCOMPARE(got, handedOver);
        // Nothing typed reaches the log while "mobile.code" is off.
        QCOMPARE(LogCapture::lines().filter("mobile.code").size(), 0);
        for (const QString &m : LogCapture::lines())
            QVERIFY2(!m.contains("QChar ch") && !m.contains("Ab1"), qPrintable(m));
    }

    // Keys 900 ms apart extend the capture; 1000 ms of quiet ends it.
    void keysApartOneCapture()
    {
        QSignalSpy order(&QRCode, &QRCode_c::sig_ScannedRecipeOrder);
        send({Qt::Key_X});
        MachineTimer_c::advanceForTesting(900);
        send({Qt::Key_Y});
        MachineTimer_c::advanceForTesting(900);
        send({Qt::Key_Z});
        MachineTimer_c::advanceForTesting(999);
        QCOMPARE(order.count(), 0);
        MachineTimer_c::advanceForTesting(1);
        QCOMPARE(order.count(), 1);
        QCOMPARE(order.at(0).at(0).toString(), QString("xyz"));
        send({Qt::Key_Q});
        MachineTimer_c::advanceForTesting(1000);
        QCOMPARE(order.count(), 2);
        QCOMPARE(order.at(1).at(0).toString(), QString("q"));
    }

    // With the category on (the console's "log filter"), both capture lines
    // and the hand-over are logged.
    void loggedWhenAskedFor()
    {
        QVERIFY(quelm::logging_filter_command("mobile.code=true"));
        LogCapture::clear();
        send({Qt::Key_K});
        MachineTimer_c::advanceForTesting(1000);
        QCOMPARE(LogCapture::lines().filter("mobile.code: QChar ch(keyEvent->key()):: ").size(), 1);
        QCOMPARE(LogCapture::lines().filter("mobile.code: bool QRCode_c::eventFilter(QObject *obj, QEvent *event) - ").size(), 1);
        QCOMPARE(LogCapture::lines().filter("QRCode_c::slot_CharCaptureTimeout - ").size(), 1);
        quelm::logging_set_filter_rules();
    }

    void display_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("labelShown");
        QTest::addColumn<QString>("source");
        QTest::newRow("no label") << "" << true << 112 << false << "qrc:/images/QUELM_Brand_Logo.png";
        QTest::newRow("16 px label") << "Scan to Order" << true << 96 << true << "qrc:/images/QUELM_Brand_Logo.png";
        QTest::newRow("Spanish label") << QString::fromUtf8("Escanee para pedir") << true << 96 << true << "qrc:/images/QUELM_Brand_Logo.png";
        QTest::newRow("unavailable") << "Scan to Order" << false << 112 << false << "qrc:/images/NoOrderApp.bmp";
    }
    // 128 square, radius 20, border 2: the corner takes 20 - 20/sqrt(2) on
    // each side, the border 2, so the code is 112 px, 96 with a 16 px label.
    void display()
    {
        QFETCH(QString, label);
        QFETCH(bool, available);
        QFETCH(int, code);
        QFETCH(bool, labelShown);
        QFETCH(QString, source);
        QQmlComponent component(view->engine(), QUrl("qrc:/qml/Components/QRCodeDisplay.qml"));
        QScopedPointer<QObject> object(component.beginCreate(view->rootContext()));
        QVERIFY2(object, qPrintable(component.errorString()));
        component.completeCreate();
        auto *panel = qobject_cast<QQuickItem *>(object.data());
        panel->setVisible(false);
        panel->setProperty("dimension", 128);
        panel->setProperty("borderRadius", 20);
        panel->setProperty("borderWidth", 2);
        panel->setProperty("labelText", label);
        panel->setProperty("qrAvailable", available);
        panel->setProperty("fadeInDuration", 150);
        panel->setProperty("sourceName", "qrc:/images/QUELM_Brand_Logo.png");
        panel->setParentItem(view->contentItem());
        panel->setVisible(true);
        QQuickItem *image = RootWindowFixture::findItem(panel, "qrCodeImage");
        QQuickItem *text = RootWindowFixture::findItem(panel, "qrCodeLabel");
        QCOMPARE(int(image->width()), code);
        QCOMPARE(int(image->height()), code);
        QCOMPARE(image->property("source").toUrl().toString(), source);
        // Fading in: neither code nor label shows before full opacity.
        QVERIFY(panel->opacity() < 1);
        QVERIFY(!image->isVisible());
        QTRY_COMPARE(panel->opacity(), 1.0);
        QVERIFY(image->isVisible());
        QCOMPARE(text->isVisible(), labelShown);
        if (labelShown) {
            QCOMPARE(int(text->height()), 16);
            QCOMPARE(text->y(), image->y() + image->height());
            // The label whole (drawn smaller when it is long), not cut short.
            const QStringList unfit = RootWindowFixture::unfitTexts(view).filter(label);
            QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        } else {
            QCOMPARE(image->y(), (128 - image->height()) / 2);
        }
        QSignalSpy frame(view, &QQuickWindow::frameSwapped);
        frame.wait(1000);
        view->grabWindow().copy(panel->mapRectToScene(QRectF(0, 0, 128, 128)).toRect())
            .save(TestRoot::artifactDir() + "/qrcodedisplay_" + QString(QTest::currentDataTag()).replace(' ', '_') + ".png");
        panel->setVisible(false);
        QCOMPARE(panel->opacity(), 0.0);
    }
};

DU_TEST_GUI_MAIN(TestQRCodeView)
#include "tst_qrcodeview.moc"
