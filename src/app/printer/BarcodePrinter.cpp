/*
 * Keeps the barcode printer's settings, current status and identity texts for the front end, and
 * passes requests to a separate communication object that does the port work. init() loads the
 * settings and joins the two sides with queued signals, then waits for the digital inputs to
 * settle before checkHardware() decides whether polling may start. Statuses come back through
 * slotPrinterStatusReceived(), which moves the fault event from the old status to the new one and
 * asks for the identity once the printer is usable. The stored enable switch gates what the
 * getters report. Setters change the settings object, and save() or discardModified() then settles
 * those changes.
 */
#include "BarcodePrinter.h"

#include "AppPaths.h"
#include "BarcodePrinterEpsonTMT88V.h"
#include "Digital_IO.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Locale.h"
#include "Settings.h"
#include "TestMessage.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const char *const CONTEXT = "BarcodePrinter_c";

// The event of each fault status; none for disabled and on line.
const QString *eventOf(int status)
{
    switch (status) {
    case IBarcodePrinterComm_c::PRINTER_STATUS_CANT_OPEN_PORT: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_CANT_OPEN_PORT;
    case IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_NOT_RESPONDING;
    case IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_COVER_OPEN;
    case IBarcodePrinterComm_c::PRINTER_STATUS_PAPER_FEED: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_PAPER_FEED;
    case IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_OUT_OF_PAPER;
    case IBarcodePrinterComm_c::PRINTER_STATUS_UNKNOWN_ERROR: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_UNKNOWN_ERROR;
    // Low paper raises an event although printerOnlineGet() still counts the printer as on line.
    case IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER: return &DRAVEL_EVENT_ID_BARCODE_PRINTER_LOW_PAPER;
    default: return nullptr;
    }
}

// Switches are stored as these words. QVariant::toBool() reads the text "false" back as false, so
// flag() and enableGet() can use the stored value directly.
QString trueFalse(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

const QString BarcodePrinter_c::settingsName = QStringLiteral("MachineSettings_BarcodePrinter");
BarcodePrinter_c BarcodePrinter;

// The global instance is built before main(), so the constructor only fills strings and touches no
// other global object. The settings object is created later in init(), which is why the getters
// and setters check for null. QT_TRANSLATE_NOOP marks the two default lines for translation but
// keeps the source text; translatedDefault() translates it at each read, so the lines follow the
// current language.
BarcodePrinter_c::BarcodePrinter_c(QObject *parent)
    : QObject(parent)
    , keyPrintingEnabled(QStringLiteral("Enabled"))
    , keyMinId(QStringLiteral("MinId"))
    , keyMaxId(QStringLiteral("MaxId"))
    , keyPrintName(QStringLiteral("PrintName"))
    , keyPrintSize(QStringLiteral("PrintSize"))
    , keyPrintPrice(QStringLiteral("PrintPrice"))
    , keyPrintDateTime(QStringLiteral("PrintDateTime"))
    , keyPrintMachineInfo(QStringLiteral("PrintMachineInfo"))
    , keyPrintInstructions(QStringLiteral("PrintInstructions"))
    , keyMachineInformationDefault(QStringLiteral("MachineInformationDefault"))
    , keyMachineInformation(QStringLiteral("MachineInformation"))
    , keyInstructionsDefault(QStringLiteral("InstructionsDefault"))
    , keyInstructions(QStringLiteral("Instructions"))
    , keyInstructionsLine2Default(QStringLiteral("InstructionsLine2Default"))
    , keyInstructionsLine2(QStringLiteral("InstructionsLine2"))
    , keyValidChars(QStringLiteral("ValidChars"))
    , keyDiacraticChars(QStringLiteral("DiacraticChars"))
    , m_InstructionsDefault(QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "Please scan this barcode at")))
    , m_InstructionsLine2Default(QStringLiteral(QT_TRANSLATE_NOOP("BarcodePrinter_c", "checkout to pay for your beverage.")))
{
}

