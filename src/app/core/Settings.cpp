#include "Settings.h"

#include "ErrorLog.h"

#include "AppPaths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cstdio>

#include <unistd.h>

Settings_c::Settings_c(bool ScratchEnable, QObject *parent)
    : Settings_c(ScratchEnable, AppPaths.settingsIniWorkingGet(false), AppPaths.settingsIniDefault(), parent)
{
}

Settings_c::Settings_c(bool ScratchEnable, const QString &MachinePath, const QString &ProjectPath, QObject *parent)
    : QObject(parent)
    , m_MachinePath(MachinePath)
    , m_DefaultSettingsPath(ProjectPath)
    , m_ScratchPadEnable(ScratchEnable)
    , m_codec(QTextCodec::codecForName("UTF-8"))
{
}

Settings_c::~Settings_c() = default;

QMutex *Settings_c::settingMutexGet()
{
    static QMutex *mutex = new QMutex(QMutex::Recursive);
    return mutex;
}

QSettings *Settings_c::active() const
{
    return m_ScratchPadEnable && m_ScratchPad ? m_ScratchPad : m_Settings;
}

QSettings *Settings_c::openIni(const QString &path)
{
    auto *s = new QSettings(path, QSettings::IniFormat, this);
    s->setIniCodec(m_codec);
    return s;
}

// Replaces targetPath by a copy of sourcePath in one rename, so a power cut
// leaves either the old or the new file, never none.
namespace {
// Writes bytes to a new file beside targetPath and renames it over
// targetPath, without waiting for the card; the new file's name ends in
// the target's name and a dot and a tag, which start-up's clean-up of
// "*.ini.*" and "*.dat.*" copies removes when a power cut left one.
bool renameIntoPlace(const QByteArray &bytes, const QString &targetPath)
{
    QTemporaryFile file(targetPath + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    // The mode the file had, or the one a new file gets (the temporary
    // file's own is the owner's only).
    const QFileInfo target(targetPath);
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        QFile::remove(file.fileName());
        return false;
    }
    AppPaths_c::flushFileSystemsInBackground();
    return true;
}
} // namespace

bool Settings_c::replaceFile(const QString &sourcePath, const QString &targetPath, Flush flush)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // A target that already holds these bytes is left alone: most starts
    // copy a working file over a scratch copy that has not changed, and a
    // write (with its flush to the card) would only wear it.
    QFile current(targetPath);
    if (current.size() == bytes.size() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    const QDateTime before = current.exists() ? QFileInfo(targetPath).lastModified() : QDateTime();
    current.close();
    if (flush == Flush::Later) {
        if (!renameIntoPlace(bytes, targetPath))
            return false;
    } else {
        QSaveFile target(targetPath);
        if (!target.open(QIODevice::WriteOnly))
            return false;
        if (target.write(bytes) != bytes.size()) {
            target.cancelWriting();
            return false;
        }
        if (!target.commit())
            return false;
    }
    // Qt's settings cache re-reads a file only when its size or time has
    // Qt's settings cache re-reads a file only when its size or time has
    // changed; the file system's clock moves in ticks of some milliseconds,
    // so new bytes of the old length written within one tick would go
    // unseen. The time is moved on by a millisecond where it did not move.
    if (before.isValid() && QFileInfo(targetPath).lastModified() <= before) {
        QFile replaced(targetPath);
        if (replaced.open(QIODevice::ReadWrite))
            replaced.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
    }
    return true;
}

