#include "WindowStart.h"

#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlError>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QUrl>

bool WindowStart::openGLAvailable()
{
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid())
        return false;
    const bool current = context.makeCurrent(&surface);
    if (current)
        context.doneCurrent();
    return current;
}

bool WindowStart::chooseSceneGraph()
{
    static bool chosen = false;
    if (chosen)
        return true;
    // (QQuickWindow::sceneGraphBackend() is not asked: asking settles the
    // choice, and a later request would be ignored.)
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        return false;
    if (openGLAvailable())
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    chosen = true;
    qInfo().noquote() << QStringLiteral("Qt Quick: no OpenGL context on platform \"%1\": the software renderer is chosen")
                             .arg(QGuiApplication::platformName());
    return true;
}

bool WindowStart::show(QQuickView &view, const QUrl &source)
{
    view.setSource(source);
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        QStringList errors;
        for (const auto &e : view.errors())
            errors << e.toString();
        qWarning().noquote() << QStringLiteral("The window could not be built from %1: %2").arg(source.toString(), errors.join(QStringLiteral("; ")));
        return false;
    }
    view.show();
    if (!view.handle()) {
        qWarning().noquote() << QStringLiteral("The window could not be shown on platform \"%1\"").arg(QGuiApplication::platformName());
        return false;
    }
    return true;
}
