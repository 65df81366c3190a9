/*
 * Drives a cashless card reader through DisplayLink messages and keeps its mode and identity texts
 * for the screens. init() loads the settings, connects the receiving slots and starts a timer if
 * vending is enabled; the tick sends the configuration group once the I/O board is connected, then
 * polls the mode and the identity texts still missing. m_configureSent is the shared gate: until
 * it is set, charge and outcome messages are dropped, and losing the board clears it so that the
 * group goes out again.
 */
#include "Vending.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "Settings.h"
#include "Version.h"

#include <QDebug>
#include <QTimer>

#include <cmath>

namespace {

constexpr quint16 ELEMENT_MAX_PRICE = 439;
constexpr quint16 ELEMENT_MIN_PRICE = 440;
constexpr quint16 ELEMENT_MANUFACTURER_CODE = 441;
constexpr quint16 ELEMENT_SERIAL_NUMBER = 442;
constexpr quint16 ELEMENT_MODEL_NUMBER = 443;
constexpr quint16 ELEMENT_SOFTWARE_VERSION = 444;
constexpr quint16 CONTROL_ENABLE_STATE = 7520;
constexpr quint16 CONTROL_CHARGE = 7521;
constexpr quint16 CONTROL_SUCCESS = 7522;
constexpr quint16 CONTROL_FAILED = 7523;
constexpr quint16 CONTROL_CANCELLED = 7524;
constexpr quint8 STATE_ENABLE = 2, STATE_DISABLE = 1;

const QString notReceived = QStringLiteral("Not Received From Device");
const QString resetNotReceived = QStringLiteral("Reset - Not Received From Device");

// The text up to its first NUL character.
QString cutAtNul(const QString &text)
{
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

void sendWord(quint16 id, quint16 value)
{
    const quint8 data[2] = {quint8(value >> 8), quint8(value & 0xFF)};
    DisplayLink.txFormattedMsg(DL_MSG_DATA, id, 2, data);
}

} // namespace

// After the texts above: the constructor uses them.
const QString Vending_c::settingsName = QStringLiteral("MachineSettings_Vending");
Vending_c Vending;

// Uses no global of another source file: the construction order between files is not fixed, so
// connections and settings wait for init(). The mode texts are indexed by
// enum_VendingCardReaderMode and must stay in its order.
Vending_c::Vending_c(QObject *parent)
    : QObject(parent)
    , keyVendingEnabled(QStringLiteral("Enabled"))
    , keyManufacturerCode(QStringLiteral("ManufacturerCode"))
    , keyModelNumber(QStringLiteral("ModelNumber"))
    , keyMinPrice(QStringLiteral("MinPrice"))
    , keyMaxPrice(QStringLiteral("MaxPrice"))
    , debugVendModeText{QStringLiteral("VEND_MODE_INIT"),
                        QStringLiteral("VEND_MODE_OFFLINE"),
                        QStringLiteral("VEND_MODE_RESETTING"),
                        QStringLiteral("VEND_MODE_DISABLED"),
                        QStringLiteral("VEND_MODE_ENABLED"),
                        QStringLiteral("VEND_MODE_ENABLED_CARDREAD"),
                        QStringLiteral("VEND_MODE_ENABLED_W4APPROVAL"),
                        QStringLiteral("VEND_MODE_ENABLED_APPROVED"),
                        QStringLiteral("VEND_MODE_ENABLED_VENDFAILED"),
                        QStringLiteral("VEND_MODE_ENABLED_SESSION_ENDING"),
                        QStringLiteral("VEND_MODE_ENABLED_DENIED"),
                        QStringLiteral("VEND_MODE_ENABLED_CARDREADERCANCELLED"),
                        QStringLiteral("VEND_MODE_ENABLED_ERROR")}
    , m_manufacturerCodeFromReader(notReceived)
    , m_serialNumberFromReader(notReceived)
    , m_modelNumberFromReader(notReceived)
    , m_softwareVersionFromReader(notReceived)
{
}

// May run again: the settings object and timer are made once, and Qt::UniqueConnection keeps a
// second call from connecting a slot twice.
void Vending_c::init()
{
    if (!m_vending)
        m_vending = new Settings_c(true, AppPaths.customizeSettingsIniWorkingGet(false), AppPaths.customizeSettingsIniDefault(), this);
    m_vending->loadSettings(settingsName, QString());
    // The price properties are CONSTANT, so QML does not look again after its first read; load
    // them before a screen binds to them.
    m_minPrice = m_vending->getValue(keyMinPrice, 0).toFloat();
    m_maxPrice = m_vending->getValue(keyMaxPrice, 0).toFloat();

    connect(&DisplayLink, &DisplayLink_c::signalVendingModeReceived, this, &Vending_c::slotVendingCardReaderModeReceived,
            Qt::UniqueConnection);
    connect(&DisplayLink, &DisplayLink_c::signalVendingManufacturerCodeReceived, this,
            &Vending_c::slotVendingManufacturerCodeReceived, Qt::UniqueConnection);
    connect(&DisplayLink, &DisplayLink_c::signalVendingSerialNumberReceived, this, &Vending_c::slotVendingSerialNumberReceived,
            Qt::UniqueConnection);
    connect(&DisplayLink, &DisplayLink_c::signalVendingModelNumberReceived, this, &Vending_c::slotVendingModelNumberReceived,
            Qt::UniqueConnection);
    connect(&DisplayLink, &DisplayLink_c::signalVendingSoftwareVersionReceived, this,
            &Vending_c::slotVendingSoftwareVersionReceived, Qt::UniqueConnection);
    connect(&DisplayLink, &DisplayLink_c::signalGroupVendingDataTransferAbortReceived, this,
            &Vending_c::slotGroupVendingDataTransferAbortReceived, Qt::UniqueConnection);

    if (!m_vendingTimer) {
        m_vendingTimer = new QTimer(this);
        connect(m_vendingTimer, &QTimer::timeout, this, &Vending_c::slotVendingPeriodic);
    }
    // The 250 ms start-up interval stays in force until enable(true) restarts the timer at 500 ms.
    if (enableGet())
        m_vendingTimer->start(PERIOD_STARTUP_MS);
}

bool Vending_c::ioConnected() const
{
    return m_ioConnected ? m_ioConnected() : ControlBoard.connectedStatusGet();
}

QString Vending_c::modeName(int mode) const
{
    // A received mode is a raw byte, so check it before indexing: 12 gives the last name, 13 gives
    // "UNKNOWN 13".
    if (mode >= 0 && mode < VEND_MODE_MAX)
        return debugVendModeText[mode];
    return QStringLiteral("UNKNOWN ") + QString::number(mode);
}

// ---- settings

bool Vending_c::enableGet() const
{
    return m_vending && m_vending->getValue(keyVendingEnabled, false).toBool();
}

// Stores the switch at once, without save(), then starts or stops the tick to match. Does nothing
// before init().
void Vending_c::enable(bool newState)
{
    if (!m_vending)
        return;
    m_vending->setValue(keyVendingEnabled, newState ? QStringLiteral("true") : QStringLiteral("false"));
    m_vending->sync();
    if (!m_vendingTimer)
        return;
    if (newState) {
        m_vendingTimer->start(PERIOD_ENABLED_MS);
    } else {
        m_vendingTimer->stop();
        cardReaderDataReset();
    }
}

void Vending_c::save()
{
    if (!m_vending)
        return;
    m_vending->saveModified(false);
    if (!enableGet())
        cardReaderDataReset();
    emit sig_EnabledChanged();
}

void Vending_c::discardModified()
{
    if (m_vending)
        m_vending->discardModified();
}

bool Vending_c::modified() const
{
    return m_vending && m_vending->getModified();
}

void Vending_c::slot_Save()
{
    if (!m_GroupSave.holding())
        save();
}

void Vending_c::slot_GroupSettingSaveSet(quint8 cmd)
{
    if (m_GroupSave.command(cmd))
        slot_Save();
}

// ---- free vend

void Vending_c::freeVendSet(bool status)
{
    qDebug() << "Vending_c::freeVendSet: status: " << (status ? "true" : "false");
    // Done before the comparison below, so a free vend that is already off still makes the next
    // one loggable.
    if (!status)
        m_FreeVendLogIgnore = false;
    if (m_freeVend != status) {
        m_freeVend = status;
        emit signalFreeVendChanged();
    }
    qDebug() << "Vending_c::freeVendSet: status: " << (status ? "true" : "false") << " m_freeVend: " << m_freeVend;
}

// Writes the event and the log row but leaves m_freeVend set: a second call before
// freeVendSet(false) logs and counts again.
void Vending_c::freeVendLog()
{
    qDebug() << "Vending_c::freeVendLog: m_freeVend: " << m_freeVend;
    if (!m_freeVend || m_FreeVendLogIgnore)
        return;
    EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_FREE_VEND);
    ++m_freeVendCount;
    const struct_DrinkInfo drink = m_currentDrink ? m_currentDrink() : struct_DrinkInfo();
    const QString data1 = drink.name + QLatin1Char('\n') + drink.sizeLabel + QLatin1Char('\n') + Locale.currencyString(drink.price);
    // Converting NaN, infinity or a value like -2 to unsigned is undefined, so these count as 0.
    // The conversion below cuts the fraction: 2.75 becomes 2.
    const float amount = std::isfinite(m_chargeUserAmount) && m_chargeUserAmount > 0 ? m_chargeUserAmount : 0;
    EventLog.add(DRAVEL_EVENT_ID_FREE_VEND, EventLog_c::TRIGGER_BEGIN, int(m_freeVendCount), static_cast<unsigned int>(amount), data1,
                 drink.price, drink.sizeLabel, QStringLiteral("N/A"));
}