bool Settings_c::usableFileExists(const QString &path)
{
    QString fault;
    QString outcome;
    {
        QMutexLocker lock(settingMutexGet());
        const QFileInfo info(path);
        if (!info.exists())
            return false;
        if (!info.isFile()) {
            fault = QStringLiteral("is not a file");
        } else if (info.size() == 0) {
            fault = QStringLiteral("is empty");
        } else {
            QFile file(path);
            // A file that opens but is damaged inside is not set aside
            // here: loadSettings keeps a copy and refills it from its
            // defaults, so the readable part of an operator's store stays.
            if (!file.open(QIODevice::ReadOnly))
                fault = QStringLiteral("cannot be read: ") + file.errorString();
        }
        if (fault.isEmpty())
            return true;

        // The name keeps clear of "*.ini" (a folder of stores lists those)
        // and of "*.ini.*" (temporary copies, removed at start).
        const QString aside = path + QStringLiteral("-bad");
        const QFileInfo old(aside);
        if (old.isDir() && !old.isSymLink())
            QDir(aside).removeRecursively();
        else if (old.exists() || old.isSymLink())
            QFile::remove(aside);
        if (QDir().rename(path, aside))
            outcome = QStringLiteral(", kept as ") + aside;
        else if (QFile::remove(path))
            outcome = QStringLiteral(", could not be kept aside and was removed");
        else
            outcome = QStringLiteral(", could be neither kept aside nor removed");
    }
    const QString text = QStringLiteral("Settings file ") + path + QLatin1Char(' ') + fault
                         + QStringLiteral(": taken as missing, its defaults are written") + outcome;
    qWarning().noquote() << text;
    ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_WARNING);
    return false;
}

bool Settings_c::loadSettings(const QString &fileBaseName, const QString &templateName)
{
    QMutex *lock = settingMutexGet();
    lock->lock();

    m_FileBaseName = fileBaseName;
    m_FileBaseName.remove(QStringLiteral(".ini"));
    m_FilePath = m_MachinePath + m_FileBaseName + QStringLiteral(".ini");
    m_DefaultPath = templateName.isEmpty() ? m_DefaultSettingsPath + m_FileBaseName + QStringLiteral("_default.ini")
                                           : m_DefaultSettingsPath + templateName;
    if (!QDir(m_MachinePath).exists())
        QDir().mkpath(m_MachinePath);
    // An empty or unreadable working file is one without "Version": it goes
    // aside and the store is rebuilt as for a missing file. A damaged one is
    // rewritten sound from what could be read, before the scratch copy is
    // made from it below.
    m_Damaged = checkStoreFile(m_FilePath) == STORE_FILE_REPAIRED;
    m_ScratchPath = m_ScratchPadEnable ? m_MachinePath + m_FileBaseName + QStringLiteral("_Scratch.ini") : QString();

    delete m_Default;
    delete m_Settings;
    delete m_ScratchPad;
    m_ScratchPad = nullptr;
    m_Default = openIni(m_DefaultPath);
    m_Settings = openIni(m_FilePath);

    bool rebuilt = false;
    const QString D = m_Default->value(QStringLiteral("Version")).toString();
    if (m_Settings->contains(QStringLiteral("Version"))) {
        const QString W = m_Settings->value(QStringLiteral("Version")).toString();
        if (W != D) {
            if (W == QLatin1String("-1")) {
                m_Settings->setValue(QStringLiteral("Version"), m_Default->value(QStringLiteral("Version")));
                m_Settings->sync();
            } else if (QFileInfo::exists(m_DefaultPath)) {
                qDebug() << "Settings_c::loadSettings, loading deafults";
                loadDefaults();
                rebuilt = true;
            }
        }
    } else {
        if (m_ScratchPadEnable && QFileInfo(m_ScratchPath).size() >= 1) {
            // A commit cut short: the scratch copy holds the newest settings.
            if (replaceFile(m_ScratchPath, m_FilePath)) {
                delete m_Settings;
                m_Settings = openIni(m_FilePath);
            }
            if (m_Settings->value(QStringLiteral("Version")).toString() != D) {
                loadDefaults();
                rebuilt = true;
            }
        } else {
            loadDefaults();
            rebuilt = true;
        }
    }

    if (!m_Settings->contains(QStringLiteral("Version")) && m_Settings->allKeys().isEmpty()
        && !QFileInfo::exists(m_FilePath)) {
        // A new store without defaults: its first file as the INI writer
        // writes it, flushed soon after (a power cut before leaves it missing
        // or empty, and the next start makes it again).
        delete m_Settings;
        if (!renameIntoPlace(QByteArrayLiteral("[General]\nVersion=0\n"), m_FilePath))
            qDebug() << "Settings_c::loadSettings - could not make" << m_FilePath;
        m_Settings = openIni(m_FilePath);
    }
    if (!m_Settings->contains(QStringLiteral("Version"))) {
        m_Settings->setValue(QStringLiteral("Version"), 0);
        m_Settings->sync();
    }

    const QStringList have = m_Settings->allKeys();
    for (const QString &key : m_Default->allKeys()) {
        if (!have.contains(key))
            m_Settings->setValue(key, m_Default->value(key));
    }
    m_Settings->sync();

    if (m_ScratchPadEnable) {
        // (Made again from the working file at every start.)
        if (!replaceFile(m_FilePath, m_ScratchPath, Flush::Later))
            qDebug() << "Settings_c::loadSettings - scratch copy fail" << m_ScratchPath;
        m_ScratchPad = openIni(m_ScratchPath);
    }
    m_Modified = false;
    emit sigModifiedChanged();

    m_Settings->sync();
    m_Default->sync();
    if (m_ScratchPad)
        m_ScratchPad->sync();
    lock->unlock();
    emit sig_SettingsChanged();
    return rebuilt;
}

