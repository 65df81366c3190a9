// Language, units and time format: appsettings.ini, formats per language,
// unit conversions and the application font.
#include "AppPaths.h"
#include "Locale.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

// The tests work on the one process-wide Locale object, so a language or unit set by one test
// would still be there in the next. init() therefore empties the test root and starts Locale again
// before each test and each data row.
class TestLocale : public QObject
{
    Q_OBJECT

    QString iniPath() const { return Locale.settingsFilePath(); }
    // Gives the raw bytes of the file, so that a comparison also notices a rewrite that leaves the
    // parsed values equal. A file that cannot be opened gives an empty array.
    QByteArray iniBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Puts the object into the state of a program start with the given appsettings.ini. A null
    // array means no file at all, while an empty but non-null one would be written as a zero-byte
    // file. The file has to be in place before Locale.init(), which reads it.
    void startWith(const QByteArray &iniText)
    {
        TestRoot::clear();
        // writeFile() takes a path as the device sees it, so the test root in front of iniPath()
        // is cut off first.
        if (!iniText.isNull())
            QVERIFY(TestRoot::writeFile(iniPath().mid(TestRoot::root().size()), iniText));
        Locale.init();
        // The position in this list is the language index used throughout the tests: en_US is 0,
        // fr_CA is 2 and zh_CN is 4.
        Locale.setLocaleList({"en_US", "es_US", "fr_CA", "ja_JP", "zh_CN"});
    }

private slots:
    void init() { startWith(QByteArray()); }

    // A file that holds nothing usable counts as none: it is kept aside,
    // logged, and the regional defaults are written as on a first start.
    void firstStartWritesRegionalDefaults_data()
    {
        QTest::addColumn<QString>("found");
        QTest::newRow("no file") << "";
        QTest::newRow("zero-byte file") << "empty";
        QTest::newRow("folder in its place") << "folder";
    }

