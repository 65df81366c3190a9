/*
 * Takes transfer requests from the gateway link, the debug console or an interrupted session and
 * turns them into one session record on disk plus an atomic state. The start slots all end in
 * startSession(), which fills the record and then sets the state to START. init() has to run
 * first, since it connects the signals and opens the record; the link-open signal then starts the
 * timer and repeats a session still marked as in progress. Queries about transfer types are
 * answered from a fixed table, and the notes readers and console commands work beside the session.
 */
#include "FileTransfer.h"

#include "AppPaths.h"
#include "FileTransferWorker.h"
#include "QuelmLink.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "Scheduler.h"
#include "TestMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSettings>
#include <QTimer>

namespace quelm {
Q_LOGGING_CATEGORY(log_file_transfer, "file transfer")
}

const QString FileTransfer_c::SESSION_RECORD_FILE = QStringLiteral("FileTransferSessionInfo.dat");
// Despite its name, this key holds the session id of imports as well as exports. The strings are
// the names used on disk, so changing one makes an already saved record unreadable under that key.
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

// Built before main() runs, when globals of other source files may not exist yet, so connections
// to them belong in init() and not in the constructor.
FileTransfer_c FileTransfer;

FileTransfer_c::FileTransfer_c(QObject *parent) : QObject(parent) {}

FileTransfer_c::~FileTransfer_c() = default;

// May be called again: unique connections do not double, the timer is created once, the console
// command is registered once and the session record is reopened.
void FileTransfer_c::init()
{
    connect(&QuelmLink, &QuelmLink_c::sig_StartImport, this, &FileTransfer_c::slot_StartImport, Qt::UniqueConnection);
    connect(&QuelmLink, &QuelmLink_c::sig_StartExport, this, &FileTransfer_c::slot_StartExport, Qt::UniqueConnection);
    connect(&QuelmLink, &QuelmLink_c::sig_StartSoftwareUpdate, this, &FileTransfer_c::slot_StartSoftwareUpdate, Qt::UniqueConnection);
    connect(&FileTransferWorker, &FileTransferWorker_c::sig_FT_Complete, this, &FileTransfer_c::slot_FT_Complete, Qt::UniqueConnection);
    connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_QuelmlinkOpen, this, &FileTransfer_c::slot_ReadyToStart, Qt::UniqueConnection);
    connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_PortError, this, &FileTransfer_c::slot_ReadyError, Qt::UniqueConnection);
    connect(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress, this, &FileTransfer_c::slot_BlockCopyProgress, Qt::UniqueConnection);

    // The timeout connection is not a unique one, so it has to stay inside this test or a second
    // init() would fire the slot twice per tick. The timer stays stopped until
    // slot_ReadyToStart().
    if (!mptr_Timer) {
        mptr_Timer = new QTimer(this);
        connect(mptr_Timer, &QTimer::timeout, this, &FileTransfer_c::slot_TimeEventUpdate);
    }

    qCDebug(quelm::log_file_transfer) << "Software Update: FileTransfer_c::init(): ";
    settleRemoteSoftwareUpdate();

    // On a repeated call the old QSettings object writes out its pending changes as it is
    // destroyed, before the new one opens the same file.
    delete m_TransferSettings;
    m_TransferSettings = new QSettings(sessionRecordPath(), QSettings::IniFormat, this);
    // Loads the saved id into the cache, so getSessionId() is right before any new session starts.
    // Without a saved id it is 0.
    m_SessionIdCache.store(quint8(recordValue(KEY_EXPORT, 0)));

    setupTestMessages();
}

QString FileTransfer_c::sessionRecordPath() const
{
    return AppPaths.nvmRootFolder() + SESSION_RECORD_FILE;
}

// Brings the scheduler in line with how the last remote software update ended. A pending one is
// left alone, success completes it and failure cancels it. For any other result, one leftover is
// enough to have the remote software removed: the available flag, the program folder or the result
// file.
void FileTransfer_c::settleRemoteSoftwareUpdate()
{
    switch (FileTransferWorker.getRemoteSoftwareUpdateResult()) {
    case FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_PENDING:
        qCDebug(quelm::log_file_transfer) << "Software Update:  FileTransfer_c::init - Software Update Pending";
        break;
    case FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_SUCCESS:
        qCDebug(quelm::log_file_transfer) << "Software Update:  FileTransfer_c::init - Software Update Success";
        Scheduler.slot_SoftwareUpdateComplete();
        break;
    case FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_FAIL:
        qCDebug(quelm::log_file_transfer) << "Software Update:  FileTransfer_c::init - Software Update Fail";
        Scheduler.slot_SoftwareUpdateCancel();
        break;
    default:
        qCDebug(quelm::log_file_transfer) << "Software Update: FileTransfer_c::init(): Unknown result";
        // Nothing waiting and nothing left over: already clear, and the
        // schedule's store is not written again at every start.
        if (Scheduler.getSoftwareAvailable() || QFileInfo::exists(AppPaths.AppProgramFolderNVM())
            || QFileInfo::exists(AppPaths.nvmRootFolder() + FileTransferWorker_c::RESULT_FILE))
            Scheduler.removeRemoteSoftware();
        break;
    }
}

