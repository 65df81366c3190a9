// The shipped prompts are real MPEG audio: a prompt of each language plays
// to its end through QMediaPlayer (Qt Multimedia's GStreamer back end, the
// packages of tools/setup), into a fake sink since the test machine has no
// sound card (unpaced, so the test is quick); it ends at the last of the 14
// frames of 24 ms the build writes.
#include "TestRoot.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QtTest>

class TestAudioPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No sound card here: GStreamer's fake sink (an element name; Qt
        // takes no properties with it).
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    }

    void promptPlaysToItsEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("en_US") << "en_US/Female Voice Medium/Welcome.mp3";
        QTest::newRow("es_US") << "es_US/Female Voice Medium/Peque\u00f1o.mp3";
        QTest::newRow("fr_CA") << "fr_CA/Female Voice Medium/D\u00e9caf\u00e9in\u00e9.mp3";
    }
    void promptPlaysToItsEnd()
    {
        QFETCH(QString, file);
        const QString path = qEnvironmentVariable("DU_BINARY_DIR") + "/resources/audio/" + file;
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QMediaPlayer player;
        QVERIFY2(player.isAvailable(), "no Qt Multimedia service: install libqt5multimedia5-plugins");
        QSignalSpy status(&player, &QMediaPlayer::mediaStatusChanged);
        QSignalSpy errors(&player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
        player.setMedia(QUrl::fromLocalFile(path));
        // Paused first, so the pipeline takes the prompt in before it plays:
        // unpaced, it plays through in a few milliseconds, and on a loaded
        // machine the end can come before the duration was ever asked for
        // (it then stays unknown). 14 frames of 24 ms.
        player.pause();
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() == 336 || !errors.isEmpty(), 10000);
        QVERIFY2(errors.isEmpty(), qPrintable(player.errorString()));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::EndOfMedia || !errors.isEmpty(), 10000);
        QVERIFY2(errors.isEmpty(), qPrintable(player.errorString()));
        QCOMPARE(player.state(), QMediaPlayer::StoppedState);
        // Played to the last frame, the duration as announced.
        QCOMPARE(player.duration(), qint64(336));
        QTRY_COMPARE_WITH_TIMEOUT(player.position(), qint64(336), 5000);
        bool buffered = false;
        for (const QList<QVariant> &s : status)
            buffered = buffered || s.first().value<QMediaPlayer::MediaStatus>() == QMediaPlayer::BufferedMedia;
        QVERIFY(buffered);
    }
};

DU_TEST_GUI_MAIN(TestAudioPlayback)
#include "tst_audioplayback.moc"
