// Cup sizes of the customisation store: per-locale labels and cup images.
#include "CustomizeUI.h"

#include "AppPaths.h"
#include "Locale.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>

namespace {

const QString groupPrefix = QStringLiteral("SizeStartScreen_");
const QString englishLocale = QStringLiteral("en_US");
// Lies outside the locale groups, at the top level of the settings, and marks that the shipped
// labels have been copied.
const QString translatedFlagKey = QStringLiteral("SizeTextLine1Translated");

// Indexed by cup size, from small to carafe. This list, the iced one and the label lists need an
// entry for each index below SIZE_COUNT, because the loops read them with at().
const QStringList hotImageDefaults = {QStringLiteral("QuelmCup_small.png"), QStringLiteral("QuelmCup_medium.png"),
                                      QStringLiteral("QuelmCup_large.png"), QStringLiteral("QuelmCup_exlarge.png"),
                                      QStringLiteral("QuelmCup_carafe.png")};
const QStringList icedImageDefaults = {QStringLiteral("QuelmCup_small_ice.png"), QStringLiteral("QuelmCup_medium_ice.png"),
                                       QStringLiteral("QuelmCup_large_ice.png"), QStringLiteral("QuelmCup_exlarge_ice.png"),
                                       QStringLiteral("QuelmCup_carafe_ice.png")};

// The size names as the recipes translate them.
const char *const sizeLabelTexts[CustomizeUI_c::SIZE_COUNT] = {
    QT_TRANSLATE_NOOP("Recipe_c", "Small"), QT_TRANSLATE_NOOP("Recipe_c", "Medium"), QT_TRANSLATE_NOOP("Recipe_c", "Large"),
    QT_TRANSLATE_NOOP("Recipe_c", "Extra Large"), QT_TRANSLATE_NOOP("Recipe_c", "Carafe")};

// Labels written for a locale whose shipped file has none.
const QStringList copyFallbackLabels = {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("large"),
                                        QStringLiteral("Extra Large"), QStringLiteral("Carafe")};

// Indexes count from 0 but keys from 1: set "SizeImageName" with index 0 gives
// "SizeImageName/Size1".
QString sizeKey(const char *set, int index)
{
    return QLatin1String(set) + QStringLiteral("/Size") + QString::number(index + 1);
}

const char *imageSet(bool iced) { return iced ? "SizeImageNameIced" : "SizeImageName"; }
const char *labelSet(bool iced) { return iced ? "SizeTextLine1Iced" : "SizeTextLine1"; }

} // namespace

// The group of a locale: its own when the file has it, else the English one.
QString CustomizeUI_c::sizeGroupFor(const QString &localeName) const
{
    // childGroups() lists the groups below the one currently open, so this only works while no
    // group is open on mptr_Settings.
    const QString own = groupPrefix + localeName;
    if (mptr_Settings && mptr_Settings->childGroups().contains(own))
        return own;
    return groupPrefix + englishLocale;
}

// Fills gaps in the current locale's group with defaults, then reads images and labels back into
// the member lists that the setters and getters use.
void CustomizeUI_c::slot_LoadCupSizeInfo()
{
    if (!mptr_Settings)
        return;
    bool wrote = false;
    // The argument is evaluated before the group opens, which sizeGroupFor needs to see the
    // top-level groups.
    mptr_Settings->beginGroup(sizeGroupFor(Locale.localeName()));

    auto loadImages = [this, &wrote](bool iced, QStringList &names) {
        const QStringList &defaults = iced ? icedImageDefaults : hotImageDefaults;
        // The first key stands for the whole set: if it is missing, all sizes are written. If only
        // a later one is missing, nothing is written and the read below supplies its default.
        if (!mptr_Settings->contains(sizeKey(imageSet(iced), 0))) {
            for (int i = 0; i < SIZE_COUNT; ++i)
                mptr_Settings->setValue(sizeKey(imageSet(iced), i), defaults.at(i));
            wrote = true;
        }
        names.clear();
        for (int i = 0; i < SIZE_COUNT; ++i)
            names << mptr_Settings->value(sizeKey(imageSet(iced), i), defaults.at(i)).toString();
    };
    loadImages(false, m_SizeImageNamesHot);
    loadImages(true, m_SizeImageNamesIced);

    auto loadLabels = [this, &wrote](bool iced, QVariantList &labels) {
        // Missing labels are stored as translated at this moment. From then on the stored text is
        // used, so a later change of translation does not alter it.
        if (!mptr_Settings->contains(sizeKey(labelSet(iced), 0))) {
            qDebug().noquote() << (iced ? "Iced Size label 1 in " : "Hot Size label 1 in ")
                               << QCoreApplication::translate("Recipe_c", sizeLabelTexts[0]);
            for (int i = 0; i < SIZE_COUNT; ++i)
                mptr_Settings->setValue(sizeKey(labelSet(iced), i), QCoreApplication::translate("Recipe_c", sizeLabelTexts[i]));
            wrote = true;
        }
        labels.clear();
        for (int i = 0; i < SIZE_COUNT; ++i)
            labels << mptr_Settings->value(sizeKey(labelSet(iced), i), sizeLabelsDefault.at(i)).toString();
    };
    loadLabels(false, m_SizeLabelsLine1Hot);
    loadLabels(true, m_SizeLabelsLine1Iced);

    // Later calls use full keys such as "SizeStartScreen_en_US/SizeImageName/Size1", which would
    // land inside this group if it stayed open.
    mptr_Settings->endGroup();
    if (wrote)
        mptr_Settings->sync();
}

