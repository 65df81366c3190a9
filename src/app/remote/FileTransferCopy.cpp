// The worker's copies: block copy, file copy, folder trees, loading and
// unloading the staging folder.
#include "FileTransferWorker.h"

quint64 FileTransferWorker_c::blockCopy(const QString &, const QString &, quint64) { return 0; }
bool FileTransferWorker_c::copyFile(const QString &, const QString &, const QString &) { return false; }
bool FileTransferWorker_c::transferFiles(const QString &, const QString &, bool) { return false; }
bool FileTransferWorker_c::contentUpdateRecursive(const QString &, const QString &) { return false; }
bool FileTransferWorker_c::contentUpdate(const QString &, const QString &) { return false; }
quint8 FileTransferWorker_c::loadFileTransferFolderLocal() { return 1; }
quint8 FileTransferWorker_c::unLoadFileTransferFolderLocal(quint8) { return 1; }
bool FileTransferWorker_c::resetFileTransferFolderLocal() { return true; }
bool FileTransferWorker_c::emptyFolder(const QString &) { return false; }
bool FileTransferWorker_c::removeInsideNvm(const QString &) { return false; }
QString FileTransferWorker_c::archiveName(quint8) { return QString(); }
QString FileTransferWorker_c::archiveMembersProblem(const QString &) { return QString(); }
bool FileTransferWorker_c::plainCopy(const QString &, const QString &) { return false; }
quint8 FileTransferWorker_c::copyArchive(const QString &, const QString &, bool) { return 1; }
bool FileTransferWorker_c::videoCheckFails(const QString &, const QStringList &) { return false; }
void FileTransferWorker_c::syncAll() {}
