// What the I/O board and the connectivity gateway send, all the way to the
// services that use it. The link targets stop at the links' handlers and
// their signals; here the receivers are the program's own, connected by
// their own start-up as the display program makes them: the machine model
// (ControlBoard_c), the software versions, the dispense sequencer, the card
// reader, the clean-in-place unit for the board's elements; the link
// application (QuelmLink_c) and remote ordering (RemoteCntl_c, wired as at
// the gateway port's first opening) for the gateway's. They read and write
// their settings on a fresh development root of the run's own.
//
// The input: a first byte whose bit 0 picks the link (0: the board, 1: the
// gateway), then that link's bytes, cut into frames by the receive parser
// both links use. A board record goes to its element handler with its data
// in a buffer of exactly the received length; a gateway record to the data
// layer's handler in a buffer of the record's 255 bytes, zeros after the
// received length, then through the data thread's dispatch. After each
// record what the handlers queued for the GUI thread runs; after the input
// the machine timers' manual clock moves on by half a second (their
// periodic requests run; no port is open, so the board link sends nothing)
// and the gateway's transmit queue, which has no limit of its own, is
// emptied. The services keep their state from one input to the next, as on
// the machine. Their settings saves and database rows flush nothing here
// (ScratchDisk.h): the root is scratch.
//
// DU_FUZZ_SEEDS=FOLDER writes one seed for every element either link
// handles (frames of 0, 1, 2, 4 and 8 data bytes) there and ends.

#include "AppPaths.h"
#include "AutoClean.h"
#include "AutoBrew.h"
#include "BeverageManager.h"
#include "CareCleaning.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DemoMode.h"
#include "DisplayLink.h"
#include "DrinkMetrics.h"
#include "EnergySaver.h"
#include "EventLog.h"
#include "EventManager.h"
#include "FuzzRoot.h"
#include "GatewayRecord.h"
#include "HopperManager.h"
#include "LinkFrameParser.h"
#include "MachineTimer.h"
#include "Model.h"
#include "PlatformRoot.h"
#include "PowerMonitor.h"
#include "QuelmLink.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "Reminders.h"
#include "RemoteCntl.h"
#include "Scheduler.h"
#include "ScratchDisk.h"
#include "Vending.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void writeSeeds(const QString &folder)
{
    QDir().mkpath(folder);
    auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile out(folder + QLatin1Char('/') + name);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    };
    for (const DisplayLink_c::struct_MsgHandle &row : DisplayLink.handleTable())
        write(QStringLiteral("board-t%1-e%2").arg(int(row.MsgType)).arg(row.ElementID),
              QByteArray(1, '\0') + GatewayRecord::seedFrames(quint8(row.MsgType), row.ElementID));
    GatewayRecord::forEachHandledElement([&write](quint8 type, quint16 id) {
        write(QStringLiteral("gateway-t%1-e%2").arg(type).arg(id), QByteArray(1, '\1') + GatewayRecord::seedFrames(type, id));
    });
}

void boardRecord(const struct_DSPLKRecord &r)
{
    std::unique_ptr<quint8[]> exact(new quint8[r.DataLength]);
    std::memcpy(exact.get(), r.Data, r.DataLength);
    DisplayLink_c::processElement(r.MsgType, r.ElementID, r.DataLength, exact.get());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QString root = FuzzRoot::own(*argv, "consumers");
    static QCoreApplication app(*argc, *argv);
    const QString seeds = qEnvironmentVariable("DU_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        return 0;
    }

    Model.init();
    AppPaths.init();
    if (!AppPaths.nvmRootFolder().startsWith(root + QLatin1Char('/'))) {
        std::fprintf(stderr, "fuzz_linkconsumers: the settings would lie outside the root\n");
        std::abort();
    }
    QDir().mkpath(AppPaths.nvmRootFolder());
    QDir().mkpath(AppPaths_c::APP_PATHS_BASE_APP_PATH);
    MachineTimer_c::useManualClockForTesting();
    DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
    EventLog.init();
    EventManager.init();

    // The board's receivers, in the program's order, with the seams the
    // program fills between them.
    AutoClean = new AutoClean_c();
    ControlBoard.init();
    AppVersion.init();
    BeverageManager.init();
    Vending.init();
    AutoClean->connectMachine();
    AutoClean->init();

    // What the link application's handlers set and ask, made in the
    // program's order before the gateway link starts.
    DrinkMetrics.init();
    PowerMonitor.init();
    HopperManager.init();
    DemoMode.init();
    AutoBrew.init();
    Reminders.init();
    Cleaning.init();
    EnergySaver.init();
    Scheduler.init();

    // The gateway's: the link application's handlers and remote ordering,
    // wired as at the port's first opening.
    QuelmLink.signalConnects();
    RemoteCntl.init();
    RemoteCntl.slot_init();
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || !qEnvironmentVariable("DU_FUZZ_SEEDS").isEmpty())
        return 0;
    const bool gateway = data[0] & 1;
    LinkFrameParser_c parser;
    for (size_t i = 1; i < size; ++i) {
        if (parser.step(data[i]) != LinkFrameParser_c::STEP_RECORD)
            continue;
        if (gateway)
            GatewayRecord::deliver(parser.record());
        else
            boardRecord(parser.record());
        QCoreApplication::processEvents();
    }
    MachineTimer_c::advanceForTesting(500);
    QCoreApplication::processEvents();
    QuelmLinkComm.clearTxQueueForTesting();
    return 0;
}