Settings_c::enum_StoreFile Settings_c::checkStoreFile(const QString &path, const QString &consequence)
{
    if (!usableFileExists(path))
        return STORE_FILE_MISSING;
    QString line;
    {
        QMutexLocker lock(settingMutexGet());
        if (!fileLooksDamaged(path))
            return STORE_FILE_SOUND;
        const QString kept = path + QStringLiteral(".corrupt");
        const bool saved = replaceFile(path, kept);
        // What the reader makes of the damaged text, written back as the
        // INI writer writes it (through a temporary "*.ini.*" copy that a
        // start would clear away, renamed over the file in one step).
        QList<QPair<QString, QVariant>> values;
        {
            QSettings damaged(path, QSettings::IniFormat);
            damaged.setIniCodec("UTF-8");
            for (const QString &key : damaged.allKeys())
                values.append({key, damaged.value(key)});
        }
        const QString fresh = path + QStringLiteral(".rewrite");
        QFile::remove(fresh);
        {
            QSettings clean(fresh, QSettings::IniFormat);
            clean.setIniCodec("UTF-8");
            for (const auto &v : qAsConst(values))
                clean.setValue(v.first, v.second);
            clean.sync();
        }
        bool rewritten = false;
        if (values.isEmpty()) {
            // Nothing readable: an empty store, which its owner refills.
            QFile file(path);
            rewritten = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        } else {
            rewritten = replaceFile(fresh, path);
        }
        QFile::remove(fresh);
        line = QStringLiteral("Settings file %1 is damaged; %2, %3")
                   .arg(path, saved ? QStringLiteral("kept as ") + kept : QStringLiteral("no copy could be kept"),
                        rewritten ? QStringLiteral("rewritten from the %1 values that could be read").arg(values.size())
                                  : QStringLiteral("it could not be rewritten"));
        if (!consequence.isEmpty())
            line += QStringLiteral("; ") + consequence;
    }
    qCritical().noquote() << line;
    ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_ERROR);
    return STORE_FILE_REPAIRED;
}

bool Settings_c::fileLooksDamaged(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const QByteArray bytes = file.readAll();
    // The INI writer ends every line with a line feed and writes UTF-8 text.
    if (bytes.contains('\0') || !bytes.endsWith('\n'))
        return true;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return true;
    QSettings ini(path, QSettings::IniFormat);
    return ini.status() != QSettings::NoError;
}

