#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;

// File operations on the USB stick for the screens and the import and export
// engine: make folders, copy, append, write a header line. Every operation is
// synchronous, runs in the caller's thread (the GUI thread) and accepts
// folders as paths or as "file://" URLs. Operations that need the stick do
// nothing and return false without one. The result of the last operation is
// kept for getLastResult(); it always describes the operation itself, never
// a folder made on the way.
class USB_IO_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isUSBStickPresent READ isUSBStickPresent NOTIFY isUSBStickPresentChanged)
public:
    explicit USB_IO_c(QObject *parent = nullptr);
    ~USB_IO_c() override;

    // Whether a stick is mounted. The USB manager installs its own source;
    // the default asks for a mounted volume at the mount point and, below a
    // development root, for the mount folder itself (it stands in for the
    // stick there).
    using PresenceSource = bool (*)();
    static void setPresenceSource(PresenceSource source);

    Q_INVOKABLE bool isUSBStickPresent() const;
    bool getLastResult() const { return m_LastResult; }

    // Until the USB manager reports sticks, the service looks at the
    // presence every intervalMs itself and relays each change as the
    // manager would (onDeviceCreated / onDeviceRemoved). Start-up calls it.
    static constexpr int PRESENCE_POLL_MS = 1000;
    void watchPresence(int intervalMs);

    // The path taken unchanged (no URL prefix removal).
    Q_INVOKABLE bool fileExists(const QString &filepath) const;
    // Creates whichever of the two folders is missing (with parents). The
    // result is that of the last creation made, false when none was needed;
    // a "file://" destination is always (re)made, so true when it exists.
    Q_INVOKABLE bool makePathExist(const QString &pathFrom, const QString &pathTo, bool checkUSBPresent = true);
    // pathFrom/filename to pathTo/filename, replacing the target.
    Q_INVOKABLE bool copyFile(const QString &filename, const QString &pathFrom, const QString &pathTo);
    // Appends the lines of pathFrom/filename to pathTo/filename, or copies
    // the file when the target does not exist yet.
    Q_INVOKABLE bool appendFile(const QString &filename, const QString &pathFrom, const QString &pathTo,
                                bool checkUSBPresent = true);
    // Copies every plain file of pathFrom (no subfolders) into pathTo,
    // replacing targets, in listing order; the first failed copy ends it
    // (the copies made stay). False without files or without the folders.
    Q_INVOKABLE bool copyDir(const QString &pathFrom, const QString &pathTo);
    // The folder tree: every subfolder first (the first failing one ends
    // it), then the folder's own files through copyDir. A level without
    // files of its own therefore reports failure after its subfolders were
    // copied; callers that copy trees of folders judge the levels they mean.
    Q_INVOKABLE bool copyDirRecursive(const QString &fromBasePath, const QString &toBasePath);
    // Creates path/filename holding the header and a line feed; an existing
    // file is left as it is. No stick test.
    Q_INVOKABLE void addHeader(const QString &filename, const QString &path, const QString &header);

public slots:
    // The USB manager's reports, relayed to the screens.
    void onDeviceCreated(const QUrl &devicePath);
    void onDeviceRemoved(const QUrl &devicePath);

signals:
    void deviceCreated(QUrl devicePath);
    void deviceRemoved(QUrl devicePath);
    void isUSBStickPresentChanged();

private:
    static QString withoutPrefix(const QString &path);
    static QString join(const QString &folder, const QString &filename);
    static void flushFileSystems();

    bool m_LastResult = false;
    QTimer *m_presenceTimer = nullptr;
    bool m_presentSeen = false;
};

extern USB_IO_c USBStick;
