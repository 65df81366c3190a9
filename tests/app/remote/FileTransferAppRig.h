#pragma once

// The real program beside the gateway simulator with its drive fixtures, for
// sessions started at the "FT" console: the program's root prepared (the
// link on), the simulator
// with a fixture folder below the root and its storage as the drive, and a
// session run to its end (reported, the drive gone, acknowledged).

#include "AppProcess.h"
#include "GatewaySimulator.h"
#include "PlatformRoot.h"
#include "PythonIni.h"

#include <QDir>
#include <QtTest>

class FileTransferAppRig
{
public:
    AppProcess du;
    GatewaySimulator sim;

    QString fixtures() const { return du.root() + "/fixtures/"; }
    QString storage() const { return du.root() + "/gateway-storage/"; }
    QString nvm() const { return du.root() + "/opt/Quelm/nvm/"; }
    // A file's bytes (none when it cannot be read).
    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The root with the link enabled; put the test's own files after it.
    bool prepare()
    {
        return du.prepare()
               && du.put("opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\n")
               && QDir().mkpath(fixtures());
    }

    // The simulator, then the program, until the session service is ready.
    bool start()
    {
        // The simulator's stick stand-in works on the program's root.
        PlatformRoot::setRootForTesting(du.root());
        sim.setFixtureBase(fixtures());
        sim.setDriveWorkFolder(du.root() + "/gateway-storage");
        sim.setGatewaySide(true);
        sim.setCloud(true);
        sim.setAliveInterval(2000);
        if (!sim.start(du.root())) {
            qWarning().noquote() << sim.errorString();
            return false;
        }
        return du.start() && du.waitFor("FileTransfer_c::slot_ReadyToStart()", 40000);
    }

    // One session with the named fixture on the drive: its final result in
    // the simulator's reports, -1 when it did not end.
    int session(const QByteArray &command, const QString &fixture)
    {
        if (!sim.useFixture(fixture))
            return -1;
        const int from = sim.transferReports().size();
        if (!du.console(command))
            return -1;
        const QString record = nvm() + "FileTransferSessionInfo.dat";
        if (!QTest::qWaitFor([&] { return finalResult(from) != -1; }, 60000)
            || !QTest::qWaitFor([&] { return sim.drive().isEmpty(); }, 15000)
            // Acknowledged by the simulator: the session is over.
            || !QTest::qWaitFor([&] { return PythonIni::read(record).value("General/InProgress", "false") == "false"; }, 15000))
            return -1;
        return finalResult(from);
    }

private:
    // The final result reported for the session started after report index from.
    int finalResult(int from) const
    {
        const auto &r = sim.transferReports();
        for (int i = r.size() - 1; i >= from; --i)
            if (r.at(i).result != 255)
                return r.at(i).result;
        return -1;
    }
};
