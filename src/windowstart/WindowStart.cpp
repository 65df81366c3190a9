/*
 * Decides, before the first window exists, whether Qt Quick may draw with OpenGL, and then builds
 * and shows that window. The decision goes from cheap to costly: environment variables, then
 * questions to the X server, then a trial context whose renderer text is compared with known
 * software rasterisers. Each step either settles the matter or leaves it to the next, and a
 * platform answer of Unknown leads to the trial context. Only a choice of the software renderer is
 * remembered, so a call that returned false goes through the steps again.
 */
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

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

// The extensions of names the X server of DISPLAY offers, asked through the
// X client library the xcb platform plugin has already brought into the
// process (nothing is loaded for it). False when it is not there or the
// server does not answer.
bool xServerExtensions(const QList<QByteArray> &names, QList<bool> *offered)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, but still counts a
    // reference, which the dlclose below gives back.
    void *library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    // decltype takes each pointer's type from the xcb header, so the calls are type-checked
    // although the program needs no link to the library for them.
    const auto connect = reinterpret_cast<decltype(&xcb_connect)>(dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<decltype(&xcb_connection_has_error)>(dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<decltype(&xcb_disconnect)>(dlsym(library, "xcb_disconnect"));
    const auto query = reinterpret_cast<decltype(&xcb_query_extension)>(dlsym(library, "xcb_query_extension"));
    const auto reply = reinterpret_cast<decltype(&xcb_query_extension_reply)>(dlsym(library, "xcb_query_extension_reply"));
    bool answered = false;
    if (connect && hasError && disconnect && query && reply) {
        xcb_connection_t *connection = connect(nullptr, nullptr);
        // xcb_connect returns a connection object even when it fails, so failure is asked for
        // here, and the object is released below in both cases.
        if (!hasError(connection)) {
            // All questions first, then the answers: one round trip.
            QList<xcb_query_extension_cookie_t> cookies;
            for (const QByteArray &name : names)
                cookies << query(connection, uint16_t(name.size()), name.constData());
            answered = true;
            offered->clear();
            for (const xcb_query_extension_cookie_t &cookie : cookies) {
                xcb_query_extension_reply_t *answer = reply(connection, cookie, nullptr);
                // A missing reply makes the whole answer false, yet the loop goes on: each reply
                // is collected and offered keeps one entry per name, in the order of names.
                answered = answered && answer;
                *offered << (answer && answer->present);
                std::free(answer);
            }
        }
        disconnect(connection);
    }
    dlclose(library);
    return answered;
}

// Mesa's switch to its rasteriser on the processor (its own reading of a
// true value).
bool mesaSoftwareAsked()
{
    // An unset variable reads as empty and counts as off. "False" is lowered to "false" and is off
    // too, while "1" or any other text counts as on.
    const QByteArray value = qgetenv("LIBGL_ALWAYS_SOFTWARE").toLower();
    return !value.isEmpty() && value != "0" && value != "false" && value != "n" && value != "no";
}

} // namespace

WindowStart::PlatformOpenGL WindowStart::platformOpenGL(QString *why)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return PlatformOpenGL::Unknown;
    QList<bool> offered;
    if (!xServerExtensions({"DRI3", "DRI2", "NV-GLX"}, &offered))
        return PlatformOpenGL::Unknown;
    // The indexes follow the order of the names in the call above; a true result guarantees three
    // entries.
    const bool dri3 = offered.at(0), dri2 = offered.at(1), vendorGlx = offered.at(2);
    // Tested before LIBGL_ALWAYS_SOFTWARE because that variable is Mesa's and says nothing about
    // another maker's GLX.
    if (vendorGlx)
        return PlatformOpenGL::Unknown;
    if (!dri3 && !dri2) {
        if (why)
            *why = QStringLiteral("the X server offers no direct rendering");
        return PlatformOpenGL::DrawnByProcessor;
    }
    if (mesaSoftwareAsked()) {
        if (why)
            *why = QStringLiteral("LIBGL_ALWAYS_SOFTWARE is set");
        return PlatformOpenGL::DrawnByProcessor;
    }
    // DRI3 or DRI2 on offer does not prove that a GPU draws, so the trial context has to tell.
    return PlatformOpenGL::Unknown;
}

bool WindowStart::openGLAvailable(QString *renderer)
{
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    // Uses the format the context really got, which may differ from the default format asked for;
    // makeCurrent needs the two to be compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid())
        return false;
    const bool current = context.makeCurrent(&surface);
    if (current) {
        if (renderer) {
            // glGetString needs a current context. A null text gives an empty renderer, which
            // drawnByProcessor does not match, so OpenGL is then kept.
            const GLubyte *text = context.functions()->glGetString(GL_RENDERER);
            *renderer = text ? QString::fromLatin1(reinterpret_cast<const char *>(text)) : QString();
        }
        context.doneCurrent();
    }
    return current;
}

bool WindowStart::drawnByProcessor(const QString &renderer)
{
    // Matched anywhere in the text and in any case, since drivers add details: "llvmpipe (LLVM
    // ...)" matches the first name.
    static const char *const names[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    for (const char *name : names)
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    return false;
}

bool WindowStart::chooseSceneGraph(ProcessorOpenGL processorOpenGL)
{
    // Once the software renderer is chosen, later calls return true whatever their argument.
    static bool chosen = false;
    if (chosen)
        return true;
    // (QQuickWindow::sceneGraphBackend() is not asked: asking settles the
    // choice, and a later request would be ignored.)
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        return false;
    // Any non-empty DU_KEEP_OPENGL counts, even "0". It only cancels the avoiding: without a
    // working context the software renderer is still chosen.
    const bool avoid = processorOpenGL == ProcessorOpenGL::Avoid && qEnvironmentVariableIsEmpty("DU_KEEP_OPENGL");
    QString renderer;
    QString why;
    QString platformWhy;
    // The order of the branches matters: a platform answer spares the trial context, and
    // openGLAvailable fills renderer for the test after it. With Keep, only a failed context leads
    // to the software renderer.
    if (avoid && platformOpenGL(&platformWhy) == PlatformOpenGL::DrawnByProcessor)
        why = QStringLiteral("OpenGL on platform \"%1\" is drawn by the processor (%2)").arg(QGuiApplication::platformName(), platformWhy);
    else if (!openGLAvailable(&renderer))
        why = QStringLiteral("no OpenGL context on platform \"%1\"").arg(QGuiApplication::platformName());
    else if (avoid && drawnByProcessor(renderer))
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
    // Anything but Ready is a failure, including a network source that is still loading, so source
    // should be one that loads at once, such as a local or resource file.
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        QStringList errors;
        for (const auto &e : view.errors())
            errors << e.toString();
        qWarning().noquote() << QStringLiteral("The window could not be built from %1: %2").arg(source.toString(), errors.join(QStringLiteral("; ")));
        return false;
    }
    view.show();
    // The platform window is created by show(), so its handle can only be tested afterwards.
    if (!view.handle()) {
        qWarning().noquote() << QStringLiteral("The window could not be shown on platform \"%1\"").arg(QGuiApplication::platformName());
        return false;
    }
    return true;
}
