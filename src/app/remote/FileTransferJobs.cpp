// The worker's import and export jobs by transfer type.
#include "FileTransferWorker.h"

void FileTransferWorker_c::slot_StartFileTransferImport(quint8, quint8)
{
    // The import by transfer type.
}

void FileTransferWorker_c::slot_StartFileTransferExport(quint8, quint8)
{
    // The export by transfer type.
}
