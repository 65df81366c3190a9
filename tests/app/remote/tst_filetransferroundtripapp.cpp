// The machine imports what it exports, in the real program beside the
// gateway simulator: the whole configuration exported to the gateway's
// storage ("FT export 3"), then that drive sent back as the same type ("FT
// import 3"), lands among the configurations and is scheduled. The export's
// passcode lists vouch for every file; the video check and the space check
// run on the development root's stand-ins.

#include "FileTransferAppRig.h"

#include <QProcess>

class TestFileTransferRoundTripApp : public QObject
{
    Q_OBJECT

private slots:
    void wholeConfigurationOutAndBack()
    {
        FileTransferAppRig rig;
        AppProcess &du = rig.du;
        QVERIFY(rig.prepare());
        // The installation's keys: the passcodes of a configuration's files.
        const QByteArray keys = FileTransferAppRig::contentOf(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(keys.contains("KeyStringImportExport="));
        QVERIFY(du.put("etc/quelm/installation.ini", AppProcess::installation() + keys));
        QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/Night.png", "night background"));
        // A silent brew video made by the build, which the video check takes.
        const QByteArray video = FileTransferAppRig::contentOf(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/videos/test/Test_Silent.avi");
        QVERIFY(video.startsWith("RIFF"));
        QVERIFY(du.put("opt/Quelm/nvm/videos/brewvideos/Silent.avi", video));
        QVERIFY(rig.start());

        QCOMPARE(rig.session("FT export 3", "blank"), 1);
        const QString exported = rig.storage() + "app/Configurations/FileTransfer/";
        QVERIFY(QFile::exists(exported + "images/backgrounds/Night.png"));
        QVERIFY(QFile::exists(exported + "images/backgrounds/import.ini"));
        QVERIFY(QFile::exists(exported + "videos/brewvideos/Silent.avi"));
        QVERIFY(QProcess::execute("cp", {"-a", rig.storage() + ".", rig.fixtures() + "roundtrip"}) == 0);

        const int from = du.messages().size();
        QCOMPARE(rig.session("FT import 3", "roundtrip"), 1);
        const QString landed = rig.nvm() + "Configurations/FileTransfer/";
        QCOMPARE(FileTransferAppRig::contentOf(landed + "images/backgrounds/Night.png"), QByteArray("night background"));
        QCOMPARE(FileTransferAppRig::contentOf(landed + "videos/brewvideos/Silent.avi"), video);
        QVERIFY(!QFile::exists(landed + "images/backgrounds/import.ini"));
        QVERIFY2(du.waitFor("slot_ScheduleConfig scheduled for", 15000, from), du.screenLines().constData());
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestFileTransferRoundTripApp)
#include "tst_filetransferroundtripapp.moc"