// ---------------------------------------------------------------- start-up

void BarcodePrinter_c::setPrinterComm(IBarcodePrinterComm_c *comm)
{
    // The first choice stays for good. A replacement has to be passed in before init() or
    // printerComm() runs, because both of those settle on the Epson object if nothing was set.
    // Keeping the pointer fixed also keeps the connections made in init() pointing at the object
    // in use.
    if (m_barcodePrinterComm)
        return;
    m_barcodePrinterComm = comm ? comm : &BarcodePrinterEpsonTMT88V;
}

IBarcodePrinterComm_c *BarcodePrinter_c::printerComm()
{
    setPrinterComm();
    return m_barcodePrinterComm;
}

QObject *BarcodePrinter_c::printerCommObject()
{
    // Goes through the global instance, so the caller gets the same communication object that the
    // global instance's init() connects.
    return BarcodePrinter.printerComm();
}

void BarcodePrinter_c::init()
{
    // The communication object has to be chosen first, since clearPrinterInfo() takes its "not
    // received" text from it and the connections below need it.
    setPrinterComm();
    // Queued signals carry copies of their arguments, so the status and info types must be known
    // to the meta-object system before one is delivered.
    IBarcodePrinterComm_c::registerMetaTypes();
    clearPrinterInfo();

    // Created once and owned by this object through its parent. A repeated init() loads the same
    // object again.
    if (!m_printerSettings)
        m_printerSettings = new Settings_c(true, AppPaths.settingsIniWorkingGet(false), AppPaths.settingsIniDefault(), this);
    m_printerSettings->loadSettings(settingsName, QString());
    m_minId = float(m_printerSettings->getValue(keyMinId, 0).toInt());
    m_maxId = float(m_printerSettings->getValue(keyMaxId, 0).toInt());
    m_validChars = m_printerSettings->getValue(keyValidChars, 0).toString();
    m_diacraticChars = QString::fromUtf8(m_printerSettings->getValue(keyDiacraticChars, 0).toByteArray());

    // Connecting again on a second init() would deliver each signal twice, for example two print
    // jobs for one requestPrintReceipt.
    if (!m_connected) {
        m_connected = true;
        IBarcodePrinterComm_c *comm = m_barcodePrinterComm;
        // Queued delivery runs the receiver from its event loop and not inside the emit, so a slow
        // port does not hold up the caller and a reply cannot re-enter the method that asked.
        connect(this, &BarcodePrinter_c::requestDeviceData, comm, &IBarcodePrinterComm_c::onRequestPrinterInfo, Qt::QueuedConnection);
        connect(this, &BarcodePrinter_c::requestPrinterStatus, comm, &IBarcodePrinterComm_c::onRequestPrinterStatus, Qt::QueuedConnection);
        connect(this, &BarcodePrinter_c::requestPollingStart, comm, &IBarcodePrinterComm_c::onRequestPollingStart, Qt::QueuedConnection);
        connect(this, &BarcodePrinter_c::requestPollingStop, comm, &IBarcodePrinterComm_c::onRequestPollingStop, Qt::QueuedConnection);
        connect(this, &BarcodePrinter_c::requestPrintReceipt, comm, &IBarcodePrinterComm_c::onRequestPrintReceipt, Qt::QueuedConnection);
        connect(this, &BarcodePrinter_c::requestPrintIds, comm, &IBarcodePrinterComm_c::onRequestPrintIds, Qt::QueuedConnection);
        connect(comm, &IBarcodePrinterComm_c::signalPrinterInfoChanged, this, &BarcodePrinter_c::slotPrinterInfoReceived, Qt::QueuedConnection);
        connect(comm, &IBarcodePrinterComm_c::signalPrinterStatusChanged, this, &BarcodePrinter_c::slotPrinterStatusReceived,
                Qt::QueuedConnection);
        // A language change shows "not received" in the new language until
        // the printer is asked again.
        connect(&Locale, &Locale_c::languageIndexChanged, this, &BarcodePrinter_c::clearPrinterInfo, Qt::QueuedConnection);
        registerConsoleCommand();
    }

    // The printer-port input is read once the digital inputs are settled.
    if (DigitalGPIO.isSettled()) {
        checkHardware();
    } else {
        // Drops a connection left by an earlier init() that is still waiting, so checkHardware()
        // does not run twice for one settled signal. The handler also disconnects itself, which
        // makes it a one-shot.
        disconnect(m_settledOnce);
        m_settledOnce = connect(&DigitalGPIO, &Digital_IO_c::settled, this, [this] {
            disconnect(m_settledOnce);
            checkHardware();
        });
    }
}

