/*
 * Keeps the regional choices in an INI file and formats values by the locale in use. init() must
 * run before choices can be kept: it opens the file, fills in defaults and loads the stored
 * language; until then reads give their defaults and writes are dropped. A language change goes
 * through loadLocale(), which swaps the locale under m_nameLock, makes it Qt's default and stores
 * its name. The other choices go through change(), which stores only a differing value, and their
 * setters then signal it. The shared settings mutex guards the file object, m_nameLock the locale.
 */
#include "Locale.h"

#include "AppPaths.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QSettings>

const QString Locale_c::fontFileName = QStringLiteral("Lato-Regular.ttf");
const QString Locale_c::fontFamily = QStringLiteral("Lato");

namespace {

const char keyLanguage[] = "Language";
const char keyDefaultLanguage[] = "DefaultLanguage";
const char keyMeasurementUnits[] = "MeasurementUnits";
const char keyTimeFormat[] = "TimeFormat";
const char keyShowSelectorMain[] = "ShowLanguageSelectorMain";
const char keyShowSelectorCleaning[] = "ShowLanguageSelectorCleaning";
const char keyShowSelectorLegacy[] = "ShowLanguageSelector";

const QString defaultLocaleName = QStringLiteral("en_US");

// The English language names of the offered locales; the catalogues give
// their native forms (context "Locale_c").
[[maybe_unused]] const char *const languageNames[] = {
    QT_TRANSLATE_NOOP("Locale_c", "English"), QT_TRANSLATE_NOOP("Locale_c", "Spanish"),
    QT_TRANSLATE_NOOP("Locale_c", "French"),  QT_TRANSLATE_NOOP("Locale_c", "Japanese"),
    QT_TRANSLATE_NOOP("Locale_c", "Chinese"),
};

} // namespace

// Must stay below defaultLocaleName: objects of one source file are constructed in the order of
// their definition, and this constructor copies that text.
Locale_c Locale;

Locale_c::Locale_c(QObject *parent)
    : QObject(parent)
    , m_locale(defaultLocaleName)
    , m_localeName(defaultLocaleName)
{
}

QString Locale_c::settingsFilePath() const
{
    // The two parts are joined without a separator, so the folder path has to end with one.
    return AppPaths.settingsIniWorkingGet(false) + QStringLiteral("appsettings.ini");
}

QVariant Locale_c::value(const char *key, const QVariant &defaultValue) const
{
    QMutexLocker lock(Settings_c::settingMutexGet());
    return m_settings ? m_settings->value(QLatin1String(key), defaultValue) : defaultValue;
}

void Locale_c::store(const char *key, const QVariant &value)
{
    QMutexLocker lock(Settings_c::settingMutexGet());
    if (!m_settings)
        return;
    m_settings->setValue(QLatin1String(key), value);
    // Writes the change out at once, so that status() below can report a failed write and the
    // choice does not wait for a later flush.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qWarning() << "Locale_c: could not write" << m_settings->fileName();
}

void Locale_c::init()
{
    const QString path = settingsFilePath();
    // An empty or unreadable file is set aside and counts as missing; a
    // damaged one is kept and rewritten from what could be read.
    const bool existed = Settings_c::checkStoreFile(path) != Settings_c::STORE_FILE_MISSING;
    {
        // The lock covers the swap of m_settings, as value() and store() use the pointer under the
        // same mutex. It ends with this block, before loadLocale() calls both of them.
        QMutexLocker lock(Settings_c::settingMutexGet());
        QDir().mkpath(AppPaths.settingsIniWorkingGet(false));
        delete m_settings;
        m_settings = new QSettings(path, QSettings::IniFormat, this);
        m_settings->setIniCodec("UTF-8");

        // Files of older versions had one selector switch for every screen.
        if (m_settings->contains(QLatin1String(keyShowSelectorLegacy))) {
            // Only the main screens inherit the old switch. Removing the old key makes this a
            // single move; left in place, it would overwrite a newer choice at the next start.
            m_settings->setValue(QLatin1String(keyShowSelectorMain), m_settings->value(QLatin1String(keyShowSelectorLegacy)));
            m_settings->remove(QLatin1String(keyShowSelectorLegacy));
        }
        if (!m_settings->contains(QLatin1String(keyShowSelectorCleaning)))
            m_settings->setValue(QLatin1String(keyShowSelectorCleaning), false);
        m_settings->sync();
    }

    // existed was taken before the block above, because the sync there already creates a missing
    // file.
    if (!existed) {
        // The regional defaults are the same for every customer.
        qDebug() << "new appsettings.ini, set regional defaults for customer.... " << AppPaths.customerFolder();
        QMutexLocker lock(Settings_c::settingMutexGet());
        m_settings->setValue(QLatin1String(keyLanguage), defaultLocaleName);
        m_settings->setValue(QLatin1String(keyDefaultLanguage), 0);
        m_settings->setValue(QLatin1String(keyMeasurementUnits), int(US));
        m_settings->setValue(QLatin1String(keyTimeFormat), int(TwelveHour));
        m_settings->setValue(QLatin1String(keyShowSelectorMain), false);
        m_settings->setValue(QLatin1String(keyShowSelectorCleaning), false);
        m_settings->sync();
    }

    m_imageMap.clear();
    m_imageMap.insert(QStringLiteral("English"), QStringLiteral("57x97_Flag_USA.png"));
    m_imageMap.insert(QStringLiteral("Spanish"), QStringLiteral("57x97_Flag_Spanish.png"));
    m_imageMap.insert(QStringLiteral("French"), QStringLiteral("57x97_Flag_French.png"));
    m_imageMap.insert(QStringLiteral("Canadian"), QStringLiteral("57x97_Flag_Canada.png"));

    // Comes last, since loadLocale() reads and may rewrite the stored language. A stored name that
    // QLocale spells differently is replaced by QLocale's own form.
    loadLocale(QLocale(storedLanguage()));
}

