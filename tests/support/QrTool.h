#pragma once

// The QR image tool and reader of the tests: the built QR image tool
// installed where the program runs it, and zbarimg reading an image back.

#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace QrTool {

// The built tool copied to path (replacing what is there), executable.
inline bool install(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (!QFile::copy(TestRoot::builtProgram(QStringLiteral("src/qrimager/QrImager_5_12")), path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The text zbarimg reads from the image (empty when it reads none).
inline QString decoded(const QString &image)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), image});
    if (!zbar.waitForFinished(20000))
        return QStringLiteral("<zbarimg hung>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace QrTool
