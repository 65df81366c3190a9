#pragma once

#include "Seam.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The access level of the display and the four-digit codes of the service
// keypad: level codes, the answer codes of the vend-pricing, free-vend and
// scheduler screens, and command mode, in which each further code is a
// command for another part of the system.
//
// The code values are installation settings ("AccessCodes/<name>" in the
// installation file), never constants of the program; they are never shown or
// logged, and QML knows the names only.
class Password_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(enum_accessLevel accessLevel READ accessLevel NOTIFY accessLevelChanged)
    Q_PROPERTY(bool commandMode READ commandMode NOTIFY commandModeChanged)
    Q_PROPERTY(bool demoMode READ demoMode NOTIFY applicationModeChanged)
    Q_PROPERTY(bool autoBrewMode READ autoBrewMode NOTIFY applicationModeChanged)
    Q_PROPERTY(bool factoryModeReq READ factoryModeReqGet NOTIFY factoryModeReqChanged)
    Q_PROPERTY(bool freeVendPasswordCorrect READ freeVendPasswordCorrect WRITE setFreeVendPasswordCorrect NOTIFY signalfreeVendPasswordEnteredChanged)
    Q_PROPERTY(bool vendPricingPasswordCorrect READ vendPricingPasswordCorrect WRITE setVendPricingPasswordCorrect NOTIFY signalVendPricingPasswordCorrectChanged)
    Q_PROPERTY(bool schedulerPasswordCorrect READ schedulerPasswordCorrect WRITE setSchedulerPasswordCorrect NOTIFY signalSchedulerPasswordChanged)
    Q_PROPERTY(int lastAccessLevel READ getPrevAccessLevel NOTIFY accessLevelChanged)

public:
    enum enum_accessLevel {
        CUSTOMER = 0,
        SERVICE = 1,
        CONTENT_CREATE = 2,
        TECHNICIAN = 3,
        CLONE_CALIBRATION = 4,
        CLONE_DATA = 5,
        RECIPE_DEVELOPMENT = 6,
        FACTORY = 7,
        ENGINEERING = 8,
    };
    Q_ENUM(enum_accessLevel)

    // The named codes. The enumerators are names (table positions), not the
    // code values.
    enum enum_Passwords {
        PASSWORD_SERVICE,
        PASSWORD_CONTENT_CREATE,
        PASSWORD_TECHNICIAN,
        PASSWORD_CLONE_CALIB,
        PASSWORD_CLONE_DATA,
        PASSWORD_RECIPE_DEVELOPMENT,
        PASSWORD_ENGINEERING,
        PASSWORD_COMMAND,
        PASSWORD_FREE_VEND,
        PASSWORD_VEND_PRICING,
        PASSWORD_SCHEDULER,
        PASSWORD_AUTOBREW,
        PASSWORD_DEMOMODE,
        PASSWORD_FACTORY,
        PASSWORD_FACTORY_TEST,
        PASSWORD_MODEL_CHANGE_208V_STEP1,
        PASSWORD_SERIAL_NUMBER_CHANGE_STEP1,
        PASSWORD_COMMAND_DELETE_STEP1,
        PASSWORD_COMMAND_DELETE_EVENT_DB,
        PASSWORD_COMMAND_DELETE_STATISTICS_DB,
        PASSWORD_COMMAND_DELETE_QUELMLINK_DB,
        PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB,
        PASSWORD_PRODUCT_HEADER_KM00,
        PASSWORD_PRODUCT_HEADER_QZ00,
        PASSWORD_PRODUCT_HEADER_DV00,
        PASSWORD_COMMAND_PACKAGE,
        PASSWORD_COMMAND_PACK_SOFT,
        PASSWORD_COMMAND_CARE_RESET,
        PASSWORD_COMMAND_ENABLE,
        PASSWORD_COMMAND_ENABLE_QUELMLINK_DEACTIVATE,
        PASSWORD_COMMAND_ENABLE_QUELMLINK_DISABLE_DBLOG,
        PASSWORD_COMMAND_ENABLE_QUELMLINK_ENABLE_DBLOG,
        PASSWORD_COMMAND_ENABLE_UINAV_DISABLE_LOG,
        PASSWORD_COMMAND_ENABLE_UINAV_ENABLE_LOG,
        PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_ENABLE,
        PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_DISABLE,
        PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE,
        PASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE,
        PASSWORD_COMMAND_ENABLE_SERVICE_DEBUG_MODE,
        PASSWORD_COMMAND_DISABLE_SERVICE_DEBUG_MODE,
        PASSWORD_COMMAND_IO_BAUD_RATE_ENABLE,
        PASSWORD_COMMAND_IO_BAUD_RATE_TAMLOW_IO,
        PASSWORD_COMMAND_IO_BAUD_RATE_DRAVEL_IO,
        PASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN,
        PASSWORD_COMMAND_ENABLE_LIGHTING_CONTROL,
        PASSWORD_COMMAND_DISABLE_LIGHTING_CONTROL,
        PASSWORD_HACK,
        PASSWORD_MAX
    };
    Q_ENUM(enum_Passwords)

    using Action = std::function<void()>;
    using CodeAction = std::function<void(quint16 code)>;

    explicit Password_c(QObject *parent = nullptr);
    ~Password_c() override;

    // Reads the code table from the installation settings.
    void init();
    // The installation-settings key of a code ("AccessCodes/PASSWORD_SERVICE").
    static QString settingKey(enum_Passwords name);

    Q_INVOKABLE void passwordEntered(ushort value);
    Q_INVOKABLE void commandModeClear();
    Q_INVOKABLE void setAccessLevelDefault();
    Q_INVOKABLE void freeVendPasswordEntered(ushort value);
    Q_INVOKABLE void vendPricingPasswordEntered(ushort value);
    Q_INVOKABLE void exitSchedulerPasswordEntered(ushort value);

    void setAccessLevel(enum_accessLevel level);
    enum_accessLevel accessLevel() const { return m_accessLevel; }
    int getPrevAccessLevel() const { return m_prevAccessLevel; }
    bool commandMode() const { return m_commandModeActive; }
    bool demoMode() const { return m_demoModeSource ? m_demoModeSource() : false; }
    bool autoBrewMode() const { return m_autoBrewSource ? m_autoBrewSource() : false; }
    bool factoryModeReqGet() const { return m_factoryModeReq; }
    bool get4DigitTestPinEnabled() const { return m_4DigitTestPinEnabled; }

    bool freeVendPasswordCorrect() const { return m_freeVendPasswordCorrect; }
    void setFreeVendPasswordCorrect(bool correct);
    bool vendPricingPasswordCorrect() const { return m_vendPricingPasswordCorrect; }
    void setVendPricingPasswordCorrect(bool correct);
    bool schedulerPasswordCorrect() const { return m_schedulerPasswordCorrect; }
    void setSchedulerPasswordCorrect(bool correct);

    // A code sequence for command mode; an equal sequence is replaced.
    void registerCommandAction(const QList<int> &codes, Action action);

    // The debug-console command "^password ": the codes of the line, in
    // order, then command mode off.
    void consoleCommand(const QString &argument);

    // Seams to the services a level change and the commands reach; each
    // owner connects its own when it is built.
    // Process watchdog, stopped before and started after a level change.
    void setWatchDogControl(Action stop, Action start);
    // Record of a technician access.
    void setTechnicianAccessAction(Action action);
    // Read-outs of the demo-mode and auto-brew services.
    void setApplicationModeSources(std::function<bool()> demoModeActive, std::function<bool()> autoBrewEnabled);
    // What a command code does in command mode (first-level codes and the
    // second steps of delete, software package, I/O board and enable).
    void setCommandAction(enum_Passwords code, Action action);
    // Second steps that take the typed code itself: the model change
    // (PASSWORD_MODEL_CHANGE_208V_STEP1, for the 208 V input), the serial
    // number (PASSWORD_SERIAL_NUMBER_CHANGE_STEP1) and the debug-print
    // switch (PASSWORD_HACK).
    void setCodeAction(enum_Passwords firstStep, CodeAction action);
    // Owner of a database that a delete command removes: asked to close it
    // before its files go.
    void setDatabaseCloseAction(enum_Passwords deleteCode, Action close);