void Settings_c::loadDefaults()
{
    if (!QFileInfo::exists(m_DefaultPath))
        return;
    delete m_Settings;
    m_Settings = nullptr;
    if (!replaceFile(m_DefaultPath, m_FilePath, Flush::Later))
        qDebug() << "Settings_c::loadDefaults - copy fail" << m_FilePath;
    m_Settings = openIni(m_FilePath);
    m_Settings->sync();
    m_Default->sync();
    if (m_ScratchPad)
        m_ScratchPad->sync();
}

QVariant Settings_c::getValue(const QString &Key, const QVariant &defaultValue) const
{
    QMutexLocker lock(settingMutexGet());
    QSettings *s = active();
    return s ? s->value(Key, defaultValue) : defaultValue;
}

Settings_c::Batch::Batch(Settings_c &store)
    : m_store(store)
{
    QMutexLocker lock(settingMutexGet());
    ++m_store.m_batchDepth;
}

Settings_c::Batch::~Batch()
{
    bool save = false;
    bool force = false;
    {
        QMutexLocker lock(settingMutexGet());
        if (--m_store.m_batchDepth > 0)
            return;
        if (QSettings *s = m_store.active())
            s->sync();
        save = m_store.m_batchSave;
        force = m_store.m_batchForce;
        m_store.m_batchSave = m_store.m_batchForce = false;
    }
    if (save)
        m_store.saveModified(force);
}

void Settings_c::setValue(const QString &Key, const QVariant &Data)
{
    QMutexLocker lock(settingMutexGet());
    QSettings *s = active();
    if (!s)
        return;
    const bool writeNow = m_batchDepth == 0;
    if (s->contains(Key)) {
        if (s->value(Key) != Data) {
            s->setValue(Key, Data);
            if (writeNow)
                s->sync();
            m_Modified = true;
            emit sigModifiedChanged();
        }
    } else {
        s->setValue(Key, Data);
        if (writeNow)
            s->sync();
        emit sigKeyCreated(Key, Data);
        m_Modified = true;
        emit sigModifiedChanged();
    }
    if (!m_ScratchPadEnable)
        emit sig_SettingsChanged();
}

bool Settings_c::exists(const QString &Key) const
{
    QMutexLocker lock(settingMutexGet());
    return active() && active()->contains(Key);
}

void Settings_c::removeKeyRecursive(const QString &key)
{
    {
        QMutexLocker lock(settingMutexGet());
        if (active())
            active()->remove(key);
        m_Modified = true;
    }
    emit sigModifiedChanged();
}

void Settings_c::createNewKeyRecursive(const QString &key, const QMap<QString, QString> &keyValuePairs, const QString &oldKey)
{
    {
        QMutexLocker lock(settingMutexGet());
        QSettings *s = active();
        if (!s)
            return;
        for (auto it = keyValuePairs.cbegin(); it != keyValuePairs.cend(); ++it) {
            QString k = it.key();
            if (!oldKey.isEmpty())
                k = k.mid(oldKey.size() + 1);
            s->setValue(key + QLatin1Char('/') + k, it.value());
        }
        s->sync();
        m_Modified = true;
    }
    emit sigModifiedChanged();
}

void Settings_c::renameKeyRecursive(const QString &name, const QString &oldName)
{
    const QStringList keys = childKeysResursive(oldName, oldName);
    QMap<QString, QString> values;
    for (const QString &k : keys)
        values.insert(k, getValue(k, 0).toString());
    removeKeyRecursive(oldName);
    createNewKeyRecursive(name, values, oldName);
    saveModified(false);
    sync();
}

QStringList Settings_c::childKeysResursive(const QString &path, const QString &key) const
{
    QMutexLocker lock(settingMutexGet());
    QStringList out;
    QSettings *s = active();
    if (!s)
        return out;
    s->beginGroup(key);
    for (const QString &k : s->childKeys())
        out << path + QLatin1Char('/') + k;
    for (const QString &g : s->childGroups())
        out << childKeysResursive(path + QLatin1Char('/') + g, g);
    s->endGroup();
    return out;
}

QStringList Settings_c::childGroups() const
{
    QMutexLocker lock(settingMutexGet());
    return active() ? active()->childGroups() : QStringList();
}

