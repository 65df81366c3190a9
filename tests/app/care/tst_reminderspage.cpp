// The service-access page in the real root window over the real reminders:
// on a fresh root the maintenance and filter logs are empty, so both are due
// at once and the page shows both maintenance lines, rendered in English,
// Spanish and French; after the technician's resets the lines are gone.
#include "AppPaths.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "QQuickReload.h"
#include "Reminders.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "TestRoot.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

// Drives one root window through the whole run and judges the page by the texts and pixels it
// actually shows. initTestCase() builds the services and the window once, and init() brings the
// window back to a known start before every row. Qt Test runs the slots in the order they are
// declared, and that order matters: the language rows need both reminders still due, while
// goneAfterResets() clears them in the shared Reminders object and nothing sets them due again.
class TestRemindersPage : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Filled in by openWithStandIns() and deleted by cleanupTestCase().
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *page() { return RootWindowFixture::servicePage(view); }
    QStringList pageTexts() { return RootWindowFixture::visibleTexts(qobject_cast<QQuickItem *>(page())); }
    // A time-out in here returns from openPage() only; the calling test then carries on with its
    // own checks.
    void openPage()
    {
        QMetaObject::invokeMethod(page(), "slideDownAccessPage");
        QTRY_COMPARE(page()->property("y").toInt(), 0);
        QTest::qWait(80);
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        // With DU_SOURCE_DIR unset the path starts at /resources, so a failed open here usually
        // means a missing environment variable.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("DU_CONSOLE_PORT", "0");
        MyApplication::placeNativeSettingsBelowRoot();
        Model.init();
        AppPaths.init();
        Locale.init();
        DateTime.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        ServiceInfo.init();
        Password.init();
        // This class never advances the manual clock, so time read from it stands still for the
        // whole run.
        MachineTimer_c::useManualClockForTesting();
        Reminders.init();
        // The precondition of the language rows: both counts must be non-zero. A failure here
        // makes Qt Test skip every row.
        QVERIFY(Reminders.pmDaysPastDueGet() && Reminders.filterDaysPastDueGet());

        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("Reminders")});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }
    // Every row from the main screen in English, the page up.
    void init() { QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER)); }

    void bothLinesShown_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("maintenance");
        QTest::addColumn<QString>("filter");
        QTest::newRow("English") << "en_US" << "Preventative Maintenance Due - Please schedule service"
                                 << "Water Filter Due - Please replace filter";
        QTest::newRow("Spanish") << "es_US" << "Mantenimiento preventivo pendiente - Programe el servicio"
                                 << "Filtro de agua vencido - Reemplace el filtro";
        QTest::newRow("French") << "fr_CA" << "Entretien préventif dû - Veuillez planifier le service"
                                << "Filtre à eau dû - Veuillez remplacer le filtre";
    }
    void bothLinesShown()
    {
        QFETCH(QString, locale);
        QFETCH(QString, maintenance);
        QFETCH(QString, filter);
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        openPage();
        const QStringList texts = pageTexts();
        // contains() compares whole entries, so the page's text must equal the table's string
        // exactly; on failure the message lists all texts seen.
        QVERIFY2(texts.contains(maintenance), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(filter), qPrintable(texts.join(" | ")));
        const QImage image = view->grabWindow();
        QVERIFY(image.save(TestRoot::artifactDir() + "/serviceaccess_maintenance_" + locale + ".png"));
        // The lines are drawn in their red.
        int red = 0;
        // Every second pixel in both directions is sampled, about a quarter of the window, so more
        // than 200 hits stand for roughly 800 red pixels. A pixel of (220, 40, 40) counts; white
        // fails on green and blue.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                red += (c.red() > 200 && c.green() < 120 && c.blue() < 120) ? 1 : 0;
            }
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
        QVERIFY(RootWindowFixture::unfitTexts(view).isEmpty());
    }

    // The resets end both due states: the lines go.
    void goneAfterResets()
    {
        Reminders.pmReset();
        Reminders.filterReset();
        QVERIFY(!Reminders.pmDaysPastDueGet() && !Reminders.filterDaysPastDueGet());
        openPage();
        const QStringList texts = pageTexts();
        // The English strings suffice because init() has put the window back to English; in
        // another language both absences would pass unnoticed.
        QVERIFY(!texts.contains("Preventative Maintenance Due - Please schedule service"));
        QVERIFY(!texts.contains("Water Filter Due - Please replace filter"));
        // Guards the two checks above, which an empty page would also pass. filter() matches
        // substrings, so whatever follows the label doesn't matter.
        QVERIFY(!texts.filter("Software Version").isEmpty());
    }
};

DU_TEST_GUI_MAIN(TestRemindersPage)
#include "tst_reminderspage.moc"
