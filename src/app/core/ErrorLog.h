#pragma once

#include <QString>

class QDir;
class QFile;

// The persistent error log: one text file a day in the machine-data folder
// ("errorLogs/errorLog_<y>-<m>-<d>.log"), callable from any thread.
class ErrorLog_c
{
public:
    enum enum_EventSeverity {
        EVENT_SEVERITY_INFO = 0,
        EVENT_SEVERITY_WARNING = 1,
        EVENT_SEVERITY_ERROR = 2,
    };

    static constexpr qint64 MAX_FILE_SIZE = 1000000;
    static constexpr int MAX_FILE_COUNT = 4;

    ErrorLog_c() = default;
    virtual ~ErrorLog_c();

    static void write(const QString &message, enum_EventSeverity severity);

    // The folder of the log files (no trailing "/").
    static QString folderPath();
    // The line as written, without the final line end.
    static QString formatLine(const QDateTime &when, const QString &message, int severity);

private:
    static QFile *errorLogFileOpen();
    static void deleteOldestLogFile(const QDir &folder);
};

extern ErrorLog_c ErrorLog;
