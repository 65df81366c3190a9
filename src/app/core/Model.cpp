#include "Model.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "ErrorLog.h"
#include "Installation.h"
#include "Password.h"
#include "T604_Eeprom.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <unistd.h>

Model_c Model;

const char *const Model_c::MODEL_CODE_Q47_KEY = "Identity/ModelCodeQ47";
const char *const Model_c::MODEL_CODE_Z26_KEY = "Identity/ModelCodeZ26";

namespace {

struct struct_ProductHeaderTable
{
    Model_c::enum_ProductHeader header;
    const char *headerAsString;
};

const struct_ProductHeaderTable productHeaderTable[Model_c::PRODUCT_HEADER_MAX] = {
    {Model_c::PRODUCT_HEADER_DV00, "DV00"},
    {Model_c::PRODUCT_HEADER_KM00, "KM00"},
    {Model_c::PRODUCT_HEADER_QZ00, "QZ00"},
};

constexpr quint8 defaultVersionNumber = 0;
constexpr quint8 defaultHardwareModelId = Model_c::MODEL_Q47_QUELM_208V;
constexpr quint32 defaultSerialNumber = 0;
const char *const defaultSerialNumberHeader = "DV00";

const char *const keyBlockId = "BlockId";
const char *const keyVersion = "Version";
const char *const keySerialNumberProductHeader = "SerialNumberProductHeader";
const char *const keySerialNumber = "SerialNumber";
const char *const keyModelNew = "ModelId";

constexpr int charCaptureTimeoutMs = 1000;
constexpr int scanLength = 4 + Model_c::MODEL_SN_DIGITS; // four header characters and the digits

void copyHeader(char (&target)[Model_c::MODEL_SN_PREFIX_LENGTH], const QByteArray &text)
{
    std::memset(target, 0, sizeof target);
    std::memcpy(target, text.constData(), size_t(qMin(text.size(), Model_c::MODEL_SN_PREFIX_LENGTH - 1)));
}

QByteArray encode(const Model_c::struct_ModelConfig &c)
{
    QByteArray b(Model_c::MODEL_CONFIG_SIZE, '\0');
    uchar *p = reinterpret_cast<uchar *>(b.data());
    qToLittleEndian<quint16>(c.blockID, p);
    p[2] = c.version;
    p[3] = c.modelId;
    qToLittleEndian<quint32>(c.serialNumber, p + 4);
    std::memcpy(p + 8, c.snHeader, Model_c::MODEL_SN_PREFIX_LENGTH);
    p[12] = 0;
    return b;
}

Model_c::struct_ModelConfig decode(const uchar *p)
{
    Model_c::struct_ModelConfig c;
    c.blockID = qFromLittleEndian<quint16>(p);
    c.version = p[2];
    c.modelId = p[3];
    c.serialNumber = qFromLittleEndian<quint32>(p + 4);
    std::memcpy(c.snHeader, p + 8, Model_c::MODEL_SN_PREFIX_LENGTH);
    c.snHeader[Model_c::MODEL_SN_PREFIX_LENGTH - 1] = 0;
    return c;
}

template<typename E>
QString enumName(E value)
{
    const char *key = QMetaEnum::fromType<E>().valueToKey(int(value));
    return key ? QString::fromLatin1(key) : QString::number(uint(value));
}

void removeFolder(const QString &folder)
{
    qDebug().noquote() << "Removing " + folder;
    QDir(folder).removeRecursively();
}

void restartThroughInitScript()
{
    ::sync();
    CommandRunner::runShell(QStringLiteral("/etc/init.d/quelm restart &"));
}

} // namespace

