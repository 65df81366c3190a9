// Helper for the settings tests: saves a large store over and over until it
// is killed. Each round puts 200 keys with the round number into the scratch
// copy in one write, then commits; "commit N" is printed just before the
// commit of round N and "saved N" after it, so the killer can aim at commits.
#include "Settings.h"

#include <QCoreApplication>
#include <QMap>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Settings_c s(true, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    s.loadSettings(QStringLiteral("big"));
    for (int round = 1;; ++round) {
        QMap<QString, QString> keys;
        for (int k = 0; k < 200; ++k)
            keys.insert(QStringLiteral("k%1").arg(k), QString::number(round));
        s.createNewKeyRecursive(QStringLiteral("Keys"), keys, QString());
        s.setValue(QStringLiteral("Round"), round);
        std::printf("commit %d\n", round);
        std::fflush(stdout);
        if (!s.saveModified(true))
            return 3;
        std::printf("saved %d\n", round);
        std::fflush(stdout);
    }
}
