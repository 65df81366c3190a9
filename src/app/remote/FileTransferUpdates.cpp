// The worker's remote software and configuration updates: the package's tag
// check, the result file, the scheduled updates, files.ini marking.
#include "FileTransferWorker.h"

bool FileTransferWorker_c::checksumvalidate(const QString &) { return false; }
void FileTransferWorker_c::setSoftwareUpdatePending() {}
void FileTransferWorker_c::setSoftwareUpdateNA() {}
void FileTransferWorker_c::remoteSoftwareUpdateFileRemove() {}
bool FileTransferWorker_c::remoteSoftwareUpdateFileIsPresent() { return false; }
void FileTransferWorker_c::readRemoteSoftwareUpdateResult() {}
FileTransferWorker_c::enum_RemoteSoftwareUpdateResult FileTransferWorker_c::resultOfText(const QByteArray &)
{
    return REMOTE_SOFTWARE_RESULT_NA;
}
void FileTransferWorker_c::addToFilesIni(const QString &, const QString &) {}
bool FileTransferWorker_c::isPlainConfigName(const QString &) { return false; }
void FileTransferWorker_c::slot_ScheduleSoftwareUpdateNow() {}
void FileTransferWorker_c::slot_ScheduleConfigurationUpdateNow() {}
