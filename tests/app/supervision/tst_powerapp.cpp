// The power monitor, the energy saver and the weekly schedule in the real
// program on a development root, beside the board simulator: the power
// accounting of a fresh start and of a restart ten minutes after the last
// save (the event rows by sqlite3, the file by Python's INI parser, the
// elapsed-time texts on the statistics screen), the supply-mode switch read
// from the board's input and confirmed by touch on the service screen, the
// console's "PowerMode", the energy saver's
// stage two sent to the board, a restart while scheduled off (the first
// screen, heaters, backlight, the scheduler's tank target verified) and the
// console stand-in for a received software package.
#include "AppBesideBoard.h"
#include "PythonIni.h"

#include <QDateTime>
#include <QSettings>
#include <QtTest>

namespace {
const char *nvm = "/opt/Quelm/nvm/";
}

class tst_PowerApp : public QObject
{
    Q_OBJECT

    static bool startTwiceIfAsked(AppProcess &du)
    {
        // A first start on a fresh root installs the system files and asks
        // for a reboot; the program is started again, as tools/run does.
        bool started = du.start();
        if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            started = du.start();
        return started;
    }
    static QString powerFile(const AppProcess &du) { return du.root() + nvm + "MachineData/PowerMonitorData.ini"; }
    static QString powerRows(const AppProcess &du)
    {
        return AppProcess::sqlite(du.root() + nvm + "data/app_db.sqlite",
                                  "SELECT EventTrigger||'|'||Count||'|'||CAST(RunTime AS INTEGER)||'|'||Data1 FROM tblEvents "
                                  "WHERE Data1 IN ('On','Off') ORDER BY rowid;");
    }
    static bool consoleUntil(AppProcess &du, const QByteArray &command, const QByteArray &answer)
    {
        for (int i = 0; i < 20; ++i) {
            const int from = du.messages().size();
            if (du.console(command) && du.waitFor(answer, 1000, from))
                return true;
        }
        return false;
    }

private slots:
    void powerAccounting()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        QVERIFY(startTwiceIfAsked(du));
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QTRY_VERIFY_WITH_TIMEOUT(powerRows(du) == "BEGIN|1|0|On", 10000);
        QMap<QString, QString> ini = PythonIni::read(powerFile(du));
        QCOMPARE(ini.value("General/PowerOnDate"), today);
        QCOMPARE(ini.value("General/PowerOnCycles"), QString("1"));
        QCOMPARE(ini.value("General/PowerOffCycles"), QString("0"));
        QCOMPARE(ini.value("General/PowerFirst"), QString("false"));
        du.stop();

        // As the file stands 10 minutes after its last save: 300 s into that
        // power-up, 93600 s on in all.
        {
            QSettings file(powerFile(du), QSettings::IniFormat);
            file.setValue("PowerLastTimeStamp", QDateTime::currentDateTime().addSecs(-600));
            file.setValue("PowerOnCurTime", 300);
            file.setValue("PowerOnTime", 93600);
        }
        QVERIFY(du.start());
        QTRY_VERIFY_WITH_TIMEOUT(powerRows(du).count('\n') == 4, 10000);
        const QStringList rows = powerRows(du).split('\n');
        QCOMPARE(rows.at(1), QString("END|1|300|On"));
        QCOMPARE(rows.at(2), QString("BEGIN|1|0|Off"));
        QVERIFY2(rows.at(3).startsWith("END|1|60") && rows.at(3).endsWith("|Off"), qPrintable(rows.at(3)));
        QCOMPARE(rows.at(4), QString("BEGIN|2|0|On"));
        ini = PythonIni::read(powerFile(du));
        QCOMPARE(ini.value("General/PowerOnCycles"), QString("2"));
        QCOMPARE(ini.value("General/PowerOffCycles"), QString("1"));
        QVERIFY2(ini.value("General/PowerOffTime").toInt() >= 600 && ini.value("General/PowerOffTime").toInt() < 630,
                 qPrintable(ini.value("General/PowerOffTime")));
        QCOMPARE(ini.value("General/PowerOnTime"), QString("93600"));
        QCOMPARE(ini.value("General/PowerOnDate"), today);

