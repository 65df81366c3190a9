// The bean-hopper page on the real root window with the shipped product
// library and the real hopper assignment: what the operator's touches store
// in the assignment's pending copy (read back with Python's INI parser),
// that opening the page stores nothing, the refusal without coffee
// products, and the layouts of the three- and two-hopper models, rendered
// in the three languages.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "EventLog.h"
#include "EventManager.h"
#include "HopperManager.h"
#include "Installation.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "Product.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "RecipeController.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// INI files read by Python's own parser.
QMap<QString, QString> iniRead(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                            "for s in c.sections():\n"
                            "  for k,v in c.items(s): print(s+'/'+k+'='+v)\n"),
             path});
    p.waitForFinished(120000);
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), QString::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// The scene rectangle the glyphs of a Text item take (top-aligned, laid
// out left, centred or right within its width; wider when a word overflows).
QRectF paintedRect(const QQuickItem *text)
{
    const qreal w = text->property("paintedWidth").toReal();
    const qreal h = text->property("paintedHeight").toReal();
    const int align = text->property("horizontalAlignment").toInt();
    const qreal x = align == Qt::AlignHCenter ? (text->width() - w) / 2 : align == Qt::AlignRight ? text->width() - w : 0;
    return text->mapRectToScene(QRectF(x, 0, w, h));
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHopperScreen : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *loader() const { return root()->findChild<QObject *>("loaderUI"); }
    QQuickItem *page() const { return loader()->property("item").value<QQuickItem *>(); }
    QObject *dialog() const { return root()->findChild<QObject *>("genericDialogBox"); }

    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name); }
    bool shown(const QString &name) { return find(view->contentItem(), name) != nullptr; }
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        const QPointF c = i->mapToScene(QPointF(qMin(24.0, i->width() / 2), i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        QTest::qWait(30);
    }
    QImage render(const QString &name)
    {
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/hopperscreen_" + name + ".png");
        return image;
    }

    QString working() const { return AppPaths.settingsIniWorkingGet(false) + "HopperManager.ini"; }
    QString scratch() const { return AppPaths.settingsIniWorkingGet(false) + "HopperManager_Scratch.ini"; }
    QString scratchValue(const QString &key)
    {
        return iniRead(scratch()).value(key);
    }
    QString coffeeId(int index) const { return ProductController.productIdFromIndexInCoffeeModel(index); }

    // The page, as the product set-up frame shows it, in the root's screen loader.
    void openPage()
    {
        loader()->setProperty("source", QString());
        loader()->setProperty("source", QStringLiteral("qrc:/qml/uiProductSetup_Hopper.qml"));
        QTRY_VERIFY(page());
        QCOMPARE(page()->objectName(), QString("uiProductSetup_Hopper"));
    }
    // Stored state, saved, as the operator would find it.
    void storeHopper(int position, const QString &productId, bool enabled)
    {
        HopperManager.productIdSet(true, uchar(position), productId);
        HopperManager.enabledSet(true, uchar(position), enabled);
        HopperManager.save();
    }
    // As the program does on a change of language, the products' names too.
    void setLanguage(const QString &name)
    {
        QVERIFY2(RootWindowFixture::setLanguage(view, name), qPrintable(name));
        ProductController.refreshLocale();
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Model.init();
        AppPaths.init();
        Locale.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        ControlBoard.init();
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        ProductController.init(view);
        RecipeController.init(view);
        HopperManager.init();
        root()->setProperty("timerIdleRunning", false);
        QVERIFY(ProductController.productCoffeeModel().size() >= 2);
        QVERIFY(Model.hasThreeBeanHoppers());
    }
    void cleanupTestCase() { delete view; }
    void cleanup()
    {
        HopperManager.discardModified();
        ProductController.discardModified();
    }
    // Every row from the main screen in English (the products' names too) at
    // the customer level.
    void init()
    {
        const bool english = Locale.localeName() == QLatin1String("en_US");
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        if (!english)
            ProductController.refreshLocale();
    }

    // Opening the page changes no file and calls no setter.
    void openingWritesNothing()
    {
        storeHopper(0, coffeeId(1), true);
        storeHopper(1, QStringLiteral("Gone"), true);
        storeHopper(2, coffeeId(0), false);
        const QByteArray workingBefore = bytes(working());
        const QByteArray scratchBefore = bytes(scratch());
        const QDateTime scratchTime = QFileInfo(scratch()).lastModified();
        QSignalSpy changed(&HopperManager, &HopperManager_c::signalHopperManagerChanged);
        openPage();
        QTest::qWait(200);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!HopperManager.modified());
        QCOMPARE(bytes(working()), workingBefore);
        QCOMPARE(bytes(scratch()), scratchBefore);
        QCOMPARE(QFileInfo(scratch()).lastModified(), scratchTime);
        // The lists show what is stored: an unknown product shows the first.
        QCOMPARE(item("hopperList_0")->property("currentIndex").toInt(), 1);
        QCOMPARE(item("hopperList_1")->property("currentIndex").toInt(), 0);
        QVERIFY(item("hopperEnable_0")->property("checked").toBool());
        QVERIFY(!item("hopperEnable_2")->property("checked").toBool());
        QVERIFY(shown("hopperDisabled_2"));
        QVERIFY(!shown("hopperList_2"));
    }

    // Ticking stores the flag and the product shown; clearing only the flag.
    void tickAndClear()
    {
        storeHopper(2, QStringLiteral("Gone"), false);
        openPage();
        click("hopperEnable_2");
        QCOMPARE(scratchValue("CoffeeRight/Enabled"), QString("true"));
        QCOMPARE(scratchValue("CoffeeRight/ProductId"), coffeeId(0));
        QVERIFY(HopperManager.modified());
        QVERIFY(shown("hopperList_2"));
        // The list moved up: the hopper takes the next product; back down, the first again.
        click("hopperUp_2");
        QCOMPARE(scratchValue("CoffeeRight/ProductId"), coffeeId(1));
        QTRY_VERIFY(shown("hopperDown_2"));
        click("hopperDown_2");
        QCOMPARE(scratchValue("CoffeeRight/ProductId"), coffeeId(0));
        click("hopperUp_2");
        HopperManager.productIdSet(true, 2, QStringLiteral("Marker"));
        click("hopperEnable_2");
        QCOMPARE(scratchValue("CoffeeRight/Enabled"), QString("false"));
        QCOMPARE(scratchValue("CoffeeRight/ProductId"), QString("Marker"));
        QVERIFY(shown("hopperDisabled_2"));
        // Nothing reached the working file: the frame saves.
        QCOMPARE(iniRead(working()).value("CoffeeRight/Enabled"), QString("false"));
        QCOMPARE(iniRead(working()).value("CoffeeRight/ProductId"), QString("Gone"));
    }

    // Without coffee products a hopper cannot be ticked: the dialog, and the
    // cleared state is stored.
    void noCoffeeProducts()
    {
        for (QObject *o : ProductController.productCoffeeModel())
            static_cast<Product_c *>(o)->setCategory(Product_c::CATEGORY_HOT_WATER);
        QVERIFY(ProductController.productCoffeeModel().isEmpty());
        storeHopper(0, coffeeId(0), true);
        openPage();
        QVERIFY(!item("hopperEnable_0")->property("checked").toBool());
        click("hopperEnable_0");
        QVERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("No Coffee Products Available"));
        QCOMPARE(dialog()->property("message").toString(), QString("Please add some Coffee Products to the Product Library."));
        QCOMPARE(dialog()->property("titleBarColor").value<QColor>(), QColor("red"));
        QVERIFY(item("dialogCancelButton")->isVisible());
        QVERIFY(!item("hopperEnable_0")->property("checked").toBool());
        QCOMPARE(scratchValue("CoffeeLeft/Enabled"), QString("false"));
        QVERIFY(shown("hopperDisabled_0"));
        render("nocoffee");
        click("dialogOkButton");
        QVERIFY(!dialog()->property("visible").toBool());
    }

    // Three hoppers, side by side, in each language.
    void threeHoppers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("center");
        QTest::newRow("en_US") << "en_US" << "Select Coffee For Each Hopper" << "CENTER";
        QTest::newRow("es_US") << "es_US" << "Seleccione el café de cada tolva" << "CENTRO";
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Sélectionnez le café de chaque trémie") << "CENTRE";
    }
    void threeHoppers()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, center);
        storeHopper(0, coffeeId(0), true);
        storeHopper(1, coffeeId(1), true);
        storeHopper(2, coffeeId(0), false);
        setLanguage(language);
        openPage();
        const QStringList texts = RootWindowFixture::visibleTexts(page());
        QVERIFY2(texts.contains(title), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains(center));
        const QString name1 = static_cast<Product_c *>(ProductController.productCoffeeModel().at(1))->name();
        QVERIFY2(texts.contains(name1), qPrintable(name1));
        // Each list shows its product with the product delegate, the name on.
        for (int position : {0, 1}) {
            auto *shownItem = item(QStringLiteral("hopperList_%1").arg(position))->property("currentItem").value<QQuickItem *>();
            QQuickItem *name = find(shownItem, "productDelegateName");
            QVERIFY(find(shownItem, "productDelegate") && name);
            QCOMPARE(name->property("text").toString(),
                     static_cast<Product_c *>(ProductController.productCoffeeModel().at(position))->name());
        }
        const QImage image = render("three_" + language);
        // The names whole ("IZQUIERDA"), nothing cut or drawn over.
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        // Every text inside its tan box with a margin, no ink on the box's
        // side columns, and the up arrow clear of the product's name (the
        // French "Torréfaction Foncée" wraps to two lines).
        for (int position : {0, 1, 2}) {
            QQuickItem *box = item(QStringLiteral("hopperContainer_%1").arg(position));
            const QRect boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).toRect();
            const QRectF inside = QRectF(boxRect).adjusted(5.5, 0, -5.5, 0);
            QStringList textNames{QStringLiteral("hopperName_%1").arg(position)};
            if (position == 2) {
                textNames << QStringLiteral("hopperDisabled_2");
                QCOMPARE(item("hopperDisabled_2")->property("lineCount").toInt(), 2); // no word broken
            }
            for (const QString &name : textNames) {
                const QRectF painted = paintedRect(item(name));
                QVERIFY2(inside.contains(painted), qPrintable(name + ": " + rectText(painted) + " outside " + rectText(inside)));
            }
            for (int y = boxRect.top() + 6; y < boxRect.bottom() - 6; ++y)
                for (int x : {boxRect.left() + 1, boxRect.right() - 1})
                    QVERIFY2(image.pixelColor(x, y).name() == "#c2b59b",
                             qPrintable(QStringLiteral("hopper %1: %2 at %3,%4").arg(position).arg(image.pixelColor(x, y).name()).arg(x).arg(y)));
        }
        for (int position : {0, 1}) {
            auto *shownItem = item(QStringLiteral("hopperList_%1").arg(position))->property("currentItem").value<QQuickItem *>();
            QQuickItem *up = item(QStringLiteral("hopperUp_%1").arg(position));
            const QRectF arrow = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            const QRectF name = paintedRect(find(shownItem, "productDelegateName"));
            QVERIFY2(!arrow.intersects(name), qPrintable(rectText(arrow) + " on " + rectText(name)));
        }
        const QQuickItem *left = item("hopperContainer_0");
        const QQuickItem *middle = item("hopperContainer_1");
        const QQuickItem *right = item("hopperContainer_2");
        QVERIFY(left->x() < middle->x() && middle->x() < right->x());
        QCOMPARE(image.pixelColor(middle->mapToScene(QPointF(4, middle->height() / 2)).toPoint()).name(), QString("#c2b59b"));
        QCOMPARE(image.pixelColor(right->mapToScene(QPointF(4, right->height() / 2)).toPoint()).name(), QString("#c2b59b"));
    }

    // The two-hopper model: no centre column; the right one moves next to the left.
    void twoHoppers()
    {
        Model.setRestartHandler([] {});
        Model.modelIDSet(Installation_c::value("Identity/ModelCodeZ26").toInt(), Model_c::INPUT_VOLTAGE_208V);
        QVERIFY(!Model.hasCenterBeanHopper());
        openPage();
        QVERIFY(!shown("hopperContainer_1"));
        const QQuickItem *left = item("hopperContainer_0");
        const QQuickItem *right = item("hopperContainer_2");
        QCOMPARE(right->x() - left->x(), 190.0);
        const QImage image = render("two");
        const QStringList texts = RootWindowFixture::visibleTexts(page());
        QVERIFY(texts.contains("LEFT") && texts.contains("RIGHT") && !texts.contains("CENTER"));
        // White between the two, and where the right one stands on the three-hopper model.
        QCOMPARE(image.pixelColor(left->mapToScene(QPointF(left->width() + 30, left->height() / 2)).toPoint()).name(), QString("#ffffff"));
        QCOMPARE(image.pixelColor(left->mapToScene(QPointF(384, left->height() / 2)).toPoint()).name(), QString("#ffffff"));
        QCOMPARE(image.pixelColor(right->mapToScene(QPointF(4, right->height() / 2)).toPoint()).name(), QString("#c2b59b"));
    }
};

DU_TEST_GUI_MAIN(TestHopperScreen)
#include "tst_hopperscreen.moc"
