/*
 * Programs up to two boards through their boot loader. Task() walks a numbered state, 2 to 10 for
 * the first board, 11 to 21 for the second and 22 to 24 to finish, and stages requests with
 * sendCommand(). slot_TransmitTask() writes the staged frame and repeats it until an answer comes
 * or the tries run out, while slot_ReceiveTask() collects the reply. Both report to Task() through
 * m_Outcome and the two board errors. Only one request is staged at a time and a new one replaces
 * it. init() must come first; startAuto() then begins a run.
 */
#include "BootLoader.h"

#include "BootCrc.h"
#include "Comm.h"
#include "HexManager.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSettings>

#include <cstring>

const char *const BootLoader_c::StartAppScript = "/opt/Quelm/application/utilities/StartApp.sh";

namespace {

constexpr quint8 SOH = 0x01;
constexpr quint8 EOT = 0x04;
constexpr quint8 DLE = 0x10;

// These values delimit and escape a frame, so as data each is sent behind a DLE. DLE belongs to
// the set because a bare one makes the receiver take the next byte literally.
bool needsEscape(quint8 b)
{
    return b == SOH || b == EOT || b == DLE;
}

// The bytes 0x01 0x55 0x10 need 5 places: three for themselves and one DLE each for the first and
// the last.
int escapedSize(const quint8 *bytes, int count)
{
    int size = count;
    for (int i = 0; i < count; ++i)
        size += needsEscape(bytes[i]) ? 1 : 0;
    return size;
}

// Low byte first whatever the byte order of the host: 0x12345678 is stored as 78 56 34 12.
void putLittle32(quint8 *to, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        to[i] = quint8(value >> (8 * i));
}

const QString KeyIOCurrent = QStringLiteral("IOBoard/Current");
const QString KeyIOUpgrade = QStringLiteral("IOBoard/Upgrade");
const QString KeyIOUpdate = QStringLiteral("IOBoard/Update");
const QString KeyHVIOCurrent = QStringLiteral("HVIOBoard/Current");
const QString KeyHVIOUpgrade = QStringLiteral("HVIOBoard/Upgrade");
const QString KeyHVIOUpdate = QStringLiteral("HVIOBoard/Update");
const QString Blank = QStringLiteral(" ");

// Finds a write that did not reach the disk (the display program reads
// this file at its next start).
void syncChecked(QSettings &settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning().nospace().noquote() << "versions.ini write failed: " << settings.fileName();
}

} // namespace

// The timers are only connected here; init() starts them. The clock starts at once so that now()
// is valid even before that.
BootLoader_c::BootLoader_c(Comm_c *comm, HexManager_c *hex, QObject *parent)
    : QObject(parent), m_comm(comm), m_hex(hex)
{
    std::memset(m_TxFrame, 0, sizeof m_TxFrame);
    std::memset(m_RxFrame, 0, sizeof m_RxFrame);
    m_elapsed.start();
    connect(&m_transmitTimer, &QTimer::timeout, this, &BootLoader_c::slot_TransmitTask);
    connect(&m_taskTimer, &QTimer::timeout, this, &BootLoader_c::Task);
}

void BootLoader_c::set_rotation(bool portrait)
{
    m_rotateView = portrait;
    m_screenWidth = portrait ? 1024 : 1280;
    m_screenHeight = portrait ? 1280 : 800;
}

// A replacement clock must count in milliseconds, because the retry delays are added to this value
// and compared with it.
qint64 BootLoader_c::now() const
{
    return m_clock ? m_clock() : m_elapsed.elapsed();
}

QString BootLoader_c::versionsPath() const
{
    return m_basePath + QStringLiteral("versions.ini");
}

