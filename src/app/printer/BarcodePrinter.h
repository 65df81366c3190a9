#pragma once

#include "IBarcodePrinterComm.h"

#include <QObject>
#include <QString>

class Recipe_c;
class Settings_c;

// The receipt printer's service in the GUI thread (global BarcodePrinter,
// QML "BarcodePrinter", type "BarcodePrinter_c" 1.0): the printer settings
// ("MachineSettings_BarcodePrinter", edited through a scratch copy until
// save()), whether this board can carry a printer (digital input 15 low),
// the status the driver reports with one event per fault status, and the
// printer's identity for the screens. It reaches the driver (thread
// "Barcode Printer Task") only through queued requests; the driver answers
// through queued signals.
class BarcodePrinter_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enableGet NOTIFY signalEnabledChanged)
    Q_PROPERTY(bool hardwareCapable READ isHardwareCapable NOTIFY signalEnabledChanged)
    Q_PROPERTY(IBarcodePrinterComm_c::enum_BarcodePrinterStatus printerStatus READ printerStatusGet NOTIFY signalBarcodePrinterStatusChanged)
    Q_PROPERTY(QString printerStatusString READ printerStatusStringGet NOTIFY signalBarcodePrinterStatusChanged)
    Q_PROPERTY(bool printerOnline READ printerOnlineGet NOTIFY signalBarcodePrinterStatusChanged)
    Q_PROPERTY(QString printerModel READ printerModel NOTIFY signalPrinterInfoChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY signalPrinterInfoChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY signalPrinterInfoChanged)
    Q_PROPERTY(bool printRecipeName READ printRecipeNameGet WRITE setPrintRecipeName NOTIFY signalPrintRecipeNameChanged)
    Q_PROPERTY(bool printRecipeSize READ printRecipeSizeGet WRITE setPrintRecipeSize NOTIFY signalPrintRecipeSizeChanged)
    Q_PROPERTY(bool printRecipePrice READ printRecipePriceGet WRITE setPrintRecipePrice NOTIFY signalPrintRecipePriceChanged)
    Q_PROPERTY(bool printDateTime READ printDateTimeGet WRITE setPrintDateTime NOTIFY signalPrintDateTimeChanged)
    Q_PROPERTY(bool printMachineInfo READ printMachineInfoGet WRITE setPrintMachineInfo NOTIFY signalPrintMachineInfoChanged)
    Q_PROPERTY(bool printInstructions READ printInstructionsGet WRITE setPrintInstructions NOTIFY signalPrintInstructionsChanged)
    Q_PROPERTY(QString machineInfo READ machineInfoGet WRITE setMachineInfo NOTIFY signalMachineInfoChanged)
    Q_PROPERTY(QString instructions READ instructionsGet WRITE setInstructions NOTIFY signalInstructionsChanged)
    Q_PROPERTY(QString instructionsLine2 READ instructionsLine2Get WRITE setInstructionsLine2 NOTIFY signalInstructionsLine2Changed)
    Q_PROPERTY(bool isInstructionsDefault READ isInstructionsDefault NOTIFY signalIsInstructionsDefaultChanged)
    Q_PROPERTY(bool isInstructionsLine2Default READ isInstructionsLine2Default NOTIFY signalIsInstructionsLine2DefaultChanged)
    Q_PROPERTY(int minId READ minIdGet CONSTANT)
    Q_PROPERTY(int maxId READ maxIdGet CONSTANT)