// Last step of start-up, reached straight from init() or from the one-shot settled handler.
// Without printer support the stored switch is turned off and saved at once, so printing stays off
// on later starts until it is enabled again. With support the stored switch is left alone and
// decides whether polling begins.
void BarcodePrinter_c::checkHardware()
{
    if (DigitalGPIO.value(Digital_IO_c::DIG_ID_PRINTER_UART_SUPPORTED)) {
        m_hardwareCapable = false;
        qDebug() << "Barcode Printer NOT supported";
        enable(false);
        save();
    } else {
        m_hardwareCapable = true;
        qDebug() << "Barcode Printer IS supported";
        if (enableGet())
            emit requestPollingStart();
    }
    m_initialized = true;
    emit signalEnabledChanged();
    emit signalBarcodePrinterStatusChanged();
}

void BarcodePrinter_c::registerConsoleCommand()
{
    // The guard is shared by all instances, so the command is registered once and works on the
    // instance that came first.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // "printer poll": one status poll now; "printer status": what the front end holds.
    quelm::test_message()->registerCommand(QStringLiteral("^printer "), [this](const QString &rest) {
        const QString command = rest.trimmed();
        if (command == QLatin1String("poll")) {
            // Nothing goes to the port while printing is off.
            if (enableGet())
                emit requestPrinterStatus();
            else
                qDebug() << "printer poll: printing is off";
        } else if (command == QLatin1String("status")) {
            // The first two calls fill %1 and %2. The last call fills %3 to %7 in a single pass,
            // so a percent sign inside a model or serial text is not taken for another
            // placeholder.
            qDebug().noquote() << QStringLiteral("printer status: %1 (%2) enabled: %3 online: %4 model: \"%5\" serial: \"%6\" firmware: \"%7\"")
                                      .arg(printerStatusStringGet())
                                      .arg(int(printerStatusGet()))
                                      .arg(trueFalse(enableGet()), trueFalse(printerOnlineGet()), m_printerModel, m_serialNumber,
                                           m_firmwareVersion);
        } else {
            qWarning().noquote() << "printer: expected poll or status, got" << command;
        }
    });
}

// ---------------------------------------------------------------- enabling

bool BarcodePrinter_c::enableGet() const
{
    return m_printerSettings && m_printerSettings->getValue(keyPrintingEnabled, 0).toBool();
}

// Switching on takes effect only when checkHardware() found support: enable(true) with
// m_hardwareCapable false stores "false" and takes the switch-off path. After a switch-off the
// status stays at disabled until the printer reports again, because switching on does not set one.
void BarcodePrinter_c::enable(bool newState)
{
    if (!m_printerSettings)
        return;
    const bool effective = newState && m_hardwareCapable;
    m_printerSettings->setValue(keyPrintingEnabled, trueFalse(effective));
    if (effective) {
        emit requestPollingStart();
    } else {
        // The event must be lowered before m_currentStatus is overwritten, since the old status is
        // what names it. With the order reversed, an out-of-paper event would stay active after
        // printing was switched off.
        raiseEvent(m_currentStatus, false);
        m_currentStatus = IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED;
        clearPrinterInfo();
        emit requestPollingStop();
    }
    emit signalEnabledChanged();
    emit signalBarcodePrinterStatusChanged();
}

