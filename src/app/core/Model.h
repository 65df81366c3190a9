#pragma once

#include <atomic>

#include "Seam.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <mutex>

class Password_c;
class QMutex;
class QSettings;
class QTimer;
class T604_Eeprom_c;

// The machine identity: hardware model, input voltage, customer, and the
// serial number with its four-character product header. It lives in a
// 13-byte record at the start of the board EEPROM, or, on a board without
// one, in the identity settings file. The record is guarded: the gateway
// link's thread sets the serial number while other threads read it.
//
// The service also watches the key presses of the main window: a scanned
// serial-number label (a reader in keyboard mode) sets header and number.
class Model_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(enum_ModelId hardwareModel READ modelIdGet NOTIFY signalCustomerModelChanged)
    Q_PROPERTY(QString serialNumberString READ serialNumberStringGet NOTIFY signalserialNumberStringChanged)
    Q_PROPERTY(bool machineBeanToBatch READ isMachineBeanToBatch NOTIFY signalHardwareModelChanged)
public:
    enum enum_ModelId : quint32 {
        MODEL_UNDEFINED = 0,
        MODEL_Q47_QUELM_208V = 1, // three bean hoppers
        MODEL_Z26_QUELM_208V = 2, // two bean hoppers
        MODEL_MAX = 3
    };
    Q_ENUM(enum_ModelId)
    enum enum_InputVoltage : quint32 { INPUT_VOLTAGE_208V = 0, INPUT_VOLTAGE_MAX = 1 };
    Q_ENUM(enum_InputVoltage)
    enum enum_CustomerId : quint32 { CUSTOMER_QUELM = 0, CUSTOMER_MAX = 1 };
    Q_ENUM(enum_CustomerId)
    enum enum_ProductHeader : quint32 {
        PRODUCT_HEADER_DV00 = 0,
        PRODUCT_HEADER_KM00 = 1,
        PRODUCT_HEADER_QZ00 = 2,
        PRODUCT_HEADER_MAX = 3
    };
    Q_ENUM(enum_ProductHeader)

    static constexpr int MODEL_SN_PREFIX_LENGTH = 5; // four characters and a NUL
    static constexpr int MODEL_SN_DIGITS = 6;         // digits of the serial number after the header
    static constexpr quint16 MODEL_EEPROM_BLOCK_ID = 0xA5A1;
    static constexpr int MODEL_CONFIG_SIZE = 13;     // bytes of the stored record

    // The identity record. Stored little-endian: blockID (2 bytes), version,
    // modelId, serialNumber (4 bytes), snHeader (5 bytes, NUL-padded).
    struct struct_ModelConfig
    {
        quint16 blockID = 0;
        quint8 version = 0;
        quint8 modelId = 0;
        quint32 serialNumber = 0;
        char snHeader[MODEL_SN_PREFIX_LENGTH] = {};
    };

    // A model-table row: the model code (an access code a technician types)
    // that selects the model for an input voltage.
    struct struct_ModelData
    {
        enum_ModelId model;
        int passwordValueForModel;
        enum_InputVoltage inputVoltage;
        enum_CustomerId customerId;
    };

    // Installation settings that hold the two model codes.
    static const char *const MODEL_CODE_Q47_KEY;
    static const char *const MODEL_CODE_Z26_KEY;

    explicit Model_c(QObject *parent = nullptr);
    ~Model_c() override;

    void init();

    bool eventFilter(QObject *watched, QEvent *event) override;

    Q_INVOKABLE void clearAllNonCalibrationNVM();
    Q_INVOKABLE enum_ModelId modelIdGet() const;
    Q_INVOKABLE enum_InputVoltage inputVoltageGet() const { return INPUT_VOLTAGE_208V; }
    Q_INVOKABLE void modelIDSet(int newModel, enum_InputVoltage inputVoltage, bool forceReset);
    Q_INVOKABLE void modelIDSet(int newModel, enum_InputVoltage inputVoltage) { modelIDSet(newModel, inputVoltage, false); }
    Q_INVOKABLE QString hardwareModelFolder() const;
    Q_INVOKABLE enum_CustomerId customerIdGet() const { return CUSTOMER_QUELM; }
    // False (and nothing reset) when this installation defines no model
    // code for the current model.
    Q_INVOKABLE bool factoryReset();
    Q_INVOKABLE int beanHopperCount() const;
    Q_INVOKABLE bool hasCenterBeanHopper() const { return isQ47Hardware(); }
    Q_INVOKABLE bool hasThreeBeanHoppers() const { return isQ47Hardware(); }
    Q_INVOKABLE bool hasTwoBeanHoppers() const { return isZ26Hardware(); }
    Q_INVOKABLE bool isQ47Hardware() const { return modelIdGet() == MODEL_Q47_QUELM_208V; }
    Q_INVOKABLE bool isZ26Hardware() const { return modelIdGet() == MODEL_Z26_QUELM_208V; }
    Q_INVOKABLE bool is208V() const { return true; }
    Q_INVOKABLE bool isQuelmCustomer() const { return true; }
    Q_INVOKABLE bool isMachineBeanToBatch() const { return false; }
    Q_INVOKABLE bool isWrenfieldCustomer() const { return false; }
    Q_INVOKABLE void serialNumberSet(uint serialNumber);
    Q_INVOKABLE QString serialNumberStringGet() const;
    Q_INVOKABLE void productHeaderSet(enum_ProductHeader productHeader);

    quint32 serialNumberGet() const;
    static enum_ProductHeader productSNHeaderIdFromString(const QString &header);
    static enum_CustomerId customerIdFromModelPasswordKey(int modelCode);
    void clearHardwareModelNVM();
    void setTamlowIOBoard(bool on);
    bool getTamlowIOBoard() const;

    // The model table, with the model codes of this installation.
    static QVector<struct_ModelData> modelTable();

    // The program restart that ends a model change, a factory reset and a
    // switch of the I/O-board marker. The system monitor installs its own
    // (restart screen, then the init script); until one is installed the
    // init script is run at once through the command runner, which records
    // it on a development root.
    using RestartHandler = std::function<void()>;
    void setRestartHandler(RestartHandler handler);
    // The keypad's command codes that reach the identity: the model change
    // and serial number (second steps taking the typed code), the three
    // product headers and the I/O-board marker.
    void connectKeypadCommands(Password_c &password);
    // Closes and deletes the drink-statistics database before the database
    // folder is removed; the drink statistics install it.
    void setDrinkStatisticsCloser(std::function<void()> closer);
    // The EEPROM did not read at start-up: the unit runs on a stand-in
    // identity (the identity file's record, else the defaults in memory),
    // writes nothing to the EEPROM and retries the read every minute.
    bool identityReadFailedGet() const { return m_identityReadFailed; }
    // Reads the EEPROM again after a failed read; true once it has read.
    bool retryIdentityRead();

