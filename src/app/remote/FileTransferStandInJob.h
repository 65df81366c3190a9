#pragma once

#include <QObject>
#include <QTimer>

// Below a development root only: a stand-in for the worker's job by transfer
// type. Switched on at the console ("ft stand-in job" or "ft stand-in job
// hold"), it answers every start of a session's job in place of the
// worker's own jobs, which then no longer run: an export writes "FileTransferStandIn.txt"
// onto the gateway's drive, an import copies it from there into the staging
// root; then one completion (success, or the copy error when the file
// cannot be written or read). Holding, it ends only when the worker's abort
// flag is set (abort) or the drive goes (copy error).
class FileTransferStandInJob_c : public QObject
{
    Q_OBJECT
public:
    static void registerCommand();
    bool hold = false;

private:
    FileTransferStandInJob_c();
    void start(bool exporting);
    void finish(quint8 code);
    QTimer m_poll;
};
