#pragma once

// What the benchmarks that start the display program share: the bare Qt Quick
// window they measure it against (one full-screen rectangle, started as the
// same program with "--bare"), and a whole-file read for /proc figures.
// The bare window draws with the renderer `app` draws with, so both draw
// alike; it stands for a plain Qt Quick program, which makes an OpenGL
// context at its start (Qt Quick's default renderer does): it makes one and
// reads its renderer, and draws with the software renderer where the
// processor draws that OpenGL or none can be made, as `app` chooses.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "WindowStart.h"

#include <cstdio>

// Prints "First frame shown" at its first frame and stays up until the bench
// ends it (its figures are read from the running process).
inline int runBareWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QString renderer;
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        && (!WindowStart::openGLAvailable(&renderer) || WindowStart::drawnByProcessor(renderer)))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const QString qml = QDir::temp().filePath(QStringLiteral("bench_bare_%1.qml").arg(QCoreApplication::applicationPid()));
    QFile f(qml);
    f.open(QIODevice::WriteOnly);
    f.write("import QtQuick 2.12\nRectangle { width: 1280; height: 800; color: \"#1a1a1a\" }\n");
    f.close();
    view.setSource(QUrl::fromLocalFile(qml));
    QFile::remove(qml);
    bool shown = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&]() {
        if (shown)
            return;
        shown = true;
        std::printf("First frame shown\n");
        std::fflush(stdout);
    });
    view.show();
    return app.exec();
}

inline QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
