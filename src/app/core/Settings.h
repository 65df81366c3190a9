#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QMutex;
class QSettings;
class QTextCodec;

// One INI settings file with its shipped defaults and an optional scratch
// copy that receives edits until they are saved or discarded. All stores of
// the process share one recursive mutex.
class Settings_c : public QObject
{
    Q_OBJECT
public:
    explicit Settings_c(bool ScratchEnable, QObject *parent = nullptr);
    Settings_c(bool ScratchEnable, const QString &MachinePath, const QString &ProjectPath, QObject *parent = nullptr);
    ~Settings_c() override;

    static QMutex *settingMutexGet();
    // Replaces targetPath by a copy of sourcePath (a file or a resource) in
    // one rename, so a power cut leaves the old or the new file, never none.
    // Flush::Now flushes the copy to the card before the rename. Flush::Later
    // leaves that to one flush of the file systems on a thread of its own,
    // soon after (one for all the copies made meanwhile): for a copy that
    // can be made again from the same source, such as a store's working file
    // or scratch copy made from its defaults or an installed program, where
    // a power cut before that flush leaves the old file or an empty one,
    // which the next start sets aside or replaces from the same source (a
    // first start makes dozens of them: a flush each is seconds on a busy
    // card).
    enum class Flush { Now, Later };
    static bool replaceFile(const QString &sourcePath, const QString &targetPath, Flush flush = Flush::Now);
    // Whether a settings file is there to be used. A file that holds
    // nothing usable (zero bytes, not a file, or it cannot be opened) counts
    // as missing, so its owner writes its defaults: it is moved aside to the
    // path + "-bad" (replacing an older one there) and the move is logged.
    // Every store that gets defaults when its file is missing asks this.
    static bool usableFileExists(const QString &path);

    // The one damaged-store path of every INI store of the program, asked
    // before the store is opened. A file that holds nothing usable is set
    // aside as usableFileExists does (STORE_FILE_MISSING: the owner writes
    // its defaults). A damaged one (fileLooksDamaged) is kept byte for byte
    // as "<file>.corrupt" with one error-log line, and rewritten from what
    // the INI reader could read of it, so every readable value stays and the
    // file is sound again (STORE_FILE_REPAIRED; the owner completes the keys
    // it lacks as usual). `consequence` ends the log line.
    enum enum_StoreFile { STORE_FILE_MISSING = 0, STORE_FILE_SOUND, STORE_FILE_REPAIRED };
    static enum_StoreFile checkStoreFile(const QString &path, const QString &consequence = QString());

    // Keys filled in one go (an owner completing its defaults at start-up):
    // while a Batch of the store lives, setValue changes the file in memory
    // only and saveModified is put off; when the outermost Batch ends, the
    // file is written once and, when a save was asked for meanwhile, the
    // store saved once (forced when any was), as saveModified does (its
    // failure is logged and signalled then). A save put off returns true.
    // One thread's scope, on the store's own thread.
    class Batch
    {
    public:
        explicit Batch(Settings_c &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Settings_c &m_store;
    };

    Q_INVOKABLE bool loadSettings(const QString &fileBaseName, const QString &templateName = QString());
    Q_INVOKABLE QVariant getValue(const QString &Key, const QVariant &defaultValue) const;
    Q_INVOKABLE QVariant getValue(const QString &Key) const { return getValue(Key, QVariant(0)); }
    Q_INVOKABLE void setValue(const QString &Key, const QVariant &Data);
    Q_INVOKABLE bool exists(const QString &Key) const;
    void removeKeyRecursive(const QString &key);
    void createNewKeyRecursive(const QString &key, const QMap<QString, QString> &keyValuePairs, const QString &oldKey);
    void renameKeyRecursive(const QString &name, const QString &oldName);
    QStringList childKeysResursive(const QString &path, const QString &key) const;
    QStringList childGroups() const;
    QStringList allKeysRecursive() const;
    void beginGroup(const QString &Key);
    void endGroup();
    Q_INVOKABLE void sync();
    // False when the edits could not be put in force: they stay in the
    // scratch copy, the store stays modified and sig_SettingsSaveFailed() is
    // emitted.
    Q_INVOKABLE bool saveModified(bool forceSave = false);
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool getModified() const { return m_Modified; }
    Q_INVOKABLE bool specificSettingModified(const QString &Key) const;
    Q_INVOKABLE QVariant specificSettingModifiedValue(const QString &Key) const;
    Q_INVOKABLE QString fileName() const { return m_FileBaseName; }

    // The last loadSettings found the working file damaged (binary bytes,
    // text that is not UTF-8, a cut last line, a line the INI reader
    // refuses). The file was kept as "<file>.corrupt" and an error-log line
    // written; the store then completed it from its defaults as usual.
    bool wasDamaged() const { return m_Damaged; }
    static bool fileLooksDamaged(const QString &path);

    QString workingFilePath() const { return m_FilePath; }
    QString defaultFilePath() const { return m_DefaultPath; }
    QString scratchFilePath() const { return m_ScratchPath; }

signals:
    void sigKeyCreated(QString Key, QVariant Data);
    void sigModifiedChanged();
    void sig_SettingsChanged();
    void sig_SettingsSaveFailed();

private:
    QSettings *active() const;
    QSettings *openIni(const QString &path);
    void loadDefaults();
    bool commitScratch();

    QString m_MachinePath;
    QString m_DefaultSettingsPath;
    QSettings *m_Settings = nullptr;
    QSettings *m_ScratchPad = nullptr;
    QSettings *m_Default = nullptr;
    QString m_FileBaseName;
    QString m_FilePath;
    QString m_DefaultPath;
    QString m_ScratchPath;
    const bool m_ScratchPadEnable;
    bool m_Modified = false;
    bool m_Damaged = false;
    int m_batchDepth = 0;
    bool m_batchSave = false;  // a saveModified put off by a Batch
    bool m_batchForce = false; // ... with forceSave
    QTextCodec *m_codec = nullptr;
};