        // The statistics screen's machine tab: lifetime and uptime texts.
        QVERIFY(du.console("view set UI_STATISTICS_MAIN"));
        QVERIFY(du.tapShown("tab_2", du.messages().size()));
        const int from = du.messages().size();
        QVERIFY(du.consoleBytes("view texts"));
        QVERIFY(du.waitFor("view texts:", 5000, from));
        const QByteArray texts = du.messages().mid(from);
        QVERIFY2(texts.contains("1 day, 2 hours"), texts.constData());
        QVERIFY2(texts.contains("Less than one minute"), texts.constData());
        du.stop();
    }

    void scheduleSupplyAndEnergySaver()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        QVERIFY(du.put("sys/class/backlight/backlight/brightness", "0\n"));
        // Enabled and off at the last shutdown; the energy saver enabled.
        QVERIFY(du.put(QString(nvm).mid(1) + "settings/MachineSettings_Scheduler.ini",
                       "[General]\nVersion=0\nSchedulerEnabled=true\nMachineTurnedOff=true\nPasswordPromptToExit=false\n"
                       "OnTimeHR=0\nOnTimeMIN=0\nOffTimeHR=0\nOffTimeMIN=0\n"
                       "[SoftwareUpdate]\nAutoUpdateEnable=true\n"));
        QVERIFY(du.put(QString(nvm).mid(1) + "settings/MachineSettings_EnergySaver.ini", "[General]\nVersion=0\nEnergySaverEnabled=true\n"));
        BoardSimulator sim;
        sim.setEchoSettings(true);
        sim.setFeatures({{0, 1}, {6, 2}, {7, 1}}); // the low-power feature (6) fitted
        const int started = du.messages().size();
        QVERIFY(startBesideBoard(du, sim) || startTwiceIfAsked(du));

        // The first screen is the scheduled-off screen, heaters off, dim.
        if (!du.waitFor("ViewManager history >UI_SCHEDULER_SCREEN", 15000, started)) {
            QByteArray lines;
            for (const QByteArray &line : du.messages().split('\n'))
                if (line.contains("Scheduler") || line.contains("history") || line.contains("EnergySaver"))
                    lines += line.right(200) + '\n';
            QFAIL(lines.right(4000).constData());
        }
        QVERIFY(du.waitFor("Scheduler_c::turnMachineOff  m_schedulerSavedBacklight:  10", 5000, started));
        QFile brightness(du.root() + "/sys/class/backlight/backlight/brightness");
        const auto level = [&brightness] {
            brightness.open(QIODevice::ReadOnly);
            const QByteArray text = brightness.readAll();
            brightness.close();
            return text;
        };
        QTRY_COMPARE_WITH_TIMEOUT(level(), QByteArray("25"), 5000); // 1 of 10 on a panel of 255
        // The legacy software switch is gone from the store.
        const QMap<QString, QString> store = PythonIni::read(du.root() + nvm + "settings/MachineSettings_Scheduler.ini");
        QVERIFY(!store.contains("SoftwareUpdate/AutoUpdateEnable"));
        QCOMPARE(store.value("SoftwareUpdate/AutoUpdateEnableV1"), QString("false"));
        // The scheduler's tank target (2.0 °C) is what the board must report.
        int from = du.messages().size();
        sim.send(0, 245, QByteArray::fromHex("000014"));
        QVERIFY2(du.waitFor("slot_TargetTankTempReceived: Data Verified", 5000, from), du.messages().mid(from).right(2000).constData());

        // Touched: on for the rest of the day, main screen.
        QVERIFY(du.tapShown("schedulerTouch", du.messages().size()));
        QVERIFY(du.waitFor("Scheduler_c::turnMachineOn restoring temp to:"));
        QVERIFY(du.waitFor("ViewManager history >UI_SCHEDULER_SCREEN>UI_MAIN_SCREEN"));

        // Energy saver stage two: 60 °C to the board.
        sim.clearReceived();
        from = du.messages().size();
        QVERIFY(consoleUntil(du, "energy saver stage two", "Entering EnergySaver Stage 2"));
        bool sent = false;
        for (int i = 0; i < 50 && !sent; ++i) {
            for (const BoardFrame &f : sim.received())
                sent = sent || (f.id == 245 && f.data == QByteArray::fromHex("000258"));
            if (!sent)
                QTest::qWait(100);
        }
        QVERIFY2(sent, "no 60.0 target to the board");
        from = du.messages().size();
        sim.send(0, 245, QByteArray::fromHex("000258"));
        QVERIFY(du.waitFor("slot_TargetTankTempReceived: Data Verified", 5000, from));

        // The supply switch: the first reading silently kept, 30 A raised, back to 20 A cleared.
        from = du.messages().size();
        sim.send(BoardSimulator::feature(6, 2));
        sim.send(BoardSimulator::digitalInput(14, 2));
        QVERIFY(du.waitFor("Power Mode Switch saved - POWER_MODE_20AMP", 5000, from));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(powerFile(du)).value("General/PowerMode"), QString("2"), 5000);
        from = du.messages().size();
        sim.send(BoardSimulator::digitalInput(14, 1));
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"LowPowerMode30AmpModeChange\"", 5000, from));
        from = du.messages().size();
        sim.send(BoardSimulator::digitalInput(14, 2));
        QVERIFY(du.waitFor("slotQLEventDeActivation(QString eventName)  \"LowPowerMode30AmpModeChange\"", 5000, from));
        // 30 A again, confirmed by touch on the service screen's Heaters tab.
        from = du.messages().size();
        sim.send(BoardSimulator::digitalInput(14, 1));
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"LowPowerMode30AmpModeChange\"", 5000, from));
        QVERIFY(du.console("view set UI_SETUP_SERVICE_SCREEN"));
        QVERIFY(du.tapShown("serviceTab_3", from)); // "Heaters" (no clean-in-place unit)
        QVERIFY(du.tapShown("confirmSupplyModeButton", from));
        QVERIFY(du.waitFor("Supply mode confirmed on the service screen: 30A", 5000, from));
        QVERIFY(du.waitFor("acknowledgeLowPowerMode() - Power Mode Switch saved - POWER_MODE_30AMP", 5000, from));
        QVERIFY(du.waitFor("slotQLEventDeActivation(QString eventName)  \"LowPowerMode30AmpModeChange\"", 5000, from));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(powerFile(du)).value("General/PowerMode"), QString("1"), 5000);
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        // The console's "PowerMode" through the same path: feature absent, mode 3.
        QVERIFY(consoleUntil(du, "PowerMode uninstalled 20A", "Power Mode Switch saved - POWER_MODE_NA"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(powerFile(du)).value("General/PowerMode"), QString("3"), 5000);

        // A received package, as the console stands in for the file transfer.
        QVERIFY(consoleUntil(du, "set update software pending", "Software Update: Scheduler_c::slot_SoftwareSchedule: setting m_SoftwareAvailable = true"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(du.root() + nvm + "settings/MachineSettings_Scheduler.ini").value("SoftwareUpdate/Available"),
                                  QString("true"), 5000);
        QVERIFY(consoleUntil(du, "update software now", "Scheduler_c::scheduleSoftwareUpdateNow"));
        du.stop();
    }
};

DU_TEST_MAIN(tst_PowerApp)
#include "tst_powerapp.moc"