// A session that has merely been claimed counts as busy too, since the claim already moves the
// state to START.
bool FileTransfer_c::busy() const
{
    return m_State.load() != FILE_TRANSFER_STATE_WAIT;
}

bool FileTransfer_c::tryClaimSession()
{
    // Test and change happen in one atomic step, so of two threads that both find the state idle
    // only one gets true. A failed exchange writes the actual state into its first argument, which
    // is why that is a local variable and not the constant.
    quint8 idle = FILE_TRANSFER_STATE_WAIT;
    return m_State.compare_exchange_strong(idle, quint8(FILE_TRANSFER_STATE_START));
}

// abort() and acknowledgeTransfer(): FileTransferSession.cpp.

quint8 FileTransfer_c::getLastResult() const
{
    return quint8(m_LastResult.load());
}

void FileTransfer_c::setCmdMSDOn(bool on)
{
    // exchange() returns the previous value, so setting the same value again emits nothing, and
    // two threads switching it on together cause one signal.
    if (m_CmdMSDOn.exchange(on) != on)
        emit sig_CmdMSDOn();
}

// The range test must come first: type is a raw byte, and a value such as 255 would index past the
// table.
bool FileTransfer_c::getFileTransferImportSessionSupport(quint8 type)
{
    return type < FILE_TRANSFER_TYPE_MAX && FileTransferSupport[type].supportImport;
}

bool FileTransfer_c::getFileTransferExportSessionSupport(quint8 type)
{
    if (type < FILE_TRANSFER_TYPE_MAX)
        return FileTransferSupport[type].supportExport;
    // Past the end of the table only these three types can be exported; the import and security
    // queries answer false for them.
    return type == FILE_TRANSFER_TYPE_SYS_LOGS || type == FILE_TRANSFER_TYPE_CORE_FILE || type == FILE_TRANSFER_TYPE_NVM;
}

bool FileTransfer_c::getFileTransferSecuritySupport(quint8 type)
{
    return type < FILE_TRANSFER_TYPE_MAX && FileTransferSupport[type].security;
}

// A number that the enum does not contain has no key, and the result is then an empty string.
QString FileTransfer_c::typeName(quint8 type)
{
    return QString::fromLatin1(QMetaEnum::fromType<enum_FileTransferType>().valueToKey(type));
}

QString FileTransfer_c::resultName(quint8 result)
{
    return QString::fromLatin1(QMetaEnum::fromType<enum_FileTransferResult>().valueToKey(result));
}

// ---- the session record

int FileTransfer_c::recordValue(const QString &key, int defaultValue) const
{
    // Until init() has opened the record, reads give the caller's default.
    if (!m_TransferSettings)
        return defaultValue;
    bool ok = false;
    // The ok flag tells a stored 0 from text that is no number: "abc" also converts to 0, but then
    // the default is returned.
    const int v = m_TransferSettings->value(key, defaultValue).toInt(&ok);
    return ok ? v : defaultValue;
}

void FileTransfer_c::recordWrite(const QString &key, const QVariant &value)
{
    // Without an open record the write is dropped silently, so a session started before init()
    // leaves nothing to resume.
    if (!m_TransferSettings)
        return;
    // An equal value returns here and is spared the disk write that follows every change.
    if (m_TransferSettings->value(key) == value && m_TransferSettings->contains(key))
        return;
    m_TransferSettings->setValue(key, value);
    // Every change reaches the disk at once (QSettings replaces the file
    // through a temporary one).
    m_TransferSettings->sync();
}

// Served from the atomic cache, so callers on other threads do not touch the QSettings object.
quint8 FileTransfer_c::getSessionId() const
{
    return m_SessionIdCache.load();
}

void FileTransfer_c::setSessionId(quint8 session)
{
    recordWrite(KEY_EXPORT, int(session));
    // The cache is refilled from the record and not from the argument. With no open record,
    // setting session 5 therefore leaves the cached id at 0.
    m_SessionIdCache.store(quint8(recordValue(KEY_EXPORT, 0)));
}