// An order already paid is let through as a free vend, marked so that freeVendLog() skips it. A
// false value does not withdraw a free vend already set.
void Vending_c::slot_SetOrderPaid(bool paid)
{
    if (!paid || !enableGet())
        return;
    freeVendSet(true);
    m_FreeVendLogIgnore = true;
}

// ---- mode and reader values

void Vending_c::cardReaderModeSet(enum_VendingCardReaderMode mode)
{
    if (mode == m_cardReaderMode)
        return;
    m_cardReaderMode = mode;
    emit signalCardReaderModeChanged();
}

void Vending_c::slotVendingCardReaderModeReceived(uchar mode)
{
    // Compared with the last report, not with m_cardReaderMode: a mode put in by
    // cardReaderModeSet() stays while the board repeats its old value. With 5 reported last and 4
    // set locally, another 5 changes nothing; a 6 does.
    if (int(mode) != m_lastModeReceived) {
        qDebug().noquote() << "Vending_c::slotVendingStatusReceived mode: " << modeName(mode);
        m_cardReaderMode = static_cast<enum_VendingCardReaderMode>(mode);
        emit signalCardReaderModeChanged();
    }
    m_lastModeReceived = mode;
}

void Vending_c::slotVendingManufacturerCodeReceived(QString data)
{
    // An empty text counts as received too, so the tick stops asking until cardReaderDataReset().
    // The three slots below work alike.
    m_manufacturerCodeFromReader = cutAtNul(data);
    m_manufacturerCodeReceived = true;
    qDebug().noquote() << "Vending_c::slotVendingManufacturerCodeReceived m_manufacturerCodeFromReader: " << m_manufacturerCodeFromReader;
    emit signalManufacturerCodeFromReaderChanged();
}