// Brings the versions file and the link state to a known start. It can be called again: a frame
// staged earlier is dropped, a half-received one is discarded, and the run returns to state 0,
// where the boards are judged anew.
void BootLoader_c::init()
{
    qDebug().nospace().noquote() << "getVersionPath: " << versionsPath();
    // Without a hex folder there is nothing to program and no file to keep.
    if (!m_basePath.isEmpty()) {
        QSettings versions(versionsPath(), QSettings::IniFormat);
        // Only missing keys are written, so versions and flags that another program stored are
        // kept.
        for (const QString &key : {KeyIOCurrent, KeyIOUpgrade, KeyHVIOCurrent, KeyHVIOUpgrade}) {
            if (!versions.contains(key)) {
                versions.setValue(key, Blank);
                syncChecked(versions);
            }
        }
        for (const QString &key : {KeyIOUpdate, KeyHVIOUpdate}) {
            if (!versions.contains(key)) {
                versions.setValue(key, false);
                syncChecked(versions);
            }
        }
        m_ioCurrent = versions.value(KeyIOCurrent, Blank).toString();
        m_ioUpgrade = versions.value(KeyIOUpgrade, Blank).toString();
        m_hvioCurrent = versions.value(KeyHVIOCurrent, Blank).toString();
        m_hvioUpgrade = versions.value(KeyHVIOUpgrade, Blank).toString();
    }

    m_RxLength = 0;
    m_RxEscape = false;
    m_RxComplete = false;
    m_TxPending = false;
    m_TxSent = false;
    m_NoResponse = false;
    m_TxRetriesLeft = 0;
    m_TxRetryDelay = 100;
    m_FirstFrame = true;

    // Each received byte must reach the slot once. Without the unique connection a second init()
    // would deliver every byte twice and spoil each frame.
    connect(m_comm, &Comm_c::sig_RxByteAvailable, this, &BootLoader_c::slot_ReceiveTask, Qt::UniqueConnection);
    m_elapsed.start();
    m_ProgramState = 0;
    // With manual ticks neither timer runs, and the owner has to call Task() and
    // slot_TransmitTask() itself.
    if (!m_manualTicks) {
        m_transmitTimer.start(m_transmitInterval);
        m_taskTimer.start(m_taskInterval);
    }
}

// ------------------------------------------------------------- requests

int BootLoader_c::packProgramRecords(quint8 *payload, int room)
{
    // payload[0] is the command byte; records follow back to back while
    // the frame (SOH, escaped payload, escaped CRC at worst 4 bytes, EOT)
    // stays within room.
    int length = 1;
    // The command byte must already be in payload[0], since its escaped size is counted here. Two
    // sizes are tracked from now on: length for the plain payload and escaped for what it takes on
    // the line.
    int escaped = escapedSize(payload, 1);
    int records = 0;
    quint8 record[RECORD_LINE_LIMIT / 2 + 1];
    while (records < RECORDS_PER_FRAME) {
        const int count = m_hex->GetNextHexRecord(record, RECORD_LINE_LIMIT);
        if (count <= 0)
            break;
        const int grow = escapedSize(record, count);
        // A record of 21 bytes with 3 to escape grows the frame by 24; as the first one, after a
        // command byte that needs no escape, it makes 2 + 1 + 24 + 4 = 31 bytes to compare with
        // room. A record that does not fit is put back, so that the next frame begins with it and
        // none is lost.
        if (2 + escaped + grow + 4 > room || length + count > TX_FRAME_SIZE) {
            m_hex->UngetHexRecord();
            break;
        }
        std::memcpy(payload + length, record, size_t(count));
        length += count;
        escaped += grow;
        ++records;
    }
    // Zero tells sendCommand() that no record was packed, so that it does not send a frame holding
    // only the command byte.
    return records > 0 ? length : 0;
}

