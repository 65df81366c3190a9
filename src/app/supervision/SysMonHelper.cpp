/*
 * Takes a snapshot of RAM, free page blocks and storage from /proc files and from the free, df and
 * du commands, and sends it out in one signal. slotGetMemoryUsage runs the whole path: the parsers
 * turn raw text into fields of one struct_MemoryInfo, then computeReserves and computePercentages
 * derive figures from those fields. The order matters, because the reserves need the df and du
 * results and the percentages need free and df. The commands run one after another and their
 * output is used at once, so the calling thread waits for them.
 */
#include "SysMonHelper.h"

#include "CommandRunner.h"
#include "DebugPrint.h"
#include "Digital_IO.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "PlatformRoot.h"

#include <QDebug>
#include <QFile>
#include <QtMath>

namespace {

// Passed for free and for both df runs, while du gets one second more, so the four waits add up to
// 21 s.
constexpr int COMMAND_WAIT_MS = 5000;
// A reserve is the measured need plus about a third: 300 MB becomes 399.9 MB.
constexpr double RESERVE_FACTOR = 1.333;

// The tools pad their columns with runs of spaces; if empty parts were kept, the fixed field
// numbers used by the parsers would shift.
QStringList fields(const QByteArray &line)
{
    return QString::fromLocal8Bit(line).split(QLatin1Char(' '), QString::SkipEmptyParts);
}

// The second line of a command's output (the first is its heading).
QByteArray secondLine(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    // Output without a second line gives an empty array, which fields() turns into an empty list,
    // so parseFree and parseDf end up with 0.
    return lines.size() > 1 ? lines.at(1).trimmed() : QByteArray();
}

// Integer division rounds down, so 1572864 bytes (1.5 MB) gives 1.
quint64 mb(quint64 bytes) { return bytes / (1024 * 1024); }
quint64 kb(quint64 bytes) { return bytes / 1024; }

QString sizeLine(const char *label, quint64 bytes)
{
    // Each arg() call fills the lowest marker left, so the label must not contain one itself.
    // 2097152 bytes prints as "2097152(2048 KB)(2 MB)".
    return QStringLiteral("%1%2(%3 KB)(%4 MB)\n").arg(QLatin1String(label)).arg(bytes).arg(kb(bytes)).arg(mb(bytes));
}

} // namespace

SysMonHelper_c::SysMonHelper_c(const Folders &folders, QObject *parent) : QObject(parent), m_folders(folders)
{
    // Lets the struct travel in a queued signal to another thread; for an unregistered type Qt
    // prints a warning and does not deliver the call.
    qRegisterMetaType<struct_MemoryInfo>("struct_MemoryInfo");
}

void SysMonHelper_c::parseMeminfo(const QByteArray &text, struct_MemoryInfo &info)
{
    bool buffers = false, cached = false;
    for (const QByteArray &raw : text.split('\n')) {
        if (buffers && cached)
            break;
        QString line = QString::fromLatin1(raw.left(1024));
        // "SwapCached:" contains "Cached:" too: only the line that starts with it.
        if (!buffers && line.startsWith(QLatin1String("Buffers:"))) {
            // "Buffers:   2048 kB" becomes 2048. The figure stays in kB, whereas parseFree stores
            // bytes, and text that is no number gives 0.
            info.RAMBuffers = line.remove(QLatin1String("Buffers:")).remove(QLatin1String("kB")).simplified().toInt();
            buffers = true;
        } else if (!cached && line.startsWith(QLatin1String("Cached:"))) {
            info.RAMCache = line.remove(QLatin1String("Cached:")).remove(QLatin1String("kB")).simplified().toInt();
            cached = true;
        }
    }
}

void SysMonHelper_c::parseFree(const QByteArray &text, struct_MemoryInfo &info)
{
    // Field 0 is the row name, 1 the total and 3 the free figure: "Mem: 8000 5000 1000" gives
    // total 8000 and free 1000.
    const QStringList parts = fields(secondLine(text));
    // Free RAM is an unsigned 64-bit figure: above 2 GiB a signed 32-bit
    // reading would turn into an enormous number.
    info.RAMMemFree = parts.size() >= 4 ? parts.at(3).toULongLong() : 0;
    info.RAMMemTotal = parts.size() >= 2 ? parts.at(1).toULongLong() : 0;
}

void SysMonHelper_c::parseDf(const QByteArray &text, quint64 &available, quint64 &total)
{
    // Field 1 is the size and field 3 the available space, both in units of 1024 bytes: 600
    // available becomes 614400 bytes. A line with too few fields gives 0.
    const QStringList parts = fields(secondLine(text));
    available = parts.size() >= 4 ? parts.at(3).toULongLong() * 1024 : 0;
    total = parts.size() >= 2 ? parts.at(1).toULongLong() * 1024 : 0;
}