void Vending_c::slotVendingSerialNumberReceived(QString data)
{
    m_serialNumberFromReader = cutAtNul(data);
    m_serialNumberReceived = true;
    qDebug().noquote() << "Vending_c::slotVendingSerialNumberReceived m_serialNumberFromReader: " << m_serialNumberFromReader;
    emit signalSerialNumberFromReaderChanged();
}

void Vending_c::slotVendingModelNumberReceived(QString data)
{
    m_modelNumberFromReader = cutAtNul(data);
    m_modelNumberReceived = true;
    qDebug().noquote() << "Vending_c::slotVendingModelNumberReceived m_modelNumberFromReader: " << m_modelNumberFromReader;
    emit signalModelNumberFromReaderChanged();
}

void Vending_c::slotVendingSoftwareVersionReceived(QString data)
{
    m_softwareVersionFromReader = cutAtNul(data);
    m_softwareVersionReceived = true;
    qDebug().noquote() << "Vending_c::slotVendingSoftwareVersionReceived m_softwareVersionFromReader: " << m_softwareVersionFromReader;
    emit signalSoftwareVersionFromReaderChanged();
}

// A reset also forgets the mode the reader reported last, so the next report
// after a reset always reaches the mirror (it reads INIT until then).
void Vending_c::cardReaderDataReset()
{
    m_configureSent = false;
    m_manufacturerCodeReceived = false;
    m_serialNumberReceived = false;
    m_modelNumberReceived = false;
    m_softwareVersionReceived = false;
    m_manufacturerCodeFromReader = resetNotReceived;
    emit signalManufacturerCodeFromReaderChanged();
    m_serialNumberFromReader = resetNotReceived;
    emit signalSerialNumberFromReaderChanged();
    m_modelNumberFromReader = resetNotReceived;
    emit signalModelNumberFromReaderChanged();
    m_softwareVersionFromReader = resetNotReceived;
    emit signalSoftwareVersionFromReaderChanged();
    freeVendSet(false);
    m_cardReaderMode = VEND_MODE_INIT;
    m_lastModeReceived = VEND_MODE_INIT;
    emit signalCardReaderModeChanged();
}

