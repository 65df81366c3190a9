// The memory and storage figures of the system monitor: requests to the
// helper thread, the copy of its results and the space checks.
#include "SysMonitor.h"

#include "DravelEventIds.h"
#include "EventManager.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

// Only emits a request: the figures change later, when a result reaches
// updateMemoryUsageVariables. While the remote upgrade event is active the request is dropped, not
// queued, so a caller can't count on a fresh result.
void SysMonitor_c::freeCache()
{
    if (!EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS))
        emit signalGetMemoryUsage(true);
}

void SysMonitor_c::updateMemoryUsage(bool boolFreeCache)
{
    if (!EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS))
        emit signalGetMemoryUsage(boolFreeCache);
}

// Unlike freeCache and updateMemoryUsage, this request isn't held back while a remote upgrade is
// in progress, and it asks for no new figures.
void SysMonitor_c::justFreeCache()
{
    emit sig_JustFreeCache();
}

void SysMonitor_c::updateMemoryUsageVariables(struct_MemoryInfo memInfo)
{
    m_RAMMemTotal = memInfo.RAMMemTotal;
    m_RAMMemFree = memInfo.RAMMemFree;
    m_DiskMemFreeApp = memInfo.DiskMemFreeApp;
    m_DiskMemTotalApp = memInfo.DiskMemTotalApp;
    m_DiskMemFreeNVM = memInfo.DiskMemFreeNVM;
    m_DiskMemTotalNVM = memInfo.DiskMemTotalNVM;
    m_LargestConfig = memInfo.LargestConfig;
    m_ConfigUsed = memInfo.ConfigUsed;
    m_ConfigReserved = memInfo.ConfigReserved;
    m_SoftwareReserved = memInfo.SoftwareReserved;
    m_NvmWorkingSize = memInfo.nvmWorkingSize;
    m_RamUsagePercent = memInfo.RamUsagePercent;
    m_DiskUsagePercentApp = memInfo.DiskUsagePercentApp;
    m_DiskUsagePercentNVM = memInfo.DiskUsagePercentNVM;
    m_RAMBuffers = memInfo.RAMBuffers;
    m_RAMCache = memInfo.RAMCache;
    // The copy runs for the length of the source array, so m_PagesAvail must be at least as long
    // as memInfo.PagesAvail.
    std::copy(std::begin(memInfo.PagesAvail), std::end(memInfo.PagesAvail), std::begin(m_PagesAvail));
    m_RAMFragPer = memInfo.RAMFragPer;
    m_RAM_FragQuality = memInfo.RAM_FragQuality;
    m_nvmSizeHash = memInfo.nvmSizeHash;
    m_nvmPercent100VMap = memInfo.nvmPercent100VMap;
    // Emitted once, after the last field is stored, so a directly called slot never sees old and
    // new figures mixed.
    emit sig_MemoryChanged();
}

// Orders 0 to 13 read the array and anything else, such as -1 or 14, gives 0. The bound has to
// stay within the length of m_PagesAvail.
int SysMonitor_c::getPageAvail(int order) const
{
    return order >= 0 && order < 14 ? m_PagesAvail[order] : 0;
}

// An equal map causes no signal. A map set here lasts only until the next
// updateMemoryUsageVariables, which overwrites the same member.
void SysMonitor_c::setNvmPercent100VMap(const QVariantMap &map)
{
    if (map == m_nvmPercent100VMap)
        return;
    m_nvmPercent100VMap = map;
    emit sig_MemoryChanged();
}

bool SysMonitor_c::isConfigSpaceAvailable(qulonglong bytesNeeded)
{
    qDebug() << "isConfigSpaceAvailable: " << bytesNeeded;
    const quint64 spaceNeeded = bytesNeeded + m_ConfigUsed;
    quint64 reserve = m_ConfigReserved;
    bool available;
    // Whatever exceeds m_LargestConfig is also taken off the reserve. With largest 100, reserved
    // 500 and used 200, a request of 150 leaves 450 against 350 needed and fits; 250 leaves 350
    // against 450 and does not.
    if (bytesNeeded > m_LargestConfig) {
        const quint64 excess = bytesNeeded - m_LargestConfig;
        qDebug() << "isConfigSpaceAvailable: " << "Larger than largest config, reserve more working space: " << excess;
        reserve = m_ConfigReserved >= excess ? m_ConfigReserved - excess : 0;
        available = m_ConfigReserved >= excess && reserve >= spaceNeeded;
    } else {
        available = reserve >= spaceNeeded;
    }
    qDebug() << "isConfigSpaceAvailable: " << "configReserved - " << reserve << " configSpaceNeeded - " << spaceNeeded
             << " spaceAvailable - " << (available ? "true" : "false");
    return available;
}

bool SysMonitor_c::isSoftwareSpaceAvailable(qulonglong bytesNeeded)
{
    qDebug() << "isSoftwareSpaceAvailable: " << bytesNeeded;
    quint64 reserve = m_ConfigReserved;
    bool available;
    // Software up to m_SoftwareReserved takes nothing from the configuration reserve. With 300 set
    // aside, 500 reserved and 450 used, 340 bytes leave 460 and pass, while 360 leave 440 and
    // fail.
    if (bytesNeeded > m_SoftwareReserved) {
        const quint64 excess = bytesNeeded - m_SoftwareReserved;
        qDebug() << "isSoftwareSpaceAvailable: " << "Larger than reserved space for software, reserve more working space: " << excess;
        reserve = m_ConfigReserved >= excess ? m_ConfigReserved - excess : 0;
        // The first test matters when m_ConfigUsed is 0: the reserve, held at 0 to keep the
        // unsigned subtraction from wrapping, would otherwise pass.
        available = m_ConfigReserved >= excess && reserve >= m_ConfigUsed;
    } else {
        available = m_ConfigReserved >= m_ConfigUsed;
    }
    qDebug() << "isSoftwareSpaceAvailable: " << "configReserved - " << reserve << " m_ConfigUsed - " << m_ConfigUsed
             << " spaceAvailable - " << (available ? "true" : "false");
    return available;
}

bool SysMonitor_c::isWorkingSpaceAvailable(qulonglong bytesNeeded)
{
    qDebug() << "isWorkingSpaceAvailable: " << bytesNeeded;
    // The first comparison guards the unsigned subtraction in the second, which would wrap to a
    // huge value for a request above the reserve.
    const bool available = m_ConfigReserved >= bytesNeeded && m_ConfigReserved - bytesNeeded >= m_ConfigUsed;
    qDebug() << "isWorkingSpaceAvailable: " << "configReserved - " << m_ConfigReserved << " m_ConfigUsed - " << m_ConfigUsed
             << " spaceAvailable - " << (available ? "true" : "false");
    return available;
}

// Adds up the files of the folder and, by calling itself, of its subfolders. Hidden entries aren't
// counted, and a missing or empty folder gives 0.
qulonglong SysMonitor_c::getUSBConfigSizeBytes(const QString &name)
{
    qulonglong total = 0;
    const QFileInfoList entries = QDir(name).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            total += getUSBConfigSizeBytes(name + QLatin1Char('/') + entry.fileName());
        else
            total += qulonglong(entry.size());
    }
    return total;
}

qulonglong SysMonitor_c::getUSBFileSizeBytes(const QString &name)
{
    QString path = name;
    const int url = path.indexOf(QLatin1String("file:///"));
    if (url >= 0)
        path.replace(url, 8, QStringLiteral("/"));
    const QFileInfo info(path);
    return info.isFile() ? qulonglong(info.size()) : 0;
}
