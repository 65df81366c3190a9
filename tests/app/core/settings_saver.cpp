// Helper for the settings tests: saves a large store over and over until it
// is killed. Each round writes 200 keys with the round number and commits.
#include "Settings.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Settings_c s(true, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    s.loadSettings(QStringLiteral("big"));
    std::puts("saving");
    std::fflush(stdout);
    for (int round = 1;; ++round) {
        s.setValue(QStringLiteral("Round"), round);
        s.beginGroup(QStringLiteral("Keys"));
        for (int k = 0; k < 200; ++k)
            s.setValue(QStringLiteral("k%1").arg(k), round);
        s.endGroup();
        s.saveModified(true);
    }
}
