// IoFlasher_5_12: the I/O board programmer. Started by the display
// program's start script while the display program is stopped; programs
// the I/O board and then the HVIO board through their boot loaders from
// the hex files, records the versions in "versions.ini" and starts the
// display program again.

#include "BootLoader.h"
#include "Comm.h"
#include "CommandLine.h"
#include "HexManager.h"
#include "UnattendedProgramming.h"

#include "PlatformRoot.h"
#include "WindowStart.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QtQml>

Comm_c CommLink(QByteArrayLiteral("/dev/ttymxc4"));
HexManager_c HexManager;
BootLoader_c BootLoader(&CommLink, &HexManager);

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line(arguments);
    CommLink.setBaudRate(line.baudRate());
    BootLoader.setBasePath(line.basePath());
    BootLoader.setFileName1(line.fileName1());
    BootLoader.setFileName2(line.fileName2());
    qDebug().nospace() << "Layout: " << (line.portrait() ? "Portrait" : "Landscape");
    BootLoader.set_rotation(line.portrait());

    // On a development root the task's and the transmitter's ticks may be
    // set shorter, so that a run against the simulator does not sit out the
    // boot loaders' start-up pauses and the line's pace in real time.
    if (PlatformRoot::isDevelopment()) {
        bool ok = false;
        const int tick = qEnvironmentVariableIntValue("DU_IOFLASHER_TASK_MS", &ok);
        if (ok && tick > 0)
            BootLoader.setTaskInterval(tick);
        const int transmit = qEnvironmentVariableIntValue("DU_IOFLASHER_TRANSMIT_MS", &ok);
        if (ok && transmit > 0)
            BootLoader.setTransmitInterval(transmit);
    }

    QGuiApplication app(argc, argv);
    WindowStart::chooseSceneGraph();
    QQuickView view;
    // For its enumerations; the one object is the context property.
    qmlRegisterUncreatableType<BootLoader_c>("BootLoader_c", 1, 0, "BootLoader_c", QStringLiteral("the programmer has one BootLoader"));
    view.rootContext()->setContextProperty(QStringLiteral("BootLoader"), &BootLoader);

    CommLink.slot_open();
    CommLink.taskInit();
    BootLoader.init();
    QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QGuiApplication::quit);
    // Programming never depends on the window: without it, the run goes on.
    UnattendedProgramming unattended(BootLoader);
    if (!WindowStart::show(view, QUrl(QStringLiteral("qrc:/main.qml"))))
        unattended.start();
    const int status = app.exec();
    CommLink.slot_close();
    return status;
}