    // For the row "no file" the start made by init() is already the case under test. The other
    // rows clear the root again, put the unusable item in place and start a second time.
    void firstStartWritesRegionalDefaults()
    {
        QFETCH(QString, found);
        if (!found.isEmpty()) {
            TestRoot::clear();
            if (found == "empty")
                QVERIFY(TestRoot::writeFile(iniPath().mid(TestRoot::root().size()), QByteArray("")));
            else
                QVERIFY(QDir().mkpath(iniPath()));
            // Both messages must be announced before Locale.init() logs them. An announced message
            // that does not arrive fails the test, so these lines also check that the log is
            // written.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Settings file .*/appsettings\\.ini (is empty|is not a file): taken "
                                                    "as missing, its defaults are written, kept as .*/appsettings\\.ini-bad$"));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^new appsettings\\.ini, set regional defaults"));
            Locale.init();
        }
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Language").toString(), QString("en_US"));
        QCOMPARE(ini.value("DefaultLanguage").toInt(), 0);
        QCOMPARE(ini.value("MeasurementUnits").toInt(), 0);
        QCOMPARE(ini.value("TimeFormat").toInt(), 0);
        QCOMPARE(ini.value("ShowLanguageSelectorMain").toBool(), false);
        QCOMPARE(ini.value("ShowLanguageSelectorCleaning").toBool(), false);
        QCOMPARE(Locale.localeName(), QString("en_US"));
        QCOMPARE(Locale.languageIndex(), 0);
        QCOMPARE(Locale.measurementUnits(), Locale_c::US);
        QCOMPARE(Locale.timeFormat(), Locale_c::TwelveHour);
        QCOMPARE(QLocale().name(), QString("en_US"));
        // What was found must be moved aside as it was: the empty file is still a file of zero
        // bytes, and the folder is still a folder.
        if (!found.isEmpty()) {
            const QFileInfo aside(iniPath() + "-bad");
            QVERIFY(found == "empty" ? aside.isFile() && aside.size() == 0 : aside.isDir());
        }
    }

    void legacySelectorIsConverted()
    {
        // The single old key turns into the main selector only. The cleaning selector starts as
        // false, although the old value was true, and the old key is gone from the file, so it is
        // not converted again at the next start.
        startWith("[General]\nLanguage=fr_CA\nShowLanguageSelector=true\n");
        QSettings ini(iniPath(), QSettings::IniFormat);
        QVERIFY(!ini.contains("ShowLanguageSelector"));
        QCOMPARE(ini.value("ShowLanguageSelectorMain").toBool(), true);
        QCOMPARE(ini.value("ShowLanguageSelectorCleaning").toBool(), false);
        QCOMPARE(Locale.localeName(), QString("fr_CA"));
        QCOMPARE(Locale.languageIndex(), 2);
        QCOMPARE(Locale.decimalPoint(), QString(","));
    }

    void unknownLanguageIsNotOffered()
    {
        // The name is accepted from the file but is not in the list given to setLocaleList(), and
        // -1 is the index for that. Code that uses the index to look something up has to expect
        // it.
        startWith("[General]\nLanguage=xx_YY\n");
        QCOMPARE(Locale.languageIndex(), -1);
    }

    void formatTime_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12h lower") << 0 << false << false << "1:05 pm";
        QTest::newRow("12h upper") << 0 << true << false << "1:05 PM";
        QTest::newRow("12h seconds") << 0 << false << true << "1:05:09 pm";
        QTest::newRow("24h") << 1 << false << false << "13:05";
        QTest::newRow("24h upper ignored") << 1 << true << false << "13:05";
        QTest::newRow("24h seconds") << 1 << false << true << "13:05:09";
    }

    void formatTime()
    {
        QFETCH(int, format);
        QFETCH(bool, upper);
        QFETCH(bool, seconds);
        QFETCH(QString, expected);
        Locale.setTimeFormat(Locale_c::TimeFormat(format));
        QCOMPARE(Locale.formatTime(QTime(13, 5, 9), upper, seconds), expected);
        // Five past midnight is the edge of both formats: the 12-hour clock shows hour 0 as 12
        // with am, and the 24-hour clock shows it as 0 without a leading zero.
        QCOMPARE(Locale.formatTime(QTime(0, 5), upper, false), format ? QString("0:05") : upper ? QString("12:05 AM") : QString("12:05 am"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("symbolLeft");
        QTest::addColumn<QString>("money");
        QTest::newRow("English") << 0 << "en_US" << "9/17/24" << "1234.50" << true << "$1.50";
        QTest::newRow("Spanish") << 1 << "es_US" << "17/9/2024" << "1234.50" << true << "$1.50";
        // The blanks in the French amount are no-break spaces (U+00A0). An ordinary space in the
        // expected text would look the same and fail.
        QTest::newRow("French") << 2 << "fr_CA" << "2024-09-17" << "1234,50" << false << QString::fromUtf8("1,50\u00a0$\u00a0CA");
        // An amount in yen has no decimals, so 1.5 is rounded to 2. The sign is the full-width one
        // (U+FFE5), unlike the U+00A5 of the Chinese row.
        QTest::newRow("Japanese") << 3 << "ja_JP" << "2024/09/17" << "1234.50" << true << QString::fromUtf8("\uffe52");
        QTest::newRow("Chinese") << 4 << "zh_CN" << "2024/9/17" << "1234.50" << true << QString::fromUtf8("\u00a51.50");
    }

    void languages()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, shortDate);
        QFETCH(QString, number);
        QFETCH(bool, symbolLeft);
        QFETCH(QString, money);
        QSignalSpy language(&Locale, &Locale_c::languageIndexChanged);
        QSignalSpy localeName(&Locale, &Locale_c::localeNameChanged);
        Locale.setLanguageIndex(index);
        QCOMPARE(Locale.localeName(), name);
        QCOMPARE(Locale.name(), name);
        QCOMPARE(Locale.languageIndex(), index);
        QCOMPARE(QLocale().name(), name);
        // The path ends with a slash, so section -1 is the empty text behind it and section -2 is
        // the last folder, which must carry the name of the language.
        QCOMPARE(AppPaths.contentTrainingWorkingGet(false).section('/', -2, -2), name);
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("Language").toString(), name);
        // Index 0 is already current after init(), so the English row changes no index and gets no
        // index signal. The name signal comes once in every row, the English one included.
        QCOMPARE(language.count(), index == 0 ? 0 : 1);
        QCOMPARE(localeName.count(), 1);
        QCOMPARE(Locale.formatShortDate(QDate(2024, 9, 17)), shortDate);
        QCOMPARE(Locale.formatNumber(1234.5, 2), number);
        QCOMPARE(Locale.currencySymbolOnLeft(), symbolLeft);
        QCOMPARE(Locale.currencyString("1.5"), money);
        // The expected text is built with the language's own QLocale, because both the long format
        // and the upper-casing depend on it.
        QCOMPARE(Locale.formatLongDate(QDate(2024, 9, 17), true), QLocale(name).toUpper(QLocale(name).toString(QDate(2024, 9, 17), QLocale::LongFormat)));
    }

    void moneyAndLanguageNames()
    {
        QCOMPARE(Locale.formatLongDate(QDate(2024, 9, 17), true), QString("TUESDAY, SEPTEMBER 17, 2024"));
        QCOMPARE(Locale.languageList(), QStringList({"English", "Spanish", "French", "Japanese", "Chinese"}));
        QCOMPARE(Locale.translatedLanguageList(), Locale.languageList()); // no catalogue loaded
        // The image is looked up by a language name and not by a locale name. A name without an
        // image gives an empty text, which the caller must be ready for.
        QCOMPARE(Locale.localeImage("Canadian"), QString("57x97_Flag_Canada.png"));
        QCOMPARE(Locale.localeImage("Japanese"), QString());
        QCOMPARE(Locale.getLocaleName(4), QString("zh_CN"));
        // Valid indexes run from 0 to 4 for the five locales. One step outside on either side, -1
        // and 5, gives an empty text instead of reading past the list.
        QCOMPARE(Locale.getLocaleName(-1), QString());
        QCOMPARE(Locale.getLocaleName(5), QString());
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << "en_US";
        QTest::newRow("es") << "es" << "es_US";
        QTest::newRow("fr") << "fr" << "fr_CA";
        QTest::newRow("ja") << "ja" << "ja_JP";
        QTest::newRow("zh") << "zh" << "zh_CN";
        // Codes are compared with their case, so "EN" counts as unknown, just as "de" does.
        QTest::newRow("upper case gives current") << "EN" << "es_US";
        QTest::newRow("unknown gives current") << "de" << "es_US";
    }

    void languageCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // Spanish is made current so that the fallback can be told apart from the first list
        // entry: a lookup that fell back to en_US would fail the last two rows.
        Locale.setLanguageIndex(1);
        QCOMPARE(Locale.languageCodeToLocale(code), expected);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        // The expected numbers fix the conversion factor at 0.033814 ounces per millilitre. A more
        // exact factor such as 0.0338140227 would give 3.38140227, which is off by about 0.000002
        // and fails the limit of 1e-9 used below.
        QTest::newRow("ml to oz") << "oz" << 100.0 << 3.3814;
        QTest::newRow("oz to ml") << "ml" << 3.3814 << 100.0;
        QTest::newRow("C to F") << "F" << 100.0 << 212.0;
        // The two scales meet at -40, so a wrong offset or a wrong order of subtracting and
        // scaling shows at once.
        QTest::newRow("F to C") << "C" << -40.0 << -40.0;
        QTest::newRow("in to cm") << "cm" << 2.0 << 5.08;
        QTest::newRow("cm to in") << "in" << 12.7 << 5.0;
    }

    void conversions()
    {
        QFETCH(QString, what);
        QFETCH(double, in);
        QFETCH(double, out);
        const double r = what == "oz" ? Locale.ouncesFromMilliliters(in)
                       : what == "ml" ? Locale.millilitersFromOunces(in)
                       : what == "F"  ? Locale.fahrenheitFromCelsius(in)
                       : what == "C"  ? Locale.celsiusFromFahrenheit(in)
                       : what == "cm" ? Locale.centimetersFromInches(in)
                                      : Locale.inchesFromCentimeters(in);
        // Seventeen significant digits show a double completely, so a failure that differs only in
        // the last places can still be read.
        QVERIFY2(qAbs(r - out) < 1e-9, qPrintable(QString::number(r, 'g', 17)));
    }

    // A setter writes and signals only a change; every change asks for a
    // reload of the screens.
    void settersWriteOnlyChanges_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("units") << "MeasurementUnits";
        QTest::newRow("time format") << "TimeFormat";
        QTest::newRow("selector main") << "ShowLanguageSelectorMain";
        QTest::newRow("selector cleaning") << "ShowLanguageSelectorCleaning";
    }

    void settersWriteOnlyChanges()
    {
        QFETCH(QString, key);
        // Each row names the key in the file, and this picks the setter that belongs to it. For
        // the two selectors the number turns into a bool.
        const auto set = [&key](int v) {
            if (key == "MeasurementUnits")
                Locale.setMeasurementUnits(Locale_c::MeasurementUnits(v));
            else if (key == "TimeFormat")
                Locale.setTimeFormat(Locale_c::TimeFormat(v));
            else if (key == "ShowLanguageSelectorMain")
                Locale.setShowLanguageSelectorMain(v);
            else
                Locale.setShowLanguageSelectorCleaning(v);
        };
        QSignalSpy reload(&Locale, &Locale_c::requestUiReload);
        const QByteArray before = iniBytes();
        set(0);
        // After a first start all four settings are 0 or false, so setting 0 is no change: the
        // file keeps its bytes and no reload is asked for.
        QCOMPARE(iniBytes(), before);
        QCOMPARE(reload.count(), 0);
        set(1);
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value(key).toInt(), 1);
        QCOMPARE(reload.count(), 1);
        set(1);
        // The value is already 1, so the repeated call adds no signal to the one from the real
        // change.
        QCOMPARE(reload.count(), 1);
    }

    void remoteLanguageIsCurrentAndDefault()
    {
        QSignalSpy def(&Locale, &Locale_c::defaultLanguageIndexChanged);
        // One call from the remote side sets two things, the current language and the default one,
        // and the default is also written to the file.
        Locale.slot_SetRegionalSettingsLanguage(2);
        QCOMPARE(Locale.localeName(), QString("fr_CA"));
        QCOMPARE(Locale.defaultLanguageIndex(), 2);
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("DefaultLanguage").toInt(), 2);
        Locale.setDefaultLanguageIndex(2);
        // The one signal comes from the slot. Setting the same default again right after it must
        // not add a second.
        QCOMPARE(def.count(), 1);
    }

    // The link thread formats event-row times while the GUI thread changes
    // the language: every text is whole (the thread sanitizer sees the
    // locale only under its lock).
    void formatTimeWhileLanguageChanges()
    {
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        std::thread link([&] {
            while (!stop) {
                // The time format is the 12-hour one from the first start, so 14:05:06 begins with
                // 2:05:06. Only this beginning is compared, because the text for pm may differ
                // between the three languages that the loop below goes through.
                const QString text = Locale.formatTime(QTime(14, 5, 6), false, true);
                if (!text.startsWith("2:05:06 "))
                    ++bad;
            }
        });
        for (int i = 0; i < 60; ++i)
            Locale.setLanguageIndex(i % 3);
        // The flag has to be set before join(), or the thread would loop forever. The count is
        // read after join(), when nothing can add to it any more.
        stop = true;
        link.join();
        QCOMPARE(bad.load(), 0);
    }

    void fontFromTheFontsFolder()
    {
        const QString fonts = AppPaths.application() + "fonts/";
        const QFont before = QGuiApplication::font();
        Locale.loadFonts(); // no font file: Qt's default font stays
        QCOMPARE(QGuiApplication::font(), before);

        const QString source = "/usr/share/fonts/truetype/lato/" + Locale_c::fontFileName;
        if (!QFile::exists(source))
            QSKIP("fonts-lato is not installed (tools/setup installs it)");
        // The folder is made first because QFile::copy() creates no folders and fails without one.
        QVERIFY(QDir().mkpath(fonts));
        QVERIFY(QFile::copy(source, fonts + Locale_c::fontFileName));
        QSignalSpy family(&Locale, &Locale_c::fontFamilyChanged);
        Locale.loadFonts();
        QCOMPARE(family.count(), 1);
        // The font is set for the whole application and not just kept in Locale, so it is read
        // back from QGuiApplication.
        QCOMPARE(QGuiApplication::font().family(), Locale_c::fontFamily);
        QCOMPARE(QGuiApplication::font().pointSize(), 24);
    }
};

// Fonts need a QGuiApplication, hence the GUI variant of the test's main.
DU_TEST_GUI_MAIN(TestLocale)
#include "tst_locale.moc"