quint8 FileTransfer_c::getTransferType() const
{
    // 255 means that no type is recorded; slot_ReadyToStart() does not resume a session with it.
    return quint8(recordValue(KEY_TYPE, 255));
}

void FileTransfer_c::setTransferType(quint8 type)
{
    recordWrite(KEY_TYPE, int(type));
}

quint8 FileTransfer_c::getModifier() const
{
    // 255 means that no modifier is recorded. It blocks resuming, except for a software update,
    // which does not use the recorded modifier.
    return quint8(recordValue(KEY_MODIFIED, 255));
}

void FileTransfer_c::setModifier(quint8 modifier)
{
    recordWrite(KEY_MODIFIED, int(modifier));
}

bool FileTransfer_c::getTarMode() const
{
    return m_TransferSettings && m_TransferSettings->value(KEY_TAR_MODE, false).toBool();
}

void FileTransfer_c::setTarMode(bool tar)
{
    recordWrite(KEY_TAR_MODE, tar);
}

bool FileTransfer_c::getSessionInProgress() const
{
    return m_TransferSettings && m_TransferSettings->value(KEY_IN_PROGRESS, false).toBool();
}

void FileTransfer_c::setSessionInProgress(bool inProgress)
{
    recordWrite(KEY_IN_PROGRESS, inProgress);
}

// ---- starting and resuming

void FileTransfer_c::startSession(quint8 session, quint8 type, quint8 modifier, bool tar)
{
    // The abort flag and both retry counters are reset first, so nothing carries over from the
    // previous session.
    m_Abort.store(false);
    m_CopyRetries = 0;
    m_MountRetries = 0;
    setTarMode(tar);
    setSessionId(session);
    setTransferType(type);
    setModifier(modifier);
    // Marked only after the other fields have been synced to disk, so a power cut during a first
    // session's writes does not leave the flag set over a half-filled record.
    setSessionInProgress(true);
    // The state changes last: whoever sees START finds the record complete.
    m_State.store(FILE_TRANSFER_STATE_START);
}

void FileTransfer_c::slot_StartImport(quint8 session, quint8 type, quint8 modifier)
{
    qCDebug(quelm::log_file_transfer).noquote()
        << QStringLiteral("session: %1 type: %2 Modifier: %3").arg(session).arg(type).arg(modifier);
    // Tar mode follows from the session id alone, so a resumed session gets the same mode without
    // reading the saved one.
    startSession(session, type, modifier, session == FILE_TRANSFER_SESSION_IMPORT_TAR);
}

void FileTransfer_c::slot_StartExport(quint8 session, quint8 type, quint8 modifier)
{
    qCDebug(quelm::log_file_transfer).noquote()
        << QStringLiteral("session: %1 type: %2 Modifier: %3").arg(session).arg(type).arg(modifier);
    startSession(session, type, modifier, session == FILE_TRANSFER_SESSION_EXPORT_TAR);
}

void FileTransfer_c::slot_StartSoftwareUpdate(quint8 session)
{
    // The modifier is recorded as 0, not left at whatever an earlier session wrote.
    startSession(session, FILE_TRANSFER_TYPE_SOFTWARE, 0, session == FILE_TRANSFER_SESSION_IMPORT_TAR);
}

void FileTransfer_c::slot_ReadyToStart()
{
    slot_GatewayMSDMode(false);
    qCDebug(quelm::log_file_transfer) << "FileTransfer_c::slot_ReadyToStart()";
    m_ReadyToStart.store(true);
    // The timer exists only once init() has run. Starting it while it is already running restarts
    // the interval.
    if (mptr_Timer)
        mptr_Timer->start(TICK_MS);
    // The flag is on disk, so it survives a restart of the program. It also holds within one run:
    // if the link opens again during a transfer, the session goes back to START with fresh retry
    // counters.
    if (!getSessionInProgress())
        return;
    const quint8 session = getSessionId();
    const quint8 type = getTransferType();
    const quint8 modifier = getModifier();
    // Only the two export ids lead to an export; every other id, 0 included, is treated as an
    // import.
    if (session == FILE_TRANSFER_SESSION_EXPORT || session == FILE_TRANSFER_SESSION_EXPORT_TAR) {
        if (type != 255 && modifier != 255)
            slot_StartExport(session, type, modifier);
    } else if (type != 255) {
        // Software is tested before the modifier because it needs none: with a modifier of 255 a
        // software update still resumes, while a configuration import does not.
        if (type == FILE_TRANSFER_TYPE_SOFTWARE)
            slot_StartSoftwareUpdate(session);
        else if (modifier != 255)
            slot_StartImport(session, type, modifier);
    }
}

