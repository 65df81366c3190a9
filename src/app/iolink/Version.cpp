/*
 * Holds the versions of the display, the root file system and the two boards, records changes and
 * decides whether a board needs programming. preInit() must run before init(): it opens the
 * settings and takes the snapshot of the last display version that init() compares. init() wires
 * the link, whose version signals end in boardVersionReceived(); a difference from the stored
 * value gives a log row, a new stored value and a machine event, which waits until the
 * connectivity link is up. I/O connection changes start a delay timer that leads to the hex file
 * check, reported through versions.ini and signals.
 */
#include "Version.h"

#include "AppPaths.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "PlatformRoot.h"
#include "Settings.h"
#include "WiringInventory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QTimer>

// Constructed before main(), so its constructor runs without a QCoreApplication. Globals of one
// file are initialised from top to bottom, so the constructor must not use the constants defined
// below either; work that needs them or the application name belongs in preInit() or later.
Version_c AppVersion;

namespace {

const QString DISPLAY_VERSION = QStringLiteral("11.00");
// Doubles as a marker for "not reported": the connect handlers and verifyBoardVersion() compare
// with exactly this text.
const QString UNKNOWN = QStringLiteral("Unknown");
const QString DEFAULT_RFS_VERSION = QStringLiteral("Version_0.00");
const QString KEY_LAST_VERSION = QStringLiteral("LastVersion");
constexpr int SOFTWARE_CHECK_DELAY_MS = 15000;
// Size of the file tail that hexFileVersion() reads; the marker and the version record must both
// lie inside it.
constexpr qint64 HEX_SEARCH_BYTES = 500;
// Compared with a whole piece after splitting at ':', so the colon is left out and the CR LF is
// part of the match. A file with bare LF line ends does not match.
const QByteArray HEX_VERSION_SECTION_MARKER = QByteArrayLiteral("02000004FFFFFC\r\n");

// A "Version" row of the event log (trigger CHANGE, count 0, run time 0).
void addVersionEventLogRow(const QString &data1, const QString &data2, const QString &data3, const QString &data4)
{
    EventLog.add(DRAVEL_EVENT_ID_VERSION, EventLog_c::TRIGGER_CHANGE, 0, 0, data1, data2, data3, data4);
}

// A software-update machine event for the connectivity link.
void issueSoftwareUpdateEvent(const QString &eventName)
{
    EventManager.issueMachineEventOn(eventName);
}

// Every hexadecimal digit of text, two by two, as bytes (other characters
// are skipped).
QByteArray hexDigitsToBytes(const QByteArray &text)
{
    // The digits are collected first so that an odd count can be seen. fromHex() pairs from the
    // end, so a stray last digit would shift each pair: "123" would become 01 23, while chopping
    // gives 12.
    QByteArray digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            digits.append(c);
    }
    if (digits.size() % 2)
        digits.chop(1);
    return QByteArray::fromHex(digits);
}

} // namespace

// One row per board program: where its version lives and what a change
// writes and raises.
struct Version_c::BoardVersionRow
{
    const char *slotName;
    QString settingsKey;
    QString currentPrefix;
    QString previousPrefix;
    bool withBuildStamp;
    QString changeText;
    const QString &machineEvent;
    bool Version_c::*pendingFlag;
    void (Version_c::*changeSignal)();
};

Version_c::Version_c(QObject *parent)
    : QObject(parent)
{
    // The checks read members of this object, so the destructor has to take them out of the
    // inventory again.
    WiringInventory_c::add(QStringLiteral("Version.simulationSource <- demo mode"), this, [this] { return m_simulationSource != nullptr; });
    WiringInventory_c::add(QStringLiteral("Version.ioLinkStatusSource <- I/O board link"), this,
                           [this] { return m_linkStatusSource != nullptr; });
}

Version_c::~Version_c() { WiringInventory_c::remove(this); }

