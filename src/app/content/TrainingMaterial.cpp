/*
 * Finds the trainings on disk, keeps one of them open for paging, and holds the training link with
 * its QR code image. buildTrainingNames maps display names to folders; selectTraining looks a name
 * up there and leaves that folder's "training.ini" open, from which the table of contents, name
 * and version are read. init() has to run before the settings are used: until then the setting
 * getters answer with 0 or false. Changes go into the settings object first and are written out by
 * save().
 */
#include "TrainingMaterial.h"

#include "AppPaths.h"
#include "Locale.h"
#include "QRCode.h"
#include "Settings.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString keyFileShowTiming = QStringLiteral("FileShowTiming");
const QString keyFeatureEnable = QStringLiteral("FeatureEnable");
const QString keyTrainingLink = QStringLiteral("TrainingLink");
const QString trainingIni = QStringLiteral("training.ini");
// Marks a sub-section in the table of contents. selectTOCSection strips it again to get back the
// title, so both must use the same text.
const QString tocPrefix = QStringLiteral("  -");

// Every line of an INI file is blank, a comment, a [section] or a key=value
// line. The settings library skips other lines without a word, so a file of
// another format would read as a training without keys.
bool iniLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        // Trimming has already removed the carriage return of Windows line ends. An equals sign
        // anywhere is enough here; an empty file passes too and is dropped later for its missing
        // "name".
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}

// A "training.ini" that reads as INI; anything else (another format, binary
// bytes, a line the settings library refuses) is reported and left out.
bool readableTrainingIni(const QString &path, const QSettings &ini)
{
    // The checks run from left to right and stop at the first failure, so iniLines reads the file
    // only when the other two have passed.
    if (ini.status() == QSettings::NoError && !Settings_c::fileLooksDamaged(path) && iniLines(path))
        return true;
    qWarning().noquote() << "TrainingMaterial_c: " + path + " is no INI file, training left out";
    return false;
}

} // namespace

const QString TrainingMaterial_c::defaultTessaryAddress = QStringLiteral("https://support.example.com/tessary");

// After the address its constructor reads.
TrainingMaterial_c TrainingMaterial;

QString TrainingMaterial_c::supportSettingsPath()
{
    return AppPaths.settingsIniDefault() + QStringLiteral("TrainingSupport.ini");
}

TrainingMaterial_c::TrainingMaterial_c(QObject *parent)
    : QObject(parent)
    , m_TessaryAddress(defaultTessaryAddress)
{
}

TrainingMaterial_c::~TrainingMaterial_c()
{
    // This QSettings is created without a parent, so nothing else would free it.
    delete mptr_Settings;
}

