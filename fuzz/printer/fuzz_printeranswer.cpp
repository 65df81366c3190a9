// Arbitrary answers from the receipt printer: the driver opens its port (a
// pseudo-terminal linked where the printer's device lies, below a root of
// this run's own) and asks for the status; every command it writes is
// answered with the input's next piece (its first byte gives the piece's
// length, 0 to 7 bytes: no answer, a short one, bytes left over for the
// next question). An input whose first byte is odd also asks for the
// identity (four answers of up to 63 bytes). The driver must come to a
// status of its list and an identity, whatever the bytes, without reading
// out of bounds. Each piece is on the port before the driver waits for it,
// so the driver's waits are cut to nothing: an empty piece (no answer)
// costs no time and a run does not wait on a real timer. DU_FUZZ_TRACE=1
// prints the status and the identity an input run by hand comes to.

#include "BarcodePrinterEpsonTMT88V.h"
#include "PtyLine.h"
#include "FuzzRoot.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QSerialPort>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

PtyLine *g_line = nullptr;
BarcodePrinterEpsonTMT88V_c *g_driver = nullptr;
const uint8_t *g_at = nullptr;
const uint8_t *g_end = nullptr;
int g_pieceMax = 8;
bool g_trace = false;

int waiting(int fd)
{
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// The next piece of the input, written to the printer's side of the line
// and waited for on the driver's side (the terminal passes it on a moment
// later): nothing reads that side until the driver's next wait.
void answer(QSerialPort *port)
{
    if (g_at >= g_end)
        return;
    size_t n = *g_at++ % g_pieceMax;
    if (n > size_t(g_end - g_at))
        n = size_t(g_end - g_at);
    const int before = waiting(int(port->handle()));
    if (n && ::write(g_line->masterFd(), g_at, n) != ssize_t(n))
        std::abort();
    g_at += n;
    for (int polls = 0; n && before >= 0 && waiting(int(port->handle())) < before + int(n) && polls < 1000; ++polls)
        ::poll(nullptr, 0, 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QString root = FuzzRoot::own(*argv, "printer");
    QDir().mkpath(root + QStringLiteral("/dev"));
    static QCoreApplication app(*argc, *argv);
    g_line = new PtyLine;
    if (!g_line->open(root, QString::fromLatin1(BarcodePrinterEpsonTMT88V_c::PORT_NAME), 9600)) {
        std::fprintf(stderr, "fuzz_printeranswer: no line: %s\n", qPrintable(g_line->errorString()));
        std::abort();
    }
    BarcodePrinterEpsonTMT88V_c::setPortIoForTesting(nullptr, [](QSerialPort *port, const char *, qint64 size) {
        answer(port);
        return size;
    });
    BarcodePrinterEpsonTMT88V_c::setWaitsForTesting(0, 0);
    g_driver = new BarcodePrinterEpsonTMT88V_c;
    g_driver->taskInit();
    g_trace = qEnvironmentVariableIntValue("DU_FUZZ_TRACE") != 0;
    QObject::connect(g_driver, &IBarcodePrinterComm_c::signalPrinterInfoChanged, [](const IBarcodePrinterComm_c::struct_printerInfo &info) {
        if (g_trace)
            std::fprintf(stderr, "identity: model \"%s\" version \"%s\" serial \"%s\"\n", qPrintable(info.model),
                         qPrintable(info.version), qPrintable(info.serialNumber));
    });
    if (g_driver->status() != IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE) {
        std::fprintf(stderr, "fuzz_printeranswer: the driver did not open its port (%d)\n", int(g_driver->status()));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool identity = data[0] & 1;
    g_at = data + 1;
    g_end = data + size;
    g_pieceMax = 8;
    g_driver->onRequestPrinterStatus();
    switch (g_driver->status()) {
    case IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE:
    case IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER:
    case IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER:
    case IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN:
    case IBarcodePrinterComm_c::PRINTER_STATUS_PAPER_FEED:
    case IBarcodePrinterComm_c::PRINTER_STATUS_UNKNOWN_ERROR:
    case IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING:
        break;
    default:
        std::abort();
    }
    if (g_trace)
        std::fprintf(stderr, "status %d\n", int(g_driver->status()));
    if (identity) {
        g_pieceMax = 64;
        g_driver->onRequestPrinterInfo();
    }
    return 0;
}
