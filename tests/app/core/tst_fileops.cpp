// Content file operations of the path table: the default-content update of
// a working folder from its shipped folder, the copy into a working tree,
// listed removals and tree moves, on fixture trees below the root. Every
// "files.ini" is read back with an INI parser.
#include "AppPaths.h"
#include "ErrorLog.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {

using Keys = QMap<QString, QVariant>;

// Cleaning the path resolves "../" by text alone, so a name such as W + "../escape.txt" works even
// while W does not exist. Parent folders are created and earlier contents replaced.
void writeFile(const QString &givenPath, const QByteArray &content)
{
    const QString path = QDir::cleanPath(givenPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The marker keeps a missing file apart from an empty one, so comparing with an empty array also
// proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(QDir::cleanPath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The folder must end in a slash because the file name is simply appended. Keys already in the
// file stay unless given again. "a.png/Version" becomes Version in section a.png, while a bare key
// goes to the General section. The file is written at the latest when the QSettings object is
// destroyed.
void writeIni(const QString &folder, const Keys &keys)
{
    QDir().mkpath(folder);
    QSettings ini(folder + "files.ini", QSettings::IniFormat);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        ini.setValue(it.key(), it.value());
}

// Every key of a files.ini as text, for whole-file comparisons.
QMap<QString, QString> readIni(const QString &folder)
{
    QMap<QString, QString> all;
    if (!QFile::exists(folder + "files.ini"))
        return all;
    QSettings ini(folder + "files.ini", QSettings::IniFormat);
    for (const QString &k : ini.allKeys())
        all.insert(k, ini.value(k).toString());
    return all;
}

// Hidden files are included so that leftovers show up, files.ini is dropped because it is checked
// separately, and subfolders are not listed.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll("files.ini");
    names.sort();
    return names;
}

// Joins all the day files, so a test can count messages without knowing which file took them.
QByteArray errorLogText()
{
    QByteArray all;
    const QDir dir(ErrorLog_c::folderPath());
    for (const QString &n : dir.entryList({"errorLog_*.log"}))
        all += readFile(dir.filePath(n));
    return all;
}

} // namespace

class TestFileOps : public QObject
{
    Q_OBJECT
    QString D, W; // shipped and working folder

private slots:
    // Both folders end in a slash, since the tests and helpers append file names directly.
    void init()
    {
        TestRoot::clear();
        D = AppPaths_c::APP_PATHS_BASE_APP_PATH + "content/images/";
        W = AppPaths_c::APP_PATHS_NVM_DATA_PATH + "images/";
    }

    void firstStartCopiesListedFiles()
    {
        // The three entries cover a file with only a version, one with protection, and one with
        // neither but marked modified.
        writeIni(D, {{"Version", 2}, {"Protected", false}, {"Modified", false}, {"a.png/Version", 1},
                     {"b.png/Version", 3}, {"b.png/Protected", true}, {"c.png/Modified", true}});
        writeFile(D + "a.png", "A");
        writeFile(D + "b.png", "B");
        writeFile(D + "c.png", "C");
        // On disk but not in files.ini, so it must not reach the working folder.
        writeFile(D + "unlisted.png", "U");
        // The subfolder has its own files.ini, which governs the files in it.
        writeIni(D + "sub/", {{"Version", 1}, {"s.png/Version", 1}});
        writeFile(D + "sub/s.png", "S");

        AppPaths_c::checkAndUpdateFiles(D, W, false);

        QCOMPARE(filesIn(W), (QStringList{"a.png", "b.png", "c.png"}));
        QCOMPARE(readFile(W + "b.png"), QByteArray("B"));
        // Folder keys from the shipped file; per file its version and
        // protection (1 and false when shipped without), never "Modified".
        QCOMPARE(readIni(W), (QMap<QString, QString>{{"Version", "2"}, {"Protected", "false"}, {"Modified", "false"},
                                                     {"a.png/Version", "1"}, {"a.png/Protected", "false"},
                                                     {"b.png/Version", "3"}, {"b.png/Protected", "true"},
                                                     {"c.png/Version", "1"}, {"c.png/Protected", "false"}}));
        QCOMPARE(readFile(W + "sub/s.png"), QByteArray("S"));
        QCOMPARE(readIni(W + "sub/").value("s.png/Version"), QString("1"));
    }

    void plainModeAddsMissingFilesOnly_data()
    {
        QTest::addColumn<bool>("strip");
        QTest::addColumn<QString>("target");
        QTest::newRow("strip _default") << true << "recipes.ini";
        QTest::newRow("names unchanged") << false << "recipes_default.ini";
    }