public:
    using enum_BarcodePrinterStatus = IBarcodePrinterComm_c::enum_BarcodePrinterStatus;

    static const QString settingsName;

    explicit BarcodePrinter_c(QObject *parent = nullptr);

    // Start-up, once, after the worker threads run. The hardware check
    // (digital input 15) waits until the digital inputs are settled;
    // initialized is true from then on.
    void init();
    bool initialized() const { return m_initialized; }

    // The driver for the worker-thread table (binds it first).
    IBarcodePrinterComm_c *printerComm();
    static QObject *printerCommObject();
    // Binds the driver unless one is bound: the ESC/POS driver by default;
    // a test binds its own before init().
    void setPrinterComm(IBarcodePrinterComm_c *comm = nullptr);

    Q_INVOKABLE void enable(bool newState);
    Q_INVOKABLE bool enableGet() const;
    Q_INVOKABLE bool isHardwareCapable() const { return m_hardwareCapable; }
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const;
    Q_INVOKABLE void resetInstructions();
    Q_INVOKABLE void resetInstructionsLine2();

    enum_BarcodePrinterStatus printerStatusGet() const;
    QString printerStatusStringGet() const;
    bool printerOnlineGet() const;
    QString printerModel() const { return m_printerModel; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }

    bool printRecipeNameGet() const;
    bool printRecipeSizeGet() const;
    bool printRecipePriceGet() const;
    bool printDateTimeGet() const;
    bool printMachineInfoGet() const;
    bool printInstructionsGet() const;
    void setPrintRecipeName(bool on);
    void setPrintRecipeSize(bool on);
    void setPrintRecipePrice(bool on);
    void setPrintDateTime(bool on);
    void setPrintMachineInfo(bool on);
    void setPrintInstructions(bool on);

    QString machineInfoGet() const;
    QString instructionsGet() const;
    QString instructionsLine2Get() const;
    void setMachineInfo(const QString &text);
    void setInstructions(const QString &text);
    void setInstructionsLine2(const QString &text);
    bool isInstructionsDefault() const;
    bool isInstructionsLine2Default() const;

    int minIdGet() const { return int(m_minId); }
    int maxIdGet() const { return int(m_maxId); }
    QString validChars() const { return m_validChars; }
    QString diacraticChars() const { return m_diacraticChars; }

    // The text of a status (translated); "Unknown Printer Status" outside 0 to 8.
    QString statusText(int status) const;

    // Barcode ids of the recipe sizes (the recipe store keeps them; 0 = none).
    // Every size without an id gets the next free id from startingId up;
    // false (nothing more given) once the integer limit is reached.
    Q_INVOKABLE bool generateUniqueIds(int startingId);
    Q_INVOKABLE void clearBarcodeIds();
    Q_INVOKABLE bool idIsAlreadyUsed(int id) const;
    // The id field's text: only whole numbers from minId to maxId are taken.
    Q_INVOKABLE bool idIsAcceptable(const QString &text) const;
    // The id report "BarcodePrinterData.csv" in the data folder, written
    // atomically; false (and an error-log line) when it cannot be written.
    Q_INVOKABLE bool exportBarcodeIds();
    static const QString exportFileName;

    // Text cleaning for the printer.
    Q_INVOKABLE QString checkUnprintableCharacters(const QString &text) const;
    Q_INVOKABLE QString checkUnprintableRecipeNameCharacters() const;
    QString removeUnprintableCharacters(const QString &text) const;
    QString convertSpecialCharacters(const QString &text) const;
    QString removeAccents(const QString &text) const;
    // The plain replacement of each accented letter, by position in DiacraticChars.
    static const QStringList diacriticReplacements;

    // A receipt for one beverage (size index 0 to 4) and the id list. The
    // receipt goes out only while the printer is on line and its barcode id
    // holds CODE39 characters only; the result is always false.
    bool printBarcodeReceipt(Recipe_c *recipe, int sizeIndex);
    Q_INVOKABLE void printBarcodeIds();

signals:
    void requestPollingStart();
    void requestPollingStop();
    void requestDeviceData();
    void requestPrinterStatus();
    void requestPrintReceipt(IBarcodePrinterComm_c::struct_printData printData);
    void requestPrintIds(IBarcodePrinterComm_c::struct_printData printData);

    void signalEnabledChanged();
    void signalBarcodePrinterStatusChanged();
    void signalPrinterInfoChanged();
    void signalPrintRecipeNameChanged(bool on);
    void signalPrintRecipeSizeChanged(bool on);
    void signalPrintRecipePriceChanged(bool on);
    void signalPrintDateTimeChanged(bool on);
    void signalPrintMachineInfoChanged(bool on);
    void signalPrintInstructionsChanged(bool on);
    void signalMachineInfoChanged(QString text);
    void signalInstructionsChanged(QString text);
    void signalInstructionsLine2Changed(QString text);
    void signalIsInstructionsDefaultChanged();
    void signalIsInstructionsLine2DefaultChanged();

public slots:
    void slotPrinterStatusReceived(IBarcodePrinterComm_c::enum_BarcodePrinterStatus status);
    void slotPrinterInfoReceived(IBarcodePrinterComm_c::struct_printerInfo printerInfo);

private:
    void checkHardware();
    void clearPrinterInfo();
    void raiseEvent(int status, bool on);
    bool flag(const QString &key) const;
    void setFlag(const QString &key, bool on);
    // Stores a print flag and emits its change signal with the new value.
    void setPrintFlag(const QString &key, bool on, void (BarcodePrinter_c::*changed)(bool));
    QString addLanguageToKey(const QString &key) const;
    QString translatedDefault(const QString &source) const;
    QString lineGet(const QString &defaultKey, const QString &textKey, const QString &defaultText) const;
    QString cleanTranslated(const char *source) const;
    QString currencyText(const QString &price) const;
    void registerConsoleCommand();

    const QString keyPrintingEnabled;
    const QString keyMinId;
    const QString keyMaxId;
    const QString keyPrintName;
    const QString keyPrintSize;
    const QString keyPrintPrice;
    const QString keyPrintDateTime;
    const QString keyPrintMachineInfo;
    const QString keyPrintInstructions;
    const QString keyMachineInformationDefault;
    const QString keyMachineInformation;
    const QString keyInstructionsDefault;
    const QString keyInstructions;
    const QString keyInstructionsLine2Default;
    const QString keyInstructionsLine2;
    const QString keyValidChars;
    const QString keyDiacraticChars;
    const QString m_InstructionsDefault;
    const QString m_InstructionsLine2Default;

    Settings_c *m_printerSettings = nullptr;
    // The wait for the digital inputs to settle (one at a time; a member,
    // so a wait still open when the program ends is no leak).
    QMetaObject::Connection m_settledOnce;
    bool m_hardwareCapable = false;
    QString m_printerModel;
    QString m_serialNumber;
    QString m_firmwareVersion;
    float m_minId = 0;
    float m_maxId = 0;
    IBarcodePrinterComm_c *m_barcodePrinterComm = nullptr;
    enum_BarcodePrinterStatus m_currentStatus = IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED;
    QString m_validChars;
    QString m_diacraticChars;
    bool m_initialized = false;
    bool m_connected = false;
};

extern BarcodePrinter_c BarcodePrinter;
