// The card-reader page of the machine settings, on its own (no tab of the
// machine-settings frame loads it): the check box switches the real card
// reader into the pending copy by touch, the reader's values show only while
// it is ticked, in all three languages. Renderings go to the artefact folder.
#include "AppPaths.h"
#include "IniText.h"
#include "Locale.h"
#include "TestRoot.h"
#include "Vending.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStyleHints>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The tests drive the page with mouse clicks and compare the Vending object, the scratch ini and
// the texts on screen. They share one view pointer, one translator and the global Vending object,
// so each test ends by discarding the pending change.
class TestVendingSettings : public QObject
{
    Q_OBJECT
    QQuickView *view = nullptr;
    // Installed once while still empty, then reloaded for each language row; tickAndUntick() runs
    // before it has loaded anything.
    QTranslator translator;

    // Depth-first search through the visual children, starting with the item itself; the first
    // match wins, and null means the name is nowhere below.
    static QQuickItem *find(QQuickItem *in, const QString &name)
    {
        if (in->objectName() == name)
            return in;
        for (QQuickItem *c : in->childItems())
            if (QQuickItem *f = find(c, name))
                return f;
        return nullptr;
    }
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = find(view->rootObject(), name);
        // qFatal ends the whole run, so callers can use the returned item without a null check.
        if (!i)
            qFatal("no item %s", qPrintable(name));
        return i;
    }
    // The text items carry the suffix "Value": "readerSerialNumber" reads the item
    // "readerSerialNumberValue".
    QString value(const char *name) { return item(QString::fromLatin1(name) + "Value")->property("text").toString(); }
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        // Aims 24 pixels in from the left edge at half height, so the click lands near the start
        // of the item however long its translated label is.
        const QPointF c = i->mapToScene(QPointF(24, i->height() / 2));
        // Apart enough from the last click not to make a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
    QString scratch() const { return AppPaths.customizeSettingsIniWorkingGet(false) + "MachineSettings_Vending_Scratch.ini"; }

    // Replaces any earlier view with a fresh one, so the page has to build its state again from
    // the Vending object.
    void open()
    {
        delete view;
        view = new QQuickView;
        // Both context properties have to exist before setSource(), because the page's bindings
        // are evaluated while it loads.
        view->rootContext()->setContextProperty("Vending", &Vending);
        view->rootContext()->setContextProperty("LocaleClass", &Locale);
        view->setSource(QUrl::fromLocalFile(qEnvironmentVariable("DU_SOURCE_DIR") + "/qml/uiMachineSettings_Vending.qml"));
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

private slots:
    void initTestCase()
    {
        Locale.init();
        const QString dir = AppPaths.customizeSettingsIniDefault();
        QDir().mkpath(dir);
        QFile def(dir + "MachineSettings_Vending_default.ini");
        QVERIFY(def.open(QIODevice::WriteOnly));
        def.write("[General]\nVersion=1\nEnabled=false\nManufacturerCode=ABC\nModelNumber=M\n");
        // Closed before Vending.init() so that the buffered defaults, with Enabled=false, are on
        // disk by then.
        def.close();
        Vending.init();
        QCoreApplication::installTranslator(&translator);
    }
    void cleanupTestCase() { delete view; }

    void tickAndUntick()
    {
        open();
        QCOMPARE(value("readerSerialNumber"), QString());
        click("vendingEnabled");
        // Stopped so that the timer cannot fire and change the texts while the checks run.
        Vending.findChild<QTimer *>()->stop();
        QVERIFY(Vending.enableGet());
        QVERIFY(Vending.modified());
        QCOMPARE(IniText::value(scratch(), "Enabled"), QString("true"));
        for (const char *name : {"readerSerialNumber", "readerSoftwareVersion", "readerManufacturerCode", "readerModelNumber"})
            QCOMPARE(value(name), QString("Not Received From Device"));
        // The explicit length 6 keeps the two trailing zero bytes in the string; the page must
        // still show just the four characters "CR77".
        Vending.slotVendingSerialNumberReceived(QString::fromLatin1("CR77\0\0", 6));
        QCOMPARE(value("readerSerialNumber"), QString("CR77"));
        click("vendingEnabled");
        QVERIFY(!Vending.enableGet());
        QCOMPARE(IniText::value(scratch(), "Enabled"), QString("false"));
        QCOMPARE(value("readerSerialNumber"), QString());
        // Opened again: the box shows the pending setting.
        Vending.enable(true);
        Vending.findChild<QTimer *>()->stop();
        open();
        QCOMPARE(item("vendingEnabled")->property("checked").toBool(), true);
        QCOMPARE(value("readerModelNumber"), QString("Reset - Not Received From Device"));
        Vending.discardModified();
    }

    void languages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("serial");
        // The serial labels end in two spaces, which belong to the expected text because the list
        // is searched for the whole string.
        QTest::newRow("English") << "en_US" << "Vending Enabled" << "Serial Number:  ";
        QTest::newRow("Spanish") << "es_US" << "Venta habilitada" << "Número de serie:  ";
        QTest::newRow("French") << "fr_CA" << "Vente activée" << "Numéro de série :  ";
    }
    void languages()
    {
        QFETCH(QString, locale);
        QFETCH(QString, enabled);
        QFETCH(QString, serial);
        // Loaded before open(), so the new page takes its texts from this language as it is
        // created.
        QVERIFY(translator.load(":/translations/" + locale + ".qm"));
        open();
        click("vendingEnabled");
        Vending.findChild<QTimer *>()->stop();
        QCOMPARE(item("vendingEnabled")->property("text").toString(), enabled);
        QStringList texts;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            // Items without a text property return an invalid QVariant and are skipped; hidden
            // items are left out too, so the label must really be showing.
            if (i->isVisible() && i->property("text").isValid())
                texts << i->property("text").toString();
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(view->rootObject());
        QVERIFY2(texts.contains(serial), qPrintable(texts.join(" | ")));
        QVERIFY(!item("vendingNote")->property("text").toString().isEmpty());
        QTest::qWait(50);
        const QImage image = view->grabWindow();
        QVERIFY(image.save(TestRoot::artifactDir() + "/uiMachineSettings_Vending_" + locale + ".png"));
        // The ticked box is drawn in its colour where the box is.
        const QPointF box = item("vendingEnabled")->mapToScene(QPointF(5, 24));
        QCOMPARE(image.pixelColor(box.toPoint()).name(), QString("#c2b59b"));
        // The click in the next row toggles the box, so the setting has to be off again or that
        // click would untick it.
        Vending.enable(false);
        Vending.discardModified();
    }
};

DU_TEST_GUI_MAIN(TestVendingSettings)
#include "tst_vendingsettings.moc"
