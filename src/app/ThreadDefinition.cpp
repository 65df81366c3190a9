// The worker-thread table of the display program: which worker runs in which
// thread, under which name and at which priority. It lives with the program
// because its rows name workers of several subsystems.
//
// A worker joins with one row, in the order below (highest priority first):
//   {new QThread, &DisplayLink, "Display Link Task", QThread::HighestPriority},
// A worker made on first use gives a function instead of the object:
//   {new QThread, nullptr, "Barcode Printer Task", QThread::HighPriority, &BarcodePrinter_c::printerCommObject},
// The threads and workers live as long as the process; nothing deletes them.
#include "ThreadDefinition.h"

#include "BarcodePrinter.h"
#include "DisplayLink.h"
#include "DrinkMetrics.h"
#include "EventLogReader.h"
#include "FileTransferWorker.h"
#include "QRCodeWorker.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "SettingsFileWriter.h"

Threads_c::struct_ThreadDef ThreadDefinition[] = {
    {new QThread, &DisplayLink, QStringLiteral("Display Link Task"), QThread::HighestPriority},
    {new QThread, &QuelmLinkComm, QStringLiteral("QuelmLink Comm Task"), QThread::HighPriority},
    {new QThread, &QuelmLinkData, QStringLiteral("QuelmLink Data Task"), QThread::NormalPriority},
    {new QThread, nullptr, QStringLiteral("Barcode Printer Task"), QThread::HighPriority, &BarcodePrinter_c::printerCommObject},
    {new QThread, nullptr, QStringLiteral("Drink Statistics Task"), QThread::NormalPriority, &DrinkMetrics_c::writerObject},
    {new QThread, nullptr, QStringLiteral("Settings Writer Task"), QThread::NormalPriority, &SettingsFileWriter_c::workerObject},
    {new QThread, nullptr, QStringLiteral("Event Log Reader Task"), QThread::NormalPriority, &EventLogReader_c::workerObject},
    {new QThread, &QRCodeWorker, QStringLiteral("QR Code Worker Task"), QThread::NormalPriority},
    {new QThread, &FileTransferWorker, QStringLiteral("File Transfer Worker Task"), QThread::NormalPriority},
    {nullptr, nullptr, QString(), QThread::IdlePriority, nullptr},
};

Threads_c ThreadHandler(ThreadDefinition);
