// The video check before videos are taken over: which names count as
// videos, the discoverer's verdict (a stand-in with canned reports, and the
// real GStreamer discoverer on files made by ffmpeg when both are
// installed), a discoverer that is missing, crashes or hangs, names that
// need escaping in the URL, and the outcome lists of a configuration's check.
#include "AppPaths.h"
#include "ImportExport.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The stand-in discoverer: every URL it is asked about goes into
// "discoverer.args" beside it; the report depends on a word in the name.
const char *const kFakeDiscoverer = R"(#!/bin/sh
echo "$1" >> "$(dirname "$0")/discoverer.args"
case "$1" in
  *hang*) exec sleep 30 ;;
  *crash*) kill -SEGV $$ ;;
  *withaudio*) printf 'Analyzing %s\nDone discovering %s\n\nTopology:\n  container: Quicktime\n    audio: MPEG-4 AAC\n    video: H.264 (High Profile)\n' "$1" "$1" ;;
  *broken*) printf 'Analyzing %s\nAn Error was encountered while discovering the file\n' "$1" ;;
  *noplugin*) printf 'Analyzing %s\nMissing plugins\n (gstreamer|1.0|gst-discoverer|WMV decoder)\n' "$1" ;;
  *) printf 'Analyzing %s\nDone discovering %s\n\nTopology:\n  container: Quicktime\n    video: H.264 (High Profile)\n' "$1" "$1" ;;
esac
)";