QString Version_c::getVersion() const { return DISPLAY_VERSION; }
// The compiler fills in date and time when it compiles this very file; rebuilding other files
// alone leaves both unchanged.
QString Version_c::getBuildDate() const { return QStringLiteral(__DATE__); }
QString Version_c::getBuildTime() const { return QStringLiteral(__TIME__); }
QString Version_c::getRunTimeQtVersion() const { return QString::fromLatin1(qVersion()); }
bool Version_c::isSimulation() const { return m_simulationSource && m_simulationSource(); }

Version_c::IOLinkStatus Version_c::linkStatus() const
{
    return m_linkStatusSource ? m_linkStatusSource() : IOLinkStatus();
}

// Returns the default when preInit() has not yet opened the settings. It takes the settings mutex
// itself, so callers should not already hold it.
QString Version_c::storedVersion(const QString &key, const QString &defaultValue) const
{
    if (!m_ptrSettings)
        return defaultValue;
    QMutexLocker lock(Settings_c::settingMutexGet());
    return m_ptrSettings->value(key, defaultValue).toString();
}

// Does nothing before preInit(). The sync() writes the value out at once and makes status()
// reflect that write; a failure is only logged and the caller does not learn of it.
void Version_c::storeVersion(const QString &key, const QString &value)
{
    if (!m_ptrSettings)
        return;
    QMutexLocker lock(Settings_c::settingMutexGet());
    m_ptrSettings->setValue(key, value);
    m_ptrSettings->sync();
    if (m_ptrSettings->status() != QSettings::NoError)
        qWarning() << "Version_c: cannot write" << m_ptrSettings->fileName();
}

// May be called again: the old settings object is deleted and replaced, and the snapshot is read
// anew.
void Version_c::preInit()
{
    QMutexLocker lock(Settings_c::settingMutexGet());
    // Has to precede the construction below, because setPath() does not affect QSettings objects
    // that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PlatformRoot::path(QStringLiteral("/.config/")));
    delete m_ptrSettings;
    m_ptrSettings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QUELM"),
                                  QCoreApplication::applicationName() + QStringLiteral("_Versions"), this);
    // Read directly and not through storedVersion(), which would lock the mutex already held here.
    // On a first run the result is "00.00", which differs from the display version, so init()
    // treats that run as a change.
    m_PreviousVersion = m_ptrSettings->value(KEY_LAST_VERSION, QStringLiteral("00.00")).toString();
}

// Stores the running version without a log row or event. The snapshot in m_PreviousVersion is not
// updated, so a later init() still compares with the version found by preInit().
void Version_c::setCurrentVersionInIni()
{
    {
        // The inner block releases the mutex before preInit() and storeVersion() lock it
        // themselves.
        QMutexLocker lock(Settings_c::settingMutexGet());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PlatformRoot::path(QStringLiteral("/.config/")));
    }
    if (!m_ptrSettings)
        preInit();
    storeVersion(KEY_LAST_VERSION, DISPLAY_VERSION);
}

void Version_c::init()
{
    // Compares with the snapshot from preInit(), not with the stored value, so
    // setCurrentVersionInIni() in between does not hide the change from this test.
    if (DISPLAY_VERSION != m_PreviousVersion) {
        addVersionEventLogRow(QStringLiteral("Disp - Current: ") + DISPLAY_VERSION,
                              QStringLiteral("Disp - Previous: ") + m_PreviousVersion, getBuildDate(), getBuildTime());
        storeVersion(KEY_LAST_VERSION, DISPLAY_VERSION);
        qDebug() << "Software has changed - Display";
        softwareChanged(DRAVEL_EVENT_ID_SW_UPDATE_DISPLAY, &m_DispSWChanged);
    }

    readRootFileSystemVersion();
    connectToDisplayLink();

    // Created once and reused. Until it exists, slot_SoftwareUpdateCheck() returns without doing
    // anything.
    if (!mptr_TmrSoftwareCheckDelay) {
        mptr_TmrSoftwareCheckDelay = new QTimer(this);
        mptr_TmrSoftwareCheckDelay->setObjectName(QStringLiteral("softwareCheckDelay"));
        mptr_TmrSoftwareCheckDelay->setSingleShot(true);
        connect(mptr_TmrSoftwareCheckDelay, &QTimer::timeout, this, &Version_c::slot_PerformSoftwareUpdateCheck);
    }
}