    void plainModeAddsMissingFilesOnly()
    {
        QFETCH(bool, strip);
        QFETCH(QString, target);
        // Without a files.ini in the shipped folder the update goes by the files present, and
        // records nothing.
        writeFile(D + "recipes_default.ini", "shipped");
        // filesIn would list this file if it were copied, so the comparison with the single target
        // also proves that hidden files are skipped.
        writeFile(D + ".hidden", "h");
        AppPaths_c::checkAndUpdateFiles(D, W, strip);
        QCOMPARE(filesIn(W), QStringList{target});
        QVERIFY(!QFile::exists(W + "files.ini"));

        // Later updates never overwrite a working file that holds something;
        // one left empty (a copy a power cut cut short) is copied again,
        // unless the shipped file is empty too.
        writeFile(W + target, "edited");
        // The shipped contents change while the working file has text, so the edit must win.
        writeFile(D + "recipes_default.ini", "shipped v2");
        AppPaths_c::checkAndUpdateFiles(D, W, strip);
        QCOMPARE(readFile(W + target), QByteArray("edited"));
        writeFile(W + target, "");
        AppPaths_c::checkAndUpdateFiles(D, W, strip);
        QCOMPARE(readFile(W + target), QByteArray("shipped v2"));
        // With both sides empty there is nothing better to copy, and the working file must still
        // exist afterwards.
        writeFile(D + "recipes_default.ini", "");
        writeFile(W + target, "");
        AppPaths_c::checkAndUpdateFiles(D, W, strip);
        QCOMPARE(readFile(W + target), QByteArray(""));
        QCOMPARE(filesIn(W), QStringList{target}); // no ".part" left beside it
    }

    void versionRiseResetsButKeepsOperatorFiles()
    {
        // The folder version rises from 1 to 2, which triggers the reset. a.png has version 1 on
        // both sides and is replaced all the same, because the reset drops listed files that are
        // not marked modified. old.png goes for the same reason and has no shipped file to bring
        // it back.
        writeIni(D, {{"Version", 2}, {"a.png/Version", 1}, {"mine.png/Version", 1}});
        writeFile(D + "a.png", "A shipped");
        writeFile(D + "mine.png", "mine shipped");
        writeIni(W, {{"Version", 1}, {"a.png/Version", 1}, {"old.png/Version", 1}, {"mine.png/Version", 1},
                     {"mine.png/Modified", true}, {"own.png/Version", 1}, {"own.png/Modified", true}});
        writeFile(W + "a.png", "A old");
        writeFile(W + "old.png", "old");
        writeFile(W + "mine.png", "mine edited");
        writeFile(W + "own.png", "own");
        writeFile(W + "stray.png", "no entry"); // not described: left alone

        AppPaths_c::checkAndUpdateFiles(D, W, false);

        QCOMPARE(filesIn(W), (QStringList{"a.png", "mine.png", "own.png", "stray.png"}));
        QCOMPARE(readFile(W + "a.png"), QByteArray("A shipped"));
        // The operator's files survive the reset, with their entries.
        QCOMPARE(readFile(W + "mine.png"), QByteArray("mine edited"));
        QCOMPARE(readFile(W + "own.png"), QByteArray("own"));
        // The shipped file has no folder-level Protected or Modified, so these are recorded with
        // empty values. The entries of mine.png and own.png are carried over as they were, which
        // is why they gain no Protected key.
        QCOMPARE(readIni(W), (QMap<QString, QString>{{"Version", "2"}, {"Protected", ""}, {"Modified", ""},
                                                     {"a.png/Version", "1"}, {"a.png/Protected", "false"},
                                                     {"mine.png/Version", "1"}, {"mine.png/Modified", "true"},
                                                     {"own.png/Version", "1"}, {"own.png/Modified", "true"}}));
    }

    void minusOneAdoptsShippedVersion()
    {
        // The working version -1 is no ordinary lower number: the folder takes over version 5
        // without a reset. a.png keeps its local contents because its versions are equal, and
        // kept.png stays although it is not shipped.
        writeIni(D, {{"Version", 5}, {"a.png/Version", 1}});
        writeFile(D + "a.png", "A");
        writeIni(W, {{"Version", "-1"}, {"a.png/Version", 1}, {"kept.png/Version", 1}});
        writeFile(W + "a.png", "A local");
        writeFile(W + "kept.png", "kept");

        AppPaths_c::checkAndUpdateFiles(D, W, false);

        QCOMPARE(filesIn(W), (QStringList{"a.png", "kept.png"}));
        QCOMPARE(readFile(W + "a.png"), QByteArray("A local"));
        QCOMPARE(readIni(W).value("Version"), QString("5"));
        QVERIFY(readIni(W).contains("kept.png/Version"));
    }

