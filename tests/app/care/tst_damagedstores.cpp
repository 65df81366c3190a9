// Every INI store through the one damaged-store path: a damaged working file
// (zero bytes, NUL bytes, a cut last line, text that is not UTF-8) of the
// care records, the event counters, the regional settings and the dispense
// machine settings is kept byte for byte beside it, told in one error-log
// line, and the working file (and a store's scratch copy) is sound again
// with every value that could be read.
#include "AppPaths.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "DateTime.h"
#include "ErrorLog.h"
#include "ErrorLogLines.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "MyApplication.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <memory>

class TestDamagedStores : public QObject
{
    Q_OBJECT

    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static int errorLines(const QString &containing) { return ErrorLogLines::count(ErrorLog_c::folderPath(), containing); }
    static QString storePath(const QString &store)
    {
        if (store == "careData")
            return AppPaths.databaseWorkingGet(false) + "careData.ini";
        if (store == "EventManagerData")
            return AppPaths.databaseWorkingGet(false) + "EventManagerData.ini";
        if (store == "appsettings")
            return AppPaths.settingsIniWorkingGet(false) + "appsettings.ini";
        return AppPaths.settingsIniWorkingGet(false) + "MachineSettings_Dispense.ini";
    }
    // The store opened by its owner, as at start-up.
    static void open(const QString &store)
    {
        if (store == "careData") {
            CareCleaning_c engine;
            engine.openCareRecords();
        } else if (store == "EventManagerData") {
            EventManager_c registry;
            registry.init();
        } else if (store == "appsettings") {
            Locale.init();
        } else {
            Settings_c dispense(true);
            dispense.loadSettings("MachineSettings_Dispense");
        }
    }

private slots:
    void initTestCase()
    {
        MyApplication::placeNativeSettingsBelowRoot();
        MachineTimer_c::useManualClockForTesting();
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        QDir().mkpath(AppPaths.settingsIniWorkingGet(false));
        Locale.init();
        CareLog.init();
        QVERIFY(TestRoot::writeFile(AppPaths.settingsIniDefault().mid(TestRoot::root().size())
                                        + "MachineSettings_Dispense_default.ini",
                                    "[General]\nVersion=1\n[Probe]\nKept=yes\n"));
    }

    void damagedFileKept_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QString>("copy");      // the kept copy's suffix
        QTest::addColumn<bool>("probeKept");    // Probe/Kept=yes read back
        // The dispense store's defaults hold no key the damaged files lack:
        // nothing is added, so only the rewrite makes its file sound.
        // Sound text first, the damage in the line after the probe.
        const QByteArray head("[General]\nVersion=1\n\n[Probe]\nKept=yes\n");
        const struct {
            const char *name;
            QByteArray bytes;
            const char *copy;
            bool kept;
        } damage[] = {
            {"zero bytes", QByteArray(), "-bad", false},
            {"NUL bytes", head + QByteArray("Other=a\0\0\0b\n", 12) + QByteArray(40, '\0'), ".corrupt", true},
            {"cut", head + "[Rinse]\nLastCompletedDate=Wed Mar 4 10:0", ".corrupt", true},
            {"invalid UTF-8", head + "Other=caf\xe9\xff\n", ".corrupt", true},
        };
        for (const char *store : {"careData", "EventManagerData", "appsettings", "MachineSettings_Dispense"})
            for (const auto &d : damage)
                QTest::addRow("%s, %s", store, d.name) << QString(store) << d.bytes << QString(d.copy) << d.kept;
    }

    void damagedFileKept()
    {
        QFETCH(QString, store);
        QFETCH(QByteArray, damaged);
        QFETCH(QString, copy);
        QFETCH(bool, probeKept);
        const QString path = storePath(store);
        for (const QString &old : {path, path + copy, path + "-bad", path + ".corrupt"})
            QFile::remove(old);
        QVERIFY(TestRoot::writeFile(path.mid(TestRoot::root().size()), damaged));
        const int linesBefore = errorLines(path);

        open(store);

        QCOMPARE(bytes(path + copy), damaged);
        QCOMPARE(errorLines(path), linesBefore + 1);
        // The working file is sound: it exists, holds text the INI writer
        // would write, and keeps what could be read.
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY2(!Settings_c::fileLooksDamaged(path), bytes(path).constData());
        QSettings reread(path, QSettings::IniFormat);
        QCOMPARE(reread.status(), QSettings::NoError);
        if (probeKept || store == "MachineSettings_Dispense")
            QCOMPARE(reread.value("Probe/Kept").toString(), QString("yes"));
        if (store == "MachineSettings_Dispense") {
            // The scratch copy is made from the rewritten file.
            const QString scratch = AppPaths.settingsIniWorkingGet(false) + "MachineSettings_Dispense_Scratch.ini";
            QCOMPARE(bytes(scratch), bytes(path));
        }
        // Opened again, the sound file keeps no new copy and logs nothing.
        QFile::remove(path + copy);
        open(store);
        QVERIFY(!QFile::exists(path + copy));
        QCOMPARE(errorLines(path), linesBefore + 1);
    }
};

DU_TEST_MAIN(TestDamagedStores)
#include "tst_damagedstores.moc"
