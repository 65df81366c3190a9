// The audio prompt package of the accessibility service: voices, the prompt
// index of the selected voice, its update from the recipes and labels, the
// verification of the recordings, export, import, deletion and restore.
#include "Accessibility.h"

#include "AppPaths.h"
#include "CustomizeUI.h"
#include "EventManager.h"
#include "Locale.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "Settings.h"
#include "USB_IO.h"
#include "Vending.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString keyVoice = QStringLiteral("AudioAltSetName");
const QString keyFile = QStringLiteral("AudioFileName");
const QString keyText = QStringLiteral("Text");
const QString keyAlert = QStringLiteral("Alert");
const QString keyType = QStringLiteral("Type");
// The alert texts are stored in the index and compared letter for letter, so a changed wording
// would leave alerts already on disk unrecognised. alertNew and alertMissing put the package out
// of order in checkForAudioConfigErrors(); the two "-Inactive" forms do not, because they mark
// prompts that are currently not shown.
const QString alertNew = QStringLiteral("Needs Updated - New/Mismatch");
const QString alertNewInactive = QStringLiteral("Needs Updated - New/Mismatch-Inactive");
const QString alertMissing = QStringLiteral("Needs Updated - Missing File");
const QString alertMissingInactive = QStringLiteral("Needs Updated - Missing File-Inactive");
const QString mp3 = QStringLiteral(".mp3");

} // namespace

// Combines what QSettings itself reports (access or format error) with a separate look at the file
// by its name. Callers ask this before the first write, since a sync would rewrite the file from
// what was parsed.
bool Accessibility_c::promptIndexDamaged(const QSettings &index)
{
    return index.status() != QSettings::NoError || Settings_c::fileLooksDamaged(index.fileName());
}

// Ends with a slash, so a file name can be appended directly. Whether the folder exists is left to
// the caller.
QString Accessibility_c::voiceFolder(const QString &voice) const
{
    return AppPaths.audioWorkingGet(false) + voice + QLatin1Char('/');
}