    void protectedFolderAndFiles()
    {
        // The shipped folder version is higher here too, but the working folder is protected. Each
        // file then decides for itself: a.png goes from 1 to 2, p.png has the same rise but its
        // own protection, and same.png has no rise.
        writeIni(D, {{"Version", 2}, {"a.png/Version", 2}, {"p.png/Version", 2}, {"same.png/Version", 1}});
        for (const char *n : {"a.png", "p.png", "same.png"})
            writeFile(D + n, "shipped");
        writeIni(W, {{"Version", 1}, {"Protected", true}, {"a.png/Version", 1}, {"p.png/Version", 1},
                     {"p.png/Protected", true}, {"same.png/Version", 1}, {"extra.png/Version", 1}});
        for (const char *n : {"a.png", "p.png", "same.png", "extra.png"})
            writeFile(W + n, "local");

        AppPaths_c::checkAndUpdateFiles(D, W, false);

        // No reset; a changed version replaces a file unless it is protected;
        // an equal version keeps it even with other contents.
        QCOMPARE(readFile(W + "a.png"), QByteArray("shipped"));
        QCOMPARE(readFile(W + "p.png"), QByteArray("local"));
        QCOMPARE(readFile(W + "same.png"), QByteArray("local"));
        QCOMPARE(readFile(W + "extra.png"), QByteArray("local"));
        const auto ini = readIni(W);
        // The folder keeps version 1 although one of its files was updated.
        QCOMPARE(ini.value("Version"), QString("1"));
        QCOMPARE(ini.value("a.png/Version"), QString("2"));
        // The recorded version of the protected file stays at 1, in step with the contents that
        // were kept.
        QCOMPARE(ini.value("p.png/Version"), QString("1"));
    }

    void zeroByteFiles()
    {
        // All versions match those in the working folder, so only missing or empty files can cause
        // a copy.
        writeIni(D, {{"Version", 1}, {"a.png/Version", 1}, {"z.png/Version", 1}});
        writeFile(D + "a.png", "A");
        writeFile(D + "z.png", "");
        writeIni(W, {{"Version", 1}, {"a.png/Version", 1}, {"z.png/Version", 1}});
        // z.png is listed in the working folder but not written there, which makes it the missing
        // file.
        writeFile(W + "a.png", "");

        AppPaths_c::checkAndUpdateFiles(D, W, false);

        // An empty working file is replaced even with equal versions.
        QCOMPARE(readFile(W + "a.png"), QByteArray("A"));
        const QByteArray log = errorLogText();
        QVERIFY(log.contains("File Error: Found ZERO BYTE FILE...... " + QFile::encodeName(W) + "a.png"));
        // Only a.png was found empty; z.png was missing, so it must not add a second line of this
        // kind.
        QCOMPARE(log.count("File Error: Found ZERO BYTE FILE"), 1);
        // z.png: working file missing, shipped empty: copied, then both
        // zero-byte lines and one more removal and copy.
        QVERIFY(log.contains("Copy Error: COPIED ZERO BYTE FILE...Flush?... " + QFile::encodeName(W) + "z.png"));
        QVERIFY(log.contains("Copy Error: COPIED ZERO BYTE FILE...retry delete/copy... " + QFile::encodeName(W) + "z.png"));
        QCOMPARE(readFile(W + "z.png"), QByteArray(""));
    }

    void failedCopyIsNotRecorded()
    {
        // gone.png is listed as version 4 against 3 in the working folder, which calls for a copy,
        // but no such file is created on the shipped side.
        writeIni(D, {{"Version", 1}, {"gone.png/Version", 4}});
        writeIni(W, {{"Version", 1}, {"gone.png/Version", 3}});
        writeFile(W + "gone.png", "old");

        AppPaths_c::checkAndUpdateFiles(D, W, false);

        // The shipped file is missing: the copy fails three times and the
        // working file keeps its old version, so the next update tries again.
        QCOMPARE(readIni(W).value("gone.png/Version"), QString("3"));
        // Each failed attempt logs one line, so the count gives the number of attempts.
        QCOMPARE(errorLogText().count("AppPaths_c::copyWithRetry Copy Error: "), 3);
        QVERIFY(errorLogText().contains(" - Info - AppPaths_c::copyWithRetry Max tries to copy: " + QFile::encodeName(D) + "gone.png"));
    }

