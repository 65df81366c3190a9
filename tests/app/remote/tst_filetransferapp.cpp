// The file transfer on the real program, beside the gateway and board
// simulators: a remote software update that ended in "success" while the
// program was stopped is settled at start (package folder and result file
// gone), the session recorded as in progress starts again when the
// gateway's port opens (mass storage switched off first), the schedule's
// "pending" reaches the result file, the cloud's result request is answered
// from the session, a second start is answered busy, and the console's
// "FT" commands start a session or print the help; at the scheduled time
// the package is marked pending and the program restarts for the updater.
#include "AppBesideBoard.h"
#include "GatewaySimulator.h"

#include <QtTest>

namespace {
const char *nvm = "opt/Quelm/nvm/";
}

class TestFileTransferApp : public QObject
{
    Q_OBJECT

    GatewaySimulator *gateway = nullptr;

    bool waitForFrame(int type, int id, const QByteArray &data, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return gateway->received().contains(GatewayFrame{type, id, data}); }, ms);
    }

private slots:
    void sessionOnTheRealProgram()
    {
        AppProcess app;
        QVERIFY(app.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(app.put(QString(nvm) + "FileTransferSessionInfo.dat", "[General]\nExport=1\nType=7\nModified=0\nInProgress=true\n"));
        QVERIFY(app.put(QString(nvm) + "remoteUpdateResult.cmd", "success"));
        QVERIFY(app.put(QString(nvm) + "software/application5_12_3/release/app_1_0.tar.gz", "package"));
        GatewaySimulator sim;
        gateway = &sim;
        QVERIFY2(sim.start(app.root()), qPrintable(sim.errorString()));
        sim.setAliveInterval(2000);
        BoardSimulator board;
        QVERIFY(startBesideBoard(app, board));

        // Settled at start: the scheduler's success, the package removed.
        QVERIFY(app.waitFor("Software Update:  FileTransfer_c::init - Software Update Success", 20000));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(app.root() + "/" + nvm + "remoteUpdateResult.cmd"), 10000);
        QVERIFY(!QFileInfo::exists(app.root() + "/" + nvm + "software/application5_12_3"));

        // The port opens: mass storage off, then the recorded export again.
        QVERIFY(app.waitFor("Quelm Link Open", 30000));
        QVERIFY(app.waitFor("FileTransfer_c::slot_ReadyToStart()", 10000));
        QVERIFY(app.waitFor("session: 1 type: 7 Modifier: 0", 10000));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_CONTROL, 7553, QByteArray::fromHex("0001")));

        // A start while that session runs: busy (7552 [session, 254]).
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7552, QByteArray::fromHex("0109"));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_CONTROL, 7552, QByteArray::fromHex("01fe")));
        // A type no import allows: invalid (253).
        sim.send(GatewaySimulator::TYPE_CONTROL, 7552, QByteArray::fromHex("001e"));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_CONTROL, 7552, QByteArray::fromHex("00fd")));
        // The cloud's result request: the current session and the last result.
        sim.send(GatewaySimulator::TYPE_REQUEST, 730, QByteArray::fromHex("01"));
        QVERIFY(waitForFrame(GatewaySimulator::TYPE_DATA, 730, QByteArray::fromHex("0100")));

        // The schedule's stand-in marks a package pending in the result file.
        QVERIFY(app.console("set update software pending"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(app.root() + "/" + nvm + "remoteUpdateResult.cmd"), 10000);
        QFile result(app.root() + "/" + nvm + "remoteUpdateResult.cmd");
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), QByteArray("pending"));

        // The console: a start, and a word in place of the number.
        int from = app.messages().size();
        QVERIFY(app.console("FT export 9"));
        QVERIFY(app.waitFor("session: 1 type: 9 Modifier: 0", 10000, from));
        from = app.messages().size();
        QVERIFY(app.console("FT export x"));
        QVERIFY(app.waitFor("Undefined Command here are the available commands - CMD:  export x", 10000, from));
        QVERIFY(app.waitFor("File Transfer Help Menu", 10000, from));

        // Every file-transfer seam is filled.
        from = app.messages().size();
        QVERIFY(app.consoleBytes("wiring"));
        QVERIFY(app.waitFor("wiring: end,", 10000, from));
        const QByteArray wiring = app.messages().mid(from);
        for (const char *seam : {"Scheduler.remoteSoftwareUpdateResult", "Scheduler.setSoftwareUpdateNA", "Scheduler.setSoftwareUpdatePending",
                                 "SysMonitor.fileTransferBusy", "USBManager.fileTransfer"})
            QVERIFY2(wiring.contains(QByteArray("wiring: filled ") + seam), seam);

        // The scheduled time (the schedule's console stand-in): the worker
        // marks the package pending again and, through the GUI thread, the
        // system monitor restarts the program for the updater (recorded on
        // a development root: the program ends with status 75).
        QVERIFY(QFile::remove(app.root() + "/" + nvm + "remoteUpdateResult.cmd"));
        from = app.messages().size();
        QVERIFY(app.console("update software now"));
        QVERIFY(app.waitFor("Software Update: slot_ScheduleSoftwareUpdateNow:", 10000, from));
        QVERIFY(app.app.waitForFinished(20000));
        QCOMPARE(app.app.exitCode(), 75);
        QFile again(app.root() + "/" + nvm + "remoteUpdateResult.cmd");
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("pending"));
    }
};

DU_TEST_MAIN(TestFileTransferApp)
#include "tst_filetransferapp.moc"