Model_c::Model_c(QObject *parent)
    : QObject(parent)
    , m_CharCaptureTimer(new QTimer(this))
    , m_CharCapLock(new QMutex(QMutex::Recursive))
    , m_restartHandler(restartThroughInitScript)
{
    m_CharCaptureTimer->setObjectName(QStringLiteral("charCaptureTimer"));
    m_CharCaptureTimer->setSingleShot(true);
    m_CharCaptureTimer->setInterval(charCaptureTimeoutMs);
    connect(m_CharCaptureTimer, &QTimer::timeout, this, &Model_c::slot_CharCaptureTimeout);
}

Model_c::~Model_c()
{
    delete m_CharCapLock;
}

QVector<Model_c::struct_ModelData> Model_c::modelTable()
{
    // The codes are installation settings, never constants of the program.
    // A missing code reads 0, which selects nothing (see modelIDSet).
    const int q47 = Installation_c::value(QLatin1String(MODEL_CODE_Q47_KEY), 0).toInt();
    const int z26 = Installation_c::value(QLatin1String(MODEL_CODE_Z26_KEY), 0).toInt();
    return {
        {MODEL_Q47_QUELM_208V, q47, INPUT_VOLTAGE_208V, CUSTOMER_QUELM},
        {MODEL_Z26_QUELM_208V, z26, INPUT_VOLTAGE_208V, CUSTOMER_QUELM},
        {MODEL_UNDEFINED, 0, INPUT_VOLTAGE_208V, CUSTOMER_QUELM},
    };
}

void Model_c::setRestartHandler(RestartHandler handler)
{
    m_restartHandler = handler ? std::move(handler) : RestartHandler(restartThroughInitScript);
}

void Model_c::setDrinkStatisticsCloser(std::function<void()> closer)
{
    m_drinkStatisticsCloser = std::move(closer);
}

void Model_c::connectKeypadCommands(Password_c &password)
{
    password.setCodeAction(Password_c::PASSWORD_MODEL_CHANGE_208V_STEP1,
                           [this](quint16 code) { modelIDSet(code, INPUT_VOLTAGE_208V); });
    password.setCodeAction(Password_c::PASSWORD_SERIAL_NUMBER_CHANGE_STEP1,
                           [this](quint16 code) { serialNumberSet(code); });
    password.setCommandAction(Password_c::PASSWORD_PRODUCT_HEADER_DV00, [this] { productHeaderSet(PRODUCT_HEADER_DV00); });
    password.setCommandAction(Password_c::PASSWORD_PRODUCT_HEADER_KM00, [this] { productHeaderSet(PRODUCT_HEADER_KM00); });
    password.setCommandAction(Password_c::PASSWORD_PRODUCT_HEADER_QZ00, [this] { productHeaderSet(PRODUCT_HEADER_QZ00); });
    password.setCommandAction(Password_c::PASSWORD_COMMAND_IO_BAUD_RATE_TAMLOW_IO, [this] { setTamlowIOBoard(true); });
    password.setCommandAction(Password_c::PASSWORD_COMMAND_IO_BAUD_RATE_DRAVEL_IO, [this] { setTamlowIOBoard(false); });
}

void Model_c::requestRestart()
{
    m_restartHandler();
}

void Model_c::init()
{
    // The probe decides, for the whole run, where the identity lives. The
    // native settings path below the root was set with the application names.
    m_Eeprom = new T604_Eeprom_c(this);
    m_ModelSettings = new QSettings(QStringLiteral("QUELM"), QStringLiteral("Norv_Pellor Machine ID"), this);
    m_ModelSettings->setFallbacksEnabled(false);
    qDebug().noquote() << "## m_ModelSettings path: " + m_ModelSettings->fileName();

    {
        std::lock_guard<std::recursive_mutex> lock(m_recordLock);
        readModelConfig();
        verifyModelSupported();
    }
    AppPaths.setCustomerFolder(customerIdGet());
}

QString Model_c::modelName(uint modelId)
{
    return enumName(enum_ModelId(modelId));
}

QString Model_c::headerText(const struct_ModelConfig &config)
{
    return QString::fromLatin1(config.snHeader, int(qstrnlen(config.snHeader, MODEL_SN_PREFIX_LENGTH - 1)));
}

