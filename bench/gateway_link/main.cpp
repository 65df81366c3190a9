// Throughput of the gateway transport's receive side with the message log
// on: 5-byte frames (no data) written by the gateway simulator on a
// pseudo-terminal are parsed, put in the receive queue (taken out again, as
// the data layer does) and logged, one SQLite row each; a burst counts as
// done once every frame of it is in the receive queue and its rows are
// written (committed by the log's writer). Frames per second against what
// the 57600-baud line can carry of such frames (57600 / 10 / 5 = 1152 a
// second), on an empty log and then on a log at its row limit (100000
// rows, as a brewer's log is once it has logged for a while); the lower of
// the two printed last as "ratio N".

#include "GatewaySimulator.h"
#include "PlatformRoot.h"
#include "Queue.h"
#include "QuelmLinkComm.h"

#include "BenchQuick.h"
#include "BenchRoot.h"
#include "PtyBursts.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr double LINE_FRAMES_PER_SECOND = 57600.0 / 10.0 / 5.0;
const int FRAMES = benchSize(3000, 300);
constexpr int BURST = 150; // frames a write: well inside the pty's buffer

// Fills the log's file up to `rows` rows beside the writer (its trigger
// set aside meanwhile, then put back as it was); the rows it holds then,
// -1 on a failure.
int fillLog(const QString &path, int rows)
{
    bool ok = false;
    int have = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("select sql from sqlite_master where type = 'trigger' and name = 'tblQuelmLinkCommOverflow'"));
            const QString trigger = q.next() ? q.value(0).toString() : QString();
            q.exec(QStringLiteral("select count(*) from tblQuelmLinkComm"));
            have = q.next() ? q.value(0).toInt() : 0;
            ok = db.transaction() && q.exec(QStringLiteral("drop trigger if exists tblQuelmLinkCommOverflow"));
            q.prepare(QStringLiteral("insert into tblQuelmLinkComm (Date, Time, Unit_ID, Direction, MsgType, ElementId, DataLength, Data) "
                                     "values ('2026-01-01', '0:00:00', 'DV00000000', 'Rx', 'Data', 'BREW_TANK_TEMP(200)', 3, '0, 1, 44')"));
            for (; ok && have < rows; ++have)
                ok = q.exec();
            ok = ok && (trigger.isEmpty() || q.exec(trigger)) && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    return ok ? have : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-gateway-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    const BenchRoot::Removal removal;
    const QString rootPath = removal.path;

    GatewaySimulator sim;
    if (!sim.start(rootPath)) {
        std::fprintf(stderr, "bench_gateway_link: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QuelmLinkComm.taskInit();
    QuelmLinkComm.slot_open();
    QuelmLinkComm.loggingEnabledSet(true);
    if (!QuelmLinkComm.portReady() || !QuelmLinkComm.loggingEnabled()) {
        std::fprintf(stderr, "bench_gateway_link: the transport did not open its port and log\n");
        return 1;
    }
    int received = 0;
    Queue_c *rx = QuelmLinkComm.rxMsgQueue();
    QObject::connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_RxMsgAvailable, [&] {
        QuelmLinkComm_c::struct_QUELMLinkMsg m;
        rx->deQueue(reinterpret_cast<quint8 *>(&m));
        ++received;
    });
    // Rows committed, as the writer reports them (to this thread).
    QuelmLinkLogWriter_c *writer = QuelmLinkComm.messageLogWriter();
    quint64 rowsWritten = writer->rowsWritten();
    QObject::connect(writer, &QuelmLinkLogWriter_c::sig_RowsWritten, &app, [&](quint64 total) { rowsWritten = total; });
    QByteArray burst;
    for (int i = 0; i < BURST; ++i)
        burst += GatewayCodec::encode(0, 200 + i % 50);

    // One run: frames per second until every frame is queued and logged.
    auto run = [&](const char *what) -> double {
        QuelmLinkComm.waitForMessageLog();
        app.processEvents();
        received = 0;
        const quint64 rowsBefore = rowsWritten;
        int done = 0;
        QMetaObject::Connection c1 = QObject::connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_RxMsgAvailable, [&] {
            done = int(qMin<quint64>(quint64(received), rowsWritten - rowsBefore));
        });
        QMetaObject::Connection c2 = QObject::connect(writer, &QuelmLinkLogWriter_c::sig_RowsWritten, &app, [&] {
            done = int(qMin<quint64>(quint64(received), rowsWritten - rowsBefore));
        });
        const double seconds = sendInBursts(app, [&] { sim.sendRaw(burst); }, FRAMES, BURST, done);
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        if (done != FRAMES) {
            std::fprintf(stderr, "bench_gateway_link: %s: %d of %d frames arrived and logged (%d arrived)\n", what, done, FRAMES, received);
            return -1;
        }
        return done / seconds;
    };
    const double emptyRate = run("empty log");
    if (emptyRate < 0)
        return 1;
    if (fillLog(QuelmLinkComm.databasePath(), int(QuelmLinkComm_c::LOG_ENTRY_LIMIT)) < 0) {
        std::fprintf(stderr, "bench_gateway_link: the log could not be filled\n");
        return 1;
    }
    const double fullRate = run("full log");
    if (fullRate < 0)
        return 1;
    // The log kept its limit through the run.
    QuelmLinkComm.waitForMessageLog();
    const int kept = fillLog(QuelmLinkComm.databasePath(), 0);
    if (kept != int(QuelmLinkComm_c::LOG_ENTRY_LIMIT)) {
        std::fprintf(stderr, "bench_gateway_link: the full log holds %d rows, not %u\n", kept, unsigned(QuelmLinkComm_c::LOG_ENTRY_LIMIT));
        return 1;
    }
    QuelmLinkComm.slot_close(); // its line on standard output comes before the figures
    std::printf("line      %10.0f frames/s (57600 baud, 5-byte frames)\n", LINE_FRAMES_PER_SECOND);
    std::printf("empty log %10.0f frames/s parsed, queued and logged (%d frames): ratio %.1f\n", emptyRate, FRAMES,
                emptyRate / LINE_FRAMES_PER_SECOND);
    std::printf("full log  %10.0f frames/s parsed, queued and logged (%d frames, %u rows kept): ratio %.1f\n", fullRate, FRAMES,
                unsigned(QuelmLinkComm_c::LOG_ENTRY_LIMIT), fullRate / LINE_FRAMES_PER_SECOND);
    std::printf("ratio %.1f\n", qMin(emptyRate, fullRate) / LINE_FRAMES_PER_SECOND);
    return 0;
}