// Only stages the frame; slot_TransmitTask() writes it on a later tick. On false nothing is staged
// and the previous request keeps its state, because the fields are changed only after the payload
// has been built. Retries counts all the tries, the first included.
bool BootLoader_c::sendCommand(int cmd, int Retries, int RetryDelayInMs, int Device)
{
    quint8 payload[TX_FRAME_SIZE];
    int length = 0;
    payload[0] = quint8(cmd);
    switch (cmd) {
    case READ_BOOT_INFO:
    case ERASE_FLASH:
    case JMP_TO_APP:
    case JMP_TO_BOOT:
        length = 1;
        break;
    case SET_DEVICE:
        payload[1] = quint8(Device);
        length = 2;
        // Overrides the caller's value: this request gets two tries whatever was passed in.
        Retries = 2;
        break;
    case READ_CRC: {
        quint32 start = 0, size = 0;
        quint16 crc = 0;
        m_hex->VerifyFlash(&start, &size, &crc);
        putLittle32(payload + 1, start);
        putLittle32(payload + 5, size);
        payload[9] = quint8(crc & 0xFF);
        payload[10] = quint8(crc >> 8);
        length = 11;
        // Kept for handleResponse(), which compares the sum the board reports with this one.
        m_ExpectedCrc = crc;
        break;
    }
    case PROGRAM_FLASH:
        // Only the first frame of a step rewinds the hex file. Frames that follow an answer are
        // staged with m_FirstFrame false and go on from the record after the last one packed.
        if (m_FirstFrame && !m_hex->ResetHexFilePointer())
            return false;
        length = packProgramRecords(payload, TX_FRAME_SIZE);
        if (length == 0)
            return false;
        break;
    default:
        return false;
    }

    // Replaces whatever was staged before, with its remaining tries.
    m_FollowUpActive = false;
    m_LastSentCommand = cmd;
    m_TxRetries = Retries;
    m_TxRetriesLeft = Retries;
    m_TxRetryDelay = RetryDelayInMs;
    m_NoResponse = false;
    m_TxSent = false;

    // The sum covers the plain payload before escaping, since the receiver removes the escapes
    // before it checks. It is added low byte first and is itself escaped like data.
    const quint16 crc = CalculateCrc(payload, quint32(length));
    payload[length++] = quint8(crc & 0xFF);
    payload[length++] = quint8(crc >> 8);
    int at = 0;
    m_TxFrame[at++] = SOH;
    // One payload byte can take two places and EOT needs one more. Starting a byte only while at
    // is below TX_FRAME_SIZE - 2 keeps all three inside the buffer.
    for (int i = 0; i < length && at < TX_FRAME_SIZE - 2; ++i) {
        if (needsEscape(payload[i]))
            m_TxFrame[at++] = DLE;
        m_TxFrame[at++] = payload[i];
    }
    m_TxFrame[at++] = EOT;
    m_TxLength = at;
    m_TxPending = true;
    return true;
}

void BootLoader_c::writeFrame()
{
    m_comm->txFormattedMsg(m_TxLength, m_TxFrame);
    emit frameWritten(m_LastSentCommand);
}

// The first tick after staging writes the frame, and later ticks repeat it when its time has come.
// With 3 tries and a delay of 5000 ms the second try follows at least 5000 ms after the first. The
// same bytes are sent each time, as m_TxFrame stays untouched between tries.
void BootLoader_c::slot_TransmitTask()
{
    if (!m_TxPending)
        return;
    const qint64 t = now();
    if (!m_TxSent) {
        if (m_TxRetriesLeft > 0) {
            writeFrame();
            m_TxSent = true;
            --m_TxRetriesLeft;
            m_NextTryTime = t + m_TxRetryDelay;
        }
        return;
    }
    if (m_TxRetriesLeft <= 0) {
        qDebug().nospace().noquote() << "BootLoader_c::slot_TransmitTask - RE_TRY Exceeded: " << m_TxRetriesLeft
                           << " ProgramState: " << m_ProgramState << " m_TxRetryDelay: " << m_TxRetryDelay
                           << " m_LastSentCommand: " << m_LastSentCommand;
        // The request is closed before the handler runs, because handleNoResponse() may stage a
        // new one, and clearing these fields afterwards would cancel it.
        m_TxPending = false;
        m_TxSent = false;
        m_TxRetriesLeft = 0;
        m_NoResponse = true;
        handleNoResponse(m_LastSentCommand);
        return;
    }
    if (t >= m_NextTryTime) {
        writeFrame();
        m_NextTryTime = t + m_TxRetryDelay;
        --m_TxRetriesLeft;
    }
}

// m_TxPending stays set, but with m_TxSent false and no tries left the transmit task neither
// writes nor reports a missing answer. The request is thus silenced until sendCommand() stages
// another.
void BootLoader_c::StopTxRetries()
{
    m_TxRetriesLeft = 0;
    m_TxSent = false;
}

// ------------------------------------------------------------- receiving

