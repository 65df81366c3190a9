/*
 * Holds the state of one update run in the fields of a single object, which QML reads through
 * properties and invokable getters. The inline setters only store their value and emit nothing, so
 * a view sees a new status or percentage when it calls the getter again. Work is asked for through
 * signals that carry all their data as arguments: paths and key for a validation, file name and
 * folder for an upgrade. Values behind CONSTANT properties have to be in place before QML first
 * reads them.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QThread;
class USB_Manager_c;
class Update_Thread;

// The package folder tables, filled by the interface object's constructor:
// index 0 "application", index 1 "application5_12_3".
extern QStringList ApplicationDirs;
// As the interface object's constructor fills the tables, they have to be constructed before
// myApplication_Updater; within one source file, that is the order of definition.
extern QStringList PasswordFilePaths;
extern QList<QByteArray> KeyStrings;
extern const QString APP_VERSION;

// The object the updater's window drives: the package found, the result of
// its check, the installation's progress, and the result file.
class update_GUI_interface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int UI_SCREEN_WIDTH READ screenWidth CONSTANT)
    Q_PROPERTY(int UI_SCREEN_HEIGHT READ screenHeight CONSTANT)
    Q_PROPERTY(bool rotateView READ rotateView CONSTANT)
    Q_PROPERTY(bool autoUpdate READ autoUpdate CONSTANT)
    Q_PROPERTY(QString version READ version NOTIFY sig_VersionSet)
    Q_PROPERTY(bool quelmLinkGateway READ quelmLinkGateway WRITE setQuelmLinkGateway)
    Q_PROPERTY(bool realUSBPresent READ realUSBPresent CONSTANT)
public:
    explicit update_GUI_interface(QObject *parent = nullptr);
    ~update_GUI_interface() override;

    // The USB manager that isUsbMounted asks (the program's global one).
    void setUsbManager(USB_Manager_c *manager) { m_usbManager = manager; }

    void init();

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    bool rotateView() const { return m_rotateView; }
    bool autoUpdate() const { return m_autoUpdate; }
    // APP_VERSION is const, so sig_VersionSet makes bindings read the text again but cannot bring
    // a different one.
    QString version() const { return APP_VERSION; }
    bool quelmLinkGateway() const { return m_quelmLinkGateway; }
    void setQuelmLinkGateway(bool present) { m_quelmLinkGateway = present; }
    bool realUSBPresent() const { return m_realUSBPresent; }
    // The property is CONSTANT, so QML does not evaluate a binding on it again: a value set after
    // the first read does not reach the view.
    void setRealUSBPresent(bool real) { m_realUSBPresent = real; }
    // This getter and the next two are not invokable, which keeps the password path, the key and
    // the folder to C++ callers.
    QString passwordFilePath() const { return m_passwordFilePath; }
    QByteArray key() const { return m_key; }
    QString applicationDir() const { return m_applicationDir; }

    // The answer comes in two parts, the bool and the name written through the reference, so test
    // the bool before using the name.
    bool findUpgradeFile(const QString &folder, const QString &pattern, QString &name);
    bool findUpgradeFileInFolder(const QString &folder, const QString &pattern, QString &name);
    bool verifyUpgradePasswordVersion(const QString &tagFilePath);

    Q_INVOKABLE int checkForApplication();
    Q_INVOKABLE void update_system();
    Q_INVOKABLE void set_update_valid(int valid);
    Q_INVOKABLE int get_update_valid() const { return m_updateValid; }
    // The argument tells of failure, not of completion: true is not the way to report a success.
    Q_INVOKABLE void set_update_complete(bool failed);
    Q_INVOKABLE bool get_update_complete() const { return m_updateComplete; }
    Q_INVOKABLE bool get_update_error() const { return m_updateError; }
    Q_INVOKABLE void clear_update_status();
    Q_INVOKABLE void set_application_update_status(const QString &status) { m_applicationUpdateStatus = status; }
    Q_INVOKABLE QString get_application_update_status() const { return m_applicationUpdateStatus; }
    Q_INVOKABLE void set_application_error_status(bool error) { m_applicationErrorStatus = error; }
    Q_INVOKABLE bool get_application_error_status() const { return m_applicationErrorStatus; }
    // Stored as given, without a clamp, so the caller keeps the number within the range its view
    // can draw.
    Q_INVOKABLE void set_application_progress_update(int percent) { m_applicationPercent = percent; }
    Q_INVOKABLE int application_get_percent() const { return m_applicationPercent; }
    Q_INVOKABLE void set_application_present(bool present) { m_applicationPresent = present; }
    // Returns the flag that set_application_present stores; there is no separate "available" state
    // to keep in step.
    Q_INVOKABLE bool get_update_available() const { return m_applicationPresent; }
    Q_INVOKABLE QString get_application_name() const { return m_applicationName; }
    Q_INVOKABLE QString get_application_path() const { return m_applicationPath; }
    Q_INVOKABLE QString get_application_shortpath() const { return m_applicationShortPath; }
    Q_INVOKABLE void set_usbMountpoint(const QString &mountPoint) { m_usbMountpoint = mountPoint; }
    Q_INVOKABLE QString get_usbMountpoint() const { return m_usbMountpoint; }
    Q_INVOKABLE void set_rotation(bool rotate);
    Q_INVOKABLE bool isUsbMounted() const;
    Q_INVOKABLE QString get_current_version() const;
    Q_INVOKABLE QString softwareReleaseNotesGet() const;
    Q_INVOKABLE bool isQUELMGatewayPresent() const;
    Q_INVOKABLE void exitUpdaterApplication();

    // Reads whether the result file holds exactly "pending".
    static bool resultIsPending();

signals:
    void sig_VersionSet();
    void application_report_present(bool present);
    void application_report_fname(const QString &name);
    // Over a queued connection to another thread the arguments are copied, so any type added here
    // must be known to Qt's meta-type system, as QString and QByteArray are.
    void request_validate_upgrade(const QString &filePath, const QString &passwordPath, const QByteArray &key);
    void request_firmware_upgrade(const QString &fileName, const QString &folder);

private:
    QString m_applicationName;
    QString m_applicationPath;
    QString m_applicationDir;
    QString m_applicationShortPath;
    QString m_passwordFilePath;
    QByteArray m_key;
    bool m_realUSBPresent = true;
    int m_applicationPercent = 0;
    bool m_applicationErrorStatus = false;
    bool m_updateComplete = false;
    bool m_updateError = false;
    bool m_applicationPresent = false;
    bool m_autoUpdate = false;
    bool m_quelmLinkGateway = false;
    int m_updateValid = 0;
    QString m_applicationUpdateStatus;
    // Both pointers turn null by themselves when their object is destroyed, for example through
    // deleteLater, so test them before each use.
    QPointer<QThread> m_thread;
    QPointer<Update_Thread> m_worker;
    bool m_rotateView = false;
    QString m_usbMountpoint = QStringLiteral("/media/usb");
    // 1280 x 800 is the starting size; the class declares no setter for it.
    int m_screenWidth = 1280;
    int m_screenHeight = 800;
    // Null until setUsbManager is called; a plain pointer, so the manager has to outlive its use
    // here.
    USB_Manager_c *m_usbManager = nullptr;
};

// The program's global USB manager and interface object.
extern USB_Manager_c USBManager;
extern update_GUI_interface myApplication_Updater;
