#pragma once

#include "GroupSave.h"
#include "Seam.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class Settings_c;

// The display's side of the optional cashless card reader. The reader hangs
// on the I/O board, which runs the payment; the display configures it (data
// group 102), mirrors its mode for the screens, asks it to charge the price
// of the chosen drink and reports the outcome of the sale. Free vend lets
// one drink go without payment and is logged. Settings "MachineSettings_Vending"
// with a scratch copy. GUI thread only.
class Vending_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enableGet NOTIFY sig_EnabledChanged)
    Q_PROPERTY(enum_VendingCardReaderMode cardReaderMode READ cardReaderModeGet WRITE cardReaderModeSet NOTIFY signalCardReaderModeChanged)
    Q_PROPERTY(QString cardReaderDebugModeText READ cardReaderDebugModeText NOTIFY signalCardReaderModeChanged)
    Q_PROPERTY(bool freeVend READ freeVendGet NOTIFY signalFreeVendChanged)
    Q_PROPERTY(float minPrice READ minPriceGet CONSTANT)
    Q_PROPERTY(float maxPrice READ maxPriceGet CONSTANT)
    Q_PROPERTY(QString readerManufacturerCode READ readerManufacturerCode NOTIFY signalManufacturerCodeFromReaderChanged)
    Q_PROPERTY(QString readerSerialNumber READ readerSerialNumber NOTIFY signalSerialNumberFromReaderChanged)
    Q_PROPERTY(QString readerModelNumber READ readerModelNumber NOTIFY signalModelNumberFromReaderChanged)
    Q_PROPERTY(QString readerSoftwareVersion READ readerSoftwareVersion NOTIFY signalSoftwareVersionFromReaderChanged)

public:
    // The board may report values past the table; the fixed type holds them.
    enum enum_VendingCardReaderMode : int {
        VEND_MODE_INIT = 0,
        VEND_MODE_OFFLINE,
        VEND_MODE_RESETTING,
        VEND_MODE_DISABLED,
        VEND_MODE_ENABLED,
        VEND_MODE_ENABLED_CARDREAD,
        VEND_MODE_ENABLED_W4APPROVAL,
        VEND_MODE_ENABLED_APPROVED,
        VEND_MODE_ENABLED_VENDFAILED,
        VEND_MODE_ENABLED_SESSION_ENDING,
        VEND_MODE_ENABLED_DENIED,
        VEND_MODE_ENABLED_CARDREADERCANCELLED,
        VEND_MODE_ENABLED_ERROR,
        VEND_MODE_MAX
    };
    Q_ENUM(enum_VendingCardReaderMode)

    static constexpr int SERIAL_NUMBER_LENGTH_MAX = 13;
    static constexpr int MODEL_NUMBER_CODE_LENGTH_MAX = 13;
    static constexpr int MANUFACTURER_CODE_LENGTH_MAX = 4;
    static constexpr int SOFTWARE_VERSION_LENGTH_MAX = 5;
    static constexpr int PERIOD_STARTUP_MS = 250;
    static constexpr int PERIOD_ENABLED_MS = 500;
    static const QString settingsName;

    // The drink a free vend hands out, for its event-log row: the current
    // recipe's name, the current size's label and its price (raw text).
    struct struct_DrinkInfo
    {
        QString name;
        QString sizeLabel;
        QString price;
    };

    explicit Vending_c(QObject *parent = nullptr);

    void init();

    // Filled by start-up: the recipe library's current recipe and size (until
    // the recipe library exists the row names no drink).
    void setCurrentDrinkSource(std::function<struct_DrinkInfo()> source) { m_currentDrink = std::move(source); }
    // Test seam: whether the I/O board is connected (default: the machine
    // model's board connection status).
    void setIOConnectedSource(std::function<bool()> source) { m_ioConnected = std::move(source); }

    // The price in hundredths as the reader takes it; false when the amount
    // lies outside 0 to 655.35 (the 16-bit field cannot hold it).
    static bool priceHundredths(float amount, quint16 *hundredths);

    Q_INVOKABLE void enable(bool newState);
    Q_INVOKABLE bool enableGet() const;
    Q_INVOKABLE void freeVendSet(bool status);
    Q_INVOKABLE bool freeVendGet() const { return m_freeVend; }
    Q_INVOKABLE void freeVendLog();
    Q_INVOKABLE void chargeUserSend(float amount);
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const;
    Q_INVOKABLE void enableStateSend();
    Q_INVOKABLE void disableStateSend();
    Q_INVOKABLE void successSend();
    Q_INVOKABLE void failedSend();
    Q_INVOKABLE void cancelledSend();
    // True once after a sale the reader settled (success sent): the drink
    // started next is paid, so it gets no pay-at-register receipt.
    bool takeCardSaleSettled();

    enum_VendingCardReaderMode cardReaderModeGet() const { return m_cardReaderMode; }
    void cardReaderModeSet(enum_VendingCardReaderMode mode);
    QString cardReaderDebugModeText() const { return modeName(int(m_cardReaderMode)); }
    float minPriceGet() const { return m_minPrice; }
    float maxPriceGet() const { return m_maxPrice; }
    QString readerManufacturerCode() const { return m_manufacturerCodeFromReader; }
    QString readerSerialNumber() const { return m_serialNumberFromReader; }
    QString readerModelNumber() const { return m_modelNumberFromReader; }
    QString readerSoftwareVersion() const { return m_softwareVersionFromReader; }
    bool configureSentGet() const { return m_configureSent; }
    quint32 freeVendCountGet() const { return m_freeVendCount; }
    bool groupSaveActiveGet() const { return m_GroupSave.holding(); }
    // Also names a value the reader should never send ("UNKNOWN n").
    QString modeName(int mode) const;