    void moveFilesMarksCopiesModified()
    {
        const QString stick = TestRoot::root() + "/media/usb/app/images/";
        // a.png has no version here, so the working folder must keep its own 5 and take over only
        // the protection. new.png has a version but no protection and gets false. The folder
        // version 7 is not taken over.
        writeIni(stick, {{"Version", 7}, {"new.png/Version", 2}, {"a.png/Protected", true}});
        writeFile(stick + "new.png", "N");
        writeFile(stick + "a.png", "A stick");
        writeFile(stick + "notlisted.png", "x");
        writeIni(W, {{"Version", 1}, {"a.png/Version", 5}});
        writeFile(W + "a.png", "A");

        AppPaths_c::moveFiles(stick, W, true);

        QCOMPARE(filesIn(W), (QStringList{"a.png", "new.png"}));
        QCOMPARE(readFile(W + "a.png"), QByteArray("A stick"));
        // With true as the last argument the source files remain in place.
        QVERIFY(QFile::exists(stick + "new.png"));
        QCOMPARE(readIni(W), (QMap<QString, QString>{{"Version", "1"}, {"a.png/Version", "5"},
                                                     {"a.png/Protected", "true"}, {"a.png/Modified", "true"},
                                                     {"new.png/Version", "2"}, {"new.png/Protected", "false"},
                                                     {"new.png/Modified", "true"}}));

        // Without a files.ini at the source every file is copied and
        // registered as version 1, unprotected and modified.
        const QString plain = TestRoot::root() + "/media/usb/app/plain/";
        writeFile(plain + "p.png", "P");
        AppPaths_c::moveFiles(plain, W, true);
        // The working folder already has a files.ini from the first move, and the new entry is
        // added to it.
        QCOMPARE(readIni(W).value("p.png/Version"), QString("1"));
        QCOMPARE(readIni(W).value("p.png/Protected"), QString("false"));
        QCOMPARE(readIni(W).value("p.png/Modified"), QString("true"));
    }

    void namesFromListsStayInTheirFolder()
    {
        // A stick's files.ini naming files outside the folder.
        const QString stick = TestRoot::root() + "/media/usb/app/images/";
        // Written as raw text to control the section names exactly. In this INI format %2E stands
        // for a dot and %2F for a slash, so the last section reads ../escape.txt.
        writeFile(stick + "files.ini", "[General]\nVersion=1\n[..]\nVersion=1\n[%2E%2E%2Fescape.txt]\nVersion=1\n");
        // There is one escape.txt beside each images folder. If the listed name were followed, the
        // one beside the working folder would change from "victim" to "outside".
        writeFile(stick + "../escape.txt", "outside");
        writeFile(W + "../escape.txt", "victim");
        AppPaths_c::moveFiles(stick, W, true);
        QCOMPARE(readFile(W + "../escape.txt"), QByteArray("victim"));
        QCOMPARE(filesIn(W), QStringList());

        // A removal list naming a file above the folder.
        writeIni(W, {{"Version", 1}, {"x.png/Version", 1}});
        writeFile(W + "x.png", "x");
        // The refused name does not make the call fail or stop it: x.png, which comes after it in
        // the list, is still removed together with its entry.
        QVERIFY(AppPaths_c::deleteListOfFilesRecursive(W, {"../escape.txt", "x.png"}));
        QCOMPARE(readFile(W + "../escape.txt"), QByteArray("victim"));
        QVERIFY(!QFile::exists(W + "x.png"));
        QVERIFY(!readIni(W).contains("x.png/Version"));
    }