QStringList Settings_c::allKeysRecursive() const
{
    QMutexLocker lock(settingMutexGet());
    return active() ? active()->allKeys() : QStringList();
}

void Settings_c::beginGroup(const QString &Key)
{
    QMutexLocker lock(settingMutexGet());
    if (active())
        active()->beginGroup(Key);
}

void Settings_c::endGroup()
{
    QMutexLocker lock(settingMutexGet());
    if (active())
        active()->endGroup();
}

void Settings_c::sync()
{
    QMutexLocker lock(settingMutexGet());
    if (active())
        active()->sync();
}

// Makes the scratch file the working file with one atomic replace, then
// reopens both. A missing scratch file leaves the working file as it is.
bool Settings_c::commitScratch()
{
    delete m_Settings;
    m_Settings = nullptr;
    if (m_ScratchPad) {
        m_ScratchPad->sync();
        delete m_ScratchPad;
        m_ScratchPad = nullptr;
    }
    bool ok = true;
    if (!QFileInfo::exists(m_ScratchPath)) {
        qDebug() << "Settings_c::saveModified - scratch file missing, working file kept" << m_ScratchPath;
        ok = false;
        if (!replaceFile(m_FilePath, m_ScratchPath))
            qDebug() << "Settings_c::saveModified - copy fail";
    } else if (!replaceFile(m_ScratchPath, m_FilePath)) {
        qDebug() << "Settings_c::saveModified - rename fail";
        ok = false;
    }
    m_Settings = openIni(m_FilePath);
    m_ScratchPad = openIni(m_ScratchPath);
    m_Settings->sync();
    m_ScratchPad->sync();
    return ok;
}

bool Settings_c::saveModified(bool forceSave)
{
    QMutex *lock = settingMutexGet();
    lock->lock();
    if (m_batchDepth > 0) {
        m_batchSave = true;
        m_batchForce = m_batchForce || forceSave;
        lock->unlock();
        return true;
    }
    if (!m_ScratchPadEnable) {
        m_Modified = false;
        lock->unlock();
        emit sigModifiedChanged();
        return true;
    }
    if (!forceSave && !m_Modified) {
        lock->unlock();
        emit sigModifiedChanged();
        return true;
    }
    if (!commitScratch()) {
        // The edits stay in the scratch copy and the store stays modified,
        // so a later save can still put them in force.
        lock->unlock();
        const QString text = QStringLiteral("Settings_c::saveModified - save FAILED, edits kept in ") + m_ScratchPath;
        qWarning().noquote() << text;
        ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_ERROR);
        emit sig_SettingsSaveFailed();
        emit sigModifiedChanged();
        return false;
    }
    emit sig_SettingsChanged();
    m_Modified = false;
    lock->unlock();
    emit sigModifiedChanged();
    return true;
}

void Settings_c::discardModified()
{
    if (!m_ScratchPadEnable)
        return;
    {
        QMutexLocker lock(settingMutexGet());
        delete m_ScratchPad;
        m_ScratchPad = nullptr;
        if (!replaceFile(m_FilePath, m_ScratchPath))
            qDebug() << "Settings_c::discardModified - copy fail";
        m_ScratchPad = openIni(m_ScratchPath);
        m_ScratchPad->sync();
        m_Modified = false;
    }
    emit sigModifiedChanged();
}

bool Settings_c::specificSettingModified(const QString &Key) const
{
    QMutexLocker lock(settingMutexGet());
    if (!m_ScratchPadEnable || !m_ScratchPad || !m_Settings)
        return false;
    return m_ScratchPad->contains(Key) && m_Settings->contains(Key) && m_ScratchPad->value(Key) != m_Settings->value(Key);
}

QVariant Settings_c::specificSettingModifiedValue(const QString &Key) const
{
    if (!m_ScratchPadEnable)
        return QVariant(false);
    return m_ScratchPad ? m_ScratchPad->value(Key) : QVariant();
}
