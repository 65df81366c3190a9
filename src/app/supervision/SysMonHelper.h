#pragma once

#include "MemoryInfo.h"

#include <QObject>

// The system monitor's worker in "SysMon Helper Thread": gathers the memory
// and storage figures with shell commands that can take seconds, drops the
// page cache and polls the digital inputs every 100 ms. Reached only through
// queued signals; the figures go back by value.
class SysMonHelper_c : public QObject
{
    Q_OBJECT
public:
    // The folders it measures, as target paths ("/opt/Quelm/application/",
    // "/opt/Quelm/nvm/", "/opt/Quelm/nvm/Configurations").
    struct Folders {
        QString appFolder;
        QString nvmFolder;
        QString configurationsKey;
    };
    explicit SysMonHelper_c(const Folders &folders, QObject *parent = nullptr);

    // The parsers of the command outputs, each filling its part of the record.
    static void parseMeminfo(const QByteArray &text, struct_MemoryInfo &info);
    static void parseFree(const QByteArray &text, struct_MemoryInfo &info);
    static void parseDf(const QByteArray &text, quint64 &available, quint64 &total);
    static QHash<QString, quint64> parseDu(const QByteArray &text, const QString &stripPrefix = QString());
    static void parseBuddyinfo(const QByteArray &text, struct_MemoryInfo &info);
    // Reserves, working size and the percent map from the partitions and the
    // "du" table (duAnswered false: "du" gave no output). Returns the log block.
    static QString computeReserves(struct_MemoryInfo &info, bool duAnswered, const QString &nvmRoot,
                                   const QString &configurationsKey);
    static void computePercentages(struct_MemoryInfo &info);

signals:
    void signalMemoryUsageResult(struct_MemoryInfo memInfo);

public slots:
    void slotGetMemoryUsage(bool boolfreeCache);
    void slot_JustFreeCache();
    void slotDigIOUpdate();

private:
    void dropCache();
    Folders m_folders;
};
