#pragma once

#include <QByteArray>
#include <QString>

// The result file "remoteUpdateResult.cmd" below the NVM root, shared with
// the display program: one word, no line end. It is replaced in one rename
// after the new content is on the disk, so a cut at any moment leaves either
// the old word or the new one.
class ResultFile
{
public:
    static QString targetPath(); // "/opt/Quelm/nvm/remoteUpdateResult.cmd"
    static bool exists();
    static QByteArray read();
    // Writes word (created when missing, previous content replaced).
    static bool write(const QByteArray &word);

    // Writes data to the file at realPath through a temporary file beside it,
    // synced, renamed over it, and the folder synced.
    static bool replaceAtomically(const QString &realPath, const QByteArray &data);

private:
    ResultFile() = delete;
};
