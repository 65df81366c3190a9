#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// What the updater tests share: a development root laid out by
// tools/makeroot, packages from the package builder (make_package.py, whose
// tags are its own computation), a stick declared mounted, an old
// application tree on the partition, and runs of the built program.
namespace UpdaterRig {

struct Run
{
    int status = -1;      // exit status; -1 when it did not end by itself
    bool stopped = false; // the test ended it (it was waiting, as told)
    QString log;          // standard error (the program's log lines)
    QString out;          // standard output
    bool windowShown() const { return log.contains(QLatin1String("UI_SCREEN_WIDTH: ")); }
};

inline bool logHas(const Run &r, const char *text) { return r.log.contains(QLatin1String(text)); }

// Empties the root and lays it out again (tools/makeroot).
void freshRoot();
// Builds a package below the target folder (default the stick, "/media/usb").
// Extra arguments go to the builder. Returns the package's real path.
QString makePackage(const QString &variant, const QString &folder = QStringLiteral("application5_12_3"),
                    const QStringList &extra = {}, const QString &under = QStringLiteral("/media/usb"));
QString builder();
// Declares a stick mounted on "/media/usb" (device "/dev/sda1").
void mountStick();
// Puts the running application's tree on the partition ("/mnt").
void installOldTree();
// Relative path -> MD5 (hex) of every file, link ("-> target") and folder ("/").
QMap<QString, QString> snapshot(const QString &realFolder);
// The tree a package unpacks to, by the system's tar (a folder of its own).
QMap<QString, QString> packageTree(const QString &packageRealPath);
// Commands recorded in the root's log with the root prefix taken out.
QStringList commands();
void writeResult(const QByteArray &bytes);
QByteArray result();
bool resultExists();
// Declares the partition's size in bytes.
void setPartitionSize(qint64 bytes);

// Runs the built updater. stopWhen, polled every 25 ms with the log so far,
// ends a run that waits (for the user, say) once it holds; it is ended as
// well after timeoutMs. An empty environment: the test's own.
Run runUpdater(const QStringList &args = {}, std::function<bool(const Run &)> stopWhen = {}, int timeoutMs = 60000,
               const QProcessEnvironment &environment = {});
QString updaterProgram();

} // namespace UpdaterRig
