#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class QFileSystemWatcher;

// The updater's own USB stick manager: watches "/media/", tells whether a
// stick is mounted on "/media/usb", repairs a broken mount by resetting the
// USB hub "2-1" (the check and the repair are StickMount's, as in the
// display program), and reports the stick's coming and going to the window.
class USB_Manager_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool usbStickPresent READ isUSBStickPresent NOTIFY sig_USBStickStateChanged)
public:
    // Runs fn once, ms milliseconds later, in the GUI thread (while context lives).
    using Scheduler = std::function<void(int ms, QObject *context, std::function<void()> fn)>;

    explicit USB_Manager_c(QObject *parent = nullptr);

    void init();
    bool isUSBStickPresent() const;
    bool mountpointIsBroken();
    bool doStartupCheck();

    QStringList devices() const { return m_devices; }

    // Timers take their time from here; tests put a clock of their own.
    static void setScheduler(Scheduler scheduler);

public slots:
    void checkResetUsbHub();
    void doDeviceChanged(bool initializing);
    void deviceChanged();
    void deviceChangedInit();
    void slot_USBStickStateChanged(const QUrl &devicePath);

signals:
    void deviceCreated(const QUrl &devicePath);
    void deviceRemoved(const QUrl &devicePath);
    void sig_USBStickStateChanged();

private:
    QUrl deviceUrl() const;
    QString mountPath() const; // "/media/usb"
    static void schedule(int ms, QObject *context, std::function<void()> fn);

    QFileSystemWatcher *m_watcher = nullptr;
    QString m_mountParentFolder;
    QString m_mountFolder;
    QString m_changedPath;
    QStringList m_devices;
};
