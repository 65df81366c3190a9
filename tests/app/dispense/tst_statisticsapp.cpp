// The drink statistics of the real display program beside the board
// simulator, as an operator meets them: two drinks from the debug console,
// then the statistics screen reached by touch lists the recipe with its
// count on the Cup Count tab; the console's report export writes the drink
// log with the recipe's name (read with Python's csv module); the Daily
// Totals export's size rows carry the operator's cup labels.
#include "AppBesideBoard.h"
#include "StickFixture.h"

#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

class TestStatisticsApp : public QObject
{
    Q_OBJECT

    // The Recipe column of each data row of a report, read by Python's csv module.
    static QStringList recipeColumn(const QString &file)
    {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, sys\n"
                                     "rows = list(csv.reader(open(sys.argv[1], newline=''), skipinitialspace=True))\n"
                                     "column = rows[0].index('Recipe')\n"
                                     "for row in rows[1:]:\n"
                                     "    print(row[column])\n"),
                      file});
        python.waitForFinished(20000);
        if (python.exitCode() != 0)
            return {QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError())};
        return QString::fromUtf8(python.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
    }

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The texts the program's shown window displays ("view texts").
    static QString screenTexts(const AppProcess &du) { return du.shownTexts(); }

private slots:
    void drinksReachTheScreenAndTheReports()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini",
                            // the shipped grounds bin: without its 2000 g a
                            // drink's grounds fill it and no second drink starts
                            "quelm/q47/MachineSettings_GroundsBinMonitoring_default.ini"}));
        // The operator renamed the small cup (the customisation store as
        // the customisation screens leave it).
        QByteArray customised = fileText(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini");
        QVERIFY(customised.contains("[SizeStartScreen_en_US]"));
        const int group = customised.indexOf("[SizeStartScreen_en_US]");
        const int small = customised.indexOf("SizeTextLine1\\Size1=Small\n", group);
        QVERIFY(small > group);
        customised.replace(small, int(qstrlen("SizeTextLine1\\Size1=Small")), "SizeTextLine1\\Size1=Short Cup");
        QVERIFY(du.put("opt/Quelm/nvm/settings/CustomizeUI.ini", customised));

        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(du.waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));
        // A start is taken only once the machine is ready to brew.
        QVERIFY(readyToBrew(du, sim));

        // Two small House Blends, one after the other.
        const QString db = du.root() + "/opt/Quelm/nvm/data/DrinkMetricsDatabase.sqlite";
        for (int drink = 1; drink <= 2; ++drink) {
            QVERIFY(du.console("dispense start HouseBlend 0\n"));
            QTRY_COMPARE_WITH_TIMEOUT(sim.dispenseStarts().size(), drink, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqlite(db, "SELECT COALESCE(SUM(Count), 0) FROM DrinkLog;"),
                                      QString::number(drink), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);
            QTest::qWait(500);
        }

        // The statistics screen from the setup menu, by touch: the Cup Count
        // tab lists the recipe with its two small drinks.
        QVERIFY(du.console("view set UI_SETUP_MAIN_SCREEN"));
        QVERIFY2(du.waitFor(">UI_SETUP_MAIN_SCREEN", 10000), du.screenLines().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap bStatistics") && du.waitFor("view tap: bStatistics", 1000),
                                  du.screenLines().constData(), 10000);
        QVERIFY2(du.waitFor(">UI_SETUP_MAIN_SCREEN>UI_STATISTICS", 10000), du.screenLines().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap tab_0") && du.waitFor("view tap: tab_0", 1000),
                                  du.screenLines().constData(), 10000);
        QString texts;
        QTRY_VERIFY2_WITH_TIMEOUT((texts = screenTexts(du)).contains(" | House Blend | "), qPrintable(texts), 10000);
        QVERIFY2(!texts.contains("No Statistics To Display"), qPrintable(texts));
        // The row: the name, the current counts per size (2 small), the
        // lifetime counts.
        const QString row = texts.mid(texts.indexOf(" | House Blend | ") + 3);
        QVERIFY2(row.startsWith("House Blend | Current | 2 | 0 | 0 | 0 | 0 | Reset | Lifetime | 2 | 0 | 0 | 0 | 0 | "),
                 qPrintable(row));

        // The report export of the console: the drink log names the recipe.
        StickFixture sticks(du.root());
        QCOMPARE(sticks.insert(), QString("sda1"));
        QVERIFY(QDir().mkpath(du.root() + "/media/usb/app"));
        QVERIFY(du.waitFor("AppPaths_c: stick changed"));
        const QDate today = QDate::currentDate();
        QVERIFY(du.console("reports export " + today.addDays(-1).toString(Qt::ISODate).toLatin1() + ' '
                           + today.addDays(1).toString(Qt::ISODate).toLatin1()));
        QVERIFY(du.waitFor("ImportExport_c::exportReports done"));
        QCOMPARE(recipeColumn(du.root() + "/media/usb/app/Reports/DrinkLogReport.csv"), QStringList{"House Blend"});
        // The care report and a copy of the care log beside it; no
        // clean-in-place unit, so no tank-sensor report.
        const QDir reports(du.root() + "/media/usb/app/Reports/");
        QFile care(reports.filePath("CareCleaningReport.csv"));
        QVERIFY(care.open(QIODevice::ReadOnly));
        const QByteArray careText = care.readAll();
        QVERIFY2(careText.startsWith("\nCare and Cleaning Report\n") && careText.endsWith("End of Report\n\n"),
                 careText.constData());
        QVERIFY(!careText.contains("Liquid Cleaner Usage"));
        const QStringList copies = reports.entryList({"CareLog_db_*.sqlite"});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(AppProcess::sqlite(reports.filePath(copies.at(0)), "SELECT COUNT(*) FROM tblCareEvents;").isEmpty(), false);
        QVERIFY(!reports.exists("CleanerVolAdjTestReport.csv"));

        // The Daily Totals export, by touch: the size rows are the operator's
        // cup labels, the small one renamed.
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap tab_4") && du.waitFor("view tap: tab_4", 1000),
                                  du.screenLines().constData(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap export_dailyTotals") && du.waitFor("view tap: export_dailyTotals", 1000),
                                  du.screenLines().constData(), 10000);
        const QString summary = du.root() + "/media/usb/app/statistics/DrinkSummaryDay.csv";
        QTRY_VERIFY_WITH_TIMEOUT(fileText(summary).contains("By Coffee Recipe Name"), 15000);
        const QByteArray text = fileText(summary);
        const QByteArray sizes = text.mid(text.indexOf("By Drink Size\n") + 14);
        const QList<QByteArray> rows = sizes.split('\n');
        QVERIFY2(rows.size() > 5, text.constData());
        const QByteArrayList labels = {"  Short Cup,", "  Medium,", "  Large,", "  Extra Large,", "  Carafe,"};
        for (int size = 0; size < 5; ++size)
            QVERIFY2(rows.at(size).startsWith(labels.at(size)), text.constData());
        QVERIFY2(rows.at(0).endsWith(",2"), rows.at(0).constData());
        QVERIFY2(text.contains("\n  House Blend,"), text.constData());

        // A later start: the statistics' first refresh runs after the first
        // frame and finds both drinks (the machine totals read it).
        QCOMPARE(du.stop(), 0);
        const int from = du.messages().size();
        QVERIFY(du.start());
        QVERIFY(du.waitFor("Drink statistics refreshed after the first frame: 2 drinks", 30000, from));
        const QByteArray log = du.messages();
        QVERIFY(log.indexOf("First frame shown", from) > 0);
        QVERIFY(log.indexOf("First frame shown", from) < log.indexOf("Drink statistics refreshed", from));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestStatisticsApp)
#include "tst_statisticsapp.moc"