void BarcodePrinter_c::save()
{
    if (m_printerSettings)
        m_printerSettings->saveModified(false);
}

bool BarcodePrinter_c::modified() const
{
    return m_printerSettings && m_printerSettings->getModified();
}

void BarcodePrinter_c::discardModified()
{
    if (!m_printerSettings)
        return;
    m_printerSettings->discardModified();
    // Discarding can bring back a stored "on" after an unsaved enable(false) had stopped polling,
    // so polling is requested again.
    if (enableGet())
        emit requestPollingStart();
    emit signalEnabledChanged();
    emit signalBarcodePrinterStatusChanged();
}

// ---------------------------------------------------------------- status

void BarcodePrinter_c::raiseEvent(int status, bool on)
{
    // Disabled and on line have no event, which lets callers pass the old and new status without
    // checking them first.
    const QString *name = eventOf(status);
    if (!name)
        return;
    if (on)
        EventManager.activate(*name);
    else
        EventManager.deActivate(*name);
}

void BarcodePrinter_c::slotPrinterStatusReceived(IBarcodePrinterComm_c::enum_BarcodePrinterStatus status)
{
    // A status can still be waiting in the event queue when printing is switched off, and it must
    // not raise an event then. After enable(false) the status is already disabled and the report
    // is simply dropped. If the switch went off through discardModified(), the first report to
    // arrive does the clean-up here.
    if (!enableGet()) {
        if (m_currentStatus != IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED) {
            raiseEvent(m_currentStatus, false);
            m_currentStatus = IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED;
            emit signalBarcodePrinterStatusChanged();
            clearPrinterInfo();
        }
        return;
    }
    // Polling repeats the same status, so an unchanged one ends here without new signals, events
    // or identity requests.
    if (status == m_currentStatus)
        return;
    qDebug().noquote() << "BarcodePrinter_c printer status" << statusText(m_currentStatus) << "->" << statusText(status);
    // At most one printer event is active through this path. Going from out of paper to low paper
    // lowers the first event, raises the second and then asks for the identity; going on to on
    // line lowers the low-paper event and raises none.
    raiseEvent(m_currentStatus, false);
    raiseEvent(status, true);
    m_currentStatus = status;
    emit signalBarcodePrinterStatusChanged();
    switch (status) {
    case IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE:
    case IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER:
        emit requestDeviceData();
        break;
    // The printer still answers in these states, so the identity already received stays on
    // display. The remaining statuses fall to the default branch, which clears it.
    case IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN:
    case IBarcodePrinterComm_c::PRINTER_STATUS_PAPER_FEED:
    case IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER:
        break;
    default:
        clearPrinterInfo();
        break;
    }
}

IBarcodePrinterComm_c::enum_BarcodePrinterStatus BarcodePrinter_c::printerStatusGet() const
{
    // The stored switch overrides the last report, so the front end sees disabled even before
    // m_currentStatus has been reset.
    return enableGet() ? m_currentStatus : IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED;
}

QString BarcodePrinter_c::statusText(int status) const
{
    // The status is used as an index into statusEnumStrings, so values outside 0 to
    // PRINTER_STATUS_MAX - 1 have to be caught before the lookup.
    if (status < 0 || status >= IBarcodePrinterComm_c::PRINTER_STATUS_MAX || !m_barcodePrinterComm)
        return QCoreApplication::translate(CONTEXT, "Unknown Printer Status");
    return QCoreApplication::translate(CONTEXT, m_barcodePrinterComm->statusEnumStrings.at(status).toUtf8().constData());
}

QString BarcodePrinter_c::printerStatusStringGet() const
{
    if (!enableGet())
        return QCoreApplication::translate(CONTEXT, "Disabled");
    return statusText(m_currentStatus);
}

bool BarcodePrinter_c::printerOnlineGet() const
{
    return enableGet()
           && (m_currentStatus == IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE
               || m_currentStatus == IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER);
}

