#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a video file holds, read from its container's headers: the kind of
// each stream ("video", "audio", "text", ...). Knows the RIFF AVI and the
// QuickTime / MP4 containers; any other file is not understood. The
// development root's stand-in for the media framework's discoverer answers
// with it.
class VideoProbe
{
public:
    struct Result {
        bool understood = false;
        QString container; // "AVI", "Quicktime"
        QStringList streams;
    };
    static Result probe(const QString &path);
    // The discoverer's report of a file ("Topology:" with one line a stream,
    // or the error line for a file that is not understood).
    static QByteArray report(const QString &uri, const Result &result);

private:
    VideoProbe() = delete;
};