quint16 BootLoader_c::CalculateCrc(const quint8 *bytes, quint32 length)
{
    return BootCrc::calculate(bytes, length);
}

// Keeps its state between calls, so a frame may arrive in pieces of any size. The stored bytes are
// free of escapes and end with the two CRC bytes. True means that a frame is waiting, and the
// caller must clear m_RxComplete and m_RxLength before the next one can be received.
bool BootLoader_c::BuildRxFrame(const quint8 *bytes, int count)
{
    for (int i = 0; i < count; ++i) {
        if (m_RxComplete)
            return true; // a complete frame waits: the rest is dropped
        const quint8 b = bytes[i];
        // Bounds the buffer index when line noise brings no delimiter: the collected bytes are
        // dropped and filling starts again at 0.
        if (m_RxLength > 252)
            m_RxLength = 0;
        if (b == EOT) {
            if (m_RxEscape) {
                m_RxFrame[m_RxLength++] = EOT;
                m_RxEscape = false;
            } else if (m_RxLength >= 2) {
                const quint16 received = quint16(m_RxFrame[m_RxLength - 2] | m_RxFrame[m_RxLength - 1] << 8);
                // The last two bytes are the CRC, low byte first. The length test also rejects a
                // frame made of two zero bytes: the sum over no data is 0 and would match, yet
                // there would be no command byte to read. A frame that fails is left in place
                // until the next SOH restarts it.
                if (received == CalculateCrc(m_RxFrame, quint32(m_RxLength - 2)) && m_RxLength > 2)
                    m_RxComplete = true;
            }
        } else if (b == DLE) {
            if (m_RxEscape) {
                m_RxFrame[m_RxLength++] = DLE;
                m_RxEscape = false;
            } else {
                m_RxEscape = true;
            }
        } else if (b == SOH) {
            // An escaped SOH is data. A bare one starts a new frame and throws away what a broken
            // one left behind.
            if (m_RxEscape) {
                m_RxFrame[m_RxLength++] = SOH;
                m_RxEscape = false;
            } else {
                m_RxLength = 0;
            }
        } else {
            m_RxFrame[m_RxLength++] = b;
            m_RxEscape = false;
        }
    }
    return m_RxComplete;
}

// The signal is taken to carry one byte. The receive state is reset before the answer is handled;
// the frame bytes themselves stay readable in m_RxFrame during the call. The length passed on
// leaves out the command but still includes the two CRC bytes.
void BootLoader_c::slot_ReceiveTask(char *dataRx)
{
    if (!BuildRxFrame(reinterpret_cast<const quint8 *>(dataRx), 1))
        return;
    m_RxComplete = false;
    const int length = m_RxLength;
    m_RxLength = 0;
    const quint8 cmd = m_RxFrame[0];
    // A late answer to a request that was replaced since (a delayed boot
    // info arriving while the erase is out) is not the current request's
    // answer: taken as one, it would move the run past a step the board
    // has not done.
    const bool answerCommand = cmd >= READ_BOOT_INFO && cmd <= READ_CRC;
    if (answerCommand && cmd != m_LastSentCommand) {
        qDebug().nospace() << "Late Response Cmd => " << int(cmd) << " m_LastSentCommand: " << m_LastSentCommand;
        return;
    }
    StopTxRetries();
    handleResponse(cmd, m_RxFrame + 1, length - 1);
}

// ------------------------------------------------------------- answers

void BootLoader_c::setBoardError(enum_Errors error, int ioState, int hvioState, bool byRange)
{
    // The state tells which board an error belongs to. An erase error in state 7 goes to the first
    // board and one in state 18 to the second; in a state outside the run it is set on both.
    // byRange accepts any state of a board's part instead of one exact state.
    const bool io = byRange ? (m_ProgramState >= 2 && m_ProgramState <= 10) : m_ProgramState == ioState;
    const bool hvio = byRange ? (m_ProgramState >= 11 && m_ProgramState <= 21) : m_ProgramState == hvioState;
    if (io) {
        m_IOError = error;
    } else if (hvio) {
        m_HVIOError = error;
    } else {
        m_IOError = error;
        m_HVIOError = error;
    }
}