QString Locale_c::storedLanguage() const
{
    return value(keyLanguage, defaultLocaleName).toString();
}

// Makes locale the current one everywhere. The font is set again and languageIndexChanged sent
// only when the stored name differs, so loading the language already stored at start-up stays
// silent.
void Locale_c::loadLocale(const QLocale &locale)
{
    {
        // Other threads (the link thread's event rows) format times with it.
        QMutexLocker lock(&m_nameLock);
        m_locale = locale;
        m_localeName = locale.name();
    }
    QLocale::setDefault(locale);
    qDebug() << "loadLocale settings " << storedLanguage() << "localeName " << locale.name();
    if (storedLanguage() != locale.name()) {
        store(keyLanguage, locale.name());
        // The second pass finds the names equal and ends there. Without this test a name that
        // could not be stored, as before init(), would recurse without end.
        if (storedLanguage() == locale.name()) // once more, now without change
            loadLocale(locale);
        setDefaultFont(fontFamily);
        emit languageIndexChanged(locale.name());
    }
}

void Locale_c::setDefaultFont(const QString &family)
{
    qDebug() << "setDefaultFont fontFamily: " << family;
    QFont font(family);
    font.setPointSize(24);
    QGuiApplication::setFont(font);
    emit fontFamilyChanged();
}

void Locale_c::loadFonts()
{
    // cleanPath() resolves the ".." and drops the trailing slash, hence the separator added after
    // it.
    const QString file = QDir::cleanPath(AppPaths.appBin() + QStringLiteral("../fonts/")) + QLatin1Char('/') + fontFileName;
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qDebug() << "loadFonts: ERROR LOADING FONT";
        return;
    }
    // Uses the family name the font file itself declares. If loading fails, the application font
    // stays as it was.
    setDefaultFont(families.first());
}

QStringList Locale_c::languageList() const
{
    QStringList out;
    // Only the language counts, not the country: "en_US" and "en_CA" would both be listed as
    // "English". The order is that of m_localeList, so a position here is also a language index.
    for (const QLocale &l : m_localeList)
        out << QLocale::languageToString(l.language());
    return out;
}

QStringList Locale_c::translatedLanguageList() const
{
    QStringList out;
    // The English name is the lookup key; a name without a translation comes back in English.
    for (const QString &name : languageList())
        out << QCoreApplication::translate("Locale_c", name.toUtf8().constData());
    return out;
}

void Locale_c::setLocaleList(const QStringList &localeNames)
{
    m_localeList.clear();
    for (const QString &n : localeNames)
        m_localeList << QLocale(n);
    emit languageListChanged();
}

QString Locale_c::localeName() const
{
    QMutexLocker lock(&m_nameLock);
    return m_localeName;
}

int Locale_c::languageIndex() const
{
    // Gives -1 while the current locale is not among the offered ones, for example before
    // setLocaleList().
    return m_localeList.indexOf(currentLocale());
}

QLocale Locale_c::currentLocale() const
{
    QMutexLocker lock(&m_nameLock);
    return m_locale;
}

void Locale_c::setLanguageIndex(int index)
{
    // For an index out of range QLocale() yields Qt's default locale, which loadLocale() set last,
    // so the language in use stays.
    const QLocale locale = index >= 0 && index < m_localeList.size() ? m_localeList.at(index) : QLocale();
    loadLocale(locale);
    setDefaultFont(fontFamily);
    // Also the notify signal of decimalPoint, which changes with the locale.
    emit localeNameChanged();
    emit fontFamilyChanged();
}

int Locale_c::defaultLanguageIndex() const
{
    const int index = value(keyDefaultLanguage, 0).toInt();
    qDebug() << "Locale_c::defaultLanguageIndex() " << index;
    return index;
}

void Locale_c::setDefaultLanguageIndex(int index)
{
    if (change(keyDefaultLanguage, index, value(keyDefaultLanguage, 0).toInt()))
        emit defaultLanguageIndexChanged();
}

QString Locale_c::getLocaleName(int index) const
{
    return index >= 0 && index < m_localeList.size() ? m_localeList.at(index).name() : QString();
}

QString Locale_c::localeImage(const QString &languageName) const
{
    // A language without an entry, such as "Japanese", gives empty text.
    return m_imageMap.value(languageName);
}