// ---- periodic tick and configuration

void Vending_c::slotVendingPeriodic()
{
    // The mode is requested whichever way the tick leaves. Without a connected board an unsent
    // configuration waits, and the tick does nothing else.
    if (!m_configureSent) {
        if (!ioConnected()) {
            DisplayLink.requestVendingCardReaderMode();
            return;
        }
        qDebug() << "Vending_c::slotVendingPeriodic - configureSend";
        configureSend();
    } else {
        requestCardReaderInfo();
    }
    // Checked after sending as well, so a board lost during this very tick is noticed. A later
    // tick configures it once it is back.
    if (m_configureSent && !ioConnected()) {
        cardReaderDataReset();
        qDebug() << "Vending_c::slotVendingPeriodic - Lost IO board after we sent configure, try to resend";
    }
    DisplayLink.requestVendingCardReaderMode();
}

void Vending_c::requestCardReaderInfo()
{
    // Relies on the enum's order: INIT, OFFLINE and RESETTING (0 to 2) lie below DISABLED, and in
    // those modes nothing is asked.
    if (m_cardReaderMode < VEND_MODE_DISABLED)
        return;
    if (!m_manufacturerCodeReceived)
        DisplayLink.requestVendingManufacturerCode();
    if (!m_serialNumberReceived)
        DisplayLink.requestVendingSerialNumber();
    if (!m_modelNumberReceived)
        DisplayLink.requestVendingModelNumber();
    if (!m_softwareVersionReceived)
        DisplayLink.requestVendingSoftwareVersion();
}

// Sends the whole group between its start and end messages. The helpers use m_vending without a
// null check, so this must not run before init().
void Vending_c::configureSend()
{
    m_configureSent = true;
    qDebug() << "Vending_c::configureSend";
    DisplayLink.startGroupVendingDataTransfer();
    // The reader is given the full range of the 16-bit field, 0 to 65535 hundredths; the MinPrice
    // and MaxPrice settings serve only the properties.
    sendWord(ELEMENT_MIN_PRICE, 0);
    sendWord(ELEMENT_MAX_PRICE, MAX_PRICE);
    manufacturingCodeSend();
    serialNumberSend();
    modelNumberSend();
    softwareVersionSend();
    DisplayLink.endGroupVendingDataTransfer();
}

void Vending_c::slotGroupVendingDataTransferAbortReceived()
{
    qDebug() << "Vending_c::slotGroupVendingDataTransferAbortReceived - configure again";
    configureSend();
}

// Sends exactly width bytes, cutting the text or filling up with zero bytes. The width must not
// exceed SERIAL_NUMBER_LENGTH_MAX, the size of the buffer. Only the low byte of each UTF-16 unit
// goes out, so text beyond Latin-1 does not survive.
void Vending_c::sendText(quint16 id, const QString &text, int width)
{
    quint8 data[SERIAL_NUMBER_LENGTH_MAX] = {};
    const int n = qMin(text.size(), width);
    for (int i = 0; i < n; ++i)
        data[i] = quint8(text.at(i).unicode() & 0xFF);
    DisplayLink.txFormattedMsg(DL_MSG_DATA, id, quint8(width), data);
}

// The default "0" is too short, so without a stored code this element is left out while the rest
// of the group still goes. "ABCD" is sent as A, B, C and a zero byte.
void Vending_c::manufacturingCodeSend()
{
    const QString code = cutAtNul(m_vending->getValue(keyManufacturerCode, QStringLiteral("0")).toString());
    if (code.size() < 3) {
        qDebug().noquote() << "Vending_c::manufacturingCodeSend: ERROR - Too short must be at least 3 characters: " << code;
        return;
    }
    sendText(ELEMENT_MANUFACTURER_CODE, code.left(3), MANUFACTURER_CODE_LENGTH_MAX);
}

void Vending_c::serialNumberSend()
{
    sendText(ELEMENT_SERIAL_NUMBER, Model.serialNumberStringGet(), SERIAL_NUMBER_LENGTH_MAX);
}