// ---------------------------------------------------------------- identity

void BarcodePrinter_c::clearPrinterInfo()
{
    // The text is translated when it is stored and not when it is read, so a language change has
    // to run this method again.
    const QString notReceived = m_barcodePrinterComm
                                    ? QCoreApplication::translate(CONTEXT, m_barcodePrinterComm->notReceivedString.toUtf8().constData())
                                    : QCoreApplication::translate(CONTEXT, "not received");
    m_printerModel = notReceived;
    m_serialNumber = notReceived;
    m_firmwareVersion = notReceived;
    emit signalPrinterInfoChanged();
}

void BarcodePrinter_c::slotPrinterInfoReceived(IBarcodePrinterComm_c::struct_printerInfo printerInfo)
{
    // An empty field means nothing new for that field and keeps the earlier value. A reply holding
    // just a serial number leaves model and firmware as they were.
    if (!printerInfo.model.isEmpty())
        m_printerModel = printerInfo.model;
    if (!printerInfo.serialNumber.isEmpty())
        m_serialNumber = printerInfo.serialNumber;
    if (!printerInfo.version.isEmpty())
        m_firmwareVersion = printerInfo.version;
    emit signalPrinterInfoChanged();
}

// ---------------------------------------------------------------- print flags

bool BarcodePrinter_c::flag(const QString &key) const
{
    return m_printerSettings && m_printerSettings->getValue(key, 0).toBool();
}

void BarcodePrinter_c::setFlag(const QString &key, bool on)
{
    if (m_printerSettings)
        m_printerSettings->setValue(key, trueFalse(on));
}

void BarcodePrinter_c::setPrintFlag(const QString &key, bool on, void (BarcodePrinter_c::*changed)(bool))
{
    setFlag(key, on);
    // The signal is passed as a member pointer and called on this object. It goes out even when
    // the flag already had that value.
    emit(this->*changed)(on);
}

bool BarcodePrinter_c::printRecipeNameGet() const { return flag(keyPrintName); }
bool BarcodePrinter_c::printRecipeSizeGet() const { return flag(keyPrintSize); }
bool BarcodePrinter_c::printRecipePriceGet() const { return flag(keyPrintPrice); }
bool BarcodePrinter_c::printDateTimeGet() const { return flag(keyPrintDateTime); }
bool BarcodePrinter_c::printMachineInfoGet() const { return flag(keyPrintMachineInfo); }
bool BarcodePrinter_c::printInstructionsGet() const { return flag(keyPrintInstructions); }

void BarcodePrinter_c::setPrintRecipeName(bool on) { setPrintFlag(keyPrintName, on, &BarcodePrinter_c::signalPrintRecipeNameChanged); }
void BarcodePrinter_c::setPrintRecipeSize(bool on) { setPrintFlag(keyPrintSize, on, &BarcodePrinter_c::signalPrintRecipeSizeChanged); }
void BarcodePrinter_c::setPrintRecipePrice(bool on) { setPrintFlag(keyPrintPrice, on, &BarcodePrinter_c::signalPrintRecipePriceChanged); }
void BarcodePrinter_c::setPrintDateTime(bool on) { setPrintFlag(keyPrintDateTime, on, &BarcodePrinter_c::signalPrintDateTimeChanged); }
void BarcodePrinter_c::setPrintMachineInfo(bool on) { setPrintFlag(keyPrintMachineInfo, on, &BarcodePrinter_c::signalPrintMachineInfoChanged); }
void BarcodePrinter_c::setPrintInstructions(bool on) { setPrintFlag(keyPrintInstructions, on, &BarcodePrinter_c::signalPrintInstructionsChanged); }

// ---------------------------------------------------------------- texts