void Model_c::readModelConfig()
{
    if (m_Eeprom->exists()) {
        qDebug() << "readModelConfig: Reading Model Configuration from EEProm";
        uchar bytes[MODEL_CONFIG_SIZE] = {};
        if (!m_Eeprom->readBuffer(0, bytes, MODEL_CONFIG_SIZE)) {
            // Unread is not blank: writing defaults now would overwrite the
            // real identity. Run on a stand-in until the EEPROM reads again.
            m_identityReadFailed = true;
            const bool fromFile = readSettingsRecord();
            if (!fromFile)
                setDefaultFields();
            const QString text = QStringLiteral("readModelConfig: EEPROM read failed; the record is left as it is, running on ")
                                 + (fromFile ? QStringLiteral("the identity file's record") : QStringLiteral("the defaults (not stored)"))
                                 + QStringLiteral(" until it reads again");
            qWarning().noquote() << text;
            ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_ERROR);
            if (!m_identityRetryTimer) {
                m_identityRetryTimer = new QTimer(this);
                m_identityRetryTimer->setObjectName(QStringLiteral("identityRetryTimer"));
                m_identityRetryTimer->setInterval(60000);
                connect(m_identityRetryTimer, &QTimer::timeout, this, [this] { retryIdentityRead(); });
            }
            m_identityRetryTimer->start();
        } else {
            m_identityReadFailed = false;
            m_ModelConfig = decode(bytes);
            if (m_ModelConfig.blockID != MODEL_EEPROM_BLOCK_ID) {
                qDebug() << "readModelConfig: EEPROM is BLANK/INVALID set defaults";
                setDefaults();
                writeModelConfig();
            } else if (checkVersionUpdate()) {
                writeModelConfig();
            }
        }
    } else {
        qDebug() << "readModelConfig: Attempting to read Model Configuration from Settings File";
        if (!readSettingsRecord()) {
            qDebug() << "readModelConfig: Settings file Block Mismatch/BLANK, set defaults";
            setDefaults();
            writeModelConfig();
        } else {
            qDebug() << "readModelConfig: Settings file OK - Reading from Settings file";
            if (checkVersionUpdate())
                writeModelConfig();
        }
    }
    qDebug().noquote() << "Model Id: " + modelName(m_ModelConfig.modelId)
                              + " Customer Id: " + enumName(customerIdGet())
                              + " Serial Number: " + QString::number(m_ModelConfig.serialNumber)
                              + " Serial Number Prefix: " + headerText(m_ModelConfig)
                              + " inputVoltage: " + enumName(inputVoltageGet());
}

// The identity file's record into m_ModelConfig; false (record untouched)
// when the file holds none.
bool Model_c::readSettingsRecord()
{
    if (!m_ModelSettings || m_ModelSettings->value(QLatin1String(keyBlockId), 0).toUInt() != MODEL_EEPROM_BLOCK_ID)
        return false;
    m_ModelConfig.blockID = quint16(m_ModelSettings->value(QLatin1String(keyBlockId)).toUInt());
    m_ModelConfig.version = quint8(m_ModelSettings->value(QLatin1String(keyVersion)).toUInt());
    m_ModelConfig.modelId = quint8(m_ModelSettings->value(QLatin1String(keyModelNew)).toUInt());
    m_ModelConfig.serialNumber = m_ModelSettings->value(QLatin1String(keySerialNumber)).toUInt();
    copyHeader(m_ModelConfig.snHeader,
               m_ModelSettings->value(QLatin1String(keySerialNumberProductHeader)).toString().toLocal8Bit());
    return true;
}

