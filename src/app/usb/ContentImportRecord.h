#pragma once

#include <QString>

// The record of a USB content import in progress: written (atomically) when
// the job starts and removed when it ends, whatever the outcome, so that a
// record found at the next start means the import was cut short (the
// program was killed or lost power) and can be reported: which import, and
// which of its files had landed.
class ContentImportRecord_c
{
public:
    // The record's file (in the machine-data folder).
    static QString path();
    static void begin(const QString &operation, const QString &fromPath, const QString &toPath);
    static void end();
    // At start: the report of a cut import ("The content import ... was cut
    // short ...: 2 files had landed: a, b"), the record removed; empty when
    // the last import ended.
    static QString takeInterrupted();
};