// Tries two places in turn and uses the first line of the file that opens. m_RFSVer never ends up
// empty: no file, an empty file and a blank first line all give "Version_0.00".
void Version_c::readRootFileSystemVersion()
{
    QFile file(PlatformRoot::path(QStringLiteral("/version.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        file.setFileName(PlatformRoot::path(QStringLiteral("/ver/rfsVersion.txt")));
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << "Cannot open the Memory file";
            m_RFSVer = DEFAULT_RFS_VERSION;
        }
    }
    if (file.isOpen()) {
        const QByteArray line = file.readLine(1024);
        m_RFSVer = line.isEmpty() ? DEFAULT_RFS_VERSION : QString::fromLocal8Bit(line).simplified();
        // Catches a line of white space only, which is not empty when read but becomes so through
        // simplified().
        if (m_RFSVer.isEmpty())
            m_RFSVer = DEFAULT_RFS_VERSION;
        file.close();
    }
    qDebug().noquote() << QStringLiteral("RFS Version: %1 \n").arg(m_RFSVer);
}

// Raises the event now or notes it for slot_ConnectionChanged(). The note is a flag, so several
// changes of one program before the link is ready lead to a single event.
void Version_c::softwareChanged(const QString &machineEvent, bool *pendingFlag)
{
    if (m_QLReady)
        issueSoftwareUpdateEvent(machineEvent);
    else
        *pendingFlag = true;
}

// Common path of the four setters. The member is assigned before the signal goes out, so receivers
// read the new version, and the signal is emitted even when the version is unchanged, for example
// after a reconnect.
void Version_c::boardVersionReceived(const BoardVersionRow &row, QString *member, const QString &version)
{
    qDebug().noquote() << QLatin1String(row.slotName) << version;
    *member = version;
    // With nothing stored yet this is empty, so the first version a board reports counts as a
    // change and is logged with an empty previous value. Without open settings that holds for each
    // non-empty report.
    const QString stored = storedVersion(row.settingsKey, QString());
    if (stored != version) {
        addVersionEventLogRow(row.currentPrefix + version, row.previousPrefix + stored,
                              row.withBuildStamp ? getBuildDate() : QString(),
                              row.withBuildStamp ? getBuildTime() : QString());
        storeVersion(row.settingsKey, version);
        qDebug().noquote() << row.changeText;
        softwareChanged(row.machineEvent, &(this->*row.pendingFlag));
    }
    emit(this->*row.changeSignal)();
}

// The row is static and built on the first call; the following three setters work the same way and
// differ only in their row. The boot code versions share the changed signal of their board, so a
// receiver cannot tell from the signal which of the two arrived.
void Version_c::setIOBoardVersion(const QString &version)
{
    static const BoardVersionRow row{"Version_c::setIOBoardVersion: ", QStringLiteral("LastIOVersion"),
                                     QStringLiteral("I/O - Current: "), QStringLiteral("I/O - Previous: "), true,
                                     QStringLiteral("Software has changed - IO"), DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD,
                                     &Version_c::m_IOSWChanged, &Version_c::ioSoftwareVersionChanged};
    boardVersionReceived(row, &m_IOBoardVersion, version);
}

void Version_c::setIOBoardBootCodeVersion(const QString &version)
{
    static const BoardVersionRow row{"Version_c::setIOBoardBootCodeVersion: ", QStringLiteral("LastIOBootVersion"),
                                     QStringLiteral("I/O Boot - Current: "), QStringLiteral("I/O Boot - Previous: "), true,
                                     QStringLiteral("Boot IO Software has changed - IO"),
                                     DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD_BOOT, &Version_c::m_IOBootSWChanged,
                                     &Version_c::ioSoftwareVersionChanged};
    boardVersionReceived(row, &m_IOBoardBootCodeVersion, version);
}

// The HVI/O rows pass false for the build stamp, so their log rows leave the last two columns
// empty.
void Version_c::setHVIOBoardVersion(const QString &version)
{
    static const BoardVersionRow row{"Version_c::setHVIOBoardVersion: ", QStringLiteral("LastHVIOVersion"),
                                     QStringLiteral("HVI/O - Current: "), QStringLiteral("HVI/O - Previous: "), false,
                                     QStringLiteral("Software has changed - IO"), DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD2,
                                     &Version_c::m_HVIOSWChanged, &Version_c::hvioSoftwareVersionChanged};
    boardVersionReceived(row, &m_HVIOBoardVersion, version);
}

void Version_c::setHVIOBoardBootCodeVersion(const QString &version)
{
    static const BoardVersionRow row{"Version_c::setHVIOBoardBootCodeVersion: ", QStringLiteral("LastHVIOBootVersion"),
                                     QStringLiteral("HVI/O Boot - Current: "), QStringLiteral("HVI/O Boot - Previous: "),
                                     false, QStringLiteral("Boot HVIO Software has changed - IO"),
                                     DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD2_BOOT, &Version_c::m_HVIOBootSWChanged,
                                     &Version_c::hvioSoftwareVersionChanged};
    boardVersionReceived(row, &m_HVIOBoardBootCodeVersion, version);
}

void Version_c::updateIOBoardVersion(bool connected)
{
    if (connected) {
        if (m_HVIOBoardVersion == UNKNOWN)
            emit sig_VersionInfoUpdateNeeded();
        return;
    }
    // A lost I/O board takes the HVI/O values with it through the call at the end. Only the
    // members are reset; the stored versions stay, so the same board coming back is not logged as
    // a software change.
    m_IOBoardVersion = UNKNOWN;
    m_IOBoardBootCodeVersion = UNKNOWN;
    IOBoardSerialNum.clear();
    IOBoardModelId = 0;
    IOBoardProductId = 0;
    m_IOBoardHardwareRevision = 0;
    m_IOBoardProtocolRevision = 0;
    emit ioSoftwareVersionChanged();
    updateHVIOBoardVersion(false);
}

// On a loss the fields are cleared before the signal, so receivers see the reset values. On a
// connect, the version is requested only while it is still unknown.
void Version_c::updateHVIOBoardVersion(bool connected)
{
    if (connected) {
        if (m_HVIOBoardVersion == UNKNOWN)
            emit sig_VersionInfoUpdateNeeded();
        return;
    }
    m_HVIOBoardVersion = UNKNOWN;
    m_HVIOBoardHardwareRevision = 0;
    m_HVIOBoardBootCodeVersion = UNKNOWN;
    emit hvioSoftwareVersionChanged();
}

// Type 0 is ignored and does not clear m_QLReady: after the first other type, softwareChanged()
// issues its events directly. That first call also delivers what had been held back.
void Version_c::slot_ConnectionChanged(int connectionType)
{
    qDebug().noquote() << "Version_c::slot_ConnectionChanged -" << connectionType;
    if (connectionType == 0)
        return;
    m_QLReady = true;
    // Pairs each flag with the event that softwareChanged() would have issued. A new board program
    // needs an entry here, or its held-back event is never sent.
    const struct
    {
        bool Version_c::*flag;
        const QString &event;
    } pending[] = {
        {&Version_c::m_DispSWChanged, DRAVEL_EVENT_ID_SW_UPDATE_DISPLAY},
        {&Version_c::m_IOSWChanged, DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD},
        {&Version_c::m_HVIOSWChanged, DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD2},
        {&Version_c::m_IOBootSWChanged, DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD_BOOT},
        {&Version_c::m_HVIOBootSWChanged, DRAVEL_EVENT_ID_SW_UPDATE_CNTLBRD2_BOOT},
    };
    for (const auto &p : pending) {
        if (this->*p.flag) {
            // Cleared before issuing, so a later connection change does not send the same event
            // again.
            this->*p.flag = false;
            issueSoftwareUpdateEvent(p.event);
        }
    }
}

// Keeps the text up to the first space, at most 16 characters: "1.20 Jan" gives "1.20". An empty
// string is fine, since split() still yields one empty piece; a leading space gives an empty
// result.
QString Version_c::shortVersion(const QString &version)
{
    return version.split(QLatin1Char(' ')).first().left(16);
}

// Reads the file anew on each call. "5.10.72-rt1" followed by a line feed gives "5.10.72"; without
// a dash the whole text is kept and trimmed() removes the line feed.
QString Version_c::getKernelVersion() const
{
    QFile file(PlatformRoot::path(QStringLiteral("/proc/sys/kernel/osrelease")));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Cannot open the Kernel Version file";
        return UNKNOWN;
    }
    QByteArray text = file.readAll();
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    const QString release = QString::fromLocal8Bit(text);
    return release.section(QLatin1Char('-'), 0, 0).trimmed();
}