// data points behind the command byte and holds at least the two CRC bytes, because BuildRxFrame()
// accepts no shorter frame. Outcome 2 lets the waiting step go on and 3 marks it failed.
void BootLoader_c::handleResponse(quint8 cmd, const quint8 *data, int length)
{
    switch (cmd) {
    case READ_BOOT_INFO:
        qDebug().nospace().noquote() << "Boot Version => " << int(qint8(data[0])) << "." << int(qint8(data[1]));
        m_Outcome = 2;
        break;
    // A good answer carries no data, so length is 2 and only the CRC is left. 0x42 0x20 is the sum
    // 0x2042 of the single byte 0x02, low byte first; any further content counts as an erase
    // failure.
    case ERASE_FLASH:
        qDebug() << "Erase Flash Response";
        // The command byte alone, followed by its own CRC.
        if (length == 2 && data[0] == 0x42 && data[1] == 0x20) {
            m_Outcome = 2;
        } else {
            setBoardError(ERROR_ERASE, 7, 18);
            m_Outcome = 3;
        }
        break;
    case PROGRAM_FLASH: {
        // Each answer stages the next frame directly, without going back to Task(), and m_Outcome
        // stays 1 meanwhile. When no record is left sendCommand() returns false and the step is
        // complete. The flag is set again afterwards so that the next programming step starts at
        // the top of its file.
        m_FirstFrame = false;
        const bool more = sendCommand(PROGRAM_FLASH, m_TxRetries, m_TxRetryDelay);
        m_FirstFrame = true;
        if (!more)
            m_Outcome = 2;
        break;
    }
    case READ_CRC: {
        const quint16 crc = quint16(data[0] | data[1] << 8);
        qDebug().nospace().noquote() << "CRC Rx => " << QString::number(data[1], 16) << " " << QString::number(data[0], 16);
        if (crc == m_ExpectedCrc) {
            m_Outcome = 2;
        } else {
            setBoardError(ERROR_VERIFY, 9, 20);
            m_Outcome = 3;
        }
        break;
    }
    default:
        // The outcome says 2, but the error set here is no longer ERROR_WAITING, and that is what
        // makes runBoardStep() leave the board's sequence.
        qDebug().nospace().noquote() << "Invalid Response Cmd => " << int(cmd);
        setBoardError(ERROR_UNKNOWN, 0, 0, true);
        m_Outcome = 2;
        break;
    }
}

