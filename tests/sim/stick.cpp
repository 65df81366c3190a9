// USB sticks on a development root, for tools/stick:
//   stick ROOT insert [--gateway] [FOLDER]   plug in a stick (a copy of FOLDER)
//   stick ROOT remove [DEV]                  take it out after the unmount
//   stick ROOT pull [DEV]                    pull it out while in use
// DEV defaults to the stick inserted last. insert prints the partition name.

#include "PlatformRoot.h"
#include "StickStandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {
int usage()
{
    std::fprintf(stderr, "usage: stick ROOT insert [--gateway] [FOLDER] | remove [DEV] | pull [DEV]\n");
    return 2;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString root = QFileInfo(args.takeFirst()).absoluteFilePath();
    if (!QFileInfo(root).isDir() || QDir::cleanPath(root) == QLatin1String("/")) {
        std::fprintf(stderr, "stick: %s is not a development root\n", qPrintable(root));
        return 2;
    }
    PlatformRoot::setRootForTesting(root);
    const QString action = args.takeFirst();
    if (action == QLatin1String("insert")) {
        const bool gateway = args.removeAll(QStringLiteral("--gateway")) > 0;
        if (args.size() > 1)
            return usage();
        const QString folder = args.isEmpty() ? QString() : QFileInfo(args.first()).absoluteFilePath();
        if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "stick: no folder %s\n", qPrintable(folder));
            return 1;
        }
        const QString device = StickStandIn::insert(folder, gateway);
        if (device.isEmpty()) {
            std::fprintf(stderr, "stick: could not insert a stick\n");
            return 1;
        }
        std::printf("%s on %s\n", qPrintable(device), qPrintable(StickStandIn::mountPointOf(device)));
        return 0;
    }
    if ((action == QLatin1String("remove") || action == QLatin1String("pull")) && args.size() <= 1) {
        const QString device = args.value(0);
        const bool ok = action == QLatin1String("remove") ? StickStandIn::remove(device) : StickStandIn::pull(device);
        if (!ok) {
            std::fprintf(stderr, "stick: no stick %s inserted\n", qPrintable(device));
            return 1;
        }
        return 0;
    }
    return usage();
}
