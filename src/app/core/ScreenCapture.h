#pragma once

#include "Seam.h"

#include <QObject>
#include <QString>

#include <functional>

class QQuickWindow;

// Pictures of the display: grabs the main window to a JPEG in the working
// screenshots folder, named after the screen that was showing, and keeps that
// folder under FOLDER_LIMIT_BYTES. QML: context property "ScreenCapture".
// GUI thread only.
class ScreenCapture_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool filesExist READ getFileExisting NOTIFY sig_FilesExistChanged)

public:
    static constexpr qint64 FOLDER_LIMIT_BYTES = 26214400; // 25 MiB
    // The start-up check gives up measuring after this long and removes the folder.
    static constexpr int INITIAL_CHECK_TIMEOUT_MS = 30000;

    // What the start-up check asks of the system monitor; empty means absent.
    struct Services {
        Seam_c<void()> stopWatchDawg{"ScreenCapture.stopWatchDawg <- system supervision"};
        Seam_c<void()> startWatchDawg{"ScreenCapture.startWatchDawg <- system supervision"};
    };

    explicit ScreenCapture_c(QObject *parent = nullptr);

    void setServices(const Services &services) { m_services = services; }
    // The window to grab (the main view); main sets it when it creates it.
    void setWindow(QQuickWindow *window) { m_window = window; }

    // True when the screenshots folder holds at least one regular file.
    Q_INVOKABLE bool getFileExisting() const;

    // Start-up: removes the whole folder when it has grown past the limit.
    void initialCheckAndCleanUpScreenShotFolder();
    // Removes the oldest pictures until the folder is under the limit; the
    // newest file always stays.
    void checkAndCleanUpScreenShotFolder(const QString &folder);

    // Number the next picture gets (1 after every start).
    int fileCount() const { return m_FileCount; }

public slots:
    // One picture of the window: <screen file without ".qml">_<n>.jpg.
    void takePic(const QString &screenFilename);

signals:
    void sig_FilesExistChanged();

private:
    QString folder() const;

    int m_FileCount = 1;
    QQuickWindow *m_window = nullptr;
    Services m_services;
};

extern ScreenCapture_c ScreenCapture;