// For the follow-up requests running out of tries is the normal end and leads to the next one in
// the list. For the others it is a failure of the current step, or, after a jump or a device
// selection, the moment to ask for the boot info.
void BootLoader_c::handleNoResponse(int cmd)
{
    if (m_FollowUpActive) {
        m_FollowUpActive = false;
        if (!m_FollowUps.isEmpty()) {
            const Request next = m_FollowUps.takeFirst();
            sendCommand(next.cmd, next.retries, next.delay, next.device);
            // Has to come after sendCommand(), which clears the flag for every request it stages.
            m_FollowUpActive = true;
        }
        return;
    }
    switch (cmd) {
    case READ_BOOT_INFO:
        setBoardError(ERROR_VERSION, 6, 17);
        m_Outcome = 3;
        break;
    case ERASE_FLASH:
        setBoardError(ERROR_ERASE, 7, 18);
        m_Outcome = 3;
        break;
    case PROGRAM_FLASH:
        setBoardError(ERROR_PROGRAM, 8, 19);
        m_Outcome = 3;
        break;
    case READ_CRC:
        setBoardError(ERROR_VERIFY, 9, 20);
        m_Outcome = 3;
        break;
    case JMP_TO_BOOT:
    case SET_DEVICE:
        sendCommand(READ_BOOT_INFO, 50, 200);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------- the run

BootLoader_c::enum_Errors BootLoader_c::DoesBoardNeedProgrammed(int board) const
{
    // ERROR_NA means nothing to do: an unknown board, no update flag or no file name.
    // ERROR_WAITING marks a board to be programmed, and ERROR_FILE one whose named file is
    // missing. The flag is read from disk each time, so changes made by writeVersions() count at
    // once.
    if (board != BOARD_1 && board != BOARD_2)
        return ERROR_NA;
    QSettings versions(versionsPath(), QSettings::IniFormat);
    const bool update = versions.value(board == BOARD_1 ? KeyIOUpdate : KeyHVIOUpdate, false).toBool();
    if (!update)
        return ERROR_NA;
    const QString name = board == BOARD_1 ? m_fileName1 : m_fileName2;
    if (name.isEmpty())
        return ERROR_NA;
    return QFileInfo::exists(m_basePath + name) ? ERROR_WAITING : ERROR_FILE;
}

void BootLoader_c::determineWhatNeedsProgrammed()
{
    m_IOError = DoesBoardNeedProgrammed(BOARD_1);
    m_HVIOError = DoesBoardNeedProgrammed(BOARD_2);
}

bool BootLoader_c::LoadHexFile(const QString &path)
{
    if (!m_hex->LoadHexFile(path)) {
        qWarning().nospace().noquote() << "Hex file not loaded: " << path;
        return false;
    }
    // Every record is checked before the board is touched: a file that
    // cannot be programmed must not cost the board its software.
    QString problem;
    if (!m_hex->CheckHexFile(&problem)) {
        qWarning().nospace().noquote() << "Hex file rejected: " << path << " - " << problem;
        return false;
    }
    return true;
}

// Called on every tick of the four working states. m_Outcome is the handshake: 0 sends the
// request, 1 waits for the receive or transmit side, and 2 or 3 ends the step. The tables hold
// tries and delays in the order of the states.
void BootLoader_c::runBoardStep(bool hvio)
{
    static const int tries[] = {50, 3, 3, 3};
    static const int delays[] = {200, 10000, 5000, 10000};
    static const int commands[] = {READ_BOOT_INFO, ERASE_FLASH, PROGRAM_FLASH, READ_CRC};
    // State 8 gives step 2 for the first board and state 19 gives step 2 for the second: both
    // program the flash, with 3 tries 5000 ms apart.
    const int step = m_ProgramState - (hvio ? 17 : 6);
    if (m_Outcome == 0) {
        if (sendCommand(commands[step], tries[step], delays[step])) {
            m_Outcome = 1;
        } else {
            // Nothing could be staged (no record left to program): the
            // step has failed, or the task would wait here for ever.
            setBoardError(commands[step] == PROGRAM_FLASH ? ERROR_PROGRAM : ERROR_UNKNOWN, m_ProgramState,
                          m_ProgramState);
            m_Outcome = 3;
        }
        return;
    }
    if (m_Outcome == 2 || m_Outcome == 3) {
        m_Outcome = 0;
        // The board error decides the way on, not the outcome. While it is still ERROR_WAITING the
        // next state follows; a timeout or a wrong answer has replaced it through setBoardError(),
        // and the remaining steps are skipped for the closing state 10 or 21.
        const enum_Errors error = hvio ? m_HVIOError : m_IOError;
        if (error == ERROR_WAITING)
            ++m_ProgramState;
        else
            m_ProgramState = hvio ? 21 : 10;
    }
}

// Writes only these two keys of the group; the Upgrade entry keeps its value.
void BootLoader_c::writeVersions(const QString &group, const QString &current, bool update)
{
    QSettings versions(versionsPath(), QSettings::IniFormat);
    versions.setValue(group + QStringLiteral("/Current"), current);
    versions.setValue(group + QStringLiteral("/Update"), update);
    syncChecked(versions);
}

// One call handles one state, so a pass through several states takes as many ticks. States 1 and
// 23 are left only from outside, by startAuto() or one of the version calls; the working states
// wait for m_Outcome.
void BootLoader_c::Task()
{
    switch (m_ProgramState) {
    case 0:
        determineWhatNeedsProgrammed();
        m_ProgramState = 1;
        break;
    case 1:
        break;
    case 2:
        if (m_IOError != ERROR_WAITING) {
            m_ProgramState = 11;
        } else if (!LoadHexFile(m_basePath + m_fileName1)) {
            m_IOError = ERROR_FILE;
            m_ProgramState = 11;
        } else {
            m_Outcome = 0;
            m_DelayCounter = 0;
            m_ProgramState = 3;
        }
        break;
    // The counter starts at 0 and must exceed 20, so the wait lasts 21 ticks. Before the second
    // board it also gives the first board's jump request time to go out, since state 13 would
    // replace it.
    case 3:
    case 12:
        if (++m_DelayCounter > 20)
            ++m_ProgramState;
        break;
    case 4:
        sendCommand(JMP_TO_BOOT, 20, 20);
        m_Outcome = 0;
        m_ProgramState = 5;
        break;
    case 5:
        sendCommand(SET_DEVICE, 2, 20, DEVICE_1);
        m_Outcome = 0;
        m_ProgramState = 6;
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        runBoardStep(false);
        break;
    // Reaching this state with ERROR_WAITING means that all four steps passed. Only then is the
    // board sent to its application and the new version recorded with the update flag off, so a
    // failed board keeps its flag and is chosen again by the next run.
    case 10:
        if (m_IOError == ERROR_WAITING) {
            m_IOError = ERROR_NONE;
            sendCommand(JMP_TO_APP, 10, 100);
            m_ioCurrent = m_ioUpgrade;
            writeVersions(QStringLiteral("IOBoard"), m_ioCurrent, false);
            m_Outcome = 0;
        }
        m_ProgramState = 11;
        break;
    case 11:
        if (m_HVIOError != ERROR_WAITING) {
            m_ProgramState = 22;
        } else if (!LoadHexFile(m_basePath + m_fileName2)) {
            // Nothing was sent to the HVIO board: nothing to put back.
            m_HVIOError = ERROR_FILE;
            m_ProgramState = 22;
        } else {
            m_Outcome = 0;
            m_DelayCounter = 0;
            m_ProgramState = 12;
        }
        break;
    // The jump is staged in two successive states and the device selection in the two after them;
    // each call starts again with a fresh set of tries.
    case 13:
    case 14:
        sendCommand(JMP_TO_BOOT, 20, 20);
        m_Outcome = 0;
        ++m_ProgramState;
        break;
    case 15:
    case 16:
        sendCommand(SET_DEVICE, 2, 20, DEVICE_2);
        m_Outcome = 0;
        ++m_ProgramState;
        break;
    case 17:
    case 18:
    case 19:
    case 20:
        runBoardStep(true);
        break;
    case 21:
        if (m_HVIOError != ERROR_WAITING) {
            // Both boards back to their applications, one request after
            // the other (each goes once its tries are used up).
            m_FollowUps = {{JMP_TO_APP, 10, 100, DEVICE_1},
                           {SET_DEVICE, 2, 20, DEVICE_1},
                           {JMP_TO_APP, 10, 100, DEVICE_1}};
            sendCommand(SET_DEVICE, 2, 20, DEVICE_2);
            m_FollowUpActive = true;
        } else {
            m_HVIOError = ERROR_NONE;
            sendCommand(JMP_TO_APP, 10, 100);
            m_hvioCurrent = m_hvioUpgrade;
            writeVersions(QStringLiteral("HVIOBoard"), m_hvioCurrent, false);
            m_Outcome = 0;
        }
        m_ProgramState = 22;
        break;
    // A board with nothing to do counts as done, so a run without work ends in 24 and returns to
    // idle. Any other error, such as a missing file, leads to 23.
    case 22: {
        const bool ioDone = m_IOError == ERROR_NONE || m_IOError == ERROR_NA;
        const bool hvioDone = m_HVIOError == ERROR_NONE || m_HVIOError == ERROR_NA;
        m_ProgramState = ioDone && hvioDone ? 24 : 23;
        break;
    }
    // The state holds here, which keeps the failure visible to getStatus(), and each tick stages
    // the jump anew until a new run starts.
    case 23:
        // Not over the follow-ups of a failed HVIO run: they go out first.
        if (!followUpsRunning())
            sendCommand(JMP_TO_APP, 10, 100);
        break;
    case 24:
        m_ProgramState = 1;
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------- window calls

void BootLoader_c::startAuto()
{
    // Ignored while a run is under way, as restarting between erase and verify would leave a board
    // half programmed. Left-over follow-ups are dropped so that they cannot mix with the new run's
    // requests.
    if (m_ProgramState != 1 && m_ProgramState != 23 && m_ProgramState != 24)
        return;
    m_FollowUps.clear();
    determineWhatNeedsProgrammed();
    m_ProgramState = 2;
}

// A final error value wins over the state, so the result of the first board stays readable while
// the second is being programmed. Only ERROR_WAITING is refined by the current state.
int BootLoader_c::getStatus(int board) const
{
    if (board != BOARD_1 && board != BOARD_2)
        return STATUS_NA;
    const enum_Errors error = board == BOARD_2 ? m_HVIOError : m_IOError;
    if (error == ERROR_NA)
        return STATUS_NA;
    if (error == ERROR_NONE)
        return STATUS_SUCCESS;
    if (error != ERROR_WAITING)
        return STATUS_FAIL;
    const int s = m_ProgramState;
    if (board == BOARD_1) {
        if (s >= 4 && s <= 6)
            return STATUS_CONNECT;
        if (s == 7)
            return STATUS_ERASE;
        if (s == 8)
            return STATUS_PROGRAM;
        if (s == 9)
            return STATUS_VERIFY;
        return STATUS_WAIT;
    }
    if (s >= 14 && s <= 17)
        return STATUS_CONNECT;
    if (s == 18)
        return STATUS_ERASE;
    if (s == 19)
        return STATUS_PROGRAM;
    if (s == 20)
        return STATUS_VERIFY;
    return STATUS_WAIT;
}

int BootLoader_c::getErrorStatus(int board) const
{
    return board == BOARD_2 ? m_HVIOError : m_IOError;
}

// Means something only while program frames are the last staged request; in the other steps it is
// 0. With 50 of 200 lines read it gives 25, rounded down by the integer division.
int BootLoader_c::getProgress() const
{
    if (m_LastSentCommand != PROGRAM_FLASH)
        return 0;
    const int lines = m_hex->lineCount();
    if (lines <= 0)
        return 0;
    return m_hex->recordsRead() * 100 / lines;
}

QString BootLoader_c::getCurrentVersion(int board) const
{
    return board == BOARD_2 ? m_hvioCurrent : m_ioCurrent;
}

QString BootLoader_c::getUpgradeVersion(int board) const
{
    return board == BOARD_2 ? m_hvioUpgrade : m_ioUpgrade;
}

// Blanks the stored version and raises the update flag, so the board is chosen again if its file
// is there. State 1 then waits for startAuto(); a run in progress is abandoned.
void BootLoader_c::clearCurrentVersion(int board)
{
    writeVersions(board == BOARD_2 ? QStringLiteral("HVIOBoard") : QStringLiteral("IOBoard"), Blank, true);
    determineWhatNeedsProgrammed();
    m_ProgramState = 1;
}

// Stores the same blank version but lowers the flag, so the board becomes ERROR_NA and the next
// run passes it over.
void BootLoader_c::setCurrentVersion(int board)
{
    writeVersions(board == BOARD_2 ? QStringLiteral("HVIOBoard") : QStringLiteral("IOBoard"), Blank, false);
    determineWhatNeedsProgrammed();
    m_ProgramState = 1;
}

// A start that fails is only logged; unless the command was recorded, this program then simply
// keeps running.
void BootLoader_c::startApplication()
{
    const QString script = PlatformRoot::path(QString::fromLatin1(StartAppScript));
    // The script ends this program and starts the display program; it gets
    // no arguments (it takes none).
    const bool recorded = CommandRunner::wouldRecord(script, {});
    if (!CommandRunner::startDetached(script, {}))
        qWarning().nospace().noquote() << "Starting the display program failed: " << script;
    if (recorded) {
        // On a development root the script was only recorded: end as it
        // would have ended us.
        if (m_exitHandler)
            m_exitHandler();
        else
            QCoreApplication::quit();
    }
}

// Answers from the existence of the path alone and does not ask for a mount.
bool BootLoader_c::isUSBStickPresent() const
{
    return QFileInfo::exists(PlatformRoot::path(QStringLiteral("/media/usb")));
}