QString BarcodePrinter_c::addLanguageToKey(const QString &key) const
{
    const QStringList languages = Locale.languageList();
    int index = Locale.languageIndex();
    // An index outside the list falls back to the first language. With "en" in first place, the
    // key "Instructions" becomes "Instructions_en". For an empty list value() returns an empty
    // string, which leaves "Instructions_".
    if (index < 0 || index >= languages.size())
        index = 0;
    return key + QLatin1Char('_') + languages.value(index);
}

QString BarcodePrinter_c::translatedDefault(const QString &source) const
{
    return QCoreApplication::translate(CONTEXT, source.toUtf8().constData());
}

QString BarcodePrinter_c::lineGet(const QString &defaultKey, const QString &textKey, const QString &defaultText) const
{
    // The default flag wins over a stored text, so a custom line can stay in the settings while
    // the default is shown.
    if (flag(defaultKey))
        return translatedDefault(defaultText);
    return m_printerSettings ? m_printerSettings->getValue(addLanguageToKey(textKey), QString()).toString() : QString();
}

QString BarcodePrinter_c::machineInfoGet() const
{
    // Machine information has no built-in default line, so its default flag means an empty text.
    if (flag(keyMachineInformationDefault) || !m_printerSettings)
        return QString();
    return m_printerSettings->getValue(addLanguageToKey(keyMachineInformation), QString()).toString();
}

QString BarcodePrinter_c::instructionsGet() const
{
    return lineGet(keyInstructionsDefault, keyInstructions, m_InstructionsDefault);
}

QString BarcodePrinter_c::instructionsLine2Get() const
{
    return lineGet(keyInstructionsLine2Default, keyInstructionsLine2, m_InstructionsLine2Default);
}

bool BarcodePrinter_c::isInstructionsDefault() const
{
    // Compares the texts and not the flag, so a custom line that reads the same as the translated
    // default also counts as default.
    return instructionsGet() == translatedDefault(m_InstructionsDefault);
}

bool BarcodePrinter_c::isInstructionsLine2Default() const
{
    return instructionsLine2Get() == translatedDefault(m_InstructionsLine2Default);
}

void BarcodePrinter_c::setMachineInfo(const QString &text)
{
    if (!m_printerSettings || text == machineInfoGet())
        return;
    setFlag(keyMachineInformationDefault, false);
    m_printerSettings->setValue(addLanguageToKey(keyMachineInformation), text);
    emit signalMachineInfoChanged(text);
}

void BarcodePrinter_c::setInstructions(const QString &text)
{
    // The comparison is with the text now shown. Entering the default wording while the default is
    // active therefore leaves the flag on, and the line keeps following the language.
    if (!m_printerSettings || text == instructionsGet())
        return;
    // The flag has no language suffix but the text key has one. Clearing it makes every language
    // use its own stored line, while the new text goes to the current language alone.
    setFlag(keyInstructionsDefault, false);
    m_printerSettings->setValue(addLanguageToKey(keyInstructions), text);
    emit signalIsInstructionsDefaultChanged();
    emit signalInstructionsChanged(text);
}

void BarcodePrinter_c::setInstructionsLine2(const QString &text)
{
    if (!m_printerSettings || text == instructionsLine2Get())
        return;
    setFlag(keyInstructionsLine2Default, false);
    m_printerSettings->setValue(addLanguageToKey(keyInstructionsLine2), text);
    emit signalIsInstructionsLine2DefaultChanged();
    emit signalInstructionsLine2Changed(text);
}

void BarcodePrinter_c::resetInstructions()
{
    // Only the flag changes. The custom texts stay stored under their language keys and are hidden
    // by lineGet() while the flag is on.
    setFlag(keyInstructionsDefault, true);
    emit signalIsInstructionsDefaultChanged();
    emit signalInstructionsChanged(translatedDefault(m_InstructionsDefault));
}

void BarcodePrinter_c::resetInstructionsLine2()
{
    setFlag(keyInstructionsLine2Default, true);
    emit signalIsInstructionsLine2DefaultChanged();
    emit signalInstructionsLine2Changed(translatedDefault(m_InstructionsLine2Default));
}
