#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One set of memory and storage figures, gathered by the system monitor's
// helper thread and handed to the GUI thread by value.
struct struct_MemoryInfo
{
    quint64 RAMMemTotal = 0;
    quint64 RAMMemFree = 0;
    quint64 DiskMemFreeApp = 0;
    quint64 DiskMemTotalApp = 0;
    quint64 DiskMemFreeNVM = 0;
    quint64 DiskMemTotalNVM = 0;
    quint64 LargestConfig = 0;
    quint64 ConfigUsed = 0;
    quint64 ConfigReserved = 0;
    quint64 SoftwareReserved = 0;
    quint64 nvmWorkingSize = 0;
    float RamUsagePercent = 0;
    float DiskUsagePercentApp = 0;
    float DiskUsagePercentNVM = 0;
    int RAMBuffers = 0;
    int RAMCache = 0;
    int PagesAvail[14] = {};
    int RAMFragPer = 0;
    int RAM_FragQuality = 0;
    QHash<QString, quint64> nvmSizeHash;
    QVariantMap nvmPercent100VMap;
};
Q_DECLARE_METATYPE(struct_MemoryInfo)
