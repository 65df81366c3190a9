#pragma once

// What the machine-model tests share: the model on a test root, the real
// link in its own thread on a run time the test sets, the board simulator on
// the link's pseudo-terminal, the model's timers on the manual clock, and
// readers that check stored files with tools other than the code under test.

#include "AppPaths.h"
#include "BoardSimulator.h"
#include "ControlBoard.h"
#include "DisplayLink.h"
#include "EventLog.h"
#include "EventManager.h"
#include "LinkThread.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "TestRoot.h"

#include <QMap>
#include <QProcess>
#include <QtTest>

#include <atomic>

namespace machine_fixture {

inline std::atomic<quint64> &runTimeNow()
{
    static std::atomic<quint64> now{0};
    return now;
}
inline quint64 testRunTime() { return runTimeNow(); }

// INI files read by Python's own parser (QSettings writes keys of no group under [General]).
inline QMap<QString, QString> iniRead(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                            "for s in c.sections():\n"
                            "  for k,v in c.items(s): print(s+'/'+k+'='+v)\n"),
             path});
    p.waitForFinished(120000);
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), QString::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// A query through the sqlite3 tool.
inline QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class Board
{
public:
    BoardSimulator sim;
    LinkThread link;
    int sentinel = 0;

    // Services, stores and the link, as main brings them up; the board silent until connect().
    bool start()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        MachineTimer_c::useManualClockForTesting();
        sim.setAnswerConnectionManagement(false);
        if (!sim.start(TestRoot::root()))
            return false;
        DisplayLink_c::setRunTimeSourceForTesting(testRunTime);
        ControlBoard.init();
        link.threads.init();
        return true;
    }

    void stop() { link.threads.close(); }

    // Everything sent before it has reached the model once the marker does
    // (the link handles frames in order and queues them in order). Its way
    // through the link's thread takes a few seconds on a busy machine.
    void settle()
    {
        ++sentinel;
        sim.send(BoardSimulator::pistonCount(0, sentinel));
        QTRY_COMPARE_WITH_TIMEOUT(ControlBoard.property("pistonPositionCounts").toFloat(), float(sentinel), 30000);
    }

    void send(const QVector<BoardFrame> &frames)
    {
        for (const BoardFrame &f : frames)
            sim.send(f);
        settle();
    }

    // The board answers connection management; 2 s later the HVIO side counts as up.
    void connect()
    {
        QTRY_VERIFY(DisplayLink.portReady());
        sim.setSilent(false);
        sim.setAnswerConnectionManagement(true);
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        QTRY_VERIFY(ControlBoard.connectedStatusGet());
        MachineTimer_c::advanceForTesting(2000);
        QVERIFY(ControlBoard.hvioConnectedStatusGet());
    }

    void lose()
    {
        sim.setSilent(true);
        runTimeNow() += 3001;
        QMetaObject::invokeMethod(&DisplayLink, "supervisionTick", Qt::BlockingQueuedConnection);
        QTRY_VERIFY(!ControlBoard.connectedStatusGet());
    }

    // The reports of a machine that is ready to dispense.
    static QVector<BoardFrame> readyMachine()
    {
        return {BoardSimulator::machineStatus(0, 0), BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(6, 2),
                BoardSimulator::digitalInput(3, 2), BoardSimulator::digitalInput(4, 2), BoardSimulator::digitalInput(5, 2),
                BoardSimulator::digitalInput(2, 2), BoardSimulator::digitalInput(0, 2), BoardSimulator::tankFill(1, 0),
                BoardSimulator::tankTemperature(0, 92.5), BoardSimulator::tankTemperature(1, 90), BoardSimulator::tankTemperature(2, 85),
                BoardSimulator::heaterStatus(0, 2, 0), BoardSimulator::heaterStatus(1, 2, 0), BoardSimulator::heaterStatus(2, 2, 0),
                BoardSimulator::pistonStatus(1), BoardSimulator::machineError(1, 0), BoardSimulator::machineError(2, 0),
                BoardSimulator::machineError(3, 0)};
    }
};

} // namespace machine_fixture
