#pragma once

#include <QDate>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

class QSettings;

// The user's regional choices: display language (also Qt's default locale),
// default language, measurement units, 12- or 24-hour clock and the language
// selectors of the customer screens; value formatting and unit conversions for
// every subsystem; the application font. The choices live in
// "appsettings.ini" in the working settings folder; the getters read that
// file on every call.
class Locale_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList languageList READ languageList NOTIFY languageListChanged)
    Q_PROPERTY(QStringList translatedLanguageList READ translatedLanguageList NOTIFY languageListChanged)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)
    Q_PROPERTY(int defaultLanguageIndex READ defaultLanguageIndex WRITE setDefaultLanguageIndex NOTIFY defaultLanguageIndexChanged)
    Q_PROPERTY(bool showLanguageSelectorMain READ showLanguageSelectorMain WRITE setShowLanguageSelectorMain NOTIFY showLanguageSelectorMainChanged)
    Q_PROPERTY(bool showLanguageSelectorCleaning READ showLanguageSelectorCleaning WRITE setShowLanguageSelectorCleaning NOTIFY showLanguageSelectorCleaningChanged)
    Q_PROPERTY(MeasurementUnits measurementUnits READ measurementUnits WRITE setMeasurementUnits NOTIFY measurementUnitsChanged)
    Q_PROPERTY(TimeFormat timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeNameChanged)
    Q_PROPERTY(QString decimalPoint READ decimalPoint NOTIFY localeNameChanged)

public:
    enum MeasurementUnits { US = 0, Metric = 1 };
    Q_ENUM(MeasurementUnits)
    enum TimeFormat { TwelveHour = 0, TwentyFourHour = 1 };
    Q_ENUM(TimeFormat)
    enum TemperatureUnit { Fahrenheit = 0, Celsius = 1 };
    Q_ENUM(TemperatureUnit)

    // The application font: a free font in the role of the shipped UI font,
    // delivered beside the program in "<application>/fonts/".
    static const QString fontFileName;
    static const QString fontFamily;

    static constexpr double ouncesPerMilliliter = 0.033814;
    static constexpr double centimetersPerInch = 2.54;

    explicit Locale_c(QObject *parent = nullptr);

    void init();
    void loadFonts();

    // Path of "appsettings.ini".
    QString settingsFilePath() const;

    QStringList languageList() const;
    QStringList translatedLanguageList() const;
    Q_INVOKABLE void setLocaleList(const QStringList &localeNames);

    Q_INVOKABLE QString name() const { return localeName(); }
    // Safe from any thread (the path table asks for it).
    Q_INVOKABLE QString localeName() const;
    int languageIndex() const;
    void setLanguageIndex(int index);
    int defaultLanguageIndex() const;
    void setDefaultLanguageIndex(int index);
    Q_INVOKABLE QString getLocaleName(int index) const;
    Q_INVOKABLE QString localeImage(const QString &languageName) const;
    Q_INVOKABLE QString languageCodeToLocale(const QString &code) const;

    bool showLanguageSelectorMain() const;
    void setShowLanguageSelectorMain(bool show);
    bool showLanguageSelectorCleaning() const;
    void setShowLanguageSelectorCleaning(bool show);
    MeasurementUnits measurementUnits() const;
    void setMeasurementUnits(MeasurementUnits units);
    TimeFormat timeFormat() const;
    void setTimeFormat(TimeFormat format);

    Q_INVOKABLE QString formatTime(const QTime &time, bool upperCase = false, bool addSeconds = false) const;
    Q_INVOKABLE QString formatShortDate(const QDate &date, bool upperCase = false) const;
    Q_INVOKABLE QString formatLongDate(const QDate &date, bool upperCase = false) const;
    Q_INVOKABLE QString formatNumber(double value, int precision) const;
    Q_INVOKABLE QString currencyString(const QString &rawValue) const;
    Q_INVOKABLE bool currencySymbolOnLeft() const;
    QString decimalPoint() const;

    Q_INVOKABLE double ouncesFromMilliliters(double ml) const { return ml * ouncesPerMilliliter; }
    Q_INVOKABLE double millilitersFromOunces(double oz) const { return oz / ouncesPerMilliliter; }
    Q_INVOKABLE double fahrenheitFromCelsius(double c) const { return c * 1.8 + 32; }
    Q_INVOKABLE double celsiusFromFahrenheit(double f) const { return (f - 32) / 1.8; }
    Q_INVOKABLE double centimetersFromInches(double in) const { return in * centimetersPerInch; }
    Q_INVOKABLE double inchesFromCentimeters(double cm) const { return cm / centimetersPerInch; }

public slots:
    // A language chosen remotely becomes both the current and the default one.
    void slot_SetRegionalSettingsLanguage(int index);

signals:
    void languageListChanged();
    void languageIndexChanged(QString localeName);
    void defaultLanguageIndexChanged();
    void showLanguageSelectorMainChanged();
    void showLanguageSelectorCleaningChanged();
    void measurementUnitsChanged();
    void timeFormatChanged();
    void localeNameChanged();
    void requestUiReload();
    void fontFamilyChanged();

private:
    QVariant value(const char *key, const QVariant &defaultValue) const;
    void store(const char *key, const QVariant &value);
    bool change(const char *key, const QVariant &newValue, const QVariant &current);
    void loadLocale(const QLocale &locale);
    void setDefaultFont(const QString &family);
    QString storedLanguage() const;
    // A copy of the locale, taken under m_nameLock: safe from any thread.
    QLocale currentLocale() const;

    QSettings *m_settings = nullptr;
    QLocale m_locale;
    QList<QLocale> m_localeList;
    QMap<QString, QString> m_imageMap;
    mutable QMutex m_nameLock; // guards m_locale and m_localeName for readers on other threads
    QString m_localeName;
};

extern Locale_c Locale;
