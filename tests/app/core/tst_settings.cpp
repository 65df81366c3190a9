#include "Settings.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {

QString workDir() { return TestRoot::root() + "/work/"; }
QString defDir() { return TestRoot::root() + "/defaults/"; }

void writeIni(const QString &path, const QMap<QString, QVariant> &values)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (values.isEmpty()) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return;
    }
    QSettings s(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.setValue(it.key(), it.value());
}

QVariant readIni(const QString &path, const QString &key)
{
    QSettings s(path, QSettings::IniFormat);
    return s.value(key);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(workDir()).removeRecursively();
        QDir(defDir()).removeRecursively();
        QDir().mkpath(defDir());
    }

    void versionRules_data()
    {
        QTest::addColumn<QVariant>("workingVersion"); // invalid: no working file
        QTest::addColumn<QVariant>("defaultsVersion"); // invalid: no defaults file
        QTest::addColumn<QString>("scratch");          // "", "empty", "same" (defaults' version)
        QTest::addColumn<bool>("rebuilt");
        QTest::addColumn<QString>("finalVersion");
        QTest::addColumn<QString>("finalOwn"); // the working file's own key afterwards
        QTest::newRow("same version keeps values") << QVariant(5) << QVariant(5) << "" << false << "5" << "mine";
        QTest::newRow("-1 adopts new version") << QVariant(-1) << QVariant(7) << "" << false << "7" << "mine";
        QTest::newRow("other version loads defaults") << QVariant(3) << QVariant(4) << "" << true << "4" << "";
        QTest::newRow("other version, no defaults") << QVariant(3) << QVariant() << "" << false << "3" << "mine";
        QTest::newRow("no working file") << QVariant() << QVariant(4) << "" << true << "4" << "";
        QTest::newRow("empty scratch not promoted") << QVariant() << QVariant(4) << "empty" << true << "4" << "";
        QTest::newRow("scratch promoted") << QVariant() << QVariant(4) << "same" << false << "4" << "scratched";
        QTest::newRow("nothing at all") << QVariant() << QVariant() << "" << true << "0" << "";
    }

    void versionRules()
    {
        QFETCH(QVariant, workingVersion);
        QFETCH(QVariant, defaultsVersion);
        QFETCH(QString, scratch);
        QFETCH(bool, rebuilt);
        QFETCH(QString, finalVersion);
        QFETCH(QString, finalOwn);

        if (workingVersion.isValid())
            writeIni(workDir() + "store.ini", {{"Version", workingVersion}, {"Own", "mine"}, {"Shared", "working"}});
        if (defaultsVersion.isValid())
            writeIni(defDir() + "store_default.ini",
                     {{"Version", defaultsVersion}, {"Shared", "default"}, {"Group/Extra", 42}});
        if (scratch == "empty")
            writeIni(workDir() + "store_Scratch.ini", {});
        else if (scratch == "same")
            writeIni(workDir() + "store_Scratch.ini", {{"Version", defaultsVersion}, {"Own", "scratched"}});

        Settings_c s(true, workDir(), defDir());
        QSignalSpy changed(&s, &Settings_c::sig_SettingsChanged);
        QCOMPARE(s.loadSettings("store.ini"), rebuilt);
        QCOMPARE(changed.count(), 1);
        const QString working = workDir() + "store.ini";
        QCOMPARE(readIni(working, "Version").toString(), finalVersion);
        QCOMPARE(readIni(working, "Own").toString(), finalOwn);
        if (defaultsVersion.isValid()) // missing keys come from the defaults
            QCOMPARE(readIni(working, "Group/Extra").toInt(), 42);
        // The scratch copy equals the working file after a load.
        QFile a(working), b(workDir() + "store_Scratch.ini");
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QCOMPARE(bytes, b.readAll());
        // On the disk too, not only in Qt's cache of the file.
        QVERIFY(bytes.contains("Version=" + finalVersion.toUtf8()));
        QVERIFY(!s.getModified());
    }

    // A working file that holds nothing usable is kept aside and logged,
    // and the store is rebuilt from its defaults as for a missing file;
    // the next load finds a usable file and says nothing.
    void unusableWorkingFileSetAside_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("fault");
        QTest::newRow("zero bytes") << "empty" << "is empty";
        QTest::newRow("folder in its place") << "folder" << "is not a file";
    }

    void unusableWorkingFileSetAside()
    {
        QFETCH(QString, found);
        QFETCH(QString, fault);
        const QString working = workDir() + "store.ini";
        writeIni(defDir() + "store_default.ini", {{"Version", 4}, {"Shared", "default"}});
        if (found == "empty")
            writeIni(working, {});
        else
            QVERIFY(QDir().mkpath(working));
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Settings file " + working + " " + fault
                                                      + ": taken as missing, its defaults are written, kept as "
                                                      + working + "-bad"));
        Settings_c s(true, workDir(), defDir());
        QVERIFY(s.loadSettings("store"));
        QCOMPARE(readIni(working, "Version").toInt(), 4);
        QCOMPARE(s.getValue("Shared").toString(), QString("default"));
        const QFileInfo aside(working + "-bad");
        QVERIFY(found == "empty" ? aside.isFile() && aside.size() == 0 : aside.isDir());

        Settings_c again(true, workDir(), defDir());
        QVERIFY(!again.loadSettings("store"));
        QCOMPARE(again.getValue("Shared").toString(), QString("default"));
    }

    // A copy whose flush is left to the next background flush (a store's
    // defaults, an installed program): in place in one rename with the
    // source's bytes and the old file's mode (a new one's: 0644), no
    // temporary copy left beside it; a target that cannot be written
    // leaves nothing.
    void copyFlushedLater_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("mode"); // of the existing target
        QTest::addColumn<int>("expectedMode");
        QTest::newRow("new file") << false << 0 << 0644;
        QTest::newRow("replaces a file, keeps its mode") << true << 0640 << 0640;
        QTest::newRow("replaces an executable") << true << 0755 << 0755;
    }
    void copyFlushedLater()
    {
        QFETCH(bool, existing);
        QFETCH(int, mode);
        QFETCH(int, expectedMode);
        QVERIFY(QDir().mkpath(workDir()));
        const QString source = defDir() + "source.ini";
        const QString target = workDir() + "target.ini";
        writeIni(source, {{"Version", 2}, {"Key", "from the source"}});
        if (existing) {
            writeIni(target, {{"Version", 1}, {"Key", "old, longer than the new text"}});
        }
        const auto permissionsOf = [](int m) {
            QFileDevice::Permissions p;
            const QFileDevice::Permission bits[] = {QFileDevice::ExeOther, QFileDevice::WriteOther, QFileDevice::ReadOther,
                                                    QFileDevice::ExeGroup, QFileDevice::WriteGroup, QFileDevice::ReadGroup,
                                                    QFileDevice::ExeOwner, QFileDevice::WriteOwner, QFileDevice::ReadOwner};
            for (int i = 0; i < 9; ++i)
                if (m & (1 << i))
                    p |= bits[i];
            return p;
        };
        if (existing)
            QVERIFY(QFile::setPermissions(target, permissionsOf(mode)));
        QVERIFY(Settings_c::replaceFile(source, target, Settings_c::Flush::Later));
        QFile copy(target);
        QFile original(source);
        QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), original.readAll());
        QCOMPARE(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 permissionsOf(expectedMode));
        QCOMPARE(QDir(workDir()).entryList(QDir::Files), QStringList{"target.ini"});
        // No folder to write in: false, nothing made.
        QVERIFY(!Settings_c::replaceFile(source, workDir() + "missing/target.ini", Settings_c::Flush::Later));
        QVERIFY(!QDir(workDir() + "missing").exists());
    }

    void baseNames()
    {
        writeIni(defDir() + "recipes_default.ini", {{"Version", 1}});
        Settings_c a(false, workDir(), defDir());
        a.loadSettings("recipes.ini");
        QCOMPARE(a.workingFilePath(), workDir() + "recipes.ini");
        Settings_c b(false, workDir(), defDir());
        b.loadSettings("recipes");
        QCOMPARE(b.workingFilePath(), a.workingFilePath());
        QCOMPARE(b.fileName(), QString("recipes"));
        Settings_c c(false, workDir(), defDir());
        c.loadSettings("Upper.INI");
        QCOMPARE(c.workingFilePath(), workDir() + "Upper.INI.ini");
        Settings_c t(false, workDir(), defDir());
        t.loadSettings("fromTemplate", "recipes_default.ini");
        QCOMPARE(t.defaultFilePath(), defDir() + "recipes_default.ini");
        QCOMPARE(t.getValue("Version").toInt(), 1);
    }

    void setValueSignals()
    {
        writeIni(defDir() + "s_default.ini", {{"Version", 1}, {"A", "x"}});
        Settings_c s(false, workDir(), defDir());
        s.loadSettings("s");
        QSignalSpy modified(&s, &Settings_c::sigModifiedChanged);
        QSignalSpy changed(&s, &Settings_c::sig_SettingsChanged);
        QStringList order;
        connect(&s, &Settings_c::sigKeyCreated, [&order](QString k, QVariant) { order << "created:" + k; });
        connect(&s, &Settings_c::sigModifiedChanged, [&order]() { order << "modified"; });

        s.setValue("A", "x"); // unchanged value
        QCOMPARE(modified.count(), 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!s.getModified());

        s.setValue("B", 5);
        QCOMPARE(order, QStringList({"created:B", "modified"}));
        QVERIFY(s.getModified());
        QCOMPARE(readIni(workDir() + "s.ini", "B").toInt(), 5); // written at once without a scratch pad
        s.saveModified(false);
        QVERIFY(!s.getModified());
    }

    void scratchSaveAndDiscard()
    {
        writeIni(defDir() + "s_default.ini", {{"Version", 1}, {"A", "x"}});
        Settings_c s(true, workDir(), defDir());
        s.loadSettings("s");
        const QString working = workDir() + "s.ini";

        s.setValue("A", "edited");
        QVERIFY(s.getModified());
        QVERIFY(s.specificSettingModified("A"));
        QCOMPARE(s.specificSettingModifiedValue("A").toString(), QString("edited"));
        QCOMPARE(readIni(working, "A").toString(), QString("x")); // not yet in force
        s.discardModified();
        QVERIFY(!s.getModified());
        QCOMPARE(s.getValue("A").toString(), QString("x"));

        s.setValue("A", "kept");
        QSignalSpy changed(&s, &Settings_c::sig_SettingsChanged);
        s.saveModified(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(readIni(working, "A").toString(), QString("kept"));
        QVERIFY(!s.getModified());

        // Not forced on a clean store: nothing is written, the modified signal still comes.
        const QDateTime before = QFileInfo(working).lastModified();
        QSignalSpy modified(&s, &Settings_c::sigModifiedChanged);
        s.saveModified(false);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QFileInfo(working).lastModified(), before);
    }

    // Keys filled in one go: inside a batch nothing reaches the files (the
    // store reads its own edits); at the outermost end the scratch copy is
    // written once and, when a save was asked for, the store saved once.
    void batchWritesAtItsEnd()
    {
        writeIni(defDir() + "s_default.ini", {{"Version", 1}, {"A", "x"}});
        Settings_c s(true, workDir(), defDir());
        s.loadSettings("s");
        const QString working = workDir() + "s.ini";
        const QString scratch = workDir() + "s_Scratch.ini";
        const auto bytes = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };
        const QByteArray workingBefore = bytes(working);
        const QByteArray scratchBefore = bytes(scratch);
        QSignalSpy changed(&s, &Settings_c::sig_SettingsChanged);
        {
            Settings_c::Batch batch(s);
            s.setValue("B", "new");
            QVERIFY(s.saveModified(false));
            {
                Settings_c::Batch inner(s);
                s.setValue("C", 3);
                QVERIFY(s.saveModified(false));
            }
            QCOMPARE(bytes(scratch), scratchBefore);
            QCOMPARE(bytes(working), workingBefore);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(s.getValue("B").toString(), QString("new"));
        }
        QCOMPARE(changed.count(), 1);
        QVERIFY(!s.getModified());
        QVERIFY(bytes(working).contains("B=new"));
        QVERIFY(bytes(working).contains("C=3"));
        QVERIFY(bytes(scratch).contains("C=3"));

        // Without a save asked for: the scratch copy only.
        {
            Settings_c::Batch batch(s);
            s.setValue("D", "d");
        }
        QVERIFY(bytes(scratch).contains("D=d"));
        QVERIFY(!bytes(working).contains("D=d"));
        QVERIFY(s.getModified());
    }

    // Edits of the same length discarded or saved at once: the file under
    // the store is replaced within one tick of the file system's clock, so
    // its size and time can read as before; the store must still show what
    // the file now holds (Qt's settings cache would keep the old text).
    void sameLengthEditsAtOnce()
    {
        writeIni(defDir() + "s_default.ini", {{"Version", 1}, {"A", "one"}});
        Settings_c s(true, workDir(), defDir());
        s.loadSettings("s");
        for (int i = 0; i < 40; ++i) {
            s.setValue("A", "two");
            s.discardModified();
            QCOMPARE(s.getValue("A").toString(), QString("one"));
            s.setValue("A", "six");
            QVERIFY(s.saveModified(false));
            QCOMPARE(s.getValue("A").toString(), QString("six"));
            s.setValue("A", "one");
            QVERIFY(s.saveModified(false));
            QCOMPARE(s.getValue("A").toString(), QString("one"));
        }
    }

    void commitWithoutScratchKeepsWorkingFile()
    {
        writeIni(defDir() + "s_default.ini", {{"Version", 1}, {"A", "x"}});
        Settings_c s(true, workDir(), defDir());
        s.loadSettings("s");
        s.setValue("A", "lost edit");
        QFile::remove(workDir() + "s_Scratch.ini");
        s.saveModified(true);
        QVERIFY(QFile::exists(workDir() + "s.ini"));
        QCOMPARE(readIni(workDir() + "s.ini", "A").toString(), QString("x"));
        QCOMPARE(readIni(workDir() + "s.ini", "Version").toInt(), 1);
    }

    void groupsRenameAndCreate()
    {
        writeIni(defDir() + "g_default.ini", {{"Version", 1}, {"A/x", 1}, {"A/sub/y", "two"}, {"Other/z", 3}});
        Settings_c s(true, workDir(), defDir());
        s.loadSettings("g");
        QCOMPARE(s.childKeysResursive("A", "A"), QStringList({"A/x", "A/sub/y"}));
        s.renameKeyRecursive("B", "A");
        QVERIFY(!s.exists("A/x"));
        QCOMPARE(readIni(workDir() + "g.ini", "B/x").toString(), QString("1"));
        QCOMPARE(readIni(workDir() + "g.ini", "B/sub/y").toString(), QString("two"));
        QVERIFY(!s.getModified());

        s.createNewKeyRecursive("C", {{"k1", "v1"}, {"g/k2", "v2"}}, QString());
        QCOMPARE(s.getValue("C/k1").toString(), QString("v1"));
        QCOMPARE(s.getValue("C/g/k2").toString(), QString("v2"));
        QVERIFY(s.getModified());
    }

    // A process killed in the middle of a commit leaves a complete working
    // file: a whole round, never a mix, and never the initial file once a
    // round was saved.
    void killedDuringSave()
    {
        writeIni(defDir() + "big_default.ini", {{"Version", 1}});
        const QString saver = QCoreApplication::applicationDirPath() + "/settings_saver";
        QVERIFY(QFile::exists(saver));
        for (int round = 0; round < 12; ++round) {
            QProcess p;
            p.start(saver, {workDir(), defDir()});
            QVERIFY(p.waitForStarted());
            // Wait for a later commit to begin, then kill a moment into it.
            const QByteArray aim = "commit " + QByteArray::number(2 + round % 3) + "\n";
            int saved = 0;
            QByteArray seen;
            while (!seen.endsWith(aim)) {
                if (!p.canReadLine())
                    QVERIFY(p.waitForReadyRead(10000));
                while (p.canReadLine() && !seen.endsWith(aim)) {
                    seen = p.readLine();
                    if (seen.startsWith("saved "))
                        saved = seen.mid(6).trimmed().toInt();
                }
            }
            if (round % 4)
                QThread::usleep(unsigned(200 * round));
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            p.waitForFinished();

            QVERIFY2(QFile::exists(workDir() + "big.ini"), "working file missing after a kill");
            QSettings check(workDir() + "big.ini", QSettings::IniFormat);
            QCOMPARE(check.value("Version").toInt(), 1);
            const int n = check.value("Round").toInt();
            // At least the last round reported saved (the saver may have
            // gone on a little before the kill landed).
            QVERIFY2(n >= saved && saved >= 1, qPrintable(QString("round %1 after saving %2").arg(n).arg(saved)));
            // Every key of a round is present: the file is never half written.
            for (int k = 0; k < 200; ++k)
                QCOMPARE(check.value(QString("Keys/k%1").arg(k)).toInt(), n);
            QDir(workDir()).removeRecursively();
        }
    }

    // A commit that fails keeps the edits in the scratch copy, leaves the
    // store modified, announces no change and reports the failure.
    void failedSaveReported()
    {
        writeIni(defDir() + "s_default.ini", {{"Version", 1}, {"A", "x"}});
        Settings_c s(true, workDir(), defDir());
        s.loadSettings("s");
        s.setValue("A", "edited");
        // The working file's name is taken by a folder: it cannot be replaced.
        QVERIFY(QFile::remove(workDir() + "s.ini"));
        QVERIFY(QDir().mkpath(workDir() + "s.ini"));
        QSignalSpy changed(&s, &Settings_c::sig_SettingsChanged);
        QSignalSpy failed(&s, &Settings_c::sig_SettingsSaveFailed);
        QVERIFY(!s.saveModified(false));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(s.getModified());
        QCOMPARE(readIni(workDir() + "s_Scratch.ini", "A").toString(), QString("edited"));

        // Once the file can be written the same edits are saved.
        QVERIFY(QDir(workDir() + "s.ini").removeRecursively());
        QVERIFY(s.saveModified(false));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(readIni(workDir() + "s.ini", "A").toString(), QString("edited"));
        QVERIFY(!s.getModified());
    }
};

DU_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
