// The programmer's window, headless, on the real boot-loader client with
// its port closed: both boards not due, success with and without a stick,
// one board failed; each rendered to a PNG (build/test-artifacts) and
// checked on what it shows, down to the colours of the texts.

#include "BootLoader.h"
#include "Comm.h"
#include "HexManager.h"

#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QtQml>
#include <QtTest>

#include <memory>

namespace {

// The trailing slash is needed: file names are appended to this text directly.
QString folder()
{
    return TestRoot::root() + QStringLiteral("/opt/Quelm/nvm/IOProgramming/");
}

// The folder must exist first, as TestRoot::clear() empties the root before each test. The values
// reach the file at the latest when v goes out of scope, so they are there when a test opens its
// window afterwards.
void writeVersions(bool ioUpdate, bool hvioUpdate)
{
    QDir().mkpath(folder());
    QSettings v(folder() + "versions.ini", QSettings::IniFormat);
    v.setValue("IOBoard/Current", "IO 4.1");
    v.setValue("IOBoard/Upgrade", "IO 4.2");
    v.setValue("IOBoard/Update", ioUpdate);
    v.setValue("HVIOBoard/Current", "HVIO 3.0");
    v.setValue("HVIOBoard/Upgrade", "HVIO 3.1");
    v.setValue("HVIOBoard/Update", hvioUpdate);
}

// One window with the client behind it. The order of the members matters: bl is built with the
// addresses of comm and hex, and view, declared after bl, is destroyed before it, so the QML
// bindings do not outlive the object they read.
struct Window
{
    Comm_c comm{QByteArrayLiteral("/dev/ttymxc4")};
    HexManager_c hex;
    BootLoader_c bl{&comm, &hex};
    QQuickView view;
    int exits = 0;

    // Sets the client up first and loads the QML afterwards: "BootLoader" has to be in the root
    // context before setSource(), since the bindings of main.qml look it up while loading. False
    // means that the QML did not load or the window was not exposed in time.
    bool open(const QString &file1, const QString &file2, bool portrait = false)
    {
        bl.set_rotation(portrait);
        bl.setBasePath(folder());
        bl.setFileName1(file1);
        bl.setFileName2(file2);
        bl.setTaskInterval(10);
        // Counts the exits in place of ending the test process; the tests read the restart of the
        // display program from this count.
        bl.setExitHandler([this] { ++exits; });
        bl.init();
        view.rootContext()->setContextProperty(QStringLiteral("BootLoader"), &bl);
        view.setSource(QUrl(QStringLiteral("qrc:/main.qml")));
        if (view.status() != QQuickView::Ready)
            return false;
        view.resize(portrait ? QSize(1280, 1024) : QSize(1280, 800));
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
    // For objects without a place in the visual tree, such as the timers; findChild() follows
    // QObject parents and gives null for an unknown name.
    QObject *object(const char *name) const { return view.rootObject()->findChild<QObject *>(name); }
    // Through the visual tree: the rows come from a Repeater.
    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        // Checks the item itself, then goes down child by child, so the first match in depth order
        // wins and null means that no item has the name.
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *item(const char *name) const { return find(view.rootObject(), QString::fromLatin1(name)); }
    // A missing item reads as an empty text here and as not shown in shown(), while color() needs
    // the item to exist.
    QString text(const char *name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    QColor color(const char *name) const { return item(name)->property("color").value<QColor>(); }
    bool shown(const char *name) const { return item(name) && item(name)->isVisible(); }
    QVariant root(const char *property) const { return view.rootObject()->property(property); }
    // The display program's restart, shortened: 100 ms checks, 300 ms delay.
    void quickRestart()
    {
        object("tmrAutoExit")->setProperty("interval", 100);
        object("tmrExit")->setProperty("interval", 300);
    }
    QImage grab(const QString &name)
    {
        const QImage image = view.grabWindow();
        image.save(TestRoot::artifactDir() + QStringLiteral("/ioflasher-") + name + QStringLiteral(".png"));
        return image;
    }
    // Pixels of about this colour inside the item's area of the image.
    int pixelsLike(const QImage &image, const char *name, QColor c) const
    {
        QQuickItem *i = item(name);
        const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        int n = 0;
        for (int y = int(r.top()); y < int(r.bottom()) && y < image.height(); ++y) {
            for (int x = int(r.left()); x < int(r.right()) && x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                // Each channel may differ by up to 59, which lets in smoothed edges of letters.
                // QColor("green") is 0, 128, 0, so a pixel with green from 69 to 187 and red and
                // blue below 60 counts, and black or white does not.
                if (qAbs(p.red() - c.red()) < 60 && qAbs(p.green() - c.green()) < 60 && qAbs(p.blue() - c.blue()) < 60)
                    ++n;
            }
        }
        return n;
    }
};

} // namespace

class TestIoFlasherWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered once, before a window loads main.qml. QML can then name the type and its
        // enums but not create one; the object itself comes from the context property set in
        // Window::open().
        qmlRegisterUncreatableType<BootLoader_c>("BootLoader_c", 1, 0, "BootLoader_c", "one BootLoader");
    }
    void init()
    {
        TestRoot::clear();
    }