// Copies the shipped hot and iced labels of each listed language except English into the settings,
// replacing labels already there. This also creates the groups, so sizeGroupFor then finds a
// locale's own group instead of falling back to English.
void CustomizeUI_c::readAndUpdateCupNamesPerLanguage()
{
    if (!mptr_Settings || mptr_Settings->contains(translatedFlagKey))
        return;
    QSettings shipped(defaultFilePath(), QSettings::IniFormat);
    // The codec must be set before any value is read, or labels with non-ASCII letters would be
    // decoded wrongly.
    shipped.setIniCodec("UTF-8");
    const int count = Locale.languageList().size();
    for (int l = 0; l < count; ++l) {
        const QString localeName = Locale.getLocaleName(l);
        if (localeName == englishLocale)
            continue;
        const QString group = groupPrefix + localeName;
        // Both objects open the same group, so one relative key addresses the shipped label and
        // its copy.
        shipped.beginGroup(group);
        mptr_Settings->beginGroup(group);
        for (bool iced : {false, true}) {
            for (int i = 0; i < SIZE_COUNT; ++i) {
                const QString key = sizeKey(labelSet(iced), i);
                mptr_Settings->setValue(key, shipped.value(key, copyFallbackLabels.at(i)));
            }
        }
        mptr_Settings->endGroup();
        shipped.endGroup();
    }
    // Written after endGroup(), so that it lands at the top level where the check at the start
    // looks. Coming after the loop, it is not yet set if the copy is cut short, and the next call
    // repeats the work.
    mptr_Settings->setValue(translatedFlagKey, true);
    mptr_Settings->sync();
}

void CustomizeUI_c::setSizeImageName(int index, const QString &name, bool iced)
{
    QStringList &names = iced ? m_SizeImageNamesIced : m_SizeImageNamesHot;
    // While the list is still empty, every index is refused. An unchanged name is neither stored
    // nor signalled.
    if (index < 0 || index >= names.size() || names.at(index) == name)
        return;
    names[index] = name;
    store(sizeGroupFor(Locale.localeName()) + QLatin1Char('/') + sizeKey(imageSet(iced), index), name);
    emit sig_SizeImageNameChanged();
    emit sig_GenSettingChange();
}

// lang is a two-letter language code; any other text (the screens pass two
// spaces) means the current locale. The shown list is the current locale's,
// so it changes only when the label goes into the group that list was read
// from; a label for another locale is compared with that locale's own value.
void CustomizeUI_c::setSizeLabel(int index, const QString &label, bool iced, const QString &lang)
{
    QVariantList &labels = iced ? m_SizeLabelsLine1Iced : m_SizeLabelsLine1Hot;
    if (index < 0 || index >= SIZE_COUNT)
        return;
    const QString targetGroup = sizeGroupFor(Locale.languageCodeToLocale(lang));
    // Groups are compared, not locales. If the current locale has no group of its own, it shows
    // the English labels, so a label set for English also changes the shown list.
    const bool shown = targetGroup == sizeGroupFor(Locale.localeName());
    const QString key = targetGroup + QLatin1Char('/') + sizeKey(labelSet(iced), index);
    // An absent key reads as empty, so setting an empty label there counts as no change.
    const QString current = shown ? labels.value(index).toString() : value(key, QString()).toString();
    if (current == label)
        return;
    if (shown && index < labels.size())
        labels[index] = label;
    store(key, label);
    emit sig_SizeLabelsLineChanged();
    emit sig_GenSettingChange();
}

// Reads the settings, not the loaded lists, so it works for any language. No default is filled in:
// a missing label comes back empty.
QString CustomizeUI_c::sizeLabelPerLang(int size, const QString &languageCode, bool iced) const
{
    if (size < 0 || size >= SIZE_COUNT)
        return QString();
    const QString group = sizeGroupFor(Locale.languageCodeToLocale(languageCode));
    return value(group + QLatin1Char('/') + sizeKey(labelSet(iced), size), QString()).toString();
}

QString CustomizeUI_c::getSizeLabelsLinesPerLangHot(int size, const QString &languageCode) const
{
    return sizeLabelPerLang(size, languageCode, false);
}

QString CustomizeUI_c::getSizeLabelsLinesPerLangIced(int size, const QString &languageCode) const
{
    return sizeLabelPerLang(size, languageCode, true);
}

QStringList CustomizeUI_c::sizeLabels(bool iced) const
{
    QStringList out;
    for (const QVariant &v : iced ? m_SizeLabelsLine1Iced : m_SizeLabelsLine1Hot)
        out << v.toString();
    return out;
}

// Hot images come first, then iced ones; a name used for several sizes appears several times.
QStringList CustomizeUI_c::cupImagesUsed() const
{
    return m_SizeImageNamesHot + m_SizeImageNamesIced;
}

// Lists what is in the folder now, whether used or not. QDir matches name filters without regard
// to case, so "CUP.PNG" is found too.
QStringList CustomizeUI_c::cupImages() const
{
    return QDir(AppPaths.contentImagesCupSizesWorkingGet(false))
        .entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files,
                   QDir::Name | QDir::IgnoreCase);
}