// A port error also counts as ready, but it neither starts the timer nor resumes a saved session.
void FileTransfer_c::slot_ReadyError()
{
    m_ReadyToStart.store(true);
}

void FileTransfer_c::rebootGateway()
{
    slot_GatewayMSDMode(false);
    QuelmLinkData.sendControlResetCommand(8);
}

// ---- notes for the setup screen

QString FileTransfer_c::readNotes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty string, so callers cannot tell missing notes
    // from empty ones.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = f.readAll();
    // The text ends at the first zero byte: "v2", a zero byte and "rest" give "v2". Without one
    // the whole file is used.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return QString::fromLatin1(text);
}

QString FileTransfer_c::remoteConfigNotesGet() const
{
    const QString name = Scheduler.getConfigName();
    // The waiting configuration's name becomes a path: one plain component.
    if (!FileTransferWorker_c::isPlainConfigName(name))
        return QString();
    return readNotes(AppPaths.nvmConfigurationsFolder(false) + name + QStringLiteral("/description.txt"));
}

QString FileTransfer_c::remoteSoftwareNotesGet() const
{
    return readNotes(AppPaths.AppProgramNVM() + QStringLiteral("ReleaseNotes.txt"));
}

// ---- debug console

void FileTransfer_c::setupTestMessages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The handler captures this object, so the object has to live as long as commands can arrive;
    // the static flag above keeps a second object from registering again.
    quelm::test_message()->registerCommand(QStringLiteral("^FT"), [this](const QString &rest) { testMessage(rest); });
}

void FileTransfer_c::testMessage(const QString &text)
{
    struct Command
    {
        const char *word;
        int kind; // 0 export, 1 import, 2 ack, 3 check
        quint8 session;
    };
    // The words start with a space because the text is what follows the prefix. The first four
    // kinds of transfer words also end in one to set off the number, while " ack" and " check"
    // take no argument.
    static const Command commands[] = {
        {" export ", 0, FILE_TRANSFER_SESSION_EXPORT}, {" import ", 1, FILE_TRANSFER_SESSION_IMPORT},
        {" ack", 2, 0},                                {" check", 3, 0},
        {" texport ", 0, FILE_TRANSFER_SESSION_EXPORT_TAR}, {" timport ", 1, FILE_TRANSFER_SESSION_IMPORT_TAR},
    };
    for (const Command &c : commands) {
        const QString word = QLatin1String(c.word);
        if (!text.startsWith(word))
            continue;
        if (c.kind == 2) {
            acknowledgeTransfer(0);
            return;
        }
        if (c.kind == 3) {
            checksum();
            return;
        }
        bool ok = false;
        const int number = text.mid(word.size()).trimmed().toInt(&ok, 10);
        // A transfer word without a valid number leaves the loop and falls through to the help
        // text.
        if (!ok)
            break;
        // Only the low byte of the number is used, so " export 259" asks for type 3. The modifier
        // is 0 for console transfers.
        if (c.kind == 0)
            slot_StartExport(c.session, quint8(number & 0xFF), 0);
        else
            slot_StartImport(c.session, quint8(number & 0xFF), 0);
        return;
    }
    // Asking for help prints the menu alone; any other text that gets here is first reported as
    // undefined.
    if (text != QLatin1String(" --help"))
        qCDebug(quelm::log_file_transfer).noquote() << "Undefined Command here are the available commands - CMD: " + text;
    static const char *const help[] = {"",
                                       "-----------------------------------",
                                       "       File Transfer Help Menu",
                                       "-----------------------------------",
                                       "Prefix: FT",
                                       "import #  - where # is the category type",
                                       "export #  - where # is the category type",
                                       "timport #  - where # is the category type",
                                       "texport #  - where # is the category type",
                                       "ack       - fake the Gateway Acknowledge msg",
                                       "check     - calculate the checksum",
                                       "-----------------------------------",
                                       ""};
    for (const char *line : help)
        qCDebug(quelm::log_file_transfer).noquote() << QLatin1String(line);
}

// The outcome goes to the debug log only and is not returned to the caller.
void FileTransfer_c::checksum()
{
    const bool ok = FileTransferWorker.checksumvalidate(AppPaths.AppProgramFolderNVM());
    qCDebug(quelm::log_file_transfer) << "FileTransfer_c::checksum:" << (ok ? "valid" : "invalid");
}