QHash<QString, quint64> SysMonHelper_c::parseDu(const QByteArray &text, const QString &stripPrefix)
{
    QHash<QString, quint64> table;
    for (const QByteArray &raw : text.split('\n')) {
        // du puts a tab between size and path, so a path with spaces stays in one piece.
        const QList<QByteArray> parts = raw.split('\t');
        if (parts.size() < 2)
            continue;
        // With the prefix "/x", the path "/x/nvm/a" is filed under "/nvm/a".
        QString key = QString::fromLocal8Bit(parts.at(1));
        if (!stripPrefix.isEmpty() && key.startsWith(stripPrefix))
            key = key.mid(stripPrefix.size());
        table.insert(key, parts.at(0).trimmed().toULongLong());
    }
    return table;
}

void SysMonHelper_c::parseBuddyinfo(const QByteArray &text, struct_MemoryInfo &info)
{
    // The line begins like "Node 0, zone Normal", which is four fields, so the counts start at
    // index 4. Just the first line, and so one zone, is read.
    const QStringList parts = fields(text.split('\n').value(0));
    for (int order = 0; order < 14 && 4 + order < parts.size(); ++order) {
        info.PagesAvail[order] = parts.at(4 + order).toInt();
        // Overwritten at each order that has a free block, so the highest one remains: counts 10 5
        // 0 1 0 leave RAMFragPer at 3 and RAM_FragQuality at 1.
        if (info.PagesAvail[order] >= 1) {
            info.RAMFragPer = order;
            info.RAM_FragQuality = info.PagesAvail[order];
        }
    }
}

QString SysMonHelper_c::computeReserves(struct_MemoryInfo &info, bool duAnswered, const QString &nvmRoot,
                                        const QString &configurationsKey)
{
    // Without du figures the derived sizes are set to 0, and the empty text tells the caller to
    // print nothing.
    if (!duAnswered) {
        info.SoftwareReserved = info.nvmWorkingSize = info.ConfigUsed = info.LargestConfig = info.ConfigReserved = 0;
        return QString();
    }
    // A reference to the table inside info, not a copy, so clearing nvmSizeHash further down
    // empties this one too.
    const QHash<QString, quint64> &table = info.nvmSizeHash;
    // The sizes are unsigned: without the comparison, a free figure above the total would wrap to
    // a huge number.
    const quint64 appSize = info.DiskMemFreeApp >= info.DiskMemTotalApp ? 0 : info.DiskMemTotalApp - info.DiskMemFreeApp;
    info.SoftwareReserved = appSize;
    quint64 workingUsed = 0, configUsed = 0, largest = 0, workingReserve = 0, configReserve = 0, configFree = 0;
    QString label = QStringLiteral("Largest Config");
    if (info.DiskMemTotalNVM == 0) {
        workingReserve = quint64(double(appSize) * RESERVE_FACTOR);
        info.nvmSizeHash.clear();
    } else {
        // The root must be spelled as du prints it and end in a slash, since "software" is
        // appended directly. If the key is absent, the used sizes stay 0.
        if (table.contains(nvmRoot)) {
            const quint64 nvmUsed = table.value(nvmRoot);
            configUsed = table.value(configurationsKey, 0);
            const quint64 softwareUsed = table.value(nvmRoot + QStringLiteral("software"), 0);
            // du counts a folder with everything below it, so the two subfolders are taken off:
            // 1000 in total with 600 of configurations and 100 of software leaves 300.
            workingUsed = nvmUsed > configUsed + softwareUsed ? nvmUsed - (configUsed + softwareUsed) : 0;
        }
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (it.key().contains(QLatin1String("Configurations/")))
                largest = qMax(largest, it.value());
        const quint64 workingSize = qMax(workingUsed, largest);
        info.nvmWorkingSize = workingUsed;
        // With an application of 100 MB, 50 MB used and a largest configuration of 80 MB, this
        // gives 180 * 1.333 = 239.94 MB. Of a 1000 MB partition, 760.06 MB then remain for
        // configurations.
        workingReserve = quint64(double(appSize + workingSize) * RESERVE_FACTOR);
        configReserve = workingReserve < info.DiskMemTotalNVM ? info.DiskMemTotalNVM - workingReserve : 0;
        configFree = configReserve > configUsed ? configReserve - configUsed : 0;
        if (largest < workingUsed)
            label = QStringLiteral("Working Space used");
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            // No slash here, so the configurations folder itself is measured against its reserve
            // as well. The result is not capped and can exceed 100.
            const quint64 reserve = it.key().contains(QLatin1String("Configurations")) ? configReserve : workingReserve;
            info.nvmPercent100VMap.insert(it.key(), reserve ? float(double(it.value()) / double(reserve) * 100.0) : 0.0f);
        }
    }
    info.ConfigUsed = configUsed;
    info.LargestConfig = largest;
    info.ConfigReserved = configReserve;

    const QString stars = QStringLiteral("************************************************************************\n");
    const QString dashes = QStringLiteral("------------------------------------------------------------------------\n");
    QString log = QStringLiteral("*****************NVM USAGE**********************************************\n");
    log += sizeLine("*** Working space used: ", workingUsed);
    log += sizeLine("*** Largest Config:     ", largest);
    log += QStringLiteral("*** Reserving space for ") + label + QLatin1Char('\n') + dashes;
    log += sizeLine("*** Application Size:   ", appSize);
    log += sizeLine("*** Working Size:       ", qMax(workingUsed, largest));
    log += sizeLine("*** Total Size:         ", info.DiskMemTotalNVM) + dashes;
    log += sizeLine("*** Working Reserved:   ", workingReserve);
    log += sizeLine("*** Config Reserved:    ", configReserve);
    log += sizeLine("*** Config Used:        ", configUsed);
    log += sizeLine("*** Config Free:        ", configFree);
    const int percent = configReserve ? qRound(double(configFree) / double(configReserve) * 100.0) : 0;
    log += QStringLiteral("*** Config available:   %1%\n").arg(percent) + stars;
    return log;
}