void Vending_c::modelNumberSend()
{
    sendText(ELEMENT_MODEL_NUMBER, cutAtNul(m_vending->getValue(keyModelNumber, QStringLiteral("0")).toString()),
             MODEL_NUMBER_CODE_LENGTH_MAX);
}

// Sends four digits in hundredths and one zero byte: 2.5 gives 250, then "0250". Text that is not
// a number converts to 0 and gives "0000".
void Vending_c::softwareVersionSend()
{
    const int hundredths = int(AppVersion.getVersion().toDouble() * 100);
    const QString digits = QString::asprintf("%04d", hundredths).left(4);
    sendText(ELEMENT_SOFTWARE_VERSION, digits, SOFTWARE_VERSION_LENGTH_MAX);
}

// ---- sale messages

bool Vending_c::priceHundredths(float amount, quint16 *hundredths)
{
    if (!(amount >= 0.0f)) // negative or not a number
        return false;
    const float scaled = amount * 100.0f;
    // The 0.005 makes up for products that land just under a whole number; the cast then drops the
    // fraction. 655.35 is held as about 655.34998 and scales to about 65534.996, which this lifts
    // to 65535. A real fraction is cut, not rounded: 1.999 scales to 199.9 and gives 199.
    const float rounded = float(double(scaled) + 0.005);
    // Checked before the cast, since converting a float beyond the range of quint32 is undefined;
    // infinity stops here too.
    if (!(rounded < 65536.0f))
        return false;
    const quint32 value = quint32(rounded);
    if (value > MAX_PRICE)
        return false;
    *hundredths = quint16(value);
    return true;
}

void Vending_c::sendControl(quint16 id, quint8 value)
{
    DisplayLink.txFormattedMsg(DL_MSG_CONTROL, id, 1, &value);
}

// Before the configuration is sent the request is dropped, not queued; the caller has to ask again
// later.
void Vending_c::enableStateSend()
{
    qDebug() << "Vending_c::enableStateSend" << " m_configureSent: " << m_configureSent;
    if (!m_configureSent) {
        qDebug() << "Vending_c::enableStateSend: CONFIGURE NOT SENT YET";
        return;
    }
    sendControl(CONTROL_ENABLE_STATE, STATE_ENABLE);
}

void Vending_c::disableStateSend()
{
    qDebug() << "Vending_c::disableStateSend" << " m_configureSent: " << m_configureSent;
    if (m_configureSent)
        sendControl(CONTROL_ENABLE_STATE, STATE_DISABLE);
}

// The amount is kept even when nothing can be sent, because freeVendLog() writes it to the log.
void Vending_c::chargeUserSend(float amount)
{
    m_chargeUserAmount = amount;
    qDebug() << "Vending_c::chargeUserSend: amount" << amount << " m_configureSent: " << m_configureSent;
    if (!m_configureSent)
        return;
    quint16 hundredths = 0;
    if (!priceHundredths(amount, &hundredths)) {
        qWarning() << "Vending_c::chargeUserSend: amount outside 0 to 655.35, not sent:" << amount;
        return;
    }
    const quint8 data[2] = {quint8(hundredths >> 8), quint8(hundredths & 0xFF)};
    DisplayLink.txFormattedMsg(DL_MSG_CONTROL, CONTROL_CHARGE, 2, data);
}

// Only a success that is passed on marks the sale as settled; without a configuration neither the
// flag nor the free vend changes.
void Vending_c::successSend()
{
    qDebug() << "Vending_c::successSend" << " m_configureSent: " << m_configureSent;
    if (!m_configureSent)
        return;
    sendControl(CONTROL_SUCCESS, 0);
    m_cardSaleSettled = true;
    freeVendSet(false);
}

bool Vending_c::takeCardSaleSettled()
{
    const bool settled = m_cardSaleSettled;
    m_cardSaleSettled = false;
    return settled;
}

// The settled flag is cleared before the configuration check, so an earlier success cannot cover a
// later drink.
void Vending_c::failedSend()
{
    qDebug() << "Vending_c::failedSend" << " m_configureSent: " << m_configureSent;
    m_cardSaleSettled = false;
    if (m_configureSent)
        sendControl(CONTROL_FAILED, 0);
}

void Vending_c::cancelledSend()
{
    qDebug() << "Vending_c::cancelledSend" << " m_configureSent: " << m_configureSent;
    m_cardSaleSettled = false;
    if (m_configureSent)
        sendControl(CONTROL_CANCELLED, 0);
}
