/*
 * Supplies what printer drivers share: the status texts, the registration of the types their
 * signals and slots carry, and the check of barcode data. The types have to be registered before
 * queued connections deliver them between threads.
 */
#include "IBarcodePrinterComm.h"

#include <QCoreApplication>

// The position of each text is its status value, so a new status needs its text at the same place.
// QT_TRANSLATE_NOOP only marks the texts for translation; the list itself stays in English.
IBarcodePrinterComm_c::IBarcodePrinterComm_c(QObject *parent)
    : QObject(parent)
    , statusEnumStrings{QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Disabled")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Online")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Can't Open Port")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Not Responding")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Cover Open")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Paper Feed")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Out Of Paper")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Unknown Error")),
                        QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Low Paper"))}
    , notReceivedString(QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "not received")))
{
}

IBarcodePrinterComm_c::~IBarcodePrinterComm_c() = default;

void IBarcodePrinterComm_c::registerMetaTypes()
{
    qRegisterMetaType<IBarcodePrinterComm_c::struct_printData>("IBarcodePrinterComm_c::struct_printData");
    qRegisterMetaType<IBarcodePrinterComm_c::struct_printerInfo>("IBarcodePrinterComm_c::struct_printerInfo");
    qRegisterMetaType<IBarcodePrinterComm_c::enum_BarcodePrinterStatus>("IBarcodePrinterComm_c::enum_BarcodePrinterStatus");
}

// Lower-case letters are refused, not converted: "A-12" passes and "a-12" does not.
bool IBarcodePrinterComm_c::isCode39Data(const QString &text)
{
    static const QString signs = QStringLiteral(" -.$/+%");
    for (QChar c : text) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || signs.contains(c);
        if (!ok)
            return false;
    }
    return true;
}