bool Model_c::retryIdentityRead()
{
    std::lock_guard<std::recursive_mutex> lock(m_recordLock);
    if (!m_identityReadFailed)
        return true;
    uchar bytes[MODEL_CONFIG_SIZE] = {};
    if (!m_Eeprom || !m_Eeprom->readBuffer(0, bytes, MODEL_CONFIG_SIZE))
        return false;
    m_identityReadFailed = false;
    if (m_identityRetryTimer)
        m_identityRetryTimer->stop();
    const QString text = QStringLiteral("Model_c: the EEPROM reads again; its identity record is used");
    qWarning().noquote() << text;
    ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_INFO);
    m_ModelConfig = decode(bytes);
    if (m_ModelConfig.blockID != MODEL_EEPROM_BLOCK_ID) {
        qDebug() << "readModelConfig: EEPROM is BLANK/INVALID set defaults";
        setDefaults();
        writeModelConfig();
    }
    verifyModelSupported();
    emit signalserialNumberStringChanged();
    emit signalHardwareModelChanged();
    return true;
}

bool Model_c::writeModelConfig()
{
    std::lock_guard<std::recursive_mutex> lock(m_recordLock);
    if (m_Eeprom && m_Eeprom->exists()) {
        if (m_identityReadFailed) {
            const QString text = QStringLiteral("writeModelConfig: identity NOT written: the EEPROM could not be read, "
                                                "so its record is kept; the change holds until the program ends");
            qWarning().noquote() << text;
            ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_ERROR);
            return false;
        }
        qDebug().noquote() << QStringLiteral("writeModelConfig writing %1 bytes struct size: %1").arg(MODEL_CONFIG_SIZE);
        if (!writeEepromRecord()) {
            const QString text = QStringLiteral("writeModelConfig: writing the identity record to the EEPROM FAILED");
            qWarning().noquote() << text;
            ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_ERROR);
            return false;
        }
        return true;
    }
    if (!m_ModelSettings)
        return false;
    m_ModelSettings->setValue(QLatin1String(keyBlockId), int(m_ModelConfig.blockID));
    m_ModelSettings->setValue(QLatin1String(keyVersion), int(m_ModelConfig.version));
    m_ModelSettings->setValue(QLatin1String(keyModelNew), int(m_ModelConfig.modelId));
    m_ModelSettings->setValue(QLatin1String(keySerialNumber), uint(m_ModelConfig.serialNumber));
    m_ModelSettings->setValue(QLatin1String(keySerialNumberProductHeader), headerText(m_ModelConfig));
    m_ModelSettings->sync();
    if (m_ModelSettings->status() != QSettings::NoError) {
        const QString text = QStringLiteral("writeModelConfig: cannot write ") + m_ModelSettings->fileName();
        qWarning().noquote() << text;
        ErrorLog_c::write(text, ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    return true;
}

// The marker goes last: first it is spoilt, then the fields are written,
// then the marker, so a write cut anywhere never leaves a record that
// passes the marker test with old and new fields mixed.
bool Model_c::writeEepromRecord()
{
    const QByteArray bytes = encode(m_ModelConfig);
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    const uchar spoilt = 0;
    return m_Eeprom->writeByte(0, spoilt) && m_Eeprom->writeBuffer(2, p + 2, MODEL_CONFIG_SIZE - 2)
           && m_Eeprom->writeBuffer(0, p, 2);
}

void Model_c::setDefaultFields()
{
    m_ModelConfig.modelId = defaultHardwareModelId;
    m_ModelConfig.version = defaultVersionNumber;
    m_ModelConfig.serialNumber = defaultSerialNumber;
    copyHeader(m_ModelConfig.snHeader, QByteArray(defaultSerialNumberHeader));
    m_ModelConfig.blockID = MODEL_EEPROM_BLOCK_ID;
}

void Model_c::setDefaults()
{
    setDefaultFields();
    qDebug().noquote() << "setDefaults: This is a brand new unit: Serial number header: " + headerText(m_ModelConfig);
    qDebug() << "setDefaults: serialNumber: " << m_ModelConfig.serialNumber;
    qDebug().noquote() << "setDefaults: modelId: " + modelName(m_ModelConfig.modelId);
    qDebug() << "setDefaults: version: " << m_ModelConfig.version;
    ErrorLog_c::write(QStringLiteral("This is a brand new unit - Writing Defaults version: ")
                          + QString::number(m_ModelConfig.version)
                          + QStringLiteral(" serialNumber: ") + QString::number(m_ModelConfig.serialNumber)
                          + QStringLiteral(" modelId: ") + modelName(m_ModelConfig.modelId)
                          + QStringLiteral(" snHeader: ") + headerText(m_ModelConfig),
                      ErrorLog_c::EVENT_SEVERITY_WARNING);
}

bool Model_c::checkVersionUpdate()
{
    qDebug() << "Model_c::checkVersionUpdate";
    if (m_ModelConfig.version == defaultVersionNumber)
        return false;
    // No stored layout other than 0 exists, so there is nothing to convert:
    // the record is used as read.
    const QString mismatch = QStringLiteral("Model_c::checkVersionUpdate VERSION MISMATCH DETECTED: from/current:  ")
                             + QString::number(m_ModelConfig.version) + QStringLiteral(" to: ")
                             + QString::number(defaultVersionNumber);
    qDebug().noquote() << mismatch;
    ErrorLog_c::write(mismatch, ErrorLog_c::EVENT_SEVERITY_WARNING);
    const QString none = QStringLiteral("Model_c::checkVersionUpdate - No version found");
    qDebug().noquote() << none;
    ErrorLog_c::write(none, ErrorLog_c::EVENT_SEVERITY_WARNING);
    return false;
}

void Model_c::verifyModelSupported()
{
    if (m_ModelConfig.modelId == MODEL_Q47_QUELM_208V)
        return;
    const quint8 before = m_ModelConfig.modelId;
    qDebug().noquote() << "verifyModelSupported: This is not set to a valid model: " + modelName(before);
    qDebug().noquote() << "Before: modelId: " + modelName(before);
    m_ModelConfig.modelId = MODEL_Q47_QUELM_208V;
    qDebug().noquote() << "After: modelId: " + modelName(m_ModelConfig.modelId);
    ErrorLog_c::write(QStringLiteral("Invalid Model Id: ") + QStringLiteral(" Before: ") + modelName(before)
                          + QStringLiteral(" After: ") + modelName(m_ModelConfig.modelId),
                      ErrorLog_c::EVENT_SEVERITY_INFO);
    writeModelConfig();
}

Model_c::enum_ModelId Model_c::modelIdGet() const
{
    std::lock_guard<std::recursive_mutex> lock(m_recordLock);
    return enum_ModelId(m_ModelConfig.modelId);
}

QString Model_c::hardwareModelFolder() const
{
    return modelIdGet() == MODEL_Z26_QUELM_208V ? QStringLiteral("z26/") : QStringLiteral("q47/");
}

int Model_c::beanHopperCount() const
{
    switch (modelIdGet()) {
    case MODEL_Q47_QUELM_208V:
        return 3;
    case MODEL_Z26_QUELM_208V:
        return 2;
    default:
        return 0;
    }
}

quint32 Model_c::serialNumberGet() const
{
    std::lock_guard<std::recursive_mutex> lock(m_recordLock);
    return m_ModelConfig.serialNumber;
}

QString Model_c::serialNumberStringGet() const
{
    std::lock_guard<std::recursive_mutex> lock(m_recordLock);
    return headerText(m_ModelConfig) + QStringLiteral("%1").arg(m_ModelConfig.serialNumber, 6, 10, QLatin1Char('0'));
}

void Model_c::serialNumberSet(uint serialNumber)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_recordLock);
        if (serialNumber != m_ModelConfig.serialNumber) {
            m_ModelConfig.serialNumber = serialNumber;
            writeModelConfig();
        }
    }
    qDebug() << "Model_c - serialNumberSet() " << serialNumber;
    emit signalserialNumberStringChanged();
}