// "Version_1_25" becomes "1_25", then "1.25" and the number 1.25. The prefix has to go first,
// because its own underscore would otherwise turn into a dot and it would no longer be found. Text
// that is not a plain number after that, such as "1.2.3", gives 0, just like the default
// "Version_0.00".
double Version_c::getRFSVersionNum() const
{
    QString text = m_RFSVer;
    text.remove(QStringLiteral("Version_"));
    text.replace(QLatin1Char('_'), QLatin1Char('.'));
    return text.toDouble();
}

// Walks the records at the end of the file in two steps: find the section marker, then take the
// first later record with load offset 0x0020. The result is empty if the file cannot be opened,
// either one is not found, or the record starts with a zero byte.
QString Version_c::hexFileVersion(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A 2000-byte file is read from offset 1500, a file of up to 500 bytes from its start. The
    // seek can land inside a record; that partial first piece is normally just passed over in the
    // search for the marker.
    if (file.size() > HEX_SEARCH_BYTES)
        file.seek(file.size() - HEX_SEARCH_BYTES);
    const QList<QByteArray> pieces = file.readAll().split(':');
    bool inVersionSection = false;
    for (const QByteArray &piece : pieces) {
        if (!inVersionSection) {
            inVersionSection = piece == HEX_VERSION_SECTION_MARKER;
            continue;
        }
        // Record: length, load offset (2), type, data, checksum.
        const QByteArray record = hexDigitsToBytes(piece);
        // The size test comes first because at() must not go beyond the end. The piece
        // "04002000312E32004B" has length 04, offset 0020 and type 00; from its fifth byte on it
        // reads 31 2E 32 00 4B, and cutting at the zero leaves "1.2".
        if (record.size() < 4 || quint8(record.at(1)) != 0x00 || quint8(record.at(2)) != 0x20)
            continue;
        // Everything after the record type counts, checksum included: with
        // no zero byte in the data the checksum is the text's last character.
        // The board programmer reads "versions.ini" written from this text.
        QByteArray data = record.mid(4);
        const int zero = data.indexOf('\0');
        if (zero >= 0)
            data.truncate(zero);
        return QString::fromLatin1(data);
    }
    return QString();
}