    void bothBoardsNotDue()
    {
        writeVersions(false, false);
        Window w;
        QVERIFY(w.open("DravelIO.hex", "DravelHVIO.hex"));
        w.quickRestart();
        // "Success!" with the first status tick, before the run is started.
        QTRY_COMPARE_WITH_TIMEOUT(w.text("txtOverAllStatus"), QString("Success!"), 900);
        // The timer that starts the run is still waiting, so the result on show comes from the
        // evaluation of the boards alone.
        QVERIFY(w.object("tmrAutoStart")->property("running").toBool());
        QCOMPARE(w.text("txtBoard1Status"), QString("No Update Needed"));
        QCOMPARE(w.text("txtBoard2Status"), QString("No Update Needed"));
        QCOMPARE(w.item("pbBoard1")->property("value").toInt(), 100);
        QCOMPARE(w.item("pbBoard2")->property("value").toInt(), 100);
        QCOMPARE(w.text("txtBoard1Current"), QString("IO 4.1"));
        QCOMPARE(w.text("txtBoard2Upgrade"), QString("HVIO 3.1"));
        QCOMPARE(w.color("txtOverAllStatus"), QColor("green"));
        QVERIFY(!w.shown("btnProgram"));
        QVERIFY(!w.shown("btnExit"));
        QVERIFY(!w.shown("gridManual"));
        const QImage image = w.grab("not-due");
        // The property tells what colour was asked for; counting pixels shows that the text was
        // really drawn.
        QVERIFY(w.pixelsLike(image, "txtOverAllStatus", QColor("green")) > 50);
        // No stick: the display program is started (here: the start recorded, then the end).
        QTRY_COMPARE_WITH_TIMEOUT(w.exits, 1, 3000);
        QCOMPARE(w.root("boolRebooting").toBool(), true);
        QVERIFY(TestRoot::recordedCommands().last().contains("/opt/Quelm/application/utilities/StartApp.sh"));
        QTRY_COMPARE_WITH_TIMEOUT(w.text("txtOverAllStatus"), QString("Success!  System is Restarting."), 900);
    }

    void successWithStick()
    {
        writeVersions(false, false);
        // An existing folder is enough to count as a plugged-in stick here; removing it below is
        // the unplugging.
        QDir().mkpath(TestRoot::root() + "/media/usb");
        Window w;
        QVERIFY(w.open("DravelIO.hex", "", true));
        w.quickRestart();
        QTRY_COMPARE_WITH_TIMEOUT(w.text("txtOverAllStatus"), QString("Success!  Please Remove the USB Stick."), 900);
        // A board whose file name is empty has no row.
        QVERIFY(w.shown("rowBoard1"));
        QVERIFY(!w.shown("rowBoard2"));
        // Longer than the shortened timers together, 100 + 300 ms, so without the stick the exit
        // would have come by now.
        QTest::qWait(600);
        QCOMPARE(w.exits, 0);
        const QImage image = w.grab("stick-portrait");
        QCOMPARE(image.size(), QSize(1280, 1024));
        QVERIFY(w.pixelsLike(image, "txtOverAllStatus", QColor("green")) > 50);
        QDir(TestRoot::root() + "/media/usb").removeRecursively();
        QTRY_COMPARE_WITH_TIMEOUT(w.text("txtOverAllStatus"), QString("Success!  System is Restarting."), 1500);
        w.grab("stick-removed");
        QTRY_COMPARE_WITH_TIMEOUT(w.exits, 1, 2000);
    }