void TrainingMaterial_c::init()
{
    m_BasePath = AppPaths.contentTrainingWorkingGet(false);
    loadTrainingMaterials();
    buildTrainingNames();
    emit sig_InitTrainingChanged();

    const QString tessary = QSettings(supportSettingsPath(), QSettings::IniFormat)
                                .value(QStringLiteral("Support/TessaryAddress"))
                                .toString()
                                .trimmed();
    // An empty address must not get through: every text contains the empty text, so getIsTessary
    // would then say yes to any link.
    m_TessaryAddress = tessary.isEmpty() ? defaultTessaryAddress : tessary;

    // Lets init() run again: the old object goes first, and deleting a null pointer on the first
    // run does nothing.
    delete m_ptrSettings;
    m_ptrSettings = new Settings_c(true, this);
    m_ptrSettings->loadSettings(QStringLiteral("TrainingMaterial"), QString());
    // The keys a new unit lacks, written in one save.
    bool filled = false;
    {
        Settings_c::Batch batch(*m_ptrSettings);
        // Only missing keys are filled, so values that the operator has set survive a restart. The
        // inner block ends the batch before save() is called.
        for (const auto &key : {qMakePair(&keyFileShowTiming, QVariant(5)), qMakePair(&keyFeatureEnable, QVariant(true))}) {
            if (!m_ptrSettings->exists(*key.first)) {
                m_ptrSettings->setValue(*key.first, key.second);
                filled = true;
            }
        }
    }
    if (filled)
        save();

    m_TrainingLinkImage = AppPaths.nvmRootFolder() + QStringLiteral("training/TrainingCode.bmp");
    // Needs the settings, the image path and the Tessary address from the steps above, as it asks
    // for the image and picks its colour. With no stored link, the held link is already equal and
    // no image is requested.
    setTrainingLink(m_ptrSettings->getValue(keyTrainingLink, QString()).toString());

    connect(&Locale, &Locale_c::localeNameChanged, this, &TrainingMaterial_c::slot_LanguageChanged, Qt::UniqueConnection);
    // The call is queued, so the save runs later from this object's event loop and not inside the
    // caller's notification. The slot is found by its name as text, so renaming it means changing
    // this string as well.
    if (m_services.watchLinkSave)
        m_services.watchLinkSave(this, [this] { QMetaObject::invokeMethod(this, "slot_SaveModified", Qt::QueuedConnection); });
    // The image path stays the same when the file is redrawn. Passing the signal on tells the
    // screens to load the image again.
    connect(&QRCode, &QRCode_c::sig_QRImageChanged, this, &TrainingMaterial_c::sig_TrainingLinkChanged, Qt::UniqueConnection);
}

// ---- Properties ----

void TrainingMaterial_c::setCurrentFile(uint file)
{
    // The number is not checked against the page list; getCurrentUrl answers a number outside it
    // with an empty text.
    if (file == m_CurrentFile)
        return;
    m_CurrentFile = file;
    emit sig_FileChanged();
}

void TrainingMaterial_c::setNumberFiles(uint count)
{
    if (count == m_NumberFiles)
        return;
    m_NumberFiles = count;
    emit sig_NumFilesChanged();
}

void TrainingMaterial_c::setTOCPresent(bool present)
{
    if (present == m_TOCPresent)
        return;
    m_TOCPresent = present;
    emit sig_TOCChanged();
}

void TrainingMaterial_c::setInitTraining(const QString &name)
{
    // Only notes the name and opens nothing; that is the work of selectTraining. The next
    // buildTrainingNames keeps the name if a training has it, and otherwise falls back to the
    // first training.
    if (name == m_SelectionName)
        return;
    m_SelectionName = name;
    emit sig_InitTrainingChanged();
}

// ---- Content ----

void TrainingMaterial_c::loadTrainingMaterials()
{
    AppPaths_c::checkAndUpdateFiles(AppPaths.contentTrainingDefault(), AppPaths.contentTrainingBaseWorkingGet(false), false);
}