void Model_c::productHeaderSet(enum_ProductHeader productHeader)
{
    if (productHeader >= PRODUCT_HEADER_MAX)
        return;
    const QByteArray text(productHeaderTable[productHeader].headerAsString);
    {
        std::lock_guard<std::recursive_mutex> lock(m_recordLock);
        copyHeader(m_ModelConfig.snHeader, text);
        writeModelConfig();
    }
    qDebug().noquote() << "Model_c - productHeaderSet(): " + QString::fromLatin1(text);
    emit signalserialNumberStringChanged();
}

Model_c::enum_ProductHeader Model_c::productSNHeaderIdFromString(const QString &header)
{
    for (const struct_ProductHeaderTable &row : productHeaderTable) {
        if (header == QLatin1String(row.headerAsString))
            return row.header;
    }
    return PRODUCT_HEADER_MAX;
}

Model_c::enum_CustomerId Model_c::customerIdFromModelPasswordKey(int modelCode)
{
    const QString text = QString::number(modelCode);
    return text.endsWith(QLatin1Char('0')) ? CUSTOMER_QUELM : CUSTOMER_MAX;
}

void Model_c::modelIDSet(int newModel, enum_InputVoltage inputVoltage, bool forceReset)
{
    // The model code is an access code: it is written to no log.
    const enum_ModelId current = modelIdGet();
    qDebug().noquote() << "Model_c:: modelIDSet() current model: " + enumName(current) + " voltage: "
                              + enumName(inputVoltageGet()) + " requested voltage: " + enumName(inputVoltage);
    ErrorLog_c::write(QStringLiteral("Model_c:: modelIDSet() current model: ") + enumName(current)
                          + QStringLiteral(" current voltage: ") + enumName(inputVoltageGet())
                          + QStringLiteral(" requested voltage: ") + enumName(inputVoltage),
                      ErrorLog_c::EVENT_SEVERITY_INFO);
    const enum_CustomerId newCustomer = customerIdFromModelPasswordKey(newModel);
    qDebug().noquote() << "Model_c:: modelIDSet() old customer: " + enumName(customerIdGet())
                              + " new customer: " + enumName(newCustomer);

    // The all-zero row of an undefined model is never selected, nor is a
    // row whose code this installation does not define.
    const struct_ModelData *match = nullptr;
    const QVector<struct_ModelData> table = modelTable();
    for (const struct_ModelData &row : table) {
        if (row.model != MODEL_UNDEFINED && row.passwordValueForModel > 0 && row.passwordValueForModel == newModel
            && row.inputVoltage == inputVoltage)
            match = &row;
    }
    if (!match) {
        const QString invalid = QStringLiteral("Model_c:: modelIDSet() - INVALID INPUT VOLTAGE/MODEL KEY COMBINATION -- MODEL NOT CHANGED!!!")
                                + (newModel == 0 ? QStringLiteral(" (model code 0)") : QString());
        qDebug().noquote() << invalid;
        ErrorLog_c::write(invalid, ErrorLog_c::EVENT_SEVERITY_INFO);
        return;
    }

    const bool changed = match->model != current;
    if (!changed) {
        const QString same = QStringLiteral("Model_c:: modelIDSet() MODEL NOT CHANGED!!!");
        qDebug().noquote() << same;
        ErrorLog_c::write(same, ErrorLog_c::EVENT_SEVERITY_INFO);
    }
    if (newCustomer >= CUSTOMER_MAX)
        return;
    if (changed) {
        std::lock_guard<std::recursive_mutex> lock(m_recordLock);
        m_ModelConfig.modelId = quint8(match->model);
    }

    if (newCustomer != customerIdGet()) {
        AppPaths.setCustomerFolder(newCustomer);
        if (changed || forceReset)
            clearHardwareModelNVM();
        clearAllNonCalibrationNVM();
    } else {
        if (!changed && !forceReset)
            return;
        clearHardwareModelNVM();
        if (forceReset)
            clearAllNonCalibrationNVM();
    }

    writeModelConfig();
    const QString done = QStringLiteral("Model_c:: modelIDSet() - New Model: ") + enumName(match->model);
    qDebug().noquote() << done;
    ErrorLog_c::write(done, ErrorLog_c::EVENT_SEVERITY_INFO);
    requestRestart();
}