QStringList Accessibility_c::plainFileNames(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The index must be open. A missing key reads as an empty string, so a group without an "Alert"
// counts the same as one whose alert was cleared.
QString Accessibility_c::groupValue(const QString &group, const QString &key) const
{
    return m_ptrAudioSettings->value(group + QLatin1Char('/') + key).toString();
}

// Merges into the group: keys not in the list keep their values, which is how a recipe group keeps
// its "Type" when only file, text and alert are rewritten. The sync comes once, after the last
// value. The index must be open.
void Accessibility_c::writeGroup(const QString &group, const QList<QPair<QString, QString>> &values)
{
    for (const auto &kv : values)
        m_ptrAudioSettings->setValue(group + QLatin1Char('/') + kv.first, kv.second);
    m_ptrAudioSettings->sync();
}

// The first group of the list whose text is the text, ignoring case; empty
// when none is.
QString Accessibility_c::searchText(const QStringList &groups, const QString &text) const
{
    const QString wanted = text.toUpper();
    for (const QString &g : groups) {
        if (groupValue(g, keyText).toUpper() == wanted)
            return g;
    }
    return QString();
}

// ---------------------------------------------------------------- voices

QStringList Accessibility_c::getAudioSetNames() const
{
    // In the order the file system gives them.
    return QDir(AppPaths.audioWorkingGet(false)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// Gives the stored name as it is, without checking that its folder still exists; getAudioSetDir()
// does that.
QString Accessibility_c::getAudioSetName() const
{
    if (!storeReady("getAudioSetName"))
        return QString();
    return mptr_Accessibility->getValue(keyVoice, QString()).toString();
}

void Accessibility_c::setAudioSetName(const QString &name)
{
    if (!storeReady("setAudioSetName"))
        return;
    // A name without a voice folder is ignored, so this call cannot select a voice that is not
    // there.
    if (!getAudioSetNames().contains(name))
        return;
    // The store has to be set before updateAudioSettingsFile() runs, because that method reads the
    // name back from the store to find the index to open.
    mptr_Accessibility->setValue(keyVoice, name);
    emit sig_AudioSetNameChange();
    updateAudioSettingsFile();
}

// The position within getAudioSetNames(), for a list on the screen. 0 stands for the first voice,
// but also for a stored name that has no folder and for a service that is not initialised.
quint16 Accessibility_c::getAudioSetNameIndex() const
{
    const int i = getAudioSetNames().indexOf(getAudioSetName());
    return quint16(i < 0 ? 0 : i);
}

bool Accessibility_c::isDefaultVoice(const QString &name) const
{
    return QFileInfo(AppPaths.audioDefault(true) + name).isDir();
}

// Turns a voice name into one that has a folder. A known name comes back unchanged; with an
// unknown one the first voice found is selected, saved and returned, so a mere lookup can change
// the selection. Empty when there are no voices at all.
QString Accessibility_c::getAudioSetDir(const QString &name)
{
    if (!storeReady("getAudioSetDir"))
        return QString();
    const QStringList voices = getAudioSetNames();
    if (voices.contains(name))
        return name;
    if (voices.isEmpty())
        return QString();
    // This calls back into getAudioSetDir() through updateAudioSettingsFile(). The recursion ends
    // there, because the name now stored is one of the voices and is returned at once.
    setAudioSetName(voices.first());
    saveAccessibility();
    return voices.first();
}

void Accessibility_c::updateAudioSettingsFile()
{
    if (!storeReady("updateAudioSettingsFile"))
        return;
    m_AudioSettingsPath = AppPaths.audioWorkingGet(false) + getAudioSetDir(getAudioSetName()) + QLatin1Char('/') + promptIndexName;
    // The old object is deleted by hand because its parent would otherwise keep it until the
    // service ends. QSettings writes pending changes when destroyed. Pointers to the former index
    // are invalid after this call.
    delete m_ptrAudioSettings;
    m_ptrAudioSettings = new QSettings(m_AudioSettingsPath, QSettings::IniFormat, this);
}

QString Accessibility_c::getAudioFilePath(const QString &key) const
{
    if (key.isEmpty() || !m_ptrAudioSettings || !m_ptrAudioSettings->contains(key + QLatin1Char('/') + keyFile))
        return QString();
    const QString file = groupValue(key, keyFile);
    // A name from an index that came from a stick is used only as a name
    // inside the voice folder.
    if (!AppPaths_c::isPlainFileName(file))
        return QString();
    // The folder is taken from the path of the open index, not from the selected name, so the
    // recording and the index that names it belong to the same voice.
    return AppPaths.audioWorkingUrl() + QFileInfo(m_AudioSettingsPath).dir().dirName() + QLatin1Char('/') + file;
}

// ---------------------------------------------------------------- opening the index

void Accessibility_c::openPromptIndex()
{
    const QString voice = getAudioSetDir(getAudioSetName());
    m_AudioSettingsPath = AppPaths.audioWorkingGet(false) + voice + QLatin1Char('/') + promptIndexName;
    qDebug().noquote() << QStringLiteral("m_AudioSettingsPath: ") + m_AudioSettingsPath;
    delete m_ptrAudioSettings;
    m_ptrAudioSettings = new QSettings(m_AudioSettingsPath, QSettings::IniFormat, this);
    // Returns before anything below can write. The object stays open, so m_ptrAudioSettings is not
    // null, and later updates test for the damage again.
    if (promptIndexDamaged(*m_ptrAudioSettings)) {
        qWarning().noquote() << QStringLiteral("Accessibility_c: the prompt index %1 cannot be read; it is left as it is")
                                    .arg(m_AudioSettingsPath);
        return;
    }

    const QString shippedPath = AppPaths.audioDefault(true) + voice + QLatin1Char('/') + promptIndexName;
    const QSettings shipped(shippedPath, QSettings::IniFormat);
    const QString working = m_ptrAudioSettings->value(QStringLiteral("Version")).toString();
    // Any difference counts, not just a newer version. Working "3" against shipped "4" replaces
    // the whole index by the shipped one, and so does a working index without a version. Working
    // "-1" keeps its content and merely takes over the shipped number, or "1" if there is none.
    // The default "-" keeps a shipped index without a version from matching a working one that has
    // none either.
    if (working != shipped.value(QStringLiteral("Version"), QStringLiteral("-")).toString()) {
        if (working != QLatin1String("-1") && QFileInfo::exists(shippedPath)) {
            // The object goes before the file is replaced; otherwise it could write its own values
            // over the installed index. A new one is opened even if the replacement failed, so the
            // code below can rely on the pointer.
            delete m_ptrAudioSettings;
            m_ptrAudioSettings = nullptr;
            QDir().mkpath(QFileInfo(m_AudioSettingsPath).path());
            if (!Settings_c::replaceFile(shippedPath, m_AudioSettingsPath))
                qWarning().noquote() << QStringLiteral("Accessibility_c: could not install ") + shippedPath;
            m_ptrAudioSettings = new QSettings(m_AudioSettingsPath, QSettings::IniFormat, this);
        } else if (working == QLatin1String("-1")) {
            m_ptrAudioSettings->setValue(QStringLiteral("Version"), shipped.value(QStringLiteral("Version"), QStringLiteral("1")).toString());
            m_ptrAudioSettings->sync();
        }
    }

    // Groups of older indexes.
    if (m_ptrAudioSettings->contains(QStringLiteral("Varrow's_Blend/AudioFileName"))) {
        m_ptrAudioSettings->remove(QStringLiteral("Varrow's_Blend"));
        m_ptrAudioSettings->sync();
    }
    // Goes only while the group still names the recording with the apostrophe; a group that
    // already points to another file is kept. Once removed, the loop below can bring the group
    // back from the shipped index.
    if (m_ptrAudioSettings->contains(QStringLiteral("Varrows_Blend/AudioFileName"))
        && m_ptrAudioSettings->value(QStringLiteral("Varrows_Blend/AudioFileName")).toString() == QLatin1String("Varrow's_Blend.mp3")) {
        m_ptrAudioSettings->remove(QStringLiteral("Varrows_Blend"));
        m_ptrAudioSettings->sync();
    }

    // The shipped prompts the working index lacks.
    const QStringList have = m_ptrAudioSettings->childGroups();
    // Works by whole groups: one that exists in the working index is left alone, even if the
    // shipped one has other values or more keys.
    for (const QString &group : shipped.childGroups()) {
        if (have.contains(group))
            continue;
        for (const QString &key : shipped.allKeys()) {
            // The slash belongs to the comparison: without it, group "Tea" would also take the
            // keys of "Tea_Large".
            if (key.startsWith(group + QLatin1Char('/')))
                m_ptrAudioSettings->setValue(key, shipped.value(key));
        }
        m_ptrAudioSettings->sync();
    }
}

// ---------------------------------------------------------------- the package update

QString Accessibility_c::convertNewTextStrToGrpId(const QString &text)
{
    QString id = text;
    id.replace(QLatin1Char(' '), QLatin1Char('_'));
    id.replace(QLatin1Char('.'), QLatin1Char('_'));
    id.remove(QLatin1Char('\''));
    return id;
}

void Accessibility_c::updateAudioPackage()
{
    if (!m_ptrAudioSettings)
        return;
    if (promptIndexDamaged(*m_ptrAudioSettings)) {
        qWarning().noquote() << QStringLiteral("Accessibility_c::updateAudioPackage: the prompt index %1 cannot be read; "
                                               "nothing is added")
                                    .arg(m_AudioSettingsPath);
        return;
    }
    // Taken once, so groups written during this run are not in it. A label shared by two recipes
    // is therefore written again, with the same values.
    const QStringList groups = m_ptrAudioSettings->childGroups();
    const bool metric = Locale.measurementUnits() == Locale_c::Metric;
    // Prompts for labels that are switched off start with the inactive alert, so their lack of a
    // recording does not report the package as outdated. The choice applies to new groups;
    // addIfMissing leaves existing ones untouched.
    const QString volumeAlert = CustomizeUI.getShowVolume() ? alertNew : alertNewInactive;
    const QString calorieAlert = CustomizeUI.getShowCalories() ? alertNew : alertNewInactive;
    const QString priceAlert = CustomizeUI.getShowPrice() ? alertNew : alertNewInactive;
    const auto addIfMissing = [&](const QString &key, const QString &file, const QString &text, const QString &alert,
                                  const QString &type) {
        if (!groups.contains(key))
            writeGroup(key, {{keyFile, file}, {keyText, text}, {keyAlert, alert}, {keyType, type}});
    };

    for (const QString &id : RecipeController.recipeIds()) {
        QString name = RecipeController.getRecipeName(id);
        // The marks go before the name is compared, stored or turned into an id. The slash in
        // "TM/MC" would otherwise act as a group separator in a QSettings key.
        for (const QString &mark : {QStringLiteral("TM/MC"), QStringLiteral("\u00AE"), QStringLiteral("\u00BD"), QStringLiteral("\u2122")})
            name.remove(mark);
        const QString hit = searchText(groups, name);
        const QString textId = convertNewTextStrToGrpId(name);
        if (groups.contains(id) || groups.contains(id.toUpper()) || groups.contains(id.toLower())) {
            // The recipe was renamed. If another prompt already has the new text, its recording is
            // shared and the alert cleared. Otherwise recipe "R7", now "Iced Mocha", gives a group
            // "Iced_Mocha" with "Iced_Mocha.mp3", and "R7" points to the same file with alertNew.
            if (groupValue(id, keyText).compare(name, Qt::CaseInsensitive) != 0) {
                if (!hit.isEmpty()) {
                    writeGroup(id, {{keyFile, groupValue(hit, keyFile)}, {keyText, groupValue(hit, keyText)}, {keyAlert, QString()}});
                } else {
                    writeGroup(textId, {{keyFile, textId + mp3}, {keyText, name}, {keyType, QStringLiteral("Custom-RecipeName")}});
                    writeGroup(id, {{keyFile, textId + mp3}, {keyText, name}, {keyAlert, alertNew}});
                }
            }
        } else if (!hit.isEmpty()) {
            writeGroup(id, {{keyFile, groupValue(hit, keyFile)}, {keyText, groupValue(hit, keyText)}, {keyAlert, QString()},
                            {keyType, QStringLiteral("Recipe")}});
        } else {
            // A new recipe without a matching text gets two groups sharing one file: its own,
            // found by recipe id, and one named after the text. The new-prompt alert goes to the
            // second; the first gets a missing-file alert from checkForAudioConfigErrors() if the
            // recording is absent.
            writeGroup(id, {{keyFile, textId + mp3}, {keyText, name}, {keyAlert, QString()}, {keyType, QStringLiteral("Recipe")}});
            writeGroup(textId, {{keyFile, textId + mp3}, {keyText, name}, {keyAlert, alertNew}, {keyType, QStringLiteral("Custom-RecipeName")}});
        }

        Recipe_c *recipe = RecipeController.recipeFromId(id);
        if (!recipe)
            continue;
        const QStringList volumes = recipe->volumeLabel();
        for (const QString &v : volumes) {
            // Labels are in the unit of the machine; this loop makes the ounce prompts and the
            // next one the milliliter prompts, so both units are covered. A metric label that
            // converts to 12.0 gives group "12.0oz", file "12_0oz.mp3" and text "12.0 ounce"; the
            // dot is replaced in the file name only.
            const QString oz = metric ? QString::number(Locale.ouncesFromMilliliters(v.toDouble()), 'f', 1) : v;
            const QString key = oz + QStringLiteral("oz");
            addIfMissing(key, QString(key).replace(QLatin1Char('.'), QLatin1Char('_')) + mp3, oz + QStringLiteral(" ounce"),
                         volumeAlert, QStringLiteral("Custom-Volume"));
        }
        for (const QString &v : volumes) {
            const QString ml = metric ? v : QString::number(Locale.millilitersFromOunces(v.toDouble()), 'f', 0);
            const QString key = ml + QStringLiteral("ml");
            addIfMissing(key, key + mp3, ml + QStringLiteral(" milliliter"), volumeAlert, QStringLiteral("Custom-Volume"));
        }
        for (const QString &c : recipe->calorieLabel()) {
            const QString key = c + QStringLiteral("calorie");
            addIfMissing(key, key + mp3, c + QStringLiteral(" calorie"), calorieAlert, QStringLiteral("Custom-Calorie"));
        }
        // A label "2.50" gives group "2.50", file "2_50.mp3" and text "$2.50". isPriceUsed()
        // rebuilds exactly this text, so the two must change together.
        for (const QString &p : recipe->priceLabel())
            addIfMissing(p, QString(p).replace(QLatin1Char('.'), QLatin1Char('_')) + mp3, QLatin1Char('$') + p, priceAlert,
                         QStringLiteral("Custom-Price"));
    }

    const auto sizes = [&](const QVariantList &labels, const QString &prefix) {
        for (int i = 0; i < 5; ++i) {
            // value() gives an empty label past the end of a short list, so five groups per cup
            // kind are handled whatever the list's length.
            const QString label = labels.value(i).toString();
            const QString key = prefix + QString::number(i);
            // An unchanged label is skipped, which keeps its recording and its alert. From here on
            // the label is new or renamed.
            if (groups.contains(key) && groupValue(key, keyText).compare(label, Qt::CaseInsensitive) == 0)
                continue;
            const QString hit = searchText(groups, label);
            if (!hit.isEmpty()) {
                writeGroup(key, {{keyFile, groupValue(hit, keyFile)}, {keyText, label}, {keyAlert, QString()}});
            } else {
                const QString textId = convertNewTextStrToGrpId(label);
                writeGroup(textId, {{keyFile, textId + mp3}, {keyText, label}, {keyType, QStringLiteral("Custom-SizeName")}});
                writeGroup(key, {{keyFile, textId + mp3}, {keyText, label}, {keyAlert, alertNew}});
            }
        }
    };
    sizes(CustomizeUI.sizeLabelsLine1Iced(), QStringLiteral("CupNameIced_"));
    sizes(CustomizeUI.sizeLabelsLine1Hot(), QStringLiteral("CupNameHot_"));
}

// ---------------------------------------------------------------- used-tests

bool Accessibility_c::isSizeUsed(const QString &text) const
{
    for (const QVariantList &labels : {CustomizeUI.sizeLabelsLine1Iced(), CustomizeUI.sizeLabelsLine1Hot()}) {
        for (int i = 0; i < 5; ++i) {
            if (labels.value(i).toString().compare(text, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

namespace {

// Whether some label of some recipe, turned into a prompt text, is the text.
template <typename Texts>
bool anyRecipeLabel(const QString &text, Texts texts)
{
    for (const QString &id : RecipeController.recipeIds()) {
        if (Recipe_c *recipe = RecipeController.recipeFromId(id)) {
            if (texts(*recipe).contains(text))
                return true;
        }
    }
    return false;
}

} // namespace

bool Accessibility_c::isCalorieUsed(const QString &text) const
{
    // With calories hidden no calorie prompt counts as used, and a missing recording then gets
    // just the inactive alert.
    if (!CustomizeUI.getShowCalories())
        return false;
    return anyRecipeLabel(text, [](const Recipe_c &r) {
        QStringList out;
        for (const QString &c : r.calorieLabel())
            out << c + QStringLiteral(" calorie");
        return out;
    });
}

bool Accessibility_c::isVolumeUsed(const QString &text) const
{
    if (!CustomizeUI.getShowVolume())
        return false;
    const bool metric = Locale.measurementUnits() == Locale_c::Metric;
    return anyRecipeLabel(text, [metric](const Recipe_c &r) {
        QStringList out;
        for (const QString &v : r.volumeLabel()) {
            // No decimals here, while the update writes converted ounces
            // with one: a converted ounce prompt reads as not shown.
            const QString oz = metric ? QString::number(Locale.ouncesFromMilliliters(v.toDouble()), 'f', 0) : v;
            // Formatted as in updateAudioPackage(), so milliliter texts do match here.
            const QString ml = metric ? v : QString::number(Locale.millilitersFromOunces(v.toDouble()), 'f', 0);
            out << oz + QStringLiteral(" ounce") << ml + QStringLiteral(" milliliter");
        }
        return out;
    });
}

bool Accessibility_c::isPriceUsed(const QString &text) const
{
    // Prices count as used when vending is enabled, even if the price display is off.
    if (!CustomizeUI.getShowPrice() && !Vending.enableGet())
        return false;
    return anyRecipeLabel(text, [](const Recipe_c &r) {
        QStringList out;
        for (const QString &p : r.priceLabel())
            out << QLatin1Char('$') + p;
        return out;
    });
}

// ---------------------------------------------------------------- verification

bool Accessibility_c::checkForAudioConfigErrors()
{
    // Nothing to check counts as in order, which lets updateAndVerifyAudioPackage() withdraw a
    // pending event. The stored flag is tested, not audioEnabled(), so the cable and the high
    // contrast setting play no part.
    if (!m_ptrAudioSettings || !m_AudioEnabled)
        return true;
    if (promptIndexDamaged(*m_ptrAudioSettings)) {
        qWarning().noquote() << QStringLiteral("Accessibility_c::checkForAudioConfigErrors: the prompt index %1 cannot be read")
                                    .arg(m_AudioSettingsPath);
        qDebug() << "Warning... audio needs updated";
        return false;
    }
    const QStringList groups = m_ptrAudioSettings->childGroups();
    const QStringList files = plainFileNames(QFileInfo(m_AudioSettingsPath).path());
    const auto present = [&files](const QString &file) { return AppPaths_c::isPlainFileName(file) && files.contains(file); };
    const auto setAlert = [this](const QString &group, const QString &alert) {
        // Writes on a real change only, so a check that finds nothing new does not touch the file.
        if (groupValue(group, keyAlert) != alert) {
            m_ptrAudioSettings->setValue(group + QLatin1Char('/') + keyAlert, alert);
            m_ptrAudioSettings->sync();
        }
    };
    bool inOrder = true;
    for (const QString &g : groups) {
        if (present(groupValue(g, keyFile))) {
            const QString alert = groupValue(g, keyAlert);
            // A recording that has turned up clears the missing-file alerts only. An alertNew
            // stays, since a file being present does not show that it speaks the new text.
            if (alert == alertMissingInactive || alert == alertMissing)
                setAlert(g, QString());
        } else {
            const QString text = groupValue(g, keyText);
            bool taken = false;
            for (const QString &h : groups) {
                // Another group with the same text and an existing recording lends its file. If
                // "R7" has the text "Latte" but no file, and group "Latte" has "Latte.mp3", then
                // "R7" is pointed to "Latte.mp3" and its alert cleared.
                if (h != g && groupValue(h, keyText).compare(text, Qt::CaseInsensitive) == 0 && present(groupValue(h, keyFile))) {
                    writeGroup(g, {{keyFile, groupValue(h, keyFile)}, {keyAlert, QString()}});
                    taken = true;
                    break;
                }
            }
            if (!taken) {
                const QString type = groupValue(g, keyType);
                // Optional prompts whose text no label currently shows are marked inactive. A
                // recipe-name prompt, or a size name still in use, gets no alert here and keeps
                // the one it has; the recipe or cup group written with the same file takes the
                // missing-file alert.
                const bool inactive = (type == QLatin1String("Custom-Calorie") && !isCalorieUsed(text))
                                      || (type == QLatin1String("Custom-Volume") && !isVolumeUsed(text))
                                      || (type == QLatin1String("Custom-Price") && !isPriceUsed(text))
                                      || (type == QLatin1String("Custom-SizeName") && !isSizeUsed(text));
                if (inactive)
                    setAlert(g, alertMissingInactive);
                else if (type != QLatin1String("Custom-RecipeName") && type != QLatin1String("Custom-SizeName"))
                    setAlert(g, alertMissing);
            }
        }
        // Read again because the steps above may have changed it.
        const QString alert = groupValue(g, keyAlert);
        if (alert == alertNew || alert == alertMissing)
            inOrder = false;
    }
    if (!inOrder)
        qDebug() << "Warning... audio needs updated";
    return inOrder;
}

// Brings the index in step first and verifies it afterwards, since the update adds the groups that
// the check then looks at. The result is reported as one event for the whole package, so a single
// voice out of order is enough to raise it.
void Accessibility_c::updateAndVerifyAudioPackage(bool allVoices)
{
    if (!m_ptrAudioSettings)
        return;
    bool inOrder = true;
    if (!allVoices) {
        updateAudioPackage();
        inOrder = checkForAudioConfigErrors();
    } else {
        const QString selected = getAudioSetName();
        for (const QString &voice : getAudioSetNames()) {
            // Update and check work on the open index, so each voice has to be selected in turn;
            // the former selection is put back and saved after the loop. Every switch emits
            // sig_AudioSetNameChange.
            setAudioSetName(voice);
            updateAudioPackage();
            if (!checkForAudioConfigErrors())
                inOrder = false;
        }
        setAudioSetName(selected);
        saveAccessibility();
    }
    // The event is touched only when its state has to change, so repeated checks do not raise it
    // twice.
    if (!inOrder && !EventManager.isAudioNeedsUpdatedActive())
        EventManager.activateAudioNeedsUpdated();
    else if (inOrder && EventManager.isAudioNeedsUpdatedActive())
        EventManager.deActivateAudioNeedsUpdated();
}

// ---------------------------------------------------------------- export, import, delete

bool Accessibility_c::importAudioFilesExistGet() const
{
    // Sets the root in the shared AppPaths object before audioBaseUSB() is asked, as export and
    // import do, so this const getter does change state outside the service.
    AppPaths.setUsbConfigRoot(QString());
    return QFileInfo(AppPaths.audioBaseUSB()).isDir();
}

namespace {

// Every voice folder of from copied as a tree into to; true when there was
// at least one and every one was copied. (The audio folder's own level
// holds no files, so a copy of the whole tree would always report failure.)
bool copyVoiceFolders(const QString &from, const QString &to)
{
    const QStringList voices = QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (voices.isEmpty())
        qDebug().noquote() << QStringLiteral("Accessibility_c: no voice folder in ") + from;
    bool ok = !voices.isEmpty();
    for (const QString &voice : voices)
        ok = USBStick.copyDirRecursive(from + voice + QLatin1Char('/'), to + voice + QLatin1Char('/')) && ok;
    return ok;
}

} // namespace

bool Accessibility_c::exportAudioFiles()
{
    AppPaths.setUsbConfigRoot(QString());
    const QString working = AppPaths.audioWorkingGet(false);
    const QString stick = AppPaths.audioBaseUSB();
    USBStick.makePathExist(working, stick, true);
    stopWatchDog();
    qDebug().noquote() << QStringLiteral("exportAudioFiles source ") + working + QStringLiteral(" destination: ") + stick;
    const bool ok = copyVoiceFolders(working, stick);
    // Flushed before the watchdog starts again, so the time this takes falls within the stopped
    // stretch as well.
    flushFileSystems();
    startWatchDog();
    emit sig_ImportAudioFilesExistChanged();
    return ok;
}

bool Accessibility_c::importAudioFiles()
{
    AppPaths.setUsbConfigRoot(QString());
    const QString working = AppPaths.audioWorkingGet(false);
    const QString stick = AppPaths.audioBaseUSB();
    // Leaves before stopWatchDog(), so there is nothing to start again on this path.
    if (!QFileInfo(stick).isDir()) {
        qDebug() << "importAudioFiles -- No audio files to import ";
        flushFileSystems();
        return false;
    }
    qDebug().noquote() << QStringLiteral("importAudioFiles source ") + stick + QStringLiteral(" destination: ") + working;
    stopWatchDog();
    // Goes by the voices on the stick; working voices that the stick lacks are not touched. After
    // a partial failure the result is false, but what was copied stays.
    const bool ok = copyVoiceFolders(stick, working);
    startWatchDog();
    flushFileSystems();
    return ok;
}

// Runs over a list read beforehand, so deleting folders does not disturb the loop. Voices without
// a shipped folder are not restored and are gone afterwards.
void Accessibility_c::factoryResetAudioFiles()
{
    for (const QString &voice : getAudioSetNames())
        deleteAudioVoice(voice, true);
}

void Accessibility_c::deleteAudioVoice(const QString &name, bool restore)
{
    if (!storeReady("deleteAudioVoice") || !getAudioSetNames().contains(name))
        return;
    const QString voice = getAudioSetDir(name);
    // Essential before the removal: with an empty name voiceFolder() would give the audio folder
    // itself, and removeRecursively() would take every voice with it.
    if (!voice.isEmpty()) {
        const QString working = voiceFolder(voice);
        if (QFileInfo(working).isDir()) {
            QDir(working).removeRecursively();
            const QString shipped = AppPaths.audioDefault(true) + voice + QLatin1Char('/');
            // A voice that was not shipped stays deleted even with restore set. For a shipped one
            // the files directly in its folder are copied, index included, but no subfolders.
            if (restore && QFileInfo(shipped).isDir()) {
                QDir().mkpath(working);
                for (const QString &file : plainFileNames(shipped)) {
                    qDebug().noquote() << QStringLiteral("copying filename - ") + file;
                    QFile source(shipped + file);
                    // QFile::copy() does not overwrite, which suits the folder emptied above. A
                    // failed file is logged and the rest still copied.
                    if (!source.copy(working + file))
                        qDebug().noquote() << QStringLiteral("copy Error copy file ") + source.fileName() + QStringLiteral(", ")
                                                  + working + file + QLatin1Char(' ') + source.errorString();
                }
            }
        }
    }
    emit sig_AudioSetNamesChange();
    // Asks for all voices, because the list has changed and a restored index holds the shipped
    // prompts without the additions for recipes and labels.
    emit sig_UpdateAndVerifyAudioPackage(true);
}
