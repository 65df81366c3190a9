#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

class checksum;

// The updater's worker: the tag check and the installation, run in a thread
// of their own (the object is moved there; it is not a thread itself). It
// touches nothing of the interface object and reports only through signals.
class Update_Thread : public QObject
{
    Q_OBJECT
public:
    explicit Update_Thread(const QString &mountPoint, QObject *parent = nullptr);
    ~Update_Thread() override;

    // Rewrites the application partition with the package; 0 when every
    // step succeeded, else the status of the step that failed. Nothing is
    // changed unless the whole package passed its check first.
    int updateApplication(const QString &fileName, const QString &folder);
    // Signals the processes that use the device (15, or 9 when force);
    // returns how many were signalled.
    int killOffProcesses(const QString &device, bool force);

    // Process ids in "fuser" output: every field that reads as a decimal
    // number. Ids 0 and 1, self and parent are never among them.
    static QList<qint64> parseProcessIds(const QByteArray &output, qint64 self, qint64 parent);

    // Names and paths that the target's fixed buffers could not hold are
    // refused, never cut.
    static bool fitsNameLimit(const QString &text);

    static const QString ApplicationPartition; // "/dev/mmcblk3p4"
    static const QString UnpackFolder;         // "/mnt"

public slots:
    void update_firmware(const QString &fileName, const QString &folder);
    void validate_upgrade(const QString &filePath, const QString &passwordPath, const QByteArray &key);

signals:
    void update_is_valid(int status);
    void application_update_status(const QString &status);
    void application_error_status(bool status);
    void application_progress_update(int32_t percent_complete);
    void update_complete(bool status);
    void finished();

private:
    bool mountPointMounted() const;
    void report(const QString &status); // logged and emitted
    // The whole check of the package (tag, gzip, archive, room); logs why
    // it fails.
    bool packageAcceptable(const QString &filePath, const QString &passwordPath, const QByteArray &key);

    checksum *m_checksum;
    QString m_mountPoint;
    // What the tag check accepted; the installation checks it again.
    QString m_checkedTagFile;
    QByteArray m_checkedKey;
};