QString Locale_c::languageCodeToLocale(const QString &code) const
{
    static const QMap<QString, QString> codes = {
        {"en", "en_US"}, {"es", "es_US"}, {"fr", "fr_CA"}, {"ja", "ja_JP"}, {"zh", "zh_CN"}};
    // Codes match exactly: "fr" gives "fr_CA", while an unknown code gives the name of the current
    // locale.
    return codes.value(code, localeName());
}

bool Locale_c::showLanguageSelectorMain() const
{
    return value(keyShowSelectorMain, false).toBool();
}

// Stores the new value when it differs from the current one; true when it did.
bool Locale_c::change(const char *key, const QVariant &newValue, const QVariant &current)
{
    // Callers pass the current value already converted to the type of the new one, as values read
    // from an INI file arrive as text.
    if (current == newValue)
        return false;
    store(key, newValue);
    return true;
}

void Locale_c::setShowLanguageSelectorMain(bool show)
{
    if (change(keyShowSelectorMain, show, showLanguageSelectorMain())) {
        emit showLanguageSelectorMainChanged();
        emit requestUiReload();
    }
}

bool Locale_c::showLanguageSelectorCleaning() const
{
    return value(keyShowSelectorCleaning, false).toBool();
}

void Locale_c::setShowLanguageSelectorCleaning(bool show)
{
    if (change(keyShowSelectorCleaning, show, showLanguageSelectorCleaning())) {
        emit showLanguageSelectorCleaningChanged();
        emit requestUiReload();
    }
}

Locale_c::MeasurementUnits Locale_c::measurementUnits() const
{
    // Any stored number but 1, and text that is no number, reads as US.
    return value(keyMeasurementUnits, int(US)).toInt() == Metric ? Metric : US;
}

void Locale_c::setMeasurementUnits(MeasurementUnits units)
{
    const MeasurementUnits current = measurementUnits();
    qDebug() << "setMeasurementUnits current units: " << current << "new units: " << units;
    if (change(keyMeasurementUnits, int(units), int(current))) {
        emit measurementUnitsChanged();
        emit requestUiReload();
    }
}

Locale_c::TimeFormat Locale_c::timeFormat() const
{
    // Falls back to the 12-hour clock in the same way, for anything but 1.
    return value(keyTimeFormat, int(TwelveHour)).toInt() == TwentyFourHour ? TwentyFourHour : TwelveHour;
}

void Locale_c::setTimeFormat(TimeFormat format)
{
    if (change(keyTimeFormat, int(format), int(timeFormat()))) {
        emit timeFormatChanged();
        emit requestUiReload();
    }
}

// The AP or ap in the pattern turns "h" into a 12-hour count: 13:05 gives "1:05 PM" or "1:05 pm"
// in en_US, and "13:05" on the 24-hour clock, where upperCase has no effect.
QString Locale_c::formatTime(const QTime &time, bool upperCase, bool addSeconds) const
{
    QString pattern;
    if (timeFormat() == TwentyFourHour)
        pattern = addSeconds ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm");
    else if (upperCase)
        pattern = addSeconds ? QStringLiteral("h:mm:ss AP") : QStringLiteral("h:mm AP");
    else
        pattern = addSeconds ? QStringLiteral("h:mm:ss ap") : QStringLiteral("h:mm ap");
    return currentLocale().toString(time, pattern);
}

QString Locale_c::formatShortDate(const QDate &date, bool upperCase) const
{
    const QLocale locale = currentLocale();
    // Order and separators come from the locale; its own toUpper() applies the language's case
    // rules.
    const QString text = locale.toString(date, QLocale::ShortFormat);
    return upperCase ? locale.toUpper(text) : text;
}

QString Locale_c::formatLongDate(const QDate &date, bool upperCase) const
{
    const QLocale locale = currentLocale();
    const QString text = locale.toString(date, QLocale::LongFormat);
    return upperCase ? locale.toUpper(text) : text;
}

QString Locale_c::formatNumber(double value, int precision) const
{
    // Changes a copy, so the shared locale keeps its group separators. In en_US 1234.5 with
    // precision 2 gives "1234.50", not "1,234.50".
    QLocale plain = currentLocale();
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', precision);
}

QString Locale_c::currencyString(const QString &rawValue) const
{
    // toFloat() expects a point as decimal sign whatever the locale, and text that is no number
    // counts as 0. In en_US "2.50" gives "$2.50".
    return currentLocale().toCurrencyString(rawValue.toFloat());
}

bool Locale_c::currencySymbolOnLeft() const
{
    const QLocale locale = currentLocale();
    // Formats a sample amount and looks at its start: "$1.00" in en_US gives true, a locale that
    // puts the symbol behind the amount gives false.
    return locale.toCurrencyString(1).startsWith(locale.currencySymbol());
}

QString Locale_c::decimalPoint() const
{
    return QString(currentLocale().decimalPoint());
}

void Locale_c::slot_SetRegionalSettingsLanguage(int index)
{
    // The first call stores the locale's name, the second the index itself, each under its own
    // key.
    setLanguageIndex(index);
    setDefaultLanguageIndex(index);
}