void SysMonHelper_c::computePercentages(struct_MemoryInfo &info)
{
    // A total of 8000 with 2000 free gives 75. A zero total, or more free than total, gives 0.
    auto used = [](quint64 total, quint64 free) {
        return total ? float(double(total > free ? total - free : 0) / double(total) * 100.0) : 0.0f;
    };
    info.RamUsagePercent = used(info.RAMMemTotal, info.RAMMemFree);
    info.DiskUsagePercentApp = used(info.DiskMemTotalApp, info.DiskMemFreeApp);
    info.DiskUsagePercentNVM = used(info.DiskMemTotalNVM, info.DiskMemFreeNVM);
}

void SysMonHelper_c::dropCache()
{
    // The file name is appended directly, so appFolder has to end in a slash.
    CommandRunner::runShell(PlatformRoot::path(m_folders.appFolder + QStringLiteral("dropCache.sh")));
}

void SysMonHelper_c::slotGetMemoryUsage(bool boolfreeCache)
{
    struct_MemoryInfo info;
    // Comes before the readings, so that they show the memory as it is after the drop.
    if (boolfreeCache)
        dropCache();

    QFile meminfo(PlatformRoot::path(QStringLiteral("/proc/meminfo")));
    if (meminfo.open(QIODevice::ReadOnly))
        parseMeminfo(meminfo.readAll(), info);
    else
        DebugPrint_c::write(DebugPrint_c::PRINT_ERROR, "Cannot open the Memory file");

    const CommandResult free = CommandRunner::run(QStringLiteral("free"), {QStringLiteral("-b")}, COMMAND_WAIT_MS);
    if (free.started && !free.standardOutput.isEmpty())
        parseFree(free.standardOutput, info);

    const QString appFolder = PlatformRoot::path(m_folders.appFolder);
    const CommandResult dfApp = CommandRunner::run(QStringLiteral("df"), {appFolder}, COMMAND_WAIT_MS);
    // Parsed even if df failed: empty output sets both figures to 0, which the calculations below
    // handle as a size of zero.
    parseDf(dfApp.standardOutput, info.DiskMemFreeApp, info.DiskMemTotalApp);
    const QString nvmFolder = PlatformRoot::path(m_folders.nvmFolder);
    const CommandResult dfNvm = CommandRunner::run(QStringLiteral("df"), {nvmFolder}, COMMAND_WAIT_MS);
    parseDf(dfNvm.standardOutput, info.DiskMemFreeNVM, info.DiskMemTotalNVM);

    // -b reports apparent sizes in bytes, and -c adds a closing line that lands in the table under
    // the key "total".
    const CommandResult du = CommandRunner::run(QStringLiteral("du"), {QStringLiteral("-c"), QStringLiteral("-b"), nvmFolder},
                                                COMMAND_WAIT_MS + 1000);
    const bool duAnswered = du.started && !du.standardOutput.isEmpty();
    // The keys are the target's paths, as "du" prints them there.
    const QString prefix = nvmFolder.left(nvmFolder.size() - m_folders.nvmFolder.size());
    // If the platform path equals the configured folder, the prefix is empty and parseDu leaves
    // the keys as they are.
    info.nvmSizeHash = parseDu(du.standardOutput, prefix);
    const QString log = computeReserves(info, duAnswered, m_folders.nvmFolder, m_folders.configurationsKey);
    if (!log.isEmpty())
        qDebug().noquote() << log;

    QFile buddy(PlatformRoot::path(QStringLiteral("/proc/buddyinfo")));
    if (buddy.open(QIODevice::ReadOnly))
        parseBuddyinfo(buddy.readLine(), info);

    computePercentages(info);
    emit signalMemoryUsageResult(info);

    // The event carries the figures measured after the drop, so it is logged just when a drop was
    // asked for.
    if (boolfreeCache)
        EventLog.add(DRAVEL_EVENT_ID_MEMORY_CLEAN, EventLog_c::TRIGGER_END, 0, 0, QString::number(info.RAMMemFree),
                     QString::number(info.RAMMemTotal), QString::number(info.DiskMemFreeNVM),
                     QString::number(info.DiskMemTotalNVM));
}

// Drops the cache without measuring, so neither the result signal nor the event follows.
void SysMonHelper_c::slot_JustFreeCache()
{
    dropCache();
}

void SysMonHelper_c::slotDigIOUpdate()
{
    DigitalGPIO.update();
}