    void oneBoardFailed()
    {
        // The I/O board is due and its file is missing; the HVIO board is not due.
        writeVersions(true, false);
        Window w;
        QVERIFY(w.open("DravelIO.hex", "DravelHVIO.hex"));
        w.quickRestart();
        // The missing file is known as soon as the boards are evaluated.
        QTRY_COMPARE_WITH_TIMEOUT(w.text("txtOverAllStatus"), QString("Error!"), 900);
        QCOMPARE(w.exits, 0);
        // Shortening the wait brings the run forward, so that state 23 is reached within the 2
        // seconds allowed.
        w.object("tmrAutoStart")->setProperty("interval", 50);
        QTRY_COMPARE_WITH_TIMEOUT(w.bl.programState(), 23, 2000);
        QCOMPARE(w.text("txtBoard1Status"), QString("Error!"));
        QCOMPARE(w.color("txtBoard1Status"), QColor("red"));
        QCOMPARE(w.text("txtBoard2Status"), QString("No Update Needed"));
        QCOMPARE(w.color("txtBoard2Status"), QColor("black"));
        QCOMPARE(w.text("txtBoard1Error"), QString("IO Failure:  No File Found"));
        QCOMPARE(w.text("txtBoard2Error"), QString());
        QCOMPARE(w.color("txtOverAllStatus"), QColor("red"));
        const QImage image = w.grab("io-failed");
        QVERIFY(w.pixelsLike(image, "txtBoard1Error", QColor("red")) > 100);
        QVERIFY(w.pixelsLike(image, "txtOverAllStatus", QColor("red")) > 50);
        // The display program is started again all the same.
        QTRY_COMPARE_WITH_TIMEOUT(w.exits, 1, 3000);
        QCOMPARE(w.bl.programState(), 23);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("io");
        QTest::newRow("version") << int(BootLoader_c::ERROR_VERSION) << "IO Failure:  No Version Response";
        QTest::newRow("erase") << int(BootLoader_c::ERROR_ERASE) << "IO Failure:  Erase Failure";
        QTest::newRow("program") << int(BootLoader_c::ERROR_PROGRAM) << "IO Failure:  Programming Failure";
        QTest::newRow("verify") << int(BootLoader_c::ERROR_VERIFY) << "IO Failure:  Verification Failure";
        QTest::newRow("unknown") << int(BootLoader_c::ERROR_UNKNOWN) << "IO Failure:  Unknown Response";
        QTest::newRow("connect") << int(BootLoader_c::ERROR_CONNECT) << "IO Failure:  Did not Connect";
        QTest::newRow("none") << int(BootLoader_c::ERROR_NONE) << "";
        QTest::newRow("waiting") << int(BootLoader_c::ERROR_WAITING) << "";
    }
    void errorTexts()
    {
        QFETCH(int, error);
        QFETCH(QString, io);
        writeVersions(false, false);
        Window w;
        QVERIFY(w.open("DravelIO.hex", "DravelHVIO.hex"));
        QObject *rootObject = w.view.rootObject();
        // The texts by error code, as the window builds them.
        QQmlExpression texts(w.view.rootContext(), rootObject,
                             QStringLiteral("[errorTextFor(%1, 'IO '), errorTextFor(%1, 'HVIO ')]").arg(error));
        const QVariantList both = texts.evaluate().toList();
        // The expression has the root object as its scope, which is how errorTextFor() is found,
        // and arg() puts the code into both calls. hasError() tells about an evaluation that has
        // taken place, so it is checked here and not before.
        QVERIFY2(!texts.hasError(), qPrintable(texts.error().toString()));
        QCOMPARE(both.at(0).toString(), io);
        // The HVIO text is the I/O text with its first two letters exchanged: "IO Failure:  Erase
        // Failure" becomes "HVIO Failure:  Erase Failure". The copy is needed because replace()
        // changes the string it is called on.
        QCOMPARE(both.at(1).toString(), io.isEmpty() ? QString() : QString(io).replace(0, 2, "HVIO"));
    }
};

DU_TEST_GUI_MAIN(TestIoFlasherWindow)
#include "tst_ioflasher_window.moc"
