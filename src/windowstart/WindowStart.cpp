#include "WindowStart.h"

#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlError>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QUrl>

bool WindowStart::openGLAvailable(QString *renderer)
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
    if (current) {
        if (renderer) {
            const GLubyte *text = context.functions()->glGetString(GL_RENDERER);
            *renderer = text ? QString::fromLatin1(reinterpret_cast<const char *>(text)) : QString();
        }
        context.doneCurrent();
    }
    return current;
}

bool WindowStart::drawnByProcessor(const QString &renderer)
{
    static const char *const names[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    for (const char *name : names)
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    return false;
}

bool WindowStart::chooseSceneGraph(ProcessorOpenGL processorOpenGL)
{
    static bool chosen = false;
    if (chosen)
        return true;
    // (QQuickWindow::sceneGraphBackend() is not asked: asking settles the
    // choice, and a later request would be ignored.)
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        return false;
    QString renderer;
    QString why;
    if (!openGLAvailable(&renderer))
        why = QStringLiteral("no OpenGL context on platform \"%1\"").arg(QGuiApplication::platformName());
    else if (processorOpenGL == ProcessorOpenGL::Avoid && drawnByProcessor(renderer) && qEnvironmentVariableIsEmpty("DU_KEEP_OPENGL"))
        why = QStringLiteral("OpenGL on platform \"%1\" is drawn by the processor (%2)").arg(QGuiApplication::platformName(), renderer);
    else
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    chosen = true;
    qInfo().noquote() << QStringLiteral("Qt Quick: %1: the software renderer is chosen").arg(why);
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