// Writes one group of versions.ini and returns true when no update is called for. The "Update"
// entry is the opposite of the return value, so file and caller agree.
bool Version_c::verifyBoardVersion(const QString &group, const QString &hexFile, const QString &boardVersion,
                                   const char *logText, bool assumeUpdate, bool forceUpdate)
{
    QSettings versions(AppPaths.IOProgramWorking() + QStringLiteral("versions.ini"), QSettings::IniFormat);
    const IOLinkStatus link = linkStatus();
    bool match = true;
    versions.beginGroup(group);
    // One of the three link states is enough, so a board sitting in its boot code is compared too.
    // With none of them, the else branch blanks the entries and the result stays true, whatever
    // assumeUpdate and forceUpdate say.
    if (link.connected || link.inBoot || link.inTest) {
        versions.setValue(QStringLiteral("Current"), boardVersion);
        QString hexVersion;
        const QString image = AppPaths.IOProgramWorking() + hexFile;
        if (QFile::exists(image)) {
            hexVersion = hexFileVersion(image);
            if (!hexVersion.isEmpty())
                qDebug().noquote() << QLatin1String(logText) << hexVersion;
        }
        versions.setValue(QStringLiteral("Upgrade"), hexVersion);
        // A readable image version matches when it equals the board's or when the board's is
        // unknown, so a board that has not reported does not cause an update. With image "1.3" and
        // board "1.2" the result is false. A missing or unreadable image version leaves the choice
        // to assumeUpdate, and forceUpdate then overrides both outcomes.
        if (!hexVersion.isEmpty())
            match = boardVersion == UNKNOWN || hexVersion == boardVersion;
        else
            match = !assumeUpdate;
        if (forceUpdate)
            match = false;
        versions.setValue(QStringLiteral("Update"), !match);
    } else {
        versions.setValue(QStringLiteral("Current"), QStringLiteral(" "));
        versions.setValue(QStringLiteral("Upgrade"), QStringLiteral(" "));
        versions.setValue(QStringLiteral("Update"), false);
    }
    versions.endGroup();
    // Written out explicitly so that a failed write shows in status() here; the destructor's own
    // write would come too late for the check.
    versions.sync();
    if (versions.status() != QSettings::NoError)
        qWarning() << "Version_c: cannot write" << versions.fileName();
    return match;
}