void write(const QString &path, const QByteArray &bytes = "video")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestVideoCheck : public QObject
{
    Q_OBJECT
    QString fake;
    QString argsFile;
    ImportExport_c *engine = nullptr;

    QStringList askedAbout() const
    {
        QFile f(argsFile);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', QString::SkipEmptyParts);
    }

private slots:
    void init()
    {
        TestRoot::clear();
        fake = TestRoot::root() + "/tools/gst-discoverer-1.0";
        argsFile = TestRoot::root() + "/tools/discoverer.args";
        write(fake, kFakeDiscoverer);
        QFile::setPermissions(fake, QFile::permissions(fake) | QFileDevice::ExeOwner);
        ImportExport_c::setDiscovererForTesting(fake, 5000);
        engine = new ImportExport_c;
        engine->init(AppPaths.usbRoot());
    }
    void cleanup()
    {
        delete engine;
        engine = nullptr;
        ImportExport_c::setDiscovererForTesting(QString(), 0);
    }

    void isVideoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("video");
        QTest::newRow("mp4") << "clip.mp4" << true;
        QTest::newRow("MOV") << "clip.MOV" << true;
        QTest::newRow("mpeg") << "a.b.mpeg" << true;
        QTest::newRow("WMV") << "x.WMV" << true;
        QTest::newRow("mixed case") << "clip.Mp4" << false;
        QTest::newRow("part of an extension") << "clip.mp" << false;
        QTest::newRow("ends in a dot") << "clip." << false;
        QTest::newRow("no dot") << "mp4" << false;
        QTest::newRow("txt") << "notes.txt" << false;
        QTest::newRow("video before another extension") << "clip.mp4.txt" << false;
        QTest::newRow("star") << "clip.*" << false;
    }
    void isVideoFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, video);
        QCOMPARE(engine->isVideoFile(name), video);
    }

    // The verdict; a discoverer that gives none counts the video invalid.
    void verdict_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("discoverer");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("video only") << "silent.mp4" << "fake" << false;
        QTest::newRow("audio track") << "withaudio.mp4" << "fake" << true;
        QTest::newRow("error") << "broken.mp4" << "fake" << true;
        QTest::newRow("missing plugins") << "noplugin.wmv" << "fake" << true;
        QTest::newRow("discoverer hangs") << "hang.mp4" << "fake" << true;
        QTest::newRow("discoverer crashes") << "crash.mp4" << "fake" << true;
        QTest::newRow("no discoverer") << "silent.mp4" << "/nonexistent/gst-discoverer-1.0" << true;
    }
    void verdict()
    {
        QFETCH(QString, name);
        QFETCH(QString, discoverer);
        QFETCH(bool, invalid);
        ImportExport_c::setDiscovererForTesting(discoverer == "fake" ? fake : discoverer, 500);
        const QString path = AppPaths.nvmRootFolder() + "videos/" + name;
        write(path);
        QCOMPARE(engine->checkForInvalidVideoFile(path), invalid);
        // A "file://" URL is the same file.
        QCOMPARE(engine->checkForInvalidVideoFile("file://" + path), invalid);
    }

    // Blanks, "#", "%" and "?" reach the discoverer escaped in its URL.
    void escapedUrl()
    {
        const QString folder = AppPaths.nvmRootFolder() + "videos/";
        write(folder + "my clip #1 100%?.mp4");
        QVERIFY(!engine->checkForInvalidVideoFile(folder + "my clip #1 100%?.mp4"));
        QCOMPARE(askedAbout(), QStringList{"file://" + folder + "my%20clip%20%231%20100%25%3F.mp4"});
    }

    // One header per folder with an invalid video; other files are not
    // looked at; entries of an earlier job do not make this check fail.
    void configurationCheck_data()
    {
        QTest::addColumn<bool>("usbImport");
        QTest::newRow("stick") << true;
        QTest::newRow("working folders") << false;
    }
    void configurationCheck()
    {
        QFETCH(bool, usbImport);
        const QString savers = usbImport ? AppPaths.contentVideosScreenSaversUSB()
                                         : AppPaths.contentVideosScreenSaversWorkingGet(true);
        const QString brew = usbImport ? AppPaths.contentVideosBrewVideosUSB() : AppPaths.contentVideosBrewVideosWorkingGet(true);
        write(savers + "b_silent.mp4");
        write(savers + "A_withaudio.MOV");
        write(savers + "withaudio.txt");
        write(savers + ".withaudio.mp4"); // hidden
        write(brew + "broken.mpg");

        // A failure of an earlier job is in the list already.
        engine->setFailedPaths({"Error copy file", " - old.png"});
        QSignalSpy failed(engine, &ImportExport_c::sig_failedPathsChanged);
        QVERIFY(engine->checkForInvalidConfig(usbImport));
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_INVALID));
        QVERIFY(failed.count() >= 1);
        QCOMPARE(engine->failedPaths(),
                 QStringList({"Error copy file", " - old.png", "Invalid " + QDir(savers).absolutePath(),
                              " - Invalid Video File: A_withaudio.MOV", "Invalid " + QDir(brew).absolutePath(),
                              " - Invalid Video File: broken.mpg"}));
        QStringList asked = askedAbout();
        for (QString &url : asked)
            url = url.mid(url.lastIndexOf('/') + 1);
        QCOMPARE(asked, QStringList({"A_withaudio.MOV", "b_silent.mp4", "broken.mpg"}));

        // Every video valid now: the earlier entries alone do not count.
        QVERIFY(QFile::remove(savers + "A_withaudio.MOV"));
        QVERIFY(QFile::remove(brew + "broken.mpg"));
        engine->reset();
        engine->setFailedPaths({"Error copy file"});
        QVERIFY(!engine->checkForInvalidConfig(usbImport));
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_WAIT));
        QCOMPARE(engine->failedPaths(), QStringList{"Error copy file"});
    }

    void missingFoldersContributeNothing()
    {
        QVERIFY(!engine->checkForInvalidVideoFilesInConfig(true));
        QVERIFY(engine->failedPaths().isEmpty());
    }

    // The real discoverer on real files, when this machine has it and ffmpeg.
    void realDiscoverer()
    {
        const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
        if (!QFileInfo::exists(ImportExport_c::discovererProgram()) || ffmpeg.isEmpty())
            QSKIP("gst-discoverer-1.0 or ffmpeg not installed; the stand-in's reports are tested above");
        ImportExport_c::setDiscovererForTesting(QString(), 0);
        const QString folder = AppPaths.nvmRootFolder() + "real/";
        QVERIFY(QDir().mkpath(folder));
        const auto make = [&](const QString &name, const QStringList &inputs) {
            QProcess p;
            p.start(ffmpeg, QStringList{"-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                        "testsrc=duration=1:size=64x64:rate=10"}
                                + inputs + QStringList{"-pix_fmt", "yuv420p", folder + name});
            return p.waitForFinished(30000) && p.exitCode() == 0;
        };
        QVERIFY(make("silent #1.mp4", {}));
        QVERIFY(make("sound.mp4", {"-f", "lavfi", "-i", "sine=duration=1", "-shortest"}));
        write(folder + "garbage.mp4", QByteArray(4096, 'x'));
        QVERIFY(!engine->checkForInvalidVideoFile(folder + "silent #1.mp4"));
        QVERIFY(engine->checkForInvalidVideoFile(folder + "sound.mp4"));
        QVERIFY(engine->checkForInvalidVideoFile(folder + "garbage.mp4"));
    }
};

DU_TEST_MAIN(TestVideoCheck)
#include "tst_videocheck.moc"
