#pragma once

#include <QString>

class QQuickView;
class QUrl;

// A program's window, started so that the program does not end with it.
// Qt Quick renders with OpenGL unless told otherwise and aborts the process
// when it cannot create a context (a failed EGL driver, a desktop without
// GL, the offscreen platform); chooseSceneGraph() asks the platform first
// and, when no context can be made, selects the software renderer. show()
// tells a window that could not be built (its QML failed, no platform
// window) from one on the screen, so a program whose work must go on
// without it can carry on.
class WindowStart
{
public:
    // What to do with an OpenGL whose pixels the processor draws (Mesa's
    // llvmpipe, softpipe or swrast, as under Xvfb or a failed GPU driver):
    // Qt Quick's OpenGL renderer draws every frame of the window whole,
    // while its software renderer draws only what changed. A program that
    // stays up with one small change a second (the display program's
    // heartbeat) avoids it; one that shows a short-lived window keeps it.
    // DU_KEEP_OPENGL set keeps it for every program (with the software
    // renderer the videos' frames are not drawn: for a developer who wants
    // to watch them under Xvfb).
    enum class ProcessorOpenGL { Keep, Avoid };

    // Before the first QQuickWindow, with the application object built.
    // Returns true when the software renderer was chosen (logged once).
    // Asked to avoid an OpenGL the processor draws, the platform is asked
    // first (platformOpenGL()); a context is made only when it cannot tell.
    // A renderer chosen by whoever started the program (QT_QUICK_BACKEND,
    // QMLSCENE_DEVICE) is left as it is.
    static bool chooseSceneGraph(ProcessorOpenGL processorOpenGL = ProcessorOpenGL::Keep);

    // Whether an OpenGL context can be created and made current on the
    // application's platform; renderer, when given, gets its GL_RENDERER
    // text.
    static bool openGLAvailable(QString *renderer = nullptr);

    // Whether a GL_RENDERER text names a rasteriser that runs on the
    // processor.
    static bool drawnByProcessor(const QString &renderer);

    // What the platform tells of its OpenGL without a context being made
    // (making one loads and starts the whole driver: about 0.1 s for Mesa's
    // llvmpipe). On X ("xcb"), a server that offers neither of the direct
    // rendering extensions a GPU driver draws through (DRI3, DRI2) nor a
    // maker's GLX of its own (NV-GLX) leaves OpenGL to Mesa's rasteriser on
    // the processor (Xvfb, a server without a GPU driver); so does
    // LIBGL_ALWAYS_SOFTWARE. Anything else, on any platform, is Unknown:
    // only a context can tell.
    enum class PlatformOpenGL { Unknown, DrawnByProcessor };
    static PlatformOpenGL platformOpenGL(QString *why = nullptr);

    // Loads source into view and shows it. False, with the reason logged,
    // when the window could not be built or shown.
    static bool show(QQuickView &view, const QUrl &source);
};