bool Version_c::verifyIOVersion(bool assumeUpdate, bool forceUpdate)
{
    return verifyBoardVersion(QStringLiteral("IOBoard"), QStringLiteral("DravelIO.hex"), getIOBoardVersionShort(),
                              "Resident IO Software Version: ", assumeUpdate, forceUpdate);
}

bool Version_c::verifyHVIOVersion(bool assumeUpdate, bool forceUpdate)
{
    return verifyBoardVersion(QStringLiteral("HVIOBoard"), QStringLiteral("DravelHVIO.hex"),
                              getHVIOBoardVersionShort(), "Resident HVIO Software Version: ", assumeUpdate,
                              forceUpdate);
}

// Only boards whose image file exists are checked, so an absent file means no update for that
// board. The first mismatch does not end the method, because each check also refreshes its group
// in versions.ini. Passing true for assumeUpdate makes an image without a readable version count
// as a mismatch while the link is up.
bool Version_c::isSoftwareUpdateNeeded()
{
    qDebug() << "Checking for Software Updates...";
    bool needed = false;
    const QString folder = AppPaths.IOProgramWorking();
    if (QFile::exists(folder + QStringLiteral("DravelIO.hex"))) {
        if (verifyIOVersion(true, false)) {
            qDebug() << "IO programming file matches";
        } else {
            qDebug() << "IO programming file doesn't match";
            needed = true;
        }
    }
    if (QFile::exists(folder + QStringLiteral("DravelHVIO.hex"))) {
        if (verifyHVIOVersion(true, false)) {
            qDebug() << "HVIO programming file matches";
        } else {
            qDebug() << "HVIO programming file doesn't match";
            needed = true;
        }
    }
    return needed;
}

// Runs on each I/O connection change, but does nothing when the link is down or the timer does not
// exist yet. A loss does not stop a running delay; the check then finds no link and reports that
// nothing is pending.
void Version_c::slot_SoftwareUpdateCheck()
{
    const IOLinkStatus link = linkStatus();
    if (!mptr_TmrSoftwareCheckDelay || !(link.connected || link.inBoot || link.inTest))
        return;
    // start() on a running timer restarts it, so further connection changes push the check back
    // and it runs once, 15 seconds after the last of them.
    mptr_TmrSoftwareCheckDelay->start(SOFTWARE_CHECK_DELAY_MS);
    qDebug() << "Beginning Software Update Check Delay..." << SOFTWARE_CHECK_DELAY_MS;
}