signals:
    void invalidPasswordEntered();
    void accessLevelChanged();
    void commandModeChanged();
    void applicationModeChanged();
    void factoryModeReqChanged();
    void hiddenInAdvancedMode();
    void signalfreeVendPasswordEnteredChanged();
    void signalVendPricingPasswordCorrectChanged();
    void signalSchedulerPasswordChanged();

private slots:
    void fireHiddenInAdvancedMode();

private:
    void commandModeExecute(quint16 code);
    bool is(quint16 value, enum_Passwords name) const;
    bool runAction(enum_Passwords code);
    void firstLevelCommand(quint16 code);
    bool secondStep(quint16 code);
    void deleteDatabaseFiles(enum_Passwords code, const QStringList &fileNames);

    bool m_commandModeActive = false;
    enum_accessLevel m_accessLevel = CUSTOMER;
    enum_accessLevel m_prevAccessLevel = CUSTOMER;
    bool m_factoryModeReq = false;
    bool m_modelChangeActive = false;
    bool m_serialNumberChangeActive = false;
    bool m_commandDeleteActive = false;
    bool m_commandPackageActive = false;
    bool m_commandEnableActive = false;
    bool m_commandIOBaudActive = false;
    bool m_freeVendPasswordCorrect = false;
    bool m_vendPricingPasswordCorrect = false;
    bool m_commandHackActive = false;
    bool m_schedulerPasswordCorrect = false;
    bool m_4DigitTestPinEnabled = false;
    QList<int> m_command;
    QHash<QList<int>, Action> m_commandActions;

    int m_codes[PASSWORD_MAX]; // -1: not configured
    Seam_c<void()> m_watchDogStop{"Password.watchDogControl <- system supervision"};
    Seam_c<void()> m_watchDogStart{"Password.watchDogControl <- system supervision"};
    Seam_c<void()> m_technicianAccess{"Password.technicianAccessAction <- care and cleaning"};
    Seam_c<bool()> m_demoModeSource{"Password.demoModeSource <- demo mode"};
    Seam_c<bool()> m_autoBrewSource{"Password.autoBrewSource <- auto-brew"};
    QHash<int, Action> m_actions;
    QHash<int, CodeAction> m_codeActions;
    QHash<int, Action> m_databaseClose;
};

extern Password_c Password;