public slots:
    void slot_CharCaptureTimeout();

signals:
    void signalHardwareModelChanged();
    void signalCustomerIdChanged();
    void signalCustomerModelChanged();
    void sig_GenSettingsChanged();
    void signalserialNumberStringChanged();
    void signalCustomerModelNVMChanged();

private:
    void readModelConfig();
    bool writeModelConfig();
    bool writeEepromRecord();
    bool readSettingsRecord();
    void setDefaults();
    void setDefaultFields();
    bool checkVersionUpdate();
    void verifyModelSupported();
    void requestRestart();
    static QString modelName(uint modelId);
    static QString headerText(const struct_ModelConfig &config);

    struct_ModelConfig m_ModelConfig;
    T604_Eeprom_c *m_Eeprom = nullptr;
    QSettings *m_ModelSettings = nullptr;
    QStringList m_CharCaptureList;
    QTimer *m_CharCaptureTimer = nullptr;
    QMutex *m_CharCapLock = nullptr;
    // Guards m_ModelConfig and its writes (a standard mutex, so that the
    // thread sanitizer sees it).
    mutable std::recursive_mutex m_recordLock;
    RestartHandler m_restartHandler;
    Seam_c<void()> m_drinkStatisticsCloser{"Model.drinkStatisticsCloser <- drink statistics"};
    std::atomic<bool> m_identityReadFailed{false};
    QTimer *m_identityRetryTimer = nullptr;
};

extern Model_c Model;
