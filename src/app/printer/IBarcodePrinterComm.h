#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// What the printer front end (GUI thread) knows of a receipt-printer driver
// (its own worker thread): seven slots reached only through queued
// connections, and three signals. The records cross the thread boundary by
// value, so they are registered meta-types (registerMetaTypes()).
//
// A second printer model is a second implementation of this class.
class IBarcodePrinterComm_c : public QObject
{
    Q_OBJECT
public:
    enum enum_BarcodePrinterStatus {
        PRINTER_STATUS_DISABLED = 0,
        PRINTER_STATUS_ONLINE = 1,
        PRINTER_STATUS_CANT_OPEN_PORT = 2,
        PRINTER_STATUS_NOT_RESPONDING = 3,
        PRINTER_STATUS_COVER_OPEN = 4,
        PRINTER_STATUS_PAPER_FEED = 5,
        PRINTER_STATUS_OUT_OF_PAPER = 6,
        PRINTER_STATUS_UNKNOWN_ERROR = 7,
        PRINTER_STATUS_LOW_PAPER = 8,
        PRINTER_STATUS_MAX = 9
    };
    Q_ENUM(enum_BarcodePrinterStatus)

    // One print job; an empty field leaves its line out.
    struct struct_printData
    {
        QString name;
        QString size;
        QString price;
        QString barcodeId;
        QString dateTime;
        QString machineInfo;
        QString instructions;
        QString instructions2;
    };

    // The printer's identity; an empty field was not obtained.
    struct struct_printerInfo
    {
        QString model;
        QString serialNumber;
        QString version;
    };

    explicit IBarcodePrinterComm_c(QObject *parent = nullptr);
    ~IBarcodePrinterComm_c() override;

    // The status texts (untranslated source texts of the translation
    // context "BarcodePrinter_c"), indexed by the status value.
    const QStringList statusEnumStrings;
    // "not received": shown for an identity field not obtained.
    const QString notReceivedString;

    // Registers the two records (and the status) under their names; called
    // again by anyone before the first connection that carries them.
    static void registerMetaTypes();
    // Whether a text holds only what a CODE39 barcode carries (digits,
    // A to Z, space and "-.$/+%"); the empty text does.
    static bool isCode39Data(const QString &text);

public slots:
    // In the driver's thread, once, when it starts: opens the device.
    virtual void taskInit() = 0;
    virtual void onRequestPollingStart() = 0;
    virtual void onRequestPollingStop() = 0;
    // One status poll: exactly one signalPrinterStatusChanged.
    virtual void onRequestPrinterStatus() = 0;
    // Reads the identity: exactly one signalPrinterInfoChanged.
    virtual void onRequestPrinterInfo() = 0;
    virtual void onRequestPrintReceipt(IBarcodePrinterComm_c::struct_printData printData) = 0;
    virtual void onRequestPrintIds(IBarcodePrinterComm_c::struct_printData printData) = 0;

signals:
    void signalPrinterStatusChanged(IBarcodePrinterComm_c::enum_BarcodePrinterStatus status);
    void signalPrinterInfoChanged(IBarcodePrinterComm_c::struct_printerInfo printerInfo);
    void finished();
};

Q_DECLARE_METATYPE(IBarcodePrinterComm_c::struct_printData)
Q_DECLARE_METATYPE(IBarcodePrinterComm_c::struct_printerInfo)
