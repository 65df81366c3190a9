// The session state machine: the tick, the gateway's mass-storage switch,
// the worker's completion and progress, the space check of an import.
#include "FileTransfer.h"

#include "QuelmLinkData.h"

void FileTransfer_c::slot_TimeEventUpdate()
{
    // The tick of the session state machine.
}

void FileTransfer_c::slot_GatewayMSDMode(bool On)
{
    QuelmLinkData.sendGatewayMSDEnable(On);
}

void FileTransfer_c::slot_FT_Complete(quint8 errorCode)
{
    m_CopyComplete = true;
    m_CopySuccess = errorCode;
    m_Abort = false;
}

void FileTransfer_c::slot_BlockCopyProgress(qint64 bytesWritten, qint64 fileSize)
{
    m_BytesWritten = bytesWritten;
    m_FileSize = fileSize;
}

bool FileTransfer_c::determineIfSpaceAvailable()
{
    return true;
}