    // A stick's files.ini that lists "files.ini" itself cannot replace the
    // working one and its records; a name with inner dots is an ordinary file.
    void filesIniEntryRefused()
    {
        // These records would be lost if the stick's files.ini were copied over the working one.
        writeIni(W, {{"Version", 1}, {"own.png/Version", 3}, {"own.png/Protected", true}, {"own.png/Modified", true}});
        writeFile(W + "own.png", "mine");
        const QString stick = TestRoot::root() + "/media/usb/app/selfnamed/";
        // Two dots inside a name do not lead out of the folder, so a..b.png must be copied and
        // registered like other files.
        writeFile(stick + "files.ini", "[General]\nVersion=1\n[files.ini]\nVersion=1\n[a..b.png]\nVersion=2\n");
        writeFile(stick + "a..b.png", "ab");
        AppPaths_c::moveFiles(stick, W, true);
        const QMap<QString, QString> ini = readIni(W);
        QCOMPARE(ini.value("own.png/Protected"), QString("true"));
        QCOMPARE(ini.value("own.png/Modified"), QString("true"));
        QCOMPARE(ini.value("own.png/Version"), QString("3"));
        QVERIFY(!ini.contains("files.ini/Version"));
        QCOMPARE(readFile(W + "a..b.png"), QByteArray("ab"));
        QCOMPARE(ini.value("a..b.png/Version"), QString("2"));
        QCOMPARE(ini.value("a..b.png/Modified"), QString("true"));

        // Nor can a removal list take the working files.ini away.
        QVERIFY(AppPaths_c::deleteListOfFilesRecursive(W, {"files.ini", "a..b.png"}));
        // The list in this call has files.ini first, and a..b.png after it is still deleted.
        QVERIFY(QFile::exists(W + "files.ini"));
        QVERIFY(!QFile::exists(W + "a..b.png"));
    }

    void deleteListNeedsFilesIni()
    {
        // Neither this folder nor sub has a files.ini, so their a.png files stay even though the
        // name is on the list.
        writeFile(W + "a.png", "a");
        writeFile(W + "sub/a.png", "a");
        // The second entry differs only in case and has no file. It must stay in the list, which
        // shows that names are matched with regard to case.
        writeIni(W + "sub2/", {{"a.png/Version", 1}, {"A.png/Version", 1}});
        writeFile(W + "sub2/a.png", "a");
        QVERIFY(AppPaths_c::deleteListOfFilesRecursive(W, {"a.png"}));
        QVERIFY(QFile::exists(W + "a.png"));
        QVERIFY(QFile::exists(W + "sub/a.png"));
        // sub2 is reached although the folder above it has no files.ini, so the descent does not
        // depend on one.
        QVERIFY(!QFile::exists(W + "sub2/a.png"));
        QCOMPARE(readIni(W + "sub2/").keys(), QStringList{"A.png/Version"});
        // A folder that does not exist counts as success, as there is nothing to delete.
        QVERIFY(AppPaths_c::deleteListOfFilesRecursive(W + "missing/", {"a.png"}));
    }

    void moveDirKeepsWhatCouldNotBeCopied()
    {
        // Both trees lie below the same data folder, and the target is filled in part before the
        // move.
        const QString from = AppPaths_c::APP_PATHS_NVM_DATA_PATH + "from/";
        const QString to = AppPaths_c::APP_PATHS_NVM_DATA_PATH + "to/";
        writeFile(from + "ok.txt", "ok");
        writeFile(from + "deep/ok2.txt", "ok2");
        writeFile(from + "blocked/b.txt", "b");
        // The subfolder "inside" keeps the obstacle from being empty, so removing it as an empty
        // folder would not clear the way either.
        QVERIFY(QDir().mkpath(to + "blocked/b.txt/inside")); // a folder where the file must go

        AppPaths_c::moveDirRecursively(from, to);

        QCOMPARE(readFile(to + "ok.txt"), QByteArray("ok"));
        QCOMPARE(readFile(to + "deep/ok2.txt"), QByteArray("ok2"));
        QVERIFY(!QFile::exists(from + "ok.txt"));
        // A subfolder whose files have all been moved is removed even when another part of the
        // tree has to stay.
        QVERIFY(!QDir(from + "deep").exists());
        // The source file is the only copy left, so it must not be deleted after its copy failed.
        QCOMPARE(readFile(from + "blocked/b.txt"), QByteArray("b"));

        // Once everything could be moved, the source tree is gone.
        QVERIFY(QDir(to + "blocked/b.txt").removeRecursively());
        // Only blocked/b.txt is left to move now, and the files moved earlier are already in the
        // target; a second run picks up where the first one stopped.
        AppPaths_c::moveDirRecursively(from, to);
        QCOMPARE(readFile(to + "blocked/b.txt"), QByteArray("b"));
        QVERIFY(!QDir(from).exists());
    }

    void copyFolderRunsCp()
    {
        writeFile(D + "a/b.txt", "b");
        QVERIFY(AppPaths_c::copyFolder(D + "a/", W));
        // The folder a itself arrives below the working folder, not just its contents, although
        // the source path ends in a slash.
        QCOMPARE(readFile(W + "a/b.txt"), QByteArray("b"));
    }
};

DU_TEST_MAIN(TestFileOps)
#include "tst_fileops.moc"