bool Model_c::factoryReset()
{
    const enum_ModelId current = modelIdGet();
    const QVector<struct_ModelData> table = modelTable();
    const struct_ModelData *match = nullptr;
    for (const struct_ModelData &row : table) {
        if (row.model == current)
            match = &row;
    }
    if (!match || match->passwordValueForModel <= 0) {
        qDebug() << " factoryReset: NO VALID PASSWORD/KEY FOUND!";
        ErrorLog_c::write(QStringLiteral("factoryReset: not done - the installation settings hold no model code for this model"),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    modelIDSet(match->passwordValueForModel, inputVoltageGet(), true);
    return true;
}

void Model_c::clearHardwareModelNVM()
{
    qDebug() << "Model_c::clearCustomerModelNVM";
    if (m_drinkStatisticsCloser)
        m_drinkStatisticsCloser();
    QDir(AppPaths.databaseWorkingGet(false)).removeRecursively();
    QDir(AppPaths.settingsIniWorkingGet(false)).removeRecursively();
}

void Model_c::clearAllNonCalibrationNVM()
{
    // The calibrations stay.
    removeFolder(AppPaths.contentVideosWorkingGet(false));
    removeFolder(AppPaths.contentImagesWorkingGet(false));
    removeFolder(AppPaths.recipesIniWorkingGet(false));
    removeFolder(AppPaths.productsIniWorkingGet(false));
    removeFolder(AppPaths.settingsIniWorkingGet(false));
}

void Model_c::setTamlowIOBoard(bool on)
{
    const QString marker = AppPaths.nvmRootFolder() + QStringLiteral("usingTamlowIO");
    if (on) {
        QSaveFile f(marker);
        if (!f.open(QIODevice::WriteOnly) || f.write("We are using a Tamlow IO Board") < 0 || !f.commit())
            qWarning().noquote() << "setTamlowIOBoard: cannot write " + marker;
    } else if (QFile::exists(marker)) {
        QFile::remove(marker);
    }
    requestRestart();
}

bool Model_c::getTamlowIOBoard() const
{
    return QFile::exists(AppPaths.nvmRootFolder() + QStringLiteral("usingTamlowIO"));
}

bool Model_c::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() != QEvent::KeyPress)
        return false;
    const QChar c(ushort(static_cast<QKeyEvent *>(event)->key() & 0xFFFF));
    const ushort u = c.unicode();
    const bool accepted = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                          || (u > 127 && c.isLetterOrNumber());
    if (!accepted)
        return false;
    m_CharCaptureTimer->start();
    QMutexLocker lock(m_CharCapLock);
    m_CharCaptureList.append(QString(c));
    return false;
}

void Model_c::slot_CharCaptureTimeout()
{
    QString burst;
    {
        QMutexLocker lock(m_CharCapLock);
        burst = m_CharCaptureList.join(QString());
        m_CharCaptureList.clear();
    }
    if (burst.size() < scanLength)
        return;
    const QString scan = burst.right(scanLength);
    const QString header = scan.left(4);
    const QString number = scan.mid(4);
    const enum_ProductHeader id = productSNHeaderIdFromString(header);
    if (id == PRODUCT_HEADER_MAX)
        return;
    qDebug().noquote() << "Model_c::slot_CharCaptureTimeout() serial number set header - " + header;
    qDebug().noquote() << "Model_c::slot_CharCaptureTimeout() serial number set Number- " + number;
    productHeaderSet(id);
    bool ok = false;
    const uint value = number.toUInt(&ok, 10);
    serialNumberSet(ok ? value : 0);
}