public slots:
    void slotVendingPeriodic();
    void slotVendingCardReaderModeReceived(uchar mode);
    void slotVendingManufacturerCodeReceived(QString data);
    void slotVendingSerialNumberReceived(QString data);
    void slotVendingModelNumberReceived(QString data);
    void slotVendingSoftwareVersionReceived(QString data);
    void slotGroupVendingDataTransferAbortReceived();
    void slot_Save();
    void slot_SetOrderPaid(bool paid);
    void slot_GroupSettingSaveSet(quint8 cmd);

signals:
    void sig_EnabledChanged();
    void signalCardReaderModeChanged();
    void signalManufacturerCodeFromReaderChanged();
    void signalSerialNumberFromReaderChanged();
    void signalModelNumberFromReaderChanged();
    void signalSoftwareVersionFromReaderChanged();
    void signalFreeVendChanged();

private:
    bool ioConnected() const;
    void configureSend();
    void manufacturingCodeSend();
    void serialNumberSend();
    void modelNumberSend();
    void softwareVersionSend();
    void requestCardReaderInfo();
    void cardReaderDataReset();
    void sendControl(quint16 id, quint8 value);
    void sendText(quint16 id, const QString &text, int width);

    const QString keyVendingEnabled;
    const QString keyManufacturerCode;
    const QString keyModelNumber;
    const QString keyMinPrice;
    const QString keyMaxPrice;
    bool m_FreeVendLogIgnore = false;
    static constexpr quint16 MAX_PRICE = 65535;
    const QString debugVendModeText[VEND_MODE_MAX];
    Settings_c *m_vending = nullptr;
    QTimer *m_vendingTimer = nullptr;
    enum_VendingCardReaderMode m_cardReaderMode = VEND_MODE_INIT;
    bool m_freeVend = false;
    bool m_cardSaleSettled = false;
    quint32 m_freeVendCount = 0;
    float m_chargeUserAmount = 0;
    float m_minPrice = 0;
    float m_maxPrice = 0;
    QString m_manufacturerCodeFromReader;
    QString m_serialNumberFromReader;
    QString m_modelNumberFromReader;
    QString m_softwareVersionFromReader;
    bool m_configureSent = false;
    bool m_manufacturerCodeReceived = false;
    bool m_serialNumberReceived = false;
    bool m_modelNumberReceived = false;
    bool m_softwareVersionReceived = false;
    GroupSave_c m_GroupSave;
    int m_lastModeReceived = VEND_MODE_INIT;

    Seam_c<struct_DrinkInfo()> m_currentDrink{"Vending.currentDrinkSource <- recipes"};
    std::function<bool()> m_ioConnected;
};

extern Vending_c Vending;
