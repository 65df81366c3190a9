// Imports by transfer type in the real program: sessions started at the
// console ("FT import N") beside the gateway simulator, whose storage holds a
// drive fixture per step. A background image lands in the working images
// with its "files.ini" entry and becomes the current background; a
// configuration whose folder name is no plain name is refused and nothing of
// it lands. The space checks measure the root's own folders, as on the
// board's partitions (tst_filetransferroundtripapp: a configuration out and
// back).

#include "FileTransferAppRig.h"

class TestFileTransferImportsApp : public QObject
{
    Q_OBJECT

private slots:
    void importsOnTheRealProgram()
    {
        FileTransferAppRig rig;
        AppProcess &du = rig.du;
        QVERIFY(rig.prepare());
        QVERIFY(du.put("opt/Quelm/nvm/settings/CustomizeUI.ini", "[BeverageSelect]\nBackgroundName=Old.png\n"));
        QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/Old.png", "the old background"));
        QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/files.ini", "[General]\nVersion=1\n\n[Old.png]\nVersion=3\n"));
        // A background image beside a text file that is no image.
        QVERIFY(du.put("fixtures/night/Night.png", "night background"));
        QVERIFY(du.put("fixtures/night/readme.txt", "not an image"));
        // A configuration folder named "bad\name".
        QVERIFY(du.put("fixtures/badname/app/Configurations/bad\\name/recipes/r.ini", "[r]\nx=1\n"));
        QVERIFY(rig.start());
        const QString nvm = rig.nvm();

        // CURRENT_MAIN_BACKGROUND_IMAGE (16) makes the file current whatever
        // the modifier (the console's is 0): success, the image copied, the
        // text file not, the earlier image kept.
        QCOMPARE(rig.session("FT import 16", "night"), 1);
        const QString backgrounds = nvm + "images/backgrounds/";
        QCOMPARE(FileTransferAppRig::contentOf(backgrounds + "Night.png"), QByteArray("night background"));
        QVERIFY(!QFile::exists(backgrounds + "readme.txt"));
        QVERIFY(QFile::exists(backgrounds + "Old.png"));
        // The file list marks the new image; the earlier entry keeps its version.
        const QMap<QString, QString> files = PythonIni::read(backgrounds + "files.ini");
        QVERIFY2(files.value("Night.png/Modified") == "true", qPrintable(QStringList(files.keys()).join(' ')));
        QCOMPARE(files.value("Night.png/Version"), QString("1"));
        QCOMPARE(files.value("General/Modified"), QString("true"));
        QCOMPARE(files.value("General/Version"), QString("1"));
        QCOMPARE(files.value("Old.png/Version"), QString("3"));
        QVERIFY(!files.contains("Old.png/Modified"));
        QVERIFY(!files.contains("readme.txt/Modified"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(nvm + "settings/CustomizeUI.ini").value("BeverageSelect/BackgroundName"),
                                  QString("Night.png"), 15000);

        // ANY_CONFIGURATION (2) with a folder name that is no plain name:
        // invalid data for the type (7), nothing among the configurations.
        QCOMPARE(rig.session("FT import 2", "badname"), 7);
        QVERIFY(QDir(nvm + "Configurations").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestFileTransferImportsApp)
#include "tst_filetransferimportsapp.moc"
