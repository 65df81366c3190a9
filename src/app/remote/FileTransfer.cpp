#include "FileTransfer.h"

#include <QSettings>
#include <QTimer>

namespace quelm {
Q_LOGGING_CATEGORY(log_file_transfer, "file transfer")
}

const QString FileTransfer_c::SESSION_RECORD_FILE = QStringLiteral("FileTransferSessionInfo.dat");
const QString FileTransfer_c::KEY_EXPORT = QStringLiteral("Export");
const QString FileTransfer_c::KEY_TYPE = QStringLiteral("Type");
const QString FileTransfer_c::KEY_MODIFIED = QStringLiteral("Modified");
const QString FileTransfer_c::KEY_TAR_MODE = QStringLiteral("TarMode");
const QString FileTransfer_c::KEY_IN_PROGRESS = QStringLiteral("InProgress");

// Rows 0 to 43: import, export, security.
const FileTransfer_c::struct_FileTransferSupport FileTransfer_c::FileTransferSupport[FILE_TRANSFER_TYPE_MAX] = {
    {false, false, false}, // 0 ACK
    {true, false, false},  // 1 SOFTWARE
    {true, false, true},   // 2 ANY_CONFIGURATION
    {true, true, true},    // 3 CONFIG_ALL
    {true, true, true},    // 4 CONFIG_ALL_RECIPE
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 5-9
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 10-14
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 15-19
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 20-24
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 25-29
    {false, true, false},  // 30 MENU_PCKG
    {false, true, false},  // 31 MENU_JSON
    {true, true, true},    // 32 CONFIG_ALL_RECIPE_SETTINGS_ONLY
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 33-37
    {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, {true, true, false}, // 38-42
    {true, true, false},   // 43 AUDIO_PCKG
};

FileTransfer_c FileTransfer;

FileTransfer_c::FileTransfer_c(QObject *parent) : QObject(parent) {}

FileTransfer_c::~FileTransfer_c() = default;

void FileTransfer_c::init() {}

bool FileTransfer_c::busy() const { return m_State.load() != FILE_TRANSFER_STATE_WAIT; }

void FileTransfer_c::abort() {}

void FileTransfer_c::acknowledgeTransfer(quint8) {}

quint8 FileTransfer_c::getLastResult() const { return quint8(m_LastResult.load()); }

void FileTransfer_c::setCmdMSDOn(bool on)
{
    if (m_CmdMSDOn.exchange(on) != on)
        emit sig_CmdMSDOn();
}

bool FileTransfer_c::getFileTransferImportSessionSupport(quint8 type)
{
    return type < FILE_TRANSFER_TYPE_MAX && FileTransferSupport[type].supportImport;
}

bool FileTransfer_c::getFileTransferExportSessionSupport(quint8 type)
{
    if (type < FILE_TRANSFER_TYPE_MAX)
        return FileTransferSupport[type].supportExport;
    return type == FILE_TRANSFER_TYPE_SYS_LOGS || type == FILE_TRANSFER_TYPE_CORE_FILE || type == FILE_TRANSFER_TYPE_NVM;
}

bool FileTransfer_c::getFileTransferSecuritySupport(quint8 type)
{
    return type < FILE_TRANSFER_TYPE_MAX && FileTransferSupport[type].security;
}

QString FileTransfer_c::typeName(quint8) { return QString(); }
QString FileTransfer_c::resultName(quint8) { return QString(); }

quint8 FileTransfer_c::getSessionId() const { return m_SessionIdCache.load(); }
void FileTransfer_c::setSessionId(quint8) {}
quint8 FileTransfer_c::getTransferType() const { return 255; }
void FileTransfer_c::setTransferType(quint8) {}
quint8 FileTransfer_c::getModifier() const { return 255; }
void FileTransfer_c::setModifier(quint8) {}
bool FileTransfer_c::getTarMode() const { return false; }
void FileTransfer_c::setTarMode(bool) {}
bool FileTransfer_c::getSessionInProgress() const { return false; }
void FileTransfer_c::setSessionInProgress(bool) {}

void FileTransfer_c::setupTestMessages() {}
void FileTransfer_c::testMessage(const QString &) {}
void FileTransfer_c::checksum() {}

QString FileTransfer_c::remoteConfigNotesGet() const { return QString(); }
QString FileTransfer_c::remoteSoftwareNotesGet() const { return QString(); }
void FileTransfer_c::rebootGateway() {}
QString FileTransfer_c::sessionRecordPath() const { return QString(); }

void FileTransfer_c::slot_StartImport(quint8, quint8, quint8) {}
void FileTransfer_c::slot_StartExport(quint8, quint8, quint8) {}
void FileTransfer_c::slot_StartSoftwareUpdate(quint8) {}
void FileTransfer_c::slot_ReadyToStart() {}
void FileTransfer_c::slot_ReadyError() { m_ReadyToStart = true; }

void FileTransfer_c::settleRemoteSoftwareUpdate() {}
void FileTransfer_c::startSession(quint8, quint8, quint8, bool) {}
int FileTransfer_c::recordValue(const QString &, int defaultValue) const { return defaultValue; }
void FileTransfer_c::recordWrite(const QString &, const QVariant &) {}
QString FileTransfer_c::readNotes(const QString &) { return QString(); }