void Version_c::slot_PerformSoftwareUpdateCheck()
{
    qDebug() << "slot_PerformSoftwareUpdateCheck";
    if (!isSoftwareUpdateNeeded()) {
        emit sig_IOProgrammingPendingInternalSet(false);
        return;
    }
    qDebug() << "IO/HVIO Software needs updated.  Prompt for update.";
    // The pending state is announced before the prompt, so directly connected receivers already
    // know it when the prompt signal arrives.
    emit sig_IOProgrammingPendingInternalSet(true);
    emit sig_IOHVIOSoftwareUpdateNeeded();
}

// The I/O board link reports the boards' versions and assets; it runs in its
// own thread, so what it hands over is queued into this object's thread.
void Version_c::connectToDisplayLink()
{
    connect(&DisplayLink, &DisplayLink_c::signalIOVersionNumberReceive, this, &Version_c::setIOBoardVersion);
    connect(&DisplayLink, &DisplayLink_c::signalHVIOVersionNumberReceive, this, &Version_c::setHVIOBoardVersion);
    connect(&DisplayLink, &DisplayLink_c::signalIOBootVersionNumberReceive, this, &Version_c::setIOBoardBootCodeVersion);
    connect(&DisplayLink, &DisplayLink_c::signalHVIOBootVersionNumberReceive, this,
            &Version_c::setHVIOBoardBootCodeVersion);
    // Passes the link's signal on as this object's own, so receivers can connect here without
    // knowing the link.
    connect(&DisplayLink, &DisplayLink_c::sig_IOConnected_Changed, this, &Version_c::sig_IOConnected_Changed);
    connect(&DisplayLink, &DisplayLink_c::sig_IOConnected_Changed, this, &Version_c::slot_SoftwareUpdateCheck);

    if (!m_linkStatusSource) // a source installed before init (tests) stays
        setIOLinkStatusSource([] {
            // Queries the link at each linkStatus() call, so the answer is current and no copy has
            // to be kept up to date.
            IOLinkStatus status;
            status.connected = DisplayLink.IOConnected();
            status.inBoot = DisplayLink.ioInBootGet();
            status.inTest = DisplayLink.ioInTestGet();
            return status;
        });

    // The functions below capture nothing and go through the global AppVersion, so they serve that
    // instance whichever object ran init().
    DisplayLink_c::struct_LinkPeers &peers = DisplayLink_c::peers();
    peers.displayVersion = [] { return DISPLAY_VERSION; };
    peers.displayProductId = [] { return quint8(AppVersion.getProductId()); };
    peers.ioProductId = [] { return quint8(AppVersion.getIOProductId()); };
    // The link already hands these to the GUI thread, in arrival order and
    // through the same queue as the version signals: they apply at once, so
    // an asset that came before the version frame is stored before
    // ioSoftwareVersionChanged() announces it.
    peers.setIOBoardSerialNum = [](const QString &v) { AppVersion.setIOBoardSerialNum(v); };
    peers.setIOBoardProductId = [](quint8 v) { AppVersion.setIOBoardProductId(v); };
    peers.setIOBoardModelId = [](quint8 v) { AppVersion.setIOBoardModelId(v); };
    peers.setIOBoardProtocolRevision = [](quint16 v) { AppVersion.setIOBoardProtocolRevision(v); };
    peers.setIOBoardHardwareRevision = [](quint8 v) { AppVersion.setIOBoardHardwareRevision(v); };
    peers.setHVIOBoardHardwareRevision = [](quint8 v) { AppVersion.setHVIOBoardHardwareRevision(v); };
}