void TrainingMaterial_c::buildTrainingNames()
{
    m_BasePath = AppPaths.contentTrainingWorkingGet(false);
    // Sorted by folder name without regard to case. This order, not that of the display names,
    // decides which training counts as the first.
    QStringList folders = QDir(m_BasePath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    m_DirMap.clear();
    QString firstName;
    bool found = false;
    for (const QString &folder : folders) {
        const QString path = m_BasePath + folder + QLatin1Char('/') + trainingIni;
        if (!QFileInfo(path).isFile())
            continue;
        QSettings ini(path, QSettings::IniFormat);
        // The codec has to be set before any value is read, or names with non-ASCII letters come
        // out wrong.
        ini.setIniCodec("UTF-8");
        if (!readableTrainingIni(path, ini) || !ini.contains(QStringLiteral("name")))
            continue;
        const QString name = ini.value(QStringLiteral("name")).toString();
        // Must come before selectTraining below, which looks the name up in this map. When two
        // folders carry the same display name, the later one replaces the earlier.
        m_DirMap.insert(name, folder);
        if (m_SelectionName.isEmpty()) {
            m_SelectionName = name;
            selectTraining(name);
        }
        if (m_SelectionName == name)
            found = true;
        if (firstName.isEmpty())
            firstName = name;
    }
    // The selected training is gone, for example "B" when only "A" and "C" were found: "A" is
    // opened instead. With no training found at all, the selection stays as it is.
    if (!found && !firstName.isEmpty()) {
        m_SelectionName = firstName;
        selectTraining(firstName);
    }
    emit sig_FileModelChanged();
}

QStringList TrainingMaterial_c::getListOfTrainingMaterial()
{
    // Reads the folders afresh, so asking for the list can also change the selection and send its
    // signals.
    buildTrainingNames();
    QStringList names = m_DirMap.keys();
    // The map sorts its keys by character code, which puts "Zebra" before "apple"; the list shown
    // ignores case.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    m_TrainingList = names;
    return m_TrainingList;
}

bool TrainingMaterial_c::folderHasSubFolders(const QString &path)
{
    const QDir dir(path);
    // Plain files do not count, and a missing folder gives false.
    return dir.exists() && !dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

bool TrainingMaterial_c::getTrainingMaterialExist(bool configLocal) const
{
    return folderHasSubFolders(AppPaths.contentTrainingWorkingGet(configLocal));
}

bool TrainingMaterial_c::getTrainingMaterialExistUSB() const
{
    return folderHasSubFolders(AppPaths.contentTrainingUSB());
}

bool TrainingMaterial_c::getTrainingMaterialFeatureSupported() const
{
    // False until init() has made the settings, which also fills a missing key with true.
    return m_ptrSettings && m_ptrSettings->getValue(keyFeatureEnable, false).toBool();
}

// ---- Selection and pages ----

void TrainingMaterial_c::closeTraining()
{
    delete mptr_Settings;
    // Null is the sign for "no training open" that getName, getVersion and the table of contents
    // test for.
    mptr_Settings = nullptr;
}

// The page files of the open "training.ini". The names are relative to the
// training folder: one that is absolute or climbs out of it ("..") could show
// any file of the machine, so it is left out.
QStringList TrainingMaterial_c::pageFiles() const
{
    QStringList files;
    for (const QString &file : mptr_Settings->value(QStringLiteral("files")).toStringList()) {
        // Compares whole path parts: "a/../b.png" is left out, while "a..b.png" stays.
        const bool climbs = file.split(QLatin1Char('/')).contains(QStringLiteral(".."));
        if (QDir::isAbsolutePath(file) || climbs) {
            qWarning().noquote() << "TrainingMaterial_c: page" << file << "of" << mptr_Settings->fileName()
                                 << "is outside its training folder, left out";
            continue;
        }
        files << file;
    }
    return files;
}

void TrainingMaterial_c::selectTraining(const QString &name)
{
    m_SelectionName = name;
    // The old file is closed even when the new name is unknown. The name then still becomes the
    // selection, with no file open and no pages.
    closeTraining();
    if (m_DirMap.contains(name)) {
        m_Path = m_BasePath + m_DirMap.value(name);
        mptr_Settings = new QSettings(m_Path + QLatin1Char('/') + trainingIni, QSettings::IniFormat);
        mptr_Settings->setIniCodec("UTF-8");
        m_FileList = pageFiles();
        m_NumberFiles = quint32(m_FileList.size());
        // Pages count from 1, and 0 means that there is none: three files give page 1 of 3, an
        // empty list gives 0 of 0.
        m_CurrentFile = m_FileList.isEmpty() ? 0 : 1;
        const QString type = mptr_Settings->value(QStringLiteral("type")).toString();
        if (type == QLatin1String("Image"))
            m_TrainingType = TRAIN_TYPE_IMAGE;
        else if (type == QLatin1String("Video"))
            m_TrainingType = TRAIN_TYPE_VIDEO;
        else
            m_TrainingType = TRAIN_TYPE_UNDEFINED;
    } else {
        m_FileList.clear();
        m_NumberFiles = 0;
        m_CurrentFile = 0;
    }
    // Runs for an unknown name too, where it empties the table of contents of the training before.
    buildTableOfContents();
    // Also the change signal of isTrainImage and isTrainVideo, so it may only go out once the type
    // is set.
    emit sig_FileChanged();
    emit sig_NumFilesChanged();
}

void TrainingMaterial_c::buildTableOfContents()
{
    m_TOC.clear();
    if (mptr_Settings && mptr_Settings->childGroups().contains(QStringLiteral("TOC"))) {
        // Each beginGroup needs its endGroup: a group left open would make later reads such as
        // getName look inside it. A section "Start" with a sub-section "Cleaning" gives the
        // entries "Start" and "  -Cleaning".
        mptr_Settings->beginGroup(QStringLiteral("TOC"));
        for (const QString &section : mptr_Settings->childGroups()) {
            mptr_Settings->beginGroup(section);
            m_TOC << mptr_Settings->value(QStringLiteral("name")).toString();
            for (const QString &sub : mptr_Settings->childGroups())
                m_TOC << tocPrefix + mptr_Settings->value(sub + QStringLiteral("/name")).toString();
            mptr_Settings->endGroup();
        }
        mptr_Settings->endGroup();
    }
    const bool present = !m_TOC.isEmpty();
    if (present != m_TOCPresent) {
        m_TOCPresent = present;
        emit sig_TOCChanged();
    }
    emit sig_TOCModelChanged();
}

// Only the table of contents is searched: a top-level "name" or "version"
// equal to a section title is no section.
void TrainingMaterial_c::selectTOCSection(const QString &entry)
{
    if (!mptr_Settings)
        return;
    QString title = entry;
    title.remove(tocPrefix);
    mptr_Settings->beginGroup(QStringLiteral("TOC"));
    const QStringList keys = mptr_Settings->allKeys();
    QString sectionKey;
    for (const QString &key : keys) {
        // Keys here are relative to "TOC", such as "1/name" for a section or "1/2/name" for a
        // sub-section. With equal titles the first key found wins.
        if (key.endsWith(QLatin1String("/name")) && mptr_Settings->value(key).toString() == title) {
            sectionKey = key;
            break;
        }
    }
    uint page = 0;
    // Cuts the five characters of "/name" off, so "1/2/name" leads to "1/2/PageIndex". A missing
    // index gives 0.
    if (!sectionKey.isEmpty())
        page = mptr_Settings->value(sectionKey.left(sectionKey.size() - 5) + QStringLiteral("/PageIndex"), 0).toUInt();
    mptr_Settings->endGroup();
    // An unknown title or a page past the end leaves the current page alone. The group is closed
    // before this return.
    if (sectionKey.isEmpty() || page > m_NumberFiles)
        return;
    m_CurrentFile = page;
    emit sig_FileChanged();
}

void TrainingMaterial_c::nextFile()
{
    if (m_NumberFiles == 0)
        return;
    // Wraps around: with three pages, 3 is followed by 1.
    m_CurrentFile = m_CurrentFile < m_NumberFiles ? m_CurrentFile + 1 : 1;
    emit sig_FileChanged();
}

void TrainingMaterial_c::prevFile()
{
    if (m_NumberFiles == 0)
        return;
    // Page 1 wraps to the last page, and so does 0, which would otherwise underflow as an unsigned
    // number.
    m_CurrentFile = m_CurrentFile <= 1 ? m_NumberFiles : m_CurrentFile - 1;
    emit sig_FileChanged();
}

float TrainingMaterial_c::getProgress() const
{
    if (m_NumberFiles == 0)
        return 0.0f;
    // A single page would divide by zero below, so it shows as half way. With five pages, page 1
    // gives 0.0, page 3 gives 2/4 = 0.5 and page 5 gives 1.0.
    if (m_NumberFiles == 1)
        return 0.5f;
    if (m_CurrentFile == 0)
        return 0.0f;
    return float(m_CurrentFile - 1) / float(m_NumberFiles - 1);
}

QString TrainingMaterial_c::getCurrentUrl() const
{
    // Tests against the list itself, as the page count can be set from outside. Page 1 is list
    // entry 0.
    if (m_FileList.isEmpty() || m_CurrentFile < 1 || m_CurrentFile > quint32(m_FileList.size()))
        return QString();
    return QStringLiteral("file://") + m_Path + QLatin1Char('/') + m_FileList.at(int(m_CurrentFile) - 1);
}

QString TrainingMaterial_c::getName() const
{
    return mptr_Settings ? mptr_Settings->value(QStringLiteral("name")).toString() : QString();
}

QString TrainingMaterial_c::getVersion() const
{
    return mptr_Settings ? mptr_Settings->value(QStringLiteral("version")).toString() : QString();
}

// ---- Settings ----

uint TrainingMaterial_c::getFileTiming() const
{
    return m_ptrSettings ? m_ptrSettings->getValue(keyFileShowTiming, 0).toUInt() : 0;
}

void TrainingMaterial_c::setFileTiming(uint seconds)
{
    // The new value waits in the settings until save(); discardModified() drops it.
    if (m_ptrSettings)
        m_ptrSettings->setValue(keyFileShowTiming, seconds);
    emit sig_FileTimingChanged();
}

void TrainingMaterial_c::save()
{
    if (m_ptrSettings) {
        m_ptrSettings->saveModified();
        m_ptrSettings->sync();
    }
    emit sig_TrainingMaterialChanged();
}

void TrainingMaterial_c::discardModified()
{
    if (m_ptrSettings) {
        m_ptrSettings->discardModified();
        // Set directly, because setTrainingLink would write the link into the settings again right
        // after the changes were dropped.
        m_TrainingLink = m_ptrSettings->getValue(keyTrainingLink, QString()).toString();
    }
    emit sig_TrainingLinkChanged();
}

bool TrainingMaterial_c::modified() const
{
    return m_ptrSettings && m_ptrSettings->getModified();
}

void TrainingMaterial_c::slot_LanguageChanged()
{
    // Only refreshes the files; the name map follows with the next buildTrainingNames.
    loadTrainingMaterials();
}

void TrainingMaterial_c::slot_SaveModified()
{
    save();
}

// ---- Training link ----

void TrainingMaterial_c::setTrainingLink(const QString &link)
{
    qDebug().noquote() << "TrainingMaterial_c::setTrainingLink link accepted: " << link;
    // The same link again causes no new image request and no signal.
    if (link == m_TrainingLink)
        return;
    qDebug().noquote() << "TrainingMaterial_c::setTrainingLink set";
    // Must be set before the image is requested, since getIsTessary reads it to choose the colour.
    m_TrainingLink = link;
    if (m_ptrSettings)
        m_ptrSettings->setValue(keyTrainingLink, link);
    // Blue marks a Tessary link, black any other. The worker thread makes the image later, so the
    // signal below announces the link, and the one passed on from QRCode announces the finished
    // image.
    QRCode.generateCode(link, m_TrainingLinkImage, getIsTessary() ? QColor(Qt::blue) : QColor(Qt::black));
    emit sig_TrainingLinkChanged();
}

// Whether the link holds more than blanks. The held link keeps its blanks;
// one made of blanks only is cleared.
bool TrainingMaterial_c::getTrainingLinkExists()
{
    // Works on a copy: " a b" counts as a link and is kept with its blanks, while "   " is
    // cleared. Only spaces are removed, so a tab counts as content. The clearing is why this
    // getter is not const.
    QString stripped = m_TrainingLink;
    stripped.remove(QLatin1Char(' '));
    if (stripped.isEmpty())
        m_TrainingLink.clear();
    return !stripped.isEmpty();
}

bool TrainingMaterial_c::getIsTessary() const
{
    // The address may stand anywhere in the link, in upper or lower case.
    return m_TrainingLink.contains(m_TessaryAddress, Qt::CaseInsensitive);
}
